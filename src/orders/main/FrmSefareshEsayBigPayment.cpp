// The main order form's payment of a saved invoice: cash settlement and its
// undoing, card-terminal payment and the split over cash and card parts. The
// money rules live in the order core's Settlement; each action pays the
// invoice this window shows.
#include "orders/main/FrmSefareshEsayBig.h"
#include "orders/main/InvoiceListPanel.h"

#include "common/core/AppError.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

#include <memory>

namespace tarvelo::orders {

namespace {

QString s(const char *t) { return QString::fromLatin1(t); }

// A refusal of the settlement core, shown as the screen shows refusals of settling.
template <typename F>
bool refused(F &&work)
{
    try {
        work();
        return false;
    } catch (const UserRefusal &r) {
        if (r.text() == texts::kNoSettleRight)
            ui::Messages::info(r.text());
        else
            ui::Messages::warning(r.text());
        return true;
    }
}

} // namespace

QWidget *FrmSefareshEsayBig::buildInvoiceTab()
{
    auto *tab = new QWidget(this);
    auto *column = new QVBoxLayout(tab);
    // The invoice list, with the payment bar under it.
    auto *list = new QFrame(tab);
    list->setObjectName(s("FraViewFactor"));
    auto *inFrame = new QVBoxLayout(list);
    inFrame->setContentsMargins(0, 0, 0, 0);
    inFrame->addWidget(buildInvoiceList());
    column->addWidget(list, 1);
    // A payment made here shows in the list at once.
    connect(this, &FrmSefareshEsayBig::invoiceMoneyChanged, this,
            [this] { ui::guarded(ui::kBlankLabel, [this] { m_invoiceList->refill(); }); });

    auto *bar = new QGridLayout;
    cmdTasviyeh1 = ui::namedButton(tab, s("cmdTasviyeh1"), texts::kCapSettleChosen);
    cmbEtebari = new QComboBox(tab);
    cmbEtebari->setObjectName(s("cmbEtebari"));
    cmbEtebari->installEventFilter(this);
    cmdEtebari = ui::namedButton(tab, s("cmdEtebari"), texts::kCapPayByCard);
    cmdNoeDaryaftCur = ui::namedButton(tab, s("cmdNoeDaryaftCur"), texts::kCapSplit);
    connect(cmdTasviyeh1, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { settleChosen(); }); });
    connect(cmdEtebari, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { payChosenByCard(); }); });
    connect(cmdNoeDaryaftCur, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { splitChosen(); }); });
    bar->addWidget(cmdTasviyeh1, 0, 0);
    bar->addWidget(cmbEtebari, 0, 1);
    bar->addWidget(cmdEtebari, 0, 2);
    bar->addWidget(cmdNoeDaryaftCur, 1, 0, 1, 3);
    column->addLayout(bar);

    ui::guarded(ui::kBlankLabel, [this] {
        cmbEtebari->addItem(QString());
        for (const QSqlRecord &r : m_session.main().rows(s("SELECT NamePoz FROM Res_tblPoz ORDER BY IDPoz")))
            cmbEtebari->addItem(r.value(0).toString());
    });
    showPaymentState();
    return tab;
}

void FrmSefareshEsayBig::showPaymentState()
{
    // The settle button names what it will do to the invoice shown; card and
    // split need something owed.
    if (!m_shown) {
        cmdTasviyeh1->setText(texts::kCapSettleChosen);
        cmdEtebari->setEnabled(false);
        cmdNoeDaryaftCur->setEnabled(false);
        return;
    }
    const bool owes = m_shown->record.amounts.remaining > 0;
    cmdTasviyeh1->setText(owes ? texts::kCapSettle : texts::kCapNoSettle);
    cmdEtebari->setEnabled(owes);
    cmdNoeDaryaftCur->setEnabled(owes);
    // The terminal a card payment stored; anything else picks no terminal.
    const int terminal = cmbEtebari->findText(m_shown->record.header.mealTime);
    cmbEtebari->setCurrentIndex(terminal < 0 ? 0 : terminal);
}

void FrmSefareshEsayBig::afterPayment(qint64 invoiceId)
{
    // An order being entered keeps its boxes; otherwise the invoice is shown as stored now.
    if (!isEntering())
        loadInvoice(invoiceId);
    else
        showPaymentState();
    emit invoiceMoneyChanged(invoiceId);
}

void FrmSefareshEsayBig::showStoredAfterRefusal(qint64 invoiceId)
{
    // What another workstation stored meanwhile is what this window shows
    // next; an order being entered keeps its boxes.
    if (!isEntering())
        loadInvoice(invoiceId);
    emit invoiceMoneyChanged(invoiceId);
}

void FrmSefareshEsayBig::settleChosen()
{
    Settlement settlement(m_session);
    if (refused([&] { settlement.checkRight(); }))
        return;
    if (!m_shown) {
        ui::Messages::warning(texts::kNothingToSettle);
        return;
    }
    const qint64 id = m_shown->record.header.id;
    const QString caption = cmdTasviyeh1->text();
    // The invoice as this window shows it: changed elsewhere, it is refused
    // and shown as stored now.
    const StoredOrder shown = *m_shown;
    bool failed = false;
    if (caption == texts::kCapSettle)
        failed = refused([&] { settlement.settle(id, shown); });
    else if (caption == texts::kCapNoSettle)
        failed = refused([&] { settlement.unsettle(id, shown); });
    m_saveAsSettled = false;
    if (!failed)
        afterPayment(id);
    else
        showStoredAfterRefusal(id);
}

void FrmSefareshEsayBig::payChosenByCard()
{
    if (cmbEtebari->currentText().isEmpty()) {
        ui::Messages::warning(texts::kPickTerminal);
        cmbEtebari->setFocus();
        return;
    }
    if (!m_shown) {
        ui::Messages::warning(texts::kNothingToSettle);
        return;
    }
    const qint64 id = m_shown->record.header.id;
    const StoredOrder shown = *m_shown;
    if (refused([&] { Settlement(m_session).payByCard(id, cmbEtebari->currentText(), shown); })) {
        showStoredAfterRefusal(id);
        return;
    }
    afterPayment(id);
    cmbEtebari->setCurrentIndex(0);
}

void FrmSefareshEsayBig::splitChosen()
{
    Settlement settlement(m_session);
    if (refused([&] { settlement.checkRight(); }))
        return;
    if (!m_shown) {
        ui::Messages::warning(texts::kNothingToSettle);
        return;
    }
    const StoredOrder o = *m_shown;
    const qint64 id = o.record.header.id;
    // The split pays the invoice this window shows, or none.
    if (refused([&] { settlement.checkUnchanged(id, o); })) {
        showStoredAfterRefusal(id);
        return;
    }
    const QVariantMap mode{{s("InterItemFormMode"), 2},
                           {s("SelectedFactorId"), id},
                           {s("SplitInvoiceNumber"), o.record.header.number},
                           {s("SplitInvoiceDate"), o.record.header.date},
                           {s("SplitInvoiceAmount"), o.record.amounts.remaining},
                           {s("SplitInvoicePayable"), o.record.amounts.payable}};
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(s("FrmInterItem"), m_session, this, mode));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog) {
        ui::Messages::warning(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    // The header once more from the parts entered, with this window's terminal.
    const QString terminal = cmbEtebari->currentText();
    if (refused([&] { settlement.closeSplit(id, terminal); }))
        return;
    afterPayment(id);
}

} // namespace tarvelo::orders
