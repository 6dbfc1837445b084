/*
 * Lays out and fills the three printed books: ledger, journal and trial balance. Each constructor
 * places named controls in sections, starting from a shared page top and ending with shared
 * signature lines; `dataInitialize` later supplies the rows and writes the totals into those
 * controls by name. Control names and column names must therefore agree between the two steps.
 * Ledger and trial balance copy finished results into memory, while the journal streams its rows
 * from the database and has its totals only after the last one.
 */
#include "accounting/books/BookLayouts.h"
#include "accounting/books/BooksTexts.h"
#include "common/report/Format.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::books {

namespace {
const report::RegisteredLayout registeredRepDaftar{"RepDaftar"},
                               registeredRepDayDaftarNew{"RepDayDaftarNew"},
                               registeredRepTestTaraz{"RepTestTaraz"};
} // namespace

using namespace report;

namespace {
// The right edge of the printed area: the rightmost column of each of the three books ends here,
// so a change must be carried into their column tables too.
constexpr int kWidth = 11409;
const QColor kHeading(0xE0, 0xE0, 0xE0);

// One column's horizontal extent. Headings, row fields and totals all take it from the same
// constant, which keeps them in line when a column is moved.
struct Edges {
    int left, right;
};
// Adds the vertical part to a column: `at(kLDate, 2976, 426)` gives left 9429, right 10409, top
// 2976 and height 426.
Place at(Edges e, int top, int height) { return {e.left, e.right, top, height}; }

// The common top of every book: restaurant, report date, page counter, title.
void titleLines(Section &ph, const BookHeading &h)
{
    // The restaurant's name between the page counter and the report date: a long one wraps there.
    ph.label(lit(u"lblCompany"), {2551 + report::kFigureGap, 8929 - report::kFigureGap, 0, 354}, h.company)
        .setFont(FontSpec::title(10))
        .setAlign(Align::Center);
    ph.label(lit(u"Label58"), {10134, 11339, 0, 354}, texts::kReportDate).setAlign(Align::Left);
    ph.label(lit(u"txtDateRep"), {8929, 10134 - report::kFigureGap, 0, 354}, h.reportDate); // a figure gap from the colon
    ph.label(lit(u"Label46"), {1913, 2551, 0, 354}, texts::kPage);
    ph.pageNumber(lit(u"Field33"), {1276, 1843, 0, 354}).setAlign(Align::Center);
    ph.label(lit(u"Label45"), {780, 1205, 0, 354}, texts::kOf).setAlign(Align::Center);
    ph.pageCount(lit(u"Field32"), {142, 709, 0, 354}).setAlign(Align::Center);
    ph.label(lit(u"lblSubCompany"), {71, kWidth, 354, 354}).setAlign(Align::Center);
    // The lowest common line ends at 709 + 283 = 992, so a book's own lines must start there or
    // further down.
    ph.label(lit(u"lblDescSanad"), {71, kWidth, 709, 283}, h.title).setFont(FontSpec::title(10)).setAlign(Align::Center);
}

void signatureLines(Section &pf, const Signatures &sig)
{
    pf.line(lit(u"LineFoot"), {0, 0}, {double(kWidth), 0});
    // Left edges of the four signature boxes, from right to left: the first signature stands at
    // the right, as a right-to-left reader expects. Each box is 1843 wide, and the loop reads
    // entries 0 to 3 of both titles and names, so each needs four.
    const int places[] = {8929, 6094, 3260, 425};
    for (int i = 0; i < 4; ++i) {
        const QString n = QString::number(i + 1);
        pf.label(lit(u"lblTitle") + n, {places[i], places[i] + 1843, 213, 283}, sig.titles[i]).setAlign(Align::Center);
        pf.label(lit(u"lblEmza") + n, {places[i], places[i] + 1843, 496, 284}, sig.names[i]).setAlign(Align::Center);
    }
}

QString money(double v, const char *pattern) { return formatNumber(v, QString::fromLatin1(pattern)); }

// A footer total: its text, and its value for the spreadsheet (a zero too).
void putTotal(Control &total, double v, const char *pattern)
{
    total.text = money(v, pattern);
    total.value = v;
}

// A voucher number as a number, so a spreadsheet of the book sorts and sums it;
// anything else a number box may hold stays text.
QVariant numberCell(const QString &number)
{
    bool ok = false;
    const qlonglong n = number.toLongLong(&ok);
    // The number must print back exactly as it was written. "12" becomes the number 12; "0012"
    // would come back as "12" and lose its zeros, so it stays text, as does an empty string, which
    // fails to parse.
    return ok && QString::number(n) == number ? QVariant(n) : QVariant(number);
}

// Every book is an A4 page whose page header starts with the common top.
Section &bookPage(Report &report, const BookHeading &h, int pageHeaderHeight)
{
    report.setPage(QPageSize::A4);
    report.setMargins(425, 567, 425, 567);
    report.setCaption(h.title);
    report.reportHeader(0);
    // The section goes back to the constructor with the common lines already in it, and the book
    // adds its own lines below them.
    Section &ph = report.pageHeader(pageHeaderHeight);
    titleLines(ph, h);
    return ph;
}

// A line across the page under the title: the period, the numbers.
void centredLine(Section &ph, const char *name, int top, int height, const QString &text)
{
    ph.label(QString::fromLatin1(name), {71, kWidth, top, height}, text).setAlign(Align::Center);
}

// `text` is a reference, not a copy, so the string must live until the headings are made. The
// lists here are used up within the call that builds them.
struct ColumnHeading {
    const char *name;
    Place place;
    const QString &text;
};
// The column headings: centred and boxed.
void columnHeadings(Section &ph, std::initializer_list<ColumnHeading> headings)
{
    for (const ColumnHeading &h : headings)
        ph.label(QString::fromLatin1(h.name), h.place, h.text).setAlign(Align::Center).setBorder();
}
} // namespace

QString includedKind(VoucherKind kind)
{
    // Without a default branch, a compiler that checks enum switches can point out a kind added
    // later. A value outside the three gives an empty string.
    switch (kind) {
    case VoucherKind::Final: return texts::kIncludesFinal;
    case VoucherKind::Temporary: return texts::kIncludesTemporary;
    case VoucherKind::Both: return texts::kIncludesBoth;
    }
    return {};
}

// ---------------------------------------------------------------- ledger

namespace {
// The voucher's number holds a year's ten digits and the date its ten characters, framed, at the body size.
const Edges kLNumber{10409, 11409}, kLDate{9429, 10409}, kLDesc{6024, 9429}, kLDebit{4181, 6024}, kLCredit{2339, 4181},
    kLBalance{496, 2339}, kLSide{0, 496};
}

RepDaftar::RepDaftar(LedgerResult ledger, const BookHeading &heading) : m_ledger(std::move(ledger)), m_heading(heading)
{
    // The height has to hold the column headings, which end at 2976 + 426 = 3402.
    Section &ph = bookPage(*this, heading, 3420);
    centredLine(ph, "lblD", 992, 213, heading.period);
    centredLine(ph, "lblNumberSanad", 1205, 283, heading.numbers);
    ph.label(lit(u"Label62"), {9500, kWidth, 1488, 354}, texts::kAccountTitle);
    ph.label(lit(u"txtDecCol"), {2000, 9500, 1488, 354}, heading.fromNames);
    ph.label(lit(u"Label63"), {9500, kWidth, 1843, 354}, texts::kAccountCode);
    ph.label(lit(u"txtCodeFrom"), {6500, 9500, 1843, 354}, heading.fromCodes);
    ph.label(lit(u"txtMarkazAz"), {71, 6500, 1843, 354}, heading.fromCentreFloating);
    ph.label(lit(u"Label66"), {9500, kWidth, 2268, 354}, texts::kToAccountCode);
    ph.label(lit(u"txtCodeTo"), {6500, 9500, 2268, 354}, heading.toCodes);
    ph.label(lit(u"txtMarkazTa"), {71, 6500, 2268, 354}, heading.toCentreFloating);
    ph.label(lit(u"Label67"), {9500, kWidth, 2622, 354}, texts::kToAccountTitle);
    ph.label(lit(u"txtDecColTa"), {2000, 9500, 2622, 354}, heading.toNames);
    columnHeadings(ph, {{"Label47", at(kLNumber, 2976, 426), texts::kHeadJournalNumber},
                        {"Label48", at(kLDate, 2976, 426), texts::kHeadDate},
                        {"Label49", at(kLDesc, 2976, 426), texts::kHeadDescription},
                        {"Label50", at(kLDebit, 2976, 426), texts::kHeadDebit},
                        {"Label51", at(kLCredit, 2976, 426), texts::kHeadCredit},
                        {"Label52", at(kLBalance, 2976, 426), texts::kHeadBalance},
                        {"Label53", at(kLSide, 2976, 426), texts::kHeadSide}});

    // The header of this group carries the balance brought forward. Its four figure labels start
    // empty, and `dataInitialize` either fills them or hides the whole section.
    Section &bf = group(lit(u"GroupHeader1"), 425, lit(u"GroupFooter1"), 0).header;
    bf.label(lit(u"Label64"), at(kLDesc, 0, 425), texts::kBroughtForward);
    bf.label(lit(u"lblBedBefor"), at(kLDebit, 0, 425));
    bf.label(lit(u"lblBesBefor"), at(kLCredit, 0, 425));
    bf.label(lit(u"lblMandehBefor"), at(kLBalance, 0, 425));
    bf.label(lit(u"lblTashBefor"), at(kLSide, 0, 425)).setAlign(Align::Center);

    // The second argument of each field is the column it prints, and has to match a name in the
    // source built by `dataInitialize`.
    Section &d = detail(495);
    d.field(lit(u"txtSanadNumber"), lit(u"Number"), at(kLNumber, 0, 495)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtDateSanad"), lit(u"Date"), at(kLDate, 0, 495)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtDescSanad"), lit(u"Description"), at(kLDesc, 0, 495)).setBorder();
    d.field(lit(u"txtBedehkar"), lit(u"Debit"), at(kLDebit, 0, 495), lit(u"#,#")).setBorder();
    d.field(lit(u"txtBestankar"), lit(u"Credit"), at(kLCredit, 0, 495), lit(u"#,#")).setBorder();
    d.field(lit(u"txtBaghi"), lit(u"Balance"), at(kLBalance, 0, 495), lit(u"#,##0")).setBorder();
    d.field(lit(u"lblTashkhis"), lit(u"Side"), at(kLSide, 0, 495)).setAlign(Align::Center).setBorder();

    signatureLines(pageFooter(825), heading.signatures);
    // Two lines of 354 each, the period's total above the grand total, take 708 of the 720.
    Section &rf = reportFooter(720);
    rf.label(lit(u"Label71"), at(kLDesc, 0, 354), texts::kPeriodTotal).setAlign(Align::Center);
    rf.label(lit(u"txtSubTotalBed"), at(kLDebit, 0, 354));
    rf.label(lit(u"txtSubTotalBes"), at(kLCredit, 0, 354));
    rf.label(lit(u"txtSubBaghi"), at(kLBalance, 0, 354));
    rf.label(lit(u"lblTashkhisSum"), at(kLSide, 0, 354)).setAlign(Align::Center);
    rf.label(lit(u"Label73"), at(kLDesc, 354, 354), texts::kGrandTotal).setAlign(Align::Center);
    rf.label(lit(u"SumTotalBed"), at(kLDebit, 354, 354));
    rf.label(lit(u"SumTotalBes"), at(kLCredit, 354, 354));
    rf.label(lit(u"SumTotalMandeh"), at(kLBalance, 354, 354));
    rf.label(lit(u"SumTashkhis"), at(kLSide, 354, 354)).setAlign(Align::Center);
}

void RepDaftar::dataInitialize()
{
    // The values appended below follow the order of these names; a column added in one place must
    // be added at the same position in the other.
    auto rows = std::make_shared<MemorySource>(QStringList{lit(u"Number"), lit(u"Date"), lit(u"Description"), lit(u"Debit"), lit(u"Credit"), lit(u"Balance"), lit(u"Side")});
    // Only the last five characters of the date are printed: 1403/02/15 becomes 02/15. A row fills
    // either debit or credit, and the other cell gets an empty variant instead of a zero. A
    // running balance without a side is entered as 0.
    for (const LedgerRow &r : m_ledger.rows)
        rows->append({numberCell(r.number), r.headerDate.right(5), r.description, r.debitRow ? QVariant(r.debit) : QVariant(),
                      r.debitRow ? QVariant() : QVariant(r.credit),
                      r.running.side.isEmpty() ? 0.0 : r.running.amount, r.running.side});
    setData(rows);

    Section &bf = section(lit(u"GroupHeader1"));
    // Without a brought-forward amount the section is hidden and its labels are left alone, as
    // there is nothing to read from the optional.
    bf.visible = m_ledger.broughtForward.has_value();
    if (m_ledger.broughtForward) {
        const Amounts &b = *m_ledger.broughtForward;
        control(lit(u"lblBedBefor")).text = money(b.debit, "#,###");
        control(lit(u"lblBesBefor")).text = money(b.credit, "#,###");
        const Balance bal = b.balance();
        // An empty side means that neither debit nor credit prevails; the zero is then written out
        // directly and does not depend on how the pattern shows it. The balances in the report
        // footer do the same.
        control(lit(u"lblMandehBefor")).text = bal.side.isEmpty() ? lit(u"0") : money(bal.amount, "#,###");
        control(lit(u"lblTashBefor")).text = bal.side;
    }
    const Amounts &p = m_ledger.period;
    putTotal(control(lit(u"txtSubTotalBed")), p.debit, "###,#0");
    putTotal(control(lit(u"txtSubTotalBes")), p.credit, "###,#0");
    const Balance pb = p.balance();
    control(lit(u"txtSubBaghi")).text = pb.side.isEmpty() ? lit(u"0") : money(pb.amount, "###,#0");
    control(lit(u"lblTashkhisSum")).text = pb.side;
    // The second footer line takes its sums from the ledger's own total, not from adding up the
    // rows appended above.
    const Amounts t = m_ledger.total();
    control(lit(u"SumTotalBed")).text = money(t.debit, "#,###");
    control(lit(u"SumTotalBes")).text = money(t.credit, "#,###");
    const Balance tb = t.balance();
    control(lit(u"SumTotalMandeh")).text = tb.side.isEmpty() ? lit(u"0") : money(tb.amount, "###,#0");
    control(lit(u"SumTashkhis")).text = tb.side;
}

// ---------------------------------------------------------------- journal

namespace {
const Edges kJNumber{10559, 11409}, kJDate{9425, 10559}, kJAccount{8787, 9425}, kJDesc{3472, 8787}, kJDebit{1772, 3472},
    kJCredit{71, 1772};
}

RepDayDaftarNew::RepDayDaftarNew(const db::Database &db, const ReportRange &range, const BookHeading &heading)
    : m_db(db), m_range(range), m_heading(heading)
{
    // The headings end at 1701 + 425 = 2126, just within this height.
    Section &ph = bookPage(*this, heading, 2130);
    centredLine(ph, "lblDorehRep", 1063, 283, heading.period);
    centredLine(ph, "lblNumberSanad", 1346, 284, heading.numbers);
    columnHeadings(ph, {{"Label57", at(kJNumber, 1701, 425), texts::kHeadVoucherNumber},
                        {"Label56", at(kJDate, 1701, 425), texts::kHeadDate},
                        {"Label51", at(kJAccount, 1701, 425), texts::kHeadAccount},
                        {"Label53", at(kJDesc, 1701, 425), texts::kHeadDescription},
                        {"Label59", at(kJDebit, 1701, 425), texts::kHeadDebit},
                        {"Label60", at(kJCredit, 1701, 425), texts::kHeadCredit}});

    // Groups on the running count that JournalSource makes, not on the printed number, so a new
    // group starts where the row maker reports a new voucher. Number and date stand in the header,
    // the accounts in the rows, and the voucher's description closes it in the footer.
    Group voucher = group(lit(u"GroupHeader1"), 465, lit(u"GroupFooter1"), 465, lit(u"Voucher"));
    voucher.header.repeatOnEachPage = true; // a voucher run onto the next page keeps its number and date there
    voucher.header.field(lit(u"txtSanadNumber"), lit(u"Number"), at(kJNumber, 0, 465)).setAlign(Align::Center).setBorder();
    voucher.header.field(lit(u"txtDateSanad"), lit(u"Date"), at(kJDate, 0, 465)).setAlign(Align::Center).setBorder();
    voucher.footer.field(lit(u"txtDescSanad"), lit(u"VoucherDescription"), at(kJDesc, 0, 465)).setBorder();

    Section &d = detail(480);
    d.field(lit(u"txtCodeCol"), lit(u"Col"), at(kJAccount, 0, 480)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtDecCol"), lit(u"ColName"), at(kJDesc, 0, 480)).setBorder();
    d.field(lit(u"txtBedehkar"), lit(u"Debit"), at(kJDebit, 0, 480), lit(u"###,#")).setBorder();
    d.field(lit(u"txtBestankar"), lit(u"Credit"), at(kJCredit, 0, 480), lit(u"###,#")).setBorder();

    signatureLines(pageFooter(855), heading.signatures);
    Section &rf = reportFooter(420);
    // Both totals stay empty here: the sums do not exist until the rows have been streamed.
    rf.label(lit(u"txtSubTotalBed"), at(kJDebit, 0, 354));
    rf.label(lit(u"txtSubTotalBes"), at(kJCredit, 0, 354));
}

// The journal query's rows as the layout prints them, made one after another
// as the engine asks for them and let go with the query's own.
class JournalSource : public StreamedSource {
public:
    // The column names are read through `m_rows`, because the parameter has been moved from by
    // then. Members are initialized in the order they are declared, so `m_rows` must stay declared
    // ahead of `m_queryColumns`.
    explicit JournalSource(std::shared_ptr<DataSource> rows) : m_rows(std::move(rows)), m_queryColumns(m_rows->columns())
    {
        // The same order as the values `makeRow` puts into `row`.
        setColumns({lit(u"Voucher"), lit(u"Number"), lit(u"Date"), lit(u"VoucherDescription"), lit(u"Col"), lit(u"ColName"), lit(u"Debit"),
                    lit(u"Credit")});
    }
    // The book's totals once its last row was made.
    const Amounts &total() const { return m_maker.sums().total; }

private:
    // Each row depends on those made before it, through the running sums and the voucher count.
    // Rows must therefore be made once each and in order: making one twice would count its amounts
    // twice.
    bool makeRow(QVector<QVariant> &row) const override
    {
        const int at = nextRow();
        // Returning false ends the book, and does so before the sums or the voucher count are
        // touched.
        if (!m_rows->hasRow(at))
            return false;
        // The row maker asks for query columns by position, and this lambda turns the position
        // into a name. The query's column order therefore matters to it, not just the names.
        const JournalRow r = m_maker.next([&](int c) { return m_rows->value(at, m_queryColumns.value(c)); });
        // The flag adds 1 on a voucher's first row and 0 on the others: three rows of one voucher
        // followed by two of the next give 1, 1, 1, 2, 2.
        m_voucher += r.firstOfVoucher;
        row = {m_voucher, numberCell(r.number), r.date, r.voucherDescription, r.col, r.colName,
               r.showDebit ? QVariant(r.debit) : QVariant(), r.showCredit ? QVariant(r.credit) : QVariant()};
        // Comes last because the values above are read from the query row `at`; letting rows go
        // along the way keeps a long journal from piling up in memory.
        m_rows->release(at + 1);
        return true;
    }

    std::shared_ptr<DataSource> m_rows;
    QStringList m_queryColumns;
    // Mutable because `makeRow` is const but has to carry the sums and the voucher count from row
    // to row.
    mutable JournalRows m_maker;
    mutable int m_voucher = 0;
};

RepDayDaftarNew::~RepDayDaftarNew() = default;

void RepDayDaftarNew::dataInitialize()
{
    // A year's journal comes in parts of a few days, so the first page does not wait for the whole year's sums.
    auto parts = std::make_shared<JournalParts>(m_range);
    // The lambda shares ownership of `parts`, which remembers how far the journal has come, so it
    // lives as long as the source that calls it. Each call asks for the next query on the database
    // handed in, and an empty result says there are no more parts.
    m_rows = std::make_shared<JournalSource>(partsSource(m_db, [parts](const db::Database &reader) -> std::optional<QueryPart> {
        std::optional<JournalQuery> part = parts->next(reader);
        if (!part)
            return std::nullopt;
        return QueryPart{std::move(part->sql), std::move(part->params)};
    }));
    // The source is also kept in `m_rows`, because the report footer needs its totals after the
    // engine has read it through.
    setData(m_rows);
    // Printed after the last row, when every row has entered the totals.
    section(lit(u"ReportFooter")).onFormat = [this](Section &) {
        putTotal(control(lit(u"txtSubTotalBed")), m_rows->total().debit, "#,##0");
        putTotal(control(lit(u"txtSubTotalBes")), m_rows->total().credit, "#,##0");
    };
}

// ---------------------------------------------------------------- trial balance

namespace {
// From right to left: rank, code, name, then two pairs of debit and credit, first the amounts and
// then the balances.
const Edges kTRank{10630, 11409}, kTCode{9000, 10630}, kTDesc{5600, 9000}, kTDebit{4181, 5600}, kTCredit{2764, 4181},
    kTBalDebit{1417, 2764}, kTBalCredit{71, 1417};
}

RepTestTaraz::RepTestTaraz(const TrialBalance &trial, const BookHeading &heading) : m_trial(trial), m_heading(heading)
{
    // The headings fill this height exactly: 1600 + 668 = 2268.
    Section &ph = bookPage(*this, heading, 2268);
    // The shared top has just created the title under the old name, so this must follow
    // `bookPage`. From here on the control is found only as lblNameRep.
    control(lit(u"lblDescSanad")).name = lit(u"lblNameRep");
    centredLine(ph, "lblDorehRep", 1000, 283, heading.period);
    centredLine(ph, "lblNumberSanad", 1283, 283, heading.numbers);
    // Two-storey headings: rank, code and name take the full 668, while each pair of columns has a
    // common heading in the upper 334 and its debit and credit below, from 1934. A common heading
    // runs from the credit column's left edge to the debit column's right edge.
    columnHeadings(ph, {{"Label52", at(kTRank, 1600, 668), texts::kHeadRank},
                        {"Label51", at(kTCode, 1600, 668), texts::kHeadAccount},
                        {"Label53", at(kTDesc, 1600, 668), texts::kHeadDescriptionPlain},
                        {"Label61", {kTCredit.left, kTDebit.right, 1600, 334}, texts::kHeadAmount},
                        {"Label56", at(kTDebit, 1934, 334), texts::kHeadDebit},
                        {"Label57", at(kTCredit, 1934, 334), texts::kHeadCredit},
                        {"Label62", {kTBalCredit.left, kTBalDebit.right, 1600, 334}, texts::kHeadRemainder},
                        {"Label59", at(kTBalDebit, 1934, 334), texts::kHeadDebit},
                        {"Label60", at(kTBalCredit, 1934, 334), texts::kHeadCredit}});

    Section &d = detail(360);
    d.field(lit(u"lblRank"), lit(u"Rank"), at(kTRank, 0, 360)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtCode"), lit(u"Code"), at(kTCode, 0, 360)).setAlign(Align::Center).setBorder();
    d.field(lit(u"txtDec"), lit(u"Name"), at(kTDesc, 0, 360)).setBorder();
    d.field(lit(u"txtBedehkar"), lit(u"Debit"), at(kTDebit, 0, 360), lit(u"#,##0")).setBorder();
    d.field(lit(u"txtBestankar"), lit(u"Credit"), at(kTCredit, 0, 360), lit(u"#,##0")).setBorder();
    d.field(lit(u"txtMandehBed"), lit(u"BalanceDebit"), at(kTBalDebit, 0, 360), lit(u"#,##0")).setBorder();
    d.field(lit(u"txtMandehBes"), lit(u"BalanceCredit"), at(kTBalCredit, 0, 360), lit(u"#,##0")).setBorder();
    d.onFormat = [this](Section &section) {
        // Headings of the levels above the chosen one stand out.
        const bool heading = value(lit(u"Counted")).toInt() == 0;
        for (const auto &c : section.controls()) {
            // Set on each row in both directions, since the same controls print row after row;
            // colouring only the headings would leave the rows after them grey. The Counted column
            // exists for this test and has no field of its own.
            c->opaque = heading;
            c->backColor = heading ? kHeading : QColor(Qt::white);
        }
    };

    signatureLines(pageFooter(855), heading.signatures);
    // The totals stand in their columns without the rows' frames: each keeps
    // a figure gap from the total at its left.
    Section &rf = reportFooter(420);
    // Only the left edge moves in. The right edge stays that of the column, so the totals still
    // end in line with the figures above them.
    const auto total = [](Edges e) { return Place{e.left + kFigureGap, e.right, 0, 354}; };
    rf.label(lit(u"txtSubTotalBed"), total(kTDebit));
    rf.label(lit(u"txtSubTotalBes"), total(kTCredit));
    rf.label(lit(u"txtSubTotalMandehBed"), total(kTBalDebit));
    rf.label(lit(u"txtSubTotalMandehBes"), total(kTBalCredit));
}

void RepTestTaraz::dataInitialize()
{
    auto rows = std::make_shared<MemorySource>(QStringList{lit(u"Rank"), lit(u"Code"), lit(u"Name"), lit(u"Debit"), lit(u"Credit"), lit(u"BalanceDebit"),
                                                           lit(u"BalanceCredit"), lit(u"Counted")});
    // Hidden rows are left out of the print only. The totals below come ready-made from the trial
    // balance, so skipping a row here does not change them.
    for (const TrialRow &r : m_trial.rows) {
        if (!r.visible)
            continue;
        // Each row prints just the code of its own level; anything that is neither Col nor Moeen
        // takes the tafsili code.
        const QString code = r.level == Level::Col ? r.col : r.level == Level::Moeen ? r.moeen : r.tafsili;
        // An account missing from the chart prints without a name, and still counts.
        const Balance b = r.amounts.balance();
        // A rank of 0 prints as a blank. The balance goes to the column of its side: 200 on the
        // debit side gives 200 and 0, and a balance on neither side gives 0 in both.
        rows->append({r.rank ? QVariant(r.rank) : QVariant(), code, r.name, r.amounts.debit, r.amounts.credit,
                      b.side == texts::kDebitSide ? b.amount : 0.0, b.side == texts::kCreditSide ? b.amount : 0.0,
                      r.counted ? 1 : 0});
    }
    setData(rows);
    // Four separate totals: the balance columns have sums of their own and are not worked out from
    // the debit and credit totals here.
    putTotal(control(lit(u"txtSubTotalBed")), m_trial.total.debit, "#,##0");
    putTotal(control(lit(u"txtSubTotalBes")), m_trial.total.credit, "#,##0");
    putTotal(control(lit(u"txtSubTotalMandehBed")), m_trial.debitBalances, "#,##0");
    putTotal(control(lit(u"txtSubTotalMandehBes")), m_trial.creditBalances, "#,##0");
}

} // namespace tarvelo::accounting::books
