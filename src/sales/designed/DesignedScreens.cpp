/*
 * Runs the two dialogs for designed reports: a viewer that picks a registered report, takes its
 * parameter values and previews or exports it, and a workbench that edits a design, previews it
 * and keeps the register. In the workbench the widgets hold the design; document() turns them into
 * a checked DesignedReport when the parameter tab opens, on preview and on save, and loadDocument
 * goes the other way. Both dialogs pass parameter values as a map from name to typed text.
 * Register rows are matched to entries by position, so a grid and its entry vector are refilled
 * together. Button actions run inside ui::guarded, so the methods let a refusal leave as an
 * exception.
 */
#include "sales/designed/DesignedScreens.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/FileDialog.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/report/Engine.h"
#include "common/report/FileDialogs.h"
#include "common/report/Output.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/GridCells.h"
#include "common/ui/Messages.h"
#include "sales/form/WorkbookDialogs.h"
#include "sales/core/SalesTexts.h"
#include "sales/layouts/SalesLayouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::sales {

namespace {

// Returns the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <class W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// The parent owns the grid. Rows are left at zero for the caller to set.
QTableWidget *grid(QWidget *parent, const QString &name, const QStringList &headings)
{
    auto *g = named(new QTableWidget(parent), name);
    g->setColumnCount(int(headings.size()));
    g->setHorizontalHeaderLabels(headings);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Every column as wide as its heading and its cells, and the grid asking
// for all of them (up to what a 1024-pixel screen holds beside the frames).
void fitToContents(QTableWidget *g)
{
    g->resizeColumnsToContents();
    ui::keepColumnsInView(g);
}

// A column's width as typed into the designer, in twips.
reader::Field widthField()
{
    reader::Field f{txt::kHeadWidth};
    f.least = 1;
    f.most = DesignedColumn::kWidestColumn;
    return f;
}

// A cell that was never filled has no item and reads as empty text, so callers need no null check.
QString cell(const QTableWidget *g, int row, int column)
{
    const QTableWidgetItem *i = g->item(row, column);
    return i ? i->text() : QString();
}

// setItem takes ownership of the new item and deletes the one it replaces. Pointers to the old
// item, and data or flags set on it, are gone afterwards.
void setCell(QTableWidget *g, int row, int column, const QString &text, bool editable)
{
    auto *i = new QTableWidgetItem(text);
    if (!editable)
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    g->setItem(row, column, i);
}

// The flags leave out ItemIsEditable, so the user can switch the tick but cannot type text beside
// it.
void setTick(QTableWidget *g, int row, int column, bool on)
{
    auto *i = new QTableWidgetItem;
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    i->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    g->setItem(row, column, i);
}

// A cell without an item counts as not ticked.
bool ticked(const QTableWidget *g, int row, int column)
{
    const QTableWidgetItem *i = g->item(row, column);
    return i && i->checkState() == Qt::Checked;
}

// Row r shows entries[r], and the dialogs later use the row number as an index into their own
// vector. The grid must therefore keep the order of the list it was filled from; sorting it would
// make a row stand for another report.
void fillRegister(QTableWidget *g, const QVector<DesignedEntry> &entries)
{
    g->setRowCount(int(entries.size()));
    for (int r = 0; r < entries.size(); ++r) {
        setCell(g, r, 0, entries[r].farsiName, false);
        // The id goes on after setCell, because setCell puts a new item in place and would drop
        // it.
        g->item(r, 0)->setData(Qt::UserRole, entries[r].id);
    }
    // The first report is the one chosen, shown as the list's current row.
    if (ui::CurrentRow *follower = ui::currentRowOf(g))
        follower->moveTo(entries.isEmpty() ? -1 : 0);
    else if (!entries.isEmpty())
        g->setCurrentCell(0, 0);
}

} // namespace

// Writes the captions anew but creates a value cell only where none exists. Values typed in the
// workbench thus survive a change of tab. They are kept by row and not by parameter name, so a
// caller showing a different report empties the grid first, as choose does.
void showParameters(QTableWidget *g, const DesignedReport &report)
{
    g->setRowCount(int(report.parameters.size()));
    for (int r = 0; r < report.parameters.size(); ++r) {
        // A parameter without a caption is shown by its name.
        setCell(g, r, 0, report.parameters[r].caption.isEmpty() ? report.parameters[r].name : report.parameters[r].caption, false);
        if (!g->item(r, 1))
            setCell(g, r, 1, QString(), true);
    }
}

// Keys are parameter names, not the captions on screen. Row r must still belong to parameter r, so
// the report passed in has to match the one last given to showParameters. A value left blank goes
// in as empty text; a parameter beyond the grid's last row is left out of the map.
QVariantMap parameterValues(const QTableWidget *g, const DesignedReport &report)
{
    QVariantMap values;
    for (int r = 0; r < report.parameters.size() && r < g->rowCount(); ++r)
        values.insert(report.parameters[r].name, cell(g, r, 1));
    return values;
}

// --- list and viewer -----------------------------------------------------------

frmViewRepPoya::frmViewRepPoya(const db::Database &main, QString restaurantName, QWidget *parent)
    : QDialog(parent), m_db(main), m_restaurant(std::move(restaurantName))
{
    setObjectName(QStringLiteral("frmViewRepPoya"));
    setWindowTitle(txt::kChooseReport);
    setLayoutDirection(Qt::RightToLeft);
    auto *v = new QVBoxLayout(this);
    GridRepPoya = grid(this, QStringLiteral("GridRepPoya"), {txt::kReportName});
    ui::keepRowsInView(GridRepPoya);
    GridRepPoya->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridParams = grid(this, QStringLiteral("GridParams"), {QString(), QString()});
    // A parameter's value (a date, a name, a number) is taken as typed; the report reads it.
    ui::textColumns(GridParams, {1});
    v->addWidget(GridRepPoya, 2);
    v->addWidget(GridParams, 1);
    auto *buttons = new QHBoxLayout;
    cmdView = named(new QPushButton(txt::kViewReport, this), QStringLiteral("cmdView"));
    cmdExcel = named(new QPushButton(txt::kPreviewExcel, this), QStringLiteral("cmdExcel"));
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdExcel);
    v->addLayout(buttons);
    connect(cmdView, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { viewChosen(); }); });
    connect(GridRepPoya, &QTableWidget::cellDoubleClicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { viewChosen(); }); });
    connect(cmdExcel, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdExport_Click "), [&] { exportChosen(); }); });
    // Connected before the register is filled further down, so that the first row becoming current
    // is followed like a later choice by the user.
    ui::followCurrentRow(GridRepPoya, [this](int row) { ui::guarded(ui::kBlankLabel, [&] { choose(row); }); });

    // The entries are stored before the grid is filled, because choose uses the row number to look
    // them up in m_entries.
    m_entries = DesignedReportRegister(m_db).list();
    if (m_entries.isEmpty()) {
        ui::Messages::refuse(txt::kNoDesignedReport);
        return;
    }
    fillRegister(GridRepPoya, m_entries);
}

// The constructor has already told the user that the register is empty. The reject is queued on
// the event loop, so the dialog finishes showing before it closes.
void frmViewRepPoya::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Nothing to choose: the list does not stay on screen.
    if (m_entries.isEmpty())
        QTimer::singleShot(0, this, &QDialog::reject);
}

void frmViewRepPoya::choose(int row)
{
    // Dropping the rows deletes their items. Without this, showParameters would keep the values
    // typed for the previous report and offer them for the new one.
    GridParams->setRowCount(0);
    if (row < 0 || row >= m_entries.size())
        return;
    m_chosen = DesignedReportRegister(m_db).load(m_entries[row].id);
    showParameters(GridParams, m_chosen);
}

// Gives null while no report has been loaded: a default DesignedReport has no columns. The callers
// take null as nothing to do and return quietly.
std::unique_ptr<DesignedLayout> frmViewRepPoya::layoutOfChosen() const
{
    if (m_chosen.columns.isEmpty())
        return nullptr;
    return std::make_unique<DesignedLayout>(m_db, m_chosen, parameterValues(GridParams, m_chosen), m_restaurant);
}

void frmViewRepPoya::viewChosen()
{
    auto layout = layoutOfChosen();
    if (!layout)
        return;
    // The query itself is discarded; the call is made for the refusal it throws.
    m_chosen.query(parameterValues(GridParams, m_chosen)); // a missing value is refused before the preview
    // These locals are copied into the lambda below, which builds a new layout on each call. It
    // then works from the report and values as they were when the preview was opened, not from
    // whatever the dialog holds later.
    const DesignedReport chosen = m_chosen;
    const QVariantMap values = parameterValues(GridParams, m_chosen);
    const db::Database database = m_db;
    const QString restaurant = m_restaurant;
    report::preview(*layout, previewButtons([=] { return std::make_unique<DesignedLayout>(database, chosen, values, restaurant); }, this),
                    this);
}

void frmViewRepPoya::exportChosen()
{
    auto layout = layoutOfChosen();
    if (!layout)
        return;
    // Checked before the file name is asked for, so the user does not choose a file for an export
    // that would be refused.
    m_chosen.query(parameterValues(GridParams, m_chosen));
    const QString file = askWorkbookName(this, txt::kPreviewExcelTip);
    // An empty name ends the export with nothing written.
    if (file.isEmpty())
        return;
    if (report::exportXlsx(openWrite(OpenWrite::ReportExport), *layout, file))
        offerToOpen(file);
}

// --- workbench -----------------------------------------------------------------

frmCrateReport::frmCrateReport(const db::Database &main, QString restaurantName, QWidget *parent)
    : QDialog(parent), m_db(main), m_restaurant(std::move(restaurantName))
{
    setObjectName(QStringLiteral("frmCrateReport"));
    setWindowTitle(txt::kDesignCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *v = new QVBoxLayout(this);
    SSTab1 = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    v->addWidget(SSTab1);

    auto *design = new QWidget(SSTab1);
    auto *dv = new QVBoxLayout(design);
    auto *form = new QFormLayout;
    txtTitle = named(new QLineEdit(design), QStringLiteral("txtTitle"));
    ui::wordsBox(txtTitle);
    cmbDataset = named(new QComboBox(design), QStringLiteral("cmbDataset"));
    cmbDataset->addItems(DesignedReport::datasets());
    cmbPage = named(new QComboBox(design), QStringLiteral("cmbPage"));
    cmbPage->addItems({QStringLiteral("A4"), QStringLiteral("A4Landscape"), QStringLiteral("roll")});
    cmbSort = named(new QComboBox(design), QStringLiteral("cmbSort"));
    chkSortDesc = named(new QCheckBox(txt::kSortDescending, design), QStringLiteral("chkSortDesc"));
    form->addRow(txt::kLblTitle, txtTitle);
    form->addRow(txt::kLblDataset, cmbDataset);
    form->addRow(txt::kLblPage, cmbPage);
    auto *sort = new QHBoxLayout;
    sort->addWidget(cmbSort, 1);
    sort->addWidget(chkSortDesc);
    form->addRow(txt::kLblSort, sort);
    dv->addLayout(form);
    GridColumns = grid(design, QStringLiteral("GridColumns"),
                       {QString(), txt::kHeadField, txt::kHeadHeading, txt::kHeadWidth, txt::kHeadFormat, txt::kHeadSum});
    // Its columns take their contents' width: a stretched last one would
    // keep a default width wider than the room the grid asks for.
    GridColumns->horizontalHeader()->setStretchLastSection(false);
    GridConditions = grid(design, QStringLiteral("GridConditions"),
                          {txt::kHeadField, txt::kHeadOperator, txt::kHeadValue});
    // Six blank rows to type into. A row without a field name is skipped by document(), so unused
    // ones do no harm.
    GridConditions->setRowCount(6);
    // A column's width is a figure; its heading, its format and the conditions are words.
    ui::figureColumn(GridColumns, 3, widthField());
    ui::textColumns(GridColumns, {2, 4});
    ui::textColumns(GridConditions, {0, 1, 2});
    ui::choiceColumns(GridColumns, {0, 5}); // ticks
    dv->addWidget(GridColumns, 3);
    dv->addWidget(GridConditions, 1);
    SSTab1->addTab(design, txt::kDesignTab);

    auto *previewTab = new QWidget(SSTab1);
    auto *pv = new QVBoxLayout(previewTab);
    GridParams = grid(previewTab, QStringLiteral("GridParams"), {QString(), QString()});
    // A parameter's value (a date, a name, a number) is taken as typed; the report reads it.
    ui::textColumns(GridParams, {1});
    pv->addWidget(GridParams);
    auto *cmdPreview = named(new QPushButton(txt::kViewReport, previewTab), QStringLiteral("cmdPreview"));
    pv->addWidget(cmdPreview);
    SSTab1->addTab(previewTab, txt::kPreviewTab);

    auto *reg = new QWidget(SSTab1);
    auto *rv = new QVBoxLayout(reg);
    rv->addWidget(new QLabel(txt::kExisting, reg));
    GridRepPoya = grid(reg, QStringLiteral("GridRepPoya"), {txt::kRegisterName});
    ui::keepRowsInView(GridRepPoya);
    GridRepPoya->setSelectionBehavior(QAbstractItemView::SelectRows);
    rv->addWidget(GridRepPoya, 1);
    auto *rf = new QFormLayout;
    txtPathAndName = named(new QLineEdit(reg), QStringLiteral("txtPathAndName"));
    // The file comes from the open dialog of the add button, whole, never typed.
    txtPathAndName->setReadOnly(true);
    ui::wordsBox(txtPathAndName, 255);
    txtNameFarsi = named(new QLineEdit(reg), QStringLiteral("txtNameFarsi"));
    ui::wordsBox(txtNameFarsi, 255);
    rf->addRow(txt::kRegisterPath, txtPathAndName);
    rf->addRow(txt::kFarsiName, txtNameFarsi);
    rv->addLayout(rf);
    auto *rb = new QHBoxLayout;
    cmdAdd = named(new QPushButton(reg), QStringLiteral("cmdAdd"));
    cmdAdd->setText(QStringLiteral("+"));
    cmdSabt = named(new QPushButton(txt::kSave, reg), QStringLiteral("cmdSabt"));
    cmdSaveDesign = named(new QPushButton(txt::kSave + QStringLiteral(" *"), reg), QStringLiteral("cmdSaveDesign"));
    CmdDel = named(new QPushButton(QStringLiteral("-"), reg), QStringLiteral("CmdDel"));
    for (QPushButton *b : {cmdAdd, cmdSabt, cmdSaveDesign, CmdDel})
        rb->addWidget(b);
    rv->addLayout(rb);
    SSTab1->addTab(reg, txt::kRegisterTab);

    // Connected after the datasets were added to the box, so filling the box did not trigger it.
    // That is why fillColumns is called once by hand at the end of the constructor.
    connect(cmbDataset, &QComboBox::currentTextChanged, this, [this] { fillColumns(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { preview(); }); });
    // The numbers are the order of the addTab calls above: 0 design, 1 parameters, 2 register.
    // Moving or inserting a tab means changing them here. Opening tab 1 reads the design through
    // document(), so an unfinished design is refused at that point; the register is first read
    // when tab 2 is opened.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        ui::guarded(ui::kBlankLabel, [&] {
            if (tab == 1)
                showParameters(GridParams, document());
            else if (tab == 2)
                loadRegister();
        });
    });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdAdd_Click "), [&] { addFromFile(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { saveRegistration(); }); });
    connect(cmdSaveDesign, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { saveDesign(); }); });
    connect(CmdDel, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { deleteChosen(); }); });
    fillColumns();
    // A design typed since it was opened or saved, or a registration being
    // typed, is dropped only once the user says so.
    m_keptDesign = designState();
    // The kept state is taken after fillColumns, otherwise the rows it adds would already count as
    // a change. Parameter values typed on the preview tab are not part of the comparison.
    ui::guardByUndo(this, {{[this] {
        return designState() != m_keptDesign || !txtNameFarsi->text().trimmed().isEmpty() || !txtPathAndName->text().isEmpty();
    }}});
}

// Flattens the design into one string, so that two states can be compared with a plain !=. It
// covers the title, the boxes, the sort tick and the cells of both grids, and is meant for
// comparison only, not for reading back.
QString frmCrateReport::designState() const
{
    QStringList out{txtTitle->text(), cmbDataset->currentText(), cmbPage->currentText(), cmbSort->currentText(),
                    chkSortDesc->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
    for (const QTableWidget *g : {GridColumns, GridConditions})
        for (int row = 0; row < g->rowCount(); ++row)
            for (int column = 0; column < g->columnCount(); ++column)
                if (const QTableWidgetItem *item = g->item(row, column))
                    out << item->text() + QString::number(int(item->checkState()));
    // Joined with a control character that is not normally typed, so that text moving from one
    // cell to its neighbour still changes the string.
    return out.join(QChar(0x1F));
}

// Starts the column grid afresh for the dataset now shown: one row per field, nothing ticked, the
// field name as heading and the default width. Earlier ticks, headings, widths and formats are
// lost, so anything to be shown from a document must be set after this call.
void frmCrateReport::fillColumns()
{
    const QStringList fields = DesignedReport::datasetColumns(cmbDataset->currentText());
    GridColumns->setRowCount(int(fields.size()));
    for (int r = 0; r < fields.size(); ++r) {
        setTick(GridColumns, r, 0, false);
        // Not editable, because document() takes the field name from this cell and loadDocument
        // finds the row by it.
        setCell(GridColumns, r, 1, fields[r], false);
        setCell(GridColumns, r, 2, fields[r], true);
        setCell(GridColumns, r, 3, QStringLiteral("1500"), true);
        setCell(GridColumns, r, 4, QString(), true);
        setTick(GridColumns, r, 5, false);
    }
    fitToContents(GridColumns);
    cmbSort->clear();
    // The empty first entry means no sort; document() adds a sort only when the box shows some
    // text.
    cmbSort->addItem(QString());
    cmbSort->addItems(fields);
}

// Reads the widgets into a report, writes it as JSON and parses that again, so the caller gets
// either a checked report or a UserRefusal. Ticked rows are taken from the top down, which puts
// the columns in the order of the dataset's fields.
DesignedReport frmCrateReport::document() const
{
    // Built through the same checks as an imported file.
    DesignedReport r;
    r.title = txtTitle->text();
    r.dataset = ui::storedChoice(cmbDataset, m_shownDocument.dataset);
    r.page = ui::storedChoice(cmbPage, m_shownDocument.page);
    for (int row = 0; row < GridColumns->rowCount(); ++row) {
        if (!ticked(GridColumns, row, 0))
            continue;
        DesignedColumn c;
        c.field = cell(GridColumns, row, 1);
        c.heading = cell(GridColumns, row, 2);
        // A typed width; one that does not read is 0, which the design's
        // own check refuses naming the field.
        const reader::Reading typedWidth = reader::amount(cell(GridColumns, row, 3), widthField());
        c.width = typedWidth.ok() ? int(typedWidth.value) : 0;
        c.format = cell(GridColumns, row, 4);
        c.sum = ticked(GridColumns, row, 5);
        r.columns << c;
    }
    for (int row = 0; row < GridConditions->rowCount(); ++row) {
        // The field name decides whether the row counts; an operator or value typed without one is
        // ignored.
        const QString field = cell(GridConditions, row, 0);
        if (field.isEmpty())
            continue;
        DesignedCondition c;
        c.field = field;
        c.op = cell(GridConditions, row, 1);
        const QString value = cell(GridConditions, row, 2);
        // A leading colon makes the value a parameter: ":from" gives a condition on parameter
        // "from" and declares a text parameter with "from" as both name and caption. Without the
        // colon, "12" is kept as the fixed value, as text.
        if (value.startsWith(u':')) {
            c.parameter = value.mid(1);
            r.parameters << DesignedParameter{c.parameter, c.parameter, false};
        } else {
            c.value = value;
        }
        r.conditions << c;
    }
    if (!cmbSort->currentText().isEmpty())
        r.sort.append({cmbSort->currentText(), chkSortDesc->isChecked()});
    return DesignedReport::parse(r.toJson());
}

// Shows a report in the design tab. The order matters: the dataset decides which rows and sort
// fields exist, fillColumns creates them, and only then can ticks, headings, widths and the sort
// be set. The kept state is taken last, so a freshly opened design counts as unchanged.
void frmCrateReport::loadDocument(const DesignedReport &report)
{
    m_shownDocument = report;
    txtTitle->setText(report.title);
    ui::showStored(cmbDataset, report.dataset);
    // Called directly because the box signals only a change of text. If the dataset was already
    // the one shown, the ticks of the previous design would otherwise remain.
    fillColumns();
    ui::showStored(cmbPage, report.page);
    for (const DesignedColumn &c : report.columns)
        for (int row = 0; row < GridColumns->rowCount(); ++row)
            if (cell(GridColumns, row, 1) == c.field) {
                setTick(GridColumns, row, 0, true);
                // The items exist for certain here, since fillColumns has just made one for each
                // cell of the row.
                GridColumns->item(row, 2)->setText(c.heading);
                GridColumns->item(row, 3)->setText(QString::number(c.width));
                GridColumns->item(row, 4)->setText(c.format);
                setTick(GridColumns, row, 5, c.sum);
            }
    fitToContents(GridColumns);
    GridConditions->clearContents();
    // At least six rows, more when the report needs them: two conditions leave four blank rows,
    // eight conditions give eight rows.
    GridConditions->setRowCount(std::max<int>(6, int(report.conditions.size())));
    for (int i = 0; i < report.conditions.size(); ++i) {
        const DesignedCondition &c = report.conditions[i];
        setCell(GridConditions, i, 0, c.field, true);
        setCell(GridConditions, i, 1, c.op, true);
        // Puts back the colon that document() strips, so a parameter named from is shown as
        // ":from" and reads back as the same parameter.
        setCell(GridConditions, i, 2, c.parameter.isEmpty() ? c.value.toString() : u':' + c.parameter, true);
    }
    ui::showStored(cmbSort, report.sort.isEmpty() ? QString() : report.sort.first().first);
    chkSortDesc->setChecked(!report.sort.isEmpty() && report.sort.first().second);
    m_keptDesign = designState();
}

// Works from the widgets as they stand, so a design can be tried without being saved. The query is
// made first only for its refusal of missing values.
void frmCrateReport::preview()
{
    const DesignedReport r = document();
    const QVariantMap values = parameterValues(GridParams, r);
    r.query(values);
    DesignedLayout layout(m_db, r, values, m_restaurant);
    report::preview(layout, {}, this);
}

// Replaces m_register, so references into the old entries must not be used after this call.
void frmCrateReport::loadRegister()
{
    m_register = DesignedReportRegister(m_db).list();
    fillRegister(GridRepPoya, m_register);
}

void frmCrateReport::addFromFile()
{
    const QString file = report::FileDialogs::current().openFileName(this, txt::kRegisterTab, QString(),
                                                                     txt::kDesignFileFilter);
    // A cancelled dialog gives an empty name, and the path shown before then stays.
    if (!file.isEmpty() && !ui::refuseDatabaseFile(file))
        txtPathAndName->setText(file);
}

// The boxes are cleared only after the import has succeeded. If it throws, path and name stay for
// another try. Clearing them also stops the leave question from counting them as unsaved.
void frmCrateReport::saveRegistration()
{
    DesignedReportRegister(m_db).importFile(txtPathAndName->text(), txtNameFarsi->text());
    txtPathAndName->clear();
    txtNameFarsi->clear();
    loadRegister();
}

// document() runs first, so a refused design leaves the register untouched. The source is passed
// empty because the design comes from the widgets and not from a file.
void frmCrateReport::saveDesign()
{
    const DesignedReport report = document();
    DesignedReportRegister(m_db).save(txtNameFarsi->text(), QString(), report);
    txtNameFarsi->clear();
    // Reached only when the save did not throw; from here on the design counts as kept.
    m_keptDesign = designState();
    loadRegister();
}

// The row is looked up in m_register, the list the grid was last filled from, and its version goes
// along so that a registration changed or deleted elsewhere is refused.
void frmCrateReport::deleteChosen()
{
    // Only the chosen row; nothing chosen, nothing deleted.
    const int row = GridRepPoya->currentRow();
    if (row < 0 || row >= m_register.size() || !GridRepPoya->item(row, 0))
        return;
    if (!ui::Messages::question(txt::kConfirmDelete, false))
        return;
    // The registration as the list showed it.
    const DesignedEntry &shown = m_register.at(row);
    try {
        DesignedReportRegister(m_db).remove(shown.id, db::shownVersion(shown.version));
    } catch (const UserRefusal &) {
        // A refusal can mean that the list on screen is out of date, so it is read again before
        // the exception goes on to the guard around the button. The reference shown points into
        // the replaced list and is not used after this.
        loadRegister();
        throw;
    }
    loadRegister();
}

} // namespace tarvelo::sales
