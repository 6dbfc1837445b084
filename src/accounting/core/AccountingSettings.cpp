#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "common/db/Transaction.h"
#include "common/session/AccessLevels.h"

namespace tarvelo::accounting::core {

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

struct Column {
    const char *name;
    bool AccountingSettings::*flag;
};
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
} // namespace

AccountingSettingsStore::AccountingSettingsStore(const db::Database &db, int year) : m_db(db), m_year(year) {}

bool AccountingSettingsStore::exists() const
{
    return m_db.scalar(s("SELECT COUNT(*) FROM AccSetting WHERE YearWork = ?"), {m_year}).toInt() > 0;
}

AccountingSettings AccountingSettingsStore::read() const
{
    AccountingSettings out = AccountingSettings::defaults();
    const auto row = m_db.row(s("SELECT * FROM AccSetting WHERE YearWork = ?"), {m_year});
    if (!row)
        return out;
    for (const Column &c : kColumns)
        out.*c.flag = row->value(s(c.name)).toInt() != 0;
    return out;
}

SettingsSaveResult AccountingSettingsStore::save(const AccountingSettings &wanted, const AccessLevels &access) const
{
    access.require(kSettingsFeature, 4, texts::kNoSettingsRight);
    return db::inTransaction(m_db, [&] {
        db::lockTable(m_db, s("AccSetting"));
        SettingsSaveResult result;
        result.stored = wanted;
        const AccountingSettings before = read();
        if (wanted.dailyNumbers && !before.dailyNumbers) {
            // Checked here, inside the save: a voucher saved meanwhile counts.
            const bool hasVouchers = m_db.scalar(s("SELECT COUNT(*) FROM AccMaster WHERE YearWork = ?"), {m_year}).toInt() > 0;
            if (hasVouchers) {
                result.stored.dailyNumbers = before.dailyNumbers;
                result.dailyRefused = true;
            }
        }
        // Daily numbers are automatic numbers.
        if (result.stored.dailyNumbers)
            result.stored.automaticNumber = true;
        db::ColumnValues values;
        for (const Column &c : kColumns)
            values.push_back({s(c.name), result.stored.*c.flag ? 1 : 0});
        if (m_db.update(s("AccSetting"), values, s("YearWork = ?"), {m_year}) == 0) {
            values.push_front({s("YearWork"), m_year});
            m_db.insert(s("AccSetting"), values);
        }
        return result;
    });
}

void AccountingSettingsStore::seedFrom(int from) const
{
    if (exists())
        return;
    const AccountingSettings source = AccountingSettingsStore(m_db, from).read();
    db::ColumnValues values{{s("YearWork"), m_year}};
    for (const Column &c : kColumns)
        values.push_back({s(c.name), source.*c.flag ? 1 : 0});
    m_db.insert(s("AccSetting"), values);
}

} // namespace tarvelo::accounting::core
