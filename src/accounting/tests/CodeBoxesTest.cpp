/*
 * Feeds hand-made key and focus events to routeCodeBoxEvent and checks which action runs and
 * whether the event is reported as consumed. Events aimed at the combo box or at its inner line
 * edit must both lead to the code box itself. No event loop takes part: each row's event goes
 * straight to the function.
 */
#include "accounting/books/CodeBoxes.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace tarvelo::accounting::books {
namespace {

// The range forms' code boxes: which of the form's actions a key or a leaving
// runs, and which events stay the box's own.
TEST(CodeBoxesTest, KeysAndLeavingOfACodeBoxRunTheFormsActions)
{
    QWidget form;
    // A plain QObject filters nothing, so it can stand as the event filter without running any
    // action of its own.
    QObject filter;
    QComboBox *box = makeCodeBox(&form, "cmbMoeenTa", CodeKind::Moeen, &filter);
    // Editable like a text box, yet not made by makeCodeBox, so F7 on it must run nothing. The
    // form is its parent and deletes it.
    auto *plain = new QComboBox(&form);
    plain->setEditable(true);
    EXPECT_EQ(codeKindOf(box), CodeKind::Moeen);
    EXPECT_EQ(box->objectName(), QStringLiteral("cmbMoeenTa"));

    QString ran;
    // Each action records its own word and the name of the box it was given. For an event on the
    // line edit, the name shows that the action still received the combo box.
    const CodeBoxActions actions{[&](QComboBox *b) { ran = QStringLiteral("pick ") + b->objectName(); },
                                 [&](QComboBox *b) { ran = QStringLiteral("enter ") + b->objectName(); },
                                 [&](QComboBox *b) { ran = QStringLiteral("leave ") + b->objectName(); }};
    enum class On { Box, Text, Plain };
    const struct {
        const char *what;
        On on;
        // A factory rather than an event, so each row's event is created when its turn comes and
        // is then owned by the loop.
        std::function<QEvent *()> event;
        const char *ran;
        // The expected return value. Handled keys give true, but leaving gives false even though
        // its action runs, so that the widget can still do its own focus handling.
        bool eaten;
    } cases[] = {
        {"F7 opens the picker", On::Box, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier); }, "pick cmbMoeenTa", true},
        {"F7 in the typed text too", On::Text, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier); }, "pick cmbMoeenTa", true},
        {"Return confirms", On::Text, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier); }, "enter cmbMoeenTa", true},
        {"keypad Enter confirms", On::Text, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier); }, "enter cmbMoeenTa", true},
        {"a digit is typing", On::Text, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5")); }, "", false},
        {"leaving the typed text checks it", On::Text, [] { return new QFocusEvent(QEvent::FocusOut, Qt::TabFocusReason); }, "leave cmbMoeenTa", false},
        {"the box's own popup is no leaving", On::Text, [] { return new QFocusEvent(QEvent::FocusOut, Qt::PopupFocusReason); }, "", false},
        // The user's keys and focus reach the combo box; its text part only hears of them past its filters.
        {"Return typed into the box confirms", On::Box, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier); }, "enter cmbMoeenTa", true},
        {"the box losing the focus checks it", On::Box, [] { return new QFocusEvent(QEvent::FocusOut, Qt::TabFocusReason); }, "leave cmbMoeenTa", false},
        {"nor is the box's popup a leaving", On::Box, [] { return new QFocusEvent(QEvent::FocusOut, Qt::PopupFocusReason); }, "", false},
        {"a box that is no code box is left alone", On::Plain, [] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier); }, "", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a row that expects no action would see the text left by the row before.
        ran.clear();
        const std::unique_ptr<QEvent> event(c.event());
        // Text means the line edit inside the box. The casts give the branches one common pointer
        // type.
        QObject *watched = c.on == On::Box ? static_cast<QObject *>(box) : c.on == On::Text ? static_cast<QObject *>(box->lineEdit()) : plain;
        EXPECT_EQ(routeCodeBoxEvent(watched, event.get(), actions), c.eaten);
        EXPECT_EQ(ran, QLatin1String(c.ran));
    }
}

} // namespace
} // namespace tarvelo::accounting::books
