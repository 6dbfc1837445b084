/*
 * Reads, searches and writes the rows of Res_Company, which holds institutions and persons in one
 * table told apart by FlagAshkhas. Reads run from a shared SELECT through fromRecord into a Party,
 * while writes run from a PartyEntry through validate and withCredits into valuesOf. One column
 * list serves the insert, the update and the version that update and remove compare before
 * writing. A writer first obtains its grant, then opens a transaction, and nothing counts until
 * commit. The caller of update or remove must hand back the version it loaded, so a change made
 * elsewhere in between is refused.
 */
#include "accounting/parties/PartyService.h"
#include "common/db/References.h"
#include "accounting/parties/PartyTexts.h"
#include "common/core/Figures.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/core/WriteRight.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::parties {

namespace {
// The same constants answer the questions asked beforehand (maySave, mayRemove) and yield the
// grant inside each write, so both go by one rule.
const WriteRight kPartyAddRight{"accounting.PartyService.add", kPartyFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kPartyUpdateRight{"accounting.PartyService.update", kPartyFeature, 4, AccessLevels::defaultRefusal()};
const WriteRight kPartyRemoveRight{"accounting.PartyService.remove", kPartyFeature, 5, AccessLevels::defaultRefusal()};
// An empty box is stored as the empty text, never as null.
QVariant t(const QString &text) { return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text); }

// The order here is a contract with fromRecord, which reads by position: the id is 0, the texts 1
// to 18, the credits 19 and 20, the person texts 21 to 27, the flags 28 and 29. The list must also
// contain every column of valuesOf, because the row version is taken from the same record.
const QString kColumns = QStringLiteral(
    "SELECT IdCompany, Title, CompanyName, TypeCompany, CodeEkhtesadi, ExclsiveName, TitleE, CompanyNameE, Address, CodePost, "
    "PostBox, Telphon, Mobeil, Fax, Modem, Email, AddressE, CodeHesabdari, DescCodeHesabdari, SaghfeEtebarOut, SaghfeEtebarIn, "
    "FirstName, LastName, FatherName, IDNumber, CodeMelli, BirthDate, Gender, FlagAshkhas, FlagRaked FROM Res_Company");

// Declared ahead because fromRecord needs it, while its definition rests on valuesOf further down.
const QStringList &stampedColumns();

// A party as a list read it, with its version from that read.
Party fromRecord(const QSqlRecord &r)
{
    Party p;
    // A running index walks the record in kColumns order. A column added in the middle of one
    // without the other shifts every later field silently, since each value is converted to
    // whatever type its field wants.
    int i = 0;
    p.id = r.value(i++).toLongLong();
    for (QString *field : {&p.title, &p.companyName, &p.typeCompany, &p.economicCode, &p.latinTitle, &p.latinName, &p.shortName,
                           &p.address, &p.postCode, &p.postBox, &p.phone, &p.mobile, &p.fax, &p.modem, &p.email, &p.webSite,
                           &p.floatingCode, &p.floatingDescription})
        *field = r.value(i++).toString();
    // A null in a number column converts to 0, so it can't be told from a stored zero after this.
    p.creditOut = r.value(i++).toLongLong();
    p.creditIn = r.value(i++).toLongLong();
    for (QString *field : {&p.firstName, &p.lastName, &p.fatherName, &p.idNumber, &p.nationalCode, &p.birthDate, &p.gender})
        *field = r.value(i++).toString();
    p.person = r.value(i++).toInt() != 0;
    p.inactive = r.value(i++).toInt() != 0;
    // Taken from the very record that filled the fields, so the version describes exactly what the
    // list shows and not a later state of the row.
    p.version = db::listedVersion(r, stampedColumns());
    return p;
}

// Pairs each column with its field for insert and update alike, and supplies the names for the
// version check. A new column goes here, in kColumns and in fromRecord; the field and column pairs
// must agree with fromRecord, or a load followed by a save would move values between columns.
// IdCompany stays out because it identifies the row and is not written.
db::ColumnValues valuesOf(const Party &p)
{
    return {{lit(u"Title"), t(p.title)},
            {lit(u"CompanyName"), t(p.companyName)},
            {lit(u"TypeCompany"), t(p.typeCompany)},
            {lit(u"CodeEkhtesadi"), t(p.economicCode)},
            {lit(u"ExclsiveName"), t(p.latinTitle)},
            {lit(u"TitleE"), t(p.latinName)},
            {lit(u"CompanyNameE"), t(p.shortName)},
            {lit(u"Address"), t(p.address)},
            {lit(u"CodePost"), t(p.postCode)},
            {lit(u"PostBox"), t(p.postBox)},
            {lit(u"Telphon"), t(p.phone)},
            {lit(u"Mobeil"), t(p.mobile)},
            {lit(u"Fax"), t(p.fax)},
            {lit(u"Modem"), t(p.modem)},
            {lit(u"Email"), t(p.email)},
            {lit(u"AddressE"), t(p.webSite)},
            {lit(u"CodeHesabdari"), t(p.floatingCode)},
            {lit(u"DescCodeHesabdari"), t(p.floatingDescription)},
            {lit(u"SaghfeEtebarOut"), p.creditOut},
            {lit(u"SaghfeEtebarIn"), p.creditIn},
            {lit(u"FirstName"), t(p.firstName)},
            {lit(u"LastName"), t(p.lastName)},
            {lit(u"FatherName"), t(p.fatherName)},
            {lit(u"IDNumber"), t(p.idNumber)},
            {lit(u"CodeMelli"), t(p.nationalCode)},
            {lit(u"BirthDate"), t(p.birthDate)},
            {lit(u"Gender"), t(p.gender)},
            {lit(u"FlagAshkhas"), p.person ? 1 : 0},
            {lit(u"FlagRaked"), p.inactive ? 1 : 0}};
}

// What a party's writer checks: every column the register writes. Built
// once: every listed party reads its version through it.
const QStringList &stampedColumns()
{
    // Only the names matter here, so an empty Party is enough to obtain them.
    static const QStringList columns = [] {
        QStringList out;
        for (const auto &v : valuesOf(Party{}))
            out << v.first;
        return out;
    }();
    return columns;
}

// The party as stored: credits read as numbers, a birth date as a real
// date in its ten-letter form (the box's own check runs only when it is
// left, and a save may come first).
Party withCredits(PartyEntry entry)
{
    // Turns a refused reading into an exception. Callers run validate first with the same field
    // rules, so a bad amount is normally reported there.
    const auto credit = [](const QString &text, const QString &box) {
        return qint64(reader::amount(text, PartyService::creditField(box)).orRefuse());
    };
    // The typed texts decide: any numbers already in entry.party's credits are overwritten.
    entry.party.creditOut = credit(entry.creditOutText, txt::kCreditOut);
    entry.party.creditIn = credit(entry.creditInText, txt::kCreditIn);
    entry.party.birthDate = calendar::readDate(entry.party.birthDate, txt::kBirthDate, false).orRefuse();
    return entry.party;
}

// Makes typed text match literally anywhere in a value. For example, 50%_a becomes %50\%\_a%,
// where only the outer percent signs are wildcards. Empty text gives %%, which matches every value
// that is not null.
QString literalPattern(const QString &typed)
{
    QString p = foldPersianLetters(typed);
    // The backslash is doubled first; done later, it would also double the ones just put before %
    // and _ and undo their escaping.
    p.replace(QLatin1Char('\\'), lit(u"\\\\")).replace(QLatin1Char('%'), lit(u"\\%")).replace(QLatin1Char('_'), lit(u"\\_"));
    return QLatin1Char('%') + p + QLatin1Char('%');
}

// Folds the Arabic yeh and kaf in the stored value to their Persian forms, so names typed on
// either keyboard are found. It belongs with literalPattern, which folds the typed side and uses
// the escape character declared here. The column name is spliced into the SQL, so pass only fixed
// names; the pattern itself is bound.
QString foldedLike(const QString &column)
{
    return QStringLiteral(u"REPLACE(REPLACE(%1, 'ي', 'ی'), 'ك', 'ک') LIKE ? ESCAPE '\\'").arg(column);
}
} // namespace

QString Party::displayName() const
{
    return person ? firstName + QLatin1Char(' ') + lastName : companyName;
}

PartyService::PartyService(const Session &session) : m_session(session) {}

// Lists one kind by name in Persian order. IdCompany breaks ties, so parties with equal names keep
// a steady order between reads.
QVector<Party> PartyService::active(bool persons) const
{
    const db::Database &db = m_session.main();
    QVector<Party> out;
    for (const QSqlRecord &r : db.rows(kColumns + lit(u" WHERE FlagAshkhas = ? AND FlagRaked = 0 ORDER BY ")
                                           + db.persianOrder(persons ? lit(u"LastName") : lit(u"CompanyName")) + lit(u", IdCompany"),
                                       {persons ? 1 : 0}))
        out << fromRecord(r);
    return out;
}

QVector<Party> PartyService::activeById(bool persons) const
{
    QVector<Party> out;
    for (const QSqlRecord &r : m_session.main().rows(kColumns + lit(u" WHERE FlagAshkhas = ? AND FlagRaked = 0 ORDER BY IdCompany"),
                                                     {persons ? 1 : 0}))
        out << fromRecord(r);
    return out;
}

// Filter text and sorting are independent: empty text lists all active persons whatever column is
// chosen, and an unknown sort leaves out ORDER BY, so the row order is then up to the database.
QVector<Party> PartyService::filterPersons(const PersonFilter &filter) const
{
    // Both arrays are indexed by the position of the chosen caption in txt::kFilterColumns and
    // txt::kSortColumns. Each pair must keep the same order and length; reordering the captions
    // alone would search or sort by another column.
    static const char *filterColumns[] = {"Gender", "IDNumber", "Title", "CodeMelli", "FirstName", "LastName"};
    static const char *sortColumns[] = {"Gender", "Title", "FirstName", "LastName"};
    const db::Database &db = m_session.main();
    QString sql = kColumns + lit(u" WHERE FlagAshkhas = 1 AND FlagRaked = 0");
    QVariantList params;
    if (!filter.text.isEmpty()) {
        const int column = int(txt::kFilterColumns.indexOf(filter.column));
        // Checked before the array is indexed, since indexOf gives -1 for a caption that is not in
        // the list.
        if (column < 0)
            throw UserRefusal(txt::kNoFilterColumn);
        sql += lit(u" AND ") + foldedLike(QString::fromLatin1(filterColumns[column]));
        params << literalPattern(filter.text);
    }
    const int sort = int(txt::kSortColumns.indexOf(filter.sort));
    if (sort >= 0)
        sql += lit(u" ORDER BY ") + db.persianOrder(QString::fromLatin1(sortColumns[sort])) + lit(u", IdCompany");
    QVector<Party> out;
    for (const QSqlRecord &r : db.rows(sql, params))
        out << fromRecord(r);
    return out;
}

QVector<Party> PartyService::searchInstitutions(const QString &text) const
{
    const db::Database &db = m_session.main();
    QVector<Party> out;
    for (const QSqlRecord &r : db.rows(kColumns + lit(u" WHERE FlagAshkhas = 0 AND FlagRaked = 0 AND ") + foldedLike(lit(u"CompanyName"))
                                           + lit(u" ORDER BY ") + db.persianOrder(lit(u"CompanyName")) + lit(u", IdCompany"),
                                       {literalPattern(text)}))
        out << fromRecord(r);
    return out;
}

// Unlike the lists, this also finds inactive parties, as it has no FlagRaked condition.
std::optional<Party> PartyService::byId(qint64 id) const
{
    if (const auto r = m_session.main().row(kColumns + lit(u" WHERE IdCompany = ?"), {id}))
        return fromRecord(*r);
    return std::nullopt;
}

// A credit ceiling is kept in a long column; empty is none.
reader::Field PartyService::creditField(const QString &box) { return figures::field(figures::Kind::Long, box, false); }

// Returns the first refusal found, or an empty text when the entry may be stored. An institution
// needs a company name; a person needs only a last name.
QString PartyService::validate(const PartyEntry &entry)
{
    if (!entry.party.person && entry.party.companyName.isEmpty())
        return txt::kNoCompanyName;
    if (entry.party.person && entry.party.lastName.isEmpty())
        return txt::kNoPersonName;
    // Every typed value is checked here, before the screen asks anything.
    for (const auto &[text, box] : {std::pair{entry.creditOutText, txt::kCreditOut}, std::pair{entry.creditInText, txt::kCreditIn}})
        if (const reader::Reading r = reader::amount(text, creditField(box)); !r.ok())
            return r.refusal;
    if (const calendar::DateReading d = calendar::readDate(entry.party.birthDate, txt::kBirthDate, false); !d.ok())
        return d.refusal;
    return {};
}

// Needs both rights, so a user who holds just one of them is told no here, although add and update
// each demand only their own.
bool PartyService::maySave() const
{
    return m_session.access.allows(kPartyAddRight) && m_session.access.allows(kPartyUpdateRight);
}

bool PartyService::mayRemove() const { return m_session.access.allows(kPartyRemoveRight); }

// Returns the new row's id. With floatingCode set, the code row and the party row are written in
// one transaction, and the code and description in the entry are replaced.
qint64 PartyService::add(PartyEntry entry, bool floatingCode) const
{
    const Grant grant = m_session.access.grant(kPartyAddRight);
    if (const QString refusal = validate(entry); !refusal.isEmpty())
        throw UserRefusal(refusal);
    Party party = withCredits(entry);
    const db::Database &db = m_session.main();
    db::Transaction tx(db, grant);
    if (floatingCode) {
        // Taken inside the party's own save: no orphan code after a failed
        // insert, and two workstations never share one.
        const qint64 next = db::nextNumber(db, {lit(u"AccCodeJoze"), lit(u"Joze"), txt::kFloatingCodes});
        // Pads to six digits, so 42 becomes 000042; a longer number is kept whole.
        party.floatingCode = QString::number(next).rightJustified(6, QLatin1Char('0'));
        // A person is named by first and last name; an institution's name wins.
        if (!party.firstName.isEmpty() || !party.lastName.isEmpty())
            party.floatingDescription = party.firstName + QLatin1Char(' ') + party.lastName;
        if (!party.companyName.isEmpty())
            party.floatingDescription = party.companyName;
        db.insert(lit(u"AccCodeJoze"),
                  {{lit(u"Joze"), party.floatingCode}, {lit(u"DescriptionJoze"), party.floatingDescription}, {lit(u"R_IS_OLD"), 1}});
    }
    const qint64 id = db.insert(lit(u"Res_Company"), valuesOf(party), lit(u"IdCompany"));
    tx.commit();
    return id;
}

namespace {
// The columns the register writes (valuesOf), read back in one statement.
QString stampedParty() { return db::stampedRowRead(lit(u"Res_Company"), stampedColumns(), lit(u"IdCompany")); }
} // namespace

// Reads the version with the same statement that update and remove compare against, so the two are
// comparable.
db::Loaded PartyService::stampOf(qint64 id) const { return db::loadedVersion(m_session.main(), stampedParty(), {id}); }

// Rewrites every column of valuesOf, not just the edited ones, so the entry must carry the whole
// party, including fields the user never touched.
void PartyService::update(qint64 id, PartyEntry entry, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kPartyUpdateRight);
    if (const QString refusal = validate(entry); !refusal.isEmpty())
        throw UserRefusal(refusal);
    const db::ColumnValues values = valuesOf(withCredits(entry));
    QStringList sets;
    QVariantList params;
    for (const auto &v : values) {
        sets << v.first + lit(u" = ?");
        params << v.second;
    }
    // Goes last because the WHERE placeholder follows all the SET placeholders.
    params << id;
    const db::Database &db = m_session.main();
    db::Transaction tx(db, grant, lit(u"Res_Company"));
    // Compared inside the transaction and before the UPDATE; afterwards the row would already hold
    // the new values and differ from the loaded version.
    db::refuseIfChanged(db, loaded, stampedParty(), {id});
    db.exec(lit(u"UPDATE Res_Company SET ") + sets.join(lit(u", ")) + lit(u" WHERE IdCompany = ?"), params);
    tx.commit();
}

// The first obstacle decides the text: the missing right, then a linked user, an expense, a
// warehouse document. An empty result means none was found. The user link is checked only where a
// security database is connected.
QString PartyService::deletionRefusal(qint64 id) const
{
    if (!mayRemove())
        return kPartyRemoveRight.refusal();
    // The user link lives in the security database.
    if (m_session.connections.has(db::Role::Security)
        && m_session.security().scalar(lit(u"SELECT COUNT(*) FROM UserMaster WHERE R_CompanyId = ?"), {id}).toInt() > 0)
        return txt::kUsedByUser;
    const db::Database &db = m_session.main();
    if (db.scalar(lit(u"SELECT COUNT(*) FROM Res_tblHazineh WHERE CodeHazinehTaraf = ?"), {id}).toInt() > 0)
        return txt::kUsedByExpense;
    if (db.scalar(lit(u"SELECT COUNT(*) FROM Res_tblAnbarSanad WHERE txtCodeAmel = ?"), {id}).toInt() > 0)
        return txt::kUsedByWarehouse;
    return {};
}

void PartyService::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kPartyRemoveRight);
    // The screen asks only after these guards; they run again here, inside
    // the delete, since another workstation may have used the party since.
    const db::Database &db = m_session.main();
    db::Transaction tx(db, grant, lit(u"Res_Company"));
    if (const QString refusal = deletionRefusal(id); !refusal.isEmpty())
        throw UserRefusal(refusal);
    // A party that is already gone has no stored version to compare, so the comparison is left out
    // for it.
    if (byId(id))
        db::refuseIfChanged(db, loaded, stampedParty(), {id});
    // Counted again under the party's own row, through every reference to it.
    db::refuseIfNamed(db, lit(u"Res_Company"), lit(u"IdCompany = ?"), {id},
                      {{lit(u"Res_tblHazineh"), txt::kUsedByExpense}, {lit(u"Res_tblAnbarSanad"), txt::kUsedByWarehouse}}, {});
    db.exec(lit(u"DELETE FROM Res_Company WHERE IdCompany = ?"), {id});
    tx.commit();
}

// Gives the id, display name and floating code of an active party. An unknown id and an inactive
// party both come back as nullopt, so a caller can't tell them apart.
std::optional<PartyRef> lookupActiveParty(const Session &session, qint64 id)
{
    const auto r = session.main().row(
        lit(u"SELECT IdCompany, FlagAshkhas, CompanyName, FirstName, LastName, CodeHesabdari FROM Res_Company "
             u"WHERE IdCompany = ? AND FlagRaked = 0"),
        {id});
    if (!r)
        return std::nullopt;
    // A partly filled Party, used just so that displayName applies the same naming rule as
    // elsewhere; its other fields stay unset and must not be relied on.
    Party p;
    p.person = r->value(1).toInt() != 0;
    p.companyName = r->value(2).toString();
    p.firstName = r->value(3).toString();
    p.lastName = r->value(4).toString();
    return PartyRef{r->value(0).toLongLong(), p.displayName(), r->value(5).toString()};
}

} // namespace tarvelo::accounting::parties
