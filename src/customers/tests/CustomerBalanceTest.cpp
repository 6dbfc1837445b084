#include "common/db/DbTexts.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"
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

} // namespace
