#include "common/session/Session.h"
#include "common/core/AppError.h"

namespace tarvelo {
namespace {
Session *g_session = nullptr;
}

Session &Session::current()
{
    if (!g_session)
        throw AppError(91, QStringLiteral("Object variable or With block variable not set"));
    return *g_session;
}

void Session::setCurrent(Session *session) { g_session = session; }

} // namespace tarvelo
