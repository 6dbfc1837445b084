#include "app/definitions/CustomerCredit.h"
#include "schema/AllSchemas.h"
#include "common/db/WholeNumbers.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "customers/core/CustomerRegister.h"
#include "customers/credit/CreditDeposits.h"
#include "customers/credit/CreditLedger.h"
#include "customers/credit/CreditScreenTexts.h"
#include "customers/credit/CreditTexts.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/Secrets.h"
#include "customers/credit/CreditWithdrawal.h"

#include <QCoreApplication>
#include <functional>
#include <QProcess>
#include <QSqlRecord>
#include <QThread>

#include <cstdio>

using namespace tarvelo;
using namespace tarvelo::customers;
using app::definitions::CustomerCredit;

namespace {

class CreditDepositsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        // The years the credit moves through, as the register has them.
        for (int year = 1402; year <= 1407; ++year)
            registerYear(year);
        for (int code : {1, 2, 3})
            CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access).insert({{lit(u"NumberEshterak"), QString::number(code)}, {lit(u"LastName"), lit(u"الف")},
                                                {lit(u"Raked"), code == 3}});
    }
    double carried(qint64 code)
    {
        return mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar WHERE R_CodeMoshtari = ? AND SaleMali = 1404 AND CodeVariz = 9999"), {code}).toDouble();
    }
};

TEST_F(CreditDepositsTest, TypedReceipt9999AndViewLevelAreRefused)
{
    CreditDeposits deposits(mainDb(), &session.access, session.security());
    EXPECT_EQ(refusal([&] { deposits.insertDeposit(lit(u"1"), lit(u"9999"), lit(u"1403/01/01"), lit(u"10"), 1403); }), txt::kReceiptReserved);
    const qint64 id = deposits.insertDeposit(lit(u"1"), lit(u"12"), lit(u"1403/01/01"), lit(u"10"), 1403);
    EXPECT_EQ(refusal([&] { deposits.updateDeposit(id, deposits.depositStamp(id), lit(u"1"), lit(u"9999"), lit(u"1403/01/01"), lit(u"10"), 1403); }), txt::kReceiptReserved);
    session.access.setLevel(CreditDeposits::kFeature, 3);
    EXPECT_FALSE(refusal([&] { deposits.insertDeposit(lit(u"1"), lit(u"13"), lit(u"1403/01/01"), lit(u"10"), 1403); }).isEmpty());
    EXPECT_FALSE(refusal([&] { deposits.carryOver(1403); }).isEmpty());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 1);
}

// Both deposit writers, the credit screen's and the register's credit tab,
// keep one set of rules; each names a missing entry in its screen's words.
TEST_F(CreditDepositsTest, BothDepositWritersRefuseTheSameInputs)
{
    using app::definitions::DepositTexts;
    namespace dt = app::definitions::text;
    struct Writer {
        const char *name;
        std::function<qint64(qint64, const QString &, const QString &, const QString &, const QString &)> save;
        DepositTexts texts;
    } writers[] = {
        {"credit screen",
         [&](qint64 id, const QString &c, const QString &r, const QString &d, const QString &a) {
             const CreditDeposits deposits(mainDb(), &session.access, session.security());
             if (id == 0)
                 return deposits.insertDeposit(c, r, d, a, 1403);
             deposits.updateDeposit(id, deposits.depositStamp(id), c, r, d, a, 1403);
             return id;
         },
         {txt::credit::kNeedCustomer, txt::credit::kNeedCustomer, txt::credit::kNeedDate, txt::credit::kNeedAmount, txt::credit::kLabelCode}},
        {"register's credit tab",
         [&](qint64 id, const QString &c, const QString &r, const QString &d, const QString &a) {
             const CustomerCredit credit(mainDb(), &session.access, session.security());
             if (id == 0)
                 return credit.insertDeposit(c, r, d, a, 1403);
             credit.updateDeposit(id, credit.depositStamp(id), c, r, d, a, 1403);
             return id;
         },
         app::definitions::definitionDepositTexts()},
    };
    for (const Writer &w : writers) {
        SCOPED_TRACE(w.name);
        mainDb().exec(lit(u"DELETE FROM Res_tblEtebar"));
        const qint64 id = w.save(0, lit(u"1"), lit(u"12"), lit(u"1403/1/5"), lit(u"۱۰٬۰۰۰"));
        const struct Case {
            const char *what;
            const char16_t *customer, *receipt, *date, *amount;
            QString refusal;
        } cases[] = {
            {"no customer", u"", u"1", u"1403/02/01", u"10", w.texts.needCustomer},
            {"a code the register lacks", u"55", u"1", u"1403/02/01", u"10", w.texts.unknownCustomer},
            {"a code that is no number", u"1x", u"1", u"1403/02/01", u"10", w.texts.unknownCustomer},
            // The code column holds the register's fifteen digits: a number
            // within them no customer has is unknown; past them, as the box refuses it.
            {"a number the register could hold but lacks", u"6260100012345", u"1", u"1403/02/01", u"10", w.texts.unknownCustomer},
            {"one past a Long column", u"2147483648", u"1", u"1403/02/01", u"10", w.texts.unknownCustomer},
            {"a reader's code of sixteen digits", u"6260100012345678", u"1", u"1403/02/01", u"10",
             reader::texts::above(w.texts.customerBox, double(db::kDoubleWholeMost))},
            {"one past the column", u"1000000000000000", u"1", u"1403/02/01", u"10",
             reader::texts::above(w.texts.customerBox, double(db::kDoubleWholeMost))},
            {"no date", u"1", u"1", u"", u"10", w.texts.needDate},
            {"month 13, day 40", u"1", u"1", u"1405/13/40", u"10", calendar::badDateRefusal(dt::kLabelReceiptDate)},
            {"Esfand 30 of a common year", u"1", u"1", u"1404/12/30", u"10", calendar::badDateRefusal(dt::kLabelReceiptDate)},
            {"no amount", u"1", u"1", u"1403/02/01", u"", w.texts.needAmount},
            {"a nil amount", u"1", u"1", u"1403/02/01", u"0", w.texts.needAmount},
            {"an amount that is no number", u"1", u"1", u"1403/02/01", u"10abc", dt::kBadDepositAmount},
            {"an amount beyond the column", u"1", u"1", u"1403/02/01", u"99999999999999999", dt::kBadDepositAmount},
            {"the carry-over's receipt", u"1", u"9999", u"1403/02/01", u"10", dt::kReceiptReserved},
            {"a receipt that is no number", u"1", u"12ab", u"1403/02/01", u"10", dt::kBadReceiptNo},
            {"a negative receipt", u"1", u"-3", u"1403/02/01", u"10", dt::kBadReceiptNo},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.what);
            for (const qint64 target : {qint64(0), id})
                EXPECT_EQ(refusal([&] { w.save(target, QString::fromUtf16(c.customer), QString::fromUtf16(c.receipt), QString::fromUtf16(c.date), QString::fromUtf16(c.amount)); }), c.refusal);
        }
        const auto row = mainDb().row(lit(u"SELECT COUNT(*), MAX(DateVariz), MAX(CurVariz), MAX(CodeVariz) FROM Res_tblEtebar"));
        EXPECT_EQ(row->value(0).toInt(), 1);
        EXPECT_EQ(row->value(1).toString(), lit(u"1403/01/05"));
        EXPECT_EQ(row->value(2).toDouble(), 10000);
        EXPECT_EQ(row->value(3).toInt(), 12);
        EXPECT_FALSE(CustomerCredit::yearCarried(mainDb(), 1402));
        // The largest number the register keeps (a customer numbered by his
        // mobile) is given credit like any other.
        CustomerRegister(mainDb(), RegisterKind::Restaurant, &session.access)
            .insert({{lit(u"NumberEshterak"), lit(u"999999999999999")}, {lit(u"LastName"), lit(u"ب")}});
        const qint64 largest = w.save(0, lit(u"999999999999999"), lit(u"13"), lit(u"1403/02/01"), lit(u"10"));
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT R_CodeMoshtari FROM Res_tblEtebar WHERE IDVariz = ?"), {largest}).toLongLong(), db::kDoubleWholeMost);
        mainDb().exec(lit(u"DELETE FROM Res_tblEtebar WHERE IDVariz = ?"), {largest});
        mainDb().exec(lit(u"DELETE FROM Res_tblMoshtari WHERE NumberEshterak = 999999999999999"));
        // A negative amount corrects; an empty receipt is 0.
        w.save(id, lit(u"2"), QString(), lit(u"1403/02/01"), lit(u"-25"));
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar WHERE R_CodeMoshtari = 2")).toDouble(), -25);
        // A deposit another workstation deleted is not "saved".
        mainDb().exec(lit(u"DELETE FROM Res_tblEtebar"));
        EXPECT_EQ(refusal([&] { w.save(id, lit(u"1"), lit(u"12"), lit(u"1403/02/01"), lit(u"10")); }), dt::kDepositGone);
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar")).toInt(), 0);
    }
}

TEST_F(CreditDepositsTest, CarryOverMovesDepositsLessWithdrawalsOnceForEveryCustomer)
{
    CreditDeposits deposits(mainDb(), &session.access, session.security());
    deposits.insertDeposit(lit(u"1"), lit(u"1"), lit(u"1403/02/01"), lit(u"100"), 1403);
    deposits.insertDeposit(lit(u"1"), lit(u"2"), lit(u"1402/02/01"), lit(u"500"), 1402); // another year
    deposits.insertDeposit(lit(u"2"), lit(u"3"), lit(u"1403/02/01"), lit(u"10"), 1403);
    mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 1}, {lit(u"CurKasr"), 30}, {lit(u"SaleMali"), 1403}});
    mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 2}, {lit(u"CurKasr"), 25}, {lit(u"SaleMali"), 1403}});
    EXPECT_EQ(deposits.carryOver(1403), 3);
    EXPECT_EQ(carried(1), 70);
    EXPECT_EQ(carried(2), -15);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE R_CodeMoshtari = 3 AND SaleMali = 1404")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateVariz FROM Res_tblEtebar WHERE SaleMali = 1404 AND R_CodeMoshtari = 1")).toString(), lit(u"1404/01/01"));
    // A second run, from here or from the definitions form, is refused.
    CreditDeposits other(openAnother(db::Role::Main), &session.access, session.security());
    EXPECT_FALSE(refusal([&] { other.carryOver(1403); }).isEmpty());
    EXPECT_FALSE(refusal([&] { app::definitions::CustomerCredit(mainDb(), &session.access, session.security()).carryOver(1403); }).isEmpty());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebar WHERE SaleMali = 1404")).toInt(), 3);
}

// An inactive customer's prepaid credit is his after the year end: it is
// carried, spent in the new year, and the credit screen lists him while he
// has money in the year it shows. A code the register lost keeps its money too.
TEST_F(CreditDepositsTest, AnInactiveCustomersCreditIsCarriedListedAndSpent)
{
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET txtPassMoshtari = ? WHERE NumberEshterak = 3"), {hashSecret(lit(u"1234"))});
    CreditDeposits deposits(mainDb(), &session.access, session.security());
    const CreditLedger ledger(mainDb());
    const auto listed = [&](int year) {
        QList<qint64> codes;
        for (const QSqlRecord &r : ledger.customers({}, false, year))
            codes << r.value(0).toLongLong();
        return codes;
    };
    EXPECT_EQ(listed(1403), (QList<qint64>{1, 2})); // nothing of his in the year
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 3}, {lit(u"CodeVariz"), 7}, {lit(u"DateVariz"), lit(u"1403/02/01")},
                                          {lit(u"CurVariz"), 100000}, {lit(u"SaleMali"), 1403}});
    mainDb().insert(lit(u"Res_tblEtebar"), {{lit(u"R_CodeMoshtari"), 40}, {lit(u"CodeVariz"), 8}, {lit(u"DateVariz"), lit(u"1403/02/01")},
                                          {lit(u"CurVariz"), 5000}, {lit(u"SaleMali"), 1403}});
    EXPECT_EQ(listed(1403), (QList<qint64>{1, 2, 3}));
    EXPECT_EQ(ledger.customers(lit(u"الف"), false, 1403).size(), 3);

    EXPECT_EQ(deposits.carryOver(1403), 4);
    EXPECT_EQ(carried(3), 100000);
    EXPECT_EQ(carried(40), 5000);
    EXPECT_EQ(listed(1404), (QList<qint64>{1, 2, 3}));
    WithdrawalRequest spend{lit(u"3"), lit(u"100000"), txt::kPlaceShop, lit(u"1234"), lit(u"صندوقدار"), lit(u"1404/01/05"), 1404};
    EXPECT_EQ(CreditWithdrawal(mainDb(), session.access, session.security()).withdraw(spend), 0);
    // Spent: the new year's list no longer shows him.
    EXPECT_EQ(listed(1404), (QList<qint64>{1, 2}));
}

TEST_F(CreditDepositsTest, TheDefinitionsCarryOverBlocksThisOne)
{
    CreditDeposits deposits(mainDb(), &session.access, session.security());
    deposits.insertDeposit(lit(u"1"), lit(u"1"), lit(u"1403/02/01"), lit(u"100"), 1403);
    app::definitions::CustomerCredit(mainDb(), &session.access, session.security()).carryOver(1403);
    EXPECT_FALSE(refusal([&] { deposits.carryOver(1403); }).isEmpty());
}

const char *kWorkerVariable = "TARVELO_CREDIT_WORKER";
constexpr int kOldYear = 1405;

WithdrawalRequest draw(const QString &amount, int year)
{
    return {lit(u"1"), amount, txt::kPlaceShop, lit(u"1234"), lit(u"صندوقدار"), QString::number(year) + lit(u"/06/01"), year};
}

// Credit carried into the next year is spent there only: the old year keeps
// its balance as it was carried, whichever workstation writes.
class CreditYearTest : public CreditDepositsTest {
protected:
    void SetUp() override
    {
        CreditDepositsTest::SetUp();
        mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET txtPassMoshtari = ? WHERE NumberEshterak = 1"), {hashSecret(lit(u"1234"))});
        m_deposit = CustomerCredit(mainDb(), &session.access, session.security()).insertDeposit(lit(u"1"), lit(u"5"), lit(u"1405/02/01"), lit(u"50000"), kOldYear);
    }
    double sum(const char16_t *sql) { return mainDb().scalar(QString::fromUtf16(sql)).toDouble(); }
    qint64 m_deposit = 0;
};

TEST_F(CreditYearTest, ACarriedYearTakesNoWithdrawalOrDepositFromAnyWorkstation)
{
    const qint64 drawn = mainDb().insert(lit(u"Res_tblEtebarKasr"), {{lit(u"R_CodeMoshtari"), 1}, {lit(u"CurKasr"), 1000}, {lit(u"SaleMali"), kOldYear}},
                                         lit(u"IdKasr"));
    EXPECT_EQ(CreditDeposits(mainDb(), &session.access, session.security()).carryOver(kOldYear), 3); // every customer
    EXPECT_EQ(sum(u"SELECT CurVariz FROM Res_tblEtebar WHERE SaleMali = 1406 AND R_CodeMoshtari = 1"), 49000);

    // The second workstation is still logged into the old year.
    const db::Database other = openAnother(db::Role::Main);
    const QString closed = app::definitions::text::kYearCarried.arg(kOldYear);
    struct Case {
        const char *what;
        std::function<void()> write;
    } cases[] = {
        {"withdrawal", [&] { CreditWithdrawal(other, session.access, session.security()).withdraw(draw(lit(u"49000"), kOldYear)); }},
        {"deposit from the credit screen", [&] { CreditDeposits(other, &session.access, session.security()).insertDeposit(lit(u"1"), lit(u"6"), lit(u"1405/12/01"), lit(u"10"), kOldYear); }},
        {"deposit from the definitions", [&] { CustomerCredit(other, &session.access, session.security()).insertDeposit(lit(u"1"), lit(u"6"), lit(u"1405/12/01"), lit(u"10"), kOldYear); }},
        {"deposit edited", [&] { CustomerCredit(other, &session.access, session.security()).updateDeposit(m_deposit, CustomerCredit(other).depositStamp(m_deposit), lit(u"1"), lit(u"5"), lit(u"1405/02/01"), lit(u"90000"), kOldYear); }},
        {"deposit moved out of the year", [&] { CustomerCredit(other, &session.access, session.security()).updateDeposit(m_deposit, CustomerCredit(other).depositStamp(m_deposit), lit(u"1"), lit(u"5"), lit(u"1406/02/01"), lit(u"50000"), 1406); }},
        {"deposit deleted", [&] { CustomerCredit(other, &session.access, session.security()).removeDeposit(m_deposit, CustomerCredit(other).depositStamp(m_deposit)); }},
        {"withdrawal deleted", [&] { CreditDeposits(other, &session.access, session.security()).removeWithdrawal(drawn, CreditDeposits(other, &session.access, session.security()).withdrawalStamp(drawn)); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusal(c.write), closed);
    }
    EXPECT_EQ(sum(u"SELECT SUM(CurVariz) FROM Res_tblEtebar WHERE SaleMali = 1405"), 50000);
    EXPECT_EQ(sum(u"SELECT SUM(CurKasr) FROM Res_tblEtebarKasr"), 1000);

    // The carried money is spent in the new year, once.
    const qint64 carriedRow =
        mainDb().scalar(lit(u"SELECT IDVariz FROM Res_tblEtebar WHERE CodeVariz = 9999 AND R_CodeMoshtari = 1")).toLongLong();
    // The other workstation shows the carried row before this one spends it.
    const db::Loaded shownThere = CustomerCredit(other).depositStamp(carriedRow);
    CreditWithdrawal(mainDb(), session.access, session.security()).withdraw(draw(lit(u"49000"), 1406));
    EXPECT_EQ(refusal([&] { CreditWithdrawal(mainDb(), session.access, session.security()).withdraw(draw(lit(u"1"), 1406)); }), txt::kCreditShortfall);

    // What was spent of it stays spent: the row is neither deleted nor
    // lowered from either workstation, so the old year stays closed and
    // gives that money no second time. Its receipt number stays its mark.
    const QString spentAlready = app::definitions::text::kCarriedSpent.arg(1406).arg(formatAmount(0));
    const auto carriedEdit = [&](const db::Database &d, const db::Loaded &shown, const QString &receipt, const QString &amount) {
        CustomerCredit(d, &session.access, session.security()).updateDeposit(carriedRow, shown, lit(u"1"), receipt, lit(u"1406/01/01"), amount, 1406);
    };
    EXPECT_EQ(refusal([&] { CustomerCredit(other, &session.access, session.security()).removeDeposit(carriedRow, shownThere); }), spentAlready);
    EXPECT_EQ(refusal([&] { carriedEdit(mainDb(), CustomerCredit(mainDb()).depositStamp(carriedRow), lit(u"9999"), lit(u"100")); }), spentAlready);
    EXPECT_EQ(refusal([&] { carriedEdit(mainDb(), CustomerCredit(mainDb()).depositStamp(carriedRow), lit(u"7"), lit(u"49000")); }),
              app::definitions::text::kCarriedReceiptKept);
    for (const QSqlRecord &r : mainDb().rows(lit(u"SELECT IDVariz FROM Res_tblEtebar WHERE CodeVariz = 9999 AND R_CodeMoshtari <> 1")))
        CustomerCredit(other, &session.access, session.security()).removeDeposit(r.value(0).toLongLong(), CustomerCredit(other).depositStamp(r.value(0).toLongLong()));
    EXPECT_EQ(refusal([&] { CreditWithdrawal(other, session.access, session.security()).withdraw(draw(lit(u"100"), kOldYear)); }), closed);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar WHERE IDVariz = ?"), {carriedRow}).toDouble(), 49000);

    // Given back in the new year, the carried row may go: the last one gone
    // opens the old year again, with its money spent nowhere.
    const qint64 drawnNew = mainDb().scalar(lit(u"SELECT IdKasr FROM Res_tblEtebarKasr WHERE SaleMali = 1406")).toLongLong();
    CreditDeposits(other, &session.access, session.security()).removeWithdrawal(drawnNew, CreditDeposits(other, &session.access, session.security()).withdrawalStamp(drawnNew));
    carriedEdit(other, CustomerCredit(other).depositStamp(carriedRow), lit(u"9999"), lit(u"40000"));
    CustomerCredit(other, &session.access, session.security()).removeDeposit(carriedRow, CustomerCredit(other).depositStamp(carriedRow));
    EXPECT_TRUE(refusal([&] { CreditWithdrawal(other, session.access, session.security()).withdraw(draw(lit(u"100"), kOldYear)); }).isEmpty());
}

// Where the order screens judge a credit customer's orders by his credit,
// what his orders of the new year received was spent of the carried balance
// too: the carried row is lowered only by what is left of it, whichever
// workstation saved the orders. With no credit judged, an order's payment
// is no spending of his credit.
TEST_F(CreditYearTest, ACarriedBalanceSpentOnOrdersStaysSpent)
{
    mainDb().exec(lit(u"UPDATE Res_tblMoshtari SET chkCur = 1 WHERE NumberEshterak = 1"));
    mainDb().exec(lit(u"DELETE FROM Res_tblSetSoft"));
    mainDb().exec(lit(u"INSERT INTO Res_tblSetSoft (chk16) VALUES (1)"));
    CreditDeposits(mainDb(), &session.access, session.security()).carryOver(kOldYear);
    const qint64 carriedRow =
        mainDb().scalar(lit(u"SELECT IDVariz FROM Res_tblEtebar WHERE CodeVariz = 9999 AND R_CodeMoshtari = 1")).toLongLong();
    const db::Database other = openAnother(db::Role::Main);
    const db::Loaded shown = CustomerCredit(mainDb()).depositStamp(carriedRow);
    other.insert(lit(u"Res_tblSefaresh"), {{lit(u"CodeMoshtari"), 1}, {lit(u"SaleMali"), 1406}, {lit(u"CurTotal"), 30000}, {lit(u"CurDaryafti"), 30000}});
    const auto lowerTo = [&](const QString &amount) {
        return refusal([&] {
            CustomerCredit(mainDb(), &session.access, session.security())
                .updateDeposit(carriedRow, CustomerCredit(mainDb()).depositStamp(carriedRow), lit(u"1"), lit(u"9999"), lit(u"1406/01/01"), amount, 1406);
        });
    };
    EXPECT_EQ(refusal([&] { CustomerCredit(mainDb(), &session.access, session.security()).removeDeposit(carriedRow, shown); }),
              app::definitions::text::kCarriedSpent.arg(1406).arg(formatAmount(20000)));
    EXPECT_EQ(lowerTo(lit(u"29999")), app::definitions::text::kCarriedSpent.arg(1406).arg(formatAmount(20000)));
    EXPECT_EQ(lowerTo(lit(u"30000")), QString());
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT CurVariz FROM Res_tblEtebar WHERE IDVariz = ?"), {carriedRow}).toDouble(), 30000);
    // Credit no longer judged at the orders: they were paid, not spent of it.
    mainDb().exec(lit(u"UPDATE Res_tblSetSoft SET chk16 = 0"));
    EXPECT_EQ(refusal([&] { CustomerCredit(mainDb(), &session.access, session.security()).removeDeposit(carriedRow, CustomerCredit(mainDb()).depositStamp(carriedRow)); }),
              QString());
}

// A second process draws from the old year's credit while this one carries
// it over: whatever the order, what was carried is exactly what was left,
// and the drawer is told in Persian once the year is carried.
TEST_F(CreditYearTest, ACarryOverAndAnotherProcesssWithdrawalsNeverSpendTheSameMoneyTwice)
{
    auto *worker = new QProcess;
    std::unique_ptr<QProcess> guard(worker);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kWorkerVariable), dataDir.path() + QLatin1Char(';') + schemaPrefix);
    worker->setProcessEnvironment(env);
    worker->start(QCoreApplication::applicationFilePath(), {lit(u"--gtest_filter=CreditWorkstation.Run")});
    ASSERT_TRUE(worker->waitForStarted());
    // Carry over once the other process is drawing.
    while (mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_tblEtebarKasr")).toInt() < 3 && worker->state() == QProcess::Running)
        QThread::msleep(5);
    CreditDeposits(mainDb(), &session.access, session.security()).carryOver(kOldYear);
    ASSERT_TRUE(worker->waitForFinished(120000));
    const QString out = QString::fromUtf8(worker->readAllStandardOutput());
    const qsizetype at = out.indexOf(lit(u"OUTCOME:"));
    ASSERT_GE(at, 0) << out.toStdString();
    EXPECT_EQ(out.mid(at + 8).section(QLatin1Char('\n'), 0, 0), app::definitions::text::kYearCarried.arg(kOldYear));

    const double drawn = sum(u"SELECT SUM(CurKasr) FROM Res_tblEtebarKasr WHERE SaleMali = 1405");
    EXPECT_GE(drawn, 3 * 10);
    EXPECT_EQ(sum(u"SELECT CurVariz FROM Res_tblEtebar WHERE SaleMali = 1406 AND CodeVariz = 9999 AND R_CodeMoshtari = 1"), 50000 - drawn);
}

// The other workstation's process: runs only when started by the test above.
// Draws 10 at a time from the old year until it is refused.
TEST(CreditWorkstation, Run)
{
    const QString job = qEnvironmentVariable(kWorkerVariable);
    if (job.isEmpty())
        GTEST_SKIP() << "started by the carry-over test";
    const QStringList p = job.split(QLatin1Char(';'));
    ASSERT_EQ(p.size(), 2);
    // A workstation knows its tables, as the program does from its start.
    schema::registerAll();
    const db::Database main = db::Database::open(db::Role::Main,
                                                 db::Location::parse(fixture::testLocation(db::Role::Main, p[0], p[1]), db::Role::Main));
    const db::Database years = db::Database::open(
        db::Role::Security, db::Location::parse(fixture::testLocation(db::Role::Security, p[0], p[1]), db::Role::Security));
    const CreditWithdrawal credit(main, AccessLevels::all(AccessLevels::kFull), years); // a cashier who may draw
    QString outcome;
    for (int i = 0; i < 5000 && outcome.isEmpty(); ++i) {
        outcome = fixture::DatabaseTest::refusal([&] { credit.withdraw(draw(lit(u"10"), kOldYear)); });
        QThread::msleep(10); // a till, not a tight loop: others get their turn at the lock
    }
    std::printf("\nOUTCOME:%s\n", outcome.toUtf8().constData());
}

} // namespace
