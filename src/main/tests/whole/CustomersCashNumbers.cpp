// The customers' and the cash's whole numbers, walked: a customer's number
// typed and made (the register's and the console's own), his delivery
// charge and companions, a deposit's receipt number, an entry's invoice
// number; a cash movement's, an expense's and a person's codes.
#include "app/definitions/CustomerCredit.h"
#include "cash/core/Deposits.h"
#include "cash/core/Expenses.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/Ledger.h"
#include "cash/core/Personnel.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/db/WholeNumbers.h"
#include "customers/core/CustomerBalance.h"
#include "customers/core/CustomerRegister.h"
#include "main/tests/whole/WholeWalk.h"

namespace tarvelo::tests::whole::customers_cash_numbers {

using namespace tarvelo::customers;

CustomerRegister registerOf(Desk &d, db::Role role)
{
    return role == db::Role::Main ? CustomerRegister(d.session().main(), RegisterKind::Restaurant, &d.session().access)
                                  : CustomerRegister(d.session().database(db::Role::CallerId), RegisterKind::Console);
}

// A customer number of its own each time the number is not what is walked.
QString anotherCustomer()
{
    static int n = 0;
    return QString::number(700 + ++n);
}

// A customer as the register saves him: `column` as typed, his number `number`.
void customer(Desk &d, db::Role role, const QString &number, const QString &column = {}, const QString &typed = {})
{
    QVariantMap v{{QStringLiteral("NumberEshterak"), number},
                  {QStringLiteral("FirstName"), QStringLiteral("محمدرضا")},
                  {QStringLiteral("LastName"), QStringLiteral("رضايي نژاد اصفهاني Grand Persian شعبه مركزي")}};
    if (!column.isEmpty())
        v.insert(column, typed);
    registerOf(d, role).insert(v);
}

// Raises the register's highest number to `below`.
void highestCustomer(Desk &d, db::Role role, qint64 below)
{
    const db::Database &db = d.own(role);
    if (below < 1 || db.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMoshtari WHERE NumberEshterak >= ?"), {below}).toInt() > 0)
        return;
    db.insert(QStringLiteral("Res_tblMoshtari"), {{QStringLiteral("NumberEshterak"), below}, {QStringLiteral("LastName"), QStringLiteral("مشترك قديمي")}});
}

// The register's proposed number, saved.
void nextCustomer(Desk &d, db::Role role)
{
    customer(d, role, QString::number(registerOf(d, role).nextNumber(), 'f', 0));
}

std::vector<Driver> registerDrivers(db::Role role, const char *right, OpenWrite open)
{
    const auto place = [role](const char *column) { return Place{role, column}; };
    return {
        {place("Res_tblMoshtari.NumberEshterak"), right, open, {},
         [role](Desk &d, qint64 v) { customer(d, role, QString::number(v)); }},
        {place("Res_tblMoshtari.NumberEshterak"), right, open, {},
         [role](Desk &d, qint64 v) {
             highestCustomer(d, role, v - 1);
             nextCustomer(d, role);
         },
         [role](Desk &d) { nextCustomer(d, role); }},
        {place("Res_tblMoshtari.txtHazinehPeyk"), right, open, {},
         [role](Desk &d, qint64 v) { customer(d, role, anotherCustomer(), QStringLiteral("txtHazinehPeyk"), QString::number(v)); },
         {}, qint64(figures::largest(figures::Kind::Charge))},
        {place("Res_tblMoshtari.Takafol"), right, open, {},
         [role](Desk &d, qint64 v) { customer(d, role, anotherCustomer(), QStringLiteral("Takafol"), QString::number(v)); }},
    };
}

tarvelo::cash::DepositEntry deposit(const QString &party)
{
    tarvelo::cash::DepositEntry e;
    e.date = QStringLiteral("1403/01/01");
    e.description = QStringLiteral("واريز فروش روزانه");
    e.amountText = QStringLiteral("999,999,999");
    e.partyCodeText = party;
    e.cashBox = QStringLiteral("صندوق اصلي");
    return e;
}

tarvelo::cash::LedgerEntry ledgerRow(const QString &party)
{
    tarvelo::cash::LedgerEntry e;
    e.date = QStringLiteral("1403/01/01");
    e.kind = tarvelo::cash::txt::kKindBardasht;
    e.amountText = QStringLiteral("999,999,999");
    e.partyCodeText = party;
    e.description = QStringLiteral("خريد نان");
    e.cashBox = QStringLiteral("صندوق اصلي");
    return e;
}

tarvelo::cash::ExpenseEntry expense(const QString &party, const QString &hallParty)
{
    tarvelo::cash::ExpenseEntry e;
    e.date = QStringLiteral("1403/01/01");
    e.amountText = QStringLiteral("999,999,999");
    e.description = QStringLiteral("قبض برق");
    e.group = tarvelo::cash::expensetxt::kGroupProfitLoss;
    e.partyCodeText = party;
    e.partyName = QStringLiteral("شركت پخش مواد غذايي Golden Saffron");
    e.hallPartyCodeText = hallParty;
    return e;
}

tarvelo::cash::Person person(const QString &code)
{
    tarvelo::cash::Person p;
    p.codeText = code;
    p.firstName = QStringLiteral("محمد");
    p.lastName = QStringLiteral("احمدي");
    p.dateStart = QStringLiteral("1403/01/01");
    p.position = tarvelo::cash::txt::kSematCourier;
    p.barcode = QStringLiteral("B") + code;
    return p;
}

// A deposit, a cash movement, an expense and a person stored, kept as "id",
// and saved again as their screens loaded them with a code as typed.
void storedDeposit(Desk &d) { keep(d, "id", tarvelo::cash::Deposits(d.session()).add(deposit(QStringLiteral("0")))); }
void depositCorrected(Desk &d, qint64 party)
{
    const tarvelo::cash::Deposits deposits(d.session());
    deposits.update(keptId(d, "id"), deposit(QString::number(party)), deposits.stampOf(keptId(d, "id")));
}
void storedLedgerRow(Desk &d) { keep(d, "id", tarvelo::cash::Ledger(d.session()).add(ledgerRow(QStringLiteral("0")))); }
void ledgerRowCorrected(Desk &d, qint64 party)
{
    const tarvelo::cash::Ledger ledger(d.session());
    ledger.update(keptId(d, "id"), ledgerRow(QString::number(party)), ledger.stampOf(keptId(d, "id")));
}
void storedExpense(Desk &d) { keep(d, "id", tarvelo::cash::Expenses(d.session()).add(expense(QStringLiteral("0"), QStringLiteral("0"))).id); }
void expenseCorrected(Desk &d, const QString &party, const QString &hallParty)
{
    const tarvelo::cash::Expenses expenses(d.session());
    expenses.update(keptId(d, "id"), expense(party, hallParty), expenses.stampOf(keptId(d, "id")));
}
void storedPerson(Desk &d) { keep(d, "id", tarvelo::cash::Personnel(d.session()).add(person(QStringLiteral("11")))); }
void personCorrected(Desk &d, qint64 code)
{
    const tarvelo::cash::Personnel personnel(d.session());
    personnel.update(keptId(d, "id"), person(QString::number(code)), personnel.stampOf(keptId(d, "id")));
}

// Customer 7 of the register, whose deposits and entries the drivers type.
void seven(Desk &d) { customer(d, db::Role::Main, QStringLiteral("7")); }

std::vector<Driver> drivers()
{
    std::vector<Driver> out = registerDrivers(db::Role::Main, "customers.CustomerRegister.save", OpenWrite::Count);
    for (const Driver &c : registerDrivers(db::Role::CallerId, nullptr, OpenWrite::ConsoleRegister))
        out.push_back(c);
    const qint64 longCode = db::kLongMost;
    const std::vector<Driver> others{
        // A deposit's receipt number, as the credit screen types it.
        {main("Res_tblEtebar.CodeVariz"), "app.CustomerCredit.deposit", OpenWrite::Count, seven,
         [](Desk &d, qint64 v) {
             app::definitions::CustomerCredit(d.session().main(), &d.session().access, d.session().security())
                 .insertDeposit(QStringLiteral("7"), QString::number(v), QStringLiteral("1403/02/01"), QStringLiteral("999,999,999"), 1403);
         }},
        // The invoice an open entry is typed for.
        {main("Res_tblBedBes.txtNumFactor"), "customers.DebitCreditEntries.write", OpenWrite::Count, seven,
         [](Desk &d, qint64 v) {
             DebitCreditEntries(d.session().main(), d.session().access)
                 .insert({0, QStringLiteral("7"), QStringLiteral("رضايي نژاد"), QStringLiteral("1403/01/05"), QString::number(v),
                          QStringLiteral("999,999,999"), DebitCreditEntry::Debit});
         }},
        // The party of a cash movement, typed in its box.
        {main("Res_tblVariz.txtCodeTaraf"), "cash.Deposits.add", OpenWrite::Count, {},
         [](Desk &d, qint64 v) { tarvelo::cash::Deposits(d.session()).add(deposit(QString::number(v))); }},
        {main("Res_tblVariz.txtCodeTaraf"), "cash.Ledger.add", OpenWrite::Count, {},
         [](Desk &d, qint64 v) { tarvelo::cash::Ledger(d.session()).add(ledgerRow(QString::number(v))); }},
        // An expense's party and hall party.
        {main("Res_tblHazineh.CodeHazinehTaraf"), "cash.Expenses.add", OpenWrite::Count, {},
         [](Desk &d, qint64 v) { tarvelo::cash::Expenses(d.session()).add(expense(QString::number(v), QStringLiteral("0"))); }},
        {main("Res_tblHazineh.txtCodeTalar"), "cash.Expenses.add", OpenWrite::Count, {},
         [](Desk &d, qint64 v) { tarvelo::cash::Expenses(d.session()).add(expense(QStringLiteral("0"), QString::number(v))); }},
        // A person's code in the personnel register.
        {main("Res_tblPersonel.CodePer"), "cash.Personnel.add", OpenWrite::Count, {},
         [](Desk &d, qint64 v) { tarvelo::cash::Personnel(d.session()).add(person(QString::number(v))); }},
        // The same codes as their rows are corrected.
        {main("Res_tblVariz.txtCodeTaraf"), "cash.Deposits.update", OpenWrite::Count, storedDeposit, depositCorrected},
        {main("Res_tblVariz.txtCodeTaraf"), "cash.Ledger.update", OpenWrite::Count, storedLedgerRow, ledgerRowCorrected},
        {main("Res_tblHazineh.CodeHazinehTaraf"), "cash.Expenses.update", OpenWrite::Count, storedExpense,
         [](Desk &d, qint64 v) { expenseCorrected(d, QString::number(v), QStringLiteral("0")); }},
        {main("Res_tblHazineh.txtCodeTalar"), "cash.Expenses.update", OpenWrite::Count, storedExpense,
         [](Desk &d, qint64 v) { expenseCorrected(d, QStringLiteral("0"), QString::number(v)); }},
        {main("Res_tblPersonel.CodePer"), "cash.Personnel.update", OpenWrite::Count, storedPerson, personCorrected},
        // An expense's party on the cash movement it leaves the box with, as
        // its expense box reads him (a Long code of the expense's own column).
        {main("Res_tblVariz.txtCodeTaraf"), "cash.Expenses.add", OpenWrite::Count, {},
         [](Desk &d, qint64 v) { tarvelo::cash::Expenses(d.session()).add(expense(QString::number(v), QStringLiteral("0"))); }, {}, longCode},
        {main("Res_tblVariz.txtCodeTaraf"), "cash.Expenses.update", OpenWrite::Count, storedExpense,
         [](Desk &d, qint64 v) { expenseCorrected(d, QString::number(v), QStringLiteral("0")); }, {}, longCode},
    };
    out.insert(out.end(), others.begin(), others.end());
    return out;
}

struct Registered {
    Registered()
    {
        for (const Driver &d : drivers())
            Drivers{d};
    }
} registered;

const Others customersCashOthers{
    {
        {main("Res_tblEtebar.R_CodeMoshtari"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_tblEtebar.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblEtebarKasr.R_CodeMoshtari"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_tblEtebarKasr.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblBedBes.txtR_CodeMoshtari"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_tblBedBes.NumberFP"), main("Res_tblSefaresh.IdSefaresh")},
        {main("Res_GroupWork.CodeEshterak"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_tblPeyk.R_PerCode"), main("Res_tblPersonel.CodePer")},
        {main("Res_tblPeyk.NumSefaresh"), main("Res_tblSefaresh.NumberSefaresh")},
        {main("Res_tblPeyk.CodeMoshtari"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_tblPeyk.R_IdSefaresh"), main("Res_tblSefaresh.IdSefaresh")},
        {callerId("Res_tblEtebar.R_CodeMoshtari"), callerId("Res_tblMoshtari.NumberEshterak")},
        {callerId("Res_tblEtebar.SaleMali"), security("tblYearAccRes.YearAccount")},
        {scratch("TamasGhabli.CodeMoshtarek"), main("Res_tblMoshtari.NumberEshterak")},
        {scratch("TamasBadi.CodeMoshtarekB"), main("Res_tblMoshtari.NumberEshterak")},
        {main("Res_tblVariz.CodeSandgh"), security("Res_tblSandogh.NumSandogh")},
        {main("Res_tblVariz.CodeUser"), security("UserMaster.MasterID")},
        {main("Res_tblVariz.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblHazineh.CodeUser"), security("UserMaster.MasterID")},
        {main("Res_tblHazineh.NumberAccSanad"), main("AccMaster.NumberSanad")},
        {main("Res_tblHazineh.R_ID_Sandoq"), main("Res_tblVariz.IdCur")},
        {main("Res_tblPozFact.R_IdFact"), main("Res_tblSefaresh.IdSefaresh")},
        {main("Res_tblPozFact.R_NumFact"), main("Res_tblSefaresh.NumberSefaresh")},
    },
    {
        {main("Res_tblBedBes.OptNoe"), "an entry's kind: a debit or a credit"},
        {callerId("Res_tblEtebar.CodeVariz"), "the console keeps no deposits of its own: its rows are the restaurant's, copied"},
        {main("Res_tblMoshtariSub.R_IdMoshtari"), "no write of the program stores it"},
        {main("Res_tblVariz.IdInsert"), "the identity of the row a movement is posted from (an order, an expense, a payment), made by the engine"},
        {main("Res_tblVariz.FindRec"), "the writing user's code, set and cleared as a marker of his last row"},
        {main("Res_tblHazineh.FindRec"), "the writing user's code, set and cleared as a marker of his last row"},
        {main("Res_tblHazineh.CodeGroupH"), "an expense's group: its place in the list of three, 0 for none"},
        {main("Res_tblHazineh.CodeHazinehCalc"), "an expense's period: its place in the list of three (daily, monthly, yearly), 0 for none"},
        {main("Res_tblHazineh.CodeTypePardakht"), "how an expense was paid: its place in the list of payment kinds, 0 for a refund or none"},
    },
    {
        {main("Res_tblEtebar.CodeVariz"), "app.CustomerCredit.carryOver", "the receipt number 9999 every balance carried into a year is kept under"},
        {main("Res_tblEtebar.CodeVariz"), "customers.CreditDeposits.carryOver", "the receipt number 9999 every balance carried into a year is kept under"},
    }};

} // namespace tarvelo::tests::whole::customers_cash_numbers
