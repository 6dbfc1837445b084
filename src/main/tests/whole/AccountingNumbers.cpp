// The books' whole numbers, walked: a voucher's number typed and made,
// final numbers, fiscal years, parties' credit ceilings, loans and the
// profit-and-loss definition.
#include "accounting/cheques/ChequeService.h"
#include "accounting/cheques/ChequeTexts.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/FiscalYears.h"
#include "accounting/core/Posting.h"
#include "accounting/core/VoucherMerge.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/core/YearEnd.h"
#include "accounting/loans/LoanService.h"
#include "accounting/loans/LoanTexts.h"
#include "accounting/parties/PartyService.h"
#include "accounting/profit/ProfitService.h"
#include "accounting/profit/ProfitTexts.h"
#include "common/core/AppError.h"
#include "common/db/WholeNumbers.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/whole/WholeWalk.h"

namespace tarvelo::tests::whole::accounting_numbers {

namespace acc = tarvelo::accounting::core;

// The dates below are written out with 1403 and 1404 in them, as in the voucher's 1403/02/10 and
// the opening's 1404/01/01. Changing this constant alone would leave those vouchers dated outside
// the year they are saved in; the helpers that take a year build their dates from it instead.
constexpr int kYear = 1403;
// Says yes to whatever a voucher's save asks, so that a walk goes on without a person to answer.
const acc::Ask yes = [](const QString &) { return true; };
acc::Writer writer(Desk &d) { return acc::writerOf(d.session()); }

// `year` registered with cash (debit) and capital (credit) in its chart.
void booksOf(Desk &d, int year)
{
    const db::Database &main = d.ownMain();
    // The two accounts sit on opposite sides, the same two codes that voucher() debits and
    // credits. The loop gives both the same rows, so a row added for one is there for the other.
    for (const auto &[col, mandeh] : {std::pair{"101", "بدهكار"}, std::pair{"201", "بستانكار"}}) {
        const QString code = QString::fromLatin1(col);
        // The code is plain ASCII and is read as Latin-1, but the side of the balance is Persian
        // text in a narrow literal and has to be read as UTF-8, or it would be stored garbled.
        main.insert(QStringLiteral("AccCodeCol"), {{QStringLiteral("Col"), code}, {QStringLiteral("DescriptionCol"), tests::kAccount},
                                                   {QStringLiteral("Mandeh"), QString::fromUtf8(mandeh)}, {QStringLiteral("Mahiyat"), QStringLiteral("دائمي")},
                                                   {QStringLiteral("YearWork"), year}});
        main.insert(QStringLiteral("AccCodeMoeen"), {{QStringLiteral("Moeen"), QStringLiteral("0001")}, {QStringLiteral("R_Col"), code},
                                                     {QStringLiteral("DescriptionMoeen"), tests::kAccount}, {QStringLiteral("YearWork"), year}});
        // AccTotalCode gets two rows for an account: this one for the Col alone, and the next for
        // the Col with its Moeen 0001, which is the level the vouchers' lines are written at.
        main.insert(QStringLiteral("AccTotalCode"), {{QStringLiteral("Col"), code}, {QStringLiteral("DescriptionCol"), tests::kAccount},
                                                     {QStringLiteral("YearWork"), year}});
        main.insert(QStringLiteral("AccTotalCode"), {{QStringLiteral("Col"), code}, {QStringLiteral("DescriptionCol"), tests::kAccount},
                                                     {QStringLiteral("Moeen"), QStringLiteral("0001")}, {QStringLiteral("DescriptionMoeen"), tests::kAccount},
                                                     {QStringLiteral("YearWork"), year}});
    }
    // The year is registered in the security database, while the chart rows above went to the main
    // one. Both carry the same year, and both are needed before a voucher of that year is made.
    fixture::registerYearIn(d.own(db::Role::Security), year);
}
void books(Desk &d) { booksOf(d, kYear); }

// Reads the year's settings, changes three of them and saves the whole record back, so the other
// settings stay as they were. Only the automatic number follows the argument: automatic dates and
// daily numbers are turned off in both cases, because the vouchers here bring dates of their own.
void numberingOf(Desk &d, int year, bool automatic)
{
    const acc::AccountingSettingsStore store(d.session().main(), year);
    acc::AccountingSettings a = store.read();
    a.automaticNumber = automatic;
    a.automaticDate = false;
    a.dailyNumbers = false;
    // The stamp is taken here, after the read, so that the save is made against the settings as
    // they now stand.
    store.save(a, d.session().access, d.session().security(), store.stampOf());
}
void numbering(Desk &d, bool automatic) { numberingOf(d, kYear, automatic); }

// Builds a new, balanced voucher of two lines without a number. A caller that types a number sets
// both numberTyped and the header's number afterwards; one that leaves them alone gets the number
// the year makes.
acc::SaveRequest voucher(const QString &date)
{
    acc::VoucherLine debit, credit;
    debit.col = QStringLiteral("101");
    credit.col = QStringLiteral("201");
    // What the two lines share is set in one place, through pointers to the locals. They are
    // copied into the request only further down, so changes to a line must come before that.
    for (acc::VoucherLine *l : {&debit, &credit}) {
        l->moeen = QStringLiteral("0001");
        l->tafsili = QStringLiteral("000000");
        l->descRadif = tests::kAccount;
    }
    // One assignment fills both sides, so the totals agree at 999,999,999 each and the voucher
    // balances. Setting the two apart would risk a voucher refused for its amounts and not for the
    // number being walked.
    debit.debit = credit.credit = 999999999;
    acc::SaveRequest r;
    r.mode = acc::SaveMode::New;
    r.voucher.header.date = date;
    r.voucher.header.description = tests::longName().left(70);
    r.voucher.header.type = acc::TypeNormal;
    r.voucher.lines = {debit, credit};
    return r;
}

// The save as the editor makes it: the number box read as the box reads it.
void typedVoucher(Desk &d, qint64 number)
{
    // The walked number goes through text because the box gives an int or nothing. A qint64 such
    // as 2,147,483,648 does not fit a 32-bit int, and a plain cast would change it silently; here
    // a number the box does not read ends as a refusal before any save.
    const std::optional<int> typed = acc::numbering::boxNumber(QString::number(number));
    if (!typed)
        throw UserRefusal(acc::texts::kNumberInvalid);
    acc::SaveRequest r = voucher(QStringLiteral("1403/02/10"));
    r.numberTyped = true;
    r.voucher.header.number = *typed;
    const acc::SaveResult out = acc::VoucherStore(d.session().main(), kYear).save(r, writer(d), yes);
    // The save tells of a refusal in its result, so the result must be looked at: without this
    // step a refused number would pass for a stored one.
    refusedUnless(out.saved, out.refusal);
}

// Leaves the number to the year, so it needs numbering(d, true) first. The date, 1403/12/29, is
// later than the 1403/02/01 of the row that highestAt lays in AccMaster before it.
void automaticVoucher(Desk &d)
{
    const acc::SaveResult out = acc::VoucherStore(d.session().main(), kYear).save(voucher(QStringLiteral("1403/12/29")), writer(d), yes);
    refusedUnless(out.saved, out.refusal);
}

// Raises the highest of `column` to `below` (nothing when it stands there already):
// the rows the number a write makes next follows.
void highestAt(const db::Database &db, const QString &table, const QString &column, qint64 below, const db::ColumnValues &others)
{
    // With `below` as v - 1, a walk to 500 looks for a row at 499 or above and adds one at 499 if
    // there is none, so that the next number made is 500. For v = 1 there is nothing to lay down.
    // The count takes in the whole table, not one year, and a higher row already there is left as
    // it is.
    if (below < 1 || db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 >= ?").arg(table, column), {below}).toInt() > 0)
        return;
    // The walked column is added to a copy of the caller's values, so `others` must not name that
    // column itself, or the insert would name it twice.
    db::ColumnValues values = others;
    values.append({column, below});
    db.insert(table, values);
}

// The lowest temporary voucher posted, under the next final number.
void postedVoucher(Desk &d)
{
    acc::PostingRequest p;
    // The same number at both ends makes a range of one voucher, so each call gives out one final
    // number. On an empty list value(0) gives a default value where an index would be out of
    // range.
    p.fromNumber = p.toNumber = acc::VoucherStore(d.session().main(), kYear).temporaryNumbers().value(0);
    const acc::PostingOutcome out = acc::Posting(d.session().main(), kYear, writer(d)).run(p);
    refusedUnless(out.done, out.message);
}

// A voucher of `year` saved and posted, numbered as the year numbers.
void postedIn(Desk &d, int year)
{
    // The numbering is switched on before the save, as the request carries no number. The year's
    // chart must be there already, since the lines name its accounts.
    numberingOf(d, year, true);
    acc::SaveRequest r = voucher(QString::number(year) + QStringLiteral("/02/10"));
    const acc::SaveResult saved = acc::VoucherStore(d.session().main(), year).save(r, writer(d), yes);
    refusedUnless(saved.saved, saved.refusal);
    acc::PostingRequest p;
    // Posts the voucher just saved, by the number the save gave back, and no other: unlike
    // postedVoucher, it does not depend on which temporary voucher stands lowest.
    p.fromNumber = p.toNumber = saved.number;
    const acc::PostingOutcome out = acc::Posting(d.session().main(), year, writer(d)).run(p);
    refusedUnless(out.done, out.message);
}

acc::YearEnd yearEnd(Desk &d, int year) { return acc::YearEnd(d.session().main(), d.session().security(), year, writer(d)); }
// A result that is not done may come without messages, and first() may not be called on an empty
// list, so an empty text stands in. Of several messages only the first is passed on.
void yearEndDone(const acc::YearEndResult &r) { refusedUnless(r.done, r.messages.isEmpty() ? QString() : r.messages.first().text); }

// The year's closing, dated at its end.
void closed(Desk &d, int year)
{
    acc::ClosingRequest r;
    // Built from the year, so 1403 closes on 1403/12/28 and 1404 on 1404/12/28. That is after the
    // vouchers of postedIn, which are dated 02/10.
    r.date = QString::number(year) + QStringLiteral("/12/28");
    r.description = QStringLiteral("ثبت بابت سند اختتاميه");
    yearEndDone(yearEnd(d, year).close(r));
}

// The final numbers' largest, as the column keeps it.
qint64 finalMost() { return db::wholeRange(QStringLiteral("AccGhateeMaster"), QStringLiteral("NumberSanadGhatee")).most; }

// A final voucher of `year` numbered `number`, as an older day left it.
void finalAt(Desk &d, int year, qint64 number)
{
    // Unlike highestAt, this counts within one year. The closing walk needs that: 1404 already
    // holds a final voucher at the largest number, and a count over all years would find it and
    // never lay the row for 1403.
    if (d.ownMain().scalar(QStringLiteral("SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee >= ?"), {year, number}).toInt() > 0)
        return;
    d.ownMain().insert(QStringLiteral("AccGhateeMaster"), {{QStringLiteral("YearWork"), year},
                                                           {QStringLiteral("NumberSanadGhatee"), number},
                                                           {QStringLiteral("DateSanadGhatee"), QString::number(year) + QStringLiteral("/01/01")}});
}

// Two years of posted vouchers, the second's final numbers at their largest:
// 1403's closing takes the number after its highest, 1404's has none.
void twoYearsToClose(Desk &d)
{
    // The order matters. The charts come first because the posted vouchers use their accounts, and
    // the largest final number is laid last, because once it stands 1404 has no number left for
    // its own posting.
    booksOf(d, kYear);
    booksOf(d, kYear + 1);
    postedIn(d, kYear);
    postedIn(d, kYear + 1);
    finalAt(d, kYear + 1, finalMost());
}

// 1403 closed and 1404 opened from it, numbered by hand: the opening voucher to convert.
void openedYear(Desk &d)
{
    books(d);
    postedIn(d, kYear);
    // The closing comes before 1404 is created and opened, because the opening is made from 1403
    // as it was closed.
    closed(d, kYear);
    // The new year takes its chart from the old one through ChartCarry::All, which is why booksOf
    // is not called for 1404. Its first and last dates are written out and have to match kYear +
    // 1.
    acc::FiscalYears(d.session().main(), d.session().security(), d.session().access)
        .create({QStringLiteral("1404"), QStringLiteral("1404/01/01"), QStringLiteral("1404/12/29")}, acc::ChartCarry::All);
    yearEndDone(yearEnd(d, kYear + 1).openCurrent(QStringLiteral("1404/01/01"), QStringLiteral("ثبت بابت سند افتتاحيه")));
}

// Two pairs of vouchers to merge, the next pair's first number kept as "pair".
void mergePairs(Desk &d)
{
    books(d);
    numbering(d, true);
    // Four vouchers make two pairs, so two merges can succeed on one desk. A walk that should
    // merge a third time needs two more vouchers here.
    for (int i = 0; i < 4; ++i)
        automaticVoucher(d);
    keep(d, "pair", acc::VoucherStore(d.session().main(), kYear).temporaryNumbers().value(0));
}
// The next pair merged into a voucher numbered as typed.
void merged(Desk &d, qint64 number)
{
    // The second voucher of the pair is taken to be first + 1, which holds because mergePairs made
    // all four in a row with automatic numbers. If the lowest is 1, the pairs are 1 with 2 and 3
    // with 4.
    const int first = int(keptId(d, "pair"));
    const acc::VoucherMerge merge(d.session().main(), kYear);
    acc::MergeRequest m;
    // Passed on as text and not narrowed to an int first, so the merge itself judges a number that
    // is too large.
    m.number = QString::number(number);
    m.date = QStringLiteral("1403/12/29");
    m.description = tests::longName().left(70);
    m.first = acc::MergeSource{first, {1}, true};
    m.second = acc::MergeSource{first + 1, {2}, true};
    const acc::MergeResult r = merge.merge(m, writer(d));
    refusedUnless(r.done, r.message);
    // Moves on only after the merge has been accepted. A refused number leaves the kept pair as it
    // was, and the next number is tried on the same two vouchers.
    keep(d, "pair", first + 2);
}

accounting::parties::PartyEntry party(const QString &out, const QString &in)
{
    // Both ceilings are given as typed text. A driver fills the one it walks and leaves the other
    // empty, so a refusal can only come from the walked one.
    accounting::parties::PartyEntry e;
    e.party.companyName = QStringLiteral("شركت بازرگاني و خدمات پذيرايي ستاره طلايي شرق");
    e.creditOutText = out;
    e.creditInText = in;
    return e;
}

accounting::loans::LoanEntry loan(const QString &count, const QString &days)
{
    accounting::loans::LoanEntry e;
    e.kind = accounting::loans::texts::kPaid;
    e.party = QStringLiteral("شركت بازرگاني و خدمات پذيرايي ستاره طلايي شرق");
    e.remainingText = QStringLiteral("999,999,999");
    e.firstDate = QStringLiteral("1403/02/01");
    e.basis = accounting::loans::texts::kMonthly;
    e.countText = count;
    e.perInstalmentText = QStringLiteral("1");
    // The day count decides the basis: an empty text leaves the loan monthly, while "30" sets
    // everyDays and is carried along as the number of days. The monthly basis above is filled in
    // either way.
    e.everyDays = !days.isEmpty();
    e.daysText = days;
    return e;
}

accounting::profit::DefinitionEntry definitionRow(const QString &group, const QString &place)
{
    accounting::profit::DefinitionEntry e;
    e.row.group = QStringLiteral("درآمدها");
    e.row.text = tests::kAccount;
    // This is the credit account that booksOf puts in the chart, so the year's books must be laid
    // before such a row is added.
    e.row.code = QStringLiteral("201");
    e.row.effect = accounting::profit::texts::kAdded;
    e.groupCodeText = group;
    e.placeText = place;
    return e;
}

// The party kept as "party" saved again with its ceilings as typed, as its screen loaded it.
void partyCorrected(Desk &d, const QString &out, const QString &in)
{
    const accounting::parties::PartyService parties(d.session());
    const qint64 id = keptId(d, "party");
    accounting::parties::PartyEntry e = party(out, in);
    // The stored party replaces the one that party() filled in, so the update carries the row as
    // it stands. The typed ceilings survive this because they are texts beside `party`, not inside
    // it. The id must be of a stored party, as the result is dereferenced unchecked; the drivers'
    // set-up keeps one.
    e.party = *parties.byId(id);
    parties.update(id, e, parties.stampOf(id));
}

// A row of the profit-and-loss definition, kept as "row".
void definedRow(Desk &d)
{
    books(d);
    keep(d, "row", accounting::profit::ProfitService(d.session()).addRow(definitionRow(QStringLiteral("1"), QStringLiteral("1"))));
}
void rowCorrected(Desk &d, const accounting::profit::DefinitionEntry &e)
{
    const accounting::profit::ProfitService profit(d.session());
    // The version is read anew for each correction, since an earlier correction of the same row
    // may have moved it on. One kept from the set-up would be out of date by the second number
    // walked.
    profit.updateRow(keptId(d, "row"), e, profit.definitionVersion());
}

accounting::cheques::ReceivedEntry receivedCheque(const QString &endorsee)
{
    accounting::cheques::ReceivedEntry e;
    e.cheque.dateDue = QStringLiteral("1403/02/01");
    e.cheque.kind = accounting::cheques::texts::kKindCheque;
    e.cheque.payer = QStringLiteral("شركت بازرگاني و خدمات پذيرايي ستاره طلايي شرق");
    e.amountText = QStringLiteral("999,999,999");
    // The payer's code stays at 0 and the payer is given by name, so the endorsee's code is the
    // one code that changes between two walks.
    e.payerCodeText = QStringLiteral("0");
    e.endorseeCodeText = endorsee;
    return e;
}

accounting::cheques::IssuedEntry issuedCheque(const QString &payee)
{
    accounting::cheques::IssuedEntry e;
    e.cheque.bank = tests::kAccount;
    e.cheque.datePaid = QStringLiteral("1403/02/01");
    e.cheque.payeeName = QStringLiteral("شركت بازرگاني و خدمات پذيرايي ستاره طلايي شرق");
    e.amountText = QStringLiteral("999,999,999");
    e.payeeCodeText = payee;
    return e;
}

// An entry gives the column, the write that fills it and how the write is counted, then up to
// three steps: the desk's set-up, the write with a given number, and the write that makes the next
// number by itself. An empty {} stands for a step that is not needed. A number after them sets a
// largest value of the entry's own, as 9999 does for the year.
const Drivers accountingDrivers{
    // The codes a cheque's endorsee and an issued cheque's payee are typed with.
    {main("tbl_Daryaftany.IdNameVagozar"), "accounting.ChequeService.saveReceivable", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { accounting::cheques::ChequeService(d.session()).saveReceivable(receivedCheque(QString::number(v))); }},
    {main("Res_Pardakhti.txtCodedaryaft"), "accounting.ChequeService.saveIssued", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { accounting::cheques::ChequeService(d.session()).saveIssued(issuedCheque(QString::number(v))); }},
    // A voucher's number as typed with numbers by hand, and as the year makes it.
    {main("AccMaster.NumberSanad"), "accounting.VoucherStore.save", OpenWrite::Count,
     [](Desk &d) {
         books(d);
         numbering(d, false);
     },
     typedVoucher},
    {main("AccMaster.NumberSanad"), "accounting.VoucherStore.save", OpenWrite::Count,
     [](Desk &d) {
         books(d);
         numbering(d, true);
     },
     [](Desk &d, qint64 v) {
         // To have the year make v, the highest number is first raised to v - 1; the voucher saved
         // next then follows it. The step after this one saves with no raising, so it takes
         // whatever comes after the highest there is.
         highestAt(d.ownMain(), QStringLiteral("AccMaster"), QStringLiteral("NumberSanad"), v - 1,
                   {{QStringLiteral("YearWork"), kYear}, {QStringLiteral("DateSanad"), QStringLiteral("1403/02/01")},
                    {QStringLiteral("NoeSabt"), acc::texts::kTemporary}});
         automaticVoucher(d);
     },
     automaticVoucher},
    // The final number the posting gives.
    {main("AccGhateeMaster.NumberSanadGhatee"), "accounting.Posting.run", OpenWrite::Count,
     [](Desk &d) {
         books(d);
         numbering(d, true);
         // Two temporary vouchers are made because a posting uses one up, and this entry has two
         // steps that post.
         automaticVoucher(d);
         automaticVoucher(d);
     },
     [](Desk &d, qint64 v) {
         highestAt(d.ownMain(), QStringLiteral("AccGhateeMaster"), QStringLiteral("NumberSanadGhatee"), v - 1,
                   {{QStringLiteral("YearWork"), kYear}, {QStringLiteral("DateSanadGhatee"), QStringLiteral("1403/01/01")}});
         postedVoucher(d);
     },
     postedVoucher},
    // A fiscal year of four digits, as the register types it.
    {security("tblYearAccRes.YearAccount"), "accounting.FiscalYears.create", OpenWrite::Count, {},
     [](Desk &d, qint64 v) {
         // Only the year's number changes; the dates stay those of 1403 whatever is typed. No
         // chart is carried over, so the desk needs no earlier year and the entry no set-up.
         acc::FiscalYears(d.session().main(), d.session().security(), d.session().access)
             .create({QString::number(v), QStringLiteral("1403/01/01"), QStringLiteral("1403/12/29")}, acc::ChartCarry::None);
     },
     {}, 9999},
    // A party's two credit ceilings.
    {main("Res_Company.SaghfeEtebarOut"), "accounting.PartyService.add", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { accounting::parties::PartyService(d.session()).add(party(QString::number(v), QString()), false); }},
    {main("Res_Company.SaghfeEtebarIn"), "accounting.PartyService.add", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { accounting::parties::PartyService(d.session()).add(party(QString(), QString::number(v)), false); }},
    // A loan's number as the loans make it; its instalments and days as typed.
    {main("tblAghsat.ValDorehGhest"), "accounting.LoanService.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) {
         // The loan's number is not typed but made by the insert, so the table is first brought to
         // v - 1. That row needs no other values, which is why the last argument is empty.
         highestAt(d.ownMain(), QStringLiteral("tblAghsat"), QStringLiteral("ValDorehGhest"), v - 1, {});
         accounting::loans::LoanService(d.session()).insert(loan(QStringLiteral("1"), {}));
     },
     [](Desk &d) { accounting::loans::LoanService(d.session()).insert(loan(QStringLiteral("1"), {})); }},
    {main("tblAghsat.TedadAghsat"), "accounting.LoanService.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { accounting::loans::LoanService(d.session()).insert(loan(QString::number(v), {})); }, {}, 1200},
    {main("tblAghsat.txtMabna"), "accounting.LoanService.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { accounting::loans::LoanService(d.session()).insert(loan(QStringLiteral("1"), QString::number(v))); }, {}, 36500},
    // The final number a year's closing takes, after its highest.
    {main("AccGhateeMaster.NumberSanadGhatee"), "accounting.YearEnd.close", OpenWrite::Count, twoYearsToClose,
     [](Desk &d, qint64 v) {
         // A number above the largest cannot be reached by laying a row at v - 1 and closing 1403,
         // so 1404 is closed, whose final numbers already stand at the largest. For any other v,
         // 1403 gets a final voucher at v - 1 and its closing takes v.
         if (v > finalMost()) {
             closed(d, kYear + 1);
             return;
         }
         finalAt(d, kYear, v - 1);
         closed(d, kYear);
     },
     [](Desk &d) { closed(d, kYear + 1); }},
    // A merged voucher's number, as typed.
    {main("AccMaster.NumberSanad"), "accounting.VoucherMerge.merge", OpenWrite::Count, mergePairs, merged},
    // The number an opening voucher is converted to, as typed: an opening converts once.
    {main("AccMaster.NumberSanad"), "accounting.YearEnd.convertOpening", OpenWrite::Count, openedYear,
     [](Desk &d, qint64 v) { yearEndDone(yearEnd(d, kYear + 1).convertOpening(QString::number(v), QStringLiteral("1404/01/02"))); }, {}, 0,
     true},
    // A party's credit ceilings corrected.
    {main("Res_Company.SaghfeEtebarOut"), "accounting.PartyService.update", OpenWrite::Count,
     [](Desk &d) { keep(d, "party", accounting::parties::PartyService(d.session()).add(party(QString(), QString()), false)); },
     [](Desk &d, qint64 v) { partyCorrected(d, QString::number(v), QString()); }},
    {main("Res_Company.SaghfeEtebarIn"), "accounting.PartyService.update", OpenWrite::Count,
     [](Desk &d) { keep(d, "party", accounting::parties::PartyService(d.session()).add(party(QString(), QString()), false)); },
     [](Desk &d, qint64 v) { partyCorrected(d, QString(), QString::number(v)); }},
    // The profit-and-loss definition's group code and place.
    {main("tblSodoZiyan.txtCodeGroup"), "accounting.ProfitService.addRow", OpenWrite::Count, books,
     [](Desk &d, qint64 v) { accounting::profit::ProfitService(d.session()).addRow(definitionRow(QString::number(v), QStringLiteral("1"))); }},
    {main("tblSodoZiyan.txtNumRadif"), "accounting.ProfitService.addRow", OpenWrite::Count, books,
     [](Desk &d, qint64 v) { accounting::profit::ProfitService(d.session()).addRow(definitionRow(QStringLiteral("1"), QString::number(v))); }},
    // The same, as a row of the definition is corrected.
    {main("tblSodoZiyan.txtCodeGroup"), "accounting.ProfitService.updateRow", OpenWrite::Count, definedRow,
     [](Desk &d, qint64 v) { rowCorrected(d, definitionRow(QString::number(v), QStringLiteral("1"))); }},
    {main("tblSodoZiyan.txtNumRadif"), "accounting.ProfitService.updateRow", OpenWrite::Count, definedRow,
     [](Desk &d, qint64 v) { rowCorrected(d, definitionRow(QStringLiteral("1"), QString::number(v))); }},
};

// Three lists for what the drivers leave out: columns that hold another column's values, paired
// with that column; columns whose values are not open numbers, with the reason; and single writes
// that give a driven column a fixed number. YearEnd.close is in both tables on purpose, driven for
// its final number and listed here for the voucher's own.
const Others accountingOthers{
    {
        {main("AccMaster.NumberGhatee"), main("AccGhateeMaster.NumberSanadGhatee")},
        {main("AccSubMaster.R_NumberSanad"), main("AccMaster.NumberSanad")},
        {main("AccSubMaster.R_NumberGhatee"), main("AccGhateeMaster.NumberSanadGhatee")},
        {main("AccOpenSanad.NumberSanadOpen"), main("AccMaster.NumberSanad")},
        {main("AccCodeCol.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccCodeMoeen.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccCodeTafsili.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccTotalCode.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccMaster.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccSubMaster.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccSetting.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccGhateeMaster.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccBedAndBesMaster.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("ComEmza.YearWork"), security("tblYearAccRes.YearAccount")},
        {main("AccMaster.CodeUser"), security("UserMaster.MasterID")},
        {main("AccMaster.CodeUserModify"), security("UserMaster.MasterID")},
        {main("AccMaster.CodeUserEnd"), security("UserMaster.MasterID")},
        {main("AccGhateeMaster.CodeUserGhatee"), security("UserMaster.MasterID")},
        {main("AccGhateeMaster.CodeUserModifyGhatee"), security("UserMaster.MasterID")},
        {main("tbl_Daryaftany.IdCompany"), main("Res_Company.IdCompany")},
        {main("tblAghsat.IdNameVagozar"), main("Res_Company.IdCompany")},
        {main("tblAghsatSub.R_IDAghsat"), main("tblAghsat.IdAghsat")},
        {main("tblNote.R_IDAghsatSub"), main("tblAghsatSub.IdAghsatSub")},
    },
    {
        {main("AccMaster.TypeSanad"), "a voucher's type: one of the nine items of its list, 0 to 8"},
        {main("AccSubMaster.NumberRadif"), "a line's place among its voucher's lines, counted as they are written"},
        {main("AccBedAndBesMaster.MahiyatBedAndBes"), "an account's side of its balance, as its chart names it"},
        {main("AccBedAndBesMaster.MahiyatMablagh"), "the side of a balance's amount, from the lines' debits and credits"},
        {main("ComEmza.Type"), "one of the five kinds of report a signature block is for"},
        {main("tbl_Daryaftany.CheckBargashti"), "a cheque returned or not: a tick"},
        {main("tbl_Daryaftany.chkVagozar"), "a cheque endorsed or not: a tick"},
        {main("tbl_Daryaftany.IdBank"), "stored as 0 by every write: the cheque names its bank by name"},
        {main("tbl_Setings.SetDaryaft"), "no write of the program stores it: the cheques' settings are read only"},
        {main("tbl_Setings.SetPardakht"), "no write of the program stores it: the cheques' settings are read only"},
        {main("tbl_Setings.AlarmTime"), "no write of the program stores it: the cheques' settings are read only"},
        {main("tblNote.DarajeAlarm"), "a note's alarm level: one of its list's items"},
        {main("tblAghsat.chkMabna"), "an instalment basis of days or months: a tick"},
    },
    {
        {main("AccMaster.NumberSanad"), "accounting.YearEnd.close", "the closing voucher's own number, 999,999, which no other voucher takes"},
        {main("AccMaster.NumberSanad"), "accounting.YearEnd.openCurrent", "the opening voucher's own number, -1"},
        {main("AccGhateeMaster.NumberSanadGhatee"), "accounting.YearEnd.openCurrent", "the opening's final number, 1, in a year with no final voucher yet"},
    }};

} // namespace tarvelo::tests::whole::accounting_numbers
