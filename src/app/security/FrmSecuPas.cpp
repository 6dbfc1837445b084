/*
 * Covers the screen with a black window and lets it go only after the logged-in user's password
 * has been checked. Mouse movement, a click or a key calls wake, which shows the prompt and
 * restarts the idle count; a one-second timer hides the prompt again when the count runs out.
 * Enter in the box leads to confirm, which sets m_unlocked. Both ways of dismissing the dialog,
 * reject and closeEvent, test that flag, so it has to be set before the dialog is accepted.
 */
#include "app/security/FrmSecuPas.h"
#include "common/ui/NumberBoxes.h"
#include "app/security/SecurityTexts.h"
#include "app/security/UserService.h"
#include "common/core/Twips.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace tarvelo::app::security {

FrmSecuPas::FrmSecuPas(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmSecuPas"));
    setWindowTitle(texts::kLockCaption);
    // Without a frame there is no title bar with a close or minimise button.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The whole desktop also where no window manager maximises the window.
    if (const QScreen *sc = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(sc->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    setLayoutDirection(Qt::RightToLeft);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("FrmSecuPas { background: black; }"));
    // Qt reports movement without a pressed button only when tracking is on; without it a mere
    // mouse move would not wake the prompt.
    setMouseTracking(true);

    ss1 = new QFrame(this);
    ss1->setObjectName(QStringLiteral("ss1"));
    ss1->setStyleSheet(QStringLiteral("background: black;"));
    ss1->setMouseTracking(true); // the banner covers the window: it reports the movement
    // Events over the banner go to ss1 and not to the window, so eventFilter watches them there.
    ss1->installEventFilter(this);

    lbl1 = new QLabel(texts::kLockPrompt, this);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setStyleSheet(QStringLiteral("color: white; background: black;"));

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    ui::secretBox(txtPassword);
    txtPassword->setFixedWidth(200);

    Command1 = new QPushButton(texts::kLockConfirm, this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setAutoDefault(false);
    // The button stays hidden, so the user confirms with Enter; its click signal runs the same
    // confirm.
    Command1->setVisible(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick a second, so m_idle counts roughly in seconds.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { ui::guarded(QStringLiteral(" Timer1_Timer "), [this] { Timer1_Timer(); }); });
    connect(txtPassword, &QLineEdit::returnPressed, this, [this] {
        ui::guarded(QStringLiteral(" txtPassword_KeyPress "), [this] { confirm(); });
    });
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" Command1_Click "), [this] { confirm(); }); });
    Timer1->start();
    layoutLock();
}

void FrmSecuPas::layoutLock()
{
    // Falls back to 96 dpi when the screen reports none, so the conversion below never works with
    // zero.
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    const int ten = twipsToPixels(10, dpi);
    ss1->setGeometry(ten, ten, width(), height());
    // The banner goes to the back, or it would cover the prompt and the password box.
    ss1->lower();
    txtPassword->move(width() / 2 - txtPassword->width() / 2, height() / 2 - txtPassword->height() / 2);
    lbl1->adjustSize();
    // The prompt sits 300 twips above the box: at 1440 twips to the inch and 96 dpi that is 20
    // pixels.
    lbl1->move(txtPassword->x(), txtPassword->y() - twipsToPixels(300, dpi));
    // Each layout ends with the prompt hidden, so resizing the window also puts it back to sleep
    // until wake runs.
    txtPassword->hide();
    lbl1->hide();
    ss1->show();
}

void FrmSecuPas::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    ui::guarded(QStringLiteral(" Form_Resize "), [this] { layoutLock(); });
}

void FrmSecuPas::wake()
{
    // Reset before the early return, so activity on an open prompt restarts the idle time without
    // clearing the box.
    m_idle = 0;
    // Already awake: a password being typed is kept.
    if (!txtPassword->isHidden())
        return;
    lbl1->show();
    txtPassword->show();
    txtPassword->clear();
    txtPassword->setFocus();
}

void FrmSecuPas::Timer1_Timer()
{
    ++m_idle;
    // Ticks 1 to 10 leave the prompt open and the 11th hides it. Typed text remains in the hidden
    // box until wake clears it.
    if (m_idle > 10) {
        txtPassword->hide();
        lbl1->hide();
    }
}

void FrmSecuPas::confirm()
{
    const Session &s = m_session;
    // The password is checked against the database on each attempt, for the user code held by the
    // session.
    if (UserService::checkPassword(s.security(), s.userCode, txtPassword->text())) {
        // Set before accept, because closeEvent and reject turn down any closing while it is
        // false.
        m_unlocked = true;
        Timer1->stop();
        accept();
        return;
    }
    // After a wrong password the lock, the timer and the typed text stay as they are, so the user
    // can correct it.
    ui::Messages::refuse(texts::kLockWrong);
}

void FrmSecuPas::reject()
{
    if (m_unlocked)
        QDialog::reject();
}

void FrmSecuPas::closeEvent(QCloseEvent *event)
{
    // Ignoring the event is what keeps a Qt window open when the window system asks it to close.
    if (m_unlocked)
        event->accept();
    else
        event->ignore();
}

void FrmSecuPas::keyPressEvent(QKeyEvent *event)
{
    // Keys typed into the password box stay there; only keys the window
    // itself receives wake the prompt. Escape never closes the lock.
    if (focusWidget() != txtPassword || !txtPassword->isVisible())
        ui::guarded(ui::kBlankLabel, [this] { wake(); });
    // The event ends here and the base class is not called, so QDialog's own handling of Escape
    // and Enter does not run.
    event->accept();
}

void FrmSecuPas::mouseMoveEvent(QMouseEvent *event)
{
    ui::guarded(ui::kBlankLabel, [this] { wake(); });
    QDialog::mouseMoveEvent(event);
}

bool FrmSecuPas::eventFilter(QObject *watched, QEvent *event)
{
    // A click on the banner or moving the mouse over it wakes; waking
    // an open prompt only restarts its idle time.
    if (watched == ss1 && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove))
        ui::guarded(ui::kBlankLabel, [this] { wake(); });
    // The event is passed on after waking, so the banner still receives it.
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::app::security
