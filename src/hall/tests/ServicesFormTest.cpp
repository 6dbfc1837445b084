/*
 * Drives the hall services form the way a clerk would, by clicking its buttons and typing into its
 * boxes, then checks the message shown, the boxes and the rows stored. The form runs in two modes:
 * one keeps the catalogue of services, the other adds catalogue services to one contract as lines,
 * which changes that contract's totals. A contract-mode form therefore needs at least one
 * catalogue row stored first, plus a snapshot of the contract taken when it opens. The last test
 * puts two forms on separate connections to check that stale rows are refused.
 */
#include "hall/core/Contracts.h"
#include "hall/core/HallTexts.h"
#include "hall/services/FrmTalaRadirada.h"
#include "hall/tests/HallTestBase.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/testing/Typing.h"
#include "common/ui/ProgramInput.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

// Tests here share the base's session, message recorder and main database. The helpers cover what
// contract mode needs: a stored contract, and a snapshot of it fresh at the moment the form is
// built.
class ServicesFormTest : public tests::HallTest {
protected:
    // The account picker is set on the class, not on one form, so without this reset the lambda
    // installed by one test would still answer in the next.
    void TearDown() override { FrmTalaRadirada::setAccountPicker({}); }
    // The contract `id` as the contract form opening its services shows it now.
    SharedContract shown(qint64 id) const { return shareContract(id, contractAsShown(id)); }
    // A contract of 1,000,000 rials' menu at `servicePercent`, stored.
    ContractRecord storedContract(double servicePercent)
    {
        ContractRecord c;
        c.signDate = QStringLiteral("1403/02/01");
        c.runDate = QStringLiteral("1403/03/15");
        c.party = QStringLiteral("علي رضايي");
        c.hall = QStringLiteral("تالار يك");
        c.menu = QStringLiteral("منو");
        c.menuAmount = 1000000;
        c.servicePercent = servicePercent;
        // The insert fills in c.id, which callers need to open or reload the contract, so the
        // record is returned only after it.
        ContractService(session).insert(c);
        return c;
    }
};

// Follows one service from catalogue to contract: it is entered with its account code, picked as a
// contract line, and its total must then reach the contract's stored amounts. Both halves use the
// same row, so the second depends on the first having saved it.
TEST_F(ServicesFormTest, CatalogueEntryWithTheAccountPickerAndContractLinesThatPriceTheContract)
{
    FrmTalaRadirada::setAccountPicker([](QWidget *) { return std::optional<PickedAccount>({QStringLiteral("1010001"), QStringLiteral("درآمد - خدمات")}); });
    {
        FrmTalaRadirada catalogue(session, FrmTalaRadirada::Catalogue);
        EXPECT_FALSE(catalogue.cmdEdit->isEnabled()); // empty catalogue: only New
        catalogue.cmdNew->click();
        catalogue.cmdCode->click();
        EXPECT_EQ(catalogue.CodeRadirada->text(), QStringLiteral("1"));
        // The name is still blank, so this save is refused. The form stays in New with its code
        // kept, and the boxes below are completed on the same entry.
        catalogue.cmdSave->click();
        EXPECT_EQ(messages.lastText(), texts::kServiceNameMissing);
        catalogue.NameKhQar->setText(QStringLiteral("موسيقي"));
        catalogue.MablaqRadirada->setText(QStringLiteral("300000"));
        catalogue.ShameleService->setChecked(true);
        catalogue.ShameleMaliat->setChecked(true);
        catalogue.cmdCodeAcc->click();
        EXPECT_EQ(catalogue.txtcode->text(), QStringLiteral("1010001"));
        catalogue.cmdSave->click();
        EXPECT_EQ(catalogue.GridKh->rowCount(), 1);
        EXPECT_TRUE(catalogue.cmdEdit->isEnabled());
        EXPECT_FALSE(catalogue.NameKhQar->isEnabled());
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT txtCode FROM Tal_Radirada WHERE CodeRadirada = 1")).toString(), QStringLiteral("1010001"));

    // Ten percent is chosen so that the service charge shows whether the line, ticked as subject
    // to it, was counted in its base.
    const ContractRecord c = storedContract(10);
    FrmTalaRadirada lines(session, FrmTalaRadirada::ContractLines, shown(c.id));
    ASSERT_TRUE(lines.usable());
    // In contract mode this grid lists the catalogue to pick from, while GridKhSub lists the lines
    // the contract already has.
    fixture::clickRow(lines.GridKhS, 0, 2); // outside New: nothing
    EXPECT_TRUE(lines.CodeKhQar->text().isEmpty());
    lines.cmdNew->click();
    fixture::clickRow(lines.GridKhS, 0, 2);
    EXPECT_EQ(lines.NameKhQarSub->text(), QStringLiteral("موسيقي"));
    EXPECT_EQ(lines.MablaqKhQar->text(), QStringLiteral("300,000"));
    lines.TedadKhQar->setText(QStringLiteral("2"));
    // QLineEdit::setText does not emit editingFinished, so the signal is raised by hand to make
    // the form work out the total: 2 x 300,000 = 600,000.
    emit lines.TedadKhQar->editingFinished();
    EXPECT_EQ(lines.MablaqKhColQar->text(), QStringLiteral("600,000"));
    lines.cmdSave->click();
    EXPECT_EQ(lines.GridKhSub->rowCount(), 1);
    const ContractRecord stored = *ContractService(session).load(c.id);
    EXPECT_EQ(stored.amounts.servicesTotal, 600000);
    // Ten percent of menu and services together: (1,000,000 + 600,000) x 0.10 = 160,000. The menu
    // alone would give 100,000.
    EXPECT_EQ(stored.amounts.serviceCharge, 160000);
}

// A clerk with view rights on contracts opens a contract's services: adding
// a decoration line is refused before anything is typed, with the words the
// contract's own save uses, and the payable stays; so is a caller that skips
// the screen. At 4 the line is added key by key and the contract priced
// again; deleting it then needs 5.
TEST_F(ServicesFormTest, AtViewLevelTheContractsServicesAreRefusedAndItsPayableStays)
{
    HallService decoration{0, 7, QStringLiteral("تزئينات و گل آرايي سالن و ميز عقد"), 10000000, false, false, true};
    ServiceCatalogue(session).insert(decoration);
    ContractRecord c;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/03/15");
    c.party = QStringLiteral("علي رضايي");
    c.hall = QStringLiteral("تالار يك");
    c.menu = QStringLiteral("منوي طلايي");
    c.guests = 100;
    c.menuAmount = 150000000;
    c.chargeVat = true;
    ContractService(session).insert(c);
    // Loads the contract again on each call, so every check sees the stored payable and not a
    // figure held by the form or by c.
    const auto payable = [&] { return ContractService(session).load(c.id)->amounts.payable; };
    // 150,000,000 with 9 percent added is 163,500,000. This is the figure that must come back
    // whenever no line is stored.
    ASSERT_EQ(payable(), 163500000);

    // The same open form is used at levels 3, 4 and 5 below, so the right has to be looked up at
    // each click; a level remembered from opening would fail the later steps.
    session.access.setLevel(kContractFeature, 3);
    FrmTalaRadirada lines(session, FrmTalaRadirada::ContractLines, shown(c.id));
    ASSERT_TRUE(lines.usable());
    messages.clear();
    lines.cmdNew->click();
    EXPECT_EQ(messages.lastText(), texts::kNoEditRight);
    EXPECT_FALSE(lines.cmdSave->isEnabled());
    EXPECT_FALSE(lines.TedadKhQar->isEnabled());
    fixture::clickRow(lines.GridKhS, 0, 2); // outside New: nothing picked
    EXPECT_TRUE(lines.CodeKhQar->text().isEmpty());
    ContractServiceLine skipped{0, c.id, 7, decoration.name, 3, 10000000, 30000000, {}};
    try {
        // Goes straight to the class behind the form, with a complete line and a current snapshot,
        // so the missing right is what the refusal reports. Disabled buttons alone would not stop
        // this call.
        ContractServices(session).insert(skipped, contractAsShown(c.id));
        // ADD_FAILURE records the failure without leaving the test, so the row count and payable
        // below are still checked if the insert goes through.
        ADD_FAILURE() << "a view-level insert went through";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), texts::kNoEditRight);
    }
    EXPECT_EQ(count(QStringLiteral("Tal_QararKh")), 0);
    EXPECT_EQ(payable(), 163500000);

    session.access.setLevel(kContractFeature, 4);
    lines.cmdNew->click();
    fixture::clickRow(lines.GridKhS, 0, 2);
    QTest::keyClicks(lines.TedadKhQar, QStringLiteral("3"));
    emit lines.TedadKhQar->editingFinished();
    EXPECT_EQ(lines.MablaqKhColQar->text(), QStringLiteral("30,000,000"));
    lines.cmdSave->click();
    ASSERT_EQ(lines.GridKhSub->rowCount(), 1);
    // The line adds 3 x 10,000,000 and is taxed like the menu: 180,000,000 with 9 percent added is
    // 196,200,000.
    EXPECT_EQ(payable(), 196200000);

    messages.clear();
    // No row is clicked after the save, so the delete relies on the form still holding the line
    // just stored as its current one.
    lines.cmdDel->click();
    EXPECT_EQ(messages.lastText(), texts::kNoDeleteRight);
    EXPECT_EQ(messages.count(), 1); // refused before the question
    EXPECT_EQ(lines.GridKhSub->rowCount(), 1);
    EXPECT_EQ(payable(), 196200000);
    session.access.setLevel(kContractFeature, 5);
    lines.cmdDel->click();
    EXPECT_EQ(lines.GridKhSub->rowCount(), 0);
    EXPECT_EQ(payable(), 163500000);
}

// A partly numeric code must not be cut down to its leading digits, and a sign or a thousands
// comma counts as a wrong character too.
TEST_F(ServicesFormTest, ACatalogueCodeWithAnythingButDigitsIsRefusedNamingTheBox)
{
    // "12abc" was stored as service 12, "1,200" as 1.
    for (const QString typed : {QStringLiteral("12abc"), QStringLiteral("1,200"), QStringLiteral("-3"), QStringLiteral("abc")}) {
        // Each code gets a new form with a good name and price, leaving the code as the one thing
        // to refuse.
        FrmTalaRadirada catalogue(session, FrmTalaRadirada::Catalogue);
        catalogue.cmdNew->click();
        catalogue.CodeRadirada->setText(typed);
        catalogue.NameKhQar->setText(QStringLiteral("موسيقي"));
        catalogue.MablaqRadirada->setText(QStringLiteral("300000"));
        catalogue.cmdSave->click();
        EXPECT_EQ(messages.lastText(), reader::texts::badCode(texts::kServiceCodeBox)) << typed.toStdString();
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Radirada")).toInt(), 0);
}

// A barcode read into the catalogue's price, or a count of a contract's
// service, typed key by key: the save refuses it naming the box, which keeps
// it, and nothing is stored.
TEST_F(ServicesFormTest, AFigureAboveItsLargestIsRefusedNamingTheBox)
{
    {
        FrmTalaRadirada catalogue(session, FrmTalaRadirada::Catalogue);
        catalogue.show();
        catalogue.cmdNew->click();
        catalogue.CodeRadirada->setText(QStringLiteral("1"));
        catalogue.NameKhQar->setText(QStringLiteral("موسيقي"));
        catalogue.MablaqRadirada->clear();
        // Key clicks pass through the box's validator and length limit, while setText skips the
        // validator. A limit that dropped digits would turn the barcode into a smaller, acceptable
        // price, which is why the full 13 digits are checked after the refusal.
        QTest::keyClicks(catalogue.MablaqRadirada, QStringLiteral("6260100012345"));
        catalogue.cmdSave->click();
        EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kLinePriceBox, figures::largest(figures::Kind::HallPrice)));
        EXPECT_EQ(catalogue.MablaqRadirada->text(), QStringLiteral("6260100012345"));
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Radirada")).toInt(), 0);
        // A hall's rent for a night passes a billion rials: taken up to a
        // hundred billion, as typed.
        catalogue.MablaqRadirada->clear();
        // Typed into the same form: the refusal left it in New with its code and name intact, so
        // correcting the price is enough to save.
        QTest::keyClicks(catalogue.MablaqRadirada, QStringLiteral("99999999999"));
        catalogue.cmdSave->click();
        ASSERT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Radirada")).toInt(), 1) << messages.lastText().toStdString();
        // Read as a double because the price is far above what a 32-bit int holds (2,147,483,647);
        // a double represents this whole number exactly.
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT MablaqRadirada FROM Tal_Radirada")).toDouble(), 99'999'999'999);
    }
    // The service stored by the block above is what lets the contract form open and gives row 0 to
    // pick.
    const ContractRecord c = storedContract(0);
    FrmTalaRadirada lines(session, FrmTalaRadirada::ContractLines, shown(c.id));
    lines.show();
    lines.cmdNew->click();
    fixture::clickRow(lines.GridKhS, 0, 2);
    lines.TedadKhQar->clear();
    QTest::keyClicks(lines.TedadKhQar, QStringLiteral("6260100012345"));
    // editingFinished is not raised here, so the total is filled by hand with an ordinary figure,
    // leaving the count as the box to be named.
    lines.MablaqKhColQar->setText(QStringLiteral("300000"));
    lines.cmdSave->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(texts::kLineCountBox, figures::largest(figures::Kind::HallQuantity)));
    EXPECT_EQ(lines.TedadKhQar->text(), QStringLiteral("6260100012345"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_QararKh")).toInt(), 0);
}

// Enter walks code, name and price to the service tick, as a catalogue
// clerk types a service in: it presses no button. Enter in the price box
// pressed the code proposer "...", and the service was stored renumbered 2 -> 3.
TEST_F(ServicesFormTest, EnterInTheCatalogueBoxesMovesOnAndRenumbersNothing)
{
    // Not referred to again; it has to exist while the keys are pressed. Being declared before the
    // form, it is also destroyed after it.
    ui::ProgramInput keyboard;
    // With codes 1 and 2 taken, a code proposed by mistake would be 3, the number looked for at
    // the end.
    for (int code : {1, 2})
        mainDb().insert(QStringLiteral("Tal_Radirada"), {{QStringLiteral("CodeRadirada"), code},
                                                         {QStringLiteral("NameKhQar"), QStringLiteral("خدمت %1").arg(code)},
                                                         {QStringLiteral("MablaqRadirada"), 100000 * code}});
    FrmTalaRadirada catalogue(session, FrmTalaRadirada::Catalogue);
    catalogue.show();
    // Qt reports a focus widget only within the active window, so the focus checks below need the
    // form activated first.
    QApplication::setActiveWindow(&catalogue);
    ASSERT_EQ(catalogue.GridKh->rowCount(), 2);
    catalogue.chooseRow(1);
    ASSERT_EQ(catalogue.CodeRadirada->text(), QStringLiteral("2"));
    catalogue.cmdEdit->click();
    const std::pair<QWidget *, QWidget *> walk[] = {{catalogue.CodeRadirada, catalogue.NameKhQar},
                                                    {catalogue.NameKhQar, catalogue.MablaqRadirada},
                                                    {catalogue.MablaqRadirada, catalogue.ShameleService}};
    for (const auto &[from, to] : walk) {
        // Each step sets its own starting box, so one wrong move does not make the following steps
        // fail as well.
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), to) << from->objectName().toStdString();
    }
    EXPECT_EQ(catalogue.CodeRadirada->text(), QStringLiteral("2"));
    catalogue.MablaqRadirada->setFocus();
    // Enter is pressed in the price box once more right before saving, so a renumbering it caused
    // would reach the database.
    QTest::keyClick(catalogue.MablaqRadirada, Qt::Key_Return);
    catalogue.cmdSave->click();
    // A renumbering would show twice: a row under 3 appears, and the name under 2 is gone.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Radirada WHERE CodeRadirada = 3")).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT NameKhQar FROM Tal_Radirada WHERE CodeRadirada = 2")).toString(),
              QStringLiteral("خدمت 2"));
}

// Passes no contract snapshot at all, yet the message expected is the one about the catalogue. The
// constructor cannot return a failure, so usable() is how a caller learns that the form must not
// be shown.
TEST_F(ServicesFormTest, TheContractModeWithAnEmptyCatalogueSaysSoAndDoesNotOpen)
{
    FrmTalaRadirada lines(session, FrmTalaRadirada::ContractLines, shareContract(5, std::nullopt));
    EXPECT_EQ(messages.lastText(), texts::kCatalogueEmpty);
    EXPECT_FALSE(lines.usable());
}

// The row of `grid` whose hidden first cell holds `id`; -1 when none.
int rowOfId(const QTableWidget *grid, qint64 id)
{
    // Cells that were never filled have no item, hence the null test. Text that is not a number
    // reads as 0, so the id looked for must not be 0.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->text().toLongLong() == id)
            return r;
    return -1;
}

// Selects what the box holds and types over it, key by key.
void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    // With the old text selected, the first key replaces it: "1" retyped as "3" becomes "3" and
    // not "13".
    box->selectAll();
    fixture::typeKeys(box, text);
}

// Workstation B lists the catalogue (or a contract's service lines) before
// another desk changes the second row; B picks that row only then, types
// into it and saves, or deletes it. Both are refused as changed elsewhere,
// the other desk's change is kept, and B's list is read again, so its boxes
// show the row as stored.
TEST_F(ServicesFormTest, ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    // B works on a copy of the session with its own main connection, while A keeps the fixture's,
    // so the two forms meet only in the database, as two desks do.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QString longName = QStringLiteral("موسيقي زنده با گروه سنتي و خواننده براي مراسم عقد");
    ContractRecord contract;
    contract.signDate = QStringLiteral("1403/02/01");
    contract.runDate = QStringLiteral("1403/03/15");
    contract.party = QStringLiteral("علي رضايي");
    contract.hall = QStringLiteral("تالار يك");
    contract.menu = QStringLiteral("منوي طلايي");
    contract.guests = 100;
    contract.menuAmount = 150000000;
    ContractService(session).insert(contract);
    // Typing alone does not finish the edit; raising the signal lets the line's total follow the
    // new count before A saves.
    const auto countLeft = [](FrmTalaRadirada &f) { emit f.TedadKhQar->editingFinished(); };
    // One entry per form mode, so the loop below runs the same steps on both. The callbacks
    // capture the contract and helpers by reference, which holds because they are called only
    // within this test.
    const struct {
        const char *what;
        FrmTalaRadirada::Mode mode;
        // A pointer to member, because the forms do not exist yet; it is applied to A's form and
        // to B's in turn.
        QTableWidget *FrmTalaRadirada::*grid;
        std::function<qint64()> arrange; // the rows; gives the one A changes, listed second
        std::function<void(FrmTalaRadirada &)> changeAtA, typeAtB;
        std::function<QString(qint64)> stored;      // what A's edit changed, as stored
        std::function<QString(FrmTalaRadirada &)> shownAtB;
        // Written as the boxes show them, with thousands commas; the commas are removed before
        // comparing with the stored value, so "999,999,999" is matched against "999999999".
        const char *before, *changed;
        const char *table;
    } cases[] = {
        {"a catalogue service", FrmTalaRadirada::Catalogue, &FrmTalaRadirada::GridKh,
         [&] {
             HallService music{0, 1, longName, 25000000, false, true, true};
             HallService film{0, 2, QStringLiteral("فيلمبرداري"), 2500000, false, true, false};
             ServiceCatalogue(session).insert(music);
             ServiceCatalogue(session).insert(film);
             // Returned after the insert, which has replaced the initial 0 with the stored row's
             // id.
             return film.id;
         },
         [](FrmTalaRadirada &a) { retype(a.MablaqRadirada, QStringLiteral("999,999,999")); },
         [](FrmTalaRadirada &b) {
             // B edits the name while A changed the price. A save that went through would
             // therefore leave a trace either way: A's price undone or B's words in the name.
             b.NameKhQar->setFocus();
             b.NameKhQar->end(false);
             fixture::paste(b.NameKhQar, QStringLiteral(" و عكاسي از عروس و داماد در باغ"));
         },
         [&](qint64 id) { return QString::number(ServiceCatalogue(session).find(id)->price, 'f', 0); },
         [](FrmTalaRadirada &b) { return b.MablaqRadirada->text(); }, "2,500,000", "999,999,999", "Tal_Radirada"},
        {"a contract's service line", FrmTalaRadirada::ContractLines, &FrmTalaRadirada::GridKhSub,
         [&] {
             HallService music{0, 1, longName, 25000000, false, true, true};
             HallService film{0, 2, QStringLiteral("فيلمبرداري"), 2500000, false, true, false};
             ServiceCatalogue(session).insert(music);
             ServiceCatalogue(session).insert(film);
             ContractServiceLine first{0, contract.id, 1, longName, 1, 25000000, 25000000, {}};
             ContractServiceLine second{0, contract.id, 2, film.name, 1, 2500000, 2500000, {}};
             ContractServices(session).insert(first, contractAsShown(contract.id));
             // The snapshot is taken again because adding the first line prices the contract
             // again, which would leave an earlier snapshot out of date.
             ContractServices(session).insert(second, contractAsShown(contract.id));
             return second.id;
         },
         [&](FrmTalaRadirada &a) {
             retype(a.TedadKhQar, QStringLiteral("3"));
             countLeft(a);
         },
         [&](FrmTalaRadirada &b) {
             // As with the catalogue case, B types into a different box from the one A changed, so
             // B's text can be looked for separately.
             b.DescKhQar->setFocus();
             fixture::typeKeys(b.DescKhQar, QStringLiteral("دو دوربين، از ورود عروس تا پايان شام"));
         },
         [&](qint64 id) { return QString::number(ContractServices(session).load(id)->count); },
         [](FrmTalaRadirada &b) { return b.TedadKhQar->text(); }, "1", "3", "Tal_QararKh"},
    };
    for (const auto &c : cases) {
        for (const bool remove : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (remove ? ", deleted" : ", edited and saved"));
            // Clears the rows of the previous round so that codes 1 and 2 can be inserted again;
            // the contract itself serves every round.
            mainDb().exec(QStringLiteral("DELETE FROM Tal_QararKh"));
            mainDb().exec(QStringLiteral("DELETE FROM Tal_Radirada"));
            const qint64 id = c.arrange();
            // B must be built before A saves: its list is filled here and holds the old values
            // from now on.
            FrmTalaRadirada b(other, c.mode, shown(contract.id));
            ASSERT_EQ((b.*c.grid)->rowCount(), 2);
            ASSERT_EQ(rowOfId(b.*c.grid, id), 1);
            {
                FrmTalaRadirada a(session, c.mode, shown(contract.id));
                fixture::clickRow((a.*c.grid), rowOfId(a.*c.grid, id), 1);
                a.cmdEdit->click();
                c.changeAtA(a);
                a.cmdSave->click();
                // Stops the test if A's change was not stored, since B's row would then not be
                // stale and a refusal would prove nothing.
                ASSERT_EQ(c.stored(id), QString::fromUtf8(c.changed).remove(QLatin1Char(','))) << messages.lastText().toStdString();
            }
            // Picking the row fills the boxes from the list read earlier, so B sees 2,500,000
            // although 999,999,999 is stored.
            fixture::clickRow((b.*c.grid), 1, 1);
            EXPECT_EQ(c.shownAtB(b), QString::fromUtf8(c.before)); // as its list showed it
            messages.clear();
            if (remove) {
                // The yes must be queued beforehand, because click() runs the whole delete,
                // question included, before it returns.
                messages.answerNext(true);
                b.cmdDel->click();
            } else {
                b.cmdEdit->click();
                c.typeAtB(b);
                b.cmdSave->click();
            }
            EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
            // Two rows must remain in both rounds: the refused delete removed nothing and the
            // refused save added nothing.
            EXPECT_EQ(count(QString::fromLatin1(c.table)), 2);
            EXPECT_EQ(c.stored(id), QString::fromUtf8(c.changed).remove(QLatin1Char(',')));
            // Checks that nothing B typed was stored: the name is without the pasted words, or the
            // description is still empty.
            if (c.mode == FrmTalaRadirada::Catalogue)
                EXPECT_EQ(ServiceCatalogue(session).find(id)->name, QStringLiteral("فيلمبرداري"));
            else
                EXPECT_TRUE(ContractServices(session).load(id)->description.isEmpty());
            // B's list was read again: the row as stored is what B shows.
            EXPECT_EQ(c.shownAtB(b), QString::fromUtf8(c.changed));
            // After the refusal B is out of editing, so the typed text cannot be saved over the
            // fresh row by pressing Save again.
            EXPECT_FALSE(b.cmdSave->isEnabled());
        }
    }
}

} // namespace

