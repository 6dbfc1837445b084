#include "accounting/core/HeldOpen.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/YearTexts.h"
#include "accounting/core/tests/YearFixture.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/testing/TestGrant.h"
#include "common/text/Literal.h"

#include <QMap>
#include <QThread>

#include <functional>
#include <memory>
#include <thread>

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
    for (const char16_t *level : {u"AccCodeTafsili", u"AccCodeMoeen", u"AccCodeCol"})
        mainDb().exec(lit(u"DELETE FROM %1 WHERE YearWork = 1404").arg(QString::fromUtf16(level)));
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
    for (const QString col : {lit(u"101"), lit(u"201")})
        fixture::ensureAccount(mainDb(), 1405, col, lit(u"0001"));
    db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        VoucherStore(mainDb(), 1405).insertVoucher(voucher({line("101", 1, 0), line("201", 0, 1)}, lit(u"1405/01/02"), 3), writer);
    });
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
    db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        VoucherStore(mainDb(), 1405).insertVoucher(voucher({line("101", 2, 0), line("201", 0, 2)}, lit(u"1405/01/03"), 4), writer);
    });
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


namespace {

// Another workstation's editor: its own connections to the main and the
// security databases (made on the thread that uses them) and its writer.
struct OtherDesk {
    db::Database main, years;
    Writer writer;
};
OtherDesk otherDesk(const QString &folder, const QString &schemaPrefix)
{
    const auto at = [&](db::Role role) {
        return db::Database::open(role, db::Location::parse(fixture::testLocation(role, folder, schemaPrefix), role));
    };
    OtherDesk d{at(db::Role::Main), at(db::Role::Security), {}};
    d.writer = {lit(u"ب"), 8, lit(u"1406/01/05"), AccessLevels::all(AccessLevels::kFull), d.years};
    return d;
}

// A new voucher of 1406 as the editor leaves it for its save.
SaveRequest voucherOf1406()
{
    SaveRequest r;
    r.voucher.header.date = lit(u"1406/01/05");
    r.voucher.header.description = lit(u"سند آزمايشي");
    r.voucher.header.type = TypeNormal;
    VoucherLine debit, credit;
    debit.col = credit.col = lit(u"101");
    debit.moeen = credit.moeen = lit(u"0001");
    debit.debit = credit.credit = 250000;
    r.voucher.lines = {debit, credit};
    return r;
}

} // namespace

// Workstation B types a voucher of 1406 in the editor; A deletes 1406, with
// the register's delete or the manager's with its vouchers. B's save is
// refused naming the year and stores nothing, and 1406 made again later has
// no voucher, only the chart and settings its creation copies.
TEST_F(FiscalYearsTest, AVoucherTypedUnderAYearDeletedMeanwhileIsRefusedAndTheYearMadeAgainHasNone)
{
    settings([](AccountingSettings &a) {
        a.unbalancedAllowed = true;
        a.automaticDate = false; // the date typed, 1406's
    });
    for (const bool manager : {false, true}) {
        SCOPED_TRACE(manager ? "the manager's delete" : "the register's delete");
        years().create({lit(u"1406"), lit(u"1406/01/01"), lit(u"1406/12/29")}, ChartCarry::All);
        // B's editor as it opened on 1406: its settings read, its boxes opened by them.
        SaveRequest typed = voucherOf1406();
        typed.settings = AccountingSettingsStore(mainDb(), 1406).stampOf();
        // 1406's own chart gets a code the year before never had.
        mainDb().insert(lit(u"AccCodeCol"), {{lit(u"Col"), lit(u"909")}, {lit(u"DescriptionCol"), lit(u"فقط 1406")}, {lit(u"YearWork"), 1406}});

        if (manager)
            years().removeWithVouchers(1406, years().temporaryCount(1406));
        else
            years().remove(1406);
        ASSERT_FALSE(years().registered(1406));

        Writer b = writer;
        b.name = lit(u"ب");
        const SaveResult refused = VoucherStore(mainDb(), 1406).save(typed, b, [](const QString &) { return true; });
        EXPECT_FALSE(refused.saved);
        EXPECT_EQ(refused.refusal, db::yearGoneText(1406));
        // The same save from an editor that read no settings (an automatic voucher) is refused too.
        EXPECT_EQ(VoucherStore(mainDb(), 1406).save(voucherOf1406(), b, [](const QString &) { return true; }).refusal,
                  db::yearGoneText(1406));
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1406"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccSubMaster WHERE YearWork = 1406"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1406"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccSetting WHERE YearWork = 1406"), 0);

        // Made again, the year has what its creation copied and nothing of the year deleted.
        years().create({lit(u"1406"), lit(u"1406/01/01"), lit(u"1406/12/29")}, ChartCarry::All);
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1406"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1406"), count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1403"));
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1406 AND Col = '909'"), 0);
        EXPECT_TRUE(AccountingSettingsStore(mainDb(), 1406).read().unbalancedAllowed) << "the settings of the year it was made from";
        // Now registered, the same voucher is stored.
        EXPECT_TRUE(VoucherStore(mainDb(), 1406).save(voucherOf1406(), b, [](const QString &) { return true; }).saved);
        years().removeWithVouchers(1406, years().temporaryCount(1406));
    }
}

// What only the deleted year has goes with it: its settings, its chart, its
// vouchers' locks, its balances, its warehouse settings, the hall's codes and
// calendar of the year. The other years' rows stay, and so do the year's own
// records the register leaves where they are (cash rows here).
TEST_F(FiscalYearsTest, DeletingAYearTakesWhatOnlyItHasAndNothingOfAnotherYear)
{
    years().create({lit(u"1406"), lit(u"1406/01/01"), lit(u"1406/12/29")}, ChartCarry::All);
    const struct {
        const char *table, *column;
        std::function<void(int year)> row;
    } own[] = {
        {"AccSetting", "YearWork", [&](int y) { if (!AccountingSettingsStore(mainDb(), y).exists()) mainDb().insert(lit(u"AccSetting"), {{lit(u"YearWork"), y}}); }},
        {"AccCodeCol", "YearWork", [&](int y) { mainDb().insert(lit(u"AccCodeCol"), {{lit(u"Col"), lit(u"808")}, {lit(u"YearWork"), y}}); }},
        {"AccCodeMoeen", "YearWork", [&](int y) { mainDb().insert(lit(u"AccCodeMoeen"), {{lit(u"R_Col"), lit(u"808")}, {lit(u"Moeen"), lit(u"0009")}, {lit(u"YearWork"), y}}); }},
        {"AccCodeTafsili", "YearWork", [&](int y) { mainDb().insert(lit(u"AccCodeTafsili"), {{lit(u"R_Col"), lit(u"808")}, {lit(u"R_Moeen"), lit(u"0009")}, {lit(u"Tafsili"), lit(u"000009")}, {lit(u"YearWork"), y}}); }},
        {"AccTotalCode", "YearWork", [&](int y) { mainDb().insert(lit(u"AccTotalCode"), {{lit(u"Col"), lit(u"808")}, {lit(u"YearWork"), y}}); }},
        {"AccOpenSanad", "YearOpen", [&](int y) { VoucherLocks(mainDb(), y).take(77, lit(u"ديگري")); }},
        {"AccBedAndBesMaster", "YearWork", [&](int y) { mainDb().insert(lit(u"AccBedAndBesMaster"), {{lit(u"CodeColForBedAndBes"), lit(u"808")}, {lit(u"CodeMoeenForBedAndBes"), lit(u"0009")}, {lit(u"YearWork"), y}}); }},
        {"Res_tblAnbarSet", "SaleMali", [&](int y) { mainDb().insert(lit(u"Res_tblAnbarSet"), {{lit(u"SaleMali"), y}}); }},
        {"Tal_AccCode", "SaleMaliAcc", [&](int y) { mainDb().insert(lit(u"Tal_AccCode"), {{lit(u"SaleMaliAcc"), y}}); }},
        {"Tal_Taqvim", "SaleMali", [&](int y) { mainDb().insert(lit(u"Tal_Taqvim"), {{lit(u"DateDay"), QString::number(y) + lit(u"/01/01")}, {lit(u"SaleMali"), y}}); }},
    };
    const auto rowsOf = [&](const char *table, const char *column, int year) {
        const QVariant y = qstrcmp(column, "YearOpen") == 0 ? QVariant(QString::number(year)) : QVariant(year);
        return mainDb().scalar(lit(u"SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QString::fromLatin1(table), QString::fromLatin1(column)), {y}).toInt();
    };
    for (const auto &t : own)
        for (int year : {kYear, 1406})
            t.row(year);
    mainDb().insert(lit(u"Res_tblVariz"), {{lit(u"txtDescVariz"), lit(u"صندوق 1406")}, {lit(u"SaleMali"), 1406}});
    QMap<QString, int> before;
    for (const auto &t : own) {
        ASSERT_GT(rowsOf(t.table, t.column, 1406), 0) << t.table;
        before[QString::fromLatin1(t.table)] = rowsOf(t.table, t.column, kYear);
    }

    years().remove(1406);
    for (const auto &t : own) {
        EXPECT_EQ(rowsOf(t.table, t.column, 1406), 0) << t.table << " keeps rows of the deleted year";
        EXPECT_EQ(rowsOf(t.table, t.column, kYear), before[QString::fromLatin1(t.table)]) << t.table << " lost rows of another year";
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Res_tblVariz WHERE SaleMali = 1406"), 1);

    // Rows an older deletion left behind (the register row gone, the rest not)
    // are not what the year made again starts from.
    for (const auto &t : own)
        t.row(1406);
    years().create({lit(u"1406"), lit(u"1406/01/01"), lit(u"1406/12/29")}, ChartCarry::None);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1406"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccOpenSanad WHERE YearOpen = '1406'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM AccSetting WHERE YearWork = 1406"), 1) << "the creation's own settings row";
}

// The deletion and a voucher's save of the same year at two workstations,
// each way round: whichever takes the year first, the other waits for it and
// then sees what it did. A deletion that waited for a save finds the voucher
// and keeps the year; a save that waited for a deletion finds the year gone
// and stores nothing.
TEST_F(FiscalYearsTest, ADeletionAndASaveOfTheYearNeverSlipPastEachOther)
{
    years().create({lit(u"1406"), lit(u"1406/01/01"), lit(u"1406/12/29")}, ChartCarry::All);
    const db::Database &security = database(db::Role::Security);
    {
        SCOPED_TRACE("the save first");
        const db::Database saving = openAnother(db::Role::Main);
        auto save = std::make_unique<db::Transaction>(saving, fixture::testGrant());
        db::requireRegisteredYear(saving, security, 1406);
        db::lockTable(saving, lit(u"AccMaster"));
        saving.insert(lit(u"AccMaster"), {{lit(u"YearWork"), 1406}, {lit(u"NumberSanad"), 1}, {lit(u"DateSanad"), lit(u"1406/01/05")},
                                         {lit(u"NoeSabt"), texts::kTemporary}});
        QString refusal;
        std::thread deletion([&] {
            const OtherDesk a = otherDesk(dataDir.path(), schemaPrefix);
            try {
                FiscalYears(a.main, a.years, AccessLevels::all(AccessLevels::kFull)).remove(1406);
            } catch (const UserRefusal &r) {
                refusal = r.text();
            }
        });
        QThread::msleep(300); // the deletion reaches the year's lock and waits
        save->commit();
        deletion.join();
        EXPECT_EQ(refusal, yt::kYearHasVouchers);
        EXPECT_TRUE(years().registered(1406));
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1406"), count("SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = 1403"));
        years().removeWithVouchers(1406, 1);
        years().create({lit(u"1406"), lit(u"1406/01/01"), lit(u"1406/12/29")}, ChartCarry::All);
    }
    {
        SCOPED_TRACE("the deletion first");
        // A's deletion under way: the year held alone, the register row gone, not yet committed.
        const db::Database deleting = openAnother(db::Role::Main);
        auto deletion = std::make_unique<db::Transaction>(deleting, fixture::testGrant());
        db::lockYearAlone(deleting, 1406);
        db::lockTable(deleting, lit(u"AccMaster"));
        for (const char16_t *level : {u"AccCodeTafsili", u"AccCodeMoeen", u"AccCodeCol"})
            deleting.exec(lit(u"DELETE FROM %1 WHERE YearWork = 1406").arg(QString::fromUtf16(level)));
        db::inTransaction(security, fixture::testGrant(), [&] { security.exec(lit(u"DELETE FROM tblYearAccRes WHERE YearAccount = 1406")); });
        SaveResult saved;
        std::thread save([&] {
            const OtherDesk b = otherDesk(dataDir.path(), schemaPrefix);
            saved = VoucherStore(b.main, 1406).save(voucherOf1406(), b.writer, [](const QString &) { return true; });
        });
        QThread::msleep(300); // the save reaches the year's lock and waits
        deletion->commit();
        save.join();
        EXPECT_FALSE(saved.saved);
        EXPECT_EQ(saved.refusal, db::yearGoneText(1406));
        EXPECT_EQ(count("SELECT COUNT(*) FROM AccMaster WHERE YearWork = 1406"), 0);
    }
}

} // namespace tarvelo::accounting::core::testing
