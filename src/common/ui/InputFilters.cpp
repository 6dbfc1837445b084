#include "common/ui/InputFilters.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/ui/Teardown.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QList>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tarvelo::ui {

namespace {

class SelectAllFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                // After the click that gave focus has placed the cursor.
                QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        }
        return false;
    }
};

class EnterFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        if (auto *w = qobject_cast<QWidget *>(watched)) {
            // An editable combo box and its line edit are one box.
            if (auto *combo = qobject_cast<QComboBox *>(w->parentWidget()); combo && combo->lineEdit() == w)
                w = combo;
            if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->view() && combo->view()->isVisible())
                return false;
            // Same as Tab: the next widget in the window's focus chain, past
            // the box's own parts (a combo box's line edit).
            if (QWidget *next = w->nextInFocusChain(); next && next != w) {
                QWidget *n = next;
                while (n != w && (!(n->focusPolicy() & Qt::TabFocus && n->isEnabled() && n->isVisible()) || w->isAncestorOf(n)))
                    n = n->nextInFocusChain();
                n->setFocus(Qt::TabFocusReason);
            }
            return true;
        }
        return false;
    }
};

// Typed characters are dropped: a combo box's keyboard search would
// otherwise pick an entry by its first letter, and an editable box's text
// would take what was typed. Arrows, Enter, Tab and F4 keep working.
class TypingFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod || event->type() == QEvent::Drop)
            return true;
        // Its text cannot be typed into, so a click on it opens the list, as
        // a click anywhere on a plain drop-down does.
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                if (auto *box = qobject_cast<QComboBox *>(edit->parentWidget()); box && box->lineEdit() == edit && box->isEnabled()) {
                    box->setFocus(Qt::MouseFocusReason);
                    box->showPopup();
                    return true;
                }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Delete)
            || key->key() == Qt::Key_Backspace) {
            if (event->type() != QEvent::KeyPress)
                return false;
            refuseTyping(qobject_cast<QWidget *>(typedBox(watched)), key);
            return true;
        }
        const QString text = key->text();
        if (event->type() != QEvent::KeyPress || text.isEmpty() || !text.at(0).isPrint())
            return false;
        refuseTyping(qobject_cast<QWidget *>(typedBox(watched)), key);
        return true;
    }
};

} // namespace

void chooseFromListOnly(QComboBox *box)
{
    auto *filter = new TypingFilter(box);
    box->installEventFilter(filter);
    if (QLineEdit *edit = box->lineEdit()) {
        edit->installEventFilter(filter);
        edit->setReadOnly(true);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        edit->setAcceptDrops(false);
    }
}

namespace texts {
QString chosenOnly(const QString &name, const QString &key)
{
    const QString chosen = name + QStringLiteral(" از فهرست انتخاب مي شود");
    return key.isEmpty() ? chosen : chosen + QStringLiteral("؛ «%1» پذيرفته نشد").arg(key);
}
} // namespace texts

void refuseTyping(QWidget *box, const QKeyEvent *key)
{
    if (!box || !key || key->type() != QEvent::KeyPress)
        return;
    if (key->matches(QKeySequence::Paste)) {
        signRefusal(box, texts::chosenOnly(boxName(box), {}));
        return;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint()
        || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return;
    signRefusal(box, texts::chosenOnly(boxName(box), text));
}

void watchTyping(QWidget *box, QObject *filter)
{
    watchFocusChanges();
    box->installEventFilter(filter);
    if (auto *c = qobject_cast<QComboBox *>(box); c && c->lineEdit())
        c->lineEdit()->installEventFilter(filter);
}

namespace {
bool g_refocusing = false;
}

bool abandonsEntry(const QWidget *w)
{
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    if (!b)
        return false;
    if (b->property("abandonsEntry").toBool())
        return true;
    static const QStringList names{QStringLiteral("Undo"), QStringLiteral("Cancel"), QStringLiteral("Close"), QStringLiteral("Exit")};
    static const QStringList captions{QStringLiteral("لغو"), QStringLiteral("انصراف"), QStringLiteral("خروج")};
    const QString name = b->objectName();
    if (name.startsWith(QLatin1String("cmd"), Qt::CaseInsensitive))
        for (const QString &n : names)
            if (name.mid(3).startsWith(n, Qt::CaseInsensitive))
                return true;
    return captions.contains(b->text().remove(QLatin1Char('&')).trimmed());
}

bool leavesTheBox(const QEvent *event)
{
    if (event->type() != QEvent::FocusOut || g_refocusing)
        return false;
    const Qt::FocusReason why = static_cast<const QFocusEvent *>(event)->reason();
    if (why == Qt::ActiveWindowFocusReason || why == Qt::PopupFocusReason)
        return false;
    // The focus going to لغو or a closing button: the entry is left as it
    // is, its boxes are not read again.
    return !abandonsEntry(QApplication::focusWidget());
}

namespace {

// A box left, and what runs for it once the focus change is done.
struct Leaving {
    QPointer<QWidget> box;
    std::function<void()> work;
};
QList<Leaving> &leavings()
{
    static QList<Leaving> pending;
    return pending;
}
// A focus change under way: the widget losing the focus has been told it is
// about to, the application has not yet said where the focus went.
bool g_focusChanging = false;
// While a leaving's work runs: the widget the focus had come to.
QPointer<QObject> g_arrived;

void runLeavings(QWidget *arrived)
{
    while (!leavings().isEmpty()) {
        const Leaving l = leavings().takeFirst();
        if (!l.box || takenApart(l.box->window()))
            continue;
        const QPointer<QObject> was = g_arrived;
        g_arrived = arrived ? typedBox(arrived) : nullptr;
        struct Restore {
            QPointer<QObject> was;
            ~Restore() { g_arrived = was; }
        } restore{was};
        l.work();
    }
}

class FocusChangeWatch : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusAboutToChange)
            g_focusChanging = true;
        return false;
    }
};

} // namespace

void watchFocusChanges()
{
    static QPointer<FocusChangeWatch> watch;
    if (watch || !qApp)
        return;
    watch = new FocusChangeWatch(qApp);
    qApp->installEventFilter(watch);
    QObject::connect(qApp, &QApplication::focusChanged, watch, [](QWidget *, QWidget *now) {
        g_focusChanging = false;
        runLeavings(now);
    });
}

namespace {
// Whether a line edit's editing ends now: Enter, or a focus-out that leaves
// the box. The line edit says its editing is finished at every focus-out,
// also when a message box over the window takes the focus a while: a check
// that shows one would call itself up again.
class EditingEnds : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut)
            ends = leavesTheBox(watched, event);
        else if (event->type() == QEvent::FocusIn || event->type() == QEvent::KeyPress)
            ends = true;
        return false;
    }
    bool ends = true;
};
} // namespace

void onEditingFinished(QLineEdit *box, QObject *context, std::function<void()> work)
{
    watchFocusChanges();
    auto *ends = new EditingEnds(box);
    // The line of an editable list box hears of the focus past its own filters.
    if (auto *combo = qobject_cast<QComboBox *>(box->parentWidget()); combo && combo->lineEdit() == box)
        watchTyping(combo, ends);
    else
        box->installEventFilter(ends);
    QObject::connect(box, &QLineEdit::editingFinished, context, [box = QPointer<QLineEdit>(box), ends, work = std::move(work)] {
        if (box && ends->ends)
            afterLeaving(box, work);
    });
}

bool leavesTheBox(const QObject *watched, const QEvent *event)
{
    if (!leavesTheBox(event))
        return false;
    return !g_arrived || !watched || typedBox(const_cast<QObject *>(watched)) != g_arrived;
}

void afterLeaving(QWidget *box, std::function<void()> work)
{
    watchFocusChanges();
    leavings().append({box, std::move(work)});
    if (!g_focusChanging) {
        runLeavings(QApplication::focusWidget());
        return;
    }
    // Should the focus change end without the application saying so.
    QTimer::singleShot(0, qApp, [] {
        g_focusChanging = false;
        runLeavings(QApplication::focusWidget());
    });
}

void focusBackAfterRefusal(QWidget *box, bool selectAll)
{
    if (!box || !box->isVisible() || !box->isEnabled())
        return;
    g_refocusing = true;
    box->setFocus(Qt::OtherFocusReason);
    g_refocusing = false;
    if (!selectAll)
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->selectAll();
    else if (auto *c = qobject_cast<QComboBox *>(box); c && c->lineEdit())
        c->lineEdit()->selectAll();
}

namespace {

class LeavingFilter : public QObject {
public:
    LeavingFilter(QWidget *box, std::function<void()> work) : QObject(box), m_box(box), m_work(std::move(work)) { watchFocusChanges(); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (typedBox(watched) == m_box && leavesTheBox(watched, event))
            afterLeaving(m_box, [this] { run(); });
        return false;
    }

private:
    void run()
    {
        static bool running = false;
        if (running)
            return;
        running = true;
        struct Done {
            ~Done() { running = false; }
        } done;
        m_work();
    }
    QWidget *m_box;
    std::function<void()> m_work;
};

} // namespace

void onLeavingBox(QWidget *box, std::function<void()> work) { watchTyping(box, new LeavingFilter(box, std::move(work))); }

void selectAllOnFocus(QWidget *root)
{
    auto *filter = new SelectAllFilter(root);
    for (QLineEdit *e : root->findChildren<QLineEdit *>())
        e->installEventFilter(filter);
}

void enterMovesNext(QWidget *root)
{
    auto *filter = new EnterFilter(root);
    for (QLineEdit *e : root->findChildren<QLineEdit *>())
        e->installEventFilter(filter);
    for (QComboBox *c : root->findChildren<QComboBox *>())
        c->installEventFilter(filter);
    for (QCheckBox *c : root->findChildren<QCheckBox *>())
        c->installEventFilter(filter);
    for (QAbstractSpinBox *s : root->findChildren<QAbstractSpinBox *>())
        s->installEventFilter(filter);
}

namespace {
class EnterRunsFilter : public QObject {
public:
    EnterRunsFilter(QObject *box, std::function<void()> action) : QObject(box), m_action(std::move(action)) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_action();
        return true;
    }

private:
    std::function<void()> m_action;
};
} // namespace

void onEnter(QWidget *box, std::function<void()> action) { watchTyping(box, new EnterRunsFilter(box, std::move(action))); }

void enterMovesTo(QWidget *box, QWidget *next)
{
    onEnter(box, [next = QPointer<QWidget>(next)] {
        if (next && next->isEnabled() && next->isVisible())
            next->setFocus(Qt::TabFocusReason);
    });
}

} // namespace tarvelo::ui
