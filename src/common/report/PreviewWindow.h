#pragma once
#include "common/report/Document.h"

#include <QDialog>

#include <exception>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QHBoxLayout;
class QKeyEvent;
class QTimer;

namespace tarvelo::report {

class PageSpool;
class PageStream;

// The preview window: pages one at a time with zoom and page turning, print
// to the layout's printer (else the default one), save as spreadsheet or
// PDF, close, and any buttons a layout adds. Given a report, it shows the
// first page as soon as it is laid out and lays out the rest while the user
// reads; turning to a page lays out only as far as it; Stop halts the work.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(Document document, QWidget *parent = nullptr);
    // Lays out `report` (which must outlive the window) page by page.
    explicit PreviewWindow(Report &report, QWidget *parent = nullptr);
    // The same, the window keeping the report.
    explicit PreviewWindow(std::unique_ptr<Report> report, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    QPushButton *addButton(const QString &objectName, const QString &caption, std::function<void()> onClick);

    int currentPage() const { return m_page; } // 0-based
    void setPage(int page);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom); // 1.0 = actual size
    // The report cancelled itself: nothing to show.
    bool cancelled() const;
    // Whether every page is laid out; pages laid out so far.
    bool complete() const;
    int pagesLaidOut() const;
    // Stops laying out in the background (what the Stop button does); turning
    // to a later page, printing or saving carries on as far as they need.
    void stopLayout();
    // Lays out in the background until done; returns at once.
    void resumeLayout();
    // Every page, as the recording output holds it (lays out the rest).
    Document document() const;
    // The page as shown, for tests and thumbnails.
    QImage renderPage(int page, double zoom) const;

    void printDocument();
    void exportDocument();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();
    void refresh();
    void refreshLabels();
    void layoutSome();
    // Lays out up to `page`, keeping the window answering; false when stopped
    // first or when the layout failed.
    bool layoutUpTo(int page);
    // Runs a step of layout; a failure (rows whose read broke off) stops the
    // layout for good and is shown, now and at every later try to go on.
    bool laidOut(const std::function<void()> &step);
    void savePdf();

    std::unique_ptr<Report> m_report;
    std::unique_ptr<PageStream> m_stream;
    std::unique_ptr<PageSpool> m_spool;
    int m_page = 0;
    double m_zoom = 1.0;
    bool m_stopRequested = false;
    std::exception_ptr m_failure;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
    QLabel *m_progress = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QPushButton *m_first = nullptr, *m_previous = nullptr, *m_next = nullptr, *m_last = nullptr;
    QPushButton *m_stop = nullptr;
    QTimer *m_timer = nullptr;
};

} // namespace tarvelo::report
