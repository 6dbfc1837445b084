#pragma once
// What the walks over the write registry check of a fiscal year: a write
// made once the register no longer names the session's year (another
// workstation deleted it since the screen opened it) stores no row of that
// year in any table; the year's deletion leaves none of the rows only the
// year has, and every table still holding rows of it is one the fiscal years
// know. The rows of a year are found by their values, table by table of the
// schema, not from what the fiscal years declare.
#include "accounting/core/FiscalYears.h"
#include "common/core/AppError.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "common/testing/TestDatabase.h"
#include "main/tests/ProgramScreensFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

namespace tarvelo::tests {

// The rows of one table holding the year: how many, and the highest
// identity among them (identities are never given twice, so a row written
// anew, even in place of one deleted, has a higher one).
struct HeldRows {
    int count = 0;
    qint64 highest = 0;
};
// By role and table ("Main.AccMaster"), as the walks' snapshots name them.
using YearRows = std::map<QString, HeldRows>;

// The databases whose rows store a year (the register of years aside).
inline const db::Role kYearRoles[] = {db::Role::Main, db::Role::Log, db::Role::CallerId};

// The rows of the tables `only` names (every table when empty) that hold
// the session's year in a whole-number column or a text column short enough
// to keep no more than a code. One statement a role, the year bound, kept
// prepared from one count to the next.
inline YearRows rowsHoldingYear(const Session &at, const QStringList &only = {})
{
    YearRows out;
    const int year = at.fiscalYear.toInt();
    for (db::Role role : kYearRoles) {
        QStringList each, names;
        QVariantList values;
        for (const db::Table &table : db::SchemaRegistry::instance().tables(role)) {
            const QString name = db::roleName(role) + QLatin1Char('.') + table.name;
            if (!only.isEmpty() && !only.contains(name))
                continue;
            QStringList holds;
            QVariantList held;
            QString identity;
            for (const db::Column &c : table.columns) {
                const QString column = db::quoteIdent(c.name);
                if (c.type == db::ColumnType::Identity) {
                    identity = column;
                } else if (c.type == db::ColumnType::Integer) {
                    holds << column + QStringLiteral(" = ?");
                    held << year;
                } else if (c.type == db::ColumnType::Text && c.length > 0 && c.length <= 10) {
                    holds << column + QStringLiteral(" = ?");
                    held << QString::number(year);
                }
            }
            if (holds.isEmpty())
                continue;
            // How many and the highest identity, in one reading of the table.
            each << QStringLiteral("(SELECT COUNT(*) || ':' || %1 FROM %2 WHERE %3)")
                        .arg(identity.isEmpty() ? QStringLiteral("'0'") : QStringLiteral("COALESCE(MAX(%1), 0)").arg(identity),
                             db::quoteIdent(table.name), holds.join(QStringLiteral(" OR ")));
            values << held;
            names << name;
        }
        if (each.isEmpty())
            continue;
        const db::Database &d = at.database(role);
        const QString sql = QStringLiteral("SELECT ") + each.join(QStringLiteral(", "));
        QSqlQuery q;
        if (d.engine() == db::Engine::Postgres) {
            q = runPreparedOnServer(d, QStringLiteral("tarvelo_year_rows"), sql, values);
        } else {
            const db::StatementReuse kept(d, true);
            q = d.exec(sql, values);
        }
        const bool read = q.next();
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QString both = read ? q.value(int(i)).toString() : QString();
            out[names[i]] = HeldRows{both.section(QLatin1Char(':'), 0, 0).toInt(), both.section(QLatin1Char(':'), 1, 1).toLongLong()};
        }
    }
    return out;
}

// Whether a write between `before` and `now` wrote a row holding the year:
// more of them, or one written anew.
inline bool storedRowOfTheYear(const HeldRows &before, const HeldRows &now) { return now.count > before.count || now.highest > before.highest; }
inline bool storedRowsOfTheYear(const YearRows &before, const YearRows &now)
{
    return std::any_of(now.begin(), now.end(), [&](const auto &t) { return storedRowOfTheYear(before.at(t.first), t.second); });
}

// How many writes the databases that store years committed so far.
inline quint64 yearRoleCommits()
{
    quint64 n = 0;
    for (db::Role role : kYearRoles)
        n += db::Transaction::commits(role);
    return n;
}

// `write` made while the register of `security` does not name the session's
// year: fails for each table it stored a row of the year in (the rows
// `before` the write, the tables as `snapshot` had them); the year is
// registered again afterwards. Its refusal, or an empty text when it went
// through.
inline QString writtenUnderAYearGone(const Session &at, const db::Database &security, const std::string &name, const YearRows &before,
                                     const Snapshot &snapshot, const std::function<void()> &write)
{
    const int year = at.fiscalYear.toInt();
    security.exec(QStringLiteral("DELETE FROM tblYearAccRes WHERE YearAccount = ?"), {year});
    const quint64 commits = yearRoleCommits();
    QString refusal;
    try {
        write();
    } catch (const UserRefusal &r) {
        refusal = r.text();
        EXPECT_FALSE(refusal.trimmed().isEmpty()) << name << " under a year the register does not name gave an empty refusal";
    } catch (const std::exception &e) {
        ADD_FAILURE() << name << " under a year the register does not name failed with no refusal for the user: " << e.what();
        refusal = QString::fromUtf8(e.what());
    }
    // What committed nothing stored nothing; what did is counted where it changed rows.
    if (yearRoleCommits() != commits)
        for (const auto &[table, rows] : rowsHoldingYear(at, changedTables(snapshot, sharedSnapshot(at))))
            EXPECT_FALSE(storedRowOfTheYear(before.at(table), rows))
                << name << " stored a row of " << year << ", which the register does not name, in " << table.toStdString();
    fixture::registerYearIn(security, year);
    return refusal;
}

// What the fiscal years know of a table holding rows of a year.
inline const accounting::core::YearTable *yearTableOf(const QString &roleAndTable)
{
    static const QVector<accounting::core::YearTable> known = accounting::core::yearTables();
    for (const accounting::core::YearTable &t : known)
        if (roleAndTable == db::roleName(t.role) + QLatin1Char('.') + QString::fromLatin1(t.table))
            return &t;
    return nullptr;
}

// Once a write stored rows of the session's year (more than `before`, in the
// tables it `changed`): the year deleted as its manager deletes it, with its
// temporary vouchers (a year with final vouchers is not deleted), leaves no
// row only the year has, and every table still holding rows of it is one
// the fiscal years know.
inline void expectTheYearsDeletionTakesItsOwnRows(const Session &at, const db::Database &main, const db::Database &security,
                                                  const std::string &name, const YearRows &before, const QStringList &changed)
{
    if (changed.isEmpty() || !storedRowsOfTheYear(before, rowsHoldingYear(at, changed)))
        return;
    const int year = at.fiscalYear.toInt();
    const accounting::core::FiscalYears years(main, security, AccessLevels::all(AccessLevels::kFull));
    if (years.checkRemoveWithVouchers(year))
        return;
    years.removeWithVouchers(year, years.temporaryCount(year));
    for (const auto &[table, rows] : rowsHoldingYear(at)) {
        if (rows.count == 0)
            continue;
        const accounting::core::YearTable *known = yearTableOf(table);
        EXPECT_TRUE(known) << name << ": " << table.toStdString() << " holds rows of a fiscal year the fiscal years do not know of";
        EXPECT_FALSE(known && known->rows == accounting::core::YearRows::Own)
            << name << ": the deleted year's own rows are left in " << table.toStdString();
    }
}

} // namespace tarvelo::tests
