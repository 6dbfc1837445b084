/*
 * Checks that createMainDatabase builds a database equal to the fixture's own in schema, row
 * counts and migration history, and that an existing one is left alone. The second test goes
 * through CreateDatabaseX, which turns the refusal into a message and a request to exit.
 */
#include "UpgradeTestSupport.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/ProgramExit.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/newdb/NewMainDatabase.h"

#include <QFile>

using namespace tarvelo;
using namespace tarvelo::maintenance;
using namespace tarvelo::maintenance::testing;
using namespace Qt::StringLiterals;

class NewMainDatabaseTest : public OldDatabaseTest {};

TEST_F(NewMainDatabaseTest, CreatesTheWholeCurrentSchemaWithTheShippedRowsAndTheHistoryRecorded)
{
    open({db::Role::Main});
    const SchemaShape reference = shapeOf(mainDb(), db::Role::Main);
    // The "new" suffix keeps this database apart from the fixture's, which serves as the
    // reference.
    const QString where = fixture::testLocation(db::Role::Main, oldDir, schemaPrefix + u"new"_s);
    createMainDatabase(where);

    db::Database made = db::Database::open(db::Role::Main, db::Location::parse(where, db::Role::Main));
    EXPECT_EQ(shapeOf(made, db::Role::Main), reference);
    // One history row per registered migration; with fewer, a later upgrade would find steps still
    // to run.
    EXPECT_EQ(made.scalar(u"SELECT COUNT(*) FROM SchemaVersion"_s).toInt(),
              int(db::SchemaRegistry::instance().migrations(db::Role::Main).size()));
    // The rows every area ships with a fresh database.
    for (const db::Table &t : db::SchemaRegistry::instance().tables(db::Role::Main)) {
        // A table name cannot be bound as a query parameter, so it is quoted into the text.
        const QString count = u"SELECT COUNT(*) FROM "_s + db::quoteIdent(t.name);
        EXPECT_EQ(made.scalar(count).toInt(), mainDb().scalar(count).toInt()) << t.name.toStdString();
    }
    // The loop above would also pass if both databases were empty, so one table must really hold
    // rows.
    EXPECT_GT(made.scalar(u"SELECT COUNT(*) FROM Res_tblSetSoft"_s).toInt(), 0);
    // Nothing is pending: opening it as the login does changes nothing.
    EXPECT_TRUE(db::SchemaRegistry::instance().upgrade(made).isEmpty());
    // Closed first, so the second attempt meets an existing database and not this test's open
    // connection.
    made.close();

    // A second creation at the same place is refused and leaves it as it was.
    EXPECT_THROW(createMainDatabase(where), AppError);
    made = db::Database::open(db::Role::Main, db::Location::parse(where, db::Role::Main));
    EXPECT_EQ(made.scalar(u"SELECT COUNT(*) FROM SchemaVersion"_s).toInt(),
              int(db::SchemaRegistry::instance().migrations(db::Role::Main).size()));
    made.close();
}

TEST_F(NewMainDatabaseTest, OldEntryPointReportsAnExistingFileAndEndsTheProgram)
{
    const QString file = DataFolder::file(u"Restaurant.db"_s);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // These bytes are no database, so finding them unchanged shows that the file was not
        // overwritten.
        f.write("keep me");
    }
    // Must exist before the call: it records the exit request, and the test process carries on.
    RecordingExit exit;
    CreateDatabaseX();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(u"58 CreateDatabaseX "_s)) << messages.lastText().toStdString();
    EXPECT_TRUE(exit.requested());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
}
