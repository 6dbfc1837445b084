#include "hall/core/ContractMenuLines.h"
#include "hall/core/Contracts.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/tests/HallTestBase.h"

#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/db/DbTexts.h"
#include "common/db/Schema.h"

#include <functional>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

class ContractsTest : public tests::HallTest {
protected:
    ContractRecord draft(bool pre = false) const
    {
        ContractRecord c;
        c.signDate = QStringLiteral("1403/02/01");
        c.runDate = QStringLiteral("1403/03/15");
        c.party = QStringLiteral("علي رضايي");
        c.partyCode = 12;
        c.hall = QStringLiteral("تالار يك");
        c.menu = QStringLiteral("منوي طلايي");
        c.slotName = QStringLiteral("شام");
        c.guests = 100;
        c.menuAmount = 1000000;
        c.entrance = 200000;
        c.chargeVat = true;
        c.preContract = pre;
        return c;
    }
    // The user's yes to booking over whatever clash is named.
    static bool bookOver(const QVector<SlotClash> &) { return true; }
    QString refusalOf(const std::function<void()> &work) const
    {
        try {
            work();
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return {};
    }
};

TEST_F(ContractsTest, NumbersPerKindInsideTheSaveAndRefusesANumberTakenByTheSameKind)
{
    ContractService contracts(session);
    ContractRecord a = draft(), b = draft(), pre = draft(true);
    const db::Loaded aAt = *contracts.insert(a);
    contracts.insert(b, bookOver);
    contracts.insert(pre, bookOver);
    EXPECT_EQ(a.number, 1);
    EXPECT_EQ(b.number, 2);
    EXPECT_EQ(pre.number, 1); // pre-contracts are numbered apart
    EXPECT_GT(a.id, 0);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(contracts.proposeNumber(false), 3);
    EXPECT_EQ(contracts.proposeNumber(true), 2);

    ContractRecord clash = draft();
    clash.number = 2;
    EXPECT_EQ(refusalOf([&] { contracts.insert(clash, bookOver); }), texts::kNumberTaken);
    clash.preContract = true; // the other kind may have it
    clash.number = 2;
    EXPECT_NO_THROW(contracts.insert(clash, bookOver));
    // A stored contract keeps its own number on a later save.
    a.remarks = QStringLiteral("بدون تغيير شماره");
    EXPECT_NO_THROW(contracts.update(a, aAt, bookOver));
    EXPECT_EQ(contracts.load(a.id)->number, 1);
}

TEST_F(ContractsTest, TwoWorkstationsSavingNewContractsGetTwoNumbers)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    ContractRecord here = draft(), there = draft();
    there.slotName = QStringLiteral("ناهار");
    ContractService(session).insert(here);
    ContractService(other).insert(there);
    EXPECT_NE(here.number, there.number);
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 2);
}

TEST_F(ContractsTest, SaveComputesAndStoresTheAmountsAndItsStamps)
{
    ContractService contracts(session);
    ContractRecord c = draft();
    c.deposit = 300000;
    contracts.insert(c);
    const qint64 id = c.id;
    const ContractRecord stored = *contracts.load(id);
    EXPECT_EQ(stored.amounts.total, 1200000);
    EXPECT_EQ(stored.amounts.vat, 108000);
    EXPECT_EQ(stored.amounts.payable, 1308000);
    EXPECT_EQ(stored.amounts.remaining, 1008000);
    EXPECT_EQ(stored.received, 0);
    const auto row = mainDb().row(QStringLiteral("SELECT UserNewQ, NewDateTimeQ, UserEditQ FROM Tal_Qarardad WHERE IDQarardad = ?"), {id});
    EXPECT_EQ(row->value(0).toString(), session.userName);
    EXPECT_EQ(row->value(1).toString(), QStringLiteral("1403/02/10 - 10:30"));
    EXPECT_EQ(row->value(2).toString(), session.userName);
}

TEST_F(ContractsTest, RefusalsWriteNothing)
{
    ContractService contracts(session);
    struct Case {
        const char *name;
        std::function<void(ContractRecord &)> change;
        QString refusal;
    } cases[] = {
        {"no signing date", [](ContractRecord &c) { c.signDate.clear(); }, texts::kSignDateMissing},
        {"no run date", [](ContractRecord &c) { c.runDate.clear(); }, texts::kRunDateMissing},
        {"no party", [](ContractRecord &c) { c.party.clear(); }, texts::kPartyMissing},
        {"no hall", [](ContractRecord &c) { c.hall.clear(); }, texts::kHallMissing},
        {"no package", [](ContractRecord &c) { c.menu.clear(); }, texts::kMenuMissing},
        {"negative payable", [](ContractRecord &c) { c.staffDiscount = 5000000; }, texts::kNegativePayable},
        // Paid over only by its receipts: a deposit above the payable is a wrong figure.
        {"a deposit above the payable", [](ContractRecord &c) { c.deposit = 5000000; }, texts::kDepositAboveRemaining},
    };
    for (const Case &k : cases) {
        ContractRecord c = draft();
        k.change(c);
        EXPECT_EQ(refusalOf([&] { contracts.insert(c); }), k.refusal) << k.name;
    }
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefareshSet"));
    ContractRecord c = draft();
    EXPECT_EQ(refusalOf([&] { contracts.insert(c); }), texts::kNoOrderSettings1 + QLatin1Char('\n') + texts::kNoOrderSettings2);
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 0);
}

TEST_F(ContractsTest, AccessLevelsOfSavingAndDeleting)
{
    ContractRecord c = draft();
    const db::Loaded cAt = *ContractService(session).insert(c);
    for (int level : {1, 2, 3}) {
        session.access.setLevel(kContractFeature, level);
        ContractRecord n = draft();
        EXPECT_EQ(refusalOf([&] { ContractService(session).insert(n); }), texts::kNoEditRight) << level;
        EXPECT_EQ(refusalOf([&] { ContractService(session).update(c, cAt); }), texts::kNoEditRight) << level;
    }
    session.access.setLevel(kContractFeature, 4);
    ContractRecord n = draft();
    EXPECT_NO_THROW(ContractService(session).insert(n, bookOver));
    EXPECT_EQ(refusalOf([&] { ContractService(session).remove(c.id, cAt); }), texts::kNoDeleteRight);
    session.access.setLevel(kContractFeature, 5);
    EXPECT_NO_THROW(ContractService(session).remove(c.id, cAt));
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 1);
}

TEST_F(ContractsTest, ABookedSlotIsAskedAboutByNameAndOnlyTheConfirmedClashIsBookedOver)
{
    ContractService contracts(session);
    ContractRecord first = draft();
    contracts.insert(first);
    QVector<QVector<SlotClash>> asked;
    auto answer = [&](bool yes) {
        return [&asked, yes](const QVector<SlotClash> &clashes) {
            asked << clashes;
            return yes;
        };
    };
    ContractRecord second = draft();
    second.party = QStringLiteral("مريم احمدي");
    EXPECT_FALSE(contracts.insert(second, answer(false)));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], (QVector<SlotClash>{{first.id, first.number, first.party}}));
    // The question names the contract holding the slot.
    EXPECT_TRUE(slotClashQuestion(asked[0]).contains(QStringLiteral("قرارداد شماره 1 به نام علي رضايي")));
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 1);
    // With no one to ask, the save is refused, naming the holder.
    EXPECT_EQ(refusalOf([&] { contracts.insert(second); }),
              texts::kSlotTakenStart + texts::kSlotContract + QStringLiteral("1") + texts::kSlotParty + first.party +
                  texts::kSlotTakenRefused);
    EXPECT_TRUE(contracts.insert(second, answer(true)));
    EXPECT_GT(second.id, 0);

    // Another slot, or editing the contract itself, asks nothing.
    ContractRecord lunch = draft();
    lunch.slotName = QStringLiteral("ناهار");
    const db::Loaded lunchAt = *contracts.insert(lunch, answer(true));
    lunch.remarks = QStringLiteral("x");
    contracts.update(lunch, lunchAt, answer(true));
    EXPECT_EQ(asked.size(), 2);

    // A booking made by another workstation while the question was up is
    // not covered by the yes: the save is refused and names it.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    ContractRecord third = draft(), meanwhile = draft();
    third.slotName = meanwhile.slotName = QStringLiteral("ناهار");
    meanwhile.party = QStringLiteral("حسن كريمي");
    const QString refusal = refusalOf([&] {
        contracts.insert(third, [&](const QVector<SlotClash> &) {
            ContractService(other).insert(meanwhile, bookOver);
            return true;
        });
    });
    EXPECT_TRUE(refusal.startsWith(texts::kSlotTakenStart)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(meanwhile.party)) << refusal.toStdString();
    EXPECT_FALSE(refusal.contains(lunch.party)) << "the confirmed clash is not named";
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Qarardad WHERE NameMarasem = ?"), {third.slotName}).toInt(), 2);
}

// One hall is sold once for any hour: a booking clashes with a pending one
// of the same hall and day whose hours overlap, whatever either slot is
// called; a date typed short is the same day.
TEST_F(ContractsTest, ABookingClashesByHallDayAndOverlappingHours)
{
    ContractService contracts(session);
    ContractRecord dinner = draft();
    dinner.timeFrom = QStringLiteral("19:30");
    dinner.timeTo = QStringLiteral("23:30");
    contracts.insert(dinner);
    ContractRecord cancelled = draft();
    cancelled.timeFrom = QStringLiteral("08:00");
    cancelled.timeTo = QStringLiteral("11:00");
    cancelled.status = Cancelled;
    contracts.insert(cancelled);
    struct Case {
        const char *what;
        const char *slot, *from, *to, *date, *hall;
        bool clash;
    } cases[] = {
        {"another slot name, overlapping hours", "عصرانه", "18:00", "21:00", "1403/03/15", "تالار يك", true},
        {"no slot name, overlapping hours", "", "22:00", "23:00", "1403/03/15", "تالار يك", true},
        {"the date typed short", "عصرانه", "18:00", "21:00", "1403/3/15", "تالار يك", true},
        {"past midnight", "", "23:00", "01:00", "1403/03/15", "تالار يك", true},
        {"ending as the other starts", "عصرانه", "16:00", "19:30", "1403/03/15", "تالار يك", false},
        {"the same slot name at other hours", "شام", "12:00", "15:00", "1403/03/15", "تالار يك", false},
        {"the hours of a cancelled contract", "", "08:30", "10:00", "1403/03/15", "تالار يك", false},
        {"another hall", "شام", "19:30", "23:30", "1403/03/15", "تالار دو", false},
        {"another day", "شام", "19:30", "23:30", "1403/03/16", "تالار يك", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ContractRecord r = draft();
        r.slotName = QString::fromUtf8(c.slot);
        r.timeFrom = QString::fromLatin1(c.from);
        r.timeTo = QString::fromLatin1(c.to);
        r.runDate = QString::fromLatin1(c.date);
        r.hall = QString::fromUtf8(c.hall);
        QVector<SlotClash> asked;
        const auto written = contracts.insert(r, [&](const QVector<SlotClash> &clashes) {
            asked = clashes;
            return false;
        });
        if (c.clash) {
            EXPECT_FALSE(written);
            EXPECT_EQ(asked, (QVector<SlotClash>{{dinner.id, dinner.number, dinner.party}}));
        } else {
            ASSERT_TRUE(written);
            EXPECT_TRUE(asked.isEmpty());
            contracts.remove(r.id, *written);
        }
    }
    // Without a question to ask, a clash is refused, not booked.
    ContractRecord tea = draft();
    tea.slotName = QStringLiteral("عصرانه");
    tea.timeFrom = QStringLiteral("18:00");
    tea.timeTo = QStringLiteral("21:00");
    EXPECT_TRUE(refusalOf([&] { contracts.insert(tea); }).startsWith(texts::kSlotTakenStart));
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 2);
}

// A ceremony that runs past midnight holds the hall into the next date: it
// clashes with the next morning's booking, across a month's and a year's end
// too, whichever of the two is booked first.
TEST_F(ContractsTest, ABookingPastMidnightHoldsTheHallIntoTheNextDate)
{
    ContractService contracts(session);
    struct Case {
        const char *what;
        const char *firstDate, *firstFrom, *firstTo, *secondDate, *secondFrom, *secondTo;
        bool clash;
    } cases[] = {
        {"the next morning", "1403/05/05", "22:00", "02:00", "1403/05/06", "00:30", "03:00", true},
        {"the evening before, booked second", "1403/05/06", "00:30", "03:00", "1403/05/05", "22:00", "02:00", true},
        {"the next morning after it ends", "1403/05/05", "22:00", "02:00", "1403/05/06", "02:00", "05:00", false},
        {"the next evening", "1403/05/05", "22:00", "02:00", "1403/05/06", "22:00", "23:00", false},
        {"across a month's end", "1403/06/31", "23:00", "01:30", "1403/07/01", "01:00", "04:00", true},
        {"across a year's end", "1403/12/30", "21:00", "03:00", "1404/01/01", "00:00", "01:00", true},
        {"a day that does not run past midnight", "1403/05/05", "18:00", "23:00", "1403/05/06", "00:30", "03:00", false},
        {"two days apart", "1403/05/04", "22:00", "02:00", "1403/05/06", "00:30", "03:00", false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ContractRecord first = draft(), second = draft();
        first.slotName = second.slotName = QString();
        first.runDate = QString::fromLatin1(k.firstDate);
        first.timeFrom = QString::fromLatin1(k.firstFrom);
        first.timeTo = QString::fromLatin1(k.firstTo);
        second.runDate = QString::fromLatin1(k.secondDate);
        second.timeFrom = QString::fromLatin1(k.secondFrom);
        second.timeTo = QString::fromLatin1(k.secondTo);
        second.party = QStringLiteral("مريم احمدي");
        contracts.insert(first);
        QVector<SlotClash> asked;
        const auto written = contracts.insert(second, [&](const QVector<SlotClash> &clashes) {
            asked = clashes;
            return false;
        });
        if (k.clash) {
            EXPECT_FALSE(written);
            EXPECT_EQ(asked, (QVector<SlotClash>{{first.id, first.number, first.party}}));
            EXPECT_TRUE(refusalOf([&] { contracts.insert(second); }).startsWith(texts::kSlotTakenStart));
        } else {
            EXPECT_TRUE(written);
            EXPECT_TRUE(asked.isEmpty());
        }
        mainDb().exec(QStringLiteral("DELETE FROM Tal_Qarardad"));
    }

    // Checked again under the lock: the next morning booked by another
    // workstation while this evening's question was up refuses the save.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    ContractRecord lunch = draft(), evening = draft(), morning = draft();
    lunch.runDate = evening.runDate = QStringLiteral("1403/05/05");
    morning.runDate = QStringLiteral("1403/05/06");
    lunch.slotName = evening.slotName = morning.slotName = QString();
    lunch.timeFrom = QStringLiteral("12:00");
    lunch.timeTo = QStringLiteral("23:00");
    evening.timeFrom = QStringLiteral("22:00");
    evening.timeTo = QStringLiteral("02:00");
    morning.timeFrom = QStringLiteral("00:30");
    morning.timeTo = QStringLiteral("03:00");
    morning.party = QStringLiteral("حسن كريمي");
    contracts.insert(lunch);
    const QString refusal = refusalOf([&] {
        contracts.insert(evening, [&](const QVector<SlotClash> &) {
            ContractService(other).insert(morning);
            return true;
        });
    });
    EXPECT_TRUE(refusal.contains(morning.party)) << refusal.toStdString();
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 2);
}

// What the boxes never let through is refused by the save itself, naming the
// entry, and nothing is stored; dates are stored in their whole form.
TEST_F(ContractsTest, SaveRefusesImpossibleDatesTimesAndNegativeNumbers)
{
    ContractService contracts(session);
    const QString badSign = calendar::badDateRefusal(texts::kSignDateBox), badRun = calendar::badDateRefusal(texts::kRunDateBox);
    struct Case {
        const char *what;
        std::function<void(ContractRecord &)> change;
        QString refusal;
    } cases[] = {
        {"signing date 1403/13/45", [](ContractRecord &c) { c.signDate = QStringLiteral("1403/13/45"); }, badSign},
        {"signing date 1405/13/40", [](ContractRecord &c) { c.signDate = QStringLiteral("1405/13/40"); }, badSign},
        {"run date abc", [](ContractRecord &c) { c.runDate = QStringLiteral("abc"); }, badRun},
        {"run date 1405/13/40", [](ContractRecord &c) { c.runDate = QStringLiteral("1405/13/40"); }, badRun},
        {"Esfand 30 of a common year", [](ContractRecord &c) { c.runDate = QStringLiteral("1405/12/30"); }, badRun},
        {"start 25:00", [](ContractRecord &c) { c.timeFrom = QStringLiteral("25:00"); }, checks::wrong(texts::kTimeFrom)},
        {"end 19:7x", [](ContractRecord &c) { c.timeTo = QStringLiteral("19:7x"); }, checks::wrong(texts::kTimeTo)},
        {"-3 guests", [](ContractRecord &c) { c.guests = -3; }, checks::wrong(texts::kGuestsBox)},
        {"-3 menu amount", [](ContractRecord &c) { c.menuAmount = -3; }, checks::wrong(texts::kMenuAmountBox)},
        {"-20,000,000 deposit", [](ContractRecord &c) { c.deposit = -20000000; }, checks::wrong(texts::kDepositBox)},
        {"a discount beyond the column", [](ContractRecord &c) { c.staffDiscount = 1e300; }, checks::wrong(texts::kDiscountBox)},
        {"-10 service percent", [](ContractRecord &c) { c.servicePercent = -10; }, checks::wrong(texts::kServicePercentBox)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ContractRecord r = draft();
        c.change(r);
        EXPECT_EQ(refusalOf([&] { contracts.insert(r); }), c.refusal);
    }
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 0);
    ContractRecord r = draft();
    r.signDate = QStringLiteral("1403/2/1");
    r.runDate = QStringLiteral("۱۴۰۳/۳/۱۵");
    r.timeFrom = QStringLiteral("9:30");
    r.timeTo = QStringLiteral("1330");
    contracts.insert(r);
    const ContractRecord stored = *contracts.load(r.id);
    EXPECT_EQ(stored.signDate, QStringLiteral("1403/02/01"));
    EXPECT_EQ(stored.runDate, QStringLiteral("1403/03/15"));
    EXPECT_EQ(stored.timeFrom, QStringLiteral("09:30"));
    EXPECT_EQ(stored.timeTo, QStringLiteral("13:30"));
}

// A contract signed at 9 % keeps that percent when a user whose VAT setting
// is 10 % corrects its remarks, and when he changes a priced entry of it:
// the tax follows the new amounts at the percent the contract was signed at.
TEST_F(ContractsTest, ARemarksOnlyEditKeepsTheSignedPercent)
{
    ContractService contracts(session);
    ContractRecord c = draft();
    c.menuAmount = 100000000;
    c.entrance = 0;
    contracts.insert(c);
    EXPECT_EQ(contracts.load(c.id)->amounts.payable, 109000000);
    orderSettings(10, true);
    auto edited = *contracts.load(c.id);
    edited.remarks = QStringLiteral("اصلاح شرح");
    // What the form shows while it is edited is what the save will store.
    EXPECT_EQ(contracts.price(edited)->payable, 109000000);
    edited.loaded = *contracts.update(edited, edited.loaded);
    EXPECT_EQ(contracts.load(c.id)->amounts.vat, 9000000);
    EXPECT_EQ(contracts.load(c.id)->amounts.payable, 109000000);
    edited.menuAmount = 110000000;
    EXPECT_EQ(contracts.price(edited)->payable, 119900000);
    contracts.update(edited, edited.loaded);
    EXPECT_EQ(contracts.load(c.id)->amounts.payable, 119900000);
    EXPECT_EQ(contracts.load(c.id)->amounts.vat, 9900000);
}

// The house switches that place the discount after the tax and the service
// charge outside its base move no money of a signed contract: edited without
// a priced entry, what the form shows and what is stored stay as signed; a
// priced entry changed prices it under the switches it was signed under.
TEST_F(ContractsTest, ASettingSwitchedLaterMovesNoMoneyOfAContractEditedWithoutAPricedEntry)
{
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    mainDb().exec(QStringLiteral("INSERT INTO Res_tblSetSoft (chk23, chk26) VALUES (0, 0)"));
    ContractService contracts(session);
    ContractRecord c = draft();
    c.menuAmount = 100000000;
    c.entrance = 0;
    c.servicePercent = 10;
    c.customerDiscount = 10000000;
    contracts.insert(c, bookOver);
    const ContractAmountResult signedAmounts = contracts.load(c.id)->amounts;
    ASSERT_EQ(signedAmounts.payable, 109000000); // (100 + 10 - 10) million and 9 %
    mainDb().exec(QStringLiteral("UPDATE Res_tblSetSoft SET chk23 = 1, chk26 = 1"));
    auto edited = *contracts.load(c.id);
    edited.remarks = QStringLiteral("اصلاح شرح");
    edited.timeFrom = QStringLiteral("20:00");
    EXPECT_EQ(contracts.price(edited)->payable, signedAmounts.payable);
    edited.loaded = *contracts.update(edited, edited.loaded, bookOver);
    EXPECT_EQ(contracts.load(c.id)->amounts.payable, signedAmounts.payable);
    EXPECT_EQ(contracts.load(c.id)->amounts.vat, signedAmounts.vat);
    EXPECT_EQ(contracts.load(c.id)->amounts.total, signedAmounts.total);
    // A priced entry changed: the discount still before the tax, the
    // service charge in its base: (100 + 10 - 20) million and 9 %.
    edited.customerDiscount = 20000000;
    EXPECT_EQ(contracts.price(edited)->payable, 98100000);
    contracts.update(edited, edited.loaded, bookOver);
    EXPECT_EQ(contracts.load(c.id)->amounts.payable, 98100000);
    EXPECT_EQ(contracts.load(c.id)->amounts.total, 90000000);
}

// The catalogue's ticks and the user's setting are read when a contract is
// priced; once signed, the contract keeps its percent and each line its ticks.
class SignedVatTest : public ContractsTest {
protected:
    void SetUp() override
    {
        ContractsTest::SetUp();
        ServiceCatalogue catalogue(session);
        for (HallService &x : services) catalogue.insert(x);
        signedContract = draft();
        signedContract.menuAmount = 100000000;
        signedContract.entrance = 0;
        ContractService(session).insert(signedContract);
        addLine(services[0], 10000000);
    }
    void addLine(const HallService &service, double amount)
    {
        ContractServiceLine line;
        line.contractId = signedContract.id;
        line.code = service.code;
        line.name = service.name;
        line.count = 1;
        line.unitPrice = amount;
        line.total = amount;
        ContractServices(session).insert(line, contractAsShown(line.contractId));
    }
    void clearVatTick(HallService &service)
    {
        // The catalogue screen opened now.
        const db::Loaded shown = ServiceCatalogue(session).find(service.id)->loaded;
        service.vatable = false;
        ServiceCatalogue(session).update(service, shown);
    }
    Stamped<ContractRecord> stored() const { return *ContractService(session).load(signedContract.id); }

    HallService services[2] = {{0, 5, QStringLiteral("موسيقي"), 10000000, false, false, true},
                               {0, 6, QStringLiteral("گل آرايي"), 1000000, false, false, true}};
    ContractRecord signedContract;
};

TEST_F(SignedVatTest, ACatalogueTickClearedLaterLeavesTheSignedPercentAndTheLineAlone)
{
    ASSERT_EQ(stored().amounts.vat, 9900000); // 9 % of 110,000,000
    clearVatTick(services[0]);
    orderSettings(10, true); // and the user's own percent moves on
    addLine(services[1], 1000000);
    EXPECT_EQ(stored().amounts.vat, 9990000); // 9 % of 111,000,000, both lines taxed
    EXPECT_EQ(stored().amounts.payable, 120990000);
    EXPECT_EQ(stored().vatPercent, 9);
    // What the form shows of the contract is what is stored.
    EXPECT_EQ(ContractService(session).price(stored())->vat, 9990000);
    // A line sold after the tick was cleared is sold without the tax.
    addLine(services[0], 2000000);
    EXPECT_EQ(stored().amounts.vat, 9990000);
    // A priced entry changed on the form prices the contract at its signed
    // percent still, with each line's own ticks.
    auto edited = stored();
    edited.menuAmount = 200000000;
    ContractService(session).update(edited, edited.loaded);
    EXPECT_EQ(stored().amounts.vat, 18990000); // 9 % of 211,000,000; the 2,000,000 untaxed
    EXPECT_EQ(stored().vatPercent, 9);
}

TEST_F(SignedVatTest, AContractWithoutVatKeepsNoneAndATickedOneWithANilBaseKeepsItsPercent)
{
    auto untaxed = stored();
    untaxed.chargeVat = false;
    ContractService(session).update(untaxed, untaxed.loaded);
    EXPECT_EQ(stored().vatPercent, 0);
    EXPECT_FALSE(stored().chargeVat);
    addLine(services[1], 1000000);
    EXPECT_EQ(stored().amounts.vat, 0);

    // Ticked with nothing yet to tax: the tax comes with the first service.
    ContractRecord empty = draft();
    empty.menuAmount = 0;
    empty.entrance = 0;
    empty.runDate = QStringLiteral("1403/04/01");
    ContractService(session).insert(empty);
    ASSERT_EQ(ContractService(session).load(empty.id)->amounts.vat, 0);
    EXPECT_TRUE(ContractService(session).load(empty.id)->chargeVat);
    orderSettings(10, true);
    ContractServiceLine line;
    line.contractId = empty.id;
    line.code = services[1].code;
    line.name = services[1].name;
    line.count = 1;
    line.unitPrice = line.total = 1000000;
    ContractServices(session).insert(line, contractAsShown(line.contractId));
    EXPECT_EQ(ContractService(session).load(empty.id)->amounts.vat, 90000);
}

// A database from before the percent and the ticks were kept: its lines take
// the catalogue's ticks at the upgrade, its contracts read their percent back
// from their amounts, and from then on the catalogue no longer reprices them.
TEST_F(SignedVatTest, AnUpgradedDatabaseKeepsWhatItsContractsWereSignedWith)
{
    const db::Database &d = mainDb();
    d.exec(QStringLiteral("ALTER TABLE Tal_QararKh DROP COLUMN ShameleServiceKhQar"));
    d.exec(QStringLiteral("ALTER TABLE Tal_QararKh DROP COLUMN ShameleMaliatKhQar"));
    d.exec(QStringLiteral("ALTER TABLE Tal_Qarardad DROP COLUMN DarsadMaliyat"));
    d.exec(QStringLiteral("DELETE FROM SchemaVersion WHERE Area = 'hall' AND Number = 2"));
    EXPECT_EQ(db::SchemaRegistry::instance().upgrade(d).size(), 1);
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT ShameleMaliatKhQar FROM Tal_QararKh")).toInt(), 1);
    EXPECT_FALSE(stored().vatPercent.has_value());
    EXPECT_TRUE(stored().chargeVat);

    clearVatTick(services[0]);
    orderSettings(10, true);
    addLine(services[1], 1000000);
    EXPECT_EQ(stored().amounts.vat, 9990000);
    EXPECT_EQ(stored().vatPercent, 9);
}

TEST_F(ContractsTest, DeleteTakesServicesAndMenuLinesAndIsRefusedWithReceiptsOrAVoucher)
{
    ContractService contracts(session);
    ContractRecord c = draft();
    const db::Loaded shown = *contracts.insert(c);
    mainDb().insert(QStringLiteral("Tal_QararKh"), {{QStringLiteral("R_Qar"), c.id}, {QStringLiteral("CodeKhQar"), 1}});
    mainDb().insert(QStringLiteral("Tal_QarardadSubMenu"), {{QStringLiteral("R_IdGhardad"), c.id}, {QStringLiteral("Radif"), 1}});
    const qint64 receipt = mainDb().insert(QStringLiteral("Tal_CurQTalar"), {{QStringLiteral("R_ID_QTalar"), c.id}, {QStringLiteral("CurTalar"), 5}},
                                           QStringLiteral("IdCurTalar"));
    // The receipts and the voucher are written behind the contract's row.
    EXPECT_EQ(refusalOf([&] { contracts.remove(c.id, shown); }), texts::kDeleteHasReceipts);
    mainDb().exec(QStringLiteral("DELETE FROM Tal_CurQTalar WHERE IdCurTalar = ?"), {receipt});
    mainDb().exec(QStringLiteral("UPDATE Tal_Qarardad SET ChkSodorAccSanad = 1"));
    EXPECT_EQ(refusalOf([&] { contracts.remove(c.id, contracts.load(c.id)->loaded); }), texts::kDeleteHasVoucher);
    mainDb().exec(QStringLiteral("UPDATE Tal_Qarardad SET ChkSodorAccSanad = 0"));
    contracts.remove(c.id, shown);
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 0);
    EXPECT_EQ(count(QStringLiteral("Tal_QararKh")), 0);
    EXPECT_EQ(count(QStringLiteral("Tal_QarardadSubMenu")), 0);
}

TEST_F(ContractsTest, ServiceLineChangesStoreTheContractAmountsAgain)
{
    ContractService contracts(session);
    ContractRecord c = draft();
    c.servicePercent = 10;
    c.forecastPercent = 10;
    contracts.insert(c);
    ServiceCatalogue catalogue(session);
    HallService music{0, 5, QStringLiteral("موسيقي"), 300000, false, true, true};
    catalogue.insert(music);
    ContractServices services(session);
    ContractServiceLine line;
    line.contractId = c.id;
    line.code = 5;
    line.name = music.name;
    line.count = 1;
    line.unitPrice = 300000;
    line.total = ContractServices::lineTotal(300000, 1);
    // As the services window writes: each line takes back the contract's version for the next.
    const ContractLineWritten added = services.insert(line, contracts.load(c.id)->loaded);
    ContractRecord stored = *contracts.load(c.id);
    EXPECT_EQ(stored.amounts.servicesTotal, 300000);
    EXPECT_EQ(stored.amounts.serviceCharge, 150000); // 10 % of 1,200,000 + 300,000
    EXPECT_EQ(stored.amounts.forecast, 165000);
    services.remove(c.id, added.contract.loaded, line.id, added.line);
    stored = *contracts.load(c.id);
    EXPECT_EQ(stored.amounts.servicesTotal, 0);
    EXPECT_EQ(stored.amounts.serviceCharge, 120000);

    // A line the boxes never let through is refused by the service, and the
    // contract keeps its amounts.
    struct Case {
        const char *what;
        std::function<void(ContractServiceLine &)> change;
        QString refusal;
    } cases[] = {
        {"-3 x 1,000,000", [](ContractServiceLine &l) { l.count = -3; l.unitPrice = 1000000; l.total = -3000000; },
         checks::wrong(texts::kLineCountBox)},
        {"a negative price", [](ContractServiceLine &l) { l.unitPrice = -1000000; }, checks::wrong(texts::kLinePriceBox)},
        {"a negative total", [](ContractServiceLine &l) { l.total = -1; }, checks::wrong(texts::kLineTotalBox)},
        {"a count beyond the column", [](ContractServiceLine &l) { l.count = 1e300; }, checks::wrong(texts::kLineCountBox)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ContractServiceLine bad = line;
        bad.id = 0;
        k.change(bad);
        EXPECT_EQ(refusalOf([&] { services.insert(bad, contractAsShown(c.id)); }), k.refusal);
    }
    EXPECT_EQ(count(QStringLiteral("Tal_QararKh")), 0);
    EXPECT_EQ(contracts.load(c.id)->amounts.servicesTotal, 0);
}

// A barcode read into any figure box of a contract is refused by the save,
// naming the box: each typed figure takes at most the largest of its kind
// (the largest itself is taken), and what they add up to at most the
// largest total.
TEST_F(ContractsTest, EveryTypedFigureOfAContractAndItsTotalTakeAtMostTheirLargest)
{
    using K = figures::Kind;
    ContractService contracts(session);
    const double scanned = 6260100012345;
    struct Field {
        const char *what;
        double ContractRecord::*figure;
        const QString &box;
        K kind;
    };
    const Field fields[] = {
        {"guests", &ContractRecord::guests, texts::kGuestsBox, K::HallQuantity},
        {"entrance", &ContractRecord::entrance, texts::kEntranceBox, K::HallPrice},
        {"menu amount", &ContractRecord::menuAmount, texts::kMenuAmountBox, K::Total},
        {"service percent", &ContractRecord::servicePercent, texts::kServicePercentBox, K::Percent},
        {"service charge", &ContractRecord::serviceCharge, texts::kServiceChargeBox, K::HallCharge},
        {"forecast percent", &ContractRecord::forecastPercent, texts::kForecastPercentBox, K::Percent},
        {"forecast", &ContractRecord::forecast, texts::kForecastBox, K::HallCharge},
        {"customer discount", &ContractRecord::customerDiscount, texts::kDiscountBox, K::HallCharge},
        {"staff discount", &ContractRecord::staffDiscount, texts::kDiscountBox, K::HallCharge},
        {"organisation discount", &ContractRecord::organisationDiscount, texts::kDiscountBox, K::HallCharge},
        {"refund", &ContractRecord::refund, texts::kRefundBox, K::Receipt},
        {"deposit", &ContractRecord::deposit, texts::kDepositBox, K::Receipt},
    };
    for (const Field &f : fields) {
        const double largest = figures::largest(f.kind);
        for (const double value : {largest + 1, scanned}) {
            SCOPED_TRACE(std::string(f.what) + " " + std::to_string(value));
            ContractRecord c = draft();
            c.*f.figure = value;
            EXPECT_EQ(refusalOf([&] { contracts.insert(c, bookOver); }), reader::texts::above(f.box, largest));
        }
    }
    ContractRecord numbered = draft();
    numbered.number = qint64(scanned);
    EXPECT_EQ(refusalOf([&] { contracts.insert(numbered, bookOver); }),
              reader::texts::above(texts::kNumberBox, figures::largest(K::Long)));
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 0);

    // Each within its own largest, the menu and the entrance add up beyond any contract's total.
    ContractRecord big = draft();
    big.menuAmount = figures::largest(K::Total);
    big.entrance = figures::largest(K::HallPrice);
    big.chargeVat = false;
    EXPECT_EQ(refusalOf([&] { contracts.insert(big, bookOver); }),
              reader::texts::above(texts::kContractTotalBox, figures::largest(K::Total)));
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 0);
    // The largest of each, where the total holds them, is stored: the
    // largest deposit on a contract that owes it.
    ContractRecord most = draft();
    most.guests = figures::largest(K::HallQuantity);
    most.servicePercent = 100;
    most.deposit = figures::largest(K::Receipt);
    most.menuAmount = 49'999'799'999; // with the entrance of 200,000
    most.forecast = 1;
    most.chargeVat = false;
    ASSERT_TRUE(contracts.insert(most, bookOver));
    EXPECT_EQ(contracts.load(most.id)->guests, figures::largest(K::HallQuantity));
    EXPECT_EQ(contracts.load(most.id)->amounts.serviceCharge, 49'999'999'999);
    EXPECT_EQ(contracts.load(most.id)->amounts.payable, figures::largest(K::Receipt));
    EXPECT_EQ(contracts.load(most.id)->amounts.remaining, 0);
    // A banquet's entrance, typed service charge and discounts above a
    // billion rials, within a contract's total, are stored.
    ContractRecord banquet = draft();
    banquet.entrance = 30'000'000'000;
    banquet.serviceCharge = 20'000'000'000;
    banquet.customerDiscount = 2'500'000'000;
    banquet.staffDiscount = 1'500'000'000;
    banquet.organisationDiscount = 1'000'000'001;
    banquet.chargeVat = false;
    ASSERT_TRUE(contracts.insert(banquet, bookOver));
    const auto stored = contracts.load(banquet.id);
    EXPECT_EQ(stored->entrance, 30'000'000'000);
    EXPECT_EQ(stored->amounts.serviceCharge, 20'000'000'000);
    EXPECT_EQ(stored->customerDiscount, 2'500'000'000);
}

// A contract's service in the catalogue, a service line sold on it and a
// menu line take at most the largest of their kinds.
TEST_F(ContractsTest, ServicesAndMenuLinesTakeAtMostTheirLargest)
{
    using K = figures::Kind;
    ContractService contracts(session);
    ContractRecord c = draft();
    contracts.insert(c);
    ServiceCatalogue catalogue(session);
    HallService scanned{0, 5, QStringLiteral("موسيقي"), 6260100012345, false, true, true};
    EXPECT_EQ(refusalOf([&] { catalogue.insert(scanned); }), reader::texts::above(texts::kLinePriceBox, figures::largest(K::HallPrice)));
    HallService code{0, 6260100012345, QStringLiteral("موسيقي"), 300000, false, true, true};
    EXPECT_EQ(refusalOf([&] { catalogue.insert(code); }), reader::texts::above(texts::kServiceCodeBox, figures::largest(K::Long)));
    EXPECT_EQ(count(QStringLiteral("Tal_Radirada")), 0);
    HallService music{0, 5, QStringLiteral("موسيقي"), figures::largest(K::HallPrice), false, true, true};
    catalogue.insert(music);

    ContractServices services(session);
    struct Case {
        const char *what;
        double count, unitPrice, total;
        QString refusal;
    } cases[] = {
        {"a scanned count", 6260100012345, 1000, 1000, reader::texts::above(texts::kLineCountBox, figures::largest(K::HallQuantity))},
        {"a price above the largest", 1, figures::largest(K::HallPrice) + 1, 1000,
         reader::texts::above(texts::kLinePriceBox, figures::largest(K::HallPrice))},
        {"a total above the largest", 1, 1000, figures::largest(K::Total) + 1,
         reader::texts::above(texts::kLineTotalBox, figures::largest(K::Total))},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        ContractServiceLine l;
        l.contractId = c.id;
        l.code = 5;
        l.name = music.name;
        l.count = k.count;
        l.unitPrice = k.unitPrice;
        l.total = k.total;
        EXPECT_EQ(refusalOf([&] { services.insert(l, contractAsShown(c.id)); }), k.refusal);
    }
    EXPECT_EQ(count(QStringLiteral("Tal_QararKh")), 0);
    EXPECT_EQ(contracts.load(c.id)->amounts.servicesTotal, 0);

    ContractMenuLines menuLines(session);
    MenuLine line;
    line.contractId = c.id;
    line.dishCode = 3;
    line.dishName = QStringLiteral("چلو كباب");
    const QString above = reader::texts::above(texts::kMenuLineCount, figures::largest(K::HallQuantity));
    EXPECT_EQ(refusalOf([&] { menuLines.insert(line, contracts.load(c.id)->loaded, QStringLiteral("6260100012345"), QString(), 100); }), above);
    EXPECT_EQ(refusalOf([&] { menuLines.insert(line, contracts.load(c.id)->loaded, QStringLiteral("100000"), QString(), 100); }), above);
    EXPECT_EQ(count(QStringLiteral("Tal_QarardadSubMenu")), 0);
    EXPECT_EQ(menuLines.insert(line, contracts.load(c.id)->loaded, QStringLiteral("99999"), QString(), 100).count, 99999);
}

TEST_F(ContractsTest, ListFiltersAndDayBookings)
{
    ContractService contracts(session);
    ContractRecord a = draft(), b = draft(true), done = draft();
    b.runDate = QStringLiteral("1403/03/16");
    b.timeFrom = QStringLiteral("19:30");
    a.timeFrom = QStringLiteral("9:30");
    done.status = Performed;
    done.slotName = QStringLiteral("ناهار");
    contracts.insert(a);
    contracts.insert(b);
    contracts.insert(done);
    EXPECT_EQ(contracts.list({}).size(), 3);
    ContractFilter f;
    f.kind = 1;
    EXPECT_EQ(contracts.list(f).size(), 1);
    f = {};
    f.status = Performed;
    EXPECT_EQ(contracts.list(f).size(), 1);
    f = {};
    f.runFrom = QStringLiteral("1403/03/16");
    EXPECT_EQ(contracts.list(f).size(), 1);
    const auto bookings = contracts.dayBookings(QStringLiteral("1403/03/15"));
    ASSERT_EQ(bookings.size(), 1); // the performed one is not a booking
    EXPECT_TRUE(contracts.dayBookings(QString()).isEmpty());
}

// Two workstations on one contract: B raises 150 guests to 200 while A's
// screen, opened earlier, still holds 150. A's save (a remark) and A's
// delete are refused and change nothing; opened again, A saves.
TEST_F(ContractsTest, ASaveOrDeleteFromAScreenOpenedBeforeAnotherWorkstationsSaveIsRefused)
{
    ContractService contracts(session);
    ContractRecord c = draft();
    c.guests = 150;
    c.menuAmount = 225000000; // 1,500,000 a guest
    c.entrance = 0;
    contracts.insert(c);
    ASSERT_EQ(c.amounts.payable, 245250000);
    const auto openedByA = *contracts.load(c.id);

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const ContractService atB(other);
    auto b = *atB.load(c.id);
    b.guests = 200;
    b.menuAmount = 300000000;
    atB.update(b, b.loaded);
    ASSERT_EQ(atB.load(c.id)->amounts.payable, 327000000);

    ContractRecord a = openedByA;
    a.remarks = QStringLiteral("ميز عقد كنار پنجره");
    EXPECT_EQ(refusalOf([&] { contracts.update(a, openedByA.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusalOf([&] { contracts.remove(c.id, openedByA.loaded); }), db::texts::kChangedElsewhere);
    const auto stored = *contracts.load(c.id);
    EXPECT_EQ(stored.guests, 200);
    EXPECT_EQ(stored.amounts.payable, 327000000);
    EXPECT_EQ(stored.remarks, QString());

    // Opened again: the save goes through, and its own stamp holds for the next one.
    ContractRecord again = stored;
    again.remarks = a.remarks;
    const db::Loaded written = *contracts.update(again, stored.loaded);
    again.text = QStringLiteral("متن قرارداد");
    contracts.update(again, written);
    const auto last = *contracts.load(c.id);
    EXPECT_EQ(last.guests, 200);
    EXPECT_EQ(last.amounts.payable, 327000000);
    EXPECT_EQ(last.remarks, a.remarks);
    // B's screen now holds an older row: its delete is refused too.
    EXPECT_EQ(refusalOf([&] { atB.remove(c.id, b.loaded); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 1);
    contracts.remove(c.id, last.loaded);
    EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), 0);
}

// A package priced for guests, chosen after the count and so never priced,
// would be stored free: refused. A package without prices, or no guests,
// leaves the menu cost as typed.
TEST_F(ContractsTest, GuestsAndAPricedPackageWithoutAMenuCostAreRefused)
{
    mainDb().insert(QStringLiteral("Tal_Menu"), {{QStringLiteral("NameMenu"), QStringLiteral("منوي طلايي")},
                                                  {QStringLiteral("MablaghHarNafar"), 1500000}});
    mainDb().insert(QStringLiteral("Tal_Menu"), {{QStringLiteral("NameMenu"), QStringLiteral("منوي گروهي")},
                                                  {QStringLiteral("MablaghCol"), 90000000}, {QStringLiteral("Tedad"), 60}});
    mainDb().insert(QStringLiteral("Tal_Menu"), {{QStringLiteral("NameMenu"), QStringLiteral("منوي آزاد")}});
    struct Case {
        const char *menu;
        double guests, menuAmount;
        bool refused;
    };
    const Case cases[] = {
        {"منوي طلايي", 100, 0, true},   {"منوي گروهي", 100, 0, true},       {"منوي طلايي", 100, 150000000, false},
        {"منوي طلايي", 0, 0, false},    {"منوي آزاد", 100, 0, false},        {"منوي ناشناس", 100, 0, false},
    };
    ContractService contracts(session);
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.menu) + " " + std::to_string(k.guests) + " " + std::to_string(k.menuAmount));
        ContractRecord c = draft();
        c.menu = QString::fromUtf8(k.menu);
        c.guests = k.guests;
        c.menuAmount = k.menuAmount;
        c.runDate = QStringLiteral("1403/04/%1").arg(int(&k - cases) + 1, 2, 10, QLatin1Char('0'));
        const int before = count(QStringLiteral("Tal_Qarardad"));
        EXPECT_EQ(refusalOf([&] { contracts.insert(c); }), k.refused ? texts::kMenuNotPriced : QString());
        EXPECT_EQ(count(QStringLiteral("Tal_Qarardad")), before + (k.refused ? 0 : 1));
    }
}

} // namespace

namespace {

// A contract's deposit stays within its payable at every write that moves
// either: a discount of any of the three kinds, fewer guests priced lower, a
// lower entrance, a refund, a service line taken off. Each is refused and
// stores nothing. A write that moves neither (its remarks) leaves a contract
// stored before the rule as it is; one paid over by its receipts is stored.
TEST_F(ContractsTest, EveryWriteThatBringsThePayableUnderTheDepositIsRefused)
{
    ContractService contracts(session);
    ContractRecord signedOne = draft();
    signedOne.deposit = 1000000;
    const db::Loaded at = *contracts.insert(signedOne);
    const ContractRecord stored = *contracts.load(signedOne.id);
    ASSERT_EQ(stored.amounts.payable, 1308000);
    const auto storedRow = [&] {
        return mainDb().scalar(QStringLiteral("SELECT MablaqGhbelP FROM Tal_Qarardad WHERE IDQarardad = ?"), {stored.id}).toDouble();
    };
    struct Case {
        const char *name;
        std::function<void(ContractRecord &)> change;
    } cases[] = {
        {"customer discount", [](ContractRecord &c) { c.customerDiscount = 400000; }},
        {"staff discount", [](ContractRecord &c) { c.staffDiscount = 400000; }},
        {"organisation discount", [](ContractRecord &c) { c.organisationDiscount = 400000; }},
        {"fewer guests", [](ContractRecord &c) { c.guests = 50; c.menuAmount = 500000; }},
        {"a lower entrance", [](ContractRecord &c) { c.entrance = 0; c.menuAmount = 700000; }},
        {"a refund", [](ContractRecord &c) { c.refund = 400000; }},
    };
    for (const Case &k : cases) {
        ContractRecord c = stored;
        k.change(c);
        EXPECT_EQ(refusalOf([&] { contracts.update(c, at, bookOver); }), texts::kPayableBelowDeposit) << k.name;
        EXPECT_EQ(storedRow(), 1308000) << k.name;
    }
    // The figures: a discount that leaves 54,500 of a 20,000,000 deposit.
    ContractRecord big = draft();
    big.slotName = QStringLiteral("ناهار");
    big.menuAmount = 20000000;
    big.chargeVat = false;
    big.deposit = 20000000;
    const db::Loaded bigAt = *contracts.insert(big, bookOver);
    big.customerDiscount = 20145500;
    EXPECT_EQ(refusalOf([&] { contracts.update(big, bigAt, bookOver); }), texts::kPayableBelowDeposit);
    EXPECT_EQ(contracts.load(big.id)->amounts.remaining, 200000);

    // A service line taken off the contract lowers its payable too.
    HallService service;
    service.code = 7;
    service.name = QStringLiteral("گل آرايي");
    service.price = 300000;
    ServiceCatalogue(session).insert(service);
    ContractServiceLine line;
    line.contractId = stored.id;
    line.code = service.code;
    line.name = service.name;
    line.count = 1;
    line.unitPrice = line.total = 300000;
    ContractServices(session).insert(line, contractAsShown(stored.id));
    ContractRecord withService = *contracts.load(stored.id);
    withService.deposit = withService.amounts.payable;
    const db::Loaded serviceAt = *contracts.update(withService, contractAsShown(stored.id), bookOver);
    ASSERT_EQ(contracts.load(stored.id)->deposit, withService.amounts.payable);
    const db::Loaded lineAt = ContractServices(session).load(line.id)->loaded;
    EXPECT_EQ(refusalOf([&] { ContractServices(session).remove(stored.id, serviceAt, line.id, lineAt); }), texts::kPayableBelowDeposit);
    EXPECT_EQ(count(QStringLiteral("Tal_QararKh")), 1);

    // Stored before the rule with its deposit over its payable: an edit of
    // its remarks moves neither and is stored.
    mainDb().exec(QStringLiteral("UPDATE Tal_Qarardad SET MablaqPish = 5000000, MablaqMandeh = MablaqGhbelP - 5000000 WHERE IDQarardad = ?"), {big.id});
    ContractRecord old = *contracts.load(big.id);
    old.remarks = QStringLiteral("تماس گرفته شد");
    EXPECT_EQ(refusalOf([&] { contracts.update(old, contractAsShown(big.id), bookOver); }), QString());
    EXPECT_EQ(contracts.load(big.id)->remarks, QStringLiteral("تماس گرفته شد"));
}

} // namespace
