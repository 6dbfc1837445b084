#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditTexts.h"
#include "customers/credit/CreditWithdrawal.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

QString s(const char16_t *t) { return QString::fromUtf16(t); }

class CreditWithdrawalTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        CustomerRegister(mainDb()).save(0, {{s(u"NumberEshterak"), s(u"7")}, {s(u"FirstName"), s(u"علي")}, {s(u"LastName"), s(u"رضايي")}}, s(u"0123"));
        CustomerRegister(mainDb()).save(0, {{s(u"NumberEshterak"), s(u"8")}, {s(u"LastName"), s(u"بي رمز")}});
        deposit(7, 1403, 100);
        deposit(7, 1402, 1000); // another year
        deposit(8, 1403, 100);
    }
    void deposit(qint64 code, int year, double amount)
    {
        mainDb().insert(s(u"Res_tblEtebar"), {{s(u"R_CodeMoshtari"), code}, {s(u"CurVariz"), amount}, {s(u"SaleMali"), year}});
    }
    static WithdrawalRequest request(const QString &code, const QString &amount, const QString &pin)
    {
        return {code, amount, txt::kPlaceShop, pin, s(u"user"), s(u"1403/02/02"), 1403};
    }
};

TEST_F(CreditWithdrawalTest, ChecksRunInOrderAndTheWholeBalanceCanBeDrawn)
{
    CreditWithdrawal w(mainDb());
    const auto holder = w.lookup(7, 1403);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name, s(u"علي رضايي"));
    EXPECT_EQ(holder->balance, 100);
    EXPECT_FALSE(w.lookup(99, 1403));

    struct Case {
        WithdrawalRequest q;
        QString expected;
    } cases[] = {
        {request({}, s(u"10"), s(u"0123")), txt::kCodeMissing},
        {request(s(u"7"), s(u"000"), s(u"0123")), txt::kPurchaseMissing},
        {{s(u"7"), s(u"10"), QString(), s(u"0123"), {}, {}, 1403}, txt::kPlaceMissing},
        {request(s(u"7"), s(u"10"), {}), txt::kPinMissing},
        {request(s(u"7"), s(u"101"), s(u"0123")), txt::kCreditShortfall},
        {request(s(u"7"), s(u"10"), s(u"123")), txt::kPinWrong}, // leading zero kept
        {request(s(u"8"), s(u"10"), s(u"0")), txt::kPinWrong},   // no PIN, no withdrawal
        {request(s(u"99"), s(u"10"), s(u"0")), txt::kUnknownSubscriber},
    };
    for (const Case &c : cases)
        EXPECT_EQ(refusal([&] { w.withdraw(c.q); }), c.expected) << c.expected.toStdString();
    EXPECT_EQ(mainDb().scalar(s(u"SELECT COUNT(*) FROM Res_tblEtebarKasr")).toInt(), 0);

    EXPECT_EQ(w.withdraw(request(s(u"7"), s(u"0100"), s(u"0123"))), 0);
    const auto row = mainDb().row(s(u"SELECT CurKasr, DateKasr, UserKasr, TypeMahalKasr, SaleMali FROM Res_tblEtebarKasr"));
    EXPECT_EQ(row->value(0).toDouble(), 100);
    EXPECT_EQ(row->value(1).toString(), s(u"1403/02/02"));
    EXPECT_EQ(row->value(3).toString(), txt::kPlaceShop);
    EXPECT_EQ(w.balance(7, 1403), 0);
    EXPECT_EQ(refusal([&] { w.withdraw(request(s(u"7"), s(u"1"), s(u"0123"))); }), txt::kCreditShortfall);
}

TEST_F(CreditWithdrawalTest, TwoWorkstationsDrawingSixtyOfAHundredGiveOneSuccess)
{
    CreditWithdrawal first(mainDb());
    CreditWithdrawal second(openAnother(db::Role::Main));
    // Both looked the customer up before either drew.
    EXPECT_EQ(first.lookup(7, 1403)->balance, 100);
    EXPECT_EQ(second.lookup(7, 1403)->balance, 100);
    int successes = 0;
    QStringList refusals;
    for (const CreditWithdrawal *w : {&first, &second}) {
        const QString r = refusal([&] { w->withdraw(request(s(u"7"), s(u"60"), s(u"0123"))); });
        if (r.isEmpty())
            ++successes;
        else
            refusals << r;
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(refusals, QStringList{txt::kCreditShortfall});
    EXPECT_EQ(first.balance(7, 1403), 40);
}

TEST_F(CreditWithdrawalTest, PinChangeNeedsTheCurrentPinAndANonEmptyRepeatedOne)
{
    CreditWithdrawal w(mainDb());
    EXPECT_EQ(refusal([&] { w.changePin({}, s(u"0123"), s(u"1"), s(u"1")); }), txt::kPinChangeCodeMissing);
    EXPECT_EQ(refusal([&] { w.changePin(s(u"7"), s(u"123"), s(u"1"), s(u"1")); }), txt::kCurrentPinWrong);
    EXPECT_EQ(refusal([&] { w.changePin(s(u"7"), s(u"0123"), s(u"1"), s(u"2")); }), txt::kNewPinMismatch);
    EXPECT_EQ(refusal([&] { w.changePin(s(u"7"), s(u"0123"), {}, {}); }), txt::kPinMissing);
    // A customer without a PIN gets none here: the empty current PIN never matches.
    EXPECT_EQ(refusal([&] { w.changePin(s(u"8"), {}, s(u"5"), s(u"5")); }), txt::kCurrentPinWrong);
    w.changePin(s(u"7"), s(u"0123"), s(u"0042"), s(u"0042"));
    EXPECT_EQ(refusal([&] { w.withdraw(request(s(u"7"), s(u"10"), s(u"42"))); }), txt::kPinWrong);
    EXPECT_EQ(w.withdraw(request(s(u"7"), s(u"10"), s(u"0042"))), 90);
}

} // namespace
