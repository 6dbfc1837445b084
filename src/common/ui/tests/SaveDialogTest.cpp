// The save dialog as a user drives it: a name typed in its box and Save
// pressed. A database of the data folder or of the scratch folder, by its
// own name or through a link, is refused before Qt asks to replace it, and
// the dialog stays open for another name.
#include "common/core/DataFolder.h"
#include "common/db/Database.h"
#include "common/ui/FileDialog.h"
#include "common/ui/Messages.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace tarvelo;

namespace {

QByteArray fileHash(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Enters each of `names` into the open save dialog and presses Save; the
// dialogs still open after the last one are cancelled. `open` counts the
// names the dialog was still open for when they were typed.
void typeNames(std::shared_ptr<QStringList> names, std::shared_ptr<int> open)
{
    QTimer::singleShot(20, [names, open] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (*open == 0)
                typeNames(names, open); // not up yet
            return;
        }
        if (names->isEmpty()) {
            dialog->reject();
            return;
        }
        if (*open == 0) {
            // The dialog lists its folder on a thread of its own; a name
            // typed before that is done is taken over by the listing.
            auto *model = dialog->findChild<QFileSystemModel *>();
            ASSERT_NE(model, nullptr);
            QElapsedTimer waited;
            waited.start();
            while (model->rowCount(model->index(dialog->directory().absolutePath())) == 0 && waited.elapsed() < 10000)
                QApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qWait(100);
        }
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(buttons, nullptr);
        QPushButton *save = buttons->button(QDialogButtonBox::Save);
        if (!save)
            save = buttons->button(QDialogButtonBox::Open);
        ASSERT_NE(save, nullptr);
        box->clear();
        // A whole path is pasted (typed, the box's completer would take
        // over); a bare name is typed key by key.
        const QString name = names->takeFirst();
        if (name.contains(QLatin1Char('/')))
            box->setText(name);
        else
            QTest::keyClicks(box, name);
        ++*open;
        save->click();
        if (dialog->isVisible())
            typeNames(names, open); // refused: the dialog waits for another name
    });
}

class SaveDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = DataFolder::path();
        m_scratch = DataFolder::userScratchFolder();
        DataFolder::setPath(data.path());
        QDir(data.path()).mkpath(QStringLiteral("scratch"));
        DataFolder::setUserScratchFolder(data.filePath(QStringLiteral("scratch")));
        for (const QString &name : {QStringLiteral("Sms.db"), QStringLiteral("log.db"), QStringLiteral("scratch/Scratch.db")}) {
            QFile f(data.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("SQLite format 3");
        }
    }
    void TearDown() override
    {
        DataFolder::setPath(m_path);
        DataFolder::setUserScratchFolder(m_scratch);
    }
    QString ask(const QStringList &typed, int *openFor)
    {
        auto names = std::make_shared<QStringList>(typed);
        auto open = std::make_shared<int>(0);
        typeNames(names, open);
        const QString chosen = ui::saveFileName(nullptr, QStringLiteral("ارسال به اكسل"), data.filePath(QStringLiteral("list.xlsx")),
                                                QStringLiteral("Microsoft Excel File (*.xlsx)"));
        *openFor = *open;
        return chosen;
    }

    QTemporaryDir data;
    QTemporaryDir elsewhere;
    ui::ScriptedMessages messages;

private:
    QString m_path;
    QString m_scratch;
};

TEST_F(SaveDialog, RefusesADatabaseOfTheDataFolderAndStaysOpenForAnotherName)
{
    const QByteArray sms = fileHash(data.filePath(QStringLiteral("Sms.db")));
    // A link outside the folder that leads to the log is the log too.
    const QString link = elsewhere.filePath(QStringLiteral("customers.xlsx"));
    ASSERT_TRUE(QFile::link(data.filePath(QStringLiteral("log.db")), link));
    int openFor = 0;
    const QString chosen = ask({data.filePath(QStringLiteral("Sms.db")), data.filePath(QStringLiteral("scratch/Scratch.db")), link,
                                elsewhere.filePath(QStringLiteral("list.xlsx"))},
                               &openFor);
    // Every name was typed into the same open dialog; the last one is taken.
    EXPECT_EQ(openFor, 4);
    EXPECT_EQ(chosen, elsewhere.filePath(QStringLiteral("list.xlsx")));
    ASSERT_EQ(messages.count(), 3) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    for (const auto &shown : messages.shown())
        EXPECT_EQ(shown.text, ui::kDatabaseFileNotWritten);
    EXPECT_EQ(fileHash(data.filePath(QStringLiteral("Sms.db"))), sms);
}

TEST_F(SaveDialog, ADatabaseNameThenCancelHandsBackNothing)
{
    int openFor = 0;
    EXPECT_TRUE(ask({QStringLiteral("Sms.db")}, &openFor).isEmpty());
    EXPECT_EQ(openFor, 1);
    EXPECT_EQ(messages.lastText(), ui::kDatabaseFileNotWritten);
}

// Outside both folders: a database the program opened (a queue by another
// file name) and one a setting names before it is made are refused in the
// same open dialog; the workbook beside them is taken.
TEST_F(SaveDialog, RefusesEveryDatabaseTheProgramOpenedOrNamesWhereverItLies)
{
    const QString queue = elsewhere.filePath(QStringLiteral("queue.sqlite"));
    {
        db::Database opened = db::Database::open(db::Role::Sms, db::Location::sqliteFile(queue));
        opened.exec(QStringLiteral("CREATE TABLE t (a INTEGER)"));
        opened.close();
    }
    const QByteArray before = fileHash(queue);
    const QString named = elsewhere.filePath(QStringLiteral("Host.db"));
    DataFolder::nameDatabase(named);
    int openFor = 0;
    const QString chosen = ask({queue, named, elsewhere.filePath(QStringLiteral("list.xlsx"))}, &openFor);
    EXPECT_EQ(openFor, 3);
    EXPECT_EQ(chosen, elsewhere.filePath(QStringLiteral("list.xlsx")));
    ASSERT_EQ(messages.count(), 2) << messages.texts().join(QStringLiteral(" / ")).toStdString();
    for (const auto &shown : messages.shown())
        EXPECT_EQ(shown.text, ui::kDatabaseFileNotWritten);
    EXPECT_EQ(fileHash(queue), before);
    EXPECT_FALSE(QFile::exists(named));
}

} // namespace
