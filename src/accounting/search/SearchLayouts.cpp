/*
 * Lays out three accounting printouts, columns running from right to left, and fills them with
 * rows the caller has already gathered. Each report works in two stages: the constructor copies
 * the print structure and places named controls in sections, then dataInitialize loads a
 * MemorySource and attaches onFormat handlers to those sections. Fields name a source column,
 * while amounts, balances and side words are labels whose text a handler computes. The two stages
 * share only m_print and the section and control names, so a renamed control or section has to
 * change in both. Totals are summed while the source is loaded, not while pages are formatted.
 */
#include "accounting/search/SearchLayouts.h"
#include "accounting/search/SearchTexts.h"
#include "common/report/DataSource.h"
#include "common/report/Format.h"
#include "common/text/Literal.h"

#include <cmath>

namespace tarvelo::accounting::search {

namespace {
// One object per report class below, named like the class. They are constructed during static
// initialisation, so no function here has to create them.
const report::RegisteredLayout registeredRptSearch{"RptSearch"}, registeredRptSearchDS{"RptSearchDS"}, registeredRptSearchSC{"RptSearchSC"};
} // namespace

using namespace report;
using books::Level;

namespace {
QString amount(double v) { return formatNumber(v, lit(u"#,##0")); }

// A balance and the word of its side; `debitPositive` tells which sign is a debit.
std::pair<QString, QString> sided(double v, bool debitPositive)
{
    // A zero balance has no side, so the word stays empty. It has to be handled first, since the
    // test below would count 0 as not positive and give it a side.
    if (v == 0)
        return {lit(u"0"), QString()};
    // The sign is carried by the word, not by the figure. With debitPositive false, -60 gives
    // (false == false), so it prints as 60 with the debit word; with debitPositive true the same
    // -60 is a credit.
    const bool debit = (v > 0) == debitPositive;
    return {amount(std::abs(v)), debit ? texts::kDebitWord : texts::kCreditWord};
}

// Company, report date, year, page n of m and the description line.
void commonHeader(Section &ph, const PrintHeader &h, int left, int right)
{
    // The restaurant's name between the page counter and the report date: a long one wraps there.
    ph.label(lit(u"lblCompany"), {2622 + report::kFigureGap, right - 2480 - report::kFigureGap, 0, 354}, h.company)
        .setFont(FontSpec::title(10))
        .setAlign(Align::Center);
    // The right-hand block is measured back from `right`, so it follows the report's width. For
    // right = 11268 the caption runs from 10134 to 11268 and the date starts at 8788; for right =
    // 10488 they start at 9354 and 8008.
    ph.label(lit(u"Label58"), {right - 1134, right, 0, 354}, texts::kRepReportDate).setAlign(Align::Left);
    // Each value a figure gap from its caption's colon.
    ph.label(lit(u"txtDateRep"), {right - 2480, right - 1134 - report::kFigureGap, 0, 354}, h.reportDate);
    // The page counter keeps fixed positions at the left whatever the width. Read from the right
    // it gives the page word, the page number, the "of" word and the page count.
    ph.label(lit(u"Label46"), {1913, 2622, 0, 354}, texts::kRepPage);
    ph.pageNumber(lit(u"Field33"), {1276, 1843, 0, 354}).setAlign(Align::Center);
    ph.label(lit(u"Label45"), {780, 1205, 0, 354}, texts::kRepOf).setAlign(Align::Center);
    ph.pageCount(lit(u"Field32"), {213, 709, 0, 354}).setAlign(Align::Center);
    ph.label(lit(u"lblSubCompany"), {left, right, 354, 354}).setAlign(Align::Center);
    ph.label(lit(u"Label64"), {right - 1134, right, 354, 354}, texts::kRepYear).setAlign(Align::Left);
    ph.label(lit(u"txtSalMali"), {right - 2480, right - 1134 - report::kFigureGap, 354, 354}, h.year);
    // The common lines end at 709 + 354 = 1063. The reports place their own header controls from
    // 1063 downwards, so making this block taller means moving those too.
    ph.label(lit(u"lblDesc"), {left, right, 709, 354}, h.desc).setAlign(Align::Center);
}

// A column as left edge and width, reused by its caption, detail control and totals so that they
// stay aligned. Place wants left and right edges instead, and at() converts: {4252, 1984} becomes
// 4252 to 6236.
struct Edges {
    int left, width;
};
Place at(Edges e, int top, int height) { return {e.left, e.left + e.width, top, height}; }

// Every printout of the form is an A4 page whose page header opens with the common lines.
Section &searchPage(Report &report, const PrintHeader &h, int pageHeaderHeight, int left, int right)
{
    report.setPage(QPageSize::A4);
    report.setMargins(425, 567, 425, 567);
    report.setCaption(texts::kRepCaption);
    report.reportHeader(0);
    // The section is returned by reference so that each constructor can go on adding its own lines
    // and column captions to the same page header.
    Section &ph = report.pageHeader(pageHeaderHeight);
    commonHeader(ph, h, left, right);
    return ph;
}

// The text is held by reference and not copied, so an entry must not outlive its string. Here the
// entries last only for the columnCaptions call and refer to the constants in texts.
struct Caption {
    const char *name;
    Place place;
    const QString &text;
    bool visible = true;
};
// The column captions: centred and boxed.
void columnCaptions(Section &ph, std::initializer_list<Caption> captions)
{
    for (const Caption &c : captions)
        ph.label(QString::fromLatin1(c.name), c.place, c.text).setAlign(Align::Center).setBorder().visible = c.visible;
}
} // namespace

QString kindPhrase(VoucherKind kind)
{
    switch (kind) {
    case VoucherKind::Both: return texts::kKindBoth;
    case VoucherKind::Temporary: return texts::kKindTemporary;
    case VoucherKind::Final: return texts::kKindFinal;
    }
    // Reached when the value matches none of the cases, for example after a cast from a stored
    // number; the phrase is then a null string.
    return {};
}

QString levelPhrase(Level level)
{
    switch (level) {
    case Level::Col: return texts::kLevelCol;
    case Level::Moeen: return texts::kLevelMoeen;
    case Level::Tafsili: return texts::kLevelTafsili;
    }
    return {};
}

// ---------------------------------------------------------------- turnover

namespace {
// The columns touch without gaps and together span 0 to 11268: the nature ends at 425 where the
// balance starts, the balance at 2339, the credit at 4252, the debit at 6236 and the description
// at 9638. Widening one means moving its neighbours.
const Edges kCode{9638, 1630}, kDesc{6236, 3402}, kDebit{4252, 1984}, kCredit{2339, 1913}, kBalance{425, 1914}, kNature{0, 425};
} // namespace

// Places the controls of the turnover printout. The grouped and plain forms, and the centre and
// floating forms, share this one layout and differ in control names, captions and visibility.
RptSearch::RptSearch(const TurnoverPrint &print) : m_print(print)
{
    Section &ph = searchPage(*this, print.header, 2415, 0, 11268);
    const QString from = print.byFloating ? lit(u"lblCodeShAz") : lit(u"lblCodeMarkazAz");
    const QString to = print.byFloating ? lit(u"lblCodeShTa") : lit(u"lblCodeMarkazTa");
    // The two range lines share one row, split at 5634. They show only in the plain form; in the
    // grouped form each group header gives its own code and name.
    ph.label(from, {5634, 11268, 1063, 354}, print.fromRange).visible = !print.grouped;
    ph.label(to, {0, 5634, 1063, 354}, print.toRange).visible = !print.grouped;
    ph.label(lit(u"lblDescCode"), {0, 11268, 1417, 284}, print.fromCode);
    ph.label(lit(u"lblDescCodeTa"), {0, 11268, 1701, 284}, print.toCode);
    columnCaptions(ph, {{"Label63", at(kCode, 2055, 354), texts::kRepCode},
                        {"Label62", at(kDesc, 2055, 354), texts::kRepDesc},
                        {"Label61", at(kDebit, 2055, 354), texts::kRepDebit},
                        {"Label60", at(kCredit, 2055, 354), texts::kRepCredit},
                        {"Label59", at(kBalance, 2055, 354), texts::kRepBalance},
                        {"Label65", at(kNature, 2055, 354), texts::kRepNature}});
    // Underlines the captions, which start at 2055 and are 354 high, hence 2409. The header height
    // of 2415 leaves just enough room for it.
    ph.line(lit(u"Line2"), {0, 2409}, {11268, 2409}).visible = !print.grouped;

    // dataInitialize rebuilds this name from the same flag to find the section again, so both
    // places have to agree.
    const QString groupName = print.byFloating ? lit(u"GroupSh") : lit(u"GroupMarkaz");
    // The last argument names the source column to group on. It is empty in the plain form, and
    // the footer handler then adds up all the groups instead of looking one up.
    Group g = group(groupName, 375, lit(u"GroupFooter1"), 495, print.grouped ? lit(u"Group") : QString());
    g.header.visible = print.grouped;
    g.header.newPageBefore = print.newPagePerGroup;
    // The code label has to be added before the name label: the header handler reaches them by
    // position, because their names depend on byFloating.
    g.header.label(print.byFloating ? lit(u"lblCodeSh") : lit(u"lblCodeMarkaz"), at(kCode, 0, 375));
    g.header.label(print.byFloating ? lit(u"lblDescSh") : lit(u"lblDescMarkaz"), {0, 9638, 0, 375});
    g.footer.label(lit(u"Label66"), {6236, 11268, 0, 495}, print.byFloating ? texts::kRepFloatingTotal : texts::kRepCentreTotal);
    g.footer.label(lit(u"txtBedGroup"), at(kDebit, 0, 495));
    g.footer.label(lit(u"txtBesGroup"), at(kCredit, 0, 495));
    g.footer.label(lit(u"txtMandehGroup"), at(kBalance, 0, 495));
    g.footer.label(lit(u"lblTashkhisGroup"), at(kNature, 0, 495)).setAlign(Align::Center);

    Section &d = detail(480);
    // The three code parts sit side by side within the code column, the most detailed one at the
    // right edge and the Col code furthest left.
    d.field(lit(u"Field1"), lit(u"CodeTafsili"), {10630, 11268, 0, 480});
    d.field(lit(u"Field2"), lit(u"CodeMoeen"), {10134, 10630, 0, 480});
    d.field(lit(u"Field3"), lit(u"CodeCol"), {9709, 10134, 0, 480});
    d.field(lit(u"Field35"), lit(u"DescCode"), at(kDesc, 0, 480));
    // Labels rather than fields, because their text is formatted or worked out for each row, and
    // is blanked on heading rows.
    d.label(lit(u"Field36"), at(kDebit, 0, 480));
    d.label(lit(u"Field37"), at(kCredit, 0, 480));
    d.label(lit(u"txtMandeh"), at(kBalance, 0, 480));
    d.label(lit(u"lblTashkhis"), at(kNature, 0, 480)).setAlign(Align::Center);
    pageFooter(0);
    Section &rf = reportFooter(540);
    rf.visible = print.grandTotal;
    rf.line(lit(u"Line1"), {0, 0}, {6236, 0});
    rf.label(lit(u"Label68"), {6236, 8150, 0, 540}, texts::kRepGrandTotal);
    rf.label(lit(u"Field38"), at(kDebit, 0, 540));
    rf.label(lit(u"Field39"), at(kCredit, 0, 540));
    rf.label(lit(u"txtMandehTotal"), at(kBalance, 0, 540));
    rf.label(lit(u"lblTashkhisSum"), at(kNature, 0, 540)).setAlign(Align::Center);
}

// Loads the rows, sums them per group and overall in one pass, then attaches the handlers that
// write the figures. The handlers run after this method has returned, so they capture the sums by
// value.
void RptSearch::dataInitialize()
{
    // A copy, so that sorting leaves the order in m_print as the caller gave it.
    QVector<turnover::TurnoverRow> rows = m_print.rows;
    // The one place that decides what a row's group is. Sorting, the Group column and the totals
    // all go through it, which keeps a footer's sum in step with the rows above it.
    const auto groupOf = [this](const turnover::TurnoverRow &r) { return m_print.byFloating ? r.etf : r.markaz; };
    // Brings the rows of one code together. The sort is stable, so within a code the rows,
    // headings included, keep the order they arrived in.
    if (m_print.grouped)
        std::stable_sort(rows.begin(), rows.end(), [&](const auto &a, const auto &b) { return groupOf(a) < groupOf(b); });
    // Heading rows carry no amounts and add nothing to the totals.
    struct Totals {
        double debit = 0, credit = 0;
    };
    QHash<QString, Totals> groups;
    Totals all;
    auto source = std::make_shared<MemorySource>(
        QStringList{lit(u"CodeCol"), lit(u"CodeMoeen"), lit(u"CodeTafsili"), lit(u"DescCode"), lit(u"Group"), lit(u"Heading"), lit(u"Debit"), lit(u"Credit")});
    for (const auto &r : rows) {
        // The values have to follow the order of the column names given to the source above, since
        // they are matched by position.
        source->append({r.col, r.moeen, r.tafsili, r.name, groupOf(r), r.heading, r.debit, r.credit});
        if (r.heading)
            continue;
        // operator[] creates a missing group with both sums at 0. The sums are kept per code even
        // in the plain form, where the footer adds them up.
        Totals &t = groups[groupOf(r)];
        t.debit += r.debit;
        t.credit += r.credit;
        all.debit += r.debit;
        all.credit += r.credit;
    }
    setData(source);
    // Writes one set of four figures. The balance is debit minus credit, so a positive one is a
    // debit: 100 against 40 gives 60 with the debit word, and 40 against 100 gives 60 with the
    // credit word.
    const auto put = [](Section &sec, const char *debit, const char *credit, const char *balance, const char *nature, double d, double c) {
        sec.find(QString::fromLatin1(debit))->text = amount(d);
        sec.find(QString::fromLatin1(credit))->text = amount(c);
        const auto [b, n] = sided(d - c, true);
        sec.find(QString::fromLatin1(balance))->text = b;
        sec.find(QString::fromLatin1(nature))->text = n;
    };
    section(lit(u"Detail")).onFormat = [this, put](Section &d) {
        // The labels belong to the section and not to a row, so their text is written again for
        // every row; otherwise a row after a heading would stay blank.
        put(d, "Field36", "Field37", "txtMandeh", "lblTashkhis", value(lit(u"Debit")).toDouble(), value(lit(u"Credit")).toDouble());
        if (value(lit(u"Heading")).toBool()) {
            for (const char *name : {"Field36", "Field37", "txtMandeh", "lblTashkhis"})
                d.find(QString::fromLatin1(name))->text.clear();
        }
    };
    const QString header = m_print.byFloating ? lit(u"GroupSh") : lit(u"GroupMarkaz");
    section(header).onFormat = [this](Section &h) {
        const QString code = value(lit(u"Group")).toString();
        // Positions 0 and 1 are the code and name labels, in the order the constructor added them.
        // A code without an entry in groupNames gives an empty name.
        h.controls()[0]->text = code;
        h.controls()[1]->text = m_print.groupNames.value(code);
    };
    section(lit(u"GroupFooter1")).onFormat = [this, put, groups](Section &f) {
        // Grouped, the sums of the current code are used. Otherwise they start at 0 and collect
        // every group: 100/40 and 50/60 give 150/100 and a debit balance of 50.
        const Totals t = m_print.grouped ? groups.value(value(lit(u"Group")).toString()) : Totals{};
        Totals sum = t;
        if (!m_print.grouped)
            for (const Totals &g : groups)
                sum.debit += g.debit, sum.credit += g.credit;
        put(f, "txtBedGroup", "txtBesGroup", "txtMandehGroup", "lblTashkhisGroup", sum.debit, sum.credit);
    };
    section(lit(u"ReportFooter")).onFormat = [put, all](Section &f) {
        put(f, "Field38", "Field39", "txtMandehTotal", "lblTashkhisSum", all.debit, all.credit);
    };
}

// ------------------------------------------------------------ found vouchers

RptSearchDS::RptSearchDS(const FoundVouchersPrint &print) : m_print(print)
{
    Section &ph = searchPage(*this, print.header, 1500, 142, 10488);
    // The columns run without gaps from 71 to 10488: kind to 992, date to 2622, description to
    // 9638, then number.
    const Edges number{9638, 850}, desc{2622, 7016}, date{992, 1630}, kind{71, 921};
    columnCaptions(ph, {{"Label63", at(number, 1063, 400), texts::kRepVoucherNumber},
                        {"Label62", at(desc, 1063, 400), texts::kRepDesc},
                        {"Label61", at(date, 1063, 400), texts::kRepDate},
                        {"Label60", at(kind, 1063, 400), texts::kRepKind}});
    Section &d = detail(400);
    // Every detail control is bound to a source column, so this report needs no onFormat handler.
    d.field(lit(u"Field1"), lit(u"Number"), at(number, 0, 400)).setAlign(Align::Center).setBorder();
    d.field(lit(u"Field35"), lit(u"Description"), at(desc, 0, 400)).setBorder();
    d.field(lit(u"Field36"), lit(u"Date"), at(date, 0, 400)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtNoe"), lit(u"Kind"), at(kind, 0, 400)).setAlign(Align::Center).setBorder();
    pageFooter(0);
    reportFooter(60).line(lit(u"Line1"), {71, 0}, {10488, 0});
}

void RptSearchDS::dataInitialize()
{
    auto source = std::make_shared<MemorySource>(QStringList{lit(u"Number"), lit(u"Description"), lit(u"Date"), lit(u"Kind")});
    // The final flag is turned into its word here, so that the Kind column can be printed as plain
    // text.
    for (const FoundRow &r : m_print.rows)
        source->append({r.number, r.description, r.date, r.final ? texts::kFinal : texts::kTemporary});
    setData(source);
}

// --------------------------------------------- account vouchers, found lines

namespace {
// These columns serve both forms of the report and touch from 71 to 10984. The kind column ends at
// 921, the balance at 2906, the credit at 4890, the debit at 6874 and the description at 10134.
const Edges kNumberCol{10134, 850}, kDescCol{6874, 3260}, kDebitCol{4890, 1984}, kCreditCol{2906, 1984}, kBalanceCol{921, 1985},
    kKindCol{71, 850};
} // namespace

RptSearchSC::RptSearchSC(const VoucherLinesPrint &print) : m_print(print)
{
    Section &ph = searchPage(*this, print.header, 1900, 71, 10984);
    ph.label(lit(u"lblDescCode"), {71, 10984, 1063, 354}, print.drill ? print.account : QString()).setAlign(Align::Center);
    // Chooses between the two forms. Found lines have no balance, so the description takes over
    // the debit column (3260 + 1984 = 5244 wide) and debit and credit each move one column to the
    // left, into the credit and balance columns. The captions, group sums, details and totals
    // below all follow that shift.
    const bool lines = !print.drill;
    // The found lines print number, description, debit, credit and kind.
    const Edges desc = lines ? Edges{4890, 5244} : kDescCol;
    columnCaptions(ph, {{"Label63", at(kNumberCol, 1417, 480), texts::kRepVoucherNumber},
                        {"Label62", at(desc, 1417, 480), texts::kRepDesc},
                        {"Label61", at(kDebitCol, 1417, 480), texts::kRepDebit, !lines},
                        {"Label60", at(kCreditCol, 1417, 480), lines ? texts::kRepDebit : texts::kRepCredit},
                        {"Label59", at(kBalanceCol, 1417, 480), lines ? texts::kRepCredit : texts::kRepBalance},
                        {"Label65", at(kKindCol, 1417, 240), texts::kRepNature},
                        {"Label66", at(kKindCol, 1657, 240), texts::kRepVoucherKind}});

    // Only found lines of a centre search are grouped; otherwise the key is empty and both group
    // sections are hidden.
    Group g = group(lit(u"GroupHeader1"), 375, lit(u"GroupFooter1"), 375, lines && print.byCentre ? lit(u"Centre") : QString());
    g.header.visible = g.footer.visible = lines && print.byCentre;
    g.header.label(lit(u"Label1"), {9567, 10984, 0, 375}, texts::kRepCentre);
    g.header.field(lit(u"Field39"), lit(u"Centre"), {8291, 9567, 0, 375});
    g.header.label(lit(u"Field40"), {71, 8291, 0, 375});
    g.footer.label(lit(u"Label2"), {4890, 10984, 0, 375}, texts::kRepCentreSum);
    // The group footer shows only for found lines, so it can use the shifted columns directly:
    // debit sum under kCreditCol, credit sum under kBalanceCol.
    g.footer.label(lit(u"txtSumBedehkar"), at(kCreditCol, 0, 375));
    g.footer.label(lit(u"txtSumBestankar"), at(kBalanceCol, 0, 375));

    Section &d = detail(480);
    d.field(lit(u"Field1"), lit(u"Number"), at(kNumberCol, 0, 480)).setAlign(Align::Center).setBorder();
    d.field(lit(u"Field35"), lit(u"Description"), at(desc, 0, 480)).setBorder();
    d.label(lit(u"Field36"), at(kDebitCol, 0, 480)).setBorder().visible = !lines;
    d.label(lit(u"Field37"), at(kCreditCol, 0, 480)).setBorder();
    d.label(lit(u"txtMandeh"), at(kBalanceCol, 0, 480)).setBorder();
    // The last column is split in two like its captions: the side word in the upper 240 and the
    // voucher kind in the lower 240.
    d.label(lit(u"txtTashkhish"), at(kKindCol, 0, 240)).setAlign(Align::Center);
    d.field(lit(u"txtNoe"), lit(u"Kind"), at(kKindCol, 240, 240)).setAlign(Align::Center);
    pageFooter(0);
    Section &rf = reportFooter(480);
    rf.line(lit(u"Line1"), {71, 0}, {10984, 0}).visible = !(lines && print.byCentre);
    // The caption starts where the first sum column ends: 4890 after kCreditCol for found lines,
    // 6874 after kDebitCol for a drilled account.
    rf.label(lit(u"Label3"), {lines ? 4890 : 6874, 10984, 0, 480}, texts::kRepAllSum);
    rf.label(lit(u"txtSumTotalBedehkar"), at(lines ? kCreditCol : kDebitCol, 0, 480));
    rf.label(lit(u"txtSumTotalBestankar"), at(lines ? kBalanceCol : kCreditCol, 0, 480));
    // For found lines the credit total already occupies this column, so the balance has to be
    // hidden or the two would overlap.
    rf.label(lit(u"txtSumTotalMandeh"), at(kBalanceCol, 0, 480)).visible = !lines;
    rf.label(lit(u"txtTashkishF"), at(kKindCol, 0, 480)).setAlign(Align::Center);
}

// Loads either the drilled account's vouchers or the found lines into the same source columns,
// summing as it goes. The handlers then put debit and credit into the controls that match the form
// the constructor laid out.
void RptSearchSC::dataInitialize()
{
    auto source = std::make_shared<MemorySource>(QStringList{lit(u"Number"), lit(u"Description"), lit(u"Debit"), lit(u"Credit"), lit(u"Kind"), lit(u"Centre")});
    double debit = 0, credit = 0;
    QHash<QString, std::pair<double, double>> centres;
    if (m_print.drill) {
        for (const DrillRow &r : m_print.drillRows) {
            // A drilled voucher has no centre, but the value is still appended so that the row
            // fills all six columns.
            source->append({r.number, r.description, r.debit, r.credit, r.final ? texts::kFinal : texts::kTemporary, QString()});
            debit += r.debit;
            credit += r.credit;
        }
    } else {
        QVector<FoundRow> rows = m_print.lineRows;
        // The centres are compared as text, so "10" comes before "9". Lines of one centre keep the
        // order in which the search returned them.
        if (m_print.byCentre)
            std::stable_sort(rows.begin(), rows.end(), [](const FoundRow &a, const FoundRow &b) { return a.centre < b.centre; });
        for (const FoundRow &r : rows) {
            // A final line shows its final voucher's number.
            source->append({r.final ? r.finalNumber : r.number, r.description, r.debit, r.credit, r.final ? texts::kFinal : texts::kTemporary,
                            r.centre});
            debit += r.debit;
            credit += r.credit;
            centres[r.centre].first += r.debit;
            centres[r.centre].second += r.credit;
        }
    }
    setData(source);
    const bool drill = m_print.drill;
    section(lit(u"Detail")).onFormat = [this, drill](Section &d) {
        const double dr = value(lit(u"Debit")).toDouble(), cr = value(lit(u"Credit")).toDouble();
        if (drill) {
            d.find(lit(u"Field36"))->text = amount(dr);
            d.find(lit(u"Field37"))->text = amount(cr);
            // Taken as credit minus debit with debitPositive false, which gives the same word as
            // debit minus credit with true: 100 debit and 40 credit make -60, printed as 60 with
            // the debit word.
            const auto [b, n] = sided(cr - dr, false);
            d.find(lit(u"txtMandeh"))->text = b;
            d.find(lit(u"txtTashkhish"))->text = n;
        } else {
            // The shifted columns: Field37 stands in the credit column but is captioned debit
            // here, and txtMandeh in the balance column carries the credit.
            d.find(lit(u"Field37"))->text = amount(dr);
            d.find(lit(u"txtMandeh"))->text = amount(cr);
            d.find(lit(u"txtTashkhish"))->text.clear();
        }
    };
    section(lit(u"GroupHeader1")).onFormat = [this](Section &h) { h.find(lit(u"Field40"))->text = m_print.centreNames.value(value(lit(u"Centre")).toString()); };
    section(lit(u"GroupFooter1")).onFormat = [this, centres](Section &f) {
        // A centre that is not in the hash gives a pair of zeros. The hash is filled with the same
        // key that goes into the Centre column.
        const auto t = centres.value(value(lit(u"Centre")).toString());
        f.find(lit(u"txtSumBedehkar"))->text = amount(t.first);
        f.find(lit(u"txtSumBestankar"))->text = amount(t.second);
    };
    section(lit(u"ReportFooter")).onFormat = [drill, debit, credit](Section &f) {
        f.find(lit(u"txtSumTotalBedehkar"))->text = amount(debit);
        f.find(lit(u"txtSumTotalBestankar"))->text = amount(credit);
        // Only a drilled account has an overall balance and side; for found lines these two labels
        // are left as the constructor made them.
        if (drill) {
            const auto [b, n] = sided(credit - debit, false);
            f.find(lit(u"txtSumTotalMandeh"))->text = b;
            f.find(lit(u"txtTashkishF"))->text = n;
        }
    };
}

} // namespace tarvelo::accounting::search
