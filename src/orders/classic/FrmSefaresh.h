#pragma once
// The classic, keyboard-driven order form (caption "ثبت سفارش"). Mode 1
// takes orders; mode 2 shows only the per-user order settings tab. The
// widgets only show and collect: numbering, checks, totals, saving and
// printing are ClassicOrderService and the order core.
#include "app/settings/PrintWalk.h"
#include "common/session/Session.h"
#include "orders/classic/ClassicKeys.h"
#include "orders/classic/ClassicOrderService.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderTotals.h"

#include <QHash>
#include <QPointer>
#include <QSqlRecord>
#include <QWidget>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTimer;
class QToolBar;

namespace tarvelo::orders::classic {

class OrderSettingsTab;
class FrmSelect;

class FrmSefaresh : public QWidget {
    Q_OBJECT
public:
    FrmSefaresh(Session &session, int mode, QWidget *parent = nullptr);

    // False when the form closed itself while opening (no menu, no cash box).
    bool isReady() const { return m_ready; }
    bool isEntering() const { return m_new || m_edit; }

    // The order toolbar's commands, by key.
    void pressNew();
    void pressEdit();
    void pressUpdate();
    // The customer of the code in the box was looked up; false stops the save.
    bool customerLookedUpForSave();
    void pressNext();
    void pressPrev();
    void pressUndo();
    void pressDelete();
    void pressPrint();
    QAction *action(const QString &key) const { return m_actions.value(key); }

    // The line editor: a code or name looked up, the quantity committed.
    void lookUpItemCode();
    void lookUpItemName();
    void commitLine();
    void choosePrice(int row);
    void deleteLine();
    // A pick of the menu picker: written into the current line, then the
    // next line is entered.
    void writePickedLine(qint32 code, const QString &quantity, double unitPrice);
    void openPicker();

    // The header's buttons: the customer picker (F12 or the button), the
    // customer register, the order-place and table definitions, the courier
    // trips, the caller-ID panel and the print routes. Each opens another
    // area's screen by name and refreshes the boxes it feeds.
    void pickCustomer(bool fromButton);
    void openCustomerRegister();
    void openPlaceDefinitions();
    void openTableDefinitions();
    void openCourier();
    void openCallerPanel();
    void openPrintRoutes();

    // The payment captions: "نقدي", "اعتباري", "باقيمانده".
    void payAllAs(const QString &box);
    // A row chosen in the period list or the year list.
    void chooseListRow(int row, bool yearList);

    // The key dispatcher for a key pressed in a control of `zone`.
    void dispatch(const KeyPress &press);
    // Recomputes the amounts from the lines and the boxes.
    void recalculate();

    // Where the print walk sends its layouts (the report engine when unset).
    void setPrintOutput(app::settings::LayoutPrinter *printer) { m_printOutput = printer; }
    OrderSettingsTab *settingsTab() const { return m_settingsTab; }
    const QVector<OrderLine> &lines() const { return m_lines; }
    int currentLine() const { return m_row; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildOrderTab(QWidget *tab);
    void fillCombos();
    void enterOrderTaking();
    void lockOrder(bool locked);
    void clearOrder();
    void setToolbar(const char *state);
    void refreshPeriodList(bool ascending, bool wholeYear = false);
    void refreshYearList();
    void showOrder(qint64 id, bool fromYearList = false);
    void showLines();
    void loadEditorFromRow();
    void writeLine(double unitPrice);
    void nextRow();
    void fillCustomerLists();
    void fillPlaceList();
    void fillTableList();
    void openDefinitions(QComboBox *box, int mode, void (FrmSefaresh::*refill)());
    void readCallerIdSettings();
    // Lays the line editor over the current row's cells and the price
    // chooser beside its quantity cell.
    void placeEditor();
    void showEditor(bool shown);
    void lookUpCustomerByCode(bool fromList);
    void lookUpCustomerByName();
    void lookUpPlace();
    bool checkTable();
    void printShown(bool fromSave);
    void forward(QWidget *w, KeyZone zone, bool lettersArmed = false);
    ClassicHeader header() const;
    double wholeOf(const QLineEdit *box) const;

    Session &m_session;
    int m_mode = 1;
    bool m_ready = true;
    bool m_started = false; // the user's period allows taking orders
    ClassicOrderService m_service;
    std::optional<OrderSettingsRow> m_settings;
    ClassicPeriod m_period;
    qint64 m_cashBox = 0;
    MenuLookup m_menu;
    bool m_new = false;
    bool m_edit = false;
    std::optional<StoredOrder> m_shown;
    QVector<QSqlRecord> m_periodRows;
    int m_periodPos = -1;
    QVector<QSqlRecord> m_yearRows;
    QVector<OrderLine> m_lines; // the grid's rows, the row in entry included
    int m_row = 0;
    double m_pendingPrice = 0;
    bool m_secondPrice = false;
    TotalsResult m_totals;
    // The code the customer boxes were last filled for (a lookup or a shown
    // order); a save under another code looks it up first.
    QString m_pricedFor;
    TypedAmounts m_typed; // the amount boxes as the last recalculation read them
    app::settings::LayoutPrinter *m_printOutput = nullptr;
    QHash<QObject *, QPair<KeyZone, bool>> m_forwarding;
    bool m_callerIdPresent = false; // the caller-ID box recorded in the settings
    QPointer<QWidget> m_callerPanel;

    QTabWidget *SSTab1 = nullptr;
    OrderSettingsTab *m_settingsTab = nullptr;
    QToolBar *tblSefaresh = nullptr;
    QHash<QString, QAction *> m_actions;
    QLabel *lblSabtSandogh = nullptr, *lblSefareshGirandeh = nullptr, *lblDate = nullptr, *lblTime = nullptr,
           *lblSabtNumSefaresh = nullptr, *lblSabtType = nullptr, *lblTimeSabt = nullptr;
    QComboBox *cmbZamanSefaresh = nullptr;
    QComboBox *cmbSabtCode = nullptr, *cmbSabtName = nullptr, *cmbSabtServ = nullptr, *cmbSabtCodeMahal = nullptr,
              *cmbSabtNumMiz = nullptr;
    QLineEdit *txtSabtDesc = nullptr, *txtSabtNameMahal = nullptr, *txtSabtTedad = nullptr, *lblSabtAddress = nullptr,
              *txtVarNumRecSefaresh = nullptr;
    QCheckBox *chkNoPrint = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdSabtCode = nullptr, *cmdSabtCodeMahal = nullptr, *cmdSabtNumMiz = nullptr;
    QPushButton *cmdSabtMoshtarek = nullptr, *cmdSabtPeyk = nullptr, *cmdCallerID = nullptr, *cmdSetPrinter = nullptr;
    QPointer<FrmSelect> m_picker;
    QTableWidget *GridMasterSub = nullptr, *GridPrice = nullptr;
    QComboBox *cmbSabtGridCode = nullptr, *cmbSabtGridName = nullptr, *cmbSabtGridTedad = nullptr;
    QLabel *lblSabtMablaghSefaresh = nullptr, *lblSabtMablaghCol = nullptr, *txtEtebar = nullptr;
    QLineEdit *txtSabtServis = nullptr, *txtSabtHamle = nullptr, *txtSabtBastehBandi = nullptr, *CurSayer = nullptr,
              *txtDescSayer = nullptr, *txt3Maliyat = nullptr, *txtSabtTakhfif = nullptr, *txtSabtEtebari = nullptr,
              *txtSabtDaryafti = nullptr, *txtSabtBaghi = nullptr;
    QPushButton *lblNaghdi = nullptr, *lblEtebari = nullptr, *lblBaghi = nullptr;
    QTabWidget *SSTab2 = nullptr;
    QTableWidget *GridMaster = nullptr, *GridMasterTotal = nullptr;
    QTimer *Timer1 = nullptr;
};

} // namespace tarvelo::orders::classic
