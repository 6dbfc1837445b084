/*
 * Screen that keeps the dated rows of the daily menu: the upper grid offers dishes, the lower one
 * lists the stored rows, and the boxes between them hold the row being shown or entered.
 * DailyMenuService reads and writes the rows, while a RecordController decides when New, Edit and
 * Save may run and calls the handlers given in bindRecord. The shown row's id, its version and the
 * last list read are shared state: FillGrid reads the list, finds the id and has showRow load the
 * boxes and the version. An edit needs both the id and the version, so a row has to be shown
 * before it can be edited.
 */
#include "menu/daily/FrmDateGhaza.h"
#include "common/ui/Screens.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NameLabel.h"
#include "common/core/Figures.h"
#include "common/calendar/DateCheck.h"

#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"
#include "menu/core/DailyMenu.h"
#include "menu/core/MenuTexts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace tarvelo::menu {

namespace {
const QVector<ui::GridColumn> &itemColumns()
{
    static const QVector<ui::GridColumn> c{{lit(u"CodeGhaza"), texts::kCode, 500},
                                           {lit(u"NameGhaza"), texts::kName, 2500},
                                           {lit(u"DasteGhaza"), texts::kCategory, 1100}};
    return c;
}
const QVector<ui::GridColumn> &dateColumns()
{
    // The id column has no heading and a last value of 0, but it can't be dropped: FillGrid and
    // showRow read it back through gridValue to tell which stored row a grid line is.
    static const QVector<ui::GridColumn> c{{lit(u"idDateGhaza"), {}, 0},
                                           {lit(u"txtDateGhaza"), texts::kDate, 1000},
                                           {lit(u"lblCode"), texts::kCodeArabic, 800},
                                           {lit(u"lblName"), texts::kName, 2000}};
    return c;
}
} // namespace

FrmDateGhaza::FrmDateGhaza(const Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(lit(u"FrmDateGhaza"));
    setWindowTitle(texts::kDailyCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *grid = new QGridLayout(this);
    auto make = [this](auto *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    GridGhaza = make(new QTableWidget(this), "GridGhaza");
    GridData = make(new QTableWidget(this), "GridData");
    lblCode = make(new QLabel(this), "lblCode");
    lblName = make(static_cast<QLabel *>(new ui::NameLabel(this)), "lblName"); // a long name gives way, never widening the window
    txtDateGhaza = make(new calendar::DateEdit(texts::kServeDate, this), "txtDateGhaza");
    txtTedad = make(new ui::QuantityEdit(figures::field(figures::Kind::StockQuantity, QString()), this), "txtTedad");
    cmdDateGhaza = make(new QPushButton(lit(u"..."), this), "cmdDateGhaza");
    cmdNew = make(new QPushButton(texts::kNew, this), "cmdNew");
    cmdEdit = make(new QPushButton(texts::kEdit, this), "cmdEdit");
    cmdSave = make(new QPushButton(texts::kSave, this), "cmdSave");
    cmdUndo = make(new QPushButton(texts::kUndo, this), "cmdUndo");
    cmdDel = make(new QPushButton(texts::kDelete, this), "cmdDel");
    grid->addWidget(GridGhaza, 0, 0, 1, 4);
    grid->addWidget(new QLabel(texts::kChosenFood, this), 1, 0);
    grid->addWidget(lblCode, 1, 1);
    grid->addWidget(lblName, 1, 2, 1, 2);
    grid->addWidget(new QLabel(texts::kServeDate, this), 2, 0);
    grid->addWidget(txtDateGhaza, 2, 1);
    grid->addWidget(cmdDateGhaza, 2, 2);
    grid->addWidget(new QLabel(texts::kCount, this), 3, 0);
    grid->addWidget(txtTedad, 3, 1);
    auto *buttons = new QHBoxLayout;
    for (auto *b : {cmdNew, cmdEdit, cmdSave, cmdUndo, cmdDel})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 4);
    grid->addWidget(GridData, 5, 0, 1, 4);

    // The dish list's current row is the dish chosen while a day's row is entered.
    ui::followCurrentRow(GridGhaza, [this](int r) { GridGhaza_Click(r); });
    // The condition tests m_record for null first, because the controller is only created by
    // bindRecord below.
    ui::followCurrentRow(GridData, [this](int r) { GridData_Click(r); }, [this] { return !m_record || !m_record->isEntering(); });
    // Has to come before the grids are filled: both click handlers and the load step use m_record
    // without a null check.
    bindRecord();

    ui::setupGrid(GridGhaza, itemColumns());
    ui::setupGrid(GridData, dateColumns());
    ui::guarded(lit(u" Form_Load "), [this] {
        DailyMenuService svc(m_session);
        ui::fillGrid(GridGhaza, itemColumns(), svc.items());
        const auto rows = svc.rows();
        m_record->browse(!rows.isEmpty());
        if (!rows.isEmpty()) {
            // The id is set before FillGrid, which shows the row carrying it; that is how the
            // first row comes up on opening. With an empty list the boxes stay blank.
            m_shownId = rows.first().value(lit(u"idDateGhaza")).toLongLong();
            FillGrid();
        }
    });
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

bool FrmDateGhaza::isNew() const { return m_record->state() == ui::RecordState::New; }
bool FrmDateGhaza::isEdit() const { return m_record->state() == ui::RecordState::Edit; }

// One dated row after another: a good save clears the boxes for the next one.
// Undo and Delete have no step of their own here; they only follow the state.
void FrmDateGhaza::bindRecord()
{
    m_record = new ui::RecordController(lit(u" cmdSave_Click "), this);
    m_record->bind(ui::RecordAction::New, cmdNew);
    m_record->bind(ui::RecordAction::Edit, cmdEdit);
    m_record->bind(ui::RecordAction::Save, cmdSave);
    m_record->addFields({txtDateGhaza, cmdDateGhaza});
    // The count is neither filled nor stored: its box stays locked, so no
    // count is typed that the save would drop.
    ui::RecordController::lock(txtTedad, true);
    m_record->setNewAfterSave(true);
    ui::RecordController::Handlers h;
    // Only the boxes are emptied. The id and version of the row shown before stay, which does not
    // matter to the save, since outside the Edit state it inserts.
    h.startNew = [this] { clearShown(); };
    h.save = [this] {
        const DailyRow row{lblCode->text(), lblName->text(), txtDateGhaza->text()};
        // Starts as the shown id, so an update keeps it, while an insert receives the new row's id
        // through the pointer.
        qint64 saved = m_shownId;
        const DailyMenuService daily(m_session);
        const auto refusal = isEdit() ? daily.update(row, m_shownId, db::shownVersion(m_shownVersion)) : daily.insert(row, &saved);
        if (refusal) {
            // Leaves before the id and the list are touched, so the typed values remain in the
            // boxes.
            ui::Messages::info(refusal->text);
            return false;
        }
        // Must precede FillGrid: after an insert that yields id 41, the refill looks for 41,
        // highlights that row and loads its version.
        m_shownId = saved;
        FillGrid();
        return true;
    };
    // An edit starts only with a row shown and its version known, as the update passes both on.
    h.startEdit = [this] { return m_shownId != 0 && m_shownVersion.has_value(); };
    // Another workstation changed the row: the list and the row as stored now.
    h.showStored = [this] {
        FillGrid();
        return GridData->rowCount() > 0;
    };
    h.stateChanged = [this](ui::RecordState state) {
        const bool entering = state == ui::RecordState::New || state == ui::RecordState::Edit;
        cmdUndo->setEnabled(entering);
        cmdDel->setEnabled(state == ui::RecordState::BrowseRows);
    };
    m_record->setHandlers(h);
}

// Reads the rows afresh and selects the one whose id is m_shownId. If none has that id, the boxes,
// the id and the version stay as they were.
void FrmDateGhaza::FillGrid()
{
    m_rows = DailyMenuService(m_session).rows();
    ui::fillGrid(GridData, dateColumns(), m_rows);
    for (int r = 0; r < GridData->rowCount(); ++r)
        if (ui::gridValue(GridData, r, lit(u"idDateGhaza")).toLongLong() == m_shownId) {
            ui::highlightRow(GridData, r);
            // Called directly rather than through GridData_Click, which does nothing while a row
            // is being entered, and a save refills the list from within its own handler.
            showRow(r);
            return;
        }
}

void FrmDateGhaza::showRow(int row)
{
    // Takes the id from the grid line, then looks the record up in m_rows by that id, so the two
    // are matched by id and not by position.
    m_shownId = ui::gridValue(GridData, row, lit(u"idDateGhaza")).toLongLong();
    // The row as the list read it, with that read's version (every column
    // its writer checks): a change made elsewhere since refuses the edit.
    m_shownVersion.reset();
    // Points into m_rows, so it holds only as long as that list is not replaced; it is not kept
    // beyond this call.
    const QSqlRecord *listed = nullptr;
    for (const QSqlRecord &r : std::as_const(m_rows))
        if (r.value(lit(u"idDateGhaza")).toLongLong() == m_shownId)
            listed = &r;
    // Without a matching record the version stays empty, and startEdit then turns the edit down.
    if (listed)
        m_shownVersion = db::listedVersion(*listed);
    // The stored record is preferred; the grid's own value is used only when no record matched.
    auto value = [&](const QString &column) { return listed ? listed->value(column) : ui::gridValue(GridData, row, column); };
    lblCode->setText(value(lit(u"lblCode")).toString());
    lblName->setText(value(lit(u"lblName")).toString());
    txtDateGhaza->setText(value(lit(u"txtDateGhaza")).toString());
}

void FrmDateGhaza::clearShown()
{
    lblCode->clear();
    lblName->clear();
    txtDateGhaza->clear();
}

void FrmDateGhaza::GridGhaza_Click(int row)
{
    ui::guarded(lit(u" GridGhaza_Click "), [&] {
        // A dish is taken over only during New or Edit; while browsing, the boxes belong to the
        // stored row. The range check covers a row number such as -1.
        if (!m_record->isEntering() || row < 0 || row >= GridGhaza->rowCount())
            return;
        lblCode->setText(ui::gridValue(GridGhaza, row, lit(u"CodeGhaza")).toString());
        lblName->setText(ui::gridValue(GridGhaza, row, lit(u"NameGhaza")).toString());
    });
}

// Choosing a stored row while browsing shows it, so Edit knows which row it changes.
void FrmDateGhaza::GridData_Click(int row)
{
    ui::guarded(lit(u" GridData_Click "), [&] {
        // During entry the pick is ignored: it would overwrite the typed values and move
        // m_shownId, so the save would update a different row.
        if (m_record->isEntering() || row < 0 || row >= GridData->rowCount())
            return;
        showRow(row);
    });
}

// This and the two methods below only pass the request to the controller; the work is done by the
// handlers set in bindRecord.
void FrmDateGhaza::cmdNew_Click() { m_record->triggerNew(); }

void FrmDateGhaza::cmdEdit_Click() { m_record->triggerEdit(); }

void FrmDateGhaza::cmdSave_Click() { m_record->triggerSave(); }

} // namespace tarvelo::menu
