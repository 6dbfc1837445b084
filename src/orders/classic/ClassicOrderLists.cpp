/*
 * Shows orders in two tabs and turns a row or a step into an order's id. The fetched records are
 * kept in the order of the grid rows, so a row number indexes them directly; sorting a grid by
 * itself would break that link. m_periodPos is the place in the period list, used by next and
 * previous, and it means something only after refreshPeriod has filled the list. A change of row
 * in either grid is reported through chosen.
 */
#include "orders/classic/ClassicOrderLists.h"
#include "common/ui/CurrentRow.h"

#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "orders/classic/ClassicTexts.h"

#include <QTableWidget>

namespace tarvelo::orders::classic {

// The columns both lists show after the marker, and the hidden identity.
static const char *const kListColumns[] = {"NumberSefaresh", "DateSefaresh", "CodeMoshtari", "NameMoshtari",
                                           "NumberMiz",      "MahalServ",    "IdSefaresh"};

// A record whose id is null or absent gives 0 here, not an error.
static qint64 orderIdOf(const QSqlRecord &r)
{
    return r.value(QStringLiteral("IdSefaresh")).toLongLong();
}

ClassicOrderLists::ClassicOrderLists(const ClassicOrderService &service, QWidget *parent)
    : QTabWidget(parent)
    , m_service(service)
{
    setObjectName(lit(u"SSTab2"));
    const auto list = [&](const char *name) {
        auto *g = new QTableWidget(this);
        g->setObjectName(QString::fromLatin1(name));
        g->setColumnCount(8);
        g->setHorizontalHeaderLabels({QString(), texts::kHeadListNumber, texts::kHeadListDate, texts::kHeadListCode,
                                      texts::kHeadListName, texts::kHeadListTable, texts::kHeadListServe, QString()});
        g->setColumnHidden(7, true);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        return g;
    };
    GridMaster = list("GridMaster");
    GridMasterTotal = list("GridMasterTotal");
    addTab(GridMaster, texts::kPeriodTab);
    addTab(GridMasterTotal, texts::kYearTab);
    // The order shown follows each list's current row; an order being entered keeps its row.
    for (QTableWidget *grid : {GridMaster, GridMasterTotal}) {
        const bool yearList = grid == GridMasterTotal;
        // The second function decides whether a row change may be followed; while mayChoose is
        // unset, it may. chosen has no such check and must be set before a row can be followed.
        ui::followCurrentRow(
            grid, [this, yearList](int row) { ui::guarded(ui::kBlankLabel, [&] { chosen(row, yearList); }); },
            [this] { return !mayChoose || mayChoose(); });
    }
}

void ClassicOrderLists::refreshPeriod(qint64 cashBox, const PeriodScope &scope, bool ascending)
{
    m_periodRows = m_service.periodOrders(cashBox, scope, ascending);
    // Each refresh goes back to the first order, or to -1 when there is none. To stay on an order,
    // call moveTo with its id afterwards.
    m_periodPos = m_periodRows.isEmpty() ? -1 : 0;
    GridMaster->setRowCount(0);
    for (const QSqlRecord &r : m_periodRows) {
        const int row = GridMaster->rowCount();
        GridMaster->insertRow(row);
        // A CurBaghi above 0 gets the sign and the red ground; a null value reads as 0 and leaves
        // the cell plain.
        auto *marker = new QTableWidgetItem(r.value(lit(u"CurBaghi")).toDouble() > 0 ? lit(u"?") : QString());
        if (r.value(lit(u"CurBaghi")).toDouble() > 0)
            marker->setBackground(QColor(255, 128, 128));
        GridMaster->setItem(row, 0, marker);
        // The seven names fill columns 1 to 7 in array order, which puts IdSefaresh in the hidden
        // column 7. A change to the array has to be matched in the headings and the hidden column.
        int col = 1;
        for (const char *c : kListColumns)
            GridMaster->setItem(row, col++, new QTableWidgetItem(r.value(QString::fromLatin1(c)).toString()));
    }
    GridMaster->setVisible(!m_periodRows.isEmpty());
    ui::highlightRow(GridMaster, m_periodPos);
}

void ClassicOrderLists::refreshYear(qint64 cashBox)
{
    m_yearRows = m_service.yearOrders(cashBox);
    GridMasterTotal->setRowCount(0);
    for (const QSqlRecord &r : m_yearRows) {
        const int row = GridMasterTotal->rowCount();
        GridMasterTotal->insertRow(row);
        // Column 0 is left without an item, as this list has no marker.
        int col = 1;
        for (const char *c : kListColumns)
            GridMasterTotal->setItem(row, col++, new QTableWidgetItem(r.value(QString::fromLatin1(c)).toString()));
    }
    GridMasterTotal->setVisible(!m_yearRows.isEmpty());
}

std::optional<qint64> ClassicOrderLists::take(int row, bool yearList)
{
    const QVector<QSqlRecord> &rows = yearList ? m_yearRows : m_periodRows;
    if (row < 0 || row >= rows.size())
        return std::nullopt;
    // A row taken from the year list leaves the period position alone, so next and previous carry
    // on from where they were.
    if (!yearList)
        m_periodPos = row;
    return orderIdOf(rows[row]);
}

std::optional<qint64> ClassicOrderLists::first() const
{
    if (m_periodRows.isEmpty())
        return std::nullopt;
    return orderIdOf(m_periodRows.first());
}

std::optional<qint64> ClassicOrderLists::next()
{
    // With five rows the last position is 4, and 4 + 1 >= 5 returns nothing. The position stays
    // put, so stepping stops at the end and does not wrap.
    if (m_periodRows.isEmpty() || m_periodPos + 1 >= m_periodRows.size())
        return std::nullopt;
    ++m_periodPos;
    ui::highlightRow(GridMaster, m_periodPos);
    return orderIdOf(m_periodRows[m_periodPos]);
}

std::optional<qint64> ClassicOrderLists::previous()
{
    if (m_periodRows.isEmpty() || m_periodPos <= 0)
        return std::nullopt;
    --m_periodPos;
    ui::highlightRow(GridMaster, m_periodPos);
    return orderIdOf(m_periodRows[m_periodPos]);
}

// An id that is not in the period list leaves the position and the highlight as they were.
void ClassicOrderLists::moveTo(qint64 id)
{
    for (int i = 0; i < m_periodRows.size(); ++i)
        if (orderIdOf(m_periodRows[i]) == id) {
            m_periodPos = i;
            ui::highlightRow(GridMaster, i);
        }
}

} // namespace tarvelo::orders::classic
