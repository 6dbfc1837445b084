#pragma once
#include <QString>

namespace tarvelo::maintenance {

// Creates an empty main database at `where` (a file name or a postgresql://
// URL) at the current schema, with every step of the schema history recorded
// and the rows the system ships. Refuses a place that already holds a main
// database. All or nothing: a failure leaves no half-made file behind.
void createMainDatabase(const QString &where);

// The old entry point: the data folder's main database; a failure shows the
// error box (" CreateDatabaseX ") and ends the program.
void CreateDatabaseX();

} // namespace tarvelo::maintenance
