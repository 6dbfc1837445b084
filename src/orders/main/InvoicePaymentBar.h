#pragma once
// The payment bar under the invoice list of the main order form: settles or
// undoes the invoice the form shows, pays it on a card terminal, or splits it
// over cash and card parts. The money rules live in the order core's
// Settlement; the bar asks its form which invoice is shown.
#include "common/session/Session.h"
#include "orders/core/OrderStore.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QPushButton;

namespace tarvelo::orders {

class InvoicePaymentBar : public QWidget {
    Q_OBJECT
public:
    explicit InvoicePaymentBar(Session &session, QWidget *parent = nullptr);

    // The terminals of the card combo (the form's load does it once).
    void fillTerminals();
    // The buttons say what they will do to the invoice shown, if any.
    void showState(const std::optional<StoredOrder> &shown);

    void settle();    // cmdTasviyeh1_Click: settle, or undo the settlement
    void payByCard(); // cmdEtebari_Click
    void split();     // cmdNoeDaryaftCur_Click

    // What the bar needs from its form.
    std::function<const std::optional<StoredOrder> &()> shownInvoice;
    std::function<bool()> entering;        // an order is being entered
    std::function<void(int qtKey)> runKey; // F1..F12 pressed in the terminal combo
    std::function<void()> settledHere;     // the settle button ran
    std::function<void(qint64 id)> paid;   // the payment was stored
    // A payment refused because the invoice changed elsewhere.
    std::function<void(qint64 id)> refusedAsChanged;

    QPushButton *cmdTasviyeh1 = nullptr;
    QComboBox *cmbEtebari = nullptr;
    QPushButton *cmdEtebari = nullptr;
    QPushButton *cmdNoeDaryaftCur = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Session &m_session;
};

} // namespace tarvelo::orders
