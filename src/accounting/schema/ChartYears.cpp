/*
 * Copies the chart of accounts into a fiscal year, table by table, and holds the replaceable
 * function that lists the registered years.
 */
#include "accounting/schema/ChartYears.h"
#include "common/db/Database.h"

namespace tarvelo::schema {

namespace {
// A static inside a function is built on first use, so the source can be set or read even while
// other static objects are being initialised.
ChartYearSource &sourceRef()
{
    static ChartYearSource source;
    return source;
}

// Pieces of SQL for one table; sameKey must use the alias s for the source row and t for the
// target.
struct CopyRule {
    const char *table;
    const char *columns;  // copied as they are
    const char *sameKey;  // how a row of the target year matches the source row
};

// Null-safe key comparison: flattened rows leave the lower levels null.
const CopyRule kCopyRules[] = {
    {"AccCodeCol", "Col, DescriptionCol, R_IS_OLD, Type, MGroup, Mahiyat, Mandeh", "t.Col = s.Col"},
    {"AccCodeMoeen", "Moeen, R_Col, DescriptionMoeen, R_IS_OLD", "t.R_Col = s.R_Col AND t.Moeen = s.Moeen"},
    {"AccCodeTafsili", "Tafsili, R_Moeen, R_Col, DescriptionTafsili, R_IS_OLD",
     "t.R_Col = s.R_Col AND t.R_Moeen = s.R_Moeen AND t.Tafsili = s.Tafsili"},
    {"AccTotalCode", "Col, DescriptionCol, Moeen, DescriptionMoeen, Tafsili, DescriptionTafsili",
     "COALESCE(t.Col, '') = COALESCE(s.Col, '') AND COALESCE(t.Moeen, '') = COALESCE(s.Moeen, '') "
     "AND COALESCE(t.Tafsili, '') = COALESCE(s.Tafsili, '')"},
};
} // namespace

void setChartYearSource(ChartYearSource source)
{
    sourceRef() = std::move(source);
}

const ChartYearSource &chartYearSource()
{
    return sourceRef();
}

int copyChartRows(const db::Database &db, const QVariant &from, int to)
{
    int copied = 0;
    // The order of the rules matters: a subsidiary refers to its year's general account, and a
    // detail account to its subsidiary, so the upper level has to be copied first.
    for (const CopyRule &rule : kCopyRules) {
        const QString table = QString::fromLatin1(rule.table);
        QString columns = QString::fromLatin1(rule.columns);
        QString selected = QStringLiteral("s.") + columns;
        // "Moeen, R_Col" becomes "s.Moeen, s.R_Col", which relies on exactly a comma and one blank
        // between the names.
        selected.replace(QStringLiteral(", "), QStringLiteral(", s."));
        const QString fromCondition = from.isNull() ? QStringLiteral("s.YearWork IS NULL") : QStringLiteral("s.YearWork = ?");
        const QString sql = QStringLiteral("INSERT INTO %1 (%2, YearWork) SELECT %3, ? FROM %1 s WHERE %4 "
                                           "AND NOT EXISTS (SELECT 1 FROM %1 t WHERE t.YearWork = ? AND %5)")
                                .arg(table, columns, selected, fromCondition, QString::fromLatin1(rule.sameKey));
        // Values follow the question marks in the text: copying 1401 to 1402 binds 1402, 1401,
        // 1402, while a null source binds just 1402, 1402.
        QVariantList params{to};
        if (!from.isNull())
            params << from.toInt();
        params << to;
        copied += db.execAffected(sql, params);
    }
    return copied;
}

} // namespace tarvelo::schema
