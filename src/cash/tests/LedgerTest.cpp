/*
 * Checks that the ledger, the deposit frame and the reports built on them agree about one table,
 * Res_tblVariz. Ledger and Deposits are two services over the same rows: each takes typed text,
 * validates it, and either stores a row or throws UserRefusal, and a change or deletion must hand
 * back the stamp read with stampOf. Rows owned by other areas are put in with InsertSandoqRow
 * inside a transaction, so the tests can see what each service allows on them. The shared session
 * supplies the year, cash box, user, working date and access level, and a level set after a
 * service is built still counts. The last tests run report layouts and check the resulting
 * document as paper.
 */
#include "common/testing/TestGrant.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/Deposits.h"
#include "cash/core/Stamp.h"
#include "cash/core/Ledger.h"
#include "cash/core/SandoqInsert.h"
#include "cash/core/Texts.h"
#include "cash/interdata/RptAccVariz.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Reader.h"
#include "common/calendar/CalendarTexts.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/db/Transaction.h"
#include "common/report/Engine.h"
#include "common/testing/Longest.h"
#include "common/testing/Paper.h"
#include "common/testing/TestDatabase.h"

#include <functional>

using namespace tarvelo;
using namespace tarvelo::cash;

namespace {

// Tests count rows in the whole table, so they rely on Res_tblVariz being empty when each one
// begins.
class LedgerTest : public fixture::DatabaseTest {
protected:
    // The fiscal year set here is the one the ledger files and lists rows under. The working date
    // becomes the date part of the stored user and deletion times, so changing it breaks the
    // expected texts in the tests below.
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        registerYear(1402);
        session.cashBox = QStringLiteral("اصلي");
        session.fiscalYear = QStringLiteral("1402");
        session.workingDate = QStringLiteral("1402/01/05");
    }

    // Builds an entry that passes validation when the date, kind and amount do. A party name is
    // filled in only along with a party code; without a code both stay empty and the stored code
    // is 0.
    LedgerEntry entry(const QString &date, const QString &kind, const QString &amount, const QString &party = {}) const
    {
        return {date, kind, amount, party, party.isEmpty() ? QString() : QStringLiteral("مشتري"), QStringLiteral("شرح"),
                session.cashBox};
    }

    // Reads the row straight from the table, so rows marked deleted are found too, which the
    // ledger's list would hide. The id must exist, because the result is dereferenced at once.
    QSqlRecord rowOf(qint64 id) const
    {
        return *mainDb().row(QStringLiteral("SELECT * FROM Res_tblVariz WHERE IdCur = ?"), {id});
    }
};

// The first cases each fill in a little more, so every message proves its place in the order:
// date, then cash box, then kind, then amount. The first entry lacks all four and must still
// complain about the date alone.
TEST_F(LedgerTest, SaveChecksInOrderAndStoresNothingOnFailure)
{
    // A bad amount is refused naming the box, as the reader says why.
    const QString kAmountBox = txt::kLblMablagh.trimmed();
    // An empty message means the entry is accepted. That case is only validated and not added,
    // which keeps the row count below at zero.
    struct Case {
        LedgerEntry e;
        QString message;
    } cases[] = {
        {{QString(), QString(), QString(), {}, {}, {}, QString()}, txt::kMsgEnterDate},
        {{QStringLiteral("1402/01/05"), QString(), QString(), {}, {}, {}, QString()}, txt::kMsgPickSandoq},
        {{QStringLiteral("1402/01/05"), QString(), QString(), {}, {}, {}, QStringLiteral("x")}, txt::kMsgPickKind},
        {{QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("0"), {}, {}, {}, QStringLiteral("x")}, txt::kMsgEnterAmount},
        {{QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("abc"), {}, {}, {}, QStringLiteral("x")}, reader::texts::notANumber(kAmountBox)},
        // What a key filter would have kept out is refused by the service too.
        {{QStringLiteral("1402/13/40"), txt::kKindVariz, QStringLiteral("5"), {}, {}, {}, QStringLiteral("x")}, calendar::badDateRefusal(txt::kLblDate.trimmed())},
        {{QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("-5"), {}, {}, {}, QStringLiteral("x")}, reader::texts::negative(kAmountBox)},
        {{QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("0.5"), {}, {}, {}, QStringLiteral("x")}, reader::texts::fraction(kAmountBox)},
        {{QStringLiteral("1402/01/05"), txt::kKindBardasht, QStringLiteral("12abc"), {}, {}, {}, QStringLiteral("x")}, reader::texts::notANumber(kAmountBox)},
        {{QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("5"), {}, {}, {}, QStringLiteral("x")}, QString()},
    };
    // A party code with a typo is refused, not stored as its leading digits.
    for (const char *code : {"12abc", "-12", "1.500.000", "0.5"}) {
        // Everything but the party code is valid here, so the code is the only thing that can be
        // refused. Reading just the leading digits would turn "12abc" into party 12.
        LedgerEntry e = entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("5"), QString::fromLatin1(code));
        EXPECT_EQ(Ledger::validate(e), reader::texts::badCode(QStringLiteral("كد طرف حساب"))) << code;
        EXPECT_THROW(Ledger(session).add(e), UserRefusal) << code;
    }
    Ledger ledger(session);
    for (const Case &c : cases) {
        // validate returns the text of the refusal while add throws it, so both ways are tried
        // with the same entry: a screen may ask first, but the service must refuse by itself.
        EXPECT_EQ(Ledger::validate(c.e), c.message);
        if (!c.message.isEmpty())
            EXPECT_THROW(ledger.add(c.e), UserRefusal);
    }
    // Thirteen adds were refused by now, four for the party code and nine from the cases, and none
    // may leave a row behind.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toInt(), 0);
    // An amount typed with separators is stored whole.
    const qint64 id = ledger.add({QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("1,500"), {}, {}, {}, QStringLiteral("x")});
    // The comma is a thousands separator: "1,500" must give 1500, not 1.
    EXPECT_EQ(rowOf(id).value("txtCurVariz").toDouble(), 1500);
}

// The amount goes into one of two columns: txtCurVariz for the deposit kind, txtCurBardasht with
// FlagBardasht 1 for a withdrawal. The other column stays 0, so the totals can be summed per
// column.
TEST_F(LedgerTest, KindDecidesTheColumnAndNewRowsCarryTheScreensOrigin)
{
    Ledger ledger(session);
    const qint64 in = ledger.add(entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("1500000"), QStringLiteral("12")));
    // This kind is free text and not the deposit kind, and it is booked as a withdrawal: whatever
    // differs from kKindVariz counts as money going out.
    const qint64 out = ledger.add(entry(QStringLiteral("1402/01/05"), QStringLiteral("چيز ديگر"), QStringLiteral("2000000")));
    EXPECT_EQ(rowOf(in).value("txtCurVariz").toDouble(), 1500000);
    EXPECT_EQ(rowOf(in).value("txtCurBardasht").toDouble(), 0);
    EXPECT_EQ(rowOf(in).value("FlagBardasht").toInt(), 0);
    EXPECT_EQ(rowOf(in).value("txtCodeTaraf").toInt(), 12);
    EXPECT_EQ(rowOf(out).value("txtCurBardasht").toDouble(), 2000000);
    EXPECT_EQ(rowOf(out).value("FlagBardasht").toInt(), 1);
    EXPECT_EQ(rowOf(out).value("txtCodeTaraf").toInt(), 0);
    EXPECT_EQ(rowOf(out).value("AzKodamSystem").toString(), txt::kSourceSandogh);
    EXPECT_EQ(rowOf(out).value("SaleMali").toInt(), 1402);
    EXPECT_EQ(rowOf(out).value("DateTimeUser").toString(), QStringLiteral("1402/01/05-10:30:00"));

    // Both ends of the range are included, so the same day twice lists that day. The balance is
    // 1,500,000 - 2,000,000 = -500,000, and a negative balance is written in parentheses without a
    // minus sign.
    const LedgerList list = ledger.list({QStringLiteral("1402/01/05"), QStringLiteral("1402/01/05"), QString()});
    EXPECT_EQ(list.rows.size(), 2);
    EXPECT_EQ(list.deposits, 1500000);
    EXPECT_EQ(list.withdrawals, 2000000);
    EXPECT_EQ(list.balanceText(), QStringLiteral("(500,000)"));
}

// Four rows are made, and two of them must stay out of each list: the 400 because it is marked
// deleted, the 800 because it belongs to year 1401 although its date lies in 1402. The full month
// therefore gives 100 + 200 = 300.
TEST_F(LedgerTest, ListFiltersByYearDeletionDateRangeAndParty)
{
    Ledger ledger(session);
    ledger.add(entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("100"), QStringLiteral("7")));
    ledger.add(entry(QStringLiteral("1402/01/09"), txt::kKindVariz, QStringLiteral("200"), QStringLiteral("8")));
    const qint64 gone = ledger.add(entry(QStringLiteral("1402/01/06"), txt::kKindVariz, QStringLiteral("400")));
    ledger.markDeleted(gone, ledger.stampOf(gone));
    // A copy is changed, so the session behind the first ledger stays in 1402.
    Session otherYear = session;
    otherYear.fiscalYear = QStringLiteral("1401");
    registerYear(1401);
    Ledger(otherYear).add(entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("800")));

    // Dates are compared as text, which is why they need two-digit months and days: "1402/1/5"
    // sorts after "1402/01/09", since "1" is greater than "0" at the first differing character,
    // and the range is empty. Party "0" means no party filter here, unlike in the deposit frame's
    // filter.
    struct Case {
        QString from, to, party;
        int rows;
        double deposits;
    } cases[] = {
        {QStringLiteral("1402/01/05"), QStringLiteral("1402/01/05"), QString(), 1, 100},
        {QStringLiteral("1402/01/01"), QStringLiteral("1402/01/31"), QString(), 2, 300},
        {QStringLiteral("1402/01/01"), QStringLiteral("1402/01/31"), QStringLiteral("0"), 2, 300},
        {QStringLiteral("1402/01/01"), QStringLiteral("1402/01/31"), QStringLiteral("8"), 1, 200},
        {QStringLiteral("1402/1/5"), QStringLiteral("1402/01/09"), QString(), 0, 0}, // text comparison
        {QStringLiteral("1402/02/01"), QStringLiteral("1402/01/01"), QString(), 0, 0},
    };
    for (const Case &c : cases) {
        const LedgerList l = ledger.list({c.from, c.to, c.party});
        EXPECT_EQ(l.rows.size(), c.rows) << c.from.toStdString() << " " << c.party.toStdString();
        EXPECT_EQ(l.deposits, c.deposits);
    }
    // Deleting in the ledger only marks the row: it stays in the table with who removed it and
    // when. The time carries the session's working date, 1402/01/05, and not the row's own date,
    // 1402/01/06.
    const QSqlRecord deleted = rowOf(gone);
    EXPECT_EQ(deleted.value("DelItem").toInt(), 1);
    EXPECT_EQ(deleted.value("NameUserDel").toString(), session.userName);
    EXPECT_EQ(deleted.value("DateTimeDel").toString(), QStringLiteral("1402/01/05-10:30:00"));
    // A balance of zero is shown as an empty text, not as "0"; 900 - 400 gives "500" with no
    // parentheses.
    EXPECT_EQ((LedgerList{{}, 0, 0}.balanceText()), QString());
    EXPECT_EQ((LedgerList{{}, 900, 400}.balanceText()), QStringLiteral("500"));
}

TEST_F(LedgerTest, EditKeepsOriginAndOwnersRowsAreDeletedOnlyThroughTheirOwner)
{
    // Stands in for what the expense area does: a withdrawal of 300 whose origin is kSourceHazineh
    // and whose owner's record is 77. The ledger's own add cannot make such a row, because it
    // stamps its own origin.
    const qint64 expense = db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        return InsertSandoqRow(mainDb(), session,
                               {QStringLiteral("1402/01/05"), QStringLiteral("هزينه"), 300, 5, QStringLiteral("شركت"), true,
                                77, txt::kSourceHazineh});
    });
    Ledger ledger(session);
    // The ledger may correct an owned row, but the origin and IdInsert must survive the edit. If
    // they were overwritten with the ledger's own, the row would lose its link to expense 77 and
    // the deletion refusal below would no longer apply.
    ledger.update(expense, entry(QStringLiteral("1402/01/06"), txt::kKindBardasht, QStringLiteral("350")), ledger.stampOf(expense));
    const QSqlRecord r = rowOf(expense);
    EXPECT_EQ(r.value("txtCurBardasht").toDouble(), 350);
    EXPECT_EQ(r.value("AzKodamSystem").toString(), txt::kSourceHazineh);
    EXPECT_EQ(r.value("IdInsert").toInt(), 77);
    EXPECT_EQ(r.value("CodeUser").toInt(), session.userCode);

    // The stamps are read fresh, so these refusals cannot come from a stale row; they come from
    // the row having another owner. Both services must refuse, as either could otherwise remove
    // the withdrawal and leave its expense without one.
    EXPECT_THROW(ledger.markDeleted(expense, ledger.stampOf(expense)), UserRefusal);
    EXPECT_THROW(Deposits(session).remove(expense, Deposits(session).stampOf(expense)), UserRefusal);
    EXPECT_EQ(rowOf(expense).value("DelItem").toInt(), 0);
}

// The frame may edit a row only if it is a deposit and has no other owner. Each refused row breaks
// at least one of these conditions, and the plain deposit at the end shows that the same typed
// entry is accepted when both hold.
TEST_F(LedgerTest, DepositFrameChangesOnlyItsOwnKindOfRow)
{
    const qint64 expense = db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        return InsertSandoqRow(mainDb(), session,
                               {QStringLiteral("1402/01/05"), QStringLiteral("هزينه"), 300, 5, QStringLiteral("شركت"), true,
                                77, txt::kSourceHazineh});
    });
    // Money coming in, as the false flag says, yet still refused: being a deposit is not enough
    // when the hall owns the row.
    const qint64 hall = db::inTransaction(mainDb(), fixture::testGrant(), [&] {
        return InsertSandoqRow(mainDb(), session,
                               {QStringLiteral("1402/01/05"), QStringLiteral("تالار"), 900, 6, QStringLiteral("مهمان"), false,
                                78, txt::kSourceTalar});
    });
    Ledger ledger(session);
    const qint64 withdrawal = ledger.add(entry(QStringLiteral("1402/01/05"), txt::kKindBardasht, QStringLiteral("40")));
    const qint64 deposit = ledger.add(entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("60")));

    Deposits deposits(session);
    const DepositEntry typed{QStringLiteral("1402/01/07"), QStringLiteral("واريز"), QStringLiteral("500"), QString(), QString()};
    // The expected text differs by reason: an owned row is refused with a message made from its
    // origin, the ledger's own withdrawal with one that sends the user to the ledger.
    struct Case {
        const char *what;
        qint64 id;
        QString refusal;
    } cases[] = {
        {"expense withdrawal", expense, ownedRowEditRefusal(txt::kSourceHazineh)},
        {"hall payment", hall, ownedRowEditRefusal(txt::kSourceTalar)},
        {"ledger withdrawal", withdrawal, txt::kMsgWithdrawalEditedInLedger},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QSqlRecord before = rowOf(c.id);
        // Caught by hand because the text matters: EXPECT_THROW would pass on a refusal for the
        // wrong reason, such as a stale stamp.
        try {
            deposits.update(c.id, typed, deposits.stampOf(c.id));
            ADD_FAILURE() << "accepted";
        } catch (const UserRefusal &r) {
            EXPECT_EQ(r.text(), c.refusal);
        }
        // A refusal must come before any write, so the amounts and the date are compared with the
        // values read before the attempt.
        const QSqlRecord after = rowOf(c.id);
        EXPECT_EQ(after.value("txtCurVariz").toDouble(), before.value("txtCurVariz").toDouble());
        EXPECT_EQ(after.value("txtCurBardasht").toDouble(), before.value("txtCurBardasht").toDouble());
        EXPECT_EQ(after.value("txtDateVariz").toString(), before.value("txtDateVariz").toString());
    }
    deposits.update(deposit, typed, deposits.stampOf(deposit));
    EXPECT_EQ(rowOf(deposit).value("txtCurVariz").toDouble(), 500);
}

TEST_F(LedgerTest, DepositFrameWritesNeedTheEditLevelAndDeletesFullAccess)
{
    // The base-data form opens at view level (3) of the cash-box feature.
    const Deposits deposits(session);
    const DepositEntry e{QStringLiteral("1395/01/10"), QStringLiteral("الف"), QStringLiteral("100"), QString(), QString()};
    // Inserts through the database and not through deposits.add, which would be refused at level 3
    // before the edit or delete under test could run.
    auto newRow = [&] {
        return mainDb().insert(QStringLiteral("Res_tblVariz"), {{QStringLiteral("txtDateVariz"), e.date}, {QStringLiteral("txtCurVariz"), 5}},
                               QStringLiteral("IdCur"));
    };
    struct Op {
        const char *what;
        int needs;
        std::function<void()> run;
    };
    const Op ops[] = {
        {"add", 4, [&] { deposits.add(e); }},
        {"edit", 4, [&] {
             const qint64 id = newRow();
             deposits.update(id, e, deposits.stampOf(id));
         }},
        {"delete", 5, [&] {
             const qint64 id = newRow();
             deposits.remove(id, deposits.stampOf(id));
         }},
    };
    for (const Op &op : ops) {
        // Runs from view level up to the first level that is enough, so the last pass is the one
        // that must succeed: add and edit are tried at 3 and 4, delete at 3, 4 and 5.
        for (int level = 3; level <= op.needs; ++level) {
            SCOPED_TRACE(std::string(op.what) + " at level " + std::to_string(level));
            // The first argument is the feature and the second the level; the service sees the new
            // level although it was built earlier.
            session.access.setLevel(3, level);
            if (level < op.needs)
                EXPECT_THROW(op.run(), UserRefusal);
            else
                EXPECT_NO_THROW(op.run());
        }
    }
    // Refused edits and deletes left their rows as they were.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurVariz = 100")).toInt(), 2);
    // One row is left from the edit refused at level 3 and two from the deletes refused at 3 and
    // 4. The delete allowed at level 5 leaves nothing to count: the frame takes the row out of the
    // table, where the ledger only marks it.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurVariz = 5")).toInt(), 3);
}

// The ledger writes the same rows as the deposit frame, under the same right:
// a cashier with view level lists them, but a typed entry, a change or a
// deletion needs what the frame needs.
TEST_F(LedgerTest, LedgerListsAtViewLevelWritesAtEditLevelAndDeletesWithFullAccess)
{
    const Ledger ledger(session);
    const LedgerEntry e = entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("100"));
    const LedgerFilter all{QStringLiteral("1402/01/01"), QStringLiteral("1402/12/29"), QString()};
    // Raises the level to 5 so that the row can be made whatever level is being tried. The caller
    // must set the tried level again before its own operation, or the operation would run with
    // full access and the refusals would not be tested.
    auto newRow = [&] {
        session.access.setLevel(kCashBoxFeature, 5);
        return ledger.add(entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("5")));
    };
    // Captured by reference by the operations below, so it must be declared before them and set
    // before each run.
    int level = 0; // the level an operation runs at, once its row is made
    struct Op {
        const char *what;
        int needs;
        std::function<void()> run;
    };
    const Op ops[] = {
        {"list", 3, [&] { ledger.list(all); }},
        {"add", 4, [&] { ledger.add(e); }},
        {"edit", 4, [&] { const qint64 id = newRow(); session.access.setLevel(kCashBoxFeature, level); ledger.update(id, e, ledger.stampOf(id)); }},
        {"delete", 5, [&] { const qint64 id = newRow(); session.access.setLevel(kCashBoxFeature, level); ledger.markDeleted(id, ledger.stampOf(id)); }},
    };
    for (const Op &op : ops) {
        for (const int tried : {0, 1, 3, 4, 5}) {
            level = tried;
            SCOPED_TRACE(std::string(op.what) + " at level " + std::to_string(level));
            session.access.setLevel(kCashBoxFeature, level);
            if (level < op.needs)
                EXPECT_THROW(op.run(), UserRefusal);
            else
                EXPECT_NO_THROW(op.run());
        }
    }
    // Every refused change left its row as typed: only the allowed edits
    // (levels 4 and 5) and adds (4 and 5) hold 100.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz WHERE txtCurVariz = 100 AND DelItem = 0")).toInt(), 4);
    // Only the delete at level 5 goes through, and its row is still there to be counted because it
    // is marked and not removed.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz WHERE DelItem <> 0")).toInt(), 1);
}

TEST_F(LedgerTest, DepositFrameRowsAreLedgerRowsAndFilterByDayRangeAndParty)
{
    Deposits deposits(session);
    EXPECT_EQ(Deposits::validate({QString(), {}, QString(), {}, {}}), txt::kMsgDateNotSet);
    EXPECT_EQ(Deposits::validate({QStringLiteral("1395/01/10"), {}, QString(), {}, {}}), txt::kMsgAmountNotEntered);
    // A typo is refused, not stored as the number it starts with.
    EXPECT_EQ(Deposits::validate({QStringLiteral("1395/01/10"), {}, QStringLiteral("12x"), {}, {}}),
              reader::texts::notANumber(txt::kLblCurVariz));
    EXPECT_EQ(Deposits::validate({QStringLiteral("1395/01/10"), {}, QStringLiteral("-5"), {}, {}}), reader::texts::negative(txt::kLblCurVariz));
    EXPECT_EQ(Deposits::validate({QStringLiteral("1395/13/40"), {}, QStringLiteral("5"), {}, {}}), calendar::badDateRefusal(txt::kLblDateVariz));
    EXPECT_THROW(deposits.add({QStringLiteral("1395/01/10"), {}, QStringLiteral("12x"), {}, {}}), UserRefusal);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toInt(), 0);
    const qint64 a = deposits.add({QStringLiteral("1395/01/10"), QStringLiteral("الف"), QStringLiteral("100"), QString(),
                                   QStringLiteral("x"), QStringLiteral("صندوق 1")});
    deposits.add({QStringLiteral("1395/01/11"), QStringLiteral("ب"), QStringLiteral("200"), QStringLiteral("9"), QStringLiteral("y")});
    // A deposit of "0" is accepted by the frame, while the ledger refuses the same amount as not
    // entered.
    deposits.add({QStringLiteral("1395/01/12"), QStringLiteral("ج"), QStringLiteral("0"), QStringLiteral("9"), QString()});
    const QSqlRecord r = rowOf(a);
    EXPECT_EQ(r.value("txtCodeTaraf").toInt(), 0);
    // A deposit made in the frame is a ledger row of this year and of its cash box.
    EXPECT_EQ(r.value("SaleMali").toInt(), fiscalYearOf(session));
    EXPECT_EQ(r.value("DelItem").toInt(), 0);
    EXPECT_EQ(r.value("NameSandoq").toString(), QStringLiteral("صندوق 1"));
    EXPECT_EQ(r.value("AzKodamSystem").toString(), txt::kSourceSandogh);
    // The dates are in 1395 but the session's year is 1402. The ledger still finds the rows,
    // because a row is filed under the session's year and not under the year of its date.
    const LedgerList ledger = Ledger(session).list({QStringLiteral("1395/01/01"), QStringLiteral("1395/12/30"), QString()});
    ASSERT_EQ(ledger.rows.size(), 3);
    EXPECT_EQ(ledger.rows.first().value("IdCur").toLongLong(), a);
    EXPECT_EQ(ledger.deposits, 300);

    // A start date alone means that single day, so 1395/01/10 finds one row and not three. An end
    // date alone does not filter at all, and both together make an inclusive range. Party "0" is a
    // real filter here and finds the one row without a party.
    struct Case {
        QString from, to, party;
        int rows;
    } cases[] = {
        {QStringLiteral("1395/01/10"), QString(), QString(), 1},
        {QString(), QStringLiteral("1395/01/10"), QString(), 3},
        {QStringLiteral("1395/01/10"), QStringLiteral("1395/01/11"), QString(), 2},
        {QString(), QString(), QStringLiteral("9"), 2},
        {QString(), QString(), QStringLiteral("0"), 1},
        {QStringLiteral("1396/01/01"), QString(), QString(), 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deposits.filtered({c.from, c.to, c.party}).size(), c.rows);
    EXPECT_EQ(deposits.all().size(), 3);

    // Moving the first row from 01/10 to 01/13 puts it last, which shows that the list is ordered
    // by date and not by id.
    deposits.update(a, {QStringLiteral("1395/01/13"), QStringLiteral("د"), QStringLiteral("150"), QStringLiteral("4"), QStringLiteral("z")}, deposits.stampOf(a));
    EXPECT_EQ(rowOf(a).value("txtCurVariz").toDouble(), 150);
    EXPECT_EQ(deposits.all().last().value("IdCur").toLongLong(), a);
    deposits.remove(a, deposits.stampOf(a));
    EXPECT_EQ(deposits.all().size(), 2);
}

} // namespace

namespace {

// The deposit report totals what the ledger holds: a row the ledger deleted
// by mark is left out, on the day and for a party alike.
TEST_F(LedgerTest, DepositReportLeavesOutRowsTheLedgerDeleted)
{
    Ledger ledger(session);
    ledger.add(entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("5000"), QStringLiteral("9")));
    // Same day and same party as the good row, so only the deletion mark can keep it out. If it
    // were counted, the total would be 1,004,999 and not 5,000.
    const qint64 wrong = ledger.add(entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("999999"), QStringLiteral("9")));
    ledger.markDeleted(wrong, ledger.stampOf(wrong));
    Deposits deposits(session);
    // One filter by day, one by party and one with nothing set, since each could lose the deletion
    // condition on its own.
    for (const DepositFilter &f : {DepositFilter{QStringLiteral("1402/01/05"), QString(), QString()},
                                   DepositFilter{QString(), QString(), QStringLiteral("9")}, DepositFilter{}}) {
        double total = 0;
        for (const QSqlRecord &r : deposits.reportRows(f))
            total += r.value("txtCurVariz").toDouble();
        EXPECT_EQ(total, 5000);
        EXPECT_EQ(total, ledger.list({QStringLiteral("1402/01/05"), QStringLiteral("1402/01/05"), QString()}).deposits);
    }
}

TEST_F(LedgerTest, EditOfARowChangedElsewhereSinceItWasShownIsRefused)
{
    Ledger ledger(session);
    const qint64 id = ledger.add(entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("100")));
    // Kept from before the first change and used twice on purpose. It is good for one change only:
    // the update to 150 alters the row, so the same stamp no longer matches and a further edit has
    // to read stampOf again.
    const db::Loaded shown = ledger.stampOf(id);
    ledger.update(id, entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("150")), shown);
    EXPECT_EQ(rowOf(id).value("txtCurVariz").toDouble(), 150);
    // The screen still shows the row as it first read it.
    EXPECT_THROW(ledger.update(id, entry(QStringLiteral("1402/01/05"), txt::kKindVariz, QStringLiteral("300")), shown), UserRefusal);
    EXPECT_EQ(rowOf(id).value("txtCurVariz").toDouble(), 150);
}

} // namespace

namespace {

// The deposit report and the personnel barcode card read as paper: every
// text whole, inside what a printer prints, and the report's total the sum of
// its printed deposits.
TEST_F(LedgerTest, DepositReportReadsWholeOnPaperAndItsTotalIsItsDeposits)
{
    const QString longText = QStringLiteral("واريز نقدي فروش روزانه صندوق اصلي به حساب جاري بانك ملي شعبه مركزي بابت فاكتورهاي شب");
    const QString party = QStringLiteral("شركت پخش مواد غذايي ستاره درخشان");
    struct Case {
        const char *what;
        QStringList amounts;
    };
    // The totals are 19,422,000 and 2,888,888,886. The second has one digit more than its amounts
    // and does not fit a signed 32-bit integer.
    const Case cases[] = {
        {"one day's deposits", {QStringLiteral("17672000"), QStringLiteral("1500000"), QStringLiteral("250000")}},
        {"the largest amounts", {QStringLiteral("999999999"), QStringLiteral("999999999"), QStringLiteral("888888888")}},
    };
    session.restaurantName = QStringLiteral("تالار پذيرايي بزرگ باغ بهشت شعبه مركزي");
    Deposits deposits(session);
    int day = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a day of its own, 1402/01/01 and then 1402/01/02, because the rows of the
        // earlier case stay in the table and the report is for one day.
        const QString date = QStringLiteral("1402/01/%1").arg(day++, 2, 10, QLatin1Char('0'));
        for (const QString &amount : c.amounts)
            deposits.add({date, longText, amount, QStringLiteral("9"), party, session.cashBox});
        RptAccVariz layout(session, DepositFilter{date, QString(), QString()});
        const report::Document d = report::run(layout);
        ASSERT_FALSE(d.cancelled);
        EXPECT_EQ(d.texts(QStringLiteral("txtCurVariz")).size(), c.amounts.size());
        report::PaperRules rules;
        // Tells the paper check that the printed txtTotal must equal the sum of the printed
        // txtCurVariz texts.
        rules.sums = {{QStringLiteral("txtTotal"), {QStringLiteral("txtCurVariz")}}};
        fixture::expectReadsOnPaper(d, rules);
    }
}

// Ten deposits at the longest amount a deposit takes, numbered as high as
// their Long number runs: each figure whole and apart, the total a digit longer.
TEST_F(LedgerTest, DepositReportHoldsItsLongestFigures)
{
    using figures::Kind;
    Deposits deposits(session);
    // Every text as long as its column takes: the party, the description, the cash box, the restaurant.
    const QString table = QStringLiteral("Res_tblVariz");
    const QString party = fixture::longestWords(table, QStringLiteral("txtNameTaraf"));
    // The session texts must be set before the deposits are added and the layout is built, since
    // both take values from it.
    session.cashBox = fixture::longestWords(table, QStringLiteral("NameSandoq"), 7);
    session.restaurantName = fields::longestWords(255);
    session.workingDate = fields::longestText(fields::Kind::Date);
    // Ten rows make the total exactly ten times one amount, which adds one digit. The check of the
    // printed total below multiplies by the same 10, so the two must change together.
    for (int i = 0; i < 10; ++i)
        deposits.add({QStringLiteral("1402/01/05"), fixture::longestWords(table, QStringLiteral("txtDescVariz"), 13), figures::longestText(Kind::Receipt),
                      QStringLiteral("9"), party, session.cashBox});
    const double most = figures::longestValue(Kind::Long);
    // Shifts every id by the same distance so that the highest becomes the largest allowed number:
    // ids 1 to 10 would become most - 9 up to most. They stay distinct and in the same order.
    mainDb().exec(QStringLiteral("UPDATE Res_tblVariz SET IdCur = IdCur + ? - (SELECT MAX(IdCur) FROM Res_tblVariz)"), {most});
    RptAccVariz layout(session, DepositFilter{QStringLiteral("1402/01/05"), QString(), QString()});
    report::Document d = report::run(layout);
    for (const QString &row : {QStringLiteral("txtCode"), QStringLiteral("txtRadif")})
        fixture::numberedAtTheLongest(d, row, fields::longestText(fields::Kind::YearRow));
    report::PaperRules rules;
    rules.sums = {{QStringLiteral("txtTotal"), {QStringLiteral("txtCurVariz")}}};
    rules.captions = {{QStringLiteral("Label45"), QStringLiteral("lblToday")}};
    fixture::expectFiguresWholeOnPaper(d, rules);
    // The report's date and its caption at the top left, the logo's side the right.
    const report::Item *today = d.item(QStringLiteral("lblToday")), *caption = d.item(QStringLiteral("Label45"));
    // Both pointers are used right below, so the test stops here if either item is not in the
    // document.
    ASSERT_TRUE(today && caption);
    EXPECT_EQ(today->text, session.workingDate);
    EXPECT_EQ(caption->text, QStringLiteral("تاريخ گزارش:"));
    const double width = d.pages[0].size.width();
    // The whole caption must end within the left third of the page. The date stands to its left,
    // as the value follows its caption in right-to-left reading, and one unit of overlap is
    // allowed for rounding.
    EXPECT_LT(caption->rect.right(), width / 3);
    EXPECT_LT(today->rect.right(), caption->rect.left() + 1);
    EXPECT_LT(today->rect.top(), d.item(QStringLiteral("lblTitle"))->rect.top());
    EXPECT_TRUE(fixture::printsFigure(d, figures::longestText(Kind::Receipt)));
    EXPECT_TRUE(fixture::printsFigure(d, formatAmount(10 * figures::longestValue(Kind::Receipt))));
    // Converted to a whole number first, because QString::number on a double keeps six significant
    // digits and would write 1234567890 as 1.23457e+09.
    EXPECT_TRUE(fixture::printsFigure(d, QString::number(qint64(most))));
}

TEST_F(LedgerTest, PersonnelBarcodeCardReadsWholeOnItsRoll)
{
    // A code as people have them, and the longest a personnel number runs to.
    for (const QString &code : {QStringLiteral("123456789"), QString::number(qint64(figures::longestValue(figures::Kind::Long)))}) {
        SCOPED_TRACE(code.toStdString());
        // The card takes its code and name directly, so no personnel row has to exist. The name
        // joins the longest first and last names, which is the widest line it can be asked to
        // hold.
        RepBarCode card(code, fixture::longestWords(QStringLiteral("Res_tblPersonel"), QStringLiteral("FirstNamePer")) + u' ' + fixture::longestWords(QStringLiteral("Res_tblPersonel"), QStringLiteral("LastNamePer"), 11));
        const report::Document d = report::run(card);
        // Must hold before pages[0] is read. The card has to fit on a single page of roll paper,
        // however long the code and name are.
        ASSERT_EQ(d.pageCount(), 1);
        EXPECT_TRUE(d.pages[0].roll);
        EXPECT_EQ(d.item(QStringLiteral("Barcode1"))->text, code);
        fixture::expectFiguresWholeOnPaper(d);
    }
}

} // namespace
