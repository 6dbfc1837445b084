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
    // Checks the item and the date; `rowId` 0 inserts a row, else rewrites
    // that stored row. Returns the refusal, or the row's identity.
    std::optional<Refusal> save(const DailyRow &row, qint64 rowId, qint64 *savedId = nullptr) const;

private:
    const Session &m_session;
    db::Database m_db;
};

} // namespace tarvelo::menu
