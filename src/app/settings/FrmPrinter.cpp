/*
 * Lets a user browse, add, change and delete print routes, each tying a user and work group to a
 * layout, a printer, copies, margins and fonts. fillGrid reads the routes into m_routes and the
 * list, and showRoute copies one of them into the boxes, keeping it in m_shown with its id in m_id
 * and its version in m_loaded. m_new and m_edit tell whether a route is being entered; while
 * either is set the boxes are unlocked and the list's row no longer drives them. onSave gathers
 * the boxes into a draft and a route, has them checked and written, then fills the list again.
 * Undo and Delete end in the same refill, so the boxes follow the stored routes again.
 */
#include "app/settings/FrmPrinter.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/Screens.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/core/Figures.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/db/RowStamp.h"
#include "app/settings/FontPicker.h"
#include "app/settings/ScreenParts.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/print/Printers.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QScrollArea>
#include <QVBoxLayout>

namespace tarvelo::app::settings {

using namespace texts;

namespace {

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, const QString &tip = {})
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    // A "..." button needs no more than its dots: the screen is two columns wide.
    if (caption == QLatin1String("..."))
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(caption) + 24);
    return b;
}

// Makes a sunken label that serves as a read-only display. The font panels made here are also
// where a picked font waits until Save, since fontOf reads their texts back.
QLabel *panel(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A long font name shows cut at the panel's edge; it widens neither the
    // frame nor the window.
    l->setSizePolicy(QSizePolicy::Ignored, l->sizePolicy().verticalPolicy());
    // With the Ignored policy the text no longer sets a width, so a floor of four average
    // characters keeps the panel from shrinking to nothing.
    l->setMinimumWidth(l->fontMetrics().averageCharWidth() * 4);
    return l;
}

// Returns the same pointer with its own type, so a widget is created, named and assigned in one
// expression. The names matter at run time: onSave finds the box to focus by the object name that
// the check reports.
template <typename W>
W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

QString sizeText(double size) { return QString::number(size, 'g', 15); }

} // namespace

// Builds the widgets, connects them and loads the data last, because load fills boxes and the list
// and so needs them all to exist. Each handler runs inside ui::guarded under its own event name.
FrmPrinter::FrmPrinter(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmPrinter"));
    setWindowTitle(kPrinterCaption);
    setLayoutDirection(Qt::RightToLeft);
    // The entry boxes and the route list scroll together on a small screen.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll);
    auto *body = new QWidget(scroll);
    auto *root = new QVBoxLayout(body);
    // The layout is set on body before this call; QScrollArea needs the widget's layout in place
    // first, or the content may not show.
    scroll->setWidget(body);

    chkUserOnly = named(new QCheckBox(kUserOnly, this), QStringLiteral("chkUserOnly"));
    root->addWidget(chkUserOnly);

    auto *form = new QGridLayout;
    int row = 0;
    // Puts label, field and an optional extra widget in columns 0, 1 and 2 and moves row on. It
    // shares row by reference with the check boxes below, which take a line of their own with
    // row++; skipping that step would lay two fields over each other.
    auto addRow = [&](const QString &label, QWidget *field, QWidget *extra = nullptr) {
        form->addWidget(new QLabel(label, this), row, 0);
        form->addWidget(field, row, 1);
        if (extra)
            form->addWidget(extra, row, 2);
        ++row;
    };
    txtUserName = named(new QComboBox(this), QStringLiteral("txtUserName"));
    pickOnly(txtUserName);
    addRow(kLbl_txtUserName, txtUserName);
    GroupWork = named(new QComboBox(this), QStringLiteral("GroupWork"));
    pickOnly(GroupWork);
    cmdGroupWork = button(this, QStringLiteral("cmdGroupWork"), QStringLiteral("..."));
    cmdGroupWork->setCursor(Qt::PointingHandCursor);
    addRow(kLbl_GroupWork, GroupWork, cmdGroupWork);
    txtDescPrint = named(new QLineEdit(this), QStringLiteral("txtDescPrint"));
    ui::wordsBox(txtDescPrint, db::textLength(QStringLiteral("Res_Printer"), QStringLiteral("txtDescPrint")));
    addRow(kLbl_txtDescPrint, txtDescPrint);
    txtNamePrinter = named(new QComboBox(this), QStringLiteral("txtNamePrinter"));
    pickOnly(txtNamePrinter);
    addRow(kLbl_txtNamePrinter, txtNamePrinter);
    txtNameRep = named(new QComboBox(this), QStringLiteral("txtNameRep"));
    txtNameRep->addItems(layoutNameList());
    pickOnly(txtNameRep);
    addRow(kLbl_txtNameRep, txtNameRep);
    // The starting texts here and for the two margins, 1, 100 and 100, are repeated in
    // clearFields, which gives them to a new route. Change them in both places.
    txtNumberCopy = named(new QLineEdit(QStringLiteral("1"), this), QStringLiteral("txtNumberCopy"));
    ui::amountBox(txtNumberCopy, figures::field(figures::Kind::Long, QString()));
    addRow(kLbl_txtNumberCopy, txtNumberCopy);
    LeftM = named(new QLineEdit(QStringLiteral("100"), this), QStringLiteral("LeftM"));
    ui::amountBox(LeftM, figures::field(figures::Kind::Long, QString()));
    addRow(kLbl_LeftM, LeftM);
    TopM = named(new QLineEdit(QStringLiteral("100"), this), QStringLiteral("TopM"));
    ui::amountBox(TopM, figures::field(figures::Kind::Long, QString()));
    addRow(kLbl_TopM, TopM);
    FlagTypeIsTrue = named(new QCheckBox(kLbl_FlagTypeIsTrue, this), QStringLiteral("FlagTypeIsTrue"));
    form->addWidget(FlagTypeIsTrue, row++, 0, 1, 2);
    TypeDasteBandi = named(new QComboBox(this), QStringLiteral("TypeDasteBandi"));
    ui::wordsBox(TypeDasteBandi, db::textLength(QStringLiteral("Res_Printer"), QStringLiteral("TypeDasteBandi")));
    addRow(kLbl_TypeDasteBandi, TypeDasteBandi);
    FlagIsCurrent = named(new QCheckBox(kLbl_FlagIsCurrent, this), QStringLiteral("FlagIsCurrent"));
    form->addWidget(FlagIsCurrent, row++, 0, 1, 2);
    // The route's boxes and its invoice frame side by side, so that the
    // route list below keeps its rows on a 768-pixel screen.
    // Boxes as wide as the column gives, not as their longest choice.
    for (QComboBox *c : {txtUserName, GroupWork, txtNamePrinter, txtNameRep, TypeDasteBandi}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(12);
    }
    auto *top = new QHBoxLayout;
    top->addLayout(form, 1);
    root->addLayout(top);

    fraNew = named(new QGroupBox(kFraNew, this), QStringLiteral("fraNew"));
    auto *frame = new QGridLayout(fraNew);
    int r = 0;
    // One check box per entry of hideFlags, named after its column and kept in hideBoxes under the
    // same key. showRoute and onSave walk the same list, so a flag added there gets its box, its
    // display and its saving without a change here.
    for (const HideFlag &h : hideFlags()) {
        auto *box = named(new QCheckBox(h.caption, fraNew), h.column);
        hideBoxes.insert(h.column, box);
        // Two to a line: the frame stands beside the route's boxes.
        frame->addWidget(box, r / 2, r % 2 == 0 ? 0 : 1, 1, r % 2 == 0 ? 1 : 2);
        ++r;
    }
    int fontRow = (r + 1) / 2;
    // Heads over the three panels of each font row.
    {
        auto *heads = new QHBoxLayout;
        int i = 0;
        for (const QString &head : {kFontNameHead, kFontSizeHead, kFontStyleHead}) {
            auto *l = new QLabel(head, fraNew);
            l->setObjectName(QStringLiteral("lblFontHead%1").arg(++i));
            l->setAlignment(Qt::AlignCenter);
            heads->addWidget(l, 1);
        }
        // The heads go into column 1 alone, with the same equal stretch as the panels in fontLine.
        // Different stretches would move them away from the panels they name.
        frame->addLayout(heads, fontRow++, 1);
    }
    // Builds one font row and stores the new button and panels through the reference parameters
    // into the members passed in. The members hold usable pointers only after this call, so it
    // must come before anything that reads them.
    auto fontLine = [&](const QString &caption, QPushButton *&btn, const QString &btnName, QLabel *&name, const QString &n,
                        QLabel *&size, const QString &s, QLabel *&style, const QString &t) {
        frame->addWidget(new QLabel(caption, fraNew), fontRow, 0);
        name = panel(fraNew, n);
        size = panel(fraNew, s);
        style = panel(fraNew, t);
        auto *line = new QHBoxLayout;
        line->addWidget(name, 1);
        line->addWidget(size, 1);
        line->addWidget(style, 1);
        frame->addLayout(line, fontRow, 1);
        btn = button(fraNew, btnName, QStringLiteral("..."));
        btn->setCursor(Qt::PointingHandCursor);
        frame->addWidget(btn, fontRow, 2);
        ++fontRow;
    };
    fontLine(kRowTitle, cmdFontName, QStringLiteral("cmdFontName"), FontNameT, QStringLiteral("FontNameT"), FontSizeT,
             QStringLiteral("FontSizeT"), FontTypeT, QStringLiteral("FontTypeT"));
    fontLine(kRowDesc, cmdFontDesc, QStringLiteral("cmdFontDesc"), FontNameDesc, QStringLiteral("FontNameDesc"), FontSizeDesc,
             QStringLiteral("FontSizeDesc"), FontTypeDesc, QStringLiteral("FontTypeDesc"));
    fontLine(kRowItems, cmdFontGhaza, QStringLiteral("cmdFontGhaza"), FontNameD, QStringLiteral("FontNameD"), FontSizeD,
             QStringLiteral("FontSizeD"), FontTypeD, QStringLiteral("FontTypeD"));
    frame->addWidget(new QLabel(kLbl_DescZirName, fraNew), fontRow, 0);
    DescZirName = named(new QLineEdit(fraNew), QStringLiteral("DescZirName"));
    ui::wordsBox(DescZirName, db::textLength(QStringLiteral("Res_Printer"), QStringLiteral("DescZirName")));
    frame->addWidget(DescZirName, fontRow, 1, 1, 2);
    top->addWidget(fraNew, 1, Qt::AlignTop);
    // Hidden, the frame keeps its room: the window opens as wide as New and
    // the adjustable layout, which show it, need.
    ui::keepRoomWhenHidden(fraNew);

    auto *buttons = new QHBoxLayout;
    cmdNew = button(this, QStringLiteral("cmdNew"), kP_cmdNew, kP_cmdNewTip);
    cmdEdit = button(this, QStringLiteral("cmdEdit"), kP_cmdEdit, kP_cmdEditTip);
    cmdSabt = button(this, QStringLiteral("cmdSabt"), kP_cmdSabt, kP_cmdSabtTip);
    cmdUndo = button(this, QStringLiteral("cmdUndo"), kP_cmdUndo, kP_cmdUndoTip);
    CmdDel = button(this, QStringLiteral("CmdDel"), kP_CmdDel, kP_CmdDelTip);
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, cmdUndo, CmdDel})
        buttons->addWidget(b);
    root->addLayout(buttons);

    GridPrinter = named(new QTableWidget(this), QStringLiteral("GridPrinter"));
    // The column order here must match the order of the cells list in fillGrid, which fills the
    // columns by position and not by key.
    ui::setupGrid(GridPrinter, {{QStringLiteral("user"), kPHdrUser, 1200},
                                {QStringLiteral("txtDescPrint"), kPHdrDesc, 1200},
                                {QStringLiteral("txtNameRep"), kPHdrLayout, 3100},
                                {QStringLiteral("txtNamePrinter"), kPHdrPrinter, 2000},
                                {QStringLiteral("txtNumberCopy"), kPHdrCopies, 700},
                                {QStringLiteral("TypeDasteBandi"), kPHdrPrintGroup, 1500},
                                {QStringLiteral("GroupWork"), kPHdrWorkGroup, 1300}});
    root->addWidget(GridPrinter, 1);

    // What lockFields switches on and off. fraNew stands for all it contains: disabling a parent
    // widget disables its children, so the hide flags, font buttons and DescZirName need no entry
    // of their own.
    m_fields = {txtDescPrint, txtNamePrinter, txtNameRep, txtNumberCopy, FlagTypeIsTrue, TypeDasteBandi, FlagIsCurrent,
                GroupWork,    LeftM,          TopM,       cmdGroupWork,  txtUserName,    fraNew};
    ui::enterMovesNext(this);

    connect(cmdNew, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdNew_Click "), [this] { onNew(); }); });
    connect(cmdEdit, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdEdit_Click "), [this] { onEdit(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdSabt_Click "), [this] { onSave(); }); });
    connect(cmdUndo, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdUndo_Click "), [this] { onUndo(); }); });
    // A route being typed is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_new || m_edit; }, [this] { ui::guarded(QStringLiteral(" cmdUndo_Click "), [this] { onUndo(); }); }}});
    connect(CmdDel, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" CmdDel_Click "), [this] { onDelete(); }); });
    // The route shown, the one Edit, Save and Delete act on, follows the list's
    // current row however it moved; a route being entered keeps its row.
    ui::followCurrentRow(
        GridPrinter, [this](int row) { ui::guarded(QStringLiteral(" GridPrinter_RowColChange "), [this, row] { onGridClick(row); }); },
        [this] { return !m_new && !m_edit; });
    // toggled fires on a change made by code as well as by a click, and the refill replaces what
    // the boxes show. It must therefore not happen during an entry, which is why lockFields
    // disables this box then.
    connect(chkUserOnly, &QCheckBox::toggled, this, [this] {
        ui::guarded(QStringLiteral(" chkUserOnly_Click "), [this] { fillGrid(); });
    });
    // activated fires on a user's choice and not when code sets the index. showRoute, onNew and
    // load therefore call setFrameShown themselves.
    connect(txtNameRep, &QComboBox::activated, this, [this] {
        ui::guarded(QStringLiteral(" txtNameRep_Click "), [this] { setFrameShown(txtNameRep->currentText() == adjustableLayoutName()); });
    });
    connect(cmdFontName, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdFontName_Click "), [this] { pickFont(FontNameT, FontSizeT, FontTypeT, false); });
    });
    connect(cmdFontDesc, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdFontDesc_Click "), [this] { pickFont(FontNameDesc, FontSizeDesc, FontTypeDesc, false); });
    });
    connect(cmdFontGhaza, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdFontGhaza_Click "), [this] { pickFont(FontNameD, FontSizeD, FontTypeD, true); });
    });
    connect(cmdGroupWork, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdGroupWork_Click "), [this] { onWorkGroups(); });
    });

    ui::guarded(QStringLiteral(" Form_Load "), [this] { load(); });
}

// The order counts: the boxes get their choices before fillGrid, because showRoute then selects
// the first route's values among them.
void FrmPrinter::load()
{
    QStringList printers = print::Printers::current().names();
    // The limit applies to installed printers alone; the built-in destinations are added in front
    // of them and do not count towards it.
    if (printers.size() > kMaxPrinters)
        printers = printers.mid(0, kMaxPrinters);
    // The preview and a PDF file come first: a route can be set up (and every
    // layout seen) before any printer is installed.
    txtNamePrinter->addItems(print::builtInDestinations() + printers);
    fillUsersAndGroups();
    TypeDasteBandi->addItems(PrintRouteEditing::printGroups(m_session.main()));
    lockFields(true);
    // Without a route to show, the frame follows the layout the box shows.
    setFrameShown(txtNameRep->currentText() == adjustableLayoutName());
    fillGrid();
}

void FrmPrinter::fillUsersAndGroups()
{
    txtUserName->clear();
    txtUserName->addItems(PrintRouteEditing::userNames(m_session.security()));
    // A combo box selects its first item when filled from empty. Index -1 undoes that, so that no
    // user is shown as chosen before a route or the person at the screen names one. The same holds
    // for GroupWork below.
    txtUserName->setCurrentIndex(-1);
    GroupWork->clear();
    GroupWork->addItems(PrintRouteEditing::workGroups(m_session.main()));
    GroupWork->setCurrentIndex(-1);
}

// Opens or closes the boxes for entry. The "own routes" tick goes the opposite way to the fields:
// it can be used while browsing and is closed during an entry.
void FrmPrinter::lockFields(bool locked)
{
    for (QWidget *w : m_fields)
        w->setEnabled(!locked);
    // A click on it would refill the list and drop a pending route.
    chkUserOnly->setEnabled(locked);
}

// Button state while no route is being entered. New stays available on an empty list, while Edit
// and Delete need a route to act on.
void FrmPrinter::browseButtons(bool hasRows)
{
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(hasRows);
    CmdDel->setEnabled(hasRows);
    cmdSabt->setEnabled(false);
    cmdUndo->setEnabled(false);
}

// Button state during an entry, the reverse of browseButtons: Save and Undo are the two ways on,
// and no second entry or delete can start over the pending one.
void FrmPrinter::editingButtons()
{
    cmdNew->setEnabled(false);
    cmdEdit->setEnabled(false);
    CmdDel->setEnabled(false);
    cmdSabt->setEnabled(true);
    cmdUndo->setEnabled(true);
}

void FrmPrinter::setFrameShown(bool shown)
{
    m_frameShown = shown;
    fraNew->setHidden(!shown);
}

// Reads the routes again, rebuilds the rows and shows one route in the boxes. It replaces whatever
// the boxes held. With no routes it returns early and leaves the boxes as they were, so onUndo,
// onDelete and showStoredRoutes call clearFields themselves in that case.
void FrmPrinter::fillGrid()
{
    // Without the tick the optional stays empty, so the list is asked for without naming a user.
    std::optional<qint64> user;
    if (chkUserOnly->isChecked())
        user = m_session.userCode;
    m_routes = PrintRoutes::list(m_session.main(), user);
    GridPrinter->setRowCount(0);
    if (m_routes.isEmpty()) {
        browseButtons(false);
        return;
    }
    browseButtons(true);
    // Read once before the loop rather than per row. A code that is not in the map gives an empty
    // name, so the route still gets its row.
    const auto users = PrintRouteEditing::usersByCode(m_session.security());
    GridPrinter->setRowCount(int(m_routes.size()));
    for (int r = 0; r < m_routes.size(); ++r) {
        const PrintRoute &p = m_routes.at(r);
        const QStringList cells{users.value(p.userCode), p.description, p.layoutName, p.printerName,
                                QString::number(p.copies), p.printGroup, p.workGroup};
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells.at(c));
            // The first cell carries the route's id, which onGridClick reads back to find the
            // route. A row built without it would match no route.
            if (c == 0)
                item->setData(Qt::UserRole, p.id);
            GridPrinter->setItem(r, c, item);
        }
    }
    // A route just added is shown; otherwise the first of the list.
    int current = 0;
    // Relies on m_new still being set and m_id already holding the id that insert returned, so
    // onSave may clear the flags only after this call. With ids 4, 9 and 12 and a new route 12,
    // current becomes 2. If the new route is not in the list, as when the tick hides another
    // user's routes, current stays 0.
    if (m_new) {
        for (int r = 0; r < m_routes.size(); ++r)
            if (m_routes.at(r).id == m_id)
                current = r;
    }
    m_id = m_routes.at(current).id;
    ui::keepColumnsInView(GridPrinter);
    ui::highlightRow(GridPrinter, current);
    // Shown directly and not left to the row change: during a save m_new or m_edit is still set,
    // and the list's row is not followed then.
    showRoute(m_routes.at(current));
}

// Fills the boxes from one route and makes it the one that Edit, Save and Delete act on. m_id,
// m_loaded and m_shown must change together; a version from one route with the id of another would
// make the version check meaningless.
void FrmPrinter::showRoute(const PrintRoute &listed)
{
    // The route as the list showed it, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    m_loaded = listed.version;
    m_shown = listed;
    const PrintRoute &p = m_shown;
    m_id = p.id;
    txtDescPrint->setText(p.description);
    // A queue that is not installed here still shows what the route holds.
    ui::showStored(txtNamePrinter, p.printerName, ui::Missing::Offered);
    ui::showStored(txtNameRep, p.layoutName);
    setFrameShown(p.layoutName == adjustableLayoutName());
    txtNumberCopy->setText(QString::number(p.copies));
    FlagTypeIsTrue->setChecked(p.byPrintGroup);
    TypeDasteBandi->setEditText(p.printGroup);
    FlagIsCurrent->setChecked(p.switchedOff);
    ui::showStored(GroupWork, p.workGroup);
    const auto users = PrintRouteEditing::usersByCode(m_session.security());
    // A user who is gone leaves the box empty.
    ui::showStored(txtUserName, users.value(p.userCode));
    LeftM->setText(QString::number(p.leftMargin));
    TopM->setText(QString::number(p.topMargin));
    // h.member is a pointer to a member of PrintRoute, so the loop reads each flag from the route
    // without naming it. onSave writes them back the same way.
    for (const HideFlag &h : hideFlags())
        hideBoxes.value(h.column)->setChecked(p.*(h.member));
    showFont(p.titleFont, FontNameT, FontSizeT, FontTypeT);
    showFont(p.textFont, FontNameDesc, FontSizeDesc, FontTypeDesc);
    showFont(p.itemFont, FontNameD, FontSizeD, FontTypeD);
    DescZirName->setText(p.lineUnderName);
}

// A size of 0 or less is shown as an empty label, which fontOf reads back as 0. A font without a
// point size thus stays without one, while 10.5 goes out as "10.5" and returns as 10.5.
void FrmPrinter::showFont(const FontSpec &font, QLabel *name, QLabel *size, QLabel *style)
{
    name->setText(font.name);
    size->setText(font.size > 0 ? sizeText(font.size) : QString());
    style->setText(font.style);
}

FontSpec FrmPrinter::fontOf(QLabel *name, QLabel *size, QLabel *style) const
{
    // The labels show what the program wrote (a stored or a picked font).
    return {name->text(), size->text().toDouble(), style->text()};
}

// Sets the boxes to the starting values of a new route, and also clears them when the list has
// become empty. It leaves m_id, m_shown and the frame's visibility untouched.
void FrmPrinter::clearFields()
{
    // The hide flags, fonts and the line under the name stay: a new route
    // starts from the settings of the route shown last.
    txtDescPrint->clear();
    txtNamePrinter->setCurrentIndex(-1);
    txtNameRep->setCurrentIndex(-1);
    TypeDasteBandi->setEditText(QString());
    GroupWork->setCurrentIndex(-1);
    txtUserName->setCurrentIndex(-1);
    txtNumberCopy->setText(QStringLiteral("1"));
    LeftM->setText(QStringLiteral("100"));
    TopM->setText(QStringLiteral("100"));
    FlagTypeIsTrue->setChecked(false);
    FlagIsCurrent->setChecked(false);
}

// The flag is set first, so that the list's current row stops driving the boxes before they are
// cleared. m_shown still holds the last route, but onSave does not use it for a new one.
void FrmPrinter::onNew()
{
    m_new = true;
    m_edit = false;
    editingButtons();
    lockFields(false);
    clearFields();
    // Comes after lockFields(false), because a disabled widget does not take the focus.
    txtUserName->setFocus();
    // clearFields leaves no layout chosen, so the frame is opened here by hand. It closes again if
    // the user then picks a layout other than the adjustable one.
    setFrameShown(true);
}

void FrmPrinter::onEdit()
{
    m_edit = true;
    m_new = false;
    editingButtons();
    lockFields(false);
}

// Collects the boxes, has them checked, writes the route and returns to browsing. The draft
// carries the entries as text for the check, numbers included, while the hide flags, fonts and
// switched-off mark go straight into the route.
void FrmPrinter::onSave()
{
    RouteDraft d;
    d.userName = txtUserName->currentText();
    // A work group or layout the lists lack stays as the route holds it;
    // a user who is gone is chosen again (the check says so).
    d.workGroup = ui::storedChoice(GroupWork, m_edit ? m_shown.workGroup : QString());
    d.description = txtDescPrint->text();
    d.printerName = txtNamePrinter->currentText();
    d.layoutName = ui::storedChoice(txtNameRep, m_edit ? m_shown.layoutName : QString());
    d.copies = txtNumberCopy->text();
    d.leftMargin = LeftM->text();
    d.topMargin = TopM->text();
    d.byPrintGroup = FlagTypeIsTrue->isChecked();
    d.printGroup = TypeDasteBandi->currentText();
    if (const auto problem = PrintRouteEditing::check(m_session.security(), d, nullptr)) {
        ui::Messages::warning(problem->message);
        if (auto *field = findChild<QWidget *>(problem->field))
            field->setFocus();
        // Leaves before anything is written and with m_new or m_edit unchanged, so the entry stays
        // open with what was typed.
        return;
    }

    // An edit writes onto the route as it was shown, never onto a newer one.
    PrintRoute route = m_edit ? m_shown : PrintRoute();
    route.switchedOff = FlagIsCurrent->isChecked();
    for (const HideFlag &h : hideFlags())
        route.*(h.member) = hideBoxes.value(h.column)->isChecked();
    // The frame's settings are saved whether the frame is visible or hidden, so a route with
    // another layout keeps its fonts and flags.
    route.titleFont = fontOf(FontNameT, FontSizeT, FontTypeT);
    route.textFont = fontOf(FontNameDesc, FontSizeDesc, FontTypeDesc);
    route.itemFont = fontOf(FontNameD, FontSizeD, FontTypeD);
    route.lineUnderName = DescZirName->text();
    // The write and the reload of the list are handed over as two functions. update gets the
    // version that showRoute stored, so the write is tied to the state the user saw; insert has no
    // earlier version and returns the new id into m_id.
    ui::RecordController::writeShown(
        [&] {
            if (m_edit)
                PrintRouteEditing::update(m_session.main(), m_session.security(), d, route, db::shownVersion(m_loaded));
            else
                m_id = PrintRouteEditing::insert(m_session.main(), m_session.security(), d, route);
        },
        [&] { showStoredRoutes(); });

    // Must run before the flags are cleared in the next statement: with m_new still set it looks
    // for the new id. After an edit it goes to the first route of the list.
    fillGrid();
    m_new = m_edit = false;
    browseButtons(!m_routes.isEmpty());
    lockFields(true);
}

// Drops the entry after a question; on a no, nothing changes and the entry goes on.
void FrmPrinter::onUndo()
{
    if (!ui::Messages::confirm(kAskUndoOperations))
        return;
    // Cleared before fillGrid, the other way round from onSave: there is no new row to look for,
    // so the first route is shown.
    m_new = m_edit = false;
    fillGrid();
    if (m_routes.isEmpty())
        clearFields();
    lockFields(true);
}

// Deletes the route shown, by the id and version that showRoute stored. The buttons allow it while
// browsing a list that has rows, so m_id then belongs to a listed route.
void FrmPrinter::onDelete()
{
    if (!ui::Messages::confirm(kAskDeleteCurrent))
        return;
    ui::RecordController::writeShown([&] { PrintRoutes::remove(m_session.main(), m_id, db::shownVersion(m_loaded)); },
                                     [&] { showStoredRoutes(); });
    fillGrid();
    if (m_routes.isEmpty())
        clearFields();
}

// Abandons an entry, reads the stored routes again and returns to the route that was current if it
// still exists. It is the reload handed to writeShown by Save and Delete.
void FrmPrinter::showStoredRoutes()
{
    // Copied first because fillGrid overwrites m_id with the id of the route it selects. If route
    // 9 was current and the list starts with 4, m_id is 4 after the refill and keep still finds 9.
    // If 9 is gone, the first route stays shown.
    const qint64 keep = m_id;
    m_new = m_edit = false;
    fillGrid();
    for (int r = 0; r < m_routes.size(); ++r)
        if (m_routes.at(r).id == keep) {
            ui::highlightRow(GridPrinter, r);
            showRoute(m_routes.at(r));
        }
    if (m_routes.isEmpty())
        clearFields();
    browseButtons(!m_routes.isEmpty());
    lockFields(true);
}

// Shows the route of the list's new current row. The range test also covers -1, the row number Qt
// gives when there is no current cell, as after the rows are removed; without it item() would
// return null and be dereferenced.
void FrmPrinter::onGridClick(int row)
{
    if (m_new || m_edit || m_routes.isEmpty() || row < 0 || row >= GridPrinter->rowCount())
        return;
    // The route is looked up by the id in the first cell and not by row number, so the match does
    // not depend on rows and m_routes standing in the same order.
    const qint64 id = GridPrinter->item(row, 0)->data(Qt::UserRole).toLongLong();
    for (const PrintRoute &p : m_routes)
        if (p.id == id)
            showRoute(p);
}

// Opens the font picker with the font the three labels show and writes the choice back to them.
// Nothing is stored yet: onSave reads the labels, and Undo replaces them by showing a stored route
// again.
void FrmPrinter::pickFont(QLabel *name, QLabel *size, QLabel *style, bool items)
{
    QFont initial; // the size label holds what showFont wrote, never typed text
    if (items) {
        initial.setFamily(name->text().isEmpty() ? kDialogFont : name->text());
        if (!name->text().isEmpty() && size->text().toDouble() > 0)
            initial.setPointSizeF(size->text().toDouble());
    } else {
        const QString family = name->text().trimmed().isEmpty() ? kDialogFont : name->text();
        initial.setFamily(family);
        // An empty label reads as 0. The size is then left at QFont's own default, since
        // setPointSizeF needs a value above zero.
        if (size->text().toDouble() > 0)
            initial.setPointSizeF(size->text().toDouble());
        initial.setBold(style->text() == kStyleBold);
    }
    const auto chosen = fontPicker()(initial, this);
    // An empty result means the dialog was cancelled, and the labels keep the font they had.
    if (!chosen)
        return;
    FontSpec f;
    f.name = chosen->family().isEmpty() ? kDialogFont : chosen->family();
    f.size = chosen->pointSizeF();
    // The style is kept as one of two words, and the bold test above compares with the same
    // constant.
    f.style = chosen->bold() ? kStyleBold : kStyleRegular;
    showFont(f, name, size, style);
}

// Opens the work-group screen and then reloads the choices, keeping the text selected in
// GroupWork. The reload happens even if no dialog was created or the groups were not changed.
void FrmPrinter::onWorkGroups()
{
    // The work-group list belongs to the definitions; opened by name.
    QPointer<QWidget> w = ui::ScreenRegistry::instance().create(QStringLiteral("frmRizData"), m_session, this, 9);
    if (auto *dialog = qobject_cast<QDialog *>(w.data()))
        dialog->exec();
    // The QPointer turns null if the screen was already destroyed while it ran, and deleting null
    // does nothing. A plain pointer could be deleted twice here.
    delete w.data();
    // Taken before clear(), which empties the selection. Without it, a visit to the work groups
    // would lose the group chosen for the route being entered.
    const QString kept = GroupWork->currentText();
    GroupWork->clear();
    GroupWork->addItems(PrintRouteEditing::workGroups(m_session.main()));
    ui::showStored(GroupWork, kept);
}

} // namespace tarvelo::app::settings
