/*
 * Checks the rules for a cheque's four flags without a database, then runs the cheque service
 * against a test database for received and issued cheques. The rule tests compare forbiddenPair,
 * enabledBoxes and react with expectations spelled out here. The service tests fill an entry with
 * the amount as text, pass it to a save, and compare the refusal text or the row read back by its
 * key. Saves and deletes depend on the access level held in the session, so it must be set before
 * the call under test. An edit saves again under the returned id, with the row as last read placed
 * in shown.
 */
#include "common/core/Figures.h"
#include "accounting/cheques/ChequeRules.h"
#include "accounting/cheques/ChequeService.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/cheques/ChequeTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::accounting::cheques;
namespace ct = tarvelo::accounting::core::texts;

namespace {

// Bit 0 is bounced, bit 1 collected, bit 2 in collection and bit 3 endorsed, so 9 gives bounced
// and endorsed. The braces fill ChequeFlags by position, so reordering its members would silently
// change what each number means here.
ChequeFlags flagsOf(int bits)
{
    return ChequeFlags{(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0};
}

// The pairs that may not be saved together, in the order the save checks them.
TEST(ChequeRulesTest, EveryCombinationOfTheFourFlags)
{
    for (int bits = 0; bits < 16; ++bits) {
        const ChequeFlags f = flagsOf(bits);
        // Stays empty for the sets that may be saved: no flag, a single flag, or bounced with
        // endorsed. The branch order decides which text wins when several pairs are present: 7
        // holds three pairs and expects bounced with collected, while 13 expects bounced with in
        // collection rather than the endorsed pair.
        QString expected;
        if (f.bounced && f.collected)
            expected = texts::kBouncedAndCollected;
        else if (f.collected && f.inCollection)
            expected = texts::kCollectedAndInCollection;
        else if (f.bounced && f.inCollection)
            expected = texts::kBouncedAndInCollection;
        else if (f.endorsed && f.inCollection)
            expected = texts::kEndorsedAndInCollection;
        else if (f.endorsed && f.collected)
            expected = texts::kEndorsedAndCollected;
        EXPECT_EQ(forbiddenPair(f), expected) << bits;

        // Locked outside New and Edit.
        const ChequeBoxStates locked = enabledBoxes(f, false);
        EXPECT_FALSE(locked.bounced || locked.collected || locked.inCollection || locked.endorsed) << bits;

        // While typing, a box can be ticked only when the result may be saved
        // from this box's point of view, and a ticked box can always be cleared.
        const ChequeBoxStates s = enabledBoxes(f, true);
        // Must keep the bit order of flagsOf, because boxes[b] is compared with bit b of the same
        // number.
        const bool boxes[4] = {s.bounced, s.collected, s.inCollection, s.endorsed};
        for (int b = 0; b < 4; ++b) {
            const bool ticked = (bits >> b) & 1;
            if (ticked) {
                EXPECT_TRUE(boxes[b]) << bits << " box " << b;
                continue;
            }
            // Ticking box b must not create a pair involving b.
            bool clashes = false;
            // Tests box b against one ticked box at a time, so a refusal can come only from a pair
            // that includes b. With bits 3 and b 3, the pairs are 9, which may be saved, and 10,
            // which may not, so the endorsed box must be disabled. With bits 1 and b 3 only 9 is
            // formed, and the box stays enabled.
            for (int o = 0; o < 4; ++o) {
                if (o == b || !((bits >> o) & 1))
                    continue;
                const ChequeFlags pair = flagsOf((1 << b) | (1 << o));
                clashes = clashes || !forbiddenPair(pair).isEmpty();
            }
            EXPECT_EQ(boxes[b], !clashes) << bits << " box " << b;
        }
        // The endorsee view follows the collected flag alone: for 10, endorsed and collected, it
        // is off although endorsed is ticked.
        EXPECT_EQ(s.endorseeView, !f.collected) << bits;
    }
    // Bounced and endorsed is the one pair that may be saved.
    EXPECT_TRUE(forbiddenPair({true, false, false, true}).isEmpty());
}

TEST(ChequeRulesTest, TickingCollectedClearsTheOthersButLeavesEndorsedForTheSaveToRefuse)
{
    // The flags passed in are those before the click, so collected is still false here. Bounced
    // and in collection are dropped from the result, while endorsed survives even though the
    // endorsee itself is to be cleared.
    const ChequeReaction r = react({true, false, true, true}, ChequeBox::Collected, true);
    EXPECT_EQ(r.flags, (ChequeFlags{false, true, false, true}));
    EXPECT_TRUE(r.clearEndorsee);
    EXPECT_EQ(forbiddenPair(r.flags), texts::kEndorsedAndCollected);

    // The endorsee is cleared when endorsed is unticked or in collection is ticked. Ticking
    // bounced leaves it, in keeping with bounced and endorsed being a pair that may be saved.
    EXPECT_TRUE(react({}, ChequeBox::Endorsed, true).showEndorseeFrame);
    EXPECT_TRUE(react({false, false, false, true}, ChequeBox::Endorsed, false).clearEndorsee);
    EXPECT_TRUE(react({}, ChequeBox::InCollection, true).clearEndorsee);
    EXPECT_FALSE(react({}, ChequeBox::Bounced, true).clearEndorsee);
}

// Gives each test an open main database and a session at level 5, the level at which the levels
// test below may delete, so the other tests are not refused for want of access.
class ChequeServiceTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main});
        session.access = AccessLevels::all(5);
    }
    // Built anew for each call, so a level set on the session just before is in force for that
    // call.
    ChequeService service() const { return ChequeService(session); }
    // Builds an entry that passes the save when the date, amount and flags given are good. The id
    // is left alone, which makes the save an insert.
    static ReceivedEntry received(const QString &due, const QString &amount, ChequeFlags flags = {})
    {
        ReceivedEntry e;
        e.cheque.dateDue = due;
        e.cheque.kind = texts::kKindCheque;
        // The apostrophe would end a quoted SQL literal early if the name were pasted into a
        // statement, so each accepted save of this entry covers that too.
        e.cheque.payer = QStringLiteral("O'Neil");
        e.cheque.flags = flags;
        // The save takes the amount from this text; the cheque's own amount is not set here.
        e.amountText = amount;
        e.payerCodeText = QStringLiteral("0");
        e.endorseeCodeText = QStringLiteral("0");
        return e;
    }
};

// Each row breaks more than one rule or gets one step further than the row before, so the expected
// text shows which check comes first. The first lacks both date and amount and must hear of the
// date; the third holds three forbidden pairs and must hear of bounced with collected.
TEST_F(ChequeServiceTest, SaveChecksDateAmountAndPairsInOrder)
{
    struct Case {
        const char *due;
        const char *amount;
        ChequeFlags flags;
        QString expected;
    } cases[] = {
        {"", "", {}, texts::kNoDate},
        {"1402/01/10", "", {}, texts::kNoAmount},
        {"1402/01/10", "5", {true, true, true, false}, texts::kBouncedAndCollected},
        {"1402/01/10", "5", {false, true, false, true}, texts::kEndorsedAndCollected},
    };
    for (const Case &c : cases)
        EXPECT_EQ(refusal([&] { service().saveReceivable(received(QString::fromLatin1(c.due), QString::fromLatin1(c.amount), c.flags)); }),
                  c.expected);
    // A refused save must leave no row behind.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Daryaftany")).toInt(), 0);
}

// Both sides refuse in Persian what a key filter might have let through,
// and store dates and amounts in their one form.
TEST_F(ChequeServiceTest, BothSidesRefuseBadAmountsAndDatesAndStoreTheirNormalForm)
{
    // A wrong date is refused naming its box: the due date here, the payment date there.
    const QString badDue = calendar::badDateRefusal(texts::kLblDateVosol), badPaid = calendar::badDateRefusal(texts::kLblPayDate);
    // One row drives both the received and the issued side. The last two fields count only for an
    // accepted row: there Persian digits with a comma become 12500, and 1403/2/5 is padded to
    // 1403/02/05. An empty date is told apart from a wrong one.
    struct Case {
        QString amount, date, expected; // expected empty: stored
        double stored;
        const char *storedDate;
    } cases[] = {
        {QStringLiteral("abc"), QStringLiteral("1403/02/05"), ct::kAmountNotANumber, 0, ""},
        {QStringLiteral("-500"), QStringLiteral("1403/02/05"), ct::kNegativeAmount, 0, ""},
        {QStringLiteral("100000000000000000000"), QStringLiteral("1403/02/05"), ct::kAmountTooLarge, 0, ""},
        {QStringLiteral(""), QStringLiteral("1403/02/05"), texts::kNoAmount, 0, ""},
        {QStringLiteral("500"), QStringLiteral("1403/13/01"), badDue, 0, ""},
        {QStringLiteral("500"), QStringLiteral("1405/13/40"), badDue, 0, ""},
        {QStringLiteral("500"), QStringLiteral("not a date"), badDue, 0, ""},
        {QStringLiteral("500"), QStringLiteral(""), texts::kNoDate, 0, ""},
        {QStringLiteral("۱۲,۵۰۰"), QStringLiteral("1403/2/5"), {}, 12500, "1403/02/05"},
    };
    for (const Case &c : cases) {
        // Both ids stay 0 when a save is refused, because the exception skips the assignment
        // inside the lambda.
        qint64 receivedId = 0, issuedId = 0;
        EXPECT_EQ(refusal([&] { receivedId = service().saveReceivable(received(c.date, c.amount)); }), c.expected) << c.amount.toStdString() << c.date.toStdString();
        IssuedEntry e;
        e.cheque.datePaid = c.date;
        e.amountText = c.amount;
        // Only the bad date text differs between the sides, since it names the box; the other
        // refusals are shared.
        EXPECT_EQ(refusal([&] { issuedId = service().saveIssued(e); }), c.expected == badDue ? badPaid : c.expected)
            << c.amount.toStdString() << c.date.toStdString();
        // A refused row has no key to read back, and the lookups below dereference their result.
        if (!c.expected.isEmpty())
            continue;
        EXPECT_EQ(service().receivable(receivedId)->amount, c.stored);
        EXPECT_EQ(service().receivable(receivedId)->dateDue, QString::fromLatin1(c.storedDate));
        EXPECT_EQ(service().issuedCheque(issuedId)->amount, c.stored);
        EXPECT_EQ(service().issuedCheque(issuedId)->datePaid, QString::fromLatin1(c.storedDate));
    }
    // Due date and amount are good here, so the refusal can come only from the date received.
    ReceivedEntry wrongReceipt = received(QStringLiteral("1403/02/05"), QStringLiteral("500"));
    wrongReceipt.cheque.dateReceived = QStringLiteral("1405/13/40");
    EXPECT_EQ(refusal([&] { service().saveReceivable(wrongReceipt); }), calendar::badDateRefusal(texts::kLblDate));
    // Of the nine rows eight were refused, as was wrongReceipt, which leaves the one accepted row
    // in each table.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Daryaftany")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_Pardakhti")).toInt(), 1);
}

// A barcode read into a cheque's amount was stored as a receivable and a
// payable cheque of 6,260,100,012,345 rials: both take at most the largest
// receipt, the largest itself taken.
TEST_F(ChequeServiceTest, BothSidesTakeAtMostTheLargestReceipt)
{
    // The table writes the limit out as digits, so changing the limit means changing the rows too:
    // 100000000000 is exactly one above the accepted 99,999,999,999.
    const double largest = figures::largest(figures::Kind::Receipt);
    const QString above = reader::texts::above(texts::kLblAmount, largest);
    struct Case {
        QString amount, expected; // expected empty: stored
    } cases[] = {{QStringLiteral("100000000000"), above},
                 {QStringLiteral("6260100012345"), above},
                 {QStringLiteral("99,999,999,999"), {}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.amount.toStdString());
        const ReceivedEntry r = received(QStringLiteral("1403/02/05"), c.amount);
        // validate needs no service object, and must give the same answer as the save for the same
        // entry.
        EXPECT_EQ(ChequeService::validate(r), c.expected);
        EXPECT_EQ(refusal([&] { service().saveReceivable(r); }), c.expected);
        IssuedEntry e;
        e.cheque.datePaid = QStringLiteral("1403/02/05");
        e.amountText = c.amount;
        EXPECT_EQ(ChequeService::validate(e), c.expected);
        EXPECT_EQ(refusal([&] { service().saveIssued(e); }), c.expected);
    }
    // One row was stored, so the maximum is that row's amount. Whole numbers of this size are
    // exact in a double, so plain equality holds.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT MAX(MablaghDaryaftany) FROM tbl_Daryaftany")).toDouble(), largest);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Daryaftany")).toInt(), 1);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_Pardakhti")).toInt(), 1);
}

// The collected cheque is saved second but falls due first, so a key looked up by latest due date
// or among uncollected cheques would be the pending one's. Its amount of 0 is accepted, unlike an
// empty text.
TEST_F(ChequeServiceTest, NewKeyComesFromTheInsertAlsoForACollectedCheque)
{
    const qint64 pending = service().saveReceivable(received(QStringLiteral("1402/02/01"), QStringLiteral("1,250,000")));
    const qint64 collected =
        service().saveReceivable(received(QStringLiteral("1402/01/01"), QStringLiteral("0"), {false, true, false, false}));
    EXPECT_NE(pending, collected);
    EXPECT_EQ(service().receivable(pending)->amount, 1250000);
    EXPECT_TRUE(service().receivable(collected)->flags.collected);
    EXPECT_EQ(service().receivable(collected)->amount, 0);
    // Lists by due date, collected or not, bounced or not.
    EXPECT_EQ(service().receivables({false, false}).size(), 1);
    // The filter's values are collected, then bounced, and each must match: false does not mean
    // "either", so the collected cheque is absent from the first list.
    EXPECT_EQ(service().receivables({true, false}).front().id, collected);
    EXPECT_TRUE(service().receivables({false, true}).isEmpty());
}

// Saves once, changes name, code and amount, then saves again under the same id. Name and code are
// separate fields, so both are set and both are checked.
TEST_F(ChequeServiceTest, EditSavesANewlyPickedPayerCodeWithTheName)
{
    ReceivedEntry e = received(QStringLiteral("1402/02/01"), QStringLiteral("100"));
    e.payerCodeText = QStringLiteral("12");
    e.cheque.id = service().saveReceivable(e);
    e.cheque.payer = QStringLiteral("Second payer");
    e.payerCodeText = QStringLiteral("34");
    e.amountText = QStringLiteral("۲۰۰");
    // Read after the insert, so that the second save receives the row as it stands in the table
    // beside the new values.
    e.shown = service().receivable(e.cheque.id);
    service().saveReceivable(e);
    const ReceivedCheque stored = *service().receivable(e.cheque.id);
    EXPECT_EQ(stored.payerCode, 34);
    EXPECT_EQ(stored.payer, QStringLiteral("Second payer"));
    EXPECT_EQ(stored.amount, 200);
}

// A bounced mark no program wrote reads as not bounced, in every list,
// without the screen writing anything when it opens.
TEST_F(ChequeServiceTest, NullBouncedRowsJoinTheDefaultList)
{
    // Inserted by SQL because the flags of an entry are true or false and cannot express NULL. In
    // SQL, NULL = 0 is not true, so a plain comparison would drop both rows. The amounts 5 and 6
    // tell the uncollected row from the collected one.
    mainDb().exec(QStringLiteral("INSERT INTO tbl_Daryaftany (DateVosolSanad, MablaghDaryaftany, CheckBargashti, Vosol) "
                                 "VALUES ('1402/01/01', 5, NULL, 0), ('1402/01/02', 6, NULL, 1)"));
    const QVector<ReceivedCheque> outstanding = service().receivables({});
    // Asserted rather than expected, because first() on an empty list is not allowed.
    ASSERT_EQ(outstanding.size(), 1);
    EXPECT_EQ(outstanding.first().amount, 5);
    EXPECT_FALSE(outstanding.first().flags.bounced);
    ReceivableFilter collected;
    collected.collected = true;
    ASSERT_EQ(service().receivables(collected).size(), 1);
    EXPECT_EQ(service().receivables(collected).first().amount, 6);
    ReceivableFilter bounced;
    bounced.bounced = true;
    EXPECT_TRUE(service().receivables(bounced).isEmpty());
    // Reading the three lists must not have turned the NULLs into a value.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_Daryaftany WHERE CheckBargashti IS NULL")).toInt(), 2);
}

// Walks the levels on rows stored at level 5: 2 may not open, 3 opens, 4 also saves, and 5 also
// deletes. Both rows must be saved before the level drops, or there would be nothing to try
// deleting.
TEST_F(ChequeServiceTest, LevelsOfTheChequeFeature)
{
    const qint64 id = service().saveReceivable(received(QStringLiteral("1402/02/01"), QStringLiteral("100")));
    IssuedEntry issued;
    issued.cheque.datePaid = QStringLiteral("1402/03/01");
    issued.amountText = QStringLiteral("500");
    const qint64 issuedId = service().saveIssued(issued);

    session.access.setLevel(kChequeFeature, 3); // may open and look
    EXPECT_NO_THROW(service().requireOpen());
    EXPECT_THROW(service().saveReceivable(received(QStringLiteral("1402/02/01"), QStringLiteral("1"))), UserRefusal);
    EXPECT_THROW(service().saveIssued(issued), UserRefusal);
    EXPECT_THROW(service().deleteReceivable(id, *service().receivable(id)), UserRefusal);
    session.access.setLevel(kChequeFeature, 4); // saves, never deletes
    EXPECT_NO_THROW(service().saveReceivable(received(QStringLiteral("1402/02/01"), QStringLiteral("1"))));
    EXPECT_THROW(service().deleteIssued(issuedId, *service().issuedCheque(issuedId)), UserRefusal);
    session.access.setLevel(kChequeFeature, 2);
    EXPECT_THROW(service().requireOpen(), UserRefusal);
    session.access.setLevel(kChequeFeature, 5);
    // Each delete takes the id together with the row as just read. The lookups afterwards must
    // come back empty.
    service().deleteReceivable(id, *service().receivable(id));
    service().deleteIssued(issuedId, *service().issuedCheque(issuedId));
    EXPECT_FALSE(service().receivable(id));
    EXPECT_FALSE(service().issuedCheque(issuedId));
}

TEST_F(ChequeServiceTest, IssuedChequesByPaidStateAndAmountChecks)
{
    IssuedEntry e;
    e.cheque.datePaid = QStringLiteral("1402/03/01");
    e.cheque.payeeName = QStringLiteral("typed by hand");
    e.amountText = QStringLiteral("12,000");
    // Each lambda blanks a copy, so e stays complete for the real save that follows.
    EXPECT_EQ(refusal([&] { IssuedEntry x = e; x.cheque.datePaid.clear(); service().saveIssued(x); }), texts::kNoDate);
    EXPECT_EQ(refusal([&] { IssuedEntry x = e; x.amountText.clear(); service().saveIssued(x); }), texts::kNoAmount);
    e.cheque.id = service().saveIssued(e);
    EXPECT_EQ(service().issued(false).front().amount, 12000);
    // A payee typed as a name, with no code picked, is stored with code 0.
    EXPECT_EQ(service().issued(false).front().payeeCode, 0);
    e.cheque.paid = true;
    // The row read here is still unpaid, since paid has so far been changed only in the entry.
    e.shown = service().issuedCheque(e.cheque.id);
    service().saveIssued(e);
    // One list empty and the other holding one cheque shows that the second save updated the row
    // instead of adding another.
    EXPECT_TRUE(service().issued(false).isEmpty());
    EXPECT_EQ(service().issued(true).size(), 1);
}

} // namespace
