// Every figure the customer services store has its largest value; a code
// read off a label (6,260,100,012,345) is far above each. Above it the write
// is refused naming the box and nothing is stored; the largest is stored.
#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerBalance.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditDeposits.h"
#include "customers/credit/CreditWithdrawal.h"
#include "customers/credit/CreditTexts.h"

#include <functional>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class LargestFiguresTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        customers().insert({{lit(u"NumberEshterak"), lit(u"7")}, {lit(u"LastName"), lit(u"رضايي")}}, lit(u"0123"));
    }
    CustomerRegister customers() { return CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access); }
    int rows(const char *table) { return mainDb().scalar(lit(u"SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(); }

    struct Case {
        QString typed;
        QString refusal; // empty: stored
    };
    // The bad inputs of a figure whose largest is `most`, and the largest itself.
    static std::vector<Case> cases(const QString &name, double most)
    {
        const QString above = reader::texts::above(name, most);
        return {{QString::number(most + 1, 'f', 0), above}, {lit(u"6260100012345"), above}, {QString::number(most, 'f', 0), {}}};
    }
    // Runs `write` with each typed figure: refused as the case says, and a row
    // more in `table` only when it was stored.
    void expectBounded(const char *what, const char *table, const QString &name, double most,
                       const std::function<void(const QString &)> &write)
    {
        for (const Case &c : cases(name, most)) {
            SCOPED_TRACE(std::string(what) + " " + c.typed.toStdString());
            const int before = rows(table);
            EXPECT_EQ(refusal([&] { write(c.typed); }), c.refusal);
            EXPECT_EQ(rows(table), before + (c.refusal.isEmpty() ? 1 : 0));
        }
    }
};

TEST_F(LargestFiguresTest, EachServiceRefusesAFigureAboveItsLargest)
{
    int number = 100;
    const auto registered = [&](const QString &column) {
        return [&, column](const QString &typed) {
            customers().insert({{lit(u"NumberEshterak"), QString::number(++number)}, {lit(u"LastName"), lit(u"الف")}, {column, typed}});
        };
    };
    expectBounded("delivery fee", "Res_tblMoshtari", lit(u"هزينه پيك"), 999'999'999, registered(lit(u"txtHazinehPeyk")));
    expectBounded("allotted credit", "Res_tblMoshtari", lit(u"اعتبار تخصيصي"), 99'999'999'999, registered(lit(u"EtebarTakhsisi")));
    expectBounded("companions", "Res_tblMoshtari", lit(u"تكفل"), 2'147'483'647, registered(lit(u"Takafol")));

    const CreditDeposits deposits(mainDb(), &session.access, session.security());
    int receipt = 0;
    expectBounded("credit deposit", "Res_tblEtebar", app::definitions::text::kLabelDeposit, 99'999'999'999, [&](const QString &typed) {
        deposits.insertDeposit(lit(u"7"), QString::number(++receipt), lit(u"1403/01/01"), typed, 1403);
    });
    // A correction below zero is bounded the same way.
    EXPECT_EQ(refusal([&] { deposits.insertDeposit(lit(u"7"), lit(u"90"), lit(u"1403/01/01"), lit(u"-6260100012345"), 1403); }),
              reader::texts::above(app::definitions::text::kLabelDeposit, 99'999'999'999));

    const CreditWithdrawal withdrawal(mainDb(), session.access, session.security());
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 7}, {lit(u"CurVariz"), 1e14}, {lit(u"SaleMali"), 1403}});
    expectBounded("credit purchase", "Res_tblEtebarKasr", lit(u"مبلغ خريد"), 99'999'999'999, [&](const QString &typed) {
        withdrawal.withdraw({lit(u"7"), typed, txt::kPlaceShop, lit(u"0123"), lit(u"user"), lit(u"1403/02/02"), 1403});
    });

    const DebitCreditEntries entries(mainDb(), session.access);
    expectBounded("open entry", "Res_tblBedBes", lit(u"مبلغ"), 999'999'999, [&](const QString &typed) {
        entries.insert({0, lit(u"7"), lit(u"رضايي"), lit(u"1403/01/01"), lit(u"12"), typed, DebitCreditEntry::Debit});
    });
}

// The largest charge is a setting: lowered, the register's delivery fee
// takes no more.
TEST_F(LargestFiguresTest, TheLargestChargeIsASetting)
{
    AppSettings::setValue(lit(u"Figures/LargestCharge"), lit(u"100000"));
    EXPECT_EQ(refusal([&] {
                  customers().insert({{lit(u"NumberEshterak"), lit(u"8")}, {lit(u"LastName"), lit(u"ب")}, {lit(u"txtHazinehPeyk"), lit(u"100001")}});
              }),
              reader::texts::above(lit(u"هزينه پيك"), 100000));
    EXPECT_EQ(refusal([&] {
                  customers().insert({{lit(u"NumberEshterak"), lit(u"8")}, {lit(u"LastName"), lit(u"ب")}, {lit(u"txtHazinehPeyk"), lit(u"100000")}});
              }),
              QString());
    AppSettings::setValue(lit(u"Figures/LargestCharge"), QVariant());
}

} // namespace
