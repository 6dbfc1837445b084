/*
 * Lists, enters, corrects and marks deleted the rows of Res_tblVariz, where the amount of an entry
 * made here goes to either the deposit or the withdrawal column. A write takes its grant, and for
 * typed entries then passes validate and splitOf, before it opens a transaction. Correction and
 * deletion also need the version the screen loaded: the table is locked, the stored row is
 * compared with that version, and only then is it written. Refusals travel as exceptions, so one
 * thrown inside the transaction ends it before the write.
 */
#include "cash/core/Ledger.h"
#include "common/db/WholeNumbers.h"
#include "common/core/Reader.h"
#include "cash/core/Amounts.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/SandoqInsert.h"
#include "cash/core/Stamp.h"
#include "cash/core/Texts.h"
#include "cash/core/StoredText.h"
#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/YearRegister.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::cash {

namespace {
// The ledger holds the cash boxes' money: a row entered or corrected needs
// the cash-box feature's edit level, a row deleted full access.
const WriteRight kLedgerAddRight{"cash.Ledger.add", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kLedgerUpdateRight{"cash.Ledger.update", kCashBoxFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kLedgerDeleteRight{"cash.Ledger.markDeleted", kCashBoxFeature, AccessLevels::kFull, AccessLevels::defaultRefusal()};
const QString kLedgerPartyBox = QStringLiteral("كد طرف حساب");
// The label is trimmed because it is used as the box's name inside refusal texts.
const QString kLedgerAmountBox = txt::kLblMablagh.trimmed();
} // namespace

// The operands swap so that the number itself is never negative and the parentheses alone carry
// the sign: deposits of 100 against withdrawals of 1,500 give "(1,400)".
QString LedgerList::balanceText() const
{
    if (withdrawals > deposits)
        return QLatin1Char('(') + hashComma(withdrawals - deposits) + QLatin1Char(')');
    return hashComma(deposits - withdrawals);
}

// The source text is put into the sentence as given; markDeleted passes the row's stored
// AzKodamSystem.
QString ownedRowRefusal(const QString &sourceText)
{
    return QStringLiteral("اين رديف از بخش ") + sourceText
           + QStringLiteral(" ثبت شده است و حذف آن فقط از همان بخش امكان پذير است");
}

QString ownedRowEditRefusal(const QString &sourceText)
{
    return QStringLiteral("اين رديف از بخش ") + sourceText
           + QStringLiteral(" ثبت شده است و ويرايش آن فقط از همان بخش امكان پذير است");
}

Ledger::Ledger(const Session &session) : m_session(session) {}

// The ledger holds the cash boxes' money, as the deposit frame does: the
// same right guards both ways into it.
LedgerList Ledger::list(const LedgerFilter &f) const
{
    m_session.access.require(kCashBoxFeature, 3);
    // Whole rows: a row picked in the list is shown and kept as this read gave it.
    QString sql = QStringLiteral(
        "SELECT * FROM Res_tblVariz WHERE SaleMali = ? AND DelItem = 0 AND txtDateVariz >= ? AND txtDateVariz <= ?");
    // The values must stand in the order of the question marks, so the optional party value is
    // appended last, together with its clause.
    QVariantList params{fiscalYearOf(m_session), f.fromDate, f.toDate};
    // A party code that cannot be read ends the call here, before the query, so a mistyped code is
    // not mistaken for "every party".
    const qint64 party = reader::code(f.partyCodeText, kLedgerPartyBox).orRefuse();
    if (party != 0) {
        sql += QStringLiteral(" AND txtCodeTaraf = ?");
        params << qint64(party);
    }
    sql += QStringLiteral(" ORDER BY txtDateVariz");
    LedgerList out;
    out.rows = m_session.main().rows(sql, params);
    // The totals are summed from the rows just read, so they agree with the list under the same
    // filter. A NULL amount adds 0.
    for (const QSqlRecord &r : out.rows) {
        out.deposits += r.value(QStringLiteral("txtCurVariz")).toDouble();
        out.withdrawals += r.value(QStringLiteral("txtCurBardasht")).toDouble();
    }
    return out;
}

std::optional<QSqlRecord> Ledger::row(qint64 idCur) const
{
    // Neither the fiscal year nor DelItem is tested, so a row marked deleted or belonging to
    // another year is returned too.
    return m_session.main().row(QStringLiteral("SELECT * FROM Res_tblVariz WHERE IdCur = ?"), {idCur});
}

// The checks run in the order date, cash box, kind, amount, party code, and the first failure ends
// them. Nothing is thrown for a failing check; refuseInvalid turns the message into an exception
// for add and update.
QString Ledger::validate(const LedgerEntry &e)
{
    if (e.date.isEmpty())
        return txt::kMsgEnterDate;
    // The service checks what it stores, whatever box the text came from.
    if (calendar::storedJalaliDate(e.date).isEmpty())
        return calendar::badDateRefusal(txt::kLblDate.trimmed());
    if (e.cashBox.isEmpty())
        return txt::kMsgPickSandoq;
    if (e.kind.isEmpty())
        return txt::kMsgPickKind;
    // "0.5" and "-10000" are refused naming the box, never read as 5 or 10000.
    const reader::Reading amount = reader::amount(e.amountText, cashAmountField(kLedgerAmountBox));
    if (!amount.ok())
        return amount.refusal;
    // Zero can be read without a refusal and is stopped here, so an accepted entry has a positive
    // amount on one side.
    if (amount.value <= 0)
        return txt::kMsgEnterAmount;
    // The same call with the same table and column reads the code again when it is stored, so what
    // passes here is what gets written. Change both together.
    if (const reader::CodeReading party = db::columnCode(QStringLiteral("Res_tblVariz"), QStringLiteral("txtCodeTaraf"), e.partyCodeText, kLedgerPartyBox); !party.ok())
        return party.refusal;
    return QString();
}

namespace {
// The three columns derived from one kind and one amount: flag 0 goes with a deposit, 1 with a
// withdrawal, and the amount of the other side is 0.
struct Split {
    double deposit;
    double withdrawal;
    int flag;
};
// The entry must have passed validate, since the parsed amount is not checked again. With "1,500",
// the deposit kind gives {1500, 0, 0} and any other kind gives {0, 1500, 1}, because validate
// refuses only an empty kind.
Split splitOf(const LedgerEntry &e)
{
    const double amount = parseAmount(e.amountText); // as validated: "1,500" is 1500
    if (e.kind == txt::kKindVariz)
        return {amount, 0.0, 0};
    return {0.0, amount, 1};
}
void refuseInvalid(const LedgerEntry &e)
{
    const QString message = Ledger::validate(e);
    if (!message.isEmpty())
        throw UserRefusal(message);
}
} // namespace

qint64 Ledger::add(const LedgerEntry &e) const
{
    // The right is asked for before the entry is checked, so a user without it gets that refusal
    // first. The grant is then handed to the transaction.
    const Grant grant = m_session.access.grant(kLedgerAddRight);
    refuseInvalid(e);
    const Split s = splitOf(e);
    const QString stamp = entryStamp(m_session);
    const int year = fiscalYearOf(m_session);
    const db::Database &d = m_session.main();
    return db::inTransaction(d, grant, [&] {
        // This runs before the insert and in its transaction, so an exception from it means no
        // ledger row is written.
        db::requireRegisteredYear(d, m_session.security(), year);
        // AzKodamSystem marks the row as this screen's own, which markDeleted looks at later.
        // DelItem 0 makes the row visible to list, and the two deletion columns stay empty until
        // the row is marked. The new IdCur is returned.
        return d.insert(QStringLiteral("Res_tblVariz"),
                        storedValues({{QStringLiteral("txtDateVariz"), e.date},
                         {QStringLiteral("txtDescVariz"), e.description},
                         {QStringLiteral("txtCurVariz"), s.deposit},
                         {QStringLiteral("txtCodeTaraf"), db::columnCode(QStringLiteral("Res_tblVariz"), QStringLiteral("txtCodeTaraf"), e.partyCodeText, kLedgerPartyBox).orRefuse()},
                         {QStringLiteral("txtNameTaraf"), e.partyName},
                         {QStringLiteral("txtCurBardasht"), s.withdrawal},
                         {QStringLiteral("FlagBardasht"), s.flag},
                         {QStringLiteral("CodeSandgh"), 0},
                         {QStringLiteral("NameSandoq"), e.cashBox},
                         {QStringLiteral("IdInsert"), 0},
                         {QStringLiteral("AzKodamSystem"), txt::kSourceSandogh},
                         {QStringLiteral("CodeUser"), m_session.userCode},
                         {QStringLiteral("NameUser"), m_session.userName},
                         {QStringLiteral("DateTimeUser"), stamp},
                         {QStringLiteral("DelItem"), 0},
                         {QStringLiteral("SaleMali"), year},
                         {QStringLiteral("NameUserDel"), QString()},
                         {QStringLiteral("DateTimeDel"), QString()}}),
                        QStringLiteral("IdCur"));
    });
}

namespace {
// What the screen shows and writes of a row, and its deletion mark.
const QStringList kLedgerColumns{QStringLiteral("txtDateVariz"), QStringLiteral("txtDescVariz"),   QStringLiteral("txtNameTaraf"),
                                 QStringLiteral("NameSandoq"),   QStringLiteral("txtCurVariz"),    QStringLiteral("txtCurBardasht"),
                                 QStringLiteral("txtCodeTaraf"), QStringLiteral("FlagBardasht"),   QStringLiteral("DelItem")};
// One query text serves stampOf and the checks in update and markDeleted, so both sides of a
// comparison cover the same columns. A column added to what update writes belongs in the list
// above as well.
const QString kStampedLedgerRow = db::stampedRowRead(QStringLiteral("Res_tblVariz"), kLedgerColumns, QStringLiteral("IdCur"));
} // namespace

db::Loaded Ledger::stampOf(qint64 idCur) const { return db::loadedVersion(m_session.main(), kStampedLedgerRow, {idCur}); }

// This needs a record holding all of kLedgerColumns, which the whole rows of list provide; no
// second read is made.
db::Loaded Ledger::listedVersion(const QSqlRecord &listed) { return db::listedVersion(listed, kLedgerColumns); }

void Ledger::update(qint64 idCur, const LedgerEntry &e, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kLedgerUpdateRight);
    refuseInvalid(e);
    const Split s = splitOf(e);
    // The order follows the SET list of the statement below, with idCur last for its WHERE.
    const QVariantList params{e.date, e.description, s.deposit,
                              db::columnCode(QStringLiteral("Res_tblVariz"), QStringLiteral("txtCodeTaraf"), e.partyCodeText, kLedgerPartyBox).orRefuse(),
                              e.partyName, s.withdrawal, s.flag, e.cashBox, idCur};
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        // The lock comes before the comparison; otherwise another workstation could change the row
        // between the check and the UPDATE.
        db::lockTable(d, QStringLiteral("Res_tblVariz"));
        // DelItem is among the compared columns, so a row marked deleted since it was loaded is
        // refused too.
        db::refuseIfChanged(d, loaded, kStampedLedgerRow, {idCur});
        d.exec(QStringLiteral("UPDATE Res_tblVariz SET txtDateVariz = ?, txtDescVariz = ?, txtCurVariz = ?, txtCodeTaraf = ?, "
                              "txtNameTaraf = ?, txtCurBardasht = ?, FlagBardasht = ?, CodeSandgh = 0, NameSandoq = ? WHERE IdCur = ?"),
               storedParams(params));
    });
}

// The row stays in the table and only drops out of list, which reads DelItem = 0.
void Ledger::markDeleted(qint64 idCur, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kLedgerDeleteRight);
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        db::lockTable(d, QStringLiteral("Res_tblVariz"));
        db::refuseIfChanged(d, loaded, kStampedLedgerRow, {idCur});
        // AzKodamSystem is not part of the stamp, so the origin is taken from the stored row, read
        // after the lock.
        const auto r = row(idCur);
        if (!r)
            throw UserRefusal(txt::kMsgRowChangedElsewhereDelete);
        const QString source = r->value(QStringLiteral("AzKodamSystem")).toString();
        if (isOwnedSource(source))
            throw UserRefusal(ownedRowRefusal(source));
        // Who deleted the row and when are written in the same statement as the mark, so a marked
        // row carries both.
        d.exec(QStringLiteral("UPDATE Res_tblVariz SET DelItem = 1, NameUserDel = ?, DateTimeDel = ? WHERE IdCur = ?"),
               storedParams({m_session.userName, entryStamp(m_session), idCur}));
    });
}

} // namespace tarvelo::cash
