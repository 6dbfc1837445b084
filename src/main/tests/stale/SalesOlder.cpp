// The sales area's writes from an older screen: the invoice clean-up, the
// cash-box closing and the invoice manager's payments.
#include "common/text/Literal.h"
#include "main/tests/rights/OrderDesk.h"
#include "main/tests/stale/OlderWrites.h"
#include "orders/core/Settlement.h"
#include "sales/core/CashBoxClosing.h"
#include "sales/designed/DesignedReport.h"
#include "sales/core/InvoiceCleanup.h"
#include "sales/core/InvoiceManager.h"
#include "sales/core/SalesTexts.h"

// Named for this file alone: the test sources are compiled in batches.
namespace sales_older {

using namespace tarvelo;
using namespace tarvelo::sales;
using tests::older::held;
using tests::older::hold;
using tests::older::OlderDesk;

// The listing steps and the writes both pass this one day, so a write is asked about the same
// invoices its list was read for.
const QString kDay = QStringLiteral("1403/01/01");

// The key and the type have to match what was put under "list". settledInvoiceListed and
// dailyInvoicesListed fill it, so one of them must have run on this desk first.
const QVector<CleanupRow> &cleanupList(const OlderDesk &d) { return held<QVector<CleanupRow>>(d, "list"); }

// Invoice 1 of the day stored settled, and the clean-up's list of the day.
void settledInvoiceListed(OlderDesk &d)
{
    // The id is kept because the change made elsewhere has to find this very invoice again through
    // keptId.
    keep(d, "order", tests::rights::storedOrder(d, true));
    // Read before the other desk writes. The rows held here are what remove gets later, so listing
    // again at that point would hide the change the driver is about.
    hold(d, "list", InvoiceCleanup(d.session()).list(kDay, QString()));
}
// At the other desk its settlement is undone: owed again.
void unsettled(OlderDesk &d)
{
    // The three columns move together to keep the row consistent: with a total of 250,000 the
    // remainder becomes 250,000, the received amount 0 and the settled flag 0. The id limits the
    // update to the kept invoice.
    d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET CurBaghi = CurTotal, CurDaryafti = 0, ChkTasvieh = 0 WHERE IdSefaresh = ?"),
                     {keptId(d, "order")});
}

// The day's invoices numbered 7 and 9 of a user who numbers daily, and the clean-up's list of them.
void dailyInvoicesListed(OlderDesk &d)
{
    // Set before the invoices are stored and listed, so both happen under the daily setting. The
    // condition limits it to the settings of the session's own user.
    d.ownMain().update(QStringLiteral("Res_tblSefareshSet"),
                       {{QStringLiteral("SetDorehNum"), orders::texts::kPeriodDaily}, {QStringLiteral("SetStartNum"), 0}},
                       QStringLiteral("R_Code = ?"), {d.session().userCode});
    // The numbers leave a gap at 8, and the drivers rely on them: one edits the invoice by its
    // number 9, the other adds a 12 that must not clash with either.
    for (qint64 number : {7, 9}) {
        const qint64 id = tests::rights::storedOrder(d);
        // Replaces the number the invoice got when it was stored, before the next one is stored.
        d.ownMain().update(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), number}}, QStringLiteral("IdSefaresh = ?"), {id});
    }
    // Taken only after both numbers are in place. Listed inside the loop, it would lack the 9 that
    // the expected text names.
    hold(d, "list", InvoiceCleanup(d.session()).list(kDay, QString()));
}
// The day and the empty second argument repeat those the list was read with, and the rows come
// from the held list, not from a fresh read.
void renumber(OlderDesk &d) { InvoiceCleanup(d.session()).renumber(kDay, QString(), cleanupList(d)); }

// The day's invoice as the closing tab's list showed it.
void closingListed(OlderDesk &d)
{
    keep(d, "order", tests::rights::storedOrder(d));
    ClosingFilter f;
    // Both ends are the same day, so the range covers exactly one day, as openOrders does below
    // with kDay given twice.
    f.dateFrom = f.dateTo = kDay;
    // Two readings of the same state under separate keys: finalise later takes "closing" and
    // settleOpen takes "open". One preparation can thus serve both drivers, and both readings must
    // precede the other till's change.
    hold(d, "closing", CashBoxClosing(d.session()).list(f));
    hold(d, "open", CashBoxClosing(d.session()).openOrders(kDay, kDay, QString()));
}
// The other till adds 250,000 to the invoice.
void grownElsewhere(OlderDesk &d)
{
    // Total and remainder grow by the same amount, so what was received stays right: 1,000,000
    // with 400,000 owed becomes 1,250,000 with 650,000 owed, and 600,000 is received either way.
    d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET CurTotal = CurTotal + 250000, CurBaghi = CurBaghi + 250000 WHERE IdSefaresh = ?"),
                     {keptId(d, "order")});
}
// The invoice as the manager's list showed it: its money and version.
void managerListed(OlderDesk &d, bool settled)
{
    keep(d, "order", tests::rights::storedOrder(d, settled));
    const qint64 id = keptId(d, "order");
    // The dereference needs a row to be there, which holds because the invoice was stored just
    // above. The money is held as a value of its own, so it stays as listed when the row changes.
    hold(d, "money", orders::moneyOf(*d.ownMain().row(QStringLiteral("SELECT * FROM Res_tblSefaresh WHERE IdSefaresh = ?"), {id})));
    // No write comes between reading the money and reading this stamp, so the two describe the
    // same state of the invoice.
    keep(d, "version", tests::rights::listedInvoiceVersion(d, id).stamp());
}
const orders::InvoiceMoney &money(const OlderDesk &d) { return held<orders::InvoiceMoney>(d, "money"); }

// A designed report registered, as the register's list shows it.
void listedDesign(OlderDesk &d)
{
    const DesignedReportRegister reg(d.session().main());
    DesignedReport report;
    report.title = lit(u"فروش روزانه سالن و بيرون بر");
    // Takes the first dataset offered, so the report does not depend on a dataset's name.
    report.dataset = DesignedReport::datasets().value(0);
    keep(d, "design", reg.save(lit(u"فروش روزانه"), QString(), report));
    // Relies on the list ending with the entry just saved. The id under "design" serves the change
    // made elsewhere, while this entry carries the id and version that remove is given.
    hold(d, "entry", reg.list().last());
}
const DesignedEntry &listedEntry(const OlderDesk &d) { return held<DesignedEntry>(d, "entry"); }

// A driver runs its three steps in order: prepare and list, change the data elsewhere, then write
// with what was listed. changeKept builds the middle step here, finding the row by the id kept
// under "design".
const tests::older::Drivers designDrivers{
    {"open.DesignedReports", "registration deleted after a change elsewhere", listedDesign,
     tests::older::changeKept(db::Role::Main, "tblRepPoya", "IdRep", "NameAndAddress = 'weekly.json'", "design"),
     [](OlderDesk &d) { DesignedReportRegister(d.session().main()).remove(listedEntry(d).id, *listedEntry(d).version); }},
};

// The optional last field is the text expected for that write, naming invoice 1. The two closing
// writes use different texts, and the manager's writes give none of their own.
const tests::older::Drivers closingDrivers{
    {"sales.CashBoxClosing.finalise", "invoice grown elsewhere", closingListed, grownElsewhere,
     [](OlderDesk &d) { CashBoxClosing(d.session()).finalise(held<ClosingList>(d, "closing"), kDay, std::nullopt); },
     db::texts::changedElsewhereRows({QStringLiteral("1")})},
    {"sales.CashBoxClosing.settleOpen", "invoice grown elsewhere", closingListed, grownElsewhere,
     [](OlderDesk &d) { CashBoxClosing(d.session()).settleOpen(held<CashBoxClosing::OpenOrders>(d, "open")); },
     tarvelo::sales::txt::settleChanged({QStringLiteral("1")})},
    {"sales.InvoiceManager.settle", "invoice grown elsewhere", [](OlderDesk &d) { managerListed(d, false); }, grownElsewhere,
     [](OlderDesk &d) { InvoiceManager(d.session()).settle(keptId(d, "order"), money(d), keptVersion(d)); }},
    {"sales.InvoiceManager.unsettle", "invoice noted elsewhere", [](OlderDesk &d) { managerListed(d, true); },
     [](OlderDesk &d) {
         // Only the customer name changes, so the money passed to unsettle still agrees with the
         // row and the version alone can tell the difference. After grownElsewhere the money
         // differs as well.
         d.ownMain().exec(lit(u"UPDATE Res_tblSefaresh SET NameMoshtari = ? WHERE IdSefaresh = ?"), {lit(u"مهمان ميز پنج"), keptId(d, "order")});
     },
     [](OlderDesk &d) { InvoiceManager(d.session()).unsettle(keptId(d, "order"), money(d), keptVersion(d)); }},
    {"sales.InvoiceManager.payByCard", "invoice grown elsewhere", [](OlderDesk &d) { managerListed(d, false); }, grownElsewhere,
     [](OlderDesk &d) { InvoiceManager(d.session()).payByCard(keptId(d, "order"), lit(u"پوز بانك ملت"), money(d), keptVersion(d)); }},
};

// The same write appears under two kinds of change. For a deleted invoice the text still names
// number 1, though its row is gone by then; for the edited one it names 9 and leaves out the
// untouched 7.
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
         // The held list has no such invoice, yet the expected text names it. The number is
         // therefore fixed at 12 after the insert, whatever number the insert gave.
         d.ownMain().update(QStringLiteral("Res_tblSefaresh"), {{QStringLiteral("NumberSefaresh"), 12}}, QStringLiteral("IdSefaresh = ?"), {id});
     },
     renumber, db::texts::changedElsewhereRows({QStringLiteral("12")})},
};

} // namespace sales_older
