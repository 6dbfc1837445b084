#pragma once
#include "common/db/Database.h"

#include <QSqlRecord>

namespace tarvelo::app::definitions {

// The warehouse goods the picker lists. No widgets.
class GoodsCatalogue {
public:
    explicit GoodsCatalogue(const db::Database &db) : m_db(db) {}
    // Active goods only, by code or by name.
    QVector<QSqlRecord> active(bool byCode) const;
    // All goods, inactive included: by code the goods whose code is the typed
    // whole number; by name those whose name contains the typed text (ي/ی and
    // ك/ک alike). An empty text lists all goods.
    QVector<QSqlRecord> filtered(const QString &typed, bool byCode) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::app::definitions
