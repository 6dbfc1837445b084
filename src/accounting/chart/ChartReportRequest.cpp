/*
 * Packs the choices for a chart printout into a map and back, and builds them from the ticks of a
 * report screen. Both map directions spell the same keys, so a key changed in one must be changed
 * in the other. The builder either returns a request that has something to print or returns
 * nullopt with a refusal text.
 */
#include "accounting/chart/ChartReportRequest.h"
#include "accounting/chart/ReportTexts.h"

namespace tarvelo::accounting::chart {

QVariantMap ChartReportRequest::toMap() const
{
    return {{QStringLiteral("CodeReportCostCentres"), costCentres},
            {QStringLiteral("CodeReportSelectedCols"), selectedCols},
            {QStringLiteral("Cols"), cols},
            {QStringLiteral("WithMoeen"), withMoeen},
            {QStringLiteral("WithMoeenSel"), withMoeenSel},
            {QStringLiteral("Moeens"), moeens},
            {QStringLiteral("WithTafsili"), withTafsili},
            {QStringLiteral("SortByDescription"), sortByDescription}};
}

// A missing key is no error: value() then gives an invalid QVariant, which reads as false or as an
// empty list.
ChartReportRequest ChartReportRequest::fromMap(const QVariantMap &map)
{
    ChartReportRequest r;
    r.costCentres = map.value(QStringLiteral("CodeReportCostCentres")).toBool();
    r.selectedCols = map.value(QStringLiteral("CodeReportSelectedCols")).toBool();
    r.cols = map.value(QStringLiteral("Cols")).toStringList();
    r.withMoeen = map.value(QStringLiteral("WithMoeen")).toBool();
    r.withMoeenSel = map.value(QStringLiteral("WithMoeenSel")).toBool();
    r.moeens = map.value(QStringLiteral("Moeens")).toStringList();
    r.withTafsili = map.value(QStringLiteral("WithTafsili")).toBool();
    r.sortByDescription = map.value(QStringLiteral("SortByDescription")).toBool();
    return r;
}

std::optional<ChartReportRequest> buildChartRequest(bool costCentres, const TickList &cols, const TickList *moeens, bool withMoeen,
                                                    bool withMoeenSel, bool withTafsili, bool sortByDescription, QString *refusal)
{
    ChartReportRequest r;
    r.costCentres = costCentres;
    r.sortByDescription = sortByDescription;
    if (costCentres)
        return r; // every cost centre; the ticks are not read
    for (const auto &[code, ticked] : cols)
        if (ticked)
            r.cols << code;
    if (r.cols.isEmpty()) {
        if (refusal)
            *refusal = txt::kNoColTicked;
        return std::nullopt;
    }
    // Ticking 3 of 5 codes gives true; ticking all 5 gives false, though cols still lists every
    // code.
    r.selectedCols = r.cols.size() < cols.size();
    r.withMoeen = withMoeen;
    r.withMoeenSel = withMoeenSel;
    r.withTafsili = withTafsili;
    // A null pointer means subsidiaries were not offered, so none is demanded. A list that is
    // given needs at least one tick, and an empty one is refused too.
    if (moeens) {
        for (const auto &[code, ticked] : *moeens)
            if (ticked)
                r.moeens << code;
        if (r.moeens.isEmpty()) {
            if (refusal)
                *refusal = txt::kNoMoeenTicked;
            return std::nullopt;
        }
    }
    return r;
}

} // namespace tarvelo::accounting::chart
