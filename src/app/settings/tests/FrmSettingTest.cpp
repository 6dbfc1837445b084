/*
 * Works the settings form as a user would, pressing toolbar keys and filling boxes, then compares
 * the enabled keys, the stored row and the session's settings cache. A form takes its first state
 * from the tables when it is built, so rows and fiscal years are prepared before that. New or Edit
 * opens an entry, Update stores it or refuses with a message, and Undo drops it after a question.
 * The answer to a question is set before the key press that asks it. The last two tests use a
 * second session to change a row behind an open tab.
 */
#include "common/core/Reader.h"
#include "common/testing/Typing.h"
#include "app/settings/FrmSetting.h"
#include "app/settings/WarehouseSettings.h"
#include "app/settings/SettingsTexts.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "SettingsTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include "app/settings/ScreenParts.h"

using namespace tarvelo;
using namespace tarvelo::app::settings;

namespace {

class FrmSettingTest : public fixture::DatabaseTest {
protected:
    // The register holds the years each test enters, no other: the tab lists them.
    void SetUp() override
    {
        // Settings rows live in the Main database and the fiscal years in Security; the warehouse
        // tests need both, because a year is checked against that register.
        open({db::Role::Main, db::Role::Security});
        // The tests depend on exact contents: one expects two entries in the year list, another
        // expects 1499 to be refused as unknown.
        database(db::Role::Security).exec(QStringLiteral("DELETE FROM tblYearAccRes"));
    }

    // Returns the whole set of enabled keys, so a comparison fails on a key that is wrongly
    // enabled as well as on one that is missing. With a stored software row and no open entry the
    // result is {Edit}; during the entry it is {Undo, Update}.
    static QSet<QString> enabledKeys(FrmSetting &f)
    {
        QSet<QString> out;
        for (const char *k : {"Del", "Undo", "Update", "Edit", "New"})
            if (isKeyEnabled(f.tlbPeyk, QString::fromLatin1(k)))
                out << QString::fromLatin1(k);
        return out;
    }
    using Keys = QSet<QString>;
};

// Runs one entry through seven refused saves, then three accepted ones, then a last one in Persian
// digits, checking table and cache along the way.
TEST_F(FrmSettingTest, SoftwareTabEditsTheRowAndRefreshesTheCacheAtOnce)
{
    // The test database already holds a software row, which is why Edit is offered here and not
    // New.
    FrmSetting f(session, FrmSetting::SoftwareMode);
    EXPECT_EQ(f.SSTab1->currentIndex(), 1);
    EXPECT_FALSE(f.SSTab1->isTabEnabled(0));
    EXPECT_EQ(enabledKeys(f), Keys{QStringLiteral("Edit")});
    EXPECT_FALSE(f.boxes[QStringLiteral("chk10")]->isEnabled());

    f.press(QStringLiteral("Edit"));
    EXPECT_EQ(enabledKeys(f), (Keys{QStringLiteral("Undo"), QStringLiteral("Update")}));
    // The ticks and the chosen time are entered once, before the refused saves. The first accepted
    // save must still carry them, so a refusal may not reset any box.
    f.boxes[QStringLiteral("chk06")]->setChecked(true);
    f.boxes[QStringLiteral("chk11")]->setChecked(true);
    f.cmbZamanCaller->setCurrentText(QStringLiteral("0.6"));
    // A typo in the number box is refused in Persian, naming the box by the
    // switch it belongs to (not "مقدار"); nothing is stored and the entry
    // stays open.
    for (const char *typo : {"12abc", "12x", "x", "1e3", "1.2.3", "1.500.000", "--5"}) {
        SCOPED_TRACE(typo);
        f.txt01->setText(QString::fromLatin1(typo));
        // Every typo yields the same message, so without clearing, the text left by the previous
        // pass would satisfy the check below.
        messages.clear();
        f.press(QStringLiteral("Update"));
        EXPECT_EQ(messages.lastText(), reader::texts::notANumber(texts::kCap_chk04));
        EXPECT_EQ(enabledKeys(f), (Keys{QStringLiteral("Undo"), QStringLiteral("Update")}));
        EXPECT_DOUBLE_EQ(mainDb().scalar(QStringLiteral("SELECT txt01 FROM Res_tblSetSoft")).toDouble(), 0);
        // The form holds new ticks at this point, but a refused save must leave the cache as
        // untouched as the table.
        EXPECT_FALSE(session.settings.flag(keys::PrintSayings));
    }
    // What reads is stored as the box shows it.
    for (const auto &[typed, stored] : {std::pair{"0.5", 0.5}, std::pair{"-10000", -10000.0}, std::pair{"", 0.0}}) {
        SCOPED_TRACE(typed);
        // An empty box is not a typo: it is accepted and stored as 0.
        f.txt01->setText(QString::fromLatin1(typed));
        messages.clear();
        f.press(QStringLiteral("Update"));
        EXPECT_EQ(messages.count(), 0);
        EXPECT_DOUBLE_EQ(mainDb().scalar(QStringLiteral("SELECT txt01 FROM Res_tblSetSoft")).toDouble(), stored);
        // An accepted save closes the entry, so each pass opens the next one. The last pass leaves
        // the form in Edit for the Persian digits below.
        f.press(QStringLiteral("Edit"));
    }
    // Persian digits are read as a number too: ۱۲ is stored as 12.
    f.txt01->setText(QStringLiteral("۱۲"));
    f.press(QStringLiteral("Update"));

    EXPECT_EQ(enabledKeys(f), Keys{QStringLiteral("Edit")});
    EXPECT_FALSE(f.txt01->isEnabled());
    const auto row = mainDb().row(QStringLiteral("SELECT * FROM Res_tblSetSoft"));
    EXPECT_EQ(row->value(QStringLiteral("opt01")).toInt(), -1); // a ticked switch is stored -1
    EXPECT_DOUBLE_EQ(row->value(QStringLiteral("txt01")).toDouble(), 12);
    // The cache is read without reloading the session, so these two checks show that the save
    // itself refreshed it.
    EXPECT_TRUE(session.settings.flag(keys::PrintSayings));
    EXPECT_DOUBLE_EQ(session.settings.number(keys::CallerIdSeconds), 0.6);
}

TEST_F(FrmSettingTest, EmptyTableOffersNewOnlyAndSavingAddsTheRow)
{
    // The row has to go before the form is built, since the keys are set from what the form finds
    // then.
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    FrmSetting f(session, FrmSetting::SoftwareMode);
    EXPECT_EQ(enabledKeys(f), Keys{QStringLiteral("New")});
    f.press(QStringLiteral("New"));
    // New fills in starting values: the standard layout in the list and 0 in the number box.
    EXPECT_EQ(f.cmbFormMaster->currentText(), texts::kFormStandard);
    EXPECT_EQ(f.txt01->text(), QStringLiteral("0"));
    f.boxes[QStringLiteral("chk19")]->setChecked(true);
    f.press(QStringLiteral("Update"));
    // With no row to change, Update has to insert one. Afterwards the form offers Edit, as for a
    // row that was there from the start.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSetSoft")).toInt(), 1);
    EXPECT_TRUE(session.settings.flag(keys::CentralCallerId));
    EXPECT_EQ(enabledKeys(f), Keys{QStringLiteral("Edit")});
}

TEST_F(FrmSettingTest, ExclusivePairsAndPickOnlyLists)
{
    FrmSetting f(session, FrmSetting::SoftwareMode);
    f.press(QStringLiteral("Edit"));
    auto box = [&](const char *n) { return f.boxes[QString::fromLatin1(n)]; };
    // The order matters: the box ticked last wins and clears its partner, so chk11 is ticked first
    // and must be off once chk10 is on.
    box("chk11")->setChecked(true);
    box("chk10")->setChecked(true);
    EXPECT_FALSE(box("chk11")->isChecked());
    box("chk17")->setChecked(true);
    box("chk21")->setChecked(true);
    EXPECT_FALSE(box("chk17")->isChecked());
    box("chk21")->setChecked(false);
    EXPECT_FALSE(box("chk17")->isChecked()); // unticking changes no other box

    const QString before = f.cmbZamanCaller->currentText();
    // A Qt combo box that cannot be edited still searches its list for typed characters, so keys
    // alone could change the choice. Here they must not.
    QTest::keyClicks(f.cmbZamanCaller, QStringLiteral("0.3"));
    EXPECT_EQ(f.cmbZamanCaller->currentText(), before);
}

TEST_F(FrmSettingTest, UndoCancelKeepsTheEditsOkShowsTheStoredValues)
{
    FrmSetting f(session, FrmSetting::SoftwareMode);
    f.press(QStringLiteral("Edit"));
    f.boxes[QStringLiteral("chk05")]->setChecked(true);
    // The question comes up inside the key press, so its answer has to be set beforehand. False
    // stands for Cancel.
    messages.answerNext(false);
    f.press(QStringLiteral("Undo"));
    // After Cancel the tick is kept and the box is still enabled, so the entry goes on where it
    // was.
    EXPECT_TRUE(f.boxes[QStringLiteral("chk05")]->isChecked());
    EXPECT_TRUE(f.boxes[QStringLiteral("chk05")]->isEnabled());
    messages.answerNext(true);
    f.press(QStringLiteral("Undo"));
    // After OK the box shows the stored value again, which is unticked, and is locked.
    EXPECT_FALSE(f.boxes[QStringLiteral("chk05")]->isChecked());
    EXPECT_FALSE(f.boxes[QStringLiteral("chk05")]->isEnabled());
    EXPECT_EQ(enabledKeys(f), Keys{QStringLiteral("Edit")});
    EXPECT_EQ(messages.lastText(), texts::kAskUndoOperations);
}

TEST_F(FrmSettingTest, SoftwareTabNeedsViewLevel)
{
    // Level 2 is enough for the warehouse tab but not for the software tab, which opens from level
    // 3. The check is static, so no form has to be built to ask it.
    session.access.setLevel(kSettingsFeature, 2);
    EXPECT_FALSE(FrmSetting::mayOpen(session, FrmSetting::SoftwareMode));
    EXPECT_TRUE(FrmSetting::mayOpen(session, FrmSetting::WarehouseMode));
    session.access.setLevel(kSettingsFeature, 3);
    EXPECT_TRUE(FrmSetting::mayOpen(session, FrmSetting::SoftwareMode));
}

TEST_F(FrmSettingTest, WarehouseTabKeepsOneRowPerYear)
{
    // Both years are registered before the form is built, because its year list is expected to
    // hold them at once.
    app::settings::testing::addFiscalYear(database(db::Role::Security), 1394);
    app::settings::testing::addFiscalYear(database(db::Role::Security), 1395);
    FrmSetting f(session, FrmSetting::WarehouseMode);
    EXPECT_EQ(f.SSTab1->currentIndex(), 0);
    EXPECT_FALSE(f.SSTab1->isTabEnabled(1));
    EXPECT_EQ(enabledKeys(f), Keys{QStringLiteral("New")});
    EXPECT_EQ(f.SaleMali->count(), 2);

    // Enters one warehouse row. The year is set as text, not picked from the list, so a year
    // outside the list can be tried too. A refused save leaves the entry open, and the caller must
    // undo it before the next New.
    auto add = [&](const QString &year, bool autoNumber) {
        f.press(QStringLiteral("New"));
        f.SaleMali->setEditText(year);
        f.AutoNumber->setChecked(autoNumber);
        f.press(QStringLiteral("Update"));
    };
    add(QStringLiteral("1395"), true);
    add(QStringLiteral("1394"), false);
    EXPECT_EQ(f.SaleMali->currentText(), QStringLiteral("1394")); // a saved new row shows itself
    ASSERT_EQ(f.GridSetAnbar->rowCount(), 2);
    // The grid is in year order, not order of entry: 1394 was added second but sits in row 0 with
    // "-", and 1395 in row 1 with "+".
    EXPECT_EQ(f.GridSetAnbar->item(1, 2)->text(), QStringLiteral("+"));
    EXPECT_EQ(f.GridSetAnbar->item(0, 2)->text(), QStringLiteral("-"));

    messages.clear();
    // The year already has a row, so the save is refused and the form stays in the new entry.
    add(QStringLiteral("1394"), true);
    EXPECT_EQ(messages.lastText(), texts::kMsgYearTaken);
    EXPECT_TRUE(f.isNew());
    messages.answerNext(true);
    f.press(QStringLiteral("Undo"));

    f.press(QStringLiteral("New"));
    // A missing year has a message of its own, apart from the one for a year that cannot be used.
    f.SaleMali->setEditText(QString());
    f.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), texts::kMsgYearMissing);
    messages.answerNext(true);
    f.press(QStringLiteral("Undo"));

    // A year that is no number, or no fiscal year, is refused in Persian
    // naming the box, never "13 tlbPeyk_ButtonClick Type mismatch".
    for (const char *typed : {"abcd", "1499", "13.95"}) {
        // The three inputs fail in different ways: letters, a whole number that is not a
        // registered year, and a number with a fraction.
        messages.clear();
        f.press(QStringLiteral("New"));
        f.SaleMali->setEditText(QString::fromLatin1(typed));
        f.press(QStringLiteral("Update"));
        EXPECT_TRUE(messages.lastText().startsWith(texts::kLblYear)) << typed << messages.lastText().toStdString();
        EXPECT_TRUE(f.isNew()) << typed;
        messages.answerNext(true);
        f.press(QStringLiteral("Undo"));
    }
    // Only the rows for 1395 and 1394 exist; none of the refused entries left one behind.
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblAnbarSet")).toInt(), 2);

    // Editing the 1395 row: a click on the grid meanwhile does nothing; saved, the earliest year shows.
    fixture::clickRow(f.GridSetAnbar, 1, 0);
    EXPECT_EQ(f.SaleMali->currentText(), QStringLiteral("1395"));
    f.press(QStringLiteral("Edit"));
    // Were this click followed, the boxes would fill with 1394 in the middle of the edit of 1395
    // and the typed changes would be lost.
    fixture::clickRow(f.GridSetAnbar, 0, 0);
    EXPECT_EQ(f.SaleMali->currentText(), QStringLiteral("1395"));
    f.MojodiTrue->setChecked(true);
    f.press(QStringLiteral("Update"));
    // Saving an edit moves to the earliest year, 1394, unlike saving a new row, which stays on
    // that row. The change is therefore checked in the table and not on the form.
    EXPECT_EQ(f.SaleMali->currentText(), QStringLiteral("1394"));
    EXPECT_TRUE(WarehouseSettings::forYear(mainDb(), 1395)->requireStock);
}

// Escape in a box of either tab, while a row is being entered, is a way out
// of the form: it asks before dropping what was typed, and Cancel keeps the
// form, the entry and what was typed (a year typed key by key into the
// warehouse tab's year box); Update then stores it. With nothing entered,
// Escape closes the form.
TEST_F(FrmSettingTest, EscapeInABoxAsksAndCancelKeepsWhatWasTyped)
{
    // The year must be registered, or the Update after the loop would refuse it.
    app::settings::testing::addFiscalYear(database(db::Role::Security), 1403);
    for (const int mode : {int(FrmSetting::WarehouseMode), int(FrmSetting::SoftwareMode)}) {
        SCOPED_TRACE(mode);
        FrmSetting f(session, mode);
        // Child widgets of a hidden form are not visible, so without this the loop below would
        // skip every box.
        f.show();
        f.press(mode == FrmSetting::WarehouseMode ? QStringLiteral("New") : QStringLiteral("Edit"));
        int boxes = 0;
        QList<QWidget *> fields;
        // The search goes through all levels and also finds the line edit inside an editable combo
        // box. That one is left out, because the combo box is in the list itself and would
        // otherwise be tried twice.
        for (QWidget *w : f.SSTab1->currentWidget()->findChildren<QWidget *>())
            if ((qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())) || qobject_cast<QComboBox *>(w)
                || qobject_cast<QCheckBox *>(w))
                fields << w;
        for (QWidget *w : fields) {
            if (!w->isVisible() || !w->isEnabled())
                continue;
            SCOPED_TRACE(w->objectName().toStdString());
            ++boxes;
            messages.clear();
            w->setFocus();
            // In an editable combo box the keyboard input goes to its inner line edit, so Escape
            // is sent there and has to find its way to the form from that depth.
            QLineEdit *typing = qobject_cast<QLineEdit *>(w);
            if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->isEditable())
                typing = combo->lineEdit();
            if (typing && w == f.SaleMali) {
                // Selecting the old text first makes the typed digits replace it; otherwise they
                // could be added to a year already shown.
                typing->selectAll();
                QTest::keyClicks(typing, QStringLiteral("1403"));
            }
            messages.answerNext(false);
            QTest::keyClick(typing ? static_cast<QWidget *>(typing) : w, Qt::Key_Escape);
            EXPECT_TRUE(f.isVisible());
            // Exactly one question: none would mean the entry was dropped silently or the key was
            // swallowed, two that the key was handled twice.
            EXPECT_EQ(messages.questions(), 1) << messages.lastText().toStdString();
            EXPECT_TRUE(mode == FrmSetting::WarehouseMode ? f.isNew() : f.isEdit());
            if (w == f.SaleMali)
                EXPECT_EQ(f.SaleMali->currentText(), QStringLiteral("1403"));
        }
        // Guards against a loop that skipped its boxes and so checked nothing.
        EXPECT_GE(boxes, 3);
        if (mode == FrmSetting::WarehouseMode) {
            // The year typed in the loop must have outlived the Escape in every box tried to be
            // stored here.
            f.press(QStringLiteral("Update"));
            EXPECT_TRUE(WarehouseSettings::forYear(mainDb(), 1403).has_value()) << messages.lastText().toStdString();
        }
        // Nothing entered: Escape closes the form without a question.
        if (f.isNew() || f.isEdit()) {
            // The warehouse pass has just saved and has no entry open; the software pass is still
            // in Edit and leaves it here.
            messages.answerNext(true);
            f.press(QStringLiteral("Undo"));
        }
        messages.clear();
        QTest::keyClick(&f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(messages.questions(), 0);
    }
}

TEST_F(FrmSettingTest, DeletingTheOnlyWarehouseRowLeavesNew)
{
    app::settings::testing::addFiscalYear(database(db::Role::Security), 1394);
    WarehouseRow r;
    r.year = 1394;
    // The row is stored directly, before the form is built, so the tab opens on it and Del is
    // offered at once.
    WarehouseSettings::insert(mainDb(), r, database(db::Role::Security));
    FrmSetting f(session, FrmSetting::WarehouseMode);
    EXPECT_EQ(enabledKeys(f), (Keys{QStringLiteral("Del"), QStringLiteral("Edit"), QStringLiteral("New")}));
    messages.answerNext(false);
    f.press(QStringLiteral("Del"));
    EXPECT_EQ(f.GridSetAnbar->rowCount(), 1);
    messages.answerNext(true);
    f.press(QStringLiteral("Del"));
    // With the last row gone the tab returns to its empty state, where New is the sole key.
    EXPECT_EQ(f.GridSetAnbar->rowCount(), 0);
    EXPECT_EQ(enabledKeys(f), Keys{QStringLiteral("New")});
    EXPECT_TRUE(WarehouseSettings::list(mainDb()).isEmpty());
}

// Two workstations, the second's tab opened first: the first's save is
// kept, the older tab's save and delete are refused, it then shows the row
// as stored, and its next save goes through.
TEST_F(FrmSettingTest, AnOlderSoftwareTabPutsBackNoTickAnotherWorkstationSaved)
{
    // The copied session gets a Main connection of its own and plays the second workstation.
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    // Both forms are built before either saves, so they start from the same row and the later save
    // comes from an outdated one.
    FrmSetting here(session, FrmSetting::SoftwareMode), there(other, FrmSetting::SoftwareMode);
    // Reads a column straight from the table, past both forms. A column name cannot be a bound
    // value in SQL, so it is put into the text.
    const auto stored = [&](const char *column) {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblSetSoft").arg(QLatin1String(column))).toInt();
    };

    there.press(QStringLiteral("Edit"));
    there.boxes[QStringLiteral("chk25")]->setChecked(true);
    there.press(QStringLiteral("Update"));
    ASSERT_EQ(stored("chk25"), -1) << messages.lastText().toStdString();

    here.press(QStringLiteral("Edit"));
    // The two tabs change different boxes, yet the save is refused: this form still shows chk25
    // unticked, and storing its boxes would take the other's tick away.
    here.boxes[QStringLiteral("chk10")]->setChecked(true);
    messages.clear();
    here.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored("chk25"), -1);
    EXPECT_EQ(stored("chk10"), 0);
    EXPECT_FALSE(session.settings.flag(keys::PrintVerses)); // nothing stored, nothing cached
    // The refusal also ends the entry and loads the stored row, so chk25 appears ticked and the
    // local chk10 is dropped.
    EXPECT_EQ(enabledKeys(here), Keys{QStringLiteral("Edit")});
    EXPECT_TRUE(here.boxes[QStringLiteral("chk25")]->isChecked());
    EXPECT_FALSE(here.boxes[QStringLiteral("chk10")]->isChecked());

    // The same change now starts from the current row, so it goes through and both ticks end up
    // stored.
    here.press(QStringLiteral("Edit"));
    here.boxes[QStringLiteral("chk10")]->setChecked(true);
    messages.clear();
    here.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored("chk10"), -1);
    EXPECT_EQ(stored("chk25"), -1);
    EXPECT_TRUE(session.settings.flag(keys::PrintVerses));
    // And its own save does not stop its next one.
    here.press(QStringLiteral("Edit"));
    here.boxes[QStringLiteral("chk10")]->setChecked(false);
    here.press(QStringLiteral("Update"));
    EXPECT_EQ(stored("chk10"), 0);
}

// The same rule as for the software tab, applied to the row of one year and extended to deleting
// it.
TEST_F(FrmSettingTest, AnOlderWarehouseTabPutsBackNoSwitchAndDeletesNoChangedYear)
{
    app::settings::testing::addFiscalYear(database(db::Role::Security), 1395);
    WarehouseRow r;
    r.year = 1395;
    // The identity is kept so that the checks read this very row.
    const qint64 id = WarehouseSettings::insert(mainDb(), r, database(db::Role::Security));
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmSetting here(session, FrmSetting::WarehouseMode), there(other, FrmSetting::WarehouseMode);
    const auto stored = [&](const char *column) {
        return mainDb().scalar(QStringLiteral("SELECT %1 FROM Res_tblAnbarSet WHERE IdSetAnbar = ?").arg(QLatin1String(column)), {id}).toInt();
    };

    there.press(QStringLiteral("Edit"));
    there.AutoDate->setChecked(true);
    there.press(QStringLiteral("Update"));
    ASSERT_EQ(stored("AutoDate"), -1) << messages.lastText().toStdString();

    here.press(QStringLiteral("Edit"));
    here.NumAsnadTafkik->setChecked(true);
    messages.clear();
    here.press(QStringLiteral("Update"));
    // Storing this entry would have put AutoDate back to 0, since the form was filled before the
    // other save.
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(stored("AutoDate"), -1);
    EXPECT_EQ(stored("NumAsnadTafkik"), 0);
    EXPECT_FALSE(here.isEdit());
    EXPECT_TRUE(here.AutoDate->isChecked());
    EXPECT_FALSE(here.NumAsnadTafkik->isChecked());

    here.press(QStringLiteral("Edit"));
    here.NumAsnadTafkik->setChecked(true);
    messages.clear();
    here.press(QStringLiteral("Update"));
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(stored("NumAsnadTafkik"), -1);
    EXPECT_EQ(stored("AutoDate"), -1);

    // The first tab now shows an older row: its delete is refused, then goes through.
    messages.answerNext(true);
    // This tab saved last for itself, but the other has stored NumAsnadTafkik since, so the row it
    // shows is outdated. OK to the question does not override that.
    there.press(QStringLiteral("Del"));
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblAnbarSet")).toInt(), 1);
    // The refused delete reloaded the row, so the tab shows the other's tick and the next delete
    // is made against the current state.
    EXPECT_TRUE(there.NumAsnadTafkik->isChecked());
    messages.answerNext(true);
    there.press(QStringLiteral("Del"));
    EXPECT_EQ(mainDb().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblAnbarSet")).toInt(), 0);
}

} // namespace
