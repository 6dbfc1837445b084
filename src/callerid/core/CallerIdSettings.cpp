/*
 * Moves the caller-ID settings between their in-memory form and the first row of one database
 * table. A load fills the fields, falling back to the defaults already in the object, and keeps a
 * stamp of the row it read. Save uses that stamp to choose between updating and inserting, and to
 * refuse when the row has changed in between. Typed text goes through a second save, which turns
 * it into numbers first and then hands over to the plain one. The port check lets other code ask
 * whether a serial box is configured on a given port.
 */
#include "callerid/core/CallerIdSettings.h"

#include "callerid/core/ConsoleTexts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/core/DataFolder.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"

#include <QSqlRecord>

namespace tarvelo::callerid {

namespace {

const QString kTable = QStringLiteral("Res_CallerID");
// Load, the change check and the new stamp share this query, so they all look at the same row: the
// one with the lowest IdCaller.
const QString kFirstRow = QStringLiteral("SELECT * FROM Res_CallerID ORDER BY IdCaller LIMIT 1");

// The fallback covers NULL, a missing column and text that is no whole number. A stored 0 is a
// real value and is kept.
int intOf(const QSqlRecord &r, const char *column, int fallback)
{
    const QVariant v = r.value(QLatin1String(column));
    bool ok = false;
    const int n = v.toInt(&ok);
    return v.isNull() || !ok ? fallback : n;
}

// Only NULL or a missing column takes the fallback. A stored empty text stays empty, and an empty
// country or city code makes NormalizeTelNumber skip that prefix.
QString textOf(const QSqlRecord &r, const char *column, const QString &fallback = {})
{
    const QVariant v = r.value(QLatin1String(column));
    return v.isNull() ? fallback : v.toString();
}

// NULL and unreadable text convert to 0, so such a flag is off.
bool flagOf(const QSqlRecord &r, const char *column) { return r.value(QLatin1String(column)).toInt() != 0; }

} // namespace

// An empty table gives nullopt. Settings that were never loaded carry no stamp, which makes save
// insert a row.
std::optional<CallerIdSettings> CallerIdSettings::load(const db::Database &db)
{
    const auto r = db.row(kFirstRow);
    if (!r)
        return std::nullopt;
    CallerIdSettings s;
    s.loaded = db::Loaded(db::rowStamp({*r}, -1)); // the row just read, stamped without reading it again
    s.id = r->value(QStringLiteral("IdCaller")).toLongLong();
    s.cashBoxCode = intOf(*r, "R_CodeSandogh", 0);
    s.haveCallerId = flagOf(*r, "ChkHaveCallerID");
    s.telLong = intOf(*r, "txtTelLong", s.telLong);
    s.autoRecordNew = flagOf(*r, "chkAutoRecNew");
    s.deleteTaken = flagOf(*r, "chkDel");
    s.saveCalls = flagOf(*r, "chkSaveCall");
    s.maker = textOf(*r, "cmbCompanyCallerID");
    s.countryCode = textOf(*r, "Text1", s.countryCode);
    s.cityCode = textOf(*r, "Text2", s.cityCode);
    s.localDigits = intOf(*r, "Text3", s.localDigits);
    s.port1 = intOf(*r, "Text4", s.port1);
    // 0 means no speed was stored: portSettingsFor then uses the maker's own, such as 1200 for
    // Segal or 9600 for Danzheh.
    s.bps = intOf(*r, "BPS", 0);
    s.linkCustomers = flagOf(*r, "chkAshkhas");
    s.showLastCall = flagOf(*r, "chkEndTamas");
    s.showAddress = flagOf(*r, "chkAddress");
    s.port2 = intOf(*r, "Text5", s.port2);
    s.twoDevices = flagOf(*r, "chkCaller2");
    s.hostKind = textOf(*r, "cmbSoft");
    s.hostPath = textOf(*r, "txtPath");
    // The host database the console reads is one of the program's, opened or not.
    DataFolder::nameDatabase(s.hostPath);
    return s;
}

bool CallerIdSettings::usesPort(int n) const
{
    // A row that marks no box installed (as a new database ships) names no port.
    if (!haveCallerId || maker.isEmpty() || !isSerialBox(box()))
        return false;
    // The second port counts only with two devices on: with ports 3 and 4 and twoDevices off, 4 is
    // reported as unused.
    return port1 == n || (twoDevices && port2 == n);
}

// No row and a failed read both answer false, so a caller can't tell them from a free port.
bool callerIdUsesPort(const db::Database &db, int n)
{
    try {
        const auto s = CallerIdSettings::load(db);
        return s && s->usesPort(n);
    } catch (const std::exception &) {
        return false;
    }
}

void CallerIdSettings::save(const db::Database &db)
{
    const Grant grant = openWrite(OpenWrite::CallerIdConsole);
    const db::ColumnValues values = {
        {QStringLiteral("R_CodeSandogh"), cashBoxCode},
        {QStringLiteral("ChkHaveCallerID"), haveCallerId ? 1 : 0},
        {QStringLiteral("txtTelLong"), telLong},
        {QStringLiteral("chkAutoRecNew"), autoRecordNew ? 1 : 0},
        {QStringLiteral("chkDel"), deleteTaken ? 1 : 0},
        {QStringLiteral("chkSaveCall"), saveCalls ? 1 : 0},
        {QStringLiteral("cmbCompanyCallerID"), maker},
        {QStringLiteral("Text1"), countryCode},
        {QStringLiteral("Text2"), cityCode},
        {QStringLiteral("Text3"), localDigits},
        {QStringLiteral("Text4"), port1},
        {QStringLiteral("BPS"), bps},
        {QStringLiteral("chkAshkhas"), linkCustomers ? 1 : 0},
        {QStringLiteral("chkEndTamas"), showLastCall ? 1 : 0},
        {QStringLiteral("chkAddress"), showAddress ? 1 : 0},
        {QStringLiteral("Text5"), port2},
        {QStringLiteral("chkCaller2"), twoDevices ? 1 : 0},
        {QStringLiteral("cmbSoft"), hostKind},
        {QStringLiteral("txtPath"), hostPath},
    };
    DataFolder::nameDatabase(hostPath);
    db::inTransaction(db, grant, [&] {
        // The lock comes before the check, so that no other workstation can change the table
        // between the check and the write.
        db::lockTable(db, kTable);
        if (loaded) {
            db::refuseIfChanged(db, *loaded, kFirstRow);
            db.update(kTable, values, QStringLiteral("IdCaller = ?"), {id});
        } else {
            // No row existed when these settings were made; one found now was added elsewhere, and
            // inserting would leave two.
            if (db.row(kFirstRow))
                throw UserRefusal(db::texts::kChangedElsewhere);
            id = db.insert(kTable, values, QStringLiteral("IdCaller"));
        }
        // Stamped again after the write, or the next save of this object would take its own change
        // for someone else's.
        loaded = db::loadedVersion(db, kFirstRow);
    });
}

void CallerIdSettings::save(const db::Database &db, const TypedNumbers &typed)
{
    namespace ct = console_texts;
    if (typed.telLong.trimmed().isEmpty())
        throw UserRefusal(ct::kNoTelLong);
    // Each box as the column that keeps it: a reader's code or a number the
    // column does not hold is refused naming the box, never cut to an int.
    const auto read = [&](const QString &text, const char *column, const QString &box) {
        return int(reader::amount(text, db::wholeField(db.role(), kTable, QLatin1String(column), box.trimmed())).orRefuse());
    };
    telLong = read(typed.telLong, "txtTelLong", ct::kCaptionTelLong);
    localDigits = read(typed.localDigits, "Text3", ct::kCaptionLocalDigits);
    port1 = read(typed.port1, "Text4", ct::kDeviceOnePort);
    port2 = read(typed.port2, "Text5", ct::kDeviceTwoPort);
    bps = read(typed.bps, "BPS", ct::kSpeedBox);
    // Reached only when all five boxes were read, so a refused one leaves the stored row
    // untouched.
    save(db);
}

} // namespace tarvelo::callerid
