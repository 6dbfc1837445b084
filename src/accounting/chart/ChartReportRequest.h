#pragma once
#include <QStringList>
#include <QVariantMap>
#include <QVector>
#include <QPair>

#include <optional>

namespace tarvelo::accounting::chart {

// What the chart printout prints, handed over as one value.
struct ChartReportRequest {
    bool costCentres = false;   // the cost centres instead of the chart
    bool selectedCols = false;  // some, not all, general accounts ticked
    QStringList cols;           // the ticked general codes
    bool withMoeen = false;     // every subsidiary of those accounts
    bool withMoeenSel = false;  // only the ticked subsidiaries (of one account)
    QStringList moeens;         // those subsidiary codes
    bool withTafsili = false;   // the detail accounts too
    bool sortByDescription = false;

    QVariantMap toMap() const;
    static ChartReportRequest fromMap(const QVariantMap &map);
};

// One ticked or unticked entry of a report list: (code, ticked).
using TickList = QVector<QPair<QString, bool>>;

// The request the ticks build; `refusal` gets the text when nothing is ticked.
std::optional<ChartReportRequest> buildChartRequest(bool costCentres, const TickList &cols, const TickList *moeens,
                                                    bool withMoeen, bool withMoeenSel, bool withTafsili, bool sortByDescription,
                                                    QString *refusal);

} // namespace tarvelo::accounting::chart
