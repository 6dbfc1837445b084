#pragma once
#include "sales/layouts/SalesLayouts.h"

namespace tarvelo::sales {

// The daily activity report, invoice by invoice: two lines per invoice with
// every amount, the card money split into the welfare terminal and the
// others, column totals and the card summary at the end. `forExport` is its
// Send to Excel: one line per invoice, seventeen columns, no header values
// and no totals, on the same filter as the preview.
class RepNew01 : public report::Report {
public:
    static constexpr Clauses kClauses = clause::FiscalYear | clause::Dates | clause::CashBox | clause::OrderTaker |
                                        clause::MealTime | clause::CustomerType | clause::Customer | clause::Goods;
    explicit RepNew01(SalesLayoutInput input, bool forExport = false);
    void dataInitialize() override;

private:
    SalesLayoutInput m_in;
    bool m_export;
};

// Profit and loss by cost price: per menu item sold in the range, its
// quantity, the latest line's unit price, its current cost price, the line
// amounts and the result (amount less cost price times quantity).
class RepNew07 : public report::Report {
public:
    // Dates are used only when both are given.
    RepNew07(const Session &session, QString dateFrom, QString dateTo);
    void dataInitialize() override;

private:
    const Session &m_session;
    QString m_from, m_to;
};

} // namespace tarvelo::sales
