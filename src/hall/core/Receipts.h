#pragma once
#include "hall/core/Contracts.h"
#include "hall/core/StampedLoad.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// One amount received on a contract (a Tal_CurQTalar row) as the form holds it.
struct Receipt {
    qint64 id = 0;          // IdCurTalar; 0 for a new one
    qint64 contractId = 0;  // R_ID_QTalar
    double partyCode = 0;
    QString partyName;
    QString date;
    double amount = 0;
    QString kind;           // TypeDaryaft
    QString description;
    QString userName;
    QString stamp;          // NewDateTimeQ
    qint64 cashRowId = 0;   // R_ID_Sandoq
    // The contract voucher that counted it (ChkSodorAccSanad, NumberAccSanad).
    bool counted = false;
    double voucherNumber = 0;
};

// The amounts received on contracts. Each receipt and its cash-box deposit
// are written together, and the contract's received, remaining and other
// amounts are stored again in the same transaction, so the receipts' sum,
// the contract's MablaghDaryafti and the linked deposits always agree.
class ContractReceipts {
public:
    explicit ContractReceipts(const Session &session);

    QVector<Receipt> list(qint64 contractId) const; // by DateCurTalar
    // The same list, each receipt with its version from this read.
    QVector<Stamped<Receipt>> listed(qint64 contractId) const;
    // One receipt as stored now, with its version.
    std::optional<Stamped<Receipt>> load(qint64 id) const;
    double total(qint64 contractId) const;

    // The first failing check's message, or an empty text.
    static QString validate(const Receipt &receipt);
    // Each write carries the contract as its window showed it (`contract`,
    // its version): one another workstation deleted or changed since refuses
    // it. Each returns the contract as it left it, with its new version.
    // Adds a receipt (its id is set); needs feature 10 at the contract
    // form's level (kTakeLevel), not the edit level. Returns its version too.
    static constexpr int kTakeLevel = 3;
    ContractLineWritten insert(Receipt &receipt, const db::Loaded &contract) const;
    // Corrects the receipt as `loaded`; needs feature 10 above 3. Refused
    // when it changed since, or when a posted voucher counted it. Its
    // cash-box deposit and its contract's amounts follow in the same
    // transaction. Returns the version as written.
    ContractLineWritten update(Receipt &receipt, const db::Loaded &contract, const db::Loaded &loaded) const;
    // Needs feature 10 at 5; refused as a correction is.
    Stamped<ContractRecord> remove(qint64 id, const db::Loaded &contract, const db::Loaded &loaded) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::hall
