/*
 * Tracks one order window as a state, a lock flag and a set of enabled buttons, which the event
 * methods set from a few fixed button sets. Opening starts idle and locked; a new or edited order
 * unlocks the fields, and saving or undoing locks them again. The key lookup reads the state
 * alone.
 */
#include "orders/core/OrderFormController.h"

#include <Qt>

namespace tarvelo::orders {

namespace {

//                               new    edit   save   fix    undo   del    print
constexpr CommandButtons kIdleEmpty{true, false, false, false, false, false, false};
constexpr CommandButtons kEntering{false, false, true, true, true, false, false};
constexpr CommandButtons kShowing{true, true, false, false, false, true, true};
constexpr CommandButtons kEditUndone{true, true, false, false, false, false, false};

} // namespace

void OrderFormController::opened()
{
    m_state = FormState::Idle;
    m_locked = true;
    m_buttons = kIdleEmpty;
}

void OrderFormController::newOrder()
{
    m_state = FormState::New;
    m_locked = false;
    m_buttons = kEntering;
}

void OrderFormController::loaded()
{
    m_state = FormState::Idle;
    m_buttons = kShowing; // the entry fields stay as they were
}

void OrderFormController::editAllowed()
{
    m_state = FormState::Edit;
    m_locked = false;
    m_buttons = kEntering;
}

// Has to follow loaded(): called the other way round, the window would end with kShowing, where
// delete and print are enabled.
void OrderFormController::undoneEdit()
{
    m_state = FormState::Idle;
    m_locked = true;
    m_buttons = kEditUndone;
}

void OrderFormController::undoneNew()
{
    m_state = FormState::Idle;
    m_locked = true;
    m_buttons = kIdleEmpty;
}

void OrderFormController::undoneIdle()
{
    // Copied first because kIdleEmpty switches Edit off: after a shown invoice Edit stays on, on
    // an empty window it stays off.
    const bool edit = m_buttons.edit;
    m_state = FormState::Idle;
    m_locked = true;
    m_buttons = kIdleEmpty;
    m_buttons.edit = edit;
}

void OrderFormController::saved()
{
    m_state = FormState::Idle;
    m_locked = true;
    m_buttons = kShowing;
}

void OrderFormController::deleted()
{
    m_state = FormState::Idle;
    m_buttons = kIdleEmpty;
}

// F8 gives DeleteLine in New or Edit and DeleteInvoice when idle; F10 switches the same way. The
// enabled buttons are not consulted, so F4 returns Save even when idle.
FormCommand OrderFormController::commandForKey(int qtKey) const
{
    switch (qtKey) {
    case Qt::Key_F1: return FormCommand::Help;
    case Qt::Key_F2: return FormCommand::NewOrder;
    case Qt::Key_F3: return FormCommand::Edit;
    case Qt::Key_F4: return FormCommand::Save;
    case Qt::Key_F5: return FormCommand::Undo;
    case Qt::Key_F8: return orderOpen() ? FormCommand::DeleteLine : FormCommand::DeleteInvoice;
    case Qt::Key_F9: return FormCommand::Customer;
    case Qt::Key_F10: return orderOpen() ? FormCommand::ToggleSettleOnSave : FormCommand::SettleChosen;
    case Qt::Key_F11: return FormCommand::CorrectionSave;
    case Qt::Key_F12: return FormCommand::Print;
    default: return FormCommand::None;
    }
}

} // namespace tarvelo::orders
