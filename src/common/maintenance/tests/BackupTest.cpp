#include "common/archive/Zip.h"
#include "common/core/AppError.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/backup/Backup.h"
#include "common/maintenance/backup/FrmZip.h"
#include "common/maintenance/schema/UpgradeSteps.h"
#include "common/testing/TestDatabase.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace tarvelo;
using namespace tarvelo::maintenance;
using namespace Qt::StringLiterals;

class BackupTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        registerMigrations();
        open({db::Role::Main, db::Role::Path});
        mainDb().insert(u"Res_tblGhaza"_s, {{u"CodeGhaza"_s, 77}});
        write(u"help.pdf"_s, "pdf");
        write(u"pictures/logo.jpg"_s, "jpg");
        write(u".hidden"_s, "h");
        archivePath = QDir(outDir.path()).filePath(u"b.zip"_s);
    }
    void write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dataDir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The food codes of a packed SQLite main database.
    QList<int> foodCodes(const QByteArray &bytes)
    {
        const QString file = QDir(outDir.path()).filePath(u"restored.db"_s);
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        f.close();
        QList<int> codes;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"restored"_s);
            db.setDatabaseName(file);
            db.open();
            QSqlQuery q(u"SELECT CodeGhaza FROM Res_tblGhaza"_s, db);
            while (q.next())
                codes << q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(u"restored"_s);
        return codes;
    }

    QTemporaryDir outDir;
    QString archivePath;
};

TEST_F(BackupTest, DefaultArchiveIsNamedAfterTodaysJalaliDate)
{
    clock.set(QDateTime(QDate(2016, 7, 2), QTime(9, 0)));
    EXPECT_TRUE(defaultBackupArchive().endsWith(u"/TarveloRes13950412.zip"_s)) << defaultBackupArchive().toStdString();
}

TEST_F(BackupTest, PacksTheFolderWithConsistentDatabaseCopies)
{
    BackupRequest r{archivePath, dataDir.path(), {}, true, true, true};
    runBackup(session, r);
    const QStringList entries = archive::zipEntries(archivePath);
    EXPECT_TRUE(entries.contains(u"help.pdf"_s));
    EXPECT_TRUE(entries.contains(u"pictures/logo.jpg"_s));
    EXPECT_TRUE(entries.contains(u".hidden"_s));
    EXPECT_TRUE(entries.contains(u"SetPath.db"_s));
    for (const QString &e : entries)
        EXPECT_FALSE(e.endsWith(u"-wal"_s) || e.endsWith(u"-journal"_s)) << e.toStdString();
    if (mainDb().engine() == db::Engine::Sqlite) {
        EXPECT_EQ(foodCodes(archive::zipEntry(archivePath, u"Restaurant.db"_s)), QList<int>{77});
    } else {
        ASSERT_TRUE(entries.contains(u"databases/Main.sql"_s));
        EXPECT_TRUE(archive::zipEntry(archivePath, u"databases/Main.sql"_s).contains("Res_tblGhaza"));
    }
}

TEST_F(BackupTest, SwitchesLeaveOutSubfoldersPathsAndHiddenFiles)
{
    BackupRequest r{archivePath, dataDir.path(), {}, false, true, false};
    runBackup(session, r);
    QStringList entries = archive::zipEntries(archivePath);
    EXPECT_FALSE(entries.contains(u"pictures/logo.jpg"_s));
    EXPECT_FALSE(entries.contains(u".hidden"_s));

    r = {archivePath, dataDir.path(), {}, true, false, true};
    runBackup(session, r);
    entries = archive::zipEntries(archivePath);
    EXPECT_TRUE(entries.contains(u"logo.jpg"_s));
}

TEST_F(BackupTest, ScreenDefaultsAndItsFailures)
{
    FrmZip form;
    EXPECT_EQ(form.Text2->text(), QDir::toNativeSeparators(dataDir.path()) + QDir::separator());
    EXPECT_EQ(form.Text3->text(), u"9"_s);
    EXPECT_EQ(form.Text4->text(), u"3"_s);
    EXPECT_TRUE(form.Check1->isChecked() && form.Check2->isChecked() && form.Check3->isChecked());

    form.Text1->setText(archivePath);
    struct Case { QString level; QString method; QString prefix; };
    const Case bad[] = {{u"x"_s, u"3"_s, u"13 "_s}, {u"70000"_s, u"3"_s, u"6 "_s}, {u"9"_s, u"7"_s, u"5 "_s}};
    for (const Case &c : bad) {
        messages.clear();
        form.Text3->setText(c.level);
        form.Text4->setText(c.method);
        form.Command1->click();
        ASSERT_EQ(messages.count(), 1);
        EXPECT_EQ(messages.shown()[0].kind, ui::Messages::Kind::Error);
        EXPECT_TRUE(messages.lastText().startsWith(c.prefix + u"Command1_Click "_s)) << messages.lastText().toStdString();
        EXPECT_FALSE(QFile::exists(archivePath));
    }
    messages.clear();
    form.Text3->setText(u"9"_s);
    form.Text4->setText(u"3"_s);
    form.Command1->click();
    EXPECT_EQ(messages.lastText(), texts::BackupDone);
    EXPECT_TRUE(QFile::exists(archivePath));
}
