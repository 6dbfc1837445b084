#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "hall/Screens.h"
#include "common/text/Literal.h"
#include "hall/core/GuestTexts.h"
#include "hall/guest/FrmGuest.h"
#include "hall/guest/frmGuestHamrah.h"
#include "hall/tests/HallTestBase.h"

#include "cash/ui/Pickers.h"
#include "common/db/DbTexts.h"
#include "hall/core/GuestHouse.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/testing/Typing.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::hall;
namespace t = tarvelo::hall::guesttexts;

namespace {

class GuestScreenTest : public tests::HallTest {
protected:
    void SetUp() override
    {
        HallTest::SetUp();
        mainDb().insert(lit(u"Res_tblMoshtari"), {{lit(u"NumberEshterak"), 101}, {lit(u"FirstName"), lit(u"علي")}, {lit(u"LastName"), lit(u"كريمي")}});
        mainDb().insert(lit(u"Res_tblMahalSefaresh"), {{lit(u"CodeMahal"), 7}, {lit(u"MahalSefaresh"), lit(u"اتاق هفت")}});
        cash::setCustomerPicker([](QWidget *) { return cash::PickedCustomer{101, {}}; });
    }
    // A stay of customer 101 in place 7, stored through the service.
    static GuestStay storedStay(const GuestHouseService &service)
    {
        GuestStay g;
        g.code = lit(u"101");
        g.name = lit(u"كريمي علي");
        g.dateIn = lit(u"1403/02/10");
        g.nights = lit(u"2");
        g.place = lit(u"7");
        g.kind = GuestHouseService::stayKinds().front();
        service.insertStay(g);
        return g;
    }
    void TearDown() override
    {
        cash::setCustomerPicker({});
        HallTest::TearDown();
    }
};

TEST_F(GuestScreenTest, StayIsEnteredWithItsCompanionAsAUserDoes)
{
    FrmGuest form(session, 1);
    EXPECT_TRUE(form.SSTab1->isTabVisible(0));
    EXPECT_FALSE(form.SSTab1->isTabVisible(1));
    EXPECT_FALSE(form.SSTab1->isTabVisible(2));
    EXPECT_TRUE(form.tlbCur.New->isEnabled());
    EXPECT_FALSE(form.tlbCur.Edit->isEnabled());
    EXPECT_FALSE(form.tlbCur.Del->isEnabled());
    EXPECT_EQ(form.cmbMahal->count(), 1);

    form.tlbCur.New->click();
    EXPECT_TRUE(form.entering());
    EXPECT_FALSE(form.SSTab1->isTabEnabled(2));
    EXPECT_FALSE(form.txtName->isEnabled());
    form.cmdSelectName->click();
    EXPECT_EQ(form.txtCode->text(), lit(u"101"));
    EXPECT_EQ(form.txtName->text(), lit(u"كريمي علي"));
    form.cmdDateInter->click();
    EXPECT_EQ(form.txtDateInter->text(), session.workingDate);
    form.tlbCur.Update->click();
    EXPECT_EQ(messages.lastText(), t::kNightsMissing);
    EXPECT_TRUE(form.entering());
    form.txtShab->setText(lit(u"3"));
    form.cmbMahal->setCurrentIndex(0);
    emit form.cmbMahal->activated(0);
    EXPECT_EQ(form.txtCodeMahal->text(), lit(u"اتاق هفت"));
    form.cmbTypeEghamat->setCurrentIndex(0);
    form.tlbCur.Update->click();
    EXPECT_FALSE(form.entering());
    ASSERT_EQ(form.GridGuest->rowCount(), 1);
    // Every shown cell reads whole: the dates are not cut.
    for (int column = 1; column < form.GridGuest->columnCount(); ++column)
        if (!form.GridGuest->isColumnHidden(column) && form.GridGuest->item(0, column))
            EXPECT_GE(form.GridGuest->columnWidth(column),
                      form.GridGuest->fontMetrics().horizontalAdvance(form.GridGuest->item(0, column)->text()) + 6)
                << column;
    EXPECT_EQ(form.lblRecCount->text(), lit(u"1"));
    EXPECT_TRUE(form.tlbCur.Del->isEnabled());
    EXPECT_TRUE(form.cmdHamrah->isEnabled());
    const qint64 stayId = form.currentEntryId();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT IdGuest FROM Res_tblGuest")).toLongLong(), stayId);

    frmGuestHamrah companions(session, stayId, GuestHouseService(session).loadStay(stayId)->loaded);
    EXPECT_FALSE(companions.cmdDel->isEnabled());
    EXPECT_FALSE(companions.NameHamrah->isEnabled());
    companions.cmdNew->click();
    companions.NameHamrah->setText(lit(u"زهرا كريمي"));
    companions.cmdUpdate->click();
    EXPECT_EQ(messages.lastText(), t::kNationalCodeMissing);
    companions.CodeMelliHamrah->setText(lit(u"0012345678"));
    companions.NesbatHamrah->setText(lit(u"همسر"));
    companions.cmdUpdate->click();
    EXPECT_EQ(companions.mode(), frmGuestHamrah::Mode::Browse);
    ASSERT_EQ(companions.GridHamrah->rowCount(), 1);
    EXPECT_TRUE(companions.cmdDel->isEnabled());

    // A companion being typed is not dropped by Escape or the close box
    // without the question; Cancel keeps it, Yes lets it go.
    companions.QDialog::show();
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the close box");
        companions.cmdNew->click();
        companions.NameHamrah->setFocus();
        fixture::typeKeys(companions.NameHamrah, lit(u"مريم كريمي"));
        const auto leave = [&] {
            if (escape)
                QTest::keyClick(companions.NameHamrah, Qt::Key_Escape);
            else
                companions.close();
        };
        messages.clear();
        messages.answerNext(false);
        leave();
        EXPECT_EQ(messages.questions(), 1);
        EXPECT_TRUE(companions.isVisible());
        EXPECT_EQ(companions.mode(), frmGuestHamrah::Mode::Add);
        EXPECT_EQ(companions.NameHamrah->text(), lit(u"مريم كريمي"));
        messages.answerNext(true);
        leave();
        EXPECT_FALSE(companions.isVisible());
        EXPECT_EQ(companions.mode(), frmGuestHamrah::Mode::Browse);
        EXPECT_EQ(count(lit(u"Res_tblGuestHamrah")), 1);
        companions.QDialog::show();
    }

    // Deleting the stay takes its companion with it.
    messages.answerNext(true);
    form.tlbCur.Del->click();
    EXPECT_EQ(count(lit(u"Res_tblGuest")), 0);
    EXPECT_EQ(count(lit(u"Res_tblGuestHamrah")), 0);
    EXPECT_EQ(form.GridGuest->rowCount(), 0);
    EXPECT_FALSE(form.tlbCur.Del->isEnabled());
    form.cmdHamrah->click(); // no stay shown: the main guest comes first
    EXPECT_EQ(messages.lastText(), t::kMainGuestFirst);
}

TEST_F(GuestScreenTest, ChargeIsEnteredAndReportedAsAUserDoes)
{
    FrmGuest form(session, 2);
    EXPECT_TRUE(form.SSTab1->isTabVisible(1));
    EXPECT_FALSE(form.SSTab1->isTabVisible(0));
    form.tlbHazineh.New->click();
    const auto leave = [](QWidget *box, Qt::FocusReason why = Qt::TabFocusReason) {
        QFocusEvent out(QEvent::FocusOut, why);
        QApplication::sendEvent(box, &out);
    };
    form.txtHCode->setText(lit(u"999"));
    leave(form.txtHCode);
    EXPECT_EQ(messages.lastText(), t::kCodeNotFound);
    // The refusal's message box over the window takes the focus a while: the
    // code is not checked again (the refusal would call itself up without end).
    const int shown = int(messages.texts().size());
    leave(form.txtHCode, Qt::ActiveWindowFocusReason);
    EXPECT_EQ(int(messages.texts().size()), shown);
    form.txtHCode->setText(lit(u"101"));
    leave(form.txtHCode);
    EXPECT_EQ(form.txtHName->text(), lit(u"كريمي علي"));
    // Enter in the code box looks the number up as well.
    form.txtHName->clear();
    messages.clear();
    QTest::keyClick(form.txtHCode, Qt::Key_Return);
    EXPECT_EQ(form.txtHName->text(), lit(u"كريمي علي"));
    form.txtHCode->setText(lit(u"998"));
    QTest::keyClick(form.txtHCode, Qt::Key_Return);
    EXPECT_EQ(messages.lastText(), t::kCodeNotFound);
    form.txtHCode->setText(lit(u"101"));
    form.txtHDate->setText(lit(u"1402/12/01"));
    form.txtHCur->setText(lit(u"1,500,000"));
    form.cmbHMahal->setCurrentText(lit(u"7"));
    form.tlbHazineh.Update->click();
    EXPECT_EQ(messages.lastText(), t::kChargeYearMismatch);
    form.cmdHDate->click();
    form.tlbHazineh.Update->click();
    ASSERT_EQ(form.GridHazineh->rowCount(), 1);
    EXPECT_EQ(form.GridHazineh->item(0, 3)->text(), lit(u"1,500,000"));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHCur FROM Res_tblGuestHaz")).toDouble(), 1500000);
    // Browsing shows the amount grouped (it showed "1500000"), and an edit saved
    // without touching it stores the same figure.
    fixture::clickRow(form.GridHazineh, 0, 0);
    EXPECT_EQ(form.txtHCur->text(), lit(u"1,500,000"));
    form.tlbHazineh.Edit->click();
    form.tlbHazineh.Update->click();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHCur FROM Res_tblGuestHaz")).toDouble(), 1500000);

    // A code filter with letters is a message; the list stays as it was.
    form.cmbFilterHaz->setCurrentIndex(3);
    form.txtFilterHaz->setText(lit(u"ab"));
    form.cmdFillterHaz->click();
    EXPECT_EQ(messages.lastText(), t::kNotANumber);
    EXPECT_EQ(form.GridHazineh->rowCount(), 1);

    form.cmdRepHazineh->click();
    EXPECT_EQ(form.mode(), 4);
    EXPECT_TRUE(form.SSTab1->isTabVisible(2));
    EXPECT_FALSE(form.SSTab1->isTabVisible(1));
    EXPECT_EQ(form.SSTab1->tabText(2), t::kChargeReportPage);
    EXPECT_EQ(form.cmbTypeRep->count(), 2);
    EXPECT_EQ(form.txtDateAzRep->text(), lit(u"1403/01/01"));
    EXPECT_EQ(form.txtDateTaRep->text(), lit(u"1403/12/30"));
    EXPECT_EQ(form.lblRecRep->text(), lit(u"1"));
    EXPECT_FALSE(form.cmdPrint->isHidden());
    form.txtDateTaRep->clear();
    messages.clear();
    form.cmdRepFillter->click();
    EXPECT_EQ(messages.lastText(), t::kNeedDateRange);
    form.optRaked->setChecked(true);
    form.txtDateTaRep->setText(lit(u"1403/12/30"));
    form.cmdRepFillter->click();
    EXPECT_EQ(messages.lastText(), t::kNoRows);
    EXPECT_TRUE(form.cmdPrint->isHidden());

    // The printout opens by name with the boxes' values.
    hall::registerScreens();
    form.optAll->setChecked(true);
    std::unique_ptr<QWidget> preview(ui::ScreenRegistry::instance().create(lit(u"RptGuestHazineh"), session, nullptr, form.reportBoxes().toValue()));
    ASSERT_TRUE(preview);

    form.cmdGoBack->click();
    EXPECT_EQ(form.mode(), 2);
    EXPECT_TRUE(form.SSTab1->isTabVisible(1));
}

// What a hurried user leaves in the charge's amount box at the save: stored
// as the list then shows it, or refused, never read as part of itself.
TEST_F(GuestScreenTest, AChargeAmountIsStoredAsShownOrRefused)
{
    FrmGuest form(session, 2);
    const struct {
        const char16_t *typed;
        QString refusal;
        double stored;
        const char *shown;
    } cases[] = {
        {u"12abc", t::kChargeAmountWrong, 0, ""},    {u"0.5", t::kChargeAmountWrong, 0, ""},
        {u"-10000", t::kChargeAmountWrong, 0, ""},   {u"abc", t::kChargeAmountWrong, 0, ""},
        {u"1000000000000000", t::kChargeAmountWrong, 0, ""}, {u"", t::kChargeAmountMissing, 0, ""},
        {u"1.500.000", {}, 1500000, "1,500,000"},    {u"۱۲۳", {}, 123, "123"},
    };
    int stored = 0;
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        messages.clear();
        form.tlbHazineh.New->click();
        form.txtHCode->setText(lit(u"101"));
        form.cmdHDate->click();
        form.cmbHMahal->setCurrentText(lit(u"7"));
        form.txtHCur->setText(typed); // left in the box as pasted
        form.tlbHazineh.Update->click();
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(messages.lastText(), c.refusal);
            EXPECT_EQ(count(lit(u"Res_tblGuestHaz")), stored);
            messages.answerNext(true);
            form.tlbHazineh.Undo->click();
            continue;
        }
        ++stored;
        ASSERT_EQ(count(lit(u"Res_tblGuestHaz")), stored) << messages.lastText().toStdString();
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHCur FROM Res_tblGuestHaz ORDER BY IdHazGuest DESC")).toDouble(), c.stored);
        bool listed = false;
        for (int r = 0; r < form.GridHazineh->rowCount(); ++r)
            listed = listed || form.GridHazineh->item(r, 3)->text() == QString::fromUtf8(c.shown);
        EXPECT_TRUE(listed);
    }
    // Typed key by key, the box keeps only what an amount may hold.
    form.tlbHazineh.New->click();
    form.txtHCur->clear();
    for (const QChar ch : lit(u"۱۲ab٣"))
        QTest::sendKeyEvent(QTest::Click, form.txtHCur, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    EXPECT_EQ(form.txtHCur->text(), lit(u"123"));
}

// A barcode read into a guest's charge, typed key by key: the save refuses
// it naming the box, which keeps it, and no charge is stored.
TEST_F(GuestScreenTest, AChargeAboveTheLargestIsRefusedNamingTheBox)
{
    FrmGuest form(session, 2);
    form.show();
    form.tlbHazineh.New->click();
    form.txtHCode->setText(lit(u"101"));
    form.cmdHDate->click();
    form.cmbHMahal->setCurrentText(lit(u"7"));
    form.txtHCur->clear();
    QTest::keyClicks(form.txtHCur, lit(u"6260100012345"));
    form.tlbHazineh.Update->click();
    EXPECT_EQ(messages.lastText(), reader::texts::above(t::kChargeAmount, figures::largest(figures::Kind::HallCharge)));
    EXPECT_EQ(form.txtHCur->text(), lit(u"6260100012345"));
    EXPECT_EQ(count(lit(u"Res_tblGuestHaz")), 0);
    // A long stay's charge passes a billion rials: taken as typed.
    form.txtHCur->clear();
    QTest::keyClicks(form.txtHCur, lit(u"99999999999"));
    form.tlbHazineh.Update->click();
    ASSERT_EQ(count(lit(u"Res_tblGuestHaz")), 1) << messages.lastText().toStdString();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtHCur FROM Res_tblGuestHaz")).toDouble(), 99'999'999'999);
}

// A charge's subscription and place typed key by key past what their
// columns hold (a sixteenth digit a double would keep as its neighbour, a
// place past its Long): refused naming the box, nothing stored; at the
// largest, stored as typed.
TEST_F(GuestScreenTest, AChargesSubscriptionAndPlacePastTheirColumnsAreRefusedNamingTheBox)
{
    FrmGuest form(session, 2);
    form.show();
    const struct {
        const char16_t *code, *place;
        QString refusal;
    } cases[] = {
        {u"1234567890123456", u"7", reader::texts::above(t::kSubscription, 999'999'999'999'999.0)},
        {u"101", u"2147483648", reader::texts::above(t::kPlaceOfStay, 2'147'483'647.0)},
    };
    for (const auto &c : cases) {
        form.tlbHazineh.New->click();
        form.txtHCode->clear();
        QTest::keyClicks(form.txtHCode, QString::fromUtf16(c.code));
        form.cmdHDate->click();
        form.cmbHMahal->lineEdit()->clear();
        QTest::keyClicks(form.cmbHMahal->lineEdit(), QString::fromUtf16(c.place));
        form.txtHCur->setText(lit(u"250000"));
        form.tlbHazineh.Update->click();
        EXPECT_EQ(messages.lastText(), c.refusal);
        EXPECT_EQ(count(lit(u"Res_tblGuestHaz")), 0);
        form.tlbHazineh.Undo->click();
    }
    form.tlbHazineh.New->click();
    form.txtHCode->setText(lit(u"999999999999999"));
    form.cmdHDate->click();
    form.cmbHMahal->setCurrentText(lit(u"2147483647"));
    form.txtHCur->setText(lit(u"250000"));
    form.tlbHazineh.Update->click();
    ASSERT_EQ(count(lit(u"Res_tblGuestHaz")), 1) << messages.lastText().toStdString();
    const auto row = mainDb().row(lit(u"SELECT txtHCode, cmbHMahal FROM Res_tblGuestHaz"));
    EXPECT_EQ(row->value(0).toLongLong(), 999'999'999'999'999);
    EXPECT_EQ(row->value(1).toLongLong(), 2'147'483'647);
}

TEST_F(GuestScreenTest, CommandsOpenTheScreenInTheirMode)
{
    hall::registerScreens();
    const std::pair<int, int> modes[] = {{1, 0}, {2, 1}, {3, 2}, {4, 2}, {5, 3}};
    for (const auto &[mode, page] : modes) {
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"FrmGuest"), session, nullptr, QVariantMap{{lit(u"GuestFormMode"), mode}}));
        auto *form = dynamic_cast<FrmGuest *>(w.get());
        ASSERT_TRUE(form) << mode;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(form->SSTab1->isTabVisible(i), i == page) << mode << " " << i;
    }
    // An empty year opens its report without a message.
    EXPECT_EQ(messages.count(), 0);
}

// The reports open on the working year's first and last day; Esfand 30 only
// in a year that has it.
TEST_F(GuestScreenTest, ReportsOpenOnTheYearsRealLastDay)
{
    hall::registerScreens();
    const struct {
        QString year, last;
    } cases[] = {{lit(u"1403"), lit(u"1403/12/30")}, {lit(u"1405"), lit(u"1405/12/29")}};
    for (const auto &c : cases) {
        session.fiscalYear = c.year;
        for (int mode : {3, 4}) {
            SCOPED_TRACE((c.year + QLatin1Char(' ') + QString::number(mode)).toStdString());
            std::unique_ptr<QWidget> w(
                ui::ScreenRegistry::instance().create(lit(u"FrmGuest"), session, nullptr, QVariantMap{{lit(u"GuestFormMode"), mode}}));
            auto *form = dynamic_cast<FrmGuest *>(w.get());
            ASSERT_TRUE(form);
            EXPECT_EQ(form->txtDateAzRep->text(), c.year + lit(u"/01/01"));
            EXPECT_EQ(form->txtDateTaRep->text(), c.last);
        }
    }
}

// Each mode opens whole, without a scrolling frame, and every date box of its
// page shows a full date.
TEST_F(GuestScreenTest, EachModeOpensWholeWithItsDateBoxesWideEnoughForADate)
{
    hall::registerScreens();
    for (int mode : {1, 2, 3, 4}) {
        SCOPED_TRACE(mode);
        const QVariantMap opening{{lit(u"GuestFormMode"), mode}};
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"FrmGuest"), session, nullptr, opening));
        auto *form = dynamic_cast<FrmGuest *>(w.get());
        ASSERT_TRUE(form);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        QApplication::processEvents();
        EXPECT_EQ(form->findChild<QScrollArea *>(), nullptr);
        QList<QLineEdit *> dates{form->txtDateAzRep, form->txtDateTaRep};
        if (mode == 1)
            dates = {form->txtDateInter, form->txtDateExit, form->txtFilter, form->txtFilter1, form->txtFilter2};
        if (mode == 2)
            dates = {form->txtHDate, form->txtFilterHaz, form->txtFilterHaz1, form->txtFilterHaz2};
        // Its record buttons read right to left: New at the right, Delete at the left.
        for (QPushButton *newButton : form->findChildren<QPushButton *>(lit(u"New"))) {
            if (!newButton->isVisible())
                continue;
            auto *del = newButton->parentWidget()->findChild<QPushButton *>(lit(u"Del"), Qt::FindDirectChildrenOnly);
            ASSERT_TRUE(del);
            EXPECT_GT(newButton->mapTo(form, QPoint()).x(), del->mapTo(form, QPoint()).x());
        }
        for (QLineEdit *box : dates) {
            ASSERT_TRUE(box->isVisible()) << box->objectName().toStdString();
            // The frame and the inner margins of a line edit take a few pixels of its width.
            EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance(lit(u"1403/01/01")) + 8) << box->objectName().toStdString();
        }
        form->hide();
    }
}

} // namespace

namespace {

// B checks the guest out on another workstation; A's screen, opened before,
// saves a companion count: the paid stay would be open again. Refused, and
// A's screen shows the stay as stored.
TEST_F(GuestScreenTest, AnOlderScreenDoesNotUndoACheckOut)
{
    GuestStay g;
    g.code = lit(u"101");
    g.name = lit(u"كريمي علي");
    g.dateIn = lit(u"1403/02/10");
    g.nights = lit(u"2");
    g.place = lit(u"7");
    g.placeName = lit(u"اتاق هفت");
    g.kind = GuestHouseService::stayKinds().front();
    GuestHouseService(session).insertStay(g);
    const qint64 id = g.id;
    FrmGuest a(session, 1);
    ASSERT_EQ(a.currentEntryId(), id);

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmGuest b(other, 1);
    b.tlbCur.Edit->click();
    b.txtDateExit->setText(lit(u"1403/02/12"));
    b.chkTasviyeh->setChecked(true);
    b.tlbCur.Update->click();
    ASSERT_FALSE(b.entering()) << messages.lastText().toStdString();
    ASSERT_TRUE(GuestHouseService(session).loadStay(id)->settled);

    a.tlbCur.Edit->click();
    a.txtHamrah->setText(lit(u"2"));
    a.tlbCur.Update->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_FALSE(a.entering());
    const GuestStay stored = *GuestHouseService(session).loadStay(id);
    EXPECT_TRUE(stored.settled);
    EXPECT_EQ(stored.dateOut, lit(u"1403/02/12"));
    EXPECT_EQ(stored.companions, QString::number(0));
    // The open stays are listed: the one checked out is not among them.
    EXPECT_EQ(a.GridGuest->rowCount(), 0);
}

// A's screen, opened before B corrected the stay's exit date, deletes it:
// refused, the stay stays as B stored it and A shows it so; A's next delete
// goes through.
TEST_F(GuestScreenTest, AnOlderScreensDeleteKeepsTheStayAnotherWorkstationChanged)
{
    GuestStay g;
    g.code = lit(u"102");
    g.name = lit(u"حسيني فرد محمد رضا");
    g.dateIn = lit(u"1403/02/10");
    g.nights = lit(u"2");
    g.place = lit(u"7");
    g.placeName = lit(u"اتاق هفت");
    g.kind = GuestHouseService::stayKinds().front();
    GuestHouseService(session).insertStay(g);
    const qint64 id = g.id;
    FrmGuest a(session, 1);
    ASSERT_EQ(a.currentEntryId(), id);

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmGuest b(other, 1);
    b.tlbCur.Edit->click();
    b.txtDateExit->setText(lit(u"1403/02/13"));
    b.tlbCur.Update->click();
    ASSERT_FALSE(b.entering()) << messages.lastText().toStdString();

    messages.clear();
    messages.answerNext(true);
    a.tlbCur.Del->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    ASSERT_TRUE(GuestHouseService(session).loadStay(id));
    EXPECT_EQ(GuestHouseService(session).loadStay(id)->dateOut, lit(u"1403/02/13"));
    EXPECT_EQ(a.currentEntryId(), id);
    EXPECT_EQ(a.txtDateExit->text(), lit(u"1403/02/13"));

    messages.answerNext(true);
    a.tlbCur.Del->click();
    EXPECT_FALSE(GuestHouseService(session).loadStay(id)) << messages.lastText().toStdString();
}

// The row of `grid` whose hidden first cell holds `id`; -1 when none.
int rowOfId(const QTableWidget *grid, qint64 id)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->text().toLongLong() == id)
            return r;
    return -1;
}

void pickRow(QTableWidget *grid, int row)
{
    fixture::clickRow(grid, row, 1);
}

// What a user does to a box: selects what it holds and types over it, key by key.
void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    fixture::typeKeys(box, text);
}

// Workstation B's list of stays (or charges) is filled before another desk
// changes the second row of it; B picks that row only then, types into it
// (keys one by one, a long text pasted) and saves, or deletes it. Both are
// refused as changed elsewhere, the other desk's change is kept, and B's
// list is read again, so its boxes show the row as stored. Both desks work
// at view level, as a guest-house clerk does.
TEST_F(GuestScreenTest, ARowPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    mainDb().insert(lit(u"Res_tblMahalSefaresh"), {{lit(u"CodeMahal"), 8}, {lit(u"MahalSefaresh"), lit(u"سوئيت رو به باغ طبقه دوم ساختمان شرقي مهمانسرا")}});
    session.access = AccessLevels::all(3);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const GuestHouseService service(session);
    const QString longName = lit(u"حسيني فرد طباطبايي نژاد محمد رضا فرزند علي اكبر");
    const auto addStay = [&](const QString &name, const char16_t *dateIn, const char16_t *place, bool settled) {
        GuestStay g;
        g.code = lit(u"101");
        g.name = name;
        g.dateIn = QString::fromUtf16(dateIn);
        g.nights = lit(u"2");
        g.place = QString::fromUtf16(place);
        g.kind = GuestHouseService::stayKinds().front();
        if (settled) {
            g.dateOut = lit(u"1403/02/12");
            g.settled = true;
        }
        service.insertStay(g);
        return g.id;
    };
    const auto addCharge = [&](const char16_t *date, const char16_t *amount) {
        GuestCharge c;
        c.code = lit(u"101");
        c.name = longName;
        c.date = QString::fromUtf16(date);
        c.amount = QString::fromUtf16(amount);
        c.kind = GuestHouseService::chargeKinds().front();
        c.place = lit(u"8");
        service.insertCharge(c);
        return c.id;
    };
    const auto settledOnly = [](FrmGuest &f) {
        f.chkRepTasviyeh->setChecked(true);
        f.cmdFillter->click();
    };
    const QString pasted = lit(u"مینی بار، سرويس اتاق و صبحانه دو نفر براي سه شب اقامت");
    const struct {
        const char *what;
        int mode;
        FrmGuest::Toolbar FrmGuest::*toolbar;
        QTableWidget *FrmGuest::*grid;
        std::function<qint64()> arrange;               // the rows; gives the one A changes, listed second
        std::function<void(FrmGuest &)> list;          // how both desks fill their lists
        std::function<void(FrmGuest &)> changeAtA;     // A's edit, typed
        std::function<void(FrmGuest &)> typeAtB;       // B's edit of its older row
        std::function<QString(qint64)> stored;         // what A's edit changed, as stored
        std::function<QString(FrmGuest &)> shownAtB;   // the same, as B's boxes show it
        QString before, changed;
    } cases[] = {
        {"an open stay", 1, &FrmGuest::tlbCur, &FrmGuest::GridGuest,
         [&] {
             addStay(lit(u"كريمي علي"), u"1403/02/09", u"7", false);
             return addStay(longName, u"1403/02/10", u"8", false);
         },
         [](FrmGuest &) {}, [](FrmGuest &a) { retype(a.txtDateExit, lit(u"1403/02/14")); },
         [&](FrmGuest &b) {
             retype(b.txtHamrah, lit(u"3"));
             b.txtShab->setFocus();
             b.txtShab->selectAll();
             fixture::paste(b.txtShab, lit(u"4"));
         },
         [&](qint64 id) { return service.loadStay(id)->dateOut; }, [](FrmGuest &b) { return b.txtDateExit->text(); }, QString(),
         lit(u"1403/02/14")},
        {"a settled stay under the settled filter", 1, &FrmGuest::tlbCur, &FrmGuest::GridGuest,
         [&] {
             addStay(lit(u"كريمي علي"), u"1403/02/08", u"7", true);
             return addStay(longName, u"1403/02/09", u"8", true);
         },
         settledOnly, [](FrmGuest &a) { retype(a.txtHamrah, lit(u"2")); },
         [&](FrmGuest &b) { retype(b.txtShab, lit(u"5")); },
         [&](qint64 id) { return service.loadStay(id)->companions; }, [](FrmGuest &b) { return b.txtHamrah->text(); }, lit(u"0"),
         lit(u"2")},
        {"a charge", 2, &FrmGuest::tlbHazineh, &FrmGuest::GridHazineh,
         [&] {
             addCharge(u"1403/02/10", u"450000");
             return addCharge(u"1403/02/11", u"850000");
         },
         [](FrmGuest &) {}, [](FrmGuest &a) { retype(a.txtHCur, lit(u"999,999,999")); },
         [&](FrmGuest &b) {
             b.txtHDesc->setFocus();
             fixture::paste(b.txtHDesc, pasted);
         },
         [&](qint64 id) { return service.loadCharge(id)->amount; }, [](FrmGuest &b) { return b.txtHCur->text(); }, lit(u"850,000"),
         lit(u"999999999")},
    };
    for (const auto &c : cases) {
        for (const bool remove : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (remove ? ", deleted" : ", edited and saved"));
            mainDb().exec(lit(u"DELETE FROM Res_tblGuest"));
            mainDb().exec(lit(u"DELETE FROM Res_tblGuestHaz"));
            const qint64 id = c.arrange();
            FrmGuest b(other, c.mode);
            c.list(b);
            ASSERT_EQ((b.*c.grid)->rowCount(), 2);
            ASSERT_EQ(rowOfId(b.*c.grid, id), 1);
            {
                FrmGuest a(session, c.mode);
                c.list(a);
                pickRow(a.*c.grid, rowOfId(a.*c.grid, id));
                (a.*c.toolbar).Edit->click();
                c.changeAtA(a);
                (a.*c.toolbar).Update->click();
                ASSERT_FALSE(a.entering()) << messages.lastText().toStdString();
                ASSERT_EQ(c.stored(id), c.changed);
            }
            pickRow(b.*c.grid, 1);
            ASSERT_EQ(b.currentEntryId(), id);
            EXPECT_EQ(c.shownAtB(b), c.before); // as its list showed it
            messages.clear();
            if (remove) {
                messages.answerNext(true);
                (b.*c.toolbar).Del->click();
            } else {
                (b.*c.toolbar).Edit->click();
                c.typeAtB(b);
                (b.*c.toolbar).Update->click();
            }
            EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
            ASSERT_EQ(count(c.mode == 1 ? lit(u"Res_tblGuest") : lit(u"Res_tblGuestHaz")), 2);
            EXPECT_EQ(c.stored(id), c.changed);
            if (c.mode == 2)
                EXPECT_TRUE(service.loadCharge(id)->description.isEmpty());
            else
                EXPECT_EQ(service.loadStay(id)->nights, lit(u"2"));
            // B's list was read again: the row as stored is what B shows and acts on next.
            EXPECT_FALSE(b.entering());
            ASSERT_EQ(b.currentEntryId(), id);
            EXPECT_EQ(c.shownAtB(b).remove(QLatin1Char(',')), c.changed);
            messages.clear();
            if (remove) {
                messages.answerNext(true);
                (b.*c.toolbar).Del->click();
                EXPECT_EQ(count(c.mode == 1 ? lit(u"Res_tblGuest") : lit(u"Res_tblGuestHaz")), 1) << messages.lastText().toStdString();
            } else {
                (b.*c.toolbar).Edit->click();
                c.typeAtB(b);
                (b.*c.toolbar).Update->click();
                EXPECT_FALSE(b.entering()) << messages.lastText().toStdString();
                EXPECT_EQ(c.stored(id), c.changed);
            }
        }
    }
}

// B opens a stay's companions; A deletes the stay (its companions go with
// it); B's new companion is refused and nothing is stored for the stay that
// is gone. After A checks a stay out, B's correction of a companion is
// refused as changed elsewhere.
TEST_F(GuestScreenTest, ACompanionOfAStayAnotherDeskDeletedOrChangedIsNotStored)
{
    session.access = AccessLevels::all(3);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const GuestHouseService service(session);
    GuestStay g = storedStay(service);
    GuestCompanion wife{0, lit(u"زهرا كريمي طباطبايي نژاد فرزند محمد حسين اصفهاني"), lit(u"0012345678"), {}, {}, lit(u"همسر"), {}};
    service.insertCompanion(g.id, service.loadStay(g.id)->loaded, wife);
    const auto companions = [&] { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblGuestHamrah")).toInt(); };
    {
        frmGuestHamrah b(other, g.id, service.loadStay(g.id)->loaded);
        service.removeStay(g.id, service.loadStay(g.id)->loaded);
        ASSERT_EQ(companions(), 0);
        b.cmdNew->click();
        b.NameHamrah->setFocus();
        fixture::typeKeys(b.NameHamrah, lit(u"سارا كريمي"));
        fixture::typeKeys(b.CodeMelliHamrah, lit(u"0023456789"));
        fixture::typeKeys(b.NesbatHamrah, lit(u"دختر"));
        messages.clear();
        b.cmdUpdate->click();
        EXPECT_EQ(messages.lastText(), guesttexts::kStayGone);
        EXPECT_EQ(companions(), 0);
    }
    g = storedStay(service);
    service.insertCompanion(g.id, service.loadStay(g.id)->loaded, wife);
    frmGuestHamrah b(other, g.id, service.loadStay(g.id)->loaded);
    auto out = *service.loadStay(g.id);
    out.dateOut = lit(u"1403/02/12");
    service.updateStay(out, out.loaded);
    b.cmdEdit->click();
    b.DescHamrah->setFocus();
    fixture::typeKeys(b.DescHamrah, lit(u"كودك"));
    messages.clear();
    b.cmdUpdate->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(service.loadCompanion(wife.id)->notes.isEmpty());
}

// The companions of a stay: B's window lists them (its first by name is the
// current one) before another desk corrects that companion's national code.
// B's edit, a long note pasted, and B's delete are both refused as changed
// elsewhere; the correction stays and B's window shows it.
TEST_F(GuestScreenTest, ACompanionListedBeforeAnotherDesksCorrectionIsNotWrittenOver)
{
    session.access = AccessLevels::all(3);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const GuestHouseService service(session);
    GuestStay g = storedStay(service);
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "deleted" : "edited and saved");
        mainDb().exec(lit(u"DELETE FROM Res_tblGuestHamrah"));
        GuestCompanion wife{0, lit(u"زهرا كريمي طباطبايي نژاد فرزند محمد حسين اصفهاني"), lit(u"0012345678"), {}, {}, lit(u"همسر"), {}};
        GuestCompanion daughter{0, lit(u"سارا كريمي"), lit(u"0023456789"), {}, {}, lit(u"دختر"), {}};
        service.insertCompanion(g.id, service.loadStay(g.id)->loaded, wife);
        service.insertCompanion(g.id, service.loadStay(g.id)->loaded, daughter);
        frmGuestHamrah b(other, g.id, service.loadStay(g.id)->loaded);
        ASSERT_EQ(b.currentId(), wife.id);
        {
            frmGuestHamrah a(session, g.id, service.loadStay(g.id)->loaded);
            a.cmdEdit->click();
            retype(a.CodeMelliHamrah, lit(u"0012345679"));
            a.cmdUpdate->click();
            ASSERT_EQ(a.mode(), frmGuestHamrah::Mode::Browse) << messages.lastText().toStdString();
            ASSERT_EQ(service.loadCompanion(wife.id)->nationalCode, lit(u"0012345679"));
        }
        EXPECT_EQ(b.CodeMelliHamrah->text(), lit(u"0012345678")); // as its list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.cmdDel->click();
        } else {
            b.cmdEdit->click();
            b.DescHamrah->setFocus();
            fixture::paste(b.DescHamrah, lit(u"همراه با فرزند خردسال، نيازمند تخت اضافه در اتاق"));
            b.cmdUpdate->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(service.loadCompanion(wife.id));
        EXPECT_EQ(service.loadCompanion(wife.id)->nationalCode, lit(u"0012345679"));
        EXPECT_TRUE(service.loadCompanion(wife.id)->notes.isEmpty());
        EXPECT_EQ(service.companions(g.id).size(), 2);
        EXPECT_EQ(b.mode(), frmGuestHamrah::Mode::Browse);
        EXPECT_EQ(b.currentId(), wife.id);
        EXPECT_EQ(b.CodeMelliHamrah->text(), lit(u"0012345679"));
    }
}

} // namespace


namespace {

// A stay and a charge shown afresh and edited keep what they were stored
// with when the user only passes through their boxes: leaving the customer's
// code and the place by Tab or by a click, as shown, looks neither up again,
// though the customer and the place were renamed since.
TEST_F(GuestScreenTest, PassingThroughTheBoxesOfAShownStayOrChargeChangesNothingStored)
{
    GuestHouseService service(session);
    storedStay(service);
    GuestCharge charge;
    charge.code = lit(u"101");
    charge.name = lit(u"كريمي علي");
    charge.date = lit(u"1403/02/11");
    charge.amount = lit(u"250000");
    charge.kind = GuestHouseService::chargeKinds().front();
    charge.place = lit(u"7");
    charge.placeName = lit(u"اتاق هفت");
    service.insertCharge(charge);
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET LastName = 'كريمي نژاد'"));
    mainDb().exec(lit(u"UPDATE Res_tblMahalSefaresh SET MahalSefaresh = 'سوييت هفت'"));
    struct Page {
        const char *name;
        int mode;
        const char *table;
        FrmGuest::Toolbar FrmGuest::*toolbar;
    };
    for (const Page &page : {Page{"stay", 1, "Res_tblGuest", &FrmGuest::tlbCur}, Page{"charge", 2, "Res_tblGuestHaz", &FrmGuest::tlbHazineh}})
        for (const bool byClick : {false, true}) {
            SCOPED_TRACE(page.name);
            SCOPED_TRACE(byClick ? "left by a click" : "left by Tab");
            const QString table = QString::fromLatin1(page.table);
            const auto before = mainDb().row(lit(u"SELECT * FROM ") + table);
            ASSERT_TRUE(before);
            FrmGuest form(session, page.mode);
            form.show();
            QApplication::setActiveWindow(&form);
            (form.*page.toolbar).Edit->click();
            ASSERT_TRUE(form.entering()) << messages.lastText().toStdString();
            QWidget *tab = form.SSTab1->currentWidget();
            QList<QWidget *> boxes;
            for (QWidget *w : tab->findChildren<QWidget *>())
                if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w)) && !qobject_cast<QComboBox *>(w->parentWidget())
                    && w->isVisibleTo(&form) && w->isEnabled())
                    boxes << w;
            ASSERT_GE(boxes.size(), 3);
            QWidget *elsewhere = boxes.last();
            for (QWidget *box : boxes) {
                if (box == elsewhere)
                    continue;
                fixture::clickWhereShown(box);
                if (!box->hasFocus())
                    continue;
                if (byClick)
                    fixture::clickWhereShown(elsewhere);
                else
                    QTest::keyClick(box, Qt::Key_Tab);
                QApplication::processEvents();
            }
            messages.clear();
            (form.*page.toolbar).Update->click();
            EXPECT_FALSE(form.entering()) << messages.lastText().toStdString();
            const auto after = mainDb().row(lit(u"SELECT * FROM ") + table);
            for (int c = 0; c < before->count(); ++c)
                EXPECT_EQ(after->value(c).toString(), before->value(c).toString()) << before->fieldName(c).toStdString();
        }
}

} // namespace
