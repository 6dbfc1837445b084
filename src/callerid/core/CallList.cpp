/*
 * Turns a received call into a list row with the caller's customer data, prepares the matching log
 * row, and decides what taking a call does to the order form.
 */
#include "callerid/core/CallList.h"

#include "callerid/core/CallerIdTexts.h"
#include "common/calendar/Jalali.h"
#include "common/core/Clock.h"
#include "common/core/Money.h"


#include <cmath>

namespace tarvelo::callerid {

QString purchasesText(double amount)
{
    // "#,#" shows whole rials.
    return formatAmountOrBlank(std::round(amount));
}

ListedCall CallIntake::recognise(const QString &line, const QString &number) const
{
    ListedCall row;
    row.line = line;
    row.lineWord = lineWord(line);
    row.number = number;
    const auto customer = findCaller(m_main, number, m_rules);
    // An unknown caller keeps an empty code, which is what recognised() tests; line and number are
    // still filled in.
    if (!customer)
        return row;
    row.code = QString::number(qint64(customer->code));
    row.name = customer->lastName;
    const CallerPurchases p = callerPurchases(m_main, customer->code, m_year);
    if (p.hasOrders) {
        row.lastPurchase = p.lastDate;
        // The time is shown without a date, so it is given only when the last order falls on the
        // screen's date.
        if (p.lastDate == m_date)
            row.lastTime = p.lastTime;
    }
    // The "0" is written out because purchasesText gives a blank for zero.
    row.yearPurchases = p.hasYearOrders ? purchasesText(p.yearTotal) : QStringLiteral("0");
    return row;
}

LoggedCall CallIntake::logRow(const ListedCall &call) const
{
    // The clock is read once, so date and hour belong to the same moment even around midnight.
    const QDateTime now = Clock::current().now();
    LoggedCall c;
    c.date = calendar::dateToJalali(now.date());
    c.hour = now.time().toString(QStringLiteral("HH:mm:ss"));
    c.line = call.line;
    c.number = call.number;
    c.name = call.name;
    return c;
}

TakeCallAction takeCallAction(bool orderNewMode, double subscriptionCode, bool orderHasLines)
{
    // The order of the tests matters: a new order for customer 57 sends the call to another form
    // even if it has lines, while one for the default customer 1 is filled or left alone depending
    // on its lines.
    if (orderNewMode && subscriptionCode > 1)
        return TakeCallAction::OpenAnotherForm;
    if (orderNewMode)
        return orderHasLines ? TakeCallAction::Ignore : TakeCallAction::TakeHere;
    return TakeCallAction::StartNewAndTake;
}

QString addressWithCaller(const QString &address, const QString &number)
{
    return address + texts::kCallerAddressLabel + number;
}

} // namespace tarvelo::callerid
