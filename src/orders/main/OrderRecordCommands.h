#pragma once
// The record commands of the main order form: New, showing a saved invoice,
// Edit, Save and the correction save, Undo, Delete, the settle-on-save
// switch, printing and the work-group buttons. The rules are the order
// core's (OrderStore, OrderFormController, SaveRefusals, PrintDispatch);
// this object runs them on the panels' boxes and shows their results. What a
// screen over the form adds comes in through the functions the form sets.
#include "orders/main/OrderFormParts.h"
#include "app/settings/PrintWalk.h"

#include <QHash>
#include <QString>

#include <functional>

class QWidget;

namespace tarvelo::orders {

class OrderLineEntry;
class OrderCustomerLookup;

class OrderRecordCommands {
public:
    OrderRecordCommands(OrderFormParts &parts, OrderLineEntry &entry, OrderCustomerLookup &customer, QWidget *window);

    void newOrder();
    void loadInvoice(qint64 id);
    void showInvoice(const StoredOrder &o);
    void openInvoiceManager();
    void editInvoice();
    void undo();
    void saveOrder();
    void correctionSave();
    void deleteInvoice();
    void toggleSettleOnSave();
    void printInvoice(bool fromSave, const QVector<ChangedLine> *correction);
    void pressWorkGroup(int slot);
    // The menu and the customer's contract read again, the order repriced.
    void showCurrentPrices();
    // Every header and amount box empty, nothing of the customer before.
    void clearOrderFields();
    // The invoice shown goes, an order being entered stays.
    void clearShown();
    // A payment was made here: the next save starts unsettled.
    void settledElsewhere() { m_saveAsSettled = false; }

    bool correctionMode() const { return m_correctionMode; }
    app::settings::LayoutPrinter *printOutput = nullptr;

    // What the commands need from the form and the screen over it.
    std::function<void()> stateChanged;                           // the buttons follow the record state
    std::function<OrderHeader()> headerOfBoxes;                   // the header as the boxes hold it
    std::function<bool()> screenRefusesHeader;                    // a box the screen requires is empty
    std::function<void(const SaveResult &, bool wasEdit)> written; // the order's transaction committed
    std::function<void(const StoredOrder &)> shownOnScreen;       // the screen's own boxes of an invoice
    std::function<void()> screenFieldsCleared;                    // the screen's own boxes emptied
    std::function<QHash<QString, QString>()> layoutsToPrint;      // name -> layout
    std::function<void()> stockMayHaveChanged;
    // A write or a read was refused for what another workstation did: a
    // list of invoices on the screen is filled again from what is stored.
    std::function<void()> listMayBeStale;
    std::function<void(qint64 id)> invoiceDeleted;                // an invoice this window deleted

private:
    OrderFormParts &m_parts;
    OrderLineEntry &m_entry;
    OrderCustomerLookup &m_customer;
    QWidget *m_window;
    bool m_saveAsSettled = false;
    bool m_correctionMode = false;
    double m_keptDiscountPercent = 0;
    double m_keptOtherPercent = 0;
    QString m_nextCustomerCode;
};

} // namespace tarvelo::orders
