#pragma once
#include <functional>

namespace tarvelo {

// Every place that ends the program goes through here, so tests can see that
// the program would have ended without ending the test run.
class ProgramExit {
public:
    using Handler = std::function<void(int code)>;
    // Before the event loop runs (during the start) the end waits for it:
    // the loop ends as soon as it starts.
    static void request(int code = 0);
    // Whether an end was asked for in this run: a start that asked for one
    // (a path changed, "start the program again") goes no further.
    static bool requested();
    // nullptr restores the default (quit the Qt event loop, or exit when none runs).
    static void setHandler(Handler handler);
};

// Records exit requests; installs itself for its lifetime.
class RecordingExit {
public:
    RecordingExit();
    ~RecordingExit();
    bool requested() const { return m_count > 0; }
    int count() const { return m_count; }
    int lastCode() const { return m_lastCode; }

private:
    int m_count = 0;
    int m_lastCode = 0;
};

} // namespace tarvelo
