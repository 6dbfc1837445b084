/*
 * Keeps the withdrawal side of a customer's yearly credit: a lookup shows who the customer is and
 * what is left, and a withdrawal adds one row to Res_tblEtebarKasr. No balance is stored; lookup
 * and withdrawal both derive it from the deposit and withdrawal rows through the same sum. The two
 * writes share one pattern: ask for the user's right first, refuse unusable input, then write in a
 * transaction opened with that grant. Refusals leave as exceptions carrying the text for the user.
 */
#include "customers/credit/CreditWithdrawal.h"
#include "common/db/WholeNumbers.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "app/definitions/CustomerCredit.h"
#include "common/core/Secrets.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/db/YearRegister.h"
#include "common/db/Transaction.h"
#include "customers/core/reader/CustomerByCode.h"
#include "customers/credit/CreditTexts.h"

namespace tarvelo::customers {

double CreditWithdrawal::balance(qint64 code, int year) const
{
    const double deposits = m_db.scalar(QStringLiteral("SELECT SUM(CurVariz) FROM Res_tblEtebar WHERE R_CodeMoshtari = ? AND SaleMali = ?"),
                                        {code, year})
                                .toDouble();
    const double drawn = m_db.scalar(QStringLiteral("SELECT SUM(CurKasr) FROM Res_tblEtebarKasr WHERE R_CodeMoshtari = ? AND SaleMali = ?"),
                                     {code, year})
                             .toDouble();
    return deposits - drawn;
}

std::optional<CreditHolder> CreditWithdrawal::lookup(qint64 code, int year) const
{
    const auto r = customerByCode(m_db, double(code));
    if (!r)
        return std::nullopt;
    CreditHolder h;
    h.code = code;
    h.name = r->fullName();
    // A missing PIN and an empty one both count as no PIN; the screen gets only this flag, not the
    // stored hash.
    h.hasPin = !storedPinOf(m_db, double(code)).value_or(QString()).isEmpty();
    h.balance = balance(code, year);
    return h;
}

namespace {
const QString kCustomerCodeBox = QStringLiteral("كد مشتري");
const WriteRight kWithdraw{"customers.CreditWithdrawal.withdraw", CreditWithdrawal::kFeature, CreditWithdrawal::kWriteLevel,
                           AccessLevels::defaultRefusal()};
const WriteRight kPinChange{"customers.CreditWithdrawal.changePin", CreditWithdrawal::kFeature, CreditWithdrawal::kWriteLevel,
                            AccessLevels::defaultRefusal()};
} // namespace

reader::Field CreditWithdrawal::amountField() { return figures::field(figures::Kind::Receipt, QStringLiteral("مبلغ خريد"), false); }

double CreditWithdrawal::withdraw(const WithdrawalRequest &q) const
{
    const Grant grant = m_access.grant(kWithdraw);
    if (q.code.trimmed().isEmpty())
        throw UserRefusal(txt::kCodeMissing);
    const double amount = reader::amount(q.amount, amountField()).orRefuse();
    if (amount == 0)
        throw UserRefusal(txt::kPurchaseMissing);
    if (q.place.isEmpty())
        throw UserRefusal(txt::kPlaceMissing);
    if (q.pin.isEmpty())
        throw UserRefusal(txt::kPinMissing);
    const qint64 code = db::columnCode(QStringLiteral("Res_tblEtebarKasr"), QStringLiteral("R_CodeMoshtari"), q.code, kCustomerCodeBox).orRefuse();

    // The write lock is taken first, then the balance and the PIN are read.
    db::Transaction t(m_db, grant);
    db::requireRegisteredYear(m_db, m_years, q.year);
    app::definitions::CustomerCredit::lockOpenYear(m_db, q.year);
    const auto pin = storedPinOf(m_db, double(code));
    // No value means no such customer; an existing customer without a PIN gives an empty string
    // and is refused further down.
    if (!pin)
        throw UserRefusal(txt::kUnknownSubscriber);
    const double available = balance(code, q.year);
    // Drawing the whole balance passes and leaves 0. With 300000 left and 400000 asked, the
    // refusal names 300000 if the screen had shown 500000; if it had shown 300000, or passed no
    // balance, the plain shortfall text is used.
    if (amount > available)
        throw UserRefusal(q.shownBalance && *q.shownBalance != available ? txt::creditChangedElsewhere(formatAmount(available))
                                                                         : txt::kCreditShortfall);
    const QString &stored = *pin;
    if (stored.isEmpty() || !secretMatches(stored, q.pin))
        throw UserRefusal(txt::kPinWrong);
    // The refusals of this method all come before the insert, so a refused withdrawal leaves no
    // row.
    m_db.insert(QStringLiteral("Res_tblEtebarKasr"), {{QStringLiteral("R_CodeMoshtari"), code},
                                                       {QStringLiteral("CurKasr"), amount},
                                                       {QStringLiteral("DateKasr"), q.date},
                                                       {QStringLiteral("UserKasr"), q.user},
                                                       {QStringLiteral("TypeMahalKasr"), q.place},
                                                       {QStringLiteral("SaleMali"), q.year}});
    t.commit();
    return available - amount;
}

void CreditWithdrawal::changePin(const QString &code, const QString &current, const QString &newPin, const QString &repeat) const
{
    const Grant grant = m_access.grant(kPinChange);
    if (code.trimmed().isEmpty())
        throw UserRefusal(txt::kPinChangeCodeMissing);
    // An unknown customer and one without a PIN both become an empty string here, and so get the
    // same answer as a wrong current PIN.
    const QString stored = storedPinOf(m_db, double(db::columnCode(QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak"), code, kCustomerCodeBox).orRefuse())).value_or(QString());
    if (stored.isEmpty() || !secretMatches(stored, current))
        throw UserRefusal(txt::kCurrentPinWrong);
    if (newPin != repeat)
        throw UserRefusal(txt::kNewPinMismatch);
    // Two empty boxes match each other, so the comparison above lets them through and this check
    // stops them.
    if (newPin.isEmpty())
        throw UserRefusal(txt::kPinMissing);
    const QString hashed = hashSecret(newPin);
    const qint64 number = db::columnCode(QStringLiteral("Res_tblMoshtari"), QStringLiteral("NumberEshterak"), code, kCustomerCodeBox).orRefuse();
    db::inTransaction(m_db, grant, [&] {
        m_db.exec(QStringLiteral("UPDATE Res_tblMoshtari SET txtPassMoshtari = ? WHERE NumberEshterak = ?"), {hashed, number});
    });
}

} // namespace tarvelo::customers
