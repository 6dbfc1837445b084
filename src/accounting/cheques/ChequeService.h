#pragma once
#include "accounting/cheques/ChequeRules.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::cheques {

// Feature of the cheque register in the access tree: open at 3, save at 4, delete at 5.
constexpr int kChequeFeature = 16;
constexpr int kOpenLevel = 3;
constexpr int kSaveLevel = 4;
constexpr int kDeleteLevel = 5;

// One row of tbl_Daryaftany.
struct ReceivedCheque {
    qint64 id = 0;
    QString dateReceived, dateDue, kind;
    double amount = 0;
    QString payer, babat, address, chequeNumber, drawee, depositBank;
    ChequeFlags flags;
    QString endorseeName;
    qint64 endorseeCode = 0;
    qint64 payerCode = 0;
    bool operator==(const ReceivedCheque &) const = default;
};

// The receivable entry as typed: the amount and codes are boxes. An edit
// carries the cheque as the screen read it (`shown`).
struct ReceivedEntry {
    ReceivedCheque cheque;
    QString amountText, endorseeCodeText, payerCodeText;
    std::optional<ReceivedCheque> shown;
};

// A save or delete refused because another workstation changed or deleted
// the cheque since this one read it: the screen shows the stored state again.
class StaleCheque : public UserRefusal {
public:
    using UserRefusal::UserRefusal;
};

// The list filter: collected or not; bounced only or not bounced.
struct ReceivableFilter {
    bool collected = false;
    bool bounced = false;
};

// Which received cheques a list, a search or a printout selects.
enum class ReceivableState {
    Outstanding,        // neither collected nor bounced
    Collected,          // collected, not bounced
    BouncedUncollected, // bounced and not collected
    Bounced,            // bounced, collected or not
    Endorsed,
    All,
};

// The selection of received cheques, as one value that the list, the search
// screen and the printout run alike. A date range counts only with both ends;
// a text criterion is a "contains" match, left out when empty.
struct ReceivableQuery {
    ReceivableState state = ReceivableState::Outstanding;
    QString receivedFrom, receivedTo, dueFrom, dueTo;
    QString amount, babat, chequeNumber, payer;
};

// The amount criterion as the search reads it and its box takes it: whole
// rials of a cheque, up to the largest a cheque is written for, as an amount
// box reads them; empty is no criterion.
reader::Field searchedAmountField();
reader::Reading readSearchedAmount(const QString &typed);

// The search kinds of the receivable list.
enum class ListSearch { None, Date, Amount, Babat, ChequeNumber };

// The receivable list's selection: its state boxes narrowed by one search kind
// (the date kind takes both boxes).
ReceivableQuery listQuery(bool collected, bool bounced, ListSearch kind, const QString &text, const QString &toText);

// One row of Res_Pardakhti.
struct IssuedCheque {
    qint64 id = 0;
    QString bank, account, chequeNumber, datePaid;
    double amount = 0;
    qint64 payeeCode = 0;
    QString payeeName, babat;
    bool paid = false;
    bool operator==(const IssuedCheque &) const = default;
};

// The payable report frame: a payment date or range and a payee, on the paid
// or the unpaid list.
struct PayableQuery {
    bool paid = false;
    QString fromDate, toDate; // from alone: that day; to alone: no date condition
    QString payeeCode;        // typed; not a number reads 0
};

struct IssuedEntry {
    IssuedCheque cheque;
    QString amountText, payeeCodeText;
    std::optional<IssuedCheque> shown; // an edit: the cheque as the screen read it
};

// The cheque register: received and issued cheques. Every list spans all
// fiscal years. Writes check the user's level for the cheque feature. Old
// rows whose bounced flag was never written read as not bounced.
class ChequeService {
public:
    explicit ChequeService(const Session &session);

    // Refused below the opening level.
    void requireOpen() const;

    QVector<ReceivedCheque> receivables(const ReceivableFilter &filter) const;
    QVector<ReceivedCheque> search(const ReceivableQuery &query) const;
    std::optional<ReceivedCheque> receivable(qint64 id) const;
    // The refusal of a save (due date, amount, a forbidden pair), or empty.
    static QString validate(const ReceivedEntry &entry);
    // Inserts (id 0) or rewrites the cheque, payer code included; returns its
    // key. A rewrite carries the cheque as the screen read it (`shown`,
    // required) and is refused (StaleCheque) when the cheque is gone, or no
    // longer as shown: another workstation's save is never silently undone.
    qint64 saveReceivable(const ReceivedEntry &entry) const;
    // Refused (StaleCheque) as a rewrite is: `shown` is the cheque as the screen read it.
    void deleteReceivable(qint64 id, const ReceivedCheque &shown) const;

    QVector<IssuedCheque> issued(bool paid) const;
    QVector<IssuedCheque> issued(const PayableQuery &query) const;
    std::optional<IssuedCheque> issuedCheque(qint64 id) const;
    static QString validate(const IssuedEntry &entry);
    // As saveReceivable and deleteReceivable.
    qint64 saveIssued(const IssuedEntry &entry) const;
    void deleteIssued(qint64 id, const IssuedCheque &shown) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::accounting::cheques
