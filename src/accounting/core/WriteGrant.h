#pragma once
#include "common/core/AppError.h"
#include "common/session/AccessLevels.h"

#include <optional>

namespace tarvelo::accounting::core {

// The grant of `right`, or nothing with its refusal in `refusal`: for a
// write that reports a refusal in its result instead of throwing it.
inline std::optional<Grant> grantOrRefusal(const AccessLevels &access, const WriteRight &right, QString &refusal)
{
    try {
        return access.grant(right);
    } catch (const UserRefusal &r) {
        refusal = r.text();
        return std::nullopt;
    }
}

} // namespace tarvelo::accounting::core
