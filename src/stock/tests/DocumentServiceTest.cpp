/*
 * Tests DocumentService, which checks, saves, replaces and removes purchase and consumption
 * documents, mostly by comparing its refusals with what the tables then hold. Many tests build an
 * entry, ask check() for the first problem, and then call save() to see that the writer refuses it
 * too and stores nothing. Replace and remove also take a stamp, read with stampOf() just before
 * the call. The settings helper's three flags switch on automatic numbers, automatic dates and the
 * stock rule, in that order. Documents made with stored() bypass the service, so they can hold
 * states that save() would refuse.
 */
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/db/WholeNumbers.h"
#include "common/text/Literal.h"
#include "stock/core/DocumentService.h"
#include "stock/core/StockTexts.h"
#include "stock/tests/StockFixture.h"

#include <QSet>

namespace tarvelo::stock::testing {

namespace {

// Supplies entries that are valid as they stand, so a test breaks just the part it is about.
class DocumentServiceTest : public StockTest {
protected:
    // The default number "5" is fixed, so a second save of the same kind needs another number or
    // is refused as taken. The quotes in the description show that such text reaches the table
    // unchanged.
    DocumentEntry entry(DocumentKind kind, const QVector<EntryLine> &lines, const QString &number = QStringLiteral("5"))
    {
        DocumentEntry e;
        e.kind = kind;
        e.warehouseName = lit(u"انبار مركزي");
        e.warehouseCode = 1;
        e.partyCode = QString::number(party);
        e.number = number;
        e.date = lit(u"1403/02/10");
        e.description = lit(u"خريد 'نان'");
        e.lines = lines;
        return e;
    }
    // An empty code also leaves the goods name empty, but the unit stays filled in. The service
    // therefore has to treat a row as empty even though it has a unit.
    static EntryLine line(const QString &code, const QString &quantity, const QString &price = QStringLiteral("0"))
    {
        return {code, code.isEmpty() ? QString() : lit(u"كالا"), lit(u"كيلو"), quantity, price, QString()};
    }
};

TEST_F(DocumentServiceTest, ChecksRunInTheFormsOrder)
{
    // With automatic number and date off, an empty number or date is a problem of its own.
    settings(false, false, false);
    DocumentService service(session);
    struct Case {
        const char *what;
        std::function<void(DocumentEntry &)> change;
        QString message;
        int row;
    };
    // Messages count rows from 1 while the problem's row counts from 0, with -1 for a fault in the
    // header. The first case clears the party as well, which shows that the warehouse is checked
    // before it. One empty row at the end is dropped: of rows "1", empty, empty, the third goes
    // and the second is refused as row 2.
    const QVector<Case> cases = {
        {"no warehouse", [](DocumentEntry &e) { e.warehouseName.clear(); e.partyCode.clear(); }, texts::noWarehouse(), -1},
        {"no party", [](DocumentEntry &e) { e.partyCode.clear(); }, texts::noParty(), -1},
        {"no number", [](DocumentEntry &e) { e.number.clear(); }, texts::noNumber(), -1},
        {"no date", [](DocumentEntry &e) { e.date.clear(); }, texts::noDate(), -1},
        {"unknown party", [](DocumentEntry &e) { e.partyCode = QStringLiteral("999"); }, texts::badPartyCode(), -1},
        {"empty middle row", [](DocumentEntry &e) { e.lines = {line("1", "2"), line("", ""), line("2", "1")}; },
         texts::rowWithoutGoods(2), 1},
        {"two empty rows at the end", [](DocumentEntry &e) { e.lines = {line("1", "2"), line("", ""), line("", "")}; },
         texts::rowWithoutGoods(2), 1},
        {"only an empty row", [](DocumentEntry &e) { e.lines = {line("", "")}; }, texts::noCompleteLine(), 0},
        {"zero quantity", [](DocumentEntry &e) { e.lines = {line("1", "2"), line("2", "3"), line("3", "0")}; },
         texts::rowBadQuantity(3), 2},
        {"negative quantity", [](DocumentEntry &e) { e.lines = {line("1", "2"), line("2", "3"), line("3", "-1")}; },
         texts::rowBadQuantity(3), 2},
        {"typo in the quantity", [](DocumentEntry &e) { e.lines = {line("1", "2"), line("2", "3"), line("3", "abc")}; },
         texts::rowBadQuantity(3), 2},
    };
    for (const Case &c : cases) {
        DocumentEntry e = entry(DocumentKind::Purchase, {line("1", "2")});
        c.change(e);
        const auto problem = service.check(e);
        ASSERT_TRUE(problem) << c.what;
        EXPECT_EQ(problem->message, c.message) << c.what;
        EXPECT_EQ(problem->row, c.row) << c.what;
        EXPECT_THROW(service.save(e), UserRefusal) << c.what;
    }
    // None of the refused saves left a header behind.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 0);
}

// A line's quantity and price as a hurried storekeeper types them: refused
// in Persian, or stored as they show ("1.500.000" rials, "۲/۵" units).
TEST_F(DocumentServiceTest, TypedQuantitiesAndPricesAreRefusedOrStoredAsShown)
{
    settings(false, false, false);
    DocumentService service(session);
    // "1.5.5" is refused because its dots neither group thousands nor mark one decimal, and a
    // price of "0.5" because a unit price takes no fraction.
    for (const auto &[quantity, price] : {std::pair{"12abc", "3"}, std::pair{"0", "3"}, std::pair{"1.5.5", "3"}, std::pair{"2", "0.5"},
                                          std::pair{"2", "12abc"}, std::pair{"2", "-10000"}}) {
        SCOPED_TRACE(std::string(quantity) + " " + price);
        EXPECT_THROW(service.save(entry(DocumentKind::Purchase, {line("1", quantity, price)})), UserRefusal);
    }
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 0);
    // The slash is read as a decimal separator and the dots as thousands groups, so the amount is
    // 2.5 × 1,500,000 = 3,750,000.
    service.save(entry(DocumentKind::Purchase, {line("1", "۲/۵", "1.500.000")}));
    const auto row = mainDb().row(lit(u"SELECT Meghdar, MablaghCol FROM Res_tblAnbarSanadSub"));
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->value(0).toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(row->value(1).toDouble(), 3750000);
}

// A quantity with more places than a stock quantity takes was read to nine
// places and stored to three: "0.0004" units at 999,999,999 a unit became 0
// units with a line amount of 400,000. It is refused naming its cell, by the
// check and by the writer; three places are stored exactly, the amount theirs.
TEST_F(DocumentServiceTest, AQuantityWithMorePlacesThanItsKindIsRefusedNeverRounded)
{
    settings(false, false, false);
    DocumentService service(session);
    const QString q = lit(u"مقدار كالا در رديف 1");
    // Four decimals each, one more than allowed; the third is written with the slash separator.
    for (const char *typed : {"0.0004", "1.2345", "0/0004"}) {
        SCOPED_TRACE(typed);
        const DocumentEntry e = entry(DocumentKind::Purchase, {line("1", typed, "999999999")});
        const auto problem = service.check(e);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message, reader::texts::tooManyDecimals(q, 3));
        EXPECT_THROW(service.save(e), UserRefusal);
    }
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub")), 0);
    // 0.004 × 999,999,999 = 3,999,999.996, which is stored as the whole amount 4,000,000.
    service.save(entry(DocumentKind::Purchase, {line("1", "0.004", "999999999")}));
    const auto row = mainDb().row(lit(u"SELECT Meghdar, MablaghCol FROM Res_tblAnbarSanadSub"));
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->value(0).toDouble(), 0.004);
    EXPECT_DOUBLE_EQ(row->value(1).toDouble(), 4000000);
}

// A barcode read into a quantity cell was stored as 6,260,100,012,345 units
// with a line amount of 1.9e19 rials. A line's quantity and unit price take
// at most their largest, and so does their product, the line's amount.
TEST_F(DocumentServiceTest, ALineTakesAtMostTheLargestQuantityPriceAndAmount)
{
    settings(false, false, false);
    DocumentService service(session);
    const double quantity = figures::largest(figures::Kind::StockQuantity);
    const double price = figures::largest(figures::Kind::Price);
    const double total = figures::largest(figures::Kind::Total);
    const QString q = lit(u"مقدار كالا در رديف 2"), p = lit(u"في كالا در رديف 2"), a = lit(u"مبلغ كالا در رديف 2");
    struct Case {
        const char *quantity, *price;
        QString refusal; // empty: stored
    };
    // The limits are inclusive: 9,999,999 units and a price of 999,999,999 are stored, while
    // 9,999,999.001 units and a price of 1,000,000,000 are refused. The product has its own limit:
    // 100,000 × 1,000,000 = 100,000,000,000 is refused although both factors pass, and 9,999,999 ×
    // 10,000 = 99,999,990,000 fits. The sixteen-digit quantity gets a different message, one that
    // names no limit.
    const Case cases[] = {
        {"10000000", "1", reader::texts::above(q, quantity)},
        {"9999999.001", "1", reader::texts::above(q, quantity)},
        {"6260100012345", "3000", reader::texts::above(q, quantity)},
        {"6260100012345000", "1", reader::texts::tooLarge(q)},
        {"1", "1000000000", reader::texts::above(p, price)},
        {"1", "6260100012345", reader::texts::above(p, price)},
        {"9999999", "999999999", reader::texts::above(a, total)},
        {"100000", "1000000", reader::texts::above(a, total)},
        {"9999999", "10000", {}},
        {"1", "999999999", {}},
    };
    // Raised for each case so that the two stored documents do not collide on a number, which
    // would hide the refusal being tested.
    qint64 number = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.quantity) + " x " + c.price);
        // The first line is valid, so the refusal has to name the second: row 2 in the text, index
        // 1 in the problem.
        const DocumentEntry e = entry(DocumentKind::Purchase, {line("1", "2", "5"), line("2", c.quantity, c.price)}, QString::number(++number));
        const auto problem = service.check(e);
        if (c.refusal.isEmpty()) {
            // The message is evaluated only when the expectation fails, and then problem holds a
            // value, so the dereference is valid.
            EXPECT_FALSE(problem) << problem->message.toStdString();
            service.save(e);
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message, c.refusal);
        EXPECT_EQ(problem->row, 1);
        // The writer refuses it too, for a caller that never asked.
        try {
            service.save(e);
            ADD_FAILURE() << "stored";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), c.refusal);
        }
    }
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 2);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE MablaghCol > ?"), {total}), 0);
    // Finds the one line stored at the largest quantity, with its amount of 9,999,999 × 10,000
    // unrounded.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Meghdar = ? AND MablaghCol = ?"), {quantity, 99999990000.0}), 1);
}

// A quantity finer than a stock quantity's places was read by the cell and
// stored rounded: "0.0004" × 999,999,999 became 0 units with a line amount of
// 400,000, which then priced the goods. The cell and the save read the same
// places, and one place more is refused naming the row, never rounded.
TEST_F(DocumentServiceTest, AQuantityFinerThanItsKindIsRefusedNeverStoredRounded)
{
    settings(false, false, false);
    DocumentService service(session);
    // The argument is the row number as the user sees it, and it ends up in the refusal text.
    // Reading the cell through this field must give the same text as check() and save().
    const reader::Field field = DocumentService::quantityField(2);
    EXPECT_EQ(field.decimals, figures::info(figures::Kind::StockQuantity).decimals);
    const QString why = reader::texts::tooManyDecimals(lit(u"مقدار كالا در رديف 2"), 3);
    // The last value lies below the largest quantity, so its fourth decimal is the sole reason to
    // refuse it.
    for (const char *quantity : {"0.0004", "1.23456", "9999998.9991"}) {
        SCOPED_TRACE(quantity);
        EXPECT_EQ(reader::quantity(QString::fromLatin1(quantity), field).refusal, why);
        const DocumentEntry e = entry(DocumentKind::Purchase, {line("1", "2", "5"), line("2", quantity, "999999999")});
        const auto problem = service.check(e);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message, why);
        EXPECT_EQ(problem->row, 1);
        try {
            service.save(e);
            ADD_FAILURE() << "stored";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), why);
        }
    }
    // The valid first line is missing too: a document is stored whole or not at all.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub")), 0);
    // At its finest place a quantity is stored as typed.
    service.save(entry(DocumentKind::Purchase, {line("2", "0.001", "999999999")}));
    const auto row = mainDb().row(lit(u"SELECT Meghdar, MablaghCol FROM Res_tblAnbarSanadSub"));
    ASSERT_TRUE(row);
    EXPECT_DOUBLE_EQ(row->value(0).toDouble(), 0.001);
    EXPECT_DOUBLE_EQ(row->value(1).toDouble(), 1000000);
}

TEST_F(DocumentServiceTest, SaveStoresRoundedLinesAndDropsTheEmptyLastRow)
{
    settings(false, false, false);
    DocumentService service(session);
    const qint64 number =
        service.save(entry(DocumentKind::Purchase, {line("1", "2.5", "3"), line("2", "1.235", "1000"), line("", "")}));
    EXPECT_EQ(number, 5);
    // Ordered by Radif so that rows[0] and rows[1] match the typed order. The third, empty line
    // has no row.
    const auto rows = mainDb().rows(lit(u"SELECT Radif, Meghdar, MablaghCol, CodeAmel FROM Res_tblAnbarSanadSub ORDER BY Radif"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[0].value(2).toDouble(), 8); // 7.5 to the even neighbour
    EXPECT_DOUBLE_EQ(rows[1].value(1).toDouble(), 1.235); // three places, as typed
    EXPECT_EQ(rows[0].value(3).toLongLong(), party);
    const auto h = mainDb().row(lit(u"SELECT txtAmelSanad, txtDescSanad, txtTypeSabt, UserNew FROM Res_tblAnbarSanad"));
    // The entry carries just the party's code; the name in the header is looked up by the service.
    EXPECT_EQ(h->value(0).toString(), lit(u"شركت نان"));
    EXPECT_EQ(h->value(1).toString(), lit(u"خريد 'نان'"));
    EXPECT_EQ(h->value(2).toString(), texts::temporary());
    // A typed number already taken by the year and kind is refused.
    try {
        service.save(entry(DocumentKind::Purchase, {line("1", "1")}));
        FAIL() << "a taken number was stored";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::numberTaken(5));
    }
    // The other kind may use it.
    EXPECT_EQ(service.save(entry(DocumentKind::Consumption, {line("1", "1")})), 5);
}

TEST_F(DocumentServiceTest, AutoNumberAndAutoDateTakeTheirValuesInsideTheSave)
{
    settings(true, true, false);
    DocumentService service(session);
    DocumentEntry e = entry(DocumentKind::Purchase, {line("1", "1")}, QString());
    e.date.clear();
    // With both settings on, an empty number and date are no problem for check(); the values are
    // filled in by save().
    EXPECT_FALSE(service.check(e));
    EXPECT_EQ(service.save(e), 1);
    EXPECT_EQ(service.save(e), 2);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtDateSanad FROM Res_tblAnbarSanad WHERE txtNumberSanad = 2")).toString(),
              session.workingDate);

    // At the largest number the column holds, the next document of the kind is refused, nothing stored.
    mainDb().exec(lit(u"UPDATE Res_tblAnbarSanad SET txtNumberSanad = 2147483647 WHERE txtNumberSanad = 2"));
    EXPECT_EQ(refusal([&] { service.save(e); }), db::texts::numbersFull(texts::documentNumbers(), 2147483647));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 2);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub")), 2);
    // Another kind numbers on.
    EXPECT_EQ(service.save(entry(DocumentKind::Consumption, {line("1", "1")}, QString())), 1);
}

TEST_F(DocumentServiceTest, StockRuleRefusesConsumptionWithoutEnoughStock)
{
    settings(false, false, true);
    // Each triple is goods code, quantity and price. Goods 1 ends at -2.5, goods 2 at 0.0004 and
    // goods 3 at 0.001 on the date of the entries tested below. The 0.9996 has four places, which
    // save() itself would refuse.
    stored(DocumentKind::Purchase, lit(u"1403/02/01"), {{1, 10, 0}, {2, 1, 0}, {3, 1, 0}});
    stored(DocumentKind::Consumption, lit(u"1403/02/02"), {{1, 12.5, 0}, {2, 0.9996, 0}, {3, 0.999, 0}});
    stored(DocumentKind::Purchase, lit(u"1403/02/11"), {{3, 50, 0}}); // after the document's date
    DocumentService service(session);
    struct Case {
        const char *what;
        QVector<EntryLine> lines;
        std::optional<QString> refusal;
    };
    // Stock is compared at three places, so the 0.0004 left of goods 2 counts as 0. Rows of the
    // same goods add up: two rows of 0.001 need 0.002 of goods 3 when 0.001 is left, and the
    // refusal falls on row 2, where the stock runs out. The 50 bought on 02/11 do not help a
    // document dated 02/10.
    const QVector<Case> cases = {
        {"10 - 12.5 = -2.5", {line("1", "0.001")}, texts::rowWithoutStock(1)},
        {"1 - 0.9996 rounds to 0", {line("2", "0.001")}, texts::rowWithoutStock(1)},
        {"1 - 0.999 = 0.001 passes", {line("3", "0.001")}, std::nullopt},
        {"more than the stock, over two rows", {line("3", "0.001"), line("3", "0.001")}, texts::rowWithoutStock(2)},
    };
    for (const Case &c : cases) {
        const auto problem = service.check(entry(DocumentKind::Consumption, c.lines, QStringLiteral("9")));
        if (c.refusal) {
            ASSERT_TRUE(problem) << c.what;
            EXPECT_EQ(problem->message, *c.refusal) << c.what;
        } else {
            EXPECT_FALSE(problem) << c.what << " " << (problem ? problem->message.toStdString() : "");
        }
    }
    // A purchase is never measured.
    EXPECT_FALSE(service.check(entry(DocumentKind::Purchase, {line("1", "100")}, QStringLiteral("9"))));
    // Editing a stored consumption gives its own lines back first.
    const qint64 number = service.save(entry(DocumentKind::Consumption, {line("3", "0.001")}, QStringLiteral("9")));
    // The save above used the last 0.001 of goods 3. The replace passes only because the
    // document's own 0.001 is not counted against it.
    EXPECT_EQ(service.replace(idOf(DocumentKind::Consumption, number), entry(DocumentKind::Consumption, {line("3", "0.001")}, QStringLiteral("9")), service.stampOf(idOf(DocumentKind::Consumption, number))),
              9);
    // Without the setting the stock may go below zero.
    settings(false, false, false);
    EXPECT_FALSE(service.check(entry(DocumentKind::Consumption, {line("1", "5")}, QStringLiteral("10"))));
}

TEST_F(DocumentServiceTest, ReplaceAndRemoveRereadTheStoredState)
{
    settings(false, false, false);
    DocumentService service(session);
    service.save(entry(DocumentKind::Purchase, {line("1", "1", "10"), line("2", "2", "10"), line("3", "3", "10")}));
    // Shares number 5 with the purchase, so a replace or remove that found lines by number alone
    // would also hit this one.
    service.save(entry(DocumentKind::Consumption, {line("1", "1")})); // same number, other kind
    const qint64 id = idOf(DocumentKind::Purchase, 5);
    // Changed after the service was built; the replace below still records the new user.
    session.userName = QStringLiteral("reza");
    // Three lines become two in a new order and under a new number. The lines must be renumbered
    // from 1 and carry number 6, as their header does.
    EXPECT_EQ(service.replace(id, entry(DocumentKind::Purchase, {line("3", "4", "10"), line("1", "1", "10")}, QStringLiteral("6")), service.stampOf(id)), 6);
    const auto lines = mainDb().rows(lit(u"SELECT Radif, CodeKala, R_NumberSanad FROM Res_tblAnbarSanadSub WHERE Kharid = 1 ORDER BY Radif"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].value(1).toInt(), 3);
    EXPECT_EQ(lines[1].value(0).toInt(), 2);
    EXPECT_EQ(lines[1].value(2).toInt(), 6);
    const auto h = mainDb().row(lit(u"SELECT UserNew, UserEdit FROM Res_tblAnbarSanad WHERE IdSanad = ?"), {id});
    // The creator stays as first saved; a replace sets just the editor.
    EXPECT_EQ(h->value(0).toString(), QStringLiteral("ali"));
    EXPECT_EQ(h->value(1).toString(), QStringLiteral("reza"));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Masraf = 1")), 1); // the consumption keeps its line

    // Made final on another workstation: edit and delete are refused.
    openAnother(db::Role::Main).exec(lit(u"UPDATE Res_tblAnbarSanad SET Ghateyat = 1, txtTypeSabt = ? WHERE IdSanad = ?"),
                                     {texts::final(), id});
    // std::function gives the two lambdas one common type, which the list needs. Each attempt
    // reads a fresh stamp, so the refusal comes from the final state and not from an outdated
    // stamp.
    for (auto attempt : {std::function<void()>([&] { service.replace(id, entry(DocumentKind::Purchase, {line("1", "1")}, "6"), service.stampOf(id)); }),
                         std::function<void()>([&] { service.remove(id, DocumentKind::Purchase, service.stampOf(id)); })}) {
        try {
            attempt();
            FAIL() << "a final document was changed";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), texts::documentIsFinal());
        }
    }
    // Only the flag is reset; the type text still says final. The remove then succeeds, so the
    // flag is what decides.
    mainDb().exec(lit(u"UPDATE Res_tblAnbarSanad SET Ghateyat = 0 WHERE IdSanad = ?"), {id});
    service.remove(id, DocumentKind::Purchase, service.stampOf(id));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Kharid = 1")), 0);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanadSub WHERE Masraf = 1")), 1);
    // Deleted elsewhere meanwhile.
    try {
        service.remove(id, DocumentKind::Purchase, service.stampOf(id));
        FAIL() << "a deleted document was deleted again";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::documentGone());
    }
}

TEST_F(DocumentServiceTest, StoreHandsBackTheHeaderOfItsYearAndKind)
{
    settings(false, false, false);
    // The same number under another kind and in another year: neither is the one stored.
    stored(DocumentKind::Purchase, lit(u"1403/02/01"), {{1, 1, 10}}, 1402);
    // Has no WHERE clause, so it must run while the 1402 document is the only one stored.
    mainDb().exec(lit(u"UPDATE Res_tblAnbarSanad SET txtNumberSanad = 5"));
    DocumentService service(session);
    service.save(entry(DocumentKind::Consumption, {line("1", "1")}));
    DocumentEntry e = entry(DocumentKind::Purchase, {line("2", "1", "999,999,999")});
    // 45 characters, read back below to show that the name is not cut short.
    e.warehouseName = QString(45, QChar(u'ک'));
    e.description = lit(u"خريد ماهانه رستوران ياس");
    const SavedDocument saved = service.store(e);
    EXPECT_EQ(saved.number, 5);
    EXPECT_EQ(saved.id, idOf(DocumentKind::Purchase, 5));
    EXPECT_NE(saved.id, idOf(DocumentKind::Purchase, 5, 1402));
    EXPECT_NE(saved.id, idOf(DocumentKind::Consumption, 5));
    const auto h = mainDb().row(lit(u"SELECT cmbAnbarName, txtDescSanad FROM Res_tblAnbarSanad WHERE IdSanad = ?"), {saved.id});
    ASSERT_TRUE(h);
    EXPECT_EQ(h->value(0).toString(), e.warehouseName);
    EXPECT_EQ(h->value(1).toString(), e.description);
    // A replace keeps the header's identity under its new number.
    e.number = QStringLiteral("8");
    // Passing an id and a stamp turns store() into a replace of that document; without them it
    // inserts a new one.
    const SavedDocument replaced = service.store(e, saved.id, service.stampOf(saved.id));
    EXPECT_EQ(replaced.id, saved.id);
    EXPECT_EQ(replaced.number, 8);
}

TEST_F(DocumentServiceTest, ViewOnlyUsersCannotWriteAndEditorsCannotDelete)
{
    settings(false, false, false);
    DocumentService service(session);
    // Stored past the service before the access levels are lowered, so there is a document to try
    // to change.
    const qint64 id = idOf(DocumentKind::Consumption, stored(DocumentKind::Consumption, lit(u"1403/02/01"), {{1, 1, 0}}));
    for (DocumentKind kind : {DocumentKind::Purchase, DocumentKind::Consumption}) {
        // Each kind is its own feature with its own level. At 3 both save and replace are refused,
        // at 4 remove still is. Consumption is left at 4 after the loop, which is why the last
        // save goes through.
        session.access.setLevel(DocumentService::feature(kind), 3);
        EXPECT_THROW(service.save(entry(kind, {line("1", "1")}, "7")), UserRefusal);
        EXPECT_THROW(service.replace(id, entry(kind, {line("1", "1")}, "7"), service.stampOf(id)), UserRefusal);
        session.access.setLevel(DocumentService::feature(kind), 4);
        EXPECT_THROW(service.remove(id, kind, service.stampOf(id)), UserRefusal);
    }
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad")), 1);
    EXPECT_EQ(service.save(entry(DocumentKind::Consumption, {line("1", "1")}, "7")), 7);
}

// A back-dated issue may not take what a later issue already used: with the
// rule on, no day from the document's date on is left below zero.
TEST_F(DocumentServiceTest, BackDatedIssueLeavesNoLaterDayBelowZero)
{
    settings(false, false, true);
    // Lettuce: 2 bought on 02/01, 1.5 used on 02/20, 3 more bought on 03/01.
    stored(DocumentKind::Purchase, lit(u"1403/02/01"), {{1, 2, 0}});
    stored(DocumentKind::Consumption, lit(u"1403/02/20"), {{1, 1.5, 0}});
    stored(DocumentKind::Purchase, lit(u"1403/03/01"), {{1, 3, 0}});
    DocumentService service(session);
    struct Case {
        const char *date, *quantity;
        bool refused;
    } cases[] = {
        {"1403/02/10", "0.5", false}, // 2 - 0.5 - 1.5 = 0 on 02/20
        {"1403/02/10", "1", true},    // -0.5 on 02/20
        {"1403/02/20", "1", true},    // the same day
        {"1403/03/05", "3.5", false}, // after the later purchase
        {"1403/01/15", "0.1", true},  // before any purchase
    };
    // Only refused entries are passed to save(), so nothing is added and each case meets the same
    // three stored documents.
    for (const Case &c : cases) {
        DocumentEntry e = entry(DocumentKind::Consumption, {line("1", lit(u"") + QString::fromLatin1(c.quantity))}, QStringLiteral("9"));
        e.date = QString::fromLatin1(c.date);
        const auto problem = service.check(e);
        EXPECT_EQ(problem.has_value(), c.refused) << c.date << " " << c.quantity;
        if (c.refused) {
            EXPECT_THROW(service.save(e), UserRefusal) << c.date;
            EXPECT_EQ(problem->message, texts::rowWithoutStock(1));
        }
    }
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE Masraf = 1")), 1);

    // An edit moving the later issue earlier counts it once, at its new date.
    const qint64 later = idOf(DocumentKind::Consumption, 1);
    DocumentEntry moved = entry(DocumentKind::Consumption, {line("1", "2")}, QStringLiteral("1"));
    moved.date = lit(u"1403/02/05");
    // Passing the document's id leaves its stored 1.5 out of the count: 2 - 2 = 0 on 02/05 passes.
    // Counted twice it would come to -1.5. With 2.5 the day ends at -0.5 and is refused.
    EXPECT_FALSE(service.check(moved, later));
    moved.lines = {line("1", "2.5")};
    EXPECT_TRUE(service.check(moved, later));
}

// The purchase a later issue used cannot be lowered, moved past it or
// deleted while the rule is on; a change that leaves enough passes.
TEST_F(DocumentServiceTest, APurchaseALaterIssueUsedKeepsEnoughStock)
{
    settings(false, false, true);
    DocumentService service(session);
    DocumentEntry bought = entry(DocumentKind::Purchase, {line("1", "2"), line("2", "5")}, QStringLiteral("1"));
    bought.date = lit(u"1403/02/01");
    service.save(bought);
    stored(DocumentKind::Consumption, lit(u"1403/02/20"), {{1, 1.5, 0}});
    const qint64 id = idOf(DocumentKind::Purchase, 1);
    struct Case {
        const char *what, *date, *quantity;
        bool refused;
    } cases[] = {
        {"lowered below what was used", "1403/02/01", "1", true},
        {"moved after the issue", "1403/02/25", "2", true},
        {"lowered to what was used", "1403/02/01", "1.5", false},
    };
    for (const Case &c : cases) {
        DocumentEntry e = entry(DocumentKind::Purchase, {line("1", QString::fromLatin1(c.quantity)), line("2", "5")}, QStringLiteral("1"));
        e.date = QString::fromLatin1(c.date);
        if (c.refused) {
            try {
                service.replace(id, e, service.stampOf(id));
                ADD_FAILURE() << c.what;
            } catch (const UserRefusal &r) {
                EXPECT_EQ(r.text(), texts::purchaseNeeded(1)) << c.what;
            }
        } else {
            EXPECT_NO_THROW(service.replace(id, e, service.stampOf(id))) << c.what;
        }
    }
    EXPECT_DOUBLE_EQ(stockOf(mainDb(), {1}).value(1), 0);
    // The purchase now holds just the 1.5 that was used, so removing it would leave goods 1 at
    // -1.5.
    EXPECT_THROW(service.remove(id, DocumentKind::Purchase, service.stampOf(id)), UserRefusal);
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE Kharid = 1")), 1);
    // Without the rule the purchase goes, and the stock with it.
    settings(false, false, false);
    service.remove(id, DocumentKind::Purchase, service.stampOf(id));
    // The issue of 1.5 remains with no purchase behind it.
    EXPECT_DOUBLE_EQ(stockOf(mainDb(), {1}).value(1), -1.5);
}

TEST_F(DocumentServiceTest, TwoWorkstationsSavingTogetherGetDistinctNumbers)
{
    settings(true, false, false);
    // A second session with its own connections stands for the other workstation. It has the same
    // fiscal year, so both draw from one run of numbers.
    Session other;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    other.userName = QStringLiteral("reza");
    other.fiscalYear = session.fiscalYear;
    other.access = AccessLevels::all(5);
    DocumentService a(session), b(other);
    QSet<qint64> numbers;
    for (int i = 0; i < 5; ++i) {
        // The saves take turns, so each service must see the number the other has just stored
        // through a different connection. A count kept per service would give each number twice.
        numbers << a.save(entry(DocumentKind::Consumption, {line("1", "1")}, QString()));
        numbers << b.save(entry(DocumentKind::Consumption, {line("1", "1")}, QString()));
    }
    // A set keeps a repeated number once, so ten entries from ten saves mean that no number was
    // given out twice.
    EXPECT_EQ(numbers.size(), 10);
}

} // namespace

} // namespace tarvelo::stock::testing
