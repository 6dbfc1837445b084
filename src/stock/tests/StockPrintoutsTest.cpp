/*
 * Runs the stock printouts and the screens that open them on small sets of goods, documents,
 * recipes and contracts, and compares the printed texts and grid cells with figures worked out by
 * hand. Tests build on the party and goods 1 to 3 that StockTest stores, so those goods turn up in
 * lists and counts beside the ones a test adds. A printout is either run directly into a
 * report::Document or started by a click on a screen's print button and picked up from a
 * RecordingViewer. Several tests fill fields to their longest values and check the finished
 * document on paper, so that a layout too narrow for its data fails here.
 */
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/report/Engine.h"
#include "common/testing/NamedRows.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/report/Output.h"
#include "common/text/Literal.h"
#include "stock/core/GoodsLists.h"
#include "stock/core/Production.h"
#include "stock/goods/GoodsReportTab.h"
#include "stock/goods/frmAnbarKala.h"
#include "stock/printouts/RepAnaliz.h"
#include "stock/printouts/RptAnbarKala.h"
#include "stock/printouts/RptAnbarKardeks.h"
#include "stock/production/FrmAnaliz.h"
#include "stock/tests/StockFixture.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QMap>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>

namespace tarvelo::stock::testing {

namespace {

using namespace printouts;

// Adds rows that have no writer of their own in StockTest: further goods, recipe lines and
// contracts. They are inserted straight into the tables, while stock movements still go through
// stored().
class StockPrintoutsTest : public StockTest {
protected:
    // Codes 1 to 3 are taken by SetUp, so tests pass other codes here. The kind of goods is fixed;
    // a test that needs it long widens it afterwards.
    void goods(qint64 code, const QString &name, bool inactive, const QString &unit = lit(u"كيلو"), double reorder = 0)
    {
        mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), code},
                                            {lit(u"txtNameKala"), name},
                                            {lit(u"cmbVahedAsli"), unit},
                                            {lit(u"cmbTypeKala"), lit(u"مواد")},
                                            {lit(u"txtTajdidSefaresh"), reorder},
                                            {lit(u"chkKalaRaked"), inactive ? 1 : 0}},
                        lit(u"idKala"));
    }
    // One material line of a dish, with the quantity one portion takes. With dishGone the line is
    // stored without its dish, which needs asOlderDataLeftIt around the insert; otherwise the dish
    // row is made first if it is not there.
    void recipe(qint64 dish, qint64 material, const QString &name, double quantity, bool dishGone = false)
    {
        if (dishGone) {
            fixture::asOlderDataLeftIt(mainDb(), [&] {
                mainDb().insert(lit(u"Res_tblGhazaSub"),
                                {{lit(u"R_Ghaza"), dish}, {lit(u"CodeMadeh"), material}, {lit(u"NameMadeh"), name}, {lit(u"MeghdarMadeh"), quantity}});
            });
            return;
        }
        fixture::ensureRows(mainDb(), lit(u"Res_tblGhaza"), lit(u"CodeGhaza"), {dish}); // the line's dish first
        mainDb().insert(lit(u"Res_tblGhazaSub"),
                        {{lit(u"R_Ghaza"), dish}, {lit(u"CodeMadeh"), material}, {lit(u"NameMadeh"), name}, {lit(u"MeghdarMadeh"), quantity}});
    }
    // Returns the row's id, not the contract number. The menu lines point to that id, and
    // requirementsOfContracts and the requirements printout take it as their key.
    qint64 contract(double number, const QString &date, const QString &partyName, const QVector<std::pair<qint64, double>> &dishes)
    {
        const qint64 id = mainDb().insert(lit(u"Tal_Qarardad"), {{lit(u"NumQar"), number}, {lit(u"DateQar"), date}, {lit(u"TarafQar"), partyName},
                                                               {lit(u"SelectMenu"), lit(u"menu")}},
                                          lit(u"IDQarardad"));
        for (const auto &[dish, portions] : dishes)
            mainDb().insert(lit(u"Tal_QarardadSubMenu"), {{lit(u"R_IdGhardad"), id}, {lit(u"CodeKala"), dish}, {lit(u"TedadVahed"), portions}});
        return id;
    }
    // Keeps the order of the rows, so comparing the result checks the sorting as well as the
    // filter.
    static QStringList codes(const QVector<QSqlRecord> &rows)
    {
        QStringList out;
        for (const QSqlRecord &r : rows)
            out << r.value(QStringLiteral("txtCodeKala")).toString();
        return out;
    }
};

TEST_F(StockPrintoutsTest, StockPrintoutListsEveryActiveGoodsWithItsBalance)
{
    goods(4, lit(u"old"), true);
    // The purchase belongs to 1402 while the session works in 1403. It still counts: goods 1
    // prints 2 bought, 5 used and a balance of -3. Goods 4 is inactive and must not appear, and
    // goods 3 prints zeros because it never moved.
    stored(DocumentKind::Purchase, lit(u"1402/01/01"), {{1, 2, 0}}, 1402);
    stored(DocumentKind::Consumption, lit(u"1403/01/01"), {{1, 5, 0}, {2, 0.25, 0}});
    RptAnbarKardeks printout(session);
    const report::Document doc = report::run(printout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(QStringLiteral("txtCodeKala")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtKharid")), (QStringList{"2", "0", "0"}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMasraf")), (QStringList{"5", "0.25", "0"}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")), (QStringList{"-3", "-0.25", "0"}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtCode")), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(doc.texts(QStringLiteral("lblDate")), QStringList{lit(u"1403/05/01")});
}

// The longest quantity a stock document takes, bought of one goods and used
// of another: purchases, consumption and the stock below zero, whole.
TEST_F(StockPrintoutsTest, StockPrintoutGroupsLargeQuantitiesAndKeepsTheirFraction)
{
    const double most = figures::longestValue(figures::Kind::StockQuantity);
    // Three goods give three kinds of balance: the longest quantity bought, a figure with both a
    // thousands separator and a fraction, and the longest quantity used with nothing bought. The
    // last is the widest, as it carries a minus sign too.
    stored(DocumentKind::Purchase, lit(u"1403/01/01"), {{1, most, 0}, {2, 1234.5, 0}});
    stored(DocumentKind::Consumption, lit(u"1403/01/02"), {{3, most, 0}});
    // Every other field at its longest too: the goods numbered as high as a
    // code runs, their names, units and kinds as long as their columns take.
    const qint64 top = fields::longestNumber(fields::Kind::Code) - 3;
    // Goods 1 to 3 become top + 1 to top + 3, so the last one has the longest code there is. The
    // document lines must move by the same amount, or the movements would no longer meet their
    // goods.
    mainDb().exec(lit(u"UPDATE Res_tblKala SET txtCodeKala = txtCodeKala + ?"), {top});
    mainDb().exec(lit(u"UPDATE Res_tblAnbarSanadSub SET CodeKala = CodeKala + ?"), {top});
    fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblKala"), {lit(u"txtNameKala"), lit(u"cmbVahedAsli"), lit(u"cmbTypeKala")});
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    RptAnbarKardeks printout(session);
    report::Document doc = report::run(printout);
    // Three rows cannot bring txtCode to its longest text by themselves, so it is set in the
    // finished document. This has to come before the paper check, which would otherwise measure
    // short numbers.
    fixture::numberedAtTheLongest(doc, QStringLiteral("txtCode"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    const QString longest = figures::longestText(figures::Kind::StockQuantity);
    EXPECT_EQ(doc.texts(QStringLiteral("txtKharid")), (QStringList{longest, "1,234.5", "0"}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMasraf")), (QStringList{"0", "0", longest}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMandeh")), (QStringList{longest, "1,234.5", u'-' + longest}));
}

// A goods name as long as a person types it, wrapped so that its lines fill
// its column: it keeps a blank from the unit beside it, and each column from
// the next, on every row.
TEST_F(StockPrintoutsTest, StockPrintoutColumnsKeepABlankBetweenThem)
{
    const QString words = lit(u"روغن مايع آفتابگردان Golden Saffron بطري يك و نيم ليتري ويژه آشپزخانه مركزي ");
    // Cuts 24 different names from the same words: n % 7 moves the start and 30 + n sets the
    // length, from 30 to 53 characters before trimming. The differing lengths make the lines wrap
    // at different places.
    for (int n = 0; n < 24; ++n)
        goods(100 + n, (words.mid(n % 7) + words).left(30 + n).trimmed(), false, lit(u"كيلوگرم"));
    RptAnbarKardeks printout(session);
    const report::Document doc = report::run(printout);
    tarvelo::fixture::expectReadsOnPaper(doc);
    // The smallest gap allowed is the width of a space in the name column's own font, and it is
    // applied between all neighbouring columns.
    const double blank = QFontMetricsF(report::makeFont(doc.item(QStringLiteral("txtNameKala"))->font)).horizontalAdvance(u' ');
    int rows = 0;
    for (const report::Page &page : doc.pages) {
        // Started afresh for each page, so texts on different pages are never measured against
        // each other.
        QMap<int, QVector<QRectF>> inkOfRow; // each detail text's ink, by band
        for (const report::Item &item : page.items)
            if (item.section == QLatin1String("Detail") && item.kind == report::Item::Kind::Text && !item.text.isEmpty()) {
                // The union of the glyph rectangles, not the item's box: boxes may stand apart or
                // touch whatever the text in them does, and it is the printed text that must keep
                // its distance.
                QRectF ink;
                for (const QRectF &glyph : report::glyphRects(item))
                    ink = ink.isNull() ? glyph : ink.united(glyph);
                inkOfRow[item.band] << ink;
            }
        for (QVector<QRectF> &row : inkOfRow) {
            ++rows;
            // The items need not come in reading order, and only neighbours from left to right can
            // be compared. Texts that overlap give a negative gap and fail the check below.
            std::sort(row.begin(), row.end(), [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
            for (qsizetype i = 1; i < row.size(); ++i)
                EXPECT_GE(row[i].left() - row[i - 1].right(), blank) << "row " << rows << ", column " << i;
        }
    }
    // Guards against an empty pass: if no detail text were found, the loops above would check
    // nothing. The 24 names added here must at least be among the rows.
    EXPECT_GE(rows, 24);
}

TEST_F(StockPrintoutsTest, GoodsListsFilterSortAndSearch)
{
    // With goods 1 to 3 of the fixture there are six active goods and one inactive, 12.
    goods(10, lit(u"شكر"), false, lit(u"گرم"));
    goods(21, lit(u"نمك"), false);
    goods(12, lit(u"برنج كهنه"), true);
    goods(112, lit(u"%x"), false);
    struct Case {
        const char *name;
        GoodsListFilter filter;
        QString text, sort;
        QStringList expected;
    };
    const QString byCode = lit(u"كد كالا");
    // Goods 12 contains a 1 but is inactive, so the first case leaves it out. The order is by
    // number: sorted as text, 112 would come before 21. In the fourth case a % taken as a wildcard
    // would return all six active goods instead of 112 alone.
    const QVector<Case> lists{
        {"code contains 1", GoodsListFilter::Code, QStringLiteral("1"), byCode, {"1", "10", "21", "112"}},
        {"empty text: every active item", GoodsListFilter::Name, QString(), byCode, {"1", "2", "3", "10", "21", "112"}},
        {"name contains, Persian letters match Arabic", GoodsListFilter::Name, lit(u"نمک"), byCode, {"21"}},
        {"a percent sign is a letter", GoodsListFilter::Name, QStringLiteral("%"), byCode, {"112"}},
        {"inactive whatever the text", GoodsListFilter::Inactive, QStringLiteral("zzz"), byCode, {"12"}},
    };
    for (const Case &c : lists)
        EXPECT_EQ(codes(filteredGoods(mainDb(), c.filter, c.text, c.sort)), c.expected) << c.name;

    // Unlike the filters above, this search can take active and inactive goods together: "12"
    // finds 12 and 112 while it may be part of a code, and 12 alone once the whole code must
    // match.
    GoodsSearch search;
    search.code = QStringLiteral("12");
    search.activity = GoodsSearch::Activity::All;
    search.sortText = byCode;
    EXPECT_EQ(codes(searchGoods(mainDb(), search)), (QStringList{"12", "112"}));
    search.wholeCode = true;
    EXPECT_EQ(codes(searchGoods(mainDb(), search)), QStringList{"12"});
    // A fresh search drops the code, the whole-code flag and the activity at once; any of the old
    // code left over would hide goods 10.
    search = GoodsSearch{};
    search.unit = lit(u"گرم");
    EXPECT_EQ(codes(searchGoods(mainDb(), search)), QStringList{"10"});
    // The unit has to go before the next search, because goods 12 is kept in another unit and both
    // conditions together would match nothing.
    search.unit.clear();
    search.activity = GoodsSearch::Activity::Inactive;
    EXPECT_EQ(codes(searchGoods(mainDb(), search)), QStringList{"12"});
}

TEST_F(StockPrintoutsTest, GoodsReportTabAndItsPrintoutFollowTheConditions)
{
    // A reorder level as long as a stock quantity gets.
    goods(12, lit(u"برنج"), true, lit(u"كيلو"), figures::longestValue(figures::Kind::StockQuantity));
    goods(112, lit(u"عدس"), false);
    frmAnbarKala form(session, frmAnbarKala::Register);
    // Tab 2 holds the reorder alarm and is closed in this mode; ReorderAlarm mode opens it and
    // closes the other two.
    EXPECT_FALSE(form.SSTab1->isTabEnabled(2));
    GoodsReportTab &tab = *form.reportTab;
    form.SSTab1->setCurrentIndex(1);
    // First opened: all active goods by code.
    EXPECT_FALSE(tab.GridRep->isHidden());
    // Goods 1, 2, 3 and 112; goods 12 is inactive.
    EXPECT_EQ(tab.GridRep->rowCount(), 4);

    // A changed condition hides the grid and the print button until the filter is pressed again,
    // so nothing can be printed while the grid still holds the rows of the earlier conditions.
    tab.optAll->setChecked(true);
    tab.txtCodeRep->setText(QStringLiteral("12"));
    EXPECT_TRUE(tab.GridRep->isHidden());
    EXPECT_TRUE(tab.cmdPrint->isHidden());
    tab.press(QStringLiteral("Fillter"));
    // Goods 12 and 112, now that inactive goods are let in.
    EXPECT_EQ(tab.GridRep->rowCount(), 2);
    // Has to exist before the click, so that the printout ends up in its list. The ASSERT on that
    // list comes first because the checks after it read entry 0.
    report::RecordingViewer viewer;
    tab.cmdPrint->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    tarvelo::fixture::expectFiguresWholeOnPaper(viewer.shown[0]);
    // The printout takes the code whole, where the tab finds every code containing it.
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtCodeKala")), QStringList{QStringLiteral("12")});
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtRaked")), QStringList{lit(u"غيرفعال")});
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtTajdidSefaresh")), QStringList{figures::longestText(figures::Kind::StockQuantity)});

    // The code "12" is still set, so both conditions apply and no goods meets them. The button
    // stays hidden, as there is nothing to print.
    tab.txtNameRep->setText(QStringLiteral("zzz"));
    tab.press(QStringLiteral("Fillter"));
    EXPECT_EQ(messages.lastText(), lit(u"براي انتخاب هاي مورد نظر رکوردي يافت نشد"));
    EXPECT_TRUE(tab.cmdPrint->isHidden());
    // Undoing goes back to the state on first opening, not to the last filter that found
    // something: active goods only, four rows.
    tab.press(QStringLiteral("UndoFillter"));
    EXPECT_TRUE(tab.optNoRaked->isChecked());
    EXPECT_EQ(tab.GridRep->rowCount(), 4);
}

TEST_F(StockPrintoutsTest, RegisterListFilterHidesTheGridWhenNothingMatches)
{
    frmAnbarKala form(session, frmAnbarKala::Register);
    ASSERT_EQ(form.GridKala->rowCount(), 3);
    // The list filters as the text changes; no button is pressed.
    form.txtFilter->setText(QStringLiteral("zzz"));
    EXPECT_TRUE(form.GridKala->isHidden());
    EXPECT_EQ(messages.lastText(), lit(u"براي انتخابهاي انجام شده ركوردي يافت نشد"));
    // The fields keep what they showed, but nothing is current to edit.
    EXPECT_FALSE(form.txtNameKala->text().isEmpty());
    EXPECT_EQ(form.currentId(), 0);
    // A match after an empty result brings the grid back and makes the found row current again, so
    // the fields move on to goods 2.
    form.txtFilter->setText(lit(u"2"));
    EXPECT_FALSE(form.GridKala->isHidden());
    EXPECT_EQ(form.GridKala->rowCount(), 1);
    EXPECT_EQ(form.txtCodeKala->text(), QStringLiteral("2"));
}

TEST_F(StockPrintoutsTest, ReorderAlarmListsLevelAndStock)
{
    // Goods 1 to 3 have a reorder level of 0 and no stock. They must stay off the list, although
    // their stock is not above their level.
    goods(20, lit(u"a"), false, lit(u"كيلو"), 5);
    goods(21, lit(u"b"), false, lit(u"كيلو"), 5);
    goods(22, lit(u"c"), false, lit(u"كيلو"), 5);
    // Goods 22 stands exactly at its level and is listed. Goods 20 is 0.0004 above it, a
    // difference too small to count, and is listed with the figure 5. Goods 21 is 0.0006 above and
    // is left out.
    stored(DocumentKind::Purchase, lit(u"1403/01/01"), {{20, 5.0004, 0}, {21, 5.0006, 0}, {22, 5, 0}});
    frmAnbarKala form(session, frmAnbarKala::ReorderAlarm);
    EXPECT_EQ(form.SSTab1->currentIndex(), 2);
    EXPECT_FALSE(form.SSTab1->isTabEnabled(0));
    EXPECT_FALSE(form.SSTab1->isTabEnabled(1));
    // Stops the test if rows are missing, since item() returns null for a cell that does not exist
    // and the lines below use it directly.
    ASSERT_EQ(form.GridAlarm->rowCount(), 2);
    EXPECT_EQ(form.GridAlarm->item(0, 0)->text(), QStringLiteral("20"));
    EXPECT_EQ(form.GridAlarm->item(0, 3)->text(), QStringLiteral("5"));
    EXPECT_EQ(form.GridAlarm->item(0, 4)->text(), QStringLiteral("5"));
    EXPECT_EQ(form.GridAlarm->item(1, 0)->text(), QStringLiteral("22"));
}

TEST_F(StockPrintoutsTest, ContractRequirementsAndTheirPrintout)
{
    // Stored by hand so that the dish has a name; recipe() then finds code 10 in place.
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 10}, {lit(u"NameGhaza"), lit(u"چلو")}});
    recipe(10, 1, lit(u"برنج"), 0.25);
    recipe(10, 2, lit(u"روغن"), 0.5);
    recipe(11, 3, lit(u"گوشت"), 1, true); // dish 11 is no longer on the menu
    // Dish 10 is ordered 100 + 20 + 0 times, the line of 0 portions adding nothing. Dish 11 would
    // need 50 of material 3, but the dish is gone, so that material gives no row.
    const qint64 first = contract(7, lit(u"1403/05/10"), lit(u"Karimi"), {{10, 100}, {11, 50}});
    const qint64 second = contract(8, lit(u"1403/05/12"), lit(u"Navabi"), {{10, 20}, {10, 0}});
    contract(9, lit(u"1403/06/01"), lit(u"Later"), {{10, 1}});
    stored(DocumentKind::Purchase, lit(u"1403/01/01"), {{1, 40, 0}, {2, 60, 0}});

    const auto rows = requirementsOfContracts(mainDb(), {first, second});
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].code, 1);
    EXPECT_DOUBLE_EQ(rows[0].need, 30); // 120 portions x 0.25
    EXPECT_FALSE(rows[0].short_);
    // 120 portions x 0.5, exactly the 60 in stock; the printout further down shows no shortage for
    // it.
    EXPECT_DOUBLE_EQ(rows[1].need, 60);
    // The contract of 1403/06/01 lies outside the range.
    EXPECT_EQ(contractsOfRange(mainDb(), lit(u"1403/05/01"), lit(u"1403/05/31")).size(), 2);

    // The dates are filled in before optTalar is clicked, as the click loads the contracts of that
    // range into the grid.
    FrmAnaliz screen(session);
    screen.txtRepDateAz->setText(lit(u"1403/05/01"));
    screen.txtRepDateTa->setText(lit(u"1403/05/31"));
    screen.optTalar->click();
    ASSERT_EQ(screen.GridMaster->rowCount(), 2);
    EXPECT_EQ(screen.GridMaster->item(0, 1)->text(), QStringLiteral("7"));
    // No mark: the current contract alone, named by number, date and party.
    screen.GridMaster->setCurrentCell(1, 1);
    printouts::RequirementsChoice choice = screen.printChoice();
    EXPECT_TRUE(choice.contracts);
    EXPECT_EQ(choice.keys, QVector<qint64>{second});
    EXPECT_EQ(choice.description, lit(u"شماره قرارداد 8 به تاريخ 1403/05/12 به نام Navabi"));
    // Once rows are marked, the marks decide and the current row no longer does. With several
    // contracts the description turns from number, date and party into the first and last date.
    screen.toggleMark(0);
    screen.toggleMark(1);
    choice = screen.printChoice();
    EXPECT_EQ(choice.keys, (QVector<qint64>{first, second}));
    EXPECT_EQ(choice.description, lit(u"1403/05/10 - 1403/05/12"));

    report::RecordingViewer viewer;
    screen.cmdPrint->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    const report::Document &doc = viewer.shown[0];
    tarvelo::fixture::expectReadsOnPaper(doc);
    EXPECT_EQ(doc.texts(QStringLiteral("txtCodeKala")), (QStringList{"1", "2"}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMojodi")), (QStringList{"40", "60"}));
    // A surplus is not printed as a negative shortage or a positive rest: material 1 has 40
    // against a need of 30 and still shows 0.
    EXPECT_EQ(doc.texts(QStringLiteral("txtKasr")), (QStringList{"0", "0"}));
    EXPECT_EQ(doc.texts(QStringLiteral("lblDesc")), QStringList{lit(u"1403/05/10 - 1403/05/12")});

    // A stock of 3 against a need of 5 prints a shortage of -2.
    stored(DocumentKind::Consumption, lit(u"1403/02/01"), {{1, 37, 0}});
    // Built without the screen, for the second contract alone: 20 portions x 0.25 need 5, and 40 -
    // 37 leaves 3. The first contract must not add its 25.
    RepAnaliz only(session, {true, {second}, QString()});
    const report::Document short_ = report::run(only);
    tarvelo::fixture::expectReadsOnPaper(short_);
    // value(0) gives an empty string when there is no row, so a missing row fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(short_.texts(QStringLiteral("txtMojodi")).value(0), QStringLiteral("3"));
    EXPECT_EQ(short_.texts(QStringLiteral("txtKasr")).value(0), QStringLiteral("-2"));
}

// A contract of the longest portions a contract takes, of a dish whose
// recipe takes the longest quantity of two materials numbered as high as a
// code runs, one bought at the longest stock quantity: the need, the stock
// and the shortage whole and apart, the need to every place its product has.
TEST_F(StockPrintoutsTest, RequirementsPrintoutHoldsItsLongestFigures)
{
    using figures::Kind;
    // The highest code serves as material, goods and contract number alike; code - 1 is the second
    // material and has as many digits.
    const qint64 code = qint64(figures::longestValue(Kind::Long));
    // Every text as long as its column takes: the dish, the materials, the party, the goods and their units.
    mainDb().insert(lit(u"Res_tblGhaza"), {{lit(u"CodeGhaza"), 10}, {lit(u"NameGhaza"), fixture::longestWords(lit(u"Res_tblGhaza"), lit(u"NameGhaza"))}});
    recipe(10, code - 1, fixture::longestWords(lit(u"Res_tblGhazaSub"), lit(u"NameMadeh"), 5), figures::longestValue(Kind::RecipeQuantity));
    recipe(10, code, fixture::longestWords(lit(u"Res_tblGhazaSub"), lit(u"NameMadeh"), 9), figures::longestValue(Kind::RecipeQuantity));
    const qint64 id = contract(code, lit(u"1403/05/10"), fixture::longestWords(lit(u"Tal_Qarardad"), lit(u"TarafQar"), 13),
                              {{10, figures::longestValue(Kind::HallQuantity)}});
    for (const qint64 c : {code - 1, code})
        goods(c, fixture::longestWords(lit(u"Res_tblKala"), lit(u"txtNameKala"), int(c % 7)), false,
              fixture::longestWords(lit(u"Res_tblKala"), lit(u"cmbVahedAsli"), 3));
    // Only the second material is bought. The first has no stock, so the printout must hold a
    // shortage as large as the whole need beside the longest stock figure.
    stored(DocumentKind::Purchase, lit(u"1403/01/01"), {{code, figures::longestValue(Kind::StockQuantity), 0}});
    session.restaurantName = fields::longestWords(255);
    RepAnaliz printout(session, {true, {id}, lit(u"شماره قرارداد 2147483647 به تاريخ 1403/05/10 ") + fields::longestWords(200)});
    report::Document doc = report::run(printout);
    fixture::numberedAtTheLongest(doc, QStringLiteral("txtCode"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    // Both recipe lines take the same quantity, so the two rows print the same need. It is worked
    // out here by the same product and formatted by formatAmount, which keeps the comparison free
    // of rounding by hand.
    const double need = figures::longestValue(Kind::RecipeQuantity) * figures::longestValue(Kind::HallQuantity);
    EXPECT_EQ(doc.texts(QStringLiteral("txtMasraf")), (QStringList{formatAmount(need), formatAmount(need)}));
    EXPECT_EQ(doc.texts(QStringLiteral("txtMojodi")), (QStringList{QStringLiteral("0"), figures::longestText(Kind::StockQuantity)}));
    EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, QString::number(code)));
}

// Goods numbered as high as a code runs, with the longest reorder level and
// names and units as people write them: each code and level whole and apart.
TEST_F(StockPrintoutsTest, GoodsListHoldsItsLongestFigures)
{
    const qint64 code = qint64(figures::longestValue(figures::Kind::Long));
    // Three goods with the longest reorder level; the last one is inactive.
    for (qint64 c = code - 2; c <= code; ++c)
        goods(c, fixture::longestWords(lit(u"Res_tblKala"), lit(u"txtNameKala"), int(c % 5)), c == code,
              fixture::longestWords(lit(u"Res_tblKala"), lit(u"cmbVahedAsli"), 3), figures::longestValue(figures::Kind::StockQuantity));
    // goods() writes a short fixed kind, so the column is widened here for all rows, those of the
    // fixture included.
    fixture::wordsAtTheirLongest(mainDb(), lit(u"Res_tblKala"), {lit(u"cmbTypeKala")});
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    GoodsSearch all;
    // Needed for the inactive goods to print, which the count of 3 below relies on. Goods 1 to 3
    // print as well but have a level of 0 and do not add to it.
    all.activity = GoodsSearch::Activity::All;
    RptAnbarKala printout(session, all);
    report::Document doc = report::run(printout);
    fixture::numberedAtTheLongest(doc, QStringLiteral("txtCode"), fields::longestText(fields::Kind::YearRow));
    tarvelo::fixture::expectFiguresWholeOnPaper(doc);
    EXPECT_TRUE(tarvelo::fixture::printsFigure(doc, QString::number(code)));
    EXPECT_EQ(doc.texts(QStringLiteral("txtTajdidSefaresh")).count(figures::longestText(figures::Kind::StockQuantity)), 3);
}

TEST_F(StockPrintoutsTest, OrderRequirementsPrintNamedByTheirDescriptions)
{
    recipe(10, 1, lit(u"برنج"), 0.5);
    // The number of each order follows from its description: lunch is 1 and dinner is 2.
    for (const char *desc : {"lunch", "dinner"})
        mainDb().insert(lit(u"Res_tblTolid"), {{lit(u"NumTolid"), QString::fromLatin1(desc) == QStringLiteral("lunch") ? 1 : 2},
                                             {lit(u"DateTolid"), lit(u"1403/05/01")},
                                             {lit(u"DescTolid"), QString::fromLatin1(desc)}});
    // Only order 1 gets a dish: 4 portions x 0.5 need 2 of material 1. Nothing was bought, so the
    // shortage is -2, and dinner adds nothing when both are printed.
    mainDb().insert(lit(u"Res_tblTolidSub"), {{lit(u"R_Num_Tolid"), 1}, {lit(u"CodeGhaza"), 10}, {lit(u"TedadTolid"), 4}});
    FrmAnaliz screen(session);
    // No dates are typed here; both orders carry the session's working date and are listed.
    screen.optTolid->click();
    ASSERT_EQ(screen.GridMaster->rowCount(), 2);
    screen.GridMaster->setCurrentCell(1, 1);
    EXPECT_EQ(screen.printChoice().description, QStringLiteral("dinner"));
    screen.toggleMark(0);
    screen.toggleMark(1);
    // Orders are named by the first and last description, where contracts are named by their
    // dates.
    EXPECT_EQ(screen.printChoice().description, QStringLiteral("lunch - dinner"));
    report::RecordingViewer viewer;
    screen.cmdPrint->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtMasraf")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtKasr")), QStringList{QStringLiteral("-2")});
}

} // namespace

} // namespace tarvelo::stock::testing
