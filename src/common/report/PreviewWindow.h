#pragma once
#include "common/report/Document.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QHBoxLayout;
class QKeyEvent;

namespace tarvelo::report {

// The preview window: pages one at a time with zoom and page turning, print
// to the layout's printer (else the default one), save as spreadsheet or
// PDF, close, and any buttons a layout adds.
class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(Document document, QWidget *parent = nullptr);

    QPushButton *addButton(const QString &objectName, const QString &caption, std::function<void()> onClick);

    int currentPage() const { return m_page; } // 0-based
    void setPage(int page);
    double zoom() const { return m_zoom; }
    void setZoom(double zoom); // 1.0 = actual size
    const Document &document() const { return m_document; }
    // The page as shown, for tests and thumbnails.
    QImage renderPage(int page, double zoom) const;

    void printDocument();
    void exportDocument();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();

    Document m_document;
    int m_page = 0;
    double m_zoom = 1.0;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_view = nullptr;
    QLabel *m_pageLabel = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QPushButton *m_first = nullptr, *m_previous = nullptr, *m_next = nullptr, *m_last = nullptr;
};

} // namespace tarvelo::report
