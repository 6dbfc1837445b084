/*
 * Builds the panel that merges two temporary vouchers into a new one and sends a voucher to the
 * services database. Both chosen vouchers take one path: toggle() has VoucherMerge choose the
 * voucher and fills the slot's list, source() turns the ticked rows into a merge source, and
 * cmdAmaliyat_Click() hands both sources to merge(). A slot's number is nonzero from the choosing
 * to the dropping, and the other methods go by it. The class declares no destructor that gives the
 * vouchers back, so dropChoices() has to run before the panel goes. Refusals come from the core
 * classes as text, which the panel shows.
 */
#include "accounting/vouchers/OperationsPanel.h"
#include "common/ui/Screens.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/ServicesTransfer.h"
#include "accounting/core/VoucherStore.h"
#include "accounting/vouchers/LineEntry.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Fields.h"
#include "common/core/Figures.h"
#include "common/core/Reader.h"
#include "common/calendar/Jalali.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::vouchers {

namespace {
using core::MergeResult;

// Returns the widget it was given, with its own type, so that a widget can be created, named and
// assigned in one expression.
template <typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The column order here is shared with toggle(), which writes the cells, and source(), which reads
// column 8: 0 tick, 1 cost centre, 2 credit, 3 debit, 4 description, 5 to 7 the account codes, 8
// row number. A column moved here has to move in both.
QTableWidget *rowList(QWidget *parent, const char *name)
{
    auto *t = named(new QTableWidget(0, 9, parent), name);
    t->setHorizontalHeaderLabels({QString(), QStringLiteral(u"مركز"), QStringLiteral(u"بستانكار"), QStringLiteral(u"بدهكار"),
                                  QStringLiteral(u"شرح رديف"), QStringLiteral(u"كل"), QStringLiteral(u"معين"),
                                  QStringLiteral(u"تفصيلي"), QStringLiteral(u"رديف")});
    // This stops typing only; the tick boxes of column 0 still answer to a click, because Qt does
    // not count that as editing.
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    // Its eight rows, and as few as the voucher's own lines keep where the
    // editor's desktop is short of room: the editor's tabs share one height.
    ui::letRowsGiveWay(t, ui::kMainGridRows, 3);
    // The amounts and the codes whole at the longest they are kept, before a voucher is chosen.
    const std::pair<int, QString> widest[] = {{1, fields::longestText(fields::Kind::Digits, 6)},
                                              {2, figures::longestText(figures::Kind::Entry)},
                                              {3, figures::longestText(figures::Kind::Entry)},
                                              {5, fields::longestText(fields::Kind::Digits, 3)},
                                              {6, fields::longestText(fields::Kind::Digits, 4)},
                                              {7, fields::longestText(fields::Kind::Digits, 6)},
                                              {8, fields::longestText(fields::Kind::DayRow)}};
    // Column 4, the free description, has no entry in the table and so is not widened here.
    for (const auto &[column, text] : widest)
        ui::fitColumnTo(t, column, 0, {text});
    // The voucher editor keeps the list's room until a voucher is chosen.
    ui::keepRoomWhenHidden(t);
    // The list starts hidden, as its slot starts free; toggle() shows it once a voucher is chosen.
    t->hide();
    return t;
}
} // namespace

// The session is kept by reference and read again at each operation, so it must outlive the panel.
OperationsPanel::OperationsPanel(const Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    auto *v = new QVBoxLayout(this);
    SSTab2 = named(new QTabWidget(this), "SSTab2");
    v->addWidget(SSTab2);

    auto *chosen = new QWidget(SSTab2);
    auto *g = new QGridLayout(chosen);
    auto *frame1 = named(new QGroupBox(QStringLiteral(u"انتخاب سند اول"), chosen), "SSFrame11");
    auto *frame2 = named(new QGroupBox(QStringLiteral(u"انتخاب سند دوم"), chosen), "SSFrame12");
    cmbSelect1 = named(new QComboBox(frame1), "cmbSelect1");
    cmbSelect2 = named(new QComboBox(frame2), "cmbSelect2");
    cmdView1 = named(new QPushButton(core::texts::kShowVoucher, frame1), "cmdView1");
    cmdView2 = named(new QPushButton(core::texts::kShowVoucher, frame2), "cmdView2");
    ChangeList = rowList(frame1, "ChangeList");
    ChangeList2 = rowList(frame2, "ChangeList2");
    // The tuples copy the pointers, so the frames, boxes, buttons and lists must already exist
    // when the loop starts.
    for (auto [frame, combo, button, list] : {std::tuple{frame1, cmbSelect1, cmdView1, ChangeList}, std::tuple{frame2, cmbSelect2, cmdView2, ChangeList2}}) {
        // The box must be made editable first: lineEdit() is null on a combo box that is not, and
        // codeBox() needs the line edit.
        combo->setEditable(true);
        ui::codeBox(combo->lineEdit());
        auto *l = new QGridLayout(frame);
        l->addWidget(combo, 0, 0);
        l->addWidget(button, 0, 1);
        l->addWidget(list, 1, 0, 1, 2);
    }
    g->addWidget(frame1, 0, 0);
    g->addWidget(frame2, 0, 1);

    auto *operation = new QGroupBox(QStringLiteral(u"نوع عمليات"), chosen);
    auto *ol = new QHBoxLayout(operation); // one line: the chosen vouchers' rows keep the room
    optEdgham = named(new QRadioButton(QStringLiteral(u"ادغام سند"), operation), "optEdgham");
    optTajziyeh = named(new QRadioButton(QStringLiteral(u"تجزيه سند"), operation), "optTajziyeh");
    optMoveRadif = named(new QRadioButton(QStringLiteral(u"جابجايي رديف"), operation), "optMoveRadif");
    // The merge is the choice cmdAmaliyat_Click() carries out, so it is set from the start.
    optEdgham->setChecked(true);
    for (QRadioButton *r : {optEdgham, optTajziyeh, optMoveRadif})
        ol->addWidget(r);
    // Split, move and an existing target have no behaviour: shown, not offered.
    optTajziyeh->setEnabled(false);
    optMoveRadif->setEnabled(false);
    auto *target = new QGroupBox(QStringLiteral(u"نوع سند مقصد"), chosen);
    auto *tl = new QGridLayout(target);
    optNew = named(new QRadioButton(QStringLiteral(u"سند جديد"), target), "optNew");
    optGhabl = named(new QRadioButton(QStringLiteral(u"سند از قبل موجود"), target), "optGhabl");
    OptS1 = named(new QRadioButton(QStringLiteral(u"سند اول"), target), "OptS1");
    optS2 = named(new QRadioButton(QStringLiteral(u"سند دوم"), target), "optS2");
    // Radio buttons under one parent normally exclude one another. The group takes these two out
    // of that rule, so optNew keeps its tick independently of OptS1 and optS2, which share the
    // parent box.
    auto *targetGroup = new QButtonGroup(this);
    targetGroup->addButton(optNew);
    targetGroup->addButton(optGhabl);
    optNew->setChecked(true);
    for (QRadioButton *r : {optGhabl, OptS1, optS2})
        r->setEnabled(false);
    txtNSanad = named(new ui::CodeEdit(QString(), target), "txtNSanad");
    txtDSanad = named(new calendar::DateEdit(QString(), target), "txtDSanad");
    calendar::attachDateCheck(txtDSanad);
    txtDesc = named(new QLineEdit(target), "txtDesc");
    // The length comes from the schema's description column, so no second figure has to be kept in
    // step with the database here.
    ui::wordsBox(txtDesc, db::textLength(QStringLiteral("AccMaster"), QStringLiteral("DescriptionSanad")));
    cmdNSanad = named(new QPushButton(QStringLiteral(u"درج بزرگترين شماره سند"), target), "cmdNSanad");
    cmdDSanad = named(new QPushButton(QStringLiteral(u"درج تاريخ روز"), target), "cmdDSanad");
    tl->addWidget(optNew, 0, 0);
    tl->addWidget(optGhabl, 0, 1);
    tl->addWidget(OptS1, 0, 2);
    tl->addWidget(optS2, 0, 3);
    tl->addWidget(new QLabel(QStringLiteral(u"شماره سند"), target), 1, 0);
    tl->addWidget(txtNSanad, 1, 1);
    tl->addWidget(cmdNSanad, 1, 2);
    tl->addWidget(new QLabel(QStringLiteral(u"تاريخ سند"), target), 2, 0);
    tl->addWidget(txtDSanad, 2, 1);
    tl->addWidget(cmdDSanad, 2, 2);
    tl->addWidget(new QLabel(QStringLiteral(u"شرح سند"), target), 3, 0);
    tl->addWidget(txtDesc, 3, 1, 1, 3);
    auto *deletions = new QGroupBox(QStringLiteral(u"حذف اسناد انتخابي پس از انجام عمليات"), chosen);
    auto *dl = new QGridLayout(deletions);
    chkDelS1 = named(new QCheckBox(QStringLiteral(u"سند اول "), deletions), "chkDelS1");
    chkDelS2 = named(new QCheckBox(QStringLiteral(u"سند دوم"), deletions), "chkDelS2");
    chkItemDelFalseS1 = named(new QCheckBox(QStringLiteral(u"سند اول "), deletions), "chkItemDelFalseS1");
    chkItemDelFalseS2 = named(new QCheckBox(QStringLiteral(u"سند دوم"), deletions), "chkItemDelFalseS2");
    chkItemDelTrueS1 = named(new QCheckBox(QStringLiteral(u"سند اول "), deletions), "chkItemDelTrueS1");
    chkItemDelTrueS2 = named(new QCheckBox(QStringLiteral(u"سند دوم"), deletions), "chkItemDelTrueS2");
    // The counter lays the six boxes out in three rows of two, first voucher in column 0 and
    // second in column 1. For c = 3 that is row 1, column 1: chkItemDelFalseS2.
    int c = 0;
    for (QCheckBox *b : {chkDelS1, chkDelS2, chkItemDelFalseS1, chkItemDelFalseS2, chkItemDelTrueS1, chkItemDelTrueS2}) {
        b->setEnabled(false); // the merge never deletes: the ticks are shown without behaviour
        dl->addWidget(b, c / 2, c % 2);
        ++c;
    }
    cmdAmaliyat = named(new QPushButton(QStringLiteral(u"انجام عمليات"), chosen), "cmdAmaliyat");
    // The operation over its deletions, the target over its button: two
    // columns, so the rows of both vouchers stay readable above them.
    auto *right = new QVBoxLayout;
    right->addWidget(operation);
    right->addWidget(deletions);
    auto *left = new QVBoxLayout;
    left->addWidget(target);
    left->addWidget(cmdAmaliyat);
    left->addStretch(1);
    g->addLayout(right, 1, 0);
    g->addLayout(left, 1, 1);
    // Equal stretch gives the two vouchers the same width side by side.
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    SSTab2->addTab(chosen, QStringLiteral(u"اسناد انتخابي براي عمليات"));
    SSTab2->addTab(new QWidget(SSTab2), QStringLiteral(u"نمايش سند مقصد"));
    // Tab 1 is an empty page and stays disabled. The sending tab added below therefore has index
    // 2.
    SSTab2->setTabEnabled(1, false);

    auto *send = new QWidget(SSTab2);
    auto *sl = new QGridLayout(send);
    cmbErsal = named(new QComboBox(send), "cmbErsal");
    cmbErsal->setEditable(true);
    ui::codeBox(cmbErsal->lineEdit());
    cmdErsal = named(new QPushButton(QStringLiteral(u"ارسال سند"), send), "cmdErsal");
    sl->addWidget(cmbErsal, 0, 0);
    sl->addWidget(cmdErsal, 0, 1);
    SSTab2->addTab(send, QStringLiteral(u"ارسال سند"));

    // The slots copy the widget pointers, so they are filled after the widgets exist and before a
    // click can reach toggle() through them.
    m_first = {cmbSelect1, cmdView1, ChangeList, 0};
    m_second = {cmbSelect2, cmdView2, ChangeList2, 0};
    // The handlers that reach the database run inside ui::guarded, each with its own name. The
    // date button and the header clicks touch widgets only and are connected directly.
    connect(cmdView1, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdView1_Click "), [&] { cmdView1_Click(); }); });
    connect(cmdView2, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdView2_Click "), [&] { cmdView2_Click(); }); });
    connect(cmdAmaliyat, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdAmaliyat_Click "), [&] { cmdAmaliyat_Click(); }); });
    connect(cmdErsal, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdErsal_Click "), [&] { cmdErsal_Click(); }); });
    // The number only goes into the box, where it can still be changed; the merge takes whatever
    // the box holds when it is run.
    connect(cmdNSanad, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdNSanad_Click "), [&] { txtNSanad->setText(QString::number(core::VoucherMerge(m_session.main(), year()).nextFreeNumber())); });
    });
    connect(cmdDSanad, &QPushButton::clicked, this, [this] { txtDSanad->setText(calendar::todayJalali()); });
    // Only the header of the tick column, which has no caption, reacts; it ticks or clears the
    // whole list.
    connect(ChangeList->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == 0)
            tickAll(1);
    });
    connect(ChangeList2->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == 0)
            tickAll(2);
    });
}

// Text that is not a number gives year 0, since toInt() reports no error here.
int OperationsPanel::year() const { return m_session.fiscalYear.toInt(); }

// One reading of the temporary numbers fills the three boxes, so they agree with one another.
// Chosen vouchers stay chosen: neither their lists nor their slots are touched.
void OperationsPanel::refreshNumbers()
{
    const QList<int> numbers = core::VoucherStore(m_session.main(), year()).temporaryNumbers();
    for (Slot *slot : {&m_first, &m_second}) {
        slot->number->clear();
        for (int n : numbers)
            slot->number->addItem(QString::number(n));
        // Adding the first item to an empty editable box makes it the current one and puts it in
        // the edit line. The text is therefore set afterwards, to the held number or to nothing;
        // otherwise the first number of the list would look like the user's choice.
        slot->number->setEditText(slot->chosen ? QString::number(slot->chosen) : QString());
    }
    cmbErsal->clear();
    for (int n : numbers)
        cmbErsal->addItem(QString::number(n));
    cmbErsal->setEditText(QString());
    SSTab2->setCurrentIndex(0);
    SSTab2->setTabEnabled(1, false);
}

// One button works both ways: a held slot is dropped, a free one is filled. While a slot is held
// its list is shown, its number box is disabled and its button offers the drop, so these must
// change together with slot.chosen.
void OperationsPanel::toggle(Slot &slot, bool second)
{
    const core::VoucherMerge merge(m_session.main(), year());
    if (slot.chosen) {
        slot.list->hide();
        slot.list->setRowCount(0);
        // drop() needs the number, so it is cleared only afterwards. If drop() throws, the slot
        // still counts as held and dropChoices() will try it again.
        merge.drop(slot.chosen, core::writerOf(m_session));
        slot.chosen = 0;
        slot.button->setText(core::texts::kShowVoucher);
        slot.number->setEnabled(true);
        return;
    }
    QVector<core::NumberedLine> rows;
    // A refusal leaves the slot free, because nothing in it has been changed yet. Only UserRefusal
    // is handled here; any other exception passes on to the caller.
    try {
        // choose() gets the first box's text for either slot; when the first slot is being filled,
        // both texts are the same.
        rows = merge.choose(slot.number->currentText(), cmbSelect1->currentText(), second, core::writerOf(m_session));
    } catch (const UserRefusal &r) {
        // The kind of message hangs on how the refusal begins: text starting with
        // kVoucherNumberStart is shown as a refusal, other text as a warning. Changing that
        // wording in the core changes the message shown here.
        r.text().startsWith(core::texts::kVoucherNumberStart) ? ui::Messages::refuse(r.text()) : ui::Messages::warning(r.text());
        slot.number->setFocus();
        return;
    }
    slot.chosen = int(reader::code(slot.number->currentText(), QString(), true).value); // choose() has read it
    // The rows must exist before the cells are set, since a table ignores an item placed outside
    // its row count.
    slot.list->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const core::VoucherLine &l = rows[r].line;
        auto *tickItem = new QTableWidgetItem;
        // The box appears only once the item has a check state, so it is set even though it is
        // unticked. tickAll() and source() also count on an item in column 0 of every row.
        tickItem->setCheckState(Qt::Unchecked);
        slot.list->setItem(r, 0, tickItem);
        const QStringList cells{l.markaz, LineEntry::formatAmount(l.credit), LineEntry::formatAmount(l.debit), l.descRadif,
                                l.col, l.moeen, l.tafsili, QString::number(rows[r].row)};
        // The cells begin one column to the right of the tick: c = 0, the cost centre, goes to
        // column 1 and c = 7, the row number, to column 8.
        for (int c = 0; c < cells.size(); ++c)
            slot.list->setItem(r, c + 1, new QTableWidgetItem(cells[c]));
    }
    slot.list->show();
    // The number is locked while the voucher is held, so the box cannot show another number than
    // the one in slot.chosen.
    slot.number->setEnabled(false);
    slot.button->setText(core::texts::kDropChoice);
}

void OperationsPanel::cmdView1_Click() { toggle(m_first, false); }
void OperationsPanel::cmdView2_Click() { toggle(m_second, true); }

// The dropping is done by toggle(), so the lock, the list and the button are reset in one place.
void OperationsPanel::dropChoices()
{
    // The test for a held slot is needed: toggle() on a free slot would choose a voucher instead
    // of dropping one.
    for (Slot *slot : {&m_first, &m_second})
        if (slot->chosen)
            toggle(*slot, slot == &m_second);
}

// Slot 1 means the first list and any other number the second. The first row decides for the rest:
// with rows ticked, unticked, ticked, one click clears the three and the next ticks them.
void OperationsPanel::tickAll(int slotNumber)
{
    QTableWidget *list = slotNumber == 1 ? ChangeList : ChangeList2;
    // An empty list has no item at (0, 0), and the line below would read through a null pointer.
    if (list->rowCount() == 0)
        return;
    const Qt::CheckState state = list->item(0, 0)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    for (int r = 0; r < list->rowCount(); ++r)
        list->item(r, 0)->setCheckState(state);
}

// A free slot gives nullopt, which differs from a held voucher with no ticks. hasRows in turn
// tells a voucher without lines from one whose lines were left unticked. The numbers passed on are
// the voucher's own row numbers, not positions in the list.
std::optional<core::MergeSource> OperationsPanel::source(const Slot &slot) const
{
    if (!slot.chosen)
        return std::nullopt;
    core::MergeSource out;
    out.number = slot.chosen;
    out.hasRows = slot.list->rowCount() > 0;
    for (int r = 0; r < slot.list->rowCount(); ++r)
        if (slot.list->item(r, 0)->checkState() == Qt::Checked)
            out.tickedRows << slot.list->item(r, 8)->text().toInt(); // the row number toggle() wrote; the list takes no typing
    return out;
}

void OperationsPanel::cmdAmaliyat_Click()
{
    // Only a merge into a new voucher is carried out; any other choice ends here without a
    // message.
    if (!optEdgham->isChecked() || !optNew->isChecked())
        return;
    // The boxes' text goes over as typed, and merge() answers with a message and the field it
    // concerns.
    core::MergeRequest request;
    request.number = txtNSanad->text();
    request.date = txtDSanad->text();
    request.description = txtDesc->text();
    request.first = source(m_first);
    request.second = source(m_second);
    const core::Writer writer = core::writerOf(m_session);
    const MergeResult result = core::VoucherMerge(m_session.main(), year()).merge(request, writer);
    // After a merge the slots, ticks and boxes are left as they stand; the vouchers are dropped by
    // their own buttons or by dropChoices().
    if (result.done) {
        ui::Messages::info(result.message);
        return;
    }
    // The field named by merge() is matched to its box here; a value without a case leaves the
    // focus where it was.
    switch (result.focus) {
    case MergeResult::Field::Number: txtNSanad->setFocus(); break;
    case MergeResult::Field::Date: txtDSanad->setFocus(); break;
    case MergeResult::Field::Description: txtDesc->setFocus(); break;
    case MergeResult::Field::First: cmbSelect1->setFocus(); break;
    case MergeResult::Field::Second: cmbSelect2->setFocus(); break;
    default: break;
    }
    ui::Messages::warning(result.message);
}

// The typed number is passed on unchecked by the panel, and the target file is worked out from the
// session's data folder at each sending.
void OperationsPanel::cmdErsal_Click()
{
    const core::ServicesTransfer transfer(m_session.main(), year(), m_session.access);
    const core::TransferResult result = transfer.send(cmbErsal->currentText(), core::ServicesTransfer::targetFile(m_session.dataFolder));
    // The case of a voucher already sent is known only by its text, so send() must return
    // kSendExists unchanged for it to be shown as a refusal.
    if (result.done)
        ui::Messages::info(result.message);
    else if (result.message == core::texts::kSendExists)
        ui::Messages::refuse(result.message);
    else
        ui::Messages::warning(result.message);
    // The focus moves after the message, whether the sending succeeded or not, and only if the
    // result names the number box or the button.
    if (result.focus == core::TransferResult::Field::Number)
        cmbErsal->setFocus();
    else if (result.focus == core::TransferResult::Field::Button)
        cmdErsal->setFocus();
}

} // namespace tarvelo::accounting::vouchers
