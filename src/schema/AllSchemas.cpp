#include "schema/AllSchemas.h"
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
}

} // namespace tarvelo::schema
