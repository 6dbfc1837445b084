/*
 * Lets the user keep the expense categories in a frame laid over the expense fields. The
 * constructor builds the widgets, and wireRecord() joins the toolbar's RecordController to a
 * CodingRecord, which reads and writes the rows and calls back here to clear, fill and read the
 * fields. open() starts on the first category; closeFrame() settles an open entry, hides the frame
 * and emits closed(). m_shown keeps the category behind the fields, so typed() can fall back on
 * its stored kind.
 */
#include "cash/expenses/CategoryFrame.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include <QKeyEvent>
#include "common/db/Schema.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/expenses/FieldKeys.h"
#include "cash/expenses/CodingRecord.h"
#include "cash/ui/Pickers.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <memory>

namespace tarvelo::cash {

namespace etxt = expensetxt;

namespace {
// The account-code picker's request for the general box; the other three follow.
constexpr int kFirstPickRequest = 24;

} // namespace

CategoryFrame::CategoryFrame(Session &session, QWidget *parent) : QGroupBox(etxt::kCategoryFrame, parent), m_session(session)
{
    setObjectName(lit(u"FraDaste"));
    auto *g = new QGridLayout(this);
    cmdClose = ui::namedButton(this, lit(u"cmdClose"), lit(u"x"));
    g->addWidget(cmdClose, 0, 5, Qt::AlignLeft);
    GridDaste = ui::named(new QTableWidget(this), "GridDaste");
    // The id must stay in column 0, where CodingRecord reads it back on a row click. The other
    // columns follow the order of the cells built in wireRecord().
    ui::setupGrid(GridDaste, {{lit(u"idDasteAcc"), QString(), 0},
                              {lit(u"DescDaste"), etxt::kLblCategoryDesc, 2500},
                              {lit(u"CodeColDaste"), etxt::kHdrCol, 900},
                              {lit(u"CodeMoeenDaste"), etxt::kHdrMoeen, 1000},
                              {lit(u"CodeTafsiliDaste"), etxt::kHdrTafsili, 1000},
                              {lit(u"MarkazDaste"), etxt::kLblMarkaz, 1000}});
    g->addWidget(GridDaste, 1, 0, 1, 6);

    DescDaste = ui::namedLineEdit(this, lit(u"DescDaste"));
    ui::wordsBox(DescDaste, db::textLength(lit(u"Res_tblHazinehDesc"), lit(u"DescDaste")));
    NoeHazineh = ui::named(new QComboBox(this), "NoeHazineh");
    // The empty first entry lets a category have no overhead kind.
    NoeHazineh->addItems({QString(), etxt::kVariableOverhead, etxt::kFixedOverhead});
    m_codes = AccountCodeBoxes::make(this, {u"CodeColDaste", u"CodeMoeenDaste", u"CodeTafsiliDaste", u"MarkazDaste"},
                                     {u"cmdCol", u"cmdMoeen", u"cmdTafsili", u"cmdMarkaz"}, kFirstPickRequest);
    // tuple_cat turns the array into a tuple that tie can assign from. The named members then
    // point to the same widgets as m_codes, in the order the names were given to make().
    std::tie(CodeColDaste, CodeMoeenDaste, CodeTafsiliDaste, MarkazDaste) = std::tuple_cat(m_codes.boxes);
    std::tie(cmdCol, cmdMoeen, cmdTafsili, cmdMarkaz) = std::tuple_cat(m_codes.buttons);
    g->addWidget(new QLabel(etxt::kLblCategoryDesc), 2, 0);
    g->addWidget(DescDaste, 2, 1);
    g->addWidget(new QLabel(etxt::kLblOverhead), 3, 0);
    g->addWidget(NoeHazineh, 3, 1);
    // The codes take rows 2 to 5 in columns 2 to 4, so row is 6 here and the coding button and
    // toolbar go below them.
    const int row = m_codes.place(g, 2, 2);
    for (QLineEdit *box : m_codes.boxes)
        ui::codeBox(box);
    tlbDesc = ui::named(new ui::RecordToolbar(ui::RecordToolbar::standardButtons(), this), "tlbDesc");
    cmdCoding = ui::namedButton(this, lit(u"cmdCoding"), etxt::kCmdCoding);
    g->addWidget(cmdCoding, row, 0);
    g->addWidget(tlbDesc, row, 3, 1, 3, Qt::AlignRight);

    auto *keys = new FieldKeys(this);
    // Enter walks the fields in a ring, from the description through the codes and back to the
    // description.
    keys->onEnter(DescDaste, NoeHazineh);
    keys->onEnter(NoeHazineh, CodeColDaste);
    keys->listOnly(NoeHazineh);
    keys->onEnter(CodeColDaste, CodeMoeenDaste);
    keys->onEnter(CodeMoeenDaste, CodeTafsiliDaste);
    keys->onEnter(CodeTafsiliDaste, MarkazDaste);
    keys->onEnter(MarkazDaste, DescDaste);

    m_codes.connectPickers(this, [this](int request) { pickCode(request); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeFrame(); });
    // The condition holds while no entry is open. It tests m_record for null because the grid is
    // wired before wireRecord() creates the controller.
    ui::followCurrentRow(
        GridDaste, [this](int r) { ui::guarded(ui::kBlankLabel, [&] { showGridRow(r); }); }, [this] { return !m_record || !m_record->isEntering(); });
    connect(cmdCoding, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [&] {
            runScreenModal(lit(u"FrmAccCode"), m_session, this);
        });
    });
    cmdCoding->setEnabled(ui::ScreenRegistry::instance().has(lit(u"FrmAccCode")));
    wireRecord();
}

// Defaulted here because the header only declares CodingRecord, and unique_ptr needs the complete
// type to delete it.
CategoryFrame::~CategoryFrame() = default;

void CategoryFrame::wireRecord()
{
    m_record = new ui::RecordController(ui::kBlankLabel, this);
    m_record->bindToolbar(tlbDesc);
    m_record->setUndoQuestion(etxt::kAskUndo);
    m_record->setDeleteQuestion(etxt::kAskDeleteCategory);
    m_record->addFields({DescDaste, NoeHazineh, CodeColDaste, CodeMoeenDaste, CodeTafsiliDaste, MarkazDaste, cmdCol, cmdMoeen,
                         cmdTafsili, cmdMarkaz});
    m_rows = std::make_unique<Rows>(
        m_session,
        Rows::Screen{GridDaste,
                     [](const ExpenseCategory &c) {
                         // Same order as the grid's columns, id first. The overhead kind has no
                         // column and shows only in the fields.
                         return QStringList{QString::number(c.id), c.description, c.col, c.moeen, c.tafsili, c.markaz};
                     },
                     [this] { clearFields(); },
                     [this](const ExpenseCategory &c) { showCategory(c); },
                     [this] { return typed(); },
                     [this](const ExpenseCategory &c) {
                         // False makes the save handler return before it adds or updates a row, so
                         // the typed text stays for correction.
                         if (!c.description.isEmpty())
                             return true;
                         ui::Messages::warning(etxt::kCategoryDescMissing);
                         DescDaste->setFocus();
                         return false;
                     },
                     [this] { DescDaste->setFocus(); }});
    // The handlers capture the CodingRecord itself, so m_rows must remain the same object while
    // m_record can call them.
    ui::RecordController::Handlers h = m_rows->handlers();
    // The picker buttons are among the record's fields, so the missing picker is applied again
    // after each state change.
    h.stateChanged = [this](ui::RecordState) { m_codes.disableWithoutPicker(); };
    m_record->setHandlers(std::move(h));
}

void CategoryFrame::open()
{
    show();
    // showFirst() returns false on an empty table, after hiding the grid and clearing the fields,
    // and browse() is told so.
    m_record->browse(m_rows->showFirst());
}

void CategoryFrame::keyPressEvent(QKeyEvent *event)
{
    // Escape with a modifier held is left to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        closeFrame();
        event->accept();
        return;
    }
    QGroupBox::keyPressEvent(event);
}

void CategoryFrame::closeFrame()
{
    // A category being entered goes only once the user lets it go.
    if (!m_record->mayLeaveEntry())
        return;
    m_record->dropEntry(m_rows->hasRows());
    // Hidden before the signal, so the listener brings back its own fields when the frame is
    // already gone.
    hide();
    emit closed();
}

void CategoryFrame::clearFields()
{
    for (QLineEdit *e : {DescDaste, CodeColDaste, CodeMoeenDaste, CodeTafsiliDaste, MarkazDaste})
        e->clear();
    ui::showStored(NoeHazineh, {});
    // Reset with the fields, so that a new category does not inherit the kind of the one shown
    // before.
    m_shown = {};
}

void CategoryFrame::showCategory(const ExpenseCategory &c)
{
    // Must come before m_shown is set, because clearing resets it.
    clearFields();
    m_shown = c;
    DescDaste->setText(c.description);
    ui::showStored(NoeHazineh, c.kind);
    CodeColDaste->setText(c.col);
    CodeMoeenDaste->setText(c.moeen);
    CodeTafsiliDaste->setText(c.tafsili);
    MarkazDaste->setText(c.markaz);
}

ExpenseCategory CategoryFrame::typed() const
{
    // The values go in by position, so their order must match ExpenseCategory. During a new entry
    // the id is still that of the row shown before; the save handler chooses between add and
    // update by its own flag, not by this id.
    return {m_rows->current(), DescDaste->text(), ui::storedChoice(NoeHazineh, m_shown.kind), CodeColDaste->text(), CodeMoeenDaste->text(),
            CodeTafsiliDaste->text(), MarkazDaste->text()};
}

void CategoryFrame::showGridRow(int row) { m_rows->showGridRow(row, m_record->isEntering()); }

qint64 CategoryFrame::currentId() const { return m_rows->current(); }

void CategoryFrame::pickCode(int request) { m_codes.pick(m_session, window(), request); }

} // namespace tarvelo::cash
