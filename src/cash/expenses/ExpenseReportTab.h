#pragma once
#include "cash/core/ExpenseReport.h"
#include "common/ui/FilterResult.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// The expense report tab: a date range and six optional filters, a sort,
// the listed expenses with their sum and count, and the printout.
class ExpenseReportTab : public QWidget {
    Q_OBJECT
public:
    explicit ExpenseReportTab(Session &session, QWidget *parent = nullptr);

    QLineEdit *txtRepFilter1 = nullptr, *txtRepFilter2 = nullptr, *txtRepDateYadAz = nullptr, *txtRepDateYadTa = nullptr,
              *txtRepCodeTaraf = nullptr, *cmbRepTaraf = nullptr;
    QComboBox *cmbDasteBandiRep = nullptr, *cmbRepGroup = nullptr, *cmbRepBazeh = nullptr, *cmbRepType = nullptr,
              *cmbRepSort = nullptr, *NameUserRep = nullptr;
    QPushButton *cmdRepDateYadAz = nullptr, *cmdRepDateYadTa = nullptr, *cmdRepTaraf = nullptr, *cmdRepReport = nullptr;
    QToolBar *tlbRepFilter = nullptr;
    QTableWidget *GridRepHazineh = nullptr;
    QLabel *lblRepCur = nullptr, *lblRepTedad = nullptr;

    // The mode's load: categories, the year's range and its expenses.
    void load();
    void filter();
    void undoFilter();
    ExpenseReportFilter currentFilter() const;
    void cmdRepTaraf_Click();
    void lookupParty();
    void cmdRepReport_Click();

private:
    void show(const ExpenseReportResult &result);
    void clearResult();

    Session &m_session;
    ui::FilterResult m_result; // what the list shown was made from
};

} // namespace tarvelo::cash
