#include "invoices/page/SalesA5Layouts.h"
#include "customers/core/reader/CustomerByCode.h"
#include "invoices/fill/RollTexts.h"

#include "common/text/AmountWords.h"
#include "customers/core/CustomerBalance.h"

#include <cmath>

namespace tarvelo::invoices {

namespace {

constexpr int kWidth = 7365;
constexpr int kFooter = 3345; // letterhead paper's designed report footer
const QColor kGrey(0xE0, 0xE0, 0xE0);

QString s(const char *latin) { return QString::fromLatin1(latin); }
QString col(const QSqlRecord &r, const char *column) { return fill::plain(r, QString::fromLatin1(column)); }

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
        head.picture(s("imgArm"), {6237, kWidth, 0, 709});
        head.label(s("lblName"), {1134, 6237, 0, 567}).setFont(report::FontSpec::title(16)).setAlign(report::Align::Center);
    }
    const auto pair = [&](const char *cap, const QString &text, const char *value, int left, int right, int row) {
        head.label(s(cap), {right - 1417, right, top + row * 425, 425}, text);
        head.label(s(value), {left, right - 1417, top + row * 425, 425});
    };
    pair("Label19", QStringLiteral(":كدخريدار"), "lblCodeMoshtari", 3685, kWidth, 0);
    pair("Label37", QStringLiteral(":نام خريدار"), "lblMoshtari", 3685, kWidth, 1);
    pair("Label41", QStringLiteral(":آدرس"), "lblAddress1", 0, kWidth, 2);
    pair("Label16", QStringLiteral(":شماره"), "lblNumFact", 0, 3685, 0);
    pair("Label42", QStringLiteral(":تاريخ "), "lblDate", 0, 3685, 1);
    report::Section &headings = letterhead ? head : pageHeader(585);
    const int headingTop = letterhead ? 1300 : 142;
    struct Col {
        const char *heading, *field, *column, *format;
        const char16_t *caption;
        int left, right;
    };
    const Col cols[] = {{"lblCode", "txtCode", "R_CodeGhaza", "", u"رديف", 6521, kWidth},
                        {"Label6", "txtName", "NameGhaza", "", u"نام کالا", 3402, 6521},
                        {"Label7", "txtTedad", "TedadSefaresh", "", u"تعداد", 2551, 3402},
                        {"Label8", "txtCurVahed", "MablaghVahesd", "#,##0", u"مبلغ واحد", 1276, 2551},
                        {"Label9", "txtCurCol", "MablaghCol", "#,##0", u"مبلغ کل", 0, 1276}};
    report::Section &d = detail(570);
    for (const Col &c : cols) {
        headings.label(s(c.heading), {c.left, c.right, headingTop, 354}, QString::fromUtf16(c.caption)).setOpaque(kGrey).setBorder();
        d.field(s(c.field), s(c.column), {c.left, c.right, 0, 540}, s(c.format)).setBorder().setCanGrow();
    }
    pageFooter(0);
    report::Section &f = reportFooter(letterhead ? kFooter : 3825);
    f.line(s("Line1"), {0, 30}, {double(kWidth), 30});
    const auto amount = [&](const char *cap, const QString &text, const char *value, int row) {
        f.label(s(cap), {5102, kWidth, 71 + row * 425, 425}, text);
        f.label(s(value), {0, 5102, 71 + row * 425, 425});
    };
    amount("Label28", QStringLiteral(":مبلغ کل"), "lblTotal", 0);
    amount("Label30", QStringLiteral(":تخفيف"), "lblTakhfif", 1);
    amount("Label15", QStringLiteral(":قابل پرداخت"), "lblCol", 2);
    amount("Label43", QStringLiteral(":به حروف"), "lblStrCur", 3);
    f.label(s("Label40"), {5102, kWidth, 1771, 425}, letterhead ? QStringLiteral(":فروش") : QStringLiteral(":خريد"));
    f.label(s("lblTypeKharid"), {3685, 5102, 1771, 425});
    f.label(s("Label20"), {2551, 3685, 1771, 425}, QStringLiteral("کاربر"));
    f.label(s("lblKarbar"), {0, 2551, 1771, 425});
    f.label(s("Label33"), {4535, kWidth, 2268, 425}, QStringLiteral("امضا فروشنده"));
    f.label(s("Label38"), {0, 2835, 2268, 425}, QStringLiteral("امضا خريدار"));
    if (letterhead) {
        f.label(s("lblSh02"), {0, kWidth, 2764, 283}).setAlign(report::Align::Center);
        f.label(s("lblDesc"), {0, kWidth, 3047, 283});
    } else {
        f.label(s("lblSh01"), {0, kWidth, 2764, 283}).setAlign(report::Align::Center);
        f.label(s("lblM1"), {3402, kWidth, 2764, 283}, kBalanceLine).setVisible(false);
        f.label(s("lblMCur"), {1701, 3402, 2764, 283}).setVisible(false);
        f.label(s("lblM2"), {0, 1701, 2764, 283}, kBalanceIs).setVisible(false);
        f.label(s("lblSh02"), {0, kWidth, 3100, 283}).setAlign(report::Align::Center);
        f.label(s("lblAddress2"), {0, kWidth, 3430, 354}).setAlign(report::Align::Center);
    }
}

void RptFactorA5VF::dataInitialize()
{
    const bool classic = job().printSource == kClassicSource;
    if (!m_letterhead)
        put(s("lblName"), session().restaurantName);
    setPrinterName(context().printerName);
    const QSqlRecord o = requireOrder();
    const double code = o.value(s("CodeMoshtari")).toDouble();
    put(s("lblNumFact"), col(o, "NumberSefaresh"));
    put(s("lblCodeMoshtari"), col(o, "CodeMoshtari"));
    put(s("lblAddress1"), col(o, "AddressMoshtari"));
    put(s("lblDate"), col(o, "DateSefaresh"));
    if (classic) {
        // The classic form names the buyer from the register and prints its order taker.
        const auto buyer = customers::customerByCode(db(), code);
        put(s("lblMoshtari"), buyer ? buyer->fullName() : QString());
        put(s("lblKarbar"), col(o, "SefareshGirandeh"));
    } else {
        put(s("lblMoshtari"), col(o, "NameMoshtari"));
        put(s("lblKarbar"), session().userName);
    }
    // Printed equals stored: the payable and its words are the saved total.
    const double payable = o.value(s("CurTotal")).toDouble();
    putAmount(s("lblTotal"), o, "CurSefaresh");
    putAmount(s("lblTakhfif"), o, "CurTakhfif");
    put(s("lblCol"), fill::grouped(payable));
    put(s("lblTypeKharid"), o.value(s("CurBaghi")).toDouble() > 0 ? QStringLiteral("غيرنقدي") : QStringLiteral("نقدي"));
    put(s("lblStrCur"), text::amountInWordsWithRial(payable));
    // The design shows the items amount and the discount only: every other
    // part of the payable gets a row above it.
    addChargeRows(section(s("ReportFooter")), 71 + 2 * 425, 0, kWidth, o,
                  kOtherCharges, kWidth - 5102,
                  425);
    setLines(fill::orderLines(db(), job().orderId));

    const std::optional<QSqlRecord> shop = fill::shopRow(db());
    const auto message = [&](const char *label, const char *column) {
        report::Control &m = control(s(label));
        m.text = col(*shop, column);
        if (!m.text.isEmpty())
            m.setOpaque(kGrey);
    };
    if (m_letterhead) {
        if (classic) {
            put(s("lblDesc"), QStringLiteral("توضيحات - ") + col(o, "DescSefaresh"));
            // The user's letterhead gaps, in centimetres.
            const std::optional<QSqlRecord> set = db().row(
                QStringLiteral("SELECT txtSetTop, txtSetBottom FROM Res_tblSefareshSet WHERE R_Code = ?"), {session().userCode});
            const double topGap = set ? set->value(0).toDouble() : 0;
            const double bottomGap = set ? set->value(1).toDouble() : 0;
            section(s("ReportHeader")).height = int(std::lround(topGap * 567));
            section(s("ReportFooter")).height += int(std::lround(bottomGap * 567)); // below any charge rows
        } else if (shop) {
            message("lblSh02", "Payam2");
        }
        return;
    }
    report::Control &logo = control(s("imgArm"));
    if (classic)
        logo.loadDataFolderPicture(s("logo.bmp")); // the classic form's print tries the bitmap only
    else
        fill::loadLogo(logo);
    if (shop) {
        if (!classic) {
            message("lblSh01", "Payam1");
            message("lblSh02", "Payam2");
        }
        put(s("lblAddress2"), col(*shop, "txtAddress") + kPhone + col(*shop, "TelAdd"));
    }
    if (switches().customerDebt) {
        customers::CustomerBalance book(db());
        const qint64 customer = qint64(code);
        if (customer != 0 && book.bookAccount(customer)) {
            control(s("lblSh01")).visible = false;
            for (const char *c : {"lblM1", "lblMCur", "lblM2"})
                control(s(c)).visible = true;
            const double balance = book.balance(customer, session().fiscalYear.toInt());
            put(s("lblMCur"), balance == 0 ? QStringLiteral("0") : fill::grouped(std::fabs(balance)));
            if (balance > 0)
                put(s("lblM2"), kBalanceOwes);
            else if (balance < 0)
                put(s("lblM2"), kBalanceCredit);
        }
    }
}

} // namespace tarvelo::invoices
