#pragma once
#include "cash/core/ExpenseReport.h"
#include "common/report/Layout.h"

#include <QStringList>

class QWidget;

namespace tarvelo::cash::expenselayouts {

// The expense list of the expenses screen's report tab: the rows its filter
// selects, numbered, with their total. With `ignoreCategory` it is the spare
// second list, which leaves the classification out of the selection.
class RptAccHazineh : public report::Report {
public:
    RptAccHazineh(const Session &session, ExpenseReportFilter filter, bool ignoreCategory = false);
    void dataInitialize() override;

private:
    const Session &m_session;
    ExpenseReportFilter m_filter;
    int m_rank = 0;
};

// The monthly profit summary: the six amounts as the screen's panels show them.
class RepSodSadeh : public report::Report {
public:
    RepSodSadeh(const Session &session, QStringList amounts);
    void dataInitialize() override;

private:
    QString m_restaurant, m_today;
    QStringList m_amounts;
};

// Preview windows as the registry opens them by name, from the filter or the six amounts.
QWidget *openExpenseList(Session &session, const QVariantMap &filter, bool ignoreCategory, QWidget *parent);
QWidget *openProfitSummary(Session &session, const QVariantMap &amounts, QWidget *parent);

} // namespace tarvelo::cash::expenselayouts
