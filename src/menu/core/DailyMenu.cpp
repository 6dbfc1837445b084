#include "menu/core/DailyMenu.h"

#include "common/calendar/CalendarTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "menu/core/MenuTexts.h"

namespace tarvelo::menu {


DailyMenuService::DailyMenuService(const Session &session) : m_session(session), m_db(session.main()) {}

QVector<QSqlRecord> DailyMenuService::items() const
{
    return m_db.rows(lit(u"SELECT * FROM Res_tblGhaza WHERE COALESCE(NamayeshMenu, 0) = 0 ORDER BY CodeGhaza"));
}

QVector<QSqlRecord> DailyMenuService::rows() const
{
    return m_db.rows(lit(u"SELECT * FROM Res_tblGhazaDate ORDER BY txtDateGhaza, idDateGhaza"));
}

std::optional<Refusal> DailyMenuService::save(const DailyRow &row, qint64 rowId, qint64 *savedId) const
{
    if (row.code.isEmpty())
        return Refusal{texts::kChooseFoodFirst};
    if (row.date.isEmpty())
        return Refusal{texts::kDateMissing};
    // A real Jalali day, stored as yyyy/mm/dd so the list sorts by it.
    const calendar::DateReading read = calendar::readDate(row.date, texts::kServeDate);
    if (!read.ok())
        return Refusal{read.refusal};
    const QString date = read.stored;
    if (rowId == 0) {
        const qint64 id = m_db.insert(lit(u"Res_tblGhazaDate"),
                                      {{lit(u"txtDateGhaza"), date}, {lit(u"lblCode"), row.code}, {lit(u"lblName"), row.name}},
                                      lit(u"idDateGhaza"));
        if (savedId)
            *savedId = id;
        return std::nullopt;
    }
    const int n = m_db.execAffected(lit(u"UPDATE Res_tblGhazaDate SET txtDateGhaza = ?, lblCode = ?, lblName = ? WHERE idDateGhaza = ?"),
                                    {date, row.code, row.name, rowId});
    if (n == 0)
        throw AppError(errors::NoCurrentRecord, texts::kNoRecord);
    if (savedId)
        *savedId = rowId;
    return std::nullopt;
}

} // namespace tarvelo::menu
