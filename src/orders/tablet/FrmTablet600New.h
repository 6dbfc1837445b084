#pragma once
// The tablet order screen: category buttons and an item list to touch, the
// order lines with a cell editor and an on-screen keypad, the order header
// and the save, edit and print commands. The work is TabletOrders' and the
// order core's; this window wires its widgets to an OrderDraft.
#include "common/session/Session.h"
#include "orders/core/MenuLookup.h"
#include "orders/core/OrderDraft.h"
#include "orders/core/OrderNumbers.h"
#include "orders/tablet/TabletOrders.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::orders::tablet {

class FrmTablet600New : public QWidget {
    Q_OBJECT
public:
    // What the keypad types into.
    enum KeypadTarget : int { NoTarget = 0, LineQuantity = 1, SubscriptionCode = 8, Persons = 10 };
    enum class Mode { None, New, Edit };

    explicit FrmTablet600New(Session &session, QWidget *parent = nullptr);
    ~FrmTablet600New() override;

    // False when the user has no order settings; the screen then closes.
    bool isReady() const { return m_ready; }

    // The commands, as the buttons and function keys run them.
    void newOrder();
    void undo();
    void save();
    void edit();
    void correction();
    void openInvoiceManager();
    // The invoice the invoice manager handed back: Edit opens it next.
    void chooseInvoice(qint64 id);
    void printInvoice();
    void pressWorkGroup(int slot); // 1 or 2
    void runKey(int qtKey);

    void pressCategory(int slot);  // 1..12
    void touchItem(int row);       // a row of the item list, 1 the first item
    void touchLine(int row, int column);
    void deleteLine();
    void plusOne();
    void minusOne();
    void pressDigit(int digit);
    void pressPoint();
    void pressEnter();
    void lookUpCustomer();
    void pickTable(int row);
    void pickMealTime(int row);

    void setPrintOutput(app::settings::LayoutPrinter *output) { m_printOutput = output; }

    Mode mode() const { return m_mode; }
    const OrderDraft &draft() const { return m_draft; }
    qint64 currentInvoiceId() const { return m_currentId; }
    int keypadTarget() const { return m_keypadTarget; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // An order with lines or an edit is not dropped without Undo's question.
    void closeEvent(QCloseEvent *event) override;
    // Before a New over what the screen holds: the question Undo asks when
    // lines are typed or an invoice is edited; true when the user lets it go.
    bool mayStartNewOver() const;

private:
    void buildUi();
    void loadLists();
    void fillItemList(const QString &category);
    void setHeaderEnabled(bool on);
    void clearHeader();
    // After a refused save: the figures of the refusal shown as stored now.
    void showStoredAfterRefusal(const QString &refusal);
    void setButtons(bool newOn, bool editOn, bool saveOn, bool correctionOn, bool undoOn);
    void recalculate();
    void showLines();
    void openQuantityEditor(int row);
    void quantityTyped(const QString &text, bool done = false);
    void typeIntoTarget(const QString &digit);
    void showInvoice(const StoredOrder &order);
    OrderHeader headerFromBoxes() const;

    Session &m_session;
    TabletOrders m_orders;
    bool m_ready = false;
    Mode m_mode = Mode::None;
    int m_keypadTarget = NoTarget;
    bool m_keypadAppend = false;
    LineQuantityTyping m_typing; // the quantity box of the current line
    bool m_correctionMode = false;
    bool m_showStock = false;
    int m_currentRow = 0;
    int m_currentColumn = 3;
    qint64 m_currentId = 0;  // the invoice saved last, or the one picked in the invoice manager
    std::optional<StoredOrder> m_editing;
    // The invoice picked in the invoice manager, as the screen shows it;
    // Edit opens it as shown.
    std::optional<StoredOrder> m_picked;
    // The customer row of the code last looked up, as that lookup read it;
    // the save hands it on while the order is priced for that code.
    QString m_lookedUpCode;
    std::optional<db::Loaded> m_lookedUp;
    QVector<ChangedLine> m_lastCorrection; // what the last correction save changed
    std::unique_ptr<MenuLookup> m_menu;
    OrderDraft m_draft;
    QString m_category;
    app::settings::LayoutPrinter *m_printOutput = nullptr;

    std::array<QPushButton *, 12> cmdDaste{};
    // The categories and work groups on the buttons, as named, whatever their captions show.
    std::array<QString, 12> m_categoryNames;
    std::array<QString, 2> m_groupNames;
    QTableWidget *GridDaste1 = nullptr;
    QLineEdit *cmbSabtCode = nullptr;
    QPushButton *cmdMoshtarek = nullptr;
    QLineEdit *cmbSabtName = nullptr;
    QComboBox *TedadNafarServise = nullptr;
    QComboBox *cmbSabtNumMiz = nullptr;
    QLabel *lblMsg = nullptr;
    QTableWidget *GridMiz = nullptr;
    std::array<QPushButton *, 10> cmdAdad{};
    QPushButton *cmdAdadE = nullptr;
    QPushButton *cmdEnter = nullptr;
    QTableWidget *GridZaman = nullptr;
    QTableWidget *GridMaster = nullptr;
    QLineEdit *txtGrid = nullptr;
    QComboBox *DescSefareshSub = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdSabt = nullptr;
    QPushButton *cmdEslahi = nullptr;
    QPushButton *cmdUndo = nullptr;
    QPushButton *cmdMin = nullptr;
    QPushButton *cmdDelItem = nullptr;
    QPushButton *cmdPlus = nullptr;
    QLabel *txtSabtBaghi = nullptr;
    std::array<QPushButton *, 2> cmdGroup{};
    QComboBox *cmbSetPrinterPaper = nullptr;
    QComboBox *cmbZamanSefaresh = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblSabtNumSefaresh = nullptr;
    QPushButton *cmdViewFactor = nullptr;
    QPushButton *cmdExit = nullptr;
};

} // namespace tarvelo::orders::tablet
