#include "callerid/core/ConsoleCallDesk.h"

#include "callerid/core/CallLogWriter.h"
#include "callerid/core/ConsoleTexts.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"

#include <cmath>

namespace tarvelo::callerid {

ConsoleCall ConsoleCallDesk::prepare(const QString &line, const QString &number, CallSource source, const QDateTime &at) const
{
    ConsoleCall call;
    call.number = number;
    const BoxKind box = m_settings.box();
    const bool fixedFrames = box == BoxKind::Segal || box == BoxKind::Danzheh;
    // Logged with the line the box sent; a second box of fixed frames shows
    // its lines as five to eight.
    call.line = line;
    call.lineWord = source == CallSource::DeviceTwo && fixedFrames ? secondDeviceLineWord(line) : lineWord(line);
    const QDateTime now = at.isValid() ? at : Clock::current().now();
    call.time = now.time().toString(QStringLiteral("HH:mm:ss"));
    const QString date = calendar::dateToJalali(now.date());

    if (m_settings.linkCustomers) {
        try {
            const bool restaurant = m_settings.hostKind == console_texts::kHostRestaurant;
            const bool store = m_settings.hostKind == console_texts::kHostStore;
            if ((restaurant || store) && !m_host)
                throw AppError(3709, QStringLiteral("The host database is not open"));
            const db::Database &customers = restaurant || store ? *m_host : m_callerId;
            call.customer = findCaller(customers, number, m_settings.numberRules(),
                                       store ? CustomerTable::Store : CustomerTable::Register);
            // The library's window looks up no purchases: its calls are
            // logged with no sum and no last order.
            if (call.customer && restaurant && source != CallSource::Library) {
                const CallerPurchases p = callerPurchases(*m_host, call.customer->code, date.left(4).toInt());
                call.lastPurchase = p.lastDate;
                call.purchaseSum = std::round(p.yearTotal);
            }
        } catch (const AppError &e) {
            call.customer.reset();
            // In Persian, as the error box says it: not the engine's English
            // ("database is locked").
            call.lookupError = QString::number(e.number()) + QStringLiteral("  ") + failureDescription(e);
        }
    }

    LoggedCall &row = call.row;
    row.date = date;
    row.hour = call.time;
    row.line = call.line;
    row.number = number;
    if (call.customer) {
        row.code = call.customer->code;
        row.name = call.customer->fullName();
    }
    row.purchaseSum = call.purchaseSum;
    row.lastPurchase = call.lastPurchase;
    return call;
}

} // namespace tarvelo::callerid
