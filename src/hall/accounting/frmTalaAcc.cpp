/*
 * Posts hall contracts to accounting as vouchers on one tab and keeps the twelve account codes
 * used by the hall on the other. On the posting tab control runs from the list of unposted
 * contracts through chooseContract() and prepare(), which proposes number, date and description,
 * to post(), which sends the boxes with the settings prepared. On the codes tab loadCodes()
 * decides between a first entry and a stored row, and editing, saving and undoing move from there.
 * Both tabs keep the version of what they showed, so that a write can be refused when the stored
 * record has changed since.
 */
#include "hall/accounting/frmTalaAcc.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NameLabel.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "hall/common/ShownRecord.h"
#include "common/text/Literal.h"
#include "hall/core/HallTexts.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherStore.h"
#include "hall/core/TimeSlots.h"

#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/db/AppliedRows.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace acc = accounting::core;

namespace {
using ui::named;
const QString kBlank = ui::kBlankLabel;

// One picker shared by every window of this type. It starts empty, and pickSlot() then falls back
// to the chart of accounts.
frmTalaAcc::SlotPicker &installedPicker()
{
    static frmTalaAcc::SlotPicker picker;
    return picker;
}

// The slots' captions, in slot order.
const char *const kSlotCaptions[12] = {"مبلغ ورودي", "هزينه منوي انتخابي", "هزينه خدمات", "هزينه سرويس",
                                       "تخفيف",      "ماليات ارزش افزوده", "بيعانه",      "مانده",
                                       "مبلغ كل قرارداد", "نقد و بانك",    "اسناد دريافتني", "حسابهاي دريافتني"};

// Pads to two digits: 3 gives "03" and 12 stays "12". The names of the code boxes are built with
// it.
QString two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
} // namespace

// Takes effect in windows already open too, because pickSlot() looks the picker up at each click.
// Setting an empty one brings the chart of accounts back.
void frmTalaAcc::setSlotPicker(SlotPicker picker) { installedPicker() = std::move(picker); }

// Builds both tabs, connects the buttons and only then loads the tab that the mode asks for.
frmTalaAcc::frmTalaAcc(Session &session, int mode, QWidget *parent) : QWidget(parent), m_session(session), m_posting(session)
{
    setObjectName(lit(u"frmTalaAcc"));
    // The window deletes itself when closed, so it has to be created with new, and a caller must
    // not use its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kAccountingCaption);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    auto *postingTab = new QWidget(SSTab1);
    auto *codesTab = new QWidget(SSTab1);
    SSTab1->addTab(postingTab, lit(u"صدور سند حسابداري"));
    SSTab1->addTab(codesTab, lit(u"تنظيمات حسابداري تالار"));
    (new QVBoxLayout(this))->addWidget(SSTab1);

    // Posting.
    GridAccSanad = named(new QTableWidget(postingTab), "GridAccSanad");
    ui::keepRowsInView(GridAccSanad);
    GridAccSanad->setColumnCount(6);
    GridAccSanad->setHorizontalHeaderLabels({QString(), lit(u"شماره"), lit(u"تاريخ"), lit(u"طرف قرارداد"), lit(u"نام تالار"), lit(u"ش س حسابداري")});
    // Column 0 holds the contract's id. It is hidden from the user but read back by
    // chooseContract() and showStoredList(), so it must stay the first column.
    GridAccSanad->setColumnHidden(0, true);
    GridAccSanad->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridAccSanad->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridAccSanad->horizontalHeader()->setStretchLastSection(true);
    lblnumGh = named(new QLabel(postingTab), "lblnumGh");
    lblNameTaraf = named(static_cast<QLabel *>(new ui::NameLabel(postingTab)), "lblNameTaraf"); // a long name gives way, never widening the window
    lblNumberSanadAcc = named(new QLabel(postingTab), "lblNumberSanadAcc");
    lblDescNum = named(new QLabel(postingTab), "lblDescNum");
    // Shown by prepare() when a sequential number comes with a proposed date.
    lblDescNum->setVisible(false);
    for (QLabel *l : {lblnumGh, lblNameTaraf})
        l->setFrameShape(QFrame::Panel);
    txtNumberSanadAcc = named(new ui::CodeEdit(QString(), postingTab), "txtNumberSanadAcc");
    txtDateSanadAcc = named(new calendar::DateEdit(accounting::core::texts::kVoucherDateBox, postingTab), "txtDateSanadAcc");
    txtDescSanadAcc = named(new QLineEdit(postingTab), "txtDescSanadAcc");
    // Limited to the length of the column the description is kept in, so a longer text is stopped
    // while typing.
    ui::wordsBox(txtDescSanadAcc, db::textLength(lit(u"AccMaster"), lit(u"DescriptionSanad")));
    calendar::attachDateCheck(txtDateSanadAcc);
    cmbParty = named(new QComboBox(postingTab), "cmbParty");
    ui::chooseFromListOnly(cmbParty);
    cmdSodorAccNumber = named(new QPushButton(lit(u"..."), postingTab), "cmdSodorAccNumber");
    cmdSodorAccDate = named(new QPushButton(lit(u"..."), postingTab), "cmdSodorAccDate");
    cmdAccRefresh = named(new QPushButton(lit(u"بررسي وضعيت حسابداري"), postingTab), "cmdAccRefresh");
    cmdSodorSanad = named(new QPushButton(lit(u"صدور سند حسابداري"), postingTab), "cmdSodorSanad");
    cmdSodorSanad->setEnabled(false); // until a contract is prepared
    auto *p = new QGridLayout;
    p->addWidget(lblnumGh, 0, 0);
    p->addWidget(lblNameTaraf, 0, 1, 1, 2);
    p->addWidget(new QLabel(texts::kPostingPartyCaption, postingTab), 1, 0);
    p->addWidget(cmbParty, 1, 1, 1, 2);
    p->addWidget(new QLabel(lit(u":شماره سند"), postingTab), 2, 0);
    p->addWidget(txtNumberSanadAcc, 2, 1);
    p->addWidget(cmdSodorAccNumber, 2, 2);
    p->addWidget(new QLabel(lit(u":تاريخ سند"), postingTab), 3, 0);
    p->addWidget(txtDateSanadAcc, 3, 1);
    p->addWidget(cmdSodorAccDate, 3, 2);
    p->addWidget(new QLabel(lit(u":شرح سند"), postingTab), 4, 0);
    p->addWidget(txtDescSanadAcc, 4, 1, 1, 2);
    p->addWidget(lblNumberSanadAcc, 5, 0, 1, 3);
    p->addWidget(lblDescNum, 6, 0, 1, 3);
    auto *postButtons = new QHBoxLayout;
    postButtons->addWidget(cmdAccRefresh);
    postButtons->addWidget(cmdSodorSanad);
    auto *postLayout = new QVBoxLayout(postingTab);
    postLayout->addWidget(GridAccSanad, 1);
    postLayout->addLayout(p);
    postLayout->addLayout(postButtons);

    // Account slots.
    auto *g = new QGridLayout;
    // The arrays count from 0, the slots and widget names from 1: i = 0 makes Label1, txt01, lbl01
    // and cmd1.
    for (int i = 0; i < 12; ++i) {
        const int n = i + 1;
        Label[i] = new QPushButton(QString::fromUtf8(kSlotCaptions[i]), codesTab);
        Label[i]->setObjectName(lit(u"Label") + QString::number(n));
        // Looks like a caption but is a button: clicking it empties the slot.
        Label[i]->setFlat(true);
        txt[i] = new QLineEdit(codesTab);
        txt[i]->setObjectName(lit(u"txt") + two(n));
        txt[i]->setReadOnly(true); // filled by the picker only
        ui::codeBox(txt[i]);
        // The box's object name doubles as the column name in Tal_AccCode, so renaming a box here
        // would look up the wrong column.
        ui::limitLength(txt[i], db::textLength(lit(u"Tal_AccCode"), txt[i]->objectName()));
        lbl[i] = new QLabel(codesTab);
        lbl[i]->setObjectName(lit(u"lbl") + two(n));
        lbl[i]->setFrameShape(QFrame::Panel);
        lbl[i]->setMinimumWidth(260);
        cmd[i] = new QPushButton(lit(u"..."), codesTab);
        cmd[i]->setFixedWidth(28);
        cmd[i]->setObjectName(lit(u"cmd") + QString::number(n));
        g->addWidget(Label[i], i, 0);
        g->addWidget(txt[i], i, 1);
        g->addWidget(cmd[i], i, 2);
        g->addWidget(lbl[i], i, 3);
        // The slot number is captured by value, so each button keeps its own after the loop has
        // moved on.
        connect(cmd[i], &QPushButton::clicked, this, [this, n] { ui::guarded(kBlank, [this, n] { pickSlot(n); }); });
        connect(Label[i], &QPushButton::clicked, this, [this, n] { ui::guarded(kBlank, [this, n] { clearSlot(n); }); });
    }
    cmdEdit = named(new QPushButton(lit(u"ويرايش"), codesTab), "cmdEdit");
    cmdSave = named(new QPushButton(lit(u"ثبت"), codesTab), "cmdSave");
    cmdUndo = named(new QPushButton(lit(u"لغو"), codesTab), "cmdUndo");
    g->setColumnStretch(3, 1);
    auto *codeButtons = new QHBoxLayout;
    for (QPushButton *b : {cmdEdit, cmdSave, cmdUndo})
        codeButtons->addWidget(b);
    auto *codesLayout = new QVBoxLayout(codesTab);
    codesLayout->addLayout(g);
    codesLayout->addLayout(codeButtons);

    // Runs each handler through ui::guarded under its own label. Label and handler are copied into
    // the connection because they are used long after the constructor has returned.
    auto click = [this](QPushButton *b, const QString &label, std::function<void()> handler) {
        connect(b, &QPushButton::clicked, this, [label, handler] { ui::guarded(label, handler); });
    };
    click(cmdAccRefresh, kBlank, [this] { prepare(); });
    click(cmdSodorAccNumber, lit(u" cmdSodorAccNumber_Click "), [this] { proposeNumber(); });
    click(cmdSodorAccDate, lit(u" cmdDateFactor_Click "), [this] {
        txtDateSanadAcc->setText(m_session.workingDate);
        // prepare() may have turned the date box off; the date is still filled in, but the focus
        // is not sent to a disabled box.
        if (txtDateSanadAcc->isEnabled()) {
            txtDateSanadAcc->setFocus();
            txtDateSanadAcc->selectAll();
        }
    });
    click(cmdSodorSanad, lit(u" cmdDateFactor_Click "), [this] { post(); });
    click(cmdEdit, kBlank, [this] { editCodes(); });
    click(cmdSave, kBlank, [this] { saveCodes(); });
    click(cmdUndo, kBlank, [this] { undoCodes(); });
    ui::followCurrentRow(GridAccSanad, [this](int row) { ui::guarded(kBlank, [this, row] { chooseContract(row); }); });
    // Follows the user's clicks and not changes of the current tab, so clicking the open tab loads
    // it again, while setCurrentIndex() in loadTab() does not start a second load.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int tab) { ui::guarded(kBlank, [this, tab] { loadTab(tab); }); });

    // Mode 2 opens on the account codes, any other value on posting.
    ui::guarded(kBlank, [this, mode] { loadTab(mode == 2 ? 1 : 0); });
}

void frmTalaAcc::loadTab(int tab)
{
    if (tab == 1)
        loadCodes();
    else
        loadPosting();
    SSTab1->setCurrentIndex(tab);
}

// ------------------------------------------------------------------- posting

void frmTalaAcc::loadPosting()
{
    m_parties = m_posting.parties();
    cmbParty->clear();
    // The blank entry carries id 0, which is what post() sends when no party is chosen. It must
    // stay at index 0, where chooseContract() goes when it finds no party to propose.
    cmbParty->addItem(QString(), 0);
    for (const PostingParty &p : m_parties)
        cmbParty->addItem(p.name, p.id);
    m_unposted = m_posting.unposted();
    // With nothing left to post the method returns here and leaves the grid's rows as they are;
    // showStoredList() relies on having emptied the grid itself.
    if (m_unposted.isEmpty()) {
        cmdAccRefresh->setEnabled(false);
        return;
    }
    GridAccSanad->setRowCount(int(m_unposted.size()));
    for (int i = 0; i < m_unposted.size(); ++i) {
        const ContractRecord &c = m_unposted[i];
        // In the order of the column headers. The voucher number is written in full, so 1234567
        // does not turn into 1.23457e+06, and 0 is shown as an empty cell.
        const QStringList values{QString::number(c.id), QString::number(c.number), c.runDate, c.party, c.hall,
                                 c.voucherNumber != 0 ? QString::number(c.voucherNumber, 'f', 0) : QString()};
        for (int column = 0; column < values.size(); ++column) {
            auto *item = new QTableWidgetItem(values[column]);
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            GridAccSanad->setItem(i, column, item);
        }
    }
    cmdAccRefresh->setEnabled(true);
}

// Reads the list again after a refusal and chooses the same contract if it is still there.
// Everything about the old choice is dropped first, so a contract that has left the list leaves
// nothing chosen. Posting stays off until prepare() has run again.
void frmTalaAcc::showStoredList(qint64 contractId)
{
    GridAccSanad->setRowCount(0);
    lblnumGh->clear();
    lblNameTaraf->clear();
    m_contractId = 0;
    cmdSodorSanad->setEnabled(false);
    loadPosting();
    for (int row = 0; row < GridAccSanad->rowCount(); ++row)
        if (const QTableWidgetItem *key = GridAccSanad->item(row, 0); key && key->text().toLongLong() == contractId) {
            ui::highlightRow(GridAccSanad, row);
            chooseContract(row);
        }
}

// Finds a listed contract together with the version it was read at, or gives nullptr. The pointer
// leads into m_unposted, so it must not be kept across loadPosting(), which replaces that list.
const Stamped<ContractRecord> *frmTalaAcc::listed(qint64 id) const
{
    for (const Stamped<ContractRecord> &c : m_unposted)
        if (c.id == id)
            return &c;
    return nullptr;
}

void frmTalaAcc::chooseContract(int row)
{
    // No item is found when there is no current row (-1), and the earlier choice then stays.
    const QTableWidgetItem *key = GridAccSanad->item(row, 0);
    if (!key)
        return;
    // The id the list wrote in a read-only cell.
    if (const Stamped<ContractRecord> *c = listed(key->text().toLongLong())) {
        m_contractId = c->id;
        lblnumGh->setText(QString::number(c->number));
        lblNameTaraf->setText(c->party);
        // The party is a customer: its companies-and-persons entry is proposed by name.
        const auto proposed = ContractPosting::proposedParty(m_parties, c->party);
        cmbParty->setCurrentIndex(proposed ? cmbParty->findData(*proposed) : 0);
    }
}

// Asks the posting service how the chosen contract would be posted and sets the boxes and buttons
// to match. With no contract chosen an empty record is passed on, and the service decides what to
// do with it.
void frmTalaAcc::prepare()
{
    const Stamped<ContractRecord> *shown = listed(m_contractId);
    const ContractRecord chosen = shown ? ContractRecord(*shown) : ContractRecord();
    PostingSetup setup;
    // Dropped before the attempt, so a refusal does not leave the settings of an earlier
    // preparation behind for post().
    m_settings.reset();
    try {
        setup = m_posting.prepare(chosen);
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        return;
    }
    m_settings = setup.settings;
    // Kept for later, as proposeNumber() and post() behave differently under daily numbering.
    m_daily = setup.numbering == PostingSetup::Numbering::Daily;
    lblNumberSanadAcc->setText(setup.notice);
    txtNumberSanadAcc->setEnabled(false);
    // Under daily numbering the voucher gets its number only when posted, so there is nothing to
    // show or propose yet.
    if (m_daily) {
        txtNumberSanadAcc->clear();
        cmdSodorAccDate->setEnabled(false);
        cmdSodorAccNumber->setEnabled(false);
    } else if (setup.numbering == PostingSetup::Numbering::Sequential) {
        cmdSodorAccNumber->setEnabled(false);
        // The proposed number is shown in a box already disabled above, so the user sees it but
        // cannot change it.
        txtNumberSanadAcc->setText(QString::number(setup.proposedNumber));
        if (!setup.proposedDate.isEmpty()) {
            txtDateSanadAcc->setText(setup.proposedDate);
            lblDescNum->setText(texts::kSmallestDate);
            lblDescNum->setVisible(true);
        }
    }
    if (!setup.dateButton)
        cmdSodorAccDate->setEnabled(false);
    txtDescSanadAcc->setText(setup.description);
    cmdSodorSanad->setEnabled(true);
}

// Does nothing under daily numbering, where post() gets the number back from the service.
void frmTalaAcc::proposeNumber()
{
    if (!m_daily)
        txtNumberSanadAcc->setText(QString::number(m_posting.proposeNumber()));
}

// Checks the user's right, asks, then posts what the boxes hold. A refusal keeps the typed text
// unless the settings or the contract changed meanwhile, in which case the new state is shown.
void frmTalaAcc::post()
{
    // A contract posted is a voucher created: said before the question.
    if (!mayWrite(m_session, acc::kAccountingFeature, acc::kAccountingWriteLevel, texts::kNoVoucherRight))
        return;
    if (!ui::Messages::question(texts::kAskPost1 + QLatin1Char('\n') + texts::kAskPost2, false))
        return;
    PostingRequest request;
    // An empty number label means that no contract is chosen; the label and m_contractId are
    // cleared together elsewhere in this class.
    request.contractId = lblnumGh->text().isEmpty() ? 0 : m_contractId;
    request.partyId = cmbParty->currentData().toLongLong();
    request.numberText = txtNumberSanadAcc->text();
    request.date = txtDateSanadAcc->text();
    request.description = txtDescSanadAcc->text();
    // The settings prepare() worked from, sent along so that a change since then can be noticed;
    // the first catch below handles that case.
    request.settings = m_settings;
    const Stamped<ContractRecord> *shown = listed(request.contractId);
    int number = 0;
    try {
        // The contract as the list shows it. With none chosen the posting
        // refuses before any version, and the stand-in matches no contract.
        number = m_posting.post(request, shown ? shown->loaded : db::Loaded(QByteArrayLiteral("none chosen")));
    } catch (const db::AppliedChanged &r) {
        // Proposed again by the settings stored now.
        ui::Messages::info(r.text());
        prepare();
        // Nothing is posted in this pass: the user first sees the new proposal and then presses
        // the button again.
        return;
    } catch (const UserRefusal &r) {
        ui::Messages::info(r.text());
        // The refusals are told apart by their text. These two name an empty box, so the cursor is
        // put where the user has to type.
        if (r.text() == texts::kPostNoDate || r.text() == texts::kPostNoDescription)
            (r.text() == texts::kPostNoDate ? txtDateSanadAcc : txtDescSanadAcc)->setFocus();
        // In these two cases the listed row is out of date, so the list is read again. Any other
        // refusal leaves the list and the choice alone, so the user can correct the entry and
        // retry.
        if (r.text() == db::texts::kChangedElsewhere || r.text() == texts::kContractGone)
            showStoredList(request.contractId);
        return;
    }
    // The number is known only now; the message below repeats it before the boxes are cleared.
    if (m_daily)
        txtNumberSanadAcc->setText(QString::number(number));
    ui::Messages::info(texts::kPostedStart + QString::number(number) + texts::kPostedEnd);
    for (QLineEdit *e : {txtDateSanadAcc, txtNumberSanadAcc, txtDescSanadAcc})
        e->clear();
    lblnumGh->clear();
    lblNameTaraf->clear();
    m_contractId = 0;
    // A second press cannot post again by accident: a new posting has to go through prepare()
    // first.
    cmdSodorSanad->setEnabled(false);
}

// --------------------------------------------------------------- account slots

void frmTalaAcc::showCodes(const HallAccountCodes &codes)
{
    for (int i = 0; i < 12; ++i) {
        txt[i]->setText(codes.codes[i]);
        lbl[i]->setText(codes.captions[i]);
    }
}

// Switches only the picker buttons. The caption buttons stay clickable, so clearSlot() checks the
// state for itself.
void frmTalaAcc::slotButtons(bool on)
{
    for (QPushButton *b : cmd)
        b->setEnabled(on);
}

// Sets the tab to one of two states. With no stored row it is a first entry, open for picking and
// saving at once; with a stored row the codes are shown locked until editCodes() is called.
void frmTalaAcc::loadCodes()
{
    const auto stored = HallAccountCodeStore(m_session).loadStored();
    m_editing = false;
    m_firstEntry = !stored;
    // Remembers which version is shown; saveCodes() inserts when this is empty and updates against
    // it otherwise.
    m_codesLoaded = versionOf(stored);
    if (!stored) {
        cmdEdit->setEnabled(false);
        cmdSave->setEnabled(true);
        cmdUndo->setEnabled(true);
        slotButtons(true);
        return;
    }
    slotButtons(false);
    showCodes(*stored);
    cmdEdit->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdUndo->setEnabled(false);
}

// The boxes are blanked first because loadCodes() does not touch them when no row is stored, and
// codes no longer stored would remain on show.
void frmTalaAcc::showStoredCodes()
{
    showCodes(HallAccountCodes{});
    loadCodes();
}

void frmTalaAcc::pickSlot(int slot)
{
    // Each slot has its own request number: slot 1 asks with 210 and slot 12 with 221.
    const int request = 209 + slot;
    const SlotPicker &picker = installedPicker();
    const auto picked = picker ? picker(this, request) : pickFromChart(m_session, this, request);
    // Closing the picker without a choice keeps the slot's present code and caption.
    if (!picked)
        return;
    txt[slot - 1]->setText(picked->code);
    lbl[slot - 1]->setText(picked->description);
}

void frmTalaAcc::clearSlot(int slot)
{
    // The captions can be clicked at any time, so codes that are only being viewed must be
    // protected here.
    if (!m_editing && !m_firstEntry)
        return;
    txt[slot - 1]->clear();
    lbl[slot - 1]->clear();
}

// The right to write is checked before anything is unlocked, so a user without it does not get to
// change codes that could not be saved.
void frmTalaAcc::editCodes()
{
    if (!mayWrite(m_session, acc::kAccountingFeature, acc::kAccountingWriteLevel, AccessLevels::defaultRefusal()))
        return;
    m_editing = true;
    // Editing starts from a stored row, so undoCodes() has to read that row back and not just
    // blank the boxes.
    m_firstEntry = false;
    slotButtons(true);
    cmdEdit->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdUndo->setEnabled(true);
}

void frmTalaAcc::saveCodes()
{
    HallAccountCodes codes;
    for (int i = 0; i < 12; ++i) {
        codes.codes[i] = txt[i]->text();
        codes.captions[i] = lbl[i]->text();
    }
    // The year's one row: inserted the first time, updated afterwards as shown.
    const HallAccountCodeStore store(m_session);
    // The version returned by the write replaces the old one, so another save from the same window
    // starts from the row just written. After a first insert the next save is therefore an update.
    const bool written = writeShownRecord(
        [&] { m_codesLoaded = m_codesLoaded ? store.update(codes, *m_codesLoaded) : store.insert(codes); },
        [this] { showStoredCodes(); });
    // The buttons stay as they are now, since they may just have been set for the codes read
    // again.
    if (!written)
        return;
    // Both end here: once a row is stored there is no first entry any more, and further changes go
    // through editCodes().
    m_editing = m_firstEntry = false;
    slotButtons(false);
    cmdEdit->setEnabled(true);
    cmdSave->setEnabled(false);
    cmdUndo->setEnabled(false);
}

void frmTalaAcc::undoCodes()
{
    // On a first entry there is no stored row to return to, so the slots are blanked and stay open
    // for picking.
    if (m_firstEntry) {
        showCodes(HallAccountCodes{});
        return;
    }
    showStoredCodes();
}

} // namespace tarvelo::hall
