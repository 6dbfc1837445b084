// Registers the schema history with the schema registry, with the two
// tables only the upgrade creates and the rows the upgrade ships (the main
// cash box is shipped by the cash area's own table).
#include "common/maintenance/schema/UpgradeSteps.h"

namespace tarvelo::maintenance {

using namespace Qt::StringLiterals;

namespace {

void declareTables(db::SchemaRegistry &r)
{
    db::Table busy;
    busy.role = db::Role::Main;
    busy.name = u"Res_tblMizBusy"_s;
    busy.identity(u"IdMizBusy"_s).integer(u"CodeDasteBusy"_s).integer(u"CodeMizBusy"_s).text(u"DateS"_s, 255).text(u"TimeS"_s, 255);
    r.addTable(busy);

    db::Table sub;
    sub.role = db::Role::Main;
    sub.name = u"Res_tblMoshtariSub"_s;
    sub.identity(u"IdMoshtariSub"_s).integer(u"R_IdMoshtari"_s).text(u"NameSub"_s, 255).text(u"NesbatSub"_s, 255);
    r.addTable(sub);
}

// A shipped row goes into a table that exists and is still empty, so a
// table whose owner ships its own rows is left as the owner made it.
void shipRow(const db::Database &db, const QString &table, const db::ColumnValues &values)
{
    if (!db.tableExists(table))
        return;
    if (db.scalar(u"SELECT COUNT(*) FROM "_s + db::quoteIdent(table)).toInt() > 0)
        return;
    db::ColumnValues present;
    for (const auto &v : values)
        if (db.columnExists(table, v.first))
            present.push_back(v);
    db.insert(table, present);
}

void declareSeeds(db::SchemaRegistry &r)
{
    r.addSeed({db::Role::Main, kMigrationArea, [](const db::Database &db) {
                   shipRow(db, u"Res_GroupWork"_s, {{u"GroupName"_s, u"گروه يك"_s}});
                   shipRow(db, u"Res_tblPoz"_s,
                           {{u"NamePoz"_s, u"اصلي"_s}, {u"PozRaked"_s, 0}, {u"txtCodeTafsiliS"_s, u""_s},
                            {u"txtCodeMoeenS"_s, u""_s}, {u"txtCodeColS"_s, u""_s}, {u"txtCodeSh"_s, u""_s},
                            {u"txtCodeMarkazS"_s, u""_s}});
               }});
}

} // namespace

void registerMigrations()
{
    db::SchemaRegistry::instance().registerArea(kMigrationArea, [](db::SchemaRegistry &r) {
        declareTables(r);
        declareSeeds(r);
        for (const UpgradeStep &s : upgradeSteps()) {
            const UpgradeStep *step = &s;
            r.addMigration({s.role, kMigrationArea, s.number, s.caption,
                            [step](const db::Database &db) { step->apply(db, currentUpgradeContext()); }});
        }
    });
}

} // namespace tarvelo::maintenance
