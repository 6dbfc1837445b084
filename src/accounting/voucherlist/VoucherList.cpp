/*
 * Reads one year's temporary or final vouchers from their separate tables into the common
 * ListedVoucher shape, and decides from access levels which actions a user is refused. The list
 * query grows as text and parameter list side by side, and the totals come from a second query
 * that is merged in by voucher number. The refusal functions share one convention: the text to
 * show, or an empty string when the action is allowed.
 */
#include "accounting/voucherlist/VoucherList.h"
#include "accounting/voucherlist/ListTexts.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/db/Database.h"
#include "common/db/TextMatch.h"
#include "common/session/AccessLevels.h"
#include "common/text/Literal.h"

#include <QHash>

namespace tarvelo::accounting::voucherlist {


// Only a reference to the database is kept, so the database must outlive this object.
VoucherList::VoucherList(const db::Database &db, int year) : m_db(db), m_year(year) {}

QVector<ListedVoucher> VoucherList::list(const ListQuery &query) const
{
    const bool temporary = query.kind == ListKind::Temporary;
    const QString number = temporary ? lit(u"NumberSanad") : lit(u"NumberSanadGhatee");
    const QString date = temporary ? lit(u"DateSanad") : lit(u"DateSanadGhatee");
    const QString description = temporary ? lit(u"DescriptionSanad") : lit(u"DescriptionSanadGhatee");
    // Both queries give seven columns in the same positions, which lets one loop read either.
    // Final vouchers have no balance or type read from their table: the constant 1 makes them
    // balanced and the 0 fills the type.
    QString sql = temporary ? lit(u"SELECT NumberSanad, DateSanad, DescriptionSanad, UserModifySanad, SanadIsMovazeneh, TypeSanad, UserNewSanad FROM AccMaster "
                                   u"WHERE YearWork = ? AND NoeSabt = ?")
                            : lit(u"SELECT NumberSanadGhatee, DateSanadGhatee, DescriptionSanadGhatee, UserModifyGhatee, 1, 0, UserNewGhatee FROM AccGhateeMaster "
                                   u"WHERE YearWork = ?");
    // Values are bound by position, so a condition that adds a question mark must add its value in
    // the same step.
    QVariantList params{m_year};
    if (temporary)
        params << QStringLiteral(u"موقت");
    if (temporary && query.balance == BalanceFilter::Balanced)
        sql += lit(u" AND SanadIsMovazeneh = 1");
    // A missing flag counts as unbalanced, in line with the reading below, where only a 1 means
    // balanced.
    if (temporary && query.balance == BalanceFilter::Unbalanced)
        sql += lit(u" AND (SanadIsMovazeneh = 0 OR SanadIsMovazeneh IS NULL)");
    // The number is the order of a number search and the second key of the others, so vouchers of
    // one date keep a fixed sequence.
    QString order = number;
    switch (query.field) {
    case SearchField::Number:
        if (!query.text.trimmed().isEmpty()) {
            // Searched as it is typed: a number that does not read ("12abc") matches nothing.
            const reader::CodeReading typed = reader::code(query.text, QString());
            if (!typed.ok()) {
                // The query still runs but yields no row, and with an empty list the totals are
                // not read either.
                sql += lit(u" AND 1 = 0");
                break;
            }
            // The number is compared as text, so the digits may stand anywhere in it: 12 finds 112
            // and 1203 as well.
            sql += lit(u" AND ") + db::digitsText(m_db, number) + lit(u" LIKE ? ESCAPE '\\'");
            params << db::containsPattern(QString::number(typed.value));
        }
        break;
    case SearchField::Date:
        // A search by a field lists only the vouchers that hold a value there.
        sql += lit(u" AND ") + date + lit(u" IS NOT NULL AND ") + db::containsCondition(date);
        params << db::containsPattern(query.text);
        order = date + lit(u", ") + number;
        break;
    case SearchField::Description:
        sql += lit(u" AND ") + description + lit(u" IS NOT NULL AND ") + db::containsCondition(description);
        params << db::containsPattern(query.text);
        order = description + lit(u", ") + number;
        break;
    }
    QVector<ListedVoucher> out;
    for (const QSqlRecord &r : m_db.rows(sql + lit(u" ORDER BY ") + order, params)) {
        ListedVoucher v;
        v.number = r.value(0).toInt();
        v.date = r.value(1).toString();
        v.description = r.value(2).toString();
        v.user = r.value(3).toString();
        v.balanced = r.value(4).toInt() == 1;
        v.type = r.value(5).toInt();
        v.creator = r.value(6).toString();
        out << v;
    }
    // The sums cover all vouchers of the year, not just the search hits, and are looked up by
    // number. A voucher without lines has no group and keeps its empty debit and credit, which
    // differs from a sum of zero.
    if (query.totals && !out.isEmpty()) {
        const QString key = temporary ? lit(u"R_NumberSanad") : lit(u"R_NumberGhatee");
        const QString kind = temporary ? lit(u"") : lit(u" AND FlagGhatee = 1");
        QHash<int, QPair<double, double>> sums;
        for (const QSqlRecord &r : m_db.rows(lit(u"SELECT ") + key + lit(u", SUM(Bedehkar), SUM(Bestankar) FROM AccSubMaster WHERE YearWork = ?") + kind +
                                                 lit(u" GROUP BY ") + key,
                                             {m_year}))
            sums.insert(r.value(0).toInt(), {r.value(1).toDouble(), r.value(2).toDouble()});
        for (ListedVoucher &v : out)
            if (sums.contains(v.number)) {
                v.debit = sums[v.number].first;
                v.credit = sums[v.number].second;
            }
    }
    return out;
}

// Applies the same year and kind conditions as list(), but neither search nor balance filter.
QList<int> VoucherList::numbers(ListKind kind) const
{
    QList<int> out;
    const auto rows = kind == ListKind::Temporary
                          ? m_db.rows(lit(u"SELECT NumberSanad FROM AccMaster WHERE YearWork = ? AND NoeSabt = ? ORDER BY NumberSanad"),
                                      {m_year, QStringLiteral(u"موقت")})
                          : m_db.rows(lit(u"SELECT NumberSanadGhatee FROM AccGhateeMaster WHERE YearWork = ? ORDER BY NumberSanadGhatee"), {m_year});
    for (const QSqlRecord &r : rows)
        out << r.value(0).toInt();
    return out;
}

// Editing and deleting hang on different features, so a user can hold one right without the other.
// A new Action needs a case of its own here, because the return after the switch reads as allowed.
QString actionRefusal(const AccessLevels &access, Action action)
{
    switch (action) {
    case Action::View: return access.allows(8, 2) ? QString() : texts::kNoViewRight;
    case Action::Edit: return access.allows(8, 3) ? QString() : texts::kNoEditRight;
    case Action::Delete: return access.allows(16, 4) ? QString() : texts::kNoDeleteRight;
    }
    return {};
}

// Derived from the refusal itself, so that an enabled option and the check behind it cannot
// disagree.
bool actionOffered(const AccessLevels &access, Action action) { return actionRefusal(access, action).isEmpty(); }

QString printRefusal(const AccessLevels &access) { return access.allows(12, 2) ? QString() : texts::kNoPrintRight; }

QString openVouchersRefusal(const AccessLevels &access) { return access.allows(11, 2) ? QString() : texts::kNoOpenRight; }

} // namespace tarvelo::accounting::voucherlist
