#include "UpgradeTestSupport.h"
#include "common/core/Reader.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/upgrade/frmChange.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace tarvelo;
using namespace tarvelo::maintenance;
using namespace tarvelo::maintenance::testing;
using namespace Qt::StringLiterals;

class frmChangeTest : public OldDatabaseTest {
protected:
    void SetUp() override
    {
        OldDatabaseTest::SetUp();
        open({db::Role::Main});
    }
    // Puts an old main database with an order table of the old shape in the session.
    db::Database useOldMain()
    {
        db::Database old = openOld(db::Role::Main);
        old.exec(u"CREATE TABLE Res_tblSefaresh (IdSefaresh INTEGER, NumberSefaresh INTEGER)"_s);
        session.connections.set(db::Role::Main, old);
        return old;
    }
};

TEST_F(frmChangeTest, OpensOnTheThirdTabWithNoChangeChosenAndTheYearBoxAt1394)
{
    frmChange form(session);
    EXPECT_EQ(form.SSTab1->currentIndex(), 2);
    EXPECT_EQ(form.options.size(), 41);
    for (QRadioButton *o : form.options)
        EXPECT_FALSE(o->isChecked());
    EXPECT_EQ(form.findChild<QRadioButton *>(u"opt37"_s)->text(), texts::SingleChangeCaptions[40]);
    EXPECT_EQ(form.cmbYear->currentText(), u"1394"_s);
}

TEST_F(frmChangeTest, SingleChangeReportsAppliedThenAlreadyApplied)
{
    db::Database old = useOldMain();
    frmChange form(session);
    form.options[u"opt37"_s]->setChecked(true);
    form.cmdNewYear->click();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown()[0].text, texts::BackupTaken);
    EXPECT_EQ(messages.shown()[1].text, texts::ChangesDone);
    EXPECT_EQ(messages.shown()[1].title, texts::MessageTitle);
    EXPECT_TRUE(old.columnExists(u"Res_tblSefaresh"_s, u"ChkTasvieh"_s));

    form.cmdNewYear->click();
    EXPECT_EQ(messages.lastText(), texts::AlreadyApplied);
}

TEST_F(frmChangeTest, FailedChangeShowsTheErrorAndNoClosingMessage)
{
    db::Database old = useOldMain();
    old.close();
    frmChange form(session);
    form.options[u"opt1"_s]->setChecked(true);
    form.cmdNewYear->click();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.shown()[1].kind, ui::Messages::Kind::Error);
    EXPECT_TRUE(messages.shown()[1].text.contains(u" 1 "_s));
}

TEST_F(frmChangeTest, YearBox)
{
    open({db::Role::CallerId});
    struct Case {
        QString year;
        int messages;
        ui::Messages::Kind kind;
        QString text;
    };
    const Case cases[] = {
        {u"1396"_s, 0, {}, {}},
        // Refused in Persian naming the box, not "13 Type mismatch".
        {u"abc"_s, 1, ui::Messages::Kind::Error, reader::texts::notANumber(u"سال مالي"_s)},
        // A database made at the current shape: every step of both sets is there.
        {u"1394"_s, 2, ui::Messages::Kind::Information, texts::AlreadyApplied},
        {u"1395"_s, 2, ui::Messages::Kind::Information, texts::AlreadyApplied},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.year.toStdString());
        messages.clear();
        frmChange form(session);
        form.cmbYear->setEditText(c.year);
        form.cmdNewChange->click();
        ASSERT_EQ(messages.count(), c.messages);
        if (c.messages) {
            EXPECT_EQ(messages.shown().last().kind, c.kind);
            EXPECT_EQ(messages.shown().last().text, c.text);
        }
    }
}

// An old database gets the set's steps and the success text; run again it
// is told that the changes were already there.
TEST_F(frmChangeTest, YearSetReportsSuccessOnlyWhenItChangedSomething)
{
    // A database from before one step of the 1394 set.
    mainDb().exec(u"DELETE FROM SchemaVersion WHERE Area = ? AND Number = 101"_s, {kMigrationArea});
    mainDb().exec(u"ALTER TABLE Tal_Qarardad DROP COLUMN ShomareAsliGH"_s);
    frmChange form(session);
    form.cmbYear->setEditText(u"1394"_s);
    form.cmdNewChange->click();
    EXPECT_EQ(messages.lastText(), texts::ChangesDone);
    EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Information);
    EXPECT_TRUE(mainDb().columnExists(u"Tal_Qarardad"_s, u"ShomareAsliGH"_s));
    messages.clear();
    form.cmdNewChange->click();
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.lastText(), texts::AlreadyApplied);
}

TEST_F(frmChangeTest, YearSetWithAFailedStepShowsNoSuccess)
{
    db::Database old = useOldMain();
    old.close();
    frmChange form(session);
    form.cmbYear->setEditText(u"1395"_s);
    form.cmdNewChange->click();
    ASSERT_GT(messages.count(), 1);
    EXPECT_EQ(messages.shown()[0].text, texts::BackupTaken);
    for (const auto &m : messages.shown().mid(1))
        EXPECT_EQ(m.kind, ui::Messages::Kind::Error);
}

TEST_F(frmChangeTest, StepsTheLoginLeftWaitingRunOnlyAfterTheBackupQuestion)
{
    // A step of another area that a login found pending and did not run.
    mainDb().exec(u"DELETE FROM SchemaVersion WHERE Area = 'menu' AND Number = 1"_s);
    auto recorded = [&] { return mainDb().scalar(u"SELECT COUNT(*) FROM SchemaVersion WHERE Area = 'menu' AND Number = 1"_s).toInt(); };
    frmChange form(session);
    form.cmbYear->setEditText(u"1395"_s);
    messages.answerNext(false);
    form.cmdNewChange->click();
    EXPECT_EQ(messages.count(), 1); // the question alone: nothing ran
    EXPECT_EQ(recorded(), 0);
    EXPECT_EQ(db::SchemaRegistry::instance().pending(mainDb()).size(), 1);

    messages.clear();
    form.cmdNewChange->click();
    EXPECT_EQ(messages.lastText(), texts::ChangesDone);
    EXPECT_EQ(recorded(), 1);
    EXPECT_TRUE(db::SchemaRegistry::instance().pending(mainDb()).isEmpty());
}

// An older database, before its tables held their references: the upgrade
// gives the recipe lines their foreign key, keeps the line that names no
// dish, and tells the user which it kept.
TEST_F(frmChangeTest, TheUpgradeGivesTheReferencesTheirKeysAndListsTheRowsThatNameNothing)
{
    const db::Table *lines = db::SchemaRegistry::instance().table(db::Role::Main, u"Res_tblGhazaSub"_s);
    ASSERT_TRUE(lines);
    mainDb().exec(u"DROP TABLE Res_tblGhazaSub"_s);
    for (const QString &s : db::createTableStatements(mainDb().engine(), *lines))
        mainDb().exec(s);
    mainDb().insert(u"Res_tblGhaza"_s, {{u"CodeGhaza"_s, 5}, {u"NameGhaza"_s, u"كباب"_s}});
    mainDb().insert(u"Res_tblGhazaSub"_s, {{u"R_Ghaza"_s, 5}, {u"NameMadeh"_s, u"گوشت"_s}});
    const qint64 orphan = mainDb().insert(u"Res_tblGhazaSub"_s, {{u"R_Ghaza"_s, 77}, {u"NameMadeh"_s, u"برنج"_s}}, u"IdGhazaSub"_s);
    mainDb().exec(u"DELETE FROM SchemaVersion WHERE Area = 'references-main'"_s);

    frmChange form(session);
    form.cmbYear->setEditText(u"1395"_s);
    form.cmdNewChange->click();
    ASSERT_GE(messages.count(), 3);
    EXPECT_EQ(messages.shown()[messages.count() - 2].text, texts::ChangesDone);
    const QString report = messages.lastText();
    EXPECT_TRUE(report.startsWith(texts::RowsNamingNothing)) << report.toStdString();
    EXPECT_TRUE(report.contains(u"Res_tblGhazaSub.R_Ghaza: 1 رديف"_s)) << report.toStdString();
    EXPECT_TRUE(report.contains(QString::number(orphan))) << report.toStdString();
    EXPECT_EQ(mainDb().scalar(u"SELECT COUNT(*) FROM Res_tblGhazaSub"_s).toInt(), 2) << "a row naming nothing was deleted";
    // From now on the engine refuses a line naming no dish, and a dish's delete while its lines name it.
    EXPECT_THROW(mainDb().insert(u"Res_tblGhazaSub"_s, {{u"R_Ghaza"_s, 78}}), db::DbError);
    EXPECT_THROW(mainDb().exec(u"DELETE FROM Res_tblGhaza WHERE CodeGhaza = 5"_s), db::DbError);
    EXPECT_TRUE(db::SchemaRegistry::instance().pending(mainDb()).isEmpty());
}
