#include "common/db/RowStamp.h"

#include "common/core/AppError.h"
#include "common/db/DbTexts.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <charconv>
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
    // A number's text is written here, not through the locale's formatter:
    // a save stamps every figure of its lines, and the shortest form that
    // reads back as the same double tells every two doubles apart.
    char number[40];
    QByteArrayView text;
    QByteArray other;
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float) {
        const auto end = std::to_chars(number, number + sizeof number, value.toDouble()).ptr;
        text = QByteArrayView(number, end - number);
    } else if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::UInt
               || type == QMetaType::ULongLong) {
        const auto end = type == QMetaType::ULongLong
            ? std::to_chars(number, number + sizeof number, value.toULongLong()).ptr
            : std::to_chars(number, number + sizeof number, value.toLongLong()).ptr;
        text = QByteArrayView(number, end - number);
    } else {
        other = value.toString().toUtf8();
        text = other;
    }
    hash.addData(QByteArrayView("\x01V", 2));
    char length[24];
    const auto lengthEnd = std::to_chars(length, length + sizeof length, text.size()).ptr;
    hash.addData(QByteArrayView(length, lengthEnd - length));
    hash.addData(QByteArrayView(":", 1));
    hash.addData(text);
}

// One read's rows, each up to `columns` of its columns (-1: all of them).
void addRows(QCryptographicHash &hash, const QVector<QSqlRecord> &rows, int columns)
{
    hash.addData(QByteArrayView("\x02Q", 2));
    hash.addData(QByteArray::number(rows.size()));
    for (const QSqlRecord &row : rows) {
        hash.addData(QByteArrayView("\x03R", 2));
        const int count = columns < 0 ? row.count() : std::min(columns, int(row.count()));
        for (int i = 0; i < count; ++i)
            addValue(hash, row.value(i));
    }
}

} // namespace

QByteArray rowStamp(const Database &db, const QVector<StampedRead> &reads)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const StampedRead &read : reads)
        addRows(hash, db.rows(read.sql, read.params), -1);
    return hash.result().toHex();
}

QByteArray rowStamp(const QVector<QSqlRecord> &rows, int columns)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    addRows(hash, rows, columns);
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

const Loaded &shownVersion(const std::optional<Loaded> &shown)
{
    return shownVersion(shown, texts::kChangedElsewhere);
}

const Loaded &shownVersion(const std::optional<Loaded> &shown, const QString &refusal)
{
    if (!shown)
        throw UserRefusal(refusal);
    return *shown;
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

void refuseIfChanged(const Loaded &loaded, const QVector<QSqlRecord> &rows, int columns, const QString &refusal)
{
    if (rowStamp(rows, columns) != loaded.stamp())
        throw UserRefusal(refusal);
}

} // namespace tarvelo::db
