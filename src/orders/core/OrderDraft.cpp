#include "orders/core/OrderDraft.h"

#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderPricing.h"

namespace tarvelo::orders {

OrderDraft::OrderDraft(ScreenPolicy policy)
    : m_policy(std::move(policy))
{
    clear();
}

void OrderDraft::clear()
{
    setLines({});
    entries = {};
    pricedAt.reset();
    m_entriesOff.clear();
}

int OrderDraft::addItem(const MenuItemRow &item)
{
    int row = -1;
    for (int i = 0; i < m_lines.size() && row < 0; ++i)
        if (m_lines[i].code == item.code)
            row = i;
    if (row < 0) {
        if (m_lines.size() == 1 && m_lines[0].isEmpty())
            row = 0;
        else {
            m_lines << OrderLine{};
            row = int(m_lines.size()) - 1;
        }
    }
    OrderLine &line = m_lines[row];
    line.code = item.code;
    line.name = item.name;
    line.saleKind = item.saleKind;
    line.quantity += 1;
    line.unitPrice = priceAtAdd(item, pricing, settings);
    line.amount = line.quantity * line.unitPrice;
    return row;
}

void OrderDraft::setQuantity(int row, double quantity)
{
    if (row < 0 || row >= m_lines.size())
        return;
    OrderLine &line = m_lines[row];
    line.quantity = quantity;
    line.amount = line.quantity * line.unitPrice;
}

void OrderDraft::setNote(int row, const QString &note)
{
    if (row >= 0 && row < m_lines.size())
        m_lines[row].note = note;
}

void OrderDraft::removeLine(int row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    if (m_lines.size() == 1)
        m_lines[0] = OrderLine{};
    else
        m_lines.removeAt(row);
}

bool OrderDraft::hasItems() const
{
    for (const OrderLine &l : m_lines)
        if (!l.isEmpty())
            return true;
    return false;
}

const TotalsResult &OrderDraft::recalculate(const MenuSnapshot &menu, bool dropTaxOnce)
{
    // The pricing the store runs again at the save.
    PricingBasis basis;
    basis.menu = &menu;
    basis.pricing = pricing;
    basis.pricing.contract = customerOwnPrice ? &contractPrices : nullptr;
    basis.settings = settings;
    basis.dropTaxOnce = dropTaxOnce;
    basis.edited = pricedAt ? &*pricedAt : nullptr;
    m_totals = priceOrder(m_policy, m_lines, typed, basis);
    m_entriesOff.clear();
    if (!entries.isEmpty()) {
        // The boxes carry each entry whole or not at all: what the totals
        // take is what the save compares them with.
        const EntriesFit fit = fitEntries(entries, typed, m_totals.discountBase);
        m_entriesOff = fit.off;
        if (fit.typedChanged)
            m_totals = priceOrder(m_policy, m_lines, typed, basis);
    }
    m_lines = m_totals.lines;
    return m_totals;
}

void OrderDraft::setLines(const QVector<OrderLine> &lines)
{
    m_lines = lines.isEmpty() ? QVector<OrderLine>{OrderLine{}} : lines;
    typed = {};
    m_totals = {};
    m_totals.lines = m_lines;
}

OrderRecord OrderDraft::record(const OrderHeader &header) const
{
    OrderRecord r;
    // The customer is the one on screen now, not the one in place when
    // the lines were last priced.
    r.header = header;
    r.lines = m_lines;
    r.amounts = m_totals.amounts;
    r.percents = m_totals.percents;
    // The store prices the order again from what was typed.
    r.typed = TypedEntry{typed, pricing.specialPriceBase};
    return r;
}

} // namespace tarvelo::orders
