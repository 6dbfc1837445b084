/*
 * Sends the pages of a PageSource to a system printer or a PDF file, with all page geometry in
 * twips. Both ways paint page by page through one painter and may place each page by a transform
 * from fitToPrinter(), which compares the area the page uses with what the printer can reach.
 * Callers get their printers from Printers::current(): the system's, or an object put in their
 * place, such as FakePrinters, which writes each job to a PDF file and keeps a record of it.
 */
#include "common/print/Printers.h"

#include "common/core/AppError.h"
#include "common/core/Twips.h"
#include "common/print/PdfFile.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace tarvelo::print {

namespace {

// Not owned; null means the system's printers.
Printers *g_current = nullptr;

SystemPrinters &systemPrinters()
{
    static SystemPrinters printers;
    return printers;
}

using PageFit = std::function<QTransform(int page)>;

// Paints every page of `source` on a paged device whose resolution is `dpi`,
// in twip coordinates, each page placed by `fit` when given.
void paintAll(QPagedPaintDevice &device, QPainter &painter, const PageSource &source, int dpi, const PageFit &fit = {})
{
    const double scale = dpi / kTwipsPerInch;
    for (int i = 0; i < source.pageCount(); ++i) {
        // The first page is already open when the painter has begun, its size set by the caller.
        // Later sizes must be set before newPage() to hold for the new page.
        if (i > 0) {
            device.setPageSize(pageSizeFromTwips(source.pageSizeTwips(i)));
            device.newPage();
        }
        painter.save();
        // Scaled before the fit is combined, so the fit works in twips, not device dots.
        painter.scale(scale, scale);
        if (fit)
            painter.setTransform(fit(i), true);
        source.paintPage(painter, i);
        painter.restore();
    }
}

void writePdfFitted(const PageSource &source, const QString &file, const QString &title, const PageFit &fit)
{
    PdfFile pdf(file, title);
    // Declared after the PdfFile so that an exception destroys the painter first, while its device
    // still exists.
    QPainter painter;
    for (int i = 0; i < source.pageCount(); ++i) {
        pdf.newPage(source.pageSizeTwips(i));
        // The painter begins once the first page is there and stays active over the rest; with no
        // pages it never begins. No scale is needed, as the device's unit is the twip.
        if (i == 0)
            painter.begin(&pdf);
        painter.save();
        if (fit)
            painter.setTransform(fit(i), true);
        source.paintPage(painter, i);
        painter.restore();
    }
    if (painter.isActive())
        painter.end();
    pdf.finish();
}

// A page's area less the margins a printer reports it cannot print (twips).
QRectF printerArea(const QSizeF &page, const QMarginsF &minimum)
{
    // Margins larger than the page leave an empty area, which fitToPrinter() answers with no
    // change.
    return QRectF(QPointF(0, 0), page).marginsRemoved(minimum);
}

// `name` with every character a file name may not hold turned into "_".
QString safeFileName(QString name)
{
    // Without the Unicode option \w matches ASCII letters, digits and "_" only: "Bill 1/2" becomes
    // "Bill_1_2", and each Persian letter a "_".
    static const QRegularExpression unsafe(QStringLiteral("[^\\w.-]"));
    return name.replace(unsafe, QStringLiteral("_"));
}

} // namespace

QPageSize pageSizeFromTwips(const QSizeF &twips)
{
    // Points are exact twentieths of twips; a known size is recognised by QPageSize.
    return QPageSize(QSizeF(twipsToPoints(twips.width()), twipsToPoints(twips.height())), QPageSize::Point, QString(),
                     QPageSize::FuzzyMatch);
}

double rollWidthFor(double designWidth)
{
    // The extra twip lets a width that rounding pushed just over still count as the narrow roll.
    return designWidth <= kRoll58Twips + 1 ? kRoll58Twips : kRoll80Twips;
}

QRectF printableArea(const QSizeF &page, bool roll)
{
    if (roll) {
        // A page narrower than its roll starts at the roll's edge.
        const double width = rollWidthFor(page.width());
        // The unprintable width is split evenly between both sides.
        const double side = (width - (width == kRoll58Twips ? kRoll58PrintableTwips : kRoll80PrintableTwips)) / 2;
        // Cut by the page's own edge or the roll's right strip, whichever comes first. With a roll
        // 1000 wide and sides of 100, a page 950 wide gets 100 to 900, one 700 wide 100 to 700,
        // and one 80 wide nothing.
        return QRectF(side, 0, std::max(0.0, std::min(page.width(), width - side) - side), page.height());
    }
    const double m = kSheetMarginTwips;
    return QRectF(m, m, std::max(0.0, page.width() - 2 * m), std::max(0.0, page.height() - 2 * m));
}

QTransform fitToPrinter(const QSizeF &page, bool roll, const QRectF &printer)
{
    QRectF ours = printableArea(page, roll);
    QRectF theirs = printer;
    if (roll) {
        // Down the roll nothing is cut: only the sides count.
        theirs.setTop(ours.top());
        theirs.setBottom(ours.bottom());
    }
    // Nothing is moved when the area already fits, give or take one twip, or when either area is
    // empty.
    if (ours.isEmpty() || theirs.isEmpty() || theirs.contains(ours.adjusted(1, 1, -1, -1)))
        return {};
    // Never enlarges, and uses one factor for both directions to keep the proportions. An area
    // from 200 to 4200 against a printer's 300 to 3900 gives 0.9, and its left edge moves to 300.
    const double scale = std::min({1.0, theirs.width() / ours.width(), theirs.height() / ours.height()});
    // Kept where it was as far as it can be: moved only by what it must.
    const double width = ours.width() * scale, height = ours.height() * scale;
    const double left = std::clamp(ours.left(), theirs.left(), theirs.right() - width);
    const double top = roll ? ours.top() : std::clamp(ours.top(), theirs.top(), theirs.bottom() - height);
    // Calls made later act on a point first: the area's corner goes to the origin, is scaled
    // there, then set at its new place.
    QTransform t;
    t.translate(left, top);
    t.scale(scale, scale);
    t.translate(-ours.left(), -ours.top());
    return t;
}

void writePdf(const PageSource &source, const QString &file, const QString &title)
{
    writePdfFitted(source, file, title, {});
}

QString previewDestination() { return QStringLiteral("پيش نمايش"); }

QString pdfDestination() { return QStringLiteral("فايل PDF"); }

QStringList builtInDestinations() { return {previewDestination(), pdfDestination()}; }

bool destinationAvailable(const QString &name)
{
    if (builtInDestinations().contains(name))
        return true;
    const Printers &printers = Printers::current();
    // An empty name asks for the default printer, so it counts as available only if there is one.
    return name.isEmpty() ? !printers.defaultName().isEmpty() : printers.exists(name);
}

QString nextPdfFile(const QString &folder, const QString &base)
{
    // PdfFile does not create a missing folder, so it is made here.
    QDir().mkpath(folder);
    const QString safe = safeFileName(base);
    // Takes the first free number, gaps included: with 1 and 3 there, 2 is next. The file itself
    // is not created here.
    for (int n = 1;; ++n) {
        const QString file = QDir(folder).filePath(QStringLiteral("%1-%2.pdf").arg(safe).arg(n));
        if (!QFileInfo::exists(file))
            return file;
    }
}

Printers &Printers::current()
{
    return g_current ? *g_current : systemPrinters();
}

void Printers::setCurrent(Printers *printers)
{
    g_current = printers;
}

QStringList SystemPrinters::names() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString SystemPrinters::defaultName() const
{
    return QPrinterInfo::defaultPrinterName();
}

void SystemPrinters::print(const QString &printerName, const QString &jobTitle, const PageSource &source)
{
    const QString name = printerName.isEmpty() ? defaultName() : printerName;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull())
        throw AppError(errors::General, QStringLiteral("Printer not found: ") + name);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(jobTitle);
    // Puts the origin at the paper's corner, where the pages' coordinates start, not at the
    // printable area's.
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Must come before the painter begins, which opens the first page.
    if (source.pageCount() > 0)
        printer.setPageSize(pageSizeFromTwips(source.pageSizeTwips(0)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(errors::General, QStringLiteral("Cannot print to ") + name);
    // A printer that cannot print as near the edge as the pages keep gets
    // each page moved and scaled into what it can print.
    const PageFit fit = [&](int page) {
        // Read anew for each page, since the margins may change with the page size. A point is 20
        // twips: 12 points become 240.
        QPageLayout layout = printer.pageLayout();
        layout.setUnits(QPageLayout::Point);
        const QMarginsF points = layout.minimumMargins();
        const QMarginsF twips(points.left() * 20, points.top() * 20, points.right() * 20, points.bottom() * 20);
        const QSizeF size = source.pageSizeTwips(page);
        return fitToPrinter(size, source.isRoll(page), printerArea(size, twips));
    };
    paintAll(printer, painter, source, printer.resolution(), fit);
    painter.end();
}

FakePrinters::FakePrinters(const QStringList &names, const QString &folder, const QString &defaultName)
    : m_names(names), m_folder(folder), m_default(defaultName.isEmpty() && !names.isEmpty() ? names.first() : defaultName)
{
    QDir().mkpath(folder);
    // Kept so that the destructor can put it back; nested objects must therefore go in reverse
    // order of their making.
    m_previous = g_current;
    setCurrent(this);
}

FakePrinters::~FakePrinters()
{
    setCurrent(m_previous);
}

void FakePrinters::print(const QString &printerName, const QString &jobTitle, const PageSource &source)
{
    const QString name = printerName.isEmpty() ? m_default : printerName;
    if (name.isEmpty() || !m_names.contains(name))
        throw AppError(errors::General, QStringLiteral("Printer not found: ") + name);
    Job job;
    job.printer = name;
    job.title = jobTitle;
    // The number comes from the jobs recorded so far. A job is recorded only after its file is
    // written, so one that throws does not use up a number.
    job.file = QDir(m_folder).filePath(QStringLiteral("%1-%2.pdf").arg(m_jobs.size() + 1).arg(safeFileName(name)));
    job.pages = source.pageCount();
    for (int i = 0; i < job.pages; ++i) {
        job.pageSizes << source.pageSizeTwips(i);
        // Uses the same fit as a real printer, with margins set on this object, and keeps it with
        // the job.
        job.fits << fitToPrinter(job.pageSizes.last(), source.isRoll(i), printerArea(job.pageSizes.last(), m_minimumMargins));
    }
    writePdfFitted(source, job.file, jobTitle, [&job](int page) { return job.fits.value(page); });
    m_jobs << job;
}

QVector<FakePrinters::Job> FakePrinters::jobsFor(const QString &printer) const
{
    QVector<Job> out;
    for (const Job &job : m_jobs)
        if (job.printer == printer)
            out << job;
    return out;
}

} // namespace tarvelo::print
