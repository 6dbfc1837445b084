// The cash-box tab of the base-data form.
#include "cash/interdata/frmInterData.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/InputFilters.h"
#include "cash/core/Amounts.h"
#include "cash/core/Texts.h"
#include "common/core/AppError.h"
#include "cash/ui/GridRows.h"
#include "cash/ui/Pickers.h"
#include "common/ui/ScreenRegistry.h"
#include "common/calendar/DateCheck.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/record/RecordController.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "common/ui/NamedWidgets.h"
#include "common/core/Numbers.h"

#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::cash {

namespace {
// Short names for the widget makers. pickCode has a local variable that is also called `box` and
// hides the first of them.
const auto box = &ui::namedLineEdit;
const auto button = &ui::namedButton;
const auto label = &ui::namedLabel;
} // namespace

// Builds the tab in each mode, without data; loadSandogh fills it in the two cash-box modes and
// decides whether the account codes are seen.
void frmInterData::buildSandoghTab(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    tlbInfo = new ui::RecordToolbar(ui::RecordToolbar::browsingButtons(), page);
    tlbInfo->setObjectName(QStringLiteral("tlbInfo"));
    layout->addWidget(tlbInfo);

    SSFrame1 = new QFrame(page);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    auto *g = new QGridLayout(SSFrame1);
    txtSandoghNum = box(SSFrame1, QStringLiteral("txtSandoghNum"));
    txtSandogName = box(SSFrame1, QStringLiteral("txtSandogName"));
    txtSandogDate = box(SSFrame1, QStringLiteral("txtSandogDate"));
    // The number box is set up with the field CashBoxes gives for it; canDelete and stateChanged
    // read the number back through ui::readerField for this same box.
    ui::amountBox(txtSandoghNum, CashBoxes::numberField());
    // The permitted length is looked up under the Security role, where this table is sought, and
    // not under Main.
    ui::wordsBox(txtSandogName, db::textLength(db::Role::Security, QStringLiteral("Res_tblSandogh"), QStringLiteral("NameSandogh")));
    calendar::dateBox(txtSandogDate);
    cmdSandoghDate = button(SSFrame1, QStringLiteral("cmdSandoghDate"), QStringLiteral("..."));
    chkSandoghRaked = new QCheckBox(txt::kChkSandoghRaked, SSFrame1);
    chkSandoghRaked->setObjectName(QStringLiteral("chkSandoghRaked"));
    g->addWidget(new QLabel(txt::kLblSandoghNum), 0, 0);
    g->addWidget(txtSandoghNum, 0, 1);
    g->addWidget(new QLabel(txt::kLblSandoghName), 1, 0);
    g->addWidget(txtSandogName, 1, 1);
    g->addWidget(new QLabel(txt::kLblSandoghDate), 2, 0);
    g->addWidget(txtSandogDate, 2, 1);
    g->addWidget(cmdSandoghDate, 2, 2);
    g->addWidget(chkSandoghRaked, 3, 1);

    // The first three members are references to the form's own pointers, so assigning through them
    // in the loop sets lblCodeColS, txtCodeColS and the rest. `request` is the number pickCode
    // turns back into a box, so the two lists must agree.
    struct Code {
        QLabel *&lbl;
        QLineEdit *&edit;
        QPushButton *&btn;
        const char *lblName, *editName, *btnName;
        QString caption;
        int request;
    } codes[] = {
        {lblCodeColS, txtCodeColS, cmdColS, "lblCodeColS", "txtCodeColS", "cmdColS", txt::kLblCodeCol, 74},
        {lblCodeMoeenS, txtCodeMoeenS, cmdMoeenS, "lblCodeMoeenS", "txtCodeMoeenS", "cmdMoeenS", txt::kLblCodeMoeen, 75},
        {lblCodeTafsiliS, txtCodeTafsiliS, cmdTafsiliS, "lblCodeTafsiliS", "txtCodeTafsiliS", "cmdTafsiliS",
         txt::kLblCodeTafsili, 76},
        {lblCodeMarkazS, txtCodeMarkazS, cmdMarkazS, "lblCodeMarkazS", "txtCodeMarkazS", "cmdMarkazS", txt::kLblCodeMarkaz, 78},
        {lblCodeSh, txtCodeSh, cmdCodeSh, "lblCodeSh", "txtCodeSh", "cmdCodeSh", txt::kLblCodeSh, 77},
    };
    // Rows 0 to 3 are taken above; the five codes fill rows 4 to 8, and cmdVariz lands on row 9.
    int row = 4;
    for (Code &c : codes) {
        c.lbl = label(SSFrame1, QString::fromLatin1(c.lblName), c.caption);
        c.edit = box(SSFrame1, QString::fromLatin1(c.editName));
        ui::codeBox(c.edit, c.caption); // an account code, picked or typed
        c.btn = button(SSFrame1, QString::fromLatin1(c.btnName), QStringLiteral("..."));
        g->addWidget(c.lbl, row, 0);
        g->addWidget(c.edit, row, 1);
        g->addWidget(c.btn, row, 2);
        // Copied out because `codes` is a local array: a lambda holding a reference to `c` would
        // point at a dead object by the time the button is clicked.
        const int request = c.request;
        // Needs no guard here, unlike the other buttons, since pickCode guards its own body.
        connect(c.btn, &QPushButton::clicked, this, [this, request] { pickCode(request); });
        ++row;
    }
    cmdVariz = button(SSFrame1, QStringLiteral("cmdVariz"), txt::kCmdVariz);
    g->addWidget(cmdVariz, row, 1);
    layout->addWidget(SSFrame1);

    GridSandogh = new QTableWidget(page);
    GridSandogh->setObjectName(QStringLiteral("GridSandogh"));
    ui::setupGrid(GridSandogh, {{QStringLiteral("IDSandogh"), QString(), 0},
                                {QStringLiteral("NumSandogh"), txt::kLblSandoghNum, 1000},
                                {QStringLiteral("NameSandogh"), txt::kLblSandoghName, 2000},
                                {QStringLiteral("DateStart"), txt::kHdrSandoghDate, 1000}});
    layout->addWidget(GridSandogh);

    // SSFrame8 starts as a null pointer and is added to the layout next, so the deposit frame has
    // to be built first.
    buildDepositFrame(page);
    layout->addWidget(SSFrame8);

    calendar::attachDateCheck(txtSandogDate, true);
    // Hands the controller the pointers of the boxes and buttons made above, so it follows them;
    // loadSandogh in turn needs m_boxRecord.
    wireSandoghRecord();
    // The panel follows the list's current row however it moved; a box being entered keeps it.
    ui::followCurrentRow(
        GridSandogh, [this](int) { ui::guarded(QStringLiteral(" GridSandogh_RowColChange "), [&] { GridSandogh_Click(); }); },
        [this] { return !m_new && !m_edit; });
    connect(cmdSandoghDate, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdSandoghDate_Click "), [&] { cmdSandoghDate_Click(); }); });
    connect(cmdVariz, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdVariz_Click "), [&] { cmdVariz_Click(); }); });
}

// Replaces the list but not m_boxRow, which may then point at another box or past the end.
// SetGridSandoghHeader finds the row again from m_currentSandogh.
void frmInterData::readSandoghSet()
{
    m_boxes = cash::CashBoxes(m_session).all();
}

// Opens on the first cash box. Its id is set before the grid is filled, since SetGridSandoghHeader
// chooses the row by that id.
void frmInterData::loadSandogh()
{
    readSandoghSet();
    if (m_boxes.isEmpty()) {
        m_boxRow = -1;
    } else {
        m_currentSandogh = m_boxes.first().id;
        SetGridSandoghHeader();
    }
    m_boxRecord->browse(!m_boxes.isEmpty());
    // Hiding the codes does not empty them: RsToTextSandogh still fills the boxes and saveSandogh
    // still reads them, so an edit in this mode writes back the codes the cash box had.
    const bool codes = m_mode != ModeCashBoxesNoCodes;
    for (QWidget *w : QList<QWidget *>{lblCodeColS, lblCodeMoeenS, lblCodeTafsiliS, lblCodeMarkazS, lblCodeSh, txtCodeColS,
                                       txtCodeMoeenS, txtCodeTafsiliS, txtCodeSh, txtCodeMarkazS, cmdColS, cmdMoeenS,
                                       cmdTafsiliS, cmdCodeSh, cmdMarkazS})
        w->setVisible(codes);
}

// Redraws the list from m_boxes and chooses the row by id, so the same box stays chosen when its
// place changes: with ids 3, 8 and 9 and m_currentSandogh at 8, the row is 1.
void frmInterData::SetGridSandoghHeader()
{
    QVector<QStringList> cells;
    QVector<qint64> ids;
    for (const cash::CashBox &c : m_boxes) {
        cells << QStringList{QString::number(c.id), QString::number(c.number), c.name, c.dateStart};
        ids << c.id;
    }
    {
        // Held while the rows are replaced, so that a passing current row is not taken for the
        // user's choice; the panel is filled below, once m_boxRow is known.
        const QSignalBlocker block(GridSandogh);
        fillRows(GridSandogh, cells, ids);
        m_boxRow = -1;
        for (int i = 0; i < m_boxes.size(); ++i)
            if (m_boxes[i].id == m_currentSandogh) {
                m_boxRow = i;
                break;
            }
        if (m_boxRow >= 0)
            ui::highlightRow(GridSandogh, m_boxRow);
    }
    if (m_boxRow >= 0)
        RsToTextSandogh();
}

// Tests the row before it touches anything, so a call without a current box throws and leaves the
// panel as it was.
void frmInterData::RsToTextSandogh()
{
    if (m_boxRow < 0 || m_boxRow >= m_boxes.size())
        throw AppError(errors::NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    // The cash box as the list read it, with that read's version: a change
    // made elsewhere since the list was filled refuses the save.
    m_boxStamp = m_boxes[m_boxRow].version;
    const cash::CashBox &c = m_boxes[m_boxRow];
    txtSandoghNum->setText(QString::number(c.number));
    txtSandogName->setText(c.name);
    txtSandogDate->setText(c.dateStart);
    chkSandoghRaked->setChecked(c.inactive);
    txtCodeColS->setText(c.codeCol);
    txtCodeMoeenS->setText(c.codeMoeen);
    txtCodeTafsiliS->setText(c.codeTafsili);
    txtCodeSh->setText(c.codeSh);
    txtCodeMarkazS->setText(c.codeMarkaz);
    // Set together with m_boxStamp from one row: update and remove pass the two as a pair, and an
    // id with another box's version would make the check meaningless.
    m_currentSandogh = c.id;
}

void frmInterData::ClearObjectSandogh()
{
    for (QLineEdit *e : {txtSandoghNum, txtSandogName, txtSandogDate, txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeSh,
                         txtCodeMarkazS})
        e->clear();
}

// Leaves an open entry alone. Otherwise the box is found by the id stored with the grid row, and
// its index becomes m_boxRow, from which moveSandogh counts.
void frmInterData::GridSandogh_Click()
{
    if (m_new || m_edit)
        return;
    const qint64 id = rowId(GridSandogh, GridSandogh->currentRow());
    for (int i = 0; i < m_boxes.size(); ++i)
        if (m_boxes[i].id == id) {
            m_boxRow = i;
            RsToTextSandogh();
            return;
        }
}

void frmInterData::wireSandoghRecord()
{
    m_boxRecord = new ui::RecordController(QStringLiteral(" tlbInfo_ButtonClick "), this);
    m_boxRecord->setQuestionLook(ui::Messages::Kind::Error, true);
    m_boxRecord->bindToolbar(tlbInfo);
    m_boxRecord->setUndoQuestion(txt::kAskUndo);
    m_boxRecord->setDeleteQuestion(txt::kAskDeleteCurrent);
    m_boxRecord->addFields({txtSandoghNum, txtSandogName, txtSandogDate, chkSandoghRaked, cmdSandoghDate, txtCodeColS,
                            txtCodeMoeenS, txtCodeTafsiliS, txtCodeSh, txtCodeMarkazS, cmdColS, cmdMoeenS, cmdTafsiliS,
                            cmdCodeSh, cmdMarkazS});
    ui::RecordController::Handlers h;
    // m_boxRow and m_currentSandogh keep pointing at the box shown before, which is how reload can
    // bring it back if the new entry is given up.
    h.startNew = [this] {
        m_new = true;
        m_edit = false;
        ClearObjectSandogh();
        txtSandoghNum->setFocus();
    };
    h.startEdit = [this] {
        m_new = false;
        m_edit = true;
        return true;
    };
    h.save = [this] { return saveSandogh(); };
    // Refills the panel from m_boxes in memory, without a new read, unlike the personnel tab's
    // reload.
    h.reload = [this] {
        // Has to be asked before m_new is cleared. A new entry begun on an empty list has no row
        // to return to, and RsToTextSandogh would throw.
        if (m_new && m_boxes.isEmpty())
            ClearObjectSandogh();
        else
            RsToTextSandogh();
        m_new = false;
        m_edit = false;
        return !m_boxes.isEmpty();
    };
    // Orders refer to a cash box by its number, so the test goes by the number in the box and not
    // by m_currentSandogh.
    h.canDelete = [this] {
        if (cash::CashBoxes(m_session).numberOnOrders(qint64(reader::amount(txtSandoghNum->text(), *ui::readerField(txtSandoghNum)).value))) {
            ui::Messages::refuse(txt::kMsgSandoghHasOrders);
            return false;
        }
        return true;
    };
    h.remove = [this] { return removeSandogh(); };
    // Another workstation changed the cash box: the list and the box as stored now.
    h.showStored = [this] {
        // m_currentSandogh is left as it is over the read, so SetGridSandoghHeader can find the
        // same box in the new list and take its new version.
        readSandoghSet();
        m_new = false;
        m_edit = false;
        SetGridSandoghHeader();
        return !m_boxes.isEmpty();
    };
    h.move = [this](int step) { moveSandogh(step); };
    // Acts when an entry begins; the other states return at once. The picker buttons are set for
    // both New and Edit, the number box for Edit alone.
    h.stateChanged = [this](ui::RecordState state) {
        if (state != ui::RecordState::New && state != ui::RecordState::Edit)
            return;
        // The code pickers open the chart of accounts; until it is built they stay off.
        const bool picker = accountCodePickerAvailable();
        for (QPushButton *b : {cmdColS, cmdMoeenS, cmdTafsiliS, cmdCodeSh, cmdMarkazS}) {
            b->setEnabled(picker);
            b->setToolTip(picker ? QString() : ui::kNotAvailable);
        }
        if (state != ui::RecordState::Edit)
            return;
        // Orders find their cash box by number: a number in use stays.
        const bool numberInUse = cash::CashBoxes(m_session).numberOnOrders(qint64(reader::amount(txtSandoghNum->text(), *ui::readerField(txtSandoghNum)).value));
        // With the number locked, entry starts at the name; otherwise it starts at the number.
        ui::RecordController::lock(txtSandoghNum, numberInUse);
        (numberInUse ? txtSandogName : txtSandoghNum)->setFocus();
    };
    m_boxRecord->setHandlers(std::move(h));
}

bool frmInterData::saveSandogh()
{
    // Filled by position, and the codes run Tafsili, Moeen, Col, Sh, Markaz, which is not their
    // order on screen. Apart from the check box the values are all strings, so the compiler would
    // not notice two of them swapped.
    const CashBoxEntry entry{txtSandoghNum->text(),    txtSandogName->text(),   txtSandogDate->text(),
                             chkSandoghRaked->isChecked(), txtCodeTafsiliS->text(), txtCodeMoeenS->text(),
                             txtCodeColS->text(),     txtCodeSh->text(),      txtCodeMarkazS->text()};
    const QString message = cash::CashBoxes::validate(entry);
    if (!message.isEmpty()) {
        ui::Messages::warning(message);
        // The date is blamed only when a name is present, so the caret goes to number, then name,
        // then date. With number 3, no name and an unreadable date, it lands in the name box.
        const bool badDate = !calendar::readDate(entry.dateStart, txt::kLblSandoghDate, false).ok() && !entry.name.isEmpty();
        (entry.numberText.isEmpty() ? txtSandoghNum : badDate ? txtSandogDate : txtSandogName)->setFocus();
        return false;
    }
    cash::CashBoxes service(m_session);
    // The id of the added box becomes the current one, so that SetGridSandoghHeader selects the
    // new row after the read.
    if (m_new)
        m_currentSandogh = service.add(entry);
    else if (m_edit)
        service.update(m_currentSandogh, entry, db::shownVersion(m_boxStamp));
    // Read again after either write, so the shown box carries the version just stored and can be
    // edited once more without a false conflict.
    readSandoghSet();
    m_new = false;
    m_edit = false;
    SetGridSandoghHeader();
    return true;
}

// Deletes by the id and version of the box shown. The result tells whether a cash box is left to
// show.
bool frmInterData::removeSandogh()
{
    cash::CashBoxes(m_session).remove(m_currentSandogh, db::shownVersion(m_boxStamp));
    readSandoghSet();
    // Handled here because SetGridSandoghHeader does not touch the panel when there is no row, and
    // the deleted box would stay in view.
    if (m_boxes.isEmpty()) {
        ClearObjectSandogh();
        const QSignalBlocker block(GridSandogh);
        GridSandogh->setRowCount(0);
        m_boxRow = -1;
        return false;
    }
    // The deleted id is no longer in the list, so another has to be made current before the grid
    // looks for it.
    m_currentSandogh = m_boxes.first().id;
    SetGridSandoghHeader();
    return true;
}

void frmInterData::moveSandogh(int step)
{
    if (m_boxes.isEmpty())
        return;
    // Kept within the list: with three boxes, row 2 and a step of 1 stay on row 2, and from -1 a
    // step of 1 gives row 0.
    m_boxRow = std::clamp(m_boxRow + step, 0, int(m_boxes.size()) - 1);
    {
        const QSignalBlocker block(GridSandogh);
        ui::highlightRow(GridSandogh, m_boxRow);
    }
    RsToTextSandogh();
}

// Runs the account picker for one code box. The number comes from the table in buildSandoghTab:
// 75, for instance, gives txtCodeMoeenS and CodeBox::Moeen.
void frmInterData::pickCode(int request)
{
    ui::guarded(QStringLiteral("  "), [&] {
        QLineEdit *target = request == 74   ? txtCodeColS
                            : request == 75 ? txtCodeMoeenS
                            : request == 76 ? txtCodeTafsiliS
                            : request == 77 ? txtCodeSh
                                            : txtCodeMarkazS;
        // Three of the boxes have a kind of their own; 77 and 78 share Other and differ in the
        // target and the request number.
        const CodeBox box = request == 74 ? CodeBox::Col : request == 75 ? CodeBox::Moeen
                                                         : request == 76 ? CodeBox::Tafsili : CodeBox::Other;
        // The Col and Moeen boxes go along whichever box is being filled.
        pickAccountCodeInto(m_session, this, request, box, target, txtCodeColS, txtCodeMoeenS);
    });
}

void frmInterData::cmdSandoghDate_Click()
{
    // Outside an entry the button does nothing, so the stored date on view is not replaced.
    if (!m_boxRecord->isEntering())
        return;
    txtSandogDate->setText(m_session.workingDate);
    {
        txtSandogDate->setFocus();
        txtSandogDate->selectAll();
    }
}

} // namespace tarvelo::cash
