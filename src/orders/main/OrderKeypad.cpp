/*
 * Turns focus changes, key presses and on-screen keypad presses into edits of the current order.
 * The event filter keeps the focused box in m_focusedBox; leaving a box commits what it holds and,
 * for most boxes, sets m_target, which decides where the next keypad digit goes. Each keypad press
 * therefore leaves the focused box first and only then looks at m_target. m_append tells whether
 * that digit extends the text or replaces it. Quantities, notes and recalculation go through
 * m_entry, the customer lookup and the function keys through the callbacks.
 */
#include "orders/main/OrderKeypad.h"
#include "orders/main/BoxColours.h"
#include "orders/main/ItemCodeEntry.h"
#include "orders/main/ItemSearchPanel.h"
#include "orders/main/OrderCommandBar.h"
#include "orders/main/OrderHeaderPanel.h"
#include "orders/main/OrderLineEntry.h"
#include "orders/main/OrderLinesPanel.h"
#include "orders/main/OrderTotalsPanel.h"

#include "common/ui/Picks.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NumberBoxes.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

namespace tarvelo::orders {

namespace {

// Pale yellow, shown behind an amount box or the code box while it has the focus; resetBackground
// takes it off on leaving.
const QColor kFocusColour(255, 255, 192);

} // namespace

// Holds references only, so the parts and the line entry must outlive this object. The panels may
// still be null here.
OrderKeypad::OrderKeypad(OrderFormParts &parts, OrderLineEntry &entry, QObject *parent)
    : QObject(parent), m_parts(parts), m_entry(entry)
{
}

void OrderKeypad::watchAmountBoxes()
{
    // None of these target numbers is 1, 8 or 9, so after leaving an amount box typeIntoTarget
    // finds no box and a keypad digit is dropped. The assignment replaces the whole list, so a
    // second call adds no duplicates.
    const OrderTotalsPanel &t = *m_parts.totals;
    using R = AmountBox::Recalc;
    m_amountBoxes = {
        {t.txtTakhfif, 2, R::Never, t.txtSabtTakhfif}, {t.txtSabtTakhfif, 3, R::Always, t.txtSayerAdd},
        {t.txtSayerAdd, 4, R::Never, t.CurSayer},      {t.CurSayer, 5, R::Always, t.txtSabtHamle},
        {t.txtSabtHamle, 6, R::Always, t.CurPakage},   {t.CurPakage, 10, R::Always, t.CurServies},
        {t.CurServies, 6, R::Always, t.txtSabtBaghi},  {t.txtSabtBaghi, 7, R::Never, nullptr},
    };
}

// ---------------------------------------------------------------- keypad

void OrderKeypad::typeIntoTarget(const QString &digit)
{
    QLineEdit *txtGrid = m_parts.lines->txtGrid;
    QLineEdit *box = m_target == LineQuantity       ? txtGrid
                     : m_target == SubscriptionCode ? m_parts.header->cmbSabtCode->lineEdit()
                     : m_target == AmountReceived   ? m_parts.totals->txtDaryafti
                                                    : nullptr;
    if (!box)
        return;
    // Entering the quantity box clears m_append, so pressing 1 then 2 on a line showing 5 gives
    // "1" and then "12", not "512".
    if (m_append)
        box->setText(box->text() + digit);
    else {
        m_append = true;
        box->setText(digit);
    }
    // Text set from code does not emit QLineEdit's textEdited, so the line is told here. Without
    // the done flag the number counts as still being typed.
    if (box == txtGrid)
        m_entry.quantityEdited(txtGrid->text());
}

void OrderKeypad::pressDigit(int digit)
{
    leaveFocusedBox();
    typeIntoTarget(QString::number(digit));
}

// A point is taken only in a quantity, and only after a digit has been typed: 1, point, 5 gives
// "1.5", while a point pressed first does nothing.
void OrderKeypad::pressPoint()
{
    leaveFocusedBox();
    QLineEdit *txtGrid = m_parts.lines->txtGrid;
    if (m_target == LineQuantity && m_append) {
        txtGrid->setText(txtGrid->text() + lit(u"."));
        m_entry.quantityEdited(txtGrid->text());
    }
}

void OrderKeypad::pressEnter()
{
    leaveFocusedBox();
    if (m_target == SubscriptionCode)
        customerCodeDone();
    if (m_target == AmountReceived)
        ui::guarded(lit(u" "), [this] { m_parts.totals->computeChange(); });
    // The keypad's Enter ends a quantity as the keyboard's does.
    if (m_target == LineQuantity && m_parts.lines->editingQuantity())
        m_entry.quantityEdited(m_parts.lines->txtGrid->text(), true);
}

void OrderKeypad::stepQuantity(int delta)
{
    // Has to come before the target test: m_target becomes LineQuantity only when the quantity box
    // is left.
    leaveFocusedBox();
    QLineEdit *txtGrid = m_parts.lines->txtGrid;
    if (m_target != LineQuantity)
        return;
    // A quantity the box refuses is said so, naming it: no step is taken from it.
    const double now = ui::readBox(txtGrid);
    // Minus tests the value before the step, so 2 becomes 1 and 1 stays; taking a line off
    // altogether is removeCurrentLine's work.
    if (delta > 0 || now > 1) {
        txtGrid->setText(plainNumber(now + delta));
        // A press is a whole quantity: one past the bound is refused at once.
        m_entry.quantityEdited(txtGrid->text(), true);
    }
}

// ---------------------------------------------------------------- focus

void OrderKeypad::amountBoxLeft(const AmountBox &a)
{
    m_target = a.target;
    resetBackground(a.box);
    // A text the reader refuses is said so, naming the box, and stays as
    // typed: the totals never count it as 0 (a percent above 100 too).
    if (const QString why = ui::boxRefusal(a.box); !why.isEmpty()) {
        ui::Messages::refuse(why);
        ui::focusBackAfterRefusal(a.box);
        return;
    }
    // Boxes marked Never stop here: their text had to be readable, but it is neither tested for a
    // negative nor followed by a recalculation.
    if (a.recalc == AmountBox::Recalc::Never)
        return;
    if (ui::readBox(a.box) < 0) {
        // Shown in the payable but stored as 0 would break the totals: refuse,
        // naming the box as the save does.
        ui::Messages::refuse(texts::kNegativeInBox.arg(ui::boxName(a.box)));
        // Written before the recalculation below, so a typed -50 enters the totals as 0.
        a.box->setText(lit(u"0"));
    }
    m_entry.recalculate();
}

void OrderKeypad::boxEntered(QWidget *box)
{
    // After a warning closes, the focus comes back to a box that was never counted as left.
    // Returning here keeps m_append and the selection as they were.
    if (m_focusedBox == box)
        return;
    m_focusedBox = box;
    QComboBox *code = m_parts.header->cmbSabtCode;
    if (box == m_parts.lines->txtGrid || box == m_parts.totals->txtDaryafti) {
        // The next keypad digit replaces the old figure in these two boxes.
        m_append = false;
        return;
    }
    for (const AmountBox &a : m_amountBoxes)
        if (a.box == box) {
            setBackground(box, kFocusColour);
            a.box->selectAll();
        }
    if (box == code->lineEdit())
        setBackground(code, kFocusColour);
}

// Runs once for each time a box is entered. When a keypad press has already left the box, the real
// FocusOut that follows finds m_focusedBox cleared and does nothing, so no lookup or quantity is
// committed twice.
void OrderKeypad::boxLeft(QWidget *box)
{
    if (m_focusedBox != box)
        return;
    // Cleared before the work below, which can show a message and move the focus: a nested call
    // for the same box then returns at once.
    m_focusedBox = nullptr;
    OrderLinesPanel &lines = *m_parts.lines;
    QComboBox *code = m_parts.header->cmbSabtCode;
    if (box == lines.txtGrid) {
        m_target = LineQuantity;
        if (lines.editingQuantity())
            m_entry.quantityEdited(lines.txtGrid->text(), true);
        return;
    }
    // m_target is left alone here, so the keypad stays aimed at the box it had before the note.
    if (box == lines.DescSefareshSub) {
        m_entry.noteEdited(lines.DescSefareshSub->text());
        return;
    }
    if (box == m_parts.totals->txtDaryafti) {
        m_target = AmountReceived;
        return;
    }
    if (box == code->lineEdit()) {
        // Set ahead of the early return below, so keypad digits go to the code box even when its
        // text was not changed.
        m_target = SubscriptionCode;
        resetBackground(code);
        // Left as the invoice or the last lookup filled it: the cashier only
        // passed through, and the charges it loaded stay.
        if (ui::leftAsShown(code))
            return;
        // An empty code is looked up only when the policy asks for it and an order is being
        // entered; otherwise passing through an empty box does nothing.
        if (!code->currentText().isEmpty() || (m_parts.draft.policy().lookupOnEmptyCode && m_parts.entering()))
            customerCodeDone();
        return;
    }
    for (const AmountBox &a : m_amountBoxes)
        if (a.box == box) {
            amountBoxLeft(a);
            return;
        }
}

void OrderKeypad::leaveFocusedBox()
{
    if (QWidget *box = m_focusedBox)
        boxLeft(box);
}

// ---------------------------------------------------------------- keys

bool OrderKeypad::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Only focus and keys matter, and only once the form has built its panels.
    if ((type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress) || !m_parts.header || !m_parts.lines
        || !m_parts.totals || !m_parts.commands || !m_parts.itemEntry || !m_parts.itemSearch)
        return false;
    auto *w = qobject_cast<QWidget *>(watched);
    // The code combo and its text part are one box.
    if (w == m_parts.header->cmbSabtCode)
        w = m_parts.header->cmbSabtCode->lineEdit();
    switch (type) {
    case QEvent::FocusIn:
        ui::guarded(lit(u" "), [&] { boxEntered(w); });
        break;
    case QEvent::FocusOut:
        // A warning shown over the form does not leave the box: the lookup
        // that showed it would run again and warn twice.
        if (ui::leavesTheBox(event))
            ui::guarded(lit(u" "), [&] { boxLeft(w); });
        break;
    case QEvent::KeyPress:
        return boxKey(w, static_cast<QKeyEvent *>(event));
    default:
        break;
    }
    // Focus events go on to the widget, which needs them for its own caret and selection; only
    // boxKey can swallow an event.
    return false;
}

// Returns true when the key is used up here, and false to let the box handle it as ordinary
// typing.
bool OrderKeypad::boxKey(QWidget *w, QKeyEvent *key)
{
    // Function keys run the form's commands from any box (a combo box
    // would otherwise open its list on F4); F6 and F7 belong to the boxes.
    if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F12 && key->key() != Qt::Key_F6 && key->key() != Qt::Key_F7) {
        functionKey(key->key());
        return true;
    }
    QComboBox *workGroup = m_parts.commands->cmbSetPrinterPaper;
    if (w == workGroup || w == workGroup->lineEdit()) {
        ui::refuseTyping(workGroup, key);
        return true;
    }
    OrderLinesPanel &lines = *m_parts.lines;
    ItemCodeEntry &entry = *m_parts.itemEntry;
    ItemSearchPanel &search = *m_parts.itemSearch;
    QLineEdit *txtGrid = lines.txtGrid;
    QLineEdit *txtDaryafti = m_parts.totals->txtDaryafti;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (w == entry.txtCode) {
        if (enter) {
            ui::guarded(ui::kBlankLabel, [&] { entry.codeEntered(); });
            return true;
        }
        // Pressing Ctrl alone is enough, as its key press arrives before that of any key combined
        // with it.
        if (key->key() == Qt::Key_Control) {
            ui::guarded(ui::kBlankLabel, [&] { search.open(); });
            return true;
        }
        if (key->key() == Qt::Key_F6) {
            m_parts.header->cmbSabtCode->setFocus();
            return true;
        }
        // Qt's codes for A to Z equal the capital letters' character codes, so typing "a" looks up
        // "A". With Shift or another modifier held, the key goes on to the box.
        if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z && key->modifiers() == Qt::NoModifier) {
            ui::guarded(ui::kBlankLabel, [&] {
                if (const MenuItemRow *item = m_parts.menu.byShortcut(QString(QChar(key->key())))) {
                    // The dish's code is put in the box first, then the same call is made as for
                    // Enter after a typed code.
                    entry.txtCode->setText(QString::number(item->code));
                    entry.codeEntered();
                } else {
                    // A letter no dish answers to is no code.
                    ui::signRefusal(entry.txtCode, ui::texts::refusedKey(ui::boxName(entry.txtCode), key->text()));
                }
            });
            return true;
        }
    } else if (w == lines.GridMaster) {
        // F8 removes the current line; every key recalculates the open order.
        if (key->key() == Qt::Key_F8) {
            functionKey(Qt::Key_F8);
            return true;
        }
        // With no order being entered, removeCurrentLine only warns and removes nothing. The key
        // is not used up here, so the grid still moves its current cell.
        ui::guarded(ui::kBlankLabel, [&] {
            if (!m_parts.entering())
                m_entry.removeCurrentLine();
            else
                m_entry.recalculate();
        });
    } else if (w == txtGrid && key->key() == Qt::Key_F8) {
        ui::guarded(ui::kBlankLabel, [this] { m_entry.removeCurrentLine(); });
        return true;
    } else if (w == search.GridGhaza && enter) {
        ui::guarded(ui::kBlankLabel, [&] { search.pickCurrent(); });
        return true;
    } else if (w == search.txtSearchGhaza && key->key() == Qt::Key_Up) {
        if (!search.GridGhaza->isHidden())
            search.GridGhaza->setFocus();
        return true;
    } else if (w == m_parts.header->txtAddress && key->key() == Qt::Key_F6) {
        entry.txtCode->setFocus();
        return true;
    } else if (w == entry.txtTedad && enter) {
        ui::guarded(lit(u" "), [&] { entry.quantityEntered(); });
        return true;
    } else if (w == txtGrid && enter) {
        ui::guarded(ui::kBlankLabel, [&] {
            if (lines.editingQuantity()) {
                m_entry.quantityEdited(txtGrid->text(), true);
                // The next keypad digit starts a new number instead of extending the one just
                // ended.
                m_append = false;
            }
            txtGrid->hide();
        });
        return true;
    } else if (w == lines.DescSefareshSub && enter) {
        lines.DescSefareshSub->hide();
        m_entry.noteEdited(lines.DescSefareshSub->text());
        return true;
    } else if (w == txtDaryafti && enter) {
        // Works out the change while the focus stays in the box.
        ui::guarded(lit(u" "), [this] { m_parts.totals->computeChange(); });
        return true;
    } else if (enter) {
        for (const AmountBox &a : m_amountBoxes)
            if (a.box == w) {
                // Enter only moves the focus; the FocusOut this causes runs amountBoxLeft, which
                // checks and recalculates. From txtTakhfif it goes to txtSabtTakhfif, and so on to
                // txtSabtBaghi, which has no next box and keeps the focus.
                if (a.next)
                    a.next->setFocus();
                return true;
            }
    }
    return false;
}

} // namespace tarvelo::orders
