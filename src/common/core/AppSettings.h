#pragma once
#include <QString>
#include <QVariant>

namespace tarvelo {

// What the old program kept as "a setting": database passwords, serial port
// names, the on-screen keyboard program, secrets that used to be built in.
// Stored as an ini file in the data folder so each installation has its own.
class AppSettings {
public:
    static QVariant value(const QString &key, const QVariant &fallback = {});
    static void setValue(const QString &key, const QVariant &value);
    static QString fileName();
    // How many times this program has changed a setting: a reader that keeps
    // what it read knows by it when to read again.
    static quint64 changes();
};

} // namespace tarvelo
