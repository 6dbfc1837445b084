/*
 * Runs a dialog that searches the vouchers of one fiscal year, on one tab by account code as a
 * turnover and on the other by text, reference, amount or cost centre. A search button or a double
 * click goes through request, which shows the busy frame and starts a timer; the tick runs the
 * work for the stored mode and then finishTask clears the frame. Results are kept in m_turnover,
 * m_found and m_drill, and a grid row number is the index into the matching list, so lists and
 * grids must be filled together. Both tabs share GridView, while GridSanad shows the voucher lines
 * behind a turnover row.
 */
#include "accounting/search/FrmAccSearch.h"
#include "common/ui/Screens.h"
#include "common/ui/NumberBoxes.h"
#include "accounting/books/BooksTexts.h"
#include "accounting/books/CodeBoxes.h"
#include "accounting/core/CodeGroupNames.h"
#include "accounting/core/FiscalYears.h"
#include "accounting/core/YearTexts.h"
#include "accounting/search/SearchTexts.h"
#include "accounting/turnover/TurnoverTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Figures.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <array>
#include <QScopeGuard>

#include <algorithm>
#include <QStyle>

namespace tarvelo::accounting::search {

using books::CodeKind;
using books::Level;
using ui::Messages;

namespace {
// Hands back the same pointer, so a widget can be created, named and stored in one expression. The
// names matter beyond styling: openPicker finds its request number by the box's object name.
template <typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

const QColor kFinalRow(255, 192, 128);

QString amountText(double v) { return report::formatNumber(v, lit(u"#,##0")); }

// A null heading hides its column, while an empty but non-null one would stay visible. The hidden
// state is set again for the whole width, so a column hidden by an earlier search returns when it
// has a heading. clear() also deletes the old cells but keeps the row count, which the fill
// methods set themselves.
void setHeaders(QTableWidget *grid, const QStringList &headers)
{
    grid->clear();
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < headers.size(); ++c)
        grid->setColumnHidden(c, headers[c].isNull());
}

// The grid takes ownership of the new item and deletes the one it replaces. The row and column
// must exist already, so callers set the headings and the row count first.
void put(QTableWidget *grid, int row, int column, const QString &text) { grid->setItem(row, column, new QTableWidgetItem(text)); }

// The turnover list's headings; the centre's and the floating code's column
// only where the search split the accounts by them.
QStringList turnoverHeadings(bool byCentre, bool byFloating)
{
    // The list has ten entries in both cases; an unused centre or floating column becomes a null
    // heading instead of being left out. That keeps the column numbers fixed, so the amounts stay
    // at 7, 8 and 9.
    return {lit(u"رديف"), lit(u"تفصيلي"), lit(u"معين"), lit(u"كل"), byCentre ? lit(u"مركز") : QString(),
            byFloating ? lit(u"شناور") : QString(), lit(u"شرح كد"), lit(u"بدهكار"), lit(u"بستانكار"), lit(u"مانده")};
}
QStringList drillHeadings()
{
    return {lit(u"رديف"), lit(u"شمارهسند"), lit(u"شرح سند"), lit(u"بدهكار"), lit(u"بستانكار"), lit(u"مانده"), lit(u"نوعسند")};
}

// The old widths of a filled grid's columns (twips, 0 for a hidden one),
// widened to what they hold, each of `amounts` to the longest amount the
// books keep; the form holds every figure whole, the names giving way to
// what it has left: the amounts at the far side of a turnover stay in view,
// and a search filling the list leaves the form the size it opened at.
void layOut(QTableWidget *grid, const QVector<int> &twips, const QVector<int> &amounts = {})
{
    // Call this after the cells are filled, since the columns are fitted to what they hold. The
    // amount columns are then widened to the longest entry figure, and the last step looks at the
    // widths that result, so the three steps keep this order.
    ui::fitColumns(grid, twips);
    const QString longest = figures::longestText(figures::Kind::Entry);
    for (int c : amounts)
        ui::fitColumnTo(grid, c, twips.value(c), {longest});
    ui::keepFiguresInView(grid);
}

// One width per heading of turnoverHeadings, and the amounts list holds positions in it: 7 debit,
// 8 credit, 9 balance. A column inserted before them means changing both lists and the numbers
// used in fillTurnoverGrid. The drill-down pair follows drillHeadings in the same way.
const QVector<int> kTurnoverTwips{500, 700, 600, 400, 700, 700, 3000, 1700, 1700, 2000};
const QVector<int> kTurnoverAmounts{7, 8, 9};
const QVector<int> kDrillTwips{500, 700, 3000, 1700, 1700, 2000, 600};
const QVector<int> kDrillAmounts{3, 4, 5};

QTableWidget *makeGrid(QWidget *parent, const char *name)
{
    auto *grid = named(new QTableWidget(parent), name);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    // The window keeps the room of the results it shows once a search fills them.
    ui::keepRoomWhenHidden(grid);
    grid->hide();
    return grid;
}
// Print, confirm and cancel: both tabs end in the same row.
QHBoxLayout *buttonRow(QWidget *page, const std::array<QPushButton **, 3> &buttons, const std::array<const char *, 3> &names)
{
    // The buttons arrive as addresses of the form's members, so the members are set here and can
    // be connected as soon as this returns. Buttons and names are matched by position: print,
    // confirm, cancel.
    auto *row = new QHBoxLayout;
    *buttons[0] = named(new QPushButton(lit(u"چاپ "), page), names[0]);
    *buttons[1] = named(new QPushButton(lit(u"     تاييد"), page), names[1]);
    (*buttons[1])->setToolTip(lit(u"تاييد"));
    *buttons[2] = named(new QPushButton(lit(u"     انصراف"), page), names[2]);
    (*buttons[2])->setToolTip(lit(u"انصراف/بازگشت"));
    for (QPushButton **b : buttons)
        row->addWidget(*b);
    return row;
}
} // namespace

FrmAccSearch::FrmAccSearch(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_year(session.fiscalYear.toInt())
{
    setObjectName(lit(u"FrmAccSearch"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    // The editor is opened through a replaceable function, and openVoucher knows nothing but the
    // mode map. exec() blocks until the dialog closes, so the unique_ptr deletes it after use;
    // without that, it would stay a child of this form until the form itself closes.
    openEditor = [this](const QVariantMap &mode) {
        std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"frmSanad"), m_session, this, mode));
        if (auto *d = qobject_cast<QDialog *>(w.get()))
            d->exec();
    };
    // The widgets must exist before the loading step, which fills the lists, disables confirm and
    // print until a search brings rows, and ends with chooseLevel to hide the boxes that the
    // general level does not use.
    build();
    ui::guarded(lit(u" Form_Load "), [this] {
        fillCombo();
        for (QPushButton *b : {cmdSabt, cmdPrint, cmdSabtCode, cmdPrintCode})
            b->setEnabled(false);
        GridView->hide();
        txtDateRep->setText(m_session.workingDate);
        SSTab1->setCurrentIndex(0);
        SSTab2->setCurrentIndex(0);
        chooseLevel(Level::Col);
    });
}

QComboBox *FrmAccSearch::codeBox(QWidget *parent, const char *name, CodeKind kind) { return books::makeCodeBox(parent, name, kind, this); }

void FrmAccSearch::build()
{
    auto *root = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    cmbYear = named(new QComboBox(this), "cmbYear");
    cmbYear->setEditable(true);
    ui::codeBox(cmbYear->lineEdit());
    cmbYearTa = named(new QComboBox(this), "cmbYearTa");
    cmdRefresh = named(new QPushButton(this), "cmdRefresh");
    cmdRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    optBoth = named(new QRadioButton(lit(u"موقت و قطعي"), this), "optBoth");
    optGhatee = named(new QRadioButton(lit(u"قطعي"), this), "optGhatee");
    optMovaghat = named(new QRadioButton(lit(u"موقت"), this), "optMovaghat");
    optBoth->setChecked(true);
    top->addWidget(new QLabel(lit(u"سال مالي"), this));
    top->addWidget(cmbYear);
    top->addWidget(cmdRefresh);
    top->addWidget(new QLabel(lit(u"مقايسه با سال"), this));
    top->addWidget(cmbYearTa);
    // Radio buttons exclude one another among the children of one parent. The group box gives
    // these three a parent of their own, so choosing a voucher kind leaves other groups alone.
    auto *kinds = new QGroupBox(this);
    auto *kl = new QHBoxLayout(kinds);
    for (QRadioButton *r : {optBoth, optGhatee, optMovaghat})
        kl->addWidget(r);
    top->addWidget(kinds);
    root->addLayout(top);

    SSTab1 = named(new QTabWidget(this), "SSTab1");
    // The order of the tabs is relied on elsewhere: runDrillOrOpen takes index 1 as the voucher
    // search, and voucherLinesPrint takes index 0 as the drill-down.
    SSTab1->addTab(buildCodesTab(), lit(u"بر اساس كدينگ"));
    SSTab1->addTab(buildVouchersTab(), lit(u"بر اساس اسناد"));
    root->addWidget(SSTab1);

    SSFrame3 = named(new QGroupBox(this), "SSFrame3");
    auto *busy = new QVBoxLayout(SSFrame3);
    busy->addWidget(new QLabel(lit(u"لطفاً چند لحظه صبر كنيد ..."), SSFrame3));
    ProgressBar = named(new QProgressBar(SSFrame3), "ProgressBar");
    ProgressBar->setRange(0, 100);
    busy->addWidget(ProgressBar);
    SSFrame3->hide();
    // The drill-down grid takes the turnover grid's place: one shows at a
    // time, both in one place (and the busy frame while a search runs), laid out for the longest amounts before their
    // first rows come, so the form opens at the size its results take.
    GridView = makeGrid(this, "GridView");
    ui::keepRowsInView(GridView);
    GridSanad = makeGrid(this, "GridSanad");
    auto *results = new QGridLayout;
    results->addWidget(GridView, 0, 0);
    results->addWidget(GridSanad, 0, 0);
    // The busy frame stands where the results will come, over the lists' room.
    results->addWidget(SSFrame3, 0, 0, Qt::AlignTop);
    root->addLayout(results, 1);
    setHeaders(GridView, turnoverHeadings(false, false));
    layOut(GridView, kTurnoverTwips, kTurnoverAmounts);
    setHeaders(GridSanad, drillHeadings());
    layOut(GridSanad, kDrillTwips, kDrillAmounts);

    Timer1 = named(new QTimer(this), "Timer1");
    // The pause lets the event loop paint the busy frame and the cursor before a query blocks the
    // form. The timer repeats by nature; Timer1_Timer stops it on the first tick.
    Timer1->setInterval(400);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    connect(cmdRefresh, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdRefresh_Click "), [this] { cmdRefresh_Click(); }); });
    // clicked is sent for the user's own choice and not for setChecked, so setting the default in
    // code does not hide a result.
    for (QRadioButton *r : {optBoth, optGhatee, optMovaghat})
        connect(r, &QRadioButton::clicked, this, [this] { hideResult(true, true); });
    // Connected after both tabs are in place and the grids exist: adding the first tab already
    // sends currentChanged, and SSTab1_Click would then touch grids and buttons not yet created.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { ui::guarded(lit(u" SSTab1_Click "), [this] { SSTab1_Click(); }); });
    connect(GridView, &QTableWidget::cellDoubleClicked, this, [this] { ui::guarded(lit(u" GridView_DblClick "), [this] { GridView_DblClick(); }); });
    connect(GridSanad, &QTableWidget::cellDoubleClicked, this, [this] { ui::guarded(lit(u" GridSanad_DblClick "), [this] { GridSanad_DblClick(); }); });
}

QWidget *FrmAccSearch::buildCodesTab()
{
    auto *page = new QWidget(this);
    auto *v = new QVBoxLayout(page);
    auto *period = new QHBoxLayout;
    txtAzDate = named(new QLineEdit(page), "txtAzDate");
    txtTaDate = named(new QLineEdit(page), "txtTaDate");
    for (QLineEdit *d : {txtAzDate, txtTaDate}) {
        calendar::dateBox(d);
        calendar::attachDateCheck(d);
    }
    // Enter jumps between the two dates. setFocus has several overloads, and qOverload<> picks the
    // one without arguments.
    connect(txtAzDate, &QLineEdit::returnPressed, txtTaDate, qOverload<>(&QWidget::setFocus));
    connect(txtTaDate, &QLineEdit::returnPressed, txtAzDate, qOverload<>(&QWidget::setFocus));
    period->addWidget(new QLabel(lit(u"از تاريخ"), page));
    period->addWidget(txtAzDate);
    period->addWidget(new QLabel(lit(u"تا تاريخ"), page));
    period->addWidget(txtTaDate);
    v->addLayout(period);

    auto *options = new QHBoxLayout;
    auto *by = new QGroupBox(page);
    auto *bl = new QHBoxLayout(by);
    optCode = named(new QRadioButton(lit(u"بر اساس كد"), by), "optCode");
    optDescCode = named(new QRadioButton(lit(u"بر اساس شرح"), by), "optDescCode");
    optCode->setChecked(true);
    bl->addWidget(optCode);
    bl->addWidget(optDescCode);
    auto *levels = new QGroupBox(page);
    auto *ll = new QHBoxLayout(levels);
    optToCol = named(new QRadioButton(lit(u"درسطح كل"), levels), "optToCol");
    optToMoeen = named(new QRadioButton(lit(u"درسطح معين"), levels), "optToMoeen");
    optToTafsili = named(new QRadioButton(lit(u"درسطح تفصيلي"), levels), "optToTafsili");
    optToCol->setChecked(true);
    for (QRadioButton *r : {optToCol, optToMoeen, optToTafsili})
        ll->addWidget(r);
    options->addWidget(by);
    options->addWidget(levels);
    v->addLayout(options);

    SSTab2 = named(new QTabWidget(page), "SSTab2");
    // Codes.
    auto *codes = new QWidget(SSTab2);
    auto *cg = new QGridLayout(codes);
    lblCol = named(new QLabel(lit(u"كد كل"), codes), "lblCol");
    lblMoeen = named(new QLabel(lit(u"كد معين"), codes), "lblMoeen");
    lblTafsili = named(new QLabel(lit(u"كد تفصيلي"), codes), "lblTafsili");
    cmbCol = codeBox(codes, "cmbCol", CodeKind::Col);
    cmbColTa = codeBox(codes, "cmbColTa", CodeKind::Col);
    cmbMoeen = codeBox(codes, "cmbMoeen", CodeKind::Moeen);
    cmbMoeenTa = codeBox(codes, "cmbMoeenTa", CodeKind::Moeen);
    cmbTafsili = codeBox(codes, "cmbTafsili", CodeKind::Tafsili);
    cmbTafsiliTa = codeBox(codes, "cmbTafsiliTa", CodeKind::Tafsili);
    cg->addWidget(lblCol, 0, 0);
    cg->addWidget(cmbCol, 0, 1);
    cg->addWidget(cmbColTa, 0, 2);
    cg->addWidget(lblMoeen, 1, 0);
    cg->addWidget(cmbMoeen, 1, 1);
    cg->addWidget(cmbMoeenTa, 1, 2);
    cg->addWidget(lblTafsili, 2, 0);
    cg->addWidget(cmbTafsili, 2, 1);
    cg->addWidget(cmbTafsiliTa, 2, 2);
    lblDescCode = named(new QLabel(codes), "lblDescCode");
    lblDescCodeTa = named(new QLabel(codes), "lblDescCodeTa");
    cg->addWidget(lblDescCode, 3, 1);
    cg->addWidget(lblDescCodeTa, 3, 2);
    txtSearch = named(new QLineEdit(codes), "txtSearch");
    ui::wordsBox(txtSearch); // part of an account's description
    // The description box starts hidden, because the search by code is the default;
    // chooseByDescription swaps it with the code boxes.
    txtSearch->hide();
    cg->addWidget(txtSearch, 4, 0, 1, 3);
    cmdSearch = named(new QPushButton(lit(u"فيلتر"), codes), "cmdSearch");
    cg->addWidget(cmdSearch, 5, 2);
    SSTab2->addTab(codes, lit(u"كدينگ"));
    // Cost centres and floating codes: the same shape.
    const auto rangeTab = [this](const QString &title, CodeKind kind, const char *from, const char *to, QComboBox *&az, QComboBox *&ta, QLabel *&lAz,
                                 QLabel *&lTa, const std::array<std::pair<const char *, const char16_t *>, 4> &checks,
                                 std::array<QCheckBox **, 4> targets, QPushButton *&button, const char *buttonName,
                                 const QString &fromCaption, const QString &toCaption) {
        // Builds one page and writes the new widgets into the members passed by reference. Ticks
        // and targets are matched by position, so the first caption belongs to the first pointer;
        // a swapped pair would compile and set the wrong option.
        auto *tab = new QWidget(SSTab2);
        auto *g = new QGridLayout(tab);
        az = codeBox(tab, from, kind);
        ta = codeBox(tab, to, kind);
        // The label's name comes from the box's name: "cmbMarkazAz" loses its first three letters
        // and becomes "lblMarkazAz". The temporary byte array lives until the whole expression
        // ends, so the pointer is still valid while named copies it.
        lAz = named(new QLabel(tab), (QByteArray("lbl") + QByteArray(from).mid(3)).constData());
        lTa = named(new QLabel(tab), (QByteArray("lbl") + QByteArray(to).mid(3)).constData());
        g->addWidget(new QLabel(fromCaption, tab), 0, 0);
        g->addWidget(az, 0, 1);
        g->addWidget(lAz, 0, 2);
        g->addWidget(new QLabel(toCaption, tab), 1, 0);
        g->addWidget(ta, 1, 1);
        g->addWidget(lTa, 1, 2);
        // The ticks two to a row: the page no taller than the form's results leave it.
        for (int i = 0; i < 4; ++i) {
            *targets[i] = named(new QCheckBox(QString::fromUtf16(checks[i].second), tab), checks[i].first);
            // Ticks 0 and 1 land in row 2, ticks 2 and 3 in row 3. The even ones span columns 0
            // and 1, the odd ones take column 2, and the filter button follows in row 4.
            if (i % 2 == 0)
                g->addWidget(*targets[i], 2 + i / 2, 0, 1, 2);
            else
                g->addWidget(*targets[i], 2 + i / 2, 2);
        }
        button = named(new QPushButton(lit(u"فيلتر"), tab), buttonName);
        g->addWidget(button, 4, 2);
        SSTab2->addTab(tab, title);
    };
    rangeTab(lit(u"مراكز"), CodeKind::Markaz, "cmbMarkazAz", "cmbMarkazTa", cmbMarkazAz, cmbMarkazTa, lblMarkazAz, lblMarkazTa,
             {{{"chkGroupMarkaz", u"گروه بندي بر اساس مركز"},
               {"chkMarkazNew", u"هر مركز در صفحه جديد"},
               {"chkSumEnd", u"جمع انتهاي گزارش"},
               {"chkCodeMarkaz", u"به ترتيب كد/مركز"}}},
             {&chkGroupMarkaz, &chkMarkazNew, &chkSumEnd, &chkCodeMarkaz}, cmdSearch1, "cmdSearch1", lit(u"از مركز"), lit(u"تا مركز"));
    rangeTab(lit(u"شناور"), CodeKind::Joze, "cmbShAz", "cmbShTa", cmbShAz, cmbShTa, lblShAz, lblShTa,
             {{{"chkGroupSh", u"گروه بندي بر اساس شناور"},
               {"chkShNew", u"هر شناور در صفحه جديد"},
               {"chkSumEndSh", u"جمع انتهاي گزارش"},
               {"chkCodeSh", u"به ترتيب كد/شناور"}}},
             {&chkGroupSh, &chkShNew, &chkSumEndSh, &chkCodeSh}, cmdSearchSh, "cmdSearchSh", lit(u"از شناور"), lit(u"تا شناور"));
    auto *settings = new QWidget(SSTab2);
    auto *sl = new QHBoxLayout(settings);
    chkDateRepOk = named(new QCheckBox(lit(u"تاريخ گزارش درج شود"), settings), "chkDateRepOk");
    chkDateRepOk->setChecked(true);
    txtDateRep = named(new QLineEdit(settings), "txtDateRep");
    calendar::dateBox(txtDateRep);
    sl->addWidget(chkDateRepOk);
    sl->addWidget(txtDateRep);
    SSTab2->addTab(settings, lit(u"تنظيمات گزارش"));
    v->addWidget(SSTab2);

    v->addLayout(buttonRow(page, {&cmdPrintCode, &cmdSabtCode, &cmdCancelCode}, {"cmdPrintCode", "cmdSabtCode", "cmdCancelCode"}));

    // As with the voucher kinds, these react to clicked, so chooseByDescription and chooseLevel
    // can call setChecked on the same buttons without being called again.
    connect(optCode, &QRadioButton::clicked, this, [this] { chooseByDescription(false); });
    connect(optDescCode, &QRadioButton::clicked, this, [this] { chooseByDescription(true); });
    connect(optToCol, &QRadioButton::clicked, this, [this] { chooseLevel(Level::Col); });
    connect(optToMoeen, &QRadioButton::clicked, this, [this] { chooseLevel(Level::Moeen); });
    connect(optToTafsili, &QRadioButton::clicked, this, [this] { chooseLevel(Level::Tafsili); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSearch_Click "), [this] { cmdSearch_Click(); }); });
    // The centre page's button runs the same search as the codes page, because turnoverRequest
    // reads the boxes of all pages whichever one is in front.
    connect(cmdSearch1, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSearch1_Click "), [this] { cmdSearch_Click(); }); });
    connect(cmdSearchSh, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSearchSh_Click "), [this] { cmdSearchSh_Click(); }); });
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { ui::guarded(lit(u" cmdSearch_Click "), [this] { cmdSearch_Click(); }); });
    connect(cmdPrintCode, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdPrintCode_Click "), [this] { cmdPrintCode_Click(); }); });
    connect(cmdSabtCode, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSabtCode_Click "), [this] { cmdSabtCode_Click(); }); });
    connect(cmdCancelCode, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdCancelCode_Click "), [this] { cmdCancelCode_Click(); }); });
    // header() prints the text of this box as it stands, so unticking empties it to leave the date
    // out. Ticking again puts the working date back, not a date typed earlier. The tick is set
    // before this connection exists, so the constructor fills the first date itself.
    connect(chkDateRepOk, &QCheckBox::toggled, this, [this](bool on) { txtDateRep->setText(on ? m_session.workingDate : QString()); });
    return page;
}

QWidget *FrmAccSearch::buildVouchersTab()
{
    auto *page = new QWidget(this);
    auto *v = new QVBoxLayout(page);
    auto *kinds = new QGroupBox(page);
    auto *kl = new QHBoxLayout(kinds);
    optDescSanad = named(new QRadioButton(lit(u"شرح سند"), kinds), "optDescSanad");
    optItemSanad = named(new QRadioButton(lit(u"شرح آيتمهاي سند"), kinds), "optItemSanad");
    optAtf = named(new QRadioButton(lit(u"عطف"), kinds), "optAtf");
    optBedBes = named(new QRadioButton(lit(u"مبلغ بدهكار/بستانكار"), kinds), "optBedBes");
    optMarkaz = named(new QRadioButton(lit(u"مركز هزينه"), kinds), "optMarkaz");
    optItemSanad->setChecked(true);
    for (QRadioButton *r : {optDescSanad, optItemSanad, optAtf, optBedBes, optMarkaz})
        kl->addWidget(r);
    v->addWidget(kinds);
    auto *line = new QHBoxLayout;
    txtSearchSanad = named(new QLineEdit(page), "txtSearchSanad");
    ui::wordsBox(txtSearchSanad); // a description, until an option asks for digits
    // Lets eventFilter see F7 in this box, which opens the picker for cost centres.
    txtSearchSanad->installEventFilter(this);
    cmdSearchSanad = named(new QPushButton(lit(u"فيلتر"), page), "cmdSearchSanad");
    line->addWidget(txtSearchSanad);
    line->addWidget(cmdSearchSanad);
    v->addLayout(line);
    v->addLayout(buttonRow(page, {&cmdPrint, &cmdSabt, &cmdCancel}, {"cmdPrint", "cmdSabt", "cmdCancel"}));
    v->addStretch();

    for (QRadioButton *r : {optDescSanad, optItemSanad, optAtf, optBedBes, optMarkaz})
        connect(r, &QRadioButton::clicked, this, [this, r] {
            // An amount is read as the search reads it; a centre's code is digits only.
            ui::textBox(txtSearchSanad);
            // Words left from a description search do not suit an amount or a centre code, so
            // these two options empty the box. The other three keep what was typed, since digits
            // are valid text.
            if (r == optBedBes || r == optMarkaz)
                txtSearchSanad->clear();
            if (r == optBedBes)
                ui::amountBox(txtSearchSanad, searchedAmountField());
            else if (r == optMarkaz)
                ui::codeBox(txtSearchSanad);
            hideResult(false, true);
        });
    connect(cmdSearchSanad, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSearchSanad_Click "), [this] { cmdSearchSanad_Click(); }); });
    connect(txtSearchSanad, &QLineEdit::returnPressed, this, [this] { ui::guarded(lit(u" cmdSearchSanad_Click "), [this] { cmdSearchSanad_Click(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdPrint_Click "), [this] { cmdPrint_Click(); }); });
    // The found voucher opens from the grid; confirm does the same.
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" GridView_DblClick "), [this] { GridView_DblClick(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    return page;
}

// ------------------------------------------------------------------ lists

void FrmAccSearch::fillCombo()
{
    // The lists belong to m_year, so this method has to run again after the year changes, as
    // cmdRefresh_Click does.
    const books::RangeLists lists(m_session.main(), m_year);
    const auto refill = [](QComboBox *box, const QStringList &items) {
        box->clear();
        box->addItems(items);
        // Adding items to an empty combo box selects the first one. Without the reset to -1 that
        // code would stand in the box and count as a search criterion.
        box->setCurrentIndex(-1);
    };
    const QStringList cols = lists.generalCodes(), centres = lists.centres(), floating = lists.floatingCodes();
    refill(cmbCol, cols);
    refill(cmbColTa, cols);
    refill(cmbMarkazAz, centres);
    refill(cmbMarkazTa, centres);
    refill(cmbShAz, floating);
    refill(cmbShTa, floating);
    // The years are loaded while the box is still empty, which is the case on the first call. A
    // later call with a year in the box leaves that text and the list alone. setEditText then
    // replaces the first item, which adding the list has selected, with the current year.
    if (cmbYear->currentText().isEmpty()) {
        QStringList years;
        for (const core::FiscalYear &y : core::FiscalYears(m_session.main(), m_session.security()).list())
            years << QString::number(y.year);
        cmbYear->addItems(years);
        cmbYearTa->addItems(years);
        cmbYear->setEditText(QString::number(m_year));
    }
}

// ------------------------------------------------------------ the frame

void FrmAccSearch::hideResult(bool codesButtons, bool voucherButtons)
{
    // The stored rows and GridSanad are left as they are; what goes is the view of the result and
    // the buttons that would act on it. The two flags let one tab's change leave the other tab's
    // buttons alone.
    GridView->hide();
    if (codesButtons)
        for (QPushButton *b : {cmdSabtCode, cmdPrintCode})
            b->setEnabled(false);
    if (voucherButtons)
        for (QPushButton *b : {cmdSabt, cmdPrint})
            b->setEnabled(false);
}

void FrmAccSearch::chooseByDescription(bool byDescription)
{
    (byDescription ? optDescCode : optCode)->setChecked(true);
    GridView->hide();
    // Showing turns on all the code boxes and labels at once, including those the current level
    // does not use; the chooseLevel call further down hides these again, so it has to come after
    // this loop.
    for (QWidget *w : QList<QWidget *>{cmbCol, cmbMoeen, cmbTafsili, cmbColTa, cmbMoeenTa, cmbTafsiliTa, lblCol, lblMoeen, lblTafsili})
        w->setVisible(!byDescription);
    txtSearch->setVisible(byDescription);
    if (byDescription) {
        txtSearch->setFocus();
        lblDescCode->clear();
        lblDescCodeTa->clear();
        return;
    }
    // optCode is already checked at this point. Otherwise chooseLevel would return after hiding
    // the result, and the boxes would not be sorted out by level.
    chooseLevel(level());
    cmbCol->setFocus();
}

void FrmAccSearch::chooseLevel(Level lv)
{
    (lv == Level::Col ? optToCol : lv == Level::Moeen ? optToMoeen : optToTafsili)->setChecked(true);
    // Changing the level makes a shown turnover outdated, so it is hidden in both modes. When
    // searching by description the method stops after this, because the code boxes are hidden
    // then.
    hideResult(true, false);
    if (!optCode->isChecked())
        return;
    const auto show = [](QComboBox *box, bool on) {
        box->setVisible(on);
        if (!on)
            box->setEditText(QString());
    };
    // Just the chosen level has a range; the levels above it take a single code. At the general
    // level that is cmbCol to cmbColTa; at the subsidiary level cmbCol, then cmbMoeen to
    // cmbMoeenTa; at the detail level cmbCol and cmbMoeen, then cmbTafsili to cmbTafsiliTa. A box
    // being hidden also loses its text, so an old code does not linger out of sight.
    show(cmbColTa, lv == Level::Col);
    show(cmbMoeen, lv != Level::Col);
    show(cmbMoeenTa, lv == Level::Moeen);
    show(cmbTafsili, lv == Level::Tafsili);
    show(cmbTafsiliTa, lv == Level::Tafsili);
    lblMoeen->setVisible(lv != Level::Col);
    lblTafsili->setVisible(lv == Level::Tafsili);
    lblDescCodeTa->clear();
    if (lv != Level::Col)
        cmbCol->setFocus();
}

Level FrmAccSearch::level() const { return optToTafsili->isChecked() ? Level::Tafsili : optToMoeen->isChecked() ? Level::Moeen : Level::Col; }

VoucherKind FrmAccSearch::vouchers() const
{
    return optGhatee->isChecked() ? VoucherKind::Final : optMovaghat->isChecked() ? VoucherKind::Temporary : VoucherKind::Both;
}

SearchKind FrmAccSearch::searchKind() const
{
    if (optDescSanad->isChecked())
        return SearchKind::Description;
    if (optAtf->isChecked())
        return SearchKind::Reference;
    if (optBedBes->isChecked())
        return SearchKind::Amount;
    if (optMarkaz->isChecked())
        return SearchKind::Centre;
    // With none of the other four options checked, the choice is optItemSanad, which is also the
    // default of the voucher tab.
    return SearchKind::LineDescription;
}

void FrmAccSearch::request(int mode)
{
    // A call pushes one wait cursor on Qt's stack, and two requests before the tick push two;
    // finishTask takes them all off.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    GridView->hide();
    SSFrame3->show();
    ProgressBar->setValue(0);
    // A second request before the tick replaces the first: one run, of the last.
    m_mode = mode;
    // Starting a running timer begins its interval anew, so two quick requests give one tick, 400
    // ms after the second. The modes are 1 for the turnover, 2 for the voucher search and 3 for
    // drill-down or opening.
    Timer1->start();
}

void FrmAccSearch::Timer1_Timer()
{
    // Stopped before the work starts, because the work can open a message or the editor. Those run
    // their own event loop, in which a timer still running would tick again and start the same
    // task inside itself.
    Timer1->stop();
    const int mode = m_mode;
    if (mode == 1)
        ui::guarded(lit(u" RunCmdSearch "), [this] { runTurnover(); });
    else if (mode == 2)
        ui::guarded(lit(u" RunCmdSearchSanad "), [this] { runVoucherSearch(); });
    else if (mode == 3)
        ui::guarded(lit(u" DblClickGridView "), [this] { runDrillOrOpen(); });
    // A refused search returns normally from its run method, so the busy frame and the wait cursor
    // are cleared in that case too.
    finishTask();
}

void FrmAccSearch::finishTask()
{
    SSFrame3->hide();
    ProgressBar->setValue(100);
    // Override cursors are stacked, and restoring takes off one at a time. The loop empties the
    // stack, so the arrow comes back even after several requests ended in one run.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void FrmAccSearch::lockCriteria(bool locked)
{
    // Locked while a turnover row is being drilled, so the codes and the voucher kind on the form
    // stay those of the rows shown. The boxes for centres and floating codes are not in the list.
    for (QWidget *w : QList<QWidget *>{optCode, optDescCode, optToCol, optToMoeen, optToTafsili, optMovaghat, optGhatee, optBoth, cmbCol,
                                       cmbMoeen, cmbTafsili, cmdSearch, cmbColTa, cmbMoeenTa, cmbTafsiliTa})
        w->setEnabled(!locked);
}

void FrmAccSearch::SSTab1_Click()
{
    // GridView serves both tabs, so a result of one must not stay in view under the other. Turning
    // off confirm and print keeps them from acting on it, and the criteria locked by a drill-down
    // are released.
    for (QPushButton *b : {cmdPrint, cmdPrintCode, cmdSabt, cmdSabtCode})
        b->setEnabled(false);
    GridView->hide();
    GridSanad->hide();
    lockCriteria(false);
}

void FrmAccSearch::cmdRefresh_Click()
{
    const reader::CodeReading year = reader::code(cmbYear->currentText(), texts::kRepYear.mid(1), true);
    if (!year.ok()) {
        Messages::refuse(year.refusal);
        return;
    }
    const int chosen = int(year.value);
    // The main database holds every year; only a registered year is read.
    if (!core::FiscalYears(m_session.main(), m_session.security()).registered(chosen)) {
        Messages::refuse(core::texts::years::kNoYear);
        return;
    }
    // Set after both checks have passed, so a refused year leaves the form on the old one.
    // fillCombo must follow, because it loads the codes of m_year.
    m_year = chosen;
    fillCombo();
    for (QPushButton *b : {cmdSabt, cmdPrint, cmdSabtCode, cmdPrintCode})
        b->setEnabled(false);
    // Done here although SSTab1_Click does much the same: setCurrentIndex(0) sends no signal when
    // the first tab is already in front, and the old year's rows would then stay in view.
    GridView->hide();
    GridSanad->hide();
    SSTab1->setCurrentIndex(0);
    SSTab2->setCurrentIndex(0);
    optToCol->setChecked(true);
    chooseLevel(Level::Col);
}

// ------------------------------------------------------------ turnover

void FrmAccSearch::cmdSearch_Click() { request(1); }

void FrmAccSearch::cmdSearchSh_Click()
{
    // A turnover is split by centre or by floating code, not both, so a filled from-centre box is
    // refused. This happens before request, so no busy frame appears.
    if (!cmbMarkazAz->currentText().isEmpty()) {
        Messages::refuse(turnover::texts::kCentreAndFloating);
        return;
    }
    cmdSearch_Click();
}

turnover::TurnoverRequest FrmAccSearch::turnoverRequest() const
{
    // Takes a snapshot of the form when the timer ticks, not when the button is pressed.
    // runTurnover keeps using this one object, so the search and the floating flag stored
    // afterwards agree.
    turnover::TurnoverRequest r;
    r.year = m_year;
    r.byDescription = optDescCode->isChecked();
    r.search = txtSearch->text();
    r.level = level();
    r.kind = vouchers();
    // Only the boxes the level shows take part.
    r.col = {cmbCol->currentText(), r.level == Level::Col ? cmbColTa->currentText() : QString()};
    // Levels below the chosen one stay at their defaults. At the subsidiary level, for example,
    // col holds a from code and an empty to code, moeen holds both ends, and tafsili is not set.
    if (r.level != Level::Col)
        r.moeen = {cmbMoeen->currentText(), r.level == Level::Moeen ? cmbMoeenTa->currentText() : QString()};
    if (r.level == Level::Tafsili)
        r.tafsili = {cmbTafsili->currentText(), cmbTafsiliTa->currentText()};
    r.markaz = {cmbMarkazAz->currentText(), cmbMarkazTa->currentText()};
    r.joze = {cmbShAz->currentText(), cmbShTa->currentText()};
    r.groupByCentre = chkGroupMarkaz->isChecked();
    r.groupByFloating = chkGroupSh->isChecked();
    r.fromDate = txtAzDate->text();
    r.toDate = txtTaDate->text();
    return r;
}

void FrmAccSearch::runTurnover()
{
    const turnover::TurnoverRequest r = turnoverRequest();
    const turnover::TurnoverResult result = turnover::Turnover(m_session.main()).run(r);
    // A refusal hides the result and disables the buttons, but m_turnover keeps the rows of the
    // search before it.
    if (!result.refusal.isEmpty()) {
        Messages::refuse(result.refusal);
        hideResult(true, false);
        return;
    }
    m_turnover = result.rows;
    // Remembered with the rows, because the boxes can be edited afterwards. Headings and print
    // have to follow the search that produced the rows, not what the form says later.
    m_turnoverByFloating = !r.joze.isEmpty();
    fillTurnoverGrid();
    cmdPrintCode->setEnabled(true);
    cmdSabtCode->setEnabled(true);
}

void FrmAccSearch::fillTurnoverGrid()
{
    // The centre or floating code is shown when the search split the
    // accounts by it: without it one account's rows could not be told apart.
    const bool byCentre = std::any_of(m_turnover.cbegin(), m_turnover.cend(), [](const turnover::TurnoverRow &t) { return !t.markaz.isEmpty(); });
    // Headings come first, then the row count, then the cells: setHeaders removes the old cells
    // and sets the ten columns that put writes into.
    setHeaders(GridView, turnoverHeadings(byCentre, m_turnoverByFloating));
    GridView->setRowCount(int(m_turnover.size()));
    for (int i = 0; i < m_turnover.size(); ++i) {
        const turnover::TurnoverRow &t = m_turnover[i];
        put(GridView, i, 0, QString::number(i + 1));
        put(GridView, i, 1, t.tafsili);
        put(GridView, i, 2, t.moeen);
        put(GridView, i, 3, t.col);
        // A heading stands above the rows of every centre of its account.
        put(GridView, i, 4, t.heading ? QString() : t.markaz);
        put(GridView, i, 5, t.heading ? QString() : t.etf);
        put(GridView, i, 6, t.name);
        // A heading row gets no amount cells. Nothing from an earlier search can show there, since
        // setHeaders has deleted the old items.
        if (!t.heading) {
            put(GridView, i, 7, amountText(t.debit));
            put(GridView, i, 8, amountText(t.credit));
            put(GridView, i, 9, sidedAmount(t.balance(), texts::kDebitSide, texts::kCreditSide));
        }
    }
    layOut(GridView, kTurnoverTwips, kTurnoverAmounts);
    GridView->show();
    GridSanad->hide();
}

// ------------------------------------------------------------ voucher search

void FrmAccSearch::cmdSearchSanad_Click()
{
    // An amount search without an amount is turned away here, before the timer starts. The other
    // kinds go on with an empty box and leave the answer to the search.
    if (optBedBes->isChecked() && txtSearchSanad->text().isEmpty()) {
        Messages::refuse(texts::kAmountMissing);
        GridView->hide();
        return;
    }
    request(2);
}

SearchRequest FrmAccSearch::searchRequest() const
{
    SearchRequest r;
    r.year = m_year;
    r.kind = searchKind();
    r.vouchers = vouchers();
    r.text = txtSearchSanad->text();
    return r;
}

void FrmAccSearch::runVoucherSearch()
{
    const SearchRequest r = searchRequest();
    const SearchResult result = VoucherSearch(m_session.main()).search(r);
    ProgressBar->setValue(1);
    if (!result.refusal.isEmpty()) {
        Messages::refuse(result.refusal);
        hideResult(false, true);
        return;
    }
    m_found = result.rows;
    // Kept beside the rows it produced. Grid layout, opening and printing read the kind from here,
    // so they still fit the rows if an option on the form has changed since.
    m_foundRequest = r;
    fillFoundGrid();
    cmdPrint->setEnabled(true);
    cmdSabt->setEnabled(true);
}

void FrmAccSearch::fillFoundGrid()
{
    const SearchKind kind = m_foundRequest.kind;
    if (kind == SearchKind::Description)
        setHeaders(GridView, {lit(u"رديف"), lit(u"شمارهسند"), lit(u"شرح سند"), lit(u"تاريخ"), lit(u"نوع سند")});
    else if (kind == SearchKind::LineDescription)
        setHeaders(GridView, {lit(u"رديف"), QString(), lit(u"شرح"), lit(u"بدهكار"), lit(u"بستانكار"), QString()});
    else
        setHeaders(GridView, {lit(u"رديف"), QString(), lit(u"شرح"), lit(u"عطف"), lit(u"بدهكار"), lit(u"بستانكار"), QString(), QString()});
    // The row count must be set before the first put. The voucher number is written to column 1
    // for all kinds, but it is visible only in a search by voucher description, where the column
    // has a heading.
    GridView->setRowCount(int(m_found.size()));
    for (int i = 0; i < m_found.size(); ++i) {
        const FoundRow &f = m_found[i];
        put(GridView, i, 0, QString::number(i + 1));
        put(GridView, i, 1, QString::number(f.number));
        put(GridView, i, 2, f.description);
        if (kind == SearchKind::Description) {
            put(GridView, i, 3, f.date);
            put(GridView, i, 4, f.final ? texts::kFinal : texts::kTemporary);
            // Colours columns 1 to 4 of a final voucher and leaves the row number plain. item()
            // returns null for a cell that was not filled, so this has to come after the five puts
            // above.
            if (f.final)
                for (int c = 4; c >= 1; --c)
                    GridView->item(i, c)->setBackground(kFinalRow);
            continue;
        }
        // The column counter takes up the difference between the two layouts. For line
        // descriptions, debit, credit and final number go to 3, 4 and 5. For the other kinds the
        // reference takes 3, which moves them to 4, 5 and 6, and the centre goes to 7. The final
        // number and the centre sit under null headings and stay hidden.
        int c = 3;
        if (kind != SearchKind::LineDescription)
            put(GridView, i, c++, f.etf);
        put(GridView, i, c++, amountText(f.debit));
        put(GridView, i, c++, amountText(f.credit));
        put(GridView, i, c++, QString::number(f.finalNumber));
        if (kind != SearchKind::LineDescription)
            put(GridView, i, c, f.centre);
    }
    // One width per heading set above, with 0 for the hidden columns. A column added to a heading
    // list needs its width at the same place here.
    if (kind == SearchKind::Description)
        layOut(GridView, {500, 800, 4800, 1000, 800});
    else if (kind == SearchKind::LineDescription)
        layOut(GridView, {500, 0, 4800, 1500, 1500, 0});
    else
        layOut(GridView, {500, 0, 3500, 1300, 1500, 1500, 0, 0});
    GridView->show();
    // Selecting the first row lets confirm work at once, since runDrillOrOpen asks for the current
    // row. Column 2 is used because it is visible in all three layouts.
    if (!m_found.isEmpty())
        GridView->setCurrentCell(0, 2);
}

// ------------------------------------------------------------ drill-down and opening

void FrmAccSearch::GridView_DblClick()
{
    // Locked before the request, not at the tick: runDrillOrOpen reads the voucher kind from the
    // form, and it could otherwise be changed while the timer waits.
    lockCriteria(true);
    request(3);
}

void FrmAccSearch::runDrillOrOpen()
{
    if (SSTab1->currentIndex() == 1) {
        // A found voucher opens for viewing; the grid comes back after.
        const auto restore = qScopeGuard([this] {
            // This runs on every way out of the branch, including the refusal and an exception.
            // request() has hidden the grid, so it must be shown again, and the three voucher
            // kinds locked by the double click are released. The other locked boxes belong to the
            // codes tab and are released by SSTab1_Click when the user goes there.
            for (QRadioButton *r : {optMovaghat, optGhatee, optBoth})
                r->setEnabled(true);
            GridView->show();
        });
        if (m_found.isEmpty())
            return;
        const int row = GridView->currentRow();
        if (row < 0 || row >= m_found.size()) {
            Messages::refuse(texts::kChooseItem);
            return;
        }
        const FoundRow &f = m_found[row];
        // A final voucher found by its final number opens as final.
        const bool final = m_foundRequest.kind == SearchKind::Description && f.final;
        openVoucher(f.number, final);
        return;
    }
    // currentRow() is -1 when no cell is current. In that case the grid hidden by request() is
    // shown again and nothing is drilled.
    const int row = GridView->currentRow();
    if (row < 0 || row >= m_turnover.size()) {
        GridView->show();
        return;
    }
    // The grid was filled in list order, so its row number is the index here; sorting the grid
    // alone would break that. The request takes the account codes of the row together with the
    // form's year and voucher kind, and not the row's centre or floating code.
    const turnover::TurnoverRow &t = m_turnover[row];
    DrillRequest r;
    r.year = m_year;
    r.vouchers = vouchers();
    r.col = t.col;
    r.moeen = t.moeen;
    r.tafsili = t.tafsili;
    ProgressBar->setValue(5);
    m_drill = VoucherSearch(m_session.main()).drill(r);
    // The drill caption takes over the label that otherwise names the from code, which is why
    // cmdCancelCode_Click clears it on the way back.
    lblDescCode->setText(m_drill.caption);
    GridView->hide();
    fillDrillGrid();
}

void FrmAccSearch::fillDrillGrid()
{
    setHeaders(GridSanad, drillHeadings());
    GridSanad->setRowCount(int(m_drill.rows.size()));
    for (int i = 0; i < m_drill.rows.size(); ++i) {
        const DrillRow &d = m_drill.rows[i];
        put(GridSanad, i, 0, QString::number(i + 1));
        put(GridSanad, i, 1, QString::number(d.number));
        put(GridSanad, i, 2, d.description);
        // A side that is not above zero is written as a plain 0, so both amount columns are filled
        // on a line that has a debit or a credit alone.
        put(GridSanad, i, 3, d.debit > 0 ? amountText(d.debit) : lit(u"0"));
        put(GridSanad, i, 4, d.credit > 0 ? amountText(d.credit) : lit(u"0"));
        put(GridSanad, i, 5, sidedAmount(d.balance(), texts::kCreditSide, texts::kDebitSide));
        put(GridSanad, i, 6, d.final ? texts::kFinal : texts::kTemporary);
    }
    layOut(GridSanad, kDrillTwips, kDrillAmounts);
    GridSanad->show();
    // With the first line current, a press on confirm opens its voucher without a click in the
    // grid.
    if (!m_drill.rows.isEmpty())
        GridSanad->setCurrentCell(0, 2);
}

void FrmAccSearch::GridSanad_DblClick()
{
    // An empty drill-down is passed over silently; the message to choose a voucher appears when
    // there are lines but none is current.
    if (m_drill.rows.isEmpty())
        return;
    const int row = GridSanad->currentRow();
    if (row < 0 || row >= m_drill.rows.size()) {
        Messages::refuse(texts::kChooseVoucher);
        return;
    }
    // The lines carry their temporary voucher's number; it opens for viewing.
    openVoucher(m_drill.rows[row].number, false);
}

void FrmAccSearch::openVoucher(int number, bool final)
{
    // The editor works in the login year; a number of another year would
    // show that year's voucher of the same number.
    if (m_year != m_session.fiscalYear.toInt()) {
        Messages::refuse(texts::kOtherYear);
        return;
    }
    // The number and the request code tell the editor what to show: code 12 with the extra
    // IsFinalVoucherMode entry for a final voucher, 11 without it for a temporary one. The map
    // goes through openEditor, so replacing that function changes how vouchers are opened from
    // both tabs.
    QVariantMap mode{{lit(u"CurrentSanadNumber"), number}, {lit(u"RequestCode"), final ? 12 : 11}, {lit(u"IsViewMode"), -1}};
    if (final)
        mode.insert(lit(u"IsFinalVoucherMode"), -1);
    openEditor(mode);
}

void FrmAccSearch::cmdSabtCode_Click()
{
    // The two grids take turns, so one of the branches acts: on voucher lines confirm opens the
    // voucher, on a turnover it drills into the row. isHidden reports the grid's own state,
    // whether or not its window is on screen.
    if (!GridSanad->isHidden())
        GridSanad_DblClick();
    if (!GridView->isHidden())
        GridView_DblClick();
}

void FrmAccSearch::cmdCancelCode_Click()
{
    // Cancel goes back one step at a time. With the turnover in view, or with no result at all,
    // the form closes; with voucher lines in view it returns to the turnover below.
    if (!GridView->isHidden() || GridSanad->isHidden()) {
        reject();
        return;
    }
    lblDescCode->clear();
    for (QComboBox *b : {cmbCol, cmbMoeen, cmbTafsili})
        if (!b->currentText().isEmpty())
            checkCodeBox(b);
    GridSanad->hide();
    // The turnover's cells were just hidden during the drill-down, so it comes back without a new
    // search, and the criteria locked for the drill-down are released.
    GridView->show();
    lockCriteria(false);
}

// ------------------------------------------------------------ printing

PrintHeader FrmAccSearch::header(bool withLevel) const
{
    PrintHeader h;
    h.company = m_session.restaurantName;
    h.reportDate = txtDateRep->text();
    h.year = QString::number(m_year);
    // The phrase describes the form as it is now. The two prints of found vouchers replace it with
    // the kind stored in m_foundRequest.
    h.desc = kindPhrase(vouchers()) + (withLevel ? levelPhrase(level()) : QString());
    return h;
}

TurnoverPrint FrmAccSearch::turnoverPrint() const
{
    TurnoverPrint p;
    p.header = header(true);
    // This flag picks a whole set below: ticks, boxes, labels and names come either from the
    // floating page or from the centre page, so options left on the other page have no effect on
    // the print.
    p.byFloating = m_turnoverByFloating;
    p.grouped = p.byFloating ? chkGroupSh->isChecked() : chkGroupMarkaz->isChecked();
    p.newPagePerGroup = p.byFloating ? chkShNew->isChecked() : chkMarkazNew->isChecked();
    p.grandTotal = p.byFloating ? chkSumEndSh->isChecked() : chkSumEnd->isChecked();
    p.level = level();
    // The parts are written from detail to general: 101, 0002 and 000003 give "000003-0002-101"
    // and then the name. Empty levels keep their dashes, so a general code alone gives "--101".
    if (!cmbCol->currentText().isEmpty())
        p.fromCode = texts::kFromCode + cmbTafsili->currentText() + lit(u"-") + cmbMoeen->currentText() + lit(u"-") + cmbCol->currentText() + lit(u" ") +
                     lblDescCode->text();
    // Depends on the label, which checkCodeBox fills once a to code has been accepted. Just the
    // chosen level is read from its to box; the others come from the from boxes. At the subsidiary
    // level, for example, that is cmbMoeenTa with the general code of cmbCol.
    if (!lblDescCodeTa->text().isEmpty()) {
        const QString t = p.level == Level::Tafsili ? cmbTafsiliTa->currentText() : cmbTafsili->currentText();
        const QString m = p.level == Level::Moeen ? cmbMoeenTa->currentText() : cmbMoeen->currentText();
        const QString c = p.level == Level::Col ? cmbColTa->currentText() : cmbCol->currentText();
        p.toCode = texts::kToCode + t + lit(u"-") + m + lit(u"-") + c + lit(u" ") + lblDescCodeTa->text();
    }
    QComboBox *az = p.byFloating ? cmbShAz : cmbMarkazAz, *ta = p.byFloating ? cmbShTa : cmbMarkazTa;
    QLabel *lAz = p.byFloating ? lblShAz : lblMarkazAz, *lTa = p.byFloating ? lblShTa : lblMarkazTa;
    if (!az->currentText().isEmpty())
        p.fromRange = (p.byFloating ? texts::kFromFloating : texts::kFromCentre) + az->currentText() + lit(u"  ") + lAz->text();
    if (!ta->currentText().isEmpty())
        p.toRange = (p.byFloating ? texts::kToFloating : texts::kToCentre) + ta->currentText() + lit(u"  ") + lTa->text();
    p.groupNames = p.byFloating ? floatingCodeNames(m_session.main()) : centreNames(m_session.main());
    p.rows = m_turnover;
    return p;
}

FoundVouchersPrint FrmAccSearch::foundVouchersPrint() const
{
    FoundVouchersPrint p;
    p.header = header(false);
    // Replaces the phrase that header() took from the form, so the title names the voucher kind
    // that was searched.
    p.header.desc = kindPhrase(m_foundRequest.vouchers) + texts::kRepByDescription;
    p.rows = m_found;
    return p;
}

VoucherLinesPrint FrmAccSearch::voucherLinesPrint() const
{
    VoucherLinesPrint p;
    // One report serves both tabs: on the codes tab it prints the drill-down lines with their
    // account caption, on the other the found lines. Only the drill-down's header names the level.
    p.drill = SSTab1->currentIndex() == 0;
    p.header = header(p.drill);
    if (p.drill) {
        p.account = m_drill.caption;
        p.drillRows = m_drill.rows;
        return p;
    }
    p.header.desc = kindPhrase(m_foundRequest.vouchers);
    // Centre names are read from the database for a centre search alone, as the other kinds do not
    // use them in this print.
    p.byCentre = m_foundRequest.kind == SearchKind::Centre;
    p.lineRows = m_found;
    if (p.byCentre)
        p.centreNames = centreNames(m_session.main());
    return p;
}

void FrmAccSearch::cmdPrintCode_Click()
{
    // Prints whichever grid is in view, the turnover or the voucher lines behind one of its rows.
    // The layout object stays on the stack for as long as its preview runs. A false result is
    // reported as nothing to print.
    if (!GridView->isHidden()) {
        RptSearch layout(turnoverPrint());
        if (!report::preview(layout, {}, this))
            Messages::refuse(texts::kNoRecords);
    }
    if (!GridSanad->isHidden()) {
        RptSearchSC layout(voucherLinesPrint());
        if (!report::preview(layout, {}, this))
            Messages::refuse(texts::kNoRecords);
    }
}

void FrmAccSearch::cmdPrint_Click()
{
    // Found vouchers have a layout of their own; the other kinds find lines and share the layout
    // of the drill-down. The choice follows the search that ran, not the option now checked.
    if (m_foundRequest.kind == SearchKind::Description) {
        RptSearchDS layout(foundVouchersPrint());
        if (!report::preview(layout, {}, this))
            Messages::refuse(texts::kNoRecords);
        return;
    }
    RptSearchSC layout(voucherLinesPrint());
    if (!report::preview(layout, {}, this))
        Messages::refuse(texts::kNoRecords);
}

// ------------------------------------------------------------ code boxes

bool FrmAccSearch::checkCodeBox(QComboBox *box)
{
    const QString typed = box->currentText().trimmed();
    // Null for the six account boxes. Centres and floating codes have a label of their own, while
    // account boxes share lblDescCode for the from side and lblDescCodeTa for the to side.
    QLabel *centreLabel = box == cmbMarkazAz ? lblMarkazAz : box == cmbMarkazTa ? lblMarkazTa : box == cmbShAz ? lblShAz : box == cmbShTa ? lblShTa : nullptr;
    // An empty box is valid and means no limit, so the result is true. Emptying a general code
    // also empties the boxes below it on the same side, because those codes have no meaning
    // without it.
    if (typed.isEmpty()) {
        if (box == cmbCol) {
            lblDescCode->clear();
            cmbMoeen->setEditText(QString());
            cmbTafsili->setEditText(QString());
        } else if (box == cmbColTa) {
            lblDescCodeTa->clear();
            cmbMoeenTa->setEditText(QString());
            cmbTafsiliTa->setEditText(QString());
        } else if (centreLabel) {
            centreLabel->clear();
        }
        return true;
    }
    const books::RangeLists lists(m_session.main(), m_year);
    // The codes of the levels above go along, because a subsidiary or detail code is looked up
    // under its parents. The lookup may return the code in another form than typed; that form is
    // put into the box before the refusal is examined.
    const books::CodeLookup found = lists.lookup(books::codeKindOf(box), typed, cmbCol->currentText(), cmbMoeen->currentText());
    if (found.code != typed)
        box->setEditText(found.code);
    if (!found.refusal.isEmpty()) {
        Messages::refuse(found.refusal);
        // Focus returns to the refused box, and the false result keeps Enter from moving on to the
        // next one.
        box->setFocus();
        return false;
    }
    const QString sep = lit(u" -- ");
    const auto fillBelow = [](std::initializer_list<QComboBox *> boxes, const QStringList &items) {
        for (QComboBox *b : boxes) {
            b->clear();
            b->addItems(items);
            b->setCurrentIndex(-1);
        }
    };
    if (box == cmbCol) {
        m_descCol = found.name;
        lblDescCode->setText(m_descCol);
        // Detail codes hang on a subsidiary code that has not been chosen yet under the new
        // general code, so both detail lists are emptied here. They are filled again once cmbMoeen
        // is accepted.
        for (QComboBox *b : {cmbTafsili, cmbTafsiliTa})
            b->clear();
        fillBelow({cmbMoeen, cmbMoeenTa}, lists.subsidiaryCodes(found.code));
    } else if (box == cmbColTa) {
        m_descCol = found.name;
        lblDescCodeTa->setText(m_descCol);
    } else if (box == cmbMoeen || box == cmbMoeenTa) {
        // The caption joins this name to the general name stored by an earlier check, as in
        // "general -- subsidiary". The parts come from members, so the boxes have to be checked
        // from the top level down for the caption to be right.
        m_descMoeen = found.name;
        (box == cmbMoeen ? lblDescCode : lblDescCodeTa)->setText(m_descCol + sep + m_descMoeen);
        if (box == cmbMoeen)
            fillBelow({cmbTafsili, cmbTafsiliTa}, lists.detailCodes(cmbCol->currentText(), found.code));
        else if (level() == Level::Tafsili)
            fillBelow({cmbTafsiliTa}, lists.detailCodes(cmbCol->currentText(), found.code));
    } else if (box == cmbTafsili || box == cmbTafsiliTa) {
        m_descTafsili = found.name;
        (box == cmbTafsili ? lblDescCode : lblDescCodeTa)->setText(m_descCol + sep + m_descMoeen + sep + m_descTafsili);
    } else if (centreLabel) {
        centreLabel->setText(found.name);
    }
    return true;
}

void FrmAccSearch::openPicker(QComboBox *box)
{
    // Keyed by object name and built once for the program. A box renamed in build() but not here
    // would get 0, the default that value() returns for a missing key.
    static const QHash<QString, int> requests{{lit(u"cmbCol"), 50},      {lit(u"cmbMoeen"), 51},    {lit(u"cmbTafsili"), 52},
                                              {lit(u"cmbColTa"), 53},    {lit(u"cmbMoeenTa"), 54},  {lit(u"cmbTafsiliTa"), 55},
                                              {lit(u"cmbMarkazAz"), 57}, {lit(u"cmbMarkazTa"), 58}, {lit(u"txtSearchSanad"), 7}};
    // A null box stands for the voucher tab's text field, which has no code kind of its own and
    // picks a cost centre.
    const CodeKind kind = box ? books::codeKindOf(box) : CodeKind::Markaz;
    // The picker offers no floating level to this form.
    if (kind == CodeKind::Joze)
        return;
    // A level that depends on codes above it needs those first; without them the picker does not
    // open.
    if (!books::parentCodesChosen(kind, cmbCol, cmbMoeen))
        return;
    const auto picked = books::pickCode(m_session, this, requests.value(box ? box->objectName() : lit(u"txtSearchSanad")), cmbCol->currentText(),
                                        cmbMoeen->currentText());
    // The text field takes the picked code as it is, without the check that a code box goes
    // through. A cancelled picker leaves the text unchanged.
    if (!box) {
        if (picked)
            txtSearchSanad->setText(*picked);
        return;
    }
    if (picked)
        box->setEditText(*picked);
    // Runs after a cancelled picker too, so the caption and the lists below follow whatever the
    // box now holds.
    checkCodeBox(box);
    if (kind != CodeKind::Col)
        box->setFocus();
}

bool FrmAccSearch::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is tested before the cast; && stops at the first false part, so the cast is
    // reached for key presses alone. Returning true afterwards uses up F7, and the line edit does
    // not see it.
    if (watched == txtSearchSanad && event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F7) {
        ui::guarded(lit(u" txtSearchSanad_KeyDown "), [this] { openPicker(nullptr); });
        return true;
    }
    const books::CodeBoxActions actions{[this](QComboBox *box) { openPicker(box); },
                                        [this](QComboBox *box) {
                                            // Enter in an empty detail box with no from code starts the search.
                                            if (books::codeKindOf(box) == CodeKind::Tafsili && box->currentText().isEmpty() &&
                                                cmbCol->currentText().isEmpty() && cmbMoeen->currentText().isEmpty()) {
                                                cmdSearch_Click();
                                                return;
                                            }
                                            // Enter moves on when the code is accepted; after a
                                            // refusal the focus stays where checkCodeBox put it.
                                            if (checkCodeBox(box))
                                                focusNextChild();
                                        },
                                        [this](QComboBox *box) { checkCodeBox(box); }};
    // An event that the code boxes have used ends here; the rest goes to the dialog's own filter,
    // so ordinary typing and focus changes keep working.
    if (books::routeCodeBoxEvent(watched, event, actions))
        return true;
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::accounting::search
