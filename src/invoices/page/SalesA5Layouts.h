#pragma once
// The A5 sales invoices, on plain paper and on paper with a printed
// letterhead, read from the saved order like every other invoice. A print
// from the classic order form (print source 1) names the customer from the
// register, prints the stored order taker and, on letterhead paper, the
// order's description and the user's letterhead gaps.
#include "invoices/roll/InvoiceLayout.h"

namespace tarvelo::invoices {

class RptFactorA5VF : public InvoiceLayout {
public:
    RptFactorA5VF(const Session &session, const app::settings::PrintContext &context, bool letterhead = false);
    void dataInitialize() override;

    static constexpr int kClassicSource = 1;

private:
    bool m_letterhead;
};

} // namespace tarvelo::invoices
