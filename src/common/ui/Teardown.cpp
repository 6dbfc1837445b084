#include "common/ui/Teardown.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <typeinfo>

namespace tarvelo::ui {

namespace {

struct Made {
    QPointer<QObject> alive; // null once its QObject part is being destroyed
    const std::type_info *type = nullptr;
};

// On the application, ahead of every widget's own filters and handlers.
class TeardownFilter : public QObject {
public:
    QHash<const QObject *, Made> made;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        return event->type() == QEvent::FocusOut && watched->isWidgetType() && takenApart(watched);
    }
};

TeardownFilter *filter()
{
    static QPointer<TeardownFilter> installed;
    if (!installed && QCoreApplication::instance()) {
        installed = new TeardownFilter;
        installed->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(installed);
    }
    return installed;
}

} // namespace

void watchTeardown(QWidget *screen)
{
    TeardownFilter *f = filter();
    if (!f || !screen)
        return;
    for (auto it = f->made.begin(); it != f->made.end();)
        it = it->alive ? std::next(it) : f->made.erase(it);
    // Its class as made: while its destructors run, the object is of the
    // class whose destructor runs (asked through its QObject, a base of
    // every one of them).
    const QObject *object = screen;
    f->made.insert(screen, {screen, &typeid(*object)});
}

bool takenApart(const QObject *w)
{
    TeardownFilter *f = filter();
    if (!f || f->made.isEmpty())
        return false;
    for (const QObject *o = w; o; o = o->parent()) {
        const auto it = f->made.constFind(o);
        if (it == f->made.constEnd() || !it->alive)
            continue;
        if (typeid(*o) != *it->type)
            return true;
    }
    return false;
}

} // namespace tarvelo::ui
