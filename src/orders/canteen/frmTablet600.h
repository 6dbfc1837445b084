#pragma once
// The card canteen screen: a customer identified by card, wristband or typed
// subscription number buys one item per invoice, picked on the touch menu.
// The rules live in CanteenSale; this window shows their results.
#include "common/session/Session.h"
#include "orders/canteen/CanteenSale.h"
#include "orders/core/TabletLists.h"

#include <QHash>
#include <QWidget>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo::app::settings {
class LayoutPrinter;
}

namespace tarvelo::orders {

class CardReaderPort;

class frmTablet600 : public QWidget {
    Q_OBJECT
public:
    frmTablet600(Session &session, QWidget *parent = nullptr);

    // False when the user has no order settings; the window then closes.
    bool isReady() const { return m_ready; }
    bool orderOpen() const { return m_orderOpen; }

    void newOrder();
    void pressCategory(int slot); // 1..12
    void pressItem(int slot);     // 1..32
    void addItemToOrder(qint32 code);
    // The code box's click: false when the code is no customer's or is refused.
    bool lookUpCustomer();
    void cardSwiped(const QString &identifier);
    void saveOrder();
    qint64 lastSavedId() const { return m_lastSaved; }
    // The one line as priced and shown.
    const OrderLine &line() const { return m_line; }

    // Where the print routes' layouts go; the report engine unless a test
    // records them. Not owned.
    void setPrintOutput(app::settings::LayoutPrinter *output) { m_printOutput = output; }
    // Steps inside the save's transaction (tests).
    void setSaveStepHook(std::function<void(const QString &)> hook) { m_stepHook = std::move(hook); }

private:
    void buildUi();
    void load();
    void clearItemButtons();
    void showMessage(const QString &text);
    void printSaved(qint64 id);
    // An empty order of the working date; the customer on screen stays.
    void openOrder();
    // A new order starts with no customer: none of the last one's state stays.
    void clearCustomer();
    // A line or a customer on screen, not saved: what New and closing ask before dropping.
    bool holdsTypedWork() const;
    // Whether the code on screen is the customer last looked up.
    bool customerLookedUp() const;
    // Prices the order's line for the customer on screen and shows it.
    void priceLine();

    Session &m_session;
    CanteenSale m_sale;
    bool m_ready = false;
    bool m_orderOpen = false;
    bool m_ownPrice = false;
    qint64 m_customerCode = -1; // the customer looked up for this order; -1 none
    std::optional<db::Loaded> m_lookedUp; // his row as that lookup read it
    std::optional<db::Loaded> m_credit;   // his credit left as that lookup read it
    qint64 m_lastSaved = 0;
    QHash<qint32, TabletItem> m_menu; // the menu as the screen opened
    OrderLine m_line;
    std::function<void(const QString &)> m_stepHook;
    app::settings::LayoutPrinter *m_printOutput = nullptr;
    CardReaderPort *m_cardReader = nullptr;

    std::array<QPushButton *, 12> cmdDaste{};
    std::array<QPushButton *, 32> cmdKala{};
    std::array<qint32, 32> m_itemCodes{};
    QLineEdit *cmbSabtCode = nullptr;
    QLineEdit *cmbSabtName = nullptr;
    QLineEdit *txtType = nullptr;
    QLineEdit *lblEtebar = nullptr;
    QLabel *lblMsg = nullptr;
    QTableWidget *GridMaster = nullptr;
    QLabel *txtSabtBaghi = nullptr;
    QPushButton *cmdSabt = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdExit = nullptr;
    QComboBox *cmbZamanSefaresh = nullptr;
    QComboBox *cmbSetPrinterPaper = nullptr;
    QLabel *lblDate = nullptr;
};

} // namespace tarvelo::orders
