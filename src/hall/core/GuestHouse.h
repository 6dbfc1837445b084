#pragma once
#include "common/core/Reader.h"
#include "hall/core/StampedLoad.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// One stay of a guest-house guest (Res_tblGuest), its values as the stay
// panel's boxes hold them.
struct GuestStay {
    qint64 id = 0;       // IdGuest; 0 for a stay not yet stored
    QString code;        // txtCode: subscription number, as typed
    QString name;        // txtName: last name, a blank, first name
    QString dateIn;      // txtDateInter
    QString dateOut;     // txtDateExit, may be empty
    QString nights;      // txtShab, as typed
    QString companions;  // txtHamrah: its leading number is stored
    bool settled = false;
    QString placeName;   // txtCodeMahal
    QString place;       // cmbMahal: the place code
    QString kind;        // cmbTypeEghamat
};

// One charge against a guest (Res_tblGuestHaz).
struct GuestCharge {
    qint64 id = 0;       // IdHazGuest
    QString code;        // txtHCode
    QString name;        // txtHName
    QString date;        // txtHDate
    QString amount;      // txtHCur as typed; its leading number is stored
    QString description; // txtHDesc
    QString kind;        // cmbHType
    QString place;       // cmbHMahal
    QString placeName;   // txtHCodeMahal
    bool settled = false;
};

// One companion of a stay (Res_tblGuestHamrah).
struct GuestCompanion {
    qint64 id = 0; // idHamrah
    QString name, nationalCode, birthCertificate, birthDate, relation, notes;
};

// The list frame of the stays or charges tab: settled or not, an optional
// date range (used only when both ends are given), one field condition and
// an order, each given by the texts of its boxes.
struct GuestListFilter {
    bool settled = false;
    QString from, to;
    QString field; // the field combo's text
    QString value; // the value box's text
    QString sort;  // the sort combo's text; see `standardOrder`
    bool standardOrder = false; // date, then name (the reloads after a save, undo or delete)
};

// The report tab's boxes, which the tab's grid and both printouts read.
struct GuestReportFilter {
    bool charges = false; // false: stays
    QString from, to;
    QString code, codeName;
    QString place;
    QString kind;
    enum class Settled { All, Unsettled, Settled } settled = Settled::All;
    QString sort;
    QVariant toValue() const;
    static GuestReportFilter fromValue(const QVariant &value);
};

// Which box a refusal is about, so the screen can move the focus there.
enum class GuestField { None, Name, Code, DateIn, DateOut, Nights, Companions, Place, Kind, Date, Amount, NationalCode, Relation };
struct GuestCheck {
    GuestField field = GuestField::None;
    QString text;
    explicit operator bool() const { return field != GuestField::None; }
};

class GuestHouseService {
public:
    explicit GuestHouseService(const Session &session);

    static QStringList stayKinds();
    static QStringList chargeKinds();
    static QStringList staySorts();
    static QStringList stayFilterFields();
    static QStringList chargeSorts();
    static QStringList chargeFilterFields();
    static QStringList reportSorts();

    // "LastName FirstName" of the customer with this subscription number;
    // nothing when the text is no number or no customer has it.
    std::optional<QString> customerName(const QString &code) const;
    // The place's name; nothing when no place has this code.
    std::optional<QString> placeName(const QString &code) const;
    QStringList placeCodes() const;

    // The settled stays of the working year, or every unsettled stay
    // whatever year it began in (a guest stays over the year's turn until
    // checked out); a code or place filter that is no number is refused
    // with a message. Each with its version from this read: the edit or
    // delete of a listed stay carries it, so a stay changed since the list
    // showed it is refused.
    QVector<Stamped<GuestStay>> stays(const GuestListFilter &filter) const;
    // The stay as stored now, with its version.
    std::optional<Stamped<GuestStay>> loadStay(qint64 id) const;
    // The boxes' checks, dates included: real Jalali dates (stored in their
    // normal form), the exit not before the entry.
    static GuestCheck validate(const GuestStay &stay);
    // What a charge's amount box takes (up to the largest charge), and a
    // count of nights or companions (up to the largest hall count), in the
    // boxes and in the save.
    static reader::Field chargeField();
    static reader::Field countField(const QString &name);
    // Stores a new stay (it takes the identity its insert gave) or the stay
    // as `loaded` (it keeps its year; refused when it changed since, a
    // check-out say), and returns the version written. An unsettled stay of
    // the same place whose dates overlap is put to `confirmOverlap` before
    // the transaction (false, or no one to ask, stores nothing and returns
    // nothing); an overlap found inside it that was not confirmed refuses the save.
    using OverlapQuestion = std::function<bool(const GuestStay &other)>;
    std::optional<db::Loaded> insertStay(GuestStay &stay, const OverlapQuestion &confirmOverlap = {}) const;
    std::optional<db::Loaded> updateStay(GuestStay &stay, const db::Loaded &loaded, const OverlapQuestion &confirmOverlap = {}) const;
    // The question put about `other`, naming its guest and entry date.
    static QString overlapQuestion(const GuestStay &other);
    // Deletes the stay together with its companions, in one transaction;
    // refused when it changed since `loaded`.
    void removeStay(qint64 id, const db::Loaded &loaded) const;

    // The charges of the working year, each with its version from this read.
    QVector<Stamped<GuestCharge>> charges(const GuestListFilter &filter) const;
    GuestCheck validate(const GuestCharge &charge) const;
    // The charge as stored now, with its version; its update and delete are
    // refused when it changed since.
    std::optional<Stamped<GuestCharge>> loadCharge(qint64 id) const;
    db::Loaded insertCharge(GuestCharge &charge) const;
    db::Loaded updateCharge(GuestCharge &charge, const db::Loaded &loaded) const;
    void removeCharge(qint64 id, const db::Loaded &loaded) const;

    // The companions of a stay, by name, each with its version from this read.
    QVector<Stamped<GuestCompanion>> companions(qint64 stayId) const;
    static GuestCheck validate(const GuestCompanion &companion);
    // The companion as stored now, with its version; its update and delete
    // are refused when it changed since.
    std::optional<Stamped<GuestCompanion>> loadCompanion(qint64 id) const;
    // A companion's write takes the stay as the screen showed it (`stay`,
    // its version): it locks the stay, and a stay deleted or changed since
    // refuses it.
    db::Loaded insertCompanion(qint64 stayId, const db::Loaded &stay, GuestCompanion &companion) const;
    db::Loaded updateCompanion(qint64 stayId, const db::Loaded &stay, GuestCompanion &companion, const db::Loaded &loaded) const;
    void removeCompanion(qint64 stayId, const db::Loaded &stay, qint64 id, const db::Loaded &loaded) const;

    // Every column of the stays (or charges) the report boxes select, in the
    // report's order; the grid and the printouts read the same rows.
    QVector<QSqlRecord> report(const GuestReportFilter &filter) const;

private:
    std::optional<db::Loaded> writeStay(GuestStay &stay, const db::Loaded *loaded, const OverlapQuestion &confirmOverlap) const;
    db::Loaded writeCharge(GuestCharge &charge, const db::Loaded *loaded) const;
    db::Loaded writeCompanion(qint64 stayId, const db::Loaded &stay, GuestCompanion &companion, const db::Loaded *loaded) const;

    const Session &m_session;
};

} // namespace tarvelo::hall
