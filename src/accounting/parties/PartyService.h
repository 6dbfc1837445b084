#pragma once
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::parties {

// Feature of the party register in the access tree (customers and companies).
constexpr int kPartyFeature = 2;

// One row of Res_Company. The Latin title is stored in ExclsiveName, the
// Latin name in TitleE and the short name in CompanyNameE, as the stored
// data has it.
struct Party {
    qint64 id = 0;
    bool person = false;
    bool inactive = false;
    QString title, companyName, typeCompany, economicCode;
    QString latinTitle, latinName, shortName;
    QString address, postCode, postBox, phone, mobile, fax, modem, email, webSite;
    QString floatingCode, floatingDescription;
    qint64 creditOut = 0, creditIn = 0;
    QString firstName, lastName, fatherName, idNumber, nationalCode, birthDate, gender;
    // The party's version from the read that listed it, for its edit or delete.
    std::optional<db::Loaded> version;

    // An institution's name; a person's first name, one blank, last name.
    QString displayName() const;
};

// The credit boxes as typed: their leading number is saved, empty is 0.
struct PartyEntry {
    Party party;
    QString creditOutText, creditInText;
};

// The persons' filter: one of the six filter columns and a text, one of the
// four sort columns (any other: no order).
struct PersonFilter {
    QString column; // a text of kFilterColumns
    QString text;
    QString sort;   // a text of kSortColumns
};

class PartyService {
public:
    explicit PartyService(const Session &session);

    // Active parties of a kind: persons by last name, institutions by name.
    QVector<Party> active(bool persons) const;
    // Active parties of a kind in the order they were stored (after a save or delete).
    QVector<Party> activeById(bool persons) const;
    // Active persons matching the filter; refused (our text) for a column that is none of the six.
    QVector<Party> filterPersons(const PersonFilter &filter) const;
    // Active institutions whose name contains the text.
    QVector<Party> searchInstitutions(const QString &text) const;
    std::optional<Party> byId(qint64 id) const;

    // Whether the user's levels allow a new party or an edit, and a delete:
    // the screen offers only those commands.
    bool maySave() const;
    bool mayRemove() const;
    // The refusal of a save, or empty.
    static QString validate(const PartyEntry &entry);
    // What a credit box takes, in the box and in the save.
    static reader::Field creditField(const QString &box);
    // A new party; with `floatingCode` it gets the next floating code
    // (highest plus one, six digits) with the party's name, in the same
    // transaction. Returns IdCompany. Throws UserRefusal.
    qint64 add(PartyEntry entry, bool floatingCode) const;
    // `loaded`, the party's version from the list that showed it: one
    // another workstation changed since is refused.
    void update(qint64 id, PartyEntry entry, const db::Loaded &loaded) const;
    // Why the party may not be deleted (the right, a user, an expense or a
    // warehouse document naming it), or an empty text.
    QString deletionRefusal(qint64 id) const;
    // Refused for any of deletionRefusal's reasons, checked again inside the delete.
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The version of what the register writes of party `id`, taken before a screen reads it.
    db::Loaded stampOf(qint64 id) const;

private:
    const Session &m_session;
};

// The party-code boxes of other screens: an active party by its code.
struct PartyRef {
    qint64 id = 0;
    QString name;
    QString floatingCode;
};
std::optional<PartyRef> lookupActiveParty(const Session &session, qint64 id);

} // namespace tarvelo::accounting::parties
