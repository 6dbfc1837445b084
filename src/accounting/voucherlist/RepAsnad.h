#pragma once
#include "accounting/voucherlist/VoucherList.h"
#include "common/report/Layout.h"

namespace tarvelo::accounting::voucherlist {

// What the voucher list printout prints: the vouchers the list shows, with
// the list's options at the moment the print button was pressed.
struct VoucherListPrint {
    ListKind kind = ListKind::Temporary;
    BalanceFilter balance = BalanceFilter::All;
    bool totals = false;
    QString company;
    QString reportDate; // empty when no report date is wanted
    QVector<ListedVoucher> vouchers;
};

QString listTitle(ListKind kind, BalanceFilter balance);

// One line per voucher: number, description, date, creator above last
// editor, and the debit and credit totals when the list shows them. In the
// list of all temporary vouchers the unbalanced ones are shaded.
class RepAsnad : public report::Report {
public:
    explicit RepAsnad(const VoucherListPrint &print);
    void dataInitialize() override;
    void noData() override { cancel(); }

private:
    VoucherListPrint m_print;
    int m_line = 0;
};

} // namespace tarvelo::accounting::voucherlist
