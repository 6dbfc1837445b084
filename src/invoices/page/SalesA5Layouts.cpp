/*
 * Builds and fills a portrait A5 sales invoice in two shapes fixed at construction: plain paper
 * with title and logo, and letterhead paper without them. The constructor creates only the
 * controls its shape needs and dataInitialize tests the same flag before touching them, so the two
 * must change together. At fill time the print source makes a second choice, between the classic
 * form's texts and the other form's. After the common order labels the letterhead path returns
 * early, while the plain path goes on to the logo, shop texts and customer balance.
 */
#include "invoices/page/SalesA5Layouts.h"
#include "common/text/Literal.h"
#include "customers/core/reader/CustomerByCode.h"
#include "invoices/fill/RollTexts.h"

#include "common/text/AmountWords.h"
#include "customers/core/CustomerBalance.h"

#include <cmath>

namespace tarvelo::invoices {

namespace {

// An A5 sheet is about 8391 twips wide; less the two side margins of 513 set in the constructor,
// that leaves 7365. Change margins and width together.
constexpr int kA5Width = 7365;
constexpr int kFooter = 3345; // letterhead paper's designed report footer
const QColor kA5Grey(0xE0, 0xE0, 0xE0);

QString a5Field(const QSqlRecord &r, const char *column) { return fill::plain(r, QString::fromLatin1(column)); }

} // namespace

RptFactorA5VF::RptFactorA5VF(const Session &session, const app::settings::PrintContext &context, bool letterhead)
    : InvoiceLayout(session, context), m_letterhead(letterhead)
{
    setPage(QPageSize::A5, QPageLayout::Portrait);
    setMargins(513, 567, 513, 567);
    setCaption(QStringLiteral("فاكتور فروش"));
    // The buyer block: first page only on plain paper, every page on letterhead paper.
    if (letterhead)
        reportHeader(480); // room for the printed letterhead
    report::Section &head = letterhead ? pageHeader(1725) : reportHeader(2190);
    const int top = letterhead ? 0 : 709;
    if (!letterhead) {
        head.picture(lit(u"imgArm"), {6237, kA5Width, 0, 709});
        head.label(lit(u"lblName"), {1134, 6237, 0, 567}).setFont(report::FontSpec::title(16)).setAlign(report::Align::Center);
    }
    // The caption takes the 1417 twips at the right of its cell, the value the rest. For the
    // buyer's name, row 1 from 3685 to 7365, the caption starts at 5948; on plain paper the row's
    // top is 709 + 425 = 1134.
    const auto pair = [&](const char *cap, const QString &text, const char *value, int left, int right, int row) {
        head.label(QString::fromLatin1(cap), {right - 1417, right, top + row * 425, 425}, text);
        // A value of the right half wraps a blank from the caption of the left one.
        head.label(QString::fromLatin1(value), {left > 0 ? left + report::kFigureGap : left, right - 1417, top + row * 425, 425});
    };
    pair("Label19", QStringLiteral(":كدخريدار"), "lblCodeMoshtari", 3685, kA5Width, 0);
    pair("Label37", QStringLiteral(":نام خريدار"), "lblMoshtari", 3685, kA5Width, 1);
    pair("Label41", QStringLiteral(":آدرس"), "lblAddress1", 0, kA5Width, 2);
    pair("Label16", QStringLiteral(":شماره"), "lblNumFact", 0, 3685, 0);
    pair("Label42", QStringLiteral(":تاريخ "), "lblDate", 0, 3685, 1);
    // On letterhead the headings share the buyer's band: its three rows end at 1275, so the
    // headings start at 1300. On plain paper they have a page header of their own and repeat
    // without the buyer.
    report::Section &headings = letterhead ? head : pageHeader(585);
    const int headingTop = letterhead ? 1300 : 142;
    struct Col {
        const char *heading, *field, *column, *format;
        const char16_t *caption;
        int left, right;
    };
    // Neighbouring columns share an edge and together fill the print width from 0 to 7365. Heading
    // and field both take their edges from here, so their frames line up.
    const Col cols[] = {{"lblCode", "txtCode", "R_CodeGhaza", "", u"رديف", 6521, kA5Width},
                        {"Label6", "txtName", "NameGhaza", "", u"نام کالا", 3402, 6521},
                        {"Label7", "txtTedad", "TedadSefaresh", "", u"تعداد", 2551, 3402},
                        {"Label8", "txtCurVahed", "MablaghVahesd", "#,##0", u"مبلغ واحد", 1276, 2551},
                        {"Label9", "txtCurCol", "MablaghCol", "#,##0", u"مبلغ کل", 0, 1276}};
    report::Section &d = detail(570);
    for (const Col &c : cols) {
        headings.label(QString::fromLatin1(c.heading), {c.left, c.right, headingTop, 354}, QString::fromUtf16(c.caption)).setOpaque(kA5Grey).setBorder();
        d.field(QString::fromLatin1(c.field), QString::fromLatin1(c.column), {c.left, c.right, 0, 540}, QString::fromLatin1(c.format)).setBorder().setCanGrow();
    }
    pageFooter(0);
    report::Section &f = reportFooter(letterhead ? kFooter : 3825);
    f.line(lit(u"Line1"), {0, 30}, {double(kA5Width), 30});
    // The payable, row 2, has its top at 71 + 2 * 425 = 921, and dataInitialize gives
    // addChargeRows the same sum. Row 3 ends at 1771, where the sale type's row starts.
    const auto amount = [&](const char *cap, const QString &text, const char *value, int row) {
        f.label(QString::fromLatin1(cap), {5102, kA5Width, 71 + row * 425, 425}, text);
        f.label(QString::fromLatin1(value), {0, 5102, 71 + row * 425, 425});
    };
    amount("Label28", QStringLiteral(":مبلغ کل"), "lblTotal", 0);
    amount("Label30", QStringLiteral(":تخفيف"), "lblTakhfif", 1);
    amount("Label15", QStringLiteral(":قابل پرداخت"), "lblCol", 2);
    amount("Label43", QStringLiteral(":به حروف"), "lblStrCur", 3);
    f.label(lit(u"Label40"), {5102, kA5Width, 1771, 425}, letterhead ? QStringLiteral(":فروش") : QStringLiteral(":خريد"));
    f.label(lit(u"lblTypeKharid"), {3685, 5102, 1771, 425});
    f.label(lit(u"Label20"), {2551, 3685, 1771, 425}, QStringLiteral("کاربر"));
    f.label(lit(u"lblKarbar"), {0, 2551, 1771, 425});
    f.label(lit(u"Label33"), {4535, kA5Width, 2268, 425}, QStringLiteral("امضا فروشنده"));
    f.label(lit(u"Label38"), {0, 2835, 2268, 425}, QStringLiteral("امضا خريدار"));
    if (letterhead) {
        f.label(lit(u"lblSh02"), {0, kA5Width, 2764, 283}).setAlign(report::Align::Center);
        f.label(lit(u"lblDesc"), {0, kA5Width, 3047, 283});
    } else {
        f.label(lit(u"lblSh01"), {0, kA5Width, 2764, 283}).setAlign(report::Align::Center);
        // The three balance labels lie on the same strip as lblSh01, so they start hidden and only
        // one of the two may show.
        f.label(lit(u"lblM1"), {3402, kA5Width, 2764, 283}, kBalanceLine).setVisible(false);
        f.label(lit(u"lblMCur"), {1701, 3402, 2764, 283}).setVisible(false);
        f.label(lit(u"lblM2"), {0, 1701, 2764, 283}, kBalanceIs).setVisible(false);
        f.label(lit(u"lblSh02"), {0, kA5Width, 3100, 283}).setAlign(report::Align::Center);
        f.label(lit(u"lblAddress2"), {0, kA5Width, 3430, 354}).setAlign(report::Align::Center);
    }
}

void RptFactorA5VF::dataInitialize()
{
    const bool classic = job().printSource == kClassicSource;
    if (!m_letterhead)
        put(lit(u"lblName"), session().restaurantName);
    setPrinterName(context().printerName);
    const QSqlRecord o = requireOrder();
    // An empty or non-numeric code becomes 0, which the balance part below takes as no customer.
    const double code = o.value(lit(u"CodeMoshtari")).toDouble();
    put(lit(u"lblNumFact"), a5Field(o, "NumberSefaresh"));
    put(lit(u"lblCodeMoshtari"), a5Field(o, "CodeMoshtari"));
    put(lit(u"lblAddress1"), a5Field(o, "AddressMoshtari"));
    put(lit(u"lblDate"), a5Field(o, "DateSefaresh"));
    if (classic) {
        // The classic form names the buyer from the register and prints its order taker.
        const auto buyer = customers::customerByCode(db(), code);
        put(lit(u"lblMoshtari"), buyer ? buyer->fullName() : QString());
        put(lit(u"lblKarbar"), a5Field(o, "SefareshGirandeh"));
    } else {
        put(lit(u"lblMoshtari"), a5Field(o, "NameMoshtari"));
        put(lit(u"lblKarbar"), session().userName);
    }
    // Printed equals stored: the payable and its words are the saved total.
    const double payable = o.value(lit(u"CurTotal")).toDouble();
    putAmount(lit(u"lblTotal"), o, "CurSefaresh");
    putAmount(lit(u"lblTakhfif"), o, "CurTakhfif");
    put(lit(u"lblCol"), fill::grouped(payable));
    put(lit(u"lblTypeKharid"), o.value(lit(u"CurBaghi")).toDouble() > 0 ? QStringLiteral("غيرنقدي") : QStringLiteral("نقدي"));
    put(lit(u"lblStrCur"), text::amountInWordsWithRial(payable));
    // The design shows the items amount and the discount only: every other
    // part of the payable gets a row above it.
    addChargeRows(section(lit(u"ReportFooter")), 71 + 2 * 425, 0, kA5Width, o,
                  kOtherCharges, kA5Width - 5102,
                  425);
    setLines(fill::orderLines(db(), job().orderId));

    const std::optional<QSqlRecord> shop = fill::shopRow(db());
    // Reads the shop row without testing it, so a call must stand under a check that shop has a
    // value, as the calls below do.
    const auto message = [&](const char *label, const char *column) {
        report::Control &m = control(QString::fromLatin1(label));
        m.text = a5Field(*shop, column);
        if (!m.text.isEmpty())
            m.setOpaque(kA5Grey);
    };
    if (m_letterhead) {
        if (classic) {
            put(lit(u"lblDesc"), QStringLiteral("توضيحات - ") + a5Field(o, "DescSefaresh"));
            // The user's letterhead gaps, in centimetres.
            const std::optional<QSqlRecord> set = db().row(
                QStringLiteral("SELECT txtSetTop, txtSetBottom FROM Res_tblSefareshSet WHERE R_Code = ?"), {session().userCode});
            const double topGap = set ? set->value(0).toDouble() : 0;
            const double bottomGap = set ? set->value(1).toDouble() : 0;
            // 567 twips make a centimetre. The top gap replaces the designed 480: 1.5 cm gives
            // 850.5, rounded to 851, and a missing settings row gives 0. The bottom gap is added
            // to the footer instead: 2 cm adds 1134.
            section(lit(u"ReportHeader")).height = int(std::lround(topGap * 567));
            section(lit(u"ReportFooter")).height += int(std::lround(bottomGap * 567)); // below any charge rows
        } else if (shop) {
            message("lblSh02", "Payam2");
        }
        // Controls used from here on, such as imgArm, lblSh01 and lblAddress2, are not built for
        // letterhead, so its path has to end here.
        return;
    }
    report::Control &logo = control(lit(u"imgArm"));
    if (classic)
        logo.loadDataFolderPicture(lit(u"logo.bmp")); // the classic form's print tries the bitmap only
    else
        fill::loadLogo(logo);
    if (shop) {
        if (!classic) {
            message("lblSh01", "Payam1");
            message("lblSh02", "Payam2");
        }
        put(lit(u"lblAddress2"), a5Field(*shop, "txtAddress") + kPhone + a5Field(*shop, "TelAdd"));
    }
    if (switches().customerDebt) {
        customers::CustomerBalance book(db());
        const qint64 customer = qint64(code);
        // Without a customer code or a book account the shop message stays and the balance remains
        // hidden.
        if (customer != 0 && book.bookAccount(customer)) {
            control(lit(u"lblSh01")).visible = false;
            for (const char *c : {"lblM1", "lblMCur", "lblM2"})
                control(QString::fromLatin1(c)).visible = true;
            const double balance = book.balance(customer, session().fiscalYear.toInt());
            // The amount prints without its sign and the words beside it give the direction:
            // -250000 shows as 250000, grouped, with kBalanceCredit, while 0 keeps the kBalanceIs
            // set in the constructor.
            put(lit(u"lblMCur"), balance == 0 ? QStringLiteral("0") : fill::grouped(std::fabs(balance)));
            if (balance > 0)
                put(lit(u"lblM2"), kBalanceOwes);
            else if (balance < 0)
                put(lit(u"lblM2"), kBalanceCredit);
        }
    }
}

} // namespace tarvelo::invoices
