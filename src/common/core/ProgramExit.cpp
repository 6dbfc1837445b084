#include "common/core/ProgramExit.h"

#include <QCoreApplication>
#include <cstdlib>

namespace tarvelo {
namespace {
ProgramExit::Handler &handler()
{
    static ProgramExit::Handler h;
    return h;
}
} // namespace

void ProgramExit::request(int code)
{
    if (handler()) {
        handler()(code);
        return;
    }
    if (QCoreApplication::instance())
        QCoreApplication::exit(code);
    else
        std::exit(code);
}

void ProgramExit::setHandler(Handler h) { handler() = std::move(h); }

RecordingExit::RecordingExit()
{
    ProgramExit::setHandler([this](int code) {
        ++m_count;
        m_lastCode = code;
    });
}

RecordingExit::~RecordingExit() { ProgramExit::setHandler(nullptr); }

} // namespace tarvelo
