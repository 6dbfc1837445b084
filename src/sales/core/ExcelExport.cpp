#include "sales/core/ExcelExport.h"
#include "common/export/Xlsx.h"
#include "common/session/AccessLevels.h"
#include "sales/core/SalesTexts.h"

namespace tarvelo::sales {

namespace {

// The sheet holds what the sales reports show: their commands' level.
const WriteRight kStatisticsExport{"sales.SalesStatistics.export", 11, 3, AccessLevels::defaultRefusal()};

QStringList exportCaptions(Statistic s)
{
    using namespace txt;
    switch (s) {
    case Statistic::CustomerAmount: return {kXCustomerCode, kXCustomerName, kColPurchase};
    case Statistic::CustomerCount: return {kColSalesCount, kXCustomerCode, kXCustomerName};
    case Statistic::DishAmount: return {kXDishCode, kColDishName, kColSalesAmount};
    case Statistic::DishCount: return {kColSalesCount, kXDishCode, kColDishName, kColSalesAmount};
    case Statistic::DailyAmount: return {kXDay, kXInvoiceCount, kColSalesAmount};
    case Statistic::Monthly: return {kColMonth, kXInvoiceCount, kColSalesAmount};
    case Statistic::DailyCount: return {kXDay, kXPerDay};
    case Statistic::None: break;
    }
    return {};
}

int exportedColumns(Statistic s)
{
    if (s == Statistic::DishCount)
        return 4;
    if (s == Statistic::DailyCount || s == Statistic::None)
        return 2;
    return 3;
}

} // namespace

void writeStatistics(const AccessLevels &access, const StatisticTable &table, Statistic chosen, const QString &file)
{
    xlsx::Workbook book(access.grant(kStatisticsExport), file);
    book.addSheet(QStringLiteral("Sheet1"));
    const QStringList captions = exportCaptions(chosen);
    for (int c = 0; c < captions.size(); ++c)
        book.write(0, c, captions[c]);
    const int columns = exportedColumns(chosen);
    // Amounts and counts go in as the numbers they are, grouped by the cell's
    // format, so the sheet can sum them; the other cells as the grid shows them.
    for (int i = 0; i < table.rows.size(); ++i)
        for (int c = 1; c <= columns; ++c) {
            const QVariant figure = table.figures.value(i).value(c);
            if (figure.isValid())
                book.write(i + 1, c - 1, figure, false, true);
            else
                book.write(i + 1, c - 1, c < table.rows[i].size() ? table.rows[i][c] : QString());
        }
    book.close();
}

} // namespace tarvelo::sales
