/*
 * Lets the user browse work groups and add, change or delete one, with m_state deciding which
 * buttons work. Choosing a row fills the boxes from the record already read and keeps its id and
 * version in m_current and m_loaded, which a later edit or delete hands back to WorkGroups. The
 * boxes are switched apart from the state, by enableFields, so a method that begins or ends typing
 * has to call both it and setState. Saving, undoing and deleting end in Idle, from which a row
 * must be chosen again before it can be edited.
 */
#include "customers/groups/FrmGroupWork.h"
#include "common/ui/Screens.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NameLabel.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/session/Session.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "customers/groups/GroupTexts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::customers {

namespace gt = txt::groups;

namespace {

// Returns the pointer with its own type, so a control can be created, named and stored in its
// member in one expression. The name must be plain Latin-1 text.
template <class W>
W *namedGroupControl(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Used both to set the grid up and to fill it, so the two agree on the columns. IdGroup has no
// heading and width 0, yet it must stay: gridClicked reads the row's id from it.
QVector<ui::GridColumn> groupColumns()
{
    return {{QStringLiteral("IdGroup"), {}, 0}, {QStringLiteral("GroupName"), gt::kHeadGroupName, 4000}};
}

} // namespace

FrmGroupWork::FrmGroupWork(Session &session, QWidget *parent, Picker picker)
    : QDialog(parent), m_groups(session.main()), m_picker(std::move(picker))
{
    // The default picker keeps a reference to the session and runs only on a later click, so the
    // session must outlive the dialog.
    if (!m_picker)
        m_picker = [this, &session] { return pick(session, this); };
    setObjectName(QStringLiteral("FrmGroupWork"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(gt::kGroupCaption);
    auto *v = new QVBoxLayout(this);
    GridGroup = namedGroupControl(new QTableWidget(this), "GridGroup");
    ui::setupGrid(GridGroup, groupColumns());
    v->addWidget(GridGroup, 1);

    auto *f = new QFormLayout;
    GroupName = namedGroupControl(new QLineEdit(this), "GroupName");
    ui::wordsBox(GroupName, 255);
    chkMaliyat = namedGroupControl(new QCheckBox(gt::kTax, this), "chkMaliyat");
    chkService = namedGroupControl(new QCheckBox(gt::kServiceCharge, this), "chkService");
    {
        reader::Field percent{gt::kPercent};
        percent.required = false;
        percent.most = 100;
        txtDarsad = namedGroupControl(new ui::AmountEdit(percent, this), "txtDarsad");
    }
    // Three characters still let 999 through, so the length limit does not replace the field's
    // upper bound of 100.
    ui::limitLength(txtDarsad, 3); // 100 is a percentage it takes
    chkNoEshterak = namedGroupControl(new QCheckBox(gt::kNoSubscription, this), "chkNoEshterak");
    CodeEshterak = namedGroupControl(new QLineEdit(this), "CodeEshterak");
    // Number and name belong together, so the number cannot be typed: pickCustomer sets both at
    // once.
    CodeEshterak->setReadOnly(true);
    ui::codeBox(CodeEshterak, gt::kDefaultCustomer);
    lblEshterak = namedGroupControl(static_cast<QLabel *>(new ui::NameLabel(this)), "lblEshterak"); // a long name gives way, never widening the window
    cmdCode = namedGroupControl(new QPushButton(QStringLiteral(">>"), this), "cmdCode");
    f->addRow(gt::kHeadGroupName, GroupName);
    f->addRow(chkMaliyat);
    f->addRow(chkService);
    f->addRow(gt::kPercent, txtDarsad);
    f->addRow(chkNoEshterak);
    auto *customer = new QHBoxLayout;
    customer->addWidget(CodeEshterak);
    customer->addWidget(cmdCode);
    customer->addWidget(lblEshterak, 1);
    f->addRow(gt::kDefaultCustomer, customer);
    v->addLayout(f);

    auto *buttons = new QHBoxLayout;
    // Each entry holds the address of a member pointer, and the loop below stores the new button
    // through it. The connect calls further down use those members, so they must come after the
    // loop.
    const struct {
        QPushButton **button;
        const char *name;
        const QString &caption;
        const QString &tip;
    } commands[] = {{&cmdNew, "cmdNew", gt::kNew, gt::kNewTip},
                    {&cmdEdit, "cmdEdit", gt::kEdit, gt::kEditTip},
                    {&cmdSabt, "cmdSabt", gt::kSave, gt::kSaveTip},
                    {&cmdUndo, "cmdUndo", gt::kUndo, gt::kUndoTip},
                    {&CmdDel, "CmdDel", gt::kDelete, gt::kDeleteTip}};
    for (const auto &c : commands) {
        *c.button = namedGroupControl(new QPushButton(c.caption, this), c.name);
        (*c.button)->setToolTip(c.tip);
        buttons->addWidget(*c.button);
    }
    v->addLayout(buttons);

    const QString blank = ui::kBlankLabel;
    // The second function answers false while a group is being typed. gridClicked tests the same
    // states itself, since it is public and can also be called directly.
    ui::followCurrentRow(
        GridGroup, [this, blank](int row) { ui::guarded(blank, [&] { gridClicked(row); }); },
        [this] { return m_state != State::New && m_state != State::Edit; });
    connect(cmdNew, &QPushButton::clicked, this, [this] { startNew(); });
    connect(cmdEdit, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { startEdit(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { save(); }); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { undo(); });
    // A group being typed is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_state == State::New || m_state == State::Edit; }, [this] { undo(); }}});
    connect(CmdDel, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { remove(); }); });
    connect(cmdCode, &QPushButton::clicked, this, [this, blank] { ui::guarded(blank, [this] { pickCustomer(); }); });

    clearFields();
    enableFields(false);
    ui::guarded(QStringLiteral(" Form_Load "), [this] { fillGrid(); });
    // Set after the list is filled, so whatever a row change during the filling did to the state,
    // Edit and Delete start disabled.
    setState(State::Idle);
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
}

// Replaces m_rows and the grid together, because gridClicked looks a grid row up in m_rows by its
// index.
void FrmGroupWork::fillGrid()
{
    m_rows = m_groups.all(); // each row with its version from this read
    ui::fillGrid(GridGroup, groupColumns(), m_rows);
}

void FrmGroupWork::clearFields()
{
    GroupName->clear();
    chkMaliyat->setChecked(false);
    chkService->setChecked(false);
    chkNoEshterak->setChecked(false);
    // A group without a percentage is shown as 0 by WorkGroups::listed too, so a new group starts
    // from the same text.
    txtDarsad->setText(QStringLiteral("0"));
    CodeEshterak->clear();
    lblEshterak->clear();
}

// The customer's number and name are left out because they are never typed; switching cmdCode is
// what opens or closes them to change. Passing true also enables GroupName again after an edit
// that had locked it.
void FrmGroupWork::enableFields(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{GroupName, chkMaliyat, chkService, chkNoEshterak, txtDarsad, cmdCode})
        w->setEnabled(on);
}

// In New and Edit only Save and Undo work; in Shown it is New, Edit and Delete; in Idle just New.
void FrmGroupWork::setState(State state)
{
    m_state = state;
    const bool entering = state == State::New || state == State::Edit;
    cmdNew->setEnabled(!entering);
    cmdEdit->setEnabled(state == State::Shown);
    CmdDel->setEnabled(state == State::Shown);
    cmdSabt->setEnabled(entering);
    cmdUndo->setEnabled(entering);
}

void FrmGroupWork::showGroup(const WorkGroup &g)
{
    clearFields();
    GroupName->setText(g.name);
    chkMaliyat->setChecked(g.tax);
    chkService->setChecked(g.serviceCharge);
    txtDarsad->setText(g.percent);
    chkNoEshterak->setChecked(g.noSubscription);
    CodeEshterak->setText(g.defaultCustomer);
    lblEshterak->setText(g.customerName);
}

// Shows a listed group without reading the database again. While a group is being typed it does
// nothing, so moving through the list cannot overwrite the input.
void FrmGroupWork::gridClicked(int row)
{
    if (m_state == State::New || m_state == State::Edit)
        return;
    // The id from the grid is compared with the record at the same index below. If the two lists
    // ever differ in order or length, nothing is shown rather than the wrong group.
    const QVariant id = ui::gridValue(GridGroup, row, QStringLiteral("IdGroup"));
    if (id.isNull() || !id.isValid())
        return;
    // The group as the list showed it, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    if (row < 0 || row >= m_rows.size() || m_rows.at(row).value(QStringLiteral("IdGroup")) != id)
        return;
    const WorkGroup group = WorkGroups::listed(m_rows.at(row));
    // Id and version are taken from the same record, since the version is what update and remove
    // check for this very id.
    m_current = group.id;
    m_loaded = group.version;
    showGroup(group);
    setState(State::Shown);
}

// m_current keeps the id of the group shown before; save goes by the state and does not use it for
// a new group.
void FrmGroupWork::startNew()
{
    clearFields();
    enableFields(true);
    setState(State::New);
    GroupName->setFocus();
}

void FrmGroupWork::startEdit()
{
    if (m_state != State::Shown)
        return;
    // Enabling all the boxes has to come first, or it would undo the lock on the name that
    // follows. The name box still holds the stored name here, as it could not be typed in until
    // now.
    enableFields(true);
    // A group a print route names keeps its name; its settings may change.
    if (m_groups.inUse(GroupName->text()))
        GroupName->setEnabled(false);
    setState(State::Edit);
}

// Writes the boxes as a new or a changed group. After a refusal the method returns before clearing
// anything, so the input stays for correction unless showStored has replaced it.
void FrmGroupWork::save()
{
    if (m_state != State::New && m_state != State::Edit)
        return;
    WorkGroup g;
    // The id selects the write below: with m_current at 7, New gives 0 and inserts, while Edit
    // gives 7 and updates group 7.
    g.id = m_state == State::New ? 0 : m_current;
    g.name = GroupName->text();
    g.tax = chkMaliyat->isChecked();
    g.serviceCharge = chkService->isChecked();
    g.percent = txtDarsad->text();
    g.noSubscription = chkNoEshterak->isChecked();
    g.defaultCustomer = CodeEshterak->text();
    g.customerName = lblEshterak->text();
    try {
        ui::RecordController::writeShown(
            [&] {
                if (g.id == 0)
                    m_groups.insert(g);
                else if (m_loaded)
                    m_groups.update(g, *m_loaded);
            },
            [&] { showStored(); });
    } catch (const UserRefusal &r) {
        ui::Messages::refuse(r.text());
        return;
    }
    // The list is refilled while the state is still New or Edit, so gridClicked ignores any row
    // change this causes.
    fillGrid();
    clearFields();
    enableFields(false);
    setState(State::Idle);
}

// Also runs when the dialog is left during typing. If the question is declined, the state stays
// New or Edit, and the leave guard's condition still reports a group being typed.
void FrmGroupWork::undo()
{
    if (!ui::Messages::question(gt::kUndoQuestion, false))
        return;
    clearFields();
    enableFields(false);
    setState(State::Idle);
}

void FrmGroupWork::remove()
{
    if (m_state != State::Shown)
        return;
    // Asked before the question so that the user need not confirm a delete that cannot happen.
    // WorkGroups::remove checks again, as a route may take the group while the question is open.
    if (m_groups.inUse(GroupName->text())) {
        ui::Messages::warning(gt::kGroupInUseDelete);
        return;
    }
    if (!ui::Messages::question(gt::kDeleteQuestion, false))
        return;
    if (!m_loaded)
        return;
    try {
        ui::RecordController::writeShown([&] { m_groups.remove(m_current, *m_loaded); }, [&] { showStored(); });
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        return;
    }
    clearFields();
    enableFields(false);
    fillGrid();
    setState(State::Idle);
}

// Reads the list and the group afresh, so typed changes give way to the stored values. With the
// new version in m_loaded, the user can start the edit or delete again.
void FrmGroupWork::showStored()
{
    fillGrid();
    enableFields(false);
    // No result means the group has been deleted meanwhile, and the form falls back to empty and
    // Idle.
    if (const auto group = m_groups.find(m_current)) {
        m_loaded = group->version; // from the read that shows it
        showGroup(*group);
        setState(State::Shown);
        return;
    }
    clearFields();
    setState(State::Idle);
}

void FrmGroupWork::pickCustomer()
{
    // Closing the picker without a choice gives 0 and no name, as it always did.
    const auto picked = m_picker();
    // Without a choice an earlier customer is removed too: 25 with its name becomes 0 with an
    // empty name.
    CodeEshterak->setText(QString::number(picked ? picked->code : 0));
    lblEshterak->setText(picked ? picked->lastName : QString());
}

} // namespace tarvelo::customers
