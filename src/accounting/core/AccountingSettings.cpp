/*
 * Reads, saves and seeds one fiscal year's row of AccSetting. One table pairs column names with
 * bool members, so reading, saving and seeding loop over the same set of options. Each call
 * queries the database again, and nothing is remembered but the connection and the year. A save
 * obtains its grant first and then, inside one transaction, checks the year, locks the table,
 * compares the loaded stamp and writes.
 */
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "common/core/WriteRight.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/session/AccessLevels.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core {

namespace {
// The pointer to member lets one loop read or write whichever option a column stands for.
struct Column {
    const char *name;
    bool AccountingSettings::*flag;
};
// An option without an entry here is neither loaded nor stored: read() would keep returning its
// default.
const Column kColumns[] = {
    {"SandNaghes", &AccountingSettings::unbalancedAllowed},
    {"SanadNumber", &AccountingSettings::automaticNumber},
    {"SanadDate", &AccountingSettings::automaticDate},
    {"Code", &AccountingSettings::codesInVoucher},
    {"Markaz", &AccountingSettings::costCentreRequired},
    {"SortRepMovaghat", &AccountingSettings::printDebitsFirst},
    {"NumMovDaily", &AccountingSettings::dailyNumbers},
    {"DescSanad", &AccountingSettings::descriptionOptional},
    {"DescRadifSanad", &AccountingSettings::lineDescriptionOptional},
    {"EmzaEndReport", &AccountingSettings::signaturesAtEnd},
    {"SortSanad", &AccountingSettings::sortByCoding},
};
constexpr int kSettingsFeature = 7;
// The settings are edited above level 2 of their feature.
const WriteRight kSettingsSaveRight{"accounting.AccountingSettingsStore.save", kSettingsFeature, 3, texts::kNoSettingsRight};
} // namespace

bool AccountingSettingsStore::mayEdit(const AccessLevels &access)
{
    return access.allows(kSettingsSaveRight);
}

AccountingSettingsStore::AccountingSettingsStore(const db::Database &db, int year) : m_db(db), m_year(year) {}

bool AccountingSettingsStore::exists() const
{
    return m_db.scalar(lit(u"SELECT COUNT(*) FROM AccSetting WHERE YearWork = ?"), {m_year}).toInt() > 0;
}

AccountingSettings AccountingSettingsStore::read() const
{
    // Starting from the defaults means a year without a row still gets a complete set of options.
    AccountingSettings out = AccountingSettings::defaults();
    const auto row = m_db.row(lit(u"SELECT * FROM AccSetting WHERE YearWork = ?"), {m_year});
    if (!row)
        return out;
    // Any non-zero number counts as true. A NULL converts to 0, so it gives false even for an
    // option whose default is true.
    for (const Column &c : kColumns)
        out.*c.flag = row->value(QString::fromLatin1(c.name)).toInt() != 0;
    return out;
}

db::Loaded AccountingSettingsStore::stampOf() const
{
    return db::loadedVersion(m_db, lit(u"SELECT * FROM AccSetting WHERE YearWork = ?"), {m_year});
}

SettingsSaveResult AccountingSettingsStore::save(const AccountingSettings &wanted, const AccessLevels &access, const db::Database &years,
                                                 const db::Loaded &loaded) const
{
    const Grant grant = access.grant(kSettingsSaveRight);
    return db::inTransaction(m_db, grant, [&] {
        db::requireRegisteredYear(m_db, years, m_year);
        // Lock first, compare second: the other way round, the row could change between the
        // comparison and the write.
        db::lockTable(m_db, lit(u"AccSetting"));
        db::refuseIfChanged(m_db, loaded, lit(u"SELECT * FROM AccSetting WHERE YearWork = ?"), {m_year});
        SettingsSaveResult result;
        result.stored = wanted;
        const AccountingSettings before = read();
        // Only the step from off to on is tested, so a year already numbered daily can still save
        // its other options once it has vouchers.
        if (wanted.dailyNumbers && !before.dailyNumbers) {
            // Checked here, inside the save: a voucher saved meanwhile counts.
            const bool hasVouchers = m_db.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ?"), {m_year}).toInt() > 0;
            if (hasVouchers) {
                // Only this flag falls back. The rule below then looks at the corrected value, so
                // a refused switch does not force automatic numbering on.
                result.stored.dailyNumbers = before.dailyNumbers;
                result.dailyRefused = true;
            }
        }
        // Daily numbers are automatic numbers.
        if (result.stored.dailyNumbers)
            result.stored.automaticNumber = true;
        db::ColumnValues values;
        for (const Column &c : kColumns)
            values.push_back({QString::fromLatin1(c.name), result.stored.*c.flag ? 1 : 0});
        // No row updated means the year has none yet, so the same values are inserted with the
        // year put in front.
        if (m_db.update(lit(u"AccSetting"), values, lit(u"YearWork = ?"), {m_year}) == 0) {
            values.push_front({lit(u"YearWork"), m_year});
            m_db.insert(lit(u"AccSetting"), values);
        }
        return result;
    });
}

void AccountingSettingsStore::seedFrom(int from) const
{
    // An existing row is left as it is, so a repeated call changes nothing.
    if (exists())
        return;
    const AccountingSettings source = AccountingSettingsStore(m_db, from).read();
    db::ColumnValues values{{lit(u"YearWork"), m_year}};
    for (const Column &c : kColumns)
        values.push_back({QString::fromLatin1(c.name), source.*c.flag ? 1 : 0});
    m_db.insert(lit(u"AccSetting"), values);
}

} // namespace tarvelo::accounting::core
