/*
 * Runs one dialog in either of two modes, building only the widgets of the mode it was opened in.
 * In deletion mode the checked options become a set, the user's right and the typed year are
 * checked, a question is asked, and DataDeletion does the work. In remote mode a click exports the
 * menu, recovers earlier claims, starts a timer and hides the form; each tick then imports through
 * RemoteOrderExchange until the stop button or closing the form ends it. The timer's own state
 * tells whether the import is running, and setRunning() is the one place that changes it.
 */
#include "common/maintenance/managedata/FrmManageData.h"
#include "common/ui/NumberBoxes.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/managedata/DataDeletion.h"
#include "common/maintenance/remote/RemoteOrderExchange.h"
#include "common/print/Printers.h"
#include "common/report/FileDialogs.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/Screens.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvelo::maintenance {

namespace {
// The past year to delete, as its box and the delete read it.
reader::Field pastYearField()
{
    reader::Field year{QStringLiteral("سال مالي"), false};
    // The limit also keeps the value well inside an int, to which the delete click converts it.
    year.most = 9999;
    return year;
}

QRadioButton *option(const QString &name, const QString &caption)
{
    auto *o = new QRadioButton(caption);
    o->setObjectName(name);
    return o;
}

// A frame of options of which at most one is chosen; none at first.
QGroupBox *frame(QWidget *owner, const QString &caption, const QList<QRadioButton *> &options)
{
    auto *box = new QGroupBox(caption);
    auto *layout = new QVBoxLayout(box);
    auto *group = new QButtonGroup(owner);
    // Exclusivity holds within one frame only, so a single click on the delete button can carry an
    // option from several frames, say Res02 with Res05. In an exclusive group a click cannot
    // uncheck the checked button, so a choice can only be moved to another option of its frame.
    group->setExclusive(true);
    for (QRadioButton *o : options) {
        group->addButton(o);
        layout->addWidget(o);
    }
    return box;
}

} // namespace

FrmManageData::FrmManageData(Session &session, int mode, QWidget *parent)
    : QDialog(parent), m_session(session), m_mode(mode)
{
    setObjectName(QStringLiteral("FrmManageData"));
    setLayoutDirection(Qt::RightToLeft);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);

    // Made in both modes, since closeEvent() reaches it through setRunning() whichever tab exists.
    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    connect(Timer, &QTimer::timeout, this, [this] { Timer_Timer(); });

    // Only the tab of the mode the form was opened in exists.
    if (m_mode == RemoteOrders) {
        // The other mode's widget pointers stay null, so code shared by both modes must test them
        // or branch on m_mode first. Any mode value other than RemoteOrders gives the deletion
        // tab.
        SSTab1->addTab(buildRemoteTab(), QStringLiteral("Pockect PC Tools"));
        setWindowTitle(texts::CaptionRemote);
    } else {
        SSTab1->addTab(buildDeletionTab(), texts::TabCleanup);
        setWindowTitle(texts::CaptionDeletion);
    }
    // Has to follow the building of the tab, as it fills the boxes made there.
    Form_Load();
}

QWidget *FrmManageData::buildDeletionTab()
{
    // Created without a parent; addTab() in the constructor hands it to the tab widget.
    auto *tab = new QWidget;
    auto *l = new QVBoxLayout(tab);
    optRes01 = option(QStringLiteral("optRes01"), texts::OptRes01);
    optRes02 = option(QStringLiteral("optRes02"), texts::OptRes02);
    optRes03 = option(QStringLiteral("optRes03"), texts::OptRes03);
    optRes04 = option(QStringLiteral("optRes04"), texts::OptRes04);
    optRes05 = option(QStringLiteral("optRes05"), texts::OptRes05);
    optRes06 = option(QStringLiteral("optRes06"), texts::OptRes06);
    optRes07 = option(QStringLiteral("optRes07"), texts::OptRes07);
    optRes08 = option(QStringLiteral("optRes08"), texts::OptRes08);
    optRes09 = option(QStringLiteral("optRes09"), texts::OptRes09);
    optRes12 = option(QStringLiteral("optRes12"), texts::OptRes12);
    optRes10 = option(QStringLiteral("optRes10"), texts::OptRes10);
    optRes11 = option(QStringLiteral("optRes11"), texts::OptRes11);
    optDelYear = option(QStringLiteral("optDelYear"), texts::OptDelYear);
    // No accounting tables are emptied from here: those options are shown
    // but cannot be chosen, so choosing them never reports a deletion.
    for (QRadioButton *o : {optRes08, optRes09, optRes12})
        o->setEnabled(false);
    l->addWidget(frame(this, texts::FrameRestaurant, {optRes01, optRes02, optRes03, optRes04}));
    l->addWidget(frame(this, texts::FrameStock, {optRes05, optRes06, optRes07}));
    l->addWidget(frame(this, texts::FrameAccounting, {optRes08, optRes09, optRes12}));
    l->addWidget(frame(this, texts::FrameHall, {optRes10, optRes11}));
    auto *years = frame(this, texts::FramePastYears, {optDelYear});
    cmbYear = new QComboBox;
    cmbYear->setObjectName(QStringLiteral("cmbYear"));
    // Editable, so a year that is not in the list can be typed; the click therefore reads the text
    // and not the selected index.
    cmbYear->setEditable(true);
    ui::amountBox(cmbYear->lineEdit(), pastYearField());
    years->layout()->addWidget(cmbYear);
    l->addWidget(years);
    cmdAmaliyat = new QPushButton(texts::DeleteData);
    cmdAmaliyat->setObjectName(QStringLiteral("cmdAmaliyat"));
    l->addWidget(cmdAmaliyat);
    connect(cmdAmaliyat, &QPushButton::clicked, this, [this] { cmdAmaliyat_Click(); });
    return tab;
}

QWidget *FrmManageData::buildRemoteTab()
{
    auto *tab = new QWidget;
    auto *l = new QVBoxLayout(tab);
    l->addWidget(new QLabel(texts::LabelDataPath));
    auto *pathRow = new QHBoxLayout;
    txtDataPath = new QLineEdit;
    txtDataPath->setObjectName(QStringLiteral("txtDataPath"));
    ui::wordsBox(txtDataPath); // a folder's path, as typed or chosen
    txtDataPath->setLayoutDirection(Qt::LeftToRight);
    // Room for a folder path, not a few letters of it.
    txtDataPath->setMinimumWidth(300);
    cmdPath = new QPushButton(texts::ChoosePath);
    cmdPath->setObjectName(QStringLiteral("cmdPath"));
    pathRow->addWidget(txtDataPath);
    pathRow->addWidget(cmdPath);
    l->addLayout(pathRow);
    l->addWidget(new QLabel(texts::LabelKitchenPrinter));
    cmbPrinter = new QComboBox;
    cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
    l->addWidget(cmbPrinter);
    cmdRun = new QPushButton(texts::LoadData);
    cmdRun->setObjectName(QStringLiteral("cmdRun"));
    l->addWidget(cmdRun);
    cmdStop = new QPushButton(texts::StopImport);
    cmdStop->setObjectName(QStringLiteral("cmdStop"));
    // Enabled by setRunning() only while the import timer runs.
    cmdStop->setEnabled(false);
    l->addWidget(cmdStop);
    connect(cmdPath, &QPushButton::clicked, this, [this] { cmdPath_Click(); });
    connect(cmdRun, &QPushButton::clicked, this, [this] { cmdRun_Click(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { cmdStop_Click(); });
    return tab;
}

void FrmManageData::Form_Load()
{
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        if (m_mode == RemoteOrders) {
            txtDataPath->setText(RemoteOrderExchange(m_session).storedFolder());
            cmbPrinter->clear();
            cmbPrinter->addItems(print::Printers::current().names());
            // Filling an empty combo box selects its first entry. Clearing that makes the user
            // pick a printer, because cmdRun_Click() refuses an empty one.
            cmbPrinter->setCurrentIndex(-1);
        } else {
            cmbYear->clear();
            cmbYear->addItems(DataDeletion(m_session).fiscalYears());
            // Without this the first year of the ascending list, the oldest, would stand ready for
            // deletion. The edit text is cleared as well, so the box starts empty.
            cmbYear->setCurrentIndex(-1);
            cmbYear->setEditText(QString());
        }
    });
}

void FrmManageData::cmdAmaliyat_Click()
{
    ui::guarded(QStringLiteral(" cmdAmaliyat_Click "), [this] {
        QSet<DeletionOption> chosen;
        // A new option needs its pair here as well as its button, or checking it has no effect.
        // The three disabled accounting buttons have none.
        const QVector<QPair<QRadioButton *, DeletionOption>> map{
            {optRes01, DeletionOption::Res01}, {optRes02, DeletionOption::Res02}, {optRes03, DeletionOption::Res03},
            {optRes04, DeletionOption::Res04}, {optRes05, DeletionOption::Res05}, {optRes06, DeletionOption::Res06},
            {optRes07, DeletionOption::Res07}, {optRes10, DeletionOption::Res10}, {optRes11, DeletionOption::Res11},
            {optDelYear, DeletionOption::DelYear}};
        for (const auto &[button, opt] : map)
            if (button->isChecked())
                chosen.insert(opt);
        // With nothing chosen there is nothing to ask about.
        if (chosen.isEmpty())
            return;
        // A user who may not delete is told so, not warned first.
        DataDeletion(m_session).requireRight();
        // The year is read before the question: a typo is refused, never asked about.
        int year = 0;
        // The box is read only when the year option is checked, so a bad entry in it does not hold
        // up other deletions. Otherwise year stays 0, which run() does not use.
        if (chosen.contains(DeletionOption::DelYear)) {
            const reader::Reading typed = reader::amount(cmbYear->currentText(), pastYearField());
            if (!typed.ok()) {
                ui::Messages::refuse(typed.refusal);
                ui::focusBackAfterRefusal(cmbYear);
                return;
            }
            year = int(typed.value);
        }
        if (!ui::Messages::question(texts::DeleteQuestion1 + QLatin1Char('\r') + texts::DeleteQuestion2, false, ui::Messages::Kind::Error))
            return;
        // If an option fails, the exception skips the message below, though options that ran
        // before it stay deleted.
        const int deleted = DataDeletion(m_session).run(chosen, year);
        // Only a deletion that removed something is reported as done; one
        // that found nothing says so rather than nothing.
        ui::Messages::info(deleted > 0 ? texts::DeleteDone : texts::DeleteNothing);
    });
}

void FrmManageData::cmdPath_Click()
{
    ui::guarded(QStringLiteral(" cmdPath_Click "), [this] {
        const QString picked =
            report::FileDialogs::current().openFileName(this, texts::ChoosePath, txtDataPath->text(), QStringLiteral("*.*"));
        // A cancelled choice keeps the folder that was stored.
        if (picked.isEmpty())
            return;
        const QString folder = QDir::toNativeSeparators(QFileInfo(picked).absolutePath()) + QDir::separator();
        txtDataPath->setText(folder);
        RemoteOrderExchange(m_session).storeFolder(folder);
    });
}

void FrmManageData::cmdRun_Click()
{
    ui::guarded(QStringLiteral(" cmdRun_Click "), [this] {
        // Checked before anything is exported, because the timer's imports take their printer from
        // this box.
        if (cmbPrinter->currentText().isEmpty()) {
            ui::Messages::warning(texts::ChoosePrinter);
            return;
        }
        const RemoteOrderExchange exchange(m_session);
        try {
            // The export comes first, and a failure returns before the timer is started, so the
            // form stays open with the import off.
            exchange.exportMenu(txtDataPath->text());
        } catch (const AppError &e) {
            // A menu file that cannot be written: the export's own message.
            if (e.number() == errors::BadFileName)
                ui::Messages::refuse(texts::ExportFailed);
            else
                ui::Messages::error(e.number(), QStringLiteral(" "), e.description());
            return;
        }
        ui::Messages::info(texts::FilesLoaded);
        // Claims are recovered before the first tick can import anything, and the user is told
        // which ones while the form is still visible.
        const QStringList recovered = exchange.recoverClaims(txtDataPath->text());
        if (!recovered.isEmpty())
            ui::Messages::info(texts::ClaimsRecovered + QLatin1Char('\n') + recovered.join(QLatin1Char('\n')));
        // Started before hiding, so the form already carries its runs-while-hidden mark when it
        // disappears. hide() sends no close event, so closeEvent() does not stop the timer.
        setRunning(true);
        hide();
    });
}

void FrmManageData::cmdStop_Click()
{
    ui::guarded(QStringLiteral(" cmdStop_Click "), [this] { setRunning(false); });
}

bool FrmManageData::importRunning() const { return Timer->isActive(); }

void FrmManageData::setRunning(bool running)
{
    // The timer repeats, and the first tick comes five seconds after the start, not at once.
    // Starting it again while active restarts that wait.
    if (running)
        Timer->start(5000);
    else
        Timer->stop();
    // While it imports the screen stays the one open screen of its name,
    // hidden or not, and closing every screen stops it.
    setProperty(ui::kRunsWhileHidden, running);
    // Null in deletion mode, where closing the form still comes through here.
    if (cmdStop)
        cmdStop->setEnabled(running);
}

void FrmManageData::closeEvent(QCloseEvent *event)
{
    // Closing ends the import, unlike hiding. In deletion mode the timer is idle and stopping it
    // changes nothing.
    setRunning(false);
    QDialog::closeEvent(event);
}

void FrmManageData::Timer_Timer()
{
    // A tick that comes while an earlier one still shows its message waits.
    if (m_importing)
        return;
    // A message box runs its own event loop, so the timer goes on firing beneath it. The flag
    // turns those ticks away and is cleared once the message has been dismissed, letting the next
    // tick import again.
    m_importing = true;
    ui::guarded(QStringLiteral(" Timer_Timer "), [this] {
        // One importNext() call is made per tick. Folder and printer are read from the boxes each
        // time, so a change made during the import takes effect at the next tick.
        const auto r = RemoteOrderExchange(m_session).importNext(txtDataPath->text(), cmbPrinter->currentText());
        // A refusal is shown but does not stop the timer, so the next tick tries again. An order
        // that was imported but not printed is reported too; other outcomes pass in silence.
        if (r.status == RemoteOrderExchange::Status::Refused)
            ui::Messages::error(errors::BadFileName, QStringLiteral(" Timer_Timer "), r.error);
        else if (r.status == RemoteOrderExchange::Status::Imported && !r.printed)
            ui::Messages::error(errors::General, QStringLiteral(" Timer_Timer "), r.error);
    });
    m_importing = false;
}

} // namespace tarvelo::maintenance
