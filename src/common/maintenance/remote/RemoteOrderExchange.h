#pragma once
#include "common/session/Session.h"

#include <QString>
#include <QVector>
#include <functional>
#include <utility>

namespace tarvelo::maintenance {

// What the kitchen ticket of an imported order needs. The ticket prints with
// no group filter, no margins and no correction marks, whatever the last
// print of the workstation used.
struct KitchenTicketRequest {
    qint64 orderId = 0;
    QString printer;
    QString tableNumber;
    QString customerName;
    QString customerCode;
    int printSource = 3;         // automatic printing of a remote order
    bool printedFromSave = true; // not a reprint
};
using KitchenTicketPrinter = std::function<void(const KitchenTicketRequest &)>;
// The invoices area installs the roll kitchen-ticket layout here.
void setKitchenTicketPrinter(KitchenTicketPrinter printer);
const KitchenTicketPrinter &kitchenTicketPrinter();

// Stores an imported order: the order core prices and saves it, for the table
// and the "code-count" lines of the file, and returns its IdSefaresh. A
// refusal leaves nothing stored. The order screens install it.
using RemoteOrderStore = std::function<qint64(const Session &, const QString &table, const QVector<std::pair<qint64, double>> &lines)>;
void setRemoteOrderStore(RemoteOrderStore store);

// The exchange with the handheld order takers through one shared folder: the
// menu goes out as "ListGhaza.txt" (and the marker "Pocket.txt"), each order
// comes in as "N<table>.txt", one "code-count" line per item, Windows-1256.
class RemoteOrderExchange {
public:
    explicit RemoteOrderExchange(const Session &session);

    static const QString kMenuFile;
    static const QString kMarkerFile;

    // The workstation's exchange folder (its own column of the path table).
    QString storedFolder() const;
    void storeFolder(const QString &folder) const;

    // The menu file's bytes: one line per item offered on the menu.
    QByteArray menuFileContents() const;
    // Writes the menu file and then the marker into `folder` (created when
    // missing). Order files waiting there are left for the import.
    void exportMenu(const QString &folder) const;

    enum class Status { NoFile, Imported, Refused };
    struct ImportResult {
        Status status = Status::NoFile;
        QString file;        // the order file's name
        QString error;       // why a file was refused, or why its ticket did not print
        qint64 orderId = 0;
        QString tableNumber;
        bool printed = false;
    };
    // Imports the first waiting order file of `folder`: claims it by renaming
    // it (the new name carries this computer and process), checks every line, has the order core store the order, deletes the
    // file, then prints the kitchen ticket on `printer`. A file with a bad
    // line is renamed "<name>.bad" and never read again. A database failure
    // puts the file back for the next try and throws.
    ImportResult importNext(const QString &folder, const QString &printer) const;

    // Order files this computer claimed in an earlier run that ended before
    // the file was done with (a crash) go back under their own names for
    // the next import; their names are returned. Claims of other computers
    // may still be in work and are left alone.
    QStringList recoverClaims(const QString &folder) const;
    // The name an order file takes while process `pid` of this computer works on it.
    static QString claimedName(const QString &name, qint64 pid, int serial);

private:
    const Session &m_session;
};

} // namespace tarvelo::maintenance
