// What a table's declaration says its columns name, and what the engines and
// the writes make of it: a foreign key where the engines can hold one, the
// writes' check of a named row under their lock, a delete's count of what
// names its row, and the step that gives an older database its keys.
#include "common/db/DbError.h"
#include "common/db/References.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/TestGrant.h"

#include <QThread>

#include <atomic>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

TEST(TableReferences, AreDeclaredOnColumnsTheTableHasAndFoundFromTheNamedTable)
{
    Table item;
    item.role = Role::Main;
    item.name = QStringLiteral("T_RefItem");
    item.identity(QStringLiteral("IdItem"))
        .text(QStringLiteral("Category"), 50)
        .integer(QStringLiteral("Box"), 0)
        .references(QStringLiteral("Category"), QStringLiteral("T_RefCategory"), QStringLiteral("CategoryName"))
        .noneIs(QString())
        .references(QStringLiteral("Box"), Role::Security, QStringLiteral("T_RefBox"), QStringLiteral("IdBox"));
    ASSERT_EQ(item.links.size(), 2);
    EXPECT_EQ(item.roleOf(item.links[0]), Role::Main);
    EXPECT_EQ(item.links[0].none, QVariant(QString()));
    EXPECT_EQ(item.roleOf(item.links[1]), Role::Security);
    EXPECT_FALSE(item.links[1].none.isValid());

    // A column the table does not hold, or a key of another width, is a fault of the declaration.
    EXPECT_THROW(item.references(QStringLiteral("Missing"), QStringLiteral("T_RefCategory"), QStringLiteral("CategoryName")), DbError);
    EXPECT_THROW(item.references(QStringList{QStringLiteral("Box")}, QStringLiteral("T_RefBox"), QStringList{}), DbError);
    EXPECT_THROW(Table{}.noneIs(0), DbError);

    SchemaRegistry r;
    r.addTable(item);
    const auto toCategory = r.referencesTo(Role::Main, QStringLiteral("t_refcategory"));
    ASSERT_EQ(toCategory.size(), 1);
    EXPECT_EQ(toCategory[0].table, QStringLiteral("T_RefItem"));
    EXPECT_EQ(toCategory[0].reference.columns, QStringList{QStringLiteral("Category")});
    EXPECT_EQ(r.referencesTo(Role::Security, QStringLiteral("T_RefBox")).size(), 1);
    // A table of the same name in another database is another table.
    EXPECT_TRUE(r.referencesTo(Role::Main, QStringLiteral("T_RefBox")).isEmpty());
    EXPECT_EQ(r.references().size(), 2);
}

// The engines hold a reference only to a key of the same database whose
// values all name a row, in a column of the key's type.
TEST(TableReferences, BecomeForeignKeysOnlyWhereTheEnginesCanHoldThem)
{
    SchemaRegistry r;
    Table named;
    named.role = Role::Main;
    named.name = QStringLiteral("T_FkNamed");
    named.identity(QStringLiteral("IdNamed")).integer(QStringLiteral("Code")).text(QStringLiteral("Title"), 40).number(QStringLiteral("Amount"))
        .unique(QStringLiteral("UX_T_FkNamed_Code"), {QStringLiteral("Code")});
    r.addTable(named);
    Table box;
    box.role = Role::Security;
    box.name = QStringLiteral("T_FkBox");
    box.identity(QStringLiteral("IdBox"));
    r.addTable(box);

    Table t;
    t.role = Role::Main;
    t.name = QStringLiteral("T_FkFrom");
    t.identity(QStringLiteral("IdFrom")).integer(QStringLiteral("ById")).integer(QStringLiteral("ByCode")).integer(QStringLiteral("ByCodeOrNone"), 0)
        .text(QStringLiteral("ByTitle"), 40).number(QStringLiteral("ByAmount")).text(QStringLiteral("CodeAsText"), 10).integer(QStringLiteral("Box"))
        .integer(QStringLiteral("Nowhere")).integer(QStringLiteral("Kept"));
    struct Case {
        const char *column;
        const char *key;
        std::optional<Role> role;
        QVariant none;
        bool held;
        const char *why; // a word of the reason given when it is not
        bool outlives = false;
    };
    const Case cases[] = {
        {"ById", "IdNamed", {}, {}, true, ""},
        {"ByCode", "Code", {}, {}, true, ""},
        {"ByCodeOrNone", "Code", {}, 0, false, "names no row"},
        {"ByTitle", "Title", {}, {}, false, "unique"},
        {"ByAmount", "Amount", {}, {}, false, "unique"},
        {"CodeAsText", "Code", {}, {}, false, "type"},
        {"Box", "IdBox", Role::Security, {}, false, "Security"},
        {"Kept", "Code", {}, {}, false, "deleted", true},
    };
    for (const Case &c : cases) {
        const QString column = QString::fromLatin1(c.column);
        if (c.role)
            t.references(column, *c.role, c.role == Role::Security ? QStringLiteral("T_FkBox") : QStringLiteral("T_FkNamed"), QString::fromLatin1(c.key));
        else
            t.references(column, QStringLiteral("T_FkNamed"), QString::fromLatin1(c.key));
        if (c.none.isValid())
            t.noneIs(c.none);
        if (c.outlives)
            t.mayOutlive();
    }
    t.references(QStringLiteral("Nowhere"), QStringLiteral("T_FkUndeclared"), QStringLiteral("Id"));
    for (qsizetype i = 0; i < t.links.size(); ++i) {
        const QString why = r.whyNoForeignKey(t, t.links[i]);
        const QString column = t.links[i].columns.first();
        if (i < qsizetype(std::size(cases))) {
            EXPECT_EQ(why.isEmpty(), cases[i].held) << column.toStdString() << ": " << why.toStdString();
            EXPECT_TRUE(why.contains(QString::fromLatin1(cases[i].why), Qt::CaseInsensitive)) << column.toStdString() << ": " << why.toStdString();
        } else {
            EXPECT_TRUE(why.contains(QStringLiteral("T_FkUndeclared"))) << why.toStdString();
        }
    }
    EXPECT_EQ(r.foreignKeys(t).size(), 2);
    // SQLite takes the keys in the table's own definition; the server is given them afterwards.
    const QString sqlite = createTableStatements(Engine::Sqlite, t, r.foreignKeys(t)).first();
    EXPECT_TRUE(sqlite.contains(QStringLiteral("FOREIGN KEY (ById) REFERENCES T_FkNamed (IdNamed) DEFERRABLE INITIALLY DEFERRED"))) << sqlite.toStdString();
    EXPECT_FALSE(createTableStatements(Engine::Postgres, t, r.foreignKeys(t)).first().contains(QStringLiteral("FOREIGN KEY")));
    EXPECT_LE(foreignKeyName(t, Reference{{QString(70, QLatin1Char('c'))}, {}, QStringLiteral("T"), {QStringLiteral("k")}, {}}).size(), 63);
}

// A small menu of the definition lists' shape: categories named by their
// name (which nothing keeps unique, and an empty one names none), a header
// and its lines held by a foreign key, and a box of another database.
void declareMenu(SchemaRegistry &r)
{
    Table category;
    category.role = Role::Main;
    category.name = QStringLiteral("T_RefCategory");
    category.identity(QStringLiteral("IdCategory")).text(QStringLiteral("CategoryName"), 50);
    r.addTable(category);

    Table box;
    box.role = Role::Security;
    box.name = QStringLiteral("T_RefBox");
    box.identity(QStringLiteral("IdBox")).text(QStringLiteral("BoxName"), 50);
    r.addTable(box);

    Table item;
    item.role = Role::Main;
    item.name = QStringLiteral("T_RefItem");
    item.identity(QStringLiteral("IdItem"))
        .integer(QStringLiteral("CodeItem"))
        .text(QStringLiteral("Category"), 50, QString())
        .integer(QStringLiteral("Box"), 0)
        .unique(QStringLiteral("UX_T_RefItem_Code"), {QStringLiteral("CodeItem")})
        .references(QStringLiteral("Category"), QStringLiteral("T_RefCategory"), QStringLiteral("CategoryName"))
        .noneIs(QString())
        .references(QStringLiteral("Box"), Role::Security, QStringLiteral("T_RefBox"), QStringLiteral("IdBox"))
        .noneIs(0);
    r.addTable(item);

    Table line;
    line.role = Role::Main;
    line.name = QStringLiteral("T_RefLine");
    line.identity(QStringLiteral("IdLine"))
        .integer(QStringLiteral("R_Item"))
        .text(QStringLiteral("ItemAsText"), 20)
        .integer(QStringLiteral("KeptItem"))
        .references(QStringLiteral("R_Item"), QStringLiteral("T_RefItem"), QStringLiteral("CodeItem"))
        .references(QStringLiteral("ItemAsText"), QStringLiteral("T_RefItem"), QStringLiteral("CodeItem"))
        .references(QStringLiteral("KeptItem"), QStringLiteral("T_RefItem"), QStringLiteral("CodeItem"))
        .mayOutlive();
    r.addTable(line);
}

class References : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        SchemaRegistry::instance().registerArea(QStringLiteral("dbrefs"), declareMenu);
        open({Role::Main, Role::Security});
    }
    qint64 addCategory(const QString &name)
    {
        return mainDb().insert(QStringLiteral("T_RefCategory"), {{QStringLiteral("CategoryName"), name}}, QStringLiteral("IdCategory"));
    }
    void addItem(qint64 code, const QString &category)
    {
        mainDb().insert(QStringLiteral("T_RefItem"), {{QStringLiteral("CodeItem"), code}, {QStringLiteral("Category"), category}});
    }
    int count(const QString &table) { return mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    // What a write inside a transaction gives: its refusal, or empty.
    QString refusedIn(const std::function<void()> &work)
    {
        return refusal([&] { inTransaction(mainDb(), fixture::testGrant(), work); });
    }
};

// A line naming no item is refused at the commit, whatever order the rows
// of one write took; an item its lines name is not deleted.
TEST_F(References, AForeignKeyRefusesALineNamingNoItemAndTheDeleteOfANamedItem)
{
    addItem(7, QString());
    const Database &db = mainDb();
    // Lines first, then their item, in one transaction.
    inTransaction(db, fixture::testGrant(), [&] {
        db.insert(QStringLiteral("T_RefLine"), {{QStringLiteral("R_Item"), 8}});
        addItem(8, QString());
    });
    try {
        db.insert(QStringLiteral("T_RefLine"), {{QStringLiteral("R_Item"), 9}});
        ADD_FAILURE() << "a line naming no item was stored";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isForeignKeyViolation()) << e.description().toStdString();
        EXPECT_FALSE(e.userText().isEmpty());
    }
    try {
        inTransaction(db, fixture::testGrant(), [&] { db.exec(QStringLiteral("DELETE FROM T_RefItem WHERE CodeItem = 8")); });
        ADD_FAILURE() << "an item its lines name was deleted";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.isForeignKeyViolation()) << e.description().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("T_RefItem")), 2);
    EXPECT_EQ(count(QStringLiteral("T_RefLine")), 1);
    // An item no line names goes.
    db.exec(QStringLiteral("DELETE FROM T_RefItem WHERE CodeItem = 7"));
    EXPECT_EQ(count(QStringLiteral("T_RefItem")), 1);
}

TEST_F(References, AWriteFindsTheRowItNamesOrIsRefusedNamingIt)
{
    addCategory(QStringLiteral("سوپ"));
    database(Role::Security).insert(QStringLiteral("T_RefBox"), {{QStringLiteral("BoxName"), QStringLiteral("صندوق اصلي")}});
    const qint64 box = database(Role::Security).scalar(QStringLiteral("SELECT MAX(IdBox) FROM T_RefBox")).toLongLong();
    const Database &db = mainDb();
    const Database &security = database(Role::Security);
    const QString item = QStringLiteral("T_RefItem");
    const QString category = QStringLiteral("Category");
    inTransaction(db, fixture::testGrant(), [&] {
        EXPECT_TRUE(holdNamed(db, item, category, QStringLiteral("سوپ")));
        EXPECT_FALSE(holdNamed(db, item, category, QStringLiteral("سوپ جو")));
        // Texts are whole and exact: Persian ی is not Arabic ي.
        EXPECT_FALSE(holdNamed(db, item, category, QStringLiteral("سوپ ")));
        EXPECT_TRUE(holdNamed(db, item, category, QString())) << "an empty category names none";
        EXPECT_TRUE(holdNamed(db, item, QStringLiteral("Box"), 0, &security));
        EXPECT_TRUE(holdNamed(db, item, QStringLiteral("Box"), box, &security));
        EXPECT_FALSE(holdNamed(db, item, QStringLiteral("Box"), box + 1, &security));
        // A text naming a number: its digits, or no row at all.
        addItem(12, QString());
        EXPECT_TRUE(holdNamed(db, QStringLiteral("T_RefLine"), QStringLiteral("ItemAsText"), QStringLiteral("12")));
        EXPECT_FALSE(holdNamed(db, QStringLiteral("T_RefLine"), QStringLiteral("ItemAsText"), QStringLiteral("دوازده")));
        // Another database's table is read on its own connection only.
        EXPECT_THROW(holdNamed(db, item, QStringLiteral("Box"), box), DbError);
        // Only a declared reference is checked.
        EXPECT_THROW(holdNamed(db, item, QStringLiteral("CodeItem"), 1), DbError);
    });
    EXPECT_THROW(holdNamed(db, item, category, QStringLiteral("سوپ")), DbError) << "outside the write's transaction";

    const QString refused = refusedIn([&] {
        refuseIfGone(db, item, category, QStringLiteral("سوپ جو"), QStringLiteral("دسته غذا"));
        addItem(13, QStringLiteral("سوپ جو"));
    });
    EXPECT_EQ(refused, goneText(QStringLiteral("دسته غذا"), QStringLiteral("سوپ جو")));
    EXPECT_TRUE(refused.contains(QStringLiteral("«سوپ جو»")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM T_RefItem WHERE CodeItem = 13")).toInt(), 0);
    try {
        inTransaction(db, fixture::testGrant(), [&] { refuseIfGone(db, item, category, QStringLiteral("x"), QStringLiteral("دسته غذا")); });
    } catch (const NamedRowGone &gone) {
        EXPECT_EQ(gone.namedTable(), QStringLiteral("T_RefCategory"));
    }
}

TEST_F(References, ADeleteCountsWhatNamesItsRowsAndNotWhatAnotherRowOfTheNameStillHolds)
{
    const qint64 soup = addCategory(QStringLiteral("سوپ"));
    const qint64 drinks = addCategory(QStringLiteral("نوشيدني"));
    const qint64 twin = addCategory(QStringLiteral("نوشيدني"));
    const qint64 empty = addCategory(QStringLiteral("پيش غذا"));
    addItem(1, QStringLiteral("سوپ"));
    addItem(2, QStringLiteral("سوپ"));
    addItem(3, QStringLiteral("نوشيدني"));
    // The kept code is the line's own record: it holds no item back.
    mainDb().insert(QStringLiteral("T_RefLine"),
                    {{QStringLiteral("R_Item"), 1}, {QStringLiteral("ItemAsText"), QStringLiteral("1")}, {QStringLiteral("KeptItem"), 1}});
    const Database &db = mainDb();
    const QString byId = QStringLiteral("IdCategory = ?");
    inTransaction(db, fixture::testGrant(), [&] {
        const QVector<NamedBy> soupNamed = holdForDelete(db, QStringLiteral("T_RefCategory"), byId, {soup});
        ASSERT_EQ(soupNamed.size(), 1);
        EXPECT_EQ(soupNamed[0].table, QStringLiteral("T_RefItem"));
        EXPECT_EQ(soupNamed[0].rows, 2);
        EXPECT_TRUE(holdForDelete(db, QStringLiteral("T_RefCategory"), byId, {drinks}).isEmpty()) << "its twin keeps the name";
        EXPECT_EQ(holdForDelete(db, QStringLiteral("T_RefCategory"), QStringLiteral("IdCategory IN (?, ?)"), {drinks, twin}).size(), 1);
        EXPECT_TRUE(holdForDelete(db, QStringLiteral("T_RefCategory"), byId, {empty}).isEmpty());
        // Both the number and its text name item 1.
        const QVector<NamedBy> lines = holdForDelete(db, QStringLiteral("T_RefItem"), QStringLiteral("CodeItem = ?"), {1});
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0].rows + lines[1].rows, 2);
        // A change of a column nothing names counts nothing.
        EXPECT_TRUE(holdForDelete(db, QStringLiteral("T_RefCategory"), byId, {soup}, {}, {QStringLiteral("IdCategory")}).isEmpty());
    });
    const QString named = refusedIn([&] {
        refuseIfNamed(db, QStringLiteral("T_RefCategory"), byId, {soup}, {{QStringLiteral("T_RefItem"), QStringLiteral("در منو")}}, {});
        db.exec(QStringLiteral("DELETE FROM T_RefCategory WHERE IdCategory = ?"), {soup});
    });
    EXPECT_EQ(named, QStringLiteral("در منو"));
    EXPECT_EQ(refusedIn([&] { refuseIfNamed(db, QStringLiteral("T_RefCategory"), byId, {soup}, {}, {}); }), namedElsewhereText());
    EXPECT_EQ(count(QStringLiteral("T_RefCategory")), 4);
}

// Two workstations on the server: the one that writes an item of "سوپ" and
// the one that deletes "سوپ" queue at the category's row, whichever starts
// first, and the later one sees what the earlier committed.
TEST_F(References, AWriteAndADeleteOfTheRowItNamesNeverPassEachOther)
{
    if (mainDb().engine() != Engine::Postgres)
        GTEST_SKIP() << "SQLite's writers queue at BEGIN IMMEDIATE";
    const Database &writer = mainDb();
    const qint64 soup = addCategory(QStringLiteral("سوپ"));
    const QString folder = dataDir.path(), prefix = schemaPrefix;
    const auto otherDesk = [&](const std::function<void(const Database &)> &work) {
        return QThread::create([&, work] {
            try {
                Database db = Database::open(Role::Main, Location::parse(fixture::testLocation(Role::Main, folder, prefix), Role::Main));
                work(db);
                db.close();
            } catch (const std::exception &e) {
                ADD_FAILURE() << e.what();
            }
        });
    };

    // The write holds the category first: the delete waits, then counts the new item.
    std::atomic<qint64> counted{-1};
    std::atomic<bool> started{false};
    {
        Transaction tx(writer, fixture::testGrant());
        ASSERT_TRUE(holdNamed(writer, QStringLiteral("T_RefItem"), QStringLiteral("Category"), QStringLiteral("سوپ")));
        writer.insert(QStringLiteral("T_RefItem"), {{QStringLiteral("CodeItem"), 1}, {QStringLiteral("Category"), QStringLiteral("سوپ")}});
        QThread *deleting = otherDesk([&](const Database &db) {
            Transaction theirs(db, fixture::testGrant());
            started = true;
            qint64 rows = 0;
            for (const NamedBy &n : holdForDelete(db, QStringLiteral("T_RefCategory"), QStringLiteral("IdCategory = ?"), {soup}))
                rows += n.rows;
            counted = rows;
        });
        deleting->start();
        while (!started)
            QThread::msleep(5);
        QThread::msleep(150);
        EXPECT_EQ(counted.load(), -1) << "the delete counted before the write was done";
        tx.commit();
        deleting->wait();
        delete deleting;
    }
    EXPECT_EQ(counted.load(), 1);

    // The delete holds the category first and goes: the write waits and finds it gone.
    std::atomic<bool> held{false}, release{false};
    QThread *deleting = otherDesk([&](const Database &db) {
        Transaction theirs(db, fixture::testGrant());
        holdForDelete(db, QStringLiteral("T_RefCategory"), QStringLiteral("IdCategory = ?"), {soup});
        db.exec(QStringLiteral("DELETE FROM T_RefItem"));
        db.exec(QStringLiteral("DELETE FROM T_RefCategory WHERE IdCategory = ?"), {soup});
        held = true;
        while (!release)
            QThread::msleep(5);
        theirs.commit();
    });
    deleting->start();
    while (!held)
        QThread::msleep(5);
    bool found = true;
    {
        Transaction tx(writer, fixture::testGrant());
        QThread *releasing = QThread::create([&] {
            QThread::msleep(150);
            release = true;
        });
        releasing->start();
        found = holdNamed(writer, QStringLiteral("T_RefItem"), QStringLiteral("Category"), QStringLiteral("سوپ"));
        releasing->wait();
        delete releasing;
    }
    deleting->wait();
    delete deleting;
    EXPECT_FALSE(found);
}

// An older database gets its foreign keys from the step, which deletes no
// row that already names nothing and lists each; the key then holds for
// what is written after.
TEST_F(References, TheUpgradeAddsTheKeysKeepsAndListsRowsNamingNothing)
{
    const Database &db = mainDb();
    addItem(1, QStringLiteral("سوپ"));
    addCategory(QStringLiteral("سوپ"));
    // The lines as an older database made them: no key.
    const Table *lines = SchemaRegistry::instance().table(Role::Main, QStringLiteral("T_RefLine"));
    ASSERT_TRUE(lines);
    inTransaction(db, fixture::testGrant(), [&] {
        db.exec(QStringLiteral("DROP TABLE T_RefLine"));
        for (const QString &s : createTableStatements(db.engine(), *lines))
            db.exec(s);
    });
    for (int i = 0; i < 3; ++i)
        db.insert(QStringLiteral("T_RefLine"), {{QStringLiteral("R_Item"), i == 1 ? 1 : 40 + i}, {QStringLiteral("KeptItem"), 40 + i}},
                  QStringLiteral("IdLine"));
    db.exec(QStringLiteral("DELETE FROM T_RefLine WHERE R_Item = 42")); // the autonumber stays past it
    addItem(2, QStringLiteral("خوراك")); // a category no list holds

    QStringList left, listed;
    {
        // As the upgrade runs a step: SQLite's keys off while tables are made again.
        if (db.engine() == Engine::Sqlite)
            db.exec(QStringLiteral("PRAGMA foreign_keys=OFF"));
        inTransaction(db, fixture::testGrant(), [&] {
            left = SchemaRegistry::instance().addForeignKeys(db, {QStringLiteral("T_RefLine")});
            listed = SchemaRegistry::instance().listRowsNamingNothing(db);
        });
        if (db.engine() == Engine::Sqlite)
            db.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    }
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(count(QStringLiteral("T_RefLine")), 2) << "a row naming nothing was deleted";
    const QString all = listed.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("T_RefLine.R_Item: 1 رديف"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("T_RefItem.Category: 1 رديف"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("T_RefItem.Box"))) << "a reference to another database is not read here";
    EXPECT_FALSE(all.contains(QStringLiteral("T_RefLine.KeptItem"))) << "a kept code names no row by right";

    EXPECT_THROW(db.insert(QStringLiteral("T_RefLine"), {{QStringLiteral("R_Item"), 77}}), DbError);
    const qint64 next = db.insert(QStringLiteral("T_RefLine"), {{QStringLiteral("R_Item"), 1}}, QStringLiteral("IdLine"));
    EXPECT_GT(next, 3) << "the autonumber went back";
    // Run again, the step finds every key there.
    inTransaction(db, fixture::testGrant(), [&] {
        const QStringList again = SchemaRegistry::instance().addForeignKeys(db);
        EXPECT_TRUE(again.isEmpty()) << again.join(QLatin1Char('\n')).toStdString();
    });
}

} // namespace
