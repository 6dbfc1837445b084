/*
 * Keeps the table groups in Res_tblMizGroup and the tables in Res_tblMiz. The two are joined by
 * text: a table's DasteMiz holds the group's DescGroupMiz, not its id, which is why a group in use
 * can be neither renamed nor deleted. Inserts and updates of each kind share one write method,
 * where a null version marks a new row. Each write obtains its grant first; typed values are read
 * before the transaction, and a stored row is locked and compared with its loaded version before
 * it is changed.
 */
#include "app/definitions/TableGroups.h"
#include "common/core/Figures.h"
#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionTexts.h"
#include "app/security/Features.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Reader.h"
#include "common/db/DbError.h"
#include "common/db/WholeNumbers.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <limits>

namespace tarvelo::app::definitions {

namespace {
constexpr int kTablesFeature = 7;

// The tables screen's groups and tables: saved at the edit level of the
// tables feature, deleted with full access.
const WriteRight kTableGroupWrite{"app.TableGroups.groupWrite", kTablesFeature, security::level::Edit, text::kNoAccess};
const WriteRight kTableGroupRemove{"app.TableGroups.groupRemove", kTablesFeature, security::level::Full, text::kNoAccess};
const WriteRight kTableWrite{"app.TableGroups.tableWrite", kTablesFeature, security::level::Edit, text::kNoAccess};
const WriteRight kTableRemove{"app.TableGroups.tableRemove", kTablesFeature, security::level::Full, text::kNoAccess};

// The number a new row is offered: highest plus one, read only, and none
// past the column's largest; the save checks it again against every other row.
qint64 offeredNumber(const db::Database &db, const QString &table, const QString &column, const QString &what)
{
    const QVariant highest = db.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(column, table));
    // MAX over an empty table is null, so the first number offered is 1, as it is when the highest
    // stored number is 0 or negative. A highest of 12 goes on to numberAfter() and leads to 13.
    if (highest.isNull() || !highest.isValid() || highest.toLongLong() < 1)
        return 1;
    return db::numberAfter(table, column, highest.toLongLong(), what);
}

// The table's number as its box reads it: a text that is no number is
// refused as one; a number past what the column holds, naming the box and
// the column's largest.
qint64 tableNumber(const QString &typed)
{
    // The reader is called here only to recognise text that is no number, by comparing refusal
    // texts. Both calls must be given the same empty label, or the texts would differ and the
    // special message would never appear. Other refusals are left to columnCode() below.
    if (const reader::CodeReading r = reader::code(typed, QString()); r.refusal == reader::texts::badCode(QString()))
        throw UserRefusal(text::kTableCodeNotANumber);
    return db::columnCode(QStringLiteral("Res_tblMiz"), QStringLiteral("NumberMiz"), typed, text::kLabelTableCode).orRefuse();
}

// The reader gives a floating point amount, which is cast to a whole number once it has passed the
// field's limits; a refusal is thrown before the cast.
qint64 count(const QString &typed, const QString &name)
{
    return qint64(reader::amount(typed, TableGroups::countField(name)).orRefuse());
}
} // namespace

// count() reads with this same field, so a box built on it follows the limits the save applies.
reader::Field TableGroups::countField(const QString &name)
{
    return figures::field(figures::Kind::Long, name, false);
}

reader::Field TableGroups::groupCodeField() { return figures::field(figures::Kind::Long, text::kLabelGroupCode); }

namespace {
// A group's code as its box reads it: beyond its column refused as the box
// refuses it, any other text as no number.
qint64 groupCode(const QString &typed)
{
    const reader::Reading r = reader::amount(typed, TableGroups::groupCodeField());
    // These two faults keep the reader's own wording, which would be lost if the general test
    // below came first.
    if (r.fault == reader::Fault::TooLarge || r.fault == reader::Fault::OutOfRange)
        throw UserRefusal(r.refusal);
    if (!r.ok())
        throw UserRefusal(text::kGroupCodeNotANumber);
    return qint64(r.value);
}
} // namespace

namespace {
// What the screen shows and writes of a group and of a table.
const QStringList kGroupColumns{QStringLiteral("CodeGroupMiz"), QStringLiteral("DescGroupMiz")};
// The stamped reads and the listed versions are both built from these lists, so the two sides
// always cover the same columns. A column added to the UPDATE in writeTable() belongs here too,
// otherwise another workstation's change to it would go unnoticed.
const QStringList kTableColumns{QStringLiteral("NumberMiz"), QStringLiteral("DescMiz"), QStringLiteral("NumSandali"), QStringLiteral("DasteMiz"),
                                QStringLiteral("ZamanMin")};
const QString kStampedGroup = db::stampedRowRead(QStringLiteral("Res_tblMizGroup"), kGroupColumns, QStringLiteral("IdGroupMIz"));
const QString kStampedTable = db::stampedRowRead(QStringLiteral("Res_tblMiz"), kTableColumns, QStringLiteral("IdMiz"));
} // namespace

// The row must carry the columns of kGroupColumns, as the rows of groups() do.
db::Loaded TableGroups::listedGroupVersion(const QSqlRecord &row) { return db::listedVersion(row, kGroupColumns); }

// The rows of tables() qualify, since they are read with all their columns.
db::Loaded TableGroups::listedTableVersion(const QSqlRecord &row) { return db::listedVersion(row, kTableColumns); }

TableGroups::TableGroups(const Session &session) : m_session(session), m_db(session.main()) {}

QVector<QSqlRecord> TableGroups::groups() const
{
    // The id settles the order of groups that carry the same code.
    return m_db.rows(QStringLiteral("SELECT IdGroupMIz, CodeGroupMiz, DescGroupMiz FROM Res_tblMizGroup ORDER BY CodeGroupMiz, IdGroupMIz"));
}

qint64 TableGroups::nextGroupCode() const
{
    return offeredNumber(m_db, QStringLiteral("Res_tblMizGroup"), QStringLiteral("CodeGroupMiz"), text::kGroupCodes);
}

std::optional<QSqlRecord> TableGroups::group(qint64 id) const
{
    return m_db.row(QStringLiteral("SELECT IdGroupMIz, CodeGroupMiz, DescGroupMiz FROM Res_tblMizGroup WHERE IdGroupMIz = ?"), {id});
}

db::Loaded TableGroups::groupStamp(qint64 id) const { return db::loadedVersion(m_db, kStampedGroup, {id}); }

std::optional<QSqlRecord> TableGroups::table(qint64 id) const
{
    return m_db.row(QStringLiteral("SELECT * FROM Res_tblMiz WHERE IdMiz = ?"), {id});
}

db::Loaded TableGroups::tableStamp(qint64 id) const { return db::loadedVersion(m_db, kStampedTable, {id}); }

// The id 0 goes with the null version; the identity of the stored row comes back.
qint64 TableGroups::insertGroup(const QString &code, const QString &name) const { return writeGroup(0, code, name, nullptr); }

void TableGroups::updateGroup(qint64 id, const QString &code, const QString &name, const db::Loaded &loaded) const
{
    writeGroup(id, code, name, &loaded);
}

// The version pointer, not the id, decides between insert and update. Both ways return the row's
// identity, the new one or the id passed in. The blank checks and the reading of the code come
// before the transaction, so a refusal there takes no lock.
qint64 TableGroups::writeGroup(qint64 id, const QString &code, const QString &name, const db::Loaded *loaded) const
{
    const Grant grant = m_session.access.grant(kTableGroupWrite);
    if (code.trimmed().isEmpty())
        throw UserRefusal(text::kNeedGroupCode);
    if (name.isEmpty())
        throw UserRefusal(text::kNeedGroupName);
    const qint64 c = groupCode(code);
    return db::inTransaction(m_db, grant, [&] {
        // A new group returns from here, ahead of the lock, the version check and the rename
        // check, which concern a stored row only.
        if (!loaded)
            return m_db.insert(QStringLiteral("Res_tblMizGroup"),
                               {{QStringLiteral("CodeGroupMiz"), c}, {QStringLiteral("DescGroupMiz"), name}}, QStringLiteral("IdGroupMIz"));
        db::lockTable(m_db, QStringLiteral("Res_tblMizGroup"));
        db::refuseIfChanged(m_db, *loaded, kStampedGroup, {id});
        // Tables name their group by its name: a rename would leave them under no group.
        const QString old = m_db.scalar(QStringLiteral("SELECT DescGroupMiz FROM Res_tblMizGroup WHERE IdGroupMIz = ?"), {id}).toString();
        // The stored name is compared, so a save that changes only the code passes even while
        // tables use the group. Renaming "A" to "B" is refused as soon as one table has "A" in
        // DasteMiz.
        if (old != name && m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz WHERE DasteMiz = ?"), {old}).toLongLong() > 0)
            throw UserRefusal(text::kTableGroupInUseEdit);
        // Runs under the lock taken above, so the name just compared is still the stored one.
        m_db.exec(QStringLiteral("UPDATE Res_tblMizGroup SET CodeGroupMiz = ?, DescGroupMiz = ? WHERE IdGroupMIz = ?"), {c, name, id});
        return id;
    });
}

// Needs full access, where a save needs only the edit level.
void TableGroups::removeGroup(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kTableGroupRemove);
    db::inTransaction(m_db, grant, [&] {
        db::lockTable(m_db, QStringLiteral("Res_tblMizGroup"));
        db::refuseIfChanged(m_db, loaded, kStampedGroup, {id});
        // Tables refer to the group by name, so the name must be fetched from the row before the
        // count. It is read after the version check, so it is the name the user saw.
        const QString name = m_db.scalar(QStringLiteral("SELECT DescGroupMiz FROM Res_tblMizGroup WHERE IdGroupMIz = ?"), {id}).toString();
        if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz WHERE DasteMiz = ?"), {name}).toLongLong() > 0)
            throw UserRefusal(text::kGroupInUse);
        m_db.exec(QStringLiteral("DELETE FROM Res_tblMizGroup WHERE IdGroupMIz = ?"), {id});
    });
}

// No value lists all tables, an empty text those without a group, and any other text the tables
// whose group has exactly that name.
QVector<QSqlRecord> TableGroups::tables(const std::optional<QString> &group) const
{
    const QString sql = QStringLiteral("SELECT * FROM Res_tblMiz");
    if (!group)
        return m_db.rows(sql + QStringLiteral(" ORDER BY NumberMiz"));
    // Tables from before the group column carry an empty group, or none.
    if (group->isEmpty())
        return m_db.rows(sql + QStringLiteral(" WHERE COALESCE(DasteMiz, '') = '' ORDER BY NumberMiz"));
    return m_db.rows(sql + QStringLiteral(" WHERE DasteMiz = ? ORDER BY NumberMiz"), {*group});
}

// The number is only offered and not reserved: two workstations may be shown the same one, and
// writeTable() refuses the save that finds it taken.
qint64 TableGroups::nextTableNumber() const
{
    return offeredNumber(m_db, QStringLiteral("Res_tblMiz"), QStringLiteral("NumberMiz"), text::kTableNumbers);
}

qint64 TableGroups::insertTable(const TableValues &values) const { return writeTable(0, values, nullptr); }

void TableGroups::updateTable(qint64 id, const TableValues &values, const db::Loaded &loaded) const
{
    writeTable(id, values, &loaded);
}

// As in writeGroup(), a null version means a new table, and its id is 0. The id is left out of the
// duplicate count, so table 12 can be saved again under number 12, while any other row with that
// number causes a refusal.
qint64 TableGroups::writeTable(qint64 id, const TableValues &v, const db::Loaded *loaded) const
{
    const Grant grant = m_session.access.grant(kTableWrite);
    if (v.number.trimmed().isEmpty())
        throw UserRefusal(text::kNeedTableCode);
    if (v.description.isEmpty())
        throw UserRefusal(text::kNeedTableName);
    if (v.group.isEmpty())
        throw UserRefusal(text::kNeedTableGroup);
    const qint64 number = tableNumber(v.number);
    // The order matters: the UPDATE below binds these values by position, while the insert goes by
    // column name. A column added here must be added to the UPDATE text at the same position. The
    // seats and minutes are read while the list is built, so a bad figure is refused before the
    // transaction begins.
    const db::ColumnValues cols = {{QStringLiteral("NumberMiz"), number},
                                   {QStringLiteral("DescMiz"), v.description},
                                   {QStringLiteral("NumSandali"), count(v.seats, text::kLabelSeats)},
                                   {QStringLiteral("DasteMiz"), v.group},
                                   {QStringLiteral("ZamanMin"), count(v.minutes, text::kLabelTime)}};
    try {
        return db::inTransaction(m_db, grant, [&] {
            if (loaded) {
                db::lockTable(m_db, QStringLiteral("Res_tblMiz"));
                // Done under the lock and before the duplicate count, so a table that was changed
                // or deleted meanwhile is reported as such first.
                db::refuseIfChanged(m_db, *loaded, kStampedTable, {id});
            }
            // Orders name a table by its number, so two tables never share one.
            if (m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblMiz WHERE NumberMiz = ? AND IdMiz <> ?"), {number, id}).toLongLong() > 0)
                throw UserRefusal(text::kDuplicateCode);
            if (!loaded)
                return m_db.insert(QStringLiteral("Res_tblMiz"), cols, QStringLiteral("IdMiz"));
            m_db.exec(QStringLiteral("UPDATE Res_tblMiz SET NumberMiz = ?, DescMiz = ?, NumSandali = ?, DasteMiz = ?, ZamanMin = ? WHERE IdMiz = ?"),
                      {cols[0].second, cols[1].second, cols[2].second, cols[3].second, cols[4].second, id});
            return id;
        });
    } catch (const db::DbError &e) {
        // If the database itself reports a repeated value that the count did not see, the user
        // gets the same message as from the count. Any other database error is passed on
        // unchanged.
        if (e.isUniqueViolation())
            throw UserRefusal(text::kDuplicateCode);
        throw;
    }
}

// The order is lock, version check, use check, delete; the number is read from the stored row,
// because orders refer to a table by number and not by id.
void TableGroups::removeTable(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kTableRemove);
    db::inTransaction(m_db, grant, [&] {
        db::lockTable(m_db, QStringLiteral("Res_tblMiz"));
        db::refuseIfChanged(m_db, loaded, kStampedTable, {id});
        const QVariant number = m_db.scalar(QStringLiteral("SELECT NumberMiz FROM Res_tblMiz WHERE IdMiz = ?"), {id});
        // A table without a number cannot be named by an order, so the search is skipped and the
        // delete goes ahead. The number is bound as text: table 12 is looked up in the orders as
        // "12".
        if (number.isValid() && !number.isNull()
            && m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSefaresh WHERE NumberMiz = ?"), {number.toString()}).toLongLong() > 0)
            throw UserRefusal(text::kPlaceInUseDelete);
        m_db.exec(QStringLiteral("DELETE FROM Res_tblMiz WHERE IdMiz = ?"), {id});
    });
}

} // namespace tarvelo::app::definitions
