#include "common/db/AppliedRows.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"
#include "common/session/AccessLevels.h"
#include "common/testing/TestGrant.h"

#include <stdexcept>
#include <type_traits>

using namespace tarvelo;
using namespace tarvelo::db;

namespace {

class RowStampTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({Role::Main});
        mainDb().exec(QStringLiteral("CREATE TABLE StampHead (Id INTEGER PRIMARY KEY, Name VARCHAR(50), Total DOUBLE PRECISION)"));
        mainDb().exec(QStringLiteral("CREATE TABLE StampLine (Id INTEGER PRIMARY KEY, HeadId INTEGER, Qty DOUBLE PRECISION)"));
        mainDb().exec(QStringLiteral("INSERT INTO StampHead (Id, Name, Total) VALUES (1, ?, 245250000)"), {QStringLiteral("عروسي")});
        mainDb().exec(QStringLiteral("INSERT INTO StampLine (Id, HeadId, Qty) VALUES (1, 1, 150)"));
    }
    QVector<StampedRead> reads() const
    {
        return {{QStringLiteral("SELECT * FROM StampHead WHERE Id = ?"), {1}},
                {QStringLiteral("SELECT * FROM StampLine WHERE HeadId = ? ORDER BY Id"), {1}}};
    }
};

// A second workstation's change to the header or to a line, or a line added
// or removed, makes the first one's stamp stale; nothing changed keeps it.
TEST_F(RowStampTest, AnyChangeByAnotherConnectionMakesTheLoadedStampStale)
{
    struct Case {
        const char *what;
        const char *sql;
    };
    const Case cases[] = {
        {"header figure", "UPDATE StampHead SET Total = 327000000 WHERE Id = 1"},
        {"header text to null", "UPDATE StampHead SET Name = NULL WHERE Id = 1"},
        {"line quantity", "UPDATE StampLine SET Qty = 200 WHERE Id = 1"},
        {"line added", "INSERT INTO StampLine (Id, HeadId, Qty) VALUES (2, 1, 1)"},
        {"line removed", "DELETE FROM StampLine WHERE Id = 1"},
        {"header removed", "DELETE FROM StampHead WHERE Id = 1"},
    };
    const Database other = openAnother(Role::Main);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Loaded loaded = loadedVersion(mainDb(), reads());
        EXPECT_EQ(refusal([&] {
                      Transaction t(mainDb(), fixture::testGrant());
                      refuseIfChanged(mainDb(), loaded, reads());
                  }),
                  QString());
        {
            Transaction t(other, fixture::testGrant());
            other.exec(QString::fromLatin1(c.sql));
            t.commit();
        }
        EXPECT_EQ(refusal([&] {
                      Transaction t(mainDb(), fixture::testGrant());
                      refuseIfChanged(mainDb(), loaded, reads());
                  }),
                  texts::kChangedElsewhere);
        // Put the fixture back for the next case.
        Transaction t(other, fixture::testGrant());
        other.exec(QStringLiteral("DELETE FROM StampLine"));
        other.exec(QStringLiteral("DELETE FROM StampHead"));
        other.exec(QStringLiteral("INSERT INTO StampHead (Id, Name, Total) VALUES (1, ?, 245250000)"), {QStringLiteral("عروسي")});
        other.exec(QStringLiteral("INSERT INTO StampLine (Id, HeadId, Qty) VALUES (1, 1, 150)"));
        t.commit();
    }
}

// A list keeps each row's version from the read that filled it: whatever
// else that read returns and in whatever order, a row's listed version is
// the one its writer checks; another workstation's change since the list
// was filled refuses the write, though the pick came after the change.
TEST_F(RowStampTest, AListedRowsVersionIsTheOneItsWriterChecks)
{
    mainDb().exec(QStringLiteral("INSERT INTO StampHead (Id, Name, Total) VALUES (2, NULL, 999999999)"));
    struct Case {
        const char *what;
        const char *list;
        QStringList columns; // empty: every column
        const char *change;
    };
    const Case cases[] = {
        {"some columns, read in another order", "SELECT Total, Id, Name, 7 AS Extra FROM StampHead ORDER BY Id",
         {QStringLiteral("Name"), QStringLiteral("Total")}, "UPDATE StampHead SET Name = 'x' WHERE Id = %1"},
        {"every column", "SELECT * FROM StampHead ORDER BY Id", {}, "UPDATE StampHead SET Total = 1 WHERE Id = %1"},
    };
    const Database other = openAnother(Role::Main);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString stamped = c.columns.isEmpty() ? QStringLiteral("SELECT * FROM StampHead WHERE Id = ?")
                                                    : stampedRowRead(QStringLiteral("StampHead"), c.columns, QStringLiteral("Id"));
        const QVector<QSqlRecord> listed = mainDb().rows(QString::fromLatin1(c.list));
        ASSERT_EQ(listed.size(), 2);
        for (const QSqlRecord &row : listed) {
            const qint64 id = row.value(QStringLiteral("Id")).toLongLong();
            SCOPED_TRACE(id);
            const Loaded version = c.columns.isEmpty() ? listedVersion(row) : listedVersion(row, c.columns);
            EXPECT_EQ(version, loadedVersion(mainDb(), stamped, {id}));
            other.exec(QString::fromLatin1(c.change).arg(id));
            EXPECT_EQ(refusal([&] {
                          Transaction t(mainDb(), fixture::testGrant());
                          refuseIfChanged(mainDb(), version, stamped, {id});
                      }),
                      texts::kChangedElsewhere);
        }
    }
    // A list that does not read a checked column gives no version at all.
    const auto row = mainDb().row(QStringLiteral("SELECT Id FROM StampHead WHERE Id = 1"));
    ASSERT_TRUE(row);
    EXPECT_THROW((void)listedVersion(*row, {QStringLiteral("Name")}), std::logic_error);
}

// A version made from values already read tells every two of them apart: a
// null from an empty text and from 0, two values swapped, a value more, a
// double from its neighbour; the same values make the same version.
TEST_F(RowStampTest, AVersionFromValuesTellsEveryChangeApart)
{
    const QVariant null;
    const QVector<std::pair<const char *, Loaded>> versions = {
        {"null", valuesVersion({1, null, 2.5})},
        {"empty text", valuesVersion({1, QString(""), 2.5})},
        {"zero", valuesVersion({1, 0, 2.5})},
        {"swapped", valuesVersion({1, 2.5, null})},
        {"one more", valuesVersion({1, null, 2.5, null})},
        {"a double just apart", valuesVersion({1, null, 2.5000000000000004})},
    };
    for (int i = 0; i < versions.size(); ++i)
        for (int j = i + 1; j < versions.size(); ++j)
            EXPECT_NE(versions[i].second, versions[j].second) << versions[i].first << " / " << versions[j].first;
    EXPECT_EQ(valuesVersion({1, null, 2.5}), versions[0].second);
    EXPECT_FALSE(valuesVersion({}).stamp().isEmpty());
}

// A record picked in a list and loaded whole keeps the load's version only
// while what the list showed of it is what the load read: changed since the
// list was filled, its write is refused even though nothing changed after
// the load.
TEST_F(RowStampTest, ARecordPickedFromAnOlderListIsRefusedThoughTheLoadIsFresh)
{
    const QStringList shown{QStringLiteral("Name")};
    const QString head = QStringLiteral("SELECT * FROM StampHead WHERE Id = ?");
    struct Case {
        const char *what;
        const char *change; // by the other workstation between the list and the pick
        bool refused;
    };
    const Case cases[] = {
        {"nothing changed", nullptr, false},
        {"a column the list shows", "UPDATE StampHead SET Name = 'x' WHERE Id = 1", true},
        {"a column the list does not show, loaded at the pick", "UPDATE StampHead SET Total = 5 WHERE Id = 1", false},
    };
    const Database other = openAnother(Role::Main);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        other.exec(QStringLiteral("UPDATE StampHead SET Name = ?, Total = 245250000 WHERE Id = 1"), {QStringLiteral("عروسي")});
        const QSqlRecord listed = *mainDb().row(QStringLiteral("SELECT Id, Name FROM StampHead WHERE Id = 1"));
        if (c.change)
            other.exec(QString::fromLatin1(c.change));
        const Loaded loaded = loadedVersion(mainDb(), head, {1});
        const Loaded picked = pickedVersion(loaded, listed, *mainDb().row(head, {1}), shown);
        EXPECT_EQ(refusal([&] {
                      Transaction t(mainDb(), fixture::testGrant());
                      refuseIfChanged(mainDb(), picked, head, {1});
                  }),
                  c.refused ? texts::kChangedElsewhere : QString());
    }
}

// A writer cannot skip the check: a version has no default, and an empty
// fingerprint, which would match nothing ever read, is not a version.
static_assert(!std::is_default_constructible_v<Loaded>);
static_assert(!std::is_convertible_v<QByteArray, Loaded>);

TEST_F(RowStampTest, ALoadedVersionIsNeverEmpty)
{
    EXPECT_THROW(Loaded{QByteArray()}, std::logic_error);
    // A screen that shows no version writes nothing: it is told in Persian.
    EXPECT_EQ(refusal([] { (void)shownVersion(std::nullopt); }), texts::kChangedElsewhere);
    // A row deleted before the load still has a version: its absence.
    const Loaded absent = loadedVersion(mainDb(), QStringLiteral("SELECT * FROM StampHead WHERE Id = ?"), {99});
    EXPECT_FALSE(absent.stamp().isEmpty());
    mainDb().exec(QStringLiteral("INSERT INTO StampHead (Id, Name, Total) VALUES (99, ?, 1)"), {QStringLiteral("ب")});
    EXPECT_EQ(refusal([&] {
                  Transaction t(mainDb(), fixture::testGrant());
                  refuseIfChanged(mainDb(), absent, QStringLiteral("SELECT * FROM StampHead WHERE Id = ?"), {99});
              }),
              texts::kChangedElsewhere);
}

// A row a screen read and applied to a write, not the record it edits: the
// write, on its own connection, compares it under its table's lock. Another
// workstation's change or delete of it since refuses the write naming it;
// as read, it goes through. A write whose right does not declare that it
// applies the table is the program's fault, not a refusal.
const WriteRight kAppliesHeads{"tests.appliesHeads", 7, 4, QStringLiteral("كاربر جاري حق ويرايش ركوردهاي ايجاد شده را ندارد"), {"StampHead"}};

TEST_F(RowStampTest, AnAppliedRowChangedOrGoneSinceTheScreenReadItRefusesTheWriteNamingIt)
{
    const QString what = QStringLiteral("قيمت هاي منوي «عروسي»");
    const QString read = QStringLiteral("SELECT * FROM StampHead WHERE Id = ?");
    const auto applied = [&] { return AppliedRow{QStringLiteral("StampHead"), what, {read, {1}}, loadedVersion(mainDb(), read, {1})}; };
    const Grant grant = AccessLevels::all(AccessLevels::kFull).grant(kAppliesHeads);
    const auto write = [&](const AppliedRow &row) {
        try {
            Transaction t(mainDb(), grant);
            refuseIfAppliedChanged(mainDb(), grant, {row});
            t.commit();
        } catch (const AppliedChanged &r) {
            EXPECT_EQ(r.table(), QStringLiteral("StampHead"));
            return r.text();
        }
        return QString();
    };
    const Database other = openAnother(Role::Main);
    for (const char *change : {"UPDATE StampHead SET Total = 327000000 WHERE Id = 1", "DELETE FROM StampHead WHERE Id = 1"}) {
        SCOPED_TRACE(change);
        mainDb().exec(QStringLiteral("DELETE FROM StampHead"));
        mainDb().exec(QStringLiteral("INSERT INTO StampHead (Id, Name, Total) VALUES (1, ?, 245250000)"), {QStringLiteral("عروسي")});
        const AppliedRow shown = applied();
        EXPECT_EQ(write(shown), QString());
        {
            Transaction t(other, fixture::testGrant());
            other.exec(QString::fromLatin1(change));
            t.commit();
        }
        EXPECT_EQ(write(shown), appliedChangedText(what));
    }
    // Read again, it goes through; checked under a right that does not declare it, it is a fault.
    mainDb().exec(QStringLiteral("INSERT INTO StampHead (Id, Name, Total) VALUES (1, ?, 245250000)"), {QStringLiteral("عروسي")});
    EXPECT_EQ(write(applied()), QString());
    EXPECT_THROW(
        {
            Transaction t(mainDb(), fixture::testGrant());
            refuseIfAppliedChanged(mainDb(), fixture::testGrant(), {applied()});
        },
        std::logic_error);
}

} // namespace
