#pragma once
// The checks of the references a table declares (Table::references), made
// inside a write's transaction. A write that stores a reference holds the
// row it names (PostgreSQL FOR SHARE; SQLite's write lock is held already);
// a delete, or a rename of a name others store, holds the rows it removes
// (FOR UPDATE) before it counts what names them. Both take the named row's
// lock after the locks of the tables they write, so the two queue at the
// named row and neither slips past the other: the later one sees what the
// earlier one committed.
#include "common/core/AppError.h"
#include "common/db/Database.h"
#include "common/db/Schema.h"

#include <QMap>
#include <QVariantList>

#include <functional>
#include <optional>

namespace tarvelo::db {

// A write refused because a row it names is not there (deleted on another
// workstation since the screen listed it): the screen fills its lists again.
class NamedRowGone : public UserRefusal {
public:
    NamedRowGone(const QString &text, const QString &table) : UserRefusal(text), m_table(table) {}
    const QString &namedTable() const { return m_table; }

private:
    QString m_table;
};

// The declared reference of `table` (of `role`) through `column`; throws when
// none is declared: a check of an undeclared reference is a fault.
const Reference &declaredReference(Role role, const QString &table, const QString &column);
const Reference &declaredReference(Role role, const QString &table, const QStringList &columns);

// True when `value` names no row through `reference` (null, or its none value).
bool namesNoRow(const Reference &reference, const QVariantList &values);

// Inside the write's transaction on `db`: true when the row that `values`
// name through the reference `table` declares on `columns` is there (or
// they name none), and held until the transaction ends. A named table of
// another database is read on `named`, that database's connection: no lock
// spans two databases, so there it is a read.
bool holdNamed(const Database &db, const QString &table, const QStringList &columns, const QVariantList &values,
               const Database *named = nullptr);
inline bool holdNamed(const Database &db, const QString &table, const QString &column, const QVariant &value,
                      const Database *named = nullptr)
{
    return holdNamed(db, table, QStringList{column}, QVariantList{value}, named);
}

// The same, refusing (NamedRowGone) when the row is not there, naming it as
// "`what` «value»" (a list's words, "دسته غذا").
void refuseIfGone(const Database &db, const QString &table, const QStringList &columns, const QVariantList &values,
                  const QString &what, const Database *named = nullptr);
inline void refuseIfGone(const Database &db, const QString &table, const QString &column, const QVariant &value,
                         const QString &what, const Database *named = nullptr)
{
    refuseIfGone(db, table, QStringList{column}, QVariantList{value}, what, named);
}
// What that refusal says.
QString goneText(const QString &what, const QVariant &value);

// What names the rows a delete removes: the declaring table, its columns and
// how many of its rows name one of them.
struct NamedBy {
    Role role;
    QString table;
    QStringList columns;
    qint64 rows = 0;
};

// Where a reference from another database is counted: that role's connection,
// or none when it is not open (its rows are then not counted).
using OtherDatabase = std::function<std::optional<Database>(Role)>;

// Inside the delete's transaction on `db`, before it deletes (or renames) the
// rows of `table` that `where` picks (bound `params`): holds them against the
// writes that name them, then counts, for every reference declared to
// `table`, the rows that name one of them. A name another row of `table`
// still holds is not counted: what names it still names a row. Only
// `keyColumns` are looked at when given (a rename changes only the name).
QVector<NamedBy> holdForDelete(const Database &db, const QString &table, const QString &where, const QVariantList &params,
                               const OtherDatabase &other = {}, const QStringList &keyColumns = {});

// The same, refusing (UserRefusal) when anything names them: with the text
// `refusals` gives for the first declaring table found, else `otherwise`.
void refuseIfNamed(const Database &db, const QString &table, const QString &where, const QVariantList &params,
                   const QMap<QString, QString> &refusals, const QString &otherwise, const OtherDatabase &other = {},
                   const QStringList &keyColumns = {});

// What a delete refused for rows naming the deleted one says where no
// text of its own is given.
QString namedElsewhereText();

} // namespace tarvelo::db
