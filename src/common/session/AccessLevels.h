#pragma once
#include "common/core/WriteRight.h"

#include <QString>
#include <array>

namespace tarvelo {

// The user's level per feature 0..40 (no access, view only, edit, full
// access; 5 when the feature has no ticked entry). Derived at login from the
// access tree; every command and every service that changes data asks here.
// Levels never loaded give no access, so a session whose rights were never
// read passes no check.
class AccessLevels {
public:
    static constexpr int kFeatureCount = 41;
    static constexpr int kFull = 5;

    AccessLevels() { m_levels.fill(0); }
    // Every feature at `level`, as a test fixture grants its manager.
    static AccessLevels all(int level);
    int level(int feature) const;
    void setLevel(int feature, int level);
    // At least `minimum` for `feature`.
    bool allows(int feature, int minimum) const { return level(feature) >= minimum; }
    // At least `right`'s level for its feature: whether grant() would give leave.
    bool allows(const WriteRight &right) const { return allows(right.feature(), right.level()); }
    // Throws UserRefusal with `refusal` when the level is below `minimum`.
    void require(int feature, int minimum, const QString &refusal = defaultRefusal()) const;

    // Leave for a write that needs `right`: refused with its text, before
    // anything is written, when the level is below the right's.
    Grant grant(const WriteRight &right) const;

    static QString defaultRefusal();

private:
    std::array<int, kFeatureCount> m_levels{};
};

} // namespace tarvelo
