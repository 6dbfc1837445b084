#pragma once
// The goods register: records, codes and the checks of their save and delete.
#include <QByteArray>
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
    // Inserts (id 0) or updates; returns the identity. Needs level 4 of
    // feature 12; a code change of an item that lines, recipes or menu
    // items name is refused.
    // `loaded`, stampOf(id) when the screen read the item: one another
    // workstation changed since is refused (an empty stamp is not compared).
    qint64 save(const GoodsEntry &entry, qint64 id, const QByteArray &loaded = {});
    // Deletes the item; needs level 5; refused while anything names its code,
    // and as save is.
    void remove(qint64 id, const QByteArray &loaded = {});
    // What the register writes of item `id`, as stored (nullopt: gone), and its stamp.
    std::optional<QSqlRecord> stored(qint64 id) const;
    QByteArray stampOf(qint64 id) const;

private:
    Session &m_session;
};

} // namespace tarvelo::stock
