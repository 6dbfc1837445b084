#pragma once
// What the caller-ID console does with each call, whichever box reported it:
// look the caller up where the settings say, and log the call for the order
// screens. A failed lookup still logs the call; a failed insert is reported.
#include "callerid/core/CallLog.h"
#include "callerid/core/CallerIdSettings.h"
#include "callerid/core/CallerLookup.h"

#include <QDateTime>

#include <optional>

namespace tarvelo::callerid {

struct ConsoleCall {
    QString line;     // as the box sent it, as logged
    QString lineWord; // as shown: a second box's fixed-frame lines are 5 to 8
    QString number;
    QString time;     // "HH:MM:SS"
    std::optional<CallerCustomer> customer;
    QString lastPurchase; // none for a call of the device library
    double purchaseSum = 0;
    QString lookupError; // the lookup failed; the call was logged all the same
    LoggedCall row;      // what the log stores, stamped when the call came
};

enum class CallSource {
    DeviceOne,
    DeviceTwo, // a second serial box
    Library,
};

class ConsoleCallDesk {
public:
    // `callerId` is the console's database; `host` the host program's
    // customer database (read only), when one is configured and open.
    ConsoleCallDesk(db::Database callerId, std::optional<db::Database> host, CallerIdSettings settings)
        : m_callerId(std::move(callerId)), m_host(std::move(host)), m_settings(std::move(settings))
    {
    }
    const CallerIdSettings &settings() const { return m_settings; }

    // The call looked up and its row ready for the log, which the console's
    // writer stores off the window's thread. `at`: when the call came (the
    // clock's now when not given); it is the call's time on the grid and in
    // the log, however late it is stored.
    ConsoleCall prepare(const QString &line, const QString &number, CallSource source, const QDateTime &at = {}) const;

private:
    db::Database m_callerId;
    std::optional<db::Database> m_host;
    CallerIdSettings m_settings;
};

} // namespace tarvelo::callerid
