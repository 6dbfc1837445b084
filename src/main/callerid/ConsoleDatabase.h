#pragma once
// The console's start: its database opened where the workstation's path
// table says, asked about in Persian as the main program's start asks.

namespace tarvelo {
class Session;
}

namespace tarvelo::callerid {

// Opens the caller-ID database into `session`. One that cannot be opened or
// used (a server down, a damaged file) is named with what is wrong, with a
// retry or the path form; false when the user stops there.
bool openConsoleDatabase(Session &session);

} // namespace tarvelo::callerid
