// The warehouse's writes from an older screen.
#include "common/text/Literal.h"
#include "main/tests/rights/StockDesk.h"
#include "main/tests/stale/OlderWrites.h"
#include "stock/core/Production.h"
#include "stock/core/StockTexts.h"

using namespace tarvelo;
using namespace tarvelo::stock;

// Named for this file alone: the test sources are compiled in batches.
namespace stock_older {

using tests::older::held;
using tests::older::hold;
using tests::older::keptId;
using tests::older::keptVersion;
using tests::older::OlderDesk;

// Another storekeeper corrects document 5's first line: 25.5 kilos become 30.
void correctFive(OlderDesk &d)
{
    // The document is found by number and line, not by kind, so this one change serves purchase
    // and consumption alike. It touches the line table only and leaves the document's header row
    // as it was.
    d.ownMain().exec(lit(u"UPDATE Res_tblAnbarSanadSub SET Meghdar = 30 WHERE R_NumberSanad = 5 AND Radif = 1"));
}
void deleteFive(OlderDesk &d)
{
    // The lines go before the header, so at no moment do lines stand without their document.
    d.ownMain().exec(lit(u"DELETE FROM Res_tblAnbarSanadSub WHERE R_NumberSanad = 5"));
    d.ownMain().exec(lit(u"DELETE FROM Res_tblAnbarSanad WHERE txtNumberSanad = 5"));
}

// Document 5 stored (and made final), and the range tab's list of it as `view` fills it.
template <typename View>
std::function<void(OlderDesk &)> listed(DocumentKind kind, bool final, View view)
{
    // Captures by value, because the returned function runs long after this call has ended and
    // references to the parameters would dangle.
    return [=](OlderDesk &d) {
        // rangeOf returns a step, which is run at once on this desk. It must come before the
        // listing, or the list would not hold document 5.
        stock_walk::rangeOf(kind, final)(d);
        // The type of `view` selects the overload: a StateView lists by state, a PriceView by
        // pricing. It has to suit `final`, since a document made final does not belong in the
        // Temporary view.
        hold(d, "list", DocumentStates(d.session()).list(kind, view));
    };
}
const ListedDocuments &list(const OlderDesk &d) { return held<ListedDocuments>(d, "list"); }

// Must stay above `drivers`. Objects at namespace level are initialised in their order within the
// file, and stockDrivers() copies this text while `drivers` is being built.
const QString kFiveChanged = db::texts::changedElsewhereRows({QStringLiteral("5")});

// Gives four drivers for one kind of document. Finalising starts from a temporary document, while
// undoing and pricing start from a final one. An edited and a deleted document expect the same
// text, naming number 5.
std::vector<tests::older::Driver> rangeDrivers(DocumentKind kind, const char *finalise, const char *undo, const char *price)
{
    return {
        {finalise, "document edited", listed(kind, false, StateView::Temporary), correctFive,
         [kind](OlderDesk &d) { DocumentStates(d.session()).finalise(stock_walk::fiveOf(kind), list(d)); }, kFiveChanged},
        {finalise, "document deleted", listed(kind, false, StateView::Temporary), deleteFive,
         [kind](OlderDesk &d) { DocumentStates(d.session()).finalise(stock_walk::fiveOf(kind), list(d)); }, kFiveChanged},
        {undo, "document edited", listed(kind, true, StateView::Final), correctFive,
         [kind](OlderDesk &d) { DocumentStates(d.session()).undoFinal(stock_walk::fiveOf(kind), list(d)); }, kFiveChanged},
        {price, "document edited", listed(kind, true, PriceView::NotPriced), correctFive,
         [kind](OlderDesk &d) { DocumentStates(d.session()).price(stock_walk::fiveOf(kind), list(d)); }, kFiveChanged},
    };
}

std::function<void(OlderDesk &)> replaceFive(DocumentKind kind)
{
    return [kind](OlderDesk &d) {
        // The entry is built anew, not read back from the database, so the other storekeeper's 30
        // is not taken into it. Only the id and the version come from what the desk kept.
        DocumentEntry e = stock_walk::entry(d, kind, QStringLiteral("5"));
        e.description = lit(u"خريد برنج و روغن براي مراسم");
        DocumentService(d.session()).store(e, keptId(d, "document"), keptVersion(d));
    };
}
std::function<void(OlderDesk &)> removeFive(DocumentKind kind)
{
    return [kind](OlderDesk &d) { DocumentService(d.session()).remove(keptId(d, "document"), kind, keptVersion(d)); };
}
std::function<void(OlderDesk &)> storedFive(DocumentKind kind)
{
    // The writes above read the id under "document" and the kept version, so storedDocument has to
    // leave both on the desk.
    return [kind](OlderDesk &d) { stock_walk::storedDocument(d, kind); };
}

void storedGoods(OlderDesk &d)
{
    GoodsService service(d.session());
    const qint64 id = service.insert(stock_walk::goods(QStringLiteral("41")));
    keep(d, "goods", id);
    // Read after the insert, which hands back only the id. The rename comes later and so leaves
    // this stamp behind.
    keep(d, "version", service.stampOf(id).stamp());
}
void renameGoods(OlderDesk &d)
{
    // Finds the item by its code, so 41 here must stay the code that storedGoods inserts.
    d.ownMain().exec(lit(u"UPDATE Res_tblKala SET txtNameKala = ? WHERE txtCodeKala = 41"), {lit(u"روغن زيتون فرابكر بطري دو ليتري")});
}

std::vector<tests::older::Driver> stockDrivers()
{
    // The list comes to 18 drivers: four range drivers for each of two kinds, four document
    // drivers for each kind, and two for goods.
    std::vector<tests::older::Driver> out = rangeDrivers(DocumentKind::Purchase, "stock.DocumentStates.finalisePurchase",
                                                         "stock.DocumentStates.undoFinalPurchase", "stock.DocumentStates.pricePurchase");
    for (const auto &d : rangeDrivers(DocumentKind::Consumption, "stock.DocumentStates.finaliseConsumption",
                                      "stock.DocumentStates.undoFinalConsumption", "stock.DocumentStates.priceConsumption"))
        out.push_back(d);
    // Both tuples must have one type to stand in the same braces. They do, because the deduced
    // tuple holds the literals as const char pointers, whatever their length.
    for (const auto &[kind, write, remove] : {std::tuple{DocumentKind::Purchase, "stock.DocumentService.purchaseWrite", "stock.DocumentService.purchaseRemove"},
                                              std::tuple{DocumentKind::Consumption, "stock.DocumentService.consumptionWrite",
                                                         "stock.DocumentService.consumptionRemove"}}) {
        out.push_back({write, "document edited", storedFive(kind), correctFive, replaceFive(kind)});
        // A deleted document has a text of its own here, unlike in the range drivers. The edited
        // case gives none.
        out.push_back({write, "document deleted", storedFive(kind), deleteFive, replaceFive(kind), tarvelo::stock::texts::documentGone()});
        out.push_back({remove, "document edited", storedFive(kind), correctFive, removeFive(kind)});
        out.push_back({remove, "document deleted", storedFive(kind), deleteFive, removeFive(kind), tarvelo::stock::texts::documentGone()});
    }
    out.push_back({"stock.GoodsService.write", "item renamed", storedGoods, renameGoods, [](OlderDesk &d) {
                       // Starts from the item as first entered, with the old name, and changes
                       // only the reorder level. The rename elsewhere and this update thus concern
                       // different fields of the same item.
                       GoodsEntry e = stock_walk::goods(QStringLiteral("41"));
                       e.reorderLevel = QStringLiteral("20");
                       GoodsService(d.session()).update(keptId(d, "goods"), e, keptVersion(d));
                   }});
    out.push_back({"stock.GoodsService.remove", "item renamed", storedGoods, renameGoods,
                   [](OlderDesk &d) { GoodsService(d.session()).remove(keptId(d, "goods"), keptVersion(d)); }});
    return out;
}

// Built once while the program loads, so whatever stockDrivers() uses from this file must be
// defined above this line.
const tests::older::Drivers drivers(stockDrivers());

// A production order as the kitchen's form shows it.
ProductionOrder kitchenOrder(const QString &quantity)
{
    // Only the quantity varies between calls: 40 as first shown, 45 as corrected. All other fields
    // stay equal, so the two orders differ in that one value.
    ProductionOrder o;
    o.date = lit(u"1403/02/01");
    o.shift = lit(u"نهار");
    o.orderer = lit(u"سالن پذيرايي طبقه دوم");
    o.customerCode = QStringLiteral("0");
    o.deliveryHour = QStringLiteral("12:30");
    o.lines = {{QStringLiteral("1"), lit(u"چلوکباب"), quantity, {}}};
    return o;
}
void shownKitchenOrder(OlderDesk &d)
{
    ProductionOrders orders(d.session());
    const qint64 number = orders.insert(kitchenOrder(QStringLiteral("40")), lit(u"1403/02/01"));
    // The order's number serves as its id and is read back under "id", together with the stamp
    // taken right after the insert.
    keep(d, number, orders.stampOf(number));
}
void correctKitchenOrder(tests::rights::Desk &d)
{
    // Takes the plain Desk, so the same correction can be run at either desk. The id and version
    // come from the desk passed in.
    ProductionOrders(d.session()).update(keptId(d, "id"), kitchenOrder(QStringLiteral("45")), lit(u"1403/02/01"), keptVersion(d));
}

// writtenTwice uses the one correction for its whole case. The second driver makes that correction
// at the other desk, then removes the order with the version kept before it.
const tests::older::Drivers kitchenDrivers{
    tests::older::writtenTwice("open.ProductionOrders", "order corrected elsewhere first", shownKitchenOrder, correctKitchenOrder),
    {"open.ProductionOrders", "order deleted after a correction elsewhere", shownKitchenOrder,
     [](OlderDesk &d) { tests::older::atOtherDesk(d, correctKitchenOrder); },
     [](OlderDesk &d) { ProductionOrders(d.session()).remove(keptId(d, "id"), keptVersion(d)); }},
};

} // namespace stock_older
