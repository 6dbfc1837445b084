/*
 * Shows the tables of a chosen group as coloured buttons and edits groups and tables in two panels
 * that take turns with that view. The constructor builds the widgets and gives each panel a
 * RecordController, whose handlers do the work: TableGroups reads and writes, then reloadGroups()
 * or reloadTables() refills the grid and shows one row. The shown row's id and version stamp are
 * kept in members and go along with the next update or delete. Before the view changes,
 * mayLeavePanel() has to agree, so that an unfinished entry isn't lost unasked.
 */
#include "app/definitions/FrmMizManage.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/Touch.h"
#include "common/db/RowStamp.h"
#include "app/definitions/DefinitionTexts.h"
#include "app/definitions/TableGroups.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/db/Schema.h"
#include "common/ui/NumberBoxes.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/forms/MouseCursor.h"
#include "common/ui/record/RecordController.h"
#include "common/ui/record/RecordTextData.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::app::definitions {

using namespace text;
using ui::RecordAction;
using ui::RecordController;
using ui::RecordState;

namespace {

// Sets the object name and hands back the same pointer with its own type, so a widget can be
// created, named and stored in a single expression.
template <typename T>
T *named(T *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

// The id column has no heading and width 0, but it must stay: the row handler and showGroup() read
// the id back from the grid to match a row with its record.
QVector<ui::GridColumn> groupColumns()
{
    return {{QStringLiteral("IdGroupMIz"), {}, 0}, {QStringLiteral("CodeGroupMiz"), kHeadCodeAr, 450}, {QStringLiteral("DescGroupMiz"), kLabelGroup, 2500}};
}

QVector<ui::GridColumn> tableColumns()
{
    return {{QStringLiteral("IdMiz"), {}, 0},
            {QStringLiteral("NumberMiz"), kHeadCodeAr, 450},
            {QStringLiteral("DescMiz"), kHeadTableName, 1500},
            {QStringLiteral("DasteMiz"), kHeadGroupName, 1500}};
}

// An invalid colour clears the style sheet and restores the normal look. A valid one is written as
// hex, so (228, 255, 223) becomes #e4ffdf.
void setButtonColour(QPushButton *b, const QColor &c)
{
    b->setStyleSheet(c.isValid() ? QStringLiteral("background-color: %1;").arg(c.name()) : QString());
}

} // namespace

QColor FrmMizManage::groupColour(int index)
{
    static const QColor colours[kGroupButtons] = {{228, 255, 223}, {255, 192, 255}, {192, 192, 255},
                                                  {255, 255, 192}, {255, 224, 192}, {255, 192, 192}};
    // The index is tested first, so a number outside the strip gives an invalid colour, which
    // setButtonColour() takes as "no colour". The array needs as many entries as kGroupButtons, or
    // the remaining buttons would have no colour.
    return index >= 0 && index < kGroupButtons ? colours[index] : QColor();
}

FrmMizManage::FrmMizManage(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmMizManage"));
    setWindowTitle(kCaptionTableManager);
    setLayoutDirection(Qt::RightToLeft);
    auto *v = new QVBoxLayout(this);

    FraDaste = named(new QFrame(this), QStringLiteral("FraDaste"));
    auto *strip = new QHBoxLayout(FraDaste);
    // The group and table buttons share their row's width: a long name wraps
    // on its button and widens neither the row nor the window.
    const auto sharesTheRow = [](QPushButton *b) {
        // Ignored makes the layout disregard the width that the text asks for; the minimum width
        // set next keeps the button big enough to touch.
        b->setSizePolicy(QSizePolicy::Ignored, b->sizePolicy().verticalPolicy());
        b->setMinimumWidth(ui::kTouchTarget);
    };
    for (int i = 0; i < kGroupButtons; ++i) {
        // The buttons of the strip share one object name and are told apart by their index
        // property.
        auto *b = named(new QPushButton(FraDaste), QStringLiteral("cmdDasteMiz"));
        b->setProperty("index", i);
        setButtonColour(b, groupColour(i));
        sharesTheRow(b);
        strip->addWidget(b, 1);
        cmdDasteMiz << b;
        // i is captured by value, so each button keeps its own index after the loop has moved on.
        connect(b, &QPushButton::clicked, this, [this, i] { pressGroup(i); });
    }
    cmdGroup = named(new QPushButton(kGroupsButton, FraDaste), QStringLiteral("cmdGroup"));
    cmdMizNew = named(new QPushButton(kTablesButton, FraDaste), QStringLiteral("cmdMizNew"));
    strip->addWidget(cmdGroup);
    strip->addWidget(cmdMizNew);
    v->addWidget(FraDaste);

    // 7 columns of 12; with the right-to-left layout column 0 is the rightmost.
    FraItem = named(new QFrame(this), QStringLiteral("FraItem"));
    auto *items = new QGridLayout(FraItem);
    for (int i = 0; i < kTableButtons; ++i) {
        auto *b = named(new QPushButton(FraItem), QStringLiteral("cmdMiz"));
        b->setProperty("index", i);
        sharesTheRow(b);
        // Fills downwards first, with twelve buttons to a column: button 13 lands in row 1 of
        // column 1. The tables appear in this order when a group is pressed.
        items->addWidget(b, i % 12, i / 12);
        cmdMiz << b;
    }
    v->addWidget(FraItem);

    FraGroup = named(new QFrame(this), QStringLiteral("FraGroup"));
    {
        auto *g = new QGridLayout(FraGroup);
        GridGroup = named(new QTableWidget(FraGroup), QStringLiteral("GridGroup"));
        // A group's code is its place in the list of groups, a figure of its Long column.
        CodeGroupMiz = named(new ui::AmountEdit(TableGroups::groupCodeField(), FraGroup), QStringLiteral("CodeGroupMiz"));
        DescGroupMiz = named(new QLineEdit(FraGroup), QStringLiteral("DescGroupMiz"));
        // The length is asked of the schema for this very column, so the box follows the column
        // without a second figure to maintain here.
        ui::wordsBox(DescGroupMiz, db::textLength(QStringLiteral("Res_tblMizGroup"), QStringLiteral("DescGroupMiz")));
        cmdCode = named(new QPushButton(QStringLiteral("+1"), FraGroup), QStringLiteral("cmdCode"));
        cmdNew = named(new QPushButton(ui::recordtext::kNew, FraGroup), QStringLiteral("cmdNew"));
        cmdEdit = named(new QPushButton(ui::recordtext::kEdit, FraGroup), QStringLiteral("cmdEdit"));
        cmdSabt = named(new QPushButton(ui::recordtext::kSave, FraGroup), QStringLiteral("cmdSabt"));
        CmdDel = named(new QPushButton(ui::recordtext::kDelete, FraGroup), QStringLiteral("CmdDel"));
        g->addWidget(GridGroup, 0, 0, 1, 4);
        g->addWidget(new QLabel(kLabelGroupCode, FraGroup), 1, 0);
        g->addWidget(CodeGroupMiz, 1, 1);
        g->addWidget(cmdCode, 1, 2);
        g->addWidget(new QLabel(kHeadGroupName, FraGroup), 2, 0);
        g->addWidget(DescGroupMiz, 2, 1);
        auto *buttons = new QHBoxLayout;
        for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, CmdDel})
            buttons->addWidget(b);
        g->addLayout(buttons, 3, 0, 1, 4);
    }
    // Both panels start hidden, so the window opens on the table buttons.
    FraGroup->hide();
    v->addWidget(FraGroup);

    FraMiz = named(new QFrame(this), QStringLiteral("FraMiz"));
    {
        auto *g = new QGridLayout(FraMiz);
        GridMiz = named(new QTableWidget(FraMiz), QStringLiteral("GridMiz"));
        NumberMiz = named(new QLineEdit(FraMiz), QStringLiteral("NumberMiz"));
        // Orders name a table by its number: a code of its column.
        ui::columnCodeBox(NumberMiz, db::Role::Main, QStringLiteral("Res_tblMiz"), QStringLiteral("NumberMiz"), kLabelTableCode);
        DescMiz = named(new QLineEdit(FraMiz), QStringLiteral("DescMiz"));
        ui::wordsBox(DescMiz, db::textLength(QStringLiteral("Res_tblMiz"), QStringLiteral("DescMiz")));
        NumSandali = named(new QLineEdit(FraMiz), QStringLiteral("NumSandali"));
        ui::amountBox(NumSandali, TableGroups::countField(kLabelSeats));
        DasteMiz = named(new QComboBox(FraMiz), QStringLiteral("DasteMiz"));
        ui::wordsBox(DasteMiz, db::textLength(QStringLiteral("Res_tblMiz"), QStringLiteral("DasteMiz")));
        ZamanMin = named(new QComboBox(FraMiz), QStringLiteral("ZamanMin"));
        // Must come before lineEdit() is used, since a combo box that isn't editable returns a
        // null pointer there. It also allows minutes that are not in the list.
        ZamanMin->setEditable(true);
        ui::amountBox(ZamanMin->lineEdit(), TableGroups::countField(kLabelTime));
        for (int m : {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 90, 120})
            ZamanMin->addItem(QString::number(m));
        ZamanMin->setCurrentIndex(-1);
        cmdCodeMiz = named(new QPushButton(QStringLiteral("+1"), FraMiz), QStringLiteral("cmdCodeMiz"));
        cmdNewM = named(new QPushButton(ui::recordtext::kNew, FraMiz), QStringLiteral("cmdNewM"));
        cmdEditM = named(new QPushButton(ui::recordtext::kEdit, FraMiz), QStringLiteral("cmdEditM"));
        cmdSabtM = named(new QPushButton(ui::recordtext::kSave, FraMiz), QStringLiteral("cmdSabtM"));
        cmdDelM = named(new QPushButton(ui::recordtext::kDelete, FraMiz), QStringLiteral("cmdDelM"));
        g->addWidget(GridMiz, 0, 0, 1, 4);
        g->addWidget(new QLabel(kLabelTableCode, FraMiz), 1, 0);
        g->addWidget(NumberMiz, 1, 1);
        g->addWidget(cmdCodeMiz, 1, 2);
        g->addWidget(new QLabel(kHeadDesc, FraMiz), 2, 0);
        g->addWidget(DescMiz, 2, 1);
        g->addWidget(new QLabel(kLabelSeats, FraMiz), 3, 0);
        g->addWidget(NumSandali, 3, 1);
        g->addWidget(new QLabel(kLabelGroup, FraMiz), 4, 0);
        g->addWidget(DasteMiz, 4, 1);
        auto *time = new QHBoxLayout;
        time->addWidget(new QLabel(kLabelTime, FraMiz));
        time->addWidget(ZamanMin);
        time->addWidget(new QLabel(kLabelMinutes, FraMiz));
        g->addLayout(time, 5, 0, 1, 3);
        auto *buttons = new QHBoxLayout;
        for (QPushButton *b : {cmdNewM, cmdEditM, cmdSabtM, cmdDelM})
            buttons->addWidget(b);
        g->addLayout(buttons, 6, 0, 1, 4);
    }
    FraMiz->hide();
    v->addWidget(FraMiz);

    QList<QWidget *> hand{cmdCode, cmdCodeMiz};
    for (QPushButton *b : std::as_const(cmdDasteMiz))
        hand << b;
    for (QPushButton *b : std::as_const(cmdMiz))
        hand << b;
    ui::SetHandCursor(hand);
    // Lets eventFilter() see Enter in the group code box.
    CodeGroupMiz->installEventFilter(this);

    connect(cmdGroup, &QPushButton::clicked, this, [this] { toggleGroupPanel(); });
    connect(cmdMizNew, &QPushButton::clicked, this, [this] { toggleTablePanel(); });
    connect(cmdCode, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdCode_Click "), [this] {
            // Only fills the box with a proposed code; nothing is stored until Save, and the user
            // can still type another.
            CodeGroupMiz->setText(QString::number(TableGroups(m_session).nextGroupCode()));
            DescGroupMiz->setFocus();
        });
    });
    connect(cmdCodeMiz, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdCodeMiz_Click "), [this] {
            NumberMiz->setText(QString::number(TableGroups(m_session).nextTableNumber()));
            DescMiz->setFocus();
        });
    });
    // Selecting a row shows its record. The last argument is the condition for following a row:
    // false during an entry, so the typed values aren't overwritten. It allows for a null
    // controller because m_group is created further down.
    ui::followCurrentRow(GridGroup, [this](int row) {
        ui::guarded(QStringLiteral(" GridGroup_Click "), [&] {
            if (m_group->isEntering() || m_groups.isEmpty())
                return;
            // The record is found by its id and not by the row number, so the match doesn't depend
            // on grid and list being in the same order.
            const qint64 id = ui::gridValue(GridGroup, row, QStringLiteral("IdGroupMIz")).toLongLong();
            for (const QSqlRecord &r : std::as_const(m_groups))
                if (r.value(QStringLiteral("IdGroupMIz")).toLongLong() == id)
                    showGroup(r);
        });
    }, [this] { return !m_group || !m_group->isEntering(); });
    ui::followCurrentRow(GridMiz, [this](int row) {
        ui::guarded(QStringLiteral(" GridMiz_Click "), [&] {
            if (m_table->isEntering() || m_tables.isEmpty())
                return;
            const qint64 id = ui::gridValue(GridMiz, row, QStringLiteral("IdMiz")).toLongLong();
            for (const QSqlRecord &r : std::as_const(m_tables))
                if (r.value(QStringLiteral("IdMiz")).toLongLong() == id)
                    showTable(r);
        });
    }, [this] { return !m_table || !m_table->isEntering(); });

    m_group = new RecordController(QStringLiteral(" cmdSabt_Click "), this);
    m_group->bind(RecordAction::New, cmdNew);
    m_group->bind(RecordAction::Edit, cmdEdit);
    m_group->bind(RecordAction::Save, cmdSabt);
    m_group->bind(RecordAction::Delete, CmdDel);
    m_group->addFields({CodeGroupMiz, DescGroupMiz});
    // h.remove puts its own question, so the controller's would be a second one.
    m_group->setAskBeforeDelete(false);
    {
        RecordController::Handlers h;
        h.startNew = [this] {
            clearGroup();
            CodeGroupMiz->setFocus();
        };
        h.startEdit = [this] {
            CodeGroupMiz->setFocus();
            return true;
        };
        // A refusal is shown and false returned, leaving the typed values in place. After an
        // insert m_groupId holds the new id, so reloadGroups() shows the group just saved and not
        // the first in the list.
        h.save = [this] {
            if (const auto refused = RecordController::refusalToTell([&] {
                    const bool editing = m_group->state() == RecordState::Edit;
                    const TableGroups store(m_session);
                    if (editing)
                        store.updateGroup(m_groupId, CodeGroupMiz->text(), DescGroupMiz->text(), db::shownVersion(m_groupStamp));
                    else
                        m_groupId = store.insertGroup(CodeGroupMiz->text(), DescGroupMiz->text());
                })) {
                ui::Messages::warning(*refused);
                return false;
            }
            reloadGroups();
            return true;
        };
        // Answering no, or a refused delete, returns true because the group is still there to be
        // shown. After a real delete the reload decides: false once the last group is gone.
        h.remove = [this] {
            if (!ui::Messages::question(kDeleteGroupQuestion, false))
                return true;
            if (const auto refused = RecordController::refusalToTell(
                    [&] { TableGroups(m_session).removeGroup(m_groupId, db::shownVersion(m_groupStamp)); })) {
                ui::Messages::refuse(*refused);
                return true;
            }
            return reloadGroups();
        };
        // Another workstation changed the group: the list and the group as stored now.
        h.showStored = [this] { return reloadGroups(); };
        // A group let go while typed: the panel shows the stored one again.
        h.reload = [this] { return reloadGroups(); };
        // The button for the next free code works only for a new group, so an edit can't replace
        // an existing code by one click.
        h.stateChanged = [this](RecordState s) { cmdCode->setEnabled(s == RecordState::New); };
        m_group->setHandlers(h);
    }

    m_table = new RecordController(QStringLiteral(" cmdSabtM_Click "), this);
    m_table->bind(RecordAction::New, cmdNewM);
    m_table->bind(RecordAction::Edit, cmdEditM);
    m_table->bind(RecordAction::Save, cmdSabtM);
    m_table->bind(RecordAction::Delete, cmdDelM);
    // These are the boxes that make up a table's record for the controller; a new box has to be
    // added here as well as to the save, show and clear code.
    m_table->addFields({NumberMiz, DescMiz, NumSandali, DasteMiz, ZamanMin});
    m_table->setAskBeforeDelete(false);
    {
        RecordController::Handlers h;
        h.startNew = [this] {
            clearTable();
            NumberMiz->setFocus();
        };
        h.startEdit = [this] {
            NumberMiz->setFocus();
            return true;
        };
        // Works like the group's save, but the two count boxes are read first, so that text they
        // can't accept stops the save before TableGroups is called.
        h.save = [this] {
            if (const auto refused = RecordController::refusalToTell([&] {
                // What is still in a count box is read there, and refused with the focus back in it.
                ui::readBox(NumSandali);
                ui::readBox(ZamanMin->lineEdit());
                const bool editing = m_table->state() == RecordState::Edit;
                const TableValues typed{NumberMiz->text(), DescMiz->text(), NumSandali->text(), DasteMiz->currentText(),
                                        ZamanMin->currentText()};
                const TableGroups store(m_session);
                if (editing)
                    store.updateTable(m_tableId, typed, m_tableStamp.value());
                else
                    m_tableId = store.insertTable(typed);
            })) {
                ui::Messages::warning(*refused);
                // The refusal arrives as text, so it is recognised by comparing with the constant;
                // in that case the cursor goes back to the number for correction.
                if (*refused == kTableCodeNotANumber)
                    NumberMiz->setFocus();
                return false;
            }
            reloadTables();
            return true;
        };
        // Follows the same rule as for groups: true while there is still a table to show, false
        // when the list has become empty.
        h.remove = [this] {
            if (!ui::Messages::question(kDeleteTableQuestion, false))
                return true;
            if (const auto refused =
                    RecordController::refusalToTell([&] { TableGroups(m_session).removeTable(m_tableId, m_tableStamp.value()); })) {
                ui::Messages::refuse(*refused);
                return true;
            }
            return reloadTables();
        };
        h.showStored = [this] { return reloadTables(); };
        h.reload = [this] { return reloadTables(); };
        // Unlike a group's code, a table's number can also be proposed while an existing table is
        // edited.
        h.stateChanged = [this](RecordState s) { cmdCodeMiz->setEnabled(s == RecordState::New || s == RecordState::Edit); };
        m_table->setHandlers(h);
    }

    // Names the strip in the order TableGroups lists the groups. With four groups, buttons 0 to 3
    // get names and the others an empty text; groups beyond the strip's length get no button. The
    // full name is kept in m_groupNames because the caption passes through touchCaption() and
    // pressGroup() needs the name as stored.
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        const auto groups = TableGroups(m_session).groups();
        for (int i = 0; i < kGroupButtons; ++i) {
            m_groupNames[i] = i < groups.size() ? groups[i].value(QStringLiteral("DescGroupMiz")).toString() : QString();
            cmdDasteMiz[i]->setText(ui::touchCaption(cmdDasteMiz[i], m_groupNames[i]));
        }
    });
}

// Returns to the table buttons. It drops no entry itself, so callers settle that beforehand.
void FrmMizManage::showArea()
{
    FraGroup->hide();
    FraMiz->hide();
    FraItem->show();
}

// The second controller is asked only if the first agrees, so a refusal puts one question to the
// user and not two.
bool FrmMizManage::mayLeavePanel()
{
    // Only one panel shows at a time, so at most one of them is entered.
    return m_group->mayLeaveEntry() && m_table->mayLeaveEntry();
}

// Shows one group's tables on the buttons, in the group's colour. The colour and the name both
// come from the same index, so strip, m_groupNames and colours have to stay in step.
void FrmMizManage::pressGroup(int index)
{
    ui::guarded(QStringLiteral(" cmdDasteMiz_Click "), [&] {
        if (!mayLeavePanel())
            return;
        showArea();
        const QColor colour = groupColour(index);
        // Each button is emptied before any is filled. Otherwise, going from a group with ten
        // tables to one with three would leave seven old names standing.
        for (QPushButton *b : std::as_const(cmdMiz)) {
            setButtonColour(b, colour);
            b->setText(QString());
        }
        // m_tables now holds this group's tables only. The table panel uses the same member for
        // the full list, which reloadTables() fetches again when the panel opens.
        m_tables = TableGroups(m_session).tables(m_groupNames[index]);
        // Bounded by both counts: spare buttons stay blank, and tables beyond the last button are
        // not shown.
        for (int j = 0; j < kTableButtons && j < m_tables.size(); ++j)
            cmdMiz[j]->setText(ui::touchCaption(cmdMiz[j], m_tables[j].value(QStringLiteral("DescMiz")).toString()));
    });
}

// The button both opens and closes the panel. Opening it also ends whatever the table panel had in
// progress, since the two never show together.
void FrmMizManage::toggleGroupPanel()
{
    ui::guarded(QStringLiteral(" cmdGroup_Click "), [this] {
        // A group or table being typed goes only once the user lets it go.
        if (!mayLeavePanel())
            return;
        // isHidden() tells whether the panel itself was hidden, whatever the state of the window
        // around it; isVisible() would also be false while the window isn't shown.
        if (!FraGroup->isHidden()) {
            m_group->dropEntry(!m_groups.isEmpty());
            showArea();
            return;
        }
        m_table->dropEntry(!m_tables.isEmpty());
        // Forgets the previous selection, so reloadGroups() falls back to the first group. Its
        // result tells browse() whether there is a record to show.
        m_groupId = 0;
        m_group->browse(reloadGroups());
        FraItem->hide();
        FraMiz->hide();
        FraGroup->show();
    });
}

// Mirrors toggleGroupPanel(), with the extra step of refilling the group choice from the groups as
// they are stored now.
void FrmMizManage::toggleTablePanel()
{
    ui::guarded(QStringLiteral(" cmdMizNew_Click "), [this] {
        if (!mayLeavePanel())
            return;
        if (!FraMiz->isHidden()) {
            m_table->dropEntry(!m_tables.isEmpty());
            showArea();
            return;
        }
        m_group->dropEntry(!m_groups.isEmpty());
        // The choice must be rebuilt before reloadTables(), because showTable() sets the box to
        // the shown table's group, and a later clear() would wipe that out.
        DasteMiz->clear();
        QStringList names;
        for (const QSqlRecord &r : TableGroups(m_session).groups()) {
            const QString n = r.value(QStringLiteral("DescGroupMiz")).toString();
            // A table refers to its group by name, so two groups with the same name would be the
            // same choice; the name is listed once, at its first position.
            if (!names.contains(n))
                names << n;
        }
        DasteMiz->addItems(names);
        m_tableId = 0;
        m_table->browse(reloadTables());
        FraItem->hide();
        FraGroup->hide();
        FraMiz->show();
    });
}

// Reads the groups afresh, refills the grid and shows the group in m_groupId. If that id is gone,
// after a delete for instance, the first group is shown. Returns false only for an empty list, and
// then the boxes and the id are cleared so that no old group remains selected.
bool FrmMizManage::reloadGroups()
{
    m_groups = TableGroups(m_session).groups();
    ui::setupGrid(GridGroup, groupColumns());
    ui::fillGrid(GridGroup, groupColumns(), m_groups);
    if (m_groups.isEmpty()) {
        clearGroup();
        m_groupId = 0;
        return false;
    }
    for (const QSqlRecord &r : std::as_const(m_groups))
        if (r.value(QStringLiteral("IdGroupMIz")).toLongLong() == m_groupId) {
            showGroup(r);
            return true;
        }
    showGroup(m_groups.first());
    return true;
}

// The counterpart of reloadGroups() for tables. It loads the tables of every group, whereas
// pressGroup() asks for one group's.
bool FrmMizManage::reloadTables()
{
    m_tables = TableGroups(m_session).tables();
    ui::setupGrid(GridMiz, tableColumns());
    ui::fillGrid(GridMiz, tableColumns(), m_tables);
    if (m_tables.isEmpty()) {
        clearTable();
        m_tableId = 0;
        return false;
    }
    for (const QSqlRecord &r : std::as_const(m_tables))
        if (r.value(QStringLiteral("IdMiz")).toLongLong() == m_tableId) {
            showTable(r);
            return true;
        }
    showTable(m_tables.first());
    return true;
}

// Sets boxes, id and stamp from the same record. They belong together: a save or delete sends
// m_groupId with m_groupStamp, and a stamp from another row would make the version test
// meaningless.
void FrmMizManage::showGroup(const QSqlRecord &listed)
{
    // The group as the list showed it, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    m_groupStamp = TableGroups::listedGroupVersion(listed);
    const QSqlRecord r = listed;
    CodeGroupMiz->setText(r.value(QStringLiteral("CodeGroupMiz")).toString());
    DescGroupMiz->setText(r.value(QStringLiteral("DescGroupMiz")).toString());
    m_groupId = r.value(QStringLiteral("IdGroupMIz")).toLongLong();
    // Looks for the row by id, because the call may come from a reload, where no row was clicked.
    for (int row = 0; row < GridGroup->rowCount(); ++row)
        if (ui::gridValue(GridGroup, row, QStringLiteral("IdGroupMIz")).toLongLong() == m_groupId)
            ui::highlightRow(GridGroup, row);
}

// Besides filling the boxes it sets m_tableId and m_tableStamp, the pair that the next save or
// delete of a table sends.
void FrmMizManage::showTable(const QSqlRecord &listed)
{
    // The table as the list showed it, with the version the list read.
    m_tableStamp = TableGroups::listedTableVersion(listed);
    const QSqlRecord r = listed;
    NumberMiz->setText(r.value(QStringLiteral("NumberMiz")).toString());
    DescMiz->setText(r.value(QStringLiteral("DescMiz")).toString());
    NumSandali->setText(r.value(QStringLiteral("NumSandali")).toString());
    // Both combo boxes are set through showStored(), as the stored group or number of minutes need
    // not be among the listed items.
    ui::showStored(DasteMiz, r.value(QStringLiteral("DasteMiz")).toString());
    ui::showStored(ZamanMin, r.value(QStringLiteral("ZamanMin")).toString());
    m_tableId = r.value(QStringLiteral("IdMiz")).toLongLong();
    for (int row = 0; row < GridMiz->rowCount(); ++row)
        if (ui::gridValue(GridMiz, row, QStringLiteral("IdMiz")).toLongLong() == m_tableId)
            ui::highlightRow(GridMiz, row);
}

// Empties the boxes only; m_groupId stays as it was, so a caller that has no group left must reset
// it, as reloadGroups() does.
void FrmMizManage::clearGroup()
{
    CodeGroupMiz->clear();
    DescGroupMiz->clear();
}

// Leaves m_tableId alone, like clearGroup(). The combo boxes are given an empty value and keep
// their lists, so the choices are still there for a new table.
void FrmMizManage::clearTable()
{
    NumberMiz->clear();
    DescMiz->clear();
    NumSandali->clear();
    ui::showStored(DasteMiz, {});
    ui::showStored(ZamanMin, {});
}

// Enter in the group code box moves on to the name. Returning true ends the key press there, so
// the box doesn't handle it as well. Both Enter keys count, the main one and the one on the number
// pad; other events go to the base class.
bool FrmMizManage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == CodeGroupMiz && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DescGroupMiz->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvelo::app::definitions
