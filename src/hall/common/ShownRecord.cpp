/*
 * Answers whether the session's access reaches a level, and tells the user the caller's refusal
 * when it doesn't.
 */
#include "hall/common/ShownRecord.h"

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

} // namespace tarvelo::hall
