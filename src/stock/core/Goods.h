#pragma once
#include "common/db/RowStamp.h"
// The goods register: records, codes and the checks of their save and delete.
#include "common/core/Reader.h"
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

// The register's entry fields as typed.
struct GoodsEntry {
    QString code;
    QString name;
    QString unit;
    QString category;
    QString reorderLevel;
    bool inactive = false;
};

// What the reorder-level box and the register's save take.
reader::Field reorderLevelField();

struct GoodsProblem {
    QString message;
    QString field; // the entry field that takes the focus; empty: unchanged
};

class GoodsService {
public:
    explicit GoodsService(Session &session) : m_session(session) {}

    // Active goods in code order (the register's base list).
    QVector<QSqlRecord> activeGoods() const;
    QStringList units() const;      // Res_tblVahedMaster, sorted
    QStringList categories() const; // Res_tblType, sorted
    // Highest code over all goods plus one, or 1.
    qint64 nextCode() const;

    // The save's checks in order; `id` 0 for a new item.
    std::optional<GoodsProblem> check(const GoodsEntry &entry, qint64 id) const;
    // Inserts an item, or updates item `id` as the screen loaded it
    // (stampOf: one another workstation changed since is refused); returns
    // the identity. Needs level 4 of feature 12; a code change of an item
    // that lines, recipes or menu items name is refused.
    qint64 insert(const GoodsEntry &entry);
    qint64 update(qint64 id, const GoodsEntry &entry, const db::Loaded &loaded);
    // Deletes the item; needs level 5; refused while anything names its code,
    // and as update is.
    void remove(qint64 id, const db::Loaded &loaded);
    // What the register writes of item `id`, as stored (nullopt: gone), and its version.
    std::optional<QSqlRecord> stored(qint64 id) const;
    db::Loaded stampOf(qint64 id) const;
    // The same version of a listed row (filteredGoods), from that read: the
    // register keeps it for the item's edit and delete.
    static db::Loaded listedVersion(const QSqlRecord &listed);

private:
    qint64 write(const GoodsEntry &entry, qint64 id, const db::Loaded *loaded);

    Session &m_session;
};

} // namespace tarvelo::stock
