/*
 * Offers three stock jobs in one window, of which the given mode leaves a single tab visible. The
 * goods tab lists each item with its quantities in, out and in stock, and moving to a row shows
 * the item's card of movements below; a search refills the list through fillList. The other two
 * tabs are RangeTab widgets that do their own work. All three tabs are built, but only the visible
 * one is filled.
 */
#include "stock/report/FrmAnbarRep.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NameLabel.h"
#include "common/ui/NumberBoxes.h"
#include "common/text/Literal.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "stock/core/StockReport.h"
#include "stock/core/StockTexts.h"
#include "stock/ui/FormParts.h"
#include "stock/printouts/RptAnbarKardeks.h"
#include "stock/report/RangeTab.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::stock {

namespace {

using ui::named;

// Empties a grid and gives it new columns. Clearing alone keeps the old size, so the row count
// goes to 0 as well, or a shorter list would leave blank rows at its end. The column count comes
// before the headings because labels beyond it are ignored.
void setHeaders(QTableWidget *g, const QStringList &headers)
{
    g->clear();
    g->setColumnCount(int(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setRowCount(0);
}

// Every column as wide as its heading and values, but `stretching`, which
// takes what is left: the numbers stay whole and the list fits its window.
// Figures as wide as their values; the text columns share what room is left.
void fitToValues(QTableWidget *g, std::initializer_list<int> stretching)
{
    QHeaderView *h = g->horizontalHeader();
    // A stretched last section would override the mode set for the last column below.
    h->setStretchLastSection(false);
    for (int c = 0; c < g->columnCount(); ++c)
        h->setSectionResizeMode(c, std::find(stretching.begin(), stretching.end(), c) != stretching.end() ? QHeaderView::Stretch
                                                                                                       : QHeaderView::ResizeToContents);
}

void setRow(QTableWidget *g, int row, const QStringList &values)
{
    // The table grows as rows are written: after setHeaders it has 0 rows, and writing row 0 makes
    // it 1. The row has to exist before setItem, which does not create it.
    if (g->rowCount() <= row)
        g->setRowCount(row + 1);
    for (int c = 0; c < values.size(); ++c)
        g->setItem(row, c, new QTableWidgetItem(values[c]));
}

} // namespace

FrmAnbarRep::FrmAnbarRep(Session &session, int mode, QWidget *parent) : QWidget(parent, Qt::Window), m_session(session)
{
    setObjectName(QStringLiteral("FrmAnbarRep"));
    setWindowTitle(lit(u"گزارشات انبار"));
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *outer = new QVBoxLayout(this);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    outer->addWidget(SSTab1);

    auto *card = new QWidget;
    auto *v = new QVBoxLayout(card);
    GridKala = named(new QTableWidget, "GridKala");
    ui::keepRowsInView(GridKala);
    cmbFilter = named(new QComboBox, "cmbFilter");
    ui::wordsBox(cmbFilter);
    cmbFilter->addItems({lit(u"كد كالا"), lit(u"شرح كالا")});
    // Searches start on the description. The words here must stay the same as those search
    // compares, since it tells the fields apart by their text.
    cmbFilter->setCurrentText(lit(u"شرح كالا"));
    txtFilter = named(new QLineEdit, "txtFilter");
    ui::wordsBox(txtFilter); // a code or part of a description, as the field chosen
    tblSearch = filterToolbar("tblSearch", this, [this](const QString &k) { search(k); });
    cmdPrint = named(new QPushButton(lit(u"چاپ")), "cmdPrint");
    cmdRizHesab = named(new QPushButton(lit(u"ريز گردش")), "cmdRizHesab");
    lblCodeKala = named(new QLabel, "lblCodeKala");
    lblDescKala = named(static_cast<QLabel *>(new ui::NameLabel), "lblDescKala"); // a long name gives way, never widening the window
    GridKalaSub = named(new QTableWidget, "GridKalaSub");
    v->addWidget(GridKala);
    auto *bar = new QHBoxLayout;
    bar->addWidget(new QLabel(lit(u"فيلتر براساس:")));
    bar->addWidget(cmbFilter);
    bar->addWidget(txtFilter);
    bar->addWidget(tblSearch);
    bar->addWidget(cmdPrint);
    bar->addWidget(cmdRizHesab);
    v->addLayout(bar);
    auto *panels = new QHBoxLayout;
    panels->addWidget(lblCodeKala);
    panels->addWidget(lblDescKala, 1);
    v->addLayout(panels);
    v->addWidget(GridKalaSub);
    SSTab1->addTab(card, lit(u"كاردكس كالا"));
    // Created without a parent; the tab widget takes ownership when the page is added.
    finaliseTab = new RangeTab(session, RangeTab::Job::Finalise);
    SSTab1->addTab(finaliseTab, lit(u"قطعي كردن اسناد تعدادي انبار"));
    priceTab = new RangeTab(session, RangeTab::Job::Price);
    SSTab1->addTab(priceTab, lit(u"ريالي كردن اسناد انبار"));

    ui::followCurrentRow(GridKala, [this](int row) { showCard(row); });
    // The printout lists all active goods, whatever the search shows.
    connect(cmdPrint, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral("  "), [this] { printouts::showRptAnbarKardeks(m_session, this); }); });
    // Shows the current row's card again, which helps when the row has not changed but the card
    // was hidden by clearing the filter.
    connect(cmdRizHesab, &QPushButton::clicked, this, [this] { showCard(GridKala->currentRow()); });

    ui::guarded(QStringLiteral(" Form_Load "), [&] {
        // Mode 2 gives tab 1 and mode 3 gives tab 2; any other value falls back to the goods tab.
        const int tab = mode == 2 ? 1 : mode == 3 ? 2 : 0;
        for (int t = 0; t < 3; ++t)
            SSTab1->setTabVisible(t, t == tab);
        SSTab1->setCurrentIndex(tab);
        // The first fill asks for rounded sums; those started from search do not.
        if (tab == 0)
            fillList(int(GoodsFilter::None), {}, true);
        else if (tab == 1)
            finaliseTab->fill();
        else
            priceTab->fill();
    });
}

// Rebuilds the goods list from scratch. The filter travels as an int and is cast back to
// GoodsFilter here.
void FrmAnbarRep::fillList(int filter, const QString &value, bool roundSums)
{
    setHeaders(GridKala, {lit(u"رديف"), lit(u"كد كالا"), lit(u"شرح كالا"), lit(u"واحد كالا"), lit(u"وارده"), lit(u"صادره"), lit(u"موجودي")});
    fitToValues(GridKala, {2, 3});
    const auto rows = stockList(m_session.main(), GoodsFilter(filter), value);
    for (int r = 0; r < rows.size(); ++r) {
        const StockRow &s = rows[r];
        // Rounds to three decimals with halves going to the even digit, so 0.0625 becomes 0.062.
        // The stock column is not rounded here in either case.
        const double in = roundSums ? roundHalfEven(s.purchased, 3) : s.purchased;
        const double out = roundSums ? roundHalfEven(s.consumed, 3) : s.consumed;
        // The code is written as bare digits, without separators, because showCard turns this cell
        // back into a number.
        setRow(GridKala, r, {QString::number(r + 1), QString::number(s.code), s.name, s.unit, formatAmount(in), formatAmount(out), formatAmount(s.stock)});
    }
}

void FrmAnbarRep::search(const QString &key)
{
    ui::guarded(QStringLiteral(" Toolbar1_ButtonClick "), [&] {
        // The key is compared letter by letter, so it has to keep the spelling the toolbar sends.
        if (key == QStringLiteral("Fillter")) {
            if (cmbFilter->currentText().isEmpty())
                return;
            // An empty value is refused with a message and the focus moves to the box; the list
            // stays as it was.
            if (txtFilter->text().isEmpty()) {
                ui::Messages::warning(texts::noSearchValue());
                txtFilter->setFocus();
                return;
            }
            // The field is known by its displayed text. Text that matches neither choice searches
            // without a filter.
            const GoodsFilter f = cmbFilter->currentText() == lit(u"كد كالا")    ? GoodsFilter::Code
                                  : cmbFilter->currentText() == lit(u"شرح كالا") ? GoodsFilter::Name
                                                                                : GoodsFilter::None;
            fillList(int(f), txtFilter->text(), false);
        } else if (key == QStringLiteral("UndoFillter")) {
            txtFilter->clear();
            // The card may belong to an item picked in the filtered list, so it is hidden before
            // the full list returns.
            GridKalaSub->hide();
            fillList(int(GoodsFilter::None), {}, false);
        }
    });
}

// Fills the lower grid with the movements of the item in the given row, for the session's fiscal
// year.
void FrmAnbarRep::showCard(int row)
{
    ui::guarded(QStringLiteral(" "), [&] {
        // The row is -1 when the button is pressed with no current row.
        if (row < 0 || !GridKala->item(row, 1))
            return;
        const qint64 code = GridKala->item(row, 1)->text().toLongLong(); // the list's cell, a stored code
        const auto rows = goodsCard(m_session.main(), code, m_session.fiscalYear.toInt());
        setHeaders(GridKalaSub, {lit(u"رديف"), lit(u"نوع سند"), lit(u"تاريخ"), lit(u"شماره سند"), lit(u"وارده"), lit(u"صادره"), lit(u"موجودي")});
        fitToValues(GridKalaSub, {1});
        lblCodeKala->setText(QString::number(code));
        lblDescKala->setText(GridKala->item(row, 2) ? GridKala->item(row, 2)->text() : QString());
        for (int r = 0; r < rows.size(); ++r) {
            const CardRow &c = rows[r];
            // A carried row shows no document number. An in or out of 0 is left blank, so a line
            // shows just the side that moved, while the balance is always written, even at 0.
            setRow(GridKalaSub, r,
                   {QString::number(r + 1), c.kind, c.date, c.carried ? QString() : QString::number(c.number),
                    c.in != 0 ? formatAmount(c.in) : QString(), c.out != 0 ? formatAmount(c.out) : QString(), formatAmount(c.balance)});
        }
        // Needed because clearing the filter hides this grid.
        GridKalaSub->show();
    });
}

} // namespace tarvelo::stock
