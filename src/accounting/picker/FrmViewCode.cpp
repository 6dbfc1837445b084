/*
 * Shows the picker dialog: a list of codes, a search bar and a choice of chart level, ending in
 * one picked code. The radio buttons drive the state: checking one calls chooseLevel or
 * chooseSearchKind, which set m_level or m_byCode, adjust the boxes and run StrFilter. StrFilter
 * queries the database and FillGrid puts the result in the table and in m_rows, whose indexes must
 * agree for a pick to return the right account. A hidden table means that there is nothing to
 * pick, and several methods test for that.
 */
#include "accounting/picker/FrmViewCode.h"
#include "accounting/picker/PickerTexts.h"
#include "common/core/Twips.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::picker {

namespace {
// Sets the object name and returns the same pointer, so a widget can be created and named in one
// expression. The level options and search boxes use their names in the labels given to
// ui::guarded.
template <typename T>
T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

struct GridColumn {
    QString heading;
    int twips;
};

// Headings and widths of the list per level (hidden parent columns left out).
QVector<GridColumn> columnsOf(PickLevel level)
{
    using L = PickLevel;
    // The number and order of columns must match cellsOf for the same level, since FillGrid pairs
    // them by index.
    switch (level) {
    case L::Col: return {{txt::kHeadCol, 600}, {txt::kHeadColDesc, 4000}};
    case L::Moeen: return {{txt::kHeadMoeen, 600}, {txt::kHeadMoeenDesc, 4000}};
    case L::Tafsili: return {{txt::kHeadTafsili, 800}, {txt::kHeadTafsiliDesc, 4000}};
    case L::Joze: return {{txt::kHeadJoze, 1000}, {txt::kHeadJozeDesc, 4000}};
    case L::Markaz: return {{txt::kHeadMarkaz, 1000}, {txt::kHeadMarkazDesc, 4000}};
    case L::ColMoeen: return {{txt::kHeadCol, 500}, {txt::kHeadColDesc, 2000}, {txt::kHeadMoeen, 600}, {txt::kHeadMoeenDesc, 2000}};
    case L::ColMoeenTafsili:
        return {{txt::kHeadCol, 500},      {txt::kHeadColDesc, 2000},     {txt::kHeadMoeen, 600},
                {txt::kHeadMoeenDesc, 2000}, {txt::kHeadTafsili, 700}, {txt::kHeadTafsiliDesc, 2000}};
    case L::None: break;
    }
    return {};
}

// The combined levels show the codes of each level; the others show the row's own code and
// description.
QStringList cellsOf(PickLevel level, const PickRow &r)
{
    if (level == PickLevel::ColMoeen)
        return {r.col, r.colDescription, r.moeen, r.moeenDescription};
    if (level == PickLevel::ColMoeenTafsili)
        return {r.col, r.colDescription, r.moeen, r.moeenDescription, r.tafsili, r.tafsiliDescription};
    return {r.code, r.description};
}
} // namespace

// Builds the widgets first, then connects them, and applies the preset last, because checking its
// option runs the slots that use all the boxes and the table.
FrmViewCode::FrmViewCode(const Session &session, int requestCode, const QString &parentCol, const QString &parentMoeen,
                         QWidget *parent)
    : QDialog(parent), m_session(session), m_parentCol(parentCol), m_parentMoeen(parentMoeen)
{
    setObjectName(QStringLiteral("FrmViewCode"));
    setWindowTitle(txt::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    DataGrid = named(new QTableWidget(this), "DataGrid");
    DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    DataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    DataGrid->verticalHeader()->setDefaultSectionSize(20);
    // The filter lets Enter pick a row and F6 move to the search boxes.
    DataGrid->installEventFilter(this);
    layout->addWidget(DataGrid, 1);

    auto *search = named(new QWidget(this), "FSearch");
    auto *searchRow = new QHBoxLayout(search);
    txtSearchDesc = named(new QLineEdit(search), "txtSearchDesc");
    ui::wordsBox(txtSearchDesc);
    txtSearchTafsili = named(new QLineEdit(search), "txtSearchTafsili");
    txtSearchMoeen = named(new QLineEdit(search), "txtSearchMoeen");
    txtSearchCol = named(new QLineEdit(search), "txtSearchCol");
    ui::limitLength(txtSearchTafsili, 6);
    ui::limitLength(txtSearchMoeen, 4);
    ui::limitLength(txtSearchCol, 3);
    optDesc = named(new QRadioButton(txt::kOptDesc, search), "optDesc");
    optCode = named(new QRadioButton(txt::kOptCode, search), "optCode");
    for (QWidget *w : {static_cast<QWidget *>(txtSearchDesc), static_cast<QWidget *>(txtSearchTafsili),
                       static_cast<QWidget *>(txtSearchMoeen), static_cast<QWidget *>(txtSearchCol)})
        searchRow->addWidget(w);
    searchRow->addWidget(optDesc);
    searchRow->addWidget(optCode);
    layout->addWidget(search);
    // The search kind and the level are separate button groups, so choosing one does not uncheck
    // the other.
    auto *kinds = new QButtonGroup(this);
    kinds->addButton(optCode);
    kinds->addButton(optDesc);

    auto *levels = named(new QWidget(this), "SSFrame1");
    auto *grid = new QGridLayout(levels);
    optCol = named(new QRadioButton(txt::kOptCol, levels), "optCol");
    optMoeen = named(new QRadioButton(txt::kOptMoeen, levels), "optMoeen");
    optTafsili = named(new QRadioButton(txt::kOptTafsili, levels), "optTafsili");
    optJoze = named(new QRadioButton(txt::kOptJoze, levels), "optJoze");
    optMarkaz = named(new QRadioButton(txt::kOptMarkaz, levels), "optMarkaz");
    optColMoeen = named(new QRadioButton(txt::kOptColMoeen, levels), "optColMoeen");
    optColMoeenTafsili = named(new QRadioButton(txt::kOptColMoeenTafsili, levels), "optColMoeenTafsili");
    grid->addWidget(optCol, 0, 0);
    grid->addWidget(optMoeen, 0, 1);
    grid->addWidget(optTafsili, 0, 2);
    grid->addWidget(optJoze, 0, 3);
    grid->addWidget(optMarkaz, 1, 0);
    grid->addWidget(optColMoeen, 1, 1);
    grid->addWidget(optColMoeenTafsili, 1, 2);
    layout->addWidget(levels);
    auto *levelGroup = new QButtonGroup(this);
    for (PickLevel l : {PickLevel::Col, PickLevel::Moeen, PickLevel::Tafsili, PickLevel::Joze, PickLevel::Markaz, PickLevel::ColMoeen,
                        PickLevel::ColMoeenTafsili}) {
        // The options must exist before this loop, as optionOf returns the member pointers. The
        // lambda copies l and option because both end with the iteration.
        QRadioButton *option = optionOf(l);
        levelGroup->addButton(option);
        connect(option, &QRadioButton::toggled, this, [this, l, option](bool on) {
            // toggled also fires for the button being switched off, which is ignored. The level
            // test avoids a second query when the level is already the current one.
            if (on && l != m_level)
                ui::guarded(QStringLiteral(" ") + option->objectName() + QStringLiteral("_Click "), [&] { chooseLevel(l); });
        });
    }

    auto *buttons = new QHBoxLayout;
    cmdSabt = named(new QPushButton(txt::kOk, this), "cmdSabt");
    cmdCancel = named(new QPushButton(txt::kCancel, this), "cmdCancel");
    buttons->addWidget(cmdSabt);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(optCode, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guarded(QStringLiteral("optCode_Click"), [this] { chooseSearchKind(true); });
    });
    connect(optDesc, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            ui::guarded(QStringLiteral("optDesc_Click"), [this] { chooseSearchKind(false); });
    });
    for (QLineEdit *box : {txtSearchCol, txtSearchMoeen, txtSearchTafsili, txtSearchDesc}) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] {
            // clearBoxes sets m_quiet so that emptying four boxes does not start a query for each
            // of them.
            if (!m_quiet)
                ui::guarded(box->objectName() + QStringLiteral("_Change"), [this] { StrFilter(); });
        });
    }
    connect(DataGrid, &QTableWidget::cellDoubleClicked, this, [this] { DataGrid_DblClick(); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { DataGrid_DblClick(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The preset: the request's level, the levels it may choose.
    const PickerPreset preset = presetFor(requestCode);
    for (PickLevel l : {PickLevel::Col, PickLevel::Moeen, PickLevel::Tafsili, PickLevel::Joze, PickLevel::Markaz, PickLevel::ColMoeen,
                        PickLevel::ColMoeenTafsili})
        optionOf(l)->setEnabled(preset.enabled.contains(l));
    m_quiet = true;
    // This runs chooseSearchKind(false), but no query follows because m_level is still None and
    // StrFilter returns at once.
    optDesc->setChecked(true);
    m_quiet = false;
    // Hidden until a query returns rows, so rowCount() gives 0 and nothing can be picked.
    DataGrid->hide();
    showBoxes();
    // Checking the option fires its toggled slot, which calls chooseLevel and loads the first
    // list. With None the dialog opens without a list.
    if (preset.level != PickLevel::None)
        ui::guarded(QStringLiteral("Form_Load"), [&] { optionOf(preset.level)->setChecked(true); });
    resize(620, 460);
}

QRadioButton *FrmViewCode::optionOf(PickLevel level) const
{
    switch (level) {
    case PickLevel::Col: return optCol;
    case PickLevel::Moeen: return optMoeen;
    case PickLevel::Tafsili: return optTafsili;
    case PickLevel::Joze: return optJoze;
    case PickLevel::Markaz: return optMarkaz;
    case PickLevel::ColMoeen: return optColMoeen;
    case PickLevel::ColMoeenTafsili: return optColMoeenTafsili;
    case PickLevel::None: break;
    }
    return nullptr;
}

// FillGrid leaves the old rows in the table when a search finds nothing and only hides it, so the
// table's own count would be out of date.
int FrmViewCode::rowCount() const { return DataGrid->isHidden() ? 0 : DataGrid->rowCount(); }

// A single level keeps the current search kind and texts and applies them to the new level. A
// combined one goes through chooseSearchKind, directly or by way of optCode's slot, since checking
// a button that is already checked emits no signal.
void FrmViewCode::chooseLevel(PickLevel level)
{
    m_level = level;
    if (isCombined(level)) {
        showBoxes();
        // A combined level always starts under code search with empty boxes.
        if (optCode->isChecked())
            chooseSearchKind(true);
        else
            optCode->setChecked(true);
        // chooseSearchKind has already run the query, so StrFilter is not called again.
        return;
    }
    showBoxes();
    StrFilter();
}

// Texts typed for one kind of search are dropped when the kind changes, and the list is then read
// once with empty boxes.
void FrmViewCode::chooseSearchKind(bool byCode)
{
    m_byCode = byCode;
    clearBoxes();
    showBoxes();
    StrFilter();
}

void FrmViewCode::clearBoxes()
{
    m_quiet = true;
    for (QLineEdit *box : {txtSearchCol, txtSearchMoeen, txtSearchTafsili, txtSearchDesc})
        box->clear();
    m_quiet = false;
}

// Combined levels use the separate level boxes for both kinds of search; single levels show either
// the description box or one code box. ColMoeen, for example, shows txtSearchCol and
// txtSearchMoeen, while Tafsili by code shows only txtSearchTafsili.
void FrmViewCode::showBoxes()
{
    using L = PickLevel;
    const bool combined = isCombined(m_level);
    const bool code = m_byCode;
    txtSearchDesc->setVisible(!combined && !code);
    // Joze and Markaz borrow this box for their codes, which matches the query reading them from
    // search.col.
    txtSearchCol->setVisible(combined || (code && (m_level == L::Col || m_level == L::Joze || m_level == L::Markaz)));
    txtSearchMoeen->setVisible(combined || (code && m_level == L::Moeen));
    txtSearchTafsili->setVisible(m_level == L::ColMoeenTafsili || (code && m_level == L::Tafsili));
    // Floating and cost-centre codes have six digits: their box takes six.
    ui::limitLength(txtSearchCol, code && (m_level == L::Joze || m_level == L::Markaz) ? 6 : 3);
    applyCodeFilters();
}

void FrmViewCode::applyCodeFilters()
{
    // The same boxes hold codes or descriptions depending on the search kind, so their input rules
    // are set again whenever the boxes are shown.
    for (QLineEdit *box : {txtSearchCol, txtSearchMoeen, txtSearchTafsili}) {
        if (m_byCode)
            ui::codeBox(box);
        else
            ui::textBox(box);
    }
}

// Tests isHidden() and not isVisible(), which would be false for every box while the dialog itself
// is not yet shown. The order here decides which box counts as the last.
QVector<QLineEdit *> FrmViewCode::shownBoxes() const
{
    QVector<QLineEdit *> out;
    for (QLineEdit *box : {txtSearchDesc, txtSearchCol, txtSearchMoeen, txtSearchTafsili})
        if (!box->isHidden())
            out << box;
    return out;
}

// Passes all the boxes on, hidden ones included; the query reads only those that its level and
// search kind need.
void FrmViewCode::StrFilter()
{
    if (m_level == PickLevel::None)
        return;
    PickSearch search;
    search.byCode = m_byCode;
    search.col = txtSearchCol->text();
    search.moeen = txtSearchMoeen->text();
    search.tafsili = txtSearchTafsili->text();
    search.description = txtSearchDesc->text();
    QVector<PickRow> rows;
    if (!ui::guarded(QStringLiteral("FilterData"),
                     [&] { rows = CodePickerQuery(m_session).list(m_level, search, m_parentCol, m_parentMoeen); }))
        return; // the list keeps what it showed
    FillGrid(rows);
}

void FrmViewCode::FillGrid(const QVector<PickRow> &rows)
{
    DataGrid->hide();
    // Stored before the empty check, so after a search without results no row of the earlier list
    // can be picked.
    m_rows = rows;
    if (rows.isEmpty())
        return;
    const QVector<GridColumn> columns = columnsOf(m_level);
    // Removes the old items and headings, because the column count changes with the level.
    DataGrid->clear();
    DataGrid->setColumnCount(int(columns.size()));
    DataGrid->setRowCount(int(rows.size()));
    QStringList headings;
    const double dpi = logicalDpiX();
    for (int c = 0; c < columns.size(); ++c) {
        headings << columns[c].heading;
        // A twip is 1/1440 inch, so 600 twips at 96 dpi are 40 pixels. The column count must be
        // set before the widths.
        DataGrid->setColumnWidth(c, twipsToPixels(columns[c].twips, dpi));
    }
    DataGrid->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = cellsOf(m_level, rows[r]);
        for (int c = 0; c < cells.size(); ++c)
            DataGrid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // Selects the first row so that Enter or OK has something to pick without a click.
    DataGrid->setCurrentCell(0, 0);
    DataGrid->show();
}

void FrmViewCode::DataGrid_DblClick()
{
    ui::guarded(QStringLiteral("DataGrid_DblClick"), [this] {
        const int row = DataGrid->currentRow();
        // Does nothing without a shown list or a valid current row, and the dialog stays open.
        if (DataGrid->isHidden() || row < 0 || row >= m_rows.size())
            return;
        // The table row is used as an index into m_rows, which holds only while the table is not
        // sorted on its own.
        m_picked = pickedFrom(m_level, m_rows[row]);
        setProperty("pickedCode", m_picked->code);
        setProperty("pickedDescription", m_picked->description);
        setProperty("picked", m_picked->toMap());
        // Comes last, so picked() and the properties are filled before the caller learns that the
        // dialog was accepted.
        accept();
    });
}

void FrmViewCode::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the description box only where it is in use; a combined level or a code search
    // leaves the focus as it is.
    if (!txtSearchDesc->isHidden())
        txtSearchDesc->setFocus();
}

bool FrmViewCode::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are handled here; everything else goes on to the base class.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == DataGrid) {
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            DataGrid_DblClick();
            return true;
        }
        if (key->key() == Qt::Key_F6) {
            // The last shown box keeps the focus.
            const auto boxes = shownBoxes();
            if (!boxes.isEmpty())
                boxes.last()->setFocus();
            return true;
        }
        // Other keys, such as the arrows, go on to the table.
        return false;
    }
    // From a search box, F6 and Up go to the list. The key is consumed even when the list is
    // hidden.
    if (key->key() == Qt::Key_F6 || key->key() == Qt::Key_Up) {
        if (!DataGrid->isHidden())
            DataGrid->setFocus();
        return true;
    }
    // In a combined level Enter steps through the boxes: Col to Moeen, and on to Tafsili only when
    // that level is part of the list. In the last box it falls through to the check below.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && isCombined(m_level)) {
        if (watched == txtSearchCol) {
            txtSearchMoeen->setFocus();
            return true;
        }
        if (watched == txtSearchMoeen && m_level == PickLevel::ColMoeenTafsili) {
            txtSearchTafsili->setFocus();
            return true;
        }
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return true; // Enter does not close the picker from a search box
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::accounting::picker
