#pragma once
#include "hall/core/WorkCalendar.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::hall {

// The halls' yearly work calendar: the days of a fiscal year, special days,
// the contracts of a day, and (in its working-day view) the manager's
// working day, which the login reads.
class FrmTalarTaqvim : public QDialog {
    Q_OBJECT
public:
    enum Mode { Ordinary = 0, WorkingDay = 2 };
    FrmTalarTaqvim(Session &session, int calendarMode, QWidget *parent = nullptr);

    bool workingDayView() const { return m_workingView; }

    QComboBox *cmbYear, *cmbMonth;
    QRadioButton *optAll, *optNoMarasem, *optMarasem;
    QPushButton *cmdResfresh, *cmdQarardad, *cmdRozKari;
    QTableWidget *GridMaster, *GridSub;
    QFrame *fraSave;
    QLineEdit *IDTaqvim, *DescAyam;
    QLabel *lblRoz, *lblDate;
    QCheckBox *AyamKhas;
    QPushButton *cmdSabt, *cmdExit;

    // Handlers, public so tests drive them as the user would.
    void applyFilter();
    void chooseWorkingDay();
    void editSpecialDay();
    void saveSpecialDay();
    void showDayContracts();
    void openContract(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void load();
    void hideGrids();
    void fillDays(const QVector<CalendarDay> &days);
    // The room the day list asks for: every column and a year's row numbers;
    // once the window is on the screen, no more than the list has.
    void askRoomForDays();
    void listFromToday();
    qint64 selectedDayId() const;
    // The day as stored now, into the special-day panel and its grid row.
    void showDay(const Stamped<CalendarDay> &day);
    // A day's special mark and occasion into its grid row; `changedHere`
    // also marks the row as changed in this view.
    void showMarkInGrid(qint64 id, bool special, const QString &occasion, bool changedHere);

    Session &m_session;
    WorkCalendar m_calendar;
    bool m_workingView = false;
    std::optional<db::Loaded> m_dayLoaded; // the day the special-day panel shows, as loaded
    QVector<CalendarDay> m_days; // the days the list shows, as read
    std::optional<db::Loaded> m_workingDayShown; // the year's working day as the list read it
    // The list's row of `day` becomes the day as now stored, with its version.
    void keepListed(const Stamped<CalendarDay> &day);
};

} // namespace tarvelo::hall
