#pragma once

class QObject;
class QWidget;

namespace tarvelo::ui {

// A screen deleted while it is shown (the program closed with it open, the
// window it stands in deleted) is taken apart from its own class down: by
// the time Qt's dialog and widget destructors hide it and delete its boxes,
// the members its handlers use are gone. The focus leaving a box then would
// run what the screen does on leaving it (a lookup on editingFinished, a
// check of ui::onLeavingBox, a filter's field reset) on what is left.
//
// A watched screen (every screen the registry makes is) is known by its
// class as it was made; while it is taken apart, no widget in it gets a
// focus-out, whatever handler waits for one.
void watchTeardown(QWidget *screen);

// True while `w` stands in a watched screen that is being taken apart.
bool takenApart(const QObject *w);

} // namespace tarvelo::ui
