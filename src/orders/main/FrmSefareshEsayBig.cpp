/*
 * Assembles the order form from panels and command objects and routes buttons, keys, calls and
 * card swipes to them. buildUi makes the shared OrderFormParts, then the command objects that work
 * on it, then the panels, whose pointers are stored in m_parts and in the form. Most commands are
 * one-line forwards to the record, line, keypad, customer or payment object, and results return
 * through the callbacks set in wireCommandObjects. m_controller holds the entry state, which
 * applyState copies to the buttons and fields. Derived forms join in through virtual functions
 * such as headerFromBoxes and orderWritten.
 */
#include "orders/main/FrmSefareshEsayBig.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/LeaveGuard.h"
#include "orders/main/BoxColours.h"
#include "orders/main/ItemCodeEntry.h"
#include "orders/main/ItemSearchPanel.h"
#include "orders/main/MenuListsPanel.h"
#include "orders/main/OrderCommandBar.h"
#include "orders/main/OrderCustomerLookup.h"
#include "orders/main/OrderCustomerPanel.h"
#include "orders/main/OrderDevicesPanel.h"
#include "orders/main/OrderFormParts.h"
#include "orders/main/OrderHeaderPanel.h"
#include "orders/main/OrderInvoiceTab.h"
#include "orders/main/OrderKeypad.h"
#include "orders/main/OrderLineEntry.h"
#include "orders/main/OrderLinesPanel.h"
#include "orders/main/OrderRecordCommands.h"
#include "orders/main/OrderTotalsPanel.h"
#include "orders/main/TouchMenuPanel.h"
#include "orders/main/InvoiceListPanel.h"
#include "orders/main/InvoicePaymentBar.h"

#include "app/shell/FrmHelp.h"
#include "callerid/calllist/FraCaller.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/Screens.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderFormStartup.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/StockRemaining.h"
#include "orders/print/PrintDispatch.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::orders {

namespace {

// The staff-guest prices switch, by its Res_tblSetSoft column.
const QString kStaffGuestPrices = QStringLiteral("chk21");

constexpr int kHelpTopic = 220;

// The form's keypad targets are the keypad's.
static_assert(int(FrmSefareshEsayBig::NoTarget) == OrderKeypad::NoTarget && int(FrmSefareshEsayBig::LineQuantity) == OrderKeypad::LineQuantity
              && int(FrmSefareshEsayBig::SubscriptionCode) == OrderKeypad::SubscriptionCode
              && int(FrmSefareshEsayBig::AmountReceived) == OrderKeypad::AmountReceived);

} // namespace

FrmSefareshEsayBig::FrmSefareshEsayBig(Session &session, int orderFormKind, QWidget *parent)
    : FrmSefareshEsayBig(session, orderFormKind, ScreenPolicy::mainForm(), parent)
{
}

// Builds the widgets first and loads the settings after them. A missing settings row or an
// outdated scratch database ends the set-up early with m_ready false and no exception, so whoever
// creates the form must ask isReady before showing it. A virtual function called while this
// constructor runs resolves to this class's version, since the derived part does not exist yet.
FrmSefareshEsayBig::FrmSefareshEsayBig(Session &session, int orderFormKind, ScreenPolicy policy, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_orderFormKind(orderFormKind)
    , m_draft(std::move(policy))
{
    // The policy parameter was moved into m_draft, so it has to be read back from there.
    setObjectName(m_draft.policy().form);
    // Escape leaves an order screen as its close box does, asking first.
    ui::closeOnEscape(this);
    setLayoutDirection(Qt::RightToLeft);
    // Closing only hides the window, and its owner can show it again. openNewForm switches this on
    // for the window it creates.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Made before buildUi, which dereferences it for m_parts and the panels.
    m_menu = std::make_unique<MenuLookup>(session.main());
    buildUi();
    ui::guarded(ui::kBlankLabel, [this] {
        loadOrderSettings();
        if (!m_ready)
            return;
        // The controller's opening state has to be set before applyState copies it to the buttons.
        m_controller.opened();
        applyState();
        // Form kind 2 opens on tab 1, the touch menu; any other kind opens on tab 0, the item
        // lists.
        SSTab1->setCurrentIndex(m_orderFormKind == 2 ? 1 : 0);
        loadCategories();
        // The label names the rounding in use and is shown here only when the payable amount is
        // rounded: chk12 set gives the Toman wording, otherwise the Rial one.
        if (m_draft.settings.roundPayable) {
            lblRound->setText(m_session.settings.flag(lit(u"chk12")) ? texts::kRoundToman : texts::kRoundRial);
            lblRound->show();
        }
        // Comes after loadCategories, because it picks the user's saved categories in the combos
        // of the item lists.
        prepareWindow();
    });
}

// The unique_ptr members m_parts and m_entry are destroyed after this body but before QWidget
// deletes its children. Leaving the keypad and the customer lookup to the parent would let them
// outlive the objects they were built on.
FrmSefareshEsayBig::~FrmSefareshEsayBig()
{
    // The box watcher and the code box's handlers go before the panels they
    // watch, while what they read is still there.
    delete m_keypad;
    delete m_customer;
}

void FrmSefareshEsayBig::loadOrderSettings()
{
    const auto row = OrderSettings::forUser(m_session, m_session.userCode);
    if (!row) {
        // Without a settings row there is no tax or service percentage to calculate with, so the
        // form stays not ready and the constructor goes no further.
        ui::Messages::warning(texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2);
        m_ready = false;
        return;
    }
    // Replaces the whole settings object, so it has to come before the user's own tax and service
    // values; in the other order they would be overwritten.
    m_draft.settings = TotalsSettings::fromCache(m_session.settings);
    m_parts->userApplyTax = row->applyTax();
    m_draft.settings.applyTax = m_parts->userApplyTax;
    m_draft.settings.taxPercent = row->taxPercent();
    m_draft.settings.servicePercent = row->servicePercent();
    m_ready = true;
}

// ---------------------------------------------------------------- building

void FrmSefareshEsayBig::buildUi()
{
    // The creation order is fixed by the constructors: each command object takes *m_parts, the
    // keypad and the customer lookup also take m_entry, and the record commands take both m_entry
    // and m_customer. The panel pointers in m_parts are filled in only further down, so they are
    // not available while these constructors run.
    m_parts = std::make_unique<OrderFormParts>(m_session, m_orderFormKind, m_draft, m_controller, *m_menu);
    m_parts->typedIntoNewOrder = [this] { return typedIntoNewOrder(); };
    m_entry = std::make_unique<OrderLineEntry>(*m_parts);
    m_keypad = new OrderKeypad(*m_parts, *m_entry, this);
    m_customer = new OrderCustomerLookup(*m_parts, *m_entry, this);
    m_record = std::make_unique<OrderRecordCommands>(*m_parts, *m_entry, *m_customer, this);
    // The callbacks capture the form and read members such as m_invoiceTab when they are called,
    // not when they are set. That is why they can be wired before the panels exist.
    wireCommandObjects();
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

    m_lines = new OrderLinesPanel(m_keypad, this);
    m_parts->lines = m_lines;
    // Here and in the other build functions, the form's widget members are second pointers to
    // widgets that the panels create.
    GridMaster = m_lines->GridMaster;
    txtGrid = m_lines->txtGrid;
    DescSefareshSub = m_lines->DescSefareshSub;
    cmdPlus = m_lines->cmdPlus;
    cmdMin = m_lines->cmdMin;
    cmdDelItem = m_lines->cmdDelItem;
    // What is in m_entryFields is enabled and disabled together by setEntryLocked. An input left
    // out of the list stays usable while the form is locked.
    m_entryFields << cmdPlus << cmdMin << cmdDelItem;
    // textEdited fires for the user's typing but not for setText, so code that fills txtGrid
    // itself must call quantityEdited as well.
    connect(txtGrid, &QLineEdit::textEdited, this, [this](const QString &text) { m_entry->quantityEdited(text); });
    m_lines->cellPressed = [this](int r, int c) { m_entry->gridPressed(r, c); };
    m_lines->removeLine = [this] { m_entry->removeCurrentLine(); };
    m_lines->stepQuantity = [this](int delta) { m_keypad->stepQuantity(delta); };
    left->addWidget(m_lines, 1);
    left->addWidget(buildCommands());
    m_totalsFrame = buildTotals();
    // Remembers the column that holds the totals until totalsBesideTheTabs moves them.
    m_totalsColumn = left;
    left->addWidget(m_totalsFrame);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(lit(u"SSTab1"));
    m_parts->tabs = SSTab1;
    // The order of the addTab calls fixes the indexes: 0 for the item lists, 1 for the touch menu,
    // 2 for the invoices. The constructor opens tab 0 or 1 by number and the dining-hall form
    // removes tab 2, so a tab put in between would shift them.
    SSTab1->addTab(buildGridTab(), QStringLiteral("جدول اقلام"));
    SSTab1->addTab(buildTouchTab(), QStringLiteral("لمسي"));
    m_invoiceTab = new OrderInvoiceTab(*m_parts, SSTab1);
    SSTab1->addTab(m_invoiceTab, QStringLiteral("فاكتورها"));
    m_payment = m_invoiceTab->payment();
    cmdKarmandi = m_invoiceTab->cmdKarmandi;
    // Needs m_invoiceTab, so unlike the command objects it can be wired only once the tab is made.
    wireInvoiceTab();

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
    // Null marks the totals as moved; a second call returns at the check above.
    m_totalsColumn = nullptr;
}

QWidget *FrmSefareshEsayBig::buildCommands()
{
    m_commands = new OrderCommandBar(m_session, m_keypad, this);
    m_parts->commands = m_commands;
    OrderCommandBar &c = *m_commands;
    // Each button is paired with a member function, so that a single loop connects them all under
    // the same guard.
    const std::initializer_list<std::pair<QPushButton *, void (FrmSefareshEsayBig::*)()>> commands = {
        {c.cmdNew, &FrmSefareshEsayBig::newOrder},              {c.cmdEdit, &FrmSefareshEsayBig::editInvoice},
        {c.cmdSabt, &FrmSefareshEsayBig::saveOrder},         {c.cmdUndo, &FrmSefareshEsayBig::undo},
        {c.cmdDel, &FrmSefareshEsayBig::deleteInvoice},      {c.cmdTasviyeh, &FrmSefareshEsayBig::toggleSettleOnSave},
        {c.cmdEslahi, &FrmSefareshEsayBig::correctionSave},
    };
    for (const auto &[b, command] : commands)
        connect(b, &QPushButton::clicked, this, [this, run = command] { ui::guarded(ui::kBlankLabel, [this, run] { (this->*run)(); }); });
    // The button takes the path of the F12 key, so it also hides the received-amount frame and
    // runs under the guard in runKey.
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
    // The policy decides whether the header is built with the table and persons.
    m_header = new OrderHeaderPanel(m_session, m_keypad, m_draft.policy().tableAndPersons, this);
    m_parts->header = m_header;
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
    // The customer lookup builds its panel inside the header, so the header must exist first. The
    // form keeps the pointer for the card box and the customer state.
    m_customerPanel = m_customer->buildPanel(m_header);
    m_entryFields << m_customerPanel->cmdSabtCode;
    // editTextChanged fires for typed text and for text set by code alike, so the title also
    // follows a customer who was looked up. An empty name leaves the bare caption.
    connect(cmbSabtName, &QComboBox::editTextChanged, this, [this](const QString &name) {
        // A form with a caption of its own (takeaway, dining hall) keeps it.
        if (m_ownCaption.isEmpty())
            setWindowTitle(name.isEmpty() ? texts::kOrderFormCaption : texts::kOrderFormCaption + lit(u"--") + name);
    });
    h.addLastLine(m_customerPanel, m_customerPanel->NoKart);
    return m_header;
}

QWidget *FrmSefareshEsayBig::buildTotals()
{
    m_totals = new OrderTotalsPanel(m_keypad, this);
    m_parts->totals = m_totals;
    m_totals->dropTax = [this] { m_entry->dropTaxOnce(); };
    m_totals->receivedOpened = [this] { m_keypad->boxEntered(txtDaryafti); };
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

    // The call takes no boxes as arguments and the keypad was built on m_parts, so m_parts->totals
    // is set before it.
    m_keypad->watchAmountBoxes();
    // textChanged fires for setText as well, so the handler also runs when code fills a percentage
    // box. The flag tells the two boxes apart: true for txtTakhfif, false for txtSayerAdd.
    connect(txtTakhfif, &QLineEdit::textChanged, this, [this] { ui::guarded(ui::kBlankLabel, [this] { m_entry->percentChanged(true); }); });
    connect(txtSayerAdd, &QLineEdit::textChanged, this, [this] { ui::guarded(ui::kBlankLabel, [this] { m_entry->percentChanged(false); }); });
    return m_totals;
}

QWidget *FrmSefareshEsayBig::buildGridTab()
{
    auto *page = new QFrame(this);
    page->setObjectName(lit(u"SSFrame1"));
    auto *v = new QVBoxLayout(page);
    m_menuLists = new MenuListsPanel(*m_menu, page);
    // Refilled rows carry no stock figures, so these are written again, provided the form shows
    // stock at all.
    m_menuLists->refilled = [this] {
        if (m_showStock)
            refreshStock();
    };
    m_menuLists->itemPressed = [this](const QString &codeText) {
        // With no order being entered, a press on a dish counts only if the policy lets it start
        // one.
        if (!isEntering() && !m_draft.policy().gridPressStartsOrder)
            return;
        // Text that does not read as an item code gives no value, and the press is ignored.
        if (auto code = itemCode(codeText))
            addItemToOrder(*code);
    };
    v->addWidget(m_menuLists, 1);

    m_itemEntry = new ItemCodeEntry(m_session, *m_menu, m_keypad, page);
    m_parts->itemEntry = m_itemEntry;
    m_itemEntry->addItem = [this](qint32 code) { return addItemToOrder(code); };
    m_itemEntry->setLineQuantity = [this](double quantity) {
        // setText does not raise textEdited, so the new quantity is passed to the line entry by
        // hand.
        txtGrid->setText(plainNumber(quantity));
        m_entry->quantityEdited(txtGrid->text(), true);
    };
    txtCode = m_itemEntry->txtCode;
    txtName = m_itemEntry->txtName;
    txtTedad = m_itemEntry->txtTedad;
    m_entryFields << txtCode << txtTedad;
    v->addWidget(m_itemEntry);

    // The name search that Ctrl in the code box opens.
    m_itemSearch = new ItemSearchPanel(*m_menu, m_keypad, page);
    m_parts->itemSearch = m_itemSearch;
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
    // Read once and given to both the touch menu and the item lists, so the two show the same
    // categories.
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
    // Reaches only the widgets listed at the time of the call; a field added afterwards needs
    // another call to take on the lock.
    for (QWidget *w : m_entryFields)
        w->setEnabled(!locked);
}

// ---------------------------------------------------------------- touch menu

void FrmSefareshEsayBig::pressCategory(int slot)
{
    // The codes that pressItem later reads by slot are those of the category opened here.
    m_touchMenu->openCategory(slot, *m_menu, m_draft.policy().touchItemsByCode, m_draft.policy().touchItemButtons);
}

void FrmSefareshEsayBig::pressItem(int slot)
{
    m_keypad->leaveFocusedBox();
    // When prices depend on the customer, a dish is refused until the subscription box has text,
    // because its price could not be chosen yet.
    if (cmbSabtCode->currentText().isEmpty() && m_draft.customerOwnPrice) {
        ui::Messages::refuse(texts::kSubscriptionFirst);
        return;
    }
    const auto code = itemCode(m_touchMenu->itemCode(slot));
    if (!code)
        return; // only codes written by the category press reach here
    addItemToOrder(*code);
}

// ---------------------------------------------------------------- opening and closing

bool FrmSefareshEsayBig::closeIfScratchOutdated()
{
    // The connection is checked first, so without a scratch database the version is not asked for
    // and the form opens normally.
    if (!m_session.connections.has(db::Role::Scratch) || !OrderFormStartup(m_session).scratchOutdated())
        return false;
    // Tells the creator to drop the form: openNewForm deletes it, and the dining-hall constructor
    // returns before adding its boxes. It also keeps writeDefaults from writing.
    m_ready = false;
    // The policy picks one of two outcomes. Either the user is told and only this form is given
    // up, or the scratch data is discarded and the program ends.
    if (!m_draft.policy().endProgramOnOutdatedScratch) {
        ui::Messages::info(texts::kScratchOutdated);
        return true;
    }
    // Made by an older version: the next login makes it afresh.
    OrderFormStartup::discardScratch(m_session);
    ui::Messages::info(texts::kScratchOutdated);
    // exit only asks the event loop to stop and then returns here, so the result still has to tell
    // prepareWindow to go no further.
    QCoreApplication::exit(0);
    return true;
}

void FrmSefareshEsayBig::prepareStaffGuestControls()
{
    // One switch governs three controls. When it is on, NoKart and cmdKarmandi are visible and
    // cmdOSK is disabled; when it is off, the first two are hidden and cmdOSK is enabled.
    const bool staffGuest = m_session.settings.flag(kStaffGuestPrices);
    m_customerPanel->NoKart->setVisible(staffGuest);
    cmdOSK->setEnabled(!staffGuest);
    cmdKarmandi->setVisible(staffGuest);
}

void FrmSefareshEsayBig::prepareWindow()
{
    setWindowTitle(texts::kFormCaption);
    // Checked before the scratch database is used below to rebuild the menu copy and read the
    // defaults.
    if (closeIfScratchOutdated())
        return;
    OrderFormStartup startup(m_session);
    // The user's work groups: all in the box, the first six on the buttons.
    const QStringList groups = startup.workGroups();
    cmbSetPrinterPaper->addItems(groups);
    // Filling an empty combo selects its first entry. Clearing the text keeps the first work group
    // from passing as the user's choice; the saved one, if there is any, is set further down.
    cmbSetPrinterPaper->setEditText(QString());
    m_commands->showWorkGroups(groups);
    if (m_session.connections.has(db::Role::Scratch)) {
        // Guarded separately, so that a failed rebuild is reported and the saved defaults are
        // still read.
        ui::guarded(ui::kBlankLabel, [&] { startup.rebuildMenuCopy(); });
        if (const auto d = startup.readDefaults()) {
            const QString saved[3] = {d->category1, d->category2, d->category3};
            for (int i = 0; i < 3; ++i)
                if (!saved[i].isEmpty()) {
                    // The combo is set before fill, which takes only the index of the list. A
                    // category saved empty is skipped, and its list stays as it was.
                    ui::showStored(m_menuLists->cmbDaste[i], saved[i]);
                    m_menuLists->fill(i);
                }
            cmbSetPrinterPaper->setEditText(d->workGroup);
        }
    }
    // Stock is shown only on form kind 4 with chk01 set. The column has to be added before
    // refreshStock, which skips a grid without it.
    m_showStock = m_orderFormKind == 4 && m_session.settings.flag(lit(u"chk01"));
    if (m_showStock) {
        m_menuLists->addStockColumn();
        refreshStock();
    }
    lblDate->setText(m_session.workingDate);
    // The button for a further window is shown here when caller ID has started, so that a call can
    // be taken beside an open order.
    if (m_devices->startCallerId(lblDate->text(), GridMaster))
        cmdNewForm->show();
    m_devices->startCardReader(m_draft.policy().cardReaderOnlyWhenPortNamed);
    prepareStaffGuestControls();
    m_devices->pageByWheel(QList<QTableWidget *>{GridMaster, GridGhaza, FraCaller->GridId} << QList<QTableWidget *>(m_menuLists->GridDaste.begin(), m_menuLists->GridDaste.end()));
}

void FrmSefareshEsayBig::writeDefaults()
{
    // A form that did not become ready may hold empty combos, and writing those would replace the
    // user's saved choices. The three categories go out in the order in which prepareWindow reads
    // them back.
    if (!m_ready || !m_session.connections.has(db::Role::Scratch))
        return;
    OrderFormStartup(m_session).writeDefaults(
        {m_menuLists->cmbDaste[0]->currentText(), m_menuLists->cmbDaste[1]->currentText(), m_menuLists->cmbDaste[2]->currentText(), cmbSetPrinterPaper->currentText()});
}

bool FrmSefareshEsayBig::mayDropEntry() const
{
    // An edit is asked about even if nothing was changed, a new order only if something was typed
    // into it. In any other state ask stays null and the answer is yes without a question, so an
    // untouched new order closes at once.
    const QString *ask = m_controller.isEdit()                        ? &texts::kAskUndoEdit
                         : m_controller.isNew() && typedIntoNewOrder() ? &texts::kAskUndoNew
                                                                       : nullptr;
    return !ask || ui::Messages::question(*ask);
}

void FrmSefareshEsayBig::closeEvent(QCloseEvent *event)
{
    // ignore keeps the window open. The defaults are written only after the user has agreed to
    // leave.
    if (!mayDropEntry()) {
        event->ignore();
        return;
    }
    // Only this window's state goes: another order window keeps its invoice.
    ui::guarded(ui::kBlankLabel, [this] { writeDefaults(); });
    QWidget::closeEvent(event);
}

// A single line is enough for a yes; otherwise one box with more than spaces in it is. txtCode is
// checked for null because this function is handed out as a callback before the item entry is
// built.
bool FrmSefareshEsayBig::typedIntoNewOrder() const
{
    if (m_draft.hasItems())
        return true;
    // A customer, a table, an address, a note or a dish in the line boxes:
    // what a new order starts with empty (the meal time, the serving place
    // and the persons carry over from the last order).
    for (const QString &typed : {cmbSabtCode->currentText(), cmbSabtName->currentText(), cmbSabtNumMiz->currentText(), txtAddress->text(),
                                 DescSefaresh->currentText(), txtCode ? txtCode->text() : QString()})
        if (!typed.trimmed().isEmpty())
            return true;
    return false;
}

// Opens a second, independent window with the main form's policy, also when a derived form calls
// it. The offset multiplies before it divides, since 200 / 1440 alone would be 0 in whole numbers:
// at 96 dpi it is 96 * 200 / 1440 = 13 pixels.
void FrmSefareshEsayBig::openNewForm()
{
    auto *other = new FrmSefareshEsayBig(m_session, m_orderFormKind);
    // A form that is not ready has already told the user why, so it is deleted without being
    // shown.
    if (!other->isReady()) {
        delete other;
        return;
    }
    // The window has no parent to delete it, so it deletes itself on closing.
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->setPrintOutput(m_record->printOutput);
    // 200 twips right of and below this window, placed before it is shown so
    // the window manager frames it there, and within the desktop.
    ui::fitBeside(other, this, logicalDpiX() * 200 / 1440);
    other->show();
}

// ---------------------------------------------------------------- keys

void FrmSefareshEsayBig::keyPressEvent(QKeyEvent *event)
{
    // A key that a child widget accepts does not arrive here. The keypad and the invoice tab
    // therefore pass function keys on through their own functionKey callbacks, which end in runKey
    // too.
    if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12) {
        runKey(event->key());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmSefareshEsayBig::runKey(int qtKey)
{
    // Checked again because runKey is also called from buttons and callbacks, not only from
    // keyPressEvent.
    if (qtKey < Qt::Key_F1 || qtKey > Qt::Key_F12)
        return;
    // Hidden before any command runs, so an open received-amount frame does not stay over the
    // result of the next one.
    FraDaryaft->hide();
    ui::guarded(lit(u" KeyDownForm "), [&] {
        switch (commandForKey(qtKey)) {
        case FormCommand::Help: app::shell::showHelpTopic(m_session, kHelpTopic, this); break;
        // F2 runs whether New is enabled or not: an order being typed or
        // edited goes only once the user says so.
        case FormCommand::NewOrder:
            if (mayDropEntry())
                newOrder();
            break;
        case FormCommand::Edit: editInvoice(); break;
        case FormCommand::Save: saveOrder(); break;
        case FormCommand::Undo: undo(); break;
        case FormCommand::DeleteLine: m_entry->removeCurrentLine(); break;
        case FormCommand::DeleteInvoice: deleteInvoice(); break;
        case FormCommand::ToggleSettleOnSave: toggleSettleOnSave(); break;
        case FormCommand::CorrectionSave: correctionSave(); break;
        case FormCommand::Print: printInvoice(); break;
        case FormCommand::SettleChosen: settleChosen(); break;
        case FormCommand::Customer: openCustomerRegister(); break;
        case FormCommand::CallerId: m_devices->startSerialCallerId(); break;
        case FormCommand::None: break;
        }
    });
}

// ---------------------------------------------------------------- states

void FrmSefareshEsayBig::applyState()
{
    // Copies the controller's state to m_parts, which headerFromBoxes and others read instead of
    // asking the controller. Whatever changes the controller must end in applyState, usually
    // through a stateChanged callback; otherwise the flags, the lock and the buttons stay at the
    // previous state.
    m_parts->newMode = m_controller.isNew();
    m_parts->editMode = m_controller.isEdit();
    setEntryLocked(m_controller.entryLocked());
    const CommandButtons &b = m_controller.buttons();
    cmdNew->setEnabled(b.newOrder);
    cmdEdit->setEnabled(b.edit);
    cmdSabt->setEnabled(b.save);
    cmdEslahi->setEnabled(b.correction);
    cmdUndo->setEnabled(b.undo);
    cmdDel->setEnabled(b.remove);
    cmdPrint->setEnabled(b.print);
    if (m_invoiceTab)
        m_invoiceTab->showPaymentState();
}

// Reads the boxes without judging them; refusing a header is left to headerRefused, a separate
// callback. Derived forms call this first and then overwrite what differs. For a new order the
// table's fallback is empty, even if m_parts->shown still holds an invoice.
OrderHeader FrmSefareshEsayBig::headerFromBoxes() const
{
    OrderHeader h;
    // Taken from the form's own label, not from the session, so the order gets the date the user
    // sees.
    h.date = lblDate->text();
    h.subscriptionCode = cmbSabtCode->currentText().trimmed();
    h.customerName = cmbSabtName->currentText();
    // A table the list no longer names stays the one the invoice holds.
    h.table = ui::storedChoice(cmbSabtNumMiz, !m_parts->newMode && m_parts->shown ? m_parts->shown->record.header.table : QString());
    h.mealTime = cmbZamanSefaresh->currentText();
    h.persons = reader::amount(TedadNafarServise->currentText(), personsField()).value;
    h.address = txtAddress->text();
    h.note = DescSefaresh->currentText();
    h.servingPlace = cmbSetPrinterPaper->currentText();
    h.withoutCard = m_customerPanel->NoKart->isChecked();
    return h;
}

QHash<QString, QString> FrmSefareshEsayBig::printLayouts() const
{
    return PrintDispatch::orderFormLayouts();
}

// ---------------------------------------------------------------- stock

void FrmSefareshEsayBig::refreshStock()
{
    for (QTableWidget *grid : m_menuLists->GridDaste) {
        // The column count tells whether addStockColumn has run for this grid; a grid without the
        // column is skipped.
        if (grid->columnCount() <= MenuListsPanel::kStockColumn)
            continue;
        // The first pass gathers the codes of the grid, so the stock is asked for once per grid
        // instead of once per row. The second pass writes the results back by code.
        QVector<qint32> codes;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0))
                if (auto code = itemCode(grid->item(r, 0)->text()))
                    codes << *code;
        const auto left = StockRemaining::of(m_session.main(), codes, m_session.workingDate, m_session.fiscalYear.toInt());
        for (int r = 0; r < grid->rowCount(); ++r) {
            // A row without a readable code, or with a code absent from the result, is passed over
            // and its cell is not touched.
            const auto code = grid->item(r, 0) ? itemCode(grid->item(r, 0)->text()) : std::nullopt;
            if (!code || !left.contains(*code))
                continue;
            QTableWidgetItem *cell = grid->item(r, MenuListsPanel::kStockColumn);
            // The cell is created the first time the row gets a figure. setItem hands it to the
            // grid, which deletes it.
            if (!cell)
                grid->setItem(r, MenuListsPanel::kStockColumn, cell = new QTableWidgetItem);
            cell->setText(StockRemaining::text(left.value(*code)));
        }
        MenuListsPanel::fit(grid);
    }
}

// ---------------------------------------------------------------- command objects

void FrmSefareshEsayBig::wireCommandObjects()
{
    // The command objects reach the form only through callbacks like these. They run after
    // construction, so the virtual functions among them, such as customerFound and orderWritten,
    // reach the override of a derived form.
    m_entry->openOrder = [this] { newOrder(); };
    m_entry->restartTyping = [this] { m_keypad->restart(); };
    m_entry->quantityOpened = [this] { m_keypad->boxEntered(txtGrid); };
    m_keypad->functionKey = [this](int qtKey) { runKey(qtKey); };
    m_keypad->customerCodeDone = [this] { lookUpCustomer(); };
    m_customer->whenFound = [this](const FoundCustomer &c) { customerFound(c); };
    m_customer->whenForgotten = [this] { customerForgotten(); };
    m_customer->openRegisterScreen = [this] { openCustomerRegister(); };
    m_customer->anotherWindow = [this] { openNewForm(); };
    m_customer->beginOrder = [this] { newOrder(); };
    OrderRecordCommands &r = *m_record;
    r.stateChanged = [this] { applyState(); };
    // Goes through the virtual function, which is how the dining hall's mobile and second name get
    // into the saved order.
    r.headerOfBoxes = [this] { return headerFromBoxes(); };
    r.screenRefusesHeader = [this] { return headerRefused(); };
    r.written = [this](const SaveResult &saved, bool wasEdit) { orderWritten(saved, wasEdit); };
    r.shownOnScreen = [this](const StoredOrder &o) { invoiceShown(o); };
    r.screenFieldsCleared = [this] { orderFieldsCleared(); };
    r.layoutsToPrint = [this] { return printLayouts(); };
    r.listMayBeStale = [this] {
        // Only a list the cashier has seen; the takeaway form has none.
        if (InvoiceListPanel *list = m_invoiceTab->list(); list->everFilled())
            list->refill();
    };
    r.invoiceDeleted = [this](qint64 id) {
        // A list that was never filled has no row to remove; it reads the invoices afresh when it
        // is first filled.
        if (InvoiceListPanel *list = m_invoiceTab ? m_invoiceTab->list() : nullptr; list && list->everFilled())
            list->removeInvoice(id);
    };
    // Asked after stock may have moved; without the stock column there is nothing to refresh.
    r.stockMayHaveChanged = [this] {
        if (m_showStock)
            refreshStock();
    };
}

void FrmSefareshEsayBig::wireInvoiceTab()
{
    OrderInvoiceTab &t = *m_invoiceTab;
    t.showStored = [this](qint64 id) { loadInvoice(id); };
    t.editShown = [this] { editInvoice(); };
    t.stateChanged = [this] { applyState(); };
    t.clearShown = [this] { m_record->clearShown(); };
    t.functionKey = [this](int qtKey) { runKey(qtKey); };
    // For the record commands, a payment made in the invoice tab counts as one settled elsewhere,
    // because it did not pass through them.
    t.settledHere = [this] { m_record->settledElsewhere(); };
    // Leaving the invoice filter hands the keypad to the received-amount box.
    connect(t.list(), &InvoiceListPanel::filterLeft, this, [this] { m_keypad->setTarget(OrderKeypad::AmountReceived); });
    // Relayed as the form's own signal, so listeners need not know the invoice tab.
    connect(&t, &OrderInvoiceTab::moneyChanged, this, &FrmSefareshEsayBig::invoiceMoneyChanged);
}

// ---------------------------------------------------------------- the commands

void FrmSefareshEsayBig::newOrder() { m_record->newOrder(); }
bool FrmSefareshEsayBig::addItemToOrder(qint32 code) { return m_entry->addItem(code); }
void FrmSefareshEsayBig::recalculate() { m_entry->recalculate(); }
void FrmSefareshEsayBig::pressDigit(int digit) { m_keypad->pressDigit(digit); }
void FrmSefareshEsayBig::pressPoint() { m_keypad->pressPoint(); }
void FrmSefareshEsayBig::pressEnter() { m_keypad->pressEnter(); }
int FrmSefareshEsayBig::keypadTarget() const { return m_keypad->target(); }
bool FrmSefareshEsayBig::keypadAppend() const { return m_keypad->appends(); }
bool FrmSefareshEsayBig::isEntering() const { return m_parts->entering(); }

void FrmSefareshEsayBig::loadInvoice(qint64 id) { m_record->loadInvoice(id); }
void FrmSefareshEsayBig::editInvoice() { m_record->editInvoice(); }
void FrmSefareshEsayBig::saveOrder() { m_record->saveOrder(); }
void FrmSefareshEsayBig::correctionSave() { m_record->correctionSave(); }
void FrmSefareshEsayBig::undo() { m_record->undo(); }
void FrmSefareshEsayBig::deleteInvoice() { m_record->deleteInvoice(); }
void FrmSefareshEsayBig::toggleSettleOnSave() { m_record->toggleSettleOnSave(); }
void FrmSefareshEsayBig::openInvoiceManager() { m_record->openInvoiceManager(); }
void FrmSefareshEsayBig::showCurrentPrices() { m_record->showCurrentPrices(); }
bool FrmSefareshEsayBig::correctionMode() const { return m_record->correctionMode(); }
const std::optional<StoredOrder> &FrmSefareshEsayBig::shownInvoice() const { return m_parts->shown; }
// openNewForm passes the same pointer to the window it opens, so both windows print through one
// object.
void FrmSefareshEsayBig::setPrintOutput(app::settings::LayoutPrinter *output) { m_record->printOutput = output; }

void FrmSefareshEsayBig::printInvoice(bool fromSave, const QVector<ChangedLine> *correction)
{
    m_record->printInvoice(fromSave, correction);
}

void FrmSefareshEsayBig::pressWorkGroup(int slot) { m_record->pressWorkGroup(slot); }

void FrmSefareshEsayBig::lookUpCustomer() { m_customer->lookUp(); }
bool FrmSefareshEsayBig::customerLookedUpForSave() { return m_customer->lookedUpForSave(); }
bool FrmSefareshEsayBig::secondPurchaseAnswered() { return m_customer->secondPurchaseAnswered(); }
void FrmSefareshEsayBig::forgetCustomer() { m_customer->forget(); }
void FrmSefareshEsayBig::pickCustomer() { m_customer->pick(); }
void FrmSefareshEsayBig::cardSwiped(const QString &identifier) { m_customer->cardSwiped(identifier); }
// The flag lives in the customer panel's state, which the customer lookup also works on; the form
// keeps no copy that could differ.
void FrmSefareshEsayBig::setKeepCallerAddress(bool keep) { m_customerPanel->state.keepCallerAddress = keep; }
const OrderCustomerState &FrmSefareshEsayBig::customerState() const { return m_customerPanel->state; }
void FrmSefareshEsayBig::keepLookedUp(const db::Loaded &version) { m_customerPanel->state.lookedUp = version; }
void FrmSefareshEsayBig::takeCall(const callerid::ListedCall &call) { m_customer->takeCall(call, FraCaller); }
void FrmSefareshEsayBig::registerCaller(const QString &number, qint64) { m_customer->registerCallerHere(number); }

void FrmSefareshEsayBig::openCustomerRegister()
{
    OrderCustomerPanel::openScreen(m_session, lit(u"frmMoshtari"), this, true);
}

// The tab object stays valid even when a derived form takes it out of the tab bar, because
// removeTab does not delete the page. The list and the payment commands below can therefore still
// be called.
InvoiceListPanel *FrmSefareshEsayBig::invoiceList() const { return m_invoiceTab->list(); }
void FrmSefareshEsayBig::runStaffMeals() { m_invoiceTab->runStaffMeals(); }
// m_payment comes from the invoice tab, so the three payment commands can be used only after
// buildUi has made that tab.
void FrmSefareshEsayBig::settleChosen() { m_payment->settle(); }
void FrmSefareshEsayBig::payChosenByCard() { m_payment->payByCard(); }
void FrmSefareshEsayBig::splitChosen() { m_payment->split(); }

} // namespace tarvelo::orders
