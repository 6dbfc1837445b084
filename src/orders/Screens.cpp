#include "orders/Screens.h"

#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"
#include "app/shell/OrderFormChoice.h"
#include "orders/canteen/frmTablet600.h"
#include "orders/dining/FrmSefareshEsayBigSalon.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/takeaway/FrmSefareshEsayBigBiron.h"

#include <QVariantMap>

namespace tarvelo::orders {

namespace {

int orderFormKind(const QVariant &mode)
{
    return mode.typeId() == QMetaType::QVariantMap ? mode.toMap().value(QStringLiteral("OrderFormKind")).toInt() : mode.toInt();
}

} // namespace

void registerScreens()
{
    ui::ScreenRegistry::instance().add(QStringLiteral("frmTablet600"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        auto *form = new frmTablet600(session, parent);
        if (!form->isReady()) {
            delete form;
            return nullptr;
        }
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    });
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmSefareshEsayBigSalon"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // Opened from its own command: the layout is the one the user's order settings choose.
        int kind = orderFormKind(mode);
        if (kind == 0)
            kind = app::shell::OrderFormChoice::choose(session.main(), session.userCode, false).formKind;
        auto *form = new FrmSefareshEsayBigSalon(session, kind, parent);
        if (!form->isReady()) {
            delete form;
            return nullptr;
        }
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    });
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmSefareshEsayBigBiron"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        auto *form = new FrmSefareshEsayBigBiron(session, orderFormKind(mode), parent);
        if (!form->isReady()) {
            delete form;
            return nullptr;
        }
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    });
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmSefareshEsayBig"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const int kind = orderFormKind(mode);
        auto *form = new FrmSefareshEsayBig(session, kind, parent);
        if (!form->isReady()) {
            // The user has no order settings; the message has been shown.
            delete form;
            return nullptr;
        }
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    });
}

} // namespace tarvelo::orders
