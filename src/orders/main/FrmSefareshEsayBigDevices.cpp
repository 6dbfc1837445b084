// The main order form's incoming calls, customer register, card reader,
// staff-guest controls and mouse wheel: what the window starts when it opens
// and how it answers the caller-ID frame.
#include "orders/main/FrmSefareshEsayBig.h"

#include "callerid/calllist/FraCaller.h"
#include "callerid/core/CallList.h"
#include "common/core/AppError.h"
#include "common/serial/SerialPort.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/OrderFormStartup.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <memory>

namespace tarvelo::orders {

namespace {

QString s(const char *t) { return QString::fromLatin1(t); }

// Software switches, by their Res_tblSetSoft column.
const QString kCentralCallerId = QStringLiteral("chk19");
const QString kStaffGuestPrices = QStringLiteral("chk21");

// Scrolls a grid one page per wheel step under the pointer.
class PageByWheel : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto *grid = qobject_cast<QAbstractScrollArea *>(watched->parent());
        if (!grid)
            return false;
        const int delta = static_cast<QWheelEvent *>(event)->angleDelta().y();
        if (delta == 0)
            return false;
        grid->verticalScrollBar()->triggerAction(delta > 0 ? QAbstractSlider::SliderPageStepSub
                                                           : QAbstractSlider::SliderPageStepAdd);
        return true;
    }
};

} // namespace

QWidget *FrmSefareshEsayBig::buildCallerFrame()
{
    FraCaller = new callerid::FraCaller(m_session, this);
    // The call list keeps its designed height (2475 twips); the order lines take the rest.
    FraCaller->setMaximumHeight(logicalDpiY() * 2475 / 1440);
    connect(FraCaller, &callerid::FraCaller::takeCallRequested, this,
            [this](const callerid::ListedCall &call) { ui::guarded(s(" cmdSefaresh_Click "), [&] { takeCall(call); }); });
    connect(FraCaller, &callerid::FraCaller::registerCallerRequested, this,
            [this](const QString &number, qint64 knownCode) {
                ui::guarded(s(" cmdEshterak_Click "), [&] { registerCaller(number, knownCode); });
            });
    connect(FraCaller, &callerid::FraCaller::settingsRequested, this, [this] {
        ui::guarded(s(" cmdSetCaller_Click "), [this] {
            std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(s("FrmCallerID"), m_session, this,
                                                                             QVariantMap{{s("CallerIdFormMode"), 2}}));
            if (auto *dialog = qobject_cast<QDialog *>(w.get()))
                dialog->exec();
            else
                ui::Messages::info(ui::kNotAvailable);
        });
    });
    return FraCaller;
}

void FrmSefareshEsayBig::startCallerId()
{
    FraCaller->setScreenDate(lblDate->text());
    const bool central = m_session.settings.flag(kCentralCallerId);
    // Without the central settings row the window works on; calls are
    // still listed from the log.
    const bool centralReady = central && OrderFormStartup(m_session).centralCallerIdReady();
    if (central && !centralReady)
        ui::Messages::refuse(texts::kCallerIdNotSet);
    FraCaller->load();
    // With the call list shown above the order, the lines give up rows so
    // the order's column stays within a 768-pixel screen.
    if (!FraCaller->isHidden())
        ui::keepRowsInView(GridMaster, 4);
    // A further window for calls that arrive during an order: in central
    // mode, or when this workstation has no caller-ID box (its frame gives
    // its room to the order lines).
    if (centralReady || (!central && FraCaller->isHidden()))
        cmdNewForm->show();
}

void FrmSefareshEsayBig::takeCall(const callerid::ListedCall &call)
{
    switch (callerid::takeCallAction(m_newMode, readNumber(cmbSabtCode->currentText()), m_draft.hasItems())) {
    case callerid::TakeCallAction::OpenAnotherForm:
        // The simple form has one order window: the call waits in the list.
        if (m_draft.policy().busyCallWarns) {
            ui::Messages::warning(texts::kOrderInProgress);
            return;
        }
        // The call waits in the list for the new window.
        openNewForm();
        return;
    case callerid::TakeCallAction::Ignore:
        return;
    case callerid::TakeCallAction::StartNewAndTake:
        newOrder();
        break;
    case callerid::TakeCallAction::TakeHere:
        break;
    }
    if (call.recognised()) {
        cmbSabtCode->setEditText(call.code);
        lookUpCustomer();
    } else {
        cmbSabtCode->setEditText(s("1"));
        lookUpCustomer();
        txtAddress->setText(callerid::addressWithCaller(txtAddress->text(), call.number));
    }
    FraCaller->callTaken();
}

void FrmSefareshEsayBig::registerCaller(const QString &number, qint64)
{
    const QVariantMap mode{{s("CustomerPickMode"), 0},
                           {s("CustomerFormCaller"), 10},
                           {s("IncomingTelNumber"), number},
                           {s("CallerCustomerCode"), 0}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(s("frmMoshtari"), m_session, this, mode));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    const qint64 code = w->property("CallerCustomerCode").toLongLong();
    if (code <= 0)
        return;
    if (!isEntering())
        newOrder();
    cmbSabtCode->setEditText(QString::number(code));
    lookUpCustomer();
}

void FrmSefareshEsayBig::prepareStaffGuestControls()
{
    const bool staffGuest = m_session.settings.flag(kStaffGuestPrices);
    NoKart->setVisible(staffGuest);
    cmdOSK->setEnabled(!staffGuest);
    cmdKarmandi->setVisible(staffGuest);
}

void FrmSefareshEsayBig::pageGridsByWheel()
{
    auto *paging = new PageByWheel(this);
    QList<QTableWidget *> grids{GridMaster, GridGhaza, FraCaller->GridId};
    for (QTableWidget *g : GridDaste)
        grids << g;
    for (QTableWidget *g : grids)
        if (g)
            g->viewport()->installEventFilter(paging);
}

bool FrmSefareshEsayBig::closeIfScratchOutdated()
{
    if (!m_session.connections.has(db::Role::Scratch) || !OrderFormStartup(m_session).scratchOutdated())
        return false;
    m_ready = false;
    if (!m_draft.policy().endProgramOnOutdatedScratch) {
        ui::Messages::info(texts::kScratchOutdated);
        return true;
    }
    // Made by an older version: the next login makes it afresh.
    OrderFormStartup::discardScratch(m_session);
    ui::Messages::info(texts::kScratchOutdated);
    QCoreApplication::exit(0);
    return true;
}

} // namespace tarvelo::orders
