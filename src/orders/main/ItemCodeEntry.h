#pragma once
// The entry row of the grid tab: an item's code (or barcode, when the
// reader is switched on), its name as found, and the quantity that adds it
// to the order. The form's focus handling watches the code and quantity
// boxes and calls the panel on Enter.
#include "common/session/Session.h"
#include "orders/core/MenuLookup.h"

#include <QWidget>

#include <functional>

class QLineEdit;

namespace tarvelo::orders {

class ItemCodeEntry : public QWidget {
    Q_OBJECT
public:
    ItemCodeEntry(Session &session, MenuLookup &menu, QObject *boxWatcher, QWidget *parent = nullptr);

    // Adds one unit of the item to the order; false when refused.
    std::function<bool(qint32 code)> addItem;
    // The line just added takes the typed quantity.
    std::function<void(double quantity)> setLineQuantity;

    // Enter in the code box: the item is looked up; a scan adds it at once.
    void codeEntered();
    // Enter in the quantity box; `scanned`: the code came from the barcode
    // reader, which adds one unit a scan.
    void quantityEntered(bool scanned = false);
    // An item chosen by the name search: its quantity is asked next.
    void itemPicked(const QString &code, const QString &name);

    QLineEdit *txtCode = nullptr;
    QLineEdit *txtName = nullptr;
    QLineEdit *txtTedad = nullptr;

private:
    Session &m_session;
    MenuLookup &m_menu;
};

} // namespace tarvelo::orders
