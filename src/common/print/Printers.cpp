#include "common/print/Printers.h"

#include "common/core/AppError.h"
#include "common/core/Twips.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace tarvelo::print {

namespace {

Printers *g_current = nullptr;

SystemPrinters &systemPrinters()
{
    static SystemPrinters printers;
    return printers;
}

// Paints every page of `source` on a paged device whose resolution is `dpi`,
// in twip coordinates.
void paintAll(QPagedPaintDevice &device, QPainter &painter, const PageSource &source, int dpi)
{
    const double scale = dpi / kTwipsPerInch;
    for (int i = 0; i < source.pageCount(); ++i) {
        if (i > 0) {
            device.setPageSize(pageSizeFromTwips(source.pageSizeTwips(i)));
            device.newPage();
        }
        painter.save();
        painter.scale(scale, scale);
        source.paintPage(painter, i);
        painter.restore();
    }
}

// `name` with every character a file name may not hold turned into "_".
QString safeFileName(QString name)
{
    static const QRegularExpression unsafe(QStringLiteral("[^\\w.-]"));
    return name.replace(unsafe, QStringLiteral("_"));
}

} // namespace

QPageSize pageSizeFromTwips(const QSizeF &twips)
{
    // Points are exact twentieths of twips; a known size is recognised by QPageSize.
    return QPageSize(QSizeF(twips.width() / 20.0, twips.height() / 20.0), QPageSize::Point, QString(),
                     QPageSize::FuzzyMatch);
}

void writePdf(const PageSource &source, const QString &file, const QString &title)
{
    QFileInfo info(file);
    if (!info.absoluteDir().exists())
        throw AppError(errors::PathNotFound, QStringLiteral("Path not found: ") + info.absolutePath());
    QPdfWriter writer(file);
    writer.setTitle(title);
    writer.setResolution(1200);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (source.pageCount() > 0)
        writer.setPageSize(pageSizeFromTwips(source.pageSizeTwips(0)));
    QPainter painter;
    if (!painter.begin(&writer))
        throw AppError(errors::BadFileName, QStringLiteral("Cannot write the file ") + file);
    paintAll(writer, painter, source, writer.resolution());
    painter.end();
}

QString previewDestination() { return QStringLiteral("پيش نمايش"); }

QString pdfDestination() { return QStringLiteral("فايل PDF"); }

QStringList builtInDestinations() { return {previewDestination(), pdfDestination()}; }

bool destinationAvailable(const QString &name)
{
    if (builtInDestinations().contains(name))
        return true;
    const Printers &printers = Printers::current();
    return name.isEmpty() ? !printers.defaultName().isEmpty() : printers.exists(name);
}

QString nextPdfFile(const QString &folder, const QString &base)
{
    QDir().mkpath(folder);
    const QString safe = safeFileName(base);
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
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (source.pageCount() > 0)
        printer.setPageSize(pageSizeFromTwips(source.pageSizeTwips(0)));
    QPainter painter;
    if (!painter.begin(&printer))
        throw AppError(errors::General, QStringLiteral("Cannot print to ") + name);
    paintAll(printer, painter, source, printer.resolution());
    painter.end();
}

FakePrinters::FakePrinters(const QStringList &names, const QString &folder, const QString &defaultName)
    : m_names(names), m_folder(folder), m_default(defaultName.isEmpty() && !names.isEmpty() ? names.first() : defaultName)
{
    QDir().mkpath(folder);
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
    job.file = QDir(m_folder).filePath(QStringLiteral("%1-%2.pdf").arg(m_jobs.size() + 1).arg(safeFileName(name)));
    job.pages = source.pageCount();
    for (int i = 0; i < job.pages; ++i)
        job.pageSizes << source.pageSizeTwips(i);
    writePdf(source, job.file, jobTitle);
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
