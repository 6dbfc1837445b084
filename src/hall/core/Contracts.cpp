/*
 * Reads, prices, stores and removes hall contracts, each one a row of Tal_Qarardad that fromRow
 * turns into a record and columnsOf turns back into columns. Both insert and update end in write,
 * which checks the record, asks about clashing bookings, then locks the table, checks again under
 * the lock, prices the contract and stores it. price follows the same pricing steps without
 * storing. An edit or a removal carries the stamp of the row as it was loaded and is refused once
 * the row differs. lockAsShown, repriceStored, storeReceived and written work on a database handed
 * to them, for writes that touch a contract from elsewhere.
 */
#include "hall/core/Contracts.h"
#include "common/text/Literal.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"
#include "hall/core/StampedLoad.h"

#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/core/Numbers.h"
#include "common/core/WriteRight.h"
#include "common/db/Database.h"
#include "common/db/WholeNumbers.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "customers/core/reader/CustomerByCode.h"

namespace tarvelo::hall {

namespace {

// A contract's menu and entrance are priced from its package's prices.
const WriteRight kContractSave{"hall.ContractService.save", kContractFeature, 4, texts::kNoEditRight, {"Tal_Menu"}};
const WriteRight kContractDelete{"hall.ContractService.remove", kContractFeature, 5, texts::kNoDeleteRight};

// Columns are read by name, so the row must come from a SELECT * such as kContractRow. A computed
// figure goes into `amounts`, which keptAmounts can later hand back whole as the result of a
// pricing.
ContractRecord fromRow(const QSqlRecord &r)
{
    ContractRecord c;
    c.id = r.value(lit(u"IDQarardad")).toLongLong();
    c.number = r.value(lit(u"NumQar")).toLongLong();
    c.signDate = r.value(lit(u"DateEmza")).toString();
    c.runDate = r.value(lit(u"DateQar")).toString();
    c.timeFrom = r.value(lit(u"TimeAz")).toString();
    c.timeTo = r.value(lit(u"TimeTa")).toString();
    c.party = r.value(lit(u"TarafQar")).toString();
    c.partyCode = r.value(lit(u"R_CodeTaraf")).toDouble();
    c.hall = r.value(lit(u"NameTalar")).toString();
    c.menu = r.value(lit(u"SelectMenu")).toString();
    c.ceremonyType = r.value(lit(u"NoeMarasem")).toString();
    c.slotName = r.value(lit(u"NameMarasem")).toString();
    c.guests = r.value(lit(u"Tedad")).toDouble();
    c.entrance = r.value(lit(u"MablaqInter")).toDouble();
    c.menuAmount = r.value(lit(u"MablaqSrevice")).toDouble();
    c.servicePercent = r.value(lit(u"DarsadService")).toDouble();
    c.serviceCharge = r.value(lit(u"MablaqPazirayee")).toDouble();
    c.forecastPercent = r.value(lit(u"DarsadPishbini")).toDouble();
    c.forecast = r.value(lit(u"MablaghPishbini")).toDouble();
    c.customerDiscount = r.value(lit(u"MablaqTakhfif")).toDouble();
    c.staffDiscount = r.value(lit(u"MablaqTakhfifPer")).toDouble();
    c.organisationDiscount = r.value(lit(u"MablaqTakhfifCo")).toDouble();
    c.refund = r.value(lit(u"MablaghMarjoee")).toDouble();
    c.deposit = r.value(lit(u"MablaqPish")).toDouble();
    c.amounts.servicesTotal = r.value(lit(u"MablaqSayer")).toDouble();
    // One column serves as both the typed charge and the computed one: with a percent set it holds
    // what the percent gave, without one it holds what was typed. The forecast works the same way.
    c.amounts.serviceCharge = c.serviceCharge;
    c.amounts.forecast = c.forecast;
    c.amounts.total = r.value(lit(u"MablaqCol")).toDouble();
    c.amounts.vat = r.value(lit(u"Maliyat3")).toDouble();
    c.amounts.payable = r.value(lit(u"MablaqGhbelP")).toDouble();
    c.amounts.remaining = r.value(lit(u"MablaqMandeh")).toDouble();
    // A null percent means it was never stored, which is not the same as 0. It stays empty here,
    // and signedVatPercent later works it out of the stored tax.
    if (const QVariant percent = r.value(lit(u"DarsadMaliyat")); !percent.isNull())
        c.vatPercent = percent.toDouble();
    // A stored percent decides alone: 9 ticks VAT, 0 unticks it. Only a row without a percent goes
    // by its tax, so 90 000 of stored tax ticks it and 0 does not.
    c.chargeVat = c.vatPercent ? *c.vatPercent > 0 : c.amounts.vat > 0;
    c.received = r.value(lit(u"MablaghDaryafti")).toDouble();
    c.remarks = r.value(lit(u"DescQar")).toString();
    c.text = r.value(lit(u"MatneQar")).toString();
    c.status = r.value(lit(u"VazeyatQaradad")).toInt();
    c.preContract = r.value(lit(u"chkPishF")).toInt() != 0;
    c.amendment = r.value(lit(u"chkEslahiyeh")).toInt() != 0;
    c.posted = r.value(lit(u"ChkSodorAccSanad")).toInt() != 0;
    c.voucherNumber = r.value(lit(u"NumberAccSanad")).toDouble();
    return c;
}

// The columns a save writes from the record (amounts as computed).
db::ColumnValues columnsOf(const ContractRecord &c)
{
    // Three things are left out on purpose. The VAT percent is added by write only when it is
    // known, and the voucher's flag and number are never written here, so a save cannot change
    // whether a contract counts as posted.
    return {{lit(u"NumQar"), c.number},
            {lit(u"DateEmza"), c.signDate},
            {lit(u"DateQar"), c.runDate},
            {lit(u"TimeAz"), c.timeFrom},
            {lit(u"TimeTa"), c.timeTo},
            {lit(u"TarafQar"), c.party},
            {lit(u"R_CodeTaraf"), c.partyCode},
            {lit(u"NameTalar"), c.hall},
            {lit(u"SelectMenu"), c.menu},
            {lit(u"NoeMarasem"), c.ceremonyType},
            {lit(u"NameMarasem"), c.slotName},
            {lit(u"Tedad"), c.guests},
            {lit(u"MablaqInter"), c.entrance},
            {lit(u"MablaqSrevice"), c.menuAmount},
            {lit(u"MablaqSayer"), c.amounts.servicesTotal},
            {lit(u"DarsadService"), c.servicePercent},
            {lit(u"MablaqPazirayee"), c.amounts.serviceCharge},
            {lit(u"DarsadPishbini"), c.forecastPercent},
            {lit(u"MablaghPishbini"), c.amounts.forecast},
            {lit(u"MablaqTakhfif"), c.customerDiscount},
            {lit(u"MablaqTakhfifPer"), c.staffDiscount},
            {lit(u"MablaqTakhfifCo"), c.organisationDiscount},
            {lit(u"MablaqCol"), c.amounts.total},
            {lit(u"Maliyat3"), c.amounts.vat},
            {lit(u"MablaqGhbelP"), c.amounts.payable},
            {lit(u"MablaqPish"), c.deposit},
            {lit(u"MablaghDaryafti"), c.received},
            {lit(u"MablaghMarjoee"), c.refund},
            {lit(u"MablaqMandeh"), c.amounts.remaining},
            {lit(u"DescQar"), c.remarks},
            {lit(u"MatneQar"), c.text},
            {lit(u"VazeyatQaradad"), c.status},
            {lit(u"chkPishF"), c.preContract ? 1 : 0},
            {lit(u"chkEslahiyeh"), c.amendment ? 1 : 0}};
}

// What a contract's screen loaded: its row, every column of it, so a change
// of its amounts by a service or a receipt counts too.
const QString kContractRow = QStringLiteral("SELECT * FROM Tal_Qarardad WHERE IDQarardad = ?");

// Uses the same query as load does, so a stamp taken after a save can be compared with one taken
// when a screen opened the contract. A different column list would make the two differ with
// nothing changed.
db::Loaded contractVersion(const db::Database &db, qint64 id) { return db::loadedVersion(db, kContractRow, {id}); }

// Reads the row again and compares it with the stamp. It has to run after the table is locked, or
// the row could still change between this check and the write.
void refuseIfContractChanged(const db::Database &db, qint64 id, const db::Loaded &loaded)
{
    db::refuseIfChanged(db, loaded, kContractRow, {id});
}

UserRefusal noOrderSettings()
{
    return UserRefusal(texts::kNoOrderSettings1 + QLatin1Char('\n') + texts::kNoOrderSettings2);
}

} // namespace

// The date is the session's working date while the time is the clock's, so on a session working in
// another day the stamp carries that day with the present hour and minute.
QString stampNow(const Session &session)
{
    return session.workingDate + lit(u" - ") + Clock::current().now().time().toString(lit(u"HH:mm"));
}

// Two sources meet here: the VAT percent belongs to the user, the two switches are read without
// regard to the user. A user without a row leaves hasOrderSettings unset, and both price and write
// stop on that instead of pricing at a percent nobody entered.
AmountSettings readAmountSettings(const db::Database &db, int userCode)
{
    AmountSettings a;
    if (const auto row = db.row(lit(u"SELECT txtDarsadMaliyat FROM Res_tblSefareshSet WHERE R_Code = ?"), {userCode})) {
        a.hasOrderSettings = true;
        a.vatPercent = row->value(0).toDouble();
    }
    if (const auto row = db.row(lit(u"SELECT chk23, chk26 FROM Res_tblSetSoft"))) {
        a.serviceOutsideVat = row->value(0).toInt() != 0;
        a.discountAfterVat = row->value(1).toInt() != 0;
    }
    return a;
}

// The order of the three selected columns is the order the values are pushed below, so the two
// must change together. A tick that is null on the line falls back to the service's present one.
QVector<ServiceLineAmount> storedServiceAmounts(const db::Database &db, qint64 contractId)
{
    QVector<ServiceLineAmount> lines;
    // A contract not stored yet has no id and so no lines; it is priced without services.
    if (contractId <= 0)
        return lines;
    // Lines whose service left the catalogue count in no total. A line keeps
    // the ticks its service had when it was stored.
    const auto rows = db.rows(lit(u"SELECT k.MablaqKhColQar, COALESCE(k.ShameleServiceKhQar, r.ShameleService), "
                                   u"COALESCE(k.ShameleMaliatKhQar, r.ShameleMaliat) FROM Tal_QararKh k "
                                   u"INNER JOIN Tal_Radirada r ON r.CodeRadirada = k.CodeKhQar "
                                   u"INNER JOIN Tal_Qarardad q ON q.IDQarardad = k.R_Qar WHERE k.R_Qar = ?"),
                              {contractId});
    for (const QSqlRecord &r : rows)
        lines.push_back({r.value(0).toDouble(), r.value(1).toInt() != 0, r.value(2).toInt() != 0});
    return lines;
}

// Sums the receipts themselves and not the contract's own received column, which is only a copy of
// this sum. With no receipts the SUM is null and reads as 0.
double storedReceived(const db::Database &db, qint64 contractId)
{
    if (contractId <= 0)
        return 0;
    return db.scalar(lit(u"SELECT SUM(CurTalar) FROM Tal_CurQTalar WHERE R_ID_QTalar = ?"), {contractId}).toDouble();
}

// Gathers what computeContractAmounts needs from three places: the typed figures from the record,
// the service lines and receipts from the database, the tax rules from the settings.
ContractAmountInputs amountInputs(const ContractRecord &c, const QVector<ServiceLineAmount> &services, double received,
                                  const AmountSettings &settings)
{
    ContractAmountInputs in;
    in.menu = c.menuAmount;
    in.entrance = c.entrance;
    in.services = services;
    in.servicePercent = c.servicePercent;
    in.serviceCharge = c.serviceCharge;
    in.forecastPercent = c.forecastPercent;
    in.forecast = c.forecast;
    in.customerDiscount = c.customerDiscount;
    in.staffDiscount = c.staffDiscount;
    in.organisationDiscount = c.organisationDiscount;
    in.refund = c.refund;
    in.deposit = c.deposit;
    in.received = received;
    in.chargeVat = c.chargeVat;
    // The percent comes from the settings and not from the record's own vatPercent. The caller
    // must therefore choose beforehand between the percent the contract was signed with and the
    // user's, as pricingSettings does.
    in.vatPercent = settings.vatPercent;
    in.serviceOutsideVat = settings.serviceOutsideVat;
    in.discountAfterVat = settings.discountAfterVat;
    return in;
}

ContractService::ContractService(const Session &session) : m_session(session) {}

// Empty when no such contract is stored. The record comes with the stamp of its row, which the
// caller hands back to update or remove.
std::optional<Stamped<ContractRecord>> ContractService::load(qint64 id) const
{
    return loadStamped<ContractRecord>(m_session.main(), kContractRow, id, fromRow);
}

// Builds the query from the filters that are set; an empty filter lists every contract. Dates are
// compared as texts, so a bound must be written the way the column stores its dates.
QVector<ContractRecord> ContractService::list(const ContractFilter &f) const
{
    QString sql = lit(u"SELECT * FROM Tal_Qarardad WHERE 1 = 1");
    QVariantList params;
    // A condition and its value are added in one step, which keeps the placeholders and the
    // parameters in the same order. Conditions are fixed texts from the calls below; whatever the
    // user typed goes in as a bound value.
    auto add = [&](bool when, const char *condition, const QVariant &value) {
        if (!when)
            return;
        sql += lit(u" AND ") + QString::fromLatin1(condition);
        params << value;
    };
    add(!f.runFrom.isEmpty(), "DateQar >= ?", f.runFrom);
    add(!f.runTo.isEmpty(), "DateQar <= ?", f.runTo);
    add(!f.signFrom.isEmpty(), "DateEmza >= ?", f.signFrom);
    add(!f.signTo.isEmpty(), "DateEmza <= ?", f.signTo);
    // The argument is evaluated even when no code is set, so value_or is needed; the 0 it gives is
    // then dropped by `add`.
    add(f.partyCode.has_value(), "R_CodeTaraf = ?", f.partyCode.value_or(0));
    add(!f.hall.isEmpty(), "NameTalar = ?", f.hall);
    add(!f.menu.isEmpty(), "SelectMenu = ?", f.menu);
    add(!f.ceremonyType.isEmpty(), "NoeMarasem = ?", f.ceremonyType);
    add(!f.slotName.isEmpty(), "NameMarasem = ?", f.slotName);
    // A status outside 1 to 3 sets no condition and lists contracts of every status. The kind
    // below works alike: 1 lists the pre-contracts, 2 the others, anything else both.
    add(f.status >= 1 && f.status <= 3, "VazeyatQaradad = ?", f.status);
    add(f.kind == 1 || f.kind == 2, "chkPishF = ?", f.kind == 1 ? 1 : 0);
    sql += lit(u" ORDER BY DateQar, NumQar");
    QVector<ContractRecord> out;
    for (const QSqlRecord &r : m_session.main().rows(sql, params))
        out.push_back(fromRow(r));
    return out;
}

// Reports the first missing entry only, with the field it belongs to, so the order of the tests is
// the order a user meets them. Text of blanks counts as missing. An empty result means nothing is
// missing; whether the dates can be read is judged later, in write.
ContractCheck ContractService::validate(const ContractRecord &c)
{
    if (c.signDate.trimmed().isEmpty())
        return {ContractField::SignDate, texts::kSignDateMissing};
    if (c.runDate.trimmed().isEmpty())
        return {ContractField::RunDate, texts::kRunDateMissing};
    if (c.party.trimmed().isEmpty())
        return {ContractField::Party, texts::kPartyMissing};
    if (c.hall.trimmed().isEmpty())
        return {ContractField::Hall, texts::kHallMissing};
    if (c.menu.trimmed().isEmpty())
        return {ContractField::Menu, texts::kMenuMissing};
    return {};
}

namespace {

// Minutes from midnight of "HH:MM"; nothing for an empty or unreadable time.
std::optional<int> minutesOf(const QString &time)
{
    if (time.size() != 5 || time[2] != QLatin1Char(':'))
        return std::nullopt;
    bool hoursOk = false, minutesOk = false;
    const int hours = time.left(2).toInt(&hoursOk), minutes = time.mid(3).toInt(&minutesOk);
    if (!hoursOk || !minutesOk)
        return std::nullopt;
    return hours * 60 + minutes;
}

// The hours a booking holds, [start, end) in minutes from the midnight that
// begins its date; an end at or before the start runs past midnight into the
// next date. Nothing when either time is missing.
std::optional<std::pair<int, int>> hoursOf(const QString &from, const QString &to)
{
    const auto start = minutesOf(from), end = minutesOf(to);
    if (!start || !end)
        return std::nullopt;
    return std::make_pair(*start, *end > *start ? *end : *end + 24 * 60);
}

constexpr int kMinutesPerDay = 24 * 60;

// Two bookings of one hall clash when their hours overlap, on their date or
// across the midnight between two dates (`daysAfter`: the other's date less
// this one's). A booking without hours is told apart from another of its
// date by its slot's name only.
bool bookingsClash(const ContractRecord &c, int daysAfter, const QString &from, const QString &to, const QString &slotName)
{
    const auto mine = hoursOf(c.timeFrom, c.timeTo), theirs = hoursOf(from, to);
    if (mine && theirs) {
        // Moves the other booking onto this one's scale. Ours holds 20:00 to 01:00, [1200, 1500);
        // the next date's 00:30 to 03:00, [30, 180), becomes [1470, 1620). 1200 < 1620 and 1470 <
        // 1500, so they clash. Had it begun at 01:00, 1500 < 1500 fails and they only touch.
        const int shift = daysAfter * kMinutesPerDay;
        return mine->first < theirs->second + shift && theirs->first + shift < mine->second;
    }
    return daysAfter == 0 && c.slotName.trimmed() == slotName.trimmed();
}

// The other pending bookings of the hall that the booking `c` would overlap:
// those of its date and of the dates either side, since a ceremony may run
// past midnight into the next date.
QVector<SlotClash> slotClashes(const db::Database &db, const ContractRecord &c)
{
    QVector<SlotClash> out;
    // Only a pending contract holds its slot, so one with another status is saved without a
    // question, whatever else is booked.
    if (c.status != Pending)
        return out;
    // The neighbouring dates are found through a real calendar date, so the ends of months and
    // years come out right. A date that cannot be converted makes all three texts the same, and
    // the search stays on that one date.
    const QDate day = calendar::jalaliTextToDate(c.runDate);
    const QString before = day.isValid() ? calendar::dateToJalali(day.addDays(-1)) : c.runDate;
    const QString after = day.isValid() ? calendar::dateToJalali(day.addDays(1)) : c.runDate;
    // Leaving out the contract's own id keeps an edited contract from clashing with its stored
    // self; a new one has id 0. The fixed order by date and id names the clashes in the same order
    // each time.
    for (const QSqlRecord &r : db.rows(lit(u"SELECT IDQarardad, NumQar, TarafQar, TimeAz, TimeTa, NameMarasem, DateQar FROM Tal_Qarardad "
                                            u"WHERE NameTalar = ? AND DateQar IN (?, ?, ?) AND VazeyatQaradad = 1 AND IDQarardad <> ? "
                                            u"ORDER BY DateQar, IDQarardad"),
                                       {c.hall, before, c.runDate, after, c.id})) {
        const QString date = r.value(6).toString();
        const int daysAfter = date == c.runDate ? 0 : date == after ? 1 : -1;
        if (bookingsClash(c, daysAfter, r.value(3).toString(), r.value(4).toString(), r.value(5).toString()))
            out.push_back({r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toString()});
    }
    return out;
}

// Gives the middle part shared by the question and the refusal, so a user reads the same contracts
// in both.
QString clashNames(const QVector<SlotClash> &clashes)
{
    QStringList names;
    for (const SlotClash &c : clashes)
        names << texts::kSlotContract + QString::number(c.number) + texts::kSlotParty + c.party;
    return names.join(QStringLiteral("، "));
}

UserRefusal slotTaken(const QVector<SlotClash> &clashes)
{
    return UserRefusal(texts::kSlotTakenStart + clashNames(clashes) + texts::kSlotTakenRefused);
}

// The typed amounts a posted contract keeps: its voucher was written from them.
bool pricedFieldsDiffer(const ContractRecord &a, const ContractRecord &b)
{
    return a.menuAmount != b.menuAmount || a.entrance != b.entrance || a.servicePercent != b.servicePercent ||
           (a.servicePercent <= 0 && a.serviceCharge != b.serviceCharge) || a.forecastPercent != b.forecastPercent ||
           (a.forecastPercent <= 0 && a.forecast != b.forecast) || a.customerDiscount != b.customerDiscount ||
           a.staffDiscount != b.staffDiscount || a.organisationDiscount != b.organisationDiscount || a.refund != b.refund ||
           a.deposit != b.deposit || a.chargeVat != b.chargeVat;
}

// The settings a contract is priced under: the user's for a new one; a
// stored contract keeps those it was priced under, whoever prices it and
// whatever changed of it. Only VAT ticked on a contract signed without it
// takes the user's percent.
AmountSettings pricingSettings(const db::Database &db, int userCode, const ContractRecord &c,
                               const std::optional<ContractRecord> &stored)
{
    AmountSettings settings = readAmountSettings(db, userCode);
    // A missing settings row is passed on as it is, for the caller to refuse or to show no price.
    // A new contract has no earlier terms to keep.
    if (!settings.hasOrderSettings || !stored)
        return settings;
    const AmountSettings signedWith = ContractService::signedSettings(db, *stored, settings);
    settings.serviceOutsideVat = signedWith.serviceOutsideVat;
    settings.discountAfterVat = signedWith.discountAfterVat;
    if (stored->chargeVat && c.chargeVat)
        settings.vatPercent = signedWith.vatPercent;
    return settings;
}

// Every number of the record within what its column holds, none negative,
// and each figure typed within the largest of its kind.
void checkNumbers(const ContractRecord &c)
{
    using K = figures::Kind;
    db::checkedWhole(lit(u"Tal_Qarardad"), lit(u"NumQar"), c.number, texts::kNumberBox);
    if (const QString refusal = db::wholeRefusal(db::Role::Main, lit(u"Tal_Qarardad"), lit(u"R_CodeTaraf"), c.partyCode, texts::kPartyCodeBox);
        !refusal.isEmpty())
        throw UserRefusal(refusal);
    // The table pairs each typed figure with its label and its limit, and the loop refuses at the
    // first one that fails. The labels are held by reference, so they must outlive the loop, as
    // the named texts do.
    const struct {
        double value;
        const QString &what;
        K kind;
    } figures[] = {{c.guests, texts::kGuestsBox, K::HallQuantity},
                   {c.entrance, texts::kEntranceBox, K::HallPrice},
                   {c.menuAmount, texts::kMenuAmountBox, K::Total},
                   {c.servicePercent, texts::kServicePercentBox, K::Percent},
                   // Typed only without a percent; else worked out of the contract's total.
                   {c.serviceCharge, texts::kServiceChargeBox, c.servicePercent > 0 ? K::Total : K::HallCharge},
                   {c.forecastPercent, texts::kForecastPercentBox, K::Percent},
                   {c.forecast, texts::kForecastBox, c.forecastPercent > 0 ? K::Total : K::HallCharge},
                   {c.customerDiscount, texts::kDiscountBox, K::HallCharge},
                   {c.staffDiscount, texts::kDiscountBox, K::HallCharge},
                   {c.organisationDiscount, texts::kDiscountBox, K::HallCharge},
                   {c.refund, texts::kRefundBox, K::Receipt},
                   {c.deposit, texts::kDepositBox, K::Receipt}};
    for (const auto &f : figures)
        checks::number(f.value, f.what, f.kind);
    if (c.status < 0 || c.status > Cancelled)
        throw UserRefusal(checks::wrong(texts::kStatusBox));
}

// A stored contract edited without a priced entry (its remarks, its time,
// its status) keeps the amounts it was priced at: a setting switched since
// (the service charge's place in the tax base, the discount after the tax)
// moves no money of it. Only what came in since is new.
std::optional<ContractAmountResult> keptAmounts(const ContractRecord &c, const std::optional<ContractRecord> &stored, double received)
{
    if (!stored || pricedFieldsDiffer(c, *stored))
        return std::nullopt;
    ContractAmountResult kept = stored->amounts;
    kept.remaining = remainingOf(*stored, received);
    return kept;
}

// The deposit is never what pays a contract over: a write that moves its
// payable or its deposit leaves the deposit within the payable. A stored
// contract whose neither moves is not judged again.
void refusePayableBelowDeposit(const ContractRecord &c, const std::optional<ContractRecord> &stored)
{
    const bool moved = !stored || c.amounts.payable != stored->amounts.payable || c.deposit != stored->deposit;
    if (moved && c.deposit > c.amounts.payable)
        throw UserRefusal(texts::kPayableBelowDeposit);
}

// What the figures add up to stays within a contract's largest total.
void checkTotals(const ContractAmountResult &a)
{
    checks::number(a.servicesTotal, texts::kServicesTotalBox, figures::Kind::Total);
    checks::number(a.total, texts::kContractTotalBox, figures::Kind::Total);
    checks::number(a.payable, texts::kPayableBox, figures::Kind::Total);
}

} // namespace

// Shows what a save would compute, without a lock and without storing anything. Empty when the
// user has no order settings. It checks no limits, so a price shown here can still be refused by
// write.
std::optional<ContractAmountResult> ContractService::price(const ContractRecord &record) const
{
    const db::Database &db = m_session.main();
    std::optional<ContractRecord> stored;
    if (record.id > 0)
        if (auto s = load(record.id))
            stored = *s;
    const AmountSettings settings = pricingSettings(db, m_session.userCode, record, stored);
    if (!settings.hasOrderSettings)
        return std::nullopt;
    // The received sum is read afresh, so the remaining amount shown takes in receipts entered
    // since the record was loaded.
    const double received = storedReceived(db, record.id);
    if (const auto kept = keptAmounts(record, stored, received))
        return kept;
    return computeContractAmounts(amountInputs(record, storedServiceAmounts(db, record.id), received, settings));
}

QString slotClashQuestion(const QVector<SlotClash> &clashes)
{
    return texts::kSlotTakenStart + clashNames(clashes) + texts::kSlotTakenAsk;
}

// Payable 1000, deposit 300 and receipts of 200 leave 500. The deposit is not among the receipts,
// so both are taken off; the result goes below 0 when receipts exceed what is due.
double remainingOf(const ContractRecord &c, double received) { return c.amounts.payable - c.deposit - received; }

// For a caller that applied no package prices: the empty list leaves nothing of that kind to
// compare under the lock.
std::optional<db::Loaded> ContractService::insert(ContractRecord &record, const ClashQuestion &confirmClash) const
{
    return insert(record, {}, confirmClash);
}

std::optional<db::Loaded> ContractService::update(ContractRecord &record, const db::Loaded &loaded,
                                                  const ClashQuestion &confirmClash) const
{
    return update(record, loaded, {}, confirmClash);
}

// Clears the id first, so a record copied from a stored contract becomes a new one and can't leave
// its original out of the clash search.
std::optional<db::Loaded> ContractService::insert(ContractRecord &record, const QVector<db::AppliedRow> &applied,
                                                  const ClashQuestion &confirmClash) const
{
    record.id = 0;
    return write(record, nullptr, applied, confirmClash);
}

std::optional<db::Loaded> ContractService::update(ContractRecord &record, const db::Loaded &loaded, const QVector<db::AppliedRow> &applied,
                                                  const ClashQuestion &confirmClash) const
{
    return write(record, &loaded, applied, confirmClash);
}

// The one path by which a contract's entries are stored; `loaded` is null for a new contract.
// Refusals are thrown, while an empty result means only that the user declined the clash question.
// On success the record holds the stored figures and the returned stamp serves the next edit.
std::optional<db::Loaded> ContractService::write(ContractRecord &record, const db::Loaded *loaded, const QVector<db::AppliedRow> &applied,
                                                 const ClashQuestion &confirmClash) const
{
    const Grant grant = m_session.access.grant(kContractSave);
    if (loaded && record.id <= 0)
        throw UserRefusal(texts::kContractGone);
    // The order matters: missing entries are named first, then the dates and times are brought
    // into their stored form, and only then is the slot searched, since that search compares dates
    // as texts.
    if (const ContractCheck check = validate(record))
        throw UserRefusal(check.text);
    // The clash check and the lists compare these as stored texts.
    record.signDate = checks::date(record.signDate, texts::kSignDateBox);
    record.runDate = checks::date(record.runDate, texts::kRunDateBox);
    record.timeFrom = checks::optionalTime(record.timeFrom, texts::kTimeFrom);
    record.timeTo = checks::optionalTime(record.timeTo, texts::kTimeTo);
    checkNumbers(record);
    const db::Database &db = m_session.main();
    // Asked before the transaction so no lock is held while the box is up;
    // the answer covers these contracts and no others.
    const QVector<SlotClash> confirmed = slotClashes(db, record);
    // Without a question to ask, as in a call with no screen behind it, any clash refuses. A
    // declined question returns before the transaction begins, so nothing is stored.
    if (!confirmed.isEmpty()) {
        if (!confirmClash)
            throw slotTaken(confirmed);
        if (!confirmClash(confirmed))
            return std::nullopt;
    }
    // All further work is done on a copy. A refusal inside the transaction then leaves the
    // caller's record without a number, an id or amounts that were never stored.
    ContractRecord c = record;
    std::optional<db::Loaded> written;
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Tal_Qarardad"));
        std::optional<ContractRecord> stored;
        if (loaded) {
            // Compared before it is loaded, so `stored` is the very row the user saw. The later
            // rules on posted contracts, kept prices and deposits are all judged against it.
            refuseIfContractChanged(db, c.id, *loaded);
            stored = load(c.id);
            if (!stored)
                throw UserRefusal(texts::kContractGone);
        }
        // The package's prices in the menu and entrance boxes are stored as
        // the package holds them now, or not at all.
        db::refuseIfAppliedChanged(db, grant, applied);
        // The slot as it stands under the lock: a booking made meanwhile refuses.
        QVector<SlotClash> unconfirmed;
        // If the user agreed to share the hall with one contract and a second was booked while the
        // question was up, only the second is named in the refusal. A confirmed clash that has
        // gone meanwhile does no harm.
        for (const SlotClash &clash : slotClashes(db, c))
            if (!confirmed.contains(clash))
                unconfirmed << clash;
        if (!unconfirmed.isEmpty())
            throw slotTaken(unconfirmed);
        // Contracts and pre-contracts are numbered apart, so the same number may stand once in
        // each. The number is given under the table's lock, which keeps two saves from taking the
        // same one; a typed number is only checked, leaving out the contract itself.
        if (c.number <= 0) {
            c.number = db::nextNumber(db, {lit(u"Tal_Qarardad"), lit(u"NumQar"), texts::kNumberBox}, lit(u"chkPishF = ?"), {c.preContract ? 1 : 0});
        } else if (db.scalar(lit(u"SELECT 1 FROM Tal_Qarardad WHERE chkPishF = ? AND NumQar = ? AND IDQarardad <> ?"),
                             {c.preContract ? 1 : 0, c.number, c.id})
                       .isValid()) {
            throw UserRefusal(texts::kNumberTaken);
        }
        // Whatever sum the record came in with is replaced by the receipts stored now.
        c.received = storedReceived(db, c.id);
        // A posted contract skips pricing altogether and so needs no order settings. Entries
        // outside the price, such as remarks or times, can still be changed, and the remaining
        // amount still follows the receipts.
        if (stored && stored->posted) {
            // Its voucher was written from these amounts: they stay as stored.
            if (c.status == Cancelled && stored->status != Cancelled)
                throw UserRefusal(texts::kPostedNoCancel);
            if (pricedFieldsDiffer(c, *stored))
                throw UserRefusal(texts::kPostedPriceFixed);
            c.amounts = stored->amounts;
            c.amounts.remaining = remainingOf(*stored, c.received);
            c.vatPercent = stored->vatPercent;
        } else {
            // A package priced for guests and no menu cost: it was never
            // priced for them (chosen after the count), and would be stored free.
            if (c.guests > 0 && c.menuAmount == 0)
                if (const auto prices = packagePrices(c.menu); prices && (prices->perPerson > 0 || prices->forGroup > 0))
                    throw UserRefusal(texts::kMenuNotPriced);
            const AmountSettings settings = pricingSettings(db, m_session.userCode, c, stored);
            if (!settings.hasOrderSettings)
                throw noOrderSettings();
            // The kept amounts are used when no priced entry changed, even if the settings have.
            // Otherwise the stored service lines are counted in again, since the screen's record
            // carries none of them.
            const auto kept = keptAmounts(c, stored, c.received);
            c.amounts = kept ? *kept : computeContractAmounts(amountInputs(c, storedServiceAmounts(db, c.id), c.received, settings));
            if (c.amounts.payable < 0)
                throw UserRefusal(texts::kNegativePayable);
            // Worked example for the deposit rule below: payable 1000 with 800 received, and the
            // deposit raised from 0 to 300, leaves -100 and is refused. Receipts of 1100 with an
            // unchanged deposit also leave -100, and that is accepted.
            checkTotals(c.amounts);
            // Paid over only by what was received on it (a receipt may be
            // more than is due): a deposit raised beyond what is left to pay
            // is a wrong figure, not an overpayment.
            if (c.amounts.remaining < 0 && (!stored || c.deposit > stored->deposit))
                throw UserRefusal(texts::kDepositAboveRemaining);
            // Nor is a payable brought under the deposit by whatever lowered it.
            refusePayableBelowDeposit(c, stored);
            // Storing 0 for a contract without VAT lets fromRow tell it from a row whose percent
            // is unknown. A row that had no percent gains here the one worked out of its stored
            // tax.
            c.vatPercent = c.chargeVat ? settings.vatPercent : 0;
        }
        // Brings the typed fields in line with the computed ones, so the record handed back holds
        // what the shared columns now hold and a next save finds no difference in them.
        c.serviceCharge = c.amounts.serviceCharge;
        c.forecast = c.amounts.forecast;
        db::ColumnValues values = columnsOf(c);
        // The percent can still be unknown for a posted contract. The column is then left alone,
        // since writing 0 would turn its VAT off at the next load.
        if (c.vatPercent)
            values << qMakePair(lit(u"DarsadMaliyat"), QVariant(*c.vatPercent));
        const QString stamp = stampNow(m_session);
        values << qMakePair(lit(u"UserEditQ"), QVariant(m_session.userName)) << qMakePair(lit(u"EditDateTime"), QVariant(stamp));
        // An edit renews only the editor's name and time. A new row gets both pairs, with the same
        // stamp in each, and its id comes back from the insert.
        if (loaded) {
            db.update(lit(u"Tal_Qarardad"), values, lit(u"IDQarardad = ?"), {c.id});
        } else {
            values << qMakePair(lit(u"UserNewQ"), QVariant(m_session.userName)) << qMakePair(lit(u"NewDateTimeQ"), QVariant(stamp));
            c.id = db.insert(lit(u"Tal_Qarardad"), values, lit(u"IDQarardad"));
        }
        // The voucher's state is taken from the stored row, whatever the caller's record said of
        // it.
        if (stored) {
            c.posted = stored->posted;
            c.voucherNumber = stored->voucherNumber;
        }
        // Taken before the lock is let go, so the stamp describes this write and not one that came
        // after it.
        written = contractVersion(db, c.id);
    });
    record = c;
    return written;
}

// First step of a write that changes something belonging to a contract. The lock precedes the
// read, so the row compared is the row the caller goes on to change. With `forPricing` a posted
// contract is refused; without it, as for a write that moves no price, it is let through.
ContractRecord ContractService::lockAsShown(const db::Database &db, qint64 id, const db::Loaded &shown, bool forPricing)
{
    db::lockTable(db, lit(u"Tal_Qarardad"));
    // One read of the row serves the check and the write.
    const QVector<QSqlRecord> now = db.rows(kContractRow, {id});
    if (now.isEmpty())
        throw UserRefusal(texts::kContractGone);
    db::refuseIfChanged(shown, now);
    ContractRecord c = fromRow(now.first());
    if (forPricing && c.posted)
        throw UserRefusal(texts::kPostedPriceFixed);
    return c;
}

// Reads the row back after a write for its new record and stamp. The contract must exist: the
// result is taken without a test for an empty one.
Stamped<ContractRecord> ContractService::written(const db::Database &db, qint64 id)
{
    return *loadStamped<ContractRecord>(db, kContractRow, id, fromRow);
}

// Gives the percent a contract was taxed at. A stored percent answers at once; otherwise it is
// worked out backwards: stored tax 90 000, tax at 100 percent 1 000 000, so 90 000 * 100 / 1 000
// 000 = 9. The answer depends on the two switches in `settings`, as they change the tax base. No
// tax, or a base of 0, gives 0, which also avoids dividing by zero.
double ContractService::signedVatPercent(const db::Database &db, const ContractRecord &stored,
                                         const AmountSettings &settings)
{
    if (stored.vatPercent)
        return stored.chargeVat ? *stored.vatPercent : 0;
    if (stored.amounts.vat == 0)
        return 0;
    // The tax base as the stored inputs give it: the tax at 100 %.
    AmountSettings atFull = settings;
    atFull.vatPercent = 100;
    ContractRecord taxed = stored;
    taxed.chargeVat = true;
    const double base =
        computeContractAmounts(amountInputs(taxed, storedServiceAmounts(db, stored.id), stored.received, atFull)).vat;
    if (base == 0)
        return 0;
    // Percents are typed with at most two decimals; the rounding of the
    // stored tax moves the ratio far less than that.
    return roundHalfEven(stored.amounts.vat * 100 / base, 2);
}

// Finds which switches the contract was priced under, as the row does not store them: it computes
// the contract each way and takes the first that gives back the stored tax, payable and total.
AmountSettings ContractService::signedSettings(const db::Database &db, const ContractRecord &stored, const AmountSettings &today)
{
    const QVector<ServiceLineAmount> services = storedServiceAmounts(db, stored.id);
    // The settings' way first, then each other way the two switches go.
    QVector<AmountSettings> ways{today};
    for (bool serviceOut : {false, true})
        for (bool discountAfter : {false, true})
            if (serviceOut != today.serviceOutsideVat || discountAfter != today.discountAfterVat) {
                AmountSettings w = today;
                w.serviceOutsideVat = serviceOut;
                w.discountAfterVat = discountAfter;
                ways << w;
            }
    for (AmountSettings w : ways) {
        // The percent is worked out anew for each way, since a different tax base implies a
        // different percent for the same tax.
        w.vatPercent = signedVatPercent(db, stored, w);
        const ContractAmountResult a = computeContractAmounts(amountInputs(stored, services, stored.received, w));
        // Within half a unit counts as equal, which allows for the rounding in the stored figures.
        // All three must agree, because two ways can share one figure and part in another.
        if (std::abs(a.vat - stored.amounts.vat) < 0.5 && std::abs(a.payable - stored.amounts.payable) < 0.5
            && std::abs(a.total - stored.amounts.total) < 0.5)
            return w;
    }
    // No way gives back the stored figures. Today's switches are used then, with the percent that
    // the stored tax implies under them.
    AmountSettings w = today;
    w.vatPercent = signedVatPercent(db, stored, today);
    return w;
}

// Computes a stored contract again after its service lines changed and writes only the computed
// columns; the typed entries stay. The settings are used as given, so the caller must pass the
// ones the contract is to be priced under. It does not look at the voucher itself: that is refused
// earlier, by lockAsShown with `forPricing`.
void ContractService::repriceStored(const db::Database &db, const ContractRecord &stored, const AmountSettings &settings)
{
    ContractRecord c = stored;
    c.received = storedReceived(db, c.id);
    c.amounts = computeContractAmounts(amountInputs(c, storedServiceAmounts(db, c.id), c.received, settings));
    if (c.amounts.payable < 0)
        throw UserRefusal(texts::kNegativePayable);
    checkTotals(c.amounts);
    // The copy has the same deposit as the stored row, so here only a payable that moved can bring
    // a refusal.
    refusePayableBelowDeposit(c, stored);
    db.update(lit(u"Tal_Qarardad"),
              {{lit(u"MablaqSayer"), c.amounts.servicesTotal},
               {lit(u"MablaqPazirayee"), c.amounts.serviceCharge},
               {lit(u"MablaghPishbini"), c.amounts.forecast},
               {lit(u"MablaqCol"), c.amounts.total},
               {lit(u"Maliyat3"), c.amounts.vat},
               {lit(u"MablaqGhbelP"), c.amounts.payable},
               {lit(u"MablaghDaryafti"), c.received},
               {lit(u"MablaqMandeh"), c.amounts.remaining},
               {lit(u"DarsadMaliyat"), c.chargeVat ? settings.vatPercent : 0}},
              lit(u"IDQarardad = ?"), {c.id});
}

// For a change of receipts alone: the payable is left as it is, so this suits a posted contract
// too. `locked` must be the row as it stands under the lock, since its payable and deposit give
// the remaining amount.
void ContractService::storeReceived(const db::Database &db, const ContractRecord &locked)
{
    const double received = storedReceived(db, locked.id);
    db.update(lit(u"Tal_Qarardad"), {{lit(u"MablaghDaryafti"), received}, {lit(u"MablaqMandeh"), remainingOf(locked, received)}},
              lit(u"IDQarardad = ?"), {locked.id});
}

// Refuses a contract that changed since it was loaded, has a voucher, or has receipts. Receipts
// are never deleted along with it; they have to be gone first.
void ContractService::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kContractDelete);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Tal_Qarardad"));
        const auto row = db.row(lit(u"SELECT ChkSodorAccSanad FROM Tal_Qarardad WHERE IDQarardad = ?"), {id});
        refuseIfContractChanged(db, id, loaded);
        if (!row)
            throw UserRefusal(texts::kContractGone);
        if (row->value(0).toInt() != 0)
            throw UserRefusal(texts::kDeleteHasVoucher);
        if (db.scalar(lit(u"SELECT 1 FROM Tal_CurQTalar WHERE R_ID_QTalar = ? LIMIT 1"), {id}).isValid())
            throw UserRefusal(texts::kDeleteHasReceipts);
        // The service lines and submenu rows go before the contract they point to. All three
        // deletes share the transaction, so a failure in one leaves the contract whole.
        db.exec(lit(u"DELETE FROM Tal_QararKh WHERE R_Qar = ?"), {id});
        db.exec(lit(u"DELETE FROM Tal_QarardadSubMenu WHERE R_IdGhardad = ?"), {id});
        db.exec(lit(u"DELETE FROM Tal_Qarardad WHERE IDQarardad = ?"), {id});
    });
}

// A suggestion for the screen only: nothing is locked or reserved, and another save may take the
// number first. write then refuses it as taken. The first contract of its kind gets 1.
qint64 ContractService::proposeNumber(bool preContract) const
{
    const QVariant max = m_session.main().scalar(lit(u"SELECT MAX(NumQar) FROM Tal_Qarardad WHERE chkPishF = ?"), {preContract ? 1 : 0});
    return max.isNull() || !max.isValid() ? 1 : db::numberAfter(lit(u"Tal_Qarardad"), lit(u"NumQar"), max.toLongLong(), texts::kNumberBox);
}

// Pending bookings only, pre-contracts included and told apart by the last column. The times are
// sorted as texts, which is the order of the day for "HH:MM".
QVector<QSqlRecord> ContractService::dayBookings(const QString &date) const
{
    return m_session.main().rows(lit(u"SELECT TimeAz, TarafQar, NameTalar, chkPishF FROM Tal_Qarardad "
                                      u"WHERE DateQar = ? AND VazeyatQaradad = 1 ORDER BY TimeAz"),
                                 {date});
}

namespace {
// One query text for the prices and for their stamp, so the check under the lock compares like
// with like. Its column order is the one pricesOf reads by position, and ordering by id makes the
// first row the same one each time if a name occurs twice.
const QString kPackagePrices = lit(u"SELECT MablaghHarNafar, MablaghCol, Tedad, MablaghVorodi FROM Tal_Menu WHERE NameMenu = ? ORDER BY IdMenu");
PackagePrices pricesOf(const QSqlRecord &row)
{
    return PackagePrices{row.value(0).toDouble(), row.value(1).toDouble(), row.value(2).toDouble(), row.value(3).toDouble()};
}
} // namespace

// The prices alone, for a check that stores nothing from them. A caller that puts them into a
// contract needs readPackage, whose stamp can be checked at the save.
std::optional<PackagePrices> ContractService::packagePrices(const QString &name) const
{
    const auto row = m_session.main().row(kPackagePrices, {name});
    if (!row)
        return std::nullopt;
    return pricesOf(*row);
}

// Returns the prices with an AppliedRow to hand to insert or update, where write refuses if the
// package has changed since. The stamp covers every row of that name while the prices come from
// the first.
std::optional<ContractService::PackageRead> ContractService::readPackage(const QString &name) const
{
    const QVector<QSqlRecord> rows = m_session.main().rows(kPackagePrices, {name});
    if (rows.isEmpty())
        return std::nullopt;
    return PackageRead{pricesOf(rows.first()),
                       db::AppliedRow{lit(u"Tal_Menu"), texts::packagePricesNamed(name), db::StampedRead{kPackagePrices, {name}},
                                      db::Loaded(db::rowStamp(rows, -1))}};
}

// Prefers the name on file and falls back to the picked text when the code has no customer or the
// customer has no name. The outer trim removes the joining blank when one of the two names is
// empty.
QString ContractService::partyName(double customerCode, const QString &picked) const
{
    const auto row = customers::customerByCode(m_session.main(), customerCode);
    if (!row)
        return picked;
    const QString name = (row->firstName.trimmed() + QLatin1Char(' ') + row->lastName.trimmed()).trimmed();
    return name.isEmpty() ? picked : name;
}

// Empty when the user has no order settings, which a caller can tell from a stored "no".
std::optional<bool> ContractService::vatByDefault() const
{
    const auto row = m_session.main().row(lit(u"SELECT chkMaliyat FROM Res_tblSefareshSet WHERE R_Code = ?"), {m_session.userCode});
    if (!row)
        return std::nullopt;
    return row->value(0).toInt() != 0;
}

} // namespace tarvelo::hall
