#include "cash/Screens.h"

namespace tarvelo::cash {

void registerScreens() {}

} // namespace tarvelo::cash
