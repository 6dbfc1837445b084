/*
 * Runs ContractReceipts against the test database and compares the three places a payment leaves
 * its mark: the receipt row in Tal_CurQTalar, its deposit in Res_tblVariz, and the received sum on
 * the contract in Tal_Qarardad. The fixture stores one contract and keeps its id, which the
 * receipt helper and the SQL helpers read. A write takes the contract's version and, for a
 * correction or deletion, the receipt line's version too; it hands back the new ones for the next
 * call. The tests go from a single receipt through rights, bad input and other users to a long
 * random sequence with failures.
 */
#include "hall/core/Contracts.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"
#include "hall/core/Receipts.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/tests/HallTestBase.h"

#include "cash/core/Texts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"

#include <QRandomGenerator>

#include <cmath>
#include <functional>

using namespace tarvelo;
using namespace tarvelo::hall;

namespace {

// Fixture with one contract of 10,000,000 and a deposit of 1,000,000, so 9,000,000 remains to be
// paid before a test adds receipts.
class ReceiptsTest : public tests::HallTest {
protected:
    // The base set-up comes first because the insert already works through the inherited session
    // and database.
    void SetUp() override
    {
        HallTest::SetUp();
        ContractRecord c = draft(QStringLiteral("تالار يك"), 10000000, 1000000);
        // The insert fills c.id, which draft() leaves unset.
        ContractService(session).insert(c);
        contractId = c.id;
    }
    // Builds a contract without storing it. VAT is not switched on here; a test that needs it sets
    // chargeVat before the insert.
    static ContractRecord draft(const QString &hall, double menu, double deposit)
    {
        ContractRecord c;
        c.signDate = QStringLiteral("1403/02/01");
        c.runDate = QStringLiteral("1403/03/15");
        c.party = QStringLiteral("علي رضايي");
        c.partyCode = 12;
        c.hall = hall;
        c.menu = QStringLiteral("منوي طلايي");
        c.menuAmount = menu;
        c.deposit = deposit;
        return c;
    }
    // Builds a valid receipt that is not stored yet: id and cashRowId are filled by
    // ContractReceipts::insert. Tests spoil a single field of it to provoke one refusal.
    Receipt receipt(double amount) const
    {
        Receipt r;
        r.contractId = contractId;
        r.partyCode = 12;
        r.partyName = QStringLiteral("علي رضايي");
        r.date = QStringLiteral("1403/02/10");
        r.amount = amount;
        r.kind = texts::kCash;
        r.description = QStringLiteral("پيش پرداخت");
        return r;
    }
    // Reads the column itself, not the record from ContractService, so the check sees what was
    // written to the table.
    double contractReceived() const
    {
        return mainDb().scalar(QStringLiteral("SELECT MablaghDaryafti FROM Tal_Qarardad WHERE IDQarardad = ?"), {contractId}).toDouble();
    }
    // Sums the deposits marked as coming from the hall. SUM over no rows is NULL, hence COALESCE
    // to 0.
    double ledgerDeposits() const
    {
        return mainDb()
            .scalar(QStringLiteral("SELECT COALESCE(SUM(txtCurVariz), 0) FROM Res_tblVariz WHERE AzKodamSystem = ?"), {cash::txt::kSourceTalar})
            .toDouble();
    }
    // Returns the refusal's text, or an empty string when the work goes through, so comparing with
    // an expected text also fails if nothing was refused. Exceptions other than UserRefusal pass
    // on to the caller.
    static QString refusalOf(const std::function<void()> &work)
    {
        try {
            work();
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return {};
    }
    // Set in SetUp from the stored contract; receipt() and the SQL helpers depend on it.
    qint64 contractId = 0;
};

TEST_F(ReceiptsTest, AReceiptWritesOneDepositAndTheContractsReceivedAndRemaining)
{
    ContractReceipts receipts(session);
    Receipt r = receipt(1500000);
    // As the receipts window writes: each write takes back the contract's version for the next.
    ContractLineWritten shown = receipts.insert(r, contractAsShown(contractId));
    // The insert has written r.cashRowId and r.id back into r. The receipt finds its deposit by
    // the first, and the deposit points back through IdInsert by the second.
    const auto ledger = mainDb().row(QStringLiteral("SELECT * FROM Res_tblVariz WHERE IdCur = ?"), {r.cashRowId});
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->value("txtCurVariz").toDouble(), 1500000);
    EXPECT_EQ(ledger->value("IdInsert").toLongLong(), r.id);
    EXPECT_EQ(ledger->value("AzKodamSystem").toString(), cash::txt::kSourceTalar);
    EXPECT_EQ(ledger->value("txtNameTaraf").toString(), r.partyName);
    EXPECT_EQ(ledger->value("txtDateVariz").toString(), r.date);
    EXPECT_EQ(contractReceived(), 1500000);
    const ContractRecord c = *ContractService(session).load(contractId);
    // 7,500,000 is left.
    EXPECT_EQ(c.amounts.remaining, 10000000 - 1000000 - 1500000);

    // Correcting the amount moves the deposit's amount only.
    r.amount = 2000000;
    // The date changes together with the amount, so that the checks below can tell whether the
    // correction also moves the deposit's date, which has to stay at 1403/02/10.
    r.date = QStringLiteral("1403/02/11");
    shown = receipts.update(r, shown.contract.loaded, shown.line);
    const auto after = mainDb().row(QStringLiteral("SELECT * FROM Res_tblVariz WHERE IdCur = ?"), {r.cashRowId});
    EXPECT_EQ(after->value("txtCurVariz").toDouble(), 2000000);
    EXPECT_EQ(after->value("txtDateVariz").toString(), QStringLiteral("1403/02/10"));
    EXPECT_EQ(contractReceived(), 2000000);

    // Uses the versions the update returned; those from the insert are out of date by now.
    // Removing the receipt takes its deposit along and brings the remaining amount back to
    // 10,000,000 - 1,000,000.
    receipts.remove(r.id, shown.contract.loaded, shown.line);
    EXPECT_EQ(count(QStringLiteral("Res_tblVariz")), 0);
    EXPECT_EQ(contractReceived(), 0);
    EXPECT_EQ(ContractService(session).load(contractId)->amounts.remaining, 9000000);
}

TEST_F(ReceiptsTest, ChecksAndRights)
{
    ContractReceipts receipts(session);
    struct Case {
        std::function<void(Receipt &)> change;
        QString refusal;
    } cases[] = {
        {[](Receipt &r) { r.date.clear(); }, texts::kReceiptDateMissing},
        {[](Receipt &r) { r.amount = 0; }, texts::kReceiptAmountMissing},
        {[](Receipt &r) { r.partyName.clear(); }, texts::kReceiptNameMissing},
    };
    // Each case starts from a valid receipt and clears one field, so the refusal has one possible
    // cause. validate() returns the text, while insert() throws it.
    for (const Case &c : cases) {
        Receipt r = receipt(100);
        c.change(r);
        EXPECT_EQ(ContractReceipts::validate(r), c.refusal);
        EXPECT_THROW(receipts.insert(r, contractAsShown(r.contractId)), UserRefusal);
    }
    // Below the contract form's level a payment is refused, and nothing of
    // it or the cash box written. The view level takes one; correcting it
    // needs 4, deleting 5.
    session.access.setLevel(kContractFeature, 2);
    // More than the 9,000,000 still open on the contract. At level 3 the same receipt is taken in
    // full, so the remaining amount is no upper limit for a payment.
    Receipt r = receipt(20000000);
    EXPECT_EQ(refusalOf([&] { receipts.insert(r, contractAsShown(r.contractId)); }), texts::kNoEditRight);
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 0);
    EXPECT_EQ(count(QStringLiteral("Res_tblVariz")), 0);
    EXPECT_EQ(contractReceived(), 0);
    session.access.setLevel(kContractFeature, 3);
    const db::Loaded shown = receipts.insert(r, contractAsShown(r.contractId)).line;
    EXPECT_GT(r.id, 0);
    EXPECT_EQ(contractReceived(), 20000000);
    session.access.setLevel(kContractFeature, 3);
    // The copy keeps the id and the cash row, so it stands for the same stored receipt with
    // another amount.
    Receipt corrected = r;
    corrected.amount = 200;
    // The contract's version is read afresh and the line's is current, which leaves the missing
    // right as the only reason to refuse.
    EXPECT_EQ(refusalOf([&] { receipts.update(corrected, contractAsShown(contractId), shown); }), texts::kNoEditRight);
    EXPECT_EQ(refusalOf([&] { receipts.remove(r.id, contractAsShown(contractId), shown); }), texts::kNoDeleteRight);
    session.access.setLevel(kContractFeature, 4);
    // Declared outside the macro, whose statement has a scope of its own; the removal below needs
    // the new line version. The refused attempts wrote nothing, so shown still serves for this
    // update.
    db::Loaded written = shown;
    EXPECT_NO_THROW(written = receipts.update(corrected, contractAsShown(contractId), shown).line);
    EXPECT_EQ(refusalOf([&] { receipts.remove(r.id, contractAsShown(contractId), written); }), texts::kNoDeleteRight);
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 1);
    EXPECT_EQ(count(QStringLiteral("Res_tblVariz")), 1);
    // Still one deposit, now 200 in place of 20,000,000: the correction changed the row and added
    // none.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT txtCurVariz FROM Res_tblVariz")).toDouble(), 200);
}

// What the boxes never let through is refused by the service too, before a
// receipt or its cash-box row is written; a date typed short is stored whole.
TEST_F(ReceiptsTest, TheServiceRefusesBadAmountsAndDatesItself)
{
    ContractReceipts receipts(session);
    session.access.setLevel(kContractFeature, 4);
    const QString badDate = calendar::badDateRefusal(texts::kReceiptDateBox), badAmount = checks::wrong(texts::kReceiptAmountBox);
    // The what text only labels a failing case. NaN needs a case of its own because it is false in
    // every ordered comparison, so neither a test for below zero nor one for above a limit catches
    // it.
    struct Case {
        const char *what;
        std::function<void(Receipt &)> change;
        QString refusal;
    } cases[] = {
        {"-3", [](Receipt &r) { r.amount = -3; }, badAmount},
        {"-20,000,000", [](Receipt &r) { r.amount = -20000000; }, badAmount},
        {"beyond the column", [](Receipt &r) { r.amount = 1e300; }, badAmount},
        {"not a number", [](Receipt &r) { r.amount = std::nan(""); }, badAmount},
        {"1403/13/45", [](Receipt &r) { r.date = QStringLiteral("1403/13/45"); }, badDate},
        {"abc", [](Receipt &r) { r.date = QStringLiteral("abc"); }, badDate},
        {"1405/13/40", [](Receipt &r) { r.date = QStringLiteral("1405/13/40"); }, badDate},
        {"Esfand 30 of a common year", [](Receipt &r) { r.date = QStringLiteral("1405/12/30"); }, badDate},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Receipt r = receipt(1000000);
        c.change(r);
        EXPECT_EQ(refusalOf([&] { receipts.insert(r, contractAsShown(r.contractId)); }), c.refusal);
    }
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 0);
    EXPECT_EQ(count(QStringLiteral("Res_tblVariz")), 0);
    // A correction is checked the same way.
    Receipt r = receipt(1000000);
    // Month and day in one digit each; both tables must hold the padded form, and padded dates
    // compare as text in calendar order.
    r.date = QStringLiteral("1403/2/9");
    const db::Loaded shown = receipts.insert(r, contractAsShown(r.contractId)).line;
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT DateCurTalar FROM Tal_CurQTalar")).toString(), QStringLiteral("1403/02/09"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT txtDateVariz FROM Res_tblVariz")).toString(), QStringLiteral("1403/02/09"));
    session.access.setLevel(kContractFeature, 4);
    r.amount = -3;
    EXPECT_EQ(refusalOf([&] { receipts.update(r, contractAsShown(contractId), shown); }), badAmount);
    // The refused correction left the deposit as it was.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT txtCurVariz FROM Res_tblVariz")).toDouble(), 1000000);
}

// A barcode read into the receipt's amount made the contract's remaining
// -6,259,882,907,845: a receipt takes at most the largest receipt, refused
// naming its box before the receipt, its cash-box row or the contract's
// received moves; an edit is checked the same way.
TEST_F(ReceiptsTest, AReceiptTakesAtMostTheLargestReceipt)
{
    ContractReceipts receipts(session);
    const double largest = figures::largest(figures::Kind::Receipt);
    const QString above = reader::texts::above(texts::kReceiptAmountBox, largest);
    // One above the limit tests the edge, the 13-digit number the scanned barcode.
    for (const double amount : {largest + 1, 6260100012345.0}) {
        SCOPED_TRACE(amount);
        Receipt r = receipt(amount);
        EXPECT_EQ(refusalOf([&] { receipts.insert(r, contractAsShown(r.contractId)); }), above);
    }
    EXPECT_EQ(count(QStringLiteral("Tal_CurQTalar")), 0);
    EXPECT_EQ(count(QStringLiteral("Res_tblVariz")), 0);
    EXPECT_EQ(contractReceived(), 0);
    Receipt r = receipt(1000000);
    const db::Loaded shown = receipts.insert(r, contractAsShown(r.contractId)).line;
    // A copy, so r keeps the amount that is stored.
    Receipt scanned = r;
    scanned.amount = 6260100012345;
    EXPECT_EQ(refusalOf([&] { receipts.update(scanned, contractAsShown(contractId), shown); }), above);
    EXPECT_EQ(contractReceived(), 1000000);
    EXPECT_EQ(ledgerDeposits(), 1000000);
    // The limit itself is accepted. It holds for one receipt and not for the sum: the contract's
    // received amount ends 1,000,000 above it.
    Receipt most = receipt(largest);
    EXPECT_NO_THROW(receipts.insert(most, contractAsShown(most.contractId)));
    EXPECT_EQ(contractReceived(), largest + 1000000);
}

// A payment is not a new price: a cashier with another VAT percent, or with
// no order settings at all, records receipts and the signed payable stays;
// a service added by that cashier is priced at the contract's own percent.
TEST_F(ReceiptsTest, PaymentsAndServicesByOtherUsersKeepTheSignedPrice)
{
    ContractRecord c = draft(QStringLiteral("تالار دو"), 100000000, 5000000);
    c.chargeVat = true;
    ContractService(session).insert(c); // 9 %
    const qint64 id = c.id;
    // 100,000,000 plus 9 % VAT.
    ASSERT_EQ(ContractService(session).load(id)->amounts.payable, 109000000);

    Session cashier = session;
    cashier.userCode = 8;
    cashier.userName = QStringLiteral("صندوقدار");
    // The settings row belongs to user 8 and carries 10 %, so a price worked out again for the
    // cashier would show 110,000,000.
    mainDb().insert(QStringLiteral("Res_tblSefareshSet"),
                    {{QStringLiteral("R_Code"), 8}, {QStringLiteral("txtDarsadMaliyat"), 10}, {QStringLiteral("chkMaliyat"), 1}});
    Session newcomer = session;
    newcomer.userCode = 9; // no order settings row
    Receipt first = receipt(20000000), second = receipt(30000000);
    first.contractId = second.contractId = id;
    ContractReceipts(cashier).insert(first, contractAsShown(first.contractId));
    const db::Loaded secondAt = ContractReceipts(newcomer).insert(second, contractAsShown(second.contractId)).line;
    ContractRecord stored = *ContractService(session).load(id);
    EXPECT_EQ(stored.amounts.vat, 9000000);
    EXPECT_EQ(stored.amounts.payable, 109000000);
    EXPECT_EQ(stored.received, 50000000);
    // 54,000,000; the contract's deposit counts beside the receipts.
    EXPECT_EQ(stored.amounts.remaining, 109000000 - 5000000 - 50000000);
    ContractReceipts(newcomer).remove(second.id, contractAsShown(id), secondAt);
    EXPECT_EQ(ContractService(session).load(id)->amounts.remaining, 109000000 - 5000000 - 20000000);

    // Code 5 is repeated in the line below, which takes its name from this entry too.
    HallService music{0, 5, QStringLiteral("موسيقي"), 1000000, false, false, true};
    ServiceCatalogue(session).insert(music);
    ContractServiceLine line;
    line.contractId = id;
    line.code = 5;
    line.name = music.name;
    line.count = 1;
    line.unitPrice = line.total = 1000000;
    ContractServices(cashier).insert(line, contractAsShown(id));
    stored = *ContractService(session).load(id);
    EXPECT_EQ(stored.amounts.servicesTotal, 1000000);
    EXPECT_EQ(stored.amounts.vat, 9090000); // 9 % of 101,000,000, not 10 %
    EXPECT_EQ(stored.amounts.payable, 110090000);
    // 101,000,000 + 9,090,000 = 110,090,000 payable, and 85,090,000 after the deposit and the one
    // receipt left.
    EXPECT_EQ(stored.amounts.remaining, 110090000 - 5000000 - 20000000);
}

// Random adds, corrections and deletions, some of which fail part-way (a
// party name too long for the column, after the deposit was written), some
// by a user without order settings. Whatever happens, the receipts, the
// contract's received amount and the deposits agree.
TEST_F(ReceiptsTest, ReceiptsContractAndLedgerAgreeThroughFailures)
{
    ContractReceipts receipts(session);
    // A fixed seed repeats the same sequence on each run, so the step number printed on failure
    // can be reproduced.
    QRandomGenerator random(4711);
    QVector<qint64> ids;
    int failures = 0;
    for (int step = 0; step < 60; ++step) {
        // Without a receipt only action 0, adding, is possible; otherwise 1 corrects and 2
        // deletes.
        const int action = random.bounded(ids.isEmpty() ? 1 : 3);
        // Fault 0 drops the order settings for this step, fault 1 spoils the name when the step
        // adds a receipt, and 2 to 5 change nothing.
        const int fault = random.bounded(6);
        if (fault == 0)
            mainDb().exec(QStringLiteral("DELETE FROM Res_tblSefareshSet"));
        try {
            if (action == 0) {
                Receipt r = receipt(double(random.bounded(1, 50)) * 10000);
                if (fault == 1)
                    r.partyName = QString(300, QLatin1Char('x'));
                receipts.insert(r, contractAsShown(r.contractId));
                ids << r.id;
            } else if (action == 1) {
                const QVector<Receipt> listed = receipts.list(contractId);
                auto r = *receipts.load(listed.at(random.bounded(int(listed.size()))).id);
                r.amount = double(random.bounded(1, 50)) * 10000;
                receipts.update(r, contractAsShown(contractId), r.loaded);
            } else {
                // The id leaves the list before the deletion is tried; if that throws, the handler
                // below puts it back.
                const qint64 id = ids.takeAt(random.bounded(int(ids.size())));
                receipts.remove(id, contractAsShown(contractId), receipts.load(id)->loaded);
            }
        } catch (const std::exception &) {
            ++failures;
            // After a failure the list is rebuilt from the stored receipts, so later steps pick
            // ids that exist.
            ids.clear();
            for (const Receipt &r : receipts.list(contractId))
                ids << r.id;
        }
        // The settings return before the next step, so the fault lasts for one step.
        if (fault == 0)
            orderSettings(9, true);
        const double sum = receipts.total(contractId);
        // Exact comparison of doubles holds here: the amounts are whole multiples of 10,000 and
        // their sum stays small.
        ASSERT_EQ(contractReceived(), sum) << step;
        ASSERT_EQ(ledgerDeposits(), sum) << step;
        // The join counts receipts whose deposit points back to them, and the count after it rules
        // out deposits without a receipt.
        ASSERT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Tal_CurQTalar c JOIN Res_tblVariz v ON v.IdCur = c.R_ID_Sandoq "
                                                 "AND v.IdInsert = c.IdCurTalar")).toInt(),
                  count(QStringLiteral("Tal_CurQTalar")))
            << step;
        ASSERT_EQ(count(QStringLiteral("Res_tblVariz")), count(QStringLiteral("Tal_CurQTalar"))) << step;
    }
    // Proves that the failure path was really taken; otherwise the loop would show nothing about
    // it.
    EXPECT_GT(failures, 1);
}

} // namespace
