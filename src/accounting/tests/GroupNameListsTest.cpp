/*
 * Checks two tables of group names against a database opened for each test: first that a schema
 * upgrade gives an old names-only table its key without losing rows, then that the screens which
 * pick from a list can open it for editing. Both tests work from kLists, so the profit groups and
 * the note types meet the same expectations. The first goes through the schema registry and
 * DefinitionLists directly; the second drives real dialogs, with a timer acting as the user inside
 * the modal list.
 */
#include "accounting/notes/FrmAghsat.h"
#include "accounting/notes/NoteService.h"
#include "accounting/profit/FrmSelectSod.h"
#include "accounting/profit/ProfitService.h"
#include "app/definitions/DefinitionLists.h"
#include "app/definitions/DefinitionScreens.h"
#include "app/definitions/FrmRizData.h"
#include "common/db/Schema.h"
#include "common/testing/TestDatabase.h"
#include "common/text/Literal.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::accounting;
using app::definitions::ListMode;

namespace {

QString l(const char *ascii) { return QString::fromLatin1(ascii); }

// The two lists of group names and what reads them.
struct NameList {
    ListMode mode;
    const char *table;
    const char *key;
    const char *column;
    // Reads the names through the accounting service instead of this test's own SQL, so a new row
    // must also get past the service's query.
    std::function<QStringList(Session &)> offered;
};

const NameList kLists[] = {
    {ListMode::ProfitGroups, "tblSodeType", "IdSodeType", "TypeSode", [](Session &s) { return profit::ProfitService(s).groupNames(); }},
    {ListMode::NoteTypes, "tblNoteType", "IdNoteType", "NoteType", [](Session &s) { return notes::NoteService(s).noteTypes(); }},
};

class GroupNameListsTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Main, db::Role::Scratch});
        session.access = AccessLevels::all(AccessLevels::kFull);
        session.fiscalYear = l("1402");
    }

    // Table and column names are pasted into the SQL as text, since identifiers cannot be bound as
    // values; pass only names taken from kLists.
    QStringList names(const NameList &list, const char *order)
    {
        QStringList out;
        for (const QSqlRecord &r : mainDb().rows(l("SELECT %1 FROM %2 ORDER BY %3").arg(l(list.column), l(list.table), l(order))))
            out << r.value(0).toString();
        return out;
    }
};

TEST_F(GroupNameListsTest, AnUpgradeKeysTheDeliveredListsAndKeepsTheirRows)
{
    // One name stands twice, so an upgrade that merged equal names would leave three rows and fail
    // the count of distinct keys below.
    const QStringList delivered = {lit(u"هزينه ها و كسورات"), lit(u"درآمدها"), lit(u"درآمدها"), lit(u"اداري")};
    for (const NameList &list : kLists) {
        // The list as the delivered database had it: names only.
        mainDb().exec(l("DROP TABLE %1").arg(l(list.table)));
        db::Table old;
        old.name = l(list.table);
        old.text(l(list.column), 255);
        for (const QString &sql : db::createTableStatements(mainDb().engine(), old))
            mainDb().exec(sql);
        for (const QString &name : delivered)
            mainDb().insert(old.name, {{old.columns.first().name, name}});
    }
    // Without its version row the area counts as not yet upgraded, and the registry runs it again.
    // Both tables are rebuilt before this point because a single run has to convert them together.
    mainDb().exec(l("DELETE FROM SchemaVersion WHERE Area = 'accounting-types'"));
    EXPECT_EQ(db::SchemaRegistry::instance().upgrade(mainDb()).size(), 1);
    // The first run must have recorded its version again, so the second finds nothing to do.
    EXPECT_TRUE(db::SchemaRegistry::instance().upgrade(mainDb()).isEmpty());

    const auto sorted = [](QStringList list) {
        std::sort(list.begin(), list.end());
        return list;
    };
    for (const NameList &list : kLists) {
        SCOPED_TRACE(list.table);
        ASSERT_TRUE(mainDb().columnExists(l(list.table), l(list.key)));
        EXPECT_FALSE(mainDb().tableExists(l(list.table) + l("_unkeyed")));
        // Every row kept, each with a number of its own, numbered in the names' order.
        EXPECT_EQ(sorted(names(list, list.key)), sorted(delivered));
        // The repeated name cannot upset this comparison: only texts are compared, so either of
        // the equal rows may come first.
        EXPECT_EQ(names(list, list.key), names(list, list.column));
        EXPECT_EQ(mainDb().scalar(l("SELECT COUNT(DISTINCT %1) FROM %2").arg(l(list.key), l(list.table))).toInt(), delivered.size());

        // The definitions list now changes one row by its key and adds after the old rows.
        const app::definitions::DefinitionLists edit(session, int(list.mode));
        // Keys follow the order of the names, so the lowest key belongs to the entry at
        // expected[0].
        const qint64 first = mainDb().scalar(l("SELECT MIN(%1) FROM %2").arg(l(list.key), l(list.table))).toLongLong();
        // Kept in key order: the renamed row must stay in first place although its new name would
        // sort further down.
        QStringList expected = names(list, list.key);
        expected[0] = lit(u"مالي");
        ASSERT_TRUE(edit.update(first, {{}, expected[0], {}, {}}, std::nullopt, edit.stampOf(first)).ok());
        const app::definitions::SaveResult added = edit.insert({{}, lit(u"شخصي"), {}, {}});
        ASSERT_TRUE(added.ok()) << added.refusal.toStdString();
        expected << lit(u"شخصي");
        EXPECT_EQ(names(list, list.key), expected);
    }
}

// Each screen's "..." opens the list its box offers; what the user adds
// there is offered when it closes, and the box keeps what it showed.
TEST_F(GroupNameListsTest, TheGroupButtonsOpenTheirListAndTheBoxReadsItAgain)
{
    struct Screen {
        const char *form;
        const NameList &list;
        std::function<std::unique_ptr<QDialog>()> open; // shown and entering a new record
        const char *toolbar, *button, *box;
        QString shown;                                  // what the box shows before the list opens
    };
    const Screen screens[] = {
        {"FrmSelectSod", kLists[0],
         [&] {
             auto f = std::make_unique<profit::FrmSelectSod>(session);
             f->SSTab1->setCurrentIndex(1);
             return std::unique_ptr<QDialog>(std::move(f));
         },
         "Toolbar7", "cmdGroup", "cmbGroup", lit(u"درآمدها")},
        {"FrmAghsat", kLists[1], [&] { return std::unique_ptr<QDialog>(std::make_unique<notes::FrmAghsat>(session, 2)); }, "Toolbar2",
         "cmdTypeNote", "TypeNote", lit(u"نوع تايپ شده")},
    };
    app::definitions::registerScreens();
    for (const Screen &s : screens) {
        SCOPED_TRACE(s.form);
        std::unique_ptr<QDialog> form = s.open();
        form->show();
        auto *button = form->findChild<QPushButton *>(l(s.button));
        auto *box = form->findChild<QComboBox *>(l(s.box));
        auto *bar = form->findChild<QToolBar *>(l(s.toolbar));
        ASSERT_TRUE(button && box && bar);
        EXPECT_FALSE(button->isEnabled()); // only while a record is entered
        for (QAction *a : bar->actions())
            if (a->objectName() == l("New"))
                a->trigger();
        ASSERT_TRUE(button->isEnabled());
        // On an editable combo box this sets the text as if typed; on a fixed one it only selects
        // an entry that already exists.
        box->setCurrentText(s.shown);

        int openedMode = 0;
        // Queued before the click because click() does not return while the modal list is open;
        // the timer then fires inside the list's own event loop.
        QTimer::singleShot(0, [&] {
            auto *list = qobject_cast<app::definitions::frmRizData *>(QApplication::activeModalWidget());
            // With no list open the callback leaves openedMode at 0, and the comparison after the
            // click reports it.
            if (!list)
                return;
            openedMode = list->mode();
            list->tlbRize->press(l("New"));
            list->txtDesc->setText(lit(u"گروه تازه"));
            list->tlbRize->press(l("Update"));
            // Closing the list ends its event loop and lets click() return, so the row has to be
            // saved by then.
            list->reject();
        });
        button->click();
        EXPECT_EQ(openedMode, int(s.list.mode));
        EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
        EXPECT_TRUE(s.list.offered(session).contains(lit(u"گروه تازه")));
        // The service finding the name shows that it was saved; the box finding it shows that the
        // entries were loaded again after the list closed.
        EXPECT_GE(box->findText(lit(u"گروه تازه")), 0);
        EXPECT_EQ(box->currentText(), s.shown);
    }
}

} // namespace
