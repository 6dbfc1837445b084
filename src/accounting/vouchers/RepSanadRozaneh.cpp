/*
 * Prints one voucher, temporary or final, as an A4 report with its lines grouped by side, general
 * account and subsidiary account. The constructor lays out named sections and controls;
 * dataInitialize() then reads the signatures, account names and lines, finds the controls again by
 * name and sets the handlers that complete headers and lines during formatting. A control's name
 * must therefore change in both places. Account totals are summed before the rows are handed over,
 * because the headers print above the lines they total. openVoucherPrintout() turns a mode map
 * into a request and starts printing or a preview.
 */
#include "accounting/vouchers/RepSanadRozaneh.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CodeGroupNames.h"
#include "accounting/core/Signatures.h"
#include "accounting/vouchers/PrintoutTexts.h"
#include "common/calendar/Jalali.h"
#include "common/report/Engine.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/report/PreviewWindow.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"

namespace tarvelo::accounting::vouchers {

namespace {
// Nothing below refers to this object; it is there for what its constructor does with the report's
// name during static initialisation, so it has to stay.
const report::RegisteredLayout registeredRepSanadRozaneh{"RepSanadRozaneh"};
} // namespace

using ui::Messages;

using namespace report;
namespace pt = printout;

namespace {
// The full width is also the right edge of the line number column, the rightmost one; the two must
// stay equal.
constexpr int kWidth = 10843;
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kLightGrey(0xE0, 0xE0, 0xE0);
const QString kAmount = QStringLiteral("###,#");

// A detail code counts as absent when it is blank or exactly six zeros. Only the blank test trims:
// six zeros with a space beside them count as a code.
bool noDetail(const QString &tafsili) { return tafsili.trimmed().isEmpty() || tafsili == QStringLiteral("000000"); }

// The columns from the right: line number, codes, description, reference,
// line amount, debit, credit, cost centre and floating code.
struct Edges {
    // These are two positions, not a position and a width: kRef{5457, 6236} is 779 wide. Each
    // column ends where its right-hand neighbour begins, so moving one edge means changing two
    // columns.
    int left, right;
};
// The line number holds the count of a day's voucher lines.
constexpr Edges kRank{10423, 10843}, kCodes{9071, 10423}, kDesc{6236, 9071}, kRef{5457, 6236}, kPart{3898, 5457}, kDebit{2339, 3898},
    kCredit{780, 2339}, kLast{0, 780};
// The three code columns divide kCodes, 9071 to 10423, without a gap, so they line up under its
// single heading.
constexpr Edges kCol{9071, 9425}, kMoeen{9425, 9850}, kTafsili{9850, 10423};

// A Place is given as left, right, top, height. The literal places below follow the same order, so
// their second number is an edge and their fourth a height.
Place at(Edges e, int top, int height) { return {e.left, e.right, top, height}; }
} // namespace

// Missing keys fall back to the values given here. An empty map asks for temporary voucher 0,
// ordered by account code, with today as the report date, in a preview.
VoucherPrintRequest VoucherPrintRequest::fromModeMap(const QVariantMap &mode, const QString &today)
{
    VoucherPrintRequest r;
    r.finalVoucher = mode.value(lit(u"RequestCode")).toInt() == 15;
    r.number = mode.value(lit(u"CurrentSanadNumber")).toInt();
    r.date = mode.value(lit(u"CurrentSanadDate")).toString();
    r.description = mode.value(lit(u"CurrentSanadDesc")).toString();
    r.byCoding = mode.value(lit(u"PrintByCoding"), true).toBool();
    r.showReportDate = mode.value(lit(u"ShowReportDate"), true).toBool();
    r.reportDate = mode.value(lit(u"ReportDate"), today).toString();
    // The number is cast without a range check. A value that is neither AllPages nor EndOnly shows
    // no signatures, since dataInitialize() compares with these two only.
    r.signatures = SignaturePlace(mode.value(lit(u"Signatures"), 0).toInt());
    r.directToPrinter = mode.value(lit(u"DirectToPrinter")).toBool();
    return r;
}

// Only the layout is made here; apart from the caption and the number's column, which depend on
// the request, it is the same for both kinds of voucher. What has to be read from the database
// waits for dataInitialize().
RepSanadRozaneh::RepSanadRozaneh(const Session &session, const VoucherPrintRequest &request)
    : m_db(session.main()), m_year(session.fiscalYear.toInt()), m_restaurant(session.restaurantName), m_user(session.userName),
      m_request(request)
{
    setPage(QPageSize::A4);
    setMargins(531, 567, 532, 567);
    setCaption(request.finalVoucher ? pt::kTitleFinal : pt::kTitleTemporary);

    reportHeader(0);
    Section &ph = pageHeader(2085);
    ph.label(lit(u"Label58"), {9500, kWidth, 0, 300}, pt::kReportDate);
    ph.label(lit(u"txtDateRep"), {8200, 9500, 0, 300});
    ph.label(lit(u"Label46"), {1600, 2000, 0, 300}, pt::kPage);
    ph.pageNumber(lit(u"Field33"), {1200, 1600, 0, 300}).setAlign(Align::Center);
    ph.label(lit(u"Label45"), {900, 1200, 0, 300}, pt::kOf).setAlign(Align::Center);
    ph.pageCount(lit(u"Field32"), {500, 900, 0, 300}).setAlign(Align::Center);
    ph.label(lit(u"lblCompany"), {2500, 8200, 0, 400}).setFont(FontSpec::title(14)).setAlign(Align::Center);
    ph.label(lit(u"lblSubCompany"), {2500, 8200, 400, 300}).setAlign(Align::Center);
    ph.label(lit(u"Label1"), {2500, 8200, 700, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(lit(u"Label47"), {9500, kWidth, 400, 300}, pt::kTemporaryNumber);
    // The control keeps its name for a final voucher and only reads another column, the same one
    // that selects the lines in dataInitialize().
    ph.field(lit(u"txtNumberMovaghat"), request.finalVoucher ? lit(u"R_NumberGhatee") : lit(u"R_NumberSanad"), {8200, 9500, 400, 300});
    ph.label(lit(u"Label48"), {9500, kWidth, 750, 300}, pt::kTemporaryDate);
    ph.label(lit(u"txtDateMovaghat"), {8200, 9500, 750, 300});
    ph.label(lit(u"lblDescSanad"), {kCredit.left, kDesc.right, 1150, 500}).setAlign(Align::Center).setWordWrap(true);
    // The text is held by reference. The captions live as long as the program, and the empty text
    // given to the line number column lives as long as this array.
    const struct {
        const char *name;
        Edges edges;
        const QString &text;
    } headings[] = {{"Label52", kRank, {}}, {"Label51", kCodes, pt::kHeadAccount}, {"Label53", kDesc, pt::kHeadDesc},
                    {"Label54", kRef, pt::kHeadRef}, {"Label55", kPart, pt::kHeadPart}, {"Label56", kDebit, pt::kHeadDebit},
                    {"Label57", kCredit, pt::kHeadCredit}};
    for (const auto &h : headings)
        ph.label(QString::fromLatin1(h.name), at(h.edges, 1700, 385), h.text).setAlign(Align::Center).setBorder();
    // The last column has two small captions, one above the other, for the two codes a line prints
    // there. Their heights of 190 and 195 make up the 385 of the other headings.
    ph.label(lit(u"Label64"), at(kLast, 1700, 190), pt::kHeadMarkaz).setAlign(Align::Center).setFontSize(6);
    ph.label(lit(u"Label70"), at(kLast, 1890, 195), pt::kHeadJoze).setAlign(Align::Center).setFontSize(6);

    // A new run starts where the side changes, then per general and subsidiary account.
    group(lit(u"GroupHeader4"), 0, lit(u"GroupFooter4"), 0, lit(u"TypeData"));
    // The height equals that of its controls. The labels get their text from the handler set in
    // dataInitialize(), while the code fields are read from the row.
    Section &g1 = group(lit(u"GroupHeader1"), 315, lit(u"GroupFooter1"), 0, lit(u"CodeColSanad")).header;
    g1.label(lit(u"lblRank"), at(kRank, 0, 315)).setOpaque(kSilver).setAlign(Align::Center);
    g1.field(lit(u"Field1"), lit(u"CodeColSanad"), at(kCol, 0, 315)).setOpaque(kSilver);
    g1.label(lit(u"txtDecCol"), at(kDesc, 0, 315)).setOpaque(kSilver);
    g1.label(lit(u"txtBedehkar"), at(kDebit, 0, 315)).setOpaque(kSilver);
    g1.label(lit(u"txtBestankar"), at(kCredit, 0, 315)).setOpaque(kSilver);
    Section &g2 = group(lit(u"GroupHeader2"), 360, lit(u"GroupFooter2"), 0, lit(u"CodeMoeenSanad")).header;
    g2.field(lit(u"Field3"), lit(u"CodeColSanad"), at(kCol, 0, 360)).setOpaque(kSilver);
    g2.field(lit(u"Field2"), lit(u"CodeMoeenSanad"), at(kMoeen, 0, 360)).setOpaque(kSilver);
    g2.label(lit(u"txtDescMoeen"), at(kDesc, 0, 360)).setOpaque(kSilver);
    // This header breaks on the same column as GroupHeader2 and joins the general and the
    // subsidiary account in two rows of 330. It stands in for the headers above it when a voucher
    // is printed compactly; dataInitialize() shows one form or the other.
    Section &g3 = group(lit(u"GroupHeader3"), 660, lit(u"GroupFooter3"), 0, lit(u"CodeMoeenSanad")).header;
    g3.label(lit(u"lblRank1"), at(kRank, 0, 330)).setOpaque(kSilver).setAlign(Align::Center);
    g3.field(lit(u"Field42"), lit(u"CodeColSanad"), at(kCol, 0, 330)).setOpaque(kSilver);
    g3.label(lit(u"txtDecCol3"), at(kDesc, 0, 330)).setOpaque(kSilver);
    g3.label(lit(u"txtBedehkar3"), at(kDebit, 0, 330)).setOpaque(kSilver);
    g3.label(lit(u"txtBestankar3"), at(kCredit, 0, 330)).setOpaque(kSilver);
    g3.field(lit(u"Field45"), lit(u"CodeColSanad"), at(kCol, 330, 330));
    g3.field(lit(u"Field44"), lit(u"CodeMoeenSanad"), at(kMoeen, 330, 330));
    g3.label(lit(u"txtDescMoeen3"), at(kDesc, 330, 330));

    // A line takes two rows, 354 for codes and amount and 496 for the descriptions, which together
    // make the section's 850.
    Section &d = detail(850);
    d.field(lit(u"txtCodeColSanad"), lit(u"CodeColSanad"), at(kCol, 0, 354)).setOpaque(kLightGrey);
    d.field(lit(u"txtCodeMoeenSanad"), lit(u"CodeMoeenSanad"), at(kMoeen, 0, 354)).setOpaque(kLightGrey);
    d.field(lit(u"txtCodeTafsiliSanad"), lit(u"CodeTafsiliSanad"), at(kTafsili, 0, 354)).setOpaque(kLightGrey);
    d.label(lit(u"txtDescTafsili"), at(kDesc, 0, 354)).setOpaque(kLightGrey);
    d.label(lit(u"txtEtf"), at(kRef, 0, 354)).setOpaque(kLightGrey);
    d.label(lit(u"txtMoeenTafsili"), at(kPart, 0, 354)).setOpaque(kLightGrey);
    d.field(lit(u"Field41"), lit(u"CodeMarkazSanad"), at(kLast, 0, 354)).setOpaque(kLightGrey);
    d.field(lit(u"txtDescRadif"), lit(u"DescRadif"), {kDesc.left, kWidth, 354, 496}).setOpaque(kLightGrey).setWordWrap(true);
    d.label(lit(u"lblMarkaz"), {kPart.left, kDesc.left, 354, 496}).setOpaque(kLightGrey);
    d.label(lit(u"lblJoze"), {kCredit.left, kPart.left, 354, 496}).setOpaque(kLightGrey);
    d.field(lit(u"Field46"), lit(u"Etf"), at(kLast, 354, 496)).setOpaque(kLightGrey);

    Section &pf = pageFooter(709);
    Section &rf = reportFooter(420);
    rf.label(lit(u"Label69"), at(kPart, 0, 400), pt::kTotal).setAlign(Align::Center);
    // The sums run over the whole report, so they cover the voucher's two sides however its lines
    // are grouped.
    rf.summary(lit(u"txtSumBed"), lit(u"Bedehkar"), Summary::Sum, SummaryScope::Report, at(kDebit, 0, 400), lit(u"#,##0"));
    rf.summary(lit(u"txtSumBest"), lit(u"Bestankar"), Summary::Sum, SummaryScope::Report, at(kCredit, 0, 400), lit(u"#,##0"));
    // The four places run from right to left, as the page is read. The copies in the report footer
    // start at 496, below its normal height of 420, and are hidden until dataInitialize() makes
    // room for them.
    const int signaturePlaces[] = {8575, 5740, 2906, 71};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        pf.label(lit(u"lblTitle") + n, {signaturePlaces[i], signaturePlaces[i] + 2126, 142, 283}).setAlign(Align::Center);
        pf.label(lit(u"lblEmza") + n, {signaturePlaces[i], signaturePlaces[i] + 2126, 425, 283}).setAlign(Align::Center);
        rf.label(lit(u"lblTitle") + n + lit(u"End"), {signaturePlaces[i], signaturePlaces[i] + 2126, 496, 283}).setAlign(Align::Center).setVisible(false);
        rf.label(lit(u"lblEmza") + n + lit(u"End"), {signaturePlaces[i], signaturePlaces[i] + 2126, 780, 283}).setAlign(Align::Center).setVisible(false);
    }
}

// The order matters: names, totals and the compact form are settled first, because the handlers
// use them, and setRows() comes last.
void RepSanadRozaneh::dataInitialize()
{
    const core::AccountingSettings settings = core::AccountingSettingsStore(m_db, m_year).read();

    // Signatures: the first slot names whoever prints.
    const core::SignatureBlock block = core::Signatures(m_db, m_year).read(m_request.finalVoucher ? 2 : 1);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        const QString name = i == 0 ? m_user : block.names[size_t(i)].trimmed();
        control(lit(u"lblTitle") + n).text = block.titles[size_t(i)];
        control(lit(u"lblEmza") + n).text = name;
        // The copies at the end get their text only under this setting; whether they are visible
        // is decided below from the request alone.
        if (settings.signaturesAtEnd) {
            control(lit(u"lblTitle") + n + lit(u"End")).text = block.titles[size_t(i)];
            control(lit(u"lblEmza") + n + lit(u"End")).text = name;
        }
    }
    const bool endCopies = m_request.signatures == SignaturePlace::EndOnly;
    // The lowest end copy reaches 780 + 283 = 1063, so the footer grows to 1080 when the copies
    // are shown; 420 is enough for the totals alone.
    section(lit(u"ReportFooter")).height = endCopies ? 1080 : 420;
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        control(lit(u"lblTitle") + n).visible = m_request.signatures == SignaturePlace::AllPages;
        control(lit(u"lblEmza") + n).visible = m_request.signatures == SignaturePlace::AllPages;
        control(lit(u"lblTitle") + n + lit(u"End")).visible = endCopies;
        control(lit(u"lblEmza") + n + lit(u"End")).visible = endCopies;
    }

    // Names of the chart, the working year's rows first.
    const char *lookups[] = {
        "SELECT Col, NULL, NULL, DescriptionCol FROM AccCodeCol ORDER BY CASE WHEN YearWork = ? THEN 0 ELSE 1 END DESC",
        "SELECT R_Col, Moeen, NULL, DescriptionMoeen FROM AccCodeMoeen ORDER BY CASE WHEN YearWork = ? THEN 0 ELSE 1 END DESC",
        "SELECT R_Col, R_Moeen, Tafsili, DescriptionTafsili FROM AccCodeTafsili ORDER BY CASE WHEN YearWork = ? THEN 0 ELSE 1 END DESC"};
    // The sort puts other years' rows first and the working year's last, so for a repeated key the
    // working year's name replaces the earlier one. Removing DESC would turn that round. NULL
    // reads as empty text, which gives keys such as "101||" for a general account and "101|02|"
    // for a subsidiary one, the forms the name methods below ask for.
    for (const char *sql : lookups)
        for (const QSqlRecord &r : m_db.rows(QString::fromLatin1(sql), {m_year}))
            m_names.insert(r.value(0).toString() + QLatin1Char('|') + r.value(1).toString() + QLatin1Char('|') + r.value(2).toString(),
                           r.value(3).toString());
    m_markaz = centreNames(m_db);
    m_joze = floatingCodeNames(m_db);

    // The groups follow the order of the rows, so this choice also shapes the headers. With debits
    // first, the voucher falls into a debit part and a credit part; otherwise the side changes
    // within a detail account. Ordered by line number, an account can come up several times, with
    // a new header each time.
    QString order;
    if (m_request.byCoding)
        order = settings.printDebitsFirst
                    ? lit(u" ORDER BY TypeData DESC, CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad, NumberRadif")
                    : lit(u" ORDER BY CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad, TypeData DESC, NumberRadif");
    else
        order = lit(u" ORDER BY NumberRadif, IdSanad");
    // A column name cannot be bound as a value, so it is picked from two fixed names, while the
    // year and the number are bound in the order of their marks.
    const QString byNumber = m_request.finalVoucher ? lit(u"R_NumberGhatee") : lit(u"R_NumberSanad");
    const QVector<QSqlRecord> lines =
        m_db.rows(lit(u"SELECT * FROM AccSubMaster WHERE YearWork = ? AND ") + byNumber + lit(u" = ?") + order, {m_year, m_request.number});
    // The totals are kept per general account and side over the whole voucher, not per run of
    // lines. Debits of 300 and 200 on account 101 give 500 in its debit header, even if other
    // accounts stand between the two lines.
    for (const QSqlRecord &l : lines) {
        const QString col = l.value(lit(u"CodeColSanad")).toString();
        if (l.value(lit(u"TypeData")).toInt() != 0)
            m_debits[col] += l.value(lit(u"Bedehkar")).toDouble();
        else
            m_credits[col] += l.value(lit(u"Bestankar")).toDouble();
    }

    // Two lines of one temporary voucher on one general account print compactly.
    const bool compact = !m_request.finalVoucher && lines.size() == 2 &&
                         lines[0].value(lit(u"CodeColSanad")).toString() == lines[1].value(lit(u"CodeColSanad")).toString();
    // GroupHeader1 and GroupHeader3 both carry the general account's name and totals, so exactly
    // one of them is visible.
    section(lit(u"GroupHeader1")).visible = !compact;
    section(lit(u"GroupHeader3")).visible = compact;

    // The heading.
    control(lit(u"Label1")).text = m_request.finalVoucher ? pt::kTitleFinal : pt::kTitleTemporary;
    // The constructor gave these two captions the wording of a temporary voucher, so only a final
    // one needs them replaced.
    if (m_request.finalVoucher) {
        control(lit(u"Label47")).text = pt::kFinalNumber;
        control(lit(u"Label48")).text = pt::kFinalDate;
    }
    control(lit(u"lblCompany")).text = m_restaurant;
    control(lit(u"txtDateRep")).text = m_request.showReportDate ? m_request.reportDate : QString();
    control(lit(u"lblDescSanad")).text = m_request.description;
    control(lit(u"txtDateMovaghat")).text = m_request.date;

    // The current row's side decides which total is printed, and the other cell is emptied so that
    // it does not keep the text of an earlier header.
    const auto sides = [this](Section &sec, const char *debitName, const char *creditName) {
        const QString col = value(lit(u"CodeColSanad")).toString();
        const bool debit = value(lit(u"TypeData")).toInt() != 0;
        sec.find(QString::fromLatin1(debitName))->text = debit ? sideTotal(col, true) : QString();
        sec.find(QString::fromLatin1(creditName))->text = debit ? QString() : sideTotal(col, false);
    };
    // The rank counts calls of this handler, so it is right only while each header is formatted
    // once. GroupHeader3 has its own counter, because the two headers never appear in the same
    // printout.
    section(lit(u"GroupHeader1")).onFormat = [this, sides](Section &sec) {
        sec.find(lit(u"lblRank"))->text = QString::number(++m_colCounter);
        sec.find(lit(u"txtDecCol"))->text = colName(value(lit(u"CodeColSanad")).toString());
        sides(sec, "txtBedehkar", "txtBestankar");
    };
    // Without a detail code the line itself prints the subsidiary account's name, so this header
    // would only say it twice. Visibility is set at every call, as it can differ from group to
    // group.
    section(lit(u"GroupHeader2")).onFormat = [this, compact](Section &sec) {
        sec.visible = !compact && !noDetail(value(lit(u"CodeTafsiliSanad")).toString());
        sec.find(lit(u"txtDescMoeen"))->text = moeenName(value(lit(u"CodeColSanad")).toString(), value(lit(u"CodeMoeenSanad")).toString());
    };
    section(lit(u"GroupHeader3")).onFormat = [this, sides](Section &sec) {
        const QString col = value(lit(u"CodeColSanad")).toString();
        sec.find(lit(u"lblRank1"))->text = QString::number(++m_compactCounter);
        sec.find(lit(u"txtDecCol3"))->text = colName(col);
        sec.find(lit(u"txtDescMoeen3"))->text = moeenName(col, value(lit(u"CodeMoeenSanad")).toString());
        sides(sec, "txtBedehkar3", "txtBestankar3");
    };
    section(lit(u"Detail")).onFormat = [this](Section &sec) {
        const QString col = value(lit(u"CodeColSanad")).toString(), moeen = value(lit(u"CodeMoeenSanad")).toString(),
                      tafsili = value(lit(u"CodeTafsiliSanad")).toString();
        // A line without a detail account shows the subsidiary account's name instead, and its
        // code cell is emptied so that six zeros are not printed.
        if (noDetail(tafsili)) {
            sec.find(lit(u"txtCodeTafsiliSanad"))->text.clear();
            sec.find(lit(u"txtDescTafsili"))->text = moeenName(col, moeen);
        } else {
            sec.find(lit(u"txtDescTafsili"))->text = tafsiliName(col, moeen, tafsili);
        }
        // One column serves both sides: the debit is printed if it is above zero, otherwise the
        // credit. Debit 0 and credit 1500 print as 1500.
        const double debit = value(lit(u"Bedehkar")).toDouble();
        sec.find(lit(u"txtMoeenTafsili"))->text = formatNumber(debit > 0 ? debit : value(lit(u"Bestankar")).toDouble(), kAmount);
        // Codes are trimmed before the lookup, so padding in the database does not matter; a code
        // without a name leaves the cell empty.
        sec.find(lit(u"lblJoze"))->text = m_joze.value(value(lit(u"Etf")).toString().trimmed());
        sec.find(lit(u"lblMarkaz"))->text = m_markaz.value(value(lit(u"CodeMarkazSanad")).toString().trimmed());
    };
    setRows(lines);
}

// A voucher without lines is reported to the user and the report cancelled, which
// openVoucherPrintout() then asks the preview window about.
void RepSanadRozaneh::noData()
{
    Messages::refuse(pt::kNoRecord);
    cancel();
}

// An account with no lines on the asked side has no entry and counts as 0.
QString RepSanadRozaneh::sideTotal(const QString &col, bool debit) const
{
    return formatNumber(debit ? m_debits.value(col) : m_credits.value(col), kAmount);
}

// The two bars stand for the empty subsidiary and detail parts of the key; without them no general
// account would be found.
QString RepSanadRozaneh::colName(const QString &col) const { return m_names.value(col + lit(u"||")); }

QString RepSanadRozaneh::moeenName(const QString &col, const QString &moeen) const
{
    return m_names.value(col + QLatin1Char('|') + moeen + QLatin1Char('|'));
}

QString RepSanadRozaneh::tafsiliName(const QString &col, const QString &moeen, const QString &tafsili) const
{
    return m_names.value(col + QLatin1Char('|') + moeen + QLatin1Char('|') + tafsili);
}

// Null is not an error: it is returned after direct printing and after a cancelled preview.
// Otherwise the caller gets the window, which belongs to the parent if one was given.
QWidget *openVoucherPrintout(Session &session, const QVariantMap &mode, QWidget *parent)
{
    const VoucherPrintRequest request = VoucherPrintRequest::fromModeMap(mode, calendar::todayJalali());
    if (request.directToPrinter) {
        // The function given here makes a new report each time it is called, so counters and
        // totals start from zero. It holds the session and the request by reference and can be
        // used only while this call lasts.
        printCopies([&] { return std::make_unique<RepSanadRozaneh>(session, request); }, QString(), 1);
        return nullptr;
    }
    auto *window = new PreviewWindow(std::make_unique<RepSanadRozaneh>(session, request), parent);
    // A report can be cancelled while the window is being built, so this is asked before the
    // window reaches the caller; the cancelled one is deleted here.
    if (window->cancelled()) {
        delete window;
        return nullptr;
    }
    return window;
}

} // namespace tarvelo::accounting::vouchers
