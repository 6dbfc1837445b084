#pragma once
// The totals block of the main order form: the percent and charge boxes, the
// total, tax, payable, previous invoice and credit figures, and the received
// amount with the change it gives. The form's focus handling watches the
// boxes; the panel answers clicks on its captions and works out the change.
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderRecord.h"

#include <QHash>

#include <QFrame>

#include <functional>

class QLabel;
class QLineEdit;

namespace tarvelo::orders {

class OrderTotalsPanel : public QFrame {
    Q_OBJECT
public:
    // `boxWatcher` sees the focus and keys of the boxes (the form's filter).
    OrderTotalsPanel(QObject *boxWatcher, QWidget *parent = nullptr);

    // The amount boxes, each holding 0 until the order fills it.
    QList<QLineEdit *> boxes() const;

    // A click on the tax caption: the form drops the tax of this order once.
    std::function<void()> dropTax;
    // The received box was opened and has the focus.
    std::function<void()> receivedOpened;

    // Opens the received box against the payable (1) or the previous
    // invoice (2), or closes it when it is open.
    void toggleReceived(int basis);
    // The change of the amount received, against what the box was opened for.
    void computeChange();

    // The percents and amounts the user typed, into the order's typed
    // amounts: what each box reads, or for a text it refuses the figure it
    // held before that text was begun.
    void readTyped(TypedAmounts &typed);
    // The percent box holds a percent of 0 (or nothing).
    bool percentReadsZero(QLineEdit *percent) const;
    // What the totals take from a typed amount box now (readTyped's reading).
    double takenFrom(QLineEdit *box);
    // The totals worked out; the tax only when the order bears it.
    void showAmounts(const OrderAmounts &a, bool withTax);
    // Every box back to 0, the total and tax figures empty.
    void clearAmounts();

    QLineEdit *txtTakhfif = nullptr;
    QLineEdit *txtSabtTakhfif = nullptr;
    QLineEdit *txtSayerAdd = nullptr;
    QLineEdit *CurSayer = nullptr;
    QLineEdit *txtSabtHamle = nullptr;
    QLineEdit *CurPakage = nullptr;
    QLineEdit *CurServies = nullptr;
    QLineEdit *txtSabtBaghi = nullptr;
    QLabel *lblSabtMablaghCol = nullptr;
    QLabel *lblMaliyat = nullptr;
    QLabel *lblDescMaliyat = nullptr;
    QLabel *lblRound = nullptr;
    QLabel *lblBaghi = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *lblFactorBefor = nullptr;
    QLabel *lblEtebar = nullptr;
    QFrame *FraDaryaft = nullptr;
    QLineEdit *txtDaryafti = nullptr;
    QLabel *lblBazPardakht = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the received amount is set against: 0 none, 1 payable, 2 previous.
    int m_changeBasis = 0;
    // What the totals take from each typed box as it is typed into.
    QHash<QLineEdit *, FigureTyping> m_typing;
    // The amount a percent box wrote, as it stood before the percent's text was begun.
    QHash<QLineEdit *, QString> m_amountBefore;
};

} // namespace tarvelo::orders
