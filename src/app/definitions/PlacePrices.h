#pragma once
#include "common/db/Database.h"

#include <QByteArray>
#include <QSqlRecord>
#include <QStringList>

namespace tarvelo {
class Session;
}

namespace tarvelo::app::definitions {

// The price lines of one order place, by guest category. No widgets.
class PlacePrices {
public:
    // `feature` is the right of the list the place belongs to: adding,
    // changing and deleting a line need its edit level.
    PlacePrices(const Session &session, int feature);

    // The four guest categories a line may name, in list order.
    static QStringList categories();

    // The place's lines, ordered by category text.
    QVector<QSqlRecord> lines(qint64 placeCode) const;
    // Saves a new line (id 0) or line `id`; throws UserRefusal when the
    // user may not write, the category is missing or the price is not a
    // whole number of rials of at least 0. Returns the line's identity.
    // `loaded`, stampOf(id) when the screen read the line: a line another
    // workstation changed since is refused (an empty stamp is not compared).
    qint64 save(qint64 id, qint64 placeCode, const QString &category, const QString &price, const QByteArray &loaded = {}) const;
    void remove(qint64 id, const QByteArray &loaded = {}) const;
    // One stored line as lines() gives it (nullopt: gone), and its stamp.
    std::optional<QSqlRecord> line(qint64 id) const;
    QByteArray stampOf(qint64 id) const;

private:
    void requireWrite() const;

    const Session &m_session;
    int m_feature;
    db::Database m_db;
};

} // namespace tarvelo::app::definitions
