/*
 * Translates voucher types between stored codes and captions, and adds up a voucher's lines in
 * whole rials to tell whether it balances.
 */
#include "accounting/core/Voucher.h"
#include "accounting/core/CoreTexts.h"

#include <cmath>

namespace tarvelo::accounting::core {

QVector<TypeItem> typeItems()
{
    using namespace texts;
    // Two captions share code 0, so that code cannot be turned back into either; typeCaption
    // answers it with an empty text before searching.
    return {{kTypeNormal, TypeNormal},     {kTypeSelective, TypeSelective}, {kTypeProfitLoss, TypeProfitLoss},
            {kTypeBalanceSheet, TypeBalanceSheet}, {kTypeOpening, TypeOpening}, {kTypeClosing, TypeClosing},
            {kTypeSpecial, TypeNone},      {kTypeIncoming, TypeIncoming},   {kTypeCurrency, TypeNone}};
}

std::optional<QString> typeCaption(int code)
{
    if (code == TypeNone)
        return QString();
    for (const TypeItem &i : typeItems())
        if (i.code == code)
            return i.caption;
    return std::nullopt;
}

int typeCode(const QString &caption)
{
    for (const TypeItem &i : typeItems())
        if (i.caption == caption)
            return i.code;
    return TypeNone;
}

// Halves round away from zero: 10.5 becomes 11 and -10.5 becomes -11.
qint64 wholeRials(double amount) { return std::llround(amount); }

// Each line is rounded before adding: two lines of 0.5 total 2, not 1.
double Voucher::totalDebit() const
{
    double sum = 0;
    for (const VoucherLine &l : lines)
        sum += double(wholeRials(l.debit));
    return sum;
}

double Voucher::totalCredit() const
{
    double sum = 0;
    for (const VoucherLine &l : lines)
        sum += double(wholeRials(l.credit));
    return sum;
}

bool Voucher::linesBalance() const { return wholeRials(totalDebit()) == wholeRials(totalCredit()); }

} // namespace tarvelo::accounting::core
