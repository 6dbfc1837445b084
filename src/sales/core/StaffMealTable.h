#pragma once
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

// One menu item sold in the range, by menu price column 1 to 3.
struct StaffMealRow {
    qint64 code = 0;
    QString name;
    double quantity[3] = {0, 0, 0};
    double unitPrice[3] = {0, 0, 0}; // the column's amount over its quantity
    double total = 0;                // all three columns, to the whole rial (ties to even)
    int resTalar = 0;
};

// The staff-meal table: every menu item of a listed category that was sold
// in the date range (any order, cash box, user or year), in menu order.
// Every unit price a column was sold at counts; column 4 never does.
class StaffMealTable {
public:
    explicit StaffMealTable(const Session &session); // checks the access level
    QVector<StaffMealRow> compute(const QString &from, const QString &to) const;
    // Replaces the workstation's Res_RepKarmandi rows in one transaction.
    QVector<StaffMealRow> fill(const QString &from, const QString &to) const;

private:
    const Session &m_session;
};

// The staff-meal totals: quantities sold in the range by price column 1 to
// 3, for the restaurant (customers other than 1 and 10), the hall
// (customer 10) and customer 1 (free price only), dishes kept out of the
// reports left out. A column without lines has no value.
struct StaffMealTotals {
    std::optional<double> restaurant[3];
    std::optional<double> hall[3];
    std::optional<double> both[3]; // customer 1, by price column
    double total(int column) const; // 0-based column; empty cells count 0
};
StaffMealTotals staffMealTotals(const Session &session, const QString &from, const QString &to); // checks the access level

} // namespace tarvelo::sales
