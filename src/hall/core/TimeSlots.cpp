#include "hall/core/TimeSlots.h"
#include "common/text/Literal.h"
#include "hall/core/HallTexts.h"

#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "accounting/core/VoucherStore.h"

namespace tarvelo::hall {

namespace {
QString slotColumn(const char *prefix, int slot) { return QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(slot, 2, 10, QLatin1Char('0')); }
} // namespace

TimeSlots::TimeSlots(const Session &session) : m_session(session) {}

QVector<TimeSlot> TimeSlots::list() const
{
    QVector<TimeSlot> out;
    for (const QSqlRecord &r : m_session.main().rows(lit(u"SELECT idZaman, NameZaman, TimeStart, TimeEnd FROM Tal_ZamanMarasem ORDER BY idZaman")))
        out.push_back({r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()});
    return out;
}

QStringList TimeSlots::names() const
{
    const db::Database &db = m_session.main();
    QStringList out;
    for (const QSqlRecord &r : db.rows(lit(u"SELECT NameZaman FROM Tal_ZamanMarasem ORDER BY ") + db.persianOrder(lit(u"NameZaman"))))
        out << r.value(0).toString();
    return out;
}

std::optional<TimeSlot> TimeSlots::byName(const QString &name) const
{
    const auto r = m_session.main().row(
        lit(u"SELECT idZaman, NameZaman, TimeStart, TimeEnd FROM Tal_ZamanMarasem WHERE NameZaman = ? ORDER BY idZaman"), {name});
    if (!r)
        return std::nullopt;
    return TimeSlot{r->value(0).toLongLong(), r->value(1).toString(), r->value(2).toString(), r->value(3).toString()};
}

QString TimeSlots::validate(const TimeSlot &slot)
{
    if (slot.name.isEmpty())
        return texts::kSlotNameMissing;
    if (slot.start.isEmpty() || slot.end.isEmpty())
        return texts::kSlotTimeMissing;
    return {};
}

qint64 TimeSlots::save(TimeSlot &slot) const
{
    if (const QString refusal = validate(slot); !refusal.isEmpty())
        throw UserRefusal(refusal);
    const db::ColumnValues values{{lit(u"NameZaman"), slot.name}, {lit(u"TimeStart"), slot.start}, {lit(u"TimeEnd"), slot.end}};
    if (slot.id > 0)
        m_session.main().update(lit(u"Tal_ZamanMarasem"), values, lit(u"idZaman = ?"), {slot.id});
    else
        slot.id = m_session.main().insert(lit(u"Tal_ZamanMarasem"), values, lit(u"idZaman"));
    return slot.id;
}

void TimeSlots::remove(qint64 id) const { m_session.main().exec(lit(u"DELETE FROM Tal_ZamanMarasem WHERE idZaman = ?"), {id}); }

HallAccountCodeStore::HallAccountCodeStore(const Session &session) : m_session(session) {}

bool HallAccountCodeStore::stored() const
{
    return m_session.main().scalar(lit(u"SELECT 1 FROM Tal_AccCode WHERE SaleMaliAcc = ?"), {m_session.fiscalYear.toInt()}).isValid();
}

HallAccountCodes HallAccountCodeStore::load() const
{
    HallAccountCodes codes;
    const auto row = m_session.main().row(lit(u"SELECT * FROM Tal_AccCode WHERE SaleMaliAcc = ?"), {m_session.fiscalYear.toInt()});
    if (!row)
        return codes;
    for (int slot = 1; slot <= 12; ++slot) {
        codes.codes[slot - 1] = row->value(slotColumn("txt", slot)).toString();
        codes.captions[slot - 1] = row->value(slotColumn("lbl", slot)).toString();
    }
    return codes;
}

void HallAccountCodeStore::save(const HallAccountCodes &codes) const
{
    // The accounts contracts are posted to: the right to post is the right to choose them.
    accounting::core::requireAccountingWrite(m_session.access);
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    db::ColumnValues values;
    for (int slot = 1; slot <= 12; ++slot)
        values << qMakePair(slotColumn("txt", slot), QVariant(codes.codes[slot - 1]));
    for (int slot = 1; slot <= 12; ++slot)
        values << qMakePair(slotColumn("lbl", slot), QVariant(codes.captions[slot - 1]));
    db::inTransaction(db, [&] {
        db::lockTable(db, lit(u"Tal_AccCode"));
        if (db.update(lit(u"Tal_AccCode"), values, lit(u"SaleMaliAcc = ?"), {year}) == 0) {
            values << qMakePair(lit(u"SaleMaliAcc"), QVariant(year));
            db.insert(lit(u"Tal_AccCode"), values, lit(u"IdAccCode"));
        }
    });
}

} // namespace tarvelo::hall
