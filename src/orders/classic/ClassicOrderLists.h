#pragma once
// The order lists under the classic order form: the cash box's orders of the
// numbering period (the one the toolbar's next and previous walk) and of the
// whole fiscal year. The panel keeps the rows it shows and the period
// list's position.
#include "orders/classic/ClassicOrderService.h"

#include <QSqlRecord>
#include <QTabWidget>

#include <functional>
#include <optional>

class QTableWidget;

namespace tarvelo::orders::classic {

class ClassicOrderLists : public QTabWidget {
    Q_OBJECT
public:
    ClassicOrderLists(const ClassicOrderService &service, QWidget *parent = nullptr);

    // The period's orders (highest number first, lowest first when
    // `ascending`), at its first row.
    void refreshPeriod(qint64 cashBox, const PeriodScope &scope, bool ascending);
    void refreshYear(qint64 cashBox);

    bool periodEmpty() const { return m_periodRows.isEmpty(); }
    // The year tab is the one shown.
    bool yearShown() const { return currentIndex() != 0; }
    // The order of a row of a list; the period list's position moves to it.
    std::optional<qint64> take(int row, bool yearList);
    // The period list's first order, the next and the previous one.
    std::optional<qint64> first() const;
    std::optional<qint64> next();
    std::optional<qint64> previous();
    // The period list's position moves to order `id` when it lists it.
    void moveTo(qint64 id);

    // The row of a list that became current, however it moved.
    std::function<void(int row, bool yearList)> chosen;
    // Whether the form may leave the order it shows (none being entered).
    std::function<bool()> mayChoose;

    QTableWidget *GridMaster = nullptr, *GridMasterTotal = nullptr;

private:
    const ClassicOrderService &m_service;
    QVector<QSqlRecord> m_periodRows;
    int m_periodPos = -1;
    QVector<QSqlRecord> m_yearRows;
};

} // namespace tarvelo::orders::classic
