#pragma once
// What the canteen tablet lists: the menu's names and prices, the categories
// its twelve buttons show and the items a category offers. No widgets.
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::orders {

struct TabletItem {
    qint32 code = 0; // CodeGhaza
    QString name;    // NameGhaza
    double price = 0; // MablaghGhaza
};

class TabletLists {
public:
    explicit TabletLists(const db::Database &main) : m_main(main) {}

    // Every menu row by code, hidden ones included, as the screen opens.
    QHash<qint32, TabletItem> menu() const;
    // The categories by display priority, then Persian name.
    QStringList categories() const;
    // The items of `category` shown in the sales menus, by code (code and name).
    QVector<TabletItem> categoryItems(const QString &category) const;

private:
    const db::Database &m_main;
};

} // namespace tarvelo::orders
