#include "common/report/PreviewWindow.h"

#include "common/report/FileDialogs.h"
#include "common/report/Output.h"
#include "common/ui/Guard.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvelo::report {

namespace {

constexpr double kScreenDpi = 96.0;
const double kZooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

PreviewWindow::PreviewWindow(Document document, QWidget *parent) : QDialog(parent), m_document(std::move(document))
{
    setObjectName(QStringLiteral("frmPreview"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(m_document.title);
    resize(900, 700);

    auto *layout = new QVBoxLayout(this);
    m_buttons = new QHBoxLayout;
    layout->addLayout(m_buttons);

    auto *print = makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("چاپ"));
    auto *save = makeButton(this, QStringLiteral("cmdExport"), QStringLiteral("ذخیره"));
    m_first = makeButton(this, QStringLiteral("cmdFirst"), QStringLiteral("|<"));
    m_previous = makeButton(this, QStringLiteral("cmdPrevious"), QStringLiteral("<"));
    m_next = makeButton(this, QStringLiteral("cmdNext"), QStringLiteral(">"));
    m_last = makeButton(this, QStringLiteral("cmdLast"), QStringLiteral(">|"));
    // Arrows point the way pages turn in a right-to-left book.
    m_first->setText(QStringLiteral(">|"));
    m_previous->setText(QStringLiteral(">"));
    m_next->setText(QStringLiteral("<"));
    m_last->setText(QStringLiteral("|<"));
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cmbZoom"));
    for (double z : kZooms)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(int(z * 100)), z);
    m_zoomBox->setCurrentIndex(2);
    auto *close = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("بستن"));

    for (QWidget *w : {static_cast<QWidget *>(print), static_cast<QWidget *>(save), static_cast<QWidget *>(m_first),
                       static_cast<QWidget *>(m_previous), static_cast<QWidget *>(m_pageLabel),
                       static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_last),
                       static_cast<QWidget *>(m_zoomBox)})
        m_buttons->addWidget(w);
    m_buttons->addStretch();
    m_buttons->addWidget(close);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPage"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("imgPage"));
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll, 1);

    connect(print, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdPrint_Click "), [this] { printDocument(); }); });
    connect(save, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdExport_Click "), [this] { exportDocument(); }); });
    connect(m_first, &QPushButton::clicked, this, [this] { setPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { setPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { setPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { setPage(m_document.pageCount() - 1); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            setZoom(m_zoomBox->itemData(i).toDouble());
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

QPushButton *PreviewWindow::addButton(const QString &objectName, const QString &caption, std::function<void()> onClick)
{
    QPushButton *b = makeButton(this, objectName, caption);
    m_buttons->insertWidget(m_buttons->count() - 1, b);
    const QString label = QStringLiteral(" %1_Click ").arg(objectName);
    connect(b, &QPushButton::clicked, this, [label, onClick] {
        if (onClick)
            ui::guarded(label, onClick);
    });
    return b;
}

void PreviewWindow::setPage(int page)
{
    const int last = std::max(0, m_document.pageCount() - 1);
    m_page = std::clamp(page, 0, last);
    refresh();
}

void PreviewWindow::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    refresh();
}

QImage PreviewWindow::renderPage(int page, double zoom) const
{
    if (page < 0 || page >= m_document.pageCount())
        return {};
    const double scale = zoom * kScreenDpi / 1440.0;
    const QSizeF twips = m_document.pageSizeTwips(page);
    QImage image(QSize(std::max(1, int(twips.width() * scale + 0.5)), std::max(1, int(twips.height() * scale + 0.5))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    m_document.paintPage(painter, page);
    return image;
}

void PreviewWindow::refresh()
{
    const int count = m_document.pageCount();
    m_pageLabel->setText(QStringLiteral("صفحه %1 از %2").arg(count ? m_page + 1 : 0).arg(count));
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < count);
    m_last->setEnabled(m_page + 1 < count);
    const QImage image = renderPage(m_page, m_zoom);
    m_view->setPixmap(QPixmap::fromImage(image));
    m_view->resize(image.size());
}

void PreviewWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_PageDown:
        setPage(m_page + 1);
        return;
    case Qt::Key_PageUp:
        setPage(m_page - 1);
        return;
    case Qt::Key_Home:
        setPage(0);
        return;
    case Qt::Key_End:
        setPage(m_document.pageCount() - 1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void PreviewWindow::printDocument()
{
    report::printDocument(m_document, m_document.printerName);
}

void PreviewWindow::exportDocument()
{
    const QString suggested = (m_document.title.isEmpty() ? QStringLiteral("report") : m_document.title)
                              + QStringLiteral(".xlsx");
    QString file = FileDialogs::current().saveFileName(this, windowTitle(), suggested,
                                                      QStringLiteral("Excel (*.xlsx);;PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    if (file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        writePdf(m_document, file);
        return;
    }
    if (!file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        file += QStringLiteral(".xlsx");
    exportXlsx(m_document, file);
}

} // namespace tarvelo::report
