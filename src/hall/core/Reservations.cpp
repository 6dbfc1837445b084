/*
 * Stores dish reservations as one header row in Res_tblRezerv plus a Res_tblRezervSub row for each
 * named dish, and reads them back by day or by number. Insert and update both go through write,
 * which checks the entries first, then locks the header table and writes header and lines in one
 * transaction. A version stamp over header and lines ties reading to writing: load hands it out,
 * update and remove compare it under the lock, and a save returns a fresh one. The service keeps
 * nothing but the session, so a reservation being edited lives in the caller's record.
 */
#include "hall/core/Reservations.h"
#include "common/db/WholeNumbers.h"
#include "common/text/Literal.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"

#include "common/calendar/DateCheck.h"

#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/YearRegister.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::hall {

namespace {
// The digit test comes before toInt because toInt would also take a sign: "+5" has two characters
// and reads as 5. Only ASCII digits pass, so a part typed in Persian digits is refused.
bool twoDigits(const QString &part, int max)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (part.size() != 2 || !digit(part[0]) || !digit(part[1]))
        return false;
    return part.toInt() <= max;
}

// fromRow reads these columns by position, so a column added or moved here must be matched there.
// The trailing space lets the callers append their WHERE directly.
const QString kHeaderColumns = QStringLiteral("SELECT NumTolid, DateTolid, DescTolid, ShiftTolid, NameMoshtar, CodeMoshtari, HourTahvil, "
                                              "SaleMali FROM Res_tblRezerv ");

Reservation fromRow(const QSqlRecord &r)
{
    Reservation v;
    v.number = r.value(0).toLongLong();
    v.date = r.value(1).toString();
    v.description = r.value(2).toString();
    v.shift = r.value(3).toString();
    v.name = r.value(4).toString();
    v.customerCode = r.value(5).toDouble();
    v.hour = r.value(6).toString();
    v.year = r.value(7).toInt();
    return v;
}

// A reservation's header and lines, every column, as one stamp.
QVector<db::StampedRead> stampReads(qint64 number)
{
    // The lines come in id order so that unchanged rows are read in the same sequence each time.
    return {{lit(u"SELECT * FROM Res_tblRezerv WHERE NumTolid = ?"), {number}},
            {lit(u"SELECT * FROM Res_tblRezervSub WHERE R_Num_Tolid = ? ORDER BY IdSubTolid"), {number}}};
}
} // namespace

// The length test fixes the shape: "9:30" is refused and "09:30" passes. It also runs before
// text[2], so a short text is never indexed past its end.
bool validDeliveryHour(const QString &text)
{
    // Parts without digits are refused too: "ab:cd" is no hour.
    return text.size() == 5 && text[2] == QLatin1Char(':') && twoDigits(text.left(2), 24) && twoDigits(text.mid(3), 59);
}

ReservationService::ReservationService(const Session &session) : m_session(session) {}

// Breakfast, lunch, afternoon snack, dinner and the pre-dawn meal of the fast. validate only asks
// that a shift is not empty; it does not compare it with this list.
QStringList ReservationService::mealTimes() { return {lit(u"صبحانه"), lit(u"نهار"), lit(u"عصرانه"), lit(u"شام"), lit(u"سحري")}; }

// The date is compared as stored text, so it has to come in the form write stores; the lines of
// each reservation stay empty here.
QVector<Reservation> ReservationService::day(const QString &date) const
{
    QVector<Reservation> out;
    for (const QSqlRecord &r : m_session.main().rows(kHeaderColumns + lit(u"WHERE DateTolid = ? ORDER BY NumTolid"), {date}))
        out << fromRow(r);
    return out;
}

std::optional<Stamped<Reservation>> ReservationService::load(qint64 number) const
{
    const db::Database &db = m_session.main();
    // The stamp is read before the header and lines. If another workstation saves in between, the
    // caller holds newer data with an older stamp, and its next save is refused instead of
    // overwriting a change it may have seen only in part.
    db::Loaded stamp = db::loadedVersion(db, stampReads(number));
    const auto row = db.row(kHeaderColumns + lit(u"WHERE NumTolid = ?"), {number});
    if (!row)
        return std::nullopt;
    Reservation r = fromRow(*row);
    r.lines = lines(number);
    return Stamped<Reservation>(r, std::move(stamp));
}

QVector<ReservationLine> ReservationService::lines(qint64 number) const
{
    QVector<ReservationLine> out;
    for (const QSqlRecord &r : m_session.main().rows(
             lit(u"SELECT CodeGhaza, NameGhaza, TedadTolid, DescTolid FROM Res_tblRezervSub WHERE R_Num_Tolid = ? ORDER BY CodeGhaza, IdSubTolid"),
             {number}))
        out << ReservationLine{r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toDouble(), r.value(3).toString()};
    return out;
}

ReservationCheck ReservationService::validate(const Reservation &r, const QString &viewDate)
{
    // "1403/3/16" and "1403/03/16" are one day.
    const QString date = calendar::storedJalaliDate(r.date), shown = calendar::storedJalaliDate(viewDate);
    // A wrong day is said as such, whatever day is shown.
    if (!r.date.trimmed().isEmpty() && date.isEmpty())
        return {ReservationField::Date, calendar::badDateRefusal(texts::kReservationDateBox)};
    // Each side falls back to its raw text when it has no normalised form. An empty date with a
    // day on screen therefore stops here, as a mismatch; the missing-date message below is for
    // when both are empty.
    if ((date.isEmpty() ? r.date : date) != (shown.isEmpty() ? viewDate : shown))
        return {ReservationField::ViewDate, lit(u"تاريخ توليد و تاريخ نمايش توليدات بايد يکسان انتخاب شود")};
    if (r.date.isEmpty())
        return {ReservationField::Date, lit(u"تاريخ توليد مورد نظر را تعيين نماييد")};
    if (r.shift.isEmpty())
        return {ReservationField::Shift, lit(u"شيفت توليد مورد نظر را تعيين نماييد")};
    if (!r.hour.isEmpty() && !validDeliveryHour(r.hour))
        return {ReservationField::Hour, lit(u"فرمت ساعت تحويل صحيح نمي باشد. لطفاً مانند نمونه ارايه شده وارد نماييد")};
    // A line without a dish name counts as a blank row of the entry grid. One named line is
    // enough, and write skips the blank ones by the same test.
    bool anyDish = false;
    for (const ReservationLine &l : r.lines)
        anyDish = anyDish || !l.name.isEmpty();
    if (!anyDish)
        return {ReservationField::Lines, lit(u"هيچ غذايي براي توليد انتخاب نشده است")};
    return {};
}

db::Loaded ReservationService::insert(Reservation &r, const QString &viewDate) const
{
    // A number left in the record from an earlier save is dropped; the null version is what tells
    // write to create a row.
    r.number = 0;
    return write(r, nullptr, viewDate);
}

db::Loaded ReservationService::update(Reservation &r, const db::Loaded &loaded, const QString &viewDate) const { return write(r, &loaded, viewDate); }

db::Loaded ReservationService::write(Reservation &r, const db::Loaded *loaded, const QString &viewDate) const
{
    const Grant grant = openWrite(OpenWrite::DishReservations);
    if (const ReservationCheck check = validate(r, viewDate))
        throw UserRefusal(check.text);
    // The day's list and the kitchen's report select by the stored date.
    r.date = checks::date(r.date, texts::kReservationDateBox);
    // The customer the picker wrote, as the reservation's column holds him.
    if (const QString refusal = db::wholeRefusal(db::Role::Main, lit(u"Res_tblRezerv"), lit(u"CodeMoshtari"), r.customerCode, texts::kCustomerCodeBox);
        !refusal.isEmpty())
        throw UserRefusal(refusal);
    // Only named lines need a positive count, since the others are not stored.
    for (const ReservationLine &l : r.lines)
        if (!l.name.isEmpty())
            checks::positive(l.count, texts::kDishCountBox, figures::Kind::HallQuantity);
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    std::optional<db::Loaded> written;
    db::inTransaction(db, grant, [&] {
        // The year the rows are stored under, before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(db, m_session.security(), year);
        // Held from here to the end of the transaction, so the version compared and the number
        // taken below still hold when the rows are written.
        db::lockTable(db, lit(u"Res_tblRezerv"));
        // A reservation deleted meanwhile is said as such by the update below.
        if (loaded && db.scalar(lit(u"SELECT 1 FROM Res_tblRezerv WHERE NumTolid = ?"), {r.number}).isValid())
            db::refuseIfChanged(db, *loaded, stampReads(r.number));
        // Shared by both branches. SaleMali is left out, so a correction keeps the header's year
        // of creation; only a new row gets the session's year.
        const db::ColumnValues header{{lit(u"DateTolid"), r.date},         {lit(u"DescTolid"), r.description}, {lit(u"ShiftTolid"), r.shift},
                                      {lit(u"NameMoshtar"), r.name},       {lit(u"CodeMoshtari"), r.customerCode},
                                      {lit(u"HourTahvil"), r.hour}};
        if (!loaded) {
            // Numbered inside the transaction, over every fiscal year, so two workstations never share one.
            r.number = db::nextNumber(db, {lit(u"Res_tblRezerv"), lit(u"NumTolid"), texts::kReservationNumbers});
            db::ColumnValues row = header;
            row << qMakePair(lit(u"NumTolid"), QVariant(r.number)) << qMakePair(lit(u"SaleMali"), QVariant(year));
            db.insert(lit(u"Res_tblRezerv"), row);
            r.year = year;
        } else {
            if (db.update(lit(u"Res_tblRezerv"), header, lit(u"NumTolid = ?"), {r.number}) == 0)
                throw UserRefusal(lit(u"رزرو مورد نظر توسط كاربر ديگري حذف شده است")); // ours: deleted meanwhile
            // The lines are replaced as a whole, not matched one by one: a dish missing from the
            // record disappears, and those kept get new rows, inserted in the record's order.
            db.exec(lit(u"DELETE FROM Res_tblRezervSub WHERE R_Num_Tolid = ?"), {r.number});
        }
        for (const ReservationLine &l : r.lines) {
            if (l.name.isEmpty())
                continue;
            db.insert(lit(u"Res_tblRezervSub"), {{lit(u"R_Num_Tolid"), r.number}, {lit(u"CodeGhaza"), l.code}, {lit(u"NameGhaza"), l.name},
                                              {lit(u"TedadTolid"), l.count}, {lit(u"DescTolid"), l.note}, {lit(u"DateTolid"), r.date},
                                              {lit(u"SaleMali"), year}});
        }
        // Read after the last line is written and before the lock is released, so the stamp
        // describes exactly this save and the caller can save again without reloading.
        written = db::loadedVersion(db, stampReads(r.number));
    });
    return *written;
}

// Unlike a correction, deleting a reservation that is already gone is no refusal: the version
// check is skipped and both deletes simply match nothing.
void ReservationService::remove(qint64 number, const db::Loaded &loaded) const
{
    const Grant grant = openWrite(OpenWrite::DishReservations);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Res_tblRezerv"));
        if (db.scalar(lit(u"SELECT 1 FROM Res_tblRezerv WHERE NumTolid = ?"), {number}).isValid()) // gone either way
            db::refuseIfChanged(db, loaded, stampReads(number));
        db.exec(lit(u"DELETE FROM Res_tblRezervSub WHERE R_Num_Tolid = ?"), {number});
        db.exec(lit(u"DELETE FROM Res_tblRezerv WHERE NumTolid = ?"), {number});
    });
}

} // namespace tarvelo::hall
