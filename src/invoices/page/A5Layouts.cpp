/*
 * Builds three A5 portrait invoices and fills them from the saved order. Each constructor lays out
 * the sections with shared helpers for the order head, the line columns and the amounts block;
 * dataInitialize() later writes texts into those controls and hands over the order lines. Control
 * names are the link between the two steps, so renaming a label in a constructor or helper means
 * changing the fill code as well. Positions are in twips, mostly given as left, right, top and
 * height.
 */
#include "invoices/page/A5Layouts.h"
#include "common/text/Literal.h"
#include "customers/core/reader/CustomerByCode.h"
#include "invoices/fill/RollTexts.h"

#include "customers/core/CustomerBalance.h"

#include <cmath>

namespace tarvelo::invoices {

namespace {

// The right edge of the print area. With the 513 margins on both sides it makes 513 + 7365 + 513 =
// 8391 twips, the 148 mm width of an A5 sheet.
constexpr int kWidth = 7365;
const QColor kGrey(0xE0, 0xE0, 0xE0);

QString col(const QSqlRecord &r, const char *column) { return fill::plain(r, QString::fromLatin1(column)); }

void a5Paper(report::Report &r)
{
    r.setPage(QPageSize::A5, QPageLayout::Portrait);
    // The design's own margins centre the 7365-twip print width on the sheet.
    r.setMargins(513, 567, 513, 567);
    r.setCaption(QStringLiteral("فاكتور فروش"));
}

// The order header: number, table, code, customer, address, date and time.
void orderHead(report::Section &h, int top, int addressHeight)
{
    // Places a caption in the 992 twips at the right end of its half and the value to the left of
    // it, as the text reads right to left. For the number, the caption spans 6373 to 7365 and the
    // value ends at 6373. Rows are 354 high, so row 1 under a top of 708 starts at 1062.
    const auto pair = [&](const char *cap, const QString &text, const char *value, int left, int right, int row) {
        h.label(QString::fromLatin1(cap), {right - 992, right, top + row * 354, 354}, text);
        // A value of the right half a blank from the caption of the left one.
        h.label(QString::fromLatin1(value), {left > 0 ? left + report::kFigureGap : left, right - 992, top + row * 354, 354});
    };
    pair("Label16", QStringLiteral(":شماره"), "lblNumFact", 3685, kWidth, 0);
    pair("Label17", QStringLiteral(":ميز"), "lblMize", 3685, kWidth, 1);
    pair("Label32", QStringLiteral(":كد"), "lblCodeMoshtari", 0, 3685, 0);
    pair("Label19", QStringLiteral(":مشتري"), "lblMoshtari", 0, 3685, 1);
    h.label(lit(u"lblDate"), {0, 1701, top + 708, 354});
    h.label(lit(u"lblTime"), {1701, 3685, top + 708, 354});
    // The address takes the fourth row, 3 * 354 = 1062 below the top. It may grow with a long
    // text, so callers pass only its starting height.
    h.label(lit(u"lblAddress1"), {0, kWidth, top + 1062, addressHeight}).setCanGrow();
}

// Column headings over the lines, and the line band.
void columns(report::Section &headings, int top, report::Section &d)
{
    struct Col {
        const char *heading, *field, *column, *format;
        const char16_t *caption;
        int left, right;
    };
    // The columns tile the full width without gaps, from 0 through 1276, 2551, 3402 and 6521 to
    // 7365, so the borders of neighbours meet. Moving one edge means changing it in two rows.
    const Col cols[] = {{"Label1", "txtCode", "R_CodeGhaza", "", u"کد", 6521, kWidth},
                        {"Label2", "txtName", "NameGhaza", "", u"نام کالا", 3402, 6521},
                        {"Label3", "txtTedad", "TedadSefaresh", "", u"تعداد", 2551, 3402},
                        {"Label4", "txtCurVahed", "MablaghVahesd", "#,##0", u"مبلغ واحد", 1276, 2551},
                        {"Label5", "txtCurCol", "MablaghCol", "#,##0", u"مبلغ کل", 0, 1276}};
    // Heading and field take the same left and right edges, which keeps them aligned although they
    // sit in different sections. The field height comes from the detail band, so that section must
    // have its height before this runs: a band of 420 gives fields of 390.
    for (const Col &c : cols) {
        headings.label(QString::fromLatin1(c.heading), {c.left, c.right, top, 354}, QString::fromUtf16(c.caption)).setOpaque(kGrey).setBorder();
        d.field(QString::fromLatin1(c.field), QString::fromLatin1(c.column), {c.left, c.right, 0, d.height - 30}, QString::fromLatin1(c.format)).setBorder().setCanGrow();
    }
}

// The amounts block and the shop address.
void amounts(report::Section &f, const QString &otherCaption, const QString &taxCaption)
{
    f.line(lit(u"Line1"), {0, 30}, {double(kWidth), 30});
    // Four rows of 354 starting at 71 fill the block down to 71 + 4 * 354 = 1487; fifthAmount()
    // relies on that end.
    const auto pair = [&](const char *cap, const QString &text, const char *value, int left, int right, int row) {
        f.label(QString::fromLatin1(cap), {right - 1701, right, 71 + row * 354, 354}, text);
        f.label(QString::fromLatin1(value), {left, right - 1701, 71 + row * 354, 354});
    };
    pair("Label20", QStringLiteral(":مبلغ سفارش"), "lblSefaresh", 3685, kWidth, 0);
    pair("Label21", QStringLiteral(":مبلغ سرويس"), "lblService", 3685, kWidth, 1);
    pair("Label22", otherCaption, "lblHamle", 3685, kWidth, 2);
    pair("Label23", QStringLiteral(":بسته بندي"), "lblPakage", 3685, kWidth, 3);
    pair("Label24", QStringLiteral(":مبلغ کل"), "lblTotal", 0, 3685, 0);
    pair("Label25", QStringLiteral(":تخفيف"), "lblTakhfif", 0, 3685, 1);
    pair("Label26", taxCaption, "lblMaliyat", 0, 3685, 2);
    pair("Label15", QStringLiteral(":قابل پرداخت"), "lblCol", 0, 3685, 3);
    // The lookup is dereferenced without a test, which holds because the pair() call just above
    // created lblCol.
    f.find(lit(u"lblCol"))->setOpaque(kGrey).setBold();
}

// A fifth amount row under the four of the design, for the part of the
// payable they leave out; what lies below moves down.
void fifthAmount(report::Section &f, const char *value, const QString &caption)
{
    const int top = 71 + 4 * 354;
    // Room has to be made before the new labels are added, or they would be moved too. Controls
    // already below 1487 shift by one row: the user line at 1559 ends up at 1913, clear of the new
    // row that ends at 1841.
    makeRoom(f, top, 354);
    f.label(lit(u"Label29"), {kWidth - 1701, kWidth, top, 354}, caption);
    f.label(QString::fromLatin1(value), {3685, kWidth - 1701, top, 354});
}

} // namespace

// The order head is in the report header and so prints once, while the column headings are in the
// page header and repeat on each page.
RptFactorA5V::RptFactorA5V(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    a5Paper(*this);
    report::Section &h = reportHeader(2265);
    h.picture(lit(u"imgArm"), {6237, kWidth, 0, 708}); // above the number's row: a logo covers no text
    h.label(lit(u"lblName"), {0, 6237, 0, 567}).setFont(report::FontSpec::title(16)).setAlign(report::Align::Center);
    orderHead(h, 708, 354);
    report::Section &p = pageHeader(585);
    report::Section &d = detail(420);
    columns(p, 142, d);
    pageFooter(0);
    report::Section &f = reportFooter(3615);
    amounts(f, QStringLiteral(":ساير مبالع"), QStringLiteral(":ماليات برارزش افزوده"));
    f.label(lit(u"Label27"), {5669, kWidth, 1559, 354}, QStringLiteral("کاربر"));
    f.label(lit(u"lblKarbar"), {3685, 5669, 1559, 354});
    f.label(lit(u"lblMahal"), {0, 3685 - report::kFigureGap, 1559, 354}, QStringLiteral("محل سرو")); // a blank from the name beside it
    f.label(lit(u"lblAddress2"), {0, kWidth, 1984, 354}).setAlign(report::Align::Center);
    f.label(lit(u"lblSh01"), {0, kWidth, 2338, 354}).setAlign(report::Align::Center);
    // These three labels share the band at 2338 with lblSh01, so they start hidden;
    // dataInitialize() shows either the shop's message or the balance line there.
    f.label(lit(u"lblM1"), {3402, kWidth, 2338, 354}, kBalanceLine).setVisible(false);
    f.label(lit(u"lblMCur"), {1701, 3402, 2338, 354}).setVisible(false);
    f.label(lit(u"lblM2"), {0, 1701, 2338, 354}, kBalanceIs).setVisible(false);
    f.label(lit(u"lblSh02"), {0, kWidth, 2692, 354}).setAlign(report::Align::Center);
    f.label(lit(u"Nosakh1"), {0, 2835, 3118, 425}, QStringLiteral("نسخه ميهمان"));
    f.label(lit(u"Label28"), {4535, kWidth, 3118, 425}, QStringLiteral("امضا ميهمان"));
    f.label(lit(u"Nosakh2"), {0, 2835, 3118, 425}, QStringLiteral("نسخه رستوران")).setVisible(false);
    f.label(lit(u"Nosakh3"), {0, 2835, 3118, 425}, QStringLiteral("نسخه امورمالي")).setVisible(false);
    // This comes last because it shifts only what the footer already holds; a label added
    // afterwards at a design position such as 1559 would overlap the fifth row.
    fifthAmount(f, "lblDelivery", QStringLiteral(":مبلغ حمل"));
}

// The order is fetched before the fields that depend on it, and the balance comes after the shop
// block because it may hide the message written there.
void RptFactorA5V::dataInitialize()
{
    put(lit(u"lblName"), session().restaurantName);
    setPrinterName(context().printerName);
    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    put(lit(u"lblAddress1"), fill::customerAddress(o, false));
    put(lit(u"lblKarbar"), session().userName);
    putAmount(lit(u"lblSefaresh"), o, "CurSefaresh");
    putAmount(lit(u"lblTotal"), o, "CurTotal");
    putAmount(lit(u"lblTakhfif"), o, "CurTakhfif");
    putAmount(lit(u"lblMaliyat"), o, "3Maliyat");
    // The name does not tell the content here: lblHamle is captioned as other charges in this
    // layout and takes CurSayer, while the delivery charge CurHamle goes to lblDelivery in the
    // added fifth row.
    putAmount(lit(u"lblHamle"), o, "CurSayer");
    putAmount(lit(u"lblDelivery"), o, "CurHamle");
    putAmount(lit(u"lblPakage"), o, "CurPakage");
    putAmount(lit(u"lblService"), o, "CurServies");
    // Printed equals stored: the payable is the saved total, charges included.
    putAmount(lit(u"lblCol"), o, "CurTotal");
    put(lit(u"lblMahal"), context().workGroupName);
    // Replaces the guest-copy caption set in the constructor with the description of the print
    // context.
    put(lit(u"Nosakh1"), context().description);
    fill::loadLogo(control(lit(u"imgArm")));
    setLines(fill::orderLines(db(), job().orderId));

    const std::optional<QSqlRecord> shop = fill::shopRow(db());
    if (shop) {
        report::Control &m1 = control(lit(u"lblSh01"));
        m1.text = col(*shop, "Payam1");
        // The grey background is set only when there is text, so an empty message leaves no grey
        // bar on the paper.
        if (!m1.text.isEmpty())
            m1.setOpaque(kGrey);
        report::Control &m2 = control(lit(u"lblSh02"));
        m2.text = fill::secondMessage(db(), switches(), SecondMessage::SayingOneLine, col(*shop, "Payam2"));
        if (!m2.text.isEmpty())
            m2.setOpaque(kGrey);
        put(lit(u"lblAddress2"), col(*shop, "txtAddress") + kPhone + col(*shop, "TelAdd"));
    }
    if (switches().customerDebt) {
        // A null customer code converts to 0, which the test below treats as no customer, so the
        // shop's message stays.
        const qint64 customer = qint64(o.value(lit(u"CodeMoshtari")).toDouble());
        customers::CustomerBalance book(db());
        // The balance line needs both a customer and a successful bookAccount(); the code is
        // tested first, so no account is looked up for customer 0.
        if (customer != 0 && book.bookAccount(customer)) {
            control(lit(u"lblSh01")).visible = false;
            for (const char *c : {"lblM1", "lblMCur", "lblM2"})
                control(QString::fromLatin1(c)).visible = true;
            const double balance = book.balance(customer, session().fiscalYear.toInt());
            // The amount prints without a sign, since the words beside it carry the direction:
            // 250000 prints as owed and -250000 as credit, both with the figure 250,000. Zero is
            // written out because grouped() returns nothing for it.
            put(lit(u"lblMCur"), balance == 0 ? QStringLiteral("0") : fill::grouped(std::fabs(balance)));
            // At exactly zero neither branch runs, and lblM2 keeps the neutral wording given in
            // the constructor.
            if (balance > 0)
                put(lit(u"lblM2"), kBalanceOwes);
            else if (balance < 0)
                put(lit(u"lblM2"), kBalanceCredit);
        }
    }
}

// Here the order head and the column headings share the page header, so the order's number and
// customer repeat on each page. The address starts at 1062 with a height of 709 and ends at 1771,
// above the headings at 2126.
RptFactorA5VS::RptFactorA5VS(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    a5Paper(*this);
    reportHeader(540);
    report::Section &p = pageHeader(2550);
    orderHead(p, 0, 709);
    report::Section &d = detail(405);
    columns(p, 2126, d);
    pageFooter(0);
    report::Section &f = reportFooter(2190);
    amounts(f, QStringLiteral(":مبلغ حمل"), QStringLiteral(":ماليات"));
    f.label(lit(u"Label27"), {5669, kWidth, 1559, 354}, QStringLiteral("کاربر"));
    f.label(lit(u"lblKarbar"), {3685, 5669, 1559, 354});
    f.label(lit(u"lblServ"), {0, 3685 - report::kFigureGap, 1559, 354}, QStringLiteral("محل سرو")); // a blank from the name beside it
    f.label(lit(u"lblAddress2"), {0, kWidth, 1913, 354}).setAlign(report::Align::Center);
    fifthAmount(f, "lblSayer", QStringLiteral(":ساير مبالع"));
}

void RptFactorA5VS::dataInitialize()
{
    setPrinterName(context().printerName);
    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    put(lit(u"lblAddress1"), fill::customerAddress(o, false));
    put(lit(u"lblKarbar"), session().cashBox);
    putA5Amounts(o);
    // The serving place is called lblServ in this layout and lblMahal in the other two, so fill
    // code cannot be copied between them unchanged.
    put(lit(u"lblServ"), context().workGroupName);
    setLines(fill::orderLines(db(), job().orderId));
    if (const std::optional<QSqlRecord> shop = fill::shopRow(db()))
        put(lit(u"lblAddress2"), col(*shop, "txtAddress") + kPhone + col(*shop, "TelAdd"));
}

RptFactorA5V1::RptFactorA5V1(const Session &session, const app::settings::PrintContext &context)
    : InvoiceLayout(session, context)
{
    a5Paper(*this);
    // The added 1062 is three rows of 354 for the staff lines, which start at 2126 and end at
    // 3188, inside the 3402 of the header.
    report::Section &h = reportHeader(2340 + 1062);
    h.picture(lit(u"imgArm"), {6237, kWidth, 0, 708}); // above the number's row: a logo covers no text
    h.label(lit(u"lblName"), {1701, 6237, 0, 567}).setFont(report::FontSpec::title(16)).setAlign(report::Align::Center);
    orderHead(h, 708, 354);
    const auto staff = [&](const char *cap, const QString &text, const char *value, int row) {
        h.label(QString::fromLatin1(cap), {4535, kWidth, 2126 + row * 354, 354}, text);
        h.label(QString::fromLatin1(value), {0, 4535, 2126 + row * 354, 354});
    };
    staff("Label43", QStringLiteral(":عنوان اداره كارمند"), "lblOnvan", 0);
    staff("Label45", QStringLiteral(":شماره مستخدم"), "lblMostakhdem", 1);
    staff("Label47", QStringLiteral(":شماره كارمندي"), "lblKarmandi", 2);
    report::Section &p = pageHeader(585);
    report::Section &d = detail(570);
    columns(p, 142, d);
    pageFooter(0);
    report::Section &f = reportFooter(3075);
    amounts(f, QStringLiteral(":مبلغ حمل"), QStringLiteral(":ماليات"));
    f.label(lit(u"Label27"), {5669, kWidth, 1559, 354}, QStringLiteral("کاربر"));
    f.label(lit(u"lblKarbar"), {3685, 5669, 1559, 354});
    f.label(lit(u"lblMahal"), {0, 3685 - report::kFigureGap, 1559, 354}, QStringLiteral("محل سرو")); // a blank from the name beside it
    f.label(lit(u"lblAddress2"), {0, kWidth, 1984, 354}).setAlign(report::Align::Center);
    f.label(lit(u"lblSh01"), {0, kWidth, 2338, 354}).setAlign(report::Align::Center);
    f.label(lit(u"lblSh02"), {0, kWidth, 2692, 354}).setAlign(report::Align::Center);
    for (const char16_t *hidden : {u"امضا سفارش دهنده", u"نسخه مهمان", u"نسخه رستوران", u"نسخه امورمالي"})
        f.label(QStringLiteral("lblHidden"), {0, 0, 0, 0}, QString::fromUtf16(hidden)).setVisible(false);
    // In this layout the fifth row holds the other charges, because the third row of the amounts
    // block is captioned as delivery.
    fifthAmount(f, "lblSayer", QStringLiteral(":ساير مبالع"));
}

void RptFactorA5V1::dataInitialize()
{
    put(lit(u"lblName"), session().restaurantName);
    setPrinterName(context().printerName);
    const QSqlRecord o = requireOrder();
    putOrderIdentity(o);
    // A null customer code reads as no customer: the staff boxes stay empty.
    const auto staff = customers::customerByCode(db(), o.value(lit(u"CodeMoshtari")).toDouble());
    // The three staff labels are written even when no customer was found, each with an empty
    // string, so the captions print with blank values.
    put(lit(u"lblOnvan"), staff ? staff->staffTitle : QString());
    put(lit(u"lblMostakhdem"), staff ? staff->staffEmployer : QString());
    put(lit(u"lblKarmandi"), staff ? staff->staffNumber : QString());
    put(lit(u"lblAddress1"), fill::customerAddress(o, false));
    put(lit(u"lblKarbar"), session().cashBox);
    putA5Amounts(o);
    put(lit(u"lblMahal"), context().workGroupName);
    fill::loadLogo(control(lit(u"imgArm")));
    setLines(fill::orderLines(db(), job().orderId));
    if (const std::optional<QSqlRecord> shop = fill::shopRow(db())) {
        // Both messages are the shop's own texts here; sayings, verses and the balance line play
        // no part in this layout.
        for (const auto &[label, column] : {std::pair{"lblSh01", "Payam1"}, std::pair{"lblSh02", "Payam2"}}) {
            report::Control &m = control(QString::fromLatin1(label));
            m.text = col(*shop, column);
            if (!m.text.isEmpty())
                m.setOpaque(kGrey);
        }
        put(lit(u"lblAddress2"), col(*shop, "txtAddress") + kPhone + col(*shop, "TelAdd"));
    }
}

} // namespace tarvelo::invoices
