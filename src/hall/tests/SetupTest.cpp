/*
 * Exercises the hall's set-up services against the main database: packages, price estimates, the
 * service catalogue, contract menu lines, time slots and the yearly account codes. A write hands
 * back a db::Loaded for the row, and a later update or removal passes it in again, so a test has
 * to keep the one from the last write that succeeded. Steps inside a test build on each other: row
 * counts and proposed numbers depend on what earlier steps stored, deleted or were refused. Access
 * levels and the fiscal year are changed on the shared session, and the services created before
 * the change are expected to follow it.
 */
#include "accounting/core/VoucherStore.h"
#include "hall/core/ContractMenuLines.h"
#include "hall/core/Contracts.h"
#include "hall/core/HallPackages.h"
#include "hall/core/HallTexts.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/core/TimeSlots.h"
#include "hall/tests/HallTestBase.h"

#include "common/core/AppError.h"

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

class SetupTest : public tests::HallTest {
protected:
    // Writes the dish row straight into the table, so a test controls the price an estimate reads
    // without going through a service.
    void dish(qint64 code, const QString &name, double price, bool hidden = false)
    {
        mainDb().insert(QStringLiteral("Res_tblGhaza"), {{QStringLiteral("CodeGhaza"), code},
                                                         {QStringLiteral("NameGhaza"), name},
                                                         {QStringLiteral("MablaghGhaza"), price},
                                                         {QStringLiteral("NamayeshMenu"), hidden ? 1 : 0}});
    }
    // Builds a package in memory only; nothing is stored until a test inserts it. The amounts are
    // texts, as a user types them: grouped with commas, in Persian digits, plain, and left empty.
    // The four lines carry 100, 50, 50 and 25 percent, and the menu line test derives its counts
    // from these.
    HallPackage package(const QString &name) const
    {
        HallPackage p;
        p.name = name;
        p.hall = QStringLiteral("تالار يك");
        p.perPersonText = QStringLiteral("1,500,000");
        p.forGroupText = QStringLiteral("۲۰۰۰");
        p.groupSizeText = QStringLiteral("12");
        p.entranceText = QString();
        p.lines = {{1, QStringLiteral("چلو كباب"), 100, {}},
                   {2, QStringLiteral("سالاد"), 50, {}},
                   {3, QStringLiteral("دسر"), 50, {}},
                   {4, QStringLiteral("نوشابه"), 25, QStringLiteral("قوطي")}};
        return p;
    }
    // Stores a contract and returns its id. When packagePrices yields nothing for the menu name,
    // menuAmount keeps its default, so a test may pass a name that belongs to no package.
    qint64 contract(double guests, const QString &menu)
    {
        ContractRecord c;
        c.signDate = QStringLiteral("1403/02/01");
        c.runDate = QStringLiteral("1403/03/15");
        c.party = QStringLiteral("علي رضايي");
        c.hall = QStringLiteral("تالار يك");
        c.menu = menu;
        c.guests = guests;
        // Priced for its guests, as the form prices a chosen package.
        if (const auto prices = ContractService(session).packagePrices(menu))
            c.menuAmount = menuAmountForGuests(*prices, guests, 0);
        // Contracts of one day in one hall: the manager books them all.
        ContractService(session).insert(c, [](const QVector<SlotClash> &) { return true; });
        return c.id;
    }
};

TEST_F(SetupTest, APackageAndItsLinesAreStoredTogetherWithTypedAmountsReadWhole)
{
    HallPackages packages(session);
    HallPackage p = package(QStringLiteral("منوي طلايي"));
    // The same pAt serves the failing update and the final removal below, so the failed update
    // must leave the stored package unchanged for the removal to be accepted.
    const db::Loaded pAt = packages.insert(p);
    EXPECT_EQ(p.number, 1);
    const auto row = mainDb().row(QStringLiteral("SELECT MablaghHarNafar, MablaghCol, Tedad, MablaghVorodi FROM Tal_Menu WHERE IdMenu = ?"), {p.id});
    EXPECT_EQ(row->value(0).toDouble(), 1500000);
    EXPECT_EQ(row->value(1).toDouble(), 2000);
    EXPECT_EQ(row->value(2).toDouble(), 12);
    // The entrance box was left empty, and an empty amount is stored as zero, not refused.
    EXPECT_EQ(row->value(3).toDouble(), 0);
    EXPECT_EQ(packages.load(p.id)->lines.size(), 4);
    // A price typed with points between its thousands is the price it shows,
    // never 1.5 rials a guest; a text that is no amount is refused naming its box.
    HallPackage dotted = package(QStringLiteral("منوي برنزي"));
    dotted.perPersonText = QStringLiteral("1.500.000");
    packages.insert(dotted);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT MablaghHarNafar FROM Tal_Menu WHERE IdMenu = ?"), {dotted.id}).toDouble(), 1500000);
    // Points are accepted only as thousands separators: 1.500.000 passes above, while 1.5 has no
    // group of three digits after its point. The other cases are letters, a sign, digits followed
    // by a word, and a number of sixteen digits.
    for (const char *bad : {"abc", "1.5", "-10000", "12 نفر", "1000000000000000"}) {
        HallPackage refused = package(QStringLiteral("رد شده"));
        refused.perPersonText = QString::fromUtf8(bad);
        EXPECT_TRUE(HallPackages::validate(refused).startsWith(QStringLiteral("مبلغ منو هر نفر"))) << bad;
        EXPECT_THROW(packages.insert(refused), UserRefusal) << bad;
    }
    // Only the first package and the dotted one are stored; the five refused inserts added no row.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_Menu")).toInt(), 2);
    // Removes the dotted package by hand, lines first, so that the next insert is expected to get
    // number 2 and the counts at the end cover one package only.
    mainDb().exec(QStringLiteral("DELETE FROM Tal_MenuSub WHERE R_Num_Tolid = ?"), {dotted.id});
    mainDb().exec(QStringLiteral("DELETE FROM Tal_Menu WHERE IdMenu = ?"), {dotted.id});
    HallPackage second = package(QStringLiteral("منوي نقره اي"));
    packages.insert(second);
    EXPECT_EQ(second.number, 2);

    // An edit replaces the lines; a failing line leaves the package as it was.
    p.lines.removeLast();
    // The three good lines come before the overlong one. A rewrite that was not undone would
    // therefore show up as fewer than four lines.
    p.lines.push_back({9, QString(300, QLatin1Char('x')), 100, {}});
    EXPECT_ANY_THROW(packages.update(p, pAt));
    EXPECT_EQ(packages.load(p.id)->lines.size(), 4);

    HallPackage empty = package(QStringLiteral("خالي"));
    // A single blank row, as an untouched grid would give, counts as no dish at all.
    empty.lines = {{0, QString(), 0, {}}};
    EXPECT_EQ(HallPackages::validate(empty), texts::kPackageNoDish);
    // Now both the name and the dishes are missing, which fixes the order of the checks: the name
    // is reported first.
    empty.name.clear();
    EXPECT_EQ(HallPackages::validate(empty), texts::kPackageNameMissing);

    packages.remove(p.id, pAt);
    // The four lines left belong to the second package; those of the removed one went with it.
    EXPECT_EQ(count(QStringLiteral("Tal_MenuSub")), 4);
    EXPECT_EQ(packages.names(), QStringList{QStringLiteral("منوي نقره اي")});
}

TEST_F(SetupTest, TheEstimateUsesTheDishesCurrentPrices)
{
    dish(1, QStringLiteral("چلو كباب"), 120000);
    dish(2, QStringLiteral("سالاد"), 45001);
    HallPackages packages(session);
    // 100% of 120000 is 120000 and 50% of 45001 is 22500.5; the half rial is not rounded up,
    // giving 142500. Together with 7.5 becoming 8 in lineTotal, this agrees with rounding halves
    // to the even neighbour. The names are left empty because the code alone finds the price.
    EXPECT_EQ(packages.estimate({{1, {}, 100, {}}, {2, {}, 50, {}}}), 142500.0);
    // A code with no dish gives no estimate, which a caller can tell apart from a price of zero.
    EXPECT_FALSE(packages.estimate({{77, {}, 100, {}}}).has_value());
}

TEST_F(SetupTest, ServiceCodesAreUniqueAndACodeInUseStays)
{
    ServiceCatalogue catalogue(session);
    EXPECT_EQ(catalogue.proposeCode(), 1);
    HallService music{0, 7, QStringLiteral("موسيقي"), 300000, false, true, true};
    const db::Loaded musicAt = catalogue.insert(music);
    // Only the code repeats; the name and price differ, so it is the code that causes the refusal.
    HallService copy{0, 7, QStringLiteral("موسيقي زنده"), 1, false, false, false};
    EXPECT_THROW(catalogue.insert(copy), UserRefusal);
    // One above the highest stored code, 7, and not the lowest free one, which would be 1.
    EXPECT_EQ(catalogue.proposeCode(), 8);

    const qint64 c = contract(100, QStringLiteral("منو"));
    ContractServiceLine line;
    line.contractId = c;
    line.code = 7;
    line.name = music.name;
    line.count = 3;
    line.unitPrice = 2.5;
    line.total = ContractServices::lineTotal(2.5, 3); // 7.5 -> 8
    EXPECT_EQ(line.total, 8);
    // From here on code 7 is in use by a contract, which blocks both changing the code and
    // removing the service.
    ContractServices(session).insert(line, contractAsShown(c));
    music.code = 9;
    EXPECT_THROW(catalogue.update(music, musicAt), UserRefusal);
    EXPECT_THROW(catalogue.remove(music.id, musicAt), UserRefusal);
    music.code = 7;
    music.price = 350000; // other changes are fine
    // musicAt is still accepted because the refused update and removal did not touch the row.
    EXPECT_NO_THROW(catalogue.update(music, musicAt));
    EXPECT_EQ(ServiceCatalogue::validate(QString(), QStringLiteral("x")), texts::kServiceCodeMissing);
    EXPECT_EQ(ContractServices::validate(QStringLiteral("7"), QStringLiteral("x"), QString(), QStringLiteral("1"), QStringLiteral("1")),
              texts::kLinePriceMissing);
}

TEST_F(SetupTest, MenuLinesCopyThePackageOnceAndKeepATypedCount)
{
    HallPackages packages(session);
    HallPackage p = package(QStringLiteral("منوي طلايي"));
    packages.insert(p);
    const qint64 c = contract(7, p.name);
    ContractMenuLines lines(session);
    // The contract as its screen shows it.
    const auto shown = [&](qint64 id) { return ContractService(session).load(id)->loaded; };
    const auto copied = lines.show(c, shown(c), p.name, QStringLiteral("1"), 7);
    ASSERT_EQ(copied.size(), 4);
    // Seven guests at 100, 50, 50 and 25 percent: 7, 3.5 rounded to 4, again 4, and 1.75 rounded
    // to 2.
    const double counts[] = {7, 4, 4, 2};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(copied[i].row, i + 1);
        EXPECT_EQ(copied[i].count, counts[i]);
        // Each copied line carries the package's price per guest, not a price of its own dish.
        EXPECT_EQ(copied[i].unitPrice, 1500000);
    }
    // A second showing, by another workstation too, copies nothing more.
    Session other = session;
    // The copied session gets its own main connection, so it sees only what the first one has
    // really stored.
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // A different menu name is passed on purpose: lines already stored are returned and the name
    // is not used to copy again.
    EXPECT_EQ(ContractMenuLines(other).show(c, shown(c), QStringLiteral("ديگري"), QStringLiteral("1"), 7).size(), 4);

    const qint64 big = contract(300, p.name);
    MenuLine line;
    line.contractId = big;
    line.dishCode = 5;
    line.dishName = QStringLiteral("ماست");
    const auto typed = lines.insert(line, shown(big), QStringLiteral("100"), QString(), 300);
    EXPECT_EQ(typed.count, 100); // stored as typed
    // 100 of 300 guests is 33.3, kept as 33. Working the count back from that percent would give
    // 99, which is why the typed count must be stored itself.
    EXPECT_EQ(typed.percent, 33);
    EXPECT_EQ(typed.row, 1);
    // The count follows the guests passed in, 120, not the 300 the contract was stored with.
    const MenuLine byPercent = lines.insert(line, shown(big), QString(), QStringLiteral("100"), 120);
    EXPECT_EQ(byPercent.count, 120);
    EXPECT_EQ(byPercent.row, 2);
    // Count and percent are alternatives: giving both is refused here, and giving neither is
    // refused further down.
    EXPECT_THROW(lines.insert(line, shown(big), QStringLiteral("5"), QStringLiteral("50"), 120), UserRefusal);
    // A typed count or percent that is no whole number is refused naming its box, not stored as 12 or 0.
    for (const auto &[count, percent, box] : {std::tuple{"12abc", "", texts::kMenuLineCount}, std::tuple{"0.5", "", texts::kMenuLineCount},
                                              std::tuple{"", "abc", texts::kMenuLinePercent}, std::tuple{"", "150", texts::kMenuLinePercent}}) {
        try {
            lines.insert(line, shown(big), QString::fromUtf8(count), QString::fromUtf8(percent), 120);
            ADD_FAILURE() << count << percent;
        } catch (const UserRefusal &r) {
            EXPECT_TRUE(r.text().startsWith(box)) << r.text().toStdString();
        }
    }
    EXPECT_THROW(lines.insert(line, shown(big), QString(), QString(), 120), UserRefusal);
    // With no guests a typed count has no percent to be worked out, whereas 50 percent of none is
    // simply 0 and is stored.
    EXPECT_THROW(lines.insert(line, shown(big), QStringLiteral("5"), QString(), 0), UserRefusal);
    EXPECT_EQ(lines.insert(line, shown(big), QString(), QStringLiteral("50"), 0).count, 0);

    EXPECT_THROW(lines.show(c, shown(c), QString(), QStringLiteral("1"), 7), UserRefusal);
    EXPECT_THROW(lines.show(c, shown(c), p.name, QString(), 7), UserRefusal);

    session.access.setLevel(kContractFeature, 3);
    EXPECT_THROW(lines.insert(line, shown(big), QString(), QStringLiteral("50"), 10), UserRefusal); // adding is saving
    // Level 4 is still too low to remove a line; level 5 is enough.
    session.access.setLevel(kContractFeature, 4);
    EXPECT_THROW(lines.remove(big, shown(big), typed.id, typed.loaded), UserRefusal);
    session.access.setLevel(kContractFeature, 5);
    lines.remove(big, shown(big), typed.id, typed.loaded);
    // Three inserts succeeded, with counts 100, 120 and 0, and the first was just removed.
    EXPECT_EQ(lines.lines(big).size(), 2);
}

TEST_F(SetupTest, TimeSlotsAndTheYearsAccountCodes)
{
    TimeSlots timeSlots(session);
    TimeSlot dinner{0, QStringLiteral("شام"), QStringLiteral("19:30"), QStringLiteral("21:30")};
    timeSlots.insert(dinner);
    TimeSlot lunch{0, QStringLiteral("ناهار"), QStringLiteral("12:00"), QString()};
    // The lunch slot has no end time; it is refused and does not appear among the names.
    EXPECT_THROW(timeSlots.insert(lunch), UserRefusal);
    EXPECT_EQ(timeSlots.byName(QStringLiteral("شام"))->start, QStringLiteral("19:30"));
    EXPECT_EQ(timeSlots.names(), QStringList{QStringLiteral("شام")});

    HallAccountCodeStore store(session);
    // A year with nothing stored loads as empty codes, not as a failure.
    HallAccountCodes codes = store.load();
    EXPECT_TRUE(codes.codes[8].isEmpty());
    codes.codes[8] = QStringLiteral("1010001");
    codes.captions[8] = QStringLiteral("درآمد - تالار");
    db::Loaded codesAt = store.insert(codes);
    codes.codes[9] = QStringLiteral("1020001000001");
    // The update returns a fresh db::Loaded that replaces the one from the insert; the writes
    // below need the newer one.
    codesAt = store.update(codes, codesAt);
    EXPECT_EQ(count(QStringLiteral("Tal_AccCode")), 1);
    EXPECT_EQ(store.load().codes[9], QStringLiteral("1020001000001"));
    // The store was created before this change, yet its next load uses the new year.
    session.fiscalYear = QStringLiteral("1404");
    EXPECT_TRUE(store.load().codes[8].isEmpty()); // each year starts without codes

    // The codes the posting reads need the accounting write level, as the posting does.
    session.fiscalYear = QStringLiteral("1403");
    // One below the write level is the nearest case that must be refused, and the new code set
    // next makes a wrongly stored value visible.
    session.access.setLevel(accounting::core::kAccountingFeature, accounting::core::kAccountingWriteLevel - 1);
    codes.codes[9] = QStringLiteral("1020001000002");
    EXPECT_THROW(store.update(codes, codesAt), UserRefusal);
    EXPECT_EQ(store.load().codes[9], QStringLiteral("1020001000001"));
    session.access.setLevel(accounting::core::kAccountingFeature, accounting::core::kAccountingWriteLevel);
    store.update(codes, codesAt);
    EXPECT_EQ(store.load().codes[9], QStringLiteral("1020001000002"));
}

} // namespace
