#include "common/session/AccessLevels.h"
#include "common/core/AppError.h"

namespace tarvelo {

AccessLevels AccessLevels::all(int level)
{
    AccessLevels a;
    a.m_levels.fill(level);
    return a;
}

int AccessLevels::level(int feature) const
{
    if (feature < 0 || feature >= kFeatureCount)
        return 0;
    return m_levels[size_t(feature)];
}

void AccessLevels::setLevel(int feature, int level)
{
    if (feature < 0 || feature >= kFeatureCount)
        return;
    m_levels[size_t(feature)] = level;
}

void AccessLevels::require(int feature, int minimum, const QString &refusal) const
{
    if (!allows(feature, minimum))
        throw UserRefusal(refusal);
}

Grant AccessLevels::grant(const WriteRight &right) const
{
    const bool granted = allows(right);
    Grant::noteAsked({&right, OpenWrite::Count, granted});
    if (!granted)
        throw UserRefusal(right.refusal());
    return Grant(right);
}

QString AccessLevels::defaultRefusal() { return QStringLiteral("گزينه انتخابي براي كاربر جاري فعال نمي باشد"); }

} // namespace tarvelo
