/*
 * Runs a dialog that shows a report's pages as images while the pages still to come are laid out
 * behind it. The constructors wrap a finished document or a page stream in a spool, and build()
 * makes the widgets, lays out the first page and starts a timer. Each timer turn lays out pages
 * for a short slice; turning to a far page, printing or saving instead drives layoutUpTo, which
 * asks the same spool for pages until it has enough. Both go through laidOut, which remembers the
 * first failure and blocks later steps. The current page, the zoom and the spool decide what
 * refresh draws.
 */
#include "common/report/PreviewWindow.h"

#include "common/print/Printers.h"
#include "common/report/Engine.h"
#include "common/report/FileDialogs.h"
#include "common/report/Output.h"
#include "common/report/Spool.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/Screens.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <climits>

namespace tarvelo::report {

namespace {

// With 1440 twips to the inch, this is what makes zoom 1.0 actual size on a 96-dot screen.
constexpr double kScreenDpi = 96.0;
// Factors, shown as percentages in the zoom box. build() preselects by position, so an entry added
// before 1.0 moves the starting zoom unless the index there moves with it.
const double kZooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0};
// How long one turn of background layout may hold the window.
constexpr int kLayoutSliceMs = 40;

// %1 is the page shown, counted from 1, and %2 the number of pages, or an ellipsis until that
// number is known.
const QString kPreviewPageOf = QStringLiteral("صفحه %1 از %2");
const QString kPreviewPagesReady = QStringLiteral("%1 صفحه آماده شد");
const QString kStopLayout = QStringLiteral("توقف");
const QString kPreviewNoPrinter = QStringLiteral("هيچ پرينتري نصب نشده است. گزارش به صورت فايل PDF ذخيره شود؟");
const QString kPreviewNoDefaultPrinter = QStringLiteral("پرينتر پيش فرض تعيين نشده است. گزارش به صورت فايل PDF ذخيره شود؟");
const QString kPreviewPrinterMissing = QStringLiteral("پرينتر «%1» پيدا نشد. گزارش به صورت فايل PDF ذخيره شود؟");

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    // A push button in a QDialog is auto-default unless told otherwise, and Enter would then press
    // it; switched off, no button made here prints or closes by a stray Enter.
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The file name a save dialog offers: the report's title, else "report".
QString suggestedFile(const QString &title, const char *extension)
{
    // An empty title with ".pdf" gives "report.pdf"; a title "Daily" gives "Daily.pdf".
    return (title.isEmpty() ? QStringLiteral("report") : title) + QLatin1String(extension);
}

} // namespace

// A finished document makes a spool that is complete from the start, so resumeLayout leaves the
// timer still and the progress widgets stay hidden.
PreviewWindow::PreviewWindow(Document document, QWidget *parent)
    : QDialog(parent), m_spool(std::make_unique<PageSpool>(std::move(document)))
{
    build();
}

PreviewWindow::PreviewWindow(Report &report, QWidget *parent)
    : QDialog(parent), m_stream(std::make_unique<PageStream>(report)), m_spool(std::make_unique<PageSpool>(*m_stream))
{
    build();
}

// The initialisers run in the order the header declares the members: report, stream, spool. Each
// is built on the one before and destroyed ahead of it, so that declaration order must stay.
PreviewWindow::PreviewWindow(std::unique_ptr<Report> report, QWidget *parent)
    : QDialog(parent), m_report(std::move(report)), m_stream(std::make_unique<PageStream>(*m_report)),
      m_spool(std::make_unique<PageSpool>(*m_stream))
{
    build();
}

// Defined here because the header only forward-declares PageStream and PageSpool, and destroying
// their unique_ptrs needs the full types.
PreviewWindow::~PreviewWindow() = default;

bool PreviewWindow::cancelled() const { return m_spool->cancelled(); }

bool PreviewWindow::complete() const { return m_spool->complete(); }

int PreviewWindow::pagesLaidOut() const { return m_spool->laidOut(); }

// Lays out whatever is left in one go, without handling events, so the window does not answer
// until it returns. The method can be const because constness does not reach through the
// unique_ptr to the spool.
Document PreviewWindow::document() const { return m_spool->document(); }

void PreviewWindow::build()
{
    setObjectName(QStringLiteral("frmPreview"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(m_spool->title());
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
    // The arrows need little room: the whole bar, with a layout's own buttons
    // and the progress while pages are laid out, fits a 1024-pixel screen.
    for (QPushButton *arrow : {m_first, m_previous, m_next, m_last})
        arrow->setMaximumWidth(arrow->fontMetrics().horizontalAdvance(QStringLiteral("|<")) * 3 + 12);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName(QStringLiteral("lblPage"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("cmbZoom"));
    for (double z : kZooms)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(int(z * 100)), z);
    // Chosen before the box is connected further down: the signal would otherwise run setZoom
    // while m_view is still null. Index 2 is 1.0, which agrees with the starting value of m_zoom.
    m_zoomBox->setCurrentIndex(2);
    auto *close = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("بستن"));
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("lblProgress"));
    m_stop = makeButton(this, QStringLiteral("cmdStop"), kStopLayout);

    // The casts give the braced list one element type; the loop cannot deduce it from a mix of
    // button, label and combo box pointers.
    for (QWidget *w : {static_cast<QWidget *>(print), static_cast<QWidget *>(save), static_cast<QWidget *>(m_first),
                       static_cast<QWidget *>(m_previous), static_cast<QWidget *>(m_pageLabel),
                       static_cast<QWidget *>(m_next), static_cast<QWidget *>(m_last),
                       static_cast<QWidget *>(m_zoomBox), static_cast<QWidget *>(m_progress),
                       static_cast<QWidget *>(m_stop)})
        m_buttons->addWidget(w);
    m_buttons->addStretch();
    m_buttons->addWidget(close);

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("scrPage"));
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    // Made without a parent because the scroll area takes ownership in setWidget.
    m_view = new QLabel;
    m_view->setObjectName(QStringLiteral("imgPage"));
    m_scroll->setWidget(m_view);
    layout->addWidget(m_scroll, 1);

    // Printing and saving run under ui::guarded with a label naming the click. The page buttons
    // below go without it, since laidOut reports a failed layout itself.
    connect(print, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdPrint_Click "), [this] { printDocument(); }); });
    connect(save, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdExport_Click "), [this] { exportDocument(); }); });
    connect(m_first, &QPushButton::clicked, this, [this] { setPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { setPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { setPage(m_page + 1); });
    // INT_MAX stands for "the last page, whichever it is": setPage lays out everything and then
    // clamps to the last index.
    connect(m_last, &QPushButton::clicked, this, [this] { setPage(INT_MAX); });
    connect(m_stop, &QPushButton::clicked, this, [this] { stopLayout(); });
    connect(m_zoomBox, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            setZoom(m_zoomBox->itemData(i).toDouble());
    });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    m_timer = new QTimer(this);
    // A zero interval fires as soon as the event loop has dealt with what is waiting, so clicks
    // and repaints get their turn between two slices of layout.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, [this] { layoutSome(); });
    // The first page is there before the window shows; the rest follows while the user reads.
    if (!m_spool->cancelled())
        m_spool->layoutTo(0);
    resumeLayout();
    refresh();
    // Opened at its reading size where the desktop has the room, else as
    // large as the desktop leaves beside its title bar and a panel: its page
    // scrolls, its keys stay in view.
    ui::fitToDesktop(this);
}

// Does not clear m_failure. After a failed layout the timer's first turn ends in laidOut, which
// shows the failure again and stops the timer.
void PreviewWindow::resumeLayout()
{
    m_stopRequested = false;
    if (!m_spool->complete())
        m_timer->start();
}

void PreviewWindow::stopLayout()
{
    // Two kinds of work have to end: the flag stops a layoutUpTo loop that is waiting in
    // processEvents further up the call stack, and stopping the timer ends the background turns.
    m_stopRequested = true;
    m_timer->stop();
    refresh();
}

// The stored exception is rethrown inside ui::guarded, so the first failure and each later attempt
// are reported by the same route. False tells the caller to give up; the step may then have run in
// part or not at all.
bool PreviewWindow::laidOut(const std::function<void()> &step)
{
    const auto shown = [this] { ui::guarded(QStringLiteral(" Preview_Layout "), [this] { std::rethrow_exception(m_failure); }); };
    // Once a step has failed, no later one is run: the layout broke off midway, and going on from
    // there could pass an incomplete report off as whole.
    if (m_failure) {
        m_timer->stop();
        shown();
        return false;
    }
    try {
        step();
        return true;
    } catch (...) {
        m_failure = std::current_exception();
        // Stopped before the message shows: its loop must not run another turn.
        m_timer->stop();
        shown();
        refreshLabels();
        return false;
    }
}

void PreviewWindow::layoutSome()
{
    QElapsedTimer clock;
    clock.start();
    // Read before the loop, to tell afterwards whether this turn brought the first page.
    const int before = m_spool->laidOut();
    if (!laidOut([&] {
            // The clock is looked at between pages only, so one slow page can overrun the slice.
            // With pages of 15 ms each, the turn starts pages at 0, 15 and 30 ms and ends at 45.
            while (clock.elapsed() < kLayoutSliceMs && m_spool->layoutNext()) {
            }
        }))
        return;
    if (m_spool->complete())
        m_timer->stop();
    // The shown page is redrawn only when it changes: it gets its page count at the end.
    if (m_spool->complete() || before == 0)
        refresh();
    else
        refreshLabels();
}

// Works in the foreground but shares the spool with the timer, which may lay out pages during
// processEvents; the loop therefore asks the spool for its count afresh on every round. For page 4
// with two laid out, it goes on until there are five. A report that ends sooner still returns
// true, and the caller clamps.
bool PreviewWindow::layoutUpTo(int page)
{
    // An earlier Stop must not end this new request, so the flag is cleared before the loop
    // starts.
    m_stopRequested = false;
    QElapsedTimer clock;
    clock.start();
    while (m_spool->laidOut() <= page && !m_spool->complete()) {
        bool more = false;
        if (!laidOut([&] { more = m_spool->layoutNext(); }))
            return false;
        if (!more)
            break;
        if (clock.elapsed() > kLayoutSliceMs) {
            // Keep answering (and let Stop be pressed) while a far page is laid out.
            refreshLabels();
            QCoreApplication::processEvents();
            if (m_stopRequested)
                return false;
            clock.restart();
        }
    }
    return true;
}

QPushButton *PreviewWindow::addButton(const QString &objectName, const QString &caption, std::function<void()> onClick)
{
    QPushButton *b = makeButton(this, objectName, caption);
    // The last item in the bar is the close button, so inserting at count - 1 puts the new one
    // just before it and after the stretch. Buttons added in turn keep their order.
    m_buttons->insertWidget(m_buttons->count() - 1, b);
    const QString label = QStringLiteral(" %1_Click ").arg(objectName);
    // Label and callback are captured by value, as the click comes long after this call has
    // returned. An empty callback leaves a button that does nothing.
    connect(b, &QPushButton::clicked, this, [label, onClick] {
        if (onClick)
            ui::guarded(label, onClick);
    });
    return b;
}

void PreviewWindow::setPage(int page)
{
    // Only a page not yet there starts layout. The result is not needed: if the work was stopped
    // or failed, the clamp below settles on the last page there is.
    if (page >= m_spool->laidOut())
        layoutUpTo(page);
    // With no pages at all, as after a cancelled report, this is 0 rather than -1, which keeps the
    // clamp's bounds in order.
    const int last = std::max(0, m_spool->laidOut() - 1);
    m_page = std::clamp(page, 0, last);
    refresh();
}

void PreviewWindow::setZoom(double zoom)
{
    // Wider than the box's own 0.5 to 3.0, for callers that set a zoom directly.
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    refresh();
}

QImage PreviewWindow::renderPage(int page, double zoom) const
{
    // Out of range gives a null image, and refresh then shows an empty view. Nothing is laid out
    // from here.
    if (page < 0 || page >= m_spool->laidOut())
        return {};
    const double scale = zoom * kScreenDpi / 1440.0;
    const QSizeF twips = m_spool->pageSizeTwips(page);
    // Rounded to the nearest pixel and at least one each way, since a zero-sized image cannot be
    // painted on. A width of 11906 twips at zoom 1.0 is 793.7 pixels, so 794.
    QImage image(QSize(std::max(1, int(twips.width() * scale + 0.5)), std::max(1, int(twips.height() * scale + 0.5))),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Lets the page be painted in twips, whatever the zoom.
    painter.scale(scale, scale);
    m_spool->paintPage(painter, page);
    return image;
}

void PreviewWindow::refreshLabels()
{
    const int count = m_spool->laidOut();
    const bool complete = m_spool->complete();
    // The number of pages shows once the last one is laid out.
    m_pageLabel->setText(kPreviewPageOf.arg(count ? m_page + 1 : 0).arg(complete ? QString::number(count) : QStringLiteral("…")));
    m_progress->setText(kPreviewPagesReady.arg(count));
    m_progress->setVisible(!complete);
    m_stop->setVisible(!complete);
    m_stop->setEnabled(m_timer && m_timer->isActive());
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    // While pages are still to come, Next and Last stay usable on the last page laid out; pressing
    // them makes setPage lay out more.
    m_next->setEnabled(m_page + 1 < count || !complete);
    m_last->setEnabled(m_page + 1 < count || !complete);
}

void PreviewWindow::refresh()
{
    refreshLabels();
    const QImage image = renderPage(m_page, m_zoom);
    m_view->setPixmap(QPixmap::fromImage(image));
    // The scroll area does not resize its widget by itself, so the label has to be given the size
    // of each new image for the scroll bars to fit.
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
        setPage(INT_MAX);
        return;
    default:
        // Other keys keep their usual meaning in a dialog, such as Escape closing it.
        QDialog::keyPressEvent(event);
    }
}

void PreviewWindow::printDocument()
{
    // A route to the preview or the PDF folder prints from here on the default printer.
    QString name = m_spool->printerName();
    if (print::builtInDestinations().contains(name))
        name.clear();
    const print::Printers &printers = print::Printers::current();
    // An empty name means the default printer, so what counts then is whether a default is set; a
    // named printer must exist.
    const bool available = name.isEmpty() ? !printers.defaultName().isEmpty() : printers.exists(name);
    if (!available) {
        // No queue to take the job: say so, and offer the same pages as a PDF file.
        const QString text = printers.names().isEmpty() ? kPreviewNoPrinter
                             : name.isEmpty()           ? kPreviewNoDefaultPrinter
                                                        : kPreviewPrinterMissing.arg(name);
        if (ui::Messages::question(text, true))
            savePdf();
        return;
    }
    // Stopped or failed before the last page, nothing is sent, so no partial report is printed.
    if (!layoutUpTo(INT_MAX))
        return;
    printSpool(*m_spool, name);
    // The page count is known by now, so the shown page is drawn again with it.
    refresh();
}

void PreviewWindow::savePdf()
{
    // The name is asked for before the layout, so backing out of the dialog costs no work.
    QString file = FileDialogs::current().saveFileName(this, windowTitle(), suggestedFile(m_spool->title(), ".pdf"),
                                                      QStringLiteral("PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    if (!layoutUpTo(INT_MAX))
        return;
    print::writePdf(*m_spool, file, m_spool->title());
    refresh();
}

void PreviewWindow::exportDocument()
{
    QString file = FileDialogs::current().saveFileName(this, windowTitle(), suggestedFile(m_spool->title(), ".xlsx"),
                                                      QStringLiteral("Excel (*.xlsx);;PDF (*.pdf)"));
    if (file.isEmpty())
        return;
    if (!layoutUpTo(INT_MAX))
        return;
    refresh();
    // The ending of the name decides the format: "a.PDF" is written as PDF, while "a" becomes
    // "a.xlsx".
    if (file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        print::writePdf(*m_spool, file, m_spool->title());
        return;
    }
    if (!file.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
        file += QStringLiteral(".xlsx");
    // The sheet holds what this preview shows its viewer.
    exportXlsx(openWrite(OpenWrite::ReportExport), *m_spool, file);
}

} // namespace tarvelo::report
