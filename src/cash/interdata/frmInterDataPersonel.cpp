// The personnel tab of the base-data form.
#include "cash/core/Texts.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/db/Schema.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/InputFilters.h"
#include "cash/interdata/RptAccVariz.h"
#include "cash/interdata/frmInterData.h"
#include "cash/ui/GridRows.h"
#include "common/ui/record/RecordController.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::cash {

namespace {
// The id comes first with no caption and a width of 0. SetGridPerHeader writes its cells in this
// same order and hands these columns to fitColumns again, so a column added here needs a cell at
// the same place there.
QVector<ui::GridColumn> personnelColumns()
{
    return {{QStringLiteral("IdPer"), QString(), 0},
            {QStringLiteral("CodePer"), txt::kLblPerCode, 1000},
            {QStringLiteral("FirstNamePer"), txt::kLblPerName, 1500},
            {QStringLiteral("LastNamePer"), txt::kLblPerLastName, 2000},
            {QStringLiteral("Semat"), txt::kLblPerSemat, 1000}};
}
} // namespace

// Runs in each mode, since the constructor builds the tabs before it looks at the mode; the rows
// come later, from loadPersonnel, in personnel mode.
void frmInterData::buildPersonnelTab(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    tlbPer = new ui::RecordToolbar(ui::RecordToolbar::browsingButtons(), page);
    tlbPer->setObjectName(QStringLiteral("tlbPer"));
    layout->addWidget(tlbPer);
    farPer = new QFrame(page);
    farPer->setObjectName(QStringLiteral("farPer"));
    auto *g = new QGridLayout(farPer);
    int row = 0;
    // Takes the member pointer by reference and fills it in, so the txtPer members are null until
    // their own call here has run. It also moves `row` on, which the code below counts on.
    auto add = [&](QLineEdit *&edit, const char *name, const QString &caption) {
        edit = new QLineEdit(farPer);
        edit->setObjectName(QString::fromLatin1(name));
        g->addWidget(new QLabel(caption), row, 0);
        g->addWidget(edit, row, 1);
        ++row;
    };
    // Tab order follows the order added.
    add(txtPerCode, "txtPerCode", txt::kLblPerCode);
    // Printed on the person's card as a barcode: a card read into the box is taken.
    ui::columnCodeBox(txtPerCode, db::Role::Main, QStringLiteral("Res_tblPersonel"), QStringLiteral("CodePer"), txt::kLblPerCode.trimmed());
    add(txtPerName, "txtPerName", txt::kLblPerName);
    add(txtPerLastName, "txtPerLastName", txt::kLblPerLastName);
    add(txtPerFather, "txtPerFather", txt::kLblPerFather);
    add(txtPerMahal, "txtPerMahal", txt::kLblPerMahal);
    add(txtPerId, "txtPerId", txt::kLblPerId);
    add(txtPerDateStart, "txtPerDateStart", txt::kLblPerDateStart);
    cmdPerDate = new QPushButton(QStringLiteral("..."), farPer);
    cmdPerDate->setObjectName(QStringLiteral("cmdPerDate"));
    // In a QDialog a push button is auto-default unless told otherwise, and Enter pressed in a
    // text box could then click it.
    cmdPerDate->setAutoDefault(false);
    // `add` has already moved on, so the date's own row is row - 1: the date is the seventh box,
    // on row 6, and `row` is 7 by now.
    g->addWidget(cmdPerDate, row - 1, 2);
    cmbPerSemat = new QComboBox(farPer);
    cmbPerSemat->setObjectName(QStringLiteral("cmbPerSemat"));
    g->addWidget(new QLabel(txt::kLblPerSemat), row, 0);
    g->addWidget(cmbPerSemat, row++, 1);
    add(txtPerAddress, "txtPerAddress", txt::kLblPerAddress);
    add(txtPerTel, "txtPerTel", txt::kLblPerTel);
    add(txtMobile, "txtMobile", txt::kLblPerMobile);
    // Built after the last `add`, because the pairs copy the pointers as they stand at this point;
    // higher up some would still be null.
    const std::pair<QLineEdit *, const char *> words[] = {
        {txtPerName, "FirstNamePer"}, {txtPerLastName, "LastNamePer"}, {txtPerFather, "FatherNamePer"}, {txtPerMahal, "MahalPer"},
        {txtPerId, "IdShenasnameh"},  {txtPerAddress, "AddressPer"},   {txtPerTel, "TelPer"},          {txtMobile, "txtMobile"}};
    for (const auto &[box, column] : words)
        ui::wordsBox(box, db::textLength(QStringLiteral("Res_tblPersonel"), QString::fromLatin1(column)));
    chkPerRaked = new QCheckBox(txt::kChkPerRaked, farPer);
    chkPerRaked->setObjectName(QStringLiteral("chkPerRaked"));
    g->addWidget(chkPerRaked, row++, 1);
    cmdbarCode = new QPushButton(txt::kCmdBarCode, farPer);
    cmdbarCode->setObjectName(QStringLiteral("cmdbarCode"));
    cmdbarCode->setAutoDefault(false);
    g->addWidget(cmdbarCode, row++, 1);
    // The person's boxes beside the list, not above it: one under the other
    // does not fit a 768-pixel screen.
    auto *side = new QHBoxLayout;
    // `row` is now one past the barcode button, an empty row that takes the spare height and keeps
    // the boxes together at the top.
    g->setRowStretch(row, 1);
    g->setColumnStretch(1, 1);
    g->setColumnMinimumWidth(1, 220); // a name or an address reads whole
    side->addWidget(farPer, 1);
    layout->addLayout(side, 1);

    GridPer = new QTableWidget(page);
    GridPer->setObjectName(QStringLiteral("GridPer"));
    ui::setupGrid(GridPer, personnelColumns());
    side->addWidget(GridPer, 1);

    // The form's own eventFilter serves these two: it refuses typing in the position list and
    // moves on at Enter, and F7 in the date box runs cmdPerDate_Click.
    cmbPerSemat->installEventFilter(this);
    txtPerDateStart->installEventFilter(this);
    calendar::attachDateCheck(txtPerDateStart, true);
    // Comes after the widgets, for the controller is given their pointers, and before
    // loadPersonnel, which calls browse on m_perRecord.
    wirePersonnelRecord();
    ui::followCurrentRow(
        GridPer, [this](int) { ui::guarded(ui::kBlankLabel, [&] { GridPer_Click(); }); }, [this] { return !m_new && !m_edit; });
    connect(cmdPerDate, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdPerDate_Click(); }); });
    connect(cmdbarCode, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdbarCode_Click(); }); });
}

// Goes back to the first person, or to -1 for an empty list. A caller that wants to stay on the
// same person has to note the id beforehand and look it up afterwards, as showStored does.
void frmInterData::readPersonnelSet()
{
    m_people = cash::Personnel(m_session).all();
    m_perRow = m_people.isEmpty() ? -1 : 0;
}

// The positions are loaded ahead of the people, because SetGridPerHeader ends in RsToTextPer,
// which picks the person's position in that list.
void frmInterData::loadPersonnel()
{
    cmbPerSemat->clear();
    cmbPerSemat->addItems(cash::Personnel(m_session).positions());
    // Adding items to an empty combo box selects the first of them; with nobody in the list that
    // would show a position no one holds.
    cmbPerSemat->setCurrentIndex(-1);
    readPersonnelSet();
    SetGridPerHeader();
    m_perRecord->browse(!m_people.isEmpty());
}

// Redraws the list and the boxes from m_people and m_perRow without reading the database. m_perRow
// must already be -1 or a valid index into m_people.
void frmInterData::SetGridPerHeader()
{
    QVector<QStringList> cells;
    QVector<qint64> ids;
    for (const cash::Person &p : m_people) {
        cells << QStringList{QString::number(p.id), p.codeText, p.firstName, p.lastName, p.position};
        ids << p.id;
    }
    {
        // The grid's signals are held to the closing brace, so filling and highlighting do not
        // come back as clicks on rows; the boxes are filled once, below, from m_perRow.
        const QSignalBlocker block(GridPer);
        fillRows(GridPer, cells, ids);
        // Every column wide enough for its values and all of them in view.
        ui::fitColumns(GridPer, personnelColumns());
        ui::keepColumnsInView(GridPer);
        if (m_perRow >= 0)
            ui::highlightRow(GridPer, m_perRow);
    }
    if (m_perRow >= 0)
        RsToTextPer();
    else
        ClearPer();
}

// Needs a valid m_perRow, as `at` does not accept -1; callers test the row or the list first.
void frmInterData::RsToTextPer()
{
    // The person as the list read him, with that read's version: a change
    // made elsewhere since the list was filled refuses the save.
    m_perStamp = m_people.at(m_perRow).version;
    const cash::Person &p = m_people.at(m_perRow);
    txtPerCode->setText(p.codeText);
    txtPerName->setText(p.firstName);
    txtPerLastName->setText(p.lastName);
    txtPerFather->setText(p.fatherName);
    txtPerMahal->setText(p.birthPlace);
    txtPerId->setText(p.birthCertificate);
    txtPerDateStart->setText(p.dateStart);
    // A stored position no longer offered is still shown as stored.
    ui::showStored(cmbPerSemat, p.position, ui::Missing::Offered);
    txtPerAddress->setText(p.address);
    // This box carries the `barcode` member, and shownPerson reads it back from here. The two
    // assignments have to stay a pair, or a save would store the value in another member.
    txtPerTel->setText(p.barcode);
    chkPerRaked->setChecked(p.inactive);
    txtMobile->setText(p.mobile);
}

// Serves both a new entry and an empty list. It leaves m_perRow alone, so during a new entry the
// row still points at the person shown before.
void frmInterData::ClearPer()
{
    for (QLineEdit *e : {txtPerCode, txtPerName, txtPerLastName, txtPerFather, txtPerMahal, txtPerId, txtPerDateStart,
                         txtPerAddress, txtPerTel, txtMobile})
        e->clear();
    // No selection makes currentText empty, so shownPerson returns an empty position until one is
    // chosen.
    cmbPerSemat->setCurrentIndex(-1);
    chkPerRaked->setChecked(false);
}

// Reads the boxes and not m_people, so a half-typed entry is returned as it stands. savePerson
// stores this value and the barcode card prints from it.
cash::Person frmInterData::shownPerson() const
{
    cash::Person p;
    // During a new entry m_perRow still names the previous person, whose id must not be lent to
    // the new one.
    if (!m_new && m_perRow >= 0)
        p.id = m_people.at(m_perRow).id;
    p.codeText = txtPerCode->text();
    p.firstName = txtPerName->text();
    p.lastName = txtPerLastName->text();
    p.fatherName = txtPerFather->text();
    p.birthPlace = txtPerMahal->text();
    p.birthCertificate = txtPerId->text();
    p.dateStart = txtPerDateStart->text();
    p.position = cmbPerSemat->currentText();
    p.address = txtPerAddress->text();
    p.barcode = txtPerTel->text();
    p.inactive = chkPerRaked->isChecked();
    p.mobile = txtMobile->text();
    return p;
}

// Looks the person up by the id kept with the grid row rather than by row number; an id that is
// not in m_people changes nothing. While an entry is open the boxes hold unsaved text, so the
// click is ignored.
void frmInterData::GridPer_Click()
{
    if (m_new || m_edit)
        return;
    const qint64 id = rowId(GridPer, GridPer->currentRow());
    for (int i = 0; i < m_people.size(); ++i)
        if (m_people[i].id == id) {
            m_perRow = i;
            RsToTextPer();
            return;
        }
}

void frmInterData::wirePersonnelRecord()
{
    m_perRecord = new ui::RecordController(QStringLiteral(" tlbPer_ButtonClick "), this);
    m_perRecord->setQuestionLook(ui::Messages::Kind::Error, true);
    m_perRecord->bindToolbar(tlbPer);
    m_perRecord->setUndoQuestion(txt::kAskUndo);
    m_perRecord->setDeleteQuestion(txt::kAskDeleteCurrent);
    m_perRecord->addFields({txtPerCode, txtPerName, txtPerLastName, txtPerFather, txtPerMahal, txtPerId, txtPerDateStart,
                            cmbPerSemat, chkPerRaked, cmdPerDate, txtPerAddress, txtPerTel, txtMobile});
    ui::RecordController::Handlers h;
    h.startNew = [this] {
        ClearPer();
        m_new = true;
        m_edit = false;
        txtPerCode->setFocus();
    };
    h.startEdit = [this] {
        m_new = false;
        m_edit = true;
        return true;
    };
    h.save = [this] { return savePerson(); };
    // Reads the people again, so the first one is shown afterwards, whichever was shown before.
    // The result tells whether anyone is in the list, the same value loadPersonnel gives to
    // browse.
    h.reload = [this] {
        readPersonnelSet();
        m_new = false;
        m_edit = false;
        SetGridPerHeader();
        return !m_people.isEmpty();
    };
    // The row is tested first because the refusal is asked for by that person's id. A refusal text
    // is shown to the user and stops the deletion; an empty one lets it go on.
    h.canDelete = [this] {
        if (m_perRow < 0)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        const QString refusal = cash::Personnel(m_session).removalRefusal(m_people[m_perRow].id);
        if (refusal.isEmpty())
            return true;
        ui::Messages::refuse(refusal);
        return false;
    };
    h.remove = [this] { return removePerson(); };
    // Another workstation changed the person: the list and the person as stored now.
    h.showStored = [this] {
        // The id is noted before the read, which resets m_perRow to 0. If id 7 stood on row 3 and
        // a person above it is gone, the loop finds it on row 2; if 7 itself is gone, the first
        // person stays chosen.
        const qint64 keep = m_perRow >= 0 ? m_people[m_perRow].id : 0;
        readPersonnelSet();
        for (int i = 0; i < m_people.size(); ++i)
            if (m_people[i].id == keep)
                m_perRow = i;
        m_new = false;
        m_edit = false;
        SetGridPerHeader();
        return !m_people.isEmpty();
    };
    h.move = [this](int step) { movePerson(step); };
    m_perRecord->setHandlers(std::move(h));
}

// Stores the boxes as a new person or over the current one. The two flags are cleared after the
// write has returned, so an exception from the write leaves them as they were.
bool frmInterData::savePerson()
{
    const cash::Person p = shownPerson();
    const QString message = cash::Personnel::validate(p);
    if (!message.isEmpty()) {
        ui::Messages::warning(message);
        // Goes to the first box found empty, in the order code, last name, start date, and
        // otherwise to the position. With a code but no last name, the caret lands in
        // txtPerLastName.
        QWidget *focus = p.codeText.isEmpty()   ? static_cast<QWidget *>(txtPerCode)
                         : p.lastName.isEmpty()  ? static_cast<QWidget *>(txtPerLastName)
                         : p.dateStart.isEmpty() ? static_cast<QWidget *>(txtPerDateStart)
                                                 : static_cast<QWidget *>(cmbPerSemat);
        focus->setFocus();
        return false;
    }
    cash::Personnel staff(m_session);
    if (m_new) {
        const qint64 id = staff.add(p);
        // The set is not read again: a new person stands at the end.
        m_people << *staff.byId(id);
        m_perRow = int(m_people.size()) - 1;
    } else if (m_edit && m_perRow >= 0) {
        // The version taken when the person was shown goes along, so a row changed since is not
        // overwritten.
        staff.update(m_people[m_perRow].id, p, db::shownVersion(m_perStamp));
        // Read back for its new version, which SetGridPerHeader then puts into m_perStamp; with
        // the old one the next save would be taken for a conflict with this one.
        m_people[m_perRow] = *staff.byId(m_people[m_perRow].id);
    }
    m_new = false;
    m_edit = false;
    SetGridPerHeader();
    return true;
}

// Relies on canDelete having made sure that m_perRow is valid. Afterwards the first remaining
// person is shown, or empty boxes if there is none.
bool frmInterData::removePerson()
{
    cash::Personnel(m_session).remove(m_people[m_perRow].id, db::shownVersion(m_perStamp));
    readPersonnelSet();
    SetGridPerHeader();
    return !m_people.isEmpty();
}

void frmInterData::movePerson(int step)
{
    if (m_people.isEmpty())
        return;
    // A step past either end stops at that end: with five people, row 3 and a step of 3 give 6,
    // which becomes row 4.
    m_perRow = std::clamp(m_perRow + step, 0, int(m_people.size()) - 1);
    {
        const QSignalBlocker block(GridPer);
        ui::highlightRow(GridPer, m_perRow);
    }
    // Called directly, since the highlight above was made with the grid's signals held.
    RsToTextPer();
}

void frmInterData::cmdPerDate_Click()
{
    // F7 in the date box also leads here through eventFilter, so the test stands in the handler
    // itself: outside an entry the shown date must stay as stored.
    if (!m_perRecord->isEntering())
        return;
    txtPerDateStart->setText(m_session.workingDate);
    {
        txtPerDateStart->setFocus();
        // Selected whole, so that typing replaces the proposed working date.
        txtPerDateStart->selectAll();
    }
}

void frmInterData::cmdbarCode_Click()
{
    // The person shown, pending included; the card carries the code the
    // courier screens scan for.
    showBarcodeCard(this, barcodeCardCode(shownPerson()), txtPerLastName->text());
}

} // namespace tarvelo::cash
