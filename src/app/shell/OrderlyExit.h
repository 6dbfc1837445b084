#pragma once
// Every way out of the program goes through here: the main window's close
// box (which asks first), the full-exit command and the graphical menu's exit
// button. Each open screen is closed in turn and may refuse (unsaved work);
// only when all have closed are the connections closed and the program ended.
class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::shell {

class OrderlyExit {
public:
    enum class Ask { No, Yes };
    // Returns false when the user answered No or a screen refused to close;
    // then nothing has been closed but the screens that agreed. `closing` is
    // the window whose own close started the exit (it is not closed again).
    static bool run(Session &session, Ask ask, QWidget *closing = nullptr);
    // True from the moment an exit has been agreed: windows closing then need not ask.
    static bool inProgress();
    static void reset(); // for tests
};

} // namespace tarvelo::app::shell
