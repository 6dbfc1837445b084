/*
 * Builds a dialog with a warehouse tab and a software tab and loads only the one its mode asks
 * for, disabling the other. Both toolbars go through press() and dispatch() to a RecordController,
 * which keeps the browse, new or edit state and calls back the handlers bindRecord() chose for the
 * mode. Those handlers read and write through SoftwareSettings or WarehouseSettings. The form
 * itself holds m_id and m_loaded, the identity and version of the shown record, and a write is
 * checked against that version, so whatever shows a stored record must refresh both.
 */
#include "app/settings/FrmSetting.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/core/Money.h"
#include "common/db/RowStamp.h"
#include "app/settings/ScreenParts.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::app::settings {

using namespace texts;

namespace {
// The toolbars hand press() the object name of the clicked action, so these keys must equal those
// names.
const QString kDel = QStringLiteral("Del");
const QString kUndo = QStringLiteral("Undo");
const QString kUpdate = QStringLiteral("Update");
const QString kEdit = QStringLiteral("Edit");
const QString kNew = QStringLiteral("New");
const QString kExit = QStringLiteral("Exit");
} // namespace

// Static, so the opener can ask before a form exists; the constructor does not ask again.
bool FrmSetting::mayOpen(const Session &session, int mode)
{
    return mode != SoftwareMode || session.access.allows(kSettingsFeature, 3);
}

FrmSetting::FrmSetting(Session &session, int mode, QWidget *parent)
    : QDialog(parent), m_session(session), m_mode(mode)
{
    setObjectName(QStringLiteral("FrmSetting"));
    setWindowTitle(kSettingCaption);
    setLayoutDirection(Qt::RightToLeft);

    auto *layout = new QVBoxLayout(this);
    tlbPeyk = makeToolbar(this, QStringLiteral("tlbPeyk"), recordButtons());
    Toolbar4 = makeToolbar(this, QStringLiteral("Toolbar4"), {{kExit, kBtnExit, kBtnExit}});
    auto *bars = new QHBoxLayout;
    bars->addWidget(tlbPeyk);
    bars->addStretch();
    bars->addWidget(Toolbar4);
    layout->addLayout(bars);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildWarehouseTab(), kTabWarehouse);
    SSTab1->addTab(buildSoftwareTab(), kTabSoftware);
    layout->addWidget(SSTab1);

    // Comes after the tabs, whose inputs stateChanged locks and unlocks, and before the load,
    // which already calls browse() on the controller.
    bindRecord();
    connect(tlbPeyk, &QToolBar::actionTriggered, this, [this](QAction *a) { press(a->objectName()); });
    connect(Toolbar4, &QToolBar::actionTriggered, this, [this](QAction *a) { press(a->objectName()); });

    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        if (m_mode == WarehouseMode)
            loadWarehouse();
        else
            loadSoftware();
    });
}

QWidget *FrmSetting::buildSoftwareTab()
{
    auto *tab = new QWidget;
    auto *grid = new QGridLayout(tab);
    const auto &columns = switchColumns();
    // Rounded up, so the left column takes the odd switch: with 7 columns half is 4, indexes 0 to
    // 3 go left and 4 to 6 go right in rows 0 to 2.
    const int half = int(columns.size() + 1) / 2;
    auto *line = new QFrame(tab);
    line->setFrameShape(QFrame::VLine);
    // Spans the switch rows and the two choice rows below them.
    grid->addWidget(line, 0, 1, half + 2, 1);
    for (int i = 0; i < columns.size(); ++i) {
        const SwitchColumn &c = columns.at(i);
        auto *box = new QCheckBox(c.caption, tab);
        box->setObjectName(c.box);
        boxes.insert(c.box, box);
        m_fields << box;
        const int col = i < half ? 0 : 2;
        const int row = i < half ? i : i - half;
        // This switch shares its cell with the number box that belongs beside it.
        if (c.box == QLatin1String("chk04")) {
            auto *rowBox = new QHBoxLayout;
            rowBox->addWidget(box);
            txt01 = new QLineEdit(tab);
            txt01->setObjectName(QStringLiteral("txt01"));
            txt01->setMaximumWidth(80);
            ui::quantityBox(txt01, SoftwareSettings::txt01Field());
            rowBox->addWidget(txt01);
            m_fields << txt01;
            grid->addLayout(rowBox, row, col);
        } else {
            grid->addWidget(box, row, col);
        }
    }
    // The right column holds at most half switches, in rows 0 to half - 1, so this row and the
    // next are free there.
    const int last = half;
    auto *cycle = new QHBoxLayout;
    cycle->addWidget(new QLabel(kLblCallerCycle, tab));
    cmbZamanCaller = new QComboBox(tab);
    cmbZamanCaller->setObjectName(QStringLiteral("cmbZamanCaller"));
    cmbZamanCaller->addItems(callerCycleChoices());
    pickOnly(cmbZamanCaller);
    cycle->addWidget(cmbZamanCaller);
    cycle->addWidget(new QLabel(kLblSeconds, tab));
    grid->addLayout(cycle, last, 2);
    auto *kind = new QHBoxLayout;
    kind->addWidget(new QLabel(kLblFormMaster, tab));
    cmbFormMaster = new QComboBox(tab);
    cmbFormMaster->setObjectName(QStringLiteral("cmbFormMaster"));
    cmbFormMaster->addItems(formMasterChoices());
    pickOnly(cmbFormMaster);
    kind->addWidget(cmbFormMaster);
    grid->addLayout(kind, last + 1, 2);
    m_fields << cmbZamanCaller << cmbFormMaster;

    // Verses or sayings, never both; contract prices or the staff-guest rule.
    auto exclusive = [this](const QString &a, const QString &b) {
        // Ticking one box unticks the other. The untick emits toggled(false), which neither
        // handler acts on, so the two cannot call each other endlessly. Both boxes may be off
        // together.
        connect(boxes[a], &QCheckBox::toggled, this, [this, b](bool on) {
            if (on)
                boxes[b]->setChecked(false);
        });
        connect(boxes[b], &QCheckBox::toggled, this, [this, a](bool on) {
            if (on)
                boxes[a]->setChecked(false);
        });
    };
    // The names must be among switchColumns(): boxes[] would insert a null pointer for a name it
    // lacks, and the handlers call through it.
    exclusive(QStringLiteral("chk10"), QStringLiteral("chk11"));
    exclusive(QStringLiteral("chk17"), QStringLiteral("chk21"));
    return tab;
}

QWidget *FrmSetting::buildWarehouseTab()
{
    auto *tab = new QWidget;
    auto *v = new QVBoxLayout(tab);
    auto *form = new QGridLayout;
    form->addWidget(new QLabel(kLblYear, tab), 0, 0);
    SaleMali = new QComboBox(tab);
    SaleMali->setObjectName(QStringLiteral("SaleMali"));
    SaleMali->setEditable(true);
    ui::amountBox(SaleMali->lineEdit(), WarehouseSettings::yearField());
    form->addWidget(SaleMali, 0, 1);
    NumAsnadTafkik = new QCheckBox(kCap_NumAsnadTafkik, tab);
    NumAsnadTafkik->setObjectName(QStringLiteral("NumAsnadTafkik"));
    AutoNumber = new QCheckBox(kCap_AutoNumber, tab);
    AutoNumber->setObjectName(QStringLiteral("AutoNumber"));
    AutoDate = new QCheckBox(kCap_AutoDate, tab);
    AutoDate->setObjectName(QStringLiteral("AutoDate"));
    MojodiTrue = new QCheckBox(kCap_MojodiTrue, tab);
    MojodiTrue->setObjectName(QStringLiteral("MojodiTrue"));
    form->addWidget(NumAsnadTafkik, 1, 0, 1, 2);
    form->addWidget(AutoNumber, 2, 0, 1, 2);
    form->addWidget(AutoDate, 3, 0, 1, 2);
    form->addWidget(MojodiTrue, 4, 0, 1, 2);
    form->addWidget(new QLabel(kLblPricing, tab), 5, 0);
    NoeMasraf = new QComboBox(tab);
    NoeMasraf->setObjectName(QStringLiteral("NoeMasraf"));
    ui::wordsBox(NoeMasraf, db::textLength(QStringLiteral("Res_tblAnbarSet"), QStringLiteral("NoeMasraf")));
    NoeMasraf->addItems(WarehouseSettings::pricingChoices());
    form->addWidget(NoeMasraf, 5, 1);
    v->addLayout(form);
    m_fields << SaleMali << NumAsnadTafkik << AutoNumber << AutoDate << MojodiTrue << NoeMasraf;

    GridSetAnbar = new QTableWidget(tab);
    GridSetAnbar->setObjectName(QStringLiteral("GridSetAnbar"));
    // The column order is fixed: fillWarehouseGrid() sets its cells by the numbers 0 to 4.
    ui::setupGrid(GridSetAnbar, {{QStringLiteral("SaleMali"), kHdrYear, 1000},
                                 {QStringLiteral("NumAsnadTafkik"), kHdrTafkik, 1200},
                                 {QStringLiteral("AutoNumber"), kHdrAutoNumber, 1200},
                                 {QStringLiteral("AutoDate"), kHdrAutoDate, 1200},
                                 {QStringLiteral("MojodiTrue"), kHdrMojodi, 1400}});
    v->addWidget(GridSetAnbar);
    // The second function keeps the selection from replacing the boxes while a year is being
    // edited. It asks m_record, which is bound before the grid gets its first rows.
    ui::followCurrentRow(
        GridSetAnbar, [this](int row) { ui::guarded(QStringLiteral(" GridSetAnbar_Click "), [this, row] { warehouseClick(row); }); },
        [this] { return !isEdit(); });
    return tab;
}

// m_fields holds the inputs of both tabs. The grid is not among them, so a year can still be
// picked while the boxes are locked.
void FrmSetting::lockFields(bool locked)
{
    for (QWidget *w : m_fields)
        w->setEnabled(!locked);
}

void FrmSetting::press(const QString &key)
{
    ui::guarded(QStringLiteral(" tlbPeyk_ButtonClick "), [this, key] { dispatch(key); });
}

void FrmSetting::dispatch(const QString &key)
{
    if (key == kExit) {
        // Leaves as the close box does: unsaved changes only once the user says so.
        close();
        return;
    }
    // press() is public and can be called without a click, so a key whose button is missing or
    // disabled is dropped here. Update while browsing, for example, does nothing.
    QAction *a = toolAction(tlbPeyk, key);
    if (!a || !a->isEnabled())
        return;
    // Only the entry buttons act; the toolbar's other keys have no action here.
    const auto action = ui::recordActionOfKey(key);
    if (action && *action != ui::RecordAction::Previous && *action != ui::RecordAction::Next && *action != ui::RecordAction::Print)
        m_record->trigger(*action);
}

void FrmSetting::bindRecord()
{
    m_record = new ui::RecordController(QStringLiteral(" tlbPeyk_ButtonClick "), this);
    m_record->setQuestionLook(ui::Messages::Kind::Error, true);
    m_record->setUndoQuestion(kAskUndoOperations);
    m_record->setDeleteQuestion(kAskDeleteCurrent);
    // The mode never changes after construction, so the handlers are chosen once.
    const bool software = m_mode == SoftwareMode;
    ui::RecordController::Handlers h;
    // The buttons stay those of the form's own toolbar: the software row is
    // only ever edited, a warehouse year is also added and deleted.
    h.stateChanged = [this, software](ui::RecordState state) {
        const bool entering = state == ui::RecordState::New || state == ui::RecordState::Edit;
        if (entering)
            enableKeys(tlbPeyk, {kUndo, kUpdate});
        else if (state == ui::RecordState::BrowseEmpty)
            enableKeys(tlbPeyk, {kNew});
        else
            enableKeys(tlbPeyk, software ? QSet<QString>{kEdit} : QSet<QString>{kDel, kEdit, kNew});
        lockFields(!entering);
    };
    // No remove handler is set here, as the software toolbar never enables Del.
    if (software) {
        // Reached only while no row is stored, because with a row the software toolbar offers Edit
        // alone.
        h.startNew = [this] { showValues(SoftwareValues::proposals()); };
        // Edit goes on from the row as shown; the save checks it against what was loaded.
        h.startEdit = [] { return true; };
        h.save = [this] { return softwareSave(); };
        h.reload = [this] { return softwareUndo(); };
        h.showStored = [this] { return showStoredSoftware(); };
    } else {
        h.startNew = [this] {
            clearWarehouseBoxes();
            SaleMali->setFocus();
        };
        h.startEdit = [] { return true; };
        h.save = [this] { return warehouseSave(); };
        // warehouseSave() reads m_rows again before it returns true, so this judges the list as it
        // is after the write.
        h.showsRecordAfterSave = [this] { return !m_rows.isEmpty(); };
        h.reload = [this] { return warehouseUndo(); };
        h.remove = [this] { return warehouseDelete(); };
        h.showStored = [this] { return showStoredWarehouse(); };
    }
    m_record->setHandlers(h);
}

// Both queries go through m_record, so neither may be called before bindRecord().
bool FrmSetting::isNew() const { return m_record->state() == ui::RecordState::New; }
bool FrmSetting::isEdit() const { return m_record->state() == ui::RecordState::Edit; }

// ---- Software tab ----

void FrmSetting::loadSoftware()
{
    // The row is shown first, and its result tells the controller whether it browses a record or
    // an empty table. The tab indexes below follow the addTab order: 0 is the warehouse, 1 the
    // software.
    m_record->browse(showStoredSoftware());
    SSTab1->setTabEnabled(0, false);
    SSTab1->setCurrentIndex(1);
}

// Returns whether a row is stored. Without one the boxes are left as they stand, and New fills
// them with the proposals.
bool FrmSetting::showStoredSoftware()
{
    // Stamped before the values are read: a change that lands in between leaves an older stamp, so
    // the next save is refused instead of overwriting it.
    m_loaded = SoftwareSettings::stampOf(m_session.main());
    const auto values = SoftwareSettings::read(m_session.main());
    m_id = SoftwareSettings::rowId(m_session.main());
    if (!values) {
        m_loaded.reset(); // no row: the next save adds it
        return false;
    }
    showValues(*values);
    return true;
}

void FrmSetting::showValues(const SoftwareValues &values)
{
    for (const SwitchColumn &c : switchColumns()) {
        QCheckBox *box = boxes.value(c.box);
        // Each box is set without letting the exclusive pairs untick its partner.
        const QSignalBlocker block(box);
        // With signals on, a stored row that has both boxes of a pair set would lose the first as
        // the second was ticked, and the next save would store that loss.
        box->setChecked(values.flag(c.column));
    }
    txt01->setText(formatPlain(values.txt01));
    m_shownCycle = formatPlain(values.callerIdSeconds);
    m_shownFormMaster = values.formMaster;
    ui::showStored(cmbZamanCaller, m_shownCycle);
    ui::showStored(cmbFormMaster, m_shownFormMaster);
}

// Starts from the proposals, so whatever has no box here keeps its proposed value. The number box
// travels only as text in txt01Typed; v.txt01 itself is still the proposal.
SoftwareValues FrmSetting::valuesFromBoxes() const
{
    SoftwareValues v = SoftwareValues::proposals();
    for (const SwitchColumn &c : switchColumns())
        v.flags[c.column] = boxes.value(c.box)->isChecked();
    v.txt01Typed = txt01->text();
    // Chosen from a fixed list; a stored value it lacks stays.
    v.callerIdSeconds = ui::storedChoice(cmbZamanCaller, m_shownCycle).toDouble();
    v.formMaster = ui::storedChoice(cmbFormMaster, m_shownFormMaster);
    return v;
}

bool FrmSetting::softwareSave()
{
    // Comes before anything is collected or written, so a refused number leaves both the row and
    // m_loaded as they were.
    ui::readBox(txt01); // a value that does not read is refused with the focus back in its box
    const SoftwareValues typed = valuesFromBoxes();
    // A held version means a row was read, so it is updated; none means the row has to be added.
    // Either call returns the version just written, which lets a second edit in the same form pass
    // its check. If the call throws, m_loaded keeps the old version.
    m_loaded = m_loaded ? SoftwareSettings::update(m_session, typed, *m_loaded) : SoftwareSettings::insert(m_session, typed);
    m_id = SoftwareSettings::rowId(m_session.main());
    return true;
}

bool FrmSetting::softwareUndo()
{
    // An abandoned New has no stored row to go back to, so the proposals return and false reports
    // the table as still empty. The controller must call this before it leaves the New state.
    if (isNew()) {
        showValues(SoftwareValues::proposals());
        return false;
    }
    return showStoredSoftware();
}

// ---- Warehouse tab ----

void FrmSetting::loadWarehouse()
{
    SaleMali->clear();
    SaleMali->addItems(WarehouseSettings::fiscalYears(m_session.security()));
    // Qt makes the first item added to an empty combo box current; -1 takes that back, so no year
    // appears chosen before a stored row sets the text.
    SaleMali->setCurrentIndex(-1);
    m_rows = WarehouseSettings::list(m_session.main());
    if (m_rows.isEmpty()) {
        clearWarehouseBoxes();
        GridSetAnbar->setRowCount(0);
    } else {
        // Set before the grid is filled, because fillWarehouseGrid() ends by showing the row with
        // this id.
        m_id = m_rows.first().id;
        fillWarehouseGrid();
    }
    m_record->browse(!m_rows.isEmpty());
    SSTab1->setCurrentIndex(0);
    SSTab1->setTabEnabled(1, false);
}

void FrmSetting::fillWarehouseGrid()
{
    auto sign = [](bool on) { return on ? QStringLiteral("+") : QStringLiteral("-"); };
    // Going through zero rows discards the old items and the current row.
    GridSetAnbar->setRowCount(0);
    GridSetAnbar->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const WarehouseRow &w = m_rows.at(r);
        auto *year = new QTableWidgetItem(QString::number(w.year));
        // The year's cell carries the row id, and warehouseClick() reads it from there.
        year->setData(Qt::UserRole, w.id);
        GridSetAnbar->setItem(r, 0, year);
        GridSetAnbar->setItem(r, 1, new QTableWidgetItem(sign(w.separateNumbers)));
        GridSetAnbar->setItem(r, 2, new QTableWidgetItem(sign(w.autoNumber)));
        GridSetAnbar->setItem(r, 3, new QTableWidgetItem(sign(w.autoDate)));
        GridSetAnbar->setItem(r, 4, new QTableWidgetItem(sign(w.requireStock)));
    }
    showWarehouseRow(m_id);
}

// Puts the row with this id into the boxes and takes over its version. An id the list lacks
// changes nothing, so callers pick an id from m_rows first.
void FrmSetting::showWarehouseRow(qint64 id)
{
    for (int r = 0; r < m_rows.size(); ++r) {
        if (m_rows.at(r).id != id)
            continue;
        // The row as the list showed it, with the version the list read: a
        // change another workstation made since refuses the edit or delete.
        const WarehouseRow &w = m_rows.at(r);
        m_loaded = w.version;
        ui::highlightRow(GridSetAnbar, r);
        // Set as text and not by index, so a stored year that the offered list lacks still shows.
        SaleMali->setEditText(QString::number(w.year));
        NumAsnadTafkik->setChecked(w.separateNumbers);
        AutoNumber->setChecked(w.autoNumber);
        AutoDate->setChecked(w.autoDate);
        MojodiTrue->setChecked(w.requireStock);
        NoeMasraf->setEditText(w.pricing);
        return;
    }
}

// Leaves m_id and m_loaded alone. After New they still belong to the row shown before, which does
// no harm to the insert because it uses neither.
void FrmSetting::clearWarehouseBoxes()
{
    SaleMali->setEditText(QString());
    NoeMasraf->setEditText(QString());
    for (QCheckBox *b : {NumAsnadTafkik, AutoNumber, AutoDate, MojodiTrue})
        b->setChecked(false);
}

void FrmSetting::warehouseClick(int row)
{
    // A row of -1, meaning no current row, ends here too, before the cell is looked up.
    if (isEdit() || m_rows.isEmpty() || row < 0 || row >= m_rows.size())
        return;
    m_id = GridSetAnbar->item(row, 0)->data(Qt::UserRole).toLongLong();
    showWarehouseRow(m_id);
}

// Checks the year, writes, then reads the list again. Returns false after a refusal, with the
// typed values still in the boxes.
bool FrmSetting::warehouseSave()
{
    if (SaleMali->currentText().isEmpty()) {
        ui::Messages::warning(kMsgYearMissing);
        SaleMali->setFocus();
        return false;
    }
    WarehouseRow row;
    // Caught here and not further out, so the focus can go back to the year box. Other exceptions
    // pass through.
    try {
        row.year = WarehouseSettings::parseYear(SaleMali->currentText());
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        SaleMali->setFocus();
        return false;
    }
    row.separateNumbers = NumAsnadTafkik->isChecked();
    row.autoNumber = AutoNumber->isChecked();
    row.autoDate = AutoDate->isChecked();
    row.requireStock = MojodiTrue->isChecked();
    row.pricing = NoeMasraf->currentText();
    // Taken once before the write, as it also decides which row is shown afterwards.
    const bool wasNew = isNew();
    if (const auto refused = ui::RecordController::refusalToTell([&] {
            if (wasNew) {
                // m_id changes only if the insert returns; a refused one leaves the earlier id in
                // place.
                m_id = WarehouseSettings::insert(m_session.main(), row, m_session.security());
            } else {
                row.id = m_id;
                WarehouseSettings::update(m_session.main(), row, db::shownVersion(m_loaded), m_session.security());
            }
        })) {
        ui::Messages::warning(*refused);
        return false;
    }
    // Needed even after an edit: the write gave the row a new version, and the one still in m_rows
    // would get the next edit or delete refused.
    m_rows = WarehouseSettings::list(m_session.main());
    // A saved edit shows the earliest year; a saved new row shows itself.
    if (!wasNew)
        m_id = m_rows.isEmpty() ? 0 : m_rows.first().id;
    if (m_rows.isEmpty())
        clearWarehouseBoxes();
    // With an empty list this just empties the grid.
    fillWarehouseGrid();
    return true;
}

bool FrmSetting::warehouseUndo()
{
    const bool wasEdit = isEdit();
    m_rows = WarehouseSettings::list(m_session.main());
    if (m_rows.isEmpty()) {
        clearWarehouseBoxes();
        GridSetAnbar->setRowCount(0);
    } else {
        // Only an undone edit stays on its row. With ids 3, 7 and 9 listed, undoing an edit of 7
        // shows 7 again; if 7 has been deleted meanwhile, or a New is undone, 3 is shown.
        const bool keep = wasEdit && std::any_of(m_rows.begin(), m_rows.end(), [this](const WarehouseRow &w) { return w.id == m_id; });
        if (!keep)
            m_id = m_rows.first().id;
        fillWarehouseGrid();
    }
    return !m_rows.isEmpty();
}

bool FrmSetting::showStoredWarehouse()
{
    m_rows = WarehouseSettings::list(m_session.main());
    if (m_rows.isEmpty()) {
        m_id = 0;
        // No row is shown any more, so its version must not remain for a later write to be checked
        // against.
        m_loaded.reset();
        clearWarehouseBoxes();
        GridSetAnbar->setRowCount(0);
        return false;
    }
    // Unlike warehouseUndo(), this keeps the id in any state while it is listed. Filling the grid
    // then takes over the version just read, so a repeated write is checked against the current
    // row.
    if (std::none_of(m_rows.cbegin(), m_rows.cend(), [this](const WarehouseRow &w) { return w.id == m_id; }))
        m_id = m_rows.first().id;
    fillWarehouseGrid();
    return true;
}

bool FrmSetting::warehouseDelete()
{
    // If this throws, the list, the boxes and m_id stay on the row that was to be deleted.
    WarehouseSettings::remove(m_session.main(), m_id, db::shownVersion(m_loaded));
    m_rows = WarehouseSettings::list(m_session.main());
    if (m_rows.isEmpty()) {
        m_id = 0;
        clearWarehouseBoxes();
        GridSetAnbar->setRowCount(0);
    } else {
        // The first row is shown next, not the neighbour of the deleted one.
        m_id = m_rows.first().id;
        fillWarehouseGrid();
    }
    return !m_rows.isEmpty();
}

} // namespace tarvelo::app::settings
