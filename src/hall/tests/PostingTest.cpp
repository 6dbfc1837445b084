/*
 * Checks how a hall contract becomes an accounting voucher, from the request given to
 * ContractPosting to the rows left in AccMaster and AccSubMaster. The fixture prepares numbering,
 * account slots, a hall and a party; tests then store contracts and receipts through their
 * services, post them and read the voucher back with plain SQL. Version stamps run through it all:
 * a posting, update or removal passes the stamp its caller last saw, so a test has to read again
 * after a write before it acts on the same record. Later tests cover what a posting locks: the
 * price, the state and the receipts it counted.
 */
#include "hall/core/ContractPosting.h"
#include "common/testing/NamedRows.h"
#include "common/db/DbTexts.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"
#include "hall/core/Contracts.h"
#include "hall/core/HallTexts.h"
#include "hall/core/Receipts.h"
#include "hall/core/ServiceCatalogue.h"
#include "hall/core/TimeSlots.h"
#include "hall/tests/HallTestBase.h"

#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/AppSettings.h"

using namespace tarvelo;
using namespace tarvelo::hall;
namespace acc = tarvelo::accounting::core;

namespace {

// A year with accounting settings, the hall's account codes, a hall with a
// cost centre and the party's companies-and-persons entry.
class PostingTest : public tests::HallTest {
protected:
    // The base fixture runs first because the rest writes through its session and mainDb().
    // Accounts are stored by slot, and codes.codes[i] holds slot i + 1, so index 6 is slot 7 and
    // index 11 is slot 12. Cost centre 0012 and floating code 000077 come back in the voucher
    // lines the tests read.
    void SetUp() override
    {
        HallTest::SetUp();
        numbering(false, true);
        HallAccountCodes codes;
        codes.codes[6] = lit(u"2050001");           // deposits
        codes.codes[8] = lit(u"4010001");           // contract total: general and subsidiary
        codes.codes[9] = lit(u"1010002000123");     // cash and bank: down to the detail
        codes.codes[10] = lit(u"1030001");
        codes.codes[11] = lit(u"1040001");
        HallAccountCodeStore(session).insert(codes);
        for (const QString &code : codes.codes)
            fixture::ensureAccountCode(mainDb(), 1403, code);
        fixture::putRow(mainDb(), lit(u"Tal_TalarName"), {{lit(u"MahalSefaresh"), lit(u"تالار يك")}, {lit(u"CodeMarkaz"), lit(u"0012")}});
        // A request names its party by this row's id, which is separate from code 12, the
        // partyCode the contracts carry.
        partyId = mainDb().insert(lit(u"Res_Company"), {{lit(u"FlagAshkhas"), 1}, {lit(u"FirstName"), lit(u"علي")}, {lit(u"LastName"), lit(u"رضايي")},
                                                     {lit(u"CodeHesabdari"), lit(u"000077")}, {lit(u"FlagRaked"), 0}},
                                  lit(u"IdCompany"));
    }
    // Reads the stored settings and changes only the two flags, so the rest of the year's settings
    // survive the save. The stamp is taken afresh for the save, which lets a test switch numbering
    // several times without carrying a version along.
    void numbering(bool daily, bool sequential)
    {
        acc::AccountingSettings a = acc::AccountingSettingsStore(mainDb(), 1403).read();
        a.dailyNumbers = daily;
        a.automaticNumber = sequential;
        acc::AccountingSettingsStore(mainDb(), 1403).save(a, session.access, session.security(), acc::AccountingSettingsStore(mainDb(), 1403).stampOf());
    }
    // A contract payable 1,090,000 (1,000,000 and 9 % tax) with `deposit` and receipts.
    Stamped<ContractRecord> contract(double deposit, QVector<double> receipts = {}, QString hall = lit(u"تالار يك"))
    {
        // Neither the deposit nor the receipts enter the payable; they only decide how the
        // voucher's debit side is split.
        ContractRecord c;
        c.signDate = lit(u"1403/02/01");
        c.runDate = lit(u"1403/03/15");
        c.party = lit(u"علي رضايي");
        c.partyCode = 12;
        c.hall = hall;
        c.menu = lit(u"منوي طلايي");
        c.menuAmount = 1000000;
        c.chargeVat = true;
        c.deposit = deposit;
        ContractService(session).insert(c, [](const QVector<SlotClash> &) { return true; }); // many bookings of one slot
        // Receipts go in one by one, each against the contract as it stands by then, since the
        // receipt before it may have changed the contract's version.
        for (double amount : receipts) {
            Receipt r;
            r.contractId = c.id;
            r.partyCode = 12;
            r.partyName = c.party;
            r.date = lit(u"1403/02/20");
            r.amount = amount;
            ContractReceipts(session).insert(r, contractAsShown(c.id));
        }
        // Loaded again because the amounts and the stamp may have moved since the insert; callers
        // edit and post from this copy.
        return *ContractService(session).load(c.id);
    }
    // The defaults make a request that posts, and the refusal tests spoil it case by case. The
    // number is text, as typed, and has no effect when the year numbers its vouchers itself.
    PostingRequest request(const ContractRecord &c, const QString &number = lit(u"1")) const
    {
        return {c.id, partyId, number, lit(u"1403/03/15"), lit(u"صدور سند اتوماتيك قرارداد")};
    }
    // The contract's version as a list read just now shows it.
    db::Loaded listedNow(qint64 id) const
    {
        // A contract that cannot be loaded, such as id 0, gets a placeholder stamp, so the request
        // still reaches post() and the refusal comes from there, not from an empty optional here.
        const auto c = ContractService(session).load(id);
        return c ? c->loaded : db::Loaded(QByteArrayLiteral("none listed"));
    }
    // The posting of `r` from a list read just now.
    int post(const PostingRequest &r) const { return ContractPosting(session).post(r, listedNow(r.contractId)); }
    // Catches UserRefusal alone, so another exception still fails the test as an error. Work that
    // goes through returns a null string, and a refusal that did not come shows as a mismatch.
    QString refusalOf(const std::function<void()> &work) const
    {
        try {
            work();
        } catch (const UserRefusal &r) {
            return r.text();
        }
        return {};
    }
    // One voucher line as stored: the account code in parts of 3, 4 and 6 digits, the floating
    // code in etf, the cost centre in markaz, then the two money sides and the line's number.
    struct Row {
        QString col, moeen, tafsili, etf, markaz;
        double debit, credit;
        int number;
    };
    // Sorting by NumberRadif gives the index a meaning: in a contract's first voucher, row 0 is
    // the cash line and row 1 the contract total. The year is fixed at 1403, so the voucher number
    // alone is enough.
    QVector<Row> rows(int voucher) const
    {
        QVector<Row> out;
        for (const QSqlRecord &r :
             mainDb().rows(lit(u"SELECT CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad, Etf, CodeMarkazSanad, Bedehkar, Bestankar, "
                                u"NumberRadif FROM AccSubMaster WHERE YearWork = 1403 AND R_NumberSanad = ? ORDER BY NumberRadif"),
                           {voucher}))
            out.push_back({r.value(0).toString(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                           r.value(4).toString(), r.value(5).toDouble(), r.value(6).toDouble(), r.value(7).toInt()});
        return out;
    }
    qint64 partyId = 0;
};

// Cash is debited with the receipts, the deposit account with the deposit, and the contract total
// is credited. Slot 12 takes the rest, 1,090,000 less deposit less receipts: a debit above zero, a
// credit below it, and no line at zero.
TEST_F(PostingTest, TheVoucherBalancesWhateverWasPaidAndCountsTheDepositOnce)
{
    // The cases walk the rest across zero: 100,000 and 500,000 leave 490,000 owed, 90,000 and
    // 1,000,000 leave nothing, and 500,000 with 700,000 overshoots by 110,000, which is credited.
    struct Case {
        const char *name;
        double deposit;
        QVector<double> receipts;
        double cash;
        std::optional<std::pair<double, double>> rest; // slot 12: debit, credit
    } cases[] = {
        {"remaining above zero", 100000, {200000, 300000}, 500000, std::pair{490000.0, 0.0}},
        {"paid exactly", 90000, {1000000}, 1000000, std::nullopt},
        {"nothing paid", 0, {}, 0, std::pair{1090000.0, 0.0}},
        {"paid over", 500000, {700000}, 700000, std::pair{0.0, 110000.0}},
    };
    int expectedNumber = 0;
    for (const Case &k : cases) {
        const ContractRecord c = contract(k.deposit, k.receipts);
        ASSERT_EQ(c.amounts.payable, 1090000) << k.name;
        // The typed number is 0, yet the voucher gets the year's next number: sequential numbering
        // overrules the text of the request.
        const int number = post(request(c, lit(u"0")));
        EXPECT_EQ(number, ++expectedNumber) << k.name; // sequential numbering of the year
        const QVector<Row> r = rows(number);
        // Cash and contract total have a line in each case, even a cash line of 0 when nothing was
        // paid; the deposit and the rest have one only when they are not zero. The ASSERT guards
        // the indexing below.
        ASSERT_EQ(r.size(), 2 + (k.deposit > 0 ? 1 : 0) + (k.rest ? 1 : 0)) << k.name;
        // Cash and bank, down to the detail, on the party's floating code:
        // what the receipts brought into the cash box.
        EXPECT_EQ(r[0].number, 1);
        EXPECT_EQ(r[0].col + r[0].moeen + r[0].tafsili, lit(u"1010002000123"));
        EXPECT_EQ(r[0].debit, k.cash) << k.name;
        EXPECT_EQ(r[0].etf, lit(u"000077"));
        // The contract total under the hall's cost centre.
        EXPECT_EQ(r[1].number, 2);
        EXPECT_EQ(r[1].col + r[1].moeen + r[1].tafsili, lit(u"4010001000000"));
        EXPECT_EQ(r[1].credit, 1090000);
        EXPECT_EQ(r[1].markaz, lit(u"0012"));
        EXPECT_TRUE(r[1].etf.isEmpty());
        // Paid over, for example, debits 700,000 and 500,000 and credits 1,090,000 and 110,000,
        // which is 1,200,000 on both sides.
        double debit = 0, credit = 0;
        for (const Row &row : r) {
            debit += row.debit;
            credit += row.credit;
        }
        EXPECT_EQ(debit, credit) << k.name;
        // Index of the next optional line: 2 without a deposit line, 3 after one. Comparing the
        // stored number with next + 1 also shows that a line left out makes no gap in the
        // numbering.
        int next = 2;
        if (k.deposit > 0) {
            // The deposit, which never passed through the cash box, on its own account.
            EXPECT_EQ(r[next].col + r[next].moeen, lit(u"2050001"));
            EXPECT_EQ(r[next].debit, k.deposit) << k.name;
            EXPECT_EQ(r[next].etf, lit(u"000077"));
            ++next;
        }
        if (k.rest) {
            EXPECT_EQ(r[next].number, next + 1);
            EXPECT_EQ(r[next].col + r[next].moeen, lit(u"1040001"));
            EXPECT_EQ(r[next].debit, k.rest->first) << k.name;
            EXPECT_EQ(r[next].credit, k.rest->second) << k.name;
            EXPECT_EQ(r[next].etf, lit(u"000077"));
        }
        const auto head = mainDb().row(lit(u"SELECT TypeSanad, NoeSabt, SanadIsMovazeneh, DateSanad, DescriptionSanad, UserNewSanad "
                                            u"FROM AccMaster WHERE YearWork = 1403 AND NumberSanad = ?"),
                                       {number});
        ASSERT_TRUE(head) << k.name;
        EXPECT_EQ(head->value(0).toInt(), 8);
        EXPECT_EQ(head->value(1).toString(), acc::texts::kTemporary);
        EXPECT_EQ(head->value(2).toInt(), 1);
        EXPECT_EQ(head->value(3).toString(), lit(u"1403/03/15"));
        EXPECT_EQ(head->value(5).toString(), session.userName);
        // The contract is read again because the posting writes its mark and voucher number there,
        // beside the voucher itself.
        const ContractRecord marked = *ContractService(session).load(c.id);
        EXPECT_TRUE(marked.posted) << k.name;
        EXPECT_EQ(marked.voucherNumber, number) << k.name;
    }
    EXPECT_TRUE(ContractPosting(session).unposted().isEmpty());
}

// SetUp gives a cost centre to تالار يك only. The posting has to go through all the same, with the
// centre left empty on the second line, the contract total.
TEST_F(PostingTest, AHallWithoutACostCentreRowPostsWithAnEmptyOne)
{
    const ContractRecord c = contract(0, {}, lit(u"تالار دو"));
    const int number = post(request(c));
    EXPECT_TRUE(rows(number)[1].markaz.isEmpty());
}

// Where two faults meet, the expected text shows which check comes first: a missing contract
// before a missing number, and an impossible date before a wrong year, since 1405/12/30 is refused
// as a bad date although 1405 is not the working year either. 1402/12/29 is a real date and gets
// as far as the year check.
TEST_F(PostingTest, RefusalsComeInOrderAndWriteNothing)
{
    const ContractRecord c = contract(100000);
    // Registered but without CodeHesabdari, so it passes the party check and fails on the floating
    // code. Its id is read back as the highest in the table.
    mainDb().insert(lit(u"Res_Company"), {{lit(u"FlagAshkhas"), 0}, {lit(u"CompanyName"), lit(u"بي كد")}, {lit(u"FlagRaked"), 0}});
    const qint64 noFloating = mainDb().scalar(lit(u"SELECT MAX(IdCompany) FROM Res_Company")).toLongLong();
    struct Case {
        const char *name;
        std::function<void(PostingRequest &)> change;
        QString refusal;
    } cases[] = {
        {"no contract chosen", [](PostingRequest &r) { r.contractId = 0; r.numberText.clear(); }, texts::kPostNoContract},
        {"no number (manual)", [](PostingRequest &r) { r.numberText = lit(u"  "); }, texts::kPostNoNumber},
        {"no date", [](PostingRequest &r) { r.date.clear(); }, texts::kPostNoDate},
        {"month 13, day 40", [](PostingRequest &r) { r.date = lit(u"1403/13/40"); }, calendar::badDateRefusal(acc::texts::kVoucherDateBox)},
        {"Esfand 30 of a common year", [](PostingRequest &r) { r.date = lit(u"1405/12/30"); }, calendar::badDateRefusal(acc::texts::kVoucherDateBox)},
        {"no description", [](PostingRequest &r) { r.description = lit(u" "); }, texts::kPostNoDescription},
        {"party not registered", [](PostingRequest &r) { r.partyId = 9999; }, texts::kPostNoParty},
        {"no party chosen", [](PostingRequest &r) { r.partyId = 0; }, texts::kPostNoParty},
        {"party without floating code", [&](PostingRequest &r) { r.partyId = noFloating; }, texts::kPostNoFloatingCode},
        {"date of another year", [](PostingRequest &r) { r.date = lit(u"1402/12/29"); }, acc::texts::kYearMismatch},
    };
    // The case without a number needs manual numbering; with daily numbers, for instance, a blank
    // number posts.
    numbering(false, false);
    for (const Case &k : cases) {
        PostingRequest r = request(c);
        k.change(r);
        EXPECT_EQ(refusalOf([&] { post(r); }), k.refusal) << k.name;
    }
    // Any one of slots 9 to 12 unset refuses, slot 11 too.
    for (int slot : {9, 10, 11, 12}) {
        // Each round empties one slot and puts it back, so the slots are tried alone. The
        // restoring save must pass the stamp that update() returned, because the one loaded before
        // the clearing is out of date by then.
        auto codes = *HallAccountCodeStore(session).loadStored();
        const QString kept = codes.codes[slot - 1];
        codes.codes[slot - 1].clear();
        const db::Loaded cleared = HallAccountCodeStore(session).update(codes, codes.loaded);
        EXPECT_EQ(refusalOf([&] { post(request(c)); }), texts::kPostSlotsMissing) << slot;
        codes.codes[slot - 1] = kept;
        HallAccountCodeStore(session).update(codes, cleared);
    }
    // After all these refusals there is no voucher head, no line and no mark on the contract: a
    // refusal leaves nothing half done.
    EXPECT_EQ(count(lit(u"AccMaster")), 0);
    EXPECT_EQ(count(lit(u"AccSubMaster")), 0);
    EXPECT_FALSE(ContractService(session).load(c.id)->posted);

    // A manual number already taken in the year is refused inside the posting.
    const int first = post(request(c, lit(u"5")));
    EXPECT_EQ(first, 5);
    const ContractRecord other = contract(0);
    EXPECT_EQ(refusalOf([&] { post(request(other, lit(u"5"))); }), acc::texts::kNumberTaken);
    // A date before the voucher numbered below is refused.
    PostingRequest early = request(other, lit(u"6"));
    // Number 6 would follow voucher 5, dated 1403/03/15, so this date would run backwards; the
    // refusal quotes the date of voucher 5.
    early.date = lit(u"1403/03/01");
    EXPECT_EQ(refusalOf([&] { post(early); }),
              acc::texts::kDateNotBeforeStart + lit(u"1403/03/15") + acc::texts::kDateNotBeforeEnd);
    EXPECT_EQ(count(lit(u"AccMaster")), 1);
}

// The amounts a posting works out are held to the books' largest as typed
// lines are: set below the contract's payable, the posting is refused naming
// the line, and nothing is written.
TEST_F(PostingTest, AnAmountAboveTheBooksLargestIsNotPosted)
{
    const Stamped<ContractRecord> c = contract(0);
    AppSettings::setValue(lit(u"Figures/LargestEntry"), lit(u"1000000")); // the payable is 1,090,000
    const QString refusal = refusalOf([&] { post(request(c)); });
    EXPECT_TRUE(refusal.contains(acc::texts::kInRow)) << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(lit(u"1,000,000"))) << refusal.toStdString();
    EXPECT_EQ(count(lit(u"AccMaster")), 0);
    EXPECT_EQ(count(lit(u"AccSubMaster")), 0);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT ChkSodorAccSanad FROM Tal_Qarardad WHERE IDQarardad = ?"), {c.id}).toInt(), 0);
    // Lifts the limit again. The checks above are EXPECTs, which carry on after a failure, so the
    // reset is still reached. The same request then posts as number 1, which shows that the
    // refused attempt used up no number.
    AppSettings::setValue(lit(u"Figures/LargestEntry"), QVariant());
    EXPECT_EQ(post(request(c)), 1);
}

// The second workstation is a copy of the session with database connections of its own. Its stamp
// is taken before the first posting and is stale when used, yet the refusal has to say that the
// contract is posted, not merely that it changed.
TEST_F(PostingTest, AContractIsPostedOnceEvenFromTwoWorkstations)
{
    const ContractRecord c = contract(100000);
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const db::Loaded listedAtOther = listedNow(c.id);
    EXPECT_EQ(post(request(c)), 1);
    // The other workstation still lists it, and posts from its stale list.
    EXPECT_EQ(refusalOf([&] { ContractPosting(other).post(request(c), listedAtOther); }), texts::kAlreadyPosted);
    EXPECT_EQ(count(lit(u"AccMaster")), 1);
    // One voucher of four lines: cash 0, contract total 1,090,000, deposit 100,000 and the
    // remaining 990,000.
    EXPECT_EQ(count(lit(u"AccSubMaster")), 4);
}

// Works in both directions: a posted contract refuses a new price and a cancellation, and a
// cancelled one refuses to be posted. Remarks and the Performed state stay open, as they touch no
// amount in the voucher.
TEST_F(PostingTest, APostedContractKeepsItsPriceAndStateAndACancelledOneIsNotPosted)
{
    const auto toPost = contract(100000, {200000});
    const int number = post(request(toPost));
    // Read again because the posting wrote to the contract; the stamp in toPost no longer fits an
    // update.
    const auto c = *ContractService(session).load(toPost.id);
    orderSettings(10, true); // the tax percent changed since

    // Priced fields, its services and its cancellation are refused.
    struct Case {
        const char *name;
        std::function<void(ContractRecord &)> change;
        QString refusal;
    } cases[] = {
        {"menu", [](ContractRecord &x) { x.menuAmount = 1500000; }, texts::kPostedPriceFixed},
        {"deposit", [](ContractRecord &x) { x.deposit = 0; }, texts::kPostedPriceFixed},
        {"discount", [](ContractRecord &x) { x.customerDiscount = 10000; }, texts::kPostedPriceFixed},
        {"tax", [](ContractRecord &x) { x.chargeVat = false; }, texts::kPostedPriceFixed},
        {"cancelled", [](ContractRecord &x) { x.status = Cancelled; }, texts::kPostedNoCancel},
    };
    for (const Case &k : cases) {
        // Each case edits a fresh copy of c under the same stamp, which stays good because a
        // refused update writes nothing.
        ContractRecord edited = c;
        k.change(edited);
        EXPECT_EQ(refusalOf([&] { ContractService(session).update(edited, c.loaded); }), k.refusal) << k.name;
    }
    // A service line would raise the contract by 50,000, so it meets the same refusal as a direct
    // change of price.
    ContractServiceLine line;
    line.contractId = c.id;
    line.code = 1;
    line.total = 50000;
    EXPECT_EQ(refusalOf([&] { ContractServices(session).insert(line, contractAsShown(c.id)); }), texts::kPostedPriceFixed);

    // Its texts may change; the amounts stay as posted, whatever the user's percent.
    ContractRecord remarks = c;
    remarks.remarks = lit(u"سالن بالا");
    remarks.status = Performed;
    ContractService(session).update(remarks, c.loaded);
    ContractRecord stored = *ContractService(session).load(c.id);
    EXPECT_EQ(stored.remarks, lit(u"سالن بالا"));
    // At the new 10 % the tax would be 100,000 and the payable 1,100,000; the old figures show
    // that the save did not work them out again.
    EXPECT_EQ(stored.amounts.payable, 1090000);
    EXPECT_EQ(stored.amounts.vat, 90000);
    EXPECT_TRUE(stored.posted);
    EXPECT_EQ(stored.voucherNumber, number);

    // A cancelled contract is no income.
    auto cancelled = contract(0);
    cancelled.status = Cancelled;
    ContractService(session).update(cancelled, cancelled.loaded);
    EXPECT_EQ(refusalOf([&] { post(request(cancelled, lit(u"2"))); }), texts::kPostCancelled);
    EXPECT_FALSE(ContractService(session).load(cancelled.id)->posted);

    // A deposit needs the deposit account set; a contract without one does not.
    auto codes = *HallAccountCodeStore(session).loadStored();
    // Index 6 is slot 7. It is required only when there is a deposit to book: the contract with
    // 50,000 is refused, the one with 0 posts and becomes the second voucher.
    codes.codes[6].clear();
    HallAccountCodeStore(session).update(codes, codes.loaded);
    const ContractRecord withDeposit = contract(50000), without = contract(0);
    EXPECT_EQ(refusalOf([&] { post(request(withDeposit, lit(u"3"))); }), texts::kPostSlotsMissing);
    EXPECT_NO_THROW(post(request(without, lit(u"3"))));
    EXPECT_EQ(count(lit(u"AccMaster")), 2);
}

// The same ContractPosting is asked again after a voucher, after a change of numbering and after
// the settings are deleted. Each answer fits the state at that moment, so prepare() must not keep
// settings from an earlier call.
TEST_F(PostingTest, PrepareFollowsTheYearsNumbering)
{
    const ContractRecord c = contract(100000);
    ContractPosting posting(session);
    PostingSetup sequential = posting.prepare(c);
    EXPECT_EQ(sequential.numbering, PostingSetup::Numbering::Sequential);
    EXPECT_EQ(sequential.notice, texts::kSequentialNumbering);
    EXPECT_EQ(sequential.proposedNumber, 1);
    EXPECT_TRUE(sequential.proposedDate.isEmpty()); // no voucher yet: the date box stays
    EXPECT_EQ(sequential.description, texts::kPostingDescriptionStart + lit(u"1") + texts::kPostingDescriptionName + c.party);
    post(request(c));
    const ContractRecord next = contract(0);
    sequential = posting.prepare(next);
    // Both proposals follow the voucher just posted: its number plus one, and its date.
    EXPECT_EQ(sequential.proposedNumber, 2);
    EXPECT_EQ(sequential.proposedDate, lit(u"1403/03/15"));

    numbering(false, false);
    const PostingSetup manual = posting.prepare(next);
    EXPECT_EQ(manual.numbering, PostingSetup::Numbering::Manual);
    EXPECT_TRUE(manual.numberButton);
    EXPECT_EQ(posting.proposeNumber(), 2);

    // post() looks for the settings itself and does not rely on an earlier prepare() having found
    // them.
    mainDb().exec(lit(u"DELETE FROM AccSetting"));
    EXPECT_EQ(refusalOf([&] { posting.prepare(next); }), texts::kNoAccountingSettings);
    EXPECT_EQ(refusalOf([&] { post(request(next, lit(u"2"))); }), texts::kNoAccountingSettings);
}

// Daily numbers are built from the date: 1403/01/05 gives 105001, which is month 1, day 05 and the
// day's first voucher, 001. Both flags are on here, and the daily one wins.
TEST_F(PostingTest, DailyNumbersComeFromTheVoucherDate)
{
    numbering(true, true);
    const ContractRecord c = contract(100000);
    const PostingSetup daily = ContractPosting(session).prepare(c);
    EXPECT_EQ(daily.numbering, PostingSetup::Numbering::Daily);
    EXPECT_FALSE(daily.dateButton);
    PostingRequest r = request(c, QString()); // the number box stays empty
    r.date = lit(u"1403/01/05");
    EXPECT_EQ(post(r), 105001);
    const ContractRecord second = contract(0);
    PostingRequest r2 = request(second, QString());
    r2.date = lit(u"1403/1/5"); // typed short, the same day: the day's next number
    EXPECT_EQ(post(r2), 105002);
    // The short form is stored padded, so both vouchers of the day carry the same date text.
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT DateSanad FROM AccMaster WHERE NumberSanad = 105002")).toString(), lit(u"1403/01/05"));
    PostingRequest bad = request(contract(0), QString());
    bad.date = lit(u"1403/13/40");
    EXPECT_EQ(refusalOf([&] { post(bad); }), calendar::badDateRefusal(acc::texts::kVoucherDateBox));
}

// A code may stop at 3, 7 or 13 digits, and the parts not given are filled with zeros. The other
// lengths tried, a letter among the digits and an empty code give no split.
TEST_F(PostingTest, CodesSplitByTheirLength)
{
    struct Case {
        const char *code;
        std::optional<QString> parts;
    } cases[] = {
        {"401", lit(u"401|0000|000000")},
        {"4010001", lit(u"401|0001|000000")},
        {"4010001000123", lit(u"401|0001|000123")},
        {"40100", std::nullopt},
        {"401000a", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &k : cases) {
        const auto split = ContractPosting::splitCode(QString::fromUtf8(k.code));
        ASSERT_EQ(split.has_value(), k.parts.has_value()) << k.code;
        if (split)
            EXPECT_EQ(split->col + lit(u"|") + split->moeen + lit(u"|") + split->tafsili, *k.parts) << k.code;
    }
}

// Blanks are evened out before the match: one in front, two between and one behind still find the
// party, whose first and last names are stored in separate columns.
TEST_F(PostingTest, ThePartyIsProposedByName)
{
    const QVector<PostingParty> parties = ContractPosting(session).parties();
    EXPECT_EQ(ContractPosting::proposedParty(parties, lit(u" علي  رضايي ")), partyId);
    EXPECT_FALSE(ContractPosting::proposedParty(parties, lit(u"ناشناس")));
    EXPECT_FALSE(ContractPosting::proposedParty(parties, QString()));
}

} // namespace

namespace {

// A receipt counted in the contract's posted voucher, corrected or deleted
// from another workstation afterwards, would leave the voucher debiting cash
// that is in neither the cash box nor the contract: refused, naming the
// voucher, with nothing changed. A payment taken after the posting belongs to
// no voucher yet: it is corrected freely, and the contract's next posting
// counts it (cash in, so much less owed), after which it is held too.
TEST_F(PostingTest, AReceiptBelongsToTheVoucherThatCountedItAndALaterOneToTheNextPosting)
{
    // Of the 1,090,000 payable, 600,000 is received and counted, so the first voucher leaves
    // 490,000 owed. The amounts below go on from there.
    const ContractRecord c = contract(0, {600000});
    const QVector<Receipt> before = ContractReceipts(session).list(c.id);
    ASSERT_EQ(before.size(), 1);
    const int number = post(request(c));
    const QString counted = texts::kReceiptInVoucherStart + QString::number(number) + texts::kReceiptInVoucherEnd;

    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const ContractReceipts atOther(other);
    // Loaded after the posting, so the stamp is current and the refusal comes from the voucher,
    // not from a version clash.
    auto corrected = *atOther.load(before[0].id);
    EXPECT_TRUE(corrected.counted);
    corrected.amount = 60000;
    EXPECT_EQ(refusalOf([&] { atOther.update(corrected, contractAsShown(c.id), corrected.loaded); }), counted);
    EXPECT_EQ(refusalOf([&] { atOther.remove(before[0].id, contractAsShown(c.id), corrected.loaded); }), counted);
    // The amount stands in four places: the receipt, its cash box row, the contract's received
    // total and the voucher's cash line. The refusals have to leave them all at 600,000.
    EXPECT_EQ(ContractReceipts(session).list(c.id)[0].amount, 600000);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtCurVariz FROM Res_tblVariz WHERE IdCur = ?"), {before[0].cashRowId}).toDouble(), 600000);
    EXPECT_EQ(ContractService(session).load(c.id)->received, 600000);
    EXPECT_EQ(rows(number)[0].debit, 600000);

    // Taken after the posting: no voucher holds it, so it is corrected.
    Receipt later;
    later.contractId = c.id;
    later.partyCode = 12;
    later.partyName = c.party;
    later.date = lit(u"1403/03/20");
    later.amount = 490000;
    // insert() and update() hand back the line's new stamp, and the next change must pass the
    // latest one. Corrected to 390,000, the receipt brings the received total to 600,000 + 390,000
    // = 990,000.
    const db::Loaded laterAt = atOther.insert(later, contractAsShown(c.id)).line;
    EXPECT_FALSE(later.counted);
    later.amount = 390000;
    const db::Loaded laterFixed = atOther.update(later, contractAsShown(c.id), laterAt).line;
    EXPECT_EQ(ContractService(session).load(c.id)->received, 990000);
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT txtCurVariz FROM Res_tblVariz WHERE IdCur = ?"), {later.cashRowId}).toDouble(), 390000);

    // The posting list offers the contract again, and the next posting counts only it.
    bool listed = false;
    for (const ContractRecord &u : ContractPosting(session).unposted())
        listed = listed || u.id == c.id;
    EXPECT_TRUE(listed);
    const int next = post(request(c, lit(u"2")));
    const QVector<Row> lines = rows(next);
    // Only two lines this time: 390,000 into cash and the same off what the party owes in slot 12,
    // which falls from 490,000 to 100,000. The contract total is not credited again, or the income
    // would be booked twice.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].col + lines[0].moeen + lines[0].tafsili, lit(u"1010002000123"));
    EXPECT_EQ(lines[0].debit, 390000);
    EXPECT_EQ(lines[1].col + lines[1].moeen, lit(u"1040001"));
    EXPECT_EQ(lines[1].credit, 390000);
    EXPECT_EQ(lines[0].etf, lit(u"000077"));
    EXPECT_EQ(rows(number)[0].debit, 600000); // the first voucher is left as it was
    const QString countedLater = texts::kReceiptInVoucherStart + QString::number(next) + texts::kReceiptInVoucherEnd;
    // This copy is read after the second posting, so its refusal names that voucher. laterFixed is
    // older and fails on its version instead, which shows that the version is checked before the
    // voucher.
    auto laterShown = *atOther.load(later.id);
    EXPECT_EQ(laterShown.voucherNumber, next);
    laterShown.amount = 1;
    EXPECT_EQ(refusalOf([&] { atOther.update(laterShown, contractAsShown(c.id), laterShown.loaded); }), countedLater);
    // A window that showed it before the posting is told it changed, and nothing moves.
    EXPECT_EQ(refusalOf([&] { atOther.remove(later.id, contractAsShown(c.id), laterFixed); }), db::texts::kChangedElsewhere);
    EXPECT_EQ(ContractService(session).load(c.id)->received, 990000);
    // Nothing is left for a third posting.
    EXPECT_EQ(refusalOf([&] { post(request(c, lit(u"3"))); }), texts::kAlreadyPosted);
    for (const ContractRecord &u : ContractPosting(session).unposted())
        EXPECT_NE(u.id, c.id);
}

// A database from before receipts were marked: every receipt of a posted
// contract was in its voucher and stays held by it; a receipt of a contract
// not yet posted is free and is counted by its first posting.
TEST_F(PostingTest, AnUpgradedDatabaseKeepsThePostedReceiptsWithTheirVoucher)
{
    // Two receipts on the posted contract and one on the open one: the upgrade has to mark both of
    // the first and leave the other free.
    const ContractRecord posted = contract(0, {600000, 100000}), open = contract(0, {250000}, lit(u"تالار دو"));
    const int number = post(request(posted));
    const db::Database &d = mainDb();
    // Takes the hall schema back to before its step 3: the two mark columns go, and so does the
    // version row, without which the step counts as not yet done. The upgrade then has exactly one
    // step to run.
    d.exec(lit(u"ALTER TABLE Tal_CurQTalar DROP COLUMN ChkSodorAccSanad"));
    d.exec(lit(u"ALTER TABLE Tal_CurQTalar DROP COLUMN NumberAccSanad"));
    d.exec(lit(u"DELETE FROM SchemaVersion WHERE Area = 'hall' AND Number = 3"));
    EXPECT_EQ(db::SchemaRegistry::instance().upgrade(d).size(), 1);

    const ContractReceipts receipts(session);
    for (const Receipt &r : receipts.list(posted.id)) {
        EXPECT_TRUE(r.counted);
        EXPECT_EQ(r.voucherNumber, number);
    }
    auto held = *receipts.load(receipts.list(posted.id)[0].id);
    held.amount = 1;
    EXPECT_EQ(refusalOf([&] { receipts.update(held, contractAsShown(posted.id), held.loaded); }),
              texts::kReceiptInVoucherStart + QString::number(number) + texts::kReceiptInVoucherEnd);
    auto free = *receipts.load(receipts.list(open.id)[0].id);
    EXPECT_FALSE(free.counted);
    free.amount = 300000;
    EXPECT_NO_THROW(receipts.update(free, contractAsShown(open.id), free.loaded));
    // The corrected 300,000, not the first 250,000, reaches the cash line, and this posting marks
    // the receipt as counted.
    EXPECT_EQ(rows(post(request(open, lit(u"2"))))[0].debit, 300000);
    EXPECT_TRUE(receipts.list(open.id)[0].counted);
}

} // namespace
