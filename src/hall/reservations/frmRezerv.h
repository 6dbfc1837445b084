#pragma once
#include "hall/common/LineEntryScreen.h"
#include "hall/core/Reservations.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// "ثبت رزرو": the dish reservations of one day, with their lines.
class frmRezerv : public LineEntryScreen {
public:
    explicit frmRezerv(Session &session, QWidget *parent = nullptr);

    QLineEdit *DateTolid, *DescTolid, *NameMoshtar, *CodeMoshtari, *HourTahvil, *txtDateDay;
    QComboBox *ShiftTolid;
    QPushButton *cmdDateTolid, *cmdNameMoshtar, *cmdHourTahvil, *cmdAddGhaza, *cmdViewDate, *cmdRefresh;

    qint64 shownNumber() const { return m_number; }

    void reloadDay();
    void newReservation();
    void editReservation();
    void saveReservation();
    void undoReservation();
    void deleteReservation();
    void chooseReservation(int row);
    void addDish(qint64 code, const QString &name, const QString &numberText, const QString &note);
    void pickCustomer();

private:
    void show(const Reservation &r);
    void clearFields();
    void lockEntry(bool locked) override;
    QVector<ReservationLine> gridLines() const;

    Session &m_session;
    ReservationService m_service;
    QVector<Reservation> m_day;
    qint64 m_number = 0;
    QString m_shownShift; // the shown reservation's meal time: kept when the list lacks it
    std::optional<db::Loaded> m_loaded; // the shown reservation as it was loaded
};

} // namespace tarvelo::hall
