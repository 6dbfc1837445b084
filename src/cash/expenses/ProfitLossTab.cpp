/*
 * Computes the profit and loss of a chosen month, shows its six amounts on labels and passes them
 * to a print layout. cmdSod_Click() fills the labels and cmdPrintSod_Click() reads them back, so
 * the printout carries what was last computed. The captions, the values and the label array share
 * one order, and an amount keeps its index in all three.
 */
#include "cash/expenses/ProfitLossTab.h"
#include "common/calendar/DateCheck.h"
#include "cash/core/Amounts.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/ui/Pickers.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordTextData.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVariantMap>

#include <memory>

namespace tarvelo::cash {

namespace etxt = expensetxt;

namespace {
// The printout's layout; until the reports area registers it, printing waits.
const QString kProfitLossLayout = QStringLiteral("RepSodSadeh");
} // namespace

ProfitLossTab::ProfitLossTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(lit(u"TabProfitLoss"));
    auto *g = new QGridLayout(this);
    // The last widget of a grid line advances the row, so a new widget on an existing line must go
    // in before that step.
    int row = 0;
    // The options and the range are shown as the screen always had them;
    // the calculation reads none of them.
    const QStringList options{etxt::kOpt1, etxt::kOpt2, etxt::kOpt3, etxt::kOpt4};
    for (int i = 0; i < 4; ++i) {
        opt[i] = new QRadioButton(options[i], this);
        opt[i]->setObjectName(QStringLiteral("opt%1").arg(i + 1));
        opt[i]->setEnabled(false);
        g->addWidget(opt[i], row++, 0, 1, 4);
    }
    // Radio buttons under one parent exclude each other, so checking the first leaves the other
    // three unchecked.
    opt[0]->setChecked(true);
    cmbMonth = ui::named(new QComboBox(this), "cmbMonth");
    cmbMonth->addItems(etxt::kMonths);
    // Until a month is picked currentText() is empty, and cmdSod_Click() passes that empty text on
    // to the calculation.
    cmbMonth->setCurrentIndex(-1);
    cmdSod = ui::namedButton(this, lit(u"cmdSod"), etxt::kCmdCompute);
    g->addWidget(new QLabel(etxt::kLblMonth), row, 0);
    g->addWidget(cmbMonth, row, 1);
    g->addWidget(cmdSod, row++, 2);
    txtGhDateAz = ui::namedLineEdit(this, lit(u"txtGhDateAz"));
    txtGhDateTa = ui::namedLineEdit(this, lit(u"txtGhDateTa"));
    txtGhDateAz->setEnabled(false);
    txtGhDateTa->setEnabled(false);
    calendar::dateBox(txtGhDateAz);
    calendar::dateBox(txtGhDateTa);
    g->addWidget(new QLabel(etxt::kLblRangeFrom), row, 0);
    g->addWidget(txtGhDateAz, row, 1);
    g->addWidget(new QLabel(etxt::kToDate), row, 2);
    g->addWidget(txtGhDateTa, row++, 3);
    // Same order as the values in cmdSod_Click(): index 3 is the total cost, shown in lbl4. Moving
    // a caption without its value would label an amount wrongly.
    const QStringList captions{etxt::kLblConsumed, etxt::kLblFixed, etxt::kLblVariable, etxt::kLblTotalCost, etxt::kLblSales, etxt::kLblProfit};
    for (int i = 0; i < 6; ++i) {
        lbl[i] = ui::namedLabel(this, QStringLiteral("lbl%1").arg(i + 1), QString());
        lbl[i]->setFrameShape(QFrame::Panel);
        lbl[i]->setFrameShadow(QFrame::Sunken);
        lbl[i]->setMinimumWidth(140);
        g->addWidget(new QLabel(captions[i]), row, 0, 1, 2);
        g->addWidget(lbl[i], row, 2);
        g->addWidget(new QLabel(etxt::kRial), row++, 3);
    }
    cmdPrintSod = ui::namedButton(this, lit(u"cmdPrintSod"), ui::recordtext::kPrint);
    ProgressBar1 = ui::named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setEnabled(false);
    g->addWidget(cmdPrintSod, row, 0);
    g->addWidget(ProgressBar1, row++, 1, 1, 3);
    g->setRowStretch(row, 1);

    connect(cmdSod, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdSod_Click(); }); });
    connect(cmdPrintSod, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdPrintSod_Click(); }); });
    // Asked once, while the tab is built: a layout registered later enables the button in the next
    // tab made, not in this one.
    const bool layoutThere = ui::ScreenRegistry::instance().has(kProfitLossLayout);
    cmdPrintSod->setEnabled(layoutThere);
    if (!layoutThere)
        cmdPrintSod->setToolTip(etxt::kLayoutMissing);
}

void ProfitLossTab::load()
{
    // Both ends of the range get the session's working date; the boxes are disabled, so the user
    // cannot change them.
    txtGhDateAz->setText(m_session.workingDate);
    txtGhDateTa->setText(m_session.workingDate);
}

void ProfitLossTab::cmdSod_Click()
{
    // Panels change only when every amount was read.
    m_shown = computeProfitLoss(m_session, cmbMonth->currentText());
    // Total cost and profit come from methods of the result, the other four amounts from its
    // fields. A failed calculation that throws leaves before this point, and the earlier amounts
    // stay on show.
    const double values[] = {m_shown.consumed, m_shown.fixed, m_shown.variable, m_shown.totalCost(), m_shown.sales, m_shown.profit()};
    for (int i = 0; i < 6; ++i)
        lbl[i]->setText(hashComma(values[i]));
}

void ProfitLossTab::cmdPrintSod_Click()
{
    // The layout receives the six amounts as they stand on the panels.
    QVariantMap amounts;
    // The keys run from lbl1 to lbl6. The values are the label texts as hashComma() formatted
    // them, so the layout gets strings and not numbers.
    for (int i = 0; i < 6; ++i)
        amounts.insert(QStringLiteral("lbl%1").arg(i + 1), lbl[i]->text());
    runScreenModal(kProfitLossLayout, m_session, this, amounts);
}

} // namespace tarvelo::cash
