#pragma once
#include "accounting/profit/ProfitService.h"
#include "common/db/Database.h"
#include "common/report/Layout.h"

#include <QHash>

namespace tarvelo::accounting::profit {

// What a statement printout shows besides its rows: the heading's texts.
struct StatementHeading {
    QString restaurant, today, fromDate, toDate;
};

// The computed statement: rows under their groups, each group's total and
// the net result. Prints the rows it is given, never what another run left.
class RepSodNew : public report::Report {
public:
    RepSodNew(QVector<StatementRow> rows, StatementHeading heading);
    void dataInitialize() override;

private:
    QVector<StatementRow> m_rows;
    StatementHeading m_heading;
    // Per group code: added less deducted. Its sign gives the group's side
    // (below zero: deducted), its size the group's total on that side.
    QHash<qint64, double> m_groupSum;
};

// The second print of the same range: one line per profit-and-loss account of
// the working year's chart with its debit and credit sums and balance.
class RepSod : public report::Report {
public:
    RepSod(const Session &session, const VoucherRange &range, StatementHeading heading);
    void dataInitialize() override;

private:
    db::Database m_db;
    int m_year;
    VoucherRange m_range;
    StatementHeading m_heading;
    QHash<QString, QString> m_names;
};

} // namespace tarvelo::accounting::profit
