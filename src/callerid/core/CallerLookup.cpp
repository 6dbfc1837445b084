#include "callerid/core/CallerLookup.h"

#include "common/core/PhoneDigits.h"

#include <QSqlRecord>

namespace tarvelo::callerid {

QString CallerCustomer::fullName() const
{
    if (!isPerson)
        return companyName;
    if (firstName.isEmpty())
        return lastName;
    if (lastName.isEmpty())
        return firstName;
    return firstName + QLatin1Char(' ') + lastName;
}

std::optional<CallerCustomer> findCaller(const db::Database &customers, const QString &number, const NumberRules &rules,
                                        CustomerTable table)
{
    const bool store = table == CustomerTable::Store;
    const QString tel = store ? QStringLiteral("Telphon") : QStringLiteral("TelMahal");
    const QString code = store ? QStringLiteral("CodeMoshtari") : QStringLiteral("NumberEshterak");
    const QString extra = store ? QStringLiteral(", FlagAshkhas, CompanyName") : QString();
    const QString from = store ? QStringLiteral("ComCompany") : QStringLiteral("Res_tblMoshtari");
    // Both sides are compared as digits: what the box sent, and what the
    // register holds however it was typed ("021-66000025", Persian digits).
    const auto called = phoneDigits(number);
    if (!called)
        return std::nullopt;
    const QString wanted = NormalizeTelNumber(*called, rules);
    if (wanted.size() < kShortestMatchingNumber)
        return std::nullopt;
    // Cleaning only takes prefixes off (or puts one "0" in front), so every
    // stored number that cleans to `wanted` ends with its last digits. The
    // register stores ASCII digits; the last four, in each script and with
    // anything after them, also find what another program wrote in groups,
    // in Persian digits or with a trailing blank.
    const QString last = wanted.right(4);
    QVariantList tails;
    for (const char16_t zero : {u'0', u'\u06F0', u'\u0660'}) {
        QString tail = QStringLiteral("%");
        for (const QChar c : last)
            tail += QChar(char16_t(zero + (c.unicode() - u'0')));
        tails << tail + QLatin1Char('%');
    }
    const QString anyTail = QStringLiteral("(%1 LIKE ? OR %1 LIKE ? OR %1 LIKE ?)");
    // Names of columns and tables are fixed here, never outside input.
    const auto rows = customers.rows(QStringLiteral("SELECT %1, FirstName, LastName, Address, %2, Mobeil%3 FROM %4 WHERE ")
                                         .arg(code, tel, extra, from)
                                         + anyTail.arg(tel) + QStringLiteral(" OR ") + anyTail.arg(QStringLiteral("Mobeil"))
                                         + QStringLiteral(" ORDER BY ") + code,
                                     tails + tails);
    const QSqlRecord *best = nullptr;
    for (const QSqlRecord &r : rows) {
        bool verbatim = false;
        bool equal = false;
        for (const int column : {4, 5}) {
            const auto stored = phoneDigits(r.value(column).toString());
            if (!stored || stored->isEmpty())
                continue;
            verbatim = verbatim || *stored == *called;
            equal = equal || NormalizeTelNumber(*stored, rules) == wanted;
        }
        if (verbatim) {
            best = &r;
            break;
        }
        if (equal && !best)
            best = &r;
    }
    if (!best)
        return std::nullopt;
    CallerCustomer c;
    c.code = best->value(0).toDouble();
    c.firstName = best->value(1).toString();
    c.lastName = best->value(2).toString();
    c.address = best->value(3).toString();
    if (store) {
        c.isPerson = best->value(6).toInt() != 0;
        c.companyName = best->value(7).toString();
    }
    return c;
}

CallerPurchases callerPurchases(const db::Database &orders, double customerCode, int year)
{
    CallerPurchases p;
    const auto last = orders.row(QStringLiteral("SELECT DateSefaresh, TimeSabtSefaresh FROM Res_tblSefaresh "
                                                "WHERE CodeMoshtari = ? ORDER BY IdSefaresh DESC LIMIT 1"),
                                 {customerCode});
    if (last) {
        p.hasOrders = true;
        p.lastDate = last->value(0).toString();
        p.lastTime = last->value(1).toString();
    }
    const QVariant sum = orders.scalar(
        QStringLiteral("SELECT SUM(CurTotal) FROM Res_tblSefaresh WHERE CodeMoshtari = ? AND SaleMali = ?"),
        {customerCode, year});
    if (sum.isValid() && !sum.isNull()) {
        p.hasYearOrders = true;
        p.yearTotal = sum.toDouble();
    }
    return p;
}

} // namespace tarvelo::callerid
