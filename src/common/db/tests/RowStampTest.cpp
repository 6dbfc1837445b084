#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/testing/TestDatabase.h"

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
        const QByteArray loaded = rowStamp(mainDb(), reads());
        EXPECT_EQ(refusal([&] {
                      Transaction t(mainDb());
                      refuseIfChanged(mainDb(), loaded, reads());
                  }),
                  QString());
        {
            Transaction t(other);
            other.exec(QString::fromLatin1(c.sql));
            t.commit();
        }
        EXPECT_EQ(refusal([&] {
                      Transaction t(mainDb());
                      refuseIfChanged(mainDb(), loaded, reads());
                  }),
                  texts::kChangedElsewhere);
        // Put the fixture back for the next case.
        Transaction t(other);
        other.exec(QStringLiteral("DELETE FROM StampLine"));
        other.exec(QStringLiteral("DELETE FROM StampHead"));
        other.exec(QStringLiteral("INSERT INTO StampHead (Id, Name, Total) VALUES (1, ?, 245250000)"), {QStringLiteral("عروسي")});
        other.exec(QStringLiteral("INSERT INTO StampLine (Id, HeadId, Qty) VALUES (1, 1, 150)"));
        t.commit();
    }
    // A new record loaded nothing and is not checked.
    EXPECT_EQ(refusal([&] { refuseIfChanged(mainDb(), QByteArray(), reads()); }), QString());
}

} // namespace
