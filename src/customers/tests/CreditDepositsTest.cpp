#include "app/definitions/CustomerCredit.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditDeposits.h"
#include "customers/credit/CreditTexts.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

QString s(const char16_t *t) { return QString::fromUtf16(t); }

class CreditDepositsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        for (int code : {1, 2, 3})
            CustomerRegister(mainDb()).save(0, {{s(u"NumberEshterak"), QString::number(code)}, {s(u"LastName"), s(u"الف")},
                                                {s(u"Raked"), code == 3}});
    }
    QString refusal(const std::function<void()> &work)
    {
        try {
            work();
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return {};
    }
    double carried(qint64 code)
    {
        return mainDb().scalar(s(u"SELECT CurVariz FROM Res_tblEtebar WHERE R_CodeMoshtari = ? AND SaleMali = 1404 AND CodeVariz = 9999"), {code}).toDouble();
    }
};

TEST_F(CreditDepositsTest, TypedReceipt9999AndViewLevelAreRefused)
{
    CreditDeposits deposits(mainDb(), &session.access);
    EXPECT_EQ(refusal([&] { deposits.saveDeposit(0, s(u"1"), s(u"9999"), s(u"1403/01/01"), s(u"10"), 1403); }), txt::kReceiptReserved);
    const qint64 id = deposits.saveDeposit(0, s(u"1"), s(u"12"), s(u"1403/01/01"), s(u"10"), 1403);
    EXPECT_EQ(refusal([&] { deposits.saveDeposit(id, s(u"1"), s(u"9999"), s(u"1403/01/01"), s(u"10"), 1403); }), txt::kReceiptReserved);
    session.access.setLevel(CreditDeposits::kFeature, 3);
    EXPECT_FALSE(refusal([&] { deposits.saveDeposit(0, s(u"1"), s(u"13"), s(u"1403/01/01"), s(u"10"), 1403); }).isEmpty());
    EXPECT_FALSE(refusal([&] { deposits.carryOver(1403); }).isEmpty());
    EXPECT_EQ(mainDb().scalar(s(u"SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 1);
}

TEST_F(CreditDepositsTest, CarryOverMovesDepositsLessWithdrawalsOnceForEveryActiveCustomer)
{
    CreditDeposits deposits(mainDb());
    deposits.saveDeposit(0, s(u"1"), s(u"1"), s(u"1403/02/01"), s(u"100"), 1403);
    deposits.saveDeposit(0, s(u"1"), s(u"2"), s(u"1402/02/01"), s(u"500"), 1402); // another year
    deposits.saveDeposit(0, s(u"2"), s(u"3"), s(u"1403/02/01"), s(u"10"), 1403);
    mainDb().insert(s(u"Res_tblEtebarKasr"), {{s(u"R_CodeMoshtari"), 1}, {s(u"CurKasr"), 30}, {s(u"SaleMali"), 1403}});
    mainDb().insert(s(u"Res_tblEtebarKasr"), {{s(u"R_CodeMoshtari"), 2}, {s(u"CurKasr"), 25}, {s(u"SaleMali"), 1403}});
    EXPECT_EQ(deposits.carryOver(1403), 2);
    EXPECT_EQ(carried(1), 70);
    EXPECT_EQ(carried(2), -15);
    EXPECT_EQ(mainDb().scalar(s(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE R_CodeMoshtari = 3")).toInt(), 0);
    EXPECT_EQ(mainDb().scalar(s(u"SELECT DateVariz FROM Res_tblEtebar WHERE SaleMali = 1404 AND R_CodeMoshtari = 1")).toString(), s(u"1404/01/01"));
    // A second run, from here or from the definitions form, is refused.
    CreditDeposits other(openAnother(db::Role::Main));
    EXPECT_FALSE(refusal([&] { other.carryOver(1403); }).isEmpty());
    EXPECT_FALSE(refusal([&] { app::definitions::CustomerCredit(mainDb()).carryOver(1403); }).isEmpty());
    EXPECT_EQ(mainDb().scalar(s(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE SaleMali = 1404")).toInt(), 2);
}

TEST_F(CreditDepositsTest, TheDefinitionsCarryOverBlocksThisOne)
{
    CreditDeposits deposits(mainDb());
    deposits.saveDeposit(0, s(u"1"), s(u"1"), s(u"1403/02/01"), s(u"100"), 1403);
    app::definitions::CustomerCredit(mainDb()).carryOver(1403);
    EXPECT_FALSE(refusal([&] { deposits.carryOver(1403); }).isEmpty());
}

} // namespace
