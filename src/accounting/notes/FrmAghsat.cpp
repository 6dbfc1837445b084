/*
 * Runs one dialog for two jobs: mode 1 shows the loans and their report, mode 2 the notes. Each
 * side keeps its own state: the list read from its service, the record shown, the version that
 * record was read at, and whether the user is browsing, adding or editing. A toolbar key goes to
 * that side's run method, which gathers the boxes into an entry, has it validated, writes it with
 * the version shown and then loads the list again. Loading picks a record, fills the boxes from it
 * and sets the mode last, because the buttons depend on what was loaded.
 */
#include "accounting/notes/FrmAghsat.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/core/Fields.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/core/Figures.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/calendar/DateCheck.h"
#include "accounting/KeyedToolbar.h"
#include "accounting/NameLists.h"
#include "accounting/loans/LoanTexts.h"
#include "accounting/notes/NoteTexts.h"

#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/core/Figures.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <cmath>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace tarvelo::accounting::notes {

namespace {

// What a write carries of the shown record: the version it was read at. A
// record shown without one is gone: it is opened again.

QColor levelColour(int level)
{
    // Levels 1 to 4 are painted green, yellow, blue and red. Any other number gives an invalid
    // QColor, which fillNoteGrid tests before painting, so such a note keeps the grid's own
    // background.
    switch (level) {
    case 1: return QColor(0, 255, 0);
    case 2: return QColor(255, 255, 0);
    case 3: return QColor(0, 0, 255);
    case 4: return QColor(255, 0, 0);
    default: return {};
    }
}

// A number box of the loan as the save reads it: an amount of the books or
// a count, up to its largest; empty is 0.
reader::Field loanBoxField(figures::Kind kind, const QString &name) { return figures::field(kind, name.trimmed(), false); }

} // namespace

// The pages are built before the modes are set, because setLoanMode and setNoteMode reach widgets
// that buildLoans and buildNotes create. Rows are loaded last, once the tabs of the chosen mode
// are settled.
FrmAghsat::FrmAghsat(Session &session, int mode, QWidget *parent)
    : QDialog(parent), m_session(session), m_notes(session), m_loans(session)
{
    // Kept as a callable member, so another prompt can be put in its place without touching the
    // code that asks. A cancelled getText gives a null string, which the callers pass to reveal
    // like any other answer.
    askPassword = [this](const QString &prompt) { return QInputDialog::getText(this, ui::Messages::title(), prompt, QLineEdit::Password); };
    setObjectName(QStringLiteral("FrmAghsat"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(lit(u"اقساط - وام"));
    auto *layout = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    // The order of the three addTab calls fixes the indexes used elsewhere: 0 loans, 1 report, 2
    // notes. The hiding of tabs below and the currentChanged handler of the report count on them.
    // addTab also makes the tab widget the owner of each page.
    SSTab1->addTab(buildLoans(), loans::texts::kTabLoans);
    SSTab1->addTab(buildLoanReport(), loans::texts::kTabReport);
    SSTab1->addTab(buildNotes(), texts::kTabNotes);
    layout->addWidget(SSTab1);
    // Both sides start browsing an empty list; the mode's side then loads its rows.
    setLoanMode(Mode::Browse);
    setNoteMode(Mode::Browse);
    // A note or loan being typed is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_noteMode != Mode::Browse; }, [this] { runNoteToolbar(QStringLiteral("Undo")); }},
                           {[this] { return m_loanMode != Mode::Browse; }, [this] { runLoanToolbar(QStringLiteral("Undo")); }}});
    // A tab the mode hides takes no room: each mode is as small as its own pages.
    const auto keepsNoRoom = [this](int tab) { SSTab1->widget(tab)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored); };
    ui::guarded(QStringLiteral(" Form_Load "), [&] {
        // Mode 1 hides the notes tab and loads the loans, mode 2 does the reverse. Any other
        // number leaves all three tabs visible with the general title and loads neither list.
        if (mode == 1) {
            setWindowTitle(loans::texts::kCaption);
            // A receipt date belongs to the loan shown when it was typed: showing
            // another loan drops it, asking first when it was typed and not yet used.
            new ui::ChildEditor(fraVosol, {[this] { return !txtDateVosol->text().isEmpty(); }, [this] { dropReceipt(); },
                                           [this] { return m_receiptTyped; }});
            SSTab1->setTabVisible(2, false);
            keepsNoRoom(2);
            // 0 asks for no loan in particular, so loadLoans shows the first one listed.
            loadLoans(0);
        }
        if (mode == 2) {
            setWindowTitle(texts::kCaption);
            SSTab1->setTabVisible(0, false);
            SSTab1->setTabVisible(1, false);
            keepsNoRoom(0);
            keepsNoRoom(1);
            SSTab1->setCurrentIndex(2);
            // The types are listed before the first note is loaded, so TypeNote already has its
            // choices when showNote puts the note's type in it.
            reloadNoteTypes();
            loadNotes(0);
        }
    });
}

// ---- notes

QWidget *FrmAghsat::buildNotes()
{
    // The page has no parent yet; the constructor hands it to SSTab1. GridNote is made its direct
    // child further down, and eventFilter recognises the notes tab by that parent, so moving the
    // grid into a frame would silence F1 there.
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    Toolbar2 = keyedToolbar(page, "Toolbar2", recordButtons(), [this](const QString &key) { runNoteToolbar(key); });
    v->addWidget(Toolbar2);
    auto *frame = ui::named(new QGroupBox(page), "SSFrame1");
    auto *form = new QFormLayout(frame);
    TypeNote = ui::named(new QComboBox(frame), "TypeNote");
    // The limit comes from the column's length in the schema rather than from a number written
    // here, so box and column cannot drift apart.
    ui::wordsBox(TypeNote, db::textLength(QStringLiteral("tblNote"), QStringLiteral("TypeNote")));
    TitrNote = ui::namedLineEdit(frame, QStringLiteral("TitrNote"));
    ui::wordsBox(TitrNote, db::textLength(QStringLiteral("tblNote"), QStringLiteral("TitrNote")));
    DateNote = ui::namedLineEdit(frame, QStringLiteral("DateNote"));
    NoteDesc = ui::named(new QPlainTextEdit(frame), "NoteDesc");
    ui::wordsBox(NoteDesc);
    ChkAlarm = ui::namedCheckBox(frame, QStringLiteral("ChkAlarm"), texts::kChkAlarm);
    DateAlarm = ui::namedLineEdit(frame, QStringLiteral("DateAlarm"));
    HourAlarm = ui::namedLineEdit(frame, QStringLiteral("HourAlarm"));
    // Read in the box as it is left, at the save and by the service.
    calendar::dateBox(DateNote, texts::kLblDate);
    calendar::dateBox(DateAlarm, texts::kAlarmDateBox);
    for (QLineEdit *d : {DateNote, DateAlarm})
        calendar::attachDateCheck(d, true);
    ui::timeBox(HourAlarm, texts::kLblHour);
    // The hour is checked as the box is left. A box that is disabled, as it is while browsing, or
    // read-only is passed over, so a stored hour never stops someone who is just looking. A
    // refused hour is told and the focus goes back; an accepted one is rewritten in the form the
    // reader stores; an empty one is accepted and left empty.
    ui::onLeavingBox(HourAlarm, [this] {
        if (HourAlarm->isReadOnly() || !HourAlarm->isEnabled())
            return;
        const reader::TimeReading t = reader::timeOfDay(HourAlarm->text(), texts::kLblHour, false);
        if (!t.ok()) {
            ui::Messages::refuse(t.refusal);
            ui::focusBackAfterRefusal(HourAlarm);
        } else if (!t.stored.isEmpty()) {
            HourAlarm->setText(t.stored);
        }
    });
    chkPass = ui::namedCheckBox(frame, QStringLiteral("chkPass"), texts::kChkPass);
    PassAlarm = ui::namedLineEdit(frame, QStringLiteral("PassAlarm"));
    ui::secretBox(PassAlarm);
    RakedNote = ui::namedCheckBox(frame, QStringLiteral("RakedNote"), texts::kChkArchive);
    DarajeAlarm = ui::named(new QComboBox(frame), "DarajeAlarm");
    DarajeAlarm->addItems(texts::kLevels);
    ChkWindows = ui::namedCheckBox(frame, QStringLiteral("ChkWindows"), texts::kChkWindows);
    chkInCheck = ui::namedCheckBox(frame, QStringLiteral("chkInCheck"), texts::kChkBoard);
    cmdShowText = ui::namedButton(frame, QStringLiteral("cmdShowText"), texts::kPasswordPrompt);
    cmdTypeNote = ui::namedButton(frame, QStringLiteral("cmdTypeNote"), QStringLiteral("..."));
    cmdDateNote = ui::namedButton(frame, QStringLiteral("cmdDateNote"), QStringLiteral("<<"));
    cmdDateAlarm = ui::namedButton(frame, QStringLiteral("cmdDateAlarm"), QStringLiteral("<<"));
    // The row comes back without a parent and is owned once addLayout takes it into another
    // layout.
    const auto withButton = [](QWidget *box, QWidget *button) {
        auto *row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(button);
        return row;
    };
    // Paired boxes share a line (type and date, the alarm's switch, date and
    // hour, the level and the switches): the notes list below keeps its rows
    // on a 768-pixel screen.
    auto *kind = new QHBoxLayout;
    kind->addWidget(TypeNote, 1);
    kind->addWidget(cmdTypeNote);
    kind->addWidget(new QLabel(texts::kLblDate, frame));
    kind->addWidget(DateNote, 1);
    kind->addWidget(cmdDateNote);
    form->addRow(texts::kLblType, kind);
    form->addRow(texts::kLblTitle, TitrNote);
    form->addRow(texts::kLblDesc, NoteDesc);
    auto *alarm = new QHBoxLayout;
    alarm->addWidget(ChkAlarm);
    alarm->addLayout(withButton(DateAlarm, cmdDateAlarm));
    alarm->addWidget(new QLabel(texts::kLblHour, frame));
    alarm->addWidget(HourAlarm);
    form->addRow(texts::kLblAlarmDate, alarm);
    auto *pass = new QHBoxLayout;
    pass->addWidget(chkPass);
    pass->addWidget(PassAlarm);
    pass->addWidget(cmdShowText);
    form->addRow(pass);
    // setNoteMode does not list this button, so the help stays within reach while browsing.
    cmdHelp = ui::namedButton(frame, QStringLiteral("cmdHelp"), QStringLiteral("?"));
    auto *level = new QHBoxLayout;
    level->addWidget(DarajeAlarm, 1);
    for (QWidget *w : std::initializer_list<QWidget *>{RakedNote, ChkWindows, chkInCheck, cmdHelp})
        level->addWidget(w);
    form->addRow(texts::kLblLevel, level);
    v->addWidget(frame);
    // The note types are kept in the definitions list; the box reads them again when it closes.
    connect(cmdTypeNote, &QPushButton::clicked, this, [this] {
        // The definitions box may have added or renamed types, so the list is read again when it
        // returns, keeping the text already in TypeNote.
        ui::guarded(ui::kBlankLabel, [this] {
            editNameList(m_session, app::definitions::ListMode::NoteTypes, this);
            reloadNoteTypes();
        });
    });
    connect(cmdDateNote, &QPushButton::clicked, this, [this] { putWorkingDate(DateNote); });
    connect(cmdDateAlarm, &QPushButton::clicked, this, [this] { putWorkingDate(DateAlarm); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [this] { showHelp(730); }); });
    // F7 in a date box puts the working date; F1 anywhere on the notes tab opens its help.
    for (QWidget *w : std::initializer_list<QWidget *>{DateNote, DateAlarm, SSTab1, TypeNote, NoteDesc, HourAlarm})
        w->installEventFilter(this);
    // reveal gives the note's text for the right password and an empty optional otherwise. The
    // password that worked is kept in m_unlockedWith, so that editing, saving and deleting this
    // note can use it again. showNote and clearNote wipe it, which makes an unlock last no longer
    // than the note stays shown.
    connect(cmdShowText, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            const QString given = askPassword(texts::kPasswordPrompt);
            if (const auto text = m_notes.reveal(m_noteId, given)) {
                m_unlockedWith = given;
                NoteDesc->setPlainText(*text);
            } else {
                ui::Messages::refuse(texts::kWrongPassword);
            }
        });
    });

    auto *filter = ui::named(new QGroupBox(page), "SSFrame4");
    auto *fl = new QHBoxLayout(filter);
    cmbFilter = ui::named(new QComboBox(filter), "cmbFilter");
    // The empty first entry stands for no filter; undoFilter goes back to it by index 0, so it has
    // to stay first.
    cmbFilter->addItems({QString(), texts::kFilterType, texts::kFilterTitle, texts::kFilterDate, texts::kFilterDesc, texts::kFilterAlarm,
                         texts::kFilterLevel});
    cmbNoteFilter = ui::named(new QComboBox(filter), "cmbNoteFilter");
    txtNoteFilter = ui::namedLineEdit(filter, QStringLiteral("txtNoteFilter"));
    ui::wordsBox(txtNoteFilter);
    txtNoteDateAz = ui::namedLineEdit(filter, QStringLiteral("txtNoteDateAz"));
    txtNoteDateTa = ui::namedLineEdit(filter, QStringLiteral("txtNoteDateTa"));
    calendar::dateBox(txtNoteDateAz);
    calendar::dateBox(txtNoteDateTa);
    cmbNoteSort = ui::named(new QComboBox(filter), "cmbNoteSort");
    cmbNoteSort->addItems({texts::kSortType, texts::kSortTitle, texts::kSortDate, texts::kSortAlarm, texts::kSortLevel});
    cmbNoteSort->setCurrentText(texts::kSortDate);
    chkArshiv = ui::namedCheckBox(filter, QStringLiteral("chkArshiv"), texts::kChkArchived);
    cmdUndoFilter = ui::namedButton(filter, QStringLiteral("cmdUndoFilter"), texts::kUndoFilter);
    fl->addWidget(new QLabel(texts::kLblFilter));
    fl->addWidget(cmbFilter);
    fl->addWidget(cmbNoteFilter);
    fl->addWidget(txtNoteFilter);
    fl->addWidget(new QLabel(texts::kFrom));
    fl->addWidget(txtNoteDateAz);
    fl->addWidget(new QLabel(texts::kTo));
    fl->addWidget(txtNoteDateTa);
    fl->addWidget(new QLabel(texts::kLblSort));
    fl->addWidget(cmbNoteSort);
    fl->addWidget(chkArshiv);
    fl->addWidget(cmdUndoFilter);
    v->addWidget(filter);
    // No kind of filter is chosen at the start, so none of the four value boxes applies yet.
    // Choosing a kind switches on the ones that fit it.
    for (QWidget *w : std::initializer_list<QWidget *>{cmbNoteFilter, txtNoteFilter, txtNoteDateAz, txtNoteDateTa})
        w->setEnabled(false);
    // activated comes from a choice the user makes, not from setCurrentIndex. undoFilter therefore
    // has to clear and disable the value boxes itself.
    connect(cmbFilter, &QComboBox::activated, this, [this] {
        const QString kind = cmbFilter->currentText();
        const bool byList = kind == texts::kFilterType || kind == texts::kFilterLevel;
        const bool byText = kind == texts::kFilterTitle || kind == texts::kFilterDesc;
        // Of the three flags at most one is true. Choosing kFilterDate, for instance, makes
        // byDates true and the other two false: both date boxes open, the list and the text box
        // close. The empty entry matches none and closes all four.
        const bool byDates = kind == texts::kFilterDate || kind == texts::kFilterAlarm;
        if (byList) {
            // addItems appends, so without the clear a second choice of kind would mix types and
            // level names in one list.
            cmbNoteFilter->clear();
            // The importance kind lists the level names, matched by their numbers.
            cmbNoteFilter->addItems(kind == texts::kFilterLevel ? texts::kLevels : m_notes.noteTypes());
        }
        cmbNoteFilter->setEnabled(byList);
        txtNoteFilter->setEnabled(byText);
        txtNoteDateAz->setEnabled(byDates);
        txtNoteDateTa->setEnabled(byDates);
    });
    // A chosen value, a new sort order and the archive tick run the filter at once. Typed values
    // wait for Enter: in the text box, or for a date range in its second box, when both ends can
    // be filled.
    connect(cmbNoteFilter, &QComboBox::activated, this, [this] { ui::guarded(ui::kBlankLabel, [this] { runFilter(); }); });
    connect(cmbNoteSort, &QComboBox::activated, this, [this] { ui::guarded(ui::kBlankLabel, [this] { runFilter(); }); });
    connect(chkArshiv, &QCheckBox::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { runFilter(); }); });
    connect(txtNoteFilter, &QLineEdit::returnPressed, this, [this] { ui::guarded(ui::kBlankLabel, [this] { runFilter(); }); });
    connect(txtNoteDateTa, &QLineEdit::returnPressed, this, [this] { ui::guarded(ui::kBlankLabel, [this] { runFilter(); }); });
    connect(cmdUndoFilter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { undoFilter(); }); });

    GridNote = ui::named(new QTableWidget(page), "GridNote");
    // The positions matter as much as the names: fillNoteGrid writes its cells in this order,
    // keeps the note's id on column 0 and paints column 5, and the widths below are set for
    // columns 1, 3 and 4.
    ui::setupGrid(GridNote, {{QStringLiteral("TypeNote"), texts::kLblType, 1200},
                             {QStringLiteral("DateNote"), texts::kHeadDate, 1000},
                             {QStringLiteral("TitrNote"), texts::kLblTitle, 2500},
                             {QStringLiteral("DateAlarm"), texts::kHeadAlarmDate, 1000},
                             {QStringLiteral("HourAlarm"), texts::kHeadAlarmHour, 1000},
                             {QStringLiteral("DarajeAlarm"), texts::kLblLevel, 1100}});
    // The dates and the hour whole as they are written.
    for (const auto &[column, kind] : {std::pair{1, fields::Kind::Date}, std::pair{3, fields::Kind::Date}, std::pair{4, fields::Kind::Time}})
        ui::fitColumnTo(GridNote, column, 1000, {fields::longestText(kind)});
    // A row leads to its note through the id kept on column 0, because after a filter the row
    // number no longer matches m_working. The note is shown when m_working holds that id;
    // otherwise the boxes stay as they are. The last argument limits this to browsing, so moving
    // through the list cannot overwrite a note being typed.
    ui::followCurrentRow(GridNote, [this](int row) {
        const qint64 id = GridNote->item(row, 0)->data(Qt::UserRole).toLongLong();
        for (const Note &n : m_working)
            if (n.id == id)
                showNote(id);
    }, [this] { return m_noteMode == Mode::Browse; });
    v->addWidget(GridNote);
    return page;
}

void FrmAghsat::putWorkingDate(QLineEdit *box)
{
    // The date is written even to a disabled box, but focus and selection are given just to an
    // enabled one. With the text selected, the next key typed replaces the whole date.
    box->setText(m_session.workingDate);
    if (box->isEnabled()) {
        box->setFocus();
        box->selectAll();
    }
}

void FrmAghsat::showHelp(int topic)
{
    // The unique_ptr owns the window, so delete-on-close is switched off before exec: otherwise
    // closing the dialog would delete it and the pointer would delete it again. A window that is
    // not a QDialog is destroyed without being shown, and a null one fails the cast in the same
    // way.
    std::unique_ptr<QWidget> help(ui::ScreenRegistry::instance().create(QStringLiteral("FrmHelp"), m_session, this,
                                                                       QVariantMap{{QStringLiteral("HelpTopicId"), topic}}));
    if (auto *dialog = qobject_cast<QDialog *>(help.get())) {
        help->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->exec();
    }
}

bool FrmAghsat::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the handling of the key here. The keys act through click(), which does
    // nothing on a disabled button, so F7 obeys the same modes as the mouse. A key that a child
    // box leaves unhandled is passed up its parents by Qt, which is why SSTab1 is watched as well:
    // F1 arrives there even from boxes without a filter of their own.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F7 && watched == txtDateVosol) {
            cmdDateVosol->click();
            return true;
        }
        if (key == Qt::Key_F7 && (watched == DateNote || watched == DateAlarm || watched == TypeNote)) {
            (watched == DateNote ? cmdDateNote : watched == DateAlarm ? cmdDateAlarm : cmdTypeNote)->click();
            return true;
        }
        // SSTab1 holds the loan pages too, so the current page is compared with the grid's parent,
        // the notes page, before this help opens.
        if (key == Qt::Key_F1 && SSTab1->currentWidget() == GridNote->parentWidget()) {
            ui::guarded(QStringLiteral(" "), [this] { showHelp(540); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAghsat::reloadNoteTypes()
{
    // Reads the types again without losing what stands in the box, which may be the type of a note
    // being typed.
    refillKeepingText(TypeNote, m_notes.noteTypes());
}

void FrmAghsat::fillNoteGrid(const QVector<Note> &notes)
{
    m_shownNotes = notes; // each with its version from the read the grid shows
    // Serves both the full list and a filter's result. A filter replaces m_shownNotes and the grid
    // but not m_working, so the toolbar's state and the choice in loadNotes still rest on the full
    // list.
    GridNote->setRowCount(int(notes.size()));
    for (int i = 0; i < notes.size(); ++i) {
        const Note &n = notes[i];
        // The same order as the columns set up in buildNotes; a column added in one place has to
        // be added in the other.
        const QStringList cells = {n.type, n.date, n.title, n.alarmDate, n.alarmHour, levelName(n.level)};
        for (int c = 0; c < cells.size(); ++c)
            GridNote->setItem(i, c, ui::readOnlyCell(cells[c]));
        // This needs the cell that the loop above has just set. Each fill puts in new items, so no
        // id or colour of an earlier note is left on a row.
        GridNote->item(i, 0)->setData(Qt::UserRole, n.id);
        if (const QColor colour = levelColour(n.level); colour.isValid())
            GridNote->item(i, 5)->setBackground(colour);
    }
}

void FrmAghsat::loadNotes(qint64 show)
{
    // Shows the note asked for when the list has it, else the first. With ids 7, 9 and 12 listed,
    // show = 9 gives 9, while show = 0 or a deleted 5 gives 7. An empty list leaves id at 0 and
    // clears the boxes.
    m_working = m_notes.current();
    fillNoteGrid(m_working);
    qint64 id = m_working.isEmpty() ? 0 : m_working.front().id;
    for (const Note &n : m_working)
        if (n.id == show)
            id = show;
    if (id == 0)
        clearNote();
    else
        showNote(id);
    // Last, because the toolbar's state depends on whether m_working, read above, has any rows.
    setNoteMode(Mode::Browse);
}

void FrmAghsat::showNote(qint64 id)
{
    // The note as the list showed it, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    std::optional<Note> n;
    for (const Note &listed : m_shownNotes)
        if (listed.id == id)
            n = listed;
    // A note that is in the working list but hidden by the filter is read from the store. If it is
    // not there either, the method returns before changing anything, so the boxes, m_noteId and
    // m_noteStamp still belong together.
    if (!n)
        n = m_notes.note(id); // not listed: as stored, its version from this read
    if (!n)
        return;
    // Id and version are taken from the same read as the text put in the boxes. Update and delete
    // send both, and a stamp from a later read would let a write pass over a change the user never
    // saw.
    m_noteId = id;
    m_noteStamp = n->version;
    // The note shown is the list's current row (none when an archive filter hid it).
    int listed = -1;
    // The loop stops at the first match. listed stays -1 when the grid has no row for the note,
    // and highlightRow is given that for no row.
    for (int r = 0; r < GridNote->rowCount() && listed < 0; ++r)
        if (GridNote->item(r, 0) && GridNote->item(r, 0)->data(Qt::UserRole).toLongLong() == id)
            listed = r;
    ui::highlightRow(GridNote, listed);
    // The password belonged to the note shown before, or to an earlier look at this one; it has to
    // be given again before an edit.
    m_unlockedWith.clear();
    ui::showStored(TypeNote, n->type);
    TitrNote->setText(n->title);
    DateNote->setText(n->date);
    NoteDesc->setPlainText(n->text);
    ChkAlarm->setChecked(n->alarm);
    DateAlarm->setText(n->alarmDate);
    HourAlarm->setText(n->alarmHour);
    chkPass->setChecked(n->hasPassword);
    // The form does not put a stored password in the box. An edit that leaves it alone therefore
    // sends an empty password, together with the state of chkPass.
    PassAlarm->clear();
    RakedNote->setChecked(n->archived);
    // A level of no name (none) leaves the box empty, never the last note's.
    ui::showStored(DarajeAlarm, levelName(n->level));
    ChkWindows->setChecked(n->windows);
    chkInCheck->setChecked(n->board);
    // There is something to unlock just when the note has a password. setNoteMode leaves this
    // button alone, so it works while browsing too.
    cmdShowText->setEnabled(n->hasPassword);
}

void FrmAghsat::clearNote()
{
    // Id 0 means no stored note: Edit and Del test for it, and undoing a new note passes it to
    // loadNotes, which then shows the first of the list.
    m_noteId = 0;
    m_unlockedWith.clear();
    ui::showStored(TypeNote, {});
    for (QLineEdit *e : {TitrNote, DateNote, DateAlarm, HourAlarm, PassAlarm})
        e->clear();
    NoteDesc->clear();
    for (QCheckBox *c : {ChkAlarm, chkPass, RakedNote, ChkWindows, chkInCheck})
        c->setChecked(false);
    // A new note starts at the first named level, unlike a stored note without a level, whose box
    // showNote leaves empty.
    ui::showStored(DarajeAlarm, texts::kLevels.at(0));
    cmdShowText->setEnabled(false);
}

void FrmAghsat::setNoteMode(Mode mode)
{
    // The single place that switches between looking and typing. The boxes are enabled just for a
    // new or edited note, and the toolbar is told both that state and whether there are notes at
    // all. Callers that change the list do so first.
    m_noteMode = mode;
    const bool entering = mode != Mode::Browse;
    showRecordState(Toolbar2, entering, !m_working.isEmpty());
    for (QWidget *w : std::initializer_list<QWidget *>{TypeNote, TitrNote, DateNote, NoteDesc, ChkAlarm, DateAlarm, HourAlarm, chkPass,
                                                       PassAlarm, RakedNote, DarajeAlarm, ChkWindows, chkInCheck, cmdTypeNote,
                                                       cmdDateNote, cmdDateAlarm})
        w->setEnabled(entering);
}

void FrmAghsat::runNoteToolbar(const QString &key)
{
    // Exit is handled before the rest and in every mode; whether a note half typed may be dropped
    // is settled by the undo guard set up in the constructor.
    if (key == QLatin1String("Exit")) {
        close();
        return;
    }
    ui::guarded(ui::kBlankLabel, [&] {
        if (key == QLatin1String("New")) {
            clearNote();
            setNoteMode(Mode::New);
            TypeNote->setFocus();
        } else if (key == QLatin1String("Edit") && m_noteId != 0) {
            // The note is read again to learn whether it has a password now. m_unlockedWith is
            // empty unless cmdShowText was answered rightly for this note, so a locked one is
            // refused here instead of being asked for.
            const auto n = m_notes.note(m_noteId);
            // A note with a password is changed only once its password was given.
            if (n && n->hasPassword && !m_notes.reveal(m_noteId, m_unlockedWith)) {
                ui::Messages::refuse(texts::kWrongPassword);
                return;
            }
            setNoteMode(Mode::Edit);
            TypeNote->setFocus();
        } else if (key == QLatin1String("Update") && m_noteMode != Mode::Browse) {
            // The boxes are copied into the entry as they stand, the level by its name and the
            // password beside the note. The id is 0 for a new note and the shown note's id for an
            // edit.
            NoteEntry e;
            e.note.id = m_noteMode == Mode::Edit ? m_noteId : 0;
            e.note.type = TypeNote->currentText();
            e.note.title = TitrNote->text();
            e.note.date = DateNote->text();
            e.note.text = NoteDesc->toPlainText();
            e.note.alarm = ChkAlarm->isChecked();
            e.note.alarmDate = DateAlarm->text();
            e.note.alarmHour = HourAlarm->text();
            e.note.hasPassword = chkPass->isChecked();
            e.note.archived = RakedNote->isChecked();
            e.note.windows = ChkWindows->isChecked();
            e.note.board = chkInCheck->isChecked();
            e.levelText = DarajeAlarm->currentText();
            e.password = PassAlarm->text();
            // Taken once before the write, because showStoredNote may put the form back to
            // browsing while the write is under way, and m_noteMode would then no longer tell a
            // new note from an edited one.
            const bool adding = m_noteMode == Mode::New;
            // Validation comes before any write. A refusal returns with the mode unchanged, so
            // everything typed is still there to correct.
            if (const QString refusal = m_notes.validate(e, adding); !refusal.isEmpty()) {
                ui::Messages::refuse(refusal);
                return;
            }
            // An edit keeps its id; adding replaces it through the capture by reference, so the
            // reload below lands on the note just written instead of the first of the list.
            qint64 id = m_noteId;
            // The first function writes, with the version the note was shown at. The second puts
            // the stored note on screen when it was changed elsewhere in the meantime. A note
            // being added has no stored form to show, so there it does nothing.
            ui::RecordController::writeShown(
                [&] {
                    if (adding)
                        id = m_notes.add(e);
                    else
                        m_notes.update(m_noteId, e, m_unlockedWith, db::shownVersion(m_noteStamp));
                },
                [&] {
                    if (!adding)
                        showStoredNote(m_noteId);
                });
            setNoteMode(Mode::Browse);
            loadNotes(id);
        } else if (key == QLatin1String("Undo") && m_noteMode != Mode::Browse) {
            // Answering no returns before the mode changes, and typing goes on. Yes reads the list
            // again, which overwrites the boxes: an edited note comes back as stored, and a new
            // one, whose m_noteId is 0, gives way to the first of the list.
            if (!ui::Messages::question(m_noteMode == Mode::Edit ? lit(u"آيا نسبت به لغو تغييرات انجام شده اطمينان داريد؟")
                                                                 : lit(u"آيا نسبت به لغو ركورد ايجاد شده اطمينان داريد؟")))
                return;
            setNoteMode(Mode::Browse);
            loadNotes(m_noteId);
        } else if (key == QLatin1String("Del") && m_noteId != 0) {
            // A note with a password asks for it before anything else.
            const auto n = m_notes.note(m_noteId);
            // A password already given for this note is tried first, and the prompt appears just
            // when that fails. Whichever one worked stays in given, because remove takes it as
            // well.
            QString given = m_unlockedWith;
            if (n && n->hasPassword && !m_notes.reveal(m_noteId, given)) {
                given = askPassword(texts::kPasswordPrompt);
                if (!m_notes.reveal(m_noteId, given)) {
                    ui::Messages::refuse(texts::kWrongPassword);
                    return;
                }
            }
            // Asked after the password, so that nobody confirms a deletion that is then refused.
            if (!ui::Messages::question(lit(u"آيا نسبت به حذف ركورد ايجاد شده اطمينان داريد؟")))
                return;
            ui::RecordController::writeShown([&] { m_notes.remove(m_noteId, given, db::shownVersion(m_noteStamp)); },
                                             [&] { showStoredNote(m_noteId); });
            // The note is gone, so the first one left is shown.
            loadNotes(0);
        }
    });
}

void FrmAghsat::runFilter()
{
    NoteFilter f;
    f.kind = cmbFilter->currentText();
    // The title and description kinds take their value from the typed text, the others from the
    // list. For the two date kinds the range in from and to is what the user filled in.
    f.value = (f.kind == texts::kFilterTitle || f.kind == texts::kFilterDesc) ? txtNoteFilter->text() : cmbNoteFilter->currentText();
    f.from = txtNoteDateAz->text();
    f.to = txtNoteDateTa->text();
    f.sort = cmbNoteSort->currentText();
    f.archived = chkArshiv->isChecked();
    const QVector<Note> found = m_notes.filtered(f);
    // Nothing found is told and the grid keeps its previous rows.
    if (found.isEmpty()) {
        ui::Messages::warning(texts::kNothingFound);
        return;
    }
    // Just the grid changes. The note in the boxes stays until another row becomes current.
    fillNoteGrid(found);
}

void FrmAghsat::undoFilter()
{
    // Each control is reset by hand, because the setters used here do not send the activated,
    // clicked or returnPressed signals that buildNotes connects to. For the same reason no filter
    // runs halfway through. loadNotes at the end reads the full list again.
    cmbFilter->setCurrentIndex(0);
    cmbNoteFilter->clear();
    for (QLineEdit *e : {txtNoteFilter, txtNoteDateAz, txtNoteDateTa})
        e->clear();
    for (QWidget *w : std::initializer_list<QWidget *>{cmbNoteFilter, txtNoteFilter, txtNoteDateAz, txtNoteDateTa})
        w->setEnabled(false);
    cmbNoteSort->setCurrentText(texts::kSortDate);
    chkArshiv->setChecked(false);
    reloadNoteTypes();
    loadNotes(0);
}

// ---- loans

QWidget *FrmAghsat::buildLoans()
{
    using namespace loans;
    // Two columns: the loan's boxes and the trial figures in a scroll area, and beside them the
    // loans, their instalments and the receipt line. Like the notes page, this one gets its owner
    // when the constructor adds it as a tab.
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    Toolbar3 = keyedToolbar(page, "Toolbar3", recordButtons(), [this](const QString &key) { runLoanToolbar(key); });
    outer->addWidget(Toolbar3);
    // The loan boxes beside the two lists, so a 1024x768 screen shows the
    // instalments without scrolling.
    auto *columns = new QHBoxLayout;
    outer->addLayout(columns, 1);
    // The boxes and the trial frame scroll when a short screen cannot hold both.
    auto *boxes = new QWidget;
    auto *v = new QVBoxLayout(boxes);
    v->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    columns->addWidget(scroll);
    auto *lists = new QVBoxLayout;
    columns->addLayout(lists, 1);
    auto *frame = ui::named(new QGroupBox(boxes), "SSFrame2");
    auto *form = new QFormLayout(frame);
    cmbTypeVam = ui::named(new QComboBox(frame), "cmbTypeVam");
    // The empty first entry means no kind chosen; clearLoan selects index 0 for a new loan, so it
    // has to stay first. The same holds for the basis list below.
    cmbTypeVam->addItems({QString(), loans::texts::kPaid, loans::texts::kReceived});
    txtDateGhest = ui::namedLineEdit(frame, QStringLiteral("txtDateGhest"));
    calendar::dateBox(txtDateGhest, loans::texts::kLblDate);
    txtTarafHesab = ui::namedLineEdit(frame, QStringLiteral("txtTarafHesab"));
    ui::wordsBox(txtTarafHesab, db::textLength(QStringLiteral("tblAghsat"), QStringLiteral("txtTarafHesab")));
    cmdName = ui::namedButton(frame, QStringLiteral("cmdName"), QStringLiteral("..."));
    // This box is never visible. It carries the code of the person picked through cmdName, and
    // loanEntry reads it together with the name in txtTarafHesab, which the user can see and edit.
    IdNameVagozar = ui::namedLineEdit(frame, QStringLiteral("IdNameVagozar"));
    ui::columnCodeBox(IdNameVagozar, db::Role::Main, QStringLiteral("tblAghsat"), QStringLiteral("IdNameVagozar"));
    IdNameVagozar->setText(QStringLiteral("0"));
    IdNameVagozar->setVisible(false);
    txtTotalMablagh = ui::namedLineEdit(frame, QStringLiteral("txtTotalMablagh"));
    txtBaghimandeh = ui::namedLineEdit(frame, QStringLiteral("txtBaghimandeh"));
    MablaghBalabod = ui::namedLineEdit(frame, QStringLiteral("MablaghBalabod"));
    MablagheHarGhest = ui::namedLineEdit(frame, QStringLiteral("MablagheHarGhest"));
    txtDateAvalin = ui::namedLineEdit(frame, QStringLiteral("txtDateAvalin"));
    calendar::dateBox(txtDateAvalin, loans::texts::kLblFirst);
    TedadAghsat = ui::namedLineEdit(frame, QStringLiteral("TedadAghsat"));
    cmbMabna = ui::named(new QComboBox(frame), "cmbMabna");
    cmbMabna->addItems({QString(), loans::texts::kDaily, loans::texts::kWeekly, loans::texts::kMonthly, loans::texts::kYearly});
    optVamGh = ui::named(new QRadioButton(loans::texts::kOptFree, frame), "optVamGh");
    optVamBeh = ui::named(new QRadioButton(loans::texts::kOptInterest, frame), "optVamBeh");
    // The two options share one parent, so Qt keeps them exclusive: checking one clears the other,
    // and showLoan needs to check just the one that applies.
    optVamGh->setChecked(true);
    chkMabna = ui::namedCheckBox(frame, QStringLiteral("chkMabna"), loans::texts::kChkEvery);
    txtMabna = ui::namedLineEdit(frame, QStringLiteral("txtMabna"));
    txtBahreh = ui::namedLineEdit(frame, QStringLiteral("txtBahreh"));
    // The number boxes drop as they are typed what the reader never takes;
    // the save reads each again.
    using K = figures::Kind;
    // Each row pairs a box with the label named in a refusal and the way it is read: Entry for
    // amounts, Long for counts. cmdCalc_Click builds its fields with the same loanBoxField, so the
    // kinds here and there must agree.
    const std::tuple<QLineEdit *, QString, K> numberBoxes[] = {
        {txtTotalMablagh, loans::texts::kLblTotal, K::Entry},   {txtBaghimandeh, loans::texts::kLblRemaining, K::Entry},
        {MablaghBalabod, loans::texts::kLblEntrance, K::Entry}, {MablagheHarGhest, loans::texts::kLblEach, K::Entry},
        {TedadAghsat, loans::texts::kLblCount, K::Long},        {txtMabna, loans::texts::kDays, K::Long}};
    for (const auto &[box, name, kind] : numberBoxes)
        ui::amountBox(box, loanBoxField(kind, name));
    // While typing, the rate is filtered by the field of a loan with interest, whichever option is
    // chosen; cmdCalc_Click asks for the field by the option in force.
    ui::quantityBox(txtBahreh, loans::rateField(true));
    chkRavesh = ui::namedCheckBox(frame, QStringLiteral("chkRavesh"), loans::texts::kChkMethod);
    FlagEndAghsat = ui::namedCheckBox(frame, QStringLiteral("FlagEndAghsat"), loans::texts::kChkClosed);
    chkNahamgon = ui::namedCheckBox(frame, QStringLiteral("chkNahamgon"), loans::texts::kChkRemainderFirst);
    cmdCalc = ui::namedButton(frame, QStringLiteral("cmdCalc"), loans::texts::kCalc);
    form->addRow(loans::texts::kLblKind, cmbTypeVam);
    form->addRow(loans::texts::kLblDate, txtDateGhest);
    auto *party = new QHBoxLayout;
    party->addWidget(txtTarafHesab);
    party->addWidget(cmdName);
    form->addRow(loans::texts::kLblParty, party);
    form->addRow(loans::texts::kLblTotal, txtTotalMablagh);
    form->addRow(loans::texts::kLblRemaining, txtBaghimandeh);
    form->addRow(loans::texts::kLblEntrance, MablaghBalabod);
    form->addRow(loans::texts::kLblEach, MablagheHarGhest);
    form->addRow(loans::texts::kLblFirst, txtDateAvalin);
    form->addRow(loans::texts::kLblCount, TedadAghsat);
    form->addRow(loans::texts::kLblBasis, cmbMabna);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(optVamGh);
    kinds->addWidget(optVamBeh);
    form->addRow(kinds);
    auto *every = new QHBoxLayout;
    every->addWidget(chkMabna);
    every->addWidget(txtMabna);
    every->addWidget(new QLabel(loans::texts::kDays));
    form->addRow(every);
    auto *rate = new QHBoxLayout;
    rate->addWidget(txtBahreh);
    rate->addWidget(new QLabel(loans::texts::kPercent));
    form->addRow(loans::texts::kLblRate, rate);
    form->addRow(chkRavesh);
    form->addRow(FlagEndAghsat);
    form->addRow(chkNahamgon);
    form->addRow(cmdCalc);
    v->addWidget(frame);

    fraCalc = ui::named(new QGroupBox(boxes), "fraCalc");
    auto *cf = new QFormLayout(fraCalc);
    // The label is taken by reference to its pointer, so each call both creates the label and sets
    // the class member that cmdCalc_Click fills. fraCalc and its layout have to exist before the
    // first call.
    const auto panel = [&](QLabel *&label, const char *name, const QString &caption) {
        label = ui::namedLabel(fraCalc, QLatin1String(name), QString());
        cf->addRow(caption, label);
    };
    panel(lblTedad, "lblTedad", loans::texts::kLblCountPanel);
    panel(lblHarGhast, "lblHarGhast", loans::texts::kLblEach);
    panel(lblSodeHarGhest, "lblSodeHarGhest", loans::texts::kLblInterestEach);
    panel(lblColeSode, "lblColeSode", loans::texts::kLblInterestTotal);
    panel(lblSodeT, "lblSodeT", loans::texts::kLblInterestAndMarkup);
    panel(lblMablaghT, "lblMablaghT", loans::texts::kLblTotalReceived);
    auto *close = ui::namedButton(fraCalc, QStringLiteral("cmdClose"), QStringLiteral("X"));
    cf->addRow(close);
    // The button just hides the panel. The figures stay in the labels, and the next trial shows it
    // again.
    connect(close, &QPushButton::clicked, fraCalc, &QWidget::hide);
    fraCalc->setVisible(false);
    v->addWidget(fraCalc);
    connect(cmdCalc, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" "), [this] { cmdCalc_Click(); }); });
    connect(cmdName, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" "), [this] {
            std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("frmMoshtari"), m_session, this,
                                                                              QVariantMap{{QStringLiteral("CustomerPickMode"), -1}}));
            if (!w)
                return;
            // The picked code and name are read from the window's properties after exec returns.
            // If it deleted itself on closing, those reads and the unique_ptr's own delete would
            // hit a destroyed object.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            if (auto *d = qobject_cast<QDialog *>(w.get()))
                d->exec();
            // A picker closed without a choice leaves code 0 and an empty name.
            IdNameVagozar->setText(QString::number(w->property("PickedCustomerCode").toLongLong()));
            txtTarafHesab->setText(w->property("PickedCustomerName").toString());
            txtTarafHesab->setFocus();
            txtTarafHesab->selectAll();
        });
    });

    GridAsnad = ui::named(new QTableWidget(page), "GridAsnad");
    // loadLoans writes its cells in this order, so the columns and that list have to change
    // together.
    ui::setupGrid(GridAsnad, {{QStringLiteral("cmbTypeVam"), loans::texts::kHeadKind, 1000},
                              // Narrower than the old 3000 twips, so that every column fits beside the boxes.
                              {QStringLiteral("txtTarafHesab"), loans::texts::kHeadParty, 2200},
                              {QStringLiteral("cmbMabna"), loans::texts::kHeadBasis, 1200},
                              {QStringLiteral("MablaghBalabod"), loans::texts::kHeadEntrance, 1100},
                              {QStringLiteral("MablagheHarGhest"), loans::texts::kHeadEach, 1100},
                              {QStringLiteral("TedadAghsat"), loans::texts::kHeadCount, 1000},
                              {QStringLiteral("txtDateAvalin"), loans::texts::kHeadStart, 1300}});
    // The loans list above gives way to their instalments, the list worked in.
    ui::keepRowsInView(GridAsnad, 5);
    ui::keepColumnsInView(GridAsnad);
    // Another loan is a way out of the receipt being typed for this one.
    ui::followCurrentRow(
        GridAsnad, [this](int row) { ui::guarded(QStringLiteral(" "), [this, row] { showLoan(row); }); },
        [this] { return m_loanMode == Mode::Browse && ui::mayOpenAnother(this); });
    // The stretch of 1 here against 2 for the instalments shares out spare height: of 300 extra
    // pixels the loans would get about 100 and the instalments 200, within what their size limits
    // allow.
    lists->addWidget(GridAsnad, 1);
    GridAghsat = ui::named(new QTableWidget(page), "GridAghsat");
    // Date columns are 1300 twips wide: 1000 cuts "yyyy/mm/dd" in the program's font.
    ui::setupGrid(GridAghsat, {{QStringLiteral("DateGhestSub"), loans::texts::kHeadDue, 1300},
                               {QStringLiteral("MablaghHarGhestSub"), loans::texts::kHeadAmount, 1200},
                               {QStringLiteral("DescHarGhestSub"), loans::texts::kHeadDesc, 3600},
                               {QStringLiteral("DateVosolGhestSub"), loans::texts::kHeadReceived, 1300}});
    // An instalment whole at the largest amount of the books.
    ui::fitColumnTo(GridAghsat, 1, 1200, {figures::longestText(figures::Kind::Entry)});
    lists->addWidget(GridAghsat, 2);

    // Receipts: the instalment chosen in the list (else the first not
    // received) is received on the date typed.
    fraVosol = ui::named(new QWidget(page), "fraVosol");
    auto *receipt = new QHBoxLayout(fraVosol);
    receipt->setContentsMargins(0, 0, 0, 0);
    txtDateVosol = ui::namedLineEdit(fraVosol, QStringLiteral("txtDateVosol"));
    calendar::dateBox(txtDateVosol);
    cmdDateVosol = ui::namedButton(fraVosol, QStringLiteral("cmdDateVosol"), QStringLiteral("..."));
    cmdVosol = ui::namedButton(fraVosol, QStringLiteral("cmdVosol"), loans::texts::kReceive);
    cmdErsalToAlarm = ui::namedButton(fraVosol, QStringLiteral("cmdErsalToAlarm"), loans::texts::kToAlarm);
    receipt->addWidget(new QLabel(loans::texts::kLblReceiptDate));
    receipt->addWidget(txtDateVosol);
    receipt->addWidget(cmdDateVosol);
    receipt->addWidget(cmdVosol);
    receipt->addStretch();
    receipt->addWidget(cmdErsalToAlarm);
    lists->addWidget(fraVosol);
    // textEdited is sent for the user's typing and not for setText or clear. dropReceipt can thus
    // empty the box without marking it as typed again, and the date button has to set the flag
    // itself.
    connect(txtDateVosol, &QLineEdit::textEdited, this, [this] { m_receiptTyped = true; });
    auto *owed = new QHBoxLayout;
    lblOwed = ui::namedLabel(page, QStringLiteral("lblOwed"), QString());
    owed->addWidget(new QLabel(loans::texts::kLblOwed));
    owed->addWidget(lblOwed);
    owed->addStretch();
    lists->addLayout(owed);
    v->addStretch();
    scroll->setWidget(boxes);
    // The horizontal scroll bar is switched off, so the area has to be wide enough by itself: the
    // width the boxes ask for plus that of the vertical bar, say 320 + 16 = 336. The hint is right
    // only after every row has been added, which is why this stands near the end.
    scroll->setMinimumWidth(boxes->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    txtDateVosol->installEventFilter(this); // F7: today's date
    connect(cmdDateVosol, &QPushButton::clicked, this, [this] {
        // setText does not send textEdited, yet a date put in by the button is as much an unused
        // receipt as one typed, so the flag is set by hand.
        m_receiptTyped = true;
        txtDateVosol->setText(calendar::todayJalali());
        txtDateVosol->setFocus();
        txtDateVosol->selectAll();
    });
    connect(cmdVosol, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdVosol_Click "), [this] { cmdVosol_Click(); }); });
    connect(cmdErsalToAlarm, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdErsalToAlarm_Click "), [this] { cmdErsalToAlarm_Click(); }); });
    return page;
}

QWidget *FrmAghsat::buildLoanReport()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *ticks = new QHBoxLayout;
    // Neither tick is set at the start, so the first report lists all instalments.
    chkVosol = ui::namedCheckBox(page, QStringLiteral("chkVosol"), loans::texts::kOnlyReceived);
    chkNoVosol = ui::namedCheckBox(page, QStringLiteral("chkNoVosol"), loans::texts::kOnlyNotReceived);
    ticks->addWidget(chkVosol);
    ticks->addWidget(chkNoVosol);
    ticks->addStretch();
    v->addLayout(ticks);
    GridReport = ui::named(new QTableWidget(page), "GridReport");
    ui::setupGrid(GridReport, {{QStringLiteral("R_IDAghsat"), loans::texts::kHeadLoan, 900},
                               {QStringLiteral("txtTarafHesab"), loans::texts::kHeadParty, 2500},
                               {QStringLiteral("DateGhestSub"), loans::texts::kHeadDue, 1300},
                               {QStringLiteral("MablaghHarGhestSub"), loans::texts::kHeadAmount, 1200},
                               {QStringLiteral("DescHarGhestSub"), loans::texts::kHeadDesc, 3600},
                               {QStringLiteral("DateVosolGhestSub"), loans::texts::kHeadReceived, 1300}});
    ui::fitColumnTo(GridReport, 3, 1200, {figures::longestText(figures::Kind::Entry)});
    v->addWidget(GridReport, 1);
    // The two ticks exclude each other; neither lists every instalment.
    for (QCheckBox *tick : {chkVosol, chkNoVosol})
        connect(tick, &QCheckBox::clicked, this, [this, tick](bool on) {
            // setChecked does not send clicked, so clearing the other tick does not come back into
            // this handler and the report is read once for each click.
            if (on)
                (tick == chkVosol ? chkNoVosol : chkVosol)->setChecked(false);
            ui::guarded(QStringLiteral(" chkVosol_Click "), [this] { fillReport(); });
        });
    // The report is read whenever its tab comes to the front, so receipts entered on the loans tab
    // meanwhile are in it.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == 1)
            ui::guarded(QStringLiteral(" SSTab1_Click "), [this] { fillReport(); });
    });
    return page;
}

void FrmAghsat::fillReport()
{
    // The ticks clear each other when clicked, so at most one is set and the order of the tests
    // does not matter. With both off the filter is All.
    const loans::ReceiptFilter filter = chkVosol->isChecked()     ? loans::ReceiptFilter::Received
                                        : chkNoVosol->isChecked() ? loans::ReceiptFilter::NotReceived
                                                                  : loans::ReceiptFilter::All;
    const QVector<loans::ReportedInstalment> rows = m_loans.report(filter);
    GridReport->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const loans::Instalment &in = rows[i].instalment;
        // One cell for each column of buildLoanReport, in the same order. The loan's number and
        // party are repeated on every row, because the report runs across loans.
        const QStringList cells = {QString::number(rows[i].loan), rows[i].party, in.dueDate, formatAmount(in.amount), in.description,
                                   in.receivedDate};
        for (int c = 0; c < cells.size(); ++c)
            GridReport->setItem(i, c, ui::readOnlyCell(cells[c]));
    }
}

void FrmAghsat::showInstalments(qint64 loanNumber)
{
    // Number 0 means no loan: the list and the grid become empty without a read. Row i of the grid
    // is element i of m_instalments, and cmdVosol_Click turns a selected row into an instalment by
    // that rule, so the grid must not be sorted or filtered on its own.
    m_instalments = loanNumber == 0 ? QVector<loans::Instalment>{} : m_loans.instalments(loanNumber);
    GridAghsat->setRowCount(int(m_instalments.size()));
    for (int i = 0; i < m_instalments.size(); ++i) {
        const loans::Instalment &in = m_instalments[i];
        GridAghsat->setItem(i, 0, ui::readOnlyCell(in.dueDate));
        GridAghsat->setItem(i, 1, ui::readOnlyCell(ui::figureCell(in.amount)));
        GridAghsat->setItem(i, 2, ui::readOnlyCell(in.description));
        GridAghsat->setItem(i, 3, ui::readOnlyCell(in.receivedDate));
    }
    // The sum still owed is worked out from the list just shown, so the label and the rows cannot
    // disagree.
    lblOwed->setText(formatAmount(loans::owedOf(m_instalments)));
}

void FrmAghsat::cmdVosol_Click()
{
    // A receipt belongs to a loan that is shown and not being edited. The row test also protects
    // the use of m_loanRow as an index further down.
    if (m_loanMode != Mode::Browse || m_loanRow < 0)
        return;
    // The instalment chosen in the list, else the first not received.
    qint64 id = 0;
    // Exactly one selected row counts as a choice; none or several fall through to the search
    // below. With instalments 1 and 2 received and 3 and 4 open, no selection gives 3, and
    // selecting the fourth row gives 4.
    const QModelIndexList chosen = GridAghsat->selectionModel()->selectedRows();
    if (chosen.size() == 1 && chosen.front().row() < m_instalments.size())
        id = m_instalments[chosen.front().row()].id;
    // The id == 0 test skips the search after a choice and ends it at the first open instalment.
    // If all are received, id is still 0 when it reaches receive.
    for (int i = 0; id == 0 && i < m_instalments.size(); ++i)
        if (!m_instalments[i].received)
            id = m_instalments[i].id;
    // shown refers into m_loanList, which showStoredLoan replaces when it loads the list again.
    // The number is therefore copied first, and shown is not used after the write.
    const loans::Loan &shown = m_loanList[m_loanRow];
    const qint64 number = shown.number;
    try {
        // The loan changed or deleted at another desk since it was listed: shown as stored.
        if (!ui::RecordController::writeShown([&] { m_loans.receive(id, txtDateVosol->text(), number, db::shownVersion(shown.version)); },
                                              [&] { showStoredLoan(number); }, ui::RecordController::ChangedElsewhere::Tell))
            return;
    } catch (const UserRefusal &r) {
        // The refusal is told first, then the way on depends on its text. An instalment already
        // received means the screen is out of date, so the loan is loaded again; for the rest the
        // date is kept and the focus returns to it for correction.
        ui::Messages::refuse(r.text());
        // Received at another desk since: its instalments as they stand now.
        if (r.text() == loans::texts::kAlreadyReceived)
            showStoredLoan(number);
        else
            txtDateVosol->setFocus();
        return;
    }
    // Used: the date stays for the loan's next instalment, and goes without a
    // question with another loan.
    m_receiptTyped = false;
    // Reads the instalments again, so the new receipt date appears in its row and the sum owed
    // goes down.
    showInstalments(m_loanList[m_loanRow].number);
}

void FrmAghsat::dropReceipt()
{
    // The chosen row goes with the date: both were meant for the loan shown until now. With
    // nothing selected, the next receipt falls back to the first open instalment.
    txtDateVosol->clear();
    GridAghsat->clearSelection();
    m_receiptTyped = false;
}

void FrmAghsat::cmdErsalToAlarm_Click()
{
    if (m_loanRow < 0)
        return;
    // Read afresh instead of taken from m_instalments, so a receipt entered at another desk since
    // the loan was shown is taken into account.
    const QVector<loans::Instalment> instalments = m_loans.instalments(m_loanList[m_loanRow].number);
    const int added = m_notes.announceInstalments(instalments, m_session.workingDate);
    // When no alarm was added this tells the two reasons apart. With three open instalments that
    // were all announced before, added is 0 and something is owed, so kAllAnnounced is shown; with
    // nothing owed it is kNothingDue.
    const bool unpaid = loans::owedOf(instalments) > 0;
    if (added == 0)
        ui::Messages::info(unpaid ? loans::texts::kAllAnnounced : loans::texts::kNothingDue);
    else
        ui::Messages::info(loans::texts::kAlarmsSentStart + QString::number(added) + loans::texts::kAlarmsSentEnd);
}

void FrmAghsat::loadLoans(qint64 show)
{
    // Reads the open loans, fills the grid and chooses the loan to show. Row i of the grid is
    // element i of m_loanList, and showLoan, cmdVosol_Click and the toolbar all use m_loanRow as
    // an index into it.
    m_loanList = m_loans.openLoans();
    GridAsnad->setRowCount(int(m_loanList.size()));
    for (int i = 0; i < m_loanList.size(); ++i) {
        const loans::Loan &l = m_loanList[i];
        const QStringList cells = {l.kind,
                                   l.party,
                                   l.basis,
                                   ui::figureCell(l.entrance),
                                   // What the instalments are, not the plan's figure.
                                   ui::figureCell(loans::regularInstalment(m_loans.instalments(l.number))),
                                   QString::number(l.count),
                                   l.firstDate};
        for (int c = 0; c < cells.size(); ++c)
            GridAsnad->setItem(i, c, ui::readOnlyCell(cells[c]));
    }
    ui::fitColumns(GridAsnad, QVector<int>(GridAsnad->columnCount(), 0));
    ui::keepColumnsInView(GridAsnad);
    // The first loan is the fallback. With numbers 11, 14 and 20 listed, show = 14 gives row 1,
    // while 0 or a loan no longer listed gives row 0. An empty list gives -1, which leads to empty
    // boxes and no instalments.
    int row = m_loanList.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_loanList.size(); ++i)
        if (m_loanList[i].number == show)
            row = i;
    if (row < 0) {
        clearLoan();
        showInstalments(0);
    } else {
        showLoan(row);
    }
    // After the loan is shown, because setLoanMode enables the receipt and alarm buttons by
    // m_loanRow and tells the toolbar whether the list has rows.
    setLoanMode(Mode::Browse);
}

void FrmAghsat::showLoan(int row)
{
    // The row comes from the grid or from loadLoans. One outside the list is ignored, and the loan
    // shown stays.
    if (row < 0 || row >= m_loanList.size())
        return;
    m_loanRow = row;
    ui::highlightRow(GridAsnad, row);
    // The loan as the list showed it, with the version the list read.
    const loans::Loan &l = m_loanList[row];
    // The version goes with the values put in the boxes below. Update and delete send it, so a
    // change made elsewhere after the list was read is noticed.
    m_loanStamp = l.version;
    ui::showStored(cmbTypeVam, l.kind);
    txtDateGhest->setText(l.documentDate);
    txtTarafHesab->setText(l.party);
    // Format 'f' with 0 decimals writes the whole figure. The default format keeps six significant
    // digits and would turn 1500000 into "1.5e+06" in a box the user edits and saves again.
    txtTotalMablagh->setText(QString::number(l.total, 'f', 0));
    txtBaghimandeh->setText(QString::number(l.remaining, 'f', 0));
    MablaghBalabod->setText(QString::number(l.entrance, 'f', 0));
    MablagheHarGhest->setText(QString::number(l.perInstalment, 'f', 0));
    txtDateAvalin->setText(l.firstDate);
    TedadAghsat->setText(QString::number(l.count));
    ui::showStored(cmbMabna, l.basis);
    chkMabna->setChecked(l.everyDays);
    txtMabna->setText(QString::number(l.days));
    (l.interestFree ? optVamGh : optVamBeh)->setChecked(true);
    txtBahreh->setText(formatPlain(l.rate));
    chkRavesh->setChecked(l.interestOnTotal);
    FlagEndAghsat->setChecked(l.closed);
    chkNahamgon->setChecked(l.remainderFirst);
    // Last step of showing a loan: the instalments, and the sum owed with them, follow the loan
    // now in the boxes.
    showInstalments(l.number);
}

void FrmAghsat::clearLoan()
{
    // -1 marks that no stored loan is shown. Edit, Del, receipts and alarms all test for it, and
    // undoing a new loan then loads the first of the list.
    m_loanRow = -1;
    cmbTypeVam->setCurrentIndex(0);
    cmbMabna->setCurrentIndex(0);
    for (QLineEdit *e : {txtDateGhest, txtTarafHesab, txtTotalMablagh, txtBaghimandeh, txtDateAvalin, txtMabna, TedadAghsat, MablaghBalabod,
                         MablagheHarGhest})
        e->clear();
    chkMabna->setChecked(false);
    chkRavesh->setChecked(false);
    // A new loan starts with the remainder on the last instalment, whatever the loan shown before had.
    chkNahamgon->setChecked(false);
    // Checking this option clears the one with interest, as they exclude each other. With the rate
    // at 0 below, a new loan starts without interest.
    optVamGh->setChecked(true);
    txtBahreh->setText(QStringLiteral("0"));
}

void FrmAghsat::setLoanMode(Mode mode)
{
    // The loan side's switch between looking and typing. The boxes open for a new or edited loan,
    // and the toolbar learns that state and whether there are loans. m_loanList and m_loanRow have
    // to be up to date before the call.
    m_loanMode = mode;
    const bool entering = mode != Mode::Browse;
    showRecordState(Toolbar3, entering, !m_loanList.isEmpty());
    for (QWidget *w : std::initializer_list<QWidget *>{cmbTypeVam, txtDateGhest, txtTarafHesab, txtTotalMablagh, txtBaghimandeh,
                                                       txtDateAvalin, cmbMabna, chkMabna, txtMabna, optVamGh, optVamBeh, chkRavesh,
                                                       txtBahreh, FlagEndAghsat, TedadAghsat, MablaghBalabod, MablagheHarGhest, cmdName,
                                                       cmdCalc, chkNahamgon})
        w->setEnabled(entering);
    // Receipts and the alarm act on the loan shown, outside an entry.
    cmdVosol->setEnabled(!entering && m_loanRow >= 0);
    // Shut during an entry, since a new loan has no instalments yet and an edit may be about to
    // change them.
    cmdErsalToAlarm->setEnabled(!entering && m_loanRow >= 0);
}

loans::LoanEntry FrmAghsat::loanEntry() const
{
    // Gathers the boxes without judging them. Amounts, counts and the rate travel as typed text,
    // so that a refusal can come from the service that reads them, with one set of rules for the
    // checks and the save.
    loans::LoanEntry e;
    // A kind or basis the lists leave out stays as the loan holds it.
    const loans::Loan *shown = m_loanMode == Mode::Edit && m_loanRow >= 0 && m_loanRow < m_loanList.size() ? &m_loanList[m_loanRow] : nullptr;
    // For an edit the kind held by the loan is passed along, for a new loan an empty string, since
    // it has no earlier value to keep. The basis below is treated in the same way.
    e.kind = ui::storedChoice(cmbTypeVam, shown ? shown->kind : QString());
    e.documentDate = txtDateGhest->text();
    e.party = txtTarafHesab->text();
    e.partyCodeText = IdNameVagozar->text();
    e.totalText = txtTotalMablagh->text();
    e.remainingText = txtBaghimandeh->text();
    e.entranceText = MablaghBalabod->text();
    e.perInstalmentText = MablagheHarGhest->text();
    e.firstDate = txtDateAvalin->text();
    e.countText = TedadAghsat->text();
    e.basis = ui::storedChoice(cmbMabna, shown ? shown->basis : QString());
    e.everyDays = chkMabna->isChecked();
    e.daysText = txtMabna->text();
    e.interestFree = optVamGh->isChecked();
    e.rateText = txtBahreh->text();
    e.interestOnTotal = chkRavesh->isChecked();
    e.closed = FlagEndAghsat->isChecked();
    e.remainderFirst = chkNahamgon->isChecked();
    return e;
}

void FrmAghsat::cmdCalc_Click()
{
    // The count is shown as typed, before any box is read.
    lblTedad->setText(TedadAghsat->text());
    // The boxes are read as the save reads them; one that does not read is refused by name.
    double figures[4] = {};
    using K = figures::Kind;
    const std::tuple<QLineEdit *, QString, K> boxes[4] = {{txtBaghimandeh, loans::texts::kLblRemaining, K::Entry},
                                                          {MablaghBalabod, loans::texts::kLblEntrance, K::Entry},
                                                          {TedadAghsat, loans::texts::kLblCount, K::Long},
                                                          {MablagheHarGhest, loans::texts::kLblEach, K::Entry}};
    // The order of the boxes is the order of figures: 0 remaining, 1 entrance, 2 count, 3 each
    // instalment; the call to trialCalculation counts on it. The first box that does not read
    // stops the trial with its own message and gets the focus.
    for (int i = 0; i < 4; ++i) {
        const auto &[box, name, kind] = boxes[i];
        const reader::Reading r = reader::amount(box->text(), loanBoxField(kind, name));
        if (!r.ok()) {
            ui::Messages::refuse(r.refusal);
            box->setFocus();
            return;
        }
        // All four are kept as double, the count too, which is turned into a whole number again in
        // the call below.
        figures[i] = r.value;
    }
    // The rate as the save reads it: "2/5" is 2.5.
    const reader::Reading rate = reader::quantity(txtBahreh->text(), loans::rateField(optVamBeh->isChecked()));
    if (!rate.ok()) {
        ui::Messages::refuse(rate.refusal);
        txtBahreh->setFocus();
        txtBahreh->selectAll();
        return;
    }
    // Nothing is stored by a trial: it works on the figures read above and passes its results to
    // the labels alone.
    const loans::Trial t = loans::trialCalculation(figures[0], figures[1], rate.value, qint64(figures[2]), figures[3], optVamBeh->isChecked());
    if (t.computed) {
        // The three interest figures are rounded to whole amounts for display, with halves going
        // away from zero: 1234.5 is shown as 1235. The instalment and the total received are
        // passed on as the calculation gives them.
        lblSodeHarGhest->setText(formatAmountOrBlank(std::round(t.interestPerInstalment)));
        lblColeSode->setText(formatAmountOrBlank(std::round(t.totalInterest)));
        lblSodeT->setText(formatAmountOrBlank(std::round(t.interestAndMarkup)));
        lblHarGhast->setText(formatAmountOrBlank(t.instalment));
        lblMablaghT->setText(formatAmountOrBlank(t.totalReceived));
    }
    fraCalc->setVisible(true);
}

void FrmAghsat::showStoredLoan(qint64 number)
{
    // What was typed for the loan as it was shown goes with it.
    ui::dropChildEditors(this);
    // The trial figures were worked out from the boxes as they stood before, so they go too.
    // Browsing is set before the load, and loadLoans then brings the stored values with their new
    // version, or the first loan if this one is no longer listed.
    fraCalc->setVisible(false);
    setLoanMode(Mode::Browse);
    loadLoans(number);
}

void FrmAghsat::showStoredNote(qint64 id)
{
    // Ends the entry, then reads the whole list again, so that m_shownNotes and m_noteStamp carry
    // the stored version and the next edit starts from it.
    setNoteMode(Mode::Browse);
    loadNotes(id);
}

void FrmAghsat::runLoanToolbar(const QString &key)
{
    // As on the notes side, leaving is possible in every mode, and the undo guard asks about a
    // loan half typed.
    if (key == QLatin1String("Exit")) {
        close();
        return;
    }
    ui::guarded(ui::kBlankLabel, [&] {
        if (key == QLatin1String("New")) {
            // A receipt date typed but not yet used belongs to the loan on screen. The question
            // comes before clearLoan, so that a no leaves loan and date as they were.
            if (!ui::mayOpenAnother(this))
                return;
            clearLoan();
            setLoanMode(Mode::New);
            cmbTypeVam->setFocus();
        } else if (key == QLatin1String("Edit") && m_loanRow >= 0) {
            // The boxes already hold the loan as listed, so an edit just opens them. loanEntry
            // looks up the stored kind and basis through m_loanRow, which stays on this loan.
            setLoanMode(Mode::Edit);
            cmbTypeVam->setFocus();
        } else if (key == QLatin1String("Update") && m_loanMode != Mode::Browse) {
            const loans::LoanEntry e = loanEntry();
            // Checked before any write. A refusal leaves the mode and everything typed as they
            // are.
            if (const QString refusal = loans::LoanService::validate(e); !refusal.isEmpty()) {
                ui::Messages::refuse(refusal);
                return;
            }
            // The number is copied because showStoredLoan replaces the list. 0 stands for a new
            // loan and decides below between insert and update.
            const qint64 edited = m_loanMode == Mode::Edit ? m_loanList[m_loanRow].number : 0;
            qint64 number = 0;
            ui::RecordController::writeShown(
                [&] { number = edited ? m_loans.update(edited, e, db::shownVersion(m_loanStamp)) : m_loans.insert(e); },
                [&] { showStoredLoan(edited); });
            // Reached with number holding what update or insert returned, so the reload shows the
            // loan just saved. The trial panel closes, since its figures belonged to the entry.
            fraCalc->setVisible(false);
            setLoanMode(Mode::Browse);
            loadLoans(number);
        } else if (key == QLatin1String("Undo") && m_loanMode != Mode::Browse) {
            // A no returns before anything is dropped. The question differs for an edit and for a
            // new loan, since one loses changes and the other a whole record.
            if (!ui::Messages::question(m_loanMode == Mode::Edit ? lit(u"آيا نسبت به لغو تغييرات انجام شده اطمينان داريد؟")
                                                                 : lit(u"آيا نسبت به لغو ركورد ايجاد شده اطمينان داريد؟")))
                return;
            // A new loan let go shows another: a receipt date typed meanwhile goes too.
            if (m_loanMode == Mode::New)
                ui::dropChildEditors(this);
            setLoanMode(Mode::Browse);
            // After an edit m_loanRow still points at the loan, which is loaded again as stored.
            // After a new one clearLoan has left it at -1, so 0 is passed and the first loan is
            // shown.
            loadLoans(m_loanRow >= 0 ? m_loanList[m_loanRow].number : 0);
        } else if (key == QLatin1String("Del") && m_loanRow >= 0) {
            if (!ui::Messages::question(lit(u"آيا نسبت به حذف ركورد ايجاد شده اطمينان داريد؟")))
                return;
            // Copied before the write, as both the write and the reload of a loan changed
            // elsewhere need it while the list may be replaced.
            const qint64 removed = m_loanList[m_loanRow].number;
            ui::RecordController::writeShown([&] { m_loans.remove(removed, db::shownVersion(m_loanStamp)); },
                                             [&] { showStoredLoan(removed); });
            // A receipt typed for the loan deleted belongs to none shown now.
            ui::dropChildEditors(this);
            // The deleted loan cannot be shown again, so the first of the remaining ones is, or
            // empty boxes when none is left.
            loadLoans(0);
        }
    });
}

} // namespace tarvelo::accounting::notes
