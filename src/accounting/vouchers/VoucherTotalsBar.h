#pragma once
// Below the lines: the debit and credit totals with what is left on the
// heavier side (green for debit, blue for credit), and who works on the
// voucher, who made it and who changed it last.
#include <QWidget>

class QLabel;

namespace tarvelo::accounting::vouchers {

class VoucherTotalsBar : public QWidget {
    Q_OBJECT
public:
    explicit VoucherTotalsBar(QWidget *parent = nullptr);

    // The sums of the lines, in whole rials (SumSanad).
    void showTotals(qint64 debit, qint64 credit);
    void showUsers(const QString &maker, const QString &lastChange);

    QLabel *lblBedehkar, *lblBestankar, *lblTextBaghi, *lblBaghimandeh;
    QLabel *lblCurUser, *lblUserNewSanad, *lblLastModify;
};

} // namespace tarvelo::accounting::vouchers
