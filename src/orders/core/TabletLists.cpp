/*
 * Reads the tablet's lists from the menu table afresh on each call, caching nothing; the item
 * codes tie a category's items to the full rows of the menu hash.
 */
#include "orders/core/TabletLists.h"
#include "common/db/Database.h"
#include "orders/core/MenuLookup.h"

#include <QSqlRecord>

namespace tarvelo::orders {

QHash<qint32, TabletItem> TabletLists::menu() const
{
    QHash<qint32, TabletItem> out;
    for (const QSqlRecord &r : m_main.rows(QStringLiteral("SELECT CodeGhaza, NameGhaza, MablaghGhaza FROM Res_tblGhaza"))) {
        const qint32 code = r.value(0).toInt();
        out.insert(code, {code, r.value(1).toString(), r.value(2).toDouble()});
    }
    return out;
}

QStringList TabletLists::categories() const
{
    QStringList out;
    // The order is the one menuCategories returns; only the names are kept.
    for (const MenuCategory &c : menuCategories(m_main))
        out << c.name;
    return out;
}

// The price is left at 0 here, so a caller that needs it takes it from menu() by code.
QVector<TabletItem> TabletLists::categoryItems(const QString &category) const
{
    QVector<TabletItem> out;
    for (const QSqlRecord &r :
         m_main.rows(QStringLiteral("SELECT CodeGhaza, NameGhaza FROM Res_tblGhaza WHERE NamayeshMenu = 0 AND DasteGhaza = ? ORDER BY CodeGhaza"),
                     {category}))
        out << TabletItem{r.value(0).toInt(), r.value(1).toString(), 0};
    return out;
}

} // namespace tarvelo::orders
