#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::sales {

// The statistics of the statistics tab, numbered as its options.
enum class Statistic { None = 0, CustomerAmount = 1, CustomerCount = 2, DishAmount = 3, DishCount = 4,
                       DailyAmount = 6, Monthly = 7, DailyCount = 8 };

// A statistic as the grid shows it: column 0 is the row number (empty for
// the monthly one), the captions start at column 1, cells are the texts shown.
struct StatisticTable {
    Statistic statistic = Statistic::None;
    QStringList captions;       // columns 1..n
    QVector<int> widths;        // columns 0..n, twips
    QVector<QStringList> rows;  // each columns 0..n
    // The stored figure behind each amount and count of `rows`, cell for
    // cell; invalid where the cell is a text (codes, names, dates).
    QVector<QVariantList> figures;
};

// Sales statistics over the stored orders of a date range (every state,
// cash box and user); the monthly one covers the fiscal year.
class SalesStatistics {
public:
    explicit SalesStatistics(const Session &session); // checks the access level

    // Throws UserRefusal (the range message) when a range statistic lacks a date.
    StatisticTable run(Statistic statistic, const QString &from, const QString &to) const;

    static QString caption(Statistic statistic);
    // The fiscal year's month ranges: the first half ends on day 31, the second on day 30.
    static QVector<QPair<QString, QString>> monthRanges(int year);

private:
    StatisticTable monthly() const;
    const Session &m_session;
};

} // namespace tarvelo::sales
