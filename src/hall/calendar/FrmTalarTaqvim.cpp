/*
 * Shows the days of a fiscal year in one grid and the current day's contracts in a second, and
 * lets the user mark special days or choose the working day. Days come from WorkCalendar through
 * listFromToday() or applyFilter() and reach the screen in fillDays(), which also keeps them with
 * their versions in m_days. Moving the current row runs showDayContracts(); F2 runs
 * editSpecialDay(), whose panel saveSpecialDay() writes back. Both writes pass the version the
 * user was shown, so a write can be refused when another workstation has changed the row since.
 * Handlers that read or write data run inside ui::guarded().
 */
#include "hall/calendar/FrmTalarTaqvim.h"
#include "common/ui/Screens.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/core/AppError.h"
#include "hall/common/ShownRecord.h"
#include "hall/core/HallTexts.h"

#include "app/shell/ModeGlobals.h"
#include "app/shell/ScreenPresenter.h"
#include "common/ui/Grid.h"
#include "common/ui/NamedWidgets.h"
#include "common/calendar/Jalali.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::hall {

namespace {
const QString kFormLoad = QStringLiteral(" Form_Load ");
const QString kFillGrid = QStringLiteral(" FillGridMaster ");
const QString kContractForm = QStringLiteral("FrmTalaQarardad");

// Day grid columns: 0 key (hidden), 1 day, 2 date, 3 special, 4 occasion, 5 year (hidden), 6 working day.
enum DayColumn { ColId, ColDay, ColDate, ColSpecial, ColOccasion, ColYear, ColWorking, DayColumns };
// The tick is plain text in a read-only cell, not a check state; the special column also stores
// its bool under Qt::UserRole.
const QString kTicked = QStringLiteral("☑");
const QString kEmptyBox = QStringLiteral("☐");
// Compared with CalendarDay::dayName in fillDays(), so it must match the calendar's spelling
// letter for letter, or Fridays lose their tint.
const QString kFriday = QStringLiteral("جمعه");
const int kMostDaysOfAYear = 366; // a leap year's

using ui::named;


// Converts a width in twips, 1440 to the inch, to pixels at 96 to the inch. The multiplication
// must come first in integer arithmetic: 2000 gives 192000 / 1440 = 133, while 96 / 1440 alone
// would be 0.
int twips(int value) { return value * 96 / 1440; }
} // namespace

// Only the value WorkingDay (2) gives the working-day view; any other calendarMode gives the
// ordinary one. The widgets and connections are made before load() runs near the end, because
// load() fills the year box and the day grid.
FrmTalarTaqvim::FrmTalarTaqvim(Session &session, int calendarMode, QWidget *parent)
    : QDialog(parent), m_session(session), m_calendar(session), m_workingView(calendarMode == WorkingDay)
{
    setObjectName(QStringLiteral("FrmTalarTaqvim"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kCalendarCaption);

    cmbYear = named(new QComboBox(this), "cmbYear");
    cmbMonth = named(new QComboBox(this), "cmbMonth");
    // The blank first entry makes the combo index equal the month number: it takes index 0, the
    // first month sits at 1, and applyFilter() passes the index on unchanged.
    cmbMonth->addItem(QString());
    cmbMonth->addItems(WorkCalendar::monthNames());
    optAll = named(new QRadioButton(QStringLiteral("همه روزها نمايش داده شود"), this), "optAll");
    optNoMarasem = named(new QRadioButton(QStringLiteral("نمايش روزهاي فاقد مراسم"), this), "optNoMarasem");
    optMarasem = named(new QRadioButton(QStringLiteral("نمايش روزهاي داراي مراسم"), this), "optMarasem");
    // This is also the filter of the working-day view: load() hides the other two options there,
    // so applyFilter() asks for all days.
    optAll->setChecked(true);
    cmdResfresh = named(new QPushButton(QStringLiteral("اعمال فيلتر"), this), "cmdResfresh");
    cmdQarardad = named(new QPushButton(QStringLiteral("مديريت قرارداد"), this), "cmdQarardad");
    cmdRozKari = named(new QPushButton(QStringLiteral("ايجاد روزکاري - F3"), this), "cmdRozKari");
    for (QPushButton *b : {cmdResfresh, cmdQarardad, cmdRozKari})
        b->setCursor(Qt::PointingHandCursor);
    auto *hint = new QLabel(QStringLiteral("ايجاد و ويرايش ايام خاص F2"), this);

    GridMaster = named(new QTableWidget(this), "GridMaster");
    ui::keepRowsInView(GridMaster);
    GridMaster->setColumnCount(DayColumns);
    GridMaster->setHorizontalHeaderLabels({QString(), QStringLiteral("ايام"), QStringLiteral("تاريخ"), QStringLiteral("ايام خاص"),
                                           QStringLiteral("شرح مناسبت"), QString(), QStringLiteral("روزکاري")});
    GridMaster->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridMaster->setSelectionMode(QAbstractItemView::SingleSelection);
    GridMaster->setColumnHidden(ColId, true);
    GridMaster->setColumnHidden(ColYear, true);
    GridMaster->setColumnHidden(ColWorking, !m_workingView);
    // The row numbers keep the room of a whole year's days, however few the list holds.
    GridMaster->setRowCount(kMostDaysOfAYear);
    GridMaster->verticalHeader()->setMinimumWidth(GridMaster->verticalHeader()->sizeHint().width());
    // The blank rows served only to measure the row-number header. Its minimum width is now fixed
    // and outlives them; askRoomForDays() counts on it.
    GridMaster->setRowCount(0);
    // Each short column as wide as its longest value or its heading, whichever is wider.
    ui::fitColumnTo(GridMaster, ColDay, 800, {QStringLiteral("چهارشنبه")});
    ui::fitColumnTo(GridMaster, ColDate, 950, {QStringLiteral("1403/01/01")});
    ui::fitColumnTo(GridMaster, ColSpecial, 700, {kTicked});
    GridMaster->setColumnWidth(ColOccasion, twips(m_workingView ? 2000 : 2800));
    ui::fitColumnTo(GridMaster, ColWorking, 600, {kTicked});
    GridMaster->horizontalHeader()->setStretchLastSection(true);
    // F2 and F3 reach eventFilter() this way, and only while this grid has the focus.
    GridMaster->installEventFilter(this);

    GridSub = named(new QTableWidget(this), "GridSub");
    GridSub->setColumnCount(5);
    GridSub->setHorizontalHeaderLabels({QString(), QStringLiteral("از ساعت"), QStringLiteral("تا ساعت"), QStringLiteral("طرف قرارداد"),
                                        QStringLiteral("نام تالار")});
    GridSub->setColumnHidden(0, true);
    // The two times as wide as their heading or a time; the party has room for a name.
    for (int c : {1, 2})
        ui::fitColumnTo(GridSub, c, 0, {QStringLiteral("00:00")});
    GridSub->setColumnWidth(3, twips(2000));
    GridSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridSub->setSelectionMode(QAbstractItemView::SingleSelection);
    GridSub->horizontalHeader()->setStretchLastSection(true);
    // Shown with a day's contracts: its room stays, so the window keeps its size.
    ui::keepRoomWhenHidden(GridSub);
    GridSub->hide();

    fraSave = named(new QFrame(this), "fraSave");
    fraSave->setFrameShape(QFrame::StyledPanel);
    auto *fl = new QGridLayout(fraSave);
    fl->addWidget(new QLabel(QStringLiteral("تعيين ايام خاص"), fraSave), 0, 0, 1, 2);
    IDTaqvim = named(new QLineEdit(fraSave), "IDTaqvim");
    IDTaqvim->hide();
    ui::columnCodeBox(IDTaqvim, db::Role::Main, QStringLiteral("Tal_Taqvim"), QStringLiteral("IDTaqvim")); // the day's row, kept for the save
    lblRoz = named(new QLabel(fraSave), "lblRoz");
    lblDate = named(new QLabel(fraSave), "lblDate");
    AyamKhas = named(new QCheckBox(QStringLiteral("جزء ايام خاص مي باشد"), fraSave), "AyamKhas");
    DescAyam = named(new QLineEdit(fraSave), "DescAyam");
    ui::wordsBox(DescAyam, db::textLength(QStringLiteral("Tal_Taqvim"), QStringLiteral("DescAyam")));
    cmdSabt = named(new QPushButton(QStringLiteral("ثبت تغييرات"), fraSave), "cmdSabt");
    cmdExit = named(new QPushButton(QStringLiteral("خروج"), fraSave), "cmdExit");
    fl->addWidget(lblRoz, 1, 0);
    fl->addWidget(lblDate, 1, 1);
    fl->addWidget(AyamKhas, 2, 0, 1, 2);
    fl->addWidget(DescAyam, 3, 0, 1, 2);
    fl->addWidget(cmdSabt, 4, 0);
    fl->addWidget(cmdExit, 4, 1);
    fraSave->hide();

    auto *filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("سال مالي"), this));
    filters->addWidget(cmbYear);
    filters->addWidget(new QLabel(QStringLiteral("ماه"), this));
    filters->addWidget(cmbMonth);
    filters->addWidget(optAll);
    filters->addWidget(optNoMarasem);
    filters->addWidget(optMarasem);
    filters->addStretch();
    // The buttons and the hint on a row of their own: one row is wider than a small screen.
    auto *actions = new QHBoxLayout;
    actions->addWidget(cmdResfresh);
    actions->addWidget(cmdQarardad);
    actions->addWidget(cmdRozKari);
    actions->addWidget(hint);
    actions->addStretch();
    auto *grids = new QHBoxLayout;
    grids->addWidget(GridMaster, 3);
    auto *side = new QVBoxLayout;
    side->addWidget(GridSub);
    side->addWidget(fraSave);
    grids->addLayout(side, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(actions);
    layout->addLayout(grids);

    // The lists are chosen from, never typed into.
    cmbYear->setEditable(false);
    cmbMonth->setEditable(false);
    ui::requireScreen(cmdQarardad, kContractForm);

    // A new year only hides the grids, so no days of the former year stay in view; the list is
    // read again by cmdResfresh or by a month or filter choice. The activated signal comes from
    // the user's choice alone, so load() setting the index does not run this.
    connect(cmbYear, qOverload<int>(&QComboBox::activated), this, [this] { ui::guarded(kFillGrid, [this] { hideGrids(); }); });
    // Hiding comes first because applyFilter() shows the grid again only when it finds days: a
    // month with no match leaves both grids hidden.
    connect(cmbMonth, qOverload<int>(&QComboBox::activated), this, [this] {
        ui::guarded(kFillGrid, [this] {
            hideGrids();
            applyFilter();
        });
    });
    for (QRadioButton *o : {optAll, optNoMarasem, optMarasem})
        connect(o, &QRadioButton::clicked, this, [this] {
            ui::guarded(kFillGrid, [this] {
                hideGrids();
                applyFilter();
            });
        });
    connect(cmdResfresh, &QPushButton::clicked, this, [this] { ui::guarded(kFormLoad, [this] { applyFilter(); }); });
    connect(cmdRozKari, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { chooseWorkingDay(); }); });
    // The day's contracts follow the calendar's current row; a move in the
    // day's list closes the special-day frame.
    ui::followCurrentRow(GridMaster, [this](int) { ui::guarded(kFormLoad, [this] { showDayContracts(); }); });
    ui::followCurrentRow(GridSub, [this](int) { fraSave->hide(); });
    connect(GridSub, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { ui::guarded(kFormLoad, [this, row] { openContract(row); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(kFormLoad, [this] { saveSpecialDay(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { fraSave->hide(); });
    connect(cmdQarardad, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            // Mode 1 goes out without a contract id. The mode is set as a global and also passed
            // as an argument of open(), with the same value in both.
            app::shell::ModeGlobals::set(QStringLiteral("HallContractFormMode"), 1);
            app::shell::ScreenPresenter::current().open(kContractForm, m_session, {{QStringLiteral("HallContractFormMode"), 1}},
                                                        app::shell::Show::Modeless);
        });
    });

    // Runs before the window is visible, so askRoomForDays() may ask for the list's full width.
    // fillDays() already asks for that room; the call after this one covers a load that filled no
    // rows.
    ui::guarded(kFormLoad, [this] { load(); });
    // Both lists open with every column in view: the day list with its row numbers.
    askRoomForDays();
    GridSub->setMinimumWidth(ui::gridWidth(GridSub) + GridSub->verticalHeader()->sizeHint().width());
}

void FrmTalarTaqvim::load()
{
    const int year = m_session.fiscalYear.toInt();
    for (int y : m_calendar.years())
        cmbYear->addItem(QString::number(y));
    cmbYear->setCurrentIndex(cmbYear->findText(QString::number(year)));
    bool ready = m_calendar.hasYear(year);
    // A declined question leaves ready false: no year is created and the day list stays empty.
    if (!ready && ui::Messages::question(texts::kAskCreateYear, false)) {
        m_calendar.createYear(year); // false: another workstation made it meanwhile
        ui::Messages::info(texts::kYearCreated);
        ready = true;
    }
    if (ready)
        listFromToday();
    // The view's controls.
    optNoMarasem->setVisible(!m_workingView);
    optMarasem->setVisible(!m_workingView);
    cmdQarardad->setVisible(!m_workingView);
    cmdRozKari->setVisible(m_workingView);
}

// Reads the session's fiscal year, whatever cmbYear shows. When the calendar gives no days from
// today on, the grid keeps the rows it has.
void FrmTalarTaqvim::listFromToday()
{
    // Today is the computer's date, not the working date.
    const QVector<CalendarDay> days = m_calendar.daysFrom(m_session.fiscalYear.toInt(), calendar::todayJalali());
    if (!days.isEmpty())
        fillDays(days);
}

void FrmTalarTaqvim::hideGrids()
{
    GridMaster->hide();
    GridSub->hide();
}

// Puts an item in each of the seven columns of every row; showMarkInGrid() relies on that when it
// uses item() without a null check.
void FrmTalarTaqvim::fillDays(const QVector<CalendarDay> &days)
{
    m_days = days; // each with its version from the read that gave them
    // Read again at each fill, because chooseWorkingDay() hands this version over with the user's
    // choice. A version kept from an earlier list would not match what the user now sees.
    m_workingDayShown = m_calendar.workingDayVersion(m_session.fiscalYear.toInt());
    GridMaster->hide();
    // Going through zero rows drops the old items and the current row. A straight change from 31
    // to 30 rows would keep the former current row, now on a different day.
    GridMaster->setRowCount(0);
    GridMaster->setRowCount(int(days.size()));
    for (int row = 0; row < days.size(); ++row) {
        const CalendarDay &d = days[row];
        GridMaster->setItem(row, ColId, ui::readOnlyCell(QString::number(d.id)));
        GridMaster->setItem(row, ColDay, ui::readOnlyCell(d.dayName));
        GridMaster->setItem(row, ColDate, ui::readOnlyCell(d.date));
        GridMaster->setItem(row, ColSpecial, ui::readOnlyCell(d.special ? kTicked : kEmptyBox));
        GridMaster->setItem(row, ColOccasion, ui::readOnlyCell(d.occasion));
        GridMaster->setItem(row, ColYear, ui::readOnlyCell(QString::number(d.year)));
        GridMaster->setItem(row, ColWorking, ui::readOnlyCell(d.working ? kTicked : kEmptyBox));
        // Keeps the mark as a bool beside its text; showMarkInGrid() must change both together.
        GridMaster->item(row, ColSpecial)->setData(Qt::UserRole, d.special);
        GridMaster->item(row, ColSpecial)->setTextAlignment(Qt::AlignCenter);
        GridMaster->item(row, ColWorking)->setTextAlignment(Qt::AlignCenter);
        if (d.special)
            GridMaster->item(row, ColSpecial)->setBackground(QColor(192, 255, 192));
        if (d.working)
            GridMaster->item(row, ColWorking)->setBackground(QColor(255, 0, 0));
        if (d.dayName == kFriday)
            GridMaster->item(row, ColDay)->setBackground(QColor(255, 224, 192));
    }
    askRoomForDays();
    GridMaster->show();
}

void FrmTalarTaqvim::askRoomForDays()
{
    const QHeaderView *numbers = GridMaster->verticalHeader();
    // The header's minimum width, measured for three-digit row numbers, wins when a short list
    // would make the header narrower.
    int asks = ui::gridWidth(GridMaster) + std::max(numbers->minimumWidth(), numbers->sizeHint().width());
    // Filled again on the screen (another year, month or filter), the list
    // takes the room it has: a long occasion gives way rather than the window
    // growing with the days that happen to be in view.
    if (isVisible())
        asks = std::min(asks, std::max(GridMaster->width(), GridMaster->minimumWidth()));
    // For example, columns and numbers asking for 620 in a visible grid 500 wide with a minimum of
    // 480 give min(620, max(500, 480)) = 500. Before the window is visible the full 620 is set.
    GridMaster->setMinimumWidth(asks);
}

void FrmTalarTaqvim::applyFilter()
{
    const int year = cmbYear->currentText().toInt(); // a year the list holds: it takes no typing
    const int month = cmbMonth->currentIndex(); // 0 is the empty text: the whole year
    const WorkCalendar::Show show = optMarasem->isChecked()     ? WorkCalendar::Show::WithCeremony
                                    : optNoMarasem->isChecked() ? WorkCalendar::Show::WithoutCeremony
                                                                : WorkCalendar::Show::All;
    const QVector<CalendarDay> days = m_calendar.days(year, month, show);
    if (!days.isEmpty())
        fillDays(days);
}

// Returns 0 when there is no current row, which chooseWorkingDay() takes as nothing chosen.
qint64 FrmTalarTaqvim::selectedDayId() const
{
    const int row = GridMaster->currentRow();
    if (row < 0 || !GridMaster->item(row, ColId))
        return 0;
    return GridMaster->item(row, ColId)->text().toLongLong(); // the ids fillDays() wrote in read-only cells
}

void FrmTalarTaqvim::chooseWorkingDay()
{
    const qint64 id = selectedDayId();
    if (id == 0) {
        ui::Messages::info(texts::kNoDayChosen);
        return;
    }
    try {
        m_calendar.setWorkingDay(id, db::shownVersion(m_workingDayShown));
    } catch (const UserRefusal &) {
        // Another workstation's choice is shown, not written over.
        listFromToday();
        // Rethrown so that the caller's ui::guarded() still gets the refusal. listFromToday() has
        // run by then, so the next choice is made against the list and version it read.
        throw;
    }
    // Shows the tick on the new day and renews m_workingDayShown. Without this the next choice
    // would pass the version from before this write.
    listFromToday();
}

void FrmTalarTaqvim::editSpecialDay()
{
    const int row = GridMaster->currentRow();
    if (row < 0 || !GridMaster->item(row, ColId))
        return;
    // The panel shows the day as the list showed it and writes back the
    // version the list read: a mark another workstation set since refuses it.
    const qint64 id = GridMaster->item(row, ColId)->text().toLongLong();
    for (const CalendarDay &listed : std::as_const(m_days))
        if (listed.id == id && listed.version) {
            showDay(Stamped<CalendarDay>(listed, *listed.version));
            fraSave->show();
            return;
        }
    // Reached when the kept entry has no version, since a save needs one to be checked against.
    // The day is then read afresh together with its version; if it is no longer stored, the panel
    // is not opened.
    const auto day = m_calendar.loadDay(id);
    if (!day)
        return;
    showDay(*day);
    fraSave->show();
}

void FrmTalarTaqvim::keepListed(const Stamped<CalendarDay> &day)
{
    for (CalendarDay &listed : m_days)
        if (listed.id == day.id) {
            // The assignment replaces the whole entry, its version field included, so the version
            // that came with this read has to be set after it.
            listed = day;
            listed.version = day.loaded;
        }
}

void FrmTalarTaqvim::showDay(const Stamped<CalendarDay> &day)
{
    // saveSpecialDay() passes this version, so it must belong to the very values put into the
    // panel below. Changing one without the other would let a save overwrite a mark the user never
    // saw.
    m_dayLoaded = day.loaded;
    IDTaqvim->setText(QString::number(day.id));
    lblRoz->setText(day.dayName);
    lblDate->setText(day.date);
    AyamKhas->setChecked(day.special);
    DescAyam->setText(day.occasion);
    // Passing false leaves the day cell's colour alone, since showing a day is not a change made
    // here.
    showMarkInGrid(day.id, day.special, day.occasion, false);
}

void FrmTalarTaqvim::showMarkInGrid(qint64 id, bool special, const QString &occasion, bool changedHere)
{
    for (int row = 0; row < GridMaster->rowCount(); ++row) {
        // A day outside the current list matches no row, and the grid is then left as it is.
        if (GridMaster->item(row, ColId)->text().toLongLong() != id)
            continue;
        GridMaster->item(row, ColOccasion)->setText(occasion);
        QTableWidgetItem *mark = GridMaster->item(row, ColSpecial);
        mark->setText(special ? kTicked : kEmptyBox);
        mark->setData(Qt::UserRole, special);
        // An empty QBrush takes the tint off again and gives the cell back the grid's own
        // background.
        mark->setBackground(special ? QBrush(QColor(192, 255, 192)) : QBrush());
        // The mark of a row changed in this view.
        if (changedHere)
            GridMaster->item(row, ColDay)->setBackground(QColor(192, 255, 192));
    }
}

void FrmTalarTaqvim::saveSpecialDay()
{
    const qint64 id = IDTaqvim->text().toLongLong(); // hidden: editSpecialDay() copied the id there
    if (id == 0)
        return;
    // The first function writes and takes the new version into m_dayLoaded, replacing the one the
    // write has used up. The second brings the panel, the grid row and m_days to the stored day
    // together, so that all three hold the same values and version.
    const bool written = writeShownRecord(
        [&] { m_dayLoaded = m_calendar.setSpecialDay(id, AyamKhas->isChecked(), DescAyam->text(), shownVersion(m_dayLoaded)); },
        [this, id] {
            if (const auto day = m_calendar.loadDay(id)) {
                showDay(*day);
                keepListed(*day);
            }
        });
    // Nothing was written, so the panel is not closed and the typed values do not go into the
    // list.
    if (!written)
        return;
    // Passing true tints the day cell green as well, over the Friday colour if it had one. The
    // tint lasts until fillDays() builds the rows again.
    showMarkInGrid(id, AyamKhas->isChecked(), DescAyam->text(), true);
    // The list's row is the day as this save left it, with the version the save gave.
    for (CalendarDay &listed : m_days)
        if (listed.id == id) {
            // editSpecialDay() looks in m_days first, so without this update F2 on the same row
            // would open the old values with an outdated version.
            listed.special = AyamKhas->isChecked();
            listed.occasion = DescAyam->text();
            listed.version = m_dayLoaded;
        }
    fraSave->hide();
}

void FrmTalarTaqvim::showDayContracts()
{
    // Closed before anything else, even when no row is current, so the panel does not stay open
    // for a day the user has moved away from.
    fraSave->hide();
    const int row = GridMaster->currentRow();
    if (row < 0 || !GridMaster->item(row, ColDate))
        return;
    // The lookup goes by the date text in the cell, not by the day's id, so that cell must keep
    // the calendar's own date format.
    const QVector<DayContract> contracts = m_calendar.contractsOn(GridMaster->item(row, ColDate)->text());
    if (contracts.isEmpty()) {
        GridSub->hide();
        return;
    }
    GridSub->setRowCount(0);
    GridSub->setRowCount(int(contracts.size()));
    for (int r = 0; r < contracts.size(); ++r) {
        const DayContract &c = contracts[r];
        // Column 0 is hidden and carries the contract's id, which openContract() reads back on a
        // double click.
        GridSub->setItem(r, 0, ui::readOnlyCell(QString::number(c.id)));
        GridSub->setItem(r, 1, ui::readOnlyCell(c.timeFrom));
        GridSub->setItem(r, 2, ui::readOnlyCell(c.timeTo));
        GridSub->setItem(r, 3, ui::readOnlyCell(c.party));
        GridSub->setItem(r, 4, ui::readOnlyCell(c.hall));
    }
    GridSub->show();
}

void FrmTalarTaqvim::openContract(int row)
{
    if (row < 0 || !GridSub->item(row, 0))
        return;
    const qint64 id = GridSub->item(row, 0)->text().toLongLong(); // the id the list wrote in a read-only cell
    // Mode 2 goes with the id of an existing contract, while the cmdQarardad button opens the same
    // form in mode 1 without one.
    app::shell::ModeGlobals::set(QStringLiteral("HallContractFormMode"), 2);
    app::shell::ScreenPresenter::current().open(
        kContractForm, m_session, {{QStringLiteral("HallContractFormMode"), 2}, {QStringLiteral("ContractId"), id}}, app::shell::Show::Modeless);
}

bool FrmTalarTaqvim::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GridMaster && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F2) {
            ui::guarded(kFormLoad, [this] { editSpecialDay(); });
            // Returning true ends the key here, so the table does not act on it as well; F2 is
            // also the usual edit key of Qt's item views.
            return true;
        }
        if (key == Qt::Key_F3) { // in either view
            ui::guarded(ui::kBlankLabel, [this] { chooseWorkingDay(); });
            return true;
        }
    }
    // Other keys must go on to the base class, or the arrow keys would no longer move the current
    // row.
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::hall
