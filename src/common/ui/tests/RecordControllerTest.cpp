#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

using namespace tarvelo;
using namespace tarvelo::ui;

namespace {

// A record screen in miniature: a list of names, one box, the standard toolbar.
struct MiniScreen {
    QWidget window;
    QLineEdit *box = new QLineEdit(&window);
    QComboBox *combo = new QComboBox(&window);
    RecordToolbar *bar = new RecordToolbar(RecordToolbar::standardButtons(), &window);
    RecordController controller{QStringLiteral(" tlbRize_ButtonClick ")};
    QStringList rows;
    int shown = -1;
    bool refuseEdit = false;
    bool refuseDelete = false;
    bool failSave = false;
    QString refusal; // a save or delete refused with this text

    MiniScreen()
    {
        controller.bindToolbar(bar);
        controller.addFields({box, combo});
        RecordController::Handlers h;
        h.startNew = [this] { box->clear(); };
        h.startEdit = [this] { return !refuseEdit; };
        h.save = [this] {
            if (!refusal.isEmpty())
                throw UserRefusal(refusal);
            if (failSave)
                throw AppError(3022, QStringLiteral("duplicate"));
            if (box->text().isEmpty()) {
                Messages::warning(QStringLiteral("empty"));
                return false;
            }
            if (controller.state() == RecordState::New) {
                rows << box->text();
                shown = int(rows.size()) - 1;
            } else {
                rows[shown] = box->text();
            }
            return true;
        };
        h.reload = [this] {
            shown = rows.isEmpty() ? -1 : 0;
            box->setText(shown < 0 ? QString() : rows.at(shown));
            return !rows.isEmpty();
        };
        h.canDelete = [this] {
            if (refuseDelete)
                Messages::warning(QStringLiteral("in use"));
            return !refuseDelete;
        };
        h.showStored = [this] {
            box->setText(rows.at(shown));
            return true;
        };
        h.remove = [this] {
            if (!refusal.isEmpty())
                throw UserRefusal(refusal);
            rows.removeAt(shown);
            shown = rows.isEmpty() ? -1 : 0;
            box->setText(shown < 0 ? QString() : rows.at(shown));
            return !rows.isEmpty();
        };
        controller.setHandlers(h);
        controller.browse(false);
    }
    QString enabled() const
    {
        QString s;
        for (const char *k : {"Del", "Undo", "Update", "Edit", "New"})
            s += bar->byKey(QString::fromLatin1(k))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }
    void press(const char *key) { bar->byKey(QString::fromLatin1(key))->trigger(); }
};

} // namespace

TEST(RecordPattern, ToolbarHasTheFiveKeyedButtonsInOrder)
{
    RecordToolbar bar(RecordToolbar::standardButtons());
    QStringList keys, captions;
    for (QAction *a : bar.actions()) {
        keys << a->objectName();
        captions << a->text();
    }
    EXPECT_EQ(keys, (QStringList{"Del", "Undo", "Update", "Edit", "New"}));
    EXPECT_EQ(captions, (QStringList{"حذف", "لغو", "ثبت", "ويرايش", "جديد"}));
    EXPECT_EQ(bar.byKey(QStringLiteral("Undo"))->toolTip(), QStringLiteral("لغو تغييرات"));
}

TEST(RecordPattern, ButtonsAndFieldLocksFollowTheState)
{
    ScriptedMessages msgs;
    MiniScreen s;
    // Browse of an empty list: only New, fields locked.
    EXPECT_EQ(s.enabled(), QStringLiteral("00001"));
    EXPECT_TRUE(s.box->isReadOnly());
    EXPECT_FALSE(s.combo->isEnabled());
    // A locked box is greyed, not white like an editable one.
    EXPECT_TRUE(RecordController::looksLocked(s.box));

    s.press("New");
    EXPECT_EQ(s.controller.state(), RecordState::New);
    EXPECT_EQ(s.enabled(), QStringLiteral("01100"));
    EXPECT_FALSE(s.box->isReadOnly());
    EXPECT_TRUE(s.combo->isEnabled());
    EXPECT_FALSE(RecordController::looksLocked(s.box));

    s.box->setText(QStringLiteral("سالن"));
    s.press("Update");
    EXPECT_EQ(s.controller.state(), RecordState::BrowseRows);
    EXPECT_EQ(s.enabled(), QStringLiteral("10011"));
    EXPECT_TRUE(s.box->isReadOnly());
    EXPECT_EQ(s.rows, QStringList{QStringLiteral("سالن")});

    s.press("Edit");
    EXPECT_EQ(s.controller.state(), RecordState::Edit);
    EXPECT_EQ(s.enabled(), QStringLiteral("01100"));
    EXPECT_EQ(msgs.count(), 0);
}

TEST(RecordPattern, RefusedOrFailedStepsKeepTheStateTheyStartedFrom)
{
    ScriptedMessages msgs;
    MiniScreen s;
    s.rows = {QStringLiteral("a")};
    s.shown = 0;
    s.controller.browse(true);

    // A guard that finds a use: no edit, no delete question.
    s.refuseEdit = true;
    s.press("Edit");
    EXPECT_EQ(s.controller.state(), RecordState::BrowseRows);
    s.refuseDelete = true;
    s.press("Del");
    EXPECT_EQ(msgs.texts(), QStringList{QStringLiteral("in use")});
    EXPECT_EQ(s.rows.size(), 1);

    // Validation keeps the entry; a thrown error shows the error box with the handler's name.
    s.press("New");
    s.press("Update");
    EXPECT_EQ(s.controller.state(), RecordState::New);
    s.box->setText(QStringLiteral("b"));
    s.failSave = true;
    s.press("Update");
    EXPECT_EQ(s.controller.state(), RecordState::New);
    EXPECT_EQ(msgs.lastText(), QStringLiteral("3022 tlbRize_ButtonClick duplicate"));
    EXPECT_FALSE(s.box->isReadOnly());
    EXPECT_EQ(s.box->text(), QStringLiteral("b"));
}

// A save or delete refused because another workstation changed the record
// leaves the entry and shows the stored record; any other refusal keeps the entry.
TEST(RecordPattern, AWriteRefusedAsChangedElsewhereShowsTheStoredRecord)
{
    ScriptedMessages msgs;
    MiniScreen s;
    s.rows = {QStringLiteral("stored")};
    s.shown = 0;
    s.controller.browse(true);
    for (const QString &refusal : {QStringLiteral("other refusal"), db::texts::kChangedElsewhere}) {
        SCOPED_TRACE(refusal.toStdString());
        s.refusal = refusal;
        if (s.controller.state() != RecordState::Edit)
            s.press("Edit");
        s.box->setText(QStringLiteral("typed"));
        s.press("Update");
        EXPECT_EQ(msgs.lastText(), refusal);
        const bool stale = refusal == db::texts::kChangedElsewhere;
        EXPECT_EQ(s.controller.state(), stale ? RecordState::BrowseRows : RecordState::Edit);
        EXPECT_EQ(s.box->text(), stale ? QStringLiteral("stored") : QStringLiteral("typed"));
    }
    s.press("Del");
    EXPECT_EQ(msgs.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(s.rows.size(), 1);
    EXPECT_EQ(s.controller.state(), RecordState::BrowseRows);
}

// A screen's own write of the record it shows: only the changed-elsewhere
// refusal shows the stored record, handed on or told as the screen asks;
// a handler's other refusals come back for the screen to tell.
TEST(RecordPattern, AScreensOwnWriteShowsTheStoredRecordOnlyWhenChangedElsewhere)
{
    using How = RecordController::ChangedElsewhere;
    struct Case {
        const char *what;
        QString refusal; // empty: the write goes through
        How how;
        bool shown;      // the stored record shown
        bool handedOn;   // the refusal thrown on to the caller
        bool told;       // told here, as a warning
    } cases[] = {
        {"stored", QString(), How::HandOn, false, false, false},
        {"stored, telling", QString(), How::Tell, false, false, false},
        {"changed elsewhere", db::texts::kChangedElsewhere, How::HandOn, true, true, false},
        {"changed elsewhere, telling", db::texts::kChangedElsewhere, How::Tell, true, false, true},
        {"another refusal", QStringLiteral("another refusal"), How::HandOn, false, true, false},
        {"another refusal, telling", QStringLiteral("another refusal"), How::Tell, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages msgs;
        bool shown = false, handedOn = false, wrote = false;
        try {
            const bool done = RecordController::writeShown(
                [&] {
                    if (!c.refusal.isEmpty())
                        throw UserRefusal(c.refusal);
                    wrote = true;
                },
                [&] { shown = true; }, c.how);
            EXPECT_EQ(done, c.refusal.isEmpty());
        } catch (const UserRefusal &r) {
            handedOn = true;
            EXPECT_EQ(r.text(), c.refusal);
        }
        EXPECT_EQ(wrote, c.refusal.isEmpty());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(handedOn, c.handedOn);
        EXPECT_EQ(msgs.count(), c.told ? 1 : 0);
        if (c.told) {
            EXPECT_EQ(msgs.shown().first().kind, Messages::Kind::Warning);
            EXPECT_EQ(msgs.lastText(), c.refusal);
        }

        // In a controller's handler the changed-elsewhere refusal goes on to
        // the controller; any other comes back to be told.
        std::optional<QString> back;
        bool handlerHandedOn = false;
        try {
            back = RecordController::refusalToTell([&] {
                if (!c.refusal.isEmpty())
                    throw UserRefusal(c.refusal);
            });
        } catch (const UserRefusal &) {
            handlerHandedOn = true;
        }
        EXPECT_EQ(handlerHandedOn, c.refusal == db::texts::kChangedElsewhere);
        EXPECT_EQ(back.has_value(), !c.refusal.isEmpty() && !handlerHandedOn);
    }
}

TEST(RecordPattern, UndoAndDeleteAskFirstAndCancelChangesNothing)
{
    ScriptedMessages msgs;
    MiniScreen s;
    s.rows = {QStringLiteral("a"), QStringLiteral("b")};
    s.shown = 1;
    s.controller.browse(true);

    s.press("New");
    s.box->setText(QStringLiteral("typed"));
    msgs.answerNext(false);
    s.press("Undo");
    EXPECT_EQ(msgs.lastText(), RecordTexts::undoQuestion());
    EXPECT_EQ(s.controller.state(), RecordState::New);
    EXPECT_EQ(s.box->text(), QStringLiteral("typed"));

    msgs.answerNext(true);
    s.press("Undo");
    EXPECT_EQ(s.controller.state(), RecordState::BrowseRows);
    EXPECT_EQ(s.box->text(), QStringLiteral("a"));

    msgs.answerNext(false);
    s.press("Del");
    EXPECT_EQ(msgs.lastText(), QStringLiteral("آيا از حذف ركورد جاري اطمينان داريد؟"));
    EXPECT_EQ(s.rows.size(), 2);
    s.press("Del");
    s.press("Del");
    EXPECT_TRUE(s.rows.isEmpty());
    EXPECT_EQ(s.controller.state(), RecordState::BrowseEmpty);
    EXPECT_EQ(s.enabled(), QStringLiteral("00001"));
}

// The undo and delete questions take the look the screen asks for: Yes and
// No under the question icon by default, OK and Cancel under the error icon
// where the screen's record pattern has them.
TEST(RecordPattern, QuestionsTakeTheScreensLook)
{
    struct Case {
        bool set;
        Messages::Kind icon;
        bool okCancel;
    } cases[] = {{false, Messages::Kind::Question, false}, {true, Messages::Kind::Error, true}, {true, Messages::Kind::Error, false}};
    for (const Case &c : cases) {
        ScriptedMessages msgs;
        MiniScreen s;
        if (c.set)
            s.controller.setQuestionLook(c.icon, c.okCancel);
        s.rows = {QStringLiteral("a")};
        s.shown = 0;
        s.controller.browse(true);
        s.press("Edit");
        msgs.answerNext(false);
        s.press("Undo");
        msgs.answerNext(false);
        s.press("Undo");
        msgs.answerNext(true);
        s.press("Undo");
        msgs.answerNext(false);
        s.press("Del");
        ASSERT_EQ(msgs.count(), 4);
        for (const auto &m : msgs.shown()) {
            EXPECT_EQ(m.kind, Messages::Kind::Question);
            EXPECT_EQ(m.icon, c.icon);
            EXPECT_EQ(m.okCancel, c.okCancel);
        }
        EXPECT_EQ(s.rows.size(), 1);
    }
}

TEST(RecordPattern, PushButtonsWithoutUndoWorkTheSameWay)
{
    ScriptedMessages msgs;
    QWidget w;
    QPushButton newB(&w), editB(&w), saveB(&w), delB(&w);
    QLineEdit box(&w);
    RecordController c(QStringLiteral(" cmdSabt_Click "));
    c.bind(RecordAction::New, &newB);
    c.bind(RecordAction::Edit, &editB);
    c.bind(RecordAction::Save, &saveB);
    c.bind(RecordAction::Delete, &delB);
    c.addFields({&box});
    int saved = 0;
    RecordController::Handlers h;
    h.save = [&] { return ++saved > 0; };
    c.setHandlers(h);
    c.browse(true);
    EXPECT_TRUE(editB.isEnabled());
    EXPECT_FALSE(saveB.isEnabled());
    editB.click();
    EXPECT_FALSE(box.isReadOnly());
    EXPECT_FALSE(newB.isEnabled());
    saveB.click();
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(box.isReadOnly());
    EXPECT_EQ(c.state(), RecordState::BrowseRows);
}

TEST(RecordPattern, NewAfterSaveStartsTheNextRecordOnlyWhenTheSaveWent)
{
    ScriptedMessages msgs;
    MiniScreen s;
    s.controller.setNewAfterSave(true);
    s.press("New");
    s.press("Update"); // empty: refused, the entry stays
    EXPECT_EQ(s.controller.state(), RecordState::New);
    s.box->setText(QStringLiteral("a"));
    s.press("Update");
    EXPECT_EQ(s.rows, QStringList{QStringLiteral("a")});
    EXPECT_EQ(s.controller.state(), RecordState::New);
    EXPECT_TRUE(s.box->text().isEmpty());
    EXPECT_FALSE(s.box->isReadOnly());
    EXPECT_EQ(s.enabled(), QStringLiteral("01100"));

    // Saving an edited record leads to New as well.
    s.controller.browse(true);
    s.press("Edit");
    s.box->setText(QStringLiteral("b"));
    s.press("Update");
    EXPECT_EQ(s.rows, QStringList{QStringLiteral("b")});
    EXPECT_EQ(s.controller.state(), RecordState::New);
}

namespace {

// A dialog with a record being entered: its close box, Escape and its exit
// key each ask the undo question first; No keeps the dialog and what was
// typed, Yes undoes (the list read again) and lets it go. A plain window
// does not leave on Escape, and a screen whose Escape moves between boxes
// says so.
TEST(RecordLeaving, EveryWayOutAsksTheUndoQuestionFirst)
{
    struct Case {
        const char *what;
        std::function<void(QDialog &, QLineEdit &, RecordToolbar &)> leave;
    };
    const Case cases[] = {
        {"the close box", [](QDialog &d, QLineEdit &, RecordToolbar &) { d.close(); }},
        {"Escape", [](QDialog &, QLineEdit &box, RecordToolbar &) { QTest::keyClick(&box, Qt::Key_Escape); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessages messages;
        QDialog dialog;
        auto *box = new QLineEdit(&dialog);
        auto *bar = new RecordToolbar(RecordToolbar::standardButtons(), &dialog);
        RecordController controller(QStringLiteral(" tlbRize_ButtonClick "), &dialog);
        controller.bindToolbar(bar);
        int reloads = 0;
        RecordController::Handlers h;
        h.reload = [&] {
            ++reloads;
            return false;
        };
        controller.setHandlers(h);
        controller.browse(false);
        dialog.show();
        controller.triggerNew();
        box->setText(QStringLiteral("كباب"));
        box->setFocus();
        messages.answerNext(false);
        c.leave(dialog, *box, *bar);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(messages.texts(), QStringList{RecordTexts::undoQuestion()});
        EXPECT_TRUE(controller.isEntering());
        EXPECT_EQ(box->text(), QStringLiteral("كباب"));
        messages.answerNext(true);
        c.leave(dialog, *box, *bar);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(messages.count(), 2);
        EXPECT_EQ(reloads, 1) << "Yes undoes as Undo does";
        // Browsing, nothing to drop: it goes without a question.
        dialog.show();
        c.leave(dialog, *box, *bar);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(messages.count(), 2);
    }
    {
        ScriptedMessages messages;
        QWidget window;
        RecordController controller(QStringLiteral(" "), &window);
        bool exited = false;
        RecordController::Handlers h;
        h.exit = [&] { exited = true; };
        controller.setHandlers(h);
        controller.browse(false);
        window.show();
        controller.triggerNew();
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible()) << "a plain window has no Escape of its own";
        EXPECT_EQ(messages.count(), 0);
        messages.answerNext(false);
        controller.trigger(RecordAction::Exit);
        EXPECT_FALSE(exited) << "the exit key asks first";
        controller.trigger(RecordAction::Exit);
        EXPECT_TRUE(exited);
        EXPECT_EQ(messages.count(), 2);
    }
    {
        ScriptedMessages messages;
        QDialog dialog;
        RecordController controller(QStringLiteral(" "), &dialog);
        controller.setEscapeLeaves(false);
        controller.browse(false);
        dialog.show();
        controller.triggerNew();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_EQ(messages.count(), 0) << "the screen's Escape is left to the screen";
    }
}

} // namespace

namespace {
// A panel of child rows (a contract's menu lines, say): a row is begun,
// typed into, and dropped whole.
struct ChildRows {
    QWidget *panel;
    QLineEdit *box;
    bool entering = false;
    int drops = 0;
    explicit ChildRows(QWidget *window) : panel(new QWidget(window)), box(new QLineEdit(panel))
    {
        new ChildEditor(panel, {[this] { return entering; },
                                [this] {
                                    ++drops;
                                    entering = false;
                                    box->clear();
                                },
                                [this] { return !box->text().isEmpty(); }});
    }
    void begin(const QString &typed)
    {
        entering = true;
        box->setText(typed);
    }
};
} // namespace

// Another record loaded into a screen is a way out of its child editors: a
// typed row asks (No keeps it and the record shown), a row with nothing
// typed goes without a question, Previous and Next ask by themselves, and a
// refusal's refill drops the row typed for what was shown before.
TEST(ChildEditors, AnotherRecordIsAWayOutOfTheRowsBeingTyped)
{
    ScriptedMessages messages;
    QDialog window;
    ChildRows rows(&window);
    auto *bar = new RecordToolbar(RecordToolbar::browsingButtons(), &window);
    RecordController controller(QStringLiteral(" "), &window);
    controller.bindToolbar(bar);
    int moved = 0;
    bool changedElsewhere = false;
    RecordController::Handlers h;
    h.move = [&](int) { ++moved; };
    h.startEdit = [] { return true; };
    h.save = [&]() -> bool {
        if (changedElsewhere)
            throw UserRefusal(db::texts::kChangedElsewhere);
        return true;
    };
    h.showStored = [] { return true; };
    controller.setHandlers(h);
    controller.browse(true);
    window.show();
    ASSERT_EQ(childEditorsOf(&window).size(), 1);

    rows.begin(QStringLiteral("جوجه كباب"));
    messages.answerNext(false);
    EXPECT_FALSE(mayOpenAnother(&window));
    EXPECT_EQ(messages.questions(), 1);
    EXPECT_TRUE(rows.entering);
    EXPECT_EQ(rows.box->text(), QStringLiteral("جوجه كباب"));
    messages.answerNext(false);
    bar->press(QStringLiteral("Next"));
    EXPECT_EQ(moved, 0) << "Next asked, and Cancel kept the record shown";
    messages.answerNext(true);
    bar->press(QStringLiteral("Next"));
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(rows.entering);
    EXPECT_EQ(rows.drops, 1);
    EXPECT_TRUE(rows.box->text().isEmpty());

    // Nothing typed: dropped whole, no question.
    messages.clear();
    rows.begin(QString());
    EXPECT_TRUE(mayOpenAnother(&window));
    EXPECT_EQ(messages.questions(), 0);
    EXPECT_EQ(rows.drops, 2);

    // A save refused as changed elsewhere shows the stored record: the row goes with what was shown.
    controller.triggerEdit();
    rows.begin(QStringLiteral("10"));
    changedElsewhere = true;
    controller.triggerSave();
    EXPECT_FALSE(rows.entering);
    EXPECT_EQ(rows.drops, 3);

    // Leaving the window with a typed row asks once, with the record's question.
    rows.begin(QStringLiteral("10"));
    messages.clear();
    messages.answerNext(false);
    window.close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(messages.questions(), 1);
    messages.answerNext(true);
    QTest::keyClick(rows.box, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(rows.entering);
}

// A window with a child editor and no guard of its own asks before its
// typed row goes; a registered screen that is no dialog closes on Escape
// through the same question.
TEST(ChildEditors, AWindowOfChildRowsAloneAsksAndClosesOnEscape)
{
    ScriptedMessages messages;
    QWidget window;
    closeOnEscape(&window);
    ChildRows rows(&window);
    window.show();
    rows.begin(QStringLiteral("10"));
    messages.answerNext(false);
    QTest::keyClick(rows.box, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(messages.texts(), QStringList{RecordTexts::undoQuestion()});
    EXPECT_EQ(rows.box->text(), QStringLiteral("10"));
    messages.answerNext(true);
    QTest::keyClick(rows.box, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    // Nothing entered: Escape closes it without a question.
    window.show();
    messages.clear();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(messages.count(), 0);
}
