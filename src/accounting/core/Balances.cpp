/*
 * Keeps the yearly balance rows in step with voucher lines. Lines are first netted per key, then
 * matched with the stored rows, turned into complete new rows in memory and only then written in
 * grouped statements, so a refusal comes before the first write. Posting checks the account kind
 * on the way; taking back runs the same netting with the opposite sign and without that check. A
 * caller that reads voucher lines through the joined columns can hand over the rows it already has
 * and spare a second read.
 */
#include "accounting/core/Balances.h"
#include "accounting/core/CoreTexts.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/text/Literal.h"

#include <QHash>

#include <QSqlRecord>

#include <algorithm>
#include <cmath>

namespace tarvelo::accounting::core {

namespace {
// What one voucher does to one key.
struct KeyChange {
    BalanceKey key;
    double delta = 0;    // debit positive
    int firstSide = 1;   // side of the first line on the key
    int firstRow = 0;    // its row number in the voucher
};

// Nets the lines into one change per key, in the order the keys first appear; `sign` is 1 to add
// and -1 to take back. A debit of 500 in row 1 and a credit of 200 in row 4 on the same key give
// delta 300, firstSide 1 and firstRow 1; with sign -1 the delta is -300.
QVector<KeyChange> changesOf(const QVector<VoucherLine> &lines, double sign)
{
    QVector<KeyChange> out;
    // Holds positions in `out`, not pointers, because the vector may move its elements while it
    // grows.
    QHash<QString, int> index;
    for (int i = 0; i < lines.size(); ++i) {
        const VoucherLine &l = lines[i];
        const BalanceKey key = BalanceKey::of(l);
        const QString text = key.text();
        auto it = index.find(text);
        if (it == index.end()) {
            it = index.insert(text, int(out.size()));
            out.push_back({key, 0, l.isDebit() ? 1 : 2, i + 1});
        }
        const double amount = l.isDebit() ? double(wholeRials(l.debit)) : -double(wholeRials(l.credit));
        out[*it].delta += sign * amount;
    }
    return out;
}

// Keys per statement: keeps the bound values well under every engine's limit
// (an opening voucher may carry thousands of accounts).
constexpr int kKeysPerStatement = 50;

// The order is a contract: keyOf reads these columns by position, and upsertOf binds its values in
// the same order.
const char *kKeyColumns = "CodeColForBedAndBes, CodeMoeenForBedAndBes, CodeTafsiliForBedAndBes, CodeJozeForBedAndBes, Markaz";

// Works only on a record whose select list begins with kKeyColumns.
BalanceKey keyOf(const QSqlRecord &r)
{
    return {r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(), r.value(4).toString()};
}

// Stores a signed balance; a zero balance keeps the side it had.
void setSigned(BalanceRow &row, double value)
{
    if (value > 0) {
        row.amount = value;
        row.side = 1;
    } else if (value < 0) {
        // The sign moves into the side: -300 is stored as amount 300 on side 2.
        row.amount = -value;
        row.side = 2;
    } else {
        row.amount = 0;
    }
}

QString amountText(const QString &start, const QString &col, int voucher, int rowNumber)
{
    using namespace texts;
    return start + col + kAmountFixMiddle + QString::number(voucher) + kAmountFixRow + QString::number(rowNumber) + kAmountFixEnd;
}
} // namespace

// Every lookup and write goes through this form, so two lines that differ only in blanks around a
// code share one row. An SQL equality never matches NULL, which is why a null code must become the
// empty text.
BalanceKey BalanceKey::of(const VoucherLine &line)
{
    // Stored and compared as texts: an absent code is the empty text, never null.
    auto code = [](const QString &text) { return text.isNull() ? QString::fromLatin1("") : text.trimmed(); };
    BalanceKey k;
    k.col = code(line.col);
    k.moeen = code(line.moeen);
    k.tafsili = code(line.tafsili);
    // Compared after trimming, so a padded \"000000\" also counts as no detail code.
    if (k.tafsili == lit(u"000000"))
        k.tafsili = QString::fromLatin1("");
    k.joze = code(line.etf);
    k.markaz = code(line.markaz);
    return k;
}

// The separators keep neighbouring codes apart: col 12 with moeen 3 gives \"12|3|||\", while col 1
// with moeen 23 gives \"1|23|||\".
QString BalanceKey::text() const
{
    return col + QLatin1Char('|') + moeen + QLatin1Char('|') + tafsili + QLatin1Char('|') + joze + QLatin1Char('|') + markaz;
}

Balances::Balances(const db::Database &db, int year) : m_db(db), m_year(year) {}

namespace {
// The key as BalanceKey::of makes it, in SQL. Where SQL's trimming differs
// from ours for some odd text, noteJoinedRow skips that line and apply()
// reads its row itself.
const char *kJoinedKeys[] = {"COALESCE(TRIM(l.CodeColSanad), '')", "COALESCE(TRIM(l.CodeMoeenSanad), '')",
                             "CASE WHEN TRIM(l.CodeTafsiliSanad) = '000000' THEN '' ELSE COALESCE(TRIM(l.CodeTafsiliSanad), '') END",
                             "COALESCE(TRIM(l.Etf), '')", "COALESCE(TRIM(l.CodeMarkazSanad), '')"};
// This array, kJoinedKeys and kRowKeyColumns run in parallel: index i must mean the same part of
// the key in all three, in the order of BalanceKey's members.
const char *kJoinedKeyNames[] = {"JoinedCol", "JoinedMoeen", "JoinedTafsili", "JoinedJoze", "JoinedMarkaz"};
const char *kRowKeyColumns[] = {"CodeColForBedAndBes", "CodeMoeenForBedAndBes", "CodeTafsiliForBedAndBes", "CodeJozeForBedAndBes", "Markaz"};
} // namespace

// Returns a fragment for the caller's select list, without a comma at its end. The names must stay
// as they are, since noteJoinedRow looks the values up by them.
QString Balances::joinedRowColumns()
{
    QString out;
    for (int i = 0; i < 5; ++i)
        out += QString::fromLatin1(kJoinedKeys[i]) + lit(u" AS ") + QString::fromLatin1(kJoinedKeyNames[i]) + lit(u", ");
    return out + lit(u"b.IdBedAndBes AS JoinedRowId, b.MahiyatBedAndBes AS JoinedKind, b.MablaghBedAndBes AS JoinedAmount, "
                      u"b.MahiyatMablagh AS JoinedSide, b.MahiyatCode AS JoinedNature");
}

QString Balances::joinedRowJoin()
{
    // A left join keeps voucher lines that have no balance row yet; their JoinedRowId comes back
    // NULL.
    QString out = lit(u"LEFT JOIN AccBedAndBesMaster b ON b.YearWork = l.YearWork");
    for (int i = 0; i < 5; ++i)
        out += lit(u" AND b.") + QString::fromLatin1(kRowKeyColumns[i]) + lit(u" = ") + QString::fromLatin1(kJoinedKeys[i]);
    return out;
}

void Balances::noteJoinedRow(const QSqlRecord &r, const VoucherLine &line, KnownRows &known)
{
    // The key is worked out again from the line and compared with the one SQL built. Where they
    // differ the joined row may belong to another key, so nothing is noted.
    const BalanceKey key = BalanceKey::of(line);
    const BalanceKey joined{r.value(QString::fromLatin1(kJoinedKeyNames[0])).toString(), r.value(QString::fromLatin1(kJoinedKeyNames[1])).toString(),
                            r.value(QString::fromLatin1(kJoinedKeyNames[2])).toString(), r.value(QString::fromLatin1(kJoinedKeyNames[3])).toString(),
                            r.value(QString::fromLatin1(kJoinedKeyNames[4])).toString()};
    if (joined != key)
        return;
    if (r.value(lit(u"JoinedRowId")).isNull()) {
        // An empty entry says that the key is known to have no row. That differs from no entry at
        // all, which makes plan() read the key itself.
        known.insert(key.text(), std::nullopt);
        return;
    }
    BalanceRow row;
    row.key = key;
    row.kind = r.value(lit(u"JoinedKind")).toInt();
    row.amount = r.value(lit(u"JoinedAmount")).toDouble();
    row.side = r.value(lit(u"JoinedSide")).toInt();
    row.nature = r.value(lit(u"JoinedNature")).toString();
    known.insert(key.text(), row);
}

Balances::ChartEntry Balances::chartEntry(const QString &col) const
{
    // The year's general accounts are read in one go at the first call and kept as read for the
    // life of the object.
    if (!m_chartRead) {
        for (const QSqlRecord &r : m_db.rows(lit(u"SELECT Col, Mandeh, Mahiyat FROM AccCodeCol WHERE YearWork = ?"), {m_year}))
            m_chart.insert(r.value(0).toString(), {true, r.value(1).toString().trimmed(), r.value(2).toString()});
        m_chartRead = true;
    }
    if (const auto it = m_chart.constFind(col); it != m_chart.cend())
        return *it;
    // An account added since the chart was read.
    ChartEntry e;
    // A code that is not found here either is not remembered, so the next call asks again. The
    // entry returned then has an empty mandeh, which plan() refuses.
    if (const auto r = m_db.row(lit(u"SELECT Mandeh, Mahiyat FROM AccCodeCol WHERE YearWork = ? AND Col = ?"), {m_year, col})) {
        e = {true, r->value(0).toString().trimmed(), r->value(1).toString()};
        m_chart.insert(col, e);
    }
    return e;
}

// Keys without a stored row are simply absent from the result, and an empty list runs no
// statement.
QHash<QString, BalanceRow> Balances::stored(const QVector<BalanceKey> &keys) const
{
    QHash<QString, BalanceRow> out;
    // Works in blocks of 50: 120 keys take three statements of 50, 50 and 20.
    for (int first = 0; first < keys.size(); first += kKeysPerStatement) {
        const int count = std::min(kKeysPerStatement, int(keys.size()) - first);
        // One look-up in the key's unique index per key, whatever the
        // planner knows of the table (an OR of the keys may scan the year).
        QStringList lookups;
        QVariantList params;
        for (int i = first; i < first + count; ++i) {
            const BalanceKey &k = keys[i];
            lookups << lit(u"SELECT ") + QString::fromLatin1(kKeyColumns) +
                           lit(u", MahiyatBedAndBes, MablaghBedAndBes, MahiyatMablagh, MahiyatCode FROM AccBedAndBesMaster WHERE YearWork = ? "
                                u"AND CodeColForBedAndBes = ? AND CodeMoeenForBedAndBes = ? AND CodeTafsiliForBedAndBes = ? "
                                u"AND CodeJozeForBedAndBes = ? AND Markaz = ?");
            // Six values per key, in the order of the question marks above; a full block binds
            // 300.
            params << m_year << k.col << k.moeen << k.tafsili << k.joze << k.markaz;
        }
        // UNION ALL is enough because the callers pass each key once, so there are no duplicates
        // to remove.
        const QString sql = lookups.join(lit(u" UNION ALL "));
        for (const QSqlRecord &r : m_db.rows(sql, params)) {
            BalanceRow row;
            row.key = keyOf(r);
            row.kind = r.value(5).toInt();
            row.amount = r.value(6).toDouble();
            row.side = r.value(7).toInt();
            row.nature = r.value(8).toString();
            out.insert(row.key.text(), row);
        }
    }
    return out;
}

// New keys are inserted; on a stored key only the amount and its side change.
namespace {
// Builds one statement for `count` rows beginning at `first`, binding ten values per row. The
// conflict clause needs a unique index over YearWork and the five key columns. Amounts are written
// as final values, not as increments, so they are right only if the rows they were computed from
// have not changed since they were read.
QPair<QString, QVariantList> upsertOf(const QVector<BalanceRow> &rows, int first, int count, int year)
{
    QStringList marks;
    QVariantList params;
    for (int i = first; i < first + count; ++i) {
        const BalanceRow &r = rows[i];
        marks << lit(u"(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        params << r.key.col << r.key.moeen << r.key.tafsili << r.key.joze << r.key.markaz << r.kind << r.amount << r.nature << r.side << year;
    }
    return {lit(u"INSERT INTO AccBedAndBesMaster (") + QString::fromLatin1(kKeyColumns) +
                lit(u", MahiyatBedAndBes, MablaghBedAndBes, MahiyatCode, MahiyatMablagh, YearWork) VALUES ") + marks.join(lit(u", ")) +
                lit(u" ON CONFLICT (YearWork, ") + QString::fromLatin1(kKeyColumns) +
                lit(u") DO UPDATE SET MablaghBedAndBes = excluded.MablaghBedAndBes, MahiyatMablagh = excluded.MahiyatMablagh"),
            params};
}
} // namespace

void Balances::write(const QVector<BalanceRow> &rows) const
{
    // Many rows take several statements, so it is the caller's transaction that makes them succeed
    // or fail together.
    for (int first = 0; first < rows.size(); first += kKeysPerStatement) {
        const auto [sql, params] = upsertOf(rows, first, std::min(kKeysPerStatement, int(rows.size()) - first), m_year);
        m_db.exec(sql, params);
    }
}

std::optional<QPair<QString, QVariantList>> Balances::writeStatement(const QVector<BalanceRow> &rows) const
{
    // An empty result has two meanings: with no rows there is nothing to do, with more than 50 the
    // caller has to use write().
    if (rows.isEmpty() || rows.size() > kKeysPerStatement)
        return std::nullopt;
    return upsertOf(rows, 0, int(rows.size()), m_year);
}

namespace {
QVector<BalanceKey> keysOf(const QVector<KeyChange> &changes)
{
    QVector<BalanceKey> keys;
    keys.reserve(changes.size());
    for (const KeyChange &c : changes)
        keys << c.key;
    return keys;
}
} // namespace

void Balances::apply(const QVector<VoucherLine> &lines, int voucherNumber, const KnownRows &known) const
{
    // plan() finishes, or throws, before write() begins.
    write(plan(lines, voucherNumber, known));
}

QVector<BalanceRow> Balances::plan(const QVector<VoucherLine> &lines, int voucherNumber, const KnownRows &known) const
{
    const QVector<KeyChange> changes = changesOf(lines, 1);
    // Only keys the caller said nothing about are read from the database.
    QVector<BalanceKey> unknown;
    for (const KeyChange &c : changes)
        if (!known.contains(c.key.text()))
            unknown << c.key;
    QHash<QString, BalanceRow> before = stored(unknown);
    // Entries noted as having no row are left out, so their keys count as new below.
    for (auto it = known.cbegin(); it != known.cend(); ++it)
        if (*it)
            before.insert(it.key(), **it);
    QVector<BalanceRow> out;
    for (const KeyChange &c : changes) {
        // The chart is consulted for every key, so an account whose Mandeh is not one of the three
        // known words stops the voucher even if its balance row exists.
        const ChartEntry chart = chartEntry(c.key.col);
        int kind = 0;
        if (chart.mandeh == texts::kMandehDebit)
            kind = int(BalanceKind::Debit);
        else if (chart.mandeh == texts::kMandehCredit)
            kind = int(BalanceKind::Credit);
        else if (chart.mandeh == texts::kMandehNeutral)
            kind = int(BalanceKind::Neutral);
        else
            throw UserRefusal(texts::kMandehUnknownStart + c.key.col + texts::kMandehUnknownEnd);

        const auto existing = before.constFind(c.key.text());
        const bool isNew = existing == before.cend();
        BalanceRow row;
        if (!isNew) {
            // A stored row keeps its own kind and nature; the chart's present values go only into
            // new rows.
            row = *existing;
        } else {
            row.key = c.key;
            row.kind = kind;
            // Debit and credit have the same numbers as kind and as side, but neutral is 3 and no
            // side, so the first line decides. It shows when the lines cancel out: a credit of 400
            // followed by a debit of 400 leaves amount 0 on side 2.
            row.side = kind == int(BalanceKind::Neutral) ? c.firstSide : kind;
            row.nature = chart.nature;
        }
        // With 1000 stored on side 2 and a delta of 300 the value is -700, which becomes amount
        // 700 on side 2.
        const double value = row.signedAmount() + c.delta;
        // Zero is accepted for every kind, and neutral accounts match neither test. A debit
        // account standing at 200 that is credited 500 reaches -300 and is refused.
        const bool wrongSide = (row.kind == int(BalanceKind::Debit) && value < 0) || (row.kind == int(BalanceKind::Credit) && value > 0);
        if (wrongSide)
            throw UserRefusal(amountText(isNew ? texts::kKindWrongStart : texts::kBalanceWrongStart, c.key.col, voucherNumber, c.firstRow));
        setSigned(row, value);
        out << row;
    }
    return out;
}

void Balances::takeBack(const QVector<VoucherLine> &lines, const QString &missingRow) const
{
    // The changes carry the opposite sign, so adding the delta below subtracts what the voucher
    // had added.
    const QVector<KeyChange> changes = changesOf(lines, -1);
    const QHash<QString, BalanceRow> before = stored(keysOf(changes));
    QVector<BalanceRow> plan;
    for (const KeyChange &c : changes) {
        const auto row = before.constFind(c.key.text());
        // The first key without a row stops the whole reversal, before anything has been written.
        if (row == before.cend())
            throw UserRefusal(missingRow);
        BalanceRow changed = *row;
        // No account-kind test follows, so a balance may end on either side. One that reaches zero
        // keeps its row and its side.
        setSigned(changed, changed.signedAmount() + c.delta);
        plan << changed;
    }
    write(plan);
}

// Returns the year's rows in key order, reading columns by name because the select takes them all.
QVector<BalanceRow> Balances::rows() const
{
    QVector<BalanceRow> out;
    for (const QSqlRecord &r : m_db.rows(lit(u"SELECT * FROM AccBedAndBesMaster WHERE YearWork = ? ORDER BY CodeColForBedAndBes, "
                                              u"CodeMoeenForBedAndBes, CodeTafsiliForBedAndBes, CodeJozeForBedAndBes, Markaz"),
                                         {m_year})) {
        BalanceRow row;
        row.key = {r.value(lit(u"CodeColForBedAndBes")).toString(), r.value(lit(u"CodeMoeenForBedAndBes")).toString(),
                   r.value(lit(u"CodeTafsiliForBedAndBes")).toString(), r.value(lit(u"CodeJozeForBedAndBes")).toString(),
                   r.value(lit(u"Markaz")).toString()};
        row.kind = r.value(lit(u"MahiyatBedAndBes")).toInt();
        row.amount = r.value(lit(u"MablaghBedAndBes")).toDouble();
        row.side = r.value(lit(u"MahiyatMablagh")).toInt();
        row.nature = r.value(lit(u"MahiyatCode")).toString();
        out << row;
    }
    return out;
}

} // namespace tarvelo::accounting::core
