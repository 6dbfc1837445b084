#include "common/ui/SignPlace.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <set>

namespace tarvelo::ui {

namespace {

// A control made of several widgets, taken whole: a list, a text of many
// lines, a list box, a spin box, a bar. A scroll area that holds a form is
// no control: what it shows is.
bool compound(const QWidget *w)
{
    if (auto *area = qobject_cast<const QAbstractScrollArea *>(w))
        return !qobject_cast<const QScrollArea *>(area);
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QToolBar *>(w)
           || qobject_cast<const QTabBar *>(w) || qobject_cast<const QMenuBar *>(w) || qobject_cast<const QStatusBar *>(w);
}

// The signs themselves are no control.
bool isSign(const QWidget *w) { return w->objectName() == QLatin1String("tarveloRefusalSign"); }

QRect inWindow(const QWidget *w, const QWidget *window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// How far apart two rectangles stand: nothing when they touch.
qint64 distance(const QRect &a, const QRect &b)
{
    const qint64 dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const qint64 dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx * dx + dy * dy;
}

// The free place of `size` on `area` nearest to `near`, over none of
// `taken`: each row a place may start at (the area's edges, and just past
// each taken part) is looked along for the gaps wide enough.
std::optional<QRect> nearestFree(const QRect &area, const QVector<QRect> &taken, const QRect &near, const QSize &size)
{
    if (size.width() > area.width() || size.height() > area.height())
        return std::nullopt;
    const int h = size.height(), w = size.width();
    std::set<int> tops{area.top(), area.bottom() + 1 - h, near.top(), near.center().y() - h / 2, near.bottom() + 3, near.top() - 2 - h};
    for (const QRect &t : taken) {
        tops.insert(t.bottom() + 2);
        tops.insert(t.top() - 1 - h);
    }
    std::optional<QRect> best;
    qint64 bestDistance = LLONG_MAX;
    QVector<QPair<int, int>> blocked;
    for (int top : tops) {
        if (top < area.top() || top + h > area.bottom() + 1)
            continue;
        blocked.clear();
        for (const QRect &t : taken)
            if (t.top() < top + h && t.bottom() >= top)
                blocked.append({t.left() - 1, t.right() + 1});
        std::sort(blocked.begin(), blocked.end());
        int from = area.left();
        const auto gap = [&](int to) { // the free columns [from, to)
            if (to - from < w)
                return;
            const int x = std::clamp(near.center().x() - w / 2, from, to - w);
            const QRect place(x, top, w, h);
            if (const qint64 d = distance(place, near); d < bestDistance) {
                bestDistance = d;
                best = place;
            }
        };
        for (const auto &[left, right] : blocked) {
            gap(std::min(left, area.right() + 1));
            from = std::max(from, right + 1);
        }
        gap(area.right() + 1);
    }
    return best;
}

} // namespace

QVector<QRect> signObstacles(const QWidget *window, const QWidget *box)
{
    QVector<QRect> out;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisible() || w->isWindow() || w->window() != window || isSign(w) || w == box || box->isAncestorOf(w))
            continue;
        // What holds the box leaves room beside it, save a list whose cell it edits.
        const bool whole = compound(w);
        if (w->isAncestorOf(box) && !(whole && qobject_cast<const QAbstractScrollArea *>(w)))
            continue;
        // A group's title is a text of its own.
        if (auto *group = qobject_cast<const QGroupBox *>(w); group && !group->title().isEmpty())
            out << QRect(inWindow(w, window).topLeft(), QSize(w->width(), w->fontMetrics().height() + 2));
        bool holdsShown = false;
        if (!whole)
            for (const QObject *c : w->children())
                if (auto *cw = qobject_cast<const QWidget *>(c); cw && cw->isVisible() && !cw->isWindow()) {
                    holdsShown = true;
                    break;
                }
        if (whole || !holdsShown)
            out << inWindow(w, window);
    }
    return out;
}

std::optional<QRect> signPlace(const QWidget *window, const QWidget *box, const QVector<QRect> &obstacles, QSize natural,
                               const std::function<int(int width)> &heightFor)
{
    const QRect area = window->rect();
    const QRect r = inWindow(box, window);
    const auto free = [&](const QRect &place) {
        return area.contains(place) && !place.intersects(r)
               && std::none_of(obstacles.begin(), obstacles.end(), [&](const QRect &t) { return t.intersects(place); });
    };
    // Beside the box first, at its height: read as part of it.
    const int gap = 2;
    const int midY = r.center().y() - natural.height() / 2;
    const bool rtl = box->layoutDirection() == Qt::RightToLeft;
    const QPoint after(rtl ? r.left() - gap - natural.width() : r.right() + 1 + gap, midY);
    const QPoint before(rtl ? r.right() + 1 + gap : r.left() - gap - natural.width(), midY);
    const int alignX = rtl ? r.right() + 1 - natural.width() : r.left();
    const QPoint under(alignX, r.bottom() + 1 + gap), over(alignX, r.top() - gap - natural.height());
    for (QPoint at : {after, before, under, over}) {
        at.setX(std::clamp(at.x(), 0, std::max(0, area.width() - natural.width())));
        if (const QRect place(at, natural); free(place))
            return place;
    }
    // Elsewhere on its window, as near to it as there is room: in one line,
    // else in two or three.
    QVector<QRect> taken = obstacles;
    taken << r;
    for (int lines = 1; lines <= 3; ++lines) {
        const int width = lines == 1 ? natural.width() : natural.width() / lines + natural.height();
        const QSize size(width, lines == 1 ? natural.height() : heightFor(width));
        if (lines > 1 && size.height() > natural.height() * (lines + 1))
            continue; // a word longer than the width
        if (const std::optional<QRect> place = nearestFree(area, taken, r, size))
            return place;
    }
    return std::nullopt;
}

} // namespace tarvelo::ui
