#include "orders/main/OrderTotalsPanel.h"

#include "common/core/Numbers.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Screens.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace tarvelo::orders {

OrderTotalsPanel::OrderTotalsPanel(QObject *boxWatcher, QWidget *parent) : QFrame(parent)
{
    auto *g = new QGridLayout(this);
    // Close together: the payables take eleven digits beside the order's lines.
    g->setContentsMargins(2, 2, 2, 2);
    g->setHorizontalSpacing(3);
    auto box = [&](const QString &name) {
        QLineEdit *b = ui::namedLineEdit(this, name);
        b->setText(QStringLiteral("0"));
        b->installEventFilter(boxWatcher);
        return b;
    };
    txtTakhfif = box(QStringLiteral("txtTakhfif"));
    txtSabtTakhfif = box(QStringLiteral("txtSabtTakhfif"));
    txtSayerAdd = box(QStringLiteral("txtSayerAdd"));
    CurSayer = box(QStringLiteral("CurSayer"));
    txtSabtHamle = box(QStringLiteral("txtSabtHamle"));
    CurPakage = box(QStringLiteral("CurPakage"));
    CurServies = box(QStringLiteral("CurServies"));
    txtSabtBaghi = box(QStringLiteral("txtSabtBaghi"));
    txtSabtBaghi->setReadOnly(true);
    {
        // It shows the payable the totals work out, below zero too.
        reader::Field payable = totalField(texts::kCapPayable);
        payable.negative = true;
        ui::amountBox(txtSabtBaghi, payable);
    }
    // The charges are read by the shared reader, as typed and at the save,
    // each up to the largest charge; what the totals take meanwhile is what
    // the box reads.
    const auto charge = [this](QLineEdit *b, const QString &name) {
        reader::Field f = chargeField(name);
        f.negative = true; // refused naming the box by the form's own check
        ui::amountBox(b, f);
        m_typing[b] = FigureTyping(f, false);
    };
    const auto percent = [this](QLineEdit *b, const QString &name) {
        const reader::Field f = percentField(name);
        ui::quantityBox(b, f);
        m_typing[b] = FigureTyping(f, true);
    };
    percent(txtTakhfif, texts::kCapDiscountPercent);
    charge(txtSabtTakhfif, texts::kCapDiscount);
    percent(txtSayerAdd, texts::kCapOtherPercent);
    charge(CurSayer, texts::kCapOther);
    charge(txtSabtHamle, texts::kCapDelivery);
    charge(CurPakage, texts::kCapPackaging);
    charge(CurServies, texts::kCapService);
    {
        QPalette p = txtSabtBaghi->palette();
        p.setColor(QPalette::Text, QColor(128, 0, 0));
        txtSabtBaghi->setPalette(p);
    }
    lblSabtMablaghCol = ui::namedLabel(this, QStringLiteral("lblSabtMablaghCol"), QString());
    lblMaliyat = ui::namedLabel(this, QStringLiteral("lblMaliyat"), QString());
    lblDescMaliyat = ui::namedLabel(this, QStringLiteral("lblDescMaliyat"), texts::kCapTax);
    lblRound = ui::namedLabel(this, QStringLiteral("lblRound"), QString());
    // Its caption breaks over the rows it spans rather than widening the
    // percents' column: with rounding on, the form still fits a 1024-pixel screen.
    lblRound->setWordWrap(true);
    lblRound->hide();
    lblBaghi = ui::namedLabel(this, QStringLiteral("lblBaghi"), texts::kCapPayable);
    Label18 = ui::namedLabel(this, QStringLiteral("Label18"), texts::kCapPrevious);
    lblFactorBefor = ui::namedLabel(this, QStringLiteral("lblFactorBefor"), QString());
    lblEtebar = ui::namedLabel(this, QStringLiteral("lblEtebar"), QString());
    // Every figure of the totals reads whole at the largest amount; the
    // total and the payables at the largest an order reaches.
    for (QWidget *figure : std::initializer_list<QWidget *>{txtSabtTakhfif, CurSayer, txtSabtHamle, CurPakage, CurServies,
                                                            lblMaliyat, lblEtebar})
        ui::keepFigureWhole(figure, figures::Kind::Charge);
    for (QWidget *figure : std::initializer_list<QWidget *>{txtSabtBaghi, lblSabtMablaghCol, lblFactorBefor})
        ui::keepFigureWhole(figure, figures::Kind::Total);
    // A percent is a few digits: its box leaves the room to the amounts.
    for (QLineEdit *percentBox : {txtTakhfif, txtSayerAdd}) {
        ui::keepFigureWhole(percentBox, figures::Kind::Percent);
        percentBox->setMaximumWidth(percentBox->minimumWidth());
        // No longer than it shows: a further key is refused saying so.
        ui::limitLength(percentBox, 5);
    }
    for (QLabel *l : {lblDescMaliyat, lblBaghi, Label18}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(p);
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }

    // Each caption stands beside the amount it names; a percent box has its "%".
    const auto captioned = [&](int row, const QString &caption, QLineEdit *amount) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(amount);
        g->addWidget(label, row, 2);
        g->addWidget(amount, row, 3);
    };
    g->addWidget(txtTakhfif, 0, 0);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 0, 1);
    captioned(0, texts::kCapDiscount, txtSabtTakhfif);
    g->addWidget(txtSayerAdd, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("%"), this), 1, 1);
    captioned(1, texts::kCapOther, CurSayer);
    captioned(2, texts::kCapDelivery, txtSabtHamle);
    captioned(3, texts::kCapPackaging, CurPakage);
    // Five rows of figures, so the payable stays in view on a 768-pixel
    // screen; the rounding note stands under the percents.
    g->addWidget(lblRound, 2, 0, 3, 2);
    g->addWidget(new QLabel(texts::kCapTotal, this), 0, 4);
    g->addWidget(lblSabtMablaghCol, 0, 5);
    g->addWidget(new QLabel(texts::kCapService, this), 1, 4);
    g->addWidget(CurServies, 1, 5);
    g->addWidget(lblBaghi, 2, 4);
    g->addWidget(txtSabtBaghi, 2, 5);
    g->addWidget(Label18, 3, 4);
    g->addWidget(lblFactorBefor, 3, 5);
    // The credit and the tax under the charges: beside the percents they
    // made a third column of figures, too wide for a 1024-pixel screen.
    g->addWidget(new QLabel(texts::kCapCredit, this), 4, 2);
    g->addWidget(lblEtebar, 4, 3);
    g->addWidget(lblDescMaliyat, 4, 4);
    g->addWidget(lblMaliyat, 4, 5);

    FraDaryaft = new QFrame(this);
    FraDaryaft->setObjectName(QStringLiteral("FraDaryaft"));
    auto *fl = new QHBoxLayout(FraDaryaft);
    txtDaryafti = ui::namedLineEdit(FraDaryaft, QStringLiteral("txtDaryafti"));
    ui::amountBox(txtDaryafti, receiptField(texts::kCapAmountReceived));
    txtDaryafti->installEventFilter(boxWatcher);
    lblBazPardakht = ui::namedLabel(FraDaryaft, QStringLiteral("lblBazPardakht"), QString());
    fl->addWidget(txtDaryafti);
    fl->addWidget(lblBazPardakht);
    FraDaryaft->hide();
    g->addWidget(FraDaryaft, 5, 0, 1, 6);
}

QList<QLineEdit *> OrderTotalsPanel::boxes() const
{
    return {txtTakhfif, txtSabtTakhfif, txtSayerAdd, CurSayer, txtSabtHamle, CurPakage, CurServies, txtSabtBaghi};
}

bool OrderTotalsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QFrame::eventFilter(watched, event);
    const QString blank = QStringLiteral(" ");
    if (watched == lblDescMaliyat)
        ui::guarded(blank, [this] { dropTax(); });
    else if (watched == lblBaghi)
        ui::guarded(blank, [this] { toggleReceived(1); });
    else if (watched == Label18)
        ui::guarded(blank, [this] { toggleReceived(2); });
    return false;
}

void OrderTotalsPanel::toggleReceived(int basis)
{
    if (FraDaryaft->isHidden()) {
        m_changeBasis = basis;
        FraDaryaft->show();
        txtDaryafti->setFocus();
        receivedOpened();
        return;
    }
    m_changeBasis = 0;
    txtDaryafti->clear();
    if (basis == 1) {
        lblBazPardakht->clear();
        FraDaryaft->hide();
    }
}

void OrderTotalsPanel::computeChange()
{
    // The payable and the previous invoice as the one formatter shows them.
    double against = 0;
    if (m_changeBasis == 1)
        against = parseAmount(txtSabtBaghi->text());
    else if (m_changeBasis == 2)
        against = parseAmount(lblFactorBefor->text());
    else
        return;
    // An amount the box refuses gives no change: refused naming the box.
    lblBazPardakht->clear();
    lblBazPardakht->setText(formatGrouped(ui::readBox(txtDaryafti) - roundHalfEven(against)));
}

double OrderTotalsPanel::takenFrom(QLineEdit *box)
{
    return m_typing[box].typed(box->text()).value;
}

void OrderTotalsPanel::readTyped(TypedAmounts &t)
{
    // A percent the box refuses brings back the figures it gave before its
    // text was begun: the amount it writes as well as itself.
    for (const auto &[percent, amount] : {std::pair{txtTakhfif, txtSabtTakhfif}, std::pair{txtSayerAdd, CurSayer}}) {
        const FigureTyping::Step step = m_typing[percent].typed(percent->text());
        if (step.begun)
            m_amountBefore[percent] = amount->text();
        if (step.refused && m_amountBefore.contains(percent))
            amount->setText(m_amountBefore.value(percent));
        (percent == txtTakhfif ? t.discountPercent : t.otherPercent) = step.value;
    }
    t.discount = takenFrom(txtSabtTakhfif);
    t.other = takenFrom(CurSayer);
    t.delivery = takenFrom(txtSabtHamle);
    t.service = takenFrom(CurServies);
}

bool OrderTotalsPanel::percentReadsZero(QLineEdit *percent) const
{
    const reader::Reading r = reader::quantity(percent->text(), *ui::readerField(percent));
    return r.ok() && r.value == 0;
}

void OrderTotalsPanel::showAmounts(const OrderAmounts &a, bool withTax)
{
    lblSabtMablaghCol->setText(formatGrouped(a.linesTotal));
    // The totals give these in whole rials, as they are stored, a
    // percent's share included; grouped as every figure shows.
    CurPakage->setText(formatGroupedZero(a.packaging));
    CurSayer->setText(formatGroupedZero(a.other));
    txtSabtTakhfif->setText(formatGroupedZero(a.discount));
    CurServies->setText(formatGrouped(a.service));
    if (withTax)
        lblMaliyat->setText(formatGrouped(a.tax));
    txtSabtBaghi->setText(formatGrouped(a.payable));
}

void OrderTotalsPanel::clearAmounts()
{
    for (QLineEdit *b : {txtTakhfif, txtSabtTakhfif, txtSayerAdd, CurSayer, txtSabtHamle, CurPakage, CurServies, txtSabtBaghi})
        b->setText(QStringLiteral("0"));
    lblSabtMablaghCol->clear();
    lblMaliyat->clear();
}

} // namespace tarvelo::orders
