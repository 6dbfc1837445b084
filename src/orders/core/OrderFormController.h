#pragma once
// The state of one order window without its widgets: idle, new order or
// edit; which command buttons each event leaves enabled; and which command
// a function key runs. Every order screen drives its buttons from here.
#include <QVector>

namespace tarvelo::orders {

enum class FormState { Idle, New, Edit };

// The command buttons: New, Edit, Save, Correction, Undo, Delete, Print.
struct CommandButtons {
    bool newOrder = true, edit = false, save = false, correction = false, undo = false, remove = false, print = false;
    bool operator==(const CommandButtons &) const = default;
};

// What a function key runs.
enum class FormCommand {
    None,
    Help,
    NewOrder,
    Edit,
    Save,
    Undo,
    DeleteLine,
    DeleteInvoice,
    Customer,
    ToggleSettleOnSave,
    SettleChosen,
    CorrectionSave,
    Print,
    CallerId, // start reading the serial caller ID, or show its panel again
};

class OrderFormController {
public:
    FormState state() const { return m_state; }
    bool orderOpen() const { return m_state != FormState::Idle; }
    bool isNew() const { return m_state == FormState::New; }
    bool isEdit() const { return m_state == FormState::Edit; }
    // Entry fields are unlocked exactly while an order is open.
    bool entryLocked() const { return m_locked; }
    const CommandButtons &buttons() const { return m_buttons; }

    // The events that move the window between its states.
    void opened();
    void newOrder();
    void loaded();     // a saved invoice was shown
    void editAllowed();
    void undoneEdit(); // after the invoice was shown again
    void undoneNew();
    void undoneIdle();
    void saved();
    void deleted();

    // The command of a key (Qt::Key_F1..Key_F12) in the current state;
    // every other key runs nothing.
    FormCommand commandForKey(int qtKey) const;

private:
    FormState m_state = FormState::Idle;
    bool m_locked = true;
    CommandButtons m_buttons;
};

} // namespace tarvelo::orders
