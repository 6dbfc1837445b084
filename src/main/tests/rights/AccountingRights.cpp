// The accounting write services, driven by the walk over every right: each
// write as its screen calls it, with the rows it needs arranged at full
// rights on a year 1403 whose chart holds a cash and a capital account.
#include "accounting/chart/ChartService.h"
#include "common/testing/TestDatabase.h"
#include "accounting/cheques/ChequeService.h"
#include "accounting/cheques/ChequeTexts.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/FiscalYears.h"
#include "accounting/core/HeldOpen.h"
#include "accounting/core/Posting.h"
#include "accounting/core/Reversal.h"
#include "accounting/core/Signatures.h"
#include "accounting/core/VoucherMerge.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/core/YearEnd.h"
#include "accounting/loans/LoanService.h"
#include "accounting/loans/LoanTexts.h"
#include "accounting/notes/NoteService.h"
#include "accounting/notes/NoteTexts.h"
#include "accounting/parties/PartyService.h"
#include "accounting/profit/ProfitService.h"
#include "accounting/profit/ProfitTexts.h"
#include "accounting/vouchers/VoucherEditing.h"
#include "common/core/AppError.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/rights/RightsWalk.h"

using namespace tarvelo;

namespace {
// Named apart: the walk's files share one translation unit.
namespace accountingwalk {
using tarvelo::tests::rights::Desk;
namespace acc = tarvelo::accounting::core;
namespace chart = tarvelo::accounting::chart;

// The year books() builds and the voucher drivers name outright when they open a store. The later
// years in the table below, 1404 to 1406, are ones a driver registers or creates itself.
constexpr int kYear = 1403;
// Nine digits, the same figure the cheque, loan and party entries give as the text 999,999,999. A
// double holds whole numbers of this size exactly, so the debit and credit made from it compare
// equal.
constexpr double kLargest = 999999999;
// A 45-letter name, as a supplier is really called.
const QString kPartyName = QStringLiteral("شركت بازرگاني و خدمات پذيرايي ستاره طلايي شرق");

// Reads back as text what an arranging step stored under the key. A voucher number kept as the int
// 1 comes back as "1", and a key that was not stored gives an empty text.
QString kept(Desk &d, const char *key) { return d.kept.value(QString::fromLatin1(key)).toString(); }

// Asked of the session at each call and not held on to, so a writer used while arranging is not
// carried over into the write that is walked.
acc::Writer writer(Desk &d) { return acc::writerOf(d.session()); }

// A general account with one subsidiary account in the year's chart, on the desk's own handle.
void account(Desk &d, int year, const char *col, const QString &mandeh)
{
    // The one code ties the four rows together: the general account, its subsidiary pointing back
    // through R_Col, and the two AccTotalCode rows. They are inserted directly and not through
    // ChartService, so arranging a chart does not depend on the service other drivers test.
    const QString code = QString::fromLatin1(col);
    const db::Database &main = d.ownMain();
    main.insert(QStringLiteral("AccCodeCol"), {{QStringLiteral("Col"), code}, {QStringLiteral("DescriptionCol"), tests::kAccount},
                                               {QStringLiteral("Mandeh"), mandeh}, {QStringLiteral("Mahiyat"), QStringLiteral("دائمي")},
                                               {QStringLiteral("YearWork"), year}});
    main.insert(QStringLiteral("AccCodeMoeen"), {{QStringLiteral("Moeen"), QStringLiteral("0001")}, {QStringLiteral("R_Col"), code},
                                                 {QStringLiteral("DescriptionMoeen"), tests::kAccount}, {QStringLiteral("YearWork"), year}});
    // AccTotalCode takes two rows for one account: this one for the general account alone, with no
    // Moeen, and the next for the pair of general and subsidiary. With 101 they are 101 by itself
    // and 101 with 0001.
    main.insert(QStringLiteral("AccTotalCode"), {{QStringLiteral("Col"), code}, {QStringLiteral("DescriptionCol"), tests::kAccount},
                                                 {QStringLiteral("YearWork"), year}});
    main.insert(QStringLiteral("AccTotalCode"), {{QStringLiteral("Col"), code}, {QStringLiteral("DescriptionCol"), tests::kAccount},
                                                 {QStringLiteral("Moeen"), QStringLiteral("0001")}, {QStringLiteral("DescriptionMoeen"), tests::kAccount},
                                                 {QStringLiteral("YearWork"), year}});
}

// Year 1403 registered with its chart: cash (debit) and capital (credit), both permanent.
void books(Desk &d)
{
    // These two codes are repeated as literals elsewhere: newVoucher() books on both, kUnderCash
    // names 101 and definitionRow() names 201. A code changed here has to change there too.
    account(d, kYear, "101", QStringLiteral("بدهكار"));
    account(d, kYear, "201", QStringLiteral("بستانكار"));
    // The register of years is in the security database while the accounts are in the main one, so
    // a usable year takes both parts.
    fixture::registerYearIn(d.own(db::Role::Security), kYear);
}

// One voucher line on subsidiary 0001 of the given account, the one account() creates. The caller
// fills one side and passes 0 for the other.
acc::VoucherLine line(const char *col, double debit, double credit)
{
    acc::VoucherLine l;
    l.col = QString::fromLatin1(col);
    l.moeen = QStringLiteral("0001");
    l.tafsili = QStringLiteral("000000");
    l.descRadif = tests::kAccount;
    l.debit = debit;
    l.credit = credit;
    return l;
}

// A balanced voucher of two lines: an amount of 5 gives 5 in debit on 101 and 5 in credit on 201.
// No number is set, so callers take it from the save's result. Both accounts must be in the chart,
// which is why the drivers that save a voucher run books() first.
acc::SaveRequest newVoucher(double amount)
{
    acc::SaveRequest r;
    r.mode = acc::SaveMode::New;
    r.voucher.header.description = tests::longName().left(70);
    r.voucher.header.type = acc::TypeNormal;
    r.voucher.lines = {line("101", amount, 0), line("201", 0, amount)};
    return r;
}

// Agrees to whatever a service asks, without looking at the text, so a write that stops for a
// confirmation goes on with nobody at the screen.
const acc::Ask yes = [](const QString &) { return true; };

// A stored temporary voucher; its number.
int saved(Desk &d, double amount = kLargest)
{
    // Saves through the store itself, not through VoucherEditing. The same helper is the arranging
    // step of many drivers and the walked write of VoucherStore.save. Each call stores another
    // voucher, which the merge and reverseDownTo drivers rely on to get two.
    const acc::SaveResult r = acc::VoucherStore(d.session().main(), kYear).save(newVoucher(amount), writer(d), yes);
    // The store reports a refusal in its result. It is thrown here so that a failed arrangement
    // stops at once and does not hand on a number that was not stored.
    if (!r.saved)
        throw UserRefusal(r.refusal);
    return r.number;
}

// Turns an outcome that a service returns into a UserRefusal, so that a refusal handed back and
// one thrown by the service leave a driver the same way. The message becomes the text of the
// refusal.
void thrownUnless(bool done, const QString &message)
{
    if (!done)
        throw UserRefusal(message);
}

void posted(Desk &d, int number)
{
    // The range runs from the number to itself, so one call asks for one voucher, and a driver
    // that needs two posted calls this twice.
    acc::PostingRequest p;
    p.fromNumber = p.toNumber = number;
    const acc::PostingOutcome out = acc::Posting(d.session().main(), kYear, writer(d)).run(p);
    thrownUnless(out.done, out.message);
}

// A stored voucher held open for an edit or a delete by the desk's user.
int held(Desk &d, acc::OpenMode mode)
{
    // Stores its own voucher first, so callers need books() but no voucher. The mode has to suit
    // the write that follows: Edit for leaving and releasing, Delete for the two drivers that
    // delete a temporary voucher.
    const int number = saved(d);
    acc::OpenRequest o;
    o.number = number;
    o.mode = mode;
    const acc::OpenResult r = acc::VoucherStore(d.session().main(), kYear).openForEditor(o, writer(d), yes);
    // The hold is what callers need, so locked is what is checked: without it the driver would go
    // on to leave, release or delete a voucher nobody holds.
    thrownUnless(r.locked, r.refusal);
    return number;
}

// The year is a parameter because a year end spans two: closing and its removal run on 1403, while
// opening, its removal and its conversion run on 1404.
acc::YearEnd yearEnd(Desk &d, int year) { return acc::YearEnd(d.session().main(), d.session().security(), year, writer(d)); }
acc::FiscalYears fiscalYears(Desk &d) { return acc::FiscalYears(d.session().main(), d.session().security(), d.session().access); }

// Only the first message is passed on. The check for an empty list comes first because first() may
// not be called on one; such a result gives an empty text.
QString firstText(const acc::YearEndResult &r) { return r.messages.isEmpty() ? QString() : r.messages.first().text; }

// One request for both uses of a closing, the arranging in closedYear() and the walked
// YearEnd.close. Its date lies in kYear, so the two have to be changed together.
acc::ClosingRequest closing()
{
    acc::ClosingRequest r;
    r.date = QStringLiteral("1403/12/28");
    r.description = QStringLiteral("ثبت بابت سند اختتاميه");
    return r;
}

// 1403 posted and closed, 1404 registered with the chart carried.
void closedYear(Desk &d)
{
    books(d);
    // The inner call runs first: the voucher is stored, then its number is posted. This needs the
    // chart from the line above and has to be finished before the closing below.
    posted(d, saved(d));
    const acc::YearEndResult r = yearEnd(d, kYear).close(closing());
    thrownUnless(r.done, firstText(r));
    // Nothing else here gives 1404 any accounts. The chart that openCurrent works with later is
    // the one carried over by this call, so ChartCarry::All matters to the drivers built on
    // closedYear().
    fiscalYears(d).create({QStringLiteral("1404"), QStringLiteral("1404/01/01"), QStringLiteral("1404/12/29")}, acc::ChartCarry::All);
}

// 1404 opened from 1403's closing.
void openedNextYear(Desk &d)
{
    closedYear(d);
    // Runs on 1404 and not on kYear. It is the same call the openCurrent driver walks, here only
    // arranging for removeOpening and convertOpening.
    const acc::YearEndResult r = yearEnd(d, 1404).openCurrent(QStringLiteral("1404/01/01"), QStringLiteral("ثبت بابت سند افتتاحيه"));
    thrownUnless(r.done, firstText(r));
}

// The common ending of the year end drivers: the result is judged by done, and a refusal carries
// the first message.
void yearEndDone(const acc::YearEndResult &r) { thrownUnless(r.done, firstText(r)); }

// ---- the chart

chart::ChartService chartService(Desk &d) { return chart::ChartService(d.session()); }

// One code at one level of the chart. The code is a plain pointer, which stays valid after copying
// because the table below passes string literals.
struct ChartCase {
    chart::Level level;
    chart::Scope scope;
    const char *code;
};
// Names the account and subsidiary that books() creates, so the codes saved under it have a
// parent. It has to stand above accountingDrivers: objects at namespace scope in one source are
// initialised in the order they are written, and that table copies this one while it is built.
const chart::Scope kUnderCash{QStringLiteral("101"), tests::kAccount, QStringLiteral("0001"), tests::kAccount};

void savedCode(Desk &d, const ChartCase &c)
{
    const chart::ChartService service = chartService(d);
    const chart::PanelRow row{chart::PanelRow::State::New, QString(), QString::fromLatin1(c.code), tests::kAccount};
    // The panel's version is read in the same call that saves, so the save is checked against the
    // panel as it stands now. A result that holds something is a refusal, and one that is empty
    // means the row went in.
    const auto stop = service.savePanel(c.level, c.scope, {row}, yes, service.panelVersion(c.level, c.scope));
    if (stop)
        throw UserRefusal(stop->message);
}

// Reads the panel's version anew, because savedCode() has changed the panel since the version it
// used itself. A version kept from before that save would describe a panel without the code.
void removedCode(Desk &d, const ChartCase &c)
{
    const chart::ChartService service = chartService(d);
    service.remove(c.level, QString::fromLatin1(c.code), c.scope, service.panelVersion(c.level, c.scope));
}

// Builds the driver for a save at one chart level. The case is captured by value, as the lambda is
// run long after this function's parameter is gone.
tests::rights::Driver saveCode(const char *service, ChartCase c)
{
    return {service, [](Desk &d) { books(d); }, [c](Desk &d) { savedCode(d, c); }};
}

// Builds the driver for a removal by saving the very same case first, so the code removed is sure
// to be there. The table gives removals other codes than saves, such as 120 against 110.
tests::rights::Driver removeCode(const char *service, ChartCase c)
{
    return {service,
            [c](Desk &d) {
                // The chart comes before the code: the Moeen and Tafsili cases are saved under
                // account 101, which has to exist by then.
                books(d);
                savedCode(d, c);
            },
            [c](Desk &d) { removedCode(d, c); }};
}

// ---- cheques, notes, loans, parties, the profit definition

accounting::cheques::ReceivedEntry receivedCheque()
{
    // The amount and the codes are filled in as text, as they would be typed, so the service's own
    // reading of them is part of the write. The same entry serves the save driver and the
    // arranging of the delete.
    accounting::cheques::ReceivedEntry e;
    e.cheque.dateDue = QStringLiteral("1403/02/01");
    e.cheque.kind = accounting::cheques::texts::kKindCheque;
    e.cheque.payer = kPartyName;
    e.amountText = QStringLiteral("999,999,999");
    e.payerCodeText = QStringLiteral("0");
    e.endorseeCodeText = QStringLiteral("0");
    return e;
}

accounting::cheques::IssuedEntry issuedCheque()
{
    // The counterpart of receivedCheque() for a cheque paid out: the long party name goes in as
    // the payee, and the bank is given as well.
    accounting::cheques::IssuedEntry e;
    e.cheque.bank = tests::kAccount;
    e.cheque.datePaid = QStringLiteral("1403/02/01");
    e.cheque.payeeName = kPartyName;
    e.amountText = QStringLiteral("999,999,999");
    e.payeeCodeText = QStringLiteral("0");
    return e;
}

accounting::notes::NoteEntry note()
{
    // A complete note, so that the update driver can start from a second copy and change one
    // field. The level is the first of the texts the notes define, not a literal of its own.
    accounting::notes::NoteEntry e;
    e.note.type = QStringLiteral("كاري");
    e.note.title = kPartyName;
    e.note.date = QStringLiteral("1403/01/01");
    e.note.text = tests::longName();
    e.levelText = accounting::notes::texts::kLevels.at(0);
    return e;
}

accounting::loans::LoanEntry loan()
{
    // The figures agree with each other: 3 instalments of 333,333,333 make exactly the 999,999,999
    // remaining. Whoever changes the count or one amount has to change the others to match.
    accounting::loans::LoanEntry e;
    e.kind = accounting::loans::texts::kPaid;
    e.party = kPartyName;
    e.remainingText = QStringLiteral("999,999,999");
    e.firstDate = QStringLiteral("1403/02/01");
    e.basis = accounting::loans::texts::kMonthly;
    e.countText = QStringLiteral("3");
    e.perInstalmentText = QStringLiteral("333,333,333");
    return e;
}

accounting::parties::PartyEntry party()
{
    // Sets only the company name and the credit, and leaves the other fields at their defaults.
    // The credit is text outside the party record, so replacing e.party does not touch it.
    accounting::parties::PartyEntry e;
    e.party.companyName = kPartyName;
    e.creditOutText = QStringLiteral("999,999,999");
    return e;
}

accounting::profit::DefinitionEntry definitionRow()
{
    // Refers to account 201, which is why the three profit drivers call books() before they add
    // this row.
    accounting::profit::DefinitionEntry e;
    e.row.group = QStringLiteral("درآمدها");
    e.row.text = tests::kAccount;
    e.row.code = QStringLiteral("201");
    e.row.effect = accounting::profit::texts::kAdded;
    e.groupCodeText = QStringLiteral("1");
    e.placeText = QStringLiteral("1");
    return e;
}

// An entry holds the service name, the arranging step and the walked write, with nullptr where
// nothing has to be arranged. Arranging and writing are separate functions, so numbers and
// versions pass between them through d.kept. Work done in the arranging step is not part of the
// write, so anything the write merely needs belongs there.
const tests::rights::Drivers accountingDrivers{
    // ---- vouchers
    {"accounting.VoucherStore.save", [](Desk &d) { books(d); }, [](Desk &d) { saved(d); }},
    {"accounting.VoucherEditing.save", [](Desk &d) { books(d); },
     [](Desk &d) {
         const acc::SaveResult r = accounting::vouchers::VoucherEditing(d.session()).save(newVoucher(kLargest), yes);
         thrownUnless(r.saved, r.refusal);
     }},
    {"accounting.VoucherStore.openForEditor",
     [](Desk &d) {
         books(d);
         // Stored but not opened, because the opening is itself the write walked here; held()
         // would already have done it.
         d.kept[QStringLiteral("voucher")] = saved(d);
     },
     [](Desk &d) {
         acc::OpenRequest o;
         o.number = int(keptId(d, "voucher"));
         o.mode = acc::OpenMode::Edit;
         const acc::OpenResult r = acc::VoucherStore(d.session().main(), kYear).openForEditor(o, writer(d), yes);
         thrownUnless(r.locked, r.refusal);
     }},
    {"accounting.VoucherStore.leave",
     [](Desk &d) {
         books(d);
         // Leaving needs a voucher that is held, so the arranging opens it, and the same user's
         // writer then leaves it.
         d.kept[QStringLiteral("voucher")] = held(d, acc::OpenMode::Edit);
     },
     [](Desk &d) { acc::VoucherStore(d.session().main(), kYear).leave(int(keptId(d, "voucher")), writer(d)); }},
    {"accounting.VoucherStore.deleteTemporary",
     [](Desk &d) {
         books(d);
         const int number = held(d, acc::OpenMode::Delete);
         d.kept[QStringLiteral("voucher")] = number;
         // The stamp is taken after the voucher was opened, so it describes the voucher as the
         // delete will find it, including whatever the opening changed.
         keep(d, "version", acc::VoucherStore(d.session().main(), kYear).stampOf(number).stamp());
     },
     [](Desk &d) { acc::VoucherStore(d.session().main(), kYear).deleteTemporary(int(keptId(d, "voucher")), keptVersion(d), writer(d)); }},
    {"accounting.VoucherEditing.deleteTemporary",
     [](Desk &d) {
         books(d);
         const int number = held(d, acc::OpenMode::Delete);
         d.kept[QStringLiteral("voucher")] = number;
         // Arranged just as for the store's own delete. The write differs: VoucherEditing works
         // from the session and is given no year and no writer.
         keep(d, "version", acc::VoucherStore(d.session().main(), kYear).stampOf(number).stamp());
     },
     [](Desk &d) { accounting::vouchers::VoucherEditing(d.session()).deleteTemporary(int(keptId(d, "voucher")), keptVersion(d)); }},
    {"accounting.VoucherMerge.choose",
     [](Desk &d) {
         books(d);
         d.kept[QStringLiteral("voucher")] = saved(d);
     },
     [](Desk &d) { acc::VoucherMerge(d.session().main(), kYear).choose(kept(d, "voucher"), QString(), false, writer(d)); }},
    {"accounting.VoucherMerge.merge",
     [](Desk &d) {
         books(d);
         d.kept[QStringLiteral("first")] = saved(d);
         d.kept[QStringLiteral("second")] = saved(d);
     },
     [](Desk &d) {
         const acc::VoucherMerge merge(d.session().main(), kYear);
         acc::MergeRequest m;
         // The free number is asked for at the write, when both source vouchers are already stored
         // and their numbers are taken.
         m.number = QString::number(merge.nextFreeNumber());
         m.date = acc::VoucherStore(d.session().main(), kYear).load(int(keptId(d, "second")))->header.date;
         m.description = tests::longName().left(70);
         // Both sources were saved with the default amount, so a debit line from one and a credit
         // line from the other balance: 999999999 against 999999999. Different amounts in the
         // arranging step would break this.
         m.first = acc::MergeSource{int(keptId(d, "first")), {1}, true};
         m.second = acc::MergeSource{int(keptId(d, "second")), {2}, true};
         const acc::MergeResult r = merge.merge(m, writer(d));
         thrownUnless(r.done, r.message);
     }},
    {"accounting.AccountingSettingsStore.save", nullptr,
     [](Desk &d) {
         const acc::AccountingSettingsStore store(d.session().main(), kYear);
         acc::AccountingSettings a = store.read();
         // Flipped and not set to a fixed value, so the save changes something whatever was stored
         // before. The other settings go back as they were read.
         a.unbalancedAllowed = !a.unbalancedAllowed;
         store.save(a, d.session().access, d.session().security(), store.stampOf());
     }},
    {"accounting.Signatures.save", nullptr,
     [](Desk &d) {
         const acc::Signatures signatures(d.session().main(), kYear);
         acc::SignatureBlock b = signatures.read(1);
         // One name is replaced in the block as read, so the rest of the block is saved unchanged.
         b.names[1] = kPartyName;
         signatures.save(1, b, d.session().access, d.session().security(), signatures.stampOf(1));
     }},
    // ---- posting and held vouchers
    {"accounting.Posting.run",
     [](Desk &d) {
         books(d);
         d.kept[QStringLiteral("voucher")] = saved(d);
     },
     [](Desk &d) { posted(d, int(keptId(d, "voucher"))); }},
    {"accounting.Reversal.reverseLast",
     [](Desk &d) {
         books(d);
         posted(d, saved(d));
     },
     [](Desk &d) {
         // The literal 1 counts on the arranged voucher being the first of the year. Storing or
         // posting another one before it would make the number and its stamp name a different
         // voucher.
         const acc::ReversalOutcome out = acc::Reversal(d.session().main(), kYear, d.session().access).reverseLast(1, acc::VoucherStore(d.session().main(), kYear).finalStampOf(1));
         thrownUnless(out.done, out.message);
     }},
    {"accounting.Reversal.reverseDownTo",
     [](Desk &d) {
         books(d);
         posted(d, saved(d));
         // A second voucher, of amount 1, is posted on its own after the first, so that there is
         // more than one to go back over when reversing down to 1.
         posted(d, saved(d, 1));
     },
     [](Desk &d) {
         const acc::ReversalOutcome out = acc::Reversal(d.session().main(), kYear, d.session().access).reverseDownTo(1);
         thrownUnless(out.done, out.message);
     }},
    {"accounting.HeldOpen.releaseVoucher",
     [](Desk &d) {
         books(d);
         held(d, acc::OpenMode::Edit);
     },
     [](Desk &d) {
         // Inside this lambda the local name hides the helper held() that arranged the voucher.
         // The list from all() is read at the write, so it includes that hold.
         const acc::HeldOpen held(d.session().main());
         held.releaseVoucher(QString::number(kYear), 1, held.all(), d.session().access);
     }},
    {"accounting.HeldOpen.releaseYear",
     [](Desk &d) {
         books(d);
         held(d, acc::OpenMode::Edit);
     },
     [](Desk &d) {
         const acc::HeldOpen held(d.session().main());
         // Releases by year, so unlike releaseVoucher it needs no voucher number. The year is
         // passed as text in both.
         held.releaseYear(QString::number(kYear), held.all(), d.session().access);
     }},
    // ---- fiscal years and the year end
    {"accounting.FiscalYears.create", [](Desk &d) { books(d); },
     [](Desk &d) {
         fiscalYears(d).create({QStringLiteral("1404"), QStringLiteral("1404/01/01"), QStringLiteral("1404/12/29")}, acc::ChartCarry::All);
     }},
    {"accounting.FiscalYears.remove",
     [](Desk &d) { fixture::registerYearIn(d.own(db::Role::Security), 1405); },
     [](Desk &d) { fiscalYears(d).remove(1405); }},
    {"accounting.FiscalYears.removeWithVouchers",
     [](Desk &d) { fixture::registerYearIn(d.own(db::Role::Security), 1405); },
     [](Desk &d) { fiscalYears(d).removeWithVouchers(1405, fiscalYears(d).temporaryCount(1405)); }},
    {"accounting.YearEnd.close",
     [](Desk &d) {
         books(d);
         // Arranged as closedYear() does up to this point and no further, since the closing is the
         // write walked here.
         posted(d, saved(d));
     },
     [](Desk &d) { yearEndDone(yearEnd(d, kYear).close(closing())); }},
    {"accounting.YearEnd.removeYearEnd", [](Desk &d) { closedYear(d); },
     [](Desk &d) { yearEndDone(yearEnd(d, kYear).removeYearEnd(true, false)); }},
    {"accounting.YearEnd.openCurrent", [](Desk &d) { closedYear(d); },
     [](Desk &d) { yearEndDone(yearEnd(d, 1404).openCurrent(QStringLiteral("1404/01/01"), QStringLiteral("ثبت بابت سند افتتاحيه"))); }},
    {"accounting.YearEnd.removeOpening", [](Desk &d) { openedNextYear(d); },
     [](Desk &d) { yearEndDone(yearEnd(d, 1404).removeOpening()); }},
    {"accounting.YearEnd.convertOpening", [](Desk &d) { openedNextYear(d); },
     [](Desk &d) { yearEndDone(yearEnd(d, 1404).convertOpening(QStringLiteral("5"), QStringLiteral("1404/01/02"))); }},
    // ---- the chart of accounts
    saveCode("accounting.ChartService.saveCol", {chart::Level::Col, {}, "110"}),
    saveCode("accounting.ChartService.saveMoeen", {chart::Level::Moeen, kUnderCash, "0002"}),
    saveCode("accounting.ChartService.saveTafsili", {chart::Level::Tafsili, kUnderCash, "000002"}),
    saveCode("accounting.ChartService.saveMarkaz", {chart::Level::Markaz, {}, "000010"}),
    saveCode("accounting.ChartService.saveJoze", {chart::Level::Joze, {}, "000010"}),
    removeCode("accounting.ChartService.removeCol", {chart::Level::Col, {}, "120"}),
    removeCode("accounting.ChartService.removeMoeen", {chart::Level::Moeen, kUnderCash, "0003"}),
    removeCode("accounting.ChartService.removeTafsili", {chart::Level::Tafsili, kUnderCash, "000003"}),
    removeCode("accounting.ChartService.removeMarkaz", {chart::Level::Markaz, {}, "000011"}),
    removeCode("accounting.ChartService.removeJoze", {chart::Level::Joze, {}, "000011"}),
    {"accounting.ChartService.copyYear",
     [](Desk &d) {
         // The source year needs a chart to copy; the target below is only registered and gets no
         // accounts of its own.
         books(d);
         fixture::registerYearIn(d.own(db::Role::Security), 1406); // the year copied into
     },
     [](Desk &d) { chartService(d).copyYear(kYear, 1406); }},
    {"accounting.ChartService.saveNature", [](Desk &d) { books(d); },
     [](Desk &d) {
         const chart::ChartService service = chartService(d);
         // The version is taken before the natures are read. A change falling between the two then
         // leaves the version older than the rows, never newer.
         const db::Loaded loaded = service.naturesVersion();
         chart::Nature n = service.natures().first();
         // Swaps between the two words so that the saved value always differs from the stored one:
         // the permanent nature books() gives becomes temporary, and anything other than temporary
         // becomes permanent.
         n.mahiyat = n.mahiyat == QStringLiteral("موقت") ? QStringLiteral("دائمي") : QStringLiteral("موقت");
         service.saveNature(n, loaded);
     }},
    // ---- cheques
    {"accounting.ChequeService.saveReceivable", nullptr,
     [](Desk &d) { accounting::cheques::ChequeService(d.session()).saveReceivable(receivedCheque()); }},
    {"accounting.ChequeService.deleteReceivable",
     [](Desk &d) { d.kept[QStringLiteral("cheque")] = accounting::cheques::ChequeService(d.session()).saveReceivable(receivedCheque()); },
     [](Desk &d) {
         const accounting::cheques::ChequeService cheques(d.session());
         const qint64 id = keptId(d, "cheque");
         // The delete is handed the cheque as it is stored now, not the entry it was saved from.
         // Dereferencing the lookup relies on the arranging step having saved that cheque.
         cheques.deleteReceivable(id, *cheques.receivable(id));
     }},
    {"accounting.ChequeService.saveIssued", nullptr,
     [](Desk &d) { accounting::cheques::ChequeService(d.session()).saveIssued(issuedCheque()); }},
    {"accounting.ChequeService.deleteIssued",
     [](Desk &d) { d.kept[QStringLiteral("cheque")] = accounting::cheques::ChequeService(d.session()).saveIssued(issuedCheque()); },
     [](Desk &d) {
         const accounting::cheques::ChequeService cheques(d.session());
         const qint64 id = keptId(d, "cheque");
         cheques.deleteIssued(id, *cheques.issuedCheque(id));
     }},
    // ---- notes and loans
    {"accounting.NoteService.add", nullptr, [](Desk &d) { accounting::notes::NoteService(d.session()).add(note()); }},
    {"accounting.NoteService.update",
     [](Desk &d) { d.kept[QStringLiteral("note")] = accounting::notes::NoteService(d.session()).add(note()); },
     [](Desk &d) {
         const accounting::notes::NoteService notes(d.session());
         const qint64 id = keptId(d, "note");
         accounting::notes::NoteEntry e = note();
         // Only the text differs from the note that was added, so the update has exactly one field
         // to change.
         e.note.text = kPartyName;
         notes.update(id, e, QString(), notes.stampOf(id));
     }},
    {"accounting.NoteService.remove",
     [](Desk &d) { d.kept[QStringLiteral("note")] = accounting::notes::NoteService(d.session()).add(note()); },
     [](Desk &d) {
         const accounting::notes::NoteService notes(d.session());
         const qint64 id = keptId(d, "note");
         notes.remove(id, QString(), notes.stampOf(id));
     }},
    {"accounting.NoteService.announceInstalments",
     [](Desk &d) { d.kept[QStringLiteral("loan")] = accounting::loans::LoanService(d.session()).insert(loan()); },
     [](Desk &d) {
         const auto instalments = accounting::loans::LoanService(d.session()).instalments(keptId(d, "loan"));
         // The day given lies one month before the loan's first instalment, due on 1403/02/01.
         accounting::notes::NoteService(d.session()).announceInstalments(instalments, QStringLiteral("1403/01/01"));
     }},
    {"accounting.LoanService.write", nullptr, [](Desk &d) { accounting::loans::LoanService(d.session()).insert(loan()); }},
    {"accounting.LoanService.receive",
     [](Desk &d) {
         const accounting::loans::LoanService loans(d.session());
         const qint64 number = loans.insert(loan());
         d.kept[QStringLiteral("loan")] = number;
         // first() relies on the loan having instalments, and loan() asks for three. Its id is
         // kept along with the loan's number because receive takes both.
         d.kept[QStringLiteral("instalment")] = loans.instalments(number).first().id;
         // The loan as the instalments tab listed it.
         d.kept[QStringLiteral("version")] = loans.stampOf(number).stamp();
     },
     [](Desk &d) {
         accounting::loans::LoanService(d.session())
             .receive(keptId(d, "instalment"), QStringLiteral("1403/02/01"), keptId(d, "loan"), keptVersion(d));
     }},
    {"accounting.LoanService.remove",
     [](Desk &d) { d.kept[QStringLiteral("loan")] = accounting::loans::LoanService(d.session()).insert(loan()); },
     [](Desk &d) {
         const accounting::loans::LoanService loans(d.session());
         // The stamp is read at the removal itself, while the receive driver above passes one kept
         // from its arranging step.
         loans.remove(keptId(d, "loan"), loans.stampOf(keptId(d, "loan")));
     }},
    // ---- parties
    {"accounting.PartyService.add", nullptr, [](Desk &d) { accounting::parties::PartyService(d.session()).add(party(), true); }},
    {"accounting.PartyService.update",
     [](Desk &d) { d.kept[QStringLiteral("party")] = accounting::parties::PartyService(d.session()).add(party(), false); },
     [](Desk &d) {
         const accounting::parties::PartyService parties(d.session());
         const qint64 id = keptId(d, "party");
         accounting::parties::PartyEntry e = party();
         // The whole record is replaced by the stored one, so the flipped flag is the only
         // difference in it. The credit text still comes from party(), which is also what was
         // saved.
         e.party = *parties.byId(id);
         e.party.inactive = !e.party.inactive;
         parties.update(id, e, parties.stampOf(id));
     }},
    {"accounting.PartyService.remove",
     [](Desk &d) { d.kept[QStringLiteral("party")] = accounting::parties::PartyService(d.session()).add(party(), false); },
     [](Desk &d) {
         const accounting::parties::PartyService parties(d.session());
         parties.remove(keptId(d, "party"), parties.stampOf(keptId(d, "party")));
     }},
    // ---- the profit-and-loss definition
    {"accounting.ProfitService.addRow", [](Desk &d) { books(d); },
     [](Desk &d) { accounting::profit::ProfitService(d.session()).addRow(definitionRow()); }},
    {"accounting.ProfitService.updateRow",
     [](Desk &d) {
         books(d);
         // The id comes from the row just added. The update then turns its effect from added to
         // deducted, so the stored row really changes.
         d.kept[QStringLiteral("row")] = accounting::profit::ProfitService(d.session()).addRow(definitionRow());
     },
     [](Desk &d) {
         const accounting::profit::ProfitService profit(d.session());
         accounting::profit::DefinitionEntry e = definitionRow();
         e.row.effect = accounting::profit::texts::kDeducted;
         profit.updateRow(keptId(d, "row"), e, profit.definitionVersion());
     }},
    {"accounting.ProfitService.removeRow",
     [](Desk &d) {
         books(d);
         d.kept[QStringLiteral("row")] = accounting::profit::ProfitService(d.session()).addRow(definitionRow());
     },
     [](Desk &d) {
         const accounting::profit::ProfitService profit(d.session());
         // The version is that of the whole definition and takes no row id. It is read here, after
         // the arranging step added the row, because an earlier one would not know of it.
         profit.removeRow(keptId(d, "row"), profit.definitionVersion());
     }},
};

// The send writes another program's file, which the walk's snapshot of the
// shared databases does not hold.
const tests::rights::Elsewhere accountingElsewhere{
    {"accounting.ServicesTransfer.send", "TransferTest.BelowTheEditLevelNothingIsSentAndAtItTheVoucherIs"},
};

} // namespace accountingwalk
} // namespace
