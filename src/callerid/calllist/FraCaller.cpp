/*
 * Shows incoming telephone calls in a grid, newest on top, and hands the chosen one to the order
 * screen through signals. Calls arrive in one of two ways, decided in load(): from a serial box
 * read here, or from a call log polled on a timer in central mode. Both ways look the caller up
 * through intake() and end in listCall(), but only calls from the serial box are queued for
 * storing through callLog(). The hidden boxes Text1 to Text4 carry the number rules and the port
 * from the stored settings, so startReader() fills them before the reader and later lookups use
 * them.
 */
#include "common/serial/SerialPort.h"
#include "callerid/calllist/FraCaller.h"

#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/SerialCallerIdReader.h"
#include "common/core/DataFolder.h"
#include "common/core/Figures.h"
#include "callerid/core/ConsoleTexts.h"
#include "callerid/core/CallLogWriter.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/CardReaderSwitch.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"

#include <QComboBox>
#include <QScopedValueRollback>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <cmath>

namespace tarvelo::callerid {

namespace {

// Positions shared by gridColumns(), the cell list in listCall() and the reading in
// selectedCall(). A column added or moved here has to change in all three; ColumnCount must stay
// last because it bounds the fill loop.
enum Column { ColHidden, ColLine, ColNumber, ColCode, ColName, ColLastPurchase, ColTime, ColYear, ColumnCount };

// One entry for each Column value, in the same order; the first, unnamed one is the hidden column
// that carries the raw line. Built once and then shared, because both the header setup and the
// fitting of widths need it.
const QVector<ui::GridColumn> &gridColumns()
{
    static const QVector<ui::GridColumn> columns = {
        {QString(), QString(), 0},
        {QStringLiteral("line"), texts::kHeaderLine, 400},
        {QStringLiteral("number"), texts::kHeaderNumber, 1200},
        {QStringLiteral("code"), texts::kHeaderCode, 900},
        {QStringLiteral("name"), texts::kHeaderName, 1800},
        {QStringLiteral("last"), texts::kHeaderLastPurchase, 1100},
        {QStringLiteral("time"), texts::kHeaderTime, 900},
        {QStringLiteral("year"), texts::kHeaderYearPurchases, 1100},
    };
    return columns;
}

// Software switches, by their Res_tblSetSoft column as the settings cache holds them.
const QString kCentralCallerId = QStringLiteral("chk19");      // calls come from the console's call log
const QString kCallerIdSeconds = QStringLiteral("cmbZamanCaller"); // poll period of that log
// Either of the next two flags makes load() pause the serial reader. This one also fixes the port
// settings in startReader().
const QString kWristbandOrders = QStringLiteral("chk13");
const QString kCardOrders = QStringLiteral("chk15");

// The caption of the reader's button while card orders hold its port.
const QString kReaderPausedForCards = QStringLiteral("كالر آي دي خاموش است (سفارش با كارت)");

const QColor kRunning(128, 255, 128);
const QColor kFailed(255, 128, 128);

// The palette colour alone may not show behind the button, so background filling is switched on
// with it. load() has to undo both when it pauses the reader.
void paint(QPushButton *button, const QColor &colour)
{
    QPalette p = button->palette();
    p.setColor(QPalette::Button, colour);
    button->setPalette(p);
    button->setAutoFillBackground(true);
}

} // namespace

// Builds the widgets and their connections only. Opening the port or starting the poll is left to
// load(), so the owner can first set the screen date and the paging.
FraCaller::FraCaller(Session &session, QWidget *parent) : QFrame(parent), m_session(session)
{
    setObjectName(QStringLiteral("FraCaller"));
    GridId = new QTableWidget(this);
    GridId->setObjectName(QStringLiteral("GridId"));
    cmdSefaresh = ui::namedButton(this, QStringLiteral("cmdSefaresh"), texts::kTakeCall);
    cmdDelTamas = ui::namedButton(this, QStringLiteral("cmdDelTamas"), texts::kDeleteCall);
    cmdEshterak = ui::namedButton(this, QStringLiteral("cmdEshterak"), texts::kRegisterCaller);
    cmdCallerID = ui::namedButton(this, QStringLiteral("cmdCallerID"), texts::kStartReader);
    cmdSetCaller = ui::namedButton(this, QStringLiteral("cmdSetCaller"), texts::kSettingsButton);
    cmdTedadCaller = new QComboBox(this);
    cmdTedadCaller->setObjectName(QStringLiteral("cmdTedadCaller"));
    cmdTedadCaller->setEditable(false); // chosen from its list only
    cmdTedadCaller->addItem(QStringLiteral("10"));
    Text1 = ui::namedLineEdit(this, QStringLiteral("Text1"));
    Text2 = ui::namedLineEdit(this, QStringLiteral("Text2"));
    Text3 = ui::namedLineEdit(this, QStringLiteral("Text3"));
    Text4 = ui::namedLineEdit(this, QStringLiteral("Text4"));
    // Starting values, in use until startReader() replaces them with the stored settings. In
    // central mode startReader() goes no further than a message, so they stay as they are.
    Text1->setText(QStringLiteral("98"));
    Text2->setText(QStringLiteral("21"));
    Text3->setText(QStringLiteral("8"));
    Text4->setText(QStringLiteral("1"));
    // Hidden but in use: intake() reads the first three, and startReader() reads all four.
    for (QLineEdit *box : {Text1, Text2, Text3, Text4})
        box->hide();
    // The stored number rules: the country's and city's codes as typed, the
    // local digits and the port as counts.
    ui::columnCodeBox(Text1, db::Role::CallerId, QStringLiteral("Res_CallerID"), QStringLiteral("Text1"), console_texts::kCaptionCountry);
    ui::columnCodeBox(Text2, db::Role::CallerId, QStringLiteral("Res_CallerID"), QStringLiteral("Text2"), console_texts::kCaptionCity);
    ui::amountBox(Text3, figures::field(figures::Kind::Long, console_texts::kCaptionLocalDigits, false));
    ui::amountBox(Text4, figures::field(figures::Kind::Long, {}, false));

    // On two rows beside the reader's button: beside the order form's tabs the
    // list has less than half of a 1024-pixel screen.
    auto *buttons = new QGridLayout;
    // A push button has a fixed height by default and would not fill the two rows it spans here.
    cmdCallerID->setSizePolicy(cmdCallerID->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    buttons->addWidget(cmdCallerID, 0, 0, 2, 1);
    buttons->addWidget(cmdSefaresh, 0, 1);
    buttons->addWidget(cmdDelTamas, 0, 2);
    buttons->addWidget(cmdEshterak, 0, 3);
    buttons->addWidget(cmdSetCaller, 1, 1);
    buttons->addWidget(ui::namedLabel(this, QStringLiteral("lblTedadCaller"), texts::kDisplayCount), 1, 2);
    buttons->addWidget(cmdTedadCaller, 1, 3);
    auto *layout = new QGridLayout(this);
    layout->addLayout(buttons, 0, 0);
    layout->addWidget(GridId, 1, 0);
    setGridHeader();

    // Without a selected call the click does nothing. What becomes of the row afterwards is
    // decided in callTaken(), not here.
    connect(cmdSefaresh, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdSefaresh_Click "), [this] {
            if (const auto call = selectedCall())
                emit takeCallRequested(*call);
        });
    });
    // Goes through the button instead of emitting the signal itself, so a double click has the
    // same guard and does nothing while the button is disabled.
    connect(GridId, &QTableWidget::cellDoubleClicked, this, [this] { cmdSefaresh->click(); });
    // A click, or a move with the keys, is the operator's pick; rows the list
    // inserts or removes are not.
    connect(GridId, &QTableWidget::cellPressed, this, [this] { m_operatorPicked = true; });
    // The signal's first argument is the new row, -1 when there is none, which ends the pick.
    // m_listing is set while the list changes itself, so those moves are passed over.
    connect(GridId, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (!m_listing)
            m_operatorPicked = row >= 0;
    });
    connect(cmdDelTamas, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdDelTamas_Click "), [this] { deleteSelectedCall(); }); });
    // With a call selected its number and code go along; an empty code becomes 0, the same value
    // as for no caller. With none selected the request goes out empty, but only if
    // m_registerWithoutCall allows it.
    connect(cmdEshterak, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdEshterak_Click "), [this] {
            if (const auto call = selectedCall())
                emit registerCallerRequested(call->number, call->code.toLongLong()); // the code the list looked up
            else if (m_registerWithoutCall)
                emit registerCallerRequested(QString(), 0);
        });
    });
    connect(cmdCallerID, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdCallerID_Click "), [this] { startReader(); }); });
    connect(cmdSetCaller, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdSetCaller_Click "), [this] {
            // The right is checked at the click and not when the button is built, so a change of
            // level during the session counts.
            if (!m_session.access.allows(9, 3)) {
                ui::Messages::info(texts::kNotAllowed);
                return;
            }
            emit settingsRequested();
        });
    });
    // Connected for both modes, but load() starts the timer only in central mode.
    connect(&m_pollTimer, &QTimer::timeout, this, &FraCaller::pollCallLog);
}

namespace {
// Calls of the order screens' own boxes that a close could not store yet.
const QString kKeptCallsFile = QStringLiteral("CallerIdWaitingOrders.json");
} // namespace

// A writer exists only if a call was to be stored. The file named here is the one callLog()
// resumes from, so the two must stay the same.
FraCaller::~FraCaller()
{
    // The log still locked: the calls wait for the next order screen.
    if (m_writer)
        m_writer->keepWaiting(DataFolder::file(kKeptCallsFile));
}

// Makes the writer on first use and keeps it until the frame is destroyed. startReader() calls
// this early to bring back kept calls, onBoxEvent() for each call to be stored.
CallLogWriter &FraCaller::callLog()
{
    if (!m_writer) {
        m_writer = std::make_unique<CallLogWriter>(m_session.main());
        connect(m_writer.get(), &CallLogWriter::failed, this, [this](quint64, const QString &number, const QString &error) {
            // m_logFailures decides whether an error is shown, so a log that stays locked need not
            // bring up a message at every try. A stored call reports success to the same object.
            if (m_logFailures.shouldReport(error))
                ui::Messages::refuse(console_texts::kCallWaiting + number);
        });
        connect(m_writer.get(), &CallLogWriter::stored, this, [this] { m_logFailures.succeeded(); });
        // Comes after both connections, so the outcome of the kept calls is heard too.
        m_writer->resumeKept(DataFolder::file(kKeptCallsFile));
    }
    return *m_writer;
}

// Takes effect with the next call or poll, since intake() is built anew each time.
void FraCaller::setScreenDate(const QString &date) { m_screenDate = date; }

// Refills the list of page sizes, which also puts the choice back on 10: a combo box that was
// empty selects its first item.
void FraCaller::setPagedPoll(bool on)
{
    m_paged = on;
    cmdTedadCaller->clear();
    cmdTedadCaller->addItem(QStringLiteral("10"));
    if (on)
        cmdTedadCaller->addItems({QStringLiteral("20"), QStringLiteral("30")});
}

// The year the session opened with, never typed here.
int FraCaller::fiscalYear() const { return m_session.fiscalYear.toInt(); }

// Built for each event or poll, never kept, so it always has the current rules, year and screen
// date. A digit count that is not a number becomes 0.
CallIntake FraCaller::intake() const
{
    // The hidden rule boxes hold what the stored settings wrote.
    const NumberRules rules{Text1->text().trimmed(), Text2->text().trimmed(), Text3->text().toInt()};
    return CallIntake(m_session.main(), rules, fiscalYear(), m_screenDate);
}

void FraCaller::setGridHeader()
{
    // Clears the header texts as well as the cells, so setupGrid() has to follow. Since
    // startReader() comes through here too, starting the reader empties the list and makes the
    // frame visible.
    GridId->clear();
    GridId->setRowCount(0);
    ui::setupGrid(GridId, gridColumns());
    GridId->setColumnHidden(ColHidden, true);
    show();
}

// Chooses the source of calls. Central mode returns early and never opens a serial port; otherwise
// the stored settings decide between a disabled button, a hidden frame and a started reader.
void FraCaller::load()
{
    m_central = m_session.settings.flag(kCentralCallerId);
    if (m_central) {
        cmdSetCaller->hide();
        // Without a caller-id connection there is neither a poller nor a running timer, and the
        // list stays empty.
        if (m_session.connections.has(db::Role::CallerId)) {
            m_poller = std::make_unique<CallLogPoller>(m_session.database(db::Role::CallerId));
            // startReader() does not load the settings in this mode, and callTaken() needs them to
            // know whether a taken call leaves the list.
            m_settings = CallerIdSettings::load(m_session.database(db::Role::CallerId));
            const double seconds = m_session.settings.number(kCallerIdSeconds);
            // Seconds become milliseconds: 2.5 gives 2500. Zero or a negative value gives one
            // second, since a timer with interval 0 would fire without pause.
            m_pollTimer.start(seconds > 0 ? int(std::lround(seconds * 1000)) : 1000);
        }
        return;
    }
    const auto row = CallerIdSettings::load(m_session.main());
    // No settings row leaves the frame visible with the button disabled; a row that says there is
    // no caller-id device hides the frame altogether.
    if (!row) {
        cmdCallerID->setEnabled(false);
    } else if (!row->haveCallerId) {
        cmdCallerID->setEnabled(false);
        hide();
    } else {
        startReader(true);
    }
    // Checked after the start, because only a reader that has been created can be paused. m_reader
    // is still null when startReader() was not reached or found no settings.
    if (m_reader && (m_session.settings.flag(kWristbandOrders)
                     || m_session.settings.flag(kCardOrders))) {
        m_reader->pause();
        // Paused, nothing reads calls: the button says so instead of
        // showing the reader's green.
        cmdCallerID->setPalette(QPalette());
        cmdCallerID->setAutoFillBackground(false);
        // On three lines: the row of buttons keeps to the width of a 1024-pixel screen.
        cmdCallerID->setText(QString(kReaderPausedForCards)
                                 .replace(QStringLiteral(" ("), QStringLiteral("\n("))
                                 .replace(QStringLiteral(" خاموش"), QStringLiteral("\nخاموش")));
    }
}

// Both tests are needed: m_reader stays set after a start that failed, so its presence does not
// mean that the port is open.
bool FraCaller::readerRunning() const { return m_reader && m_reader->isOpen(); }

// Runs from the button and, with onOpening set, from load(). The flag changes only how a port
// failure is told.
void FraCaller::startReader(bool onOpening)
{
    if (m_central) {
        ui::Messages::info(texts::kCentralModeActive);
        return;
    }
    // A second press while the port is open must not reach setGridHeader(), which would throw away
    // the listed calls.
    if (readerRunning())
        return;
    // Read again at each start, so changed settings take effect with the next press of the button.
    m_settings = CallerIdSettings::load(m_session.main());
    if (!m_settings) {
        ui::Messages::refuse(texts::kNoSettings);
        return;
    }
    Text1->setText(m_settings->countryCode);
    Text2->setText(m_settings->cityCode);
    Text3->setText(QString::number(m_settings->localDigits));
    Text4->setText(QString::number(m_settings->port1));
    setGridHeader();
    const BoxKind kind = m_settings->box();
    // Wristband orders fix the line at 9600 baud, no parity, 8 data bits and 1 stop bit, whatever
    // speed is stored. Otherwise the box kind and its stored speed decide.
    const QString portSettings = m_session.settings.flag(kWristbandOrders)
        ? QStringLiteral("9600,n,8,1")
        : portSettingsFor(kind, m_settings->bps);
    // Calls an earlier order screen could not store wait no longer than its reader.
    if (m_settings->saveCalls)
        callLog();
    m_reader = std::make_unique<SerialCallerIdReader>();
    // Connected before start(), so the first event after the port opens is not missed.
    connect(m_reader.get(), &SerialCallerIdReader::boxEvent, this, &FraCaller::onBoxEvent);
    try {
        // The hidden boxes hold what the stored settings wrote.
        m_reader->start(Text4->text().toInt(), portSettings, kind, m_settings->bps,
                        NumberRules{Text1->text(), Text2->text(), Text3->text().toInt()});
    } catch (const AppError &e) {
        // Only the two port failures are told here. Others go on to the caller, which for the
        // button is the guard around its click.
        if (e.number() != serial::kPortInvalid && e.number() != serial::kPortBusy)
            throw;
        paint(cmdCallerID, kFailed);
        // A port another program holds is busy, not invalid. Opening the
        // form tells it once a run; the button every time.
        const QString why = e.number() == serial::kPortBusy ? e.description() : texts::kInvalidPort;
        if (onOpening)
            ui::reportDeviceOnce(QStringLiteral("callerid:") + Text4->text(), why);
        else
            ui::Messages::refuse(why);
        // Returning here keeps the green colour below for a start that succeeded.
        return;
    }
    paint(cmdCallerID, kRunning);
}

// Other kinds of box event are passed over. The call is listed first and queued for the log
// second, so the operator sees it whatever happens to the storing.
void FraCaller::onBoxEvent(const BoxEvent &event)
{
    if (event.kind != BoxEvent::Kind::Call)
        return;
    // One intake serves both the lookup and the log row, so the two cannot differ in rules, year
    // or date.
    const CallIntake in = intake();
    ListedCall call;
    try {
        call = in.recognise(event.line, event.number);
    } catch (const AppError &) {
        // The call is listed even when the lookup fails.
        call.line = event.line;
        call.lineWord = lineWord(event.line);
        call.number = event.number;
    }
    listCall(call);
    if (!m_settings || !m_settings->saveCalls)
        return;
    // After a failed lookup the row is made from the line, its word and the number alone, so the
    // call still reaches the log.
    callLog().enqueue(in.logRow(call));
}

// Runs on each timer tick. An AppError is caught here and the timer keeps running, so the next
// tick tries again.
void FraCaller::pollCallLog()
{
    if (!m_poller)
        return;
    try {
        const CallIntake in = intake();
        // Paging off passes 0; otherwise the chosen text is the count, "20" giving 20.
        const int page = m_paged ? cmdTedadCaller->currentText().toInt() : 0; // a fixed list, not typed
        m_poller->pollOnce(
            [&](const LoggedCall &logged) {
                ListedCall call = in.recognise(logged.line, logged.number);
                // The paged list shows who called but not what they bought, so these three columns
                // are emptied before the row is made.
                if (m_paged) {
                    call.lastPurchase.clear();
                    call.lastTime.clear();
                    call.yearPurchases.clear();
                }
                listCall(call);
            },
            page);
        m_pollFailures.succeeded();
    } catch (const AppError &e) {
        if (m_pollFailures.shouldReport(e.description()))
            ui::Messages::error(e.number(), texts::kPollErrorPart, e.description());
    }
}

void FraCaller::listCall(const ListedCall &call)
{
    // Marks the grid changes below as the list's own, so even the automatic selection at the end
    // does not count as a pick. The old value comes back on every way out, an exception included.
    const QScopedValueRollback listing(m_listing, true);
    GridId->insertRow(0);
    // Must follow the order of Column. The first cell is empty because it belongs to the hidden
    // column.
    const QStringList cells = {QString(),  call.lineWord,     call.number,   call.code,
                               call.name, call.lastPurchase, call.lastTime, call.yearPurchases};
    for (int c = 0; c < ColumnCount; ++c)
        GridId->setItem(0, c, new QTableWidgetItem(cells.at(c)));
    // The visible cell shows only the line's word, so the raw line is kept as data on the hidden
    // cell, where selectedCall() finds it.
    GridId->item(0, 0)->setData(Qt::UserRole, call.line);
    ui::fitColumns(GridId, gridColumns());
    // A new call never takes the operator's pick away: an order must go to
    // the caller chosen, not to whoever rang last.
    if (!m_operatorPicked || GridId->currentRow() < 0)
        GridId->setCurrentCell(0, ColNumber);
}

int FraCaller::callCount() const { return GridId->rowCount(); }

// Rebuilds the call from the grid, which is the only place where listed calls are kept. Gives
// nothing when no row is current.
std::optional<ListedCall> FraCaller::selectedCall() const
{
    const int row = GridId->currentRow();
    if (row < 0 || row >= GridId->rowCount())
        return std::nullopt;
    // A cell without an item reads as empty text instead of a null pointer being followed.
    const auto cell = [&](int c) { return GridId->item(row, c) ? GridId->item(row, c)->text() : QString(); };
    ListedCall call;
    call.line = GridId->item(row, 0) ? GridId->item(row, 0)->data(Qt::UserRole).toString() : QString();
    call.lineWord = cell(ColLine);
    call.number = cell(ColNumber);
    call.code = cell(ColCode);
    call.name = cell(ColName);
    call.lastPurchase = cell(ColLastPurchase);
    call.lastTime = cell(ColTime);
    call.yearPurchases = cell(ColYear);
    return call;
}

// A row out of range is ignored. That includes the -1 that currentRow() gives when nothing is
// selected, so callTaken() can pass it on unchecked.
void FraCaller::removeRow(int row)
{
    if (row < 0 || row >= GridId->rowCount())
        return;
    // Removing the current row makes Qt move to a neighbouring one, and that move must not look
    // like the operator's choice.
    const QScopedValueRollback listing(m_listing, true);
    GridId->removeRow(row);
    m_operatorPicked = false; // the pick left the list
}

// Meant to follow a takeCallRequested that led to an order. The row goes only if the settings are
// loaded and say so; otherwise the call stays listed.
void FraCaller::callTaken()
{
    if (m_settings && m_settings->deleteTaken)
        removeRow(GridId->currentRow());
}

void FraCaller::deleteSelectedCall()
{
    if (!selectedCall())
        return;
    // The row number is read after the answer, not before. A picked row 2 becomes row 3 when a new
    // call is put in above it, and a number read earlier would then point to another caller.
    if (ui::Messages::question(texts::kDeleteCallQuestion))
        removeRow(GridId->currentRow());
}

} // namespace tarvelo::callerid
