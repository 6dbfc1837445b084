#include "hall/Screens.h"
#include "hall/accounting/frmTalaAcc.h"
#include "hall/contracts/FrmTalaQarardad.h"
#include "hall/calendar/FrmTalarTaqvim.h"
#include "hall/packages/frmTalarMenu.h"
#include "hall/receipts/FrmTalarCur.h"
#include "hall/services/FrmTalaRadirada.h"

#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"

#include <QVariantMap>

namespace tarvelo::hall {

namespace {
// The value `name` among the mode values the shell handed over.
QVariant modeValue(const QVariant &mode, const QString &name)
{
    if (mode.typeId() == QMetaType::QVariantMap)
        return mode.toMap().value(name);
    return mode;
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
        return new FrmTalaRadirada(session, m.value(QStringLiteral("HallServicesFormMode")).toInt(),
                                   m.value(QStringLiteral("CurrentHallContractId")).toLongLong(), parent);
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
        return new FrmTalarCur(session, context, parent);
    });
}

} // namespace tarvelo::hall
