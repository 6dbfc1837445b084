// The accounting writes from an older screen. A voucher is written under the
// edit lock its opening took, which its own tests cover; the chart's panels,
// the settings, signatures, notes, loans, cheques, parties and the profit
// definition carry the version their screens read.
#include "accounting/chart/ChartService.h"
#include "accounting/cheques/ChequeService.h"
#include "accounting/cheques/ChequeTexts.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/Signatures.h"
#include "accounting/core/FiscalYears.h"
#include "accounting/core/HeldOpen.h"
#include "accounting/core/Posting.h"
#include "accounting/core/Reversal.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/loans/LoanService.h"
#include "accounting/loans/LoanTexts.h"
#include "accounting/notes/NoteService.h"
#include "accounting/notes/NoteTexts.h"
#include "accounting/parties/PartyService.h"
#include "accounting/profit/ProfitService.h"
#include "accounting/profit/ProfitTexts.h"
#include "common/text/Literal.h"
#include "main/tests/ProgramScreensFixture.h"
#include "main/tests/stale/OlderWrites.h"

// Named for this file alone: the test sources are compiled in batches.
namespace accounting_older {

using namespace tarvelo;
using tests::older::atOtherDesk;
using tests::older::held;
using tests::older::hold;
using tests::older::OlderDesk;
using tests::older::rightsDriver;
using tests::older::writtenTwice;
using RightsDesk = tests::rights::Desk;
namespace acc = tarvelo::accounting::core;
namespace chart = tarvelo::accounting::chart;
namespace cheques = tarvelo::accounting::cheques;

// The year of the books that the settings, signature and editor cases work on. The reversal,
// posting and lock cases spell 1403 out for themselves, and the cases that delete a year use 1405,
// so changing this constant alone would split the cases between two years.
constexpr int kYear = 1403;

// The rights walk's arrangement of `key`: the year's books and what the write needs.
std::function<void(OlderDesk &)> arrangedAs(const char *key)
{
    // Captures the pointer and not a copy of the text, which holds because the callers pass string
    // literals. The walk's driver is looked up when the returned step runs, not while the tables
    // below are being built, so building them doesn't depend on the walk's own table being ready.
    return [key](OlderDesk &d) {
        // A write whose walk entry has no arrangement is left as it is; calling an empty
        // std::function would throw std::bad_function_call.
        if (const auto &arrange = rightsDriver(key).arrange)
            arrange(d);
    };
}

// --- the chart --------------------------------------------------------------------

const chart::Scope kUnderCash{QStringLiteral("101"), tests::kAccount, QStringLiteral("0001"), tests::kAccount};
// One panel of the chart and the two codes its cases play with. The codes must differ and both
// belong to the same level and scope: for Moeen, 0003 is the one stored and listed, 0005 the one
// that appears under the same account afterwards.
struct Panel {
    chart::Level level;
    // Left empty for Col, Markaz and Joze; the Moeen and Tafsili panels both use kUnderCash.
    chart::Scope scope;
    const char *code;      // the code the rights walk's arrangement stored
    const char *otherCode; // another code the other desk adds
};
// The panel as its screen listed it, the rights walk's code stored in it.
std::function<void(OlderDesk &)> listedPanel(const char *removeKey, Panel p)
{
    // The panel is captured by value, as the step runs long after the call that built it has
    // returned.
    return [removeKey, p](OlderDesk &d) {
        arrangedAs(removeKey)(d);
        // Read after the arrangement, so the version already counts the stored code. Taken before
        // it, the version would be old from the start and the case would be refused without the
        // other desk having done anything.
        keep(d, "version", chart::ChartService(d.session()).panelVersion(p.level, p.scope).stamp());
    };
}
// A code the other desk adds to the panel.
std::function<void(RightsDesk &)> addCode(Panel p, const char *code)
{
    // Takes the walk's kind of desk, which is what atOtherDesk runs a write on.
    return [p, code](RightsDesk &d) {
        const chart::ChartService service(d.session());
        // The second field, a row's stored code, stays empty because a new row has none yet;
        // compare the Stored row in panelDrivers, which fills it.
        const chart::PanelRow row{chart::PanelRow::State::New, QString(), QString::fromLatin1(code), tests::kAccount};
        // The lambda answers yes to whatever the save asks, so no question can stop it. savePanel
        // hands a refusal back as a value; it is thrown here, or an addition that failed would
        // pass unnoticed and leave the panel unchanged for the step that follows.
        if (const auto stop = service.savePanel(p.level, p.scope, {row}, [](const QString &) { return true; }, tests::older::keptVersion(d)))
            throw UserRefusal(stop->message);
    };
}
// Makes two cases of one panel, a save and a removal, which share the listing and the code added
// elsewhere and differ in the last step alone. Both are arranged by the removal's key, since that
// arrangement is the one that stores p.code.
std::vector<tests::older::Driver> panelDrivers(const char *saveKey, const char *removeKey, Panel p)
{
    return {
        // A new code of the panel is checked against what is stored inside
        // the save; a stored code's new description is what another desk's
        // change since the panel was listed refuses.
        {saveKey, "stored code renamed after a code was added elsewhere", listedPanel(removeKey, p),
         [p](OlderDesk &d) { atOtherDesk(d, addCode(p, p.otherCode)); },
         [p](OlderDesk &d) {
             // The old and the new code are the same, for example 120 and 120, so the row is a
             // change of description and not of code.
             const chart::PanelRow row{chart::PanelRow::State::Stored, QString::fromLatin1(p.code), QString::fromLatin1(p.code),
                                       lit(u"صندوق - بانك صادرات حساب جاري شعبه مركزي")};
             // The refusal comes back as a value here too, and is thrown so that this write fails
             // in the same way as those that throw by themselves.
             if (const auto stop = chart::ChartService(d.session()).savePanel(p.level, p.scope, {row}, [](const QString &) { return true; },
                                                                               keptVersion(d)))
                 throw UserRefusal(stop->message);
         }},
        {removeKey, "code added elsewhere", listedPanel(removeKey, p), [p](OlderDesk &d) { atOtherDesk(d, addCode(p, p.otherCode)); },
         [p](OlderDesk &d) { chart::ChartService(d.session()).remove(p.level, QString::fromLatin1(p.code), p.scope, keptVersion(d)); }},
    };
}
std::vector<tests::older::Driver> chartDrivers()
{
    std::vector<tests::older::Driver> out;
    // Each entry gives the save's key, the removal's key and the panel. The first code has to be
    // the one the removal's arrangement stores at that level, and the second one that it doesn't
    // store, or the addition elsewhere would itself be refused as a duplicate.
    const std::tuple<const char *, const char *, Panel> panels[] = {
        {"accounting.ChartService.saveCol", "accounting.ChartService.removeCol", {chart::Level::Col, {}, "120", "130"}},
        {"accounting.ChartService.saveMoeen", "accounting.ChartService.removeMoeen", {chart::Level::Moeen, kUnderCash, "0003", "0005"}},
        {"accounting.ChartService.saveTafsili", "accounting.ChartService.removeTafsili", {chart::Level::Tafsili, kUnderCash, "000003", "000005"}},
        {"accounting.ChartService.saveMarkaz", "accounting.ChartService.removeMarkaz", {chart::Level::Markaz, {}, "000011", "000012"}},
        {"accounting.ChartService.saveJoze", "accounting.ChartService.removeJoze", {chart::Level::Joze, {}, "000011", "000012"}},
    };
    // Five panels with two cases each give ten; the nature case below makes eleven.
    for (const auto &[save, remove, p] : panels)
        for (const auto &d : panelDrivers(save, remove, p))
            out.push_back(d);
    // The natures are changed by a single write, so there is no separate step for the other desk:
    // the same function is used for the first save and for the older one.
    out.push_back(writtenTwice(
        "accounting.ChartService.saveNature", "nature changed elsewhere first",
        [](OlderDesk &d) {
            arrangedAs("accounting.ChartService.saveNature")(d);
            // naturesVersion takes no nature as argument: the version kept is that of the list,
            // although the write changes one entry of it.
            keep(d, "version", chart::ChartService(d.session()).naturesVersion().stamp());
        },
        [](RightsDesk &d) {
            const chart::ChartService service(d.session());
            // Needs at least one stored nature, because first() on an empty list is undefined in
            // Qt.
            chart::Nature n = service.natures().first();
            // Turns the stored word into the other of the two. Since the natures are read again at
            // each run, the new value differs from the stored one whichever desk writes, and a
            // second run is a real change and not a repeat of the first.
            n.mahiyat = n.mahiyat == lit(u"موقت") ? lit(u"دائمي") : lit(u"موقت");
            service.saveNature(n, keptVersion(d));
        }));
    return out;
}
// Built during static initialization, when chartDrivers already copies kUnderCash into the panels.
// Objects of one source file are initialized in the order they are defined, so kUnderCash has to
// stay above this line. The steps themselves are closures and touch no database until they are
// run.
const tests::older::Drivers chartPanels(chartDrivers());

// --- settings and signatures -------------------------------------------------------

void shownSettings(OlderDesk &d) { keep(d, "version", acc::AccountingSettingsStore(d.session().main(), kYear).stampOf().stamp()); }
// Used for the settings case on both desks, and as the change elsewhere in the voucher editor's
// case.
void flipUnbalanced(RightsDesk &d)
{
    const acc::AccountingSettingsStore store(d.session().main(), kYear);
    // The settings are read afresh at each run, so the other fields go back as stored. What makes
    // the second save older is the version handed over with it, not its contents.
    acc::AccountingSettings a = store.read();
    // A flip and not a fixed value: with a fixed one the second run would write what the first had
    // just stored.
    a.unbalancedAllowed = !a.unbalancedAllowed;
    store.save(a, d.session().access, d.session().security(), keptVersion(d));
}
// A new voucher of the editor, opened by the settings it read ("version"):
// two lines of 999,999,999 on the rights walk's books.
void saveFromEditor(OlderDesk &d)
{
    acc::SaveRequest r;
    r.mode = acc::SaveMode::New;
    r.voucher.header.description = tests::longName().left(70);
    r.voucher.header.type = acc::TypeNormal;
    // The two lines balance: 999,999,999 debit on 101 less 999,999,999 credit on 201 leaves 0. The
    // setting flipped elsewhere concerns unbalanced vouchers, so its new value has no bearing on
    // this one, and the refusal has to come from the settings' version.
    for (const auto &[col, debit, credit] : {std::tuple{"101", 999999999.0, 0.0}, std::tuple{"201", 0.0, 999999999.0}}) {
        acc::VoucherLine l;
        l.col = QString::fromLatin1(col);
        l.moeen = lit(u"0001");
        l.tafsili = lit(u"000000");
        l.descRadif = tests::kAccount;
        l.debit = debit;
        l.credit = credit;
        r.voucher.lines << l;
    }
    // The kept version is the settings' and not a voucher's. A new voucher has no stored state
    // that an older screen could have read; what the editor did read is the settings.
    r.settings = keptVersion(d);
    const acc::SaveResult saved =
        acc::VoucherStore(d.session().main(), kYear).save(r, acc::writerOf(d.session()), [](const QString &) { return true; });
    // save reports a refusal in its result. It is thrown with its own text, which the table entry
    // compares with kSettingsChangedElsewhere.
    if (!saved.saved)
        throw UserRefusal(saved.refusal);
}
// The 1 here is the same block that signAs reads and saves. The three have to agree, or the
// version kept would belong to another block than the one written.
void shownSignatures(OlderDesk &d) { keep(d, "version", acc::Signatures(d.session().main(), kYear).stampOf(1).stamp()); }
void signAs(RightsDesk &d)
{
    const acc::Signatures signatures(d.session().main(), kYear);
    acc::SignatureBlock b = signatures.read(1);
    // Swaps one name between two values, depending on which is stored, so that each run changes
    // the block. The other names go back as they were read.
    b.names[1] = b.names[1] == tests::longName() ? lit(u"مدير مالي") : tests::longName();
    signatures.save(1, b, d.session().access, d.session().security(), keptVersion(d));
}

// --- notes, loans, parties, the profit definition -----------------------------------

void shownNote(OlderDesk &d)
{
    // The arrangement must come first: it leaves the id under "note", which the next line needs to
    // find the stamp.
    arrangedAs("accounting.NoteService.update")(d);
    keep(d, "version", accounting::notes::NoteService(d.session()).stampOf(keptId(d, "note")).stamp());
}
void rewriteNote(RightsDesk &d)
{
    const accounting::notes::NoteService notes(d.session());
    accounting::notes::NoteEntry e;
    // The stored note is the starting point, so the fields not set below keep their values. It is
    // dereferenced directly, so the note has to exist; shownNote's arrangement sees to that.
    e.note = *notes.note(keptId(d, "note"));
    // A fixed text, unlike the flips above: the second run writes the same words the first has
    // stored, so an equal text is no reason for the save to let an old version through.
    e.note.text = lit(u"تمديد قرارداد اجاره تا پايان سال");
    e.levelText = accounting::notes::texts::kLevels.at(0);
    notes.update(keptId(d, "note"), e, QString(), keptVersion(d));
}
void shownLoan(OlderDesk &d)
{
    // The removal's arrangement also serves the rewriting case and its id is kept under "loan";
    // one listing is therefore enough for both writes.
    arrangedAs("accounting.LoanService.remove")(d);
    keep(d, "version", accounting::loans::LoanService(d.session()).stampOf(keptId(d, "loan")).stamp());
}
void rewriteLoan(RightsDesk &d)
{
    // The entry holds the amounts, date and count as typed text, and gives the whole loan anew
    // instead of starting from the stored one.
    accounting::loans::LoanEntry e;
    e.kind = accounting::loans::texts::kPaid;
    e.party = lit(u"شركت بازرگاني و خدمات پذيرايي ستاره طلايي غرب");
    e.remainingText = QStringLiteral("999,999,999");
    e.firstDate = QStringLiteral("1403/02/01");
    e.basis = accounting::loans::texts::kMonthly;
    e.countText = QStringLiteral("3");
    // Three instalments of 333,333,333 make 999,999,999, the remaining amount above. Change one of
    // the three figures and the others have to follow for the loan to add up.
    e.perInstalmentText = QStringLiteral("333,333,333");
    accounting::loans::LoanService(d.session()).update(keptId(d, "loan"), e, keptVersion(d));
}
void shownParty(OlderDesk &d)
{
    arrangedAs("accounting.PartyService.update")(d);
    keep(d, "version", accounting::parties::PartyService(d.session()).stampOf(keptId(d, "party")).stamp());
}
void flipParty(RightsDesk &d)
{
    const accounting::parties::PartyService parties(d.session());
    accounting::parties::PartyEntry e;
    // Starts from the stored party, which must exist, so that the flip of inactive below is laid
    // over its current fields.
    e.party = *parties.byId(keptId(d, "party"));
    e.party.inactive = !e.party.inactive;
    // The typed credit limit stands beside the party in the entry and not inside it, so it is
    // given separately.
    e.creditOutText = QStringLiteral("999,999,999");
    parties.update(keptId(d, "party"), e, keptVersion(d));
}
void shownDefinition(OlderDesk &d)
{
    arrangedAs("accounting.ProfitService.updateRow")(d);
    // definitionVersion takes no row: the version stands for the definition as a whole, while
    // deductRow and the removal name the one row they change by its id under "row".
    keep(d, "version", accounting::profit::ProfitService(d.session()).definitionVersion().stamp());
}
void deductRow(RightsDesk &d)
{
    // The row is given complete with fixed values, so both runs of the twice-written case send
    // identical contents and differ in nothing but what was stored in between.
    accounting::profit::DefinitionEntry e;
    e.row.group = lit(u"درآمدها");
    e.row.text = tests::kAccount;
    e.row.code = QStringLiteral("201");
    e.row.effect = accounting::profit::texts::kDeducted;
    e.groupCodeText = QStringLiteral("1");
    e.placeText = QStringLiteral("1");
    accounting::profit::ProfitService(d.session()).updateRow(keptId(d, "row"), e, keptVersion(d));
}
// An instalment of a loan as the instalments tab listed it.
void listedInstalment(OlderDesk &d) { arrangedAs("accounting.LoanService.receive")(d); }
// Needs three things from the arrangement: the instalment, its loan and a version.
// listedInstalment keeps nothing of its own, so the version is the one the walk's arrangement
// left. The loan goes along with the instalment, and both cases change the loan, by rewriting or
// deleting it, never the instalment directly.
void receiveListed(OlderDesk &d)
{
    accounting::loans::LoanService(d.session()).receive(keptId(d, "instalment"), QStringLiteral("1403/02/01"), keptId(d, "loan"), keptVersion(d));
}

// --- cheques -------------------------------------------------------------------------

void shownReceivable(OlderDesk &d)
{
    arrangedAs("accounting.ChequeService.deleteReceivable")(d);
    // A cheque's screen holds the cheque itself where the others hold a stamp. The cases ask for
    // it back as a ReceivedCheque under "shown", so the name and the type must both match what is
    // put in here.
    hold(d, "shown", *cheques::ChequeService(d.session()).receivable(keptId(d, "cheque")));
}
void shownIssued(OlderDesk &d)
{
    arrangedAs("accounting.ChequeService.deleteIssued")(d);
    // Same arrangement for issued cheques, read back as an IssuedCheque; the two kinds share the
    // name "shown", which works because each case fills it once.
    hold(d, "shown", *cheques::ChequeService(d.session()).issuedCheque(keptId(d, "cheque")));
}
void chequeCorrectedElsewhere(OlderDesk &d)
{
    // Plain SQL, so no check of the service takes part. Only the amount moves away from the held
    // cheque, which is enough to tell whether the service compares it.
    d.ownMain().exec(QStringLiteral("UPDATE tbl_Daryaftany SET MablaghDaryaftany = 500000000 WHERE IdDaryaftany = ?"), {keptId(d, "cheque")});
}

void issuedCorrectedElsewhere(OlderDesk &d)
{
    // Issued cheques lie in another table with their own amount column, so the correction of a
    // receivable can't be reused for them.
    d.ownMain().exec(QStringLiteral("UPDATE Res_Pardakhti SET txtMablaghPar = 500000000 WHERE IdPardakhti = ?"), {keptId(d, "cheque")});
}

// A temporary voucher numbered `number` of year 1405.
void addTemporary(const db::Database &db, int number)
{
    // The number must still be free in the year: the cases add 3 before the manager is asked and 4
    // after it.
    db.insert(QStringLiteral("AccMaster"), {{QStringLiteral("YearWork"), 1405}, {QStringLiteral("NumberSanad"), number},
                                            {QStringLiteral("DateSanad"), QStringLiteral("1405/01/02")}});
}

// The held-open list read while voucher 1 is being edited.
std::function<void(OlderDesk &)> listedLocks(const char *key)
{
    return [key](OlderDesk &d) {
        arrangedAs(key)(d);
        // Held as a QVector of HeldMark, the type listedMarks asks for. It is read after the
        // arrangement, which is what leaves the voucher open.
        hold(d, "listed", accounting::core::HeldOpen(d.session().main()).all());
    };
}
// Its holder left it and another user took it at his own workstation.
void lockTakenOver(OlderDesk &d)
{
    // There is no WHERE, so each mark in the table changes hands. No mark is added or removed: the
    // list keeps its length and its vouchers, and the holder's name is the one thing by which the
    // old list can be told from the new.
    d.ownMain().exec(QStringLiteral("UPDATE AccOpenSanad SET UserNameOpen = ?"), {lit(u"مريم كريمي")});
}
// Gives a reference and not a copy, so the result is meant for use within the step, while the desk
// still holds the list.
const QVector<accounting::core::HeldMark> &listedMarks(const OlderDesk &d) { return held<QVector<accounting::core::HeldMark>>(d, "listed"); }

// Year 1405 with one temporary voucher, as the manager is asked whether it goes with the year.
void yearWithAVoucher(OlderDesk &d)
{
    arrangedAs("accounting.FiscalYears.removeWithVouchers")(d);
    addTemporary(d.ownMain(), 3);
    // Counted after voucher 3 is in, so the manager's answer covers it. With one voucher the count
    // is 1; voucher 4 then makes it 2, while the removal is still given 1.
    hold(d, "count", accounting::core::FiscalYears(d.session().main(), d.session().security()).temporaryCount(1405));
}

// Final voucher 1 as the editor shows it.
void shownFinal(OlderDesk &d)
{
    arrangedAs("accounting.Reversal.reverseLast")(d);
    // A final voucher has its own stamp, read by finalStampOf; the temporary ones in listedRange
    // use stampOf.
    keep(d, "version", accounting::core::VoucherStore(d.session().main(), 1403).finalStampOf(1).stamp());
}
// Another workstation takes it back, corrects its description and posts it again as 1.
void postedAgainElsewhere(OlderDesk &d)
{
    const Session &there = d.elsewhere();
    // The other workstation reads the stamp immediately before the reversal, so its own write is
    // up to date and goes through.
    const accounting::core::ReversalOutcome back =
        accounting::core::Reversal(there.main(), 1403, there.access).reverseLast(1, accounting::core::VoucherStore(there.main(), 1403).finalStampOf(1));
    // A refusal at either stage is thrown, or the case would go on with a voucher 1 that had never
    // changed.
    if (!back.done)
        throw UserRefusal(back.message);
    // The correction falls between the reversal and the new posting. In the end voucher 1 is final
    // again under the same number with another description, so neither its number nor its being
    // final shows that it isn't the one on the older screen.
    d.ownMain().exec(QStringLiteral("UPDATE AccMaster SET DescriptionSanad = ? WHERE YearWork = 1403 AND NumberSanad = 1"),
                     {lit(u"اصلاح شرح سند پس از برگشت")});
    // This request leaves shown at its default: the other workstation posts by number and doesn't
    // claim to have listed anything.
    accounting::core::PostingRequest p;
    p.fromNumber = p.toNumber = 1;
    const accounting::core::PostingOutcome again = accounting::core::Posting(there.main(), 1403, accounting::core::writerOf(there)).run(p);
    if (!again.done)
        throw UserRefusal(again.message);
}

// The posting's choice form listing the range of the walk's voucher.
void listedRange(OlderDesk &d)
{
    arrangedAs("accounting.Posting.run")(d);
    // What the arrangement keeps under "voucher" is the voucher's number, as the SQL of the cases
    // confirms, hence the narrowing to int.
    const int number = int(keptId(d, "voucher"));
    // One entry, pairing the number with the stamp it had when listed. The vector's type is
    // spelled out because postListed asks for exactly this type.
    hold(d, "shown", std::vector<accounting::core::ShownVoucher>{{number, accounting::core::VoucherStore(d.session().main(), 1403).stampOf(number)}});
}
void postListed(OlderDesk &d)
{
    accounting::core::PostingRequest p;
    // Both ends are the same number, so the range is the one voucher that was listed and the shown
    // list covers it completely.
    p.fromNumber = p.toNumber = int(keptId(d, "voucher"));
    p.shown = held<std::vector<accounting::core::ShownVoucher>>(d, "shown");
    const accounting::core::PostingOutcome out = accounting::core::Posting(d.session().main(), 1403, accounting::core::writerOf(d.session())).run(p);
    // The posting also reports a refusal in its outcome; it is thrown to give the case its text.
    if (!out.done)
        throw UserRefusal(out.message);
}

// Each entry reads in the order it runs: the write's key, what happened meanwhile, what the screen
// read, what the other desk then does, and the write from the older screen. Some add the refusal's
// text. The writtenTwice entries give one write in place of the last two steps.
const tests::older::Drivers books{
    {"accounting.Posting.run", "listed voucher corrected elsewhere", listedRange,
     [](OlderDesk &d) {
         // Changes a line and leaves the AccMaster row alone. A stamp drawn from the voucher's own
         // row would miss it, so this case holds stampOf to taking in the lines as well.
         d.ownMain().exec(QStringLiteral("UPDATE AccSubMaster SET DescRadif = ? WHERE R_NumberSanad = ?"), {lit(u"اصلاح شرح رديف"), keptId(d, "voucher")});
     },
     postListed, db::texts::changedElsewhereRows({lit(u"1")})},
    {"accounting.Posting.run", "listed voucher deleted elsewhere", listedRange,
     [](OlderDesk &d) {
         // The lines and the voucher are both taken away, so the listed number finds nothing at
         // the posting. The text expected is the same as for a corrected voucher.
         d.ownMain().exec(QStringLiteral("DELETE FROM AccSubMaster WHERE R_NumberSanad = ?"), {keptId(d, "voucher")});
         d.ownMain().exec(QStringLiteral("DELETE FROM AccMaster WHERE NumberSanad = ?"), {keptId(d, "voucher")});
     },
     postListed, db::texts::changedElsewhereRows({lit(u"1")})},
    {"accounting.Reversal.reverseLast", "taken back and posted again elsewhere", shownFinal, postedAgainElsewhere,
     [](OlderDesk &d) {
         const accounting::core::ReversalOutcome out =
             accounting::core::Reversal(d.session().main(), 1403, d.session().access).reverseLast(1, keptVersion(d));
         if (!out.done)
             throw UserRefusal(out.message);
     }},
    {"accounting.FiscalYears.removeWithVouchers", "a voucher added to the year since the question", yearWithAVoucher,
     [](OlderDesk &d) { addTemporary(d.ownMain(), 4); },
     [](OlderDesk &d) {
         // The held number is what the manager agreed to delete with the year. It must be asked
         // for as an int, as temporaryCount's result was held. The access is passed here and not
         // in yearWithAVoucher, which merely counts.
         accounting::core::FiscalYears(d.session().main(), d.session().security(), d.session().access).removeWithVouchers(1405, held<int>(d, "count"));
     }},
    {"accounting.HeldOpen.releaseVoucher", "lock taken over since the list", listedLocks("accounting.HeldOpen.releaseVoucher"), lockTakenOver,
     [](OlderDesk &d) { accounting::core::HeldOpen(d.session().main()).releaseVoucher(lit(u"1403"), 1, listedMarks(d), d.session().access); }},
    {"accounting.HeldOpen.releaseYear", "lock taken over since the list", listedLocks("accounting.HeldOpen.releaseYear"), lockTakenOver,
     [](OlderDesk &d) { accounting::core::HeldOpen(d.session().main()).releaseYear(lit(u"1403"), listedMarks(d), d.session().access); },
     db::texts::changedElsewhereRows({lit(u"1")})},
    writtenTwice("accounting.AccountingSettingsStore.save", "settings saved elsewhere first", shownSettings, flipUnbalanced),
    {"accounting.VoucherStore.save", "settings changed since the editor read them",
     [](OlderDesk &d) {
         // The books are arranged first and the settings' version is kept last. It goes under
         // "version", where saveFromEditor finds it for r.settings, replacing any version the
         // arrangement may have left there.
         arrangedAs("accounting.VoucherStore.save")(d);
         shownSettings(d);
     },
     [](OlderDesk &d) { atOtherDesk(d, flipUnbalanced); }, saveFromEditor, acc::texts::kSettingsChangedElsewhere, "AccSetting"},
    writtenTwice("accounting.Signatures.save", "signatures saved elsewhere first", shownSignatures, signAs),
    writtenTwice("accounting.NoteService.update", "note rewritten elsewhere first", shownNote, rewriteNote),
    {"accounting.NoteService.remove", "note rewritten elsewhere", shownNote, [](OlderDesk &d) { atOtherDesk(d, rewriteNote); },
     [](OlderDesk &d) { accounting::notes::NoteService(d.session()).remove(keptId(d, "note"), QString(), keptVersion(d)); }},
    writtenTwice("accounting.LoanService.write", "loan rewritten elsewhere first", shownLoan, rewriteLoan),
    {"accounting.LoanService.remove", "loan rewritten elsewhere", shownLoan, [](OlderDesk &d) { atOtherDesk(d, rewriteLoan); },
     [](OlderDesk &d) { accounting::loans::LoanService(d.session()).remove(keptId(d, "loan"), keptVersion(d)); }},
    {"accounting.LoanService.receive", "loan rewritten elsewhere", listedInstalment, [](OlderDesk &d) { atOtherDesk(d, rewriteLoan); },
     receiveListed},
    {"accounting.LoanService.receive", "loan deleted elsewhere", listedInstalment,
     [](OlderDesk &d) {
         const accounting::loans::LoanService there(d.elsewhere());
         // The stamp is read at the other workstation itself, so its removal is up to date; only
         // the receipt that follows is older.
         there.remove(keptId(d, "loan"), there.stampOf(keptId(d, "loan")));
     },
     receiveListed},
    writtenTwice("accounting.PartyService.update", "party saved elsewhere first", shownParty, flipParty),
    {"accounting.PartyService.remove", "party saved elsewhere", shownParty, [](OlderDesk &d) { atOtherDesk(d, flipParty); },
     [](OlderDesk &d) { accounting::parties::PartyService(d.session()).remove(keptId(d, "party"), keptVersion(d)); }},
    writtenTwice("accounting.ProfitService.updateRow", "row changed elsewhere first", shownDefinition, deductRow),
    {"accounting.ProfitService.removeRow", "row changed elsewhere", shownDefinition, [](OlderDesk &d) { atOtherDesk(d, deductRow); },
     [](OlderDesk &d) { accounting::profit::ProfitService(d.session()).removeRow(keptId(d, "row"), keptVersion(d)); }},
    {"accounting.ChequeService.deleteReceivable", "cheque corrected elsewhere", shownReceivable, chequeCorrectedElsewhere,
     [](OlderDesk &d) { cheques::ChequeService(d.session()).deleteReceivable(keptId(d, "cheque"), held<cheques::ReceivedCheque>(d, "shown")); },
     tarvelo::accounting::cheques::texts::kChangedElsewhereDelete},
    {"accounting.ChequeService.deleteIssued", "cheque corrected elsewhere", shownIssued, issuedCorrectedElsewhere,
     [](OlderDesk &d) { cheques::ChequeService(d.session()).deleteIssued(keptId(d, "cheque"), held<cheques::IssuedCheque>(d, "shown")); },
     tarvelo::accounting::cheques::texts::kChangedElsewhereDelete},
    {"accounting.ChequeService.saveIssued", "cheque corrected elsewhere", shownIssued, issuedCorrectedElsewhere,
     [](OlderDesk &d) {
         cheques::IssuedEntry e;
         // The edited cheque and e.shown below start as the same held cheque. The first is what is
         // to be written, the second what the screen had read.
         e.cheque = held<cheques::IssuedCheque>(d, "shown");
         // Three amounts are in play: the one in the held cheque, the 500,000,000 stored elsewhere
         // since, and this one. If the save went through, the correction would be lost beneath it.
         e.amountText = QStringLiteral("750,000,000");
         e.payeeCodeText = QStringLiteral("0");
         // Must stay the cheque as it was read. Reading it again here would give the corrected
         // one, and the save would no longer come from an older screen.
         e.shown = held<cheques::IssuedCheque>(d, "shown");
         cheques::ChequeService(d.session()).saveIssued(e);
     },
     tarvelo::accounting::cheques::texts::kChangedElsewhere},
    {"accounting.ChequeService.saveReceivable", "cheque corrected elsewhere", shownReceivable, chequeCorrectedElsewhere,
     [](OlderDesk &d) {
         cheques::ReceivedEntry e;
         e.cheque = held<cheques::ReceivedCheque>(d, "shown");
         // Typed over an amount that has meanwhile become 500,000,000, as in the issued case.
         e.amountText = QStringLiteral("750,000,000");
         e.payerCodeText = QStringLiteral("0");
         e.endorseeCodeText = QStringLiteral("0");
         // The unedited copy again, kept apart from e.cheque so that a change made to that one
         // doesn't alter what the screen claims to have read.
         e.shown = held<cheques::ReceivedCheque>(d, "shown");
         cheques::ChequeService(d.session()).saveReceivable(e);
     },
     tarvelo::accounting::cheques::texts::kChangedElsewhere},
};

// The voucher writes, taken under the edit lock of the voucher's opening
// (an older screen holds no lock and is refused at its opening), and the
// processes of the books that run over what is stored.
const tests::older::Elsewhere vouchers{
    {"accounting.VoucherStore.save", "VoucherEditorTest.AnOlderEditorShowsTheStoredVoucherInsteadOfWritingOverIt"},
    {"accounting.VoucherEditing.save", "VoucherEditorTest.AnOlderEditorShowsTheStoredVoucherInsteadOfWritingOverIt"},
    {"accounting.VoucherStore.openForEditor", "VoucherEditorTest.EditingAStoredVoucherHoldsItsLockUntilTheSave"},
    {"accounting.VoucherStore.leave", "VoucherEditorTest.EditingAStoredVoucherHoldsItsLockUntilTheSave"},
    {"accounting.VoucherStore.deleteTemporary", "VoucherEditorTest.AnOlderEditorsDeleteIsRefusedAndShowsTheStoredVoucher"},
    {"accounting.VoucherEditing.deleteTemporary", "VoucherEditorTest.AnOlderEditorsDeleteIsRefusedAndShowsTheStoredVoucher"},
    {"accounting.VoucherMerge.choose", "VoucherEditorTest.MergeTabChoosesTwoVouchersAndWritesTheTickedRows"},
    {"accounting.VoucherMerge.merge", "VoucherEditorTest.MergeTabChoosesTwoVouchersAndWritesTheTickedRows"},
};

// Each entry pairs a write with the reason why an older screen makes no difference to it. The
// reason holds as long as the write works from typed values or from what is stored; one that
// begins to take something a screen listed belongs among the cases of books, as reverseLast and
// removeWithVouchers do beside their siblings here.
const tests::older::ShowsNoRow processes{
    {"accounting.ServicesTransfer.send",
     "adds the voucher as stored, under its number, to the services program's own file; nothing there is changed or replaced, and no "
     "screen of this program shows that file"},
    {"accounting.Reversal.reverseDownTo",
     "takes back every final voucher from the last down to a typed number: the editor offers their numbers, not what they hold, and "
     "one on screen is taken back by its own write, which carries what it showed"},
    {"accounting.FiscalYears.create", "a year is created as typed, its checks made inside the write"},
    {"accounting.FiscalYears.remove",
     "a year is named by the year typed, never edited, and deleted only while nothing uses it (no opening, closing, order, document or "
     "voucher): there is nothing of it to change unseen"},
    {"accounting.YearEnd.close", "the year end: its vouchers are made from what is stored"},
    {"accounting.YearEnd.removeYearEnd", "the year end's vouchers are taken back as stored"},
    {"accounting.YearEnd.openCurrent", "the opening voucher is made from the closing as stored"},
    {"accounting.YearEnd.removeOpening", "the opening voucher is taken back as stored"},
    {"accounting.YearEnd.convertOpening", "the opening voucher is numbered and dated as typed, from what is stored"},
    {"accounting.ChartService.copyYear", "copies the chart as stored into another year"},
    {"accounting.NoteService.add", "a new note"},
    {"accounting.NoteService.announceInstalments", "adds a note for each instalment not yet received or announced, as stored at the write"},
    {"accounting.PartyService.add", "a new party"},
    {"accounting.ProfitService.addRow", "a new row of the definition"},
};

} // namespace accounting_older
