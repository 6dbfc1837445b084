/*
 * Drives the debit and credit entry screen through its own buttons and boxes, then reads the
 * entries table back to see what was stored. Forms get their customer from a scripted picker and
 * their messages are captured, so a test queues its answers before the click that needs them.
 * Typical control flow is New or Edit, fill the boxes, save, then compare the last message and the
 * stored rows. The later tests put several forms on the same table, some over a second connection,
 * so the order in which forms are built decides which of them holds older data.
 */
#include "common/testing/TestDatabase.h"
#include "common/testing/Typing.h"
#include "common/testing/TimedKeys.h"
#include "common/core/AppError.h"
#include "common/ui/ProgramInput.h"
#include "common/db/DbTexts.h"
#include "common/core/Reader.h"
#include "common/text/Literal.h"
#include "common/ui/Screens.h"
#include "common/ui/record/RecordTextData.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/CustomerTexts.h"
#include "customers/entries/FrmBedBes.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

// Gives each test its own fixture with the databases open, a fixed working date and customer 7
// registered. Tests that need another starting state change the session or the picker's answer
// before the click that uses it.
class FrmBedBesTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        // The databases must be open before the register below can write the customer through
        // mainDb().
        open({db::Role::Main, db::Role::Security});
        session.workingDate = lit(u"1403/03/03");
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"7")}, {lit(u"LastName"), lit(u"رضايي")}});
    }
    std::unique_ptr<FrmBedBes> form()
    {
        // The callback captures the fixture and reads the answer when it is called, so changing
        // the answer after the form is built still takes effect. The counter lets a test see that
        // New asked for a customer exactly once.
        return std::make_unique<FrmBedBes>(session, nullptr, [this]() -> std::optional<PickedCustomer> {
            ++picks;
            return picked;
        });
    }
    // An empty optional stands for a picker closed without a choice.
    std::optional<PickedCustomer> picked = PickedCustomer{7, lit(u"رضايي")};
    int picks = 0;
};

TEST_F(FrmBedBesTest, NewEntryPicksTheCustomerAndSavesItOpen)
{
    auto f = form();
    EXPECT_TRUE(f->cmdNew->isEnabled());
    EXPECT_FALSE(f->cmdEdit->isEnabled());
    EXPECT_FALSE(f->cmdDel->isEnabled());
    EXPECT_FALSE(f->cmdSabt->isEnabled());
    f->cmdNew->click();
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(f->txtDateFactor->text(), lit(u"1403/03/03"));
    EXPECT_EQ(f->txtR_CodeMoshtari->text(), lit(u"7"));
    // A refused save leaves the form in entry: the same form then takes 25000 and saves without
    // pressing New again.
    f->txtCurFactor->setText(lit(u"abc"));
    f->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), reader::texts::notANumber(lit(u"مبلغ")));
    f->txtCurFactor->setText(lit(u"25000"));
    // The credit option is what ends up as OptNoe 2 in the stored row.
    f->optBes->setChecked(true);
    f->cmdSabt->click();
    const auto rows = DebitCreditEntries(mainDb(), session.access).open();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(lit(u"OptNoe")).toInt(), 2);
    EXPECT_EQ(rows[0].value(lit(u"txtR_NameMoshtari")).toString(), lit(u"رضايي"));

    auto again = form();
    // A form built after the save reads the table afresh. The grid shows the stored 25000 grouped
    // as 25,000, and the kind as its short word rather than the number 2.
    ASSERT_EQ(again->GridView->rowCount(), 1);
    EXPECT_EQ(again->GridView->item(0, 5)->text(), txt::kCreditShort);
    EXPECT_EQ(again->GridView->item(0, 4)->text(), lit(u"25,000"));
}

// The invoice number an entry names is a figure its Long column holds: the
// largest typed key by key is stored exactly; one above it, a fraction, or a
// code of 13 digits is refused naming the box, typed or handed to the save;
// a reader's code read into the box leaves it as it was.
TEST_F(FrmBedBesTest, TheInvoiceNumberIsAFigureItsLongColumnHolds)
{
    const QString box = lit(u"شماره فاكتور");
    // The limit is the largest signed 32-bit value, 2147483647, so the second case is the smallest
    // whole number over it.
    const struct {
        const char *typed;
        QString refusal; // empty: stored
    } cases[] = {{"2147483647", {}},
                 {"2147483648", reader::texts::above(box, 2147483647)},
                 {"6260100012345", reader::texts::above(box, 2147483647)},
                 {"12.5", reader::texts::fraction(box)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Every pass starts with no entries, because the accepted case leaves two rows behind: one
        // from the form and one from the direct insert.
        mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
        auto f = form();
        f->cmdNew->click();
        f->txtCurFactor->setText(lit(u"25000"));
        QTest::keyClicks(f->txtNumFactor, QString::fromLatin1(c.typed));
        // The box takes all the characters, even those of a number that is too large. The refusal
        // belongs to the save, not to the typing.
        EXPECT_EQ(f->txtNumFactor->text(), QString::fromLatin1(c.typed));
        // Without this, a message left from the previous case could pass for this one's refusal.
        messages.clear();
        f->cmdSabt->click();
        const auto rows = DebitCreditEntries(mainDb(), session.access).open();
        if (c.refusal.isEmpty()) {
            ASSERT_EQ(rows.size(), 1) << messages.lastText().toStdString();
            EXPECT_EQ(rows[0].value(lit(u"txtNumFactor")).toLongLong(), 2147483647);
        } else {
            EXPECT_EQ(messages.lastText(), c.refusal);
            EXPECT_TRUE(rows.isEmpty());
        }
        // The write refuses it too, whoever hands it over.
        DebitCreditEntry e{0, lit(u"7"), lit(u"رضايي"), lit(u"1403/03/03"), QString::fromLatin1(c.typed), lit(u"1000"), DebitCreditEntry::Debit};
        if (c.refusal.isEmpty()) {
            // This is a second entry with the same invoice number, so a repeated number is
            // accepted.
            EXPECT_NO_THROW(DebitCreditEntries(mainDb(), session.access).insert(e));
        } else {
            // Caught by hand because the wording matters as well as the type: the direct insert
            // must give the same text as the form's save.
            try {
                DebitCreditEntries(mainDb(), session.access).insert(e);
                ADD_FAILURE() << "stored";
            } catch (const UserRefusal &r) {
                EXPECT_EQ(r.text(), c.refusal);
            }
        }
    }

    // A reader's code (keys 5 ms apart, then Enter) never reaches the box.
    mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
    ui::ProgramInput input;
    fixture::TimedKeys keys;
    auto f = form();
    f->show();
    // Keyboard focus is given only inside the active window, so this comes before the focus is set
    // on the box.
    QApplication::setActiveWindow(f.get());
    f->cmdNew->click();
    f->txtNumFactor->setFocus();
    // The first digit comes after a longer gap and the other twelve at reader pace, together
    // 6260100012345. The box must end up empty, so that first digit, which could pass for a typed
    // one, has to be taken back too.
    keys.type(f->txtNumFactor, lit(u"6"), 1000);
    keys.type(f->txtNumFactor, lit(u"260100012345"), fixture::TimedKeys::kReader);
    keys.enter(f->txtNumFactor, fixture::TimedKeys::kReader);
    EXPECT_EQ(f->txtNumFactor->text(), QString());
    f->txtCurFactor->setText(lit(u"25000"));
    f->cmdSabt->click();
    const auto rows = DebitCreditEntries(mainDb(), session.access).open();
    ASSERT_EQ(rows.size(), 1) << messages.lastText().toStdString();
    // The box was left empty, which reads back as 0. A NULL column would also convert to 0 here.
    EXPECT_EQ(rows[0].value(lit(u"txtNumFactor")).toLongLong(), 0);
}

TEST_F(FrmBedBesTest, PickerClosedGivesCodeZeroWhichNamesNoCustomer)
{
    // With no customer chosen, New still opens an entry, with code 0 in the box. The amount typed
    // below is valid, so the missing customer is what stops the save.
    picked.reset();
    auto f = form();
    f->cmdNew->click();
    EXPECT_EQ(f->txtR_CodeMoshtari->text(), lit(u"0"));
    f->txtCurFactor->setText(lit(u"10"));
    f->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), txt::kPickCustomerFirst);
    EXPECT_TRUE(DebitCreditEntries(mainDb(), session.access).open().isEmpty());
}

TEST_F(FrmBedBesTest, EditChangesTheShownEntryAndDeleteAsksFirst)
{
    DebitCreditEntries entries(mainDb(), session.access);
    entries.insert({0, lit(u"7"), lit(u"الف"), lit(u"1403/01/01"), {}, lit(u"10"), DebitCreditEntry::Debit});
    const qint64 second = entries.insert({0, lit(u"7"), lit(u"ب"), lit(u"1403/01/02"), {}, lit(u"20"), DebitCreditEntry::Debit});
    auto f = form();
    // Rows count from 0, so this picks the second entry. The checks after the save look at both
    // rows, to catch an edit that lands on the wrong one.
    fixture::clickRow(f->GridView, 1, 1);
    EXPECT_EQ(f->shownEntry(), second);
    f->cmdEdit->click();
    f->txtCurFactor->setText(lit(u"35"));
    f->cmdSabt->click();
    EXPECT_EQ(DebitCreditEntries::fromRecord(entries.open()[1]).amount, lit(u"35"));
    EXPECT_EQ(DebitCreditEntries::fromRecord(entries.open()[0]).amount, lit(u"10"));

    // Built after the save above, so its list already holds the amount 35 and the delete is not
    // refused as changed elsewhere.
    auto g = form();
    fixture::clickRow(g->GridView, 1, 1);
    // The answer is queued first because the question is asked during the click. No keeps both
    // entries; Yes then removes the one shown.
    messages.answerNext(false);
    g->cmdDel->click();
    EXPECT_EQ(entries.open().size(), 2);
    messages.answerNext(true);
    g->cmdDel->click();
    EXPECT_EQ(messages.lastText(), ui::recordtext::kDeleteQuestion);
    ASSERT_EQ(entries.open().size(), 1);
    EXPECT_EQ(g->GridView->rowCount(), 1);
}

// At the order screens' view level an entry is neither added nor changed
// (refused at the save, the boxes kept for nothing); at 4 it is not deleted,
// refused before the question. Nothing of the entries changes.
TEST_F(FrmBedBesTest, BelowTheOrderScreensLevelsAnEntryIsNeitherAddedChangedNorDeleted)
{
    const qint64 id = DebitCreditEntries(mainDb(), session.access)
                          .insert({0, lit(u"7"), lit(u"رضايي"), lit(u"1403/01/01"), {}, lit(u"100000"), DebitCreditEntry::Debit});
    // Joins the count and the total into one string, so a single comparison notices an added,
    // removed or repriced entry. Adding the 999999999 typed below would change both halves.
    const auto entries = [&] {
        return mainDb().scalar(lit(u"SELECT COUNT(*) || '/' || SUM(txtCurFactor) FROM Res_tblBedBes")).toString();
    };
    const QString before = entries();
    // Set before the form is built. New and Edit can still be used at this level, and the refusal
    // comes when the save is pressed.
    session.access.setLevel(DebitCreditEntries::kFeature, 3);
    auto f = form();
    f->cmdNew->click();
    f->txtCurFactor->clear();
    QTest::keyClicks(f->txtCurFactor, lit(u"999999999"));
    f->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), txt::kNoEditRight);
    EXPECT_EQ(entries(), before);

    auto g = form();
    ASSERT_EQ(g->shownEntry(), id);
    g->cmdEdit->click();
    g->txtCurFactor->clear();
    QTest::keyClicks(g->txtCurFactor, lit(u"250000"));
    g->cmdSabt->click();
    EXPECT_EQ(messages.lastText(), txt::kNoEditRight);
    EXPECT_EQ(entries(), before);

    session.access.setLevel(DebitCreditEntries::kFeature, 4);
    auto h = form();
    // Counted before the click, so a rise of exactly one shows that the refusal came alone.
    const int shown = messages.count();
    h->cmdDel->click();
    EXPECT_EQ(messages.lastText(), txt::kNoDeleteRight);
    EXPECT_EQ(messages.count(), shown + 1); // no question before it
    EXPECT_EQ(entries(), before);
}

// Two workstations on one entry, the second's list opened first: the
// first's change is kept, the second's save and delete are refused in
// Persian, it then shows the entry as stored and its next save goes through.
TEST_F(FrmBedBesTest, AnOlderEntriesScreenNeverWritesOverAnotherWorkstationsChange)
{
    const qint64 id = DebitCreditEntries(mainDb(), session.access).insert({0, lit(u"7"), lit(u"رضايي"), lit(u"1403/01/01"), {}, lit(u"100000"), DebitCreditEntry::Debit});
    // Copies the session, then replaces its main connection, so the two forms reach the same data
    // over separate connections as two workstations would.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmBedBes there(other, nullptr, [] { return std::optional<PickedCustomer>(); });
    auto here = form();
    ASSERT_EQ(there.shownEntry(), id);
    // Reads the table directly, so the result does not depend on what either form shows.
    const auto amount = [&] { return mainDb().scalar(lit(u"SELECT txtCurFactor FROM Res_tblBedBes WHERE IDBedBes = ?"), {id}).toDouble(); };

    here->cmdEdit->click();
    here->txtCurFactor->setText(lit(u"250000"));
    here->cmdSabt->click();
    ASSERT_EQ(amount(), 250000.0) << messages.lastText().toStdString();

    there.cmdEdit->click();
    there.txtCurFactor->setText(lit(u"999999999"));
    there.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(amount(), 250000.0);
    EXPECT_EQ(there.txtCurFactor->text(), lit(u"250000"));

    // Its delete is refused too while it shows an older entry.
    auto third = form();
    third->cmdEdit->click();
    // Changes the invoice number and leaves the amount at 250000. A difference in any stored
    // field, not just the amount, must make the other form's copy count as old.
    third->txtNumFactor->setText(lit(u"41"));
    third->cmdSabt->click();
    messages.answerNext(true);
    there.cmdDel->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(DebitCreditEntries(mainDb(), session.access).open().size(), 1);

    // Shown as stored, its next change goes through.
    there.cmdEdit->click();
    // The refused delete loaded the entry again, so this edit starts from the current row, invoice
    // number 41 included.
    there.txtCurFactor->setText(lit(u"300000"));
    there.cmdSabt->click();
    EXPECT_EQ(amount(), 300000.0) << messages.lastText().toStdString();
}

// Workstation B's list shows two open entries; another desk then changes
// the second's amount. B picks it only now: its edit and its delete are
// refused in Persian, the other desk's amount kept and shown.
TEST_F(FrmBedBesTest, AnEntryPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
        DebitCreditEntries(mainDb(), session.access).insert({0, lit(u"7"), lit(u"رضايي"), lit(u"1403/01/01"), {}, lit(u"100000"), DebitCreditEntry::Debit});
        const qint64 id = DebitCreditEntries(mainDb(), session.access).insert({0, lit(u"7"), lit(u"رضايي"), lit(u"1403/01/02"), {}, lit(u"200000"), DebitCreditEntry::Credit});
        const auto amount = [&] { return mainDb().scalar(lit(u"SELECT txtCurFactor FROM Res_tblBedBes WHERE IDBedBes = ?"), {id}).toDouble(); };
        FrmBedBes b(other, nullptr, [] { return std::optional<PickedCustomer>(); });
        // The form must open on the other entry, so that its copy of this one comes from the list
        // filled before the change.
        ASSERT_NE(b.shownEntry(), id);
        {
            // Built after the other form but saved and closed before that form picks the entry.
            auto a = form();
            fixture::clickRow(a->GridView, 1, 1);
            ASSERT_EQ(a->shownEntry(), id);
            a->cmdEdit->click();
            a->txtCurFactor->setText(lit(u"999999999"));
            a->cmdSabt->click();
            ASSERT_EQ(amount(), 999999999.0) << messages.lastText().toStdString();
        }
        fixture::clickRow(b.GridView, 1, 1);
        ASSERT_EQ(b.shownEntry(), id);
        // Picking fills the boxes from the list without reading the table again: they show 200000
        // while 999999999 is stored. The save and the delete therefore have to detect the
        // difference themselves.
        EXPECT_EQ(b.txtCurFactor->text(), lit(u"200000")); // as the list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.cmdDel->click();
        } else {
            b.cmdEdit->click();
            // Selects the old amount so that the typed digits replace it instead of being added to
            // it.
            b.txtCurFactor->selectAll();
            QTest::keyClicks(b.txtCurFactor, QStringLiteral("350000"));
            b.cmdSabt->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(amount(), 999999999.0);
        EXPECT_EQ(DebitCreditEntries(mainDb(), session.access).open().size(), 2);
        // Grouping commas are removed so that only the digits are compared.
        EXPECT_EQ(b.txtCurFactor->text().remove(QLatin1Char(',')), lit(u"999999999"));
    }
}

// The entries list opens with every column in view, the amount and the kind
// (the last two) among them, and no sideways scrolling.
TEST_F(FrmBedBesTest, OpensWithEveryColumnOfTheEntriesInView)
{
    DebitCreditEntries(mainDb(), session.access).insert({0, lit(u"7"), lit(u"الف"), lit(u"1403/01/01"), {}, lit(u"125000000"), DebitCreditEntry::Credit});
    auto f = form();
    ui::fitToDesktop(f.get());
    f->show();
    // Lets pending layout and resize events run, so the widths measured below are the final ones.
    QApplication::processEvents();
    QHeaderView *header = f->GridView->horizontalHeader();
    // The sections together must fit the visible width. Squeezing the columns would also satisfy
    // this, so the loop below requires each checked column to be at least as wide as its header
    // needs.
    EXPECT_LE(header->length(), f->GridView->viewport()->width());
    for (int c = 1; c < f->GridView->columnCount(); ++c)
        EXPECT_GE(f->GridView->columnWidth(c), header->sectionSizeHint(c)) << c;
}

} // namespace
