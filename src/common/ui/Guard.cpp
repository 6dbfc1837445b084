#include "common/ui/Guard.h"
#include "common/core/AppError.h"
#include "common/ui/Messages.h"

namespace tarvelo::ui {

bool guarded(const QString &label, const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const UserRefusal &r) {
        Messages::refuse(r.text());
    } catch (const AppError &e) {
        Messages::error(e.number(), label, e.description());
    } catch (const std::exception &e) {
        Messages::error(errors::General, label, QString::fromUtf8(e.what()));
    }
    return false;
}

} // namespace tarvelo::ui
