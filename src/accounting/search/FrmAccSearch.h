#pragma once
#include "accounting/books/RangeLists.h"
#include "accounting/search/SearchLayouts.h"
#include "accounting/search/VoucherSearch.h"
#include "accounting/turnover/Turnover.h"

#include <QDialog>
#include <QVariantMap>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTimer;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::search {

// The advanced reporting form: the account turnover over a code range (with
// the drill-down to an account's vouchers) and the voucher search, both over
// one fiscal year. Long work runs on the timer's tick after the busy panel
// shows; each result is kept as rows, and the printouts print those rows.
class FrmAccSearch : public QDialog {
    Q_OBJECT
public:
    explicit FrmAccSearch(Session &session, QWidget *parent = nullptr);

    // The year every query reads: the login year, or the refresh's choice.
    int year() const { return m_year; }

    // Requests: they show the busy panel and arm the timer.
    void cmdSearch_Click();
    void cmdSearchSh_Click();
    void cmdSearchSanad_Click();
    void GridView_DblClick();
    // The timer's tick: runs the last requested task once.
    void Timer1_Timer();

    void cmdCancelCode_Click();
    void cmdSabtCode_Click();
    void GridSanad_DblClick();
    void cmdPrintCode_Click();
    void cmdPrint_Click();
    void cmdRefresh_Click();
    void SSTab1_Click();
    void chooseLevel(books::Level level);
    void chooseByDescription(bool byDescription);
    // The leave check of a code box, as Enter or leaving the box runs it.
    bool checkCodeBox(QComboBox *box);

    // The values the buttons hand over.
    turnover::TurnoverRequest turnoverRequest() const;
    SearchRequest searchRequest() const;
    TurnoverPrint turnoverPrint() const;
    FoundVouchersPrint foundVouchersPrint() const;
    VoucherLinesPrint voucherLinesPrint() const;

    // How a voucher is shown; tests replace it. The map is the editor's opening mode.
    std::function<void(const QVariantMap &)> openEditor;

    QComboBox *cmbYear, *cmbYearTa;
    QPushButton *cmdRefresh;
    QRadioButton *optBoth, *optGhatee, *optMovaghat;
    QTableWidget *GridView, *GridSanad;
    QGroupBox *SSFrame3;
    QProgressBar *ProgressBar;
    QTimer *Timer1;
    QTabWidget *SSTab1, *SSTab2;
    QLineEdit *txtAzDate, *txtTaDate, *txtSearch, *txtDateRep, *txtSearchSanad;
    QRadioButton *optCode, *optDescCode, *optToCol, *optToMoeen, *optToTafsili;
    QComboBox *cmbCol, *cmbColTa, *cmbMoeen, *cmbMoeenTa, *cmbTafsili, *cmbTafsiliTa;
    QComboBox *cmbMarkazAz, *cmbMarkazTa, *cmbShAz, *cmbShTa;
    QLabel *lblCol, *lblMoeen, *lblTafsili, *lblDescCode, *lblDescCodeTa, *lblMarkazAz, *lblMarkazTa, *lblShAz, *lblShTa;
    QCheckBox *chkGroupMarkaz, *chkMarkazNew, *chkSumEnd, *chkCodeMarkaz, *chkGroupSh, *chkShNew, *chkSumEndSh, *chkCodeSh, *chkDateRepOk;
    QPushButton *cmdSearch, *cmdSearch1, *cmdSearchSh, *cmdPrintCode, *cmdSabtCode, *cmdCancelCode;
    QRadioButton *optDescSanad, *optItemSanad, *optAtf, *optBedBes, *optMarkaz;
    QPushButton *cmdSearchSanad, *cmdPrint, *cmdSabt, *cmdCancel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildCodesTab();
    QWidget *buildVouchersTab();
    QComboBox *codeBox(QWidget *parent, const char *name, books::CodeKind kind);
    void fillCombo();
    void request(int mode);
    void lockCriteria(bool locked);
    void hideResult(bool codesButtons, bool voucherButtons);
    void runTurnover();
    void runVoucherSearch();
    void runDrillOrOpen();
    void fillTurnoverGrid();
    void fillFoundGrid();
    void fillDrillGrid();
    void openVoucher(int number, bool final);
    void openPicker(QComboBox *box);
    books::Level level() const;
    VoucherKind vouchers() const;
    SearchKind searchKind() const;
    PrintHeader header(bool withLevel) const;
    void finishTask();

    Session &m_session;
    int m_year;
    int m_mode = 0; // the task of the next tick: 1 turnover, 2 voucher search, 3 drill-down or opening
    QVector<turnover::TurnoverRow> m_turnover;
    bool m_turnoverByFloating = false;
    QVector<FoundRow> m_found;
    SearchRequest m_foundRequest;
    DrillResult m_drill;
    QString m_descCol, m_descMoeen, m_descTafsili;
};

} // namespace tarvelo::accounting::search
