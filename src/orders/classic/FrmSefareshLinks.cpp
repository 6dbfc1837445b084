// The classic order form's buttons that open other areas' screens: the
// customer picker and register, the order-place and table definitions, the
// courier trips, the caller-ID panel and the print routes.
#include "orders/classic/FrmSefaresh.h"

#include "callerid/core/CallerIdSettings.h"
#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "customers/register/CustomerPicker.h"
#include "orders/core/OrderNumbers.h"
#include "orders/classic/ClassicTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVariantMap>

#include <memory>

namespace tarvelo::orders::classic {

namespace {

// Definitions screen modes.
constexpr int kPlacesMode = 1;
constexpr int kTablesMode = 2;
// The courier trips of the classic form's invoice.
constexpr int kClassicCourierMode = 1;
constexpr int kCallerListMode = 1;

// Runs a screen of another area by name, waiting for a dialog to close.
// False when it did not open (not built, or its opener refused and said why).
bool runModal(Session &session, const QString &name, QWidget *parent, const QVariant &mode = {})
{
    if (!ui::ScreenRegistry::instance().has(name)) {
        ui::Messages::info(ui::kNotAvailable);
        return false;
    }
    std::unique_ptr<QWidget> form(ui::ScreenRegistry::instance().create(name, session, parent, mode));
    if (!form)
        return false;
    auto *dialog = qobject_cast<QDialog *>(form.get());
    if (!dialog) {
        // Not a dialog: shown modal; the opener goes on at once.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->setWindowModality(Qt::ApplicationModal);
        form.release()->show();
        return true;
    }
    // Deleted here, after the wait, whatever its factory asked for.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->exec();
    return true;
}

} // namespace

void FrmSefaresh::pickCustomer(bool fromButton)
{
    // Closed without a choice, the picker leaves the code as it was. The
    // customer's details follow when the code box is left.
    if (const auto picked = customers::pick(m_session, this))
        cmbSabtCode->setEditText(QString::number(picked->code));
    if (fromButton)
        cmbSabtCode->setFocus();
}

void FrmSefaresh::openCustomerRegister()
{
    if (!runModal(m_session, lit(u"frmMoshtari"), this))
        return;
    // New or changed customers show in the lists; the order keeps its customer.
    const QString code = cmbSabtCode->currentText();
    const QString name = cmbSabtName->currentText();
    fillCustomerLists();
    cmbSabtCode->setEditText(code);
    cmbSabtName->setEditText(name);
}

void FrmSefaresh::openDefinitions(QComboBox *box, int mode, void (FrmSefaresh::*refill)())
{
    const QString kept = box->currentText();
    if (!runModal(m_session, lit(u"frmRizData"), this, mode))
        return;
    (this->*refill)();
    box->setEditText(kept);
}

void FrmSefaresh::openPlaceDefinitions()
{
    openDefinitions(cmbSabtCodeMahal, kPlacesMode, &FrmSefaresh::fillPlaceList);
}

void FrmSefaresh::openTableDefinitions()
{
    openDefinitions(cmbSabtNumMiz, kTablesMode, &FrmSefaresh::fillTableList);
}

void FrmSefaresh::openCourier()
{
    if (cmbSabtName->currentText().isEmpty()) {
        ui::Messages::warning(texts::kCourierNoName);
        return;
    }
    // The courier collects what the customer pays, not the total before the discount.
    double payable = 0;
    if (isEntering()) {
        recalculate();
        payable = m_totals.amounts.payable;
    } else if (m_shown) {
        payable = m_shown->record.amounts.payable;
    }
    const QVariantMap request{{lit(u"PeykFormMode"), kClassicCourierMode},
                              {lit(u"IdSefaresh"), m_shown && !m_new ? m_shown->record.header.id : 0},
                              {lit(u"DateSefaresh"), lblDate->text()},
                              {lit(u"NumberSefaresh"), lblSabtNumSefaresh->text()},
                              {lit(u"NameMoshtari"), cmbSabtName->currentText()},
                              {lit(u"CodeMoshtari"), cmbSabtCode->currentText()},
                              {lit(u"AddressMoshtari"), lblSabtAddress->text()},
                              {lit(u"Mablagh"), plainNumber(payable)}};
    runModal(m_session, lit(u"frmPeyk"), this, request);
}

void FrmSefaresh::readCallerIdSettings()
{
    const auto settings = callerid::CallerIdSettings::load(m_session.main());
    m_callerIdPresent = settings && settings->haveCallerId;
    // Without a recorded box the button would do nothing.
    cmdCallerID->setEnabled(m_callerIdPresent);
    if (m_callerIdPresent)
        openCallerPanel();
}

void FrmSefaresh::openCallerPanel()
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
        // Also in front of this form once it shows: the panel hands a call to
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
        m_callerPanel = ui::ScreenRegistry::instance().create(lit(u"FrmCallerID"), m_session, this,
                                                             QVariantMap{{lit(u"CallerIdFormMode"), kCallerListMode}});
        if (!m_callerPanel)
            return;
        m_callerPanel->setAttribute(Qt::WA_DeleteOnClose);
        m_callerPanel->show();
    }
    // The panel waits beside the form; the order taker goes on here.
    activateWindow();
}

void FrmSefaresh::openPrintRoutes()
{
    runModal(m_session, lit(u"FrmPrinter"), this);
}

} // namespace tarvelo::orders::classic
