/*
 * Drives InsertSandoqRow, UpdateSandoqAmount and DeleteSandoqRow against a test database and reads
 * the resulting Res_tblVariz rows back column by column. The fixture opens the databases and fills
 * the session and the clock; the tests then insert through db::inTransaction or a db::Transaction,
 * because the insert refuses to run without one. The id it returns is the row's IdCur, which
 * rowOf, the update and the delete take in turn. A ledger row is therefore expected to stand or
 * fall with its caller's own work.
 */
#include "common/testing/TestGrant.h"
#include "cash/core/SandoqInsert.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::cash;

namespace {

class SandoqInsertTest : public fixture::DatabaseTest {
protected:
    // The expected DateTimeUser joins workingDate to the clock's time, so 1403/02/14 and 9:05:33
    // must come out as 1403/02/14-09:05:33, with the hour padded to two digits.
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        session.cashBox = QStringLiteral("صندوق دوم");
        session.userCode = 7;
        session.userName = QStringLiteral("كاربر");
        session.fiscalYear = QStringLiteral("1403");
        session.workingDate = QStringLiteral("1403/02/14");
        clock.set(QDateTime(QDate(2024, 5, 3), QTime(9, 5, 33)));
    }

    // The date differs from the session's working date, so the two cannot be mistaken for each
    // other in a row. The quotes inside the description must reach the column unchanged, and the
    // 15 is read back as IdInsert.
    SandoqMovement movement(double amount, bool withdrawal) const
    {
        return {QStringLiteral("1403/02/10"), QStringLiteral("خريد 'نان'"), amount, 0, QString(), withdrawal, 15,
                txt::kSourceHazineh};
    }

    // The result is dereferenced unchecked, so pass the id of a row that still exists.
    QSqlRecord rowOf(qint64 id) const
    {
        return *mainDb().row(QStringLiteral("SELECT * FROM Res_tblVariz WHERE IdCur = ?"), {id});
    }
};

TEST_F(SandoqInsertTest, RefusesWithoutTheCallersTransaction)
{
    EXPECT_THROW(InsertSandoqRow(mainDb(), session, movement(1000, true)), AppError);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toInt(), 0);
}

TEST_F(SandoqInsertTest, DepositAndWithdrawalCarryYearCashBoxUserAndStamp)
{
    // The flag decides which column takes the amount, and the other one gets 0: a withdrawal of
    // 12345678 gives txtCurVariz 0, txtCurBardasht 12345678 and FlagBardasht 1.
    struct Case {
        bool withdrawal;
        double deposit, bardasht;
        int flag;
    } cases[] = {{true, 0, 12345678, 1}, {false, 12345678, 0, 0}};
    for (const Case &c : cases) {
        const qint64 id = db::inTransaction(mainDb(), fixture::testGrant(), [&] { return InsertSandoqRow(mainDb(), session, movement(12345678, c.withdrawal)); });
        const QSqlRecord r = rowOf(id);
        EXPECT_EQ(r.value("txtCurVariz").toDouble(), c.deposit);
        EXPECT_EQ(r.value("txtCurBardasht").toDouble(), c.bardasht);
        EXPECT_EQ(r.value("FlagBardasht").toInt(), c.flag);
        EXPECT_EQ(r.value("NameSandoq").toString(), session.cashBox);
        EXPECT_EQ(r.value("SaleMali").toInt(), 1403);
        EXPECT_EQ(r.value("CodeUser").toInt(), 7);
        EXPECT_EQ(r.value("NameUser").toString(), session.userName);
        EXPECT_EQ(r.value("DateTimeUser").toString(), QStringLiteral("1403/02/14-09:05:33"));
        EXPECT_EQ(r.value("txtDescVariz").toString(), QStringLiteral("خريد 'نان'"));
        EXPECT_EQ(r.value("AzKodamSystem").toString(), txt::kSourceHazineh);
        EXPECT_EQ(r.value("IdInsert").toInt(), 15);
        EXPECT_EQ(r.value("DelItem").toInt(), 0);
        EXPECT_EQ(r.value("CodeSandgh").toInt(), 0);
        EXPECT_EQ(r.value("txtCodeTaraf").toInt(), 0);
        EXPECT_EQ(r.value("txtNameTaraf").toString(), QString());
    }
}

TEST_F(SandoqInsertTest, OnlyTheUsersLatestRowKeepsTheMarkerAndEachCallGetsItsOwnIdentity)
{
    const qint64 first = db::inTransaction(mainDb(), fixture::testGrant(), [&] { return InsertSandoqRow(mainDb(), session, movement(100, false)); });
    // Another user's marker is left alone.
    Session other = session;
    other.userCode = 9;
    const qint64 others = db::inTransaction(mainDb(), fixture::testGrant(), [&] { return InsertSandoqRow(mainDb(), other, movement(5, false)); });
    // FindRec holds the user's code on his newest row. This second insert by user 7 resets the
    // first row from 7 to 0 and marks its own, while user 9's row keeps 9.
    const qint64 second = db::inTransaction(mainDb(), fixture::testGrant(), [&] { return InsertSandoqRow(mainDb(), session, movement(200, false)); });
    EXPECT_NE(first, second);
    EXPECT_EQ(rowOf(first).value("FindRec").toInt(), 0);
    EXPECT_EQ(rowOf(second).value("FindRec").toInt(), 7);
    EXPECT_EQ(rowOf(others).value("FindRec").toInt(), 9);
    EXPECT_EQ(rowOf(second).value("txtCurVariz").toDouble(), 200);
}

TEST_F(SandoqInsertTest, CallersRowAndLedgerRowRollBackTogether)
{
    const qint64 before = mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toLongLong();
    try {
        db::inTransaction(mainDb(), fixture::testGrant(), [&] {
            InsertSandoqRow(mainDb(), session, movement(100, true));
            // Thrown after the insert has succeeded, so the unchanged count below proves a
            // rollback and not a refused insert.
            throw AppError(errors::General, QStringLiteral("the owner's save failed"));
        });
    } catch (const AppError &) {
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toLongLong(), before);
}

TEST_F(SandoqInsertTest, RefusesWithoutCashBoxOrYear)
{
    Session noBox = session;
    noBox.cashBox.clear();
    Session noYear = session;
    noYear.fiscalYear.clear();
    for (const Session *s : {&noBox, &noYear}) {
        // With a transaction open, the exception can come only from the missing cash box or year.
        db::Transaction t(mainDb(), fixture::testGrant());
        EXPECT_THROW(InsertSandoqRow(mainDb(), *s, movement(1, false)), AppError);
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblVariz")).toInt(), 0);
}

TEST_F(SandoqInsertTest, OwnersChangeTheAmountOfTheirKindAndDeleteTheirRow)
{
    const qint64 out = db::inTransaction(mainDb(), fixture::testGrant(), [&] { return InsertSandoqRow(mainDb(), session, movement(100, true)); });
    const qint64 in = db::inTransaction(mainDb(), fixture::testGrant(), [&] { return InsertSandoqRow(mainDb(), session, movement(100, false)); });
    // The caller passes no kind: the row's own kind picks the column, so 250 lands in
    // txtCurBardasht here and 300 in txtCurVariz below.
    EXPECT_EQ(UpdateSandoqAmount(mainDb(), out, 250), 1);
    EXPECT_EQ(UpdateSandoqAmount(mainDb(), in, 300), 1);
    EXPECT_EQ(rowOf(out).value("txtCurBardasht").toDouble(), 250);
    EXPECT_EQ(rowOf(out).value("txtCurVariz").toDouble(), 0);
    EXPECT_EQ(rowOf(in).value("txtCurVariz").toDouble(), 300);
    // The return value is the number of rows touched. Id 0 matches none, and neither does a second
    // delete of the same row.
    EXPECT_EQ(UpdateSandoqAmount(mainDb(), 0, 5), 0);
    EXPECT_EQ(DeleteSandoqRow(mainDb(), out), 1);
    EXPECT_EQ(DeleteSandoqRow(mainDb(), out), 0);
}

} // namespace
