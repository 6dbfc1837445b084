#include "common/db/RowStamp.h"

#include "common/core/AppError.h"
#include "common/db/DbTexts.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QSqlField>
#include <QSqlRecord>

#include <stdexcept>
#include <utility>

namespace tarvelo::db {

namespace {

// A value's canonical bytes: its text form is what the engine gave, so the
// same stored value reads the same on the same engine. A null differs from
// an empty text and from 0.
void addValue(QCryptographicHash &hash, const QVariant &value)
{
    if (value.isNull()) {
        hash.addData(QByteArrayView("\x01N", 2));
        return;
    }
    QByteArray text;
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        text = QByteArray::number(value.toDouble(), 'g', 17);
    else
        text = value.toString().toUtf8();
    hash.addData(QByteArrayView("\x01V", 2));
    const QByteArray length = QByteArray::number(text.size());
    hash.addData(length);
    hash.addData(QByteArrayView(":", 1));
    hash.addData(text);
}

} // namespace

QByteArray rowStamp(const Database &db, const QVector<StampedRead> &reads)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const StampedRead &read : reads) {
        hash.addData(QByteArrayView("\x02Q", 2));
        const QVector<QSqlRecord> rows = db.rows(read.sql, read.params);
        hash.addData(QByteArray::number(rows.size()));
        for (const QSqlRecord &row : rows) {
            hash.addData(QByteArrayView("\x03R", 2));
            for (int i = 0; i < row.count(); ++i)
                addValue(hash, row.value(i));
        }
    }
    return hash.result().toHex();
}

QByteArray rowStamp(const Database &db, const QString &sql, const QVariantList &params)
{
    return rowStamp(db, QVector<StampedRead>{{sql, params}});
}

Loaded::Loaded(QByteArray stamp)
    : m_stamp(std::move(stamp))
{
    // A version is what a load read; an empty one would pass every check.
    if (m_stamp.isEmpty())
        throw std::logic_error("db::Loaded: a record's loaded version is never empty");
}

Loaded loadedVersion(const Database &db, const QVector<StampedRead> &reads)
{
    return Loaded(rowStamp(db, reads));
}

Loaded loadedVersion(const Database &db, const QString &sql, const QVariantList &params)
{
    return Loaded(rowStamp(db, sql, params));
}

void refuseIfChanged(const Database &db, const Loaded &loaded, const QVector<StampedRead> &reads)
{
    if (rowStamp(db, reads) != loaded.stamp())
        throw UserRefusal(texts::kChangedElsewhere);
}

void refuseIfChanged(const Database &db, const Loaded &loaded, const QString &sql, const QVariantList &params)
{
    refuseIfChanged(db, loaded, QVector<StampedRead>{{sql, params}});
}

} // namespace tarvelo::db
