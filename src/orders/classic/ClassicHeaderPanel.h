#pragma once
// The head of the classic order form: the cash box, order taker, date and
// clock, the order's number, kind, meal and registration time, and the
// caller-ID, customer-register and courier buttons. The panel keeps the
// clock running and the caller-ID panel it opened beside the form.
#include "common/session/Session.h"

#include <QGroupBox>
#include <QPointer>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace tarvelo::orders::classic {

class ClassicHeaderPanel : public QGroupBox {
    Q_OBJECT
public:
    // `form`: the order form, which the caller-ID panel stays beside.
    ClassicHeaderPanel(Session &session, QWidget *form, QWidget *parent = nullptr);

    // The order taker and cash box of the session.
    void showTaker();
    // A new or emptied order: no number, no registration time.
    void clear();
    // What a stored order shows here.
    void showStored(qint64 number, const QString &time, const QString &mealTime, const QString &registration);

    // Reads the caller-ID settings: with a recorded box the button works and
    // the caller-ID panel opens.
    void readCallerIdSettings();
    void openCallerPanel();

    // The buttons the form answers: the customer register, the courier trips.
    std::function<void()> openRegister;
    std::function<void()> openCourier;

    QLabel *lblSabtSandogh = nullptr, *lblSefareshGirandeh = nullptr, *lblDate = nullptr, *lblTime = nullptr,
           *lblSabtNumSefaresh = nullptr, *lblSabtType = nullptr, *lblTimeSabt = nullptr;
    QComboBox *cmbZamanSefaresh = nullptr;
    QPushButton *cmdCallerID = nullptr, *cmdSabtMoshtarek = nullptr, *cmdSabtPeyk = nullptr;
    QTimer *Timer1 = nullptr;

private:
    Session &m_session;
    QWidget *m_form;
    bool m_callerIdPresent = false; // the caller-ID box recorded in the settings
    QPointer<QWidget> m_callerPanel;
};

} // namespace tarvelo::orders::classic
