#pragma once
#include "common/session/AccessLevels.h"

#include <QString>

namespace tarvelo::db {
class Database;
class Loaded;
}

namespace tarvelo::accounting::core {

struct ReversalOutcome {
    bool done = false;  // every voucher asked for was reversed
    int reversed = 0;   // how many were
    QString message;    // the success text, or why it stopped
};

// Takes final vouchers back to temporary, from the top of the year's final
// numbering down. Each voucher is one transaction: its lines leave the
// yearly balances, its final header goes, header and lines read temporary
// again. Serialized with posting by a lock on the final headers. A closed
// year and the opening voucher are refused by what the data says.
class Reversal {
public:
    // `access`: the user's levels; reversing needs the accounting right at
    // the edit level, as posting does.
    Reversal(const db::Database &db, int year, const AccessLevels &access);

    // The voucher on screen, as the screen shows it (`shown`, its
    // finalStampOf): only the year's last final voucher, and not one taken
    // back and posted again since it was shown.
    ReversalOutcome reverseLast(int shownFinalNumber, const db::Loaded &shown) const;
    // Every final voucher from the last one down to `lowest`.
    ReversalOutcome reverseDownTo(int lowest) const;

    int highestFinal() const;
    bool hasClosingVoucher() const;

private:
    void reverseOne(int finalNumber, const Grant &grant, const db::Loaded *shown = nullptr) const;

    const db::Database &m_db;
    int m_year;
    AccessLevels m_access;
};

} // namespace tarvelo::accounting::core
