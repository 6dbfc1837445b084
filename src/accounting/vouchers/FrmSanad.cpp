/*
 * Runs the voucher editor: it opens, edits, saves, prints, deletes and reverses vouchers and steps
 * from one to the next. The form builds its panels and connects them through callbacks, so they
 * reach each other by way of the form. What a command may do depends on the mode, on whether
 * editing has begun, and on the number, lock and stamp of the voucher shown, which have to change
 * together. The save button and the question asked on leaving share one save routine, and the lock
 * is given back when a voucher is left or the dialog goes away.
 */
#include "accounting/vouchers/FrmSanad.h"
#include "common/db/DbTexts.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/Reversal.h"
#include "accounting/core/VoucherLocks.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/picker/FrmViewCode.h"
#include "accounting/vouchers/LineSearchPanel.h"
#include "accounting/vouchers/OperationsPanel.h"
#include "accounting/vouchers/VoucherCodeList.h"
#include "accounting/vouchers/VoucherCommandBar.h"
#include "accounting/vouchers/VoucherHeaderPanel.h"
#include "accounting/vouchers/VoucherKeysHelp.h"
#include "accounting/vouchers/VoucherLinesPanel.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "accounting/vouchers/VoucherToolsPanel.h"
#include "accounting/vouchers/VoucherTotalsBar.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"

#include <limits>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::vouchers {

namespace {
using ui::Messages;
using core::SaveResult;
} // namespace

// A constructor cannot report that a voucher was refused, so the outcome is kept in m_openRefused
// for exec() and open() to act on. The form is built before the load, which writes straight into
// the panels.
FrmSanad::FrmSanad(Session &session, const EditorOpening &opening, QWidget *parent)
    : QDialog(parent), m_session(session), m_editing_service(session), m_mode(opening.mode), m_finalVoucher(opening.finalVoucher)
{
    setObjectName(lit(u"frmSanad"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    pickCode = [this](int request, const QString &col, const QString &moeen) -> std::optional<picker::PickedCode> {
        picker::FrmViewCode dialog(m_session, request, col, moeen, this);
        // A cancelled picker and one accepted without a choice both count as no code.
        if (dialog.exec() != QDialog::Accepted || !dialog.picked())
            return std::nullopt;
        return dialog.picked();
    };
    buildForm();
    ui::guarded(lit(u" Form_Load "), [&] {
        if (opening.mode != Mode::New) {
            m_openRefused = true; // stays so when the load throws
            m_openRefused = !loadVoucher(opening.number, std::nullopt);
        } else
            Form_Load();
    });
}

// A refused voucher is never shown: the caller gets Rejected, the same answer as for a dialog the
// user cancelled.
int FrmSanad::exec()
{
    if (m_openRefused)
        return QDialog::Rejected;
    return QDialog::exec();
}

// There is no result to return here, so after a refusal the dialog just stays hidden.
void FrmSanad::open()
{
    if (!m_openRefused)
        QDialog::open();
}

FrmSanad::~FrmSanad()
{
    // Gone without closing (its owner deleted it): the lock goes with it.
    try {
        // After an ordinary close reject() has already been through here; the lock flag is false
        // by then and the store is not asked a second time.
        releaseShown();
        operationsPanel->dropChoices();
    } catch (...) {
        // A destructor throws nothing; the held-open list frees what stays.
    }
}

// Creates the panels, takes over their controls and then connects them. adoptNames has to run
// before the connections, because chkViewCode, cmdHelp and the command buttons are unset pointers
// until then.
void FrmSanad::buildForm()
{
    auto *outer = new QVBoxLayout(this);
    TabMaster = new QTabWidget(this);
    TabMaster->setObjectName(lit(u"TabMaster"));
    outer->addWidget(TabMaster);

    auto *page = new QWidget(TabMaster);
    auto *v = new QVBoxLayout(page);
    m_header = new VoucherHeaderPanel(m_session, page);
    m_lines = new VoucherLinesPanel(m_session, m_settings, page);
    m_totals = new VoucherTotalsBar(page);
    m_commands = new VoucherCommandBar(page);
    m_tools = new VoucherToolsPanel(m_session, page);
    v->addWidget(m_header);
    v->addWidget(m_lines, 1);
    v->addWidget(m_totals);
    v->addWidget(m_commands);
    v->addWidget(m_tools);
    TabMaster->addTab(page, texts::kTabVoucher);

    searchPanel = new LineSearchPanel(m_session, TabMaster);
    TabMaster->addTab(searchPanel, texts::kTabExisting);
    operationsPanel = new OperationsPanel(m_session, TabMaster);
    TabMaster->addTab(operationsPanel, texts::kTabOperations);
    connect(TabMaster, &QTabWidget::currentChanged, this, [this](int index) {
        // Index 2 is the operations tab by the order of the addTab calls, and its numbers are read
        // again on each visit. The calls that enable or disable tabs 1 and 2 rely on the same
        // order.
        if (index == 2)
            ui::guarded(lit(u" TabMaster_Click "), [&] { operationsPanel->refreshNumbers(); });
    });
    adoptNames();

    // What the panels ask of each other goes through the form.
    m_header->linesWanted = [this] {
        if (m_lines->rowCount() > 0 && entering())
            m_lines->placeEditor();
    };
    // The callbacks ask the form at the moment of use instead of holding a copy, so a change of
    // mode needs no message to the panels.
    m_lines->entering = [this] { return entering(); };
    m_lines->editingStored = [this] { return m_mode == Mode::Edit; };
    m_lines->codeListOn = [this] { return chkViewCode->isChecked(); };
    m_lines->saveWanted = [this] { cmdSabt_Click(); };
    // Goes through the form's pickCode on each call, so a function assigned to it later is used by
    // the lines as well.
    m_lines->pickCode = [this](int request, const QString &col, const QString &moeen) { return pickCode(request, col, moeen); };
    m_lines->titlesShown = [this](const LineTitles &titles) { m_header->showTitles(titles); };
    m_lines->totalsShown = [this](qint64 debit, qint64 credit) { m_totals->showTotals(debit, credit); };
    m_tools->closed = [this] { chkTools->setChecked(false); };
    // The tools panel takes its room from the lines, which keep a row in view
    // while it is open: the editor opens tall enough for it and stays inside
    // the screen at its size.
    ui::holdRoomFor(m_tools, m_lines->GridSanad);
    m_tools->settingsChanged = [this] { readSettings(); };
    connect(chkViewCode, &QCheckBox::clicked, this, [this](bool on) { m_lines->setCodeListWanted(on); });
    connect(cmdHelp, &QPushButton::clicked, SSFrameHelp, &QWidget::show);
    wireCommands();
}

// The panels' controls under the form's old names, for the handlers and the tests.
void FrmSanad::adoptNames()
{
    // Only pointers are copied: form and panel work on the same widget. If a panel were replaced,
    // this would have to run again.
    VoucherHeaderPanel &h = *m_header;
    txtNumberSanad = h.txtNumberSanad, txtDateSanad = h.txtDateSanad, txtDescSanad = h.txtDescSanad;
    cmbTypeSanad = h.cmbTypeSanad;
    lblTypeSabt = h.lblTypeSabt, lblDescCode = h.lblDescCode, lblDescMarkaz = h.lblDescMarkaz, lblDescJoze = h.lblDescJoze;
    cmdAutoSanadNumber = h.cmdAutoSanadNumber, cmdAutoSanadDate = h.cmdAutoSanadDate;
    GridSanad = m_lines->GridSanad, SSFrameHelp = m_lines->SSFrameHelp, GridViewCode = m_lines->GridViewCode;
    VoucherTotalsBar &t = *m_totals;
    lblBedehkar = t.lblBedehkar, lblBestankar = t.lblBestankar, lblTextBaghi = t.lblTextBaghi, lblBaghimandeh = t.lblBaghimandeh;
    lblCurUser = t.lblCurUser, lblUserNewSanad = t.lblUserNewSanad, lblLastModify = t.lblLastModify;
    VoucherCommandBar &c = *m_commands;
    cmdSabt = c.cmdSabt, cmdEdit = c.cmdEdit, cmdUndo = c.cmdUndo, CmdDelSanad = c.CmdDelSanad, cmdPrint = c.cmdPrint;
    cmdBarghasht = c.cmdBarghasht, cmdExit = c.cmdExit, cmdHelp = c.cmdHelp, chkTools = c.chkTools;
    VoucherToolsPanel &o = *m_tools;
    fraTools = m_tools, SSTab1 = o.SSTab1;
    cmdNew = o.cmdNew, cmdEdit1 = o.cmdEdit1, cmdDel = o.cmdDel, cmdFirst = o.cmdFirst, cmdPerv = o.cmdPerv;
    cmdNext = o.cmdNext, cmdLast = o.cmdLast, cmdView = o.cmdView, cmdClose = o.cmdClose;
    chkViewCode = o.chkViewCode, chkPrintSabt = o.chkPrintSabt, chkNewClose = o.chkNewClose, chkEditClose = o.chkEditClose;
    chkRun = o.chkRun, chkBargasht = o.chkBargasht, chkSendPrint = o.chkSendPrint;
    cmbSanadNumber = o.cmbSanadNumber, cmbGhateeNumber = o.cmbGhateeNumber;
    cmdRun = o.cmdRun, cmdBarghashtGhatee = o.cmdBarghashtGhatee;
    cmdTaraz = o.cmdTaraz, cmdDafater = o.cmdDafater, cmdRoznameh = o.cmdRoznameh, cmdCode = o.cmdCode, cmdCopy = o.cmdCopy;
    cmdRepTop = o.cmdRepTop, cmdEmza = o.cmdEmza, cmdOpenAsnad = o.cmdOpenAsnad, cmdSetting = o.cmdSetting;
}

void FrmSanad::wireCommands()
{
    // Connects a button to a member function inside the error guard. The lambda keeps the label as
    // a bare pointer, which holds because each label passed is a string literal.
    auto wire = [this](QPushButton *b, const char *label, void (FrmSanad::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, label, handler] { ui::guarded(QString::fromLatin1(label), [&] { (this->*handler)(); }); });
    };
    wire(cmdSabt, " cmdSabt_Click ", &FrmSanad::cmdSabt_Click);
    wire(cmdEdit, " cmdEdit_Click ", &FrmSanad::cmdEdit_Click);
    wire(cmdUndo, "  ", &FrmSanad::cmdUndo_Click);
    wire(CmdDelSanad, " CmdDelSanad_Click ", &FrmSanad::CmdDelSanad_Click);
    wire(cmdPrint, " cmdPrint_Click ", &FrmSanad::cmdPrint_Click);
    wire(cmdBarghasht, "  ", &FrmSanad::cmdBarghasht_Click);
    wire(cmdNew, " cmdNew_Click ", &FrmSanad::cmdNew_Click);
    wire(cmdDel, " cmdDel_Click ", &FrmSanad::cmdDel_Click);
    wire(cmdFirst, " cmdFirst_Click ", &FrmSanad::cmdFirst_Click);
    wire(cmdPerv, " cmdPerv_Click ", &FrmSanad::cmdPerv_Click);
    wire(cmdNext, " cmdNext_Click ", &FrmSanad::cmdNext_Click);
    wire(cmdLast, " cmdLast_Click ", &FrmSanad::cmdLast_Click);
    wire(cmdRun, " cmdRun_Click ", &FrmSanad::cmdRun_Click);
    wire(cmdView, " cmdView_Click ", &FrmSanad::cmdView_Click);
    wire(cmdBarghashtGhatee, " cmdBarghashtGhatee_Click ", &FrmSanad::cmdBarghashtGhatee_Click);
    // Closing a visible dialog ends in reject(), so this button asks about unsaved work like the
    // other ways out.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
    connect(chkTools, &QCheckBox::clicked, this, [this] { ui::guarded(lit(u" chkTools_Click "), [&] { chkTools_Click(); }); });
}

// ---- The lines, as the tests and the closing see them ----------------------

QVector<core::VoucherLine> FrmSanad::workingLines() const { return m_lines->workingLines(); }
const QList<qint64> &FrmSanad::removedLines() const { return m_lines->removedLines(); }
int FrmSanad::currentRow() const { return m_lines->currentRow(); }
int FrmSanad::currentColumn() const { return m_lines->currentColumn(); }
void FrmSanad::setCurrentCell(int row, int column) { m_lines->setCurrentCell(row, column); }
QString FrmSanad::cell(int row, int column) const { return m_lines->cell(row, column); }
QLineEdit *FrmSanad::txtEditSanad() const { return m_lines->editor(); }

// ---- Loading and showing -------------------------------------------------

void FrmSanad::Form_Load()
{
    // Prepares the panels for the current mode but reads no stored voucher: after it, callers fill
    // the form with ShowSanad. In New mode it empties the form itself through NewSanad, so the
    // mode must be right beforehand.
    m_commands->openFor(m_mode, m_finalVoucher);
    searchPanel->resetRange();
    lblCurUser->setText(m_session.userName);
    // Read before the header opens, since the header is given these settings.
    readSettings();
    // A voucher just loaded is only shown; cmdEdit_Click is what begins the editing.
    m_editing = false;
    m_header->openFor(m_mode, m_settings);
    if (m_mode == Mode::New)
        NewSanad();
    else
        m_lines->openEntry(false);
    TabMaster->setTabEnabled(1, true);
    TabMaster->setTabEnabled(2, true);
    TabMaster->setCurrentIndex(0);
}

void FrmSanad::readSettings()
{
    const core::AccountingSettingsStore store(m_session.main(), m_editing_service.year());
    // The stamp comes before the settings. If they change between the two reads, the stamp is the
    // older one and the save reports the change; the other way round, old settings would pass as
    // current.
    m_settingsStamp = store.stampOf();
    m_settings = store.read();
}

// Empties the form for a voucher not yet stored, which number 0 stands for. The lock flag is
// cleared here without telling the store, so a lock still held has to be released before.
void FrmSanad::NewSanad()
{
    m_number = 0;
    m_stamp.reset();
    m_locked = false;
    m_lines->clearLines();
    m_header->clear();
    m_totals->showUsers(m_session.userName, m_session.userName);
    m_lines->openEntry(true);
    m_lines->addRow();
    txtDescSanad->setEnabled(true);
    m_header->lockFields(m_mode, m_settings);
    cmdUndo->show();
    // Taken last, when the header stands as a new voucher opens, so that askBeforeLeaving can tell
    // those texts from typed ones.
    m_newHeader = headerTexts();
}

QStringList FrmSanad::headerTexts() const
{
    return {txtNumberSanad->text(), txtDateSanad->text(), txtDescSanad->text(), cmbTypeSanad->currentText()};
}

// Fills the panels only; number, stamp and lock are for the caller to set.
void FrmSanad::ShowSanad(const core::Voucher &voucher)
{
    m_header->showHeader(voucher.header);
    m_totals->showUsers(voucher.header.userNew, voucher.header.userModify);
    m_lines->showLines(voucher.lines);
}

// ---- Commands ------------------------------------------------------------

void FrmSanad::cmdNew_Click()
{
    // Comes first, so that a refusal thrown here leaves the shown voucher, its mode and its lock
    // as they were.
    m_editing_service.requireNewFromTools();
    m_mode = Mode::New;
    m_finalVoucher = false;
    chkTools->setChecked(false);
    fraTools->hide();
    // Has to precede Form_Load: NewSanad sets m_number to 0, and the lock to give back could then
    // no longer be named.
    releaseShown();
    Form_Load();
}

void FrmSanad::cmdEdit_Click()
{
    if (m_finalVoucher)
        throw UserRefusal(core::texts::kFinalNotEdited);
    // A voucher can be on show without its lock being held here, and then it may be looked at but
    // not changed.
    if (!m_locked)
        throw UserRefusal(core::texts::kNotHeldByUser);
    // The other tabs stay closed while lines are being edited; showStored and cmdSabt_Click open
    // them again.
    TabMaster->setTabEnabled(1, false);
    TabMaster->setTabEnabled(2, false);
    m_editing = true;
    m_commands->showEditing(true);
    m_header->openForEdit(m_settings);
    // Kept before the date box can be changed, because the save request carries this date along
    // with the one then in the header.
    m_editStartDate = txtDateSanad->text();
    chkRun->setEnabled(false);
    cmdRun->setEnabled(false);
    m_lines->startEditing();
}

// For a new voucher undoing means an empty form, for an edited one a return to what is stored. In
// the other modes the condition fails before a question is put.
void FrmSanad::cmdUndo_Click()
{
    if (m_mode == Mode::New) {
        if (Messages::question(texts::kUndoNewAsk, false))
            NewSanad();
        return;
    }
    if (m_mode != Mode::Edit || !Messages::question(texts::kUndoEditAsk, false))
        return;
    showStored();
}

// Drops what the form holds and shows the voucher as it is stored now. Used for undo and when a
// save or deletion finds that the voucher changed at another desk.
void FrmSanad::showStored()
{
    // The stamp is read before the voucher, so a change in between makes the next save fail its
    // check rather than overwrite lines nobody here has seen.
    m_stamp = m_editing_service.store().stampOf(m_number);
    const std::optional<core::Voucher> stored = m_editing_service.store().load(m_number);
    m_editing = false;
    m_commands->showEditing(false);
    txtDescSanad->setEnabled(false);
    m_lines->openEntry(false);
    if (stored) {
        ShowSanad(*stored);
    } else {
        // Deleted elsewhere: nothing of it stays shown, nor can be deleted again.
        ShowSanad(core::Voucher{});
        m_number = 0;
        m_stamp.reset();
    }
    m_header->lockFields(m_mode, m_settings);
    TabMaster->setTabEnabled(1, true);
    TabMaster->setTabEnabled(2, true);
}

// Collects header and lines into one request, lets the service save it and brings the form in line
// with the result. It returns true only when the voucher was stored; askBeforeLeaving relies on
// that to keep the editor open otherwise.
bool FrmSanad::saveVoucher()
{
    core::SaveRequest request;
    request.mode = m_mode == Mode::New ? core::SaveMode::New : core::SaveMode::Edit;
    if (!m_header->readInto(request))
        return false;
    // What the grid shows, the cell being typed into included, is what is saved.
    if (!m_lines->takeWhatIsShown())
        return false;
    request.voucher.lines = workingLines();
    request.voucher.removedLineIds = removedLines();
    // The number the voucher was opened under, as the box may name another by now: opened as 12
    // and retyped as 15, this is still 12. For a new voucher it is 0.
    request.loadedNumber = m_number;
    request.editStartDate = m_editStartDate;
    // Travels from one attempt to the next: the service returns it with each result and gets it
    // back with the following request.
    request.clashDate = m_clashDate;
    if (m_mode == Mode::Edit) {
        // showStored clears the stamp when the voucher has gone from the store, so there is
        // nothing left to save over.
        if (!m_stamp)
            throw UserRefusal(core::texts::kVoucherMissing);
        request.loaded = m_stamp;
    }
    request.settings = m_settingsStamp;
    const bool isNew = m_mode == Mode::New;
    // Each mode has its own box, and a ticked one means not to go on: a new voucher with
    // chkNewClose unticked stays open for further work.
    request.keepEditing = isNew ? !chkNewClose->isChecked() : !chkEditClose->isChecked();
    const SaveResult result = m_editing_service.save(request, [](const QString &q) { return Messages::question(q, false); });
    m_clashDate = result.clashDate;
    if (!result.saved) {
        if (!result.refusal.isEmpty())
            Messages::refuse(result.refusal);
        // Asked first among the special cases, because the whole content is replaced and neither
        // reopened boxes nor a focus in them would make sense.
        if (result.changedElsewhere) {
            // What another workstation stored is shown; what was typed here is dropped.
            showStored();
            return false;
        }
        if (result.settingsChanged) {
            // The boxes open as the settings stored now say; what was typed stays.
            readSettings();
            // While a stored voucher is edited its fields are opened again. A new voucher never
            // sets m_editing and takes the other branch.
            if (m_editing)
                m_header->openForEdit(m_settings);
            else
                m_header->lockFields(m_mode, m_settings);
            return false;
        }
        // When vouchers held open stood in the way, the screen that lists them is shown to look
        // at. It is opened only if it is registered; the refusal has been shown either way.
        if (!result.heldOpen.isEmpty() && ui::ScreenRegistry::instance().has(lit(u"FrmSanadClose")))
            openModal(lit(u"FrmSanadClose"), {{lit(u"LookOnly"), true}});
        m_header->focusOn(result.focus);
        return false;
    }
    Messages::info(result.message);
    // The lock held before the save is settled, so the closing below must not give it back again.
    // When editing goes on, the flag is set anew further down.
    m_locked = false;
    if (chkPrintSabt->isChecked() && cmdPrint->isEnabled()) {
        // cmdPrint_Click takes its number from this box, which therefore has to hold the number
        // actually stored.
        txtNumberSanad->setText(QString::number(result.number));
        cmdPrint_Click();
    }
    // Only an edited voucher closes the dialog. The flag is set before close(), which runs into
    // reject() and would otherwise put the question about unsaved work.
    if (!request.keepEditing && !isNew) {
        m_closingAfterSave = true;
        m_mode = Mode::View; // nothing left to ask about
        close();
        return true;
    }
    // Only new vouchers get this far without keepEditing: the dialog stays open and offers the
    // next empty voucher.
    if (!request.keepEditing) {
        m_mode = Mode::New;
        Form_Load();
        return true;
    }
    // The saved voucher comes back for editing; the save moved its lock to us.
    m_mode = Mode::Edit;
    m_number = result.number;
    m_locked = true;
    Form_Load();
    // The save changed the stored voucher, so a new stamp is needed; with the old one the next
    // save would look like a clash.
    m_stamp = m_editing_service.store().stampOf(result.number);
    if (const auto stored = m_editing_service.store().load(result.number))
        ShowSanad(*stored);
    return true;
}

void FrmSanad::cmdSabt_Click()
{
    // Also reached from the lines panel through saveWanted, not just from the button, so the mode
    // is checked here as well.
    if (!(m_mode == Mode::New || (m_mode == Mode::Edit && m_editing)))
        return;
    saveVoucher();
    TabMaster->setTabEnabled(1, true);
    TabMaster->setTabEnabled(2, true);
    chkRun->setEnabled(true);
    cmdRun->setEnabled(true);
}

void FrmSanad::CmdDelSanad_Click()
{
    // Number 0 means that no stored voucher is on show, either because it is new or because
    // showStored found it deleted.
    if (m_number == 0 || m_mode == Mode::New)
        throw AppError(errors::NoCurrentRecord, QStringLiteral(u"No current record."));
    if (!Messages::question(core::texts::kDeleteAskStart + txtNumberSanad->text() + core::texts::kAskEnd, false))
        return;
    if (!m_stamp)
        throw UserRefusal(core::texts::kVoucherMissing);
    try {
        m_editing_service.deleteTemporary(m_number, *m_stamp);
    } catch (const UserRefusal &) {
        // Changed, let go or deleted at another desk since it was shown: the
        // voucher as stored now; the error guard says why.
        showStored();
        throw;
    }
    Messages::info(core::texts::kFinalTakenStart + txtNumberSanad->text() + core::texts::kDeletedEnd);
    // The deleted voucher has no lock left to give back, and View mode keeps the closing from
    // asking about unsaved work.
    m_locked = false;
    m_mode = Mode::View;
    close();
}

// In New mode this button does nothing at all, while CmdDelSanad_Click would raise an error there.
void FrmSanad::cmdDel_Click()
{
    if (m_mode == Mode::New)
        return;
    CmdDelSanad_Click();
}

// Runs a registered screen as a modal dialog and deletes it afterwards. If none could be created
// nothing happens, and a widget that is not a dialog is deleted without being shown.
void FrmSanad::openModal(const QString &form, const QVariantMap &mode)
{
    if (QWidget *w = ui::ScreenRegistry::instance().create(form, m_session, this, mode)) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->exec();
        delete w;
    }
}

void FrmSanad::cmdPrint_Click()
{
    // The voucher the number box names, the opening's -1 too.
    const std::optional<int> number = core::numbering::typedStoredNumber(txtNumberSanad->text());
    if (!number) {
        Messages::refuse(core::texts::kNumberInvalid);
        txtNumberSanad->setFocus();
        return;
    }
    // The request code tells the kinds apart: 15 for a final voucher and 10 for a temporary one,
    // the two printing codes that FrmSelectSanad also knows.
    openModal(lit(u"RepSanadRozaneh"), {{lit(u"CurrentSanadNumber"), *number},
                                         {lit(u"CurrentSanadDesc"), txtDescSanad->text()},
                                         {lit(u"CurrentSanadDate"), txtDateSanad->text()},
                                         {lit(u"RequestCode"), m_finalVoucher ? 15 : 10},
                                         {lit(u"DirectToPrinter"), chkSendPrint->isChecked()}});
}

void FrmSanad::cmdBarghasht_Click()
{
    if (!m_finalVoucher)
        return;
    if (!Messages::question(core::texts::kReverseAskStart + txtNumberSanad->text() + core::texts::kAskEnd, false))
        return;
    // The voucher as it is shown: one taken back and posted again since is not.
    const core::ReversalOutcome out =
        m_stamp ? core::Reversal(m_session.main(), m_editing_service.year(), m_session.access).reverseLast(m_number, *m_stamp)
                : core::ReversalOutcome{false, 0, db::texts::kChangedElsewhere};
    if (!out.done) {
        Messages::refuse(out.message);
        // This case is recognised by its text alone, so the reversal has to answer with this very
        // constant. The voucher is loaded without a left number, as it is the same one shown
        // afresh and not a step to another.
        if (out.message == db::texts::kChangedElsewhere)
            loadVoucher(m_number, std::nullopt); // as stored now
        return;
    }
    Messages::info(out.message);
    m_mode = Mode::View;
    close();
}

void FrmSanad::cmdBarghashtGhatee_Click()
{
    // The tick box has to be set before the button does anything; without it the click passes in
    // silence.
    if (!chkBargasht->isChecked())
        return;
    const QString typed = cmbGhateeNumber->currentText().trimmed();
    if (typed.isEmpty()) {
        Messages::refuse(core::texts::kRangeNoNumber);
        cmbGhateeNumber->setFocus();
        return;
    }
    // A number that does not fit would reverse down to another voucher.
    const std::optional<int> lowest = core::numbering::typedNumber(typed);
    if (!lowest) {
        Messages::refuse(core::texts::kNumberInvalid);
        cmbGhateeNumber->setFocus();
        return;
    }
    if (!Messages::question(core::texts::kRangeAskStart + typed + core::texts::kAskEnd, false))
        return;
    // Takes no stamp, unlike reverseLast: the range is named by its lowest number and need not
    // include the voucher on show.
    const core::ReversalOutcome out = core::Reversal(m_session.main(), m_editing_service.year(), m_session.access).reverseDownTo(*lowest);
    if (!out.done) {
        Messages::refuse(out.message);
        return;
    }
    Messages::info(out.message);
    m_mode = Mode::View;
    close();
}

// ---- Browsing ------------------------------------------------------------

void FrmSanad::releaseShown()
{
    // Only a temporary voucher that is shown and locked here is given back. Clearing the flag
    // makes a repeated call harmless, which matters because reject() and the destructor both come
    // through here.
    if (m_number != 0 && m_locked && !m_finalVoucher)
        m_editing_service.store().leave(m_number, m_editing_service.writer());
    m_locked = false;
}

// Replaces the shown voucher by another. leftNumber is passed when the user steps away from one,
// and only then is unsaved work asked about; without it the call is a first opening or a refresh.
// A false result means the new voucher was not loaded, be it that the user stayed, a save closed
// the editor or the store refused.
bool FrmSanad::loadVoucher(int number, std::optional<int> leftNumber)
{
    // Another voucher shown is a way out of the lines being edited: asked as closing asks.
    if (leftNumber && m_mode == Mode::Edit && m_editing && askBeforeLeaving() != Leaving::Go)
        return false;
    core::OpenRequest request;
    request.number = number;
    request.finalVoucher = m_finalVoucher;
    // Whatever is neither Edit nor Delete opens for viewing.
    request.mode = m_mode == Mode::Edit ? core::OpenMode::Edit : m_mode == Mode::Delete ? core::OpenMode::Delete : core::OpenMode::View;
    // The voucher being left is named only when its lock is held here. m_locked changes only after
    // a successful load, so a refusal leaves number, lock and stamp of the shown voucher in place.
    if (m_locked && leftNumber)
        request.leftNumber = leftNumber;
    const core::OpenResult result = m_editing_service.store().openForEditor(
        request, m_editing_service.writer(), [](const QString &q) { return Messages::question(q, true); });
    if (!result.loaded) {
        if (!result.refusal.isEmpty())
            Messages::refuse(result.refusal);
        return false;
    }
    if (request.leftNumber)
        m_locked = false;
    // Number, lock and stamp are set together from one result, before the panels are filled. The
    // lock may be missing although the voucher was loaded, and cmdEdit_Click then refuses to edit.
    m_number = number;
    m_locked = result.locked;
    m_stamp = result.stamp;
    Form_Load();
    ShowSanad(result.voucher);
    return true;
}

// Read again for each step, so vouchers added or removed at other desks are taken into account.
// The stepping treats the first number as the lowest and the last as the highest, so the list has
// to be ascending.
QList<int> FrmSanad::browsedNumbers() const
{
    return m_finalVoucher ? m_editing_service.store().finalNumbers() : m_editing_service.store().temporaryNumbers();
}

void FrmSanad::cmdFirst_Click()
{
    const QList<int> list = browsedNumbers();
    if (list.isEmpty())
        return;
    cmdFirst->setEnabled(false);
    cmdPerv->setEnabled(false);
    cmdNext->setEnabled(true);
    cmdLast->setEnabled(true);
    loadVoucher(list.first(), m_number);
}

void FrmSanad::cmdLast_Click()
{
    const QList<int> list = browsedNumbers();
    if (list.isEmpty())
        return;
    cmdFirst->setEnabled(true);
    cmdPerv->setEnabled(true);
    cmdNext->setEnabled(false);
    cmdLast->setEnabled(false);
    loadVoucher(list.last(), m_number);
}

void FrmSanad::cmdNext_Click()
{
    const QList<int> list = browsedNumbers();
    if (list.isEmpty())
        return;
    // With 3, 5 and 6 stored: from 5 the neighbour 6 exists and is taken directly; from 3 the
    // number 4 is missing and the search finds 5; from 6 there is nothing higher, so the forward
    // buttons go off. The search always finds a target, since the case before it has ruled out the
    // last number.
    int target = 0;
    // At the largest number there is no next one to step to.
    if (m_number < std::numeric_limits<int>::max() && list.contains(m_number + 1)) {
        for (QPushButton *b : {cmdFirst, cmdPerv, cmdNext, cmdLast})
            b->setEnabled(true);
        target = m_number + 1;
    } else if (m_number >= list.last()) {
        cmdNext->setEnabled(false);
        cmdLast->setEnabled(false);
        return;
    } else {
        for (int n : list)
            if (n > m_number) {
                target = n;
                break;
            }
    }
    loadVoucher(target, m_number);
}

void FrmSanad::cmdPerv_Click()
{
    const QList<int> list = browsedNumbers();
    if (list.isEmpty())
        return;
    int target = 0;
    // An older program's wrapped -2,147,483,648 has none before it.
    if (m_number > std::numeric_limits<int>::min() && list.contains(m_number - 1)) {
        for (QPushButton *b : {cmdFirst, cmdPerv, cmdNext, cmdLast})
            b->setEnabled(true);
        target = m_number - 1;
    } else if (m_number <= list.first()) {
        cmdFirst->setEnabled(false);
        cmdPerv->setEnabled(false);
        return;
    } else {
        // Runs from the end, so the first smaller number met is the nearest one: with 3, 5 and 6
        // stored, going back from 5 skips the missing 4 and gives 3.
        for (int i = int(list.size()) - 1; i >= 0; --i)
            if (list[i] < m_number) {
                target = list[i];
                break;
            }
    }
    loadVoucher(target, m_number);
}

void FrmSanad::cmdRun_Click()
{
    const QString typed = cmbSanadNumber->currentText().trimmed();
    if (!chkRun->isChecked() || typed.isEmpty())
        return;
    if (m_mode == Mode::New && m_lines->firstRowWritten())
        return; // a voucher being typed is saved or dropped first
    // Any stored number, the opening's -1 too, but never one that does not fit.
    const std::optional<int> number = core::numbering::typedStoredNumber(typed);
    if (!number) {
        Messages::refuse(core::texts::kNumberInvalid);
        return;
    }
    // A stored voucher cannot be loaded in New mode, because Form_Load would empty the form again.
    // The user's access level decides whether it becomes Edit or View.
    if (m_mode == Mode::New)
        m_mode = m_session.access.allows(16, 4) ? Mode::Edit : Mode::View;
    if (!loadVoucher(*number, m_number))
        return;
    // The voucher reached by its number is browsed and worked on from here
    // as one stepped to: the buttons a new voucher had disabled come back.
    for (QPushButton *b : {cmdNew, cmdEdit1, cmdDel, cmdNext, cmdPerv, cmdFirst, cmdLast})
        b->setEnabled(true);
    if (QLineEdit *editor = txtEditSanad())
        editor->hide();
}

// Changes neither the voucher on show nor its lock; the mode takes effect with the next voucher
// loaded.
void FrmSanad::cmdView_Click()
{
    m_mode = Mode::View;
    chkRun->setEnabled(true);
    cmbSanadNumber->setEnabled(true);
    cmdRun->setEnabled(true);
}

void FrmSanad::chkTools_Click() { m_tools->openFor(m_mode, m_finalVoucher, cmdSabt->isVisible()); }

// Settles unsaved work before the shown voucher is left. Go means the caller may carry on, because
// there was nothing to keep, it was dropped or it was saved. Stay means the user cancelled or the
// save failed. Closed means the save has already closed the dialog, and the caller must do nothing
// more.
FrmSanad::Leaving FrmSanad::askBeforeLeaving()
{
    // A new voucher without a line typed has nothing a save could keep.
    const bool untouchedNew = m_mode == Mode::New && m_lines->editorText().trimmed().isEmpty() && !m_lines->anyCellTyped()
                              && headerTexts() == m_newHeader;
    // A new voucher still as it opened goes without a question, but a changed description alone is
    // enough to be asked. A stored voucher counts only once editing has begun.
    const bool entering = (m_mode == Mode::New && !untouchedNew) || (m_mode == Mode::Edit && m_editing);
    if (!entering)
        return Leaving::Go;
    switch (Messages::questionOrCancel(texts::kCloseAsk, Messages::Kind::Error)) {
    case Messages::Answer::Cancel:
        return Leaving::Stay;
    case Messages::Answer::No:
        return Leaving::Go;
    case Messages::Answer::Yes:
        break;
    }
    // Yes saves; the editor closes once the save went through.
    bool saved = false;
    // If the save throws, saved keeps its false and the editor stays open with the typed lines.
    ui::guarded(lit(u" cmdSabt_Click "), [&] { saved = saveVoucher(); });
    if (!saved)
        return Leaving::Stay;
    return m_closingAfterSave ? Leaving::Closed : Leaving::Go;
}

// Escape, the window's close button and cmdExit all arrive here. When the answer was to save and
// that save closes the dialog, its close() comes through here a second time with
// m_closingAfterSave set and does the releasing; the outer call then gets Closed and returns.
void FrmSanad::reject()
{
    if (!m_closingAfterSave) {
        const Leaving leaving = askBeforeLeaving();
        if (leaving != Leaving::Go)
            return;
    }
    // The lock goes back before the dialog ends, so the voucher is free by the time the caller of
    // exec() continues.
    releaseShown();
    operationsPanel->dropChoices();
    QDialog::reject();
}

} // namespace tarvelo::accounting::vouchers
