// The menu's, the warehouse's and the closing's whole numbers, walked: a
// dish's code and priority typed and made, its goods code; a document's
// number typed and made, a goods code, a production order's number and
// customer; the closing's agent.
#include "common/core/AppError.h"
#include "common/db/WholeNumbers.h"
#include "main/tests/rights/MenuDesk.h"
#include "main/tests/rights/OrderDesk.h"
#include "main/tests/rights/StockDesk.h"
#include "main/tests/whole/WholeWalk.h"
#include "menu/core/MenuItems.h"
#include "sales/core/CashBoxClosing.h"
#include "stock/core/DocumentService.h"
#include "stock/core/Goods.h"
#include "stock/core/Production.h"

namespace tarvelo::tests::whole::menu_stock_numbers {

using namespace tarvelo::menu;
using namespace tarvelo::stock;

// Raises the highest of `column` to `below`, as rows of an older day leave it.
void highestAt(Desk &d, const QString &table, const QString &column, qint64 below, db::ColumnValues others)
{
    const db::Database &db = d.ownMain();
    if (below < 1 || db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 >= ?").arg(table, column), {below}).toInt() > 0)
        return;
    others.append({column, below});
    db.insert(table, others);
}

// A dish as the register (or the older editor) hands it to the menu's save.
void savedDish(Desk &d, Editor editor, const std::function<void(MenuItem &)> &set)
{
    MenuItem item = menu_rights::dish();
    item.name = item.name.left(30) + QString::number(QDateTime::currentMSecsSinceEpoch() % 100000);
    set(item);
    menu_rights::saved(MenuService(d.session()).insert(item, editor));
}

void typedDocument(Desk &d, qint64 number)
{
    DocumentService(d.session()).store(stock_walk::entry(d, DocumentKind::Purchase, QString::number(number)));
}

// The year's documents numbered automatically.
void autoNumbered(Desk &d)
{
    stock_walk::storeroom(d);
    d.ownMain().exec(QStringLiteral("UPDATE Res_tblAnbarSet SET AutoNumber = -1"));
}
void autoDocument(Desk &d) { DocumentService(d.session()).store(stock_walk::entry(d, DocumentKind::Purchase, QString())); }
void autoConsumption(Desk &d) { DocumentService(d.session()).store(stock_walk::entry(d, DocumentKind::Consumption, QString())); }

// Parties of the companies register numbered at the document column's
// largest and one below it, as a document's party box finds them.
void partiesAtTheLargest(Desk &d)
{
    stock_walk::storeroom(d);
    const qint64 most = db::wholeRange(QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtCodeAmel")).most;
    for (qint64 id : {most - 1, most})
        d.ownMain().insert(QStringLiteral("Res_Company"), {{QStringLiteral("IdCompany"), id},
                                                           {QStringLiteral("FlagAshkhas"), 0},
                                                           {QStringLiteral("FlagRaked"), 0},
                                                           {QStringLiteral("CompanyName"), QStringLiteral("شركت پخش مواد غذايي Golden Saffron")}});
}
// A document of `kind` numbered `number` from party `party`, as the form hands it.
void documentFrom(Desk &d, DocumentKind kind, qint64 number, qint64 party)
{
    DocumentEntry e = stock_walk::entry(d, kind, QString::number(number));
    e.partyCode = QString::number(party);
    DocumentService(d.session()).store(e);
}
int documentNumber = 0;

ProductionOrder productionOrder(const QString &customer)
{
    ProductionOrder o;
    o.date = QStringLiteral("1403/01/05");
    o.description = QStringLiteral("توليد غذاي مراسم");
    o.shift = QStringLiteral("ناهار");
    o.orderer = QStringLiteral("آشپزخانه مركزي");
    o.customerCode = customer;
    o.lines = {{QStringLiteral("1"), QStringLiteral("چلوکباب"), QStringLiteral("10"), QString()}};
    return o;
}
void produced(Desk &d, const QString &customer)
{
    ProductionOrders orders(d.session());
    if (const auto problem = orders.check(productionOrder(customer), QStringLiteral("1403/01/05")))
        throw UserRefusal(problem->message);
    orders.insert(productionOrder(customer), QStringLiteral("1403/01/05"));
}

// `days` days' orders of a dish the warehouse keeps as goods 1, with stock of it.
void closingDaysOf(Desk &d, int days)
{
    const db::Database &main = d.ownMain();
    main.exec(QStringLiteral("UPDATE Res_tblGhaza SET ChkInAnbar = 1, CodeKalaInAnbar = 1 WHERE CodeGhaza = 1"));
    main.insert(QStringLiteral("Res_tblKala"), {{QStringLiteral("txtCodeKala"), 1}, {QStringLiteral("txtNameKala"), QStringLiteral("چلوکباب آماده")},
                                                {QStringLiteral("cmbVahedAsli"), QStringLiteral("پرس")}, {QStringLiteral("chkKalaRaked"), 0}});
    main.insert(QStringLiteral("Res_tblAnbarName"), {{QStringLiteral("AnbarName"), QStringLiteral("انبار مرکزي")}});
    main.insert(QStringLiteral("Res_tblAnbarSanadSub"), {{QStringLiteral("CodeKala"), 1}, {QStringLiteral("Meghdar"), 100}, {QStringLiteral("MablaghCol"), 1000},
                                                         {QStringLiteral("Kharid"), 1}, {QStringLiteral("DateSanad"), QStringLiteral("1403/01/01")}});
    for (int day = 1; day <= days; ++day) {
        orders::OrderRecord r = rights::dishOrder(1);
        r.header.date = QStringLiteral("1403/01/%1").arg(day, 2, 10, QLatin1Char('0'));
        orders::OrderStore(d.session()).insert(r, false);
    }
}
void closingDays(Desk &d) { closingDaysOf(d, 2); }
// The first day whose orders are still open is closed, its document naming `agent`.
void closedWithAgent(Desk &d, qint64 agent)
{
    const QString day = d.ownMain().scalar(QStringLiteral("SELECT MIN(DateSefaresh) FROM Res_tblSefaresh WHERE COALESCE(Ghatee, 0) = 0")).toString();
    sales::ClosingFilter f;
    f.dateFrom = f.dateTo = day;
    const sales::CashBoxClosing closing(d.session());
    closing.finalise(closing.list(f), day,
                     sales::ConsumptionRequest{QStringLiteral("انبار مرکزي"), QString::number(agent), QStringLiteral("عامل مصرف"), false});
}

const Drivers menuStockDrivers{
    // A dish's code: made by the register, typed in the older editor.
    {main("Res_tblGhaza.CodeGhaza"), "menu.MenuItems.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) {
         highestAt(d, QStringLiteral("Res_tblGhaza"), QStringLiteral("CodeGhaza"), v - 1, {{QStringLiteral("NameGhaza"), QStringLiteral("كباب برگ")}});
         savedDish(d, Editor::Register, [](MenuItem &) {});
     },
     [](Desk &d) { savedDish(d, Editor::Register, [](MenuItem &) {}); }},
    {main("Res_tblGhaza.CodeGhaza"), "menu.MenuItems.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { savedDish(d, Editor::Older, [v](MenuItem &m) { m.code = v; }); }},
    // Its display priority: typed, and made within its category.
    {main("Res_tblGhaza.OlaviyatGhaza"), "menu.MenuItems.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { savedDish(d, Editor::Register, [v](MenuItem &m) { m.priority = v; }); }},
    {main("Res_tblGhaza.OlaviyatGhaza"), "menu.MenuItems.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) {
         highestAt(d, QStringLiteral("Res_tblGhaza"), QStringLiteral("OlaviyatGhaza"), v - 1,
                   {{QStringLiteral("NameGhaza"), QStringLiteral("كباب برگ")}, {QStringLiteral("CodeGhaza"), 900}, {QStringLiteral("DasteGhaza"), menu_rights::dish().category}});
         savedDish(d, Editor::Register, [](MenuItem &) {});
     },
     [](Desk &d) { savedDish(d, Editor::Register, [](MenuItem &) {}); }},
    // The goods a bought dish is issued as.
    {main("Res_tblGhaza.CodeKalaInAnbar"), "menu.MenuItems.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) {
         savedDish(d, Editor::Register, [v](MenuItem &m) {
             m.bought = true;
             m.goodsCode = v;
         });
     }},

    // A document's number: typed, and made under automatic numbers.
    {main("Res_tblAnbarSanad.txtNumberSanad"), "stock.DocumentService.purchaseWrite", OpenWrite::Count, stock_walk::storeroom, typedDocument},
    {main("Res_tblAnbarSanad.txtNumberSanad"), "stock.DocumentService.purchaseWrite", OpenWrite::Count, autoNumbered,
     [](Desk &d, qint64 v) {
         highestAt(d, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtNumberSanad"), v - 1,
                   {{QStringLiteral("SaleMali"), 1403}, {QStringLiteral("Kharid"), 1}});
         autoDocument(d);
     },
     autoDocument},
    // A goods code: typed, or "+" and the save.
    {main("Res_tblKala.txtCodeKala"), "stock.GoodsService.write", OpenWrite::Count, {},
     [](Desk &d, qint64 v) { GoodsService(d.session()).insert(stock_walk::goods(QString::number(v))); },
     [](Desk &d) { GoodsService(d.session()).insert(stock_walk::goods(QString::number(GoodsService(d.session()).nextCode()))); }},
    // A production order's number, and the customer typed on it.
    {main("Res_tblTolid.NumTolid"), nullptr, OpenWrite::ProductionOrders, {},
     [](Desk &d, qint64 v) {
         highestAt(d, QStringLiteral("Res_tblTolid"), QStringLiteral("NumTolid"), v - 1, {{QStringLiteral("SaleMali"), 1403}});
         produced(d, QString());
     },
     [](Desk &d) { produced(d, QString()); }},
    {main("Res_tblTolid.CodeMoshtari"), nullptr, OpenWrite::ProductionOrders, {},
     [](Desk &d, qint64 v) { produced(d, QString::number(v)); }},
    // The closing's agent, typed without its lookup, which the run lets through.
    {main("Res_tblAnbarSanad.txtCodeAmel"), "sales.CashBoxClosing.finalise", OpenWrite::Count, closingDays, closedWithAgent},
    // The consumption document the closing writes, numbered after the year's highest.
    {main("Res_tblAnbarSanad.txtNumberSanad"), "sales.CashBoxClosing.finalise", OpenWrite::Count, [](Desk &d) { closingDaysOf(d, 3); },
     [](Desk &d, qint64 v) {
         highestAt(d, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtNumberSanad"), v - 1, {{QStringLiteral("SaleMali"), 1403}, {QStringLiteral("Masraf"), 1}});
         closedWithAgent(d, 1);
     },
     [](Desk &d) { closedWithAgent(d, 1); }},
    // A consumption document's number as the year makes it.
    {main("Res_tblAnbarSanad.txtNumberSanad"), "stock.DocumentService.consumptionWrite", OpenWrite::Count, autoNumbered,
     [](Desk &d, qint64 v) {
         highestAt(d, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtNumberSanad"), v - 1, {{QStringLiteral("SaleMali"), 1403}, {QStringLiteral("Masraf"), 1}});
         autoConsumption(d);
     },
     autoConsumption},
    // A document's party, found in the companies register by his code.
    {main("Res_tblAnbarSanad.txtCodeAmel"), "stock.DocumentService.purchaseWrite", OpenWrite::Count, partiesAtTheLargest,
     [](Desk &d, qint64 v) { documentFrom(d, DocumentKind::Purchase, ++documentNumber, v); }},
    {main("Res_tblAnbarSanad.txtCodeAmel"), "stock.DocumentService.consumptionWrite", OpenWrite::Count, partiesAtTheLargest,
     [](Desk &d, qint64 v) { documentFrom(d, DocumentKind::Consumption, ++documentNumber, v); }},
};

const Others menuStockOthers{
    {
        {main("Res_tblGhazaSub.R_Ghaza"), main("Res_tblGhaza.CodeGhaza")},
        {main("Res_tblGhazaSub.R_IdAnbar"), main("Res_tblAnbarName.IdAnbar")},
        {main("Res_tblAnbarSanad.txtCodeAnbar"), main("Res_tblAnbarName.IdAnbar")},
        {main("Res_tblAnbarSanad.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblAnbarSanadSub.R_NumberSanad"), main("Res_tblAnbarSanad.txtNumberSanad")},
        {main("Res_tblAnbarSanadSub.CodeKala"), main("Res_tblKala.txtCodeKala")},
        {main("Res_tblAnbarSanadSub.CodeAnbar"), main("Res_tblAnbarName.IdAnbar")},
        {main("Res_tblAnbarSanadSub.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblAnbarSanadSub.CodeAmel"), main("Res_tblAnbarSanad.txtCodeAmel")},
        {main("Res_tblTolid.SaleMali"), security("tblYearAccRes.YearAccount")},
        {main("Res_tblTolidSub.R_Num_Tolid"), main("Res_tblTolid.NumTolid")},
        {main("Res_tblTolidSub.CodeGhaza"), main("Res_tblGhaza.CodeGhaza")},
        {main("Res_tblTolidSub.SaleMali"), security("tblYearAccRes.YearAccount")},
        {scratch("SumKala.CodeKala"), main("Res_tblKala.txtCodeKala")},
    },
    {
        {main("Res_tblGhaza.ResTalar"), "where a dish is sold: one of three places"},
        {main("Res_tblAnbarSanadSub.Radif"), "a line's place among its document's lines, counted as they are written"},
        {main("Res_tblAnbarSanadSub.NoeVahed"), "stored as 1 by every write: a line's unit is its goods' main unit"},
        {main("Res_tblAnbarSanad.CodeAnbarMaghsad"), "no write of the program stores it: no document moves goods between warehouses"},
        {main("Res_tblAnbarSanadSub.CodeAnbarMaghsad"), "no write of the program stores it: no document moves goods between warehouses"},
        {main("Res_tblAnbarSanad.NumberSanasAcc"), "no write of the program stores it: no voucher is written from a document"},
    }};

} // namespace tarvelo::tests::whole::menu_stock_numbers
