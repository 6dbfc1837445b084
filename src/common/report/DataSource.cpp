#include "common/report/DataSource.h"

#include "common/db/Database.h"

#include <QSqlField>

namespace tarvelo::report {

RecordSource::RecordSource(QVector<QSqlRecord> records) : m_records(std::move(records))
{
    if (!m_records.isEmpty()) {
        const QSqlRecord &first = m_records.first();
        for (int i = 0; i < first.count(); ++i)
            m_index.insert(first.fieldName(i).toLower(), i);
    }
}

QVariant RecordSource::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_records.size())
        return {};
    const QSqlRecord &record = m_records[row];
    auto it = m_index.constFind(column.toLower());
    if (it != m_index.constEnd() && *it < record.count() && record.fieldName(*it).compare(column, Qt::CaseInsensitive) == 0)
        return record.value(*it);
    return record.value(column);
}

QStringList RecordSource::columns() const
{
    QStringList names;
    if (!m_records.isEmpty())
        for (int i = 0; i < m_records.first().count(); ++i)
            names << m_records.first().fieldName(i);
    return names;
}

MemorySource::MemorySource(QStringList columns, QVector<QVariantList> rows)
    : m_columns(std::move(columns)), m_rows(std::move(rows))
{
    for (int i = 0; i < m_columns.size(); ++i)
        m_index.insert(m_columns[i].toLower(), i);
}

QVariant MemorySource::value(int row, const QString &column) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    const int c = m_index.value(column.toLower(), -1);
    return c < 0 ? QVariant() : m_rows[row].value(c);
}

std::shared_ptr<DataSource> querySource(const db::Database &database, const QString &sql, const QVariantList &params)
{
    return std::make_shared<RecordSource>(database.rows(sql, params));
}

} // namespace tarvelo::report
