/*
 * Shows the copied orders of one date, for one user or all, in an upper grid and the lines of the
 * current copy in a lower one. Refreshing fills the upper grid; a change of its current row then
 * reads that copy's id back from the grid and loads its lines. Printing runs a joined query of its
 * own from the date and user boxes, so it follows what they hold at that moment, not what the
 * grids show. The handlers that query create a short-lived ChangeLog over the session, and the
 * form keeps no rows outside the grids.
 */
#include "common/maintenance/changelog/FrmViewLog.h"
#include "common/ui/Screens.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/calendar/DateCheck.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/changelog/ChangeLog.h"
#include "common/maintenance/changelog/RptViewLog.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::maintenance {

namespace {

// Used both to set up the grid and to fill it, so the two always agree on the columns. The names
// are those of the records from ChangeLog::copies. IdSefaresh has no heading and a size of 0, but
// must stay in the list because GridMaster_Click looks the copy up by it.
QVector<ui::GridColumn> masterColumns()
{
    return {{QStringLiteral("IdSefaresh"), QString(), 0},
            {QStringLiteral("NumberSefaresh"), texts::HeadInvoice, 700},
            {QStringLiteral("CodeMoshtari"), texts::HeadCustomerCode, 900},
            {QStringLiteral("NameMoshtari"), texts::HeadCustomerName, 1800},
            {QStringLiteral("SefareshGirandeh"), texts::HeadUserName, 1600},
            {QStringLiteral("CurTotal"), texts::HeadAmount, 1000, ui::figureCell}};
}

// Matches the records of ChangeLog::lines by field name, so a column renamed in that table has to
// be renamed here too.
QVector<ui::GridColumn> lineColumns()
{
    return {{QStringLiteral("RadifSefaresh"), texts::HeadRow, 400},
            {QStringLiteral("R_CodeGhaza"), texts::HeadFoodCode, 600},
            {QStringLiteral("NameGhaza"), texts::HeadFoodName, 1900},
            {QStringLiteral("TedadSefaresh"), texts::HeadCount, 400, ui::figureCell},
            {QStringLiteral("DescSefareshSub"), texts::HeadOperation, 2000}};
}

} // namespace

FrmViewLog::FrmViewLog(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmViewLog"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::CaptionLogWindow);
    setModal(true);

    txtDateLog = new QLineEdit;
    txtDateLog->setObjectName(QStringLiteral("txtDateLog"));
    txtUserName = new QComboBox;
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    ui::wordsBox(txtUserName); // a name picked or typed, searched for
    cmdRefresh = new QPushButton(texts::ShowChanges);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    cmdPrint = new QPushButton(texts::Print);
    cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
    GridMaster = new QTableWidget;
    GridMaster->setObjectName(QStringLiteral("GridMaster"));
    GrisMasterSub = new QTableWidget;
    GrisMasterSub->setObjectName(QStringLiteral("GrisMasterSub"));
    ui::setupGrid(GridMaster, masterColumns());
    ui::setupGrid(GrisMasterSub, lineColumns());
    calendar::dateBox(txtDateLog);

    auto *top = new QFormLayout;
    top->addRow(texts::Date, txtDateLog);
    top->addRow(texts::UserName, txtUserName);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdPrint);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(GridMaster);
    layout->addWidget(GrisMasterSub);
    // Wide enough for every column of the copies list.
    setMinimumWidth(std::max(ui::gridWidth(GridMaster), ui::gridWidth(GrisMasterSub)) + 2 * layout->contentsMargins().left());

    connect(cmdRefresh, &QPushButton::clicked, this, [this] { cmdRefresh_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    // activated is sent only when the user picks an entry, not when code changes the box, so
    // filling the names in Form_Load starts no query.
    connect(txtUserName, &QComboBox::activated, this, [this] { txtUserName_Click(); });
    // The invoice's changes follow the list's current row however it moved.
    ui::followCurrentRow(GridMaster, [this](int) { GridMaster_Click(); });
    // Runs last because it fills boxes that must exist by then.
    Form_Load();
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

void FrmViewLog::Form_Load()
{
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        Session &s = m_session;
        ChangeLog log(s);
        // Called only for its effect: the log is opened while the form loads, so a failure to open
        // it shows up here and not at the first refresh.
        log.database();
        txtDateLog->setText(s.workingDate);
        txtUserName->clear();
        txtUserName->addItems(log.userNames());
        // Adding names to an empty combo box selects the first one. Without these two lines the
        // first refresh would be limited to that user, as an empty text is what stands for all
        // users.
        txtUserName->setCurrentIndex(-1);
        txtUserName->setEditText(QString());
    });
}

void FrmViewLog::cmdRefresh_Click()
{
    ui::guarded(QStringLiteral(" cmdRefresh_Click "), [this] {
        // A date that is no day is refused naming the box, not answered "no records".
        const QString date = calendar::readDateBox(txtDateLog);
        // Trimmed so that a box holding only spaces counts as empty and sets no user filter. A
        // typed name has to match in full, since copies() compares with an equals sign.
        const auto rows = ChangeLog(m_session).copies(date, txtUserName->currentText().trimmed());
        if (rows.isEmpty()) {
            ui::Messages::info(texts::NoRecordsForDate);
            return;
        }
        ui::fillGrid(GridMaster, masterColumns(), rows);
    });
}

void FrmViewLog::txtUserName_Click() { cmdRefresh_Click(); }

void FrmViewLog::GridMaster_Click()
{
    ui::guarded(QStringLiteral(" GridMaster_Click "), [this] {
        const int row = GridMaster->currentRow();
        // currentRow() is -1 when no row is current, which is no row to read an id from.
        if (row < 0)
            return;
        bool ok = false;
        // The id travels as the cell's value: a cell holding 57 loads the lines whose R_Sefaresh
        // is 57. One that is not a number becomes 0, and the query then looks for lines of copy 0.
        qint64 id = ui::gridValue(GridMaster, row, QStringLiteral("IdSefaresh")).toLongLong(&ok);
        if (!ok)
            id = 0;
        ui::fillGrid(GrisMasterSub, lineColumns(), ChangeLog(m_session).lines(id));
    });
}

void FrmViewLog::cmdPrint_Click()
{
    ui::guarded(QStringLiteral(" cmdPrint_Click "), [this] {
        Session &s = m_session;
        const QString date = calendar::readDateBox(txtDateLog);
        // The report gets one row per order line, so a copy with four lines arrives as four rows.
        // The query's sorting keeps them next to each other and in line order.
        RptViewLog report(s.restaurantName, ChangeLog(s).copiesWithLines(date, txtUserName->currentText().trimmed()));
        report::preview(report, {}, this);
    });
}

} // namespace tarvelo::maintenance
