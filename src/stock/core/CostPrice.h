#pragma once
// Cost price of the dishes the kitchen makes: the recipe's materials at
// purchase prices, with a per-portion share of a month's overheads.
#include "stock/core/DocumentStates.h"

#include <QString>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::stock {

struct CostInput {
    int month = 0;          // 1..12
    QString baseDate;       // purchases up to it; its sales give the gross profit
    PriceRule rule = PriceRule::Last; // Last, Highest or WeightedAverage
    bool fixedOverhead = false;
    bool variableOverhead = false;
    bool grossProfit = false;
};

struct CostRow {
    qint64 code = 0;
    QString name;
    double salePrice = 0;
    bool sold = false;     // sold in the month: only these are costed
    double material = 0;
    double withFixed = 0;
    double withVariable = 0;
    double withBoth = 0;
    double grossProfit = 0;
};

struct CostResult {
    double fixedTotal = 0, variableTotal = 0;
    qint64 soldCount = 0;
    double fixedShare = 0, variableShare = 0;
    bool noSales = false; // the month sold no produced dish: shares stay 0
    QVector<CostRow> rows;
};

struct RecipeCostLine {
    QString name;
    double quantity = 0; // 4 places
    double amount = 0;   // whole rials, each line by itself
};

// The month names in calendar order; the index plus one is the month.
QStringList monthNames();

class CostPrice {
public:
    explicit CostPrice(Session &session) : m_session(session) {}

    // Dishes made in the kitchen (not kept in the warehouse) that have a recipe.
    QVector<CostRow> producedDishes() const;
    CostResult compute(const CostInput &input) const;
    // The recipe of one dish priced line by line with the same rows as compute.
    QVector<RecipeCostLine> recipeDetail(qint64 dish, const QString &baseDate, PriceRule rule) const;

private:
    Session &m_session;
};

} // namespace tarvelo::stock
