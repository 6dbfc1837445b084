/*
 * Reads, checks and writes the users in UserMaster, and decides whether a login or password is
 * right. Names are compared by a key that ignores letter case and the two forms of some letters,
 * so rows with different spellings can still clash. Adding and updating share one path: grant,
 * transaction, version check, validation, write. Validation is public too, so a screen can show a
 * problem early, but it runs again inside the transaction, where it counts. A user's change of his
 * own name and password has its own right and checks, and may also rename his order settings in
 * the main database.
 */
#include "app/security/UserService.h"
#include "app/security/Features.h"
#include "app/security/Passwords.h"
#include "app/security/SecurityTexts.h"
#include "app/schema/SecurityTables.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/db/DbError.h"
#include "common/db/WholeNumbers.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"

namespace tarvelo::app::security {

namespace {

// What the users screen shows and writes of a user, the password's hash too:
// a new password set elsewhere is not written over either.
const QStringList kStampedUserColumns{QStringLiteral("UserNameMaster"),  QStringLiteral("R_CompanyId"),   QStringLiteral("UserNameSecu"),
                                      QStringLiteral("GroupNameSecu"),   QStringLiteral("R_GroupCode"),   QStringLiteral("UserOff"),
                                      QStringLiteral("UserNoChangePas"), QStringLiteral("UserAdminSecu"), QStringLiteral("PasswordSecu")};
// Reads one user's stamped columns by MasterID; stampOf and the checks before a write use this
// same statement, so their versions can be compared.
const QString kStampedUser = db::stampedRowRead(QStringLiteral("UserMaster"), kStampedUserColumns, QStringLiteral("MasterID"));

// A user as read, with the columns of his version (the hash goes no further than it).
const QString kUserColumns = QStringLiteral("MasterID, ") + kStampedUserColumns.join(QStringLiteral(", "));

// Writing users needs the edit level, removing one needs full access.
const WriteRight kUserWrite{"app.Users.write", feature::Administration, level::Edit, texts::kRefuseEditRecords};
const WriteRight kUserRemove{"app.Users.remove", feature::Administration, level::Full, texts::kRefuseDeleteRecords};
// A user's own name and password, from his own password form.
const WriteRight kOwnChange{"app.Users.changeOwn", feature::OwnPassword, level::Edit, texts::kRefuseEditRecords};

// Shown when a login name is already another user's.
const QString kMsgLoginNameTaken = QStringLiteral("این نام کاربری قبلاً برای کاربر دیگری تعریف شده است");

// Reads by column name, so a query passed here must select everything in kUserColumns.
UserRecord toUser(const QSqlRecord &r)
{
    UserRecord u;
    u.code = r.value(QStringLiteral("MasterID")).toInt();
    u.fullName = r.value(QStringLiteral("UserNameMaster")).toString();
    // Kept as a variant, so a missing company code (NULL) stays distinct from 0.
    u.companyId = r.value(QStringLiteral("R_CompanyId"));
    u.loginName = r.value(QStringLiteral("UserNameSecu")).toString();
    u.groupName = r.value(QStringLiteral("GroupNameSecu")).toString();
    u.groupCode = r.value(QStringLiteral("R_GroupCode")).toInt();
    u.off = r.value(QStringLiteral("UserOff")).toInt() != 0;
    u.noChangePassword = r.value(QStringLiteral("UserNoChangePas")).toInt() != 0;
    u.admin = r.value(QStringLiteral("UserAdminSecu")).toInt() != 0;
    // The password hash counts towards the version but is not copied into a field of the record.
    u.version = db::listedVersion(r, kStampedUserColumns);
    return u;
}

// A user who does not exist gives an empty string, which passwordMatches accepts for an empty
// password. Callers therefore have to find the user first, as checkLogin and validateOwnChange do.
QString storedHash(const db::Database &security, int code)
{
    return security.scalar(QStringLiteral("SELECT PasswordSecu FROM UserMaster WHERE MasterID = ?"), {code}).toString();
}

// Another user (not `except`) whose login name has the same key.
bool nameTaken(const db::Database &security, const QString &loginName, std::optional<int> except)
{
    // Keys are worked out here for every stored name, so rows count as clashing by today's rule
    // for keys, whatever their UserNameKey column holds.
    const QString key = UserService::loginKey(loginName);
    const auto rows = security.rows(QStringLiteral("SELECT MasterID, UserNameSecu FROM UserMaster"));
    for (const QSqlRecord &r : rows) {
        // Without this an edited user would clash with his own row and could not be saved under
        // the same name.
        if (except && r.value(0).toInt() == *except)
            continue;
        if (UserService::loginKey(r.value(1).toString()) == key)
            return true;
    }
    return false;
}

std::optional<int> groupCodeByName(const db::Database &security, const QString &name)
{
    // Should two groups share a name, the order by code makes the lowest code the answer each
    // time.
    const QVariant v = security.scalar(QStringLiteral("SELECT GroupCode FROM tbl_Group WHERE GroupName = ? ORDER BY GroupCode"), {name});
    // An invalid value means no such group, so the caller can tell that apart from a real code.
    if (!v.isValid() || v.isNull())
        return std::nullopt;
    return v.toInt();
}

reader::CodeReading companyCode(const QString &typed)
{
    // The upper limit is the range of the column itself, so a code too large for it is turned down
    // on reading and not by the database.
    return reader::code(typed, QStringLiteral("كد شركت"), false,
                        db::wholeRange(db::Role::Security, QStringLiteral("UserMaster"), QStringLiteral("R_CompanyId")).most);
}

QVariant companyValue(const QString &typed)
{
    // The company code as its box reads it, at most what its column holds;
    // an empty box stores no code.
    const reader::CodeReading r = companyCode(typed);
    // A typed NULL, so an empty box is stored as no company and not as company 0.
    if (r.ok() && r.empty)
        return QVariant(QMetaType(QMetaType::LongLong));
    // Input that cannot be read as a code is refused here with the reader's own message.
    return qlonglong(r.orRefuse());
}

// The unique key index decides between two workstations that both found a
// name free: the later save gets the same refusal as the check.
template <class Write> auto refuseTakenName(Write write)
{
    // The whole transaction runs inside the try, so a clash is caught wherever in it the database
    // reports one.
    try {
        return write();
    } catch (const db::DbError &e) {
        // Every unique violation raised by `write` is reported as a taken login name, so a write
        // wrapped here should not be able to break some other unique index.
        if (e.isUniqueViolation())
            throw UserRefusal(kMsgLoginNameTaken);
        throw;
    }
}

} // namespace

QString LoginCheck::message() const
{
    switch (result) {
    case LoginResult::Ok:
        return {};
    case LoginResult::UnknownUser:
        return texts::kLoginUnknownUser;
    case LoginResult::WrongPassword:
        return texts::kLoginWrongPassword;
    case LoginResult::Disabled:
        return texts::kLoginUserOff;
    }
    // Reached only for a value outside the cases above, and gives no message.
    return {};
}

QString UserService::reservedName() { return texts::kReservedName; }

QString UserService::loginKey(const QString &loginName)
{
    // The key comes from the schema code, so the check, the stored UserNameKey and the lookup all
    // follow one rule.
    return schema::loginNameKey(loginName);
}

// Compared by key, so a variant spelling of the reserved name is recognised as well.
bool UserService::isReservedName(const QString &loginName) { return loginKey(loginName) == loginKey(reservedName()); }

QVector<UserRecord> UserService::list(const db::Database &security)
{
    QVector<UserRecord> out;
    // %1 takes the columns and %2 the Persian sort expression; MasterID fixes the order of equal
    // names.
    const auto rows = security.rows(QStringLiteral("SELECT %1 FROM UserMaster ORDER BY %2, MasterID")
                                        .arg(kUserColumns, security.persianOrder(QStringLiteral("UserNameSecu"))));
    for (const QSqlRecord &r : rows)
        out << toUser(r);
    return out;
}

std::optional<UserRecord> UserService::find(const db::Database &security, int code)
{
    const auto r = security.row(QStringLiteral("SELECT %1 FROM UserMaster WHERE MasterID = ?").arg(kUserColumns), {code});
    if (!r)
        return std::nullopt;
    return toUser(*r);
}

std::optional<UserRecord> UserService::findByLoginName(const db::Database &security, const QString &loginName)
{
    // Reads all users, because the fallback below has to compare keys across the whole table.
    const auto users = list(security);
    for (const UserRecord &u : users)
        if (u.loginName == loginName)
            return u;
    // Names are unique by their key, so a name typed in another letter case
    // (or with the other form of ی/ک) still finds its one user.
    const QString key = loginKey(loginName);
    // With users "Ali" and "ALI", typing "Ali" finds the first by exact match, while "ali" fits
    // both by key and finds nobody. With only "Ali" stored, "ali" finds him.
    std::optional<UserRecord> found;
    for (const UserRecord &u : users) {
        if (loginKey(u.loginName) != key)
            continue;
        if (found)
            return std::nullopt; // older rows that differ only so: ambiguous
        found = u;
    }
    return found;
}

LoginCheck UserService::checkLogin(const db::Database &security, const QString &userName, const QString &password)
{
    LoginCheck c;
    // The user is filled in even when the result is a refusal, so callers must test the result and
    // not the presence of a user.
    c.user = findByLoginName(security, userName);
    if (!c.user) {
        c.result = LoginResult::UnknownUser;
        return c;
    }
    // The password is tested before the disabled mark, so only someone who knows the password
    // learns that the account is switched off.
    if (!passwordMatches(storedHash(security, c.user->code), password))
        c.result = LoginResult::WrongPassword;
    else if (c.user->off)
        c.result = LoginResult::Disabled;
    else
        c.result = LoginResult::Ok;
    return c;
}

std::optional<int> UserService::verifyLogin(const db::Database &security, const QString &userName, const QString &password)
{
    const LoginCheck c = checkLogin(security, userName, password);
    if (c.result != LoginResult::Ok)
        return std::nullopt;
    // The result is Ok only when a user was found, so c.user has a value here.
    return c.user->code;
}

bool UserService::checkPassword(const db::Database &security, int code, const QString &password)
{
    const auto r = security.row(QStringLiteral("SELECT PasswordSecu FROM UserMaster WHERE MasterID = ?"), {code});
    // A missing user fails even with an empty password, because the row is tested first. The
    // disabled mark is not looked at; this answers only whether the password fits, which is what
    // the screen lock asks.
    return r && passwordMatches(r->value(0).toString(), password);
}

std::optional<Problem> UserService::validate(const db::Database &security, const UserInput &input,
                                             std::optional<int> editing, const QString &currentUserName)
{
    // Checks run in a fixed order and stop at the first problem, so the user sees one message at a
    // time. The second value of a Problem names the control it concerns.
    if (input.fullName.isEmpty())
        return Problem{texts::kMsgNoFullName, QStringLiteral("cmdName")};
    if (input.loginName.isEmpty())
        return Problem{texts::kMsgNoLoginName, QStringLiteral("txtUserName")};
    // The reserved user alone may edit his own record or give out the reserved name.
    const bool actorIsProgrammer = isReservedName(currentUserName);
    if (editing) {
        // The stored name is tested and not the typed one; otherwise typing a different name over
        // the reserved one would get round the refusal.
        const auto stored = find(security, *editing);
        if (stored && isReservedName(stored->loginName) && !actorIsProgrammer)
            return Problem{texts::kMsgUserNotEditable, QStringLiteral("txtUserName")};
    }
    // Taking the reserved name is refused when adding and when renaming.
    if (isReservedName(input.loginName) && !actorIsProgrammer)
        return Problem{texts::kMsgReservedName, QStringLiteral("txtUserName")};
    // When editing, the user's own row is left out, so an unchanged name passes.
    if (nameTaken(security, input.loginName, editing))
        return Problem{kMsgLoginNameTaken, QStringLiteral("txtUserName")};
    // Two empty boxes are equal and pass; for an edited user that means the password stays as it
    // is.
    if (input.password != input.passwordRepeat)
        return Problem{texts::kMsgPasswordsDiffer, QStringLiteral("txtPasword"), true, true};
    // The group is chosen by name and may have been deleted or renamed since the list was filled.
    if (!groupCodeByName(security, input.groupName))
        return Problem{texts::kMsgGroupUnknown, QStringLiteral("cmbGroup")};
    return std::nullopt;
}

namespace {
// add (no `editing`, no `loaded`) and update share their checks.
int writeUser(const db::Database &security, const AccessLevels &access, const UserInput &input,
              std::optional<int> editing, const QString &currentUserName, const db::Loaded *loaded)
{
    const Grant grant = access.grant(kUserWrite);
    // The translation of a taken name sits outside the transaction, so the error has already left
    // the transaction when it becomes a refusal.
    return refuseTakenName([&] { return db::inTransaction(security, grant, [&]() -> int {
        if (editing) {
            // Locked before the comparison and the name check, so no other workstation can change
            // a user between those and the write.
            db::lockTable(security, QStringLiteral("UserMaster"));
            // `loaded` must not be null when `editing` is set; update passes both and add neither.
            db::refuseIfChanged(security, *loaded, kStampedUser, {*editing});
        }
        // Runs again on the data as it is now, since a screen may have validated some time ago.
        if (const auto p = UserService::validate(security, input, editing, currentUserName))
            throw UserRefusal(p->message);
        // Has a value, because validate has just refused an unknown group within the same
        // transaction.
        const int groupCode = *groupCodeByName(security, input.groupName);
        // The name and its key are written together, as are the group's name and code; one without
        // the other would leave the row contradicting itself.
        db::ColumnValues values = {
            {QStringLiteral("UserNameMaster"), input.fullName},
            {QStringLiteral("R_CompanyId"), companyValue(input.companyId)},
            {QStringLiteral("UserNameSecu"), input.loginName},
            {QStringLiteral("UserNameKey"), UserService::loginKey(input.loginName)},
            {QStringLiteral("GroupNameSecu"), input.groupName},
            {QStringLiteral("R_GroupCode"), groupCode},
            {QStringLiteral("UserOff"), input.off ? 1 : 0},
            {QStringLiteral("UserNoChangePas"), input.noChangePassword ? 1 : 0},
            {QStringLiteral("UserAdminSecu"), input.admin ? 1 : 0},
        };
        // A new user always gets a hash (of the empty password too); an
        // edited one keeps his password unless a new one was typed.
        const bool newPassword = !editing || !input.password.isEmpty();
        // Editing with an empty password box leaves PasswordSecu out of the update, so the stored
        // hash stays. Adding with an empty box stores the hash of the empty password.
        if (newPassword)
            values.append({QStringLiteral("PasswordSecu"), passwordHash(input.password)});
        if (!editing)
            return int(security.insert(QStringLiteral("UserMaster"), values, QStringLiteral("MasterID")));
        // No row changed means the user no longer exists; the exception abandons the transaction.
        if (security.update(QStringLiteral("UserMaster"), values, QStringLiteral("MasterID = ?"), {*editing}) == 0)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
        return *editing;
    }); });
}
} // namespace

int UserService::add(const db::Database &security, const AccessLevels &access, const UserInput &input,
                     const QString &currentUserName)
{
    return writeUser(security, access, input, std::nullopt, currentUserName, nullptr);
}

void UserService::update(const db::Database &security, const AccessLevels &access, int code, const UserInput &input,
                         const QString &currentUserName, const db::Loaded &loaded)
{
    writeUser(security, access, input, code, currentUserName, &loaded);
}

// Take this before reading the user: a change made between the two then causes a refusal and is
// not overwritten.
db::Loaded UserService::stampOf(const db::Database &security, int code) { return db::loadedVersion(security, kStampedUser, {code}); }

void UserService::remove(const db::Database &security, const AccessLevels &access, int code, const db::Loaded &loaded)
{
    const Grant grant = access.grant(kUserRemove);
    db::inTransaction(security, grant, [&] {
        db::lockTable(security, QStringLiteral("UserMaster"));
        // A user edited elsewhere since he was shown is not deleted on the strength of old data.
        db::refuseIfChanged(security, loaded, kStampedUser, {code});
        const auto user = find(security, code);
        // Nothing left to delete counts as done, without an error.
        if (!user)
            return;
        // Tested on the stored name, inside the transaction, and for every caller.
        if (isReservedName(user->loginName))
            throw UserRefusal(texts::kMsgUserNotDeletable);
        // The tree rows go in the same transaction as the user, so neither is left without the
        // other. Only this program's rows are removed.
        security.exec(QStringLiteral("DELETE FROM UserMasterSub WHERE R_UserMaster = ? AND CodeSoftWare = ?"), {code, kSoftwareCode});
        security.exec(QStringLiteral("DELETE FROM UserMaster WHERE MasterID = ?"), {code});
    });
}

std::optional<Problem> UserService::validateOwnChange(const db::Database &security, int userCode, const OwnChange &change)
{
    // The empty boxes are tested first, as that needs no database.
    if (change.newPassword.isEmpty())
        return Problem{texts::kMsgNoNewPassword, QStringLiteral("txtGadidKalameh"), false};
    if (change.repeat.isEmpty())
        return Problem{texts::kMsgNoRepeat, QStringLiteral("txtTekrarKalame"), false};
    // The name must match the stored one exactly here, letter case included, unlike at login. The
    // user is tested first, so the hash is read only for one who exists.
    const auto user = find(security, userCode);
    if (!user || user->loginName != change.currentName
        || !passwordMatches(storedHash(security, userCode), change.currentPassword))
        return Problem{texts::kMsgWrongCurrent, QStringLiteral("txtFealiName"), false};
    if (change.newPassword != change.repeat)
        return Problem{texts::kMsgRepeatDiffers, QStringLiteral("txtGadidKalameh"), false};
    // An empty new name means the name stays and only the password changes.
    const QString newName = change.newName.isEmpty() ? change.currentName : change.newName;
    // An unchanged name skips the name checks, so the reserved user can change his password.
    // Changing only the letter case, "ali" to "Ali", does go through them but does not clash with
    // his own row.
    if (newName != user->loginName) {
        if (isReservedName(newName) && !isReservedName(user->loginName))
            return Problem{texts::kMsgReservedName, QStringLiteral("txtGadidName"), false};
        if (nameTaken(security, newName, userCode))
            return Problem{kMsgLoginNameTaken, QStringLiteral("txtGadidName"), false};
    }
    return std::nullopt;
}

QString UserService::changeOwn(const db::Database &security, const db::Database *main, const AccessLevels &access,
                               int userCode, const OwnChange &change)
{
    const Grant grant = access.grant(kOwnChange);
    // Same rule as in validateOwnChange, so the name checked and the name written are the same.
    const QString newName = change.newName.isEmpty() ? change.currentName : change.newName;
    // The settings are touched only when a valid main database is given, the name really changes
    // and the table exists; a change of password alone opens no transaction on the main database.
    const bool renameSettings = main && main->isValid() && newName != change.currentName
                                && main->tableExists(QStringLiteral("Res_tblSefareshSet"));
    // The order settings are renamed inside a transaction that commits only
    // after the user row is written, so a failure leaves both as they were.
    std::optional<db::Transaction> mainTx;
    if (renameSettings) {
        // currentName has not been checked yet at this point. If the validation below refuses it,
        // the exception leaves mainTx uncommitted and the rename of the settings is undone.
        mainTx.emplace(*main, grant);
        main->exec(QStringLiteral("UPDATE Res_tblSefareshSet SET R_Name = ? WHERE R_Name = ?"), {newName, change.currentName});
    }
    refuseTakenName([&] { db::inTransaction(security, grant, [&] {
        // Validated inside the transaction, so a refusal ends it before anything is written to the
        // user row.
        if (const auto p = validateOwnChange(security, userCode, change))
            throw UserRefusal(p->message);
        // The key has to change together with the name, since the unique index watches the key.
        security.exec(QStringLiteral("UPDATE UserMaster SET UserNameSecu = ?, UserNameKey = ?, PasswordSecu = ? WHERE MasterID = ?"),
                      {newName, loginKey(newName), passwordHash(change.newPassword), userCode});
    }); });
    // Comes last: by now the user row is committed in the security database. Committing earlier
    // could leave settings under a name the user never got.
    if (mainTx)
        mainTx->commit();
    // The name now in force, which equals the old one when no new name was typed.
    return newName;
}

} // namespace tarvelo::app::security
