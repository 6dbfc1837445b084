/*
 * Runs the classic order form by joining its header, customer, lines, amounts, toolbar and list
 * panels, which reach each other through callbacks set here. m_new and m_edit mark an entry in
 * progress, and m_shown holds the stored order on screen. A save takes the line still in the
 * editor, looks the customer up, prices the order, checks it and hands it to the service; the
 * lists and the order are then read again from the store. Keys typed in the registered boxes come
 * through eventFilter, which turns them into the same button actions.
 */
#include "orders/classic/FrmSefaresh.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/LeaveGuard.h"

#include "app/settings/ReportLayoutPrinter.h"
#include "app/shell/FrmHelp.h"
#include "cash/core/CashBoxes.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "orders/classic/ClassicAmountsPanel.h"
#include "orders/classic/ClassicCommandBar.h"
#include "orders/classic/ClassicCustomerPanel.h"
#include "orders/classic/ClassicHeaderPanel.h"
#include "orders/classic/ClassicLinesPanel.h"
#include "orders/classic/ClassicOrderLists.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/classic/ClassicWidgets.h"
#include "common/ui/Screens.h"
#include "orders/classic/FrmSelect.h"
#include "orders/classic/OrderSettingsTab.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderPricing.h"
#include "orders/core/OrderSettingsTexts.h"
#include "orders/core/OrderTexts.h"
#include "orders/print/PrintDispatch.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariantMap>

namespace tarvelo::orders::classic {

// The print source the layouts are told for this screen.
constexpr int kClassicPrintSource = 1;
// The courier trips of the classic form's invoice.
constexpr int kClassicCourierMode = 1;

// A mode other than 2 counts as 1. Both tabs are built in either mode, and then the constructor
// may stop early in three cases: mode 2, a menu without visible items, and an unknown cash box.
// The last two also set m_ready to false.
FrmSefaresh::FrmSefaresh(Session &session, int mode, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_mode(mode == 2 ? 2 : 1)
    , m_service(session)
    , m_menu(session.main())
{
    setObjectName(lit(u"frmSefaresh"));
    // Escape leaves an order screen as its close box does, asking first.
    ui::closeOnEscape(this);
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *root = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(lit(u"SSTab1"));
    root->addWidget(SSTab1);
    auto *orderTab = new QWidget(this);
    buildOrderTab(orderTab);
    m_settingsTab = new OrderSettingsTab(session, this);

    // The settings tab must have the serving places before clearOrder runs, because clearOrder
    // asks it for the default one.
    m_settingsTab->setServingPlaces(m_customer->fillLists());
    m_grid->fillMenu();
    clearOrder();
    lockOrder(true);
    if (m_mode == 2) {
        SSTab1->addTab(m_settingsTab, texts::kSettingsTab);
        // The order tab had to be built even here, since its customer panel supplies the serving
        // places. It is not added to the tabs, so it is hidden to keep it from showing as a loose
        // child of the form.
        orderTab->hide();
        return;
    }
    SSTab1->addTab(orderTab, texts::kCaption);
    if (m_menu.visibleItemsByName().isEmpty()) {
        ui::Messages::warning(texts::kNoMenu);
        m_ready = false;
        return;
    }
    const auto box = cash::CashBoxes(m_session).byName(m_session.cashBox);
    if (!box) {
        ui::Messages::warning(texts::kWrongCashBox);
        m_ready = false;
        return;
    }
    m_cashBox = box->number;
    // The settings tab needs the settings right at the view level.
    if (m_session.access.allows(kOrderSettingsFeature, 3))
        SSTab1->addTab(m_settingsTab, texts::kSettingsTab);
    else
        m_settingsTab->hide();
    ui::guarded(ui::kBlankLabel, [&] { enterOrderTaking(); });
}

void FrmSefaresh::buildOrderTab(QWidget *tab)
{
    auto *root = new QVBoxLayout(tab);
    m_head = new ClassicHeaderPanel(m_session, this, tab);
    // The callback uses m_customer, which is created further down. That works because the lambda
    // captures the form and reads the member when the button is pressed, not now.
    m_head->openRegister = [this] { m_customer->openCustomerRegister(); };
    m_head->openCourier = [this] { openCourier(); };
    root->addWidget(m_head);

    m_commands = new ClassicCommandBar(tab);
    m_commands->add("New", texts::kNew, texts::kNew, [this] { pressNew(); });
    m_commands->add("Edit", texts::kEdit, texts::kEdit, [this] { pressEdit(); });
    m_commands->add("Update", texts::kUpdate, texts::kUpdate, [this] { pressUpdate(); });
    m_commands->add("Next", texts::kNext, texts::kNext, [this] { pressNext(); });
    m_commands->add("Prev", texts::kPrev, texts::kPrev, [this] { pressPrev(); });
    m_commands->add("Undo", texts::kUndo, texts::kUndo, [this] { pressUndo(); });
    m_commands->add("Del", texts::kDel, texts::kDel, [this] { pressDelete(); });
    m_commands->add("Print", texts::kPrintBtn, texts::kPrintTip, [this] { pressPrint(); });
    root->addWidget(m_commands);

    auto *middle = new QHBoxLayout;
    m_customer = new ClassicCustomerPanel(m_session, tab);
    m_grid = new ClassicLinesPanel(m_menu, tab);
    m_amounts = new ClassicAmountsPanel(m_session, tab);
    m_customer->showDelivery = [this](const QString &text) { m_amounts->showDelivery(text); };
    m_customer->showCredit = [this](const QString &text) { m_amounts->showCredit(text); };
    m_customer->leaveToLines = [this] { m_grid->cmbSabtGridCode->setFocus(); };
    m_customer->openPicker = [this] { openPicker(); };
    m_grid->isEntering = [this] { return isEntering(); };
    m_grid->recalculate = [this] { recalculate(); };
    m_amounts->isEntering = [this] { return isEntering(); };
    m_amounts->recalculate = [this] { recalculate(); };
    m_amounts->payableNow = [this] { return payableNow(); };
    middle->addWidget(m_customer);
    middle->addWidget(m_grid, 2);
    middle->addWidget(m_amounts);
    root->addLayout(middle, 1);

    m_lists = new ClassicOrderLists(m_service, tab);
    m_lists->chosen = [this](int row, bool yearList) { chooseListRow(row, yearList); };
    // The lists ask this before they leave the order shown, and chooseListRow tests the same
    // condition again on its own.
    m_lists->mayChoose = [this] { return !isEntering(); };
    root->addWidget(m_lists, 1);

    // The entry boxes' keys reach the dispatcher; leaving a header box runs its lookup.
    for (QLineEdit *b : m_amounts->chain())
        forward(b, KeyZone::Amounts);
    for (QWidget *w : m_customer->entryBoxes())
        forward(w, KeyZone::Header);
    forward(m_grid->cmbSabtGridCode, KeyZone::LineEditor, true);
    forward(m_grid->cmbSabtGridName, KeyZone::LineEditor, true);
    forward(m_grid->cmbSabtGridTedad, KeyZone::LineEditor);
    forward(m_head->cmbZamanSefaresh, KeyZone::None);
    forward(m_lists->GridMaster, KeyZone::None);
}

// For an editable combo box both the box and its line edit are registered, with the same zone.
// eventFilter looks up the very object an event was sent to, so a line edit left out would have
// its keys ignored.
void FrmSefaresh::forward(QWidget *w, KeyZone zone, bool lettersArmed)
{
    m_forwarding.insert(w, {zone, lettersArmed});
    ui::watchTyping(w, this);
    if (auto *c = qobject_cast<QComboBox *>(w); c && c->lineEdit())
        m_forwarding.insert(c->lineEdit(), {zone, lettersArmed});
}

// Ends with m_started set, or with the toolbar disabled and the order fields still locked from the
// constructor. pressNew relies on m_started, so it can use m_settings without testing it.
void FrmSefaresh::enterOrderTaking()
{
    m_head->showTaker();
    m_settings = OrderSettings::forUser(m_session, m_session.userCode);
    m_settingsTab->showUser(m_session.userCode);
    m_period = ClassicPeriod::of(m_settings ? m_settings->period() : QString(), m_session.workingDate);
    if (!m_settings || !m_period.usable) {
        // Nothing to number by: the form stays open, its fields locked.
        ui::Messages::warning(orders::texts::kNoSettingsPeriod);
        m_commands->disableAll();
        return;
    }
    m_started = true;
    refreshYearList();
    refreshPeriodList(false);
    // periodEmpty speaks of the rows read last, so the period list has to be refreshed before this
    // line.
    m_commands->setState(m_lists->periodEmpty() ? ClassicCommandBar::State::Empty : ClassicCommandBar::State::Browse);
    m_head->readCallerIdSettings();
}

QAction *FrmSefaresh::action(const QString &key) const
{
    return m_commands->action(key);
}

const QVector<OrderLine> &FrmSefaresh::lines() const
{
    return m_grid->lines();
}

int FrmSefaresh::currentLine() const
{
    return m_grid->currentRow();
}

// With wholeYear the period list itself is filled with the year's orders, not the year tab.
// pressUpdate asks for this when the year tab is in front; a later refresh with wholeYear false
// returns to the scope in m_period.
void FrmSefaresh::refreshPeriodList(bool ascending, bool wholeYear)
{
    m_lists->refreshPeriod(m_cashBox, wholeYear ? ClassicPeriod::yearOf(m_session.workingDate) : m_period.scope, ascending);
}

void FrmSefaresh::refreshYearList()
{
    m_lists->refreshYear(m_cashBox);
}

void FrmSefaresh::lockOrder(bool locked)
{
    m_customer->lock(locked);
    m_amounts->lock(locked);
    m_grid->lock(locked);
}

// Empties the panels but leaves m_shown alone. showOrder depends on that, as it loads the order
// first and clears afterwards; a caller that gives up the order has to reset m_shown itself.
void FrmSefaresh::clearOrder()
{
    m_customer->clear(m_settingsTab->defaultServingPlace());
    m_head->clear();
    m_amounts->clear();
    m_grid->clear();
}

// ---------------------------------------------------------------- amounts

void FrmSefaresh::recalculate()
{
    PricingBasis basis;
    const MenuSnapshot &menu = m_menu.snapshot();
    basis.menu = &menu;
    basis.pricing.subscriptionCode = m_customer->cmbSabtCode->currentText();
    // The cached settings are the starting point. The user's own service and tax settings replace
    // them when there are any.
    basis.settings = TotalsSettings::fromCache(m_session.settings);
    if (m_settings) {
        basis.settings.servicePercent = m_settings->servicePercent();
        basis.settings.applyTax = m_settings->applyTax();
        basis.settings.taxPercent = m_settings->taxPercent();
    }
    m_typed = m_amounts->typed();
    // An edit goes on pricing the order as it was stored.
    std::optional<PricedAt> stored;
    // `stored` is declared outside this block because basis.edited points into it and priceOrder
    // reads it below; declared inside, it would be gone by then.
    if (m_edit && m_shown) {
        stored = pricedAtOf(TotalsProfile::Classic, m_shown->row, m_shown->record.lines, basis.settings);
        basis.edited = &*stored;
    }
    // The store prices the order again the same way at the save.
    m_totals = priceOrder(ScreenPolicy::classic(), m_grid->lines(), m_typed, basis);
    // The priced lines go back to the grid, so the lines pressUpdate saves are the ones these
    // totals were worked out from.
    m_grid->takePricedLines(m_totals.lines);
    m_amounts->showTotals(m_totals);
}

double FrmSefaresh::payableNow()
{
    // Prices again first, so an amount just typed counts in the result and m_totals is current for
    // the caller.
    recalculate();
    return m_totals.amounts.payable;
}

// ---------------------------------------------------------------- lines

void FrmSefaresh::choosePrice(int row)
{
    m_grid->choosePrice(row);
}

void FrmSefaresh::writePickedLine(qint32 code, const QString &quantity, double unitPrice)
{
    m_grid->writePickedLine(code, quantity, unitPrice);
}

void FrmSefaresh::openPicker()
{
    // Made at the first use and then kept, so opening it again brings back the same window.
    // closeEvent closes it together with the form.
    if (!m_picker) {
        m_picker = new FrmSelect(m_session, this, this);
        // Placed by the window system beside the order form it would open
        // partly below a 768-pixel screen.
        ui::fitToDesktop(m_picker);
    }
    m_picker->show();
    m_picker->raise();
}

// ---------------------------------------------------------------- keys

bool FrmSefaresh::eventFilter(QObject *watched, QEvent *event)
{
    // A combo box and its line edit are one box: the user's keys and focus
    // reach the combo box, events sent to the line edit itself reach that.
    QObject *box = ui::typedBox(watched);
    // Left by the user, not by a message box taking the focus a while: the
    // warning of a box's check would otherwise leave the box again and warn
    // without end.
    if (ui::leavesTheBox(event) && m_forwarding.contains(watched) && isEntering())
        m_customer->boxLeft(box);
    if (event->type() != QEvent::KeyPress || !m_forwarding.contains(watched))
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const auto [zone, armed] = m_forwarding.value(watched);
    // F7 in the cash box pays what remains, and the key then still goes on to the dispatcher
    // below.
    if (key->key() == Qt::Key_F7 && watched == m_amounts->txtSabtDaryafti)
        m_amounts->payRemainingInCash();
    const KeyPress press = keyPressOf(*key, zone, armed);
    bool acted = false;
    ui::guarded(lit(u" KeyDownForm "), [&] {
        // dispatchKey is asked here whether the press means anything, and dispatch asks it again
        // to carry the actions out, so it has to give the same answer for the same press. `acted`
        // is set before the actions run, so a press counts as handled even if one of them fails.
        const auto actions = dispatchKey(press);
        acted = !actions.isEmpty();
        dispatch(press);
    });
    if (key->key() == Qt::Key_F8 && zone == KeyZone::LineEditor) {
        ui::guarded(ui::kBlankLabel, [&] { m_grid->deleteLine(); });
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The lines panel is offered Enter first; when it does not take the key, the customer
        // panel moves the focus on. In the amounts zone Enter is not swallowed afterwards, so the
        // box may still receive it.
        ui::guarded(ui::kBlankLabel, [&] {
            if (!m_grid->enterPressed(box))
                m_customer->moveOnEnter(box);
        });
        if (zone != KeyZone::Amounts)
            return true;
    }
    if (key->key() == Qt::Key_F12 && m_customer->isCustomerBox(box)) {
        ui::guarded(ui::kBlankLabel, [&] { m_customer->pickCustomer(false); });
        return true;
    }
    // Letters in the item combos are hot keys only: one no item answers to is refused with the sign.
    if (armed && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
        if (auto *w = qobject_cast<QWidget *>(box); w && !(key->modifiers() & Qt::ControlModifier) && !key->text().isEmpty()
                                                    && key->text().at(0).isPrint() && !m_menu.byShortcut(QString(QChar(key->key()))))
            ui::signRefusal(w, ui::texts::refusedKey(ui::boxName(w), key->text()));
        // Handled whether or not an item answered, so the letter is not typed into the combo box.
        return true;
    }
    return acted;
}

void FrmSefaresh::dispatch(const KeyPress &press)
{
    for (const KeyAction &a : dispatchKey(press)) {
        switch (a.kind) {
        case KeyAction::FocusItemCode:
            m_grid->focusCode();
            break;
        case KeyAction::FocusService:
            // A disabled service box is passed over, and the focus stays where it is.
            if (m_amounts->txtSabtServis->isEnabled())
                m_amounts->txtSabtServis->setFocus();
            break;
        case KeyAction::Save:
            pressUpdate();
            break;
        case KeyAction::NewOrder:
            pressNew();
            break;
        case KeyAction::HotKey:
            // A letter adds an item just while an order is being entered. Save needs no such test
            // here, because pressUpdate makes it itself.
            if (!isEntering())
                break;
            if (const MenuItemRow *item = m_menu.byShortcut(a.letter))
                m_grid->enterCode(item->code);
            break;
        }
    }
}

// ---------------------------------------------------------------- toolbar

ClassicHeader FrmSefaresh::header() const
{
    ClassicHeader h;
    m_customer->fillHeader(h);
    // An edit also passes the meal time stored with the order, so the choice can be read against
    // it; a new order passes an empty text.
    h.mealTime = ui::storedChoice(m_head->cmbZamanSefaresh, m_edit && m_shown ? m_shown->record.header.mealTime : QString());
    h.registration = m_head->lblSabtType->text();
    h.otherNote = m_amounts->otherNote();
    return h;
}

void FrmSefaresh::pressNew()
{
    // No period to number by: the form takes no orders.
    if (!m_started)
        return;
    lockOrder(false);
    clearOrder();
    m_new = true;
    m_edit = false;
    // Without a stored order, recalculate prices by the current settings, and Print has nothing to
    // print until the new order is saved.
    m_shown.reset();
    m_commands->setState(ClassicCommandBar::State::Entry);
    // Worked out again for each new order, so that the number is proposed for the session's
    // working date as it is now, not as it was when the form opened.
    m_period = ClassicPeriod::of(m_settings->period(), m_session.workingDate);
    const auto number = m_service.proposedNumber(m_period);
    if (!number) {
        ui::Messages::warning(orders::texts::kNoOrderSettings1 + QChar(13) + orders::texts::kNoOrderSettings2);
        close();
        return;
    }
    m_head->lblSabtNumSefaresh->setText(QString::number(*number));
    m_head->lblSabtType->setText(m_settings->savedAsFinal() ? orders::texts::kFinal : orders::texts::kTemporary);
    m_customer->cmbSabtServ->setEditText(m_settingsTab->defaultServingPlace());
    recalculate();
    m_customer->cmbSabtCode->setFocus();
}

// The tests run from the cheapest to the dearest: the right to edit, an order on screen, then the
// store's questions. The form enters editing after all of them have passed, so a refusal leaves
// the fields locked.
void FrmSefaresh::pressEdit()
{
    const bool shown = !m_customer->nothingShown();
    if (!m_session.access.allows(kOrderFeature, 4)) {
        ui::Messages::info(texts::kNoEditRight);
        return;
    }
    if (!shown || !m_shown) {
        ui::Messages::info(texts::kChooseToEdit);
        return;
    }
    // The edit writes over the order as shown: one another workstation
    // changed since is shown as stored now, and Edit goes no further.
    if (!OrderStore(m_session).unchangedSince(*m_shown)) {
        showStoredAfterRefusal();
        // m_shown is empty here when the order was deleted meanwhile and no other was left to
        // show; the next line would dereference it.
        if (!m_shown)
            return;
        ui::Messages::info(OrderStore(m_session).editRefusal(&*m_shown, true).value_or(orders::texts::kChangedElsewhere));
        return;
    }
    if (const auto refusal = OrderStore(m_session).editRefusal(&*m_shown, true)) {
        ui::Messages::info(*refusal);
        return;
    }
    m_new = false;
    m_edit = true;
    lockOrder(false);
    m_commands->setState(ClassicCommandBar::State::Entry);
    m_grid->openForEdit();
    m_customer->cmbSabtCode->setFocus();
}

bool FrmSefaresh::customerLookedUpForSave()
{
    return m_customer->lookedUpForSave([this] { return payableNow(); });
}

// The order of the steps matters. The editor's line and the customer's lookup come before the
// pricing, because both change it, and the checks come after, so they judge what will be stored. A
// step that refuses up to checkSave returns with the entry still open, so the user can correct it
// and save again.
void FrmSefaresh::pressUpdate()
{
    if (!isEntering() || !m_settings)
        return;
    // The line still in the line editor is part of the order shown.
    if (!m_grid->takeEditorLine())
        return;
    if (!customerLookedUpForSave())
        return;
    recalculate();
    // What is still in a box counts: refused here, in the box, naming it.
    ui::readBox(m_customer->txtSabtTedad);
    m_amounts->readBoxes();
    if (const auto problem = checkSave(*m_settings, header(), m_grid->lines(), m_session.workingDate, m_session.fiscalYear)) {
        ui::Messages::warning(problem->message);
        // problem->focus is a control's object name from the rules in checkSave. Renaming a
        // control without changing the rule would lose the jump without any error.
        if (QWidget *w = findChild<QWidget *>(problem->focus))
            w->setFocus();
        // Of the rules in checkSave, the one for the fiscal year carries a help topic.
        if (problem->helpTopic > 0)
            app::shell::showHelpTopic(m_session, problem->helpTopic, this);
        return;
    }
    OrderRecord record = ClassicOrderService::record(header(), m_grid->lines(), m_totals.amounts, m_session.workingDate);
    record.typed = TypedEntry{m_typed, false};
    // The store refuses figures other than those on screen.
    record.shown = ShownFigures{m_customer->pricedFor(), m_totals.amounts.payable, m_customer->lookedUp()};
    SaveResult saved;
    try {
        // A null pointer makes the service insert a new order. An edit passes the order as it was
        // read, which the store needs to notice a change made since.
        saved = m_service.save(record, header(), m_edit ? &*m_shown : nullptr);
    } catch (const UserRefusal &r) {
        if (r.text() == orders::texts::kCustomerChanged) {
            // The customer as the register holds him now, and the amounts
            // for him: the next save stores what is shown.
            ui::Messages::warning(r.text());
            m_customer->lookUpByCode(true);
            recalculate();
            return;
        }
        // An edit of an invoice another workstation changed since it was
        // shown ends: the invoice is shown as stored now.
        if (m_edit && m_shown && (r.text() == orders::texts::kChangedElsewhere || r.text() == orders::texts::kInvoiceNotFound)) {
            ui::Messages::warning(r.text());
            // Ended before the order is shown again, so the reloaded order is browsed and not
            // taken for an entry in progress.
            m_new = m_edit = false;
            showStoredAfterRefusal();
            m_grid->showEditor(false);
            lockOrder(true);
            return;
        }
        // Other refusals go on to the caller with m_new and m_edit unchanged, so the entry stays
        // open.
        throw;
    }
    // Remembered because the next line clears the flag, and the follow-up order below is opened
    // after a new order but not after an edit.
    const bool wasNew = m_new;
    // Cleared before the lists are read again, as chooseListRow ignores rows while an order is
    // being entered.
    m_new = m_edit = false;
    m_customer->showSavedId(saved.id);
    m_commands->setState(ClassicCommandBar::State::Browse);
    refreshPeriodList(false, m_lists->yearShown());
    refreshYearList();
    m_lists->moveTo(saved.id);
    showOrder(saved.id);
    m_grid->showEditor(false);
    // The customer's entries the edit no longer carries are his again: said.
    if (const QString reopened = reopenedNotice(saved.reopened); !reopened.isEmpty())
        ui::Messages::info(reopened);
    // Prints the order showOrder has just loaded. It has to come before pressNew, which resets
    // m_shown and would leave nothing to print.
    if (m_customer->printsOnSave())
        printShown(true);
    if (m_settings->newOrderAfterSave() && wasNew)
        pressNew();
    else
        lockOrder(true);
}

void FrmSefaresh::showOrder(qint64 id, bool fromYearList)
{
    // An order that is no longer stored leaves m_shown empty and the form blank, so callers can
    // test m_shown afterwards.
    m_shown = m_service.load(id);
    clearOrder();
    if (!m_shown)
        return;
    const OrderHeader &h = m_shown->record.header;
    const QSqlRecord &row = m_shown->row;
    m_head->showStored(h.number, h.time, h.mealTime, row.value(lit(u"TypeSabt")).toString());
    // A stored order shows the amounts it was saved with.
    m_amounts->showStored(m_shown->record.amounts, row.value(lit(u"txtDescSayer")).toString());
    m_customer->showStored(*m_shown, fromYearList);
    m_grid->showStored(m_shown->record.lines);
}

// Brings the form back in line with the store after a refusal. An order that still exists is
// loaded again; one that is gone gives way to the first of the period, or to a blank form. The
// load in the condition just tests that the order exists, and showOrder reads it again.
void FrmSefaresh::showStoredAfterRefusal()
{
    const qint64 id = m_shown ? m_shown->record.header.id : 0;
    if (id > 0 && m_service.load(id)) {
        showOrder(id);
        m_commands->setState(ClassicCommandBar::State::Browse);
        return;
    }
    // Deleted meanwhile: the lists lose it.
    m_shown.reset();
    refreshPeriodList(true);
    refreshYearList();
    showFirstOrNothing();
}

void FrmSefaresh::showFirstOrNothing()
{
    if (const auto first = m_lists->first()) {
        showOrder(*first);
        m_commands->setState(ClassicCommandBar::State::Browse);
    } else {
        clearOrder();
        m_shown.reset();
        m_commands->setState(ClassicCommandBar::State::Empty);
    }
}

void FrmSefaresh::chooseListRow(int row, bool yearList)
{
    // Refreshing or moving a list can change its current row, so a row is ignored during an entry
    // and cannot replace what is being typed.
    if (isEntering())
        return;
    const auto id = m_lists->take(row, yearList);
    if (!id)
        return;
    showOrder(*id, yearList);
    // The toolbar's state follows the period list, which may be empty while the year has orders,
    // so Print is enabled here for the order just shown.
    if (yearList)
        action(lit(u"Print"))->setEnabled(true);
}

void FrmSefaresh::pressNext()
{
    // Where the list gives no further order, the one on screen stays.
    if (const auto id = m_lists->next())
        showOrder(*id);
}

void FrmSefaresh::pressPrev()
{
    if (const auto id = m_lists->previous())
        showOrder(*id);
}

void FrmSefaresh::pressUndo()
{
    if (!ui::Messages::question(texts::kAskUndo)) {
        lockOrder(true);
        return;
    }
    m_new = m_edit = false;
    // Read lowest number first, so showFirstOrNothing lands on the lowest: of orders 5, 6 and 7 it
    // shows 5. After a save the list is read the other way round and starts at 7.
    refreshPeriodList(true);
    showFirstOrNothing();
    lockOrder(true);
}

void FrmSefaresh::pressDelete()
{
    if (!m_session.access.allows(kOrderFeature, AccessLevels::kFull)) {
        ui::Messages::info(texts::kNoDeleteRight);
        return;
    }
    if (m_customer->nothingShown() || !m_shown) {
        ui::Messages::info(texts::kChooseToDelete);
        return;
    }
    // Asked before the question, so the user does not confirm a deletion the store would turn
    // down. remove may still refuse, since the order can change while the question is open.
    if (const auto refusal = OrderStore(m_session).deleteRefusal(&*m_shown, true)) {
        ui::Messages::info(*refusal);
        return;
    }
    if (!ui::Messages::question(texts::kAskDelete))
        return;
    try {
        // The order as shown: one another workstation changed or deleted
        // since is refused, then shown as stored now.
        m_service.remove(*m_shown);
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        showStoredAfterRefusal();
        return;
    }
    m_shown.reset();
    refreshPeriodList(true);
    refreshYearList();
    showFirstOrNothing();
}

void FrmSefaresh::pressPrint()
{
    printShown(false);
}

void FrmSefaresh::printShown(bool fromSave)
{
    // A new order being entered has no stored order behind it, so there is nothing to print yet.
    if (!m_shown)
        return;
    InvoicePrint what;
    what.orderId = m_shown->record.header.id;
    what.fromSave = fromSave;
    PrintDispatch dispatch(m_session, app::settings::layoutsFor(app::settings::PrintScreen::Classic), kClassicPrintSource);
    // This user's routes of every work group; other users' printers are theirs.
    dispatch.routes = app::settings::PrintWalkRequest::Routes::UserAllGroups;
    app::settings::ReportLayoutPrinter engine;
    // m_printOutput, when set, takes the place of the layout printer. The local engine lives until
    // the call returns.
    dispatch.runAndReport(what, m_printOutput ? *m_printOutput : engine);
}

void FrmSefaresh::openCourier()
{
    if (m_customer->cmbSabtName->currentText().isEmpty()) {
        ui::Messages::warning(texts::kCourierNoName);
        return;
    }
    // The courier collects what the customer pays, not the total before the discount.
    double payable = 0;
    // During an entry the amount is priced afresh from the boxes; otherwise it is the one stored
    // with the order. With neither, 0 is sent.
    if (isEntering())
        payable = payableNow();
    else if (m_shown)
        payable = m_shown->record.amounts.payable;
    // A new order has no identity yet and sends 0. The date and number are the texts on the
    // labels, so for a new order the number is still the proposed one.
    const QVariantMap request{{lit(u"PeykFormMode"), kClassicCourierMode},
                              {lit(u"IdSefaresh"), m_shown && !m_new ? m_shown->record.header.id : 0},
                              {lit(u"DateSefaresh"), m_head->lblDate->text()},
                              {lit(u"NumberSefaresh"), m_head->lblSabtNumSefaresh->text()},
                              {lit(u"NameMoshtari"), m_customer->cmbSabtName->currentText()},
                              {lit(u"CodeMoshtari"), m_customer->cmbSabtCode->currentText()},
                              {lit(u"AddressMoshtari"), m_customer->lblSabtAddress->text()},
                              {lit(u"Mablagh"), plainNumber(payable)}};
    runScreen(m_session, lit(u"frmPeyk"), this, request);
}

void FrmSefaresh::closeEvent(QCloseEvent *event)
{
    // What is typed into an order not yet saved, its header or its lines, is not dropped without asking.
    if (isEntering() && (m_grid->hasLines() || m_grid->editorHoldsALine() || m_customer->typed()) && !ui::Messages::question(texts::kAskUndo)) {
        event->ignore();
        return;
    }
    // Order settings being typed go only as the settings tab's Undo lets them go.
    if (m_settingsTab && m_settingsTab->isPending()) {
        ui::guarded(ui::kBlankLabel, [this] { m_settingsTab->pressUndo(); });
        // Still pending means the settings tab kept its changes, so the form stays open.
        if (m_settingsTab->isPending()) {
            event->ignore();
            return;
        }
    }
    // Reached once nothing objects to closing. Clearing the flags earlier would end the entry even
    // when the user chose to stay.
    m_new = m_edit = false;
    if (m_picker)
        m_picker->close();
    event->accept();
}

} // namespace tarvelo::orders::classic
