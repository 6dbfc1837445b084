#pragma once
#include "common/ui/NumberBoxes.h"
#include "common/ui/TypedBox.h"

#include <QString>

#include <functional>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace tarvelo::ui {

// The box takes no typed or pasted text: its value is a choice from its
// list (or what the program sets). A key that would type is refused with
// the sign (refuseTyping).
void chooseFromListOnly(QComboBox *box);
// The sign for `key`, typed or pasted into `box` whose value is only chosen
// (from its list, or by its picker): a key that types a letter, or a paste,
// is refused naming the box; any other key gives none. A screen whose own
// filter keeps such a box from typing gives its keys to this.
void refuseTyping(QWidget *box, const QKeyEvent *key);

// An editable combo box takes the keys and the focus itself and hands them
// on to its line edit past that line edit's event filters. A filter that
// must see what the user types watches both: the combo box for keys and
// focus, the line edit for the mouse.
void watchTyping(QWidget *box, QObject *filter);
// True for a focus-out that leaves the box: not one taken for a moment by a
// message box over the window or a list popping up, after which the focus
// comes back. Work run on leaving a box (a lookup that may warn) runs once.
// Not when the focus goes to a button that abandons the entry (لغو, a
// closing button, or one with the property "abandonsEntry").
bool leavesTheBox(const QEvent *event);
// The same for `event` delivered to `watched`; also not the focus taken
// back, by the work of the box the user left (afterLeaving), from the widget
// it had just come to: two refusing boxes would otherwise hand the focus and
// their refusals back and forth.
bool leavesTheBox(const QObject *watched, const QEvent *event);
bool abandonsEntry(const QWidget *w);
// Runs `work` for `box`, which a focus-out has just left (leavesTheBox),
// once the focus change is done: the box's own focus-out handled, the
// widget the focus goes to given it. A check that changes the box's text,
// shows a message or puts the focus back does none of it inside the
// focus-out, which would re-enter the focus change (a refusal's message
// takes the focus from the widget that has not yet got it). A focus-out no
// focus change brings (one sent by a test) runs it at once. Nothing runs
// for a box gone or a window being taken apart by then.
void afterLeaving(QWidget *box, std::function<void()> work);
// Runs `work` when `box`'s editing is finished (Enter, or the box left),
// while `context` lives: on leaving, once the focus change is done, as
// afterLeaving does (the line edit says its editing is finished from inside
// its own focus-out).
void onEditingFinished(QLineEdit *box, QObject *context, std::function<void()> work);
// Starts telling focus changes from focus-outs sent alone (afterLeaving
// needs it before the first focus change it sees): the boxes that run work
// on leaving and the programs' input call it.
void watchFocusChanges();
// Puts the focus back in a box whose text was just refused (its text
// selected when `selectAll`). The box the focus leaves for it is not left by
// the user (leavesTheBox is false for that focus-out): two refused boxes
// would otherwise hand the focus and their refusals back and forth.
void focusBackAfterRefusal(QWidget *box, bool selectAll = true);
// Runs `work` when the user leaves the box, as leavesTheBox tells (not when
// a message box over the window takes the focus a while; Enter moves on and
// so leaves it too). While one such check runs, no other box's check starts:
// a refusal that puts the focus back in its box is shown once, not called up
// again by the box the focus left. `box` is a line edit or an editable combo
// box.
void onLeavingBox(QWidget *box, std::function<void()> work);

// Entering any line edit under `root` selects its whole text.
void selectAllOnFocus(QWidget *root);
// Enter in any line edit, combo box or check box under `root` moves the
// focus to the next field, as Tab does.
void enterMovesNext(QWidget *root);
// Enter in `box` (a line edit or a combo box) runs `action`; the key itself
// goes no further, so it never presses the window's default button.
void onEnter(QWidget *box, std::function<void()> action);
// Enter in `box` moves the focus to `next`, when it is enabled and shown.
void enterMovesTo(QWidget *box, QWidget *next);

namespace texts {
// What a box whose value is only chosen says of `key` typed into it (empty: a paste).
QString chosenOnly(const QString &name, const QString &key);
} // namespace texts

} // namespace tarvelo::ui
