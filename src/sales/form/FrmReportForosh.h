#pragma once
#include "sales/core/SalesFilter.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesStatistics.h"
#include "common/ui/FilterResult.h"

#include <QDialog>
#include <QSqlRecord>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace tarvelo::sales {

class ClosingTab;
class SalesListModel;

// The sales operations form: one job per opening, chosen by the mode
// (1 closing the cash box, 2 sales report, 3 statistics); the other tabs
// stay disabled.
class FrmReportForosh : public QDialog {
public:
    FrmReportForosh(Session &session, int mode, QWidget *parent = nullptr);

    // The report tab's fields as they stand, for the filter.
    SalesFilterFields filterFields() const;
    // The closing tab, for the screens that fill it.
    QWidget *closingTab() const { return m_closingTab; }

    QTabWidget *SSTab1 = nullptr;
    ClosingTab *closing = nullptr; // mode 1 only
    // Report tab.
    QLineEdit *txtRepDateAz = nullptr, *txtRepDateTa = nullptr, *txtRepTedad = nullptr;
    QComboBox *cmbRepSandogh = nullptr, *cmbUser = nullptr, *cmbRepServ = nullptr, *cmbRepZamanSefaresh = nullptr;
    QComboBox *cmbRepCodeMahal = nullptr, *cmbRepCodeMoshtari = nullptr, *cmbRepNameMoshtari = nullptr;
    QComboBox *cmbRepCodeKala = nullptr, *cmbRepNameKala = nullptr, *cmbRepTedad = nullptr;
    QComboBox *cmbTypeMoshtari = nullptr, *cmbDaste = nullptr, *cmbRep = nullptr;
    QLabel *lblRepMahal = nullptr, *lblRepCount = nullptr;
    QRadioButton *optAll = nullptr, *optBed = nullptr, *optNaqd = nullptr, *optPoz = nullptr;
    QRadioButton *optRepDate = nullptr, *optRepSandogh = nullptr, *optRepServ = nullptr, *optRepMoshtari = nullptr,
                 *optRepKala = nullptr;
    QCheckBox *chkNoeSabt = nullptr, *chkRepKalaSale = nullptr, *chkPrinterHot = nullptr, *chkRepKala = nullptr;
    QPushButton *cmdFillter = nullptr, *cmdUndoFillter = nullptr, *cmdRepReport = nullptr, *cmdViewM = nullptr;
    QTableView *GridRepReport = nullptr; // read a page at a time (SalesListModel)
    // Statistics tab.
    QLineEdit *txtDateAzAmar = nullptr, *txtDateTaAmar = nullptr;
    QVector<QRadioButton *> optAmar; // opt01..opt08
    QPushButton *cmdAmarFillter = nullptr, *cmdRepAmar = nullptr;
    QTableWidget *GridAmar = nullptr;

    // Handlers, public so tests drive them as the buttons do.
    void runFilter();
    void undoFilter();
    void printReport();
    void runStatistic(Statistic statistic);
    void exportStatistics();

private:
    QWidget *buildReportTab();
    QWidget *buildStatisticsTab();
    void loadReportTab();
    void resetResult();
    void switchListMode(bool itemMode);
    // Shows the listing in the grid; false (grid left alone) when it is empty.
    bool showList(const SalesListing &listing, bool itemMode);
    void lookUpGoods();
    void lookUpPlace(bool reset);
    void lookUpCustomerByCode();
    void lookUpCustomerByName();
    void pickCustomer();
    Statistic chosenStatistic() const;

    Session &m_session;
    int m_mode;
    QWidget *m_closingTab = nullptr;
    StatisticTable m_statistic;
    SalesListModel *m_list = nullptr;
    ui::FilterResult m_result; // what the list shown was made from
};

} // namespace tarvelo::sales
