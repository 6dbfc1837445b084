#include "customers/credit/CreditDeposits.h"
#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/db/Transaction.h"
#include "customers/credit/CreditScreenTexts.h"
#include "customers/credit/CreditTexts.h"
#include "customers/credit/CreditWithdrawal.h"

namespace tarvelo::customers {

using app::definitions::CustomerCredit;

void CreditDeposits::requireWrite() const
{
    if (m_access)
        m_access->require(kFeature, kWriteLevel);
}

qint64 CreditDeposits::saveDeposit(qint64 id, const QString &customer, const QString &receipt, const QString &date,
                                   const QString &amount, int year) const
{
    requireWrite();
    const qint64 code = leadingInteger(customer);
    if (code == 0 || !CustomerCredit(m_db).customer(code))
        throw UserRefusal(txt::credit::kNeedCustomer);
    if (date.trimmed().isEmpty())
        throw UserRefusal(txt::credit::kNeedDate);
    if (leadingNumber(amount, true) == 0)
        throw UserRefusal(txt::credit::kNeedAmount);
    if (leadingInteger(receipt) == CustomerCredit::kCarriedReceipt)
        throw UserRefusal(txt::kReceiptReserved);
    return CustomerCredit(m_db).saveDeposit(id, customer, receipt, date, amount, year);
}

void CreditDeposits::removeDeposit(qint64 id) const
{
    requireWrite();
    CustomerCredit(m_db).removeDeposit(id);
}

void CreditDeposits::removeWithdrawal(qint64 id) const
{
    requireWrite();
    db::inTransaction(m_db, [&] {
        const auto row = m_db.row(QStringLiteral("SELECT SaleMali FROM Res_tblEtebarKasr WHERE IdKasr = ?"), {id});
        if (!row)
            return;
        CustomerCredit::lockOpenYear(m_db, row->value(0).toInt());
        m_db.exec(QStringLiteral("DELETE FROM Res_tblEtebarKasr WHERE IdKasr = ?"), {id});
    });
}

int CreditDeposits::carryOver(int year) const
{
    requireWrite();
    const int next = year + 1;
    return db::inTransaction(m_db, [&] {
        // Both credit tables locked first, so a second workstation's carry-over
        // or withdrawal waits and then sees the marker rows.
        CustomerCredit::lockCreditTables(m_db);
        if (CustomerCredit::yearCarried(m_db, year))
            throw UserRefusal(app::definitions::text::kCarryDone);
        const QString date = QString::number(next) + QStringLiteral("/01/01");
        const CreditWithdrawal balances(m_db);
        const auto customers = m_db.rows(QStringLiteral("SELECT NumberEshterak FROM Res_tblMoshtari WHERE Raked = 0 ORDER BY NumberEshterak"));
        for (const QSqlRecord &c : customers) {
            const qint64 code = c.value(0).toLongLong();
            m_db.insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), code},
                                                          {QStringLiteral("CodeVariz"), CustomerCredit::kCarriedReceipt},
                                                          {QStringLiteral("DateVariz"), date},
                                                          {QStringLiteral("CurVariz"), balances.balance(code, year)},
                                                          {QStringLiteral("SaleMali"), next}});
        }
        return int(customers.size());
    });
}

} // namespace tarvelo::customers
