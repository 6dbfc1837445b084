#pragma once
// What happens between the program's start and the main window: the splash
// opens the workstation's path table and the security database, the login
// checks the user and opens the main and scratch databases, the working date
// is fixed. Services only: the screens call these.
#include <QString>
#include <QStringList>

#include <optional>

namespace tarvelo {
class Session;
}
namespace tarvelo::db {
class DbError;
}

namespace tarvelo::app::shell {

// --- splash -------------------------------------------------------------
struct SplashState {
    bool hasPathRow = false;
    QString mainPath;   // RestaurantDbPath
    QString background; // BackgroundImagePath
};

class Splash {
public:
    // Opens the path database (creating it with its first row on a new
    // workstation) and reads the first row.
    static SplashState openPath(Session &session);
    // Opens the security database where the main database says it lives and
    // reads the restaurant name into the session.
    static void openSecurity(Session &session, const QString &mainPath);
    static int handOverMilliseconds() { return 5000; }
};

// --- a database the start cannot use ------------------------------------
// What the user reads when the start could not open or use the database
// at `where` (a file or a URL; a password is never shown): which one, what
// is wrong, that nothing was changed.
QString startProblem(const db::DbError &error, const QString &where);

// --- login --------------------------------------------------------------
struct LoginLists {
    QStringList users;     // login names in their order
    QStringList cashBoxes; // cash-box names by number
    QStringList years;     // fiscal years, ascending
    int highestYear = 0;   // 0 when there is none
};

struct LoginAttempt {
    QString year;
    QString cashBox;
    QString userName;
    QString password;
};

struct LoginOutcome {
    bool ok = false;
    QString message;       // the refusal, empty when ok
    QString focus;         // the control to focus after a refusal
    bool mainDbFailed = false; // the main database could not be opened: the path form follows
    bool endProgram = false;   // another copy of the program holds this computer's scratch database
    bool upgradePending = false; // the main database has steps only the upgrade screen runs
};

class LoginService {
public:
    static LoginLists lists(const Session &session);
    // The remembered user and cash box, and the restaurant name: the
    // database's name wins over the workstation's copy, which is written when
    // missing.
    static void rememberedInto(Session &session, QString *userName, QString *cashBox);
    // The whole login in its order; on success the session holds the user,
    // his levels, the year, the cash box and the main, log and scratch databases.
    static LoginOutcome login(Session &session, const QString &mainPath, const LoginAttempt &attempt);
    // The level checks' derivation happens in the security area; this opens
    // the shared databases that follow the main one.
    // Returns the schema steps the main and log databases still wait for.
    // `opening`, when given, holds the database being opened when one fails,
    // so the refusal names the file that is damaged (the log, not the main one).
    static QStringList openMain(Session &session, const QString &mainPath, QString *opening = nullptr);
};

// --- scratch database ------------------------------------------------------
class ScratchDatabase {
public:
    // Opens (creating on first use) the OS user's scratch database and holds
    // the lock that keeps a second copy of the program on this computer out.
    // Throws UserRefusal when another copy holds it.
    static void open(Session &session);
    static QString fileName();
    static void releaseLock(); // for tests
};

// --- working date ------------------------------------------------------------
struct WorkingDateState {
    bool managerMode = false;
    QString today;        // today's Jalali date
    QString managerDay;   // the marked day, or the "not set" text
    bool managerDaySet = false;
    // No day marked yet, and the user may change the settings: he may enter
    // on today's date after a warning, so the installation is not locked out.
    bool todayAllowed = false;
    bool canEnter() const { return !managerMode || managerDaySet || todayAllowed; }
};

class WorkingDate {
public:
    static WorkingDateState load(Session &session);
    static void refreshManagerDay(const Session &session, WorkingDateState &state);
    // The working date the enter button fixes; `confirmMismatch` is asked
    // when the marked day is not today. None when the user stays.
    static std::optional<QString> enter(Session &session, const WorkingDateState &state);
    static bool graphicalMainWindow(const Session &session);
};

// First start of an installation: a fiscal year for this year when there
// is none, so that the first login can proceed.
void ensureFirstYear(const Session &session);

// The restaurant has no name yet (a fresh installation) and the user may
// give it one: he is asked once the main window shows, so that SMS texts and
// printouts do not start with an empty name line.
bool asksForRestaurantName(const Session &session);

} // namespace tarvelo::app::shell
