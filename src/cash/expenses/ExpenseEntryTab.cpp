/*
 * Runs the entry tab of the expenses screen: a list for a date range with its sum and count, and
 * below it the fields of one expense. load() and search() read the range into m_list, m_current
 * names the expense on show, and showCurrent() fills the fields and takes the version stamp that a
 * later save or delete is checked against. The RecordController calls the handlers set in
 * wireRecord(), which change the data and then bring list, grid and fields back in step. The
 * category frame temporarily takes the place of the expense fields.
 */
#include "cash/expenses/ExpenseEntryTab.h"
#include "common/ui/CurrentRow.h"
#include "common/db/Schema.h"
#include "common/db/RowStamp.h"
#include "common/core/Reader.h"
#include "cash/core/Amounts.h"
#include "cash/core/CashBoxes.h"
#include "cash/core/ExpenseCategories.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/expenses/CategoryFrame.h"
#include "cash/expenses/ExpenseWidgets.h"
#include "cash/expenses/FieldKeys.h"
#include "cash/ui/Pickers.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Screens.h"
#include "common/ui/Grid.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolBar>

#include <memory>

namespace tarvelo::cash {

namespace etxt = expensetxt;

namespace {
// The minimum width keeps the sunken frame visible at a steady size while the sum or count is
// empty.
QLabel *panel(QWidget *parent, const char *name)
{
    auto *l = ui::namedLabel(parent, QString::fromLatin1(name), QString());
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(110);
    return l;
}

} // namespace

ExpenseEntryTab::ExpenseEntryTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(lit(u"TabEntry"));
    // build() comes first because the other two bind the widgets it creates. No expense is read
    // here; the category and cash box lists also stay empty until load().
    build();
    wireRecord();
    wireKeys();
}

void ExpenseEntryTab::build()
{
    auto *outer = new QVBoxLayout(this);

    auto *top = new QHBoxLayout;
    tlbRize = ui::named(new ui::RecordToolbar(ui::RecordToolbar::standardButtons(), this), "tlbRize");
    cmdChk = ui::namedButton(this, lit(u"cmdChk"), etxt::kCmdChk);
    top->addWidget(tlbRize);
    top->addStretch();
    top->addWidget(cmdChk);
    outer->addLayout(top);

    auto *searchRow = new QHBoxLayout;
    txtFilter1 = ui::namedLineEdit(this, lit(u"txtFilter1"));
    txtFilter2 = ui::namedLineEdit(this, lit(u"txtFilter2"));
    tblSearch = ui::named(new QToolBar(this), "tblSearch");
    QAction *filter = tblSearch->addAction(etxt::kFilter);
    filter->setObjectName(lit(u"Fillter"));
    filter->setToolTip(etxt::kFilter);
    QAction *undoFilter = tblSearch->addAction(etxt::kUndoFilter);
    undoFilter->setObjectName(lit(u"UndoFillter"));
    undoFilter->setToolTip(etxt::kUndoFilter);
    // Measured after both actions are added. A narrower toolbar would move actions into its
    // overflow menu.
    tblSearch->setMinimumWidth(tblSearch->sizeHint().width());
    for (QLineEdit *e : {txtFilter1, txtFilter2})
        e->setMinimumWidth(95);
    lblHazinehSum = panel(this, "lblHazinehSum");
    lblTedad = panel(this, "lblTedad");
    searchRow->addWidget(new QLabel(etxt::kFromDate));
    searchRow->addWidget(txtFilter1);
    searchRow->addWidget(new QLabel(etxt::kToDate));
    searchRow->addWidget(txtFilter2);
    searchRow->addWidget(tblSearch);
    searchRow->addStretch();
    searchRow->addWidget(new QLabel(etxt::kSumLabel));
    searchRow->addWidget(lblHazinehSum);
    searchRow->addWidget(new QLabel(etxt::kRial));
    searchRow->addWidget(new QLabel(etxt::kCountLabel));
    searchRow->addWidget(lblTedad);
    searchRow->addWidget(new QLabel(etxt::kItems));
    outer->addLayout(searchRow);

    GridHazineh = ui::named(new QTableWidget(this), "GridHazineh");
    ui::setupGrid(GridHazineh, expenseGridColumns());
    // Hidden while no expense is listed: its room stays, so the first save leaves the window at its size.
    ui::keepRoomWhenHidden(GridHazineh);
    outer->addWidget(GridHazineh, 1);

    SSFrame2 = ui::named(new QGroupBox(this), "SSFrame2");
    auto *g = new QGridLayout(SSFrame2);
    txtHazinehDate = ui::namedLineEdit(SSFrame2, lit(u"txtHazinehDate"));
    cmdHazinehDate = ui::namedButton(SSFrame2, lit(u"cmdHazinehDate"), lit(u"..."));
    txtHazinehCur = ui::namedLineEdit(SSFrame2, lit(u"txtHazinehCur"));
    txtHazinehDesc = ui::named(new QPlainTextEdit(SSFrame2), "txtHazinehDesc");
    // Tab leaves the box instead of typing a tab character into the description.
    txtHazinehDesc->setTabChangesFocus(true);
    txtHazinehDesc->setMaximumHeight(60);
    cmdHazinehDesc = ui::namedButton(SSFrame2, lit(u"cmdHazinehDesc"), lit(u"..."));
    // The group, period and payment kind lists are filled at creation. The category and cash box
    // lists are created empty, because load() reads their entries from the database.
    cmbHazinehGroup = expenseListBox(SSFrame2, "cmbHazinehGroup", expenseGroups());
    cmbHazinehCalc = expenseListBox(SSFrame2, "cmbHazinehCalc", expensePeriods());
    txtCodeTaraf = ui::namedLineEdit(SSFrame2, lit(u"txtCodeTaraf"));
    cmdHazinehTaraf = ui::namedButton(SSFrame2, lit(u"cmdHazinehTaraf"), lit(u"..."));
    cmbHazinehTaraf = ui::namedLineEdit(SSFrame2, lit(u"cmbHazinehTaraf"));
    cmbTypePardakht = expenseListBox(SSFrame2, "cmbTypePardakht", paymentKinds());
    txtDateAlarm = ui::namedLineEdit(SSFrame2, lit(u"txtDateAlarm"));
    cmdDateAlarm = ui::namedButton(SSFrame2, lit(u"cmdDateAlarm"), lit(u"..."));
    cmbDasteBandi = expenseListBox(SSFrame2, "cmbDasteBandi");
    cmdDaste = ui::namedButton(SSFrame2, lit(u"cmdDaste"), lit(u"..."));
    NameSandoq = expenseListBox(SSFrame2, "NameSandoq");
    NameUser = ui::namedLineEdit(SSFrame2, lit(u"NameUser"));
    txtCodeTalar = ui::namedLineEdit(SSFrame2, lit(u"txtCodeTalar"));
    cmdTalar = ui::namedButton(SSFrame2, lit(u"cmdTalar"), lit(u"..."));
    txtNameTalar = ui::namedLineEdit(SSFrame2, lit(u"txtNameTalar"));
    ui::wordsBox(txtHazinehDesc, db::textLength(lit(u"Res_tblHazineh"), lit(u"txtHazinehDesc")));
    ui::columnCodeBox(txtCodeTaraf, db::Role::Main, lit(u"Res_tblHazineh"), lit(u"CodeHazinehTaraf"));
    ui::columnCodeBox(txtCodeTalar, db::Role::Main, lit(u"Res_tblHazineh"), lit(u"txtCodeTalar"));
    // The object name doubles as the column name for the length lookup, and entry() uses the combo
    // boxes' names the same way. Renaming one of these widgets therefore means checking the column
    // it stands for.
    for (QLineEdit *box : {cmbHazinehTaraf, NameUser, txtNameTalar})
        ui::wordsBox(box, db::textLength(lit(u"Res_tblHazineh"), box->objectName()));
    // Display only: written by the pickers, the lookups and the record.
    for (QWidget *w : {static_cast<QWidget *>(cmbHazinehTaraf), static_cast<QWidget *>(NameUser),
                       static_cast<QWidget *>(txtNameTalar), static_cast<QWidget *>(NameSandoq)})
        w->setEnabled(false);

    // Puts a field and its button side by side, with an optional name box after them. The button
    // gets no stretch; when there is a name box, spare width is shared one part to the code and
    // two to the name.
    const auto pair = [](QWidget *a, QWidget *b, QWidget *c = nullptr) {
        auto *h = new QHBoxLayout;
        h->addWidget(a, 1);
        h->addWidget(b);
        if (c)
            h->addWidget(c, 2);
        return h;
    };
    // The last item of each grid row carries the row++, so anything added to a row must be placed
    // before that call.
    int row = 0;
    g->addWidget(new QLabel(etxt::kLblDate), row, 0);
    g->addLayout(pair(txtHazinehDate, cmdHazinehDate), row, 1);
    g->addWidget(new QLabel(etxt::kLblAmount), row, 2);
    g->addWidget(txtHazinehCur, row, 3);
    g->addWidget(new QLabel(etxt::kRial), row++, 4);
    g->addWidget(new QLabel(etxt::kLblCategory), row, 0);
    g->addLayout(pair(cmbDasteBandi, cmdDaste), row, 1);
    g->addWidget(new QLabel(etxt::kLblCashBox), row, 2);
    g->addWidget(NameSandoq, row++, 3);
    g->addWidget(new QLabel(etxt::kLblDesc), row, 0);
    g->addLayout(pair(txtHazinehDesc, cmdHazinehDesc), row++, 1, 1, 4);
    g->addWidget(new QLabel(etxt::kLblGroup), row, 0);
    g->addWidget(cmbHazinehGroup, row, 1);
    g->addWidget(new QLabel(etxt::kLblCalc), row, 2);
    g->addWidget(cmbHazinehCalc, row++, 3);
    g->addWidget(new QLabel(etxt::kLblReceiver), row, 0);
    g->addLayout(pair(txtCodeTaraf, cmdHazinehTaraf, cmbHazinehTaraf), row++, 1, 1, 3);
    g->addWidget(new QLabel(etxt::kLblPayKind), row, 0);
    g->addWidget(cmbTypePardakht, row, 1);
    g->addWidget(new QLabel(etxt::kLblAlarm), row, 2);
    g->addLayout(pair(txtDateAlarm, cmdDateAlarm), row++, 3);
    g->addWidget(new QLabel(etxt::kLblUser), row, 0);
    g->addWidget(NameUser, row, 1);
    g->addWidget(new QLabel(etxt::kLblHallParty), row, 2);
    g->addLayout(pair(txtCodeTalar, cmdTalar, txtNameTalar), row++, 3, 1, 2);
    // Taken once all rows are in the grid, so the fields are not squeezed when the window is
    // short.
    SSFrame2->setMinimumHeight(SSFrame2->sizeHint().height());
    outer->addWidget(SSFrame2);

    FraDaste = new CategoryFrame(m_session, this);
    FraDaste->hide();
    outer->addWidget(FraDaste);
    // With the list hidden and the category frame in place of the expense,
    // the room left stays below them: the sum and count keep their row's height.
    outer->addStretch();
    connect(FraDaste, &CategoryFrame::closed, this, [this] { categoriesChanged(); });

    calendar::dateBox(txtHazinehDate);
    calendar::dateBox(txtDateAlarm);
    calendar::dateBox(txtFilter1);
    calendar::dateBox(txtFilter2);
    ui::amountBox(txtHazinehCur, cashAmountField(expensetxt::kLblAmount));
    for (QLineEdit *e : {txtHazinehDate, txtDateAlarm, txtFilter1, txtFilter2})
        calendar::attachDateCheck(e);

    connect(filter, &QAction::triggered, this, [this] { ui::guarded(ui::kBlankLabel, [&] { search(lit(u"Fillter")); }); });
    connect(undoFilter, &QAction::triggered, this, [this] { ui::guarded(ui::kBlankLabel, [&] { search(lit(u"UndoFillter")); }); });
    // As the grid is wired before wireRecord() runs, the condition must allow for a null m_record.
    // It holds whenever no entry is open.
    ui::followCurrentRow(
        GridHazineh, [this](int r) { ui::guarded(ui::kBlankLabel, [&] { showGridRow(r); }); }, [this] { return !m_record || !m_record->isEntering(); });
    // Writes the session's working date, not the computer's clock. The focus moves only to a box
    // that can be typed in.
    const auto today = [this](QLineEdit *box) {
        box->setText(m_session.workingDate);
        if (box->isEnabled() && !box->isReadOnly()) {
            box->setFocus();
            box->selectAll();
        }
    };
    // The helper is a local of build(), so each connection keeps its own copy of it.
    connect(cmdHazinehDate, &QPushButton::clicked, this, [=, this] { today(txtHazinehDate); });
    connect(cmdDateAlarm, &QPushButton::clicked, this, [=, this] { today(txtDateAlarm); });
    connect(cmdHazinehTaraf, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdHazinehTaraf_Click(); }); });
    connect(cmdTalar, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdTalar_Click(); }); });
    connect(cmdDaste, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdDaste_Click(); }); });
    connect(cmdChk, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdChk_Click(); }); });
    // The cheques screen belongs to another area; the button waits for it.
    cmdChk->setEnabled(ui::ScreenRegistry::instance().has(lit(u"frmDaryaftany")));
}

void ExpenseEntryTab::wireKeys()
{
    // Enter goes from date to amount, category, description, group, period and party code. From
    // there lookupParty() moves on to the payment kind once the code is found, and the reminder
    // date leads back to the date. The two filter boxes form a ring of their own.
    m_keys = new FieldKeys(this);
    m_keys->onEnter(txtHazinehDate, txtHazinehCur);
    // Goes through click(), which does nothing on a disabled button, so F7 fills in the date only
    // when the button could.
    m_keys->onF7(txtHazinehDate, [this] { cmdHazinehDate->click(); });
    m_keys->onEnter(txtHazinehCur, cmbDasteBandi);
    m_keys->onEnter(cmbDasteBandi, txtHazinehDesc);
    m_keys->onEnter(NameSandoq, txtHazinehDesc);
    m_keys->onEnter(txtHazinehDesc, cmbHazinehGroup);
    m_keys->onEnter(cmbHazinehGroup, cmbHazinehCalc);
    m_keys->onEnter(cmbHazinehCalc, txtCodeTaraf);
    m_keys->onEnter(txtCodeTaraf, [this] { ui::guarded(ui::kBlankLabel, [&] { lookupParty(); }); });
    // Calls the handler directly and so bypasses the button's disabled state; the handler checks
    // for the picker itself.
    m_keys->onF7(txtCodeTaraf, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdHazinehTaraf_Click(); }); });
    m_keys->onEnter(cmbTypePardakht, txtDateAlarm);
    m_keys->onEnter(txtDateAlarm, txtHazinehDate);
    m_keys->onF7(txtDateAlarm, [this] { cmdDateAlarm->click(); });
    m_keys->onEnter(txtCodeTalar, [this] { ui::guarded(ui::kBlankLabel, [&] { lookupHallParty(); }); });
    m_keys->onF7(txtCodeTalar, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdTalar_Click(); }); });
    m_keys->onEnter(txtFilter1, txtFilter2);
    m_keys->onEnter(txtFilter2, txtFilter1);
    for (QWidget *w : {static_cast<QWidget *>(cmbDasteBandi), static_cast<QWidget *>(NameSandoq),
                       static_cast<QWidget *>(cmbHazinehGroup), static_cast<QWidget *>(cmbHazinehCalc),
                       static_cast<QWidget *>(cmbTypePardakht)})
        m_keys->listOnly(w);
    // The party codes come from their pickers: a typed key changes nothing.
    for (QLineEdit *picked : {txtCodeTaraf, txtCodeTalar})
        m_keys->pickedOnly(picked);
    m_keys->highlight(txtHazinehDesc);
    // An emptied code box empties its name.
    connect(txtCodeTaraf, &QLineEdit::editingFinished, this, [this] {
        if (txtCodeTaraf->text().isEmpty())
            cmbHazinehTaraf->clear();
    });
    connect(txtCodeTalar, &QLineEdit::editingFinished, this, [this] {
        if (txtCodeTalar->text().isEmpty())
            txtNameTalar->clear();
    });
}

void ExpenseEntryTab::wireRecord()
{
    m_record = new ui::RecordController(ui::kBlankLabel, this);
    m_record->bindToolbar(tlbRize);
    m_record->setUndoQuestion(etxt::kAskUndo);
    m_record->setDeleteQuestion(etxt::kAskDelete);
    // The display-only boxes stay out of the list. txtCodeTalar is left out too, because
    // stateChanged locks it by its own rule.
    m_record->addFields({txtHazinehDate, txtHazinehCur, txtHazinehDesc, cmbHazinehGroup, cmbHazinehCalc, txtCodeTaraf,
                         cmdHazinehDate, cmdHazinehDesc, cmdHazinehTaraf, cmbTypePardakht, txtDateAlarm, cmdDateAlarm,
                         cmbDasteBandi, cmdDaste, cmdTalar});
    ui::RecordController::Handlers h;
    h.startNew = [this] {
        m_enteringNew = true;
        // Must precede the defaults, which it would otherwise wipe. It also empties m_shown, so
        // nothing of the expense shown before is left behind.
        clearFields();
        cmbHazinehGroup->setCurrentText(etxt::kGroupProfitLoss);
        cmbHazinehCalc->setCurrentText(etxt::kCalcMonthly);
        cmbTypePardakht->setCurrentText(etxt::kPayCash);
        // The cash box and user are put here for display; entry() does not pass them on.
        ui::showStored(NameSandoq, m_session.cashBox);
        NameUser->setText(m_session.userName);
        txtHazinehDate->setFocus();
    };
    h.startEdit = [this] {
        m_enteringNew = false;
        // With no expense on show m_current is 0 and there is nothing to edit.
        return m_current != 0;
    };
    h.save = [this] { return save(); };
    // The party register belongs to another area; its button waits for it.
    h.stateChanged = [this](ui::RecordState state) {
        // Repeated at each state change because the button is one of the record's fields.
        if (!partyPickerAvailable())
            cmdHazinehTaraf->setEnabled(false);
        // The contract party's box stays enabled to be read, but outside New
        // and Edit no key (a Delete, a paste) changes the expense shown.
        ui::RecordController::lock(txtCodeTalar, state != ui::RecordState::New && state != ui::RecordState::Edit);
    };
    h.reload = [this] {
        // After a new entry the list is read again and its first expense is shown. After an edit
        // the rows already read are enough, and the same expense stays current if they contain it.
        // For example, an edit of expense 7 returns to 7 when it is listed, and to the first row
        // otherwise.
        if (m_enteringNew)
            reloadList();
        if (m_list.rows.isEmpty()) {
            GridHazineh->hide();
            clearFields();
            return false;
        }
        if (m_enteringNew || !byIdInList(m_current))
            m_current = m_list.rows.first().value(lit(u"IdHazineh")).toLongLong();
        fillGrid();
        showCurrent();
        return true;
    };
    // Another workstation changed the expense: the list and the expense as stored.
    h.showStored = [this] {
        // Read again whatever kind of entry was open, since the rows in memory are known to be out
        // of date.
        reloadList();
        if (m_list.rows.isEmpty()) {
            GridHazineh->hide();
            clearFields();
            m_current = 0;
            return false;
        }
        // Asks the table, not the list: an expense still stored but outside the date range stays
        // current, and only one that is gone gives way to the first row.
        if (!Expenses(m_session).byId(m_current))
            m_current = m_list.rows.first().value(lit(u"IdHazineh")).toLongLong();
        fillGrid();
        showCurrent();
        return true;
    };
    h.remove = [this] {
        // The version taken when the expense was shown goes along, so that a delete applies to the
        // expense as the user saw it.
        const ExpenseResult out = Expenses(m_session).remove(m_current, db::shownVersion(m_stamp));
        if (!out.note.isEmpty())
            ui::Messages::info(out.note);
        reloadList();
        if (m_list.rows.isEmpty()) {
            GridHazineh->hide();
            clearFields();
            // fillGrid() is the one place that writes the sum and count, and it does not run for
            // an empty list, so the old figures are cleared here.
            lblHazinehSum->clear();
            lblTedad->clear();
            m_current = 0;
            return false;
        }
        m_current = m_list.rows.first().value(lit(u"IdHazineh")).toLongLong();
        showCurrent();
        fillGrid();
        return true;
    };
    m_record->setHandlers(std::move(h));
}

bool ExpenseEntryTab::byIdInList(qint64 id) const
{
    for (const QSqlRecord &r : m_list.rows)
        if (r.value(lit(u"IdHazineh")).toLongLong() == id)
            return true;
    return false;
}

void ExpenseEntryTab::load()
{
    // The range starts as the whole fiscal year: a year of 1402 gives 1402/01/01 to 1402/12/29. It
    // must be set before reloadList(), which reads the two boxes.
    const QString year = m_session.fiscalYear;
    txtFilter1->setText(year + lit(u"/01/01"));
    txtFilter2->setText(year + lit(u"/12/29"));
    // Cleared first so that a second load() does not double the entries. Both choice lists are
    // filled before an expense is shown, because refilling them afterwards would drop its
    // selection.
    cmbDasteBandi->clear();
    cmbDasteBandi->addItems(ExpenseCategories(m_session).descriptions());
    // Qt selects the first entry when items are added to an empty combo box; -1 takes that back,
    // so no category appears chosen.
    cmbDasteBandi->setCurrentIndex(-1);
    NameSandoq->clear();
    for (const CashBox &c : CashBoxes(m_session).all())
        NameSandoq->addItem(c.name);
    NameSandoq->setCurrentIndex(-1);
    reloadList();
    if (m_list.rows.isEmpty()) {
        GridHazineh->hide();
        clearFields();
        m_record->browse(false);
        return;
    }
    m_current = m_list.rows.first().value(lit(u"IdHazineh")).toLongLong();
    showCurrent();
    fillGrid();
    m_record->browse(true);
}

bool ExpenseEntryTab::reloadList()
{
    // Only m_list changes here. The caller still has to fill or hide the grid and decide which
    // expense is current.
    m_list = Expenses(m_session).list(txtFilter1->text(), txtFilter2->text());
    return !m_list.rows.isEmpty();
}

void ExpenseEntryTab::fillGrid()
{
    {
        // Held while rows are replaced and highlighted, so that the grid does not report these
        // changes as a row chosen by the user. The block ends before the labels are written.
        const QSignalBlocker block(GridHazineh);
        ui::fillGrid(GridHazineh, expenseGridColumns(), m_list.rows);
        // A row with a reminder date stands out.
        const QBrush reminder = palette().brush(QPalette::ToolTipBase);
        for (int r = 0; r < m_list.rows.size(); ++r) {
            if (m_list.rows[r].value(lit(u"txtDateAlarm")).toString().isEmpty())
                continue;
            // Column 0 keeps its usual background, and cells without an item are passed over.
            for (int c = 1; c < GridHazineh->columnCount(); ++c)
                if (auto *item = GridHazineh->item(r, c))
                    item->setBackground(reminder);
        }
        // Marks the current expense. One saved outside the range is not in the list, and then this
        // loop highlights nothing.
        for (int r = 0; r < m_list.rows.size(); ++r)
            if (m_list.rows[r].value(lit(u"IdHazineh")).toLongLong() == m_current)
                ui::highlightRow(GridHazineh, r);
    }
    // The sum comes with the list and is not added up from the cells; the count is the number of
    // rows read.
    lblHazinehSum->setText(hashComma(m_list.total));
    lblTedad->setText(hashComma(double(m_list.rows.size())));
    GridHazineh->show();
}

void ExpenseEntryTab::clearFields()
{
    for (QLineEdit *e : {txtHazinehDate, txtHazinehCur, txtCodeTaraf, cmbHazinehTaraf, txtDateAlarm, NameUser, txtCodeTalar,
                         txtNameTalar})
        e->clear();
    txtHazinehDesc->clear();
    for (QComboBox *c : {cmbHazinehGroup, cmbHazinehCalc, cmbTypePardakht, cmbDasteBandi, NameSandoq})
        ui::showStored(c, {});
    // Emptied with the fields, so entry() cannot fall back on choices of an expense no longer
    // shown. m_current and m_stamp are left alone and remain the caller's concern.
    m_shown = {};
}

void ExpenseEntryTab::showCurrent()
{
    // A listed expense as the list showed it, with the version of the read
    // that filled the list: one another desk changed since is refused at its
    // save or delete.
    for (const QSqlRecord &r : std::as_const(m_list.rows))
        if (r.value(lit(u"IdHazineh")).toLongLong() == m_current) {
            m_stamp = Expenses::listedVersion(r);
            showExpense(r);
            return;
        }
    // One the list leaves out (saved outside its range), as stored, stamped first.
    const Expenses expenses(m_session);
    // The order matters: if another desk saves between the two reads, the stamp is older than the
    // fields and the save is refused. Read the other way round, the newer stamp would let old
    // values overwrite that change.
    m_stamp = expenses.stampOf(m_current);
    if (const auto r = expenses.byId(m_current))
        showExpense(*r);
    else
        clearFields();
}

void ExpenseEntryTab::showExpense(const QSqlRecord &r)
{
    // Comes before m_shown is set, because clearing empties it.
    clearFields();
    m_shown = r;
    const auto text = [&](const char16_t *column) { return r.value(QString::fromUtf16(column)).toString(); };
    // A code stored as null leaves the box blank instead of showing 0, while a stored 0 does show
    // as 0. The blank matters because an empty code box means that no party is chosen.
    const auto number = [&](const char16_t *column) {
        const QVariant v = r.value(QString::fromUtf16(column));
        return v.isNull() ? QString() : QString::number(v.toLongLong());
    };
    txtHazinehDate->setText(text(u"txtHazinehDate"));
    txtHazinehCur->setText(plainAmount(r.value(lit(u"txtHazinehCur")).toDouble()));
    txtHazinehDesc->setPlainText(text(u"txtHazinehDesc"));
    ui::showStored(cmbHazinehGroup, text(u"cmbHazinehGroup"));
    ui::showStored(cmbHazinehCalc, text(u"cmbHazinehCalc"));
    cmbHazinehTaraf->setText(text(u"cmbHazinehTaraf"));
    txtCodeTaraf->setText(number(u"CodeHazinehTaraf"));
    ui::showStored(cmbTypePardakht, text(u"cmbTypePardakht"));
    txtDateAlarm->setText(text(u"txtDateAlarm"));
    ui::showStored(cmbDasteBandi, text(u"cmbDasteBandi"));
    ui::showStored(NameSandoq, text(u"NameSandoq"));
    NameUser->setText(text(u"NameUser"));
    txtNameTalar->setText(text(u"txtNameTalar"));
    txtCodeTalar->setText(number(u"txtCodeTalar"));
}

ExpenseEntry ExpenseEntryTab::entry() const
{
    // A choice the list no longer offers is kept as the expense holds it.
    const auto chosen = [this](const QComboBox *box) {
        // The box's object name is the column it was filled from. A new expense has no stored
        // value to fall back on, so it passes an empty one.
        return ui::storedChoice(box, m_enteringNew ? QString() : m_shown.value(box->objectName()).toString());
    };
    ExpenseEntry e;
    e.date = txtHazinehDate->text();
    // The amount and the party codes are handed over as typed; validate() in save() judges the
    // entry before anything is written.
    e.amountText = txtHazinehCur->text();
    e.description = txtHazinehDesc->toPlainText();
    e.group = chosen(cmbHazinehGroup);
    e.period = chosen(cmbHazinehCalc);
    e.partyCodeText = txtCodeTaraf->text();
    e.partyName = cmbHazinehTaraf->text();
    e.paymentKind = chosen(cmbTypePardakht);
    e.alarmDate = txtDateAlarm->text();
    e.category = chosen(cmbDasteBandi);
    e.hallPartyCodeText = txtCodeTalar->text();
    e.hallPartyName = txtNameTalar->text();
    return e;
}

bool ExpenseEntryTab::save()
{
    Expenses expenses(m_session);
    // An amount above the largest is refused in its box, naming it.
    ui::refuseOutOfRange(txtHazinehCur);
    const ExpenseEntry e = entry();
    // A refusal ends the save before any write, and the false result tells the controller that the
    // expense was not saved.
    if (const auto refusal = expenses.validate(e)) {
        ui::Messages::warning(refusal->text);
        switch (refusal->field) {
        case ExpenseRefusal::Field::Amount: txtHazinehCur->setFocus(); break;
        case ExpenseRefusal::Field::Group: cmbHazinehGroup->setFocus(); break;
        // A refusal about any field other than amount or group puts the focus on the date.
        default: txtHazinehDate->setFocus(); break;
        }
        return false;
    }
    const bool isNew = m_record->state() == ui::RecordState::New;
    // An update carries the version of the expense as shown; a new expense has none to compare.
    const ExpenseResult out = isNew ? expenses.add(e) : expenses.update(m_current, e, db::shownVersion(m_stamp));
    // Taken for both cases, so that a new expense becomes the current one and showCurrent() below
    // can find it.
    m_current = out.id;
    // Messages come once everything is written.
    if (!out.voucherMessage.isEmpty()) {
        if (out.voucherSaved)
            ui::Messages::info(out.voucherMessage);
        else
            ui::Messages::warning(out.voucherMessage);
    }
    if (!out.note.isEmpty())
        ui::Messages::info(out.note);
    reloadList();
    // The list can be empty right after a successful save. With a range of 1402/01/01 to
    // 1402/12/29, an expense dated 1403/01/05 is stored but not listed, and showCurrent() then
    // reads it by its id.
    if (m_list.rows.isEmpty()) {
        GridHazineh->hide();
        lblHazinehSum->clear();
        lblTedad->clear();
    } else {
        fillGrid();
    }
    // The saved expense stays shown, even when it falls outside the range.
    showCurrent();
    return true;
}

void ExpenseEntryTab::search(const QString &key)
{
    // Restores the fiscal-year range that load() sets. The filter key keeps the dates as typed,
    // and an unknown key returns without reading anything.
    if (key == lit(u"UndoFillter")) {
        txtFilter1->setText(m_session.fiscalYear + lit(u"/01/01"));
        txtFilter2->setText(m_session.fiscalYear + lit(u"/12/29"));
    } else if (key != lit(u"Fillter")) {
        return;
    }
    reloadList();
    // During an entry the list follows the range; the typed entry stays.
    if (m_record->isEntering()) {
        // Neither m_current nor the fields are touched here; calling showCurrent() would overwrite
        // what the user is typing.
        if (m_list.rows.isEmpty())
            GridHazineh->hide();
        else
            fillGrid();
        return;
    }
    if (m_list.rows.isEmpty()) {
        GridHazineh->hide();
        // Otherwise the figures of the previous range would stay beside an empty list.
        lblHazinehSum->clear();
        lblTedad->clear();
        m_record->browse(false);
        return;
    }
    // A search moves to the first expense found, even when the one shown before is also in the new
    // range.
    m_current = m_list.rows.first().value(lit(u"IdHazineh")).toLongLong();
    showCurrent();
    fillGrid();
    m_record->browse(true);
}

void ExpenseEntryTab::showGridRow(int row)
{
    // A negative row means the grid has no current row.
    if (m_record->isEntering() || row < 0)
        return;
    // The row is matched by its id and not by its position in m_list, so a grid row with no
    // counterpart there changes nothing.
    const qint64 id = ui::gridValue(GridHazineh, row, lit(u"IdHazineh")).toLongLong();
    for (const QSqlRecord &r : m_list.rows) {
        if (r.value(lit(u"IdHazineh")).toLongLong() == id) {
            m_current = id;
            showCurrent();
            return;
        }
    }
}

void ExpenseEntryTab::cmdHazinehTaraf_Click()
{
    if (!partyPickerAvailable())
        return;
    const auto picked = pickParty(m_session, this);
    if (!picked)
        return; // closed without a choice: nothing changes
    txtCodeTaraf->setText(QString::number(picked->id));
    // The name on the party's active record is preferred; the picker's own name serves when the
    // lookup finds none.
    cmbHazinehTaraf->setText(activePartyName(m_session, picked->id).value_or(picked->name));
}

void ExpenseEntryTab::cmdTalar_Click()
{
    const auto picked = pickCustomer(m_session, this);
    if (!picked)
        return;
    // The code is a floating-point number. The default format would turn 12345678 into
    // 1.23457e+07, while fixed format with no decimals writes all its digits.
    txtCodeTalar->setText(QString::number(picked->code, 'f', 0));
    txtNameTalar->setText(picked->name);
}

void ExpenseEntryTab::lookupParty()
{
    // Looks among the active parties, whereas lookupHallParty() looks among the customers; the
    // steps around the lookup are shared.
    showLookedUpName(txtCodeTaraf, cmbHazinehTaraf, cmdHazinehTaraf, [this](qint64 code) { return activePartyName(m_session, code); });
}

void ExpenseEntryTab::lookupHallParty()
{
    showLookedUpName(txtCodeTalar, txtNameTalar, cmdTalar, [this](qint64 code) { return customerName(m_session, code); });
}

void ExpenseEntryTab::showLookedUpName(QLineEdit *codeBox, QLineEdit *nameBox, QPushButton *picker,
                                       const std::function<std::optional<QString>(qint64)> &nameOf)
{
    // An empty code clears the name and offers the picker instead.
    if (codeBox->text().isEmpty()) {
        nameBox->clear();
        picker->setFocus();
        return;
    }
    // A code that is no code names no party.
    const reader::CodeReading code = reader::code(codeBox->text(), QString());
    // An unreadable code and a code without an owner both end as no name and get the same warning.
    // nameOf runs only on a code that could be read.
    const auto name = code.ok() ? nameOf(code.value) : std::nullopt;
    if (!name) {
        ui::Messages::warning(etxt::kCodeWrong);
        codeBox->setFocus();
        codeBox->selectAll();
        return;
    }
    nameBox->setText(*name);
    // Both lookups continue here, so Enter in the hall party's code box also leads to the payment
    // kind.
    cmbTypePardakht->setFocus();
}

void ExpenseEntryTab::cmdDaste_Click()
{
    // The right is checked before the frame opens, because open() relies on its caller for that.
    if (!ExpenseCategories(m_session).mayManage()) {
        ui::Messages::refuse(etxt::kCategoryNotAllowed);
        return;
    }
    // The expense fields and their toolbar make room for the frame, whose own toolbar then serves
    // the categories. The list and its filter stay visible, and categoriesChanged() brings the
    // hidden parts back.
    SSFrame2->hide();
    tlbRize->hide();
    FraDaste->open();
}

void ExpenseEntryTab::categoriesChanged()
{
    // Runs when the frame closes, however it was closed. The names are read again because
    // categories may have been added, renamed or removed, and clearing first prevents duplicates.
    cmbDasteBandi->clear();
    cmbDasteBandi->addItems(ExpenseCategories(m_session).descriptions());
    cmbDasteBandi->setCurrentIndex(-1);
    SSFrame2->show();
    tlbRize->show();
}

void ExpenseEntryTab::cmdChk_Click()
{
    // Checked at each click. The enabling in build() only reflects whether the cheques screen is
    // registered, not what this user may do.
    if (!m_session.access.allows(kExpenseFeature, 3)) {
        ui::Messages::info(etxt::kNotAllowed);
        return;
    }
    runScreenModal(lit(u"frmDaryaftany"), m_session, this, QVariant());
}

} // namespace tarvelo::cash
