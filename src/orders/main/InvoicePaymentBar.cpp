/*
 * Turns three buttons and a terminal combo into calls on Settlement, showing the core's refusals
 * as messages. Each action asks shownInvoice for the form's current order, copies it and hands the
 * copy to the core, which refuses an invoice that has since changed. The outcome returns through
 * callbacks: paid after success, refusedAsChanged when the core turns the invoice down. showState
 * prepares the next click, because settle() takes its choice from the caption set there. The
 * callbacks are called without a test for being set, so the form must assign them before the bar
 * is used.
 */
#include "orders/main/InvoicePaymentBar.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/InputFilters.h"

#include "cash/core/CardTerminals.h"
#include "common/core/AppError.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/Settlement.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <memory>

namespace tarvelo::orders {

namespace {

// A refusal of the settlement core, shown as the screen shows refusals of settling.
template <typename F>
bool refused(F &&work)
{
    // Only a UserRefusal is caught; any other exception passes through to the ui::guarded call
    // around the click handlers. True means the work was refused and the user has already been
    // told, so callers add no message of their own.
    try {
        work();
        return false;
    } catch (const UserRefusal &r) {
        // A missing right to settle is shown as information, every other refusal as a warning.
        if (r.text() == texts::kNoSettleRight)
            ui::Messages::info(r.text());
        else
            ui::Messages::warning(r.text());
        return true;
    }
}

} // namespace

InvoicePaymentBar::InvoicePaymentBar(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    auto *bar = new QGridLayout(this);
    bar->setContentsMargins(0, 0, 0, 0);
    cmdTasviyeh1 = ui::namedButton(this, QStringLiteral("cmdTasviyeh1"), texts::kCapSettleChosen);
    cmbEtebari = new QComboBox(this);
    cmbEtebari->setObjectName(QStringLiteral("cmbEtebari"));
    ui::keepChoicesNarrow(cmbEtebari);
    // The filter sees the combo's key presses before the combo does, which lets eventFilter keep
    // them from it.
    cmbEtebari->installEventFilter(this);
    cmdEtebari = ui::namedButton(this, QStringLiteral("cmdEtebari"), texts::kCapPayByCard);
    cmdNoeDaryaftCur = ui::namedButton(this, QStringLiteral("cmdNoeDaryaftCur"), texts::kCapSplit);
    connect(cmdTasviyeh1, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { settle(); }); });
    connect(cmdEtebari, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { payByCard(); }); });
    connect(cmdNoeDaryaftCur, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { split(); }); });
    bar->addWidget(cmdTasviyeh1, 0, 0);
    bar->addWidget(cmbEtebari, 0, 1);
    bar->addWidget(cmdEtebari, 0, 2);
    bar->addWidget(cmdNoeDaryaftCur, 1, 0, 1, 3);
}

void InvoicePaymentBar::fillTerminals()
{
    // The blank entry comes first, so index 0 means no terminal: payByCard refuses it and goes
    // back to it after a payment. Entries are appended without clearing, so a second call would
    // list them twice.
    cmbEtebari->addItem(QString());
    cmbEtebari->addItems(cash::CardTerminals(m_session).namesInStoredOrder());
}

void InvoicePaymentBar::showState(const std::optional<StoredOrder> &shown)
{
    // The settle button names what it will do to the invoice shown; card and
    // split need something owed.
    if (!shown) {
        cmdTasviyeh1->setText(texts::kCapSettleChosen);
        cmdEtebari->setEnabled(false);
        cmdNoeDaryaftCur->setEnabled(false);
        return;
    }
    // What remains decides, not what was payable: with 500 payable and 200 remaining the button
    // offers to settle, and with 0 remaining it offers to undo while card and split are disabled.
    const bool owes = shown->record.amounts.remaining > 0;
    cmdTasviyeh1->setText(owes ? texts::kCapSettle : texts::kCapNoSettle);
    cmdEtebari->setEnabled(owes);
    cmdNoeDaryaftCur->setEnabled(owes);
    // The terminal a card payment stored; anything else picks no terminal.
    const QString &terminal = shown->record.header.mealTime;
    // findText gives -1 for text that is not in the list, and the blank entry is then chosen.
    ui::showStored(cmbEtebari, cmbEtebari->findText(terminal) < 0 ? QString() : terminal);
}

void InvoicePaymentBar::settle()
{
    Settlement settlement(m_session);
    // The right is checked before the invoice is looked at, so a user without it gets that answer
    // even when no invoice is shown.
    if (refused([&] { settlement.checkRight(); }))
        return;
    const std::optional<StoredOrder> &current = shownInvoice();
    if (!current) {
        ui::Messages::warning(texts::kNothingToSettle);
        return;
    }
    const qint64 id = current->record.header.id;
    // The caption is read before any callback runs, as showState can change it. It must be
    // compared with the same text constants that showState sets.
    const QString caption = cmdTasviyeh1->text();
    // The invoice as the form shows it: changed elsewhere, it is refused
    // and shown as stored now.
    const StoredOrder shown = *current;
    bool failed = false;
    if (caption == texts::kCapSettle)
        failed = refused([&] { settlement.settle(id, shown); });
    else if (caption == texts::kCapNoSettle)
        failed = refused([&] { settlement.unsettle(id, shown); });
    // Runs after a refusal too, and before the form hears of the outcome.
    settledHere();
    if (!failed)
        paid(id);
    else
        refusedAsChanged(id);
}

void InvoicePaymentBar::payByCard()
{
    if (cmbEtebari->currentText().isEmpty()) {
        ui::Messages::warning(texts::kPickTerminal);
        cmbEtebari->setFocus();
        return;
    }
    const std::optional<StoredOrder> &current = shownInvoice();
    if (!current) {
        ui::Messages::warning(texts::kNothingToSettle);
        return;
    }
    const qint64 id = current->record.header.id;
    // shownInvoice returns a reference to the form's own order; the copy stays as it was if the
    // form loads another one meanwhile.
    const StoredOrder shown = *current;
    if (refused([&] { Settlement(m_session).payByCard(id, cmbEtebari->currentText(), shown); })) {
        refusedAsChanged(id);
        return;
    }
    paid(id);
    // Comes after paid, so the combo ends on the blank entry even if that callback leads to
    // showState selecting the stored terminal.
    cmbEtebari->setCurrentIndex(0);
}

void InvoicePaymentBar::split()
{
    Settlement settlement(m_session);
    if (refused([&] { settlement.checkRight(); }))
        return;
    const std::optional<StoredOrder> &current = shownInvoice();
    if (!current) {
        ui::Messages::warning(texts::kNothingToSettle);
        return;
    }
    const StoredOrder o = *current;
    const qint64 id = o.record.header.id;
    // The split pays the invoice the form shows, or none.
    if (refused([&] { settlement.checkUnchanged(id, o); })) {
        refusedAsChanged(id);
        return;
    }
    // The amount to split is what is still owed, passed beside the full payable: 500 payable with
    // 200 remaining gives 200 and 500.
    const QVariantMap mode{{QStringLiteral("InterItemFormMode"), 2},
                           {QStringLiteral("SelectedFactorId"), id},
                           {QStringLiteral("SplitInvoiceNumber"), o.record.header.number},
                           {QStringLiteral("SplitInvoiceDate"), o.record.header.date},
                           {QStringLiteral("SplitInvoiceAmount"), o.record.amounts.remaining},
                           {QStringLiteral("SplitInvoicePayable"), o.record.amounts.payable}};
    std::unique_ptr<QWidget> w(
        ui::ScreenRegistry::instance().create(QStringLiteral("FrmInterItem"), m_session, this, mode));
    // qobject_cast gives null for a null pointer as well, so this one test covers a screen that
    // was not created and one that is no dialog.
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog) {
        ui::Messages::warning(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    // The header once more from the parts entered, with this bar's terminal.
    const QString terminal = cmbEtebari->currentText();
    // The result of exec is not read, so this runs whichever way the dialog was closed.
    if (refused([&] { settlement.closeSplit(id, terminal); }))
        return;
    paid(id);
}

bool InvoicePaymentBar::eventFilter(QObject *watched, QEvent *event)
{
    // The terminal is picked from its list, and only for a saved invoice.
    if (watched != cmbEtebari || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    // The order of the tests matters. While an order is being entered every key is refused, F7
    // included; F7 must then come before the F1 to F12 range, which contains it and would send it
    // to runKey.
    if (entering())
        ui::Messages::refuse(texts::kCardAfterSave);
    else if (key == Qt::Key_F7)
        ui::guarded(ui::kBlankLabel, [this] { split(); });
    else if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        runKey(key);
    else
        ui::refuseTyping(cmbEtebari, static_cast<QKeyEvent *>(event));
    return true;
}

} // namespace tarvelo::orders
