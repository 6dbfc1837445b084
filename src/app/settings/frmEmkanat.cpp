/*
 * Shows one kind of invoice text, verses or sayings, as a record form with a grid of all rows
 * beneath its boxes. Both tabs are built, but the one matching m_kind stays visible and has its
 * boxes, toolbar and grid wired. The record controller calls back into the handlers here, which
 * read and write through InvoiceTexts. reopen() reloads m_list, fillGrid() draws it and looks for
 * the row whose identity is m_id, and showRow() brings m_current, m_id, m_loaded and the boxes
 * onto that one row. Save and delete depend on those agreeing, so a reload has to be followed by a
 * showRow(), directly or through fillGrid(), while rows remain.
 */
#include "app/settings/frmEmkanat.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/db/RowStamp.h"
#include "common/calendar/DateCheck.h"
#include "app/settings/ScreenParts.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::app::settings {

using namespace texts;

namespace {

// Ties a box to its column. The label is held by reference, so it must name a text that outlives
// the spec, as the constants of the texts namespace do; a temporary string would dangle.
struct BoxSpec {
    const char *column;
    const QString &label;
};

// Heading and width of a column the grid presents. The heading is a reference under the same
// lifetime rule as the label of BoxSpec.
struct GridSpec {
    const char *column;
    const QString &heading;
    int twips;
};

} // namespace

// The order matters: buildPage() fills m_boxes and sets the toolbar and grid pointers, which
// bindRecord() then hands to the controller, and fillGrid() needs both the grid and the boxes.
frmEmkanat::frmEmkanat(Session &session, InvoiceTextKind kind, QWidget *parent)
    : QWidget(parent), m_session(session), m_kind(kind)
{
    setObjectName(QStringLiteral("frmEmkanat"));
    setWindowTitle(kEmkanatCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *root = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(buildPage(InvoiceTextKind::Verses), kTabVerses);
    SSTab1->addTab(buildPage(InvoiceTextKind::Sayings), kTabSayings);
    root->addWidget(SSTab1);

    // The tab index follows the order of the addTab calls above. For sayings shown is 1, so tab 1
    // is made current and tab 1 - 1 = 0 is hidden.
    const int shown = kind == InvoiceTextKind::Verses ? 0 : 1;
    SSTab1->setCurrentIndex(shown);
    SSTab1->setTabVisible(1 - shown, false);
    bindRecord();

    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        // m_id is set to the first row before the grid is filled, because fillGrid() shows the row
        // that carries m_id. With an empty list no row matches and the boxes stay blank.
        reopen();
        if (!m_list.isEmpty())
            m_id = m_list.first().value(0).toLongLong();
        fillGrid(); // an empty list still shows its headings
        m_record->browse(!m_list.isEmpty());
    });
}

// Connects the visible page's toolbar and boxes to the record controller. It must run after both
// pages are built, since toolbar() and m_boxes are read here once.
void frmEmkanat::bindRecord()
{
    const QString label = m_kind == InvoiceTextKind::Verses ? QStringLiteral(" tlbQarar_ButtonClick ")
                                                            : QStringLiteral(" Toolbar1_ButtonClick ");
    m_record = new ui::RecordController(label, this);
    m_record->setQuestionLook(ui::Messages::Kind::Error, false);
    m_record->bind(ui::RecordAction::New, toolAction(toolbar(), QStringLiteral("New")));
    m_record->bind(ui::RecordAction::Edit, toolAction(toolbar(), QStringLiteral("Edit")));
    m_record->bind(ui::RecordAction::Save, toolAction(toolbar(), QStringLiteral("Update")));
    m_record->bind(ui::RecordAction::Undo, toolAction(toolbar(), QStringLiteral("Undo")));
    m_record->bind(ui::RecordAction::Delete, toolAction(toolbar(), QStringLiteral("Del")));
    m_record->addFields(m_boxes.values());
    m_record->setDeleteQuestion(kAskDeleteRow);
    ui::RecordController::Handlers h;
    // Undo asks whether to drop a new row or the changes to a stored one.
    h.stateChanged = [this](ui::RecordState state) {
        // The question is chosen on entering New or Edit, so it is already right when undo is
        // pressed; other states leave the last one in place.
        if (state == ui::RecordState::New || state == ui::RecordState::Edit)
            m_record->setUndoQuestion(state == ui::RecordState::New ? kAskUndoNew : kAskUndoChanges);
    };
    h.startNew = [this] { onNew(); };
    // Takes the identity again from the current list row, so m_id names the row being edited. An
    // empty list has m_current at -1 and leaves m_id alone.
    h.startEdit = [this] {
        if (m_current >= 0)
            m_id = m_list.at(m_current).value(0).toLongLong();
        return true;
    };
    h.save = [this] { return onSave(); };
    h.reload = [this] { return onUndo(); };
    h.remove = [this] { return onDelete(); };
    h.showStored = [this] { return showStored(); };
    m_record->setHandlers(h);
}

frmEmkanat::State frmEmkanat::state() const
{
    switch (m_record->state()) {
    case ui::RecordState::New: return Adding;
    case ui::RecordState::Edit: return Editing;
    default: return Browsing;
    }
}

// Builds one tab's toolbar, boxes and grid. The page is created without a parent because addTab()
// hands it to the tab widget.
QWidget *frmEmkanat::buildPage(InvoiceTextKind kind)
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    const bool verses = kind == InvoiceTextKind::Verses;
    QToolBar *bar = makeToolbar(page, verses ? QStringLiteral("tlbQarar") : QStringLiteral("Toolbar1"), recordButtons());
    v->addWidget(bar);
    auto *form = new QFormLayout;
    const QVector<BoxSpec> boxes =
        verses ? QVector<BoxSpec>{{"txtMesre1", kE_txtMesre1}, {"txtMesre2", kE_txtMesre2}, {"txtMesre3", kE_txtMesre3},
                                  {"txtMesre4", kE_txtMesre4}, {"NameShaer", kE_NameShaer}, {"DateForNamyesh", kE_DateForNamyesh}}
               : QVector<BoxSpec>{{"Jomleh", kE_Jomleh}, {"NameGoyandeh", kE_NameGoyandeh}, {"DateNamyesh", kE_DateNamyesh}};
    for (const BoxSpec &b : boxes) {
        // The column name serves three purposes: the object name of the box, its key in m_boxes,
        // and the name by which the row's value is read and written.
        const QString column = QString::fromLatin1(b.column);
        QWidget *box = nullptr;
        if (column == QLatin1String("Jomleh")) {
            Jomleh = new QPlainTextEdit(page);
            Jomleh->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            Jomleh->setMaximumHeight(90);
            // The saying holds what its column holds: a key or a paste that
            // would not fit whole is refused, saying how long it may be.
            ui::wordsBox(Jomleh, db::textLength(QStringLiteral("Res_Jomleh"), column));
            box = Jomleh;
        } else {
            auto *line = new QLineEdit(page);
            // The prefix alone selects the date box: DateForNamyesh and DateNamyesh get it, while
            // the other single-line boxes are limited to their column's length. A new column whose
            // name starts with Date would become a date box too.
            if (column.startsWith(QLatin1String("Date")))
                calendar::dateBox(line);
            else
                ui::wordsBox(line, db::textLength(verses ? QStringLiteral("Res_Sher") : QStringLiteral("Res_Jomleh"), column));
            box = line;
        }
        box->setObjectName(column);
        form->addRow(b.label, box);
        // Boxes of the hidden tab stay out of m_boxes, so clearing, loading and saving never touch
        // them.
        if ((kind == InvoiceTextKind::Verses) == (m_kind == InvoiceTextKind::Verses))
            m_boxes.insert(column, box);
    }
    v->addLayout(form);
    auto *grid = new QTableWidget(page);
    grid->setObjectName(verses ? QStringLiteral("GridSher") : QStringLiteral("GridJomleh"));
    v->addWidget(grid);
    if (verses) {
        tlbQarar = bar;
        GridSher = grid;
    } else {
        Toolbar1 = bar;
        GridJomleh = grid;
    }
    if ((kind == InvoiceTextKind::Verses) == (m_kind == InvoiceTextKind::Verses)) {
        // The row shown follows the list's current row in every state.
        ui::followCurrentRow(grid, [this, verses](int row) {
            ui::guarded(verses ? QStringLiteral(" GridSher_Click ") : QStringLiteral(" GridJomleh_Click "), [this, row] { onClick(row); });
        });
    }
    return page;
}

QToolBar *frmEmkanat::toolbar() const { return m_kind == InvoiceTextKind::Verses ? tlbQarar : Toolbar1; }
QTableWidget *frmEmkanat::grid() const { return m_kind == InvoiceTextKind::Verses ? GridSher : GridJomleh; }

// Handles both box types, as the saying is a plain text edit and the others are line edits. A
// column with no box looks up a null pointer, which fails both casts and gives an empty string.
QString frmEmkanat::boxText(const QString &column) const
{
    QWidget *w = m_boxes.value(column);
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *text = qobject_cast<QPlainTextEdit *>(w))
        return text->toPlainText();
    return {};
}

// Counterpart of boxText(); a column without a box is silently skipped, so showRow() can pass
// every text column of the table.
void frmEmkanat::setBoxText(const QString &column, const QString &value)
{
    QWidget *w = m_boxes.value(column);
    if (auto *line = qobject_cast<QLineEdit *>(w))
        line->setText(value);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(w))
        text->setPlainText(value);
}

// Runs a toolbar action by its key as a click would: a disabled or missing action does nothing.
void frmEmkanat::press(const QString &key)
{
    if (QAction *a = toolAction(toolbar(), key); a && a->isEnabled())
        a->trigger();
}

// Reloads the list and puts m_current on its first row, or -1 when empty. The boxes, m_id and
// m_loaded still belong to the earlier row until showRow() runs. Several methods read the identity
// as field 0 and others by table.idColumn, so the list must return that column first.
void frmEmkanat::reopen()
{
    m_list = InvoiceTexts::list(m_session.main(), m_kind);
    m_current = m_list.isEmpty() ? -1 : 0;
}

void frmEmkanat::fillGrid()
{
    ui::guarded(QStringLiteral(" FillGrid "), [this] {
        const auto &table = InvoiceTextTable::of(m_kind);
        const QVector<GridSpec> shown =
            m_kind == InvoiceTextKind::Verses
                ? QVector<GridSpec>{{"txtMesre1", kEH_Mesre1, 1600}, {"txtMesre2", kEH_Mesre2, 1600},
                                    {"txtMesre3", kEH_Mesre3, 1600}, {"txtMesre4", kEH_Mesre4, 1600},
                                    {"NameShaer", kEH_Shaer, 1500}}
                : QVector<GridSpec>{{"Jomleh", kEH_Text, 6400}, {"NameGoyandeh", kEH_Goyandeh, 1500}};
        QVector<ui::GridColumn> columns{{QStringLiteral("rowNumber"), QString(), 400}, {table.idColumn, QString(), 0}};
        // Columns follow the table's order, not that of the specs above. A text column with no
        // spec, such as a date, still gets a grid column, with an empty heading and width 0.
        for (const QString &c : table.textColumns) {
            ui::GridColumn col{c, QString(), 0};
            for (const GridSpec &s : shown)
                if (c == QLatin1String(s.column))
                    col = {c, s.heading, s.twips};
            columns << col;
        }
        ui::setupGrid(grid(), columns);
        ui::fillGrid(grid(), columns, m_list);
        // Numbers the rows from 1. This has to come after the fill, which creates the cells being
        // written to.
        for (int r = 0; r < m_list.size(); ++r)
            grid()->item(r, 0)->setText(QString::number(r + 1));
        // Every column in view, the form widening with the grid, up to the screen.
        ui::keepColumnsInView(grid());
        // Finds the row by identity because its position may have moved with the reload. If saved
        // row 42 now stands at index 3, showRow(3) replaces the 0 that reopen() left in m_current.
        for (int r = 0; r < m_list.size(); ++r) {
            if (m_list.at(r).value(table.idColumn).toLongLong() == m_id) {
                showRow(r);
                return;
            }
        }
    });
}

// The one place where index, identity, version and box texts change together. An index outside the
// list, including -1, changes nothing.
void frmEmkanat::showRow(int index)
{
    if (index < 0 || index >= m_list.size())
        return;
    const auto &table = InvoiceTextTable::of(m_kind);
    m_current = index;
    m_id = m_list.at(index).value(table.idColumn).toLongLong();
    // The row as the list read it (every column, its version): a change made
    // elsewhere since the list was filled refuses the save and the delete.
    m_loaded = InvoiceTexts::listedVersion(m_list.at(index));
    const QSqlRecord &row = m_list.at(index);
    for (const QString &c : table.textColumns)
        setBoxText(c, row.value(c).toString());
    ui::highlightRow(grid(), index);
}

void frmEmkanat::clearBoxes()
{
    for (const QString &c : m_boxes.keys())
        setBoxText(c, QString());
}

// Goes from grid row to identity to list index, so it does not rely on the grid and the list
// having the same order. During an edit the clicked row also becomes the one that save updates,
// with its own version; during an add, save still inserts.
void frmEmkanat::onClick(int row)
{
    // Works in every state: while adding or editing the clicked row's texts
    // replace what was typed.
    if (m_current < 0 || row < 0 || row >= grid()->rowCount())
        return;
    const qint64 id = ui::gridValue(grid(), row, InvoiceTextTable::of(m_kind).idColumn).toLongLong();
    for (int r = 0; r < m_list.size(); ++r)
        if (m_list.at(r).value(0).toLongLong() == id)
            showRow(r);
}

void frmEmkanat::onNew()
{
    clearBoxes();
    m_boxes.value(m_kind == InvoiceTextKind::Verses ? QStringLiteral("txtMesre1") : QStringLiteral("Jomleh"))->setFocus();
}

// Returns false when a required box is empty, with the focus put on that box and nothing written.
// After a write it reloads the list and shows the saved row.
bool frmEmkanat::onSave()
{
    const auto &table = InvoiceTextTable::of(m_kind);
    // Matched to table.required by position, so both must keep the same order and length: the
    // third required verse column gets the third message. A required column without a message
    // would index past the end.
    const QStringList messagesByColumn = m_kind == InvoiceTextKind::Verses
                                             ? QStringList{kReq_txtMesre1, kReq_txtMesre2, kReq_NameShaer}
                                             : QStringList{kReq_Jomleh, kReq_NameGoyandeh};
    for (int i = 0; i < table.required.size(); ++i) {
        // Exactly empty: blanks count as text.
        if (boxText(table.required.at(i)).isEmpty()) {
            ui::Messages::refuse(messagesByColumn.at(i));
            m_boxes.value(table.required.at(i))->setFocus();
            return false;
        }
    }
    QVariantMap texts;
    for (const QString &c : table.textColumns)
        texts.insert(c, boxText(c));
    if (m_record->state() == ui::RecordState::New) {
        // The new identity goes into m_id so that fillGrid() lands on the added row.
        m_id = InvoiceTexts::insert(m_session.main(), m_kind, texts);
    } else {
        if (m_current < 0)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
        // Identity and version both come from the last row shown, so the version checked belongs
        // to the row being written.
        m_id = m_list.at(m_current).value(0).toLongLong();
        InvoiceTexts::update(m_session.main(), m_kind, m_id, texts, db::shownVersion(m_loaded));
    }
    reopen();
    fillGrid();
    return true;
}

// After a confirmed undo: shows the stored row again; true when the list has rows.
bool frmEmkanat::onUndo()
{
    // Undoing an edit restores from the list in memory, keeping the version that was loaded.
    // Undoing an add reloads the list and goes to its first row, whichever row was shown before.
    if (m_record->state() == ui::RecordState::Edit) {
        showRow(m_current);
        return true;
    }
    reopen();
    if (m_list.isEmpty()) {
        clearBoxes();
        return false;
    }
    showRow(0);
    return true;
}

// Reloads and stays on the same row where possible. With identities 4, 7 and 9 and m_id 7, row 7
// is shown again; if 7 has gone, m_id falls back to 4.
bool frmEmkanat::showStored()
{
    reopen();
    if (m_list.isEmpty()) {
        // Drops the rows but keeps the headings, which fillGrid() set up earlier.
        grid()->setRowCount(0);
        clearBoxes();
        return false;
    }
    if (std::none_of(m_list.cbegin(), m_list.cend(), [this](const QSqlRecord &r) { return r.value(0).toLongLong() == m_id; }))
        m_id = m_list.first().value(0).toLongLong();
    fillGrid();
    return true;
}

// With no current row it deletes nothing and just reloads. Afterwards the first row is shown, not
// the neighbour of the deleted one; false reports that the list is now empty.
bool frmEmkanat::onDelete()
{
    if (m_current >= 0)
        InvoiceTexts::remove(m_session.main(), m_kind, m_list.at(m_current).value(0).toLongLong(), db::shownVersion(m_loaded));
    reopen();
    if (m_list.isEmpty()) {
        grid()->setRowCount(0);
        clearBoxes();
        return false;
    }
    m_id = m_list.first().value(0).toLongLong();
    fillGrid();
    return true;
}

} // namespace tarvelo::app::settings
