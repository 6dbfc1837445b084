/*
 * Runs the goods service against the fixture's tables, which start with three active goods, codes
 * 1 to 3. check() reports the first problem of an entry as a message and a field, and insert() and
 * update() refuse the same entries by throwing UserRefusal, so the tests try both ways. Changing
 * or removing an item also needs its stamp, which is read with stampOf() just before the call. An
 * item is named by its row id while users type a code, and idOfCode translates between them.
 */
#include "common/testing/NamedRows.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "stock/core/Goods.h"
#include "stock/core/StockTexts.h"
#include "stock/tests/StockFixture.h"

namespace tarvelo::stock::testing {

namespace {

class GoodsTest : public StockTest {
protected:
    // An entry that passes every check when its code is free. Tests spoil one field at a time, so
    // the expected message can have just one cause.
    static GoodsEntry goods(const QString &code, const QString &name = QStringLiteral("x"))
    {
        return {code, name, lit(u"كيلو"), lit(u"مواد"), QStringLiteral("12.5"), false};
    }
    // Gives 0 when no item has the code, because an empty result converts to 0; a test below uses
    // this to show that nothing was stored.
    qint64 idOfCode(qint64 code) { return mainDb().scalar(lit(u"SELECT idKala FROM Res_tblKala WHERE txtCodeKala = ?"), {code}).toLongLong(); }
};

TEST_F(GoodsTest, CodesAreCheckedAndProposed)
{
    GoodsService service(session);
    // Code 7 belongs to an inactive item and is the highest, so the next proposal is 8 rather than
    // 4. Reusing an inactive item's code would collide with a row that still exists.
    mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), 7}, {lit(u"txtNameKala"), lit(u"غير فعال")}, {lit(u"chkKalaRaked"), 1}},
                    lit(u"idKala"));
    EXPECT_EQ(service.nextCode(), 8);
    struct Case {
        GoodsEntry entry;
        // 0 stands for a new item; any other value is the row being edited, which also decides
        // below whether update() or insert() is called.
        qint64 id;
        QString message;
    };
    GoodsEntry noName = goods("9", ""), noUnit = goods("9"), noCategory = goods("9");
    noUnit.unit.clear();
    noCategory.category.clear();
    GoodsEntry badLevel = goods("9");
    // Text with trailing letters must be refused as a whole, not read as 12.5 with the rest
    // dropped. The code "9abc" tests the same for whole numbers.
    badLevel.reorderLevel = QStringLiteral("12.5kg");
    GoodsEntry badCode = goods("9abc");
    const QVector<Case> cases = {{goods(""), 0, texts::noGoodsCode()},
                                 {noName, 0, texts::noGoodsName()},
                                 {noUnit, 0, texts::noUnit()},
                                 {noCategory, 0, texts::noCategory()},
                                 {badCode, 0, reader::texts::badCode(lit(u"كد كالا"))},
                                 {badLevel, 0, reader::texts::notANumber(lit(u"نقطه سفارش"))},
                                 {goods("7"), 0, texts::duplicateCode()}, // inactive goods count
                                 {goods("2"), idOfCode(1), texts::duplicateCode()}};
    // The last case gives item 1 the code of item 2, a duplicate that arises while editing.
    for (const Case &c : cases) {
        const auto problem = service.check(c.entry, c.id);
        // Must be an ASSERT, since the next line dereferences the result.
        ASSERT_TRUE(problem) << c.message.toStdString();
        EXPECT_EQ(problem->message, c.message);
        // The write methods repeat the check themselves, so a caller that skips check() still
        // cannot store a bad entry.
        EXPECT_THROW((c.id ? service.update(c.id, c.entry, service.stampOf(c.id)) : service.insert(c.entry)), UserRefusal);
    }
    EXPECT_FALSE(service.check(goods("1", "   "), idOfCode(1))); // its own code, a name of blanks
    // The quotes in the name have to come back unchanged, which fails if the text is joined into
    // the SQL instead of bound.
    const qint64 id = service.insert(goods("9", lit(u"نان 'بربري'")));
    const auto row = mainDb().row(lit(u"SELECT txtNameKala, txtTajdidSefaresh FROM Res_tblKala WHERE idKala = ?"), {id});
    EXPECT_EQ(row->value(0).toString(), lit(u"نان 'بربري'"));
    EXPECT_DOUBLE_EQ(row->value(1).toDouble(), 12.5);
}

// The reorder level is a stock quantity: a barcode read into it is refused
// naming the box, above or below zero; the largest is taken.
TEST_F(GoodsTest, TheReorderLevelTakesAtMostTheLargestStockQuantity)
{
    GoodsService service(session);
    const double largest = figures::largest(figures::Kind::StockQuantity);
    const QString above = reader::texts::above(lit(u"نقطه سفارش"), largest);
    // 9999999 is the largest value taken and 10000000 the first one refused. The limit applies to
    // the size of the number, so a negative barcode gets the same message as a positive one.
    const struct {
        const char *typed;
        QString refusal;
    } cases[] = {{"10000000", above}, {"6260100012345", above}, {"-6260100012345", above}, {"9999999", {}}, {"-9999999", {}}};
    // Raised before use, so the cases take codes 21 to 25, clear of the fixture's goods and of one
    // another.
    int code = 20;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        GoodsEntry e = goods(QString::number(++code));
        e.reorderLevel = QString::fromLatin1(c.typed);
        const auto problem = service.check(e, 0);
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(problem);
            const qint64 id = service.insert(e);
            EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtTajdidSefaresh FROM Res_tblKala WHERE idKala = ?"), {id}).toDouble(),
                      e.reorderLevel.toDouble());
            continue;
        }
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->message, c.refusal);
        // The field tells the caller which box the message is about.
        EXPECT_EQ(problem->field, lit(u"txtTajdidSefaresh"));
        EXPECT_THROW(service.insert(e), UserRefusal);
        // No row with this code exists, so the refused insert left nothing behind.
        EXPECT_EQ(idOfCode(code), 0);
    }
}

TEST_F(GoodsTest, CodesInUseCannotMoveOrBeDeleted)
{
    GoodsService service(session);
    // Two different ways of being in use: goods 1 stands on a consumption document of another
    // year, goods 2 is an ingredient of a dish. The dish row is ensured first so that the
    // ingredient line has its parent.
    stored(DocumentKind::Consumption, lit(u"1402/01/01"), {{1, 1, 0}}, 1402);
    fixture::ensureRows(mainDb(), lit(u"Res_tblGhaza"), lit(u"CodeGhaza"), {1});
    mainDb().insert(lit(u"Res_tblGhazaSub"), {{lit(u"R_Ghaza"), 1}, {lit(u"CodeMadeh"), 2}});
    // The code of an item no one names may change; the others keep theirs.
    const qint64 three = idOfCode(3);
    // The row keeps its id while its code goes from 3 to 30, so anything that holds the id still
    // finds the item.
    EXPECT_EQ(service.update(three, goods("30"), service.stampOf(three)), three);
    EXPECT_EQ(idOfCode(30), three);
    // The stamp is read afresh in each call, so the refusal comes from the code being in use and
    // not from an outdated stamp.
    for (qint64 code : {1, 2}) {
        try {
            service.update(idOfCode(code), goods("40"), service.stampOf(idOfCode(code)));
            FAIL() << "code " << code << " moved";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), texts::goodsCodeInUse());
        }
        EXPECT_NO_THROW(service.update(idOfCode(code), goods(QString::number(code), lit(u"نام تازه")), service.stampOf(idOfCode(code)))); // other fields may change
    }
    try {
        service.remove(idOfCode(1), service.stampOf(idOfCode(1)));
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::goodsInUse());
    }
    EXPECT_THROW(service.remove(idOfCode(2), service.stampOf(idOfCode(2))), UserRefusal);
    // Former goods 3 is named nowhere, so it can be deleted, leaving two of the three rows.
    service.remove(idOfCode(30), service.stampOf(idOfCode(30)));
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblKala")), 2);
}

TEST_F(GoodsTest, ViewOnlyUsersCannotSaveAndEditorsCannotDelete)
{
    GoodsService service(session);
    // Number 12 is the right for goods. Level 3 cannot insert; level 4 can insert but not delete.
    session.access.setLevel(12, 3);
    EXPECT_THROW(service.insert(goods("9")), UserRefusal);
    session.access.setLevel(12, 4);
    // Goods 3 is used nowhere in this test, so the level is what stops the deletion.
    EXPECT_THROW(service.remove(idOfCode(3), service.stampOf(idOfCode(3))), UserRefusal);
    EXPECT_NE(service.insert(goods("9")), 0);
    // The three goods of the fixture plus the one inserted at level 4; neither refused call
    // changed the table.
    EXPECT_EQ(count(lit(u"SELECT COUNT(*) FROM Res_tblKala")), 4);
}

TEST_F(GoodsTest, ListsReadTheirSuggestionTablesSorted)
{
    // Inserted out of alphabetical order on purpose, so that the expected first unit shows the
    // sorting and not the order of insertion.
    for (const char16_t *u : {u"كيلو", u"عدد", u"بسته"})
        mainDb().insert(lit(u"Res_tblVahedMaster"), {{lit(u"VahedMaster"), QString::fromUtf16(u)}});
    GoodsService service(session);
    EXPECT_EQ(service.units().size(), 3);
    EXPECT_EQ(service.units().first(), lit(u"بسته"));
    EXPECT_EQ(service.activeGoods().size(), 3);
}

} // namespace

} // namespace tarvelo::stock::testing
