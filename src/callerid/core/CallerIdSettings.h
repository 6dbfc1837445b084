#pragma once
// The caller-ID settings row Res_CallerID: the console's in its own database,
// an order screen's own box in the main database.
#include "callerid/core/CallerIdParser.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <optional>

namespace tarvelo::callerid {

// The console's number boxes as typed: a digit count, the two ports, a speed.
struct TypedNumbers {
    QString telLong, localDigits, port1, port2, bps;
};

struct CallerIdSettings {
    qint64 id = 0; // IdCaller of the loaded row; 0 when none was loaded
    int cashBoxCode = 0;
    bool haveCallerId = false;
    int telLong = 8;          // digits of a city number
    bool autoRecordNew = false;
    bool deleteTaken = false; // a call taken as an order leaves the call list
    bool saveCalls = false;
    QString maker;
    QString countryCode = QStringLiteral("98");
    QString cityCode = QStringLiteral("21");
    int localDigits = 8;
    int port1 = 1;
    int bps = 0;
    bool linkCustomers = false; // chkAshkhas
    bool showLastCall = false;  // chkEndTamas
    bool showAddress = false;   // chkAddress
    int port2 = 2;
    bool twoDevices = false;
    QString hostKind;
    QString hostPath;
    // The row as load() read it; none for settings not yet stored.
    std::optional<db::Loaded> loaded;

    NumberRules numberRules() const { return {countryCode, cityCode, localDigits}; }
    // Whether a serial caller-ID box of these settings reads old port `n`.
    bool usesPort(int n) const;
    BoxKind box() const { return boxKind(maker); }

    // The first row (lowest IdCaller), or nothing when the table is empty.
    static std::optional<CallerIdSettings> load(const db::Database &db);
    // Updates the loaded row, refused (changed elsewhere) when another
    // workstation changed or removed it since; settings never loaded are
    // inserted, refused the same way when another workstation stored a row
    // meanwhile. One transaction; `id` and `loaded` then name the row written.
    void save(const db::Database &db);
    // The console's save: each of `typed` read as a figure of the column
    // that keeps it (an empty box is 0; a city number's digits are required),
    // refused naming its box before anything is written; then save().
    void save(const db::Database &db, const TypedNumbers &typed);
};

// Whether the order screens' caller-ID box (the settings row of `db`) reads
// old port `n`: such a port is never opened as a card reader. A settings row
// that cannot be read names no port.
bool callerIdUsesPort(const db::Database &db, int n);

} // namespace tarvelo::callerid
