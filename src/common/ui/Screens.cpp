#include "common/ui/Screens.h"
#include "common/ui/Grid.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QPointer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>

namespace tarvelo::ui {

namespace {

constexpr char kFitted[] = "tarveloFittedToDesktop";
constexpr char kHeldRoom[] = "tarveloRoomHeldWhenHidden";
// What a title bar and borders take, before the window system says.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 40;

QRect desktopOf(const QWidget *w)
{
    const QScreen *sc = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return sc ? sc->availableGeometry() : QRect(0, 0, 1024, 768);
}

FrameMargins &frameMarginsSource()
{
    static FrameMargins source;
    return source;
}

// The window with its title bar and borders, on the desktop. The window
// system is asked each time: the widget's own copy of its frame is renewed
// only when the window moves or is resized, and a window manager busy with
// other windows may frame it after the last of those.
QRect frameOf(const QWidget *w)
{
    if (const FrameMargins &source = frameMarginsSource())
        return w->geometry().marginsAdded(source(w));
    if (const QWindow *native = w->windowHandle(); native && native->handle())
        return w->geometry().marginsAdded(native->frameMargins());
    return w->frameGeometry();
}

// What the window manager's frame adds around a window of this program, as
// seen on the last window it framed; nothing until it has framed one.
QMargins &seenFrame()
{
    static QMargins seen;
    return seen;
}

bool isFramed(const QWidget *w) { return frameOf(w) != w->geometry(); }

void noteFrame(const QWidget *w)
{
    if (isFramed(w)) {
        const QRect frame = frameOf(w), inner = w->geometry();
        seenFrame() = QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                               frame.bottom() - inner.bottom());
    }
}

// Where the frame of `w` will stand once the window manager has framed it:
// as this desktop frames windows, or, before any was seen, with the room a
// title bar and borders take counted to the right of and below the window.
QRect expectedFrame(const QWidget *w)
{
    if (isFramed(w))
        return frameOf(w);
    const QMargins seen = seenFrame();
    return w->geometry().marginsAdded(seen.isNull() ? QMargins(0, 0, kFrameWidth, kFrameHeight) : seen);
}

QSize leastSize(const QWidget *w) { return w->minimumSize().expandedTo(w->minimumSizeHint()); }

// The rows a list keeps in view (letRowsGiveWay), and the fewest it may give way to.
constexpr char kRowsKept[] = "tarveloRowsKept";
constexpr char kRowsLeast[] = "tarveloRowsLeast";

int keptRows(const QTableView *list)
{
    const QVariant kept = list->property(kRowsKept);
    return kept.isValid() ? kept.toInt() : kMainGridRows;
}

constexpr char kStrip[] = "statusStrip";
constexpr char kAboveStrip[] = "formAboveStrip";

// A window's status strip (addStatusStrip) stands at the foot of its layout,
// under the form.
bool isStrip(const QLayoutItem *item) { return item->widget() && item->widget()->objectName() == QLatin1String(kStrip); }

// The scroll area holding the whole form, when the form is one (its status
// strip under it, where it has one).
QScrollArea *wholeFormScroll(QWidget *w)
{
    QLayout *l = w->layout();
    if (!l || l->count() < 1 || l->count() > 2 || (l->count() == 2 && !isStrip(l->itemAt(1))))
        return nullptr;
    return qobject_cast<QScrollArea *>(l->itemAt(0)->widget());
}

// Moves the form's layout, with the controls it places, into a scroll area
// that becomes the form's only content; a status strip stays under it, in view.
QScrollArea *wrapInScroll(QWidget *w)
{
    auto *scroll = new QScrollArea(w);
    scroll->setObjectName(QStringLiteral("scrollFit"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    if (auto *above = w->findChild<QWidget *>(QLatin1String(kAboveStrip), Qt::FindDirectChildrenOnly); above && wholeFormScroll(w) == nullptr
        && w->layout() && w->layout()->count() == 2 && w->layout()->itemAt(0)->widget() == above) {
        auto *outer = static_cast<QBoxLayout *>(w->layout());
        outer->removeWidget(above);
        above->setObjectName(QStringLiteral("scrollContent"));
        scroll->setWidget(above);
        outer->insertWidget(0, scroll, 1);
        if (w->isVisible())
            scroll->show();
        return scroll;
    }
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("scrollContent"));
    content->setLayout(w->layout()); // takes the layout and its controls from the form
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(w);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    // A window already on screen does not show controls made after it.
    if (w->isVisible())
        scroll->show();
    return scroll;
}

} // namespace

void letChoicesGiveWay(QWidget *w)
{
    constexpr int kLetters = 12;
    for (QComboBox *box : w->findChildren<QComboBox *>()) {
        if (box->minimumContentsLength() > 0 || box->sizeAdjustPolicy() == QComboBox::AdjustToMinimumContentsLengthWithIcon)
            continue;
        const int asked = box->minimumSizeHint().width();
        if (asked <= kLetters * box->fontMetrics().horizontalAdvance(QLatin1Char('X')))
            continue;
        // The box keeps the sizes it measured until its look changes: a style
        // change has it measure them again.
        const auto measureAgain = [box](int letters) {
            box->setMinimumContentsLength(letters);
            QEvent changed(QEvent::StyleChange);
            QCoreApplication::sendEvent(box, &changed);
        };
        measureAgain(kLetters);
        if (box->minimumSizeHint().width() >= asked)
            measureAgain(0); // its longest choice is no longer than a dozen letters
    }
}

namespace {

// A form short of width lets its lists' names give way, then, still short,
// its choices (a choice given way narrows the boxes that share its column),
// and `layout` is laid out again by what they now ask.
void giveWayToRoom(QWidget *w, QLayout *layout, const std::function<bool()> &stillShort)
{
    if (letListsGiveWay(w) && layout)
        layout->activate();
    if (stillShort())
        letChoicesGiveWay(w);
    if (layout)
        layout->activate();
}

// Puts the form's content in a scroll area when its least size is larger
// than the room, so it never asks for more than the desktop has; a form too
// wide lets its lists' names give way first. Returns the scroll area holding
// the form, if any.
QScrollArea *scrollWhenTooLarge(QWidget *w, const QSize &room)
{
    QScrollArea *scroll = wholeFormScroll(w);
    if (leastSize(w).width() > room.width())
        giveWayToRoom(w, w->layout(), [&] { return leastSize(w).width() > room.width(); });
    // Still too wide with every name at its first word: the lists scroll
    // sideways for their names, the form does not.
    if (leastSize(w).width() > room.width() && letListNamesScroll(w) && w->layout())
        w->layout()->activate();
    const QSize least = leastSize(w);
    if (!scroll && w->layout() && (least.width() > room.width() || least.height() > room.height())) {
        // A least size the form set itself no longer binds once it scrolls.
        w->setMinimumSize(0, 0);
        scroll = wrapInScroll(w);
        w->layout()->activate();
    }
    if (w->minimumWidth() > room.width())
        w->setMinimumWidth(room.width());
    if (w->minimumHeight() > room.height())
        w->setMinimumHeight(room.height());
    return scroll;
}

// Keeps a shown window inside the available desktop, also when it grows
// after opening (a list that appears once it has rows).
class DesktopKeeper : public QObject {
public:
    explicit DesktopKeeper(QWidget *w) : QObject(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // What a form that scrolls as a whole holds asks for more room.
        if (watched != parent()) {
            if (event->type() == QEvent::LayoutRequest)
                growSoon(static_cast<QWidget *>(parent()));
            return QObject::eventFilter(watched, event);
        }
        auto *w = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && !w->isMaximized() && !w->isFullScreen()) {
            // A form set up after it was fitted (a mode hiding pages, a list
            // filled) takes its size now, before a dialog centres itself by
            // it and before the window system is asked for a window: a size
            // that changes after mapping reaches the window manager in two
            // steps, and it may keep the stale one.
            if (QLayout *l = w->layout())
                l->activate();
            if (grewPastRoom(w))
                scrollWhenTooLarge(w, desktopRoom(w));
            watchContent(w);
            growToContent(w);
            keepInside(w);
        }
        // The layout has just been asked to redo itself: look once it has.
        if (event->type() == QEvent::LayoutRequest && w->isVisible())
            once(m_checkPending, [this, w] {
                if (w->isVisible() && !w->isMaximized() && !w->isFullScreen() && grewPastRoom(w)) {
                    scrollWhenTooLarge(w, desktopRoom(w));
                    keepInside(w);
                }
                watchContent(w);
                growToContent(w);
            });
        // The window manager frames a window only once it maps it, after the
        // program (or a dialog centring itself) has placed it by its content:
        // a dialog put at the desktop's top edge then gets its title bar above
        // the desktop, and nothing moves or resizes the window to say so. The
        // frame is looked at when the window comes on screen, and again
        // whenever it is moved or resized.
        if (event->type() == QEvent::Show) {
            m_lookedAgain = 0;
            m_seenInside = 0;
            watchNativeWindow(w);
        }
        if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && w->isVisible()) {
            m_seenInside = 0;
            checkFrameSoon(w);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_checkPending = false;
    bool m_framePending = false;
    bool m_growPending = false;
    QPointer<QWindow> m_native;
    QPointer<QWidget> m_content;

    // The content of a form that scrolls as a whole is laid out apart from
    // the form: its growing says nothing to the form's own layout.
    void watchContent(QWidget *w)
    {
        QScrollArea *scroll = wholeFormScroll(w);
        QWidget *content = scroll ? scroll->widget() : nullptr;
        if (!content || content == m_content)
            return;
        if (m_content)
            m_content->removeEventFilter(this);
        m_content = content;
        content->installEventFilter(this);
    }

    // Runs `work` once the events at hand are handled; asked again before
    // then, it still runs once.
    void once(bool &pending, std::function<void()> work)
    {
        if (pending)
            return;
        pending = true;
        QMetaObject::invokeMethod(
            this,
            [&pending, work = std::move(work)] {
                pending = false;
                work();
            },
            Qt::QueuedConnection);
    }

    void growSoon(QWidget *w)
    {
        once(m_growPending, [w] {
            if (w->isVisible() && !w->isMaximized() && !w->isFullScreen())
                growToContent(w);
        });
    }

    // A form that scrolls as a whole widens with what it holds, up to the
    // room the desktop has: a control that grew after the form opened (a
    // category of long names pressed, a list filled) shows without a
    // sideways scroll wherever the desktop is wide enough.
    static void growToContent(QWidget *w)
    {
        QScrollArea *scroll = wholeFormScroll(w);
        if (!scroll || !scroll->widget())
            return;
        QWidget *content = scroll->widget();
        const auto lacking = [&] {
            return content->minimumSizeHint().expandedTo(content->minimumSize()).width() - scroll->viewport()->width();
        };
        // Beside a scroll bar down the form, the content's width is still whole.
        if (lacking() <= 0)
            return;
        // No wider than a window opens, nor than its frame leaves of the desktop.
        const QRect frame = expectedFrame(w);
        const int room = std::min(desktopRoom(w).width(), desktopOf(w).width() - (frame.width() - w->width()));
        // Wider than the desktop holds: its lists' names give way first.
        if (w->width() + lacking() > room) {
            giveWayToRoom(w, content->layout(), [&] { return w->width() + lacking() > room; });
            if (lacking() <= 0)
                return;
        }
        const int width = std::min(w->width() + lacking(), std::max(room, w->width()));
        if (width != w->width())
            w->resize(width, w->height());
    }

    // The native window is made when the window is first shown, and again
    // when the window is re-created.
    class NativeWatch : public QObject {
    public:
        explicit NativeWatch(DesktopKeeper *keeper) : QObject(keeper), m_keeper(keeper) {}

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *native = static_cast<QWindow *>(watched);
            if (event->type() == QEvent::Expose && native->isExposed())
                if (auto *w = qobject_cast<QWidget *>(m_keeper->parent()); w && w->isVisible())
                    m_keeper->checkFrameSoon(w);
            return QObject::eventFilter(watched, event);
        }

    private:
        DesktopKeeper *m_keeper;
    };
    NativeWatch *m_nativeWatch = nullptr;

    void watchNativeWindow(QWidget *w)
    {
        QWindow *native = w->windowHandle();
        if (!native || native == m_native)
            return;
        if (!m_nativeWatch)
            m_nativeWatch = new NativeWatch(this);
        if (m_native)
            m_native->removeEventFilter(m_nativeWatch);
        m_native = native;
        native->installEventFilter(m_nativeWatch);
    }

    // Looks once the events at hand are handled: the window system reports
    // a frame and a position after it has applied them.
    void checkFrameSoon(QWidget *w)
    {
        once(m_framePending, [this, w] {
            if (w->isVisible() && !w->isMaximized() && !w->isFullScreen()) {
                askAgainForItsPlace(w);
                keepTitleBarInside(w);
                // A form that began to scroll only now is watched as well.
                watchContent(w);
                growToContent(w);
                lookAgainUntilInside(w);
            }
        });
    }

    // A busy window manager may apply a size asked of a window after a place
    // asked later, and leave the window where it stood: the window system
    // then holds it elsewhere than the widget asked for, and the widget hears
    // nothing of it (no move of its own). The widget's place is asked for again.
    static void askAgainForItsPlace(QWidget *w)
    {
        if (frameMarginsSource())
            return;
        if (QWindow *native = w->windowHandle(); native && native->handle() && native->geometry() != w->geometry())
            native->setGeometry(w->geometry());
    }

    // A busy window manager may frame a window, or apply a move asked of it,
    // after the last event that would have us look: until the frame stands
    // inside the desktop, it is looked at again a little later, for a while.
    // Once inside, it is looked at a few times more, for what such a window
    // manager does with no event to the window (above).
    void lookAgainUntilInside(QWidget *w)
    {
        if (isFramed(w) && desktopOf(w).contains(frameOf(w))) {
            m_lookedAgain = 0;
            if (++m_seenInside <= kLooksInside)
                lookAgainSoon(w);
            return;
        }
        m_seenInside = 0;
        // Nothing to wait for where no window manager has framed a window.
        if (m_lookedAgain >= kLooksAgain || (w->windowFlags() & Qt::FramelessWindowHint)
            || (!isFramed(w) && seenFrame().isNull()))
            return;
        ++m_lookedAgain;
        lookAgainSoon(w);
    }
    void lookAgainSoon(QWidget *w)
    {
        QTimer::singleShot(kLookAgainAfter, this, [this, w] {
            if (w->isVisible())
                checkFrameSoon(w);
        });
    }
    static constexpr int kLooksAgain = 50, kLookAgainAfter = 100; // five seconds in all
    static constexpr int kLooksInside = 20;                         // two seconds once inside
    int m_lookedAgain = 0;
    int m_seenInside = 0;

    // The title bar stays on the desktop, where it can be grabbed and the
    // window closed; a window whose frame is larger than the desktop shrinks
    // to it (its content scrolling) so that its lower edge is within reach.
    static void keepTitleBarInside(QWidget *w)
    {
        noteFrame(w);
        // On a desktop whose window manager frames windows, one it has not
        // framed yet reports passing places while it is framed: its frame,
        // once there, says where it stands.
        if (!isFramed(w) && !seenFrame().isNull() && !(w->windowFlags() & Qt::FramelessWindowHint))
            return;
        const QRect area = desktopOf(w);
        QRect frame = frameOf(w);
        const QSize room = area.size() - (frame.size() - w->size());
        if (w->width() > room.width() || w->height() > room.height()) {
            const bool scrolled = wholeFormScroll(w);
            QSize size = w->size();
            // A form that starts scrolling now keeps its width in view beside the scroll bar.
            if (QScrollArea *scroll = scrollWhenTooLarge(w, room); scroll && !scrolled)
                size.rwidth() += scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            w->resize(size.boundedTo(room).expandedTo(w->minimumSize().boundedTo(room)));
            frame = frameOf(w);
        }
        QPoint at = frame.topLeft();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
        if (at != frame.topLeft())
            w->move(w->pos() + (at - frame.topLeft()));
    }

    static bool grewPastRoom(const QWidget *w)
    {
        const QSize room = desktopRoom(w);
        const QSize least = leastSize(w);
        return least.width() > room.width() || least.height() > room.height() || w->width() > room.width()
               || w->height() > room.height();
    }

    static void keepInside(QWidget *w)
    {
        const QRect area = desktopOf(w);
        const QSize room = desktopRoom(w);
        if (w->width() > room.width() || w->height() > room.height())
            w->resize(w->size().boundedTo(room).expandedTo(w->minimumSize().boundedTo(room)));
        // One the program has not placed is placed by the window manager
        // (and brought back by its frame once framed); one it has placed
        // stands where its frame will stand.
        if (!isFramed(w) && !w->testAttribute(Qt::WA_Moved))
            return;
        const QRect frame = expectedFrame(w);
        QPoint at = frame.topLeft();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
        if (at != frame.topLeft())
            w->move(w->pos() + (at - frame.topLeft()));
    }
};

// Lays `w` out at once, also a window not on screen, which lays out again
// only what it is told to: every layout in it, the innermost first (a
// widget's own measure, kept by the layout holding it, is asked again only
// once the widget says its geometry changed).
void layOutNow(QWidget *w)
{
    QList<QPair<int, QWidget *>> laidOut;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        int depth = 0;
        for (QWidget *up = c; up != w; up = up->parentWidget())
            ++depth;
        laidOut.append({depth, c});
    }
    std::stable_sort(laidOut.begin(), laidOut.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[depth, c] : laidOut) {
        if (QLayout *inner = c->layout()) {
            inner->invalidate();
            inner->activate();
        }
        c->updateGeometry();
    }
    if (QLayout *l = w->layout()) {
        l->invalidate();
        l->activate();
    }
}

// The least size that holds each panel `w` shows on request, as far as the
// room allows: measured with the panels shown (and the rows their lists
// give up for them), on a window not yet on screen, and the panels hidden
// again. Invalid where it has none.
QSize holdRoomForPanels(QWidget *w, const QSize &room)
{
    QList<QWidget *> panels;
    for (QWidget *c : w->findChildren<QWidget *>())
        if (c->property(kHeldRoom).toBool() && c->isHidden())
            panels << c;
    if (panels.isEmpty() || !w->layout() || w->isVisible())
        return {};
    for (QWidget *p : panels)
        p->setVisible(true);
    layOutNow(w);
    const QSize withPanels = leastSize(w);
    for (QWidget *p : panels)
        p->setVisible(false);
    layOutNow(w);
    return withPanels.boundedTo(room);
}

} // namespace

namespace {

// The lists that may keep fewer rows (letRowsGiveWay) give them up, a row at
// a time, while the window needs more height than the desktop has: the form
// scrolls only once they are at their fewest.
void giveRowsToRoom(QWidget *w, const QSize &room)
{
    QList<QTableView *> lists;
    for (QTableView *v : w->findChildren<QTableView *>())
        if (v->property(kRowsKept).toInt() > v->property(kRowsLeast).toInt())
            lists << v;
    if (lists.isEmpty())
        return;
    while (neededHeight(w) > room.height()) {
        bool gave = false;
        for (QTableView *v : lists)
            if (const int rows = v->property(kRowsKept).toInt(); rows > v->property(kRowsLeast).toInt()) {
                letRowsGiveWay(v, rows - 1, v->property(kRowsLeast).toInt());
                gave = true;
            }
        if (!gave)
            break;
    }
}
} // namespace

void giveRowsToDesktop(QWidget *window) { giveRowsToRoom(window, desktopRoom(window)); }

void letRowsGiveWay(QTableView *list, int rows, int fewest)
{
    keepRowsInView(list, rows);
    list->setProperty(kRowsKept, rows);
    list->setProperty(kRowsLeast, std::min(rows, fewest));
}

int neededHeight(QWidget *window)
{
    layOutNow(window);
    QScrollArea *scroll = wholeFormScroll(window);
    if (!scroll || !scroll->widget())
        return leastSize(window).height();
    const QMargins m = window->layout()->contentsMargins();
    const int strip = window->layout()->count() == 2 && isStrip(window->layout()->itemAt(1)) ? window->layout()->itemAt(1)->sizeHint().height() : 0;
    return scroll->widget()->minimumSizeHint().height() + 2 * scroll->frameWidth() + m.top() + m.bottom() + strip;
}

QSize desktopRoom(const QWidget *w)
{
    const QRect area = desktopOf(w);
    return QSize(area.width() - kFrameWidth, area.height() - kFrameHeight);
}

void fitToDesktop(QWidget *w)
{
    if (!w || !w->isWindow() || w->property(kFitted).toBool())
        return;
    w->setProperty(kFitted, true);
    keepListsReadable(w);
    // A maximised or full-screen window takes the desktop's size itself; a
    // resize to what its content asks for would shrink it (a window without
    // a layout to nothing, and a 0x0 window is never shown).
    if (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    w->ensurePolished(); // sizes as they will be shown
    letChoicesGiveWay(w);
    const QSize room = desktopRoom(w);
    if (QLayout *l = w->layout())
        l->activate();
    const QSize held = holdRoomForPanels(w, room);
    giveRowsToRoom(w, room);
    // Held once the lists have given up the rows the desktop lacks: laid out
    // again by them, the window would otherwise ask only for what they need.
    if (held.isValid())
        w->setMinimumSize(w->minimumSize().expandedTo(held));
    QScrollArea *scroll = scrollWhenTooLarge(w, room);

    // The size it opens at: the one the form chose, else what its content
    // asks for (a scrolling form asks for all of its content, not a sliver).
    QSize wanted = w->testAttribute(Qt::WA_Resized) ? w->size() : w->sizeHint();
    if (scroll && scroll->widget()) {
        const QMargins m = w->layout()->contentsMargins();
        const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Its status strip, where it keeps one, stands under the scrolled form.
        const int strip = w->layout()->count() == 2 && isStrip(w->layout()->itemAt(1)) ? w->layout()->itemAt(1)->sizeHint().height() : 0;
        const QSize content = scroll->widget()->sizeHint() + QSize(2 * scroll->frameWidth() + m.left() + m.right() + bar,
                                                                   2 * scroll->frameWidth() + m.top() + m.bottom() + bar + strip);
        // Its content's width always; its height unless the form chose one
        // (a form may open folded, as the menu register does).
        wanted.setWidth(std::max(wanted.width(), content.width()));
        if (!w->testAttribute(Qt::WA_Resized))
            wanted.setHeight(std::max(wanted.height(), content.height()));
    }
    wanted = wanted.expandedTo(leastSize(w)).boundedTo(room);
    if (wanted != w->size() || !w->testAttribute(Qt::WA_Resized))
        w->resize(wanted);
    new DesktopKeeper(w);
}

void fitBeside(QWidget *window, const QWidget *opener, int step)
{
    fitToDesktop(window);
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    noteFrame(opener); // the opener shows how this desktop frames a window
    const QRect area = desktopOf(opener);
    const QSize room = desktopRoom(opener);
    // Its frame where the opener's stands, moved by the step; a window not
    // yet shown is placed by its content, which the frame will surround.
    const QRect openerFrame = expectedFrame(opener);
    const QRect frame = expectedFrame(window);
    const QMargins around(window->x() - frame.x(), window->y() - frame.y(), frame.right() - window->geometry().right(),
                          frame.bottom() - window->geometry().bottom());
    const QPoint at = openerFrame.topLeft() + QPoint(step, step);
    // What lies between that corner and the far edges of the room, less the
    // title bar and borders: no farther into the desktop than a window
    // fitted to the room reaches from the desktop's corner, so the rows the
    // room keeps free under every window the program sizes (a title bar is
    // reckoned taller than most) stay free under this one too, and its keys
    // stand no lower than those of an opener as large as the room.
    const int right = std::max(at.x(), area.left() + room.width() + around.left() + around.right()) - 1;
    const int bottom = std::max(at.y(), area.top() + room.height() + around.top() + around.bottom()) - 1;
    const QSize beside(std::min(room.width(), std::min(area.right(), right) + 1 - at.x() - around.left() - around.right()),
                       std::min(room.height(), std::min(area.bottom(), bottom) + 1 - at.y() - around.top() - around.bottom()));
    // Its content's place and size: the frame then stands at `at`.
    window->setGeometry(QRect(at + QPoint(around.left(), around.top()),
                              window->size().boundedTo(beside).expandedTo(leastSize(window).boundedTo(room))));
}

void setFrameMarginsSource(FrameMargins source)
{
    frameMarginsSource() = std::move(source);
    seenFrame() = QMargins(); // another window manager's frames
}

bool isOpenScreen(const QWidget *w) { return w->isVisible() || w->property(kRunsWhileHidden).toBool(); }

QWidget *findOpenScreen(const QString &objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == objectName && isOpenScreen(w))
            return w;
    return nullptr;
}

QWidget *showSingle(const QString &objectName, const std::function<QWidget *()> &create)
{
    if (QWidget *open = findOpenScreen(objectName)) {
        if (open->property(kRunsWhileHidden).toBool())
            open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    QWidget *w = create();
    if (!w)
        return nullptr; // it declined to open and said why
    w->setObjectName(objectName);
    w->setAttribute(Qt::WA_DeleteOnClose);
    fitToDesktop(w);
    w->show();
    return w;
}

namespace {

// What a figure box gives its text besides its own width: the frame and the
// margins of a line edit or a label.
int figureOverhead(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(box)) {
        const QMargins m = edit->textMargins();
        // The frame and the line edit's own margin of two pixels each side.
        return m.left() + m.right() + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) + 2 * 2 + 2;
    }
    if (auto *label = qobject_cast<const QLabel *>(box))
        return 2 * label->margin() + 2 * label->frameWidth() + 2;
    return 0;
}

QString figureText(const QWidget *box)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    if (auto *label = qobject_cast<const QLabel *>(box))
        return label->text();
    return {};
}

// Shows a figure longer than its box was laid out for in a smaller face, as
// small as it needs to fit, and in the box's own face again once it fits.
class FigureFitter : public QObject {
public:
    explicit FigureFitter(QWidget *box)
        : QObject(box), m_box(box), m_face(box->font()), m_ownFace(box->testAttribute(Qt::WA_SetFont))
    {
        box->installEventFilter(this);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            connect(edit, &QLineEdit::textChanged, this, &FigureFitter::fit);
        fit();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_box)
            return false;
        switch (event->type()) {
        case QEvent::FontChange:
            if (!m_fitting) {
                m_face = m_box->font(); // a face given the box, or its window's new one
                m_ownFace = m_box->testAttribute(Qt::WA_SetFont);
                fit();
            }
            break;
        case QEvent::Resize:
        case QEvent::Show:
            fit();
            break;
        case QEvent::Paint:
            // A label says no word when its text changes: it is looked at
            // when it is painted, before its text is drawn.
            if (qobject_cast<QLabel *>(m_box))
                fit();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void fit()
    {
        const QString text = figureText(m_box);
        const int room = m_box->width() - figureOverhead(m_box);
        // A label is looked at at every paint: measured again only once its
        // text, its room or its face changed.
        if (m_measured && text == m_text && room == m_room && m_face == m_measuredFace && m_box->font() == m_fitted)
            return;
        m_measured = true;
        m_text = text;
        m_room = room;
        m_measuredFace = m_face;
        QFont face = m_face;
        const bool inPoints = face.pointSizeF() > 0;
        const qreal size = inPoints ? face.pointSizeF() : face.pixelSize();
        const qreal step = inPoints ? 0.25 : 1;
        // The sizes tried: the box's own, then a step smaller each time, down to 1.
        const auto sizeAt = [&](int k) { return std::max<qreal>(1, size - k * step); };
        const auto fitsAt = [&](int k) {
            inPoints ? face.setPointSizeF(sizeAt(k)) : face.setPixelSize(int(sizeAt(k)));
            return QFontMetrics(face).horizontalAdvance(text) <= room;
        };
        if (const int wide = room > 0 && size > 1 ? QFontMetrics(face).horizontalAdvance(text) : 0; room > 0 && wide > room) {
            // A text's width follows its face's size closely: the sizes are
            // tried from a step above the one that width gives rather than
            // from the box's own (a pasted text is measured a few times, not
            // once a step), then a step larger again while that one fits.
            int k = std::max(1, int(std::floor((size - size * room / wide) / step)) - 1);
            while (sizeAt(k) > 1 && !fitsAt(k))
                ++k;
            while (k > 1 && fitsAt(k - 1))
                --k;
            fitsAt(k);
        }
        if (face == m_box->font()) {
            m_fitted = face;
            return;
        }
        m_fitting = true;
        // Back in its own face, a box that had none of its own takes its window's again.
        m_box->setFont(face == m_face && !m_ownFace ? QFont() : face);
        m_fitting = false;
        m_fitted = m_box->font();
    }

    QWidget *m_box;
    QFont m_face;     // the box's own face
    bool m_ownFace;   // the box was given a face, rather than taking its window's
    bool m_fitting = false;
    // What the last fit measured, and the face it left the box in.
    bool m_measured = false;
    QString m_text;
    int m_room = 0;
    QFont m_measuredFace, m_fitted;
};

} // namespace

void addStatusStrip(QWidget *window)
{
    auto *strip = new QStatusBar(window);
    strip->setObjectName(QLatin1String(kStrip));
    strip->setSizeGripEnabled(false);
    // The form's own layout moves above the strip, with what it places.
    auto *outer = new QVBoxLayout;
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    if (QLayout *own = window->layout()) {
        auto *form = new QWidget(window);
        form->setObjectName(QLatin1String(kAboveStrip));
        form->setLayout(own);
        outer->addWidget(form, 1);
    }
    outer->addWidget(strip);
    window->setLayout(outer);
}

namespace {
// The list gives up its rows while the panel shows and takes them back once
// it is hidden, also before the window is on screen (as it is measured).
class RowsWhilePanelShown : public QObject {
public:
    RowsWhilePanelShown(QWidget *panel, QTableView *list, int rows) : QObject(panel), m_list(list), m_rows(rows) { panel->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Hidden again, the list takes back the rows it keeps on this desktop
        // (fewer than its own where they gave way to the room).
        if (m_list && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
            keepRowsInView(m_list, static_cast<QWidget *>(watched)->isHidden() ? keptRows(m_list) : m_rows);
        return false;
    }

private:
    QPointer<QTableView> m_list;
    int m_rows;
};
} // namespace

void holdRoomFor(QWidget *panel, QTableView *givingRows, int rowsWhileShown)
{
    panel->setProperty(kHeldRoom, true);
    if (givingRows)
        new RowsWhilePanelShown(panel, givingRows, rowsWhileShown);
}

void keepRoomWhenHidden(QWidget *w)
{
    QSizePolicy keep = w->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    w->setSizePolicy(keep);
}

void keepFigureWhole(QWidget *box, figures::Kind kind) { keepFigureWhole(box, figures::longestText(kind)); }

void keepFigureWhole(QWidget *box, const QString &widest)
{
    box->setMinimumWidth(std::max(box->minimumWidth(), box->fontMetrics().horizontalAdvance(widest) + figureOverhead(box)));
    for (QObject *child : box->children())
        if (dynamic_cast<FigureFitter *>(child))
            return;
    new FigureFitter(box);
}

} // namespace tarvelo::ui
