/*
 * Shows the sales tax of one quarter of the working year in a grid, with totals, and prints it.
 * Choosing a quarter fills the two date boxes, and the view button turns them and the chosen
 * grouping into a query, fills the grid from the service and remembers the query in m_shown.
 * Printing depends on that remembered query, so it does nothing until a view has succeeded.
 */
#include "accounting/salestax/FrmRepMaliyat.h"
#include "common/calendar/DateCheck.h"
#include "accounting/salestax/SalesTaxTexts.h"

#include "common/core/Money.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::salestax {

// Builds the widgets first and connects them last, so setting the initial choices runs no handler.
FrmRepMaliyat::FrmRepMaliyat(Session &session, QWidget *parent) : QWidget(parent), m_session(session), m_service(session)
{
    setObjectName(QStringLiteral("FrmRepMaliyat"));
    // Without this flag a widget with a parent would be drawn inside it; with it the form is a
    // window of its own.
    setWindowFlag(Qt::Window);
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    auto *top = ui::named(new QGroupBox(this), "SSFrame1");
    auto *tl = new QHBoxLayout(top);
    // Radio buttons exclude one another within the same parent. Sale and purchase get their own
    // box here, and the three groupings get FraPrint, so a choice in one set leaves the other
    // alone.
    auto *kinds = new QGroupBox(top);
    auto *kl = new QHBoxLayout(kinds);
    optSale = ui::named(new QRadioButton(texts::kSale, kinds), "optSale");
    optKharid = ui::named(new QRadioButton(texts::kPurchase, kinds), "optKharid");
    optSale->setChecked(true);
    kl->addWidget(optSale);
    kl->addWidget(optKharid);
    tl->addWidget(kinds);
    tl->addWidget(new QLabel(texts::kLblPeriod));
    cmbDoreh = ui::named(new QComboBox(top), "cmbDoreh");
    cmbDoreh->addItems(texts::kQuarters);
    // Adding items to an empty combo box selects the first one. Clearing that keeps the text
    // empty, which is how cmdView_Click() knows that no period has been chosen.
    cmbDoreh->setCurrentIndex(-1);
    tl->addWidget(cmbDoreh);
    txtRepDateAz = ui::namedLineEdit(top, QStringLiteral("txtRepDateAz"));
    txtRepDateTa = ui::namedLineEdit(top, QStringLiteral("txtRepDateTa"));
    txtRepDateAz->setReadOnly(true);
    txtRepDateTa->setReadOnly(true);
    // Shown, not typed: the dates of the period chosen.
    calendar::dateBox(txtRepDateAz);
    calendar::dateBox(txtRepDateTa);
    tl->addWidget(new QLabel(texts::kLblFrom));
    tl->addWidget(txtRepDateAz);
    tl->addWidget(new QLabel(texts::kLblTo));
    tl->addWidget(txtRepDateTa);
    layout->addWidget(top);

    auto *middle = new QHBoxLayout;
    GridRep = ui::named(new QTableWidget(this), "GridRep");
    // A report: its cells are read, never typed into, even while it stands empty.
    GridRep->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui::keepRowsInView(GridRep);
    middle->addWidget(GridRep, 1);
    auto *side = ui::named(new QGroupBox(this), "SSFrame2");
    auto *sl = new QVBoxLayout(side);
    cmdView = ui::namedButton(side, QStringLiteral("cmdView"), texts::kView);
    sl->addWidget(cmdView);
    FraPrint = ui::named(new QGroupBox(side), "FraPrint");
    auto *fl = new QVBoxLayout(FraPrint);
    optDaily = ui::named(new QRadioButton(texts::kDaily, FraPrint), "optDaily");
    optSumRoz = ui::named(new QRadioButton(texts::kByDay, FraPrint), "optSumRoz");
    optSumCustomer = ui::named(new QRadioButton(texts::kByCustomer, FraPrint), "optSumCustomer");
    optDaily->setChecked(true);
    // clicked comes from the user, not from setChecked(). It also fires on the button already
    // chosen, so clicking the same grouping again empties the grid too.
    for (QRadioButton *o : {optDaily, optSumRoz, optSumCustomer}) {
        fl->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { viewChosen(); }); });
    }
    sl->addWidget(FraPrint);
    sl->addStretch();
    cmdPrint = ui::namedButton(side, QStringLiteral("cmdPrint"), texts::kPrint);
    cmdSendZelqa = ui::namedButton(side, QStringLiteral("cmdSendZelqa"), texts::kTaxFile);
    // Both buttons stay hidden until cmdView_Click() has put rows in the grid.
    cmdPrint->setVisible(false);
    cmdSendZelqa->setVisible(false);
    sl->addWidget(cmdPrint);
    sl->addWidget(cmdSendZelqa);
    middle->addWidget(side);
    layout->addLayout(middle);
    auto *bottom = new QHBoxLayout;
    lblTotal = ui::namedLabel(this, QStringLiteral("lblTotal"), QString());
    lblSumMaliyat = ui::namedLabel(this, QStringLiteral("lblSumMaliyat"), QString());
    bottom->addWidget(new QLabel(texts::kTotal));
    bottom->addWidget(lblTotal);
    bottom->addWidget(new QLabel(texts::kTaxTotal));
    bottom->addWidget(lblSumMaliyat);
    layout->addLayout(bottom);

    // activated reports the user's choice, not a change made by code, and comes even when the same
    // quarter is picked again.
    connect(cmbDoreh, &QComboBox::activated, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmbDoreh_Click(); }); });
    connect(cmdView, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdView_Click(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdPrint_Click(); }); });
    // The tax-office file is not built: the button says the data is not complete.
    connect(cmdSendZelqa, &QPushButton::clicked, this, [] { ui::Messages::refuse(texts::kTaxFileIncomplete); });
}

// Daily is the fallback when neither of the other two groupings is checked.
SalesTaxView FrmRepMaliyat::view() const
{
    return optSumRoz->isChecked() ? SalesTaxView::ByDay : optSumCustomer->isChecked() ? SalesTaxView::ByCustomer : SalesTaxView::Daily;
}

// The quarter's position in kQuarters, counted from 0, goes to quarter() with the working year:
// the second item gives index 1. A text not in the list leaves the dates as they are.
void FrmRepMaliyat::cmbDoreh_Click()
{
    const int index = int(texts::kQuarters.indexOf(cmbDoreh->currentText()));
    if (index < 0)
        return;
    const SalesTaxQuery q = quarter(m_session.fiscalYear, index);
    txtRepDateAz->setText(q.from);
    txtRepDateTa->setText(q.to);
}

// The grouping decides the columns, so rows of the former one are dropped until the view button is
// pressed again. m_shown is kept, so printing still repeats the last query shown.
void FrmRepMaliyat::viewChosen()
{
    // clear() removes cells and headers but keeps the table's size, so the size is set separately.
    GridRep->clear();
    GridRep->setRowCount(1);
    GridRep->setColumnCount(1);
    lblTotal->setText(QStringLiteral("0"));
    lblSumMaliyat->setText(QStringLiteral("0"));
}

// Every refusal returns before the grid is touched, so the earlier rows, their totals and m_shown
// stay together.
void FrmRepMaliyat::cmdView_Click()
{
    if (cmbDoreh->currentText().isEmpty()) {
        ui::Messages::refuse(texts::kNoPeriod);
        return;
    }
    // Purchases are not recorded anywhere the report could read.
    if (optKharid->isChecked()) {
        ui::Messages::refuse(texts::kNothingFound);
        return;
    }
    // The grouping is fixed in the query here; the columns, the cells and the later printout all
    // follow this value, not the radio buttons.
    const SalesTaxQuery query{txtRepDateAz->text(), txtRepDateTa->text(), view()};
    const QVector<SalesTaxRow> rows = m_service.rows(query);
    if (rows.isEmpty()) {
        ui::Messages::refuse(texts::kNothingFound);
        return;
    }
    // The columns of each view must stand in the order in which the cells are put together below,
    // since cells are placed by position.
    QVector<ui::GridColumn> columns;
    switch (query.view) {
    case SalesTaxView::Daily:
        columns = {{QStringLiteral("d"), texts::kHeadDate, 1200}, {QStringLiteral("n"), texts::kHeadNumber, 1000},
                   {QStringLiteral("c"), texts::kHeadCustomerName, 3500}, {QStringLiteral("a"), texts::kHeadTotal, 1500},
                   {QStringLiteral("t"), texts::kHeadTax, 1200}};
        break;
    case SalesTaxView::ByDay:
        columns = {{QStringLiteral("d"), texts::kHeadDate, 1200}, {QStringLiteral("a"), texts::kHeadTotal, 2500},
                   {QStringLiteral("t"), texts::kHeadTax, 1500}};
        break;
    case SalesTaxView::ByCustomer:
        columns = {{QStringLiteral("c"), texts::kHeadCustomer, 3500}, {QStringLiteral("a"), texts::kHeadTotal, 2000},
                   {QStringLiteral("t"), texts::kHeadTax, 1500}};
        break;
    }
    // Removes the former view's cells before the new columns are set up.
    GridRep->clear();
    ui::setupGrid(GridRep, columns);
    GridRep->setRowCount(int(rows.size()));
    // Totals are added up from the unformatted amounts of the same rows the grid gets, so they
    // cover exactly what is shown.
    double amount = 0, tax = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const SalesTaxRow &r = rows[i];
        amount += r.amount;
        tax += r.tax;
        QStringList cells;
        // A daily row has five cells: date, number, customer, amount and tax. The grouped views
        // have three: the day or the customer, then amount and tax.
        if (query.view == SalesTaxView::Daily)
            cells = {r.date, QString::number(r.number), r.customer};
        else
            cells = {query.view == SalesTaxView::ByDay ? r.date : r.customer};
        cells << formatAmountOrBlank(r.amount) << formatAmountOrBlank(r.tax);
        for (int c = 0; c < cells.size(); ++c)
            GridRep->setItem(i, c, ui::readOnlyCell(cells[c]));
    }
    lblTotal->setText(formatAmountOrBlank(amount));
    lblSumMaliyat->setText(formatAmountOrBlank(tax));
    // Set only once the grid is filled, so it names the query behind the last rows shown.
    m_shown = query;
    FraPrint->setVisible(true);
    cmdPrint->setVisible(true);
    cmdSendZelqa->setVisible(true);
}

// The rows are read from the service again, so the printout has the figures as they stand at
// printing, which may differ from the grid if sales changed in between.
void FrmRepMaliyat::cmdPrint_Click()
{
    if (!m_shown)
        return;
    // The printout runs the query the grid showed, not boxes changed since.
    RepMaliyat01 printout(m_service.rows(*m_shown), m_shown->view, m_session.restaurantName, m_session.workingDate);
    report::preview(printout, {}, this);
}

} // namespace tarvelo::accounting::salestax
