#include "app/security/Screens.h"

namespace tarvelo::app::security {

void registerScreens() {}

} // namespace tarvelo::app::security
