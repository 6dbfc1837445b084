#pragma once
#include "common/core/WriteRight.h"
#include "common/report/Document.h"

#include <functional>
#include <memory>

class QWidget;

namespace tarvelo::report {

using ReportFactory = std::function<std::unique_ptr<Report>()>;

class PageSpool;

// Prints `copies` copies to the named printer (empty: the default printer)
// without a dialog, each copy a fresh layout filled anew and sent page by
// page. A cancelled copy prints nothing. Returns the number of copies
// printed. Throws AppError when the printer does not exist.
int printCopies(const ReportFactory &make, const QString &printerName, int copies);
// Prints an already laid-out document once.
void printDocument(const Document &document, const QString &printerName);
// Prints the pages of a spool once (laying out what is left as it goes).
void printSpool(PageSpool &spool, const QString &printerName);

void writePdf(const Document &document, const QString &file);
// Lays out and writes a report page by page; false (and no file) when it cancelled itself.
bool writePdf(Report &report, const QString &file);
// Writes the printed texts as a right-to-left sheet: one row per printed band,
// one column per distinct right edge; bound numbers stay numbers. Page
// headers and footers are written once. `grant` is the export's leave.
void exportXlsx(const Grant &grant, const Document &document, const QString &file, const QString &sheetName = {});
void exportXlsx(const Grant &grant, PageSpool &spool, const QString &file, const QString &sheetName = {});
// Lays out and writes a report row by row; false (and no file) when it cancelled itself.
bool exportXlsx(const Grant &grant, Report &report, const QString &file, const QString &sheetName = {});

// A button a layout adds to its preview window.
struct PreviewButton {
    QString objectName;
    QString caption;
    std::function<void()> onClick;
};

// Where previews go. Production opens the modal preview window; tests install
// RecordingViewer and read the documents.
class Viewer {
public:
    virtual ~Viewer() = default;
    virtual void show(const Document &document, const QVector<PreviewButton> &buttons, QWidget *parent) = 0;
    // Shows a report as it is laid out; false when it cancelled itself. The
    // recording viewer lays it out whole and records the document.
    virtual bool showReport(Report &report, const QVector<PreviewButton> &buttons, QWidget *parent);
    static Viewer &current();
    static void setCurrent(Viewer *viewer);
};

class RecordingViewer : public Viewer {
public:
    RecordingViewer();
    ~RecordingViewer() override;
    void show(const Document &document, const QVector<PreviewButton> &buttons, QWidget *parent) override;
    QVector<Document> shown;
    QVector<QVector<PreviewButton>> buttons;

private:
    Viewer *m_previous = nullptr;
};

// Lays out and previews a report (modal in production); a cancelled report
// shows nothing. Returns false when it was cancelled.
bool preview(Report &report, const QVector<PreviewButton> &buttons = {}, QWidget *parent = nullptr);

// Records every document printCopies()/printDocument() sends, with its
// printer, for tests that check what a print command printed. Installs itself.
class PrintRecorder {
public:
    struct Printed {
        QString printer;
        Document document;
    };
    PrintRecorder();
    ~PrintRecorder();
    QVector<Printed> printed;

private:
    PrintRecorder *m_previous = nullptr;
};

} // namespace tarvelo::report
