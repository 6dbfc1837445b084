#include "hall/core/HallTexts.h"
#include "hall/packages/frmTalarMenu.h"
#include "hall/tests/HallTestBase.h"
#include "menu/common/FoodPickPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

class PackagesFormTest : public tests::HallTest {
protected:
    void SetUp() override
    {
        HallTest::SetUp();
        for (auto [code, name, price, category] : {std::tuple{1, "چلو كباب", 120000, "منوي اصلي"}, std::tuple{2, "سالاد فصل", 45001, "سالاد"}})
            mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), code},
                                                             {QStringLiteral("NameGhaza"), QString::fromUtf8(name)},
                                                             {QStringLiteral("MablaghGhaza"), price},
                                                             {QStringLiteral("DasteGhaza"), QString::fromUtf8(category)}});
        mainDb().insert(QStringLiteral("Tal_TalarName"), {{QStringLiteral("CodeMahal"), 1}, {QStringLiteral("MahalSefaresh"), QStringLiteral("تالار يك")}});
    }
};

TEST_F(PackagesFormTest, ANewPackagePickedFromTheSharedPanelAndItsEstimate)
{
    frmTalarMenu form(session);
    EXPECT_FALSE(form.cmdEdit->isEnabled()); // no package yet
    form.cmdNew->click();
    form.NameMenu->setText(QStringLiteral("منوي طلايي"));
    form.MablaghHarNafar->setText(QStringLiteral("1,500,000"));
    form.cmdSave->click();
    EXPECT_EQ(messages.lastText(), texts::kPackageNoDish);
    form.cmdAddGhaza->click();
    ASSERT_TRUE(form.FraList->isVisibleTo(&form));
    EXPECT_EQ(form.FraList->GridView->rowCount(), 2);
    form.FraList->txtSearch->setText(QStringLiteral("هيچ"));
    EXPECT_EQ(messages.lastText(), QStringLiteral("انتخاب مربوطه فاقد ركورد مي باشد"));
    form.FraList->txtSearch->clear();
    for (const auto &[row, percent] : {std::pair{0, "100"}, std::pair{1, "50"}}) {
        form.FraList->GridView->setCurrentCell(row, 0);
        form.FraList->GridView->cellClicked(row, 0);
        EXPECT_EQ(form.FraList->txtNumber->text(), QStringLiteral("1"));
        form.FraList->txtNumber->setText(QString::fromLatin1(percent));
        form.FraList->cmdAddItem->click();
    }
    EXPECT_EQ(form.GridSub->rowCount(), 2);
    form.cmdSave->click();
    EXPECT_FALSE(form.FraList->isVisibleTo(&form));
    EXPECT_EQ(form.lblSumMenu->text(), QStringLiteral("142,500"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT MablaghHarNafar FROM Tal_Menu")).toDouble(), 1500000);
    EXPECT_EQ(count(QStringLiteral("Tal_MenuSub")), 2);

    // F8 removes a line only while editing.
    form.GridSub->setCurrentCell(1, 0);
    QTest::keyClick(form.GridSub, Qt::Key_F8);
    EXPECT_EQ(form.GridSub->rowCount(), 2);
    form.cmdEdit->click();
    form.GridSub->setCurrentCell(1, 0);
    QTest::keyClick(form.GridSub, Qt::Key_F8);
    form.cmdSave->click();
    EXPECT_EQ(count(QStringLiteral("Tal_MenuSub")), 1);

    session.access.setLevel(4, 2);
    form.cmdMenu->setEnabled(true);
    form.cmdMenu->click();
    EXPECT_EQ(messages.lastText(), texts::kFeatureOff);
}

} // namespace
