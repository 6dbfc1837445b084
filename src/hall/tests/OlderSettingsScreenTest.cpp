// Two workstations on the hall's receipts and reference rows: A's screen is
// opened first and shows the row; B corrects it; A's save and delete are then
// refused in Persian, B's correction is kept, A shows the row as stored, and
// A's next save goes through.
#include "hall/Screens.h"
#include "common/testing/Typing.h"
#include "common/testing/TestDatabase.h"
#include "hall/accounting/frmTalaAcc.h"
#include "hall/calendar/FrmTalarTaqvim.h"
#include "hall/contracts/FrmTalaQarardad.h"
#include "hall/core/Contracts.h"
#include "hall/core/Receipts.h"
#include "hall/core/TimeSlots.h"
#include "hall/core/WorkCalendar.h"
#include "hall/receipts/FrmTalarCur.h"
#include "hall/tests/HallTestBase.h"

#include "common/db/DbTexts.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

class OlderSettingsScreenTest : public tests::HallTest {
protected:
    void SetUp() override
    {
        HallTest::SetUp();
        atB = session;
        atB.connections.set(db::Role::Main, openAnother(db::Role::Main));
        atB.connections.set(db::Role::Security, openAnother(db::Role::Security));
    }
    void TearDown() override
    {
        frmTalaAcc::setSlotPicker({});
        HallTest::TearDown();
    }
    static void retype(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
    }
    double scalar(const QString &sql, const QVariantList &params = {}) const { return mainDb().scalar(sql, params).toDouble(); }
    Session atB; // the second workstation, on connections of its own
};

// A receipt corrected at B to 55,000,000 is not written over from A's older
// receipts window with 65,000,000: not the receipt, its cash-box row, nor
// the contract's received and remaining amounts.
TEST_F(OlderSettingsScreenTest, AnOlderReceiptsWindowDoesNotWriteOverACorrectedReceipt)
{
    ContractRecord c;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/03/15");
    c.party = QStringLiteral("شركت بازرگاني نمونه سازان پارس شعبه مركزي تهران");
    c.partyCode = 12;
    c.hall = QStringLiteral("تالار يك");
    c.menu = QStringLiteral("منوي طلايي");
    c.menuAmount = 999999999;
    ContractService(session).insert(c);
    Receipt paid;
    paid.contractId = c.id;
    paid.partyCode = 12;
    paid.partyName = c.party;
    paid.date = QStringLiteral("1403/02/10");
    paid.amount = 50000000;
    ContractReceipts(session).insert(paid, contractAsShown(c.id));
    // The contract as the form opening a receipts window shows it then.
    const auto context = [&] {
        return ReceiptsContext{c.id, 12, c.party, QString::number(c.number), c.runDate, shareContract(c.id, contractAsShown(c.id))};
    };

    FrmTalarCur a(session, context()); // opened first, the receipt chosen
    fixture::clickRow(a.GridCur, 0, 1);
    ASSERT_EQ(a.CurTalar->text(), QStringLiteral("50,000,000"));

    FrmTalarCur b(atB, context());
    fixture::clickRow(b.GridCur, 0, 1);
    b.cmdEdit->click();
    retype(b.CurTalar, QStringLiteral("55000000"));
    b.cmdSabt->click();
    ASSERT_EQ(scalar(QStringLiteral("SELECT CurTalar FROM Tal_CurQTalar WHERE IdCurTalar = ?"), {paid.id}), 55000000);

    a.cmdEdit->click();
    retype(a.CurTalar, QStringLiteral("65000000"));
    a.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CurTalar FROM Tal_CurQTalar WHERE IdCurTalar = ?"), {paid.id}), 55000000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT txtCurVariz FROM Res_tblVariz WHERE IdCur = ?"), {paid.cashRowId}), 55000000);
    const ContractRecord stored = *ContractService(session).load(c.id);
    EXPECT_EQ(stored.received, 55000000);
    EXPECT_EQ(stored.amounts.remaining, stored.amounts.payable - 55000000);
    // A shows the receipt as stored, and its next correction goes through.
    EXPECT_EQ(a.CurTalar->text(), QStringLiteral("55,000,000"));
    EXPECT_EQ(a.lblCurTotal->text(), QStringLiteral("55,000,000"));
    a.cmdEdit->click();
    retype(a.CurTalar, QStringLiteral("65000000"));
    a.cmdSabt->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT txtCurVariz FROM Res_tblVariz WHERE IdCur = ?"), {paid.cashRowId}), 65000000);
    EXPECT_EQ(ContractService(session).load(c.id)->received, 65000000);

    // B's window is the older one now: its delete is refused and removes nothing.
    messages.answerNext(true);
    b.cmdDel->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 1);
    EXPECT_EQ(count(QStringLiteral("Res_tblVariz")), 1);
    EXPECT_EQ(b.CurTalar->text(), QStringLiteral("65,000,000"));
}

// A's receipts window is open on the contract, the receipt not yet chosen,
// when B corrects it to 55,000,000; A chooses it only then, from the list
// filled before: A's correction and A's delete are refused as changed
// elsewhere, B's amount kept.
TEST_F(OlderSettingsScreenTest, AReceiptPickedFromAListFilledBeforeAnotherDesksCorrectionIsNotWrittenOver)
{
    ContractRecord c;
    c.signDate = QStringLiteral("1403/02/01");
    c.runDate = QStringLiteral("1403/03/15");
    c.party = QStringLiteral("شركت بازرگاني نمونه سازان پارس شعبه مركزي تهران");
    c.partyCode = 12;
    c.hall = QStringLiteral("تالار يك");
    c.menu = QStringLiteral("منوي طلايي");
    c.menuAmount = 999999999;
    ContractService(session).insert(c);
    // The contract as the form opening a receipts window shows it then.
    const auto context = [&] {
        return ReceiptsContext{c.id, 12, c.party, QString::number(c.number), c.runDate, shareContract(c.id, contractAsShown(c.id))};
    };
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "correction");
        Receipt paid;
        paid.contractId = c.id;
        paid.partyCode = 12;
        paid.partyName = c.party;
        paid.date = QStringLiteral("1403/02/10");
        paid.amount = 50000000;
        ContractReceipts(session).insert(paid, contractAsShown(c.id));
        const auto amount = [&] { return scalar(QStringLiteral("SELECT CurTalar FROM Tal_CurQTalar WHERE IdCurTalar = ?"), {paid.id}); };

        FrmTalarCur a(session, context()); // its list filled, nothing chosen yet
        const int row = a.GridCur->rowCount() - 1;
        {
            FrmTalarCur b(atB, context());
            fixture::clickRow(b.GridCur, row, 1);
            b.cmdEdit->click();
            retype(b.CurTalar, QStringLiteral("55000000"));
            b.cmdSabt->click();
            ASSERT_EQ(amount(), 55000000);
        }
        fixture::clickRow(a.GridCur, row, 1);
        EXPECT_EQ(a.CurTalar->text(), QStringLiteral("50,000,000")); // as the list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            a.cmdDel->click();
        } else {
            a.cmdEdit->click();
            retype(a.CurTalar, QStringLiteral("65000000"));
            a.cmdSabt->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        EXPECT_EQ(amount(), 55000000);
        EXPECT_EQ(scalar(QStringLiteral("SELECT txtCurVariz FROM Res_tblVariz WHERE IdCur = ?"), {paid.cashRowId}), 55000000);
    }
}

// B corrects the dinner slot's start to 20:00; A's slot panel, opened
// before, changes the end: its save would put 19:30 back.
TEST_F(OlderSettingsScreenTest, AnOlderSlotPanelDoesNotWriteItsStartBack)
{
    hall::registerScreens();
    mainDb().insert(QStringLiteral("Tal_TalarName"), {{QStringLiteral("MahalSefaresh"), QStringLiteral("تالار يك")}});
    TimeSlot dinner{0, QStringLiteral("شام"), QStringLiteral("19:30"), QStringLiteral("23:30")};
    TimeSlots(session).insert(dinner);

    // The slots are defined from a contract being entered.
    FrmTalaQarardad a(session, FrmTalaQarardad::OpenEmpty);
    a.pressToolbar(QStringLiteral("New"));
    a.cmdTimeMarasem->click();
    fixture::clickRow(a.GridTime, 0, 1);
    ASSERT_EQ(a.TimeStart->text(), QStringLiteral("19:30"));

    FrmTalaQarardad b(atB, FrmTalaQarardad::OpenEmpty);
    b.pressToolbar(QStringLiteral("New"));
    b.cmdTimeMarasem->click();
    fixture::clickRow(b.GridTime, 0, 1);
    b.cmdEditT->click();
    retype(b.TimeStart, QStringLiteral("20:00"));
    b.cmdSabtT->click();
    ASSERT_EQ(TimeSlots(session).byName(QStringLiteral("شام"))->start, QStringLiteral("20:00"));
    fixture::clickRow(b.GridTime, 0, 1); // B's panel shows its correction

    a.cmdEditT->click();
    retype(a.TimeEnd, QStringLiteral("23:59"));
    a.cmdSabtT->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(TimeSlots(session).byName(QStringLiteral("شام"))->start, QStringLiteral("20:00"));
    EXPECT_EQ(TimeSlots(session).byName(QStringLiteral("شام"))->end, QStringLiteral("23:30"));
    EXPECT_EQ(a.TimeStart->text(), QStringLiteral("20:00"));
    EXPECT_EQ(a.GridTime->item(0, 2)->text(), QStringLiteral("20:00"));
    // Shown as stored, A's change goes through and keeps B's start.
    a.cmdEditT->click();
    retype(a.TimeEnd, QStringLiteral("23:59"));
    a.cmdSabtT->click();
    EXPECT_EQ(TimeSlots(session).byName(QStringLiteral("شام"))->start, QStringLiteral("20:00"));
    EXPECT_EQ(TimeSlots(session).byName(QStringLiteral("شام"))->end, QStringLiteral("23:59"));

    // B's panel is the older one now: its delete is refused.
    messages.answerNext(true);
    b.cmdDelT->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(TimeSlots(session).list().size(), 1);
    EXPECT_EQ(b.TimeEnd->text(), QStringLiteral("23:59"));
}

// A's slot panel is open, the dinner slot not yet chosen, when B moves its
// start to 20:00; A chooses it only then, from the list filled before: A's
// edit and A's delete are refused as changed elsewhere, B's start kept.
TEST_F(OlderSettingsScreenTest, ASlotPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    hall::registerScreens();
    mainDb().insert(QStringLiteral("Tal_TalarName"), {{QStringLiteral("MahalSefaresh"), QStringLiteral("تالار يك")}});
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        mainDb().exec(QStringLiteral("DELETE FROM Tal_ZamanMarasem"));
        TimeSlot dinner{0, QStringLiteral("شام"), QStringLiteral("19:30"), QStringLiteral("23:30")};
        TimeSlots(session).insert(dinner);
        FrmTalaQarardad a(session, FrmTalaQarardad::OpenEmpty);
        a.pressToolbar(QStringLiteral("New"));
        a.cmdTimeMarasem->click(); // its list filled, nothing chosen
        {
            FrmTalaQarardad b(atB, FrmTalaQarardad::OpenEmpty);
            b.pressToolbar(QStringLiteral("New"));
            b.cmdTimeMarasem->click();
            fixture::clickRow(b.GridTime, 0, 1);
            b.cmdEditT->click();
            retype(b.TimeStart, QStringLiteral("20:00"));
            b.cmdSabtT->click();
            ASSERT_EQ(TimeSlots(session).byName(QStringLiteral("شام"))->start, QStringLiteral("20:00"));
        }
        fixture::clickRow(a.GridTime, 0, 1);
        EXPECT_EQ(a.TimeStart->text(), QStringLiteral("19:30")); // as the list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            a.cmdDelT->click();
        } else {
            a.cmdEditT->click();
            retype(a.TimeEnd, QStringLiteral("23:59"));
            a.cmdSabtT->click();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(TimeSlots(session).byName(QStringLiteral("شام")));
        EXPECT_EQ(TimeSlots(session).byName(QStringLiteral("شام"))->start, QStringLiteral("20:00"));
        EXPECT_EQ(TimeSlots(session).byName(QStringLiteral("شام"))->end, QStringLiteral("23:30"));
    }
}

// B marks a day special; A's F2 panel, opened before, types an occasion:
// its save would clear the mark.
TEST_F(OlderSettingsScreenTest, AnOlderSpecialDayPanelDoesNotClearTheMark)
{
    database(db::Role::Security).exec(QStringLiteral("DELETE FROM tblYearAccRes"));
    fixture::registerYearIn(database(db::Role::Security), 1403);
    WorkCalendar(session).createYear(1403);
    const qint64 day = mainDb().scalar(QStringLiteral("SELECT IDTaqvim FROM Tal_Taqvim WHERE DateDay = '1403/01/10'")).toLongLong();
    auto rowOf = [](QTableWidget *grid) {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 2)->text() == QStringLiteral("1403/01/10"))
                return row;
        return -1;
    };
    FrmTalarTaqvim a(session, FrmTalarTaqvim::Ordinary);
    ASSERT_GE(rowOf(a.GridMaster), 0);
    a.GridMaster->setCurrentCell(rowOf(a.GridMaster), 2);
    QTest::keyClick(a.GridMaster, Qt::Key_F2);
    ASSERT_FALSE(a.AyamKhas->isChecked());

    FrmTalarTaqvim b(atB, FrmTalarTaqvim::Ordinary);
    b.GridMaster->setCurrentCell(rowOf(b.GridMaster), 2);
    QTest::keyClick(b.GridMaster, Qt::Key_F2);
    b.AyamKhas->setChecked(true);
    b.DescAyam->insert(QStringLiteral("سالروز تاسيس تالار")); // pasted
    b.cmdSabt->click();
    ASSERT_EQ(scalar(QStringLiteral("SELECT AyamKhas FROM Tal_Taqvim WHERE IDTaqvim = ?"), {day}), 1);

    a.DescAyam->insert(QStringLiteral("مراسم ويژه"));
    a.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    const auto stored = mainDb().row(QStringLiteral("SELECT AyamKhas, DescAyam FROM Tal_Taqvim WHERE IDTaqvim = ?"), {day});
    EXPECT_EQ(stored->value(0).toInt(), 1);
    EXPECT_EQ(stored->value(1).toString(), QStringLiteral("سالروز تاسيس تالار"));
    // A's panel and its row show the day as stored; its next save keeps the mark.
    EXPECT_TRUE(a.fraSave->isVisibleTo(&a));
    EXPECT_TRUE(a.AyamKhas->isChecked());
    EXPECT_EQ(a.DescAyam->text(), QStringLiteral("سالروز تاسيس تالار"));
    EXPECT_EQ(a.GridMaster->item(rowOf(a.GridMaster), 4)->text(), QStringLiteral("سالروز تاسيس تالار"));
    a.DescAyam->end(false);
    a.DescAyam->insert(QStringLiteral(" و مراسم ويژه"));
    a.cmdSabt->click();
    EXPECT_FALSE(a.fraSave->isVisibleTo(&a));
    EXPECT_EQ(scalar(QStringLiteral("SELECT AyamKhas FROM Tal_Taqvim WHERE IDTaqvim = ?"), {day}), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DescAyam FROM Tal_Taqvim WHERE IDTaqvim = ?"), {day}).toString(),
              QStringLiteral("سالروز تاسيس تالار و مراسم ويژه"));
}

// A's calendar lists the year's days when B marks 1403/01/10 as a special
// day; A opens that day's panel (F2) only then, from the list filled before:
// A's save is refused as changed elsewhere and B's mark kept; shown as
// stored, A's next save keeps it, and a second save from the same panel
// goes through on what A itself wrote.
TEST_F(OlderSettingsScreenTest, ADayPickedFromAListFilledBeforeAnotherDesksMarkIsNotWrittenOver)
{
    database(db::Role::Security).exec(QStringLiteral("DELETE FROM tblYearAccRes"));
    fixture::registerYearIn(database(db::Role::Security), 1403);
    WorkCalendar(session).createYear(1403);
    const qint64 day = mainDb().scalar(QStringLiteral("SELECT IDTaqvim FROM Tal_Taqvim WHERE DateDay = '1403/01/10'")).toLongLong();
    auto rowOf = [](QTableWidget *grid) {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 2)->text() == QStringLiteral("1403/01/10"))
                return row;
        return -1;
    };
    const auto stored = [&] { return *mainDb().row(QStringLiteral("SELECT AyamKhas, DescAyam FROM Tal_Taqvim WHERE IDTaqvim = ?"), {day}); };
    FrmTalarTaqvim a(session, FrmTalarTaqvim::Ordinary); // its list filled, no day opened
    ASSERT_GE(rowOf(a.GridMaster), 0);
    {
        FrmTalarTaqvim b(atB, FrmTalarTaqvim::Ordinary);
        b.GridMaster->setCurrentCell(rowOf(b.GridMaster), 2);
        QTest::keyClick(b.GridMaster, Qt::Key_F2);
        b.AyamKhas->setChecked(true);
        b.DescAyam->insert(QStringLiteral("سالروز تاسيس تالار"));
        b.cmdSabt->click();
        ASSERT_EQ(stored().value(0).toInt(), 1);
    }
    a.GridMaster->setCurrentCell(rowOf(a.GridMaster), 2);
    QTest::keyClick(a.GridMaster, Qt::Key_F2);
    EXPECT_FALSE(a.AyamKhas->isChecked()); // as the list showed it
    a.DescAyam->insert(QStringLiteral("مراسم ويژه"));
    messages.clear();
    a.cmdSabt->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored().value(0).toInt(), 1);
    EXPECT_EQ(stored().value(1).toString(), QStringLiteral("سالروز تاسيس تالار"));
    // Shown as stored, A's save keeps the mark; opened again, A saves over its own.
    EXPECT_TRUE(a.AyamKhas->isChecked());
    a.DescAyam->setText(QStringLiteral("سالروز تاسيس تالار و جشن"));
    messages.clear();
    a.cmdSabt->click();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored().value(1).toString(), QStringLiteral("سالروز تاسيس تالار و جشن"));
    QTest::keyClick(a.GridMaster, Qt::Key_F2);
    a.DescAyam->setText(QStringLiteral("جشن"));
    a.cmdSabt->click();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored().value(0).toInt(), 1);
    EXPECT_EQ(stored().value(1).toString(), QStringLiteral("جشن"));
}

// B removes the deposits code; A's settings screen, opened before, picks
// another slot: its save would put the deposits code back, and the posting
// takes its accounts from this row.
TEST_F(OlderSettingsScreenTest, AnOlderAccountCodesScreenDoesNotPutBackARemovedCode)
{
    hallAccountCodes();
    frmTalaAcc::setSlotPicker([](QWidget *, int request) -> std::optional<PickedAccount> {
        return PickedAccount{QStringLiteral("1010001000") + QString::number(request), QStringLiteral("نقد - بانك - ملت")};
    });
    frmTalaAcc a(session, 2);
    ASSERT_EQ(a.txt[6]->text(), QStringLiteral("2050001"));

    frmTalaAcc b(atB, 2);
    b.cmdEdit->click();
    b.Label[6]->click(); // the caption empties its slot
    b.cmdSave->click();
    ASSERT_TRUE(HallAccountCodeStore(session).load().codes[6].isEmpty());

    a.cmdEdit->click();
    a.cmd[0]->click();
    a.cmdSave->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(HallAccountCodeStore(session).load().codes[6].isEmpty());
    EXPECT_TRUE(HallAccountCodeStore(session).load().codes[0].isEmpty());
    EXPECT_TRUE(a.txt[6]->text().isEmpty());
    EXPECT_TRUE(a.txt[0]->text().isEmpty());
    EXPECT_EQ(count(QStringLiteral("Tal_AccCode")), 1);
    // Shown as stored, A's pick goes through and the deposits code stays removed.
    a.cmdEdit->click();
    a.cmd[0]->click();
    a.cmdSave->click();
    EXPECT_EQ(HallAccountCodeStore(session).load().codes[0], QStringLiteral("1010001000210"));
    EXPECT_TRUE(HallAccountCodeStore(session).load().codes[6].isEmpty());
}

// The year's first entry made on two screens at once: the second is refused
// rather than writing a second row or over the first.
TEST_F(OlderSettingsScreenTest, TheYearsFirstAccountCodesAreEnteredOnce)
{
    frmTalaAcc::setSlotPicker([](QWidget *, int request) -> std::optional<PickedAccount> {
        return PickedAccount{QStringLiteral("1010001000") + QString::number(request), QStringLiteral("نقد")};
    });
    frmTalaAcc a(session, 2), b(atB, 2);
    b.cmd[8]->click();
    b.cmdSave->click();
    a.cmd[9]->click();
    a.cmdSave->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(QStringLiteral("Tal_AccCode")), 1);
    EXPECT_EQ(HallAccountCodeStore(session).load().codes[8], QStringLiteral("1010001000218"));
    EXPECT_TRUE(HallAccountCodeStore(session).load().codes[9].isEmpty());
    EXPECT_EQ(a.txt[8]->text(), QStringLiteral("1010001000218"));
    EXPECT_TRUE(a.cmdEdit->isEnabled());
}

} // namespace
