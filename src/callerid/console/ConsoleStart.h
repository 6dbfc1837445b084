#pragma once
// Where the console's database lives, as the main program finds its own: the
// workstation's path table names the main database; a postgresql:// URL puts
// the caller-ID database on that server, a file puts CallerID.db in the data
// folder, so other workstations' order screens see the console's calls.
#include "common/db/Database.h"

namespace tarvelo::callerid {

QString consoleDatabaseLocation(const QString &mainPath);
// Reads the path table of the data folder (a missing or empty one names no server).
QString mainPathOfWorkstation();

} // namespace tarvelo::callerid
