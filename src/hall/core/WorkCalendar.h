#pragma once
#include "hall/core/StampedLoad.h"

#include <QSqlRecord>
#include <QString>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// Choosing the manager's working day: the view opens at 3, the choice is a
// change and needs more than 3.
constexpr int kWorkingDayFeature = 23;

struct CalendarDay {
    qint64 id = 0;       // IDTaqvim
    QString dayName;     // DayName
    QString date;        // DateDay
    bool special = false; // AyamKhas
    QString occasion;    // DescAyam
    int year = 0;        // SaleMali
    bool working = false; // chkRozColse
    // The day's version from the read that listed it, for its special-day mark.
    std::optional<db::Loaded> version;
};

struct DayContract {
    qint64 id = 0; // IDQarardad
    QString timeFrom, timeTo, party, hall;
};

// The halls' yearly work calendar (Tal_Taqvim).
class WorkCalendar {
public:
    explicit WorkCalendar(const Session &session);

    enum class Show { All, WithCeremony, WithoutCeremony };

    QVector<int> years() const; // the fiscal years, ascending
    bool hasYear(int year) const;
    // Creates the year's days, all of them (Esfand 30 in a leap year) or none,
    // once however many workstations ask. False when the year already had rows.
    bool createYear(int year) const;

    // Days of `year` from `fromDate` on, by date (the list at opening).
    QVector<CalendarDay> daysFrom(int year, const QString &fromDate) const;
    // Days of `year`, one month (1..12) or the whole year (0), filtered.
    QVector<CalendarDay> days(int year, int month, Show show) const;
    QVector<DayContract> contractsOn(const QString &date) const;

    // One day as stored now, with the version of its special-day mark and
    // occasion (the F2 panel shows and writes them).
    std::optional<Stamped<CalendarDay>> loadDay(qint64 dayId) const;
    // Marks the day as `loaded`; refused when another workstation changed
    // its mark or occasion since. Returns the version it left.
    db::Loaded setSpecialDay(qint64 dayId, bool special, const QString &occasion, const db::Loaded &loaded) const;
    // Makes the day the working day of the session's fiscal year, in one
    // transaction; refused for a day of another year and below the right,
    // and when the year's working day is no longer the one the screen showed
    // (`shown`, workingDayVersion when its list was filled).
    void setWorkingDay(qint64 dayId, const db::Loaded &shown) const;
    // The version of the year's working-day mark, as a list of the days shows it.
    db::Loaded workingDayVersion(int year) const;
    // The marked working day of a year, or an empty text.
    QString workingDay(int year) const;

    // The month names of the month filter, in order.
    static QStringList monthNames();

private:
    const Session &m_session;
};

} // namespace tarvelo::hall
