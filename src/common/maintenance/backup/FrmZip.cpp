/*
 * Builds the backup dialog and runs one backup at a time from it. A click on Command1 copies the
 * boxes into a BackupRequest, collects the session's databases, and hands both to runBackup on a
 * worker thread while a nested event loop keeps the dialog responsive. The two threads share a
 * BackupControl that lives on the click handler's stack: the dialog polls its permille for the
 * bar, and the cancel button and both ways of closing set its cancelRequested flag. m_running
 * points to that object for the length of the run and is null otherwise, so it also serves as the
 * busy test.
 */
#include "common/maintenance/backup/FrmZip.h"
#include "common/archive/Zip.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/ui/Screens.h"
#include "common/ui/InputFilters.h"
#include "common/core/DataFolder.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/backup/Backup.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace tarvelo::maintenance {

namespace {

QLineEdit *box(const QString &name, const QString &text = {})
{
    auto *e = new QLineEdit(text);
    e->setObjectName(name);
    return e;
}

// The packer's two numbers as their boxes name them.
reader::Field packerField(const QString &name, int least, int most)
{
    reader::Field field{name};
    field.least = least;
    field.most = most;
    return field;
}
// Built on the first call and kept until the program ends, so the returned reference stays valid
// for whoever holds on to it.
const reader::Field &levelField()
{
    static const reader::Field f = packerField(QStringLiteral("درجه فشرده سازي"), 0, 9);
    return f;
}
const reader::Field &methodField()
{
    static const reader::Field f = packerField(QStringLiteral("روش فشرده سازي"), 1, 3);
    return f;
}

} // namespace

FrmZip::FrmZip(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmZip"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::CaptionBackup);
    setModal(true);

    Text1 = box(QStringLiteral("Text1"));
    Text2 = box(QStringLiteral("Text2"));
    Text3 = box(QStringLiteral("Text3"), QStringLiteral("9"));
    Text4 = box(QStringLiteral("Text4"), QStringLiteral("3"));
    Text5 = box(QStringLiteral("Text5"));
    ui::amountBox(Text3, levelField());
    ui::amountBox(Text4, methodField());
    // Two folder paths and the backup's file name, as typed or chosen.
    for (QLineEdit *e : {Text1, Text2, Text5})
        ui::wordsBox(e);
    // The two paths are read whole: wide boxes that grow with the form.
    for (QLineEdit *e : {Text1, Text2}) {
        e->setLayoutDirection(Qt::LeftToRight);
        e->setMinimumWidth(360);
    }
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->addRow(texts::LabelArchive, Text1);
    form->addRow(texts::LabelInput, Text2);
    form->addRow(texts::LabelLevel, Text3);

    auto *methods = new QGroupBox(texts::FrameMethods);
    auto *ml = new QVBoxLayout(methods);
    Check1 = new QCheckBox(QStringLiteral("Recurse directories"));
    Check2 = new QCheckBox(QStringLiteral("Save paths"));
    Check3 = new QCheckBox(QStringLiteral("Include system and hidden files"));
    // Numbers the object names: the loop yields Check1 to Check3, and i is set back to 1 further
    // down so that the buttons become Command1 to Command3.
    int i = 1;
    for (QCheckBox *c : {Check1, Check2, Check3}) {
        c->setObjectName(QStringLiteral("Check%1").arg(i++));
        c->setChecked(true);
        ml->addWidget(c);
    }
    auto *method = new QGroupBox(texts::FrameMethod);
    auto *mf = new QFormLayout(method);
    mf->addRow(texts::LabelMethod, Text4);
    mf->addRow(texts::LabelComment, Text5);

    Command1 = new QPushButton(texts::BackUp);
    Command2 = new QPushButton(QStringLiteral("About"));
    Command3 = new QPushButton(texts::Close);
    i = 1;
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command2, Command3}) {
        b->setObjectName(QStringLiteral("Command%1").arg(i++));
        buttons->addWidget(b);
    }
    progress = new QProgressBar;
    progress->setObjectName(QStringLiteral("progress"));
    // The same scale as BackupControl::permille, so the polled value goes in unconverted: 250
    // draws a bar one quarter full.
    progress->setRange(0, 1000);
    progress->setTextVisible(false);
    cmdCancel = new QPushButton(texts::BackupCancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setEnabled(false);
    auto *running = new QHBoxLayout;
    running->addWidget(progress, 1);
    running->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(methods);
    layout->addWidget(method);
    layout->addLayout(running);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // Only raises a flag. The run ends when runBackup acts on it, so the dialog stays in its
    // running state after the click. When idle, m_running is null and must not be followed.
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        if (m_running)
            m_running->cancelRequested.store(true);
    });
    // Has to come after the boxes are created, because it writes to Text1 and Text2.
    Form_Load();
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

void FrmZip::Form_Load()
{
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        Text2->setText(QDir::toNativeSeparators(DataFolder::path()) + QDir::separator());
        Text1->setText(QDir::toNativeSeparators(defaultBackupArchive()));
    });
}

void FrmZip::Command1_Click()
{
    ui::guarded(QStringLiteral(" Command1_Click "), [this] {
        // Everything the backup needs from the widgets and the session is copied into r and
        // sources before the thread exists; the worker then touches neither, as widgets may only
        // be used on the GUI thread.
        BackupRequest r;
        r.archive = QDir::fromNativeSeparators(Text1->text());
        r.input = QDir::fromNativeSeparators(Text2->text());
        r.zip.level = int(ui::readBox(Text3));
        r.zip.method = int(ui::readBox(Text4));
        r.recurse = Check1->isChecked();
        r.savePaths = Check2->isChecked();
        r.includeHidden = Check3->isChecked();
        r.zip.comment = Text5->text();
        const BackupSources sources = backupSources(m_session);

        // The packing runs on its own thread; this loop keeps the screen
        // drawn and the cancel button live until it ends.
        BackupControl control;
        // The worker fills result and failure by reference without a lock. That holds because this
        // thread reads them only after wait() has returned, and because the function does not
        // leave their scope earlier.
        BackupResult result;
        std::exception_ptr failure;
        QThread *worker = QThread::create([&] {
            // An exception that escaped the thread's function would end the whole program, so
            // whatever is thrown is stored and rethrown on the GUI thread.
            try {
                result = runBackup(sources, r, control);
            } catch (...) {
                failure = std::current_exception();
            }
        });
        QEventLoop loop;
        // Connected before start() so the end cannot be missed. The signal comes from the worker
        // thread and is queued for this one, so even a backup that finishes before exec() begins
        // still ends the loop.
        connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
        QTimer tick;
        // Runs on the GUI thread every 100 ms, so the bar is moved here and the worker only has to
        // deal with the atomic number.
        connect(&tick, &QTimer::timeout, this, [&] { progress->setValue(control.permille.load()); });
        // Set before the worker starts, so that the inputs are locked and a cancel has its target
        // from the first moment.
        setRunning(&control);
        tick.start(100);
        worker->start();
        loop.exec();
        // finished is emitted shortly before the thread has really ended, and destroying a QThread
        // that still runs crashes the program; wait() closes that gap.
        worker->wait();
        delete worker;
        tick.stop();
        // Must happen before control goes out of scope, or m_running would dangle. It also comes
        // before the message boxes, so the dialog counts as idle while they are open.
        setRunning(nullptr);

        if (failure) {
            try {
                std::rethrow_exception(failure);
            } catch (const BackupCancelled &cancelled) {
                ui::Messages::info(cancelled.text());
                return;
            }
        }
        // The last poll may lie up to one tick before the end, with the bar at 960 for instance,
        // so it is filled by hand.
        progress->setValue(progress->maximum());
        ui::Messages::info(texts::BackupDone);
        if (result.besideOld)
            ui::Messages::warning(texts::BackupBesideOld + u'\n' + QDir::toNativeSeparators(result.archive));
        if (!result.renamed.isEmpty()) {
            QStringList lines{texts::BackupRenamed};
            for (const auto &[file, entry] : result.renamed)
                lines << file + QStringLiteral(" → ") + entry;
            ui::Messages::warning(lines.join(QLatin1Char('\n')));
        }
    });
}

// Switches the dialog between idle (null) and running. Command1 is disabled during a run, which
// keeps a second backup from starting inside the nested loop. The bar is reset on starting only,
// so it stays full after a finished backup.
void FrmZip::setRunning(BackupControl *control)
{
    m_running = control;
    const bool idle = control == nullptr;
    // The element type is spelled out because the list mixes line edits, check boxes and buttons,
    // from which no common type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{Text1, Text2, Text3, Text4, Text5, Check1, Check2, Check3, Command1, Command2, Command3})
        w->setEnabled(idle);
    cmdCancel->setEnabled(!idle);
    if (!idle)
        progress->setValue(0);
}

// Closing while a backup runs stops the backup; the screen stays until it has ended.
void FrmZip::reject()
{
    // Escape arrives here without a close event, so this check is needed besides the one in
    // closeEvent. The wish to close is not remembered: once the backup has stopped, the user has
    // to close again.
    if (m_running) {
        m_running->cancelRequested.store(true);
        return;
    }
    QDialog::reject();
}

void FrmZip::closeEvent(QCloseEvent *event)
{
    if (m_running) {
        m_running->cancelRequested.store(true);
        // A close event counts as accepted unless told otherwise; without this the window would
        // disappear while the worker is still running.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void FrmZip::Command2_Click()
{
    ui::guarded(QStringLiteral(" Command2_Click "), [] { ui::Messages::info(QStringLiteral("libzip ") + archive::zipLibraryVersion()); });
}

void FrmZip::Command3_Click()
{
    ui::guarded(QStringLiteral(" Command3_Click "), [this] { close(); });
}

} // namespace tarvelo::maintenance
