// The sales area's writes from an older screen: the invoice clean-up, the
// cash-box closing and the invoice manager's payments.
#include "common/text/Literal.h"
#include "main/tests/rights/OrderDesk.h"
#include "main/tests/stale/OlderWrites.h"
#include "sales/core/InvoiceCleanup.h"

// Named for this file alone: the test sources are compiled in batches.
namespace sales_older {

using namespace tarvelo;
using namespace tarvelo::sales;
using tests::older::held;
using tests::older::hold;
using tests::older::OlderDesk;

const QString kDay = QStringLiteral("1403/01/01");

const QVector<CleanupRow> &cleanupList(const OlderDesk &d) { return held<QVector<CleanupRow>>(d, "list"); }

// Invoice 1 of the day stored settled, and the clean-up's list of the day.
void settledInvoiceListed(OlderDesk &d)
{
    keep(d, "order", tests::rights::storedOrder(d, true));
    hold(d, "list", InvoiceCleanup(d.session()).list(kDay, QString()));
}
// At the other desk its settlement is undone: owed again.
void unsettled(OlderDesk &d)
{
    d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET CurBaghi = CurTotal, CurDaryafti = 0, ChkTasvieh = 0 WHERE IdSefaresh = ?"),
                     {keptId(d, "order")});
}

// The day's invoices numbered 7 and 9 of a user who numbers daily, and the clean-up's list of them.
void dailyInvoicesListed(OlderDesk &d)
{
    d.ownMain().update(QStringLiteral("Res_tblSefareshSet"),
                       {{QStringLiteral("SetDorehNum"), orders::texts::kPeriodDaily}, {QStringLiteral("SetStartNum"), 0}},
                       QStringLiteral("R_Code = ?"), {d.session().userCode});
    for (qint64 number : {7, 9}) {
        const qint64 id = tests::rights::storedOrder(d);
        d.ownMain().update(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), number}}, QStringLiteral("IdSefaresh = ?"), {id});
    }
    hold(d, "list", InvoiceCleanup(d.session()).list(kDay, QString()));
}
void renumber(OlderDesk &d) { InvoiceCleanup(d.session()).renumber(kDay, QString(), cleanupList(d)); }

const tests::older::Drivers salesDrivers{
    {"sales.InvoiceCleanup.remove", "settlement undone", settledInvoiceListed, unsettled,
     [](OlderDesk &d) { InvoiceCleanup(d.session()).remove(cleanupList(d)); }, db::texts::changedElsewhereRows({QStringLiteral("1")})},
    {"sales.InvoiceCleanup.remove", "invoice deleted", settledInvoiceListed,
     [](OlderDesk &d) { orders::OrderStore(d.elsewhere()).remove(tests::rights::loadedOrder(d, keptId(d, "order"))); },
     [](OlderDesk &d) { InvoiceCleanup(d.session()).remove(cleanupList(d)); }, db::texts::changedElsewhereRows({QStringLiteral("1")})},
    {"sales.InvoiceCleanup.renumber", "invoice edited", dailyInvoicesListed,
     [](OlderDesk &d) { d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET NameMoshtari = ? WHERE NumberSefaresh = 9"), {lit(u"مهمان ميز پنج")}); },
     renumber, db::texts::changedElsewhereRows({QStringLiteral("9")})},
    {"sales.InvoiceCleanup.renumber", "invoice added", dailyInvoicesListed,
     [](OlderDesk &d) {
         const qint64 id = orders::OrderStore(d.elsewhere()).insert(tests::rights::dishOrder(2), false).id;
         d.ownMain().update(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), 12}}, QStringLiteral("IdSefaresh = ?"), {id});
     },
     renumber, db::texts::changedElsewhereRows({QStringLiteral("12")})},
};

} // namespace sales_older
