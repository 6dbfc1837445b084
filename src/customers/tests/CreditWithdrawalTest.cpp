/*
 * Runs credit withdrawals and PIN changes against a test database and checks both the refusal
 * texts and the rows and balances left behind. SetUp stores two customers and their yearly
 * deposits, and each test then builds its own CreditWithdrawal over that data. A refusal is
 * compared by its text, and an empty text counts as success. Customer 7 starts each test with 100
 * to draw in 1403.
 */
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditTexts.h"
#include "customers/credit/CreditWithdrawal.h"

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class CreditWithdrawalTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        // Customer 7 gets a PIN with a leading zero, so a check that compared PINs as numbers
        // would take 123 for 0123. Customer 8 below is saved without any PIN.
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"7")}, {lit(u"FirstName"), lit(u"علي")}, {lit(u"LastName"), lit(u"رضايي")}}, lit(u"0123"));
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), lit(u"8")}, {lit(u"LastName"), lit(u"بي رمز")}});
        deposit(7, 1403, 100);
        deposit(7, 1402, 1000); // another year
        // Customer 8 has credit enough for the 10 asked of him later, so his refusal comes from
        // the PIN and not from a shortfall.
        deposit(8, 1403, 100);
    }
    void deposit(qint64 code, int year, double amount)
    {
        mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), code}, {lit(u"CurVariz"), amount}, {lit(u"SaleMali"), year}});
    }
    // Code, amount and PIN stay text, as typed, so that leading zeros and empty boxes reach the
    // checks. The place, user, date and fiscal year 1403 are fixed.
    static WithdrawalRequest request(const QString &code, const QString &amount, const QString &pin)
    {
        return {code, amount, txt::kPlaceShop, pin, lit(u"user"), lit(u"1403/02/02"), 1403};
    }
};

TEST_F(CreditWithdrawalTest, ChecksRunInOrderAndTheWholeBalanceCanBeDrawn)
{
    CreditWithdrawal w(mainDb(), session.access, session.security());
    const auto holder = w.lookup(7, 1403);
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->name, lit(u"علي رضايي"));
    EXPECT_EQ(holder->balance, 100);
    EXPECT_FALSE(w.lookup(99, 1403));

    // Each case is refused with one expected text. An amount of 000 counts as missing. 101 exceeds
    // the 100 of 1403 even though 1402 holds another 1000.
    struct Case {
        WithdrawalRequest q;
        QString expected;
    } cases[] = {
        {request({}, lit(u"10"), lit(u"0123")), txt::kCodeMissing},
        {request(lit(u"7"), lit(u"000"), lit(u"0123")), txt::kPurchaseMissing},
        {{lit(u"7"), lit(u"10"), QString(), lit(u"0123"), {}, {}, 1403}, txt::kPlaceMissing},
        {request(lit(u"7"), lit(u"10"), {}), txt::kPinMissing},
        {request(lit(u"7"), lit(u"101"), lit(u"0123")), txt::kCreditShortfall},
        {request(lit(u"7"), lit(u"10"), lit(u"123")), txt::kPinWrong}, // leading zero kept
        {request(lit(u"8"), lit(u"10"), lit(u"0")), txt::kPinWrong},   // no PIN, no withdrawal
        {request(lit(u"99"), lit(u"10"), lit(u"0")), txt::kUnknownSubscriber},
    };
    for (const Case &c : cases)
        EXPECT_EQ(refusal([&] { w.withdraw(c.q); }), c.expected) << c.expected.toStdString();
    // None of the refusals above may have written a withdrawal row.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebarKasr")).toInt(), 0);

    // The result is the balance left: 0100 is read as 100, and 100 - 100 = 0.
    EXPECT_EQ(w.withdraw(request(lit(u"7"), lit(u"0100"), lit(u"0123"))), 0);
    const auto row = mainDb().row(lit(u"SELECT CurKasr, DateKasr, UserKasr, TypeMahalKasr, SaleMali FROM Res_tblEtebarKasr"));
    EXPECT_EQ(row->value(0).toDouble(), 100);
    EXPECT_EQ(row->value(1).toString(), lit(u"1403/02/02"));
    EXPECT_EQ(row->value(3).toString(), txt::kPlaceShop);
    EXPECT_EQ(w.balance(7, 1403), 0);
    EXPECT_EQ(refusal([&] { w.withdraw(request(lit(u"7"), lit(u"1"), lit(u"0123"))); }), txt::kCreditShortfall);
}

TEST_F(CreditWithdrawalTest, TwoWorkstationsDrawingSixtyOfAHundredGiveOneSuccess)
{
    CreditWithdrawal first(mainDb(), session.access, session.security());
    // The second workstation has its own connection to the same data, so it must see what the
    // first one wrote.
    CreditWithdrawal second(openAnother(db::Role::Main), session.access, session.security());
    // Both looked the customer up before either drew.
    EXPECT_EQ(first.lookup(7, 1403)->balance, 100);
    EXPECT_EQ(second.lookup(7, 1403)->balance, 100);
    int successes = 0;
    QStringList refusals;
    // The draws run one after the other: the first takes 60 and leaves 40, so the second 60 no
    // longer fits.
    for (const CreditWithdrawal *w : {&first, &second}) {
        const QString r = refusal([&] { w->withdraw(request(lit(u"7"), lit(u"60"), lit(u"0123"))); });
        if (r.isEmpty())
            ++successes;
        else
            refusals << r;
    }
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(refusals, QStringList{txt::kCreditShortfall});
    EXPECT_EQ(first.balance(7, 1403), 40);
    // Drawn against the balance its screen showed, the refusal names the balance now.
    WithdrawalRequest shown = request(lit(u"7"), lit(u"60"), lit(u"0123"));
    shown.shownBalance = 100;
    EXPECT_EQ(refusal([&] { second.withdraw(shown); }), txt::creditChangedElsewhere(lit(u"40")));
    // With the shown balance equal to the real 40, nothing has changed elsewhere and the plain
    // shortfall text returns.
    shown.shownBalance = 40;
    EXPECT_EQ(refusal([&] { second.withdraw(shown); }), txt::kCreditShortfall);
}

TEST_F(CreditWithdrawalTest, PinChangeNeedsTheCurrentPinAndANonEmptyRepeatedOne)
{
    CreditWithdrawal w(mainDb(), session.access, session.security());
    EXPECT_EQ(refusal([&] { w.changePin({}, lit(u"0123"), lit(u"1"), lit(u"1")); }), txt::kPinChangeCodeMissing);
    EXPECT_EQ(refusal([&] { w.changePin(lit(u"7"), lit(u"123"), lit(u"1"), lit(u"1")); }), txt::kCurrentPinWrong);
    EXPECT_EQ(refusal([&] { w.changePin(lit(u"7"), lit(u"0123"), lit(u"1"), lit(u"2")); }), txt::kNewPinMismatch);
    // Two empty new PINs agree with each other, so the mismatch check passes and the missing PIN
    // is what refuses them.
    EXPECT_EQ(refusal([&] { w.changePin(lit(u"7"), lit(u"0123"), {}, {}); }), txt::kPinMissing);
    // A customer without a PIN gets none here: the empty current PIN never matches.
    EXPECT_EQ(refusal([&] { w.changePin(lit(u"8"), {}, lit(u"5"), lit(u"5")); }), txt::kCurrentPinWrong);
    w.changePin(lit(u"7"), lit(u"0123"), lit(u"0042"), lit(u"0042"));
    EXPECT_EQ(refusal([&] { w.withdraw(request(lit(u"7"), lit(u"10"), lit(u"42"))); }), txt::kPinWrong);
    // 100 - 10 = 90 also shows that the attempt with 42 drew nothing.
    EXPECT_EQ(w.withdraw(request(lit(u"7"), lit(u"10"), lit(u"0042"))), 90);
}

} // namespace
