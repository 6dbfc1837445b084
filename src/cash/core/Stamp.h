#pragma once
#include <QString>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// Entry stamp of a ledger row: the working date, "-", and the clock time
// "HH:MM:SS" on a 24-hour clock.
QString entryStamp(const Session &session);
// The session's fiscal year as a number; refuses when none was chosen.
int fiscalYearOf(const Session &session);

} // namespace tarvelo::cash
