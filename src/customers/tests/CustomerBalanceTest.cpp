#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"
#include "customers/core/CustomerBalance.h"
#include "customers/core/CustomerRegister.h"
#include "customers/core/CustomerTexts.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

QString s(const char16_t *t) { return QString::fromUtf16(t); }

class CustomerBalanceTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        CustomerRegister(mainDb()).save(0, {{s(u"NumberEshterak"), s(u"7")}, {s(u"LastName"), s(u"الف")}, {s(u"chkAccDaftari"), true}});
        CustomerRegister(mainDb()).save(0, {{s(u"NumberEshterak"), s(u"8")}, {s(u"LastName"), s(u"ب")}});
    }
    void order(qint64 code, int year, double unpaid)
    {
        mainDb().insert(s(u"Res_tblSefaresh"), {{s(u"CodeMoshtari"), code}, {s(u"SaleMali"), year}, {s(u"CurBaghi"), unpaid}});
    }
    void ledger(qint64 code, const QString &date, double amount, bool deleted = false)
    {
        mainDb().insert(s(u"Res_tblVariz"), {{s(u"txtCodeTaraf"), code}, {s(u"txtDateVariz"), date}, {s(u"txtCurVariz"), amount}, {s(u"DelItem"), deleted ? 1 : 0}});
    }
};

TEST_F(CustomerBalanceTest, BalanceIsTheYearsUnpaidOrdersLessTheYearsLedgerDeposits)
{
    CustomerBalance b(mainDb());
    EXPECT_EQ(b.balance(7, 1403), 0);
    ledger(7, s(u"1403/05/01"), 300);
    EXPECT_EQ(b.balance(7, 1403), -300);
    order(7, 1403, 1000);
    order(7, 1402, 5000);                 // another fiscal year
    order(8, 1403, 9000);                 // another customer
    ledger(7, s(u"1403/12/30"), 100);     // last day of the window counts
    ledger(7, s(u"1404/01/01"), 50);      // the next year does not
    ledger(7, s(u"1403/06/01"), 70, true); // a deleted ledger row does not
    // Open debit/credit entries reach the balance only through an order.
    mainDb().insert(s(u"Res_tblBedBes"), {{s(u"txtR_CodeMoshtari"), 7}, {s(u"txtCurFactor"), 400}, {s(u"OptNoe"), 1}});
    EXPECT_EQ(b.balance(7, 1403), 600);
    EXPECT_TRUE(b.bookAccount(7));
    EXPECT_FALSE(b.bookAccount(8));
    EXPECT_FALSE(b.bookAccount(99));
}

TEST_F(CustomerBalanceTest, EntriesNeedACustomerAndAnAmountAndStayOpenUntilSettled)
{
    DebitCreditEntries entries(mainDb());
    const auto save = [&](QString code, QString amount) {
        return entries.save({0, code, s(u"الف"), s(u"1403/01/02"), s(u"۱۲"), amount, DebitCreditEntry::Credit});
    };
    EXPECT_EQ(refusal([&] { save({}, s(u"100")); }), txt::kPickCustomerFirst);
    EXPECT_EQ(refusal([&] { save(s(u"0"), s(u"100")); }), txt::kPickCustomerFirst); // picker closed
    for (const QString &amount : {QString(), s(u"0")})
        EXPECT_EQ(refusal([&] { save(s(u"7"), amount); }), txt::kAmountMissing) << amount.toStdString();
    // What the reader refuses is refused in Persian naming the box, not stored as its leading digits.
    for (const QString &amount : {s(u"abc"), s(u"12abc"), s(u"0.5"), s(u"1000000000000000")})
        EXPECT_NE(refusal([&] { save(s(u"7"), amount); }), txt::kAmountMissing) << amount.toStdString();
    EXPECT_EQ(refusal([&] { save(s(u"7"), s(u"12abc")); }), reader::texts::notANumber(s(u"مبلغ")));
    EXPECT_EQ(refusal([&] { save(s(u"7x"), s(u"100")); }), reader::texts::badCode(s(u"كد مشتري")));
    const qint64 id = save(s(u"7"), s(u"-2,500"));
    auto open = entries.open();
    ASSERT_EQ(open.size(), 1);
    const DebitCreditEntry e = DebitCreditEntries::fromRecord(open[0]);
    EXPECT_EQ(e.amount, s(u"-2500"));
    EXPECT_EQ(e.invoice, s(u"12"));
    EXPECT_EQ(e.kind, DebitCreditEntry::Credit);

    DebitCreditEntry changed = e;
    changed.code = s(u"8");
    changed.kind = DebitCreditEntry::Debit;
    entries.save(changed);
    EXPECT_EQ(DebitCreditEntries::fromRecord(entries.open()[0]).code, s(u"8"));

    // Settled by an order: no longer listed, changed or deleted here.
    mainDb().exec(s(u"UPDATE Res_tblBedBes SET chkPardakhtShod = 1 WHERE IDBedBes = ?"), {id});
    EXPECT_TRUE(entries.open().isEmpty());
    EXPECT_FALSE(entries.remove(id));
    EXPECT_THROW(entries.save(changed), AppError);
    const qint64 second = save(s(u"7"), s(u"10"));
    EXPECT_TRUE(entries.remove(second));
    EXPECT_EQ(mainDb().scalar(s(u"SELECT COUNT(*) FROM Res_tblBedBes")).toInt(), 1);
}

} // namespace
