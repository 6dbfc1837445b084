/*
 * Looks up the holder under the guard and passes it on only after the guard has returned, so an
 * error thrown by `found` is not caught here.
 */
#include "common/ui/CardHolderLookup.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

namespace tarvelo::ui {

void lookUpCardHolder(const QString &handler, const std::function<std::optional<qint64>()> &lookup,
                      const QString &unknownText, const std::function<void(qint64)> &found)
{
    std::optional<qint64> holder;
    if (!guarded(handler, [&] { holder = lookup(); }))
        return;
    if (!holder) {
        Messages::refuse(unknownText);
        return;
    }
    found(*holder);
}

} // namespace tarvelo::ui
