/*
 * Builds one month's profit and loss by turning the month's name into text dates and summing
 * stored amounts between them. computeProfitLoss() takes the year from the session and the month
 * from monthNumber(), reads consumption and sales over that month, and leaves both overheads to
 * one shared rule. It only fills the result, whose own methods derive total cost and profit.
 */
#include "cash/core/ProfitLoss.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/Overheads.h"
#include "cash/core/Stamp.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::cash {

namespace {
constexpr int kGroupProfitLoss = 1;
constexpr int kGroupNeutral = 3;
} // namespace

QString monthNumber(const QString &monthName)
{
    // A name outside the list gives -1 and so an empty text. Index 0 becomes "01" and index 11
    // "12"; the two digits keep text dates in calendar order.
    const int i = int(expensetxt::kMonths.indexOf(monthName));
    return i < 0 ? QString() : QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

ProfitLoss computeProfitLoss(const Session &session, const QString &monthName)
{
    if (monthName.isEmpty())
        throw UserRefusal(expensetxt::kMonthMissing);
    const QString year = QString::number(fiscalYearOf(session));
    const QString month = monthNumber(monthName);
    // Day 31 as the upper end covers the thirty-day months as well.
    const QString from = year + QLatin1Char('/') + month + QStringLiteral("/01");
    const QString to = year + QLatin1Char('/') + month + QStringLiteral("/31");
    const db::Database &db = session.main();

    ProfitLoss p;
    // Consumption lines of the warehouse documents, read through the shared schema.
    p.consumed = db.scalar(lit(u"SELECT SUM(MablaghCol) FROM Res_tblAnbarSanadSub WHERE DateSanad BETWEEN ? AND ? AND Masraf = 1"),
                           {from, to})
                     .toDouble();
    // One rule serves both overhead kinds: group 1 gets the month's dates, group 3 the whole
    // year's.
    OverheadRule rule;
    rule.monthFrom = from;
    rule.monthTo = to;
    rule.monthGroup = kGroupProfitLoss;
    rule.yearlyGroup = kGroupNeutral;
    rule.yearFrom = year + QStringLiteral("/01/01");
    rule.yearTo = year + QStringLiteral("/12/31");
    p.variable = overheadOfKind(db, expensetxt::kVariableOverhead, rule);
    p.fixed = overheadOfKind(db, expensetxt::kFixedOverhead, rule);
    p.sales = db.scalar(lit(u"SELECT SUM(CurTotal) FROM Res_tblSefaresh WHERE DateSefaresh BETWEEN ? AND ?"), {from, to}).toDouble();
    return p;
}

} // namespace tarvelo::cash
