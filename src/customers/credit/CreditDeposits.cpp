#include "customers/credit/CreditDeposits.h"
#include "app/definitions/CustomerCredit.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/YearRegister.h"
#include "common/db/Transaction.h"
#include "customers/credit/CreditScreenTexts.h"
#include "customers/credit/CreditTexts.h"
#include "customers/credit/CreditWithdrawal.h"

#include <optional>

namespace tarvelo::customers {

using app::definitions::CustomerCredit;

namespace {
// The credit screen's writes: the customer feature's edit level.
const WriteRight kWithdrawalRemove{"customers.CreditDeposits.removeWithdrawal", CreditDeposits::kFeature, CreditDeposits::kWriteLevel,
                                   AccessLevels::defaultRefusal()};
const WriteRight kCreditCarryOver{"customers.CreditDeposits.carryOver", CreditDeposits::kFeature, CreditDeposits::kWriteLevel,
                                  AccessLevels::defaultRefusal()};
} // namespace

Grant CreditDeposits::grant(const WriteRight &right) const
{
    // Without the user's levels nothing is allowed.
    return (m_access ? *m_access : AccessLevels()).grant(right);
}

namespace {
// This screen's words for the deposit writer's refusals.
app::definitions::DepositTexts screenTexts()
{
    return {txt::credit::kNeedCustomer, txt::credit::kNeedCustomer, txt::credit::kNeedDate, txt::credit::kNeedAmount,
            txt::credit::kLabelCode};
}

const QStringList kWithdrawalColumns{QStringLiteral("R_CodeMoshtari"), QStringLiteral("CurKasr"),       QStringLiteral("DateKasr"),
                                     QStringLiteral("UserKasr"),       QStringLiteral("TypeMahalKasr"), QStringLiteral("SaleMali")};
const QString kStampedWithdrawal = db::stampedRowRead(QStringLiteral("Res_tblEtebarKasr"), kWithdrawalColumns, QStringLiteral("IdKasr"));
} // namespace

// The ledger lists a deposit with the columns of the deposit writer's own read.
db::Loaded CreditDeposits::listedDepositVersion(const QSqlRecord &row) { return CustomerCredit::listedDepositVersion(row); }

db::Loaded CreditDeposits::listedWithdrawalVersion(const QSqlRecord &row) { return db::listedVersion(row, kWithdrawalColumns); }

db::Loaded CreditDeposits::depositStamp(qint64 id) const { return CustomerCredit(m_db).depositStamp(id); }

db::Loaded CreditDeposits::withdrawalStamp(qint64 id) const { return db::loadedVersion(m_db, kStampedWithdrawal, {id}); }

qint64 CreditDeposits::insertDeposit(const QString &customer, const QString &receipt, const QString &date,
                                     const QString &amount, int year) const
{
    // The definitions form records deposits too: one set of rules and one
    // right (the deposit writer's own), this screen's words.
    return CustomerCredit(m_db, m_access, m_years).insertDeposit(customer, receipt, date, amount, year, screenTexts());
}

void CreditDeposits::updateDeposit(qint64 id, const db::Loaded &loaded, const QString &customer, const QString &receipt,
                                   const QString &date, const QString &amount, int year) const
{
    CustomerCredit(m_db, m_access, m_years).updateDeposit(id, loaded, customer, receipt, date, amount, year, screenTexts());
}

void CreditDeposits::removeDeposit(qint64 id, const db::Loaded &loaded) const
{
    CustomerCredit(m_db, m_access).removeDeposit(id, loaded);
}

void CreditDeposits::removeWithdrawal(qint64 id, const db::Loaded &loaded) const
{
    const Grant granted = grant(kWithdrawalRemove);
    db::inTransaction(m_db, granted, [&] {
        // Both credit tables held, then the year, then the row as shown.
        const auto row = m_db.row(QStringLiteral("SELECT SaleMali FROM Res_tblEtebarKasr WHERE IdKasr = ?"), {id});
        if (row)
            CustomerCredit::lockOpenYear(m_db, row->value(0).toInt());
        else
            CustomerCredit::lockCreditTables(m_db);
        db::refuseIfChanged(m_db, loaded, kStampedWithdrawal, {id});
        m_db.exec(QStringLiteral("DELETE FROM Res_tblEtebarKasr WHERE IdKasr = ?"), {id});
    });
}

int CreditDeposits::carryOver(int year) const
{
    const Grant granted = grant(kCreditCarryOver);
    const int next = year + 1;
    return db::inTransaction(m_db, granted, [&] {
        // The year carried into must be one of the register's. Then both
        // credit tables, so a second workstation's carry-over or withdrawal
        // waits and then sees the marker rows.
        db::requireRegisteredYear(m_db, m_years, next);
        CustomerCredit::lockCreditTables(m_db);
        if (CustomerCredit::yearCarried(m_db, year))
            throw UserRefusal(app::definitions::text::kCarryDone);
        const QString date = QString::number(next) + QStringLiteral("/01/01");
        const CreditWithdrawal balances(m_db);
        // Every customer, inactive ones too: what a customer paid in stays
        // his after the year. A code the register no longer holds keeps
        // what it still has as well, rather than the money vanishing.
        const auto codes = m_db.rows(QStringLiteral(
            "SELECT CAST(NumberEshterak AS BIGINT), 1 FROM Res_tblMoshtari "
            "UNION SELECT CAST(R_CodeMoshtari AS BIGINT), 0 FROM Res_tblEtebar WHERE SaleMali = ? "
            "UNION SELECT CAST(R_CodeMoshtari AS BIGINT), 0 FROM Res_tblEtebarKasr WHERE SaleMali = ? ORDER BY 1, 2 DESC"),
            {year, year});
        int carried = 0;
        std::optional<qint64> previous;
        for (const QSqlRecord &c : codes) {
            const qint64 code = c.value(0).toLongLong();
            if (code == previous)
                continue; // a customer's code, as his register row gave it
            previous = code;
            const double balance = balances.balance(code, year);
            if (c.value(1).toInt() == 0 && balance == 0)
                continue;
            m_db.insert(QStringLiteral("Res_tblEtebar"), {{QStringLiteral("R_CodeMoshtari"), code},
                                                          {QStringLiteral("CodeVariz"), CustomerCredit::kCarriedReceipt},
                                                          {QStringLiteral("DateVariz"), date},
                                                          {QStringLiteral("CurVariz"), balance},
                                                          {QStringLiteral("SaleMali"), next}});
            ++carried;
        }
        return carried;
    });
}

} // namespace tarvelo::customers
