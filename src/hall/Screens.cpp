#include "hall/Screens.h"
#include "hall/accounting/frmTalaAcc.h"
#include "hall/contracts/FrmTalaQarardad.h"
#include "hall/guest/FrmGuest.h"
#include "hall/printouts/GuestLayouts.h"
#include "hall/calendar/FrmTalarTaqvim.h"
#include "hall/packages/frmTalarMenu.h"
#include "hall/receipts/FrmTalarCur.h"
#include "hall/printouts/ContractLayouts.h"
#include "hall/printouts/HallLayouts.h"
#include "hall/printouts/ReservationReport.h"
#include "hall/reservations/frmRezerv.h"
#include "hall/supply/FrmGharardadNew.h"
#include "hall/services/FrmTalaRadirada.h"

#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QVariantMap>

#include <functional>

namespace tarvelo::hall {

namespace {
// The value `name` among the mode values the shell handed over.
QVariant modeValue(const QVariant &mode, const QString &name)
{
    if (mode.typeId() == QMetaType::QVariantMap)
        return mode.toMap().value(name);
    return mode;
}

// A filled layout in its preview window, after the warnings its fill raised
// (for the layouts that raise any). The window lays the layout out page by
// page; its fill has run once the window exists.
template <class Layout>
QWidget *previewOf(std::unique_ptr<Layout> layout, QWidget *parent)
{
    Layout *filled = layout.get();
    auto *preview = new report::PreviewWindow(std::move(layout), parent);
    if constexpr (requires { filled->warnings(); })
        for (const QString &w : filled->warnings())
            ui::Messages::warning(w);
    return preview;
}
// The contract a window over it writes the lines of, as the form that
// opened it shows it; opened without one, it shows no stored version and
// writes no line.
SharedContract shownContract(const QVariantMap &mode)
{
    if (SharedContract shown = mode.value(kShownContractKey).value<SharedContract>())
        return shown;
    return shareContract(mode.value(QStringLiteral("CurrentHallContractId")).toLongLong(), std::nullopt);
}
} // namespace

void registerScreens()
{
    auto &registry = ui::ScreenRegistry::instance();
    registry.add(QStringLiteral("FrmTalarTaqvim"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return new FrmTalarTaqvim(session, modeValue(mode, QStringLiteral("CalendarMode")).toInt(), parent);
    });
    registry.add(QStringLiteral("frmTalarMenu"),
                 [](QWidget *parent, const QVariant &, Session &session) -> QWidget * { return new frmTalarMenu(session, parent); });
    registry.add(QStringLiteral("FrmTalaRadirada"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const QVariantMap m = mode.typeId() == QMetaType::QVariantMap ? mode.toMap() : QVariantMap{{QStringLiteral("HallServicesFormMode"), mode}};
        return new FrmTalaRadirada(session, m.value(QStringLiteral("HallServicesFormMode")).toInt(), shownContract(m), parent);
    });
    // Empty (mode 1) or, from the calendar's day list, on one contract (mode 2).
    registry.add(QStringLiteral("FrmTalaQarardad"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return new FrmTalaQarardad(session, modeValue(mode, QStringLiteral("HallContractFormMode")).toInt(),
                                   mode.toMap().value(QStringLiteral("ContractId")).toLongLong(), parent);
    });
    registry.add(QStringLiteral("frmTalaAcc"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return new frmTalaAcc(session, modeValue(mode, QStringLiteral("HallAccountingFormMode")).toInt(), parent);
    });
    // Opened by the contract form on the contract it shows.
    registry.add(QStringLiteral("FrmTalarCur"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const QVariantMap m = mode.toMap();
        ReceiptsContext context;
        context.contractId = m.value(QStringLiteral("CurrentHallContractId")).toLongLong();
        context.partyCode = m.value(QStringLiteral("HallPaymentPartyCode")).toDouble();
        context.partyName = m.value(QStringLiteral("HallPaymentPartyName")).toString();
        context.numberText = m.value(QStringLiteral("NumQar")).toString();
        context.runDateText = m.value(QStringLiteral("DateQar")).toString();
        context.contract = shownContract(m);
        return new FrmTalarCur(session, context, parent);
    });
    // The contract printouts take the contract form's print value.
    for (const QString &name : contractLayoutNames())
        registry.add(name, [name](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
            return previewOf(makeContractLayout(name, session.main(), session.restaurantName, ContractPrint::fromValue(mode)), parent);
        });
    registry.add(QStringLiteral("RepTalarQarar8_1"), [](QWidget *parent, const QVariant &, Session &) -> QWidget * {
        return previewOf(std::make_unique<RepTalarQarar8_1>(), parent);
    });
    registry.add(QStringLiteral("RepTalarQarar2"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return previewOf(std::make_unique<RepTalarQarar2>(session.main(), session.restaurantName, session.userCode, ContractPrint::fromValue(mode)),
                         parent);
    });
    // The contract's menu lines (from the contract form) or a package's dishes (from the packages form).
    registry.add(QStringLiteral("RepTalarMenu"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const QVariantMap m = mode.toMap();
        const MenuPrintout menu = m.contains(QStringLiteral("IdMenu"))
                                      ? MenuPrintout::ofPackage(session.main(), m.value(QStringLiteral("IdMenu")).toLongLong())
                                      : MenuPrintout::ofContract(session.main(), m.value(QStringLiteral("CurrentHallContractId")).toLongLong(),
                                                                 m.value(QStringLiteral("SelectMenu")).toString());
        return previewOf(std::make_unique<RepTalarMenu>(session.restaurantName, menu), parent);
    });
    registry.add(QStringLiteral("FrmGharardadNew"),
                 [](QWidget *parent, const QVariant &, Session &session) -> QWidget * { return new FrmGharardadNew(session, parent); });
    registry.add(QStringLiteral("frmRezerv"),
                 [](QWidget *parent, const QVariant &, Session &session) -> QWidget * { return new frmRezerv(session, parent); });
    // Opened by the sales report chooser with its boxes' values.
    registry.add(QStringLiteral("RepNewRezerv01"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return previewOf(std::make_unique<RepNewRezerv01>(session.main(), session.restaurantName, session.workingDate,
                                                          ReservationReportChoice::fromValue(mode)),
                         parent);
    });
    // The guest house: the mode comes from the command that opens it.
    registry.add(QStringLiteral("FrmGuest"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return new FrmGuest(session, modeValue(mode, QStringLiteral("GuestFormMode")).toInt(), parent);
    });
    // Opened by the guest screen's print button with its report boxes' values.
    for (const QString &name : {QStringLiteral("RptGuest"), QStringLiteral("RptGuestHazineh")})
        registry.add(name, [name](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
            GuestReportFilter filter = GuestReportFilter::fromValue(mode);
            filter.charges = name == QStringLiteral("RptGuestHazineh");
            return previewOf(std::make_unique<GuestReportLayout>(session, filter), parent);
        });
    for (const bool full : {true, false})
        registry.add(full ? QStringLiteral("RepTalarQarar") : QStringLiteral("RepTalarQararKh"),
                     [full](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
                         return previewOf(std::make_unique<RepTalarQararList>(session, ContractListFilter::fromValue(mode), full), parent);
                     });
}

} // namespace tarvelo::hall
