// The daily cooking menu: menu items assigned to serving dates. No widgets.
#pragma once
#include "menu/core/MenuItems.h"

namespace tarvelo::menu {

struct DailyRow {
    QString code;
    QString name;
    QString date;
};

class DailyMenuService {
public:
    explicit DailyMenuService(const Session &session);

    QVector<QSqlRecord> items() const; // visible menu items by code
    QVector<QSqlRecord> rows() const;  // every dated row by date text
    // One dated row as stored (nullopt: gone).
    std::optional<QSqlRecord> row(qint64 rowId) const;
    // The version of a dated row, taken before a screen reads it.
    db::Loaded stampOf(qint64 rowId) const;
    // Checks the item and the date and adds a row. Returns the refusal, or
    // the row's identity in `savedId`.
    std::optional<Refusal> insert(const DailyRow &row, qint64 *savedId = nullptr) const;
    // The same checks, rewriting stored row `rowId` as the screen loaded it:
    // a row another workstation changed since is refused, throwing UserRefusal.
    std::optional<Refusal> update(const DailyRow &row, qint64 rowId, const db::Loaded &loaded) const;

private:
    std::optional<Refusal> write(const DailyRow &row, qint64 rowId, const db::Loaded *loaded, qint64 *savedId) const;

    const Session &m_session;
    db::Database m_db;
};

} // namespace tarvelo::menu
