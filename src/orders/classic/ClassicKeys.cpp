/*
 * Turns a Qt key event into the older key codes with keyPressOf, then maps that plain value to a
 * list of actions with dispatchKey. Neither function keeps state or touches a widget, so carrying
 * the actions out is left to the caller.
 */
#include "orders/classic/ClassicKeys.h"

#include <QKeyEvent>

namespace tarvelo::orders::classic {

namespace {
constexpr int kF2 = 113, kF5 = 116, kF6 = 117, kA = 65, kS = 83, kZ = 90, kCtrl = 2;
} // namespace

QVector<KeyAction> dispatchKey(const KeyPress &p)
{
    QVector<KeyAction> out;
    if (p.key == kF6 && (p.zone == KeyZone::Amounts || p.zone == KeyZone::Header))
        out << KeyAction{KeyAction::FocusItemCode, {}};
    if (p.key == kF6 && p.zone == KeyZone::LineEditor)
        out << KeyAction{KeyAction::FocusService, {}};
    // Ctrl must be the only modifier: with Shift added the sum is 3, and this rule does not match.
    if ((p.key == kF5 || p.key == kS) && p.shift == kCtrl)
        out << KeyAction{KeyAction::Save, {}};
    if (p.key == kF2)
        out << KeyAction{KeyAction::NewOrder, {}};
    if (p.key >= kA && p.key <= kZ && p.lettersArmed)
        out << KeyAction{KeyAction::HotKey, QString(QChar(p.key))};
    return out;
}

KeyPress keyPressOf(const QKeyEvent &event, KeyZone zone, bool lettersArmed)
{
    KeyPress p;
    p.zone = zone;
    p.lettersArmed = lettersArmed;
    const int k = event.key();
    // F5 becomes 112 + 4 = 116, which is kF5.
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        p.key = 112 + (k - Qt::Key_F1);
    else if (k >= Qt::Key_A && k <= Qt::Key_Z)
        p.key = k; // the same codes
    const Qt::KeyboardModifiers m = event.modifiers();
    p.shift = (m & Qt::ShiftModifier ? 1 : 0) + (m & Qt::ControlModifier ? 2 : 0) + (m & Qt::AltModifier ? 4 : 0);
    return p;
}

} // namespace tarvelo::orders::classic
