/*
 * Builds a dialog of four tabs and fills the one that the request's PeykFormMode asks for: trips
 * of one invoice, a courier's work and its settlement, assigning a courier to many invoices, or
 * recording trips by barcode. The constructor builds the tabs first, then runs the loader of the
 * mode, which hides or disables the others. Queries and writes go through m_trips, m_work and
 * m_desk. The form keeps the rows as each list read them (m_rows, m_lastRows, m_groupRows,
 * m_barRows) and hands them, or the version taken from them, back with a write, so a row changed
 * elsewhere since is refused. A list therefore has to be read before anything in it can be
 * written, and it is read again after a refusal.
 */
#include "orders/couriers/FrmPeyk.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/record/RecordController.h"
#include "common/db/RowStamp.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Fields.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/db/DbTexts.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NameLabel.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/OrderNumbers.h"
#include "orders/couriers/CourierReports.h"
#include "orders/couriers/CourierTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::orders::couriers {

namespace t = txt;

namespace {

// Whole digits without grouping or exponent: 1250000.0 gives "1250000". A null value converts to 0
// and gives "0", so a caller that wants a blank for null has to test for it first.
QString plainAmount(const QVariant &v) { return QString::number(v.toDouble(), 'f', 0); }

// IdPeyk has no caption and zero width: it is there so that gridClicked and rsToText can find a
// trip by its id through ui::gridValue.
QVector<ui::GridColumn> tripColumns()
{
    return {{lit(u"IdPeyk"), {}, 0},
            {lit(u"PerName"), t::kCourierName, 1500},
            {lit(u"StartTime"), t::kStartTime, 1000},
            {lit(u"EndTime"), t::kHeadEnd, 1000},
            {lit(u"NameMoshtari"), t::kCustomerName, 1500}};
}

// CurTotal is the column CourierWork::total adds up, so the sum under the grid is the sum of this
// column over the listed rows.
QVector<ui::GridColumn> workColumns()
{
    return {{lit(u"IdSefaresh"), {}, 0},
            {lit(u"DateSefaresh"), t::kDate, 1000},
            {lit(u"txtTimePeyk"), t::kHeadStart, 600},
            {lit(u"EndTime"), t::kHeadBack, 600},
            {lit(u"NumberSefaresh"), t::kHeadInvoice, 800},
            {lit(u"NameMoshtari"), t::kHeadCustomer, 1600},
            {lit(u"CurTotal"), t::kHeadAmount, 1100, ui::figureCell}};
}

// removeScannedTrip reads IdPeyk and NumSefaresh back from the grid by these names, so a renamed
// or dropped column has to be changed there too.
QVector<ui::GridColumn> barColumns()
{
    return {{lit(u"IdPeyk"), {}, 0},
            {lit(u"PerName"), t::kCourierName, 1300},
            {lit(u"StartTime"), t::kHeadGo, 800},
            {lit(u"NumSefaresh"), t::kHeadInvoiceNo, 800},
            {lit(u"NameMoshtari"), t::kCustomerName, 1500},
            {lit(u"Mablagh"), t::kHeadInvoiceAmount, 1500, ui::figureCell}};
}

// The group assignment's list: a check box, then these columns.
// The list of invoices without a courier: a tick, then what each shows.
const QVector<ui::GridColumn> &groupColumns()
{
    // The order is relied on by position. listWithoutCourier puts its cell c into column c + 1,
    // after the tick in column 0, and fitGroupList names its columns by number. A column inserted
    // in the middle means changing both.
    static const QVector<ui::GridColumn> c{{QStringLiteral("Tick"), QString(), 300},
                                           {QStringLiteral("NumberSefaresh"), t::kHeadInvoiceNoGroup, 900},
                                           {QStringLiteral("DateSefaresh"), t::kDate, 1000},
                                           {QStringLiteral("NameMoshtari"), t::kCustomerName, 2000},
                                           {QStringLiteral("CodeMoshtari"), t::kHeadCustomerCode, 1200},
                                           {QStringLiteral("Row"), t::kHeadRow, 500},
                                           {QStringLiteral("IdSefaresh"), t::kHeadLink, 700},
                                           {QStringLiteral("CurBaghi"), t::kHeadAmount, 1200},
                                           {QStringLiteral("AddressMoshtari"), t::kHeadAddress, 3000}};
    return c;
}

// Its figures and codes whole at the longest they reach, before rows come.
void fitGroupList(QTableWidget *list)
{
    const QVector<ui::GridColumn> &c = groupColumns();
    // The numbers are positions in groupColumns(): 1 invoice number, 2 date, 4 customer code, 5
    // row and 7 amount. The name (3), IdSefaresh (6) and the address (8) are not fitted here.
    const std::pair<int, QString> widest[] = {{1, fields::longestText(fields::Kind::Number)},
                                              {2, fields::longestText(fields::Kind::Date)},
                                              {4, fields::longestText(fields::Kind::CustomerCode)},
                                              {5, fields::longestText(fields::Kind::DayRow)},
                                              {7, figures::longestText(figures::Kind::Total)}};
    for (const auto &[column, text] : widest)
        ui::fitColumnTo(list, column, c.at(column).twips, {text});
}

// Read-only stops typing but not setText, so such a box is filled by code alone. The trip's hours,
// for example, come from the start and end buttons or from a stored trip.
QLineEdit *readOnlyBox(QWidget *parent, const char *name)
{
    QLineEdit *box = ui::namedLineEdit(parent, QLatin1String(name));
    box->setReadOnly(true);
    return box;
}

QComboBox *choiceBox(QWidget *parent, const char *name)
{
    // A value only by a choice from the list: nothing can be typed.
    auto *box = ui::named(new QComboBox(parent), name);
    // With typing off, the text is that of a list item, or empty while the index is -1. The tests
    // for a missing courier build on that empty text.
    box->setEditable(false);
    return box;
}

} // namespace

// CourierTrips and CourierWork keep a reference to the session, not a copy, so the session has to
// outlive this dialog.
FrmPeyk::FrmPeyk(Session &session, const QVariantMap &request, QWidget *parent)
    : QDialog(parent), m_session(session), m_trips(session), m_work(session), m_desk(session)
{
    setObjectName(lit(u"frmPeyk"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(t::kTripsCaption);
    // A request without the key means mode 2. A value that is no number converts to 0 and ends in
    // the default branch of the switch below, which makes it 2 as well.
    m_mode = request.value(lit(u"PeykFormMode"), 2).toInt();
    auto *v = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    // The order of these calls fixes the tab numbers the loaders use to hide, disable and select:
    // 0 trips, 1 work, 2 group, 3 barcode.
    SSTab1->addTab(buildTripsTab(), t::kTabTrips);
    SSTab1->addTab(buildWorkTab(), t::kTabReport);
    SSTab1->addTab(buildGroupTab(), t::kTabGroup);
    SSTab1->addTab(buildBarcodeTab(), t::kTabBarcode);
    v->addWidget(SSTab1);

    ui::guarded(lit(u" Form_Load "), [&] {
        switch (m_mode) {
        case 1:
        case 3:
        case 6:
            // The opener comes first: loadForInvoice takes the date and number for its lists, and
            // the values of the new trip, from m_opener.
            m_opener = m_trips.opener(request);
            loadForInvoice();
            break;
        case 4:
            loadGroup();
            break;
        case 5:
            loadBarcode();
            break;
        default:
            // Any other number, 0 or 9 for instance, is stored as 2, so that after loading m_mode
            // is one of 1 to 6.
            m_mode = 2;
            loadWork();
            break;
        }
    });
}

// ------------------------------------------------------------------ tabs

QWidget *FrmPeyk::buildTripsTab()
{
    auto *page = new QWidget(this);
    auto *v = new QVBoxLayout(page);
    tlbPeyk = ui::named(new QToolBar(page), "tlbPeyk");
    // Each entry holds the address of a member pointer, so the loop below creates the action and
    // stores it in its member in one step. The order of the entries is the order on the toolbar.
    const struct {
        QAction **action;
        const char *key;
        const QString &caption, &tip;
    } buttons[] = {{&actDel, "Del", t::kDel, t::kDel},
                   {&actUndo, "Undo", t::kUndo, t::kUndoTip},
                   {&actUpdate, "Update", t::kUpdate, t::kUpdate},
                   {&actEdit, "Edit", t::kEdit, t::kEdit},
                   {&actNew, "New", t::kNew, t::kNew}};
    for (const auto &b : buttons) {
        *b.action = tlbPeyk->addAction(b.caption);
        (*b.action)->setObjectName(QLatin1String(b.key));
        (*b.action)->setToolTip(b.tip);
    }
    v->addWidget(tlbPeyk);

    auto *g = new QGridLayout;
    cmbName = choiceBox(page, "cmbName");
    txtDate = readOnlyBox(page, "txtDate");
    txtStartTime = readOnlyBox(page, "txtStartTime");
    txtEndTime = readOnlyBox(page, "txtEndTime");
    txtDuration = readOnlyBox(page, "txtDuration");
    txtMablagh = readOnlyBox(page, "txtMablagh");
    txtDaryafti = ui::namedLineEdit(page, lit(u"txtDaryafti"));
    ui::amountBox(txtDaryafti, receiptField(t::kReceived));
    txtMandeh = readOnlyBox(page, "txtMandeh");
    // What the trip's boxes show: its date, its hours and how long it took,
    // the order's amount and what was left over.
    calendar::dateBox(txtDate, t::kDate.trimmed());
    ui::timeBox(txtStartTime, t::kStartTime);
    ui::timeBox(txtEndTime, t::kEndTime);
    ui::timeBox(txtDuration, t::kDuration.trimmed());
    ui::amountBox(txtMablagh, totalField(t::kOrderAmount));
    ui::amountBox(txtMandeh, figures::field(figures::Kind::Balance, t::kDifference, false));
    // A flat button standing where the caption of the received box would be: a click on it copies
    // the order amount into that box (receivedShortcut).
    lblMablagh = ui::namedButton(page, lit(u"lblMablagh"), t::kReceived);
    lblMablagh->setFlat(true);
    // A long name or address gives way, never widening the window.
    lblMoshtariName = ui::named(static_cast<QLabel *>(new ui::NameLabel(page)), "lblMoshtariName");
    lblAddress = ui::named(static_cast<QLabel *>(new ui::NameLabel(page)), "lblAddress");
    cmbNumSefaresh = choiceBox(page, "cmbNumSefaresh");
    cmdStart = ui::namedButton(page, lit(u"cmdStart"), t::kStartTime);
    cmdEnd = ui::namedButton(page, lit(u"cmdEnd"), t::kEndTime);
    int row = 0;
    // Captures `row` by reference, so each ++row between the calls moves the next pair down.
    // `column` counts pairs, not grid cells: column 1 puts the caption in cell 2 and the widget in
    // cell 3.
    const auto pair = [&](const QString &caption, QWidget *w, int column) {
        g->addWidget(new QLabel(caption, page), row, column * 2);
        g->addWidget(w, row, column * 2 + 1);
    };
    pair(t::kCourierName, cmbName, 0);
    pair(t::kDate, txtDate, 1);
    ++row;
    g->addWidget(cmdStart, row, 0);
    g->addWidget(txtStartTime, row, 1);
    g->addWidget(cmdEnd, row, 2);
    g->addWidget(txtEndTime, row, 3);
    ++row;
    pair(t::kDuration, txtDuration, 0);
    pair(t::kInvoiceNumber, cmbNumSefaresh, 1);
    ++row;
    pair(t::kOrderAmount, txtMablagh, 0);
    g->addWidget(lblMablagh, row, 2);
    g->addWidget(txtDaryafti, row, 3);
    ++row;
    pair(t::kDifference, txtMandeh, 0);
    ++row;
    pair(t::kCustomerName, lblMoshtariName, 0);
    pair(t::kCustomerAddress, lblAddress, 1);
    v->addLayout(g);
    chkNoCloseForm = ui::namedCheckBox(page, lit(u"chkNoCloseForm"), t::kKeepOpen);
    v->addWidget(chkNoCloseForm);
    auto *views = new QHBoxLayout;
    optR_Moshtari = ui::named(new QRadioButton(t::kViewCustomer, page), "optR_Moshtari");
    optR_Today = ui::named(new QRadioButton(t::kViewToday, page), "optR_Today");
    optR_All = ui::named(new QRadioButton(t::kViewAll, page), "optR_All");
    // Matches the list loadForInvoice reads first, which is that of the invoice. The three buttons
    // exclude one another because they share the same parent.
    optR_Moshtari->setChecked(true);
    for (QRadioButton *o : {optR_Moshtari, optR_Today, optR_All})
        views->addWidget(o);
    views->addStretch();
    v->addLayout(views);
    GridPeyk = ui::named(new QTableWidget(page), "GridPeyk");
    ui::setupGrid(GridPeyk, tripColumns());
    v->addWidget(GridPeyk, 1);

    // Captured by value in the connections below, because the slots run long after this function
    // has returned.
    const QString blank = ui::kBlankLabel;
    connect(actNew, &QAction::triggered, this, [this, blank] { ui::guarded(blank, [this] { newTrip(); }); });
    connect(actEdit, &QAction::triggered, this, [this, blank] { ui::guarded(blank, [this] { editTrip(); }); });
    connect(actUpdate, &QAction::triggered, this, [this, blank] { ui::guarded(blank, [this] { updateTrip(); }); });
    connect(actUndo, &QAction::triggered, this, [this, blank] { ui::guarded(blank, [this] { undoTrip(); }); });
    connect(actDel, &QAction::triggered, this, [this, blank] { ui::guarded(blank, [this] { deleteTrip(); }); });
    // The last function is true while no trip is being entered. gridClicked makes the same test,
    // so moving through the list does not overwrite what is typed into a new or edited trip.
    ui::followCurrentRow(
        GridPeyk, [this, blank](int r) { ui::guarded(blank, [&] { gridClicked(r); }); }, [this] { return !m_newTrip && !m_editTrip; });
    connect(cmdStart, &QPushButton::clicked, this, [this] { startClicked(); });
    connect(cmdEnd, &QPushButton::clicked, this, [this] { endClicked(); });
    connect(lblMablagh, &QPushButton::clicked, this, [this] { receivedShortcut(); });
    // `clicked` comes from the user and not from setChecked, so checking a button in code reads
    // nothing. A click on the button already checked does read its list again.
    connect(optR_Moshtari, &QRadioButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { showView(CourierTrips::View::Invoice); }); });
    connect(optR_Today, &QRadioButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { showView(CourierTrips::View::Day); }); });
    connect(optR_All, &QRadioButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { showView(CourierTrips::View::All); }); });
    return page;
}

QWidget *FrmPeyk::buildWorkTab()
{
    auto *page = new QWidget(this);
    auto *v = new QVBoxLayout(page);
    auto *f = new QGridLayout;
    txtDateAz = ui::namedLineEdit(page, lit(u"txtDateAz"));
    txtDateTa = ui::namedLineEdit(page, lit(u"txtDateTa"));
    calendar::dateBox(txtDateAz, t::kFromDate.trimmed());
    calendar::dateBox(txtDateTa, t::kToDate.trimmed());
    cmbNamePeyk = choiceBox(page, "cmbNamePeyk");
    GroupWork = choiceBox(page, "GroupWork");
    f->addWidget(new QLabel(t::kFromDate, page), 0, 0);
    f->addWidget(txtDateAz, 0, 1);
    f->addWidget(new QLabel(t::kToDate, page), 0, 2);
    f->addWidget(txtDateTa, 0, 3);
    f->addWidget(new QLabel(t::kCourierName, page), 1, 0);
    f->addWidget(cmbNamePeyk, 1, 1);
    f->addWidget(new QLabel(t::kWorkGroup, page), 1, 2);
    f->addWidget(GroupWork, 1, 3);
    v->addLayout(f);
    auto *checks = new QHBoxLayout;
    chkViewTasviyeh = ui::namedCheckBox(page, lit(u"chkViewTasviyeh"), t::kViewSettled);
    chkDetial = ui::namedCheckBox(page, lit(u"chkDetial"), t::kNoDetail);
    chk8 = ui::namedCheckBox(page, lit(u"chk8"), t::kRoll);
    checks->addWidget(chkViewTasviyeh);
    checks->addWidget(chkDetial);
    checks->addWidget(chk8);
    v->addLayout(checks);
    auto *tblSearch = ui::named(new QToolBar(page), "tblSearch");
    actFilter = tblSearch->addAction(t::kFilterTip);
    actFilter->setObjectName(lit(u"Fillter"));
    actUndoFilter = tblSearch->addAction(t::kUnfilterTip);
    actUndoFilter->setObjectName(lit(u"UndoFillter"));
    v->addWidget(tblSearch);
    GridPeykRep = ui::named(new QTableWidget(page), "GridPeykRep");
    ui::setupGrid(GridPeykRep, workColumns());
    v->addWidget(GridPeykRep, 1);
    lblRepMsg = ui::namedLabel(page, lit(u"lblRepMsg"), QString());
    lblRepMsg->setWordWrap(true); // a message naming a courier takes a second line, not a wider window
    v->addWidget(lblRepMsg);
    auto *totals = new QHBoxLayout;
    lblCount = ui::namedLabel(page, lit(u"lblCount"), lit(u"0"));
    lblSumCur = ui::namedLabel(page, lit(u"lblSumCur"), lit(u"0"));
    totals->addWidget(new QLabel(t::kCountCaption, page));
    totals->addWidget(lblCount);
    totals->addWidget(new QLabel(t::kSumCaption, page));
    totals->addWidget(lblSumCur);
    totals->addWidget(new QLabel(t::kRial, page));
    totals->addStretch();
    cmdRepReport = ui::namedButton(page, lit(u"cmdRepReport"), t::kTabReport);
    cmdTasviyeh = ui::namedButton(page, lit(u"cmdTasviyeh"), t::kSettle);
    totals->addWidget(cmdRepReport);
    totals->addWidget(cmdTasviyeh);
    v->addLayout(totals);

    const QString blank = ui::kBlankLabel;
    connect(actFilter, &QAction::triggered, this, [this, blank] { ui::guarded(blank, [this] { search(); }); });
    connect(actUndoFilter, &QAction::triggered, this, [this, blank] { ui::guarded(blank, [this] { clearFilter(); }); });
    connect(cmdTasviyeh, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { settle(); }); });
    connect(cmdRepReport, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" DataInitialize "), [this] { printReport(); }); });
    // `toggled` also fires when code changes the check box, but only on a real change, while
    // `activated` of the courier box fires for a user's choice alone. Code that resets these two
    // boxes therefore cannot count on filterChanged having run.
    connect(chkViewTasviyeh, &QCheckBox::toggled, this, [this] { filterChanged(); });
    connect(cmbNamePeyk, &QComboBox::activated, this, [this] { filterChanged(); });
    return page;
}

QWidget *FrmPeyk::buildGroupTab()
{
    auto *page = new QWidget(this);
    auto *v = new QVBoxLayout(page);
    auto *top = new QHBoxLayout;
    txtDatePayk = ui::namedLineEdit(page, lit(u"txtDatePayk"));
    calendar::dateBox(txtDatePayk, t::kDate);
    top->addWidget(new QLabel(t::kDate, page));
    top->addWidget(txtDatePayk);
    auto *toolbar = ui::named(new QToolBar(page), "Toolbar1");
    actGroupFilter = toolbar->addAction(t::kFilterTip);
    actGroupFilter->setObjectName(lit(u"GroupFillter"));
    actGroupUndoFilter = toolbar->addAction(t::kUnfilterTip);
    actGroupUndoFilter->setObjectName(lit(u"GroupUndoFillter"));
    top->addWidget(toolbar);
    top->addStretch();
    v->addLayout(top);
    v->addWidget(new QLabel(t::kGroupNote, page));
    ListView = ui::named(new QTableWidget(page), "ListView");
    ui::setupGrid(ListView, groupColumns());
    fitGroupList(ListView);
    v->addWidget(ListView, 1);
    auto *assign = new QHBoxLayout;
    cmbAllNamePayk = choiceBox(page, "cmbAllNamePayk");
    cmdAllPayk = ui::namedButton(page, lit(u"cmdAllPayk"), t::kAssign);
    assign->addWidget(cmbAllNamePayk, 1);
    assign->addWidget(cmdAllPayk);
    v->addLayout(assign);

    const QString blank = ui::kBlankLabel;
    connect(actGroupFilter, &QAction::triggered, this, [this, blank] { ui::guarded(blank, [this] { listWithoutCourier(); }); });
    // Emptying the grid is enough to drop the list: assignTicked stops at the grid's row count, so
    // rows still held in m_groupRows are not reached.
    connect(actGroupUndoFilter, &QAction::triggered, this, [this] {
        ListView->setRowCount(0);
        cmbAllNamePayk->hide();
        cmdAllPayk->hide();
    });
    connect(cmdAllPayk, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { assignTicked(); }); });
    // A changed date always needs a new list.
    connect(txtDatePayk, &QLineEdit::textChanged, this, [this] {
        ListView->setRowCount(0);
        cmbAllNamePayk->hide();
        cmdAllPayk->hide();
    });
    return page;
}

QWidget *FrmPeyk::buildBarcodeTab()
{
    auto *page = new QWidget(this);
    auto *v = new QVBoxLayout(page);
    auto *f = new QFormLayout;
    txtPeykBar = ui::namedLineEdit(page, lit(u"txtPeykBar"));
    // The scan box: a courier's card or an invoice's label, taken as read.
    ui::wordsBox(txtPeykBar);
    f->addRow(t::kBarcodeCaption, txtPeykBar);
    auto *courier = new QHBoxLayout;
    txtCode = readOnlyBox(page, "txtCode");
    ui::columnCodeBox(txtCode, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("PeykCode"), t::kCourier);
    lblNamePayek = ui::named(static_cast<QLabel *>(new ui::NameLabel(page)), "lblNamePayek"); // a long name gives way, never widening the window
    courier->addWidget(txtCode);
    courier->addWidget(lblNamePayek, 1);
    f->addRow(t::kCourier, courier);
    auto *invoice = new QHBoxLayout;
    txtFactorBar = readOnlyBox(page, "txtFactorBar");
    ui::columnCodeBox(txtFactorBar, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh"), t::kInvoiceNo);
    lblFactorBar = ui::namedLabel(page, lit(u"lblFactorBar"), QString());
    invoice->addWidget(txtFactorBar);
    invoice->addWidget(lblFactorBar, 1);
    f->addRow(t::kInvoiceNo, invoice);
    v->addLayout(f);
    auto *status = new QHBoxLayout;
    lblMsg = ui::namedLabel(page, lit(u"lblMsg"), QString());
    lblMsg->setWordWrap(true); // a message naming a courier takes a second line, not a wider window
    lblDate = ui::namedLabel(page, lit(u"lblDate"), QString());
    status->addWidget(lblMsg, 1);
    status->addWidget(lblDate);
    v->addLayout(status);
    GridPeykBar = ui::named(new QTableWidget(page), "GridPeykBar");
    ui::setupGrid(GridPeykBar, barColumns());
    v->addWidget(GridPeykBar, 1);
    cmdDel = ui::namedButton(page, lit(u"cmdDel"), t::kDel);
    v->addWidget(cmdDel, 0, Qt::AlignLeft);
    const QString blank = ui::kBlankLabel;
    // Enter hands the box to scan(), also when it is empty: there an empty text lets go of the
    // held courier.
    connect(txtPeykBar, &QLineEdit::returnPressed, this, [this, blank] { ui::guarded(blank, [this] { scan(); }); });
    connect(cmdDel, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { removeScannedTrip(); }); });
    return page;
}

void FrmPeyk::showEvent(QShowEvent *event)
{
    // The focus is set once the dialog is being shown, so in barcode mode the first scan lands in
    // the box without a click.
    QDialog::showEvent(event);
    if (m_mode == 5)
        txtPeykBar->setFocus();
}

// Each item carries the courier's code as its data. With `blankFirst` the first item is an empty
// name with code 0 and is selected, which the work filter takes as every courier and assignTicked
// refuses. Without it nothing is selected: the text is empty and the data reads as 0.
void FrmPeyk::fillCouriers(QComboBox *box, bool blankFirst)
{
    box->clear();
    if (blankFirst)
        box->addItem(QString(), 0);
    for (const Courier &c : m_desk.couriers())
        box->addItem(c.name, c.code);
    box->setCurrentIndex(blankFirst ? 0 : -1);
}

// ------------------------------------------------------------ trips tab

void FrmPeyk::loadForInvoice()
{
    // The two choice boxes are filled before fillFromOpener, which selects the opener's number in
    // one of them. The courier starts unselected, so a new trip needs an explicit choice.
    fillCouriers(cmbName, false);
    cmbNumSefaresh->clear();
    cmbNumSefaresh->addItems(m_trips.invoiceNumbers(m_opener.date));
    m_rows = m_trips.trips(CourierTrips::View::Invoice, m_opener.date, m_opener.number);
    setTripState(TripState::Entry);
    if (!m_rows.isEmpty())
        fillGrid();
    // The form opens on a new trip even when the invoice already has some: those are in the grid,
    // while the boxes hold the values of the opener.
    m_newTrip = true;
    m_editTrip = false;
    lockEntry(false);
    fillFromOpener();
    for (int i = 1; i < 4; ++i)
        SSTab1->setTabVisible(i, false);
    SSTab1->setCurrentIndex(0);
    // Only the trip the form opens with gets its start time by itself. newTrip() clears the hours,
    // so for a further trip the start button has to be pressed.
    startClicked();
}

// Browse allows delete, edit and new; Entry allows undo and update; Empty allows new alone. Entry
// also unlocks the boxes, but the other two states leave the lock as it is, so finishEntry and
// showStoredTrip lock them themselves.
void FrmPeyk::setTripState(TripState state)
{
    actDel->setEnabled(state == TripState::Browse);
    actUndo->setEnabled(state == TripState::Entry);
    actUpdate->setEnabled(state == TripState::Entry);
    actEdit->setEnabled(state == TripState::Browse);
    actNew->setEnabled(state != TripState::Entry);
    if (state == TripState::Entry)
        lockEntry(false);
}

// Covers the widgets a user can change; the other boxes are read-only anyway. showView reads the
// lock back from cmbName, so that box has to stay in this list. The element type is spelled out
// because the pointers are of different classes.
void FrmPeyk::lockEntry(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{cmbName, cmbNumSefaresh, txtDaryafti, lblMablagh, cmdStart, cmdEnd})
        w->setEnabled(!locked);
}

// Sets what a trip takes from the invoice and leaves the courier, the hours and the received
// amount alone.
void FrmPeyk::fillFromOpener()
{
    txtDate->setText(m_opener.date);
    ui::showStored(cmbNumSefaresh, QString::number(m_opener.number));
    lblMoshtariName->setText(m_opener.customer);
    lblAddress->setText(m_opener.address);
    txtMablagh->setText(m_opener.amount);
}

// The date, invoice number, customer and address keep their old text here. They change when
// fillFromOpener or rsToText writes over them.
void FrmPeyk::clearText()
{
    for (QLineEdit *box : {txtStartTime, txtEndTime, txtDuration, txtMablagh, txtDaryafti, txtMandeh})
        box->clear();
    cmbName->setCurrentIndex(-1);
}

void FrmPeyk::rsToText(const QSqlRecord &trip)
{
    // The trip as the read that gave it (the list's, mostly) showed it, with
    // that read's version: a trip another desk changed since the list was
    // filled is refused at its save or delete.
    m_current = trip.value(lit(u"IdPeyk")).toLongLong();
    m_tripStamp = CourierTrips::listedVersion(trip);
    // The trip shown is the list's current row.
    int listed = -1;
    // Stops at the first row with this id. `listed` stays -1 when the trip is not in the view
    // shown, as can happen after a save, when the trip is read by its id.
    for (int r = 0; r < GridPeyk->rowCount() && listed < 0; ++r)
        if (ui::gridValue(GridPeyk, r, lit(u"IdPeyk")).toLongLong() == m_current)
            listed = r;
    ui::highlightRow(GridPeyk, listed);
    // Courier and number as stored are kept beside the boxes. When an edit is saved, updateTrip
    // passes them to ui::storedChoice with the box; for a new trip it passes an empty text.
    m_shownCourier = trip.value(lit(u"PerName")).toString();
    m_shownNumber = QString::number(trip.value(lit(u"NumSefaresh")).toLongLong());
    ui::showStored(cmbName, m_shownCourier);
    ui::showStored(cmbNumSefaresh, m_shownNumber);
    txtDate->setText(trip.value(lit(u"DateReyk")).toString());
    txtStartTime->setText(trip.value(lit(u"StartTime")).toString());
    txtEndTime->setText(trip.value(lit(u"EndTime")).toString());
    txtDuration->setText(trip.value(lit(u"Duration")).toString());
    txtMablagh->setText(plainAmount(trip.value(lit(u"Mablagh"))));
    txtDaryafti->setText(formatAmountOrBlank(trip.value(lit(u"MablaghDaryafti")).toDouble()));
    txtMandeh->setText(formatAmountOrBlank(trip.value(lit(u"Mandeh")).toDouble()));
    lblMoshtariName->setText(trip.value(lit(u"NameMoshtari")).toString());
    lblAddress->setText(trip.value(lit(u"AddressMoshtari")).toString());
}

CourierTrips::View FrmPeyk::currentView() const
{
    if (optR_Today->isChecked())
        return CourierTrips::View::Day;
    if (optR_All->isChecked())
        return CourierTrips::View::All;
    return CourierTrips::View::Invoice;
}

// The date and number are those of the opener in every view, so the day view lists the day of the
// invoice the form was opened for, whatever the current date is.
void FrmPeyk::reloadTrips() { m_rows = m_trips.trips(currentView(), m_opener.date, m_opener.number); }

// Draws m_rows and reads nothing, so after a write reloadTrips has to come first or the grid shows
// the old rows.
void FrmPeyk::fillGrid() { ui::fillGrid(GridPeyk, tripColumns(), m_rows); }

void FrmPeyk::newTrip()
{
    m_newTrip = true;
    m_editTrip = false;
    setTripState(TripState::Entry);
    // Clearing comes before filling: clearText also empties the amount, which fillFromOpener then
    // sets. The other way round a new trip would have no amount.
    clearText();
    fillFromOpener();
    cmbName->setFocus();
}

void FrmPeyk::editTrip()
{
    // 0 means that no stored trip is shown, for instance after the last one in the list was
    // deleted.
    if (m_current == 0)
        return;
    m_editTrip = true;
    m_newTrip = false;
    setTripState(TripState::Entry);
}

void FrmPeyk::updateTrip()
{
    if (!m_newTrip && !m_editTrip)
        return;
    TripEntry e;
    // Id 0 marks a new trip. The choice between insert and update below rests on the same flag, so
    // the two agree.
    e.id = m_editTrip ? m_current : 0;
    e.courierName = ui::storedChoice(cmbName, m_editTrip ? m_shownCourier : QString());
    // With no list item selected the data is invalid and converts to 0, which TripEntry defines as
    // a courier to be found by name.
    e.courierCode = cmbName->currentData().toLongLong();
    e.date = txtDate->text();
    e.start = txtStartTime->text();
    e.end = txtEndTime->text();
    e.duration = txtDuration->text();
    e.number = ui::storedChoice(cmbNumSefaresh, m_editTrip ? m_shownNumber : QString());
    e.amount = txtMablagh->text();
    e.received = txtDaryafti->text();
    // Checked before anything is written, and the form stays in entry with what was typed. The
    // focus goes to the courier box when no courier is chosen, and to the start button for any
    // other missing value.
    if (const QString missing = CourierTrips::missing(e); !missing.isEmpty()) {
        ui::Messages::warning(missing);
        if (e.courierName.trimmed().isEmpty())
            cmbName->setFocus();
        else
            cmdStart->setFocus();
        return;
    }
    // Declared outside because the write fills it and the lines after it need it: a new trip has
    // no id until it has been inserted.
    SavedTrip saved;
    ui::RecordController::writeShown(
        [&] {
            // What the box holds is read as typed, refused in it naming it.
            ui::readBox(txtDaryafti);
            // An edit is of the trip shown, as it was read (rsToText).
            saved = m_editTrip ? m_trips.update(db::shownVersion(m_tripStamp), e) : m_trips.insert(e, m_opener);
        },
        [&] { showStoredTrip(); });
    reloadTrips();
    fillGrid();
    // Read again by id, since the trip may lie outside the view shown. This also gives m_tripStamp
    // the version after the save; with the earlier one the next edit would be refused as a change
    // made elsewhere.
    if (const auto trip = m_trips.trip(saved.id))
        rsToText(*trip);
    // Has to follow rsToText, which writes the stored difference into the same box. This one is
    // the difference of the save itself, without sign.
    txtMandeh->setText(saved.difference);
    finishEntry();
}

void FrmPeyk::finishEntry()
{
    // The state depends on whether m_rows is empty, so updateTrip and undoTrip read the list again
    // before they call this.
    m_newTrip = m_editTrip = false;
    setTripState(m_rows.isEmpty() ? TripState::Empty : TripState::Browse);
    // Without the keep-open tick the dialog closes with accept(), after an undo as well as after a
    // save.
    if (!chkNoCloseForm->isChecked()) {
        accept();
        return;
    }
    lockEntry(true);
}

void FrmPeyk::undoTrip()
{
    if (!ui::Messages::question(t::kUndoQuestion, false))
        return;
    reloadTrips();
    fillGrid();
    // The boxes are refilled only if the dialog stays open, since finishEntry closes it otherwise.
    // They then show the first trip of the list, which need not be the one that was being edited.
    if (chkNoCloseForm->isChecked()) {
        if (m_rows.isEmpty())
            clearText();
        else
            rsToText(m_rows.first());
    }
    finishEntry();
}

void FrmPeyk::deleteTrip()
{
    if (m_current == 0 || !ui::Messages::question(t::kDeleteQuestion, false))
        return;
    // The delete carries the version rsToText took when the trip was shown. If another workstation
    // changed the trip since then, it is refused and not removed unseen.
    ui::RecordController::writeShown([&] { m_trips.remove(db::shownVersion(m_tripStamp), m_current); },
                                     [&] { showStoredTrip(); });
    // The id and version of the deleted trip are dropped at once, because editTrip and deleteTrip
    // act on m_current. If the list still has a trip, rsToText sets both again below.
    m_current = 0;
    m_tripStamp.reset();
    reloadTrips();
    fillGrid();
    if (m_rows.isEmpty()) {
        setTripState(TripState::Empty);
        clearText();
        return;
    }
    setTripState(TripState::Browse);
    rsToText(m_rows.first());
}

void FrmPeyk::showStoredTrip()
{
    m_newTrip = m_editTrip = false;
    reloadTrips();
    fillGrid();
    // Looked up by id and not in m_rows, since the trip may lie outside the view. If it no longer
    // exists, the first listed trip takes its place, and with an empty list the boxes are cleared.
    const auto trip = m_trips.trip(m_current);
    if (trip)
        rsToText(*trip);
    else if (!m_rows.isEmpty())
        rsToText(m_rows.first());
    else
        clearText();
    setTripState(m_rows.isEmpty() ? TripState::Empty : TripState::Browse);
    lockEntry(true);
}

void FrmPeyk::gridClicked(int row)
{
    if (m_newTrip || m_editTrip || row < 0)
        return;
    // The row leads to the trip through its id, so this does not depend on the grid and m_rows
    // being in the same order.
    const qint64 id = ui::gridValue(GridPeyk, row, lit(u"IdPeyk")).toLongLong();
    for (const QSqlRecord &r : m_rows)
        if (r.value(lit(u"IdPeyk")).toLongLong() == id) {
            rsToText(r);
            return;
        }
}

void FrmPeyk::showView(CourierTrips::View view)
{
    // A trip being entered and not yet saved is dropped.
    m_newTrip = m_editTrip = false;
    // cmbName stands for all entry widgets, which lockEntry switches together. Changing the view
    // thus leaves them open or locked as they were.
    const bool locked = !cmbName->isEnabled();
    m_rows = m_trips.trips(view, m_opener.date, m_opener.number);
    fillGrid();
    if (m_rows.isEmpty()) {
        setTripState(TripState::Empty);
        clearText();
    } else {
        setTripState(TripState::Browse);
        rsToText(m_rows.first());
    }
    lockEntry(locked);
}

void FrmPeyk::startClicked() { txtStartTime->setText(clockTime()); }

void FrmPeyk::endClicked()
{
    txtEndTime->setText(clockTime());
    // The end time is set in any case; the duration needs both ends, so without a start time its
    // box stays as it is.
    if (!txtStartTime->text().isEmpty())
        txtDuration->setText(tripDuration(txtStartTime->text(), txtEndTime->text()));
}

void FrmPeyk::receivedShortcut()
{
    // The received amount becomes the order amount, so the difference is 0. That 0 is for display:
    // TripEntry carries no difference, and after a save the box takes the one SavedTrip returns.
    txtDaryafti->setText(txtMablagh->text());
    txtMandeh->setText(lit(u"0"));
}

// ------------------------------------------------------- courier work tab

void FrmPeyk::loadWork()
{
    // Both ends are the working date, and the period includes both, so the filter starts as that
    // single day. Nothing is listed until the user filters.
    txtDateAz->setText(m_session.workingDate);
    txtDateTa->setText(m_session.workingDate);
    GroupWork->clear();
    // The empty first item stands for every work group, as search() adds no condition for an empty
    // name.
    GroupWork->addItem(QString());
    GroupWork->addItems(m_work.workGroups());
    fillCouriers(cmbNamePeyk, true);
    SSTab1->setTabVisible(0, false);
    SSTab1->setTabVisible(2, false);
    SSTab1->setTabVisible(3, false);
    SSTab1->setCurrentIndex(1);
    cmdRepReport->hide();
}

CourierFilter FrmPeyk::filter() const
{
    CourierFilter f;
    f.settled = chkViewTasviyeh->isChecked();
    f.from = txtDateAz->text().trimmed();
    f.to = txtDateTa->text().trimmed();
    // The courier is filtered by name, not by code: search() compares this text with txtNamePayek,
    // and the group text with MahalServ.
    f.courier = cmbNamePeyk->currentText();
    f.group = GroupWork->currentText();
    return f;
}

void FrmPeyk::showWork(const QVector<QSqlRecord> &rows)
{
    // The grid, the count, the sum and the remembered rows are set together here, so settling and
    // printing work on what is on the screen. settle() uses m_lastSearch to see whether anything
    // is listed and passes on the whole rows of m_lastRows, whose columns are their version.
    m_lastRows = rows;
    m_lastSearch.clear();
    for (const QSqlRecord &r : rows)
        m_lastSearch << r.value(lit(u"IdSefaresh")).toLongLong();
    ui::fillGrid(GridPeykRep, workColumns(), rows);
    lblCount->setText(QString::number(rows.size()));
    lblSumCur->setText(formatAmountOrBlank(CourierWork::total(rows)));
    cmdRepReport->setVisible(!rows.isEmpty());
    lblRepMsg->setText(rows.isEmpty() ? t::kNotFound : QString());
}

void FrmPeyk::search()
{
    const CourierFilter f = filter();
    m_lastSettled = f.settled;
    // Tells relist() which of the two queries filled the grid, so that after a refusal the same
    // kind of list is read again.
    m_lastOpenOfPeriod = false;
    showWork(m_work.search(f));
}

void FrmPeyk::clearFilter()
{
    cmbNamePeyk->setCurrentIndex(0);
    chkViewTasviyeh->setChecked(false);
    // Called directly because setCurrentIndex does not fire `activated`, and setChecked fires
    // nothing when the box was already clear. It has to run before showWork, whose rows it would
    // otherwise wipe.
    filterChanged();
    m_lastSettled = false;
    m_lastOpenOfPeriod = true;
    showWork(m_work.openOfPeriod(txtDateAz->text().trimmed(), txtDateTa->text().trimmed()));
}

void FrmPeyk::relist()
{
    // The date boxes are read afresh in both branches, so the new list follows the period they
    // hold now.
    if (m_lastOpenOfPeriod)
        showWork(m_work.openOfPeriod(txtDateAz->text().trimmed(), txtDateTa->text().trimmed()));
    else
        search();
}

void FrmPeyk::filterChanged()
{
    cmdRepReport->hide();
    GridPeykRep->setRowCount(0);
    // The count and total are the grid's: they go with it.
    lblCount->setText(lit(u"0"));
    lblSumCur->setText(lit(u"0"));
    // With both cleared, settle() finds nothing listed and refuses until there is a new search. A
    // filter changed after the search thus cannot settle rows that are no longer on the screen.
    m_lastSearch.clear();
    m_lastRows.clear();
    // Settling is offered for the open list only: the rows of a settled list are already marked,
    // and CourierWork::settle would skip each of them.
    cmdTasviyeh->setVisible(!chkViewTasviyeh->isChecked());
}

void FrmPeyk::settle()
{
    // Refused before the question: the view level lists, it does not settle.
    m_session.access.require(kCourierFeature, kCourierEditLevel, t::kNoRight);
    // Only what the last search listed, never a filter nobody looked at.
    if (m_lastSearch.isEmpty()) {
        ui::Messages::refuse(t::kNotFound);
        return;
    }
    // The question comes after the checks for the right and for an empty list, so nobody confirms
    // a settlement that could not start.
    if (!ui::Messages::question(t::kSettleQuestion, true))
        return;
    int settled = 0;
    try {
        // The rows go in whole and not as ids, because each is compared with its stored row. If 1
        // of 20 was changed elsewhere, the refusal names it and the other 19 stay unsettled too.
        settled = m_work.settle(m_lastRows);
    } catch (const UserRefusal &r) {
        // Another workstation changed a listed invoice: the list shows what
        // is stored now, and nothing was settled.
        ui::Messages::refuse(r.text());
        relist();
        return;
    }
    // Changing the index in code does not run filterChanged, so the grid, the figures and the
    // remembered rows are emptied one by one below.
    cmbNamePeyk->setCurrentIndex(0);
    GroupWork->setCurrentIndex(0);
    GridPeykRep->setRowCount(0);
    lblCount->setText(lit(u"0"));
    lblSumCur->setText(lit(u"0"));
    m_lastSearch.clear();
    m_lastRows.clear();
    // Rows can be listed and still none settled: CourierWork::settle skips those without a
    // courier, so a list of three such invoices returns 0 and the user is told so.
    if (settled == 0)
        ui::Messages::refuse(t::kNotFound);
}

void FrmPeyk::printReport()
{
    // Prints the rows of the last list without reading them again, with the settled flag of that
    // search. The detail and layout boxes are read now, so they can be changed between two prints
    // without a new search.
    CourierReportInput in;
    in.restaurant = m_session.restaurantName;
    in.settled = m_lastSettled;
    in.noDetail = chkDetial->isChecked();
    in.rows = m_lastRows;
    if (chk8->isChecked()) {
        RptPeyk8 layout(in);
        report::preview(layout, {}, this);
    } else {
        RptPeyk layout(in);
        report::preview(layout, {}, this);
    }
}

// ------------------------------------------------------ group assignment

void FrmPeyk::loadGroup()
{
    txtDatePayk->setText(m_session.workingDate);
    fillCouriers(cmbAllNamePayk, true);
    // The trips tab stays visible but cannot be used in this mode, while the other two are hidden
    // altogether.
    SSTab1->setTabEnabled(0, false);
    SSTab1->setTabVisible(1, false);
    SSTab1->setTabVisible(3, false);
    SSTab1->setCurrentIndex(2);
    ListView->setRowCount(0);
    // The courier box and the button belong to a list: listWithoutCourier shows them once it has
    // found invoices.
    cmbAllNamePayk->hide();
    cmdAllPayk->hide();
}

// `sayWhenEmpty` is false when assignTicked reads the list again after a refusal, so an empty
// result does not add a second message to the refusal.
void FrmPeyk::listWithoutCourier(bool sayWhenEmpty)
{
    // Each ticked row is assigned as this read showed it.
    m_groupRows = m_trips.invoicesWithoutCourier(txtDatePayk->text().trimmed());
    const auto &rows = m_groupRows;
    ListView->setRowCount(0);
    if (rows.isEmpty()) {
        if (sayWhenEmpty)
            ui::Messages::info(t::kNoInvoiceForDate);
        cmbAllNamePayk->hide();
        cmdAllPayk->hide();
        return;
    }
    cmbAllNamePayk->show();
    cmdAllPayk->show();
    // Grid row n shows m_groupRows[n], and assignTicked relies on that to turn a tick back into
    // its invoice. Sorting the grid or skipping a row here would assign the wrong ones.
    int n = 0;
    for (const QSqlRecord &r : rows) {
        ListView->insertRow(n);
        auto *check = ui::readOnlyCell(QString());
        // The cell can be ticked but not edited. Every row needs this item, because assignTicked
        // reads item(r, 0) without a null test.
        check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        check->setCheckState(Qt::Unchecked);
        ListView->setItem(n, 0, check);
        // In the order of groupColumns() from column 1 on. A null customer code is left blank,
        // where plainAmount would show it as "0". The row number is the position in this list: the
        // first invoice has n = 0 and shows 1.
        const QStringList cells{QString::number(r.value(lit(u"NumberSefaresh")).toLongLong()),
                                r.value(lit(u"DateSefaresh")).toString(),
                                r.value(lit(u"NameMoshtari")).toString(),
                                r.value(lit(u"CodeMoshtari")).isNull() ? QString() : plainAmount(r.value(lit(u"CodeMoshtari"))),
                                QString::number(n + 1),
                                QString::number(r.value(lit(u"IdSefaresh")).toLongLong()),
                                ui::figureCell(r.value(lit(u"CurBaghi"))),
                                r.value(lit(u"AddressMoshtari")).toString()};
        for (int c = 0; c < cells.size(); ++c)
            ListView->setItem(n, c + 1, ui::readOnlyCell(cells[c]));
        ++n;
    }
    ui::fitColumns(ListView, groupColumns());
    fitGroupList(ListView);
}

void FrmPeyk::assignTicked()
{
    m_session.access.require(kCourierFeature, kCourierEditLevel, t::kNoRight);
    if (cmbAllNamePayk->currentText().isEmpty()) {
        ui::Messages::warning(t::kNeedGroupCourier);
        return;
    }
    const Courier courier{cmbAllNamePayk->currentData().toLongLong(), cmbAllNamePayk->currentText(), {}};
    QVector<QSqlRecord> ticked;
    // Bounded by both counts: the undo button and a changed date empty the grid but leave
    // m_groupRows filled.
    for (int r = 0; r < ListView->rowCount() && r < m_groupRows.size(); ++r)
        if (ListView->item(r, 0)->checkState() == Qt::Checked)
            ticked << m_groupRows.at(r); // the invoice as the list read it
    int assigned = 0;
    try {
        // `ticked` holds its own records, so reading the list again in the handler, which replaces
        // m_groupRows, does not touch them.
        assigned = m_desk.assign(ticked, courier);
    } catch (const UserRefusal &) {
        // Changed elsewhere since the list was filled: the list as stored now.
        listWithoutCourier(false);
        // Passed on to the guarded call of the button once the list is fresh. The new list has no
        // ticks, so the user has to choose again from what is stored now.
        throw;
    }
    m_groupRows.clear();
    ListView->setRowCount(0);
    cmbAllNamePayk->hide();
    cmdAllPayk->hide();
    if (assigned > 0)
        ui::Messages::info(t::kAssigned);
    else
        ui::Messages::refuse(t::kNotFound); // nothing ticked, or taken by another workstation meanwhile
}

// ------------------------------------------------------------ barcode tab

void FrmPeyk::loadBarcode()
{
    SSTab1->setTabEnabled(0, false);
    SSTab1->setTabVisible(1, false);
    SSTab1->setTabVisible(2, false);
    // Set before fillGridBar, which reads its day from this label. scan() takes the date of the
    // trips it closes and records from it as well.
    lblDate->setText(m_session.workingDate);
    SSTab1->setCurrentIndex(3);
    fillGridBar();
}

void FrmPeyk::fillGridBar()
{
    // Kept in the order shown, because removeScannedTrip uses the grid's row number as the index
    // into m_barRows.
    m_barRows = m_desk.dayTrips(lblDate->text());
    ui::fillGrid(GridPeykBar, barColumns(), m_barRows);
}

// Uses the status line instead of a message box, so nothing has to be closed between two scans:
// the box is empty and has the focus for the next one.
void FrmPeyk::sayOnScanLine(const QString &text)
{
    lblMsg->setText(text);
    txtPeykBar->clear();
    txtPeykBar->setFocus();
}

void FrmPeyk::scan()
{
    // Works in two steps: a courier's card sets m_heldCourier, then each invoice label is recorded
    // for that courier. One card followed by three labels makes three dispatches for the same
    // courier, until another card, an empty entry or an unknown invoice changes that.
    const QString text = txtPeykBar->text().trimmed();
    if (text.isEmpty()) {
        // Enter on an empty box lets go of the courier, so the next label needs a card first.
        m_heldCourier.reset();
        lblNamePayek->clear();
        txtCode->clear();
        txtFactorBar->clear();
        return;
    }
    lblMsg->clear();
    // Couriers are tried first, so a text that matches a courier's barcode is not read as an
    // invoice number. A second card simply replaces the courier held.
    if (const auto found = m_desk.courierByBarcode(text)) {
        m_heldCourier = *found;
        txtCode->setText(QString::number(found->code));
        lblNamePayek->setText(found->name);
        txtPeykBar->clear();
        return;
    }
    // No courier held yet, or a text that is no invoice label: said on the
    // status line; nothing is recorded and a held courier stays.
    const CourierDispatch::InvoiceScan scanned = CourierDispatch::readInvoiceScan(text, m_heldCourier.has_value());
    // readInvoiceScan was told whether a courier is held and refuses when none is. The lines below
    // dereference m_heldCourier without a test and depend on this return.
    if (!scanned.refusal.isEmpty())
        return sayOnScanLine(scanned.refusal);
    const QString date = lblDate->text();
    // Has to come before dispatch: run after it, the courier's open trips would include the one
    // just recorded. It also takes effect whatever dispatch then answers, which is why the branch
    // for an assigned invoice redraws the grid.
    m_desk.closeOpenTrips(m_heldCourier->code, date);
    const qint64 number = scanned.number;
    txtFactorBar->setText(QString::number(number));
    lblFactorBar->setText(QString::number(number));
    const DispatchResult r = m_desk.dispatch(*m_heldCourier, date, number, true);
    // The invoice stays with the courier it has, who is named on the status line. The held courier
    // is kept, so the next label can follow directly.
    if (r.outcome == DispatchResult::Outcome::AlreadyAssigned) {
        lblMsg->setText(t::kAlreadyAssignedPrefix + r.assignedTo + t::kAlreadyAssignedSuffix);
        txtFactorBar->clear();
        lblFactorBar->clear();
        txtPeykBar->clear();
        fillGridBar(); // the closed trips show their return time
        return;
    }
    // An unknown invoice also drops the held courier, so the card has to be scanned again before
    // the next label.
    if (r.outcome == DispatchResult::Outcome::NotFound) {
        ui::Messages::refuse(t::kNotIdentified);
        txtFactorBar->clear();
        txtPeykBar->clear();
        lblNamePayek->clear();
        txtCode->clear();
        m_heldCourier.reset();
    } else {
        // The courier stays held for further labels. lblFactorBar keeps the number just recorded,
        // while the two boxes are emptied.
        lblMsg->setText(t::kRecordedPrefix + QString::number(number) + t::kRecordedSuffix);
        fillGridBar();
        txtFactorBar->clear();
        txtPeykBar->clear();
    }
    txtPeykBar->setFocus();
}

void FrmPeyk::removeScannedTrip()
{
    const int row = GridPeykBar->currentRow();
    // currentRow is -1 when no row is selected. The upper bound matters because the row number is
    // used as an index into m_barRows below.
    if (row < 0 || row >= m_barRows.size())
        return;
    const QVariant id = ui::gridValue(GridPeykBar, row, lit(u"IdPeyk"));
    if (!id.isValid() || id.isNull())
        return;
    const QString number = QString::number(ui::gridValue(GridPeykBar, row, lit(u"NumSefaresh")).toLongLong());
    if (!ui::Messages::question(t::kRemoveTripPrefix + number + t::kRemoveTripSuffix, false))
        return;
    // The refusal is caught here, not passed on, so that the list is read again in either case:
    // after a removal the trip is gone from it, after a refusal it shows what is stored now.
    try {
        // The trip as the list shows it.
        m_desk.removeTrip(m_barRows[row]);
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
    }
    fillGridBar();
}

} // namespace tarvelo::orders::couriers
