/*
 * Packs a query result into columns and rebuilds the values on demand. read() steps through the
 * query and passes each value to its column's append(), which gets a tag from tagOf() and stores
 * one tag and one word for the row. at() uses the tag to decide how to turn the word back into a
 * QVariant. Tags and words must therefore grow in step, and inWord(), wordOf(), append() and at()
 * must agree on how each type is kept.
 */
#include "sales/core/SalesListRows.h"

#include "common/db/SteppedRows.h"

#include <QSqlRecord>

#include <bit>
#include <limits>

namespace tarvelo::sales {

namespace {

// Tag 0 holds any value as it came, once a column has seen more kinds
// than a tag can name.
constexpr int kBoxed = 0;
// Tags are stored as quint8, which gives 256 values: the boxed tag and 255 kinds of type and null.
constexpr int kMaxKinds = std::numeric_limits<quint8>::max() + 1;
constexpr int kMaxSharedTexts = 50000;

// A type added here also needs a case in wordOf() and in at(). Without them its word would be 0,
// and at() would take that for a position in others.
bool inWord(int typeId)
{
    switch (typeId) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

quint64 wordOf(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        // Widening keeps the sign: an Int of -5 is stored as the 64-bit pattern of -5, and at()
        // narrows it back to -5.
        return quint64(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return v.toULongLong();
    case QMetaType::Double:
        // Keeps the bits rather than converting the number, so fractions survive unchanged.
        return std::bit_cast<quint64>(v.toDouble());
    case QMetaType::Bool:
        return v.toBool() ? 1 : 0;
    default:
        return 0;
    }
}

} // namespace

SalesListRows SalesListRows::read(QSqlQuery &query)
{
    SalesListRows out;
    const auto takeNames = [&out, &query] {
        const QSqlRecord shape = query.record();
        for (int i = 0; i < shape.count(); ++i)
            out.m_names << shape.fieldName(i);
        out.m_columns.resize(shape.count());
    };
    takeNames();
    // A year's list is a few hundred thousand rows: stepped at the engine's pace.
    db::SteppedRows rows(query);
    while (rows.next()) {
        // The record may have had no fields before the first row was fetched. Nothing was added to
        // the names in that case, so taking them again cannot double them.
        if (out.m_size == 0 && out.m_columns.isEmpty())
            takeNames();
        for (int i = 0; i < out.m_columns.size(); ++i)
            out.m_columns[i].append(rows.value(i));
        ++out.m_size;
    }
    return out;
}

int SalesListRows::column(const QString &name) const
{
    // When two columns share a name, the first one is found.
    for (int i = 0; i < m_names.size(); ++i)
        if (m_names.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant SalesListRows::value(int row, int column) const
{
    if (row < 0 || row >= m_size || column < 0 || column >= m_columns.size())
        return {};
    return m_columns.at(column).at(row);
}

// An unknown name becomes column -1, which the range check above answers with an invalid QVariant.
QVariant SalesListRows::value(int row, const QString &name) const { return value(row, column(name)); }

// Null is part of the kind. An Int column reading 5, null, 7 gets the tags 1, 2, 1 if its null is
// typed Int as well.
int SalesListRows::Column::tagOf(const QVariant &v)
{
    const QMetaType type = v.metaType();
    const bool null = v.isNull();
    // Neighbouring rows mostly repeat the kind, so the last tag is tried before the search.
    if (lastTag > kBoxed && kinds.at(lastTag).type == type && kinds.at(lastTag).null == null)
        return lastTag;
    if (kinds.isEmpty())
        kinds.append(Kind{}); // the boxed tag
    for (int t = kBoxed + 1; t < kinds.size(); ++t)
        if (kinds.at(t).type == type && kinds.at(t).null == null)
            return lastTag = t;
    if (kinds.size() == kMaxKinds)
        return kBoxed;
    kinds.append(Kind{type, null});
    return lastTag = int(kinds.size()) - 1;
}

void SalesListRows::Column::append(const QVariant &v)
{
    const int tag = tagOf(v);
    tags.push_back(quint8(tag));
    const int typeId = v.metaType().id();
    if (tag == kBoxed || (!kinds.at(tag).null && !inWord(typeId))) {
        if (tag != kBoxed && typeId == QMetaType::QString) {
            appendText(*static_cast<const QString *>(v.constData()));
        } else {
            // The position is taken before the append, so it is the index the value is about to
            // get.
            words.push_back(quint64(others.size()));
            others.append(v);
        }
        return;
    }
    // A null needs no word, but a 0 is stored to keep words aligned with tags.
    words.push_back(kinds.at(tag).null ? 0 : wordOf(v));
}

void SalesListRows::Column::appendText(const QString &text)
{
    // An empty text is left alone: it takes no memory, and a null and an
    // empty text are equal as keys.
    if (!text.isEmpty()) {
        const auto it = textPositions.constFind(text);
        if (it != textPositions.cend()) {
            words.push_back(*it);
            return;
        }
        // Texts that seldom repeat (notes) would only fill the table.
        if (textPositions.size() < kMaxSharedTexts)
            textPositions.insert(text, texts.size());
    }
    // Beyond the limit, a new text is still stored but not remembered, so each repeat takes its
    // own entry. Below it, "a", "b", "a" gives the words 0, 1, 0 and two texts.
    words.push_back(texts.size());
    texts.push_back(text);
}

QVariant SalesListRows::Column::at(int row) const
{
    // Row is not checked here; value() has done so.
    const int tag = tags[size_t(row)];
    const quint64 w = words[size_t(row)];
    if (tag == kBoxed)
        return others.at(qsizetype(w));
    const Kind &k = kinds.at(tag);
    // Builds a null that still carries the column's type.
    if (k.null)
        return QVariant(k.type);
    switch (k.type.id()) {
    case QMetaType::Int:
        return QVariant(int(qint64(w)));
    case QMetaType::UInt:
        return QVariant(uint(w));
    case QMetaType::LongLong:
        return QVariant(qlonglong(w));
    case QMetaType::ULongLong:
        return QVariant(qulonglong(w));
    case QMetaType::Double:
        return QVariant(std::bit_cast<double>(w));
    case QMetaType::Bool:
        return QVariant(w != 0);
    case QMetaType::QString:
        return QVariant(texts[size_t(w)]);
    default:
        return others.at(qsizetype(w));
    }
}

} // namespace tarvelo::sales
