#pragma once

namespace tarvelo::schema {

// Registers the tables, migrations and shipped rows of every area with the
// schema registry. Safe to call more than once.
void registerAll();

// One per area, each in <area>/schema/Schema.cpp.
void register_app();
void register_menu();
void register_cash();
void register_orders();
void register_invoices();
void register_customers();
void register_sales();
void register_stock();
void register_accounting();
void register_hall();
void register_callerid();

// The names refusals give whole-number columns (WholeNumberNames.cpp).
void nameWholeNumbers();

} // namespace tarvelo::schema
