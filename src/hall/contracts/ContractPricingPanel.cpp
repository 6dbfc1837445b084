/*
 * Holds the money boxes of a contract and carries amounts between them and a ContractRecord.
 * show() fills the boxes from a record, read() checks the typed ones into a record, and
 * showAmounts() writes back figures worked out elsewhere. Nothing is connected here: the owner
 * takes the boxes from recomputingBoxes() and the buttons from the public members. Whether a
 * charge is typed or follows from its percent depends on that percent being above zero, and
 * show(), read() and showAmounts() all keep to this.
 */
#include "hall/contracts/ContractPricingPanel.h"
#include "common/text/Literal.h"
#include "hall/contracts/ContractWidgets.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"

#include "common/core/Money.h"
#include "common/core/Reader.h"
#include "common/ui/InputFilters.h"
#include "common/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::hall {

ContractPricingPanel::ContractPricingPanel(QWidget *parent) : QWidget(parent)
{
    auto edit = [this](const char *name) { return ui::named(new QLineEdit(this), name); };
    auto button = [this](const char *name, const QString &caption) {
        auto *b = ui::named(new QPushButton(caption, this), name);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    MablaqInter = edit("MablaqInter");
    MablaqSrevice = edit("MablaqSrevice");
    MablaqSayer = edit("MablaqSayer");
    DarsadService = edit("DarsadService");
    MablaqPazirayee = edit("MablaqPazirayee");
    DarsadPishbini = edit("DarsadPishbini");
    MablaghPishbini = edit("MablaghPishbini");
    MablaqTakhfif = edit("MablaqTakhfif");
    MablaqTakhfifPer = edit("MablaqTakhfifPer");
    MablaqTakhfifCo = edit("MablaqTakhfifCo");
    MablaqCol = edit("MablaqCol");
    Maliyat3 = edit("Maliyat3");
    MablaqGhbelP = edit("MablaqGhbelP");
    MablaqPish = edit("MablaqPish");
    MablaghDaryafti = edit("MablaghDaryafti");
    MablaghMarjoee = edit("MablaghMarjoee");
    MablaqMandeh = edit("MablaqMandeh");
    // The amount received comes from the receipts.
    MablaghDaryafti->setReadOnly(true);
    // Named as the save names them, each up to the largest of its kind; the
    // costs as their printout does. Amount boxes let through what the shared
    // reader takes ("1.500.000", "۱٬۵۰۰"); the separators in them come from
    // the recompute.
    using K = figures::Kind;
    ui::quantityBox(DarsadService, checks::field(K::Percent, texts::kServicePercentBox));
    ui::quantityBox(DarsadPishbini, checks::field(K::Percent, texts::kForecastPercentBox));
    const std::tuple<QLineEdit *, K, QString> typed[] = {
        {MablaqInter, K::HallPrice, texts::kEntranceBox},        {MablaqSrevice, K::Total, texts::kMenuAmountBox},
        {MablaqPazirayee, K::HallCharge, texts::kServiceChargeBox}, {MablaghPishbini, K::HallCharge, texts::kForecastBox},
        {MablaqTakhfif, K::HallCharge, texts::kDiscountBox},     {MablaqTakhfifPer, K::HallCharge, texts::kDiscountBox},
        {MablaqTakhfifCo, K::HallCharge, texts::kDiscountBox},   {MablaqPish, K::Receipt, texts::kDepositBox},
        {MablaghMarjoee, K::Receipt, texts::kRefundBox}};
    // The three discounts are separate boxes but share one name and one limit, each being checked
    // by itself rather than as a sum.
    for (const auto &[box, kind, what] : typed)
        ui::amountBox(box, checks::field(kind, what));
    // The tax, open to typing while entering, takes what a contract's total does.
    ui::amountBox(Maliyat3, checks::field(K::Total, texts::kVatBox));
    // Worked out, never typed: shown up to any total.
    ui::amountBox(MablaqSayer, reader::Field{texts::kServicesTotalBox});
    // These have no name to give in a message, as the user does not type in them.
    for (QLineEdit *e : {MablaqCol, MablaqGhbelP, MablaghDaryafti})
        ui::amountBox(e, reader::Field{});
    // Below zero when the receipts are more than was due: shown as paid over.
    reader::Field remaining;
    // Has to be set before the field is handed to amountBox() below. For example, 500 due with 700
    // received leaves -200 to show.
    remaining.negative = true;
    ui::amountBox(MablaqMandeh, remaining);
    chkMaliyat3Calc = ui::named(new QCheckBox(lit(u"محاسبه ماليات بر ارزش افزوده"), this), "chkMaliyat3Calc");
    cmdRadirada = button("cmdRadirada", lit(u"ثبت خدمات/هزينه"));
    cmdMabalegh = button("cmdMabalegh", lit(u"مبالغ دريافتي"));
    // Keeps the rate narrow, since it shares its row with the amount it belongs to.
    for (QLineEdit *e : {DarsadService, DarsadPishbini})
        e->setMaximumWidth(45);

    // Rows appear in the order they are added, running from the single charges through the total
    // and tax to what remains.
    contractform::CaptionedRows rows(this);
    // A percent box carries its "%", so it reads as the rate beside its amount.
    auto percent = [this](QLineEdit *box) {
        auto *holder = new QWidget(this);
        auto *h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        // The box was created as a child of the panel and moves into the holder here. The member
        // pointer and the object name stay valid, so the other methods reach it as before.
        box->setParent(holder);
        h->addWidget(box);
        h->addWidget(new QLabel(lit(u"%"), holder));
        return holder;
    };
    rows.add(lit(u"مبلغ ورودي"), MablaqInter);
    rows.add(lit(u"هزينه منوي انتخابي"), MablaqSrevice);
    // Here and for the amount received, the button stands where the other rows have a caption, so
    // the command that opens the details sits beside their sum.
    rows.add(cmdRadirada, MablaqSayer);
    rows.add(lit(u"هزينه سرويس"), MablaqPazirayee, percent(DarsadService));
    rows.add(lit(u"پيش بيني تفاوت قيمت"), MablaghPishbini, percent(DarsadPishbini));
    rows.add(lit(u"تخفيف مشتري"), MablaqTakhfif);
    rows.add(lit(u"تخفيف پرسنلي"), MablaqTakhfifPer);
    rows.add(lit(u"تخفيف سازماني"), MablaqTakhfifCo);
    rows.add(lit(u"مبلغ كل قرارداد"), MablaqCol);
    // The caption is the same text the box's field was given, so a message about the tax names it
    // as the screen does.
    rows.add(texts::kVatBox, Maliyat3);
    rows.add(lit(u"مبلغ قابل پرداخت"), MablaqGhbelP);
    rows.add(lit(u"بيعانه"), MablaqPish);
    rows.add(cmdMabalegh, MablaghDaryafti);
    rows.add(lit(u"مبلغ مرجوعي"), MablaghMarjoee);
    rows.add(lit(u"مانده"), MablaqMandeh);
    rows.grid()->addWidget(chkMaliyat3Calc, rows.row(), 0, 1, 3);
    // The empty row below the tick box takes the spare height and keeps the rows above packed
    // together.
    rows.grid()->setRowStretch(rows.row() + 1, 1);
}

// Leaves out MablaghDaryafti and MablaqMandeh. Some boxes listed are written by showAmounts()
// itself, and setText() emits textChanged, so a recompute hung on that signal would have to guard
// against calling itself.
QList<QLineEdit *> ContractPricingPanel::recomputingBoxes() const
{
    return {MablaqInter, MablaqSrevice,    MablaqSayer,     MablaqPazirayee, MablaghPishbini, MablaqTakhfif, MablaqTakhfifPer, MablaqTakhfifCo,
            MablaqCol,   Maliyat3,         MablaqGhbelP,    MablaqPish,      MablaghMarjoee,  DarsadService, DarsadPishbini};
}

// Without a package both amounts become "0" rather than blank. With one, the menu amount now in
// the box is passed on as well, so it must be read before the box is overwritten. The texts are
// plain; the separators come with the next formatAmountBoxes().
void ContractPricingPanel::applyPackage(const std::optional<PackagePrices> &prices, double guests)
{
    if (prices) {
        MablaqSrevice->setText(contractform::plain(menuAmountForGuests(*prices, guests, parseAmount(MablaqSrevice->text()))));
        MablaqInter->setText(contractform::plain(prices->entrance));
    } else {
        MablaqSrevice->setText(lit(u"0"));
        MablaqInter->setText(lit(u"0"));
    }
}

// Reads each text back and writes it again, so it can be repeated on boxes that already carry
// separators. The percent boxes are left out, being rates and not amounts.
void ContractPricingPanel::formatAmountBoxes()
{
    for (QLineEdit *e : {MablaqInter, MablaqSrevice, MablaqSayer, MablaqTakhfif, MablaqCol, Maliyat3, MablaqGhbelP, MablaqPish,
                         MablaghDaryafti, MablaqMandeh, MablaqPazirayee, MablaghPishbini, MablaghMarjoee})
        e->setText(formatAmountOrBlank(parseAmount(e->text())));
}

// A charge is replaced only when its percent is above zero. With a service percent of 10 the box
// takes a.serviceCharge; with 0 a typed charge of 500000 stays, as there is no rate to work it out
// from.
void ContractPricingPanel::showAmounts(const ContractAmountResult &a, const ContractRecord &typed)
{
    MablaqSayer->setText(contractform::plain(a.servicesTotal));
    if (typed.servicePercent > 0)
        MablaqPazirayee->setText(contractform::plain(a.serviceCharge));
    if (typed.forecastPercent > 0)
        MablaghPishbini->setText(contractform::plain(a.forecast));
    MablaqCol->setText(contractform::plain(a.total));
    Maliyat3->setText(contractform::plain(a.vat));
    MablaqGhbelP->setText(contractform::plain(a.payable));
    MablaqMandeh->setText(contractform::plain(a.remaining));
    // Comes last, because the lines above write plain numbers without separators.
    formatAmountBoxes();
}

void ContractPricingPanel::clear()
{
    for (QLineEdit *e : {MablaqInter, MablaqSrevice, MablaqSayer, MablaqTakhfif, MablaqTakhfifPer, MablaqTakhfifCo, MablaqCol, Maliyat3,
                         MablaqGhbelP, MablaqPish, MablaqMandeh, DarsadService, MablaqPazirayee, DarsadPishbini, MablaghPishbini, MablaghMarjoee})
        e->clear();
    // The received box goes back to a zero instead of blank, as it is filled from the receipts and
    // not typed.
    MablaghDaryafti->setText(lit(u"0"));
}

// Shows the totals as the record holds them, without working them out again, so a stored contract
// appears with its stored figures.
void ContractPricingPanel::show(const ContractRecord &c)
{
    MablaqInter->setText(formatAmountOrBlank(c.entrance));
    MablaqSrevice->setText(formatAmountOrBlank(c.menuAmount));
    MablaqSayer->setText(formatAmountOrBlank(c.amounts.servicesTotal));
    MablaqTakhfif->setText(formatAmountOrBlank(c.customerDiscount));
    MablaqTakhfifPer->setText(formatAmountOrBlank(c.staffDiscount));
    MablaqTakhfifCo->setText(formatAmountOrBlank(c.organisationDiscount));
    MablaqCol->setText(formatAmountOrBlank(c.amounts.total));
    Maliyat3->setText(formatAmountOrBlank(c.amounts.vat));
    chkMaliyat3Calc->setChecked(c.chargeVat);
    MablaqGhbelP->setText(formatAmountOrBlank(c.amounts.payable));
    MablaqPish->setText(formatAmountOrBlank(c.deposit));
    MablaghDaryafti->setText(formatAmount(c.received));
    MablaqMandeh->setText(formatAmountOrBlank(c.amounts.remaining));
    // A rate of zero is shown as an empty box, which marks the amount beside it as one typed
    // directly. The service rate below is treated alike.
    DarsadPishbini->setText(c.forecastPercent > 0 ? contractform::plain(c.forecastPercent) : QString());
    MablaghPishbini->setText(formatAmountOrBlank(c.forecast));
    MablaghMarjoee->setText(contractform::plain(c.refund));
    DarsadService->setText(c.servicePercent > 0 ? contractform::plain(c.servicePercent) : QString());
    MablaqPazirayee->setText(formatAmountOrBlank(c.serviceCharge));
}

// The results in c.amounts are left as they came, so the caller has to work them out after this.
// The fields are filled one after another: if a check throws, those before it have already been
// changed in c.
void ContractPricingPanel::read(ContractRecord &c) const
{
    using K = figures::Kind;
    c.entrance = checks::typed(MablaqInter->text(), texts::kEntranceBox, K::HallPrice);
    c.menuAmount = checks::typed(MablaqSrevice->text(), texts::kMenuAmountBox, K::Total);
    // Has to be read before the charge, whose limit depends on it: a percent of 10 allows up to
    // K::Total, an empty or zero one only K::HallCharge. The forecast pair below follows the same
    // order.
    c.servicePercent = checks::typed(DarsadService->text(), texts::kServicePercentBox, K::Percent);
    // A charge worked out of its percent is no typed charge.
    c.serviceCharge = checks::typed(MablaqPazirayee->text(), texts::kServiceChargeBox, c.servicePercent > 0 ? K::Total : K::HallCharge);
    c.forecastPercent = checks::typed(DarsadPishbini->text(), texts::kForecastPercentBox, K::Percent);
    c.forecast = checks::typed(MablaghPishbini->text(), texts::kForecastBox, c.forecastPercent > 0 ? K::Total : K::HallCharge);
    c.customerDiscount = checks::typed(MablaqTakhfif->text(), texts::kDiscountBox, K::HallCharge);
    c.staffDiscount = checks::typed(MablaqTakhfifPer->text(), texts::kDiscountBox, K::HallCharge);
    c.organisationDiscount = checks::typed(MablaqTakhfifCo->text(), texts::kDiscountBox, K::HallCharge);
    c.refund = checks::typed(MablaghMarjoee->text(), texts::kRefundBox, K::Receipt);
    c.deposit = checks::typed(MablaqPish->text(), texts::kDepositBox, K::Receipt);
    // Parsed without a limit for typed figures, because the user cannot type in this box.
    c.received = parseAmount(MablaghDaryafti->text());
    c.chargeVat = chkMaliyat3Calc->isChecked();
}

// MablaghDaryafti is enabled along with the typed boxes but stays read-only from the constructor,
// so its text can be selected and not changed.
void ContractPricingPanel::setEntering(bool entering)
{
    for (QWidget *w : std::initializer_list<QWidget *>{MablaqInter, MablaqSrevice, DarsadService, MablaqPazirayee, DarsadPishbini,
                                                       MablaghPishbini, MablaqTakhfif, MablaqTakhfifPer, MablaqTakhfifCo, Maliyat3, MablaqPish,
                                                       MablaghDaryafti, MablaghMarjoee})
        w->setEnabled(entering);
    // Worked out, never typed.
    for (QWidget *w : std::initializer_list<QWidget *>{MablaqSayer, MablaqCol, MablaqGhbelP, MablaqMandeh})
        w->setEnabled(false);
    // The services and receipts commands work the other way round from the boxes: they are offered
    // only while the contract is not being entered.
    cmdRadirada->setEnabled(!entering);
    cmdMabalegh->setEnabled(!entering);
}

} // namespace tarvelo::hall
