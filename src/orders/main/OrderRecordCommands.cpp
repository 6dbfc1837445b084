#include "orders/main/OrderRecordCommands.h"
#include "common/ui/StoredChoice.h"
#include "orders/main/ItemCodeEntry.h"
#include "orders/main/OrderCommandBar.h"
#include "orders/main/OrderCustomerLookup.h"
#include "orders/main/OrderCustomerPanel.h"
#include "orders/main/OrderHeaderPanel.h"
#include "orders/main/OrderLineEntry.h"
#include "orders/main/OrderLinesPanel.h"
#include "orders/main/OrderTotalsPanel.h"

#include "app/settings/ReportLayoutPrinter.h"
#include "app/shell/FrmHelp.h"
#include "common/ui/Picks.h"
#include "common/core/AppError.h"
#include "common/db/AppliedRows.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/SaveRefusals.h"
#include "orders/core/Settlement.h"
#include "orders/print/PrintDispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace tarvelo::orders {

namespace {

constexpr int kWrongYearHelpTopic = 4;

// A refusal of the order core, shown with the warning icon the screen uses.
template <typename F>
bool refusedWith(F &&work)
{
    try {
        work();
        return false;
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        return true;
    }
}

} // namespace

OrderRecordCommands::OrderRecordCommands(OrderFormParts &parts, OrderLineEntry &entry, OrderCustomerLookup &customer, QWidget *window)
    : m_parts(parts), m_entry(entry), m_customer(customer), m_window(window)
{
}

// ---------------------------------------------------------------- new

void OrderRecordCommands::clearOrderFields()
{
    m_parts.header->clear();
    m_parts.totals->clearAmounts();
    m_parts.commands->lblSabtNumSefaresh->clear();
    m_customer.clear();
    screenFieldsCleared();
}

void OrderRecordCommands::newOrder()
{
    OrderTotalsPanel &t = *m_parts.totals;
    OrderCommandBar &c = *m_parts.commands;
    OrderDraft &draft = m_parts.draft;
    draft.clear();
    m_parts.lines->reset();
    // The previous invoice's payable, for the change of the next payment.
    t.lblFactorBefor->setText(t.txtSabtBaghi->text());
    c.cmdTasviyeh->setText(texts::kCapSettle);
    m_saveAsSettled = false;
    c.lblDate->setText(m_parts.session.workingDate);
    m_parts.controller.newOrder();
    stateChanged();
    m_parts.recalculating = true; // clearing the percents is no edit of the order
    clearOrderFields();
    if (c.chkSaveCur->isChecked()) {
        t.txtTakhfif->setText(plainNumber(m_keptDiscountPercent));
        t.txtSayerAdd->setText(plainNumber(m_keptOtherPercent));
    }
    m_parts.recalculating = false;
    draft.pricing.subscriptionCode.clear();
    // The last customer's own prices go with him: the next walk-in has none.
    draft.customerOwnPrice = false;
    draft.contractPrices.clear();
    m_entry.showLines();
    if (!m_nextCustomerCode.isEmpty()) {
        m_parts.header->cmbSabtCode->setEditText(m_nextCustomerCode);
        m_customer.lookUp();
    }
    if (m_parts.orderFormKind == 2)
        m_parts.tabs->setCurrentIndex(1);
    else {
        m_parts.tabs->setCurrentIndex(0);
        m_parts.itemEntry->txtCode->setFocus();
    }
}

void OrderRecordCommands::toggleSettleOnSave()
{
    if (!m_parts.session.access.allows(kSettlementFeature, kSettleLevel)) {
        ui::Messages::info(texts::kNoSettleRight);
        return;
    }
    const ScreenPolicy &policy = m_parts.draft.policy();
    if (!m_parts.entering() && !policy.settleToggleInAnyState)
        return;
    QPushButton *cmdTasviyeh = m_parts.commands->cmdTasviyeh;
    // Either the remembered choice flips, or the caption leads: after a
    // settled save it still reads "no settle" while the flag is already off,
    // and a press then turns it off.
    if (policy.settleToggleFollowsState)
        m_saveAsSettled = !m_saveAsSettled;
    else
        m_saveAsSettled = cmdTasviyeh->text() == texts::kCapSettle;
    cmdTasviyeh->setText(m_saveAsSettled ? texts::kCapNoSettle : texts::kCapSettle);
}

// ---------------------------------------------------------------- showing

void OrderRecordCommands::showInvoice(const StoredOrder &o)
{
    OrderHeaderPanel &hb = *m_parts.header;
    OrderTotalsPanel &t = *m_parts.totals;
    OrderCommandBar &c = *m_parts.commands;
    const OrderHeader &h = o.record.header;
    const OrderAmounts &a = o.record.amounts;
    m_parts.recalculating = true; // the stored amounts are shown, not recomputed
    // Every box takes the stored value, an empty one included, so nothing of
    // the invoice shown before stays on the screen.
    c.txtVarNumRecSefaresh->setText(QString::number(h.id));
    t.lblSabtMablaghCol->setText(formatGrouped(a.linesTotal));
    t.txtTakhfif->setText(lit(u"0"));
    t.txtSayerAdd->setText(lit(u"0"));
    t.txtSabtTakhfif->setText(formatGroupedZero(a.discount));
    t.CurSayer->setText(formatGroupedZero(a.other));
    // Service and payable as the totals show them after a recalculation.
    t.CurServies->setText(formatGroupedZero(a.service));
    t.CurPakage->setText(formatGroupedZero(a.packaging));
    // What is still owed, not the invoice total.
    t.txtSabtBaghi->setText(formatGroupedZero(a.remaining));
    hb.cmbSabtCode->setEditText(h.subscriptionCode);
    hb.txtAddress->setText(h.address);
    // The print work group stays the one chosen: the stored serving place
    // is the invoice's, shown where a form has a box for it.
    hb.cmbSabtName->setEditText(h.customerName);
    ui::showStored(hb.cmbSabtNumMiz, h.table);
    c.lblSabtNumSefaresh->setText(QString::number(h.number));
    hb.DescSefaresh->setEditText(h.note);
    t.txtSabtHamle->setText(formatGroupedZero(a.delivery));
    c.lblDate->setText(h.date);
    t.lblMaliyat->setText(formatGrouped(a.tax));
    hb.TedadNafarServise->setEditText(h.persons == 0 ? QString() : plainNumber(h.persons));
    m_parts.draft.pricing.subscriptionCode = h.subscriptionCode;
    // The customer's debts and credits the invoice carries stand in its
    // boxes as stored: an edit keeps, takes off or replaces them.
    m_parts.draft.entries = PendingEntries::of(o.entries);
    // The invoice's own customer: passing through the code box looks him up no more.
    ui::markShown(hb.cmbSabtCode);
    m_customer.showCustomerOfInvoice(o);
    shownOnScreen(o);
    m_parts.recalculating = false;
}

void OrderRecordCommands::loadInvoice(qint64 id)
{
    OrderStore store(m_parts.session);
    std::optional<StoredOrder> o = store.load(id);
    m_parts.shown = o;
    if (!o) {
        // Deleted elsewhere: the window stops showing it, and a list stops listing it.
        clearShown();
        if (!m_parts.entering()) {
            m_parts.controller.deleted();
            stateChanged();
        }
        if (listMayBeStale)
            listMayBeStale();
        ui::Messages::refuse(texts::kInvoiceNotFound);
        return;
    }
    showInvoice(*o);
    if (o->record.lines.isEmpty()) {
        ui::Messages::refuse(texts::kInvoiceLinesNotFound);
        return;
    }
    OrderDraft &draft = m_parts.draft;
    draft.setLines(o->record.lines);
    draft.typed.discount = o->record.amounts.discount;
    draft.typed.other = o->record.amounts.other;
    draft.typed.delivery = o->record.amounts.delivery;
    draft.typed.service = o->record.amounts.service;
    // An edit goes on pricing it as it was stored.
    draft.pricedAt = pricedAtOf(draft.policy().totals, o->row, o->record.lines, draft.settings);
    m_parts.lines->setCurrentRow(-1);
    m_parts.lines->hideEditors();
    m_entry.showLines();
    m_parts.controller.loaded();
    stateChanged();
}

void OrderRecordCommands::openInvoiceManager()
{
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"frmViewFactor"), m_parts.session, m_window, {}));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    const qint64 id = w->property("SelectedFactorId").toLongLong();
    if (id <= 0)
        return;
    if (m_parts.entering() && m_parts.draft.hasItems()) {
        ui::Messages::info(texts::kFinishEntryFirst);
        return;
    }
    // An order begun with no line yet is dropped, what was typed into it only once the user says so.
    if (m_parts.entering() && m_parts.typedIntoNewOrder && m_parts.typedIntoNewOrder() && !ui::Messages::question(texts::kAskUndoNew))
        return;
    if (m_parts.entering())
        m_parts.controller.undoneNew();
    loadInvoice(id);
}

void OrderRecordCommands::clearShown()
{
    m_parts.recalculating = true;
    clearOrderFields();
    m_parts.recalculating = false;
    m_parts.draft.clear();
    m_entry.showLines();
    m_parts.shown.reset();
}

// ---------------------------------------------------------------- edit and undo

void OrderRecordCommands::editInvoice()
{
    OrderStore store(m_parts.session);
    std::optional<StoredOrder> &shown = m_parts.shown;
    // The edit writes over the invoice as shown; one another workstation
    // settled, finalised, changed or deleted since is shown as stored now,
    // and Edit goes no further.
    if (shown && !m_parts.entering() && !store.unchangedSince(*shown)) {
        loadInvoice(shown->record.header.id);
        if (!shown)
            return;
        if (listMayBeStale)
            listMayBeStale();
        const auto refusal = store.editRefusal(&*shown, true);
        if (refusal && *refusal == texts::kNoEditRight)
            ui::Messages::info(*refusal);
        else
            ui::Messages::warning(refusal.value_or(texts::kChangedElsewhere));
        return;
    }
    if (const auto refusal = store.editRefusal(shown ? &*shown : nullptr, !m_parts.commands->lblSabtNumSefaresh->text().isEmpty())) {
        if (*refusal == texts::kNoEditRight)
            ui::Messages::info(*refusal);
        else
            ui::Messages::warning(*refusal);
        return;
    }
    m_parts.controller.editAllowed();
    stateChanged();
    m_parts.commands->cmdTasviyeh->setText(texts::kCapSettle);
    m_saveAsSettled = false;
    m_parts.tabs->setCurrentIndex(m_parts.orderFormKind == 2 ? 1 : 0);
}

void OrderRecordCommands::undo()
{
    OrderFormController &controller = m_parts.controller;
    if (controller.isEdit()) {
        if (!ui::Messages::question(texts::kAskUndoEdit))
            return;
        if (m_parts.shown)
            loadInvoice(m_parts.shown->record.header.id);
        controller.undoneEdit();
    } else if (controller.isNew()) {
        if (!ui::Messages::question(texts::kAskUndoNew))
            return;
        m_parts.draft.clear();
        m_entry.showLines();
        m_parts.recalculating = true;
        clearOrderFields();
        m_parts.recalculating = false;
        // The grid is empty now: Edit, Print and the payment panel no longer
        // act on the invoice shown before the order was begun.
        m_parts.shown.reset();
        controller.undoneNew();
    } else {
        controller.undoneIdle();
    }
    m_parts.lines->txtGrid->hide();
    m_parts.lines->DescSefareshSub->hide();
    stateChanged();
}

// ---------------------------------------------------------------- saving

void OrderRecordCommands::showCurrentPrices()
{
    m_parts.menu.refresh();
    if (m_parts.draft.customerOwnPrice)
        m_parts.draft.contractPrices = loadContractPrices(m_parts.session.main(), m_parts.customer->state.pricedFor);
    m_entry.recalculate();
}

void OrderRecordCommands::correctionSave()
{
    if (!m_parts.controller.isEdit()) {
        m_correctionMode = false;
        ui::Messages::warning(texts::kCorrectionOnlyInEdit);
        return;
    }
    m_correctionMode = true;
    saveOrder();
}

void OrderRecordCommands::saveOrder()
{
    Session &session = m_parts.session;
    OrderDraft &draft = m_parts.draft;
    OrderFormController &controller = m_parts.controller;
    std::optional<StoredOrder> &shown = m_parts.shown;
    OrderHeaderPanel &hb = *m_parts.header;
    OrderTotalsPanel &t = *m_parts.totals;
    OrderCommandBar &c = *m_parts.commands;
    OrderCustomerState &customer = m_parts.customer->state;
    const bool correction = m_correctionMode;
    // A refused save leaves correction mode off: the next plain save is plain.
    m_correctionMode = false;
    // A quantity still in its box counts: one refused there is not saved as the line's former one.
    if (!m_entry.quantityBoxStands())
        return;
    const auto settings = OrderSettings::forUser(session, session.userCode);
    // The form's checks in its order, with its messages; the core checks them.
    SaveFacts facts;
    facts.code = hb.cmbSabtCode->currentText();
    facts.mealTime = hb.cmbZamanSefaresh->currentText();
    facts.hasLines = draft.hasItems();
    facts.date = c.lblDate->text();
    const auto refused = [&](const QVector<SaveRule> &rules) {
        const auto problem = saveRefusal(rules, settings, facts, session.fiscalYear);
        if (!problem)
            return false;
        ui::Messages::warning(problem->message);
        if (QWidget *w = problem->focus.isEmpty() ? nullptr : m_window->findChild<QWidget *>(problem->focus))
            w->setFocus();
        if (problem->helpTopic > 0)
            app::shell::showHelpTopic(session, problem->helpTopic, m_window);
        return true;
    };
    if (refused({{SaveCheck::OrderSettings, texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2}}))
        return;
    const bool newAfterSave = settings->newOrderAfterSave();
    SaveResult saved;
    if (m_parts.entering()) {
        QVector<SaveRule> header{{SaveCheck::MealTimeBySetting, texts::kMealTimeFirst, lit(u"cmbZamanSefaresh")}};
        if (draft.policy().subscriptionCodeRequired)
            header << SaveRule{SaveCheck::SubscriptionCode, texts::kSubscriptionCodeFirst, lit(u"cmbSabtCode")};
        if (refused(header))
            return;
        if (screenRefusesHeader())
            return;
        if (hb.cmbSabtCode->currentText().trimmed().isEmpty()) {
            hb.cmbSabtCode->setEditText(lit(u"0"));
            hb.cmbSabtName->setEditText(texts::kNoSubscription);
        }
        if (session.settings.flag(lit(u"chk03")))
            m_nextCustomerCode = lit(u"1");
        if (refused({{SaveCheck::Lines, texts::kEmptyOrder},
                     {SaveCheck::FiscalYear, texts::kWrongYear, QString(), kWrongYearHelpTopic}}))
            return;
        if (!m_customer.lookedUpForSave())
            return;
        if (!m_customer.secondPurchaseAnswered())
            return;
        // Every charge still in its box is read as typed, before the totals
        // rewrite the boxes: "5000o" or "0.5" is refused naming its box, never
        // a charge of 0 or a rounded one.
        for (QLineEdit *b : {t.txtTakhfif, t.txtSabtTakhfif, t.txtSayerAdd, t.CurSayer, t.txtSabtHamle, t.CurPakage, t.CurServies})
            ui::readBox(b);
        // The stored amounts are what the totals compute from the lines and
        // the typed amounts, never what a box happens to show.
        m_entry.recalculate();
        // A persons count still in its box counts: refused here, in the box.
        ui::readBox(hb.TedadNafarServise->lineEdit());
        OrderRecord record = draft.record(headerOfBoxes());
        // The store refuses figures other than those on screen.
        record.shown = ShownFigures{customer.pricedFor, draft.totals().amounts.payable, customer.lookedUp, customer.credit};
        // Credit, once a day and the open entries are judged inside the save,
        // from the stored rows: the credit label only shows what was looked up.
        OrderStore store(session, draft.policy());
        store.secondPurchaseAgreedFor = customer.cardQuestionFor;
        // The entries in the boxes, as the lookup or the invoice's load read
        // them: the save settles exactly those, each while it is stored as
        // read, and opens again what the edited invoice no longer carries.
        store.appliedEntries = draft.entries.applied;
        QString refusal;
        bool appliedChanged = false;
        if (refusedWith([&] {
                try {
                    saved = controller.isNew() ? store.insert(record, m_saveAsSettled)
                                               : store.update(*shown, record, m_saveAsSettled, correction);
                } catch (const db::AppliedChanged &) {
                    appliedChanged = true;
                    throw;
                } catch (const UserRefusal &r) {
                    refusal = r.text();
                    throw;
                }
            })) {
            if (listMayBeStale)
                listMayBeStale();
            if (appliedChanged) {
                // The customer as the register holds him now, his open
                // entries as stored now and the payable for him: the next
                // save stores what is shown.
                m_customer.lookUp();
                return;
            }
            // An edit refused for a change made elsewhere ends: the invoice
            // is shown as stored now.
            if (controller.isEdit() && shown && refusal == texts::kChangedElsewhere) {
                controller.undoneEdit();
                loadInvoice(shown->record.header.id);
            } else if (refusal == texts::kChangedElsewhere) {
                // A new order priced from a menu or contract another
                // workstation changed since: the screen shows the figures
                // the next save stores.
                showCurrentPrices();
            }
            return;
        }
        if (saved.creditLeft && *saved.creditLeft != parseAmount(t.lblEtebar->text()))
            t.lblEtebar->setText(formatGroupedZero(*saved.creditLeft));
        if (controller.isEdit() && session.connections.has(db::Role::Scratch))
            ui::guarded(ui::kBlankLabel, [&] { CorrectionBuffer::write(session.scratch(), saved.id, saved.correction); });
        written(saved, controller.isEdit());
        shown = store.load(saved.id);
        if (shown)
            showInvoice(*shown);
    }
    m_saveAsSettled = false;
    if (draft.policy().settleToggleFollowsState)
        c.cmdTasviyeh->setText(texts::kCapSettle);
    controller.saved();
    stateChanged();
    stockMayHaveChanged();
    if (!c.chkNoPrint->isChecked() && shown)
        printInvoice(true, correction ? &saved.correction : nullptr);
    m_keptDiscountPercent = c.chkSaveCur->isChecked() ? t.takenFrom(t.txtTakhfif) : 0;
    m_keptOtherPercent = c.chkSaveCur->isChecked() ? t.takenFrom(t.txtSayerAdd) : 0;
    m_parts.lines->txtGrid->hide();
    m_parts.lines->DescSefareshSub->hide();
    if (newAfterSave)
        newOrder();
}

// ---------------------------------------------------------------- printing

void OrderRecordCommands::printInvoice(bool fromSave, const QVector<ChangedLine> *correction)
{
    // The invoice of this window: the one it saved or shows, never another window's.
    if (!m_parts.shown)
        return;
    InvoicePrint what;
    what.orderId = m_parts.shown->record.header.id;
    what.workGroup = m_parts.commands->cmbSetPrinterPaper->currentText();
    what.fromSave = fromSave;
    what.correction = correction != nullptr;
    if (correction)
        what.correctionLines = *correction;
    PrintDispatch dispatch(m_parts.session, layoutsToPrint());
    app::settings::ReportLayoutPrinter engine;
    dispatch.runAndReport(what, printOutput ? *printOutput : engine);
}

void OrderRecordCommands::pressWorkGroup(int slot)
{
    OrderCommandBar &c = *m_parts.commands;
    if (slot < 1 || slot > int(c.cmdGroup.size()))
        return;
    // A button without a group empties the box; printing then says so.
    c.cmbSetPrinterPaper->setEditText(c.workGroup(slot));
    if (m_parts.entering())
        saveOrder();
    else
        printInvoice(false, nullptr);
}

// ---------------------------------------------------------------- deleting

void OrderRecordCommands::deleteInvoice()
{
    OrderStore store(m_parts.session);
    std::optional<StoredOrder> &shown = m_parts.shown;
    const bool anyShown = !(m_parts.header->cmbSabtName->currentText().isEmpty() && m_parts.header->cmbSabtCode->currentText().isEmpty());
    if (const auto refusal = store.deleteRefusal(shown ? &*shown : nullptr, anyShown)) {
        if (*refusal == texts::kFinalNoDelete)
            ui::Messages::warning(*refusal);
        else
            ui::Messages::info(*refusal);
        return;
    }
    if (ui::Messages::question(texts::kAskDelete)) {
        // The invoice as this window shows it: one another workstation
        // changed or deleted since is refused, then shown as stored now.
        if (refusedWith([&] { store.remove(*shown); })) {
            if (listMayBeStale)
                listMayBeStale();
            if (m_parts.entering())
                return;
            const qint64 id = shown->record.header.id;
            if (store.load(id)) {
                loadInvoice(id);
                return;
            }
            shown.reset();
        } else {
            // The invoice deleted leaves the list it was chosen in.
            const qint64 id = shown->record.header.id;
            shown.reset();
            if (invoiceDeleted)
                invoiceDeleted(id);
        }
    }
    m_parts.recalculating = true;
    clearOrderFields();
    m_parts.recalculating = false;
    m_parts.draft.clear();
    m_entry.showLines();
    m_parts.controller.deleted();
    stateChanged();
}

} // namespace tarvelo::orders
