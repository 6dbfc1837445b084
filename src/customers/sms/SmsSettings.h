#pragma once
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <QVector>

namespace tarvelo {
class SettingsCache;
}

namespace tarvelo::customers {

// One column of the SMS settings row as the settings screen shows it.
struct SmsSettingField {
    enum class Kind { Switch, Message, Days, Hour, Text, Secret, System, Path };
    QString column;
    Kind kind;
    QString caption;
    QVariant newRowValue; // what a row created here starts with
};
// In table order.
const QVector<SmsSettingField> &smsSettingFields();

// The SMS settings row (tbl_SetSMS): whether and what the system queues,
// the outside sender's account and where the queue database lies. The
// panel password is kept as typed: the sender must present it to the panel.
class SmsSettings {
public:
    explicit SmsSettings(const db::Database &main) : m_db(main) {}

    // The row; a database without one gets it with the new-row values first
    // (under the table's lock, so two workstations create one row).
    QSqlRecord loadOrCreate() const;
    // The version of the row a screen shows, taken before it reads it
    // (after loadOrCreate, so there is a row to take it of).
    db::Loaded stampOf() const;
    // Writes the values (column -> value) into the row as the screen loaded
    // it (`loaded`) and then refreshes `cache`, the workstation's copy. A
    // row another workstation changed since is refused, as are a day count
    // that is not a whole number and sending switched on without a panel
    // address (GSM apart), before anything is written.
    void save(const QVariantMap &values, const db::Loaded &loaded, SettingsCache &cache) const;
    // The path box after the database chooser: a cancelled chooser keeps it.
    static QString chosenPath(const QString &current, const QString &chosen);
    // The days of no service, as their box and the save read them.
    static reader::Field daysField();

private:
    db::Database m_db;
};

} // namespace tarvelo::customers
