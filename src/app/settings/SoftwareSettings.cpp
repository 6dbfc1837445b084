/*
 * Moves the software settings between one row of Res_tblSetSoft, the settings tab and the
 * session's cache. loadCache() fills the cache from the row, while read() gives the tab its
 * values. A save turns the typed values into columns before the transaction opens, checks under a
 * table lock that nobody else changed the row, writes, and only then refreshes the cache. The list
 * in switchColumns() drives reading, stamping and writing alike, so these stay in step.
 */
#include "app/settings/SoftwareSettings.h"
#include "common/core/Reader.h"
#include "app/schema/SettingsTables.h"
#include "app/settings/SettingsTexts.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"

#include <QRegularExpression>

namespace tarvelo::app::settings {

using namespace texts;

// A switch added here is read, stamped and written with no other change in these functions,
// provided the table has its column; it reaches the cache only if cachedFlagColumns() names it
// too. The first two names differ for opt01, opt02 and opt03, paired with chk06, chk07 and chk08:
// values and cache go by the opt names.
const QVector<SwitchColumn> &switchColumns()
{
    static const QVector<SwitchColumn> columns = {
        {QStringLiteral("chkAccTaraf"), QStringLiteral("chkAccTaraf"), kCap_chkAccTaraf},
        {QStringLiteral("chk01"), QStringLiteral("chk01"), kCap_chk01},
        {QStringLiteral("chk02"), QStringLiteral("chk02"), kCap_chk02},
        {QStringLiteral("chk03"), QStringLiteral("chk03"), kCap_chk03},
        {QStringLiteral("chk09"), QStringLiteral("chk09"), kCap_chk09},
        {QStringLiteral("chk18"), QStringLiteral("chk18"), kCap_chk18},
        {QStringLiteral("chk12"), QStringLiteral("chk12"), kCap_chk12},
        {QStringLiteral("chk05"), QStringLiteral("chk05"), kCap_chk05},
        {QStringLiteral("opt01"), QStringLiteral("chk06"), kCap_chk06},
        {QStringLiteral("opt02"), QStringLiteral("chk07"), kCap_chk07},
        {QStringLiteral("opt03"), QStringLiteral("chk08"), kCap_chk08},
        {QStringLiteral("chk04"), QStringLiteral("chk04"), kCap_chk04},
        {QStringLiteral("chk10"), QStringLiteral("chk10"), kCap_chk10},
        {QStringLiteral("chk11"), QStringLiteral("chk11"), kCap_chk11},
        {QStringLiteral("chk13"), QStringLiteral("chk13"), kCap_chk13},
        {QStringLiteral("chk14"), QStringLiteral("chk14"), kCap_chk14},
        {QStringLiteral("chk15"), QStringLiteral("chk15"), kCap_chk15},
        {QStringLiteral("chk17"), QStringLiteral("chk17"), kCap_chk17},
        {QStringLiteral("chk21"), QStringLiteral("chk21"), kCap_chk21},
        {QStringLiteral("chk16"), QStringLiteral("chk16"), kCap_chk16},
        {QStringLiteral("ChkPass"), QStringLiteral("ChkPass"), kCap_ChkPass, false},
        {QStringLiteral("chk19"), QStringLiteral("chk19"), kCap_chk19},
        {QStringLiteral("chk20"), QStringLiteral("chk20"), kCap_chk20},
        {QStringLiteral("chk22"), QStringLiteral("chk22"), kCap_chk22},
        {QStringLiteral("chk23"), QStringLiteral("chk23"), kCap_chk23},
        {QStringLiteral("chk24"), QStringLiteral("chk24"), kCap_chk24},
        {QStringLiteral("chk26"), QStringLiteral("chk26"), kCap_chk26},
        {QStringLiteral("chk25"), QStringLiteral("chk25"), kCap_chk25},
        {QStringLiteral("chkViewSum"), QStringLiteral("chkViewSum"), kCap_chkViewSum},
    };
    return columns;
}

// Each name here must also be in switchColumns(), since toCache() looks the values up by it.
// ChkPass is the one switch left out: it is stored in the row but not put in the cache.
const QStringList &cachedFlagColumns()
{
    static const QStringList columns = {
        QStringLiteral("chk01"), QStringLiteral("chk02"), QStringLiteral("chkAccTaraf"), QStringLiteral("chk03"),
        QStringLiteral("chk04"), QStringLiteral("chk05"), QStringLiteral("opt01"),       QStringLiteral("opt02"),
        QStringLiteral("opt03"), QStringLiteral("chk09"), QStringLiteral("chk10"),       QStringLiteral("chk11"),
        QStringLiteral("chk12"), QStringLiteral("chk13"), QStringLiteral("chk14"),       QStringLiteral("chk15"),
        QStringLiteral("chk16"), QStringLiteral("chk17"), QStringLiteral("chk18"),       QStringLiteral("chk19"),
        QStringLiteral("chk20"), QStringLiteral("chk21"), QStringLiteral("chk22"),       QStringLiteral("chk23"),
        QStringLiteral("chk24"), QStringLiteral("chk25"), QStringLiteral("chk26"),       QStringLiteral("chkViewSum"),
    };
    return columns;
}

// The first choice is also the value proposals() starts with.
QStringList callerCycleChoices()
{
    return {QStringLiteral("1"), QStringLiteral("0.8"), QStringLiteral("0.6"),
            QStringLiteral("0.5"), QStringLiteral("0.4"), QStringLiteral("0.3")};
}

// The chosen text itself is stored in txt05 and compared by graphicalMainWindow(), so rewording a
// choice would orphan the rows already saved with it.
QStringList formMasterChoices() { return {kFormStandard, kFormGraphic}; }

SoftwareValues SoftwareValues::proposals()
{
    SoftwareValues v;
    // Every switch gets an entry, so the flags are complete even before a row has been read.
    for (const SwitchColumn &c : switchColumns())
        v.flags.insert(c.column, false);
    v.txt01 = 0;
    v.callerIdSeconds = 1;
    v.formMaster = kFormStandard;
    return v;
}

namespace {

const WriteRight kSoftwareSettingsWrite{"app.SoftwareSettings.save", kSettingsFeature, 4, AccessLevels::defaultRefusal()};

// The row with the lowest IdSetSoft is the one that counts. rowId() and graphicalMainWindow() use
// the same order, so all of them speak of the same row.
const QString kSelectRow = QStringLiteral("SELECT * FROM Res_tblSetSoft ORDER BY IdSetSoft LIMIT 1");

// Both -1 and 1 read as on; 0 and NULL read as off.
bool isOn(const QVariant &v) { return v.toDouble() != 0; }

} // namespace

void SoftwareSettings::loadCache(const db::Database &main, SettingsCache &cache)
{
    // The shipped row, for a database that lost it.
    db::inTransaction(main, openWrite(OpenWrite::SchemaSetup), [&] { schema::ensureSetSoftRow(main); });
    const auto row = main.row(kSelectRow);
    // Without a row the cache keeps whatever it held.
    if (!row)
        return;
    for (const QString &column : cachedFlagColumns()) {
        const QVariant v = row->value(column);
        // A NULL column leaves the cached value alone, whereas read() takes it as off. The cache
        // holds 1 for on even where the row holds -1.
        if (!v.isNull())
            cache.set(column, isOn(v) ? 1 : 0);
    }
    // These two are numbers, not switches, so they are cached as they stand: 0.8 stays 0.8 and is
    // not flattened to 1.
    for (const QString &column : {keys::Txt01, keys::CallerIdSeconds}) {
        const QVariant v = row->value(column);
        if (!v.isNull())
            cache.set(column, v.toDouble());
    }
}

std::optional<SoftwareValues> SoftwareSettings::read(const db::Database &main)
{
    const auto row = main.row(kSelectRow);
    // An empty result lets the caller tell a missing row, which needs insert(), from a row with
    // everything off, which needs update().
    if (!row)
        return std::nullopt;
    SoftwareValues v = SoftwareValues::proposals();
    for (const SwitchColumn &c : switchColumns())
        v.flags[c.column] = isOn(row->value(c.column));
    v.txt01 = row->value(QStringLiteral("txt01")).toDouble();
    v.callerIdSeconds = row->value(QStringLiteral("cmbZamanCaller")).toDouble();
    // A NULL here becomes an empty text; the proposed form does not survive the read.
    v.formMaster = row->value(QStringLiteral("txt05")).toString();
    return v;
}

qint64 SoftwareSettings::rowId(const db::Database &main)
{
    // insert() takes 0 to mean that the table has no row.
    return main.scalar(QStringLiteral("SELECT IdSetSoft FROM Res_tblSetSoft ORDER BY IdSetSoft LIMIT 1")).toLongLong();
}

const reader::Field &SoftwareSettings::txt01Field()
{
    // The box has no caption: its refusal speaks of the value typed.
    static const reader::Field field = [] {
        reader::Field f{texts::kTxt01Name, false, true, 6};
        return f;
    }();
    return field;
}

namespace {
// What the tab writes of the row (every column it stores and the row's
// identity): a change by any other screen to other columns does not refuse it.
QString stampedRow()
{
    // The identity is part of the version, so a row deleted and added again with the same values
    // still counts as changed.
    QStringList columns{QStringLiteral("IdSetSoft")};
    for (const SwitchColumn &c : switchColumns())
        columns << c.column;
    // These must match the columns columnsOf() writes: one written but not stamped could overwrite
    // another workstation's change unnoticed.
    columns << QStringLiteral("txt01") << QStringLiteral("cmbZamanCaller") << QStringLiteral("txt05");
    return QStringLiteral("SELECT %1 FROM Res_tblSetSoft ORDER BY IdSetSoft").arg(columns.join(QStringLiteral(", ")));
}

// The typed values, refused before anything is written, as columns.
db::ColumnValues columnsOf(SoftwareValues &values)
{
    // Takes its argument by reference because the number parsed from the text replaces txt01
    // there; the callers pass the same values on to toCache(), so row and cache get the same
    // number. Without typed text, txt01 goes through as it is.
    if (values.txt01Typed)
        values.txt01 = reader::quantity(*values.txt01Typed, SoftwareSettings::txt01Field()).orRefuse();
    db::ColumnValues columns;
    // A ticked switch is stored as -1, as the rows other programs of the
    // house wrote hold it; every reader takes any value but 0 as ticked, so
    // a row written with 1 before still reads ticked.
    for (const SwitchColumn &c : switchColumns())
        columns.append({c.column, values.flag(c.column) ? -1 : 0});
    columns.append({QStringLiteral("txt01"), values.txt01});
    columns.append({QStringLiteral("cmbZamanCaller"), values.callerIdSeconds});
    columns.append({QStringLiteral("txt05"), values.formMaster});
    return columns;
}
} // namespace

// Take this before reading the row: a change that falls between the two is then refused at saving
// instead of being overwritten.
db::Loaded SoftwareSettings::stampOf(const db::Database &main) { return db::loadedVersion(main, stampedRow()); }

// Returns the version of the row just written, which the tab needs as `loaded` for its next save;
// with the old version that save would be refused because of its own change.
db::Loaded SoftwareSettings::update(Session &session, const SoftwareValues &typed, const db::Loaded &loaded)
{
    const Grant grant = session.access.grant(kSoftwareSettingsWrite);
    SoftwareValues values = typed;
    // Done before the transaction, so a value that cannot be read is refused without locking the
    // table.
    const db::ColumnValues columns = columnsOf(values);
    const db::Database &main = session.main();
    const db::Loaded written = db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("Res_tblSetSoft"));
        // Another workstation's ticks since this tab read the row are not put back.
        db::refuseIfChanged(main, loaded, stampedRow());
        main.update(QStringLiteral("Res_tblSetSoft"), columns, QStringLiteral("IdSetSoft = ?"), {rowId(main)});
        // Taken inside the transaction, while the table is still locked, so it describes this
        // write and not a later one by another workstation.
        return stampOf(main);
    });
    // Only a stored row reaches the cache.
    toCache(values, session.settings);
    return written;
}

db::Loaded SoftwareSettings::insert(Session &session, const SoftwareValues &typed)
{
    const Grant grant = session.access.grant(kSoftwareSettingsWrite);
    SoftwareValues values = typed;
    const db::ColumnValues columns = columnsOf(values);
    const db::Database &main = session.main();
    // The emptiness test runs under the lock. Of two workstations that both saw no row, the second
    // finds the first one's identity, say 1, and is refused instead of adding a second row.
    const db::Loaded written = db::inTransaction(main, grant, [&] {
        db::lockTable(main, QStringLiteral("Res_tblSetSoft"));
        // The table keeps one row: one another workstation added meanwhile is
        // shown, never written over by a screen that saw none.
        if (rowId(main) != 0)
            throw UserRefusal(db::texts::kChangedElsewhere);
        main.insert(QStringLiteral("Res_tblSetSoft"), columns);
        return stampOf(main);
    });
    // A refusal above throws past this line, so the cache keeps the settings that are really
    // stored.
    toCache(values, session.settings);
    return written;
}

// Stores 1 or 0, the same form loadCache() gives, so readers of the cache see no difference
// between a fresh start and a save. The form choice is not cached.
void SoftwareSettings::toCache(const SoftwareValues &values, SettingsCache &cache)
{
    for (const QString &column : cachedFlagColumns())
        cache.set(column, values.flag(column) ? 1 : 0);
    cache.set(keys::Txt01, values.txt01);
    cache.set(keys::CallerIdSeconds, values.callerIdSeconds);
}

bool SoftwareSettings::graphicalMainWindow(const db::Database &main)
{
    // Asks the table directly, as txt05 is not in the cache; any text other than kFormGraphic
    // counts as not graphical.
    return main.scalar(QStringLiteral("SELECT txt05 FROM Res_tblSetSoft ORDER BY IdSetSoft LIMIT 1")).toString()
           == kFormGraphic;
}

} // namespace tarvelo::app::settings
