/*
 * Drives the users screen, the own password form and the screen lock as a user would, through
 * toolbar actions, key presses and clicks, and compares what they show with what the services then
 * read from the database. Questions are answered in advance with messages.answerNext, so the
 * answer has to be queued before the action that asks. Several tests play two workstations: a
 * copied Session gets its own security connection, both screens read the same record, one saves,
 * and the other's older data must be refused. The forms take the session as it stands, so tests
 * set its user and access levels before building a form.
 */
#include "SecurityFixture.h"

#include "app/security/AccessRights.h"
#include "app/security/AccessTree.h"
#include "app/security/Features.h"
#include "app/security/FrmSecuPas.h"
#include "app/security/Screens.h"
#include "app/security/SecurityTexts.h"
#include "app/security/frmPassChange.h"
#include "app/security/frmUserAccess.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/testing/Typing.h"
#include "common/ui/ScreenRegistry.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace tarvelo::app::security {
namespace {

// Shared base of the screen tests: ali, with the password Pass1, is stored and set as the
// logged-in user. Tests that need lower rights change session.access themselves.
class Screens : public testing::SecurityTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, since addUser already writes to the security
        // database.
        SecurityTest::SetUp();
        me = addUser(QStringLiteral("ali"), QStringLiteral("Pass1"));
        session.userCode = me;
        session.userName = QStringLiteral("ali");
    }
    // Finds an action by its object name and triggers it. The enabled check matters because
    // QAction::trigger does nothing on a disabled action, and a test expecting no change would
    // then pass without having tried anything. A failed ASSERT here leaves only this helper, not
    // the calling test.
    static void trigger(QToolBar *bar, const QString &key)
    {
        QAction *a = bar->findChild<QAction *>(key);
        ASSERT_TRUE(a) << key.toStdString();
        ASSERT_TRUE(a->isEnabled()) << key.toStdString();
        a->trigger();
    }
    int me = 0;
};

TEST_F(Screens, RegisteredByTheirFormNames)
{
    registerScreens();
    for (const char *name : {"frmUserAccess", "frmPassChange", "FrmSecuPas"}) {
        // The unique_ptr takes over the created widget, so each screen is destroyed before the
        // next one is built.
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QString::fromLatin1(name), session));
        ASSERT_TRUE(w) << name;
        EXPECT_EQ(w->objectName(), QString::fromLatin1(name));
    }
}

// ---- users register --------------------------------------------------------

TEST_F(Screens, UsersOpenOnTheFirstUserWithoutShowingAnyPassword)
{
    frmUserAccess f(session);
    EXPECT_EQ(f.windowTitle(), texts::kUsersCaption);
    // The two rows are ali and the reserved user. Column 4 of the grid holds the login name, which
    // other tests rely on to find a row.
    ASSERT_EQ(f.GridList->rowCount(), 2);
    EXPECT_EQ(f.GridList->item(0, 4)->text(), QStringLiteral("ali"));
    EXPECT_EQ(f.txtUserName->text(), QStringLiteral("ali"));
    EXPECT_EQ(f.cmbGroup->currentText(), group);
    EXPECT_TRUE(f.txtPasword->text().isEmpty());
    EXPECT_TRUE(f.txtPaswordV->text().isEmpty());
    EXPECT_TRUE(f.txtUserName->isReadOnly());
    EXPECT_EQ(f.users().state(), ui::RecordState::BrowseRows);
    EXPECT_FALSE(f.SSTab2->isTabVisible(1));
    EXPECT_FALSE(f.SSTab2->isTabVisible(2));
    // Encoded Argon2 hashes begin with this prefix, so the loop looks through every cell for a
    // stored password hash that slipped into the list.
    for (int c = 0; c < f.GridList->columnCount(); ++c)
        for (int r = 0; r < f.GridList->rowCount(); ++r)
            EXPECT_FALSE(f.GridList->item(r, c)->text().startsWith(QStringLiteral("$argon2")));
    // Clicking the programmer shows him.
    fixture::clickRow(f.GridList, 1, 2);
    EXPECT_EQ(f.txtUserName->text(), UserService::reservedName());
}

// Escape in the middle of typing a new user asks before the entry is lost;
// outside an entry it closes the screen as before.
TEST_F(Screens, EscapeWhileAddingAUserAsksFirst)
{
    frmUserAccess f(session);
    f.show();
    // The window is made active so that the focus set on the name box takes effect before keys are
    // sent to it.
    QApplication::setActiveWindow(&f);
    trigger(f.Toolbar7, QStringLiteral("New"));
    f.txtUserName->setFocus();
    QTest::keyClicks(f.txtUserName, QStringLiteral("maryam"));
    // The question is answered with no: the screen stays open, the state stays New and the typed
    // name is kept.
    messages.answerNext(false);
    QTest::keyClick(f.txtUserName, Qt::Key_Escape);
    EXPECT_EQ(messages.lastText(), texts::kAskUndo);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.users().state(), ui::RecordState::New);
    EXPECT_EQ(f.txtUserName->text(), QStringLiteral("maryam"));

    // With yes, the same key closes the whole screen, and maryam must not have reached the
    // database.
    messages.answerNext(true);
    QTest::keyClick(f.txtUserName, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(UserService::findByLoginName(sec(), QStringLiteral("maryam")));

    frmUserAccess browsing(session);
    browsing.show();
    // The log is emptied first, so that a count of 0 proves that Escape asked nothing while
    // browsing.
    messages.clear();
    QTest::keyClick(&browsing, Qt::Key_Escape);
    EXPECT_FALSE(browsing.isVisible());
    EXPECT_EQ(messages.count(), 0);
}

// The group box takes no typing; a click on its text opens its list, and
// every caption of the user frame is Persian.
TEST_F(Screens, GroupBoxOpensItsListFromItsTextAndCaptionsArePersian)
{
    frmUserAccess f(session);
    f.show();
    QApplication::setActiveWindow(&f);
    trigger(f.Toolbar7, QStringLiteral("New"));
    ASSERT_TRUE(f.cmbGroup->isEnabled());
    // The click goes to the line edit inside the combo box, not to its arrow, because a plain
    // editable combo box would only place the cursor there.
    QTest::mouseClick(f.cmbGroup->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(f.cmbGroup->view()->isVisible());
    f.cmbGroup->hidePopup();
    // QAbstractButton is the base of push buttons, check boxes and tool buttons alike, so all of
    // them are covered. A button without a caption passes too.
    for (QAbstractButton *b : f.findChildren<QAbstractButton *>())
        EXPECT_FALSE(b->text().contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << b->objectName().toStdString();
}

TEST_F(Screens, AddingAUserChecksThenSavesAndShowsIt)
{
    frmUserAccess f(session);
    trigger(f.Toolbar7, QStringLiteral("New"));
    // The access tab is off while a new user is being entered and must be on again after the save,
    // which is checked at the end.
    EXPECT_FALSE(f.SSTab1->isTabEnabled(1));
    f.txtName->setText(QStringLiteral("مريم احمدي"));
    f.txtCodeNameCmpany->setText(QStringLiteral("7"));
    f.txtUserName->setText(QStringLiteral("maryam"));
    f.cmbGroup->setEditText(group);
    f.txtPasword->setText(QStringLiteral("a"));
    f.txtPaswordV->setText(QStringLiteral("b"));
    // The passwords a and b differ, so the save stops with a warning. The state stays New and the
    // other boxes keep their text, but the password has to be typed again.
    trigger(f.Toolbar7, QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), texts::kMsgPasswordsDiffer);
    EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Warning);
    EXPECT_TRUE(f.txtPasword->text().isEmpty());
    EXPECT_EQ(f.users().state(), ui::RecordState::New);

    // Only the passwords are entered again. Name, code and group are still there from the first
    // attempt, and the save below depends on that.
    f.txtPasword->setText(QStringLiteral("pw"));
    f.txtPaswordV->setText(QStringLiteral("pw"));
    f.chkUserNoChangePasword->setChecked(true);
    trigger(f.Toolbar7, QStringLiteral("Update"));
    EXPECT_EQ(f.users().state(), ui::RecordState::BrowseRows);
    const auto saved = UserService::findByLoginName(sec(), QStringLiteral("maryam"));
    ASSERT_TRUE(saved);
    // After the save the screen must stand on the new user, not jump back to the first one.
    EXPECT_EQ(f.currentUser(), saved->code);
    EXPECT_TRUE(saved->noChangePassword);
    EXPECT_EQ(saved->companyId.toInt(), 7);
    EXPECT_TRUE(UserService::verifyLogin(sec(), QStringLiteral("maryam"), QStringLiteral("pw")));
    EXPECT_EQ(f.GridList->rowCount(), 3);
    EXPECT_TRUE(f.SSTab1->isTabEnabled(1));
    EXPECT_TRUE(f.txtPasword->text().isEmpty());
}

TEST_F(Screens, TheProgrammerIsNeitherEditedNorDeletedByOthers)
{
    frmUserAccess f(session);
    fixture::clickRow(f.GridList, 1, 2);
    ASSERT_EQ(f.txtUserName->text(), UserService::reservedName());
    // Edit and Del stay enabled on the reserved user, as trigger requires. The refusal comes as a
    // message after the command, with the state and the row count unchanged.
    trigger(f.Toolbar7, QStringLiteral("Edit"));
    EXPECT_EQ(messages.lastText(), texts::kMsgUserNotEditable);
    EXPECT_EQ(f.users().state(), ui::RecordState::BrowseRows);
    trigger(f.Toolbar7, QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), texts::kMsgUserNotDeletable);
    EXPECT_EQ(f.GridList->rowCount(), 2);
}

TEST_F(Screens, AViewOnlyUserCannotChangeUsersOrRights)
{
    // View is level 3 and changing records needs 4. The level is lowered before the form is built,
    // so the form sees it from the start.
    session.access.setLevel(feature::Administration, level::View);
    frmUserAccess f(session);
    trigger(f.Toolbar7, QStringLiteral("New"));
    EXPECT_EQ(messages.lastText(), texts::kRefuseEditRecords);
    EXPECT_EQ(f.users().state(), ui::RecordState::BrowseRows);
    trigger(f.Toolbar7, QStringLiteral("Edit"));
    EXPECT_EQ(f.users().state(), ui::RecordState::BrowseRows);
    // His own tree: the ticks are shown but saving them is refused.
    f.SSTab1->setCurrentIndex(1);
    fixture::clickRow(f.GridList, 0, 2);
    // A feature entry has the key 100 + feature * 10, and its level entries follow it with the
    // next four keys.
    QTreeWidgetItem *orders = f.node(100 + feature::Orders * 10);
    ASSERT_TRUE(orders);
    orders->setCheckState(0, Qt::Checked);
    // The save is confirmed with yes, so what stops it is the refusal and not a declined question.
    // The level read from the database afterwards must still be 0.
    messages.answerNext(true);
    f.cmdSaveAccess->click();
    EXPECT_EQ(messages.lastText(), texts::kRefuseEditRecords);
    EXPECT_EQ(AccessRights::load(sec(), me).level(feature::Orders), 0);
}

TEST_F(Screens, GroupsAreKeptOnTheirOwnTab)
{
    frmUserAccess f(session);
    // The groups page is reached from within an edit of a user. That edit stays open underneath,
    // which is why Update on Toolbar7 still works at the end of the test.
    trigger(f.Toolbar7, QStringLiteral("Edit"));
    f.cmdGroup->click();
    EXPECT_TRUE(f.SSTab2->isTabVisible(1));
    EXPECT_FALSE(f.SSTab2->isTabVisible(0));
    EXPECT_EQ(f.txtGroup->text(), group);
    trigger(f.tlbGroup, QStringLiteral("New"));
    // New has emptied the name box, so saving straight away fails on the missing name. The next
    // attempt uses a name that is already stored. Both leave the entry open, so New is not needed
    // again before the third attempt.
    trigger(f.tlbGroup, QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), texts::kMsgNoGroupName);
    f.txtGroup->setText(group);
    trigger(f.tlbGroup, QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), texts::kMsgGroupExists);
    EXPECT_EQ(f.groups().state(), ui::RecordState::New);
    f.txtGroup->setText(QStringLiteral("گارسون"));
    trigger(f.tlbGroup, QStringLiteral("Update"));
    EXPECT_EQ(f.groups().state(), ui::RecordState::BrowseRows);
    EXPECT_EQ(f.GridGroup->rowCount(), 2);
    // Leaving the page refills the group box of the user frame, so it counts the new group as
    // well, while the group chosen before stays selected.
    trigger(f.Toolbar1, QStringLiteral("Exit"));
    EXPECT_TRUE(f.SSTab2->isTabVisible(0));
    EXPECT_EQ(f.cmbGroup->count(), 2);
    EXPECT_EQ(f.cmbGroup->currentText(), group); // kept

    // A group renamed under a user: saving the user asks for a group again.
    GroupService::rename(sec(), session.access, groupCode, QStringLiteral("نو"), GroupService::stampOf(sec(), groupCode));
    trigger(f.Toolbar7, QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), texts::kMsgGroupUnknown);
}

TEST_F(Screens, AccessTreeTickRules)
{
    frmUserAccess f(session);
    f.SSTab1->setCurrentIndex(1);
    // Opening the tab shows the first user's tree at once.
    EXPECT_EQ(f.lblUser->text(), texts::kTreeCaptionPrefix + QStringLiteral("ali"));
    EXPECT_GT(f.TreeView1->topLevelItemCount(), 0);
    fixture::clickRow(f.GridList, 0, 2);
    EXPECT_EQ(f.lblUser->text(), texts::kTreeCaptionPrefix + QStringLiteral("ali"));
    // The form is never shown in this test, so isVisible would be false in any case. isHidden
    // tells whether the tree itself was explicitly hidden.
    EXPECT_TRUE(f.TreeView1->isVisible() || !f.TreeView1->isHidden());
    // Nothing has been ticked yet, so there is nothing to save.
    EXPECT_FALSE(f.cmdSaveAccess->isEnabled());
    const int fk = 100 + feature::Orders * 10;
    QTreeWidgetItem *feat = f.node(fk);
    ASSERT_TRUE(feat);
    ASSERT_EQ(feat->childCount(), 4);
    // Describes the ticks as five characters: F or a dash for the feature, then a digit or a dot
    // for each level entry in the order no access, view, edit, full. "F.2.." means that the
    // feature and view only are ticked.
    auto state = [&] {
        QString s = feat->checkState(0) == Qt::Checked ? QStringLiteral("F") : QStringLiteral("-");
        for (int c = 0; c < 4; ++c)
            s += feat->child(c)->checkState(0) == Qt::Checked ? QString::number(c + 1) : QStringLiteral(".");
        return s;
    };
    // The steps run on one and the same feature, so each starts from the result of the step
    // before. Changing their order changes what is expected: view only replaces full access only
    // because the first step has just ticked it.
    struct Step {
        const char *what;
        int child; // -1: the feature entry itself
        bool tick;
        const char *expected;
    } steps[] = {
        {"tick the feature: full access", -1, true, "F...4"},
        {"tick view only: it replaces full access", 1, true, "F.2.."},
        {"untick the ticked level: the feature goes too", 1, false, "-...."},
        {"tick edit on an unticked feature", 2, true, "F..3."},
        {"tick no access", 0, true, "F1..."},
        {"untick the feature: everything goes", -1, false, "-...."},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        QTreeWidgetItem *item = s.child < 0 ? feat : feat->child(s.child);
        // One tick set from code is enough to change the others. For child 2 on an unticked
        // feature the result is "F..3.", where the F was set by the screen.
        item->setCheckState(0, s.tick ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(state(), QString::fromLatin1(s.expected));
    }
    EXPECT_TRUE(feat->isExpanded());
    // The top entry has no rule.
    QTreeWidgetItem *top = f.TreeView1->topLevelItem(0);
    // Ticking the top entry must not spread to the features below it, so the feature keeps the
    // empty state of the last step.
    top->setCheckState(0, Qt::Checked);
    EXPECT_EQ(state(), QStringLiteral("-...."));
}

TEST_F(Screens, SavedTicksBecomeTheLevelsOfTheNextLogin)
{
    frmUserAccess f(session);
    f.SSTab1->setCurrentIndex(1);
    fixture::clickRow(f.GridList, 0, 2);
    // Only the level entry is ticked here and the feature entry follows by the tick rules. For
    // Settings it is the other way round: ticking the feature brings full access, so 3 and 5 are
    // expected after the save.
    f.node(100 + feature::Orders * 10)->child(1)->setCheckState(0, Qt::Checked);
    f.node(100 + feature::Settings * 10)->setCheckState(0, Qt::Checked);
    f.TreeView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
    ASSERT_TRUE(f.cmdSaveAccess->isEnabled());
    // With no as the answer nothing is written and the button stays enabled. That is needed for
    // the second click, since click() does nothing on a disabled button.
    messages.answerNext(false);
    f.cmdSaveAccess->click();
    EXPECT_EQ(AccessRights::load(sec(), me).level(feature::Orders), 0);
    messages.answerNext(true);
    f.cmdSaveAccess->click();
    EXPECT_FALSE(f.cmdSaveAccess->isEnabled());
    const AccessLevels levels = AccessRights::load(sec(), me);
    EXPECT_EQ(levels.level(feature::Orders), 3);
    EXPECT_EQ(levels.level(feature::Settings), 5);
    // Going to the user tab and back keeps the tree; loading it again (a
    // new opening) shows the saved ticks and the top entry unticked.
    f.SSTab1->setCurrentIndex(0);
    f.SSTab1->setCurrentIndex(1);
    EXPECT_EQ(f.treeUser(), me);
    // A second form reads the tree from the database, so it shows what was really stored and not
    // what the first form still holds. The top entry had been ticked before the save and comes
    // back unticked.
    frmUserAccess again(session);
    again.SSTab1->setCurrentIndex(1);
    ASSERT_EQ(again.treeUser(), me);
    EXPECT_EQ(again.node(100 + feature::Orders * 10)->checkState(0), Qt::Checked);
    EXPECT_EQ(again.TreeView1->topLevelItem(0)->checkState(0), Qt::Unchecked);
}

// An access tab that read a user's ticks before another workstation saved
// them does not write its older ticks back (a right taken away elsewhere
// would be given again, one given taken away).
TEST_F(Screens, AnOlderAccessTabNeverWritesOverAnotherWorkstationsTicks)
{
    // The copy has the same user and rights but its own connection to the security database, so it
    // acts like a second workstation.
    Session other = session;
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    frmUserAccess here(session);
    frmUserAccess there(other);
    // Both trees must be loaded before either one saves. Otherwise the second form would already
    // know the first one's ticks and there would be no conflict.
    for (frmUserAccess *f : {&here, &there}) {
        f->SSTab1->setCurrentIndex(1);
        ASSERT_EQ(f->treeUser(), me);
    }
    // Reads the rights from the database on each call, so it never reports what either form has in
    // memory. The parameter may be called feature, because a name followed by :: is looked up only
    // among namespaces and types.
    const auto level = [&](int feature) { return AccessRights::load(sec(), me).level(feature); };

    there.node(100 + feature::Orders * 10)->setCheckState(0, Qt::Checked);
    messages.answerNext(true);
    there.cmdSaveAccess->click();
    ASSERT_EQ(level(feature::Orders), 5) << messages.lastText().toStdString();

    // This form still has Orders unticked. If its whole tree were written, Orders would fall from
    // 5 back to 0.
    here.node(100 + feature::Settings * 10)->setCheckState(0, Qt::Checked);
    messages.answerNext(true);
    here.cmdSaveAccess->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(level(feature::Orders), 5);
    EXPECT_EQ(level(feature::Settings), 0);
    // After the refusal the form has loaded the stored tree: the other desk's Orders tick is
    // shown, its own Settings tick is gone, and there is nothing left to save.
    EXPECT_EQ(here.node(100 + feature::Orders * 10)->checkState(0), Qt::Checked);
    EXPECT_EQ(here.node(100 + feature::Settings * 10)->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(here.cmdSaveAccess->isEnabled());
    // Shown as stored, the same tab saves, and saves again after its own save.
    for (int feature : {feature::Settings, feature::Administration}) {
        here.node(100 + feature * 10)->setCheckState(0, Qt::Checked);
        messages.answerNext(true);
        here.cmdSaveAccess->click();
        EXPECT_EQ(level(feature), 5) << feature;
    }
    EXPECT_EQ(level(feature::Orders), 5);
}

TEST_F(Screens, BuildCodingRewritesThePathsOfTheTemplate)
{
    // Each path is first set to a wrong value, so a correct one afterwards must have been rebuilt
    // by the command.
    sec().exec(QStringLiteral("UPDATE MasterSub SET CodPath = ?"), {QStringLiteral("x")});
    // This row belongs to software code 9 while the template of the screen uses 6, which shows
    // that the rebuild is not limited to one code.
    sec().exec(QStringLiteral("INSERT INTO MasterSub (Key, relative, relativen, Text, CodeSoftWare) VALUES (?, ?, ?, ?, ?)"),
               {12, QStringLiteral("3"), 3, QStringLiteral("other"), 9});
    frmUserAccess f(session);
    f.cmdCode->click();
    EXPECT_EQ(messages.lastText(), texts::kMsgCodingDone);
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT CodPath FROM MasterSub WHERE Key = 12 AND CodeSoftWare = 9")).toString(),
              QStringLiteral("A12A3"));
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT CodPath FROM MasterSub WHERE Key = 1 AND CodeSoftWare = 6")).toString(),
              QStringLiteral("A1"));
    // A path is the entry's own key followed by the key of its parent, each after an A: entry 221
    // under 220 gives A221A220. Entry 1 gives its own key alone.
    EXPECT_EQ(sec().scalar(QStringLiteral("SELECT CodPath FROM MasterSub WHERE Key = 221 AND CodeSoftWare = 6")).toString(),
              QStringLiteral("A221A220"));
    f.cmdCopyAccess->click();
    EXPECT_EQ(messages.lastText(), texts::kMsgNotAvailable);
}

// ---- own password ----------------------------------------------------------

class PassChange : public Screens {
protected:
    // Adds the main database to the user fixture, since a rename must also reach the settings rows
    // kept there. The table is created only if the opened database lacks it.
    void SetUp() override
    {
        Screens::SetUp();
        open({db::Role::Main});
        if (!mainDb().tableExists(QStringLiteral("Res_tblSefareshSet")))
            mainDb().exec(QStringLiteral("CREATE TABLE Res_tblSefareshSet (R_Code INTEGER, R_Name VARCHAR(255))"));
        // One settings row per user code; an older copy may still carry the same name.
        int code = me;
        // The codes run me, me + 1 and me + 2 for ali, ali and other. With the name stored twice,
        // a rename that followed only the user code would miss a row, and the third row shows that
        // other names are left alone.
        for (const QString &n : {QStringLiteral("ali"), QStringLiteral("ali"), QStringLiteral("other")})
            mainDb().exec(QStringLiteral("INSERT INTO Res_tblSefareshSet (R_Code, R_Name) VALUES (?, ?)"), {code++, n});
    }
    // Fills the four boxes in the order new name, current password, new password, repeat. Edit has
    // to be triggered before it for a later Update to do anything.
    void fill(frmPassChange &f, const QString &newName, const QString &current, const QString &next, const QString &repeat)
    {
        f.txtGadidName->setText(newName);
        f.txtFealiKalame->setText(current);
        f.txtGadidKalameh->setText(next);
        f.txtTekrarKalame->setText(repeat);
    }
};

TEST_F(PassChange, ChecksComeInOrderAndNothingIsWrittenOnAFailure)
{
    frmPassChange f(session);
    EXPECT_EQ(f.txtFealiName->text(), QStringLiteral("ali"));
    EXPECT_FALSE(f.button(QStringLiteral("Update"))->isEnabled());
    for (const char *idle : {"Del", "Prev", "Next", "New"})
        EXPECT_FALSE(f.button(QString::fromLatin1(idle))->isEnabled()) << idle;
    f.button(QStringLiteral("Edit"))->trigger();
    // Each case fails at a later check than the one before. The first has every password box empty
    // and still reports only the missing new password. The last two differ from valid input in
    // letter case alone, pass1 for Pass1 and N for n, so both comparisons must respect case.
    struct Case {
        const char *what;
        QString current, next, repeat, message, focus;
    } cases[] = {
        {"all empty", QString(), QString(), QString(), texts::kMsgNoNewPassword, QStringLiteral("txtGadidKalameh")},
        {"no repeat", QStringLiteral("Pass1"), QStringLiteral("n"), QString(), texts::kMsgNoRepeat, QStringLiteral("txtTekrarKalame")},
        {"current in another case", QStringLiteral("pass1"), QStringLiteral("n"), QStringLiteral("n"), texts::kMsgWrongCurrent, QStringLiteral("txtFealiName")},
        {"repeat differs", QStringLiteral("Pass1"), QStringLiteral("n"), QStringLiteral("N"), texts::kMsgRepeatDiffers, QStringLiteral("txtGadidKalameh")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the log for each case lets the count of 1 prove that the checks stop at the
        // first failure.
        messages.clear();
        fill(f, QStringLiteral("newname"), c.current, c.next, c.repeat);
        f.button(QStringLiteral("Update"))->trigger();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.lastText(), c.message);
        EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Error);
        EXPECT_TRUE(f.isEditing());
    }
    // Every case also carried a new name, so a login with the old name and the old password shows
    // that neither of them was written.
    EXPECT_TRUE(UserService::verifyLogin(sec(), QStringLiteral("ali"), QStringLiteral("Pass1")));
}

TEST_F(PassChange, ASaveRenamesTheUserEverywhereAndOnlyTheNewPasswordUnlocks)
{
    frmPassChange f(session);
    f.button(QStringLiteral("Edit"))->trigger();
    // The apostrophe in the password would break an SQL text put together by hand. It has to
    // survive both the save and the later login.
    fill(f, QStringLiteral("alireza"), QStringLiteral("Pass1"), QStringLiteral("New'2"), QStringLiteral("New'2"));
    f.button(QStringLiteral("Update"))->trigger();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_FALSE(f.isEditing());
    EXPECT_TRUE(f.txtFealiKalame->isReadOnly());
    EXPECT_TRUE(UserService::verifyLogin(sec(), QStringLiteral("alireza"), QStringLiteral("New'2")));
    EXPECT_FALSE(UserService::verifyLogin(sec(), QStringLiteral("alireza"), QStringLiteral("Pass1")));
    // Both rows named ali have been renamed, while the row named other keeps its name.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefareshSet WHERE R_Name = ?"), {QStringLiteral("alireza")}).toInt(), 2);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefareshSet WHERE R_Name = ?"), {QStringLiteral("other")}).toInt(), 1);
    // The form works on the caller's session, so the running program knows the new name without
    // another login.
    EXPECT_EQ(session.userName, QStringLiteral("alireza"));

    // The lock is built after the change and must check against the stored password: the old one
    // fails, the new one opens it.
    FrmSecuPas lock(session);
    lock.wake();
    lock.txtPassword->setText(QStringLiteral("Pass1"));
    lock.confirm();
    EXPECT_FALSE(lock.isUnlocked());
    lock.txtPassword->setText(QStringLiteral("New'2"));
    lock.confirm();
    EXPECT_TRUE(lock.isUnlocked());
}

TEST_F(PassChange, EmptyNewNameKeepsTheNameAndTheOrderSettings)
{
    frmPassChange f(session);
    f.button(QStringLiteral("Edit"))->trigger();
    fill(f, QString(), QStringLiteral("Pass1"), QStringLiteral("x"), QStringLiteral("x"));
    f.button(QStringLiteral("Update"))->trigger();
    EXPECT_TRUE(UserService::verifyLogin(sec(), QStringLiteral("ali"), QStringLiteral("x")));
    // With the new name left empty only the password changes, and the two settings rows must not
    // end up with an empty name.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefareshSet WHERE R_Name = ?"), {QStringLiteral("ali")}).toInt(), 2);
}

TEST_F(PassChange, ANewNameMustBeFreeAndNotTheReservedOne)
{
    addUser(QStringLiteral("Reza"));
    frmPassChange f(session);
    f.button(QStringLiteral("Edit"))->trigger();
    // The name reza differs from the stored Reza only in case and still counts as taken. The
    // reserved name comes last because the message checked after the loop is the one it causes.
    for (const QString &name : {QStringLiteral("reza"), UserService::reservedName()}) {
        fill(f, name, QStringLiteral("Pass1"), QStringLiteral("x"), QStringLiteral("x"));
        f.button(QStringLiteral("Update"))->trigger();
        // A refused name leaves the form in editing, so the second round can go on without another
        // Edit.
        EXPECT_TRUE(f.isEditing());
    }
    EXPECT_EQ(messages.lastText(), texts::kMsgReservedName);
    EXPECT_TRUE(UserService::verifyLogin(sec(), QStringLiteral("ali"), QStringLiteral("Pass1")));
}

TEST_F(PassChange, UndoKeepsWhatWasTypedAndRelocks)
{
    frmPassChange f(session);
    f.button(QStringLiteral("Edit"))->trigger();
    fill(f, QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("q"));
    // A declined question leaves the boxes open. After a yes they are locked but keep their text,
    // which the second Edit makes visible.
    messages.answerNext(false);
    f.button(QStringLiteral("Undo"))->trigger();
    EXPECT_TRUE(f.isEditing());
    messages.answerNext(true);
    f.button(QStringLiteral("Undo"))->trigger();
    EXPECT_FALSE(f.isEditing());
    EXPECT_TRUE(f.txtGadidKalameh->isReadOnly());
    f.button(QStringLiteral("Edit"))->trigger();
    EXPECT_EQ(f.txtGadidName->text(), QStringLiteral("n"));
    EXPECT_EQ(f.txtGadidKalameh->text(), QStringLiteral("q"));
}

TEST_F(PassChange, RefusedToUsersWhoMayNotChangeItOrOnlyView)
{
    sec().exec(QStringLiteral("UPDATE UserMaster SET UserNoChangePas = 1 WHERE MasterID = ?"), {me});
    {
        // The inner block destroys the refused form before the flag is set back and a second form
        // is built.
        frmPassChange f(session);
        EXPECT_FALSE(f.isOpened());
        EXPECT_EQ(messages.lastText(), texts::kRefuseCommand);
        EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Information);
    }
    sec().exec(QStringLiteral("UPDATE UserMaster SET UserNoChangePas = 0 WHERE MasterID = ?"), {me});
    // With the flag cleared again, the access level is the only thing that stands in the way. The
    // form opens at View, but Edit is refused.
    session.access.setLevel(feature::OwnPassword, level::View);
    frmPassChange f(session);
    EXPECT_TRUE(f.isOpened());
    f.button(QStringLiteral("Edit"))->trigger();
    EXPECT_FALSE(f.isEditing());
    EXPECT_EQ(messages.lastText(), texts::kRefuseEditRecords);
    // The same change is sent straight to the service. The data would be accepted from a user with
    // enough rights, so the exception shows that the service checks the level itself and does not
    // leave it to the screen.
    EXPECT_THROW(UserService::changeOwn(sec(), &mainDb(), session.access, me,
                                       OwnChange{QStringLiteral("ali"), QString(), QStringLiteral("Pass1"), QStringLiteral("x"), QStringLiteral("x")}),
                 UserRefusal);
}

TEST_F(PassChange, EnterWalksTheBoxesAndTheCurrentNameTakesNoTyping)
{
    frmPassChange f(session);
    f.show();
    f.button(QStringLiteral("Edit"))->trigger();
    // The keys are sent while editing is on, so the box for the current name must stay read-only
    // even then.
    QTest::keyClicks(f.txtFealiName, QStringLiteral("zz"));
    EXPECT_EQ(f.txtFealiName->text(), QStringLiteral("ali"));
    f.txtGadidName->setFocus();
    QTest::keyClick(f.txtGadidName, Qt::Key_Return);
    // The form's focusWidget gives the child that holds the focus within this window, so the check
    // does not depend on the window being the active one.
    EXPECT_EQ(f.focusWidget(), f.txtFealiKalame);
    QTest::keyClick(f.txtFealiKalame, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.txtGadidKalameh);
    QTest::keyClick(f.txtGadidKalameh, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.txtTekrarKalame);
}

// ---- screen lock -----------------------------------------------------------

TEST_F(Screens, LockShowsOnlyTheBannerUntilWokenAndHidesAgainWhenIdle)
{
    FrmSecuPas lock(session);
    lock.show();
    // isHidden is asked instead of isVisible because it reports whether the control itself was
    // hidden, whatever the state of its window.
    EXPECT_TRUE(lock.txtPassword->isHidden());
    EXPECT_TRUE(lock.lbl1->isHidden());
    EXPECT_TRUE(lock.Command1->isHidden());
    QTest::keyClick(&lock, Qt::Key_A);
    EXPECT_FALSE(lock.txtPassword->isHidden());
    EXPECT_EQ(lock.lbl1->text(), texts::kLockPrompt);
    lock.txtPassword->setText(QStringLiteral("typed"));
    // The timer handler is called directly, so the test does not have to wait. Ten calls keep the
    // box open and the eleventh hides it again.
    for (int i = 0; i < 10; ++i)
        lock.Timer1_Timer();
    EXPECT_FALSE(lock.txtPassword->isHidden());
    lock.Timer1_Timer();
    EXPECT_TRUE(lock.txtPassword->isHidden());
    // The next wake shows an empty box; a click on the banner wakes too.
    QTest::mouseClick(lock.ss1, Qt::LeftButton);
    EXPECT_FALSE(lock.txtPassword->isHidden());
    EXPECT_TRUE(lock.txtPassword->text().isEmpty());

    // Moving the mouse wakes as well, and does not wipe what is being typed.
    for (int i = 0; i < 11; ++i)
        lock.Timer1_Timer();
    ASSERT_TRUE(lock.txtPassword->isHidden());
    // No button is pressed, so this is plain movement over the banner. sendEvent delivers at once
    // and does not take ownership, which allows one event on the stack to be sent twice.
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), lock.ss1->mapToGlobal(QPointF(40, 40)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lock.ss1, &move);
    EXPECT_FALSE(lock.txtPassword->isHidden());
    lock.txtPassword->setText(QStringLiteral("Pa"));
    // The lock is already awake now. Waking from the hidden state empties the box, but a further
    // movement must not, or the password could not be typed while the mouse moves.
    QApplication::sendEvent(lock.ss1, &move);
    EXPECT_EQ(lock.txtPassword->text(), QStringLiteral("Pa"));
}

TEST_F(Screens, LockClosesOnlyWithThePassword)
{
    FrmSecuPas lock(session);
    lock.show();
    lock.wake();
    lock.txtPassword->setFocus();
    // Escape, the close box and the dialog's own rejection leave it locked.
    QTest::keyClick(lock.txtPassword, Qt::Key_Escape);
    lock.reject();
    // close() returns false when the window refuses to close.
    EXPECT_FALSE(lock.close());
    EXPECT_TRUE(lock.isVisible());
    // A password in the wrong case and an empty one both fail. The typed text stays in the box for
    // correction and the dialog remains on the screen.
    for (const QString &wrong : {QStringLiteral("pass1"), QString()}) {
        lock.txtPassword->setText(wrong);
        QTest::keyClick(lock.txtPassword, Qt::Key_Return);
        EXPECT_EQ(messages.lastText(), texts::kLockWrong);
        EXPECT_EQ(lock.txtPassword->text(), wrong);
        EXPECT_TRUE(lock.isVisible());
    }
    lock.txtPassword->setText(QStringLiteral("Pass1"));
    QTest::keyClick(lock.txtPassword, Qt::Key_Return);
    EXPECT_TRUE(lock.isUnlocked());
    EXPECT_FALSE(lock.isVisible());
    // Code that runs the lock with exec() gets this result, so it must be Accepted and not just a
    // closed window.
    EXPECT_EQ(lock.result(), QDialog::Accepted);
}

} // namespace
} // namespace tarvelo::app::security

namespace tarvelo::app::security {
namespace {

TEST_F(Screens, UndoAndDeleteOfUsers)
{
    const int reza = addUser(QStringLiteral("reza"));
    frmUserAccess f(session);
    // Undo of an edit shows the stored values again.
    trigger(f.Toolbar7, QStringLiteral("Edit"));
    f.txtUserName->setText(QStringLiteral("changed"));
    // No keeps the edit open with the typed name, so the same Undo can be tried again with yes.
    messages.answerNext(false);
    trigger(f.Toolbar7, QStringLiteral("Undo"));
    EXPECT_EQ(f.users().state(), ui::RecordState::Edit);
    messages.answerNext(true);
    trigger(f.Toolbar7, QStringLiteral("Undo"));
    EXPECT_EQ(f.txtUserName->text(), QStringLiteral("ali"));
    EXPECT_EQ(f.users().state(), ui::RecordState::BrowseRows);
    // Grid clicks are ignored while a user is entered; after undoing an
    // addition the first user is shown.
    trigger(f.Toolbar7, QStringLiteral("New"));
    // The click on row 1 must not load that user into the entry, so the name box is still empty
    // afterwards.
    fixture::clickRow(f.GridList, 1, 2);
    EXPECT_TRUE(f.txtUserName->text().isEmpty());
    messages.answerNext(true);
    trigger(f.Toolbar7, QStringLiteral("Undo"));
    EXPECT_EQ(f.txtUserName->text(), QStringLiteral("ali"));
    EXPECT_TRUE(f.SSTab1->isTabEnabled(1));
    // Delete asks first.
    fixture::clickRow(f.GridList, 1, 2);
    // With reza added, row 1 is his row. This is an ASSERT because the test would otherwise go on
    // to delete a different user.
    ASSERT_EQ(f.currentUser(), reza);
    messages.answerNext(false);
    trigger(f.Toolbar7, QStringLiteral("Del"));
    EXPECT_TRUE(UserService::find(sec(), reza));
    messages.answerNext(true);
    trigger(f.Toolbar7, QStringLiteral("Del"));
    EXPECT_TRUE(messages.contains(texts::kAskDelete));
    EXPECT_FALSE(UserService::find(sec(), reza));
    // After the delete, ali and the reserved user are left and the screen stands on ali, the first
    // in the list.
    EXPECT_EQ(f.GridList->rowCount(), 2);
    EXPECT_EQ(f.currentUser(), me);
}

// The users screen opened first on one workstation does not write its older
// user back over another workstation's save (a user switched off would be on
// again), nor delete a user changed since it was shown.
TEST_F(Screens, AnOlderUsersScreenNeverWritesOverAnotherWorkstationsSave)
{
    const int reza = addUser(QStringLiteral("reza"), QStringLiteral("Old1"));
    Session other = session;
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    frmUserAccess here(session);
    frmUserAccess there(other);
    // Both screens show reza as he was before any change. From here on, the first save makes the
    // other screen's copy out of date.
    fixture::clickRow(here.GridList, 1, 2);
    fixture::clickRow(there.GridList, 1, 2);
    ASSERT_EQ(here.currentUser(), reza);
    ASSERT_EQ(there.currentUser(), reza);

    trigger(there.Toolbar7, QStringLiteral("Edit"));
    there.chkUserOff->setChecked(true);
    there.txtPasword->setText(QStringLiteral("New2"));
    there.txtPaswordV->setText(QStringLiteral("New2"));
    trigger(there.Toolbar7, QStringLiteral("Update"));
    ASSERT_TRUE(UserService::find(sec(), reza)->off) << messages.lastText().toStdString();

    const QString longName = QStringLiteral("رضا محمدي فراهاني نژاد از صندوق سالن بزرگ غربي");
    // Here the box for a switched-off user is still unticked, so saving this form's fields would
    // switch reza on again and replace the password New2 by Mine3.
    trigger(here.Toolbar7, QStringLiteral("Edit"));
    here.txtName->setText(here.txtName->text() + QStringLiteral(" دوم"));
    here.txtPasword->setText(QStringLiteral("Mine3"));
    here.txtPaswordV->setText(QStringLiteral("Mine3"));
    trigger(here.Toolbar7, QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(UserService::find(sec(), reza)->off);
    // The fixture builds the full name from a fixed word and the login name. Finding it unchanged
    // shows that not even the edited field was written.
    EXPECT_EQ(UserService::find(sec(), reza)->fullName, QStringLiteral("شخص reza"));
    EXPECT_EQ(UserService::checkLogin(sec(), QStringLiteral("reza"), QStringLiteral("New2")).result, LoginResult::Disabled);
    // The refusal ends the edit and shows the stored record, including the switched-off tick that
    // the other screen had set.
    EXPECT_EQ(here.users().state(), ui::RecordState::BrowseRows);
    EXPECT_EQ(here.currentUser(), reza);
    EXPECT_TRUE(here.chkUserOff->isChecked());

    // Shown again as stored, the same screen saves.
    trigger(here.Toolbar7, QStringLiteral("Edit"));
    here.txtName->setText(longName);
    trigger(here.Toolbar7, QStringLiteral("Update"));
    EXPECT_EQ(UserService::find(sec(), reza)->fullName, longName);
    // This save did not touch the tick. It stays because the form had taken it over from the
    // database after the refusal.
    EXPECT_TRUE(UserService::find(sec(), reza)->off);

    // The roles are now reversed: the other screen knows its own save but not the later name. The
    // delete is confirmed with yes and must still be refused, and the name box then shows the
    // stored text.
    messages.answerNext(true);
    trigger(there.Toolbar7, QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(UserService::find(sec(), reza));
    EXPECT_EQ(there.txtName->text(), longName);
}

// Workstation B's users list is filled before another desk switches reza
// off; B picks reza only then: its edit and its delete are refused as
// changed elsewhere and reza stays off.
TEST_F(Screens, AUserPickedFromAListFilledBeforeAnotherDesksChangeIsNotWrittenOver)
{
    Session other = session;
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "delete" : "edit and save");
        // Reza is not deleted in the first round, so the second round needs a login name of its
        // own.
        const QString login = remove ? QStringLiteral("reza2") : QStringLiteral("reza");
        const int reza = addUser(login, QStringLiteral("Old1"));
        frmUserAccess b(other);
        // The row is looked up by login name because its position changes with the users stored by
        // then. The same number serves screen a, whose list is filled from the same users.
        int row = -1;
        for (int r = 0; r < b.GridList->rowCount(); ++r)
            if (b.GridList->item(r, 4)->text() == login)
                row = r;
        ASSERT_GE(row, 0);
        {
            // Screen a exists only in this block: it switches the user off and is gone before b
            // does anything.
            frmUserAccess a(session);
            fixture::clickRow(a.GridList, row, 2);
            ASSERT_EQ(a.currentUser(), reza);
            trigger(a.Toolbar7, QStringLiteral("Edit"));
            a.chkUserOff->setChecked(true);
            trigger(a.Toolbar7, QStringLiteral("Update"));
            ASSERT_TRUE(UserService::find(sec(), reza)->off) << messages.lastText().toStdString();
        }
        // Picking the row shows the user as the list was filled, not as he is stored now. The
        // change must therefore be noticed against the state at the time of filling, because a
        // stamp taken at this click would already be the new one.
        fixture::clickRow(b.GridList, row, 2);
        ASSERT_EQ(b.currentUser(), reza);
        EXPECT_FALSE(b.chkUserOff->isChecked()); // as the list showed him
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            trigger(b.Toolbar7, QStringLiteral("Del"));
        } else {
            trigger(b.Toolbar7, QStringLiteral("Edit"));
            b.txtName->selectAll();
            // The text is selected first, so the keys replace the old name as they would for a
            // user at the keyboard.
            QTest::keyClicks(b.txtName, QStringLiteral("Reza Mohammadi Farahani of the big west hall"));
            trigger(b.Toolbar7, QStringLiteral("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(UserService::find(sec(), reza));
        EXPECT_TRUE(UserService::find(sec(), reza)->off);
        EXPECT_EQ(UserService::find(sec(), reza)->fullName, QStringLiteral("شخص ") + login);
    }
}

// Likewise the groups tab: an older one neither renames a group back nor
// deletes one renamed since it was shown.
TEST_F(Screens, AnOlderGroupsTabNeverWritesOverAnotherWorkstationsSave)
{
    Session other = session;
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    frmUserAccess here(session);
    frmUserAccess there(other);
    // On each form the groups page is opened from within an edit of a user. Both then show the
    // same group before either renames it.
    for (frmUserAccess *f : {&here, &there}) {
        trigger(f->Toolbar7, QStringLiteral("Edit"));
        f->cmdGroup->click();
        ASSERT_EQ(f->txtGroup->text(), group);
    }

    trigger(there.tlbGroup, QStringLiteral("Edit"));
    there.txtGroup->setText(QStringLiteral("گارسون"));
    trigger(there.tlbGroup, QStringLiteral("Update"));
    ASSERT_EQ(GroupService::find(sec(), groupCode)->name, QStringLiteral("گارسون")) << messages.lastText().toStdString();

    trigger(here.tlbGroup, QStringLiteral("Edit"));
    here.txtGroup->setText(QStringLiteral("صندوقدار سالن"));
    trigger(here.tlbGroup, QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(GroupService::find(sec(), groupCode)->name, QStringLiteral("گارسون"));
    // The refused rename ends the edit and puts the other desk's name into the box, so the next
    // Edit starts from the stored name and is accepted.
    EXPECT_EQ(here.groups().state(), ui::RecordState::BrowseRows);
    EXPECT_EQ(here.txtGroup->text(), QStringLiteral("گارسون"));
    trigger(here.tlbGroup, QStringLiteral("Edit"));
    here.txtGroup->setText(QStringLiteral("صندوقدار سالن"));
    trigger(here.tlbGroup, QStringLiteral("Update"));
    EXPECT_EQ(GroupService::find(sec(), groupCode)->name, QStringLiteral("صندوقدار سالن"));

    // This form last saw the name it had saved itself. The group has been renamed since, so the
    // confirmed delete is refused and the box takes over the newer name.
    messages.answerNext(true);
    trigger(there.tlbGroup, QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_TRUE(GroupService::find(sec(), groupCode));
    EXPECT_EQ(there.txtGroup->text(), QStringLiteral("صندوقدار سالن"));
}

// Workstation B's groups tab lists the groups before another desk renames
// the waiters' group; B picks that group only then, types a name and saves,
// or deletes it. Both are refused as changed elsewhere, the other desk's
// name is kept, and B's tab shows the group as stored.
TEST_F(Screens, AGroupPickedFromAListFilledBeforeAnotherDesksRenameIsNotWrittenOver)
{
    Session other = session;
    other.connections.set(db::Role::Security, openAnother(db::Role::Security));
    const QString renamed = QStringLiteral("گارسون هاي سالن بزرگ و سالن پذيرايي طبقه دوم");
    // Column 1 holds the group code. QTableWidget::item returns null for a cell that was never
    // filled, hence the check before the text is read. A result of -1 means that the group is not
    // listed.
    const auto rowOf = [](const frmUserAccess &f, int code) {
        for (int r = 0; r < f.GridGroup->rowCount(); ++r)
            if (f.GridGroup->item(r, 1) && f.GridGroup->item(r, 1)->text().toInt() == code)
                return r;
        return -1;
    };
    // trigger is a static member, so the lambda can call it without capturing the test object.
    const auto openGroups = [](frmUserAccess &f) {
        trigger(f.Toolbar7, QStringLiteral("Edit"));
        f.cmdGroup->click();
    };
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "deleted" : "edited and saved");
        // Leaves only the fixture's group, so the group renamed in the first round does not get in
        // the way of the second.
        sec().exec(QStringLiteral("DELETE FROM tbl_Group WHERE GroupCode <> ?"), {groupCode});
        const int waiters = GroupService::add(sec(), session.access, QStringLiteral("گارسون ها"));
        frmUserAccess b(other);
        openGroups(b);
        ASSERT_GE(rowOf(b, waiters), 0);
        {
            frmUserAccess a(session);
            openGroups(a);
            fixture::clickRow(a.GridGroup, rowOf(a, waiters), 2);
            trigger(a.tlbGroup, QStringLiteral("Edit"));
            a.txtGroup->selectAll();
            fixture::typeKeys(a.txtGroup, renamed);
            trigger(a.tlbGroup, QStringLiteral("Update"));
            ASSERT_EQ(GroupService::find(sec(), waiters)->name, renamed) << messages.lastText().toStdString();
        }
        fixture::clickRow(b.GridGroup, rowOf(b, waiters), 2);
        EXPECT_EQ(b.txtGroup->text(), QStringLiteral("گارسون ها")); // as its list showed it
        messages.clear();
        if (remove) {
            messages.answerNext(true);
            trigger(b.tlbGroup, QStringLiteral("Del"));
        } else {
            trigger(b.tlbGroup, QStringLiteral("Edit"));
            // Moves the cursor to the end without selecting anything, so the pasted words are
            // added to the old name instead of replacing it.
            b.txtGroup->end(false);
            fixture::paste(b.txtGroup, QStringLiteral(" شيفت شب"));
            trigger(b.tlbGroup, QStringLiteral("Update"));
        }
        EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
        ASSERT_TRUE(GroupService::find(sec(), waiters));
        EXPECT_EQ(GroupService::find(sec(), waiters)->name, renamed);
        EXPECT_EQ(b.groups().state(), ui::RecordState::BrowseRows);
        // Whether the command was a save or a delete, the tab must end up showing the other desk's
        // name.
        EXPECT_EQ(b.txtGroup->text(), renamed);
    }
}

// A stand-in for the persons register: picks a person into the two boxes.
class FakePicker : public QDialog {
public:
    // Gives its answer through the dynamic properties pickedName and pickedId. The name is filled
    // in only if the caller passed CompanyPickRequest as 1, so a screen that asks in another way
    // gets none and the test fails.
    FakePicker(QWidget *parent, const QVariant &mode) : QDialog(parent)
    {
        setProperty("pickedName", mode.toMap().value(QStringLiteral("CompanyPickRequest")).toInt() == 1
                                      ? QVariant(QStringLiteral("سارا محمدي"))
                                      : QVariant());
        setProperty("pickedId", 42);
        // accept is queued because the constructor runs before the dialog is executed. Called
        // directly it would have no loop to end, and exec() would then wait for an answer that
        // never comes.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
    }
};

TEST_F(Screens, PersonPickerFillsTheNameAndCode)
{
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmCompany"),
                                       [](QWidget *parent, const QVariant &mode, Session &) { return new FakePicker(parent, mode); });
    frmUserAccess f(session);
    trigger(f.Toolbar7, QStringLiteral("New"));
    // By the time click() returns, the picker has opened, accepted itself and handed over its
    // values. The numeric id 42 arrives in the code box as text.
    f.cmdName->click();
    EXPECT_EQ(f.txtName->text(), QStringLiteral("سارا محمدي"));
    EXPECT_EQ(f.txtCodeNameCmpany->text(), QStringLiteral("42"));
}

} // namespace
} // namespace tarvelo::app::security

namespace tarvelo::app::security {
namespace {

TEST_F(Screens, PasswordFormWithoutAUserRowOnlyExits)
{
    // No user has this code. It is set before the form is built, because the message is expected
    // right after construction.
    session.userCode = 99999;
    frmPassChange f(session);
    EXPECT_EQ(messages.lastText(), texts::kMsgUserNotFound);
    EXPECT_FALSE(f.button(QStringLiteral("Edit"))->isEnabled());
    EXPECT_FALSE(f.button(QStringLiteral("Update"))->isEnabled());
    EXPECT_FALSE(f.button(QStringLiteral("New"))->isEnabled()); // it would do nothing
}

} // namespace
} // namespace tarvelo::app::security
