#include "hall/core/Receipts.h"
#include "common/text/Literal.h"
#include "hall/core/Contracts.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"

#include "cash/core/SandoqInsert.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::hall {

namespace {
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
    return x;
}
// The contract's voucher, once posted, debits the cash with what its receipts
// had brought in: none of them may change or go behind it.
void refuseIfCounted(const db::Database &db, qint64 contractId)
{
    const auto row = db.row(lit(u"SELECT ChkSodorAccSanad, NumberAccSanad FROM Tal_Qarardad WHERE IDQarardad = ?"), {contractId});
    if (row && row->value(0).toInt() != 0)
        throw UserRefusal(texts::kReceiptInVoucherStart + QString::number(qint64(row->value(1).toDouble()))
                          + texts::kReceiptInVoucherEnd);
}
} // namespace

ContractReceipts::ContractReceipts(const Session &session) : m_session(session) {}

QVector<Receipt> ContractReceipts::list(qint64 contractId) const
{
    QVector<Receipt> out;
    for (const QSqlRecord &r : m_session.main().rows(
             lit(u"SELECT * FROM Tal_CurQTalar WHERE R_ID_QTalar = ? ORDER BY DateCurTalar, IdCurTalar"), {contractId}))
        out.push_back(fromRow(r));
    return out;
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

qint64 ContractReceipts::save(Receipt &receipt) const
{
    // Taking a payment needs no level of its own; correcting one does.
    if (receipt.id != 0)
        m_session.access.require(kContractFeature, 4, texts::kNoEditRight);
    if (const QString refusal = validate(receipt); !refusal.isEmpty())
        throw UserRefusal(refusal);
    const db::Database &db = m_session.main();
    Receipt r = receipt;
    // The cash box is dated and summed from these.
    r.date = checks::date(r.date, texts::kReceiptDateBox);
    checks::positive(r.amount, texts::kReceiptAmountBox);
    checks::number(r.partyCode, texts::kPartyCodeBox);
    r.userName = m_session.userName;
    r.stamp = stampNow(m_session);
    db::inTransaction(db, [&] {
        // Receipts of one contract are summed one writer at a time.
        std::optional<ContractRecord> contract;
        if (r.id == 0)
            contract = ContractService::lockForWrite(db, r.contractId, false);
        else
            db::lockTable(db, lit(u"Tal_Qarardad"));
        const db::ColumnValues values{{lit(u"R_ID_QTalar"), r.contractId}, {lit(u"CodeMoshtari"), r.partyCode},
                                      {lit(u"NameMoshtari"), r.partyName},  {lit(u"DateCurTalar"), r.date},
                                      {lit(u"CurTalar"), r.amount},         {lit(u"TypeDaryaft"), r.kind},
                                      {lit(u"DescDaryaft"), r.description}, {lit(u"UserName"), r.userName},
                                      {lit(u"NewDateTimeQ"), r.stamp}};
        if (r.id == 0) {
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
        } else {
            const auto stored = db.row(lit(u"SELECT R_ID_Sandoq, R_ID_QTalar FROM Tal_CurQTalar WHERE IdCurTalar = ?"), {r.id});
            if (!stored)
                throw UserRefusal(texts::kContractGone);
            r.cashRowId = stored->value(0).toLongLong();
            r.contractId = stored->value(1).toLongLong(); // a receipt stays on its contract
            refuseIfCounted(db, r.contractId);
            db.update(lit(u"Tal_CurQTalar"), values.mid(1), lit(u"IdCurTalar = ?"), {r.id});
            // The deposit follows the amount; its date and party stay as first written.
            if (r.cashRowId > 0)
                cash::UpdateSandoqAmount(db, r.cashRowId, r.amount);
        }
        if (contract)
            ContractService::storeReceived(db, *contract);
        else
            ContractService::storeReceived(db, r.contractId);
    });
    receipt = r;
    return r.id;
}

void ContractReceipts::remove(qint64 id) const
{
    m_session.access.require(kContractFeature, 5, texts::kNoDeleteRight);
    const db::Database &db = m_session.main();
    db::inTransaction(db, [&] {
        db::lockTable(db, lit(u"Tal_Qarardad"));
        const auto stored = db.row(lit(u"SELECT R_ID_Sandoq, R_ID_QTalar FROM Tal_CurQTalar WHERE IdCurTalar = ?"), {id});
        if (!stored)
            return;
        refuseIfCounted(db, stored->value(1).toLongLong());
        if (const qint64 cashRow = stored->value(0).toLongLong(); cashRow > 0)
            cash::DeleteSandoqRow(db, cashRow);
        db.exec(lit(u"DELETE FROM Tal_CurQTalar WHERE IdCurTalar = ?"), {id});
        ContractService::storeReceived(db, stored->value(1).toLongLong());
    });
}

} // namespace tarvelo::hall
