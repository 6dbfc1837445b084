/*
 * Joins ticked rows of two stored vouchers into a new one. choose() fills a slot: it checks the
 * typed number, takes an edit lock in a short transaction of its own and returns the rows; drop()
 * gives the lock back. merge() judges the typed fields first, then checks the year, the number,
 * the neighbouring dates and the ticks inside one transaction, where it also reads the lines again
 * before VoucherStore inserts the result. choose() refuses by throwing UserRefusal, while merge()
 * returns its checks' refusals in a MergeResult that names the field to focus.
 */
#include "accounting/core/VoucherMerge.h"
#include "accounting/core/AccountingSettings.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/core/WriteGrant.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/core/WriteRight.h"
#include "common/db/DbError.h"
#include "common/db/Transaction.h"
#include "common/db/YearRegister.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::core {

namespace {
using Field = MergeResult::Field;

// A chosen voucher is held with an edit lock, and the merge writes a
// voucher: the editor's accounting edit level, both.
const WriteRight kMergeChooseRight{"accounting.VoucherMerge.choose", kAccountingFeature, kAccountingWriteLevel,
                                   AccessLevels::defaultRefusal()};
const WriteRight kMergeRight{"accounting.VoucherMerge.merge", kAccountingFeature, kAccountingWriteLevel, AccessLevels::defaultRefusal()};
} // namespace

VoucherMerge::VoucherMerge(const db::Database &db, int year) : m_db(db), m_year(year) {}

// An unknown number gives an empty list. load() hands back lines without their row numbers, so
// those come from a second read and are joined to the lines by position.
QVector<NumberedLine> VoucherMerge::rows(int number) const
{
    QVector<NumberedLine> out;
    const std::optional<Voucher> v = VoucherStore(m_db, m_year).load(number);
    if (!v)
        return out;
    // The order must match the one load() reads lines in, NumberRadif and then IdSanad, because
    // the third number here is taken as that of the third line; another order would tie ticks to
    // the wrong entries.
    const auto radif = m_db.rows(lit(u"SELECT NumberRadif FROM AccSubMaster WHERE YearWork = ? AND R_NumberSanad = ? ORDER BY NumberRadif, IdSanad"),
                                 {m_year, number});
    for (int i = 0; i < v->lines.size() && i < radif.size(); ++i)
        out.push_back({radif[i].value(0).toInt(), v->lines[i]});
    return out;
}

QVector<NumberedLine> VoucherMerge::choose(const QString &numberText, const QString &firstSlotText, bool secondSlot,
                                           const Writer &writer) const
{
    const Grant grant = writer.access.grant(kMergeChooseRight);
    const QString &user = writer.name;
    const QString typed = numberText.trimmed();
    if (typed.isEmpty())
        throw UserRefusal(texts::kChooseFirst);
    if (secondSlot && typed == firstSlotText.trimmed())
        throw UserRefusal(texts::kSameNumberBoth);
    // A number that does not read ("12abc") names no temporary voucher.
    const reader::CodeReading typedNumber = reader::code(typed, QString(), true);
    const int number = int(typedNumber.value);
    // The query runs only for a number that reads, and NoeSabt limits it to temporary vouchers, so
    // a final voucher's number gets the same refusal as an unknown one.
    const bool temporary = typedNumber.ok() &&
                           m_db.scalar(lit(u"SELECT COUNT(*) FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? AND NumberSanad = ?"),
                                       {m_year, texts::kTemporary, number})
                                   .toInt() > 0;
    if (!temporary)
        throw UserRefusal(texts::kNotTemporaryNumber);
    const VoucherLocks locks(m_db, m_year);
    // This early look gives the refusal without opening a transaction. It refuses the writer's own
    // lock too, so a voucher cannot be chosen again while it is held.
    if (const auto held = locks.holder(number))
        throw UserRefusal(texts::kVoucherNumberStart + QString::number(number) + texts::kHeldBy + held->user + texts::kHeldMergeEnd);
    if (!db::inTransaction(m_db, grant, [&] {
            // A lock is a row of the year's: none is taken under a deleted year.
            db::requireRegisteredYear(m_db, writer.years, m_year);
            return locks.take(number, user);
        })) {
        // Another workstation took the lock after the look above. The holder is read again for the
        // message and may have let go by now, which leaves the name blank.
        const auto held = locks.holder(number);
        throw UserRefusal(texts::kVoucherNumberStart + QString::number(number) + texts::kHeldBy + (held ? held->user : QString()) +
                          texts::kHeldMergeEnd);
    }
    return rows(number);
}

void VoucherMerge::drop(int number, const Writer &writer) const { VoucherStore(m_db, m_year).leave(number, writer); }

// A year that holds nothing, or just the opening voucher at -1, starts at 1; with 41 as the
// highest the answer is 42.
int VoucherMerge::nextFreeNumber() const
{
    int highest = 0;
    if (!numbering::highestNumber(m_db, m_year, &highest) || highest < 0)
        return 1;
    return int(numbering::numberAfter(highest));
}

MergeResult VoucherMerge::merge(const MergeRequest &request, const Writer &writer) const
{
    MergeResult result;
    auto refuse = [&](const QString &text, Field focus) {
        result.message = text;
        result.focus = focus;
        return result;
    };
    const std::optional<Grant> grant = grantOrRefusal(writer.access, kMergeRight, result.message);
    if (!grant)
        return result;
    if (request.number.trimmed().isEmpty())
        return refuse(texts::kNewNumberMissing, Field::Number);
    // Only a number that fits, as typed: "4294967312" is no voucher 16.
    const int number = numbering::typedNumber(request.number).value_or(0);
    if (number < 1)
        return refuse(texts::kNumberInvalid, Field::Number);
    if (number == kClosingNumber)
        return refuse(texts::kClosingNumberReserved, Field::Number);
    if (request.date.trimmed().isEmpty())
        return refuse(texts::kNewDateMissing, Field::Date);
    // The dates below are compared as text, which holds only for the zero-padded form: unpadded,
    // 1403/10/01 would sort before 1403/9/30.
    const QString date = calendar::normalisedJalali(request.date);
    if (date.isEmpty())
        return refuse(texts::kBadVoucherDate, Field::Date);
    if (date.left(4) != QString::number(m_year))
        return refuse(texts::kNewDateYear, Field::Date);
    const AccountingSettings settings = AccountingSettingsStore(m_db, m_year).read();
    if (request.description.trimmed().isEmpty() && !settings.descriptionOptional)
        return refuse(texts::kNewDescMissing, Field::Description);

    const VoucherStore store(m_db, m_year);
    try {
        db::Transaction tx(m_db, *grant);
        db::requireRegisteredYear(m_db, writer.years, m_year);
        // Held until the transaction ends, so the number and the neighbours checked below cannot
        // change before the insert.
        db::lockTable(m_db, lit(u"AccMaster"));
        if (store.yearClosed())
            return refuse(texts::kYearClosed, Field::None);
        if (store.exists(number))
            return refuse(texts::kVoucherNumberStart + QString::number(number) + texts::kExistsEnd, Field::Number);
        // The nearest voucher on each side bounds the date, both ends allowed. Between 5 of
        // 1403/02/01 and 9 of 1403/02/20, a new 7 may be dated from the first to the second. The
        // opening and closing vouchers count as neighbours here.
        const auto lower = m_db.row(lit(u"SELECT DateSanad FROM AccMaster WHERE YearWork = ? AND NumberSanad < ? ORDER BY NumberSanad DESC LIMIT 1"),
                                    {m_year, number});
        if (lower && date < lower->value(0).toString())
            return refuse(texts::kNewDateLowStart + lower->value(0).toString() + texts::kNewDateEnd, Field::Date);
        const auto higher = m_db.row(lit(u"SELECT DateSanad FROM AccMaster WHERE YearWork = ? AND NumberSanad > ? ORDER BY NumberSanad LIMIT 1"),
                                     {m_year, number});
        if (higher && date > higher->value(0).toString())
            return refuse(texts::kNewDateHighStart + higher->value(0).toString() + texts::kNewDateEnd, Field::Date);
        if (!request.first || !request.first->hasRows)
            return refuse(texts::kChooseFirstToMerge, Field::First);
        if (!request.second || !request.second->hasRows)
            return refuse(texts::kChooseSecondToMerge, Field::Second);
        if (request.first->tickedRows.isEmpty() && request.second->tickedRows.isEmpty())
            return refuse(texts::kNoRowTicked, Field::None);

        Voucher merged;
        merged.header.number = number;
        merged.header.date = date;
        merged.header.description = request.description;
        merged.header.type = TypeNormal;
        // The rows are read now from the database, first voucher's first.
        for (const MergeSource *source : {&*request.first, &*request.second}) {
            const QVector<NumberedLine> stored = rows(source->number);
            // Lines follow the order of the ticks. A ticked number that is no longer stored adds
            // nothing.
            for (int wanted : source->tickedRows)
                for (const NumberedLine &l : stored)
                    if (l.row == wanted)
                        merged.lines << l.line;
        }
        // The copied lines still carry their old IdSanad, but insertVoucher() does not write it,
        // so they become rows of their own and the sources stay as they were.
        store.insertVoucher(merged, writer);
        tx.commit();
    } catch (const db::DbError &e) {
        if (e.isUniqueViolation())
            return refuse(texts::kVoucherNumberStart + QString::number(number) + texts::kExistsEnd, Field::Number);
        throw;
    } catch (const db::YearGone &gone) {
        return refuse(gone.text(), Field::None);
    }
    result.done = true;
    result.number = number;
    result.message = texts::kMergeDone;
    return result;
}

} // namespace tarvelo::accounting::core
