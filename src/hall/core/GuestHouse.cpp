/*
 * Reads, checks and stores guest-house stays, their companions and charges, and builds the
 * filtered lists and the report rows over stays or charges. The insert and update methods of a
 * kind meet in one private writer, which takes a write grant, validates the entry, builds the
 * column values and then works in one transaction: lock the table, compare the row's version,
 * write, read the new version back. An update or a removal therefore needs the db::Loaded version
 * that an earlier load, list or write gave. Companion writes need the version of their stay as
 * well. Two column maps, one for stays and one for charges, let the list conditions and the report
 * share their code, and several string lists are paired with SQL columns purely by position.
 */
#include "hall/core/GuestHouse.h"

#include <tuple>
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/text/Literal.h"
#include "hall/core/GuestTexts.h"
#include "hall/core/StampedLoad.h"

#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Digits.h"
#include "common/core/Money.h"
#include "common/db/YearRegister.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/TextMatch.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/session/Session.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QVariantMap>


namespace tarvelo::hall {

namespace t = guesttexts;

namespace {
// Every character a digit (Persian and Arabic-Indic ones too), at least one.
bool isCount(const QString &text)
{
    // The upper bound is exclusive: a count equal to kLargestAmount is already no count.
    const reader::CodeReading count = reader::code(text, QString(), true);
    return count.ok() && count.value < qint64(kLargestAmount);
}

// A charge's amount read by its box: whole rials above 0 ("1.500.000" is
// 1500000; "0.5" no amount), up to the largest charge.
std::optional<double> chargeAmount(const reader::Reading &r)
{
    // Written as "not above 0", so a reading of 0 gives no amount just as a failed reading does.
    if (!r.ok() || !(r.value > 0))
        return std::nullopt;
    // The value goes back as read, without rounding, so what validate() accepted is the figure
    // writeCharge() stores.
    return r.value;
}

// Reads through the same chargeField() as validate(), so a text that passed there gives an amount
// here too; writeCharge() relies on that when it dereferences the result.
std::optional<double> chargeAmount(const QString &text) { return chargeAmount(reader::amount(text, GuestHouseService::chargeField())); }

// Within what the column keeps but above the largest of its kind.
bool aboveItsLargest(const reader::Reading &r) { return r.fault == reader::Fault::OutOfRange; }

// A count of nights or companions beyond what any stay holds (a barcode read
// into the box): the refusal naming it.
std::optional<QString> countTooLarge(const QString &text, const QString &name)
{
    // Faults other than being above the largest give nothing here, so "abc" would slip through;
    // validate() calls isCount() first for that reason.
    const reader::Reading r = reader::amount(text, GuestHouseService::countField(name));
    return aboveItsLargest(r) ? std::optional(r.refusal) : std::nullopt;
}

// A code box or code filter holds a whole number or nothing; anything else is
// refused here instead of reaching the database.
qint64 codeNumber(const QString &text)
{
    // Every character a digit (Persian and Arabic-Indic ones too): "1O1" is no code 1.
    const reader::CodeReading code = reader::code(text, QString());
    // This also runs while a list or report condition is being built, so a mistyped code filter
    // ends the query with a refusal instead of an empty list.
    if (!code.ok())
        throw UserRefusal(t::kNotANumber);
    return code.value;
}

// A code a stay or a charge keeps, as its box reads it: digits only, at
// most what its column holds, refused naming the box.
reader::CodeReading keptCode(const QString &text, const QString &table, const QString &column, const QString &box)
{
    // Handed back as a reading, not thrown: validate() pairs its refusal with the field to focus,
    // while the writers turn it into an exception with orRefuse(). The limit follows the column,
    // so a code is refused before the database could overflow on it.
    return reader::code(text, box, false, db::wholeRange(table, column).most);
}

// Collects SQL conditions and their values side by side. The `?` marks are matched to params by
// position, so whoever appends to one list must append to the other in the same order; a part with
// two marks, such as a date range, needs two values.
struct Where {
    QStringList parts;
    QVariantList params;
    void add(const QString &condition, const QVariant &value)
    {
        parts << condition;
        params << value;
    }
    // Gives an empty text when there are no conditions, so callers can append it to a SELECT
    // without testing first.
    QString text() const { return parts.isEmpty() ? QString() : lit(u" WHERE ") + parts.join(lit(u" AND ")); }
};

// Columns of one register as its list and report use them.
struct Register {
    // All members are plain strings filled by position, so two swapped names would still compile
    // and quietly filter on the wrong column. They are joined into SQL text unescaped and must
    // stay fixed names, never user input.
    QString table, id, code, name, date, place, kind, settled;
};
// The date of a stay is its entry date: list and report ranges pick stays by arrival, whatever
// their exit date.
const Register kStays{lit(u"Res_tblGuest"), lit(u"IdGuest"), lit(u"txtCode"), lit(u"txtName"), lit(u"txtDateInter"), lit(u"cmbMahal"), lit(u"cmbTypeEghamat"),
                      lit(u"chkTasviyeh")};
// Same member order as kStays, with the columns of the charges table.
const Register kCharges{lit(u"Res_tblGuestHaz"), lit(u"IdHazGuest"), lit(u"txtHCode"), lit(u"txtHName"), lit(u"txtHDate"), lit(u"cmbHMahal"), lit(u"cmbHType"),
                        lit(u"chkHTasviyeh")};

// The list condition of a tab: working year, settled state, date range, field condition.
Where listWhere(const Register &reg, const GuestListFilter &f, const QString &year, const QStringList &fields,
                const QString &kindField, bool openOfEveryYear = false)
{
    // Builds the WHERE shared by stays() and charges(). The year condition goes away only for open
    // rows of a caller passing openOfEveryYear. For example, a stay entered under 1402 and still
    // unsettled shows while working in 1403, but once settled it is listed under 1402 alone.
    Where w;
    if (f.settled || !openOfEveryYear)
        w.add(lit(u"SaleMali = ?"), year.toInt());
    // A list shows one state at a time, settled or open; there is no setting for both here, unlike
    // in report().
    w.add(reg.settled + lit(u" = ?"), f.settled ? 1 : 0);
    // The range counts only when both ends are given, and both ends are included. The dates are
    // compared as text, which follows the calendar because the stored form is zero-padded
    // "yyyy/mm/dd".
    if (!f.from.isEmpty() && !f.to.isEmpty()) {
        w.parts << reg.date + lit(u" >= ? AND ") + reg.date + lit(u" <= ?");
        w.params << f.from << f.to;
    }
    // The chosen field is recognised by its text. Positions 0, 2 and 3 must mean place, name and
    // subscription in both stayFilterFields() and chargeFilterFields(); reordering either list
    // would send the value to another column. A field that matches none adds no condition.
    if (!f.value.isEmpty()) {
        if (f.field == fields.value(0)) // place code
            w.add(reg.place + lit(u" = ?"), codeNumber(f.value));
        else if (f.field == kindField)
            w.add(db::containsCondition(reg.kind), db::containsPattern(f.value));
        else if (f.field == fields.value(2)) // name
            w.add(db::containsCondition(reg.name), db::containsPattern(f.value));
        else if (f.field == fields.value(3)) // subscription number
            w.add(reg.code + lit(u" = ?"), codeNumber(f.value));
    }
    return w;
}

// Turns a column value into the text a box shows.
QString plain(const QVariant &v)
{
    if (v.isNull())
        return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (ok && v.typeId() != QMetaType::QString)
        return formatPlain(d);
    return v.toString();
}

// Maps a row of the stays table; used for lists, single loads and the overlap search, so all three
// see a stay the same way.
GuestStay stayOf(const QSqlRecord &r)
{
    GuestStay s;
    s.id = r.value(lit(u"IdGuest")).toLongLong();
    s.code = plain(r.value(lit(u"txtCode")));
    s.name = r.value(lit(u"txtName")).toString();
    s.dateIn = r.value(lit(u"txtDateInter")).toString();
    s.dateOut = r.value(lit(u"txtDateExit")).toString();
    // Nights are kept as text, as writeStay() stores them, while the companion count is a number
    // and needs plain().
    s.nights = r.value(lit(u"txtShab")).toString();
    s.companions = plain(r.value(lit(u"txtHamrah")));
    s.settled = r.value(lit(u"chkTasviyeh")).toInt() != 0;
    // The column names mislead: txtCodeMahal holds the place's name and cmbMahal its code.
    // writeStay() writes them the same way round.
    s.placeName = r.value(lit(u"txtCodeMahal")).toString();
    s.place = plain(r.value(lit(u"cmbMahal")));
    s.kind = r.value(lit(u"cmbTypeEghamat")).toString();
    return s;
}

GuestCharge chargeOf(const QSqlRecord &r)
{
    GuestCharge c;
    c.id = r.value(lit(u"IdHazGuest")).toLongLong();
    c.code = plain(r.value(lit(u"txtHCode")));
    c.name = r.value(lit(u"txtHName")).toString();
    c.date = r.value(lit(u"txtHDate")).toString();
    c.amount = plain(r.value(lit(u"txtHCur")));
    c.description = r.value(lit(u"txtHDesc")).toString();
    c.kind = r.value(lit(u"cmbHType")).toString();
    c.place = plain(r.value(lit(u"cmbHMahal")));
    // As with stays, the place's name is in txtHCodeMahal and its code in cmbHMahal.
    c.placeName = r.value(lit(u"txtHCodeMahal")).toString();
    c.settled = r.value(lit(u"chkHTasviyeh")).toInt() != 0;
    return c;
}

GuestCompanion companionOf(const QSqlRecord &r)
{
    // The result is filled by position, so the order of the columns must follow the members of
    // GuestCompanion.
    const auto text = [&](const char *column) { return r.value(QString::fromLatin1(column)).toString(); };
    return GuestCompanion{r.value(lit(u"idHamrah")).toLongLong(), text("NameHamrah"), text("CodeMelliHamrah"), text("ShomareShHamrah"),
                          text("DateTavalodHamrah"), text("NesbatHamrah"), text("DescHamrah")};
}
} // namespace

// Packs the filter into a map that fromValue() unpacks. The keys must be the same in both, and a
// new filter member has to be added to both or it is lost on the way.
QVariant GuestReportFilter::toValue() const
{
    return QVariantMap{{lit(u"Charges"), charges}, {lit(u"From"), from},   {lit(u"To"), to},     {lit(u"Code"), code},
                       {lit(u"CodeName"), codeName}, {lit(u"Place"), place}, {lit(u"Kind"), kind}, {lit(u"Settled"), int(settled)},
                       {lit(u"Sort"), sort}};
}

GuestReportFilter GuestReportFilter::fromValue(const QVariant &value)
{
    // A value that is no map converts to an empty one, and a missing key reads as an empty text,
    // false or 0, so an incomplete value still gives a filter.
    const QVariantMap m = value.toMap();
    GuestReportFilter f;
    f.charges = m.value(lit(u"Charges")).toBool();
    f.from = m.value(lit(u"From")).toString();
    f.to = m.value(lit(u"To")).toString();
    f.code = m.value(lit(u"Code")).toString();
    f.codeName = m.value(lit(u"CodeName")).toString();
    f.place = m.value(lit(u"Place")).toString();
    f.kind = m.value(lit(u"Kind")).toString();
    // Carried as the enumerator's number, so renumbering Settled would change what values packed
    // earlier mean.
    f.settled = Settled(m.value(lit(u"Settled")).toInt());
    f.sort = m.value(lit(u"Sort")).toString();
    return f;
}

GuestHouseService::GuestHouseService(const Session &session) : m_session(session) {}

QStringList GuestHouseService::stayKinds() { return {t::kStayFree, t::kStayPermit, t::kStayVip, t::kStayStaff}; }
QStringList GuestHouseService::chargeKinds() { return {t::kChargeIncome, t::kChargeDamage}; }
// The position of each entry selects the column at the same position in stays(); add or move
// entries in both places together.
QStringList GuestHouseService::staySorts()
{
    return {t::kDateIn, t::kDateOut, t::kSubscription, t::kLastName, t::kStayKind, t::kCompanionCount, t::kNights, t::kPlaceOfStay};
}
// listWhere() relies on this order, which chargeFilterFields() shares.
QStringList GuestHouseService::stayFilterFields() { return {t::kPlaceOfStay, t::kStayKind, t::kLastName, t::kSubscription}; }
// Paired by position with the columns in charges().
QStringList GuestHouseService::chargeSorts()
{
    return {t::kChargeDate, t::kChargeAmount, t::kSubscription, t::kLastName, t::kChargeKind, t::kPlaceOfStay};
}
QStringList GuestHouseService::chargeFilterFields() { return {t::kPlaceOfStay, t::kChargeKind, t::kLastName, t::kSubscription}; }
// Paired by position with the orders in report(); the last two are the two directions of the
// settled flag, not filters.
QStringList GuestHouseService::reportSorts() { return {t::kDate, t::kSubscription, t::kLastName, t::kPlace, t::kSettled, t::kUnsettled}; }

std::optional<QString> GuestHouseService::customerName(const QString &code) const
{
    // A lookup as the code is typed: what is no code matches nothing.
    const reader::CodeReading typed = reader::code(code, QString());
    // An empty box is tested apart from a wrong one, as emptiness is no fault in this reading;
    // otherwise it would go on to the lookup.
    if (!typed.ok() || typed.empty)
        return std::nullopt;
    // The register is searched by a double, which holds whole numbers exactly up to 2^53.
    const auto r = customers::customerByCode(m_session.main(), double(typed.value));
    if (!r)
        return std::nullopt;
    return r->lastName + lit(u" ") + r->firstName;
}

std::optional<QString> GuestHouseService::placeName(const QString &code) const
{
    const reader::CodeReading typed = reader::code(code, QString());
    if (!typed.ok() || typed.empty)
        return std::nullopt;
    // The code is bound as the number read, so Persian digits typed in the box find the place too.
    const auto r = m_session.main().row(lit(u"SELECT MahalSefaresh FROM Res_tblMahalSefaresh WHERE CodeMahal = ?"), {typed.value});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

QStringList GuestHouseService::placeCodes() const
{
    QStringList out;
    for (const QSqlRecord &r : m_session.main().rows(lit(u"SELECT CodeMahal FROM Res_tblMahalSefaresh ORDER BY CodeMahal")))
        out << plain(r.value(0));
    return out;
}

QVector<Stamped<GuestStay>> GuestHouseService::stays(const GuestListFilter &filter) const
{
    // The final true asks for open stays of every year, since a guest may stay across the turn of
    // the year.
    const Where w = listWhere(kStays, filter, m_session.fiscalYear, stayFilterFields(), t::kStayKind, true);
    QString order;
    if (filter.standardOrder) {
        order = lit(u"txtDateInter, ") + m_session.main().persianOrder(lit(u"txtName"));
    } else {
        const QStringList columns{lit(u"txtDateInter"), lit(u"txtDateExit"), lit(u"txtCode"), m_session.main().persianOrder(lit(u"txtName")),
                                  lit(u"cmbTypeEghamat"), lit(u"txtHamrah"), lit(u"txtShab"), lit(u"cmbMahal")};
        // An unknown sort gives index -1, for which value() returns an empty text; the rows then
        // come ordered by identity alone.
        order = columns.value(staySorts().indexOf(filter.sort));
    }
    // The identity keeps equal keys in the order they were entered on both engines.
    order = (order.isEmpty() ? QString() : order + lit(u", ")) + lit(u"IdGuest");
    // The order is joined into the SQL because a column cannot be a bound parameter. It comes from
    // the fixed lists above; the filter's own values travel in w.params.
    return listStamped<GuestStay>(m_session.main(), lit(u"SELECT * FROM Res_tblGuest") + w.text() + lit(u" ORDER BY ") + order, w.params, stayOf);
}

// The one description of the charge box, used by the check and by the write, so both apply the
// same limit.
reader::Field GuestHouseService::chargeField() { return figures::field(figures::Kind::HallCharge, t::kChargeAmount); }

reader::Field GuestHouseService::countField(const QString &name)
{
    // The false lets the box stay empty, which for companions is stored as 0. validate() refuses
    // empty nights separately.
    reader::Field f = figures::field(figures::Kind::HallQuantity, name, false);
    // No decimals are allowed, so "2.5" comes back with Fault::Fraction, the fault validate()
    // looks for to name the box.
    f.decimals = 0;
    return f;
}

// Returns the first problem found, or an empty check when there is none, so the order of the tests
// decides which message the user sees. Missing entries come first, then codes, counts and dates:
// with both nights and place empty, the nights are reported.
GuestCheck GuestHouseService::validate(const GuestStay &s)
{
    if (s.name.isEmpty())
        return {GuestField::Name, t::kNameMissing};
    if (s.dateIn.isEmpty())
        return {GuestField::DateIn, t::kDateInMissing};
    if (s.nights.isEmpty())
        return {GuestField::Nights, t::kNightsMissing};
    if (s.place.isEmpty())
        return {GuestField::Place, t::kPlaceMissing};
    if (s.kind.isEmpty())
        return {GuestField::Kind, t::kStayKindMissing};
    // An empty subscription code passes, as a stay does not require one; a charge does.
    if (const reader::CodeReading c = keptCode(s.code, kStays.table, kStays.code, t::kSubscription); !c.ok())
        return {GuestField::Code, c.refusal};
    if (const reader::CodeReading c = keptCode(s.place, kStays.table, kStays.place, t::kPlaceOfStay); !c.ok())
        return {GuestField::Place, c.refusal};
    // Counts of nights and companions are whole numbers: "abc" or "-3" is no
    // count, and "2.5" is refused naming its box.
    for (const auto &[text, name, field] : {std::tuple{s.nights, t::kNights, GuestField::Nights},
                                            std::tuple{s.companions, t::kCompanionCount, GuestField::Companions}})
        if (const reader::Reading r = reader::amount(text, countField(name)); r.fault == reader::Fault::Fraction)
            return {field, r.refusal};
    if (!isCount(s.nights))
        return {GuestField::Nights, t::kNotANumber};
    // Blank means no companions were entered and is accepted; without this test isCount() would
    // refuse it for having no digit.
    if (!s.companions.trimmed().isEmpty() && !isCount(s.companions))
        return {GuestField::Companions, t::kNotANumber};
    // Reached once the text is known to be a count, so what is left to refuse is a whole number
    // above the largest of its kind.
    if (const auto refusal = countTooLarge(s.nights, t::kNights))
        return {GuestField::Nights, *refusal};
    if (const auto refusal = countTooLarge(s.companions, t::kCompanionCount))
        return {GuestField::Companions, *refusal};
    // Both dates are brought to the stored form before they are compared. As typed, "1403/12/01"
    // would sort before "1403/3/16"; padded, "1403/03/16" comes first as it should.
    const QString in = calendar::storedJalaliDate(s.dateIn);
    if (in.isEmpty())
        return {GuestField::DateIn, calendar::badDateRefusal(t::kDateIn)};
    if (!s.dateOut.trimmed().isEmpty()) {
        const QString out = calendar::storedJalaliDate(s.dateOut);
        if (out.isEmpty())
            return {GuestField::DateOut, calendar::badDateRefusal(t::kDateOut)};
        // Leaving on the day of arrival is allowed; only an earlier exit is refused.
        if (out < in)
            return {GuestField::DateOut, t::kExitBeforeEntry};
    }
    return {};
}

namespace {

// Unsettled stays of the place whose dates meet the stay's; a stay with no
// exit date runs on. A stay leaving on the day another arrives does not meet it.
QVector<GuestStay> overlappingStays(const db::Database &db, const GuestStay &s, qint64 place)
{
    // Sorts after any real date as text, so a stay without an exit reaches every later arrival.
    const QString far = lit(u"9999/99/99");
    const QString out = s.dateOut.isEmpty() ? far : s.dateOut;
    QVector<GuestStay> found;
    // Two stays meet when each begins before the other ends. For a stay from 1403/03/10 to
    // 1403/03/15, another arriving on 03/14 with no exit meets it, while one arriving on 03/15
    // does not, as 03/15 < 03/15 is false. The id condition keeps an edited stay from clashing
    // with itself. COALESCE treats a NULL exit like an empty one.
    for (const QSqlRecord &r : db.rows(lit(u"SELECT * FROM Res_tblGuest WHERE cmbMahal = ? AND chkTasviyeh = 0 AND IdGuest <> ? "
                                            u"AND txtDateInter < ? AND (COALESCE(txtDateExit, '') = '' OR txtDateExit > ?) "
                                            u"ORDER BY IdGuest"),
                                       {place, s.id, out, s.dateIn}))
        found << stayOf(r);
    return found;
}

// Shared by the question and the refusal, which differ in their ending alone.
QString overlapText(const GuestStay &other, const QString &end)
{
    return t::kPlaceTakenStart + other.name + t::kPlaceTakenFrom + other.dateIn + end;
}

} // namespace

namespace {
// Loading, comparing and reading back the version all use this one query, so the versions compared
// cover the same columns.
const QString kStayRow = QStringLiteral("SELECT * FROM Res_tblGuest WHERE IdGuest = ?");
} // namespace

std::optional<Stamped<GuestStay>> GuestHouseService::loadStay(qint64 id) const
{
    return loadStamped<GuestStay>(m_session.main(), kStayRow, id, stayOf);
}

QString GuestHouseService::overlapQuestion(const GuestStay &other) { return overlapText(other, t::kPlaceTakenAsk); }

std::optional<db::Loaded> GuestHouseService::insertStay(GuestStay &stay, const OverlapQuestion &confirmOverlap) const
{
    // Clears any identity left in the record, so a loaded stay can be entered again as a new one;
    // the overlap search then has no own row to leave out.
    stay.id = 0;
    return writeStay(stay, nullptr, confirmOverlap);
}

std::optional<db::Loaded> GuestHouseService::updateStay(GuestStay &stay, const db::Loaded &loaded,
                                                        const OverlapQuestion &confirmOverlap) const
{
    return writeStay(stay, &loaded, confirmOverlap);
}

// Saves a new stay when `loaded` is null and an existing one otherwise. Returns the version
// written, or nothing when the user declined an overlap; refusals are thrown.
std::optional<db::Loaded> GuestHouseService::writeStay(GuestStay &typed, const db::Loaded *loaded,
                                                       const OverlapQuestion &confirmOverlap) const
{
    const Grant grant = openWrite(OpenWrite::GuestHouse);
    // Checked here whatever the form did before, since the dereferences and conversions below
    // count on a valid entry.
    if (const GuestCheck check = validate(typed))
        throw UserRefusal(check.text);
    // The work is done on a copy, so after a refusal or a declined question the caller's record
    // still holds its dates as typed.
    GuestStay s = typed;
    s.dateIn = calendar::storedJalaliDate(s.dateIn);
    if (!s.dateOut.trimmed().isEmpty())
        s.dateOut = calendar::storedJalaliDate(s.dateOut);
    // Read once as a number, for both overlap searches and for the row, so the place checked is
    // the place stored.
    const qint64 place = keptCode(s.place, kStays.table, kStays.place, t::kPlaceOfStay).orRefuse();
    const db::Database &db = m_session.main();
    // Columns written by insert and update alike. Nights are stored as text with ASCII digits ("۳"
    // becomes "3"), companions as a number. The creating user and the year are left out, as they
    // are added for an insert alone.
    db::ColumnValues row{{lit(u"txtCode"), keptCode(s.code, kStays.table, kStays.code, t::kSubscription).orRefuse()},
                         {lit(u"txtName"), s.name},
                         {lit(u"txtDateInter"), s.dateIn},
                         {lit(u"txtDateExit"), s.dateOut},
                         {lit(u"txtShab"), toAsciiDigits(s.nights.trimmed())},
                         {lit(u"txtHamrah"), reader::amount(s.companions, countField(t::kCompanionCount)).orRefuse()},
                         {lit(u"chkTasviyeh"), s.settled ? 1 : 0},
                         {lit(u"txtCodeMahal"), s.placeName},
                         {lit(u"cmbMahal"), place},
                         {lit(u"UserEdit"), m_session.userName},
                         {lit(u"cmbTypeEghamat"), s.kind}};
    // Asked before the transaction, so no lock waits on the user; the yes
    // covers the stays named and no others.
    QVector<qint64> confirmed;
    // A settled stay no longer holds its place, so it is neither checked nor found by others'
    // searches.
    if (!s.settled) {
        for (const GuestStay &other : overlappingStays(db, s, place)) {
            // The stays met are asked about one at a time. With no one to ask, the first refuses
            // the save; the first "no" ends it before anything is written.
            if (!confirmOverlap)
                throw UserRefusal(overlapText(other, t::kPlaceTakenRefused));
            if (!confirmOverlap(other))
                return std::nullopt;
            confirmed << other.id;
        }
    }
    std::optional<db::Loaded> written;
    db::inTransaction(db, grant, [&] {
        // The year the rows are stored under, before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(db, m_session.security(), m_session.fiscalYear.toInt());
        // Taken before the checks below, so no other stay can be booked between the second overlap
        // search and the write.
        db::lockTable(db, lit(u"Res_tblGuest"));
        if (loaded) {
            // Tested before the version, so the user is told that the stay was deleted, not that
            // it changed.
            if (!db.row(kStayRow, {s.id}))
                throw UserRefusal(t::kDeletedMeanwhile);
            db::refuseIfChanged(db, *loaded, kStayRow, {s.id});
        }
        // The search is repeated under the lock. If the user agreed to stay 12 and another
        // workstation has since booked stay 15 on the same place, `confirmed` holds 12 only, and
        // 15 refuses the save.
        if (!s.settled)
            for (const GuestStay &other : overlappingStays(db, s, place))
                if (!confirmed.contains(other.id))
                    throw UserRefusal(overlapText(other, t::kPlaceTakenRefused));
        if (!loaded) {
            // A stay belongs to the year it was entered in; checking out later keeps it there.
            row << qMakePair(lit(u"UserNew"), QVariant(m_session.userName)) << qMakePair(lit(u"SaleMali"), QVariant(m_session.fiscalYear.toInt()));
            // The new identity goes into the copy at once, as the version read below needs it.
            s.id = db.insert(lit(u"Res_tblGuest"), row, lit(u"IdGuest"));
        } else if (db.update(lit(u"Res_tblGuest"), row, lit(u"IdGuest = ?"), {s.id}) == 0) {
            throw UserRefusal(t::kDeletedMeanwhile);
        }
        // Read within the same transaction, so the version returned is that of this write and not
        // of a later one.
        written = db::loadedVersion(db, kStayRow, {s.id});
    });
    // Reached after the transaction has finished: the caller's record takes the identity and the
    // dates in their stored form.
    typed = s;
    return written;
}

void GuestHouseService::removeStay(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::GuestHouse);
    // A stay's companions are personal data of that stay: they go with it.
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        // Companion writes lock this table first as well, so none can be added to the stay while
        // it is being deleted.
        db::lockTable(db, lit(u"Res_tblGuest"));
        if (db.row(kStayRow, {id})) // one deleted meanwhile is gone either way
            db::refuseIfChanged(db, loaded, kStayRow, {id});
        // The companions go before the stay they point to. If the stay is already gone, both
        // deletes simply may find nothing and no error is raised.
        db.exec(lit(u"DELETE FROM Res_tblGuestHamrah WHERE R_IdGuest = ?"), {id});
        db.exec(lit(u"DELETE FROM Res_tblGuest WHERE IdGuest = ?"), {id});
    });
}

QVector<Stamped<GuestCharge>> GuestHouseService::charges(const GuestListFilter &filter) const
{
    // openOfEveryYear is left at false: open charges, too, are listed for the working year alone.
    const Where w = listWhere(kCharges, filter, m_session.fiscalYear, chargeFilterFields(), t::kChargeKind);
    QString order;
    if (filter.standardOrder) {
        order = lit(u"txtHDate, ") + m_session.main().persianOrder(lit(u"txtHName"));
    } else {
        // In the order of chargeSorts(). An unknown sort leaves the order to the identity, as in
        // stays().
        const QStringList columns{lit(u"txtHDate"),  lit(u"txtHCur"),   lit(u"txtHCode"), m_session.main().persianOrder(lit(u"txtHName")),
                                  lit(u"cmbHType"), lit(u"cmbHMahal")};
        order = columns.value(chargeSorts().indexOf(filter.sort));
    }
    order = (order.isEmpty() ? QString() : order + lit(u", ")) + lit(u"IdHazGuest");
    return listStamped<GuestCharge>(m_session.main(), lit(u"SELECT * FROM Res_tblGuestHaz") + w.text() + lit(u" ORDER BY ") + order, w.params,
                                    chargeOf);
}

// Needs the session's year, so unlike the other two checks it depends on the service's state. It
// follows the same rule: the first problem found is returned.
GuestCheck GuestHouseService::validate(const GuestCharge &c) const
{
    // The year is compared before the date is read, so a malformed date can be reported as a wrong
    // year: "403/1/2" starts with "403/", not "1403". An empty date is left to the missing-date
    // check below.
    if (!c.date.isEmpty() && c.date.left(4) != m_session.fiscalYear)
        return {GuestField::Date, t::kChargeYearMismatch};
    if (c.code.isEmpty())
        return {GuestField::Code, t::kChargeCodeMissing};
    if (c.date.isEmpty())
        return {GuestField::Date, t::kChargeDateMissing};
    if (c.amount.isEmpty())
        return {GuestField::Amount, t::kChargeAmountMissing};
    if (c.place.isEmpty())
        return {GuestField::Place, t::kPlaceMissing};
    if (const reader::CodeReading code = keptCode(c.code, kCharges.table, kCharges.code, t::kSubscription); !code.ok())
        return {GuestField::Code, code.refusal};
    if (const reader::CodeReading place = keptCode(c.place, kCharges.table, kCharges.place, t::kPlaceOfStay); !place.ok())
        return {GuestField::Place, place.refusal};
    if (calendar::storedJalaliDate(c.date).isEmpty())
        return {GuestField::Date, calendar::badDateRefusal(t::kChargeDate)};
    // Read once and judged twice: an amount above the largest charge gets the message naming that
    // limit, and any other unusable text, such as "0" or "abc", the general one.
    const reader::Reading amount = reader::amount(c.amount, chargeField());
    if (aboveItsLargest(amount))
        return {GuestField::Amount, amount.refusal};
    if (!chargeAmount(amount))
        return {GuestField::Amount, t::kChargeAmountWrong};
    return {};
}

namespace {
// As kStayRow: one query for loading, comparing and reading back a charge.
const QString kChargeRow = QStringLiteral("SELECT * FROM Res_tblGuestHaz WHERE IdHazGuest = ?");
} // namespace

std::optional<Stamped<GuestCharge>> GuestHouseService::loadCharge(qint64 id) const
{
    return loadStamped<GuestCharge>(m_session.main(), kChargeRow, id, chargeOf);
}

db::Loaded GuestHouseService::insertCharge(GuestCharge &charge) const
{
    // Makes the charge a new one, whatever identity the record carried.
    charge.id = 0;
    return writeCharge(charge, nullptr);
}

db::Loaded GuestHouseService::updateCharge(GuestCharge &charge, const db::Loaded &loaded) const
{
    return writeCharge(charge, &loaded);
}

// Follows writeStay() without the overlap question, so it always returns a version or throws.
db::Loaded GuestHouseService::writeCharge(GuestCharge &c, const db::Loaded *loaded) const
{
    const Grant grant = openWrite(OpenWrite::GuestHouse);
    if (const GuestCheck check = validate(c))
        throw UserRefusal(check.text);
    // The year is part of the row on an update too, unlike for a stay. validate() has tied the
    // date to the working year, so the date and SaleMali agree.
    const db::ColumnValues row{{lit(u"txtHCode"), keptCode(c.code, kCharges.table, kCharges.code, t::kSubscription).orRefuse()},
                               {lit(u"txtHName"), c.name},
                               {lit(u"txtHDate"), calendar::storedJalaliDate(c.date)},
                               {lit(u"txtHDesc"), c.description},
                               {lit(u"txtHCur"), *chargeAmount(c.amount)}, // validate() has read it
                               {lit(u"cmbHType"), c.kind},
                               {lit(u"cmbHMahal"), keptCode(c.place, kCharges.table, kCharges.place, t::kPlaceOfStay).orRefuse()},
                               {lit(u"chkHTasviyeh"), c.settled ? 1 : 0},
                               {lit(u"txtHCodeMahal"), c.placeName},
                               {lit(u"UserNew"), m_session.userName},
                               {lit(u"UserEdit"), m_session.userName},
                               {lit(u"SaleMali"), m_session.fiscalYear.toInt()}};
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        // The year the rows are stored under, before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(db, m_session.security(), m_session.fiscalYear.toInt());
        db::lockTable(db, lit(u"Res_tblGuestHaz"));
        if (loaded && db.row(kChargeRow, {c.id})) // one deleted meanwhile is said by the update
            db::refuseIfChanged(db, *loaded, kChargeRow, {c.id});
        // An update that touches no row means the charge was deleted meanwhile and is refused;
        // nothing is inserted in its place.
        if (!loaded)
            c.id = db.insert(lit(u"Res_tblGuestHaz"), row, lit(u"IdHazGuest"));
        else if (db.update(lit(u"Res_tblGuestHaz"), row, lit(u"IdHazGuest = ?"), {c.id}) == 0)
            throw UserRefusal(t::kDeletedMeanwhile);
        return db::loadedVersion(db, kChargeRow, {c.id});
    });
}

void GuestHouseService::removeCharge(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::GuestHouse);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        // Locked before the version is compared, so the row cannot change between the comparison
        // and the delete.
        db::lockTable(db, lit(u"Res_tblGuestHaz"));
        if (db.row(kChargeRow, {id})) // one deleted meanwhile is gone either way
            db::refuseIfChanged(db, loaded, kChargeRow, {id});
        db.exec(lit(u"DELETE FROM Res_tblGuestHaz WHERE IdHazGuest = ?"), {id});
    });
}

QVector<Stamped<GuestCompanion>> GuestHouseService::companions(qint64 stayId) const
{
    const db::Database &db = m_session.main();
    // Equal names are kept in the order of their identity, so the list does not shuffle between
    // readings.
    return listStamped<GuestCompanion>(
        db, lit(u"SELECT * FROM Res_tblGuestHamrah WHERE R_IdGuest = ? ORDER BY ") + db.persianOrder(lit(u"NameHamrah")) + lit(u", idHamrah"), {stayId},
        companionOf);
}

// Name, national code and relation must be present. The birth date may be empty, but one that is
// given has to be a real date.
GuestCheck GuestHouseService::validate(const GuestCompanion &c)
{
    if (c.name.isEmpty())
        return {GuestField::Name, t::kNameMissing};
    if (c.nationalCode.isEmpty())
        return {GuestField::NationalCode, t::kNationalCodeMissing};
    if (c.relation.isEmpty())
        return {GuestField::Relation, t::kRelationMissing};
    if (const calendar::DateReading birth = calendar::readDate(c.birthDate, t::kBirthDate, false); !birth.ok())
        return {GuestField::Date, birth.refusal};
    return {};
}

namespace {
const QString kCompanionRow = QStringLiteral("SELECT * FROM Res_tblGuestHamrah WHERE idHamrah = ?");
} // namespace

std::optional<Stamped<GuestCompanion>> GuestHouseService::loadCompanion(qint64 id) const
{
    return loadStamped<GuestCompanion>(m_session.main(), kCompanionRow, id, companionOf);
}

namespace {
// Inside a companion's write: the stay locked against its delete and its
// edit, and refused when gone or changed since the screen showed it.
void refuseStayChanged(const db::Database &db, qint64 stayId, const db::Loaded &stay)
{
    // The lock comes before the read, so the version compared still holds when the companion is
    // written.
    db::lockTable(db, lit(u"Res_tblGuest"));
    // One read answers both questions: no row means the stay is gone, otherwise its version is
    // compared with the one shown.
    const QVector<QSqlRecord> now = db.rows(kStayRow, {stayId});
    if (now.isEmpty())
        throw UserRefusal(t::kStayGone);
    db::refuseIfChanged(stay, now);
}
} // namespace

db::Loaded GuestHouseService::insertCompanion(qint64 stayId, const db::Loaded &stay, GuestCompanion &companion) const
{
    companion.id = 0;
    // The stay's version is passed along because a companion may be added only to the stay as the
    // screen showed it. The write itself does not touch the stay's row.
    return writeCompanion(stayId, stay, companion, nullptr);
}

db::Loaded GuestHouseService::updateCompanion(qint64 stayId, const db::Loaded &stay, GuestCompanion &companion,
                                              const db::Loaded &loaded) const
{
    return writeCompanion(stayId, stay, companion, &loaded);
}

db::Loaded GuestHouseService::writeCompanion(qint64 stayId, const db::Loaded &stay, GuestCompanion &c, const db::Loaded *loaded) const
{
    const Grant grant = openWrite(OpenWrite::GuestHouse);
    if (const GuestCheck check = validate(c))
        throw UserRefusal(check.text);
    // Built after validate(), so the birth date can be taken in its stored form without testing
    // the reading again.
    const db::ColumnValues row{{lit(u"R_IdGuest"), stayId},
                               {lit(u"NameHamrah"), c.name},
                               {lit(u"CodeMelliHamrah"), c.nationalCode},
                               {lit(u"ShomareShHamrah"), c.birthCertificate},
                               {lit(u"DateTavalodHamrah"), calendar::readDate(c.birthDate, t::kBirthDate, false).stored},
                               {lit(u"NesbatHamrah"), c.relation},
                               {lit(u"DescHamrah"), c.notes}};
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        // The stay's table is locked before the companions' table, here and in removeCompanion().
        // Keep that order: two writers locking them the opposite way round could wait on each
        // other.
        refuseStayChanged(db, stayId, stay);
        db::lockTable(db, lit(u"Res_tblGuestHamrah"));
        if (loaded && db.row(kCompanionRow, {c.id})) // one deleted meanwhile is said by the update
            db::refuseIfChanged(db, *loaded, kCompanionRow, {c.id});
        if (!loaded)
            c.id = db.insert(lit(u"Res_tblGuestHamrah"), row, lit(u"idHamrah"));
        else if (db.update(lit(u"Res_tblGuestHamrah"), row, lit(u"idHamrah = ?"), {c.id}) == 0)
            throw UserRefusal(t::kDeletedMeanwhile);
        return db::loadedVersion(db, kCompanionRow, {c.id});
    });
}

void GuestHouseService::removeCompanion(qint64 stayId, const db::Loaded &stay, qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::GuestHouse);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        // Removing a companion is also refused when the stay has changed or gone since it was
        // shown.
        refuseStayChanged(db, stayId, stay);
        db::lockTable(db, lit(u"Res_tblGuestHamrah"));
        if (db.row(kCompanionRow, {id})) // one deleted meanwhile is gone either way
            db::refuseIfChanged(db, loaded, kCompanionRow, {id});
        db.exec(lit(u"DELETE FROM Res_tblGuestHamrah WHERE idHamrah = ?"), {id});
    });
}

// Returns whole rows of one register, unmapped, so the reader must pick its column names by
// f.charges.
QVector<QSqlRecord> GuestHouseService::report(const GuestReportFilter &f) const
{
    const Register &reg = f.charges ? kCharges : kStays;
    // No year condition is added: without a date range the report covers the rows of all years.
    Where w;
    if (!f.from.isEmpty() && !f.to.isEmpty()) {
        w.parts << reg.date + lit(u" >= ? AND ") + reg.date + lit(u" <= ?");
        w.params << f.from << f.to;
    }
    if (!f.code.trimmed().isEmpty())
        w.add(reg.code + lit(u" = ?"), codeNumber(f.code));
    if (!f.place.trimmed().isEmpty())
        w.add(reg.place + lit(u" = ?"), codeNumber(f.place));
    // The kind must match exactly here, whereas the lists search for it as part of the text.
    if (!f.kind.isEmpty())
        w.add(reg.kind + lit(u" = ?"), f.kind);
    // All adds no condition, so settled and open rows come together.
    if (f.settled != GuestReportFilter::Settled::All)
        w.add(reg.settled + lit(u" = ?"), f.settled == GuestReportFilter::Settled::Settled ? 1 : 0);
    // Settled is stored as 1, so "settled first" sorts descending.
    const QStringList orders{reg.date + lit(u", ") + reg.place, reg.code, m_session.main().persianOrder(reg.name), reg.place, reg.settled + lit(u" DESC"), reg.settled};
    // Picked by the position in reportSorts(): a sort by date orders the places within a day, for
    // example, and an unknown sort leaves the identity alone.
    QString order = orders.value(reportSorts().indexOf(f.sort));
    // The identity comes last, so rows with equal keys keep a fixed order.
    order = (order.isEmpty() ? QString() : order + lit(u", ")) + reg.id;
    return m_session.main().rows(lit(u"SELECT * FROM ") + reg.table + w.text() + lit(u" ORDER BY ") + order, w.params);
}

} // namespace tarvelo::hall
