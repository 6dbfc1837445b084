#pragma once
#include "hall/core/Contracts.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// How the fiscal year numbers its vouchers, and what the posting tab offers
// for the contract chosen.
struct PostingSetup {
    enum class Numbering { Daily, Sequential, Manual };
    Numbering numbering = Numbering::Manual;
    QString notice;                // the numbering notice
    int proposedNumber = 0;        // sequential: the number it will take; 0 none
    QString proposedDate;          // sequential: the latest voucher's date; empty to keep the box
    bool numberButton = false;     // manual numbering asks with the number button
    bool dateButton = true;        // off when the year dates its vouchers itself
    QString description;
    // The year's accounting settings these proposals were made by, as read
    // (AccountingSettingsStore::stampOf): the posting carries it.
    std::optional<db::Loaded> settings;
};

// A companies-and-persons entry the accountant may name as the contract's party.
struct PostingParty {
    qint64 id = 0;
    QString name;
    QString floatingCode;
};

struct PostingRequest {
    qint64 contractId = 0;
    qint64 partyId = 0;     // Res_Company.IdCompany
    QString numberText;     // the number box; ignored under daily numbering
    QString date;
    QString description;
    // The settings the tab's proposals were made by (PostingSetup::settings):
    // one changed since refuses the posting (db::AppliedChanged).
    std::optional<db::Loaded> settings;
};

// Posts a hall contract to the accounting as one temporary voucher on the
// year's hall account codes: slot 10 (cash and bank) is debited with the
// amounts received, which went through the cash box, slot 7 with the
// deposit, which did not, slot 12 with what remains (credited when paid
// over), slot 9 credited with the payable amount, so the voucher balances
// and the deposit counts once. Everything - the voucher's number, its rows
// and the contract's mark - is one transaction that re-reads the contract
// and refuses a second posting and a cancelled contract. The receipts it
// counts are marked with its number; a receipt taken after the posting is
// counted by the contract's next posting (cash debited, what remains credited).
// Posting creates a voucher: it needs the accounting feature's edit level.
class ContractPosting {
public:
    explicit ContractPosting(const Session &session);

    // Contracts not yet posted, and posted ones with receipts no voucher
    // counted yet, by run date and number, each with its version from the
    // read that listed it.
    QVector<Stamped<ContractRecord>> unposted() const;
    // The numbering of the year and the proposals for `contract`; refused
    // when the year has no accounting settings.
    PostingSetup prepare(const ContractRecord &contract) const;
    // The number button: the year's highest voucher number plus one.
    int proposeNumber() const;

    // Active companies and persons, and the one whose name is `partyName`
    // (the contract's party is a customer: the accountant confirms the entry).
    QVector<PostingParty> parties() const;
    static std::optional<qint64> proposedParty(const QVector<PostingParty> &parties, const QString &partyName);

    // Checks in the posting's order and writes; returns the voucher number.
    // The voucher is made from the contract as the list showed it
    // (`listed`, its version): one another workstation changed or deleted
    // since (its party, hall or amounts, a receipt taken) is refused.
    // Refusals throw UserRefusal.
    int post(const PostingRequest &request, const db::Loaded &listed) const;

    // A slot's code as general, subsidiary and detail parts; nullopt for a
    // code that is not 3, 7 or 13 digits long.
    struct SplitCode {
        QString col, moeen, tafsili;
    };
    static std::optional<SplitCode> splitCode(const QString &code);

private:
    const Session &m_session;
};

} // namespace tarvelo::hall
