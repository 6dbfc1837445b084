#include "app/shell/StartupService.h"
#include "app/security/AccessRights.h"
#include "app/security/UserService.h"
#include "app/settings/RestaurantName.h"
#include "app/settings/SoftwareSettings.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/Workstation.h"
#include "app/shell/WorkstationFiles.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/core/DataFolder.h"
#include "common/core/Reader.h"
#include "common/db/DbError.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/session/Session.h"
#include "common/ui/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QUrl>

#include <memory>

namespace tarvelo::app::shell {

QString startProblem(const db::DbError &e, const QString &where)
{
    QString shown = db::urlWithoutPassword(where);
    if (db::isPostgresUrl(where)) {
        // Which server, in the words a technician types: host, port and database.
        const QUrl url(where);
        shown = QStringLiteral("%1:%2/%3").arg(url.host().isEmpty() ? QStringLiteral("localhost") : url.host())
                    .arg(url.port(5432))
                    .arg(url.path().mid(1));
    }
    // Kept left to right inside the Persian sentence.
    shown = QChar(0x202A) + shown + QChar(0x202C);
    switch (e.kind()) {
    case db::DbError::Kind::Unreachable:
    case db::DbError::Kind::LostConnection: return texts::kServerUnreachable.arg(shown);
    case db::DbError::Kind::Damaged: return texts::kFileDamaged.arg(shown);
    case db::DbError::Kind::ReadOnly: {
        // A sound file in a folder that takes no writes: the folder is what to mend.
        const QString folder = db::isPostgresUrl(where) ? QString() : db::unwritableFolder(where);
        if (!folder.isEmpty())
            return texts::kFolderReadOnly.arg(QChar(0x202A) + folder + QChar(0x202C));
        return texts::kFileReadOnly.arg(shown);
    }
    case db::DbError::Kind::DiskFull: return texts::kFileFull.arg(shown);
    case db::DbError::Kind::Busy: return texts::kMainDbBusy;
    case db::DbError::Kind::Other:
        if (db::isPostgresUrl(where))
            return texts::kServerRefused.arg(shown);
        [[fallthrough]];
    default: return e.userText();
    }
}

namespace {
// Refuses a SQLite database whose pages are damaged or that takes no
// writes, before anything is written to it (DbError of that kind).
void refuseUnsound(const db::Database &d)
{
    const QString problem = d.healthProblem();
    if (problem.isEmpty())
        return;
    const db::DbError::Kind kind = problem == QLatin1String("readonly") ? db::DbError::Kind::ReadOnly
                                   : problem == QLatin1String("damaged") ? db::DbError::Kind::Damaged
                                                                         : db::DbError::Kind::Other;
    throw db::DbError(3146, problem + QStringLiteral(": ") + d.location(), kind);
}

// The workstation's own databases (path, scratch): no other workstation
// uses them, so they are brought up to date as they are opened, once they
// are found sound.
db::Database &openPrepared(Session &session, db::Role role, const QString &where)
{
    db::Database &d = session.connections.open(role, where);
    refuseUnsound(d);
    db::SchemaRegistry::instance().prepare(d);
    return d;
}

// The shared databases: created on a fresh data folder's first start, else
// only read; pending steps wait for the schema-upgrade screen and its backup
// question, so a login never writes to, or waits on, a database in use.
QStringList openShared(Session &session, db::Role role, const QString &where)
{
    db::Database &d = session.connections.open(role, where);
    refuseUnsound(d);
    return db::SchemaRegistry::instance().openForWork(d);
}
} // namespace

SplashState Splash::openPath(Session &session)
{
    const db::Database &pathDb = openPrepared(session, db::Role::Path, DataFolder::file(db::defaultFileName(db::Role::Path)));
    SplashState s;
    if (const auto row = PathStore::read(pathDb)) {
        s.hasPathRow = true;
        s.mainPath = row->path;
        // Recorded by an older start by its absolute name inside this folder:
        // named relative to it from now on, so a copy of the folder stays apart.
        const QString recorded = recordedMainPath(row->path);
        if (recorded != row->path.trimmed() && !QDir::isAbsolutePath(recorded)) {
            PathStore::storePath(pathDb, recorded);
            s.mainPath = recorded;
        }
        s.background = row->photoPath;
    }
    return s;
}

void Splash::openSecurity(Session &session, const QString &mainPath)
{
    openShared(session, db::Role::Security, locationOf(db::Role::Security, mainPath));
    session.restaurantName = settings::RestaurantName::load(session.security());
}

LoginLists LoginService::lists(const Session &session)
{
    const db::Database &security = session.security();
    LoginLists l;
    for (const QSqlRecord &r : security.rows(QStringLiteral("SELECT UserNameSecu FROM UserMaster ORDER BY UserNameSecu")))
        l.users << r.value(0).toString();
    for (const QSqlRecord &r : security.rows(QStringLiteral("SELECT NameSandogh FROM Res_tblSandogh ORDER BY NumSandogh")))
        l.cashBoxes << r.value(0).toString();
    for (const QSqlRecord &r : security.rows(QStringLiteral("SELECT YearAccount FROM tblYearAccRes ORDER BY YearAccount"))) {
        l.years << QString::number(r.value(0).toInt());
        l.highestYear = r.value(0).toInt();
    }
    return l;
}

void LoginService::rememberedInto(Session &session, QString *userName, QString *cashBox)
{
    if (userName && WorkstationFiles::exists(WorkstationFiles::lastUser()))
        *userName = WorkstationFiles::read(WorkstationFiles::lastUser());
    if (cashBox && WorkstationFiles::exists(WorkstationFiles::lastCashBox()))
        *cashBox = WorkstationFiles::read(WorkstationFiles::lastCashBox());
    // The workstation's copy only stands in when the database holds no name:
    // a rename made in the database reaches every workstation at its next start.
    if (!WorkstationFiles::exists(WorkstationFiles::restaurantName()))
        WorkstationFiles::write(WorkstationFiles::restaurantName(), session.restaurantName);
    else if (session.restaurantName.isEmpty())
        session.restaurantName = WorkstationFiles::read(WorkstationFiles::restaurantName());
}

QStringList LoginService::openMain(Session &session, const QString &recordedPath, QString *opening)
{
    const auto note = [&](const QString &where) {
        if (opening)
            *opening = where;
        return where;
    };
    if (recordedPath.trimmed().isEmpty())
        throw db::DbError(3044, QStringLiteral("No main database has been chosen"));
    // A bare file name is read inside the data folder.
    const QString mainPath = resolvedMainPath(recordedPath);
    // SQLite would create a missing file empty; only the data folder's own
    // main database may be made new (a fresh installation).
    if (!db::isPostgresUrl(mainPath) && !QFileInfo::exists(mainPath)
        && QFileInfo(mainPath).absoluteFilePath() != QFileInfo(DataFolder::file(db::defaultFileName(db::Role::Main))).absoluteFilePath())
        throw db::DbError(3044, QStringLiteral("The main database file is missing"));
    QStringList pending = openShared(session, db::Role::Main, note(mainPath));
    setCurrentMainPath(mainPath);
    pending += openShared(session, db::Role::Log, note(locationOf(db::Role::Log, mainPath)));
    note(QString());
    return pending;
}

LoginOutcome LoginService::login(Session &session, const QString &mainPath, const LoginAttempt &a)
{
    LoginOutcome out;
    const auto refuse = [&](const QString &message, const QString &focus) {
        out.message = message;
        out.focus = focus;
        return out;
    };
    if (a.year.trimmed().isEmpty())
        return refuse(texts::kNoYear, QStringLiteral("cmbSalMali"));
    // The year box takes digits; a text that is no year is refused by its name.
    const reader::CodeReading typedYear = reader::code(a.year, texts::kLblYear.mid(1));
    if (!typedYear.ok())
        return refuse(typedYear.refusal, QStringLiteral("cmbSalMali"));
    const qint64 year = typedYear.value;
    if (session.security().scalar(QStringLiteral("SELECT COUNT(*) FROM tblYearAccRes WHERE YearAccount = ?"), {year}).toInt() == 0)
        return refuse(texts::kYearNotCreated, QStringLiteral("cmbSalMali"));

    QString opening;
    try {
        out.upgradePending = !openMain(session, mainPath, &opening).isEmpty()
                             || !db::SchemaRegistry::instance().pending(session.security()).isEmpty();
    } catch (const db::DbError &e) {
        if (e.isBusy())
            return refuse(texts::kMainDbBusy, QString());
        // A server that does not answer, a damaged or read-only file: named,
        // with what is wrong; the login may be tried again.
        if (e.kind() != db::DbError::Kind::Other && e.kind() != db::DbError::Kind::Unique)
            return refuse(startProblem(e, opening.isEmpty() ? resolvedMainPath(mainPath) : opening), QString());
        out.mainDbFailed = true;
        return refuse(texts::kMainDbUnknown, QString());
    } catch (const AppError &) {
        out.mainDbFailed = true;
        return refuse(texts::kMainDbUnknown, QString());
    }

    // The cash box is a choice from the list, never a typed name.
    if (a.cashBox.isEmpty()
        || session.security().scalar(QStringLiteral("SELECT COUNT(*) FROM Res_tblSandogh WHERE NameSandogh = ?"), {a.cashBox}).toInt() == 0)
        return refuse(texts::kNoCashBox, QStringLiteral("cmbSandoq"));

    const security::LoginCheck check = security::UserService::checkLogin(session.security(), a.userName, a.password);
    switch (check.result) {
    case security::LoginResult::UnknownUser: return refuse(texts::kUnknownUser, QStringLiteral("txtUserName"));
    case security::LoginResult::WrongPassword: return refuse(texts::kWrongPassword, QStringLiteral("txtPassword"));
    case security::LoginResult::Disabled: return refuse(texts::kUserOff, QString());
    case security::LoginResult::Ok: break;
    }

    session.fiscalYear = QString::number(year);
    session.cashBox = a.cashBox;
    session.cashBoxCode = session.security()
                              .scalar(QStringLiteral("SELECT NumSandogh FROM Res_tblSandogh WHERE NameSandogh = ? ORDER BY NumSandogh"),
                                      {a.cashBox})
                              .toInt();
    session.userName = check.user->loginName;
    session.userCode = check.user->code;
    session.access = security::AccessRights::load(session.security(), session.userCode);

    WorkstationFiles::write(WorkstationFiles::lastUser(), a.userName);
    WorkstationFiles::write(WorkstationFiles::lastCashBox(), a.cashBox);
    try {
        ScratchDatabase::open(session);
    } catch (const UserRefusal &r) {
        out.endProgram = true;
        return refuse(r.text(), QString());
    } catch (const db::DbError &e) {
        // Without its scratch database the program cannot work: it ends.
        out.endProgram = true;
        return refuse(ui::Messages::errorText(e.number(), QStringLiteral(" CreateDatabaseX "), startProblem(e, ScratchDatabase::fileName())),
                      QString());
    } catch (const AppError &e) {
        out.endProgram = true;
        return refuse(ui::Messages::errorText(e.number(), QStringLiteral(" CreateDatabaseX "), e.description()), QString());
    }
    out.ok = true;
    return out;
}

// --- scratch ------------------------------------------------------------------

namespace {
std::unique_ptr<QLockFile> &scratchLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}
} // namespace

QString ScratchDatabase::fileName() { return QDir(WorkstationFiles::folder()).filePath(db::defaultFileName(db::Role::Scratch)); }

void ScratchDatabase::open(Session &session)
{
    QDir().mkpath(WorkstationFiles::folder());
    if (!scratchLock()) {
        auto lock = std::make_unique<QLockFile>(fileName() + QStringLiteral(".lock"));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0))
            throw UserRefusal(texts::kAlreadyRunning);
        scratchLock() = std::move(lock);
    }
    // A file whose table creation was interrupted is completed, not left short.
    openPrepared(session, db::Role::Scratch, fileName());
}

void ScratchDatabase::releaseLock() { scratchLock().reset(); }

// --- working date -----------------------------------------------------------------

WorkingDateState WorkingDate::load(Session &session)
{
    WorkingDateState s;
    const db::Database &main = session.main();
    if (const auto row = main.row(QStringLiteral("SELECT chk25 FROM Res_tblSetSoft"))) {
        if (!row->value(0).isNull())
            session.settings.set(settings::keys::WorkingDayByManager, row->value(0).toInt() != 0 ? 1 : 0);
    }
    s.managerMode = session.settings.flag(settings::keys::WorkingDayByManager);
    s.today = calendar::dateToJalali(Clock::current().today());
    if (s.managerMode)
        refreshManagerDay(session, s);
    return s;
}

void WorkingDate::refreshManagerDay(const Session &session, WorkingDateState &s)
{
    const QVariant day = session.main().scalar(QStringLiteral("SELECT DateDay FROM Tal_Taqvim WHERE SaleMali = ? AND chkRozColse = 1"),
                                               {session.fiscalYear.toInt()});
    s.managerDaySet = day.isValid() && !day.isNull();
    s.managerDay = s.managerDaySet ? day.toString() : texts::kNotSet;
    s.todayAllowed = !s.managerDaySet && session.access.allows(settings::kSettingsFeature, 4);
}

std::optional<QString> WorkingDate::enter(Session &session, const WorkingDateState &s)
{
    if (s.managerMode && !s.managerDaySet) {
        if (!s.todayAllowed || !ui::Messages::question(texts::kNoWorkingDayUseToday, false))
            return std::nullopt;
        session.workingDate = s.today;
    } else if (s.managerMode) {
        if (s.today != s.managerDay && !ui::Messages::question(texts::kDateMismatch, false, ui::Messages::Kind::Error))
            return std::nullopt;
        session.workingDate = s.managerDay;
    } else {
        session.workingDate = s.today;
    }
    return session.workingDate;
}

bool WorkingDate::graphicalMainWindow(const Session &session)
{
    return settings::SoftwareSettings::graphicalMainWindow(session.main());
}

void ensureFirstYear(const Session &session)
{
    const db::Database &security = session.security();
    if (security.scalar(QStringLiteral("SELECT COUNT(*) FROM tblYearAccRes")).toInt() > 0)
        return;
    int y = 0, m = 0, d = 0;
    calendar::dateToJalali(Clock::current().today(), &y, &m, &d);
    // With its first and last day, as the register enters every later year:
    // reports open on the working year's bounds. Another workstation starting
    // at the same time may have entered it meanwhile.
    db::inTransaction(security, openWrite(OpenWrite::FirstYear), [&] {
        db::lockTable(security, QStringLiteral("tblYearAccRes"));
        if (security.scalar(QStringLiteral("SELECT COUNT(*) FROM tblYearAccRes")).toInt() > 0)
            return;
        db::enterYear(security, y, QString::number(y) + QStringLiteral("/01/01"), calendar::jalaliYearEnd(y));
    });
}

bool asksForRestaurantName(const Session &session)
{
    // Storing the name needs the edit level of its command's feature.
    return session.restaurantName.trimmed().isEmpty() && session.access.allows(settings::kRestaurantNameFeature, 4);
}

} // namespace tarvelo::app::shell
