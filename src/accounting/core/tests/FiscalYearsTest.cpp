#include "accounting/core/HeldOpen.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/YearTexts.h"
#include "accounting/core/tests/YearFixture.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/testing/TestGrant.h"
#include "common/text/Literal.h"

#include <memory>

namespace tarvelo::accounting::core::testing {

namespace yt = texts::years;
using Focus = YearRefusal::Focus;

class FiscalYearsTest : public YearFixture {};

TEST_F(FiscalYearsTest, ANewYearIsCheckedInOrderAndWritesNothingWhenRefused)
{
    const struct {
        const char *year, *start, *end;
        QString text;
        Focus focus;
    } cases[] = {
        {"", "1404/01/01", "1404/12/29", yt::kNoYear, Focus::Year},
        {"140", "1404/01/01", "1404/12/29", yt::kFourDigits, Focus::Year},
        {"14045", "1404/01/01", "1404/12/29", yt::kFourDigits, Focus::Year},
        {"14a4", "1404/01/01", "1404/12/29", yt::kFourDigits, Focus::Year},
        {"1404", "", "", yt::kNoDates, Focus::Start},
        {"1404", "1404/01/01", "", yt::kNoDates, Focus::End},
        {"1403", "1403/01/01", "1403/12/30", yt::kYearExists, Focus::Year},
    };
    for (const auto &c : cases) {
        const auto refusal = years().checkNew({QString::fromUtf8(c.year), QString::fromUtf8(c.start), QString::fromUtf8(c.end)});
        ASSERT_TRUE(refusal) << c.year;
        EXPECT_EQ(refusal->text, c.text) << c.year;
        EXPECT_EQ(refusal->focus, c.focus) << c.year;
        EXPECT_THROW(years().create({QString::fromUtf8(c.year), QString::fromUtf8(c.start), QString::fromUtf8(c.end)}, ChartCarry::All), UserRefusal) << c.year;
    }
    EXPECT_EQ(years().checkNew({lit(u"1403"), lit(u"1"), lit(u"2")}, true)->text, yt::kManagerExistsStart + lit(u"1403") + yt::kManagerExistsEnd);
    EXPECT_EQ(years().list().size(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork <> 1403"), 0);
}

TEST_F(FiscalYearsTest, ANewYearTakesTheSettingsAndTheChartOfTheYearBefore)
{
    settings([](AccountingSettings &a) { a.unbalancedAllowed = true; a.automaticDate = false; });
    // Only account 101 and 201 are used by this year's lines.
    ASSERT_TRUE(save(newRequest(voucher({line("101", 10, 0), line("201", 0, 10)}, lit(u"1403/02/01")))).saved);

    years().create({lit(u"1404"), lit(u"1404/01/01"), lit(u"1404/12/29")}, ChartCarry::All);
    years().create({lit(u"1405"), lit(u"1405/01/01"), lit(u"1405/12/29")}, ChartCarry::None);
    years().create({lit(u"1406"), lit(u"1406/01/01"), lit(u"1406/12/29")}, ChartCarry::Used);
    const QVector<FiscalYear> list = years().list();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[1].year, 1404);
    EXPECT_EQ(list[1].startDate, lit(u"1404/01/01"));
    EXPECT_FALSE(list[1].opened);
    EXPECT_TRUE(AccountingSettingsStore(mainDb(), 1404).read().unbalancedAllowed);
    EXPECT_TRUE(AccountingSettingsStore(mainDb(), 1405).exists());
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1404"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE YearWork = 1404"), 10);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1405"), 0);
    // 1406 starts from the latest year below it with a chart (1404), whose lines use nothing...
    EXPECT_EQ(years().sourceYearFor(1406), 1404);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1406"), 0);
    // ...while a year made from 1403 with the used codes gets 101 and 201 with their subsidiaries.
    mainDb().exec(lit(u"DELETE FROM AccCodeCol WHERE YearWork = 1404"));
    years().create({lit(u"1407"), lit(u"1407/01/01"), lit(u"1407/12/29")}, ChartCarry::Used);
    EXPECT_EQ(years().sourceYearFor(1407), 1403);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1407"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeMoeen WHERE YearWork = 1407"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccTotalCode WHERE YearWork = 1407"), 4);
}

TEST_F(FiscalYearsTest, TheRegisterDeletesOnlyAYearNothingUses)
{
    years().create({lit(u"1404"), lit(u"1404/01/01"), lit(u"1404/12/29")}, ChartCarry::None);
    years().create({lit(u"1405"), lit(u"1405/01/01"), lit(u"1405/12/29")}, ChartCarry::None);
    mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"SaleMali"), 1404}});
    VoucherStore(mainDb(), 1405).insertVoucher(voucher({line("101", 1, 0), line("201", 0, 1)}, lit(u"1405/01/02"), 3), writer);
    EXPECT_EQ(*years().checkRemove(1999), yt::kYearMissing);
    EXPECT_EQ(*years().checkRemove(1404), yt::kYearHasOrders);
    EXPECT_EQ(*years().checkRemove(1405), yt::kYearHasVouchers);
    EXPECT_THROW(years().remove(1404), UserRefusal);
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
    mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
    years().remove(1404);
    EXPECT_FALSE(years().registered(1404));

    // An order of the year another workstation is saving meanwhile keeps the
    // year: the count waits for it (or the wait runs out), then sees it.
    years().create({lit(u"1404"), lit(u"1404/01/01"), lit(u"1404/12/29")}, ChartCarry::None);
    {
        const db::Database other = openAnother(db::Role::Main);
        auto saving = std::make_unique<db::Transaction>(other, fixture::testGrant(), lit(u"Res_tblSefaresh"));
        other.insert(lit(u"Res_tblSefaresh"), {{lit(u"SaleMali"), 1404}});
        // A workstation that waits a short while for a lock.
        const int wait = db::Database::lockWaitMs();
        db::Database::setLockWaitMs(300);
        const db::Database impatient = openAnother(db::Role::Main);
        db::Database::setLockWaitMs(wait);
        try {
            FiscalYears(impatient, database(db::Role::Security), session.access).remove(1404);
            ADD_FAILURE() << "a year was deleted while an order of it was being saved";
        } catch (const std::exception &) {
            // busy: another workstation holds the orders
        }
        EXPECT_TRUE(years().registered(1404));
        saving->commit();
    }
    EXPECT_EQ(refusal([&] { years().remove(1404); }), yt::kYearHasOrders);
    EXPECT_TRUE(years().registered(1404));
    mainDb().exec(lit(u"DELETE FROM Res_tblSefareshSub"));
    mainDb().exec(lit(u"DELETE FROM Res_tblSefaresh"));
    years().remove(1404);

    // The manager deletes the temporary vouchers with the year, never a final one.
    EXPECT_FALSE(years().checkRemoveWithVouchers(1405));
    EXPECT_EQ(years().temporaryCount(1405), 1);
    VoucherLocks(mainDb(), 1405).take(3, lit(u"ديگري"));
    // A voucher another workstation added after the count was asked about is not deleted unseen.
    VoucherStore(mainDb(), 1405).insertVoucher(voucher({line("101", 2, 0), line("201", 0, 2)}, lit(u"1405/01/03"), 4), writer);
    EXPECT_EQ(refusal([&] { years().removeWithVouchers(1405, 1); }), db::texts::kChangedElsewhere);
    EXPECT_TRUE(years().registered(1405));
    EXPECT_EQ(years().temporaryCount(1405), 2);
    years().removeWithVouchers(1405, 2);
    EXPECT_FALSE(years().registered(1405));
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1405"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1405"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccOpenSanad WHERE YearOpen = '1405'"), 0);

    textbookYear();
    EXPECT_EQ(*years().checkRemoveWithVouchers(kYear), yt::kYearHasFinal);
    EXPECT_THROW(years().removeWithVouchers(kYear, years().temporaryCount(kYear)), UserRefusal);
    EXPECT_TRUE(years().registered(kYear));
}

TEST_F(FiscalYearsTest, HeldOpenMarksAreReleasedFromLevelThreeAndCloseAllTakesOneYear)
{
    VoucherLocks(mainDb(), 1403).take(5, lit(u"علي"));
    VoucherLocks(mainDb(), 1403).take(6, lit(u"رضا"));
    VoucherLocks(mainDb(), 1404).take(5, lit(u"علي"));
    const HeldOpen held(mainDb());
    ASSERT_EQ(held.all().size(), 3);
    session.access.setLevel(HeldOpen::kFeature, 2);
    EXPECT_FALSE(HeldOpen::mayRelease(session.access));
    EXPECT_THROW(held.releaseVoucher(lit(u"1403"), 5, held.all(), session.access), UserRefusal);
    EXPECT_THROW(held.releaseYear(lit(u"1403"), held.all(), session.access), UserRefusal);
    EXPECT_EQ(held.all().size(), 3);
    session.access.setLevel(HeldOpen::kFeature, 3);
    EXPECT_TRUE(HeldOpen::mayRelease(session.access));
    held.releaseVoucher(lit(u"1403"), 5, held.all(), session.access);
    EXPECT_EQ(held.all().size(), 2);
    held.releaseYear(lit(u"1404"), held.all(), session.access);
    ASSERT_EQ(held.all().size(), 1);
    EXPECT_EQ(held.all().first().user, lit(u"رضا"));
}

// The list shows voucher 6 held by رضا. He leaves it and مريم takes it
// before the manager releases it from that list: her lock is not taken out
// of her hands, and the year's close-all from the same list is refused,
// naming the voucher. The list read again releases it.
TEST_F(FiscalYearsTest, ALockTakenSinceTheListWasReadIsNotReleased)
{
    VoucherLocks(mainDb(), 1403).take(5, lit(u"علي"));
    VoucherLocks(mainDb(), 1403).take(6, lit(u"رضا"));
    const HeldOpen held(mainDb());
    const QVector<HeldMark> listed = held.all();
    VoucherLocks(mainDb(), 1403).release(6, lit(u"رضا"));
    VoucherLocks(mainDb(), 1403).take(6, lit(u"مريم كريمي طباطبايي نژاد فرزند محمد حسين"));
    const QVector<HeldMark> taken = held.all();
    EXPECT_EQ(refusal([&] { held.releaseVoucher(lit(u"1403"), 6, listed, session.access); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { held.releaseYear(lit(u"1403"), listed, session.access); }), db::texts::changedElsewhereRows({lit(u"6")}));
    EXPECT_EQ(held.all(), taken);
    // Voucher 5's locks are as listed: it is released from that list.
    held.releaseVoucher(lit(u"1403"), 5, listed, session.access);
    held.releaseYear(lit(u"1403"), held.all(), session.access);
    EXPECT_TRUE(held.all().isEmpty());
}

} // namespace tarvelo::accounting::core::testing
