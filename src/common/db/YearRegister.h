#pragma once
// The fiscal years a row may be stored under: those of the register (the
// security database's tblYearAccRes, what the login offers). A write that
// stores a fiscal year (a voucher, an order, a stock document, a year's
// settings or chart...) holds the year's lock from the start of its
// transaction on the main database and reads the year's register row under
// it; the year's deletion takes the same lock alone and removes the register
// row before it lets go, so neither slips past the other: a write that
// waited for a deletion finds the year gone and stores nothing, and a
// deletion that waited for a write sees what it stored.
//
// On SQLite the main database's write lock, which every write transaction
// holds from its start, is that lock. On PostgreSQL it is a lock of the
// year's own: the writes of one year share it (they never wait for each
// other on it), the deletion takes it alone, and the writes of other years
// never meet it. A write takes it before any table lock of its own, so the
// deletion, which takes it first, never waits for a table a write holds
// while that write waits for the year.
#include "common/core/AppError.h"
#include "common/db/Database.h"

#include <QString>

namespace tarvelo::db {

// The register's table and its year column, in the security database.
inline const QString kYearRegisterTable = QStringLiteral("tblYearAccRes");
inline const QString kYearRegisterColumn = QStringLiteral("YearAccount");

// "Fiscal year N is not in the register (deleted, or never made); nothing
// was saved."
QString yearGoneText(int year);

// A write refused because its fiscal year is not in the register.
class YearGone : public UserRefusal {
public:
    explicit YearGone(int year) : UserRefusal(yearGoneText(year)), m_year(year) {}
    int year() const { return m_year; }

private:
    int m_year;
};

// Whether `year` has a row in the register of `security` (a read, no lock).
bool yearRegistered(const Database &security, int year);

// Enters `year` in the register of `security` with its first and last day,
// its year-end flags clear: the row the year's creation writes, inside the
// caller's transaction, which checked it is not there.
void enterYear(const Database &security, int year, const QString &startDate, const QString &endDate);

// Inside the write's transaction on `main`, before it locks or writes
// anything there: takes the year's lock for a write and reads the year's row
// of `security`'s register; gone, throws YearGone and the write stores
// nothing. Throws std::logic_error outside a transaction or without the
// register's connection: a writer that cannot check its year writes nothing.
void requireRegisteredYear(const Database &main, const Database &security, int year);

// Inside the transaction on `main` that deletes or creates `year`, first:
// the year's lock, alone. It waits for every write of the year to end and
// keeps new ones out until that transaction ends.
void lockYearAlone(const Database &main, int year);

} // namespace tarvelo::db
