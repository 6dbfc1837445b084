#pragma once
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// The report's boxes as one value: the grid and the printout both run it.
struct ExpenseReportFilter {
    QString from, to;          // expense-date range, both required
    QString category, group, period, paymentKind;
    QString alarmFrom, alarmTo; // a reminder range counts only with both ends
    QString party;              // the stored party name
    QString sort;               // one of reportSortChoices(); any other text leaves the order open

    QVariantMap toMap() const;
    static ExpenseReportFilter fromMap(const QVariantMap &map);
};

QStringList reportSortChoices();
// The payment kinds the report offers (no refund).
QStringList reportPaymentKinds();

struct ExpenseReportResult {
    QVector<QSqlRecord> rows; // every column of Res_tblHazineh
    double total = 0;
};

// Reads the expenses a filter selects; every value is bound. Needs the
// report feature (17) at view level. Throws UserRefusal for a missing range date.
ExpenseReportResult runExpenseReport(const Session &session, const ExpenseReportFilter &filter);
// The fiscal year's expenses with no other condition, in the order stored.
ExpenseReportResult wholeYearReport(const Session &session, const QString &from, const QString &to);

} // namespace tarvelo::cash
