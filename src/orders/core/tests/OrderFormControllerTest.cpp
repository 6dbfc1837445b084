/*
 * Drives OrderFormController without any screen and checks the state, the entry lock, the buttons
 * and the key commands it reports. The first test sends one controller through a chain of events,
 * so the order of the table's rows matters. The second compares the function keys before and after
 * a new order is begun.
 */
#include "orders/core/OrderFormController.h"

#include <gtest/gtest.h>

using namespace tarvelo::orders;

namespace {

// The button table of the order screens: each event and what it leaves on.
TEST(OrderFormController, ButtonsAfterEachEvent)
{
    struct Row {
        const char *event;
        std::function<void(OrderFormController &)> run;
        FormState state;
        bool locked;
        CommandButtons buttons; // new, edit, save, correction, undo, delete, print
    };
    // Rows build on one another. Undoing an edit leaves the edit button on but delete and print
    // off, and an idle undo keeps that. Undoing a new order turns edit off too, though it was on
    // before the order was begun.
    const std::vector<Row> table = {
        {"opens", [](auto &c) { c.opened(); }, FormState::Idle, true, {true, false, false, false, false, false, false}},
        {"new", [](auto &c) { c.newOrder(); }, FormState::New, false, {false, false, true, true, true, false, false}},
        {"saved", [](auto &c) { c.saved(); }, FormState::Idle, true, {true, true, false, false, false, true, true}},
        {"loaded", [](auto &c) { c.loaded(); }, FormState::Idle, true, {true, true, false, false, false, true, true}},
        {"edit", [](auto &c) { c.editAllowed(); }, FormState::Edit, false, {false, false, true, true, true, false, false}},
        {"undo edit", [](auto &c) { c.undoneEdit(); }, FormState::Idle, true, {true, true, false, false, false, false, false}},
        {"undo idle keeps edit", [](auto &c) { c.undoneIdle(); }, FormState::Idle, true, {true, true, false, false, false, false, false}},
        {"new again", [](auto &c) { c.newOrder(); }, FormState::New, false, {false, false, true, true, true, false, false}},
        {"undo new", [](auto &c) { c.undoneNew(); }, FormState::Idle, true, {true, false, false, false, false, false, false}},
        {"loaded again", [](auto &c) { c.loaded(); }, FormState::Idle, true, {true, true, false, false, false, true, true}},
        {"deleted", [](auto &c) { c.deleted(); }, FormState::Idle, true, {true, false, false, false, false, false, false}},
    };
    // Shared by all rows on purpose: a fresh controller for each would lose the history that the
    // undo rows depend on.
    OrderFormController c;
    for (const Row &r : table) {
        SCOPED_TRACE(r.event);
        r.run(c);
        EXPECT_EQ(c.state(), r.state);
        EXPECT_EQ(c.entryLocked(), r.locked);
        EXPECT_EQ(c.buttons(), r.buttons);
    }
}

TEST(OrderFormController, FunctionKeysDependOnWhetherAnOrderIsOpen)
{
    OrderFormController c;
    c.opened();
    // A key's command is not tied to its button: delete is off right after opening, yet F8 still
    // maps to DeleteInvoice. Whoever runs the command cannot take the mapping as leave to do so.
    EXPECT_EQ(c.commandForKey(Qt::Key_F8), FormCommand::DeleteInvoice);
    EXPECT_EQ(c.commandForKey(Qt::Key_F10), FormCommand::SettleChosen);
    EXPECT_EQ(c.commandForKey(Qt::Key_F6), FormCommand::None);
    EXPECT_EQ(c.commandForKey(Qt::Key_A), FormCommand::None);
    // From here an order is open, and F8 and F10 change meaning: F8 deletes a line instead of the
    // invoice, and F10 toggles settling on save.
    c.newOrder();
    EXPECT_EQ(c.commandForKey(Qt::Key_F8), FormCommand::DeleteLine);
    EXPECT_EQ(c.commandForKey(Qt::Key_F10), FormCommand::ToggleSettleOnSave);
    // Checked with a new order open, where F3 and F12 still give Edit and Print although both
    // buttons are off. F7 is listed to show that it has no command.
    const std::vector<std::pair<int, FormCommand>> fixed = {
        {Qt::Key_F1, FormCommand::Help},           {Qt::Key_F2, FormCommand::NewOrder}, {Qt::Key_F3, FormCommand::Edit},
        {Qt::Key_F4, FormCommand::Save},           {Qt::Key_F5, FormCommand::Undo},     {Qt::Key_F7, FormCommand::None},
        {Qt::Key_F9, FormCommand::Customer},       {Qt::Key_F11, FormCommand::CorrectionSave},
        {Qt::Key_F12, FormCommand::Print}};
    for (const auto &[key, command] : fixed)
        EXPECT_EQ(c.commandForKey(key), command) << key;
}

} // namespace
