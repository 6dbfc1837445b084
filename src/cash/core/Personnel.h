#pragma once
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// Feature of the personnel screens in the access tree.
constexpr int kPersonnelFeature = 5;

struct Person {
    qint64 id = 0; // IdPer
    QString codeText; // CodePer as typed; stored as a number
    QString firstName, lastName, fatherName, birthPlace, birthCertificate, dateStart, position, address;
    QString barcode; // TelPer: what the courier screens scan
    bool inactive = false;
    QString mobile;
    // all() and byId(): the version of what the register writes, from the read that gave him.
    std::optional<db::Loaded> version;
};

// The personnel register Res_tblPersonel and its positions Res_tblSemat.
class Personnel {
public:
    explicit Personnel(const Session &session);

    QStringList positions() const;
    // Every person by last name.
    QVector<Person> all() const;
    std::optional<Person> byId(qint64 id) const;

    // Active couriers by last name, as the courier screens list them.
    QVector<Person> couriers() const;
    // The courier screens' lookups. A scanned card is matched exactly against
    // TelPer; a person without a TelPer is found by the personnel code his
    // card then carries (see barcodeCardCode). A chosen name is matched
    // exactly against LastNamePer (first row).
    std::optional<Person> byBarcode(const QString &scanned) const;
    std::optional<Person> byLastName(const QString &lastName) const;
    std::optional<Person> byCode(double code) const;

    // The personnel code as its box and the save read it: a code (it is
    // printed on the person's card as a barcode and read off it again), up
    // to what the columns that carry a person's code hold (an invoice's
    // courier, a trip's courier: Long columns).
    static reader::CodeReading readCode(const QString &text);
    static QString validate(const Person &p);
    // Both refuse (UserRefusal) a person whose card code (barcodeCardCode)
    // another person's card already carries, so a scan finds one person.
    qint64 add(const Person &p) const;
    // `loaded`, stampOf(id) when the screen read the person: one another
    // workstation changed since is refused.
    void update(qint64 id, const Person &p, const db::Loaded &loaded) const;
    // The message that refuses deleting the person, or an empty text: order
    // settings or courier trips still carry the person's code.
    QString removalRefusal(qint64 id) const;
    // Refused (with that message) while such rows exist, and as update is.
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The stamp of what the register writes of person `id`, taken before a screen reads him.
    db::Loaded stampOf(qint64 id) const;

private:
    const Session &m_session;
};

// The code a person's barcode card carries, which is what the courier screens
// scan for: the person's barcode TelPer, or the personnel code CodePer when
// the person has no barcode. byBarcode() finds the person again by it.
QString barcodeCardCode(const Person &p);

} // namespace tarvelo::cash
