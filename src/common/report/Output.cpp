#include "common/report/Output.h"

#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/export/Xlsx.h"
#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"
#include "common/report/Spool.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <deque>

#include <algorithm>
#include <map>
#include <optional>

namespace tarvelo::report {

namespace {

Viewer *g_viewer = nullptr;
PrintRecorder *g_recorder = nullptr;

class WindowViewer : public Viewer {
public:
    void show(const Document &document, const QVector<PreviewButton> &buttons, QWidget *parent) override
    {
        PreviewWindow window(document, parent);
        for (const PreviewButton &b : buttons)
            window.addButton(b.objectName, b.caption, b.onClick);
        // Without a display (tests that did not install RecordingViewer) a
        // modal window would wait forever: lay it out and close it instead.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            window.show();
            window.close();
            return;
        }
        window.exec();
    }

    bool showReport(Report &report, const QVector<PreviewButton> &buttons, QWidget *parent) override
    {
        PreviewWindow window(report, parent);
        if (window.cancelled())
            return false;
        for (const PreviewButton &b : buttons)
            window.addButton(b.objectName, b.caption, b.onClick);
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            window.show();
            window.close();
            return true;
        }
        window.exec();
        return true;
    }
};

// A report's pages as a printer or PDF file takes them, one at a time and
// never turned back: only the page being painted is held. The page count
// grows by one while another page follows.
class ForwardSource : public print::PageSource {
public:
    explicit ForwardSource(PageStream &stream) : m_stream(stream) { advance(); }
    int pageCount() const override
    {
        // Asked before each page: the page after the one painted last is laid out now.
        if (m_page && m_page->index < m_painted)
            const_cast<ForwardSource *>(this)->advance();
        return m_page ? m_page->index + 1 : m_painted;
    }
    QSizeF pageSizeTwips(int page) const override { return m_page && m_page->index == page ? m_page->page.size : QSizeF(); }
    bool isRoll(int page) const override { return m_page && m_page->index == page && m_page->page.roll; }
    void paintPage(QPainter &painter, int page) const override
    {
        if (!m_page || m_page->index != page)
            return;
        report::paintPage(painter, m_page->page);
        m_painted = page + 1;
    }

private:
    void advance() { m_page = m_stream.next(); }
    PageStream &m_stream;
    std::optional<LaidOutPage> m_page;
    mutable int m_painted = 0;
};

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// A printed text that is a number grouped by thousands ("247,033,567",
// "-1,500"): the sheet takes the number, its format the separators.
std::optional<double> groupedNumber(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^-?\\d{1,3}(,\\d{3})+(\\.\\d+)?$"));
    if (!pattern.match(text.trimmed()).hasMatch())
        return std::nullopt;
    return parseAmount(text);
}

} // namespace

void printDocument(const Document &document, const QString &printerName)
{
    if (document.cancelled || document.pages.isEmpty())
        return;
    print::Printers::current().print(printerName, document.title, document);
    if (g_recorder)
        g_recorder->printed << PrintRecorder::Printed{printerName, document};
}

void printSpool(PageSpool &spool, const QString &printerName)
{
    // Laid out to the end before the job starts: a layout that cancels itself
    // half-way sends nothing, and the page count is known.
    spool.layoutAll();
    if (spool.cancelled() || spool.laidOut() == 0)
        return;
    print::Printers::current().print(printerName, spool.title(), spool);
    if (g_recorder)
        g_recorder->printed << PrintRecorder::Printed{printerName, spool.document()};
}

int printCopies(const ReportFactory &make, const QString &printerName, int copies)
{
    int printed = 0;
    for (int i = 0; i < copies; ++i) {
        std::unique_ptr<Report> report = make();
        if (!report)
            continue;
        PageStream stream(*report);
        PageSpool spool(stream);
        spool.layoutAll();
        if (spool.cancelled())
            continue;
        const QString printer = printerName.isEmpty() ? report->printerName() : printerName;
        printSpool(spool, printer);
        ++printed;
    }
    return printed;
}

void writePdf(const Document &document, const QString &file)
{
    print::writePdf(document, file, document.title);
}

bool writePdf(Report &report, const QString &file)
{
    PageStream stream(report);
    if (!stream.open())
        return false;
    if (stream.printsPageCount()) {
        // "page n of m" needs m on page 1: lay out to the end first, on disk.
        PageSpool spool(stream);
        spool.layoutAll();
        if (spool.cancelled())
            return false;
        print::writePdf(spool, file, spool.title());
        return true;
    }
    ForwardSource pages(stream);
    print::writePdf(pages, file, stream.title());
    if (stream.cancelled()) {
        QFile::remove(file);
        return false;
    }
    return true;
}

void exportXlsx(const Grant &grant, const Document &document, const QString &file, const QString &sheetName)
{
    PageSpool spool(document);
    exportXlsx(grant, spool, file, sheetName);
}

// The sheet of a report's pages, read twice (columns first, then rows) one
// page at a time.
void exportXlsx(const Grant &grant, PageSpool &spool, const QString &file, const QString &sheetName)
{
    spool.layoutAll();
    const int pageCount = spool.laidOut();
    const QString title = spool.title();
    // Columns: the distinct right edges of the printed texts, right to left.
    QSet<int> edges;
    auto edgeOf = [](const Item &item) { return int(item.rect.right() + 5) / 10 * 10; };
    // Page headers and footers repeat on every page; the sheet takes them once.
    QSet<int> skipBands, footerBands;
    QSet<QString> seenPageBands;
    int bandNumber = 0;
    for (int p = 0; p < pageCount; ++p) {
        const Page page = spool.page(p);
        for (const Item &item : page.items)
            if (item.kind == Item::Kind::Text && !item.text.isEmpty())
                edges.insert(edgeOf(item));
        for (const Band &band : spool.bands(p)) {
            if (band.kind == SectionKind::PageHeader || band.kind == SectionKind::PageFooter) {
                if (seenPageBands.contains(band.section))
                    skipBands.insert(bandNumber);
                else if (band.kind == SectionKind::PageFooter)
                    footerBands.insert(bandNumber);
                seenPageBands.insert(band.section);
            }
            ++bandNumber;
        }
    }
    QList<int> sorted = edges.values();
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    QHash<int, int> column;
    for (int i = 0; i < sorted.size(); ++i)
        column.insert(sorted[i], i);

    // A long report goes to the sheet row by row (texts inline); a short one keeps the usual shared texts.
    constexpr int kRowByRowPages = 48;
    xlsx::Workbook book(grant, file, pageCount > kRowByRowPages);
    book.addSheet(sheetName.isEmpty() ? (title.isEmpty() ? QStringLiteral("Report") : title) : sheetName);
    for (int c = 0; c < sorted.size(); ++c)
        book.setColumnWidth(c, 16);
    int row = 0;
    int currentBand = -1;
    std::map<int, std::map<int, QVector<const Item *>>> lines; // top -> column -> items
    auto flush = [&]() {
        for (const auto &[top, cells] : lines) {
            for (const auto &[col, items] : cells) {
                const Item *only = items.size() == 1 ? items.first() : nullptr;
                const bool grouped = only && only->text.contains(QLatin1Char(','));
                if (only && isNumber(only->value)) {
                    book.write(row, col, only->value, false, grouped);
                } else if (const std::optional<double> number = only ? groupedNumber(only->text) : std::nullopt) {
                    book.write(row, col, *number, false, true);
                } else {
                    QStringList parts;
                    for (const Item *it : items)
                        parts << it->text;
                    book.write(row, col, parts.join(u' '));
                }
            }
            ++row;
        }
        lines.clear();
    };
    // The page footer (signatures) goes under the last row, never between
    // the rows of a block that ran over a page: kept until then.
    std::deque<Item> footerItems;
    std::map<int, std::map<int, QVector<const Item *>>> footerLines;
    for (int p = 0; p < pageCount; ++p) {
        const Page page = spool.page(p);
        for (const Item &item : page.items) {
            if (item.kind != Item::Kind::Text || item.text.isEmpty() || skipBands.contains(item.band))
                continue;
            if (footerBands.contains(item.band)) {
                footerItems.push_back(item);
                footerLines[int(item.rect.top() + 25) / 50][column.value(edgeOf(item))] << &footerItems.back();
                continue;
            }
            if (item.band != currentBand) {
                flush();
                currentBand = item.band;
            }
            lines[int(item.rect.top() + 25) / 50][column.value(edgeOf(item))] << &item;
        }
        flush(); // a band never runs over a page: nothing of this page is read after it
    }
    lines = std::move(footerLines);
    flush();
    book.close();
}

bool exportXlsx(const Grant &grant, Report &report, const QString &file, const QString &sheetName)
{
    PageStream stream(report);
    PageSpool spool(stream);
    spool.layoutAll();
    if (spool.cancelled())
        return false;
    exportXlsx(grant, spool, file, sheetName);
    return true;
}

Viewer &Viewer::current()
{
    static WindowViewer window;
    return g_viewer ? *g_viewer : window;
}

void Viewer::setCurrent(Viewer *viewer)
{
    g_viewer = viewer;
}

RecordingViewer::RecordingViewer() : m_previous(g_viewer)
{
    Viewer::setCurrent(this);
}

RecordingViewer::~RecordingViewer()
{
    Viewer::setCurrent(m_previous);
}

void RecordingViewer::show(const Document &document, const QVector<PreviewButton> &b, QWidget *)
{
    shown << document;
    buttons << b;
}

bool Viewer::showReport(Report &report, const QVector<PreviewButton> &buttons, QWidget *parent)
{
    const Document document = run(report);
    if (document.cancelled)
        return false;
    show(document, buttons, parent);
    return true;
}

bool preview(Report &report, const QVector<PreviewButton> &buttons, QWidget *parent)
{
    return Viewer::current().showReport(report, buttons, parent);
}

PrintRecorder::PrintRecorder() : m_previous(g_recorder)
{
    g_recorder = this;
}

PrintRecorder::~PrintRecorder()
{
    g_recorder = m_previous;
}

} // namespace tarvelo::report
