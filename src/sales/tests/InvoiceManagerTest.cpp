/*
 * Tests the settling, card payment, splitting, undoing and courier assignment of stored invoices,
 * both by calling InvoiceManager and orders::Settlement and by driving FrmViewFactor like a user.
 * The fixture stores five invoices, and the tests compare what the grid or the call reports with
 * what the database then holds. A manager call takes the money and the version the caller last
 * saw, and a difference from the stored row is refused, so much depends on when those two are
 * read. The form keeps them from its last fill; the helpers read them at the moment of the call.
 * The order settings, the access level and the session values are set before the form or manager
 * that uses them is built.
 */
#include "common/testing/TestGrant.h"
#include "common/testing/Typing.h"
#include "orders/core/PaymentSplit.h"
#include "cash/core/Texts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/CourierBox.h"
#include "sales/core/InvoiceManager.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/FrmViewFactor.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

using namespace tarvelo;
using namespace tarvelo::sales;
namespace ot = tarvelo::orders::texts;

namespace {

// Order taker 7 on 1403/05/15 with settling at edit level. The invoices:
//   1  05/15  open 10,000    user 7  "علي كريمي" customer 120 (book account)  table "ميز 1"
//   2  05/15  settled 20,000 user 7
//   3  05/15  open 30,000    user 8
//   4  05/14  open 40,000    user 7  courier "احمدي" (code 31)
//   5  04/20  open 50,000    user 7
class InvoiceManagerTest : public fixture::DatabaseTest {
protected:
    // Runs before every test, so whatever a test settles, deletes or reassigns is gone for the
    // next one. The five invoices differ by date, user, state and courier so that a single filter
    // changes which numbers are listed: for example, 3 differs from 1 in its user and amount and
    // comes in once the user filter is off.
    void SetUp() override
    {
        // The databases have to be open before the inserts below, since mainDb() is what they
        // write through.
        open({db::Role::Main, db::Role::Security, db::Role::Log, db::Role::Scratch});
        session.userCode = 7;
        session.fiscalYear = lit(u"1403");
        session.workingDate = lit(u"1403/05/15");
        // Settling is refused below level 3, so the fixture starts at 4 and the test of rights
        // lowers it itself.
        session.access.setLevel(orders::kSettlementFeature, 4);
        // FrmViewFactor needs an order settings row for the user. Without one it reports that and
        // lists nothing, so a test that wants another period replaces this row rather than just
        // removing it.
        numbering(ot::kPeriodDaily);
        const db::Database &m = mainDb();
        // The 1 and the 0 come back in the picking test as CustomerBookAccount true and
        // CustomerOwnPrice false. Invoice 1 refers to this row by its number 120; invoice 4 names
        // no customer, which is the opposite case in that test.
        m.insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 120}, {lit(u"LastName"), lit(u"كريمي")}, {lit(u"chkAccDaftari"), 1}, {lit(u"chkCur"), 0}});
        // Two couriers are needed: 31 is already on invoice 4, and 32 is the one the tests try to
        // give, so a refused change can be told from an accepted one by the stored code.
        for (const auto &[code, name] : {std::pair{31, lit(u"احمدي")}, std::pair{32, lit(u"رضايي")}})
            m.insert(lit(u"Res_tblPersonel"), {{lit(u"CodePer"), code}, {lit(u"LastNamePer"), name}, {lit(u"IsRakesd"), 0}, {lit(u"Semat"), ot::kCourierPost}});
        m.insert(lit(u"Res_tblPoz"), {{lit(u"NamePoz"), lit(u"پوز ملت")}});
        m.insert(lit(u"Res_tblMiz"), {{lit(u"DescMiz"), lit(u"ميز 1")}});
        id1 = invoice(1, lit(u"1403/05/15"), 10000, 0, 7, {{lit(u"NameMoshtari"), lit(u"علي كريمي")}, {lit(u"CodeMoshtari"), 120}, {lit(u"NumberMiz"), lit(u"ميز 1")}});
        id2 = invoice(2, lit(u"1403/05/15"), 20000, 20000);
        id3 = invoice(3, lit(u"1403/05/15"), 30000, 0, 8);
        id4 = invoice(4, lit(u"1403/05/14"), 40000, 0, 7, {{lit(u"txtNamePayek"), lit(u"احمدي")}, {lit(u"PeykCode"), 31}, {lit(u"txtTimePeyk"), lit(u"09:00")}});
        id5 = invoice(5, lit(u"1403/04/20"), 50000);
    }

    // Replaces the settings instead of adding to them, so exactly one row is left, that of user 7
    // with start number 1. Tests call it before they build the form that is to follow the new
    // period.
    void numbering(const QString &period)
    {
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
        mainDb().insert(lit(u"Res_tblSefareshSet"), {{lit(u"R_Code"), 7}, {lit(u"SetDorehNum"), period}, {lit(u"SetStartNum"), 1}});
    }
    // Stores one invoice and returns the id the database gave it. The remainder is payable less
    // paid, and the settled mark is 1 just when the two are equal: 10,000 with 3,000 paid is
    // stored as open with 7,000 owed, 20,000 with 20,000 paid as settled with nothing owed. What
    // is paid goes in as cash, since CurEtebari starts at 0.
    qint64 invoice(qint64 number, const QString &date, double payable, double paid = 0, int user = 7, db::ColumnValues more = {})
    {
        db::ColumnValues v{{lit(u"NumberSefaresh"), number}, {lit(u"DateSefaresh"), date},    {lit(u"SaleMali"), 1403},
                           {lit(u"CurTotal"), payable},      {lit(u"CurDaryafti"), paid},     {lit(u"CurBaghi"), payable - paid},
                           {lit(u"CurEtebari"), 0},          {lit(u"ChkTasvieh"), payable == paid ? 1 : 0}, {lit(u"CodeSefareshGir"), user}};
        // The extra columns are appended to the list above. The callers pass just columns that it
        // lacks, such as the customer, the table, the courier or Ghatee.
        v += more;
        return mainDb().insert(lit(u"Res_tblSefaresh"), v, lit(u"IdSefaresh"));
    }
    // Reads one column of the stored invoice afresh, so a check sees what was written and not what
    // a form still shows. Marks such as ChkTasvieh and Ghatee are read through it too and come
    // back as 0 or 1.
    double money(const char *column, qint64 id) const
    {
        // A placeholder can bind a value but not a column name, so the name is put into the text
        // and the id is bound. The column must therefore be a literal from the test, never typed
        // input.
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QLatin1String(column)), {id}).toDouble();
    }
    // The invoice's money as a list just read it.
    orders::InvoiceMoney shown(qint64 id) const { return orders::Settlement(session).money(id); }
    // The invoice's version as a list just read it.
    db::Loaded listedVersion(qint64 id) const
    {
        // Uses the same stamped read and row type as the invoice list, so the version has the form
        // the manager compares. Both dereferences need an invoice that exists. Since this and
        // shown() read at the call, passing them straight to the manager means an up-to-date
        // caller; an outdated one is produced by filling a form first and changing the row
        // afterwards.
        return *orders::InvoiceList::listedRow(*mainDb().row(orders::InvoiceList::stampedRead(), {id})).version();
    }
    int splitRows(qint64 id) const
    {
        return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblPozFact WHERE R_IdFact = ?"), {id}).toInt();
    }
    // Returns the invoice numbers in grid order, so comparing with a list checks the sorting as
    // well as the filter.
    static QList<qint64> listed(const FrmViewFactor &f)
    {
        QList<qint64> out;
        // The form may hide the grid when it has nothing to show. A hidden grid counts as an empty
        // list here, whatever rows it still holds.
        if (f.GridViewFactor->isHidden())
            return out;
        for (int r = 0; r < f.GridViewFactor->rowCount(); ++r)
            out << f.GridViewFactor->item(r, FrmViewFactor::ColNumber)->text().toLongLong();
        return out;
    }
    // Finds the grid row of an invoice number, or -1 when it is not listed. QTableWidget::item()
    // gives null for row -1 and the callers dereference it, so they must know that the invoice is
    // listed. Look the row up again after a refill, because positions change.
    static int rowOf(const FrmViewFactor &f, qint64 number)
    {
        for (int r = 0; r < f.GridViewFactor->rowCount(); ++r)
            if (f.GridViewFactor->item(r, FrmViewFactor::ColNumber)->text().toLongLong() == number)
                return r;
        return -1;
    }

    // The ids are what SQL and the manager calls take, while the grid is searched by invoice
    // number. The two are separate values and must not be swapped.
    qint64 id1 = 0, id2 = 0, id3 = 0, id4 = 0, id5 = 0;
};

// Each case is one filter change on a fresh form and the numbers expected in order: later dates
// first and, within a day, the higher number first. With a monthly period and no date, 1 (05/15)
// comes before 4 (05/14); 5 falls outside the month, 2 is settled and 3 belongs to user 8.
TEST_F(InvoiceManagerTest, TheListFollowsThePeriodAndEveryFilter)
{
    struct Case {
        const char *what;
        QString period;
        std::function<void(FrmViewFactor &)> set;
        QList<qint64> listed;
    } cases[] = {
        {"opening: the day's unsettled invoices of the user", ot::kPeriodDaily, [](FrmViewFactor &) {}, {1}},
        {"settled and unsettled", ot::kPeriodDaily, [](FrmViewFactor &f) { f.optAll->setChecked(true); }, {2, 1}},
        {"settled only", ot::kPeriodDaily, [](FrmViewFactor &f) { f.optT->setChecked(true); }, {2}},
        {"every user", ot::kPeriodDaily, [](FrmViewFactor &f) { f.chkUserOnly->setChecked(false); }, {3, 1}},
        {"daily with the date box emptied", ot::kPeriodDaily, [](FrmViewFactor &f) { f.txtDate->clear(); }, {}},
        {"daily on another day", ot::kPeriodDaily, [](FrmViewFactor &f) { f.txtDate->setText(lit(u"1403/05/14")); }, {4}},
        {"monthly: the box narrows to its day", ot::kPeriodMonthly, [](FrmViewFactor &) {}, {1}},
        {"monthly with the box emptied", ot::kPeriodMonthly, [](FrmViewFactor &f) { f.txtDate->clear(); }, {1, 4}},
        {"no date basis: the fiscal year", ot::kPeriodDaily, [](FrmViewFactor &f) { f.chkNoMabna->click(); }, {1, 4, 5}},
        {"courier", ot::kPeriodMonthly, [](FrmViewFactor &f) { f.txtDate->clear(); f.cmbPeyk->setEditText(lit(u"احمدي")); }, {4}},
        {"table", ot::kPeriodYearly, [](FrmViewFactor &f) { f.txtDate->clear(); f.cmbMiz->setEditText(lit(u"ميز 1")); }, {1}},
        {"part of a name, either kaf", ot::kPeriodYearly, [](FrmViewFactor &f) { f.txtDate->clear(); f.txtName->setText(lit(u"کریم")); }, {1}},
        {"a quote in the name is a letter", ot::kPeriodYearly, [](FrmViewFactor &f) { f.txtDate->clear(); f.txtName->setText(lit(u"' OR '1'='1")); }, {}},
        {"subscription", ot::kPeriodYearly, [](FrmViewFactor &f) { f.txtDate->clear(); f.txtCode->setText(lit(u"120")); }, {1}},
        {"invoice number", ot::kPeriodYearly, [](FrmViewFactor &f) { f.txtDate->clear(); f.txtNumber->setText(lit(u"5")); }, {5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The period is stored before the form is built, and the form is new for each case, so no
        // filter carries over from the case before.
        numbering(c.period);
        FrmViewFactor form(session);
        c.set(form);
        // Filling explicitly makes every case read the list after its filters are in place,
        // whether or not the widget it changed refills the list by itself.
        form.fillGridViewFactor();
        EXPECT_EQ(listed(form), c.listed);
    }
    // An emptied date, a name without a match and a quote are ordinary filters: they may leave the
    // list empty but must not bring up a message.
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

TEST_F(InvoiceManagerTest, WithoutOrderSettingsTheUserIsToldAndNothingIsListed)
{
    // Takes away the row that SetUp stored. The message is expected from building the form alone,
    // with no fill asked for, and its two parts are joined by a carriage return, character 13, not
    // by a line feed.
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSet"));
    FrmViewFactor form(session);
    EXPECT_EQ(messages.lastText(), ot::kNoOrderSettings1 + QChar(13) + ot::kNoOrderSettings2);
    EXPECT_EQ(form.GridViewFactor->rowCount(), 0);
}

TEST_F(InvoiceManagerTest, ColumnsSumsAndAddressFollowTheSettings)
{
    // A yearly period with the date box emptied brings in three different dates, so the list has
    // the three open invoices of user 7 and the sums have more than one day to add.
    numbering(ot::kPeriodYearly);
    FrmViewFactor plain(session);
    plain.txtDate->clear();
    plain.fillGridViewFactor();
    // Stops the test if the list differs, because the checks below address rows 0 and 2 directly
    // and item() would be null for a row that is not there.
    ASSERT_EQ(listed(plain), (QList<qint64>{1, 4, 5}));
    EXPECT_EQ(plain.GridViewFactor->item(0, FrmViewFactor::ColRow)->text(), lit(u"1"));
    EXPECT_EQ(plain.GridViewFactor->item(0, FrmViewFactor::ColId)->text().toLongLong(), id1);
    // The amount is grouped whether or not the sums are shown.
    EXPECT_EQ(plain.GridViewFactor->item(2, FrmViewFactor::ColAmount)->text(), lit(u"50,000"));
    EXPECT_TRUE(plain.lblCur->text().isEmpty());
    EXPECT_TRUE(plain.GridViewFactor->isColumnHidden(FrmViewFactor::ColId));
    EXPECT_FALSE(plain.GridViewFactor->isColumnHidden(FrmViewFactor::ColAddress));
    // Opened on a 1024x768 desktop the list is as wide as the desktop lets it
    // be; without the address every column is in view.
    ui::fitToDesktop(&plain);
    // Widths and scroll ranges are settled by the layout, so the form has to be shown and its
    // events processed before they are measured. The same goes for the second processEvents(),
    // after the columns are hidden.
    plain.show();
    QApplication::processEvents();
    EXPECT_GE(plain.GridViewFactor->width(), 900);
    plain.chkAddress->click();
    EXPECT_TRUE(plain.GridViewFactor->isColumnHidden(FrmViewFactor::ColAddress));
    EXPECT_TRUE(plain.GridViewFactor->isColumnHidden(FrmViewFactor::ColMobile));
    QApplication::processEvents();
    // A scroll bar maximum of 0 means that nothing lies outside the view: once the address and
    // mobile columns are hidden, the remaining ones fit the width of the grid.
    EXPECT_EQ(plain.GridViewFactor->horizontalScrollBar()->maximum(), 0);
    plain.hide();

    // The setting is changed before a second form is built; the first one has already been checked
    // without sums.
    session.settings.set(lit(u"chkViewSum"), 1);
    FrmViewFactor sums(session);
    sums.txtDate->clear();
    // Choosing this option refills the list by itself: there is no explicit fill here, yet settled
    // invoice 2 is found in the grid below.
    sums.optAll->setChecked(true);
    EXPECT_EQ(sums.GridViewFactor->item(rowOf(sums, 1), FrmViewFactor::ColAmount)->text(), lit(u"10,000"));
    // Four invoices of user 7 add up to 120,000, and what remains is 100,000 because settled
    // invoice 2 adds nothing to it. The 30,000 of invoice 3 is in neither sum, as it belongs to
    // user 8.
    EXPECT_EQ(sums.lblCur->text(), orders::formatGrouped(10000 + 20000 + 40000 + 50000));
    EXPECT_EQ(sums.lblMandeh->text(), orders::formatGrouped(10000 + 40000 + 50000));
    EXPECT_EQ(sums.GridViewFactor->item(rowOf(sums, 2), FrmViewFactor::ColSettled)->text(), txt::kVfHeadSettled);
    EXPECT_TRUE(sums.GridViewFactor->item(rowOf(sums, 1), FrmViewFactor::ColSettled)->text().isEmpty());
}

TEST_F(InvoiceManagerTest, DateBoxStepsWithinTheFiscalYear)
{
    session.fiscalYear = lit(u"1402");
    FrmViewFactor form(session);
    // Up and Down step a day, Page Up and Page Down a month. A day the new month lacks becomes its
    // last one: 1402/06/31 plus a month gives 1402/07/30. At the first day of the year Down stays
    // put. A date of another year is first moved into the fiscal year, so 1401/05/10 with Up gives
    // 1402/05/11, and a short 1402/5/9 comes back with two-digit parts.
    struct Case {
        const char *from;
        int key;
        const char *to;
    } cases[] = {
        {"1402/06/31", Qt::Key_Up, "1402/07/01"},     {"1402/07/01", Qt::Key_Down, "1402/06/31"},
        {"1402/01/01", Qt::Key_Down, "1402/01/01"},   {"1402/05/31", Qt::Key_PageUp, "1402/06/31"},
        {"1402/06/31", Qt::Key_PageUp, "1402/07/30"}, {"1402/03/10", Qt::Key_PageDown, "1402/02/10"},
        {"1401/05/10", Qt::Key_Up, "1402/05/11"},     {"1402/5/9", Qt::Key_Up, "1402/05/10"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        form.txtDate->setText(QString::fromUtf8(c.from));
        QTest::keyClick(form.txtDate, Qt::Key(c.key));
        EXPECT_EQ(form.txtDate->text(), QString::fromUtf8(c.to));
    }
    // A wrong day typed short is refused naming the box and stays as typed.
    form.txtDate->setText(lit(u"1402/13/4"));
    QTest::keyClick(form.txtDate, Qt::Key_Up);
    EXPECT_EQ(messages.lastText(), calendar::badDateRefusal(txt::kVfDate));
    EXPECT_EQ(form.txtDate->text(), lit(u"1402/13/4"));
    form.txtDate->clear();
    // An empty box means no date, so stepping has nothing to start from and must leave it empty.
    QTest::keyClick(form.txtDate, Qt::Key_Up);
    EXPECT_TRUE(form.txtDate->text().isEmpty());
    // F7 enters the working date as it is. Here that is 1403/05/15 although the fiscal year was
    // set to 1402, so this key is not held to the year as the stepping keys are.
    QTest::keyClick(form.txtDate, Qt::Key_F7);
    EXPECT_EQ(form.txtDate->text(), session.workingDate);
}

TEST_F(InvoiceManagerTest, SettlingAddsTheRemainderAndUndoingNeedsASettledInvoice)
{
    // Turns invoice 1 into a partly paid one, 4,000 received and 6,000 owed. Settling must add the
    // 6,000 to the 4,000; writing just the remainder as received would leave 6,000 instead of
    // 10,000.
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET CurDaryafti = 4000, CurBaghi = 6000 WHERE IdSefaresh = ?"), {id1});
    InvoiceManager manager(session);
    const orders::InvoiceMoney settled = manager.settle(id1, shown(id1), listedVersion(id1));
    EXPECT_DOUBLE_EQ(settled.cash, 10000); // the earlier 4,000 stays received
    EXPECT_DOUBLE_EQ(money("CurDaryafti", id1), 10000);
    EXPECT_DOUBLE_EQ(money("CurBaghi", id1), 0);
    EXPECT_EQ(money("ChkTasvieh", id1), 1);
    // The call is caught by hand because the text of the refusal matters, not just its type.
    // ADD_FAILURE records a failure when nothing is thrown. The money and the version are read
    // afresh for the second call, so the refusal must come from the invoice being settled and not
    // from outdated figures.
    try {
        manager.settle(id1, shown(id1), listedVersion(id1));
        ADD_FAILURE() << "a settled invoice was settled again";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), txt::kVfAlreadySettled);
    }

    // Gives the settled invoice a card part, so that undoing has split rows to remove. If they
    // stayed behind, the invoice would owe 20,000 again while a receipt for 20,000 was still
    // stored.
    mainDb().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id2}, {lit(u"TypeDaryaft"), ot::kKindCard}, {lit(u"Mablagh"), 20000}});
    manager.unsettle(id2, shown(id2), listedVersion(id2));
    EXPECT_DOUBLE_EQ(money("CurBaghi", id2), 20000);
    EXPECT_DOUBLE_EQ(money("CurDaryafti", id2) + money("CurEtebari", id2), 0);
    EXPECT_EQ(money("ChkTasvieh", id2), 0);
    EXPECT_EQ(splitRows(id2), 0);
    try {
        manager.unsettle(id3, shown(id3), listedVersion(id3));
        ADD_FAILURE() << "an open invoice was undone";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), txt::kVfNotSettled);
    }
    EXPECT_DOUBLE_EQ(money("CurBaghi", id3), 30000);
}

// A final invoice (its day closed) may still receive what it owes, by every
// route, and nothing more; what it received is never given back.
TEST_F(InvoiceManagerTest, AFinalInvoiceReceivesWhatItOwesAndIsNeverUndone)
{
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET Ghatee = 1 WHERE IdSefaresh = ?"), {id2});
    const InvoiceManager manager(session);
    const orders::Settlement core(session);
    // Undoing is tried through the manager, which also takes the version, and through the
    // settlement core, which does not, so the rule has to hold on both ways in. Invoice 2 is
    // settled, so being final is what the refusal is about. The two lambdas have different types,
    // and std::function gives the list one common type.
    for (const auto &undo : {std::function<void()>([&] { manager.unsettle(id2, shown(id2), listedVersion(id2)); }), std::function<void()>([&] { core.unsettle(id2, shown(id2)); })}) {
        try {
            undo();
            ADD_FAILURE() << "a final invoice was unsettled";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), ot::kFinalNoEdit);
        }
    }
    EXPECT_DOUBLE_EQ(money("CurDaryafti", id2), 20000);
    EXPECT_EQ(money("ChkTasvieh", id2), 1);

    // Each route receives an invoice of 10,000 with 3,000 already paid and has to bring in the
    // missing 7,000.
    const struct {
        const char *what;
        std::function<void(qint64)> pay;
    } routes[] = {
        {"manager settles", [&](qint64 id) { manager.settle(id, shown(id), listedVersion(id)); }},
        {"manager pays by card", [&](qint64 id) { manager.payByCard(id, lit(u"پوز ملت"), shown(id), listedVersion(id)); }},
        {"manager splits",
         [&](qint64 id) {
             // The check comes before the parts because adding a part already changes the
             // invoice's stored money. The parts of 3,000 in cash and 4,000 by card make up the
             // 7,000 owed, and closing the split then works out the invoice from them.
             manager.checkSplit(id, shown(id), listedVersion(id));
             orders::PaymentSplit(session).add({id, 20, lit(u"1403/05/14"), 7000}, cash::txt::kKindCash, QString(), 3000);
             orders::PaymentSplit(session).add({id, 20, lit(u"1403/05/14"), 7000}, cash::txt::kKindCard, lit(u"پوز ملت"), 4000);
             manager.closeSplit(id, lit(u"پوز ملت"));
         }},
        {"core settles", [&](qint64 id) { core.settle(id, shown(id)); }},
        {"core pays by card", [&](qint64 id) { core.payByCard(id, lit(u"پوز ملت"), shown(id)); }},
        {"core closes a split",
         [&](qint64 id) {
             orders::PaymentSplit(session).add({id, 20, lit(u"1403/05/14"), 7000}, cash::txt::kKindCard, lit(u"پوز ملت"), 7000);
             core.closeSplit(id, lit(u"پوز ملت"));
         }},
    };
    qint64 number = 20;
    for (const auto &r : routes) {
        SCOPED_TRACE(r.what);
        // A new invoice for every route, as the one before is settled by then. The numbers run
        // from 21 to 26, clear of the fixture's 1 to 5.
        const qint64 id = invoice(++number, lit(u"1403/05/14"), 10000, 3000, 7, {{lit(u"Ghatee"), 1}});
        r.pay(id);
        EXPECT_DOUBLE_EQ(money("CurBaghi", id), 0);
        EXPECT_EQ(money("ChkTasvieh", id), 1);
        // Routes divide the money differently between cash and card, so the sum is compared.
        // Settling gives 10,000 in cash; paying by card gives 3,000 in cash and 7,000 by card.
        EXPECT_DOUBLE_EQ(money("CurDaryafti", id) + money("CurEtebari", id), 10000);
        // Receiving the remainder must not reopen the invoice: it stays final.
        EXPECT_EQ(money("Ghatee", id), 1);
        // Nothing is owed any more: no route takes more.
        EXPECT_THROW(manager.payByCard(id, lit(u"پوز ملت"), shown(id), listedVersion(id)), UserRefusal);
        EXPECT_THROW(core.payByCard(id, lit(u"پوز ملت"), shown(id)), UserRefusal);
        EXPECT_THROW(manager.checkSplit(id, shown(id), listedVersion(id)), UserRefusal);
        // Even a single unit is refused once nothing is owed. The sum checked after it shows that
        // none of the refused calls left money behind.
        EXPECT_THROW(orders::PaymentSplit(session).add({id, number, lit(u"1403/05/14"), 0}, cash::txt::kKindCash, QString(), 1), UserRefusal);
        EXPECT_DOUBLE_EQ(money("CurDaryafti", id) + money("CurEtebari", id), 10000);
    }
}

// Levels 3 and above settle and undo; 2 or less is refused.
TEST_F(InvoiceManagerTest, LevelTwoMayNotSettleOrUndo)
{
    // Level 2 is the highest that is refused and 0 the lowest tried. After each level both
    // invoices are read again, since a refusal must come before anything is written.
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        session.access.setLevel(orders::kSettlementFeature, level);
        InvoiceManager manager(session);
        for (const auto &act : {std::function<void()>([&] { manager.settle(id1, shown(id1), listedVersion(id1)); }), std::function<void()>([&] { manager.unsettle(id2, shown(id2), listedVersion(id2)); })}) {
            try {
                act();
                ADD_FAILURE() << "settled at level " << level;
            } catch (const UserRefusal &r) {
                EXPECT_EQ(r.text(), ot::kNoSettleRight);
            }
        }
        EXPECT_DOUBLE_EQ(money("CurBaghi", id1), 10000);
        EXPECT_DOUBLE_EQ(money("CurBaghi", id2), 0);
    }
    // The same two calls go through one level higher, so it was the level and not the state of the
    // invoices that stopped them.
    session.access.setLevel(orders::kSettlementFeature, 3);
    EXPECT_NO_THROW(InvoiceManager(session).settle(id1, shown(id1), listedVersion(id1)));
    EXPECT_DOUBLE_EQ(money("CurBaghi", id1), 0);
    EXPECT_NO_THROW(InvoiceManager(session).unsettle(id2, shown(id2), listedVersion(id2)));
}

TEST_F(InvoiceManagerTest, CardReceiptPaysWhatIsOwedOnTheTerminal)
{
    InvoiceManager manager(session);
    // A card payment needs a terminal. The empty name is refused before anything is stored, which
    // is why the next call can still pay the full 10,000.
    EXPECT_THROW(manager.payByCard(id1, QString(), shown(id1), listedVersion(id1)), UserRefusal);
    const orders::InvoiceMoney m = manager.payByCard(id1, lit(u"پوز ملت"), shown(id1), listedVersion(id1));
    EXPECT_DOUBLE_EQ(m.card, 10000);
    EXPECT_DOUBLE_EQ(money("CurBaghi", id1), 0);
    // The name of the terminal is kept on the invoice itself, in ZamanSefaresh.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ZamanSefaresh FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id1}).toString(), lit(u"پوز ملت"));
    try {
        manager.payByCard(id2, lit(u"پوز ملت"), shown(id2), listedVersion(id2));
        ADD_FAILURE() << "a settled invoice was paid again";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), txt::kVfAlreadySettled);
    }
    EXPECT_DOUBLE_EQ(money("CurEtebari", id2), 0);
}

TEST_F(InvoiceManagerTest, ButtonsFollowTheCurrentRowAndActOnTheStoredInvoice)
{
    FrmViewFactor form(session);
    form.optAll->setChecked(true);
    ASSERT_EQ(listed(form), (QList<qint64>{2, 1}));
    // The caption and the card button depend on the current row: settled invoice 2 offers undoing
    // and takes no card, open invoice 1 offers settling and takes one.
    form.rowClicked(rowOf(form, 2));
    EXPECT_EQ(form.cmdTasviyeh1->text(), ot::kCapNoSettle);
    EXPECT_FALSE(form.cmdEtebari->isEnabled());
    EXPECT_EQ(form.selectedFactorId(), id2);
    form.rowClicked(rowOf(form, 1));
    EXPECT_EQ(form.cmdTasviyeh1->text(), ot::kCapSettleChosen);
    EXPECT_TRUE(form.cmdEtebari->isEnabled());

    // Another workstation settles invoice 1 while the list still shows it open.
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET CurDaryafti = 10000, CurBaghi = 0, ChkTasvieh = 1 WHERE IdSefaresh = ?"), {id1});
    // The form still offers settling, but the stored invoice decides. An invoice found settled
    // gets this more exact message, not the general one about a change elsewhere, and the received
    // sum stays 10,000 instead of growing to 20,000.
    form.cmdTasviyeh1->click();
    EXPECT_EQ(messages.lastText(), txt::kVfAlreadySettled);
    EXPECT_DOUBLE_EQ(money("CurDaryafti", id1), 10000);

    // The refreshed list makes its first row current, and the caption follows it.
    form.fillGridViewFactor();
    // Both invoices are settled now and 2 comes first, so the button must offer undoing, and the
    // click that follows acts on invoice 2 without a row being picked.
    EXPECT_EQ(form.GridViewFactor->currentRow(), 0);
    EXPECT_EQ(form.cmdTasviyeh1->text(), ot::kCapNoSettle);
    form.cmdTasviyeh1->click(); // undo invoice 2
    EXPECT_DOUBLE_EQ(money("CurBaghi", id2), 20000);

    // A list found again after an empty one offers what its first row allows.
    form.txtDate->clear();
    // Under daily numbering an empty date lists nothing, so there is no invoice for the card
    // button. When the date is back, the first row is invoice 2, which owes its 20,000 again, and
    // the button must be usable without a click on the row.
    form.fillGridViewFactor();
    EXPECT_FALSE(form.cmdEtebari->isEnabled());
    form.txtDate->setText(session.workingDate);
    form.fillGridViewFactor();
    ASSERT_EQ(listed(form), (QList<qint64>{2, 1}));
    EXPECT_TRUE(form.cmdEtebari->isEnabled());
    EXPECT_EQ(form.cmdTasviyeh1->text(), ot::kCapSettleChosen);

    messages.clear();
    form.rowClicked(rowOf(form, 2));
    ASSERT_TRUE(form.cmdEtebari->isEnabled());
    // Index -1 leaves no terminal chosen. The button stays enabled for an open invoice, so the
    // missing choice has to be answered with a message on the click.
    form.cmbEtebari->setCurrentIndex(-1);
    form.cmdEtebari->click();
    EXPECT_EQ(messages.lastText(), ot::kPickTerminal);
}

TEST_F(InvoiceManagerTest, PickingHandsTheInvoiceAndItsCustomerToTheOpener)
{
    FrmViewFactor form(session);
    ASSERT_EQ(listed(form), (QList<qint64>{1}));
    EXPECT_EQ(form.property("SelectedFactorId").toLongLong(), 0);
    form.GridViewFactor->setFocus();
    fixture::clickRow(form.GridViewFactor, 0, FrmViewFactor::ColNumber);
    // Return on the picked row closes the dialog as accepted. The opener reads the choice from
    // dynamic properties, so they are part of what the form promises its callers.
    QTest::keyClick(form.GridViewFactor, Qt::Key_Return);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.property("SelectedFactorId").toLongLong(), id1);
    EXPECT_TRUE(form.property("CustomerBookAccount").toBool());
    EXPECT_FALSE(form.property("CustomerOwnPrice").toBool());

    // A customer no customer row has leaves the opener's flags alone.
    numbering(ot::kPeriodMonthly);
    FrmViewFactor other(session);
    other.txtDate->clear();
    other.fillGridViewFactor();
    other.pickRow(rowOf(other, 4));
    EXPECT_EQ(other.property("SelectedFactorId").toLongLong(), id4);
    // isValid() tells a flag that was never set from one set to false. Invoice 4 has no customer,
    // and writing false here would overwrite what the opener already knows.
    EXPECT_FALSE(other.property("CustomerBookAccount").isValid());

    // F12 lists the invoice's items.
    mainDb().insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), id1}, {lit(u"RadifSefaresh"), 1}, {lit(u"R_CodeGhaza"), 5}, {lit(u"NameGhaza"), lit(u"کباب")},
                                              {lit(u"TedadSefaresh"), 2}, {lit(u"MablaghVahesd"), 5000}, {lit(u"MablaghCol"), 10000}});
    FrmViewFactor detail(session);
    // No row is clicked first: F12 works on the row the fill made current, which is invoice 1
    // here.
    QTest::keyClick(detail.GridViewFactor, Qt::Key_F12);
    EXPECT_FALSE(detail.FraDetail->isHidden());
    ASSERT_EQ(detail.GridSub->rowCount(), 1);
    EXPECT_EQ(detail.GridSub->item(0, 0)->text(), lit(u"کباب"));
    detail.cmdClose->click();
    EXPECT_TRUE(detail.FraDetail->isHidden());
}

TEST_F(InvoiceManagerTest, CourierIsAssignedByCodeOnceAndRemovedAfterAsking)
{
    numbering(ot::kPeriodMonthly);
    FrmViewFactor form(session);
    form.txtDate->clear();
    form.fillGridViewFactor();
    ASSERT_EQ(listed(form), (QList<qint64>{1, 4}));
    EXPECT_EQ(form.cmbPeyk->findText(lit(u"رضايي")) >= 0, true);

    form.rowClicked(rowOf(form, 1));
    form.courier->cmbPayekName->setCurrentIndex(form.courier->cmbPayekName->findText(lit(u"رضايي")));
    // Setting the index from code does not make the combo box emit activated, so the test calls
    // the assignment itself.
    form.courier->assignPicked();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id1}).toInt(), 32);
    EXPECT_EQ(form.GridViewFactor->item(rowOf(form, 1), FrmViewFactor::ColCourier)->text(), lit(u"رضايي"));
    EXPECT_EQ(form.GridViewFactor->item(rowOf(form, 1), FrmViewFactor::ColDispatch)->text(), lit(u"10:30"));

    form.rowClicked(rowOf(form, 4));
    form.courier->cmbPayekName->setCurrentIndex(form.courier->cmbPayekName->findText(lit(u"رضايي")));
    form.courier->assignPicked();
    EXPECT_EQ(messages.lastText(), ot::kCourierNamed + lit(u"احمدي") + ot::kCourierAlreadyAssigned);
    // Invoice 4 already has a courier, so the new one is refused. The box must go back to the
    // stored name, or it would show a courier the invoice does not have.
    EXPECT_EQ(form.courier->cmbPayekName->currentText(), lit(u"احمدي"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id4}).toInt(), 31);

    // The answer is queued before the click because the question comes up during it. Declined, the
    // courier stays 31; accepted, the code reads as 0 and the grid cell is emptied.
    messages.answerNext(false);
    form.courier->cmdDelPayk->click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id4}).toInt(), 31);
    messages.answerNext(true);
    form.courier->cmdDelPayk->click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id4}).toInt(), 0);
    EXPECT_TRUE(form.GridViewFactor->item(rowOf(form, 4), FrmViewFactor::ColCourier)->text().isEmpty());
}

TEST_F(InvoiceManagerTest, MultiPartReceiptRecomputesTheInvoiceFromItsParts)
{
    mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET CurTotal = 100000, CurBaghi = 100000 WHERE IdSefaresh = ?"), {id1});
    // The payment split as the cashier fills it: 60,000 on a card, 50,000 in cash.
    static QVariantMap handedOver;
    ui::ScreenRegistry::instance().add(lit(u"FrmInterItem"), [](QWidget *parent, const QVariant &mode, Session &s) -> QWidget * {
        handedOver = mode.toMap();
        const qint64 id = handedOver.value(lit(u"SelectedFactorId")).toLongLong();
        s.main().unguarded().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"TypeDaryaft"), ot::kKindCard}, {lit(u"NamePoz"), lit(u"پوز ملت")}, {lit(u"Mablagh"), 60000}});
        s.main().unguarded().insert(lit(u"Res_tblPozFact"), {{lit(u"R_IdFact"), id}, {lit(u"TypeDaryaft"), ot::kKindCash}, {lit(u"Mablagh"), 50000}});
        auto *d = new QDialog(parent);
        // Accepts the dialog once its event loop runs. Accepting it right here would be too early,
        // as a dialog opened modally afterwards would wait for a user.
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    FrmViewFactor form(session);
    ASSERT_EQ(listed(form), (QList<qint64>{1}));
    form.rowClicked(0);
    QTest::keyClick(form.cmbEtebari, Qt::Key_F7);
    EXPECT_EQ(handedOver.value(lit(u"InterItemFormMode")).toInt(), 2);
    EXPECT_DOUBLE_EQ(handedOver.value(lit(u"SplitInvoiceAmount")).toDouble(), 100000);
    EXPECT_EQ(form.selectedFactorId(), id1);
    // The overpayment is change: nothing remains and nothing is owed back.
    EXPECT_DOUBLE_EQ(money("CurEtebari", id1), 60000);
    // The parts add up to 110,000 for an invoice of 100,000. The card part counts in full with
    // 60,000, so the extra 10,000 comes off the cash: 50,000 handed over, 40,000 received.
    EXPECT_DOUBLE_EQ(money("CurDaryafti", id1), 40000);
    EXPECT_DOUBLE_EQ(money("CurBaghi", id1), 0);
    EXPECT_EQ(money("ChkTasvieh", id1), 1);
    EXPECT_TRUE(listed(form).isEmpty()); // the unsettled-only list lost it
}

// Workstation B's manager lists invoice 1 owing 39,785; workstation A then
// adds a line (75,755) or takes part of it in cash. B's settle, card payment
// and split would act on figures B never showed: each is refused in Persian,
// nothing is written, and the list then shows the invoice as stored, which
// B's next click acts on.
TEST_F(InvoiceManagerTest, AnInvoiceChangedOnAnotherWorkstationAfterTheListShowedItIsRefused)
{
    // Workstation A is a second session with its own connection to the same data. It has the same
    // user and rights, so a refusal at B can come from the changed invoice alone.
    Session a;
    a.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(a.connections, db::Role::Security);
    a.userCode = session.userCode;
    a.access = session.access;
    const db::Database &other = a.main();
    static bool splitOpened = false;
    // This screen notes that it was opened and adds no part. The split cases therefore end with
    // the invoice still open, and for them the flag is checked instead of the money.
    ui::ScreenRegistry::instance().add(lit(u"FrmInterItem"), [](QWidget *parent, const QVariant &, Session &) -> QWidget * {
        splitOpened = true;
        auto *d = new QDialog(parent);
        QTimer::singleShot(0, d, &QDialog::accept);
        return d;
    });
    const auto addLine = [&] {
        db::Transaction t(other, fixture::testGrant());
        other.insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), id1}, {lit(u"RadifSefaresh"), 2}, {lit(u"R_CodeGhaza"), 6}, {lit(u"NameGhaza"), lit(u"جوجه")},
                                              {lit(u"TedadSefaresh"), 1}, {lit(u"MablaghVahesd"), 35970}, {lit(u"MablaghCol"), 35970}});
        // The new line of 35,970 brings 39,785 to 75,755. The line and the sums are stored in one
        // transaction, so B can never read one without the other.
        other.exec(lit(u"UPDATE Res_tblSefaresh SET CurSefaresh = 75755, CurTotal = 75755, CurBaghi = 75755 WHERE IdSefaresh = ?"), {id1});
        t.commit();
    };
    const auto takeCash = [&] {
        // Adding a part lowers the remainder at once, without the split being closed: 39,785 less
        // 20,000 leaves 19,785.
        orders::PaymentSplit(a).add({id1, 1, lit(u"1403/05/15"), 39785, 39785}, cash::txt::kKindCash, QString(), 20000);
    };
    // Nothing of the money changes here: the row as the list showed it does.
    const auto giveCourier = [&] {
        db::Transaction t(other, fixture::testGrant());
        other.exec(lit(u"UPDATE Res_tblSefaresh SET txtNamePayek = ?, PeykCode = 32, txtTimePeyk = '12:40' WHERE IdSefaresh = ?"),
                   {lit(u"رضايي"), id1});
        t.commit();
    };
    const auto correctCustomer = [&] {
        db::Transaction t(other, fixture::testGrant());
        other.exec(lit(u"UPDATE Res_tblSefaresh SET NameMoshtari = ? WHERE IdSefaresh = ?"),
                   {lit(u"عليرضا كريمي اصفهاني نژاد فرزند محمدحسين طباطبايي"), id1});
        t.commit();
    };
    const auto settle = [](FrmViewFactor &f) { f.cmdTasviyeh1->click(); };
    const auto card = [](FrmViewFactor &f) {
        f.cmbEtebari->setCurrentIndex(f.cmbEtebari->findText(lit(u"پوز ملت")));
        f.cmdEtebari->click();
    };
    const auto split = [](FrmViewFactor &f) { f.cmdNoeDaryaftCur->click(); };
    const struct {
        const char *what;
        std::function<void()> onA;
        std::function<void(FrmViewFactor &)> onB;
        double payable, remaining; // as A left it
        bool split;
    } cases[] = {
        {"a line added, then settled", addLine, settle, 75755, 75755, false},
        {"a line added, then paid by card", addLine, card, 75755, 75755, false},
        {"a line added, then split", addLine, split, 75755, 75755, true},
        {"cash taken, then settled", takeCash, settle, 39785, 19785, false},
        {"cash taken, then paid by card", takeCash, card, 39785, 19785, false},
        {"a courier given, then settled", giveCourier, settle, 39785, 39785, false},
        {"a courier given, then split", giveCourier, split, 39785, 39785, true},
        {"the customer corrected, then paid by card", correctCustomer, card, 39785, 39785, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblPozFact"));
        mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
        // The case before has changed or settled the invoice, so it is put back first. This must
        // come before the form is built, as the form has to show the 39,785 that A then changes.
        mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET CurSefaresh = 39785, CurTotal = 39785, CurDaryafti = 0, CurEtebari = 0, "
                           u"CurBaghi = 39785, ChkTasvieh = 0, ChkEtebari = 0, txtNamePayek = '', PeykCode = 0, txtTimePeyk = '', "
                           u"NameMoshtari = ? WHERE IdSefaresh = ?"),
                      {lit(u"علي كريمي"), id1});
        FrmViewFactor form(session);
        ASSERT_EQ(listed(form), (QList<qint64>{1}));
        EXPECT_EQ(form.GridViewFactor->item(0, FrmViewFactor::ColRemaining)->text(), lit(u"39,785"));
        c.onA();
        // B picks the row only now, from the list filled before A's change.
        fixture::clickRow(form.GridViewFactor, 0, FrmViewFactor::ColNumber);
        messages.clear();
        splitOpened = false;
        c.onB(form);
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        // The invoice is compared before the split screen opens, so no cashier starts dividing an
        // amount that is no longer right.
        EXPECT_FALSE(splitOpened);
        EXPECT_DOUBLE_EQ(money("CurTotal", id1), c.payable);
        EXPECT_DOUBLE_EQ(money("CurBaghi", id1), c.remaining);
        EXPECT_EQ(money("ChkTasvieh", id1), 0);
        // The list shows what is stored now, and that is what B acts on next.
        ASSERT_EQ(listed(form), (QList<qint64>{1}));
        // The refill leaves the invoice current, so the second try below needs no new click on the
        // row.
        EXPECT_EQ(form.GridViewFactor->currentRow(), 0);
        EXPECT_EQ(form.GridViewFactor->item(0, FrmViewFactor::ColAmount)->text(), orders::formatGroupedZero(c.payable));
        EXPECT_EQ(form.GridViewFactor->item(0, FrmViewFactor::ColRemaining)->text(), orders::formatGroupedZero(c.remaining));
        messages.clear();
        c.onB(form);
        EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
        if (c.split) {
            EXPECT_TRUE(splitOpened);
        } else {
            EXPECT_DOUBLE_EQ(money("CurBaghi", id1), 0);
            // The whole amount has to be received, including what A took: after 20,000 in cash,
            // the card payment adds 19,785 to make 39,785.
            EXPECT_DOUBLE_EQ(money("CurDaryafti", id1) + money("CurEtebari", id1), c.payable);
        }
    }
}

// Workstation B's manager lists invoice 1 (no courier) and invoice 4 (out
// with احمدي); another desk then changes the invoice B is about to act on.
// B picks that row only then and gives invoice 1 the courier رضايي, or takes
// احمدي off invoice 4: each is refused as changed elsewhere, no courier and
// no trip is written or removed, and the list is read again, so B's next
// try acts on the invoice as stored and goes through.
TEST_F(InvoiceManagerTest, ACourierGivenOrTakenOffAnInvoiceChangedSinceTheListShowedItIsRefused)
{
    numbering(ot::kPeriodMonthly);
    Session a;
    a.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(a.connections, db::Role::Security);
    a.userCode = session.userCode;
    a.access = session.access;
    const db::Database &other = a.main();
    const QString longName = lit(u"عليرضا كريمي اصفهاني نژاد فرزند محمدحسين طباطبايي");
    const auto atA = [&](const QString &sql, const QVariantList &params) {
        db::Transaction t(other, fixture::testGrant());
        other.exec(sql, params);
        t.commit();
    };
    const auto addLine = [&](qint64 id) {
        // Raises just the two sums, with no line stored. Invoice 1 goes from 10,000 to
        // 1,000,009,999, which also gives the refreshed grid a very wide amount.
        atA(lit(u"UPDATE Res_tblSefaresh SET CurTotal = CurTotal + 999999999, CurBaghi = CurBaghi + 999999999 WHERE IdSefaresh = ?"), {id});
    };
    const auto correctCustomer = [&](qint64 id) {
        atA(lit(u"UPDATE Res_tblSefaresh SET NameMoshtari = ?, AddressMoshtari = ? WHERE IdSefaresh = ?"),
            {longName, lit(u"خيابان وليعصر، بالاتر از پارك ملت، كوچه شهيد نوري، پلاك ۱۲، واحد ۴"), id});
    };
    // Taken off and sent again: the same courier, another dispatch.
    const auto sendAgain = [&](qint64 id) { atA(lit(u"UPDATE Res_tblSefaresh SET txtTimePeyk = '11:45' WHERE IdSefaresh = ?"), {id}); };
    const auto courierCode = [&](qint64 id) {
        return mainDb().scalar(lit(u"SELECT PeykCode FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toInt();
    };
    // Counts the trips of every invoice. The table is emptied at the start of each case, so 0
    // means that the refused try wrote none.
    const auto trips = [&] { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblPeyk")).toInt(); };
    const auto give = [](FrmViewFactor &f) {
        const int index = f.courier->cmbPayekName->findText(lit(u"رضايي"));
        f.courier->cmbPayekName->setCurrentIndex(index);
        // The box assigns on activated, which Qt sends for a choice by the user and not for an
        // index set from code, so the signal is sent by hand.
        emit f.courier->cmbPayekName->activated(index);
    };
    const auto takeOff = [&](FrmViewFactor &f) {
        messages.answerNext(true);
        f.courier->cmdDelPayk->click();
    };
    const struct {
        const char *what;
        qint64 number;
        std::function<void(qint64)> onA;
        std::function<void(FrmViewFactor &)> onB;
        int courierBefore, courierAfter; // PeykCode as the other desk left it, and after B's next try
    } cases[] = {
        {"a line added, then a courier given", 1, addLine, give, 0, 32},
        {"the customer and address corrected, then a courier given", 1, correctCustomer, give, 0, 32},
        {"a line added, then the courier taken off", 4, addLine, takeOff, 31, 0},
        {"the customer and address corrected, then the courier taken off", 4, correctCustomer, takeOff, 31, 0},
        {"the courier sent again, then taken off", 4, sendAgain, takeOff, 31, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(lit(u"DELETE FROM Res_tblPeyk"));
        // Both invoices are put back, whichever one the case is about, because the cases before
        // changed sums, names and couriers. Invoice 1 starts without a courier, invoice 4 with 31
        // sent at 09:00.
        mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET CurTotal = 10000, CurBaghi = 10000, txtNamePayek = '', PeykCode = 0, txtTimePeyk = '', "
                           u"NameMoshtari = ?, AddressMoshtari = '' WHERE IdSefaresh = ?"),
                      {lit(u"علي كريمي"), id1});
        mainDb().exec(lit(u"UPDATE Res_tblSefaresh SET CurTotal = 40000, CurBaghi = 40000, txtNamePayek = ?, PeykCode = 31, "
                           u"txtTimePeyk = '09:00', NameMoshtari = '', AddressMoshtari = '' WHERE IdSefaresh = ?"),
                      {lit(u"احمدي"), id4});
        const qint64 id = c.number == 1 ? id1 : id4;
        FrmViewFactor b(session);
        b.txtDate->clear();
        b.fillGridViewFactor();
        ASSERT_EQ(listed(b), (QList<qint64>{1, 4}));
        c.onA(id);
        // B picks the row only now, from the list filled before the change.
        fixture::clickRow(b.GridViewFactor, rowOf(b, c.number), FrmViewFactor::ColNumber);
        messages.clear();
        c.onB(b);
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(courierCode(id), c.courierBefore);
        EXPECT_EQ(trips(), 0);
        // The list shows what is stored now, and that is what B acts on next.
        ASSERT_EQ(listed(b), (QList<qint64>{1, 4}));
        // The reread list must keep the chosen invoice current. For invoice 4 that is the second
        // row; had the form jumped to the first, the second try would act on invoice 1.
        EXPECT_EQ(b.GridViewFactor->currentRow(), rowOf(b, c.number));
        EXPECT_EQ(b.GridViewFactor->item(rowOf(b, c.number), FrmViewFactor::ColCourier)->text(),
                  c.courierBefore ? lit(u"احمدي") : QString());
        messages.clear();
        c.onB(b);
        // Giving a courier shows no message when it succeeds, while taking one off shows its
        // question, hence 0 or 1. An expected code of 0 marks the cases that take the courier off.
        EXPECT_EQ(messages.count(), c.courierAfter ? 0 : 1) << messages.lastText().toStdString(); // taking off asks first
        EXPECT_NE(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(courierCode(id), c.courierAfter);
    }
}

} // namespace

