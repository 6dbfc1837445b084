/*
 * Drives the goods picker frmCode as a user would: typing in its box, switching the sort options,
 * picking a row or closing it. Each test stores its goods first and then builds the picker, which
 * loads its first list while it is constructed. The request number given to the constructor
 * decides where a pick is written, and picked() holds the answer, empty when nothing was chosen.
 */
#include "app/definitions/DefinitionTexts.h"
#include "app/definitions/GoodsPicker.h"
#include "common/testing/TestDatabase.h"
#include "common/ui/Grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::app::definitions;

namespace {

class GoodsPickerTest : public fixture::DatabaseTest {
protected:
    void SetUp() override { open({db::Role::Main}); }
    void goods(int code, const QString &name, const QString &unit, bool inactive = false)
    {
        mainDb().insert(QStringLiteral("Res_tblKala"), {{QStringLiteral("txtCodeKala"), code},
                                                         {QStringLiteral("txtNameKala"), name},
                                                         {QStringLiteral("cmbVahedAsli"), unit},
                                                         {QStringLiteral("chkKalaRaked"), inactive}});
    }
    // The rows go in out of code order, so a list by code proves a real sort. Goods 7 is inactive
    // and shares برنج with 12, which tells the active list from the filter's.
    void stock()
    {
        goods(12, QStringLiteral("برنج"), QStringLiteral("كيلو"));
        goods(3, QStringLiteral("روغن"), QStringLiteral("ليتر"));
        goods(7, QStringLiteral("برنج كهنه"), QStringLiteral("كيلو"), true);
        goods(40, QStringLiteral("نمك 100%"), QStringLiteral("بسته"));
    }
    static QStringList codes(const frmCode &p)
    {
        QStringList out;
        // A hidden grid counts as no goods, whatever rows it still has. isHidden() asks about the
        // grid itself and works while the dialog is not shown; isVisible() would be false for the
        // grid then.
        if (p.Grid->isHidden())
            return out;
        for (int r = 0; r < p.Grid->rowCount(); ++r)
            out << ui::gridValue(p.Grid, r, QStringLiteral("txtCodeKala")).toString();
        return out;
    }
};


TEST_F(GoodsPickerTest, OpensOnActiveGoodsByNameAndFiltersOverAllGoods)
{
    stock();
    frmCode p(session, 106, nullptr);
    EXPECT_TRUE(p.optDesk->isChecked());
    EXPECT_EQ(codes(p), (QStringList{"12", "3", "40"})); // by name, inactive left out

    struct Case {
        bool byCode;
        QString typed;
        QStringList codes;
    };
    const Case cases[] = {
        {false, QStringLiteral("برنج"), {"12", "7"}},        // inactive goods found by a typed name
        {false, QStringLiteral("برنج كهنه"), {"7"}},
        {false, QStringLiteral("کهنه"), {"7"}},              // Persian ک finds the Arabic ك
        {false, QStringLiteral("%"), {"40"}},                // no wildcard: a literal percent sign
        {false, QStringLiteral("_"), {}},
        {true, QStringLiteral("12"), {"12"}},
        {true, QStringLiteral("1"), {}},                     // whole codes only
        {true, QStringLiteral("ب"), {}},
        {true, QStringLiteral("7"), {"7"}},
        {true, QString(), {"3", "7", "12", "40"}},           // empty text: all goods by code
    };
    for (const Case &c : cases) {
        // setChecked() emits toggled() but not clicked(), unlike the click() calls of the next
        // test.
        p.optCode->setChecked(c.byCode);
        p.optDesk->setChecked(!c.byCode);
        // QLineEdit emits textChanged() only for a different text. Going through "x" makes every
        // case a real change, even an empty case on an empty box.
        p.txtCode->setText(QStringLiteral("x"));
        p.txtCode->setText(c.typed);
        EXPECT_EQ(codes(p), c.codes) << c.typed.toStdString();
    }
}

TEST_F(GoodsPickerTest, SortOptionsReloadActiveGoodsOrEmptyTheFilter)
{
    stock();
    frmCode p(session, 104, nullptr);
    // The box is empty, so the click only reloads the active goods by code and 7 stays out.
    p.optCode->click();
    EXPECT_EQ(codes(p), (QStringList{"3", "12", "40"}));
    p.optDesk->click();
    p.txtCode->setText(QStringLiteral("روغن"));
    p.optCode->click(); // the box held text: emptying it lists all goods, inactive included
    EXPECT_TRUE(p.txtCode->text().isEmpty());
    EXPECT_EQ(codes(p), (QStringList{"3", "7", "12", "40"}));
}

TEST_F(GoodsPickerTest, NoActiveGoodsShowsTheMessageAndAnEmptyPicker)
{
    goods(1, QStringLiteral("قند"), QStringLiteral("كيلو"), true);
    frmCode p(session, 106, nullptr);
    // The message has already come up by the time the constructor returns.
    EXPECT_EQ(messages.lastText(), text::kNoGoods);
    EXPECT_TRUE(p.Grid->isHidden());
    // With no row to take, a pick must leave the answer empty.
    p.pickCurrent();
    EXPECT_FALSE(p.picked().has_value());
    // A filter that finds something brings the hidden grid back, even if all it finds is inactive.
    p.txtCode->setText(QStringLiteral("قند"));
    EXPECT_EQ(codes(p), QStringList{QStringLiteral("1")});
}

TEST_F(GoodsPickerTest, APickGoesWhereTheRequestSays)
{
    stock();
    // A stand-in warehouse document form with the controls the picker writes.
    QWidget doc;
    auto *grid = new QTableWidget(2, 7, &doc);
    grid->setObjectName(QStringLiteral("GridSanad"));
    // These two cells stand on either side of columns 3 to 5, which the pick fills, so a write one
    // column off would be noticed.
    grid->setItem(1, 2, new QTableWidgetItem(QStringLiteral("keep")));
    grid->setItem(1, 6, new QTableWidgetItem(QStringLiteral("keep")));
    // The pick goes to the document grid's current row; row 1 tells that apart from always writing
    // to the first row.
    grid->setCurrentCell(1, 0);
    auto *edit = new QLineEdit(&doc);
    edit->setObjectName(QStringLiteral("txtEditSanad"));
    auto *repCode = new QLineEdit(&doc);
    repCode->setObjectName(QStringLiteral("txtRepCodeKala"));
    auto *repName = new QLabel(&doc);
    repName->setObjectName(QStringLiteral("lblRepKala"));
    auto *swapCode = new QLineEdit(&doc);
    swapCode->setObjectName(QStringLiteral("txtCodeB"));
    auto *swapName = new QComboBox(&doc);
    // Only an editable combo box can show a text that is not in its list, and this one has no
    // items.
    swapName->setEditable(true);
    swapName->setObjectName(QStringLiteral("DescCodeB"));

    // Builds a new picker for each request with the form as its parent, takes the first row and
    // returns the answer by value, so it outlives the picker.
    auto pick = [&](int request) {
        frmCode p(session, request, &doc);
        p.Grid->setCurrentCell(0, 1); // برنج, 12, كيلو
        p.pickCurrent();
        return p.picked();
    };
    // Request 104 fills code, name and unit in the grid row and repeats the code in the edit box.
    pick(104);
    EXPECT_EQ(grid->item(1, 3)->text(), QStringLiteral("12"));
    EXPECT_EQ(grid->item(1, 4)->text(), QStringLiteral("برنج"));
    EXPECT_EQ(grid->item(1, 5)->text(), QStringLiteral("كيلو"));
    EXPECT_EQ(grid->item(1, 2)->text(), QStringLiteral("keep"));
    EXPECT_EQ(grid->item(1, 6)->text(), QStringLiteral("keep"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));

    pick(105);
    EXPECT_EQ(repCode->text(), QStringLiteral("12"));
    EXPECT_EQ(repName->text(), QStringLiteral("برنج"));

    pick(108);
    EXPECT_EQ(swapCode->text(), QStringLiteral("12"));
    EXPECT_EQ(swapName->currentText(), QStringLiteral("برنج"));

    // Request 106 is checked by the returned answer, not by the form; the assertion comes before
    // the answer is dereferenced.
    const auto g = pick(106);
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->code, 12);
    EXPECT_EQ(g->unit, QStringLiteral("كيلو"));

    // The box still holds 12 from request 104, which would hide whether request 99 wrote to it.
    edit->clear();
    pick(99); // an unknown request writes nowhere but still closes
    EXPECT_TRUE(edit->text().isEmpty());

    // Closing without a pick answers nothing.
    frmCode p(session, 106, &doc);
    p.reject();
    EXPECT_FALSE(p.picked().has_value());
}

TEST_F(GoodsPickerTest, EnterInTheGridPicksAndEscapeCloses)
{
    stock();
    frmCode p(session, 106, nullptr);
    p.show();
    QTest::keyClick(p.txtCode, Qt::Key_F6);
    // Qt gives focus only within an active window, so where the test window is not activated the
    // focus is not checked.
    EXPECT_TRUE(p.Grid->hasFocus() || !p.isActiveWindow());
    // Row 1 by name is روغن, code 3.
    p.Grid->setCurrentCell(1, 1);
    QTest::keyClick(p.Grid, Qt::Key_Return);
    ASSERT_TRUE(p.picked().has_value());
    EXPECT_EQ(p.picked()->code, 3);
    EXPECT_FALSE(p.isVisible());

    // The first picker closed with its pick, so Escape gets a new one. The key is sent to the grid
    // and must still close the dialog.
    frmCode q(session, 106, nullptr);
    q.show();
    QTest::keyClick(q.Grid, Qt::Key_Escape);
    EXPECT_FALSE(q.isVisible());
    EXPECT_FALSE(q.picked().has_value());
}

} // namespace
