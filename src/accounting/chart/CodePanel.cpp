/*
 * Shows and edits one level of a chart of accounts: codes are listed from ChartService, typed into
 * the grid through one floating line editor, and saved as a batch. fill() is the hub: it checks
 * access, takes the list version, loads the rows and sets the buttons, and it runs again after a
 * save, an undo or a delete. New and Edit enter a mode in which fresh rows exist only in the grid,
 * so the search strip is locked until leaveMode(). Parent codes come from a ChartFormState shared
 * with the form, which the Moeen level also updates on loading. A hidden last column tells new
 * rows from stored ones, and the save, the editor and Escape all depend on it.
 */
#include "accounting/chart/CodePanel.h"
#include "common/ui/CurrentRow.h"
#include "common/db/Schema.h"
#include "common/ui/record/RecordController.h"
#include "common/db/DbTexts.h"
#include "common/ui/NumberBoxes.h"
#include "accounting/chart/ChartTexts.h"
#include "accounting/chart/FormTexts.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Twips.h"
#include "common/session/Session.h"
#include "common/ui/GridCells.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvelo::accounting::chart {

namespace {
// The suffix keeps object names and guard labels distinct per level. This table, like the caption
// and refusal tables below, is indexed by int(level), so the order Col, Moeen, Tafsili, Markaz,
// Joze must match the enum in each of them.
const char *suffixOf(Level level)
{
    static const char *suffixes[] = {"Col", "Moeen", "Tafsili", "Markaz", "Joze"};
    return suffixes[int(level)];
}

// The two lists differ in length by design: twips also covers the blank column 0 and the state
// column at the end, so it holds two entries more than headings.
struct Layout {
    QStringList headings; // columns 1..
    QVector<int> twips;   // columns 0..
};

// A width of 0 marks the state column, which fill() hides. For Moeen the five widths are blank,
// code, parent, description and state, so the 0 falls on column 4, the same index stateColumn()
// gives. Changing the columns here means changing descriptionColumn() too.
Layout layoutOf(Level level)
{
    switch (level) {
    case Level::Col: return {{txt::kHeadCol, txt::kHeadDesc}, {340, 450, 2950, 0}};
    case Level::Moeen: return {{txt::kHeadMoeen, txt::kHeadParentCol, txt::kHeadDesc}, {340, 600, 400, 2800, 0}};
    case Level::Tafsili:
        return {{txt::kHeadTafsili, txt::kHeadParentMoeen, txt::kHeadParentCol, txt::kHeadDesc}, {340, 700, 500, 400, 2300, 0}};
    case Level::Markaz: return {{txt::kHeadMarkaz, txt::kHeadDesc}, {340, 900, 2900, 0}};
    case Level::Joze: return {{txt::kHeadJoze, txt::kHeadDesc}, {340, 700, 2950, 0}};
    }
    return {};
}

// Value of the state column for a stored row. "0" is the other loaded state, and an empty cell
// means the row was added here and is not stored yet.
const QString kStored = QStringLiteral("1");
} // namespace

// The session and the form state are kept by reference, so both must outlive the panel. Nothing is
// loaded here: the grid has no rows until fill() is called.
CodePanel::CodePanel(Level level, const Session &session, ChartFormState &state, QWidget *parent)
    : QGroupBox(parent), m_level(level), m_session(session), m_state(state)
{
    setObjectName(name("F"));
    static const QString captions[] = {txt::kFrameCol, txt::kFrameMoeen, txt::kFrameTafsili, txt::kFrameMarkaz, txt::kFrameJoze};
    setTitle(captions[int(level)]);
    auto *layout = new QVBoxLayout(this);

    auto *strip = new QHBoxLayout;
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(name("txtSearch"));
    // A code or part of a description, as the option beside it says.
    ui::wordsBox(txtSearch);
    optCode = new QRadioButton(txt::kOptCode, this);
    optCode->setObjectName(name("optCode"));
    optDesc = new QRadioButton(txt::kOptDesc, this);
    optDesc->setObjectName(name("optDesc"));
    // Checked before the toggled handlers are connected, so building the panel does not start a
    // load.
    optCode->setChecked(true);
    cmdFilter = new QToolButton(this);
    cmdFilter->setObjectName(name("cmdFilter"));
    cmdFilter->setCheckable(true);
    cmdFilter->setText(QStringLiteral("▼"));
    // Starts disabled because the code search, the initial choice, jumps to a row and does not
    // narrow the list.
    cmdFilter->setEnabled(false);
    strip->addWidget(txtSearch);
    strip->addWidget(optCode);
    strip->addWidget(optDesc);
    strip->addWidget(cmdFilter);
    if (level == Level::Moeen || level == Level::Tafsili || level == Level::Markaz) {
        cmdClose = new QPushButton(QStringLiteral("×"), this);
        cmdClose->setObjectName(name("cmdClose"));
        strip->addWidget(cmdClose);
        connect(cmdClose, &QPushButton::clicked, this, &QWidget::hide);
    }
    layout->addLayout(strip);

    grid = new QTableWidget(this);
    grid->setObjectName(name("Grid"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->installEventFilter(this);
    layout->addWidget(grid, 1);
    // The editor is a child of the viewport, so the rectangle visualItemRect() returns can be used
    // as its geometry without converting coordinates.
    txtEdit = new QLineEdit(grid->viewport());
    txtEdit->setObjectName(name("txtEdit"));
    ui::wordsBox(txtEdit, db::textLength(tableOf(level), chart::descriptionColumn(level)));
    txtEdit->hide();
    txtEdit->installEventFilter(this);
    // textEdited fires for typing but not for setText(), so loading a cell into the editor does
    // not mark it dirty.
    connect(txtEdit, &QLineEdit::textEdited, this, [this] { m_editorDirty = true; });

    lblCount = new QLabel(this);
    lblCount->setObjectName(name("lblCount"));
    layout->addWidget(lblCount);

    auto *buttons = new QHBoxLayout;
    cmdNew = new QPushButton(txt::kNew, this);
    cmdNew->setObjectName(name("cmdNew"));
    cmdEdit = new QPushButton(txt::kEdit, this);
    cmdEdit->setObjectName(name("cmdEdit"));
    cmdSabt = new QPushButton(txt::kSave, this);
    cmdSabt->setObjectName(name("cmdSabt"));
    CmdUndo = new QPushButton(txt::kUndo, this);
    CmdUndo->setObjectName(name("CmdUndo"));
    CmdDel = new QPushButton(txt::kDelete, this);
    CmdDel->setObjectName(name("CmdDel"));
    // Three levels stand side by side on a 1024-pixel screen: each button
    // asks only for its caption, not the style's wider least.
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, CmdUndo, CmdDel}) {
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b)
                           + 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b));
        // A push button's default horizontal policy treats its size hint as the least width.
        // Preferred lets the layout shrink it down to the minimum set above.
        b->setSizePolicy(QSizePolicy::Preferred, b->sizePolicy().verticalPolicy());
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);
    setBrowseButtons(false);

    const QString suffix = QString::fromLatin1(suffixOf(level));
    connect(cmdNew, &QPushButton::clicked, this, [this, suffix] { ui::guarded(QStringLiteral(" cmdNew%1_Click ").arg(suffix), [this] { cmdNew_Click(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [this] { cmdEdit_Click(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this, suffix] { ui::guarded(QStringLiteral(" cmdSabt%1_Click ").arg(suffix), [this] { cmdSabt_Click(); }); });
    connect(CmdUndo, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [this] { CmdUndo_Click(); }); });
    connect(CmdDel, &QPushButton::clicked, this, [this, suffix] { ui::guarded(QStringLiteral(" CmdDel%1_Click ").arg(suffix), [this] { CmdDel_Click(); }); });
    // Switching between the two options toggles both buttons. Reacting just to the one turned on
    // gives a single reload per switch.
    connect(optCode, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        ui::guarded(QStringLiteral(" "), [this] { fill(); });
        if (m_level == Level::Col || m_level == Level::Joze)
            cmdFilter->setEnabled(false);
    });
    connect(optDesc, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        ui::guarded(QStringLiteral(" "), [this] { fill(); });
        cmdFilter->setEnabled(true);
    });
    // Releasing the button drops the search text before the reload, so the full description list
    // returns. Pressing it filters by the text already typed.
    connect(cmdFilter, &QToolButton::toggled, this, [this](bool down) {
        if (!down)
            txtSearch->clear();
        ui::guarded(QStringLiteral(" "), [this] { fill(); });
    });
    txtSearch->installEventFilter(this);
    connect(grid, &QTableWidget::cellClicked, this, [this](int, int column) {
        if (inMode()) {
            // The editor follows the clicked cell; parent and state cells are never edited.
            if (column != 1 && column != descriptionColumn())
                grid->setCurrentCell(grid->currentRow(), 1);
            // The editor reloads from the cell it moves to, so text typed in the old cell and not
            // confirmed with Enter is dropped.
            placeEditor();
        }
    });
    // Browsing, the next level's codes follow the code the list makes
    // current, however it moved: what its New adds under is the code highlighted.
    // A click on the code already current opens its level too.
    ui::followCurrentRow(grid, [this](int) {
        if (!inMode() && (m_level == Level::Col || m_level == Level::Moeen))
            emit drillDown();
    })->setClickShowsAgain(true);
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!inMode() && (m_level == Level::Col || m_level == Level::Moeen))
            emit drillDown();
    });
}

// QGroupBox counts the title's width in its hint, so a long title would set a floor for the panel.
// Taking the width from the layout alone leaves the controls to decide it.
QSize CodePanel::minimumSizeHint() const
{
    QSize least = QGroupBox::minimumSizeHint();
    if (layout())
        least.setWidth(layout()->totalMinimumSize().width());
    return least;
}

// Shortens just the text that is painted; title() still returns the whole string. The room is the
// panel's width less two average characters, held at 0 or more for a panel that is still very
// narrow.
void CodePanel::initStyleOption(QStyleOptionGroupBox *option) const
{
    QGroupBox::initStyleOption(option);
    const int room = width() - 2 * fontMetrics().averageCharWidth();
    option->text = fontMetrics().elidedText(option->text, Qt::ElideRight, std::max(room, 0));
}

// Joins prefix and level suffix: "txtSearch" at the Moeen level gives "txtSearchMoeen".
QString CodePanel::name(const char *prefix) const { return QString::fromLatin1(prefix) + QString::fromLatin1(suffixOf(m_level)); }

// Each parent code shown pushes the description one column right: none gives 2, the Moeen level's
// one parent gives 3, the Tafsili level's two give 4. stateColumn() follows from this value.
int CodePanel::descriptionColumn() const
{
    return m_level == Level::Moeen ? 3 : m_level == Level::Tafsili ? 4 : 2;
}

// The parents are read from the shared state at the time of the call, so the same panel lists
// other codes once the form has changed them.
Scope CodePanel::scope() const
{
    return {m_state.currentColCode, m_state.currentColDescription, m_state.currentMoeenCode, m_state.currentMoeenDescription};
}

QString CodePanel::tooLongText() const
{
    static const QString texts[] = {txt::kTooLongCol, txt::kTooLongMoeen, txt::kTooLongTafsili, txt::kTooLongMarkaz, txt::kTooLongJoze};
    return texts[int(m_level)];
}

// A cell without an item reads as an empty string, so the blank row left by an empty list can be
// tested like any other.
QString CodePanel::cell(int row, int column) const
{
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

// An existing item is reused rather than replaced, which preserves the loaded code kept in its
// user data.
void CodePanel::setCell(int row, int column, const QString &text)
{
    if (QTableWidgetItem *item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

// The blank row of an empty list also counts as new, since its state cell has no item.
bool CodePanel::isNewRow(int row) const { return cell(row, stateColumn()).isEmpty(); }

// New stays enabled with no codes, as it is how the first one is entered. The flag is remembered
// because cmdNew_Click() uses it to choose between adding a row and reusing the blank one.
void CodePanel::setBrowseButtons(bool hasCodes)
{
    m_hasCodes = hasCodes;
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(hasCodes);
    CmdDel->setEnabled(hasCodes);
    cmdSabt->setEnabled(false);
    CmdUndo->setEnabled(false);
}

// Reloading rebuilds the grid, so typed rows that were not saved are lost; callers leave the mode
// first. On a refusal the panel hides itself and returns false before the grid, the version or the
// shared state is touched.
bool CodePanel::fill()
{
    // Views of the chart also need the entries their codes serve.
    QVector<int> features{1};
    if (m_level == Level::Moeen || m_level == Level::Tafsili)
        features << 2;
    if (m_level == Level::Tafsili)
        features << 3;
    if (m_level == Level::Markaz)
        features = {4};
    for (int f : features)
        if (m_session.access.level(f) <= 1) {
            static const QString texts[] = {txt::kNoAccessCol, txt::kNoAccessMoeen, txt::kNoAccessTafsili, txt::kNoAccessMarkaz,
                                            txt::kNoAccessCol};
            ui::Messages::refuse(texts[int(m_level)]);
            hide();
            return false;
        }
    const ChartService chart(m_session);
    const bool byDescription = optDesc->isChecked();
    // Their version first: a save or delete checks the listed codes against it.
    m_version = chart.panelVersion(m_level, scope());
    QVector<CodeRecord> all = chart.list(m_level, scope(), byDescription);
    // The count is that of the whole scope, taken before the description filter below, so it can
    // exceed the number of rows shown.
    if (m_level == Level::Moeen)
        lblCount->setText(txt::kCountMoeen + QString::number(all.size()) + txt::kCountEnd);
    if (m_level == Level::Tafsili)
        lblCount->setText(txt::kCountTafsili + QString::number(all.size()) + txt::kCountEnd);
    QVector<CodeRecord> rows;
    // An empty search text is contained in any description, so a description search without text
    // drops just the records whose description is empty. With the code option the text plays no
    // part here.
    const QString wanted = foldPersianLetters(txtSearch->text());
    for (const CodeRecord &r : all) {
        // Description search: a literal "contains", ي/ی and ك/ک alike.
        if (byDescription && (r.description.isEmpty() || !foldPersianLetters(r.description).contains(wanted)))
            continue;
        rows << r;
    }
    const Layout layout = layoutOf(m_level);
    grid->clear();
    grid->setColumnCount(int(layout.twips.size()));
    grid->setHorizontalHeaderLabels(QStringList{QString()} + layout.headings + QStringList{QString()});
    // The editor laid on a cell takes a code or a description, as typed.
    QList<int> columns;
    for (int c = 0; c < layout.twips.size(); ++c)
        columns << c;
    ui::textColumns(grid, columns);
    for (int c = 0; c < layout.twips.size(); ++c) {
        // A twip is 1/1440 inch, so at 96 dpi a column of 450 twips becomes 30 pixels wide.
        grid->setColumnWidth(c, twipsToPixels(layout.twips[c], logicalDpiX()));
        grid->setColumnHidden(c, layout.twips[c] == 0);
    }
    // Judged after the filter, so a description search without hits is treated as an empty list
    // too, in the flags, the buttons and the single blank row that is left for typing.
    const bool empty = rows.isEmpty();
    grid->setRowCount(empty ? 1 : int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const CodeRecord &rec = rows[r];
        setCell(r, 1, rec.code);
        if (m_level == Level::Moeen)
            setCell(r, 2, rec.col);
        if (m_level == Level::Tafsili) {
            setCell(r, 2, rec.moeen);
            setCell(r, 3, rec.col);
        }
        setCell(r, descriptionColumn(), rec.description);
        setCell(r, stateColumn(), rec.stored ? kStored : QStringLiteral("0"));
        // Kept apart from the visible text so that rowsForSave() can hand over both the code as
        // loaded and the code as it now stands.
        grid->item(r, 1)->setData(Qt::UserRole, rec.code); // the code as loaded
    }
    if (m_level == Level::Col)
        m_state.colHasNoCodes = empty;
    // Loading this level also picks the parent for the Tafsili level: the first row's code, or "0"
    // when there is none. cmdNew_Click() there refuses both "0" and an empty parent.
    if (m_level == Level::Moeen) {
        m_state.moeenHasNoCodes = empty;
        if (empty) {
            m_state.currentMoeenCode = QStringLiteral("0");
        } else {
            m_state.currentMoeenCode = rows.first().code;
            m_state.currentMoeenDescription = rows.first().description;
        }
    }
    if (m_level == Level::Tafsili)
        m_state.tafsiliHasNoCodes = empty;
    // These two levels lock an empty grid; enterMode() unlocks it again when the first code is to
    // be typed.
    if (m_level == Level::Moeen || m_level == Level::Tafsili)
        grid->setEnabled(!empty);
    setBrowseButtons(!empty);
    // While browsing the first row becomes current. If a load happens in a mode, the last row is
    // taken, where new codes are entered.
    if (!empty)
        grid->setCurrentCell(inMode() ? grid->rowCount() - 1 : 0, 1);
    return true;
}

// The search controls are disabled because using them would call fill() and wipe the typed rows.
void CodePanel::enterMode(bool adding)
{
    m_adding = adding;
    m_editing = !adding;
    cmdNew->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdSabt->setEnabled(true);
    CmdUndo->setEnabled(true);
    CmdDel->setEnabled(false);
    for (QWidget *w : {static_cast<QWidget *>(cmdFilter), static_cast<QWidget *>(txtSearch), static_cast<QWidget *>(optCode),
                       static_cast<QWidget *>(optDesc)})
        w->setEnabled(false);
    if (cmdClose)
        cmdClose->setEnabled(false);
    // Must come before placeEditor(): the editor is a child of the grid and cannot take focus
    // while the grid is disabled.
    grid->setEnabled(true);
    emit modeChanged(true);
}

// The flags are cleared before the signal, so a listener asking inMode() gets false. The New,
// Edit, Save, Undo and Delete buttons are not touched here; the fill() that follows sets them.
void CodePanel::leaveMode()
{
    m_adding = m_editing = false;
    txtEdit->hide();
    for (QWidget *w : {static_cast<QWidget *>(txtSearch), static_cast<QWidget *>(optCode), static_cast<QWidget *>(optDesc)})
        w->setEnabled(true);
    if (cmdClose)
        cmdClose->setEnabled(true);
    emit modeChanged(false);
}

// The state cell stays empty, which marks the row as new. Parent cells are filled from the shared
// state because the editor never stops on them. Creating an item in each cell also gives
// placeEditor() one to measure.
void CodePanel::appendRow()
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 1; c <= stateColumn(); ++c)
        setCell(row, c, QString());
    if (m_level == Level::Moeen)
        setCell(row, 2, m_state.currentColCode);
    if (m_level == Level::Tafsili) {
        setCell(row, 2, m_state.currentMoeenCode);
        setCell(row, 3, m_state.currentColCode);
    }
    grid->setCurrentCell(row, 1);
}

void CodePanel::cmdNew_Click()
{
    static const QString refusals[] = {txt::kNewRefuseCol, txt::kNewRefuseMoeen, txt::kNewRefuseTafsili, txt::kNewRefuseMarkaz,
                                       txt::kNewRefuseJoze};
    if (!m_session.access.allows(kAccountingFeature, 4)) {
        ui::Messages::refuse(refusals[int(m_level)]);
        return;
    }
    // New under no chosen parent would store an empty parent code.
    if ((m_level == Level::Moeen || m_level == Level::Tafsili) && m_state.currentColCode.isEmpty()) {
        ui::Messages::refuse(txt::kNoParentCol);
        return;
    }
    if (m_level == Level::Tafsili && (m_state.currentMoeenCode.isEmpty() || m_state.currentMoeenCode == QLatin1String("0"))) {
        ui::Messages::refuse(txt::kNoParentMoeen);
        return;
    }
    // With five codes listed the new row is appended at index 5. With none, fill() has left one
    // blank row at index 0, and that row is filled instead so no gap remains above the first code.
    if (m_hasCodes || !cell(grid->rowCount() - 1, 1).isEmpty())
        appendRow();
    else {
        // The emptied grid's one row takes the first code.
        for (int c = 1; c <= stateColumn(); ++c)
            setCell(0, c, QString());
        if (m_level == Level::Moeen)
            setCell(0, 2, m_state.currentColCode);
        if (m_level == Level::Tafsili) {
            setCell(0, 2, m_state.currentMoeenCode);
            setCell(0, 3, m_state.currentColCode);
        }
        grid->setCurrentCell(0, 1);
    }
    grid->scrollToItem(grid->item(grid->currentRow(), 1), QAbstractItemView::PositionAtTop);
    enterMode(true);
    placeEditor();
}

void CodePanel::cmdEdit_Click()
{
    static const QString refusals[] = {txt::kEditRefuseCol, txt::kEditRefuseMoeen, txt::kEditRefuseTafsili, txt::kEditRefuseMarkaz,
                                       txt::kEditRefuseJoze};
    if (!m_session.access.allows(kAccountingFeature, 4)) {
        ui::Messages::refuse(refusals[int(m_level)]);
        return;
    }
    // The editor is placed on the current cell, and placeEditor() does nothing without one.
    if (grid->currentRow() < 0)
        grid->setCurrentCell(0, 1);
    enterMode(false);
    placeEditor();
}

// Loads the editor from the current cell and discards whatever it held. A caller that wants to
// keep typed text must write it to the cell first, as editorEnter() does.
void CodePanel::placeEditor()
{
    const int row = grid->currentRow(), column = grid->currentColumn();
    if (row < 0 || column < 0)
        return;
    // A one-time position: the editor is not tied to the cell, so a change of the current cell has
    // to be followed by another call here.
    txtEdit->setGeometry(grid->visualItemRect(grid->item(row, column)));
    // The one editor holds the cell it lies on: the code, or the description.
    if (column == 1)
        ui::codeBox(txtEdit, grid->horizontalHeaderItem(column) ? grid->horizontalHeaderItem(column)->text().trimmed() : QString());
    else
        ui::wordsBox(txtEdit, db::textLength(tableOf(m_level), chart::descriptionColumn(m_level)));
    txtEdit->setText(cell(row, column));
    // A stored code stays as it was read: only its description can change.
    txtEdit->setReadOnly(column == 1 && !isNewRow(row));
    m_editorDirty = false;
    txtEdit->show();
    txtEdit->setFocus();
    txtEdit->selectAll();
}

void CodePanel::focusCode(int row)
{
    grid->setCurrentCell(row, 1);
    placeEditor();
}

// Confirms the current cell and moves on: code to description, description to the next row, and
// from the last row to a freshly appended one. This holds in Edit mode too, so rows can be added
// there as well. A refusal leaves the text in place.
bool CodePanel::editorEnter()
{
    const int row = grid->currentRow(), column = grid->currentColumn();
    const bool last = row == grid->rowCount() - 1;
    if (column == 1) {
        const QString digits = toAsciiDigits(txtEdit->text());
        if (digits.isEmpty()) {
            ui::Messages::refuse(txt::kNoCode);
            return false;
        }
        if (digits.size() > widthOf(m_level)) {
            ui::Messages::refuse(tooLongText());
            return false;
        }
        // The code is brought to the level's form before it is stored in the cell. If that changes
        // the text, setText() does not raise the dirty flag, so it is set by hand.
        const QString padded = padCode(m_level, digits);
        if (padded != txtEdit->text()) {
            txtEdit->setText(padded);
            m_editorDirty = true;
        }
        if (m_editorDirty)
            setCell(row, 1, txtEdit->text());
        grid->setCurrentCell(row, descriptionColumn());
        placeEditor();
        return true;
    }
    if (txtEdit->text().isEmpty()) {
        ui::Messages::refuse(txt::kNoDescription);
        return false;
    }
    // Passing through a cell with Enter and no typing leaves its text untouched.
    if (m_editorDirty)
        setCell(row, column, txtEdit->text());
    if (!last) {
        grid->setCurrentCell(row + 1, (m_level == Level::Col || m_level == Level::Joze) ? descriptionColumn() : 1);
        placeEditor();
        return true;
    }
    // Checks a new code against the stored ones within the same parents as soon as its row is
    // complete, before another is opened. It runs for the last row alone; other rows pass on
    // without this check.
    if ((m_level == Level::Moeen || m_level == Level::Tafsili) && isNewRow(row)) {
        const QString code = cell(row, 1);
        for (const CodeRecord &r : ChartService(m_session).list(m_level, scope()))
            if (r.code == code) {
                ui::Messages::refuse(txt::kDupCode + r.code + txt::kDupWith + r.description + txt::kDupEnd);
                focusCode(row);
                return false;
            }
    }
    appendRow();
    placeEditor();
    return true;
}

// Blank rows are left out, so positions in the result can differ from grid rows. With rows 0 and 2
// filled and row 1 blank, grid row 2 becomes entry 1.
QVector<PanelRow> CodePanel::rowsForSave() const
{
    QVector<PanelRow> rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QString code = cell(r, 1), description = cell(r, descriptionColumn());
        if (code.isEmpty() && description.isEmpty())
            continue; // the empty entry row
        PanelRow row;
        const QString state = cell(r, stateColumn());
        row.state = state.isEmpty() ? PanelRow::State::New : state == kStored ? PanelRow::State::Stored : PanelRow::State::StoredOff;
        const QTableWidgetItem *item = grid->item(r, 1);
        // Empty for rows added here, as the user data is set just for loaded rows.
        row.loadedCode = item ? item->data(Qt::UserRole).toString() : QString();
        row.code = code;
        row.description = description;
        rows << row;
    }
    return rows;
}

// Returns false whenever the panel does not finish the save, and the F4 handler uses that to leave
// the focus alone. A refusal by the checks or the service keeps the mode, so the typed rows stay
// available for correction.
bool CodePanel::cmdSabt_Click()
{
    // Text typed but not confirmed passes the checks of Enter first.
    if (!txtEdit->isHidden() && m_editorDirty) {
        const int row = grid->currentRow(), column = grid->currentColumn();
        if (!editorEnter())
            return false;
        // editorEnter() has moved on and may have appended a blank row. The selection goes back to
        // the confirmed cell, and rowsForSave() skips the blank row.
        grid->setCurrentCell(row, column);
    }
    // A code without its description would pass no Enter: refused the same way.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (!cell(r, 1).isEmpty() && cell(r, descriptionColumn()).isEmpty()) {
            ui::Messages::refuse(txt::kNoDescription);
            grid->setCurrentCell(r, descriptionColumn());
            placeEditor();
            return false;
        }
    const QVector<PanelRow> rows = rowsForSave();
    std::optional<SaveStop> stop;
    // The version is set by a fill() that passed the access check; without one there is nothing to
    // compare the write with.
    if (!m_version)
        return false;
    try {
        ui::RecordController::writeShown(
            [&] {
                stop = ChartService(m_session).savePanel(
                    m_level, scope(), rows, [](const QString &question) { return ui::Messages::question(question, false); },
                    *m_version);
            },
            [&] {
                // Another workstation changed the codes: the panel shows them as stored now.
                leaveMode();
                fill();
            });
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        return false;
    }
    // A stop is returned rather than thrown because it names the row at fault. With an empty
    // message nothing is shown and the editor just goes to that row.
    if (stop) {
        if (!stop->message.isEmpty())
            ui::Messages::refuse(stop->message);
        // Back to the refused row's code cell; the panel keeps its mode.
        int seen = -1;
        for (int r = 0; r < grid->rowCount(); ++r) {
            if (cell(r, 1).isEmpty() && cell(r, descriptionColumn()).isEmpty())
                continue;
            // Counts filled rows the way rowsForSave() does. For stop row 1 with grid row 1 blank,
            // the count reaches 1 at grid row 2, and the editor goes there.
            if (++seen == stop->row) {
                focusCode(r);
                break;
            }
        }
        return false;
    }
    // The mode must end before the reload, otherwise fill() would select the last row instead of
    // the first.
    leaveMode();
    fill();
    return true;
}

// Undo drops the changes by reloading the stored list; there is no undo for a single row. If the
// question is declined, the focus returns to the editor with its text unchanged.
void CodePanel::CmdUndo_Click()
{
    if (!ui::Messages::question(txt::kUndoAsk, false)) {
        txtEdit->setFocus();
        return;
    }
    leaveMode();
    fill();
}

void CodePanel::CmdDel_Click()
{
    const int row = grid->currentRow();
    if (row < 0 || cell(row, 1).isEmpty())
        return;
    const QString code = cell(row, 1);
    Scope s = scope();
    // The parents are taken from the row being deleted, not from the shared state, so the question
    // and the removal concern exactly the code shown.
    if (m_level == Level::Moeen)
        s.col = cell(row, 2);
    if (m_level == Level::Tafsili) {
        s.moeen = cell(row, 2);
        s.col = cell(row, 3);
    }
    const ChartService chart(m_session);
    static const QString refusals[] = {txt::kDelRefuseCol, txt::kDelRefuseMoeen, txt::kDelRefuseTafsili, txt::kDelRefuseMarkaz,
                                       txt::kDelRefuseJoze};
    // The right is checked before the question, so a user is not asked to confirm something that
    // is then refused.
    if (!ChartService::mayRemove(m_session.access, m_level)) {
        ui::Messages::refuse(refusals[int(m_level)]);
        return;
    }
    if (!ui::Messages::question(ChartService::deleteQuestion(m_level, code, s), false))
        return;
    if (!m_version)
        return;
    try {
        ui::RecordController::writeShown([&] { chart.remove(m_level, code, s, *m_version); }, [&] { fill(); });
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        grid->setFocus();
        return;
    }
    fill();
}

// The two options behave differently: a description narrows the list, while a code leaves it whole
// and moves to the exact match.
void CodePanel::searchEnter()
{
    if (optDesc->isChecked()) {
        fill();
        // The list has just been filtered, and the button is pressed to show it. Without the block
        // its toggled handler would load the list a second time.
        const QSignalBlocker block(cmdFilter);
        cmdFilter->setChecked(true);
        return;
    }
    QString text = toAsciiDigits(txtSearch->text());
    if (text.size() > widthOf(m_level)) {
        ui::Messages::refuse(tooLongText());
        return;
    }
    if (!text.isEmpty())
        text = text.rightJustified(widthOf(m_level), QLatin1Char('0'));
    txtSearch->setText(text);
    for (int r = 0; r < grid->rowCount(); ++r)
        if (!text.isEmpty() && cell(r, 1) == text) {
            grid->scrollToItem(grid->item(r, 1), QAbstractItemView::PositionAtTop);
            grid->setCurrentCell(r, 1);
            grid->setFocus();
            return;
        }
    ui::Messages::refuse(txt::kCodeNotFound);
}

// Handles key presses in the search box, the cell editor and the grid. Returning true consumes the
// key; returning false lets the watched widget handle it as usual.
bool CodePanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtSearch && enter) {
        ui::guarded(QStringLiteral(" "), [this] { searchEnter(); });
        return true;
    }
    if (watched == txtEdit) {
        if (enter) {
            ui::guarded(QStringLiteral(" "), [this] { editorEnter(); });
            return true;
        }
        if (key->key() == Qt::Key_F4) {
            ui::guarded(QStringLiteral(" "), [this] {
                if (cmdSabt_Click())
                    grid->setFocus();
            });
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            const int row = grid->currentRow();
            // Escape removes the current row if it was never stored, but keeps a lone row so the
            // grid retains a place for the editor.
            if (row >= 0 && isNewRow(row) && grid->rowCount() > 1)
                grid->removeRow(row);
            focusCode(grid->rowCount() - 1);
            // Not consumed: it goes on to the form, whose way out asks first.
            return false;
        }
        // At the first or last row the current cell stays put, but the editor is still reloaded,
        // so unconfirmed text goes back to the cell's value.
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            const int row = grid->currentRow() + (key->key() == Qt::Key_Up ? -1 : 1);
            if (row >= 0 && row < grid->rowCount())
                grid->setCurrentCell(row, grid->currentColumn());
            placeEditor();
            return true;
        }
        // The arrows swap between code and description, passing over the parent columns, and so do
        // not move the cursor within the text.
        if (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right) {
            grid->setCurrentCell(grid->currentRow(), grid->currentColumn() == 1 ? descriptionColumn() : 1);
            placeEditor();
            return true;
        }
        // The code cell takes digits only; another key is refused with a sign.
        const QString typed = key->text();
        // Characters up to 26 are control codes, such as Backspace (8), and are let through.
        // isDigit() also accepts digits of other scripts, which editorEnter() turns into ASCII.
        if (grid->currentColumn() == 1 && !typed.isEmpty() && typed.at(0).unicode() > 26 && !typed.at(0).isDigit()) {
            if (auto *w = qobject_cast<QWidget *>(watched))
                ui::signRefusal(w, ui::texts::refusedKey(grid->horizontalHeaderItem(1) ? grid->horizontalHeaderItem(1)->text() : QString(), typed));
            return true;
        }
        return false;
    }
    if (watched == grid) {
        switch (key->key()) {
        case Qt::Key_F2: ui::guarded(QStringLiteral(" "), [this] { cmdNew_Click(); }); return true;
        case Qt::Key_F3: ui::guarded(QStringLiteral(" "), [this] { cmdEdit_Click(); }); return true;
        case Qt::Key_F6: emit previousLevel(); return true;
        case Qt::Key_F5:
            // On the Tafsili level F5 works during a mode as well; elsewhere it is swallowed
            // without effect until the panel is browsing again.
            if (m_level == Level::Tafsili)
                emit nextPanelKey();
            else if (!inMode())
                emit drillDown();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!inMode() && (m_level == Level::Col || m_level == Level::Moeen))
                emit drillDown();
            return true;
        default: break;
        }
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace tarvelo::accounting::chart
