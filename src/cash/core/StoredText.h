#pragma once
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

namespace tarvelo::cash {

// Texts are stored as typed, and an empty box stores the empty text, not a
// null: a null QString would bind as NULL.
inline QVariant storedValue(QVariant v)
{
    if (v.typeId() == QMetaType::QString && v.toString().isNull())
        return QVariant(QStringLiteral(""));
    return v;
}

inline QVariantList storedParams(QVariantList params)
{
    for (QVariant &v : params)
        v = storedValue(v);
    return params;
}

inline QVector<QPair<QString, QVariant>> storedValues(QVector<QPair<QString, QVariant>> values)
{
    for (auto &v : values)
        v.second = storedValue(v.second);
    return values;
}

} // namespace tarvelo::cash
