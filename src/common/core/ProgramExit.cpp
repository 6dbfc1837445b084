/*
 * Ends the program through one replaceable handler, or through Qt when none is set. RecordingExit
 * puts itself in as that handler, so a request is then counted and nothing quits.
 */
#include "common/core/ProgramExit.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <cstdlib>

namespace tarvelo {
namespace {
ProgramExit::Handler &handler()
{
    static ProgramExit::Handler h;
    return h;
}
bool g_requested = false;
} // namespace

void ProgramExit::request(int code)
{
    g_requested = true;
    if (handler()) {
        handler()(code);
        return;
    }
    QCoreApplication *app = QCoreApplication::instance();
    if (!app) {
        std::exit(code);
    } else if (app->thread()->loopLevel() > 0) {
        QCoreApplication::exit(code);
    } else {
        // exit() now would be lost: no loop runs yet to end.
        QTimer::singleShot(0, app, [code] { QCoreApplication::exit(code); });
    }
}

bool ProgramExit::requested() { return g_requested; }

void ProgramExit::setHandler(Handler h)
{
    handler() = std::move(h);
    // A new handler starts a new run: an earlier request no longer shows in requested().
    g_requested = false;
}

RecordingExit::RecordingExit()
{
    ProgramExit::setHandler([this](int code) {
        ++m_count;
        m_lastCode = code;
    });
}

// The handler holds `this`, so it must go before the object does.
RecordingExit::~RecordingExit() { ProgramExit::setHandler(nullptr); }

} // namespace tarvelo
