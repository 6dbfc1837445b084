/*
 * Blinks one line of text in a window of its own, and ties that window to a scope through
 * WaitWhile. FrmWait recolours its label from a one-second timer, so the blinking needs a running
 * event loop. WaitWhile creates the window, has it drawn before the constructor returns, and
 * closes it in its destructor.
 */
#include "app/shell/FrmWait.h"
#include "app/shell/ShellTexts.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvelo::app::shell {

FrmWait::FrmWait(QWidget *owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FrmWait"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kWaitCaption);
    auto *v = new QVBoxLayout(this);
    lblMsg = new QLabel(texts::kWaitText, this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    v->addWidget(lblMsg);
    Timer.setInterval(1000);
    connect(&Timer, &QTimer::timeout, this, &FrmWait::Timer_Timer);
    Timer.start();
}

FrmWait *FrmWait::showFor(QWidget *owner)
{
    auto *w = new FrmWait(owner);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
}

QColor FrmWait::textColour() const { return lblMsg->palette().color(QPalette::WindowText); }

void FrmWait::Timer_Timer()
{
    QPalette p = lblMsg->palette();
    // The label's present colour is the only blink state: darkRed goes back to the window's
    // ButtonText, anything else becomes darkRed.
    const QColor next = textColour() == darkRed() ? palette().color(QPalette::ButtonText) : darkRed();
    p.setColor(QPalette::WindowText, next);
    lblMsg->setPalette(p);
    repaint();
}

WaitWhile::WaitWhile(QWidget *owner) : m_window(FrmWait::showFor(owner))
{
    // The work that follows keeps the event loop busy: the window is drawn
    // now, or it would appear only once the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (m_window)
        m_window->repaint();
}

WaitWhile::~WaitWhile()
{
    // The window is deleted on close, so the QPointer is null here if it was closed earlier.
    if (m_window)
        m_window->close();
}

} // namespace tarvelo::app::shell
