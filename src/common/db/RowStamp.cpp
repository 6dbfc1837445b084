#include "common/db/RowStamp.h"

#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/SteppedRows.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace tarvelo::db {

namespace {

// A value's canonical bytes: its text form is what the engine gave, so the
// same stored value reads the same on the same engine. A null differs from
// an empty text and from 0. The bytes gather in one buffer that is hashed
// once: a save stamps every figure of its lines on every save, and a list
// every row it reads.
using Bytes = std::string;

void addNull(Bytes &bytes) { bytes.append("\x01N", 2); }

void addText(Bytes &bytes, QByteArrayView text)
{
    bytes.append("\x01V", 2);
    char length[24];
    const auto lengthEnd = std::to_chars(length, length + sizeof length, text.size()).ptr;
    bytes.append(length, lengthEnd - length);
    bytes.push_back(':');
    bytes.append(text.data(), size_t(text.size()));
}

// A real as its eight bytes: two doubles differ exactly when their bytes do
// (but for the two zeros, which the engines keep apart as well), and writing
// them out as text was most of the time a list took to version its rows.
void addNumber(Bytes &bytes, double n)
{
    char raw[2 + sizeof n] = {'\x01', 'D'};
    std::memcpy(raw + 2, &n, sizeof n);
    bytes.append(raw, sizeof raw);
}

template <typename Number>
void addNumber(Bytes &bytes, Number n)
{
    char number[40];
    const auto end = std::to_chars(number, number + sizeof number, n).ptr;
    addText(bytes, QByteArrayView(number, end - number));
}

void addValue(Bytes &bytes, const QVariant &value)
{
    if (value.isNull()) {
        addNull(bytes);
        return;
    }
    // A whole number's text is written here, not through the locale's formatter.
    const int type = value.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float)
        addNumber(bytes, value.toDouble());
    else if (type == QMetaType::ULongLong)
        addNumber(bytes, value.toULongLong());
    else if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::UInt)
        addNumber(bytes, value.toLongLong());
    else if (type == QMetaType::QString)
        addText(bytes, static_cast<const QString *>(value.constData())->toUtf8());
    else
        addText(bytes, value.toString().toUtf8());
}

// A read of `rows` rows, each row begun by beginRow and followed by its values.
void beginRead(Bytes &bytes, qsizetype rows)
{
    bytes.append("\x02Q", 2);
    bytes.append(std::to_string(rows));
}

void beginRow(Bytes &bytes) { bytes.append("\x03R", 2); }

// One read's rows, each up to `columns` of its columns (-1: all of them).
void addRows(Bytes &bytes, const QVector<QSqlRecord> &rows, int columns)
{
    beginRead(bytes, rows.size());
    for (const QSqlRecord &row : rows) {
        beginRow(bytes);
        const int count = columns < 0 ? row.count() : std::min(columns, int(row.count()));
        for (int i = 0; i < count; ++i)
            addValue(bytes, row.value(i));
    }
}

// A version lives only in the program that took it, so any sound hash will
// do: BLAKE2b hashes a list's rows several times faster than SHA-256.
QByteArray digest(const Bytes &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256).toHex();
}

} // namespace

QByteArray rowStamp(const Database &db, const QVector<StampedRead> &reads)
{
    Bytes bytes;
    for (const StampedRead &read : reads)
        addRows(bytes, db.rows(read.sql, read.params), -1);
    return digest(bytes);
}

QByteArray rowStamp(const QVector<QVector<QSqlRecord>> &reads)
{
    Bytes bytes;
    for (const QVector<QSqlRecord> &rows : reads)
        addRows(bytes, rows, -1);
    return digest(bytes);
}

QByteArray rowStamp(const QVector<QSqlRecord> &rows, int columns)
{
    Bytes bytes;
    bytes.reserve(size_t(64 + rows.size() * 32 * (columns < 0 ? 8 : columns)));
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

Loaded listedVersion(const SteppedRows &rows)
{
    Bytes bytes;
    bytes.reserve(size_t(64 + rows.columnCount() * 24));
    beginRead(bytes, 1);
    beginRow(bytes);
    // A whole number, a real and a text as the driver's value of them adds
    // itself; anything else through that value.
    for (int i = 0; i < rows.columnCount(); ++i) {
        const SteppedRows::Cell c = rows.cell(i);
        switch (c.kind) {
        case SteppedRows::Cell::Null:
            addNull(bytes);
            break;
        case SteppedRows::Cell::Whole:
            addNumber(bytes, c.whole);
            break;
        case SteppedRows::Cell::Real:
            addNumber(bytes, c.real);
            break;
        case SteppedRows::Cell::Text:
            addText(bytes, c.text);
            break;
        case SteppedRows::Cell::Value:
            addValue(bytes, rows.value(i));
            break;
        }
    }
    return Loaded(digest(bytes));
}

Loaded valuesVersion(std::initializer_list<QVariant> values)
{
    Bytes bytes;
    bytes.reserve(64 + values.size() * 24);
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
