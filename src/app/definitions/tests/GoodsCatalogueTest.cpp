/*
 * Runs GoodsCatalogue against a main database that SetUp() fills with four goods before each test,
 * one of them inactive. The first test reads the active list in both orders, the second the filter
 * over all goods. codes() cuts the records down to their codes in row order, so a comparison
 * checks the order as well as the members.
 */
#include "app/definitions/GoodsCatalogue.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"

using namespace tarvelo;
using namespace tarvelo::app::definitions;

namespace {

class GoodsCatalogueTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        // A nine-digit code and a 45-letter name, so a value cut short on the way would show. ز
        // sorts between ب and ن: this row comes last by code but second by name.
        goods(999999999, QString(45, QChar(u'ز')), false);
        goods(12, lit(u"برنج ايراني"), false);
        goods(7, lit(u"برنج كهنه"), true);
        goods(40, lit(u"نمك 100%"), false);
    }
    void goods(qint64 code, const QString &name, bool inactive)
    {
        mainDb().insert(lit(u"Res_tblKala"), {{lit(u"txtCodeKala"), code},
                                             {lit(u"txtNameKala"), name},
                                             {lit(u"cmbVahedAsli"), lit(u"كيلو")},
                                             {lit(u"cmbTypeKala"), lit(u"مواد")},
                                             {lit(u"txtTajdidSefaresh"), 5},
                                             {lit(u"chkKalaRaked"), inactive ? 1 : 0}},
                        lit(u"idKala"));
    }
    static QList<qint64> codes(const QVector<QSqlRecord> &rows)
    {
        QList<qint64> out;
        for (const QSqlRecord &r : rows)
            out << r.value(lit(u"txtCodeKala")).toLongLong();
        return out;
    }
};

TEST_F(GoodsCatalogueTest, ActiveGoodsLeaveTheInactiveOutInEitherOrder)
{
    const GoodsCatalogue catalogue(mainDb());
    EXPECT_EQ(codes(catalogue.active(true)), (QList<qint64>{12, 40, 999999999}));
    EXPECT_EQ(codes(catalogue.active(false)), (QList<qint64>{12, 999999999, 40})); // برنج, ززز..., نمك
    const QVector<QSqlRecord> rows = catalogue.active(true);
    // The fields below are read by position, so the column count is settled first; name and unit
    // must stay at 2 and 3.
    ASSERT_EQ(rows.last().count(), 7);
    EXPECT_EQ(rows.last().value(2).toString(), QString(45, QChar(u'ز')));
    EXPECT_EQ(rows.last().value(3).toString(), lit(u"كيلو"));
}

TEST_F(GoodsCatalogueTest, FilterOverAllGoodsByWholeCodeOrLiteralName)
{
    const GoodsCatalogue catalogue(mainDb());
    // Order counts here too: برنج gives 12 before 7 because ايراني sorts before كهنه, while the
    // empty code lists 7 before 12.
    const struct {
        bool byCode;
        QString typed;
        QList<qint64> codes;
    } cases[] = {
        {true, lit(u"999999999"), {999999999}},
        {true, lit(u"۷"), {7}}, // Persian digits; the inactive is found
        {true, lit(u"99"), {}},
        {true, lit(u"12abc"), {}},
        {true, {}, {7, 12, 40, 999999999}},
        {false, lit(u"برنج"), {12, 7}},
        {false, lit(u"کهنه"), {7}}, // Persian ک finds the Arabic ك
        {false, lit(u"%"), {40}},
        {false, lit(u"_"), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(codes(catalogue.filtered(c.typed, c.byCode)), c.codes) << c.typed.toStdString() << (c.byCode ? " by code" : " by name");
}

} // namespace
