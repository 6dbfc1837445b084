#pragma once
#include "orders/couriers/CourierDispatch.h"
#include "orders/couriers/CourierTrips.h"
#include "orders/couriers/CourierWork.h"

#include <QDialog>
#include <QVariantMap>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolBar;

namespace tarvelo {
class Session;
}

namespace tarvelo::orders::couriers {

// The courier trips form. The open request's PeykFormMode picks the tab:
// 1, 3, 6 the trips of the opener's invoice (with IdSefaresh and what the
// order form shows, see CourierTrips::opener); 2 the courier work report and
// settlement; 4 the group assignment; 5 dispatch by barcode.
class FrmPeyk : public QDialog {
    Q_OBJECT
public:
    FrmPeyk(Session &session, const QVariantMap &request, QWidget *parent = nullptr);

    int mode() const { return m_mode; }

    QTabWidget *SSTab1 = nullptr;
    // Trips of the opener's invoice.
    QComboBox *cmbName = nullptr;
    QLineEdit *txtDate = nullptr;
    QLineEdit *txtStartTime = nullptr;
    QLineEdit *txtEndTime = nullptr;
    QLineEdit *txtDuration = nullptr;
    QLineEdit *txtMablagh = nullptr;
    QLineEdit *txtDaryafti = nullptr;
    QLineEdit *txtMandeh = nullptr;
    QPushButton *lblMablagh = nullptr;
    QLabel *lblMoshtariName = nullptr;
    QLabel *lblAddress = nullptr;
    QComboBox *cmbNumSefaresh = nullptr;
    QCheckBox *chkNoCloseForm = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *cmdEnd = nullptr;
    QToolBar *tlbPeyk = nullptr;
    QAction *actDel = nullptr, *actUndo = nullptr, *actUpdate = nullptr, *actEdit = nullptr, *actNew = nullptr;
    QTableWidget *GridPeyk = nullptr;
    QRadioButton *optR_Moshtari = nullptr, *optR_Today = nullptr, *optR_All = nullptr;
    // Courier work.
    QLineEdit *txtDateAz = nullptr;
    QLineEdit *txtDateTa = nullptr;
    QComboBox *cmbNamePeyk = nullptr;
    QComboBox *GroupWork = nullptr;
    QCheckBox *chkViewTasviyeh = nullptr;
    QCheckBox *chkDetial = nullptr;
    QCheckBox *chk8 = nullptr;
    QAction *actFilter = nullptr, *actUndoFilter = nullptr;
    QTableWidget *GridPeykRep = nullptr;
    QLabel *lblCount = nullptr;
    QLabel *lblSumCur = nullptr;
    QLabel *lblRepMsg = nullptr;
    QPushButton *cmdRepReport = nullptr;
    QPushButton *cmdTasviyeh = nullptr;
    // Group assignment.
    QLineEdit *txtDatePayk = nullptr;
    QAction *actGroupFilter = nullptr, *actGroupUndoFilter = nullptr;
    QTableWidget *ListView = nullptr;
    QComboBox *cmbAllNamePayk = nullptr;
    QPushButton *cmdAllPayk = nullptr;
    // Dispatch by barcode.
    QLineEdit *txtPeykBar = nullptr;
    QLineEdit *txtCode = nullptr;
    QLabel *lblNamePayek = nullptr;
    QLineEdit *txtFactorBar = nullptr;
    QLabel *lblFactorBar = nullptr;
    QLabel *lblMsg = nullptr;
    QLabel *lblDate = nullptr;
    QTableWidget *GridPeykBar = nullptr;
    QPushButton *cmdDel = nullptr;

    // Trips toolbar.
    void newTrip();
    void editTrip();
    void updateTrip();
    void undoTrip();
    void deleteTrip();
    void gridClicked(int row);
    void showView(CourierTrips::View view);
    void startClicked();
    void endClicked();
    void receivedShortcut();
    // Courier work.
    void search();
    void clearFilter();
    // The last listing read again (after a refused settlement).
    void relist();
    void settle();
    void printReport();
    void filterChanged();
    // Group assignment.
    void listWithoutCourier(bool sayWhenEmpty = true);
    void assignTicked();
    // Barcode tab.
    void scan();
    void removeScannedTrip();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A message on the status line, the scan box emptied and ready again.
    void sayOnScanLine(const QString &text);
    enum class TripState { Entry, Browse, Empty };
    QWidget *buildTripsTab();
    QWidget *buildWorkTab();
    QWidget *buildGroupTab();
    QWidget *buildBarcodeTab();
    void loadForInvoice();
    void loadWork();
    void loadGroup();
    void loadBarcode();
    void fillCouriers(QComboBox *box, bool blankFirst);
    void setTripState(TripState state);
    void lockEntry(bool locked);
    void fillFromOpener();
    void clearText();
    void rsToText(const QSqlRecord &trip);
    // After a refusal because another workstation changed the trip: the
    // list and the trip as stored now.
    void showStoredTrip();
    void reloadTrips();
    void fillGrid();
    void showWork(const QVector<QSqlRecord> &rows);
    void fillGridBar();
    CourierTrips::View currentView() const;
    CourierFilter filter() const;
    void finishEntry();

    Session &m_session;
    CourierTrips m_trips;
    CourierWork m_work;
    CourierDispatch m_desk;
    int m_mode = 0;
    OpenerInvoice m_opener;
    bool m_newTrip = false;
    bool m_editTrip = false;
    qint64 m_current = 0;
    std::optional<db::Loaded> m_tripStamp; // the shown trip as read, for the write's check
    QString m_shownCourier, m_shownNumber;  // its courier and invoice: kept where the lists lack them
    QVector<QSqlRecord> m_rows;
    QVector<qint64> m_lastSearch;
    QVector<QSqlRecord> m_lastRows;
    QVector<QSqlRecord> m_groupRows; // the invoices the group list shows, as read
    QVector<QSqlRecord> m_barRows; // the scanned trips the barcode grid lists
    bool m_lastSettled = false;
    bool m_lastOpenOfPeriod = false; // the last listing was the open courier work of the period
    std::optional<Courier> m_heldCourier;
};

} // namespace tarvelo::orders::couriers
