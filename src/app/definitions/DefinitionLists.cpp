/*
 * Reads, saves and deletes the rows of one definition list, with the mode's descriptor supplying
 * table, columns, labels and guards, so the same code serves lists of different shape. A screen
 * reads rows, keeps a version stamp for the row it edits, and hands that stamp back with the
 * change. Inserts and updates meet in one write path, which reads the typed boxes first and opens
 * a transaction only when they are acceptable. Inside it the table is locked, the stamp compared
 * and the guards asked before anything is stored. Refusals reach the caller in two ways, as a
 * returned message with a box to focus or as a thrown UserRefusal, so callers must handle both.
 */
#include "app/definitions/DefinitionLists.h"
#include "common/db/WholeNumbers.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "app/definitions/DefinitionTexts.h"
#include "app/security/Features.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/db/DbError.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/serial/SerialPort.h"
#include "common/session/Session.h"

#include <limits>

namespace tarvelo::app::definitions {

namespace {
// The lists whose commands name a feature: order places and halls (6),
// tables (7). A save needs the edit level, a delete full access.
const WriteRight kPlaceListWrite{"app.DefinitionLists.placesWrite", 6, security::level::Edit, text::kNoAccess};
const WriteRight kPlaceListRemove{"app.DefinitionLists.placesRemove", 6, security::level::Full, text::kNoAccess};
const WriteRight kTableListWrite{"app.DefinitionLists.tablesWrite", 7, security::level::Edit, text::kNoAccess};
const WriteRight kTableListRemove{"app.DefinitionLists.tablesRemove", 7, security::level::Full, text::kNoAccess};

// A right counts as the delete right when its level is Full, otherwise as the save right: feature
// 7 with remove true gives kTableListRemove. A feature with no entry here gives null, which
// grant() turns into an error.
const WriteRight *listRight(int feature, bool remove)
{
    for (const WriteRight *r : {&kPlaceListWrite, &kPlaceListRemove, &kTableListWrite, &kTableListRemove})
        if (r->feature() == feature && (r->level() == security::level::Full) == remove)
            return r;
    return nullptr;
}
} // namespace

// The session is kept by reference, so it must outlive this object. Once the constructor returns,
// m_mode is not null, and the other methods dereference it without asking.
DefinitionLists::DefinitionLists(const Session &session, int mode)
    : m_session(session), m_db(session.main()), m_mode(modeDescriptor(mode))
{
    if (!m_mode || !m_mode->listTab)
        throw AppError(errors::General, QStringLiteral("No definition list for mode %1").arg(mode));
}

// The first load may come from another source than the list's own table (loadFrom). The Persian
// ordering applies only to a re-read, and only where the descriptor asks for it.
QVector<QSqlRecord> DefinitionLists::rows(bool afterChange) const
{
    const ModeDescriptor &d = *m_mode;
    // After a change every list, mode 3's included, is read from its own table.
    QString sql = QStringLiteral("SELECT * FROM ") + (afterChange ? d.table : d.loadFrom);
    const QString order = afterChange ? d.rereadOrder : d.loadOrder;
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + (afterChange && d.persianReread ? m_db.persianOrder(order) : order);
    else
        sql += QStringLiteral(" ORDER BY ") + d.key; // the database's own order: insertion order
    return m_db.rows(sql);
}

std::optional<qint64> DefinitionLists::number(const QString &text)
{
    // The label is empty because a refusal's wording is dropped here; the caller only learns that
    // there is no usable code.
    const reader::CodeReading r = reader::code(text, QString());
    if (!r.ok() || r.empty)
        return std::nullopt;
    return r.value;
}

reader::Field DefinitionLists::figureField(const ModeDescriptor &mode)
{
    return figures::field(figures::Kind::Long, mode.codeLabel.trimmed(), mode.codeRequired);
}

// Table and column names come from the descriptor and are put into the SQL text, while the value
// the user can influence is bound as a parameter.
bool DefinitionLists::inUse(const UseGuard &g, const DefinitionValues &shown) const
{
    // A table of an area not built yet names nothing.
    if (!m_db.tableExists(g.table))
        return false;
    const QString value = g.value == UseGuard::Value::Code ? shown.code : shown.name;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(g.table, g.column);
    return m_db.scalar(sql, {value}).toLongLong() > 0;
}

// Feature 0 marks a list without an access rule, and nothing is checked for it.
void DefinitionLists::requireAccess(int minimum) const
{
    if (m_mode->accessFeature > 0 && m_session.access.level(m_mode->accessFeature) < minimum)
        throw UserRefusal(text::kNoAccess);
}

Grant DefinitionLists::grant(bool remove) const
{
    // The other lists open from commands and buttons that name no right.
    if (m_mode->accessFeature == 0)
        return openWrite(OpenWrite::DefinitionLists);
    const WriteRight *right = listRight(m_mode->accessFeature, remove);
    if (!right)
        throw AppError(errors::General, QStringLiteral("No right for the list of mode %1").arg(int(m_mode->mode)));
    return m_session.access.grant(*right);
}

// Asks only the guards that block an edit as a whole. Guards that merely forbid changing the name
// or code are left to write(), which knows both the old and the new value.
std::optional<QString> DefinitionLists::editRefusal(const DefinitionValues &shown) const
{
    requireAccess(security::level::Edit);
    for (const UseGuard &g : m_mode->guards)
        if (g.guardsEdit && g.wholeEdit && inUse(g, shown))
            return g.editMessage;
    return std::nullopt;
}

// Unlike an edit, a delete is stopped by any guard in use, whatever its edit flags say. The first
// match supplies the message.
std::optional<QString> DefinitionLists::deleteRefusal(const DefinitionValues &shown) const
{
    requireAccess(security::level::Full);
    for (const UseGuard &g : m_mode->guards)
        if (inUse(g, shown))
            return g.deleteMessage;
    return std::nullopt;
}

// The order matters: stampedRow() and listedVersion() both build on this list, so a stamp from the
// list read can be compared with one read later. A column that write() stores but this omits could
// be changed elsewhere without the stamp noticing.
QStringList DefinitionLists::stampedColumns() const
{
    const ModeDescriptor &d = *m_mode;
    QStringList columns;
    for (const QString &c : {d.codeColumn, d.nameColumn, d.thirdColumn})
        if (!c.isEmpty())
            columns << c;
    if (d.accountCodes)
        columns += warehouseCodeColumns();
    columns += d.extraWrites;
    return columns;
}

QString DefinitionLists::stampedRow() const { return db::stampedRowRead(m_mode->table, stampedColumns(), m_mode->key); }

db::Loaded DefinitionLists::stampOf(qint64 id) const { return db::loadedVersion(m_db, stampedRow(), {id}); }

db::Loaded DefinitionLists::listedVersion(const QSqlRecord &listed) const { return db::listedVersion(listed, stampedColumns()); }

// The null stamp is what marks a new row for write(); id 0 goes with it.
SaveResult DefinitionLists::insert(const DefinitionValues &values) const { return write(0, values, std::nullopt, nullptr); }

SaveResult DefinitionLists::update(qint64 id, const DefinitionValues &values, std::optional<qint64> codeAtEditStart,
                                   const db::Loaded &loaded) const
{
    return write(id, values, codeAtEditStart, &loaded);
}

SaveResult DefinitionLists::write(qint64 id, const DefinitionValues &v, std::optional<qint64> codeAtEditStart,
                                  const db::Loaded *loaded) const
{
    const Grant leave = grant(false);
    const ModeDescriptor &d = *m_mode;
    SaveResult r;
    if (d.nameRequired && v.name.isEmpty())
        return {0, text::kNeedName, SaveResult::Focus::Name};

    db::ColumnValues cols;
    std::optional<qint64> code;
    if (!d.codeColumn.isEmpty()) {
        if (d.codeIsFigure) {
            const reader::Reading typed = reader::amount(v.code, figureField(d));
            if (!typed.ok())
                return {0, typed.refusal, SaveResult::Focus::Code};
            if (!typed.empty)
                code = qint64(typed.value);
        } else {
            // Each list's code as its own column holds it.
            const reader::CodeReading typed = db::columnCode(d.table, d.codeColumn, v.code, d.codeLabel.trimmed());
            if (!typed.ok())
                return {0, typed.refusal, SaveResult::Focus::Code};
            if (!typed.empty)
                code = typed.value;
        }
        if (!code && d.codeRequired)
            return {0, text::kNeedCode, SaveResult::Focus::Code};
        // An optional code left empty is stored as 0, which is why the later comparison with the
        // code at edit start uses value_or(0).
        cols.append({d.codeColumn, code ? QVariant(*code) : QVariant(0)});
    }
    // A card identifier is kept in the form the reader's rule gives it, so a
    // card registered by hand is found when it is read.
    const QString name = d.mode == ListMode::Wristbands ? serial::cardIdentifier(v.name) : v.name;
    // Asked a second time because the card rule may leave nothing of a text that was not empty
    // when typed.
    if (d.nameRequired && name.isEmpty())
        return {0, text::kNeedName, SaveResult::Focus::Name};
    cols.append({d.nameColumn, name});
    if (!d.thirdColumn.isEmpty()) {
        if (d.thirdNumeric) {
            const reader::Field third = figures::field(figures::Kind::Long, d.thirdLabel.trimmed(), false);
            const reader::Reading n = reader::amount(v.third, third);
            if (!n.ok())
                return {0, n.refusal, SaveResult::Focus::Third};
            cols.append({d.thirdColumn, qint64(n.value)});
        } else {
            cols.append({d.thirdColumn, v.third});
        }
    }
    if (d.accountCodes) {
        const QStringList &names = warehouseCodeColumns();
        // A list of codes shorter than the columns is filled up with empty strings, so each
        // warehouse code column is written on every save.
        for (int i = 0; i < names.size(); ++i)
            cols.append({names.at(i), i < v.accountCodes.size() ? v.accountCodes.at(i) : QString()});
    }
    for (const QString &c : d.extraWrites)
        cols.append({c, 1});

    // Shared by the count below and by the unique index violation caught at the end, so the user
    // sees the same refusal whichever finds the duplicate.
    const SaveResult duplicate{0, text::kDuplicateCode, d.duplicateCode ? SaveResult::Focus::Code : SaveResult::Focus::Name};
    try {
        return db::inTransaction(m_db, leave, [&]() -> SaveResult {
            // Taken before the duplicate count, so that no other writer can add the same code
            // between the count and the write.
            db::lockTable(m_db, d.table);
            // A row deleted since differs from the one loaded, so it is refused, never "saved" into nothing.
            if (loaded)
                db::refuseIfChanged(m_db, *loaded, stampedRow(), {id});
            // An edit begun on code 12 and saved with 12 skips the count, so a row can still be
            // renamed when its code is already shared. Changing 12 to 15 is counted, as is a new
            // row.
            const bool codeChanged = !loaded || !codeAtEditStart || *codeAtEditStart != code.value_or(0);
            if (d.duplicateCode && codeChanged) {
                // Excluding the row's own key keeps an update from finding itself; an insert
                // passes id 0 here.
                const QVariant n = m_db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 <> ?")
                                                   .arg(d.table, d.codeColumn, d.key),
                                               {*code, id});
                if (n.toLongLong() > 0)
                    return duplicate;
            }
            if (loaded) {
                // A rename must not orphan what other tables store under the old name.
                const auto old = m_db.row(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(d.table, d.key), {id});
                if (old) {
                    DefinitionValues before;
                    before.name = old->value(d.nameColumn).toString();
                    before.code = d.codeColumn.isEmpty() ? QString() : old->value(d.codeColumn).toString();
                    for (const UseGuard &g : d.guards) {
                        if (!g.guardsEdit || g.wholeEdit)
                            continue;
                        const QString was = g.value == UseGuard::Value::Code ? before.code : before.name;
                        const QString now = g.value == UseGuard::Value::Code ? v.code : name;
                        // The old value is looked up, since that is what other tables hold. With
                        // "Hall A" in use, renaming it to "Hall B" is refused, while a save that
                        // leaves the name alone passes this guard.
                        if (was != now && inUse(g, before))
                            return {0, g.editMessage, SaveResult::Focus::Name};
                    }
                }
                m_db.update(d.table, cols, d.key + QStringLiteral(" = ?"), {id});
                return {id, {}, SaveResult::Focus::None};
            }
            return {m_db.insert(d.table, cols, d.key), {}, SaveResult::Focus::None};
        });
    } catch (const db::DbError &e) {
        // Only a unique violation becomes a refusal; other database errors go on to the caller.
        if (e.isUniqueViolation())
            return duplicate;
        throw;
    }
}

void DefinitionLists::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant leave = grant(true);
    const ModeDescriptor &d = *m_mode;
    db::inTransaction(m_db, leave, [&] {
        db::lockTable(m_db, d.table);
        // The in-use check belongs to the delete itself: the screen's earlier
        // question may be stale, and other callers ask nothing.
        const auto row = m_db.row(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(d.table, d.key), {id});
        if (!row)
            return;
        // The stamp is compared before the guards, so a row changed elsewhere is reported as
        // changed, not as in use.
        db::refuseIfChanged(m_db, loaded, stampedRow(), {id});
        // The guards are asked about the values stored now, not those on the screen.
        DefinitionValues stored;
        stored.name = row->value(d.nameColumn).toString();
        stored.code = d.codeColumn.isEmpty() ? QString() : row->value(d.codeColumn).toString();
        for (const UseGuard &g : d.guards)
            if (inUse(g, stored))
                throw UserRefusal(g.deleteMessage);
        m_db.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(d.table, d.key), {id});
    });
}

// When several rows carry the same identifier, the one with the lowest IdM decides. No match gives
// nullopt, which differs from a holder whose stored code is 0.
std::optional<qint64> cardHolder(const db::Database &db, const QString &identifier)
{
    const auto r = db.row(QStringLiteral("SELECT CodeMaqdar FROM ComMaqdar WHERE NameMeqdar = ? ORDER BY IdM"),
                          {serial::cardIdentifier(identifier)});
    if (!r)
        return std::nullopt;
    return r->value(0).toLongLong();
}

// Passing false reads the mode's load source in its load order. Reading rows checks no access
// level, so this works for users without rights on the list.
QVector<QSqlRecord> placesInUse(const Session &session)
{
    return DefinitionLists(session, int(ListMode::PlacesInUse)).rows(false);
}

} // namespace tarvelo::app::definitions
