#pragma once
#include "common/db/RowStamp.h"
#include <QString>

namespace tarvelo {
class AccessLevels;
}
namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// The accounting options of one fiscal year (one AccSetting row), read as a
// value wherever they are used; no copy lives on between uses.
struct AccountingSettings {
    bool unbalancedAllowed = false;    // SandNaghes
    bool automaticNumber = true;       // SanadNumber
    bool automaticDate = true;         // SanadDate
    bool codesInVoucher = true;        // Code
    bool costCentreRequired = true;    // Markaz
    bool printDebitsFirst = false;     // SortRepMovaghat
    bool dailyNumbers = false;         // NumMovDaily
    bool descriptionOptional = false;  // DescSanad
    bool lineDescriptionOptional = false; // DescRadifSanad
    bool signaturesAtEnd = false;      // EmzaEndReport
    bool sortByCoding = false;         // SortSanad

    static AccountingSettings defaults() { return {}; }
    bool operator==(const AccountingSettings &) const = default;
};

// What a save stored; `dailyRefused` when switching to daily numbers was
// refused because the year already holds vouchers (the rest was stored).
struct SettingsSaveResult {
    AccountingSettings stored;
    bool dailyRefused = false;
};

class AccountingSettingsStore {
public:
    AccountingSettingsStore(const db::Database &db, int year);

    bool exists() const;
    // The year's row, or the defaults when the year has none.
    AccountingSettings read() const;
    // The version of the year's row (of its absence, when it has none),
    // taken before a screen reads it.
    db::Loaded stampOf() const;
    // Stores the row in one transaction, as the screen loaded it: a row
    // another workstation changed since is refused. Needs feature 7 above
    // level 2 (mayEdit). Daily numbering is switched on only in a year without
    // vouchers, checked inside the save; the result says what was stored.
    // `years`, the register of fiscal years: a year deleted meanwhile gets
    // no row.
    SettingsSaveResult save(const AccountingSettings &wanted, const AccessLevels &access, const db::Database &years,
                            const db::Loaded &loaded) const;
    static bool mayEdit(const AccessLevels &access);
    // A new fiscal year's row: a copy of year `from`'s options, or the
    // defaults when that year has none. Nothing when this year has a row.
    // Runs inside the caller's transaction.
    void seedFrom(int from) const;

private:
    const db::Database &m_db;
    int m_year;
};

} // namespace tarvelo::accounting::core
