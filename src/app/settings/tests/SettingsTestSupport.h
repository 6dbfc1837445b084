/*
 * Gives the settings tests rows in tables that belong to other areas. The helpers that add rows
 * first make sure their table exists, so a test can call them in any order and more than once on
 * one database. Users and fiscal years go to the security database; work groups, print groups and
 * order settings go to the main one.
 */
#pragma once
// Rows of the neighbouring tables the settings read (users, work groups,
// fiscal years, order settings). Each table is created here only while no
// area declares it, with just the columns read here.
#include "common/db/Database.h"
#include "common/testing/TestDatabase.h"
#include "common/db/Schema.h"

#include <QString>

namespace tarvelo::app::settings::testing {

inline void ensureTable(const db::Database &d, const QString &table, const QString &columns)
{
    // A table that already exists is left as it is, even if its columns differ from the list
    // given. Names and columns are pasted into the statement, since SQL cannot bind identifiers,
    // so pass fixed text only.
    if (!d.tableExists(table))
        d.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns));
}

inline QString identityColumn(const db::Database &d, const QString &name)
{
    // The engine is asked for the definition because SQLite and PostgreSQL write a self-numbering
    // key differently.
    return db::columnDefinition(d.engine(), db::Column{name, db::ColumnType::Identity, 0, true, {}});
}

inline qint64 addUser(const db::Database &security, const QString &loginName)
{
    ensureTable(security, QStringLiteral("UserMaster"),
                identityColumn(security, QStringLiteral("MasterID")) + QStringLiteral(", UserNameSecu VARCHAR(255)"));
    return security.insert(QStringLiteral("UserMaster"), {{QStringLiteral("UserNameSecu"), loginName}},
                           QStringLiteral("MasterID"));
}

inline void addWorkGroup(const db::Database &main, const QString &name)
{
    ensureTable(main, QStringLiteral("Res_GroupWork"),
                identityColumn(main, QStringLiteral("IdGroup")) + QStringLiteral(", GroupName VARCHAR(255)"));
    main.insert(QStringLiteral("Res_GroupWork"), {{QStringLiteral("GroupName"), name}});
}

// Adds no row, for tests that need the table to be there but no group of their own in it.
inline void ensureWorkGroups(const db::Database &main)
{
    ensureTable(main, QStringLiteral("Res_GroupWork"),
                identityColumn(main, QStringLiteral("IdGroup")) + QStringLiteral(", GroupName VARCHAR(255)"));
}

inline void addPrintGroup(const db::Database &main, const QString &name)
{
    ensureTable(main, QStringLiteral("Res_tblVahedServ"),
                identityColumn(main, QStringLiteral("IdVahedServ")) + QStringLiteral(", VahedServ VARCHAR(255)"));
    main.insert(QStringLiteral("Res_tblVahedServ"), {{QStringLiteral("VahedServ"), name}});
}

inline void addFiscalYear(const db::Database &security, int year)
{
    ensureTable(security, QStringLiteral("tblYearAccRes"), QStringLiteral("YearAccount INTEGER"));
    fixture::registerYearIn(security, year);
}

inline void setOrderSettings(const db::Database &main, qint64 userCode, bool preview, bool secondA5)
{
    ensureTable(main, QStringLiteral("Res_tblSefareshSet"),
                QStringLiteral("R_Code INTEGER, R_Name VARCHAR(255), SetPriviewFactor INTEGER, chkSetFactor INTEGER"));
    // Deleting first keeps one row per user, so a second call replaces the earlier settings
    // instead of adding to them. R_Name is not filled and stays NULL.
    main.exec(QStringLiteral("DELETE FROM Res_tblSefareshSet WHERE R_Code = ?"), {userCode});
    main.insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), userCode},
                                                        {QStringLiteral("SetPriviewFactor"), preview ? 1 : 0},
                                                        {QStringLiteral("chkSetFactor"), secondA5 ? 1 : 0}});
}

} // namespace tarvelo::app::settings::testing
