#include "orders/takeaway/FrmSefareshEsayBigBiron.h"

#include "callerid/calllist/FraCaller.h"
#include "common/core/Numbers.h"
#include "common/core/PhoneDigits.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"
#include "customers/core/CustomerRegister.h"
#include "customers/sms/SmsQueue.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/OrderTexts.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace tarvelo::orders {

namespace {

const QString kCaption = QStringLiteral("فرم سفارشگيري بيرون بر");
const QString kSmsOn = QStringLiteral("پيامک فعال مي باشد");
const QString kSmsOff = QStringLiteral("پيامک فعال نمي باشد");
const QString kCapMobile = QStringLiteral("موبايل");
const QString kCapSecondName = QStringLiteral("نام فرعي");
const QString kTipSaveMobile = QStringLiteral("ذخيره شماره موبايل براي اشتراک مورد نظر");

constexpr int kGridTab = 0;
constexpr int kTouchTab = 1;
constexpr int kInvoiceTab = 2;
// The call-in register leaves this many codes in the list.
constexpr int kCallInListEntries = 11;

} // namespace

FrmSefareshEsayBigBiron::FrmSefareshEsayBigBiron(Session &session, int orderFormKind, QWidget *parent)
    : FrmSefareshEsayBig(session, orderFormKind, ScreenPolicy::takeaway(), parent)
{
    // The counter picks how many calls a poll brings; purchases are not listed.
    callerFrame()->setPagedPoll(true);
    callerFrame()->setRegisterWithoutCall(true);
    // The code list stays empty until the register or a call fills it.
    cmbSabtCode->clear();
    if (!isReady())
        return;
    m_ownCaption = kCaption;
    setWindowTitle(kCaption);
    buildTakeawayFields();
    // Invoices are opened from the invoice manager, not from a tab here.
    SSTab1->removeTab(kInvoiceTab);
    SSTab1->setTabEnabled(orderFormKind == 2 ? kGridTab : kTouchTab, false);
    ui::guarded(lit(u" Form_Load "), [this] { prepareSms(); });
    setEntryLocked(m_controller.entryLocked());
}

void FrmSefareshEsayBigBiron::buildTakeawayFields()
{
    QWidget *frame = m_headerGrid->parentWidget();
    m_contact.create(frame);
    QLineEdit *txtMobile = m_contact.mobile();
    QLineEdit *txtNameTwo = m_contact.secondName();
    cmdSaveMobile = ui::namedButton(frame, lit(u"cmdSaveMobile"), lit(u"+"));
    cmdSaveMobile->setToolTip(kTipSaveMobile);
    lblSMS = ui::namedButton(frame, lit(u"lblSMS"), kSmsOff);
    lblSMS->setFlat(true);
    lblSMS->setCursor(Qt::PointingHandCursor);
    m_entryFields << txtMobile << txtNameTwo;

    // Two rows, two pairs to a row as above, so the totals stay in view on
    // a 768-pixel screen.
    const int row = m_headerGrid->rowCount();
    auto *mobile = new QHBoxLayout;
    mobile->setContentsMargins(0, 0, 0, 0);
    mobile->addWidget(txtMobile, 1);
    mobile->addWidget(cmdSaveMobile);
    m_headerGrid->addWidget(new QLabel(kCapMobile, frame), row, 0);
    m_headerGrid->addLayout(mobile, row, 1);
    m_headerGrid->addWidget(new QLabel(kCapSecondName, frame), row, 2);
    m_headerGrid->addWidget(txtNameTwo, row, 3);
    // Saved invoices are opened from the invoice manager.
    cmdViewFactor = ui::namedButton(frame, lit(u"cmdViewFactor"), texts::kCapViewInvoices);
    cmdViewFactor->setCursor(Qt::PointingHandCursor);
    m_headerGrid->addWidget(cmdViewFactor, row + 1, 0, 1, 2);
    connect(cmdViewFactor, &QPushButton::clicked, this,
            [this] { ui::guarded(lit(u" cmdViewFactor_Click "), [this] { openInvoiceManager(); }); });
    m_headerGrid->addWidget(lblSMS, row + 1, 2, 1, 2);

    connect(cmdSaveMobile, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSaveMobile_Click "), [this] { saveMobile(); }); });
    connect(lblSMS, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" lblSMS_Click "), [this] { openSmsQueue(); }); });
}

void FrmSefareshEsayBigBiron::prepareSms()
{
    m_restaurantMobile.clear();
    m_sms = TakeawaySmsSwitches::read(m_session.main());
    if (!m_sms.enabled)
        return;
    lblSMS->setText(kSmsOn);
    QPalette p = lblSMS->palette();
    p.setColor(QPalette::Button, QColor(128, 255, 128));
    lblSMS->setAutoFillBackground(true);
    lblSMS->setPalette(p);
    m_restaurantMobile = InvoiceHeaderBlock::read(m_session.main()).mobile;
}

void FrmSefareshEsayBigBiron::openSmsQueue()
{
    QWidget *viewer = ui::ScreenRegistry::instance().create(lit(u"FrmSmsView"), m_session, this, {});
    if (!viewer) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->show();
}

void FrmSefareshEsayBigBiron::saveMobile()
{
    // No customer behind the code: nothing to store, nothing to say.
    const qint64 code = typedCode(cmbSabtCode->currentText()).value_or(0);
    if (code == 0)
        return;
    // The number goes to the customer the boxes show, as his lookup read
    // him; a code typed over without Enter shows no customer yet.
    const OrderCustomerState &shown = customerState();
    if (!shown.lookedUp || typedCode(shown.pricedFor).value_or(0) != code)
        return;
    // The register keeps a mobile as "09…" digits, so calls and SMS from this mobile find the customer.
    const QString typed = m_contact.mobile()->text();
    // Changed elsewhere since: the customer is shown as the register holds him now.
    ui::RecordController::writeShown(
        [&] {
            keepLookedUp(customers::CustomerRegister(m_session.main(), customers::RegisterKind::Restaurant, &m_session.access)
                             .storeMobile(code, mobileDigits(typed), *shown.lookedUp));
        },
        [this] { lookUpCustomer(); });
}

void FrmSefareshEsayBigBiron::refillCodeList(int limit)
{
    const QString typed = cmbSabtCode->currentText();
    cmbSabtCode->clear();
    QStringList codes = OrderChoiceLists(m_session.main()).activeCustomerCodes();
    if (limit > 0 && codes.size() > limit)
        codes.resize(limit);
    cmbSabtCode->addItems(codes);
    cmbSabtCode->setCurrentIndex(-1);
    cmbSabtCode->setEditText(typed);
}

void FrmSefareshEsayBigBiron::openCustomerRegister()
{
    FrmSefareshEsayBig::openCustomerRegister();
    refillCodeList(0);
    if (cmbSabtCode->isEnabled())
        cmbSabtCode->setFocus();
}

void FrmSefareshEsayBigBiron::registerCaller(const QString &number, qint64 knownCode)
{
    const QVariantMap mode{{lit(u"CustomerPickMode"), 0},
                           {lit(u"CustomerFormCaller"), 10},
                           {lit(u"IncomingTelNumber"), number},
                           {lit(u"CallerCustomerCode"), knownCode}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"frmMoshtari"), m_session, this, mode));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    // A caller already on the register is attached even when nothing was saved there.
    const QVariant saved = w->property("CallerCustomerCode");
    const qint64 code = saved.isValid() ? saved.toLongLong() : knownCode;
    refillCodeList(kCallInListEntries);
    if (code <= 0)
        return;
    if (!isEntering())
        newOrder();
    cmbSabtCode->setEditText(QString::number(code));
    lookUpCustomer();
}

OrderHeader FrmSefareshEsayBigBiron::headerFromBoxes() const
{
    OrderHeader h = FrmSefareshEsayBig::headerFromBoxes();
    m_contact.writeInto(h);
    return h;
}

FormCommand FrmSefareshEsayBigBiron::commandForKey(int qtKey) const
{
    // Without an invoice tab F10 only ever toggles settling on save.
    const FormCommand c = FrmSefareshEsayBig::commandForKey(qtKey);
    return c == FormCommand::SettleChosen ? FormCommand::ToggleSettleOnSave : c;
}

void FrmSefareshEsayBigBiron::customerFound(const FoundCustomer &customer)
{
    m_contact.showCustomer(customer);
}

void FrmSefareshEsayBigBiron::customerForgotten()
{
    m_contact.clear();
}

void FrmSefareshEsayBigBiron::invoiceShown(const StoredOrder &order)
{
    m_contact.showInvoice(order);
}

void FrmSefareshEsayBigBiron::orderFieldsCleared()
{
    m_contact.clear();
}

void FrmSefareshEsayBigBiron::orderWritten(const SaveResult &saved, bool wasEdit)
{
    if (!m_sms.enabled)
        return;
    TakeawaySmsOrder order;
    order.mobile = m_contact.mobile()->text();
    order.number = saved.number;
    order.lines = draft().lines();
    order.payableText = txtSabtBaghi->text();
    // A queue that cannot be written is reported; the order stays saved.
    ui::guarded(lit(u" QueueFactorSms "), [&] {
        TakeawaySms(m_sms, m_session.restaurantName, m_restaurantMobile)
            .queue(customers::SmsQueue::database(m_session), order, wasEdit, m_session.userName, m_session.workingDate);
    });
}

} // namespace tarvelo::orders
