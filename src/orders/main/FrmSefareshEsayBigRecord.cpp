// The main order form's saved invoices: opening and closing the window, the
// function keys, loading, editing, saving, undoing and deleting. The rules
// live in the order core (OrderStore, OrderFormController); this file shows
// their results.
#include "orders/main/FrmSefareshEsayBig.h"
#include "common/text/Literal.h"
#include "orders/main/InvoiceListPanel.h"
#include "orders/main/InvoicePaymentBar.h"
#include "orders/main/OrderDevicesPanel.h"
#include "orders/main/OrderCustomerPanel.h"
#include "orders/main/MenuListsPanel.h"
#include "orders/main/OrderLinesPanel.h"
#include "callerid/calllist/FraCaller.h"

#include "app/shell/FrmHelp.h"
#include "common/core/AppError.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "orders/core/OrderFormStartup.h"
#include "orders/core/OrderSettings.h"
#include "orders/core/SaveRefusals.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/Settlement.h"
#include "orders/core/StockRemaining.h"
#include "orders/print/PrintDispatch.h"
#include "app/settings/ReportLayoutPrinter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QFrame>
#include <QVBoxLayout>

namespace tarvelo::orders {

namespace {

// The staff-guest prices switch, by its Res_tblSetSoft column.
const QString kStaffGuestPrices = QStringLiteral("chk21");

constexpr int kHelpTopic = 220;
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

// ---------------------------------------------------------------- opening and closing

bool FrmSefareshEsayBig::closeIfScratchOutdated()
{
    if (!m_session.connections.has(db::Role::Scratch) || !OrderFormStartup(m_session).scratchOutdated())
        return false;
    m_ready = false;
    if (!m_draft.policy().endProgramOnOutdatedScratch) {
        ui::Messages::info(texts::kScratchOutdated);
        return true;
    }
    // Made by an older version: the next login makes it afresh.
    OrderFormStartup::discardScratch(m_session);
    ui::Messages::info(texts::kScratchOutdated);
    QCoreApplication::exit(0);
    return true;
}

void FrmSefareshEsayBig::prepareStaffGuestControls()
{
    const bool staffGuest = m_session.settings.flag(kStaffGuestPrices);
    m_customerPanel->NoKart->setVisible(staffGuest);
    cmdOSK->setEnabled(!staffGuest);
    cmdKarmandi->setVisible(staffGuest);
}

void FrmSefareshEsayBig::prepareWindow()
{
    setWindowTitle(texts::kFormCaption);
    if (closeIfScratchOutdated())
        return;
    OrderFormStartup startup(m_session);
    // The user's work groups: all in the box, the first six on the buttons.
    const QStringList groups = startup.workGroups();
    cmbSetPrinterPaper->addItems(groups);
    cmbSetPrinterPaper->setEditText(QString());
    for (int i = 0; i < int(cmdGroup.size()); ++i)
        cmdGroup[i]->setText(i < groups.size() ? groups[i] : QString());
    if (m_session.connections.has(db::Role::Scratch)) {
        ui::guarded(ui::kBlankLabel, [&] { startup.rebuildMenuCopy(); });
        if (const auto d = startup.readDefaults()) {
            const QString saved[3] = {d->category1, d->category2, d->category3};
            for (int i = 0; i < 3; ++i)
                if (!saved[i].isEmpty()) {
                    m_menuLists->cmbDaste[i]->setCurrentText(saved[i]);
                    m_menuLists->fill(i);
                }
            cmbSetPrinterPaper->setEditText(d->workGroup);
        }
    }
    m_showStock = m_orderFormKind == 4 && m_session.settings.flag(lit(u"chk01"));
    if (m_showStock) {
        m_menuLists->addStockColumn();
        refreshStock();
    }
    lblDate->setText(m_session.workingDate);
    if (m_devices->startCallerId(lblDate->text(), GridMaster))
        cmdNewForm->show();
    m_devices->startCardReader(m_draft.policy().cardReaderOnlyWhenPortNamed);
    prepareStaffGuestControls();
    m_devices->pageByWheel(QList<QTableWidget *>{GridMaster, GridGhaza, FraCaller->GridId} << QList<QTableWidget *>(m_menuLists->GridDaste.begin(), m_menuLists->GridDaste.end()));
}

void FrmSefareshEsayBig::writeDefaults()
{
    if (!m_ready || !m_session.connections.has(db::Role::Scratch))
        return;
    OrderFormStartup(m_session).writeDefaults(
        {m_menuLists->cmbDaste[0]->currentText(), m_menuLists->cmbDaste[1]->currentText(), m_menuLists->cmbDaste[2]->currentText(), cmbSetPrinterPaper->currentText()});
}

void FrmSefareshEsayBig::closeEvent(QCloseEvent *event)
{
    // An order being typed or an invoice being edited is not dropped without
    // the question Undo asks.
    const QString *ask = m_controller.isEdit()                        ? &texts::kAskUndoEdit
                         : m_controller.isNew() && m_draft.hasItems() ? &texts::kAskUndoNew
                                                                      : nullptr;
    if (ask && !ui::Messages::question(*ask)) {
        event->ignore();
        return;
    }
    // Only this window's state goes: another order window keeps its invoice.
    ui::guarded(ui::kBlankLabel, [this] { writeDefaults(); });
    QWidget::closeEvent(event);
}

void FrmSefareshEsayBig::openNewForm()
{
    auto *other = new FrmSefareshEsayBig(m_session, m_orderFormKind);
    if (!other->isReady()) {
        delete other;
        return;
    }
    other->setAttribute(Qt::WA_DeleteOnClose);
    other->setPrintOutput(m_printOutput);
    other->show();
    // 200 twips right of and below this window.
    const int step = logicalDpiX() * 200 / 1440;
    other->move(pos() + QPoint(step, step));
}

// ---------------------------------------------------------------- keys

void FrmSefareshEsayBig::keyPressEvent(QKeyEvent *event)
{
    if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12) {
        runKey(event->key());
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmSefareshEsayBig::runKey(int qtKey)
{
    if (qtKey < Qt::Key_F1 || qtKey > Qt::Key_F12)
        return;
    FraDaryaft->hide();
    ui::guarded(lit(u" KeyDownForm "), [&] {
        switch (commandForKey(qtKey)) {
        case FormCommand::Help: app::shell::showHelpTopic(m_session, kHelpTopic, this); break;
        case FormCommand::NewOrder: newOrder(); break;
        case FormCommand::Edit: editInvoice(); break;
        case FormCommand::Save: saveOrder(); break;
        case FormCommand::Undo: undo(); break;
        case FormCommand::DeleteLine: removeCurrentLine(); break;
        case FormCommand::DeleteInvoice: deleteInvoice(); break;
        case FormCommand::ToggleSettleOnSave: toggleSettleOnSave(); break;
        case FormCommand::CorrectionSave: correctionSave(); break;
        case FormCommand::Print: printInvoice(); break;
        case FormCommand::SettleChosen: settleChosen(); break;
        case FormCommand::Customer: openCustomerRegister(); break;
        case FormCommand::None: break;
        }
    });
}

void FrmSefareshEsayBig::toggleSettleOnSave()
{
    if (!m_session.access.allows(kSettlementFeature, kSettleLevel)) {
        ui::Messages::info(texts::kNoSettleRight);
        return;
    }
    if (!isEntering() && !m_draft.policy().settleToggleInAnyState)
        return;
    // Either the remembered choice flips, or the caption leads: after a
    // settled save it still reads "no settle" while the flag is already off,
    // and a press then turns it off.
    if (m_draft.policy().settleToggleFollowsState)
        m_saveAsSettled = !m_saveAsSettled;
    else
        m_saveAsSettled = cmdTasviyeh->text() == texts::kCapSettle;
    cmdTasviyeh->setText(m_saveAsSettled ? texts::kCapNoSettle : texts::kCapSettle);
}

// ---------------------------------------------------------------- states

void FrmSefareshEsayBig::applyState()
{
    m_newMode = m_controller.isNew();
    m_editMode = m_controller.isEdit();
    setEntryLocked(m_controller.entryLocked());
    const CommandButtons &b = m_controller.buttons();
    cmdNew->setEnabled(b.newOrder);
    cmdEdit->setEnabled(b.edit);
    cmdSabt->setEnabled(b.save);
    cmdEslahi->setEnabled(b.correction);
    cmdUndo->setEnabled(b.undo);
    cmdDel->setEnabled(b.remove);
    cmdPrint->setEnabled(b.print);
    showPaymentState();
}

void FrmSefareshEsayBig::showInvoice(const StoredOrder &o)
{
    const OrderHeader &h = o.record.header;
    const OrderAmounts &a = o.record.amounts;
    m_recalculating = true; // the stored amounts are shown, not recomputed
    // Every box takes the stored value, an empty one included, so nothing of
    // the invoice shown before stays on the screen.
    txtVarNumRecSefaresh->setText(QString::number(h.id));
    lblSabtMablaghCol->setText(formatGrouped(a.linesTotal));
    txtTakhfif->setText(lit(u"0"));
    txtSayerAdd->setText(lit(u"0"));
    txtSabtTakhfif->setText(plainNumber(a.discount));
    CurSayer->setText(plainNumber(a.other));
    CurServies->setText(plainNumber(a.service));
    CurPakage->setText(plainNumber(a.packaging));
    // What is still owed, not the invoice total.
    txtSabtBaghi->setText(plainNumber(a.remaining));
    cmbSabtCode->setEditText(h.subscriptionCode);
    txtAddress->setText(h.address);
    // The print work group stays the one chosen: the stored serving place
    // is the invoice's, shown where a form has a box for it.
    cmbSabtName->setEditText(h.customerName);
    cmbSabtNumMiz->setCurrentText(h.table);
    lblSabtNumSefaresh->setText(QString::number(h.number));
    DescSefaresh->setEditText(h.note);
    txtSabtHamle->setText(plainNumber(a.delivery));
    lblDate->setText(h.date);
    lblMaliyat->setText(formatGrouped(a.tax));
    TedadNafarServise->setEditText(h.persons == 0 ? QString() : plainNumber(h.persons));
    m_draft.pricing.subscriptionCode = h.subscriptionCode;
    showCustomerOfInvoice(o);
    invoiceShown(o);
    m_recalculating = false;
}

void FrmSefareshEsayBig::loadInvoice(qint64 id)
{
    OrderStore store(m_session);
    std::optional<StoredOrder> o = store.load(id);
    m_shown = o;
    if (!o) {
        ui::Messages::refuse(texts::kInvoiceNotFound);
        return;
    }
    showInvoice(*o);
    if (o->record.lines.isEmpty()) {
        ui::Messages::refuse(texts::kInvoiceLinesNotFound);
        return;
    }
    m_draft.setLines(o->record.lines);
    m_draft.typed.discount = o->record.amounts.discount;
    m_draft.typed.other = o->record.amounts.other;
    m_draft.typed.delivery = o->record.amounts.delivery;
    m_draft.typed.service = o->record.amounts.service;
    m_lines->setCurrentRow(-1);
    m_lines->hideEditors();
    showLines();
    m_controller.loaded();
    applyState();
}

void FrmSefareshEsayBig::openInvoiceManager()
{
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(lit(u"frmViewFactor"), m_session, this, {}));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    if (!dialog) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    const qint64 id = w->property("SelectedFactorId").toLongLong();
    if (id <= 0)
        return;
    if (isEntering() && m_draft.hasItems()) {
        ui::Messages::info(texts::kFinishEntryFirst);
        return;
    }
    // An order begun with no line yet is dropped without a question.
    if (isEntering())
        m_controller.undoneNew();
    loadInvoice(id);
}

void FrmSefareshEsayBig::editInvoice()
{
    OrderStore store(m_session);
    // Judged by the row as it is stored now: another workstation may have
    // settled, finalised or deleted it since it was shown.
    if (m_shown && !isEntering()) {
        loadInvoice(m_shown->record.header.id);
        if (!m_shown)
            return;
    }
    if (const auto refusal = store.editRefusal(m_shown ? &*m_shown : nullptr, !lblSabtNumSefaresh->text().isEmpty())) {
        if (*refusal == texts::kNoEditRight)
            ui::Messages::info(*refusal);
        else
            ui::Messages::warning(*refusal);
        return;
    }
    m_controller.editAllowed();
    applyState();
    cmdTasviyeh->setText(texts::kCapSettle);
    m_saveAsSettled = false;
    SSTab1->setCurrentIndex(m_orderFormKind == 2 ? 1 : 0);
}

void FrmSefareshEsayBig::undo()
{
    if (m_controller.isEdit()) {
        if (!ui::Messages::question(texts::kAskUndoEdit))
            return;
        if (m_shown)
            loadInvoice(m_shown->record.header.id);
        m_controller.undoneEdit();
    } else if (m_controller.isNew()) {
        if (!ui::Messages::question(texts::kAskUndoNew))
            return;
        m_draft.clear();
        showLines();
        m_recalculating = true;
        clearOrderFields();
        m_recalculating = false;
        // The grid is empty now: Edit, Print and the payment panel no longer
        // act on the invoice shown before the order was begun.
        m_shown.reset();
        m_controller.undoneNew();
    } else {
        m_controller.undoneIdle();
    }
    txtGrid->hide();
    DescSefareshSub->hide();
    applyState();
}

// ---------------------------------------------------------------- saving

OrderHeader FrmSefareshEsayBig::headerFromBoxes() const
{
    OrderHeader h;
    h.date = lblDate->text();
    h.subscriptionCode = cmbSabtCode->currentText().trimmed();
    h.customerName = cmbSabtName->currentText();
    h.table = cmbSabtNumMiz->currentText();
    h.mealTime = cmbZamanSefaresh->currentText();
    h.persons = reader::amount(TedadNafarServise->currentText(), personsField()).value;
    h.address = txtAddress->text();
    h.note = DescSefaresh->currentText();
    h.servingPlace = cmbSetPrinterPaper->currentText();
    h.withoutCard = m_customerPanel->NoKart->isChecked();
    return h;
}

void FrmSefareshEsayBig::showCurrentPrices()
{
    m_menu->refresh();
    if (m_draft.customerOwnPrice)
        m_draft.contractPrices = loadContractPrices(m_session.main(), m_customerPanel->state.pricedFor);
    recalculate();
}

void FrmSefareshEsayBig::correctionSave()
{
    if (!m_controller.isEdit()) {
        m_correctionMode = false;
        ui::Messages::warning(texts::kCorrectionOnlyInEdit);
        return;
    }
    m_correctionMode = true;
    saveOrder();
}

void FrmSefareshEsayBig::saveOrder()
{
    const bool correction = m_correctionMode;
    // A refused save leaves correction mode off: the next plain save is plain.
    m_correctionMode = false;
    const auto settings = OrderSettings::forUser(m_session, m_session.userCode);
    // The form's checks in its order, with its messages; the core checks them.
    SaveFacts facts;
    facts.code = cmbSabtCode->currentText();
    facts.mealTime = cmbZamanSefaresh->currentText();
    facts.hasLines = m_draft.hasItems();
    facts.date = lblDate->text();
    const auto refused = [&](const QVector<SaveRule> &rules) {
        const auto problem = saveRefusal(rules, settings, facts, m_session.fiscalYear);
        if (!problem)
            return false;
        ui::Messages::warning(problem->message);
        if (QWidget *w = problem->focus.isEmpty() ? nullptr : findChild<QWidget *>(problem->focus))
            w->setFocus();
        if (problem->helpTopic > 0)
            app::shell::showHelpTopic(m_session, problem->helpTopic, this);
        return true;
    };
    if (refused({{SaveCheck::OrderSettings, texts::kNoOrderSettings1 + QChar(13) + texts::kNoOrderSettings2}}))
        return;
    const bool newAfterSave = settings->newOrderAfterSave();
    SaveResult saved;
    if (isEntering()) {
        QVector<SaveRule> header{{SaveCheck::MealTimeBySetting, texts::kMealTimeFirst, lit(u"cmbZamanSefaresh")}};
        if (m_draft.policy().subscriptionCodeRequired)
            header << SaveRule{SaveCheck::SubscriptionCode, texts::kSubscriptionCodeFirst, lit(u"cmbSabtCode")};
        if (refused(header))
            return;
        if (headerRefused())
            return;
        if (cmbSabtCode->currentText().trimmed().isEmpty()) {
            cmbSabtCode->setEditText(lit(u"0"));
            cmbSabtName->setEditText(texts::kNoSubscription);
        }
        if (m_session.settings.flag(lit(u"chk03")))
            m_nextCustomerCode = lit(u"1");
        if (refused({{SaveCheck::Lines, texts::kEmptyOrder},
                     {SaveCheck::FiscalYear, texts::kWrongYear, QString(), kWrongYearHelpTopic}}))
            return;
        if (!customerLookedUpForSave())
            return;
        if (!secondPurchaseAnswered())
            return;
        // Every charge still in its box is read as typed, before the totals
        // rewrite the boxes: "5000o" or "0.5" is refused naming its box, never
        // a charge of 0 or a rounded one.
        for (QLineEdit *b : {txtTakhfif, txtSabtTakhfif, txtSayerAdd, CurSayer, txtSabtHamle, CurPakage, CurServies})
            ui::readBox(b);
        // The stored amounts are what the totals compute from the lines and
        // the typed amounts, never what a box happens to show.
        recalculate();
        // A persons count still in its box counts: refused here, in the box.
        ui::readBox(TedadNafarServise->lineEdit());
        OrderRecord record = m_draft.record(headerFromBoxes());
        // The store refuses figures other than those on screen.
        record.shown = ShownFigures{m_customerPanel->state.pricedFor, m_draft.totals().amounts.payable};
        // Credit, once a day and the open entries are judged inside the save,
        // from the stored rows: the credit label only shows what was looked up.
        OrderStore store(m_session, m_draft.policy());
        store.secondPurchaseAgreedFor = m_customerPanel->state.cardQuestionFor;
        store.openEntries = m_customerPanel->state.pending.ids;
        QString refusal;
        if (refusedWith([&] {
                try {
                    saved = m_controller.isNew() ? store.insert(record, m_saveAsSettled)
                                                 : store.update(*m_shown, record, m_saveAsSettled, correction);
                } catch (const UserRefusal &r) {
                    refusal = r.text();
                    throw;
                }
            })) {
            // An edit refused for a change made elsewhere ends: the invoice
            // is shown as stored now.
            if (m_controller.isEdit() && m_shown && refusal == texts::kChangedElsewhere) {
                m_controller.undoneEdit();
                loadInvoice(m_shown->record.header.id);
            } else if (refusal == texts::kChangedElsewhere) {
                // A new order priced from a menu or contract another
                // workstation changed since: the screen shows the figures
                // the next save stores.
                showCurrentPrices();
            }
            return;
        }
        if (saved.creditLeft && *saved.creditLeft != readNumber(lblEtebar->text()))
            lblEtebar->setText(plainNumber(*saved.creditLeft));
        if (m_controller.isEdit() && m_session.connections.has(db::Role::Scratch))
            ui::guarded(ui::kBlankLabel, [&] { CorrectionBuffer::write(m_session.scratch(), saved.id, saved.correction); });
        orderWritten(saved, m_controller.isEdit());
        m_shown = store.load(saved.id);
        if (m_shown)
            showInvoice(*m_shown);
    }
    m_saveAsSettled = false;
    if (m_draft.policy().settleToggleFollowsState)
        cmdTasviyeh->setText(texts::kCapSettle);
    m_controller.saved();
    applyState();
    if (m_showStock)
        refreshStock();
    if (!chkNoPrint->isChecked() && m_shown)
        printInvoice(true, correction ? &saved.correction : nullptr);
    m_keptDiscountPercent = chkSaveCur->isChecked() ? readNumber(txtTakhfif->text()) : 0;
    m_keptOtherPercent = chkSaveCur->isChecked() ? readNumber(txtSayerAdd->text()) : 0;
    txtGrid->hide();
    DescSefareshSub->hide();
    if (newAfterSave)
        newOrder();
}

// ---------------------------------------------------------------- printing

void FrmSefareshEsayBig::printInvoice(bool fromSave, const QVector<ChangedLine> *correction)
{
    // The invoice of this window: the one it saved or shows, never another window's.
    if (!m_shown)
        return;
    InvoicePrint what;
    what.orderId = m_shown->record.header.id;
    what.workGroup = cmbSetPrinterPaper->currentText();
    what.fromSave = fromSave;
    what.correction = correction != nullptr;
    if (correction)
        what.correctionLines = *correction;
    PrintDispatch dispatch(m_session, printLayouts());
    app::settings::ReportLayoutPrinter engine;
    dispatch.runAndReport(what, m_printOutput ? *m_printOutput : engine);
}

QHash<QString, QString> FrmSefareshEsayBig::printLayouts() const
{
    return PrintDispatch::orderFormLayouts();
}

void FrmSefareshEsayBig::pressWorkGroup(int slot)
{
    if (slot < 1 || slot > int(cmdGroup.size()))
        return;
    // A button without a group empties the box; printing then says so.
    cmbSetPrinterPaper->setEditText(cmdGroup[slot - 1]->text());
    if (isEntering())
        saveOrder();
    else
        printInvoice();
}

// ---------------------------------------------------------------- deleting

void FrmSefareshEsayBig::deleteInvoice()
{
    OrderStore store(m_session);
    if (m_shown && !isEntering())
        m_shown = store.load(m_shown->record.header.id);
    const bool shown = !(cmbSabtName->currentText().isEmpty() && cmbSabtCode->currentText().isEmpty());
    if (const auto refusal = store.deleteRefusal(m_shown ? &*m_shown : nullptr, shown)) {
        if (*refusal == texts::kFinalNoDelete)
            ui::Messages::warning(*refusal);
        else
            ui::Messages::info(*refusal);
        return;
    }
    if (ui::Messages::question(texts::kAskDelete)) {
        // The invoice this window shows, whatever another window did meanwhile.
        if (refusedWith([&] { store.remove(*m_shown); }))
            return;
        m_shown.reset();
    }
    m_recalculating = true;
    clearOrderFields();
    m_recalculating = false;
    m_draft.clear();
    showLines();
    m_controller.deleted();
    applyState();
}

// ---------------------------------------------------------------- stock

void FrmSefareshEsayBig::refreshStock()
{
    for (QTableWidget *grid : m_menuLists->GridDaste) {
        if (grid->columnCount() <= MenuListsPanel::kStockColumn)
            continue;
        QVector<qint32> codes;
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0))
                if (auto code = itemCode(grid->item(r, 0)->text()))
                    codes << *code;
        const auto left = StockRemaining::of(m_session.main(), codes, m_session.workingDate, m_session.fiscalYear.toInt());
        for (int r = 0; r < grid->rowCount(); ++r) {
            const auto code = grid->item(r, 0) ? itemCode(grid->item(r, 0)->text()) : std::nullopt;
            if (!code || !left.contains(*code))
                continue;
            QTableWidgetItem *cell = grid->item(r, MenuListsPanel::kStockColumn);
            if (!cell)
                grid->setItem(r, MenuListsPanel::kStockColumn, cell = new QTableWidgetItem);
            cell->setText(StockRemaining::text(left.value(*code)));
        }
        MenuListsPanel::fit(grid);
    }
}

// ---------------------------------------------------------------- invoice tab

QWidget *FrmSefareshEsayBig::buildInvoiceTab()
{
    auto *tab = new QWidget(this);
    auto *column = new QVBoxLayout(tab);
    // The invoice list, with the payment bar under it.
    auto *list = new QFrame(tab);
    list->setObjectName(QStringLiteral("FraViewFactor"));
    auto *inFrame = new QVBoxLayout(list);
    inFrame->setContentsMargins(0, 0, 0, 0);
    inFrame->addWidget(buildInvoiceList());
    column->addWidget(list, 1);
    // A payment made here shows in the list at once.
    connect(this, &FrmSefareshEsayBig::invoiceMoneyChanged, this,
            [this] { ui::guarded(ui::kBlankLabel, [this] { m_invoiceList->refill(); }); });

    m_payment = new InvoicePaymentBar(m_session, tab);
    m_payment->shownInvoice = [this]() -> const std::optional<StoredOrder> & { return m_shown; };
    m_payment->entering = [this] { return isEntering(); };
    m_payment->runKey = [this](int qtKey) { runKey(qtKey); };
    m_payment->settledHere = [this] { m_saveAsSettled = false; };
    m_payment->paid = [this](qint64 id) { afterPayment(id); };
    m_payment->refusedAsChanged = [this](qint64 id) { showStoredAfterRefusal(id); };
    column->addWidget(m_payment);
    ui::guarded(ui::kBlankLabel, [this] { m_payment->fillTerminals(); });
    showPaymentState();
    return tab;
}

void FrmSefareshEsayBig::showPaymentState()
{
    m_payment->showState(m_shown);
}

void FrmSefareshEsayBig::settleChosen()
{
    m_payment->settle();
}

void FrmSefareshEsayBig::payChosenByCard()
{
    m_payment->payByCard();
}

void FrmSefareshEsayBig::splitChosen()
{
    m_payment->split();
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

} // namespace tarvelo::orders
