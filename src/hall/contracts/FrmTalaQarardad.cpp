/*
 * Runs the entry, change, removal and listing of hall contracts, with the panels holding the boxes
 * and this form holding the state between them. The new and edit modes, the open contract's id,
 * the id last shown and the version read with it decide what a save writes and against what it is
 * checked. Data goes from the stored record through showContract() into the panels and comes back
 * through recordFromBoxes(). Leaving a box in entry prices the contract again. The toolbar state
 * and the locking of the boxes are set separately, so each command that changes mode must do both.
 */
#include "hall/contracts/FrmTalaQarardad.h"
#include "hall/common/ShownContract.h"
#include "common/text/Literal.h"
#include "hall/common/ShownRecord.h"
#include "hall/contracts/ContractBookingPanel.h"
#include "hall/contracts/ContractListPanel.h"
#include "hall/contracts/ContractMenuPanel.h"
#include "hall/contracts/ContractPricingPanel.h"
#include "hall/contracts/ContractPrintBar.h"
#include "hall/contracts/ContractStatusBar.h"
#include "hall/contracts/ContractWidgets.h"
#include "hall/contracts/DayBookingsBox.h"
#include "hall/contracts/TimeSlotsPanel.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallLists.h"
#include "hall/core/HallTexts.h"

#include "app/shell/ScreenPresenter.h"
#include "cash/ui/Pickers.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/Picks.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace tarvelo::hall {

QVector<QPair<QString, QStringList>> FrmTalaQarardad::printFormats() { return ContractPrintBar::printFormats(); }

// The order matters: the panels are built first, nameControls() then copies their widget pointers,
// wire() connects through those copies, and load() fills the finished form.
FrmTalaQarardad::FrmTalaQarardad(Session &session, int mode, qint64 contractId, QWidget *parent)
    : QWidget(parent), m_session(session), m_contracts(session)
{
    setObjectName(lit(u"FrmTalaQarardad"));
    // Closing the form deletes it, so it has to be created with new, and a pointer kept to it
    // dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kContractCaption);
    // A contract or menu line being typed is dropped only once the user says so.
    ui::guardByUndo(this, {{[this] { return m_newMode || m_editMode; }, [this] { ui::guarded(ui::kBlankLabel, [this] { undoContract(); }); }}});
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    QWidget *entry = buildEntryTab(SSTab1);
    contractList = new ContractListPanel(session, this, SSTab1);
    // The entry must be tab 0 and the list tab 1: setToolbar() and the handler of the tab change
    // go by these indexes.
    SSTab1->addTab(entry, lit(u"ايجاد قرارداد"));
    SSTab1->addTab(contractList, lit(u"مديريت قراردادها"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    // The time-slot panel opens over the form's far side (placeTimeSlots),
    // never under it: below the contract it fell off a 768-pixel screen.
    timeSlots = new TimeSlotsPanel(session, this);
    nameControls();
    // Lists size to a few letters, not to their longest entry, so the form fits a small screen.
    for (QComboBox *c : findChildren<QComboBox *>()) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
    }
    wire();
    ui::guarded(ui::kBlankLabel, [&] { load(mode, contractId); });
}

// ------------------------------------------------------------------ building

QWidget *FrmTalaQarardad::buildEntryTab(QWidget *tabs)
{
    auto *tab = new QWidget(tabs);
    // The contract's boxes: the booking beside its amounts, its status and the toolbar under both.
    SSFrame6 = ui::named(new QGroupBox(tab), "SSFrame6");
    booking = new ContractBookingPanel(m_session, SSFrame6);
    pricing = new ContractPricingPanel(SSFrame6);
    status = new ContractStatusBar(SSFrame6);
    tlbQarar = new ui::RecordToolbar(ui::RecordToolbar::standardButtons(), SSFrame6);
    tlbQarar->setObjectName(lit(u"tlbQarar"));
    tlbQarar->byKey(lit(u"Undo"))->setToolTip(lit(u"لغو تغييرات"));
    auto *boxes = new QGridLayout(SSFrame6);
    boxes->addWidget(booking, 0, 0);
    boxes->addWidget(pricing, 0, 1);
    boxes->addWidget(status, 1, 0, 1, 2);
    boxes->addWidget(tlbQarar, 2, 0, 1, 2);
    // The two halves share the frame's width, as the columns of one grid did.
    boxes->setColumnStretch(0, 1);
    boxes->setColumnStretch(1, 1);

    menuLines = new ContractMenuPanel(m_session, this, tab);
    printBar = new ContractPrintBar(m_session, this, tab);
    dayBookings = new DayBookingsBox(tab);
    auto *side = new QVBoxLayout;
    side->addWidget(menuLines);
    side->addWidget(printBar);
    side->addWidget(dayBookings);
    side->addStretch();
    auto *tabLayout = new QHBoxLayout(tab);
    // The factors share the width 3 to 2 between the contract's boxes and the side column: of 1000
    // free pixels about 600 go to the boxes, as far as the minimum sizes allow.
    tabLayout->addWidget(SSFrame6, 3);
    tabLayout->addLayout(side, 2);
    return tab;
}

// These are second pointers to widgets the panels own, taken once. They give the form and its
// callers one flat set of names. A panel that replaced a widget later would leave the copy here
// pointing at the old one, so every panel must exist before this runs.
void FrmTalaQarardad::nameControls()
{
    const ContractBookingPanel &b = *booking;
    NumQar = b.NumQar, DateEmza = b.DateEmza, DateQar = b.DateQar, TimeAz = b.TimeAz, TimeTa = b.TimeTa, TarafQar = b.TarafQar;
    R_CodeTaraf = b.R_CodeTaraf, Tedad = b.Tedad, DescQar = b.DescQar, lblRoze = b.lblRoze;
    SelectMenu = b.SelectMenu, NameMarasem = b.NameMarasem, NameTalar = b.NameTalar, NoeMarasem = b.NoeMarasem;
    cmdNum = b.cmdNum, cmdDate = b.cmdDate, cmdDateEmza = b.cmdDateEmza, cmdHourAz = b.cmdHourAz, cmdHourTa = b.cmdHourTa;
    cmdName = b.cmdName, cmdDateView = b.cmdDateView, cmdTimeMarasem = b.cmdTimeMarasem;

    optVaze1 = status->optVaze1, optVaze2 = status->optVaze2, optVaze3 = status->optVaze3;
    chkPishF = status->chkPishF, chkEslahiyeh = status->chkEslahiyeh, MatneQar = status->MatneQar;

    const ContractPricingPanel &p = *pricing;
    MablaqInter = p.MablaqInter, MablaqSrevice = p.MablaqSrevice, MablaqSayer = p.MablaqSayer, DarsadService = p.DarsadService;
    MablaqPazirayee = p.MablaqPazirayee, DarsadPishbini = p.DarsadPishbini, MablaghPishbini = p.MablaghPishbini;
    MablaqTakhfif = p.MablaqTakhfif, MablaqTakhfifPer = p.MablaqTakhfifPer, MablaqTakhfifCo = p.MablaqTakhfifCo, MablaqCol = p.MablaqCol;
    Maliyat3 = p.Maliyat3, MablaqGhbelP = p.MablaqGhbelP, MablaqPish = p.MablaqPish, MablaghDaryafti = p.MablaghDaryafti;
    MablaghMarjoee = p.MablaghMarjoee, MablaqMandeh = p.MablaqMandeh, chkMaliyat3Calc = p.chkMaliyat3Calc;
    cmdRadirada = p.cmdRadirada, cmdMabalegh = p.cmdMabalegh;

    const ContractMenuPanel &m = *menuLines;
    // SSFrame5 is the menu panel itself, so disabling it while the time slots are open closes the
    // menu lines as a whole.
    SSFrame5 = menuLines, FraMenu = m.FraMenu, GridMenu = m.GridMenu, GridSelectMenu = m.GridSelectMenu;
    txtName = m.txtName, txtTedad = m.txtTedad, txtDarsad = m.txtDarsad, txtCode = m.txtCode, txtId = m.txtId;
    txtSearchSelectMenu = m.txtSearchSelectMenu, cmdNew = m.cmdNew, cmdEdit = m.cmdEdit, cmdSabt = m.cmdSabt, CmdDel = m.CmdDel;
    cmdUndo = m.cmdUndo, cmdInsertMenu = m.cmdInsertMenu, cmdSelect = m.cmdSelect, cmdViewMenu = m.cmdViewMenu, cmdMenu = m.cmdMenu;

    cmbFormat = printBar->cmbFormat, chkNoCur = printBar->chkNoCur, cmdPrintQarar = printBar->cmdPrintQarar, cmdTaghvim = printBar->cmdTaghvim;
    FraDateView = dayBookings, GridDateView = dayBookings->GridDateView, cmdClose = dayBookings->cmdClose;

    const TimeSlotsPanel &t = *timeSlots;
    FraTime = timeSlots, GridTime = t.GridTime, NameZaman = t.NameZaman, TimeStart = t.TimeStart, TimeEnd = t.TimeEnd;
    cmdNewT = t.cmdNewT, cmdEditT = t.cmdEditT, cmdSabtT = t.cmdSabtT, cmdDelT = t.cmdDelT, cmdCloseT = t.cmdCloseT;

    const ContractListPanel &l = *contractList;
    txtDateAz = l.txtDateAz, txtDateTa = l.txtDateTa, txtDateEmzaAz = l.txtDateEmzaAz, txtDateEmzaTa = l.txtDateEmzaTa;
    R_Tarafe = l.R_Tarafe, txtTarraf = l.txtTarraf, cmdTaraf = l.cmdTaraf, cmdPrintRep = l.cmdPrintRep;
    cmdTalar = l.cmdTalar, cmbMenu = l.cmbMenu, cmbMarasem = l.cmbMarasem, cmbSarfe = l.cmbSarfe, cmbRepGh = l.cmbRepGh;
    opt1 = l.opt1, opt2 = l.opt2, opt3 = l.opt3, opt4 = l.opt4, optPQ = l.optPQ, optQ = l.optQ, optAll = l.optAll;
    chkVadieh = l.chkVadieh, tblGhFilter = l.tblGhFilter, GridView = l.GridView;
}

void FrmTalaQarardad::wire()
{
    // The key is copied into the handler, because the loop's own variable is gone by the time the
    // button is pressed.
    for (const QString key : {lit(u"New"), lit(u"Edit"), lit(u"Update"), lit(u"Undo"), lit(u"Del")})
        connect(tlbQarar->byKey(key), &QAction::triggered, this, [this, key] { pressToolbar(key); });
    auto click = [this](QPushButton *b, std::function<void()> handler) {
        connect(b, &QPushButton::clicked, this, [handler] { ui::guarded(ui::kBlankLabel, handler); });
    };
    click(cmdNum, [this] { proposeNumber(); });
    click(cmdName, [this] { pickParty(); });
    click(cmdDateView, [this] { showDayBookings(); });
    click(cmdRadirada, [this] { openServices(); });
    click(cmdMabalegh, [this] { openReceipts(); });
    click(cmdTimeMarasem, [this] { openTimeSlots(); });
    // The slots may have changed: the slot box offers them as stored now.
    timeSlots->closed = [this] {
        booking->fillSlotNames();
        // Opens again the two frames that openTimeSlots() disabled; without this the contract
        // could not be used after the slot panel closes.
        SSFrame6->setEnabled(true);
        SSFrame5->setEnabled(true);
    };
    // Built anew at each call, so the menu panel gets the contract, package and version of that
    // moment and not those from when the form was wired.
    menuLines->context = [this] { return MenuLineContext{m_openId, SelectMenu->currentText(), NumQar->text(), m_loaded}; };
    menuLines->guests = [this] { return checks::typed(Tedad->text(), texts::kGuestsBox, figures::Kind::HallQuantity); };
    printBar->printValue = [this] { return printValue(); };
    contractList->openContract = [this](const ContractRecord &listed) { showListed(listed); };
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        // The list is read again on each change to its tab, so it takes in what was saved on the
        // entry tab since the last visit.
        if (index == 1)
            ui::guarded(ui::kBlankLabel, [this] { contractList->fillContractList(); });
    });
    // Leaving an amount box recomputes; leaving the guest count prices the menu first.
    for (QLineEdit *e : pricing->recomputingBoxes())
        ui::onLeavingBox(e, [this] {
            // Outside entry the boxes hold stored amounts, and passing through them must not
            // recompute these.
            if (m_newMode || m_editMode)
                ui::guarded(ui::kBlankLabel, [this] { calcContractAmounts(); });
        });
    // A package chosen after the guest count is priced for them at once.
    ui::onPicked(SelectMenu, [this] {
        if (m_newMode || m_editMode)
            ui::guarded(ui::kBlankLabel, [this] { priceGuests(); });
    });
    // A count left as the contract holds it (or as last priced) keeps the
    // menu and entrance amounts stored with it.
    ui::onLeavingBox(Tedad, [this] {
        // With 300 guests shown, leaving the box at 300 does nothing, while typing 350 prices the
        // package for 350.
        if ((m_newMode || m_editMode) && !ui::leftAsShown(Tedad))
            ui::guarded(ui::kBlankLabel, [this] { priceGuests(); });
    });
    // Enter moves on in the order of the boxes.
    setTabOrder(NumQar, DateEmza);
    setTabOrder(DateEmza, DateQar);
    setTabOrder(DateQar, SelectMenu);
    setTabOrder(SelectMenu, NameMarasem);
    setTabOrder(NameMarasem, NameTalar);
    setTabOrder(NameTalar, NoeMarasem);
    setTabOrder(NoeMarasem, cmdName);
    // The chain is broken on purpose between cmdName and Tedad: pickParty() moves the focus to
    // Tedad itself once the picker has closed.
    setTabOrder(Tedad, MablaqInter);
    setTabOrder(MablaqInter, MablaqSrevice);
    setTabOrder(MablaqSrevice, DarsadService);
    setTabOrder(DarsadService, MablaqPazirayee);
    setTabOrder(MablaqPazirayee, DarsadPishbini);
    setTabOrder(DarsadPishbini, MablaghPishbini);
    setTabOrder(MablaghPishbini, MablaqTakhfif);
    setTabOrder(MablaqTakhfif, MablaqTakhfifPer);
    setTabOrder(MablaqTakhfifPer, MablaqTakhfifCo);
    setTabOrder(MablaqTakhfifCo, Maliyat3);
    setTabOrder(Maliyat3, MablaghMarjoee);
    setTabOrder(MablaghMarjoee, optVaze1);
    ui::enterMovesNext(SSFrame6);
    ui::enterMovesNext(contractList);
}

// ------------------------------------------------------------------- opening

void FrmTalaQarardad::load(int mode, qint64 contractId)
{
    // Halls and packages are read once and given to both tabs, so the entry boxes and the list
    // filter offer the same names.
    const HallLists lists(m_session);
    const QStringList halls = lists.halls(), packages = lists.packages();
    contractList->prepare(m_session.fiscalYear, halls, packages);
    booking->fillLists(halls, packages);
    booking->fillSlotNames();
    // The form starts empty and locked, in the Empty state. If the contract asked for is not
    // found, the refusal below leaves it like that, with New still on offer.
    clearFields();
    lockFields();
    cmdRadirada->setEnabled(false);
    cmdMabalegh->setEnabled(false);
    menuLines->browseButtons(true);
    setToolbar(ToolbarState::Empty);
    if (mode == OpenContract) {
        const auto c = m_contracts.load(contractId);
        SSTab1->setCurrentIndex(0);
        if (!c)
            throw UserRefusal(texts::kContractGone);
        // Set before the contract is shown, because later saves, reloads and the service and
        // receipt windows work on this id and not on the one shown in the boxes.
        m_openId = c->id;
        showContract(*c);
        setToolbar(ToolbarState::Showing);
        return;
    }
    SSTab1->setCurrentIndex(0);
    const auto vat = m_contracts.vatByDefault();
    // Without the settings there is no default to apply, so the VAT tick stays as clear() left it
    // and the form stays open.
    if (!vat) {
        ui::Messages::warning(texts::kNoOrderSettings1 + QLatin1Char('\r') + texts::kNoOrderSettings2);
        return;
    }
    chkMaliyat3Calc->setChecked(*vat);
}

// ---------------------------------------------------------- the boxes

void FrmTalaQarardad::setToolbar(ToolbarState state)
{
    // Empty offers New. Showing offers New, Edit and Del. Editing offers Update and Undo and
    // closes the list tab.
    m_state = state;
    tlbQarar->byKey(lit(u"Del"))->setEnabled(state == ToolbarState::Showing);
    tlbQarar->byKey(lit(u"Undo"))->setEnabled(state == ToolbarState::Editing);
    tlbQarar->byKey(lit(u"Update"))->setEnabled(state == ToolbarState::Editing);
    tlbQarar->byKey(lit(u"Edit"))->setEnabled(state == ToolbarState::Showing);
    tlbQarar->byKey(lit(u"New"))->setEnabled(state != ToolbarState::Editing);
    // With the list closed during entry, the user cannot pick another contract over the one being
    // typed.
    SSTab1->setTabEnabled(1, state != ToolbarState::Editing);
}

void FrmTalaQarardad::lockFields()
{
    booking->setEntering(false);
    pricing->setEntering(false);
    status->setEntering(false);
}

void FrmTalaQarardad::unlockFields()
{
    booking->setEntering(true);
    pricing->setEntering(true);
    status->setEntering(true);
}

// Also forgets the version and the package read, which belong to the values being cleared. The
// modes and both ids are left to the caller: undoContract() and showStored() still need m_openId
// after this to load the contract again.
void FrmTalaQarardad::clearFields()
{
    m_loaded.reset();
    m_package.reset();
    booking->clear();
    pricing->clear();
    status->clear();
}

// The record and the version come in together and must belong to the same read or write, since the
// next update or removal is checked against the version kept here.
void FrmTalaQarardad::showContract(const ContractRecord &c, const db::Loaded &loaded)
{
    m_loaded = loaded;
    m_package.reset(); // the stored amounts, no package's read
    // A menu line being typed belongs to the contract it was begun on.
    if (c.id != m_shownId)
        menuLines->reset();
    else
        menuLines->clearLines();
    // Changed after the comparison above, which needs the earlier id. Showing contract 12 again
    // after its save clears the lines alone; going from 12 to 15 resets the whole menu panel.
    m_shownId = c.id;
    booking->show(c);
    pricing->show(c);
    status->show(c);
}

// Gathers the contract from the three panels. It stops with a refusal when an amount box holds a
// typo, so callers must not have changed anything before it. A new contract carries the id 0,
// whatever was open before.
ContractRecord FrmTalaQarardad::recordFromBoxes() const
{
    ContractRecord c;
    c.id = m_newMode ? 0 : m_openId;
    booking->read(c);
    pricing->read(c);
    status->read(c);
    return c;
}

// Prices what the boxes hold now and writes the results back into the amounts panel. The typed
// record goes along, so that the panel can set the results against what was typed. If the settings
// are missing the boxes keep their figures.
void FrmTalaQarardad::calcContractAmounts()
{
    const ContractRecord typed = recordFromBoxes();
    const auto amounts = m_contracts.price(typed);
    if (!amounts) {
        ui::Messages::warning(texts::kNoOrderSettings1 + QLatin1Char('\n') + texts::kNoOrderSettings2);
        return;
    }
    pricing->showAmounts(*amounts, typed);
}

// Prices the chosen package for the guest count and then the whole contract. A count of zero or
// less changes nothing and is not marked as shown, so leaving the box again tries once more.
// Without a package the contract is still recomputed.
void FrmTalaQarardad::priceGuests()
{
    const double guests = checks::typed(Tedad->text(), texts::kGuestsBox, figures::Kind::HallQuantity);
    if (guests <= 0)
        return;
    // From here on this count is the one last priced, so passing through the box again does not
    // overwrite a menu or entrance amount typed by hand since.
    ui::markShown(Tedad);
    if (!SelectMenu->currentText().isEmpty()) {
        const auto package = m_contracts.readPackage(SelectMenu->currentText());
        pricing->applyPackage(package ? std::optional(package->prices) : std::nullopt, guests);
        // Cleared before the new read is kept, so a package that is no longer stored leaves
        // nothing behind for the save.
        m_package.reset();
        if (package) {
            // The amounts are read back from the boxes and not taken from the prices.
            // appliedToSave() compares them with figures read the same way, so formatting and
            // rounding in the boxes cannot make an untouched amount look changed.
            ContractRecord applied;
            pricing->read(applied);
            m_package = AppliedPackage{SelectMenu->currentText(), applied.menuAmount, applied.entrance, package->applied};
        }
    }
    calcContractAmounts();
}

// Tells the save which package read the amounts rest on. If the package priced the menu at 5000
// and the user then typed 4800, the amount is the user's own and the result is empty; left at
// 5000, with the same package and entrance, the read goes along and a package changed since is
// refused.
QVector<db::AppliedRow> FrmTalaQarardad::appliedToSave(const ContractRecord &typed) const
{
    if (!m_package || typed.menu != m_package->name || typed.menuAmount != m_package->menuAmount || typed.entrance != m_package->entrance)
        return {};
    return {m_package->read};
}

void FrmTalaQarardad::chooseSlot(const QString &name) { booking->chooseSlot(name); }

// ------------------------------------------------------------------- toolbar

void FrmTalaQarardad::pressToolbar(const QString &key)
{
    ui::guarded(lit(u" Toolbar1_ButtonClick "), [&] {
        if (key == lit(u"New"))
            newContract();
        else if (key == lit(u"Edit"))
            editContract();
        else if (key == lit(u"Update"))
            saveContract();
        else if (key == lit(u"Undo"))
            undoContract();
        else if (key == lit(u"Del"))
            deleteContract();
    });
}

// The question about unfinished entry comes first, so a refusal there leaves the contract, its
// modes and its menu lines untouched.
void FrmTalaQarardad::newContract()
{
    if (!ui::mayOpenAnother(this))
        return;
    clearFields();
    unlockFields();
    m_newMode = true;
    m_editMode = false;
    m_openId = m_shownId = 0; // no stored contract: no other contract's services or lines
    menuLines->reset();
    NumQar->setFocus();
    setToolbar(ToolbarState::Editing);
    cmdViewMenu->setEnabled(false);
}

// The boxes are not read again. The version kept in m_loaded is still the one from when the
// contract was shown, and the save is checked against it.
void FrmTalaQarardad::editContract()
{
    unlockFields();
    m_editMode = true;
    m_newMode = false;
    setToolbar(ToolbarState::Editing);
    cmdViewMenu->setEnabled(false);
}

// Saves a new or changed contract in steps that can each stop it: the right, the typed figures,
// the checks, then the write. Until the write succeeds the mode stays as it is, so after a failed
// check or a declined clash the user goes on with the same entry.
void FrmTalaQarardad::saveContract()
{
    if (!m_session.access.allows(kContractFeature, 4)) {
        ui::Messages::info(texts::kNoEditRight);
        return;
    }
    ContractRecord c = recordFromBoxes();
    // A check that converts to true is a failure. It names the field at fault, and the focus goes
    // to its box; a field not listed here falls to the package box.
    if (const ContractCheck check = ContractService::validate(c)) {
        ui::Messages::warning(check.text);
        QWidget *focus = check.field == ContractField::SignDate ? static_cast<QWidget *>(DateEmza)
                         : check.field == ContractField::RunDate ? static_cast<QWidget *>(DateQar)
                         : check.field == ContractField::Party   ? static_cast<QWidget *>(TarafQar)
                         : check.field == ContractField::Hall    ? static_cast<QWidget *>(NameTalar)
                                                                 : static_cast<QWidget *>(SelectMenu);
        focus->setFocus();
        return;
    }
    // Filled inside the write. It is still empty afterwards when the user answered no to the
    // question about clashing bookings, which is how that case is told from a finished save.
    std::optional<db::Loaded> written;
    const auto ask = [](const QVector<SlotClash> &clashes) { return ui::Messages::question(slotClashQuestion(clashes), false); };
    // Worked out before the write, while the boxes and the package read still belong together.
    const QVector<db::AppliedRow> applied = appliedToSave(c);
    try {
        if (!writeShownRecord(
                [&] { written = m_newMode ? m_contracts.insert(c, applied, ask) : m_contracts.update(c, shownVersion(m_loaded), applied, ask); },
                [this] { showStored(); }))
            return;
    } catch (const db::AppliedChanged &refused) {
        // The package as stored now prices the boxes; the next save stores that.
        ui::Messages::warning(refused.text());
        // The entry stays open with the new prices in the boxes. Nothing is saved by itself: the
        // user sees the changed amounts and has to press save again.
        priceGuests();
        return;
    }
    if (!written)
        return; // the user kept the booking free
    // For a new contract the id sent was 0, so this relies on insert() having put the new one into
    // the record.
    m_openId = c.id;
    m_newMode = m_editMode = false;
    // Shows the record just written with the version that the write returned, without another
    // read. A second save in a row is then checked against this write and not against the version
    // from before it.
    showContract(c, *written);
    setToolbar(ToolbarState::Showing);
    cmdViewMenu->setEnabled(true);
    lockFields();
}

// Drops the entry after a question. An edited contract is loaded again as stored; a new one, or
// one removed meanwhile, leaves the form empty.
void FrmTalaQarardad::undoContract()
{
    if (!ui::Messages::question(texts::kAskUndo, false))
        return;
    // Kept before the modes are cleared on the next line, since it decides whether there is a
    // stored contract to return to.
    const bool wasEdit = m_editMode;
    m_newMode = m_editMode = false;
    clearFields();
    const auto stored = wasEdit ? m_contracts.load(m_openId) : std::nullopt;
    if (stored) {
        setToolbar(ToolbarState::Showing);
        showContract(*stored);
    } else {
        forgetShown();
        setToolbar(ToolbarState::Empty);
    }
    lockFields();
}

// The version shown goes along with the removal, so a contract changed since it was read is not
// deleted unseen. The boxes are cleared after the write has succeeded.
void FrmTalaQarardad::deleteContract()
{
    if (!m_session.access.allows(kContractFeature, 5)) {
        ui::Messages::info(texts::kNoDeleteRight);
        return;
    }
    if (!ui::Messages::question(texts::kAskDelete, false))
        return;
    if (!writeShownRecord([this] { m_contracts.remove(m_openId, shownVersion(m_loaded)); }, [this] { showStored(); }))
        return;
    clearFields();
    forgetShown();
    setToolbar(ToolbarState::Empty);
}

// Puts the form back to what is stored, for when a save or removal is refused. The modes end first
// and the open editors are dropped, so no typed value survives to be written over the newer
// contract. A contract that no longer exists leaves the form empty.
void FrmTalaQarardad::showStored()
{
    m_newMode = m_editMode = false;
    clearFields();
    // What is typed was typed for what the screen showed before the refusal.
    ui::dropChildEditors(this);
    if (const auto stored = m_contracts.load(m_openId)) {
        showContract(*stored);
        setToolbar(ToolbarState::Showing);
    } else {
        forgetShown();
        setToolbar(ToolbarState::Empty);
    }
    lockFields();
}

// With the shown id at 0, the next stored contract counts as another one and showContract() resets
// the menu panel for it. m_openId is not changed here.
void FrmTalaQarardad::forgetShown()
{
    m_shownId = 0;
    menuLines->reset();
}

// Does nothing unless the window left both a contract and its version, so closing it without a
// change keeps the boxes as they are.
void FrmTalaQarardad::showWritten(const ShownContract &shown)
{
    // The contract as the window's last write left it, not as stored now:
    // a change another workstation made since refuses this form's save.
    if (shown.written && shown.version)
        showContract(*shown.written, *shown.version);
}

// ----------------------------------------------------------- small commands

void FrmTalaQarardad::proposeNumber() { NumQar->setText(QString::number(m_contracts.proposeNumber(chkPishF->isChecked()))); }

void FrmTalaQarardad::pickParty()
{
    // A pick that comes back empty sets the party code to 0 and the name to nothing, which takes
    // away a party chosen earlier.
    const auto picked = cash::pickCustomer(m_session, this);
    booking->setParty(picked ? picked->code : 0, picked ? m_contracts.partyName(picked->code, picked->name) : QString());
    Tedad->setFocus();
}

void FrmTalaQarardad::showDayBookings()
{
    // Asks for the date as it stands in the box, saved or not. A day without bookings gives a
    // message and leaves the bookings box as it was.
    const auto rows = m_contracts.dayBookings(DateQar->text());
    if (rows.isEmpty()) {
        ui::Messages::info(texts::kNoBookings);
        return;
    }
    dayBookings->showBookings(rows);
}

void FrmTalaQarardad::openServices()
{
    if (NumQar->text().trimmed().isEmpty()) {
        ui::Messages::warning(texts::kServicesNeedNumber);
        return;
    }
    // This object is shared with the window: it carries the contract's id and version there and
    // brings the result of its writes back. The window must be modal, since showWritten() below
    // reads the object as soon as open() returns.
    const SharedContract shown = shareContract(m_openId, m_loaded);
    app::shell::ScreenPresenter::current().open(lit(u"FrmTalaRadirada"), m_session,
                                                {{lit(u"HallServicesFormMode"), 2},
                                                 {lit(u"CurrentHallContractId"), m_openId},
                                                 {kShownContractKey, QVariant::fromValue(shown)}},
                                                app::shell::Show::Modal, {}, this);
    // Each service change stored the contract's amounts with it.
    showWritten(*shown);
}

void FrmTalaQarardad::openReceipts()
{
    // Both the code and the name are needed, because both are handed to the receipts window below.
    if (R_CodeTaraf->text().trimmed().isEmpty() || TarafQar->text().trimmed().isEmpty()) {
        ui::Messages::refuse(texts::kReceiptsNeedParty);
        return;
    }
    // Works as in openServices(): the receipts window leaves its last written contract and version
    // here, and the form takes them over once it has closed.
    const SharedContract shown = shareContract(m_openId, m_loaded);
    app::shell::ScreenPresenter::current().open(lit(u"FrmTalarCur"), m_session,
                                                {{lit(u"CurrentHallContractId"), m_openId},
                                                 {lit(u"HallPaymentPartyCode"), std::round(R_CodeTaraf->text().toDouble())}, // written by the picker
                                                 {lit(u"HallPaymentPartyName"), TarafQar->text()},
                                                 {lit(u"NumQar"), NumQar->text()},
                                                 {lit(u"DateQar"), DateQar->text()},
                                                 {kShownContractKey, QVariant::fromValue(shown)}},
                                                app::shell::Show::Modal, {}, this);
    // Each receipt stored the received and remaining amounts with it.
    showWritten(*shown);
}

// The keys are the widgets' object names, so renaming a control changes what the layouts receive.
// Values inserted later replace earlier ones under the same key.
QVariantMap FrmTalaQarardad::printValue() const
{
    // The layouts print the contract as the boxes show it.
    QVariantMap v;
    // The search goes through the whole form, so the line edits of the list tab, the menu and the
    // time slots are included too. Those without a name have no key and are left out.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (!e->objectName().isEmpty())
            v.insert(e->objectName(), e->text());
    for (QComboBox *c : {SelectMenu, NameMarasem, NameTalar, NoeMarasem})
        v.insert(c->objectName(), c->currentText());
    v.insert(lit(u"DescQar"), DescQar->toPlainText());
    v.insert(lit(u"lblRoze"), lblRoze->text());
    v.insert(lit(u"VazeyatQaradad"), status->status());
    v.insert(lit(u"chkNoCur"), chkNoCur->isChecked());
    v.insert(lit(u"HallPrintIsPreContract"), chkPishF->isChecked());
    // An unsaved contract is printed with the id 0, so a layout is not given the id of a stored
    // one.
    v.insert(lit(u"CurrentHallContractId"), m_newMode ? 0 : m_openId);
    return v;
}

// ---------------------------------------------------------------- menu lines

void FrmTalaQarardad::chooseMenuLine(int row) { menuLines->chooseMenuLine(row); }

// ---------------------------------------------------------------- time slots

void FrmTalaQarardad::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // size() is already the new size here. A hidden panel needs no move, and the pointer is tested
    // because a resize may come before the panel exists.
    if (timeSlots && timeSlots->isVisible())
        timeSlots->place(size());
}

void FrmTalaQarardad::openTimeSlots()
{
    // While the slots are open the contract's boxes and the menu panel take no input. The closed
    // callback set in wire() enables both again, so the two places must name the same frames.
    timeSlots->open();
    SSFrame6->setEnabled(false);
    SSFrame5->setEnabled(false);
}

// ------------------------------------------------------------------ the list

void FrmTalaQarardad::openListed(int row) { contractList->openListed(row); }

void FrmTalaQarardad::showListed(const ContractRecord &listed)
{
    // The list was read earlier; show the contract as stored now, refused at
    // its write when it changed since the list showed it.
    // A menu line being typed for the contract shown is not typed for this one.
    if (!ui::mayOpenAnother(this))
        return;
    // Loaded before anything in the form changes, so a contract that is gone is refused while the
    // one on screen stays as it was.
    const std::optional<Stamped<ContractRecord>> stored = m_contracts.load(listed.id);
    if (!stored)
        throw UserRefusal(texts::kContractGone);
    // Compares nine fields with the row the user picked. If the list showed a start of 18:00 and
    // 19:00 is stored now, this is false, and the version chosen below makes a later save refuse.
    // A change in an amount alone leaves it true.
    const bool asListed = stored->number == listed.number && stored->runDate == listed.runDate && stored->timeFrom == listed.timeFrom
                          && stored->timeTo == listed.timeTo && stored->party == listed.party && stored->hall == listed.hall
                          && stored->menu == listed.menu && stored->guests == listed.guests && stored->preContract == listed.preContract;
    // Set before showContract(), and not touched by clearFields(), so the contract on screen and
    // the id that saves and windows use change together.
    m_openId = listed.id;
    clearFields();
    showContract(*stored, *pickedVersionOf(stored, asListed));
    SSTab1->setCurrentIndex(0);
    setToolbar(ToolbarState::Showing);
    // A stored contract is now open, so the services and receipts, which load() had closed, have
    // one to work on.
    cmdRadirada->setEnabled(true);
    cmdMabalegh->setEnabled(true);
}

} // namespace tarvelo::hall
