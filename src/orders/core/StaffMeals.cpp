/*
 * Recalculates a stored invoice at staff-meal prices. calculate locks the invoice and checks that
 * it is unchanged, not yet calculated and unpaid, and that the customer's takafol count is the one
 * the screen showed. splitStaffMeal then divides the lines into price tiers, computeTotals works
 * out the money, and the invoice's lines and header are replaced in that same transaction. After
 * the commit, the lines before and after the split are copied to the scratch database if the
 * session has one.
 */
#include "orders/core/StaffMeals.h"

#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/AppliedRows.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"
#include "orders/core/InvoiceRowLock.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderStore.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/OrderTotals.h"
#include "orders/core/Settlement.h"
#include "customers/core/reader/CustomerByCode.h"

#include <QSqlRecord>

#include <algorithm>

namespace tarvelo::orders {

namespace {

// The calculation rewrites the invoice's lines and money: settlement's level.
// The split applies the customer's count of accompanying persons, as the
// screen showed it.
const WriteRight kStaffMealRight{"orders.StaffMeals.calculate", kSettlementFeature, kSettleLevel, texts::kNoSettleRight,
                                 {"Res_tblMoshtari"}};

// The amount is a plain product for now; calculate replaces it with the one computeTotals gives.
// `kind` ends up in ValNoeCur and tells which tier the line was sold at.
OrderLine tier(const OrderLine &from, double quantity, double price, int kind)
{
    return OrderLine{from.code, from.name, quantity, price, quantity * price, from.note, kind};
}

// Both tables are emptied first, so they hold one calculation at a time. Lines whose code is no
// longer in the menu are left out of the first table, which needs the item's prices, but still
// appear in the second.
void writeScratch(const db::Database &scratch, const QVector<OrderLine> &lines, const QVector<OrderLine> &split,
                  const MenuSnapshot &menu)
{
    db::inTransaction(scratch, openWrite(OpenWrite::Scratch), [&] {
        scratch.exec(lit(u"DELETE FROM Res_tblGhazaKarmandi"));
        scratch.exec(lit(u"DELETE FROM Res_tblGhazaKarmandiEnd"));
        for (const OrderLine &l : lines)
            if (const MenuItemRow *item = menu.find(l.code))
                scratch.insert(lit(u"Res_tblGhazaKarmandi"), {{lit(u"OlaviyatGhaza"), item->priority},
                                                           {lit(u"CodeGhaza"), l.code},
                                                           {lit(u"NameGhaza"), item->name},
                                                           {lit(u"TedadSefaresh"), l.quantity},
                                                           {lit(u"MablaghGhaza"), item->salePrice},
                                                           {lit(u"MablaghGhaza2"), item->specialPrice},
                                                           {lit(u"txtGhazaMablagh3"), item->thirdPrice},
                                                           {lit(u"txtGhazaMablagh4"), 0},
                                                           {lit(u"DescSefareshSub"), l.note}});
        for (const OrderLine &l : split)
            scratch.insert(lit(u"Res_tblGhazaKarmandiEnd"), {{lit(u"CodeGhaza"), l.code},
                                                          {lit(u"NameGhaza"), l.name},
                                                          {lit(u"TedadSefaresh"), l.quantity},
                                                          {lit(u"MablaghGhaza"), l.unitPrice},
                                                          {lit(u"MablaghCol"), l.amount},
                                                          {lit(u"DescSefareshSub"), l.note},
                                                          {lit(u"ValNoeCur"), l.saleKind}});
    });
}

} // namespace

// Both allowances are quantities, not money. A count of 3 gives 3 at the first price and 5 at the
// second; without the card it gives 0 and 8, so the total stays 8 and only the price changes.
StaffAllowances StaffAllowances::of(int takafol, bool withoutCard)
{
    return withoutCard ? StaffAllowances{0, double(takafol) + 5} : StaffAllowances{double(takafol), 5};
}

// Items with a special price draw on the two allowances, which run on from line to line; items
// without one are sold at the sale price and use up nothing. With allowances 3 and 5, a single
// line of 10 becomes 3 at the sale price, 5 at the special price and 2 at the third price. The
// result lists special items first, then plain ones, then those no longer in the menu.
QVector<OrderLine> splitStaffMeal(const QVector<OrderLine> &lines, const MenuSnapshot &menu, StaffAllowances allowances)
{
    QVector<int> special, plain, gone;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const MenuItemRow *item = menu.find(lines[i].code);
        (!item ? gone : item->specialPrice != 0 ? special : plain) << i;
    }
    // Priority decides who gets the allowance while it lasts, so the sort must precede the loop.
    // Being stable, it leaves lines of equal priority in invoice order. find cannot return null
    // here, as only items found in the menu were put in `special`.
    std::stable_sort(special.begin(), special.end(),
                     [&](int a, int b) { return menu.find(lines[a].code)->priority < menu.find(lines[b].code)->priority; });

    double a = allowances.first, b = allowances.second;
    QVector<OrderLine> out;
    for (int i : special) {
        const OrderLine &line = lines[i];
        // Each line takes the menu's current name and prices.
        OrderLine current = line;
        const MenuItemRow *item = menu.find(line.code);
        current.name = item->name;
        double rest = line.quantity;
        // An allowance below one whole portion is not used. Fractions are rounded after each line,
        // so the allowance carried to the next line is a whole number.
        if (a >= 1) {
            const double q = std::min(rest, a);
            rest -= q;
            out << tier(current, q, item->salePrice, 1);
            a = roundHalfEven(a - q);
        }
        if (rest > 0 && b >= 1) {
            const double q = std::min(rest, b);
            rest -= q;
            out << tier(current, q, item->specialPrice, 2);
            // A rest above 0 means this line took the whole second allowance, so later lines get
            // none of it.
            b = rest > 0 ? 0 : roundHalfEven(b - q);
        }
        // Whatever exceeds both allowances, or the whole line once they are used up, goes at the
        // third price.
        if (rest > 0)
            out << tier(current, rest, item->thirdPrice, 3);
    }
    for (int i : plain) {
        const MenuItemRow *item = menu.find(lines[i].code);
        OrderLine current = lines[i];
        current.name = item->name;
        // Marked as kind 3, like the portions beyond the allowances, but at the sale price.
        out << tier(current, current.quantity, item->salePrice, 3);
    }
    // With no menu entry to price them from, these keep their stored name, price and kind.
    for (int i : gone)
        out << lines[i];
    return out;
}

// The screen builds its version with this same function from the count it displays, and calculate
// compares the two. A missing count goes in as a null value, which keeps it apart from a count of
// 0.
db::Loaded StaffMeals::takafolVersion(qint64 code, std::optional<int> takafol)
{
    return db::valuesVersion({code, takafol ? QVariant(*takafol) : QVariant()});
}

// The refusals come before the first write to the invoice. The record returned is the loaded one
// with its lines, amounts and percents replaced.
OrderRecord StaffMeals::calculate(const StoredOrder &shown, bool withoutCard, const db::Loaded &takafolShown) const
{
    const Grant grant = m_session.access.grant(kStaffMealRight);
    const qint64 invoiceId = shown.record.header.id;
    const db::Database &main = m_session.main();
    MenuLookup menuLookup(main);
    // One snapshot serves the split, the totals and the scratch copy, so all three work from the
    // same prices.
    const MenuSnapshot &menu = menuLookup.snapshot();
    OrderStore store(m_session);

    // Declared outside the transaction because the scratch copy is written from them after it has
    // ended.
    QVector<OrderLine> before, split;
    OrderRecord result = db::inTransaction(main, grant, [&] {
        const QString sql = forInvoiceWrite(
            main, lit(u"SELECT CodeMoshtari, CalcKarmandi, CurDaryafti, CurEtebari, CurTakhfif, CurSayer, CurHamle, CurServies, \"3Maliyat\" "
                       u"FROM Res_tblSefaresh WHERE IdSefaresh = ?"));
        const auto header = main.row(sql, {invoiceId});
        if (!header)
            throw UserRefusal(texts::kStaffMealNoInvoice);
        // Compared only once the header is locked, so the invoice cannot change between this check
        // and the writes below.
        refuseChangedSince(main, shown);
        // Judged as the invoice is now: another workstation may have
        // calculated or settled it since this one loaded it.
        if (header->value(1).toInt() != 0)
            throw UserRefusal(texts::kStaffMealDone);
        // The update below sets the remaining amount to the full payable and leaves cash and card
        // alone. An invoice of 100 with 40 received would then show 100 still owed.
        if (header->value(2).toDouble() > 0 || header->value(3).toDouble() > 0)
            throw UserRefusal(texts::kStaffMealPaid);
        const qint64 customer = header->value(0).toLongLong();
        // Held to the commit: the count applied is the count stored.
        db::requireApplied(grant, lit(u"Res_tblMoshtari"));
        const auto read = customers::versionedCustomerByCode(main, double(customer), customers::CustomerRead::ForWrite);
        const std::optional<customers::CustomerByCode> takafol = read ? std::optional(read->customer) : std::nullopt;
        // Compared before the two refusals below. If the count vanished after the screen showed
        // it, the user hears of a change; if the screen already showed none, the more exact
        // message follows.
        if (takafolVersion(customer, takafol ? takafol->takafol : std::nullopt) != takafolShown)
            throw db::AppliedChanged(lit(u"Res_tblMoshtari"), texts::kStaffMealTakafolChanged);
        if (!takafol)
            throw UserRefusal(texts::kUnknownSubscription);
        if (!takafol->takafol)
            throw UserRefusal(texts::kStaffMealNoTakafol);

        const auto loaded = store.load(invoiceId);
        before = loaded->record.lines;
        // Splits the lines as loaded here, under the lock, rather than those in `shown`.
        split = splitStaffMeal(before, menu, StaffAllowances::of(*takafol->takafol, withoutCard));

        // The totals of the new lines at the prices the split gave them.
        TotalsInput in;
        in.lines = split;
        in.menu = &menu;
        in.pricing.subscriptionCode = QString::number(customer);
        in.settings = TotalsSettings::fromCache(m_session.settings);
        // The amounts already on the invoice go in as if typed again, so the recalculation starts
        // from its own discount, other, delivery and service figures.
        in.typed.discount = header->value(4).toDouble();
        in.typed.other = header->value(5).toDouble();
        in.typed.delivery = header->value(6).toDouble();
        in.typed.service = header->value(7).toDouble();
        // Its charges follow the new lines at the percents the invoice was
        // worked out at (an invoice saved without its tax keeps it off),
        // whatever the settings say today; the split prices its lines.
        PricedAt stored = pricedAtOf(TotalsProfile::Full, loaded->row, before, in.settings);
        stored.keepsPrices = false;
        // Only a pointer is passed, as with the menu above, so `stored` must live until
        // computeTotals returns.
        in.edited = &stored;
        const TotalsResult totals = computeTotals(TotalsProfile::Full, PriceMode::FixedAtAdd, in);
        // The stored discount (and the customer's credits in it) stays what
        // the invoice gives: lines priced under it would leave it taken in part.
        if (totals.discountCapped)
            throw UserRefusal(texts::kStaffMealBelowDiscount);
        // Amounts are matched by position, so `split` must keep its order between the totals and
        // this loop.
        for (int i = 0; i < split.size(); ++i)
            split[i].amount = totals.lines[i].amount;

        // All lines are replaced rather than updated, because one old line can become up to three.
        main.exec(lit(u"DELETE FROM Res_tblSefareshSub WHERE R_Sefaresh = ?"), {invoiceId});
        // Rows are numbered from 1 in split order, so the numbers from before the calculation do
        // not carry over.
        for (int i = 0; i < split.size(); ++i) {
            const OrderLine &l = split[i];
            main.insert(lit(u"Res_tblSefareshSub"), {{lit(u"R_Sefaresh"), invoiceId},
                                                  {lit(u"RadifSefaresh"), i + 1},
                                                  {lit(u"R_CodeGhaza"), l.code},
                                                  {lit(u"NameGhaza"), l.name},
                                                  {lit(u"TedadSefaresh"), l.quantity},
                                                  {lit(u"MablaghVahesd"), l.unitPrice},
                                                  {lit(u"MablaghCol"), l.amount},
                                                  {lit(u"VahedSefaresh"), QString()},
                                                  {lit(u"NumMiz"), QString()},
                                                  {lit(u"NumSandali"), QString()},
                                                  {lit(u"DescSefareshSub"), l.note},
                                                  {lit(u"ValNoeCur"), l.saleKind}});
        }
        const OrderAmounts &t = totals.amounts;
        // Rounded for storage once and used for total, remaining and the settled flag, so the
        // three agree. Nothing has been received at this point, so all of it is owed, and a
        // payable of 0 counts as settled. CalcKarmandi is set to 1 in the same update, which makes
        // a second calculation of this invoice refuse.
        const double payable = storedAmount(t.payable);
        main.update(lit(u"Res_tblSefaresh"),
                    {{lit(u"CurSefaresh"), storedAmount(t.linesTotal)},
                     {lit(u"CurServies"), storedAmount(t.service)},
                     {lit(u"CurPakage"), storedAmount(t.packaging)},
                     {lit(u"3Maliyat"), storedAmount(t.tax)},
                     // Empty still for an invoice stored before they were kept and left as it was.
                     {lit(u"DarsadServies"), totals.percents.recorded ? QVariant(totals.percents.service) : QVariant(QMetaType(QMetaType::Double))},
                     {lit(u"DarsadMaliyat"), totals.percents.recorded ? QVariant(totals.percents.tax) : QVariant(QMetaType(QMetaType::Double))},
                     {lit(u"CurTotal"), payable},
                     {lit(u"CurBaghi"), payable},
                     {lit(u"ChkTasvieh"), payable == 0 ? 1 : 0},
                     {lit(u"CalcKarmandi"), 1}},
                    lit(u"IdSefaresh = ?"), {invoiceId});
        OrderRecord r = loaded->record;
        r.lines = split;
        r.amounts = t;
        r.percents = totals.percents;
        return r;
    });
    // The workstation's copy of the last calculation, for whoever reads it.
    if (m_session.connections.has(db::Role::Scratch))
        writeScratch(m_session.scratch(), before, split, menu);
    return result;
}

} // namespace tarvelo::orders
