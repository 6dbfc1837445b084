/*
 * Each call opens the ini file of the current data folder afresh, so a folder change takes effect
 * at the next read or write.
 */
#include "common/core/AppSettings.h"
#include "common/core/DataFolder.h"

#include <QSettings>

#include <atomic>

namespace tarvelo {

namespace {
std::atomic<quint64> changeCount{0};
} // namespace

quint64 AppSettings::changes() { return changeCount.load(); }

QString AppSettings::fileName() { return DataFolder::path() + QLatin1String("/Tarvelo.ini"); }

QVariant AppSettings::value(const QString &key, const QVariant &fallback)
{
    QSettings s(fileName(), QSettings::IniFormat);
    return s.value(key, fallback);
}

void AppSettings::setValue(const QString &key, const QVariant &value)
{
    QSettings s(fileName(), QSettings::IniFormat);
    s.setValue(key, value);
    s.sync();
    // Counted after the sync, so a reader woken by the new count doesn't reread too early.
    ++changeCount;
}

} // namespace tarvelo
