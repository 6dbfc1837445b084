/*
 * Runs a sales dialog with three tabs, closing, report and statistics, of which the mode opens one
 * and disables the others. On the report tab the boxes pass through filterFields into a
 * SalesFilter, whose listing showList puts into the grid; printReport reads the boxes afresh and
 * does not print from the grid. m_result remembers the state a listing was made from, and a change
 * in a connected box calls resetResult, which hides the listing unless that state has returned.
 * The statistics tab keeps its last result in m_statistic, which fills the table and is later
 * written to a workbook.
 */
#include "sales/form/FrmReportForosh.h"
#include "common/db/WholeNumbers.h"
#include "common/ui/Screens.h"
#include "common/ui/NameLabel.h"
#include "app/shell/FrmWait.h"
#include "common/core/Reader.h"
#include "sales/form/ClosingTab.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/core/ExcelExport.h"
#include "sales/form/WorkbookDialogs.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"
#include "sales/core/StaffMealTable.h"
#include "sales/form/CustomerBoxes.h"
#include "sales/form/SalesListModel.h"
#include "sales/layouts/SalesLayouts.h"
#include "sales/layouts/StaffMealLayouts.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::sales {

namespace {

// Returns the widget under its own type, so it can be created, named and assigned to a typed
// member in one expression.
template <class W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// A name to look for, typed or chosen; or, not `editable`, one chosen from
// the list only, shown as chosen.
QComboBox *combo(QWidget *parent, const QString &name, bool editable)
{
    auto *c = named(new QComboBox(parent), name);
    ui::wordsBox(c);
    if (!editable)
        ui::chooseFromListOnly(c);
    return c;
}

// A code to look for (`most`: the largest its column holds; 0: eighteen digits).
QComboBox *digitCombo(QWidget *parent, const QString &name, qint64 most = 0)
{
    QComboBox *c = combo(parent, name, true);
    // The code rules are attached to the line edit inside the combo, which exists only while the
    // combo is editable; that is why the box is made with `true` above.
    ui::codeBox(c->lineEdit(), {}, false, most);
    return c;
}

// Replaces the items and leaves nothing chosen. Adding to an emptied combo selects its first item,
// and filterFields would then take that item for a filter the user asked for.
void fill(QComboBox *box, const QStringList &items)
{
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// Fourteen columns are fixed: four at the head, the user and nine amounts. The flags insert their
// columns between the customer and the user: place adds two, persons and serve one each, so all
// three together give eighteen.
QVector<ui::GridColumn> orderColumns(bool place, bool persons, bool serve)
{
    using namespace txt;
    QVector<ui::GridColumn> c = {{QStringLiteral("NumSandogh"), kHeadCashBox, 800},
                                 {QStringLiteral("NumberSefaresh"), kHeadInvoiceNo, 1000},
                                 {QStringLiteral("DateSefaresh"), kHeadInvoiceDate, 1000},
                                 {QStringLiteral("NameMoshtari"), kHeadCustomer, 1000}};
    if (place)
        c << ui::GridColumn{QStringLiteral("CodeMahaleSefaresh"), kHeadPlaceCode, 900}
          << ui::GridColumn{QStringLiteral("DescMahaleSefaresh"), kHeadPlace, 1000};
    if (persons)
        c << ui::GridColumn{QStringLiteral("TedadNafarServise"), kHeadPersons, 700, ui::figureCell};
    if (serve)
        c << ui::GridColumn{QStringLiteral("MahalServ"), kHeadServe, 1200};
    auto money = [](const QVariant &v) { return report::formatValue(v, QStringLiteral("#,##0")); };
    c << ui::GridColumn{QStringLiteral("SefareshGirandeh"), kHeadUser, 1000};
    const QVector<std::pair<const char *, QString>> amounts = {
        {"CurSefaresh", kHeadOrderAmount}, {"CurServies", kHeadService}, {"CurHamle", kHeadDelivery},
        {"CurPakage", kHeadPackaging},     {"CurTakhfif", kHeadDiscount}, {"CurTotal", kHeadTotal},
        {"CurEtebari", kHeadCard},         {"CurDaryafti", kHeadReceived}, {"CurBaghi", kHeadRemaining}};
    for (const auto &[field, heading] : amounts)
        c << ui::GridColumn{QString::fromLatin1(field), heading, 800, money};
    return c;
}

// The columns for the listing by goods, one row per line of an invoice. The set is fixed, whereas
// orderColumns depends on the filter boxes.
QVector<ui::GridColumn> lineColumns()
{
    using namespace txt;
    auto money = [](const QVariant &v) { return report::formatValue(v, QStringLiteral("#,##0")); };
    return {{QStringLiteral("DateSefaresh"), kHeadInvoiceDate, 900},
            {QStringLiteral("NumberSefaresh"), kHeadInvoiceNo, 1000},
            {QStringLiteral("NameGhaza"), kHeadDish, 3500},
            {QStringLiteral("TedadSefaresh"), kHeadQuantity, 1100, ui::figureCell},
            {QStringLiteral("MablaghVahesd"), kHeadUnitPrice, 800, money},
            {QStringLiteral("MablaghCol"), kHeadLineAmount, 1200, money},
            {QStringLiteral("VahedSefaresh"), kHeadUnit, 1000}};
}

// A box takes the focus only when it is enabled and shown; otherwise the
// focus stays where it is.
void focusIfReachable(QWidget *box)
{
    if (box->isEnabled() && box->isVisible())
        box->setFocus();
}

} // namespace

// Modes 1, 2 and 3 open the tab at index 0, 1 and 2; another value, such as 0 or 7, falls back to
// index 1, the report. All three pages exist in each mode, but only the open one is loaded with
// data.
FrmReportForosh::FrmReportForosh(Session &session, int mode, QWidget *parent)
    : QDialog(parent), m_session(session), m_mode(mode)
{
    setObjectName(QStringLiteral("FrmReportForosh"));
    setWindowTitle(txt::kFormCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *v = new QVBoxLayout(this);
    SSTab1 = named(new QTabWidget(this), QStringLiteral("SSTab1"));
    m_closingTab = named(new QWidget(SSTab1), QStringLiteral("TabClosing"));
    // The order of the three addTab calls gives the indexes that the mode is mapped to below.
    SSTab1->addTab(m_closingTab, txt::kTabClosing);
    SSTab1->addTab(buildReportTab(), txt::kTabReport);
    SSTab1->addTab(buildStatisticsTab(), txt::kTabStatistics);
    v->addWidget(SSTab1);

    const int tab = (mode >= 1 && mode <= 3) ? mode - 1 : 1;
    for (int i = 0; i < 3; ++i)
        SSTab1->setTabEnabled(i, i == tab);
    SSTab1->setCurrentIndex(tab);
    if (tab == 0) {
        // The closing page is an empty widget until this mode fills it, so `closing` is created in
        // this branch alone and must not be used from the other two.
        closing = new ClosingTab(session, m_closingTab);
        (new QVBoxLayout(m_closingTab))->addWidget(closing);
        ui::guarded(QStringLiteral("  "), [&] { closing->load(); });
    } else if (tab == 1) {
        ui::guarded(QStringLiteral("  "), [&] { loadReportTab(); });
    } else if (tab == 2) {
        // The range covers the whole fiscal year: year 1403 starts at 1403/01/01. The end is
        // computed because the last month of a Jalali year has 29 or 30 days. Nothing is run yet;
        // that waits for the choice of a statistic.
        txtDateAzAmar->setText(session.fiscalYear + QStringLiteral("/01/01"));
        txtDateTaAmar->setText(calendar::jalaliYearEnd(session.fiscalYear.toInt()));
    }
    // Room for the widest tab, the report's list of figures under its range,
    // and all three tab captions, whichever tab is the open one: as wide as
    // a 1024-pixel desktop holds.
    resize(1016, 680);
}

// Creates the widgets first and connects them at the end, so the default ticks and first fills set
// here do not run the handlers. The final switchListMode needs the widgets it touches to exist,
// which is why it comes last.
QWidget *FrmReportForosh::buildReportTab()
{
    using namespace txt;
    // Made without a parent; addTab in the constructor hands it to the tab widget, which then owns
    // it.
    auto *tab = named(new QWidget, QStringLiteral("TabReport"));
    // The range above the report's list, its fields in two columns: beside
    // the range the list's figures had less than half of a 1024-pixel
    // screen, and one column above the list is taller than a 768-pixel one.
    auto *side = new QVBoxLayout(tab);
    auto *v = new QVBoxLayout;
    side->addLayout(v);
    auto *frame = new QGroupBox(kRangeFrame, tab);
    auto *inFrame = new QVBoxLayout(frame);
    auto *columns = new QHBoxLayout;
    inFrame->addLayout(columns);
    const auto [form, second] = ui::formColumns(columns);
    txtRepDateAz = named(new QLineEdit(frame), QStringLiteral("txtRepDateAz"));
    txtRepDateTa = named(new QLineEdit(frame), QStringLiteral("txtRepDateTa"));
    // The dates take any key and are checked on leaving; a rejected text
    // stays, selected, with the focus back in the box.
    calendar::attachDateCheck(txtRepDateAz, true);
    calendar::attachDateCheck(txtRepDateTa, true);
    auto *dates = new QHBoxLayout;
    dates->addWidget(txtRepDateAz);
    dates->addWidget(new QLabel(kToDate, frame));
    dates->addWidget(txtRepDateTa);
    form->addRow(kFromDate, dates);
    cmbRepSandogh = combo(frame, QStringLiteral("cmbRepSandogh"), false);
    form->addRow(kHeadCashBox, cmbRepSandogh);
    cmbUser = combo(frame, QStringLiteral("cmbUser"), false);
    form->addRow(kCaptionUser, cmbUser);
    cmbRepServ = combo(frame, QStringLiteral("cmbRepServ"), false);
    form->addRow(kCaptionServe, cmbRepServ);
    cmbRepZamanSefaresh = combo(frame, QStringLiteral("cmbRepZamanSefaresh"), false);
    fill(cmbRepZamanSefaresh, {kBreakfast, kLunch, kAfternoon, kDinner});
    form->addRow(kCaptionMeal, cmbRepZamanSefaresh);
    cmbRepCodeMahal = digitCombo(frame, QStringLiteral("cmbRepCodeMahal"), db::wholeRange(QStringLiteral("Res_tblMahalSefaresh"), QStringLiteral("CodeMahal")).most);
    lblRepMahal = named(static_cast<QLabel *>(new ui::NameLabel(frame)), QStringLiteral("lblRepMahal")); // a long name gives way, never widening the window
    auto *place = new QHBoxLayout;
    place->addWidget(cmbRepCodeMahal);
    place->addWidget(lblRepMahal, 1);
    form->addRow(kCaptionPlace, place);
    cmbRepCodeMoshtari = digitCombo(frame, QStringLiteral("cmbRepCodeMoshtari"), db::wholeRange(QStringLiteral("Res_tblSefaresh"), QStringLiteral("CodeMoshtari")).most);
    cmbRepNameMoshtari = combo(frame, QStringLiteral("cmbRepNameMoshtari"), true);
    cmdViewM = named(new QPushButton(QStringLiteral("..."), frame), QStringLiteral("cmdViewM"));
    ui::requireScreen(cmdViewM, QStringLiteral("frmMoshtari"));
    auto *customer = new QHBoxLayout;
    customer->addWidget(cmbRepCodeMoshtari);
    customer->addWidget(cmdViewM);
    customer->addWidget(cmbRepNameMoshtari, 1);
    second->addRow(kCaptionCustomer, customer);
    cmbRepCodeKala = digitCombo(frame, QStringLiteral("cmbRepCodeKala"), db::wholeRange(QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeGhaza")).most);
    cmbRepNameKala = combo(frame, QStringLiteral("cmbRepNameKala"), true);
    auto *goods = new QHBoxLayout;
    goods->addWidget(cmbRepCodeKala);
    goods->addWidget(cmbRepNameKala, 1);
    second->addRow(kCaptionGoods, goods);
    cmbRepTedad = combo(frame, QStringLiteral("cmbRepTedad"), false);
    fill(cmbRepTedad, {kEqual, kLess, kMore});
    // The same field description is given to reader::amount in showList, so the box and the reader
    // agree on what a valid number is. Change it in both places.
    txtRepTedad = named(new ui::AmountEdit(personsFilterField(false), frame), QStringLiteral("txtRepTedad"));
    auto *persons = new QHBoxLayout;
    persons->addWidget(cmbRepTedad);
    persons->addWidget(txtRepTedad);
    second->addRow(kCaptionPersons, persons);
    cmbTypeMoshtari = combo(frame, QStringLiteral("cmbTypeMoshtari"), true);
    second->addRow(kCaptionCustomerType, cmbTypeMoshtari);
    cmbDaste = combo(frame, QStringLiteral("cmbDaste"), false);
    second->addRow(kCaptionCategory, cmbDaste);

    auto *payments = new QHBoxLayout;
    optAll = named(new QRadioButton(kAll, frame), QStringLiteral("optAll"));
    optBed = named(new QRadioButton(kOnlyDebtors, frame), QStringLiteral("optBed"));
    optNaqd = named(new QRadioButton(kOnlyCash, frame), QStringLiteral("optNaqd"));
    optPoz = named(new QRadioButton(kOnlyCard, frame), QStringLiteral("optPoz"));
    // The four payment choices exclude each other through this group.
    auto *paymentGroup = new QButtonGroup(frame);
    for (QRadioButton *o : {optAll, optBed, optNaqd, optPoz}) {
        paymentGroup->addButton(o);
        payments->addWidget(o);
    }
    optAll->setChecked(true);
    // The payments and the ticks share a line.
    auto *paymentsAndTicks = new QHBoxLayout;
    paymentsAndTicks->addLayout(payments);
    paymentsAndTicks->addStretch();
    inFrame->addLayout(paymentsAndTicks);
    // The sort buttons have no button group. They exclude each other because they share this frame
    // as their parent, which also keeps them apart from the payment buttons.
    auto *sortFrame = new QGroupBox(kSortFrame, frame);
    auto *sorts = new QHBoxLayout(sortFrame);
    optRepDate = named(new QRadioButton(kSortDate, sortFrame), QStringLiteral("optRepDate"));
    optRepSandogh = named(new QRadioButton(kHeadCashBox, sortFrame), QStringLiteral("optRepSandogh"));
    optRepServ = named(new QRadioButton(kHeadServe, sortFrame), QStringLiteral("optRepServ"));
    optRepMoshtari = named(new QRadioButton(kHeadCustomer, sortFrame), QStringLiteral("optRepMoshtari"));
    optRepKala = named(new QRadioButton(kSortGoods, sortFrame), QStringLiteral("optRepKala"));
    for (QRadioButton *o : {optRepDate, optRepSandogh, optRepServ, optRepMoshtari, optRepKala})
        sorts->addWidget(o);
    optRepDate->setChecked(true);
    inFrame->addWidget(sortFrame);
    chkNoeSabt = named(new QCheckBox(kIncludeTemporary, frame), QStringLiteral("chkNoeSabt"));
    chkNoeSabt->setChecked(true);
    chkRepKalaSale = named(new QCheckBox(kItemMode, frame), QStringLiteral("chkRepKalaSale"));
    chkPrinterHot = named(new QCheckBox(kRollPaper, frame), QStringLiteral("chkPrinterHot"));
    chkRepKala = named(new QCheckBox(kGoodsSold, frame), QStringLiteral("chkRepKala"));
    auto *checks = new QHBoxLayout;
    for (QCheckBox *c : {chkNoeSabt, chkRepKalaSale, chkRepKala, chkPrinterHot})
        checks->addWidget(c);
    paymentsAndTicks->addLayout(checks);
    v->addWidget(frame);

    auto *bar = new QHBoxLayout;
    cmdFillter = named(new QPushButton(kFilter, tab), QStringLiteral("Fillter"));
    cmdUndoFillter = named(new QPushButton(kUndoFilter, tab), QStringLiteral("UndoFillter"));
    cmbRep = combo(tab, QStringLiteral("cmbRep"), false);
    // printReport recognises the kind by comparing this text with the same constants, so an entry
    // added here also needs a branch there.
    cmbRep->addItems({kRepNormal, kRepStaff, kRepStaffTotal, kRepStatement1, kRepStatement2, kRepStatement3});
    cmbRep->setCurrentIndex(0);
    cmdRepReport = named(new QPushButton(kRepTitle, tab), QStringLiteral("cmdRepReport"));
    lblRepCount = named(new QLabel(tab), QStringLiteral("lblRepCount"));
    for (QWidget *w : std::initializer_list<QWidget *>{cmdFillter, cmdUndoFillter, cmbRep, cmdRepReport, lblRepCount})
        bar->addWidget(w);
    v->addLayout(bar);
    GridRepReport = named(new QTableView(tab), QStringLiteral("GridRepReport"));
    ui::keepRowsInView(GridRepReport);
    // The view is the model's parent, so the two are destroyed together.
    m_list = new SalesListModel(GridRepReport);
    GridRepReport->setModel(m_list);
    GridRepReport->hide();
    side->addWidget(GridRepReport, 1);
    // Hidden until a filter lists what it found, the list keeps its room.
    ui::keepRoomWhenHidden(GridRepReport);

    // A change of a field hides the last result until the filter runs again
    // (or the fields hold again what it was made from).
    auto reset = [this] { resetResult(); };
    // Each box is both connected to the reset and watched by m_result. The pair belongs together:
    // the signal says that something changed, and the watch lets resetResult tell whether the
    // boxes are back at the state of the last listing.
    for (QLineEdit *e : {txtRepDateAz, txtRepDateTa, txtRepTedad}) {
        connect(e, &QLineEdit::textChanged, this, reset);
        m_result.watch({e});
    }
    for (QComboBox *c : {cmbRepSandogh, cmbUser, cmbRepServ, cmbRepZamanSefaresh, cmbRepTedad, cmbRepNameKala,
                         cmbRepCodeKala, cmbRepCodeMahal, cmbRepCodeMoshtari, cmbRepNameMoshtari, cmbDaste}) {
        connect(c, &QComboBox::editTextChanged, this, reset);
        m_result.watch({c});
    }
    // clicked comes from the user and not from setChecked, so when switchListMode moves the sort
    // choice, these connections stay silent.
    for (QRadioButton *o : {optAll, optBed, optNaqd, optPoz, optRepDate, optRepSandogh, optRepServ, optRepMoshtari, optRepKala}) {
        connect(o, &QRadioButton::clicked, this, reset);
        m_result.watch({o});
    }
    connect(chkRepKala, &QCheckBox::clicked, this, reset);
    m_result.watch({chkRepKala, chkRepKalaSale});
    // Connected apart from the tick above because it does more than reset: it also switches which
    // boxes can be used.
    connect(chkRepKalaSale, &QCheckBox::clicked, this, [this](bool on) { resetResult(); switchListMode(on); });
    connect(cmbRepCodeKala, &QComboBox::activated, this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpGoods(); }); });
    // Enter looks the code up, as a pick from the list does. With an empty code lookUpGoods leaves
    // the name text alone, so it is cleared here. The move to the persons box depends on that box
    // being enabled, and switchListMode disables it whenever the goods boxes are enabled, so the
    // focus then stays put.
    ui::onEnter(cmbRepCodeKala, [this] {
        ui::guarded(ui::kBlankLabel, [&] {
            lookUpGoods();
            if (cmbRepCodeKala->currentText().isEmpty())
                cmbRepNameKala->setEditText(QString());
            if (!cmbRepNameKala->currentText().isEmpty())
                focusIfReachable(cmbRepTedad);
        });
    });
    ui::onEnter(cmbRepCodeMahal, [this] { focusIfReachable(cmbRepCodeMoshtari); });
    ui::onEnter(cmbRepCodeMoshtari, [this] { focusIfReachable(cmbRepNameMoshtari); });
    // Its next box, the date tick, never takes the focus: Enter is only swallowed.
    ui::onEnter(txtRepTedad, [] {});
    // A pick from the list resets the result itself. Leaving the box passes false, since typing
    // has already reset the result through the text signal and merely passing through the box
    // should not.
    connect(cmbRepCodeMahal, &QComboBox::activated, this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpPlace(true); }); });
    // Looked up once the box is left, or Enter pressed in it: a lookup may refuse and put the focus back.
    ui::onEditingFinished(cmbRepCodeMahal->lineEdit(), this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpPlace(false); }); });
    ui::onEditingFinished(cmbRepCodeMoshtari->lineEdit(), this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpCustomerByCode(); }); });
    ui::onEditingFinished(cmbRepNameMoshtari->lineEdit(), this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpCustomerByName(); }); });
    // A number of persons means nothing without its comparison, so the two are emptied together.
    connect(cmbRepTedad, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (t.isEmpty())
            txtRepTedad->clear();
    });
    connect(cmdViewM, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCustomer(); }); });
    connect(cmdFillter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { runFilter(); }); });
    connect(cmdUndoFillter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { undoFilter(); }); });
    connect(cmdRepReport, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { printReport(); }); });
    // Starts in invoice mode, with the goods boxes disabled and the roll paper and goods summary
    // ticks out of sight.
    switchListMode(false);
    return tab;
}

QWidget *FrmReportForosh::buildStatisticsTab()
{
    using namespace txt;
    auto *tab = named(new QWidget, QStringLiteral("TabStatistics"));
    auto *v = new QVBoxLayout(tab);
    auto *dates = new QHBoxLayout;
    txtDateAzAmar = named(new QLineEdit(tab), QStringLiteral("txtDateAzAmar"));
    txtDateTaAmar = named(new QLineEdit(tab), QStringLiteral("txtDateTaAmar"));
    calendar::attachDateCheck(txtDateAzAmar, true);
    calendar::attachDateCheck(txtDateTaAmar, true);
    dates->addWidget(new QLabel(kFromDate, tab));
    dates->addWidget(txtDateAzAmar);
    dates->addWidget(new QLabel(kToDate, tab));
    dates->addWidget(txtDateTaAmar);
    cmdAmarFillter = named(new QPushButton(kFilter, tab), QStringLiteral("Toolbar1Fillter"));
    dates->addWidget(cmdAmarFillter);
    cmdRepAmar = named(new QPushButton(kPreviewExcel, tab), QStringLiteral("cmdRepAmar"));
    dates->addWidget(cmdRepAmar);
    v->addLayout(dates);
    auto *options = new QGroupBox(tab);
    auto *ov = new QVBoxLayout(options);
    auto *group = new QButtonGroup(options);
    // The button number is the value of the Statistic, and the button lands in optAmar at that
    // number less one. chosenStatistic turns the position back into the value, so the order of
    // this loop must hold.
    for (int n = 1; n <= 8; ++n) {
        const auto s = static_cast<Statistic>(n);
        auto *o = named(new QRadioButton(n == 5 ? kStat05 : SalesStatistics::caption(s), options),
                        QStringLiteral("opt0%1").arg(n));
        group->addButton(o);
        ov->addWidget(o);
        // Appended before the test for 5, so the disabled button keeps its place; without it the
        // sixth statistic would sit at index 4 and be read as the fifth.
        optAmar << o;
        if (n == 5) {
            o->setEnabled(false); // no statistic is defined for it
            continue;
        }
        // `s` is captured by value, which gives each button its own statistic after the loop has
        // moved on.
        connect(o, &QRadioButton::clicked, this, [this, s] { ui::guarded(ui::kBlankLabel, [&] { runStatistic(s); }); });
    }
    v->addWidget(options);
    GridAmar = named(new QTableWidget(tab), QStringLiteral("GridAmar"));
    GridAmar->setLayoutDirection(Qt::RightToLeft);
    GridAmar->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(GridAmar, 1);
    // Runs the chosen statistic again for the dates now in the boxes, as editing the dates alone
    // runs nothing. With no statistic chosen the button does nothing.
    connect(cmdAmarFillter, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [&] {
            if (chosenStatistic() != Statistic::None)
                runStatistic(chosenStatistic());
        });
    });
    connect(cmdRepAmar, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { exportStatistics(); }); });
    return tab;
}

// Fills the boxes from the stored lists and then shows a first listing. The order matters:
// m_result.made comes last, after the fills, because it records the boxes as they stand; a fill
// after it would look like a change by the user.
void FrmReportForosh::loadReportTab()
{
    txtRepDateAz->setText(m_session.workingDate);
    txtRepDateTa->setText(m_session.workingDate);
    SalesList list(m_session);
    const SalesLookups l = list.lookups();
    fill(cmbUser, l.users);
    fill(cmbRepSandogh, l.cashBoxes);
    fill(cmbDaste, l.categories);
    fill(cmbRepServ, l.workGroups);
    fill(cmbRepCodeMahal, l.places);
    QStringList codes, names;
    // Codes and names go into two boxes in the same order, so an entry at one position in the
    // first belongs to the entry at that position in the second.
    for (const auto &[code, name] : l.menuItems) {
        codes << QString::number(code);
        names << name;
    }
    fill(cmbRepCodeKala, codes);
    fill(cmbRepNameKala, names);
    fill(cmbTypeMoshtari, l.customerTypes);
    const bool shown = showList(list.yearListing(txtRepDateAz->text(), txtRepDateTa->text()), false);
    // Shown even when the listing is empty, but only a listing with rows is recorded as a result.
    cmdRepReport->show();
    if (shown)
        m_result.made({GridRepReport, lblRepCount, cmdRepReport});
}

// Collects the texts as they stand, without checking or converting them; that is left to
// SalesFilter::build. Both runFilter and printReport call it, so a field added here reaches the
// list and the printed layouts alike.
SalesFilterFields FrmReportForosh::filterFields() const
{
    SalesFilterFields f;
    f.dateFrom = txtRepDateAz->text();
    f.dateTo = txtRepDateTa->text();
    f.cashBoxName = cmbRepSandogh->currentText();
    f.orderTaker = cmbUser->currentText();
    f.mealTime = cmbRepZamanSefaresh->currentText();
    f.workGroup = cmbRepServ->currentText();
    f.customerType = cmbTypeMoshtari->currentText();
    f.placeCode = cmbRepCodeMahal->currentText();
    f.customerCode = cmbRepCodeMoshtari->currentText();
    f.goodsCode = cmbRepCodeKala->currentText();
    f.personsComparison = cmbRepTedad->currentText();
    f.personsNumber = txtRepTedad->text();
    f.category = cmbDaste->currentText();
    f.includeTemporary = chkNoeSabt->isChecked();
    // The last value also covers the case that no button of the group is checked, so the field
    // always gets a defined kind.
    f.payment = optBed->isChecked()    ? PaymentKind::Debtors
                : optNaqd->isChecked() ? PaymentKind::Cash
                : optPoz->isChecked()  ? PaymentKind::Card
                                       : PaymentKind::All;
    f.sort = optRepDate->isChecked()       ? SortBy::Date
             : optRepSandogh->isChecked()  ? SortBy::CashBox
             : optRepServ->isChecked()     ? SortBy::ServePlace
             : optRepMoshtari->isChecked() ? SortBy::Customer
             : optRepKala->isChecked()     ? SortBy::Goods
                                           : SortBy::None;
    return f;
}

// Called on changes and by the lookups. If the boxes hold again what the last listing was made
// from, there is nothing to hide; typing a character and deleting it therefore does not cost the
// user the list. Otherwise the listing, its count and the print button go, until a filter runs
// again.
void FrmReportForosh::resetResult()
{
    if (m_result.standsAgain())
        return;
    GridRepReport->hide();
    lblRepCount->clear();
    cmdRepReport->hide();
}

// Switches between the listing by invoice and the listing by goods. The goods boxes and the
// invoice boxes are enabled in opposition, and the sort jumps to the default of the new mode:
// goods for the one, date for the other.
void FrmReportForosh::switchListMode(bool itemMode)
{
    cmbRepCodeKala->setEnabled(itemMode);
    cmbRepNameKala->setEnabled(itemMode);
    // Leaving goods mode empties the goods boxes, because filterFields reads the code whether or
    // not the box is enabled, and a disabled box could not be cleared by the user.
    if (!itemMode) {
        cmbRepCodeKala->setEditText(QString());
        cmbRepNameKala->setEditText(QString());
    }
    chkRepKala->setEnabled(itemMode);
    optRepKala->setEnabled(itemMode);
    chkPrinterHot->setVisible(itemMode);
    chkRepKala->setVisible(itemMode);
    (itemMode ? optRepKala : optRepDate)->setChecked(true);
    // These boxes are only disabled and keep their text, which is there again on return to invoice
    // mode.
    for (QWidget *w : std::initializer_list<QWidget *>{cmbRepNameMoshtari, cmbRepCodeMahal, cmbRepServ, cmbRepSandogh,
                                                       cmbRepTedad, txtRepTedad, optRepDate, optRepSandogh, optRepServ,
                                                       optRepMoshtari})
        w->setEnabled(!itemMode);
}

// Returns false for an empty listing and then leaves the visibility of the grid and the count text
// as they were; each caller decides what to hide or say.
bool FrmReportForosh::showList(const SalesListing &listing, bool itemMode)
{
    // In invoice mode a column appears when its filter is in use: the place columns for a place
    // code, the serve column for a chosen work group, the persons column for a number above zero.
    // With persons at 4 the column is there, with 0 it is not.
    const auto columns = itemMode ? lineColumns()
                                  : orderColumns(!cmbRepCodeMahal->currentText().isEmpty(), reader::amount(txtRepTedad->text(), personsFilterField(false)).value > 0,
                                                 !cmbRepServ->currentText().isEmpty());
    // The model has to take the new listing before total() is asked, as the count would otherwise
    // be that of the former one.
    m_list->show(SalesList(m_session), listing, columns);
    if (m_list->total() == 0)
        return false;
    ui::setupGridView(GridRepReport, columns);
    lblRepCount->setText(txt::kCountPrefix + QString::number(m_list->total()) + txt::kCountSuffix);
    GridRepReport->show();
    return true;
}

void FrmReportForosh::runFilter()
{
    // Both ends of the range are required. The refusal returns before anything is read or hidden,
    // so a listing on screen stays.
    if (txtRepDateAz->text().isEmpty() || txtRepDateTa->text().isEmpty()) {
        ui::Messages::refuse(txt::kNeedDates);
        return;
    }
    const SalesFilter filter = SalesFilter::build(m_session, filterFields());
    // An unknown cash box only brings a warning; the listing is still made with the filter as
    // built.
    if (filter.cashBoxMissing())
        ui::Messages::warning(txt::kCashBoxNotFound);
    const bool itemMode = chkRepKalaSale->isChecked();
    if (!showList(SalesList(m_session).listing(filter, itemMode), itemMode)) {
        // The model now holds the empty listing, so the earlier result no longer matches it and
        // must not be taken as standing again when the boxes return to their old values.
        m_result.forget();
        ui::Messages::info(txt::kNothingFound);
        cmdRepReport->hide();
        return;
    }
    cmdRepReport->show();
    // Recorded after the widgets are shown and filled, and after the print button is back, since
    // these three together make up the result.
    m_result.made({GridRepReport, lblRepCount, cmdRepReport});
}

// Empties a part of the filter boxes and lists again by the two dates alone. It builds no
// SalesFilter, so boxes that keep their text, such as the user or the meal, have no part in this
// listing. The columns are those of invoices, and an empty listing gives no message, unlike in
// runFilter.
void FrmReportForosh::undoFilter()
{
    for (QComboBox *c : {cmbRepSandogh, cmbRepServ, cmbRepCodeMahal, cmbRepCodeMoshtari, cmbRepNameMoshtari, cmbRepCodeKala,
                         cmbRepNameKala, cmbRepTedad})
        c->setEditText(QString());
    lblRepMahal->clear();
    txtRepTedad->clear();
    if (!showList(SalesList(m_session).yearListing(txtRepDateAz->text(), txtRepDateTa->text()), false)) {
        m_result.forget();
        GridRepReport->hide();
        cmdRepReport->hide();
        return;
    }
    cmdRepReport->show();
    m_result.made({GridRepReport, lblRepCount, cmdRepReport});
}

// Builds the layout for the kind chosen in cmbRep. Filters are made anew from the boxes at this
// moment, and the staff kinds take just the two dates. A text that matches no kind opens nothing.
void FrmReportForosh::printReport()
{
    requireSalesAccess(m_session);
    const QString kind = cmbRep->currentText();
    SalesLayoutInput in;
    in.session = &m_session;
    in.customerName = cmbRepNameMoshtari->currentText();
    in.goodsName = cmbRepNameKala->currentText();
    in.goodsSummary = chkRepKala->isChecked();
    if (kind == txt::kRepNormal) {
        in.filter = SalesFilter::build(m_session, filterFields());
        if (in.filter.cashBoxMissing())
            ui::Messages::warning(txt::kCashBoxNotFound);
        // Three layouts share the normal kind: invoices, goods on roll paper and goods on full
        // pages. The roll paper tick is looked at in goods mode only, where it is visible.
        if (!chkRepKalaSale->isChecked()) {
            RptForosh layout(in);
            // The factory captures the input by value, so a layout made from the preview later on
            // uses the filter of the one on screen and not the boxes of that time.
            report::preview(layout, previewButtons([in] { return std::make_unique<RptForosh>(in, true); }, this), this);
        } else if (chkPrinterHot->isChecked()) {
            RptForoshKalaHot layout(in);
            report::preview(layout, {}, this);
        } else {
            RptForoshKala layout(in);
            report::preview(layout, previewButtons([in] { return std::make_unique<RptForoshKala>(in, true); }, this), this);
        }
        return;
    }
    if (kind == txt::kRepStaff) {
        // The layout gets the rows just written, so it needs no wait for them.
        const auto rows = StaffMealTable(m_session).fill(txtRepDateAz->text(), txtRepDateTa->text());
        RptForoshKarmandi layout(m_session, rows, txtRepDateAz->text(), txtRepDateTa->text());
        report::preview(layout, {}, this);
        return;
    }
    // The order of this list is the number the layout receives: the position plus one, so the
    // second statement is found at 1 and passed as 2.
    const QStringList statements = {txt::kRepStatement1, txt::kRepStatement2, txt::kRepStatement3};
    if (statements.contains(kind)) {
        in.filter = SalesFilter::build(m_session, filterFields());
        if (in.filter.cashBoxMissing())
            ui::Messages::warning(txt::kCashBoxNotFound);
        RptForoshSorat layout(in, int(statements.indexOf(kind)) + 1);
        report::preview(layout, {}, this);
        return;
    }
    if (kind == txt::kRepStaffTotal) {
        RepKarmandiTotal layout(m_session, txtRepDateAz->text(), txtRepDateTa->text());
        report::preview(layout, {}, this);
    }
}

// Puts the name of the typed code into the name box. An empty code sends the focus to the name
// instead, and an unknown one brings a warning and returns the focus to the code; in both cases
// the name text stays as it was.
void FrmReportForosh::lookUpGoods()
{
    resetResult();
    if (cmbRepCodeKala->currentText().isEmpty()) {
        cmbRepNameKala->setFocus();
        return;
    }
    const auto name = SalesList(m_session).menuItemName(cmbRepCodeKala->currentText());
    if (!name) {
        ui::Messages::warning(txt::kGoodsCodeUnknown);
        cmbRepCodeKala->setFocus();
        return;
    }
    cmbRepNameKala->setEditText(*name);
}

// Shows the name of the typed place beside its code. An empty code just clears the label. An
// unknown one clears it too, so that a former name never stands next to a code it does not belong
// to, and takes the focus back to the box.
void FrmReportForosh::lookUpPlace(bool reset)
{
    if (reset)
        resetResult();
    if (cmbRepCodeMahal->currentText().isEmpty()) {
        lblRepMahal->clear();
        return;
    }
    const auto name = SalesList(m_session).placeName(cmbRepCodeMahal->currentText());
    if (!name) {
        ui::Messages::warning(txt::kPlaceUnknown);
        lblRepMahal->clear();
        cmbRepCodeMahal->setFocus();
        return;
    }
    lblRepMahal->setText(*name);
}

// An empty code empties the name; a code without a match leaves the name alone. Setting the name
// from here does not count as finishing an edit in that box, so this lookup and the one by name do
// not set each other off.
void FrmReportForosh::lookUpCustomerByCode()
{
    if (cmbRepCodeMoshtari->currentText().isEmpty()) {
        cmbRepNameMoshtari->setEditText(QString());
        return;
    }
    resetResult();
    if (const auto name = customerNameFor(m_session, cmbRepCodeMoshtari->currentText(), cmbRepCodeMoshtari))
        cmbRepNameMoshtari->setEditText(*name);
}

// The counterpart of the lookup by code. A name that matches no customer is kept without a message
// and the code stays unchanged, so a free text can stand in the name box.
void FrmReportForosh::lookUpCustomerByName()
{
    if (cmbRepNameMoshtari->currentText().isEmpty()) {
        cmbRepCodeMoshtari->setEditText(QString());
        return;
    }
    resetResult();
    if (const auto c = SalesList(m_session).customerByName(cmbRepNameMoshtari->currentText()))
        cmbRepCodeMoshtari->setEditText(QString::number(c->number));
}

void FrmReportForosh::pickCustomer()
{
    const auto picked = sales::pickCustomer(m_session, this);
    // Sets the code alone and leaves the name box as it is. Without a pick the text becomes 0,
    // which is not empty, so the lookup by code treats it as an entered code.
    cmbRepCodeMoshtari->setEditText(QString::number(picked ? picked->code : 0));
}

// Positions count from zero and statistics from one, so the button at index 6 stands for the value
// 7. None comes back until the user has chosen a button, as none is checked at the start.
Statistic FrmReportForosh::chosenStatistic() const
{
    for (int i = 0; i < optAmar.size(); ++i)
        if (optAmar[i]->isChecked())
            return static_cast<Statistic>(i + 1);
    return Statistic::None;
}

void FrmReportForosh::runStatistic(Statistic statistic)
{
    // The result is stored before the table is touched. Should the run throw, the assignment does
    // not happen and both the kept result and the table remain those of the last statistic.
    m_statistic = SalesStatistics(m_session).run(statistic, txtDateAzAmar->text(), txtDateTaAmar->text());
    GridAmar->clear();
    GridAmar->setColumnCount(int(m_statistic.widths.size()));
    GridAmar->setRowCount(int(m_statistic.rows.size()));
    // The first column has no heading, so the captions start one column further on: the first
    // caption heads column 1.
    QStringList headings{QString()};
    headings << m_statistic.captions;
    GridAmar->setHorizontalHeaderLabels(headings);
    GridAmar->verticalHeader()->hide();
    for (int c = 0; c < m_statistic.widths.size(); ++c)
        GridAmar->setColumnWidth(c, m_statistic.widths[c] / 15); // twips to pixels at 96 dpi
    // Goes by the length of each row, so a row shorter than the list of widths leaves its last
    // cells empty.
    for (int r = 0; r < m_statistic.rows.size(); ++r)
        for (int c = 0; c < m_statistic.rows[r].size(); ++c)
            GridAmar->setItem(r, c, new QTableWidgetItem(m_statistic.rows[r][c]));
}

// Writes the result kept from the last run and does not query again, so dates edited since then
// have no effect on the workbook until the statistic is run once more.
void FrmReportForosh::exportStatistics()
{
    const QString file = askWorkbookName(this, txt::kPreviewExcelTip);
    // An empty name means that no file was chosen, and nothing is written.
    if (file.isEmpty())
        return;
    {
        // The inner block ends the wait before offerToOpen is called, so the question about
        // opening the file does not appear while the wait is still on.
        const app::shell::WaitWhile wait(this);
        writeStatistics(m_session.access, m_statistic, chosenStatistic(), file);
    }
    offerToOpen(file);
}

} // namespace tarvelo::sales
