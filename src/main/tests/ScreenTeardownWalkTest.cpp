// Every screen the program registers, deleted while it is shown with the
// focus in a box a user typed into (the program closed with the screen
// open): the box's focus-out comes from the dialog's and the widget's own
// destructors, after the screen's members are gone, and must reach none of
// its handlers (editingFinished, a leave filter, a screen's own filter).
#include "common/testing/TimedKeys.h"
#include "common/ui/Teardown.h"
#include "main/tests/ScreenKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>


using namespace tarvelo;

namespace {

// What reaches the boxes of a screen while it is deleted.
class AfterDelete : public QObject {
public:
    bool deleting = false;
    QStringList reached;

    void watch(QWidget *screen)
    {
        for (QLineEdit *e : screen->findChildren<QLineEdit *>()) {
            e->installEventFilter(this);
            connect(e, &QLineEdit::editingFinished, this, [this, name = e->objectName()] { note(name, "editingFinished"); });
        }
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            note(watched->objectName(), "a focus-out");
        return false;
    }

private:
    void note(const QString &box, const char *what)
    {
        if (deleting)
            reached << QStringLiteral("%1 (%2)").arg(box, QString::fromLatin1(what));
    }
};

// The box a user types into first: the one the screen gives the focus, else
// the first open one.
QLineEdit *firstBox(QWidget *screen)
{
    const auto open = [screen](QLineEdit *e) { return e->isVisibleTo(screen) && e->isEnabled() && !e->isReadOnly(); };
    if (auto *focus = qobject_cast<QLineEdit *>(QApplication::focusWidget()); focus && screen->isAncestorOf(focus) && open(focus))
        return focus;
    if (auto *combo = qobject_cast<QComboBox *>(QApplication::focusWidget());
        combo && screen->isAncestorOf(combo) && combo->lineEdit() && open(combo->lineEdit()))
        return combo->lineEdit();
    for (QWidget *w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
        if (!screen->isAncestorOf(w))
            continue;
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit() && open(combo->lineEdit()))
            return combo->lineEdit();
        if (auto *e = qobject_cast<QLineEdit *>(w); e && open(e))
            return e;
    }
    return nullptr;
}

class ScreenTeardownWalk : public tests::ProgramScreensTest {};

TEST_F(ScreenTeardownWalk, AScreenDeletedWhileShownRunsNoHandlerOfItsBoxes)
{
    tests::ModalCloser closer;
    QStringList faults;
    int typed = 0;
    for (const auto &[form, mode] : tests::everyOpening()) {
        const QString name = mode.isValid() ? QStringLiteral("%1 (%2)").arg(form, mode.toString()) : form;
        std::unique_ptr<QWidget> w = tests::openShown(form, mode, session);
        if (!w || !w->isVisible())
            continue;
        QApplication::setActiveWindow(w.get());
        QPointer<QLineEdit> box = firstBox(w.get());
        // A record screen browsing: its New opens the boxes.
        if (!box && tests::press(w.get(), tests::kNew))
            box = firstBox(w.get());
        if (!box)
            continue;
        box->setFocus();
        // Typed as a person types it, and left standing in the box.
        fixture::TimedKeys keys;
        keys.type(box, QStringLiteral("12"), fixture::TimedKeys::kPerson);
        QApplication::processEvents();
        // A refusal's question or a picker the keys opened is gone; the box keeps the focus.
        if (!w->isVisible() || !box || !box->isVisible())
            continue;
        box->setFocus();
        if (QApplication::focusWidget() != box && QApplication::focusWidget() != box->parentWidget())
            continue;
        ++typed;
        AfterDelete after;
        after.watch(w.get());
        EXPECT_FALSE(ui::takenApart(box)) << name.toStdString();
        after.deleting = true;
        w.reset();
        after.deleting = false;
        QApplication::processEvents();
        if (!after.reached.isEmpty())
            faults << QStringLiteral("%1: %2").arg(name, after.reached.join(QStringLiteral(", ")));
    }
    // Most screens open with a box to type into, or one their New opens.
    EXPECT_GE(typed, 100) << typed;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
