#pragma once
// Users of the security database: listing, the login's check, saving with
// its checks, deleting, and the user's own name and password change.
#include "common/db/Database.h"
#include "common/db/RowStamp.h"
#include "common/session/AccessLevels.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::app::security {

struct UserRecord {
    int code = 0;         // MasterID
    QString fullName;     // UserNameMaster
    QVariant companyId;   // R_CompanyId
    QString loginName;    // UserNameSecu
    QString groupName;    // GroupNameSecu
    int groupCode = 0;    // R_GroupCode
    bool off = false;             // UserOff
    bool noChangePassword = false; // UserNoChangePas
    bool admin = false;           // UserAdminSecu
    // The user's version from the read that gave him, for his edit or delete.
    std::optional<db::Loaded> version;
};

// What the users screen's fields hold when it saves.
struct UserInput {
    QString fullName;
    QString companyId; // as typed or picked; empty for none
    QString loginName;
    QString groupName;
    QString password;       // empty in both boxes while editing: keep the stored one
    QString passwordRepeat;
    bool off = false;
    bool noChangePassword = false;
    bool admin = false;
};

// A check that failed: the message, the control to focus, and how to show it.
struct Problem {
    QString message;
    QString field;
    bool warning = true;        // warning icon, else the error icon
    bool clearPasswords = false;
};

enum class LoginResult { Ok, UnknownUser, WrongPassword, Disabled };

struct LoginCheck {
    LoginResult result = LoginResult::UnknownUser;
    std::optional<UserRecord> user; // found by name (also when refused afterwards)
    // The login form's message for a refusal; empty when Ok.
    QString message() const;
};

// The own-password form's boxes.
struct OwnChange {
    QString currentName;     // txtFealiName
    QString newName;         // txtGadidName; empty keeps the current name
    QString currentPassword; // txtFealiKalame
    QString newPassword;     // txtGadidKalameh
    QString repeat;          // txtTekrarKalame
};

class UserService {
public:
    // The programmer login that nobody else may take and nobody may delete.
    static QString reservedName();
    static bool isReservedName(const QString &loginName);
    // The form under which login names must be unique: surrounding blanks
    // dropped, Arabic ي/ك read as Persian ی/ک, letter case ignored.
    static QString loginKey(const QString &loginName);

    // Users ordered by login name; never the password column.
    static QVector<UserRecord> list(const db::Database &security);
    static std::optional<UserRecord> find(const db::Database &security, int code);
    // The user with exactly this login name (the first in login-name order),
    // else the only one whose name has the same loginKey.
    static std::optional<UserRecord> findByLoginName(const db::Database &security, const QString &loginName);

    // The login's check, in its order: name, password, disabled user.
    static LoginCheck checkLogin(const db::Database &security, const QString &userName, const QString &password);
    // The user code when name and password match and the user is not disabled.
    static std::optional<int> verifyLogin(const db::Database &security, const QString &userName, const QString &password);
    // True when `password` is the stored password of user `code` (screen lock).
    static bool checkPassword(const db::Database &security, int code, const QString &password);

    // The users screen's save checks, in its order, plus the uniqueness of
    // the login name. `editing` is the user being edited, none when adding;
    // `currentUserName` is the logged-in user's login name.
    static std::optional<Problem> validate(const db::Database &security, const UserInput &input,
                                           std::optional<int> editing, const QString &currentUserName);
    // Adds a user after `validate` (refusing with its message) and the
    // edit-level check of the administration feature. Returns his code.
    static int add(const db::Database &security, const AccessLevels &access, const UserInput &input,
                   const QString &currentUserName);
    // Saves user `code` as the screen loaded him (`loaded`, stampOf(code)):
    // checked as add, and one another workstation changed or deleted since
    // is refused.
    static void update(const db::Database &security, const AccessLevels &access, int code, const UserInput &input,
                       const QString &currentUserName, const db::Loaded &loaded);
    // Deletes the user and his access tree; the reserved login is refused,
    // and a user changed since `loaded` as update does.
    static void remove(const db::Database &security, const AccessLevels &access, int code, const db::Loaded &loaded);
    // The stamp of the user row as a screen shows and writes it, taken before it reads it.
    static db::Loaded stampOf(const db::Database &security, int code);

    // The own-password form's save checks, in its order, plus the rules of
    // login names (reserved, unique) for a new name.
    static std::optional<Problem> validateOwnChange(const db::Database &security, int userCode, const OwnChange &change);
    // Writes the new name and password of user `userCode` and renames his
    // order-settings rows in `main` (when that table exists). Returns the
    // login name the user has now.
    static QString changeOwn(const db::Database &security, const db::Database *main, const AccessLevels &access,
                             int userCode, const OwnChange &change);
};

} // namespace tarvelo::app::security
