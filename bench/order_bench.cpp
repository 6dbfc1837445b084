// Order totals are recomputed on every keystroke in an amount box: one
// recalculation of a 100-line order with contract prices, staff-guest tiers
// off, packaging, service, discount and tax on. Target: under 1 ms.
#include "orders/core/OrderTotals.h"

#include <benchmark/benchmark.h>

using namespace tarvelo::orders;

namespace {

void Totals100LinesWithContractPrices(benchmark::State &state)
{
    QVector<MenuItemRow> rows;
    for (int code = 1; code <= 500; ++code) {
        MenuItemRow m;
        m.code = code;
        m.name = QStringLiteral("item %1").arg(code);
        m.salePrice = 10000 + code * 7;
        m.specialPrice = 9000 + code * 7;
        m.saleKind = 1 + code % 3;
        m.packaging = code % 4 == 0;
        m.packagingCost = 1500;
        m.noDiscount = code % 5 == 0;
        rows << m;
    }
    const MenuSnapshot menu(rows);
    ContractPriceMap contract;
    for (int code = 1; code <= 500; code += 2)
        contract.insert(code, 8000 + code);

    TotalsInput in;
    in.menu = &menu;
    for (int i = 0; i < 100; ++i) {
        OrderLine l;
        l.code = 1 + (i * 5) % 500;
        l.quantity = 1 + i % 3 + (i % 7 == 0 ? 0.5 : 0);
        in.lines << l;
    }
    in.pricing.subscriptionCode = QStringLiteral("17");
    in.pricing.contract = &contract;
    in.settings.servicePercent = 10;
    in.settings.applyTax = true;
    in.settings.taxPercent = 9;
    in.settings.roundPayable = true;
    in.typed.discountPercent = 5;
    in.typed.delivery = 20000;

    for (auto _ : state) {
        TotalsResult r = computeTotals(TotalsProfile::Full, PriceMode::RereadAtRecalc, in);
        benchmark::DoNotOptimize(r);
    }
}

} // namespace

BENCHMARK(Totals100LinesWithContractPrices)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
