/*
 * Lists the menu lines of the contract on screen and lets one be added, corrected or deleted. The
 * contract and the guest count come from the `context` and `guests` callbacks, which the owner
 * must set before a command that uses them runs. wire() leads each button to its method; choosing
 * a row copies that line into the boxes, and a save or delete hands them to m_menuLines with the
 * versions of contract and line last read, then the list is read again. m_lineNew and m_lineEdit
 * are never both set; with neither, the panel is browsing.
 */
#include "hall/contracts/ContractMenuPanel.h"
#include "common/ui/CurrentRow.h"
#include "common/db/Schema.h"
#include "common/text/Literal.h"
#include "common/core/Money.h"
#include "hall/common/ShownRecord.h"
#include "hall/contracts/ContractWidgets.h"
#include "hall/core/Contracts.h"
#include "hall/core/HallTexts.h"

#include "app/shell/ScreenPresenter.h"
#include "common/core/Reader.h"
#include "common/core/Twips.h"
#include "common/session/Session.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace {
// What a menu line's percent box takes as it is typed: up to "100".
constexpr int kPercentLength = 3;
} // namespace

ContractMenuPanel::ContractMenuPanel(Session &session, QWidget *screen, QWidget *parent)
    : QGroupBox(lit(u"مشخصات منوي انتخابي"), parent), m_session(session), m_screen(screen), m_menuLines(session)
{
    setObjectName(lit(u"SSFrame5"));
    // Column 0 carries the line's id and is hidden. chooseMenuLine() reads it back to find the
    // record, so the column order here and in fillMenuGrid() must agree.
    GridMenu = contractform::grid(this, "GridMenu", {lit(u""), lit(u"نام"), lit(u"تعداد"), lit(u"درصد"), lit(u"توضيحات")});
    ui::keepRowsInView(GridMenu);
    GridMenu->setColumnHidden(0, true);
    // The old widths (twips) leave the remarks, stretching last, room in the frame.
    for (const auto &[column, width] : {std::pair{1, 2000}, {2, 900}, {3, 900}})
        GridMenu->setColumnWidth(column, twipsToPixels(width, 96));
    auto lineEdit = [this](const char *name) { return ui::named(new QLineEdit(this), name); };
    txtName = lineEdit("txtName");
    // The name is filled by picking a dish or choosing a line, and both fill the code as well, so
    // typing cannot part the two. browseButtons() leaves this box alone for the same reason.
    txtName->setEnabled(false);
    txtTedad = lineEdit("txtTedad");
    txtDarsad = lineEdit("txtDarsad");
    ui::limitLength(txtDarsad, kPercentLength);
    txtCode = lineEdit("txtCode");
    txtId = lineEdit("txtId");
    txtCode->setVisible(false);
    txtId->setVisible(false);
    ui::amountBox(txtTedad, ContractMenuLines::countField());
    ui::wordsBox(txtName, db::textLength(lit(u"Tal_QarardadSubMenu"), lit(u"NameKala")));
    // The dish's code and the line's row, kept for the save.
    ui::columnCodeBox(txtCode, db::Role::Main, lit(u"Tal_QarardadSubMenu"), lit(u"CodeKala"));
    ui::columnCodeBox(txtId, db::Role::Main, lit(u"Tal_QarardadSubMenu"), lit(u"IdMenuSub"));
    ui::amountBox(txtDarsad, ContractMenuLines::percentField());
    auto menuButton = [this](const char *name, const QString &caption) {
        auto *b = ui::named(new QPushButton(caption, this), name);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    cmdNew = menuButton("cmdNew", lit(u"ايجاد"));
    cmdEdit = menuButton("cmdEdit", lit(u"ويرايش"));
    cmdSabt = menuButton("cmdSabt", lit(u"ثبت"));
    cmdUndo = menuButton("cmdUndo", lit(u"لغو"));
    CmdDel = menuButton("CmdDel", lit(u"حذف"));
    cmdInsertMenu = menuButton("cmdInsertMenu", lit(u">>"));
    cmdViewMenu = menuButton("cmdViewMenu", lit(u"نمايش منوي انتخابي"));
    cmdMenu = menuButton("cmdMenu", lit(u"چاپ منوي انتخابي"));
    // The search box, the dish list and its button are children of this group, so showing or
    // hiding the group is enough for all of them.
    FraMenu = ui::named(new QGroupBox(this), "FraMenu");
    txtSearchSelectMenu = ui::named(new QLineEdit(FraMenu), "txtSearchSelectMenu");
    ui::wordsBox(txtSearchSelectMenu);
    GridSelectMenu = contractform::grid(FraMenu, "GridSelectMenu", {lit(u"کد"), lit(u"نام")});
    cmdSelect = ui::named(new QPushButton(lit(u"انتخاب"), FraMenu), "cmdSelect");
    auto *pick = new QVBoxLayout(FraMenu);
    pick->addWidget(txtSearchSelectMenu);
    pick->addWidget(GridSelectMenu);
    pick->addWidget(cmdSelect);
    FraMenu->setVisible(false);
    auto *lineBoxes = new QGridLayout;
    lineBoxes->addWidget(new QLabel(lit(u"نام غذا"), this), 0, 0);
    lineBoxes->addWidget(txtName, 0, 1);
    lineBoxes->addWidget(cmdInsertMenu, 0, 2);
    lineBoxes->addWidget(new QLabel(lit(u"تعداد"), this), 1, 0);
    lineBoxes->addWidget(txtTedad, 1, 1);
    lineBoxes->addWidget(new QLabel(lit(u"درصد"), this), 2, 0);
    lineBoxes->addWidget(txtDarsad, 2, 1);
    auto *lineButtons = new QGridLayout;
    int at = 0;
    // Three buttons to a row: at = 2 puts cmdSabt in row 0, column 2, and at = 3 puts cmdUndo in
    // row 1, column 0.
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, cmdUndo, CmdDel}) {
        lineButtons->addWidget(b, at / 3, at % 3);
        ++at;
    }
    auto *menuLayout = new QVBoxLayout(this);
    menuLayout->addWidget(GridMenu);
    menuLayout->addLayout(lineBoxes);
    menuLayout->addLayout(lineButtons);
    menuLayout->addWidget(FraMenu);
    menuLayout->addWidget(cmdViewMenu);
    menuLayout->addWidget(cmdMenu);
    // Needs the buttons and both grids to exist already, as it connects to them through their
    // pointers.
    wire();
    // A line typed for the contract shown is left whole before another is shown.
    new ui::ChildEditor(this, {[this] { return lineEntering(); }, [this] { undoMenuLine(); }, [this] { return lineTyped(); }});
}

// A new line counts as typed once its name or count is filled; the percent alone does not count.
// An edited line is compared with its listed record in the same plain() form that chooseMenuLine()
// wrote, so untouched boxes compare equal.
bool ContractMenuPanel::lineTyped() const
{
    if (m_lineNew)
        return !txtName->text().isEmpty() || !txtTedad->text().isEmpty();
    if (!m_lineEdit)
        return false;
    for (const Stamped<MenuLine> &listed : m_listedLines)
        if (QString::number(listed.id) == txtId->text())
            return txtTedad->text() != contractform::plain(listed.count) || txtDarsad->text() != contractform::plain(listed.percent);
    // The edited id is not among the listed lines, so there is nothing to compare with and the
    // entry is taken as typed.
    return true;
}

void ContractMenuPanel::wire()
{
    // The handler is copied into the connection and so outlives this call. With the panel as
    // context object, the connection ends when the panel is destroyed.
    auto click = [this](QPushButton *b, std::function<void()> handler) {
        connect(b, &QPushButton::clicked, this, [handler] { ui::guarded(ui::kBlankLabel, handler); });
    };
    click(cmdViewMenu, [this] { showMenuLines(); });
    click(cmdNew, [this] { newMenuLine(); });
    click(cmdEdit, [this] { editMenuLine(); });
    click(cmdSabt, [this] { saveMenuLine(); });
    click(cmdUndo, [this] { undoMenuLine(); });
    click(CmdDel, [this] { deleteMenuLine(); });
    click(cmdInsertMenu, [this] { openPickList(); });
    click(cmdSelect, [this] { selectDish(GridSelectMenu->currentRow()); });
    ui::requireScreen(cmdMenu, lit(u"RepTalarMenu"));
    connect(cmdMenu, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdCancel_Click "), [this] {
            // Read at the click, not when the button is wired, so the printout gets the contract
            // and package shown at that moment.
            const MenuLineContext shown = context();
            app::shell::ScreenPresenter::current().open(lit(u"RepTalarMenu"), m_session,
                                                        QVariantMap{{lit(u"CurrentHallContractId"), shown.contractId}, {lit(u"SelectMenu"), shown.package}},
                                                        app::shell::Show::Modal, {}, m_screen);
        });
    });
    connect(GridSelectMenu, &QTableWidget::cellDoubleClicked, this,
            [this](int row) { ui::guarded(ui::kBlankLabel, [this, row] { selectDish(row); }); });
    // The last function holds back row following while a line is being entered. chooseMenuLine()
    // tests the same flags again because it is public and can be called without passing here.
    ui::followCurrentRow(
        GridMenu, [this](int row) { ui::guarded(ui::kBlankLabel, [this, row] { chooseMenuLine(row); }); }, [this] { return !m_lineNew && !m_lineEdit; });
}

// The edit and delete buttons come on whether or not a line is chosen; editMenuLine() and
// deleteMenuLine() test txtId for that themselves. The flags are not touched here, so callers set
// them alongside.
void ContractMenuPanel::browseButtons(bool browse)
{
    cmdNew->setEnabled(browse);
    cmdEdit->setEnabled(browse);
    CmdDel->setEnabled(browse);
    cmdSabt->setEnabled(!browse);
    cmdUndo->setEnabled(!browse);
    cmdInsertMenu->setEnabled(!browse);
    txtTedad->setEnabled(!browse);
    txtDarsad->setEnabled(!browse);
}

// Empties the grid alone. m_listedLines, the boxes and the entry flags keep their state, unlike
// after reset().
void ContractMenuPanel::clearLines() { GridMenu->setRowCount(0); }

void ContractMenuPanel::clearLineBoxes()
{
    for (QLineEdit *e : {txtName, txtTedad, txtDarsad, txtCode, txtId})
        e->clear();
}

void ContractMenuPanel::reset()
{
    GridMenu->setRowCount(0);
    m_listedLines.clear();
    // Nor the menu line last chosen on the contract shown before, nor one being typed for it.
    undoMenuLine();
}

// The records are kept beside the rows because the cells hold formatted amounts and no version.
// Grid and records come from one read, so an id in column 0 finds its record in m_listedLines.
void ContractMenuPanel::fillMenuGrid(const QVector<Stamped<MenuLine>> &lines)
{
    m_listedLines = lines;
    GridMenu->setRowCount(int(lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const MenuLine &l = lines[i];
        GridMenu->setItem(i, 0, ui::readOnlyCell(QString::number(l.id)));
        GridMenu->setItem(i, 1, ui::readOnlyCell(l.dishName));
        GridMenu->setItem(i, 2, ui::readOnlyCell(formatAmount(l.count)));
        GridMenu->setItem(i, 3, ui::readOnlyCell(formatAmount(l.percent)));
        GridMenu->setItem(i, 4, ui::readOnlyCell(l.description));
        GridMenu->item(i, 0)->setData(Qt::UserRole, l.dishCode);
    }
}

// Reports a refusal by throwing, so it has to run under ui::guarded, as the handlers in wire() do.
// The entry flags are dropped first, even when the listing is then refused.
void ContractMenuPanel::showMenuLines()
{
    m_lineNew = m_lineEdit = false;
    const MenuLineContext shown = context();
    // A contract not stored yet has no version: its menu waits for its save.
    if (shown.package.trimmed().isEmpty())
        throw UserRefusal(texts::kNoMenuToShow);
    // The version and the guest count are worked out before show() is entered, so a refusal of
    // either leaves the grid as it was.
    const auto lines = m_menuLines.show(shown.contractId, shownVersion(shown.contract, texts::kSaveContractFirst), shown.package,
                                        shown.numberText, guests());
    fillMenuGrid(lines);
    if (!lines.isEmpty())
        cmdNew->setEnabled(true);
}

void ContractMenuPanel::openPickList()
{
    const QVector<Dish> dishes = m_menuLines.pickList();
    // Tested before the grid is touched: with no dishes the earlier pick list stays as it is, and
    // an entry already begun goes on until it is saved or undone.
    if (dishes.isEmpty()) {
        ui::Messages::refuse(texts::kNoDishToPick);
        return;
    }
    GridSelectMenu->setRowCount(int(dishes.size()));
    for (int i = 0; i < dishes.size(); ++i) {
        GridSelectMenu->setItem(i, 0, ui::readOnlyCell(QString::number(dishes[i].code)));
        GridSelectMenu->setItem(i, 1, ui::readOnlyCell(dishes[i].name));
    }
    FraMenu->setVisible(true);
}

void ContractMenuPanel::selectDish(int row)
{
    // currentRow() is -1 when no dish is selected, so the select button does nothing then.
    if (row < 0 || row >= GridSelectMenu->rowCount())
        return;
    txtName->setText(contractform::cell(GridSelectMenu, row, 1));
    txtCode->setText(contractform::cell(GridSelectMenu, row, 0));
    // chooseMenuLine() may have widened the box for a stored percent, so the typing limit is put
    // back before the preset, whose three characters just fit.
    txtDarsad->setMaxLength(kPercentLength);
    txtDarsad->setText(lit(u"100"));
    FraMenu->setVisible(false);
}

void ContractMenuPanel::chooseMenuLine(int row)
{
    // Choosing another row during an entry would overwrite what is being typed and change the
    // version it is saved against.
    if (m_lineNew || m_lineEdit || contractform::cell(GridMenu, row, 0).isEmpty())
        return;
    // As the list showed it, with the version of the read that filled the
    // list: a line another desk corrected since is refused at its edit or delete.
    const qint64 id = contractform::cell(GridMenu, row, 0).toLongLong(); // the id the grid wrote
    // Points into m_listedLines, so it holds only until that list is replaced. This is why the
    // branch that lists the lines again returns at once.
    const Stamped<MenuLine> *line = nullptr;
    for (const Stamped<MenuLine> &listed : std::as_const(m_listedLines))
        if (listed.id == id)
            line = &listed;
    if (!line) {
        showMenuLines();
        return;
    }
    m_menuLineLoaded = line->loaded;
    txtId->setText(QString::number(line->id));
    txtCode->setText(QString::number(line->dishCode));
    // A stored percent shows whole however it was stored: the box's length
    // guards what is typed, the save what is kept.
    const QString percent = contractform::plain(line->percent);
    // The limit has to be raised before the text is set, since QLineEdit cuts a text to its
    // maximum length. A percent of four characters raises it to 4; one of two leaves it at 3.
    txtDarsad->setMaxLength(std::max(kPercentLength, int(percent.size())));
    txtDarsad->setText(percent);
    txtTedad->setText(contractform::plain(line->count));
    txtName->setText(line->dishName);
    cmdEdit->setEnabled(true);
    cmdSabt->setEnabled(true);
    CmdDel->setEnabled(true);
}

// The right is checked before the boxes are cleared, so a refusal leaves the chosen line in place.
void ContractMenuPanel::newMenuLine()
{
    if (!mayWrite(m_session, kContractFeature, 4, texts::kNoEditRight))
        return;
    clearLineBoxes();
    m_lineNew = true;
    m_lineEdit = false;
    browseButtons(false);
    openPickList();
}

void ContractMenuPanel::editMenuLine()
{
    if (!m_session.access.allows(kContractFeature, 4)) {
        ui::Messages::info(texts::kNoEditRight);
        return;
    }
    // txtId is filled only by chooseMenuLine(), together with m_menuLineLoaded, so a filled id
    // means there is also a version to save against.
    if (txtId->text().isEmpty()) {
        ui::Messages::info(texts::kNoLineToEdit);
        return;
    }
    m_lineEdit = true;
    m_lineNew = false;
    browseButtons(false);
}

// With neither flag set nothing is written and the list is simply read again. Count and percent go
// to m_menuLines as typed text, and the boxes then show the values it returns.
void ContractMenuPanel::saveMenuLine()
{
    if (m_lineNew || m_lineEdit) {
        MenuLine line;
        // The hidden id and dish boxes hold what the grids wrote, not typing.
        line.id = m_lineEdit ? txtId->text().toLongLong() : 0;
        const MenuLineContext shown = context();
        line.contractId = shown.contractId;
        line.dishCode = txtCode->text().toLongLong();
        line.dishName = txtName->text();
        // Read ahead of the write: if the guest count is refused here, the flags and the typed
        // line are still intact and the save can be repeated.
        const double count = guests();
        std::optional<Stamped<MenuLine>> saved;
        if (!writeShownRecord(
                [&] {
                    const db::Loaded &contract = shownVersion(shown.contract);
                    saved = m_lineEdit ? m_menuLines.update(line, contract, shownVersion(m_menuLineLoaded), txtTedad->text(), txtDarsad->text(), count)
                                       : m_menuLines.insert(line, contract, txtTedad->text(), txtDarsad->text(), count);
                },
                [this] { undoMenuLineAndShow(); }))
            return;
        m_menuLineLoaded = saved->loaded;
        txtTedad->setText(contractform::plain(saved->count));
        txtDarsad->setText(contractform::plain(saved->percent));
    }
    m_lineNew = m_lineEdit = false;
    // Back to browsing before the list is read, so the buttons are right even if showMenuLines()
    // throws.
    browseButtons(true);
    showMenuLines();
}

// m_menuLineLoaded may keep an old version here. It is not used, because the emptied txtId stops
// an edit or delete until a line is chosen again.
void ContractMenuPanel::undoMenuLineAndShow()
{
    clearLineBoxes();
    m_lineNew = m_lineEdit = false;
    browseButtons(true);
    showMenuLines();
}

// Uses neither `context` nor the database, so reset() can call it while the contract is changing.
void ContractMenuPanel::undoMenuLine()
{
    m_menuLineLoaded.reset();
    clearLineBoxes();
    m_lineNew = m_lineEdit = false;
    browseButtons(true);
    FraMenu->setVisible(false);
}

void ContractMenuPanel::deleteMenuLine()
{
    if (!m_session.access.allows(kContractFeature, 5)) {
        ui::Messages::info(texts::kNoDeleteRight);
        return;
    }
    if (txtId->text().isEmpty()) {
        ui::Messages::info(texts::kNoLineToDelete);
        return;
    }
    if (!ui::Messages::question(texts::kAskDeleteLine, false))
        return;
    // Read after the question is answered, so the delete names the contract as shown then. The
    // line's id and version were set together by chooseMenuLine() and belong to the same row.
    const MenuLineContext shown = context();
    if (!writeShownRecord(
            [&] {
                m_menuLines.remove(shown.contractId, shownVersion(shown.contract), txtId->text().toLongLong(), // the id the grid wrote
                                   shownVersion(m_menuLineLoaded));
            },
            [this] { undoMenuLineAndShow(); }))
        return;
    showMenuLines();
}

} // namespace tarvelo::hall
