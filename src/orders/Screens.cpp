#include "orders/Screens.h"

#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/main/FrmSefareshEsayBig.h"

#include <QVariantMap>

namespace tarvelo::orders {

void registerScreens()
{
    ui::ScreenRegistry::instance().add(QStringLiteral("FrmSefareshEsayBig"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        const int kind = mode.typeId() == QMetaType::QVariantMap ? mode.toMap().value(QStringLiteral("OrderFormKind")).toInt()
                                                                 : mode.toInt();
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
