/*
 * Shows the debit and credit sums under the voucher's lines, the difference between them, and the
 * names of the users concerned. It computes nothing beyond that difference: the sums come in
 * through showTotals() and the names through showUsers(), and either can be called at any time
 * after construction.
 */
#include "accounting/vouchers/VoucherTotalsBar.h"
#include "accounting/vouchers/LineEntry.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/text/Literal.h"
#include "common/ui/NamedWidgets.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace tarvelo::accounting::vouchers {

VoucherTotalsBar::VoucherTotalsBar(QWidget *parent) : QWidget(parent)
{
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *bottom = ui::named(new QGroupBox(this), "frmBottom");
    auto *b = new QHBoxLayout(bottom);
    lblBedehkar = ui::named(new QLabel(bottom), "lblBedehkar");
    lblBestankar = ui::named(new QLabel(bottom), "lblBestankar");
    lblTextBaghi = ui::named(new QLabel(texts::kRest, bottom), "lblTextBaghi");
    lblBaghimandeh = ui::named(new QLabel(bottom), "lblBaghimandeh");
    b->addWidget(new QLabel(texts::kColDebit, bottom));
    b->addWidget(lblBedehkar);
    b->addWidget(new QLabel(texts::kColCredit, bottom));
    b->addWidget(lblBestankar);
    b->addWidget(lblTextBaghi);
    b->addWidget(lblBaghimandeh);
    b->addWidget(new QLabel(texts::kRial, bottom));
    v->addWidget(bottom);

    auto *users = new QHBoxLayout;
    // showUsers() does not touch this label; its text has to be set through the public member.
    lblCurUser = ui::named(new QLabel(this), "lblCurUser");
    lblUserNewSanad = ui::named(new QLabel(this), "lblUserNewSanad");
    lblLastModify = ui::named(new QLabel(this), "lblLastModify");
    users->addWidget(new QLabel(texts::kLblCurUser, this));
    users->addWidget(lblCurUser);
    users->addWidget(new QLabel(texts::kLblUserNew, this));
    users->addWidget(lblUserNewSanad);
    users->addWidget(new QLabel(texts::kLblLastModify, this));
    users->addWidget(lblLastModify);
    v->addLayout(users);
}

// The remainder is taken as heavier side minus lighter, so it is never negative: debit 5000 and
// credit 3000 give 2000 with the debit caption in green, and the reverse gives 2000 with the
// credit caption in blue.
void VoucherTotalsBar::showTotals(qint64 debit, qint64 credit)
{
    // A sum of zero is left blank, while the remainder further down shows a plain 0 when the sides
    // are equal.
    auto shown = [](qint64 v) { return v == 0 ? QString() : LineEntry::formatAmount(double(v)); };
    lblBedehkar->setText(shown(debit));
    lblBestankar->setText(shown(credit));
    QString colour;
    if (debit > credit) {
        lblBaghimandeh->setText(LineEntry::formatAmount(double(debit - credit)));
        lblTextBaghi->setText(texts::kRestDebit);
        colour = lit(u"color: rgb(0, 128, 0)");
    } else if (credit > debit) {
        lblBaghimandeh->setText(LineEntry::formatAmount(double(credit - debit)));
        lblTextBaghi->setText(texts::kRestCredit);
        colour = lit(u"color: rgb(0, 0, 192)");
    } else {
        lblBaghimandeh->setText(lit(u"0"));
        lblTextBaghi->setText(texts::kRest);
        colour = lit(u"color: rgb(0, 0, 0)");
    }
    // Set on every call, so the colour of an earlier imbalance does not stay once the voucher
    // balances.
    lblBaghimandeh->setStyleSheet(colour);
    lblTextBaghi->setStyleSheet(colour);
}

void VoucherTotalsBar::showUsers(const QString &maker, const QString &lastChange)
{
    lblUserNewSanad->setText(maker);
    lblLastModify->setText(lastChange);
}

} // namespace tarvelo::accounting::vouchers
