/*
 * Registers the stock screens by name, each with a function that builds the form when it is asked
 * for. The opener's mode is turned into the form's own argument here, so the forms themselves
 * never see the QVariant.
 */
#include "stock/Screens.h"
#include "common/ui/ScreenRegistry.h"
#include "stock/documents/frmAnbarAsnad.h"
#include "stock/goods/frmAnbarKala.h"
#include "stock/production/FrmAnaliz.h"
#include "stock/production/FrmGheaymat.h"
#include "stock/production/frmTolid.h"
#include "stock/report/FrmAnbarRep.h"

#include <QVariantMap>

namespace tarvelo::stock {

namespace {

// Accepts a mode in two shapes: a map of named values, from which `global` is picked, or a single
// plain value. A missing key, an invalid variant or text that is no number all give 0.
int modeOf(const QVariant &mode, const char *global)
{
    if (mode.typeId() == QMetaType::QVariantMap)
        return mode.toMap().value(QString::fromLatin1(global), 0).toInt();
    return mode.isValid() ? mode.toInt() : 0;
}

} // namespace

void registerScreens()
{
    auto &registry = ui::ScreenRegistry::instance();
    registry.add(QStringLiteral("frmAnbarKala"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return new frmAnbarKala(session, modeOf(mode, "AnbarKalaFormMode"), parent);
    });
    // A mode that is not a map converts to an empty one, so a plain number opens the purchase
    // form.
    registry.add(QStringLiteral("frmAnbarAsnad"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        // The opener sets one kind on; purchase unless consumption is.
        const bool consumption = mode.toMap().value(QStringLiteral("AnbarDocIsConsumption")).toInt() != 0;
        return new frmAnbarAsnad(session, consumption ? DocumentKind::Consumption : DocumentKind::Purchase, parent);
    });
    registry.add(QStringLiteral("FrmAnbarRep"), [](QWidget *parent, const QVariant &mode, Session &session) -> QWidget * {
        return new FrmAnbarRep(session, modeOf(mode, "AnbarRepFormMode"), parent);
    });
    // This screen and the two below take no mode; one that is passed is ignored.
    registry.add(QStringLiteral("frmTolid"),
                 [](QWidget *parent, const QVariant &, Session &session) -> QWidget * { return new frmTolid(session, parent); });
    registry.add(QStringLiteral("FrmAnaliz"),
                 [](QWidget *parent, const QVariant &, Session &session) -> QWidget * { return new FrmAnaliz(session, parent); });
    registry.add(QStringLiteral("FrmGheaymat"),
                 [](QWidget *parent, const QVariant &, Session &session) -> QWidget * { return new FrmGheaymat(session, parent); });
}

} // namespace tarvelo::stock
