#pragma once
// The keypad and the boxes of the main order form: which box the keypad
// types into and whether its next digit appends, the box that has the focus
// and what leaving it does, and the keys each box answers (Enter, F6, F8,
// Ctrl, a letter shortcut). It watches the boxes of the form's panels and
// edits the order through the line entry; the form's commands it reaches
// only through the functions the form hands it.
#include "orders/main/OrderFormParts.h"

#include <QObject>

#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

namespace tarvelo::orders {

class OrderLineEntry;

class OrderKeypad : public QObject {
    Q_OBJECT
public:
    // What the keypad types into; every other value means nothing.
    enum Target : int { NoTarget = 0, LineQuantity = 1, SubscriptionCode = 8, AmountReceived = 9 };

    OrderKeypad(OrderFormParts &parts, OrderLineEntry &entry, QObject *parent);

    // The amount boxes of the totals panel, once it is built.
    void watchAmountBoxes();

    void pressDigit(int digit);
    void pressPoint();
    void pressEnter();
    // The plus and minus buttons beside the lines.
    void stepQuantity(int delta);

    void boxEntered(QWidget *box);
    void leaveFocusedBox();
    int target() const { return m_target; }
    void setTarget(int target) { m_target = target; }
    bool appends() const { return m_append; }
    void restart() { m_append = false; }

    // What the keypad needs from the form.
    std::function<void(int qtKey)> functionKey;  // F1..F12 from any box
    std::function<void()> customerCodeDone;      // the code box left or its Enter on the keypad

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One amount box of the totals frame: the keypad value it sets on
    // leaving, whether leaving it recalculates, and the box Enter moves to.
    struct AmountBox {
        QLineEdit *box = nullptr;
        int target = 0;
        enum class Recalc { Never, Always } recalc = Recalc::Never;
        QLineEdit *next = nullptr;
    };

    void typeIntoTarget(const QString &digit);
    void boxLeft(QWidget *box);
    void amountBoxLeft(const AmountBox &a);
    bool boxKey(QWidget *w, QKeyEvent *key);

    OrderFormParts &m_parts;
    OrderLineEntry &m_entry;
    int m_target = NoTarget;
    bool m_append = false;
    QWidget *m_focusedBox = nullptr;
    std::vector<AmountBox> m_amountBoxes;
};

} // namespace tarvelo::orders
