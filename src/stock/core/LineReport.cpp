/*
 * Queries document lines for the report and supplies party names to show with them. reportLines
 * adds a condition for each filter that is set and binds its value at once, since placeholders are
 * matched by position. partyNames gives a lookup by party code, to be joined with the lines by the
 * caller.
 */
#include "stock/core/LineReport.h"
#include "common/core/Reader.h"
#include "common/core/Numbers.h"

namespace tarvelo::stock {

// The fiscal year and the choice between purchase and consumption lines apply in every case; the
// other conditions depend on the filter.
QVector<QSqlRecord> reportLines(const db::Database &main, int year, const LineReportFilter &filter)
{
    QString sql = QStringLiteral("SELECT * FROM Res_tblAnbarSanadSub WHERE SaleMali = ?");
    QVariantList params{year};
    if (!filter.dateFrom.isEmpty() || !filter.dateTo.isEmpty()) {
        sql += QStringLiteral(" AND DateSanad BETWEEN ? AND ?");
        params << filter.dateFrom << filter.dateTo;
    }
    if (!filter.partyCode.isEmpty()) {
        sql += QStringLiteral(" AND CodeAmel = ?");
        // A typed code that cannot be read stops the report with a refusal, so it is not taken for
        // an empty filter.
        params << reader::code(filter.partyCode, QStringLiteral("كد عامل")).orRefuse();
    }
    if (!filter.goodsCode.isEmpty()) {
        sql += QStringLiteral(" AND CodeKala = ?");
        params << reader::code(filter.goodsCode, QStringLiteral("كد كالا")).orRefuse();
    }
    sql += filter.purchases ? QStringLiteral(" AND Kharid = 1") : QStringLiteral(" AND Masraf = 1");
    sql += filter.byParty ? QStringLiteral(" ORDER BY CodeAmel") : QStringLiteral(" ORDER BY DescKala");
    sql += filter.thenByDate ? QStringLiteral(", DateSanad") : QStringLiteral(", DescKala");
    return main.rows(sql, params);
}

QHash<qint64, QString> partyNames(const db::Database &main, PartyNaming naming)
{
    QHash<qint64, QString> names;
    for (const QSqlRecord &r :
         main.rows(QStringLiteral("SELECT IdCompany, FlagAshkhas, CompanyName, LastName, FirstName FROM Res_Company"))) {
        const QString company = r.value(2).toString();
        // The two namings can differ for one row: a party with the person flag set and a company
        // name filled in is shown by last and first name under ByPersonFlag, but by company name
        // under ByEmptyCompanyName.
        const bool person = naming == PartyNaming::ByPersonFlag ? r.value(1).toInt() != 0 : company.isEmpty();
        names.insert(r.value(0).toLongLong(),
                     person ? r.value(3).toString() + QLatin1Char(' ') + r.value(4).toString() : company);
    }
    return names;
}

} // namespace tarvelo::stock
