// The warehouse's write services, driven by the walk over every right.
#include "main/tests/rights/StockDesk.h"
#include "common/testing/NamedRows.h"
#include "stock/core/DocumentService.h"
#include "stock/core/DocumentStates.h"
#include "stock/core/Goods.h"
#include "stock/core/StockTexts.h"

using namespace tarvelo;
using namespace tarvelo::stock;
using tarvelo::tests::rights::Desk;

// Named for this file alone: the test sources are compiled in batches.
namespace stock_walk {

// A supplier and goods 1 and 2, as the goods register and the companies
// register leave them; the year's warehouse settings with a pricing rule.
void storeroom(Desk &d)
{
    // The warehouse the documents name, number 1 of the list.
    d.ownMain().insert(QStringLiteral("Res_tblAnbarName"), {{QStringLiteral("AnbarName"), QStringLiteral("انبار مركزي")}});
    // The last argument names the id column, and the id that comes back is kept as "party".
    // entry() turns it into the party code, so storeroom() must run before it; otherwise the code
    // would be "0".
    keep(d, "party", d.ownMain().insert(QStringLiteral("Res_Company"),
                                        {{QStringLiteral("FlagAshkhas"), 0}, {QStringLiteral("FlagRaked"), 0},
                                         {QStringLiteral("CompanyName"), QStringLiteral("شركت پخش مواد غذايي Golden Saffron")}},
                                        QStringLiteral("IdCompany")));
    // Codes 1 and 2 are the ones the two lines of entry() name; a line added there with another
    // code needs its goods row here.
    for (int code : {1, 2})
        d.ownMain().insert(QStringLiteral("Res_tblKala"), {{QStringLiteral("txtCodeKala"), code},
                                                           {QStringLiteral("txtNameKala"), QStringLiteral("برنج ايراني طارم هاشمي ممتاز")},
                                                           {QStringLiteral("cmbVahedAsli"), QStringLiteral("كيلو")},
                                                           {QStringLiteral("cmbTypeKala"), QStringLiteral("مواد اوليه")},
                                                           {QStringLiteral("txtTajdidSefaresh"), 0},
                                                           {QStringLiteral("chkKalaRaked"), 0}},
                           QStringLiteral("idKala"));
    // The year 1403 is the one the documents of entry() are dated in, 1403/01/05. NoeMasraf holds
    // the pricing rule, which matters to the two price drivers.
    d.ownMain().insert(QStringLiteral("Res_tblAnbarSet"), {{QStringLiteral("SaleMali"), 1403},
                                                           {QStringLiteral("AutoNumber"), 0},
                                                           {QStringLiteral("AutoDate"), 0},
                                                           {QStringLiteral("MojodiTrue"), 0},
                                                           {QStringLiteral("NoeMasraf"), tarvelo::stock::texts::ruleLast()}});
}

DocumentEntry entry(const Desk &d, DocumentKind kind, const QString &number)
{
    // Reads the desk but stores nothing; the caller passes the result to the service. `kind` is
    // the one field that tells a purchase from a consumption, so both carry the same lines.
    DocumentEntry e;
    e.kind = kind;
    // Name and code both point to the warehouse row storeroom() inserts, so they have to change
    // together with it.
    e.warehouseName = QStringLiteral("انبار مركزي");
    e.warehouseCode = 1;
    e.partyCode = QString::number(keptId(d, "party"));
    e.number = number;
    e.date = QStringLiteral("1403/01/05");
    e.description = QStringLiteral("خريد برنج براي مراسم");
    // The figures are text, as typed: "25.5" with a decimal point, "1,850,000" and "999,999,999"
    // with thousands separators.
    e.lines = {{QStringLiteral("1"), QStringLiteral("برنج"), QStringLiteral("كيلو"), QStringLiteral("25.5"), QStringLiteral("1,850,000"), {}},
               {QStringLiteral("2"), QStringLiteral("برنج"), QStringLiteral("كيلو"), QStringLiteral("3"), QStringLiteral("999,999,999"), {}}};
    return e;
}

// Document 5 of `kind` stored, its id and version kept.
void storedDocument(Desk &d, DocumentKind kind)
{
    // Has to come before entry(), which reads the supplier's id from "party". It inserts without
    // looking for earlier rows, so an arrangement calls it once.
    storeroom(d);
    DocumentService service(d.session());
    // Number "5" is what fiveOf() looks for; with another number the ranges of the state drivers
    // would miss this document.
    const SavedDocument saved = service.store(entry(d, kind, QStringLiteral("5")));
    keep(d, "document", saved.id);
    // The stamp is read after the store and filed under the default key of keptVersion(). The id
    // has its own key, "document", so the keep() that writes "id" is not used.
    keep(d, "version", service.stampOf(saved.id).stamp());
}

DocumentRange fiveOf(DocumentKind kind)
{
    // Both ends are "5", so the range spans that one number, and the kind keeps purchases and
    // consumptions apart.
    DocumentRange r;
    r.kind = kind;
    r.numberFrom = QStringLiteral("5");
    r.numberTo = QStringLiteral("5");
    return r;
}

// Document 5 of `kind` stored and, when `final`, made final.
std::function<void(Desk &)> rangeOf(DocumentKind kind, bool final)
{
    // The lambda goes into the drivers table and runs after rangeOf() has returned, so it captures
    // both arguments by value; references to them would dangle.
    return [kind, final](Desk &d) {
        storedDocument(d, kind);
        // With `final` false the document stays temporary, as the finalise drivers need it; with
        // true it is final, the state the undo and price drivers start from.
        if (final) {
            DocumentStates states(d.session());
            // The list of temporary documents is read before finalise() runs, as its argument, so
            // it shows document 5 in its state before the change.
            states.finalise(fiveOf(kind), states.list(kind, StateView::Temporary));
        }
    };
}

// Number "7" differs from the "5" of storedDocument(). The kind is passed on to entry(), so one
// call serves the purchase and the consumption right.
void insertDocument(Desk &d, DocumentKind kind) { DocumentService(d.session()).store(entry(d, kind, QStringLiteral("7"))); }

void removeDocument(Desk &d, DocumentKind kind)
{
    // The kind must be the one the arrangement stored, since "document" holds a bare id; the
    // version is the stamp storedDocument() kept.
    DocumentService(d.session()).remove(keptId(d, "document"), kind, keptVersion(d));
}

GoodsEntry goods(const QString &code)
{
    // Filled by position, so the order has to follow the fields of GoodsEntry. The code comes from
    // the caller, which lets the two goods drivers use different ones.
    return {code, QStringLiteral("روغن زيتون فرابكر Extra Virgin بطري يك ليتري"), QStringLiteral("عدد"), QStringLiteral("مواد اوليه"),
            QStringLiteral("12.5"), false};
}

// Purchase and consumption are separate rights but go through the same service methods, so their
// rows come in pairs that differ by the DocumentKind alone. The arrangement and the write of a row
// must name the same kind, or the write would look for a document that was not arranged.
const tests::rights::Drivers stockDrivers{
    {"stock.GoodsService.write", {}, [](Desk &d) { GoodsService(d.session()).insert(goods(QStringLiteral("40"))); }},
    {"stock.GoodsService.remove",
     [](Desk &d) {
         GoodsService service(d.session());
         // Code 41 keeps this row apart from the 40 the write driver inserts and from goods 1 and
         // 2 of storeroom().
         const qint64 id = service.insert(goods(QStringLiteral("41")));
         keep(d, "goods", id);
         // Read from the same service after the insert, so the removal carries the version of the
         // row as stored.
         keep(d, "version", service.stampOf(id).stamp());
     },
     [](Desk &d) { GoodsService(d.session()).remove(keptId(d, "goods"), keptVersion(d)); }},
    {"stock.DocumentService.purchaseWrite", storeroom, [](Desk &d) { insertDocument(d, DocumentKind::Purchase); }},
    {"stock.DocumentService.consumptionWrite", storeroom, [](Desk &d) { insertDocument(d, DocumentKind::Consumption); }},
    {"stock.DocumentService.purchaseRemove", [](Desk &d) { storedDocument(d, DocumentKind::Purchase); },
     [](Desk &d) { removeDocument(d, DocumentKind::Purchase); }},
    {"stock.DocumentService.consumptionRemove", [](Desk &d) { storedDocument(d, DocumentKind::Consumption); },
     [](Desk &d) { removeDocument(d, DocumentKind::Consumption); }},
    {"stock.DocumentStates.finalisePurchase", rangeOf(DocumentKind::Purchase, false),
     [](Desk &d) {
         // The arrangement left document 5 temporary, so the temporary list read here contains it.
         // The list is taken at each run, not kept from the arrangement.
         DocumentStates states(d.session());
         states.finalise(fiveOf(DocumentKind::Purchase), states.list(DocumentKind::Purchase, StateView::Temporary));
     }},
    {"stock.DocumentStates.finaliseConsumption", rangeOf(DocumentKind::Consumption, false),
     [](Desk &d) {
         DocumentStates states(d.session());
         states.finalise(fiveOf(DocumentKind::Consumption), states.list(DocumentKind::Consumption, StateView::Temporary));
     }},
    {"stock.DocumentStates.undoFinalPurchase", rangeOf(DocumentKind::Purchase, true),
     [](Desk &d) {
         // Document 5 was finalised in the arrangement, so it is now looked up in the final view;
         // the temporary one would no longer show it.
         DocumentStates states(d.session());
         states.undoFinal(fiveOf(DocumentKind::Purchase), states.list(DocumentKind::Purchase, StateView::Final));
     }},
    {"stock.DocumentStates.undoFinalConsumption", rangeOf(DocumentKind::Consumption, true),
     [](Desk &d) {
         DocumentStates states(d.session());
         states.undoFinal(fiveOf(DocumentKind::Consumption), states.list(DocumentKind::Consumption, StateView::Final));
     }},
    {"stock.DocumentStates.pricePurchase", rangeOf(DocumentKind::Purchase, true),
     [](Desk &d) {
         // The document is final but no price has been run on it, so the list of those not priced
         // is the one to pass. The rule comes from the settings row of storeroom().
         DocumentStates states(d.session());
         states.price(fiveOf(DocumentKind::Purchase), states.list(DocumentKind::Purchase, PriceView::NotPriced));
     }},
    {"stock.DocumentStates.priceConsumption", rangeOf(DocumentKind::Consumption, true),
     [](Desk &d) {
         // The consumption is priced with no purchase arranged beside it: the desk holds document
         // 5 of this kind alone.
         DocumentStates states(d.session());
         states.price(fiveOf(DocumentKind::Consumption), states.list(DocumentKind::Consumption, PriceView::NotPriced));
     }},
};

} // namespace stock_walk
