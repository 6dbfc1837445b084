#include "accounting/vouchers/RepSanadRozaneh.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/Signatures.h"
#include "accounting/vouchers/PrintoutTexts.h"
#include "common/calendar/Jalali.h"
#include "common/report/Engine.h"
#include "common/report/Format.h"
#include "common/report/Output.h"
#include "common/report/PreviewWindow.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"

namespace tarvelo::accounting::vouchers {

using ui::Messages;

using namespace report;
namespace pt = printout;

namespace {
QString s(const char *t) { return QString::fromLatin1(t); }

constexpr int kWidth = 10843;
const QColor kSilver(0xC0, 0xC0, 0xC0);
const QColor kLightGrey(0xE0, 0xE0, 0xE0);
const QString kAmount = QStringLiteral("###,#");

bool noDetail(const QString &tafsili) { return tafsili.trimmed().isEmpty() || tafsili == QStringLiteral("000000"); }

// The columns from the right: line number, codes, description, reference,
// line amount, debit, credit, cost centre and floating code.
struct Edges {
    int left, right;
};
constexpr Edges kRank{10488, 10843}, kCodes{9071, 10488}, kDesc{6236, 9071}, kRef{5457, 6236}, kPart{3898, 5457}, kDebit{2339, 3898},
    kCredit{780, 2339}, kLast{0, 780};
constexpr Edges kCol{9071, 9425}, kMoeen{9425, 9850}, kTafsili{9850, 10488};

Place at(Edges e, int top, int height) { return {e.left, e.right, top, height}; }
} // namespace

VoucherPrintRequest VoucherPrintRequest::fromModeMap(const QVariantMap &mode, const QString &today)
{
    VoucherPrintRequest r;
    r.finalVoucher = mode.value(s("RequestCode")).toInt() == 15;
    r.number = mode.value(s("CurrentSanadNumber")).toInt();
    r.date = mode.value(s("CurrentSanadDate")).toString();
    r.description = mode.value(s("CurrentSanadDesc")).toString();
    r.byCoding = mode.value(s("PrintByCoding"), true).toBool();
    r.showReportDate = mode.value(s("ShowReportDate"), true).toBool();
    r.reportDate = mode.value(s("ReportDate"), today).toString();
    r.signatures = SignaturePlace(mode.value(s("Signatures"), 0).toInt());
    r.directToPrinter = mode.value(s("DirectToPrinter")).toBool();
    return r;
}

RepSanadRozaneh::RepSanadRozaneh(const Session &session, const VoucherPrintRequest &request)
    : m_db(session.main()), m_year(session.fiscalYear.toInt()), m_restaurant(session.restaurantName), m_user(session.userName),
      m_request(request)
{
    setPage(QPageSize::A4);
    setMargins(531, 567, 532, 567);
    setCaption(request.finalVoucher ? pt::kTitleFinal : pt::kTitleTemporary);

    reportHeader(0);
    Section &ph = pageHeader(2085);
    ph.label(s("Label58"), {9500, kWidth, 0, 300}, pt::kReportDate);
    ph.label(s("txtDateRep"), {8200, 9500, 0, 300});
    ph.label(s("Label46"), {1600, 2000, 0, 300}, pt::kPage);
    ph.pageNumber(s("Field33"), {1200, 1600, 0, 300}).setAlign(Align::Center);
    ph.label(s("Label45"), {900, 1200, 0, 300}, pt::kOf).setAlign(Align::Center);
    ph.pageCount(s("Field32"), {500, 900, 0, 300}).setAlign(Align::Center);
    ph.label(s("lblCompany"), {2500, 8200, 0, 400}).setFont(FontSpec::title(14)).setAlign(Align::Center);
    ph.label(s("lblSubCompany"), {2500, 8200, 400, 300}).setAlign(Align::Center);
    ph.label(s("Label1"), {2500, 8200, 700, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    ph.label(s("Label47"), {9500, kWidth, 400, 300}, pt::kTemporaryNumber);
    ph.field(s("txtNumberMovaghat"), request.finalVoucher ? s("R_NumberGhatee") : s("R_NumberSanad"), {8200, 9500, 400, 300});
    ph.label(s("Label48"), {9500, kWidth, 750, 300}, pt::kTemporaryDate);
    ph.label(s("txtDateMovaghat"), {8200, 9500, 750, 300});
    ph.label(s("lblDescSanad"), {kCredit.left, kDesc.right, 1150, 500}).setAlign(Align::Center).setWordWrap(true);
    const struct {
        const char *name;
        Edges edges;
        const QString &text;
    } headings[] = {{"Label52", kRank, {}}, {"Label51", kCodes, pt::kHeadAccount}, {"Label53", kDesc, pt::kHeadDesc},
                    {"Label54", kRef, pt::kHeadRef}, {"Label55", kPart, pt::kHeadPart}, {"Label56", kDebit, pt::kHeadDebit},
                    {"Label57", kCredit, pt::kHeadCredit}};
    for (const auto &h : headings)
        ph.label(s(h.name), at(h.edges, 1700, 385), h.text).setAlign(Align::Center).setBorder();
    ph.label(s("Label64"), at(kLast, 1700, 190), pt::kHeadMarkaz).setAlign(Align::Center).setFontSize(6);
    ph.label(s("Label70"), at(kLast, 1890, 195), pt::kHeadJoze).setAlign(Align::Center).setFontSize(6);

    // A new run starts where the side changes, then per general and subsidiary account.
    group(s("GroupHeader4"), 0, s("GroupFooter4"), 0, s("TypeData"));
    Section &g1 = group(s("GroupHeader1"), 315, s("GroupFooter1"), 0, s("CodeColSanad")).header;
    g1.label(s("lblRank"), at(kRank, 0, 315)).setOpaque(kSilver).setAlign(Align::Center);
    g1.field(s("Field1"), s("CodeColSanad"), at(kCol, 0, 315)).setOpaque(kSilver);
    g1.label(s("txtDecCol"), at(kDesc, 0, 315)).setOpaque(kSilver);
    g1.label(s("txtBedehkar"), at(kDebit, 0, 315)).setOpaque(kSilver);
    g1.label(s("txtBestankar"), at(kCredit, 0, 315)).setOpaque(kSilver);
    Section &g2 = group(s("GroupHeader2"), 360, s("GroupFooter2"), 0, s("CodeMoeenSanad")).header;
    g2.field(s("Field3"), s("CodeColSanad"), at(kCol, 0, 360)).setOpaque(kSilver);
    g2.field(s("Field2"), s("CodeMoeenSanad"), at(kMoeen, 0, 360)).setOpaque(kSilver);
    g2.label(s("txtDescMoeen"), at(kDesc, 0, 360)).setOpaque(kSilver);
    Section &g3 = group(s("GroupHeader3"), 660, s("GroupFooter3"), 0, s("CodeMoeenSanad")).header;
    g3.label(s("lblRank1"), at(kRank, 0, 330)).setOpaque(kSilver).setAlign(Align::Center);
    g3.field(s("Field42"), s("CodeColSanad"), at(kCol, 0, 330)).setOpaque(kSilver);
    g3.label(s("txtDecCol3"), at(kDesc, 0, 330)).setOpaque(kSilver);
    g3.label(s("txtBedehkar3"), at(kDebit, 0, 330)).setOpaque(kSilver);
    g3.label(s("txtBestankar3"), at(kCredit, 0, 330)).setOpaque(kSilver);
    g3.field(s("Field45"), s("CodeColSanad"), at(kCol, 330, 330));
    g3.field(s("Field44"), s("CodeMoeenSanad"), at(kMoeen, 330, 330));
    g3.label(s("txtDescMoeen3"), at(kDesc, 330, 330));

    Section &d = detail(850);
    d.field(s("txtCodeColSanad"), s("CodeColSanad"), at(kCol, 0, 354)).setOpaque(kLightGrey);
    d.field(s("txtCodeMoeenSanad"), s("CodeMoeenSanad"), at(kMoeen, 0, 354)).setOpaque(kLightGrey);
    d.field(s("txtCodeTafsiliSanad"), s("CodeTafsiliSanad"), at(kTafsili, 0, 354)).setOpaque(kLightGrey);
    d.label(s("txtDescTafsili"), at(kDesc, 0, 354)).setOpaque(kLightGrey);
    d.label(s("txtEtf"), at(kRef, 0, 354)).setOpaque(kLightGrey);
    d.label(s("txtMoeenTafsili"), at(kPart, 0, 354)).setOpaque(kLightGrey);
    d.field(s("Field41"), s("CodeMarkazSanad"), at(kLast, 0, 354)).setOpaque(kLightGrey);
    d.field(s("txtDescRadif"), s("DescRadif"), {kDesc.left, kWidth, 354, 496}).setOpaque(kLightGrey).setWordWrap(true);
    d.label(s("lblMarkaz"), {kPart.left, kDesc.left, 354, 496}).setOpaque(kLightGrey);
    d.label(s("lblJoze"), {kCredit.left, kPart.left, 354, 496}).setOpaque(kLightGrey);
    d.field(s("Field46"), s("Etf"), at(kLast, 354, 496)).setOpaque(kLightGrey);

    Section &pf = pageFooter(709);
    Section &rf = reportFooter(420);
    rf.label(s("Label69"), at(kPart, 0, 400), pt::kTotal).setAlign(Align::Center);
    rf.summary(s("txtSumBed"), s("Bedehkar"), Summary::Sum, SummaryScope::Report, at(kDebit, 0, 400), s("#,##0"));
    rf.summary(s("txtSumBest"), s("Bestankar"), Summary::Sum, SummaryScope::Report, at(kCredit, 0, 400), s("#,##0"));
    const int signaturePlaces[] = {8575, 5740, 2906, 71};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        pf.label(s("lblTitle") + n, {signaturePlaces[i], signaturePlaces[i] + 2126, 142, 283}).setAlign(Align::Center);
        pf.label(s("lblEmza") + n, {signaturePlaces[i], signaturePlaces[i] + 2126, 425, 283}).setAlign(Align::Center);
        rf.label(s("lblTitle") + n + s("End"), {signaturePlaces[i], signaturePlaces[i] + 2126, 496, 283}).setAlign(Align::Center).setVisible(false);
        rf.label(s("lblEmza") + n + s("End"), {signaturePlaces[i], signaturePlaces[i] + 2126, 780, 283}).setAlign(Align::Center).setVisible(false);
    }
}

void RepSanadRozaneh::dataInitialize()
{
    const core::AccountingSettings settings = core::AccountingSettingsStore(m_db, m_year).read();

    // Signatures: the first slot names whoever prints.
    const core::SignatureBlock block = core::Signatures(m_db, m_year).read(m_request.finalVoucher ? 2 : 1);
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        const QString name = i == 0 ? m_user : block.names[size_t(i)].trimmed();
        control(s("lblTitle") + n).text = block.titles[size_t(i)];
        control(s("lblEmza") + n).text = name;
        if (settings.signaturesAtEnd) {
            control(s("lblTitle") + n + s("End")).text = block.titles[size_t(i)];
            control(s("lblEmza") + n + s("End")).text = name;
        }
    }
    const bool endCopies = m_request.signatures == SignaturePlace::EndOnly;
    section(s("ReportFooter")).height = endCopies ? 1080 : 420;
    for (int i = 1; i <= 4; ++i) {
        const QString n = QString::number(i);
        control(s("lblTitle") + n).visible = m_request.signatures == SignaturePlace::AllPages;
        control(s("lblEmza") + n).visible = m_request.signatures == SignaturePlace::AllPages;
        control(s("lblTitle") + n + s("End")).visible = endCopies;
        control(s("lblEmza") + n + s("End")).visible = endCopies;
    }

    // Names of the chart, the working year's rows first.
    const char *lookups[] = {
        "SELECT Col, NULL, NULL, DescriptionCol FROM AccCodeCol ORDER BY CASE WHEN YearWork = ? THEN 0 ELSE 1 END DESC",
        "SELECT R_Col, Moeen, NULL, DescriptionMoeen FROM AccCodeMoeen ORDER BY CASE WHEN YearWork = ? THEN 0 ELSE 1 END DESC",
        "SELECT R_Col, R_Moeen, Tafsili, DescriptionTafsili FROM AccCodeTafsili ORDER BY CASE WHEN YearWork = ? THEN 0 ELSE 1 END DESC"};
    for (const char *sql : lookups)
        for (const QSqlRecord &r : m_db.rows(s(sql), {m_year}))
            m_names.insert(r.value(0).toString() + QLatin1Char('|') + r.value(1).toString() + QLatin1Char('|') + r.value(2).toString(),
                           r.value(3).toString());
    for (const QSqlRecord &r : m_db.rows(s("SELECT Markaz, DescriptionMarkaz FROM AccCodeMarkaz")))
        m_markaz.insert(r.value(0).toString(), r.value(1).toString());
    for (const QSqlRecord &r : m_db.rows(s("SELECT Joze, DescriptionJoze FROM AccCodeJoze")))
        m_joze.insert(r.value(0).toString(), r.value(1).toString());

    QString order;
    if (m_request.byCoding)
        order = settings.printDebitsFirst
                    ? s(" ORDER BY TypeData DESC, CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad, NumberRadif")
                    : s(" ORDER BY CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad, TypeData DESC, NumberRadif");
    else
        order = s(" ORDER BY NumberRadif, IdSanad");
    const QString byNumber = m_request.finalVoucher ? s("R_NumberGhatee") : s("R_NumberSanad");
    const QVector<QSqlRecord> lines =
        m_db.rows(s("SELECT * FROM AccSubMaster WHERE YearWork = ? AND ") + byNumber + s(" = ?") + order, {m_year, m_request.number});
    for (const QSqlRecord &l : lines) {
        const QString col = l.value(s("CodeColSanad")).toString();
        if (l.value(s("TypeData")).toInt() != 0)
            m_debits[col] += l.value(s("Bedehkar")).toDouble();
        else
            m_credits[col] += l.value(s("Bestankar")).toDouble();
    }

    // Two lines of one temporary voucher on one general account print compactly.
    const bool compact = !m_request.finalVoucher && lines.size() == 2 &&
                         lines[0].value(s("CodeColSanad")).toString() == lines[1].value(s("CodeColSanad")).toString();
    section(s("GroupHeader1")).visible = !compact;
    section(s("GroupHeader3")).visible = compact;

    // The heading.
    control(s("Label1")).text = m_request.finalVoucher ? pt::kTitleFinal : pt::kTitleTemporary;
    if (m_request.finalVoucher) {
        control(s("Label47")).text = pt::kFinalNumber;
        control(s("Label48")).text = pt::kFinalDate;
    }
    control(s("lblCompany")).text = m_restaurant;
    control(s("txtDateRep")).text = m_request.showReportDate ? m_request.reportDate : QString();
    control(s("lblDescSanad")).text = m_request.description;
    control(s("txtDateMovaghat")).text = m_request.date;

    const auto sides = [this](Section &sec, const char *debitName, const char *creditName) {
        const QString col = value(s("CodeColSanad")).toString();
        const bool debit = value(s("TypeData")).toInt() != 0;
        sec.find(s(debitName))->text = debit ? sideTotal(col, true) : QString();
        sec.find(s(creditName))->text = debit ? QString() : sideTotal(col, false);
    };
    section(s("GroupHeader1")).onFormat = [this, sides](Section &sec) {
        sec.find(s("lblRank"))->text = QString::number(++m_colCounter);
        sec.find(s("txtDecCol"))->text = colName(value(s("CodeColSanad")).toString());
        sides(sec, "txtBedehkar", "txtBestankar");
    };
    section(s("GroupHeader2")).onFormat = [this, compact](Section &sec) {
        sec.visible = !compact && !noDetail(value(s("CodeTafsiliSanad")).toString());
        sec.find(s("txtDescMoeen"))->text = moeenName(value(s("CodeColSanad")).toString(), value(s("CodeMoeenSanad")).toString());
    };
    section(s("GroupHeader3")).onFormat = [this, sides](Section &sec) {
        const QString col = value(s("CodeColSanad")).toString();
        sec.find(s("lblRank1"))->text = QString::number(++m_compactCounter);
        sec.find(s("txtDecCol3"))->text = colName(col);
        sec.find(s("txtDescMoeen3"))->text = moeenName(col, value(s("CodeMoeenSanad")).toString());
        sides(sec, "txtBedehkar3", "txtBestankar3");
    };
    section(s("Detail")).onFormat = [this](Section &sec) {
        const QString col = value(s("CodeColSanad")).toString(), moeen = value(s("CodeMoeenSanad")).toString(),
                      tafsili = value(s("CodeTafsiliSanad")).toString();
        if (noDetail(tafsili)) {
            sec.find(s("txtCodeTafsiliSanad"))->text.clear();
            sec.find(s("txtDescTafsili"))->text = moeenName(col, moeen);
        } else {
            sec.find(s("txtDescTafsili"))->text = tafsiliName(col, moeen, tafsili);
        }
        const double debit = value(s("Bedehkar")).toDouble();
        sec.find(s("txtMoeenTafsili"))->text = formatNumber(debit > 0 ? debit : value(s("Bestankar")).toDouble(), kAmount);
        sec.find(s("lblJoze"))->text = m_joze.value(value(s("Etf")).toString().trimmed());
        sec.find(s("lblMarkaz"))->text = m_markaz.value(value(s("CodeMarkazSanad")).toString().trimmed());
    };
    setRows(lines);
}

void RepSanadRozaneh::noData()
{
    Messages::refuse(pt::kNoRecord);
    cancel();
}

QString RepSanadRozaneh::sideTotal(const QString &col, bool debit) const
{
    return formatNumber(debit ? m_debits.value(col) : m_credits.value(col), kAmount);
}

QString RepSanadRozaneh::colName(const QString &col) const { return m_names.value(col + s("||")); }

QString RepSanadRozaneh::moeenName(const QString &col, const QString &moeen) const
{
    return m_names.value(col + QLatin1Char('|') + moeen + QLatin1Char('|'));
}

QString RepSanadRozaneh::tafsiliName(const QString &col, const QString &moeen, const QString &tafsili) const
{
    return m_names.value(col + QLatin1Char('|') + moeen + QLatin1Char('|') + tafsili);
}

QWidget *openVoucherPrintout(Session &session, const QVariantMap &mode, QWidget *parent)
{
    const VoucherPrintRequest request = VoucherPrintRequest::fromModeMap(mode, calendar::todayJalali());
    if (request.directToPrinter) {
        printCopies([&] { return std::make_unique<RepSanadRozaneh>(session, request); }, QString(), 1);
        return nullptr;
    }
    auto *window = new PreviewWindow(std::make_unique<RepSanadRozaneh>(session, request), parent);
    if (window->cancelled()) {
        delete window;
        return nullptr;
    }
    return window;
}

} // namespace tarvelo::accounting::vouchers
