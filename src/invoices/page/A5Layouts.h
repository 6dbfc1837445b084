#pragma once
// The A5 portrait invoice: the full layout (title, logo, shop messages, copy
// caption, balance line) and the plain one whose order header repeats on
// every page.
#include "invoices/roll/InvoiceLayout.h"

namespace tarvelo::invoices {

class RptFactorA5V : public InvoiceLayout {
public:
    RptFactorA5V(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

class RptFactorA5VS : public InvoiceLayout {
public:
    RptFactorA5VS(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

// The office A5 invoice: the customer's office title, employee and staff numbers.
class RptFactorA5V1 : public InvoiceLayout {
public:
    RptFactorA5V1(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

} // namespace tarvelo::invoices
