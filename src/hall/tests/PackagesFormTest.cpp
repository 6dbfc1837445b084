#include "common/core/Figures.h"
#include "common/testing/NamedRows.h"
#include "hall/core/HallPackages.h"
#include "hall/core/HallTexts.h"
#include "common/db/DbTexts.h"
#include "common/db/References.h"
#include "common/testing/Typing.h"
#include "hall/packages/frmTalarMenu.h"
#include "hall/tests/HallTestBase.h"
#include "common/ui/Screens.h"
#include "menu/common/FoodPickPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

#include <functional>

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
        fixture::putRow(mainDb(), QStringLiteral("Tal_TalarName"), {{QStringLiteral("MahalSefaresh"), QStringLiteral("تالار يك")}, {QStringLiteral("CodeMahal"), 1}});
        // The packages this screen stores are all the list holds.
        mainDb().exec(QStringLiteral("DELETE FROM Tal_Menu"));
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
        fixture::clickRow(form.FraList->GridView, row, 0);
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
    // Browsed, as a fresh screen opens it, the prices show grouped as every figure does.
    {
        frmTalarMenu browsed(session);
        EXPECT_EQ(browsed.MablaghHarNafar->text(), QStringLiteral("1,500,000"));
    }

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

// A portion of thousands with a fraction, typed key by key: the lines show
// it as the one formatter does, the save stores it as typed, and the package
// edited and saved unchanged keeps it.
TEST_F(PackagesFormTest, ALongPortionShowsGroupedAndIsStoredAsTyped)
{
    frmTalarMenu form(session);
    form.cmdNew->click();
    form.NameMenu->setText(QStringLiteral("منوي طلايي"));
    form.cmdAddGhaza->click();
    fixture::clickRow(form.FraList->GridView, 0, 0);
    form.FraList->txtNumber->clear();
    QTest::keyClicks(form.FraList->txtNumber, QStringLiteral("12345.75"));
    form.FraList->cmdAddItem->click();
    ASSERT_EQ(form.GridSub->rowCount(), 1);
    EXPECT_EQ(form.GridSub->item(0, 2)->text(), QStringLiteral("12,345.75"));
    const auto stored = [&] { return mainDb().scalar(QStringLiteral("SELECT TedadTolid FROM Tal_MenuSub")).toDouble(); };
    form.cmdSave->click();
    EXPECT_EQ(stored(), 12345.75) << messages.lastText().toStdString();
    EXPECT_EQ(form.GridSub->item(0, 2)->text(), QStringLiteral("12,345.75"));
    form.cmdEdit->click();
    form.cmdSave->click();
    EXPECT_EQ(stored(), 12345.75) << messages.lastText().toStdString();
}

// What a hurried manager types into the package's price boxes: "1.500.000"
// is the price it shows, never 1.5 rials a guest; a text that is no amount is
// refused naming its box and nothing is stored.
TEST_F(PackagesFormTest, PriceBoxesReadTypedAmountsAsShownOrRefuseThem)
{
    frmTalarMenu form(session);
    form.show();
    EXPECT_EQ(form.FraList->lblNumber->text(), QStringLiteral("درصد"));
    const struct {
        const char16_t *typed;
        double stored; // -1: refused
    } cases[] = {{u"abc", -1}, {u"12abc", -1}, {u"0.5", -1}, {u"-10000", -1}, {u"1000000000000000", -1},
                 {u"1.500.000", 1500000}, {u"۲٬۰۰۰٬۰۰۰", 2000000}, {u"٣٠٠٠", 3000},
                 // A wedding's menu per head passes a billion rials.
                 {u"2,500,000,000", 2500000000}, {u"99999999999", 99999999999}, {u"100000000000", -1}};
    int saved = 0;
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        messages.clear();
        form.cmdNew->click();
        form.NameMenu->setText(QStringLiteral("منو %1").arg(saved));
        form.MablaghHarNafar->setText(typed); // left in the box as pasted
        form.cmdAddGhaza->click();
        fixture::clickRow(form.FraList->GridView, 0, 0);
        form.FraList->cmdAddItem->click();
        form.cmdSave->click();
        if (c.stored < 0) {
            EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("مبلغ منو هر نفر"))) << messages.lastText().toStdString();
            EXPECT_EQ(count(QStringLiteral("Tal_Menu")), saved);
            messages.answerNext(true);
            form.cmdUndo->click();
        } else {
            ++saved;
            EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT MablaghHarNafar FROM Tal_Menu ORDER BY IdMenu DESC")).toDouble(), c.stored);
        }
    }
    // The portion box refuses a text that is no number, naming it.
    form.cmdNew->click();
    form.cmdAddGhaza->click();
    fixture::clickRow(form.FraList->GridView, 0, 0);
    form.FraList->txtNumber->setText(QStringLiteral("1.2.3"));
    messages.clear();
    form.FraList->cmdAddItem->click();
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("درصد"))) << messages.lastText().toStdString();
}

// A barcode read into a package's price or its group size, typed key by
// key, is refused by the save naming the box, which keeps it; nothing is
// stored. The writer refuses a line's percent above the largest too.
TEST_F(PackagesFormTest, AFigureAboveItsLargestIsRefusedNamingTheBox)
{
    frmTalarMenu form(session);
    form.show();
    const struct {
        QLineEdit *box;
        const char16_t *typed;
        QString refusal;
    } cases[] = {
        {form.MablaghHarNafar, u"100000000000", reader::texts::above(QStringLiteral("مبلغ منو هر نفر"), figures::largest(figures::Kind::HallPrice))},
        {form.MablaghCol, u"6260100012345", reader::texts::above(QStringLiteral("مبلغ منو به ازاي"), figures::largest(figures::Kind::Total))},
        {form.Tedad, u"6260100012345", reader::texts::above(QStringLiteral("تعداد نفر"), figures::largest(figures::Kind::HallQuantity))},
        {form.MablaghVorodi, u"6260100012345", reader::texts::above(QStringLiteral("مبلغ ورودي"), figures::largest(figures::Kind::HallPrice))},
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(c.box->objectName().toStdString());
        messages.clear();
        form.cmdNew->click();
        form.NameMenu->setText(QStringLiteral("منوي طلايي"));
        c.box->clear();
        QTest::keyClicks(c.box, typed);
        form.cmdAddGhaza->click();
        fixture::clickRow(form.FraList->GridView, 0, 0);
        form.FraList->cmdAddItem->click();
        form.cmdSave->click();
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(c.box->text(), typed);
        EXPECT_EQ(count(QStringLiteral("Tal_Menu")), 0);
        messages.answerNext(true);
        form.cmdUndo->click();
    }
    // A dish's percent of the guests typed beyond the largest adds no line.
    form.cmdNew->click();
    form.cmdAddGhaza->click();
    fixture::clickRow(form.FraList->GridView, 0, 0);
    form.FraList->txtNumber->clear();
    QTest::keyClicks(form.FraList->txtNumber, QStringLiteral("6260100012345"));
    form.FraList->cmdAddItem->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(QStringLiteral("درصد"), figures::largest(figures::Kind::HallQuantity)));
    EXPECT_EQ(form.GridSub->rowCount(), 0);

    HallPackage p;
    p.name = QStringLiteral("منوي طلايي");
    p.lines = {{1, QStringLiteral("چلو كباب"), 6260100012345, {}}};
    EXPECT_EQ(HallPackages::validate(p), reader::texts::above(QStringLiteral("درصد"), figures::largest(figures::Kind::HallQuantity)));
    p.lines.front().percent = figures::largest(figures::Kind::HallQuantity);
    HallPackages(session).insert(p);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT TedadTolid FROM Tal_MenuSub")).toDouble(), figures::largest(figures::Kind::HallQuantity));
}

// On a 1024x768 screen, with the dish list open beside them, the package's
// price boxes and its estimate show the largest amount of their kind whole.
TEST_F(PackagesFormTest, PriceBoxesShowTheLargestAmountWholeBesideTheOpenDishList)
{
    frmTalarMenu form(session);
    ui::fitToDesktop(&form);
    form.show();
    form.cmdNew->click();
    form.cmdAddGhaza->click();
    ASSERT_TRUE(form.FraList->isVisibleTo(&form));
    QApplication::processEvents();
    EXPECT_LE(form.width(), 1024);
    const std::pair<QLineEdit *, figures::Kind> boxes[] = {
        {form.MablaghHarNafar, figures::Kind::HallPrice}, {form.MablaghCol, figures::Kind::Total}, {form.MablaghVorodi, figures::Kind::HallPrice}};
    for (const auto &[box, kind] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QString largest = figures::longestText(kind);
        box->setText(largest);
        const int room = box->width() - 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) - 4;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(largest), room) << box->width() << " px";
    }
    const QString total = figures::longestText(figures::Kind::Total);
    EXPECT_GE(form.lblSumMenu->width(), form.lblSumMenu->fontMetrics().horizontalAdvance(total));
}

// Workstation B lists the packages before another desk renames the second
// one, or moves it to another hall (what the list shows of it); B picks it
// only then, types an entrance price and saves, or deletes it. Both are
// refused as changed elsewhere, the other desk's change is kept, and B's
// list is read again, so B shows the package as stored.
TEST_F(PackagesFormTest, APackagePickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    fixture::putRow(mainDb(), QStringLiteral("Tal_TalarName"), {{QStringLiteral("MahalSefaresh"), QStringLiteral("تالار دو")}, {QStringLiteral("CodeMahal"), 2}});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QString silver = QStringLiteral("منوي نقره اي ويژه مراسم عقد و عروسي با پذيرايي");
    const auto stored = [&](qint64 id) { return HallPackages(session).load(id); };
    const auto retype = [](QLineEdit *box, const QString &text) {
        box->setFocus();
        box->selectAll();
        fixture::typeKeys(box, text);
    };
    const struct {
        const char *what;
        std::function<void(frmTalarMenu &)> changeAtA;
        std::function<QString(const HallPackage &)> changed;
        QString expected;
    } cases[] = {
        {"renamed", [&](frmTalarMenu &a) { retype(a.NameMenu, silver + QStringLiteral(" كامل")); },
         [](const HallPackage &p) { return p.name; }, silver + QStringLiteral(" كامل")},
        {"moved to another hall", [](frmTalarMenu &a) { a.NameTalar->setCurrentText(QStringLiteral("تالار دو")); },
         [](const HallPackage &p) { return p.hall; }, QStringLiteral("تالار دو")},
    };
    for (const auto &c : cases) {
        for (const bool remove : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (remove ? ", then deleted" : ", then edited and saved"));
            mainDb().exec(QStringLiteral("DELETE FROM Tal_MenuSub"));
            mainDb().exec(QStringLiteral("DELETE FROM Tal_Menu"));
            qint64 id = 0;
            for (const QString &name : {QStringLiteral("منوي طلايي"), silver}) {
                HallPackage p;
                p.name = name;
                p.hall = QStringLiteral("تالار يك");
                p.perPersonText = QStringLiteral("1,500,000");
                p.lines = {{1, QStringLiteral("چلو كباب"), 100, {}}};
                HallPackages(session).insert(p);
                id = p.id;
            }
            frmTalarMenu b(other);
            ASSERT_EQ(b.GridTolid->rowCount(), 2);
            ASSERT_EQ(b.GridTolid->item(1, 0)->text().toLongLong(), id);
            {
                frmTalarMenu a(session);
                fixture::clickRow(a.GridTolid, 1, 1);
                a.cmdEdit->click();
                c.changeAtA(a);
                a.cmdSave->click();
                ASSERT_EQ(c.changed(*stored(id)), c.expected) << messages.lastText().toStdString();
            }
            fixture::clickRow(b.GridTolid, 1, 1);
            messages.clear();
            if (remove) {
                messages.answerNext(true);
                b.cmdDel->click();
            } else {
                b.cmdEdit->click();
                retype(b.MablaghVorodi, QStringLiteral("999,999,999"));
                b.cmdSave->click();
            }
            EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
            ASSERT_TRUE(stored(id));
            EXPECT_EQ(c.changed(*stored(id)), c.expected);
            EXPECT_EQ(stored(id)->entranceText, QStringLiteral("0"));
            EXPECT_EQ(count(QStringLiteral("Tal_MenuSub")), 2);
            // B's list was read again: the package as stored is what B shows.
            EXPECT_EQ(b.mode(), LineEntryScreen::Mode::Browse);
            EXPECT_EQ(b.NameMenu->text(), stored(id)->name);
            EXPECT_EQ(b.NameTalar->currentText(), stored(id)->hall);
        }
    }
}

// A package saved without a hall, or whose hall is gone (as older data
// left it), shows an empty hall box on the other desk, never the list's
// first hall nor the hall of the package shown before it. An edit
// of the prices keeps "no hall"; it would keep the gone hall too, which the
// save refuses naming it, storing nothing, until the user picks a hall.
TEST_F(PackagesFormTest, AHallTheListDoesNotHoldStandsEmptyAndASaveKeepingAGoneOneIsRefusedNamingIt)
{
    const auto add = [&](const QString &name, const QString &hall) {
        HallPackage p;
        p.name = name;
        p.hall = hall;
        p.perPersonText = QStringLiteral("1,500,000");
        p.lines = {{1, QStringLiteral("چلو كباب"), 100, {}}};
        HallPackages(session).insert(p);
        return p.id;
    };
    // In name order: the hall's own package first, the others after it.
    const qint64 withHall = add(QStringLiteral("الف منوي طلايي"), QStringLiteral("تالار يك"));
    const qint64 noHall = add(QStringLiteral("ب منوي ساده"), QString());
    fixture::ensureRows(mainDb(), QStringLiteral("Tal_TalarName"), QStringLiteral("MahalSefaresh"), {QStringLiteral("تالار قديم")});
    const qint64 goneHall = add(QStringLiteral("پ منوي نقره اي"), QStringLiteral("تالار قديم"));
    fixture::asOlderDataLeftIt(mainDb(), [&] {
        mainDb().exec(QStringLiteral("DELETE FROM Tal_TalarName WHERE MahalSefaresh = ?"), {QStringLiteral("تالار قديم")});
    });
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    frmTalarMenu b(other);
    ASSERT_EQ(b.GridTolid->rowCount(), 3);
    ASSERT_EQ(b.NameTalar->currentText(), QStringLiteral("تالار يك"));
    const auto showByArrow = [&](int row) {
        // The other package first, then this one by the arrow, as the cashier moves.
        fixture::clickRow(b.GridTolid, 0, 1);
        for (int r = 0; r < row; ++r)
            QTest::keyClick(b.GridTolid, Qt::Key_Down);
        EXPECT_EQ(b.NameTalar->currentIndex(), -1);
        EXPECT_EQ(b.NameTalar->currentText(), QString());
        b.cmdEdit->click();
        b.MablaghHarNafar->setText(QStringLiteral("1,750,000"));
        b.cmdSave->click();
    };

    showByArrow(1);
    auto stored = HallPackages(session).load(noHall);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->perPersonText, QStringLiteral("1750000")) << messages.lastText().toStdString();
    EXPECT_EQ(stored->hall, QString());

    showByArrow(2);
    EXPECT_EQ(messages.lastText(), db::goneText(texts::kHallLabel, QStringLiteral("تالار قديم")));
    stored = HallPackages(session).load(goneHall);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->perPersonText, QStringLiteral("1500000"));
    EXPECT_EQ(stored->hall, QStringLiteral("تالار قديم"));
    EXPECT_EQ(b.NameTalar->currentIndex(), -1) << "the box still shows no hall it does not hold";
    EXPECT_EQ(b.MablaghHarNafar->text(), QStringLiteral("1,750,000")) << "what was typed stays for a hall the user picks";
    // The user picks a hall, and the same save goes through.
    b.NameTalar->setCurrentIndex(b.NameTalar->findText(QStringLiteral("تالار دو")));
    b.cmdSave->click();
    stored = HallPackages(session).load(goneHall);
    EXPECT_EQ(stored->perPersonText, QStringLiteral("1750000")) << messages.lastText().toStdString();
    EXPECT_EQ(stored->hall, QStringLiteral("تالار دو"));
    EXPECT_EQ(HallPackages(session).load(withHall)->hall, QStringLiteral("تالار يك"));
}

} // namespace
