// The one menu model shared by the menu register, the older food editor,
// the price lists and the daily menu. No widgets.
#pragma once
#include "common/db/RowStamp.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>
#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::menu {

// Feature whose level guards the menu: openers need view (3), and whoever
// may open the menu form may create, change and delete its items; a recipe
// saved needs the edit level (4), one deleted full access (5).
inline constexpr int kMenuFeature = 4;
inline constexpr int kMenuItemLevel = 3;
inline constexpr int kMenuEditLevel = 4;
inline constexpr int kMenuDeleteLevel = 5;

// One row of Res_tblGhaza.
struct MenuItem {
    qint64 id = 0;
    qint64 code = 0;
    QString name;
    QString barcode;    // ZamanServ
    QString printGroup; // VahedGhaza
    QString category;   // DasteGhaza
    double price1 = 0, price2 = 0, price3 = 0, price4 = 0;
    bool hidden = false;   // NamayeshMenu
    QString shortcut;      // NameMenu
    bool bought = false;   // ChkInAnbar
    qint64 goodsCode = 0;  // CodeKalaInAnbar
    bool noDiscount = false;
    int whereSold = 3;     // ResTalar: 1 restaurant, 2 hall, 3 both
    QString photoPath;
    bool packaging = false;
    double packagingCost = 0;
    QString englishName;
    qint64 priority = 0;   // OlaviyatGhaza
    double costPrice = 0;  // CurTamam

    static MenuItem fromRecord(const QSqlRecord &r);
};

// "رستوران" 1, "تالار" 2, "همه" or empty 3; and back (other values show empty).
int whereSoldFromText(const QString &text);
QString whereSoldText(const QVariant &stored);

// A quantity shown with at most four decimals, as the one formatter shows it
// (0.123456 -> "0.1235", 2 -> "2", 12345.5 -> "12,345.5").
QString quantityText(const QVariant &stored);

struct ItemFilter {
    enum class Sort { Priority, CategoryPriority, Name, None };
    bool inactive = false; // list the hidden items instead of the active ones
    QString category;
    QString name;          // contained anywhere, matched literally
    Sort sort = Sort::CategoryPriority;
    static Sort sortFromText(const QString &text);
};

// Which editor saves: the register writes the cost price and never takes a
// typed code; the older editor leaves the cost price alone and takes the
// code typed (proposed) in its code box.
enum class Editor { Register, Older };

// The item's number boxes as each editor labels them. Each box reads its
// text through the reader with its field, and the save checks the item's
// numbers against the same fields again. Amounts are whole rials up to the
// largest price and an empty box reads as 0; the priority and the codes fit
// their long columns.
struct ItemNumberFields {
    reader::Field price1, price2, price3, price4, packagingCost, costPrice, priority;
    QString code;      // the older editor's typed item code
    QString goodsCode; // the goods-code box, read by the code reader
};
ItemNumberFields itemNumberFields(Editor editor);
// The largest code or priority a long column holds.
inline constexpr qint64 kLargestLong = 2147483647;

// Why a save or delete did not happen, as the screen shows it.
struct Refusal {
    enum class Field { None, Code, Name, Shortcut, Goods, Category, PrintGroup };
    QString text;
    Field focus = Field::None;
    bool errorIcon = false; // warning icon otherwise
    // A category, print group or goods the write named was gone (deleted on
    // another workstation since the lists were read): the screen reads its
    // lists again.
    bool listsChanged = false;
};

struct SaveOutcome {
    std::optional<Refusal> refusal; // set: nothing written
    qint64 id = 0;                  // the saved row
    qint64 code = 0;                // its code
    qint64 priority = 0;
    bool saved() const { return !refusal; }
};

class MenuService {
public:
    explicit MenuService(const Session &session);

    // The register's list: whole rows, so a pick shows and keeps the item as listed.
    QVector<QSqlRecord> list(const ItemFilter &filter) const;
    // The older editor's list: every item by code.
    QVector<QSqlRecord> allByCode() const;
    // The older editor's searches: visible items whose name contains `name`,
    // of one category when `category` is given, by name.
    QVector<QSqlRecord> search(const QString &name, const std::optional<QString> &category = std::nullopt) const;
    std::optional<MenuItem> load(qint64 id) const;
    // The stored row of item `id`, every column (the older editor's list row).
    std::optional<QSqlRecord> row(qint64 id) const;

    // Proposals shown on screen; the save allocates again inside its transaction.
    qint64 proposeCode() const;
    qint64 nextPriority(const QString &category) const;

    // Checks and writes one item in one transaction. `editedId` 0 inserts.
    // The register allocates the code of a new item inside the transaction;
    // the older editor keeps its typed code and the database refuses a code in
    // use. In the register a priority of 0 takes the next free one of the
    // item's category; the older editor stores it as typed.
    // When an edit changes the code, the item's recipe lines follow it.
    // An edit carries the item as the screen loaded it (stampOf): an item
    // another workstation changed since is refused, throwing UserRefusal.
    SaveOutcome insert(MenuItem item, Editor editor) const;
    SaveOutcome update(MenuItem item, qint64 editedId, Editor editor, const db::Loaded &loaded) const;

    // Refuses while order lines or hall menu lines use the item's code;
    // otherwise deletes the item with its recipe lines in one transaction.
    // Refused as save is when the item changed since `loaded`.
    std::optional<Refusal> remove(qint64 id, const db::Loaded &loaded) const;
    // The version of the stored item, as stored now.
    db::Loaded stampOf(qint64 id) const;
    // The same version of a row of list(), allByCode() or search(), from
    // that read: a list keeps it for the item's edit and delete.
    static db::Loaded listedVersion(const QSqlRecord &listed);

    QStringList categories() const;  // by OlaviyatDaste, then TypeMenu
    QStringList printGroups() const; // as stored
    QStringList warehouses() const;  // by AnbarName

private:
    SaveOutcome write(MenuItem item, qint64 editedId, Editor editor, const db::Loaded *loaded) const;

    const Session &m_session;
    db::Database m_db;
};

// The dishes of the sales menu for a pick list: every dish (whatever its
// display flags) of `category` (empty: every category) whose name contains
// `search` (ي/ی and ك/ک alike, wildcards taken literally), in the order
// named by the order box's text. Columns CodeGhaza, NameGhaza, MablaghGhaza,
// MablaghGhaza2.
QVector<QSqlRecord> foodPickList(const db::Database &db, const QString &category, const QString &order, const QString &search);

} // namespace tarvelo::menu
