// Registers the schema history with the schema registry, with the two
// tables only the upgrade creates. The rows a fresh database ships are the
// seeds of the tables' owners; the upgrade's own default rows are written
// only when a step creates their table on an older database.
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
    // A customer's family member belongs to the customer.
    sub.references(QStringLiteral("R_IdMoshtari"), QStringLiteral("Res_tblMoshtari"), QStringLiteral("IdMoshtari"));
    r.addTable(sub);
}

} // namespace

void registerMigrations()
{
    db::SchemaRegistry::instance().registerArea(kMigrationArea, [](db::SchemaRegistry &r) {
        declareTables(r);
        for (const UpgradeStep &s : upgradeSteps()) {
            const UpgradeStep *step = &s;
            r.addMigration({s.role, kMigrationArea, s.number, s.caption,
                            [step](const db::Database &db) { step->apply(db, currentUpgradeContext()); }});
        }
    });
}

} // namespace tarvelo::maintenance
