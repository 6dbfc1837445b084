/*
 * Builds and runs the expense report over Res_tblHazineh and adds up the amounts of the rows it
 * returns. A filter becomes a mandatory date range plus one condition for each box that is filled,
 * with its values bound in the order their placeholders appear. The filter can also travel as a
 * map of named texts and be rebuilt from it. Both reports check access first and finish in the
 * same helper, so rows and total are made the same way.
 */
#include "cash/core/ExpenseReport.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/StoredText.h"
#include "cash/core/VoucherCoding.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::cash {

namespace {
// Turns a caption chosen on the screen into a fixed ORDER BY fragment, so the caption itself never
// enters the SQL. Sorting by group gives "cmbHazinehGroup, txtHazinehDate, IdHazineh". Unknown
// text gives an empty result, and the caller then adds no ORDER BY.
QString orderFor(const QString &sort)
{
    using namespace expensetxt;
    const QString byDate = lit(u"txtHazinehDate, IdHazineh");
    if (sort == kLblDate)
        return byDate;
    if (sort == kLblGroup)
        return lit(u"cmbHazinehGroup, ") + byDate;
    if (sort == kSortCalc)
        return lit(u"cmbHazinehCalc, ") + byDate;
    if (sort == kLblPayKind)
        return lit(u"cmbTypePardakht, ") + byDate;
    if (sort == kLblAlarm)
        return lit(u"txtDateAlarm, IdHazineh");
    if (sort == kLblParty)
        return lit(u"cmbHazinehTaraf, ") + byDate;
    if (sort == kLblAmount)
        return lit(u"txtHazinehCur");
    return {};
}

// The total is summed from the very rows returned, so the two cannot disagree. A NULL amount adds
// 0.
ExpenseReportResult collect(const db::Database &db, const QString &sql, const QVariantList &params)
{
    ExpenseReportResult r;
    r.rows = db.rows(sql, storedParams(params));
    for (const QSqlRecord &row : r.rows)
        r.total += row.value(lit(u"txtHazinehCur")).toDouble();
    return r;
}

// The order must match the pointer arrays in toMap() and fromMap(): index 4 is "period" here and
// the period member in both.
const char *const kKeys[] = {"from", "to", "category", "group", "period", "paymentKind", "alarmFrom", "alarmTo", "party", "sort"};
} // namespace

QStringList reportSortChoices()
{
    using namespace expensetxt;
    return {kLblDate, kLblGroup, kSortCalc, kLblPayKind, kLblAlarm, kLblParty, kLblAmount};
}

QStringList reportPaymentKinds() { return {expensetxt::kPayCash, expensetxt::kPayCredit, expensetxt::kPayCheque}; }

QVariantMap ExpenseReportFilter::toMap() const
{
    const QString *values[] = {&from, &to, &category, &group, &period, &paymentKind, &alarmFrom, &alarmTo, &party, &sort};
    QVariantMap m;
    for (int i = 0; i < 10; ++i)
        m.insert(QString::fromLatin1(kKeys[i]), *values[i]);
    return m;
}

// A missing key yields an empty text, which for the optional boxes means no condition.
ExpenseReportFilter ExpenseReportFilter::fromMap(const QVariantMap &m)
{
    ExpenseReportFilter f;
    QString *values[] = {&f.from, &f.to, &f.category, &f.group, &f.period, &f.paymentKind, &f.alarmFrom, &f.alarmTo, &f.party, &f.sort};
    for (int i = 0; i < 10; ++i)
        *values[i] = m.value(QString::fromLatin1(kKeys[i])).toString();
    return f;
}

ExpenseReportResult runExpenseReport(const Session &session, const ExpenseReportFilter &f)
{
    session.access.require(kExpenseReportFeature, 3);
    if (f.from.isEmpty() || f.to.isEmpty())
        throw UserRefusal(expensetxt::kRangeMissing);
    QString sql = lit(u"SELECT * FROM Res_tblHazineh WHERE txtHazinehDate BETWEEN ? AND ?");
    QVariantList params{f.from, f.to};
    // Adds the condition and its value together, or neither when the box is empty. Column names
    // come from the literals below; only values are bound.
    const auto equal = [&](const QString &column, const QString &value) {
        if (value.isEmpty())
            return;
        sql += lit(u" AND ") + column + lit(u" = ?");
        params << value;
    };
    equal(lit(u"cmbHazinehGroup"), f.group);
    equal(lit(u"cmbHazinehCalc"), f.period);
    equal(lit(u"cmbTypePardakht"), f.paymentKind);
    if (!f.alarmFrom.isEmpty() && !f.alarmTo.isEmpty()) {
        sql += lit(u" AND txtDateAlarm BETWEEN ? AND ?");
        params << f.alarmFrom << f.alarmTo;
    }
    equal(lit(u"cmbHazinehTaraf"), f.party);
    equal(lit(u"cmbDasteBandi"), f.category);
    const QString order = orderFor(f.sort);
    if (!order.isEmpty())
        sql += lit(u" ORDER BY ") + order;
    return collect(session.main(), sql, params);
}

ExpenseReportResult wholeYearReport(const Session &session, const QString &from, const QString &to)
{
    session.access.require(kExpenseReportFeature, 3);
    return collect(session.main(), lit(u"SELECT * FROM Res_tblHazineh WHERE txtHazinehDate BETWEEN ? AND ? ORDER BY IdHazineh"),
                   {from, to});
}

} // namespace tarvelo::cash
