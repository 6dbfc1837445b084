#pragma once
// Keys as the window system hands them on, for screen tests: each stamped
// with the time it was pressed, offered to the shortcuts first, then pressed
// and let go in the widget that has the focus. A barcode reader's keys come
// a few milliseconds apart and a person's a tenth of a second or more; the
// stamps say so while no real time passes.
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace tarvelo::fixture {

class TimedKeys {
public:
    // The gaps of a reader and of a person.
    static constexpr int kReader = 5;
    static constexpr int kPerson = 120;

    // Types `text` into the focus (else `to`), one key `gap` ms after the last.
    void type(QWidget *to, const QString &text, int gap)
    {
        for (const QChar c : text)
            press(to, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, QString(c), gap);
    }
    // Types `text` as one run into the focus (else `to`): its first key a
    // second after the last, each next one `gap` ms after it (a reader's
    // burst, a person typing).
    void run(QWidget *to, const QString &text, int gap)
    {
        type(to, text.left(1), 1000);
        type(to, text.mid(1), gap);
    }
    // Enter, `gap` ms after the last key.
    void enter(QWidget *to, int gap) { press(to, Qt::Key_Return, QStringLiteral("\r"), gap); }
    void tab(QWidget *to, int gap) { press(to, Qt::Key_Tab, QStringLiteral("\t"), gap); }

    // One key, `gap` ms after the last.
    void press(QWidget *to, int key, const QString &text, int gap, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_now += quint64(gap);
        // The focus of `to`'s window (a grid hands its keys to the editor it opens).
        QWidget *w = QApplication::focusWidget();
        if (to && (!w || w->window() != to->window()))
            w = to;
        if (!w)
            return;
        // A shortcut that takes the key gets it instead of the widget.
        if (qt_sendShortcutOverrideEvent(w, ulong(m_now), key, modifiers, text))
            return;
        QPointer<QWidget> pressed = w;
        send(w, QEvent::KeyPress, key, text, modifiers);
        // The key is let go where the focus is now (the press may have moved it, or closed the window).
        QWidget *now = QApplication::focusWidget();
        if (now && (!pressed || now->window() == pressed->window()))
            send(now, QEvent::KeyRelease, key, text, modifiers);
        else if (pressed)
            send(pressed, QEvent::KeyRelease, key, text, modifiers);
    }

    quint64 now() const { return m_now; }

private:
    void send(QWidget *w, QEvent::Type type, int key, const QString &text, Qt::KeyboardModifiers modifiers)
    {
        QKeyEvent e(type, key, modifiers, text);
        e.setTimestamp(m_now);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::sendEvent(w, &e);
    }

    quint64 m_now = 1'000'000;
};

} // namespace tarvelo::fixture
