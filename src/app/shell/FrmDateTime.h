#pragma once
#include "app/shell/StartupService.h"

#include <QDialog>
#include <QTimer>

class QLabel;
class QPushButton;

namespace tarvelo::app::shell {

// Between login and main window: shows the clock and today's date and fixes
// the working date (today, or the manager's working day).
class FrmDateTime : public QDialog {
    Q_OBJECT
public:
    explicit FrmDateTime(Session &session, QWidget *parent = nullptr);

    QLabel *SSPanel1, *SSPanel2, *SSPanel3, *SSPanel4, *SSPanel5, *SSPanel6;
    QLabel *lblHour, *lblMin, *lblDate, *lblDateKari;
    QPushButton *cmdInter, *cmdDateKari;
    QTimer Timer1;

    void Timer1_Timer();
    const WorkingDateState &state() const { return m_state; }

signals:
    // The working date is fixed; `graphical` asks for the graphical main menu.
    void entered(bool graphical);

private:
    void load();
    void cmdDateKari_Click();
    void cmdInter_Click();
    Session &m_session;
    WorkingDateState m_state;
};

} // namespace tarvelo::app::shell
