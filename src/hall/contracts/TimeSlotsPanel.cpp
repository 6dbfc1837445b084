/*
 * Runs the panel that lists ceremony time slots and adds, edits and deletes them through
 * TimeSlots. Filling the grid keeps the slots as read in m_listed, and picking a row copies that
 * slot's id and version into m_pickedSlot and m_pickedLoaded, which the edit and delete then
 * carry. At most one of m_slotNew and m_slotEdit is set at a time, and while one is, picks are
 * ignored. Save needs one of them set beforehand by newTimeSlot or editTimeSlot. After a
 * successful write the grid is read again and no slot stays picked.
 */
#include "hall/contracts/TimeSlotsPanel.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"
#include "hall/contracts/ContractWidgets.h"
#include "hall/core/Contracts.h"
#include "hall/core/HallTexts.h"
#include "hall/common/ShownRecord.h"

#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace tarvelo::hall {

TimeSlotsPanel::TimeSlotsPanel(const Session &session, QWidget *parent)
    : QGroupBox(lit(u"تعريف زمان مراسم"), parent), m_session(session), m_slots(session)
{
    setObjectName(lit(u"FraTime"));
    GridTime = contractform::grid(this, "GridTime", {lit(u""), lit(u"زمان"), lit(u"شروع"), lit(u"پايان")});
    // Column 0 holds the slot's id; it is hidden from the user, but chooseTimeSlot and showPicked
    // read it back to match a row to its slot.
    GridTime->setColumnHidden(0, true);
    NameZaman = ui::named(new QLineEdit(this), "NameZaman");
    TimeStart = ui::named(new QLineEdit(this), "TimeStart");
    TimeEnd = ui::named(new QLineEdit(this), "TimeEnd");
    // The length comes from the schema's column, so the box follows the table rather than a number
    // repeated here.
    ui::wordsBox(NameZaman, db::textLength(lit(u"Tal_ZamanMarasem"), lit(u"NameZaman")));
    ui::timeBox(TimeStart);
    ui::timeBox(TimeEnd);
    auto slotButton = [this](const char *name, const QString &caption, const QString &tip) {
        auto *b = ui::named(new QPushButton(caption, this), name);
        b->setToolTip(tip);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    cmdNewT = slotButton("cmdNewT", lit(u"ايجاد"), lit(u"ايجاد رکورد جديد"));
    cmdEditT = slotButton("cmdEditT", lit(u"ويرايش"), lit(u"ويرايش رکورد"));
    cmdSabtT = slotButton("cmdSabtT", lit(u"ثبت"), lit(u"ثبت رکورد"));
    cmdDelT = slotButton("cmdDelT", lit(u"حذف"), lit(u"حذف رکورد جاري"));
    cmdCloseT = slotButton("cmdCloseT", lit(u"X"), QString());
    auto *slotRows = new QGridLayout(this);
    slotRows->addWidget(cmdCloseT, 0, 3);
    slotRows->addWidget(GridTime, 1, 0, 1, 4);
    slotRows->addWidget(new QLabel(lit(u"به صرف"), this), 2, 0);
    slotRows->addWidget(NameZaman, 2, 1);
    slotRows->addWidget(new QLabel(lit(u"زمان شروع"), this), 3, 0);
    slotRows->addWidget(TimeStart, 3, 1);
    slotRows->addWidget(new QLabel(lit(u"زمان پايان"), this), 4, 0);
    slotRows->addWidget(TimeEnd, 4, 1);
    auto *slotButtons = new QHBoxLayout;
    for (QPushButton *b : {cmdNewT, cmdEditT, cmdSabtT, cmdDelT})
        slotButtons->addWidget(b);
    slotRows->addLayout(slotButtons, 5, 0, 1, 4);
    setVisible(false);
    // Until a slot is picked or a new one is started, only cmdNewT and cmdCloseT can be used.
    for (QWidget *w : std::initializer_list<QWidget *>{NameZaman, TimeStart, TimeEnd, cmdEditT, cmdSabtT, cmdDelT})
        w->setEnabled(false);

    // The handler is captured by value because the connection outlives this constructor's locals.
    auto click = [this](QPushButton *b, std::function<void()> handler) {
        connect(b, &QPushButton::clicked, this, [handler] { ui::guarded(ui::kBlankLabel, handler); });
    };
    click(cmdNewT, [this] { newTimeSlot(); });
    click(cmdEditT, [this] { editTimeSlot(); });
    click(cmdSabtT, [this] { saveTimeSlot(); });
    click(cmdDelT, [this] { deleteTimeSlot(); });
    click(cmdCloseT, [this] { closeTimeSlots(); });
    // The last function tells the grid helper when rows may be followed: only while no slot is
    // being added or edited. chooseTimeSlot checks the same flags itself, since it is public and
    // can be called directly.
    ui::followCurrentRow(
        GridTime, [this](int row) { ui::guarded(ui::kBlankLabel, [this, row] { chooseTimeSlot(row); }); }, [this] { return !m_slotNew && !m_slotEdit; });
}

// Replaces m_listed and the rows from one read, so row i and m_listed[i] are the same slot. The
// highlight is left to the callers, which set it after this.
void TimeSlotsPanel::fillTimeGrid()
{
    m_listed = m_slots.listed(); // each with its version from this read
    const auto &slotRows = m_listed;
    GridTime->setRowCount(int(slotRows.size()));
    for (int i = 0; i < slotRows.size(); ++i) {
        GridTime->setItem(i, 0, ui::readOnlyCell(QString::number(slotRows[i].id)));
        GridTime->setItem(i, 1, ui::readOnlyCell(slotRows[i].name));
        GridTime->setItem(i, 2, ui::readOnlyCell(slotRows[i].start));
        GridTime->setItem(i, 3, ui::readOnlyCell(slotRows[i].end));
    }
}

void TimeSlotsPanel::place(const QSize &area)
{
    // Its own width, at the left of a right-to-left form, as high as the form lets it be.
    const int margin = 9;
    const QSize wanted = sizeHint();
    // At least 320 wide, but never wider than the area less both margins: a hint of 250 gives 320
    // in an area of 1000, and 282 in an area of 300. The height works the same way with 300.
    const int width = std::min(std::max(wanted.width(), 320), area.width() - 2 * margin);
    const int height = std::min(std::max(wanted.height(), 300), area.height() - 2 * margin);
    setAutoFillBackground(true);
    setGeometry(margin, margin, width, height);
}

void TimeSlotsPanel::open()
{
    fillTimeGrid();
    ui::highlightRow(GridTime, -1); // no slot shown until one is picked
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd})
        e->clear();
    m_slotNew = m_slotEdit = false;
    // Placed at each opening, because the form may have been resized while the panel was hidden.
    if (parentWidget())
        place(parentWidget()->size());
    setVisible(true);
    raise();
    cmdNewT->setEnabled(true);
}

void TimeSlotsPanel::startButtons()
{
    cmdNewT->setEnabled(true);
    cmdEditT->setEnabled(false);
    cmdSabtT->setEnabled(false);
    cmdDelT->setEnabled(false);
}

void TimeSlotsPanel::newTimeSlot()
{
    // The slots are the contract form's: its rights, said before anything is typed.
    if (!mayWrite(m_session, kContractFeature, 4, texts::kNoEditRight))
        return;
    // Clearing the boxes drops the text of a slot shown before, so the new one starts blank.
    // m_pickedSlot keeps its old id, which saveTimeSlot leaves out while m_slotEdit is false.
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd}) {
        e->setEnabled(true);
        e->clear();
    }
    m_slotNew = true;
    m_slotEdit = false;
    NameZaman->setFocus();
    cmdNewT->setEnabled(false);
    cmdEditT->setEnabled(false);
    cmdDelT->setEnabled(false);
    cmdSabtT->setEnabled(true);
}

// Unlike a new slot, the boxes keep their text: the edit starts from the slot showPicked put
// there, and its id and version are the ones the save uses.
void TimeSlotsPanel::editTimeSlot()
{
    if (!mayWrite(m_session, kContractFeature, 4, texts::kNoEditRight))
        return;
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd})
        e->setEnabled(true);
    m_slotEdit = true;
    m_slotNew = false;
    NameZaman->setFocus();
    cmdNewT->setEnabled(false);
    cmdEditT->setEnabled(false);
    cmdDelT->setEnabled(false);
    cmdSabtT->setEnabled(true);
}

void TimeSlotsPanel::saveTimeSlot()
{
    // A new slot goes out with id 0; only an edit carries the picked id.
    TimeSlot slot{m_slotEdit ? m_pickedSlot : 0, NameZaman->text(), TimeStart->text(), TimeEnd->text()};
    // A refusal returns before any flag or box changes, so the user can correct the text and save
    // again.
    if (const QString refusal = TimeSlots::validate(slot); !refusal.isEmpty()) {
        ui::Messages::warning(refusal);
        return;
    }
    if (m_slotNew) {
        m_slots.insert(slot);
    } else if (m_slotEdit) {
        // The second function leaves edit mode, lists the slots afresh and shows the picked one as
        // stored. If that slot is gone, showSlot returns false and startButtons leaves only a new
        // one to start.
        const bool written = writeShownRecord([&] { m_pickedLoaded = m_slots.update(slot, shownVersion(m_pickedLoaded)); },
                                              [this] {
                                                  m_slotEdit = false;
                                                  fillTimeGrid();
                                                  if (!showSlot(m_pickedSlot))
                                                      startButtons();
                                              });
        // Skips the clearing below, which would wipe the slot just shown again.
        if (!written)
            return;
    }
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd}) {
        e->setEnabled(false);
        e->clear();
    }
    m_slotNew = m_slotEdit = false;
    fillTimeGrid();
    // No slot shown after a save: none highlighted, the next pick shows one.
    ui::highlightRow(GridTime, -1);
    startButtons();
}

void TimeSlotsPanel::deleteTimeSlot()
{
    // The right is checked first, so a user without it is never asked to confirm.
    if (!mayWrite(m_session, kContractFeature, 5, texts::kNoDeleteRight) || !ui::Messages::question(texts::kAskDeleteSlot, false))
        return;
    const bool removed = writeShownRecord([this] { m_slots.remove(m_pickedSlot, shownVersion(m_pickedLoaded)); },
                                          [this] {
                                              fillTimeGrid();
                                              if (!showSlot(m_pickedSlot))
                                                  startButtons();
                                          });
    if (!removed)
        return;
    // The slot no longer exists, so its version must not be carried into a later write.
    m_pickedLoaded.reset();
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd})
        e->clear();
    startButtons();
    fillTimeGrid();
    ui::highlightRow(GridTime, -1);
}

void TimeSlotsPanel::closeTimeSlots()
{
    // Closing drops an unfinished add or edit without saving it.
    m_slotNew = m_slotEdit = false;
    setVisible(false);
    // The callback is optional, and calling an empty std::function would throw.
    if (closed)
        closed();
}

void TimeSlotsPanel::chooseTimeSlot(int row)
{
    if (m_slotNew || m_slotEdit)
        return;
    const qint64 id = contractform::cell(GridTime, row, 0).toLongLong();
    // The slot as the list showed it, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    for (const Stamped<TimeSlot> &listed : std::as_const(m_listed))
        if (listed.id == id) {
            showPicked(listed);
            return;
        }
    // Reached when the id is not among the slots last read; the slot is then loaded by itself.
    showSlot(id);
}

// When the slot is gone, the version is dropped and the boxes are emptied and disabled, but the
// buttons stay as they were: a caller that gets false has to call startButtons.
bool TimeSlotsPanel::showSlot(qint64 id)
{
    const auto slot = m_slots.load(id);
    if (!slot) {
        m_pickedLoaded.reset();
        for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd}) {
            e->setEnabled(false);
            e->clear();
        }
        return false;
    }
    showPicked(*slot);
    return true;
}

void TimeSlotsPanel::showPicked(const Stamped<TimeSlot> &slot)
{
    m_pickedSlot = slot.id;
    // The slot shown is the list's current row.
    int listed = -1;
    // Stops at the first match; listed stays -1 when the slot has no row, which highlights none.
    for (int r = 0; r < GridTime->rowCount() && listed < 0; ++r)
        if (contractform::cell(GridTime, r, 0).toLongLong() == slot.id)
            listed = r;
    ui::highlightRow(GridTime, listed);
    m_pickedLoaded = slot.loaded;
    // The boxes only display the slot until editTimeSlot enables them.
    for (QLineEdit *e : {NameZaman, TimeStart, TimeEnd})
        e->setEnabled(false);
    NameZaman->setText(slot.name);
    TimeStart->setText(slot.start);
    TimeEnd->setText(slot.end);
    cmdNewT->setEnabled(true);
    cmdEditT->setEnabled(true);
    cmdDelT->setEnabled(true);
    cmdSabtT->setEnabled(false);
}

} // namespace tarvelo::hall
