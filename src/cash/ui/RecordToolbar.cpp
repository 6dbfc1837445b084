/*
 * Builds a right-to-left text toolbar from a list of keys and reports each click as a signal
 * carrying the key. The key is also the action's object name, which links captions, lookup, the
 * enabled state and simulated clicks. The owner calls setState() as its record changes; a click
 * alone does not change the state.
 */
#include "cash/ui/RecordToolbar.h"
#include "cash/core/Texts.h"

#include <QAction>

namespace tarvelo::cash {

namespace {
struct ButtonText {
    QString caption, tip;
};
ButtonText textOf(const QString &key)
{
    if (key == QLatin1String("Print"))
        return {txt::kTbPrint, txt::kTbPrint};
    if (key == QLatin1String("Del"))
        return {txt::kTbDel, txt::kTbDel};
    if (key == QLatin1String("Undo"))
        return {txt::kTbUndo, txt::kTbUndoTip};
    if (key == QLatin1String("Prev"))
        return {txt::kTbPrev, txt::kTbPrev};
    if (key == QLatin1String("Next"))
        return {txt::kTbNext, txt::kTbNext};
    if (key == QLatin1String("Update"))
        return {txt::kTbUpdate, txt::kTbUpdate};
    if (key == QLatin1String("Edit"))
        return {txt::kTbEdit, txt::kTbEdit};
    // "New" has no test of its own: it and any key not listed above end here.
    return {txt::kTbNew, txt::kTbNew};
}
} // namespace

RecordToolbar::RecordToolbar(const QString &objectName, const QStringList &keys, QWidget *parent) : QToolBar(parent)
{
    setObjectName(objectName);
    setLayoutDirection(Qt::RightToLeft);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const QString &key : keys) {
        if (key.isEmpty()) {
            addSeparator();
            continue;
        }
        const ButtonText t = textOf(key);
        QAction *a = addAction(t.caption);
        // button() and setState() find an action by this name, so renaming it would cut the button
        // off from its state.
        a->setObjectName(key);
        a->setToolTip(t.tip);
        // The key is captured by value because the loop's reference is gone by the time a click
        // arrives.
        connect(a, &QAction::triggered, this, [this, key] { emit buttonClicked(key); });
    }
    setState(State::Empty);
}

QStringList RecordToolbar::fullLayout()
{
    return {QStringLiteral("Print"), QString(), QStringLiteral("Del"), QStringLiteral("Undo"), QString(),
            QStringLiteral("Prev"), QStringLiteral("Next"), QString(), QStringLiteral("Update"), QStringLiteral("Edit"),
            QStringLiteral("New")};
}

QStringList RecordToolbar::depositLayout()
{
    return {QStringLiteral("Del"), QStringLiteral("Undo"), QStringLiteral("Update"), QStringLiteral("Edit"),
            QStringLiteral("New")};
}

QAction *RecordToolbar::button(const QString &key) const
{
    return findChild<QAction *>(key);
}

void RecordToolbar::setState(State state)
{
    m_state = state;
    const QStringList browseOn{QStringLiteral("Print"), QStringLiteral("Del"), QStringLiteral("Prev"),
                               QStringLiteral("Next"), QStringLiteral("Edit"), QStringLiteral("New")};
    const QStringList editingOn{QStringLiteral("Undo"), QStringLiteral("Update")};
    // actions() also returns the separators, which carry no key.
    for (QAction *a : actions()) {
        if (a->isSeparator())
            continue;
        const QString key = a->objectName();
        switch (state) {
        case State::Browse:
            // A key in none of the lists stays disabled in all three states, so a new button has
            // to be added to them as well as to textOf().
            a->setEnabled(browseOn.contains(key));
            break;
        case State::Empty:
            a->setEnabled(key == QLatin1String("New"));
            break;
        case State::Editing:
            a->setEnabled(editingOn.contains(key));
            break;
        }
    }
}

void RecordToolbar::press(const QString &key)
{
    // A key the toolbar lacks, such as "Print" in the deposit layout, gives a null action and is
    // ignored, as is a disabled button.
    if (QAction *a = button(key); a && a->isEnabled())
        a->trigger();
}

} // namespace tarvelo::cash
