#pragma once
// The main window's start: the settings cache, the SMS settings, the
// caller-ID and SMS databases, the notes board and the status bar. The
// graphical main menu runs the same start, so screens opened from either see
// the same settings.
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::app::shell {

struct StartupReport {
    QStringList messages; // shown in order, each with the error icon
};

class MainWindowService {
public:
    // The database files what every workstation shares names now: the main
    // database this workstation's path table names, the SMS queue of the
    // shared SMS settings. Read at each call; what cannot be read is left out.
    static QStringList sharedDatabaseFiles(const Session &session);
    // Settings cache, SMS settings (into the cache under their column names),
    // the caller-ID database when caller ID works centrally, the SMS queue
    // database. Returns the messages to show.
    static StartupReport start(Session &session);
    // Up to eight note titles for the board, by alarm date and hour.
    static QStringList noteTitles(const Session &session);
    // The status bar's panels 1..7 (panel 6, the clock, is left to the bar).
    static QStringList statusPanels(const Session &session);
    // Key in the settings cache set when CallerID.db could not be opened.
    static QString callerIdUnavailableKey() { return QStringLiteral("CallerIdDbUnavailable"); }
};

// The background picture command: `chosen` is the file picked, none when
// the dialog was cancelled. Returns the picture to show now.
class BackgroundPicture {
public:
    static QString choose(Session &session, const QString &current, const std::optional<QString> &chosen);
};

} // namespace tarvelo::app::shell
