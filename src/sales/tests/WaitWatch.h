#pragma once
#include "app/shell/FrmWait.h"

#include <QApplication>
#include <QEvent>
#include <QVector>

#include <functional>

namespace tarvelo::sales::testing {

// Every wait window shown while it watches: over which window, and what
// `probe` read as it appeared and as it went.
class WaitWatch : public QObject {
public:
    struct Seen {
        QWidget *owner = nullptr;
        QString atShow, atHide;
        bool hidden = false;
    };
    explicit WaitWatch(std::function<QString()> probe) : m_probe(std::move(probe)) { qApp->installEventFilter(this); }
    ~WaitWatch() override { qApp->removeEventFilter(this); }

    QVector<Seen> seen;
    // A wait window still on screen.
    static bool anyShown()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<app::shell::FrmWait *>(w) && w->isVisible())
                return true;
        return false;
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *wait = qobject_cast<app::shell::FrmWait *>(o);
        if (wait && e->type() == QEvent::Show)
            seen << Seen{wait->parentWidget(), m_probe(), {}, false};
        else if (wait && e->type() == QEvent::Hide && !seen.isEmpty() && !seen.last().hidden) {
            seen.last().atHide = m_probe();
            seen.last().hidden = true;
        }
        return false;
    }

private:
    std::function<QString()> m_probe;
};

} // namespace tarvelo::sales::testing
