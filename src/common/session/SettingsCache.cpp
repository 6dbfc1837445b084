#include "common/session/SettingsCache.h"

namespace tarvelo {

void SettingsCache::load(const QSqlRecord &row)
{
    m_values.clear();
    for (int i = 0; i < row.count(); ++i)
        m_values.insert(row.fieldName(i).toLower(), row.value(i));
}

QVariant SettingsCache::value(const QString &column, const QVariant &fallback) const
{
    auto it = m_values.constFind(column.toLower());
    if (it == m_values.constEnd() || it->isNull())
        return fallback;
    return *it;
}

} // namespace tarvelo
