/*
 * Adds up a month's overhead of one kind, category by category, with two sums each: the month's
 * non-yearly expenses in full and a twelfth of the yearly ones. The rule's optional parts append a
 * condition and its value together, keeping both in step.
 */
#include "cash/core/Overheads.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/Database.h"
#include "common/text/Literal.h"

#include <QSqlRecord>

namespace tarvelo::cash {

namespace {
// The CodeHazinehCalc value that takes an expense out of the monthly sum and into the twelfth.
constexpr int kYearly = 3;
} // namespace

double overheadOfKind(const db::Database &db, const QString &kind, const OverheadRule &rule)
{
    double total = 0;
    const auto categories = db.rows(lit(u"SELECT DescDaste FROM Res_tblHazinehDesc WHERE NoeHazineh = ? ORDER BY idDasteAcc"), {kind});
    for (const QSqlRecord &c : categories) {
        const QString name = c.value(0).toString();

        QString month = lit(u"SELECT SUM(txtHazinehCur) FROM Res_tblHazineh WHERE cmbDasteBandi = ? AND CodeHazinehCalc <> ? "
                          u"AND txtHazinehDate BETWEEN ? AND ?");
        QVariantList monthParams{name, kYearly, rule.monthFrom, rule.monthTo};
        if (rule.monthGroup) {
            month += lit(u" AND CodeGroupH = ?");
            monthParams << *rule.monthGroup;
        }
        total += db.scalar(month, monthParams).toDouble();

        QString yearly = lit(u"SELECT SUM(txtHazinehCur) FROM Res_tblHazineh WHERE cmbDasteBandi = ? AND CodeHazinehCalc = ?");
        QVariantList yearlyParams{name, kYearly};
        if (rule.yearlyGroup) {
            yearly += lit(u" AND CodeGroupH = ?");
            yearlyParams << *rule.yearlyGroup;
        }
        if (!rule.yearFrom.isEmpty()) {
            yearly += lit(u" AND txtHazinehDate BETWEEN ? AND ?");
            yearlyParams << rule.yearFrom << rule.yearTo;
        }
        // Rounding per category matters: two categories of 30 give 2.5 each, rounded to 2, so 4
        // together, while 60 / 12 would give 5.
        total += roundHalfEven(db.scalar(yearly, yearlyParams).toDouble() / 12.0);
    }
    return total;
}

} // namespace tarvelo::cash
