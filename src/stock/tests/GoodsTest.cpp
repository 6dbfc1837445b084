#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "stock/core/Goods.h"
#include "stock/core/StockTexts.h"
#include "stock/tests/StockFixture.h"

namespace tarvelo::stock::testing {

namespace {

class GoodsTest : public StockTest {
protected:
    static GoodsEntry goods(const QString &code, const QString &name = QStringLiteral("x"))
    {
        return {code, name, s(u"كيلو"), s(u"مواد"), QStringLiteral("12.5"), false};
    }
    qint64 idOfCode(qint64 code) { return mainDb().scalar(s(u"SELECT idKala FROM Res_tblKala WHERE txtCodeKala = ?"), {code}).toLongLong(); }
};

TEST_F(GoodsTest, CodesAreCheckedAndProposed)
{
    GoodsService service(session);
    mainDb().insert(s(u"Res_tblKala"), {{s(u"txtCodeKala"), 7}, {s(u"txtNameKala"), s(u"غير فعال")}, {s(u"chkKalaRaked"), 1}},
                    s(u"idKala"));
    EXPECT_EQ(service.nextCode(), 8);
    struct Case {
        GoodsEntry entry;
        qint64 id;
        QString message;
    };
    GoodsEntry noName = goods("9", ""), noUnit = goods("9"), noCategory = goods("9");
    noUnit.unit.clear();
    noCategory.category.clear();
    GoodsEntry badLevel = goods("9");
    badLevel.reorderLevel = QStringLiteral("12.5kg");
    GoodsEntry badCode = goods("9abc");
    const QVector<Case> cases = {{goods(""), 0, texts::noGoodsCode()},
                                 {noName, 0, texts::noGoodsName()},
                                 {noUnit, 0, texts::noUnit()},
                                 {noCategory, 0, texts::noCategory()},
                                 {badCode, 0, reader::texts::badCode(s(u"كد كالا"))},
                                 {badLevel, 0, reader::texts::notANumber(s(u"نقطه سفارش"))},
                                 {goods("7"), 0, texts::duplicateCode()}, // inactive goods count
                                 {goods("2"), idOfCode(1), texts::duplicateCode()}};
    for (const Case &c : cases) {
        const auto problem = service.check(c.entry, c.id);
        ASSERT_TRUE(problem) << c.message.toStdString();
        EXPECT_EQ(problem->message, c.message);
        EXPECT_THROW(service.save(c.entry, c.id), UserRefusal);
    }
    EXPECT_FALSE(service.check(goods("1", "   "), idOfCode(1))); // its own code, a name of blanks
    const qint64 id = service.save(goods("9", s(u"نان 'بربري'")), 0);
    const auto row = mainDb().row(s(u"SELECT txtNameKala, txtTajdidSefaresh FROM Res_tblKala WHERE idKala = ?"), {id});
    EXPECT_EQ(row->value(0).toString(), s(u"نان 'بربري'"));
    EXPECT_DOUBLE_EQ(row->value(1).toDouble(), 12.5);
}

TEST_F(GoodsTest, CodesInUseCannotMoveOrBeDeleted)
{
    GoodsService service(session);
    stored(DocumentKind::Consumption, s(u"1402/01/01"), {{1, 1, 0}}, 1402);
    mainDb().insert(s(u"Res_tblGhazaSub"), {{s(u"CodeMadeh"), 2}});
    // The code of an item no one names may change; the others keep theirs.
    const qint64 three = idOfCode(3);
    EXPECT_EQ(service.save(goods("30"), three), three);
    EXPECT_EQ(idOfCode(30), three);
    for (qint64 code : {1, 2}) {
        try {
            service.save(goods("40"), idOfCode(code));
            FAIL() << "code " << code << " moved";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), texts::goodsCodeInUse());
        }
        EXPECT_NO_THROW(service.save(goods(QString::number(code), s(u"نام تازه")), idOfCode(code))); // other fields may change
    }
    try {
        service.remove(idOfCode(1));
        FAIL();
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::goodsInUse());
    }
    EXPECT_THROW(service.remove(idOfCode(2)), UserRefusal);
    service.remove(idOfCode(30));
    EXPECT_EQ(count(s(u"SELECT COUNT(*) FROM Res_tblKala")), 2);
}

TEST_F(GoodsTest, ViewOnlyUsersCannotSaveAndEditorsCannotDelete)
{
    GoodsService service(session);
    session.access.setLevel(12, 3);
    EXPECT_THROW(service.save(goods("9"), 0), UserRefusal);
    session.access.setLevel(12, 4);
    EXPECT_THROW(service.remove(idOfCode(3)), UserRefusal);
    EXPECT_NE(service.save(goods("9"), 0), 0);
    EXPECT_EQ(count(s(u"SELECT COUNT(*) FROM Res_tblKala")), 4);
}

TEST_F(GoodsTest, ListsReadTheirSuggestionTablesSorted)
{
    for (const char16_t *u : {u"كيلو", u"عدد", u"بسته"})
        mainDb().insert(s(u"Res_tblVahedMaster"), {{s(u"VahedMaster"), s(u)}});
    GoodsService service(session);
    EXPECT_EQ(service.units().size(), 3);
    EXPECT_EQ(service.units().first(), s(u"بسته"));
    EXPECT_EQ(service.activeGoods().size(), 3);
}

} // namespace

} // namespace tarvelo::stock::testing
