/*
 * Ends the program in a fixed order: the question, the visible top-level windows, three database
 * connections, then the exit request. A process-wide flag marks the exit as running, so a call
 * made meanwhile returns true at once. A window that refuses to close clears the flag again.
 */
#include "app/shell/OrderlyExit.h"
#include "app/shell/ShellTexts.h"
#include "common/core/ProgramExit.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace tarvelo::app::shell {
namespace {
bool g_inProgress = false;
}

bool OrderlyExit::inProgress() { return g_inProgress; }
void OrderlyExit::reset() { g_inProgress = false; }

bool OrderlyExit::run(Session &session, Ask ask, QWidget *closing)
{
    if (g_inProgress)
        return true;
    if (ask == Ask::Yes && !ui::Messages::question(texts::kExitQuestion, false, ui::Messages::Kind::Error))
        return false;
    g_inProgress = true;
    // Closing one window may delete others in the list; QPointer turns those entries null.
    QList<QPointer<QWidget>> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != closing && w->isVisible())
            open.append(w);
    for (const QPointer<QWidget> &w : open) {
        if (w && w->isVisible() && !w->close()) {
            g_inProgress = false;
            return false;
        }
    }
    for (db::Role role : {db::Role::Main, db::Role::Security, db::Role::Scratch})
        session.connections.close(role);
    ProgramExit::request(0);
    return true;
}

} // namespace tarvelo::app::shell
