#include "stock/core/DocumentStates.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"
#include "stock/core/StockTexts.h"
#include "stock/core/WarehouseSettings.h"

#include <QSqlRecord>

#include <map>

namespace tarvelo::stock {

namespace {

const QString kListColumns = QStringLiteral(
    "IdSanad, cmbAnbarName, txtNumberSanad, txtDateSanad, txtAmelSanad, txtDescSanad, txtTypeSabt, Ghateyat, RialiShode, UserGhatee");

// The operation's condition on headers (alias h): year, kind and range.
QString rangeWhere(const DocumentRange &r, int year, QVariantList &params)
{
    QString where = QStringLiteral("h.SaleMali = ? AND h.") + kindColumn(r.kind) + QStringLiteral(" = 1");
    params << year;
    if (!r.numberFrom.isEmpty() && !r.numberTo.isEmpty()) {
        where += QStringLiteral(" AND h.txtNumberSanad BETWEEN ? AND ?");
        params << leadingNumber(r.numberFrom) << leadingNumber(r.numberTo);
    } else {
        where += QStringLiteral(" AND h.txtDateSanad BETWEEN ? AND ?");
        params << r.dateFrom << r.dateTo;
    }
    return where;
}

void requireRange(const DocumentRange &r)
{
    if (checkRange(r) != RangeProblem::None)
        throw AppError(0, QStringLiteral("document range not chosen"));
}

} // namespace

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
    if (text == texts::kindPurchase())
        return DocumentKind::Purchase;
    if (text == texts::kindConsumption())
        return DocumentKind::Consumption;
    if (text == texts::kindPurchaseReturn())
        return DocumentKind::PurchaseReturn;
    if (text == texts::kindConsumptionReturn())
        return DocumentKind::ConsumptionReturn;
    return std::nullopt;
}

std::optional<PriceRule> ruleFromText(const QString &text)
{
    if (text == texts::ruleLast())
        return PriceRule::Last;
    if (text == texts::ruleHighest())
        return PriceRule::Highest;
    if (text == texts::ruleAverage())
        return PriceRule::Average;
    return std::nullopt;
}

QHash<qint64, double> purchasePrices(const db::Database &main, const QVector<qint64> &codes, PriceRule rule,
                                     const QString &upToDate, std::optional<int> year)
{
    struct Acc {
        double last = 0, highest = 0, priceSum = 0, amountSum = 0, quantitySum = 0;
        int count = 0;
    };
    std::map<qint64, Acc> acc;
    for (qsizetype i = 0; i < codes.size(); i += 500) {
        const QVector<qint64> chunk = codes.mid(i, 500);
        QStringList marks;
        QVariantList params;
        for (qint64 c : chunk) {
            marks << QStringLiteral("?");
            params << c;
        }
        QString sql = QStringLiteral("SELECT CodeKala, MablaghVahed, MablaghCol, Meghdar FROM Res_tblAnbarSanadSub "
                                     "WHERE Kharid = 1 AND CodeKala IN (")
                      + marks.join(u',') + QStringLiteral(") AND DateSanad <= ?");
        params << upToDate;
        if (year) {
            sql += QStringLiteral(" AND SaleMali = ?");
            params << *year;
        }
        // Oldest first: the last row of a code is its latest purchase.
        for (const QSqlRecord &r : main.rows(sql + QStringLiteral(" ORDER BY DateSanad, IdSanadSub"), params)) {
            Acc &a = acc[r.value(0).toLongLong()];
            const double price = r.value(1).toDouble();
            a.last = price;
            a.highest = a.count == 0 ? price : std::max(a.highest, price);
            a.priceSum += price;
            a.amountSum += r.value(2).toDouble();
            a.quantitySum += r.value(3).toDouble();
            ++a.count;
        }
    }
    QHash<qint64, double> prices;
    for (const auto &[code, a] : acc) {
        switch (rule) {
        case PriceRule::Last: prices[code] = a.last; break;
        case PriceRule::Highest: prices[code] = a.highest; break;
        case PriceRule::Average: prices[code] = a.priceSum / a.count; break;
        case PriceRule::WeightedAverage: prices[code] = a.quantitySum != 0 ? a.amountSum / a.quantitySum : 0; break;
        }
    }
    return prices;
}

QVector<QSqlRecord> DocumentStates::list(DocumentKind kind, StateView view) const
{
    QString sql = QStringLiteral("SELECT ") + kListColumns + QStringLiteral(" FROM Res_tblAnbarSanad WHERE SaleMali = ? AND ")
                  + kindColumn(kind) + QStringLiteral(" = 1");
    if (view == StateView::Temporary)
        sql += QStringLiteral(" AND Ghateyat = 0");
    else if (view == StateView::Final)
        sql += QStringLiteral(" AND Ghateyat = 1");
    return m_session.main().rows(sql + QStringLiteral(" ORDER BY txtNumberSanad"), {m_session.fiscalYear.toInt()});
}

QVector<QSqlRecord> DocumentStates::list(DocumentKind kind, PriceView view) const
{
    QString sql = QStringLiteral("SELECT ") + kListColumns + QStringLiteral(" FROM Res_tblAnbarSanad WHERE SaleMali = ? AND ")
                  + kindColumn(kind) + QStringLiteral(" = 1");
    if (view == PriceView::NotPriced)
        sql += QStringLiteral(" AND RialiShode = 0 AND Ghateyat = 1");
    else if (view == PriceView::Priced)
        sql += QStringLiteral(" AND RialiShode = 1");
    else
        sql += QStringLiteral(" AND Ghateyat = 1");
    return m_session.main().rows(sql + QStringLiteral(" ORDER BY txtNumberSanad"), {m_session.fiscalYear.toInt()});
}

int DocumentStates::finalise(const DocumentRange &range)
{
    requireRange(range);
    const db::Database &main = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    return db::inTransaction(main, [&] {
        db::lockTable(main, QStringLiteral("Res_tblAnbarSanad"));
        QVariantList params;
        const QString where = rangeWhere(range, year, params);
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
        QVariantList update = {texts::final(), m_session.userName};
        update += params;
        // Documents already final keep the user who made them final.
        return main.execAffected(QStringLiteral("UPDATE Res_tblAnbarSanad SET Ghateyat = 1, txtTypeSabt = ?, UserGhatee = ? "
                                                "WHERE IdSanad IN (SELECT h.IdSanad FROM Res_tblAnbarSanad h WHERE ")
                                     + where + QStringLiteral(" AND h.Ghateyat = 0)"),
                                 update);
    });
}

int DocumentStates::undoFinal(const DocumentRange &range)
{
    requireRange(range);
    const db::Database &main = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    return db::inTransaction(main, [&] {
        db::lockTable(main, QStringLiteral("Res_tblAnbarSanad"));
        QVariantList params;
        const QString where = rangeWhere(range, year, params);
        if (range.kind == DocumentKind::Purchase) {
            const auto priced = main.row(QStringLiteral("SELECT h.txtNumberSanad FROM Res_tblAnbarSanad h WHERE ") + where
                                             + QStringLiteral(" AND h.RialiShode = 1 ORDER BY h.txtNumberSanad"),
                                         params);
            if (priced)
                throw UserRefusal(texts::undoPriced(qint64(priced->value(0).toDouble())));
        }
        // A consumption document taken back loses its prices' mark, so the
        // next pricing prices it again.
        QVariantList update = {texts::temporary(), QString()};
        update += params;
        return main.execAffected(
            QStringLiteral("UPDATE Res_tblAnbarSanad SET Ghateyat = 0, RialiShode = 0, txtTypeSabt = ?, UserGhatee = ? "
                           "WHERE IdSanad IN (SELECT h.IdSanad FROM Res_tblAnbarSanad h WHERE ")
                + where + QStringLiteral(" AND h.Ghateyat = 1)"),
            update);
    });
}

PricingResult DocumentStates::price(const DocumentRange &range)
{
    requireRange(range);
    const db::Database &main = m_session.main();
    const int year = m_session.fiscalYear.toInt();
    const WarehouseSettings settings = warehouseSettings(main, year);
    const auto rule = settings.pricingRule ? ruleFromText(*settings.pricingRule) : std::nullopt;
    if (!rule)
        throw UserRefusal(texts::priceNoRule());
    return db::inTransaction(main, [&] {
        db::lockTable(main, QStringLiteral("Res_tblAnbarSanad"));
        PricingResult result;
        QVariantList params;
        const QString where = rangeWhere(range, year, params) + QStringLiteral(" AND h.Ghateyat = 1");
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
            for (auto it = codesByDate.cbegin(); it != codesByDate.cend(); ++it)
                pricesByDate[it.key()] = purchasePrices(main, it.value(), *rule, it.key(), year);
            for (const QSqlRecord &l : lines) {
                const auto &prices = pricesByDate[l.value(3).toString()];
                const auto p = prices.constFind(l.value(1).toLongLong());
                if (p == prices.cend()) {
                    ++result.unpricedLines;
                    continue;
                }
                main.exec(QStringLiteral("UPDATE Res_tblAnbarSanadSub SET MablaghVahed = ?, MablaghCol = ? WHERE IdSanadSub = ?"),
                          {*p, roundHalfEven(l.value(2).toDouble() * *p, 0), l.value(0)});
                ++result.pricedLines;
            }
        }
        result.documents = main.execAffected(
            QStringLiteral("UPDATE Res_tblAnbarSanad SET RialiShode = 1 WHERE IdSanad IN (SELECT h.IdSanad FROM Res_tblAnbarSanad h WHERE ")
                + where + u')',
            params);
        return result;
    });
}

} // namespace tarvelo::stock
