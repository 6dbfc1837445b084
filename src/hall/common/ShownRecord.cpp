#include "hall/common/ShownRecord.h"

#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"

namespace tarvelo::hall {

bool mayWrite(const Session &session, int feature, int level, const QString &refusal)
{
    if (session.access.allows(feature, level))
        return true;
    ui::Messages::info(refusal);
    return false;
}

bool writeShownRecord(const std::function<void()> &write, const std::function<void()> &showStored)
{
    try {
        write();
        return true;
    } catch (const UserRefusal &e) {
        if (e.text() != db::texts::kChangedElsewhere)
            throw;
        ui::Messages::warning(e.text());
        showStored();
        return false;
    }
}

} // namespace tarvelo::hall
