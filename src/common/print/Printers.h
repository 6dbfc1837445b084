#pragma once
#include <QMarginsF>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <QStringList>
#include <QVector>

#include <functional>

class QPainter;

namespace tarvelo::print {

// What a printer is asked to print: a number of pages, each with its own
// size in twips (a roll page is as tall as its content), painted on demand
// in twip coordinates with the origin at the page's top-left corner.
class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    virtual QSizeF pageSizeTwips(int page) const = 0;
    virtual void paintPage(QPainter &painter, int page) const = 0;
    // A roll page is as wide as its roll; its ink stays within the roll's
    // printable width (printableArea below).
    virtual bool isRoll(int page) const { Q_UNUSED(page); return false; }
};

// Where a printer can put ink. A sheet keeps 5 mm clear at each edge, which
// office printers leave unprinted (a printer that reports larger margins is
// met when the job is sent); a thermal roll prints its middle: 72 mm of an
// 80 mm roll, 48 mm of a 58 mm one.
inline constexpr double kSheetMarginTwips = 5 * 1440 / 25.4;
inline constexpr double kRoll80Twips = 80 * 1440 / 25.4;
inline constexpr double kRoll58Twips = 58 * 1440 / 25.4;
inline constexpr double kRoll80PrintableTwips = 72 * 1440 / 25.4;
inline constexpr double kRoll58PrintableTwips = 48 * 1440 / 25.4;
// The roll a design `designWidth` twips wide (margins included) is printed
// on: a 58 mm roll when it is no wider than that, else an 80 mm one.
double rollWidthFor(double designWidth);
// The printable area of a page, in twips from its top-left corner. A roll's
// runs the whole length of the page; a roll page narrower than its roll
// starts at the roll's edge.
QRectF printableArea(const QSizeF &pageTwips, bool roll);
// How a page is painted on a printer whose printable area (twips on the
// page) is `printer`: unchanged when the page's own printable area lies
// inside it, else moved and scaled as a whole into it. A roll is fitted
// across only: it has no top or bottom edge.
QTransform fitToPrinter(const QSizeF &pageTwips, bool roll, const QRectF &printer);

// QPageSize of a page given in twips (portrait as given).
QPageSize pageSizeFromTwips(const QSizeF &twips);

// Writes every page of `source` to a PDF file; throws AppError when the file
// cannot be written.
void writePdf(const PageSource &source, const QString &file, const QString &title = {});

// The workstation's print queues. Production asks the system through
// QPrinterInfo; tests install FakePrinters, whose jobs land as PDF files.
class Printers {
public:
    virtual ~Printers() = default;
    virtual QStringList names() const = 0;
    virtual QString defaultName() const = 0;
    bool exists(const QString &name) const { return names().contains(name); }
    // Prints one job (one copy) to the named queue without a dialog; an empty
    // name means the default printer. Throws AppError when there is no such printer.
    virtual void print(const QString &printerName, const QString &jobTitle, const PageSource &source) = 0;

    static Printers &current();
    static void setCurrent(Printers *printers); // nullptr restores the system list
};

class SystemPrinters : public Printers {
public:
    QStringList names() const override;
    QString defaultName() const override;
    void print(const QString &printerName, const QString &jobTitle, const PageSource &source) override;
};

// Destinations every workstation has beside its print queues, so routes can
// be set up and every layout seen before a printer is installed: the preview
// window, and a PDF file in the data folder's "pdf" folder.
QString previewDestination();
QString pdfDestination();
// The built-in destinations, listed before the system's queues.
QStringList builtInDestinations();
// Whether a job sent to `name` has somewhere to go: a built-in destination, an
// installed queue, or (empty name) a default printer.
bool destinationAvailable(const QString &name);
// The next free "<folder>/<base>-<n>.pdf" for a job sent to the PDF destination.
QString nextPdfFile(const QString &folder, const QString &base);

// A printer list for tests: fixed names, the first (or the one chosen) the
// default; every job is written as "<folder>/<n>-<printer>.pdf" and recorded.
// Installs itself for its lifetime.
class FakePrinters : public Printers {
public:
    struct Job {
        QString printer;
        QString title;
        QString file;
        int pages = 0;
        QVector<QSizeF> pageSizes; // twips
        QVector<QTransform> fits;  // how each page was fitted to the printer's printable area
    };

    FakePrinters(const QStringList &names, const QString &folder, const QString &defaultName = {});
    ~FakePrinters() override;

    QStringList names() const override { return m_names; }
    QString defaultName() const override { return m_default; }
    void print(const QString &printerName, const QString &jobTitle, const PageSource &source) override;

    const QVector<Job> &jobs() const { return m_jobs; }
    QVector<Job> jobsFor(const QString &printer) const;
    void clear() { m_jobs.clear(); }
    // The margins (twips) the printers report they cannot print; none by default.
    void setMinimumMargins(const QMarginsF &twips) { m_minimumMargins = twips; }

private:
    QMarginsF m_minimumMargins;
    QStringList m_names;
    QString m_folder;
    QString m_default;
    QVector<Job> m_jobs;
    Printers *m_previous = nullptr;
};

} // namespace tarvelo::print
