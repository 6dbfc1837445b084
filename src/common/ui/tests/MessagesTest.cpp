/*
 * Checks the program's message boxes, the wrapper that turns a handler's exceptions into them, and
 * the loading of Qt's Persian translation. Where a ScriptedMessages object is in scope it takes
 * the place of the current boxes and records what would be shown, so texts, titles and answers are
 * checked without a window. The QtBoxes tests clear the current boxes instead and drive real
 * QMessageBox dialogs from a timer, because the call that opens a box blocks until it is answered.
 */
#include "common/core/AppError.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/QtTranslation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace tarvelo;
using namespace tarvelo::ui;

TEST(ErrorBox, ShowsNumberRoutineAndDescriptionUnderTheProgramTitle)
{
    ScriptedMessages shown;
    // The routine name is passed with a blank on each side, yet the box text has exactly one space
    // between number, name and description.
    Messages::error(3021, QStringLiteral(" Form_Load "), QStringLiteral("No current record."));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.shown()[0].kind, Messages::Kind::Error);
    EXPECT_EQ(shown.lastText(), QStringLiteral("3021 Form_Load No current record."));
    EXPECT_EQ(shown.shown()[0].title, QStringLiteral("برنامه رستوران - گروه ويلنارافزار"));
}

TEST(HandlerGuard, TurnsExceptionsIntoTheErrorBoxAndReportsFailure)
{
    // `ok` is what guarded() must return and `text` the last message it must leave; the handler
    // that throws nothing leaves an empty one.
    struct Case {
        std::function<void()> handler;
        bool ok;
        QString text;
    };
    // What was thrown decides the number shown: an AppError brings its own (94), a plain
    // std::exception gets 5, and a UserRefusal shows its text alone, without number or routine.
    // For a DbError the engine's code decides: "5" gives 5 with the busy text, "57P01" gives 3146
    // with the lost text.
    const Case cases[] = {
        {[] {}, true, {}},
        {[] { throw AppError(94, QStringLiteral("Invalid use of Null")); }, false, QStringLiteral("94 cmdSave_Click Invalid use of Null")},
        {[] { throw UserRefusal(QStringLiteral("گزينه انتخابي براي كاربر جاري فعال نمي باشد")); }, false,
         QStringLiteral("گزينه انتخابي براي كاربر جاري فعال نمي باشد")},
        {[] { throw std::runtime_error("boom"); }, false, QStringLiteral("5 cmdSave_Click boom")},
        // The engine's words stay out of the box: what happened, and that nothing was saved.
        {[] { throw db::DbError(QSqlError(QString(), QStringLiteral("database is locked"), QSqlError::StatementError, QStringLiteral("5")),
                                QStringLiteral("COMMIT")); },
         false, QStringLiteral("5 cmdSave_Click ") + db::texts::kBusy + QStringLiteral("\n") + db::texts::kNothingSaved},
        {[] { throw db::DbError(QSqlError(QString(), QStringLiteral("FATAL:  terminating connection due to administrator command"),
                                          QSqlError::StatementError, QStringLiteral("57P01")),
                                QStringLiteral("INSERT")); },
         false, QStringLiteral("3146 cmdSave_Click ") + db::texts::kLost + QStringLiteral("\n") + db::texts::kNothingSaved},
    };
    for (const Case &c : cases) {
        // A new recorder for each case, so a text left by an earlier case cannot satisfy this one.
        ScriptedMessages shown;
        EXPECT_EQ(guarded(QStringLiteral(" cmdSave_Click "), c.handler), c.ok);
        EXPECT_EQ(shown.lastText(), c.text);
    }
}

// A box opened among a scan's keys (the code's last digits, its Enter and
// the line feed after it, a stray Escape) stays open through them, a refusal
// and a question alike; a key after a pause is the cashier's own and answers.
TEST(QtBoxes, KeysThatComeWithAScanDoNotCloseTheBox)
{
    Messages::setCurrent(nullptr); // the program's own boxes
    for (const bool question : {false, true}) {
        SCOPED_TRACE(question ? "question" : "refusal");
        bool openAfterTheKeys = false, closedByTheKey = false;
        // Started before the box opens, the timer can only fire once the box's own event loop
        // runs, which is how the keys reach it.
        QTimer burst;
        burst.setSingleShot(true);
        QObject::connect(&burst, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyRelease(focus, Qt::Key_Return); // the Enter that opened it
            // Return, Enter and Space can press a button, Escape can close a box and Y can match a
            // button's letter, so each of these could answer if it were let through.
            for (const Qt::Key k : {Qt::Key_0, Qt::Key_0, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_Escape, Qt::Key_Y})
                QTest::keyClick(focus, k);
            openAfterTheKeys = box->isVisible();
            // Waits 200 ms beyond the pause, so that the Return that follows counts as a separate
            // key and not as part of the burst.
            QTest::qWait(kBoxKeysPauseMs + 200);
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            closedByTheKey = !box->isVisible();
            // If the Return did not close the box, a click does; otherwise the blocking call below
            // would not return and the test would hang. closedByTheKey stays false, so the failure
            // is still reported.
            if (!closedByTheKey)
                box->buttons().first()->click();
        });
        burst.start(0);
        if (question)
            EXPECT_TRUE(Messages::question(QStringLiteral("فاكتور حذف شود؟"), true));
        else
            Messages::refuse(QStringLiteral("تعداد نبايد بيشتر از 1,000 باشد"));
        EXPECT_TRUE(openAfterTheKeys);
        EXPECT_TRUE(closedByTheKey);
    }
}

// The leaving question has three answers: Cancel, the default and Escape's,
// keeps the screen; Yes and No are each their own answer.
TEST(QtBoxes, TheLeavingQuestionDefaultsToCancel)
{
    Messages::setCurrent(nullptr);
    const struct {
        QMessageBox::StandardButton button;
        Messages::Answer answer;
    } cases[] = {{QMessageBox::Yes, Messages::Answer::Yes}, {QMessageBox::No, Messages::Answer::No}, {QMessageBox::Cancel, Messages::Answer::Cancel}};
    for (const auto &c : cases) {
        bool cancelByDefault = false;
        // Queued before the question is asked, for the same reason as the burst timer:
        // questionOrCancel returns only after a button is pressed.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            // One flag covers the default button, Escape's button, the icon and the right-to-left
            // layout. It starts false, so the test also fails if this callback never gets to the
            // check.
            cancelByDefault = box->defaultButton() == box->button(QMessageBox::Cancel) && box->escapeButton() == box->button(QMessageBox::Cancel)
                              && box->icon() == QMessageBox::Critical && box->layoutDirection() == Qt::RightToLeft;
            box->button(c.button)->click();
        });
        EXPECT_EQ(Messages::questionOrCancel(QStringLiteral("ثبت شود؟")), c.answer);
        EXPECT_TRUE(cancelByDefault);
    }
}

TEST(ScriptedMessages, AnswersQuestionsInOrderAndRestoresThePreviousBoxes)
{
    ScriptedMessages outer;
    {
        ScriptedMessages inner;
        // Answers are used up first in, first out: q1 gets the false and q2 the true.
        inner.answerNext(false);
        inner.answerNext(true);
        EXPECT_FALSE(Messages::question(QStringLiteral("q1")));
        EXPECT_TRUE(Messages::question(QStringLiteral("q2")));
        // Cancel joins the same queue as the plain answers, so q3 takes it and q4 takes the false
        // after it.
        inner.answerNextCancel();
        inner.answerNext(false);
        EXPECT_EQ(Messages::questionOrCancel(QStringLiteral("q3")), Messages::Answer::Cancel);
        EXPECT_EQ(Messages::questionOrCancel(QStringLiteral("q4")), Messages::Answer::No);
        EXPECT_EQ(Messages::questionOrCancel(QStringLiteral("q5")), Messages::Answer::Yes) << "Yes when nothing is scripted";
        EXPECT_TRUE(inner.shown().last().withCancel);
        EXPECT_EQ(inner.count(), 5);
    }
    // The inner recorder is gone by now, so this message must land in the outer one.
    Messages::info(QStringLiteral("after"));
    EXPECT_EQ(outer.lastText(), QStringLiteral("after"));
}

TEST(QtTranslation, PersianButtonsWhenTheFileIsThereEnglishWhenNot)
{
    // An empty folder holds no translation file, so the install must report false and the lookup
    // must give back its source text.
    QTemporaryDir empty;
    EXPECT_FALSE(tarvelo::ui::installQtTranslation(*QCoreApplication::instance(), empty.path()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    // The Persian file is an optional part of a Qt installation, so its absence skips the rest and
    // does not fail it.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fa.qm")))
        GTEST_SKIP() << "Qt's Persian translation is not installed";
    ASSERT_TRUE(tarvelo::ui::installQtTranslation(*QCoreApplication::instance()));
    // Only a change from the English is required, not a particular wording, which belongs to Qt's
    // own file.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}
