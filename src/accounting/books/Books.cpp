/*
 * Runs the queries behind the ledger, the journal and the trial balance and turns their rows into
 * sums, balances and print flags. The lines come from AccSubMaster, selected through
 * lineCondition. The ledger is read row by row with a running balance; the journal is grouped in
 * SQL, either whole or in parts of days, and JournalRows turns the grouped rows into printed ones;
 * the trial balance is grouped once and its headings are added up in memory. Parameters are bound
 * by position, so each list must be filled in the order of the question marks in its SQL text.
 */
#include "accounting/books/Books.h"
#include "accounting/books/BooksTexts.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/db/DbError.h"
#include "common/session/AccessLevels.h"
#include "common/text/Literal.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace tarvelo::accounting::books {

namespace {
// Amounts are whole rials; sums come back from the engines as doubles.
double amount(const QVariant &v) { return v.isNull() ? 0.0 : v.toDouble(); }

// The running balance depends on this order. A number range of one kind sorts by that kind's
// number; with kind Both the lines follow two number series, so they go by date like a date range.
// TypeData descends to put debit lines before credit lines of the same date or number.
QString ledgerOrder(const ReportRange &range)
{
    const QString rest = lit(u", l.TypeData DESC, l.CodeColSanad, l.CodeMoeenSanad, l.CodeTafsiliSanad, l.NumberRadif, l.IdSanad");
    if (range.by == RangeBy::Number && range.kind == VoucherKind::Final)
        return lit(u"l.R_NumberGhatee") + rest;
    if (range.by == RangeBy::Number && range.kind == VoucherKind::Temporary)
        return lit(u"l.R_NumberSanad") + rest;
    return lit(u"l.DateAsnad") + rest;
}
} // namespace

// From the main window one right covers all three books and only the message differs; from
// elsewhere each book has its own feature number. A refusal leaves as an exception, which
// buildBook turns into its message.
void requireBookRight(const AccessLevels &access, Book book, Opener opener)
{
    const QString &message = book == Book::Ledger ? texts::kNoLedgerRight
                           : book == Book::Journal ? texts::kNoJournalRight
                                                   : texts::kNoTrialBalanceRight;
    if (opener == Opener::MainWindow) {
        access.require(16, 3, message);
        return;
    }
    const int feature = book == Book::Ledger ? 18 : book == Book::Journal ? 17 : 13;
    access.require(feature, 2, message);
}

// The amount is never negative for ordinary sums; the side carries the direction. Debit 700
// against credit 900 gives 200 on the credit side, and equal sums give 0 with no side.
Balance Balance::of(double debit, double credit)
{
    if (debit > credit)
        return {debit - credit, texts::kDebitSide};
    if (credit > debit)
        return {credit - debit, texts::kCreditSide};
    return {0, QString()};
}

// The total covers the year up to the range's end when something was brought forward, and the
// range alone otherwise.
Amounts LedgerResult::total() const
{
    Amounts t = period;
    if (broughtForward) {
        t.debit += broughtForward->debit;
        t.credit += broughtForward->credit;
    }
    return t;
}

Books::Books(const db::Database &db) : m_db(db) {}

LedgerResult Books::ledger(const ReportRange &range, const LedgerOptions &options) const
{
    LedgerResult result;
    // The date part is left out because the date condition is added below, in a form that depends
    // on the engine.
    SqlCondition where = lineCondition(range, AllParts & ~DatePart, lit(u"l"));
    // One general account's lines are few beside a year's: SQLite is kept to
    // the account index, as in the trial balance below, where its planner
    // would take the date index and visit every line of the dates.
    const bool oneAccount = !range.col.from.isEmpty() && (range.col.to.isEmpty() || range.col.to == range.col.from);
    // The concatenation makes the column an expression, which SQLite cannot look up in a plain
    // index on the date. Written as the bare column, the condition would let the planner go back
    // to that index.
    if (range.by == RangeBy::Date)
        where.add(oneAccount && m_db.engine() == db::Engine::Sqlite ? lit(u"(l.DateAsnad || '') BETWEEN ? AND ?") : lit(u"l.DateAsnad BETWEEN ? AND ?"),
                  {range.from, range.to});
    // The two years come first because the joins, which use them, stand before the WHERE clause in
    // the SQL text.
    QVariantList params{range.year, range.year};
    params += where.params;
    // Each line finds its own header: the final one once posted, the
    // temporary one before (a posted line does not look for its temporary one).
    const QString sql =
        lit(u"SELECT l.R_NumberSanad, l.R_NumberGhatee, l.FlagGhatee, l.TypeData, l.Bedehkar, l.Bestankar, l.DescRadif, l.Etf, "
             u"l.CodeColSanad, l.CodeMoeenSanad, l.CodeTafsiliSanad, h.DateSanad, g.DateSanadGhatee "
             u"FROM AccSubMaster l "
             u"LEFT JOIN AccMaster h ON h.YearWork = ? AND h.NumberSanad = l.R_NumberSanad AND COALESCE(l.FlagGhatee, 0) = 0 "
             u"LEFT JOIN AccGhateeMaster g ON g.YearWork = ? AND g.NumberSanadGhatee = l.R_NumberGhatee AND l.FlagGhatee = 1 "
             u"WHERE ") + where.sql + lit(u" ORDER BY ") + ledgerOrder(range);
    // Only a date range that starts after the year's first day brings anything forward. The sum
    // includes the year's start and stops before the range's first day, so no day is counted
    // twice: a range from the fifth day brings forward the first four.
    if (range.by == RangeBy::Date && range.from > range.yearStart()) {
        const SqlCondition before = lineCondition(range, AllParts & ~DatePart);
        QVariantList p = before.params;
        p << range.yearStart() << range.from;
        const auto sums = m_db.row(lit(u"SELECT SUM(Bedehkar), SUM(Bestankar) FROM AccSubMaster WHERE ") + before.sql +
                                       lit(u" AND DateAsnad >= ? AND DateAsnad < ?"),
                                   p);
        // SUM over no lines is NULL and becomes 0 here. The brought-forward amounts are then
        // present with zeros, unlike a range from the year's start, where they stay unset.
        result.broughtForward = Amounts{sums ? amount(sums->value(0)) : 0.0, sums ? amount(sums->value(1)) : 0.0};
    }
    // The running balance goes on from what the range brings forward, so the
    // last row's balance is the grand total's. Read row by row (after the
    // sums: no other statement runs on the connection while it is read).
    Amounts running = result.broughtForward.value_or(Amounts{});
    QSqlQuery r = m_db.exec(sql, params);
    while (r.next()) {
        LedgerRow row;
        row.final = r.value(2).toInt() != 0;
        row.number = row.final ? r.value(1).toString() : r.value(0).toString();
        // The joins are outer ones, so a line whose header is not found stays in the ledger with
        // an empty date.
        row.headerDate = row.final ? r.value(12).toString() : r.value(11).toString();
        // A description given in the options replaces the text of every line and wins over
        // appendEtf.
        if (options.description)
            row.description = *options.description;
        else if (options.appendEtf)
            row.description = r.value(6).toString() + lit(u"  ") + r.value(7).toString();
        else
            row.description = r.value(6).toString();
        // TypeData decides the side, and only that side's column is read for the row and the sums.
        row.debitRow = r.value(3).toInt() != 0;
        // Every line's amount enters the sums, whether or not its header is found.
        if (row.debitRow) {
            row.debit = amount(r.value(4));
            result.period.debit += row.debit;
            running.debit += row.debit;
        } else {
            row.credit = amount(r.value(5));
            result.period.credit += row.credit;
            running.credit += row.credit;
        }
        // With 500 debit brought forward, a debit line of 200 shows 700 debit, and a credit line
        // of 900 after it shows 200 credit.
        row.running = running.balance();
        row.col = r.value(8).toString();
        row.moeen = r.value(9).toString();
        row.tafsili = r.value(10).toString();
        // The first date waits for the first row that has one, while the last date follows the
        // last row read, even if that one is empty.
        if (result.firstDate.isEmpty())
            result.firstDate = row.headerDate;
        result.lastDate = row.headerDate;
        result.rows << std::move(row);
    }
    // next() returns false at the end and on a failure alike. Without this check a broken read
    // would pass for a shorter ledger.
    if (r.lastError().isValid())
        throw db::DbError(r.lastError(), sql);
    return result;
}

namespace {
// The journal reads neither the code nor the centre ranges.
ReportRange journalRange(const ReportRange &range)
{
    ReportRange r = range;
    r.col = r.moeen = r.tafsili = r.markaz = r.joze = CodeRange{};
    return r;
}
} // namespace

namespace {
// The journal's grouped query over `r`, with `within` added to its lines'
// condition and `having` to its groups'.
JournalQuery journalSql(const ReportRange &r, const QString &within = {}, const QVariantList &withinParams = {},
                        const QString &having = {}, const QVariantList &havingParams = {})
{
    const SqlCondition where = lineCondition(r);
    const bool finalOnly = r.kind == VoucherKind::Final;
    // The voucher key decides what is merged. If lines of final voucher 7 carry temporary numbers
    // 3 and 4, a final-only journal groups them as one voucher, while the other kinds keep two, 3
    // with 7 and 4 with 7.
    const QString voucherKey = finalOnly ? lit(u"R_NumberGhatee") : lit(u"R_NumberSanad, FlagGhatee, R_NumberGhatee");
    const QString temporaryNumber = finalOnly ? lit(u"0") : lit(u"R_NumberSanad");
    const QString finalFlag = finalOnly ? lit(u"1") : lit(u"FlagGhatee");
    // The dates here are each group's earliest line date. The temporary number is written as
    // R_NumberSanad, but the inner query exposes it as TemporaryNumber, so the name is replaced
    // when the text is put together.
    QString order;
    if (r.by == RangeBy::Number)
        order = finalOnly ? lit(u"g.R_NumberGhatee") : lit(u"g.R_NumberSanad");
    else
        order = finalOnly ? lit(u"g.DateAsnad, g.R_NumberGhatee") : lit(u"g.DateAsnad, g.R_NumberGhatee, g.R_NumberSanad");
    // This follows the SQL text: the WHERE clause, its addition, the HAVING clause, then one year
    // for each joined table.
    QVariantList params = where.params + withinParams + havingParams;
    // Final vouchers print their final headers only: the temporary ones are not read.
    if (!finalOnly)
        params << r.year;
    params << r.year << r.year;
    // JournalRows::next reads these twelve columns by index. The NULL columns of the final-only
    // form hold the places of the temporary header's date and description, so the later indexes
    // stay the same.
    return {lit(u"SELECT g.TemporaryNumber, g.R_NumberGhatee, g.Final, g.TypeData, g.CodeColSanad, g.Debit, g.Credit, ") +
                (finalOnly ? lit(u"NULL AS DateSanad, NULL AS DescriptionSanad, ") : lit(u"h.DateSanad, h.DescriptionSanad, ")) +
                lit(u"f.DateSanadGhatee, f.DescriptionSanadGhatee, c.DescriptionCol "
                     u"FROM (SELECT ") + temporaryNumber + lit(u" AS TemporaryNumber, R_NumberGhatee, ") + finalFlag +
                lit(u" AS Final, TypeData, CodeColSanad, MIN(DateAsnad) AS DateAsnad, SUM(Bedehkar) AS Debit, SUM(Bestankar) AS Credit "
                     u"FROM AccSubMaster WHERE ") + where.sql + within + lit(u" GROUP BY ") + voucherKey + lit(u", TypeData, CodeColSanad") +
                (having.isEmpty() ? QString() : lit(u" HAVING ") + having) + lit(u") g ") +
                (finalOnly ? QString() : lit(u"LEFT JOIN AccMaster h ON h.YearWork = ? AND h.NumberSanad = g.TemporaryNumber ")) +
                lit(u"LEFT JOIN AccGhateeMaster f ON f.YearWork = ? AND f.NumberSanadGhatee = g.R_NumberGhatee "
                     u"LEFT JOIN AccCodeCol c ON c.YearWork = ? AND c.Col = g.CodeColSanad "
                     u"ORDER BY ") + order.replace(lit(u"g.R_NumberSanad"), lit(u"g.TemporaryNumber")) +
                lit(u", g.TemporaryNumber, g.R_NumberGhatee, g.TypeData DESC, g.CodeColSanad"),
            params};
}
} // namespace

JournalQuery Books::journalQuery(const ReportRange &range) const { return journalSql(journalRange(range)); }

// At least one line is needed: the part's end is found at offset lines minus one, and doubling
// zero would never grow.
JournalParts::JournalParts(const ReportRange &range, int firstLines) : m_range(journalRange(range)), m_lines(std::max(1, firstLines)) {}

// Each call returns the query for the next run of whole days, and nothing once the range is used
// up. The parts are cut by the groups' earliest dates, so running them in the order they are given
// yields the rows of the whole journal in its own order.
std::optional<JournalQuery> JournalParts::next(const db::Database &reader)
{
    if (m_done)
        return std::nullopt;
    // A number range is sorted by number, not by date, so parts made of days would break its
    // order.
    if (m_range.by != RangeBy::Date) {
        m_done = true;
        return journalSql(m_range);
    }
    // Every line of a group shares its voucher's number: the groups with a
    // line in a part's days are among the vouchers of those days' lines. A
    // line without a number joins no voucher: such a range is one part.
    const QString key = m_range.kind == VoucherKind::Final ? lit(u"R_NumberGhatee") : lit(u"R_NumberSanad");
    // This runs on the first call only. A NULL number never matches the IN condition used for the
    // parts, so such a line would vanish from a divided journal.
    if (!m_after) {
        const SqlCondition all = lineCondition(m_range);
        if (reader.row(lit(u"SELECT 1 FROM AccSubMaster WHERE ") + all.sql + lit(u" AND ") + key + lit(u" IS NULL LIMIT 1"), all.params)) {
            m_done = true;
            return journalSql(m_range);
        }
    }
    // The part's days: after the last part's, up to the day of its last line.
    const SqlCondition lines = lineCondition(m_range, AllParts & ~DatePart);
    const QString after = m_after ? lit(u" AND DateAsnad > ?") : lit(u" AND DateAsnad >= ?");
    const QVariant from = m_after ? QVariant(*m_after) : QVariant(m_range.from);
    QVariantList p = lines.params;
    p << from << m_range.to << m_lines - 1;
    // The offset finds the day of the part's last wanted line. With 100 lines wanted, offset 99
    // gives the day of the hundredth, and the whole of that day belongs to the part, which may
    // therefore hold more than 100.
    const QVariant last = reader.scalar(lit(u"SELECT DateAsnad FROM AccSubMaster WHERE ") + lines.sql + after +
                                            lit(u" AND DateAsnad <= ? ORDER BY DateAsnad LIMIT 1 OFFSET ?"),
                                        p);
    QString upTo = m_range.to;
    // No date means that fewer lines than wanted are left, so this part runs to the end of the
    // range and is the last.
    if (last.isNull() || last.toString() >= m_range.to)
        m_done = true;
    else
        upTo = last.toString();
    // A group is this part's when its first line is.
    const QString within = lit(u" AND ") + key + lit(u" IN (SELECT ") + key + lit(u" FROM AccSubMaster WHERE ") + lines.sql + after +
                           lit(u" AND DateAsnad <= ?)");
    QVariantList withinParams = lines.params;
    withinParams << from << upTo;
    // A voucher with lines in two parts must be printed once. Take a group with lines on days 3
    // and 9 and parts ending on days 5 and 10: the first part sums both lines, and the second
    // finds the voucher through day 9 but drops the group, as its earliest day 3 is not after 5.
    QString having = lit(u"MIN(DateAsnad) <= ?");
    QVariantList havingParams{upTo};
    if (m_after) {
        having += lit(u" AND MIN(DateAsnad) > ?");
        havingParams << *m_after;
    }
    m_after = upTo;
    // Parts double up to 65536 lines, so the first rows come quickly and a long journal still
    // needs few queries.
    m_lines = std::min(m_lines * 2, 1 << 16);
    return journalSql(m_range, within, withinParams, having, havingParams);
}

bool Books::journalHasRows(const ReportRange &range) const
{
    // Every selected line makes or joins a row of the grouped query.
    const SqlCondition where = lineCondition(journalRange(range));
    // The condition must stay the same as the journal query's, or buildBook would refuse a journal
    // that has rows or lay out an empty one.
    return m_db.row(lit(u"SELECT 1 FROM AccSubMaster WHERE ") + where.sql + lit(u" LIMIT 1"), where.params).has_value();
}

// Builds one printed row from one grouped row. The last voucher, the marker and the sums are kept
// between calls, so one object must see all rows of a journal, in query order.
JournalRow JournalRows::next(const std::function<QVariant(int)> &column)
{
    JournalRow row;
    const bool final = column(2).toInt() != 0;
    // A temporary and a final voucher can have the same number, so both numbers and the final flag
    // together tell where a new voucher begins.
    const QString voucher = column(0).toString() + QLatin1Char('/') + column(1).toString() + QLatin1Char('/') + column(2).toString();
    const QString date = final ? column(9).toString() : column(7).toString();
    row.number = final ? column(1).toString() : column(0).toString();
    // Only the last five characters are printed; the full date goes into the sums.
    row.date = date.right(5);
    row.voucherDescription = final ? column(10).toString() : column(8).toString();
    row.debitSide = column(3).toInt() != 0;
    row.col = column(4).toString();
    row.colName = column(11).toString();
    row.debit = amount(column(5));
    row.credit = amount(column(6));
    if (voucher != m_lastVoucher) {
        row.firstOfVoucher = true;
        m_marker = false;
        m_lastVoucher = voucher;
    }
    // When a group has amounts on both sides, the first such row of a voucher shows only its debit
    // and later ones only their credit. The flags affect the printed row alone; the sums below
    // take both amounts.
    if (row.debit > 0 && row.credit > 0) {
        if (!m_marker) {
            row.showCredit = false;
            m_marker = true;
        } else {
            row.showDebit = false;
        }
    }
    m_sums.total.debit += row.debit;
    m_sums.total.credit += row.credit;
    if (m_sums.firstDate.isEmpty())
        m_sums.firstDate = date;
    m_sums.lastDate = date;
    return row;
}

JournalResult Books::journal(const ReportRange &range) const
{
    const JournalQuery query = journalQuery(range);
    QSqlQuery q = m_db.exec(query.sql, query.params);
    JournalRows maker;
    QVector<JournalRow> rows;
    while (q.next())
        rows << maker.next([&q](int c) { return q.value(c); });
    // As in the ledger, a failed read ends the loop like a finished one and has to be told apart
    // here.
    if (q.lastError().isValid())
        throw db::DbError(q.lastError(), query.sql);
    // The sums are complete only after the last row has gone through the maker.
    JournalResult result = maker.sums();
    result.rows = std::move(rows);
    return result;
}

TrialBalance Books::trialBalance(const ReportRange &range, const TrialOptions &options) const
{
    ReportRange r = range;
    // The trial balance ignores the joze range but keeps the markaz range.
    r.joze = CodeRange{};
    SqlCondition where = lineCondition(r, AllParts & ~DatePart, lit(u"l"));
    // SQLite reads the year's lines through the account index, in the order
    // they are grouped and with the date and amounts in it: knowing nothing of
    // the dates' spread, its planner would rather take the date index, which
    // visits every line and sorts them. PostgreSQL's statistics choose well.
    if (r.by == RangeBy::Date)
        where.add(m_db.engine() == db::Engine::Sqlite ? lit(u"(l.DateAsnad || '') BETWEEN ? AND ?") : lit(u"l.DateAsnad BETWEEN ? AND ?"),
                  {r.from, r.to});
    const int depth = options.level == Level::Col ? 1 : options.level == Level::Moeen ? 2 : 3;

    // One grouped query at the chosen level over exactly the selected lines;
    // the headings above it are added up from its sums, so the lines are read
    // once. Only the sums meet the same year's chart, whose codes are unique
    // per year.
    struct Sum {
        Amounts amounts;
        QString name;
        // Tells a code that is missing from the chart from one whose name is empty.
        bool named = false;
    };
    QVector<QHash<QString, Sum>> sums(depth);
    QStringList order; // keys of the chosen level, in code order
    // The levels that are not asked for are filled with constants, so the sums stay in columns 3
    // and 4 at every depth.
    const char *sumColumns[] = {"l.CodeColSanad AS C, '' AS M, '' AS T", "l.CodeColSanad AS C, l.CodeMoeenSanad AS M, '' AS T",
                                "l.CodeColSanad AS C, l.CodeMoeenSanad AS M, l.CodeTafsiliSanad AS T"};
    const char *groups[] = {"l.CodeColSanad", "l.CodeColSanad, l.CodeMoeenSanad", "l.CodeColSanad, l.CodeMoeenSanad, l.CodeTafsiliSanad"};
    // Each level adds its name and the chart's own code, at columns 5 + 2 * level and 6 + 2 *
    // level. That code is NULL when the join found nothing, which is how a missing account is
    // recognised.
    const char *nameColumns[] = {", c.DescriptionCol, c.Col", ", m.DescriptionMoeen, m.Moeen", ", t.DescriptionTafsili, t.Tafsili"};
    const char *chartJoins[] = {" LEFT JOIN AccCodeCol c ON c.YearWork = ? AND c.Col = g.C",
                                " LEFT JOIN AccCodeMoeen m ON m.YearWork = ? AND m.R_Col = g.C AND m.Moeen = g.M",
                                " LEFT JOIN AccCodeTafsili t ON t.YearWork = ? AND t.R_Col = g.C AND t.R_Moeen = g.M AND t.Tafsili = g.T"};
    const int chosenLevel = depth - 1;
    QString names, joins;
    // The selection's values come before the years because the grouped subquery stands before the
    // joins in the SQL text.
    QVariantList params = where.params;
    for (int level = 0; level < depth; ++level) {
        names += QString::fromLatin1(nameColumns[level]);
        joins += QString::fromLatin1(chartJoins[level]);
        params << range.year;
    }
    const QString grouped = lit(u"(SELECT ") + QString::fromLatin1(sumColumns[chosenLevel]) +
                            lit(u", SUM(l.Bedehkar) AS D, SUM(l.Bestankar) AS K FROM AccSubMaster l WHERE ") + where.sql + lit(u" GROUP BY ") +
                            QString::fromLatin1(groups[chosenLevel]) + lit(u") g");
    const auto rows = m_db.rows(lit(u"SELECT g.C, g.M, g.T, g.D, g.K") + names + lit(u" FROM ") + grouped + joins + lit(u" ORDER BY g.C, g.M, g.T"), params);
    for (const QSqlRecord &q : rows) {
        const QString codes[] = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString()};
        const double debit = amount(q.value(3)), credit = amount(q.value(4));
        // Each row is added to its own account and to every heading above it: 300 debit on 11, 02,
        // 0005 goes to "11||", "11|02|" and "11|02|0005".
        for (int level = 0; level < depth; ++level) {
            // "col||", "col|moeen|", "col|moeen|tafsili"
            const QString key = codes[0] + QLatin1Char('|') + (level > 0 ? codes[1] : QString()) + QLatin1Char('|') +
                                (level > 1 ? codes[2] : QString());
            auto it = sums[level].find(key);
            if (it == sums[level].end()) {
                it = sums[level].insert(key, Sum{{}, q.value(5 + 2 * level).toString(), !q.value(6 + 2 * level).isNull()});
                if (level == chosenLevel)
                    order << key;
            }
            it->amounts.debit += debit;
            it->amounts.credit += credit;
        }
    }

    TrialBalance result;
    int rank = 0;
    auto addRow = [&](int level, const QString &key) {
        const Sum &sum = sums[level][key];
        const QStringList codes = key.split(QLatin1Char('|'));
        TrialRow row;
        // The cast relies on Level counting Col, Moeen and Tafsili from zero in this order.
        row.level = Level(level);
        row.col = codes.value(0);
        row.moeen = codes.value(1);
        row.tafsili = codes.value(2);
        row.name = sum.name;
        row.named = sum.named;
        row.amounts = sum.amounts;
        const bool chosen = level == depth - 1;
        const bool empty = row.amounts.debit == 0 && row.amounts.credit == 0;
        if (level == 0)
            row.rank = ++rank;
        // The two options for empty accounts need both sums to be zero, while hideZeroBalance
        // needs only equal sums: an account with 500 on each side is hidden by the latter alone.
        if (level == 1 && options.hideEmptyMoeen && row.moeen == lit(u"0000") && empty)
            row.visible = false;
        if (level == 2 && options.hideEmptyTafsili && row.tafsili == lit(u"000000") && empty)
            row.visible = false;
        if (chosen && options.hideZeroBalance && row.amounts.debit == row.amounts.credit)
            row.visible = false;
        // Headings are not counted, since their sums repeat those of the rows below them. Hidden
        // rows are not counted either, but they stay in the result, so the rows are empty only
        // when no line was selected.
        row.counted = chosen && row.visible;
        if (row.counted) {
            result.total.debit += row.amounts.debit;
            result.total.credit += row.amounts.credit;
            const Balance b = row.amounts.balance();
            (b.side == texts::kDebitSide ? result.debitBalances : result.creditBalances) += b.amount;
        }
        result.rows << row;
    };
    // The deepest level's order drives the headings above it.
    QString lastCol, lastMoeen;
    for (const QString &key : order) {
        const QStringList codes = key.split(QLatin1Char('|'));
        const QString colKey = codes[0] + lit(u"||");
        const QString moeenKey = codes[0] + QLatin1Char('|') + codes[1] + QLatin1Char('|');
        // Headings are added only above the chosen level; at the Col level the account's own row
        // is added at the end of the loop and would otherwise appear twice. At full depth the keys
        // 11|01|1, 11|01|2 and 11|02|1 give 11, 11|01, its two details, 11|02 and its detail.
        if (depth > 1 && codes[0] != lastCol) {
            addRow(0, colKey);
            lastMoeen.clear();
        }
        if (depth > 2 && moeenKey != lastMoeen)
            addRow(1, moeenKey);
        lastCol = codes[0];
        lastMoeen = moeenKey;
        addRow(depth - 1, key);
    }
    return result;
}

// Gives the dates of the lowest and highest numbers that have lines, not of the numbers typed: for
// 1 to 100 with lines only from 4 to 87, those of vouchers 4 and 87. Kind Both has two number
// series and so no single pair of ends.
QPair<QString, QString> Books::numberRangeDates(const ReportRange &range) const
{
    if (range.by != RangeBy::Number || range.kind == VoucherKind::Both)
        return {};
    const bool final = range.kind == VoucherKind::Final;
    const QString number = final ? lit(u"R_NumberGhatee") : lit(u"R_NumberSanad");
    const SqlCondition where = lineCondition(range, YearPart | KindPart | NumberPart);
    const auto ends = m_db.row(lit(u"SELECT MIN(") + number + lit(u"), MAX(") + number + lit(u") FROM AccSubMaster WHERE ") + where.sql, where.params);
    // MIN and MAX return a row even when no line matches, so the NULL has to be tested as well as
    // the row.
    if (!ends || ends->value(0).isNull())
        return {};
    const QString header = final ? lit(u"SELECT DateSanadGhatee FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?")
                                 : lit(u"SELECT DateSanad FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?");
    return {m_db.scalar(header, {range.year, ends->value(0)}).toString(), m_db.scalar(header, {range.year, ends->value(1)}).toString()};
}

Signatures Books::signatures(const QString &userName, int type) const
{
    Signatures sig;
    // No year is asked for; the order puts the newest year's set first.
    const auto row = m_db.row(lit(u"SELECT Title1, Title2, Title3, Title4, Emza2, Emza3, Emza4 FROM ComEmza "
                                   u"WHERE Application = ? AND Type = ? ORDER BY YearWork DESC"),
                              {lit(u"Account"), type});
    if (!row)
        return sig;
    sig.found = true;
    for (int i = 0; i < 4; ++i)
        sig.titles[i] = row->value(i).toString();
    // The first name is the current user's and has no column. The other three follow the four
    // titles, so index 1 reads column 4, Emza2.
    sig.names[0] = userName;
    for (int i = 1; i < 4; ++i)
        sig.names[i] = row->value(3 + i).toString();
    return sig;
}

} // namespace tarvelo::accounting::books
