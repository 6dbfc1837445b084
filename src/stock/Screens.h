#pragma once

namespace tarvelo::stock {

// The goods register, the document form and the warehouse report screen.
void registerScreens();

} // namespace tarvelo::stock
