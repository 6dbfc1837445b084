/*
 * Decides after each dialled digit whether an outgoing call must be cut.
 */
#include "callerid/core/Barring.h"

namespace tarvelo::callerid {

bool mustCutLine(const QString &dialled, const QStringList &barred, const QStringList &allowed)
{
    for (const QString &prefix : barred) {
        if (prefix.isEmpty() || !dialled.startsWith(prefix))
            continue;
        // With "09" barred and "0912" allowed, "091" may go on, while "0913" and "09125" are cut.
        // The test does not depend on the prefix, so the first barred match settles the answer.
        for (const QString &number : allowed)
            if (!number.isEmpty() && number.startsWith(dialled))
                return false;
        return true;
    }
    return false;
}

} // namespace tarvelo::callerid
