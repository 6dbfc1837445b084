/*
 * Drives the work group register, FrmGroupWork, against a test database and checks what was stored
 * through the WorkGroups service and plain queries. SetUp seeds two groups, one of them named by a
 * print route, so that rules for a group in use and for a free one can be compared. The last two
 * tests add a second session with its own connections and interleave two registers, where the
 * order of opening, choosing and saving is what is being tested.
 */
#include "app/definitions/DefinitionTexts.h"
#include "app/settings/PrintRoutes.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/Typing.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "customers/groups/FrmGroupWork.h"
#include "customers/groups/GroupTexts.h"
#include "customers/groups/WorkGroups.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace tarvelo;
using namespace tarvelo::customers;

namespace {

class WorkGroupsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Security});
        // Emptied first because the tests count rows: the register must open with exactly the two
        // groups inserted below.
        mainDb().exec(lit(u"DELETE FROM Res_GroupWork"));
        used = mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), lit(u"سالن")}}, lit(u"IdGroup"));
        free = mainDb().insert(lit(u"Res_GroupWork"), {{lit(u"GroupName"), lit(u"بيرون بر")}}, lit(u"IdGroup"));
        // The route refers to its group by name, not by id. This row alone is what puts the first
        // group in use, and its text must match the GroupName inserted above.
        app::settings::PrintRoute r;
        r.layoutName = app::settings::creditReceiptName();
        r.workGroup = lit(u"سالن");
        app::settings::PrintRoutes::insert(mainDb(), r);
    }
    // Finds a row by its group id, so the tests do not depend on the order in which the register
    // lists groups. Gives -1 when the id is not listed.
    int rowOf(const QTableWidget *grid, qint64 id)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (ui::gridValue(grid, r, lit(u"IdGroup")).toLongLong() == id)
                return r;
        return -1;
    }
    // Reads the table directly, past the form and the service, so a check sees the stored name and
    // not what a box shows.
    QString name(qint64 id) { return mainDb().scalar(lit(u"SELECT GroupName FROM Res_GroupWork WHERE IdGroup = ?"), {id}).toString(); }
    qint64 used = 0;
    qint64 free = 0;
};

TEST_F(WorkGroupsTest, AGroupInUseKeepsItsNameButItsSettingsChange)
{
    // The third argument takes the place of the customer picker and answers at once with customer
    // 12; pickCustomer() below runs it without a window.
    FrmGroupWork f(session, nullptr, [] { return std::optional<PickedCustomer>(PickedCustomer{12, lit(u"رضايي")}); });
    f.gridClicked(rowOf(f.GridGroup, used));
    EXPECT_EQ(f.GroupName->text(), lit(u"سالن"));
    EXPECT_EQ(f.txtDarsad->text(), lit(u"0")); // no settings stored: shown cleared
    f.startEdit();
    // Only the name is locked, since the print route holds it; the service charge, percentage and
    // customer below are still changed.
    EXPECT_FALSE(f.GroupName->isEnabled());
    f.chkService->setChecked(true);
    f.pickCustomer();
    // A percentage the reader refuses is refused naming the box, never stored as 0 or 9.
    for (const char16_t *bad : {u"-5", u"9x", u"0.5"}) {
        // Without this, the message of the previous bad value would satisfy the check for the next
        // one.
        messages.clear();
        f.txtDarsad->setText(QString::fromUtf16(bad));
        f.save();
        EXPECT_TRUE(messages.lastText().startsWith(txt::groups::kPercent)) << messages.lastText().toStdString();
        // COALESCE lets a column still NULL pass as 0. A reader that stopped at the first wrong
        // character would have stored 9 for "9x" and fail here.
        EXPECT_EQ(mainDb().scalar(lit(u"SELECT COALESCE(txtDarsad, 0) FROM Res_GroupWork WHERE IdGroup = ?"), {used}).toDouble(), 0);
    }
    // A Persian digit, stored as the Latin "9" checked below. The edit is still open after the
    // three refusals, so startEdit() is not called again.
    f.txtDarsad->setText(lit(u"۹"));
    f.save();
    const auto g = WorkGroups(mainDb()).find(used);
    ASSERT_TRUE(g);
    EXPECT_TRUE(g->serviceCharge);
    EXPECT_EQ(g->percent, lit(u"9"));
    EXPECT_EQ(g->defaultCustomer, lit(u"12"));
    EXPECT_EQ(g->customerName, lit(u"رضايي"));

    // Deletion is refused with the warning, before any question.
    f.gridClicked(rowOf(f.GridGroup, used));
    f.remove();
    EXPECT_EQ(messages.lastText(), txt::groups::kGroupInUseDelete);
    EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Warning);
    EXPECT_EQ(name(used), lit(u"سالن"));

    // A rename that reaches the service anyway (a route took the name since) is refused there.
    WorkGroup renamed = *g;
    // Goes past the locked name box straight to the service. The stamp is read just before the
    // call, so the refusal expected is the one for a group in use and not one for a changed row.
    renamed.name = lit(u"ديگر");
    try {
        WorkGroups(mainDb()).update(renamed, WorkGroups(mainDb()).stampOf(renamed.id));
        ADD_FAILURE() << "renamed a group in use";
    } catch (const UserRefusal &r) {
        EXPECT_EQ(r.text(), app::definitions::text::kWorkGroupInUseEdit);
    }
    EXPECT_THROW(WorkGroups(mainDb()).remove(used, WorkGroups(mainDb()).stampOf(used)), UserRefusal);
}

TEST_F(WorkGroupsTest, NewRenameDeleteAndThePicker)
{
    // A picker that gives no customer, as when it is closed without a choice.
    FrmGroupWork f(session, nullptr, [] { return std::optional<PickedCustomer>(); });
    EXPECT_EQ(f.GridGroup->rowCount(), 2);
    EXPECT_FALSE(f.cmdEdit->isEnabled());
    f.startNew();
    f.save();
    EXPECT_EQ(messages.lastText(), txt::groups::kNeedGroupName);
    // A refused save leaves the entry open, so the user can type the missing name and save again.
    EXPECT_TRUE(f.cmdSabt->isEnabled());
    f.GroupName->setText(lit(u"سالن")); // two groups may share a name
    // Leftover values put in on purpose: they show that the 0 and the empty name come from
    // pickCustomer().
    f.CodeEshterak->setText(lit(u"5"));
    f.lblEshterak->setText(lit(u"x"));
    f.pickCustomer(); // closed without a choice: 0 and no name
    EXPECT_EQ(f.CodeEshterak->text(), lit(u"0"));
    EXPECT_TRUE(f.lblEshterak->text().isEmpty());
    f.save();
    EXPECT_EQ(f.GridGroup->rowCount(), 3);
    EXPECT_FALSE(f.cmdSabt->isEnabled());

    f.gridClicked(rowOf(f.GridGroup, free));
    f.startEdit();
    EXPECT_TRUE(f.GroupName->isEnabled());
    f.GroupName->setText(lit(u"پيک"));
    f.save();
    EXPECT_EQ(name(free), lit(u"پيک"));

    f.gridClicked(rowOf(f.GridGroup, free));
    // Answers the next question with no, so the first remove() keeps the group; the second one has
    // no such answer waiting and deletes it.
    messages.answerNext(false);
    f.remove();
    EXPECT_EQ(name(free), lit(u"پيک"));
    f.remove();
    EXPECT_EQ(mainDb().scalar(lit(u"SELECT COUNT(*) FROM Res_GroupWork WHERE IdGroup = ?"), {free}).toInt(), 0);
    // Three rows after the new group, less the deleted one.
    EXPECT_EQ(f.GridGroup->rowCount(), 2);
}

// The register opened first on one workstation neither writes its older
// settings back over another workstation's save (a service charge switched
// on would be off again) nor deletes a group changed since it showed it.
TEST_F(WorkGroupsTest, AnOlderRegisterNeverWritesOverAnotherWorkstationsSave)
{
    // A copy of the session whose connections are then replaced, so the second register works over
    // its own connection like another workstation.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const auto none = [] { return std::optional<PickedCustomer>(); };
    FrmGroupWork here(session, nullptr, none), there(other, nullptr, none);
    // Both registers choose the group before either saves, so both start from the same stored
    // version.
    here.gridClicked(rowOf(here.GridGroup, free));
    there.gridClicked(rowOf(there.GridGroup, free));
    // Reads the group afresh at each call. It dereferences the result, so the group must still
    // exist.
    const auto stored = [&] { return *WorkGroups(mainDb()).find(free); };

    there.startEdit();
    there.chkService->setChecked(true);
    there.txtDarsad->setText(lit(u"12"));
    there.save();
    ASSERT_TRUE(stored().serviceCharge) << messages.lastText().toStdString();

    here.startEdit();
    here.GroupName->setText(lit(u"بيرون بر و پيك"));
    here.save();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored().name, lit(u"بيرون بر"));
    EXPECT_TRUE(stored().serviceCharge);
    EXPECT_EQ(stored().percent, lit(u"12"));
    // The refusal ends the edit and shows the other workstation's values, which is why the same
    // rename succeeds when tried again: it now starts from the current version and carries the
    // charge along.
    EXPECT_FALSE(here.cmdSabt->isEnabled());
    EXPECT_TRUE(here.chkService->isChecked());
    EXPECT_EQ(here.txtDarsad->text(), lit(u"12"));
    here.startEdit();
    here.GroupName->setText(lit(u"بيرون بر و پيك"));
    here.save();
    EXPECT_EQ(stored().name, lit(u"بيرون بر و پيك"));
    EXPECT_TRUE(stored().serviceCharge);

    // A save ends with no group shown: each shows it again, and one saves first.
    there.gridClicked(rowOf(there.GridGroup, free));
    here.gridClicked(rowOf(here.GridGroup, free));
    here.startEdit();
    here.chkMaliyat->setChecked(true);
    here.save();
    ASSERT_TRUE(stored().tax);
    // Answered yes, so that the delete gets as far as the check for a changed group.
    messages.answerNext(true);
    there.remove();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(WorkGroups(mainDb()).find(free));
    EXPECT_TRUE(there.chkMaliyat->isChecked());
}

// Workstation B's register is open before another desk gives the group a
// service charge; B picks the group only then, from the list filled before:
// its edit and its delete are refused in Persian and the other desk's
// charge kept.
TEST_F(WorkGroupsTest, AGroupPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    const auto none = [] { return std::optional<PickedCustomer>(); };
    const auto stored = [&] { return *WorkGroups(mainDb()).find(free); };
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        // The first round leaves a charge of 12 behind; both rounds must start without one.
        mainDb().exec(lit(u"UPDATE Res_GroupWork SET chkService = 0, txtDarsad = 0 WHERE IdGroup = ?"), {free});
        // Opened before the other register saves, so its list is filled with the values from
        // before the change.
        FrmGroupWork b(other, nullptr, none);
        {
            FrmGroupWork a(session, nullptr, none);
            a.gridClicked(rowOf(a.GridGroup, free));
            a.startEdit();
            a.chkService->setChecked(true);
            a.txtDarsad->setText(lit(u"12"));
            a.save();
            ASSERT_TRUE(stored().serviceCharge) << messages.lastText().toStdString();
        }
        b.gridClicked(rowOf(b.GridGroup, free));
        EXPECT_FALSE(b.chkService->isChecked()); // as the list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            b.remove();
        } else {
            b.startEdit();
            // With the old name selected, the typed keys replace it and do not add to it.
            b.GroupName->selectAll();
            fixture::typeKeys(b.GroupName, lit(u"بيرون بر و پيك موتوري شعبه مركزي"));
            b.save();
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        // In the delete round this also shows that the row survived, as stored() needs it.
        EXPECT_EQ(stored().name, lit(u"بيرون بر"));
        EXPECT_TRUE(stored().serviceCharge);
        EXPECT_EQ(stored().percent, lit(u"12"));
    }
}

} // namespace

