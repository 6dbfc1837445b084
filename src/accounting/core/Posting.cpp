#include "accounting/core/Posting.h"
#include "accounting/core/Balances.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/WriteGrant.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/db/DbError.h"
#include "common/db/DbTexts.h"
#include "common/db/Statements.h"
#include "common/core/WriteRight.h"
#include "common/db/Transaction.h"
#include "common/db/WholeNumbers.h"
#include "common/db/YearRegister.h"
#include "common/text/Literal.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace tarvelo::accounting::core {

namespace {
// Posting makes vouchers final and moves the year's balances: the
// accounting edit level, as the editor's save.
const WriteRight kPostingRight{"accounting.Posting.run", kAccountingFeature, kAccountingWriteLevel, AccessLevels::defaultRefusal()};
} // namespace

Posting::Posting(const db::Database &db, int year, const Writer &writer) : m_db(db), m_year(year), m_writer(writer) {}

QList<int> Posting::chosen(const PostingRequest &r) const
{
    QList<int> out;
    const QString sql = r.byNumber ? lit(u"SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? AND NumberSanad BETWEEN ? AND ? ORDER BY NumberSanad")
                                   : lit(u"SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? AND DateSanad BETWEEN ? AND ? ORDER BY NumberSanad");
    const QVariantList params = r.byNumber ? QVariantList{m_year, texts::kTemporary, r.fromNumber, r.toNumber}
                                           : QVariantList{m_year, texts::kTemporary, r.fromDate, r.toDate};
    for (const QSqlRecord &row : m_db.rows(sql, params))
        out << row.value(0).toInt();
    return out;
}

std::optional<QString> Posting::check(const PostingRequest &r, const QList<int> &numbers) const
{
    using namespace texts;
    if (numbers.isEmpty())
        return r.byNumber ? kPostNothingChosen : kPostNoneInDateRange;
    const VoucherStore store(m_db, m_year);
    if (store.yearClosed())
        return kYearClosed;
    // Balanced by the lines themselves: a wrong or empty stored flag never
    // passes. The chosen vouchers' lines and locks are read in one go each.
    const QHash<int, QVector<VoucherLine>> lines = store.linesBetween(numbers.first(), numbers.last());
    for (int n : numbers) {
        Voucher v;
        v.lines = lines.value(n);
        if (!v.linesBalance())
            return kFinalTakenStart + QString::number(n) + kPostUnbalancedEnd;
    }
    QHash<int, QString> holders;
    for (const HeldVoucher &held : VoucherLocks(m_db, m_year).heldFrom(numbers.first()))
        holders.insert(held.number, held.user);
    for (int n : numbers)
        if (const auto held = holders.constFind(n); held != holders.cend())
            return kFinalTakenStart + QString::number(n) + kPostHeldBy + *held + kPostHeldEnd;
    const auto earlier = m_db.row(lit(u"SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? AND NumberSanad < ? "
                                       u"AND NumberSanad <> ? ORDER BY NumberSanad LIMIT 1"),
                                  {m_year, kTemporary, numbers.first(), kOpeningNumber});
    if (earlier)
        return kFinalTakenStart + earlier->value(0).toString() + kPostEarlierNumberEnd;
    const QString firstDate = store.load(numbers.first())->header.date;
    const auto earlierDate = m_db.row(lit(u"SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? AND DateSanad < ? "
                                           u"ORDER BY DateSanad, NumberSanad LIMIT 1"),
                                      {m_year, kTemporary, firstDate});
    if (earlierDate)
        return kFinalTakenStart + earlierDate->value(0).toString() + kPostEarlierDateEnd;
    if (r.finalDescription && r.finalDescription->trimmed().isEmpty())
        return kPostNoDescription;
    const QString lastFinal = m_db.scalar(lit(u"SELECT MAX(DateSanadGhatee) FROM AccGhateeMaster WHERE YearWork = ?"), {m_year}).toString();
    if (r.finalDate) {
        if (r.finalDate->trimmed().isEmpty())
            return kPostNoDate;
        // A wrong day is refused, not stored as typed.
        const QString finalDate = calendar::normalisedJalali(*r.finalDate);
        if (finalDate.isEmpty())
            return calendar::badDateRefusal(kFinalDateBox);
        if (finalDate.left(4) != QString::number(m_year))
            return kPostDateYear;
        if (!lastFinal.isEmpty() && finalDate < lastFinal)
            return kPostDateBeforeFinal;
    } else if (!lastFinal.isEmpty() && firstDate < lastFinal) {
        return kPostDateBeforeFinal;
    }
    if (m_db.scalar(lit(u"SELECT COUNT(*) FROM AccCodeCol WHERE YearWork = ? AND (Mahiyat IS NULL OR Mahiyat = '')"), {m_year}).toInt() > 0)
        return kPostNatureMissing;
    return std::nullopt;
}

namespace {

// The listed versions by number, looked up once per voucher of a run; a
// number listed twice keeps its first listing.
QHash<int, db::Loaded> shownVersions(const std::vector<ShownVoucher> &shown)
{
    QHash<int, db::Loaded> out;
    out.reserve(qsizetype(shown.size()));
    for (const ShownVoucher &s : shown)
        if (!out.contains(s.number))
            out.emplace(s.number, s.version);
    return out;
}

} // namespace

QStringList Posting::changedSinceShown(const QList<int> &numbers, const std::vector<ShownVoucher> &shown,
                                       const QHash<int, db::Loaded> &versions) const
{
    const VoucherStore store(m_db, m_year);
    QStringList changed;
    for (int n : numbers)
        if (!versions.contains(n))
            changed << QString::number(n);
    const QSet<int> chosenNow(numbers.begin(), numbers.end());
    for (const ShownVoucher &s : shown)
        if (!chosenNow.contains(s.number) || store.stampOf(s.number) != s.version)
            changed << QString::number(s.number);
    std::sort(changed.begin(), changed.end(), [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    return changed;
}

void Posting::postOne(int number, const PostingRequest &r, const QHash<int, db::Loaded> *shown, const QString &stamp,
                      const Balances &balances, const Grant &grant) const
{
    // The year first, as every write of it takes it: a final voucher is
    // posted only under a year the register names.
    db::Transaction tx(m_db, grant);
    db::requireRegisteredYear(m_db, m_writer.years, m_year);
    db::lockTable(m_db, lit(u"AccGhateeMaster"));
    // Held from here to the commit, which lets it go with the posted voucher.
    const VoucherLocks locks(m_db, m_year);
    if (!locks.take(number, m_writer.name)) {
        std::optional<HeldVoucher> held;
        try {
            held = locks.holder(number);
        } catch (const db::DbError &) {
            // A race lost on the unique key ends a server's transaction: the name stays unsaid.
        }
        throw UserRefusal(texts::kFinalTakenStart + QString::number(number) + texts::kPostHeldBy + (held ? held->user : QString())
                          + texts::kPostHeldEnd);
    }
    // Held now, it is checked once more against the list: no save of it can come between.
    if (shown) {
        const auto listed = shown->constFind(number);
        if (listed == shown->cend() || VoucherStore(m_db, m_year).stampOf(number) != *listed)
            throw UserRefusal(db::texts::changedElsewhereRows({QString::number(number)}));
    }
    // One read: the header, its lock, the highest final number (the final
    // headers are locked from here to the commit), and the lines, each
    // with its key's stored balance row.
    const QVector<QSqlRecord> read = m_db.rows(
        lit(u"SELECT m.NoeSabt AS HeadKind, m.DateSanad AS HeadDate, m.DescriptionSanad AS HeadDescription, "
             u"o.NumberSanadOpen AS HeldNumber, o.UserNameOpen AS HeldBy, "
             u"(SELECT MAX(NumberSanadGhatee) FROM AccGhateeMaster WHERE YearWork = ?) AS HighestFinal, ") +
            VoucherStore::lineColumns(lit(u"l")) + lit(u", ") + Balances::joinedRowColumns() +
            lit(u" FROM AccMaster m LEFT JOIN AccOpenSanad o ON o.YearOpen = ? AND o.NumberSanadOpen = m.NumberSanad "
                 u"LEFT JOIN AccSubMaster l ON l.YearWork = m.YearWork AND l.R_NumberSanad = m.NumberSanad ") +
            Balances::joinedRowJoin() + lit(u" WHERE m.YearWork = ? AND m.NumberSanad = ? ORDER BY l.NumberRadif, l.IdSanad"),
        {m_year, QString::number(m_year), m_year, number});
    if (read.isEmpty() || read.first().value(lit(u"HeadKind")).toString() != texts::kTemporary)
        throw UserRefusal(texts::kVoucherMissing);
    // A voucher left under the closing number by an older program would close the year.
    if (number == kClosingNumber)
        throw UserRefusal(texts::kClosingNumberReserved);
    const QSqlRecord &head = read.first();
    if (head.value(lit(u"HeldNumber")).isNull() || head.value(lit(u"HeldBy")).toString() != m_writer.name)
        throw UserRefusal(texts::kLockLost);
    Voucher v;
    Balances::KnownRows known;
    for (const QSqlRecord &r : read) {
        if (r.value(lit(u"IdSanad")).isNull())
            continue; // a voucher without lines
        v.lines << VoucherStore::lineFrom(r);
        Balances::noteJoinedRow(r, v.lines.last(), known);
    }
    if (!v.linesBalance())
        throw UserRefusal(texts::kFinalTakenStart + QString::number(number) + texts::kPostUnbalancedEnd);
    // Every check before the first write: a refused key writes nothing.
    const QVector<BalanceRow> balanceRows = balances.plan(v.lines, number, known);
    int finalNumber = number;
    if (r.keepNumber) {
        if (m_db.scalar(lit(u"SELECT COUNT(*) FROM AccGhateeMaster WHERE YearWork = ? AND NumberSanadGhatee = ?"), {m_year, number}).toInt() > 0)
            throw UserRefusal(texts::kFinalNumberTaken);
    } else {
        const QVariant highest = head.value(lit(u"HighestFinal"));
        finalNumber = highest.isNull() || highest.toLongLong() < 1
                          ? 1
                          : int(db::numberAfter(lit(u"AccGhateeMaster"), lit(u"NumberSanadGhatee"), highest.toLongLong(), texts::kFinalNumbers));
    }
    const QString date = r.finalDate ? calendar::normalisedJalali(*r.finalDate) : head.value(lit(u"HeadDate")).toString();
    const QString description = r.finalDescription ? *r.finalDescription : head.value(lit(u"HeadDescription")).toString();
    finish(number, finalNumber, date, description, stamp, balances, balanceRows);
    if (m_afterBalances)
        m_afterBalances(number);
    tx.commit();
}

void Posting::finish(int number, int finalNumber, const QString &date, const QString &description, const QString &stamp,
                     const Balances &balances, const QVector<BalanceRow> &balanceRows) const
{
    // Each write with a name for the one-statement form below.
    QVector<QPair<QString, db::Statement>> writes;
    if (const auto balanceWrite = balances.writeStatement(balanceRows))
        writes.append({lit(u"balance_rows"), *balanceWrite});
    else
        balances.write(balanceRows); // more keys than one statement carries
    writes.append({lit(u"final_header"), db::insertStatement(lit(u"AccGhateeMaster"), VoucherStore(m_db, m_year).finalHeaderValues(
                                                                                    finalNumber, date, description, m_writer, stamp))});
    writes.append({lit(u"marked_lines"),
                   {lit(u"UPDATE AccSubMaster SET R_NumberGhatee = ?, FlagGhatee = 1, DateAsnad = ? WHERE YearWork = ? AND R_NumberSanad = ?"),
                    {finalNumber, date, m_year, number}}});
    writes.append({lit(u"marked_voucher"), db::updateStatement(lit(u"AccMaster"),
                                                            {{lit(u"NoeSabt"), texts::kFinal},
                                                             {lit(u"DateAndTimeEnd"), stamp},
                                                             {lit(u"NumberGhatee"), finalNumber},
                                                             {lit(u"UserEndSanad"), m_writer.name},
                                                             {lit(u"CodeUserEnd"), m_writer.code}},
                                                            lit(u"YearWork = ? AND NumberSanad = ?"), {m_year, number})});
    writes.append({{}, VoucherLocks(m_db, m_year).releaseStatement(number, m_writer.name)});
    if (m_db.engine() != db::Engine::Postgres) {
        for (const auto &[name, write] : writes)
            m_db.exec(write.first, write.second);
        return;
    }
    // On a server each statement costs a round trip: the same writes go as
    // one. They touch five different tables and none reads another's rows,
    // so running them side by side changes nothing.
    QStringList parts;
    QVariantList values;
    for (int i = 0; i < writes.size() - 1; ++i) {
        parts << writes[i].first + lit(u" AS (") + writes[i].second.first + lit(u")");
        values << writes[i].second.second;
    }
    values << writes.last().second.second;
    m_db.exec(lit(u"WITH ") + parts.join(lit(u", ")) + lit(u" ") + writes.last().second.first, values);
}

PostingOutcome Posting::run(const PostingRequest &request) const
{
    PostingOutcome out;
    const std::optional<Grant> grant = grantOrRefusal(m_writer.access, kPostingRight, out.message);
    if (!grant)
        return out;
    // The run repeats the same few statements for every voucher.
    const db::StatementReuse reuse(m_db);
    const QList<int> numbers = chosen(request);
    const std::optional<QHash<int, db::Loaded>> shown =
        request.shown ? std::optional(shownVersions(*request.shown)) : std::nullopt;
    if (shown) {
        if (const QStringList changed = changedSinceShown(numbers, *request.shown, *shown); !changed.isEmpty()) {
            out.message = db::texts::changedElsewhereRows(changed);
            return out;
        }
    }
    if (const auto refusal = check(request, numbers)) {
        out.message = *refusal;
        return out;
    }
    // Each voucher is held for the run inside its own posting transaction
    // only: a run cut short (a lost connection, a killed program) leaves no
    // lock row behind, and the server drops an unfinished one with it.
    const QString stamp = VoucherStore::stamp(m_writer.workingDate);
    const Balances balances(m_db, m_year);
    for (int n : numbers) {
        try {
            db::retryOnConflict(m_db, [&] { postOne(n, request, shown ? &*shown : nullptr, stamp, balances, *grant); });
        } catch (const UserRefusal &r) {
            // The refused voucher kept nothing; it and the ones after it stay temporary.
            out.message = r.text();
            return out;
        } catch (const db::DbError &e) {
            if (!e.isUniqueViolation())
                throw;
            out.message = texts::kFinalNumberTaken;
            return out;
        }
        ++out.posted;
    }
    out.done = true;
    out.message = texts::kPostDone;
    return out;
}

} // namespace tarvelo::accounting::core
