/*
 * Sums debit and credit per account from AccSubMaster and returns them as rows in code order.
 * run() settles the dates, then hands the request either to byCode(), which filters by ranges and
 * adds heading rows, or to byDescription(), which looks for text in the account names and adds
 * none. Both return a TurnoverResult whose refusal is empty unless something stopped the search,
 * and run() turns an empty list into a refusal too. No state is kept between searches; the object
 * holds a reference to the database, which must outlive it.
 */
#include "accounting/core/EntryChecks.h"
#include "accounting/turnover/Turnover.h"
#include "accounting/turnover/TurnoverTexts.h"
#include "common/db/Database.h"
#include "common/db/TextMatch.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::turnover {

using books::SqlCondition;

namespace {
// An upper code without a lower one is refused, while a lower code alone passes this check.
bool onlyTo(const CodeRange &r) { return r.from.isEmpty() && !r.to.isEmpty(); }

// Any kind other than Final or Temporary adds no condition. A line whose flag is NULL counts as
// temporary, and the brackets keep that OR together when the text is joined to other conditions
// with AND.
void addKind(SqlCondition &where, VoucherKind kind, const QString &prefix = {})
{
    if (kind == VoucherKind::Final)
        where.add(prefix + lit(u"FlagGhatee = 1"));
    else if (kind == VoucherKind::Temporary)
        where.add(lit(u"(") + prefix + lit(u"FlagGhatee = 0 OR ") + prefix + lit(u"FlagGhatee IS NULL)"));
}
} // namespace

Turnover::Turnover(const db::Database &db) : m_db(db) {}

TurnoverResult Turnover::run(const TurnoverRequest &typed) const
{
    // The dates in their stored form before anything compares them.
    TurnoverRequest request = typed;
    // The check works on the copy, since the caller's request is const. It comes before the
    // branch, so a refused date also stops a search by description, although that search does not
    // filter by date.
    if (const QString bad = core::rangeDatesRefusal(request.fromDate, request.toDate); !bad.isEmpty()) {
        TurnoverResult refused;
        refused.refusal = bad;
        return refused;
    }
    TurnoverResult result = request.byDescription ? byDescription(request) : byCode(request);
    // An earlier refusal is kept, so a bad range is not reported as an empty result.
    if (result.refusal.isEmpty() && result.rows.isEmpty())
        result.refusal = texts::kNothingFound;
    return result;
}

TurnoverResult Turnover::byCode(const TurnoverRequest &r) const
{
    TurnoverResult out;
    if (onlyTo(r.col) || onlyTo(r.moeen) || onlyTo(r.tafsili)) {
        out.refusal = texts::kBadRange;
        return out;
    }
    if (onlyTo(r.markaz) || onlyTo(r.joze)) {
        out.refusal = texts::kBadCentreRange;
        return out;
    }
    // Grouping by centre works through the extra column chosen below, which exists only when a
    // centre range is given.
    if (r.groupByCentre && r.markaz.isEmpty()) {
        out.refusal = texts::kNeedCentre;
        return out;
    }
    if (r.groupByFloating && r.joze.isEmpty()) {
        out.refusal = texts::kNeedFloating;
        return out;
    }
    // One extra grouping column only: a row cannot be split by both.
    if (!r.markaz.isEmpty() && !r.joze.isEmpty()) {
        out.refusal = texts::kCentreAndFloating;
        return out;
    }
    // The period needs both ends; leaving both empty drops the date condition altogether.
    if (r.fromDate.isEmpty() != r.toDate.isEmpty()) {
        out.refusal = texts::kBadDate;
        return out;
    }

    // The year condition keeps the WHERE text from being empty. Parameters are bound by position,
    // so a condition and its values have to be added in the same call.
    SqlCondition where;
    where.add(lit(u"l.YearWork = ?"), {r.year});
    where.add(books::codeCondition(lit(u"l.CodeColSanad"), r.col));
    where.add(books::codeCondition(lit(u"l.CodeMoeenSanad"), r.moeen));
    where.add(books::codeCondition(lit(u"l.CodeTafsiliSanad"), r.tafsili));
    where.add(books::codeCondition(lit(u"l.CodeMarkazSanad"), r.markaz));
    where.add(books::codeCondition(lit(u"l.Etf"), r.joze));
    if (!r.fromDate.isEmpty())
        where.add(lit(u"l.DateAsnad BETWEEN ? AND ?"), {r.fromDate, r.toDate});
    addKind(where, r.kind, lit(u"l."));
    // Lines booked without a subsidiary or detail account have no row at those levels.
    if (r.level != Level::Col)
        where.add(lit(u"l.CodeMoeenSanad IS NOT NULL AND l.CodeMoeenSanad <> '0000'"));
    if (r.level == Level::Tafsili)
        where.add(lit(u"l.CodeTafsiliSanad IS NOT NULL AND l.CodeTafsiliSanad <> '000000'"));

    // The literal '' stands in when neither range is given, so position 3 of the result exists in
    // every case. It is left out of GROUP BY below.
    const QString extra = !r.markaz.isEmpty() ? lit(u"l.CodeMarkazSanad") : !r.joze.isEmpty() ? lit(u"l.Etf") : lit(u"''");
    QString codes = lit(u"l.CodeColSanad");
    if (r.level != Level::Col)
        codes += lit(u", l.CodeMoeenSanad");
    if (r.level == Level::Tafsili)
        codes += lit(u", l.CodeTafsiliSanad");
    // Levels that are not listed are selected as '', which keeps the amounts at positions 4 and 5
    // whatever the level.
    const QString moeenColumn = r.level != Level::Col ? lit(u"l.CodeMoeenSanad") : lit(u"''");
    const QString tafsiliColumn = r.level == Level::Tafsili ? lit(u"l.CodeTafsiliSanad") : lit(u"''");
    // The same list serves GROUP BY and ORDER BY. The heading logic below relies on that order,
    // because it notices a new account only by comparing a row with the one before.
    QString group = codes;
    if (extra != lit(u"''"))
        group += lit(u", ") + extra;
    const auto rows = m_db.rows(lit(u"SELECT l.CodeColSanad, ") + moeenColumn + lit(u", ") + tafsiliColumn + lit(u", ") + extra +
                                    lit(u", SUM(l.Bedehkar), SUM(l.Bestankar) FROM AccSubMaster l WHERE ") + where.sql + lit(u" GROUP BY ") + group +
                                    lit(u" ORDER BY ") + group,
                                where.params);

    // Names from the same year's chart; a missing name is empty.
    QHash<QString, QString> names;
    // One hash holds the names of every level, keyed by the codes joined with '|', such as 11,
    // 11|0001 and 11|0001|000002.
    for (const QSqlRecord &q : m_db.rows(lit(u"SELECT Col, DescriptionCol FROM AccCodeCol WHERE YearWork = ?"), {r.year}))
        names.insert(q.value(0).toString(), q.value(1).toString());
    if (r.level != Level::Col)
        for (const QSqlRecord &q : m_db.rows(lit(u"SELECT R_Col, Moeen, DescriptionMoeen FROM AccCodeMoeen WHERE YearWork = ?"), {r.year}))
            names.insert(q.value(0).toString() + QLatin1Char('|') + q.value(1).toString(), q.value(2).toString());
    if (r.level == Level::Tafsili)
        for (const QSqlRecord &q :
             m_db.rows(lit(u"SELECT R_Col, R_Moeen, Tafsili, DescriptionTafsili FROM AccCodeTafsili WHERE YearWork = ?"), {r.year}))
            names.insert(q.value(0).toString() + QLatin1Char('|') + q.value(1).toString() + QLatin1Char('|') + q.value(2).toString(),
                         q.value(3).toString());

    const bool centre = !r.markaz.isEmpty(), floating = !r.joze.isEmpty();
    QString lastCol, lastMoeen;
    bool first = true;
    for (const QSqlRecord &q : rows) {
        TurnoverRow row;
        row.col = q.value(0).toString();
        row.moeen = q.value(1).toString();
        row.tafsili = q.value(2).toString();
        row.markaz = centre ? q.value(3).toString() : QString();
        row.etf = floating ? q.value(3).toString() : QString();
        row.debit = q.value(4).toDouble();
        row.credit = q.value(5).toDouble();
        // Headings open when a code changes. At Tafsili level the rows 11/0001/000001,
        // 11/0001/000002 and 11/0002/000001 give six: heading 11, heading 11/0001, two rows,
        // heading 11/0002, one row.
        if (r.level != Level::Col && (first || row.col != lastCol)) {
            // Filled by position, so the values must follow the field order of TurnoverRow.
            out.rows << TurnoverRow{row.col, {}, {}, row.markaz, {}, names.value(row.col), true, 0, 0};
            lastCol = row.col;
            // Without this, account 12 starting with 0001 straight after 11/0001 would get no
            // heading for its own 0001.
            lastMoeen.clear();
        }
        if (r.level == Level::Tafsili && row.moeen != lastMoeen) {
            out.rows << TurnoverRow{row.col, row.moeen, {}, row.markaz, {}, names.value(row.col + QLatin1Char('|') + row.moeen), true, 0, 0};
            lastMoeen = row.moeen;
        }
        first = false;
        QString key = row.col;
        if (r.level != Level::Col)
            key += QLatin1Char('|') + row.moeen;
        if (r.level == Level::Tafsili)
            key += QLatin1Char('|') + row.tafsili;
        row.name = names.value(key);
        out.rows << row;
    }
    return out;
}

TurnoverResult Turnover::byDescription(const TurnoverRequest &r) const
{
    TurnoverResult out;
    SqlCondition kind;
    addKind(kind, r.kind, lit(u"l."));
    // This text lands in the JOIN, ahead of the two bound values. It has no placeholders itself;
    // one added here would have to be bound before the year.
    const QString kindSql = kind.sql.isEmpty() ? QString() : lit(u" AND ") + kind.sql;
    // One grouped query per level over the accounts whose name contains the text.
    const char *passes[] = {
        "SELECT c.Col, '', '', c.DescriptionCol, SUM(l.Bedehkar), SUM(l.Bestankar) FROM AccCodeCol c JOIN AccSubMaster l "
        "ON l.YearWork = c.YearWork AND l.CodeColSanad = c.Col%1 WHERE c.YearWork = ? AND %2 GROUP BY c.Col, c.DescriptionCol",
        "SELECT c.R_Col, c.Moeen, '', c.DescriptionMoeen, SUM(l.Bedehkar), SUM(l.Bestankar) FROM AccCodeMoeen c JOIN AccSubMaster l "
        "ON l.YearWork = c.YearWork AND l.CodeColSanad = c.R_Col AND l.CodeMoeenSanad = c.Moeen%1 WHERE c.YearWork = ? AND %2 "
        "GROUP BY c.R_Col, c.Moeen, c.DescriptionMoeen",
        "SELECT c.R_Col, c.R_Moeen, c.Tafsili, c.DescriptionTafsili, SUM(l.Bedehkar), SUM(l.Bestankar) FROM AccCodeTafsili c "
        "JOIN AccSubMaster l ON l.YearWork = c.YearWork AND l.CodeColSanad = c.R_Col AND l.CodeMoeenSanad = c.R_Moeen "
        "AND l.CodeTafsiliSanad = c.Tafsili%1 WHERE c.YearWork = ? AND %2 GROUP BY c.R_Col, c.R_Moeen, c.Tafsili, c.DescriptionTafsili"};
    const char *nameColumns[] = {"c.DescriptionCol", "c.DescriptionMoeen", "c.DescriptionTafsili"};
    // Col runs the first query, Moeen the first two, Tafsili all three. A line can therefore count
    // in several rows: if both 11 and 11/0001 match, the amounts of 11/0001 are also inside those
    // of 11.
    const int depth = r.level == Level::Col ? 1 : r.level == Level::Moeen ? 2 : 3;
    for (int level = 0; level < depth; ++level) {
        const QString condition = QString::fromLatin1(nameColumns[level]) + lit(u" IS NOT NULL AND ") + db::containsCondition(QString::fromLatin1(nameColumns[level]));
        // Both texts go into one arg() call, so a percent sign in either is not taken for a
        // placeholder.
        for (const QSqlRecord &q : m_db.rows(QString::fromLatin1(passes[level]).arg(kindSql, condition), {r.year, db::containsPattern(r.search)})) {
            TurnoverRow row;
            row.col = q.value(0).toString();
            row.moeen = q.value(1).toString();
            row.tafsili = q.value(2).toString();
            row.name = q.value(3).toString();
            row.debit = q.value(4).toDouble();
            row.credit = q.value(5).toDouble();
            out.rows << row;
        }
    }
    // The queries ran level by level, so the rows are merged here. An empty code sorts first,
    // which puts 11 before 11/0001.
    std::sort(out.rows.begin(), out.rows.end(), [](const TurnoverRow &a, const TurnoverRow &b) {
        return std::tie(a.col, a.moeen, a.tafsili) < std::tie(b.col, b.moeen, b.tafsili);
    });
    return out;
}

} // namespace tarvelo::accounting::turnover
