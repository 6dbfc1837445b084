#include "orders/Screens.h"

#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/classic/FrmSefaresh.h"
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/simple/FrmSefareshEsay.h"
#include "orders/tablet/FrmTablet600New.h"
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
    // The classic form: 1 takes orders, 2 shows only the order settings.
    ui::ScreenRegistry::instance().add(QStringLiteral("frmSefaresh"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        auto *form = new classic::FrmSefaresh(session, orderFormKind(mode), parent);
        if (!form->isReady()) {
            delete form;
            return nullptr;
        }
        form->setAttribute(Qt::WA_DeleteOnClose);
        return form;
    });
    // The list bar's tablet command; no right guards it.
    ui::ScreenRegistry::instance().add(QStringLiteral("frmTablet600New"), [](QWidget *parent, const QVariant &, Session &session) -> QWidget * {
        auto *form = new tablet::FrmTablet600New(session, parent);
        if (!form->isReady()) {
            // The user has no order settings; the warning has been shown.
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
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmSefareshEsay"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        auto *form = new FrmSefareshEsay(session, orderFormKind(mode), parent);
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
