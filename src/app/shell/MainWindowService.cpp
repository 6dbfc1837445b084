#include "app/shell/MainWindowService.h"
#include "app/settings/SoftwareSettings.h"
#include "app/shell/ShellTexts.h"
#include "app/shell/Workstation.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/db/Schema.h"
#include "common/session/Session.h"

#include <QFileInfo>
#include <QSqlField>

namespace tarvelo::app::shell {

StartupReport MainWindowService::start(Session &session)
{
    StartupReport report;
    const db::Database &main = session.main();
    settings::SoftwareSettings::loadCache(main, session.settings);

    if (session.settings.flag(settings::keys::CentralCallerId)) {
        session.settings.set(callerIdUnavailableKey(), 0);
        const QString where = locationOf(db::Role::CallerId, currentMainPath());
        try {
            if (!db::isPostgresUrl(where) && !QFileInfo::exists(where))
                throw AppError(errors::FileNotFound, where);
            session.connections.open(db::Role::CallerId, where);
        } catch (const AppError &) {
            report.messages << texts::kCallerIdFilesMissing;
            session.settings.set(callerIdUnavailableKey(), 1);
        }
    }

    if (!main.tableExists(QStringLiteral("tbl_SetSMS"))) {
        report.messages << texts::kSmsNotSet;
        return report;
    }
    const auto sms = main.row(QStringLiteral("SELECT * FROM tbl_SetSMS"));
    if (!sms) {
        report.messages << texts::kSmsNotSet;
        return report;
    }
    for (int i = 0; i < sms->count(); ++i) {
        const QString column = sms->fieldName(i);
        if (column.compare(QLatin1String("AddressDataBase"), Qt::CaseInsensitive) == 0)
            continue;
        if (!sms->isNull(i)) // a null column keeps what the cache held
            session.settings.set(column, sms->value(i));
    }
    const QString address = sms->value(QStringLiteral("AddressDataBase")).toString().trimmed();
    // Opened or not, the queue it names is one of the program's databases.
    if (address != db::defaultFileName(db::Role::Sms))
        DataFolder::nameDatabase(address);
    // With sending off nothing is queued by itself: a queue that cannot be
    // opened is said by the SMS screens when they are used, not at every start.
    const bool sending = sms->value(QStringLiteral("chkOnSMS")).toBool();
    if (address == db::defaultFileName(db::Role::Sms)) {
        // The queue a new installation names by its bare file name: the data
        // folder's own (or the main server's), made from the registry the first time.
        try {
            db::SchemaRegistry::instance().openForWork(
                session.connections.open(db::Role::Sms, locationOf(db::Role::Sms, currentMainPath())));
        } catch (const std::exception &) {
            if (sending)
                report.messages << texts::kSmsFilesMissing;
        }
        return report;
    }
    try {
        // A file that is not there is reported, never created empty.
        if (address.isEmpty() || (!db::isPostgresUrl(address) && !QFileInfo::exists(address)))
            throw AppError(errors::FileNotFound, address);
        session.connections.open(db::Role::Sms, address);
    } catch (const AppError &) {
        // A server that refuses the login is not a missing file.
        if (sending)
            report.messages << (db::isPostgresUrl(address) ? texts::kSmsLoginRefused : texts::kSmsFilesMissing);
    }
    return report;
}

QStringList MainWindowService::sharedDatabaseFiles(const Session &session)
{
    QStringList out;
    // A role not open, or a table not there, names nothing.
    const auto tryRead = [](const auto &read) {
        try {
            read();
        } catch (const std::exception &) {
        }
    };
    tryRead([&] {
        if (const auto path = PathStore::read(session.database(db::Role::Path)))
            out << resolvedMainPath(path->path);
    });
    tryRead([&] {
        const db::Database &main = session.main();
        if (!main.tableExists(QStringLiteral("tbl_SetSMS")))
            return;
        const QString address = main.scalar(QStringLiteral("SELECT AddressDataBase FROM tbl_SetSMS")).toString().trimmed();
        // The bare default name is the data folder's own queue, a database of the folder already.
        if (!address.isEmpty() && address != db::defaultFileName(db::Role::Sms))
            out << address;
    });
    return out;
}

QStringList MainWindowService::noteTitles(const Session &session)
{
    QStringList titles;
    const db::Database &main = session.main();
    if (!main.tableExists(QStringLiteral("tblNote")))
        return titles;
    const auto rows = main.rows(QStringLiteral("SELECT TitrNote FROM tblNote WHERE RakedNote = 0 AND chkInCheck = 1 "
                                               "ORDER BY DateAlarm, HourAlarm LIMIT 8"));
    for (const QSqlRecord &r : rows)
        titles << r.value(0).toString();
    return titles;
}

QStringList MainWindowService::statusPanels(const Session &session)
{
    // The first panel names the database this program works on: a copied
    // data folder, or a server, is told apart at a glance.
    return {session.connections.has(db::Role::Main) ? session.main().location() : QString(),
            texts::kPanelPayables,
            texts::kPanelYear + session.fiscalYear,
            texts::kPanelUser + QStringLiteral("  ") + session.userName,
            texts::kPanelCashBox + QStringLiteral("  ") + session.cashBox,
            QString(),
            session.workingDate};
}

QString BackgroundPicture::choose(Session &session, const QString &current, const std::optional<QString> &chosen)
{
    const db::Database &pathDb = session.database(db::Role::Path);
    // One of the program's databases is no picture: nothing changes.
    if (chosen && DataFolder::isDatabaseFile(*chosen))
        return current;
    if (!current.isEmpty()) {
        if (!chosen) {
            // Cancelled while a picture is recorded: a single blank names no
            // file; the picture on show stays.
            PathStore::storePhotoPath(pathDb, QStringLiteral(" "));
            return current;
        }
        PathStore::storePhotoPath(pathDb, *chosen);
        return *chosen;
    }
    const QString name = chosen.value_or(QString());
    PathStore::storePhotoPath(pathDb, name);
    return name;
}

} // namespace tarvelo::app::shell
