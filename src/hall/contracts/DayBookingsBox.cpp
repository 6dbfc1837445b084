/*
 * Lists the bookings of one day in a box that stays hidden until showBookings() fills it, and that
 * its close button hides again.
 */
#include "hall/contracts/DayBookingsBox.h"
#include "common/text/Literal.h"
#include "hall/contracts/ContractWidgets.h"

#include "common/ui/Grid.h"
#include "common/ui/NamedWidgets.h"

#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

DayBookingsBox::DayBookingsBox(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(lit(u"FraDateView"));
    GridDateView = contractform::grid(this, "GridDateView", {lit(u"ساعت"), lit(u"طرف قرارداد"), lit(u"تالار"), lit(u"نوع")});
    cmdClose = ui::named(new QPushButton(lit(u"X"), this), "cmdClose");
    auto *bookings = new QVBoxLayout(this);
    bookings->addWidget(cmdClose, 0, Qt::AlignLeft);
    bookings->addWidget(GridDateView);
    setVisible(false);
    connect(cmdClose, &QPushButton::clicked, this, [this] { setVisible(false); });
}

// The columns are read by position, so the query must keep the order time, party, hall,
// pre-contract. Setting the row count first drops the rows left over from a longer day.
void DayBookingsBox::showBookings(const QVector<QSqlRecord> &rows)
{
    GridDateView->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        GridDateView->setItem(i, 0, ui::readOnlyCell(rows[i].value(0).toString()));
        GridDateView->setItem(i, 1, ui::readOnlyCell(rows[i].value(1).toString()));
        GridDateView->setItem(i, 2, ui::readOnlyCell(rows[i].value(2).toString()));
        // A non-zero mark, as 1, shows the pre-contract sign; 0 or a null value shows the contract
        // sign, because toInt() gives 0 for null.
        GridDateView->setItem(i, 3, ui::readOnlyCell(rows[i].value(3).toInt() != 0 ? lit(u"پ ق") : lit(u"ق")));
    }
    setVisible(true);
}

} // namespace tarvelo::hall
