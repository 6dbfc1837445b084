// Recipe lines of a menu item (Res_tblGhazaSub) and the replacement of one
// ingredient in every recipe. No widgets.
#pragma once
#include "common/db/RowStamp.h"
#include "menu/core/MenuItems.h"

namespace tarvelo::menu {

struct RecipeLine {
    QString goodsCode;  // CodeMadeh
    QString goodsName;  // NameMadeh
    QString quantity;   // MeghdarMadeh as typed
    QString unit;       // VahedMeghdar
    QString warehouse;  // NameAnbar
};

struct RecipeOutcome {
    std::optional<Refusal> refusal;
    enum class Focus { None, Quantity, Picker, Warehouse } focus = Focus::None;
    qint64 lineId = 0; // the saved line
    bool saved() const { return !refusal; }
};

// What a recipe line's quantity box and its writer take: up to the largest
// recipe quantity, below zero only where `negative`.
reader::Field recipeQuantityField(const QString &name, bool negative = false, bool required = true);

class RecipeService {
public:
    explicit RecipeService(const Session &session);

    // The item's lines, all columns, by ingredient name.
    QVector<QSqlRecord> lines(qint64 itemCode) const;

    // Checks (quantity, goods code, warehouse named and existing) and writes
    // one line: `lineId` 0 inserts it under `itemCode`, else updates that
    // line, which keeps its item. A quantity that is not a number is refused,
    // and so is a line for an item that does not exist or a line gone since.
    // An edit and a delete carry the line as the screen loaded it
    // (stampOf): a line another workstation changed since is refused,
    // throwing UserRefusal. Each carries the item too, as the screen showing
    // its recipe read it (`item`, its row's version): the item is locked,
    // and one deleted (a refusal) or changed since (thrown) refuses the line.
    RecipeOutcome insert(qint64 itemCode, const db::Loaded &item, const RecipeLine &line) const;
    RecipeOutcome update(qint64 itemCode, const db::Loaded &item, qint64 lineId, const RecipeLine &line, const db::Loaded &loaded) const;
    void remove(qint64 itemCode, const db::Loaded &item, qint64 lineId, const db::Loaded &loaded) const;
    // The version of item `itemCode` as a screen showing it reads it (every
    // column of its row, as MenuService::stampOf gives it).
    db::Loaded itemStampOf(qint64 itemCode) const;
    // One stored line, all columns (nullopt: gone), and the version of what a save writes of it.
    std::optional<QSqlRecord> line(qint64 lineId) const;
    db::Loaded stampOf(qint64 lineId) const;
    // The same version of a row of lines(), from that read: a list keeps it
    // for the line's edit and delete.
    static db::Loaded listedVersion(const QSqlRecord &listed);

    // Replaces goods `oldCode` by `newCode` in every recipe: name and
    // quantity (replaced, not scaled) and the unit, which follows the
    // replacement goods' main unit so the new quantity is read in it.
    // Returns the refusal, or nothing when done (also when no line matched).
    std::optional<Refusal> replaceIngredient(const QString &oldCode, const QString &newCode, const QString &newName,
                                             const QString &quantityText, int *changed = nullptr) const;

private:
    RecipeOutcome write(qint64 itemCode, const db::Loaded &item, qint64 lineId, const RecipeLine &line, const db::Loaded *loaded) const;

    const Session &m_session;
    db::Database m_db;
};

} // namespace tarvelo::menu
