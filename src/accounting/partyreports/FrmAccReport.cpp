/*
 * Builds and runs a report dialog with two tabs: a list of party balances that opens into one
 * party's voucher lines, and an account statement over chosen sources and dates. On the first tab
 * fillter stores the filter in m_shown, and openDetail and both printouts read that copy instead
 * of the boxes. On the second, cmdCalc_Click collects the boxes into a StatementRequest, has
 * PartyStatement compute it into scratch storage, and showStatement reads the rows back from
 * there. A statement must therefore be computed before it can be shown. Most handlers that reach
 * the services run inside ui::guarded.
 */
#include "accounting/partyreports/FrmAccReport.h"
#include "common/ui/Screens.h"
#include "customers/core/reader/CustomerByCode.h"
#include "common/ui/NumberBoxes.h"
#include "accounting/partyreports/PartyLayouts.h"
#include "accounting/partyreports/PartyTexts.h"
#include "accounting/partyreports/RptAccTaraf.h"
#include "accounting/partyreports/StatementTexts.h"

#include "accounting/core/FiscalYears.h"
#include "accounting/parties/PartyService.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/Money.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QRadioButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::partyreports {

// Both tabs are built whatever the mode, so the widget members are set even for the tab that is
// then taken away. Mode 1 keeps the party list, mode 2 the statement, and other values keep both.
FrmAccReport::FrmAccReport(Session &session, int mode, QWidget *parent) : QDialog(parent), m_session(session), m_service(session)
{
    setObjectName(QStringLiteral("frmAccReport"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *choices = ui::named(new QGroupBox(texts::kFrameChoices, page), "Frame1");
    auto *cl = new QHBoxLayout(choices);
    auto *range = ui::named(new QGroupBox(texts::kFrameRange, choices), "Frame4");
    auto *rl = new QHBoxLayout(range);
    txtDateAz = ui::namedLineEdit(range, QStringLiteral("txtDateAz"));
    txtDateTa = ui::namedLineEdit(range, QStringLiteral("txtDateTa"));
    calendar::attachDateCheck(txtDateAz);
    calendar::attachDateCheck(txtDateTa);
    rl->addWidget(new QLabel(texts::kDateFrom, range));
    rl->addWidget(txtDateAz);
    rl->addWidget(new QLabel(texts::kDateTo, range));
    rl->addWidget(txtDateTa);
    cl->addWidget(range);
    chkBed = ui::namedCheckBox(choices, QStringLiteral("chkBed"), texts::kDebtors);
    chkBes = ui::namedCheckBox(choices, QStringLiteral("chkBes"), texts::kCreditors);
    chkMandeh = ui::namedCheckBox(choices, QStringLiteral("chkMandeh"), texts::kShowBalance);
    cmdFillter = ui::namedButton(choices, QStringLiteral("Fillter"), texts::kFilter);
    cmdPrintDar = ui::namedButton(choices, QStringLiteral("cmdPrintDar"), texts::kPrint);
    // The list type is spelled out because the elements are check boxes and buttons; a plain
    // braced list of different pointer types would not deduce a common one.
    for (QWidget *w : std::initializer_list<QWidget *>{chkBed, chkBes, chkMandeh, cmdFillter, cmdPrintDar})
        cl->addWidget(w);
    v->addWidget(choices);
    GridView = ui::named(new QTableWidget(page), "GridView");
    ui::keepRowsInView(GridView);
    v->addWidget(GridView);
    FraRizAcc = ui::named(new QGroupBox(page), "FraRizAcc");
    auto *fl = new QVBoxLayout(FraRizAcc);
    auto *heads = new QHBoxLayout;
    lblCodeRizAcc = ui::namedLabel(FraRizAcc, QStringLiteral("lblCodeRizAcc"), QString());
    lblDescRizAcc = ui::namedLabel(FraRizAcc, QStringLiteral("lblDescRizAcc"), QString());
    cmdGoBack = ui::namedButton(FraRizAcc, QStringLiteral("cmdGoBack"), texts::kBack);
    cmdRepRiz = ui::namedButton(FraRizAcc, QStringLiteral("cmdRepRiz"), texts::kPrint);
    heads->addWidget(lblCodeRizAcc);
    heads->addWidget(lblDescRizAcc);
    heads->addStretch();
    heads->addWidget(cmdRepRiz);
    heads->addWidget(cmdGoBack);
    fl->addLayout(heads);
    GridRizAcc = ui::named(new QTableWidget(FraRizAcc), "GridRizAcc");
    // These columns are set once, as the detail has a fixed shape. Their order must match the
    // cells that openDetail writes by position: voucher, date, description, debit, credit.
    ui::setupGrid(GridRizAcc, {{QStringLiteral("R_NumberSanad"), texts::kHeadVoucher, 900},
                               {QStringLiteral("DateAsnad"), texts::kHeadDate, 1000},
                               {QStringLiteral("DescRadif"), texts::kHeadLine, 4000},
                               {QStringLiteral("Bedehkar"), texts::kHeadDebit, 1200, ui::figureCell},
                               {QStringLiteral("Bestankar"), texts::kHeadCredit, 1200, ui::figureCell}});
    fl->addWidget(GridRizAcc);
    // The detail frame and GridView share the page and take turns: openDetail shows the one and
    // hides the other, cmdGoBack_Click reverses it.
    FraRizAcc->setVisible(false);
    v->addWidget(FraRizAcc);
    SSTab1->addTab(page, texts::kTabParties);
    // Has to run before the tab removal below, which goes by index: the party list is tab 0 and
    // the statement tab 1. removeTab takes a page out of the tab widget without deleting it, so
    // its widgets stay valid.
    buildStatementTab();
    // The main window's command picks the tab; the other one is taken away.
    if (mode == 1)
        SSTab1->removeTab(1);
    else if (mode == 2)
        SSTab1->removeTab(0);
    layout->addWidget(SSTab1);
    // The loading and printing handlers go through ui::guarded because they call services or
    // reports; cmdGoBack only switches visibility and is connected directly.
    connect(cmdFillter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { fillter(); }); });
    connect(GridView, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        ui::guarded(ui::kBlankLabel, [this, row] { openDetail(row); });
    });
    connect(cmdGoBack, &QPushButton::clicked, this, [this] { cmdGoBack_Click(); });
    connect(cmdPrintDar, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdPrintDar_Click(); }); });
    connect(cmdRepRiz, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdRepRiz_Click(); }); });
}

// Filled by position: from date, to date, debtors, creditors. The neighbours have the same type,
// so a changed field order in PartyFilter would swap them without a compile error. The dates go on
// as typed.
PartyFilter FrmAccReport::filter() const
{
    return {txtDateAz->text(), txtDateTa->text(), chkBed->isChecked(), chkBes->isChecked()};
}

// Rebuilds the party list from the boxes and records what it was built with. The grid is set up
// anew on each run because the balance box changes the number of columns, five without it and
// seven with it.
void FrmAccReport::fillter()
{
    // Kept for later steps: openDetail must read its lines under the same filter as the list, or a
    // party's lines could cover other dates than the totals in its row.
    m_shown = filter();
    m_shownBalance = chkMandeh->isChecked();
    const bool balance = m_shownBalance;
    QVector<ui::GridColumn> columns{{QStringLiteral("n"), QString(), 400},
                                    {QStringLiteral("code"), texts::kHeadCode, 1200},
                                    {QStringLiteral("name"), texts::kHeadName, 2900},
                                    {QStringLiteral("debit"), texts::kHeadDebit, 1500},
                                    {QStringLiteral("credit"), texts::kHeadCredit, 1500}};
    if (balance)
        columns << ui::GridColumn{QStringLiteral("balance"), texts::kHeadBalance, 1500} << ui::GridColumn{QStringLiteral("side"), QString(), 400};
    // Drops the old headers and cells first, so that nothing of a seven-column list remains when
    // the next one has five.
    GridView->clear();
    ui::setupGrid(GridView, columns);
    const QVector<PartyBalance> rows = m_service.list(m_shown);
    // An empty result still gets one row, which stays without cells. openDetail relies on its own
    // check to ignore a double-click there.
    GridView->setRowCount(int(qMax<qsizetype>(rows.size(), 1)));
    for (int i = 0; i < rows.size(); ++i) {
        const PartyBalance &b = rows[i];
        // The cells follow the column order set above. openDetail later reads the code from column
        // 1 and the name from column 2, so moving these means changing it too.
        QStringList cells{QString::number(i + 1), b.code, b.name, formatAmountOrBlank(b.debit), formatAmountOrBlank(b.credit)};
        // A zero debit or credit goes through the blank-capable format, but a zero balance is
        // written as "0", so a settled party shows a figure. The side goes into the column after
        // it.
        if (balance)
            cells << (b.balance() == 0 ? QStringLiteral("0") : formatAmount(b.balance())) << b.side();
        for (int c = 0; c < cells.size(); ++c)
            GridView->setItem(i, c, ui::readOnlyCell(cells[c]));
    }
}

// Shows the voucher lines of the party in the double-clicked row. The code and name come from the
// grid's cells, not from a kept list, and the two labels then hold them for the printout.
void FrmAccReport::openDetail(int row)
{
    // item() returns null for a cell that was never set, as in the single blank row of an empty
    // list, so the pointer is tested before its text.
    if (!GridView->item(row, 1) || GridView->item(row, 1)->text().isEmpty())
        return;
    const QString code = GridView->item(row, 1)->text();
    lblCodeRizAcc->setText(code);
    lblDescRizAcc->setText(GridView->item(row, 2) ? GridView->item(row, 2)->text() : QString());
    const QVector<PartyLine> lines = m_service.lines(code, m_shown);
    // The row count follows the new result, so a party with 3 lines after one with 10 leaves no
    // old rows behind. setItem replaces and deletes the cell that was there.
    GridRizAcc->setRowCount(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const PartyLine &l = lines[i];
        const QStringList cells{QString::number(l.voucher), l.date, l.description, formatAmount(l.debit),
                                formatAmount(l.credit)};
        for (int c = 0; c < cells.size(); ++c)
            GridRizAcc->setItem(i, c, ui::readOnlyCell(cells[c]));
    }
    // The list is hidden, not cleared, so going back shows it again as it was without another
    // query.
    FraRizAcc->setVisible(true);
    GridView->setVisible(false);
}

void FrmAccReport::cmdGoBack_Click()
{
    FraRizAcc->setVisible(false);
    GridView->setVisible(true);
}

// The printouts take the filter the list was built with, so they print what
// the list shows even when a box was changed since.
void FrmAccReport::cmdPrintDar_Click()
{
    // The stored balance flag goes along with the filter, so the printout is asked for the balance
    // according to the list's setting and not the check box's present state.
    RptAcc printout(m_session, m_shown, m_shownBalance);
    report::preview(printout, {}, this);
}

void FrmAccReport::cmdRepRiz_Click()
{
    // The label is empty until a detail has been opened, and without a code there is no party to
    // print.
    if (lblCodeRizAcc->text().isEmpty())
        return;
    RptAccRiz printout(m_session, lblCodeRizAcc->text(), lblDescRizAcc->text(), m_shown);
    report::preview(printout, {}, this);
}

// Builds the statement tab: customer and party codes, dates, sources, the choice of summary or
// detail, and the result grid. It also presets the dates to the working year and connects the
// tab's signals, and must run once, from the constructor.
void FrmAccReport::buildStatementTab()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *frame = ui::named(new QGroupBox(texts::kRange, page), "SSFrame1");
    auto *fl = new QVBoxLayout(frame);
    auto *customerRow = new QHBoxLayout;
    customerRow->addWidget(new QLabel(texts::kCustomerCode, frame));
    txtCodeMoshtari = ui::namedLineEdit(frame, QStringLiteral("txtCodeMoshtari"));
    ui::columnCodeBox(txtCodeMoshtari, db::Role::Main, QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak"), texts::kCustomerCode);
    ui::keepTextInView(txtCodeMoshtari, QString::number(customers::kLargestCustomerNumber)); // the longest number shows whole
    cmdCodeMoshtari = ui::namedButton(frame, QStringLiteral("cmdCodeMoshtari"), QStringLiteral("..."));
    cmbNameMOshtari = ui::named(new QComboBox(frame), "cmbNameMOshtari");
    customerRow->addWidget(txtCodeMoshtari);
    customerRow->addWidget(cmdCodeMoshtari);
    customerRow->addWidget(cmbNameMOshtari, 1);
    fl->addLayout(customerRow);
    auto *partyRow = new QHBoxLayout;
    partyRow->addWidget(new QLabel(texts::kPartyCode, frame));
    txtRepCodeTaraf = ui::namedLineEdit(frame, QStringLiteral("txtRepCodeTaraf"));
    ui::codeBox(txtRepCodeTaraf);
    cmdRepTaraf = ui::namedButton(frame, QStringLiteral("cmdRepTaraf"), QStringLiteral("..."));
    cmdRepTaraf->setEnabled(false); // no company picker belongs here
    cmbRepTaraf = ui::named(new QComboBox(frame), "cmbRepTaraf");
    partyRow->addWidget(txtRepCodeTaraf);
    partyRow->addWidget(cmdRepTaraf);
    partyRow->addWidget(cmbRepTaraf, 1);
    fl->addLayout(partyRow);
    v->addWidget(frame);

    auto *choices = new QHBoxLayout;
    auto *dates = ui::named(new QGroupBox(texts::kStatementDates, page), "Frame5");
    auto *dl = new QHBoxLayout(dates);
    txtDateTarafAz = ui::namedLineEdit(dates, QStringLiteral("txtDateTarafAz"));
    txtDateTarafTa = ui::namedLineEdit(dates, QStringLiteral("txtDateTarafTa"));
    cmdDateTarafAz = ui::namedButton(dates, QStringLiteral("cmdDateTarafAz"), QStringLiteral("<<"));
    cmdDateTarafTa = ui::namedButton(dates, QStringLiteral("cmdDateTarafTa"), QStringLiteral("<<"));
    for (QLineEdit *box : {txtDateTarafAz, txtDateTarafTa})
        calendar::attachDateCheck(box);
    dl->addWidget(new QLabel(texts::kDateFrom, dates));
    dl->addWidget(txtDateTarafAz);
    dl->addWidget(cmdDateTarafAz);
    dl->addWidget(new QLabel(texts::kDateTo, dates));
    dl->addWidget(txtDateTarafTa);
    dl->addWidget(cmdDateTarafTa);
    choices->addWidget(dates);
    auto *sources = ui::named(new QGroupBox(texts::kSources, page), "Frame7");
    auto *sl = new QVBoxLayout(sources);
    chkForosh = ui::namedCheckBox(sources, QStringLiteral("chkForosh"), texts::kSales);
    chkAnbar = ui::namedCheckBox(sources, QStringLiteral("chkAnbar"), texts::kPurchases);
    chkHazineha = ui::namedCheckBox(sources, QStringLiteral("chkHazineha"), texts::kExpenses);
    chkSandogh = ui::namedCheckBox(sources, QStringLiteral("chkSandogh"), texts::kReceipts);
    chkChk = ui::namedCheckBox(sources, QStringLiteral("chkChk"), texts::kCheques); // no cheque source is defined
    for (QCheckBox *c : {chkForosh, chkAnbar, chkHazineha, chkSandogh, chkChk})
        sl->addWidget(c);
    choices->addWidget(sources);
    auto *views = ui::named(new QGroupBox(page), "Frame6");
    auto *vl = new QVBoxLayout(views);
    optColi = ui::named(new QRadioButton(texts::kSummary, views), "optColi");
    optiRiz = ui::named(new QRadioButton(texts::kDetail, views), "optiRiz");
    // The two radio buttons share a parent and so exclude each other. One has to be checked from
    // the start, because statementRequest and showStatement read only optiRiz and take its
    // unchecked state as summary.
    optColi->setChecked(true);
    vl->addWidget(optColi);
    vl->addWidget(optiRiz);
    cmdCalc = ui::namedButton(views, QStringLiteral("cmdCalc"), texts::kCalc);
    vl->addWidget(cmdCalc);
    cmdRepReport = ui::namedButton(views, QStringLiteral("cmdRepReport"), texts::kPrintTitle);
    vl->addWidget(cmdRepReport);
    choices->addWidget(views);
    v->addLayout(choices);
    GridViewAcc = ui::named(new QTableWidget(page), "GridViewAcc");
    ui::keepRowsInView(GridViewAcc);
    // Shown once a statement fills it: its room stays, so the window keeps its size.
    ui::keepRoomWhenHidden(GridViewAcc);
    GridViewAcc->setVisible(false);
    v->addWidget(GridViewAcc, 1);
    SSTab1->addTab(page, texts::kTabStatement);

    // The working year's first and last day: the register's, or the
    // calendar's for a year registered without them.
    const int year = m_session.fiscalYear.toInt();
    QString first, last;
    // The register is read only when the security connection exists; without it first and last
    // stay empty and the calendar supplies them.
    if (m_session.connections.has(db::Role::Security)) {
        for (const core::FiscalYear &y : core::FiscalYears(m_session.main(), m_session.security()).list())
            if (y.year == year) {
                first = y.startDate.trimmed();
                last = y.endDate.trimmed();
            }
    }
    // One missing end replaces both, so the two dates come from the same source. For year 1402
    // without a registered end, the start becomes "1402/01/01" and the end comes from
    // jalaliYearEnd(1402), which matters because the last Jalali month has 29 or 30 days.
    if (year > 0 && (first.isEmpty() || last.isEmpty())) {
        first = QString::number(year) + QStringLiteral("/01/01");
        last = calendar::jalaliYearEnd(year);
    }
    txtDateTarafAz->setText(first);
    txtDateTarafTa->setText(last);

    connect(cmdCalc, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdCalc_Click(); }); });
    connect(cmdRepReport, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdRepReport_Click(); }); });
    connect(cmdCodeMoshtari, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdCodeMoshtari_Click(); }); });
    connect(txtRepCodeTaraf, &QLineEdit::returnPressed, this, [this] { ui::guarded(QStringLiteral(" "), [this] { lookUpParty(); }); });
    // A shown statement belongs to the view it was built for, with a date column in detail and
    // none in summary. Choosing a view therefore hides the grid until cmdCalc fills it again.
    for (QRadioButton *o : {optColi, optiRiz})
        connect(o, &QRadioButton::clicked, this, [this] { GridViewAcc->setVisible(false); });
    // Puts the session's working date, not the computer's clock date, into a box and selects it
    // for overtyping. The connections below capture this helper by value, since the local object
    // is gone once the function returns.
    auto today = [this](QLineEdit *box) {
        box->setText(m_session.workingDate);
        if (box->isEnabled()) {
            box->setFocus();
            box->selectAll();
        }
    };
    connect(cmdDateTarafAz, &QPushButton::clicked, this, [this, today] { today(txtDateTarafAz); });
    connect(cmdDateTarafTa, &QPushButton::clicked, this, [this, today] { today(txtDateTarafTa); });
    // Enter leads from the first date to the second and from there to the party code, where Enter
    // looks the party up.
    connect(txtDateTarafAz, &QLineEdit::returnPressed, this, [this] { txtDateTarafTa->setFocus(); });
    connect(txtDateTarafTa, &QLineEdit::returnPressed, this, [this] { txtRepCodeTaraf->setFocus(); });
}

// Collects the boxes as they stand, dates and codes as raw text. Nothing is checked here: refusals
// come out of computeIntoScratch. The names shown in the two combo boxes are not part of the
// request, so the codes alone decide whose statement it is.
StatementRequest FrmAccReport::statementRequest() const
{
    StatementRequest r;
    r.fromDate = txtDateTarafAz->text();
    r.toDate = txtDateTarafTa->text();
    r.customerCode = txtCodeMoshtari->text();
    r.partyCode = txtRepCodeTaraf->text();
    r.sales = chkForosh->isChecked();
    r.purchases = chkAnbar->isChecked();
    r.expenses = chkHazineha->isChecked();
    r.receipts = chkSandogh->isChecked();
    r.detail = optiRiz->isChecked();
    return r;
}

// Computes first and displays second. The result lies in scratch storage and not in the
// PartyStatement object, which is why showStatement can read it through a new one.
void FrmAccReport::cmdCalc_Click()
{
    const StatementRequest r = statementRequest();
    PartyStatement statement(m_session);
    // Refusals are caught here, inside the outer guard, so that the cursor can go to the box at
    // fault. The box is found by comparing the refusal's text with the shared constants, so the
    // service must throw exactly those texts. Other exceptions pass on to ui::guarded.
    try {
        statement.computeIntoScratch(r);
    } catch (const UserRefusal &refusal) {
        ui::Messages::refuse(refusal.text());
        if (refusal.text() == texts::kNeedCustomer)
            txtCodeMoshtari->setFocus();
        else if (refusal.text() == texts::kBadCode)
            txtRepCodeTaraf->setFocus();
        // Leaves without showing anything, so rows from an earlier computation are not presented
        // as the answer to the refused request.
        return;
    }
    showStatement();
}

// Reads the computed rows in the chosen view and lays out the grid for it: five columns in detail,
// four in summary.
void FrmAccReport::showStatement()
{
    const bool detail = optiRiz->isChecked();
    const QVector<StatementRow> rows = PartyStatement(m_session).rows(detail);
    // With no rows the user gets a message and the grid is hidden, so that an earlier statement
    // does not stay on screen beside it.
    if (rows.isEmpty()) {
        ui::Messages::refuse(texts::kNothing);
        GridViewAcc->setVisible(false);
        return;
    }
    QVector<ui::GridColumn> columns;
    // The date column comes first and exists in detail only; the cells below are built under the
    // same condition, and the two must stay in step or the values shift by one column.
    if (detail)
        columns << ui::GridColumn{QStringLiteral("txtCodeCol"), texts::kHeadStatementDate, 1000};
    columns << ui::GridColumn{QStringLiteral("cmbGroup"), texts::kHeadGroup, 1100}
            << ui::GridColumn{QStringLiteral("txtDescRadif"), texts::kHeadGroupText, 4500}
            << ui::GridColumn{QStringLiteral("CurCodeBed"), texts::kHeadDebit, 1300, ui::figureCell}
            << ui::GridColumn{QStringLiteral("CurCodeBes"), texts::kHeadCredit, 1300, ui::figureCell};
    GridViewAcc->clear();
    ui::setupGrid(GridViewAcc, columns);
    GridViewAcc->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const StatementRow &x = rows[i];
        QStringList cells;
        if (detail)
            cells << x.date;
        cells << x.group << x.text << formatAmount(x.debit) << formatAmount(x.credit);
        for (int c = 0; c < cells.size(); ++c)
            GridViewAcc->setItem(i, c, ui::readOnlyCell(cells[c]));
    }
    // A date or amount cut short cannot tell one row from the next.
    ui::fitColumns(GridViewAcc, columns);
    GridViewAcc->setVisible(true);
}

void FrmAccReport::cmdRepReport_Click()
{
    // The order follows the view chosen now, as the list would show it.
    RptAccTaraf printout(m_session, optiRiz->isChecked());
    report::preview(printout, {}, this);
}

// Opens the customer screen as a modal picker and copies the chosen number into the code box. The
// screen is created by its registered name, and the result travels back through the
// PickedCustomerCode property.
void FrmAccReport::cmdCodeMoshtari_Click()
{
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("frmMoshtari"), m_session, this,
                                                                      QVariantMap{{QStringLiteral("CustomerPickMode"), -1}}));
    // If the registry yields no screen, the code box keeps what it had.
    if (!w)
        return;
    // The unique_ptr owns the screen and its property is read after it closes. Deleting itself on
    // close would leave that read on a dead object and delete it a second time at the end.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto *d = qobject_cast<QDialog *>(w.get()))
        d->exec();
    // Closed without a choice: the box reads "0", as the picker leaves it.
    txtCodeMoshtari->setText(QString::number(w->property("PickedCustomerCode").toLongLong()));
}

// Runs on Enter in the party code box and shows the party's name beside it. An empty box is left
// alone without a warning.
void FrmAccReport::lookUpParty()
{
    if (txtRepCodeTaraf->text().isEmpty())
        return;
    // Looked up as it is left: a code that does not read names no party.
    const reader::CodeReading code = reader::code(txtRepCodeTaraf->text(), texts::kPartyCode);
    // An unreadable code skips the query and gives an empty result, so unreadable, unknown and
    // inactive codes all end in the same warning, with the text selected for retyping.
    const auto party = code.ok() ? parties::PartyService(m_session).byId(code.value) : std::nullopt;
    if (!party || party->inactive) {
        ui::Messages::warning(texts::kBadCode);
        txtRepCodeTaraf->setFocus();
        txtRepCodeTaraf->selectAll();
        return;
    }
    // Cleared first so that the combo box holds just the party found now, not a growing list of
    // earlier lookups.
    cmbRepTaraf->clear();
    cmbRepTaraf->addItem(party->displayName());
}

} // namespace tarvelo::accounting::partyreports
