#pragma once
// What the program's writes store while a walk drives them, read by the walk
// over every whole-number column: which registered write stores which column
// of the schema, and with what. A whole-number column a write stores needs a
// driver of the walk for that write (or to be named a copy of another column
// or of the program's own values), and a name its older rows' refusal gives
// it (db::wholeNumberName) unless its values are the program's own; a Double
// column some write stores a whole number into (a code, a key, a number it
// made, held as an integer) must be declared whole. The members come from
// what the writes store, never from the declarations the rule reads.
#include "common/core/WriteRight.h"
#include "common/db/Role.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tarvelo::tests::whole {

// One column a statement of a write stored, with its value.
struct StoredValue {
    db::Role role;
    QString table;
    QString column;
    QVariant value;
    const WriteRight *right; // null for an open write
    OpenWrite open;
};

// The columns named, and the values bound, by an INSERT ... VALUES or an
// UPDATE ... SET of `sql`; a value the statement makes itself (an
// expression, a select) is left out, a literal number kept.
std::vector<std::pair<QString, QVariant>> statementColumns(const QString &sql, const QVariantList &params, QString *table);

// What the walk over whole numbers finds wrong in what writes stored, one
// line a column and write.
QStringList storedFaults(const std::vector<StoredValue> &stored);

// Watches the program's writes while it lives (one at a time).
class StoredWatch {
public:
    StoredWatch();
    ~StoredWatch();
    StoredWatch(const StoredWatch &) = delete;
    StoredWatch &operator=(const StoredWatch &) = delete;

    const std::vector<StoredValue> &stored() const { return m_stored; }
    QStringList faults() const { return storedFaults(m_stored); }

private:
    std::vector<StoredValue> m_stored;
};

// How a report names a write: its right's service, or "open.<name>".
QString writeName(const WriteRight *right, OpenWrite open);

} // namespace tarvelo::tests::whole
