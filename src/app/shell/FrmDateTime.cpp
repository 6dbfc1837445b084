/*
 * Shows a clock and today's date between login and main window, and lets the user go on once a
 * working date may be entered. The constructor builds the widgets, fills the date state once
 * through load() and then starts a one-second timer. Each tick redraws the clock and decides from
 * that state whether the entry button shows. In manager mode a second button opens the calendar
 * and reads the manager's day into the same state again. Entering fixes the date, emits entered
 * and closes the dialog.
 */
#include "app/shell/FrmDateTime.h"
#include "app/shell/ModeGlobals.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "common/core/Clock.h"
#include "common/core/Twips.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvelo::app::shell {

namespace {
QLabel *panel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}
constexpr int kAccessFeature = 23;
} // namespace

FrmDateTime::FrmDateTime(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmDateTime"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kDateCaption);
    // Wide enough that no caption of a row breaks; the notices wrap within it.
    setMinimumWidth(twipsToPixels(7200, logicalDpiX()));
    auto *g = new QGridLayout(this);
    SSPanel1 = panel(this, "SSPanel1", texts::kDateNotice);
    SSPanel2 = panel(this, "SSPanel2", texts::kClockCaption);
    lblHour = panel(this, "lblHour", QStringLiteral("00"));
    SSPanel6 = panel(this, "SSPanel6", QStringLiteral(":"));
    lblMin = panel(this, "lblMin", QStringLiteral("00"));
    SSPanel3 = panel(this, "SSPanel3", texts::kDateRowCaption);
    lblDate = panel(this, "lblDate", QString());
    cmdInter = new QPushButton(texts::kCmdInter, this);
    cmdInter->setObjectName(QStringLiteral("cmdInter"));
    // Hidden explicitly, so showing the dialog does not reveal it; Timer1_Timer brings it up once
    // m_state allows entry.
    cmdInter->hide();
    SSPanel5 = panel(this, "SSPanel5", texts::kManagerNote);
    SSPanel4 = panel(this, "SSPanel4", texts::kWorkingDateCaption);
    lblDateKari = panel(this, "lblDateKari", QString());
    cmdDateKari = new QPushButton(texts::kCmdDateKari, this);
    cmdDateKari->setObjectName(QStringLiteral("cmdDateKari"));
    cmdDateKari->hide();
    cmdInter->setCursor(Qt::PointingHandCursor);
    cmdDateKari->setCursor(Qt::PointingHandCursor);
    // The grid has five columns: full-width notices span all five, the date labels span columns 1
    // to 3, and column 4 holds the buttons.
    g->addWidget(SSPanel1, 0, 0, 1, 5);
    g->addWidget(SSPanel2, 1, 0);
    g->addWidget(lblHour, 1, 1);
    g->addWidget(SSPanel6, 1, 2);
    g->addWidget(lblMin, 1, 3);
    g->addWidget(SSPanel3, 2, 0);
    g->addWidget(lblDate, 2, 1, 1, 3);
    g->addWidget(cmdInter, 2, 4);
    g->addWidget(SSPanel5, 3, 0, 1, 5);
    g->addWidget(SSPanel4, 4, 0);
    g->addWidget(lblDateKari, 4, 1, 1, 3);
    g->addWidget(cmdDateKari, 4, 4);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    // The first tick comes a second after the start, so until then the clock shows its 00:00
    // placeholders.
    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, [this] { ui::guarded(ui::kBlankLabel, [this] { Timer1_Timer(); }); });
    connect(cmdDateKari, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdDateKari_Click(); }); });
    connect(cmdInter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdInter_Click(); }); });
    // Must run before the timer starts, because every tick asks m_state whether entry is allowed.
    ui::guarded(QStringLiteral(" Form_Load "), [this] { load(); });
    Timer1.start();
}

void FrmDateTime::load()
{
    m_state = WorkingDate::load(m_session);
    const bool manager = m_state.managerMode;
    SSPanel5->setVisible(manager);
    SSPanel4->setVisible(manager);
    lblDateKari->setVisible(manager);
    cmdDateKari->setVisible(manager);
    // Without the hall calendar in this build the button could do nothing.
    cmdDateKari->setEnabled(ScreenPresenter::current().has(QStringLiteral("FrmTalarTaqvim")));
    lblDateKari->setText(m_state.managerDay);
    // The height follows the rows shown: at 96 dpi a pixel is 15 twips, so 6420 gives 428 pixels
    // with the manager's rows and 4120 about 275 without them.
    setFixedHeight(twipsToPixels(manager ? 6420 : 4120, logicalDpiY()));
    lblDate->setText(m_state.today);
}

void FrmDateTime::Timer1_Timer()
{
    const QTime now = Clock::current().now().time();
    lblHour->setText(now.toString(QStringLiteral("HH")));
    lblMin->setText(now.toString(QStringLiteral("mm")));
    // Worked out before setVisible below, which would make the button count as already shown.
    // isVisibleTo ignores whether the dialog itself is on screen yet. The focus is thus given on
    // the tick that reveals the button, not on every later one.
    const bool appears = !cmdInter->isVisibleTo(this) && m_state.canEnter();
    cmdInter->setVisible(m_state.canEnter());
    // The form's one way on takes the focus as it appears, so Enter there enters the program.
    if (appears && !focusWidget())
        cmdInter->setFocus();
}

void FrmDateTime::cmdDateKari_Click()
{
    // A refusal returns before the calendar mode or the date state is touched.
    if (!m_session.access.allows(kAccessFeature, 3)) {
        ui::Messages::info(m_session.access.defaultRefusal());
        return;
    }
    // The mode goes to the calendar twice, as this global and as an argument of open, so both must
    // carry the same value.
    ModeGlobals::set(QStringLiteral("CalendarMode"), 2);
    ScreenPresenter::current().open(QStringLiteral("FrmTalarTaqvim"), m_session, {{QStringLiteral("CalendarMode"), 2}}, Show::Modal, {}, this);
    WorkingDate::refreshManagerDay(m_session, m_state);
    lblDateKari->setText(m_state.managerDay);
    // Hides the button at once when the new day rules out entry, instead of at the next tick;
    // showing it is left to the tick, which also handles the focus.
    if (!m_state.canEnter())
        cmdInter->hide();
}

void FrmDateTime::cmdInter_Click()
{
    // When entry is not granted the dialog stays open, with nothing emitted, and the user can try
    // again.
    if (!WorkingDate::enter(m_session, m_state))
        return;
    const bool graphical = WorkingDate::graphicalMainWindow(m_session);
    emit entered(graphical); // the next window opens before this one goes
    accept();
}

} // namespace tarvelo::app::shell
