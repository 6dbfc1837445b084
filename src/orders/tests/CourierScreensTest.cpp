/*
 * Drives the courier windows as a clerk would, by scanning, clicking and triggering actions, and
 * then compares the labels, grids and last message with the rows in the test database. Couriers
 * and access levels come from the fixture, invoices from each test. Several tests play two
 * workstations by opening a second connection and letting one side change a row that the other has
 * already listed. Questions are answered in advance through the message recorder, so an answer has
 * to be queued before the click that asks.
 */
#include "common/core/Reader.h"
#include "common/testing/Typing.h"
#include "common/db/DbTexts.h"
#include "common/report/Output.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/Screens.h"
#include "orders/couriers/CourierTexts.h"
#include "orders/couriers/FrmPeyk.h"
#include "orders/couriers/FrmPeykBarCodeNew.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

using namespace tarvelo;
using namespace tarvelo::orders::couriers;
namespace t = tarvelo::orders::couriers::txt;

namespace {

// Invoices and trips are stamped with this day, and the forms are expected to open on it, so a
// search finds the rows without a date being typed.
const QString kToday = QStringLiteral("1403/01/01");

// Shared ground for the tests: two couriers, a clerk with limited rights, and helpers to store an
// invoice, read its courier and imitate a scan. Tests that need more rights raise the level
// themselves.
class CourierScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security, db::Role::Sms});
        // Card B11 belongs to courier 11 and card B12 to courier 12. The tests scan the card text
        // and later check the code or the name it leads to.
        for (const auto &[code, name, barcode] : {std::tuple{11, lit(u"احمدي"), QStringLiteral("B11")}, std::tuple{12, lit(u"رضايي"), QStringLiteral("B12")}})
            mainDb().insert(QStringLiteral("Res_tblPersonel"), {{QStringLiteral("CodePer"), code},
                                                                {QStringLiteral("LastNamePer"), name},
                                                                {QStringLiteral("Semat"), t::kCourierPosition},
                                                                {QStringLiteral("TelPer"), barcode},
                                                                {QStringLiteral("IsRakesd"), false}});
        // A counter clerk: view level everywhere, the courier right at 3.
        session.access = AccessLevels::all(3);
    }
    // Returns the row's key, not the invoice number. Scans use the number, while database checks
    // use the key, so the two must not be swapped. The invoice starts wholly unpaid, with the
    // remainder equal to the total, and without a courier.
    qint64 invoice(qint64 number, double total, const QString &mobile = {})
    {
        return mainDb().insert(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), number},
                                                                   {QStringLiteral("DateSefaresh"), kToday},
                                                                   {QStringLiteral("NameMoshtari"), lit(u"مشتري")},
                                                                   {QStringLiteral("CurTotal"), total},
                                                                   {QStringLiteral("CurBaghi"), total},
                                                                   {QStringLiteral("txtMobile"), mobile}},
                               QStringLiteral("IdSefaresh"));
    }
    // Reads the stored row and not the form. A NULL column turns into an empty string, so an
    // invoice that never had a courier and one whose courier was removed compare alike.
    QString courierOf(qint64 id)
    {
        return mainDb().scalar(QStringLiteral("SELECT txtNamePayek FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id}).toString();
    }
    // Setting the text does not raise returnPressed, so the signal is emitted by hand, standing in
    // for the Enter that ends a scan.
    static void enter(QLineEdit *box, const QString &text)
    {
        box->setText(text);
        emit box->returnPressed();
    }
};

TEST_F(CourierScreensTest, BarcodeDeskDispatchesReturnsAndUnassigns)
{
    // Invoice 13 is never scanned; the last check uses it to show that the desk touched no other
    // row.
    const qint64 a = invoice(12, 125000, QStringLiteral("0912")), b = invoice(13, 5000);
    // Both settings are stored before the desk is built, because its SMS label is checked straight
    // after construction.
    session.settings.set(QStringLiteral("chkOnSMS"), 1);
    session.settings.set(QStringLiteral("chkEzam"), 1);
    FrmPeykBarCodeNew desk(session);
    EXPECT_EQ(desk.lblSMS->text(), t::kSmsOn);
    // An invoice scanned before any card is not recorded; the desk asks for the courier first.
    enter(desk.txtPeykBar, QStringLiteral("12"));
    EXPECT_EQ(desk.lblMsg->text(), t::kScanCourierFirst);
    enter(desk.txtPeykBar, QStringLiteral("B11"));
    EXPECT_EQ(desk.lblNamePayek->text(), lit(u"احمدي"));
    enter(desk.txtPeykBar, QStringLiteral("0012x")); // leading zeros and letters after the number
    EXPECT_EQ(desk.lblMsg->text(), t::kRecordedPrefix + QStringLiteral("12") + t::kRecordedSuffix);
    EXPECT_EQ(desk.lblFactorBar->text(), QStringLiteral("12"));
    EXPECT_EQ(desk.txtMobileMoshtari->text(), QStringLiteral("0912"));
    EXPECT_EQ(courierOf(a), lit(u"احمدي"));
    // The one dispatch so far, of an invoice that carries a mobile number, has put one row in the
    // SMS table.
    EXPECT_EQ(database(db::Role::Sms).scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_SMS_One")).toInt(), 1);
    EXPECT_EQ(desk.GridPeykBar->rowCount(), 1);

    // A repeated scan only reports who has the invoice. The courier's code stays in its box, so
    // the next invoice can follow without a new card.
    enter(desk.txtPeykBar, QStringLiteral("12")); // the same courier again
    EXPECT_EQ(desk.lblMsg->text(), t::kAlreadyAssignedPrefix + lit(u"احمدي") + t::kAlreadyAssignedSuffix);
    EXPECT_EQ(desk.txtCode->text(), QStringLiteral("11"));
    // 77 is neither a card nor a stored invoice. Unlike a repeated scan, this one also clears the
    // courier, so a card has to be scanned again.
    enter(desk.txtPeykBar, QStringLiteral("77"));
    EXPECT_EQ(desk.lblMsg->text(), t::kNotIdentified);
    EXPECT_TRUE(desk.txtCode->text().isEmpty());

    // Return mode lasts for one courier; a courier with nothing out is told so.
    enter(desk.txtPeykBar, FrmPeykBarCodeNew::kReturnCode);
    EXPECT_TRUE(desk.chkBazgashtPeyk->isChecked());
    enter(desk.txtPeykBar, QStringLiteral("B11"));
    EXPECT_EQ(desk.lblMsg->text(), t::kReturnRecorded);
    EXPECT_FALSE(desk.chkBazgashtPeyk->isChecked());
    // No inserted row holds 10:30, so this time was written by the return itself.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT EndTime FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {a}).toString(), QStringLiteral("10:30"));
    enter(desk.txtPeykBar, FrmPeykBarCodeNew::kReturnCode);
    enter(desk.txtPeykBar, QStringLiteral("B12"));
    EXPECT_EQ(desk.lblMsg->text(), t::kNotFound);

    desk.optFactor->click();
    // Stops here if the list is not as expected, since the next lines select its first row.
    ASSERT_EQ(desk.GridPeykBar->rowCount(), 1);
    desk.GridPeykBar->setCurrentCell(0, 1);
    messages.answerNext(true);
    desk.cmdDel->click();
    // Deleting the entry takes the courier off the invoice; the invoice row itself remains.
    EXPECT_EQ(courierOf(a), QString());
    EXPECT_EQ(desk.GridPeykBar->rowCount(), 0);
    EXPECT_EQ(courierOf(b), QString());
}

// What a scanner or a hurried dispatcher types after the courier's card: a
// label's leading digits find the invoice; any other text is refused by the
// invoice box's name, records nothing and keeps the courier.
TEST_F(CourierScreensTest, BothBarcodeDesksReadAnInvoiceScanAsALabelOrRefuseIt)
{
    const QString refusal = reader::texts::badCode(t::kInvoiceNo);
    // The texts are UTF-16 so that the Persian digits in the second case arrive unchanged; they
    // must be read as 12 just like Latin ones.
    const struct {
        const char16_t *scanned;
        qint64 number; // 0: refused
    } cases[] = {{u"12abc", 12}, {u"۱۲", 12}, {u"1.500.000", 0}, {u"0.5", 0}, {u"-10000", 0}, {u"abc", 0}, {u"12 34", 0}};
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.scanned);
        SCOPED_TRACE(text.toStdString());
        // Each case counts trips and dispatched invoices over the whole tables, so rows from the
        // case before have to go first.
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefaresh"));
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblPeyk"));
        const qint64 id = invoice(12, 1000);
        // These numbers are what a careless reading would find: "0.5" as 5, "-10000" as 10000,
        // "1.500.000" as 1 or 1500000. With the invoices present, such a reading would dispatch
        // one and fail the counts below instead of ending as not found.
        for (const qint64 other : {1LL, 5LL, 10000LL, 1500000LL})
            invoice(other, 1000);

        FrmPeykBarCodeNew desk(session);
        enter(desk.txtPeykBar, QStringLiteral("B11"));
        enter(desk.txtPeykBar, text);
        // Read now, because the next statement wipes the courier so that the second desk meets the
        // same invoice unassigned.
        const QString deskCourier = courierOf(id);
        // Only the invoices are reset. The trips table keeps what the first desk may have written,
        // so the trip count further down covers both desks, while the count of dispatched invoices
        // covers the second alone.
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET txtNamePayek = '', PeykCode = 0"));
        FrmPeyk bar(session, {{QStringLiteral("PeykFormMode"), 5}});
        enter(bar.txtPeykBar, QStringLiteral("B12"));
        enter(bar.txtPeykBar, text);
        const int trips = mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPeyk")).toInt();
        const int dispatched = mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefaresh WHERE txtNamePayek <> ''")).toInt();
        EXPECT_EQ(deskCourier, c.number == 0 ? QString() : lit(u"احمدي"));
        if (c.number == 0) {
            EXPECT_EQ(desk.lblMsg->text(), refusal);
            EXPECT_EQ(bar.lblMsg->text(), refusal);
            // The courier survives a refused scan on both desks, so the right label can be scanned
            // next without the card.
            EXPECT_EQ(desk.txtCode->text(), QStringLiteral("11"));
            EXPECT_EQ(bar.txtCode->text(), QStringLiteral("12"));
            EXPECT_TRUE(desk.txtPeykBar->text().isEmpty());
            EXPECT_EQ(trips, 0);
            EXPECT_EQ(dispatched, 0);
        } else {
            EXPECT_EQ(desk.lblFactorBar->text(), QString::number(c.number));
            EXPECT_EQ(bar.lblFactorBar->text(), QString::number(c.number));
            EXPECT_EQ(trips, 1);
            EXPECT_EQ(dispatched, 1);
        }
    }
}

TEST_F(CourierScreensTest, TripsFormFromTheMainOrderFormStartsATripOfItsInvoice)
{
    // The order taker who opened it: he stores trips and may delete one.
    session.access.setLevel(orders::kOrderFeature, AccessLevels::kFull);
    const qint64 id = invoice(5, 40000);
    // This trip is tied to the invoice by number and day only, with no invoice key in
    // R_IdSefaresh, and the form is still expected to list it.
    mainDb().insert(QStringLiteral("Res_tblPeyk"), {{QStringLiteral("PerName"), lit(u"رضايي")},
                                                    {QStringLiteral("DateReyk"), kToday},
                                                    {QStringLiteral("NumSefaresh"), 5},
                                                    {QStringLiteral("StartTime"), QStringLiteral("09:00")},
                                                    {QStringLiteral("Tasviyeh"), false}});
    FrmPeyk form(session, {{QStringLiteral("PeykFormMode"), 6}, {QStringLiteral("IdSefaresh"), id}});
    EXPECT_EQ(form.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(form.SSTab1->isTabVisible(1));
    EXPECT_EQ(form.GridPeyk->rowCount(), 1); // its earlier trip
    // The start time is that of the trip about to be entered, not the 09:00 of the earlier one in
    // the grid.
    EXPECT_EQ(form.txtStartTime->text(), QStringLiteral("10:30"));
    EXPECT_EQ(form.txtMablagh->text(), QStringLiteral("40000"));
    EXPECT_EQ(form.cmbNumSefaresh->currentText(), QStringLiteral("5"));
    // The form opens with a new trip already begun, so saving is possible and beginning another is
    // not.
    EXPECT_TRUE(form.actUpdate->isEnabled());
    EXPECT_FALSE(form.actNew->isEnabled());

    // The first save fails for want of a courier, and the entry stays open for the lines that
    // follow.
    form.actUpdate->trigger();
    EXPECT_EQ(messages.lastText(), t::kNeedCourier);
    form.cmbName->setCurrentIndex(form.cmbName->findText(lit(u"احمدي")));
    // Clicking the amount label copies the invoice amount into the received box, which saves
    // typing 40000.
    form.lblMablagh->click();
    EXPECT_EQ(form.txtDaryafti->text(), QStringLiteral("40000"));
    // Ticked before the save, because the test goes on working with this form afterwards.
    form.chkNoCloseForm->setChecked(true);
    form.actUpdate->trigger();
    EXPECT_EQ(form.GridPeyk->rowCount(), 2);
    EXPECT_TRUE(form.txtMandeh->text().isEmpty());
    EXPECT_TRUE(form.actNew->isEnabled());
    EXPECT_FALSE(form.cmbName->isEnabled());
    // The saved trip carries the invoice's key and the courier's code. The earlier trip has
    // neither, so the count is one although the grid shows two rows.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPeyk WHERE R_IdSefaresh = ? AND R_PerCode = 11"), {id}).toInt(), 1);

    // A trip begun by hand gets no start time, unlike the one the form began on opening, so the
    // save is refused until a start is entered.
    form.actNew->trigger();
    EXPECT_TRUE(form.txtStartTime->text().isEmpty());
    form.cmbName->setCurrentIndex(0);
    form.actUpdate->trigger();
    EXPECT_EQ(messages.lastText(), t::kNeedStart);
    form.optR_All->click(); // the pending trip is dropped
    EXPECT_EQ(form.GridPeyk->rowCount(), 2);
    EXPECT_FALSE(form.actUpdate->isEnabled());
    messages.answerNext(true);
    form.actDel->trigger();
    EXPECT_EQ(form.GridPeyk->rowCount(), 1);
}

// The trips form opens from an order screen, which a clerk at the view level
// may look at: his trip is refused with the order screens' own text and
// nothing is stored; the edit level stores it, and only full access deletes it.
TEST_F(CourierScreensTest, ATripNeedsTheOrderTakersEditLevelAndItsDeleteFullAccess)
{
    const qint64 id = invoice(5, 999999999);
    // A function and not a stored number, so each call counts the table afresh after the step just
    // taken.
    const auto trips = [&] { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPeyk")).toInt(); };
    FrmPeyk form(session, {{QStringLiteral("PeykFormMode"), 6}, {QStringLiteral("IdSefaresh"), id}});
    form.chkNoCloseForm->setChecked(true);
    form.cmbName->setCurrentIndex(form.cmbName->findText(lit(u"احمدي")));
    form.txtDaryafti->clear();
    // Typed key by key, so the box's own handling of keys takes part, which setting the text would
    // bypass.
    QTest::keyClicks(form.txtDaryafti, QStringLiteral("999999999"));

    form.actUpdate->trigger(); // the fixture's clerk: view level 3
    EXPECT_EQ(messages.lastText(), orders::texts::kNoEditRight);
    EXPECT_EQ(trips(), 0);

    // The form is not opened again: the right is looked up when saving, so the raised level counts
    // at once, and the entry refused before can be saved as it stands.
    session.access.setLevel(orders::kOrderFeature, 4);
    form.actUpdate->trigger();
    ASSERT_EQ(trips(), 1) << messages.lastText().toStdString();
    // The exact comparison holds because a double represents a whole number of this size without
    // rounding.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT MablaghDaryafti FROM Res_tblPeyk")).toDouble(), 999999999.0);

    // Level 4 stores a trip but does not delete one. The answer is queued all the same, so the
    // refusal cannot be put down to an unanswered question.
    messages.answerNext(true);
    form.actDel->trigger();
    EXPECT_EQ(messages.lastText(), orders::texts::kNoDeleteRight);
    EXPECT_EQ(trips(), 1);
    session.access.setLevel(orders::kOrderFeature, AccessLevels::kFull);
    messages.answerNext(true);
    form.actDel->trigger();
    EXPECT_EQ(trips(), 0);
}

// A code read key by key into the received box is refused at the save naming
// the box: no trip is stored and the box keeps what was typed.
TEST_F(CourierScreensTest, AReceivedAmountAboveTheLargestIsRefusedInItsBox)
{
    // Full access rules out a refusal for lack of rights, so the amount is what stops the save.
    session.access.setLevel(orders::kOrderFeature, AccessLevels::kFull);
    const qint64 id = invoice(5, 40000);
    FrmPeyk form(session, {{QStringLiteral("PeykFormMode"), 6}, {QStringLiteral("IdSefaresh"), id}});
    form.cmbName->setCurrentIndex(form.cmbName->findText(lit(u"احمدي")));
    form.txtDaryafti->clear();
    // Thirteen digits, while the largest amount accepted, 99,999,999,999, has eleven.
    QTest::keyClicks(form.txtDaryafti, QStringLiteral("6260100012345"));
    form.actUpdate->trigger();
    EXPECT_EQ(messages.lastText(), reader::texts::above(t::kReceived, 99'999'999'999));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPeyk")).toInt(), 0);
    // The text comes back exactly as typed, neither cut to the limit nor grouped with commas, so
    // the clerk can see what was read.
    EXPECT_EQ(form.txtDaryafti->text(), QStringLiteral("6260100012345"));
}

// The trips form opened first on one workstation neither writes its older
// trip back over another workstation's save (the money the courier brought
// back would be lost) nor deletes a trip changed since it showed it.
TEST_F(CourierScreensTest, AnOlderTripsFormNeverWritesOverAnotherWorkstationsSave)
{
    // Has to come before the session is copied below, so that both workstations start with full
    // access.
    session.access.setLevel(orders::kOrderFeature, AccessLevels::kFull);
    const qint64 id = invoice(5, 999999999);
    const qint64 trip = mainDb().insert(QStringLiteral("Res_tblPeyk"), {{QStringLiteral("PerName"), lit(u"رضايي")},
                                                                        {QStringLiteral("R_PerCode"), 12},
                                                                        {QStringLiteral("DateReyk"), kToday},
                                                                        {QStringLiteral("NumSefaresh"), 5},
                                                                        {QStringLiteral("StartTime"), QStringLiteral("09:00")},
                                                                        {QStringLiteral("Mablagh"), 999999999.0},
                                                                        {QStringLiteral("R_IdSefaresh"), id},
                                                                        {QStringLiteral("Tasviyeh"), false}},
                                         QStringLiteral("IdPeyk"));
    // The copy gets its own connection to the main database, which makes it a second workstation:
    // both see the same rows, but each form holds what it read itself.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const QVariantMap request{{QStringLiteral("PeykFormMode"), 6}, {QStringLiteral("IdSefaresh"), id}};
    // Both forms are built before either one saves, so both start from the same state of the trip.
    FrmPeyk here(session, request), there(other, request);
    for (FrmPeyk *f : {&here, &there}) {
        f->chkNoCloseForm->setChecked(true);
        f->optR_All->click();
        ASSERT_EQ(f->cmbName->currentText(), lit(u"رضايي"));
    }
    // The column name is put into the SQL text because a placeholder can stand for a value but not
    // for a name. The names come from literals in this test.
    const auto stored = [&](const char *column) {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblPeyk WHERE IdPeyk = ?").arg(QLatin1String(column)), {trip});
    };

    // The second workstation records the money first. From here on the first form's picture of the
    // trip is out of date.
    there.actEdit->trigger();
    there.lblMablagh->click();
    there.actUpdate->trigger();
    ASSERT_EQ(stored("MablaghDaryafti").toDouble(), 999999999.0) << messages.lastText().toStdString();

    here.actEdit->trigger();
    here.cmbName->setCurrentIndex(here.cmbName->findText(lit(u"احمدي")));
    here.actUpdate->trigger();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    // Neither half of the older form's save went through: the money is kept, and the courier is
    // still the one stored before.
    EXPECT_EQ(stored("MablaghDaryafti").toDouble(), 999999999.0);
    EXPECT_EQ(stored("PerName").toString(), lit(u"رضايي"));
    // After the refusal the form leaves edit mode and shows the trip as stored, now with the
    // received amount in it.
    EXPECT_FALSE(here.actUpdate->isEnabled());
    EXPECT_FALSE(here.cmbName->isEnabled());
    EXPECT_EQ(here.txtDaryafti->text(), QStringLiteral("999,999,999"));
    // The same change works at the second try, because it now starts from the current row, and the
    // money survives it.
    here.actEdit->trigger();
    here.cmbName->setCurrentIndex(here.cmbName->findText(lit(u"احمدي")));
    here.actUpdate->trigger();
    EXPECT_EQ(stored("PerName").toString(), lit(u"احمدي"));
    EXPECT_EQ(stored("MablaghDaryafti").toDouble(), 999999999.0);

    // Now the other form is the older one, since the courier was changed after its own save. Its
    // delete is refused, the trip remains, and the form shows the new courier.
    messages.answerNext(true);
    there.actDel->trigger();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPeyk")).toInt(), 1);
    EXPECT_EQ(there.cmbName->currentText(), lit(u"احمدي"));
}

// Workstation B's trips form lists the day's two open trips before another
// desk records what the second trip's courier brought back; B picks that
// trip only then and gives it another courier, or deletes it. Both are
// refused as changed elsewhere, the money brought back is kept, and B's
// form shows the trip as stored.
TEST_F(CourierScreensTest, ATripPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    session.access.setLevel(orders::kOrderFeature, AccessLevels::kFull);
    // Copied after the level is raised, so workstation B also has full access and a refusal can
    // only come from the changed trip.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const qint64 id = invoice(5, 999999999);
    const QVariantMap request{{QStringLiteral("PeykFormMode"), 6}, {QStringLiteral("IdSefaresh"), id}};
    // Looks the row up by the trip's key, so the test does not depend on the order of the grid. It
    // returns -1 when the trip is not listed.
    const auto rowOf = [](FrmPeyk &f, qint64 trip) {
        for (int r = 0; r < f.GridPeyk->rowCount(); ++r)
            if (ui::gridValue(f.GridPeyk, r, QStringLiteral("IdPeyk")).toLongLong() == trip)
                return r;
        return -1;
    };
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "deleted" : "edited and saved");
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblPeyk"));
        qint64 trip = 0;
        // The variable is overwritten on each pass and ends with the key of the 09:30 trip, the
        // second one, which is the trip both desks work on.
        for (const char *start : {"09:00", "09:30"})
            trip = mainDb().insert(QStringLiteral("Res_tblPeyk"), {{QStringLiteral("PerName"), lit(u"رضايي")},
                                                                   {QStringLiteral("R_PerCode"), 12},
                                                                   {QStringLiteral("DateReyk"), kToday},
                                                                   {QStringLiteral("NumSefaresh"), 5},
                                                                   {QStringLiteral("StartTime"), QString::fromLatin1(start)},
                                                                   {QStringLiteral("Mablagh"), 999999999.0},
                                                                   {QStringLiteral("R_IdSefaresh"), id},
                                                                   {QStringLiteral("Tasviyeh"), false}},
                                   QStringLiteral("IdPeyk"));
        const auto stored = [&](const char *column) {
            return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblPeyk WHERE IdPeyk = ?").arg(QLatin1String(column)), {trip});
        };
        // B's list has to be filled before the other desk opens its form below; otherwise B would
        // already know the received amount and there would be no conflict.
        FrmPeyk b(other, request);
        b.chkNoCloseForm->setChecked(true);
        b.optR_All->click();
        ASSERT_EQ(b.GridPeyk->rowCount(), 2);
        ASSERT_GE(rowOf(b, trip), 0);
        {
            // The inner block ends this form's life before B goes on, so only its saved change
            // remains.
            FrmPeyk a(session, request);
            a.chkNoCloseForm->setChecked(true);
            a.optR_All->click();
            fixture::clickRow(a.GridPeyk, rowOf(a, trip), 1);
            a.actEdit->trigger();
            a.lblMablagh->click();
            a.actUpdate->trigger();
            ASSERT_EQ(stored("MablaghDaryafti").toDouble(), 999999999.0) << messages.lastText().toStdString();
        }
        fixture::clickRow(b.GridPeyk, rowOf(b, trip), 1);
        // The grouping commas are removed before the conversion. Zero here proves that B still
        // works from its old list and has not quietly read the row again.
        EXPECT_EQ(b.txtDaryafti->text().remove(QLatin1Char(',')).toDouble(), 0); // as its list showed it
        // Clears what the other desk left, so the message checked below comes from B's own action.
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.actDel->trigger();
        } else {
            b.actEdit->trigger();
            b.cmbName->setCurrentIndex(b.cmbName->findText(lit(u"احمدي")));
            b.actUpdate->trigger();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        // Both trips are still there in either round: the delete removed nothing, and the refused
        // edit added nothing.
        EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblPeyk")).toInt(), 2);
        EXPECT_EQ(stored("MablaghDaryafti").toDouble(), 999999999.0);
        EXPECT_EQ(stored("PerName").toString(), lit(u"رضايي"));
        EXPECT_FALSE(b.actUpdate->isEnabled());
        EXPECT_EQ(b.txtDaryafti->text(), QStringLiteral("999,999,999"));
    }
}

// The main window's commands pass the mode alone, as a bare value.
TEST_F(CourierScreensTest, OpenedByNameWithTheModeAloneShowsThatModesTab)
{
    // Creating a window by name needs its registration first.
    orders::registerScreens();
    // Mode and tab number differ by more than a constant: 2 opens tab 1, while 4 and 5 open tabs 2
    // and 3.
    const struct {
        int mode, tab;
    } cases[] = {{2, 1}, {4, 2}, {5, 3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        // The mode is passed as a plain number here, where the other tests pass a map with a
        // PeykFormMode entry.
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("frmPeyk"), session, nullptr, QVariant(c.mode)));
        auto *form = dynamic_cast<FrmPeyk *>(w.get());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->SSTab1->currentIndex(), c.tab);
    }
    std::unique_ptr<QWidget> group(ui::ScreenRegistry::instance().create(QStringLiteral("frmPeyk"), session, nullptr, QVariant(4)));
    EXPECT_EQ(static_cast<FrmPeyk *>(group.get())->txtDatePayk->text(), kToday);
}

TEST_F(CourierScreensTest, WorkTabSettlesOnlyWhatItsLastSearchListed)
{
    const qint64 a = invoice(1, 1000), b = invoice(2, 2000);
    // Only the first invoice gets a courier. The search lists both, but the settlement further
    // down is expected to reach this one alone.
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET txtNamePayek = ? WHERE IdSefaresh = ?"), {lit(u"احمدي"), a});
    FrmPeyk form(session, {{QStringLiteral("PeykFormMode"), 2}});
    EXPECT_EQ(form.SSTab1->currentIndex(), 1);
    EXPECT_EQ(form.txtDateAz->text(), kToday);
    // The level is raised for this click so that the answer is "not found" and not "no right":
    // with no search done, there is nothing to settle, even though an invoice with a courier
    // exists.
    session.access.setLevel(kCourierFeature, 4);
    form.cmdTasviyeh->click(); // before a search
    EXPECT_EQ(messages.lastText(), t::kNotFound);
    EXPECT_EQ(courierOf(a), lit(u"احمدي"));
    session.access.setLevel(kCourierFeature, 3);

    // Searching works at view level 3. Both invoices appear, 1,000 + 2,000 = 3,000.
    form.actFilter->trigger();
    EXPECT_EQ(form.GridPeykRep->rowCount(), 2);
    EXPECT_EQ(form.lblCount->text(), QStringLiteral("2"));
    EXPECT_EQ(form.lblSumCur->text(), QStringLiteral("3,000"));
    // The form is never shown, so isVisible would be false for its children; isVisibleTo asks
    // whether the button would show along with the form.
    EXPECT_TRUE(form.cmdRepReport->isVisibleTo(&form));
    // Has to exist before the print button is clicked, as it collects the report that the click
    // produces.
    report::RecordingViewer viewer;
    form.chk8->setChecked(true);
    form.cmdRepReport->click();
    ASSERT_EQ(viewer.shown.size(), 1);
    EXPECT_EQ(viewer.shown[0].texts(QStringLiteral("txtNumber")).size(), 2);

    // The clerk at view level searched and printed; settling is refused
    // before its question, and the search stays.
    messages.clear();
    form.cmdTasviyeh->click();
    EXPECT_EQ(messages.lastText(), t::kNoRight);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT TasviyehPeyk FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {a}).toInt(), 0);
    EXPECT_EQ(form.lblCount->text(), QStringLiteral("2"));

    // The test raises two features, courier work and settlement, before the click that is meant to
    // succeed.
    session.access.setLevel(kCourierFeature, 4);
    session.access.setLevel(orders::kSettlementFeature, 4);
    messages.answerNext(true);
    form.cmdTasviyeh->click();
    // The first invoice is settled; the second was listed too, but has no courier and stays open.
    // The list is emptied afterwards, so its count is back to 0.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT TasviyehPeyk FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {a}).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT TasviyehPeyk FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {b}).toInt(), 0);
    EXPECT_EQ(form.lblCount->text(), QStringLiteral("0"));

    // Asking for settled invoices hides the settle button, and the new search finds just the one
    // settled above.
    form.chkViewTasviyeh->setChecked(true);
    EXPECT_FALSE(form.cmdTasviyeh->isVisibleTo(&form));
    form.actFilter->trigger();
    EXPECT_EQ(form.GridPeykRep->rowCount(), 1);
}

// Changing the filter empties the result: its count and total go with the
// grid, never left standing from the search before.
TEST_F(CourierScreensTest, WorkTabFilterChangeClearsTheCountAndTotalWithTheGrid)
{
    invoice(1, 1000);
    invoice(2, 2000);
    struct Case {
        const char *name;
        std::function<void(FrmPeyk &)> change;
    };
    // The signal is sent by hand because changing the index in code does not raise activated. The
    // index stays the same, so it is the act of picking that clears the result.
    const Case cases[]{{"a courier picked", [](FrmPeyk &f) { emit f.cmbNamePeyk->activated(f.cmbNamePeyk->currentIndex()); }},
                       {"settled ones asked for", [](FrmPeyk &f) { f.chkViewTasviyeh->setChecked(true); }}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case, so the second change starts from a full result again and not
        // from one already cleared.
        FrmPeyk form(session, {{QStringLiteral("PeykFormMode"), 2}});
        form.actFilter->trigger();
        ASSERT_EQ(form.GridPeykRep->rowCount(), 2);
        ASSERT_EQ(form.lblSumCur->text(), QStringLiteral("3,000"));
        c.change(form);
        EXPECT_EQ(form.GridPeykRep->rowCount(), 0);
        EXPECT_EQ(form.lblCount->text(), QStringLiteral("0"));
        EXPECT_EQ(form.lblSumCur->text(), QStringLiteral("0"));
    }
}

TEST_F(CourierScreensTest, GroupAssignmentAndTheBarcodeTab)
{
    const qint64 a = invoice(1, 1000), b = invoice(2, 2000);
    FrmPeyk group(session, {{QStringLiteral("PeykFormMode"), 4}});
    EXPECT_FALSE(group.SSTab1->isTabEnabled(0));
    EXPECT_FALSE(group.cmdAllPayk->isVisibleTo(&group));
    group.actGroupFilter->trigger();
    ASSERT_EQ(group.ListView->rowCount(), 2);
    // The second row is invoice 2; the checks on the stored courier below depend on that order.
    // Invoice 1 stays unticked and must keep its empty courier.
    group.ListView->item(1, 0)->setCheckState(Qt::Checked);
    group.cmbAllNamePayk->setCurrentIndex(group.cmbAllNamePayk->findText(lit(u"رضايي")));
    group.cmdAllPayk->click();
    // The clerk at view level lists; assigning needs the edit level.
    EXPECT_EQ(messages.lastText(), t::kNoRight);
    EXPECT_EQ(courierOf(b), QString());
    // The refusal leaves the list alone, so the tick set above still serves for the next attempts.
    EXPECT_EQ(group.ListView->rowCount(), 2);
    session.access.setLevel(kCourierFeature, AccessLevels::kFull);
    // The first entry of this box is no courier, so even with full access the button asks for one.
    group.cmbAllNamePayk->setCurrentIndex(0);
    group.cmdAllPayk->click();
    EXPECT_EQ(messages.lastText(), t::kNeedGroupCourier);
    group.cmbAllNamePayk->setCurrentIndex(group.cmbAllNamePayk->findText(lit(u"رضايي")));
    group.cmdAllPayk->click();
    EXPECT_EQ(messages.lastText(), t::kAssigned);
    EXPECT_EQ(courierOf(b), lit(u"رضايي"));
    EXPECT_EQ(courierOf(a), QString());

    FrmPeyk bar(session, {{QStringLiteral("PeykFormMode"), 5}});
    EXPECT_EQ(bar.SSTab1->currentIndex(), 3);
    enter(bar.txtPeykBar, QStringLiteral("B11"));
    // Invoice 2 was given to courier 12 above. The message names that holder and not courier 11,
    // whose card was just scanned.
    enter(bar.txtPeykBar, QStringLiteral("2"));
    EXPECT_EQ(bar.lblMsg->text(), t::kAlreadyAssignedPrefix + lit(u"رضايي") + t::kAlreadyAssignedSuffix);
    // No second card is needed: the courier stays chosen after the notice about invoice 2.
    enter(bar.txtPeykBar, QStringLiteral("1"));
    EXPECT_EQ(bar.lblMsg->text(), t::kRecordedPrefix + QStringLiteral("1") + t::kRecordedSuffix);
    ASSERT_EQ(bar.GridPeykBar->rowCount(), 1);
    bar.GridPeykBar->setCurrentCell(0, 1);
    messages.answerNext(true);
    bar.cmdDel->click();
    EXPECT_EQ(bar.GridPeykBar->rowCount(), 0);
    EXPECT_EQ(courierOf(a), QString()); // its invoice is free again

    // At level 2 even listing is refused, while level 3 could list but not assign.
    session.access.setLevel(kCourierFeature, 2);
    FrmPeyk refused(session, {{QStringLiteral("PeykFormMode"), 4}});
    refused.actGroupFilter->trigger();
    EXPECT_EQ(messages.lastText(), t::kNoRight);
}

// Workstation B's courier work lists two invoices, 3,000 in all; workstation
// A then adds a dish to one. B's settlement would book what the courier was
// never asked for: refused in Persian, nothing settled, and the list shows
// the invoices as stored; settled then, that is what is booked.
TEST_F(CourierScreensTest, WorkTabRefusesToSettleAnInvoiceChangedSinceItWasListed)
{
    const qint64 a = invoice(1, 1000), b = invoice(2, 2000);
    mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET txtNamePayek = ? WHERE IdSefaresh IN (?, ?)"), {lit(u"احمدي"), a, b});
    session.access.setLevel(kCourierFeature, 4);
    session.access.setLevel(orders::kSettlementFeature, 4);
    FrmPeyk form(session, {{QStringLiteral("PeykFormMode"), 2}});
    form.actFilter->trigger();
    ASSERT_EQ(form.GridPeykRep->rowCount(), 2);
    EXPECT_EQ(form.lblSumCur->text(), QStringLiteral("3,000"));

    // Writes through a separate connection, so the open form gets no sign of the change until it
    // settles.
    const db::Database other = openAnother(db::Role::Main);
    other.exec(QStringLiteral("UPDATE Res_tblSefaresh SET CurTotal = 2500, CurBaghi = 2500 WHERE IdSefaresh = ?"), {b});
    const auto column = [&](const char *name, qint64 id) {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QLatin1String(name)), {id}).toDouble();
    };
    messages.answerNext(true);
    form.cmdTasviyeh->click();
    // The refusal names the invoice that changed.
    EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({QStringLiteral("2")}));
    // One changed invoice stops the whole settlement: invoice 1 was not touched by anyone, yet it
    // stays unsettled and unpaid too.
    for (qint64 id : {a, b}) {
        EXPECT_EQ(column("TasviyehPeyk", id), 0);
        EXPECT_EQ(column("CurDaryafti", id), 0);
    }
    EXPECT_EQ(form.GridPeykRep->rowCount(), 2);
    // The list has been read again: 1,000 + 2,500 = 3,500. The next click settles this sum, so the
    // second invoice is booked with 2,500 and not with 2,000.
    EXPECT_EQ(form.lblSumCur->text(), QStringLiteral("3,500"));

    messages.clear();
    messages.answerNext(true);
    form.cmdTasviyeh->click();
    EXPECT_EQ(column("CurDaryafti", b), 2500);
    EXPECT_EQ(column("TasviyehPeyk", b), 1);
    EXPECT_EQ(column("TasviyehPeyk", a), 1);
}

// Workstation B lists courier رضايي's invoices 9101 and 9102; another desk
// then gives 9102 to courier كريمي, settles it, or takes it off its courier.
// B's settlement is refused in Persian and settles nothing, neither as
// رضايي's nor at all; its list shows what is stored, and settling that goes
// through for what it shows, leaving 9102 to whoever holds it now.
TEST_F(CourierScreensTest, WorkTabNeverSettlesAnInvoiceAsTheCourierItNoLongerBelongsTo)
{
    const QString reza = lit(u"رضايي"), karimi = lit(u"كريمي");
    // One change made at the other desk, as SQL with its first value; the invoice's key is added
    // as the last value when it runs.
    struct Case {
        const char *what;
        const char *change; // at the other desk, on 9102
        QVariantList params;
        int listedAfter;     // rows B's list shows after the refusal
    };
    const Case cases[] = {
        {"given to another courier", "UPDATE Res_tblSefaresh SET txtNamePayek = ?, PeykCode = 13 WHERE IdSefaresh = ?", {karimi}, 1},
        {"settled with its courier", "UPDATE Res_tblSefaresh SET TasviyehPeyk = ?, CurDaryafti = CurTotal, CurBaghi = 0, ChkTasvieh = 1 "
                                     "WHERE IdSefaresh = ?", {1}, 1},
        {"taken off its courier", "UPDATE Res_tblSefaresh SET txtNamePayek = ?, PeykCode = 0 WHERE IdSefaresh = ?", {QString()}, 1},
    };
    const db::Database other = openAnother(db::Role::Main);
    const auto column = [&](const char *name, qint64 id) {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QLatin1String(name)), {id});
    };
    session.access.setLevel(kCourierFeature, 4);
    session.access.setLevel(orders::kSettlementFeature, 4);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefaresh"));
        const qint64 first = invoice(9101, 300000), second = invoice(9102, 300000);
        // Runs without a condition on purpose: the table holds just the two invoices of this case,
        // and both go to the same courier.
        mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET txtNamePayek = ?, PeykCode = 12"), {reza});
        FrmPeyk form(session, {{QStringLiteral("PeykFormMode"), 2}});
        form.cmbNamePeyk->setCurrentIndex(form.cmbNamePeyk->findText(reza));
        // Setting the index does not raise activated, so the pick is announced by hand before the
        // search.
        emit form.cmbNamePeyk->activated(form.cmbNamePeyk->currentIndex());
        form.actFilter->trigger();
        ASSERT_EQ(form.GridPeykRep->rowCount(), 2);
        ASSERT_EQ(form.lblSumCur->text(), QStringLiteral("600,000"));

        // The case is constant, so its values are copied before the key is added. The key has to
        // come last, because WHERE holds the last placeholder in the three statements.
        QVariantList params = c.params;
        params << second;
        other.exec(QString::fromUtf8(c.change), params);
        // Read after the other desk's change and before the settlement. In the settled case it is
        // the full 300,000 already received, and B must leave it as it is in both attempts.
        const QVariant secondPaid = column("CurDaryafti", second);
        messages.clear();
        messages.answerNext(true);
        form.cmdTasviyeh->click();
        EXPECT_EQ(messages.lastText(), db::texts::changedElsewhereRows({QStringLiteral("9102")}));
        EXPECT_EQ(column("TasviyehPeyk", first).toInt(), 0);
        EXPECT_EQ(column("CurDaryafti", first).toDouble(), 0);
        EXPECT_EQ(column("CurDaryafti", second), secondPaid);
        // Only 9101 is left in B's list, so the sum falls from 600,000 to 300,000.
        EXPECT_EQ(form.GridPeykRep->rowCount(), c.listedAfter);
        EXPECT_EQ(form.lblSumCur->text(), QStringLiteral("300,000"));

        messages.clear();
        messages.answerNext(true);
        form.cmdTasviyeh->click();
        // The second attempt settles the invoice that is now listed, in full, and 9102 keeps
        // whatever amount it had.
        EXPECT_EQ(column("TasviyehPeyk", first).toInt(), 1);
        EXPECT_EQ(column("CurDaryafti", first).toDouble(), 300000);
        EXPECT_EQ(column("CurDaryafti", second), secondPaid);
    }
}

// Workstation B fills its group list (invoices 1 and 2, no courier); then
// another desk gives invoice 2 a courier at its own group screen, or changes
// its address at the order form. B ticks both and gives them to رضايي:
// refused in Persian, neither assigned, the other desk's change kept, and
// B's list shows what is stored; assigning what it shows then goes through.
TEST_F(CourierScreensTest, GroupAssignmentNeverSendsOutAnInvoiceChangedSinceItWasListed)
{
    const QString reza = lit(u"رضايي"), ahmadi = lit(u"احمدي");
    Session atB = session;
    atB.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(atB.connections, db::Role::Security);
    // The two sessions hold separate access levels once copied, so each has to be raised.
    session.access.setLevel(kCourierFeature, 4);
    atB.access.setLevel(kCourierFeature, 4);
    const auto column = [&](const char *name, qint64 id) {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QLatin1String(name)), {id});
    };
    // Ticks whatever the list holds at the moment of the call and then picks the courier. It is
    // called again after a refusal, because the list has been filled anew by then.
    const auto tickAll = [](FrmPeyk &f, const QString &courier) {
        for (int r = 0; r < f.ListView->rowCount(); ++r)
            f.ListView->item(r, 0)->setCheckState(Qt::Checked);
        f.cmbAllNamePayk->setCurrentIndex(f.cmbAllNamePayk->findText(courier));
    };
    struct Case {
        const char *what;
        std::function<void(qint64)> change; // at the other desk, on invoice 2
        int listedAfter;                    // rows B's list shows after the refusal
    };
    const QString street = lit(u"خيابان وليعصر، كوچه شهيد محمدحسين فهميده، پلاك ۴۵");
    const Case cases[] = {
        {"given a courier at another group screen",
         [&](qint64) {
             // Makes the change through a real second form. It finds invoice 2 by its place in the
             // second row, which is why the key passed in goes unused.
             FrmPeyk a(session, {{QStringLiteral("PeykFormMode"), 4}});
             a.actGroupFilter->trigger();
             a.ListView->item(1, 0)->setCheckState(Qt::Checked);
             a.cmbAllNamePayk->setCurrentIndex(a.cmbAllNamePayk->findText(ahmadi));
             a.cmdAllPayk->click();
         },
         1},
        {"its address changed at the order form",
         [&](qint64 id) { mainDb().exec(QStringLiteral("UPDATE Res_tblSefaresh SET AddressMoshtari = ? WHERE IdSefaresh = ?"), {street, id}); }, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefaresh"));
        const qint64 first = invoice(1, 999999999), second = invoice(2, 300000);
        // B's list is filled before the case's change runs; the other way round B would list the
        // new state and have nothing to refuse.
        FrmPeyk b(atB, {{QStringLiteral("PeykFormMode"), 4}});
        b.actGroupFilter->trigger();
        ASSERT_EQ(b.ListView->rowCount(), 2);
        const QString secondCourier = column("txtNamePayek", second).toString();
        c.change(second);
        const QString courierThen = column("txtNamePayek", second).toString();
        const QString addressThen = column("AddressMoshtari", second).toString();
        // Makes sure the other desk's change really reached the row. If it had failed silently,
        // the refusal expected below would be tested against nothing.
        ASSERT_TRUE(courierThen != secondCourier || addressThen == street);

        tickAll(b, reza);
        messages.clear();
        b.cmdAllPayk->click();
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        // Invoice 1 was unchanged and ticked, yet it gets no courier either: the group is assigned
        // as a whole or not at all.
        EXPECT_EQ(column("txtNamePayek", first).toString(), QString());
        EXPECT_EQ(column("txtNamePayek", second).toString(), courierThen);
        EXPECT_EQ(column("AddressMoshtari", second).toString(), addressThen);
        // An invoice that now has a courier drops out of the list, leaving one row. With only its
        // address changed it still waits for a courier, so both rows stay.
        EXPECT_EQ(b.ListView->rowCount(), c.listedAfter);

        tickAll(b, reza);
        messages.clear();
        b.cmdAllPayk->click();
        EXPECT_EQ(messages.lastText(), t::kAssigned);
        EXPECT_EQ(column("txtNamePayek", first).toString(), reza);
        // With both rows listed, invoice 2 goes to B's courier as well; when it had dropped out,
        // it keeps the courier given by the other desk.
        EXPECT_EQ(column("txtNamePayek", second).toString(), c.listedAfter == 2 ? reza : courierThen);
    }
}

} // namespace
