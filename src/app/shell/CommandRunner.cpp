/*
 * Carries out a command row on behalf of the menus: it sets the shared mode values, asks the
 * session's access rights and then opens a screen through ScreenPresenter or takes a special path.
 * Both run() overloads end in execute(), which runs inside the UI guard. The mode values live in
 * ModeGlobals and outlast a single command, so the order in which they are written relative to the
 * access check matters. Order forms and the caller id panel read the database first to decide
 * whether, and which, screen opens.
 */
#include "app/shell/CommandRunner.h"
#include "app/shell/ModeGlobals.h"
#include "app/shell/OrderFormChoice.h"
#include "app/shell/OrderlyExit.h"
#include "app/shell/ScreenPresenter.h"
#include "app/shell/ShellTexts.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/Screens.h"

#include <QApplication>
#include <QWidget>

namespace tarvelo::app::shell {

// Keeps a reference, so the session must outlive the runner.
CommandRunner::CommandRunner(Session &session) : m_session(session) {}

// Only the list bar has a label of its own; the other surfaces share the blank one.
QString CommandRunner::errorLabel(Surface surface)
{
    return surface == Surface::ListBar ? QStringLiteral(" SSListBar1_ListItemClick ") : ui::kBlankLabel;
}

void CommandRunner::run(const Command &command, QWidget *parent)
{
    ui::guarded(errorLabel(command.surface), [&] { execute(command, parent); });
}

void CommandRunner::run(Surface surface, const QString &id, QWidget *parent)
{
    if (const Command *c = findCommand(surface, id))
        run(*c, parent);
}

// Tells whether the presenter knows a screen for the command. Order forms are chosen per user at
// run time, so one known candidate is enough here. The picture and full exit need no screen, and a
// row without a form counts as available.
bool CommandRunner::isAvailable(const Command &command)
{
    const ScreenPresenter &p = ScreenPresenter::current();
    switch (command.specialKind) {
    case Special::OrderForm:
    case Special::TakeawayForm:
        for (const QString &f : OrderFormChoice::candidateForms(command.specialKind == Special::TakeawayForm))
            if (p.has(f))
                return true;
        return false;
    case Special::BackgroundPicture:
    case Special::FullExit:
        return true;
    case Special::TemporaryExit:
        return p.has(QStringLiteral("FrmMasterNew"));
    default:
        break;
    }
    return command.form.isEmpty() || p.has(command.form);
}

// Besides answering, this shows the refusal itself, so callers just return on false. A row with
// its own text uses refuse(), the others the common text through info().
bool CommandRunner::allowed(const Command &command) const
{
    if (!command.checksAccess() || m_session.access.allows(command.feature, command.level))
        return true;
    if (command.refusalText.isEmpty())
        ui::Messages::info(commonRefusal());
    else
        ui::Messages::refuse(command.refusalText);
    return false;
}

void CommandRunner::execute(const Command &command, QWidget *parent)
{
    // Written even when access is then refused: the AccSanad row leaves RequestCode at 11 for a
    // user who may not create vouchers.
    for (const auto &m : command.modesBeforeCheck)
        ModeGlobals::set(m.first, m.second);

    // Order forms branch off before the general check because openOrderForm() makes that check
    // itself, after reading the settings.
    switch (command.specialKind) {
    case Special::OrderForm:
    case Special::TakeawayForm:
        openOrderForm(command, command.specialKind == Special::TakeawayForm, parent);
        return;
    default:
        break;
    }

    if (!allowed(command))
        return;
    for (const auto &m : command.modes)
        ModeGlobals::set(m.first, m.second);

    switch (command.specialKind) {
    case Special::BackgroundPicture:
        if (onBackgroundPicture)
            onBackgroundPicture();
        return;
    case Special::CallerIdPanel:
        openCallerIdPanel(command, parent);
        return;
    case Special::CloseOthersFirst:
        // One screen that stays open cancels the command; otherwise control falls through to the
        // normal opening below.
        if (!closeOtherScreens(parent))
            return;
        break;
    case Special::TemporaryExit:
        ScreenPresenter::current().open(QStringLiteral("FrmMasterNew"), m_session, {}, Show::Modeless, {}, parent);
        return;
    case Special::FullExit:
        // Without a handler from the main window the program still exits, through OrderlyExit and
        // with no question.
        if (onFullExit)
            onFullExit();
        else
            OrderlyExit::run(m_session, OrderlyExit::Ask::No);
        return;
    default:
        break;
    }
    // A row without a form ends here, having only set its modes.
    if (!command.form.isEmpty())
        ScreenPresenter::current().open(command.form, m_session, command.modeMap(), command.show, command.touches, parent);
}

void CommandRunner::openOrderForm(const Command &command, bool takeaway, QWidget *parent)
{
    // The settings row is read before the access check: a user without one
    // is told so whatever his level.
    const OrderFormChoice c = OrderFormChoice::choose(m_session.main(), m_session.userCode, takeaway);
    if (c.outcome == OrderFormChoice::Outcome::NoSettings) {
        ui::Messages::info(texts::kNoOrderSettings);
        return;
    }
    if (c.outcome == OrderFormChoice::Outcome::NoKind) {
        ui::Messages::info(texts::kNoOrderKind);
        return;
    }
    // Checked before the missing-form message, so a user without the right gets the access refusal
    // instead.
    if (!allowed(command))
        return;
    if (c.outcome != OrderFormChoice::Outcome::Form) {
        ui::Messages::refuse(texts::kNoOrderForm);
        return;
    }
    ModeGlobals::set(QStringLiteral("OrderFormKind"), c.formKind);
    ScreenPresenter::current().open(c.form, m_session, {{QStringLiteral("OrderFormKind"), c.formKind}}, Show::Modeless, {}, parent);
}

void CommandRunner::openCallerIdPanel(const Command &command, QWidget *parent)
{
    // The table is tested first, so a database without it gives the same message as one without a
    // settings row.
    const db::Database &main = m_session.main();
    const auto row = main.tableExists(QStringLiteral("Res_CallerID")) ? main.row(QStringLiteral("SELECT * FROM Res_CallerID"))
                                                                        : std::optional<QSqlRecord>();
    if (!row) {
        ui::Messages::info(texts::kCallerIdNotSet);
        return;
    }
    // Turns any non-zero column into -1, so a stored 1 becomes -1; a null reads as 0.
    const auto flag = [&](const char *column) { return row->value(QLatin1String(column)).toInt() != 0 ? -1 : 0; };
    ModeGlobals::set(QStringLiteral("CallerIdDeviceMaker"), row->value(QStringLiteral("cmbCompanyCallerID")).toString());
    ModeGlobals::set(QStringLiteral("CallerIdDeleteAfterPick"), flag("chkDel"));
    ModeGlobals::set(QStringLiteral("CallerIdPresent"), flag("ChkHaveCallerID"));
    ModeGlobals::set(QStringLiteral("CallerIdAutoNewRecord"), flag("chkAutoRecNew"));
    ModeGlobals::set(QStringLiteral("CallerIdSaveCalls"), flag("chkSaveCall"));
    ModeGlobals::set(QStringLiteral("CallerIdLocalDigits"), row->value(QStringLiteral("txtTelLong")).toInt());
    // Tested last, so the mode values are already updated from the row even when the panel stays
    // closed.
    if (flag("ChkHaveCallerID") == 0) {
        ui::Messages::info(texts::kCallerIdNotCalibrated);
        return;
    }
    ScreenPresenter::current().open(command.form, m_session, command.modeMap(), command.show, command.touches, parent);
}

bool CommandRunner::closeOtherScreens(QWidget *parent)
{
    // The window that asked, and the one named frmMaster, must stay open. Screens closed before a
    // refusal are not reopened.
    QWidget *master = parent ? parent->window() : nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w == master || !ui::isOpenScreen(w) || w->objectName() == QLatin1String("frmMaster"))
            continue;
        // A screen that refuses to close (unsaved work) keeps the upgrade screen shut.
        if (!w->close())
            return false;
    }
    return true;
}

} // namespace tarvelo::app::shell
