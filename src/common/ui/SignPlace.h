#pragma once
// Where on a window a refusal's sign may stand: over no control of the
// window, so that it hides nothing and every click meant for a control
// reaches it. Geometry only: what the sign says and when it goes are the
// sign's own (NumberBoxes.h, signRefusal).
#include <QRect>
#include <QSize>
#include <QVector>

#include <functional>
#include <optional>

class QWidget;

namespace tarvelo::ui {

// The parts of `window` a sign of `box` may not cover, in the window's
// coordinates: every control and text shown (a widget that holds no other
// shown one, a list or a box made of several, a group's title), save the
// box itself and what holds it. A list the box edits a cell of is one of
// them: its other cells are.
QVector<QRect> signObstacles(const QWidget *window, const QWidget *box);

// Where a sign of `box` stands on `window`, over none of `obstacles`:
// beside the box where there is room (after it as it reads, before it,
// under it, over it), else the free place of the window nearest to the box.
// A sign of one line `natural` in size may take two or three lines where
// that finds it a place (`heightFor` gives its height at a width). None
// when the window has no such place.
std::optional<QRect> signPlace(const QWidget *window, const QWidget *box, const QVector<QRect> &obstacles, QSize natural,
                               const std::function<int(int width)> &heightFor);

} // namespace tarvelo::ui
