/*
 * Turns the main order form into the dining-hall one. The base constructor builds the widgets
 * under the hall's policy; this one then removes what the hall does not use and adds the mobile
 * and second-name boxes. The base form calls the overrides when a customer is found or forgotten,
 * an invoice is shown, the fields are cleared or an order is written. Most of them pass the event
 * on to m_contact, while orderWritten queues the SMS.
 */
#include "orders/dining/FrmSefareshEsayBigSalon.h"

#include "callerid/calllist/FraCaller.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"
#include "customers/sms/SmsQueue.h"
#include "orders/core/OrderTexts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace tarvelo::orders {

namespace {

const QString kCaption = QStringLiteral("فرم سفارشگيري سالن");
const QString kCapMobile = QStringLiteral("موبايل");
const QString kCapSecondName = QStringLiteral("نام فرعي");

constexpr int kInvoiceTab = 2;

} // namespace

FrmSefareshEsayBigSalon::FrmSefareshEsayBigSalon(Session &session, int orderFormKind, QWidget *parent)
    : FrmSefareshEsayBig(session, orderFormKind, ScreenPolicy::diningHall(), parent)
{
    // A form that did not become ready gets no hall boxes, so m_contact keeps its null pointers.
    if (!isReady())
        return;
    // Set so that a change of the customer's name, which retitles the main form, leaves this
    // caption alone.
    m_ownCaption = kCaption;
    setWindowTitle(kCaption);
    buildHallFields();
    // Invoices are opened from the invoice manager, not from a tab here.
    SSTab1->removeTab(kInvoiceTab);
    // One item grid by category.
    keepOneItemPanel();
    // The hall takes no calls, and a further window would be the main form.
    callerFrame()->hide();
    cmdNewForm->hide();
    ui::guarded(lit(u" Form_Load "), [this] { m_sms = TakeawaySmsSwitches::read(m_session.main()); });
    // The base constructor set the lock before the two hall boxes joined m_entryFields; setting it
    // again covers them too.
    setEntryLocked(m_controller.entryLocked());
}

void FrmSefareshEsayBigSalon::buildHallFields()
{
    QWidget *frame = m_headerGrid->parentWidget();
    m_contact.create(frame);
    QLineEdit *txtMobile = m_contact.mobile();
    QLineEdit *txtNameTwo = m_contact.secondName();
    cmdViewFactor = ui::namedButton(frame, lit(u"cmdViewFactor"), texts::kCapViewInvoices);
    cmdViewFactor->setCursor(Qt::PointingHandCursor);
    // Only the two boxes follow the entry lock; cmdViewFactor stays out, so invoices can be opened
    // while no order is being entered.
    m_entryFields << txtMobile << txtNameTwo;

    // Read once, because adding widgets raises rowCount: with 5 rows in the grid the boxes go to
    // row 5 and the button to row 6.
    const int row = m_headerGrid->rowCount();
    m_headerGrid->addWidget(new QLabel(kCapMobile, frame), row, 0);
    m_headerGrid->addWidget(txtMobile, row, 1);
    m_headerGrid->addWidget(new QLabel(kCapSecondName, frame), row, 2);
    m_headerGrid->addWidget(txtNameTwo, row, 3);
    m_headerGrid->addWidget(cmdViewFactor, row + 1, 0, 1, 2);
    connect(cmdViewFactor, &QPushButton::clicked, this,
            [this] { ui::guarded(lit(u" cmdViewFactor_Click "), [this] { openInvoiceManager(); }); });
}

OrderHeader FrmSefareshEsayBigSalon::headerFromBoxes() const
{
    // The base runs first: writeInto then empties the table and sets the persons to 0 over what
    // the base read.
    OrderHeader h = FrmSefareshEsayBig::headerFromBoxes();
    m_contact.writeInto(h);
    return h;
}

void FrmSefareshEsayBigSalon::customerFound(const FoundCustomer &customer)
{
    // Only the mobile is filled from the customer; the second name keeps what it holds.
    m_contact.showCustomer(customer);
}

void FrmSefareshEsayBigSalon::customerForgotten()
{
    m_contact.clear();
}

void FrmSefareshEsayBigSalon::invoiceShown(const StoredOrder &order)
{
    m_contact.showInvoice(order);
}

void FrmSefareshEsayBigSalon::orderFieldsCleared()
{
    m_contact.clear();
}

void FrmSefareshEsayBigSalon::orderWritten(const SaveResult &saved, bool wasEdit)
{
    // Only a new order is confirmed, with the lines it was saved with.
    if (wasEdit)
        return;
    const DiningSms sms(m_sms, m_session.restaurantName);
    const QString mobile = m_contact.mobile()->text();
    // Asked here as well as in queue, so that the SMS database is not requested for an order that
    // gets no message.
    if (!sms.wanted(mobile))
        return;
    // A queue that cannot be written is reported; the order stays saved.
    ui::guarded(lit(u" QueueFactorSms "), [&] {
        sms.queue(customers::SmsQueue::database(m_session), mobile, saved.number, draft().lines(),
                  txtSabtBaghi->text(), m_session.userName, m_session.workingDate);
    });
}

} // namespace tarvelo::orders
