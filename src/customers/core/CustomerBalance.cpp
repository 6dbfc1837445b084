/*
 * Computes a customer's balance for a year and stores debit and credit entries kept outside
 * orders. An entry travels from the text of its boxes through valuesOf, which turns it into column
 * values or throws, to an insert or update inside a transaction. Update and remove also need the
 * version taken when the row was read, from stampOf or listedVersion, and compare it again under a
 * table lock before they write. Both touch only rows whose chkPardakhtShod is 0.
 */
#include "customers/core/CustomerBalance.h"
#include "common/db/WholeNumbers.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "customers/core/CustomerTexts.h"
#include "customers/core/reader/DebitCreditVersion.h"

#include <QLocale>

namespace tarvelo::customers {

double CustomerBalance::balance(qint64 code, int year) const
{
    const double unpaid = m_db.scalar(QStringLiteral("SELECT SUM(CurBaghi) FROM Res_tblSefaresh WHERE SaleMali = ? AND CodeMoshtari = ?"),
                                      {year, code})
                              .toDouble();
    // The bounds are text, so the stored dates must have the same year/month/day shape with
    // leading zeros: 1402 gives 1402/01/01 to 1402/12/30, both ends included.
    const QString y = QString::number(year);
    const double deposits = m_db.scalar(QStringLiteral("SELECT SUM(txtCurVariz) FROM Res_tblVariz WHERE txtDateVariz BETWEEN ? AND ? "
                                                       "AND txtCodeTaraf = ? AND DelItem = 0"),
                                        {y + QStringLiteral("/01/01"), y + QStringLiteral("/12/30"), code})
                                .toDouble();
    // With 500 unpaid and 200 deposited the result is 300; with 700 deposited it is -200, in the
    // customer's favour.
    return unpaid - deposits;
}

bool CustomerBalance::bookAccount(qint64 code) const
{
    return m_db.scalar(QStringLiteral("SELECT chkAccDaftari FROM Res_tblMoshtari WHERE NumberEshterak = ?"), {code}).toInt() != 0;
}

QVector<QSqlRecord> DebitCreditEntries::open() const
{
    return m_db.rows(QStringLiteral("SELECT * FROM Res_tblBedBes WHERE chkPardakhtShod = 0 ORDER BY txtDateFactor, IDBedBes"));
}

namespace {
const WriteRight kEntryWrite{"customers.DebitCreditEntries.write", DebitCreditEntries::kFeature, 4, txt::kNoEditRight};
const WriteRight kEntryRemove{"customers.DebitCreditEntries.remove", DebitCreditEntries::kFeature, 5, txt::kNoDeleteRight};

} // namespace

db::Loaded DebitCreditEntries::listedVersion(const QSqlRecord &row) { return entryVersion(row); }

db::Loaded DebitCreditEntries::stampOf(qint64 id) const { return db::loadedVersion(m_db, entryVersionRead(), {id}); }

reader::Field DebitCreditEntries::amountField()
{
    reader::Field f = figures::field(figures::Kind::Charge, QStringLiteral("مبلغ"), false);
    f.negative = true;
    return f;
}

reader::Field DebitCreditEntries::invoiceField() { return figures::field(figures::Kind::Long, QStringLiteral("شماره فاكتور"), false); }

reader::CodeReading DebitCreditEntries::customerCode(const QString &text)
{
    return db::columnCode(QStringLiteral("Res_tblBedBes"), QStringLiteral("txtR_CodeMoshtari"), text, QStringLiteral("كد مشتري"));
}

db::ColumnValues DebitCreditEntries::valuesOf(const DebitCreditEntry &e) const
{
    const qint64 code = customerCode(e.code).orRefuse();
    // Blank text is turned away before the lookup, so whatever number it reads as cannot match a
    // customer.
    if (e.code.trimmed().isEmpty()
        || !m_db.row(QStringLiteral("SELECT IdMoshtari FROM Res_tblMoshtari WHERE NumberEshterak = ?"), {code}))
        throw UserRefusal(txt::kPickCustomerFirst);
    // A negative amount is kept as typed: it is how an entry is reversed.
    const double amount = reader::amount(e.amount, amountField()).orRefuse();
    // Only zero is refused here: -250 passes and is stored with its sign.
    if (amount == 0)
        throw UserRefusal(txt::kAmountMissing);
    return {{QStringLiteral("txtR_CodeMoshtari"), code},
            {QStringLiteral("txtR_NameMoshtari"), e.name},
            {QStringLiteral("txtDateFactor"), e.date},
            {QStringLiteral("txtNumFactor"), qint64(reader::amount(e.invoice, invoiceField()).orRefuse())},
            {QStringLiteral("txtCurFactor"), amount},
            {QStringLiteral("OptNoe"), int(e.kind)}};
}

qint64 DebitCreditEntries::insert(const DebitCreditEntry &e) const
{
    const Grant grant = m_access.grant(kEntryWrite);
    // The boxes are read before the transaction starts, so a refused value throws with nothing
    // begun or written.
    db::ColumnValues values = valuesOf(e);
    values.append({QStringLiteral("chkPardakhtShod"), 0});
    return db::inTransaction(m_db, grant, [&] { return m_db.insert(QStringLiteral("Res_tblBedBes"), values, QStringLiteral("IDBedBes")); });
}

void DebitCreditEntries::refuseIfChanged(qint64 id, const db::Loaded &loaded) const
{
    // Held first, so an order that settles the entry waits or is seen.
    db::lockTable(m_db, QStringLiteral("Res_tblBedBes"));
    // The comparison holds only while the lock does, so this must run in the same transaction as
    // the write that follows it.
    db::refuseIfChanged(m_db, loaded, entryVersionRead(), {id});
}

void DebitCreditEntries::update(const DebitCreditEntry &e, const db::Loaded &loaded) const
{
    const Grant grant = m_access.grant(kEntryWrite);
    const db::ColumnValues values = valuesOf(e);
    db::inTransaction(m_db, grant, [&] {
        refuseIfChanged(e.id, loaded);
        // Settled since the load differs from what was loaded: it never gets here open.
        m_db.update(QStringLiteral("Res_tblBedBes"), values, QStringLiteral("IDBedBes = ? AND chkPardakhtShod = 0"), {e.id});
    });
}

void DebitCreditEntries::remove(qint64 id, const db::Loaded &loaded) const
{
    const Grant grant = m_access.grant(kEntryRemove);
    db::inTransaction(m_db, grant, [&] {
        refuseIfChanged(id, loaded);
        // The open condition is repeated here, so a settled row stays even if its id is passed.
        m_db.exec(QStringLiteral("DELETE FROM Res_tblBedBes WHERE IDBedBes = ? AND chkPardakhtShod = 0"), {id});
    });
}

DebitCreditEntry DebitCreditEntries::fromRecord(const QSqlRecord &r)
{
    DebitCreditEntry e;
    e.id = r.value(QStringLiteral("IDBedBes")).toLongLong();
    e.code = QString::number(r.value(QStringLiteral("txtR_CodeMoshtari")).toLongLong());
    e.name = r.value(QStringLiteral("txtR_NameMoshtari")).toString();
    e.date = r.value(QStringLiteral("txtDateFactor")).toString();
    e.invoice = QString::number(r.value(QStringLiteral("txtNumFactor")).toLongLong());
    // Fixed notation with the shortest exact digits lets the box text read back as the same
    // number: 1250000 stays "1250000", where the default format would give "1.25e+06".
    e.amount = QString::number(r.value(QStringLiteral("txtCurFactor")).toDouble(), 'f', QLocale::FloatingPointShortest);
    // Only 2 means credit; a NULL or any other number loads as a debit.
    e.kind = r.value(QStringLiteral("OptNoe")).toInt() == 2 ? DebitCreditEntry::Credit : DebitCreditEntry::Debit;
    return e;
}

} // namespace tarvelo::customers
