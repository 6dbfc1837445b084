#pragma once
// The bookings of the run date (FraDateView), opened from the run date's
// caption and closed by its X.
#include <QGroupBox>
#include <QSqlRecord>
#include <QVector>

class QPushButton;
class QTableWidget;

namespace tarvelo::hall {

class DayBookingsBox : public QGroupBox {
    Q_OBJECT
public:
    explicit DayBookingsBox(QWidget *parent = nullptr);

    // The day's bookings (time, party, hall, pre-contract), shown.
    void showBookings(const QVector<QSqlRecord> &rows);

    QTableWidget *GridDateView;
    QPushButton *cmdClose;
};

} // namespace tarvelo::hall
