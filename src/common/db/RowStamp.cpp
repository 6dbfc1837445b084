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
// an empty text and from 0. The bytes gather in one buffer that is hashed
// once: a save stamps every figure of its lines on every save.
void addValue(QByteArray &bytes, const QVariant &value)
{
    if (value.isNull()) {
        bytes.append("\x01N", 2);
        return;
    }
    // A number's text is written here, not through the locale's formatter:
    // the shortest form that reads back as the same double tells every two
    // doubles apart.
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
    } else if (type == QMetaType::QString) {
        other = static_cast<const QString *>(value.constData())->toUtf8();
        text = other;
    } else {
        other = value.toString().toUtf8();
        text = other;
    }
    bytes.append("\x01V", 2);
    char length[24];
    const auto lengthEnd = std::to_chars(length, length + sizeof length, text.size()).ptr;
    bytes.append(length, lengthEnd - length);
    bytes.append(':');
    bytes.append(text);
}

// A read of `rows` rows, each row begun by beginRow and followed by its values.
void beginRead(QByteArray &bytes, qsizetype rows)
{
    bytes.append("\x02Q", 2);
    bytes.append(QByteArray::number(rows));
}

void beginRow(QByteArray &bytes) { bytes.append("\x03R", 2); }

// One read's rows, each up to `columns` of its columns (-1: all of them).
void addRows(QByteArray &bytes, const QVector<QSqlRecord> &rows, int columns)
{
    beginRead(bytes, rows.size());
    for (const QSqlRecord &row : rows) {
        beginRow(bytes);
        const int count = columns < 0 ? row.count() : std::min(columns, int(row.count()));
        for (int i = 0; i < count; ++i)
            addValue(bytes, row.value(i));
    }
}

QByteArray digest(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

} // namespace

QByteArray rowStamp(const Database &db, const QVector<StampedRead> &reads)
{
    QByteArray bytes;
    for (const StampedRead &read : reads)
        addRows(bytes, db.rows(read.sql, read.params), -1);
    return digest(bytes);
}

QByteArray rowStamp(const QVector<QVector<QSqlRecord>> &reads)
{
    QByteArray bytes;
    for (const QVector<QSqlRecord> &rows : reads)
        addRows(bytes, rows, -1);
    return digest(bytes);
}

QByteArray rowStamp(const QVector<QSqlRecord> &rows, int columns)
{
    QByteArray bytes;
    bytes.reserve(64 + rows.size() * 32 * (columns < 0 ? 8 : columns));
    addRows(bytes, rows, columns);
    return digest(bytes);
}

QByteArray rowStamp(const Database &db, const QString &sql, const QVariantList &params)
{
    return rowStamp(db, QVector<StampedRead>{{sql, params}});
}

Loaded listedVersion(const QSqlRecord &row, const QStringList &columns)
{
    QSqlRecord stamped;
    for (const QString &column : columns) {
        const int i = row.indexOf(column);
        // A list that does not read what the row's writer checks cannot give its version.
        if (i < 0)
            throw std::logic_error("db::listedVersion: the list's read has no column " + column.toStdString());
        stamped.append(row.field(i));
    }
    return Loaded(rowStamp(QVector<QSqlRecord>{stamped}, -1));
}

Loaded listedVersion(const QSqlRecord &row) { return Loaded(rowStamp(QVector<QSqlRecord>{row}, -1)); }

Loaded valuesVersion(std::initializer_list<QVariant> values)
{
    QByteArray bytes;
    bytes.reserve(64 + int(values.size()) * 24);
    // As one read of one row: the version of the same values read as a row.
    beginRead(bytes, 1);
    beginRow(bytes);
    for (const QVariant &value : values)
        addValue(bytes, value);
    return Loaded(digest(bytes));
}

Loaded pickedVersion(Loaded loaded, const QSqlRecord &listedRow, const QSqlRecord &loadedRow, const QStringList &shownColumns)
{
    const Loaded listed = listedVersion(listedRow, shownColumns);
    if (listedVersion(loadedRow, shownColumns) == listed)
        return loaded;
    // Not a fingerprint of any read: no check of what is stored matches it.
    return Loaded(QByteArrayLiteral("listed:") + listed.stamp());
}

QString stampedRowRead(const QString &table, const QStringList &columns, const QString &key)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(columns.join(QStringLiteral(", ")), table, key);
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
