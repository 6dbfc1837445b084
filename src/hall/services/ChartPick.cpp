/*
 * Runs the registered account picker as a modal dialog and returns the choice as an optional
 * value. The two sides share no type: the request code goes in through the argument map, and the
 * choice comes back through properties read by name.
 */
#include "hall/services/ChartPick.h"

#include "common/ui/ScreenRegistry.h"

#include <QDialog>
#include <QVariantMap>

#include <memory>

namespace tarvelo::hall {

std::optional<PickedAccount> pickFromChart(Session &session, QWidget *parent, int requestCode)
{
    // Owned here although it has a parent, so the dialog goes on return and not with the parent.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmViewCode"), session, parent,
                                                                      QVariantMap{{QStringLiteral("RequestCode"), requestCode}}));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog)
        return std::nullopt;
    dialog->exec();
    const QVariant code = dialog->property("pickedCode");
    if (!code.isValid() || code.toString().isEmpty())
        return std::nullopt;
    return PickedAccount{code.toString(), dialog->property("pickedDescription").toString()};
}

} // namespace tarvelo::hall
