#pragma once
// Rows of the neighbouring tables the settings read (users, work groups,
// fiscal years, order settings). Each table is created here only while no
// area declares it, with just the columns read here.
#include "app/settings/PrintRoutes.h"
#include "common/db/Database.h"
#include "common/testing/TestDatabase.h"
#include "common/db/Schema.h"

#include <QString>

namespace tarvelo::app::settings::testing {

inline void ensureTable(const db::Database &d, const QString &table, const QString &columns)
{
    if (!d.tableExists(table))
        d.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, columns));
}

inline QString identityColumn(const db::Database &d, const QString &name)
{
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

// Stores `route` as the editor does, with the work group and print group it
// names put in their lists first: a route for a group no list holds is refused.
inline qint64 storeRoute(const db::Database &main, const PrintRoute &route)
{
    for (const auto &[table, column, name] : {std::tuple{"Res_GroupWork", "GroupName", route.workGroup},
                                              std::tuple{"Res_tblVahedServ", "VahedServ", route.printGroup}})
        if (!name.isEmpty()
            && !main.row(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(QLatin1String(table), QLatin1String(column)), {name}))
            main.insert(QString::fromLatin1(table), {{QString::fromLatin1(column), name}});
    return PrintRoutes::insert(main, route);
}

// A route an older database kept for a work group no list holds any more.
inline qint64 storeRouteOfAGoneGroup(const db::Database &main, PrintRoute route)
{
    const QString gone = route.workGroup;
    route.workGroup = QStringLiteral("گروه رفته");
    const qint64 id = storeRoute(main, route);
    main.exec(QStringLiteral("UPDATE Res_Printer SET GroupWork = ? WHERE IdPrint = ?"), {gone, id});
    main.exec(QStringLiteral("DELETE FROM Res_GroupWork WHERE GroupName = ?"), {route.workGroup});
    return id;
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
    main.exec(QStringLiteral("DELETE FROM Res_tblSefareshSet WHERE R_Code = ?"), {userCode});
    main.insert(QStringLiteral("Res_tblSefareshSet"), {{QStringLiteral("R_Code"), userCode},
                                                        {QStringLiteral("SetPriviewFactor"), preview ? 1 : 0},
                                                        {QStringLiteral("chkSetFactor"), secondA5 ? 1 : 0}});
}

} // namespace tarvelo::app::settings::testing
