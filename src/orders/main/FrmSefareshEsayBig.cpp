#include "orders/main/FrmSefareshEsayBig.h"
#include "common/text/Literal.h"
#include "orders/main/OrderTotalsPanel.h"
#include "orders/main/OrderDevicesPanel.h"
#include "orders/main/BoxColours.h"
#include "orders/main/TouchMenuPanel.h"
#include "orders/main/MenuListsPanel.h"
#include "orders/main/ItemSearchPanel.h"
#include "orders/main/OrderLinesPanel.h"
#include "orders/main/OrderHeaderPanel.h"
#include "orders/main/OrderCommandBar.h"
#include "orders/main/ItemCodeEntry.h"

#include "common/ui/Screens.h"
#include "common/ui/Guard.h"
#include "common/ui/Touch.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "app/settings/FrmSetting.h"
#include "callerid/calllist/FraCaller.h"
#include "common/serial/SerialPort.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/OrderFormStartup.h"
#include "common/ui/Grid.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/OrderTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::orders {

namespace {

const QColor kFocusColour(255, 255, 192);

} // namespace

// One amount box of the totals frame: the keypad value it sets on leaving and
// when leaving it recalculates.
struct FrmSefareshEsayBig::AmountBox {
    QLineEdit *box = nullptr;
    int target = 0;
    enum class Recalc { Never, Always } recalc = Recalc::Never;
    QLineEdit *next = nullptr;
};

FrmSefareshEsayBig::FrmSefareshEsayBig(Session &session, int orderFormKind, QWidget *parent)
    : FrmSefareshEsayBig(session, orderFormKind, ScreenPolicy::mainForm(), parent)
{
}

FrmSefareshEsayBig::FrmSefareshEsayBig(Session &session, int orderFormKind, ScreenPolicy policy, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_orderFormKind(orderFormKind)
    , m_draft(std::move(policy))
{
    setObjectName(m_draft.policy().form);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_menu = std::make_unique<MenuLookup>(session.main());
    buildUi();
    ui::guarded(ui::kBlankLabel, [this] {
        loadOrderSettings();
        if (!m_ready)
            return;
        m_controller.opened();
        applyState();
        SSTab1->setCurrentIndex(m_orderFormKind == 2 ? 1 : 0);
        loadCategories();
        if (m_draft.settings.roundPayable) {
            lblRound->setText(m_session.settings.flag(lit(u"chk12")) ? texts::kRoundToman : texts::kRoundRial);
            lblRound->show();
        }
        prepareWindow();
    });
}

FrmSefareshEsayBig::~FrmSefareshEsayBig() = default;

void FrmSefareshEsayBig::loadOrderSettings()
{
    const auto row = OrderSettings::forUser(m_session, m_session.userCode);
    if (!row) {
        ui::Messages::warning(texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2);
        m_ready = false;
        return;
    }
    m_draft.settings = TotalsSettings::fromCache(m_session.settings);
    m_userApplyTax = row->applyTax();
    m_draft.settings.applyTax = m_userApplyTax;
    m_draft.settings.taxPercent = row->taxPercent();
    m_draft.settings.servicePercent = row->servicePercent();
    m_ready = true;
}

// ---------------------------------------------------------------- building

void FrmSefareshEsayBig::buildUi()
{
    auto *root = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    m_devices = new OrderDevicesPanel(m_session, this);
    FraCaller = m_devices->callerFrame();
    m_devices->takeCall = [this](const callerid::ListedCall &call) { takeCall(call); };
    m_devices->registerCaller = [this](const QString &number, qint64 knownCode) { registerCaller(number, knownCode); };
    m_devices->orderOpen = [this] { return isEntering(); };
    m_devices->swiped = [this](const QString &id) { cardSwiped(id); };
    left->addWidget(m_devices);
    left->addWidget(buildHeader());

    m_lines = new OrderLinesPanel(this, this);
    GridMaster = m_lines->GridMaster;
    txtGrid = m_lines->txtGrid;
    DescSefareshSub = m_lines->DescSefareshSub;
    cmdPlus = m_lines->cmdPlus;
    cmdMin = m_lines->cmdMin;
    cmdDelItem = m_lines->cmdDelItem;
    m_entryFields << cmdPlus << cmdMin << cmdDelItem;
    connect(txtGrid, &QLineEdit::textEdited, this, &FrmSefareshEsayBig::quantityEdited);
    m_lines->cellPressed = [this](int r, int c) { gridPressed(r, c); };
    m_lines->removeLine = [this] { removeCurrentLine(); };
    m_lines->stepQuantity = [this](int delta) {
        leaveFocusedBox();
        if (m_keypadTarget == LineQuantity && (delta > 0 || readNumber(txtGrid->text()) > 1)) {
            txtGrid->setText(plainNumber(readNumber(txtGrid->text()) + delta));
            quantityEdited(txtGrid->text());
        }
    };
    left->addWidget(m_lines, 1);
    left->addWidget(buildCommands());
    m_totalsFrame = buildTotals();
    m_totalsColumn = left;
    left->addWidget(m_totalsFrame);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(lit(u"SSTab1"));
    SSTab1->addTab(buildGridTab(), QStringLiteral("جدول اقلام"));
    SSTab1->addTab(buildTouchTab(), QStringLiteral("لمسي"));
    SSTab1->addTab(buildInvoiceTab(), QStringLiteral("فاكتورها"));

    root->addLayout(left, 1);
    m_tabsColumn = new QVBoxLayout;
    m_tabsColumn->addWidget(SSTab1, 1);
    root->addLayout(m_tabsColumn);
    totalsBesideTheTabs();
}

void FrmSefareshEsayBig::totalsBesideTheTabs()
{
    // The totals stand under the tabs, not under the lines: with the header,
    // the lines (and the call list) above them they fell below a 768-pixel
    // screen; there they stay in view whatever the order's column holds.
    if (!m_totalsColumn)
        return;
    m_totalsColumn->removeWidget(m_totalsFrame);
    m_tabsColumn->addWidget(m_totalsFrame);
    m_totalsColumn = nullptr;
}

QWidget *FrmSefareshEsayBig::buildCommands()
{
    m_commands = new OrderCommandBar(m_session, this, this);
    OrderCommandBar &c = *m_commands;
    const std::initializer_list<std::pair<QPushButton *, void (FrmSefareshEsayBig::*)()>> commands = {
        {c.cmdNew, &FrmSefareshEsayBig::newOrder},           {c.cmdEdit, &FrmSefareshEsayBig::editInvoice},
        {c.cmdSabt, &FrmSefareshEsayBig::saveOrder},         {c.cmdUndo, &FrmSefareshEsayBig::undo},
        {c.cmdDel, &FrmSefareshEsayBig::deleteInvoice},      {c.cmdTasviyeh, &FrmSefareshEsayBig::toggleSettleOnSave},
        {c.cmdEslahi, &FrmSefareshEsayBig::correctionSave},
    };
    for (const auto &[b, run] : commands)
        connect(b, &QPushButton::clicked, this, [this, run] { ui::guarded(ui::kBlankLabel, [this, run] { (this->*run)(); }); });
    connect(c.cmdPrint, &QPushButton::clicked, this, [this] { runKey(Qt::Key_F12); });
    connect(c.cmdNewForm, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { openNewForm(); }); });
    c.workGroupPressed = [this](int slot) { pressWorkGroup(slot); };
    cmdNew = c.cmdNew;
    cmdEdit = c.cmdEdit;
    cmdSabt = c.cmdSabt;
    cmdUndo = c.cmdUndo;
    cmdDel = c.cmdDel;
    cmdTasviyeh = c.cmdTasviyeh;
    cmdEslahi = c.cmdEslahi;
    cmdPrint = c.cmdPrint;
    m_entryFields << cmdTasviyeh;
    lblSabtNumSefaresh = c.lblSabtNumSefaresh;
    lblDate = c.lblDate;
    txtVarNumRecSefaresh = c.txtVarNumRecSefaresh;
    cmbSetPrinterPaper = c.cmbSetPrinterPaper;
    chkNoPrint = c.chkNoPrint;
    chkSaveCur = c.chkSaveCur;
    cmdNewForm = c.cmdNewForm;
    cmdOSK = c.cmdOSK;
    cmdGroup = c.cmdGroup;
    return m_commands;
}

QWidget *FrmSefareshEsayBig::buildHeader()
{
    m_header = new OrderHeaderPanel(m_session, this, m_draft.policy().tableAndPersons, this);
    OrderHeaderPanel &h = *m_header;
    m_headerGrid = h.grid;
    cmbSabtCode = h.cmbSabtCode;
    cmbSabtName = h.cmbSabtName;
    cmbSabtNumMiz = h.cmbSabtNumMiz;
    cmbZamanSefaresh = h.cmbZamanSefaresh;
    cmbPager = h.cmbPager;
    TedadNafarServise = h.TedadNafarServise;
    txtAddress = h.txtAddress;
    DescSefaresh = h.DescSefaresh;
    chkCurV = h.chkCurV;
    m_entryFields << h.entryFields();
    h.addLastLine(buildCustomerButtons(m_header));
    return m_header;
}

QWidget *FrmSefareshEsayBig::buildTotals()
{
    m_totals = new OrderTotalsPanel(this, this);
    m_totals->dropTax = [this] { dropTaxOnce(); };
    m_totals->receivedOpened = [this] { boxEntered(txtDaryafti); };
    OrderTotalsPanel &t = *m_totals;
    txtTakhfif = t.txtTakhfif;
    txtSabtTakhfif = t.txtSabtTakhfif;
    txtSayerAdd = t.txtSayerAdd;
    CurSayer = t.CurSayer;
    txtSabtHamle = t.txtSabtHamle;
    CurPakage = t.CurPakage;
    CurServies = t.CurServies;
    txtSabtBaghi = t.txtSabtBaghi;
    lblSabtMablaghCol = t.lblSabtMablaghCol;
    lblMaliyat = t.lblMaliyat;
    lblDescMaliyat = t.lblDescMaliyat;
    lblRound = t.lblRound;
    lblBaghi = t.lblBaghi;
    Label18 = t.Label18;
    lblFactorBefor = t.lblFactorBefor;
    lblEtebar = t.lblEtebar;
    FraDaryaft = t.FraDaryaft;
    txtDaryafti = t.txtDaryafti;
    lblBazPardakht = t.lblBazPardakht;
    for (QLineEdit *b : t.boxes())
        m_entryFields << b;

    using R = AmountBox::Recalc;
    m_amountBoxes = {
        {txtTakhfif, 2, R::Never, txtSabtTakhfif}, {txtSabtTakhfif, 3, R::Always, txtSayerAdd},
        {txtSayerAdd, 4, R::Never, CurSayer},      {CurSayer, 5, R::Always, txtSabtHamle},
        {txtSabtHamle, 6, R::Always, CurPakage},   {CurPakage, 10, R::Always, CurServies},
        {CurServies, 6, R::Always, txtSabtBaghi},  {txtSabtBaghi, 7, R::Never, nullptr},
    };
    connect(txtTakhfif, &QLineEdit::textChanged, this, [this] { ui::guarded(ui::kBlankLabel, [this] { percentChanged(true); }); });
    connect(txtSayerAdd, &QLineEdit::textChanged, this, [this] { ui::guarded(ui::kBlankLabel, [this] { percentChanged(false); }); });
    return m_totals;
}

QWidget *FrmSefareshEsayBig::buildGridTab()
{
    auto *page = new QFrame(this);
    page->setObjectName(lit(u"SSFrame1"));
    auto *v = new QVBoxLayout(page);
    m_menuLists = new MenuListsPanel(*m_menu, page);
    m_menuLists->refilled = [this] {
        if (m_showStock)
            refreshStock();
    };
    m_menuLists->itemPressed = [this](const QString &codeText) {
        if (!isEntering() && !m_draft.policy().gridPressStartsOrder)
            return;
        if (auto code = itemCode(codeText))
            addItemToOrder(*code);
    };
    v->addWidget(m_menuLists, 1);

    m_itemEntry = new ItemCodeEntry(m_session, *m_menu, this, page);
    m_itemEntry->addItem = [this](qint32 code) { return addItemToOrder(code); };
    m_itemEntry->setLineQuantity = [this](double quantity) {
        txtGrid->setText(plainNumber(quantity));
        quantityEdited(txtGrid->text());
    };
    txtCode = m_itemEntry->txtCode;
    txtName = m_itemEntry->txtName;
    txtTedad = m_itemEntry->txtTedad;
    m_entryFields << txtCode << txtTedad;
    v->addWidget(m_itemEntry);

    // The name search that Ctrl in the code box opens.
    m_itemSearch = new ItemSearchPanel(*m_menu, this, page);
    m_itemSearch->picked = [this](const QString &code, const QString &name) { m_itemEntry->itemPicked(code, name); };
    FraGhaza = m_itemSearch;
    GridGhaza = m_itemSearch->GridGhaza;
    txtSearchGhaza = m_itemSearch->txtSearchGhaza;
    v->addWidget(m_itemSearch);
    return page;
}

QWidget *FrmSefareshEsayBig::buildTouchTab()
{
    m_touchMenu = new TouchMenuPanel(this);
    m_touchMenu->categoryPressed = [this](int slot) { pressCategory(slot); };
    m_touchMenu->itemPressed = [this](int slot) { pressItem(slot); };
    m_touchMenu->digitPressed = [this](int digit) { pressDigit(digit); };
    m_touchMenu->pointPressed = [this] { pressPoint(); };
    m_touchMenu->enterPressed = [this] { pressEnter(); };
    m_entryFields << m_touchMenu->keys();
    return m_touchMenu;
}

// ---------------------------------------------------------------- lifecycle

void FrmSefareshEsayBig::loadCategories()
{
    const QVector<MenuCategory> categories = m_menu->categories();
    m_touchMenu->showCategories(categories);
    m_menuLists->showCategories(categories);
}

void FrmSefareshEsayBig::keepOneItemPanel()
{
    m_menuLists->keepOne();
}

void FrmSefareshEsayBig::setEntryLocked(bool locked)
{
    for (QWidget *w : m_entryFields)
        w->setEnabled(!locked);
}

void FrmSefareshEsayBig::clearOrderFields()
{
    m_header->clear();
    m_totals->clearAmounts();
    lblSabtNumSefaresh->clear();
    clearCustomerState();
    orderFieldsCleared();
}

void FrmSefareshEsayBig::newOrder()
{
    m_draft.clear();
    m_lines->reset();
    // The previous invoice's payable, for the change of the next payment.
    lblFactorBefor->setText(txtSabtBaghi->text());
    cmdTasviyeh->setText(texts::kCapSettle);
    m_saveAsSettled = false;
    lblDate->setText(m_session.workingDate);
    m_controller.newOrder();
    applyState();
    m_recalculating = true; // clearing the percents is no edit of the order
    clearOrderFields();
    if (chkSaveCur->isChecked()) {
        txtTakhfif->setText(plainNumber(m_keptDiscountPercent));
        txtSayerAdd->setText(plainNumber(m_keptOtherPercent));
    }
    m_recalculating = false;
    m_draft.pricing.subscriptionCode.clear();
    // The last customer's own prices go with him: the next walk-in has none.
    m_draft.customerOwnPrice = false;
    m_draft.contractPrices.clear();
    showLines();
    if (!m_nextCustomerCode.isEmpty()) {
        cmbSabtCode->setEditText(m_nextCustomerCode);
        lookUpCustomer();
    }
    if (m_orderFormKind == 2)
        SSTab1->setCurrentIndex(1);
    else {
        SSTab1->setCurrentIndex(0);
        txtCode->setFocus();
    }
}

// ---------------------------------------------------------------- touch menu

void FrmSefareshEsayBig::pressCategory(int slot)
{
    m_touchMenu->openCategory(slot, *m_menu, m_draft.policy().touchItemsByCode, m_draft.policy().touchItemButtons);
}

void FrmSefareshEsayBig::pressItem(int slot)
{
    leaveFocusedBox();
    if (cmbSabtCode->currentText().isEmpty() && m_draft.customerOwnPrice) {
        ui::Messages::refuse(texts::kSubscriptionFirst);
        return;
    }
    const auto code = itemCode(m_touchMenu->itemCode(slot));
    if (!code)
        return; // only codes written by the category press reach here
    addItemToOrder(*code);
}

// ---------------------------------------------------------------- keypad

void FrmSefareshEsayBig::typeIntoTarget(const QString &digit)
{
    QLineEdit *box = m_keypadTarget == LineQuantity       ? txtGrid
                     : m_keypadTarget == SubscriptionCode ? cmbSabtCode->lineEdit()
                     : m_keypadTarget == AmountReceived   ? txtDaryafti
                                                          : nullptr;
    if (!box)
        return;
    if (m_keypadAppend)
        box->setText(box->text() + digit);
    else {
        m_keypadAppend = true;
        box->setText(digit);
    }
    if (box == txtGrid)
        quantityEdited(txtGrid->text());
}

void FrmSefareshEsayBig::pressDigit(int digit)
{
    leaveFocusedBox();
    typeIntoTarget(QString::number(digit));
}

void FrmSefareshEsayBig::pressPoint()
{
    leaveFocusedBox();
    if (m_keypadTarget == LineQuantity && m_keypadAppend) {
        txtGrid->setText(txtGrid->text() + lit(u"."));
        quantityEdited(txtGrid->text());
    }
}

void FrmSefareshEsayBig::pressEnter()
{
    leaveFocusedBox();
    if (m_keypadTarget == SubscriptionCode)
        lookUpCustomer();
    if (m_keypadTarget == AmountReceived)
        m_totals->computeChange();
}

// ---------------------------------------------------------------- lines

bool FrmSefareshEsayBig::addItemToOrder(qint32 code)
{
    bool added = false;
    ui::guarded(ui::kBlankLabel, [&] {
        if (!isEntering())
            newOrder();
        m_keypadAppend = false;
        // Looked up before the line is touched: a code that names no item
        // leaves the order as it was.
        const MenuItemRow *item = m_menu->item(code);
        if (!item) {
            ui::Messages::info(texts::kWrongCode);
            return;
        }
        const int row = m_draft.addItem(*item);
        showLines();
        openQuantityEditor(row);
        recalculate();
        added = true;
    });
    return added;
}

void FrmSefareshEsayBig::showLines()
{
    m_lines->showLines(m_draft.lines());
}

void FrmSefareshEsayBig::openQuantityEditor(int row)
{
    m_lines->openQuantityEditor(row, m_draft.lines()[row]);
    boxEntered(txtGrid);
}

void FrmSefareshEsayBig::quantityEdited(const QString &text)
{
    if (!m_lines->editingQuantity() || m_lines->currentRow() < 0 || m_lines->currentRow() >= m_draft.lines().size())
        return;
    // What the save would refuse is refused as it is typed: the line and the
    // payable never show a negative or impossible quantity.
    if (const auto refusal = refuseTypedQuantity(readNumber(text))) {
        ui::Messages::refuse(*refusal);
        txtGrid->setText(plainNumber(m_draft.lines()[m_lines->currentRow()].quantity));
        return;
    }
    m_draft.setQuantity(m_lines->currentRow(), text);
    recalculate();
}

void FrmSefareshEsayBig::gridPressed(int row, int column)
{
    if (!isEntering() || row < 0)
        return;
    m_lines->setCurrentRow(row);
    if (column == OrderLinesPanel::ColNote) {
        m_lines->openNoteEditor(row, m_draft.lines()[row].note);
        return;
    }
    openQuantityEditor(row);
}

void FrmSefareshEsayBig::removeCurrentLine()
{
    if (!isEntering()) {
        ui::Messages::warning(texts::kNotEditing);
        return;
    }
    const int row = m_lines->currentRow() >= 0 ? m_lines->currentRow() : GridMaster->currentRow();
    txtGrid->hide();
    if (row >= 0) {
        m_draft.removeLine(row);
        m_lines->setCurrentRow(-1);
        showLines();
    }
    recalculate();
}

const MenuSnapshot &FrmSefareshEsayBig::menuForRecalc()
{
    if (m_draft.policy().menuAtRecalc == MenuAtRecalc::WindowCopy)
        return m_menu->snapshot();
    QVector<qint32> codes;
    for (const OrderLine &l : m_draft.lines())
        if (!l.isEmpty())
            codes << l.code;
    m_currentDishes = m_menu->currentRows(codes);
    return m_currentDishes;
}

void FrmSefareshEsayBig::recalculate()
{
    if (m_recalculating)
        return;
    m_recalculating = true;
    ui::guarded(ui::kBlankLabel, [this] {
        // An item another workstation added since the menu was read.
        for (const OrderLine &l : m_draft.lines())
            if (!l.isEmpty() && !m_menu->snapshot().find(l.code))
                m_menu->item(l.code);
        m_draft.pricing.subscriptionCode = cmbSabtCode->currentText();
        m_draft.pricing.specialPriceBase = chkCurV->isChecked();
        m_totals->readTyped(m_draft.typed);
        const TotalsResult &r = m_draft.recalculate(menuForRecalc());
        showLines();
        m_totals->showAmounts(r.amounts, m_draft.settings.applyTax);
        if (const auto notice = discountNotice(r))
            ui::Messages::refuse(*notice);
    });
    m_recalculating = false;
}

// ---------------------------------------------------------------- amounts

void FrmSefareshEsayBig::percentChanged(bool discount)
{
    if (m_recalculating)
        return;
    // The percent applies to its own base inside the totals; without lines
    // there is nothing to take a percent of.
    if (discount && !m_draft.hasItems()) {
        txtSabtTakhfif->setText(lit(u"0"));
        return;
    }
    if (!discount && !m_draft.hasItems())
        return;
    // The percent writes its amount: cleared to 0 it writes 0, and only
    // then does a typed amount stand.
    if (readNumber((discount ? txtTakhfif : txtSayerAdd)->text()) == 0)
        (discount ? txtSabtTakhfif : CurSayer)->setText(lit(u"0"));
    recalculate();
}

void FrmSefareshEsayBig::amountBoxLeft(const AmountBox &a)
{
    m_keypadTarget = a.target;
    resetBackground(a.box);
    if (a.recalc == AmountBox::Recalc::Never)
        return;
    // A text the reader refuses is said so, naming the box, and stays as
    // typed: the totals never count it as 0.
    if (const QString why = ui::boxRefusal(a.box); !why.isEmpty()) {
        ui::Messages::refuse(why);
        ui::focusBackAfterRefusal(a.box);
        return;
    }
    if (readNumber(a.box->text()) < 0) {
        // Shown in the payable but stored as 0 would break the totals: refuse.
        ui::Messages::refuse(texts::kNegativeAmount);
        a.box->setText(lit(u"0"));
    }
    recalculate();
}

void FrmSefareshEsayBig::dropTaxOnce()
{
    // Drops this order's tax until the next change; the user's setting
    // decides again from then on.
    lblMaliyat->setText(QString());
    if (!m_userApplyTax)
        return;
    m_draft.settings.applyTax = false;
    recalculate();
    lblMaliyat->setText(QString());
    m_draft.settings.applyTax = m_userApplyTax;
}

// ---------------------------------------------------------------- focus

void FrmSefareshEsayBig::boxEntered(QWidget *box)
{
    if (m_focusedBox == box)
        return;
    m_focusedBox = box;
    if (box == txtGrid || box == txtDaryafti) {
        m_keypadAppend = false;
        return;
    }
    for (const AmountBox &a : m_amountBoxes)
        if (a.box == box) {
            setBackground(box, kFocusColour);
            a.box->selectAll();
        }
    if (box == cmbSabtCode->lineEdit())
        setBackground(cmbSabtCode, kFocusColour);
}

void FrmSefareshEsayBig::boxLeft(QWidget *box)
{
    if (m_focusedBox != box)
        return;
    m_focusedBox = nullptr;
    if (box == txtGrid) {
        m_keypadTarget = LineQuantity;
        if (m_lines->editingQuantity())
            quantityEdited(txtGrid->text());
        return;
    }
    if (box == DescSefareshSub) {
        m_draft.setNote(m_lines->currentRow(), DescSefareshSub->text());
        showLines();
        return;
    }
    if (box == txtDaryafti) {
        m_keypadTarget = AmountReceived;
        return;
    }
    if (box == cmbSabtCode->lineEdit()) {
        m_keypadTarget = SubscriptionCode;
        resetBackground(cmbSabtCode);
        if (!cmbSabtCode->currentText().isEmpty() || (m_draft.policy().lookupOnEmptyCode && isEntering()))
            lookUpCustomer();
        return;
    }
    for (const AmountBox &a : m_amountBoxes)
        if (a.box == box) {
            amountBoxLeft(a);
            return;
        }
}

void FrmSefareshEsayBig::leaveFocusedBox()
{
    if (QWidget *box = m_focusedBox)
        boxLeft(box);
}

bool FrmSefareshEsayBig::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    // The code combo and its text part are one box.
    if (w == cmbSabtCode)
        w = cmbSabtCode->lineEdit();
    switch (event->type()) {
    case QEvent::FocusIn:
        ui::guarded(lit(u" "), [&] { boxEntered(w); });
        break;
    case QEvent::FocusOut:
        // A warning shown over the form does not leave the box: the lookup
        // that showed it would run again and warn twice.
        if (ui::leavesTheBox(event))
            ui::guarded(lit(u" "), [&] { boxLeft(w); });
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        // Function keys run the form's commands from any box (a combo box
        // would otherwise open its list on F4); F6 and F7 belong to the boxes.
        if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12 && key->key() != Qt::Key_F6 && key->key() != Qt::Key_F7) {
            runKey(key->key());
            return true;
        }
        if (w == cmbSetPrinterPaper || w == cmbSetPrinterPaper->lineEdit())
            return true;
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (w == txtCode) {
            if (enter) {
                ui::guarded(ui::kBlankLabel, [this] { m_itemEntry->codeEntered(); });
                return true;
            }
            if (key->key() == Qt::Key_Control) {
                ui::guarded(ui::kBlankLabel, [this] { m_itemSearch->open(); });
                return true;
            }
            if (key->key() == Qt::Key_F6) {
                cmbSabtCode->setFocus();
                return true;
            }
            if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z && key->modifiers() == Qt::NoModifier) {
                ui::guarded(ui::kBlankLabel, [&] {
                    if (const MenuItemRow *item = m_menu->byShortcut(QString(QChar(key->key())))) {
                        txtCode->setText(QString::number(item->code));
                        m_itemEntry->codeEntered();
                    }
                });
                return true;
            }
        } else if (w == GridMaster) {
            // F8 removes the current line; every key recalculates the open order.
            if (key->key() == Qt::Key_F8) {
                runKey(Qt::Key_F8);
                return true;
            }
            ui::guarded(ui::kBlankLabel, [&] {
                if (!isEntering())
                    removeCurrentLine();
                else
                    recalculate();
            });
        } else if (w == txtGrid && key->key() == Qt::Key_F8) {
            ui::guarded(ui::kBlankLabel, [this] { removeCurrentLine(); });
            return true;
        } else if (w == GridGhaza && enter) {
            ui::guarded(ui::kBlankLabel, [this] { m_itemSearch->pickCurrent(); });
            return true;
        } else if (w == txtSearchGhaza && key->key() == Qt::Key_Up) {
            if (!GridGhaza->isHidden())
                GridGhaza->setFocus();
            return true;
        } else if (w == txtAddress && key->key() == Qt::Key_F6) {
            txtCode->setFocus();
            return true;
        } else if (w == txtTedad && enter) {
            ui::guarded(lit(u" "), [this] { m_itemEntry->quantityEntered(); });
            return true;
        } else if (w == txtGrid && enter) {
            ui::guarded(ui::kBlankLabel, [this] {
                if (m_lines->editingQuantity()) {
                    quantityEdited(txtGrid->text());
                    m_keypadAppend = false;
                }
                txtGrid->hide();
            });
            return true;
        } else if (w == DescSefareshSub && enter) {
            m_draft.setNote(m_lines->currentRow(), DescSefareshSub->text());
            DescSefareshSub->hide();
            showLines();
            return true;
        } else if (w == txtDaryafti && enter) {
            ui::guarded(lit(u" "), [this] { m_totals->computeChange(); });
            return true;
        } else if (enter) {
            for (const AmountBox &a : m_amountBoxes)
                if (a.box == w) {
                    if (a.next)
                        a.next->setFocus();
                    return true;
                }
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvelo::orders
