#include "common/core/Reader.h"
#include "common/archive/Zip.h"
#include "common/core/AppError.h"
#include "common/export/Desktop.h"
#include "common/report/FileDialogs.h"
#include "common/report/Format.h"
#include "common/text/Literal.h"
#include "sales/core/ExcelExport.h"
#include "sales/form/WorkbookDialogs.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesStatistics.h"
#include "sales/core/SalesSummary.h"
#include "sales/core/SalesTexts.h"
#include "sales/core/StaffMealTable.h"
#include "sales/tests/SalesFixture.h"

#include <QRegularExpression>
#include <QSqlRecord>

using namespace tarvelo;
using namespace tarvelo::sales;
using namespace tarvelo::sales::testing;

namespace {

QList<int> numbers(const SalesListRows &rows)
{
    QList<int> out;
    for (int i = 0; i < rows.size(); ++i)
        out << rows.value(i, QStringLiteral("NumberSefaresh")).toInt();
    return out;
}

SalesFilterFields range(const QString &from = QStringLiteral("1403/02/01"), const QString &to = QStringLiteral("1403/02/03"))
{
    SalesFilterFields f;
    f.dateFrom = from;
    f.dateTo = to;
    return f;
}

class SalesListTest : public SalesTest {};

// A listing to read: its name in messages, its sort, orders or lines.
struct ListCase {
    const char *name;
    SortBy sort;
    bool itemMode;
};

TEST_F(SalesListTest, EachFieldSelectsTheOrdersItNames)
{
    struct Case {
        const char *name;
        std::function<void(SalesFilterFields &)> set;
        QList<int> expected;
    };
    const QVector<Case> cases = {
        {"dates only, any fiscal year", [](SalesFilterFields &) {}, {1, 2, 3, 4}},
        {"one day", [](SalesFilterFields &f) { f.dateFrom = f.dateTo = QStringLiteral("1403/02/02"); }, {2, 3}},
        {"start after end", [](SalesFilterFields &f) { f.dateFrom = QStringLiteral("1403/02/03"); f.dateTo = QStringLiteral("1403/02/01"); }, {}},
        {"cash box", [](SalesFilterFields &f) { f.cashBoxName = lit(u"صندوق 2"); }, {2}},
        {"order taker", [](SalesFilterFields &f) { f.orderTaker = QStringLiteral("ali"); }, {1, 3}},
        {"meal time", [](SalesFilterFields &f) { f.mealTime = lit(u"نهار"); }, {1, 4}},
        {"work group", [](SalesFilterFields &f) { f.workGroup = lit(u"سالن"); }, {2}},
        {"customer type", [](SalesFilterFields &f) { f.customerType = QStringLiteral("VIP"); }, {1}},
        {"order place as text", [](SalesFilterFields &f) { f.placeCode = QStringLiteral("7"); }, {1}},
        {"customer, in Persian digits", [](SalesFilterFields &f) { f.customerCode = QStringLiteral("۶۰۰"); }, {2}},
        {"dish lists its orders once", [](SalesFilterFields &f) { f.goodsCode = QStringLiteral("101"); }, {1, 2, 3}},
        {"category lists each order once", [](SalesFilterFields &f) { f.category = lit(u"نوشيدني"); }, {1, 2, 3, 4}},
        {"category with customer type", [](SalesFilterFields &f) { f.category = lit(u"غذا"); f.customerType = lit(u"عادي"); }, {2}},
        {"more than 4 persons", [](SalesFilterFields &f) { f.personsComparison = txt::kMore; f.personsNumber = QStringLiteral("4"); }, {2}},
        {"equal to 4 persons", [](SalesFilterFields &f) { f.personsComparison = txt::kEqual; f.personsNumber = QStringLiteral("4"); }, {1}},
        {"persons number without comparison", [](SalesFilterFields &f) { f.personsNumber = QStringLiteral("4"); }, {1, 2, 3, 4}},
        {"temporary only", [](SalesFilterFields &f) { f.includeTemporary = false; }, {1, 2, 4}},
        {"debtors", [](SalesFilterFields &f) { f.payment = PaymentKind::Debtors; }, {2}},
        {"cash part", [](SalesFilterFields &f) { f.payment = PaymentKind::Cash; }, {1, 3, 4}},
        {"card part", [](SalesFilterFields &f) { f.payment = PaymentKind::Card; }, {1, 3}},
        {"a value that would break a pasted query", [](SalesFilterFields &f) { f.orderTaker = QStringLiteral("x' OR '1'='1"); }, {}},
    };
    SalesList list(session);
    for (const Case &c : cases) {
        SalesFilterFields f = range();
        c.set(f);
        const SalesFilter filter = SalesFilter::build(session, f);
        EXPECT_EQ(numbers(list.filtered(filter, false)), c.expected) << c.name;
    }
    // A typed code or count that is no number is refused, not read as its leading digits.
    struct Refused {
        void (*set)(SalesFilterFields &);
        QString refusal;
    };
    const Refused refused[] = {
        {[](SalesFilterFields &f) { f.customerCode = QStringLiteral("600x"); }, reader::texts::badCode(txt::kHeadCustomerCode)},
        {[](SalesFilterFields &f) { f.customerCode = QStringLiteral("-600"); }, reader::texts::badCode(txt::kHeadCustomerCode)},
        {[](SalesFilterFields &f) {
             f.personsComparison = txt::kEqual;
             f.personsNumber = QStringLiteral("0.5");
         },
         reader::texts::fraction(txt::kCaptionPersons)},
    };
    for (const Refused &r : refused) {
        SalesFilterFields f = range();
        r.set(f);
        try {
            list.filtered(SalesFilter::build(session, f), false);
            ADD_FAILURE() << r.refusal.toStdString();
        } catch (const UserRefusal &e) {
            EXPECT_EQ(e.text(), r.refusal);
        }
    }
}

TEST_F(SalesListTest, ItemModeListsLinesAndSortsByDish)
{
    SalesFilterFields f = range();
    f.sort = SortBy::Goods;
    const auto rows = SalesList(session).filtered(SalesFilter::build(session, f), true);
    ASSERT_EQ(rows.size(), 7);
    QList<int> codes;
    for (int i = 0; i < rows.size(); ++i)
        codes << rows.value(i, QStringLiteral("R_CodeGhaza")).toInt();
    EXPECT_EQ(codes, (QList<int>{101, 101, 101, 102, 102, 102, 102}));
    EXPECT_EQ(rows.value(0, QStringLiteral("DasteGhaza")).toString(), lit(u"غذا"));
}

// A long range is cut at month starts into ranges that follow each other
// with nothing left between them; a short one, or one that is not of plain
// dates, stays whole.
TEST(SalesFilterParts, ALongRangeIsCutAtMonthStartsWithNothingBetween)
{
    struct Case {
        const char *name;
        QString from, to;
        int parts;
        QStringList ranges; // "from-to" of each part
    };
    const QVector<Case> cases = {
        {"a year in four", QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30"), 4,
         {QStringLiteral("1403/01/01-1403/03/31"), QStringLiteral("1403/04/01-1403/06/31"), QStringLiteral("1403/07/01-1403/09/31"),
          QStringLiteral("1403/10/01-1403/12/30")}},
        {"across the new year", QStringLiteral("1402/11/15"), QStringLiteral("1403/02/10"), 2,
         {QStringLiteral("1402/11/15-1402/12/31"), QStringLiteral("1403/01/01-1403/02/10")}},
        {"shorter than its parts", QStringLiteral("1403/05/01"), QStringLiteral("1403/06/20"), 4,
         {QStringLiteral("1403/05/01-1403/06/20")}},
        {"not plain dates", QStringLiteral("1403/1/1"), QStringLiteral("1403/12/30"), 2, {QStringLiteral("1403/1/1-1403/12/30")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SalesFilterFields f;
        f.dateFrom = c.from;
        f.dateTo = c.to;
        f.orderTaker = QStringLiteral("ali");
        QStringList got;
        for (const SalesFilter &part : SalesFilter::fromResolved(f, 1403, 2).inDateParts(c.parts)) {
            got << part.fields().dateFrom + u'-' + part.fields().dateTo;
            // The rest of the filter goes with each part.
            EXPECT_EQ(part.fields().orderTaker, QStringLiteral("ali"));
            EXPECT_EQ(part.fiscalYear(), 1403);
            EXPECT_EQ(part.from(Grain::Order, clause::All).params.size(), SalesFilter::fromResolved(f, 1403, 2).from(Grain::Order, clause::All).params.size());
        }
        EXPECT_EQ(got, c.ranges);
    }
}

TEST_F(SalesListTest, UnknownCashBoxIsReportedAndLeftOut)
{
    SalesFilterFields f = range();
    f.cashBoxName = lit(u"نام قديمي");
    const SalesFilter filter = SalesFilter::build(session, f);
    EXPECT_TRUE(filter.cashBoxMissing());
    EXPECT_EQ(numbers(SalesList(session).filtered(filter, false)), (QList<int>{1, 2, 3, 4}));
    // An inactive cash box is still found by name.
    f.cashBoxName = lit(u"بسته");
    EXPECT_FALSE(SalesFilter::build(session, f).cashBoxMissing());
}

TEST_F(SalesListTest, YearListKeepsTheFiscalYearAndNeedsBothDates)
{
    SalesList list(session);
    EXPECT_EQ(numbers(list.yearOrders(QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"))), (QList<int>{1, 2, 3}));
    EXPECT_TRUE(list.yearOrders(QString(), QStringLiteral("1403/02/03")).isEmpty());
}

// The screen reads a list a page at a time: the pages, one after another,
// must hold every row of the list once, in the list's order, whatever the
// sort (ties included) and whatever the page size.
TEST_F(SalesListTest, PagesReadTheWholeListOnceInOrder)
{
    // Same customer name, day and number on two more orders: a sort by name
    // or by date ties on them.
    for (int k = 0; k < 2; ++k)
        order({{lit(u"NumberSefaresh"), 9}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"NumSandogh"), 2},
               {lit(u"NameMoshtari"), lit(u"مريم")}, {lit(u"CurTotal"), 1000}},
              {{101, 1, 1000.0 + k}, {102, 1, 500.0 + k}});
    const QVector<ListCase> cases = {{"date", SortBy::Date, false},        {"cash box", SortBy::CashBox, false},
                                 {"serve place", SortBy::ServePlace, false}, {"customer", SortBy::Customer, false},
                                 {"no sort", SortBy::None, false},      {"lines by dish", SortBy::Goods, true},
                                 {"lines by date", SortBy::Date, true}};
    SalesList list(session);
    for (const ListCase &c : cases) {
        SalesFilterFields f = range();
        f.sort = c.sort;
        const SalesListing listing = list.listing(SalesFilter::build(session, f), c.itemMode);
        const SalesListRows all = list.all(listing);
        ASSERT_EQ(list.count(listing), all.size()) << c.name;
        const QString key = c.itemMode ? QStringLiteral("MablaghCol") : QStringLiteral("IdSefaresh");
        QStringList allKeys;
        for (int i = 0; i < all.size(); ++i)
            allKeys << all.value(i, QStringLiteral("NumberSefaresh")).toString() + u'/' + all.value(i, key).toString();
        for (int size : {1, 2, 4}) {
            QStringList paged;
            for (int offset = 0; offset < all.size(); offset += size)
                for (const QSqlRecord &r : list.page(listing, offset, size))
                    paged << r.value(QStringLiteral("NumberSefaresh")).toString() + u'/' + r.value(key).toString();
            EXPECT_EQ(paged, allKeys) << c.name << " pages of " << size;
        }
        EXPECT_TRUE(list.page(listing, int(all.size()), 10).isEmpty()) << c.name;
    }
    // The item list counts lines, the order list orders (an order with a
    // line of the dish once).
    SalesFilterFields f = range();
    f.goodsCode = QStringLiteral("101");
    const SalesFilter dish = SalesFilter::build(session, f);
    EXPECT_EQ(list.count(list.listing(dish, false)), 5);
    EXPECT_EQ(list.count(list.listing(dish, true)), 5);
    f.goodsCode.clear();
    EXPECT_EQ(list.count(list.listing(SalesFilter::build(session, f), true)), 11);
    EXPECT_EQ(list.count(list.yearListing(QString(), QStringLiteral("1403/02/03"))), 0);
    EXPECT_EQ(list.count(list.yearListing(QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"))), 5);
}

// The whole list is kept by column, not as records: every value must read
// back as the record of the same row gives it, type and null included.
TEST_F(SalesListTest, WholeListGivesEveryValueAsTheRecordsDo)
{
    // No customer name and no place text (null), a fractional total beside
    // whole ones, an order without lines, and a tie with order 3 on day and
    // number.
    order({{lit(u"NumberSefaresh"), 3}, {lit(u"DateSefaresh"), lit(u"1403/02/02")}, {lit(u"NumSandogh"), 1},
           {lit(u"NameMoshtari"), QVariant()}, {lit(u"DescMahaleSefaresh"), QVariant()}, {lit(u"SefareshGirandeh"), QString()},
           {lit(u"CurTotal"), 1250.5}, {lit(u"CurSefaresh"), 1250.5}},
          {{101, 0.25, 5002}});
    order({{lit(u"NumberSefaresh"), 8}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"NumSandogh"), 2}, {lit(u"CurTotal"), 0}}, {});
    const QVector<ListCase> cases = {{"orders by date", SortBy::Date, false}, {"orders by customer", SortBy::Customer, false},
                                 {"orders unsorted", SortBy::None, false}, {"lines by dish", SortBy::Goods, true},
                                 {"lines by date", SortBy::Date, true}};
    SalesList list(session);
    for (const ListCase &c : cases) {
        SalesFilterFields f = range();
        f.sort = c.sort;
        const SalesListing listing = list.listing(SalesFilter::build(session, f), c.itemMode);
        const SalesListRows all = list.all(listing);
        const QVector<QSqlRecord> records = list.page(listing, 0, 1000);
        ASSERT_EQ(all.size(), records.size()) << c.name;
        ASSERT_FALSE(records.isEmpty()) << c.name;
        ASSERT_EQ(all.columns().size(), records.first().count()) << c.name;
        for (int row = 0; row < records.size(); ++row)
            for (int col = 0; col < records[row].count(); ++col) {
                const QVariant want = records[row].value(col);
                const QVariant got = all.value(row, records[row].fieldName(col));
                EXPECT_EQ(got.metaType(), want.metaType()) << c.name << " row " << row << ' ' << qPrintable(records[row].fieldName(col));
                EXPECT_EQ(got.isNull(), want.isNull()) << c.name << " row " << row << ' ' << qPrintable(records[row].fieldName(col));
                EXPECT_EQ(got, want) << c.name << " row " << row << ' ' << qPrintable(records[row].fieldName(col));
                EXPECT_EQ(got.toString().isNull(), want.toString().isNull()) << c.name << " row " << row;
            }
    }
    // The order without lines is listed as an order, not as a line; the
    // null name is read as null.
    SalesFilterFields f = range();
    const SalesListRows orders = list.filtered(SalesFilter::build(session, f), false);
    EXPECT_EQ(numbers(orders), (QList<int>{1, 2, 3, 3, 4, 8}));
    EXPECT_TRUE(orders.value(3, QStringLiteral("NameMoshtari")).isNull());
    EXPECT_EQ(orders.value(3, QStringLiteral("CurTotal")).toDouble(), 1250.5);
    EXPECT_EQ(list.filtered(SalesFilter::build(session, f), true).size(), 8);
    EXPECT_FALSE(orders.value(orders.size(), 0).isValid());
    EXPECT_FALSE(orders.value(0, QStringLiteral("NoSuchColumn")).isValid());
}

TEST_F(SalesListTest, LookupsOfferActiveBoxesAndShownItemsOnly)
{
    const SalesLookups l = SalesList(session).lookups();
    EXPECT_TRUE(l.cashBoxes.contains(lit(u"صندوق 1")));
    EXPECT_FALSE(l.cashBoxes.contains(lit(u"بسته")));
    ASSERT_EQ(l.menuItems.size(), 2);
    EXPECT_EQ(l.categories, (QStringList{lit(u"غذا"), lit(u"نوشيدني")}));

    SalesList list(session);
    EXPECT_EQ(list.menuItemName(QStringLiteral("101")).value_or(QString()), lit(u"کباب"));
    EXPECT_FALSE(list.menuItemName(QStringLiteral("103")).has_value()); // hidden from the menu
    EXPECT_FALSE(list.menuItemName(QStringLiteral("abc")).has_value());
    // Found by code: the last name only, even when empty.
    EXPECT_EQ(list.customerByCode(QStringLiteral("600"))->lastName, QString());
    EXPECT_EQ(list.customerByName(lit(u"احمد"))->number, 500);
    EXPECT_FALSE(list.customerByName(lit(u"احم")).has_value());
}

TEST_F(SalesListTest, ViewLevelThreeIsEnoughAndTwoIsRefused)
{
    session.access.setLevel(kSalesFeature, 3);
    EXPECT_NO_THROW(SalesList{session});
    session.access.setLevel(kSalesFeature, 2);
    EXPECT_THROW(SalesList{session}, UserRefusal);
    EXPECT_THROW(SalesStatistics{session}, UserRefusal);
    EXPECT_THROW(StaffMealTable{session}, UserRefusal);
}

class SalesSummaryTest : public SalesTest {};

TEST_F(SalesSummaryTest, CardMoneyCountsOncePerListedInvoice)
{
    const SalesFilter filter = SalesFilter::build(session, range());
    const auto cards = cardSummary(mainDb(), filter, clause::All);
    // Invoice 1's card part under its label; invoice 3's split rows by
    // terminal (its CurEtebari is not counted again); invoice 2 and the
    // other year's 4 have no card money, so their labels take no slot.
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[0].name, lit(u"نهار"));
    EXPECT_DOUBLE_EQ(cards[0].amount, 40000);
    EXPECT_EQ(cards[1].name, lit(u"پوز سامان"));
    EXPECT_DOUBLE_EQ(cards[1].amount, 20000);
    EXPECT_EQ(cards[2].name, lit(u"پوز ملت"));
    EXPECT_DOUBLE_EQ(cards[2].amount, 30000);

    // Only the report's own invoices: cash box 2 has no card money at all.
    SalesFilterFields f = range();
    f.cashBoxName = lit(u"صندوق 2");
    EXPECT_TRUE(cardSummary(mainDb(), SalesFilter::build(session, f), clause::All).isEmpty());
}

TEST_F(SalesSummaryTest, UnsettledIsWhatTheInvoicesStillOweChargesIncluded)
{
    // Invoice 2 owes its service, delivery and tax as well as its lines.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurServies = 5000, CurHamle = 3000, \"3Maliyat\" = 2000, "
                                 "CurTotal = 55000, CurBaghi = 55000 WHERE IdSefaresh = ?"),
                  {id2});
    const SalesFilter filter = SalesFilter::build(session, range());
    SalesTotals t = salesTotals(mainDb(), filter, clause::All);
    EXPECT_DOUBLE_EQ(t.remaining, 55000);
    EXPECT_DOUBLE_EQ(salesFooter(mainDb(), filter, clause::All).totals.remaining, 55000);
    // The box holds the cash and the card deposits less what was paid out of it.
    t.expenses = 7000;
    EXPECT_DOUBLE_EQ(t.inCashBox(), 80000 + 15000 - 7000);
}

TEST_F(SalesSummaryTest, TotalsAddUpAsTheOrdersStoreTheirMoney)
{
    const SalesTotals t = salesTotals(mainDb(), SalesFilter::build(session, range()), clause::All);
    EXPECT_DOUBLE_EQ(t.lines, 100000 + 50000 + 70000);
    EXPECT_DOUBLE_EQ(t.discount, 5000);
    EXPECT_DOUBLE_EQ(t.cash, 80000);  // 60,000 + 20,000: CurDaryafti is the cash part
    EXPECT_DOUBLE_EQ(t.card, 90000);  // 40,000 + 50,000
    EXPECT_DOUBLE_EQ(t.deposits, 15000);
    EXPECT_DOUBLE_EQ(t.afterDiscount(), 215000);
    // Only invoice 2's 45,000 is owed.
    EXPECT_DOUBLE_EQ(t.remaining, 45000);
    EXPECT_DOUBLE_EQ(t.inCashBox(), 95000);

    // A dish clause keeps each invoice once in the header sums.
    SalesFilterFields f = range();
    f.goodsCode = QStringLiteral("101");
    const SalesTotals dish = salesTotals(mainDb(), SalesFilter::build(session, f), clause::All);
    EXPECT_DOUBLE_EQ(dish.lines, 80000 + 40000 + 45000);
    EXPECT_DOUBLE_EQ(dish.cash, 80000);
}

// The footer reads its headers' sums and label card money in one grouped read:
// invoices whose label and split rows disagree, a NULL label, an invoice
// without lines, split rows with cash only, a split row of no invoice and a
// label that names a terminal.
TEST_F(SalesSummaryTest, FooterSumsMatchTheSeparateReadsAndCountEachCardOnce)
{
    const QString lunch = lit(u"نهار"), dinner = lit(u"شام");
    auto header = [&](int number, const QVariant &label, double card) {
        return QVariantMap{{lit(u"NumberSefaresh"), number}, {lit(u"DateSefaresh"), lit(u"1403/02/03")}, {lit(u"NumSandogh"), 1},
                           {lit(u"ZamanSefaresh"), label}, {lit(u"CurSefaresh"), card}, {lit(u"CurTotal"), card},
                           {lit(u"CurEtebari"), card}, {lit(u"CurTakhfif"), 100}};
    };
    const qint64 labelledSplit = order(header(6, lunch, 25000), {{101, 1, 25000}});
    split(labelledSplit, 6, lit(u"اعتباري"), lit(u"پوز ملت"), 10000);
    split(labelledSplit, 6, lit(u"اعتباري"), lit(u"پوز ملت"), 15000);
    order(header(7, QVariant(), 5000), {});
    const qint64 cashSplit = order(header(8, dinner, 8000), {{102, 1, 8000}});
    split(cashSplit, 8, lit(u"نقدي"), QString(), 8000);
    order(header(9, dinner, 12000), {{102, 2, 6000}});
    // A label that names a terminal, carried only by an invoice with split
    // rows: the name keeps its terminal's place.
    const qint64 terminalLabel = order(header(10, lit(u"پوز ملت"), 7000), {{101, 1, 7000}});
    split(terminalLabel, 10, lit(u"اعتباري"), lit(u"پوز ملت"), 7000);
    mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), QVariant()}, {lit(u"DateFact"), lit(u"1403/02/03")},
                                           {lit(u"TypeDaryaft"), lit(u"اعتباري")}, {lit(u"NamePoz"), lit(u"پوز سامان")},
                                           {lit(u"Mablagh"), 99999}});

    const SalesFooter all = salesFooter(mainDb(), SalesFilter::build(session, range()), clause::All);
    const QVector<std::pair<QString, double>> expected = {
        {dinner, 12000}, {lunch, 40000}, {lit(u"پوز سامان"), 20000}, {lit(u"پوز ملت"), 62000}};
    ASSERT_EQ(all.cards.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(all.cards[i].name, expected[i].first) << i;
        EXPECT_DOUBLE_EQ(all.cards[i].amount, expected[i].second) << i;
    }
    EXPECT_DOUBLE_EQ(all.totals.card, 90000 + 25000 + 5000 + 8000 + 12000 + 7000);

    SalesFilterFields dish = range(), meal = range(), box = range();
    dish.goodsCode = QStringLiteral("102");
    meal.mealTime = dinner;
    box.cashBoxName = lit(u"صندوق 2");
    for (const SalesFilterFields &f : {range(), dish, meal, box}) {
        const SalesFilter filter = SalesFilter::build(session, f);
        const SalesFooter footer = salesFooter(mainDb(), filter, clause::All);
        const SalesTotals alone = salesTotals(mainDb(), filter, clause::All);
        EXPECT_DOUBLE_EQ(footer.totals.lines, alone.lines) << f.goodsCode.toStdString();
        EXPECT_DOUBLE_EQ(footer.totals.discount, alone.discount);
        EXPECT_DOUBLE_EQ(footer.totals.cash, alone.cash);
        EXPECT_DOUBLE_EQ(footer.totals.card, alone.card);
        EXPECT_DOUBLE_EQ(footer.totals.deposits, alone.deposits);
        const QVector<CardSlot> cards = cardSummary(mainDb(), filter, clause::All);
        ASSERT_EQ(footer.cards.size(), cards.size());
        for (int i = 0; i < cards.size(); ++i) {
            EXPECT_EQ(footer.cards[i].name, cards[i].name);
            EXPECT_DOUBLE_EQ(footer.cards[i].amount, cards[i].amount);
        }
    }
    // Dinner's invoices: the one settled by cash split rows adds nothing.
    const QVector<CardSlot> dinnerCards = cardSummary(mainDb(), SalesFilter::build(session, meal), clause::All);
    ASSERT_EQ(dinnerCards.size(), 1);
    EXPECT_DOUBLE_EQ(dinnerCards[0].amount, 12000);
}

class StaffMealTest : public SalesTest {};

TEST_F(StaffMealTest, EveryUnitPriceOfAColumnCountsAndTheTableIsRewritten)
{
    const auto rows = StaffMealTable(session).fill(QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].code, 101);
    EXPECT_DOUBLE_EQ(rows[0].quantity[0], 3);         // 2 at 40,000 and 1 at 45,000
    EXPECT_DOUBLE_EQ(rows[0].quantity[1], 1);
    EXPECT_DOUBLE_EQ(rows[0].total, 80000 + 45000 + 40000);
    EXPECT_EQ(rows[1].code, 102);
    EXPECT_DOUBLE_EQ(rows[1].quantity[0], 3.5);       // every year and state in the range
    EXPECT_DOUBLE_EQ(rows[1].total, 20000 + 10000 + 25000 + 20000);
    const db::Database &scratch = database(db::Role::Scratch);
    EXPECT_EQ(scratch.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_RepKarmandi")).toInt(), 2);
    EXPECT_DOUBLE_EQ(scratch.scalar(QStringLiteral("SELECT SUM(MablaghGhazaCol) FROM Res_RepKarmandi")).toDouble(), 240000);

    StaffMealTable(session).fill(QStringLiteral("1404/01/01"), QStringLiteral("1404/01/02"));
    EXPECT_EQ(scratch.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_RepKarmandi")).toInt(), 0);
}

TEST_F(StaffMealTest, HalfRialTotalsGoToTheEvenNeighbourAndColumnFourNeverCounts)
{
    menu(201, lit(u"الف"), lit(u"غذا"), false, 1);
    menu(202, lit(u"ب"), lit(u"غذا"), false, 1);
    menu(203, lit(u"ج"), lit(u"غذا"), false, 1);
    order({{lit(u"DateSefaresh"), lit(u"1404/01/01")}}, {{201, 1, 7.5}, {202, 1, 6.5}, {203, 2, 1000, 4}});
    const auto rows = StaffMealTable(session).compute(QStringLiteral("1404/01/01"), QStringLiteral("1404/01/01"));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_DOUBLE_EQ(rows[0].total, 8);
    EXPECT_DOUBLE_EQ(rows[1].total, 6);
    EXPECT_DOUBLE_EQ(rows[2].total, 0);
    EXPECT_DOUBLE_EQ(rows[2].quantity[0] + rows[2].quantity[1] + rows[2].quantity[2], 0);
}

class StatisticsTest : public SalesTest {};

TEST_F(StatisticsTest, RangeStatisticsGroupSortAndFormat)
{
    SalesStatistics stats(session);
    const auto byCustomer = stats.run(Statistic::CustomerAmount, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    ASSERT_EQ(byCustomer.rows.size(), 3); // 500, 600 and the orders without a customer
    EXPECT_EQ(byCustomer.rows[0], (QStringList{QStringLiteral("1"), QStringLiteral("500"), lit(u"رضايي"), QStringLiteral("100,000")}));
    EXPECT_EQ(byCustomer.rows[1][3], QStringLiteral("90,000")); // 70,000 + 20,000 of any fiscal year
    EXPECT_EQ(byCustomer.captions.first(), txt::kColCustomerCode);

    const auto byDish = stats.run(Statistic::DishCount, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    ASSERT_EQ(byDish.rows.size(), 2);
    EXPECT_EQ(byDish.rows[0].mid(1), (QStringList{QStringLiteral("4"), QStringLiteral("101"), lit(u"کباب"), QStringLiteral("165,000")}));

    const auto daily = stats.run(Statistic::DailyAmount, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    EXPECT_EQ(daily.rows[1].mid(1), (QStringList{QStringLiteral("1403/02/02"), QStringLiteral("2"), QStringLiteral("115,000")}));

    try {
        stats.run(Statistic::DailyCount, QString(), QStringLiteral("1403/02/03"));
        ADD_FAILURE() << "an empty date ran";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), txt::kRangeNeeded);
    }
    // A typo in a date box is compared as typed: nothing matches, nothing breaks.
    EXPECT_TRUE(stats.run(Statistic::DailyCount, QStringLiteral("14o3/02/01"), QStringLiteral("1403/02/03")).rows.size() <= 3);
}

// A year's dish statistics are read in parts of a few months at once: the
// parts' sums add up to the year's, a tie keeps the code order, and a dish
// sold in several parts is one row.
TEST_F(StatisticsTest, AYearsDishStatisticsAddUpTheirPartsAndKeepTheOrder)
{
    order({{lit(u"DateSefaresh"), lit(u"1403/07/10")}, {lit(u"NumberSefaresh"), 6}, {lit(u"CurTotal"), 99000}}, {{102, 2, 49500}});
    order({{lit(u"DateSefaresh"), lit(u"1403/12/30")}, {lit(u"NumberSefaresh"), 7}, {lit(u"CurTotal"), 1000}}, {{103, 1, 1000}});
    SalesStatistics stats(session);
    const auto amounts = stats.run(Statistic::DishAmount, QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30"));
    ASSERT_EQ(amounts.rows.size(), 3);
    // 101: 80,000 + 40,000 + 45,000 + 9,000; 102: 20,000 + 10,000 + 25,000 + 20,000 + 99,000: a tie.
    EXPECT_EQ(amounts.rows[0], (QStringList{QStringLiteral("1"), QStringLiteral("101"), lit(u"کباب"), QStringLiteral("174,000")}));
    EXPECT_EQ(amounts.rows[1], (QStringList{QStringLiteral("2"), QStringLiteral("102"), lit(u"نوشابه"), QStringLiteral("174,000")}));
    EXPECT_EQ(amounts.rows[2].mid(1), (QStringList{QStringLiteral("103"), lit(u"پنهان"), QStringLiteral("1,000")}));

    const auto counts = stats.run(Statistic::DishCount, QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30"));
    ASSERT_EQ(counts.rows.size(), 3);
    EXPECT_EQ(counts.rows[0].mid(1), (QStringList{report::formatValue(5.5, QStringLiteral("#,#")), QStringLiteral("102"), lit(u"نوشابه"),
                                                  QStringLiteral("174,000")}));
    EXPECT_EQ(counts.rows[1].mid(1, 2), (QStringList{QStringLiteral("5"), QStringLiteral("101")}));
    // The same rows as a short range read at once gives for its part.
    const auto spring = stats.run(Statistic::DishCount, QStringLiteral("1403/01/01"), QStringLiteral("1403/03/31"));
    const auto springParts = stats.run(Statistic::DishCount, QStringLiteral("1403/01/01"), QStringLiteral("1403/06/31"));
    EXPECT_EQ(spring.rows, springParts.rows);
}

// A year's customer statistics are read in parts of a few months too, and
// list what the one grouped query lists: a customer bought from in several
// parts is one row, and a nameless order of a code stays apart from one
// whose name is an empty text, as the engine groups them.
TEST_F(StatisticsTest, AYearsCustomerStatisticsAreTheOneQuerysRows)
{
    order({{lit(u"DateSefaresh"), lit(u"1403/07/10")}, {lit(u"NumberSefaresh"), 6}, {lit(u"CurTotal"), 999999999},
           {lit(u"CodeMoshtari"), 500}, {lit(u"NameMoshtari"), lit(u"رضايي")}},
          {});
    // Two orders under the long name, in two parts: no tie with the nameless one.
    for (const char *date : {"1403/11/05", "1403/04/20"})
        order({{lit(u"DateSefaresh"), QString::fromLatin1(date)}, {lit(u"NumberSefaresh"), 7}, {lit(u"CurTotal"), 2000},
               {lit(u"CodeMoshtari"), 0}, {lit(u"NameMoshtari"), QString(45, QChar(0x0628))}},
              {});
    order({{lit(u"DateSefaresh"), lit(u"1403/12/30")}, {lit(u"NumberSefaresh"), 8}, {lit(u"CurTotal"), 1000},
           {lit(u"CodeMoshtari"), 0}, {lit(u"NameMoshtari"), QVariant(QMetaType::fromType<QString>())}},
          {});
    order({{lit(u"DateSefaresh"), lit(u"1403/12/30")}, {lit(u"NumberSefaresh"), 9}, {lit(u"CurTotal"), 3000},
           {lit(u"CodeMoshtari"), 0}, {lit(u"NameMoshtari"), QString(lit(u""))}},
          {});
    SalesStatistics stats(session);
    const struct {
        Statistic statistic;
        const char *sql;
    } cases[] = {
        {Statistic::CustomerAmount, "SELECT o.CodeMoshtari, o.NameMoshtari, SUM(o.CurTotal) AS s FROM Res_tblSefaresh o "
                                    "WHERE o.DateSefaresh BETWEEN ? AND ? GROUP BY o.CodeMoshtari, o.NameMoshtari "
                                    "ORDER BY s DESC, o.CodeMoshtari, o.NameMoshtari"},
        {Statistic::CustomerCount, "SELECT COUNT(o.IdSefaresh) AS c, o.CodeMoshtari, o.NameMoshtari FROM Res_tblSefaresh o "
                                   "WHERE o.DateSefaresh BETWEEN ? AND ? GROUP BY o.CodeMoshtari, o.NameMoshtari "
                                   "ORDER BY c DESC, o.CodeMoshtari, o.NameMoshtari"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.statistic));
        const auto year = stats.run(c.statistic, QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30"));
        const auto engine = mainDb().rows(QString::fromUtf8(c.sql), {QStringLiteral("1403/01/01"), QStringLiteral("1403/12/30")});
        ASSERT_EQ(year.rows.size(), engine.size());
        for (int r = 0; r < engine.size(); ++r) {
            SCOPED_TRACE(r);
            for (int k = 0; k < 3; ++k) {
                const QVariant want = engine[r].value(k);
                const bool figure = k == (c.statistic == Statistic::CustomerAmount ? 2 : 0);
                EXPECT_EQ(year.rows[r][k + 1], figure ? report::formatValue(want, QStringLiteral("#,#")) : report::plainText(want));
            }
        }
    }
}

TEST_F(StatisticsTest, MonthlyCoversTheFiscalYearWithDay31OnlyInTheFirstHalf)
{
    order({{lit(u"DateSefaresh"), lit(u"1403/07/31")}, {lit(u"NumberSefaresh"), 9}, {lit(u"CurTotal"), 1}}, {});
    order({{lit(u"DateSefaresh"), lit(u"1403/12/30")}, {lit(u"NumberSefaresh"), 9}, {lit(u"CurTotal"), 2500}}, {});
    const auto t = SalesStatistics(session).run(Statistic::Monthly, QString(), QString());
    ASSERT_EQ(t.rows.size(), 12);
    EXPECT_EQ(t.rows[1], (QStringList{QString(), lit(u"ارديبهشت"), QStringLiteral("4"), QStringLiteral("235,000")}));
    EXPECT_EQ(t.rows[6].mid(2), (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(t.rows[11].mid(2), (QStringList{QStringLiteral("1"), QStringLiteral("2,500")}));
}

TEST_F(StatisticsTest, ExportWritesTheGridUnderItsOwnCaptionsAndOpensOnYes)
{
    QTemporaryDir dir;
    const auto t = SalesStatistics(session).run(Statistic::DishCount, QStringLiteral("1403/02/01"), QStringLiteral("1403/02/03"));
    const QString file = dir.filePath(QStringLiteral("stats.xlsx"));
    writeStatistics(session.access, t, Statistic::DishCount, file);
    const QString strings = QString::fromUtf8(archive::zipEntry(file, QStringLiteral("xl/sharedStrings.xml")));
    EXPECT_TRUE(strings.contains(txt::kXDishCode));     // the export's own spelling
    EXPECT_FALSE(strings.contains(txt::kColDishCode));
    const QByteArray sheet = archive::zipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_EQ(sheet.count("<row "), 3);
    EXPECT_FALSE(sheet.contains("<c r=\"E"));         // four columns, no row numbers
    // The amounts and counts are numbers a sheet can sum, shown grouped by their format.
    EXPECT_FALSE(strings.contains(QStringLiteral("75,000")));
    EXPECT_FALSE(strings.contains(QStringLiteral("165,000")));
    const QString cells = QString::fromUtf8(sheet);
    for (const char *cell : {"D2", "D3", "A2"}) {
        const QRegularExpression number(QStringLiteral("<c r=\"%1\" s=\"(\\d+)\"><v>([0-9.]+)</v></c>").arg(QLatin1String(cell)));
        EXPECT_TRUE(number.match(cells).hasMatch()) << cell << " is no number cell";
    }
    EXPECT_TRUE(cells.contains(QStringLiteral("<c r=\"D2\" s=")) && cells.contains(QStringLiteral("<v>165000</v>")));
    EXPECT_TRUE(cells.contains(QStringLiteral("<v>75000</v>")));
    const QString styles = QString::fromUtf8(archive::zipEntry(file, QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"#,##0\"")));

    report::ScriptedFileDialogs dialogs;
    xlsx::RecordingOpener opener;
    dialogs.answerNext(dir.filePath(QStringLiteral("named")));
    const QString chosen = askWorkbookName(nullptr, QString());
    EXPECT_EQ(chosen, dir.filePath(QStringLiteral("named.xlsx")));
    writeStatistics(session.access, t, Statistic::None, chosen);
    messages.answerNext(true);
    offerToOpen(chosen);
    EXPECT_EQ(opener.opened, QStringList{chosen});
    EXPECT_TRUE(messages.lastText().startsWith(txt::kExportDone + QStringLiteral("\r") + txt::kExportPath + QStringLiteral("\r") + chosen));
    EXPECT_TRUE(askWorkbookName(nullptr, QString()).isEmpty()); // cancelled
}

} // namespace
