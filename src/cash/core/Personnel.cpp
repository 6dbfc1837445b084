/*
 * Keeps the personnel register Res_tblPersonel: lookups turn records into Person values, and
 * writes turn a validated Person back into column values. The code printed on a card is the
 * person's barcode or, when that is empty, the person's code, so add and update compare it with
 * everyone else's before writing. Update and remove also need the version loaded earlier and lock
 * the table before comparing it. Remove further refuses a person whose code is used in either of
 * two other tables.
 */
#include "cash/core/Personnel.h"
#include "common/db/WholeNumbers.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "cash/core/Amounts.h"
#include "cash/core/Texts.h"
#include "cash/core/StoredText.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Digits.h"
#include "common/core/Numbers.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::cash {

namespace {
// The personnel register opens at its feature's view level; a person
// added, changed or deleted needs its edit level.
const WriteRight kPersonAddRight{"cash.Personnel.add", kPersonnelFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kPersonUpdateRight{"cash.Personnel.update", kPersonnelFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kPersonRemoveRight{"cash.Personnel.remove", kPersonnelFeature, 4, AccessLevels::defaultRefusal()};

QString codeText(const QVariant &v)
{
    if (v.isNull())
        return QString();
    return formatPlain(v.toDouble());
}

// The version is not filled in here; all and byId add it from the same record.
Person personFromRecord(const QSqlRecord &r)
{
    Person p;
    p.id = r.value(QStringLiteral("IdPer")).toLongLong();
    p.codeText = codeText(r.value(QStringLiteral("CodePer")));
    p.firstName = r.value(QStringLiteral("FirstNamePer")).toString();
    p.lastName = r.value(QStringLiteral("LastNamePer")).toString();
    p.fatherName = r.value(QStringLiteral("FatherNamePer")).toString();
    p.birthPlace = r.value(QStringLiteral("MahalPer")).toString();
    p.birthCertificate = r.value(QStringLiteral("IdShenasnameh")).toString();
    p.dateStart = r.value(QStringLiteral("DateStart")).toString();
    p.position = r.value(QStringLiteral("Semat")).toString();
    p.address = r.value(QStringLiteral("AddressPer")).toString();
    // The card's barcode is kept in the column TelPer, which valuesOf writes back and byBarcode
    // searches.
    p.barcode = r.value(QStringLiteral("TelPer")).toString();
    p.inactive = r.value(QStringLiteral("IsRakesd")).toInt() != 0;
    p.mobile = r.value(QStringLiteral("txtMobile")).toString();
    return p;
}

// The code column holds the code read as its box reads it.
double codeValue(const QString &text) { return double(Personnel::readCode(text).orRefuse()); }

// Call this after validate: an unreadable code throws here, while the date's stored form is taken
// without looking at whether it was read. The columns must match kPersonColumns, or a change to
// one of them would escape the version check.
db::ColumnValues valuesOf(const Person &p)
{
    return {{QStringLiteral("CodePer"), codeValue(p.codeText)},
            {QStringLiteral("FirstNamePer"), p.firstName},
            {QStringLiteral("LastNamePer"), p.lastName},
            {QStringLiteral("FatherNamePer"), p.fatherName},
            {QStringLiteral("MahalPer"), p.birthPlace},
            {QStringLiteral("IdShenasnameh"), p.birthCertificate},
            {QStringLiteral("DateStart"), calendar::readDate(p.dateStart, txt::kLblPerDateStart.trimmed(), false).stored},
            {QStringLiteral("Semat"), p.position},
            {QStringLiteral("AddressPer"), p.address},
            {QStringLiteral("TelPer"), p.barcode},
            {QStringLiteral("IsRakesd"), p.inactive ? 1 : 0},
            {QStringLiteral("txtMobile"), p.mobile}};
}

// The card a person gets once saved: the code as it will be stored, not as typed.
QString storedCardCode(const Person &p)
{
    // Working on a copy leaves the caller's person as typed. A code typed as "007" that reads as 7
    // is compared in the form its stored value will show, so it meets another person's 7.
    Person stored = p;
    stored.codeText = codeText(codeValue(p.codeText));
    return barcodeCardCode(stored);
}

// Every printed card must find its own person: the code a card carries may
// be no other person's card code, whichever column each one comes from.
void refuseSharedCard(const db::Database &d, qint64 ownId, const Person &p)
{
    const QString card = storedCardCode(p);
    // The comparison is made here rather than in SQL because a card code may come from either
    // column: barcode "15" of one person collides with code 15 of another who has no barcode.
    // Inactive persons count too. The person's own row is left out, so keeping one's card is no
    // collision.
    for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT * FROM Res_tblPersonel WHERE IdPer <> ?"), {ownId}))
        if (barcodeCardCode(personFromRecord(r)) == card)
            throw UserRefusal(txt::kMsgPerCardTaken);
}

// True when `table` exists and a row's `column` equals `code`.
bool referenced(const db::Database &d, const QString &table, const QString &column, double code)
{
    // A table that does not exist counts as holding no reference, instead of making the query
    // fail.
    if (!d.tableExists(table))
        return false;
    // Table and column names are joined into the statement, as they cannot be bound; callers pass
    // fixed names and only the code is a parameter.
    return d.row(QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE ") + column + QStringLiteral(" = ? LIMIT 1"),
                 {code})
        .has_value();
}
} // namespace

// byBarcode follows the same precedence in its two queries, and refuseSharedCard compares by this
// rule, so a change here has to be made there as well.
QString barcodeCardCode(const Person &p)
{
    return p.barcode.isEmpty() ? p.codeText : p.barcode;
}

Personnel::Personnel(const Session &session) : m_session(session) {}

QStringList Personnel::positions() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(QStringLiteral("SELECT Semat FROM Res_tblSemat")))
        out << r.value(0).toString();
    return out;
}

namespace {
// The columns the register writes (valuesOf).
const QStringList kPersonColumns{QStringLiteral("CodePer"),       QStringLiteral("FirstNamePer"), QStringLiteral("LastNamePer"),
                                 QStringLiteral("FatherNamePer"), QStringLiteral("MahalPer"),     QStringLiteral("IdShenasnameh"),
                                 QStringLiteral("DateStart"),     QStringLiteral("Semat"),        QStringLiteral("AddressPer"),
                                 QStringLiteral("TelPer"),        QStringLiteral("IsRakesd"),     QStringLiteral("txtMobile")};
// The stamp covers the columns the register writes. stampOf, update and remove share this text, so
// a loaded version and the stored one are built alike.
const QString kStampedPerson = db::stampedRowRead(QStringLiteral("Res_tblPersonel"), kPersonColumns, QStringLiteral("IdPer"));
} // namespace

QVector<Person> Personnel::all() const
{
    const db::Database &d = m_session.main();
    QVector<Person> out;
    // IdPer settles the order of persons with the same last name, so the list does not shuffle
    // between reads.
    for (const QSqlRecord &r : d.rows(QStringLiteral("SELECT * FROM Res_tblPersonel ORDER BY ")
                                      + d.persianOrder(QStringLiteral("LastNamePer")) + QStringLiteral(", IdPer"))) {
        Person p = personFromRecord(r);
        // Taken from the very record shown, so a change made after this read is noticed by update
        // and remove.
        p.version = db::listedVersion(r, kPersonColumns);
        out << p;
    }
    return out;
}

std::optional<Person> Personnel::byId(qint64 id) const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT * FROM Res_tblPersonel WHERE IdPer = ?"), {id});
    if (!r)
        return std::nullopt;
    Person p = personFromRecord(*r);
    p.version = db::listedVersion(*r, kPersonColumns);
    return p;
}

// Only persons not marked inactive and holding the courier position are read. Their version is not
// filled in, unlike in all and byId.
QVector<Person> Personnel::couriers() const
{
    const db::Database &d = m_session.main();
    QVector<Person> out;
    for (const QSqlRecord &r :
         d.rows(QStringLiteral("SELECT * FROM Res_tblPersonel WHERE IsRakesd = 0 AND Semat = ? ORDER BY ")
                    + d.persianOrder(QStringLiteral("LastNamePer")) + QStringLiteral(", IdPer"),
                {txt::kSematCourier}))
        out << personFromRecord(r);
    return out;
}

std::optional<Person> Personnel::byBarcode(const QString &scanned) const
{
    const db::Database &d = m_session.main();
    // The barcode column is searched first, so a barcode equal to another person's code finds the
    // owner of the barcode.
    auto r = d.row(QStringLiteral("SELECT * FROM Res_tblPersonel WHERE TelPer = ? ORDER BY IdPer LIMIT 1"), {scanned});
    // A card without a number of its own carries the person's code: read as
    // a code, so "12abc" or "1e3" finds no one rather than person 12 or 1000.
    const reader::CodeReading code = reader::code(scanned, txt::kLblPerCode.trimmed());
    // Only persons without a barcode can be found by code. Someone with code 12 and barcode "900"
    // is found by "900" and not by "12", in line with barcodeCardCode.
    if (!r && code.ok() && !code.empty)
        r = d.row(QStringLiteral("SELECT * FROM Res_tblPersonel WHERE (TelPer IS NULL OR TelPer = '') AND CodePer = ? "
                                 "ORDER BY IdPer LIMIT 1"),
                  {double(code.value)});
    if (!r)
        return std::nullopt;
    return personFromRecord(*r);
}

// Of several persons with the same last name, the one with the lowest IdPer is returned.
std::optional<Person> Personnel::byLastName(const QString &lastName) const
{
    const auto r = m_session.main().row(
        QStringLiteral("SELECT * FROM Res_tblPersonel WHERE LastNamePer = ? ORDER BY IdPer LIMIT 1"), {lastName});
    if (!r)
        return std::nullopt;
    return personFromRecord(*r);
}

std::optional<Person> Personnel::byCode(double code) const
{
    const auto r = m_session.main().row(
        QStringLiteral("SELECT * FROM Res_tblPersonel WHERE CodePer = ? ORDER BY IdPer LIMIT 1"), {code});
    if (!r)
        return std::nullopt;
    return personFromRecord(*r);
}

// Both validate and codeValue read the code through here, so the code that was accepted is the
// code that gets stored.
reader::CodeReading Personnel::readCode(const QString &text)
{
    return db::columnCode(QStringLiteral("Res_tblPersonel"), QStringLiteral("CodePer"), text, txt::kLblPerCode.trimmed(), true);
}

// Returns the first failing check's message, in the order code, last name, start date, position,
// or an empty text. Whether the card is already taken is not tested here, as that needs the stored
// rows; refuseSharedCard does it within the write.
QString Personnel::validate(const Person &p)
{
    if (p.codeText.isEmpty())
        return txt::kMsgPerCodeEmpty;
    if (const reader::CodeReading code = readCode(p.codeText); !code.ok())
        return code.refusal;
    if (p.lastName.isEmpty())
        return txt::kMsgPerLastNameEmpty;
    // An empty date has its own message, so it is caught before the date is read.
    if (p.dateStart.isEmpty())
        return txt::kMsgPerDateEmpty;
    if (const calendar::DateReading date = calendar::readDate(p.dateStart, txt::kLblPerDateStart.trimmed()); !date.ok())
        return date.refusal;
    if (p.position.isEmpty())
        return txt::kMsgPerSematEmpty;
    return QString();
}

qint64 Personnel::add(const Person &p) const
{
    const Grant grant = m_session.access.grant(kPersonAddRight);
    const QString message = validate(p);
    if (!message.isEmpty())
        throw UserRefusal(message);
    // The values are built before the transaction opens, so a refusal while reading the code comes
    // before any database write.
    const db::ColumnValues values = valuesOf(p);
    const db::Database &d = m_session.main();
    return db::inTransaction(d, grant, [&] {
        // A new person has no IdPer yet, so 0 is passed as the row to leave out.
        refuseSharedCard(d, 0, p);
        return d.insert(QStringLiteral("Res_tblPersonel"), storedValues(values), QStringLiteral("IdPer"));
    });
}

db::Loaded Personnel::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), kStampedPerson, {id}); }

// The right is checked first, then the entry, and after the lock the version and the card; the row
// is written only when all four pass.
void Personnel::update(qint64 id, const Person &p, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kPersonUpdateRight);
    const QString message = validate(p);
    if (!message.isEmpty())
        throw UserRefusal(message);
    const db::ColumnValues values = valuesOf(p);
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        // The lock is taken before both checks, so neither this person nor the other persons'
        // cards can change between checking and writing.
        db::lockTable(d, QStringLiteral("Res_tblPersonel"));
        // A person deleted since differs from the one loaded: refused, never "saved" into nothing.
        db::refuseIfChanged(d, loaded, kStampedPerson, {id});
        refuseSharedCard(d, id, p);
        // The count of changed rows is checked so that an update that meets no row ends in an
        // error instead of passing as saved.
        const int changed = d.update(QStringLiteral("Res_tblPersonel"), storedValues(values), QStringLiteral("IdPer = ?"), {id});
        if (changed == 0)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("The person no longer exists."));
    });
}

// Returns the message of the first table that still uses the person's code, or an empty text when
// neither does. An unknown id throws, so an empty text is never given for a person who is gone.
QString Personnel::removalRefusal(qint64 id) const
{
    const db::Database &d = m_session.main();
    const auto p = byId(id);
    if (!p)
        throw AppError(errors::NoCurrentRecord, QStringLiteral("The person no longer exists."));
    const double code = p->codeText.toDouble(); // the stored code, as the list shows it
    if (referenced(d, QStringLiteral("Res_tblSefareshSet"), QStringLiteral("R_Code"), code))
        return txt::kMsgPerHasSettings;
    if (referenced(d, QStringLiteral("Res_tblPeyk"), QStringLiteral("R_PerCode"), code))
        return txt::kMsgPerHasPeyk;
    return QString();
}

// Unlike a ledger row, a person is really deleted, not marked.
void Personnel::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kPersonRemoveRight);
    const db::Database &d = m_session.main();
    db::inTransaction(d, grant, [&] {
        db::lockTable(d, QStringLiteral("Res_tblPersonel"));
        // This runs before the version check, so a person already deleted elsewhere is reported as
        // no longer existing, and one still in use gets that reason even if the row has also
        // changed.
        const QString refusal = removalRefusal(id);
        if (!refusal.isEmpty())
            throw UserRefusal(refusal);
        db::refuseIfChanged(d, loaded, kStampedPerson, {id});
        d.exec(QStringLiteral("DELETE FROM Res_tblPersonel WHERE IdPer = ?"), {id});
    });
}

} // namespace tarvelo::cash
