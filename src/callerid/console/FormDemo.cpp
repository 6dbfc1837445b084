#include "callerid/console/FormDemo.h"

#include "callerid/console/CallerSettingsPanel.h"
#include "callerid/console/ConsoleLog.h"
#include "callerid/console/FrmCallerID.h"
#include "callerid/console/FrmView.h"
#include "callerid/console/frmPathData.h"
#include "callerid/core/CallerIdParser.h"
#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/ConsoleTexts.h"
#include "common/core/Clock.h"
#include "common/core/DataFolder.h"
#include "common/device/CallerIdLibrary.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/Screens.h"
#include "callerid/console/ConsoleRegister.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

namespace tarvelo::callerid {

namespace ct = console_texts;

namespace {

void status(QLabel *label, const QString &text, const QColor &colour)
{
    label->setText(text);
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
}

} // namespace

FormDemo::FormDemo(Session &session, QWidget *parent)
    : QMainWindow(parent), m_session(session), m_callerId(session.database(db::Role::CallerId))
{
    setObjectName(QStringLiteral("FormDemo"));
    setWindowTitle(ct::kDemoTitle);
    auto *central = new QWidget(this);
    setCentralWidget(central);
    panel = new CallerSettingsPanel(m_callerId, CallerSettingsPanel::Variant::Library, central);
    m_writer = std::make_unique<CallLogWriter>(m_callerId);
    connect(m_writer.get(), &CallLogWriter::failed, this, [this](quint64, const QString &number, const QString &error) {
        describe(0, ct::kCallNotSaved + number + QStringLiteral(" (") + error + QLatin1Char(')'), Clock::current().now());
    });
    connect(m_writer.get(), &CallLogWriter::stored, this, [this](quint64, const QString &number, qint64, int attempts) {
        if (attempts > 1)
            describe(0, ct::kCallSavedLate + number, Clock::current().now());
    });
    lblVazeyat = ui::namedLabel(central, QStringLiteral("lblVazeyat"), QString());
    GridId = new QTableWidget(central);
    GridId->setObjectName(QStringLiteral("GridId"));
    chkView = ui::namedCheckBox(central, QStringLiteral("chkView"), ct::kShowLog);
    fraLog = new QFrame(central);
    fraLog->setObjectName(QStringLiteral("fraLog"));
    ListLog = new QListWidget(fraLog);
    ListLog->setObjectName(QStringLiteral("ListLog"));
    ListDescription = new QListWidget(fraLog);
    ListDescription->setObjectName(QStringLiteral("ListDescription"));
    ButtonInfo = ui::namedButton(fraLog, QStringLiteral("ButtonInfo"), QStringLiteral("Info"));
    ButtonClearDescription = ui::namedButton(fraLog, QStringLiteral("ButtonClearDescription"), QStringLiteral("Clear Description"));
    ButtonClearLog = ui::namedButton(fraLog, QStringLiteral("ButtonClearLog"), QStringLiteral("Clear Log"));
    ComboPlay = new QComboBox(fraLog);
    ComboPlay->setObjectName(QStringLiteral("ComboPlay"));
    ComboPlay->addItem(QStringLiteral("Off"));
    for (int i = 1; i <= 8; ++i)
        ComboPlay->addItem(QString::number(i));
    auto *logLayout = new QGridLayout(fraLog);
    logLayout->addWidget(ListLog, 0, 0, 1, 2);
    logLayout->addWidget(ListDescription, 0, 2, 1, 2);
    logLayout->addWidget(ButtonInfo, 1, 0);
    logLayout->addWidget(ButtonClearDescription, 1, 1);
    logLayout->addWidget(ButtonClearLog, 1, 2);
    logLayout->addWidget(ui::namedLabel(fraLog, QStringLiteral("LabelPlayLine"), QStringLiteral("Play Line:")), 2, 0);
    logLayout->addWidget(ComboPlay, 2, 1);
    fraLog->hide();
    auto *layout = new QGridLayout(central);
    layout->addWidget(lblVazeyat, 0, 0);
    layout->addWidget(panel, 0, 1, 2, 1);
    layout->addWidget(chkView, 1, 0);
    layout->addWidget(GridId, 2, 0, 1, 2);
    layout->addWidget(fraLog, 3, 0, 1, 2);
    addConsoleRegisterButton(this, m_callerId);
    ui::Messages::setTitle(ct::kTitle);
    setupConsoleGrid(GridId);

    connect(chkView, &QCheckBox::toggled, fraLog, &QWidget::setVisible);
    connect(panel, &CallerSettingsPanel::displayOptionsChanged, this,
            [this] { showConsoleGridColumns(GridId, panel->values()); });
    // A save here changes no device; the host database follows the row.
    connect(panel, &CallerSettingsPanel::saved, this,
            [this](const CallerIdSettings &s) { ui::guarded(QStringLiteral("  "), [&] { openHost(s); }); });
    connect(panel, &CallerSettingsPanel::pathRequested, this, [this] {
        frmPathData form(panel->cmbSoft->currentText(), this, panel->txtPath->text());
        ui::fitToDesktop(&form);
        if (form.exec() == QDialog::Accepted)
            panel->txtPath->setText(form.chosenPath());
    });
    connect(ButtonInfo, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [] { ui::Messages::info(device::CallerIdLibrary::instance().info()); });
    });
    connect(ButtonClearDescription, &QPushButton::clicked, ListDescription, &QListWidget::clear);
    connect(ButtonClearLog, &QPushButton::clicked, ListLog, &QListWidget::clear);
    connect(ComboPlay, &QComboBox::activated, this, [this](int index) {
        ui::guarded(QStringLiteral("  "), [index] { device::CallerIdLibrary::instance().playLine(index); });
    });
}

void FormDemo::startLibrary()
{
    m_started = true;
    bool hasRow = false;
    ui::guarded(QStringLiteral("  "), [&] { hasRow = panel->loadStored(); });
    if (hasRow) {
        showConsoleGridColumns(GridId, *panel->stored());
        ui::guarded(QStringLiteral("  "), [&] { openHost(*panel->stored()); });
    }
    auto &library = device::CallerIdLibrary::instance();
    bool open = false;
    ui::guarded(QStringLiteral("  "), [&] { open = library.open(); });
    status(lblVazeyat, open ? ct::kActive : ct::kOneInactive, open ? QColor(192, 255, 192) : QColor(255, 128, 128));
    if (open && !m_connected) {
        connect(&library, &device::CallerIdLibrary::event, this, &FormDemo::CIDR_Event);
        m_connected = true;
        QDir(DataFolder::path()).mkpath(QStringLiteral("Calls"));
    }
}

void FormDemo::openHost(const CallerIdSettings &s)
{
    m_host.reset();
    const bool restaurant = s.hostKind == ct::kHostRestaurant;
    if ((!restaurant && s.hostKind != ct::kHostStore) || s.hostPath.trimmed().isEmpty())
        return;
    const db::Role role = restaurant ? db::Role::Main : db::Role::Sibling;
    m_host = db::Database::open(role, db::Location::parse(s.hostPath.trimmed(), role),
                                QStringLiteral("callerid-demo-host-%1").arg(quintptr(this)));
}

QString FormDemo::GenerateFileName(int line) const
{
    const QDateTime t = Clock::current().now();
    return QDir(DataFolder::path()).filePath(QStringLiteral("Calls/") + t.toString(QStringLiteral("MM-dd-yyyy-HH-mm-ss"))
                                             + QStringLiteral("[%1].mp3").arg(line));
}

void FormDemo::CIDR_Event(int line, const QString &text)
{
    m_waiting.enqueue({line, text, Clock::current().now()});
    if (m_busy)
        return;
    m_busy = true;
    while (!m_waiting.isEmpty()) {
        const Arrived event = m_waiting.dequeue();
        try {
            handle(event);
        } catch (const std::exception &error) {
            describe(event.line, eventFailure(error), event.at);
        }
    }
    m_busy = false;
}

void FormDemo::describe(int line, const QString &description, const QDateTime &at)
{
    ListDescription->addItem(stampedLine(at, (line > 0 ? QStringLiteral("[%1] ").arg(line) : QString()) + description));
}

void FormDemo::handle(const Arrived &event)
{
    const int line = event.line;
    const QString &text = event.text;
    const auto describe = [&](int l, const QString &description) { FormDemo::describe(l, description, event.at); };
    ListLog->addItem(logTime(event.at) + QStringLiteral(": ") + QString::number(line) + QStringLiteral(" -> ") + text);
    const LibraryEvent e = parseLibraryEvent(line, text);
    auto &library = device::CallerIdLibrary::instance();
    const auto stop = [&] { library.recordLine(line, QString(), QString()); };
    using K = LibraryEvent::Kind;
    switch (e.kind) {
    case K::Connected:
        describe(0, QStringLiteral("Device Connected"));
        return;
    case K::Disconnected:
        describe(0, QStringLiteral("Device Disconnected"));
        return;
    case K::Malformed:
        describe(line, ct::kDroppedFrame + text.left(40));
        return;
    case K::Call: {
        describe(line, QStringLiteral("CallerID: ") + e.number + QStringLiteral("  DateTime: ") + e.when);
        QString number = e.number;
        const QString city = panel->Text2->text();
        if (!city.isEmpty() && number.startsWith(city))
            number.remove(0, city.size());
        if (number.isEmpty())
            return;
        const CallerIdSettings s = panel->stored().value_or(panel->values());
        const ConsoleCall call =
            ConsoleCallDesk(m_callerId, m_host, s).prepare(QString::number(line), number, CallSource::Library, event.at);
        putConsoleCall(GridId, call, s.showAddress);
        m_writer->enqueue(call.row);
        if (!call.lookupError.isEmpty())
            describe(line, ct::kLookupFailed + number + QStringLiteral(" (") + call.lookupError + QLatin1Char(')'));
        return;
    }
    case K::Key:
        describe(line, QStringLiteral("Pressed Key: ") + e.key);
        return;
    case K::LineDisconnected:
        describe(line, QStringLiteral("Line Disconnected"));
        stop();
        return;
    case K::Unavailable:
        describe(line, QStringLiteral("Line not available (Device Disconnected)"));
        stop();
        return;
    case K::HookOff:
        describe(line, QStringLiteral("Hook Off"));
        library.recordLine(line, GenerateFileName(line), QString());
        return;
    case K::HookOn:
        describe(line, QStringLiteral("Hook On (OffTime=") + e.seconds + QStringLiteral("s) (Dialed=") + e.dialled
                           + QStringLiteral(")"));
        stop();
        return;
    case K::Ring:
        describe(line, QStringLiteral("Ring (") + e.rings + QStringLiteral(" times)"));
        return;
    case K::Recording:
        describe(line, QStringLiteral("Saving to file: ") + e.file);
        return;
    case K::RecordingStopped:
        describe(line, QStringLiteral("Save Stopped!"));
        return;
    case K::Other:
        return;
    }
}

void FormDemo::closeEvent(QCloseEvent *event)
{
    // Closing only hides the window: it keeps taking the library's events.
    hide();
    event->ignore();
}

} // namespace tarvelo::callerid
