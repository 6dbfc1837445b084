/*
 * Lists the dishes made in house and works out what each one costs under a chosen price basis. The
 * constructor builds the form and fills GridMaster, one row per dish, with the dish's code in a
 * hidden column. Calculate gathers the month, date, rule and overhead choices, has CostPrice
 * compute, and writes the results into the same rows by position. Moving to a row makes showDetail
 * read that dish's recipe and total it. Both paths read the rule and the date from the boxes at
 * the moment they run, so no cost is kept in the form itself.
 */
#include "stock/production/FrmGheaymat.h"
#include "common/ui/CurrentRow.h"
#include "common/text/Literal.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "stock/core/CostPrice.h"
#include "stock/core/StockTexts.h"
#include "stock/ui/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QButtonGroup>

namespace tarvelo::stock {

namespace {
using ui::named;

// Puts a fresh item in the cell; the grid owns it and deletes the one it replaces. Only the
// editable flag is taken off, so the cell can still be selected and its row made current.
void put(QTableWidget *g, int row, int col, const QString &text)
{
    auto *i = new QTableWidgetItem(text);
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    g->setItem(row, col, i);
}
} // namespace

FrmGheaymat::FrmGheaymat(Session &session, QWidget *parent) : QWidget(parent, Qt::Window), m_session(session)
{
    setObjectName(QStringLiteral("FrmGheaymat"));
    setWindowTitle(lit(u"محاسبه قيمت تمام شده هر كالاي ساخته شده"));
    setLayoutDirection(Qt::RightToLeft);
    // Closing the window destroys it, so nothing may keep a pointer to it past that point.
    setAttribute(Qt::WA_DeleteOnClose);
    cmbMonth = named(new QComboBox, "cmbMonth");
    cmbMonth->addItems(monthNames());
    // No month is chosen at the start. The current text is then empty, which calculate refuses, so
    // the user has to pick the month and cannot run on a default by accident.
    cmbMonth->setCurrentIndex(-1);
    txtDateAzAmar = named(new QLineEdit(session.workingDate), "txtDateAzAmar");
    calendar::dateBox(txtDateAzAmar);
    calendar::attachDateCheck(txtDateAzAmar, true);
    opt01 = named(new QRadioButton(lit(u"آخرين قيمت خريد مبناي محاسبه مواد اوليه")), "opt01");
    opt02 = named(new QRadioButton(lit(u"بالاترين قيمت خريد مبناي محاسبه مواد اوليه")), "opt02");
    opt03 = named(new QRadioButton(lit(u"ميانگين قيمت خريد مبناي محاسبه مواد اوليه")), "opt03");
    opt01->setChecked(true);
    chk01 = named(new QCheckBox(lit(u"تاثير قيمت مواد اوليه بر كالاي توليد شده")), "chk01");
    chk01->setChecked(true);
    chk02 = named(new QCheckBox(lit(u"تاثير هزينه هاي سربار ثابت بر كالاي توليد شده")), "chk02");
    chk03 = named(new QCheckBox(lit(u"تاثير هزينه هاي سربار متغير بر كالاي توليد شده")), "chk03");
    chkSodeNakhales = named(new QCheckBox(lit(u"محاسبه و نمايش سود ناخالص فروش هر كالا")), "chkSodeNakhales");
    optTedad = named(new QRadioButton(lit(u"تعداد فاكتور فروش")), "optTedad");
    SSOption1 = named(new QRadioButton(lit(u"ريال فاكتور فروش")), "SSOption1");
    optTedad->setChecked(true);
    SSOption1->setEnabled(false); // no base is defined for the rial amount of sales
    // Radio buttons under one parent exclude each other by default, and all five end up under this
    // form. The two groups keep the price rule and the sales base apart; without them, choosing
    // opt02 would uncheck optTedad.
    auto *rules = new QButtonGroup(this);
    for (QRadioButton *o : {opt01, opt02, opt03})
        rules->addButton(o);
    auto *bases = new QButtonGroup(this);
    bases->addButton(optTedad);
    bases->addButton(SSOption1);
    GridMaster = named(new QTableWidget, "GridMaster");
    ui::keepRowsInView(GridMaster);
    GridSubMaster = named(new QTableWidget, "GridSubMaster");
    lblCur = named(new QLabel, "lblCur");
    lblSabet = named(new QLabel, "lblSabet");
    lblMotaghayer = named(new QLabel, "lblMotaghayer");
    cmdCalc = named(new QPushButton(lit(u"محاسبه")), "cmdCalc");
    cmdMenu = named(new QPushButton(lit(u"منوي فروش")), "cmdMenu");
    ui::requireScreen(cmdMenu, QStringLiteral("FrmMenuNew"));

    auto *g = new QGridLayout(this);
    addLabelled(g, 0, 0, lit(u"تاثير هزينه ها در ماه"), cmbMonth);
    addLabelled(g, 0, 2, lit(u"تاريخ مبناي محاسبه قيمت تمام شده"), txtDateAzAmar);
    g->addWidget(opt01, 1, 0, 1, 2);
    g->addWidget(opt02, 2, 0, 1, 2);
    g->addWidget(opt03, 3, 0, 1, 2);
    g->addWidget(chk01, 1, 2, 1, 2);
    g->addWidget(chk02, 2, 2, 1, 2);
    g->addWidget(chk03, 3, 2, 1, 2);
    g->addWidget(chkSodeNakhales, 4, 2, 1, 2);
    g->addWidget(optTedad, 4, 0);
    g->addWidget(SSOption1, 4, 1);
    g->addWidget(new QLabel(lit(u"كالاهاي ساخته شده")), 5, 0);
    g->addWidget(GridMaster, 6, 0, 1, 4);
    g->addWidget(new QLabel(lit(u"اجزاي تشكيل دهنده")), 7, 0);
    g->addWidget(GridSubMaster, 8, 0, 1, 3);
    g->addWidget(lblCur, 9, 0);
    addLabelled(g, 9, 1, lit(u"جمع هزينه  سربار ثابت"), lblSabet);
    addLabelled(g, 10, 1, lit(u"جمع هزينه  سربار متغير"), lblMotaghayer);
    g->addWidget(cmdCalc, 8, 3);
    g->addWidget(cmdMenu, 9, 3);
    for (QTableWidget *t : {GridMaster, GridSubMaster}) {
        t->verticalHeader()->hide();
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    connect(cmdCalc, &QPushButton::clicked, this, [this] { calculate(); });
    ui::followCurrentRow(GridMaster, [this](int row) { showDetail(row); });
    // The material costs on show belong to the former rule, so they go back to 0 until the next
    // calculation. The signal is clicked, which a check set from code does not send, so only the
    // user's own choice resets the column.
    for (QRadioButton *o : {opt01, opt02, opt03})
        connect(o, &QRadioButton::clicked, this, [this] {
            for (int r = 0; r < GridMaster->rowCount(); ++r)
                put(GridMaster, r, 2, QStringLiteral("0"));
        });
    connect(cmdMenu, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            // The right is tested at each click, before the menu is created, so a refused user
            // gets the message and no window.
            if (!m_session.access.allows(4, 3)) {
                ui::Messages::info(AccessLevels::defaultRefusal());
                return;
            }
            // A null result opens nothing. A menu that does open deletes itself when closed.
            if (QWidget *w = ui::ScreenRegistry::instance().create(QStringLiteral("FrmMenuNew"), m_session, this)) {
                w->setAttribute(Qt::WA_DeleteOnClose);
                w->show();
            }
        });
    });

    // The list is loaded last because filling it can change the current row, and showDetail then
    // reads the date box and the rule buttons, which must exist by then.
    ui::guarded(QStringLiteral("  "), [this] {
        const auto dishes = CostPrice(m_session).producedDishes();
        // With no dishes the grid keeps no rows, so a later calculate writes no cost cells and
        // showDetail has no row to read.
        if (dishes.isEmpty()) {
            ui::Messages::warning(
                lit(u"ابتدا بايد مواد متشكله را براي اقلام توليدي خود تعيين نموده و سپس قيمت تمام شده را انتخاب نماييد"));
            return;
        }
        // Each price heading a sentence on two lines over its figures.
        const QVector<ui::GridColumn> columns{{QStringLiteral("Name"), lit(u"نام كالاي توليد شده"), 1500},
                                              {QStringLiteral("Sale"), lit(u"قيمت فروش"), 1000},
                                              {QStringLiteral("Material"), lit(u"قيمت تمام شده\nبراساس مواد اوليه"), 1000},
                                              {QStringLiteral("Fixed"), lit(u"قيمت تمام شده\nبا تاثير هزينه ثابت"), 1000},
                                              {QStringLiteral("Variable"), lit(u"قيمت تمام شده\nبا تاثير هزينه متغير"), 1000},
                                              {QStringLiteral("Code"), QString(), 0},
                                              {QStringLiteral("Both"), lit(u"قيمت تمام شده با\nتاثير هزينه ثابت و متغير"), 1000},
                                              {QStringLiteral("Profit"), lit(u"سود ناخالص\nفروش روزانه"), 1000}};
        // The position in `columns` is the grid column that the rest of the form addresses by
        // number: 1 the sale price, 2 to 4, 6 and 7 the results, 5 the code. Column 5 has no
        // heading and no width, yet showDetail depends on it. Moving an entry means changing those
        // numbers too.
        ui::setupGrid(GridMaster, columns);
        GridMaster->setRowCount(int(dishes.size()));
        // Row r holds dish r of the list. Calculate relies on that order when it puts its results
        // back.
        for (int r = 0; r < dishes.size(); ++r) {
            put(GridMaster, r, 0, dishes[r].name);
            put(GridMaster, r, 1, formatAmountOrBlank(dishes[r].salePrice));
            put(GridMaster, r, 5, QString::number(dishes[r].code));
        }
        ui::fitColumns(GridMaster, columns);
        // The prices whole at the largest a price and a cost reach, before a calculation fills them.
        ui::fitColumnTo(GridMaster, 1, columns.at(1).twips, {figures::longestText(figures::Kind::Price)});
        // These are the columns calculate fills. They are still empty here, so their width comes
        // from the longest total there can be and not from their contents.
        for (int c : {2, 3, 4, 6, 7})
            ui::fitColumnTo(GridMaster, c, columns.at(c).twips, {figures::longestText(figures::Kind::Total)});
        ui::keepColumnsInView(GridMaster);
    });
}

// Gives the price basis as a plain int, so the header needs no definition of PriceRule; both
// callers cast it back.
int FrmGheaymat::rule() const
{
    // The average is the fallback: it holds for opt03 and would also hold if no button were
    // checked.
    return int(opt01->isChecked() ? PriceRule::Last : opt02->isChecked() ? PriceRule::Highest : PriceRule::WeightedAverage);
}

void FrmGheaymat::calculate()
{
    ui::guarded(QStringLiteral("  "), [this] {
        // An unchosen month has index -1, which would go on as month 0 below; the empty text stops
        // it here.
        if (cmbMonth->currentText().isEmpty()) {
            ui::Messages::refuse(lit(u"ماه مبناي هزينه ها را تعيين نماييد"));
            return;
        }
        CostInput in;
        // The box counts from 0 and the months from 1: the first entry, index 0, gives month 1.
        in.month = cmbMonth->currentIndex() + 1;
        in.baseDate = txtDateAzAmar->text();
        in.rule = PriceRule(rule());
        in.fixedOverhead = chk02->isChecked();
        in.variableOverhead = chk03->isChecked();
        in.grossProfit = chkSodeNakhales->isChecked();
        const CostResult result = CostPrice(m_session).compute(in);
        // A month without sales only brings a warning. The run goes on, and the material cost is
        // still written for each dish.
        if (result.noSales)
            ui::Messages::warning(lit(u"هيچ فروشي در ماه انتخابي ثبت نگرديده است"));
        // A total of zero or below is shown as a plain 0.
        lblSabet->setText(result.fixedTotal > 0 ? formatAmount(result.fixedTotal) : QStringLiteral("0"));
        lblMotaghayer->setText(result.variableTotal > 0 ? formatAmount(result.variableTotal) : QStringLiteral("0"));
        // Set on each run, so a total shown by an earlier run disappears once its overhead is no
        // longer asked for.
        lblSabet->setVisible(in.fixedOverhead);
        lblMotaghayer->setVisible(in.variableOverhead);
        // Results are matched to dishes by position, not by code, so compute has to return them in
        // the order of producedDishes. The double bound keeps the loop inside both the grid and
        // the results if their lengths differ.
        for (int r = 0; r < GridMaster->rowCount() && r < result.rows.size(); ++r) {
            const CostRow &c = result.rows[r];
            put(GridMaster, r, 2, formatAmountOrBlank(c.material));
            if (c.sold) {
                put(GridMaster, r, 3, formatAmountOrBlank(c.withFixed));
                put(GridMaster, r, 4, formatAmountOrBlank(c.withVariable));
                put(GridMaster, r, 6, formatAmountOrBlank(c.withBoth));
            }
            if (in.grossProfit)
                put(GridMaster, r, 7, formatAmountOrBlank(c.grossProfit));
        }
    });
}

// Works without a calculation before it: the recipe is priced afresh from the date and rule now in
// the boxes.
void FrmGheaymat::showDetail(int row)
{
    ui::guarded(QStringLiteral("  "), [&] {
        // The row is -1 when no row is current, and the item is null when the code cell was never
        // filled.
        if (row < 0 || !GridMaster->item(row, 5))
            return;
        const qint64 item = GridMaster->item(row, 5)->text().toLongLong(); // a cell of the list the program filled: a stored item code
        const auto lines = CostPrice(m_session).recipeDetail(item, txtDateAzAmar->text(),
                                                              PriceRule(rule()));
        // Clearing drops the items and headings but keeps the table's size, so columns, headings
        // and row count are all set again.
        GridSubMaster->clear();
        GridSubMaster->setColumnCount(3);
        GridSubMaster->setHorizontalHeaderLabels({lit(u"نام ماده"), lit(u"مقدار"), lit(u"مبلغ")});
        GridSubMaster->setRowCount(int(lines.size()));
        // Adds up the amounts as read, not their formatted text, so rounding for display does not
        // enter the total.
        double total = 0;
        for (int r = 0; r < lines.size(); ++r) {
            put(GridSubMaster, r, 0, lines[r].name);
            put(GridSubMaster, r, 1, figures::format(lines[r].quantity, figures::Kind::RecipeQuantity));
            put(GridSubMaster, r, 2, formatAmountOrBlank(lines[r].amount));
            total += lines[r].amount;
        }
        lblCur->setText(lit(u" ريال ") + formatAmountOrBlank(total));
    });
}

} // namespace tarvelo::stock
