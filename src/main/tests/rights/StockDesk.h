#pragma once
// The warehouse rows the drivers of the stock writes arrange (defined with
// the rights walk's drivers, rights/StockRights.cpp).
#include "main/tests/rights/RightsWalk.h"
#include "stock/core/DocumentService.h"
#include "stock/core/DocumentStates.h"
#include "stock/core/Goods.h"

#include <functional>

namespace stock_walk {

using tarvelo::tests::rights::Desk;

// A supplier (kept as "party") and goods 1 and 2, as the goods register and
// the companies register leave them; the year's warehouse settings with a
// pricing rule.
void storeroom(Desk &d);
// Document `number` of `kind` as the form hands it to the service: two lines.
tarvelo::stock::DocumentEntry entry(const Desk &d, tarvelo::stock::DocumentKind kind, const QString &number);
// Document 5 of `kind` stored, its id ("document") and version kept.
void storedDocument(Desk &d, tarvelo::stock::DocumentKind kind);
// The range of document 5 alone.
tarvelo::stock::DocumentRange fiveOf(tarvelo::stock::DocumentKind kind);
// Document 5 of `kind` stored and, when `final`, made final.
std::function<void(Desk &)> rangeOf(tarvelo::stock::DocumentKind kind, bool final);
// A goods entry of code `code` as the register hands it to the service.
tarvelo::stock::GoodsEntry goods(const QString &code);

} // namespace stock_walk
