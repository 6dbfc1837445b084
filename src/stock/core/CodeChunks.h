#pragma once
// Long lists of codes bound into IN lists, a chunk at a time, so no statement
// exceeds an engine's limit on bound values.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace tarvelo::stock {

// "?,?,?" for `n` bound values.
inline QString placeholders(qsizetype n)
{
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(u',');
}

inline QVariantList codeValues(const QVector<qint64> &codes)
{
    QVariantList v;
    for (qint64 c : codes)
        v << c;
    return v;
}

template <typename F>
void inChunks(const QVector<qint64> &codes, F &&read)
{
    constexpr qsizetype kChunk = 500;
    for (qsizetype i = 0; i < codes.size(); i += kChunk)
        read(codes.mid(i, kChunk));
}

} // namespace tarvelo::stock
