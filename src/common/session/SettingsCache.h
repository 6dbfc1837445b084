#pragma once
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace tarvelo {

// The workstation's copy of the one settings row (Res_tblSetSoft), read at
// start and refreshed after each successful save. Reads by column name; the
// settings area owns the row's columns and their meaning.
class SettingsCache {
public:
    void load(const QSqlRecord &row);
    void clear() { m_values.clear(); }
    bool isLoaded() const { return !m_values.isEmpty(); }

    QVariant value(const QString &column, const QVariant &fallback = {}) const;
    bool flag(const QString &column) const { return value(column, 0).toInt() != 0; }
    QString text(const QString &column) const { return value(column).toString(); }
    double number(const QString &column) const { return value(column, 0).toDouble(); }
    void set(const QString &column, const QVariant &value) { m_values.insert(column.toLower(), value); }

private:
    QVariantMap m_values; // lower-case column name -> value
};

} // namespace tarvelo
