/*
 * Offers the contract's print formats and opens the layouts behind the one chosen. One static
 * table feeds the combo box, the check that enables the print button and the lookup at printing,
 * with the shown text as the key between them. The values to print come from the printValue
 * callback, so the owning form must set it before a format is printed. The layouts and the
 * calendar both open through the shell's presenter, over the form given as the screen.
 */
#include "hall/contracts/ContractPrintBar.h"
#include "common/text/Literal.h"
#include "hall/contracts/ContractWidgets.h"
#include "hall/core/HallTexts.h"

#include "app/shell/ModeGlobals.h"
#include "app/shell/ScreenPresenter.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tarvelo::hall {

// The text is both what the user sees and the key printContract() looks up, so two formats must
// not share one: printing goes through the whole table and would open the layouts of both. A
// format may name several layouts, and they open in the order given here.
QVector<QPair<QString, QStringList>> ContractPrintBar::printFormats()
{
    return {{lit(u"قرارداد مراسم - استاندارد"), {lit(u"RepTalarQarar1")}},
            {lit(u"فاكتور فروش خدمات"), {lit(u"RepTalarQarar2")}},
            {lit(u"قرارداد مراسم سفارشي 1"), {lit(u"RepTalarQarar3")}},
            {lit(u"قرارداد مراسم سفارشي 2"), {lit(u"RepTalarQarar4")}},
            {lit(u"پيش قرارداد مراسم سفارشي 2"), {lit(u"RepTalarQarar5")}},
            {lit(u"پيش فاكتور مراسم سفارشي 3"), {lit(u"RepTalarQarar6")}},
            {lit(u"قرارداد مراسم سفارشي 3"), {lit(u"RepTalarQarar7")}},
            {lit(u"قرارداد مراسم سفارشي 4"), {lit(u"RepTalarQarar8_1"), lit(u"RepTalarQarar8")}},
            {lit(u"قرارداد مراسم سفارشي 2-1"), {lit(u"RepTalarQarar4_1")}},
            {lit(u"قرارداد مراسم سفارشي 5"), {lit(u"RepTalarQarar9")}},
            {lit(u"قرارداد مراسم سفارشي 6"), {lit(u"RepTalarQarar10")}}};
}

ContractPrintBar::ContractPrintBar(Session &session, QWidget *screen, QWidget *parent)
    : QWidget(parent), m_session(session), m_screen(screen)
{
    cmbFormat = ui::named(new QComboBox(this), "cmbFormat");
    for (const auto &format : printFormats())
        cmbFormat->addItem(format.first);
    // Adding the first item to an empty combo box selects it, so the choice is taken back here.
    // This happens before the change handler below is connected, so the print button stays enabled
    // and a click without a choice reaches the warning in printContract().
    cmbFormat->setCurrentIndex(-1);
    ui::chooseFromListOnly(cmbFormat);
    chkNoCur = ui::named(new QCheckBox(lit(u"چاپ بدون مبلغ"), this), "chkNoCur");
    cmdPrintQarar = ui::named(new QPushButton(lit(u"چاپ قرارداد"), this), "cmdPrintQarar");
    cmdTaghvim = ui::named(new QPushButton(lit(u"تقويم سالانه"), this), "cmdTaghvim");
    auto *printing = new QGridLayout(this);
    printing->setContentsMargins(0, 0, 0, 0);
    printing->addWidget(new QLabel(lit(u"فرمت قرارداد"), this), 0, 0);
    printing->addWidget(cmbFormat, 0, 1);
    printing->addWidget(chkNoCur, 1, 0);
    printing->addWidget(cmdPrintQarar, 1, 1);
    printing->addWidget(cmdTaghvim, 2, 1);

    connect(cmdPrintQarar, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { printContract(); }); });
    connect(cmdTaghvim, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { openCalendar(); }); });
    // The format's layouts are found again by its text. With two layouts, as for RepTalarQarar8_1
    // and RepTalarQarar8, one that is not registered is enough to disable the button.
    connect(cmbFormat, &QComboBox::currentTextChanged, this, [this](const QString &format) {
        QStringList layouts;
        for (const auto &f : printFormats())
            if (f.first == format)
                layouts = f.second;
        contractform::offerIf(cmdPrintQarar, contractform::layoutsBuilt(layouts), true); // an empty choice still warns
    });
}

void ContractPrintBar::printContract()
{
    if (cmbFormat->currentText().isEmpty()) {
        ui::Messages::warning(texts::kFormatMissing);
        cmbFormat->setFocus();
        return;
    }
    // Read once before the loop, so both windows of a pair print the same values even if the boxes
    // change after the first has opened.
    const QVariantMap value = printValue();
    for (const auto &format : printFormats()) {
        if (format.first != cmbFormat->currentText())
            continue;
        const bool pair = format.second.size() > 1; // both windows stay open
        for (const QString &layout : format.second)
            app::shell::ScreenPresenter::current().open(layout, m_session, value,
                                                        pair ? app::shell::Show::Modeless : app::shell::Show::Modal, {}, m_screen);
    }
}

// The mode goes to the calendar twice, through ModeGlobals and in the opening values. The two must
// agree, and the global is set before the window opens. Being modeless, the calendar leaves the
// contract form usable.
void ContractPrintBar::openCalendar()
{
    app::shell::ModeGlobals::set(lit(u"CalendarMode"), 0);
    app::shell::ScreenPresenter::current().open(lit(u"FrmTalarTaqvim"), m_session, {{lit(u"CalendarMode"), 0}}, app::shell::Show::Modeless, {},
                                                m_screen);
}

} // namespace tarvelo::hall
