#pragma once
// The name search of the grid tab (Ctrl in the code box opens it): the
// visible items whose name holds the typed fragment; Enter on the list picks
// one for the code box. The form's focus handling watches the list and box.
#include "orders/core/MenuLookup.h"

#include <QFrame>

#include <functional>

class QLineEdit;
class QTableWidget;

namespace tarvelo::orders {

class ItemSearchPanel : public QFrame {
    Q_OBJECT
public:
    ItemSearchPanel(MenuLookup &menu, QObject *boxWatcher, QWidget *parent = nullptr);

    // Shown with the items of the fragment typed before, the box focused.
    void open();
    // Lists the items whose name holds `fragment`; none: the list hides.
    void search(const QString &fragment);
    // The list's current item goes to the form; the search closes.
    void pickCurrent();

    std::function<void(const QString &code, const QString &name)> picked;

    QTableWidget *GridGhaza = nullptr;
    QLineEdit *txtSearchGhaza = nullptr;

private:
    MenuLookup &m_menu;
};

} // namespace tarvelo::orders
