#pragma once
#include <QString>

namespace tarvelo::ui {

// The text naming the running operating system as the old version query gave
// it: "WindowsNT 10.0" on Windows; elsewhere no Windows prefix, only the
// kernel's major and minor version ("6.1"). Asked afresh at every call.
QString WindowsVersionText();

// The naming rule itself, from a platform id (0 Win32s, 1 Windows 9x, 2 NT,
// anything else another system) and the major and minor version.
QString windowsVersionText(int platformId, int major, int minor);

} // namespace tarvelo::ui
