#pragma once
#include "common/core/Figures.h"

#include <QMargins>
#include <QString>
#include <QWidget>

#include <functional>

class QTableView;

namespace tarvelo::ui {

// A screen with this property set true is open even while hidden (it works
// in the background, as the handheld-order import): opening it again shows
// it, and closing every screen closes it too.
inline constexpr char kRunsWhileHidden[] = "tarveloRunsWhileHidden";

// The open top-level screen with this object name, or nullptr.
QWidget *findOpenScreen(const QString &objectName);
// True when `w` counts as an open screen.
bool isOpenScreen(const QWidget *w);

// Every screen exists once: showing a modeless screen that is already open
// brings it to the front as it is; otherwise `create` builds it, and it is
// shown modeless and deleted when closed. Nullptr when `create` declined.
QWidget *showSingle(const QString &objectName, const std::function<QWidget *()> &create);

// Room a window of `w` has on its screen's available desktop, less its title
// bar and borders.
QSize desktopRoom(const QWidget *w);

// Makes a window fit the desktop it opens on: a form whose least size is
// larger gets its content in a scroll area; it opens no larger than the room
// (and no smaller than its content needs, where that fits) and, when shown,
// is kept inside the available desktop. Runs once per window; widgets that
// are not windows are left alone.
void fitToDesktop(QWidget *w);

// A list box asks for its longest choice as its least width: a 45-letter
// table or courier would widen its window past the screen. Each list box of
// `w` that asks for more than a dozen letters keeps asking for its longest
// choice while its window has the room, and gives way down to a dozen
// letters, its choice shown cut at its edge; its open list still shows each
// choice whole. fitToDesktop does it for every window; a part measured
// before its window is fitted calls it itself.
void letChoicesGiveWay(QWidget *w);

// Fits `window` to the desktop as fitToDesktop does and places it `step`
// pixels right of and below `opener` (a further window of the same kind): it
// gives up as much of its size as the desktop lacks room for beside the
// opener, down to its least size, so both title bars stay in view; it
// reaches no farther into the desktop than a window fitted to the room does
// from the desktop's corner, so its lowest keys stand no lower than those of
// an opener as large as the room. Call it before the window is shown.
void fitBeside(QWidget *window, const QWidget *opener, int step);

// A window whose boxes leave no room on it for a refusal's sign keeps a
// status line of its own at its foot, where each refusal of its boxes is
// read (a main window has one already). Call it once its layout is made:
// the window's layout and what it places stand above the strip.
void addStatusStrip(QWidget *window);

// `w` keeps its room in its layout while it is hidden (a list shown once it
// has rows), so the window neither grows nor shrinks when it comes.
void keepRoomWhenHidden(QWidget *w);
// `list` keeps `rows` rows in view, and fewer, down to `fewest`, where its
// window opens on a desktop too short for them (fitToDesktop), before the
// window scrolls.
void letRowsGiveWay(QTableView *list, int rows, int fewest);
// The height `window`'s content needs as it stands now, also before the
// window is on screen: for a form that scrolls as a whole, what its content
// needs to show without scrolling.
int neededHeight(QWidget *window);
// On a window already shown: its lists that may keep fewer rows
// (letRowsGiveWay) give them up, as at its fitting, while it needs more
// height than the desktop has.
void giveRowsToDesktop(QWidget *window);
// `panel`, hidden until the user asks for it (a report's choices, a tools
// panel), has its room when its window opens: fitToDesktop opens the window
// at the size it needs with the panel shown, so showing or hiding the panel
// leaves the window at its size. Where the desktop has not that room,
// `givingRows` keeps `rowsWhileShown` rows in view while the panel shows.
// Call it before the window is fitted.
void holdRoomFor(QWidget *panel, QTableView *givingRows = nullptr, int rowsWhileShown = 1);

// The longest mobile number a box holds.
inline constexpr char16_t kWidestMobile[] = u"09351112233";
// Keeps `box` (a line edit or a label) at least as wide as `widest` needs
// beside its frame and margins, and shows a longer figure (up to the
// largest a money column holds) in a face small enough to fit the box, so a
// figure in it always reads whole, its first digit included.
void keepFigureWhole(QWidget *box, const QString &widest);
// The same for a box of figures of `kind`, laid out for its longest text.
void keepFigureWhole(QWidget *box, figures::Kind kind);

// What the window system's frame (title bar and borders) adds around a
// window, as the desktop keeper reads it: by default what the platform says,
// which is nothing until the window manager has framed the shown window.
// Tests stand in for a window manager with their own; an empty function
// gives the platform's back. Either way the keeper forgets the frames it has
// seen, which were another window manager's.
using FrameMargins = std::function<QMargins(const QWidget *)>;
void setFrameMarginsSource(FrameMargins source);

} // namespace tarvelo::ui
