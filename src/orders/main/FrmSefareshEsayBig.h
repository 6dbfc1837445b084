#pragma once
// The main order form: a touch tab of category and item buttons with a
// keypad, a grid tab with category lists and entry by code or barcode, the
// order lines, the header fields and the invoice totals. Money rules live in
// orders/core; this window only wires its widgets to an OrderDraft.
#include "common/session/Session.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderDraft.h"
#include "orders/core/OrderFormController.h"
#include "orders/core/OrderStore.h"
#include "app/settings/PrintWalk.h"
#include "orders/main/OrderCustomerState.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QCheckBox;
class QTabWidget;
class QHBoxLayout;
class QVBoxLayout;
class QTableWidget;
class QKeyEvent;
class QCloseEvent;
class QGridLayout;
class QLayout;

namespace tarvelo::callerid {
class FraCaller;
struct ListedCall;
} // namespace tarvelo::callerid

namespace tarvelo::orders {

class InvoiceListPanel;
class InvoicePaymentBar;
class OrderTotalsPanel;
class OrderDevicesPanel;
class OrderCustomerPanel;
class TouchMenuPanel;
class MenuListsPanel;
class ItemSearchPanel;
class OrderLinesPanel;
class OrderHeaderPanel;
class OrderCommandBar;
class ItemCodeEntry;
class OrderLineEntry;
class OrderKeypad;
class OrderCustomerLookup;
class OrderRecordCommands;
class OrderInvoiceTab;
struct OrderFormParts;

class FrmSefareshEsayBig : public QWidget {
    Q_OBJECT
public:
    // What the keypad types into; every other value means nothing.
    enum KeypadTarget : int { NoTarget = 0, LineQuantity = 1, SubscriptionCode = 8, AmountReceived = 9 };

    FrmSefareshEsayBig(Session &session, int orderFormKind, QWidget *parent = nullptr);
    ~FrmSefareshEsayBig() override;

    // False when the user has no order settings; the window then closes.
    bool isReady() const { return m_ready; }

    // The form's commands, as its buttons and keys run them.
    void newOrder();                 // New
    bool addItemToOrder(qint32 code); // one unit of the item; false when refused
    void recalculate();              // recomputes lines and totals into the boxes
    void pressCategory(int slot);    // 1..12
    void pressItem(int slot);        // 1..32
    void pressDigit(int digit);
    void pressPoint();
    void pressEnter();
    void lookUpCustomer();           // by the subscription-code box

    // Saved invoices: the record commands of the form's buttons and keys.
    void loadInvoice(qint64 id);     // shows a saved invoice (the invoice list's choice)
    void editInvoice();              // Edit
    void saveOrder();                // Save
    void correctionSave();           // Correction: saves an edit and prints only the changes
    void undo();                     // Undo
    void deleteInvoice();            // Delete
    void runKey(int qtKey);          // F1..F12 from anywhere on the form
    void refreshStock();             // remaining quantities of the item grids
    void openNewForm();              // a further order window beside this one
    void toggleSettleOnSave();

    // The customer side and the invoice tab.
    void pickCustomer();                 // F7 in the code box, the button beside it
    virtual void openCustomerRegister(); // F9
    void cardSwiped(const QString &identifier);
    void runStaffMeals();                // the staff-meal button
    void setKeepCallerAddress(bool keep);
    InvoiceListPanel *invoiceList() const;
    const OrderCustomerState &customerState() const;
    // The customer the boxes show, as this form's own write of him left him.
    void keepLookedUp(const db::Loaded &version);

    const OrderFormController &controller() const { return m_controller; }
    // The invoice this window shows, as it was loaded or saved.
    const std::optional<StoredOrder> &shownInvoice() const;
    bool correctionMode() const;

    // Prints the invoice this window shows along the user's routes of the
    // chosen work group (F12, the print button; the save prints with
    // `fromSave`, a correction save with the changed lines).
    void printInvoice(bool fromSave = false, const QVector<ChangedLine> *correction = nullptr);
    // A work-group button (1..6): chooses its group, then saves the open
    // order (which prints to it) or reprints the invoice shown.
    void pressWorkGroup(int slot);
    // Where the print routes' layouts go; the report engine unless a test
    // records them. Not owned.
    void setPrintOutput(app::settings::LayoutPrinter *output);

    int keypadTarget() const;
    bool keypadAppend() const;
    bool isEntering() const;
    // Something typed into the new order being entered: a line, or a box a new order starts empty.
    bool typedIntoNewOrder() const;
    // An order being typed or an invoice being edited: the question Undo
    // asks, before a way out drops it; true when nothing is typed or the
    // user lets it go.
    bool mayDropEntry() const;
    const OrderDraft &draft() const { return m_draft; }
    // The invoice manager, shown modally; the invoice chosen there is shown
    // here unless an order with lines is being entered (the takeaway and
    // dining-hall forms, which have no invoice tab of their own).
    void openInvoiceManager();
    MenuLookup &menu() { return *m_menu; }

    // A call of the caller-ID list taken as an order.
    void takeCall(const callerid::ListedCall &call);
    callerid::FraCaller *callerFrame() const { return FraCaller; }

    // Paying the invoice this window shows (the invoice list's choice): in
    // cash or undone (F10 with no order open), on a card terminal, or split
    // over cash and card parts.
    void settleChosen();
    void payChosenByCard();
    void splitChosen();

signals:
    // The invoice's payment changed; the invoice list refreshes its row.
    void invoiceMoneyChanged(qint64 invoiceId);

protected:
    // Another order screen over the same widgets: `policy` says what differs.
    FrmSefareshEsayBig(Session &session, int orderFormKind, ScreenPolicy policy, QWidget *parent);

    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // What a screen over this form adds, at the points where it differs.
    virtual OrderHeader headerFromBoxes() const;
    virtual FormCommand commandForKey(int qtKey) const { return m_controller.commandForKey(qtKey); }
    virtual void customerFound(const FoundCustomer &) {}
    // The customer looked up before is no longer the order's (unknown code
    // or card, second purchase declined).
    virtual void customerForgotten() {}
    virtual void invoiceShown(const StoredOrder &) {}
    virtual void orderFieldsCleared() {}
    // A header box the screen requires is empty: the screen has said so and
    // the save stops before anything is written.
    virtual bool headerRefused() { return false; }
    // The caption of a form that keeps its own whatever the customer; empty:
    // the order form's caption with the customer's name.
    QString m_ownCaption;
    // The touch tab: its category and item buttons and its keypad.
    TouchMenuPanel *touchMenu() const { return m_touchMenu; }
    // The once-a-day question of a code the save finds not yet asked about;
    // false when the user answered no.
    bool secondPurchaseAnswered();
    // The customer of the code in the box was looked up and the screen shows
    // what the save will store; false stops the save.
    bool customerLookedUpForSave();
    void forgetCustomer();
    // The menu and the customer's contract read again, the order repriced.
    void showCurrentPrices();
    // The order's transaction has committed; a failure here never undoes it.
    virtual void orderWritten(const SaveResult &, bool wasEdit) { Q_UNUSED(wasEdit) }
    // The call list's register button; `knownCode` is the caller's code when
    // the caller is already a customer.
    virtual void registerCaller(const QString &number, qint64 knownCode);
    // The layouts this screen prints along the routes (name -> layout).
    virtual QHash<QString, QString> printLayouts() const;

    void buildUi();
    QWidget *buildHeader();
    QWidget *buildCommands();
    QWidget *buildTotals();
    QWidget *buildGridTab();
    QWidget *buildTouchTab();
    void wireCommandObjects();
    void wireInvoiceTab();
    void loadOrderSettings();
    void loadCategories();
    void setEntryLocked(bool locked);
    void applyState();
    void prepareWindow();
    void prepareStaffGuestControls();
    bool closeIfScratchOutdated();
    void writeDefaults();
    // Shows only the first item grid of the grid tab, across its width.
    void keepOneItemPanel();
    void totalsBesideTheTabs();

    Session &m_session;
    int m_orderFormKind = 0;
    bool m_ready = false;
    bool m_showStock = false;

    std::unique_ptr<MenuLookup> m_menu;
    OrderFormController m_controller;
    OrderDraft m_draft;
    // What the command objects share, and the objects themselves: the
    // lines and totals, the keypad and boxes, the customer side, the record
    // commands and the invoice tab.
    std::unique_ptr<OrderFormParts> m_parts;
    std::unique_ptr<OrderLineEntry> m_entry;
    OrderKeypad *m_keypad = nullptr;
    OrderCustomerLookup *m_customer = nullptr;
    std::unique_ptr<OrderRecordCommands> m_record;
    OrderInvoiceTab *m_invoiceTab = nullptr;

    QTabWidget *SSTab1 = nullptr;
    QTableWidget *GridMaster = nullptr;
    QLineEdit *txtGrid = nullptr;
    QLineEdit *DescSefareshSub = nullptr;
    QLineEdit *txtCode = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtTedad = nullptr;
    QFrame *FraGhaza = nullptr;
    QTableWidget *GridGhaza = nullptr;
    QLineEdit *txtSearchGhaza = nullptr;
    // The totals block, moved from the order's column (m_totalsColumn while
    // it is there) to the tabs' column as the form is built.
    QWidget *m_totalsFrame = nullptr;
    OrderTotalsPanel *m_totals = nullptr;
    TouchMenuPanel *m_touchMenu = nullptr;
    MenuListsPanel *m_menuLists = nullptr;
    ItemSearchPanel *m_itemSearch = nullptr;
    OrderLinesPanel *m_lines = nullptr; // the order lines, their editors and buttons
    QVBoxLayout *m_totalsColumn = nullptr;
    QVBoxLayout *m_tabsColumn = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdSabt = nullptr;
    QPushButton *cmdEslahi = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *cmdDel = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdTasviyeh = nullptr;
    InvoicePaymentBar *m_payment = nullptr;
    QPushButton *cmdNewForm = nullptr;
    QPushButton *cmdOSK = nullptr;
    OrderDevicesPanel *m_devices = nullptr;
    callerid::FraCaller *FraCaller = nullptr; // the devices panel's call list
    QCheckBox *chkNoPrint = nullptr;
    QCheckBox *chkSaveCur = nullptr;
    QLabel *lblSabtNumSefaresh = nullptr;
    QLabel *lblDate = nullptr;
    QLineEdit *txtVarNumRecSefaresh = nullptr;
    QComboBox *cmbSetPrinterPaper = nullptr;
    std::array<QPushButton *, 6> cmdGroup{};
    QPushButton *cmdPlus = nullptr;
    QPushButton *cmdMin = nullptr;
    QPushButton *cmdDelItem = nullptr;
    QComboBox *cmbSabtCode = nullptr;
    QComboBox *cmbSabtName = nullptr;
    QComboBox *cmbSabtNumMiz = nullptr;
    QComboBox *cmbZamanSefaresh = nullptr;
    QComboBox *cmbPager = nullptr;
    QComboBox *TedadNafarServise = nullptr;
    QLineEdit *txtAddress = nullptr;
    // The header panel and its layout, below which a screen adds its own boxes.
    OrderHeaderPanel *m_header = nullptr;
    OrderCommandBar *m_commands = nullptr;
    ItemCodeEntry *m_itemEntry = nullptr;
    QGridLayout *m_headerGrid = nullptr;
    QComboBox *DescSefaresh = nullptr;
    QCheckBox *chkCurV = nullptr;
    // The totals panel's boxes and figures, as the form and its screens use them.
    QLabel *lblSabtMablaghCol = nullptr;
    QLabel *lblMaliyat = nullptr;
    QLabel *lblDescMaliyat = nullptr;
    QLabel *lblRound = nullptr;
    QLabel *lblBaghi = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *lblFactorBefor = nullptr;
    QLabel *lblEtebar = nullptr;
    QFrame *FraDaryaft = nullptr;
    QLineEdit *txtDaryafti = nullptr;
    QLabel *lblBazPardakht = nullptr;
    QLineEdit *txtTakhfif = nullptr;
    QLineEdit *txtSabtTakhfif = nullptr;
    QLineEdit *txtSayerAdd = nullptr;
    QLineEdit *CurSayer = nullptr;
    QLineEdit *txtSabtHamle = nullptr;
    QLineEdit *CurPakage = nullptr;
    QLineEdit *CurServies = nullptr;
    QLineEdit *txtSabtBaghi = nullptr;
    QList<QWidget *> m_entryFields;

    // The customer row, with what is kept of the customer looked up last.
    OrderCustomerPanel *m_customerPanel = nullptr;
    QPushButton *cmdKarmandi = nullptr;
};

} // namespace tarvelo::orders
