/*
 * Reads and writes the two cheque tables: each row is mapped to a struct by column name, and each
 * write goes from right to validation to column values before a transaction opens. A rewrite or
 * delete then rereads the row inside that transaction and compares it with the copy the screen was
 * filled from, so the read mappings are part of the write path too. The receivable list and the
 * search share one query builder, which grows its conditions and bound values side by side. The
 * service itself holds only the session reference.
 */
#include "accounting/cheques/ChequeService.h"
#include "common/db/WholeNumbers.h"
#include "common/core/Figures.h"
#include "accounting/cheques/ChequeTexts.h"
#include "accounting/core/EntryChecks.h"
#include "common/calendar/Jalali.h"
#include "common/core/Money.h"

#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/core/WriteRight.h"
#include "common/db/TextMatch.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <stdexcept>
#include <QSqlRecord>

namespace tarvelo::accounting::cheques {

namespace {

// Each right ties one write method to the cheque feature and a level, 4 for saves and 5 for
// deletes. The grant obtained with it is what the method hands to its transaction.
const WriteRight kSaveReceivableRight{"accounting.ChequeService.saveReceivable", kChequeFeature, kSaveLevel, AccessLevels::defaultRefusal()};
const WriteRight kDeleteReceivableRight{"accounting.ChequeService.deleteReceivable", kChequeFeature, kDeleteLevel,
                                        AccessLevels::defaultRefusal()};
const WriteRight kSaveIssuedRight{"accounting.ChequeService.saveIssued", kChequeFeature, kSaveLevel, AccessLevels::defaultRefusal()};
const WriteRight kDeleteIssuedRight{"accounting.ChequeService.deleteIssued", kChequeFeature, kDeleteLevel, AccessLevels::defaultRefusal()};

// Shared by search() and receivable(), so a list row and a reread row fill the same fields. A
// column that toReceived reads but this list lacks would come back as an empty or zero value
// without an error, since QSqlRecord yields an invalid QVariant for an unknown name.
const QString kReceivedColumns = QStringLiteral(
    "IdDaryaftany, DateSanadDaryaftany, DateVosolSanad, NoeDaryaft, MablaghDaryaftany, NamePardakhtKonandeh, "
    "BabatPardakhtkonnadeh, Adress, NumberTel, Tozihat, BankVarizi, CheckBargashti, Vosol, chkVagozar, DarHalVosol, "
    "NameVagozar, IdNameVagozar, IdCompany");

// Nulls turn into empty texts and zeros here. The stale check compares cheques after this
// conversion, so a null and a 0 in a flag column count as equal, and a field left out here would
// escape the comparison.
ReceivedCheque toReceived(const QSqlRecord &r)
{
    ReceivedCheque c;
    c.id = r.value(QStringLiteral("IdDaryaftany")).toLongLong();
    c.dateReceived = r.value(QStringLiteral("DateSanadDaryaftany")).toString();
    c.dateDue = r.value(QStringLiteral("DateVosolSanad")).toString();
    c.kind = r.value(QStringLiteral("NoeDaryaft")).toString();
    c.amount = r.value(QStringLiteral("MablaghDaryaftany")).toDouble();
    c.payer = r.value(QStringLiteral("NamePardakhtKonandeh")).toString();
    c.babat = r.value(QStringLiteral("BabatPardakhtkonnadeh")).toString();
    c.address = r.value(QStringLiteral("Adress")).toString();
    // The cheque number is kept in NumberTel and the drawee in Tozihat; saveReceivable writes them
    // to the same columns, so both sides must change together.
    c.chequeNumber = r.value(QStringLiteral("NumberTel")).toString();
    c.drawee = r.value(QStringLiteral("Tozihat")).toString();
    c.depositBank = r.value(QStringLiteral("BankVarizi")).toString();
    // Only a stored 1 is a bounced mark, as in the search conditions, while the other three flags
    // take any non-zero value.
    c.flags.bounced = r.value(QStringLiteral("CheckBargashti")).toInt() == 1;
    c.flags.collected = r.value(QStringLiteral("Vosol")).toInt() != 0;
    c.flags.endorsed = r.value(QStringLiteral("chkVagozar")).toInt() != 0;
    c.flags.inCollection = r.value(QStringLiteral("DarHalVosol")).toInt() != 0;
    c.endorseeName = r.value(QStringLiteral("NameVagozar")).toString();
    c.endorseeCode = r.value(QStringLiteral("IdNameVagozar")).toLongLong();
    c.payerCode = r.value(QStringLiteral("IdCompany")).toLongLong();
    return c;
}

// Its rows come from SELECT *, so a field is found by its column name alone and the order of the
// table's columns doesn't matter.
IssuedCheque toIssued(const QSqlRecord &r)
{
    IssuedCheque c;
    c.id = r.value(QStringLiteral("IdPardakhti")).toLongLong();
    c.bank = r.value(QStringLiteral("txtNameBank")).toString();
    c.account = r.value(QStringLiteral("txtNumHesab")).toString();
    c.chequeNumber = r.value(QStringLiteral("txtNumCheck")).toString();
    c.datePaid = r.value(QStringLiteral("txtDatePardakht")).toString();
    c.amount = r.value(QStringLiteral("txtMablaghPar")).toDouble();
    c.payeeCode = r.value(QStringLiteral("txtCodedaryaft")).toLongLong();
    c.payeeName = r.value(QStringLiteral("txtNameDaryaft")).toString();
    c.babat = r.value(QStringLiteral("txtBabatPardakht")).toString();
    c.paid = r.value(QStringLiteral("chkVosolShod")).toInt() != 0;
    return c;
}

// An amount box holds whole rials; separators and Persian digits are read.
// Called only on a text the checks accepted.
double wholeAmount(const QString &text)
{
    double amount = 0;
    // The result of the check is not looked at, because both saves run validate() on the same text
    // first.
    checkAmount(text, &amount);
    return roundHalfEven(amount);
}

// A stored cheque is rewritten or deleted only while it is as the screen
// read it; the caller reads `now` under the table's lock, so no other save
// comes between the check and its write.
template <typename Cheque>
void refuseStale(const std::optional<Cheque> &now, const std::optional<Cheque> &shown, const QString &gone, const QString &changed)
{
    // A rewrite without the cheque as read would write over whatever is stored.
    if (!shown)
        throw std::logic_error("ChequeService: a rewrite carries the cheque as the screen read it");
    // The missing row has to be ruled out before the comparison below, which dereferences `now`.
    if (!now)
        throw StaleCheque(gone);
    // The defaulted operator== covers every field, so even a changed address refuses the write.
    // The amount is compared as an exact double, which works because both sides come from the same
    // column through the same mapping.
    if (*now != *shown)
        throw StaleCheque(changed);
}

} // namespace

// Only a reference is kept, so the session must outlive the service.
ChequeService::ChequeService(const Session &session) : m_session(session) {}

void ChequeService::requireOpen() const { m_session.access.require(kChequeFeature, kOpenLevel); }

QVector<ReceivedCheque> ChequeService::receivables(const ReceivableFilter &filter) const
{
    // With no search kind the texts are ignored and the two filter boxes alone pick the state;
    // both unticked gives the outstanding cheques.
    return search(listQuery(filter.collected, filter.bounced, ListSearch::None, {}, {}));
}

// Uses the figure kind and label that validate() passes for a cheque's own amount, so that
// searching and saving read amounts by the same kind.
reader::Field searchedAmountField() { return figures::field(figures::Kind::Receipt, texts::kLblAmount, false); }

reader::Reading readSearchedAmount(const QString &typed) { return reader::amount(typed, searchedAmountField()); }

// Only the field of the chosen kind is filled; the others stay empty and add no condition in
// search(). For example, collected with kind Amount and text "2,500,000" gives state Collected and
// that amount, and `toText` is ignored because only the date kind uses it.
ReceivableQuery listQuery(bool collected, bool bounced, ListSearch kind, const QString &text, const QString &toText)
{
    ReceivableQuery q;
    // The boxes never stand both ticked; bounced wins should a caller tick both.
    q.state = bounced ? ReceivableState::BouncedUncollected : collected ? ReceivableState::Collected : ReceivableState::Outstanding;
    switch (kind) {
    case ListSearch::None: break;
    case ListSearch::Date:
        q.dueFrom = text;
        q.dueTo = toText;
        break;
    case ListSearch::Amount: q.amount = text; break;
    case ListSearch::Babat: q.babat = text; break;
    case ListSearch::ChequeNumber: q.chequeNumber = text; break;
    }
    return q;
}

// Every condition with placeholders appends its values to `params` at the same moment, because
// values are bound by position. A new condition must keep that pairing, or later values land on
// the wrong columns. Typed text reaches the statement only through `params`; the column names are
// literals from this method.
QVector<ReceivedCheque> ChequeService::search(const ReceivableQuery &q) const
{
    const db::Database &db = m_session.main();
    QStringList where;
    QVariantList params;
    switch (q.state) {
    // A bounced mark no program wrote (null) reads as not bounced.
    case ReceivableState::Outstanding: where << QStringLiteral("Vosol = 0 AND COALESCE(CheckBargashti, 0) = 0"); break;
    case ReceivableState::Collected: where << QStringLiteral("Vosol <> 0 AND COALESCE(CheckBargashti, 0) = 0"); break;
    // No COALESCE is needed here: a null mark compared with 1 is not true, so the row drops out by
    // itself.
    case ReceivableState::BouncedUncollected: where << QStringLiteral("Vosol = 0 AND CheckBargashti = 1"); break;
    case ReceivableState::Bounced: where << QStringLiteral("CheckBargashti = 1"); break;
    // The other flags are not looked at, so a cheque that is both endorsed and bounced is found
    // here as well as under Bounced.
    case ReceivableState::Endorsed: where << QStringLiteral("chkVagozar = 1"); break;
    // Adds nothing, so `where` can still be empty when the statement is put together.
    case ReceivableState::All: break;
    }
    const auto range = [&](const QString &column, const QString &from, const QString &to) {
        if (from.isEmpty() || to.isEmpty())
            return;
        where << column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?");
        // Both ends are inclusive and bound exactly as given, so the caller supplies them in the
        // form in which the saves store dates.
        params << from << to;
    };
    range(QStringLiteral("DateSanadDaryaftany"), q.receivedFrom, q.receivedTo);
    range(QStringLiteral("DateVosolSanad"), q.dueFrom, q.dueTo);
    // Adds one condition and one value, so the condition text for a column has to hold exactly one
    // placeholder.
    const auto contains = [&](const QString &column, const QString &typed) {
        if (typed.isEmpty())
            return;
        where << db::containsCondition(column);
        params << db::containsPattern(typed);
    };
    // The amount is read as the boxes read it ("2,500,000", Persian digits)
    // and matches the stored amount's plain digits; a text that is no amount
    // matches no cheque.
    if (!q.amount.trimmed().isEmpty()) {
        const reader::Reading typed = readSearchedAmount(q.amount);
        if (typed.ok()) {
            // The cast to a whole number matters: QString::number on a double would print 2500000
            // as 2.5e+06, which matches no plain digits. The match is on part of the digits, so
            // "2,500,000" also finds a cheque of 12500000.
            contains(db::digitsText(db, QStringLiteral("MablaghDaryaftany")), QString::number(qint64(typed.value)));
        } else {
            where << QStringLiteral("1 = 0");
        }
    }
    contains(QStringLiteral("BabatPardakhtkonnadeh"), q.babat);
    contains(QStringLiteral("NumberTel"), q.chequeNumber);
    contains(QStringLiteral("NamePardakhtKonandeh"), q.payer);
    QString sql = QStringLiteral("SELECT %1 FROM tbl_Daryaftany").arg(kReceivedColumns);
    // State All without criteria leaves the list empty, and a bare WHERE would be a syntax error.
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The key breaks ties, so cheques due on the same day keep the same order from one run to the
    // next.
    sql += QStringLiteral(" ORDER BY DateVosolSanad, IdDaryaftany");
    QVector<ReceivedCheque> out;
    for (const QSqlRecord &r : db.rows(sql, params))
        out << toReceived(r);
    return out;
}

// Also serves as the reread inside saveReceivable and deleteReceivable, where an empty result
// becomes the "deleted elsewhere" refusal.
std::optional<ReceivedCheque> ChequeService::receivable(qint64 id) const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT %1 FROM tbl_Daryaftany WHERE IdDaryaftany = ?").arg(kReceivedColumns), {id});
    if (!r)
        return std::nullopt;
    return toReceived(*r);
}

// Stops at the first refusal, so a cheque with a bad amount and a forbidden pair reports the
// amount. The null pointers say that only the message is wanted; the save works out the values
// again.
QString ChequeService::validate(const ReceivedEntry &e)
{
    if (const QString bad = core::dateRefusal(e.cheque.dateDue, nullptr, texts::kNoDate, texts::kLblDateVosol); !bad.isEmpty())
        return bad;
    // The received date may be left blank; it is checked only when something was typed.
    if (!e.cheque.dateReceived.trimmed().isEmpty())
        if (const QString bad = core::dateRefusal(e.cheque.dateReceived, nullptr, texts::kNoDate, texts::kLblDate); !bad.isEmpty())
            return bad;
    if (const QString bad = core::amountRefusal(e.amountText, nullptr, texts::kNoAmount, false, figures::Kind::Receipt, texts::kLblAmount);
        !bad.isEmpty())
        return bad;
    return forbiddenPair(e.cheque.flags);
}

qint64 ChequeService::saveReceivable(const ReceivedEntry &e) const
{
    // The right comes first, so a user below the level is turned away before the entry is
    // examined.
    const Grant grant = m_session.access.grant(kSaveReceivableRight);
    if (const QString refusal = validate(e); !refusal.isEmpty())
        throw UserRefusal(refusal);
    const ReceivedCheque &c = e.cheque;
    // Built before the transaction opens, so a refused endorsee code ends the save with nothing
    // begun. Flags are written as 1 or 0, so a null bounced mark becomes 0 with the first rewrite.
    db::ColumnValues values = {
        {QStringLiteral("DateSanadDaryaftany"), calendar::normalisedJalali(c.dateReceived)},
        {QStringLiteral("DateVosolSanad"), calendar::normalisedJalali(c.dateDue)},
        {QStringLiteral("NoeDaryaft"), c.kind},
        {QStringLiteral("MablaghDaryaftany"), wholeAmount(e.amountText)},
        {QStringLiteral("NamePardakhtKonandeh"), c.payer},
        {QStringLiteral("BabatPardakhtkonnadeh"), c.babat},
        {QStringLiteral("Adress"), c.address},
        {QStringLiteral("NumberTel"), c.chequeNumber},
        {QStringLiteral("Tozihat"), c.drawee},
        {QStringLiteral("BankVarizi"), c.depositBank},
        {QStringLiteral("IdBank"), 0},
        {QStringLiteral("CheckBargashti"), c.flags.bounced ? 1 : 0},
        {QStringLiteral("Vosol"), c.flags.collected ? 1 : 0},
        {QStringLiteral("chkVagozar"), c.flags.endorsed ? 1 : 0},
        {QStringLiteral("DarHalVosol"), c.flags.inCollection ? 1 : 0},
        {QStringLiteral("NameVagozar"), c.endorseeName},
        {QStringLiteral("IdNameVagozar"), db::columnCode(QStringLiteral("tbl_Daryaftany"), QStringLiteral("IdNameVagozar"), e.endorseeCodeText, texts::kFraEndorsee).orRefuse()},
        // A payer picked while editing is saved with its code, so name and code agree.
        // Its hidden box holds the code the payer picker wrote, not a typed one.
        {QStringLiteral("IdCompany"), e.payerCodeText.trimmed().toLongLong()},
    };
    const db::Database &main = m_session.main();
    // A new cheque has no stored row to be stale against, so `shown` is not consulted; the key
    // made by the insert is returned.
    if (c.id == 0)
        return db::inTransaction(main, grant, [&] { return main.insert(QStringLiteral("tbl_Daryaftany"), values, QStringLiteral("IdDaryaftany")); });
    // The order from here is fixed: open the transaction on the table, reread, compare, write,
    // commit. Rereading before this line would let another save slip in between the check and the
    // update.
    db::Transaction t(main, grant, QStringLiteral("tbl_Daryaftany"));
    refuseStale(receivable(c.id), e.shown, texts::kDeletedElsewhere, texts::kChangedElsewhere);
    // All columns in `values` are rewritten, including those the user never touched, which is why
    // the whole cheque had to match what the screen read.
    main.update(QStringLiteral("tbl_Daryaftany"), values, QStringLiteral("IdDaryaftany = ?"), {c.id});
    t.commit();
    return c.id;
}

void ChequeService::deleteReceivable(qint64 id, const ReceivedCheque &shown) const
{
    const Grant grant = m_session.access.grant(kDeleteReceivableRight);
    const db::Database &main = m_session.main();
    db::Transaction t(main, grant, QStringLiteral("tbl_Daryaftany"));
    // The optional is spelled out because template deduction doesn't convert a plain cheque into
    // one. On a mismatch this throws before the DELETE has run.
    refuseStale(receivable(id), std::optional<ReceivedCheque>(shown), texts::kDeletedElsewhereDelete, texts::kChangedElsewhereDelete);
    main.exec(QStringLiteral("DELETE FROM tbl_Daryaftany WHERE IdDaryaftany = ?"), {id});
    t.commit();
}

// Takes the whole paid or unpaid list, in the same order as the overload with a query.
QVector<IssuedCheque> ChequeService::issued(bool paid) const
{
    QVector<IssuedCheque> out;
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT * FROM Res_Pardakhti WHERE chkVosolShod = ? ORDER BY txtDatePardakht, IdPardakhti"),
             {paid ? 1 : 0}))
        out << toIssued(r);
    return out;
}

QVector<IssuedCheque> ChequeService::issued(const PayableQuery &q) const
{
    QString sql = QStringLiteral("SELECT * FROM Res_Pardakhti WHERE chkVosolShod = ?");
    // The paid flag is first in the list because its placeholder is first in the statement; date
    // and payee values follow in the order their conditions are appended.
    QVariantList params{q.paid ? 1 : 0};
    // Both ends are tested first, so the single-day case is reached only when the end date is
    // missing.
    if (!q.fromDate.isEmpty() && !q.toDate.isEmpty()) {
        sql += QStringLiteral(" AND txtDatePardakht >= ? AND txtDatePardakht <= ?");
        params << q.fromDate << q.toDate;
    } else if (!q.fromDate.isEmpty()) {
        sql += QStringLiteral(" AND txtDatePardakht = ?");
        params << q.fromDate;
    }
    // The code is matched whole, unlike the text criteria of the receivable search: 12 doesn't
    // find 120.
    if (!q.payeeCode.isEmpty()) {
        sql += QStringLiteral(" AND txtCodedaryaft = ?");
        params << reader::code(q.payeeCode, texts::kLblPayee).orRefuse();
    }
    sql += QStringLiteral(" ORDER BY txtDatePardakht, IdPardakhti");
    QVector<IssuedCheque> out;
    for (const QSqlRecord &r : m_session.main().rows(sql, params))
        out << toIssued(r);
    return out;
}

// Like receivable(), this is both a lookup and the reread under the transaction of a rewrite or
// delete.
std::optional<IssuedCheque> ChequeService::issuedCheque(qint64 id) const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT * FROM Res_Pardakhti WHERE IdPardakhti = ?"), {id});
    if (!r)
        return std::nullopt;
    return toIssued(*r);
}

// Paid is a single flag, so there is no pair to test after the date and the amount.
QString ChequeService::validate(const IssuedEntry &e)
{
    if (const QString bad = core::dateRefusal(e.cheque.datePaid, nullptr, texts::kNoDate, texts::kLblPayDate); !bad.isEmpty())
        return bad;
    return core::amountRefusal(e.amountText, nullptr, texts::kNoAmount, false, figures::Kind::Receipt, texts::kLblAmount);
}

qint64 ChequeService::saveIssued(const IssuedEntry &e) const
{
    const Grant grant = m_session.access.grant(kSaveIssuedRight);
    if (const QString refusal = validate(e); !refusal.isEmpty())
        throw UserRefusal(refusal);
    const IssuedCheque &c = e.cheque;
    // As for a received cheque, a payee code that is refused stops the save before the transaction
    // opens.
    const db::ColumnValues values = {
        {QStringLiteral("txtNameBank"), c.bank},
        {QStringLiteral("txtNumHesab"), c.account},
        {QStringLiteral("txtNumCheck"), c.chequeNumber},
        {QStringLiteral("txtDatePardakht"), calendar::normalisedJalali(c.datePaid)},
        {QStringLiteral("txtMablaghPar"), wholeAmount(e.amountText)},
        {QStringLiteral("txtCodedaryaft"), db::columnCode(QStringLiteral("Res_Pardakhti"), QStringLiteral("txtCodedaryaft"), e.payeeCodeText, texts::kLblPayee).orRefuse()},
        {QStringLiteral("txtNameDaryaft"), c.payeeName},
        {QStringLiteral("txtBabatPardakht"), c.babat},
        {QStringLiteral("chkVosolShod"), c.paid ? 1 : 0},
    };
    const db::Database &main = m_session.main();
    if (c.id == 0)
        return db::inTransaction(main, grant, [&] { return main.insert(QStringLiteral("Res_Pardakhti"), values, QStringLiteral("IdPardakhti")); });
    db::Transaction t(main, grant, QStringLiteral("Res_Pardakhti"));
    // Must stay between opening the transaction and the update, so the row compared is the row
    // overwritten.
    refuseStale(issuedCheque(c.id), e.shown, texts::kDeletedElsewhere, texts::kChangedElsewhere);
    main.update(QStringLiteral("Res_Pardakhti"), values, QStringLiteral("IdPardakhti = ?"), {c.id});
    t.commit();
    return c.id;
}

// Takes the delete right at level 5, so a user who may only save is not granted it, then follows
// the steps of deleteReceivable.
void ChequeService::deleteIssued(qint64 id, const IssuedCheque &shown) const
{
    const Grant grant = m_session.access.grant(kDeleteIssuedRight);
    const db::Database &main = m_session.main();
    db::Transaction t(main, grant, QStringLiteral("Res_Pardakhti"));
    refuseStale(issuedCheque(id), std::optional<IssuedCheque>(shown), texts::kDeletedElsewhereDelete, texts::kChangedElsewhereDelete);
    main.exec(QStringLiteral("DELETE FROM Res_Pardakhti WHERE IdPardakhti = ?"), {id});
    t.commit();
}

} // namespace tarvelo::accounting::cheques
