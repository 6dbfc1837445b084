#include "common/db/YearRegister.h"

#include <stdexcept>

namespace tarvelo::db {

namespace {

// The first key of a year's lock on the server: one space of keys for the
// years of the main database's schema, so installations sharing a server
// database under other schemas never wait for each other's years.
qint32 yearLockSpace(const Database &main)
{
    const QByteArray name = QByteArrayLiteral("tarvelo fiscal year ") + main.schema().toUtf8();
    quint32 hash = 2166136261u; // FNV-1a: the same on every workstation
    for (const char c : name) {
        hash ^= quint8(c);
        hash *= 16777619u;
    }
    return qint32(hash);
}

void lockYear(const Database &main, int year, bool alone)
{
    if (!main.isValid() || !main.inTransaction())
        throw std::logic_error("db: a fiscal year is locked only inside the write's transaction on the main database");
    if (main.engine() != Engine::Postgres)
        return; // the write lock BEGIN IMMEDIATE took
    main.exec(alone ? QStringLiteral("SELECT pg_advisory_xact_lock(?, ?)") : QStringLiteral("SELECT pg_advisory_xact_lock_shared(?, ?)"),
              {yearLockSpace(main), year});
}

} // namespace

QString yearGoneText(int year)
{
    return QStringLiteral("سال مالي ") + QString::number(year)
           + QStringLiteral(" در فهرست سالهاي مالي وجود ندارد (حذف شده يا ايجاد نشده است)؛ هيچ تغييري ثبت نشد");
}

bool yearRegistered(const Database &security, int year)
{
    // Every write of a year asks: the connection keeps the statement prepared
    // from one write to the next (the year's own column, named, so it may).
    static const QString read = QStringLiteral("SELECT %2 FROM %1 WHERE %2 = ? LIMIT 1").arg(kYearRegisterTable, kYearRegisterColumn);
    const StatementReuse kept(security, true);
    return security.row(read, {year}).has_value();
}

void enterYear(const Database &security, int year, const QString &startDate, const QString &endDate)
{
    security.insert(kYearRegisterTable, {{kYearRegisterColumn, year},
                                         {QStringLiteral("StartDate"), startDate},
                                         {QStringLiteral("EndDate"), endDate},
                                         {QStringLiteral("StartAcc"), 0},
                                         {QStringLiteral("EndAcc"), 0}});
}

void requireRegisteredYear(const Database &main, const Database &security, int year)
{
    if (!security.isValid())
        throw std::logic_error("db::requireRegisteredYear: a write that stores a fiscal year needs the register's connection");
    lockYear(main, year, false);
    if (!yearRegistered(security, year))
        throw YearGone(year);
}

void lockYearAlone(const Database &main, int year) { lockYear(main, year, true); }

} // namespace tarvelo::db
