/*
 * Builds the report tab and runs its report. The toolbar key checks the date range, then the lines
 * are fetched with the filters read from the controls, written into the grid and totalled. The
 * visibility of the grid is the tab's state: it is hidden as soon as a filter changes and shown
 * again only at the end of a successful fill, and printing is allowed only while it is shown. The
 * code boxes fill the name labels beside them through look-ups or pickers, but the filter itself
 * uses the codes.
 */
#include "stock/documents/DocumentReportTab.h"
#include "common/text/Literal.h"
#include "common/core/Reader.h"
#include "app/definitions/GoodsPicker.h"
#include "cash/core/Expenses.h"
#include "cash/expenses/FieldKeys.h"
#include "cash/ui/Pickers.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "stock/core/DocumentService.h"
#include "stock/core/StockTexts.h"
#include "stock/printouts/RptAnbarAsnad.h"
#include "stock/ui/FormParts.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::stock {

namespace {

using ui::named;

// The column order is a contract with two other places: the cell list in fill() is written in the
// same order, and the constructor picks the headings of the totals by index.
const QVector<ui::GridColumn> &reportColumns()
{
    static const QVector<ui::GridColumn> c{{{}, lit(u"رديف"), 400},          {{}, lit(u"عامل"), 2000},
                                           {{}, lit(u"تاريخ"), 1000},        {{}, lit(u"كد كالا"), 0},
                                           {{}, lit(u"شرح كالا"), 2500},     {{}, lit(u"واحد"), 900},
                                           {{}, lit(u"مقدار/تعداد"), 900},   {{}, lit(u"ريال واحد"), 1200},
                                           {{}, lit(u"ريال كل"), 1200},      {{}, lit(u"شماره سند"), 0},
                                           {{}, lit(u"انبار"), 0}};
    return c;
}

} // namespace

DocumentReportTab::DocumentReportTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    cmbSanad = named(new QComboBox, "cmbSanad");
    // The chosen text, not the index, decides in filter() between purchases and consumption, so
    // the items have to come from the same text functions that are compared there.
    cmbSanad->addItems({texts::purchaseTitle(), texts::consumptionTitle()});
    ui::chooseFromListOnly(cmbSanad);
    optRepAmel = named(new QRadioButton(lit(u"گزارش براساس عامل")), "optRepAmel");
    optRepKala = named(new QRadioButton(lit(u"گزارش براساس كالا")), "optRepKala");
    optRepAmel->setChecked(true);
    txtRepDateAz = named(new QLineEdit, "txtRepDateAz");
    txtRepDateTa = named(new QLineEdit, "txtRepDateTa");
    cmdRepDateAz = named(new QPushButton(QStringLiteral("...")), "cmdRepDateAz");
    cmdRepDateTa = named(new QPushButton(QStringLiteral("...")), "cmdRepDateTa");
    txtRepCodeAmel = named(new QLineEdit, "txtRepCodeAmel");
    ui::codeBox(txtRepCodeAmel);
    cmdRepAmel = named(new QPushButton(QStringLiteral("...")), "cmdRepAmel");
    lblRepAmel = named(new QLabel, "lblRepAmel");
    txtRepCodeKala = named(new QLineEdit, "txtRepCodeKala");
    ui::columnCodeBox(txtRepCodeKala, db::Role::Main, QStringLiteral("Res_tblAnbarSanadSub"), QStringLiteral("CodeKala"));
    cmdRepCodeKala = named(new QPushButton(QStringLiteral("...")), "cmdRepCodeKala");
    lblRepKala = named(new QLabel, "lblRepKala");
    cmbRepSort = named(new QComboBox, "cmbRepSort");
    // The order counts: filter() takes index 0 as sorting by date and the other entry as sorting
    // by goods.
    cmbRepSort->addItems({lit(u"تاريخ"), lit(u"كالا")});
    ui::chooseFromListOnly(cmbRepSort);
    tblRepFilter = filterToolbar("tblRepFilter", this, [this](const QString &k) { press(k); });
    GridRep = named(new QTableWidget, "GridRep");
    lblSumMeghdar = named(new QLabel, "lblSumMeghdar");
    lblSumVahed = named(new QLabel, "lblSumVahed");
    lblSumCol = named(new QLabel, "lblSumCol");
    cmdRepPrint = named(new QPushButton(lit(u"چاپ")), "cmdRepPrint");

    auto *kind = new QGroupBox(lit(u"نوع گزارش"));
    auto *kg = new QGridLayout(kind);
    addLabelled(kg, 0, 0, lit(u"نوع سند"), cmbSanad);
    kg->addWidget(optRepAmel, 1, 0, 1, 2);
    kg->addWidget(optRepKala, 2, 0, 1, 2);
    auto *filters = new QGroupBox(lit(u"فيلتر براساس"));
    auto *fg = new QGridLayout(filters);
    addLabelled(fg, 0, 0, lit(u"از تاريخ"), txtRepDateAz);
    fg->addWidget(cmdRepDateAz, 0, 2);
    addLabelled(fg, 0, 3, lit(u"تا"), txtRepDateTa);
    fg->addWidget(cmdRepDateTa, 0, 5);
    addLabelled(fg, 1, 0, lit(u"كد و نام عامل"), txtRepCodeAmel);
    fg->addWidget(cmdRepAmel, 1, 2);
    fg->addWidget(lblRepAmel, 1, 3, 1, 3);
    addLabelled(fg, 2, 0, lit(u"كد و نام كالا"), txtRepCodeKala);
    fg->addWidget(cmdRepCodeKala, 2, 2);
    fg->addWidget(lblRepKala, 2, 3, 1, 3);
    auto *sort = new QGroupBox(lit(u"مرتب براساس"));
    auto *sg = new QVBoxLayout(sort);
    sg->addWidget(cmbRepSort);
    auto *top = new QHBoxLayout;
    top->addWidget(kind);
    top->addWidget(filters);
    top->addWidget(sort);
    top->addWidget(tblRepFilter);
    auto *sums = new QHBoxLayout;
    sums->addWidget(cmdRepPrint);
    sums->addStretch();
    // Each total named after the column it adds up.
    const auto &columns = reportColumns();
    // The numbers are indexes into reportColumns(), counted from 0: 6 is the quantity, 7 the unit
    // price and 8 the line amount. Inserting a column before them means moving these as well.
    for (const auto &[sum, column] : {std::pair{lblSumMeghdar, 6}, std::pair{lblSumVahed, 7}, std::pair{lblSumCol, 8}}) {
        sums->addWidget(new QLabel(lit(u"جمع ") + columns[column].heading));
        sums->addWidget(sum);
        sums->addSpacing(12);
    }
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(top);
    outer->addWidget(GridRep, 1);
    outer->addLayout(sums);
    ui::setupGrid(GridRep, reportColumns());

    // Any change of a filter makes the shown result stale.
    for (QComboBox *c : {cmbSanad, cmbRepSort})
        connect(c, &QComboBox::activated, this, [this] { hideResult(); });
    // clicked reports a press by the user and is not sent by setChecked, so code that switches a
    // button has to call hideResult() itself.
    for (QRadioButton *o : {optRepAmel, optRepKala})
        connect(o, &QRadioButton::clicked, this, [this] { hideResult(); });
    // textChanged also fires when code sets the text. Picking a goods item, taking today's date or
    // resetting the filters therefore hides an old result without further calls.
    for (QLineEdit *e : {txtRepDateAz, txtRepDateTa, txtRepCodeAmel, txtRepCodeKala})
        connect(e, &QLineEdit::textChanged, this, [this] { hideResult(); });

    auto *keys = new cash::FieldKeys(this);
    // The pair is unpacked into named pointers so that the lambda can capture the box by value;
    // the loop variable is gone by the time the button is pressed.
    for (auto boxAndButton : {std::pair{txtRepDateAz, cmdRepDateAz}, std::pair{txtRepDateTa, cmdRepDateTa}}) {
        QLineEdit *box = boxAndButton.first;
        QPushButton *button = boxAndButton.second;
        calendar::dateBox(box);
        calendar::attachDateCheck(box);
        // One action for both ways in: the button and F7 put the session's working date into the
        // box and select it, so that typing replaces it.
        const auto today = [this, box] {
            box->setText(m_session.workingDate);
            box->setFocus();
            box->selectAll();
        };
        connect(button, &QPushButton::clicked, this, today);
        keys->onF7(box, today);
    }
    // Enter walks through the filters: from date, to date, party, goods and back to the from date.
    // The two code boxes run their look-up first, and it moves the focus on only when the code is
    // accepted or left empty.
    keys->onEnter(txtRepDateAz, txtRepDateTa);
    keys->onEnter(txtRepDateTa, txtRepCodeAmel);
    keys->onEnter(txtRepCodeAmel, [this] { ui::guarded(QStringLiteral("  "), [this] { lookUpParty(); }); });
    keys->onEnter(txtRepCodeKala, [this] { ui::guarded(QStringLiteral("  "), [this] { lookUpGoods(); }); });
    connect(cmdRepCodeKala, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            // Closing the picker without a choice leaves the code and the name as they were; the
            // focus returns to the box in either case.
            if (const auto picked = app::definitions::pickGoods(m_session, 105, this)) {
                txtRepCodeKala->setText(QString::number(picked->code));
                lblRepKala->setText(picked->name);
            }
            txtRepCodeKala->setFocus();
        });
    });
    // The customer register is the picker here: its subscription number
    // filters the party code, and closing it without a choice writes 0.
    connect(cmdRepAmel, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            const auto picked = cash::pickCustomer(m_session, this);
            txtRepCodeAmel->setText(QString::number(picked ? qint64(picked->code) : 0));
            // The label is written in both cases, so a name from an earlier choice does not stay
            // beside the code 0.
            lblRepAmel->setText(picked ? picked->name : QString());
            txtRepCodeKala->setFocus();
        });
    });
    connect(cmdRepPrint, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral("  "), [this] { print(); }); });
    // Comes last because it writes into the controls made above and hides the grid: the tab opens
    // with the whole fiscal year as its range and no result.
    resetFilters();
}

// Takes the texts as typed and checks nothing. fill() and print() both call it, so the screen and
// the paper follow the same filters.
LineReportFilter DocumentReportTab::filter() const
{
    LineReportFilter f;
    f.purchases = cmbSanad->currentText() == texts::purchaseTitle();
    f.byParty = optRepAmel->isChecked();
    f.thenByDate = cmbRepSort->currentIndex() == 0;
    f.dateFrom = txtRepDateAz->text();
    f.dateTo = txtRepDateTa->text();
    f.partyCode = txtRepCodeAmel->text();
    f.goodsCode = txtRepCodeKala->text();
    return f;
}

// isHidden() tells whether the grid itself was hidden, not whether it can be seen now. A result
// therefore still counts while another tab is in front, where isVisible() would be false.
bool DocumentReportTab::hasResult() const { return !GridRep->isHidden(); }

void DocumentReportTab::hideResult()
{
    GridRep->hide();
    for (QLabel *l : {lblSumMeghdar, lblSumVahed, lblSumCol})
        l->setText(QStringLiteral("0"));
}

// Handles the toolbar's two keys and ignores any other. The range is checked before fill(), so a
// refused range leaves the present result as it is.
void DocumentReportTab::press(const QString &key)
{
    ui::guarded(QStringLiteral(" Toolbar1_ButtonClick "), [&] {
        if (key == QStringLiteral("UndoFillter")) {
            resetFilters();
            return;
        }
        if (key != QStringLiteral("Fillter"))
            return;
        if (txtRepDateAz->text().isEmpty() || txtRepDateTa->text().isEmpty()) {
            ui::Messages::warning(lit(u"بدون تعيين تاريخ گزارشگيري ممکن نمي باشد"));
            if (txtRepDateAz->text().isEmpty())
                txtRepDateAz->setFocus();
            if (txtRepDateTa->text().isEmpty())
                txtRepDateTa->setFocus();
            return;
        }
        // The dates are compared as texts, which gives calendar order only because year, month and
        // day stand in that order with leading zeros: "1403/02/01" comes after "1403/01/31". Equal
        // dates pass and report a single day.
        if (txtRepDateAz->text() > txtRepDateTa->text()) {
            ui::Messages::warning(lit(u"محدوده تاريخ انتخابي صحيح نمي باشد"));
            txtRepDateAz->setFocus();
            return;
        }
        fill();
    });
}

void DocumentReportTab::fill()
{
    // Hidden before the query runs: if reading fails, the exception leaves no old lines that could
    // be taken for the new result.
    hideResult();
    const QVector<QSqlRecord> lines = reportLines(m_session.main(), m_session.fiscalYear.toInt(), filter());
    // Read once into a hash instead of once for each line. A party code that is not in it gives an
    // empty name.
    const QHash<qint64, QString> parties = partyNames(m_session.main(), PartyNaming::ByPersonFlag);
    GridRep->clearContents();
    // With no line the grid still shows one empty row.
    GridRep->setRowCount(std::max<int>(1, int(lines.size())));
    double quantity = 0, unit = 0, amount = 0;
    for (int r = 0; r < lines.size(); ++r) {
        const QSqlRecord &l = lines[r];
        // Rounded before it is both shown and added, so the quantity total adds the very figures
        // in the column.
        const double q = roundHalfEven(l.value(QStringLiteral("Meghdar")).toDouble(), 3);
        const double v = l.value(QStringLiteral("MablaghVahed")).toDouble();
        const double a = l.value(QStringLiteral("MablaghCol")).toDouble();
        // One text for each entry of reportColumns(), in the same order.
        const QStringList cells{QString::number(r + 1),
                                parties.value(l.value(QStringLiteral("CodeAmel")).toLongLong()),
                                l.value(QStringLiteral("DateSanad")).toString(),
                                l.value(QStringLiteral("CodeKala")).toString(),
                                l.value(QStringLiteral("DescKala")).toString(),
                                l.value(QStringLiteral("VahedKala")).toString(),
                                formatPlain(q),
                                formatAmountOrBlank(v),
                                formatAmountOrBlank(a),
                                l.value(QStringLiteral("R_NumberSanad")).toString(),
                                l.value(QStringLiteral("NameAnbar")).toString()};
        for (int c = 0; c < cells.size(); ++c)
            GridRep->setItem(r, c, ui::readOnlyCell(cells[c]));
        quantity += q;
        unit += v;
        amount += a;
    }
    ui::fitColumns(GridRep, reportColumns());
    lblSumMeghdar->setText(formatPlain(quantity));
    lblSumVahed->setText(formatAmountOrBlank(unit));
    lblSumCol->setText(formatAmountOrBlank(amount));
    // The last step, since showing the grid is what makes hasResult() true: the cells and totals
    // are complete by then.
    GridRep->show();
}

// Restores the codes, names and dates but leaves the document kind, the grouping and the sort
// order as chosen. For fiscal year 1403 the range starts at 1403/01/01; its end is calculated,
// because the last month of a Jalali year has 29 or 30 days.
void DocumentReportTab::resetFilters()
{
    txtRepCodeAmel->clear();
    lblRepAmel->clear();
    txtRepCodeKala->clear();
    lblRepKala->clear();
    txtRepDateAz->setText(m_session.fiscalYear + QStringLiteral("/01/01"));
    txtRepDateTa->setText(calendar::jalaliYearEnd(m_session.fiscalYear.toInt()));
    // Needed beside the textChanged connections: boxes that already hold these values send no
    // signal, and the result would stay.
    hideResult();
}

// Fills in the name for a typed party code. An empty box is no error but leads on to the picker
// button; an unusable code is reported and selected, so that the next typing replaces it.
void DocumentReportTab::lookUpParty()
{
    if (txtRepCodeAmel->text().isEmpty()) {
        cmdRepAmel->setFocus();
        return;
    }
    // A code that is no code names no party.
    const reader::CodeReading code = reader::code(txtRepCodeAmel->text(), QString());
    // An unreadable code and an unknown party both end as nullopt and so share one message.
    const auto name = code.ok() ? cash::activePartyName(m_session, code.value) : std::nullopt;
    if (!name) {
        ui::Messages::warning(texts::badPartyCode());
        txtRepCodeAmel->setFocus();
        txtRepCodeAmel->selectAll();
        return;
    }
    lblRepAmel->setText(*name);
    txtRepCodeKala->setFocus();
}

// The goods filter is optional: an empty box skips the look-up and goes on to the from date. An
// unknown code is reported and the focus stays, but the text is not cleared, so the filter still
// holds it.
void DocumentReportTab::lookUpGoods()
{
    if (!txtRepCodeKala->text().isEmpty()) {
        const reader::CodeReading code = reader::code(txtRepCodeKala->text(), QString());
        const auto goods = code.ok() ? DocumentService(m_session).activeGoods(code.value) : std::nullopt;
        if (!goods) {
            ui::Messages::warning(lit(u"كد وارد شده معتبر نمي باشد"));
            txtRepCodeKala->setFocus();
            return;
        }
        lblRepKala->setText(goods->value(0).toString());
    }
    txtRepDateAz->setFocus();
}

void DocumentReportTab::print()
{
    if (!hasResult()) {
        ui::Messages::info(lit(u"هيچ انتخابي براي گزارش انجام نشده است"));
        return;
    }
    // Passes the filters and not the grid's rows. They still describe what is shown, because any
    // change to them would have hidden the grid and ended in the message above.
    printouts::showRptAnbarAsnad(m_session, filter(), this);
}

} // namespace tarvelo::stock
