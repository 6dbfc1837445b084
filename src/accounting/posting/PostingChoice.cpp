#include "accounting/posting/PostingChoice.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/EntryChecks.h"
#include "common/calendar/Jalali.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/posting/PostingTexts.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/text/Literal.h"

namespace tarvelo::accounting::posting {


core::PostingRequest PostingChoice::request() const
{
    core::PostingRequest r;
    r.byNumber = byNumber;
    // checkRange refuses numbers that do not read; until then they list nothing.
    r.fromNumber = int(reader::code(fromNumber, texts::kFromNumber).value);
    r.toNumber = int(reader::code(toNumber, texts::kToNumber).value);
    // Dates in their stored form ("1403/1/20" is 1403/01/20); checkRange
    // refuses the ones that are no dates.
    const auto stored = [](const QString &typed) {
        const QString date = calendar::normalisedJalali(typed);
        return date.isEmpty() ? typed.trimmed() : date;
    };
    r.fromDate = stored(fromDate);
    r.toDate = stored(toDate);
    if (!ownDate)
        r.finalDate = stored(finalDate);
    if (chosenDescription)
        r.finalDescription = finalDescription;
    r.keepNumber = keepNumber;
    return r;
}

bool PostingChoice::sameRange(const PostingChoice &o) const
{
    const core::PostingRequest a = request(), b = o.request();
    return a.byNumber == b.byNumber && (a.byNumber ? a.fromNumber == b.fromNumber && a.toNumber == b.toNumber
                                                   : a.fromDate == b.fromDate && a.toDate == b.toDate);
}

std::optional<RangeRefusal> checkRange(const PostingChoice &c)
{
    using Focus = RangeRefusal::Focus;
    if (c.byNumber) {
        if (c.fromNumber.trimmed().isEmpty())
            return RangeRefusal{texts::kNumberEmpty, Focus::FromNumber};
        if (c.toNumber.trimmed().isEmpty())
            return RangeRefusal{texts::kNumberEmpty, Focus::ToNumber};
        const reader::CodeReading from = reader::code(c.fromNumber, texts::kFromNumber, true);
        if (!from.ok())
            return RangeRefusal{from.refusal, Focus::FromNumber};
        const reader::CodeReading to = reader::code(c.toNumber, texts::kToNumber, true);
        if (!to.ok())
            return RangeRefusal{to.refusal, Focus::ToNumber};
        if (from.value > to.value)
            return RangeRefusal{texts::kNumberOrder, Focus::None};
        return std::nullopt;
    }
    if (c.fromDate.trimmed().isEmpty())
        return RangeRefusal{texts::kDateEmpty, Focus::FromDate};
    if (c.toDate.trimmed().isEmpty())
        return RangeRefusal{texts::kDateEmpty, Focus::ToDate};
    QString from = c.fromDate, to = c.toDate;
    if (const QString bad = core::rangeDatesRefusal(from, to); !bad.isEmpty())
        return RangeRefusal{bad, calendar::normalisedJalali(c.fromDate).isEmpty() ? Focus::FromDate : Focus::ToDate};
    if (to < from)
        return RangeRefusal{texts::kDateOrder, Focus::None};
    return std::nullopt;
}

QVector<ListedVoucher> temporaryInRange(const db::Database &db, int year, const PostingChoice &choice)
{
    const core::PostingRequest r = choice.request();
    const QString where = r.byNumber ? lit(u"NumberSanad BETWEEN ? AND ?") : lit(u"DateSanad BETWEEN ? AND ?");
    const QVariantList params = r.byNumber ? QVariantList{year, core::texts::kTemporary, r.fromNumber, r.toNumber}
                                           : QVariantList{year, core::texts::kTemporary, r.fromDate, r.toDate};
    const core::VoucherStore store(db, year);
    QVector<ListedVoucher> out;
    for (const QSqlRecord &row : db.rows(lit(u"SELECT NumberSanad, DateSanad, DescriptionSanad, UserModifySanad FROM AccMaster "
                                              u"WHERE YearWork = ? AND NoeSabt = ? AND ") + where + lit(u" ORDER BY NumberSanad"),
                                         params)) {
        ListedVoucher v{row.value(1).toString(), row.value(0).toInt(), row.value(2).toString(), row.value(3).toString(), true, {}};
        // Its version from the very rows that show it: a change since refuses the posting.
        const core::VoucherStore::StampedVoucher read = store.loadStamped(v.number);
        v.version = read.stamp;
        // The stored flag is not trusted: the lines say whether it balances.
        if (read.voucher)
            v.balanced = read.voucher->linesBalance();
        out << v;
    }
    return out;
}

QVector<ListedVoucher> finalVouchers(const db::Database &db, int year)
{
    QVector<ListedVoucher> out;
    for (const QSqlRecord &row : db.rows(lit(u"SELECT NumberSanadGhatee, DateSanadGhatee, DescriptionSanadGhatee, UserModifyGhatee "
                                              u"FROM AccGhateeMaster WHERE YearWork = ? ORDER BY NumberSanadGhatee"),
                                         {year}))
        out << ListedVoucher{row.value(1).toString(), row.value(0).toInt(), row.value(2).toString(), row.value(3).toString(), true, {}};
    return out;
}

} // namespace tarvelo::accounting::posting
