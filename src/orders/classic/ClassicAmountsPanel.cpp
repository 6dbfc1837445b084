/*
 * Runs the amounts group box of an order form: charges, tax, discount, receipts and what remains.
 * The constructor builds the boxes, gives each amount box its limits and ties them together by the
 * Enter key. When the user leaves a box in the chain, its text is checked and recalculate() runs;
 * typed() gives the boxes as whole numbers, and showTotals() writes computed totals back.
 * showStored() fills the same boxes from a saved order without recalculating. The object names of
 * the receipt boxes matter, because payAllAs() picks its target by name.
 */
#include "orders/classic/ClassicAmountsPanel.h"
#include "common/ui/Screens.h"

#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/classic/ClassicWidgets.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderPricing.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::orders::classic {

// Amounts of a stored order: above 0 grouped, else "0".
static QString storedAmountText(double v) { return v > 0 ? formatGrouped(v) : lit(u"0"); }

ClassicAmountsPanel::ClassicAmountsPanel(Session &session, QWidget *parent)
    : QGroupBox(parent)
    , m_session(session)
{
    setObjectName(lit(u"SSFrame4"));
    auto *af = new QFormLayout(this);
    lblSabtMablaghSefaresh = figurePanel(this, "lblSabtMablaghSefaresh");
    txtSabtServis = namedBox(this, "txtSabtServis");
    txtSabtHamle = namedBox(this, "txtSabtHamle");
    txtSabtBastehBandi = namedBox(this, "txtSabtBastehBandi");
    CurSayer = namedBox(this, "CurSayer");
    txtDescSayer = namedBox(this, "txtDescSayer");
    ui::wordsBox(txtDescSayer, 255);
    txt3Maliyat = namedBox(this, "txt3Maliyat");
    lblSabtMablaghCol = figurePanel(this, "lblSabtMablaghCol");
    txtSabtTakhfif = namedBox(this, "txtSabtTakhfif");
    txtSabtEtebari = namedBox(this, "txtSabtEtebari");
    txtSabtDaryafti = namedBox(this, "txtSabtDaryafti");
    txtSabtBaghi = namedBox(this, "txtSabtBaghi");
    txtEtebar = figurePanel(this, "txtEtebar");
    // Each figure reads whole at the largest an order holds.
    for (QWidget *figure : std::initializer_list<QWidget *>{lblSabtMablaghSefaresh, txtSabtServis, txtSabtHamle, txtSabtBastehBandi,
                                                            CurSayer, txt3Maliyat, lblSabtMablaghCol, txtSabtTakhfif, txtSabtEtebari,
                                                            txtSabtDaryafti, txtSabtBaghi, txtEtebar})
        ui::keepFigureWhole(figure, figures::Kind::Total);
    // The captions made here are flat buttons, so they look like labels in the form but can be
    // clicked to settle the whole payable in one way.
    const auto caption = [&](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFlat(true);
        return b;
    };
    lblEtebari = caption("lblEtebari", texts::kCapCredit);
    lblNaghdi = caption("lblNaghdi", texts::kCapCash);
    lblBaghi = caption("lblBaghi", texts::kCapRemaining);
    // The string passed must equal the object name of the box to fill; payAllAs() compares names
    // and then looks the box up by the same name.
    connect(lblNaghdi, &QPushButton::clicked, this, [this] { payAllAs(lit(u"txtSabtDaryafti")); });
    connect(lblEtebari, &QPushButton::clicked, this, [this] { payAllAs(lit(u"txtSabtEtebari")); });
    connect(lblBaghi, &QPushButton::clicked, this, [this] { payAllAs(lit(u"txtSabtBaghi")); });
    af->addRow(texts::kCapOrderAmount, lblSabtMablaghSefaresh);
    af->addRow(texts::kCapService, txtSabtServis);
    af->addRow(texts::kCapDelivery, txtSabtHamle);
    af->addRow(texts::kCapPackaging, txtSabtBastehBandi);
    af->addRow(texts::kCapOther, CurSayer);
    af->addRow(QString(), txtDescSayer);
    af->addRow(texts::kCapTax, txt3Maliyat);
    af->addRow(texts::kCapTotal, lblSabtMablaghCol);
    af->addRow(texts::kCapDiscount, txtSabtTakhfif);
    af->addRow(lblEtebari, txtSabtEtebari);
    af->addRow(lblNaghdi, txtSabtDaryafti);
    af->addRow(lblBaghi, txtSabtBaghi);
    af->addRow(texts::kCapCreditLeft, txtEtebar);
    cmdSetPrinter = ui::namedButton(this, lit(u"cmdSetPrinter"), texts::kCapPrintRoutes);
    connect(cmdSetPrinter, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" "), [&] { openPrintRoutes(); }); });
    af->addRow(cmdSetPrinter);
    // The amount boxes: digits only; leaving one recomputes; Enter walks the chain.
    m_chain = {txtSabtServis,  txtSabtHamle,   txtSabtBastehBandi, CurSayer,    txtDescSayer,
               txtSabtTakhfif, txtSabtEtebari, txtSabtDaryafti,   txtSabtBaghi};
    // Each box takes up to its kind's largest: a charge, a receipt, or what
    // remains of the payable.
    const QList<QPair<QLineEdit *, reader::Field>> fields{
        {txtSabtServis, chargeField(texts::kCapService)},       {txtSabtHamle, chargeField(texts::kCapDelivery)},
        {txtSabtBastehBandi, chargeField(texts::kCapPackaging)}, {CurSayer, chargeField(texts::kCapOther)},
        {txt3Maliyat, chargeField(texts::kCapTax)},             {txtSabtTakhfif, chargeField(texts::kCapDiscount)},
        {txtSabtEtebari, receiptField(texts::kCapCredit)},      {txtSabtDaryafti, receiptField(texts::kCapCash)},
        {txtSabtBaghi, totalField(texts::kCapRemaining)}};
    // The box and its FigureTyping get the same field, so what the user may type and what
    // wholeOf() later reads follow the same limits. The tax box is included here although it is
    // not in m_chain.
    for (const auto &[b, field] : fields) {
        ui::amountBox(b, field);
        m_typing[b] = FigureTyping(field, false);
    }
    for (int i = 0; i < m_chain.size(); ++i) {
        QLineEdit *b = m_chain[i];
        // The modulo closes the ring: with nine boxes, index 8 goes to (8 + 1) % 9 = 0, so Enter
        // in the remaining box returns to the service box.
        QLineEdit *next = m_chain[(i + 1) % m_chain.size()];
        connect(b, &QLineEdit::returnPressed, next, [next] { next->setFocus(); });
        ui::onEditingFinished(b, this, [this, b] {
            ui::guarded(lit(u" SumMasterSub "), [&] {
                // Outside order entry, leaving a box neither checks nor recomputes, so a stored
                // order on display keeps its figures.
                if (!isEntering())
                    return;
                // Refused on leaving, naming the box, as the other order forms do.
                if (const QString why = ui::boxRefusal(b); !why.isEmpty()) {
                    // A refused text stops here, before recalculate(), so the totals on show are
                    // not rebuilt from it; the focus goes back to the box to be corrected.
                    ui::Messages::refuse(why);
                    ui::focusBackAfterRefusal(b);
                    return;
                }
                recalculate();
            });
        });
    }
}

// The box must be one of the nine amount boxes registered in m_typing by the constructor; the note
// box has no entry there.
double ClassicAmountsPanel::wholeOf(QLineEdit *b) const
{
    // What the box reads; for a text it refuses, the amount it held before.
    return roundHalfAway(m_typing[b].typed(b->text()).value);
}

// The lines total, grand total and remaining amount are left out, since they are results that
// showTotals() writes and not input.
TypedAmounts ClassicAmountsPanel::typed() const
{
    TypedAmounts typed;
    typed.service = wholeOf(txtSabtServis);
    typed.delivery = wholeOf(txtSabtHamle);
    typed.packaging = wholeOf(txtSabtBastehBandi);
    typed.other = wholeOf(CurSayer);
    typed.tax = wholeOf(txt3Maliyat);
    typed.discount = wholeOf(txtSabtTakhfif);
    typed.creditReceived = wholeOf(txtSabtEtebari);
    typed.cashReceived = wholeOf(txtSabtDaryafti);
    return typed;
}

// Service and tax are written back because the calculation may set them; delivery, packaging,
// other and the two receipts stay as typed. A remaining amount below zero shows as "0", so -500 is
// never displayed.
void ClassicAmountsPanel::showTotals(const TotalsResult &totals)
{
    const OrderAmounts &a = totals.amounts;
    lblSabtMablaghSefaresh->setText(formatGrouped(a.linesTotal));
    txtSabtServis->setText(formatGroupedZero(a.service));
    txt3Maliyat->setText(formatGroupedZero(a.tax));
    lblSabtMablaghCol->setText(formatGrouped(totals.grandTotal));
    txtSabtBaghi->setText(a.remaining > 0 ? formatGrouped(a.remaining) : lit(u"0"));
    // The discount box is rewritten only when there is a notice about it, and before the message
    // appears, so the user reads the message with the applied discount already in the box.
    if (const auto notice = discountNotice(totals)) {
        txtSabtTakhfif->setText(formatGroupedZero(a.discount));
        ui::Messages::refuse(*notice);
    }
}

void ClassicAmountsPanel::showStored(const OrderAmounts &a, const QString &otherNote)
{
    lblSabtMablaghSefaresh->setText(formatGrouped(a.linesTotal));
    txtSabtServis->setText(storedAmountText(a.service));
    txtSabtHamle->setText(storedAmountText(a.delivery));
    txtSabtBastehBandi->setText(storedAmountText(a.packaging));
    txtSabtTakhfif->setText(storedAmountText(a.discount));
    // The total is shown before discount, while the order holds the payable after it, so the
    // discount is added back: payable 90,000 with discount 10,000 shows 100,000.
    lblSabtMablaghCol->setText(storedAmountText(a.payable + a.discount));
    txtSabtEtebari->setText(storedAmountText(a.creditReceived));
    txtSabtDaryafti->setText(storedAmountText(a.cashReceived));
    txtSabtBaghi->setText(storedAmountText(a.remaining));
    CurSayer->setText(storedAmountText(a.other));
    // Whichever list it was opened from: an edit reads the box back as typed.
    txt3Maliyat->setText(storedAmountText(a.tax));
    txtDescSayer->setText(otherNote);
}

// Amounts become "0" and not empty text; only the note is left blank. Nothing is recalculated and
// the enabled state set by lock() is unchanged.
void ClassicAmountsPanel::clear()
{
    txtDescSayer->clear();
    for (QLabel *l : {lblSabtMablaghSefaresh, lblSabtMablaghCol, txtEtebar})
        l->setText(lit(u"0"));
    for (QLineEdit *e : {txtSabtServis, txtSabtHamle, txtSabtBastehBandi, txtSabtTakhfif, txtSabtEtebari, txtSabtDaryafti,
                         txtSabtBaghi, CurSayer, txt3Maliyat})
        e->setText(lit(u"0"));
}

// The three caption buttons are locked with the boxes, since a click on one rewrites the receipts.
// The print routes button stays usable on a locked order.
void ClassicAmountsPanel::lock(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtSabtServis, txtSabtHamle, txtSabtBastehBandi, txtSabtTakhfif,
                                                       txtSabtEtebari, txtSabtDaryafti, txtSabtBaghi, CurSayer, txt3Maliyat,
                                                       txtDescSayer, lblEtebari, lblNaghdi, lblBaghi})
        w->setEnabled(!locked);
}

// Covers the nine amount boxes, tax included, which has no check on leaving; the note is free text
// and is skipped.
void ClassicAmountsPanel::readBoxes()
{
    for (QLineEdit *b : {txtSabtServis, txtSabtHamle, txtSabtBastehBandi, CurSayer, txt3Maliyat, txtSabtTakhfif, txtSabtEtebari,
                         txtSabtDaryafti, txtSabtBaghi})
        ui::readBox(b);
}

QString ClassicAmountsPanel::otherNote() const
{
    return txtDescSayer->text();
}

// Only sets the text; the totals do not follow until a recalculation runs.
void ClassicAmountsPanel::showDelivery(const QString &text)
{
    txtSabtHamle->setText(text);
}

void ClassicAmountsPanel::showCredit(const QString &text)
{
    txtEtebar->setText(text);
}

// The remaining text must be copied before it is zeroed. The sum only moves between two boxes, so
// no recalculation is started.
void ClassicAmountsPanel::payRemainingInCash()
{
    txtSabtDaryafti->setText(txtSabtBaghi->text());
    txtSabtBaghi->setText(lit(u"0"));
}

// Puts the whole payable into one of the three settlement boxes and "0" into the other two. With
// 150,000 payable and cash as target, cash reads 150,000 and credit 0. The payable is taken before
// any box is overwritten.
void ClassicAmountsPanel::payAllAs(const QString &target)
{
    if (!isEntering())
        return;
    // What the customer pays is the total less the discount.
    const QString payable = formatGrouped(payableNow());
    for (QLineEdit *b : {txtSabtDaryafti, txtSabtEtebari, txtSabtBaghi})
        b->setText(b->objectName() == target ? payable : lit(u"0"));
    // Cash and credit are input, so the remaining amount has to be worked out again from them.
    // When the remaining box is the target it is written directly, with "0" standing in for an
    // empty payable text.
    if (target != lit(u"txtSabtBaghi"))
        recalculate();
    else
        txtSabtBaghi->setText(payable.isEmpty() ? lit(u"0") : payable);
    findChild<QLineEdit *>(target)->setFocus();
}

void ClassicAmountsPanel::openPrintRoutes()
{
    // The top-level window is passed, not this panel, so the screen opens against the whole order
    // form.
    runScreen(m_session, lit(u"FrmPrinter"), window());
}

} // namespace tarvelo::orders::classic
