/*
 * Turns the working year's voucher lines in AccSubMaster into one debit and credit total per
 * floating code, and lists the single lines behind one code. Both queries pass the typed filter
 * through the same date check first, then add the same year and range conditions, so a condition
 * changed in one must be changed in the other or a party's lines no longer add up to its row.
 * Names come from a separate table and are joined in memory.
 */
#include "accounting/core/EntryChecks.h"
#include "common/core/AppError.h"
#include "accounting/partyreports/PartyBalances.h"

#include "common/session/Session.h"

#include <QHash>
#include <QSqlRecord>

namespace tarvelo::accounting::partyreports {

QString PartyBalance::side() const
{
    if (debit > credit)
        return QStringLiteral(u"بد");
    if (credit > debit)
        return QStringLiteral(u"بس");
    return {};
}

PartyBalances::PartyBalances(const Session &session) : m_session(session) {}

namespace {
// The filter's dates in their stored form, so the range compares as text.
PartyFilter storedDates(PartyFilter f)
{
    // A refused range ends the call here by exception, before any query runs.
    if (const QString bad = core::rangeDatesRefusal(f.fromDate, f.toDate); !bad.isEmpty())
        throw UserRefusal(bad);
    return f;
}
} // namespace

QVector<PartyBalance> PartyBalances::list(const PartyFilter &typed) const
{
    const PartyFilter f = storedDates(typed);
    QString sql = QStringLiteral("SELECT Etf, COALESCE(SUM(Bedehkar), 0), COALESCE(SUM(Bestankar), 0) FROM AccSubMaster "
                                 "WHERE YearWork = ? AND Etf IS NOT NULL AND Etf <> ''");
    QVariantList params{m_session.fiscalYear.toInt()};
    if (f.hasRange()) {
        sql += QStringLiteral(" AND DateAsnad >= ? AND DateAsnad <= ?");
        params << f.fromDate << f.toDate;
    }
    sql += QStringLiteral(" GROUP BY Etf ORDER BY Etf");
    QHash<QString, QString> names;
    // With several names for one code the first row read wins; a code without a name keeps its row
    // and shows an empty one.
    for (const QSqlRecord &r : m_session.main().rows(QStringLiteral("SELECT Joze, DescriptionJoze FROM AccCodeJoze")))
        if (!names.contains(r.value(0).toString()))
            names.insert(r.value(0).toString(), r.value(1).toString());
    QVector<PartyBalance> out;
    for (const QSqlRecord &r : m_session.main().rows(sql, params)) {
        PartyBalance b;
        b.code = r.value(0).toString();
        b.name = names.value(b.code);
        b.debit = r.value(1).toDouble();
        b.credit = r.value(2).toDouble();
        // With exactly one choice set, a balanced party is dropped too: 500 against 500 is neither
        // debtor nor creditor. With both or neither the test is skipped and it stays.
        if (f.debtors != f.creditors && (f.debtors ? !(b.debit > b.credit) : !(b.debit < b.credit)))
            continue;
        out << b;
    }
    return out;
}

QVector<PartyLine> PartyBalances::lines(const QString &code, const PartyFilter &typed) const
{
    const PartyFilter f = storedDates(typed);
    QString sql = QStringLiteral("SELECT R_NumberSanad, DateAsnad, DescRadif, Bedehkar, Bestankar FROM AccSubMaster "
                                 "WHERE Etf = ? AND YearWork = ?");
    QVariantList params{code, m_session.fiscalYear.toInt()};
    if (f.hasRange()) {
        sql += QStringLiteral(" AND DateAsnad >= ? AND DateAsnad <= ?");
        params << f.fromDate << f.toDate;
    }
    sql += QStringLiteral(" ORDER BY DateAsnad, R_NumberSanad, IdSanad");
    QVector<PartyLine> out;
    for (const QSqlRecord &r : m_session.main().rows(sql, params))
        out << PartyLine{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3).toDouble(),
                         r.value(4).toDouble()};
    return out;
}

} // namespace tarvelo::accounting::partyreports
