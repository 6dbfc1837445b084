#pragma once
// What a screen loaded, as a fingerprint of the stored rows, so that a save
// can tell inside its transaction that another workstation changed them in
// the meantime. The fingerprint covers every column of every row the query
// returns, in the order it returns them (give the query an ORDER BY), so a
// header and its lines can be stamped together.
#include "common/db/Database.h"

#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <QVector>

namespace tarvelo::db {

// One query of what is stamped: its text and bound values.
struct StampedRead {
    QString sql;
    QVariantList params;
};

// The fingerprint of what `reads` return now; empty rows give a fingerprint
// too (a row deleted since differs from one that is there).
QByteArray rowStamp(const Database &db, const QVector<StampedRead> &reads);
QByteArray rowStamp(const Database &db, const QString &sql, const QVariantList &params = {});

// Inside the write transaction, after the lock that guards the rows: refuses
// with the Persian "another workstation changed this record" when what
// `reads` return differs from `loaded`. An empty `loaded` (a caller that
// loaded nothing, a new record) is not checked.
void refuseIfChanged(const Database &db, const QByteArray &loaded, const QVector<StampedRead> &reads);
void refuseIfChanged(const Database &db, const QByteArray &loaded, const QString &sql,
                     const QVariantList &params = {});

} // namespace tarvelo::db
