/*
 * Finds menu items for the order screens in a copy of the menu held in memory, and reads the menu
 * table again when a lookup misses. MenuLookup owns one MenuSnapshot, which refresh() replaces as
 * a whole; the lookups by code, barcode and shortcut search it and hand out pointers into it. Such
 * a pointer must not be kept across a later lookup, as a miss there replaces the rows it points
 * to. The lists by name and category and currentRows() query the database directly, return copies
 * and leave the snapshot alone.
 */
#include "orders/core/MenuLookup.h"

#include "common/core/Reader.h"
#include "common/db/TextMatch.h"
#include "orders/core/OrderTexts.h"

#include <limits>

#include <QSqlRecord>

namespace tarvelo::orders {

namespace {
const QString kMenuColumns = QStringLiteral(
    "CodeGhaza, NameGhaza, DasteGhaza, ZamanServ, NameMenu, NamayeshMenu, ResTalar, MablaghGhaza, MablaghGhaza2, "
    "txtGhazaMablagh3, chkBasteBandi, MablaghBaste, chkNoTakhfif, OlaviyatGhaza");
} // namespace

// Columns are read by name, so their order in the query is free, but each query has to select all
// of kMenuColumns. A NULL NamayeshMenu becomes 0 and the item counts as shown, which agrees with
// the COALESCE in the list queries.
MenuItemRow menuItemFrom(const QSqlRecord &row)
{
    MenuItemRow m;
    m.code = row.value(QStringLiteral("CodeGhaza")).toInt();
    m.name = row.value(QStringLiteral("NameGhaza")).toString();
    m.category = row.value(QStringLiteral("DasteGhaza")).toString();
    m.barcode = row.value(QStringLiteral("ZamanServ")).toString();
    m.shortcut = row.value(QStringLiteral("NameMenu")).toString();
    m.hidden = row.value(QStringLiteral("NamayeshMenu")).toInt() != 0;
    m.saleKind = row.value(QStringLiteral("ResTalar")).toInt();
    m.salePrice = row.value(QStringLiteral("MablaghGhaza")).toDouble();
    const QVariant special = row.value(QStringLiteral("MablaghGhaza2"));
    m.specialPriceSet = !special.isNull();
    m.specialPrice = special.toDouble();
    m.thirdPrice = row.value(QStringLiteral("txtGhazaMablagh3")).toDouble();
    m.packaging = row.value(QStringLiteral("chkBasteBandi")).toInt() != 0;
    m.packagingCost = row.value(QStringLiteral("MablaghBaste")).toDouble();
    m.noDiscount = row.value(QStringLiteral("chkNoTakhfif")).toInt() != 0;
    m.priority = row.value(QStringLiteral("OlaviyatGhaza")).toInt();
    return m;
}

// When a code occurs twice the earlier row wins. The queries that fill a snapshot sort by IdGhaza,
// so refresh() and currentRows() settle on the same row. The hash holds positions, which is why
// the rows must not be reordered afterwards.
MenuSnapshot::MenuSnapshot(QVector<MenuItemRow> rows)
    : m_rows(std::move(rows))
{
    for (int i = 0; i < m_rows.size(); ++i)
        if (!m_byCode.contains(m_rows[i].code))
            m_byCode.insert(m_rows[i].code, i);
}

// The pointer leads into this snapshot's own rows. A caller of currentRows() has to keep the
// returned snapshot alive while using it.
const MenuItemRow *MenuSnapshot::find(qint32 code) const
{
    const auto it = m_byCode.constFind(code);
    return it == m_byCode.constEnd() ? nullptr : &m_rows[*it];
}

MenuLookup::MenuLookup(db::Database main)
    : m_main(std::move(main))
{
    refresh();
}

void MenuLookup::refresh()
{
    QVector<MenuItemRow> rows;
    for (const QSqlRecord &r : m_main.rows(QStringLiteral("SELECT %1 FROM Res_tblGhaza ORDER BY IdGhaza").arg(kMenuColumns)))
        rows << menuItemFrom(r);
    m_snapshot = MenuSnapshot(std::move(rows));
}

MenuSnapshot MenuLookup::currentRows(const QVector<qint32> &codes) const
{
    QVector<MenuItemRow> rows;
    // Without codes the query would end in an empty IN list, which PostgreSQL rejects.
    if (codes.isEmpty())
        return MenuSnapshot(rows);
    QStringList marks;
    QVariantList params;
    for (qint32 c : codes) {
        marks << QStringLiteral("?");
        params << c;
    }
    const QString sql = QStringLiteral("SELECT %1 FROM Res_tblGhaza WHERE CodeGhaza IN (%2) ORDER BY IdGhaza")
                            .arg(kMenuColumns, marks.join(QLatin1Char(',')));
    for (const QSqlRecord &r : m_main.rows(sql, params))
        rows << menuItemFrom(r);
    return MenuSnapshot(std::move(rows));
}

const MenuItemRow *MenuLookup::item(qint32 code)
{
    if (const MenuItemRow *m = m_snapshot.find(code))
        return m;
    // A code that does not exist costs one full read of the menu each time it is asked for, and
    // then gives null.
    refresh();
    return m_snapshot.find(code);
}

const MenuItemRow *MenuLookup::visibleItem(qint32 code)
{
    // A hidden item already in the snapshot counts as found by item(), so it gives null here
    // without another read.
    const MenuItemRow *m = item(code);
    return m && !m->hidden ? m : nullptr;
}

const MenuItemRow *MenuLookup::byCodeOrBarcode(const QString &text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return nullptr;
    // A text the code reader takes is looked up as a code first; any other
    // (a long barcode, letters) only as a barcode.
    const reader::CodeReading read = reader::code(typed, texts::kItemCodeBox);
    // The bound is tested before the cast to 32 bits. A number such as 3000000000 is above
    // 2147483647 and would turn into another code, so it is tried only as a barcode.
    const bool isCode = read.ok() && read.value <= std::numeric_limits<qint32>::max();
    const qint32 code = isCode ? qint32(read.value) : 0;
    // A code that belongs to a hidden item does not end the search: the same text may still be the
    // barcode of a shown one.
    auto search = [&]() -> const MenuItemRow * {
        if (isCode)
            if (const MenuItemRow *m = m_snapshot.find(code); m && !m->hidden)
                return m;
        for (const MenuItemRow &m : m_snapshot.rows())
            if (!m.hidden && !m.barcode.isEmpty() && m.barcode == typed)
                return &m;
        return nullptr;
    };
    if (const MenuItemRow *m = search())
        return m;
    // The search starts over with the code after the new read, so a newly added item with that
    // code still goes before a barcode.
    refresh();
    return search();
}

const MenuItemRow *MenuLookup::byShortcut(const QString &letter)
{
    auto search = [&]() -> const MenuItemRow * {
        const MenuItemRow *best = nullptr;
        // The whole list is scanned because rows are not in code order: if items 12 and 7 share a
        // letter, 7 is returned wherever it stands.
        for (const MenuItemRow &m : m_snapshot.rows())
            if (!m.hidden && m.shortcut.compare(letter, Qt::CaseInsensitive) == 0 && (!best || m.code < best->code))
                best = &m;
        return best;
    };
    if (const MenuItemRow *m = search())
        return m;
    refresh();
    return search();
}

QVector<MenuItemRow> MenuLookup::visibleItemsByName(const QString &fragment) const
{
    QVector<MenuItemRow> out;
    // ي/ك match ی/ک and "%" or "_" are letters, as in every search.
    const QString sql = QStringLiteral("SELECT %1 FROM Res_tblGhaza WHERE COALESCE(NamayeshMenu, 0) = 0 AND %2 ORDER BY %3")
                            .arg(kMenuColumns, db::containsCondition(QStringLiteral("NameGhaza")),
                                 m_main.persianOrder(QStringLiteral("NameGhaza")));
    for (const QSqlRecord &r : m_main.rows(sql, {db::containsPattern(fragment)}))
        out << menuItemFrom(r);
    return out;
}

QVector<MenuCategory> menuCategories(const db::Database &main)
{
    QVector<MenuCategory> out;
    const QString sql = QStringLiteral("SELECT IdMenu, TypeMenu FROM Res_tblTypeMenu ORDER BY OlaviyatDaste, %1")
                            .arg(main.persianOrder(QStringLiteral("TypeMenu")));
    for (const QSqlRecord &r : main.rows(sql))
        out << MenuCategory{r.value(0).toLongLong(), r.value(1).toString()};
    return out;
}

QVector<MenuCategory> MenuLookup::categories() const { return menuCategories(m_main); }

// Nothing means the category is gone, whereas a category stored without a name gives an empty
// text.
std::optional<QString> MenuLookup::categoryName(qint64 id) const
{
    const auto row = m_main.row(QStringLiteral("SELECT TypeMenu FROM Res_tblTypeMenu WHERE IdMenu = ?"), {id});
    if (!row)
        return std::nullopt;
    return row->value(0).toString();
}

// Matches on the category's name, not its id, so a caller holding an id gets the current name from
// categoryName() first.
QVector<MenuItemRow> MenuLookup::categoryItems(const QString &category) const
{
    QVector<MenuItemRow> out;
    const QString sql =
        QStringLiteral("SELECT %1 FROM Res_tblGhaza WHERE COALESCE(NamayeshMenu, 0) = 0 AND DasteGhaza = ? ORDER BY OlaviyatGhaza, IdGhaza")
            .arg(kMenuColumns);
    for (const QSqlRecord &r : m_main.rows(sql, {category}))
        out << menuItemFrom(r);
    return out;
}

} // namespace tarvelo::orders
