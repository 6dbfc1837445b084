#include "hall/core/Receipts.h"
#include "common/text/Literal.h"
#include "hall/core/Contracts.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"

#include "cash/core/SandoqInsert.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Database.h"
#include "common/db/WholeNumbers.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::hall {

namespace {
// A receipt changes what the contract has received: the contract's own
// rights, except that taking a new amount is allowed to whoever may open the
// contract form, edit level or not.
const WriteRight kReceiptTake{"hall.ContractReceipts.insert", kContractFeature, ContractReceipts::kTakeLevel, texts::kNoEditRight};
const WriteRight kReceiptCorrect{"hall.ContractReceipts.update", kContractFeature, 4, texts::kNoEditRight};
const WriteRight kReceiptDelete{"hall.ContractReceipts.remove", kContractFeature, 5, texts::kNoDeleteRight};

Receipt fromRow(const QSqlRecord &r)
{
    Receipt x;
    x.id = r.value(lit(u"IdCurTalar")).toLongLong();
    x.contractId = r.value(lit(u"R_ID_QTalar")).toLongLong();
    x.partyCode = r.value(lit(u"CodeMoshtari")).toDouble();
    x.partyName = r.value(lit(u"NameMoshtari")).toString();
    x.date = r.value(lit(u"DateCurTalar")).toString();
    x.amount = r.value(lit(u"CurTalar")).toDouble();
    x.kind = r.value(lit(u"TypeDaryaft")).toString();
    x.description = r.value(lit(u"DescDaryaft")).toString();
    x.userName = r.value(lit(u"UserName")).toString();
    x.stamp = r.value(lit(u"NewDateTimeQ")).toString();
    x.cashRowId = r.value(lit(u"R_ID_Sandoq")).toLongLong();
    x.counted = r.value(lit(u"ChkSodorAccSanad")).toInt() != 0;
    x.voucherNumber = r.value(lit(u"NumberAccSanad")).toDouble();
    return x;
}

// What a receipts window loaded: the receipt's row, every column of it.
const QString kReceiptRow = QStringLiteral("SELECT * FROM Tal_CurQTalar WHERE IdCurTalar = ?");
// A contract's receipts by date, every column, as a receipt's stamped read gives them.
const QString kContractReceipts = QStringLiteral("SELECT * FROM Tal_CurQTalar WHERE R_ID_QTalar = ? ORDER BY DateCurTalar, IdCurTalar");

// A voucher that counted the receipt debits the cash with it: it may not
// change or go behind it. A receipt no voucher counted yet is free.
void refuseIfCounted(const Receipt &stored)
{
    if (stored.counted)
        throw UserRefusal(texts::kReceiptInVoucherStart + QString::number(qint64(stored.voucherNumber))
                          + texts::kReceiptInVoucherEnd);
}

// The receipt under the contracts' lock, as the window loaded it, and its
// contract as the window showed it (`contract`, its version).
std::pair<Receipt, ContractRecord> lockedReceipt(const db::Database &db, qint64 id, const db::Loaded &contract, const db::Loaded &loaded)
{
    db::lockTable(db, lit(u"Tal_Qarardad"));
    // One read of the row serves the check and the write.
    const QVector<QSqlRecord> rows = db.rows(kReceiptRow, {id});
    db::refuseIfChanged(loaded, rows);
    if (rows.isEmpty())
        throw UserRefusal(texts::kContractGone);
    const Receipt stored = fromRow(rows.first());
    const ContractRecord locked = ContractService::lockAsShown(db, stored.contractId, contract, false);
    refuseIfCounted(stored);
    return {stored, locked};
}
} // namespace

ContractReceipts::ContractReceipts(const Session &session) : m_session(session) {}

QVector<Receipt> ContractReceipts::list(qint64 contractId) const
{
    QVector<Receipt> out;
    for (const QSqlRecord &r : m_session.main().rows(kContractReceipts, {contractId}))
        out.push_back(fromRow(r));
    return out;
}

QVector<Stamped<Receipt>> ContractReceipts::listed(qint64 contractId) const
{
    return listStamped<Receipt>(m_session.main(), kContractReceipts, {contractId}, fromRow);
}

std::optional<Stamped<Receipt>> ContractReceipts::load(qint64 id) const
{
    return loadStamped<Receipt>(m_session.main(), kReceiptRow, id, fromRow);
}

double ContractReceipts::total(qint64 contractId) const { return storedReceived(m_session.main(), contractId); }

QString ContractReceipts::validate(const Receipt &r)
{
    if (r.date.trimmed().isEmpty())
        return texts::kReceiptDateMissing;
    if (r.amount == 0)
        return texts::kReceiptAmountMissing;
    if (r.partyName.trimmed().isEmpty())
        return texts::kReceiptNameMissing;
    return {};
}

namespace {
// The receipt's boxes, checked and normalised as the cash box reads them.
Receipt checked(const Session &session, const Receipt &receipt)
{
    if (const QString refusal = ContractReceipts::validate(receipt); !refusal.isEmpty())
        throw UserRefusal(refusal);
    Receipt r = receipt;
    // The cash box is dated and summed from these.
    r.date = checks::date(r.date, texts::kReceiptDateBox);
    checks::positive(r.amount, texts::kReceiptAmountBox, figures::Kind::Receipt);
    // The party as the receipt's column holds him: a whole code, no neighbour of the one typed.
    if (const QString refusal = db::wholeRefusal(db::Role::Main, lit(u"Tal_CurQTalar"), lit(u"CodeMoshtari"), r.partyCode, texts::kPartyCodeBox);
        !refusal.isEmpty())
        throw UserRefusal(refusal);
    r.userName = session.userName;
    r.stamp = stampNow(session);
    return r;
}

db::ColumnValues columnsOf(const Receipt &r)
{
    return {{lit(u"CodeMoshtari"), r.partyCode}, {lit(u"NameMoshtari"), r.partyName}, {lit(u"DateCurTalar"), r.date},
            {lit(u"CurTalar"), r.amount},         {lit(u"TypeDaryaft"), r.kind},        {lit(u"DescDaryaft"), r.description},
            {lit(u"UserName"), r.userName},       {lit(u"NewDateTimeQ"), r.stamp}};
}
} // namespace

ContractLineWritten ContractReceipts::insert(Receipt &receipt, const db::Loaded &shown) const
{
    // Money taken on a contract is a change of it: the edit level, as a correction.
    const Grant grant = m_session.access.grant(kReceiptTake);
    Receipt r = checked(m_session, receipt);
    r.counted = false;
    r.voucherNumber = 0;
    const db::Database &db = m_session.main();
    std::optional<ContractLineWritten> written;
    db::inTransaction(db, grant, [&] {
        // Receipts of one contract are summed one writer at a time.
        const ContractRecord contract = ContractService::lockAsShown(db, r.contractId, shown, false);
        db::ColumnValues values = columnsOf(r);
        values << qMakePair(lit(u"R_ID_QTalar"), QVariant(r.contractId));
        r.id = db.insert(lit(u"Tal_CurQTalar"), values, lit(u"IdCurTalar"));
        cash::SandoqMovement deposit;
        deposit.date = r.date;
        deposit.description = r.description;
        deposit.amount = r.amount;
        deposit.partyCode = r.partyCode;
        deposit.partyName = r.partyName;
        deposit.sourceId = r.id;
        deposit.sourceText = cash::txt::kSourceTalar;
        r.cashRowId = cash::InsertSandoqRow(db, m_session, deposit);
        db.update(lit(u"Tal_CurQTalar"), {{lit(u"R_ID_Sandoq"), r.cashRowId}}, lit(u"IdCurTalar = ?"), {r.id});
        ContractService::storeReceived(db, contract);
        written.emplace(ContractLineWritten{db::loadedVersion(db, kReceiptRow, {r.id}), ContractService::written(db, r.contractId)});
    });
    receipt = r;
    return *written;
}

ContractLineWritten ContractReceipts::update(Receipt &receipt, const db::Loaded &contract, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kReceiptCorrect);
    Receipt r = checked(m_session, receipt);
    const db::Database &db = m_session.main();
    std::optional<ContractLineWritten> written;
    db::inTransaction(db, grant, [&] {
        const auto [stored, locked] = lockedReceipt(db, r.id, contract, loaded);
        r.cashRowId = stored.cashRowId;
        r.contractId = stored.contractId; // a receipt stays on its contract
        r.counted = false;
        r.voucherNumber = 0;
        db.update(lit(u"Tal_CurQTalar"), columnsOf(r), lit(u"IdCurTalar = ?"), {r.id});
        // The deposit follows the amount; its date and party stay as first written.
        if (r.cashRowId > 0)
            cash::UpdateSandoqAmount(db, r.cashRowId, r.amount);
        ContractService::storeReceived(db, locked);
        written.emplace(ContractLineWritten{db::loadedVersion(db, kReceiptRow, {r.id}), ContractService::written(db, r.contractId)});
    });
    receipt = r;
    return *written;
}

Stamped<ContractRecord> ContractReceipts::remove(qint64 id, const db::Loaded &contract, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kReceiptDelete);
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        const auto [stored, locked] = lockedReceipt(db, id, contract, loaded);
        if (stored.cashRowId > 0)
            cash::DeleteSandoqRow(db, stored.cashRowId);
        db.exec(lit(u"DELETE FROM Tal_CurQTalar WHERE IdCurTalar = ?"), {id});
        ContractService::storeReceived(db, locked);
        return ContractService::written(db, stored.contractId);
    });
}

} // namespace tarvelo::hall
