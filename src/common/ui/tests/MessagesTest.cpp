#include "common/core/AppError.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/QtTranslation.h"

#include <QCoreApplication>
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
    Messages::error(3021, QStringLiteral(" Form_Load "), QStringLiteral("No current record."));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown.shown()[0].kind, Messages::Kind::Error);
    EXPECT_EQ(shown.lastText(), QStringLiteral("3021 Form_Load No current record."));
    EXPECT_EQ(shown.shown()[0].title, QStringLiteral("برنامه رستوران - گروه ويلنارافزار"));
}

TEST(HandlerGuard, TurnsExceptionsIntoTheErrorBoxAndReportsFailure)
{
    struct Case {
        std::function<void()> handler;
        bool ok;
        QString text;
    };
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
        ScriptedMessages shown;
        EXPECT_EQ(guarded(QStringLiteral(" cmdSave_Click "), c.handler), c.ok);
        EXPECT_EQ(shown.lastText(), c.text);
    }
}

TEST(ScriptedMessages, AnswersQuestionsInOrderAndRestoresThePreviousBoxes)
{
    ScriptedMessages outer;
    {
        ScriptedMessages inner;
        inner.answerNext(false);
        inner.answerNext(true);
        EXPECT_FALSE(Messages::question(QStringLiteral("q1")));
        EXPECT_TRUE(Messages::question(QStringLiteral("q2")));
        EXPECT_EQ(inner.count(), 2);
    }
    Messages::info(QStringLiteral("after"));
    EXPECT_EQ(outer.lastText(), QStringLiteral("after"));
}

TEST(QtTranslation, PersianButtonsWhenTheFileIsThereEnglishWhenNot)
{
    QTemporaryDir empty;
    EXPECT_FALSE(tarvelo::ui::installQtTranslation(*QCoreApplication::instance(), empty.path()));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fa.qm")))
        GTEST_SKIP() << "Qt's Persian translation is not installed";
    ASSERT_TRUE(tarvelo::ui::installQtTranslation(*QCoreApplication::instance()));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
}
