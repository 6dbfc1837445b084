#include "schema/AllSchemas.h"
#include "common/db/Schema.h"
#include "common/maintenance/schema/UpgradeSteps.h"

namespace tarvelo::schema {

void registerAll()
{
    register_app();
    register_menu();
    register_cash();
    register_orders();
    register_invoices();
    register_customers();
    register_sales();
    register_stock();
    register_accounting();
    register_hall();
    register_callerid();
    nameWholeNumbers();
    // The schema history of older databases, after every table it touches.
    maintenance::registerMigrations();
    // The references every area declares, held by the engines in older databases too.
    // One step a database, numbered in an area of its own.
    db::SchemaRegistry::instance().registerArea(QStringLiteral("references"), [](db::SchemaRegistry &r) {
        for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::CallerId, db::Role::Log, db::Role::Sms})
            r.addMigration(db::foreignKeyStep(role, QStringLiteral("references-") + db::roleName(role).toLower(), 1));
    });
}

} // namespace tarvelo::schema
