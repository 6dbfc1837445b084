/*
 * Finds vouchers and voucher lines of one working year and lists the vouchers behind an account. A
 * search first checks the request, then reads either the voucher headers or the voucher lines, and
 * reports a refusal text when nothing can be shown. A drill builds the account's caption and sums
 * its lines per voucher in a single query. Values reach the SQL as bound parameters, so their
 * order has to match the question marks, and the records are read by column position, so a changed
 * SELECT list means changed indexes.
 */
#include "accounting/search/VoucherSearch.h"
#include "common/core/Figures.h"
#include "accounting/search/SearchTexts.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/TextMatch.h"
#include "common/report/Format.h"
#include "common/text/Literal.h"

#include <QSqlRecord>

namespace tarvelo::accounting::search {

using books::SqlCondition;

// Declared outside the unnamed namespace, so an input box can use the same field and accept
// exactly what the search accepts.
reader::Field searchedAmountField() { return figures::field(figures::Kind::Entry, QStringLiteral(u"مبلغ"), false); }

namespace {
// The amount looked for, read as its box reads it ("12abc" is refused).
reader::Reading searchedAmount(const QString &text) { return reader::amount(text, searchedAmountField()); }

// Final lines are the posted ones; both marks are set and cleared together.
void addKind(SqlCondition &where, VoucherKind kind)
{
    // VoucherKind::Both adds no condition. The NULL test is needed because in SQL a NULL flag is
    // not equal to 0, and the brackets keep the OR together beside the other conditions.
    if (kind == VoucherKind::Final)
        where.add(lit(u"l.FlagGhatee = 1"));
    else if (kind == VoucherKind::Temporary)
        where.add(lit(u"(l.FlagGhatee = 0 OR l.FlagGhatee IS NULL)"));
}
} // namespace

QString sidedAmount(double v, const QString &positiveSide, const QString &negativeSide)
{
    // Zero belongs to neither side. Otherwise the sign picks the suffix and the figure loses its
    // minus: -1500 becomes 1,500 followed by negativeSide.
    if (v == 0)
        return lit(u"0");
    return report::formatNumber(std::abs(v), lit(u"#,##0")) + (v > 0 ? positiveSide : negativeSide);
}

VoucherSearch::VoucherSearch(const db::Database &db) : m_db(db) {}

SearchResult VoucherSearch::search(const SearchRequest &request) const
{
    SearchResult out;
    // An amount of 0 (or no number) is no amount to look for: every line
    // has a 0 on one side, so it would list the whole year.
    if (request.kind == SearchKind::Amount) {
        // The reading is checked before its value is used, so text that is no number gets the
        // reader's own refusal and not the one for a missing amount.
        if (const reader::Reading amount = searchedAmount(request.text); !amount.ok()) {
            out.refusal = amount.refusal;
            return out;
        } else if (amount.value == 0) {
            out.refusal = texts::kAmountMissing;
            return out;
        }
    }
    out.rows = request.kind == SearchKind::Description ? byDescription(request) : lines(request);
    // An empty result is a refusal as well, so a caller can tell from the refusal alone whether
    // there is something to show.
    if (out.rows.isEmpty())
        out.refusal = texts::kNothingFound;
    return out;
}

QVector<FoundRow> VoucherSearch::byDescription(const SearchRequest &r) const
{
    // Temporary headers are those not yet posted; final ones come from the
    // final headers of the same year, under their final numbers.
    QStringList parts;
    // Filled in step with the parts: for Both it holds year, pattern, year, pattern, matching the
    // question marks from left to right.
    QVariantList params;
    const QString pattern = db::containsPattern(r.text);
    // Each test excludes only the opposite kind, so Both passes the two of them and gets both
    // SELECTs.
    if (r.vouchers != VoucherKind::Final) {
        parts << lit(u"SELECT NumberSanad, DescriptionSanad, DateSanad, 0 AS Final FROM AccMaster WHERE YearWork = ? "
                      u"AND (NumberGhatee = 0 OR NumberGhatee IS NULL) AND ") +
                     db::containsCondition(lit(u"DescriptionSanad"));
        params << r.year << pattern;
    }
    if (r.vouchers != VoucherKind::Temporary) {
        parts << lit(u"SELECT NumberSanadGhatee, DescriptionSanadGhatee, DateSanadGhatee, 1 AS Final FROM AccGhateeMaster "
                      u"WHERE YearWork = ? AND ") +
                     db::containsCondition(lit(u"DescriptionSanadGhatee"));
        params << r.year << pattern;
    }
    QVector<FoundRow> rows;
    // The sort uses column positions because the two SELECTs name their columns differently. It
    // goes by description, then the final flag, then the number, so a temporary voucher comes
    // before a final one with the same description.
    for (const QSqlRecord &q : m_db.rows(parts.join(lit(u" UNION ALL ")) + lit(u" ORDER BY 2, 4, 1"), params)) {
        FoundRow row;
        row.number = q.value(0).toInt();
        row.description = q.value(1).toString();
        row.date = q.value(2).toString();
        row.final = q.value(3).toInt() != 0;
        // For a final header the number just read is already the final number; a temporary one
        // gets 0.
        row.finalNumber = row.final ? row.number : 0;
        rows << row;
    }
    return rows;
}

QVector<FoundRow> VoucherSearch::lines(const SearchRequest &r) const
{
    SqlCondition where;
    where.add(lit(u"l.YearWork = ?"), {r.year});
    addKind(where, r.vouchers);
    QString order = lit(u"l.DescRadif, l.R_NumberSanad, l.IdSanad");
    switch (r.kind) {
    case SearchKind::LineDescription:
        where.add(db::containsCondition(lit(u"l.DescRadif")), {db::containsPattern(r.text)});
        break;
    case SearchKind::Reference:
        where.add(db::containsCondition(lit(u"l.Etf")), {db::containsPattern(r.text)});
        order = lit(u"l.Etf, l.R_NumberSanad, l.IdSanad");
        break;
    // An exact match on either side of the line, which is why the amount is bound twice.
    case SearchKind::Amount: {
        // search() refused an amount that does not read.
        const double amount = searchedAmount(r.text).value;
        where.add(lit(u"(l.Bedehkar = ? OR l.Bestankar = ?)"), {amount, amount});
        break;
    }
    case SearchKind::Centre:
        // Blank text asks for every line that has a centre, and a missing centre may be stored as
        // NULL or as an empty string. Otherwise the trimmed code must match exactly.
        if (r.text.trimmed().isEmpty())
            where.add(lit(u"l.CodeMarkazSanad IS NOT NULL AND l.CodeMarkazSanad <> ''"));
        else
            where.add(lit(u"l.CodeMarkazSanad = ?"), {r.text.trimmed()});
        // RptSearchSC sorts by centre again with a stable sort, so this order survives within each
        // centre.
        order = r.vouchers == VoucherKind::Both ? lit(u"l.CodeMarkazSanad, l.R_NumberSanad, l.IdSanad") : lit(u"l.R_NumberSanad, l.IdSanad");
        break;
    // search() sends this kind to byDescription; the case is here to complete the switch.
    case SearchKind::Description: break;
    }
    QVector<FoundRow> rows;
    for (const QSqlRecord &q : m_db.rows(lit(u"SELECT l.R_NumberSanad, l.DescRadif, l.Etf, l.Bedehkar, l.Bestankar, l.R_NumberGhatee, "
                                              u"l.CodeMarkazSanad, l.FlagGhatee, l.DateAsnad FROM AccSubMaster l WHERE ") +
                                             where.sql + lit(u" ORDER BY ") + order,
                                         where.params)) {
        FoundRow row;
        row.number = q.value(0).toInt();
        row.description = q.value(1).toString();
        row.etf = q.value(2).toString();
        row.debit = q.value(3).toDouble();
        row.credit = q.value(4).toDouble();
        row.finalNumber = q.value(5).toInt();
        row.centre = q.value(6).toString();
        row.final = q.value(7).toInt() != 0;
        row.date = q.value(8).toString();
        rows << row;
    }
    return rows;
}

// The depth follows from which codes are filled in, and each level returns before the next name is
// looked up. Codes 11, 02 and 003 give "003-02-11: " followed by the three names, separated by "
// -- ".
QString VoucherSearch::caption(const DrillRequest &r) const
{
    // Names from the same year's chart; the codes stand detail first.
    const QString col = m_db.scalar(lit(u"SELECT DescriptionCol FROM AccCodeCol WHERE YearWork = ? AND Col = ?"), {r.year, r.col}).toString();
    if (r.moeen.isEmpty())
        return r.col + lit(u": ") + col;
    const QString moeen =
        m_db.scalar(lit(u"SELECT DescriptionMoeen FROM AccCodeMoeen WHERE YearWork = ? AND R_Col = ? AND Moeen = ?"), {r.year, r.col, r.moeen})
            .toString();
    if (r.tafsili.isEmpty())
        return r.moeen + lit(u"-") + r.col + lit(u": ") + col + lit(u" -- ") + moeen;
    const QString tafsili = m_db.scalar(lit(u"SELECT DescriptionTafsili FROM AccCodeTafsili WHERE YearWork = ? AND R_Col = ? AND R_Moeen = ? "
                                             u"AND Tafsili = ?"),
                                        {r.year, r.col, r.moeen, r.tafsili})
                                .toString();
    return r.tafsili + lit(u"-") + r.moeen + lit(u"-") + r.col + lit(u": ") + col + lit(u" -- ") + moeen + lit(u" -- ") + tafsili;
}

// Lists the vouchers that touch an account, one row per voucher with its debit and credit summed
// over the matching lines. An empty moeen or tafsili adds no condition, so the row then covers
// everything beneath the level given.
DrillResult VoucherSearch::drill(const DrillRequest &r) const
{
    DrillResult out;
    out.caption = caption(r);
    SqlCondition where;
    where.add(lit(u"l.YearWork = ?"), {r.year});
    where.add(lit(u"l.CodeColSanad = ?"), {r.col});
    if (!r.moeen.isEmpty())
        where.add(lit(u"l.CodeMoeenSanad = ?"), {r.moeen});
    if (!r.tafsili.isEmpty())
        where.add(lit(u"l.CodeTafsiliSanad = ?"), {r.tafsili});
    addKind(where, r.vouchers);
    // One grouped query; the descriptions come from the same year's headers
    // of the voucher's own kind.
    const QString sql =
        lit(u"SELECT g.Number, g.FinalNumber, g.Final, g.Debit, g.Credit, "
             u"CASE WHEN g.Final = 1 THEN f.DescriptionSanadGhatee ELSE m.DescriptionSanad END "
             u"FROM (SELECT l.R_NumberSanad AS Number, COALESCE(l.R_NumberGhatee, 0) AS FinalNumber, "
             u"CASE WHEN l.FlagGhatee = 1 THEN 1 ELSE 0 END AS Final, SUM(l.Bedehkar) AS Debit, SUM(l.Bestankar) AS Credit "
             u"FROM AccSubMaster l WHERE ") +
        where.sql +
        lit(u" GROUP BY l.R_NumberSanad, COALESCE(l.R_NumberGhatee, 0), CASE WHEN l.FlagGhatee = 1 THEN 1 ELSE 0 END) g "
             u"LEFT JOIN AccMaster m ON m.YearWork = ? AND m.NumberSanad = g.Number "
             u"LEFT JOIN AccGhateeMaster f ON f.YearWork = ? AND f.NumberSanadGhatee = g.FinalNumber "
             u"ORDER BY g.Final DESC, g.Number");
    QVariantList params = where.params;
    // The account conditions stand in the inner query and so come first in the text; the two years
    // for the header joins follow them.
    params << r.year << r.year;
    for (const QSqlRecord &q : m_db.rows(sql, params)) {
        DrillRow row;
        row.number = q.value(0).toInt();
        row.finalNumber = q.value(1).toInt();
        row.final = q.value(2).toInt() != 0;
        row.debit = q.value(3).toDouble();
        row.credit = q.value(4).toDouble();
        // The headers are joined with LEFT JOIN, so a voucher without a matching header is still
        // listed, with an empty description.
        row.description = q.value(5).toString();
        out.rows << row;
    }
    return out;
}

} // namespace tarvelo::accounting::search
