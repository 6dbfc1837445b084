#include "app/schema/SecurityPasswords.h"
#include "app/shell/FileDialogs.h"
#include "app/shell/FrmDateTime.h"
#include "app/shell/FrmHelp.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "app/shell/FrmHelpPDF.h"
#include "common/ui/ScreenRegistry.h"
#include "app/shell/FrmMasterNew.h"
#include "app/shell/FrmStart.h"
#include "app/shell/FrmWait.h"
#include "app/shell/ModeGlobals.h"
#include "app/shell/OrderlyExit.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/Workstation.h"
#include "app/shell/frmMaster.h"
#include "app/shell/frmPassword.h"
#include "app/shell/frmPathData.h"
#include "common/core/DataFolder.h"
#include "common/core/ProgramExit.h"
#include "common/testing/PosixLocks.h"
#include "common/db/DbTexts.h"
#include "common/testing/TestDatabase.h"
#include "common/testing/Typing.h"
#include "common/ui/FileDialog.h"
#include "common/ui/Messages.h"
#include "common/ui/ProgramInput.h"
#include "common/ui/record/RecordController.h"
#include "common/ui/animated/ucAniGIF.h"
#include "schema/AllSchemas.h"
#include "ShellTestSupport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolBox>
#include <QTest>
#include <QTextEdit>
#include <QPdfDocument>
#include <QToolBox>

using namespace tarvelo;
using namespace tarvelo::app::shell;

namespace {

// A fresh data folder, as the first start of an installation finds it.
class FirstRunTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        schema::registerAll();
        ScratchDatabase::releaseLock();
        OrderlyExit::reset();
        ModeGlobals::clear();
    }
    void TearDown() override
    {
        ScratchDatabase::releaseLock();
        OrderlyExit::reset();
    }
};

TEST_F(FirstRunTest, SplashLoginWorkingDateAndMainWindowOnAFreshDataFolder)
{
    ui::ScreenRegistry registry;
    RecordingPresenter presenter(&registry);
    FrmStart splash(session);
    ASSERT_TRUE(splash.state().hasPathRow);
    EXPECT_EQ(splash.state().mainPath, QStringLiteral("Restaurant.db"));
    EXPECT_EQ(splash.Timer1.interval(), 5000);
    EXPECT_TRUE(splash.Timer1.isActive());
    EXPECT_EQ(splash.SSPanel4->text(), session.restaurantName + QLatin1Char(' '));
    EXPECT_EQ(splash.SSPanel3->text(), texts::kVersion);
    QSignalSpy handOver(&splash, &FrmStart::handOver);
    QMetaObject::invokeMethod(&splash.Timer1, "timeout", Qt::DirectConnection);
    EXPECT_EQ(handOver.count(), 1);

    frmPassword login(session, splash.state().mainPath);
    const QString firstUser = schema::defaultFirstUserName();
    EXPECT_GE(login.txtUserName->findText(firstUser), 0);
    EXPECT_GT(login.cmbSandoq->count(), 0);
    EXPECT_EQ(login.cmbSalMali->currentText(), QStringLiteral("1403")); // the year made for the first start
    // A fresh data folder has none of the six pictures: no empty place is kept for them.
    EXPECT_FALSE(login.findChild<QWidget *>(QStringLiteral("fraPictures"))->isVisibleTo(&login));
    login.txtUserName->setEditText(firstUser);
    login.txtPassword->setText(schema::kDefaultFirstUserPassword);
    QSignalSpy loggedIn(&login, &frmPassword::loggedIn);
    login.cmdOk->click();
    ASSERT_EQ(loggedIn.count(), 1) << messages.lastText().toStdString();
    EXPECT_EQ(session.userName, firstUser);
    EXPECT_TRUE(session.access.allows(23, 5));

    FrmDateTime date(session);
    EXPECT_EQ(date.lblDate->text(), QStringLiteral("1403/01/01"));
    EXPECT_EQ(date.lblHour->text(), QStringLiteral("00")); // the clock fills in after a second
    EXPECT_FALSE(date.cmdInter->isVisibleTo(&date));
    date.Timer1_Timer();
    EXPECT_EQ(date.lblHour->text(), QStringLiteral("10"));
    EXPECT_EQ(date.lblMin->text(), QStringLiteral("30"));
    ASSERT_TRUE(date.cmdInter->isVisibleTo(&date));
    QSignalSpy entered(&date, &FrmDateTime::entered);
    date.cmdInter->click();
    ASSERT_EQ(entered.count(), 1);
    EXPECT_FALSE(entered.first().first().toBool());
    EXPECT_EQ(session.workingDate, QStringLiteral("1403/01/01"));

    auto *main = new frmMaster(session);
    EXPECT_EQ(main->menuBar()->actions().size(), 12);
    EXPECT_EQ(main->SSListBar1->count(), 12);
    EXPECT_EQ(main->SSListBar1->currentIndex(), 1);
    EXPECT_EQ(qobject_cast<QListWidget *>(main->SSListBar1->currentWidget())->count(), 7);
    EXPECT_EQ(main->panels[3]->text(), texts::kPanelUser + QStringLiteral("  ") + firstUser);
    EXPECT_EQ(main->panels[0]->text(), DataFolder::file(QStringLiteral("Restaurant.db"))); // which database is open
    EXPECT_EQ(main->panels[6]->text(), QStringLiteral("1403/01/01"));
    // A fresh installation ships its SMS settings and makes its own queue: no error box at the first start.
    EXPECT_FALSE(messages.contains(texts::kSmsNotSet));
    EXPECT_FALSE(messages.contains(texts::kSmsFilesMissing));
    EXPECT_TRUE(session.connections.has(db::Role::Sms));

    // Nothing is registered in this registry: every screen command is disabled.
    ASSERT_NE(main->menuAction(QStringLiteral("Moshtari")), nullptr);
    EXPECT_FALSE(main->menuAction(QStringLiteral("Moshtari"))->isEnabled());
    EXPECT_TRUE(main->menuAction(QStringLiteral("Exit"))->isEnabled());
    registry.add(QStringLiteral("frmMoshtari"), [](QWidget *, const QVariant &, Session &) { return new QWidget; });
    main->refreshAvailability();
    EXPECT_TRUE(main->menuAction(QStringLiteral("Moshtari"))->isEnabled());

    // The close box asks; No keeps everything open, Yes ends the program in order.
    RecordingExit exit;
    messages.answerNext(false);
    QCloseEvent no;
    QApplication::sendEvent(main, &no);
    EXPECT_FALSE(no.isAccepted());
    EXPECT_EQ(messages.lastText(), texts::kExitQuestion);
    EXPECT_TRUE(session.connections.has(db::Role::Main));
    EXPECT_FALSE(exit.requested());
    messages.answerNext(true);
    QCloseEvent yes;
    QApplication::sendEvent(main, &yes);
    EXPECT_TRUE(yes.isAccepted());
    EXPECT_TRUE(exit.requested());
    EXPECT_FALSE(session.connections.has(db::Role::Main));
    EXPECT_FALSE(session.connections.has(db::Role::Scratch));
    EXPECT_TRUE(session.connections.has(db::Role::Path));
    delete main;
}

TEST_F(FirstRunTest, FullExitAsksNothingButAScreenCanRefuse)
{
    // A screen with unsaved work that refuses to close stops the exit.
    class Busy : public QWidget {
    public:
        bool refuse = true;
        void closeEvent(QCloseEvent *e) override { refuse ? e->ignore() : e->accept(); }
    } busy;
    busy.show();
    RecordingExit exit;
    EXPECT_FALSE(OrderlyExit::run(session, OrderlyExit::Ask::No));
    EXPECT_FALSE(exit.requested());
    EXPECT_EQ(messages.count(), 0);
    busy.refuse = false;
    EXPECT_TRUE(OrderlyExit::run(session, OrderlyExit::Ask::No));
    EXPECT_TRUE(exit.requested());
}

class ScreensTest : public fixture::DatabaseTest {
protected:
    void SetUp() override
    {
        open({db::Role::Path, db::Role::Main});
        shelltest::registerFakeScreens(registry);
        ModeGlobals::clear();
        OrderlyExit::reset();
    }
    void TearDown() override { OrderlyExit::reset(); }
    ui::ScreenRegistry registry;
    RecordingPresenter presenter{&registry};
};

TEST_F(ScreensTest, PathFormBranches)
{
    const db::Database &pathDb = database(db::Role::Path);
    ScriptedFileDialogs dialogs;
    RecordingExit exit;
    {
        PathStore::storePath(pathDb, QString());
        frmPathData form(session);
        EXPECT_EQ(form.windowTitle(), texts::kPathCaption);
        form.cmdPath->click(); // empty box, cancelled: nothing written or stored, the form stays
        EXPECT_EQ(form.txtDataBasePath->text(), QString());
        EXPECT_EQ(PathStore::read(pathDb)->path, QString());
        EXPECT_FALSE(exit.requested());
        EXPECT_EQ(dialogs.filters().last(), QStringLiteral("Restaurant.db (Restaurant.db)"));
    }
    PathStore::storePath(pathDb, QStringLiteral("/old/Restaurant.db"));
    frmPathData form(session);
    EXPECT_EQ(form.txtDataBasePath->text(), QStringLiteral("/old/Restaurant.db"));
    form.cmdPath->click(); // cancelled: the box keeps what it showed
    EXPECT_EQ(form.txtDataBasePath->text(), QStringLiteral("/old/Restaurant.db"));
    EXPECT_EQ(PathStore::read(pathDb)->path, QStringLiteral("/old/Restaurant.db"));
    EXPECT_FALSE(exit.requested());
    dialogs.answerNext(QStringLiteral("/new/Other.db")); // another file cannot be chosen
    form.cmdPath->click();
    EXPECT_EQ(form.txtDataBasePath->text(), QStringLiteral("/old/Restaurant.db"));
    EXPECT_FALSE(exit.requested());
    dialogs.answerNext(QStringLiteral("/new/Restaurant.db"));
    form.cmdPath->click();
    EXPECT_EQ(PathStore::read(pathDb)->path, QStringLiteral("/new/Restaurant.db"));
    EXPECT_EQ(messages.lastText(), texts::kRestartProgram);
    EXPECT_TRUE(exit.requested());
}

// A main database chosen in the path form for the next start, outside the
// data folder, is one of the program's databases from the choice on: no save
// dialog writes over it or its engine's files. So is the one the path table
// names when it is read.
TEST_F(ScreensTest, APathChosenInThePathFormIsNeverWrittenOver)
{
    const db::Database &pathDb = database(db::Role::Path);
    QTemporaryDir elsewhere, other;
    const QString chosen = elsewhere.filePath(QStringLiteral("Restaurant.db"));
    const QString recorded = other.filePath(QStringLiteral("Restaurant.db"));
    EXPECT_FALSE(ui::refuseDatabaseFile(chosen, ui::FileUse::Write));
    ScriptedFileDialogs dialogs;
    RecordingExit exit;
    PathStore::storePath(pathDb, QString());
    frmPathData form(session);
    dialogs.answerNext(chosen);
    form.cmdPath->click();
    ASSERT_EQ(PathStore::read(pathDb)->path, chosen);
    // Another workstation's choice, read from the path table.
    pathDb.exec(QStringLiteral("UPDATE tbl_PathDataBase SET Path = ?"), {recorded});
    ASSERT_EQ(PathStore::read(pathDb)->path, recorded);
    for (const QString &file : {chosen, chosen + QStringLiteral("-wal"), recorded, recorded + QStringLiteral("-shm")}) {
        messages.clear();
        EXPECT_TRUE(ui::refuseDatabaseFile(file, ui::FileUse::Write)) << file.toStdString();
        EXPECT_EQ(messages.lastText(), ui::kDatabaseFileNotWritten);
    }
    EXPECT_FALSE(ui::refuseDatabaseFile(elsewhere.filePath(QStringLiteral("list.xlsx")), ui::FileUse::Write));
}

TEST_F(ScreensTest, PathFormStoresAServerUrlWithoutItsPassword)
{
    const db::Database &pathDb = database(db::Role::Path);
    RecordingExit exit;
    frmPathData form(session);
    struct Case { QString typed; QString stored; };
    const Case cases[] = {
        {QStringLiteral("postgresql://tarvelo:s3cret@db.local:5433/rest?schema=shop_main"), QStringLiteral("postgresql://tarvelo@db.local:5433/rest?schema=shop_main")},
        {QStringLiteral("postgres://tarvelo@db.local/rest"), QStringLiteral("postgres://tarvelo@db.local/rest")},
    };
    for (const Case &c : cases) {
        form.txtDataBasePath->setText(c.typed);
        form.cmdPath->click();
        EXPECT_EQ(PathStore::read(pathDb)->path, c.stored);
        EXPECT_EQ(form.txtDataBasePath->text(), c.stored);
        EXPECT_TRUE(exit.requested());
    }
}

TEST_F(ScreensTest, NotesBoardShowsTitlesOpensNotesAndCloses)
{
    shelltest::ensureTable(mainDb(), QStringLiteral("tblNote"),
                           QStringLiteral("TitrNote VARCHAR(255), RakedNote INTEGER, chkInCheck INTEGER, DateAlarm VARCHAR(10), HourAlarm VARCHAR(10)"));
    for (int i = 3; i >= 1; --i)
        mainDb().exec(QStringLiteral("INSERT INTO tblNote (TitrNote, RakedNote, chkInCheck, DateAlarm, HourAlarm) VALUES (?, 0, 1, ?, '08')"),
                      {QStringLiteral("note %1").arg(i), QStringLiteral("1403/01/0%1").arg(i)});
    frmMaster main(session);
    EXPECT_TRUE(main.fraTablo->isVisibleTo(&main));
    EXPECT_EQ(main.noteRows[0]->text(), QStringLiteral("note 1"));
    EXPECT_EQ(main.noteRows[2]->text(), QStringLiteral("note 3"));
    EXPECT_TRUE(main.noteRows[3]->text().isEmpty());
    QTest::mouseClick(main.noteRows[1], Qt::LeftButton);
    ASSERT_EQ(presenter.opened().size(), 1);
    EXPECT_EQ(presenter.opened().first().form, QStringLiteral("FrmAghsat"));
    EXPECT_EQ(presenter.opened().first().mode.value(QStringLiteral("AghsatFormMode")).toInt(), 2);
    main.cmdClose->click();
    EXPECT_FALSE(main.fraTablo->isVisibleTo(&main));
}

TEST_F(ScreensTest, BackgroundPictureCommandOfTheMainWindow)
{
    ScriptedFileDialogs dialogs;
    frmMaster main(session);
    dialogs.answerNext(QStringLiteral("/pics/a.jpg"));
    main.menuAction(QStringLiteral("ax"))->trigger();
    EXPECT_EQ(main.backgroundPath(), QStringLiteral("/pics/a.jpg"));
    EXPECT_EQ(dialogs.filters().last(), QStringLiteral("Image File (*.jpg)"));
    main.menuAction(QStringLiteral("ax"))->trigger(); // cancelled
    EXPECT_EQ(main.backgroundPath(), QStringLiteral("/pics/a.jpg"));
    EXPECT_EQ(PathStore::read(database(db::Role::Path))->photoPath, QStringLiteral(" "));
}

// A database of the data folder typed into the picture dialog is refused in
// Persian before anything reads it: this workstation keeps its SQLite locks
// (reading the file would drop them, and the other workstation's exit would
// then delete the log this one still writes), nothing is shown or stored, and
// a stored choice that names one is not read at the next start.
TEST_F(ScreensTest, BackgroundPictureRefusesADatabaseOfTheDataFolder)
{
    QStringList databases;
    for (const QString &name : {QStringLiteral("SetPath.db"), QStringLiteral("SetPath.db-shm"), QStringLiteral("Restaurant.db")})
        if (QFileInfo::exists(DataFolder::file(name)))
            databases << DataFolder::file(name);
    ASSERT_GE(databases.size(), 2); // the path database, always on this disk, and its -shm
    QTemporaryDir elsewhere;
    const QString link = QDir(elsewhere.path()).filePath(QStringLiteral("picture.jpg"));
    ASSERT_TRUE(QFile::link(databases.first(), link));
    for (const QString &file : databases)
        ASSERT_TRUE(fixture::anotherProcessSeesALock(file)) << file.toStdString();

    ScriptedFileDialogs dialogs;
    ui::ScriptedMessages messages;
    frmMaster main(session);
    dialogs.answerNext(QStringLiteral("/pics/a.jpg"));
    main.menuAction(QStringLiteral("ax"))->trigger();
    const QStringList typed = QStringList(databases) << link;
    for (const QString &file : typed) {
        messages.clear();
        dialogs.answerNext(file);
        main.menuAction(QStringLiteral("ax"))->trigger();
        EXPECT_EQ(messages.texts(), QStringList{ui::kDatabaseFileRefused}) << file.toStdString();
        EXPECT_EQ(main.backgroundPath(), QStringLiteral("/pics/a.jpg")) << file.toStdString();
        EXPECT_EQ(PathStore::read(database(db::Role::Path))->photoPath, QStringLiteral("/pics/a.jpg"));
        // The service refuses it too, whoever hands it the name.
        EXPECT_EQ(BackgroundPicture::choose(session, QStringLiteral("/pics/a.jpg"), file), QStringLiteral("/pics/a.jpg"));
    }
    for (const QString &file : databases)
        EXPECT_TRUE(fixture::anotherProcessSeesALock(file)) << file.toStdString();

    // Remembered by an older version: the next start does not read it.
    PathStore::storePhotoPath(database(db::Role::Path), databases.first());
    frmMaster again(session);
    EXPECT_TRUE(again.backgroundPath().isEmpty());
    for (const QString &file : databases)
        EXPECT_TRUE(fixture::anotherProcessSeesALock(file)) << file.toStdString();
}

TEST_F(ScreensTest, MainWindowFitsA1024x768ScreenWithTheListBarInView)
{
    frmMaster main(session);
    EXPECT_LE(main.minimumSizeHint().width(), 1024);
    EXPECT_LE(main.minimumSizeHint().height(), 768);
    EXPECT_LE(main.width(), 1024);
    main.resize(1024, 740);
    main.show();
    QCoreApplication::processEvents();
    const QRect bar(main.SSListBar1->mapTo(&main, QPoint(0, 0)), main.SSListBar1->size());
    EXPECT_TRUE(main.rect().contains(bar));
    // Every caption of every group reads whole within the bar's width.
    for (int g = 0; g < main.SSListBar1->count(); ++g) {
        main.SSListBar1->setCurrentIndex(g);
        QCoreApplication::processEvents();
        auto *list = qobject_cast<QListWidget *>(main.SSListBar1->widget(g));
        ASSERT_TRUE(list);
        for (int i = 0; i < list->count(); ++i) {
            const QRect r = list->visualItemRect(list->item(i));
            EXPECT_LE(r.right(), list->viewport()->width()) << list->item(i)->text().toStdString();
            EXPECT_GE(r.left(), 0) << list->item(i)->text().toStdString();
        }
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << g;
    }
    // The background picture fills its area from the first showing.
    EXPECT_EQ(main.imgBack1->size(), main.imgBack1->parentWidget()->size());
}

TEST_F(ScreensTest, GraphicalMenuPicturesLabelsAndExit)
{
    FrmMasterNew menu(session, false);
    EXPECT_EQ(menu.windowTitle(), texts::kProgramCaption);
    for (const char *idle : {"imgBackup", "imgPeyk", "imgRep", "imgRezerv"})
        EXPECT_FALSE(menu.picture(QString::fromLatin1(idle))->isEnabled()) << idle;
    EXPECT_TRUE(menu.picture(QStringLiteral("lblSalon"))->isEnabled());
    EXPECT_GE(menu.picture(QStringLiteral("imgSalon"))->minimumWidth(), 96); // a finger's target
    QTest::mouseClick(menu.picture(QStringLiteral("imgMenu")), Qt::LeftButton);
    QTest::mouseClick(menu.picture(QStringLiteral("imgBackup")), Qt::LeftButton);
    QTest::mouseClick(menu.picture(QStringLiteral("lblRep")), Qt::LeftButton);
    EXPECT_TRUE(presenter.opened().isEmpty());
    EXPECT_EQ(menu.picture(QStringLiteral("imgRezerv"))->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(menu.picture(QStringLiteral("lblMenu")), Qt::LeftButton);
    ASSERT_EQ(presenter.opened().size(), 1);
    EXPECT_EQ(presenter.opened().first().form, QStringLiteral("FrmMenuNew"));
    QTest::mouseClick(menu.picture(QStringLiteral("imgSetting")), Qt::LeftButton);
    ASSERT_EQ(presenter.opened().size(), 2);
    EXPECT_EQ(presenter.opened().last().mode.value(QStringLiteral("SettingFormMode")).toInt(), 2);

    RecordingExit exit;
    menu.cmdExit->click();
    EXPECT_TRUE(exit.requested());
    EXPECT_EQ(messages.count(), 0); // no question
}

TEST_F(ScreensTest, GraphicalMenuInPlaceOfTheMainWindowLoadsTheSettings)
{
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    mainDb().exec(QStringLiteral("INSERT INTO Res_tblSetSoft (chk12) VALUES (1)"));
    FrmMasterNew menu(session, true);
    EXPECT_TRUE(session.settings.flag(QStringLiteral("chk12")));
}

TEST_F(ScreensTest, WaitWindowBlinks)
{
    FrmWait wait;
    EXPECT_EQ(wait.windowTitle(), texts::kWaitCaption);
    EXPECT_EQ(wait.lblMsg->text(), texts::kWaitText);
    EXPECT_EQ(wait.Timer.interval(), 1000);
    EXPECT_TRUE(wait.Timer.isActive());
    wait.Timer_Timer();
    EXPECT_EQ(wait.textColour(), FrmWait::darkRed());
    wait.Timer_Timer();
    EXPECT_NE(wait.textColour(), FrmWait::darkRed());
    wait.Timer_Timer();
    EXPECT_EQ(wait.textColour(), FrmWait::darkRed());
}

// The topic's number and title boxes and the search box each read with a
// label on their row, at their right as the window runs right to left.
TEST_F(ScreensTest, HelpWindowBoxesHaveTheirLabels)
{
    HelpTopics::insert(mainDb(), {0, 1, QStringLiteral("یک"), QStringLiteral("text 1")});
    FrmHelp help(session, 0);
    help.show();
    QApplication::processEvents();
    for (QLineEdit *box : {help.IdHelp, help.txtTitr, help.txtSearch}) {
        const QRect at(box->mapTo(&help, QPoint()), box->size());
        QString label;
        for (QLabel *l : help.findChildren<QLabel *>()) {
            const QRect r(l->mapTo(&help, QPoint()), l->size());
            if (l->isVisible() && !l->text().isEmpty() && r.center().y() >= at.top() && r.center().y() <= at.bottom()
                && r.left() >= at.right() && r.left() - at.right() < 20)
                label = l->text();
        }
        EXPECT_FALSE(label.isEmpty()) << box->objectName().toStdString();
    }
}

// Two workstations, the second's help window opened first: the first's
// text is kept, the older window's save is refused and shows the topic as
// stored; its next save goes through.
TEST_F(ScreensTest, AnOlderHelpWindowNeverWritesOverAnotherWorkstationsText)
{
    HelpTopics::insert(mainDb(), {0, 220, QStringLiteral("دویست"), QStringLiteral("text 220")});
    Session other = session;
    other.connections.set(db::Role::Main, openAnother(db::Role::Main));
    openAnotherWhenAsked(other.connections, db::Role::Security);
    FrmHelp here(session, 220), there(other, 220);
    for (FrmHelp *f : {&here, &there})
        f->GridHelp_Click(0);

    there.txtHelp->setPlainText(QStringLiteral("متن تازه"));
    there.cmdSave->click();
    ASSERT_EQ(HelpTopics::find(mainDb(), 220)->text, QStringLiteral("متن تازه")) << messages.lastText().toStdString();

    here.txtTitr->setText(QStringLiteral("دويست و بيست"));
    messages.clear();
    here.cmdSave->click();
    EXPECT_EQ(messages.lastText(), db::texts::kChangedElsewhere);
    EXPECT_EQ(HelpTopics::find(mainDb(), 220)->text, QStringLiteral("متن تازه"));
    EXPECT_EQ(HelpTopics::find(mainDb(), 220)->title, QStringLiteral("دویست"));
    EXPECT_EQ(here.txtHelp->toPlainText(), QStringLiteral("متن تازه"));

    here.txtTitr->setText(QStringLiteral("دويست و بيست"));
    messages.clear();
    here.cmdSave->click();
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
    EXPECT_EQ(HelpTopics::find(mainDb(), 220)->title, QStringLiteral("دويست و بيست"));
    EXPECT_EQ(HelpTopics::find(mainDb(), 220)->text, QStringLiteral("متن تازه"));
    EXPECT_EQ(HelpTopics::list(mainDb()).size(), 1);
}

// A topic typed and not saved, key by key, is not dropped without the
// question: not by New, another topic picked, Escape or the close box. No
// keeps what was typed; Yes lets it go. Once saved, nothing asks.
TEST_F(ScreensTest, HelpWindowAsksBeforeDroppingATypedTopic)
{
    HelpTopics::insert(mainDb(), {0, 1, QStringLiteral("یک"), QStringLiteral("text 1")});
    HelpTopics::insert(mainDb(), {0, 220, QStringLiteral("دویست"), QStringLiteral("text 220")});
    FrmHelp help(session, 0);
    help.show();
    QApplication::processEvents();
    const std::function<void()> ways[] = {
        [&] { help.cmdNew->click(); },
        [&] { fixture::clickRow(help.GridHelp, 1, 2); },
        [&] { QTest::keyClick(help.txtTitr, Qt::Key_Escape); },
        [&] { help.close(); },
    };
    for (const auto &way : ways) {
        const QString shown = help.txtTitr->text();
        help.txtTitr->setFocus();
        fixture::typeKeys(help.txtTitr, QStringLiteral("راهنماي سفارش"));
        const QString typed = help.txtTitr->text();
        messages.clear();
        messages.answerNext(false);
        way();
        EXPECT_EQ(messages.lastText(), ui::RecordTexts::undoQuestion());
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.txtTitr->text(), typed);
        EXPECT_EQ(help.txtHelp->toPlainText(), QStringLiteral("text 1"));
        help.txtTitr->setText(shown); // as shown: nothing to ask about
        messages.clear();
        way();
        EXPECT_EQ(messages.questions(), 0);
        if (!help.isVisible()) {
            help.show();
            QApplication::processEvents();
        }
        fixture::clickRow(help.GridHelp, 0, 2);
    }
    help.cmdNew->click();
    fixture::typeKeys(help.IdHelp, QStringLiteral("۳"));
    fixture::typeKeys(help.txtTitr, QStringLiteral("سه"));
    messages.clear();
    messages.answerNext(true);
    fixture::clickRow(help.GridHelp, 1, 2);
    EXPECT_EQ(help.IdHelp->text(), QStringLiteral("220"));
    EXPECT_EQ(HelpTopics::list(mainDb()).size(), 2);
    fixture::typeKeys(help.txtTitr, QStringLiteral(" و بيست"));
    help.cmdSave->click();
    messages.clear();
    help.close();
    EXPECT_EQ(messages.questions(), 0);
    EXPECT_FALSE(help.isVisible());
}

TEST_F(ScreensTest, HelpWindowShowsAskedTopicAndSavesIntoIt)
{
    HelpTopics::insert(mainDb(), {0, 1, QStringLiteral("یک"), QStringLiteral("text 1")});
    HelpTopics::insert(mainDb(), {0, 220, QStringLiteral("دویست"), QStringLiteral("text 220")});
    {
        FrmHelp help(session, 0);
        EXPECT_EQ(help.txtHelp->toPlainText(), QStringLiteral("text 1"));
    }
    FrmHelp help(session, 220);
    EXPECT_EQ(help.windowTitle(), texts::kHelpCaption);
    EXPECT_EQ(help.txtHelp->toPlainText(), QStringLiteral("text 220"));
    EXPECT_TRUE(help.IdHelp->text().isEmpty());
    EXPECT_TRUE(help.txtTitr->text().isEmpty());
    EXPECT_EQ(help.GridHelp->rowCount(), 2);
    EXPECT_FALSE(help.GridHelp->isColumnHidden(2));
    EXPECT_TRUE(help.GridHelp->isColumnHidden(3));

    help.GridHelp_Click(1);
    EXPECT_EQ(help.IdHelp->text(), QStringLiteral("220"));
    help.txtHelp->setPlainText(QStringLiteral("edited"));
    help.cmdSave->click();
    help.txtHelp->setPlainText(QStringLiteral("edited twice"));
    help.cmdSave->click(); // the second save still changes topic 220
    EXPECT_EQ(HelpTopics::find(mainDb(), 1)->text, QStringLiteral("text 1"));
    EXPECT_EQ(HelpTopics::find(mainDb(), 220)->text, QStringLiteral("edited twice"));

    // A topic number as a hurried user types it: refused by the box's name
    // with nothing stored, or stored as it reads.
    const QString box = texts::kHelpNumberLabel;
    const struct {
        const char16_t *typed;
        QString refusal; // empty: saved as `number`
        int number;
    } numbers[] = {
        {u"12ab", reader::texts::notANumber(box), 0}, {u"0.5", reader::texts::fraction(box), 0},
        {u"-10000", reader::texts::negative(box), 0}, {u"abc", reader::texts::notANumber(box), 0},
        {u"۱۲", {}, 12},
    };
    for (const auto &c : numbers) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        help.cmdNew->click();
        help.IdHelp->setText(QString::fromUtf16(c.typed));
        help.txtTitr->setText(QStringLiteral("new"));
        messages.clear();
        help.cmdSave->click();
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(messages.count(), 0);
            EXPECT_EQ(HelpTopics::find(mainDb(), c.number)->title, QStringLiteral("new"));
        } else {
            EXPECT_EQ(messages.lastText(), c.refusal);
        }
    }
    EXPECT_EQ(help.GridHelp->rowCount(), 3);
    EXPECT_THROW(HelpTopics::insert(mainDb(), {0, -1, QStringLiteral("x"), QStringLiteral("y")}), UserRefusal);

    messages.clear();
    FrmHelp missing(session, 999);
    EXPECT_EQ(messages.count(), 1); // the topic is not there: the error box
    EXPECT_TRUE(missing.txtHelp->toPlainText().isEmpty());
}

TEST_F(ScreensTest, PdfHelpListsTheTwoManuals)
{
    FrmHelpPDF help;
    ASSERT_EQ(help.GridHelp->rowCount(), 2);
    EXPECT_EQ(help.GridHelp->item(0, 0)->text(), QStringLiteral("1"));
    EXPECT_EQ(help.GridHelp->item(1, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(help.GridHelp->item(0, 1)->text(), texts::kHelpPdfTitle1);
    EXPECT_TRUE(help.GridHelp->isColumnHidden(2));
    // The files are not there: their rows are greyed and say so.
    EXPECT_FALSE(help.GridHelp->item(0, 1)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(help.GridHelp->item(1, 1)->toolTip(), ui::kNotAvailable);
    help.GridHelp_Click(0); // the viewer stays empty, no error
    EXPECT_EQ(messages.count(), 0);
    EXPECT_EQ(help.document->pageCount(), 0);
}

TEST(LoginAnimation, EachOfTheSixPicturesIsDrawnAboutEquallyOften)
{
    QRandomGenerator random(12345);
    int counts[7] = {};
    for (int i = 0; i < 6000; ++i)
        ++counts[frmPassword::chooseAnimation(random)];
    EXPECT_EQ(counts[0], 0);
    for (int n = 1; n <= 6; ++n) {
        EXPECT_GT(counts[n], 850) << n;
        EXPECT_LT(counts[n], 1150) << n;
    }
}

} // namespace

namespace {

TEST_F(ScreensTest, WorkingDayPickNeedsTheManagersRightAndTheEnterButtonWaitsForADay)
{
    session.fiscalYear = QStringLiteral("1403");
    session.access.setLevel(9, 3); // no settings right: no entry on today's date
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    mainDb().exec(QStringLiteral("INSERT INTO Res_tblSetSoft (chk25) VALUES (1)"));
    FrmDateTime date(session);
    EXPECT_TRUE(date.cmdDateKari->isVisibleTo(&date));
    EXPECT_EQ(date.lblDateKari->text(), texts::kNotSet);
    date.Timer1_Timer();
    EXPECT_FALSE(date.cmdInter->isVisibleTo(&date));

    session.access.setLevel(23, 2);
    date.cmdDateKari->click();
    EXPECT_EQ(messages.lastText(), commonRefusal());
    EXPECT_EQ(messages.shown().last().kind, ui::Messages::Kind::Information);
    EXPECT_TRUE(presenter.opened().isEmpty());

    session.access.setLevel(23, 3);
    mainDb().exec(QStringLiteral("INSERT INTO Tal_Taqvim (DateDay, SaleMali, chkRozColse) VALUES ('1403/01/01', 1403, 1)"));
    date.cmdDateKari->click();
    ASSERT_EQ(presenter.opened().size(), 1);
    EXPECT_EQ(presenter.opened().first().form, QStringLiteral("FrmTalarTaqvim"));
    EXPECT_EQ(ModeGlobals::value(QStringLiteral("CalendarMode")).toInt(), 2);
    EXPECT_EQ(date.lblDateKari->text(), QStringLiteral("1403/01/01"));
    date.Timer1_Timer();
    EXPECT_TRUE(date.cmdInter->isVisibleTo(&date));
}

// No button is pressed by Enter unless it has the focus: the enter button
// takes it as it appears, so Enter goes on into the program as it always did.
TEST_F(ScreensTest, EnterOnTheDateFormEntersOnceTheEnterButtonAppears)
{
    ui::ProgramInput keyboard;
    FrmDateTime date(session);
    date.show();
    QApplication::setActiveWindow(&date);
    QSignalSpy entered(&date, &FrmDateTime::entered);
    QTest::keyClick(&date, Qt::Key_Return);
    EXPECT_EQ(entered.count(), 0); // the button has not appeared yet
    date.Timer1_Timer();
    ASSERT_TRUE(date.cmdInter->isVisible());
    EXPECT_FALSE(date.cmdInter->autoDefault());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(entered.count(), 1);
}

TEST_F(ScreensTest, WorkingDayButtonIsDisabledWithoutTheHallCalendarAndOpeningAMissingScreenSaysSo)
{
    mainDb().exec(QStringLiteral("DELETE FROM Res_tblSetSoft"));
    mainDb().exec(QStringLiteral("INSERT INTO Res_tblSetSoft (chk25) VALUES (1)"));
    ui::ScreenRegistry bare;
    RecordingPresenter nothingRegistered(&bare);
    FrmDateTime date(session);
    EXPECT_TRUE(date.cmdDateKari->isVisibleTo(&date));
    EXPECT_FALSE(date.cmdDateKari->isEnabled());
    EXPECT_EQ(ScreenPresenter::current().open(QStringLiteral("FrmTalarTaqvim"), session, {}, Show::Modal), nullptr);
    EXPECT_EQ(messages.lastText(), texts::kScreenMissing);
}

// A screen that is built but declines to open (it told its user why while it
// loaded) is not reported as missing from the build as well.
TEST_F(ScreensTest, AScreenThatDeclinesToOpenIsNotCalledMissing)
{
    ui::ScreenRegistry registry;
    registry.add(QStringLiteral("FrmDeclines"), [](QWidget *, const QVariant &, Session &) -> QWidget * {
        ui::Messages::info(QStringLiteral("بخش سفارش فاقد تنظيمات براي كاربر جاري مي باشد"));
        return nullptr;
    });
    ScreenPresenter presenter(&registry);
    EXPECT_EQ(presenter.open(QStringLiteral("FrmDeclines"), session, {}, Show::Modal), nullptr);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("بخش سفارش فاقد تنظيمات براي كاربر جاري مي باشد")});
}

} // namespace

namespace {

// The login window uses its whole height for its fields and opens the user
// list from a touch on the box; the working-date window is wide enough that
// no row caption breaks.
// With the pictures in the data folder exactly one of the six is shown.
TEST_F(FirstRunTest, LoginShowsOneOfItsPicturesWhenTheDataFolderHasThem)
{
    // The smallest GIF: one transparent pixel.
    static const unsigned char gif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00,
                                        0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
                                        0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3b};
    QDir().mkpath(DataFolder::path() + QStringLiteral("/Pictures"));
    for (int i = 1; i <= 6; ++i) {
        QFile f(DataFolder::path() + QStringLiteral("/Pictures/login%1.gif").arg(i));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char *>(gif), sizeof gif);
    }
    FrmStart splash(session);
    frmPassword login(session, splash.state().mainPath);
    int visible = 0;
    for (auto *a : login.animations)
        visible += a->isVisibleTo(&login) ? 1 : 0;
    EXPECT_EQ(visible, 1);
}

TEST_F(FirstRunTest, LoginAndWorkingDateWindowsShowTheirFieldsWhole)
{
    FrmStart splash(session);
    frmPassword login(session, splash.state().mainPath);
    login.show();
    QApplication::processEvents();
    const QRect fields = login.cmbSalMali->geometry().united(login.cmdOk->geometry());
    EXPECT_LT(std::abs(fields.center().y() - login.height() / 2), login.height() / 6);
    ASSERT_GT(login.txtUserName->count(), 0);
    QTest::mouseClick(login.txtUserName->lineEdit(), Qt::LeftButton);
    EXPECT_TRUE(login.txtUserName->view()->isVisible());
    login.txtUserName->hidePopup();

    FrmDateTime date(session);
    date.show();
    QApplication::processEvents();
    for (QLabel *caption : {date.SSPanel2, date.SSPanel3})
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->contentsRect().width())
            << caption->objectName().toStdString();
    EXPECT_GE(date.width(), 400);
}

} // namespace
