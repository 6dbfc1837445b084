/*
 * Reads customers from Res_tblMoshtari by subscription number, in portions from the whole row down
 * to the two switches or the stored PIN. Each query orders by IdMoshtari, so where rows share a
 * number the lowest id comes first, and a number without a row gives nullopt. The versioned reads
 * select the columns listed by registerColumns(), kept per role for the whole process, and stamp
 * every row found. Reads meant for a write go through forUse(), which adds the row lock, so they
 * belong inside the caller's open transaction.
 */
#include "customers/core/reader/CustomerByCode.h"

#include "common/db/Schema.h"

#include <QHash>
#include <QMutex>
#include <QSqlRecord>
#include <QStringList>

namespace tarvelo::customers {

// Columns are taken by name, so their order in the SELECT does not matter. A column the SELECT
// leaves out raises no error: Qt returns an invalid value, which becomes 0, false or an empty
// string here.
CustomerByCode customerFromRow(const QSqlRecord &row)
{
    CustomerByCode c;
    c.id = row.value(QStringLiteral("IdMoshtari")).toLongLong();
    c.number = row.value(QStringLiteral("NumberEshterak")).toDouble();
    c.firstName = row.value(QStringLiteral("FirstName")).toString();
    c.lastName = row.value(QStringLiteral("LastName")).toString();
    c.address = row.value(QStringLiteral("Address")).toString();
    c.mobile = row.value(QStringLiteral("Mobeil")).toString();
    c.interests = row.value(QStringLiteral("Alaghemandi")).toString();
    c.allottedCredit = row.value(QStringLiteral("EtebarTakhsisi")).toDouble();
    c.inactive = row.value(QStringLiteral("Raked")).toInt() != 0;
    c.contractPrices = row.value(QStringLiteral("chkCur")).toInt() != 0;
    c.onAccount = row.value(QStringLiteral("chkAccDaftari")).toInt() != 0;
    c.cardHolder = row.value(QStringLiteral("ChkKart")).toInt() != 0;
    c.staffTitle = row.value(QStringLiteral("Fax")).toString();
    c.staffEmployer = row.value(QStringLiteral("Email")).toString();
    c.staffNumber = row.value(QStringLiteral("site")).toString();
    c.phone = row.value(QStringLiteral("TelMahal")).toString();
    c.nationalCode = row.value(QStringLiteral("CodeMelli")).toString();
    c.type = row.value(QStringLiteral("TypeMoshtari")).toString();
    c.deliveryCharge = row.value(QStringLiteral("txtHazinehPeyk")).toDouble();
    // toInt() would turn NULL into 0, so NULL leaves the allowance unset and a stored 0 remains a
    // real value.
    if (!row.value(QStringLiteral("Takafol")).isNull())
        c.takafol = row.value(QStringLiteral("Takafol")).toInt();
    return c;
}

std::optional<CustomerByCode> customerByCode(const db::Database &db, double code)
{
    const auto r = db.row(QStringLiteral("SELECT IdMoshtari, NumberEshterak, FirstName, LastName, Address, Mobeil, Alaghemandi, "
                                         "EtebarTakhsisi, Raked, chkCur, chkAccDaftari, ChkKart, Fax, Email, site, "
                                         "TelMahal, CodeMelli, TypeMoshtari, txtHazinehPeyk, Takafol "
                                         "FROM Res_tblMoshtari WHERE NumberEshterak = ? ORDER BY IdMoshtari"),
                          {code});
    if (!r)
        return std::nullopt;
    return customerFromRow(*r);
}

namespace {

// Every column the register declares, by name: the version covers the whole
// row, and a read that names its columns stays prepared from one save to
// the next. All of them where the registry declares none.
QString registerColumns(db::Role role)
{
    // The hash is shared by all threads, so the lock is held over both lookup and insert. The text
    // is returned by value, and no caller keeps a reference into the hash.
    static QMutex lock;
    static QHash<int, QString> known;
    const QMutexLocker hold(&lock);
    if (const auto it = known.constFind(int(role)); it != known.constEnd())
        return *it;
    const db::Table *table = db::SchemaRegistry::instance().table(role, QStringLiteral("Res_tblMoshtari"));
    // This fallback is not cached, so a later call asks the registry again.
    if (!table)
        return QStringLiteral("*");
    QStringList names;
    for (const db::Column &c : table->columns)
        names << db::quoteIdent(c.name);
    return *known.insert(int(role), names.join(QStringLiteral(", ")));
}

// `select` as the read for `use` takes it.
QString forUse(const db::Database &db, QString select, CustomerRead use)
{
    // The clause has to follow ORDER BY, so it is appended to the finished statement. SQLite has
    // no such clause and gets the text unchanged.
    if (use == CustomerRead::ForWrite && db.engine() == db::Engine::Postgres)
        select += QStringLiteral(" FOR UPDATE");
    return select;
}

} // namespace

std::optional<VersionedCustomer> versionedCustomerByCode(const db::Database &db, double code, CustomerRead use)
{
    const QVector<QSqlRecord> rows = db.rows(
        forUse(db, QStringLiteral("SELECT %1 FROM Res_tblMoshtari WHERE NumberEshterak = ? ORDER BY IdMoshtari").arg(registerColumns(db.role())), use),
        {code});
    if (rows.isEmpty())
        return std::nullopt;
    // The customer comes from the first row, the stamp from all of them. With ids 4 and 9 under
    // one number, row 4 is returned, yet a change to row 9 also changes the version.
    return VersionedCustomer{customerFromRow(rows.first()), db::Loaded(db::rowStamp(rows, rows.first().count()))};
}

std::optional<CustomerSwitches> customerSwitchesByCode(const db::Database &db, double code, CustomerRead use)
{
    const auto r = db.row(forUse(db, QStringLiteral("SELECT chkCur, ChkKart FROM Res_tblMoshtari WHERE NumberEshterak = ? ORDER BY IdMoshtari"), use),
                          {code});
    if (!r)
        return std::nullopt;
    // Read by position: 0 is chkCur and 1 is ChkKart, as the SELECT lists them. NULL counts as
    // off.
    return CustomerSwitches{r->value(0).toInt() != 0, r->value(1).toInt() != 0};
}

std::optional<CustomerForWrite> customerForWrite(const db::Database &db, double code, bool withVersion)
{
    // One read either way: the whole row where its version is compared, else
    // the two switches alone, which is all a save needs of him.
    const QString columns = withVersion ? registerColumns(db.role()) : QStringLiteral("chkCur, ChkKart");
    const QVector<QSqlRecord> rows = db.rows(
        forUse(db, QStringLiteral("SELECT %1 FROM Res_tblMoshtari WHERE NumberEshterak = ? ORDER BY IdMoshtari").arg(columns),
               CustomerRead::ForWrite),
        {code});
    if (rows.isEmpty())
        return std::nullopt;
    const QSqlRecord &row = rows.first();
    // By name, because the two columns lead the short list but may stand anywhere in the full one.
    const CustomerSwitches switches{row.value(QStringLiteral("chkCur")).toInt() != 0, row.value(QStringLiteral("ChkKart")).toInt() != 0};
    if (!withVersion)
        // The row's number is the one asked for: the read found it by it.
        return CustomerForWrite{code, switches, std::nullopt};
    return CustomerForWrite{row.value(QStringLiteral("NumberEshterak")).toDouble(), switches, db::Loaded(db::rowStamp(rows, row.count()))};
}

// A NULL PIN column comes back as an empty string; only a missing row gives nullopt.
std::optional<QString> storedPinOf(const db::Database &db, double code)
{
    const auto r = db.row(QStringLiteral("SELECT txtPassMoshtari FROM Res_tblMoshtari WHERE NumberEshterak = ? ORDER BY IdMoshtari"),
                          {code});
    if (!r)
        return std::nullopt;
    return r->value(0).toString();
}

} // namespace tarvelo::customers
