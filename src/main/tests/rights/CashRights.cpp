// The cash area's write services, driven by the walk over every right: the
// registers of cash boxes, card terminals and personnel, the deposits and
// the ledger, the expenses with their categories and voucher coding.
#include "cash/core/CardTerminals.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/Deposits.h"
#include "cash/core/ExpenseCategories.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/Expenses.h"
#include "cash/core/Ledger.h"
#include "cash/core/Personnel.h"
#include "cash/core/Texts.h"
#include "cash/core/VoucherCoding.h"
#include "main/tests/rights/RightsWalk.h"

// Named apart from the other areas' drivers, which the build may compile
// into one unit with these.
namespace tarvelo::tests::rights::cash_writes {

using namespace tarvelo::cash;

// The start date is fixed, so two entries with the same number differ in name alone. The update
// driver relies on this: it adds number "2" and then sends "2" again with another name.
CashBoxEntry box(const QString &number, const QString &name)
{
    CashBoxEntry e;
    e.numberText = number;
    e.name = name;
    e.dateStart = QStringLiteral("1403/01/01");
    return e;
}

// The code also decides the barcode: "11" gives "B11". The update driver passes "11" both times,
// so the barcode stays the same and only the last name changes.
Person person(const QString &code, const QString &lastName)
{
    Person p;
    p.codeText = code;
    p.firstName = QStringLiteral("محمد");
    p.lastName = lastName;
    p.dateStart = QStringLiteral("1403/01/01");
    p.position = txt::kSematCourier;
    p.barcode = QStringLiteral("B") + code;
    return p;
}

// Only the amount varies between calls. It is passed as typed text with its thousands separators,
// for example "1,500,000", so turning it into a number is left to the service.
DepositEntry deposit(const QString &amount)
{
    DepositEntry e;
    e.date = QStringLiteral("1403/01/01");
    e.description = QStringLiteral("واريز فروش روزانه");
    e.amountText = amount;
    e.partyCodeText = QStringLiteral("0");
    // The cash box is referred to by name, not by id, and ledgerRow() uses the same name. No
    // driver in this table adds a box so named, so renaming one added below has no bearing on
    // these rows.
    e.cashBox = QStringLiteral("صندوق اصلي");
    return e;
}

LedgerEntry ledgerRow(const QString &amount)
{
    LedgerEntry e;
    e.date = QStringLiteral("1403/01/01");
    // Taken from the shared text constants instead of being typed here, so the entry keeps
    // matching if the wording of the constant changes. The position in person() and the group in
    // expense() are chosen the same way.
    e.kind = txt::kKindBardasht;
    e.amountText = amount;
    e.partyCodeText = QStringLiteral("0");
    e.description = QStringLiteral("خريد نان");
    e.cashBox = QStringLiteral("صندوق اصلي");
    return e;
}

// The col is the same for each category, so the update driver changes the description and nothing
// else.
ExpenseCategory category(const QString &description)
{
    ExpenseCategory c;
    c.description = description;
    c.col = QStringLiteral("81");
    return c;
}

// Both party codes are given as the text "0" rather than left empty, and the amount is the one
// thing a caller chooses.
ExpenseEntry expense(const QString &amount)
{
    ExpenseEntry e;
    e.date = QStringLiteral("1403/01/01");
    e.amountText = amount;
    e.description = QStringLiteral("قبض برق");
    e.group = expensetxt::kGroupProfitLoss;
    e.partyCodeText = QStringLiteral("0");
    e.hallPartyCodeText = QStringLiteral("0");
    return e;
}

VoucherCodingRow coding(const QString &col)
{
    VoucherCodingRow c;
    // Takes the first entry the coding lists offer, so the row follows those lists if they change.
    // Qt's value(0) yields an empty string when a list is empty, where first() would assert; a row
    // with an empty name or side then points to an empty list.
    c.voucherName = codingVoucherNames().value(0);
    c.side = codingSides().value(0);
    c.col = col;
    c.moeen = QStringLiteral("1");
    return c;
}

// The add entries arrange nothing and write straight away. The update, rename and delete entries
// first add a row of their own, so none depends on a row left by another entry. Service objects
// are built afresh from d.session() for each call, which leaves the Desk as the only link between
// the two steps: keep() records the id and stamp there, and keptId() and keptVersion() hand them
// to the second step.
const Drivers cashDrivers{
    {"cash.CashBoxes.add", {}, [](Desk &d) { CashBoxes(d.session()).add(box(QStringLiteral("2"), QStringLiteral("صندوق بيرون بر"))); }},
    {"cash.CashBoxes.update",
     [](Desk &d) {
         const qint64 id = CashBoxes(d.session()).add(box(QStringLiteral("2"), QStringLiteral("صندوق بيرون بر")));
         // The stamp is read once the row is stored and before anything else touches it, so the
         // version passed to update() is the row's current one. A further write to the row put
         // after this line would leave an outdated version behind.
         keep(d, id, CashBoxes(d.session()).stampOf(id));
     },
     [](Desk &d) {
         CashBoxes(d.session()).update(keptId(d, "id"), box(QStringLiteral("2"), QStringLiteral("صندوق سالن")), keptVersion(d));
     }},
    {"cash.CashBoxes.remove",
     [](Desk &d) {
         const qint64 id = CashBoxes(d.session()).add(box(QStringLiteral("2"), QStringLiteral("صندوق بيرون بر")));
         keep(d, id, CashBoxes(d.session()).stampOf(id));
     },
     [](Desk &d) { CashBoxes(d.session()).remove(keptId(d, "id"), keptVersion(d)); }},

    {"cash.CardTerminals.add", {}, [](Desk &d) { CardTerminals(d.session()).add(QStringLiteral("پوز بانك ملت")); }},
    {"cash.CardTerminals.rename",
     [](Desk &d) {
         const qint64 id = CardTerminals(d.session()).add(QStringLiteral("پوز بانك ملت"));
         // Same order as for cash boxes, but a terminal is added and renamed by a bare name, with
         // no entry struct to fill.
         keep(d, id, CardTerminals(d.session()).stampOf(id));
     },
     [](Desk &d) { CardTerminals(d.session()).rename(keptId(d, "id"), QStringLiteral("پوز بانك صادرات"), keptVersion(d)); }},
    {"cash.CardTerminals.remove",
     [](Desk &d) {
         const qint64 id = CardTerminals(d.session()).add(QStringLiteral("پوز بانك ملت"));
         keep(d, id, CardTerminals(d.session()).stampOf(id));
     },
     [](Desk &d) { CardTerminals(d.session()).remove(keptId(d, "id"), keptVersion(d)); }},

    {"cash.Personnel.add", {}, [](Desk &d) { Personnel(d.session()).add(person(QStringLiteral("11"), QStringLiteral("احمدي"))); }},
    {"cash.Personnel.update",
     [](Desk &d) {
         const qint64 id = Personnel(d.session()).add(person(QStringLiteral("11"), QStringLiteral("احمدي")));
         keep(d, id, Personnel(d.session()).stampOf(id));
     },
     [](Desk &d) { Personnel(d.session()).update(keptId(d, "id"), person(QStringLiteral("11"), QStringLiteral("رضايي")), keptVersion(d)); }},
    {"cash.Personnel.remove",
     [](Desk &d) {
         const qint64 id = Personnel(d.session()).add(person(QStringLiteral("11"), QStringLiteral("احمدي")));
         keep(d, id, Personnel(d.session()).stampOf(id));
     },
     [](Desk &d) { Personnel(d.session()).remove(keptId(d, "id"), keptVersion(d)); }},

    {"cash.Deposits.add", {}, [](Desk &d) { Deposits(d.session()).add(deposit(QStringLiteral("999,999,999"))); }},
    {"cash.Deposits.update",
     [](Desk &d) {
         // The amount starts smaller than the one the update sends, so the second step is a real
         // change: 1,500,000 becomes 999,999,999. Using the same figure twice would leave the
         // update with nothing to alter.
         const qint64 id = Deposits(d.session()).add(deposit(QStringLiteral("1,500,000")));
         keep(d, id, Deposits(d.session()).stampOf(id));
     },
     [](Desk &d) { Deposits(d.session()).update(keptId(d, "id"), deposit(QStringLiteral("999,999,999")), keptVersion(d)); }},
    {"cash.Deposits.remove",
     [](Desk &d) {
         const qint64 id = Deposits(d.session()).add(deposit(QStringLiteral("1,500,000")));
         keep(d, id, Deposits(d.session()).stampOf(id));
     },
     [](Desk &d) { Deposits(d.session()).remove(keptId(d, "id"), keptVersion(d)); }},

    {"cash.Ledger.add", {}, [](Desk &d) { Ledger(d.session()).add(ledgerRow(QStringLiteral("999,999,999"))); }},
    {"cash.Ledger.update",
     [](Desk &d) {
         const qint64 id = Ledger(d.session()).add(ledgerRow(QStringLiteral("250,000")));
         keep(d, id, Ledger(d.session()).stampOf(id));
     },
     [](Desk &d) { Ledger(d.session()).update(keptId(d, "id"), ledgerRow(QStringLiteral("999,999,999")), keptVersion(d)); }},
    {"cash.Ledger.markDeleted",
     [](Desk &d) {
         // Ledger rows are taken out through markDeleted(), not a remove() as in the other
         // registers, but it needs the same kept id and version.
         const qint64 id = Ledger(d.session()).add(ledgerRow(QStringLiteral("250,000")));
         keep(d, id, Ledger(d.session()).stampOf(id));
     },
     [](Desk &d) { Ledger(d.session()).markDeleted(keptId(d, "id"), keptVersion(d)); }},

    {"cash.ExpenseCategories.add", {}, [](Desk &d) { ExpenseCategories(d.session()).add(category(QStringLiteral("آب و برق و گاز"))); }},
    {"cash.ExpenseCategories.update",
     [](Desk &d) {
         const qint64 id = ExpenseCategories(d.session()).add(category(QStringLiteral("آب و برق و گاز")));
         keep(d, id, ExpenseCategories(d.session()).stampOf(id));
     },
     [](Desk &d) { ExpenseCategories(d.session()).update(keptId(d, "id"), category(QStringLiteral("حقوق و دستمزد")), keptVersion(d)); }},
    {"cash.ExpenseCategories.remove",
     [](Desk &d) {
         const qint64 id = ExpenseCategories(d.session()).add(category(QStringLiteral("آب و برق و گاز")));
         keep(d, id, ExpenseCategories(d.session()).stampOf(id));
     },
     [](Desk &d) { ExpenseCategories(d.session()).remove(keptId(d, "id"), keptVersion(d)); }},

    // An expense leaves the cash box with its own ledger row.
    {"cash.Expenses.add", {}, [](Desk &d) { Expenses(d.session()).add(expense(QStringLiteral("999,999,999"))); }},
    {"cash.Expenses.update",
     [](Desk &d) {
         // Expenses::add() returns a result object, not a bare id as the other add() calls in this
         // table do, hence the .id. The stamp that follows is the expense's own, looked up through
         // Expenses, and not that of its ledger row.
         const qint64 id = Expenses(d.session()).add(expense(QStringLiteral("1,200,000"))).id;
         keep(d, id, Expenses(d.session()).stampOf(id));
     },
     [](Desk &d) { Expenses(d.session()).update(keptId(d, "id"), expense(QStringLiteral("999,999,999")), keptVersion(d)); }},
    {"cash.Expenses.remove",
     [](Desk &d) {
         const qint64 id = Expenses(d.session()).add(expense(QStringLiteral("1,200,000"))).id;
         keep(d, id, Expenses(d.session()).stampOf(id));
     },
     [](Desk &d) { Expenses(d.session()).remove(keptId(d, "id"), keptVersion(d)); }},

    {"cash.VoucherCoding.add", {}, [](Desk &d) { VoucherCoding(d.session()).add(coding(QStringLiteral("81"))); }},
    {"cash.VoucherCoding.update",
     [](Desk &d) {
         // Stored with col "81" so that the update, which sends "82", changes that one field;
         // coding() fills the voucher name, side and moeen alike both times.
         const qint64 id = VoucherCoding(d.session()).add(coding(QStringLiteral("81")));
         keep(d, id, VoucherCoding(d.session()).stampOf(id));
     },
     [](Desk &d) { VoucherCoding(d.session()).update(keptId(d, "id"), coding(QStringLiteral("82")), keptVersion(d)); }},
    {"cash.VoucherCoding.remove",
     [](Desk &d) {
         const qint64 id = VoucherCoding(d.session()).add(coding(QStringLiteral("81")));
         // The removal hands back this stamp together with the id, so both have to come from the
         // row added just above.
         keep(d, id, VoucherCoding(d.session()).stampOf(id));
     },
     [](Desk &d) { VoucherCoding(d.session()).remove(keptId(d, "id"), keptVersion(d)); }},
};

} // namespace tarvelo::tests::rights::cash_writes
