/*
 * Runs an expense report over a date range with optional filters and shows the rows with their sum
 * and count. Three paths produce a result: load() for the first view, filter() for the boxes as
 * they stand, and undoFilter() for the whole year. Each checks for an empty result itself and
 * hands a non-empty one to show(). User edits of the filters go through one handler that hides the
 * result unless m_result reports that it stands again. The constructor must run first, since it
 * creates the boxes and connections, and load() then fills the category list and the year's dates.
 */
#include "cash/expenses/ExpenseReportTab.h"
#include "common/db/Schema.h"
#include "common/core/Reader.h"
#include "cash/core/Amounts.h"
#include "cash/core/ExpenseCategories.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/core/Expenses.h"
#include "cash/expenses/ExpenseWidgets.h"
#include "cash/expenses/FieldKeys.h"
#include "cash/ui/Pickers.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordTextData.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolBar>

#include <memory>

namespace tarvelo::cash {

namespace etxt = expensetxt;

namespace {
// The printout's layout; until the reports area registers it, printing waits.
const QString kLayout = QStringLiteral("RptAccHazineh");

} // namespace

// Builds the widgets first, then the layout, then the input rules, and connects the signals last.
// The order matters: the key, filter and click wiring captures or uses the widget pointers, so
// those must already be set.
ExpenseReportTab::ExpenseReportTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(lit(u"TabReport"));
    auto *outer = new QVBoxLayout(this);
    auto *frame = ui::named(new QWidget(this), "SSFrame4");
    auto *g = new QGridLayout(frame);
    txtRepFilter1 = ui::namedLineEdit(frame, lit(u"txtRepFilter1"));
    txtRepFilter2 = ui::namedLineEdit(frame, lit(u"txtRepFilter2"));
    // Starts empty because its entries come from the session; load() fills it. The group, period,
    // payment and sort lists get their entries right here.
    cmbDasteBandiRep = expenseListBox(frame, "cmbDasteBandiRep", {});
    cmbRepGroup = expenseListBox(frame, "cmbRepGroup", expenseGroups());
    cmbRepBazeh = expenseListBox(frame, "cmbRepBazeh", expensePeriods());
    cmbRepType = expenseListBox(frame, "cmbRepType", reportPaymentKinds());
    txtRepDateYadAz = ui::namedLineEdit(frame, lit(u"txtRepDateYadAz"));
    txtRepDateYadTa = ui::namedLineEdit(frame, lit(u"txtRepDateYadTa"));
    cmdRepDateYadAz = ui::namedButton(frame, lit(u"cmdRepDateYadAz"), lit(u"..."));
    cmdRepDateYadTa = ui::namedButton(frame, lit(u"cmdRepDateYadTa"), lit(u"..."));
    txtRepCodeTaraf = ui::namedLineEdit(frame, lit(u"txtRepCodeTaraf"));
    cmbRepTaraf = ui::namedLineEdit(frame, lit(u"cmbRepTaraf"));
    cmbRepTaraf->setReadOnly(true);
    cmdRepTaraf = ui::namedButton(frame, lit(u"cmdRepTaraf"), lit(u"..."));
    cmbRepSort = expenseListBox(frame, "cmbRepSort", reportSortChoices());
    cmbRepSort->setCurrentIndex(0);
    // Nothing reads the user box: it is shown and left disabled.
    NameUserRep = expenseListBox(frame, "NameUserRep", {});
    NameUserRep->setEnabled(false);
    tlbRepFilter = ui::named(new QToolBar(frame), "tlbRepFilter");
    QAction *doFilter = tlbRepFilter->addAction(etxt::kFilter);
    // The handlers are connected to the action objects further down, so these object names play no
    // part in the dispatch.
    doFilter->setObjectName(lit(u"Fillter"));
    QAction *undo = tlbRepFilter->addAction(etxt::kUndoFilter);
    undo->setObjectName(lit(u"UndoFillter"));
    cmdRepReport = ui::namedButton(frame, lit(u"cmdRepReport"), ui::recordtext::kPrint);

    // The row counter advances only with the last widget of each line, so the statement order is
    // the layout. The from and to dates fill columns 0 to 3 of row 0, and the row++ on the to box
    // puts the category label in row 1.
    int row = 0;
    g->addWidget(new QLabel(etxt::kFromDate), row, 0);
    g->addWidget(txtRepFilter1, row, 1);
    g->addWidget(new QLabel(etxt::kToDate), row, 2);
    g->addWidget(txtRepFilter2, row++, 3);
    g->addWidget(new QLabel(etxt::kLblRepCategory), row, 0);
    g->addWidget(cmbDasteBandiRep, row, 1);
    g->addWidget(new QLabel(etxt::kLblGroup), row, 2);
    g->addWidget(cmbRepGroup, row++, 3);
    g->addWidget(new QLabel(etxt::kLblRepCalc), row, 0);
    g->addWidget(cmbRepBazeh, row, 1);
    g->addWidget(new QLabel(etxt::kLblPayKind), row, 2);
    g->addWidget(cmbRepType, row++, 3);
    g->addWidget(new QLabel(etxt::kLblAlarmFrom), row, 0);
    auto *az = new QHBoxLayout;
    az->addWidget(txtRepDateYadAz);
    az->addWidget(cmdRepDateYadAz);
    g->addLayout(az, row, 1);
    g->addWidget(new QLabel(etxt::kLblAlarmTo), row, 2);
    auto *ta = new QHBoxLayout;
    ta->addWidget(txtRepDateYadTa);
    ta->addWidget(cmdRepDateYadTa);
    g->addLayout(ta, row++, 3);
    g->addWidget(new QLabel(etxt::kLblParty), row, 0);
    auto *party = new QHBoxLayout;
    party->addWidget(txtRepCodeTaraf, 1);
    party->addWidget(cmdRepTaraf);
    party->addWidget(cmbRepTaraf, 2);
    g->addLayout(party, row, 1);
    g->addWidget(new QLabel(etxt::kLblSort), row, 2);
    g->addWidget(cmbRepSort, row++, 3);
    g->addWidget(new QLabel(etxt::kLblUser), row, 0);
    g->addWidget(NameUserRep, row, 1);
    g->addWidget(tlbRepFilter, row, 2);
    g->addWidget(cmdRepReport, row++, 3);
    outer->addWidget(frame);

    GridRepHazineh = ui::named(new QTableWidget(this), "GridRepHazineh");
    ui::setupGrid(GridRepHazineh, expenseGridColumns());
    outer->addWidget(GridRepHazineh, 1);
    auto *totals = new QHBoxLayout;
    lblRepCur = ui::namedLabel(this, lit(u"lblRepCur"), QString());
    lblRepTedad = ui::namedLabel(this, lit(u"lblRepTedad"), QString());
    for (QLabel *l : {lblRepCur, lblRepTedad}) {
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(110);
    }
    totals->addWidget(new QLabel(etxt::kSumLabel));
    totals->addWidget(lblRepCur);
    totals->addWidget(new QLabel(etxt::kRial));
    totals->addWidget(new QLabel(etxt::kLblRowCount));
    totals->addWidget(lblRepTedad);
    totals->addWidget(new QLabel(etxt::kItems));
    totals->addStretch();
    outer->addLayout(totals);

    for (QLineEdit *e : {txtRepFilter1, txtRepFilter2, txtRepDateYadAz, txtRepDateYadTa}) {
        calendar::dateBox(e);
        calendar::attachDateCheck(e);
    }
    ui::codeBox(txtRepCodeTaraf);
    // The length is looked up for the stored column instead of being written as a number, so the
    // box follows the schema.
    ui::wordsBox(cmbRepTaraf, db::textLength(lit(u"Res_tblHazineh"), lit(u"cmbHazinehTaraf")));
    auto *keys = new FieldKeys(this);
    // Enter walks a closed ring: category, group, period, payment kind, the two alarm dates, party
    // name, from date, to date and back to category. The sort box is not part of it.
    keys->onEnter(cmbDasteBandiRep, cmbRepGroup);
    keys->onEnter(cmbRepGroup, cmbRepBazeh);
    keys->onEnter(cmbRepBazeh, cmbRepType);
    keys->onEnter(cmbRepType, txtRepDateYadAz);
    keys->onEnter(txtRepDateYadAz, txtRepDateYadTa);
    keys->onEnter(txtRepDateYadTa, cmbRepTaraf);
    keys->onEnter(cmbRepTaraf, txtRepFilter1);
    keys->onEnter(txtRepFilter1, txtRepFilter2);
    keys->onEnter(txtRepFilter2, cmbDasteBandiRep);
    // The party code stands outside the ring, because Enter has to look the code up here;
    // lookupParty() moves the focus itself, to the from date when the code is found.
    keys->onEnter(txtRepCodeTaraf, [this] { ui::guarded(ui::kBlankLabel, [&] { lookupParty(); }); });
    keys->onF7(txtRepCodeTaraf, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdRepTaraf_Click(); }); });
    for (QComboBox *c : {cmbDasteBandiRep, cmbRepGroup, cmbRepBazeh, cmbRepType, cmbRepSort})
        keys->listOnly(c);

    // Any change of a filter clears the result until the next run (or the
    // fields hold again what it was made from).
    const auto stale = [this] {
        if (!m_result.standsAgain())
            clearResult();
    };
    // The activated signal comes only from a choice by the user, so setCurrentIndex() in load()
    // and undoFilter() does not reach the handler. A new filter box needs both the connection and
    // the watch, as m_result compares what it watches.
    for (QComboBox *c : {cmbDasteBandiRep, cmbRepGroup, cmbRepBazeh, cmbRepType, cmbRepSort}) {
        connect(c, &QComboBox::activated, this, stale);
        m_result.watch({c});
    }
    // Unlike activated, textChanged is also emitted when code sets a different text. Filling the
    // dates, picking a party or inserting the working date therefore runs the same handler as
    // typing does.
    for (QLineEdit *e : {cmbRepTaraf, txtRepCodeTaraf, txtRepDateYadAz, txtRepDateYadTa, txtRepFilter1, txtRepFilter2}) {
        connect(e, &QLineEdit::textChanged, this, stale);
        m_result.watch({e});
    }

    connect(doFilter, &QAction::triggered, this, [this] { ui::guarded(ui::kBlankLabel, [&] { filter(); }); });
    connect(undo, &QAction::triggered, this, [this] { ui::guarded(ui::kBlankLabel, [&] { undoFilter(); }); });
    connect(cmdRepTaraf, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdRepTaraf_Click(); }); });
    connect(cmdRepReport, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdRepReport_Click(); }); });
    const auto today = [this](QLineEdit *box) {
        // Uses the session's working date, not the computer's clock. The text is left selected so
        // that typing replaces it.
        box->setText(m_session.workingDate);
        box->setFocus();
        box->selectAll();
    };
    connect(cmdRepDateYadAz, &QPushButton::clicked, this, [this, today] { today(txtRepDateYadAz); });
    connect(cmdRepDateYadTa, &QPushButton::clicked, this, [this, today] { today(txtRepDateYadTa); });
    // The printout's layout belongs to the reports; printing waits for it.
    const bool layoutThere = ui::ScreenRegistry::instance().has(kLayout);
    cmdRepReport->setEnabled(layoutThere);
    if (!layoutThere)
        cmdRepReport->setToolTip(etxt::kLayoutMissing);
    cmdRepTaraf->setEnabled(partyPickerAvailable());
    // Hidden until show() has rows to offer. With no layout registered it then appears disabled,
    // with the tooltip giving the reason.
    cmdRepReport->hide();
}

void ExpenseReportTab::load()
{
    // Emptied first so that a repeated load does not list the categories twice.
    cmbDasteBandiRep->clear();
    cmbDasteBandiRep->addItems(ExpenseCategories(m_session).descriptions());
    // Adding items to an empty combo box selects the first one. Without this reset currentFilter()
    // would report that category as chosen.
    cmbDasteBandiRep->setCurrentIndex(-1);
    txtRepFilter1->setText(m_session.fiscalYear + lit(u"/01/01"));
    // The last day is computed because the final Jalali month has 29 or 30 days depending on the
    // year. The first day is plain text: fiscal year 1402 gives 1402/01/01.
    txtRepFilter2->setText(calendar::jalaliYearEnd(m_session.fiscalYear.toInt()));
    // Only the range and the sort order are set; the first view does not read the other filter
    // boxes.
    ExpenseReportFilter f;
    f.from = txtRepFilter1->text();
    f.to = txtRepFilter2->text();
    f.sort = etxt::kLblDate;
    const ExpenseReportResult r = runExpenseReport(m_session, f);
    if (r.rows.isEmpty()) {
        clearResult();
        // clearResult() has just hidden the grid, but the first view keeps it visible even without
        // rows.
        GridRepHazineh->show();
        ui::Messages::refuse(etxt::kNoRowsThisYear);
        return;
    }
    show(r);
}

ExpenseReportFilter ExpenseReportTab::currentFilter() const
{
    ExpenseReportFilter f;
    f.from = txtRepFilter1->text();
    f.to = txtRepFilter2->text();
    f.category = cmbDasteBandiRep->currentText();
    f.group = cmbRepGroup->currentText();
    f.period = cmbRepBazeh->currentText();
    f.paymentKind = cmbRepType->currentText();
    f.alarmFrom = txtRepDateYadAz->text();
    f.alarmTo = txtRepDateYadTa->text();
    // The party goes into the filter by name. A typed code has no effect until lookupParty() or
    // the picker has put a name in this box.
    f.party = cmbRepTaraf->text();
    f.sort = cmbRepSort->currentText();
    return f;
}

void ExpenseReportTab::filter()
{
    const ExpenseReportFilter f = currentFilter();
    // Both ends of the range are required; the other filters may stay empty.
    if (f.from.isEmpty() || f.to.isEmpty()) {
        ui::Messages::info(etxt::kRangeMissing);
        return;
    }
    const ExpenseReportResult r = runExpenseReport(m_session, f);
    if (r.rows.isEmpty()) {
        // Drops the earlier result, so that the boxes are no longer compared with the values it
        // was made from.
        m_result.forget();
        GridRepHazineh->hide();
        lblRepCur->clear();
        lblRepTedad->clear();
        return;
    }
    show(r);
}

void ExpenseReportTab::undoFilter()
{
    m_result.forget();
    txtRepFilter1->setText(m_session.fiscalYear + lit(u"/01/01"));
    txtRepFilter2->setText(calendar::jalaliYearEnd(m_session.fiscalYear.toInt()));
    for (QComboBox *c : {cmbRepGroup, cmbRepBazeh, cmbRepType, cmbDasteBandiRep})
        c->setCurrentIndex(-1);
    for (QLineEdit *e : {txtRepDateYadAz, txtRepDateYadTa, cmbRepTaraf, txtRepCodeTaraf})
        e->clear();
    // Needed explicitly: the combo boxes change silently here, and setting a text equal to the old
    // one emits nothing, so the change handler may not have run.
    clearResult();
    // Takes just the two dates. The sort box is not reset above, and its choice is not passed on.
    const ExpenseReportResult r = wholeYearReport(m_session, txtRepFilter1->text(), txtRepFilter2->text());
    if (r.rows.isEmpty()) {
        GridRepHazineh->hide();
        return;
    }
    show(r);
}

// Callers pass a result with at least one row. The sum is taken from the result and not added up
// from the grid.
void ExpenseReportTab::show(const ExpenseReportResult &r)
{
    {
        // Keeps the grid's signals quiet while it is filled; the inner block ends the silence
        // before the totals are written.
        const QSignalBlocker block(GridRepHazineh);
        ui::fillGrid(GridRepHazineh, expenseGridColumns(), r.rows);
    }
    lblRepCur->setText(hashComma(r.total));
    lblRepTedad->setText(hashComma(double(r.rows.size())));
    GridRepHazineh->show();
    cmdRepReport->show();
    // Comes last, when the four widgets are filled and visible, and names them as the parts of
    // this result.
    m_result.made({GridRepHazineh, cmdRepReport, lblRepCur, lblRepTedad});
}

void ExpenseReportTab::clearResult()
{
    GridRepHazineh->hide();
    cmdRepReport->hide();
    lblRepCur->clear();
    lblRepTedad->clear();
}

void ExpenseReportTab::cmdRepTaraf_Click()
{
    // The disabled button does not cover F7 in the code box, which calls this method directly.
    if (!partyPickerAvailable())
        return;
    const auto picked = pickParty(m_session, this);
    if (!picked)
        return; // closed without a choice: the boxes keep what they held
    txtRepCodeTaraf->setText(QString::number(picked->id));
    // The name found for the code is preferred; the picker's own name serves when that lookup
    // returns none.
    cmbRepTaraf->setText(activePartyName(m_session, picked->id).value_or(picked->name));
}

void ExpenseReportTab::lookupParty()
{
    if (txtRepCodeTaraf->text().isEmpty()) {
        cmdRepTaraf->setFocus();
        return;
    }
    const reader::CodeReading code = reader::code(txtRepCodeTaraf->text(), QString());
    // The name is looked up only for a code that could be read. An unreadable code and one without
    // an active party end in the same warning, with the code selected for retyping.
    const auto name = code.ok() ? activePartyName(m_session, code.value) : std::nullopt;
    if (!name) {
        ui::Messages::warning(etxt::kCodeWrong);
        txtRepCodeTaraf->setFocus();
        txtRepCodeTaraf->selectAll();
        return;
    }
    cmbRepTaraf->setText(*name);
    txtRepFilter1->setFocus();
}

// Reads the filter from the boxes at the moment of the click; the rows on screen are not handed
// over.
void ExpenseReportTab::cmdRepReport_Click()
{
    // The layout receives the filter as a value and reads no control.
    runScreenModal(kLayout, m_session, this, currentFilter().toMap());
}

} // namespace tarvelo::cash
