#pragma once
#include <QPageSize>
#include <QString>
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
};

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
    };

    FakePrinters(const QStringList &names, const QString &folder, const QString &defaultName = {});
    ~FakePrinters() override;

    QStringList names() const override { return m_names; }
    QString defaultName() const override { return m_default; }
    void print(const QString &printerName, const QString &jobTitle, const PageSource &source) override;

    const QVector<Job> &jobs() const { return m_jobs; }
    QVector<Job> jobsFor(const QString &printer) const;
    void clear() { m_jobs.clear(); }

private:
    QStringList m_names;
    QString m_folder;
    QString m_default;
    QVector<Job> m_jobs;
    Printers *m_previous = nullptr;
};

} // namespace tarvelo::print
