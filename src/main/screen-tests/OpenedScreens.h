#pragma once
// An order screen opened and shown as the program opens it, fitted to the
// desktop: what the screen tests measure.
#include "common/session/Session.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"

#include <QApplication>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace tarvelo::tests {

// Null when the registry has no such screen.
inline std::unique_ptr<QWidget> openAsTheProgramDoes(Session &session, const char *form, const QVariant &kind)
{
    std::unique_ptr<QWidget> f(ui::ScreenRegistry::instance().create(QString::fromLatin1(form), session, nullptr, kind));
    if (!f)
        return f;
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    ui::fitToDesktop(f.get());
    f->show();
    QApplication::processEvents();
    return f;
}

} // namespace tarvelo::tests
