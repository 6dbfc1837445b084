#include "customers/core/CustomerBalance.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "customers/core/CustomerTexts.h"

#include <QLocale>

namespace tarvelo::customers {

double CustomerBalance::balance(qint64 code, int year) const
{
    const double unpaid = m_db.scalar(QStringLiteral("SELECT SUM(CurBaghi) FROM Res_tblSefaresh WHERE SaleMali = ? AND CodeMoshtari = ?"),
                                      {year, code})
                              .toDouble();
    const QString y = QString::number(year);
    const double deposits = m_db.scalar(QStringLiteral("SELECT SUM(txtCurVariz) FROM Res_tblVariz WHERE txtDateVariz BETWEEN ? AND ? "
                                                       "AND txtCodeTaraf = ? AND DelItem = 0"),
                                        {y + QStringLiteral("/01/01"), y + QStringLiteral("/12/30"), code})
                                .toDouble();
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

qint64 DebitCreditEntries::save(const DebitCreditEntry &e) const
{
    const qint64 code = reader::code(e.code, QStringLiteral("كد مشتري")).orRefuse();
    if (e.code.trimmed().isEmpty()
        || !m_db.row(QStringLiteral("SELECT IdMoshtari FROM Res_tblMoshtari WHERE NumberEshterak = ?"), {code}))
        throw UserRefusal(txt::kPickCustomerFirst);
    // A negative amount is kept as typed: it is how an entry is reversed.
    reader::Field amountField{QStringLiteral("مبلغ"), false};
    amountField.negative = true;
    const double amount = reader::amount(e.amount, amountField).orRefuse();
    if (amount == 0)
        throw UserRefusal(txt::kAmountMissing);
    const db::ColumnValues values = {{QStringLiteral("txtR_CodeMoshtari"), code},
                                     {QStringLiteral("txtR_NameMoshtari"), e.name},
                                     {QStringLiteral("txtDateFactor"), e.date},
                                     {QStringLiteral("txtNumFactor"), reader::code(e.invoice, QStringLiteral("شماره فاكتور")).orRefuse()},
                                     {QStringLiteral("txtCurFactor"), amount},
                                     {QStringLiteral("OptNoe"), int(e.kind)}};
    if (e.id == 0) {
        db::ColumnValues insert = values;
        insert.append({QStringLiteral("chkPardakhtShod"), 0});
        return m_db.insert(QStringLiteral("Res_tblBedBes"), insert, QStringLiteral("IDBedBes"));
    }
    QStringList sets;
    QVariantList params;
    for (const auto &[column, value] : values) {
        sets << column + QStringLiteral(" = ?");
        params << value;
    }
    params << e.id;
    if (m_db.execAffected(QStringLiteral("UPDATE Res_tblBedBes SET ") + sets.join(QStringLiteral(", "))
                              + QStringLiteral(" WHERE IDBedBes = ? AND chkPardakhtShod = 0"),
                          params) == 0)
        throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
    return e.id;
}

bool DebitCreditEntries::remove(qint64 id) const
{
    return m_db.execAffected(QStringLiteral("DELETE FROM Res_tblBedBes WHERE IDBedBes = ? AND chkPardakhtShod = 0"), {id}) > 0;
}

DebitCreditEntry DebitCreditEntries::fromRecord(const QSqlRecord &r)
{
    DebitCreditEntry e;
    e.id = r.value(QStringLiteral("IDBedBes")).toLongLong();
    e.code = QString::number(r.value(QStringLiteral("txtR_CodeMoshtari")).toLongLong());
    e.name = r.value(QStringLiteral("txtR_NameMoshtari")).toString();
    e.date = r.value(QStringLiteral("txtDateFactor")).toString();
    e.invoice = QString::number(r.value(QStringLiteral("txtNumFactor")).toLongLong());
    e.amount = QString::number(r.value(QStringLiteral("txtCurFactor")).toDouble(), 'f', QLocale::FloatingPointShortest);
    e.kind = r.value(QStringLiteral("OptNoe")).toInt() == 2 ? DebitCreditEntry::Credit : DebitCreditEntry::Debit;
    return e;
}

} // namespace tarvelo::customers
