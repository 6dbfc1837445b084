#include "common/report/Output.h"

#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/export/Xlsx.h"
#include "common/report/Engine.h"
#include "common/report/PreviewWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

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

int printCopies(const ReportFactory &make, const QString &printerName, int copies)
{
    int printed = 0;
    for (int i = 0; i < copies; ++i) {
        std::unique_ptr<Report> report = make();
        if (!report)
            continue;
        const Document document = run(*report);
        if (document.cancelled)
            continue;
        const QString printer = printerName.isEmpty() ? report->printerName() : printerName;
        printDocument(document, printer);
        ++printed;
    }
    return printed;
}

void writePdf(const Document &document, const QString &file)
{
    print::writePdf(document, file, document.title);
}

void exportXlsx(const Document &document, const QString &file, const QString &sheetName)
{
    // Columns: the distinct right edges of the printed texts, right to left.
    QSet<int> edges;
    auto edgeOf = [](const Item &item) { return int(item.rect.right() + 5) / 10 * 10; };
    for (const Page &page : document.pages)
        for (const Item &item : page.items)
            if (item.kind == Item::Kind::Text && !item.text.isEmpty())
                edges.insert(edgeOf(item));
    QList<int> sorted = edges.values();
    std::sort(sorted.begin(), sorted.end(), std::greater<int>());
    QHash<int, int> column;
    for (int i = 0; i < sorted.size(); ++i)
        column.insert(sorted[i], i);

    // Page headers and footers repeat on every page; the sheet takes them once.
    QSet<int> skipBands;
    QSet<QString> seenPageBands;
    for (int b = 0; b < document.bands.size(); ++b) {
        const Band &band = document.bands[b];
        if (band.kind == SectionKind::PageHeader || band.kind == SectionKind::PageFooter) {
            if (seenPageBands.contains(band.section))
                skipBands.insert(b);
            seenPageBands.insert(band.section);
        }
    }

    xlsx::Workbook book(file);
    book.addSheet(sheetName.isEmpty() ? (document.title.isEmpty() ? QStringLiteral("Report") : document.title) : sheetName);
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
    for (const Page &page : document.pages) {
        for (const Item &item : page.items) {
            if (item.kind != Item::Kind::Text || item.text.isEmpty() || skipBands.contains(item.band))
                continue;
            if (item.band != currentBand) {
                flush();
                currentBand = item.band;
            }
            lines[int(item.rect.top() + 25) / 50][column.value(edgeOf(item))] << &item;
        }
    }
    flush();
    for (int c = 0; c < sorted.size(); ++c)
        book.setColumnWidth(c, 16);
    book.close();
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

bool preview(Report &report, const QVector<PreviewButton> &buttons, QWidget *parent)
{
    const Document document = run(report);
    if (document.cancelled)
        return false;
    Viewer::current().show(document, buttons, parent);
    return true;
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
