#include "callerid/core/CallerLookup.h"

#include <QSqlRecord>

namespace tarvelo::callerid {

namespace {

QString likeLiteral(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

} // namespace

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
    const QString wanted = NormalizeTelNumber(number, rules);
    if (wanted.size() < kShortestMatchingNumber)
        return std::nullopt;
    // Cleaning only takes prefixes off (or puts one "0" in front), so every
    // stored number that cleans to `wanted` ends with its last digits.
    const QString tail = QStringLiteral("%") + likeLiteral(wanted.right(kShortestMatchingNumber));
    // Names of columns and tables are fixed here, never outside input.
    const auto rows = customers.rows(
        QStringLiteral("SELECT %1, FirstName, LastName, Address, %2, Mobeil%3 FROM %4 "
                       "WHERE %2 LIKE ? ESCAPE '\\' OR Mobeil LIKE ? ESCAPE '\\' ORDER BY %1")
            .arg(code, tel, extra, from),
        {tail, tail});
    const QSqlRecord *best = nullptr;
    for (const QSqlRecord &r : rows) {
        const QString landline = r.value(4).toString().trimmed();
        const QString mobile = r.value(5).toString().trimmed();
        const bool verbatim = landline == number.trimmed() || mobile == number.trimmed();
        const bool equal = NormalizeTelNumber(landline, rules) == wanted || NormalizeTelNumber(mobile, rules) == wanted;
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
