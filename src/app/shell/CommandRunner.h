#pragma once
// Runs one command of the command table: the access check (with the
// command's own refusal text), the mode values, the screen. The menu bar, the
// list bar and the graphical main menu all call here.
#include "app/shell/Commands.h"

#include <functional>

class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::app::shell {

class CommandRunner {
public:
    explicit CommandRunner(Session &session);

    // Runs `command` inside the handler guard: an error becomes the error box
    // with the surface's label, and nothing else happens.
    void run(const Command &command, QWidget *parent = nullptr);
    // Runs the command of `id` on `surface`; unknown ids do nothing.
    void run(Surface surface, const QString &id, QWidget *parent = nullptr);

    // False while the screen the command opens is not built yet: the item is
    // shown disabled.
    static bool isAvailable(const Command &command);

    // The main window takes over what needs the window itself.
    std::function<void()> onBackgroundPicture;
    std::function<void()> onFullExit;

    static QString errorLabel(Surface surface);

private:
    void execute(const Command &command, QWidget *parent);
    bool allowed(const Command &command) const;
    void openOrderForm(const Command &command, bool takeaway, QWidget *parent);
    void openCallerIdPanel(const Command &command, QWidget *parent);
    bool closeOtherScreens(QWidget *parent);

    Session &m_session;
};

} // namespace tarvelo::app::shell
