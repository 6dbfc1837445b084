/*
 * Lists one kind's warehouse documents for the session's fiscal year and moves a chosen range of
 * them between temporary, final and priced. The state sits in two header marks: Ghateyat is set by
 * finalising, RialiShode by pricing, and taking back clears both. Each action gets its grant
 * first, then works in one transaction under a lock on the header table. There it compares the
 * range with the list the screen showed, checks what its own step needs, and ends in a single
 * header UPDATE whose row count it hands back. The versions read with a list must come back with
 * the action, because the comparison rests on them.
 */
#include "stock/core/DocumentStates.h"
#include "common/core/Reader.h"
#include "common/core/AppError.h"
#include "common/core/WriteRight.h"
#include "common/core/Numbers.h"
#include "common/db/DbTexts.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "stock/core/CodeChunks.h"
#include "stock/core/DocumentService.h"
#include "stock/core/StockTexts.h"
#include "stock/core/WarehouseSettings.h"

#include <QSqlRecord>

#include <map>
#include <optional>
#include <set>
#include <utility>

namespace tarvelo::stock {

namespace {

// Finalising, taking back and pricing change documents: the write level of
// the documents' own feature (a purchase's, or the consumption feature's for
// every other kind), whatever screen calls them.
struct KindRights {
    // Held by reference, so a right put in here must outlive the table; the namespace-scope
    // constants below do.
    const WriteRight &purchase;
    const WriteRight &consumption;
    const WriteRight &of(DocumentKind kind) const { return kind == DocumentKind::Purchase ? purchase : consumption; }
};
const WriteRight kFinalisePurchase{"stock.DocumentStates.finalisePurchase", DocumentService::kPurchaseFeature, 4,
                                   AccessLevels::defaultRefusal()};
const WriteRight kFinaliseConsumption{"stock.DocumentStates.finaliseConsumption", DocumentService::kConsumptionFeature, 4,
                                      AccessLevels::defaultRefusal()};
const WriteRight kUndoFinalPurchase{"stock.DocumentStates.undoFinalPurchase", DocumentService::kPurchaseFeature, 4,
                                    AccessLevels::defaultRefusal()};
const WriteRight kUndoFinalConsumption{"stock.DocumentStates.undoFinalConsumption", DocumentService::kConsumptionFeature, 4,
                                       AccessLevels::defaultRefusal()};
const WriteRight kPricePurchase{"stock.DocumentStates.pricePurchase", DocumentService::kPurchaseFeature, 4,
                                AccessLevels::defaultRefusal()};
const WriteRight kPriceConsumption{"stock.DocumentStates.priceConsumption", DocumentService::kConsumptionFeature, 4,
                                   AccessLevels::defaultRefusal()};
const KindRights kFinaliseRights{kFinalisePurchase, kFinaliseConsumption};
const KindRights kUndoFinalRights{kUndoFinalPurchase, kUndoFinalConsumption};
const KindRights kPriceRights{kPricePurchase, kPriceConsumption};


// The operation's condition on headers (alias h): year, kind and range.
QString rangeWhere(const DocumentRange &r, int year, QVariantList &params)
{
    // The text and `params` grow together, because placeholders bind by position: numbers 5 to 9
    // in year 1402 give three marks and the values 1402, 5, 9. A caller that adds values of its
    // own must keep to that order.
    QString where = QStringLiteral("h.SaleMali = ? AND h.") + kindColumn(r.kind) + QStringLiteral(" = 1");
    params << year;
    // A complete pair of numbers wins over the dates. RangeAsListed makes the same choice and has
    // to follow any change here.
    if (!r.numberFrom.isEmpty() && !r.numberTo.isEmpty()) {
        where += QStringLiteral(" AND h.txtNumberSanad BETWEEN ? AND ?");
        params << reader::code(r.numberFrom, QStringLiteral("از شماره")).orRefuse()
               << reader::code(r.numberTo, QStringLiteral("تا شماره")).orRefuse();
    } else {
        where += QStringLiteral(" AND h.txtDateSanad BETWEEN ? AND ?");
        // BETWEEN takes in both ends, so a range of one day has the same date twice.
        params << r.dateFrom << r.dateTo;
    }
    return where;
}

void requireRange(const DocumentRange &r)
{
    // An AppError rather than a UserRefusal: telling the user what is wrong with the range is left
    // to the caller, through checkRange.
    if (checkRange(r) != RangeProblem::None)
        throw AppError(0, QStringLiteral("document range not chosen"));
}

// The value a screen's list text names, or nullopt for a text that names none.
template <typename T>
std::optional<T> fromText(const QString &text, std::initializer_list<std::pair<QString, T>> named)
{
    // The whole text must match exactly; nothing is trimmed or folded. Callers name T themselves,
    // since it cannot be deduced from the nested braces.
    for (const auto &[name, value] : named)
        if (text == name)
            return value;
    return std::nullopt;
}

// One operation on a range: its documents' headers locked, inside one
// transaction the operation's grant allows; `body` gets the range's
// condition (alias h) and its values.
template <typename F>
auto inRange(const Session &session, const Grant &grant, const DocumentRange &range, F &&body)
{
    // Checked before the transaction opens, so a bad range takes no lock.
    requireRange(range);
    const db::Database &main = session.main();
    const int year = session.fiscalYear.toInt();
    return db::inTransaction(main, grant, [&] {
        // Taken before the body reads anything: otherwise a header could change between the
        // comparison with the list and the update that relies on it.
        db::lockTable(main, QStringLiteral("Res_tblAnbarSanad"));
        QVariantList params;
        const QString where = rangeWhere(range, year, params);
        // The body's result is the result of the whole call: a count of headers for finalising and
        // taking back, a PricingResult for pricing.
        return body(main, where, params);
    });
}

// Which of the range's documents a list of the action shows: the temporary
// ones to finalise, the final ones to take back, the final ones not yet
// priced to price.
enum class Listable { Temporary, Final, FinalNotPriced };
// These tests restate in memory the SQL conditions of DocumentStates::list. If the two drift
// apart, an action is refused over documents its list never shows, or passes over ones it should
// have shown.
bool listable(const QSqlRecord &h, Listable which)
{
    const bool final = h.value(QStringLiteral("Ghateyat")).toInt() != 0;
    switch (which) {
    case Listable::Temporary: return !final;
    case Listable::Final: return final;
    case Listable::FinalNotPriced: return final && h.value(QStringLiteral("RialiShode")).toInt() == 0;
    }
    return false;
}

// Read as a double and cut to a whole number, which is exact up to 2^53.
qint64 numberOf(const QSqlRecord &h) { return qint64(h.value(QStringLiteral("txtNumberSanad")).toDouble()); }

// Whether a listed header lay inside the range as the list showed it; the
// range's numbers are read once, not at every header.
class RangeAsListed {
public:
    // Keeps a reference to the range, so the object must not outlive it.
    explicit RangeAsListed(const DocumentRange &r) : m_range(r)
    {
        if (!r.numberFrom.isEmpty() && !r.numberTo.isEmpty())
            m_numbers = std::pair{qint64(reader::code(r.numberFrom, QStringLiteral("از شماره")).orRefuse()),
                                  qint64(reader::code(r.numberTo, QStringLiteral("تا شماره")).orRefuse())};
    }

    bool holds(const QSqlRecord &h) const
    {
        // The in-memory twin of rangeWhere, applied to the header as it was listed. Document 7,
        // listed in the range 5 to 9 and since renumbered 20, is no longer found by the query, but
        // its old number still shows that it belonged to the choice.
        if (m_numbers) {
            const qint64 n = numberOf(h);
            return n >= m_numbers->first && n <= m_numbers->second;
        }
        const QString date = h.value(QStringLiteral("txtDateSanad")).toString();
        // QString compares by character code, so this follows date order for texts of one
        // fixed-width, year-first form.
        return date >= m_range.dateFrom && date <= m_range.dateTo;
    }

private:
    const DocumentRange &m_range;
    std::optional<std::pair<qint64, qint64>> m_numbers;
};

// Inside the action's transaction, under the headers' lock: refuses the
// whole range, naming the documents, when one the list showed in it changed
// or is gone, or one the list would show is there that it did not.
void refuseUnlisted(const db::Database &main, const QString &where, const QVariantList &params, const DocumentRange &range,
                    const ListedDocuments &listed, Listable which)
{
    // Reads the range's documents in every state, not just those the action will touch, so a shown
    // document whose state has changed is still found and compared.
    const QVector<QSqlRecord> now =
        main.rows(QStringLiteral("SELECT h.* FROM Res_tblAnbarSanad h WHERE ") + where + QStringLiteral(" ORDER BY h.txtNumberSanad, h.IdSanad"),
                  params);
    const std::map<qint64, db::Loaded> versions = StockDocuments::stamps(main, now);
    QStringList refused;
    std::set<qint64> present;
    for (const QSqlRecord &h : now) {
        const qint64 id = h.value(QStringLiteral("IdSanad")).toLongLong();
        present.insert(id);
        const auto shown = listed.versions.find(id);
        // A document the list did not show counts against the range only if the list would show it
        // now; a shown one counts when its stamp differs. When finalising, a document that was
        // final already and was not listed passes here, and the update's own condition skips it.
        if (shown == listed.versions.end() ? listable(h, which) : shown->second != versions.at(id))
            refused << QString::number(numberOf(h));
    }
    const RangeAsListed asListed(range);
    // The reverse direction: documents shown in the range that are no longer in it. The list may
    // cover more than the range, so holds() leaves out those that were never chosen.
    for (const QSqlRecord &h : listed.rows)
        if (!present.count(h.value(QStringLiteral("IdSanad")).toLongLong()) && asListed.holds(h))
            refused << QString::number(numberOf(h));
    // Thrown only after both loops, so the message names all the documents concerned at once.
    if (!refused.isEmpty())
        throw UserRefusal(db::texts::changedElsewhereRows(refused));
}

// Sets `assignments` on the headers of the range's condition that also meet
// `extra`; `values` are the assignments' values. Returns how many changed.
int updateRange(const db::Database &main, const QString &assignments, QVariantList values, const QString &where,
                const QString &extra, const QVariantList &params)
{
    // The SET marks stand before the WHERE marks in the statement, so the assignments' values must
    // come first. Finalising 5 to 9 in year 1402 binds the state text, the user name, 1402, 5, 9.
    // `extra` has no values of its own.
    values += params;
    return main.execAffected(QStringLiteral("UPDATE Res_tblAnbarSanad SET ") + assignments
                                 + QStringLiteral(" WHERE IdSanad IN (SELECT h.IdSanad FROM Res_tblAnbarSanad h WHERE ") + where
                                 + extra + u')',
                             values);
}

} // namespace

// The order decides which problem is told: a start number without an end, together with a full
// pair of dates, gives BadNumbers, not Both. After None exactly one kind of range has its start
// filled, and its end too, which rangeWhere relies on. A lone end number beside full dates passes
// and is ignored there.
RangeProblem checkRange(const DocumentRange &r)
{
    if (r.numberFrom.isEmpty() && r.dateFrom.isEmpty())
        return RangeProblem::NoRange;
    if (!r.numberFrom.isEmpty() && r.numberTo.isEmpty())
        return RangeProblem::BadNumbers;
    if (!r.dateFrom.isEmpty() && r.dateTo.isEmpty())
        return RangeProblem::BadDates;
    if (!r.numberFrom.isEmpty() && !r.dateFrom.isEmpty())
        return RangeProblem::Both;
    return RangeProblem::None;
}

std::optional<DocumentKind> kindFromText(const QString &text)
{
    return fromText<DocumentKind>(text, {{texts::kindPurchase(), DocumentKind::Purchase},
                                         {texts::kindConsumption(), DocumentKind::Consumption},
                                         {texts::kindPurchaseReturn(), DocumentKind::PurchaseReturn},
                                         {texts::kindConsumptionReturn(), DocumentKind::ConsumptionReturn}});
}

std::optional<PriceRule> ruleFromText(const QString &text)
{
    // WeightedAverage has no text here, so the warehouse setting cannot select it; purchasePrices
    // uses it only for a caller that names it directly.
    return fromText<PriceRule>(text, {{texts::ruleLast(), PriceRule::Last},
                                      {texts::ruleHighest(), PriceRule::Highest},
                                      {texts::ruleAverage(), PriceRule::Average}});
}

// Reads the purchase lines dated up to and including `upToDate`, in one year or, without `year`,
// in all of them. A code with no such line gets no entry, which callers can tell apart from a
// price of 0.
QHash<qint64, double> purchasePrices(const db::Database &main, const QVector<qint64> &codes, PriceRule rule,
                                     const QString &upToDate, std::optional<int> year)
{
    struct Acc {
        double last = 0, highest = 0, priceSum = 0, amountSum = 0, quantitySum = 0;
        int count = 0;
    };
    // Lives outside the chunks so that all of them add to it. A code repeated in `codes` does no
    // harm: if two chunks read its rows, sums and count double together, and the last and highest
    // prices stay as they are.
    std::map<qint64, Acc> acc;
    inChunks(codes, [&](const QVector<qint64> &chunk) {
        QVariantList params = codeValues(chunk);
        QString sql = QStringLiteral("SELECT CodeKala, MablaghVahed, MablaghCol, Meghdar FROM Res_tblAnbarSanadSub "
                                     "WHERE Kharid = 1 AND CodeKala IN (")
                      + placeholders(chunk.size()) + QStringLiteral(") AND DateSanad <= ?");
        params << upToDate;
        // Added after the date, in the text as in the values, to keep marks and values in step.
        if (year) {
            sql += QStringLiteral(" AND SaleMali = ?");
            params << *year;
        }
        // Oldest first: the last row of a code is its latest purchase.
        for (const QSqlRecord &r : main.rows(sql + QStringLiteral(" ORDER BY DateSanad, IdSanadSub"), params)) {
            Acc &a = acc[r.value(0).toLongLong()];
            const double price = r.value(1).toDouble();
            a.last = price;
            // The first price is taken as it is, so the starting 0 never competes with real
            // prices.
            a.highest = a.count == 0 ? price : std::max(a.highest, price);
            a.priceSum += price;
            a.amountSum += r.value(2).toDouble();
            a.quantitySum += r.value(3).toDouble();
            ++a.count;
        }
    });
    QHash<qint64, double> prices;
    for (const auto &[code, a] : acc) {
        // Purchases of 10 at 120 and later 30 at 100 give Last 100, Highest 120, Average 220 / 2 =
        // 110 and WeightedAverage 4200 / 40 = 105. The count is at least 1, since an entry is
        // created only by a row; the quantities can sum to 0, and the price is then 0.
        switch (rule) {
        case PriceRule::Last: prices[code] = a.last; break;
        case PriceRule::Highest: prices[code] = a.highest; break;
        case PriceRule::Average: prices[code] = a.priceSum / a.count; break;
        case PriceRule::WeightedAverage: prices[code] = a.quantitySum != 0 ? a.amountSum / a.quantitySum : 0; break;
        }
    }
    return prices;
}

ListedDocuments DocumentStates::list(DocumentKind kind, StateView view) const
{
    switch (view) {
    case StateView::Temporary: return listWhere(kind, QStringLiteral(" AND Ghateyat = 0"));
    case StateView::Final: return listWhere(kind, QStringLiteral(" AND Ghateyat = 1"));
    case StateView::All: break;
    }
    return listWhere(kind, QString());
}

ListedDocuments DocumentStates::list(DocumentKind kind, PriceView view) const
{
    switch (view) {
    case PriceView::NotPriced: return listWhere(kind, QStringLiteral(" AND RialiShode = 0 AND Ghateyat = 1"));
    // Needs no test of Ghateyat: pricing marks final documents only, and taking back clears both
    // marks together.
    case PriceView::Priced: return listWhere(kind, QStringLiteral(" AND RialiShode = 1"));
    case PriceView::AllFinal: break;
    }
    return listWhere(kind, QStringLiteral(" AND Ghateyat = 1"));
}

// `condition` is joined on as text, so it must begin with " AND " and carry no placeholder.
ListedDocuments DocumentStates::listWhere(DocumentKind kind, const QString &condition) const
{
    const db::Database &main = m_session.main();
    ListedDocuments out;
    out.rows = main.rows(QStringLiteral("SELECT * FROM Res_tblAnbarSanad WHERE SaleMali = ? AND ") + kindColumn(kind) + QStringLiteral(" = 1")
                             + condition + QStringLiteral(" ORDER BY txtNumberSanad"),
                         {m_session.fiscalYear.toInt()});
    // Stamps of exactly these rows, keyed by document id; refuseUnlisted later compares them with
    // fresh ones.
    out.versions = StockDocuments::stamps(main, out.rows);
    return out;
}

int DocumentStates::finalise(const DocumentRange &range, const ListedDocuments &listed)
{
    const Grant grant = m_session.access.grant(kFinaliseRights.of(range.kind));
    return inRange(m_session, grant, range, [&](const db::Database &main, const QString &where, const QVariantList &params) {
        refuseUnlisted(main, where, params, range, listed, Listable::Temporary);
        // The lines are joined by document number, so the year and the kind's mark are part of the
        // join as well. The first line without a price, by document number, stops the whole range,
        // and the refusal names its goods code and document.
        if (range.kind == DocumentKind::Purchase) {
            // A purchase without its price would leave the consumption unpriceable.
            const auto unpriced = main.row(
                QStringLiteral("SELECT l.CodeKala, h.txtNumberSanad FROM Res_tblAnbarSanad h JOIN Res_tblAnbarSanadSub l "
                               "ON l.R_NumberSanad = h.txtNumberSanad AND l.SaleMali = h.SaleMali AND l.Kharid = 1 WHERE ")
                    + where + QStringLiteral(" AND l.MablaghVahed = 0 ORDER BY h.txtNumberSanad, l.IdSanadSub"),
                params);
            if (unpriced)
                throw UserRefusal(texts::finaliseNoPrice(unpriced->value(0).toLongLong(), qint64(unpriced->value(1).toDouble())));
        }
        // Documents already final keep the user who made them final.
        return updateRange(main, QStringLiteral("Ghateyat = 1, txtTypeSabt = ?, UserGhatee = ?"), {texts::final(), m_session.userName},
                           where, QStringLiteral(" AND h.Ghateyat = 0"), params);
    });
}

int DocumentStates::undoFinal(const DocumentRange &range, const ListedDocuments &listed)
{
    const Grant grant = m_session.access.grant(kUndoFinalRights.of(range.kind));
    return inRange(m_session, grant, range, [&](const db::Database &main, const QString &where, const QVariantList &params) {
        refuseUnlisted(main, where, params, range, listed, Listable::Final);
        // A priced purchase stops the whole range, while the other kinds are taken back together
        // with their mark. Only headers change: lines that pricing filled keep their price and
        // amount until they are priced again.
        if (range.kind == DocumentKind::Purchase) {
            const auto priced = main.row(QStringLiteral("SELECT h.txtNumberSanad FROM Res_tblAnbarSanad h WHERE ") + where
                                             + QStringLiteral(" AND h.RialiShode = 1 ORDER BY h.txtNumberSanad"),
                                         params);
            if (priced)
                throw UserRefusal(texts::undoPriced(qint64(priced->value(0).toDouble())));
        }
        // A consumption document taken back loses its prices' mark, so the
        // next pricing prices it again.
        return updateRange(main, QStringLiteral("Ghateyat = 0, RialiShode = 0, txtTypeSabt = ?, UserGhatee = ?"),
                           {texts::temporary(), QString()}, where, QStringLiteral(" AND h.Ghateyat = 1"), params);
    });
}

PricingResult DocumentStates::price(const DocumentRange &range, const ListedDocuments &listed)
{
    const Grant grant = m_session.access.grant(kPriceRights.of(range.kind));
    // inRange checks this again; doing it here too reports a bad range before the settings are
    // read or a missing rule is refused.
    requireRange(range);
    const int year = m_session.fiscalYear.toInt();
    const WarehouseSettings settings = warehouseSettings(m_session.main(), year);
    // No setting and a text that names no rule end alike, in the refusal below, before any lock is
    // taken.
    const auto rule = settings.pricingRule ? ruleFromText(*settings.pricingRule) : std::nullopt;
    if (!rule)
        throw UserRefusal(texts::priceNoRule());
    return inRange(m_session, grant, range, [&](const db::Database &main, const QString &rangeCondition, const QVariantList &params) {
        refuseUnlisted(main, rangeCondition, params, range, listed, Listable::FinalNotPriced);
        PricingResult result;
        // The final documents of the range, whether or not they were priced before. The line query
        // and the closing header update share this condition, so both work on the same documents.
        const QString where = rangeCondition + QStringLiteral(" AND h.Ghateyat = 1");
        // Prices are written only into consumption lines; for the other kinds pricing comes down
        // to marking the headers.
        if (range.kind == DocumentKind::Consumption) {
            const auto lines = main.rows(
                QStringLiteral("SELECT l.IdSanadSub, l.CodeKala, l.Meghdar, h.txtDateSanad FROM Res_tblAnbarSanad h JOIN "
                               "Res_tblAnbarSanadSub l ON l.R_NumberSanad = h.txtNumberSanad AND l.SaleMali = h.SaleMali "
                               "AND l.Masraf = 1 WHERE ")
                    + where + QStringLiteral(" ORDER BY h.txtNumberSanad, l.Radif"),
                params);
            // One price query per document date, for all goods of that date.
            QHash<QString, QVector<qint64>> codesByDate;
            for (const QSqlRecord &l : lines)
                codesByDate[l.value(3).toString()] << l.value(1).toLongLong();
            QHash<QString, QHash<qint64, double>> pricesByDate;
            // The document's own date is the limit, so a later purchase does not alter the price
            // of an earlier consumption. Only purchases of the session's year count.
            for (auto it = codesByDate.cbegin(); it != codesByDate.cend(); ++it)
                pricesByDate[it.key()] = purchasePrices(main, it.value(), *rule, it.key(), year);
            for (const QSqlRecord &l : lines) {
                const auto &prices = pricesByDate[l.value(3).toString()];
                const auto p = prices.constFind(l.value(1).toLongLong());
                // No purchase of these goods up to that date: the line keeps what it has stored,
                // and the caller learns of it through the count.
                if (p == prices.cend()) {
                    ++result.unpricedLines;
                    continue;
                }
                // The unit price is stored unrounded; only the amount is rounded, to a whole
                // number with halves to even, as in DocumentService::storedLines. A quantity of
                // 2.5 at 101 is 252.5 and becomes 252; at 103 it is 257.5 and becomes 258.
                main.exec(QStringLiteral("UPDATE Res_tblAnbarSanadSub SET MablaghVahed = ?, MablaghCol = ? WHERE IdSanadSub = ?"),
                          {*p, roundHalfEven(l.value(2).toDouble() * *p, 0), l.value(0)});
                ++result.pricedLines;
            }
        }
        // Counts headers, not lines, and binds only the range's values, because the assignment has
        // none.
        result.documents = updateRange(main, QStringLiteral("RialiShode = 1"), {}, where, QString(), params);
        return result;
    });
}

} // namespace tarvelo::stock
