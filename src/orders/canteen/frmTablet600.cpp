#include "orders/core/OrderSettings.h"
#include "common/text/Literal.h"
#include "orders/canteen/frmTablet600.h"
#include "common/ui/LeaveGuard.h"

#include "app/settings/PrintRoutes.h"
#include "app/settings/ReportLayoutPrinter.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Screens.h"
#include "common/ui/Touch.h"
#include "orders/canteen/CanteenTexts.h"
#include "orders/core/CardReaderInput.h"
#include "orders/core/OrderFormStartup.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/TabletLists.h"
#include "orders/main/CardReaderPort.h"
#include "common/ui/CardReaderSwitch.h"
#include "orders/print/PrintDispatch.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::orders {

namespace {

QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

const QString kCaption = QStringLiteral("فروش کارتي");

// The colour each category button owns and gives its items.
const QColor kCategoryColours[12] = {
    {192, 255, 255}, {192, 255, 192}, {255, 255, 192}, {255, 224, 192}, {255, 192, 192}, {192, 192, 255},
    {255, 192, 255}, {255, 255, 128}, {255, 192, 128}, {255, 128, 128}, {255, 128, 255}, {128, 255, 128},
};

void paint(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Button, colour);
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

enum Column { ColCode = 1, ColName = 2, ColQuantity = 3, ColPrice = 4, ColAmount = 5, ColNote = 6 };

} // namespace

frmTablet600::frmTablet600(Session &session, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_session(session)
    , m_sale(session)
{
    setObjectName(lit(u"frmTablet600"));
    // Escape leaves an order screen as its close box does, asking first.
    ui::closeOnEscape(this);
    setWindowTitle(kCaption);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    ui::guarded(lit(u" Form_Activate "), [this] { load(); });
    // A window of its own, which the presenter leaves as it is: it fits the
    // desktop itself, and stays inside it when what it shows grows.
    if (m_ready)
        ui::fitToDesktop(this);
}

void frmTablet600::buildUi()
{
    auto *root = new QVBoxLayout(this);
    auto *categories = new QHBoxLayout;
    for (int i = 0; i < 12; ++i) {
        cmdDaste[i] = ui::namedButton(this, lit(u"cmdDaste%1").arg(two(i + 1)), QString());
        cmdDaste[i]->setMinimumSize(72, 72);
        paint(cmdDaste[i], kCategoryColours[i]);
        categories->addWidget(cmdDaste[i]);
        connect(cmdDaste[i], &QPushButton::clicked, this, [this, i] { ui::guarded(lit(u" "), [this, i] { pressCategory(i + 1); }); });
    }
    root->addLayout(categories);

    auto *body = new QHBoxLayout;
    // Four columns of eight item buttons, each big enough for a finger and
    // every one on a 768-pixel screen.
    auto *items = new QGridLayout;
    for (int k = 0; k < 32; ++k) {
        cmdKala[k] = ui::namedButton(this, lit(u"cmdKala%1").arg(two(k + 1)), QString());
        cmdKala[k]->setMinimumHeight(ui::kTouchTarget);
        // A long item name does not widen the window past the desktop and
        // push the order and its save out of it.
        cmdKala[k]->setMaximumWidth(100);
        cmdKala[k]->hide();
        items->addWidget(cmdKala[k], k % 8, k / 8);
        connect(cmdKala[k], &QPushButton::clicked, this, [this, k] { pressItem(k + 1); });
    }
    body->addLayout(items);

    auto *left = new QVBoxLayout;
    auto *customer = new QGridLayout;
    cmbSabtCode = ui::namedLineEdit(this, lit(u"cmbSabtCode"));
    cmbSabtName = ui::namedLineEdit(this, lit(u"cmbSabtName"));
    txtType = ui::namedLineEdit(this, lit(u"txtType"));
    lblEtebar = ui::namedLineEdit(this, lit(u"lblEtebar"));
    lblEtebar->setReadOnly(true);
    // The customer's code or card, looked up; his name and group as stored;
    // the credit he has left.
    ui::columnCodeBox(cmbSabtCode, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("CodeMoshtari"), canteen::kCapCode);
    ui::wordsBox(cmbSabtName, 255);
    ui::wordsBox(txtType, 255);
    ui::amountBox(lblEtebar, figures::field(figures::Kind::Balance, canteen::kCapCredit, false));
    lblMsg = ui::namedLabel(this, lit(u"lblMsg"), QString());
    lblMsg->setWordWrap(true);
    customer->addWidget(new QLabel(canteen::kCapCode, this), 0, 0);
    customer->addWidget(cmbSabtCode, 1, 0);
    customer->addWidget(new QLabel(canteen::kCapName, this), 0, 1);
    customer->addWidget(cmbSabtName, 1, 1);
    customer->addWidget(new QLabel(canteen::kCapGroup, this), 0, 2);
    customer->addWidget(txtType, 1, 2);
    customer->addWidget(new QLabel(canteen::kCapCredit, this), 0, 3);
    customer->addWidget(lblEtebar, 1, 3);
    customer->addWidget(lblMsg, 2, 0, 1, 4);
    left->addLayout(customer);
    // Enter in the code box, as the touch of the box, looks the code up.
    connect(cmbSabtCode, &QLineEdit::returnPressed, this, [this] { ui::guarded(lit(u" cmbSabtCode_GotFocus "), [this] { lookUpCustomer(); }); });

    GridMaster = new QTableWidget(1, 7, this);
    GridMaster->setObjectName(lit(u"GridMaster"));
    ui::keepRowsInView(GridMaster);
    GridMaster->setHorizontalHeaderLabels({QString(), canteen::kHeadCode, texts::kHeadName, texts::kHeadQuantity,
                                           canteen::kHeadUnitPrice, canteen::kHeadAmount, texts::kHeadNote});
    for (int c : {0, int(ColCode), int(ColPrice)})
        GridMaster->setColumnHidden(c, true);
    GridMaster->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMaster->verticalHeader()->hide();
    // The item's name takes the width the numbers leave.
    GridMaster->horizontalHeader()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    for (int c : {int(ColQuantity), int(ColAmount)})
        GridMaster->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    left->addWidget(GridMaster, 1);

    auto *totals = new QHBoxLayout;
    txtSabtBaghi = ui::namedLabel(this, lit(u"txtSabtBaghi"), QString());
    ui::keepFigureWhole(txtSabtBaghi, figures::Kind::Total);
    cmdSabt = ui::namedButton(this, lit(u"cmdSabt"), canteen::kCapSave);
    cmdNew = ui::namedButton(this, lit(u"cmdNew"), canteen::kCapNew);
    for (QPushButton *b : {cmdSabt, cmdNew})
        b->setMinimumHeight(48);
    totals->addWidget(txtSabtBaghi, 1);
    totals->addWidget(cmdSabt);
    totals->addWidget(cmdNew);
    left->addLayout(totals);
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u"  "), [this] { saveOrder(); }); });
    connect(cmdNew, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u"  "), [this] {
            // A new order drops the line and the customer on screen only once the user says so.
            if (holdsTypedWork() && !ui::Messages::question(texts::kAskUndoNew))
                return;
            newOrder();
        });
    });

    auto *footer = new QGridLayout;
    cmbZamanSefaresh = new QComboBox(this);
    cmbZamanSefaresh->setObjectName(lit(u"cmbZamanSefaresh"));
    cmbZamanSefaresh->addItems({texts::kMealBreakfast, texts::kMealLunch, texts::kMealAfternoon, texts::kMealDinner,
                                texts::kMealIftar, texts::kMealSahar});
    cmbZamanSefaresh->setCurrentIndex(-1);
    cmbSetPrinterPaper = new QComboBox(this);
    cmbSetPrinterPaper->setObjectName(lit(u"cmbSetPrinterPaper"));
    lblDate = ui::namedLabel(this, lit(u"lblDate"), QString());
    cmdExit = ui::namedButton(this, lit(u"cmdExit"), QStringLiteral("خروج"));
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    // An order with its line or its customer in is not dropped without the question.
    new ui::LeaveGuard(this, [this] { return !holdsTypedWork() || ui::Messages::question(texts::kAskUndoNew); });
    footer->addWidget(new QLabel(canteen::kCapMealTime, this), 0, 0);
    footer->addWidget(cmbZamanSefaresh, 1, 0);
    footer->addWidget(new QLabel(canteen::kCapWorkGroup, this), 0, 1);
    footer->addWidget(cmbSetPrinterPaper, 1, 1);
    footer->addWidget(new QLabel(canteen::kCapDate, this), 0, 2);
    footer->addWidget(lblDate, 1, 2);
    footer->addWidget(cmdExit, 1, 3);
    left->addLayout(footer);
    body->addLayout(left, 1);
    root->addLayout(body, 1);
}

void frmTablet600::load()
{
    if (!OrderSettings::forUser(m_session, m_session.userCode)) {
        ui::Messages::warning(texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2);
        return;
    }
    m_ready = true;
    const TabletLists lists(m_session.main());
    m_menu = lists.menu();
    const QStringList categories = lists.categories();
    for (int i = 0; i < 12 && i < categories.size(); ++i)
        cmdDaste[i]->setText(categories[i]);
    // A button without a category keeps its place and colour but offers nothing to touch.
    for (int i = 0; i < 12; ++i)
        cmdDaste[i]->setEnabled(i < categories.size());
    cmbSetPrinterPaper->addItems(OrderFormStartup(m_session).workGroups());
    cmbSetPrinterPaper->setCurrentIndex(-1);
    // Card or wristband mode: the reader runs; a card shown while no order
    // is open waits for the next one.
    if (m_session.settings.flag(lit(u"chk13")) || m_session.settings.flag(lit(u"chk15"))) {
        m_cardReader = new CardReaderPort(this);
        m_cardReader->orderOpen = [this] { return m_orderOpen; };
        m_cardReader->swiped = [this](const QString &id) { ui::guarded(lit(u" "), [this, &id] { cardSwiped(id); }); };
        // A port another program holds is said once, in Persian; the
        // canteen works without the reader.
        ui::startReaderQuietly(1, false, [this] { m_cardReader->open(); });
    }
}

void frmTablet600::showMessage(const QString &text)
{
    lblMsg->setText(text);
}

void frmTablet600::openOrder()
{
    m_line = OrderLine{};
    GridMaster->clearContents();
    GridMaster->setRowCount(1);
    lblDate->setText(m_session.workingDate);
    m_orderOpen = true;
}

void frmTablet600::newOrder()
{
    openOrder();
    clearCustomer();
    // Nothing of the order before stays on show: its total, its message.
    txtSabtBaghi->setText(lit(u"0"));
    lblMsg->clear();
}

bool frmTablet600::holdsTypedWork() const
{
    // A customer typed before the first order is opened goes with it, so he counts too.
    return !m_line.isEmpty() || !cmbSabtCode->text().trimmed().isEmpty();
}

void frmTablet600::clearCustomer()
{
    cmbSabtCode->clear();
    cmbSabtName->clear();
    txtType->clear();
    lblEtebar->setText(lit(u"0"));
    m_ownPrice = false;
    m_customerCode = -1;
    m_lookedUp.reset();
    m_credit.reset();
}

void frmTablet600::clearItemButtons()
{
    for (int k = 0; k < 32; ++k) {
        cmdKala[k]->hide();
        cmdKala[k]->setText(QString());
        cmdKala[k]->setPalette(QPalette());
        m_itemCodes[k] = 0;
    }
}

void frmTablet600::pressCategory(int slot)
{
    if (slot < 1 || slot > 12)
        return;
    const QVector<TabletItem> rows = TabletLists(m_session.main()).categoryItems(cmdDaste[slot - 1]->text());
    if (rows.isEmpty()) {
        ui::Messages::warning(canteen::kCategoryEmpty);
        return;
    }
    clearItemButtons();
    for (int k = 0; k < 32 && k < rows.size(); ++k) {
        m_itemCodes[k] = rows[k].code;
        cmdKala[k]->setText(ui::touchCaption(cmdKala[k], rows[k].name));
        paint(cmdKala[k], kCategoryColours[slot - 1]);
        cmdKala[k]->show();
    }
}

void frmTablet600::pressItem(int slot)
{
    if (slot < 1 || slot > 32 || m_itemCodes[slot - 1] == 0)
        return;
    ui::guarded(lit(u"  "), [this, slot] { addItemToOrder(m_itemCodes[slot - 1]); });
}

void frmTablet600::addItemToOrder(qint32 code)
{
    if (cmbSabtCode->text().isEmpty()) {
        showMessage(canteen::kNoCodeFirst);
        return;
    }
    // The item is priced for the customer of the code on screen: a code
    // typed without Enter is looked up now.
    if (!customerLookedUp() && !lookUpCustomer())
        return;
    // The customer typed before the order was opened stays with it.
    if (!m_orderOpen)
        openOrder();
    if (!m_line.isEmpty() || code == 0) {
        showMessage(canteen::kOneItemOnly);
        return;
    }
    const auto item = m_menu.constFind(code);
    if (item == m_menu.constEnd())
        throw UserRefusal(texts::kInvoiceLinesNotFound);
    m_line.code = code;
    m_line.name = item->name;
    m_line.quantity = 1;
    priceLine();
}

void frmTablet600::priceLine()
{
    // The price of the customer on screen, as the save will store it: a
    // customer looked up after the item was added prices it again.
    const auto item = m_menu.constFind(m_line.code);
    if (m_line.isEmpty() || item == m_menu.constEnd())
        return;
    m_line.unitPrice = m_sale.unitPrice(cmbSabtCode->text(), m_ownPrice, txtType->text(), m_line.code, item->price);
    m_line.amount = static_cast<double>(wholeRials(m_line.quantity * m_line.unitPrice));
    auto set = [this](int column, const QString &text) { GridMaster->setItem(0, column, new QTableWidgetItem(text)); };
    set(ColCode, QString::number(m_line.code));
    set(ColName, m_line.name);
    set(ColQuantity, plainNumber(m_line.quantity));
    set(ColPrice, formatGroupedZero(m_line.unitPrice));
    set(ColAmount, formatGroupedZero(m_line.amount));
    txtSabtBaghi->setText(formatGrouped(m_line.amount));
}

bool frmTablet600::customerLookedUp() const
{
    return m_customerCode >= 0 && typedCode(cmbSabtCode->text()).has_value() && typedCode(cmbSabtCode->text()) == m_customerCode;
}

bool frmTablet600::lookUpCustomer()
{
    m_ownPrice = false;
    m_customerCode = -1;
    m_lookedUp.reset();
    m_credit.reset();
    // The text goes to the lookup as a number (Persian digits read too), never into the query.
    if (!typedCode(cmbSabtCode->text()).has_value()) {
        ui::Messages::refuse(texts::kUnknownSubscription);
        return false;
    }
    const qint64 code = typedCode(cmbSabtCode->text()).value_or(0);
    // Before the first order the invoice date is the working date all the same.
    const QString date = lblDate->text().isEmpty() ? m_session.workingDate : lblDate->text();
    const CanteenLookup found = m_sale.lookup(code, date);
    switch (found.outcome) {
    case CanteenLookup::Outcome::Unknown:
        showMessage(texts::kUnknownSubscription);
        clearCustomer();
        return false;
    case CanteenLookup::Outcome::BoughtToday:
        showMessage(canteen::kBoughtToday);
        clearCustomer();
        return false;
    case CanteenLookup::Outcome::Found:
        break;
    }
    cmbSabtName->setText(found.customer.name);
    txtType->setText(found.customer.group);
    m_ownPrice = found.customer.ownPrice;
    m_customerCode = code;
    m_lookedUp = found.customer.version;
    m_credit = found.customer.credit;
    lblEtebar->setText(formatGroupedZero(found.customer.creditLeft));
    priceLine();
    return true;
}

void frmTablet600::cardSwiped(const QString &identifier)
{
    const auto code = CardReaderInput::customerOf(m_session.main(), identifier);
    if (!code) {
        ui::Messages::refuse(canteen::kCardUnknown);
        return;
    }
    cmbSabtCode->setText(QString::number(*code));
    lookUpCustomer();
}

void frmTablet600::saveOrder()
{
    CanteenOrder order;
    order.subscriptionCode = cmbSabtCode->text();
    order.customerName = cmbSabtName->text();
    order.ownPrice = m_ownPrice;
    order.mealTime = cmbZamanSefaresh->currentText();
    order.workGroup = cmbSetPrinterPaper->currentText();
    order.date = lblDate->text();
    order.line = m_line;
    if (!m_orderOpen) {
        // Nothing open: the checks speak, nothing is written.
        if (const auto r = m_sale.refusal(order))
            showMessage(*r);
        return;
    }
    // The sale is for the customer of the code on screen: a code typed over
    // the one the item was priced for, without Enter, is looked up now (its
    // own refusal speaks when it is no customer) and the line priced for him.
    // The save then waits when the line's amount changed, so what is stored
    // was shown.
    if (!order.line.isEmpty() && !customerLookedUp()) {
        const double shownBefore = m_line.amount;
        if (!lookUpCustomer())
            return;
        if (m_line.amount != shownBefore) {
            showMessage(texts::kRepricedForCode);
            return;
        }
        order.customerName = cmbSabtName->text();
        order.ownPrice = m_ownPrice;
        order.line = m_line;
    }
    order.shownPayable = order.line.amount;
    order.customerLookedUp = m_lookedUp;
    order.creditLookedUp = m_credit;
    m_sale.stepHook = m_stepHook;
    SaveResult saved;
    try {
        saved = m_sale.save(order);
    } catch (const UserRefusal &r) {
        // The customer as the register holds him now, his credit as stored
        // and priced for him; the next save stores what is shown.
        if (r.text() == texts::kCustomerChanged || r.text() == texts::kCreditChanged)
            lookUpCustomer();
        showMessage(r.text());
        return;
    }
    m_lastSaved = saved.id;
    m_orderOpen = false;
    txtSabtBaghi->setText(lit(u"0"));
    printSaved(saved.id);
    newOrder();
}

void frmTablet600::printSaved(qint64 id)
{
    InvoicePrint what;
    what.orderId = id;
    what.workGroup = cmbSetPrinterPaper->currentText();
    what.fromSave = true;
    PrintDispatch dispatch(m_session, app::settings::layoutsFor(app::settings::PrintScreen::Canteen));
    app::settings::ReportLayoutPrinter engine;
    // A printer that fails is reported; the order stays saved.
    ui::guarded(lit(u"  "), [&] { dispatch.runAndReport(what, m_printOutput ? *m_printOutput : engine); });
}

} // namespace tarvelo::orders
