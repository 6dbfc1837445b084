#pragma once
// Rows a screen read and applied to a write without showing them as the
// record it edits: a customer's open entries put into an order's amounts,
// his credit, a package's prices put into a contract. The screen keeps the
// version of each read and hands it to the write; inside the write's
// transaction each row is read again under its table's lock and compared,
// so a row another workstation changed or deleted meanwhile refuses the
// write, naming it, and nothing is stored. The write declares the tables it
// applies (WriteRight's Applies), and a check of a table it does not
// declare is a fault of the program.
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Database.h"
#include "common/db/RowStamp.h"

#include <QString>
#include <QVector>

namespace tarvelo::db {

struct AppliedRow {
    QString table;    // the table, as the write declares it
    QString what;     // the row as the refusal names it, in Persian
    StampedRead read; // the read whose rows the version covers
    Loaded version;   // what that read gave the screen
};

// A write refused because a row it applied changed or went since the screen
// read it: the screen reads that row again and shows what is stored now.
class AppliedChanged : public UserRefusal {
public:
    AppliedChanged(const QString &table, const QString &text) : UserRefusal(text), m_table(table) {}
    const QString &table() const { return m_table; }

private:
    QString m_table;
};

// "Another workstation changed or deleted <what> after this screen read
// it; nothing was saved".
QString appliedChangedText(const QString &what);

// The program's fault when the write `grant` is for does not declare that it
// applies `table`: the registry is what the walk from an older screen drives.
void requireApplied(const Grant &grant, const QString &table);

// Inside the write's transaction: each row of `applied` read again after
// its table's lock, refused (AppliedChanged) naming the first that differs
// from its version or is gone.
void refuseIfAppliedChanged(const Database &db, const Grant &grant, const QVector<AppliedRow> &applied);

} // namespace tarvelo::db
