#pragma once
// The amounts of the classic order form: the lines' total, the service,
// delivery, packaging and other charges, the tax, the total, the discount,
// what is paid on credit, in cash and what remains, the customer's credit
// left, and the print routes button. The panel reads what was typed and
// shows what the order core worked out; the form prices.
#include "common/session/Session.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderRecord.h"
#include "orders/core/OrderTotals.h"

#include <QGroupBox>
#include <QHash>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tarvelo::orders::classic {

class ClassicAmountsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit ClassicAmountsPanel(Session &session, QWidget *parent = nullptr);

    // The boxes in their Enter chain, whose keys the form's dispatcher sees.
    const QVector<QLineEdit *> &chain() const { return m_chain; }

    // The typed amounts, each a whole number of rials.
    TypedAmounts typed() const;
    // What the pricing worked out.
    void showTotals(const TotalsResult &totals);
    // A stored order's amounts as it was saved with, its tax among them.
    void showStored(const OrderAmounts &a, const QString &otherNote);
    void clear();
    void lock(bool locked);
    // What is still in a box counts: refused in the box, naming it.
    void readBoxes();
    QString otherNote() const;
    void showDelivery(const QString &text);
    void showCredit(const QString &text);
    // F7 in the cash box: what remains is paid in cash.
    void payRemainingInCash();
    // A payment caption ("نقدي", "اعتباري", "باقيمانده"): the whole payable
    // into the box `target` names.
    void payAllAs(const QString &target);
    void openPrintRoutes();

    // Asked of the form: an order is being entered; the amounts again; the
    // amounts again and the payable.
    std::function<bool()> isEntering;
    std::function<void()> recalculate;
    std::function<double()> payableNow;

    QLabel *lblSabtMablaghSefaresh = nullptr, *lblSabtMablaghCol = nullptr, *txtEtebar = nullptr;
    QLineEdit *txtSabtServis = nullptr, *txtSabtHamle = nullptr, *txtSabtBastehBandi = nullptr, *CurSayer = nullptr,
              *txtDescSayer = nullptr, *txt3Maliyat = nullptr, *txtSabtTakhfif = nullptr, *txtSabtEtebari = nullptr,
              *txtSabtDaryafti = nullptr, *txtSabtBaghi = nullptr;
    QPushButton *lblNaghdi = nullptr, *lblEtebari = nullptr, *lblBaghi = nullptr, *cmdSetPrinter = nullptr;

private:
    double wholeOf(QLineEdit *b) const;

    Session &m_session;
    QVector<QLineEdit *> m_chain;
    // What the totals take from each box as it is typed into.
    mutable QHash<QLineEdit *, FigureTyping> m_typing;
};

} // namespace tarvelo::orders::classic
