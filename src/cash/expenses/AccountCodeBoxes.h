#pragma once
#include <QString>

#include <array>
#include <functional>

class QGridLayout;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// The four account-code boxes of a coding row (general, subsidiary, detail,
// cost centre), each with the button of its picker. The picker requests of
// the four follow each other from the general box's.
struct AccountCodeBoxes {
    std::array<QLineEdit *, 4> boxes{};
    std::array<QPushButton *, 4> buttons{};
    int firstRequest = 0;

    static AccountCodeBoxes make(QWidget *parent, const std::array<const char16_t *, 4> &boxNames,
                                 const std::array<const char16_t *, 4> &buttonNames, int firstRequest);
    // Caption, box and button rows from `row` on; the next free row.
    int place(QGridLayout *grid, int row, int column) const;
    // Each button hands its request to `pick`, guarded.
    void connectPickers(QObject *context, const std::function<void(int request)> &pick) const;
    // Picks a code into the box of `request`.
    void pick(Session &session, QWidget *parent, int request) const;
    // The code picker belongs to another area; its buttons wait for it.
    void disableWithoutPicker() const;
};

} // namespace tarvelo::cash
