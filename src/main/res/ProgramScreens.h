#pragma once

namespace tarvelo {
class Session;

// Registers every area's screens and invoice layouts with the screen registry,
// as the main program opens them; the screen tests register the same set.
void registerProgramScreens(Session &session);
} // namespace tarvelo
