/*
 * Reads and writes one fiscal year's vouchers: headers in AccMaster, lines in AccSubMaster tied to
 * them by year and number, final headers in AccGhateeMaster. openForEditor() loads a voucher with
 * a stamp of its rows and takes its edit lock; save() of an edit and deleteTemporary() demand that
 * lock and an unchanged stamp inside their transaction, and leave() just frees the lock. save()
 * puts its questions through the ask callback before the transaction, then repeats the checks of
 * year, settings, number and lock inside it. insertVoucher() writes new vouchers for save() and
 * for other writers, within the caller's transaction.
 */
#include "accounting/core/VoucherStore.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/WriteGrant.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/core/Money.h"
#include "common/db/AppliedRows.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/db/References.h"
#include "common/db/RowStamp.h"
#include "common/core/WriteRight.h"

#include <stdexcept>
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

#include <QSet>

#include <cmath>
#include <limits>
#include <utility>

namespace tarvelo::accounting::core {

namespace {
using SaveFocus = SaveResult::Focus;

// The books' writes need the accounting feature's edit level, as the
// editor's commands do; an edit lock is taken only for an edit or a delete.
// The editor's save applies the year's accounting settings it opened its
// boxes by.
const WriteRight kVoucherSaveRight{"accounting.VoucherStore.save", kAccountingFeature, kAccountingWriteLevel,
                                   AccessLevels::defaultRefusal(), {"AccSetting"}};
const WriteRight kVoucherDeleteRight{"accounting.VoucherStore.deleteTemporary", kAccountingFeature, kAccountingWriteLevel,
                                     AccessLevels::defaultRefusal()};
const WriteRight kVoucherHoldRight{"accounting.VoucherStore.openForEditor", kAccountingFeature, kAccountingWriteLevel,
                                   AccessLevels::defaultRefusal()};
const WriteRight kVoucherLeaveRight{"accounting.VoucherStore.leave", kAccountingFeature, kAccountingWriteLevel,
                                    AccessLevels::defaultRefusal()};

// A refusal inside the save: the message and where the user corrects it.
struct Refusal {
    QString text;
    SaveFocus focus = SaveFocus::None;
    // Filled when a number shift is stopped by vouchers held open; save() passes the list on in
    // result.heldOpen.
    QVector<HeldVoucher> held;
};

// Fields are found by column name, so the row has to come from a SELECT that carries them; a NULL
// or absent column silently becomes 0 or an empty string.
VoucherHeader headerFrom(const QSqlRecord &r)
{
    VoucherHeader h;
    h.number = r.value(lit(u"NumberSanad")).toInt();
    h.date = r.value(lit(u"DateSanad")).toString();
    h.description = r.value(lit(u"DescriptionSanad")).toString();
    h.kind = r.value(lit(u"NoeSabt")).toString();
    h.type = r.value(lit(u"TypeSanad")).toInt();
    h.balanced = r.value(lit(u"SanadIsMovazeneh")).toInt() != 0;
    h.userNew = r.value(lit(u"UserNewSanad")).toString();
    h.userModify = r.value(lit(u"UserModifySanad")).toString();
    h.userEnd = r.value(lit(u"UserEndSanad")).toString();
    h.codeUser = r.value(lit(u"CodeUser")).toInt();
    h.codeUserModify = r.value(lit(u"CodeUserModify")).toInt();
    h.codeUserEnd = r.value(lit(u"CodeUserEnd")).toInt();
    h.stampNew = r.value(lit(u"DateAndTimeNew")).toString();
    h.stampModify = r.value(lit(u"DateAndTimeLastModify")).toString();
    h.stampEnd = r.value(lit(u"DateAndTimeEnd")).toString();
    h.finalNumber = r.value(lit(u"NumberGhatee")).toInt();
    return h;
}

} // namespace

// With alias s the list reads s.IdSanad, s.CodeColSanad and so on: the prefix stands before the
// first name and inside the separator. A column that lineFrom() reads has to be listed here as
// well, or linesBetween() would return it empty without an error.
QString VoucherStore::lineColumns(const QString &alias)
{
    static const QStringList columns{lit(u"IdSanad"),    lit(u"CodeColSanad"), lit(u"CodeMoeenSanad"), lit(u"CodeTafsiliSanad"), lit(u"CodeMarkazSanad"),
                                     lit(u"Etf"),        lit(u"CodeJozeSanad"), lit(u"DecCodeing"),    lit(u"DescRadif"),        lit(u"DescMarkaz"),
                                     lit(u"Bedehkar"),   lit(u"Bestankar"),    lit(u"R_NumberGhatee")};
    if (alias.isEmpty())
        return columns.join(lit(u", "));
    const QString prefix = alias + QLatin1Char('.');
    return prefix + columns.join(lit(u", ") + prefix);
}

VoucherLine VoucherStore::lineFrom(const QSqlRecord &r)
{
    VoucherLine l;
    l.id = r.value(lit(u"IdSanad")).toLongLong();
    l.col = r.value(lit(u"CodeColSanad")).toString();
    l.moeen = r.value(lit(u"CodeMoeenSanad")).toString();
    l.tafsili = r.value(lit(u"CodeTafsiliSanad")).toString();
    l.markaz = r.value(lit(u"CodeMarkazSanad")).toString();
    l.etf = r.value(lit(u"Etf")).toString();
    l.jozeSanad = r.value(lit(u"CodeJozeSanad")).toString();
    l.decCodeing = r.value(lit(u"DecCodeing")).toString();
    l.descRadif = r.value(lit(u"DescRadif")).toString();
    l.descMarkaz = r.value(lit(u"DescMarkaz")).toString();
    l.debit = r.value(lit(u"Bedehkar")).toDouble();
    l.credit = r.value(lit(u"Bestankar")).toDouble();
    l.finalNumber = r.value(lit(u"R_NumberGhatee")).toInt();
    return l;
}

namespace {

// The columns of a stored line; the year and number are the caller's.
db::ColumnValues lineValues(const VoucherLine &l, int number, int row, const QString &date)
{
    // IdSanad, CodeJozeSanad and R_NumberGhatee are read by lineFrom() but not written here, so an
    // update leaves them as stored. Amounts are stored in whole rials. DescMarkaz is dropped when
    // the line has no CodeMarkazSanad, so no description stays behind for a removed code. TypeData
    // is 1 for a debit line and 0 otherwise.
    return {{lit(u"R_NumberSanad"), number},
            {lit(u"NumberRadif"), row},
            {lit(u"CodeColSanad"), l.col},
            {lit(u"CodeMoeenSanad"), l.moeen},
            {lit(u"CodeTafsiliSanad"), l.tafsili},
            {lit(u"CodeMarkazSanad"), l.markaz},
            {lit(u"Etf"), l.etf},
            {lit(u"DecCodeing"), l.decCodeing},
            {lit(u"DescRadif"), l.descRadif},
            {lit(u"DescMarkaz"), l.markaz.trimmed().isEmpty() ? QString() : l.descMarkaz},
            {lit(u"Bedehkar"), double(wholeRials(l.debit))},
            {lit(u"Bestankar"), double(wholeRials(l.credit))},
            {lit(u"TypeData"), l.isDebit() ? 1 : 0},
            {lit(u"DateAsnad"), date},
            {lit(u"R_IS_OLD"), 1}};
}

// Inside the write's transaction: the accounts a line posts to (its general,
// subsidiary and detail codes) are rows of the year's chart, held to the
// commit (PostgreSQL FOR SHARE; SQLite's write lock is held already), so a
// delete of the code on another workstation waits for this write or is seen
// by it. One deleted since the line was typed refuses the write, naming it
// as the chart does (the code, then its parents). `held` names the accounts
// this write holds already: a voucher's lines post to few, each read once.
void holdLineAccounts(const db::Database &db, int year, const VoucherLine &l, QSet<QString> &held)
{
    const QString col = l.col.trimmed(), moeen = l.moeen.trimmed(), tafsili = l.tafsili.trimmed();
    if (col.isEmpty())
        return;
    const QString lock = db.engine() == db::Engine::Postgres ? lit(u" FOR SHARE") : QString();
    const auto hold = [&](const QString &table, const QString &where, const QVariantList &params, const QString &what,
                          const QString &shown) {
        // The key joins the table and the codes with their parents, so code 0012 under general
        // code 41 and under 42 are two accounts, each read once.
        const QString key = table + u'|' + shown;
        if (held.contains(key))
            return;
        if (!db.row(lit(u"SELECT 1 FROM ") + table + lit(u" WHERE ") + where + lock, params))
            throw db::NamedRowGone(db::goneText(what, shown), table);
        held.insert(key);
    };
    // From the general code down, stopping at the first level left open: a detail code under no
    // subsidiary code is not looked up.
    hold(lit(u"AccCodeCol"), lit(u"YearWork = ? AND Col = ?"), {year, col}, texts::kAccountCol, col);
    // "0000" and "000000" are a line with no account at that level.
    if (moeen.isEmpty() || moeen == lit(u"0000"))
        return;
    hold(lit(u"AccCodeMoeen"), lit(u"YearWork = ? AND R_Col = ? AND Moeen = ?"), {year, col, moeen}, texts::kAccountMoeen,
         moeen + lit(u" ") + col);
    if (tafsili.isEmpty() || tafsili == lit(u"000000"))
        return;
    hold(lit(u"AccCodeTafsili"), lit(u"YearWork = ? AND R_Col = ? AND R_Moeen = ? AND Tafsili = ?"), {year, col, moeen, tafsili},
         texts::kAccountTafsili, tafsili + lit(u" ") + moeen + lit(u" ") + col);
}

// One side per line, no negative amount, a general code.
std::optional<Refusal> checkLines(const QVector<VoucherLine> &lines)
{
    // The first failing line decides the refusal. The order of the tests matters: NaN and infinity
    // have to be out before the comparisons and before wholeRials() turns an amount into a whole
    // number.
    for (const VoucherLine &l : lines) {
        // NaN passes every comparison and rounds to the smallest integer on both sides.
        if (!std::isfinite(l.debit) || !std::isfinite(l.credit))
            return Refusal{texts::kAmountNotANumber, SaveFocus::Lines};
        // Judged before rounding, so -0.3 is refused as negative although it comes to zero in
        // whole rials.
        if (l.debit < 0 || l.credit < 0)
            return Refusal{texts::kNegativeAmount, SaveFocus::Lines};
        if (l.debit >= kLargestAmount || l.credit >= kLargestAmount)
            return Refusal{texts::kAmountTooLarge, SaveFocus::Lines};
        // A code read off a barcode into a line is no amount of the books.
        if (const auto above = aboveLargestEntry({l}, false))
            return Refusal{*above, SaveFocus::Lines};
        // The sides are judged as they will be stored. A debit of 0.3 with no credit counts as
        // both zero, and 1200 against 0.3 passes as a debit line.
        const bool debit = wholeRials(l.debit) != 0, credit = wholeRials(l.credit) != 0;
        if (!debit && !credit)
            return Refusal{texts::kBothZero, SaveFocus::Lines};
        if (debit && credit)
            return Refusal{texts::kBothFilled, SaveFocus::Lines};
        if (l.col.trimmed().isEmpty())
            return Refusal{texts::kNoColCode, SaveFocus::Lines};
    }
    return std::nullopt;
}

// What a voucher's stamp covers: its header and its lines, every column.
QVector<db::StampedRead> voucherReads(int year, int number)
{
    // SELECT * lets a change in any column alter the stamp, and the fixed order keeps unchanged
    // rows from giving a different one. load() and loadStamped() index this list, so the header
    // must stay first and the lines second.
    return {{lit(u"SELECT * FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {year, number}},
            {lit(u"SELECT * FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ? ORDER BY NumberRadif, IdSanad"), {year, number}}};
}

QVector<db::StampedRead> finalReads(int year, int finalNumber)
{
    // The temporary voucher posted to the final one is covered as well, because loadFinal() takes
    // the type and the balance from there and a change to them has to show.
    return {{lit(u"SELECT * FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?"), {year, finalNumber}},
            {lit(u"SELECT * FROM AccMaster WHERE YearWork = ? AND NumberGhatee = ? ORDER BY NumberSanad"), {year, finalNumber}},
            {lit(u"SELECT * FROM AccSubMaster WHERE YearWork = ? AND R_NumberGhatee = ? ORDER BY NumberRadif, IdSanad"), {year, finalNumber}}};
}

struct Neighbour {
    int number = 0;
    QString date;
};
} // namespace

std::optional<QString> aboveLargestEntry(const QVector<VoucherLine> &lines, bool namedRows)
{
    // An amount equal to the largest passes. Infinite and NaN amounts are skipped, as the callers
    // here test for them first.
    const double most = figures::largest(figures::Kind::Entry);
    // Rows are named from 1, so index 2 is row 3. checkLines() passes one line at a time and turns
    // the naming off, as it would say row 1 for each.
    for (qsizetype i = 0; i < lines.size(); ++i)
        for (const auto &[amount, side] : {std::pair{lines[i].debit, &texts::kDebitColumn}, std::pair{lines[i].credit, &texts::kCreditColumn}})
            if (std::isfinite(amount) && amount > most)
                return reader::texts::above(namedRows ? *side + texts::kInRow + QString::number(i + 1) : *side, most);
    return std::nullopt;
}

VoucherStore::VoucherStore(const db::Database &db, int year) : m_db(db), m_year(year) {}

// The date is the working date passed in and only the time comes from the clock: working date
// 1403/02/05 at 14:07:09 gives 1403/02/05 14:07:09.
QString VoucherStore::stamp(const QString &workingDate)
{
    return workingDate + QLatin1Char(' ') + Clock::current().now().toString(lit(u"HH:mm:ss"));
}

std::optional<Voucher> VoucherStore::load(int number) const
{
    const QVector<db::StampedRead> reads = voucherReads(m_year, number);
    const auto head = m_db.row(reads[0].sql, reads[0].params);
    if (!head)
        return std::nullopt;
    Voucher v;
    v.header = headerFrom(*head);
    for (const QSqlRecord &r : m_db.rows(reads[1].sql, reads[1].params))
        v.lines << lineFrom(r);
    return v;
}

VoucherStore::StampedVoucher VoucherStore::loadStamped(int number) const
{
    // The very reads stampOf stamps, each read once: the stamp is of the rows the voucher is made from.
    QVector<QVector<QSqlRecord>> read;
    for (const db::StampedRead &r : voucherReads(m_year, number))
        read << m_db.rows(r.sql, r.params);
    StampedVoucher out{std::nullopt, db::Loaded(db::rowStamp(read))};
    if (read[0].isEmpty())
        return out;
    Voucher v;
    v.header = headerFrom(read[0].first());
    for (const QSqlRecord &r : read[1])
        v.lines << lineFrom(r);
    out.voucher = std::move(v);
    return out;
}

db::Loaded VoucherStore::stampOf(int number) const { return db::loadedVersion(m_db, voucherReads(m_year, number)); }

// Both ends are included. A voucher without lines, or a number not in use, has no entry in the
// hash rather than an empty list under its number.
QHash<int, QVector<VoucherLine>> VoucherStore::linesBetween(int from, int to) const
{
    QHash<int, QVector<VoucherLine>> out;
    // Only the columns lineFrom reads: a range may hold many thousands of lines.
    for (const QSqlRecord &r : m_db.rows(lit(u"SELECT R_NumberSanad, ") + lineColumns() +
                                             lit(u" FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad BETWEEN ? AND ? "
                                                  u"ORDER BY R_NumberSanad, NumberRadif, IdSanad"),
                                         {m_year, from, to}))
        out[r.value(lit(u"R_NumberSanad")).toInt()] << lineFrom(r);
    return out;
}

std::optional<Voucher> VoucherStore::loadFinal(int finalNumber) const
{
    const auto head = m_db.row(lit(u"SELECT * FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?"), {m_year, finalNumber});
    if (!head)
        return std::nullopt;
    Voucher v;
    v.header.number = finalNumber;
    v.header.finalNumber = finalNumber;
    v.header.date = head->value(lit(u"DateSanadGhatee")).toString();
    v.header.description = head->value(lit(u"DescriptionSanadGhatee")).toString();
    v.header.userNew = head->value(lit(u"UserNewGhatee")).toString();
    v.header.userModify = head->value(lit(u"UserModifyGhatee")).toString();
    v.header.kind = texts::kFinal;
    // The type and the balance come from the temporary voucher it was posted from.
    if (const auto temp = m_db.row(lit(u"SELECT TypeSanad, SanadIsMovazeneh FROM AccMaster WHERE YearWork = ? AND NumberGhatee = ?"),
                                   {m_year, finalNumber})) {
        v.header.type = temp->value(0).toInt();
        v.header.balanced = temp->value(1).toInt() != 0;
    }
    // The lines are the same rows the temporary voucher owns, found by their final number instead
    // of R_NumberSanad.
    for (const QSqlRecord &r : m_db.rows(lit(u"SELECT * FROM AccSubMaster WHERE YearWork = ? AND R_NumberGhatee = ? ORDER BY NumberRadif, IdSanad"),
                                         {m_year, finalNumber}))
        v.lines << lineFrom(r);
    return v;
}

db::Loaded VoucherStore::finalStampOf(int finalNumber) const { return db::loadedVersion(m_db, finalReads(m_year, finalNumber)); }

// The stamp in `shown` has to come from finalStampOf(): one from stampOf() covers other reads and
// would not match.
void VoucherStore::refuseFinalChangedSince(int finalNumber, const db::Loaded &shown) const
{
    db::refuseIfChanged(m_db, shown, finalReads(m_year, finalNumber));
}

bool VoucherStore::exists(int number) const
{
    return m_db.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {m_year, number}).toInt() > 0;
}

QList<int> VoucherStore::temporaryNumbers() const
{
    QList<int> out;
    for (const QSqlRecord &r : m_db.rows(lit(u"SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? ORDER BY NumberSanad"),
                                         {m_year, texts::kTemporary}))
        out << r.value(0).toInt();
    return out;
}

QList<int> VoucherStore::finalNumbers() const
{
    QList<int> out;
    for (const QSqlRecord &r :
         m_db.rows(lit(u"SELECT NumberSanadGhatee FROM AccGhateeMaster WHERE YearWork = ? ORDER BY NumberSanadGhatee"), {m_year}))
        out << r.value(0).toInt();
    return out;
}

// The closing voucher shuts the year once it is final; while it is still temporary the year stays
// open.
bool VoucherStore::yearClosed() const
{
    return m_db.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NumberSanad = ? AND NoeSabt = ?"),
                       {m_year, kClosingNumber, texts::kFinal})
               .toInt() > 0;
}

Writer writerOf(const Session &session)
{
    return {session.userName, session.userCode, session.workingDate, session.access, session.security()};
}

// Runs in two passes. The first works without a transaction, so the user can take time over the
// questions without holding database locks: it judges the settings, the header, the lines and the
// typed number. The second opens the transaction, checks again under its locks, settles the number
// and its place, and writes. A refusal comes back in the result with the place to correct; a
// question answered no ends the save with no refusal text set.
SaveResult VoucherStore::save(const SaveRequest &request, const Writer &writer, const Ask &ask) const
{
    const Grant grant = writer.access.grant(kVoucherSaveRight);
    SaveResult result;
    // Starts from the date in the request, so an empty date can be filled from it below even when
    // this try meets no clash.
    result.clashDate = request.clashDate;
    const bool isNew = request.mode == SaveMode::New;
    // An edit without the voucher as loaded would write over whatever is stored.
    if (!isNew && !request.loaded)
        throw std::logic_error("VoucherStore::save: an edit carries the voucher as loaded");
    const AccountingSettingsStore settingsStore(m_db, m_year);
    const AccountingSettings settings = settingsStore.read();
    const VoucherHeader &typed = request.voucher.header;
    const QString yearText = QString::number(m_year);
    auto refuse = [&](const QString &text, SaveFocus focus) {
        result.refusal = text;
        result.focus = focus;
        return result;
    };

    // The settings every check below judges by are those the editor showed.
    const auto settingsChanged = [&] { return request.settings && settingsStore.stampOf() != *request.settings; };
    // A year deleted since the editor opened is what the user is told of
    // first (it took its settings with it); checked again under its lock.
    if (writer.years.isValid() && !db::yearRegistered(writer.years, m_year))
        return refuse(db::yearGoneText(m_year), SaveFocus::None);
    if (settingsChanged()) {
        result.settingsChanged = true;
        return refuse(texts::kSettingsChangedElsewhere, SaveFocus::None);
    }
    // Checks of the header, then the questions, before any transaction.
    if (isNew && request.voucher.lines.isEmpty())
        return refuse(texts::kNoLines, SaveFocus::Lines);
    if (!settings.descriptionOptional && typed.description.trimmed().isEmpty())
        return refuse(texts::kNoDescription, SaveFocus::Description);
    if (request.typeEmpty)
        return refuse(texts::kNoType, SaveFocus::Type);
    if (!isNew) {
        // A manager may have taken the voucher out of editing meanwhile.
        const VoucherLocks locks(m_db, m_year);
        // The lock stands under the number the voucher was loaded with, which may differ from the
        // typed one.
        const auto holder = locks.holder(request.loadedNumber);
        if (!holder || !locks.heldBy(*holder, writer.name))
            return refuse(texts::kLockLost, SaveFocus::None);
    }
    if (yearClosed())
        return refuse(texts::kYearClosed, SaveFocus::None);
    if (isNew && typed.type == TypeOpening &&
        m_db.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND TypeSanad = ?"), {m_year, int(TypeOpening)}).toInt() > 0)
        return refuse(texts::kOpeningExists, SaveFocus::Type);
    if (const auto bad = checkLines(request.voucher.lines))
        return refuse(bad->text, bad->focus);

    const bool balanced = request.voucher.linesBalance();
    if (!balanced) {
        if (!settings.unbalancedAllowed)
            return refuse(texts::kUnbalancedRefused, SaveFocus::None);
        if (!ask(texts::kUnbalancedAsk))
            return result;
    }

    QString date = typed.date.trimmed();
    bool shiftAccepted = false;
    int typedNumber = typed.number;
    // Daily or automatic numbering ignores the typed number of a new voucher; when both are on,
    // the daily one wins further down.
    const bool manualNumber = !settings.dailyNumbers && !settings.automaticNumber;
    if (isNew) {
        if (manualNumber) {
            if (!request.numberTyped) {
                int highest = 0;
                const QString last = numbering::highestNumber(m_db, m_year, &highest) ? QString::number(highest) : texts::kNoVoucherYet;
                return refuse(texts::kNoNumberStart + last + texts::kNoNumberEnd, SaveFocus::Number);
            }
            // -1 is the opening's number; none below 1 is typed.
            if (typedNumber < 1)
                return refuse(texts::kNumberInvalid, SaveFocus::Number);
            if (typedNumber == kClosingNumber)
                return refuse(texts::kClosingNumberReserved, SaveFocus::Number);
            // A taken number is not refused at once: a temporary voucher there can be moved up to
            // make room if the user agrees. A final one cannot.
            if (const auto taken = load(typedNumber)) {
                if (taken->header.kind == texts::kFinal)
                    return refuse(texts::kFinalTakenStart + QString::number(typedNumber) + texts::kFinalTakenEnd, SaveFocus::Number);
                result.clashDate = taken->header.date;
                if (!ask(texts::kVoucherNumberStart + QString::number(typedNumber) + texts::kShiftAskEnd)) {
                    result.focus = SaveFocus::Number;
                    return result;
                }
                // Shifting would renumber this voucher and those above it while their locks stay
                // under the old numbers, so an open editor would hold the lock of a different
                // voucher.
                const QVector<HeldVoucher> held = VoucherLocks(m_db, m_year).heldFrom(typedNumber);
                if (!held.isEmpty()) {
                    result.heldOpen = held;
                    return refuse(texts::kShiftHeld, SaveFocus::Number);
                }
                shiftAccepted = true;
            }
        }
        // With a shift the new voucher takes the date of the one it pushes up, which fits between
        // its neighbours; today's date might not.
        if (settings.automaticDate)
            date = shiftAccepted ? result.clashDate : calendar::todayJalali();
        if (date.isEmpty()) {
            // A daily number is built from the date, so with daily numbers an empty date is
            // refused and none is suggested.
            if (settings.dailyNumbers || result.clashDate.isEmpty())
                return refuse(texts::kNoDate, SaveFocus::Date);
            if (!ask(texts::kEmptyDateAskStart + result.clashDate + texts::kEmptyDateAskEnd))
                return result;
            date = result.clashDate;
        }
    } else if (request.numberTyped && typedNumber < 1) {
        return refuse(texts::kNumberInvalid, SaveFocus::Number);
    } else if (date.isEmpty()) {
        return refuse(texts::kNoDate, SaveFocus::Date);
    }
    // Stored as yyyy/mm/dd: "1403/2/5" is 1403/02/05, "1403/13/01" no date at all.
    date = calendar::normalisedJalali(date);
    if (date.isEmpty())
        return refuse(texts::kBadVoucherDate, SaveFocus::Date);
    if (date.left(4) != yearText)
        return refuse(texts::kYearMismatch, SaveFocus::Date);

    // One transaction: everything below is written together or not at all.
    try {
        // The year first: a deletion of it waits for this save, or this save for it.
        db::Transaction tx(m_db, grant);
        db::requireRegisteredYear(m_db, writer.years, m_year);
        // Held to the commit, so that no other workstation adds or renumbers a voucher meanwhile,
        // and the number chosen and the neighbours compared below still hold when the rows are
        // written.
        db::lockTable(m_db, lit(u"AccMaster"));
        const VoucherLocks locks(m_db, m_year);
        // Keeps the first refusal found; the later checks are skipped while it is set, and one
        // place below rolls back and reports it.
        std::optional<Refusal> stop;
        // Held to the commit, and still as the editor read them.
        if (request.settings) {
            db::requireApplied(grant, lit(u"AccSetting"));
            db::lockTable(m_db, lit(u"AccSetting"));
            if (settingsChanged()) {
                stop = Refusal{texts::kSettingsChangedElsewhere};
                result.settingsChanged = true;
            }
        }
        if (!stop && yearClosed())
            stop = Refusal{texts::kYearClosed};

        // The number.
        int number = typedNumber;
        std::optional<Voucher> before;
        if (!stop && !isNew) {
            before = load(request.loadedNumber);
            if (!before)
                stop = Refusal{texts::kVoucherMissing};
            else if (before->header.kind == texts::kFinal)
                stop = Refusal{texts::kFinalNotEdited};
            else if (const auto holder = locks.holder(request.loadedNumber); !holder || !locks.heldBy(*holder, writer.name))
                stop = Refusal{texts::kLockLost};
            // The lock may have been freed and taken again meanwhile: the lines
            // are written only over the voucher the editor loaded.
            else if (stampOf(request.loadedNumber) != *request.loaded) {
                stop = Refusal{db::texts::kChangedElsewhere};
                result.changedElsewhere = true;
            }
        }
        bool shift = false;
        // The highest voucher moves up by one: at the largest number it is
        // refused as full, never wrapped.
        auto shiftBeyondLargest = [&]() -> QString {
            try {
                // Called for its refusal alone; the number it returns is thrown away.
                numbering::nextNumber(m_db, m_year);
            } catch (const UserRefusal &full) {
                return full.text();
            }
            return {};
        };
        if (!stop) {
            if (isNew && settings.dailyNumbers) {
                number = numbering::nextDailyNumber(m_db, m_year, date);
            } else if (isNew && settings.automaticNumber) {
                number = numbering::nextNumber(m_db, m_year);
            } else if (!isNew && settings.dailyNumbers && date != request.editStartDate) {
                // A daily number carries its day: moving 136004 from 1403/02/05 to 1403/02/06, a
                // day without vouchers, gives 137001. With the date unchanged the voucher keeps
                // its number or takes a typed one.
                number = numbering::nextDailyNumber(m_db, m_year, date);
            } else if (!isNew && !request.numberTyped) {
                number = request.loadedNumber;
            } else if (isNew || number != request.loadedNumber) {
                if (number == kClosingNumber)
                    stop = Refusal{texts::kClosingNumberReserved, SaveFocus::Number};
                else if (const auto taken = load(number)) {
                    // Only a new voucher may push others up, and only after a yes to the question.
                    // A number that was taken just since the first pass finds shiftAccepted false
                    // and is refused.
                    if (!isNew || !shiftAccepted || taken->header.kind == texts::kFinal)
                        stop = Refusal{texts::kNumberTaken, SaveFocus::Number};
                    else if (!locks.heldFrom(number).isEmpty())
                        stop = Refusal{texts::kShiftHeld, SaveFocus::Number, locks.heldFrom(number)};
                    else if (exists(kClosingNumber - 1))
                        stop = Refusal{texts::kClosingNumberReserved, SaveFocus::Number}; // the shift would reach it
                    else if (const QString full = shiftBeyondLargest(); !full.isEmpty())
                        stop = Refusal{full, SaveFocus::Number};
                    else
                        shift = true;
                }
            }
        }

        // Its place among the year's vouchers: dates never fall as numbers rise.
        const bool placeChanged = isNew || number != request.loadedNumber || date != before->header.date;
        if (!stop && placeChanged) {
            // A voucher is not its own neighbour. The smallest int is used for a new one, which
            // has no stored row to leave out.
            const int self = isNew ? std::numeric_limits<int>::min() : request.loadedNumber;
            // The values follow the order of the placeholders in `others`. The opening and closing
            // vouchers are left out of the comparison.
            const QVariantList base{m_year, kOpeningNumber, kClosingNumber, self};
            const QString others = lit(u"YearWork = ? AND NumberSanad <> ? AND NumberSanad <> ? AND NumberSanad <> ?");
            auto neighbour = [&](const QString &where, const QVariantList &extra, const QString &order) -> std::optional<Neighbour> {
                const auto r = m_db.row(lit(u"SELECT NumberSanad, DateSanad FROM AccMaster WHERE ") + others + where + lit(u" ORDER BY ") + order +
                                            lit(u" LIMIT 1"),
                                        base + extra);
                if (!r)
                    return std::nullopt;
                return Neighbour{r->value(0).toInt(), r->value(1).toString()};
            };
            // The highest ordinary voucher is asked for by itself, so that a voucher appended
            // after it with too early a date gets a message of its own and the focus on the date.
            const auto last = neighbour({}, {}, lit(u"NumberSanad DESC"));
            const auto prev = neighbour(lit(u" AND NumberSanad < ?"), {number}, lit(u"NumberSanad DESC"));
            // When shifting, the voucher now at this number will stand right after the new one, so
            // it is the next. Say 11 is dated 1403/02/10 and 12 is dated 1403/02/20: a new 12 that
            // shifts may be dated from the one to the other, ends included.
            const auto next = neighbour(shift ? lit(u" AND NumberSanad >= ?") : lit(u" AND NumberSanad > ?"), {number}, lit(u"NumberSanad"));
            if (last && number > last->number && date < last->date)
                stop = Refusal{texts::kLastDateStart + last->date + texts::kLastDateEnd, SaveFocus::Date};
            else if (prev && prev->date > date)
                stop = Refusal{texts::kDateNotBeforeStart + prev->date + texts::kDateNotBeforeEnd, SaveFocus::Number};
            else if (next && next->date < date)
                stop = Refusal{texts::kDateNotBeforeStart + next->date + texts::kDateNotAfterEnd, SaveFocus::Number};
            if (!stop) {
                // MAX works on text here and so relies on padded dates. A date equal to the last
                // final voucher's passes, and a year without final vouchers sets no bound.
                const QString lastFinal =
                    m_db.scalar(lit(u"SELECT MAX(DateSanadGhatee) FROM AccGhateeMaster WHERE YearWork = ?"), {m_year}).toString();
                if (!lastFinal.isEmpty() && date < lastFinal)
                    stop = Refusal{texts::kFinalDateStart + lastFinal + texts::kLastDateEnd, SaveFocus::Date};
            }
        }
        if (stop) {
            // Nothing has been written yet; the rollback gives up the table locks before the user
            // sees the message.
            tx.rollback();
            result.heldOpen = stop->held;
            return refuse(stop->text, stop->focus);
        }

        // Later vouchers move up by one, each with its lines, highest first.
        if (shift) {
            // The unique key on year and number is why the highest goes first: 15, 13 and 12
            // become 16, 14 and 13 in that order, each moving into a number already free. Going
            // upwards, 12 would run into 13. Gaps stay gaps, and the closing voucher stays where
            // it is.
            const auto later = m_db.rows(lit(u"SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NumberSanad >= ? AND NumberSanad <> ? "
                                              u"ORDER BY NumberSanad DESC"),
                                         {m_year, number, kClosingNumber});
            for (const QSqlRecord &r : later) {
                const qint64 n = r.value(0).toLongLong();
                const qint64 up = numbering::numberAfter(n);
                m_db.exec(lit(u"UPDATE AccMaster SET NumberSanad = ? WHERE YearWork = ? AND NumberSanad = ?"), {up, m_year, n});
                // Lines are tied to their voucher by number, so they have to move with it. Highest
                // first matters here too: upwards, the lines of 12 would join those of 13 and both
                // would be moved on together.
                m_db.exec(lit(u"UPDATE AccSubMaster SET R_NumberSanad = ? WHERE YearWork = ? AND R_NumberSanad = ?"), {up, m_year, n});
            }
        }

        const QString now = stamp(writer.workingDate);
        if (isNew) {
            Voucher v = request.voucher;
            v.header.number = number;
            v.header.date = date;
            insertVoucher(v, writer);
        } else {
            // Until the header is updated the rows stand under the old number, so the deletes and
            // the update look for that one.
            const int old = request.loadedNumber;
            // Removed lines go first, only lines of this voucher.
            for (qint64 id : request.voucher.removedLineIds)
                m_db.exec(lit(u"DELETE FROM AccSubMaster WHERE IdSanad = ? AND YearWork = ? AND R_NumberSanad = ?"), {id, m_year, old});
            // The columns left out keep their stored values, among them the kind, the creator and
            // the time of creation.
            m_db.update(lit(u"AccMaster"),
                        {{lit(u"NumberSanad"), number},
                         {lit(u"DateSanad"), date},
                         {lit(u"DescriptionSanad"), typed.description},
                         {lit(u"TypeSanad"), typed.type},
                         {lit(u"SanadIsMovazeneh"), balanced ? 1 : 0},
                         {lit(u"UserModifySanad"), writer.name},
                         {lit(u"CodeUserModify"), writer.code},
                         {lit(u"DateAndTimeLastModify"), now},
                         {lit(u"R_IS_OLD"), 1}},
                        lit(u"YearWork = ? AND NumberSanad = ?"), {m_year, old});
            // Has to come before the loop, whose update looks for the lines under the new number.
            if (number != old)
                m_db.exec(lit(u"UPDATE AccSubMaster SET R_NumberSanad = ? WHERE YearWork = ? AND R_NumberSanad = ?"), {number, m_year, old});
            // Rows are numbered again from 1 in the order given, which closes the gaps of removed
            // lines.
            int row = 0;
            // The lines run the same few statements: each prepared once.
            const db::StatementReuse reuse(m_db);
            QSet<QString> held;
            for (const VoucherLine &l : request.voucher.lines) {
                holdLineAccounts(m_db, m_year, l, held);
                const db::ColumnValues values = lineValues(l, number, ++row, date);
                // A line without an id, or one whose id no longer belongs to this voucher, updates
                // no row and is inserted instead.
                const bool updated =
                    l.id != 0 && m_db.update(lit(u"AccSubMaster"), values, lit(u"IdSanad = ? AND YearWork = ? AND R_NumberSanad = ?"),
                                             {l.id, m_year, number}) == 1;
                if (!updated) {
                    db::ColumnValues inserted = values;
                    inserted.push_front({lit(u"YearWork"), m_year});
                    m_db.insert(lit(u"AccSubMaster"), inserted);
                }
            }
            // Released under the old number, where the lock was taken; a renumbered voucher gets a
            // new lock below if editing goes on.
            locks.release(old, writer.name);
        }
        // Comes after the release, since with an unchanged number the insert would meet the
        // writer's own lock and be refused.
        if (request.keepEditing)
            locks.take(number, writer.name);
        tx.commit();

        result.saved = true;
        result.number = number;
        result.date = date;
        result.message = (isNew ? texts::kSavedNewStart : texts::kSavedEditStart) + QString::number(number) + texts::kSavedEnd;
        return result;
    } catch (const db::DbError &e) {
        // The unique key has the last word on the number; other database errors go on to the
        // caller.
        if (e.isUniqueViolation())
            return refuse(texts::kNumberTaken, SaveFocus::None);
        throw;
    } catch (const db::YearGone &gone) {
        return refuse(gone.text(), SaveFocus::None);
    } catch (const db::NamedRowGone &gone) {
        // An account a line posts to was deleted since the line was typed.
        return refuse(gone.text(), SaveFocus::Lines);
    } catch (const UserRefusal &r) {
        return refuse(r.text(), SaveFocus::Date);
    }
}

// Goes through the right, the lock question, the read, the release of the voucher left behind and
// the new lock, in that order. A refusal or a no on the way returns before result.loaded is set,
// and the voucher left behind keeps its lock.
OpenResult VoucherStore::openForEditor(const OpenRequest &request, const Writer &writer, const Ask &ask) const
{
    OpenResult result;
    // Only an edit or a delete of a temporary voucher takes its lock.
    const bool holds = !request.finalVoucher && request.mode != OpenMode::View;
    std::optional<Grant> grant;
    if (holds && !(grant = grantOrRefusal(writer.access, kVoucherHoldRight, result.refusal)))
        return result;
    const VoucherLocks locks(m_db, m_year);
    bool heldByOther = false;
    if (!request.finalVoucher) {
        if (const auto held = locks.holder(request.number)) {
            // Even the user's own lock refuses an edit, so one voucher is not open in two editors.
            // The other modes may go on after a yes, without a lock.
            if (request.mode == OpenMode::Edit) {
                result.refusal = VoucherLocks::heldText(*held);
                return result;
            }
            if (!ask(VoucherLocks::heldViewQuestion(*held)))
                return result;
            heldByOther = true;
        }
    }
    // A final voucher is stamped over other reads than loadFinal's, so it is read twice.
    StampedVoucher read = request.finalVoucher ? StampedVoucher{std::nullopt, finalStampOf(request.number)}
                                               : loadStamped(request.number);
    // The stamp is read before the voucher. A change falling between the two makes the stamp the
    // older one, so a later comparison reports it rather than missing it.
    if (request.finalVoucher)
        read.voucher = loadFinal(request.number);
    const std::optional<Voucher> &voucher = read.voucher;
    const db::Loaded &stamp = read.stamp;
    if (!voucher) {
        result.refusal = texts::kVoucherMissing;
        return result;
    }
    // Left once the new voucher is known to exist: when it is missing, the user still holds the
    // one he was in.
    if (request.leftNumber)
        leave(*request.leftNumber, writer);
    result.voucher = *voucher;
    result.stamp = stamp;
    result.loaded = true;
    // A voucher that is already final is shown without a lock. The rows were read before the lock
    // is taken; a change between the two is caught by the stamp in save().
    if (holds && !heldByOther && voucher->header.kind == texts::kTemporary) {
        try {
            result.locked = db::inTransaction(m_db, *grant, [&] {
                // A lock is a row of the year's: none is taken under a deleted year.
                db::requireRegisteredYear(m_db, writer.years, m_year);
                return locks.take(request.number, writer.name);
            });
        } catch (const db::YearGone &gone) {
            // A fresh result, so the voucher already filled in is not shown for a year that is
            // gone.
            return OpenResult{false, false, {}, {}, gone.text()};
        }
    }
    return result;
}

void VoucherStore::leave(int number, const Writer &writer) const
{
    const VoucherLocks locks(m_db, m_year);
    // A user who only looked holds nothing: nothing is written for him.
    const auto holder = locks.holder(number);
    // Returns before the right is asked for, so leaving a viewed voucher raises no refusal.
    if (!holder || !locks.heldBy(*holder, writer.name))
        return;
    const Grant grant = writer.access.grant(kVoucherLeaveRight);
    // release() removes just this user's lock of this session, so a holder that changed after the
    // look above loses nothing.
    db::inTransaction(m_db, grant, [&] { locks.release(number, writer.name); });
}

// Refuses by throwing UserRefusal, where save() mostly fills a result. The checks run inside the
// transaction, ahead of the first delete, so a refusal leaves the rows as they were. Later
// vouchers keep their numbers; the gap stays.
void VoucherStore::deleteTemporary(int number, const db::Loaded &loaded, const Writer &writer) const
{
    const Grant grant = writer.access.grant(kVoucherDeleteRight);
    const QString &user = writer.name;
    db::inTransaction(m_db, grant, [&] {
        const auto kind = m_db.row(lit(u"SELECT NoeSabt FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {m_year, number});
        if (!kind)
            throw UserRefusal(texts::kVoucherMissing);
        if (kind->value(0).toString() != texts::kTemporary)
            throw UserRefusal(texts::kFinalNotDeleted);
        const VoucherLocks locks(m_db, m_year);
        const auto holder = locks.holder(number);
        if (!holder || !locks.heldBy(*holder, user))
            throw UserRefusal(texts::kNotHeldByUser);
        if (stampOf(number) != loaded)
            throw UserRefusal(db::texts::kChangedElsewhere);
        // Lines and header are tied by number, so lines left behind would join the next voucher
        // given this number.
        m_db.exec(lit(u"DELETE FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ?"), {m_year, number});
        m_db.exec(lit(u"DELETE FROM AccMaster WHERE YearWork = ? AND NumberSanad = ?"), {m_year, number});
        // Done in the same transaction, or the lock could go on holding a number without a
        // voucher.
        locks.release(number, user);
    });
}

// Header and lines are written by separate statements, so the caller's transaction is what keeps
// them together. The closed year, a free number and the order of dates are the caller's to check
// beforehand, as save() and the merge do. Refusals are thrown.
void VoucherStore::insertVoucher(const Voucher &given, const Writer &writer) const
{
    // The automatic writers (expenses, hall contracts, the merge) come here
    // without the editor's checks. Their transactions take the year before
    // anything else; taken again here, it is already held.
    db::requireRegisteredYear(m_db, writer.years, m_year);
    Voucher voucher = given;
    voucher.header.date = calendar::normalisedJalali(given.header.date);
    if (voucher.header.date.isEmpty())
        throw UserRefusal(texts::kBadVoucherDate);
    if (voucher.header.date.left(4) != QString::number(m_year))
        throw UserRefusal(texts::kYearMismatch);
    if (voucher.header.number == kClosingNumber)
        throw UserRefusal(texts::kClosingNumberReserved);
    for (const VoucherLine &l : voucher.lines) {
        if (!std::isfinite(l.debit) || !std::isfinite(l.credit))
            throw UserRefusal(texts::kAmountNotANumber);
        if (l.debit < 0 || l.credit < 0)
            throw UserRefusal(texts::kNegativeAmount);
        if (l.debit >= kLargestAmount || l.credit >= kLargestAmount)
            throw UserRefusal(texts::kAmountTooLarge);
    }
    // What a writer worked out is held to the books' largest as a typed line is.
    if (const auto above = aboveLargestEntry(voucher.lines))
        throw UserRefusal(*above);
    const VoucherHeader &h = voucher.header;
    const QString now = stamp(writer.workingDate);
    // A voucher starts out temporary with no final number. The balance is worked out from the
    // lines, whatever the given header says, and the creator is also entered as the last to
    // modify.
    m_db.insert(lit(u"AccMaster"), {{lit(u"YearWork"), m_year},
                                 {lit(u"NumberSanad"), h.number},
                                 {lit(u"DateSanad"), h.date},
                                 {lit(u"DescriptionSanad"), h.description},
                                 {lit(u"NoeSabt"), texts::kTemporary},
                                 {lit(u"TypeSanad"), h.type},
                                 {lit(u"SanadIsMovazeneh"), voucher.linesBalance() ? 1 : 0},
                                 {lit(u"UserNewSanad"), writer.name},
                                 {lit(u"CodeUser"), writer.code},
                                 {lit(u"UserModifySanad"), writer.name},
                                 {lit(u"CodeUserModify"), writer.code},
                                 {lit(u"DateAndTimeNew"), now},
                                 {lit(u"DateAndTimeLastModify"), now},
                                 {lit(u"NumberGhatee"), 0},
                                 {lit(u"R_IS_OLD"), 1}});
    int row = 0;
    // The lines run the same few statements: each prepared once.
    const db::StatementReuse reuse(m_db);
    QSet<QString> held;
    for (const VoucherLine &l : voucher.lines) {
        holdLineAccounts(m_db, m_year, l, held);
        // Rows are numbered from 1 whatever numbers the lines had before: rows 2 and 5 of one
        // merged voucher and row 1 of another become 1, 2 and 3.
        db::ColumnValues values = lineValues(l, h.number, ++row, h.date);
        values.push_front({lit(u"YearWork"), m_year});
        m_db.insert(lit(u"AccSubMaster"), values);
    }
}

void VoucherStore::insertFinalHeader(int finalNumber, const QString &date, const QString &description, const Writer &writer,
                                     const QString &stamp) const
{
    m_db.insert(lit(u"AccGhateeMaster"), finalHeaderValues(finalNumber, date, description, writer, stamp));
}

// Unlike lineValues() this includes the year, so the list can be inserted as it is, the way
// insertFinalHeader() does. The stamp is passed in rather than taken from the clock.
db::ColumnValues VoucherStore::finalHeaderValues(int finalNumber, const QString &date, const QString &description, const Writer &writer,
                                                 const QString &stamp) const
{
    return {{lit(u"DateSanadGhatee"), date},
            {lit(u"NumberSanadGhatee"), finalNumber},
            {lit(u"DescriptionSanadGhatee"), description},
            {lit(u"UserNewGhatee"), writer.name},
            {lit(u"UserModifyGhatee"), writer.name},
            {lit(u"CodeUserGhatee"), writer.code},
            {lit(u"CodeUserModifyGhatee"), writer.code},
            {lit(u"DateAndTimeNew"), stamp},
            {lit(u"DateAndTimeLastModify"), stamp},
            {lit(u"R_IS_OLD"), 1},
            {lit(u"YearWork"), m_year}};
}

} // namespace tarvelo::accounting::core
