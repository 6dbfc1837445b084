/*
 * Builds the SELECTs behind the goods lists: filteredGoods with one filter and searchGoods with
 * criteria that are joined by AND. Both start from the same column list and get their order
 * through goodsOrderColumn, which turns the text of a sort box into a column name. Typed values
 * are bound as parameters and do not become part of the SQL text.
 */
#include "stock/core/GoodsLists.h"
#include "common/text/Literal.h"
#include "common/core/Reader.h"
#include "common/core/Numbers.h"
#include "common/db/TextMatch.h"
#include "stock/core/StockTexts.h"

namespace tarvelo::stock {

namespace {

const QString kColumns = QStringLiteral(
    "SELECT idKala, txtCodeKala, txtNameKala, cmbVahedAsli, cmbTypeKala, txtTajdidSefaresh, chkKalaRaked FROM Res_tblKala");

// The sort text itself does not enter the SQL, just the column name it maps to; an unknown text
// leaves the clause out.
QString orderBy(const QString &sortText)
{
    const QString column = goodsOrderColumn(sortText);
    return column.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + column;
}

} // namespace

// goodsOrderColumn finds a column by the position of its text here, so both lists must keep the
// same length and order.
QStringList goodsSortTexts()
{
    return {lit(u"كد كالا"), lit(u"شرح كالا"), lit(u"واحد كالا"), lit(u"دسته بندي")};
}

QString goodsOrderColumn(const QString &sortText)
{
    static const QStringList columns{QStringLiteral("txtCodeKala"), QStringLiteral("txtNameKala"), QStringLiteral("cmbVahedAsli"),
                                     QStringLiteral("cmbTypeKala")};
    // The third text has index 2 and gives cmbVahedAsli; an unknown text has index -1 and must not
    // reach columns[i].
    const qsizetype i = goodsSortTexts().indexOf(sortText);
    return i < 0 ? QString() : columns[i];
}

QVector<QSqlRecord> filteredGoods(const db::Database &main, GoodsListFilter filter, const QString &text, const QString &sortText)
{
    if (filter == GoodsListFilter::Inactive)
        return main.rows(kColumns + QStringLiteral(" WHERE chkKalaRaked <> 0") + orderBy(sortText));
    // The code is a number in the table, so it is searched through its digits as text: typing 12
    // can find 12, 120 and 312.
    const QString column = filter == GoodsListFilter::Code ? db::digitsText(main, QStringLiteral("txtCodeKala"))
                                                           : QStringLiteral("txtNameKala");
    return main.rows(kColumns + QStringLiteral(" WHERE chkKalaRaked = 0 AND ") + db::containsCondition(column) + orderBy(sortText),
                     {db::containsPattern(text)});
}

QVector<QSqlRecord> searchGoods(const db::Database &main, const GoodsSearch &search)
{
    QStringList where;
    // The placeholders are matched by position, so each criterion that needs a value must add it
    // in the same step as its condition.
    QVariantList params;
    if (search.activity == GoodsSearch::Activity::Inactive)
        where << QStringLiteral("chkKalaRaked <> 0");
    else if (search.activity == GoodsSearch::Activity::Active)
        where << QStringLiteral("chkKalaRaked = 0");
    if (!search.code.isEmpty()) {
        if (search.wholeCode) {
            where << QStringLiteral("txtCodeKala = ?");
            // A text that does not read as a code is refused here, before the query runs.
            params << reader::code(search.code, QStringLiteral("كد كالا")).orRefuse();
        } else {
            where << db::containsCondition(db::digitsText(main, QStringLiteral("txtCodeKala")));
            params << db::containsPattern(search.code);
        }
    }
    if (!search.name.isEmpty()) {
        where << db::containsCondition(QStringLiteral("txtNameKala"));
        params << db::containsPattern(search.name);
    }
    if (!search.unit.isEmpty()) {
        where << QStringLiteral("cmbVahedAsli = ?");
        params << search.unit;
    }
    if (!search.category.isEmpty()) {
        where << QStringLiteral("cmbTypeKala = ?");
        params << search.category;
    }
    // With Activity::All and empty criteria the list stays empty and WHERE must be left out, or
    // the statement would end in a bare keyword.
    const QString condition = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    return main.rows(kColumns + condition + orderBy(search.sortText), params);
}

} // namespace tarvelo::stock
