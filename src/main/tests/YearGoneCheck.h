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
#include "common/session/Session.h"
#include "common/testing/TestDatabase.h"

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
// By role and table ("Main.AccMaster").
using YearRows = std::map<QString, HeldRows>;

// The rows of each table of the databases a write stores in (the register
// of years aside) that hold the session's year in a whole-number, figure or
// text column. One statement a role.
inline YearRows rowsHoldingYear(const Session &at)
{
    YearRows out;
    const QString number = QString::number(at.fiscalYear.toInt());
    for (db::Role role : {db::Role::Main, db::Role::Log, db::Role::CallerId}) {
        QStringList each, names;
        for (const db::Table &table : db::SchemaRegistry::instance().tables(role)) {
            QStringList holds;
            QString identity;
            for (const db::Column &c : table.columns) {
                const QString column = db::quoteIdent(c.name);
                if (c.type == db::ColumnType::Identity)
                    identity = column;
                else if (c.type == db::ColumnType::Integer || c.type == db::ColumnType::Double)
                    holds << column + QStringLiteral(" = ") + number;
                else if (c.type == db::ColumnType::Text)
                    holds << column + QStringLiteral(" = '") + number + QLatin1Char('\'');
            }
            if (holds.isEmpty())
                continue;
            each << QStringLiteral("(SELECT COUNT(*) FROM %1 WHERE %2)").arg(db::quoteIdent(table.name), holds.join(QStringLiteral(" OR ")))
                 << (identity.isEmpty() ? QStringLiteral("0")
                                        : QStringLiteral("(SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE %3)")
                                              .arg(identity, db::quoteIdent(table.name), holds.join(QStringLiteral(" OR "))));
            names << db::roleName(role) + QLatin1Char('.') + table.name;
        }
        const auto row = at.database(role).row(QStringLiteral("SELECT ") + each.join(QStringLiteral(", ")));
        for (qsizetype i = 0; i < names.size(); ++i)
            out[names[i]] = row ? HeldRows{row->value(int(2 * i)).toInt(), row->value(int(2 * i + 1)).toLongLong()} : HeldRows{};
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

// `write` made while the register of `security` does not name the session's
// year: fails for each table it stored a row of the year in (its rows
// `before` the write); the year is registered again afterwards. Its refusal,
// or an empty text when it went through.
inline QString writtenUnderAYearGone(const Session &at, const db::Database &security, const std::string &name, const YearRows &before,
                                     const std::function<void()> &write)
{
    const int year = at.fiscalYear.toInt();
    security.exec(QStringLiteral("DELETE FROM tblYearAccRes WHERE YearAccount = ?"), {year});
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
    for (const auto &[table, rows] : rowsHoldingYear(at))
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

// Once a write stored rows of the session's year (more than `before`): the
// year deleted as its manager deletes it, with its temporary vouchers (a
// year with final vouchers is not deleted) leaves no row only the year has,
// and every table still holding rows of it is one the fiscal years know.
inline void expectTheYearsDeletionTakesItsOwnRows(const Session &at, const db::Database &main, const db::Database &security,
                                                  const std::string &name, const YearRows &before)
{
    if (!storedRowsOfTheYear(before, rowsHoldingYear(at)))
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
