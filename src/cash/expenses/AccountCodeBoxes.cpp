/*
 * Builds the four account-code boxes with their picker buttons, lays them out and routes a click
 * to the right box. Position i ties everything together: box i, button i, caption i and request
 * firstRequest + i. pick() turns a request back into that position, so the arrays and the request
 * numbers must keep the same order.
 */
#include "cash/expenses/AccountCodeBoxes.h"
#include "common/ui/NumberBoxes.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/ui/Pickers.h"
#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::cash {

AccountCodeBoxes AccountCodeBoxes::make(QWidget *parent, const std::array<const char16_t *, 4> &boxNames,
                                        const std::array<const char16_t *, 4> &buttonNames, int firstRequest)
{
    AccountCodeBoxes codes;
    codes.firstRequest = firstRequest;
    for (int i = 0; i < 4; ++i) {
        codes.boxes[i] = ui::namedLineEdit(parent, QString::fromUtf16(boxNames[i]));
        ui::codeBox(codes.boxes[i]); // an account code, picked or typed
    }
    // Made after all four boxes, so Qt's default tab order, which follows creation, visits the
    // boxes before the buttons.
    for (int i = 0; i < 4; ++i)
        codes.buttons[i] = ui::namedButton(parent, QString::fromUtf16(buttonNames[i]), QStringLiteral("..."));
    return codes;
}

int AccountCodeBoxes::place(QGridLayout *grid, int row, int column) const
{
    const QString captions[] = {expensetxt::kLblCol, expensetxt::kLblMoeen, expensetxt::kLblTafsili, expensetxt::kLblMarkaz};
    for (int i = 0; i < 4; ++i) {
        grid->addWidget(new QLabel(captions[i]), row, column);
        grid->addWidget(boxes[i], row, column + 1);
        grid->addWidget(buttons[i], row++, column + 2);
    }
    // One row is used for each code, so a start at row 2 fills rows 2 to 5 and returns 6.
    return row;
}

void AccountCodeBoxes::connectPickers(QObject *context, const std::function<void(int request)> &pick) const
{
    for (int i = 0; i < 4; ++i)
        QObject::connect(buttons[i], &QPushButton::clicked, context,
                         [pick, request = firstRequest + i] { ui::guarded(ui::kBlankLabel, [&] { pick(request); }); });
}

void AccountCodeBoxes::pick(Session &session, QWidget *parent, int request) const
{
    // A request of none of the first three fills the centre box.
    const int step = request - firstRequest;
    // With firstRequest 24, request 25 gives step 1, the subsidiary box; 27 and 23 both end at
    // index 3.
    const int i = step >= 0 && step < 3 ? step : 3;
    const CodeBox box = i == 0 ? CodeBox::Col : i == 1 ? CodeBox::Moeen : i == 2 ? CodeBox::Tafsili : CodeBox::Other;
    pickAccountCodeInto(session, parent, request, box, boxes[i], boxes[0], boxes[1]);
}

void AccountCodeBoxes::disableWithoutPicker() const
{
    // This disables and never enables, so it must run again after anything that switches the
    // buttons back on.
    if (!accountCodePickerAvailable())
        for (QPushButton *b : buttons)
            b->setEnabled(false);
}

} // namespace tarvelo::cash
