/*
 * Reads and writes the day rows of Tal_Taqvim and keeps two marks on them: the special day with
 * its occasion, and the working day of a year. The reads build CalendarDay values through dayFrom,
 * which gives a day its version as well. Writes take a grant first, then open a transaction and
 * lock the table. setSpecialDay and setWorkingDay also compare the caller's version with the
 * stored rows before they change anything, so a caller must read first, through a listed day,
 * loadDay or workingDayVersion. Dates are zero-padded text, so text order is date order.
 */
#include "hall/core/WorkCalendar.h"
#include "common/text/Literal.h"
#include "hall/core/HallTexts.h"

#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/YearRegister.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

namespace tarvelo::hall {

namespace {
// What the special-day panel shows of a day, as its stamped read returns it.
const QStringList kMarkColumns{lit(u"IDTaqvim"), lit(u"DayName"), lit(u"DateDay"), lit(u"AyamKhas"), lit(u"DescAyam"), lit(u"SaleMali")};
// The manager's working day reaches every login: the edit level of its feature.
const WriteRight kWorkingDayChoice{"hall.WorkCalendar.setWorkingDay", kWorkingDayFeature, 4, texts::kNoEditRight};

// Columns are read by name, so their order in the SELECT is free, but a record that lacks one
// gives an invalid value, which turns into 0 or an empty text. The version covers kMarkColumns,
// not the working-day column read last.
CalendarDay dayFrom(const QSqlRecord &r)
{
    CalendarDay d;
    d.version = db::listedVersion(r, kMarkColumns);
    d.id = r.value(lit(u"IDTaqvim")).toLongLong();
    d.dayName = r.value(lit(u"DayName")).toString();
    d.date = r.value(lit(u"DateDay")).toString();
    d.special = r.value(lit(u"AyamKhas")).toInt() != 0;
    d.occasion = r.value(lit(u"DescAyam")).toString();
    d.year = r.value(lit(u"SaleMali")).toInt();
    d.working = r.value(lit(u"chkRozColse")).toInt() != 0;
    return d;
}

// Month and day are padded to two digits: 1403, 2, 5 gives "1403/02/05". The range conditions and
// ORDER BY on DateDay compare text and depend on this: unpadded, "1403/10/1" would sort before
// "1403/2/1".
QString dateText(int y, int m, int d)
{
    return QStringLiteral("%1/%2/%3").arg(y).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

// Shared by daysFrom, days and loadDay, whose rows go through dayFrom. A column that dayFrom or
// kMarkColumns names has to stay in this list.
const char *kColumns = "IDTaqvim, DayName, DateDay, AyamKhas, DescAyam, SaleMali, chkRozColse";

// What the special-day panel shows of a day. The working-day mark is left
// out: choosing the manager's working day elsewhere changes nothing the
// panel writes.
const QString kMarkRow = db::stampedRowRead(lit(u"Tal_Taqvim"), kMarkColumns, lit(u"IDTaqvim"));
} // namespace

WorkCalendar::WorkCalendar(const Session &session) : m_session(session) {}

QStringList WorkCalendar::monthNames()
{
    return {QStringLiteral("فروردين"), QStringLiteral("ارديبهشت"), QStringLiteral("خرداد"), QStringLiteral("تير"),
            QStringLiteral("مرداد"),   QStringLiteral("شهريور"),   QStringLiteral("مهر"),   QStringLiteral("آبان"),
            QStringLiteral("آذر"),     QStringLiteral("دي"),       QStringLiteral("بهمن"),  QStringLiteral("اسفند")};
}

// The years come from the security database, not from the calendar table, so a year can be listed
// here before createYear has given it days. hasYear tells the two cases apart.
QVector<int> WorkCalendar::years() const
{
    QVector<int> out;
    for (const QSqlRecord &r : m_session.security().rows(lit(u"SELECT YearAccount FROM tblYearAccRes ORDER BY YearAccount")))
        out << r.value(0).toInt();
    return out;
}

bool WorkCalendar::hasYear(int year) const
{
    return m_session.main().scalar(lit(u"SELECT 1 FROM Tal_Taqvim WHERE SaleMali = ? LIMIT 1"), {year}).isValid();
}

bool WorkCalendar::createYear(int year) const
{
    const Grant grant = openWrite(OpenWrite::HallCalendar);
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        // The year the rows are stored under, before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(db, m_session.security(), year);
        // Locked before the check below: of two workstations asking at once, the second waits,
        // finds the rows of the first and returns false instead of inserting the days again.
        db::lockTable(db, lit(u"Tal_Taqvim"));
        if (db.scalar(lit(u"SELECT 1 FROM Tal_Taqvim WHERE SaleMali = ? LIMIT 1"), {year}).isValid())
            return false;
        for (int month = 1; month <= 12; ++month) {
            // The length is worked out per month and year because the twelfth month varies: 1403
            // is a leap year and gets 30 days there, 1402 gets 29.
            for (int day = 1, last = calendar::jalaliMonthLength(year, month); day <= last; ++day) {
                const QString date = dateText(year, month, day);
                // A day already stored without this year (older data) joins the year
                // with its marks, as a day of a new year: not the working day.
                if (db.scalar(lit(u"SELECT 1 FROM Tal_Taqvim WHERE DateDay = ?"), {date}).isValid()) {
                    db.update(lit(u"Tal_Taqvim"),
                              {{lit(u"DayName"), calendar::JalaliWeekdayName(date)}, {lit(u"SaleMali"), year}, {lit(u"chkRozColse"), 0}},
                              lit(u"DateDay = ?"), {date});
                    continue;
                }
                db.insert(lit(u"Tal_Taqvim"), {{lit(u"DayName"), calendar::JalaliWeekdayName(date)},
                                            {lit(u"DateDay"), date},
                                            {lit(u"AyamKhas"), 0},
                                            {lit(u"DescAyam"), QString()},
                                            {lit(u"SaleMali"), year},
                                            {lit(u"chkRozColse"), 0}});
            }
        }
        return true;
    });
}

// `fromDate` is included and compared as text, so it must have the padded form dateText builds.
QVector<CalendarDay> WorkCalendar::daysFrom(int year, const QString &fromDate) const
{
    QVector<CalendarDay> out;
    for (const QSqlRecord &r : m_session.main().rows(
             lit(u"SELECT ") + QString::fromLatin1(kColumns) + lit(u" FROM Tal_Taqvim WHERE SaleMali = ? AND DateDay >= ? ORDER BY DateDay"),
             {year, fromDate}))
        out << dayFrom(r);
    return out;
}

QVector<CalendarDay> WorkCalendar::days(int year, int month, Show show) const
{
    QString sql = lit(u"SELECT ") + QString::fromLatin1(kColumns) + lit(u" FROM Tal_Taqvim t WHERE SaleMali = ?");
    QVariantList params{year};
    if (month >= 1 && month <= 12) {
        sql += lit(u" AND DateDay >= ? AND DateDay <= ?");
        // Day 31 closes the range for shorter months too, since the bounds are compared as text
        // and need not be real dates: month 12 of 1403 ends at "1403/12/31", which takes in day 30
        // and stops before "1404/01/01". The values are appended in the order of the question
        // marks.
        params << dateText(year, month, 1) << dateText(year, month, 31);
    }
    // A contract of any year or kind on the date counts as a ceremony.
    if (show == Show::WithCeremony)
        sql += lit(u" AND EXISTS (SELECT 1 FROM Tal_Qarardad q WHERE q.DateQar = t.DateDay)");
    else if (show == Show::WithoutCeremony)
        sql += lit(u" AND NOT EXISTS (SELECT 1 FROM Tal_Qarardad q WHERE q.DateQar = t.DateDay)");
    sql += lit(u" ORDER BY DateDay");
    QVector<CalendarDay> out;
    for (const QSqlRecord &r : m_session.main().rows(sql, params))
        out << dayFrom(r);
    return out;
}

// The values are read by position, so the SELECT must keep the order of DayContract's fields: id,
// from, to, party, hall. Contracts that start at the same time are ordered by their id.
QVector<DayContract> WorkCalendar::contractsOn(const QString &date) const
{
    QVector<DayContract> out;
    for (const QSqlRecord &r : m_session.main().rows(
             lit(u"SELECT IDQarardad, TimeAz, TimeTa, TarafQar, NameTalar FROM Tal_Qarardad WHERE DateQar = ? ORDER BY TimeAz, IDQarardad"),
             {date}))
        out.push_back({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString(),
                       r.value(4).toString()});
    return out;
}

std::optional<Stamped<CalendarDay>> WorkCalendar::loadDay(qint64 dayId) const
{
    const db::Database &db = m_session.main();
    const auto row = db.row(lit(u"SELECT ") + QString::fromLatin1(kColumns) + lit(u" FROM Tal_Taqvim WHERE IDTaqvim = ?"), {dayId});
    if (!row)
        return std::nullopt;
    // The one read gives the day and, over the mark's columns, its version.
    CalendarDay day = dayFrom(*row);
    // Copied out before the next line moves the day away, together with the version inside it.
    db::Loaded version = *day.version;
    return Stamped<CalendarDay>(std::move(day), std::move(version));
}

db::Loaded WorkCalendar::setSpecialDay(qint64 dayId, bool special, const QString &occasion, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::HallCalendar);
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Tal_Taqvim"));
        // Compared under the table lock, so no other workstation can change the day between this
        // check and the update.
        db::refuseIfChanged(db, loaded, kMarkRow, {dayId});
        db.update(lit(u"Tal_Taqvim"), {{lit(u"AyamKhas"), special ? 1 : 0}, {lit(u"DescAyam"), occasion}}, lit(u"IDTaqvim = ?"), {dayId});
        // Read back before the transaction ends, while the lock still holds, so the caller gets
        // the version of this very write and can save the same day again without reloading it.
        return db::loadedVersion(db, kMarkRow, {dayId});
    });
}

namespace {
// Selects the marked rows of a year, so the version changes when the mark moves to another day,
// and also when a first day is marked in a year that had none.
const QString kWorkingDayMark = QStringLiteral("SELECT IDTaqvim, DateDay FROM Tal_Taqvim WHERE SaleMali = ? AND chkRozColse <> 0 ORDER BY IDTaqvim");
} // namespace

db::Loaded WorkCalendar::workingDayVersion(int year) const { return db::loadedVersion(m_session.main(), kWorkingDayMark, {year}); }

void WorkCalendar::setWorkingDay(qint64 dayId, const db::Loaded &shown) const
{
    const Grant grant = m_session.access.grant(kWorkingDayChoice);
    const int year = m_session.fiscalYear.toInt();
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Tal_Taqvim"));
        // Another workstation chose a working day since the list showed the year's.
        db::refuseIfChanged(db, shown, kWorkingDayMark, {year});
        // An id that is not in the table gives an invalid value and is refused like a day of
        // another year, before the old mark is cleared.
        const QVariant dayYear = db.scalar(lit(u"SELECT SaleMali FROM Tal_Taqvim WHERE IDTaqvim = ?"), {dayId});
        if (!dayYear.isValid() || dayYear.toInt() != year)
            throw UserRefusal(texts::kWorkingDayOutsideYear);
        // The old mark goes first and the new one is set after it, so the year ends with the
        // chosen day as its one marked day. The condition on the year leaves the working days of
        // other years alone.
        db.exec(lit(u"UPDATE Tal_Taqvim SET chkRozColse = 0 WHERE SaleMali = ? AND chkRozColse <> 0"), {year});
        db.exec(lit(u"UPDATE Tal_Taqvim SET chkRozColse = 1 WHERE IDTaqvim = ?"), {dayId});
    });
}

QString WorkCalendar::workingDay(int year) const
{
    return m_session.main().scalar(lit(u"SELECT DateDay FROM Tal_Taqvim WHERE SaleMali = ? AND chkRozColse = 1"), {year}).toString();
}

} // namespace tarvelo::hall
