#include "schema/AllSchemas.h"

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
}

} // namespace tarvelo::schema
