/*
 * Runs one query per pick list and turns the first two columns of each record into a code and name
 * pair. General, subsidiary and detail lists are narrowed to the working year and the parent
 * codes; the other two take no parameters.
 */
#include "accounting/core/ChartCodeLists.h"
#include "common/text/Literal.h"

#include <QSqlRecord>

namespace tarvelo::accounting::core {

ChartCodeLists::ChartCodeLists(const db::Database &main, int year) : m_db(main), m_year(year) {}

// The select must put the code first and the name second. A NULL name becomes an empty text, and
// no match gives an empty list.
CodeRows ChartCodeLists::rows(const QString &sql, const QVariantList &params) const
{
    CodeRows out;
    for (const QSqlRecord &r : m_db.rows(sql, params))
        out.push_back({r.value(0).toString(), r.value(1).toString()});
    return out;
}

CodeRows ChartCodeLists::generals() const
{
    return rows(lit(u"SELECT Col, DescriptionCol FROM AccCodeCol WHERE YearWork = ? ORDER BY Col"), {m_year});
}

CodeRows ChartCodeLists::subsidiaries(const QString &col) const
{
    return rows(lit(u"SELECT Moeen, DescriptionMoeen FROM AccCodeMoeen WHERE YearWork = ? AND R_Col = ? ORDER BY Moeen"), {m_year, col});
}

// Both parent codes are needed, since one subsidiary code may occur under several generals.
CodeRows ChartCodeLists::details(const QString &col, const QString &moeen) const
{
    return rows(lit(u"SELECT Tafsili, DescriptionTafsili FROM AccCodeTafsili WHERE YearWork = ? AND R_Col = ? AND R_Moeen = ? "
                    u"ORDER BY Tafsili"),
                {m_year, col, moeen});
}

CodeRows ChartCodeLists::floatingCodes() const { return rows(lit(u"SELECT Joze, DescriptionJoze FROM AccCodeJoze ORDER BY Joze")); }

CodeRows ChartCodeLists::centres() const { return rows(lit(u"SELECT Markaz, DescriptionMarkaz FROM AccCodeMarkaz ORDER BY Markaz")); }

} // namespace tarvelo::accounting::core
