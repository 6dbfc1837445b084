#pragma once
#include "common/db/Database.h"

#include <QSqlRecord>
#include <QStringList>

namespace tarvelo::app::definitions {

// The price lines of one order place, by guest category. No widgets.
class PlacePrices {
public:
    explicit PlacePrices(const db::Database &db) : m_db(db) {}

    // The four guest categories a line may name, in list order.
    static QStringList categories();

    // The place's lines, ordered by category text.
    QVector<QSqlRecord> lines(qint64 placeCode) const;
    // Saves a new line (id 0) or line `id`; throws UserRefusal when the
    // category or the price is missing. Returns the line's identity.
    qint64 save(qint64 id, qint64 placeCode, const QString &category, const QString &price) const;
    void remove(qint64 id) const;

private:
    db::Database m_db;
};

} // namespace tarvelo::app::definitions
