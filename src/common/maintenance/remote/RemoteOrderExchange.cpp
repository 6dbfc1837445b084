/*
 * Uses a shared folder as a two-way mailbox: the menu goes out as a file plus a marker, and order
 * files come in, at most one per call. An order's state is kept in its file name: a waiting file
 * is renamed to a claim, then deleted once stored, given a .bad name when a line is refused, or
 * given its own name back when the import cannot finish. Claims left by an earlier process return
 * through recoverClaims. Storing and printing are functions installed from outside, so the store
 * must be set before an import can succeed. Those two functions and the claim counter are shared
 * by the whole process.
 */
#include "common/maintenance/remote/RemoteOrderExchange.h"
#include "common/core/AppError.h"
#include "common/core/DataFolder.h"
#include "common/core/Digits.h"
#include "common/db/Transaction.h"
#include "common/maintenance/Texts.h"
#include "common/maintenance/remote/Cp1256.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSysInfo>

#include <cmath>

namespace tarvelo::maintenance {

namespace {

// A function-local static is built on the first call, so a setter that runs during program
// start-up still finds a constructed object.
KitchenTicketPrinter &printerSlot()
{
    static KitchenTicketPrinter printer;
    return printer;
}

// Serial number that ends a claim's name. It is shared by the exchange objects of the process, so
// two claims of one order name still differ. Only uniqueness matters, so a relaxed increment is
// enough.
QAtomicInt g_claims;

RemoteOrderStore &orderStoreSlot()
{
    static RemoteOrderStore store;
    return store;
}

// One parsed line of an order file. Once in the import's list, the count is finite and above zero
// and the code was found in the menu table.
struct OrderLine {
    qint64 code = 0;
    double count = 0;
};

// Lines end with CR LF or CR alone; a line feed alone ends nothing.
QStringList splitLines(const QString &text)
{
    // Reducing CR LF to CR leaves a single separator. "12-1" CR LF "15-2" CR LF becomes two lines
    // plus an empty tail, which is dropped. Empty text gives an empty list, which importNext takes
    // as no order yet; an empty line in the middle stays and is refused there.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    QStringList lines = t.split(QLatin1Char('\r'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// This computer's part of a claim's name: letters and digits of its host name.
QString hostTag()
{
    // Hyphens must go because claimedName uses them between host, process and serial: a host
    // "PC-7" becomes "PC7". A name with no usable character falls back to "host", so the tag is
    // never empty and still fits the pattern in recoverClaims.
    QString host = QSysInfo::machineHostName();
    host.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")));
    return host.isEmpty() ? QStringLiteral("host") : host;
}

void moveAside(const QString &folder, const QString &claimed, const QString &original)
{
    // Tries ".bad", then ".bad2", ".bad3" and so on until a name is free, so an earlier refused
    // file for the same table is kept. These names do not end in ".txt", which keeps them out of
    // importNext's filter.
    QString target = DataFolder::childPath(folder, original + QStringLiteral(".bad"));
    for (int i = 2; QFile::exists(target); ++i)
        target = DataFolder::childPath(folder, original + QStringLiteral(".bad%1").arg(i));
    QFile::rename(claimed, target);
}

} // namespace

// Neither exchange name begins with N, so importNext does not mistake them for orders in the same
// folder.
const QString RemoteOrderExchange::kMenuFile = QStringLiteral("ListGhaza.txt");
const QString RemoteOrderExchange::kMarkerFile = QStringLiteral("Pocket.txt");

void setKitchenTicketPrinter(KitchenTicketPrinter printer) { printerSlot() = std::move(printer); }
void setRemoteOrderStore(RemoteOrderStore store) { orderStoreSlot() = std::move(store); }
const KitchenTicketPrinter &kitchenTicketPrinter() { return printerSlot(); }

// Only a reference is kept, so the session must outlive this object.
RemoteOrderExchange::RemoteOrderExchange(const Session &session) : m_session(session) {}

QString RemoteOrderExchange::storedFolder() const
{
    // A null value turns into an empty string, which exportMenu rejects and importNext answers
    // with NoFile.
    return m_session.database(db::Role::Path).scalar(QStringLiteral("SELECT ExchangePath FROM tbl_PathDataBase")).toString();
}

void RemoteOrderExchange::storeFolder(const QString &folder) const
{
    const db::Database &path = m_session.database(db::Role::Path);
    // The UPDATE has no WHERE clause, so zero affected rows is read as an empty path table and
    // raised as an error instead of losing the setting silently.
    db::inTransaction(path, openWrite(OpenWrite::Workstation), [&] {
        if (path.execAffected(QStringLiteral("UPDATE tbl_PathDataBase SET ExchangePath = ?"), {folder}) == 0)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("The path table has no row"));
    });
}

QByteArray RemoteOrderExchange::menuFileContents() const
{
    QByteArray out;
    const auto rows = m_session.main().rows(
        QStringLiteral("SELECT CodeGhaza, NameEn FROM Res_tblGhaza WHERE NamayeshMenu = 0 ORDER BY CodeGhaza"));
    for (const QSqlRecord &r : rows) {
        out += QByteArray::number(r.value(0).toLongLong());
        out += ',';
        // A null name is written as the bare mark #NULL#, distinct from an empty name, which gives
        // two quotes. Code 12 named Tea gives 12,"Tea" and CR LF.
        if (r.value(1).isNull())
            out += "#NULL#";
        else
            out += '"' + encodeCp1256(r.value(1).toString()) + '"';
        out += "\r\n";
    }
    return out;
}

void RemoteOrderExchange::exportMenu(const QString &folder) const
{
    if (folder.trimmed().isEmpty())
        throw AppError(errors::PathNotFound, texts::NoExchangeFolder);
    if (!QDir().mkpath(folder))
        throw AppError(errors::PathNotFound, QStringLiteral("The folder %1 cannot be created").arg(folder));
    const QByteArray menu = menuFileContents();
    // The handhelds read the menu only once the marker is there, so the menu
    // is complete (written under another name, then renamed) before it.
    QFile::remove(DataFolder::childPath(folder, kMarkerFile));
    // QSaveFile writes to a temporary file and replaces the menu only in commit(). If a write
    // fails, the earlier menu stays, but the marker is already gone until an export succeeds.
    QSaveFile file(DataFolder::childPath(folder, kMenuFile));
    if (!file.open(QIODevice::WriteOnly) || file.write(menu) != menu.size() || !file.commit())
        throw AppError(errors::BadFileName, QStringLiteral("%1: %2").arg(kMenuFile, file.errorString()));
    QFile marker(DataFolder::childPath(folder, kMarkerFile));
    if (!marker.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw AppError(errors::BadFileName, QStringLiteral("%1: %2").arg(kMarkerFile, marker.errorString()));
    marker.close();
}

QString RemoteOrderExchange::claimedName(const QString &name, qint64 pid, int serial)
{
    // The name is joined after the arg() calls, so a percent sign in it is not taken as a
    // placeholder. "N12.txt" on host PC7, process 4120, serial 0 becomes
    // "N12.txt.PC7-4120-0.work", which the order filter no longer matches.
    return name + QStringLiteral(".%1-%2-%3.work").arg(hostTag()).arg(pid).arg(serial);
}

QStringList RemoteOrderExchange::recoverClaims(const QString &folder) const
{
    QStringList recovered;
    if (folder.trimmed().isEmpty() || !QDir(folder).exists())
        return recovered;
    // "<name>.<host>-<pid>-<n>.work": ours when the host is this computer and
    // the process is not this one (one copy of the program runs per computer).
    static const QRegularExpression claim(QStringLiteral("^(N.*\\.txt)\\.([A-Za-z0-9_]+)-(\\d+)-\\d+\\.work$"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : QDir(folder).entryList(QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch m = claim.match(name);
        if (!m.hasMatch() || m.captured(2) != hostTag() || m.captured(3).toLongLong() == QCoreApplication::applicationPid())
            continue;
        const QString original = m.captured(1);
        // When a newer file already has the original name, the claim stays as it is, so neither
        // order replaces the other.
        if (!QFile::exists(DataFolder::childPath(folder, original))
            && QFile::rename(DataFolder::childPath(folder, name), DataFolder::childPath(folder, original)))
            recovered << original;
    }
    return recovered;
}

RemoteOrderExchange::ImportResult RemoteOrderExchange::importNext(const QString &folder, const QString &printer) const
{
    ImportResult result;
    QDir dir(folder);
    // The blank test comes first because an empty path makes QDir mean the current directory,
    // which would then be searched for orders.
    if (folder.trimmed().isEmpty() || !dir.exists())
        return result;
    static const QRegularExpression orderName(QStringLiteral("^N.*\\.txt$"), QRegularExpression::CaseInsensitiveOption);
    // Names are sorted as text, so "N10.txt" is tried before "N2.txt".
    QStringList names = dir.entryList(QDir::Files, QDir::Name);
    names = names.filter(orderName);

    // Claim one file by renaming it: of two importers only one rename succeeds.
    QString original;
    QString claimed;
    for (const QString &name : names) {
        QString from;
        QString to;
        try {
            from = DataFolder::childPath(folder, name);
            to = DataFolder::childPath(folder, claimedName(name, QCoreApplication::applicationPid(), g_claims.fetchAndAddRelaxed(1)));
        } catch (const AppError &) {
            continue; // a name that does not stay inside the folder is never taken
        }
        // Taken only when childPath gives the same path as plain joining, so the file measured and
        // renamed is the one that was listed.
        if (from != QDir(folder).filePath(name))
            continue;
        // An empty file holds no order yet (a handheld may be writing it): it waits for a later tick.
        if (QFileInfo(from).size() == 0)
            continue;
        // A failed rename, for example because another importer was faster, just moves the loop on
        // to the next name.
        if (QFile::rename(from, to)) {
            original = name;
            claimed = to;
            break;
        }
    }
    if (claimed.isEmpty())
        return result;
    result.file = original;
    // Drops the leading N and the four characters of ".txt": "N12.txt" has 7 characters, so 2 are
    // taken from position 1, giving "12".
    result.tableNumber = original.mid(1, original.size() - 5);

    QFile in(claimed);
    // This failure lies before the try block below, so it has to give the file its name back
    // itself.
    if (!in.open(QIODevice::ReadOnly)) {
        QFile::rename(claimed, DataFolder::childPath(folder, original));
        throw AppError(errors::FileNotFound, QStringLiteral("%1: %2").arg(original, in.errorString()));
    }
    const QStringList lines = splitLines(decodeCp1256(in.readAll()));
    // Closed before the renames and the removal below, since Windows refuses both while the file
    // is open.
    in.close();
    if (lines.isEmpty()) {
        // Emptied since it was looked at: still no order, so it goes back to wait.
        QFile::rename(claimed, DataFolder::childPath(folder, original));
        // A fresh result, because this one already carries a file name and table number that
        // NoFile should not report.
        return {};
    }

    try {
        const db::Database &db = m_session.main();
        // Every line is checked before anything is stored.
        QVector<OrderLine> items;
        for (int i = 0; i < lines.size(); ++i) {
            const QString line = toAsciiDigits(lines[i]);
            // The first dash splits the line: "12-1.5" is code 12, count 1.5. With no dash, or one
            // in first place, both flags stay false. "12--3" gives a count of -3 and is refused
            // too.
            const int dash = line.indexOf(QLatin1Char('-'));
            bool codeOk = false;
            bool countOk = false;
            OrderLine item;
            if (dash > 0) {
                item.code = line.left(dash).trimmed().toLongLong(&codeOk);
                item.count = line.mid(dash + 1).trimmed().toDouble(&countOk);
            }
            std::optional<QSqlRecord> food;
            if (codeOk && countOk && item.count > 0 && std::isfinite(item.count))
                food = db.row(QStringLiteral("SELECT CodeGhaza FROM Res_tblGhaza WHERE CodeGhaza = ?"), {item.code});
            if (!food) {
                // One bad line refuses the whole file. The return leaves the try block without
                // reaching the handler that would put the file back, so it is not read again on
                // the next call.
                moveAside(folder, claimed, original);
                result.status = Status::Refused;
                result.error = texts::OrderFileRefused.arg(original).arg(i + 1).arg(lines[i]);
                return result;
            }
            items << item;
        }

        // The importing user's order settings, and the cash box of this workstation.
        const auto settings = db.row(QStringLiteral("SELECT R_Code FROM Res_tblSefareshSet WHERE R_Code = ?"), {m_session.userCode});
        if (!settings)
            throw AppError(errors::NoCurrentRecord, texts::NoOrderSettings);
        const QVariant cashBox = m_session.security().scalar(QStringLiteral("SELECT NumSandogh FROM Res_tblSandogh WHERE NameSandogh = ?"),
                                                             {m_session.cashBox});
        if (!cashBox.isValid())
            throw AppError(errors::NoCurrentRecord, texts::NoCashBoxNamed.arg(m_session.cashBox));

        if (!orderStoreSlot())
            throw AppError(errors::General, texts::NoOrderStore);
        QVector<std::pair<qint64, double>> order;
        for (const OrderLine &item : items)
            order.push_back({item.code, item.count});
        // The new AppError leaves this inner block and reaches the outer handler, which puts the
        // file back before the caller sees it.
        try {
            result.orderId = orderStoreSlot()(m_session, result.tableNumber, order);
        } catch (const UserRefusal &refusal) {
            // The file is kept for the next try, the reason shown as an error of the import.
            throw AppError(errors::General, refusal.text());
        }
    } catch (...) {
        // Nothing was stored: the file goes back for the next try.
        QFile::rename(claimed, DataFolder::childPath(folder, original));
        throw;
    }

    // Removed only after the store has returned, so a failed store still has a file to retry.
    QFile::remove(claimed);
    result.status = Status::Imported;

    // The order is stored whatever happens to its ticket.
    try {
        // From here on a failure only fills the error text: the status stays Imported and printed
        // stays false. Throwing would make a stored order look like a failed import.
        if (!kitchenTicketPrinter())
            throw AppError(errors::General, texts::NoKitchenLayout);
        // The five values fill the request in member order; the print source and the not-a-reprint
        // flag keep their defaults.
        kitchenTicketPrinter()({result.orderId, printer, result.tableNumber, texts::InHall, QStringLiteral("1")});
        result.printed = true;
    } catch (const AppError &e) {
        result.error = e.description();
    } catch (const std::exception &e) {
        result.error = QString::fromUtf8(e.what());
    }
    return result;
}

} // namespace tarvelo::maintenance
