/*
 * Generates random voucher lines and cross-checks stored balances against the lines behind them.
 * Generation draws every choice from the caller's generator, adding up the debits first because
 * the credits are split from their total. The check reads only: it sums the year's lines per
 * balance key, then compares in both directions, balance rows against sums and sums against
 * balance rows.
 */
#include "accounting/testsupport/RandomVouchers.h"
#include "accounting/core/Balances.h"
#include "common/db/Database.h"
#include "common/text/Literal.h"

#include <QMap>
#include <QSet>

namespace tarvelo::accounting::testsupport {

namespace {
core::VoucherLine makeLine(const QString &col, double debit, double credit, const QString &etf)
{
    core::VoucherLine l;
    l.col = col;
    l.moeen = lit(u"0001");
    l.tafsili = lit(u"000000");
    l.descRadif = lit(u"random");
    l.debit = debit;
    l.credit = credit;
    l.etf = etf;
    return l;
}

// The list must not be empty; bounded() excludes its upper limit, so the index stays in range.
QString pick(QRandomGenerator &random, const QStringList &list) { return list.at(int(random.bounded(int(list.size())))); }
} // namespace

QVector<core::VoucherLine> randomBalancedLines(QRandomGenerator &random, const RandomAccounts &accounts, int maxDebits)
{
    QVector<core::VoucherLine> lines;
    qint64 total = 0;
    const int debits = 1 + int(random.bounded(maxDebits));
    for (int i = 0; i < debits; ++i) {
        const qint64 amount = 1 + random.bounded(100000);
        total += amount;
        lines << makeLine(pick(random, accounts.debitSide), double(amount), 0, pick(random, accounts.floatingCodes));
    }
    const int credits = 1 + int(random.bounded(3));
    qint64 left = total;
    for (int i = 0; i < credits; ++i) {
        // The last line takes whatever is left, so halving loses no odd unit: 7 over three lines
        // gives 3, 2, 2.
        const qint64 amount = i == credits - 1 ? left : qMax<qint64>(1, left / 2);
        if (amount <= 0)
            break;
        left -= amount;
        lines << makeLine(pick(random, accounts.creditSide), 0, double(amount), pick(random, accounts.floatingCodes));
    }
    return lines;
}

QStringList ledgerMismatches(const db::Database &db, int year)
{
    QMap<QString, double> expected;
    // Values are read by position below, so the column order must match the indexes.
    for (const QSqlRecord &r : db.rows(lit(u"SELECT CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad, Etf, CodeMarkazSanad, Bedehkar, Bestankar "
                                            u"FROM AccSubMaster WHERE YearWork = ? AND FlagGhatee = 1"),
                                       {year})) {
        core::VoucherLine l;
        l.col = r.value(0).toString();
        l.moeen = r.value(1).toString();
        l.tafsili = r.value(2).toString();
        l.etf = r.value(3).toString();
        l.markaz = r.value(4).toString();
        // A key's first line starts from 0; debit 500 and credit 200 give 300.
        expected[core::BalanceKey::of(l).text()] += r.value(5).toDouble() - r.value(6).toDouble();
    }
    QStringList out;
    QSet<QString> seen;
    for (const core::BalanceRow &row : core::Balances(db, year).rows()) {
        const QString key = row.key.text();
        if (seen.contains(key))
            out << lit(u"two rows: ") + key;
        seen.insert(key);
        // Exact comparison suits whole amounts, which doubles hold exactly up to 2^53. A key
        // without lines counts as 0.
        if (row.signedAmount() != expected.value(key))
            out << key + lit(u": balance ") + QString::number(row.signedAmount(), 'f', 0) + lit(u", lines ") +
                       QString::number(expected.value(key), 'f', 0);
    }
    // Catches keys the loop above never met; lines that cancel out need no row.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        if (it.value() != 0 && !seen.contains(it.key()))
            out << it.key() + lit(u": no balance row");
    return out;
}

} // namespace tarvelo::accounting::testsupport
