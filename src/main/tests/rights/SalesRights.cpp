// The sales area's write services, driven by the walk over every right: the
// cash-box closing, the invoice clean-up and the invoice manager's payments.
#include "main/tests/rights/OrderDesk.h"
#include "orders/core/InvoiceList.h"
#include "orders/core/Settlement.h"
#include "sales/core/CashBoxClosing.h"
#include "sales/core/InvoiceCleanup.h"
#include "sales/core/InvoiceManager.h"

// Named apart from the other areas' drivers, which the build may compile
// into one unit with these.
namespace tarvelo::tests::rights::sales_writes {

using namespace tarvelo::sales;

const QString kDay = QStringLiteral("1403/01/01");

void withOrder(Desk &d) { d.kept[QStringLiteral("order")] = storedOrder(d); }
void withSettledOrder(Desk &d) { d.kept[QStringLiteral("order")] = storedOrder(d, true); }

// The money of the invoice as the manager's list shows it on its row.
tarvelo::orders::InvoiceMoney listedMoney(Desk &d)
{
    return tarvelo::orders::moneyOf(
        *d.ownMain().row(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {keptId(d, "order")}));
}

// The invoice's version as the manager's list read it.
tarvelo::db::Loaded listedVersion(Desk &d) { return listedInvoiceVersion(d, keptId(d, "order")); }

// The clean-up's list as whoever may open it was shown it: read while the
// walk arranges at full rights, so the write below its level is refused by
// its own right, not by the list.
QVector<CleanupRow> &shownCleanup()
{
    static QVector<CleanupRow> rows;
    return rows;
}
void cleanupListed(Desk &d) { shownCleanup() = InvoiceCleanup(d.session()).list(kDay, QString()); }
CashBoxClosing::OpenOrders &shownOpen()
{
    static CashBoxClosing::OpenOrders open;
    return open;
}

const Drivers salesDrivers{
    {"sales.CashBoxClosing.finalise", withOrder,
     [](Desk &d) {
         // The closing's list of the day, as it was filled.
         ClosingFilter f;
         f.dateFrom = f.dateTo = kDay;
         CashBoxClosing(d.session()).finalise(CashBoxClosing(d.session()).list(f), kDay, std::nullopt);
     }},
    // The open orders as the question named them, listed at the view level.
    {"sales.CashBoxClosing.settleOpen",
     [](Desk &d) {
         withOrder(d);
         shownOpen() = CashBoxClosing(d.session()).openOrders(kDay, kDay, QString());
     },
     [](Desk &d) { CashBoxClosing(d.session()).settleOpen(shownOpen()); }},

    {"sales.InvoiceCleanup.remove",
     [](Desk &d) {
         withOrder(d);
         cleanupListed(d);
     },
     [](Desk &d) { InvoiceCleanup(d.session()).remove(shownCleanup()); }},
    // The day's invoices of a user who numbers daily, numbered apart by an older program.
    {"sales.InvoiceCleanup.renumber",
     [](Desk &d) {
         d.ownMain().update(QStringLiteral("Res_tblSefareshSet"),
                            {{QStringLiteral("SetDorehNum"), tarvelo::orders::texts::kPeriodDaily}, {QStringLiteral("SetStartNum"), 0}},
                            QStringLiteral("R_Code = ?"), {d.session().userCode});
         for (qint64 number : {7, 9}) {
             const qint64 id = storedOrder(d);
             d.ownMain().update(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), number}},
                                QStringLiteral("IdSefaresh = ?"), {id});
         }
         cleanupListed(d);
     },
     [](Desk &d) { InvoiceCleanup(d.session()).renumber(kDay, QString(), shownCleanup()); }},

    {"sales.InvoiceManager.settle", withOrder, [](Desk &d) { InvoiceManager(d.session()).settle(keptId(d, "order"), listedMoney(d), listedVersion(d)); }},
    {"sales.InvoiceManager.unsettle", withSettledOrder,
     [](Desk &d) { InvoiceManager(d.session()).unsettle(keptId(d, "order"), listedMoney(d), listedVersion(d)); }},
    {"sales.InvoiceManager.payByCard", withOrder,
     [](Desk &d) {
         InvoiceManager(d.session()).payByCard(keptId(d, "order"), QStringLiteral("پوز بانك ملت"), listedMoney(d), listedVersion(d));
     }},
};

} // namespace tarvelo::tests::rights::sales_writes
