/*
 * Builds two report layouts in code and makes repeatable rows to fill the first of them. The
 * constructors fix the paper, the bands and the boxes of the controls, and leave the texts that
 * depend on the data unset. When a report runs, dataInitialize looks those controls up by name,
 * sets their texts and hands the rows over with setData, so a name used there must match one given
 * in the constructor. Bound fields, summaries and the row hook then read the rows by column name.
 */
#include "common/report/samples/SampleReports.h"

namespace tarvelo::report::samples {

namespace {
const QString kCategoryWord = QStringLiteral("گروه");
const QString kItemWord = QStringLiteral("کالای شماره");
} // namespace

// A box is given as left, right, top and height in twips. The columns run from the right edge:
// Code 9266 to 10466, Name 3200 to 9266, Qty 2000 to 3200, Amount 0 to 2000. The page header and
// the detail band spell out the same edges separately, so a column is moved in both or its title
// no longer stands over its values.
SalesByCategory::SalesByCategory(std::shared_ptr<DataSource> rows, QString title)
    : m_rows(std::move(rows)), m_title(std::move(title))
{
    setPage(QPageSize::A4);
    setMargins(720, 720, 720, 720);
    setCaption(m_title);
    const int w = paper().printWidth(); // 10466 twips on A4 with half-inch margins

    Section &ph = pageHeader(1200);
    ph.label(QStringLiteral("lblTitle"), {0, w, 0, 400}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    // This box and the next three share edges and read right to left as one phrase: the word at
    // 9666 to 10466, the page number from 9166, the joining word from 8866, the page count from
    // 8366.
    ph.label(QStringLiteral("lblPageCaption"), {w - 800, w, 420, 300}, QStringLiteral("صفحه"));
    ph.pageNumber(QStringLiteral("fldPage"), {w - 1300, w - 800, 420, 300}).setAlign(Align::Center);
    ph.label(QStringLiteral("lblOf"), {w - 1600, w - 1300, 420, 300}, QStringLiteral("از")).setAlign(Align::Center);
    ph.pageCount(QStringLiteral("fldPages"), {w - 2100, w - 1600, 420, 300}).setAlign(Align::Center);
    ph.label(QStringLiteral("lblCode"), {w - 1200, w, 800, 350}, QStringLiteral("کد"));
    ph.label(QStringLiteral("lblName"), {3200, w - 1200, 800, 350}, QStringLiteral("نام کالا"));
    ph.label(QStringLiteral("lblQty"), {2000, 3200, 800, 350}, QStringLiteral("تعداد"));
    ph.label(QStringLiteral("lblAmount"), {0, 2000, 800, 350}, QStringLiteral("مبلغ"));
    ph.line(QStringLiteral("linHead"), {0, 1180}, {double(w), 1180});

    // The group breaks where Category differs from the row before, so rows of one category must
    // arrive together; a category that came back later would open a second group.
    auto [gh, gf] = group(QStringLiteral("ghCategory"), 400, QStringLiteral("gfCategory"), 420, QStringLiteral("Category"));
    gh.field(QStringLiteral("txtCategory"), QStringLiteral("Category"), {0, w, 40, 340}).setBold();
    gf.label(QStringLiteral("lblGroupSum"), {2000, 4000, 40, 340}, QStringLiteral("جمع گروه"));
    // Group scope starts the count and the sum afresh for each category, while txtTotal in the
    // report footer uses report scope and runs over all rows.
    gf.summary(QStringLiteral("txtGroupCount"), QStringLiteral("Code"), Summary::Count, SummaryScope::Group,
               {4000, 5000, 40, 340});
    gf.summary(QStringLiteral("txtGroupSum"), QStringLiteral("Amount"), Summary::Sum, SummaryScope::Group,
               {0, 2000, 40, 340}, QStringLiteral("#,##0"));
    gf.line(QStringLiteral("linGroup"), {0, 20}, {4000, 20});

    Section &d = detail(300);
    d.field(QStringLiteral("txtCode"), QStringLiteral("Code"), {w - 1200, w, 0, 300});
    d.field(QStringLiteral("txtName"), QStringLiteral("Name"), {3200, w - 1200, 0, 300});
    d.field(QStringLiteral("txtQty"), QStringLiteral("Qty"), {2000, 3200, 0, 300});
    d.field(QStringLiteral("txtAmount"), QStringLiteral("Amount"), {0, 2000, 0, 300}, QStringLiteral("#,##0"));
    d.label(QStringLiteral("lblReturn"), {5000, 6000, 0, 300});
    // Per-row hook: a negative quantity is a return and says so.
    d.onFormat = [this](Section &s) {
        const bool isReturn = value(QStringLiteral("Qty")).toDouble() < 0;
        // Set on both outcomes because the rows share this one label: without the empty text, a
        // row after a return would still carry its word.
        s.find(QStringLiteral("lblReturn"))->text = isReturn ? QStringLiteral("برگشتی") : QString();
        rowsMarked += isReturn ? 1 : 0;
    };

    pageFooter(300).label(QStringLiteral("lblFooter"), {0, w, 0, 300}).setAlign(Align::Center);

    Section &rf = reportFooter(500);
    rf.line(QStringLiteral("linTotal"), {0, 20}, {double(w), 20}, 30);
    rf.label(QStringLiteral("lblTotal"), {2000, 4000, 80, 350}, QStringLiteral("جمع کل"));
    rf.summary(QStringLiteral("txtTotal"), QStringLiteral("Amount"), Summary::Sum, SummaryScope::Report,
               {0, 2000, 80, 350}, QStringLiteral("#,##0")).setBold();
    rf.label(QStringLiteral("lblNoData"), {0, w, 80, 350}).setVisible(false);
}

void SalesByCategory::dataInitialize()
{
    control(QStringLiteral("lblTitle")).text = m_title;
    setData(m_rows);
}

// Turns on the note that the constructor built hidden. It does not cancel, so an empty report
// still prints a page with its headings and a zero total.
void SalesByCategory::noData()
{
    Control &note = control(QStringLiteral("lblNoData"));
    note.text = QStringLiteral("ردیفی برای گزارش نیست");
    note.visible = true;
}

// Neither group is bound to a column, so no row can break them: the number block and the column
// titles print once above the lines, and the total once below them.
RollTicket::RollTicket(Ticket ticket) : m_ticket(std::move(ticket))
{
    setRoll(3898);
    setCaption(QStringLiteral("فیش"));
    reportHeader(435).label(QStringLiteral("lblName"), {0, 3898, 0, 425}).setFont(FontSpec::title(12)).setAlign(Align::Center);
    pageHeader(360).label(QStringLiteral("lblDescName"), {0, 3898, 0, 354}).setFont(FontSpec::title(10)).setAlign(Align::Center);

    auto number = group(QStringLiteral("GroupNumber"), 1395, QStringLiteral("GroupFooterNumber"), 0);
    number.header.label(QStringLiteral("Label16"), {2835, 3898, 71, 354}, QStringLiteral(":شماره فاكتور"));
    number.header.label(QStringLiteral("lblNumFact"), {2835, 3898, 425, 567}).setFontSize(14).setBold();
    number.header.label(QStringLiteral("lblDate"), {71, 1134, 71, 354});
    number.header.barcode(QStringLiteral("Barcode1"), {71, 2764, 500, 637});

    auto columns = group(QStringLiteral("GroupHeader1"), 480, QStringLiteral("GroupFooter1"), 495);
    columns.header.label(QStringLiteral("Label6"), {2055, 3898, 71, 354}, QStringLiteral("نام كالا"));
    columns.header.label(QStringLiteral("Label34"), {921, 1488, 71, 354}, QStringLiteral("تعداد"));
    columns.header.label(QStringLiteral("Label35"), {71, 921, 71, 354}, QStringLiteral("قيمت"));
    columns.footer.line(QStringLiteral("Line3"), {71, 40}, {3898, 40});
    columns.footer.label(QStringLiteral("Label15"), {1913, 3898, 71, 425}, QStringLiteral("قابل پرداخت"));
    columns.footer.summary(QStringLiteral("lblCol"), QStringLiteral("Amount"), Summary::Sum, SummaryScope::Report,
                           {71, 1843, 71, 354}, QStringLiteral("#,#"));

    Section &d = detail(425);
    d.field(QStringLiteral("txtName"), QStringLiteral("Name"), {1134, 3898, 0, 425}).setCanGrow();
    d.field(QStringLiteral("txtTedad"), QStringLiteral("Count"), {1063, 1417, 0, 425});
    d.field(QStringLiteral("txtCurCol"), QStringLiteral("Amount"), {71, 1063, 0, 425}, QStringLiteral("#,##0"));

    reportFooter(435).label(QStringLiteral("lblSh01"), {0, 3898, 0, 425}).setCanGrow().setAlign(Align::Center);
}

// An optional part is left out by hiding its whole band, since a visible band with an empty text
// would still take up its height.
void RollTicket::dataInitialize()
{
    control(QStringLiteral("lblName")).text = m_ticket.restaurant;
    control(QStringLiteral("lblDescName")).text = m_ticket.subtitle;
    section(QStringLiteral("PageHeader")).visible = !m_ticket.subtitle.isEmpty();
    control(QStringLiteral("lblNumFact")).text = m_ticket.number;
    control(QStringLiteral("lblDate")).text = m_ticket.date;
    control(QStringLiteral("Barcode1")).text = m_ticket.number;
    section(QStringLiteral("GroupNumber")).visible = m_ticket.showNumberBlock;
    control(QStringLiteral("lblSh01")).text = m_ticket.message;
    section(QStringLiteral("ReportFooter")).visible = !m_ticket.message.isEmpty();

    // The values appended below must follow this column order, because the fields find them by
    // these names.
    auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("Name"), QStringLiteral("Count"), QStringLiteral("Amount")});
    for (const Line &line : m_ticket.lines)
        rows->append({line.name, line.count, line.amount});
    setData(rows);
}

// Needs at least one category, as the count is divided by it. Rounding up can give fewer
// categories than asked for: 10 rows over 6 categories make blocks of 2 and so 5 categories, while
// 3,000 over 12 make 12 blocks of 250.
std::shared_ptr<MemorySource> salesRows(int count, int categories)
{
    auto rows = std::make_shared<MemorySource>(QStringList{QStringLiteral("Category"), QStringLiteral("Code"),
                                                           QStringLiteral("Name"), QStringLiteral("Qty"),
                                                           QStringLiteral("Amount")});
    const int perCategory = std::max(1, (count + categories - 1) / categories);
    for (int i = 0; i < count; ++i) {
        const int category = i / perCategory + 1;
        // Rows 5, 22, 39 and so on are returns of one piece; the others run from 1 to 7 pieces.
        // Row 0 costs 1 × 15,000, and row 5 costs -1 × 27,500, so a return lowers the sums.
        const int qty = (i % 17 == 5) ? -1 : (i % 7) + 1;
        rows->append({QStringLiteral("%1 %2").arg(kCategoryWord).arg(category), 1000 + i,
                      QStringLiteral("%1 %2").arg(kItemWord).arg(i + 1), qty, double(qty * (15000 + (i % 13) * 2500))});
    }
    return rows;
}

} // namespace tarvelo::report::samples
