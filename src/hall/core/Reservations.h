#pragma once
#include "hall/core/StampedLoad.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// One reserved dish of a reservation.
struct ReservationLine {
    qint64 code = 0;     // CodeGhaza
    QString name;        // NameGhaza as the pick list showed it
    double count = 0;    // TedadTolid
    QString note;        // DescTolid
};

// A Res_tblRezerv row with its lines.
struct Reservation {
    qint64 number = 0;   // NumTolid; 0 for a reservation not yet stored
    QString date;        // DateTolid
    QString description; // DescTolid
    QString shift;       // ShiftTolid, one of the meal times
    QString name;        // NameMoshtar: place or person
    double customerCode = 0; // CodeMoshtari, 0 when no customer was picked
    QString hour;        // HourTahvil "HH:MM" or empty
    int year = 0;        // SaleMali of its creation
    QVector<ReservationLine> lines;
};

// "HH:MM" with hours up to 24 and minutes up to 59, both parts digits.
bool validDeliveryHour(const QString &text);

// Which entry a refusal is about, so the screen can move the focus there.
enum class ReservationField { None, ViewDate, Date, Shift, Hour, Lines };
struct ReservationCheck {
    ReservationField field = ReservationField::None;
    QString text;
    explicit operator bool() const { return field != ReservationField::None; }
};

class ReservationService {
public:
    explicit ReservationService(const Session &session);

    static QStringList mealTimes();
    // The reservations of a date (headers only), by number.
    QVector<Reservation> day(const QString &date) const;
    // A reservation's lines by dish code, then in their saved order.
    QVector<ReservationLine> lines(qint64 number) const;
    // The reservation with its lines and the version of both, as stored now.
    std::optional<Stamped<Reservation>> load(qint64 number) const;

    static ReservationCheck validate(const Reservation &r, const QString &viewDate);
    // Stores the header and its lines in one transaction; a new reservation
    // takes the next number inside it; a stored one is refused when it changed
    // since `loaded`. The record takes its number; the version written is
    // returned. Refusals throw UserRefusal.
    db::Loaded insert(Reservation &r, const QString &viewDate) const;
    db::Loaded update(Reservation &r, const db::Loaded &loaded, const QString &viewDate) const;
    // Deletes it with its lines, in one transaction; refused when it changed since `loaded`.
    void remove(qint64 number, const db::Loaded &loaded) const;

private:
    db::Loaded write(Reservation &r, const db::Loaded *loaded, const QString &viewDate) const;

    const Session &m_session;
};

} // namespace tarvelo::hall
