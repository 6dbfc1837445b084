#pragma once
#include "common/core/Reader.h"
#include "common/core/WriteRight.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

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
    // The price box, as the screen and the save read it: up to the largest price.
    static reader::Field priceField();

    // The place's lines, ordered by category text.
    QVector<QSqlRecord> lines(qint64 placeCode) const;
    // Saves a new line; throws UserRefusal when the user may not write, the
    // category is missing or the price is not a whole number of rials of at
    // least 0. Returns the line's identity.
    qint64 insert(qint64 placeCode, const QString &category, const QString &price) const;
    // Line `id` as the screen loaded it (`loaded`, stampOf(id)): checked as
    // insert, and a line another workstation changed or deleted since is refused.
    void update(qint64 id, qint64 placeCode, const QString &category, const QString &price, const db::Loaded &loaded) const;
    void remove(qint64 id, const db::Loaded &loaded) const;
    // One stored line as lines() gives it (nullopt: gone), and its stamp.
    std::optional<QSqlRecord> line(qint64 id) const;
    db::Loaded stampOf(qint64 id) const;
    // The version of a line of lines(), from the read that filled the list
    // (it reads the columns the writes check, in their order).
    static db::Loaded listedVersion(const QSqlRecord &listed);

private:
    // The leave of a line's save or delete: the places' edit level.
    Grant grant() const;
    // The typed price, refused as insert says.
    double readLine(const QString &category, const QString &price) const;

    const Session &m_session;
    int m_feature;
    db::Database m_db;
};

} // namespace tarvelo::app::definitions
