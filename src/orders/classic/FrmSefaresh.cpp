#include "orders/classic/FrmSefaresh.h"

#include "app/settings/ReportLayoutPrinter.h"
#include "app/shell/FrmHelp.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/classic/FrmSelect.h"
#include "orders/classic/OrderSettingsTab.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderPricing.h"
#include "orders/core/OrderSettingsTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/print/PrintDispatch.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::orders::classic {

namespace {

// Letters of a dish name the lines grid shows whole at its narrowest.
constexpr int kNameLetters = 22;

// The print source the layouts are told for this screen.
constexpr int kClassicPrintSource = 1;

// Amounts of a stored order: above 0 grouped, else "0".
QString amountText(double v) { return v > 0 ? formatGrouped(v) : lit(u"0"); }

QLabel *panel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(80);
    return l;
}

QComboBox *combo(QWidget *parent, const char *name, bool editable = true)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

QLineEdit *box(QWidget *parent, const char *name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// A code box read by the shared reader as it is typed; the lookups read it
// again through typedCode/itemCode.
void digitsOnly(QComboBox *c, const QString &name)
{
    reader::Field f{name};
    f.required = false;
    ui::amountBox(c->lineEdit(), f);
}

// The width a line-editor combo needs to show `widest` whole.
int comboWidth(const QComboBox *c, const QString &widest)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    // An editable combo's box keeps a margin each side of its text and room for the cursor.
    const int editMargins = c->isEditable() ? 6 : 0;
    const QSize text(c->fontMetrics().horizontalAdvance(widest) + editMargins, c->fontMetrics().height());
    return c->style()->sizeFromContents(QStyle::CT_ComboBox, &opt, text, c).width();
}

} // namespace

FrmSefaresh::FrmSefaresh(Session &session, int mode, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_mode(mode == 2 ? 2 : 1)
    , m_service(session)
    , m_menu(session.main())
{
    setObjectName(lit(u"frmSefaresh"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *root = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(lit(u"SSTab1"));
    root->addWidget(SSTab1);
    auto *orderTab = new QWidget(this);
    buildOrderTab(orderTab);
    m_settingsTab = new OrderSettingsTab(session, this);
    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { lblTime->setText(Clock::current().now().toString(lit(u"HH:mm"))); });
    Timer1->start(1000);

    fillCombos();
    clearOrder();
    lblDate->setText(m_session.workingDate);
    lockOrder(true);
    if (m_mode == 2) {
        SSTab1->addTab(m_settingsTab, texts::kSettingsTab);
        orderTab->hide();
        return;
    }
    SSTab1->addTab(orderTab, texts::kCaption);
    if (m_menu.visibleItemsByName().isEmpty()) {
        ui::Messages::warning(texts::kNoMenu);
        m_ready = false;
        return;
    }
    const QVariant box = m_session.security().scalar(lit(u"SELECT NumSandogh FROM Res_tblSandogh WHERE NameSandogh = ?"),
                                                     {m_session.cashBox});
    if (!box.isValid() || box.isNull()) {
        ui::Messages::warning(texts::kWrongCashBox);
        m_ready = false;
        return;
    }
    m_cashBox = box.toLongLong();
    // The settings tab needs the settings right at the view level.
    if (m_session.access.allows(kOrderSettingsFeature, 3))
        SSTab1->addTab(m_settingsTab, texts::kSettingsTab);
    else
        m_settingsTab->hide();
    ui::guarded(ui::kBlankLabel, [&] { enterOrderTaking(); });
}

void FrmSefaresh::buildOrderTab(QWidget *tab)
{
    auto *root = new QVBoxLayout(tab);

    // Header panels and the order toolbar.
    auto *head = new QGroupBox(tab);
    head->setObjectName(lit(u"SSFrame2"));
    auto *hl = new QGridLayout(head);
    lblSabtSandogh = panel(head, "lblSabtSandogh");
    lblSefareshGirandeh = panel(head, "lblSefareshGirandeh");
    lblDate = panel(head, "lblDate");
    lblTime = panel(head, "lblTime");
    lblSabtNumSefaresh = panel(head, "lblSabtNumSefaresh");
    lblSabtType = panel(head, "lblSabtType");
    lblTimeSabt = panel(head, "lblTimeSabt");
    cmbZamanSefaresh = combo(head, "cmbZamanSefaresh", false);
    cmbZamanSefaresh->addItems({QString(), texts::kMealBreakfast, texts::kMealLunch, texts::kMealAfternoon, texts::kMealDinner});
    int c = 0;
    const auto pair = [&](const QString &caption, QWidget *w) {
        hl->addWidget(new QLabel(caption, head), 0, c);
        hl->addWidget(w, 1, c++);
    };
    pair(texts::kCapCashBox, lblSabtSandogh);
    pair(texts::kCapTaker, lblSefareshGirandeh);
    pair(texts::kCapDate, lblDate);
    pair(texts::kCapClock, lblTime);
    pair(texts::kCapNumber, lblSabtNumSefaresh);
    pair(texts::kCapType, lblSabtType);
    pair(texts::kCapMeal, cmbZamanSefaresh);
    pair(texts::kCapRegTime, lblTimeSabt);
    cmdCallerID = ui::namedButton(head, lit(u"cmdCallerID"), texts::kCapCallerId);
    cmdSabtMoshtarek = ui::namedButton(head, lit(u"cmdSabtMoshtarek"), texts::kCapRegisterCustomer);
    cmdSabtPeyk = ui::namedButton(head, lit(u"cmdSabtPeyk"), texts::kCapCourier);
    // Enabled only once the caller-ID settings record a box.
    cmdCallerID->setEnabled(false);
    hl->addWidget(cmdCallerID, 2, 0);
    hl->addWidget(cmdSabtMoshtarek, 2, 1);
    hl->addWidget(cmdSabtPeyk, 2, 2);
    connect(cmdCallerID, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openCallerPanel(); }); });
    connect(cmdSabtMoshtarek, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openCustomerRegister(); }); });
    connect(cmdSabtPeyk, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openCourier(); }); });
    root->addWidget(head);

    tblSefaresh = new QToolBar(tab);
    tblSefaresh->setObjectName(lit(u"tblSefaresh"));
    const auto add = [&](const char *key, const QString &caption, const QString &tip, void (FrmSefaresh::*slot)()) {
        QAction *a = tblSefaresh->addAction(caption);
        a->setObjectName(QString::fromLatin1(key));
        a->setToolTip(tip);
        m_actions.insert(QString::fromLatin1(key), a);
        connect(a, &QAction::triggered, this, [this, slot] { ui::guarded(ui::kBlankLabel, [&] { (this->*slot)(); }); });
    };
    add("New", texts::kNew, texts::kNew, &FrmSefaresh::pressNew);
    add("Edit", texts::kEdit, texts::kEdit, &FrmSefaresh::pressEdit);
    add("Update", texts::kUpdate, texts::kUpdate, &FrmSefaresh::pressUpdate);
    add("Next", texts::kNext, texts::kNext, &FrmSefaresh::pressNext);
    add("Prev", texts::kPrev, texts::kPrev, &FrmSefaresh::pressPrev);
    add("Undo", texts::kUndo, texts::kUndo, &FrmSefaresh::pressUndo);
    add("Del", texts::kDel, texts::kDel, &FrmSefaresh::pressDelete);
    add("Print", texts::kPrintBtn, texts::kPrintTip, &FrmSefaresh::pressPrint);
    root->addWidget(tblSefaresh);

    auto *middle = new QHBoxLayout;
    // Customer, place and table.
    auto *customer = new QGroupBox(texts::kCapCustomerFrame, tab);
    customer->setObjectName(lit(u"SSFrame1"));
    auto *cf = new QFormLayout(customer);
    cmbSabtCode = combo(customer, "cmbSabtCode");
    digitsOnly(cmbSabtCode, texts::kCapCode);
    cmbSabtName = combo(customer, "cmbSabtName");
    txtSabtDesc = box(customer, "txtSabtDesc");
    cmbSabtServ = combo(customer, "cmbSabtServ");
    cmbSabtCodeMahal = combo(customer, "cmbSabtCodeMahal");
    digitsOnly(cmbSabtCodeMahal, texts::kCapPlace);
    txtSabtNameMahal = box(customer, "txtSabtNameMahal");
    txtSabtNameMahal->setReadOnly(true);
    cmbSabtNumMiz = combo(customer, "cmbSabtNumMiz");
    digitsOnly(cmbSabtNumMiz, texts::kCapTable);
    txtSabtTedad = box(customer, "txtSabtTedad");
    ui::amountBox(txtSabtTedad, ClassicOrderService::personsField());
    lblSabtAddress = box(customer, "lblSabtAddress");
    lblSabtAddress->setReadOnly(true);
    txtVarNumRecSefaresh = box(customer, "txtVarNumRecSefaresh");
    txtVarNumRecSefaresh->hide();
    chkNoPrint = new QCheckBox(texts::kCapNoPrint, customer);
    chkNoPrint->setObjectName(lit(u"chkNoPrint"));
    cmdSabtCode = ui::namedButton(customer, lit(u"cmdSabtCode"), QString());
    cmdSabtCode->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSabtCodeMahal = ui::namedButton(customer, lit(u"cmdSabtCodeMahal"), texts::kCapDefinitions);
    cmdSabtNumMiz = ui::namedButton(customer, lit(u"cmdSabtNumMiz"), texts::kCapDefinitions);
    const auto withButton = [](QWidget *field, QPushButton *button) {
        auto *row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(button);
        return row;
    };
    connect(cmdSabtCode, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCustomer(true); }); });
    connect(cmdSabtCodeMahal, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openPlaceDefinitions(); }); });
    connect(cmdSabtNumMiz, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openTableDefinitions(); }); });
    cf->addRow(texts::kCapCode, withButton(cmbSabtCode, cmdSabtCode));
    cf->addRow(texts::kCapName, cmbSabtName);
    cf->addRow(texts::kCapDesc, txtSabtDesc);
    cf->addRow(texts::kCapServe, cmbSabtServ);
    cf->addRow(texts::kCapPlace, withButton(cmbSabtCodeMahal, cmdSabtCodeMahal));
    cf->addRow(QString(), txtSabtNameMahal);
    cf->addRow(texts::kCapTable, withButton(cmbSabtNumMiz, cmdSabtNumMiz));
    cf->addRow(texts::kCapPersons, txtSabtTedad);
    cf->addRow(QString(), lblSabtAddress);
    cf->addRow(chkNoPrint);
    cmdSelect = new QPushButton(texts::kCapPicker, customer);
    cmdSelect->setObjectName(lit(u"cmdSelect"));
    connect(cmdSelect, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openPicker(); }); });
    cf->addRow(cmdSelect);
    middle->addWidget(customer);

    // Order lines; the line editor lies over the current row's cells.
    auto *linesFrame = new QGroupBox(texts::kCapLinesFrame, tab);
    linesFrame->setObjectName(lit(u"SSFrame3"));
    auto *lf = new QVBoxLayout(linesFrame);
    GridMasterSub = new QTableWidget(linesFrame);
    GridMasterSub->setObjectName(lit(u"GridMasterSub"));
    GridMasterSub->setColumnCount(11);
    GridMasterSub->setHorizontalHeaderLabels(
        {texts::kHeadRow, texts::kHeadCode, texts::kHeadName, texts::kHeadQty, QString(), texts::kHeadAmount});
    for (int col : {4, 6, 7, 8, 9, 10})
        GridMasterSub->setColumnHidden(col, true);
    GridMasterSub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMasterSub->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(GridMasterSub, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (!isEntering() || row < 0 || row >= m_lines.size())
            return;
        m_row = row;
        loadEditorFromRow();
    });
    lf->addWidget(GridMasterSub);
    QWidget *cells = GridMasterSub->viewport();
    cmbSabtGridCode = combo(cells, "cmbSabtGridCode");
    digitsOnly(cmbSabtGridCode, texts::kHeadCode);
    cmbSabtGridName = combo(cells, "cmbSabtGridName", false);
    cmbSabtGridTedad = combo(cells, "cmbSabtGridTedad");
    {
        reader::Field qty{texts::kHeadQty};
        qty.required = false;
        qty.decimals = 3;
        qty.most = kLargestQuantity;
        ui::quantityBox(cmbSabtGridTedad->lineEdit(), qty);
    }
    for (int i = 1; i <= 20; ++i)
        cmbSabtGridTedad->addItem(QLatin1Char(' ') + QString::number(i));
    cmbSabtGridTedad->setCurrentIndex(-1);
    // The lines are the form's main list and show whole: the row, code and
    // quantity as narrow as their values and the editor over them allow, the
    // amount wide enough for 999,999,999, the name taking the rest.
    {
        QHeaderView *heading = GridMasterSub->horizontalHeader();
        const QFontMetrics text = GridMasterSub->fontMetrics();
        const int margin = 2 * GridMasterSub->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heading) + 4;
        const auto fit = [&](int column, int cell) {
            const int caption = heading->fontMetrics().horizontalAdvance(GridMasterSub->horizontalHeaderItem(column)->text());
            const int width = std::max(cell, caption + margin);
            heading->setSectionResizeMode(column, QHeaderView::Fixed);
            GridMasterSub->setColumnWidth(column, width);
            return width;
        };
        int needed = fit(0, text.horizontalAdvance(lit(u"999")) + margin);
        needed += fit(1, comboWidth(cmbSabtGridCode, lit(u"99999")));
        needed += fit(3, comboWidth(cmbSabtGridTedad, lit(u"999.5")));
        needed += fit(5, text.horizontalAdvance(formatGrouped(999999999)) + margin);
        heading->setSectionResizeMode(2, QHeaderView::Stretch);
        needed += comboWidth(cmbSabtGridName, QString(kNameLetters, QChar(0x0647)));
        GridMasterSub->setMinimumWidth(needed + GridMasterSub->verticalScrollBar()->sizeHint().width() +
                                       2 * GridMasterSub->frameWidth());
    }
    // Rows as tall as the editor, so a combo covers its cell.
    GridMasterSub->verticalHeader()->setMinimumSectionSize(cmbSabtGridCode->sizeHint().height());
    GridMasterSub->verticalHeader()->setDefaultSectionSize(cmbSabtGridCode->sizeHint().height());
    cells->installEventFilter(this);
    // Scrolling moves the viewport's children itself; place the editor after it.
    for (QScrollBar *bar : {GridMasterSub->verticalScrollBar(), GridMasterSub->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &FrmSefaresh::placeEditor, Qt::QueuedConnection);
    connect(GridMasterSub->horizontalHeader(), &QHeaderView::sectionResized, this, &FrmSefaresh::placeEditor, Qt::QueuedConnection);
    connect(cmbSabtGridCode, qOverload<int>(&QComboBox::activated), this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpItemCode(); }); });
    connect(cmbSabtGridName, qOverload<int>(&QComboBox::activated), this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpItemName(); }); });
    connect(cmbSabtGridTedad, qOverload<int>(&QComboBox::activated), this, [this] { ui::guarded(ui::kBlankLabel, [&] { commitLine(); }); });
    GridPrice = new QTableWidget(2, 2, cells);
    GridPrice->setObjectName(lit(u"GridPrice"));
    GridPrice->setItem(0, 0, new QTableWidgetItem(texts::kPriceNormal));
    GridPrice->setItem(1, 0, new QTableWidgetItem(texts::kPriceSpecial));
    GridPrice->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPrice->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPrice->horizontalHeader()->hide();
    GridPrice->verticalHeader()->hide();
    GridPrice->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridPrice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridPrice->resizeRowsToContents();
    GridPrice->setFixedSize(GridPrice->columnWidth(0) + GridPrice->columnWidth(1) + 2 * GridPrice->frameWidth(),
                            GridPrice->rowHeight(0) + GridPrice->rowHeight(1) + 2 * GridPrice->frameWidth());
    GridPrice->hide();
    connect(GridPrice, &QTableWidget::cellClicked, this, [this](int row, int) { ui::guarded(ui::kBlankLabel, [&] { choosePrice(row); }); });
    middle->addWidget(linesFrame, 2);

    // Amounts.
    auto *amounts = new QGroupBox(tab);
    amounts->setObjectName(lit(u"SSFrame4"));
    auto *af = new QFormLayout(amounts);
    lblSabtMablaghSefaresh = panel(amounts, "lblSabtMablaghSefaresh");
    txtSabtServis = box(amounts, "txtSabtServis");
    txtSabtHamle = box(amounts, "txtSabtHamle");
    txtSabtBastehBandi = box(amounts, "txtSabtBastehBandi");
    CurSayer = box(amounts, "CurSayer");
    txtDescSayer = box(amounts, "txtDescSayer");
    txt3Maliyat = box(amounts, "txt3Maliyat");
    lblSabtMablaghCol = panel(amounts, "lblSabtMablaghCol");
    txtSabtTakhfif = box(amounts, "txtSabtTakhfif");
    txtSabtEtebari = box(amounts, "txtSabtEtebari");
    txtSabtDaryafti = box(amounts, "txtSabtDaryafti");
    txtSabtBaghi = box(amounts, "txtSabtBaghi");
    txtEtebar = panel(amounts, "txtEtebar");
    const auto caption = [&](const char *name, const QString &text) {
        auto *b = new QPushButton(text, amounts);
        b->setObjectName(QString::fromLatin1(name));
        b->setFlat(true);
        return b;
    };
    lblEtebari = caption("lblEtebari", texts::kCapCredit);
    lblNaghdi = caption("lblNaghdi", texts::kCapCash);
    lblBaghi = caption("lblBaghi", texts::kCapRemaining);
    connect(lblNaghdi, &QPushButton::clicked, this, [this] { payAllAs(lit(u"txtSabtDaryafti")); });
    connect(lblEtebari, &QPushButton::clicked, this, [this] { payAllAs(lit(u"txtSabtEtebari")); });
    connect(lblBaghi, &QPushButton::clicked, this, [this] { payAllAs(lit(u"txtSabtBaghi")); });
    af->addRow(texts::kCapOrderAmount, lblSabtMablaghSefaresh);
    af->addRow(texts::kCapService, txtSabtServis);
    af->addRow(texts::kCapDelivery, txtSabtHamle);
    af->addRow(texts::kCapPackaging, txtSabtBastehBandi);
    af->addRow(texts::kCapOther, CurSayer);
    af->addRow(QString(), txtDescSayer);
    af->addRow(texts::kCapTax, txt3Maliyat);
    af->addRow(texts::kCapTotal, lblSabtMablaghCol);
    af->addRow(texts::kCapDiscount, txtSabtTakhfif);
    af->addRow(lblEtebari, txtSabtEtebari);
    af->addRow(lblNaghdi, txtSabtDaryafti);
    af->addRow(lblBaghi, txtSabtBaghi);
    af->addRow(texts::kCapCreditLeft, txtEtebar);
    cmdSetPrinter = ui::namedButton(amounts, lit(u"cmdSetPrinter"), texts::kCapPrintRoutes);
    connect(cmdSetPrinter, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" "), [&] { openPrintRoutes(); }); });
    af->addRow(cmdSetPrinter);
    // The amount boxes: digits only; leaving one recomputes; Enter walks the chain.
    const QVector<QLineEdit *> chain{txtSabtServis,  txtSabtHamle,   txtSabtBastehBandi, CurSayer,    txtDescSayer,
                                     txtSabtTakhfif, txtSabtEtebari, txtSabtDaryafti,   txtSabtBaghi};
    const auto amountName = [&](const QLineEdit *box) {
        const QList<QPair<const QLineEdit *, QString>> names{
            {txtSabtServis, texts::kCapService},   {txtSabtHamle, texts::kCapDelivery},   {txtSabtBastehBandi, texts::kCapPackaging},
            {CurSayer, texts::kCapOther},          {txtSabtTakhfif, texts::kCapDiscount}, {txtSabtEtebari, texts::kCapCredit},
            {txtSabtDaryafti, texts::kCapCash},    {txtSabtBaghi, texts::kCapRemaining}};
        for (const auto &[b, name] : names)
            if (b == box)
                return name;
        return box->objectName();
    };
    for (int i = 0; i < chain.size(); ++i) {
        QLineEdit *b = chain[i];
        if (b != txtDescSayer) {
            reader::Field f{amountName(b)};
            f.required = false;
            ui::amountBox(b, f);
        }
        QLineEdit *next = chain[(i + 1) % chain.size()];
        connect(b, &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
        connect(b, &QLineEdit::editingFinished, this, [this] { ui::guarded(lit(u" SumMasterSub "), [&] { if (isEntering()) recalculate(); }); });
        forward(b, KeyZone::Amounts);
    }
    middle->addWidget(amounts);
    root->addLayout(middle, 1);

    // The order lists.
    SSTab2 = new QTabWidget(tab);
    SSTab2->setObjectName(lit(u"SSTab2"));
    const auto list = [&](const char *name) {
        auto *g = new QTableWidget(SSTab2);
        g->setObjectName(QString::fromLatin1(name));
        g->setColumnCount(8);
        g->setHorizontalHeaderLabels({QString(), texts::kHeadListNumber, texts::kHeadListDate, texts::kHeadListCode,
                                      texts::kHeadListName, texts::kHeadListTable, texts::kHeadListServe, QString()});
        g->setColumnHidden(7, true);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        return g;
    };
    GridMaster = list("GridMaster");
    GridMasterTotal = list("GridMasterTotal");
    SSTab2->addTab(GridMaster, texts::kPeriodTab);
    SSTab2->addTab(GridMasterTotal, texts::kYearTab);
    connect(GridMaster, &QTableWidget::cellClicked, this, [this](int row, int) { ui::guarded(ui::kBlankLabel, [&] { chooseListRow(row, false); }); });
    connect(GridMasterTotal, &QTableWidget::cellClicked, this, [this](int row, int) { ui::guarded(ui::kBlankLabel, [&] { chooseListRow(row, true); }); });
    root->addWidget(SSTab2, 1);

    // Header boxes: Enter moves on; leaving runs the lookups.
    for (QWidget *w : {static_cast<QWidget *>(cmbSabtCode), static_cast<QWidget *>(cmbSabtName), static_cast<QWidget *>(txtSabtDesc),
                       static_cast<QWidget *>(cmbSabtServ), static_cast<QWidget *>(cmbSabtCodeMahal),
                       static_cast<QWidget *>(cmbSabtNumMiz), static_cast<QWidget *>(txtSabtTedad)})
        forward(w, KeyZone::Header);
    forward(cmbSabtGridCode, KeyZone::LineEditor, true);
    forward(cmbSabtGridName, KeyZone::LineEditor, true);
    forward(cmbSabtGridTedad, KeyZone::LineEditor);
    forward(cmbZamanSefaresh, KeyZone::None);
    forward(GridMaster, KeyZone::None);
    connect(cmbSabtCode, qOverload<int>(&QComboBox::activated), this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpCustomerByCode(true); }); });
    connect(cmbSabtName, qOverload<int>(&QComboBox::activated), this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpCustomerByName(); }); });
    connect(cmbSabtCodeMahal, qOverload<int>(&QComboBox::activated), this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpPlace(); }); });
}

void FrmSefaresh::forward(QWidget *w, KeyZone zone, bool lettersArmed)
{
    m_forwarding.insert(w, {zone, lettersArmed});
    ui::watchTyping(w, this);
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit())
        m_forwarding.insert(c->lineEdit(), {zone, lettersArmed});
}

void FrmSefaresh::fillCustomerLists()
{
    const OrderChoiceLists lists(m_session.main());
    cmbSabtCode->clear();
    cmbSabtName->clear();
    cmbSabtCode->addItems(lists.activeCustomerCodes());
    cmbSabtName->addItems(lists.activeCustomerNames());
    cmbSabtCode->setCurrentIndex(-1);
    cmbSabtName->setCurrentIndex(-1);
}

void FrmSefaresh::fillPlaceList()
{
    cmbSabtCodeMahal->clear();
    cmbSabtCodeMahal->addItems(OrderChoiceLists(m_session.main()).placeCodes());
    cmbSabtCodeMahal->setCurrentIndex(-1);
}

void FrmSefaresh::fillTableList()
{
    cmbSabtNumMiz->clear();
    cmbSabtNumMiz->addItems(OrderChoiceLists(m_session.main()).tableNumbers());
    cmbSabtNumMiz->setCurrentIndex(-1);
}

void FrmSefaresh::fillCombos()
{
    const db::Database &main = m_session.main();
    fillCustomerLists();
    fillPlaceList();
    fillTableList();
    const QStringList places = OrderChoiceLists(main).servingPlaces();
    cmbSabtServ->clear();
    cmbSabtServ->addItems(places);
    m_settingsTab->setServingPlaces(places);
    cmbSabtGridCode->clear();
    QStringList names;
    for (const MenuItemRow &item : m_menu.visibleItemsByName()) {
        names << item.name;
    }
    QVector<MenuItemRow> byCode = m_menu.visibleItemsByName();
    std::sort(byCode.begin(), byCode.end(), [](const MenuItemRow &a, const MenuItemRow &b) { return a.code < b.code; });
    for (const MenuItemRow &item : byCode)
        cmbSabtGridCode->addItem(QString::number(item.code));
    names.sort();
    cmbSabtGridName->clear();
    cmbSabtGridName->addItems(names);
    for (QComboBox *c : {cmbSabtServ, cmbSabtGridCode, cmbSabtGridName})
        c->setCurrentIndex(-1);
}

void FrmSefaresh::enterOrderTaking()
{
    lblSefareshGirandeh->setText(m_session.userName);
    lblSabtSandogh->setText(m_session.cashBox);
    m_settings = OrderSettings::forUser(m_session, m_session.userCode);
    m_settingsTab->showUser(m_session.userCode);
    m_period = ClassicPeriod::of(m_settings ? m_settings->period() : QString(), m_session.workingDate);
    if (!m_settings || !m_period.usable) {
        // Nothing to number by: the form stays open, its fields locked.
        ui::Messages::warning(orders::texts::kNoSettingsPeriod);
        for (QAction *a : m_actions)
            a->setEnabled(false);
        return;
    }
    m_started = true;
    refreshYearList();
    refreshPeriodList(false);
    setToolbar(m_periodRows.isEmpty() ? "empty" : "browse");
    readCallerIdSettings();
}

void FrmSefaresh::setToolbar(const char *state)
{
    const QString st = QString::fromLatin1(state);
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const QString &k = it.key();
        bool on = false;
        if (st == lit(u"browse"))
            on = k != lit(u"Update") && k != lit(u"Undo");
        else if (st == lit(u"entry"))
            on = k == lit(u"Update") || k == lit(u"Undo");
        else
            on = k == lit(u"New");
        it.value()->setEnabled(on);
    }
}

void FrmSefaresh::refreshPeriodList(bool ascending, bool wholeYear)
{
    const PeriodScope scope = wholeYear ? ClassicPeriod::yearOf(m_session.workingDate) : m_period.scope;
    m_periodRows = m_service.periodOrders(m_cashBox, scope, ascending);
    m_periodPos = m_periodRows.isEmpty() ? -1 : 0;
    GridMaster->setRowCount(0);
    for (const QSqlRecord &r : m_periodRows) {
        const int row = GridMaster->rowCount();
        GridMaster->insertRow(row);
        auto *marker = new QTableWidgetItem(r.value(lit(u"CurBaghi")).toDouble() > 0 ? lit(u"?") : QString());
        if (r.value(lit(u"CurBaghi")).toDouble() > 0)
            marker->setBackground(QColor(255, 128, 128));
        GridMaster->setItem(row, 0, marker);
        int col = 1;
        for (const char *c : {"NumberSefaresh", "DateSefaresh", "CodeMoshtari", "NameMoshtari", "NumberMiz", "MahalServ", "IdSefaresh"})
            GridMaster->setItem(row, col++, new QTableWidgetItem(r.value(QString::fromLatin1(c)).toString()));
    }
    GridMaster->setVisible(!m_periodRows.isEmpty());
}

void FrmSefaresh::refreshYearList()
{
    m_yearRows = m_service.yearOrders(m_cashBox);
    GridMasterTotal->setRowCount(0);
    for (const QSqlRecord &r : m_yearRows) {
        const int row = GridMasterTotal->rowCount();
        GridMasterTotal->insertRow(row);
        int col = 1;
        for (const char *c : {"NumberSefaresh", "DateSefaresh", "CodeMoshtari", "NameMoshtari", "NumberMiz", "MahalServ", "IdSefaresh"})
            GridMasterTotal->setItem(row, col++, new QTableWidgetItem(r.value(QString::fromLatin1(c)).toString()));
    }
    GridMasterTotal->setVisible(!m_yearRows.isEmpty());
}

void FrmSefaresh::lockOrder(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{cmbSabtCode, cmbSabtName, txtSabtDesc, cmbSabtServ, cmbSabtCodeMahal,
                                                       cmbSabtNumMiz, txtSabtTedad, txtSabtServis, txtSabtHamle,
                                                       txtSabtBastehBandi, txtSabtTakhfif, txtSabtEtebari, txtSabtDaryafti,
                                                       txtSabtBaghi, CurSayer, txt3Maliyat, txtDescSayer, cmbSabtGridCode,
                                                       cmbSabtGridName, cmbSabtGridTedad, lblEtebari, lblNaghdi, lblBaghi, cmdSelect,
                                                       cmdSabtCode, cmdSabtCodeMahal, cmdSabtNumMiz})
        w->setEnabled(!locked);
}

void FrmSefaresh::clearOrder()
{
    for (QComboBox *c : {cmbSabtCode, cmbSabtName, cmbSabtCodeMahal, cmbSabtNumMiz, cmbSabtGridCode, cmbSabtGridTedad})
        c->setEditText(QString());
    cmbSabtGridName->setCurrentIndex(-1);
    for (QLineEdit *e : {txtSabtDesc, txtSabtNameMahal, txtSabtTedad, lblSabtAddress, txtVarNumRecSefaresh, txtDescSayer})
        e->clear();
    cmbSabtServ->setEditText(m_settingsTab->defaultServingPlace());
    lblSabtNumSefaresh->clear();
    lblTimeSabt->clear();
    for (QLabel *l : {lblSabtMablaghSefaresh, lblSabtMablaghCol, txtEtebar})
        l->setText(lit(u"0"));
    for (QLineEdit *e : {txtSabtServis, txtSabtHamle, txtSabtBastehBandi, txtSabtTakhfif, txtSabtEtebari, txtSabtDaryafti,
                         txtSabtBaghi, CurSayer, txt3Maliyat})
        e->setText(lit(u"0"));
    m_lines = {OrderLine{}};
    m_row = 0;
    m_pricedFor.clear();
    m_secondPrice = false;
    m_pendingPrice = 0;
    GridPrice->hide();
    showLines();
    showEditor(true);
}

// ---------------------------------------------------------------- lines

void FrmSefaresh::showLines()
{
    GridMasterSub->setRowCount(m_lines.size());
    for (int i = 0; i < m_lines.size(); ++i) {
        const OrderLine &l = m_lines[i];
        const QStringList cells{QString::number(i + 1),
                                l.isEmpty() ? QString() : QString::number(l.code),
                                l.name,
                                l.isEmpty() ? QString() : plainNumber(l.quantity),
                                plainNumber(l.unitPrice),
                                plainNumber(l.amount)};
        for (int c = 0; c < cells.size(); ++c)
            GridMasterSub->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
    GridMasterSub->selectRow(m_row);
}

void FrmSefaresh::loadEditorFromRow()
{
    const OrderLine &l = m_lines.value(m_row);
    cmbSabtGridCode->setEditText(l.isEmpty() ? QString() : QString::number(l.code));
    cmbSabtGridName->setCurrentIndex(cmbSabtGridName->findText(l.name));
    cmbSabtGridTedad->setEditText(l.isEmpty() ? QString() : plainNumber(l.quantity));
    m_pendingPrice = l.unitPrice;
    GridMasterSub->selectRow(m_row);
    placeEditor();
}

void FrmSefaresh::showEditor(bool shown)
{
    for (QWidget *w : {cmbSabtGridCode, cmbSabtGridName, cmbSabtGridTedad})
        w->setVisible(shown);
    if (!shown)
        GridPrice->hide();
}

void FrmSefaresh::placeEditor()
{
    if (m_row < 0 || m_row >= GridMasterSub->rowCount())
        return;
    const QAbstractItemModel *model = GridMasterSub->model();
    const QModelIndex quantity = model->index(m_row, 3);
    GridMasterSub->scrollTo(quantity);
    const QVector<QPair<int, QComboBox *>> editor{{1, cmbSabtGridCode}, {2, cmbSabtGridName}, {3, cmbSabtGridTedad}};
    for (const auto &[column, box] : editor) {
        box->setGeometry(GridMasterSub->visualRect(model->index(m_row, column)));
        box->raise();
    }
    // The chooser stands at the quantity cell's height beside it: past it in
    // reading order, or before it where the grid has no room there.
    const QRect cell = GridMasterSub->visualRect(quantity);
    const QRect area = GridMasterSub->viewport()->rect();
    const QSize size = GridPrice->size();
    const int left = cell.left() - size.width();
    const int right = cell.right() + 1;
    int x = GridMasterSub->isRightToLeft() ? (left >= 0 ? left : right)
                                           : (right + size.width() <= area.width() ? right : left);
    x = std::clamp(x, 0, std::max(0, area.width() - size.width()));
    int y = std::clamp(cell.top(), 0, std::max(0, area.height() - size.height()));
    GridPrice->move(x, y);
}

void FrmSefaresh::lookUpItemCode()
{
    const QString code = cmbSabtGridCode->currentText().trimmed();
    if (code.isEmpty()) {
        cmbSabtGridName->setCurrentIndex(-1);
        cmbSabtGridName->setFocus();
        return;
    }
    const MenuItemRow *item = m_menu.visibleItem(itemCode(code).value_or(0));
    if (!item) {
        ui::Messages::warning(texts::kUnknownItemCode);
        cmbSabtGridCode->setFocus();
        return;
    }
    cmbSabtGridName->setCurrentIndex(cmbSabtGridName->findText(item->name));
    m_pendingPrice = item->salePrice;
    m_secondPrice = item->specialPrice > 0;
    GridPrice->setItem(0, 1, new QTableWidgetItem(plainNumber(item->salePrice)));
    GridPrice->setItem(1, 1, new QTableWidgetItem(plainNumber(item->specialPrice)));
    cmbSabtGridTedad->setFocus();
}

void FrmSefaresh::lookUpItemName()
{
    const QString name = cmbSabtGridName->currentText();
    if (name.isEmpty())
        return;
    for (const MenuItemRow &item : m_menu.visibleItemsByName())
        if (item.name == name) {
            cmbSabtGridCode->setEditText(QString::number(item.code));
            m_pendingPrice = item.salePrice;
            m_secondPrice = item.specialPrice > 0;
            GridPrice->setItem(0, 1, new QTableWidgetItem(plainNumber(item.salePrice)));
            GridPrice->setItem(1, 1, new QTableWidgetItem(plainNumber(item.specialPrice)));
            cmbSabtGridTedad->setFocus();
            return;
        }
    ui::Messages::warning(texts::kUnknownItemName);
    cmbSabtGridName->setFocus();
}

void FrmSefaresh::commitLine()
{
    if (!isEntering())
        return;
    if (cmbSabtGridCode->currentText().trimmed().isEmpty()) {
        ui::Messages::warning(texts::kNoItem);
        cmbSabtGridCode->setFocus();
        return;
    }
    const QString qty = cmbSabtGridTedad->currentText();
    if (qty.trimmed().isEmpty() || readNumber(qty) <= 0) {
        ui::Messages::warning(texts::kBadQuantity);
        cmbSabtGridTedad->setFocus();
        return;
    }
    // The code box may have been typed without its lookup: look it up now.
    const MenuItemRow *item = m_menu.visibleItem(itemCode(cmbSabtGridCode->currentText()).value_or(0));
    if (!item) {
        ui::Messages::warning(texts::kUnknownItemCode);
        cmbSabtGridCode->setFocus();
        return;
    }
    if (item->specialPrice > 0) {
        GridPrice->setItem(0, 1, new QTableWidgetItem(plainNumber(item->salePrice)));
        GridPrice->setItem(1, 1, new QTableWidgetItem(plainNumber(item->specialPrice)));
        placeEditor();
        GridPrice->show();
        GridPrice->raise();
        GridPrice->setFocus();
        if (!GridPrice->currentItem())
            GridPrice->selectRow(0);
        return;
    }
    writeLine(item->salePrice);
}

void FrmSefaresh::choosePrice(int row)
{
    if (!isEntering() || !GridPrice->isVisible())
        return;
    const double price = readNumber(GridPrice->item(row == 1 ? 1 : 0, 1) ? GridPrice->item(row == 1 ? 1 : 0, 1)->text() : QString());
    GridPrice->hide();
    writeLine(price);
}

void FrmSefaresh::writeLine(double unitPrice)
{
    const MenuItemRow *item = m_menu.visibleItem(itemCode(cmbSabtGridCode->currentText()).value_or(0));
    if (!item)
        return;
    const double quantity = readNumber(cmbSabtGridTedad->currentText());
    // A quantity no line can hold is refused in its box: the line and the
    // totals never show it.
    if (const auto refusal = refuseTypedQuantity(quantity)) {
        ui::Messages::refuse(*refusal);
        cmbSabtGridTedad->setFocus();
        cmbSabtGridTedad->lineEdit()->selectAll();
        return;
    }
    OrderLine &l = m_lines[m_row];
    l.code = item->code;
    l.name = item->name;
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    l.amount = l.quantity * unitPrice;
    l.saleKind = item->saleKind;
    recalculate();
    nextRow();
    cmbSabtGridCode->setFocus();
}

void FrmSefaresh::nextRow()
{
    if (m_row == m_lines.size() - 1)
        m_lines << OrderLine{};
    ++m_row;
    showLines();
    loadEditorFromRow();
}

void FrmSefaresh::openPicker()
{
    if (!m_picker)
        m_picker = new FrmSelect(m_session, this, this);
    m_picker->show();
    m_picker->raise();
}

void FrmSefaresh::writePickedLine(qint32 code, const QString &quantity, double unitPrice)
{
    if (!isEntering())
        return;
    const MenuItemRow *item = m_menu.item(code);
    if (!item)
        return;
    if (!(unitPrice > 0)) {
        ui::Messages::warning(texts::kWrongPrice);
        return;
    }
    if (!(readNumber(quantity) > 0)) {
        ui::Messages::warning(texts::kBadQuantity);
        return;
    }
    if (const auto refusal = refuseTypedQuantity(readNumber(quantity))) {
        ui::Messages::refuse(*refusal);
        return;
    }
    OrderLine &l = m_lines[m_row];
    l.code = item->code;
    l.name = item->name;
    l.quantity = readNumber(quantity);
    l.unitPrice = unitPrice;
    l.amount = l.quantity * unitPrice;
    l.saleKind = item->saleKind;
    // The totals are the form's own, whichever way the line came in.
    recalculate();
    nextRow();
}

void FrmSefaresh::deleteLine()
{
    if (!isEntering() || !ui::Messages::question(texts::kAskDeleteRow))
        return;
    // A removed stored line stays out of the draft; the save writes the
    // order's lines as the draft holds them.
    if (m_lines.size() == 1)
        m_lines[0] = OrderLine{};
    else
        m_lines.removeAt(m_row);
    if (m_row >= m_lines.size())
        m_row = m_lines.size() - 1;
    recalculate();
    showLines();
    loadEditorFromRow();
    cmbSabtGridCode->setFocus();
}

// ---------------------------------------------------------------- amounts

double FrmSefaresh::wholeOf(const QLineEdit *b) const
{
    return roundHalfAway(readNumber(b->text()));
}

void FrmSefaresh::recalculate()
{
    PricingBasis basis;
    const MenuSnapshot &menu = m_menu.snapshot();
    basis.menu = &menu;
    basis.pricing.subscriptionCode = cmbSabtCode->currentText();
    basis.settings = TotalsSettings::fromCache(m_session.settings);
    if (m_settings) {
        basis.settings.servicePercent = m_settings->servicePercent();
        basis.settings.applyTax = m_settings->applyTax();
        basis.settings.taxPercent = m_settings->taxPercent();
    }
    TypedAmounts &typed = m_typed;
    typed = {};
    typed.service = wholeOf(txtSabtServis);
    typed.delivery = wholeOf(txtSabtHamle);
    typed.packaging = wholeOf(txtSabtBastehBandi);
    typed.other = wholeOf(CurSayer);
    typed.tax = wholeOf(txt3Maliyat);
    typed.discount = wholeOf(txtSabtTakhfif);
    typed.creditReceived = wholeOf(txtSabtEtebari);
    typed.cashReceived = wholeOf(txtSabtDaryafti);
    // The store prices the order again the same way at the save.
    m_totals = priceOrder(ScreenPolicy::classic(), m_lines, typed, basis);
    m_lines = m_totals.lines;
    const OrderAmounts &a = m_totals.amounts;
    lblSabtMablaghSefaresh->setText(formatGrouped(a.linesTotal));
    txtSabtServis->setText(plainNumber(a.service));
    txt3Maliyat->setText(plainNumber(a.tax));
    lblSabtMablaghCol->setText(formatGrouped(m_totals.grandTotal));
    txtSabtBaghi->setText(a.remaining > 0 ? formatGrouped(a.remaining) : lit(u"0"));
    if (const auto notice = discountNotice(m_totals)) {
        txtSabtTakhfif->setText(plainNumber(a.discount));
        ui::Messages::refuse(*notice);
    }
    GridMasterSub->blockSignals(true);
    for (int i = 0; i < m_lines.size() && i < GridMasterSub->rowCount(); ++i)
        GridMasterSub->setItem(i, 0, new QTableWidgetItem(QString::number(i + 1)));
    GridMasterSub->blockSignals(false);
}

void FrmSefaresh::payAllAs(const QString &target)
{
    if (!isEntering())
        return;
    recalculate();
    // What the customer pays is the total less the discount.
    const QString payable = formatGrouped(m_totals.amounts.payable);
    for (QLineEdit *b : {txtSabtDaryafti, txtSabtEtebari, txtSabtBaghi})
        b->setText(b->objectName() == target ? payable : lit(u"0"));
    if (target != lit(u"txtSabtBaghi"))
        recalculate();
    else
        txtSabtBaghi->setText(payable.isEmpty() ? lit(u"0") : payable);
    findChild<QLineEdit *>(target)->setFocus();
}

// ---------------------------------------------------------------- customer

void FrmSefaresh::lookUpCustomerByCode(bool fromList)
{
    const QString code = cmbSabtCode->currentText().trimmed();
    if (code.isEmpty())
        return;
    const auto found = CustomerLookup(m_session).find(typedCode(code).value_or(0), m_session.workingDate);
    if (!found) {
        ui::Messages::warning(orders::texts::kUnknownSubscription);
        cmbSabtCode->setFocus();
        return;
    }
    const auto names = customers::customerByCode(m_session.main(), double(typedCode(code).value_or(0)));
    QString name = names ? names->lastName : found->name;
    if (!fromList && name.isEmpty() && names)
        name = names->firstName;
    if (fromList || !name.isEmpty())
        cmbSabtName->setEditText(name);
    lblSabtAddress->setText(found->address);
    if (found->deliveryCharge > 0)
        txtSabtHamle->setText(plainNumber(found->deliveryCharge));
    else if (fromList)
        txtSabtHamle->setText(lit(u"0"));
    m_pricedFor = QString::number(found->code);
    txtEtebar->setText(names ? formatGrouped(names->allottedCredit) : QString());
}

void FrmSefaresh::lookUpCustomerByName()
{
    const QString name = cmbSabtName->currentText();
    if (name.isEmpty())
        return;
    const auto r = m_session.main().row(lit(u"SELECT NumberEshterak FROM Res_tblMoshtari WHERE LastName = ? OR FirstName = ?"), {name, name});
    if (!r)
        return;
    const QString code = plainNumber(r->value(0).toDouble());
    cmbSabtCode->setEditText(code);
    if (const auto found = CustomerLookup(m_session).find(typedCode(code).value_or(0), m_session.workingDate))
        lblSabtAddress->setText(found->address);
    m_pricedFor = code;
    const auto credit = customers::customerByCode(m_session.main(), r->value(0).toDouble());
    txtEtebar->setText(formatGrouped(credit ? credit->allottedCredit : 0));
}

void FrmSefaresh::lookUpPlace()
{
    const QString code = cmbSabtCodeMahal->currentText().trimmed();
    if (code.isEmpty())
        return;
    const auto r = m_session.main().row(lit(u"SELECT MahalSefaresh FROM Res_tblMahalSefaresh WHERE CodeMahal = ?"), {typedCode(code).value_or(0)});
    if (!r) {
        ui::Messages::warning(texts::kUnknownPlace);
        txtSabtNameMahal->clear();
        cmbSabtCodeMahal->setFocus();
        return;
    }
    txtSabtNameMahal->setText(r->value(0).toString());
}

bool FrmSefaresh::checkTable()
{
    const QString t = cmbSabtNumMiz->currentText().trimmed();
    if (t.isEmpty())
        return true;
    if (m_session.main().row(lit(u"SELECT 1 FROM Res_tblMiz WHERE NumberMiz = ?"), {typedCode(t).value_or(0)}))
        return true;
    ui::Messages::warning(texts::kUnknownTable);
    cmbSabtNumMiz->setFocus();
    return false;
}

// ---------------------------------------------------------------- keys

bool FrmSefaresh::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == GridMasterSub->viewport()) {
        if (event->type() == QEvent::Resize)
            placeEditor();
        return QWidget::eventFilter(watched, event);
    }
    // A combo box and its line edit are one box: the user's keys and focus
    // reach the combo box, events sent to the line edit itself reach that.
    QObject *box = ui::typedBox(watched);
    if (event->type() == QEvent::FocusOut && m_forwarding.contains(watched) && isEntering()) {
        if (box == cmbSabtCode)
            ui::guarded(ui::kBlankLabel, [&] { lookUpCustomerByCode(false); });
        else if (box == cmbSabtName && cmbSabtCode->currentText().isEmpty())
            ui::guarded(ui::kBlankLabel, [&] { lookUpCustomerByName(); });
        else if (box == cmbSabtCodeMahal)
            ui::guarded(ui::kBlankLabel, [&] { lookUpPlace(); });
        else if (box == cmbSabtNumMiz)
            ui::guarded(ui::kBlankLabel, [&] { checkTable(); });
    }
    if (event->type() != QEvent::KeyPress || !m_forwarding.contains(watched))
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const auto [zone, armed] = m_forwarding.value(watched);
    if (key->key() == Qt::Key_F7 && (watched == txtSabtDaryafti)) {
        txtSabtDaryafti->setText(txtSabtBaghi->text());
        txtSabtBaghi->setText(lit(u"0"));
    }
    const KeyPress press = keyPressOf(*key, zone, armed);
    bool acted = false;
    ui::guarded(lit(u" KeyDownForm "), [&] {
        const auto actions = dispatchKey(press);
        acted = !actions.isEmpty();
        dispatch(press);
    });
    QWidget *w = qobject_cast<QWidget *>(box);
    const bool inEditor = zone == KeyZone::LineEditor;
    if (key->key() == Qt::Key_F8 && inEditor) {
        ui::guarded(ui::kBlankLabel, [&] { deleteLine(); });
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        ui::guarded(ui::kBlankLabel, [&] {
            if (w == cmbSabtGridCode)
                lookUpItemCode();
            else if (w == cmbSabtGridName)
                lookUpItemName();
            else if (w == cmbSabtGridTedad)
                commitLine();
            else if (w == cmbSabtCode || w == cmbSabtName)
                txtSabtDesc->setFocus();
            else if (w == txtSabtDesc)
                cmbSabtServ->setFocus();
            else if (w == cmbSabtServ)
                cmbSabtCodeMahal->setFocus();
            else if (w == cmbSabtCodeMahal)
                cmbSabtNumMiz->setFocus();
            else if (w == cmbSabtNumMiz)
                txtSabtTedad->setFocus();
            else if (w == txtSabtTedad)
                cmbSabtGridCode->setFocus();
            else
                return;
        });
        if (zone != KeyZone::Amounts)
            return true;
    }
    if (key->key() == Qt::Key_F12 && (w == cmbSabtCode || w == cmbSabtName)) {
        ui::guarded(ui::kBlankLabel, [&] { pickCustomer(false); });
        return true;
    }
    // Letters in the item combos are hot keys only.
    if (armed && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return true;
    return acted;
}

void FrmSefaresh::dispatch(const KeyPress &press)
{
    for (const KeyAction &a : dispatchKey(press)) {
        switch (a.kind) {
        case KeyAction::FocusItemCode:
            if (cmbSabtGridCode->isEnabled())
                cmbSabtGridCode->setFocus();
            break;
        case KeyAction::FocusService:
            if (txtSabtServis->isEnabled())
                txtSabtServis->setFocus();
            break;
        case KeyAction::Save:
            pressUpdate();
            break;
        case KeyAction::NewOrder:
            pressNew();
            break;
        case KeyAction::HotKey:
            if (!isEntering())
                break;
            if (const MenuItemRow *item = m_menu.byShortcut(a.letter)) {
                cmbSabtGridCode->setEditText(QString::number(item->code));
                lookUpItemCode();
            }
            break;
        }
    }
}

// ---------------------------------------------------------------- toolbar

ClassicHeader FrmSefaresh::header() const
{
    ClassicHeader h;
    h.code = cmbSabtCode->currentText();
    h.name = cmbSabtName->currentText();
    h.note = txtSabtDesc->text();
    h.placeCode = cmbSabtCodeMahal->currentText();
    h.placeName = txtSabtNameMahal->text();
    h.table = cmbSabtNumMiz->currentText();
    h.persons = txtSabtTedad->text();
    h.servingPlace = cmbSabtServ->currentText();
    h.mealTime = cmbZamanSefaresh->currentText();
    h.registration = lblSabtType->text();
    h.otherNote = txtDescSayer->text();
    return h;
}

void FrmSefaresh::pressNew()
{
    // No period to number by: the form takes no orders.
    if (!m_started)
        return;
    lockOrder(false);
    clearOrder();
    m_new = true;
    m_edit = false;
    m_shown.reset();
    setToolbar("entry");
    m_period = ClassicPeriod::of(m_settings->period(), m_session.workingDate);
    const auto number = m_service.proposedNumber(m_period);
    if (!number) {
        ui::Messages::warning(orders::texts::kNoOrderSettings1 + QChar(13) + orders::texts::kNoOrderSettings2);
        close();
        return;
    }
    lblSabtNumSefaresh->setText(QString::number(*number));
    lblSabtType->setText(m_settings->savedAsFinal() ? orders::texts::kFinal : orders::texts::kTemporary);
    cmbSabtServ->setEditText(m_settingsTab->defaultServingPlace());
    recalculate();
    cmbSabtCode->setFocus();
}

void FrmSefaresh::pressEdit()
{
    // The stored row as it is now decides, not the copy shown.
    if (m_shown)
        m_shown = m_service.load(m_shown->record.header.id);
    const bool shown = !(cmbSabtName->currentText().isEmpty() && cmbSabtCode->currentText().isEmpty());
    if (!m_session.access.allows(kOrderFeature, 4)) {
        ui::Messages::info(texts::kNoEditRight);
        return;
    }
    if (!shown || !m_shown) {
        ui::Messages::info(texts::kChooseToEdit);
        return;
    }
    if (const auto refusal = OrderStore(m_session).editRefusal(&*m_shown, true)) {
        ui::Messages::info(*refusal);
        return;
    }
    m_new = false;
    m_edit = true;
    lockOrder(false);
    setToolbar("entry");
    m_row = m_lines.size() - 1;
    if (!m_lines.last().isEmpty()) {
        m_lines << OrderLine{};
        m_row = m_lines.size() - 1;
    }
    showLines();
    showEditor(true);
    loadEditorFromRow();
    cmbSabtCode->setFocus();
}

bool FrmSefaresh::customerLookedUpForSave()
{
    const auto typed = typedCode(cmbSabtCode->currentText());
    const qint64 priced = typedCode(m_pricedFor).value_or(0);
    // A text that is no code is refused by the save in its own words.
    if (!typed || *typed == priced)
        return true;
    if (priced == 0 && !CustomerLookup(m_session).find(*typed, m_session.workingDate)) {
        // A code no customer holds: the boxes hold what was typed, nothing
        // of another customer.
        m_pricedFor = QString::number(*typed);
        return true;
    }
    // A code typed over without leaving the box: its customer is looked up
    // now, and the save goes on only when the screen already showed what it
    // stores.
    recalculate();
    const double shownBefore = m_totals.amounts.payable;
    // As a pick from the list fills them: every customer box from his row.
    lookUpCustomerByCode(true);
    if (typedCode(m_pricedFor).value_or(-1) != *typed)
        return false;
    recalculate();
    if (m_totals.amounts.payable != shownBefore) {
        ui::Messages::warning(orders::texts::kRepricedForCode);
        return false;
    }
    return true;
}

void FrmSefaresh::pressUpdate()
{
    if (!isEntering() || !m_settings)
        return;
    if (!customerLookedUpForSave())
        return;
    recalculate();
    // What is still in a box counts: refused here, in the box, naming it.
    ui::readBox(txtSabtTedad);
    for (QLineEdit *b : {txtSabtServis, txtSabtHamle, txtSabtBastehBandi, CurSayer, txtSabtTakhfif, txtSabtEtebari,
                         txtSabtDaryafti, txtSabtBaghi})
        ui::readBox(b);
    if (const auto problem = checkSave(*m_settings, header(), m_lines, m_session.workingDate, m_session.fiscalYear)) {
        ui::Messages::warning(problem->message);
        if (QWidget *w = findChild<QWidget *>(problem->focus))
            w->setFocus();
        if (problem->helpTopic > 0)
            app::shell::showHelpTopic(m_session, problem->helpTopic, this);
        return;
    }
    OrderRecord record = ClassicOrderService::record(header(), m_lines, m_totals.amounts, m_session.workingDate);
    record.typed = TypedEntry{m_typed, false};
    // The store refuses figures other than those on screen.
    record.shown = ShownFigures{m_pricedFor, m_totals.amounts.payable};
    SaveResult saved;
    try {
        saved = m_service.save(record, header(), m_edit ? &*m_shown : nullptr);
    } catch (const UserRefusal &r) {
        // An edit of an invoice another workstation changed since it was
        // shown ends: the invoice is shown as stored now.
        if (m_edit && m_shown && r.text() == orders::texts::kChangedElsewhere) {
            ui::Messages::warning(r.text());
            const qint64 id = m_shown->record.header.id;
            m_new = m_edit = false;
            setToolbar("browse");
            showOrder(id);
            showEditor(false);
            lockOrder(true);
            return;
        }
        throw;
    }
    const bool wasNew = m_new;
    m_new = m_edit = false;
    txtVarNumRecSefaresh->setText(QString::number(saved.id));
    setToolbar("browse");
    refreshPeriodList(false, SSTab2->currentIndex() != 0);
    refreshYearList();
    for (int i = 0; i < m_periodRows.size(); ++i)
        if (m_periodRows[i].value(lit(u"IdSefaresh")).toLongLong() == saved.id)
            m_periodPos = i;
    showOrder(saved.id);
    showEditor(false);
    if (!chkNoPrint->isChecked())
        printShown(true);
    if (m_settings->newOrderAfterSave() && wasNew)
        pressNew();
    else
        lockOrder(true);
}

void FrmSefaresh::showOrder(qint64 id, bool fromYearList)
{
    m_shown = m_service.load(id);
    clearOrder();
    if (!m_shown)
        return;
    const OrderHeader &h = m_shown->record.header;
    const OrderAmounts &a = m_shown->record.amounts;
    const QSqlRecord &row = m_shown->row;
    cmbSabtCode->setEditText(h.subscriptionCode);
    cmbSabtName->setEditText(h.customerName);
    txtSabtDesc->setText(h.note);
    cmbSabtServ->setEditText(h.servingPlace);
    cmbSabtCodeMahal->setEditText(row.value(lit(u"CodeMahaleSefaresh")).toString());
    txtSabtNameMahal->setText(row.value(lit(u"DescMahaleSefaresh")).toString());
    cmbSabtNumMiz->setEditText(h.table);
    txtSabtTedad->setText(plainNumber(h.persons));
    lblSabtNumSefaresh->setText(QString::number(h.number));
    // A stored order shows the amounts it was saved with.
    lblSabtMablaghSefaresh->setText(formatGrouped(a.linesTotal));
    txtSabtServis->setText(amountText(a.service));
    txtSabtHamle->setText(amountText(a.delivery));
    txtSabtBastehBandi->setText(amountText(a.packaging));
    txtSabtTakhfif->setText(amountText(a.discount));
    lblSabtMablaghCol->setText(amountText(a.payable + a.discount));
    txtSabtEtebari->setText(amountText(a.creditReceived));
    txtSabtDaryafti->setText(amountText(a.cashReceived));
    txtSabtBaghi->setText(amountText(a.remaining));
    CurSayer->setText(amountText(a.other));
    if (!fromYearList)
        txt3Maliyat->setText(amountText(a.tax));
    txtDescSayer->setText(row.value(lit(u"txtDescSayer")).toString());
    lblTimeSabt->setText(h.time);
    cmbZamanSefaresh->setCurrentText(h.mealTime);
    if (const auto found = CustomerLookup(m_session).find(typedCode(h.subscriptionCode).value_or(0), h.date))
        lblSabtAddress->setText(found->address);
    else if (!fromYearList && typedCode(h.subscriptionCode).value_or(0) != 0)
        ui::Messages::refuse(texts::kCustomerRemoved); // an order by name only has no customer row
    lblSabtType->setText(row.value(lit(u"TypeSabt")).toString());
    txtVarNumRecSefaresh->setText(QString::number(h.id));
    m_pricedFor = h.subscriptionCode;
    m_lines = m_shown->record.lines;
    if (m_lines.isEmpty())
        m_lines = {OrderLine{}};
    m_row = m_lines.size() - 1;
    showLines();
    loadEditorFromRow();
}

void FrmSefaresh::chooseListRow(int row, bool yearList)
{
    if (isEntering())
        return;
    const QVector<QSqlRecord> &rows = yearList ? m_yearRows : m_periodRows;
    if (row < 0 || row >= rows.size())
        return;
    if (!yearList)
        m_periodPos = row;
    showOrder(rows[row].value(lit(u"IdSefaresh")).toLongLong(), yearList);
    if (yearList)
        m_actions[lit(u"Print")]->setEnabled(true);
}

void FrmSefaresh::pressNext()
{
    if (m_periodRows.isEmpty() || m_periodPos + 1 >= m_periodRows.size())
        return;
    ++m_periodPos;
    showOrder(m_periodRows[m_periodPos].value(lit(u"IdSefaresh")).toLongLong());
}

void FrmSefaresh::pressPrev()
{
    if (m_periodRows.isEmpty() || m_periodPos <= 0)
        return;
    --m_periodPos;
    showOrder(m_periodRows[m_periodPos].value(lit(u"IdSefaresh")).toLongLong());
}

void FrmSefaresh::pressUndo()
{
    if (!ui::Messages::question(texts::kAskUndo)) {
        lockOrder(true);
        return;
    }
    m_new = m_edit = false;
    refreshPeriodList(true);
    if (m_periodRows.isEmpty()) {
        clearOrder();
        m_shown.reset();
        setToolbar("empty");
    } else {
        showOrder(m_periodRows.first().value(lit(u"IdSefaresh")).toLongLong());
        setToolbar("browse");
    }
    lockOrder(true);
}

void FrmSefaresh::pressDelete()
{
    if (m_shown)
        m_shown = m_service.load(m_shown->record.header.id);
    if (!m_session.access.allows(kOrderFeature, AccessLevels::kFull)) {
        ui::Messages::info(texts::kNoDeleteRight);
        return;
    }
    const bool shown = !(cmbSabtName->currentText().isEmpty() && cmbSabtCode->currentText().isEmpty());
    if (!shown || !m_shown) {
        ui::Messages::info(texts::kChooseToDelete);
        return;
    }
    if (const auto refusal = OrderStore(m_session).deleteRefusal(&*m_shown, true)) {
        ui::Messages::info(*refusal);
        return;
    }
    if (!ui::Messages::question(texts::kAskDelete))
        return;
    m_service.remove(*m_shown);
    m_shown.reset();
    refreshPeriodList(true);
    refreshYearList();
    if (m_periodRows.isEmpty()) {
        setToolbar("empty");
        clearOrder();
    } else {
        showOrder(m_periodRows.first().value(lit(u"IdSefaresh")).toLongLong());
        setToolbar("browse");
    }
}

void FrmSefaresh::pressPrint()
{
    printShown(false);
}

void FrmSefaresh::printShown(bool fromSave)
{
    if (!m_shown)
        return;
    InvoicePrint what;
    what.orderId = m_shown->record.header.id;
    what.fromSave = fromSave;
    PrintDispatch dispatch(m_session, app::settings::layoutsFor(app::settings::PrintScreen::Classic), kClassicPrintSource);
    // This user's routes of every work group; other users' printers are theirs.
    dispatch.routes = app::settings::PrintWalkRequest::Routes::UserAllGroups;
    app::settings::ReportLayoutPrinter engine;
    dispatch.runAndReport(what, m_printOutput ? *m_printOutput : engine);
}

void FrmSefaresh::closeEvent(QCloseEvent *event)
{
    // Lines typed into an order not yet saved are not dropped without asking.
    const bool hasLines = std::any_of(m_lines.begin(), m_lines.end(), [](const OrderLine &l) { return !l.isEmpty(); });
    if (isEntering() && hasLines && !ui::Messages::question(texts::kAskUndo)) {
        event->ignore();
        return;
    }
    m_new = m_edit = false;
    if (m_picker)
        m_picker->close();
    event->accept();
}

} // namespace tarvelo::orders::classic
