/*
 * Keeps one process-wide factory, which setMakerDeviceFactory replaces and createMakerDevice calls
 * for each request.
 */
#include "callerid/core/MakerDevice.h"

#include "common/core/AppError.h"

namespace tarvelo::callerid {

namespace {
MakerDeviceFactory &factory()
{
    // Built on first use, so registering during static initialisation also works.
    static MakerDeviceFactory f;
    return f;
}
} // namespace

void setMakerDeviceFactory(MakerDeviceFactory f) { factory() = std::move(f); }

std::unique_ptr<MakerDeviceComponent> createMakerDevice()
{
    // Calling an empty std::function would throw std::bad_function_call instead.
    if (!factory())
        throw AppError(429, QStringLiteral("The maker's device component is not installed"));
    return factory()();
}

} // namespace tarvelo::callerid
