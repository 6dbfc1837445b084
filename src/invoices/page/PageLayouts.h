#pragma once
// The A6 invoice and the two-column A5 landscape invoice (a cash-desk receipt
// and a customer receipt side by side, each line once in each half).
#include "invoices/roll/InvoiceLayout.h"

namespace tarvelo::invoices {

class RptFactorA6 : public InvoiceLayout {
public:
    RptFactorA6(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

class RptFactorA5H : public InvoiceLayout {
public:
    RptFactorA5H(const Session &session, const app::settings::PrintContext &context);
    void dataInitialize() override;
};

} // namespace tarvelo::invoices
