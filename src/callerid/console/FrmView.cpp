/*
 * Builds the call viewer and refills its grid with one day's rows from the call log. The filter
 * button and the timer both end in loadCallGrid, which settles the date, asks callListOfDay for
 * the rows and shows the grid only when there are some. The radio buttons decide where the date
 * comes from: the clock in the live view, the user's typing in the other. Timer1 repeats the load
 * at the period picked in cmbZaman, and m_failures remembers the last database error so that a
 * lasting one is not shown at each tick.
 */
#include "callerid/console/FrmView.h"

#include "callerid/core/CallerIdTexts.h"
#include "callerid/core/ConsoleTexts.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/calendar/DateCheck.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableWidget>

namespace tarvelo::callerid {

namespace ct = console_texts;

FrmView::FrmView(db::Database callerId, QWidget *parent) : QWidget(parent), m_db(std::move(callerId))
{
    setObjectName(QStringLiteral("FrmView"));
    setWindowTitle(ct::kViewerTitle);
    GridView = new QTableWidget(this);
    GridView->setObjectName(QStringLiteral("GridView"));
    optLahzeh = new QRadioButton(ct::kViewLive, this);
    optLahzeh->setObjectName(QStringLiteral("optLahzeh"));
    optSelect = new QRadioButton(ct::kViewChosen, this);
    optSelect->setObjectName(QStringLiteral("optSelect"));
    txtDate = ui::namedLineEdit(this, QStringLiteral("txtDate"));
    calendar::dateBox(txtDate, ct::kViewDate);
    cmbTime = new QComboBox(this);
    cmbTime->setObjectName(QStringLiteral("cmbTime"));
    // The hours are padded ("08:00", not "8:00") because loadCallGrid builds an "HH:MM:SS" text
    // from them, which the query compares with the logged hours.
    for (int h = 0; h < 24; ++h)
        cmbTime->addItem(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')));
    cmdFilter = ui::namedButton(this, QStringLiteral("cmdFilter"), ct::kViewFilter);
    cmbZaman = new QComboBox(this);
    cmbZaman->setObjectName(QStringLiteral("cmbZaman"));
    // The first entry becomes the current one, so a new viewer refreshes each second until another
    // period is picked.
    cmbZaman->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                        QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("30")});

    auto *layout = new QGridLayout(this);
    layout->addWidget(GridView, 0, 0, 1, 8);
    layout->addWidget(optLahzeh, 1, 0);
    layout->addWidget(optSelect, 2, 0);
    layout->addWidget(ui::namedLabel(this, QStringLiteral("lblDate"), ct::kViewDate), 1, 1);
    layout->addWidget(txtDate, 1, 2);
    layout->addWidget(ui::namedLabel(this, QStringLiteral("lblTime"), ct::kViewHour), 2, 1);
    layout->addWidget(cmbTime, 2, 2);
    layout->addWidget(cmdFilter, 1, 3, 2, 1);
    layout->addWidget(ui::namedLabel(this, QStringLiteral("lblZaman"), ct::kViewPeriod), 1, 4);
    layout->addWidget(cmbZaman, 1, 5);
    layout->addWidget(ui::namedLabel(this, QStringLiteral("lblSecond"), ct::kViewSeconds), 1, 6);

    // setChecked does not emit clicked, so the state that goes with the live view is set by hand
    // here; it must match what the optLahzeh handler below does.
    optLahzeh->setChecked(true);
    txtDate->setEnabled(false);
    cmbTime->setEnabled(false);
    txtDate->setText(today());
    GridView->hide();

    connect(optLahzeh, &QRadioButton::clicked, this, [this] {
        txtDate->setEnabled(false);
        cmbTime->setEnabled(false);
        txtDate->setText(today());
        setPeriod();
    });
    // Stopping the timer keeps a tick from reading the date box while the user is still typing;
    // from here the filter button loads the grid.
    connect(optSelect, &QRadioButton::clicked, this, [this] {
        txtDate->setEnabled(true);
        cmbTime->setEnabled(true);
        Timer1.stop();
    });
    // Picking a period starts the timer whichever view is chosen, so ticks can also meet a typed
    // date. That is why loadCallGrid is told who called it.
    connect(cmbZaman, &QComboBox::activated, this, [this] { setPeriod(); });
    connect(cmdFilter, &QPushButton::clicked, this, &FrmView::LoadCallGrid);
    connect(&Timer1, &QTimer::timeout, this, [this] { loadCallGrid(true); });
    setPeriod();
    // showNames still has its default during construction, so this first load hides the name
    // column; a function set by the owner counts from the next load on.
    LoadCallGrid();
}

QString FrmView::today() const { return calendar::dateToJalali(Clock::current().today()); }

void FrmView::setPeriod()
{
    // "5" gives 5000 ms. Text that is no number would read as 0 and stop the timer instead of
    // starting it with no pause between ticks.
    const qint64 seconds = cmbZaman->currentText().toLongLong(); // chosen from a fixed list
    if (seconds <= 0)
        Timer1.stop();
    else
        Timer1.start(int(seconds * 1000));
}

void FrmView::LoadCallGrid() { loadCallGrid(false); }

void FrmView::loadCallGrid(bool byTimer)
{
    // Hidden first, so that each early return below (refused date, failed query, day without
    // calls) leaves no rows of an earlier load on view.
    GridView->hide();
    // The live view follows the clock past midnight; a typed date is read
    // by the date reader and shown in its stored form.
    if (optLahzeh->isChecked()) {
        txtDate->setText(today());
    } else {
        const calendar::DateReading typed = calendar::readDate(txtDate->text(), ct::kViewDate);
        if (!typed.ok()) {
            // On a tick the refusal is dropped silently; a message box and a jump of the focus
            // every few seconds would make the date impossible to correct.
            if (!byTimer) {
                ui::Messages::refuse(typed.refusal);
                ui::focusBackAfterRefusal(txtDate);
            }
            return;
        }
        // The log is searched for an exact match of the date text, so the query below must get the
        // stored form and not the user's spelling.
        txtDate->setText(typed.stored);
    }
    // "00:00" chosen is the whole day.
    const bool fromHour = optSelect->isChecked() && cmbTime->currentText() != QLatin1String("00:00");
    QVector<QSqlRecord> rows;
    try {
        // "14:00" chosen is passed as "14:00:00"; an empty hour makes callListOfDay leave out its
        // hour condition.
        rows = callListOfDay(m_db, txtDate->text(), fromHour ? cmbTime->currentText() + QStringLiteral(":00") : QString());
        // Forgetting the last failure here lets the same error be reported again if it returns
        // after a good load.
        m_failures.succeeded();
    } catch (const AppError &e) {
        // One message for a failure that repeats at every tick.
        if (m_failures.shouldReport(e.description()))
            ui::Messages::error(e.number(), QStringLiteral("  "), e.description());
        return;
    }
    if (rows.isEmpty())
        return;
    const QVector<ui::GridColumn> columns = {
        {QStringLiteral("R_Line"), texts::kHeaderLine, 1000},
        {QStringLiteral("TelNumber"), texts::kHeaderNumber, 2500},
        {QStringLiteral("R_FactorHour"), ct::kHeaderTime, 1400},
        {QStringLiteral("NameMoshtark"), texts::kHeaderName, 6000},
    };
    ui::setupGrid(GridView, columns);
    ui::fillGrid(GridView, columns, rows);
    // Index 3 is NameMoshtark in the list above and must follow it if the columns are reordered.
    // showNames is asked at each load, so a change shows at the next refresh.
    GridView->setColumnHidden(3, !showNames());
    GridView->show();
}

} // namespace tarvelo::callerid
