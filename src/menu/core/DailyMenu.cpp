/*
 * Reads and writes the rows that assign a dish to a serving date in Res_tblGhazaDate. Adding and
 * updating share write(), which checks the row and then inserts or rewrites it depending on
 * whether a loaded version was passed. A caller that edits takes stampOf() first, then reads
 * row(), and gives the stamp back to update(), so a change made in between is noticed.
 */
#include "menu/core/DailyMenu.h"

#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "menu/core/MenuTexts.h"

namespace tarvelo::menu {


DailyMenuService::DailyMenuService(const Session &session) : m_session(session), m_db(session.main()) {}

QVector<QSqlRecord> DailyMenuService::items() const
{
    // COALESCE makes a dish whose flag was never set count as visible.
    return m_db.rows(lit(u"SELECT * FROM Res_tblGhaza WHERE COALESCE(NamayeshMenu, 0) = 0 ORDER BY CodeGhaza"));
}

QVector<QSqlRecord> DailyMenuService::rows() const
{
    // Text order is date order here because month and day have two digits: 1403/02/09 sorts before
    // 1403/10/01. The id settles rows of the same day.
    return m_db.rows(lit(u"SELECT * FROM Res_tblGhazaDate ORDER BY txtDateGhaza, idDateGhaza"));
}

namespace {
// One statement for reading, stamping and checking, so the version compared in write() covers the
// same columns as the one taken.
const QString kStampedRow = QStringLiteral("SELECT * FROM Res_tblGhazaDate WHERE idDateGhaza = ?");
} // namespace

std::optional<QSqlRecord> DailyMenuService::row(qint64 rowId) const { return m_db.row(kStampedRow, {rowId}); }

db::Loaded DailyMenuService::stampOf(qint64 rowId) const { return db::loadedVersion(m_db, kStampedRow, {rowId}); }

std::optional<Refusal> DailyMenuService::insert(const DailyRow &row, qint64 *savedId) const { return write(row, 0, nullptr, savedId); }

std::optional<Refusal> DailyMenuService::update(const DailyRow &row, qint64 rowId, const db::Loaded &loaded) const
{
    return write(row, rowId, &loaded, nullptr);
}

std::optional<Refusal> DailyMenuService::write(const DailyRow &row, qint64 rowId, const db::Loaded *loaded, qint64 *savedId) const
{
    const Grant grant = openWrite(OpenWrite::DailyMenu);
    if (row.code.isEmpty())
        return Refusal{texts::kChooseFoodFirst};
    if (row.date.isEmpty())
        return Refusal{texts::kDateMissing};
    // A real Jalali day, stored as yyyy/mm/dd so the list sorts by it.
    const calendar::DateReading read = calendar::readDate(row.date, texts::kServeDate);
    if (!read.ok())
        return Refusal{read.refusal};
    const QString date = read.stored;
    // No loaded version means a new row; rowId is then 0 and unused.
    if (!loaded) {
        const qint64 id = db::inTransaction(m_db, grant, [&] {
            return m_db.insert(lit(u"Res_tblGhazaDate"),
                               {{lit(u"txtDateGhaza"), date}, {lit(u"lblCode"), row.code}, {lit(u"lblName"), row.name}},
                               lit(u"idDateGhaza"));
        });
        if (savedId)
            *savedId = id;
        return std::nullopt;
    }
    db::inTransaction(m_db, grant, [&] {
        // The lock comes before the version check, so the row cannot change between the check and
        // the UPDATE.
        db::lockTable(m_db, lit(u"Res_tblGhazaDate"));
        db::refuseIfChanged(m_db, *loaded, kStampedRow, {rowId});
        const int n = m_db.execAffected(lit(u"UPDATE Res_tblGhazaDate SET txtDateGhaza = ?, lblCode = ?, lblName = ? WHERE idDateGhaza = ?"),
                                        {date, row.code, row.name, rowId});
        // No row matched the id, so this throws instead of letting the caller believe the row was
        // saved.
        if (n == 0)
            throw AppError(errors::NoCurrentRecord, texts::kNoRecord);
    });
    if (savedId)
        *savedId = rowId;
    return std::nullopt;
}

} // namespace tarvelo::menu
