#include "orders/Screens.h"

#include "app/definitions/CustomerCredit.h"
#include "app/shell/OrderFormChoice.h"
#include "common/maintenance/managedata/DataDeletion.h"
#include "common/maintenance/remote/RemoteOrderExchange.h"
#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/canteen/frmTablet600.h"
#include "orders/classic/FrmSefaresh.h"
#include "orders/core/HandheldOrder.h"
#include "orders/core/OrderFlags.h"
#include "orders/core/YearOrders.h"
#include "orders/couriers/FrmPeyk.h"
#include "orders/couriers/FrmPeykBarCodeNew.h"
#include "orders/dining/FrmSefareshEsayBigSalon.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/payment/FrmInterItem.h"
#include "orders/simple/FrmSefareshEsay.h"
#include "orders/tablet/FrmTablet600New.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"

#include <QVariantMap>

#include <functional>

namespace tarvelo::orders {

namespace {

int orderFormKind(const QVariant &mode)
{
    return mode.typeId() == QMetaType::QVariantMap ? mode.toMap().value(QStringLiteral("OrderFormKind")).toInt() : mode.toInt();
}

// Every order screen opens the same way: a screen that is not ready (no
// order settings for the user, an outdated scratch database) has told the
// user why and is not shown.
template <typename Form>
void addOrderScreen(const char *name, std::function<Form *(QWidget *parent, const QVariant &mode, Session &session)> make)
{
    ui::ScreenRegistry::instance().add(QString::fromLatin1(name), [make](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        Form *form = make(parent, mode, session);
        if (!form->isReady()) {
            delete form;
            return nullptr;
        }
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    });
}

} // namespace

void registerScreens()
{
    // Orders brought in from the handhelds are priced and saved as every other order.
    maintenance::setRemoteOrderStore(&storeHandheldOrder);
    // A past year's orders, and all orders, are deleted by the order core, the order row's one writer.
    maintenance::setYearOrdersDeleter(&deleteOrdersOfYear);
    maintenance::setOrdersEmptier(&emptyOrders);
    // A customer's account settles his unpaid orders through the order core.
    app::definitions::setUnpaidOrderSettler(&settleUnpaidOnAccount);
    // The classic form: 1 takes orders, 2 shows only the order settings.
    addOrderScreen<classic::FrmSefaresh>("frmSefaresh", [](QWidget *parent, const QVariant &mode, Session &session) {
        return new classic::FrmSefaresh(session, orderFormKind(mode), parent);
    });
    // The list bar's tablet command; no right guards it.
    addOrderScreen<tablet::FrmTablet600New>("frmTablet600New", [](QWidget *parent, const QVariant &, Session &session) {
        return new tablet::FrmTablet600New(session, parent);
    });
    addOrderScreen<frmTablet600>("frmTablet600", [](QWidget *parent, const QVariant &, Session &session) {
        return new frmTablet600(session, parent);
    });
    addOrderScreen<FrmSefareshEsayBigSalon>("FrmSefareshEsayBigSalon", [](QWidget *parent, const QVariant &mode, Session &session) {
        // Opened from its own command: the layout is the one the user's order settings choose.
        int kind = orderFormKind(mode);
        if (kind == 0)
            kind = app::shell::OrderFormChoice::choose(session.main(), session.userCode, false).formKind;
        return new FrmSefareshEsayBigSalon(session, kind, parent);
    });
    addOrderScreen<FrmSefareshEsayBigBiron>("FrmSefareshEsayBigBiron", [](QWidget *parent, const QVariant &mode, Session &session) {
        return new FrmSefareshEsayBigBiron(session, orderFormKind(mode), parent);
    });
    addOrderScreen<FrmSefareshEsay>("FrmSefareshEsay", [](QWidget *parent, const QVariant &mode, Session &session) {
        return new FrmSefareshEsay(session, orderFormKind(mode), parent);
    });
    addOrderScreen<FrmSefareshEsayBig>("FrmSefareshEsayBig", [](QWidget *parent, const QVariant &mode, Session &session) {
        return new FrmSefareshEsayBig(session, orderFormKind(mode), parent);
    });
    // Card terminals and the payment split of one invoice; the split writes the invoice's money through the order core.
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmInterItem"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        if (mode.typeId() != QMetaType::QVariantMap)
            return new payment::FrmInterItem(session, mode.isValid() ? mode.toInt() : payment::FrmInterItem::Terminals, {}, parent);
        const QVariantMap m = mode.toMap();
        const SplitInvoice invoice{m.value(QStringLiteral("SelectedFactorId")).toLongLong(),
                                   m.value(QStringLiteral("SplitInvoiceNumber")).toLongLong(),
                                   m.value(QStringLiteral("SplitInvoiceDate")).toString(),
                                   m.value(QStringLiteral("SplitInvoiceAmount")).toDouble(),
                                   m.value(QStringLiteral("SplitInvoicePayable"), -1).toDouble()};
        auto *form = new payment::FrmInterItem(session, m.value(QStringLiteral("InterItemFormMode"), 1).toInt(), invoice, parent);
        if (m.contains(QStringLiteral("OpenerTerminal")))
            form->setCloseWrite(m.value(QStringLiteral("OpenerTerminal")).toString(),
                                m.value(QStringLiteral("OnlyWhenReceived")).toBool());
        return form;
    });
    // The courier screens write the invoice's courier and settle it through the order core.
    ui::ScreenRegistry::instance().add(QStringLiteral("frmPeyk"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // The main window's commands give the mode alone; the order forms a request with their invoice.
        QVariantMap request = mode.toMap();
        if (request.isEmpty() && mode.isValid())
            request.insert(QStringLiteral("PeykFormMode"), mode.toInt());
        return new couriers::FrmPeyk(session, request, parent);
    });
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmPeykBarCodeNew"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        return new couriers::FrmPeykBarCodeNew(session, parent);
    });
}

} // namespace tarvelo::orders
