#pragma once
#include <QString>

namespace tarvelo {
class Session;
namespace db {
class Database;
}
} // namespace tarvelo

namespace tarvelo::cash {

// One movement of money into or out of the login cash box, caused by another
// screen (an expense, a hall payment).
struct SandoqMovement {
    QString date;        // Jalali yyyy/mm/dd
    QString description;
    double amount = 0;   // rials
    double partyCode = 0;
    QString partyName;
    bool withdrawal = false;
    qint64 sourceId = 0; // key of the record that caused it
    QString sourceText;  // which part of the system made it
};

// The one way other areas write the cash-box ledger Res_tblVariz. Runs
// inside the caller's open transaction on `mainDb`, so the caller's own row
// and the ledger row are kept or rolled back together; refuses when no
// transaction is open. The row carries the session's cash box, fiscal year,
// user and entry stamp, and the user's insert marker (cleared on the user's
// earlier rows). Returns the new row's IdCur, taken from the insert itself.
// Throws on any failure.
qint64 InsertSandoqRow(const db::Database &mainDb, const Session &session, const SandoqMovement &movement);

// What the owners of such rows do later: the new amount of their row (into
// the deposit or the withdrawal column, as the row is), and its removal.
// Return the rows changed (0 when the row is gone or `idCur` is 0).
int UpdateSandoqAmount(const db::Database &mainDb, qint64 idCur, double amount);
// An owner whose date, description or party changed as well: the row takes
// the movement's date, description, party and amount.
int UpdateSandoqMovement(const db::Database &mainDb, qint64 idCur, const SandoqMovement &movement);
int DeleteSandoqRow(const db::Database &mainDb, qint64 idCur);

// Sources whose rows belong to another record: they are deleted through it.
bool isOwnedSource(const QString &sourceText);

} // namespace tarvelo::cash
