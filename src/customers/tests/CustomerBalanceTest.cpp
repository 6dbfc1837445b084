#include "common/db/DbTexts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerBalance.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/CustomerTexts.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class CustomerBalanceTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"7")}, {lit(u"LastName"), lit(u"الف")}, {lit(u"chkAccDaftari"), true}});
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"8")}, {lit(u"LastName"), lit(u"ب")}});
    }
    void order(qint64 code, int year, double unpaid)
    {
        mainDb().insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), code}, {lit(u"SaleMali"), year}, {lit(u"CurBaghi"), unpaid}});
    }
    void ledger(qint64 code, const QString &date, double amount, bool deleted = false)
    {
        mainDb().insert(lit(u"Res_tblVariz"), {{lit(u"txtCodeTaraf"), code}, {lit(u"txtDateVariz"), date}, {lit(u"txtCurVariz"), amount}, {lit(u"DelItem"), deleted ? 1 : 0}});
    }
};

TEST_F(CustomerBalanceTest, BalanceIsTheYearsUnpaidOrdersLessTheYearsLedgerDeposits)
{
    CustomerBalance b(mainDb());
    EXPECT_EQ(b.balance(7, 1403), 0);
    ledger(7, lit(u"1403/05/01"), 300);
    EXPECT_EQ(b.balance(7, 1403), -300);
    order(7, 1403, 1000);
    order(7, 1402, 5000);                 // another fiscal year
    order(8, 1403, 9000);                 // another customer
    ledger(7, lit(u"1403/12/30"), 100);     // last day of the window counts
    ledger(7, lit(u"1404/01/01"), 50);      // the next year does not
    ledger(7, lit(u"1403/06/01"), 70, true); // a deleted ledger row does not
    // Open debit/credit entries reach the balance only through an order.
    mainDb().insert(lit(u"Res_tblBedBes"), {{lit(u"txtR_CodeMoshtari"), 7}, {lit(u"txtCurFactor"), 400}, {lit(u"OptNoe"), 1}});
    EXPECT_EQ(b.balance(7, 1403), 600);
    EXPECT_TRUE(b.bookAccount(7));
    EXPECT_FALSE(b.bookAccount(8));
    EXPECT_FALSE(b.bookAccount(99));
}

TEST_F(CustomerBalanceTest, EntriesNeedACustomerAndAnAmountAndStayOpenUntilSettled)
{
    DebitCreditEntries entries(mainDb(), session.access);
    const auto save = [&](QString code, QString amount) {
        return entries.insert({0, code, lit(u"الف"), lit(u"1403/01/02"), lit(u"۱۲"), amount, DebitCreditEntry::Credit});
    };
    EXPECT_EQ(refusal([&] { save({}, lit(u"100")); }), txt::kPickCustomerFirst);
    EXPECT_EQ(refusal([&] { save(lit(u"0"), lit(u"100")); }), txt::kPickCustomerFirst); // picker closed
    for (const QString &amount : {QString(), lit(u"0")})
        EXPECT_EQ(refusal([&] { save(lit(u"7"), amount); }), txt::kAmountMissing) << amount.toStdString();
    // What the reader refuses is refused in Persian naming the box, not stored as its leading digits.
    for (const QString &amount : {lit(u"abc"), lit(u"12abc"), lit(u"0.5"), lit(u"1000000000000000")})
        EXPECT_NE(refusal([&] { save(lit(u"7"), amount); }), txt::kAmountMissing) << amount.toStdString();
    EXPECT_EQ(refusal([&] { save(lit(u"7"), lit(u"12abc")); }), reader::texts::notANumber(lit(u"مبلغ")));
    EXPECT_EQ(refusal([&] { save(lit(u"7x"), lit(u"100")); }), reader::texts::badCode(lit(u"كد مشتري")));
    const qint64 id = save(lit(u"7"), lit(u"-2,500"));
    auto open = entries.open();
    ASSERT_EQ(open.size(), 1);
    const DebitCreditEntry e = DebitCreditEntries::fromRecord(open[0]);
    EXPECT_EQ(e.amount, lit(u"-2500"));
    EXPECT_EQ(e.invoice, lit(u"12"));
    EXPECT_EQ(e.kind, DebitCreditEntry::Credit);

    DebitCreditEntry changed = e;
    changed.code = lit(u"8");
    changed.kind = DebitCreditEntry::Debit;
    const db::Loaded shown = entries.stampOf(id);
    entries.update(changed, shown);
    EXPECT_EQ(DebitCreditEntries::fromRecord(entries.open()[0]).code, lit(u"8"));

    // Settled by an order: no longer listed, changed or deleted here.
    const db::Loaded beforeSettling = entries.stampOf(id);
    mainDb().exec(lit(u"UPDATE Res_tblBedBes SET chkPardakhtShod = 1 WHERE IDBedBes = ?"), {id});
    EXPECT_TRUE(entries.open().isEmpty());
    EXPECT_EQ(refusal([&] { entries.remove(id, beforeSettling); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(refusal([&] { entries.update(changed, beforeSettling); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT chkPardakhtShod FROM Res_tblBedBes WHERE IDBedBes = ?"), {id}).toInt(), 1);
    const qint64 second = save(lit(u"7"), lit(u"10"));
    entries.remove(second, entries.stampOf(second));
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblBedBes")).toInt(), 1);
}

// An entry is keyed by a typed customer code, with no parent to lock: its
// edit and its delete carry the version of the entry as workstation A's
// screen read it. Workstation B, on a connection of its own, corrected it,
// settled it with an order, or deleted it since: A's write is refused and
// the entry stays as B left it. (The order's settlement of an entry carries
// its version too: the order tests.)
TEST_F(CustomerBalanceTest, AnEntrysEditAndDeleteCarryTheVersionTheirScreenRead)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const DebitCreditEntries atA(mainDb(), session.access), atB(other.main(), other.access);
    const auto stored = [&](qint64 id) {
        const auto r = mainDb().row(lit(u"SELECT * FROM Res_tblBedBes WHERE IDBedBes = ?"), {id});
        return r ? db::listedVersion(*r).stamp() : QByteArray("gone");
    };
    const auto typed = [](qint64 id, const char *amount) {
        return DebitCreditEntry{id, lit(u"7"), lit(u"الف"), lit(u"1403/01/02"), lit(u"12"), QString::fromLatin1(amount), DebitCreditEntry::Debit};
    };
    const struct {
        const char *atB;
        std::function<void(qint64)> change;
    } changes[] = {
        {"corrected", [&](qint64 id) { atB.update(typed(id, "120,000"), atB.stampOf(id)); }},
        {"settled by an order", [&](qint64 id) {
             db::inTransaction(other.main(), fixture::testGrant(),
                               [&] { other.main().exec(lit(u"UPDATE Res_tblBedBes SET chkPardakhtShod = 1 WHERE IDBedBes = ?"), {id}); });
         }},
        {"deleted", [&](qint64 id) { atB.remove(id, atB.stampOf(id)); }},
    };
    for (const auto &change : changes)
        for (const bool remove : {false, true}) {
            SCOPED_TRACE(std::string("B ") + change.atB + (remove ? ", then A deletes" : ", then A corrects"));
            mainDb().exec(lit(u"DELETE FROM Res_tblBedBes"));
            const qint64 id = atA.insert(typed(0, "90,000"));
            const db::Loaded readAtA = DebitCreditEntries::listedVersion(atA.open().first());
            change.change(id);
            const QByteArray asBLeftIt = stored(id);
            EXPECT_EQ(refusal([&] {
                          if (remove)
                              atA.remove(id, readAtA);
                          else
                              atA.update(typed(id, "999,999,999"), readAtA);
                      }),
                      db::texts::kChangedElsewhere);
            EXPECT_EQ(stored(id), asBLeftIt);
        }
}

} // namespace
