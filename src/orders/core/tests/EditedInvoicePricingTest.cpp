// An edit prices a stored invoice as it was stored: left as its load showed
// it, every figure stays whatever the settings and the menu say since; once
// its lines change, the lines it held keep their prices and its charges
// follow at the percents it was worked out at.
#include "common/text/Literal.h"
#include "orders/core/OrderPricing.h"
#include "orders/core/OrderTotals.h"

#include <QSqlField>
#include <QSqlRecord>

#include <gtest/gtest.h>

#include <functional>

using tarvelo::lit;

using namespace tarvelo::orders;

namespace {

MenuItemRow dish(qint32 code, double price, double packagingCost = 0)
{
    MenuItemRow m;
    m.code = code;
    m.name = QStringLiteral("dish %1").arg(code);
    m.salePrice = price;
    m.specialPrice = price - 1000;
    m.thirdPrice = price - 2000;
    m.saleKind = 1;
    m.packaging = packagingCost > 0;
    m.packagingCost = packagingCost;
    return m;
}

OrderLine orderLine(qint32 code, double quantity, double unitPrice = 0)
{
    OrderLine l;
    l.code = code;
    l.quantity = quantity;
    l.unitPrice = unitPrice;
    return l;
}

// The header row a save stores of `r` for customer `code`, with the percents
// it was worked out at unless it was stored before they were kept.
QSqlRecord headerOf(const TotalsResult &r, qint64 code, bool withPercents = true)
{
    QSqlRecord h;
    const auto put = [&h](const char *column, const QVariant &value) {
        h.append(QSqlField(QString::fromLatin1(column), QMetaType(QMetaType::Double)));
        h.setValue(QString::fromLatin1(column), value);
    };
    const OrderAmounts &a = r.amounts;
    put("CodeMoshtari", double(code));
    put("CurSefaresh", a.linesTotal);
    put("CurServies", a.service);
    put("CurHamle", a.delivery);
    put("CurPakage", a.packaging);
    put("CurTakhfif", a.discount);
    put("CurSayer", a.other);
    put("3Maliyat", a.tax);
    put("CurTotal", a.payable);
    put("CurDaryafti", a.cashReceived);
    put("CurEtebari", a.creditReceived);
    put("CurBaghi", a.remaining);
    put("DarsadServies", withPercents ? QVariant(r.percents.service) : QVariant());
    put("DarsadMaliyat", withPercents ? QVariant(r.percents.tax) : QVariant());
    return h;
}

struct Stored {
    TotalsResult totals;
    PricedAt pricedAt;
};

// An invoice priced as a new order under `settings` and stored for `code`,
// then read back as its edit prices it under `today`.
Stored storedInvoice(TotalsProfile profile, PriceMode mode, const QVector<OrderLine> &lines, const TypedAmounts &typed,
                     const TotalsSettings &settings, const MenuSnapshot &menu, qint64 code, const TotalsSettings &today)
{
    TotalsInput in;
    in.lines = lines;
    in.menu = &menu;
    in.pricing.subscriptionCode = QString::number(code);
    in.settings = settings;
    in.typed = typed;
    Stored s;
    s.totals = computeTotals(profile, mode, in);
    s.pricedAt = pricedAtOf(profile, headerOf(s.totals, code), s.totals.lines, today);
    return s;
}

// The edit's run: the boxes as `typed`, the lines as `lines`, for `code`.
TotalsResult edit(TotalsProfile profile, PriceMode mode, const Stored &s, const QVector<OrderLine> &lines, const TypedAmounts &typed,
                  const TotalsSettings &today, const MenuSnapshot &menu, qint64 code, const ContractPriceMap *contract = nullptr)
{
    TotalsInput in;
    in.lines = lines;
    in.menu = &menu;
    in.pricing.subscriptionCode = QString::number(code);
    in.pricing.contract = contract;
    in.settings = today;
    in.typed = typed;
    in.edited = &s.pricedAt;
    return computeTotals(profile, mode, in);
}

void expectSameFigures(const OrderAmounts &a, const OrderAmounts &b)
{
    EXPECT_EQ(a.linesTotal, b.linesTotal);
    EXPECT_EQ(a.service, b.service);
    EXPECT_EQ(a.delivery, b.delivery);
    EXPECT_EQ(a.packaging, b.packaging);
    EXPECT_EQ(a.discount, b.discount);
    EXPECT_EQ(a.other, b.other);
    EXPECT_EQ(a.tax, b.tax);
    EXPECT_EQ(a.payable, b.payable);
}

TotalsSettings thenSettings()
{
    TotalsSettings s;
    s.servicePercent = 10;
    s.applyTax = true;
    s.taxPercent = 9;
    s.serviceOutsideVat = true;
    s.roundPayable = true;
    return s;
}

} // namespace

// Stored under one set of settings and edited under another, an invoice
// whose lines and boxes stay as loaded is stored again with every figure it
// held, on every profile: no percent, switch, price or packaging cost changed
// since moves a rial of it.
TEST(EditedInvoicePricing, AnEditLeftAsLoadedKeepsEveryFigureWhateverChangedSince)
{
    const MenuSnapshot then({dish(9, 250001), dish(4, 10000, 2000)});
    struct Change {
        const char *name;
        std::function<void(TotalsSettings &)> settings;
        MenuSnapshot menu;
    };
    const MenuSnapshot same({dish(9, 250001), dish(4, 10000, 2000)});
    const Change changes[] = {
        {"service percent 20", [](TotalsSettings &s) { s.servicePercent = 20; }, same},
        {"service percent 0", [](TotalsSettings &s) { s.servicePercent = 0; }, same},
        {"service only for code 1", [](TotalsSettings &s) { s.serviceOnlySubscriptionOne = true; }, same},
        {"tax off", [](TotalsSettings &s) { s.applyTax = false; }, same},
        {"tax percent 5", [](TotalsSettings &s) { s.taxPercent = 5; }, same},
        {"service inside the tax base, other amounts outside", [](TotalsSettings &s) { s.serviceOutsideVat = false; s.otherOutsideVat = true; }, same},
        {"payable not cut", [](TotalsSettings &s) { s.roundPayable = false; }, same},
        {"staff and guest tiers", [](TotalsSettings &s) { s.staffGuestPrices = true; }, same},
        {"no packaging for code 1", [](TotalsSettings &s) { s.noPackagingSubscriptionOne = true; }, same},
        {"dearer dish, dearer packaging", [](TotalsSettings &) {}, MenuSnapshot({dish(9, 300000), dish(4, 12000, 2500)})},
    };
    struct Profile {
        const char *name;
        TotalsProfile profile;
        PriceMode mode;
        QVector<OrderLine> lines;
        TypedAmounts typed;
    };
    TypedAmounts fullTyped;
    fullTyped.delivery = 7000;
    fullTyped.discount = 5000;
    fullTyped.other = 3000;
    TypedAmounts classicTyped = fullTyped;
    classicTyped.packaging = 1500;
    classicTyped.cashReceived = 100000;
    const Profile profiles[] = {
        {"full", TotalsProfile::Full, PriceMode::RereadAtRecalc, {orderLine(9, 1), orderLine(4, 2)}, fullTyped},
        {"simple", TotalsProfile::Simple, PriceMode::RereadAtRecalc, {orderLine(9, 1), orderLine(4, 2)}, fullTyped},
        {"classic", TotalsProfile::Classic, PriceMode::FixedAtAdd, {orderLine(9, 1, 250001), orderLine(4, 2, 10000)}, classicTyped},
        {"line sum", TotalsProfile::LineSum, PriceMode::FixedAtAdd, {orderLine(9, 1, 250001), orderLine(4, 2, 10000)}, {}},
    };
    for (const Profile &p : profiles) {
        SCOPED_TRACE(p.name);
        for (const Change &c : changes) {
            SCOPED_TRACE(c.name);
            TotalsSettings today = thenSettings();
            c.settings(today);
            const Stored s = storedInvoice(p.profile, p.mode, p.lines, p.typed, thenSettings(), then, 1, today);
            const TotalsResult r = edit(p.profile, p.mode, s, s.pricedAt.lines, s.pricedAt.typed, today, c.menu, 1);
            expectSameFigures(r.amounts, s.totals.amounts);
            ASSERT_EQ(r.lines.size(), s.totals.lines.size());
            for (qsizetype i = 0; i < r.lines.size(); ++i)
                EXPECT_EQ(r.lines[i].unitPrice, s.totals.lines[i].unitPrice);
            EXPECT_EQ(r.percents.service, s.totals.percents.service);
            EXPECT_EQ(r.percents.tax, s.totals.percents.tax);
        }
    }
}

// The lines of a stored invoice changed: the lines it held keep their
// prices, a dish added takes today's, the packaging of the units it held
// stays and each unit added takes today's, and the service and the tax
// follow the lines at the percents the invoice was worked out at.
TEST(EditedInvoicePricing, ChangedLinesAreChargedAtTheInvoicesOwnPercents)
{
    const MenuSnapshot then({dish(9, 250000), dish(4, 10000, 2000), dish(10, 100000)});
    const MenuSnapshot now({dish(9, 300000), dish(4, 12000, 2500), dish(10, 110000)});
    TotalsSettings today;
    today.servicePercent = 20;
    today.applyTax = true;
    today.taxPercent = 5;
    TotalsSettings settings = thenSettings();
    settings.serviceOutsideVat = false;
    settings.roundPayable = false;
    const Stored s = storedInvoice(TotalsProfile::Full, PriceMode::RereadAtRecalc, {orderLine(9, 1), orderLine(4, 2)}, {}, settings, then, 5, today);
    ASSERT_EQ(s.totals.amounts.service, 27000);
    ASSERT_EQ(s.totals.amounts.packaging, 4000);
    ASSERT_EQ(s.totals.amounts.tax, 27090);
    struct Case {
        const char *name;
        QVector<OrderLine> lines;
        double linesTotal, packaging, service, tax, payable;
    };
    const Case cases[] = {
        // 9 x 2 at 250,000, 4 x 2 at 10,000, 10 at 110,000: 630,000.
        {"a unit more and a dish added", {orderLine(9, 2), orderLine(4, 2), orderLine(10, 1)}, 630000, 4000, 63000, 62730, 759730},
        // One more packaged unit takes its packaging at today's 2,500.
        {"a packaged unit more", {orderLine(9, 1), orderLine(4, 3)}, 280000, 6500, 28000, 28305, 342805},
        {"a packaged unit less", {orderLine(9, 1), orderLine(4, 1)}, 260000, 1500, 26000, 25875, 313375},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TotalsResult r = edit(TotalsProfile::Full, PriceMode::RereadAtRecalc, s, c.lines, s.pricedAt.typed, today, now, 5);
        EXPECT_EQ(r.amounts.linesTotal, c.linesTotal);
        EXPECT_EQ(r.amounts.packaging, c.packaging);
        EXPECT_EQ(r.amounts.service, c.service);
        EXPECT_EQ(r.amounts.tax, c.tax);
        EXPECT_EQ(r.amounts.payable, c.payable);
        EXPECT_EQ(r.percents.service, 10);
        EXPECT_EQ(r.percents.tax, 9);
    }

    // A service typed as an amount stays one: the lines change, not it.
    TotalsSettings typedThen;
    TypedAmounts typed;
    typed.service = 7000;
    const Stored t = storedInvoice(TotalsProfile::Full, PriceMode::RereadAtRecalc, {orderLine(9, 1)}, typed, typedThen, then, 5, today);
    ASSERT_EQ(t.totals.percents.service, 0);
    const TotalsResult more = edit(TotalsProfile::Full, PriceMode::RereadAtRecalc, t, {orderLine(9, 3)}, t.pricedAt.typed, today, now, 5);
    EXPECT_EQ(more.amounts.service, 7000);
    EXPECT_EQ(more.amounts.tax, 0) << "stored without tax, it is edited without";
    EXPECT_EQ(more.amounts.linesTotal, 750000);

    // Given to another customer, the lines are priced for him (his running
    // contract) as a new order's are; the charges keep the invoice's percents.
    const ContractPriceMap contract{{9, 200000}};
    const TotalsResult other = edit(TotalsProfile::Full, PriceMode::RereadAtRecalc, s, s.pricedAt.lines, s.pricedAt.typed, today, now, 17, &contract);
    EXPECT_EQ(other.amounts.linesTotal, 200000 + 24000);
    EXPECT_EQ(other.amounts.packaging, 5000);
    EXPECT_EQ(other.amounts.service, 22400);
}

// The classic form: a service or a tax the invoice was worked out at follows
// its lines at that percent; one typed stays as typed.
TEST(EditedInvoicePricing, TheClassicFormsChargesFollowAtTheInvoicesPercents)
{
    const MenuSnapshot menu({dish(9, 50000), dish(10, 30000)});
    TotalsSettings then;
    then.servicePercent = 10;
    TotalsSettings today;
    today.servicePercent = 20;
    today.applyTax = true;
    today.taxPercent = 9;
    const Stored s = storedInvoice(TotalsProfile::Classic, PriceMode::FixedAtAdd, {orderLine(9, 1, 50000)}, {}, then, menu, 5, today);
    ASSERT_EQ(s.totals.amounts.service, 5000);
    EXPECT_EQ(edit(TotalsProfile::Classic, PriceMode::FixedAtAdd, s, s.pricedAt.lines, s.pricedAt.typed, today, menu, 5).amounts.service, 5000);
    const TotalsResult r =
        edit(TotalsProfile::Classic, PriceMode::FixedAtAdd, s, {orderLine(9, 1, 50000), orderLine(10, 1, 30000)}, s.pricedAt.typed, today, menu, 5);
    EXPECT_EQ(r.amounts.service, 8000);
    EXPECT_EQ(r.amounts.tax, 0);
    EXPECT_EQ(r.amounts.payable, 88000);

    // A tax typed while the switch was off stays what was typed.
    TypedAmounts typed;
    typed.tax = 1234;
    const Stored t = storedInvoice(TotalsProfile::Classic, PriceMode::FixedAtAdd, {orderLine(9, 1, 50000)}, typed, {}, menu, 5, today);
    ASSERT_EQ(t.totals.percents.tax, 0);
    const TotalsResult more =
        edit(TotalsProfile::Classic, PriceMode::FixedAtAdd, t, {orderLine(9, 2, 50000)}, t.pricedAt.typed, today, menu, 5);
    EXPECT_EQ(more.amounts.tax, 1234);
    EXPECT_EQ(more.amounts.service, 0);
}

// An invoice stored before its percents were kept: its figures show them,
// and the tax base and the cut to thousands its figures were worked out by.
TEST(EditedInvoicePricing, AnOlderInvoiceShowsItsPercentsByItsFigures)
{
    const MenuSnapshot menu({dish(9, 33333), dish(10, 25000)});
    TotalsInput in;
    in.lines = {orderLine(9, 1)};
    in.menu = &menu;
    in.pricing.subscriptionCode = lit(u"5");
    in.settings = thenSettings();
    in.typed.other = 2000;
    const TotalsResult stored = computeTotals(TotalsProfile::Full, PriceMode::RereadAtRecalc, in);
    ASSERT_EQ(stored.amounts.service, 3333);
    ASSERT_EQ(stored.amounts.payable, 41000); // 33,333 + 3,333 + 2,000 + 3,180 of tax, cut
    const TotalsSettings today; // every switch off, no percent
    const PricedAt p = pricedAtOf(TotalsProfile::Full, headerOf(stored, 5, false), stored.lines, today);
    EXPECT_EQ(p.percents.service, 10);
    EXPECT_EQ(p.percents.tax, 9);
    EXPECT_TRUE(p.serviceOutsideVat);
    EXPECT_FALSE(p.otherOutsideVat);
    EXPECT_TRUE(p.roundPayable);
    // Its edit: a dish added follows at those.
    Stored s{stored, p};
    const TotalsResult r = edit(TotalsProfile::Full, PriceMode::RereadAtRecalc, s, {orderLine(9, 1), orderLine(10, 1)}, p.typed, today, menu, 5);
    EXPECT_EQ(r.amounts.service, 5833);
    EXPECT_EQ(r.amounts.tax, 5430);
    EXPECT_EQ(r.amounts.payable, 71000);

    // The classic form's typed tax no whole percent gives again stands.
    TotalsInput c;
    c.lines = {orderLine(9, 1, 33333)};
    c.menu = &menu;
    c.typed.tax = 1234;
    const TotalsResult typed = computeTotals(TotalsProfile::Classic, PriceMode::FixedAtAdd, c);
    EXPECT_EQ(pricedAtOf(TotalsProfile::Classic, headerOf(typed, 5, false), typed.lines, today).percents.tax, 0);
}
