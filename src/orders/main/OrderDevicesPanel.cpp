#include "orders/main/OrderDevicesPanel.h"

#include "callerid/calllist/FraCaller.h"
#include "callerid/core/CallList.h"
#include "callerid/core/CallerIdSettings.h"
#include "common/serial/SerialPort.h"
#include "common/ui/CardReaderSwitch.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "orders/core/OrderFormStartup.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/CardReaderPort.h"

#include <QAbstractScrollArea>
#include <QDialog>
#include <QLayout>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace tarvelo::orders {

namespace {

// Software switches, by their Res_tblSetSoft column.
const QString kCentralCallerId = QStringLiteral("chk19");
const QString kCardReaderA = QStringLiteral("chk13");
const QString kCardReaderB = QStringLiteral("chk15");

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

OrderDevicesPanel::OrderDevicesPanel(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel is as tall as the call list and no taller.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_caller = new callerid::FraCaller(m_session, this);
    // The call list keeps its designed height (2475 twips); the order lines take the rest.
    m_caller->setMaximumHeight(logicalDpiY() * 2475 / 1440);
    // The order form's column gives the margins: the list's own would make
    // its row of buttons, with card orders on, wider than a 1024-pixel screen.
    if (QLayout *own = m_caller->layout())
        own->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(m_caller->sizePolicy());
    layout->addWidget(m_caller);
    // A call list hidden (no caller-ID box, or a screen without one) leaves no room behind.
    m_caller->installEventFilter(this);

    connect(m_caller, &callerid::FraCaller::takeCallRequested, this, [this](const callerid::ListedCall &call) {
        ui::guarded(QStringLiteral(" cmdSefaresh_Click "), [&] { takeCall(call); });
    });
    connect(m_caller, &callerid::FraCaller::registerCallerRequested, this, [this](const QString &number, qint64 knownCode) {
        ui::guarded(QStringLiteral(" cmdEshterak_Click "), [&] { registerCaller(number, knownCode); });
    });
    connect(m_caller, &callerid::FraCaller::settingsRequested, this, [this] {
        ui::guarded(QStringLiteral(" cmdSetCaller_Click "), [this] {
            std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(
                QStringLiteral("FrmCallerID"), m_session, window(), QVariantMap{{QStringLiteral("CallerIdFormMode"), 2}}));
            if (auto *dialog = qobject_cast<QDialog *>(w.get()))
                dialog->exec();
            else
                ui::Messages::info(ui::kNotAvailable);
        });
    });
}

bool OrderDevicesPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_caller) {
        if (event->type() == QEvent::HideToParent) {
            hide();
            fitOrderLines();
        } else if (event->type() == QEvent::ShowToParent) {
            show();
            fitOrderLines();
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool OrderDevicesPanel::startCallerId(const QString &screenDate, QTableWidget *orderLines)
{
    m_caller->setScreenDate(screenDate);
    const bool central = m_session.settings.flag(kCentralCallerId);
    // Without the central settings row the window works on; calls are
    // still listed from the log.
    const bool centralReady = central && OrderFormStartup(m_session).centralCallerIdReady();
    if (central && !centralReady)
        ui::Messages::refuse(texts::kCallerIdNotSet);
    m_orderLines = orderLines;
    m_caller->load();
    fitOrderLines();
    // In central mode, or when this workstation has no caller-ID box (its
    // frame gives its room to the order lines).
    return centralReady || (!central && m_caller->isHidden());
}

void OrderDevicesPanel::fitOrderLines()
{
    if (!m_orderLines)
        return;
    if (m_caller->isHidden()) {
        keepRowsOfOrderLines(ui::kMainGridRows, ui::kMainGridRows);
        return;
    }
    // With the call list shown above the order, at opening or once its key
    // starts the caller ID, the lines give up rows, four kept where the
    // desktop has the room and fewer where its panel takes more, so the
    // order's column, its totals and keys with it, stays on the desktop.
    // A form not yet on screen gives them up as it is fitted to the desktop.
    keepRowsOfOrderLines(kRowsBesideCalls, 1);
    if (window()->isVisible())
        ui::giveRowsToDesktop(window());
}

void OrderDevicesPanel::keepRowsOfOrderLines(int rows, int fewest)
{
    ui::letRowsGiveWay(m_orderLines, rows, fewest);
    // Every layout up to the window counts the new rows at once: a call list
    // shown next is placed at once too, and would otherwise be measured
    // beside the lines' old rows, the window growing past the desktop.
    for (QWidget *w = m_orderLines->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (QLayout *l = w->layout())
            l->invalidate();
        w->updateGeometry();
    }
}

void OrderDevicesPanel::startSerialCallerId()
{
    // The order lines give up their rows first, so the window never needs
    // more room than the desktop has on the way: the reader, as it starts,
    // shows the call list it reads into, and the lines take back the rows
    // the desktop has room for once it shows.
    if (m_orderLines && m_caller->isHidden())
        keepRowsOfOrderLines(1, 1);
    if (!m_caller->readerRunning())
        m_caller->startReader();
    // Shown whether it reads now or already did; the box may be switched off in the settings.
    m_caller->show();
}

void OrderDevicesPanel::startCardReader(bool onlyWhenPortNamed)
{
    if (onlyWhenPortNamed) {
        if (!serial::isPortNamed(1))
            return;
    } else if (!m_session.settings.flag(kCardReaderA) && !m_session.settings.flag(kCardReaderB)) {
        return;
    }
    m_cardReader = new CardReaderPort(this);
    m_cardReader->orderOpen = [this] { return orderOpen(); };
    m_cardReader->swiped = [this](const QString &id) {
        ui::guarded(QStringLiteral(" Timer2_Timer "), [this, &id] { swiped(id); });
    };
    // The caller-ID box's port is never taken; a reader that cannot be
    // opened is reported once per run, and the form works without it.
    ui::startReaderQuietly(1, callerid::callerIdUsesPort(m_session.main(), 1), [this] { m_cardReader->open(); });
}

void OrderDevicesPanel::pageByWheel(const QList<QTableWidget *> &grids)
{
    auto *paging = new PageByWheel(this);
    for (QTableWidget *g : grids)
        if (g)
            g->viewport()->installEventFilter(paging);
}

} // namespace tarvelo::orders
