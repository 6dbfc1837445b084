/*
 * Exercises putting a courier on an invoice and taking him off again, against a real database with
 * one saved invoice and four staff members. Each call passes the invoice version the screen last
 * read, so most steps read it afresh through asListed(), while the last test deliberately holds on
 * to an old one. A second Session with its own connections plays another workstation. Results are
 * checked in the invoice's columns, not only in what the calls return.
 */
#include "OrderFixture.h"

#include "common/core/AppError.h"
#include "common/text/Literal.h"
#include "orders/core/CourierAssignment.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/Settlement.h"

using namespace tarvelo;
using namespace tarvelo::orders;
using namespace tarvelo::orders::testing;

namespace {

class CourierAssignmentTest : public OrderStoreFixture {
protected:
    void SetUp() override
    {
        OrderStoreFixture::SetUp();
        // Two couriers with one last name, one who left, and a cook.
        person(31, lit(u"احمدي"), texts::kCourierPost, false);
        // The shared last name makes the code the only way to tell 31 and 32 apart.
        person(32, lit(u"احمدي"), texts::kCourierPost, false);
        person(33, lit(u"كريمي"), texts::kCourierPost, true);
        person(34, lit(u"اکبري"), lit(u"آشپز"), false);
        id = OrderStore(session).insert(order({line(1, 1, 50000)}), false).id;
    }
    void person(qint64 code, const QString &last, const QString &post, bool left)
    {
        mainDb().insert(lit(u"Res_tblPersonel"), {{lit(u"CodePer"), code}, {lit(u"LastNamePer"), last}, {lit(u"Semat"), post}, {lit(u"IsRakesd"), left ? 1 : 0}});
    }
    // The invoice, its courier among it, as a list just read it.
    db::Loaded asListed() const { return *InvoiceList::listedRow(*mainDb().row(InvoiceList::stampedRead(), {id})).version(); }
    // A column name cannot be a bound value, so it is put into the SQL text; callers pass fixed
    // names.
    QString column(const char *name) const
    {
        return mainDb().scalar(lit(u"SELECT %1 FROM Res_tblSefaresh WHERE IdSefaresh = ?").arg(QString::fromLatin1(name)), {id}).toString();
    }
    qint64 id = 0;
};

TEST_F(CourierAssignmentTest, TheCourierIsTheOnePickedByCode)
{
    // Of the four people only 31 and 32 are offered: 33 has left and 34 holds another post.
    const QVector<Courier> listed = CourierAssignment(session).couriers();
    ASSERT_EQ(listed.size(), 2);
    EXPECT_EQ(listed[0].code, 31);
    EXPECT_EQ(listed[1].code, 32);

    struct Case {
        QTime now;
        QString shown;
    } cases[] = {{QTime(9, 5), lit(u"09:05")}, {QTime(21, 40), lit(u"21:40")}};
    // The dispatch time comes from the clock in 24-hour form with leading zeros: 9:05 is stored as
    // "09:05". Each round removes the courier again, because the next assignment needs an invoice
    // without one.
    for (const Case &c : cases) {
        clock.set(QDateTime(QDate(2024, 3, 20), c.now));
        const CourierOnInvoice on = CourierAssignment(session).assign(id, 32, asListed());
        EXPECT_EQ(on.name, lit(u"احمدي"));
        EXPECT_EQ(on.dispatchTime, c.shown);
        EXPECT_EQ(column("PeykCode").toInt(), 32); // not the first of that name
        EXPECT_EQ(column("txtTimePeyk"), c.shown);
        CourierAssignment(session).remove(id, asListed());
        EXPECT_EQ(column("PeykCode").toInt(), 0);
        EXPECT_EQ(column("txtNamePayek"), QString());
    }
}

TEST_F(CourierAssignmentTest, OneCourierAtATimeAndNoneRemovedAfterSettling)
{
    // Leftover return time and duration of an earlier trip, which the assignment must clear.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"EndTime"), lit(u"11:00")}, {lit(u"Duration"), lit(u"30")}}, lit(u"IdSefaresh = ?"), {id});
    CourierAssignment(session).assign(id, 31, asListed());
    EXPECT_EQ(column("EndTime"), QString()); // a new trip starts clean
    // A second workstation, with its own connection, picks another courier.
    Session other;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // The same rights as the first session, so the refusal below cannot come from a missing right.
    other.access = session.access;
    // The version passed is current, so the refusal is about the courier already on the invoice,
    // whom the message names, and not about a stale screen.
    EXPECT_EQ(refusal([&] { CourierAssignment(other).assign(id, 32, asListed()); }),
              texts::kCourierNamed + lit(u"احمدي") + texts::kCourierAlreadyAssigned);
    EXPECT_EQ(column("PeykCode").toInt(), 31);

    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"TasviyehPeyk"), 1}}, lit(u"IdSefaresh = ?"), {id});
    EXPECT_EQ(refusal([&] { CourierAssignment(session).remove(id, asListed()); }), texts::kCourierSettledNoRemove);
    // The header's flag is cleared again so that the next refusal rests on the settled trip row
    // alone; either mark is enough to block the removal.
    mainDb().update(lit(u"Res_tblSefaresh"), {{lit(u"TasviyehPeyk"), 0}}, lit(u"IdSefaresh = ?"), {id});
    mainDb().insert(lit(u"Res_tblPeyk"), {{lit(u"R_PerCode"), 31}, {lit(u"R_IdSefaresh"), id}, {lit(u"Tasviyeh"), 1}});
    EXPECT_EQ(refusal([&] { CourierAssignment(session).remove(id, asListed()); }), texts::kCourierSettledNoRemove);
    EXPECT_EQ(column("PeykCode").toInt(), 31);
}

TEST_F(CourierAssignmentTest, RefusalsWriteNothing)
{
    // An invoice of -1 stands for none picked and is passed as id 0; 0 here means the fixture's
    // invoice.
    struct Case {
        const char *name;
        int level;
        qint64 invoice, courier;
        QString refused;
    } cases[] = {
        {"no right", 2, 0, 31, texts::kNoSettleRight},
        {"unknown courier", 3, 0, 99, texts::kCourierUnknown},
        {"no invoice picked", 3, -1, 31, texts::kInvoiceNotFound},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        session.access.setLevel(kSettlementFeature, c.level);
        const qint64 invoice = c.invoice < 0 ? 0 : id;
        // The version is always that of the fixture's invoice, even when id 0 is passed, and its
        // courier column must still be 0 after each refusal.
        EXPECT_EQ(refusal([&] { CourierAssignment(session).assign(invoice, c.courier, asListed()); }), c.refused);
        EXPECT_EQ(column("PeykCode").toInt(), 0);
    }
    // The view level, which settles, sends a courier too.
    session.access.setLevel(kSettlementFeature, 3);
    CourierAssignment(session).assign(id, 31, asListed());
    // Removing needs the same right as assigning: level 2 is refused and the courier stays on.
    session.access.setLevel(kSettlementFeature, 2);
    EXPECT_EQ(refusal([&] { CourierAssignment(session).remove(id, asListed()); }), texts::kNoSettleRight);
    EXPECT_EQ(column("PeykCode").toInt(), 31);
    // Full access is above the level, not refused by it.
    session.access.setLevel(kSettlementFeature, AccessLevels::kFull);
    CourierAssignment(session).remove(id, asListed());
    EXPECT_EQ(column("PeykCode").toInt(), 0);
}

// A screen that shows the first courier on the invoice, after another desk
// took him off and sent another: its removal is refused, the second kept.
TEST_F(CourierAssignmentTest, RemovingACourierTheScreenNoLongerShowsIsRefused)
{
    clock.set(QDateTime(QDate(2024, 3, 20), QTime(12, 10)));
    CourierAssignment(session).assign(id, 31, asListed());
    // Kept as the version the first screen goes on showing while the other desk works.
    const db::Loaded first = asListed();
    Session other;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    other.access = session.access;
    // This version still matches, since nothing has changed since it was read, so the other desk's
    // removal passes.
    CourierAssignment(other).remove(id, first);
    clock.set(QDateTime(QDate(2024, 3, 20), QTime(12, 25)));
    CourierAssignment(other).assign(id, 32, asListed());
    // The invoice has a courier again, but not the one this version was read with; accepting it
    // would take off courier 32 unseen.
    EXPECT_EQ(refusal([&] { CourierAssignment(session).remove(id, first); }), texts::kChangedElsewhere);
    EXPECT_EQ(column("PeykCode").toInt(), 32);
    // With the invoice read again, the same removal goes through.
    CourierAssignment(session).remove(id, asListed());
    EXPECT_EQ(column("PeykCode").toInt(), 0);
}

} // namespace
