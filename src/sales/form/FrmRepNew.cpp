/*
 * Builds a dialog that offers a list of reports, shows the boxes the picked report needs and opens
 * its preview. Control runs in a fixed order: a change of the current row in GridRep leads to
 * chooseReport, then apply reveals the print button, then showReport reads the boxes and builds
 * the layout. The current row of GridRep is the one record of which report is active, and the
 * later steps read it back through chosenReport. An edit in a watched box runs invalidate, which
 * hides the print button again, so apply has to be pressed once more before showing.
 */
#include "sales/form/FrmRepNew.h"
#include "common/ui/CurrentRow.h"
#include "sales/core/SalesFilter.h"
#include "common/calendar/DateCheck.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/CustomerBoxes.h"
#include "sales/layouts/RepNewLayouts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantMap>

namespace tarvelo::sales {

namespace {

// The name is a reference, so a row may only be built from a string that outlives it; a temporary
// would dangle once the row is stored in the vector.
struct ChooserRow {
    const QString &name;
    const char *paper;
};

// One key for two uses: the constructor asks the registry for it to decide whether row 6 can be
// chosen, and showReport creates the screen under it. Both must name the same screen.
const QString kReservationLayout = QStringLiteral("RepNewRezerv01");

// Twips to pixels at 96 dpi.
int px(int twips) { return twips / 15; }

} // namespace

frmRepNew::frmRepNew(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    // Asked before a widget is built, and again in showReport, since the form can stay open
    // between the two.
    requireSalesAccess(session);
    using namespace txt;
    setObjectName(QStringLiteral("frmRepNew"));
    setWindowTitle(kRepNewCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *v = new QVBoxLayout(this);

    GridRep = ui::named(new QTableWidget(this), "GridRep");
    GridRep->setColumnCount(4);
    GridRep->setHorizontalHeaderLabels({QString(), QString(), kReportName, kChooserPaper});
    GridRep->verticalHeader()->hide();
    GridRep->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridRep->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridRep->setSelectionMode(QAbstractItemView::SingleSelection);
    // Widths in twips, turned into pixels by whole division: 350 gives 23, 400 gives 26, 5700
    // gives 380 and 1000 gives 66.
    const int widths[4] = {350, 400, 5700, 1000};
    for (int c = 0; c < 4; ++c)
        GridRep->setColumnWidth(c, px(widths[c]));
    // The position in this list is the report's number less one, and the number decides what
    // chooseReport and showReport do. Moving or inserting a row here renumbers the reports after
    // it.
    const QVector<ChooserRow> rows = {{kRepNew1, "A4"}, {kRepNew2, "A4"}, {kRepNew3, "A4"}, {kRepNew4, "8cm"},
                                      {kRepNew5, "8cm"}, {kRepNew6, "A4"}, {kRepNew7, "A4"}};
    GridRep->setRowCount(int(rows.size()));
    // Asked once per form: a layout registered after this point leaves row 6 disabled until the
    // form is built anew.
    const bool reservations = ui::ScreenRegistry::instance().has(kReservationLayout);
    for (int r = 0; r < rows.size(); ++r) {
        const QString number = QString::number(r + 1);
        // Rows 2 to 5 have no layout; the reservation row waits for its layout.
        const bool usable = number == u"1" || number == u"7" || (number == u"6" && reservations);
        // Column 1 carries the number as text. chosenReport reads it from there, so the column
        // order is more than a matter of looks.
        const QStringList texts = {QString(), number, rows[r].name, QString::fromLatin1(rows[r].paper)};
        for (int c = 0; c < 4; ++c) {
            auto *item = new QTableWidgetItem(texts[c]);
            if (!usable)
                item->setFlags(Qt::NoItemFlags);
            GridRep->setItem(r, c, item);
        }
    }
    // The seven reports in view without scrolling the list.
    ui::keepRowsInView(GridRep, GridRep->rowCount());
    v->addWidget(GridRep);

    SSFrame1 = ui::named(new QGroupBox(this), "SSFrame1");
    auto *g = new QGridLayout(SSFrame1);
    const QStringList captions = {kFromDate, kToDate, kHeadCashBox, kCaptionMeal, kHeadUser, kCaptionServe,
                                  kCaptionCustomerType, kCaptionCustomer, kCaptionGoods, kCaptionCategory, kSortCaption, kChoose};
    // The label names count from one with two digits, so index 0 is lbl01 and index 11 is lbl12.
    // The rest of the class addresses labels by index, for instance 7 for the customer and 10 for
    // the sort, so the order of the captions must stay.
    for (int i = 0; i < 12; ++i)
        m_labels[i] = ui::namedLabel(SSFrame1, QStringLiteral("lbl%1").arg(i + 1, 2, 10, QLatin1Char('0')), captions[i]);
    // A name typed or chosen; or, not `typed`, one chosen from the list only.
    auto combo = [this](const char *name, bool typed) {
        auto *c = ui::named(new QComboBox(SSFrame1), name);
        ui::wordsBox(c);
        if (!typed)
            ui::chooseFromListOnly(c);
        return c;
    };
    txtRepDateAz = ui::namedLineEdit(SSFrame1, QStringLiteral("txtRepDateAz"));
    txtRepDateTa = ui::namedLineEdit(SSFrame1, QStringLiteral("txtRepDateTa"));
    calendar::dateBox(txtRepDateAz, kFromDate.trimmed());
    calendar::dateBox(txtRepDateTa, kToDate.trimmed());
    cmbRepCodeMoshtari = ui::namedLineEdit(SSFrame1, QStringLiteral("cmbRepCodeMoshtari"));
    ui::codeBox(cmbRepCodeMoshtari, kHeadCustomerCode);
    cmbRepNameMoshtari = ui::namedLineEdit(SSFrame1, QStringLiteral("cmbRepNameMoshtari"));
    ui::wordsBox(cmbRepNameMoshtari, 255);
    cmdViewM = ui::namedButton(SSFrame1, QStringLiteral("cmdViewM"), QStringLiteral("..."));
    ui::requireScreen(cmdViewM, QStringLiteral("frmMoshtari"));
    cmbTypeMoshtari = combo("cmbTypeMoshtari", false);
    cmbSelect = combo("cmbSelect", true);
    cmbSort = combo("cmbSort", true);
    // Boxes no report shows: they stay empty, so no layout filters by them.
    cmbRepSandogh = combo("cmbRepSandogh", false);
    cmbUser = combo("cmbUser", false);
    cmbRepZamanSefaresh = combo("cmbRepZamanSefaresh", false);
    cmbRepZamanSefaresh->addItems({kBreakfast, kLunch, kAfternoon, kDinner});
    // Adding items to an empty combo box selects the first one. Without this reset filterFields
    // would report the first meal as a wished filter.
    cmbRepZamanSefaresh->setCurrentIndex(-1);
    cmbRepCodeKala = combo("cmbRepCodeKala", false);
    ui::columnCodeBox(cmbRepCodeKala->lineEdit(), db::Role::Main, QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeGhaza"));
    cmbRepNameKala = combo("cmbRepNameKala", false);
    cmbRepGroup = combo("cmbRepGroup", false);
    cmbDaste = combo("cmbDaste", false);
    cmbDaste->addItems({kBreakfast, kLunch, kAfternoon, kDinner});
    cmbDaste->setCurrentIndex(-1);

    g->addWidget(m_labels[0], 0, 0);
    g->addWidget(txtRepDateAz, 0, 1);
    g->addWidget(m_labels[1], 0, 2);
    g->addWidget(txtRepDateTa, 0, 3);
    g->addWidget(m_labels[7], 1, 0);
    g->addWidget(cmbRepCodeMoshtari, 1, 1);
    g->addWidget(cmdViewM, 1, 2);
    g->addWidget(cmbRepNameMoshtari, 1, 3);
    g->addWidget(m_labels[6], 2, 0);
    g->addWidget(cmbTypeMoshtari, 2, 1);
    g->addWidget(m_labels[11], 3, 0);
    g->addWidget(cmbSelect, 3, 1);
    g->addWidget(m_labels[10], 3, 2);
    g->addWidget(cmbSort, 3, 3);
    // Pairs each box with the index of its label. The six pairs fill grid rows 4 to 9, which
    // leaves row 10 for the two buttons below; the goods name has no label of its own and shares
    // the row of the goods code.
    const std::pair<int, QWidget *> unused[] = {{2, cmbRepSandogh}, {3, cmbRepZamanSefaresh}, {4, cmbUser}, {5, cmbRepGroup},
                                                {8, cmbRepCodeKala}, {9, cmbDaste}};
    int row = 4;
    for (const auto &[label, box] : unused) {
        g->addWidget(m_labels[label], row, 0);
        g->addWidget(box, row, 1);
        if (box == cmbRepCodeKala)
            g->addWidget(cmbRepNameKala, row, 2);
        ++row;
    }
    cmdView = ui::namedButton(SSFrame1, QStringLiteral("cmdView"), kApply);
    cmdRepReport = ui::namedButton(SSFrame1, QStringLiteral("cmdRepReport"), kShowPrint);
    g->addWidget(cmdView, row, 0, 1, 2);
    g->addWidget(cmdRepReport, row, 2, 1, 2);
    v->addWidget(SSFrame1);

    GridView = ui::named(new QTableWidget(this), "GridView");
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(GridView, 1);

    // The complete set that hideFilters hides. A new filter control has to be added here too, or
    // it stays in view for reports that do not use it.
    m_filterControls = {txtRepDateAz, txtRepDateTa, cmbRepSandogh, cmbRepZamanSefaresh, cmbUser, cmbRepGroup, cmbTypeMoshtari,
                        cmbRepCodeMoshtari, cmdViewM, cmbRepNameMoshtari, cmbRepCodeKala, cmbRepNameKala, cmbDaste, cmdView,
                        cmdRepReport, cmbSort, cmbSelect};
    for (QLabel *l : m_labels)
        m_filterControls << l;
    hideFilters();

    // A changed box makes the shown result stale.
    for (QLineEdit *e : {txtRepDateAz, txtRepDateTa, cmbRepCodeMoshtari, cmbRepNameMoshtari})
        connect(e, &QLineEdit::textChanged, this, [this] { invalidate(); });
    for (QComboBox *c : {cmbRepSandogh, cmbUser, cmbRepZamanSefaresh, cmbRepGroup, cmbRepCodeKala, cmbRepNameKala, cmbDaste})
        connect(c, &QComboBox::editTextChanged, this, [this] { invalidate(); });
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so refilling
    // these two boxes in chooseReport does not count as an edit.
    for (QComboBox *c : {cmbSelect, cmbSort})
        connect(c, &QComboBox::activated, this, [this] { invalidate(); });
    // An emptied code takes the name with it, because showReport hands the name to the layout
    // apart from the filter. This also runs when the focus leaves a code box that was empty all
    // along, so a name typed without a code is dropped.
    connect(cmbRepCodeMoshtari, &QLineEdit::editingFinished, this, [this] {
        if (cmbRepCodeMoshtari->text().isEmpty())
            cmbRepNameMoshtari->clear();
    });
    ui::followCurrentRow(GridRep, [this](int r) { ui::guarded(ui::kBlankLabel, [&] { chooseReport(r); }); });
    connect(cmdView, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { apply(); }); });
    connect(cmdRepReport, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { showReport(); }); });
    connect(cmdViewM, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCustomer(); }); });
    resize(760, 620);
}

// A disabled row counts as no choice and gives an empty string, just like no current row, so
// callers that compare with a number simply do nothing.
QString frmRepNew::chosenReport() const
{
    const int r = GridRep->currentRow();
    if (r < 0 || !(GridRep->item(r, 1)->flags() & Qt::ItemIsEnabled))
        return {};
    return GridRep->item(r, 1)->text();
}

void frmRepNew::hideFilters()
{
    for (QWidget *w : m_filterControls)
        w->hide();
}

// clear() removes the cells but keeps the table's dimensions, hence the two counts set to zero.
void frmRepNew::invalidate()
{
    cmdRepReport->hide();
    GridView->clear();
    GridView->setRowCount(0);
    GridView->setColumnCount(0);
}

void frmRepNew::chooseReport(int row)
{
    // Callers may pass any number: a row out of range or a disabled one leaves the form as it was.
    if (row < 0 || row >= GridRep->rowCount() || !(GridRep->item(row, 1)->flags() & Qt::ItemIsEnabled))
        return;
    // Must come before chosenReport, which reads the current row. On a direct call with a row that
    // is not current yet, the number would otherwise be that of the former report.
    GridRep->setCurrentCell(row, 1);
    const QString number = chosenReport();
    // Everything goes first, then the report's own boxes come back, so nothing is left over from
    // the report chosen before. The print button goes as well and waits for apply.
    hideFilters();
    for (QWidget *w : std::initializer_list<QWidget *>{m_labels[0], m_labels[1], txtRepDateAz, txtRepDateTa})
        w->show();
    // Only an empty date gets the working date, so a range already typed carries over from one
    // report to the next.
    for (QLineEdit *date : {txtRepDateAz, txtRepDateTa})
        if (date->text().isEmpty())
            date->setText(m_session.workingDate);
    if (number == u"1" || number == u"6")
        for (QWidget *w : std::initializer_list<QWidget *>{m_labels[7], cmbRepCodeMoshtari, cmdViewM, cmbRepNameMoshtari})
            w->show();
    if (number == u"6") {
        using namespace txt;
        m_labels[6]->show();
        cmbTypeMoshtari->show();
        cmbTypeMoshtari->clear();
        cmbTypeMoshtari->addItems(SalesList(m_session).lookups().customerTypes);
        // The customer type starts without a choice, while sort and grouping below start on their
        // first entry, since showReport passes their texts on as they stand.
        cmbTypeMoshtari->setCurrentIndex(-1);
        cmbSort->clear();
        cmbSort->addItems({kSortDateName, kSortCountUp, kSortCountDown});
        cmbSort->setCurrentIndex(0);
        cmbSelect->clear();
        cmbSelect->addItems({kGroupByDish, kGroupByCustomer, kGroupByType, kGroupByTypeName});
        cmbSelect->setCurrentIndex(0);
        for (QWidget *w : std::initializer_list<QWidget *>{m_labels[10], cmbSort, m_labels[11], cmbSelect})
            w->show();
    }
    cmdView->show();
}

// Runs no query. It only reveals the print button; the boxes are read later, in showReport.
void frmRepNew::apply()
{
    const QString number = chosenReport();
    if (number == u"1" || number == u"6" || number == u"7")
        cmdRepReport->show();
}

SalesFilterFields frmRepNew::filterFields() const
{
    SalesFilterFields f;
    f.dateFrom = txtRepDateAz->text();
    f.dateTo = txtRepDateTa->text();
    f.cashBoxName = cmbRepSandogh->currentText();
    f.orderTaker = cmbUser->currentText();
    f.mealTime = cmbRepZamanSefaresh->currentText();
    f.customerType = cmbTypeMoshtari->currentText();
    f.customerCode = cmbRepCodeMoshtari->text();
    f.goodsCode = cmbRepCodeKala->currentText();
    // The sort box belongs to report 6, which receives its text directly and does not go through
    // these fields.
    f.sort = SortBy::None;
    return f;
}

void frmRepNew::showReport()
{
    requireSalesAccess(m_session);
    const QString number = chosenReport();
    if (number == u"1") {
        SalesLayoutInput in;
        in.session = &m_session;
        in.filter = SalesFilter::build(m_session, filterFields());
        in.customerName = cmbRepNameMoshtari->text();
        RepNew01 layout(in);
        // The factory holds its own copy of the input, so a layout it builds later has the same
        // filter as the one shown, whatever happens to the boxes meanwhile.
        report::preview(layout, previewButtons([in] { return std::make_unique<RepNew01>(in, true); }, this), this);
    } else if (number == u"7") {
        const QString from = txtRepDateAz->text(), to = txtRepDateTa->text();
        // Captured as a pointer so that the factory refers to the running session instead of
        // copying it; the dates are captured as copies.
        const Session *session = &m_session;
        RepNew07 layout(m_session, from, to);
        report::preview(layout, previewButtons([session, from, to] { return std::make_unique<RepNew07>(*session, from, to); }, this),
                        this);
    } else if (number == u"6") {
        // This report gets its boxes as named values and not as a SalesFilter. The names are an
        // agreement with the registered screen, so a change here needs the same change there.
        const QVariantMap boxes = {{QStringLiteral("DateFrom"), txtRepDateAz->text()},
                                   {QStringLiteral("DateTo"), txtRepDateTa->text()},
                                   {QStringLiteral("CustomerCode"), cmbRepCodeMoshtari->text()},
                                   {QStringLiteral("CustomerType"), cmbTypeMoshtari->currentText()},
                                   {QStringLiteral("Grouping"), cmbSelect->currentText()},
                                   {QStringLiteral("Sort"), cmbSort->currentText()}};
        if (QWidget *w = ui::ScreenRegistry::instance().create(kReservationLayout, m_session, this, boxes))
            w->show();
    }
}

void frmRepNew::pickCustomer()
{
    // Qualified, because the member of the same name hides the free function and would otherwise
    // be the one found.
    const auto picked = sales::pickCustomer(m_session, this);
    // Without a pick both boxes are emptied, so an earlier customer does not survive a cancelled
    // choice.
    cmbRepCodeMoshtari->setText(picked ? QString::number(picked->code) : QString());
    cmbRepNameMoshtari->setText(picked ? picked->name : QString());
}

} // namespace tarvelo::sales
