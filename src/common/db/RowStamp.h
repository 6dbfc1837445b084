#pragma once
// What a screen loaded, as a fingerprint of the stored rows, so that a save
// can tell inside its transaction that another workstation changed them in
// the meantime. The fingerprint covers every column of every row the query
// returns, in the order it returns them (give the query an ORDER BY), so a
// header and its lines can be stamped together.
#include "common/db/Database.h"
#include "common/db/DbTexts.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include <initializer_list>
#include <optional>

namespace tarvelo::db {

class SteppedRows;

// One query of what is stamped: its text and bound values.
struct StampedRead {
    QString sql;
    QVariantList params;
};

// The version of a record as a screen loaded it. Every update and delete of
// a record takes one, so a writer that forgot what it loaded does not
// compile: there is no default and no empty value (an empty fingerprint
// would check nothing). A new record goes through an insert that takes none.
class Loaded
{
public:
    explicit Loaded(QByteArray stamp);

    const QByteArray &stamp() const { return m_stamp; }
    bool operator==(const Loaded &other) const = default;

private:
    QByteArray m_stamp;
};

// The version of the record a screen shows, for its update or delete. A
// screen that shows none (the row was gone when it looked) is refused with
// `refusal`, by default that another workstation changed it.
const Loaded &shownVersion(const std::optional<Loaded> &shown);
const Loaded &shownVersion(const std::optional<Loaded> &shown, const QString &refusal);

// The fingerprint of what `reads` return now; empty rows give a fingerprint
// too (a row deleted since differs from one that is there).
QByteArray rowStamp(const Database &db, const QVector<StampedRead> &reads);
QByteArray rowStamp(const Database &db, const QString &sql, const QVariantList &params = {});
// The same fingerprint of rows already read, as one read of their first
// `columns` columns gives it: a writer that reads the rows for its own use
// anyway stamps them without reading them twice.
QByteArray rowStamp(const QVector<QSqlRecord> &rows, int columns);
// The fingerprint of several reads' rows already read, every column, in
// order: what rowStamp(db, reads) gives for the reads that returned them.
QByteArray rowStamp(const QVector<QVector<QSqlRecord>> &reads);

// The version of one row of a list, as a stamped read of that row alone
// that returns `columns` in this order gives it (`stampedRowRead`), taken
// from the read that filled the list whatever else it returns: a list keeps
// each row's version from there, so a pick never reads it again.
Loaded listedVersion(const QSqlRecord &row, const QStringList &columns);
// Every column of the row, as a stamped "SELECT *" of it gives it.
Loaded listedVersion(const QSqlRecord &row);
// The same of the row `rows` stands on, every column, read where it lies:
// what listedVersion gives for the driver's record of that row.
Loaded listedVersion(const SteppedRows &rows);
// The version of a record as these values, in this order, make it: for a
// list that takes its rows' versions from what its read already holds, once
// read into its own fields, and only for the rows a write acts on. The list
// and the writer that checks it must make it from the same values.
Loaded valuesVersion(std::initializer_list<QVariant> values);
// The version a record picked in a list carries when the pick loads it
// whole (a header with its lines, which the list does not show): the load's
// own while what the list showed of it (`shownColumns` of `listedRow`) reads
// the same in the load's row; else the record changed after the list showed
// it, and the version is one no write matches, so its save and delete are
// refused as changed elsewhere.
Loaded pickedVersion(Loaded loaded, const QSqlRecord &listedRow, const QSqlRecord &loadedRow, const QStringList &shownColumns);
// The stamped read of one row of `table` by `key`: `columns` in their order.
QString stampedRowRead(const QString &table, const QStringList &columns, const QString &key);

// The same fingerprint, as the version a screen keeps of what it loaded.
Loaded loadedVersion(const Database &db, const QVector<StampedRead> &reads);
Loaded loadedVersion(const Database &db, const QString &sql, const QVariantList &params = {});

// Inside the write transaction, after the lock that guards the rows: refuses
// with the Persian "another workstation changed this record" when what
// `reads` return differs from what was loaded.
void refuseIfChanged(const Database &db, const Loaded &loaded, const QVector<StampedRead> &reads);
void refuseIfChanged(const Database &db, const Loaded &loaded, const QString &sql,
                     const QVariantList &params = {});
// The same over rows the write has read already (up to `columns` of each,
// -1 for all), so the check and the write share one read; refused with
// `refusal`.
void refuseIfChanged(const Loaded &loaded, const QVector<QSqlRecord> &rows, int columns = -1,
                     const QString &refusal = texts::kChangedElsewhere);

} // namespace tarvelo::db
