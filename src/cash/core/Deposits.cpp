/*
 * Reads and writes deposit rows in the ledger table Res_tblVariz, which also holds withdrawal rows
 * and rows that belong to other records. The filtered list and the report share one query builder
 * and differ only in whether rows marked deleted are left out. Writers first take a grant for
 * their right and then work inside a transaction that receives it. A change or deletion also needs
 * the version the caller kept from its earlier read: the table is locked, that version is compared
 * with the stored row, and only then is the row's owner checked and the row written.
 */
#include "cash/core/Deposits.h"
#include "common/db/WholeNumbers.h"
#include "cash/core/Amounts.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/Ledger.h"
#include "cash/core/SandoqInsert.h"
#include "cash/core/Stamp.h"
#include "cash/core/Texts.h"
#include "cash/core/StoredText.h"
#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/core/Numbers.h"
#include "common/db/YearRegister.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::cash {

namespace {
// The deposit frame opens at the cash-box feature's view level: a deposit
// entered or corrected needs its edit level, a deposit deleted full access.
const WriteRight kDepositAddRight{"cash.Deposits.add", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kDepositUpdateRight{"cash.Deposits.update", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kDepositRemoveRight{"cash.Deposits.remove", kCashBoxFeature, AccessLevels::kFull, AccessLevels::defaultRefusal()};
const QString kDepositPartyBox = QStringLiteral("كد طرف حساب");
} // namespace

// Only a reference to the session is kept, so the session must outlive this object.
Deposits::Deposits(const Session &session) : m_session(session) {}

// No year or deletion condition applies here, so rows with DelItem set are listed too, unlike in
// reportRows().
QVector<QSqlRecord> Deposits::all() const
{
    return m_session.main().rows(QStringLiteral("SELECT * FROM Res_tblVariz ORDER BY txtDateVariz, IdCur"));
}

QVector<QSqlRecord> Deposits::filtered(const DepositFilter &f) const { return select(f, false); }

// Conditions and bound values grow side by side, because the placeholders are matched by position.
// With both dates and a party code the text becomes "txtDateVariz >= ? AND txtDateVariz <= ? AND
// txtCodeTaraf = ?" and params holds from, to and code in that order. A new condition must push
// its values at the same point where it adds its text.
QVector<QSqlRecord> Deposits::select(const DepositFilter &f, bool leaveOutDeleted) const
{
    QStringList where;
    QVariantList params;
    // COALESCE lets a row whose DelItem is NULL count as not deleted; a plain "DelItem = 0" would
    // drop it from the report.
    if (leaveOutDeleted)
        where << QStringLiteral("COALESCE(DelItem, 0) = 0");
    // Both branches require fromDate, so a toDate on its own adds no condition and the listing
    // stays open in time.
    if (!f.fromDate.isEmpty() && f.toDate.isEmpty()) {
        where << QStringLiteral("txtDateVariz = ?");
        params << f.fromDate;
    } else if (!f.fromDate.isEmpty()) {
        where << QStringLiteral("txtDateVariz >= ? AND txtDateVariz <= ?");
        params << f.fromDate << f.toDate;
    }
    // The text is read as a code first, so the comparison uses the value read and not the
    // characters typed.
    if (!f.partyCodeText.isEmpty()) {
        where << QStringLiteral("txtCodeTaraf = ?");
        params << reader::code(f.partyCodeText, kDepositPartyBox).orRefuse();
    }
    QString sql = QStringLiteral("SELECT * FROM Res_tblVariz");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    sql += QStringLiteral(" ORDER BY txtDateVariz, IdCur");
    return m_session.main().rows(sql, params);
}

QVector<QSqlRecord> Deposits::reportRows(const DepositFilter &filter) const
{
    // A row the ledger deleted (by mark) is no money in the box: the report
    // totals what the ledger shows.
    return select(filter, true);
}

// Returns the first failing check's message, or an empty string when the entry can be stored. The
// empty-field checks come first so that a blank date or amount gets its own message instead of a
// format complaint. add() and update() both throw a non-empty result as a UserRefusal.
QString Deposits::validate(const DepositEntry &e)
{
    if (e.date.isEmpty())
        return txt::kMsgDateNotSet;
    if (e.amountText.isEmpty())
        return txt::kMsgAmountNotEntered;
    // What is stored is checked here, whatever box it came from: a real day,
    // and an amount of whole digits (zero allowed).
    if (calendar::storedJalaliDate(e.date).isEmpty())
        return calendar::badDateRefusal(txt::kLblDateVariz);
    if (const reader::Reading amount = reader::amount(e.amountText, cashAmountField(txt::kLblCurVariz)); !amount.ok())
        return amount.refusal;
    // The same table, column and box name are passed here as where add() and update() bind the
    // party code, so the check and the stored value follow one reading of the text.
    if (const reader::CodeReading party = db::columnCode(QStringLiteral("Res_tblVariz"), QStringLiteral("txtCodeTaraf"), e.partyCodeText, kDepositPartyBox); !party.ok())
        return party.refusal;
    return QString();
}

// Returns the new row's IdCur. The entry is validated before the transaction opens, so a refused
// entry never starts one.
qint64 Deposits::add(const DepositEntry &e) const
{
    const Grant grant = m_session.access.grant(kDepositAddRight);
    const QString message = validate(e);
    if (!message.isEmpty())
        throw UserRefusal(message);
    const db::Database &d = m_session.main();
    return db::inTransaction(d, grant, [&] {
        // Checks the same fiscal year that the insert below stores in SaleMali, and does so before
        // the row is written.
        db::requireRegisteredYear(d, m_session.security(), fiscalYearOf(m_session));
        return d.insert(QStringLiteral("Res_tblVariz"),
                        storedValues({{QStringLiteral("txtDateVariz"), calendar::storedJalaliDate(e.date)},
                         {QStringLiteral("txtDescVariz"), e.description},
                         {QStringLiteral("txtCurVariz"), parseAmount(e.amountText)},
                         {QStringLiteral("txtCodeTaraf"), db::columnCode(QStringLiteral("Res_tblVariz"), QStringLiteral("txtCodeTaraf"), e.partyCodeText, kDepositPartyBox).orRefuse()},
                         {QStringLiteral("txtNameTaraf"), e.partyName},
                         // As a row entered on the ledger screen, so that screen lists it too.
                         {QStringLiteral("txtCurBardasht"), 0},
                         {QStringLiteral("FlagBardasht"), 0},
                         {QStringLiteral("CodeSandgh"), 0},
                         {QStringLiteral("NameSandoq"), e.cashBox},
                         {QStringLiteral("IdInsert"), 0},
                         {QStringLiteral("AzKodamSystem"), txt::kSourceSandogh},
                         {QStringLiteral("CodeUser"), m_session.userCode},
                         {QStringLiteral("NameUser"), m_session.userName},
                         {QStringLiteral("DateTimeUser"), entryStamp(m_session)},
                         {QStringLiteral("DelItem"), 0},
                         {QStringLiteral("SaleMali"), fiscalYearOf(m_session)},
                         {QStringLiteral("NameUserDel"), QString()},
                         {QStringLiteral("DateTimeDel"), QString()}}),
                        QStringLiteral("IdCur"));
    });
}

namespace {
// What the frame shows and writes of a row, what decides whether it may
// write it, and the ledger's deletion mark.
const QStringList kDepositColumns{QStringLiteral("txtDateVariz"),  QStringLiteral("txtDescVariz"),  QStringLiteral("txtCurVariz"),
                                  QStringLiteral("txtCodeTaraf"),  QStringLiteral("txtNameTaraf"),  QStringLiteral("AzKodamSystem"),
                                  QStringLiteral("FlagBardasht"),  QStringLiteral("txtCurBardasht"), QStringLiteral("DelItem")};
// Built from kDepositColumns during static initialisation, so that list must stay defined above
// it. A column outside the list, such as NameSandoq, can change without making a loaded version
// stale.
const QString kStampedDepositRow = db::stampedRowRead(QStringLiteral("Res_tblVariz"), kDepositColumns, QStringLiteral("IdCur"));
} // namespace

db::Loaded Deposits::stampOf(qint64 idCur) const { return db::loadedVersion(m_session.main(), kStampedDepositRow, {idCur}); }

// Needs no query: the version is computed from a record already read, over the same columns as
// stampOf(). The record must therefore carry every column of kDepositColumns, which the SELECT *
// reads provide.
db::Loaded Deposits::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed, kDepositColumns); }

void Deposits::update(qint64 idCur, const DepositEntry &e, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kDepositUpdateRight);
    const QString message = validate(e);
    if (!message.isEmpty())
        throw UserRefusal(message);
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        // The lock comes before the comparison; taken later, another workstation could change the
        // row between the check and the UPDATE.
        db::lockTable(d, QStringLiteral("Res_tblVariz"));
        db::refuseIfChanged(d, loaded, kStampedDepositRow, {idCur});
        const auto r = d.row(QStringLiteral("SELECT AzKodamSystem, FlagBardasht, txtCurBardasht FROM Res_tblVariz WHERE IdCur = ?"),
                             {idCur});
        if (!r)
            throw UserRefusal(txt::kMsgRowChangedElsewhere);
        // Only deposit rows of their own are written here: a withdrawal row
        // would end up carrying both amounts, an owner's row would disagree with its owner.
        const QString source = r->value(0).toString();
        if (isOwnedSource(source))
            throw UserRefusal(ownedRowEditRefusal(source));
        // Either sign of a withdrawal is enough: a row with FlagBardasht 0 but txtCurBardasht 500
        // is refused. NULL reads as zero in both conversions, so such a row still counts as a
        // deposit.
        if (r->value(1).toInt() != 0 || r->value(2).toDouble() != 0)
            throw UserRefusal(txt::kMsgWithdrawalEditedInLedger);
        // Five columns are rewritten. The cash box name, the user, the entry time and the fiscal
        // year stay as they were, even when the entry carries another cash box. idCur must remain
        // the last value, as it fills the WHERE placeholder.
        d.exec(QStringLiteral("UPDATE Res_tblVariz SET txtDateVariz = ?, txtDescVariz = ?, txtCurVariz = ?, txtCodeTaraf = ?, "
                              "txtNameTaraf = ? WHERE IdCur = ?"),
               storedParams({calendar::storedJalaliDate(e.date), e.description, parseAmount(e.amountText),
                             db::columnCode(QStringLiteral("Res_tblVariz"), QStringLiteral("txtCodeTaraf"), e.partyCodeText, kDepositPartyBox).orRefuse(),
                             e.partyName, idCur}));
    });
}

// Follows the order of update(): grant, lock, version check, owner check, write. There is no entry
// to validate.
void Deposits::remove(qint64 idCur, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kDepositRemoveRight);
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        db::lockTable(d, QStringLiteral("Res_tblVariz"));
        db::refuseIfChanged(d, loaded, kStampedDepositRow, {idCur});
        const auto r = d.row(QStringLiteral("SELECT AzKodamSystem FROM Res_tblVariz WHERE IdCur = ?"), {idCur});
        if (!r)
            throw UserRefusal(txt::kMsgRowChangedElsewhereDelete);
        const QString source = r->value(0).toString();
        // An owned row is refused because deleting it here would leave its owner without the
        // ledger row that goes with it.
        if (isOwnedSource(source))
            throw UserRefusal(ownedRowRefusal(source));
        // The row is physically deleted and no DelItem mark is set, so it disappears from all() as
        // well as from the report.
        d.exec(QStringLiteral("DELETE FROM Res_tblVariz WHERE IdCur = ?"), {idCur});
    });
}

} // namespace tarvelo::cash
