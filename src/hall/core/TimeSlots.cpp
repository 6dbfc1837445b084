/*
 * Keeps two kinds of reference rows for the hall: the named time slots in Tal_ZamanMarasem, and
 * the fiscal year's account codes with their captions in Tal_AccCode. Reads ask for no right here;
 * a write first takes a grant, then works in one transaction. Updates, and the delete of a slot,
 * lock the table and compare the caller's version with the stored row before changing it. A write
 * that leaves a row returns its new version, which the next change must bring.
 */
#include "hall/core/TimeSlots.h"
#include "common/text/Literal.h"
#include "hall/core/Contracts.h"
#include "hall/core/HallTexts.h"

#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/YearRegister.h"
#include "common/db/Database.h"
#include "common/db/DbTexts.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "accounting/core/VoucherStore.h"

namespace tarvelo::hall {

namespace {
// The slots are the contract form's own reference rows: its rights.
const WriteRight kSlotWrite{"hall.TimeSlots.write", kContractFeature, 4, texts::kNoEditRight};
// Deleting a slot asks for level 5 of the contract feature, where adding and correcting ask for 4.
const WriteRight kSlotRemove{"hall.TimeSlots.remove", kContractFeature, 5, texts::kNoDeleteRight};
// The accounts contracts are posted to: the right to post is the right to choose them.
const WriteRight kAccountCodesWrite{"hall.HallAccountCodeStore.write", accounting::core::kAccountingFeature,
                                    accounting::core::kAccountingWriteLevel, AccessLevels::defaultRefusal()};

// slotOf() reads these columns by position, so their order must stay the same here, in the list
// query and in slotOf().
const QString kSlotRow = QStringLiteral("SELECT idZaman, NameZaman, TimeStart, TimeEnd FROM Tal_ZamanMarasem WHERE idZaman = ?");
// The same columns as a slot's stamped read, so a listed slot carries its version.
const QString kSlotList = QStringLiteral("SELECT idZaman, NameZaman, TimeStart, TimeEnd FROM Tal_ZamanMarasem ORDER BY idZaman");
// Every column is read, so a change to any of them makes a version held by a screen stale.
const QString kCodesRow = QStringLiteral("SELECT * FROM Tal_AccCode WHERE SaleMaliAcc = ? ORDER BY IdAccCode");

TimeSlot slotOf(const QSqlRecord &r)
{
    return {r.value(0).toLongLong(), r.value(1).toString(), r.value(2).toString(), r.value(3).toString()};
}

// The number is padded to two digits: the prefix txt gives txt01 for slot 1 and txt12 for slot 12.
QString slotColumn(const char *prefix, int slot) { return QStringLiteral("%1%2").arg(QString::fromLatin1(prefix)).arg(slot, 2, 10, QLatin1Char('0')); }
} // namespace

TimeSlots::TimeSlots(const Session &session) : m_session(session) {}

QVector<TimeSlot> TimeSlots::list() const
{
    QVector<TimeSlot> out;
    for (const QSqlRecord &r : m_session.main().rows(kSlotList))
        out.push_back(slotOf(r));
    return out;
}

QVector<Stamped<TimeSlot>> TimeSlots::listed() const
{
    return listStamped<TimeSlot>(m_session.main(), kSlotList, {}, slotOf);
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
    // When several slots share the name, the order by id makes the one with the lowest id the
    // answer.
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

std::optional<Stamped<TimeSlot>> TimeSlots::load(qint64 id) const
{
    return loadStamped<TimeSlot>(m_session.main(), kSlotRow, id, slotOf);
}

namespace {
db::ColumnValues slotValues(const TimeSlot &slot)
{
    // Throws before the callers open their transaction, so a refused slot never gets as far as a
    // lock or a write.
    if (const QString refusal = TimeSlots::validate(slot); !refusal.isEmpty())
        throw UserRefusal(refusal);
    return {{lit(u"NameZaman"), slot.name}, {lit(u"TimeStart"), slot.start}, {lit(u"TimeEnd"), slot.end}};
}
} // namespace

db::Loaded TimeSlots::insert(TimeSlot &slot) const
{
    const Grant grant = m_session.access.grant(kSlotWrite);
    const db::ColumnValues values = slotValues(slot);
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        // The new id goes into the caller's slot, and the version is then read back by that id
        // inside the same transaction.
        slot.id = db.insert(lit(u"Tal_ZamanMarasem"), values, lit(u"idZaman"));
        return db::loadedVersion(db, kSlotRow, {slot.id});
    });
}

db::Loaded TimeSlots::update(const TimeSlot &slot, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kSlotWrite);
    const db::ColumnValues values = slotValues(slot);
    const db::Database &db = m_session.main();
    return db::inTransaction(db, grant, [&] {
        // The lock comes before the version check, so the row cannot change between being compared
        // and being written.
        db::lockTable(db, lit(u"Tal_ZamanMarasem"));
        db::refuseIfChanged(db, loaded, kSlotRow, {slot.id});
        db.update(lit(u"Tal_ZamanMarasem"), values, lit(u"idZaman = ?"), {slot.id});
        return db::loadedVersion(db, kSlotRow, {slot.id});
    });
}

void TimeSlots::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kSlotRemove);
    const db::Database &db = m_session.main();
    db::inTransaction(db, grant, [&] {
        // The same order as in update(): lock, compare, then delete, so a correction made
        // elsewhere since the slot was loaded is not thrown away unseen.
        db::lockTable(db, lit(u"Tal_ZamanMarasem"));
        db::refuseIfChanged(db, loaded, kSlotRow, {id});
        db.exec(lit(u"DELETE FROM Tal_ZamanMarasem WHERE idZaman = ?"), {id});
    });
}

HallAccountCodeStore::HallAccountCodeStore(const Session &session) : m_session(session) {}

bool HallAccountCodeStore::stored() const
{
    // The selected 1 is only a marker: a valid result means the year has a row, whatever its codes
    // hold.
    return m_session.main().scalar(lit(u"SELECT 1 FROM Tal_AccCode WHERE SaleMaliAcc = ?"), {m_session.fiscalYear.toInt()}).isValid();
}

namespace {
HallAccountCodes codesOf(const QSqlRecord &row)
{
    HallAccountCodes codes;
    // The columns count from 1 and the arrays from 0, so txt12 and lbl12 land at index 11. A NULL
    // column gives an empty text.
    for (int slot = 1; slot <= 12; ++slot) {
        codes.codes[slot - 1] = row.value(slotColumn("txt", slot)).toString();
        codes.captions[slot - 1] = row.value(slotColumn("lbl", slot)).toString();
    }
    return codes;
}

db::ColumnValues codeValues(const HallAccountCodes &codes)
{
    // Uses the same column names codesOf() reads. The year is left out, so update() cannot move a
    // row to another year; insert() adds it itself.
    db::ColumnValues values;
    for (int slot = 1; slot <= 12; ++slot)
        values << qMakePair(slotColumn("txt", slot), QVariant(codes.codes[slot - 1]));
    for (int slot = 1; slot <= 12; ++slot)
        values << qMakePair(slotColumn("lbl", slot), QVariant(codes.captions[slot - 1]));
    return values;
}
} // namespace

HallAccountCodes HallAccountCodeStore::load() const
{
    // A year without a row gives a default record, with no sign that nothing was stored; stored()
    // and loadStored() do tell.
    const auto row = m_session.main().row(kCodesRow, {m_session.fiscalYear.toInt()});
    return row ? codesOf(*row) : HallAccountCodes{};
}

std::optional<Stamped<HallAccountCodes>> HallAccountCodeStore::loadStored() const
{
    // The fiscal year goes in as the id, since kCodesRow finds its row by year.
    return loadStamped<HallAccountCodes>(m_session.main(), kCodesRow, m_session.fiscalYear.toInt(), codesOf);
}

db::Loaded HallAccountCodeStore::insert(const HallAccountCodes &codes) const
{
    const Grant grant = m_session.access.grant(kAccountCodesWrite);
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    db::ColumnValues values = codeValues(codes);
    values << qMakePair(lit(u"SaleMaliAcc"), QVariant(year));
    return db::inTransaction(db, grant, [&] {
        // The year the rows are stored under, before any other lock, as every write of the year takes it.
        db::requireRegisteredYear(db, m_session.security(), year);
        // Locked before looking, so two workstations entering the same year's codes cannot both
        // find none and both insert.
        db::lockTable(db, lit(u"Tal_AccCode"));
        // Another workstation entered the year's codes since this screen found none.
        if (db.scalar(lit(u"SELECT 1 FROM Tal_AccCode WHERE SaleMaliAcc = ?"), {year}).isValid())
            throw UserRefusal(db::texts::kChangedElsewhere);
        db.insert(lit(u"Tal_AccCode"), values, lit(u"IdAccCode"));
        return db::loadedVersion(db, kCodesRow, {year});
    });
}

db::Loaded HallAccountCodeStore::update(const HallAccountCodes &codes, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kAccountCodesWrite);
    const db::Database &db = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    return db::inTransaction(db, grant, [&] {
        db::lockTable(db, lit(u"Tal_AccCode"));
        db::refuseIfChanged(db, loaded, kCodesRow, {year});
        // The row is found by year, not by IdAccCode: the same key its version was read and
        // checked with.
        db.update(lit(u"Tal_AccCode"), codeValues(codes), lit(u"SaleMaliAcc = ?"), {year});
        return db::loadedVersion(db, kCodesRow, {year});
    });
}

} // namespace tarvelo::hall
