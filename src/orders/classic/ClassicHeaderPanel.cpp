#include "orders/classic/ClassicHeaderPanel.h"
#include "common/ui/StoredChoice.h"

#include "callerid/core/CallerIdSettings.h"
#include "common/core/Clock.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/classic/ClassicWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVariantMap>

namespace tarvelo::orders::classic {

// The caller-ID panel's mode that lists the waiting calls.
constexpr int kCallerListMode = 1;

ClassicHeaderPanel::ClassicHeaderPanel(Session &session, QWidget *form, QWidget *parent)
    : QGroupBox(parent)
    , m_session(session)
    , m_form(form)
{
    setObjectName(lit(u"SSFrame2"));
    auto *hl = new QGridLayout(this);
    lblSabtSandogh = figurePanel(this, "lblSabtSandogh");
    lblSefareshGirandeh = figurePanel(this, "lblSefareshGirandeh");
    lblDate = figurePanel(this, "lblDate");
    lblTime = figurePanel(this, "lblTime");
    lblSabtNumSefaresh = figurePanel(this, "lblSabtNumSefaresh");
    lblSabtType = figurePanel(this, "lblSabtType");
    lblTimeSabt = figurePanel(this, "lblTimeSabt");
    cmbZamanSefaresh = namedCombo(this, "cmbZamanSefaresh", false);
    cmbZamanSefaresh->addItems({QString(), texts::kMealBreakfast, texts::kMealLunch, texts::kMealAfternoon, texts::kMealDinner});
    int c = 0;
    const auto pair = [&](const QString &caption, QWidget *w) {
        hl->addWidget(new QLabel(caption, this), 0, c);
        hl->addWidget(w, 1, c++);
    };
    pair(texts::kCapCashBox, lblSabtSandogh);
    pair(texts::kCapTaker, lblSefareshGirandeh);
    pair(texts::kCapDate, lblDate);
    pair(texts::kCapClock, lblTime);
    pair(texts::kCapNumber, lblSabtNumSefaresh);
    pair(texts::kCapType, lblSabtType);
    pair(texts::kCapMeal, cmbZamanSefaresh);
    pair(texts::kCapRegTime, lblTimeSabt);
    cmdCallerID = ui::namedButton(this, lit(u"cmdCallerID"), texts::kCapCallerId);
    cmdSabtMoshtarek = ui::namedButton(this, lit(u"cmdSabtMoshtarek"), texts::kCapRegisterCustomer);
    cmdSabtPeyk = ui::namedButton(this, lit(u"cmdSabtPeyk"), texts::kCapCourier);
    // Enabled only once the caller-ID settings record a box.
    cmdCallerID->setEnabled(false);
    hl->addWidget(cmdCallerID, 2, 0);
    hl->addWidget(cmdSabtMoshtarek, 2, 1);
    hl->addWidget(cmdSabtPeyk, 2, 2);
    connect(cmdCallerID, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openCallerPanel(); }); });
    connect(cmdSabtMoshtarek, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openRegister(); }); });
    connect(cmdSabtPeyk, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openCourier(); }); });

    Timer1 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, [this] { lblTime->setText(Clock::current().now().toString(lit(u"HH:mm"))); });
    Timer1->start(1000);
    lblDate->setText(m_session.workingDate);
}

void ClassicHeaderPanel::showTaker()
{
    lblSefareshGirandeh->setText(m_session.userName);
    lblSabtSandogh->setText(m_session.cashBox);
}

void ClassicHeaderPanel::clear()
{
    lblSabtNumSefaresh->clear();
    lblTimeSabt->clear();
}

void ClassicHeaderPanel::showStored(qint64 number, const QString &time, const QString &mealTime, const QString &registration)
{
    lblSabtNumSefaresh->setText(QString::number(number));
    lblTimeSabt->setText(time);
    ui::showStored(cmbZamanSefaresh, mealTime);
    lblSabtType->setText(registration);
}

void ClassicHeaderPanel::readCallerIdSettings()
{
    const auto settings = callerid::CallerIdSettings::load(m_session.main());
    m_callerIdPresent = settings && settings->haveCallerId;
    // Without a recorded box the button would do nothing.
    cmdCallerID->setEnabled(m_callerIdPresent);
    if (m_callerIdPresent)
        openCallerPanel();
}

void ClassicHeaderPanel::openCallerPanel()
{
    if (!m_callerIdPresent)
        return;
    // One panel per workstation: the one already open (from the main window,
    // say) holds the port and the waiting calls; a second would find the port
    // taken and stand empty.
    if (!m_callerPanel)
        m_callerPanel = ui::findOpenScreen(lit(u"FrmCallerID"));
    if (m_callerPanel) {
        if (m_callerPanel->isMinimized())
            m_callerPanel->showNormal();
        else
            m_callerPanel->show();
        m_callerPanel->raise();
        // Also in front of the form once it shows: the panel hands a call to
        // the form while the form is still being opened.
        QTimer::singleShot(0, m_callerPanel, [panel = m_callerPanel] {
            if (!panel)
                return;
            panel->raise();
            // A message the hand-over is showing stays on top.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->raise();
        });
    } else {
        if (!ui::ScreenRegistry::instance().has(lit(u"FrmCallerID"))) {
            ui::Messages::info(ui::kNotAvailable);
            return;
        }
        m_callerPanel = ui::ScreenRegistry::instance().create(lit(u"FrmCallerID"), m_session, m_form,
                                                             QVariantMap{{lit(u"CallerIdFormMode"), kCallerListMode}});
        if (!m_callerPanel)
            return;
        m_callerPanel->setAttribute(Qt::WA_DeleteOnClose);
        m_callerPanel->show();
    }
    // The panel waits beside the form; the order taker goes on there.
    m_form->activateWindow();
}

} // namespace tarvelo::orders::classic
