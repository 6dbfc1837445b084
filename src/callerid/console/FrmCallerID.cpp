#include "common/serial/SerialPort.h"
#include "callerid/console/FrmCallerID.h"

#include "callerid/console/CallerSettingsPanel.h"
#include "callerid/console/ConsoleLog.h"
#include "callerid/console/FormDemo.h"
#include "callerid/console/FrmView.h"
#include "callerid/console/frmPathData.h"
#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/ConsoleTexts.h"
#include "callerid/core/MakerDevice.h"
#include "common/core/DataFolder.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/device/CallerIdLibrary.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Screens.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "callerid/console/ConsoleRegister.h"
#include "callerid/console/LineLamps.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QToolBar>

namespace tarvelo::callerid {

namespace ct = console_texts;

namespace {

enum CallCol { CallColHidden, CallColLine, CallColNumber, CallColTime, CallColLastCall, CallColName, CallColAddress, CallColCount };

const QColor kActive(192, 255, 192);
const QColor kError(255, 128, 128);

void showStatus(QLabel *label, const QString &text, const QColor &colour)
{
    label->setText(text);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
}

} // namespace

void setupConsoleGrid(QTableWidget *grid)
{
    static const QVector<ui::GridColumn> columns = {
        {QString(), QString(), 0},
        {QStringLiteral("line"), texts::kHeaderLine, 1000},
        {QStringLiteral("number"), texts::kHeaderNumber, 2500},
        {QStringLiteral("time"), ct::kHeaderTime, 1400},
        {QStringLiteral("last"), ct::kHeaderLastCall, 2000},
        {QStringLiteral("name"), texts::kHeaderName, 3000},
        {QStringLiteral("address"), ct::kHeaderAddress, 9000},
    };
    grid->clear();
    grid->setRowCount(0);
    ui::setupGrid(grid, columns);
    grid->setColumnHidden(CallColHidden, true);
}

void showConsoleGridColumns(QTableWidget *grid, const CallerIdSettings &s)
{
    grid->setColumnHidden(CallColLastCall, !s.showLastCall);
    grid->setColumnHidden(CallColName, !s.linkCustomers);
    grid->setColumnHidden(CallColAddress, !s.showAddress);
}

void putConsoleCall(QTableWidget *grid, const ConsoleCall &call, bool showAddress)
{
    grid->insertRow(0);
    const QString name = call.customer ? call.customer->fullName() : QString();
    const QString address = call.customer && showAddress ? call.customer->address : QString();
    const QStringList cells = {QString(), call.lineWord, call.number, call.time, call.lastPurchase, name, address};
    for (int c = 0; c < CallColCount; ++c)
        grid->setItem(0, c, new QTableWidgetItem(cells.at(c)));
}

FrmCallerID::FrmCallerID(Session &session, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_callerId(session.database(db::Role::CallerId))
{
    setObjectName(QStringLiteral("FrmCallerID"));
    setWindowTitle(ct::kTitle);
    ui::Messages::setTitle(ct::kTitle);
    auto *central = new QWidget(this);
    setCentralWidget(central);
    panel = new CallerSettingsPanel(m_callerId, CallerSettingsPanel::Variant::Serial, central);
    GridId = new QTableWidget(central);
    GridId->setObjectName(QStringLiteral("GridId"));
    lblVazeyat = ui::namedLabel(central, QStringLiteral("lblVazeyat"), QString());
    lblVazeyat1 = ui::namedLabel(central, QStringLiteral("lblVazeyat1"), QString());
    showStatus(lblVazeyat, QString(), kError);
    showStatus(lblVazeyat1, QString(), kError);
    lblSaveStatus = ui::namedLabel(this, QStringLiteral("lblSaveStatus"), QString());
    statusBar()->addPermanentWidget(lblSaveStatus, 1);
    auto *lines = new QGridLayout;
    for (int i = 0; i < 8; ++i) {
        Shape[i] = ui::namedLabel(central, QStringLiteral("Shape%1").arg(i + 1), QString::number(i + 1));
        Shape[i]->setMinimumWidth(24);
        Shape[i]->setAlignment(Qt::AlignCenter);
        TxtOut[i] = ui::namedLineEdit(central, QStringLiteral("TxtOut%1").arg(i + 1));
        TxtOut[i]->setReadOnly(true);
        ui::wordsBox(TxtOut[i]); // what the line shows: a number dialled or its state
        lines->addWidget(Shape[i], 0, i);
        lines->addWidget(TxtOut[i], 1, i);
    }
    // The barring lists start empty on every start; nothing here fills them.
    List1 = new QListWidget(central);
    List1->setObjectName(QStringLiteral("List1"));
    List2 = new QListWidget(central);
    List2->setObjectName(QStringLiteral("List2"));
    List1->hide();
    List2->hide();
    ListStatus = new QListWidget(central);
    ListStatus->setObjectName(QStringLiteral("ListStatus"));
    ListStatus->setMaximumHeight(ListStatus->fontMetrics().height() * 4);
    cmdView = ui::namedButton(central, QStringLiteral("cmdView"), ct::kViewCalls);
    cmdDemo = ui::namedButton(central, QStringLiteral("cmdDemo"), QStringLiteral("FormDemo"));

    // The settings beside the calls, so the call grid, the status list and
    // the buttons stay on a 1024x768 screen.
    auto *layout = new QGridLayout(central);
    layout->addWidget(panel, 0, 1, 4, 1);
    layout->addWidget(lblVazeyat, 0, 0);
    layout->addWidget(lblVazeyat1, 1, 0);
    layout->addLayout(lines, 2, 0);
    layout->addWidget(GridId, 3, 0);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->addWidget(ListStatus, 4, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdDemo);
    layout->addLayout(buttons, 5, 0, 1, 2);
    cmdAshkhas = addConsoleRegisterButton(this, m_callerId);
    ui::Messages::setTitle(ct::kTitle);
    setupConsoleGrid(GridId);

    // A call the log cannot take yet waits in the writer's queue with the
    // time it rang; the status bar says so until every call is stored.
    m_writer = std::make_unique<CallLogWriter>(m_callerId);
    connect(m_writer.get(), &CallLogWriter::failed, this, [this](quint64, const QString &number, const QString &error) {
        showStatus(lblSaveStatus, ct::kCallWaiting + number, kError);
        note(ct::kCallNotSaved + number + QStringLiteral(" (") + error + QLatin1Char(')'));
    });
    connect(m_writer.get(), &CallLogWriter::stored, this, [this](quint64, const QString &number, qint64, int attempts) {
        if (attempts > 1)
            note(ct::kCallSavedLate + number);
        if (m_writer->pending() == 0 && lblSaveStatus->text().startsWith(ct::kCallWaiting))
            showStatus(lblSaveStatus, QString(), palette().color(QPalette::Window));
    });
    if (const int kept = m_writer->resumeKept(DataFolder::file(ct::kKeptCallsFile)))
        note(ct::kCallsResumed + QString::number(kept));

    connect(&m_one, &SerialCallerIdReader::boxEvent, this,
            [this](const BoxEvent &e) { handleBoxEvent(CallSource::DeviceOne, e); });
    connect(&m_two, &SerialCallerIdReader::boxEvent, this,
            [this](const BoxEvent &e) { handleBoxEvent(CallSource::DeviceTwo, e); });
    connect(panel, &CallerSettingsPanel::displayOptionsChanged, this,
            [this] { showConsoleGridColumns(GridId, panel->values()); });
    connect(panel, &CallerSettingsPanel::saved, this, [this](const CallerIdSettings &s) {
        ui::guarded(QStringLiteral("  "), [&] {
            startDevices(s);
            openHost(s);
        });
    });
    connect(panel, &CallerSettingsPanel::pathRequested, this, [this] { openPathForm(); });
    connect(cmdView, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral("  "), [this] { openCallViewer(); }); });
    connect(cmdDemo, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            if (!m_demo)
                m_demo = new FormDemo(m_session);
            // Opened from here as well, it starts with the stored settings
            // and its own device library, whatever this window's box is.
            if (!m_demo->started())
                m_demo->startLibrary();
            ui::fitToDesktop(m_demo);
            m_demo->show();
            m_demo->raise();
        });
    });
}

FrmCallerID::~FrmCallerID()
{
    delete m_demo;
    delete m_viewer;
}

void FrmCallerID::startUp()
{
    bool hasRow = false;
    ui::guarded(QStringLiteral("  "), [&] { hasRow = panel->loadStored(); });
    if (!hasRow) {
        ui::Messages::refuse(texts::kNoSettings);
        return;
    }
    const CallerIdSettings s = *panel->stored();
    ui::guarded(QStringLiteral("  "), [&] { startDevices(s); });
    showConsoleGridColumns(GridId, s);
    ui::guarded(QStringLiteral("  "), [&] { openHost(s); });
}

void FrmCallerID::startDevices(const CallerIdSettings &s)
{
    m_one.stop();
    m_two.stop();
    const BoxKind kind = s.box();
    if (kind == BoxKind::Library) {
        auto &library = device::CallerIdLibrary::instance();
        if (!m_demo)
            m_demo = new FormDemo(m_session); // hidden; takes the library's events
        m_demo->startLibrary();
        if (library.isOpen())
            showStatus(lblVazeyat, ct::kActive, kActive);
        else
            showStatus(lblVazeyat, ct::kOneInactive, kError);
        return;
    }
    if (kind == BoxKind::Soren)
        return; // both pollers stay stopped
    if (kind == BoxKind::Soroush) {
        showStatus(lblVazeyat, ct::kInactive, kError);
        auto device = createMakerDevice();
        device->OpenDevice(0); // the first answer is not read
        if (device->OpenDevice(0) == QLatin1String("Ok"))
            showStatus(lblVazeyat, ct::kActive, kActive);
        return;
    }
    const QString settingsText = s.bps > 0 ? QStringLiteral("%1,n,8,1").arg(s.bps) : portSettingsFor(kind, 0);
    const auto open = [&](SerialCallerIdReader &reader, int port, QLabel *label, const QString &on, const QString &off,
                          const QString &badPort) {
        try {
            reader.start(port, settingsText, kind, s.bps, s.numberRules());
            showStatus(label, on, kActive);
        } catch (const AppError &e) {
            if (e.number() == 8015)
                ui::Messages::refuse(ct::kPortNotRecognised);
            else if (e.number() == serial::kPortBusy)
                note(e.description()); // held by another program, not a bad port
            showStatus(label, e.number() == serial::kPortInvalid ? badPort : off, kError);
        }
    };
    open(m_one, s.port1, lblVazeyat, ct::kOneActive, ct::kOneInactive, ct::kOneInactiveBadPort);
    if (s.twoDevices)
        open(m_two, s.port2, lblVazeyat1, ct::kTwoActive, ct::kTwoInactive, ct::kTwoInactiveBadPort);
    else
        showStatus(lblVazeyat1, ct::kTwoInactive, kError);
}

void FrmCallerID::openHost(const CallerIdSettings &s)
{
    m_host.reset();
    const bool restaurant = s.hostKind == ct::kHostRestaurant;
    const bool store = s.hostKind == ct::kHostStore;
    if ((!restaurant && !store) || s.hostPath.trimmed().isEmpty())
        return;
    const db::Role role = restaurant ? db::Role::Main : db::Role::Sibling;
    m_host = db::Database::open(role, db::Location::parse(s.hostPath.trimmed(), role),
                                QStringLiteral("callerid-host-%1").arg(quintptr(this)));
}

ConsoleCallDesk FrmCallerID::desk() const
{
    return ConsoleCallDesk(m_callerId, m_host, panel->stored().value_or(panel->values()));
}

void FrmCallerID::setBarringLists(const QStringList &barred, const QStringList &allowed)
{
    List1->clear();
    List1->addItems(barred);
    List2->clear();
    List2->addItems(allowed);
}

void FrmCallerID::handleBoxEvent(CallSource source, const BoxEvent &e)
{
    // A noisy line must not hold up the next call: whatever goes wrong here
    // is noted in the status list, never shown in a box.
    try {
        if (e.kind == BoxEvent::Kind::Dropped) {
            note(ct::kDroppedFrame + e.frame);
            return;
        }
        const LineLamps lines{Shape, TxtOut};
        if (lines.showHook(e))
            return;
        SerialCallerIdReader &port = source == CallSource::DeviceTwo ? m_two : m_one;
        const int index = LineLamps::indexOf(e.line);
        if (e.kind == BoxEvent::Kind::Call) {
            // Stamped now, as it rings: the log may take it only later.
            const ConsoleCall call = desk().prepare(e.line, e.number, source, Clock::current().now());
            showCall(call);
            m_writer->enqueue(call.row);
        }
        // The cut and its release go to the box whose line it is.
        else if (e.kind == BoxEvent::Kind::Dialed && index >= 0 && lines.addDialled(index + 1, e.digit, List1, List2))
            port.cutThenRelease(index + 1);
    } catch (const std::exception &error) {
        note(eventFailure(error));
    }
}

void FrmCallerID::note(const QString &text)
{
    ListStatus->addItem(stampedLine(Clock::current().now(), text));
    ListStatus->scrollToBottom();
}

void FrmCallerID::showCall(const ConsoleCall &call)
{
    const CallerIdSettings s = panel->stored().value_or(panel->values());
    putConsoleCall(GridId, call, s.showAddress);
    // The status bar says what happened; the list keeps the details.
    if (!call.lookupError.isEmpty()) {
        showStatus(lblSaveStatus, ct::kLookupFailed + call.number, kError);
        note(ct::kLookupFailed + call.number + QStringLiteral(" (") + call.lookupError + QLatin1Char(')'));
    } else if (m_writer->pending() == 0) {
        showStatus(lblSaveStatus, QString(), palette().color(QPalette::Window));
    }
}

void FrmCallerID::openCallViewer()
{
    if (!m_viewer) {
        auto *viewer = new FrmView(m_callerId);
        viewer->showNames = [this] { return panel->chkAshkhas->isChecked(); };
        m_viewer = viewer;
    }
    ui::fitToDesktop(m_viewer);
    m_viewer->show();
    m_viewer->raise();
}

void FrmCallerID::openPathForm()
{
    frmPathData form(panel->cmbSoft->currentText(), this, panel->txtPath->text());
    ui::fitToDesktop(&form);
    if (form.exec() == QDialog::Accepted)
        panel->txtPath->setText(form.chosenPath());
}

void FrmCallerID::closeEvent(QCloseEvent *event)
{
    m_one.stop();
    m_two.stop();
    // The calls still waiting get the time one lock wait takes; those the
    // log still cannot take are kept for the next start, and the user told.
    // The library window's calls go the same way: it ends with this one.
    QList<CallLogWriter *> writers{m_writer.get()};
    if (m_demo)
        writers << &m_demo->callLog();
    const auto waiting = [&] {
        int n = 0;
        for (CallLogWriter *w : writers)
            n += w->pending();
        return n;
    };
    if (waiting() > 0) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (CallLogWriter *w : writers)
            w->waitUntilStored(db::Database::lockWaitMs() + 1000);
        QApplication::restoreOverrideCursor();
    }
    const QString file = DataFolder::file(ct::kKeptCallsFile);
    int kept = 0;
    for (CallLogWriter *w : writers)
        kept += w->keepWaiting(file);
    if (kept > 0)
        ui::Messages::info(ct::kCallsKept.arg(kept));
    if (waiting() > 0)
        ui::Messages::refuse(ct::kCallsKeptLost.arg(waiting()) + file);
    QMainWindow::closeEvent(event);
}

} // namespace tarvelo::callerid
