#pragma once
// The goods register: records, codes and the checks of their save and delete.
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
    qint64 save(const GoodsEntry &entry, qint64 id);
    // Deletes the item; needs level 5; refused while anything names its code.
    void remove(qint64 id);

private:
    Session &m_session;
};

} // namespace tarvelo::stock
