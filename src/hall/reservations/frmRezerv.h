#pragma once
#include "hall/core/Reservations.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace tarvelo {
class Session;
}
namespace tarvelo::menu {
class FoodPickPanel;
}

namespace tarvelo::hall {

// "ثبت رزرو": the dish reservations of one day, with their lines.
class frmRezerv : public QDialog {
public:
    explicit frmRezerv(Session &session, QWidget *parent = nullptr);

    QLineEdit *DateTolid, *DescTolid, *NameMoshtar, *CodeMoshtari, *HourTahvil, *txtDateDay;
    QComboBox *ShiftTolid;
    QPushButton *cmdDateTolid, *cmdNameMoshtar, *cmdHourTahvil, *cmdAddGhaza, *cmdViewDate, *cmdRefresh;
    QPushButton *cmdNew, *cmdEdit, *cmdSave, *cmdUndo, *cmdDel;
    QTableWidget *GridTolid, *GridSub;
    menu::FoodPickPanel *FraList;

    enum class Mode { Browse, New, Edit };
    Mode mode() const { return m_mode; }
    qint64 shownNumber() const { return m_number; }

    void reloadDay();
    void newReservation();
    void editReservation();
    void saveReservation();
    void undoReservation();
    void deleteReservation();
    void chooseReservation(int row);
    void addDish(qint64 code, const QString &name, const QString &numberText, const QString &note);
    void removeLine();
    void pickCustomer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(const Reservation &r);
    void fillLines();
    void clearFields();
    void lock(bool locked);
    void buttons();
    QVector<ReservationLine> gridLines() const;

    Session &m_session;
    ReservationService m_service;
    QVector<Reservation> m_day;
    qint64 m_number = 0;
    Mode m_mode = Mode::Browse;
};

} // namespace tarvelo::hall
