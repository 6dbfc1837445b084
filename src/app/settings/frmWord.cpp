/*
 * Shows a list of stock phrases, lets the user add, change or delete them, and can append a picked
 * one to a box of the caller's. openList keeps the query together with its result so that
 * showStored and onUndo can run it again, and fillGrid draws that result and finds the current row
 * by the id in m_remembered. Toolbar keys go through press to the RecordController, which calls
 * the handlers set in bindRecord; its state decides which keys work and whether the phrase box is
 * open. m_loaded carries the version of the phrase on screen, which update and remove check
 * against.
 */
#include "app/settings/frmWord.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/core/AppError.h"
#include "common/db/RowStamp.h"
#include "app/settings/ScreenParts.h"
#include "app/settings/SettingsTexts.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::app::settings {

using namespace texts;

namespace {

// These keys are the object names of the toolbar's actions. press compares them and enableKeys
// takes them, so the constructor, bindRecord and onUndo must all use the same strings.
const QString kPhraseDel = QStringLiteral("Del");
const QString kPhraseUndo = QStringLiteral("Undo");
const QString kPhraseUpdate = QStringLiteral("Update");
const QString kPhraseEdit = QStringLiteral("Edit");
const QString kPhraseNew = QStringLiteral("New");

// Other methods rely on the positions: fillGrid writes id, phrase and list code to columns 0, 1
// and 2, onClick reads the id from column 0 and choose the phrase from column 1.
QVector<ui::GridColumn> gridColumns()
{
    return {{QStringLiteral("IdWord"), QString(), 0}, {QStringLiteral("Word"), kWordHeading, 4500},
            {QStringLiteral("UserCode"), QString(), 0}};
}

// Knows the same three kinds of box as setTextOf. A null pointer or another kind of widget gives
// an empty string, as each qobject_cast then yields null.
QString textOf(QWidget *w)
{
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *text = qobject_cast<QPlainTextEdit *>(w))
        return text->toPlainText();
    return {};
}

// A widget of another kind is left as it is. A combo box takes the text only when it is editable,
// since setEditText has no effect otherwise.
void setTextOf(QWidget *w, const QString &value)
{
    if (auto *line = qobject_cast<QLineEdit *>(w))
        line->setText(value);
    else if (auto *combo = qobject_cast<QComboBox *>(w))
        combo->setEditText(value);
    else if (auto *text = qobject_cast<QPlainTextEdit *>(w))
        text->setPlainText(value);
}

} // namespace

// Builds both tabs and the grid first, then the controller, and loads the list last, because
// fillGrid and the opening browse use all of them.
frmWord::frmWord(Session &session, int listCode, PhraseRequest request, QWidget *target, QWidget *parent)
    : QDialog(parent), m_session(session), m_listCode(listCode), m_request(request), m_target(target)
{
    setObjectName(QStringLiteral("frmWord"));
    setWindowTitle(kWordCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *root = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto *searchTab = new QWidget;
    auto *searchForm = new QFormLayout(searchTab);
    txtSearch = new QLineEdit(searchTab);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    ui::wordsBox(txtSearch);
    cmdFilter = new QPushButton(searchTab);
    cmdFilter->setObjectName(QStringLiteral("cmdFilter"));
    cmdFilter->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    cmdFilter->setEnabled(false);
    searchForm->addRow(kWordSearchLbl, txtSearch);
    searchForm->addRow(QString(), cmdFilter);
    Toolbar1 = makeToolbar(searchTab, QStringLiteral("Toolbar1"), {{QStringLiteral("Exit"), kBtnExit, kBtnExit}});
    searchForm->addRow(Toolbar1);
    SSTab1->addTab(searchTab, kWordTab0);

    auto *addTab = new QWidget;
    auto *addForm = new QFormLayout(addTab);
    txtWord = new QLineEdit(addTab);
    txtWord->setObjectName(QStringLiteral("txtWord"));
    ui::wordsBox(txtWord, db::textLength(QStringLiteral("tbl_Word"), QStringLiteral("Word")));
    addForm->addRow(kWordPhraseLbl, txtWord);
    Toolbar7 = new QToolBar(addTab);
    Toolbar7->setObjectName(QStringLiteral("Toolbar7"));
    Toolbar7->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The object name carries the key. The actionTriggered connection below hands nothing else to
    // press, so an action added without a name would do nothing.
    auto add = [this](const QString &key, const QString &caption, const QString &tip) {
        QAction *a = Toolbar7->addAction(caption);
        a->setObjectName(key);
        a->setToolTip(tip);
    };
    add(kPhraseDel, kBtnDelete, kBtnDelete);
    add(kPhraseUndo, kBtnUndo, kTipUndo);
    Toolbar7->addSeparator();
    Toolbar7->addSeparator();
    // The navigation buttons carry no action.
    add(QStringLiteral("First"), QString(), kWordFirstTip);
    add(QStringLiteral("End"), QString(), kWordEndTip);
    add(QStringLiteral("Prev"), kWordPrev, kWordPrev);
    add(QStringLiteral("Next"), kWordNext, kWordNext);
    Toolbar7->addSeparator();
    add(kPhraseUpdate, kBtnSave, kBtnSave);
    add(kPhraseEdit, kBtnEdit, kBtnEdit);
    add(kPhraseNew, kWordNew, kWordNewTip);
    addForm->addRow(Toolbar7);
    Toolbar2 = makeToolbar(addTab, QStringLiteral("Toolbar2"), {{QStringLiteral("Exit"), kBtnExit, kBtnExit}});
    addForm->addRow(Toolbar2);
    SSTab1->addTab(addTab, kWordTab1);
    root->addWidget(SSTab1);

    Grid = new QTableWidget(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    ui::setupGrid(Grid, gridColumns());
    // cellDoubleClicked reports the mouse only; eventFilter gives Enter the same effect.
    Grid->installEventFilter(this);
    root->addWidget(Grid);

    bindRecord();
    connect(Toolbar7, &QToolBar::actionTriggered, this, [this](QAction *a) { press(a->objectName()); });
    for (QToolBar *exitBar : {Toolbar1, Toolbar2})
        connect(exitBar, &QToolBar::actionTriggered, this, [this](QAction *) { close(); });
    // A row that becomes current goes through onClick. The predicate is false while a phrase is
    // being entered, so that the entry keeps its row.
    ui::followCurrentRow(
        Grid, [this](int row) { ui::guarded(QStringLiteral("  "), [this, row] { onClick(row); }); }, [this] { return !m_record || !m_record->isEntering(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { choose(row); });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] {
        ui::guarded(QStringLiteral(" txtSearch_Change "), [this] { onSearch(); });
    });
    connect(cmdFilter, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdFilter_Click "), [this] { onShowAll(); });
    });

    Phrases::setLastListCode(listCode);
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        // Keep stays on the entry tab only when there is nothing to list: with 0 phrases tab 1
        // remains, with 3 phrases the branch below goes back to tab 0.
        if (m_request == PhraseRequest::Keep)
            SSTab1->setCurrentIndex(1);
        // The query outlives this call in m_query, so it takes the code by value and asks the
        // session for its connection at every run.
        const int code = m_listCode;
        openList([this, code] { return Phrases::list(m_session.main(), code); });
        if (!m_list.isEmpty()) {
            // Must precede fillGrid, which picks the current row by this id; that is how the
            // dialog opens on the first phrase.
            m_remembered = m_list.first().id;
            SSTab1->setCurrentIndex(0);
        }
        fillGrid();
        m_record->browse(!m_list.isEmpty());
    });
}

// exec returns once the dialog is closed, so a picked phrase is already in the target when the
// caller goes on.
void frmWord::pick(Session &session, int listCode, PhraseRequest request, QWidget *target, QWidget *parent)
{
    frmWord screen(session, listCode, request, target, parent);
    screen.exec();
}

bool frmWord::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Grid && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            choose(Grid->currentRow());
            // Consumed here, as Enter would otherwise travel on to QDialog, which may press its
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Stored before it is run, so that a reload repeats the latest listing or search. The index set
// here is provisional: fillGrid replaces it with the row of m_remembered.
void frmWord::openList(std::function<QVector<Phrase>()> query)
{
    m_query = std::move(query);
    m_list = m_query();
    m_current = m_list.isEmpty() ? -1 : 0;
}

// Gives -1 for an id that is not listed, which is also how m_current says "no phrase", so callers
// can assign the result directly.
int frmWord::indexOf(qint64 id) const
{
    for (int i = 0; i < m_list.size(); ++i)
        if (m_list.at(i).id == id)
            return i;
    return -1;
}

// Keeps grid row r in step with m_list.at(r). onSave calls this while the entry is still open;
// browse is then skipped and the change of state is left to the controller.
void frmWord::fillGrid()
{
    ui::guarded(QStringLiteral(" FillGrid "), [this] {
        Grid->setRowCount(0);
        Grid->setRowCount(int(m_list.size()));
        for (int r = 0; r < m_list.size(); ++r) {
            const Phrase &p = m_list.at(r);
            auto *id = new QTableWidgetItem(QString::number(p.id));
            // onClick reads the id back from this role as a number, independent of the text shown.
            id->setData(Qt::UserRole, p.id);
            Grid->setItem(r, 0, id);
            Grid->setItem(r, 1, new QTableWidgetItem(p.word));
            Grid->setItem(r, 2, new QTableWidgetItem(QString::number(p.listCode)));
        }
        // The phrase picked before, when the list still holds it; else none.
        m_current = indexOf(m_remembered);
        if (m_current >= 0)
            ui::highlightRow(Grid, m_current);
        else
            Grid->clearSelection();
        rsToText();
        // Edit and Delete only over a phrase picked in the list.
        if (m_record && !m_record->isEntering())
            m_record->browse(m_current >= 0);
    });
}

// Takes the current phrase from m_list without reading the database. Box and m_loaded have to
// change together, since the version sent with a write must belong to the phrase on screen; an
// index out of range empties both.
void frmWord::rsToText()
{
    if (m_current < 0 || m_current >= m_list.size()) {
        m_loaded.reset();
        txtWord->clear();
        return;
    }
    // The phrase as the list showed it, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    m_loaded = m_list.at(m_current).version;
    txtWord->setText(m_list.at(m_current).word);
}

void frmWord::lock(bool locked) { txtWord->setEnabled(!locked); }

void frmWord::bindRecord()
{
    m_record = new ui::RecordController(QStringLiteral(" Toolbar7_ButtonClick "), this);
    m_record->setQuestionLook(ui::Messages::Kind::Error, false);
    // The delete reloads the list whatever the answer, so it asks itself.
    m_record->setAskBeforeDelete(false);
    ui::RecordController::Handlers h;
    h.stateChanged = [this](ui::RecordState state) {
        // While entering, only Undo and Update work, so no phrase can be deleted or another one
        // started halfway. Browsing without a current phrase leaves just New.
        const bool entering = state == ui::RecordState::New || state == ui::RecordState::Edit;
        if (entering) {
            m_record->setUndoQuestion(state == ui::RecordState::New ? kAskUndoNew : kAskUndoChanges);
            enableKeys(Toolbar7, {kPhraseUndo, kPhraseUpdate});
        } else {
            enableKeys(Toolbar7, state == ui::RecordState::BrowseRows ? QSet<QString>{kPhraseDel, kPhraseEdit, kPhraseNew} : QSet<QString>{kPhraseNew});
        }
        // Comes before setFocus, because a disabled box cannot take the focus.
        lock(!entering);
        if (state == ui::RecordState::Edit) {
            txtWord->setFocus();
            txtWord->selectAll();
        }
    };
    h.startNew = [this] { onNew(); };
    h.save = [this] { return onSave(); };
    h.reload = [this] { return onUndo(); };
    // The same case in which onUndo returns false: a new phrase over an empty list has nothing to
    // fall back on.
    h.keepEntryAfterUndo = [this] { return m_record->state() == ui::RecordState::New && m_list.isEmpty(); };
    h.remove = [this] { return onDelete(); };
    h.showStored = [this] { return showStored(); };
    m_record->setHandlers(h);
}

frmWord::State frmWord::state() const
{
    switch (m_record->state()) {
    case ui::RecordState::New: return Adding;
    case ui::RecordState::Edit: return Editing;
    default: return Browsing;
    }
}

// Makes the row's phrase current by its id, and Edit and Delete available with it. m_remembered is
// not touched, so a later fillGrid goes back to the phrase remembered before, unless a save, a
// refused delete or showStored has set another.
void frmWord::onClick(int row)
{
    if (m_record->isEntering() || row < 0 || row >= Grid->rowCount())
        return;
    m_current = indexOf(Grid->item(row, 0)->data(Qt::UserRole).toLongLong());
    rsToText();
    m_record->browse(m_current >= 0);
}

void frmWord::choose(int row)
{
    ui::guarded(QStringLiteral(" Grid_DblClick "), [this, row] {
        // Enter on a grid without a current cell arrives here as row -1 and does nothing.
        if (row < 0 || row >= Grid->rowCount())
            return;
        switch (m_request) {
        case PhraseRequest::Keep:
            onClick(row);
            return;
        case PhraseRequest::OrderNote:
        case PhraseRequest::VoucherText:
        case PhraseRequest::VoucherLine: {
            // The pick is taken whatever the state; an unsaved phrase is dropped.
            const QString phrase = Grid->item(row, 1)->text();
            // m_target is a QPointer and turns null if the box is destroyed while the dialog is
            // open; the dialog then closes without writing.
            if (m_target)
                setTextOf(m_target, Phrases::appendTo(textOf(m_target), phrase));
            close();
            return;
        }
        case PhraseRequest::None:
            close();
            return;
        }
    });
}

// Runs at every change of the search text. The search is not given m_listCode, unlike the list the
// dialog opens with. The remembered phrase stays current if it is among the results, otherwise
// none is.
void frmWord::onSearch()
{
    cmdFilter->setEnabled(true);
    const QString text = txtSearch->text();
    openList([this, text] { return Phrases::search(m_session.main(), text); });
    fillGrid();
}

void frmWord::onShowAll()
{
    {
        // Without the blocker, clear would emit textChanged and run onSearch with an empty text
        // before the full list is read.
        const QSignalBlocker block(txtSearch);
        txtSearch->clear();
    }
    openList([this] { return Phrases::all(m_session.main()); });
    fillGrid();
    cmdFilter->setEnabled(false);
}

// Callers can reach this without the toolbar, so the enabled state is checked here too: a direct
// call must not do what a disabled button would refuse.
void frmWord::press(const QString &key)
{
    if (!isKeyEnabled(Toolbar7, key))
        return;
    // During an entry New is enabled only by onUndo. onNew is called directly because the record
    // is already open for entry.
    if (key == kPhraseNew && m_record->isEntering()) {
        // A new phrase left open by an undo on the empty list starts afresh.
        ui::guarded(QStringLiteral(" Toolbar7_ButtonClick "), [this] { onNew(); });
        return;
    }
    // Only the entry buttons act; the toolbar's other keys have no action here.
    const auto action = ui::recordActionOfKey(key);
    if (action && *action != ui::RecordAction::Previous && *action != ui::RecordAction::Next && *action != ui::RecordAction::Print)
        m_record->trigger(*action);
}

void frmWord::onNew()
{
    txtWord->clear();
    txtWord->setFocus();
}

// An edit changes the row in place and keeps the query, so a searched list stays as it was. A new
// phrase switches the query to listByCreation for the dialog's own code, even after a search.
bool frmWord::onSave()
{
    if (txtWord->text().isEmpty()) {
        ui::Messages::refuse(kWordEmpty);
        txtWord->setFocus();
        return false;
    }
    if (m_record->state() == ui::RecordState::Edit) {
        // Nothing current to edit: stop without a message.
        if (m_current < 0)
            return false;
        // Set before the write, so that after a refusal showStored looks for this phrase and not
        // for the one remembered earlier.
        m_remembered = m_list.at(m_current).id;
        try {
            // The returned version replaces the one in the list. With the old one left there, a
            // second edit of the same row would look outdated and be refused.
            m_list[m_current].version = Phrases::update(m_session.main(), m_remembered, txtWord->text(), db::shownVersion(m_loaded));
        } catch (const UserRefusal &r) {
            // Refused for a reason of its own: the list as stored, the entry left.
            if (r.text() != db::texts::kChangedElsewhere)
                m_record->browse(showStored());
            // The refusal goes on to the caller in both cases. With kChangedElsewhere it leaves
            // here with list and entry still untouched.
            throw;
        }
        m_list[m_current].word = txtWord->text();
    } else {
        const qint64 id = Phrases::insert(m_session.main(), txtWord->text(), m_listCode);
        const int code = m_listCode;
        openList([this, code] { return Phrases::listByCreation(m_session.main(), code); });
        // fillGrid looks for this id, so the new phrase becomes the current one.
        m_remembered = id;
    }
    fillGrid();
    return true;
}

// Answering no skips the removal but still reloads, and the reload returns from a search to the
// dialog's own list. The remembered phrase is current afterwards: with 7 remembered, deleting a
// clicked 9 goes back to 7, while deleting 7 itself leaves none and gives false.
bool frmWord::onDelete()
{
    const bool yes = ui::Messages::question(kAskDeleteRow, false, ui::Messages::Kind::Error);
    if (yes) {
        if (m_current < 0)
            return true;
        const qint64 id = m_list.at(m_current).id;
        try {
            Phrases::remove(m_session.main(), id, db::shownVersion(m_loaded));
        } catch (const UserRefusal &r) {
            m_remembered = id; // shown again as stored
            // Refused for a reason of its own: the list as stored all the same.
            if (r.text() != db::texts::kChangedElsewhere)
                m_record->browse(showStored());
            throw;
        }
    }
    const int code = m_listCode;
    openList([this, code] { return Phrases::list(m_session.main(), code); });
    if (m_list.isEmpty())
        txtWord->clear();
    else
        m_current = indexOf(m_remembered);
    fillGrid();
    return m_current >= 0;
}

// If the remembered phrase is gone, the first one takes its place: of 4, 7 and 9 with 7 remembered
// and deleted elsewhere, 4 is shown. An empty list gives false.
bool frmWord::showStored()
{
    // Calling an empty std::function throws, hence the test for a query not set yet.
    m_list = m_query ? m_query() : QVector<Phrase>{};
    if (indexOf(m_remembered) < 0 && !m_list.isEmpty())
        m_remembered = m_list.first().id;
    fillGrid();
    return m_current >= 0;
}

// An edit is undone from m_list alone. For a new phrase the last query is run again and its first
// row shown, whichever was current before.
bool frmWord::onUndo()
{
    if (m_record->state() == ui::RecordState::Edit) {
        rsToText();
        return true;
    }
    m_list = m_query ? m_query() : QVector<Phrase>{};
    m_current = m_list.isEmpty() ? -1 : 0;
    if (m_list.isEmpty()) {
        // Nothing to go back to: the new phrase stays open, New starts it afresh.
        enableKeys(Toolbar7, {kPhraseUndo, kPhraseUpdate, kPhraseNew});
        return false;
    }
    rsToText();
    return true;
}

} // namespace tarvelo::app::settings
