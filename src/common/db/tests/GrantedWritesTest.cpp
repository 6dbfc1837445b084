// A shared database takes a write only inside a transaction, and a
// transaction only for a write whose right was checked: the level check
// refuses below the right with its own text and hands out nothing.
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/DbTexts.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/db/WriteWatch.h"
#include "common/session/AccessLevels.h"
#include "common/testing/TestDatabase.h"

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

const WriteRight kSampleWrite{"dbtest.Sample.write", 7, 4, QStringLiteral("كاربر جاري حق ويرايش ركوردهاي ايجاد شده را ندارد")};

void declareGrantedSample(SchemaRegistry &r)
{
    Table t;
    t.role = Role::Main;
    t.name = QStringLiteral("T_Granted");
    t.identity(QStringLiteral("IdGranted")).text(QStringLiteral("Title"), 50);
    r.addTable(t);
}

class GrantedWrites : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        SchemaRegistry::instance().registerArea(QStringLiteral("dbtest-granted"), declareGrantedSample);
        open({Role::Main, Role::Scratch});
    }
    int rows() const { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM T_Granted")).toInt(); }
};

TEST_F(GrantedWrites, ASharedDatabaseRefusesEveryWriteOutsideATransactionAndStoresNothing)
{
    const Database &db = session.main();
    ASSERT_TRUE(db.writesNeedGrant());
    mainDb().exec(QStringLiteral("INSERT INTO T_Granted (Title) VALUES ('a')"));
    const char *writes[] = {
        "INSERT INTO T_Granted (Title) VALUES ('b')",
        "  insert into T_Granted (Title) VALUES ('b')",
        "\n\tUPDATE T_Granted SET Title = 'b'",
        "delete FROM T_Granted",
        "REPLACE INTO T_Granted (IdGranted, Title) VALUES (1, 'b')",
    };
    for (const char *sql : writes) {
        SCOPED_TRACE(sql);
        try {
            db.exec(QString::fromLatin1(sql));
            ADD_FAILURE() << "the write went through";
        } catch (const AppError &e) {
            EXPECT_EQ(e.description(), texts::kWriteOutsideItsTransaction);
        }
    }
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT Title FROM T_Granted")).toString(), QStringLiteral("a"));
    EXPECT_EQ(rows(), 1);
    // The helpers refuse as the statement does; a read is no write.
    EXPECT_THROW(db.insert(QStringLiteral("T_Granted"), {{QStringLiteral("Title"), QStringLiteral("c")}}), AppError);
    EXPECT_THROW(db.update(QStringLiteral("T_Granted"), {{QStringLiteral("Title"), QStringLiteral("c")}}), AppError);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Granted")).toInt(), 1);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT 'UPDATE'")).toString(), QStringLiteral("UPDATE"));
    EXPECT_EQ(rows(), 1);
}

TEST_F(GrantedWrites, AGrantedTransactionWritesAndAJoinedPieceNeedsOneOpen)
{
    const Database &db = session.main();
    session.access = AccessLevels::all(4);
    inTransaction(db, session.access.grant(kSampleWrite), [&] {
        db.insert(QStringLiteral("T_Granted"), {{QStringLiteral("Title"), QStringLiteral("a")}});
        Transaction piece(db, kJoinOpen);
        db.exec(QStringLiteral("UPDATE T_Granted SET Title = 'b'"));
        piece.commit();
    });
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT Title FROM T_Granted")).toString(), QStringLiteral("b"));
    // A piece on its own begins nothing: it is refused before it writes.
    EXPECT_THROW(Transaction(db, kJoinOpen), AppError);
    EXPECT_FALSE(db.inTransaction());
    // A workstation's own scratch database is no shared one.
    EXPECT_FALSE(session.scratch().writesNeedGrant());
}

TEST_F(GrantedWrites, TheLevelCheckRefusesBelowTheRightWithItsTextAndTellsWhatWasAsked)
{
    std::vector<std::pair<const WriteRight *, bool>> asked;
    Grant::setObserver([&](const Grant::Asked &a) { asked.push_back({a.right, a.granted}); });
    struct Case {
        int level;
        bool granted;
    } cases[] = {{0, false}, {3, false}, {4, true}, {5, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.level);
        AccessLevels access = AccessLevels::all(5);
        access.setLevel(kSampleWrite.feature(), c.level);
        asked.clear();
        const QString refused = DatabaseTest::refusal([&] { (void)access.grant(kSampleWrite); });
        EXPECT_EQ(refused, c.granted ? QString() : kSampleWrite.refusal());
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].first, &kSampleWrite);
        EXPECT_EQ(asked[0].second, c.granted);
    }
    Grant::setObserver({});
    // Declaring a right registered it.
    const auto &all = WriteRight::all();
    EXPECT_NE(std::find(all.begin(), all.end(), &kSampleWrite), all.end());
}

// The watch of the program's writes sees each statement that changes rows
// inside a granted transaction, with its values and the write it is for (the
// outermost transaction's, a joined piece's too); a read, a test's own write
// and a workstation's own database are none of the program's shared writes.
TEST_F(GrantedWrites, TheWatchSeesEachWriteWithItsValuesAndTheWriteItIsFor)
{
    struct Seen {
        QString sql;
        QVariantList params;
        const WriteRight *right;
        OpenWrite open;
    };
    std::vector<Seen> seen;
    watchWrites([&](const WrittenStatement &w) { seen.push_back({w.sql, w.params, w.right, w.open}); });
    struct Unwatch {
        ~Unwatch() { watchWrites({}); }
    } unwatch;
    const Database &db = session.main();
    session.access = AccessLevels::all(4);
    inTransaction(db, session.access.grant(kSampleWrite), [&] {
        db.insert(QStringLiteral("T_Granted"), {{QStringLiteral("Title"), QStringLiteral("a")}});
        (void)db.scalar(QStringLiteral("SELECT COUNT(*) FROM T_Granted"));
        inTransaction(db, openWrite(OpenWrite::Phrases), [&] { db.exec(QStringLiteral("UPDATE T_Granted SET Title = ?"), {QStringLiteral("b")}); });
    });
    inTransaction(db, openWrite(OpenWrite::Phrases), [&] { db.exec(QStringLiteral("DELETE FROM T_Granted WHERE Title = ?"), {QStringLiteral("x")}); });
    mainDb().exec(QStringLiteral("UPDATE T_Granted SET Title = 'c'"));
    inTransaction(session.scratch(), openWrite(OpenWrite::Scratch), [&] {
        session.scratch().exec(QStringLiteral("CREATE TABLE T_Own (A INTEGER)"));
        session.scratch().exec(QStringLiteral("INSERT INTO T_Own (A) VALUES (1)"));
    });
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_TRUE(seen[0].sql.startsWith(QStringLiteral("INSERT INTO")));
    EXPECT_EQ(seen[0].params, QVariantList{QStringLiteral("a")});
    EXPECT_EQ(seen[0].right, &kSampleWrite);
    EXPECT_EQ(seen[1].params, QVariantList{QStringLiteral("b")});
    EXPECT_EQ(seen[1].right, &kSampleWrite) << "a joined transaction is the outer write's";
    EXPECT_EQ(seen[2].right, nullptr);
    EXPECT_EQ(seen[2].open, OpenWrite::Phrases);
}

} // namespace
