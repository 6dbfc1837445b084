/*
 * Assigns invoices to couriers from a single scan box. scan() tells the return code, a courier's
 * card and an invoice label apart, in that order; a card is held in m_courier, and the labels
 * scanned after it are dispatched to that courier through m_desk. In return mode a card records
 * the courier's return instead. txtCode and lblDate are more than display: fillGridPeykBar() reads
 * its courier and date from them, so they must be set before it runs. The rows it lists stay in
 * m_listed, from which unassign() takes the invoice to release.
 */
#include "orders/couriers/FrmPeykBarCodeNew.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/couriers/CourierTexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::orders::couriers {

namespace t = txt;

namespace {
// The order matters beyond the headings: fillGridPeykBar() widens column 6, counted from 0, which
// is CurTotal. A column put in before it means changing that index too. IdSefaresh has no heading
// and width 0, yet unassign() reads it by name to tell whether a row holds an invoice.
QVector<ui::GridColumn> listColumns()
{
    return {{QStringLiteral("IdSefaresh"), {}, 0},
            {QStringLiteral("txtNamePayek"), t::kCourierName, 1500},
            {QStringLiteral("txtTimePeyk"), t::kHeadGo, 800},
            {QStringLiteral("EndTime"), t::kHeadBack, 800},
            {QStringLiteral("NumberSefaresh"), t::kHeadInvoiceNo, 800},
            {QStringLiteral("NameMoshtari"), t::kCustomerName, 2500},
            {QStringLiteral("CurTotal"), t::kHeadInvoiceAmount, 1500, ui::figureCell}};
}

// Read-only stops typing but not setText(), so what these boxes hold comes from scan() and the
// clear methods. The grid relies on that for the courier code in txtCode.
QLineEdit *shownOnly(QWidget *parent, const char *name)
{
    QLineEdit *box = ui::namedLineEdit(parent, QLatin1String(name));
    box->setReadOnly(true);
    return box;
}
} // namespace

FrmPeykBarCodeNew::FrmPeykBarCodeNew(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_desk(session)
{
    setObjectName(QStringLiteral("FrmPeykBarCodeNew"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(t::kBarWindowCaption);
    auto *v = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    txtPeykBar = ui::namedLineEdit(this, QStringLiteral("txtPeykBar"));
    // The scan box: a courier's card or an invoice's label, taken as read.
    ui::wordsBox(txtPeykBar);
    form->addRow(t::kBarcodeCaption, txtPeykBar);
    auto *courier = new QHBoxLayout;
    txtCode = shownOnly(this, "txtCode");
    ui::columnCodeBox(txtCode, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("PeykCode"), t::kCourier);
    lblNamePayek = ui::namedLabel(this, QStringLiteral("lblNamePayek"), QString());
    courier->addWidget(txtCode);
    courier->addWidget(lblNamePayek, 1);
    form->addRow(t::kCourier, courier);
    txtMobilePayk = shownOnly(this, "txtMobilePayk");
    ui::wordsBox(txtMobilePayk);
    form->addRow(t::kCourierMobile, txtMobilePayk);
    auto *invoice = new QHBoxLayout;
    txtFactorBar = shownOnly(this, "txtFactorBar");
    ui::columnCodeBox(txtFactorBar, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh"), t::kInvoiceNo);
    lblFactorBar = ui::namedLabel(this, QStringLiteral("lblFactorBar"), QString());
    invoice->addWidget(txtFactorBar);
    invoice->addWidget(lblFactorBar, 1);
    form->addRow(t::kInvoiceNo, invoice);
    lblName = ui::namedLabel(this, QStringLiteral("lblName"), QString());
    lblAddress = ui::namedLabel(this, QStringLiteral("lblAddress"), QString());
    txtMobileMoshtari = shownOnly(this, "txtMobileMoshtari");
    ui::wordsBox(txtMobileMoshtari);
    form->addRow(t::kCustomerName, lblName);
    form->addRow(t::kHeadAddress, lblAddress);
    form->addRow(t::kCustomerMobile, txtMobileMoshtari);
    v->addLayout(form);
    lblMsg = ui::namedLabel(this, QStringLiteral("lblMsg"), QString());
    lblDate = ui::namedLabel(this, QStringLiteral("lblDate"), QString());
    lblSMS = ui::namedLabel(this, QStringLiteral("lblSMS"), t::kSmsOff);
    auto *status = new QHBoxLayout;
    status->addWidget(lblMsg, 1);
    status->addWidget(lblDate);
    v->addLayout(status);
    v->addWidget(lblSMS);
    chkBazgashtPeyk = ui::namedCheckBox(this, QStringLiteral("chkBazgashtPeyk"), t::kReturnMode);
    // Both radio buttons have this dialog as parent, so Qt keeps them exclusive and
    // fillGridPeykBar() needs to test only optFactor.
    optPayk = ui::named(new QRadioButton(t::kByCourier, this), "optPayk");
    optFactor = ui::named(new QRadioButton(t::kByDay, this), "optFactor");
    optPayk->setChecked(true);
    auto *options = new QHBoxLayout;
    options->addWidget(chkBazgashtPeyk);
    options->addStretch();
    options->addWidget(optPayk);
    options->addWidget(optFactor);
    v->addLayout(options);
    GridPeykBar = ui::named(new QTableWidget(this), "GridPeykBar");
    ui::setupGrid(GridPeykBar, listColumns());
    v->addWidget(GridPeykBar, 1);
    cmdDel = ui::namedButton(this, QStringLiteral("cmdDel"), t::kDel);
    v->addWidget(cmdDel, 0, Qt::AlignLeft);

    // Captured by value in the slots below, since this local is gone by the time they run.
    const QString blank = ui::kBlankLabel;
    connect(txtPeykBar, &QLineEdit::returnPressed, this, [this, blank] { ui::guarded(blank, [this] { scan(); }); });
    // Acts only on switching on. scan() unticks the box after writing the result of a return, and
    // that text has to stay readable.
    connect(chkBazgashtPeyk, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            lblMsg->setText(t::kReturnModeOn);
    });
    connect(optPayk, &QRadioButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { fillGridPeykBar(); }); });
    connect(optFactor, &QRadioButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { fillGridPeykBar(); }); });
    connect(cmdDel, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { unassign(); }); });

    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        // The date comes first: the grid fill on the next line reads it back from the label, as do
        // later dispatches and returns.
        lblDate->setText(m_session.workingDate);
        fillGridPeykBar();
        // Changes the label only; scan() asks for the message to be queued without looking at this
        // setting.
        if (m_session.settings.flag(QStringLiteral("chkOnSMS"))) {
            lblSMS->setText(t::kSmsOn);
            lblSMS->setAutoFillBackground(true);
            lblSMS->setStyleSheet(QStringLiteral("background-color: rgb(128, 255, 128);"));
        }
    });
}

// Scans arrive as text in txtPeykBar ended by Return, so the box needs the focus from the start.
void FrmPeykBarCodeNew::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    txtPeykBar->setFocus();
}

// m_courier decides who gets the next invoice and txtCode whom the grid lists, so the two are
// emptied together. The grid itself is not read again here and keeps its rows until the next fill.
void FrmPeykBarCodeNew::clearCourier()
{
    m_courier.reset();
    txtCode->clear();
    lblNamePayek->clear();
    txtMobilePayk->clear();
}

void FrmPeykBarCodeNew::clearInvoice()
{
    txtFactorBar->clear();
    lblFactorBar->clear();
    lblName->clear();
    lblAddress->clear();
    txtMobileMoshtari->clear();
}

void FrmPeykBarCodeNew::sayOnScanLine(const QString &text)
{
    lblMsg->setText(text);
    txtPeykBar->clear();
    txtPeykBar->setFocus();
}

void FrmPeykBarCodeNew::scan()
{
    // Return on an empty or blank box lets go of the held courier, so a card must be scanned again
    // before the next invoice. The grid and the last message stay.
    const QString text = txtPeykBar->text().trimmed();
    if (text.isEmpty()) {
        clearCourier();
        txtFactorBar->clear();
        return;
    }
    lblMsg->clear();
    if (text == kReturnCode) {
        // Only switches return mode on; a person whose card says 999999 is never a courier.
        txtPeykBar->clear();
        clearCourier();
        clearInvoice();
        chkBazgashtPeyk->setChecked(true);
        // Set here as well because toggled is not emitted when the box was already ticked, and the
        // message was cleared above.
        lblMsg->setText(t::kReturnModeOn);
        return;
    }
    // Cards are looked up before labels: a text that matches a courier is never tried as an
    // invoice number.
    if (const auto found = m_desk.courierByBarcode(text)) {
        if (chkBazgashtPeyk->isChecked()) {
            const int returned = m_desk.recordReturn(found->code, lblDate->text());
            // Written before the fill so that the by-courier list shows the courier who came back;
            // clearCourier() then empties the box while those rows remain.
            txtCode->setText(QString::number(found->code));
            fillGridPeykBar();
            txtPeykBar->clear();
            clearCourier();
            clearInvoice();
            // A courier with nothing out has no return to record.
            lblMsg->setText(returned > 0 ? t::kReturnRecorded : t::kNotFound);
            // Return mode lasts for one card; the next card scanned is held for dispatch again.
            chkBazgashtPeyk->setChecked(false);
            return;
        }
        m_courier = *found;
        txtCode->setText(QString::number(found->code));
        lblNamePayek->setText(found->name);
        txtMobilePayk->setText(found->mobile);
        txtPeykBar->clear();
        fillGridPeykBar();
        return;
    }
    // No courier held yet, or a text that is no invoice label: said on the
    // status line; nothing is recorded and a held courier stays.
    const CourierDispatch::InvoiceScan scanned = CourierDispatch::readInvoiceScan(text, m_courier.has_value());
    if (!scanned.refusal.isEmpty())
        return sayOnScanLine(scanned.refusal);
    const qint64 number = scanned.number;
    txtFactorBar->setText(QString::number(number));
    lblFactorBar->setText(QString::number(number));
    // Dereferencing m_courier relies on readInvoiceScan() having refused the text when no courier
    // is held; keep that check ahead of this call.
    const DispatchResult r = m_desk.dispatch(*m_courier, lblDate->text(), number, false);
    switch (r.outcome) {
    case DispatchResult::Outcome::NotFound:
        lblMsg->setText(t::kNotIdentified);
        txtPeykBar->clear();
        txtFactorBar->clear();
        // An unknown number also drops the courier, unlike the other two outcomes, which keep
        // m_courier so that several labels can follow one card.
        clearCourier();
        txtMobileMoshtari->clear();
        break;
    case DispatchResult::Outcome::AlreadyAssigned:
        lblMsg->setText(t::kAlreadyAssignedPrefix + r.assignedTo + t::kAlreadyAssignedSuffix);
        txtPeykBar->clear();
        clearInvoice();
        txtMobilePayk->clear();
        break;
    case DispatchResult::Outcome::Dispatched:
        txtMobileMoshtari->clear();
        // Takes the number from txtFactorBar, so it must run before that box is cleared below.
        lblMsg->setText(t::kRecordedPrefix + txtFactorBar->text() + t::kRecordedSuffix);
        lblName->setText(r.invoice.customer);
        lblAddress->setText(r.invoice.address);
        txtMobileMoshtari->setText(r.invoice.mobile);
        // The dispatch is recorded; a message that cannot be queued is reported on its own.
        m_desk.queueDispatchSms(r.invoice);
        fillGridPeykBar();
        txtFactorBar->clear();
        txtPeykBar->clear();
        break;
    }
    txtPeykBar->setFocus();
}

// Replaces m_listed and the grid together, because unassign() uses the grid's row number as an
// index into m_listed. By day, no courier is passed; by courier, the code in txtCode is, so "27"
// asks for 27 and an empty box for 0, not for all couriers.
void FrmPeykBarCodeNew::fillGridPeykBar()
{
    m_listed = optFactor->isChecked() ? m_desk.dayInvoices(lblDate->text(), std::nullopt)
                                      : m_desk.dayInvoices(lblDate->text(), txtCode->text().toLongLong()); // the code the scan wrote
    ui::fillGrid(GridPeykBar, listColumns(), m_listed);
    // The invoice's amount whole at the largest payable.
    ui::fitColumnTo(GridPeykBar, 6, 1500, {figures::longestText(figures::Kind::Total)});
}

void FrmPeykBarCodeNew::unassign()
{
    // currentRow() is -1 when nothing is selected; the id then stays an invalid QVariant and the
    // method ends before m_listed is indexed.
    const int row = GridPeykBar->currentRow();
    const QVariant id = row < 0 ? QVariant() : ui::gridValue(GridPeykBar, row, QStringLiteral("IdSefaresh"));
    if (id.isNull() || !id.isValid() || row >= m_listed.size())
        return;
    if (!ui::Messages::question(t::kUnassignQuestion, false))
        return;
    try {
        // The invoice as the list shows it.
        if (!m_desk.unassign(m_listed[row]))
            ui::Messages::refuse(t::kNotFound);
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
    }
    // Reached after success, a false result and a UserRefusal alike, so the list shows what is
    // stored now. Answering no to the question leaves it as it was.
    fillGridPeykBar();
}

} // namespace tarvelo::orders::couriers
