#pragma once
// The classic order form's key dispatcher: what a key pressed in one of its
// entry controls does, from the key, its shift state, the area of the
// control and whether letters act as menu hot keys. Every rule that matches
// acts, in this order.
#include <QString>
#include <QVector>

class QKeyEvent;

namespace tarvelo::orders::classic {

// The area of the control the key was pressed in.
enum class KeyZone { None = 0, Amounts = 1, LineEditor = 2, Header = 3 };

struct KeyPress {
    int key = 0;   // old key code: F1 is 112, letters 65..90
    int shift = 0; // 1 Shift, 2 Ctrl, 4 Alt, added
    KeyZone zone = KeyZone::None;
    bool lettersArmed = false;
};

struct KeyAction {
    enum Kind { FocusItemCode, FocusService, Save, NewOrder, HotKey } kind;
    QString letter; // HotKey: the capital letter
    bool operator==(const KeyAction &o) const { return kind == o.kind && letter == o.letter; }
};

QVector<KeyAction> dispatchKey(const KeyPress &press);

// A Qt key event in the old codes (0 for keys the dispatcher never acts on).
KeyPress keyPressOf(const QKeyEvent &event, KeyZone zone, bool lettersArmed);

} // namespace tarvelo::orders::classic
