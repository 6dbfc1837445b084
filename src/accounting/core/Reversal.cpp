/*
 * Undoes posting one final voucher at a time, from the highest final number of the year downwards.
 * Both public entries obtain a grant, turn away a closed year early, then hand each number to one
 * routine that repeats the checks under a table lock and does all the writing in one transaction.
 * Refusals travel as UserRefusal exceptions and are turned into the outcome's message; other
 * errors pass through to the caller.
 */
#include "accounting/core/Reversal.h"
#include "accounting/core/Balances.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/core/WriteGrant.h"
#include "common/core/AppError.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core {

namespace {
// Taking posting back moves the year's balances: the edit level, as posting.
const WriteRight kReverseLastRight{"accounting.Reversal.reverseLast", kAccountingFeature, kAccountingWriteLevel,
                                   AccessLevels::defaultRefusal()};
const WriteRight kReverseDownToRight{"accounting.Reversal.reverseDownTo", kAccountingFeature, kAccountingWriteLevel,
                                     AccessLevels::defaultRefusal()};
} // namespace

Reversal::Reversal(const db::Database &db, int year, const AccessLevels &access) : m_db(db), m_year(year), m_access(access) {}

int Reversal::highestFinal() const
{
    // MAX over no rows is NULL, which reads as 0, so a year without final vouchers reports 0.
    return m_db.scalar(lit(u"SELECT MAX(NumberSanadGhatee) FROM AccGhateeMaster WHERE YearWork = ?"), {m_year}).toInt();
}

bool Reversal::hasClosingVoucher() const { return VoucherStore(m_db, m_year).yearClosed(); }

// Every check runs after the lock, so what it finds cannot be altered by a posting before the
// writes below. `shown` is null when a range is reversed, and the comparison with the screen is
// then skipped.
void Reversal::reverseOne(int finalNumber, const Grant &grant, const db::Loaded *shown) const
{
    db::inTransaction(m_db, grant, [&] {
        // Posting takes the same lock: one of the two runs at a time per database.
        db::lockTable(m_db, lit(u"AccGhateeMaster"));
        if (hasClosingVoucher())
            throw UserRefusal(texts::kClosingNotReversed);
        if (shown)
            VoucherStore(m_db, m_year).refuseFinalChangedSince(finalNumber, *shown);
        // Going from the top keeps the final numbering free of gaps: with finals up to 12, taking
        // back 11 is refused until 12 is gone.
        if (finalNumber != highestFinal())
            throw UserRefusal(texts::kOnlyLastReversed);
        const auto header = m_db.row(lit(u"SELECT NumberSanad, DateSanad FROM AccMaster WHERE YearWork = ? AND NumberGhatee = ?"),
                                     {m_year, finalNumber});
        if (!header)
            throw UserRefusal(texts::kNoBalanceRow);
        // The opening voucher is recognised by its temporary number, -1, not by the final number
        // it was given.
        if (header->value(0).toInt() == kOpeningNumber)
            throw UserRefusal(texts::kOpeningNotReversed);
        const QString date = header->value(1).toString();
        // The lines are read and taken out of the balances while the final number still stands;
        // the updates below set it to 0.
        const std::optional<Voucher> posted = VoucherStore(m_db, m_year).loadFinal(finalNumber);
        Balances(m_db, m_year).takeBack(posted ? posted->lines : QVector<VoucherLine>{}, texts::kNoBalanceRow);
        m_db.exec(lit(u"UPDATE AccMaster SET NumberGhatee = 0, NoeSabt = ? WHERE YearWork = ? AND NumberGhatee = ?"),
                  {texts::kTemporary, m_year, finalNumber});
        // The lines get back the date of the temporary voucher, read from AccMaster above.
        m_db.exec(lit(u"UPDATE AccSubMaster SET R_NumberGhatee = 0, FlagGhatee = 0, DateAsnad = ? WHERE YearWork = ? AND R_NumberGhatee = ?"),
                  {date, m_year, finalNumber});
        m_db.exec(lit(u"DELETE FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?"), {m_year, finalNumber});
    });
}

ReversalOutcome Reversal::reverseLast(int shownFinalNumber, const db::Loaded &shown) const
{
    ReversalOutcome out;
    const std::optional<Grant> grant = grantOrRefusal(m_access, kReverseLastRight, out.message);
    if (!grant)
        return out;
    // A quick answer before any lock is taken; reverseOne asks again inside its transaction.
    if (hasClosingVoucher()) {
        out.message = texts::kClosingNotReversed;
        return out;
    }
    try {
        reverseOne(shownFinalNumber, *grant, &shown);
    } catch (const UserRefusal &r) {
        out.message = r.text();
        return out;
    }
    out.done = true;
    out.reversed = 1;
    out.message = texts::kReversedStart + QString::number(shownFinalNumber) + texts::kReversedEnd;
    return out;
}

ReversalOutcome Reversal::reverseDownTo(int lowest) const
{
    ReversalOutcome out;
    const std::optional<Grant> grant = grantOrRefusal(m_access, kReverseDownToRight, out.message);
    if (!grant)
        return out;
    if (hasClosingVoucher()) {
        out.message = texts::kRangeClosing;
        return out;
    }
    // Descending order is required, since reverseOne accepts only the current highest. For finals
    // 10 to 12 and `lowest` 10 the calls are 12, 11, 10. Should 13 be posted after this read, the
    // call for 12 is refused.
    QList<int> finals;
    for (const QSqlRecord &r : m_db.rows(lit(u"SELECT NumberSanadGhatee FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee >= ? "
                                              u"ORDER BY NumberSanadGhatee DESC"),
                                         {m_year, lowest}))
        finals << r.value(0).toInt();
    if (finals.isEmpty()) {
        out.message = texts::kNothingReversed;
        return out;
    }
    for (int n : finals) {
        try {
            reverseOne(n, *grant);
        } catch (const UserRefusal &r) {
            // Vouchers already taken back stay so: if 12 succeeds and 11 is refused, `reversed` is
            // 1 and `done` stays false.
            out.message = r.text();
            return out;
        }
        ++out.reversed;
    }
    out.done = true;
    out.message = texts::kRangeDoneStart + QString::number(lowest) + texts::kReversedEnd;
    return out;
}

} // namespace tarvelo::accounting::core
