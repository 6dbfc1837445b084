/*
 * Edits the items of the menu: a filtered list, the boxes of the item chosen in it, and a recipe
 * panel that can be opened below them. FillGridGhaza keeps the records it read, and showItem
 * copies one of them into the boxes along with its version, so that a save or delete is checked
 * against what the user saw. A RecordController drives the item side through the handlers set in
 * bindRecord, while the recipe side keeps its own state in m_lineState. The two sides meet in
 * m_recipeItem and m_recipeStamp, which FillGridSubGhaza takes from the item shown and
 * releaseRecipePanel drops.
 */
#include "menu/editor/FrmMenuNew.h"
#include "common/core/AppError.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"

#include "common/text/Literal.h"
#include "common/ui/FileDialog.h"
#include "common/core/Digits.h"
#include "common/core/Numbers.h"
#include "common/core/Twips.h"
#include "common/core/Money.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "common/ui/forms/MouseCursor.h"
#include "menu/common/EditorFields.h"
#include "menu/core/MenuTexts.h"
#include "menu/core/Recipes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::menu {

namespace {
// Twips are 1/1440 of an inch, so at 96 dpi 7000 of them are about 467 pixels and the 10500 below
// are 700.
constexpr int kTwipsClosed = 7000;
constexpr int kTwipsOpen = 10500;

// One column list serves both setupGrid and fillGrid, so titles and cells stay in step. IdGhaza
// has no title and width 0 but must remain: the rows are matched to items by reading it back
// through gridValue.
const QVector<ui::GridColumn> &menuItemColumns()
{
    static const auto money = [](const QVariant &v) { return formatAmountOrBlank(v.toDouble()); };
    static const QVector<ui::GridColumn> c{{lit(u"IdGhaza"), {}, 0},
                                           {lit(u"DasteGhaza"), texts::kCategory, 1800},
                                           {lit(u"OlaviyatGhaza"), texts::kPriorityShort, 500},
                                           {lit(u"NameGhaza"), texts::kSortName, 2800},
                                           {lit(u"MablaghGhaza"), texts::kSalePrice, 1200, money},
                                           {lit(u"CurTamam"), texts::kCostShort, 1200, money}};
    return c;
}

} // namespace

FrmMenuNew::FrmMenuNew(const Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(lit(u"FrmMenuNew"));
    setWindowTitle(texts::kMenuFormCaption);
    setLayoutDirection(Qt::RightToLeft);
    setModal(false);
    // The widgets have to exist before bindRecord hands them to the controller. Until bindRecord
    // has run m_record is not usable, so nothing in build may call through it directly.
    build();
    bindRecord();
    fitHeight(kTwipsClosed);
    ui::guarded(lit(u" Form_Load "), [this] {
        // The lists come first because FillGridGhaza takes its category filter from one of the
        // boxes they fill.
        loadLists();
        FillGridGhaza();
        // No item is shown yet, whatever the list holds, so browsing begins without a chosen row.
        // GridGhaza_Click calls browse(true) once an item is in the boxes.
        m_record->browse(false);
    });
}

void FrmMenuNew::fitHeight(int twips)
{
    // The old heights, but tall enough for the list and the item's boxes (and
    // the recipe panel once open), and never taller than the screen the form is on.
    int h = twipsToPixels(twips, logicalDpiY());
    // The scroll area is found by the object name build gives it, so the two names must stay
    // equal. The content's size hint leaves hidden widgets out and therefore grows once SSFrame2
    // is visible.
    if (const auto *scroll = findChild<QScrollArea *>(lit(u"scrollForm")); scroll && scroll->widget())
        h = std::max(h, scroll->widget()->sizeHint().height());
    // The cap is applied last so that the screen wins over the content. At 96 dpi kTwipsOpen gives
    // 700 pixels; content that wants 820 raises it to 820, and a screen with room for 740 brings
    // it back to 740, with the rest reached by scrolling.
    h = std::min(h, ui::desktopRoom(this).height());
    resize(width(), h);
}

// Folds the controller's states into three: whatever is neither New nor Edit counts as Viewing,
// with or without rows in the list.
FrmMenuNew::State FrmMenuNew::itemState() const
{
    switch (m_record->state()) {
    case ui::RecordState::New: return State::New;
    case ui::RecordState::Edit: return State::Edit;
    default: return State::Viewing;
    }
}

// Hands the controller the buttons, the boxes to lock and the handlers below. The handlers capture
// this and run later, so they read the members as they are at that time. reload, showStored and a
// successful remove return whether the list still has rows.
void FrmMenuNew::bindRecord()
{
    m_record = new ui::RecordController(lit(u" cmdSabt_Click "), this);
    m_record->setQuestionLook(ui::Messages::Kind::Error, true);
    m_record->bind(ui::RecordAction::New, cmdNew);
    m_record->bind(ui::RecordAction::Edit, cmdEdit);
    m_record->bind(ui::RecordAction::Save, cmdSabt);
    m_record->bind(ui::RecordAction::Undo, cmdUndo);
    m_record->bind(ui::RecordAction::Delete, CmdDel);
    // Every detail box, the extra prices and the picture included; the
    // category stays open in browse, where it chooses the category of a new item.
    m_record->addFields({OlaviyatGhaza, cmdOlaviyat, txtGhazaName, txtGhazaMablagh, txtGhazaMablagh2, txtGhazaMablagh3,
                         txtGhazaMablagh4, NameEn, cmbGhazaZaman, cmdGhazaZaman, cmbGhazaVahed, cmdGhazaVahed, ResTalar,
                         CurTamam, chkBasteBandi, MablaghBaste, ChkInAnbar, cmbShort, chkGhazaRaked, chkNoTakhfif,
                         chkNoMaliyat, PathPhoto, cmdPhoto});
    m_record->setDeleteQuestion(texts::kAskDelete);
    ui::RecordController::Handlers h;
    // The category has to be known before a new item starts, because startNew asks for the next
    // priority within that category.
    h.canStartNew = [this] {
        if (!cmbGhazaDasteh->currentText().isEmpty())
            return true;
        ui::Messages::refuse(texts::kChooseCategoryFirst);
        cmbGhazaDasteh->setFocus();
        return false;
    };
    // ClearObjectGhaza leaves the category box alone, so the category chosen while browsing
    // carries over to the new item.
    h.startNew = [this] {
        ClearObjectGhaza();
        // Shown only: the save allocates the code inside its transaction.
        // A column at its largest proposes nothing: the save refuses naming it.
        MenuService svc(m_session);
        // The two proposals share one try block: if proposeCode refuses, the priority is not asked
        // for and its box stays empty. Catching the refusal here still lets the focus move to the
        // name.
        try {
            txtGhazaCode->setText(QString::number(svc.proposeCode()));
            OlaviyatGhaza->setText(QString::number(svc.nextPriority(cmbGhazaDasteh->currentText())));
        } catch (const UserRefusal &full) {
            ui::Messages::refuse(full.text());
        }
        txtGhazaName->setFocus();
    };
    // Both the id and the stamp are required, since the save of an edit dereferences m_stamp
    // without testing it again.
    h.startEdit = [this] {
        if (m_currentId == 0 || !m_stamp)
            return false;
        txtGhazaName->setFocus();
        return true;
    };
    // An edit updates m_currentId under the version it was shown with; any other state inserts. A
    // refusal returns false and leaves the boxes as typed, so the user can correct them.
    h.save = [this] {
        const bool edit = itemState() == State::Edit;
        const MenuService menu(m_session);
        const auto out = edit ? menu.update(fromFields(), m_currentId, Editor::Register, *m_stamp)
                              : menu.insert(fromFields(), Editor::Register);
        if (!out.saved()) {
            const Refusal &r = *out.refusal;
            showRefusal(r);
            if (r.focus == Refusal::Field::Name)
                txtGhazaName->setFocus();
            return false;
        }
        if (!ChkInAnbar->isChecked())
            CodeKalaInAnbar->setText(lit(u"0"));
        // Zeroed before the refill, so that FillGridGhaza finds no item to highlight and the form
        // comes back blank after a save.
        m_currentId = 0;
        FillGridGhaza();
        ClearObjectGhaza();
        releaseRecipePanel();
        cmdNew->setFocus();
        return true;
    };
    // Goes back to a blank record without reading the list again; the rows already in the grid
    // stay as they are.
    h.reload = [this] {
        ClearObjectGhaza();
        releaseRecipePanel();
        m_currentId = 0;
        return GridGhaza->rowCount() > 0;
    };
    // Another workstation changed the item: it is shown as stored now.
    h.showStored = [this] {
        // The refill must come first because showItem looks only in m_listed. If the item is gone
        // or the filter now leaves it out, showItem blanks the boxes and sets the id to 0.
        FillGridGhaza();
        showItem(m_currentId);
        return GridGhaza->rowCount() > 0;
    };
    // The id is tested as well as the stamp because a save or an undo zeroes the id without
    // resetting the stamp.
    h.canDelete = [this] { return m_currentId != 0 && m_stamp; };
    // A refused delete shows its reason and returns true with the item still in the boxes. A
    // successful one zeroes the id before the refill, so no row is highlighted.
    h.remove = [this] {
        if (auto refusal = MenuService(m_session).remove(m_currentId, *m_stamp)) {
            ui::Messages::warning(refusal->text);
            return true;
        }
        m_currentId = 0;
        ClearObjectGhaza();
        FillGridGhaza();
        releaseRecipePanel();
        return GridGhaza->rowCount() > 0;
    };
    h.stateChanged = [this](ui::RecordState state) { itemButtons(state); };
    m_record->setHandlers(h);
}

// Reached through stateChanged. It reads m_currentId, so code that shows an item has to set the id
// before it changes the controller's state, as GridGhaza_Click does by calling showItem ahead of
// browse.
void FrmMenuNew::itemButtons(ui::RecordState state)
{
    // Edit, Delete and the recipe need an item shown, not only a list with rows.
    const bool shown = state == ui::RecordState::BrowseRows && m_currentId != 0;
    cmdEdit->setEnabled(shown);
    CmdDel->setEnabled(shown);
    // Locked while a record is being entered, so the recipe panel cannot be opened or closed under
    // a half-typed item.
    cmdMavad->setEnabled(!m_record->isEntering());
    // The packaging box is open only during entry and with its check box ticked. This covers entry
    // that starts on an item already ticked; the toggled handler in build covers a tick made
    // during entry.
    if (!m_record->isEntering())
        MablaghBaste->setEnabled(false);
    else
        MablaghBaste->setEnabled(chkBasteBandi->isChecked());
}

// Makes the widgets, lays them out and connects them last, so that setting starting values on the
// way triggers none of the handlers. The object names matter too: fitHeight and cmdMavad_Click
// look the scroll area up by name.
void FrmMenuNew::build()
{
    // The form scrolls rather than growing past the screen when the recipe panel opens.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = named(new QScrollArea(this), "scrollForm");
    // Lets the content follow the dialog's width; without it the content would keep its own size
    // inside the scroll area.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *root = new QVBoxLayout(content);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    const ControlMaker make{this};

    // Filter frame.
    auto *filter = new QGridLayout;
    cmbFilterDasteh = make.combo("cmbFilterDasteh");
    txtFilterName = make.line("txtFilterName");
    ui::wordsBox(txtFilterName);
    cmbSort = make.combo("cmbSort");
    cmbSort->addItems({texts::kSortPriority, texts::kSortCategoryPriority, texts::kSortName});
    cmbSort->setCurrentText(texts::kSortCategoryPriority);
    cmdFilter = make.button("cmdFilter", texts::kApplyFilter);
    chkRepRaked = make.check("chkRepRaked", texts::kInactiveItems);
    cmdMavad = make.button("cmdMavad", texts::kRecipeButton);
    filter->addWidget(new QLabel(texts::kFilterFrame, this), 0, 0);
    filter->addWidget(new QLabel(texts::kCategory, this), 1, 0);
    filter->addWidget(cmbFilterDasteh, 1, 1);
    filter->addWidget(new QLabel(texts::kName, this), 1, 2);
    filter->addWidget(txtFilterName, 1, 3);
    filter->addWidget(new QLabel(texts::kSortBy, this), 1, 4);
    filter->addWidget(cmbSort, 1, 5);
    filter->addWidget(cmdFilter, 2, 0);
    filter->addWidget(chkRepRaked, 2, 1);
    filter->addWidget(cmdMavad, 2, 2, 1, 2);
    root->addLayout(filter);
    GridGhaza = named(new QTableWidget(this), "GridGhaza");
    ui::setupGrid(GridGhaza, menuItemColumns());
    root->addWidget(GridGhaza);

    // Item record.
    auto *rec = new QGridLayout;
    txtGhazaCode = make.line("txtGhazaCode");
    // Hidden but in use: startNew writes the proposed code here, and fromFields and
    // FillGridSubGhaza read the code back. Removing the box would leave the recipe panel without
    // its item.
    txtGhazaCode->setVisible(false);
    ui::columnCodeBox(txtGhazaCode, db::Role::Main, lit(u"Res_tblGhaza"), lit(u"CodeGhaza"));
    cmdAddNum = make.button("cmdAddNum", lit(u"..."));
    cmdAddNum->setVisible(false);
    cmdOlaviyat = make.button("cmdOlaviyat", lit(u"..."));
    cmdOlaviyat->setVisible(false);
    txtGhazaName = make.line("txtGhazaName");
    ui::wordsBox(txtGhazaName, db::textLength(lit(u"Res_tblGhaza"), lit(u"NameGhaza")));
    cmbGhazaDasteh = make.combo("cmbGhazaDasteh");
    cmdGhazaDasteh = make.button("cmdGhazaDasteh", lit(u"..."));
    cmbGhazaVahed = make.combo("cmbGhazaVahed");
    cmdGhazaVahed = make.button("cmdGhazaVahed", lit(u"..."));
    cmbGhazaZaman = make.combo("cmbGhazaZaman", true);
    // The item's barcode, read off its label or typed: stored as it is.
    ui::wordsBox(cmbGhazaZaman, db::textLength(lit(u"Res_tblGhaza"), lit(u"ZamanServ")));
    cmdGhazaZaman = make.button("cmdGhazaZaman", lit(u"..."));
    txtGhazaMablagh = make.line("txtGhazaMablagh");
    FraCur = named(new QFrame(this), "FraCur");
    auto *cur = new QGridLayout(FraCur);
    txtGhazaMablagh2 = named(new QLineEdit(FraCur), "txtGhazaMablagh2");
    txtGhazaMablagh3 = named(new QLineEdit(FraCur), "txtGhazaMablagh3");
    txtGhazaMablagh4 = named(new QLineEdit(FraCur), "txtGhazaMablagh4");
    cur->addWidget(new QLabel(texts::kSpecialPrice, FraCur), 0, 0);
    cur->addWidget(txtGhazaMablagh2, 0, 1);
    cur->addWidget(new QLabel(texts::kPrice3, FraCur), 1, 0);
    cur->addWidget(txtGhazaMablagh3, 1, 1);
    cur->addWidget(new QLabel(texts::kPrice4, FraCur), 2, 0);
    cur->addWidget(txtGhazaMablagh4, 2, 1);
    chkGhazaRaked = make.check("chkGhazaRaked", texts::kHidden);
    cmbShort = make.combo("cmbShort");
    fillShortcutLetters(cmbShort);
    ChkInAnbar = make.check("ChkInAnbar", texts::kBought);
    CodeKalaInAnbar = make.line("CodeKalaInAnbar");
    CodeKalaInAnbar->setReadOnly(true);
    CodeKalaInAnbar->setEnabled(false);
    ui::columnCodeBox(CodeKalaInAnbar, db::Role::Main, lit(u"Res_tblGhaza"), lit(u"CodeKalaInAnbar"), texts::kGoodsCode);
    cmdCodeAnbar = make.button("cmdCodeAnbar", lit(u"..."));
    chkNoTakhfif = make.check("chkNoTakhfif", texts::kNoDiscount);
    ResTalar = make.combo("ResTalar");
    fillWhereSold(ResTalar);
    PathPhoto = make.line("PathPhoto");
    PathPhoto->setReadOnly(true);
    ui::wordsBox(PathPhoto, db::textLength(lit(u"Res_tblGhaza"), lit(u"PathPhoto")));
    imgPhoto = named(new QLabel(this), "imgPhoto");
    imgPhoto->setFixedSize(120, 90);
    imgPhoto->setScaledContents(true);
    cmdPhoto = make.button("cmdPhoto", texts::kChoosePicture);
    chkBasteBandi = make.check("chkBasteBandi", texts::kPackaging);
    MablaghBaste = make.line("MablaghBaste");
    MablaghBaste->setEnabled(false);
    NameEn = make.line("NameEn");
    ui::wordsBox(NameEn, db::textLength(lit(u"Res_tblGhaza"), lit(u"NameEn")));
    OlaviyatGhaza = make.line("OlaviyatGhaza");
    CurTamam = make.line("CurTamam");
    chkNoMaliyat = make.check("chkNoMaliyat", texts::kNoVat);
    // The item's boxes in two columns beside its picture and switches, so
    // that the list and every box show together on a 768-line screen. The
    // code box, its button and the priority button stay hidden, unlabelled.
    LabelledRows rows{rec, this};
    rows.add(texts::kCategory, cmbGhazaDasteh, cmdGhazaDasteh);
    rows.add(texts::kLblName, txtGhazaName);
    // Taken after the category and name rows and before the sale price row, so it is the row the
    // sale price is about to get. FraCur is then placed from that row downwards.
    const int priceRow = rows.row;
    rows.add(texts::kSalePrice, txtGhazaMablagh);
    rows.add(texts::kEnglishName, NameEn);
    rows.add(texts::kWhereSold, ResTalar);
    rows.add(texts::kLblBarcode, cmbGhazaZaman, cmdGhazaZaman);
    rows.add(texts::kPrintGroup, cmbGhazaVahed, cmdGhazaVahed);
    // The further prices beside the sale price, over the two rows below it.
    cur->setContentsMargins(0, 0, 0, 0);
    // Spans the sale price, English name and where-sold rows. Those three were added without a
    // button, which leaves the space beside their boxes to the frame; a button added to one of
    // them would share its cells.
    rec->addWidget(FraCur, priceRow, 2, 3, 1);
    // Starts again at row 0, three columns along, so both stacks of boxes share the same grid
    // rows.
    LabelledRows second{rec, this, 0, 3};
    second.add(texts::kCostPrice, CurTamam);
    second.add(texts::kPackagingUnit, MablaghBaste, chkBasteBandi);
    second.add(texts::kGoodsCode, CodeKalaInAnbar, cmdCodeAnbar);
    second.add(texts::kPriority, OlaviyatGhaza, cmdOlaviyat);
    second.add(texts::kShortcut, cmbShort);
    second.add(texts::kPicture, PathPhoto, cmdPhoto);
    rec->addWidget(imgPhoto, 0, 6, 3, 1);
    rec->addWidget(chkGhazaRaked, 3, 6);
    rec->addWidget(ChkInAnbar, 4, 6);
    rec->addWidget(chkNoTakhfif, 5, 6);
    rec->addWidget(chkNoMaliyat, 6, 6);
    rec->setColumnStretch(1, 1);
    rec->setColumnStretch(4, 1);
    root->addLayout(rec);
    auto *buttons = new QHBoxLayout;
    cmdNew = make.button("cmdNew", texts::kNew, texts::kNewTip);
    cmdEdit = make.button("cmdEdit", texts::kEdit, texts::kEditTip);
    cmdSabt = make.button("cmdSabt", texts::kSave, texts::kSaveTip);
    cmdUndo = make.button("cmdUndo", texts::kUndo, texts::kUndoTip);
    CmdDel = make.button("CmdDel", texts::kDelete, texts::kDeleteTip);
    for (auto *b : {cmdNew, cmdEdit, cmdSabt, cmdUndo, CmdDel})
        buttons->addWidget(b);
    root->addLayout(buttons);

    // Recipe panel.
    SSFrame2 = named(new QFrame(this), "SSFrame2");
    auto *panel = new QGridLayout(SSFrame2);
    lblNameGhaza = named(new QLabel(texts::kRecipeCaption, SSFrame2), "lblNameGhaza");
    lblName = named(new QLabel(texts::kChosenItem, SSFrame2), "lblName");
    GridSubGhaza = named(new QTableWidget(SSFrame2), "GridSubGhaza");
    ui::setupGrid(GridSubGhaza, recipeLineColumns());
    m_linePanel = new RecipeLinePanel({texts::kQuantityLabel, texts::kUnitLabel, true}, SSFrame2);
    cmdRNew = named(new QPushButton(texts::kNew, SSFrame2), "cmdRNew");
    cmdREdit = named(new QPushButton(texts::kEdit, SSFrame2), "cmdREdit");
    cmdRSabt = named(new QPushButton(texts::kSave, SSFrame2), "cmdRSabt");
    cmdRUndo = named(new QPushButton(texts::kUndo, SSFrame2), "cmdRUndo");
    cmdRDel = named(new QPushButton(texts::kDelete, SSFrame2), "cmdRDel");
    cmdRNew->setToolTip(texts::kNewTip);
    cmdREdit->setToolTip(texts::kEditTip);
    cmdRSabt->setToolTip(texts::kSaveTip);
    cmdRUndo->setToolTip(texts::kUndoTip);
    cmdRDel->setToolTip(texts::kDeleteTip);
    cmdKalaNew = named(new QPushButton(texts::kDefineGoods, SSFrame2), "cmdKalaNew");
    // A recipe line being typed belongs to the item it was begun for: another
    // item shown is a way out of it.
    new ui::ChildEditor(SSFrame2, {[this] { return m_lineState != LineState::Idle; }, [this] { dropLine(); }, [this] {
                                       // True for any line under Edit, changed or not, but for a
                                       // new line only once it has a goods code or a quantity.
                                       // Pressing New and typing nothing leaves it false.
                                       const RecipeLine typed = m_linePanel->line();
                                       return m_lineState == LineState::Edit || !typed.goodsCode.isEmpty() || !typed.quantity.isEmpty();
                                   },
                                   cmdMavad});
    cmdChange = named(new QPushButton(texts::kReplaceButton, SSFrame2), "cmdChange");
    panel->addWidget(lblNameGhaza, 0, 0, 1, 3);
    panel->addWidget(lblName, 0, 3, 1, 3);
    panel->addWidget(GridSubGhaza, 1, 0, 1, 6);
    panel->addWidget(m_linePanel, 2, 0, 3, 6);
    int c = 0;
    // Six buttons to a row, starting at row 5. The seventh, cmdChange, has c = 6 and lands in row
    // 6, column 0. Row 7 belongs to fraChange, so a thirteenth button would collide with it.
    for (auto *b : {cmdRNew, cmdREdit, cmdRSabt, cmdRUndo, cmdRDel, cmdKalaNew, cmdChange})
        panel->addWidget(b, 5 + c / 6, c % 6), ++c;
    // The address of pickGoods is passed, not its present value, so the frame can see a picker
    // that is set after the form is built.
    m_swap = new IngredientSwapFrame(m_session, &pickGoods, this, SSFrame2);
    // build uses fraChange and cmdName further down without creating them itself, so this call has
    // to stay ahead of both uses.
    adoptRecipeControls(*this, m_linePanel, m_swap);
    panel->addWidget(fraChange, 7, 0, 1, 6);
    root->addWidget(SSFrame2);
    // The panel starts closed, in line with the constructor's call to fitHeight with kTwipsClosed.
    SSFrame2->setVisible(false);
    LockObjectSubGhaza(false);
    lineButtons(true, false, false, false, false);

    setItemNumberBoxes(*this, Editor::Register);
    // fromFields reads CurTamam back with the same costPrice description, so what the box accepts
    // and what the save reads have to change together.
    ui::amountBox(CurTamam, itemNumberFields(Editor::Register).costPrice);
    // These are the same controls as in the rules table of eventFilter. One added here alone gets
    // no rule, and one added there alone never reaches the filter. The list type is spelled out
    // because the pointers are of different widget classes.
    for (QWidget *w : std::initializer_list<QWidget *>{cmbFilterDasteh, txtFilterName, cmbGhazaDasteh, OlaviyatGhaza, txtGhazaName,
                                                       txtGhazaMablagh, txtGhazaMablagh2, txtGhazaMablagh3, txtGhazaMablagh4, NameEn,
                                                       cmbGhazaZaman, cmbGhazaVahed, ResTalar, CurTamam, MablaghBaste,
                                                       CodeKalaInAnbar, cmbShort})
        w->installEventFilter(this);
    ui::SetHandCursor(QList<QWidget *>{cmdFilter, cmdMavad, cmdPhoto});

    connect(cmdFilter, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdFilter_Click "), [this] { FillGridGhaza(); }); });
    connect(chkRepRaked, &QCheckBox::toggled, this, [this] { ui::guarded(lit(u" chkRepRaked_Click "), [this] { FillGridGhaza(); }); });
    // activated is emitted only for a choice made by the user, so loadLists can fill this box
    // without starting a refill.
    connect(cmbFilterDasteh, &QComboBox::activated, this, [this] { ui::guarded(lit(u" cmbFilterDasteh_Click "), [this] { FillGridGhaza(); }); });
    connect(cmbSort, &QComboBox::activated, this, [this] { ui::guarded(lit(u" cmbSort_Click "), [this] { FillGridGhaza(); }); });
    // The item shown follows the list's current row; a recipe line being
    // typed asks first and keeps its item's row highlighted when kept.
    ui::followCurrentRow(GridGhaza, [this](int row) { GridGhaza_Click(row); }, [this] { return !m_record || !m_record->isEntering(); });
    connect(cmbGhazaDasteh, &QComboBox::activated, this, [this] { cmbGhazaDasteh_Click(); });
    // Only a tick during entry opens the box. The handler calls m_record without a null test, so
    // build must not tick this check box itself.
    connect(chkBasteBandi, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_record->isEntering())
            MablaghBaste->setEnabled(true);
    });
    // The buttons for new, edit, save, undo and delete of the item get no connection here, because
    // bindRecord hands them to the controller. Connecting them here as well could run an action
    // twice.
    connect(cmdMavad, &QPushButton::clicked, this, &FrmMenuNew::cmdMavad_Click);
    ui::followCurrentRow(GridSubGhaza, [this](int row) { GridSubGhaza_Click(row); }, [this] { return m_lineState == LineState::Idle; });
    connect(cmdRNew, &QPushButton::clicked, this, &FrmMenuNew::cmdRNew_Click);
    connect(cmdREdit, &QPushButton::clicked, this, &FrmMenuNew::cmdREdit_Click);
    connect(cmdRSabt, &QPushButton::clicked, this, &FrmMenuNew::cmdRSabt_Click);
    connect(cmdRUndo, &QPushButton::clicked, this, &FrmMenuNew::cmdRUndo_Click);
    connect(cmdRDel, &QPushButton::clicked, this, &FrmMenuNew::cmdRDel_Click);
    connect(cmdChange, &QPushButton::clicked, this, &FrmMenuNew::cmdChange_Click);
    connect(cmdName, &QPushButton::clicked, this, &FrmMenuNew::cmdName_Click);
    connect(cmdCodeAnbar, &QPushButton::clicked, this, &FrmMenuNew::cmdCodeAnbar_Click);
    connect(cmdGhazaDasteh, &QPushButton::clicked, this, &FrmMenuNew::cmdGhazaDasteh_Click);
    connect(cmdGhazaVahed, &QPushButton::clicked, this, &FrmMenuNew::cmdGhazaVahed_Click);
    connect(cmdPhoto, &QPushButton::clicked, this, &FrmMenuNew::cmdPhoto_Click);
    // The hook is again passed by address, so it may be set after build has run.
    connectGoodsRegister(cmdKalaNew, &showDefinitions);
    ui::requireScreen(cmdKalaNew, lit(u"frmAnbarKala"));
}

// Handles key presses on the item and filter boxes. Returning true swallows the key and returning
// false lets the control have it. Enter moves on to the rule's next control or, in the two filter
// boxes, fills the list.
bool FrmMenuNew::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // Escape is a way out of the form, never a key a list box discards.
    if (key->matches(QKeySequence::Cancel))
        return QDialog::eventFilter(watched, event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Typed and Digits are treated alike in this method: both let the key through to the control.
    // Only Discarded stops it here.
    struct Rule {
        QObject *control;
        QWidget *next;             // nullptr: fills the list
        enum { Typed, Digits, Discarded } keys;
    };
    // The order of entry by Enter. From the priority it goes to the name, then the sale price,
    // then cmdSabt, so a plain item can be saved without visiting the other boxes. The further
    // prices have a chain of their own that starts at txtGhazaMablagh2 and runs on to
    // chkBasteBandi.
    const Rule rules[] = {
        {cmbFilterDasteh, nullptr, Rule::Discarded}, {txtFilterName, nullptr, Rule::Typed},
        {cmbGhazaDasteh, cmdNew, Rule::Discarded},   {OlaviyatGhaza, txtGhazaName, Rule::Digits},
        {txtGhazaName, txtGhazaMablagh, Rule::Typed}, {txtGhazaMablagh, cmdSabt, Rule::Digits},
        {txtGhazaMablagh2, txtGhazaMablagh3, Rule::Digits}, {txtGhazaMablagh3, txtGhazaMablagh4, Rule::Digits},
        {txtGhazaMablagh4, NameEn, Rule::Digits},     {NameEn, cmbGhazaZaman, Rule::Typed},
        {cmbGhazaZaman, cmbGhazaVahed, Rule::Typed},  {cmbGhazaVahed, ResTalar, Rule::Discarded},
        {ResTalar, CurTamam, Rule::Discarded},        {CurTamam, chkBasteBandi, Rule::Digits},
        {MablaghBaste, ChkInAnbar, Rule::Digits},     {CodeKalaInAnbar, cmdCodeAnbar, Rule::Discarded},
        {cmbShort, cmdSabt, Rule::Discarded},
    };
    for (const Rule &r : rules) {
        if (r.control != watched)
            continue;
        if (enter) {
            if (r.next)
                r.next->setFocus();
            else
                ui::guarded(lit(u" KeyPress "), [this] { FillGridGhaza(); });
            // Enter is kept from going further, because a QDialog would take it as a press of its
            // default button.
            return true;
        }
        // Number boxes: their input filter refuses what is not a digit.
        if (r.keys == Rule::Typed || r.keys == Rule::Digits)
            return false;
        // Chosen from a list or a picker: a key that would type is refused with the sign.
        ui::refuseTyping(qobject_cast<QWidget *>(r.control), key);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Both category boxes are filled together here, once, from the constructor. After that the lists
// are renewed by cmdGhazaDasteh_Click and cmdGhazaVahed_Click.
void FrmMenuNew::loadLists()
{
    loadItemLists(m_session, {cmbGhazaDasteh, cmbFilterDasteh}, cmbGhazaVahed, m_linePanel);
}

// Reads the list with the present filter and keeps the records in m_listed beside the grid. The
// two must be renewed together, since GridGhaza_Click takes an id from the grid and showItem looks
// it up in m_listed.
void FrmMenuNew::FillGridGhaza()
{
    ItemFilter f;
    f.inactive = chkRepRaked->isChecked();
    f.category = cmbFilterDasteh->currentText();
    f.name = txtFilterName->text();
    f.sort = ItemFilter::sortFromText(cmbSort->currentText());
    // Filling and highlighting move the grid's current cell. With its signals blocked, the grid
    // does not announce that as a row chosen by the user.
    const QSignalBlocker block(GridGhaza);
    m_listed = MenuService(m_session).list(f);
    ui::fillGrid(GridGhaza, menuItemColumns(), m_listed);
    // The item shown stays the list's current row where the list still holds it.
    int listed = -1;
    // Stops at the first match. The test against 0 matters because a cell without an id also reads
    // as 0. If no item is shown, or the filter leaves it out, listed stays -1 and that is what
    // highlightRow gets.
    for (int r = 0; r < GridGhaza->rowCount() && listed < 0; ++r)
        if (m_currentId != 0 && ui::gridValue(GridGhaza, r, lit(u"IdGhaza")).toLongLong() == m_currentId)
            listed = r;
    ui::highlightRow(GridGhaza, listed);
}

// Shows the item of the row, unless a record is being entered or the user keeps a recipe line that
// is still being typed.
void FrmMenuNew::GridGhaza_Click(int row)
{
    ui::guarded(lit(u" GridGhaza_Click "), [&] {
        // A row change during entry must not overwrite what is typed. The range test also covers
        // -1, which Qt gives as the current row when there is none.
        if (m_record->isEntering() || row < 0 || row >= GridGhaza->rowCount())
            return;
        if (m_lineState != LineState::Idle && !m_record->mayOpenAnother()) {
            // The item the line is typed for stays shown, and chosen in the list.
            for (int r = 0; r < GridGhaza->rowCount(); ++r)
                if (ui::gridValue(GridGhaza, r, lit(u"IdGhaza")).toLongLong() == m_currentId) {
                    // Without the block, putting the current cell back would count as another row
                    // change and could lead to the same question again.
                    const QSignalBlocker quiet(GridGhaza);
                    // currentColumn is -1 when the grid has no current cell, and the cell is only
                    // set properly with a real column, hence the floor of 0.
                    GridGhaza->setCurrentCell(r, std::max(0, GridGhaza->currentColumn()));
                }
            return;
        }
        if (!showItem(ui::gridValue(GridGhaza, row, lit(u"IdGhaza")).toLongLong())) {
            ui::Messages::refuse(texts::kNoRecord);
            return;
        }
        // Comes after showItem, because itemButtons enables Edit and Delete only when m_currentId
        // is set.
        m_record->browse(true);
        lblName->setText(texts::kChosenItem + lit(u" : ") + ui::gridValue(GridGhaza, row, lit(u"NameGhaza")).toString());
        // An open panel with no line in hand follows the chosen item.
        if (m_expanded && m_lineState == LineState::Idle) {
            // The line shown until now belonged to the item before, so its boxes and its id go
            // before the new item's lines are read.
            ClearObjectSubGhaza();
            m_currentLine = 0;
            FillGridSubGhaza();
            // FillGridSubGhaza has just set m_recipeItem, so this test must follow it. Only New is
            // offered until a line is chosen.
            lineButtons(m_recipeItem != 0, false, false, false, false);
        }
    });
}

bool FrmMenuNew::showItem(qint64 id)
{
    // The item as the list read it, with that read's version: a change made
    // elsewhere since the list was filled refuses the save and the delete.
    for (const QSqlRecord &listed : std::as_const(m_listed))
        if (listed.value(lit(u"IdGhaza")).toLongLong() == id) {
            const MenuItem item = MenuItem::fromRecord(listed);
            m_currentId = item.id;
            m_stamp = MenuService::listedVersion(listed);
            RsToTextGhaza(item);
            return true;
        }
    // The id is not among the rows last read. Id and stamp are dropped together with the boxes, so
    // neither Edit nor Delete can act on the item shown before.
    ClearObjectGhaza();
    m_currentId = 0;
    m_stamp.reset();
    return false;
}

void FrmMenuNew::RsToTextGhaza(const MenuItem &m)
{
    // Blanking first keeps values of the previous item out of boxes that this one does not fill.
    // It also empties m_shownItem, so the assignment has to come after it.
    ClearObjectGhaza();
    m_shownItem = m;
    showItemFields(*this, m);
    ui::showStored(cmbGhazaZaman, m.barcode);
    // A print group or category the lists no longer hold leaves its box
    // empty; the item keeps it until another is chosen.
    ui::showStored(cmbGhazaVahed, m.printGroup);
    ui::showStored(cmbGhazaDasteh, m.category);
    ui::showStored(ResTalar, whereSoldText(m.whereSold));
    ChkInAnbar->setChecked(m.bought);
    showPicture(m.photoPath);
    CurTamam->setText(numText(m.costPrice));
}

void FrmMenuNew::showPicture(const QString &path)
{
    imgPhoto->setPixmap(ui::pictureFile(path)); // a missing file shows no picture
}

// Brings the boxes to their resting values. The category and the hidden code box are left out on
// purpose of use: startNew relies on the category staying chosen. m_currentId and m_stamp are not
// touched, so callers that let go of the item zero the id themselves.
void FrmMenuNew::ClearObjectGhaza()
{
    for (auto *b : {OlaviyatGhaza, txtGhazaName, txtGhazaMablagh, txtGhazaMablagh2, NameEn, CurTamam, PathPhoto})
        b->clear();
    cmbGhazaZaman->setEditText(QString());
    cmbGhazaVahed->setCurrentIndex(-1);
    if (cmbGhazaVahed->isEditable())
        cmbGhazaVahed->setEditText(QString());
    ResTalar->setCurrentIndex(-1);
    cmbShort->setCurrentIndex(-1);
    m_shownItem = {};
    imgPhoto->setPixmap(QPixmap());
    for (auto *b : {txtGhazaMablagh3, txtGhazaMablagh4, MablaghBaste, CodeKalaInAnbar})
        b->setText(lit(u"0"));
    for (auto *c : {chkBasteBandi, ChkInAnbar, chkGhazaRaked, chkNoTakhfif, chkNoMaliyat})
        c->setChecked(false);
}

void FrmMenuNew::cmbGhazaDasteh_Click()
{
    ui::guarded(lit(u" cmbGhazaDasteh_Click "), [&] {
        // Priorities are counted within a category, so another category chosen during entry brings
        // its own next number. It replaces what is in the box, including a number typed by hand.
        if (m_record->isEntering())
            OlaviyatGhaza->setText(QString::number(MenuService(m_session).nextPriority(cmbGhazaDasteh->currentText())));
        else
            ClearObjectGhaza();
    });
}

// This and the other one-line methods of the item side go through the controller; the work itself
// is in the handlers set in bindRecord.
void FrmMenuNew::cmdNew_Click() { m_record->triggerNew(); }

void FrmMenuNew::cmdEdit_Click() { m_record->triggerEdit(); }

// Starts from m_shownItem, so what the boxes cannot show is not lost on an edit. For a new item
// ClearObjectGhaza has already emptied that starting point.
MenuItem FrmMenuNew::fromFields() const
{
    MenuItem m = readItemFields(*this, Editor::Register, m_shownItem);
    m.code = txtGhazaCode->text().toLongLong(); // the hidden box the program fills; the save keeps the stored code
    m.costPrice = ui::readBox(CurTamam, itemNumberFields(Editor::Register).costPrice);
    return m;
}

void FrmMenuNew::cmdSabt_Click() { m_record->triggerSave(); }

void FrmMenuNew::cmdUndo_Click() { m_record->triggerUndo(); }

void FrmMenuNew::CmdDel_Click() { m_record->triggerDelete(); }

// ---- recipe panel -------------------------------------------------------

// The panel works for one item. Once the item side saves, undoes or deletes,
// the panel lets go of it until it is opened or an item is chosen again, so
// no line lands under a code that no longer names that item.
void FrmMenuNew::releaseRecipePanel()
{
    m_recipeItem = 0;
    m_recipeStamp.reset();
    m_currentLine = 0;
    m_lineState = LineState::Idle;
    ClearObjectSubGhaza();
    LockObjectSubGhaza(false);
    ui::fillGrid(GridSubGhaza, recipeLineColumns(), {});
    // An empty recipe keeps one blank row. It has no IdGhazaSub value, so GridSubGhaza_Click
    // passes over it.
    GridSubGhaza->setRowCount(1);
    lineButtons(false, false, false, false, false);
}

// The arguments run New, Edit, Save, Undo, Delete. While a line is being typed the call is (false,
// false, true, true, false); with a line chosen it is (true, true, false, false, true).
void FrmMenuNew::lineButtons(bool rNew, bool rEdit, bool rSabt, bool rUndo, bool rDel)
{
    cmdRNew->setEnabled(rNew);
    cmdREdit->setEnabled(rEdit);
    cmdRSabt->setEnabled(rSabt);
    cmdRUndo->setEnabled(rUndo);
    cmdRDel->setEnabled(rDel);
}

void FrmMenuNew::LockObjectSubGhaza(bool on) { m_linePanel->setEditing(on); }

void FrmMenuNew::ClearObjectSubGhaza() { m_linePanel->clear(); }

// Closing only hides the panel and leaves m_recipeItem and the lines read. Opening starts over: it
// drops any line state and reads the lines of the item shown now.
void FrmMenuNew::cmdMavad_Click()
{
    ui::guarded(lit(u" cmdMavad_Click "), [&] {
        if (m_expanded) {
            m_expanded = false;
            SSFrame2->setVisible(false);
            fitHeight(kTwipsClosed);
            return;
        }
        m_expanded = true;
        // Shown before fitHeight, which measures the content; a panel still hidden would not be
        // counted in the height.
        SSFrame2->setVisible(true);
        fitHeight(kTwipsOpen);
        if (auto *scroll = findChild<QScrollArea *>(lit(u"scrollForm")))
            scroll->ensureWidgetVisible(SSFrame2);
        m_lineState = LineState::Idle;
        ClearObjectSubGhaza();
        FillGridSubGhaza();
        lineButtons(m_recipeItem != 0, false, false, false, false);
        LockObjectSubGhaza(false);
    });
}

// Ties the panel to the item shown and lists its lines. An empty code box reads as 0, which the
// callers take to mean no item: New stays disabled and cmdRNew_Click returns at once.
void FrmMenuNew::FillGridSubGhaza()
{
    // The panel follows the item shown: its lines are read and saved under
    // that item's code, never under whatever the code box shows later.
    m_recipeItem = txtGhazaCode->text().toLongLong(); // never typed: the shown item's stored code
    m_recipeStamp = m_stamp; // and that item as it was read
    m_lineRows = RecipeService(m_session).lines(m_recipeItem);
    ui::fillGrid(GridSubGhaza, recipeLineColumns(), m_lineRows);
    if (m_lineRows.isEmpty())
        GridSubGhaza->setRowCount(1);
}

void FrmMenuNew::RsToTextSubGhaza(int row)
{
    m_currentLine = ui::gridValue(GridSubGhaza, row, lit(u"IdGhazaSub")).toLongLong();
    // The line as the list read it, with that read's version.
    const QSqlRecord *listed = nullptr;
    for (const QSqlRecord &r : std::as_const(m_lineRows))
        if (r.value(lit(u"IdGhazaSub")).toLongLong() == m_currentLine)
            listed = &r;
    // Reset before the lookup, so a line not found among the records has no version.
    // cmdREdit_Click and cmdRDel_Click then decline it.
    m_lineStamp.reset();
    if (listed)
        m_lineStamp = RecipeService::listedVersion(*listed);
    // The panel asks for its values by field name. The kept record answers, and the grid's own
    // cells are used only when no record matched.
    m_linePanel->show([&](const char *f) { return listed ? listed->value(QString::fromLatin1(f)) : ui::gridValue(GridSubGhaza, row, QString::fromLatin1(f)); });
}

// Reads the recipe again and shows the same line as it is stored now. It is handed to writeShown
// by both the save and the delete of a line.
void FrmMenuNew::showStoredLine()
{
    const qint64 shown = m_currentLine;
    FillGridSubGhaza();
    m_currentLine = 0;
    ClearObjectSubGhaza();
    for (int r = 0; r < GridSubGhaza->rowCount(); ++r)
        if (ui::gridValue(GridSubGhaza, r, lit(u"IdGhazaSub")).toLongLong() == shown)
            RsToTextSubGhaza(r);
    m_lineState = LineState::Idle;
    LockObjectSubGhaza(false);
    lineButtons(true, m_currentLine != 0, false, false, m_currentLine != 0);
}

void FrmMenuNew::GridSubGhaza_Click(int row)
{
    ui::guarded(lit(u" GridSubGhaza_Click "), [&] {
        // Besides a line being typed and a row out of range, this turns away the blank row of an
        // empty recipe, whose id is not valid.
        if (m_lineState != LineState::Idle || row < 0 || row >= GridSubGhaza->rowCount()
            || !ui::gridValue(GridSubGhaza, row, lit(u"IdGhazaSub")).isValid())
            return;
        RsToTextSubGhaza(row);
        lineButtons(true, true, false, false, true);
    });
}

void FrmMenuNew::cmdRNew_Click()
{
    ui::guarded(lit(u" cmdRNew_Click "), [&] {
        if (m_recipeItem == 0)
            return;
        // Unlocked before setFocus is called, because Qt gives no focus to a disabled widget.
        LockObjectSubGhaza(true);
        ClearObjectSubGhaza();
        m_lineState = LineState::New;
        cmdName->setFocus();
        lineButtons(false, false, true, true, false);
    });
}

void FrmMenuNew::cmdREdit_Click()
{
    ui::guarded(lit(u" cmdREdit_Click "), [&] {
        // An update needs the version the line was read with, so a line without a stamp cannot be
        // edited.
        if (m_currentLine == 0 || !m_lineStamp)
            return;
        m_lineState = LineState::Edit;
        LockObjectSubGhaza(true);
        cmdName->setFocus();
        lineButtons(false, false, true, true, false);
    });
}

void FrmMenuNew::cmdRSabt_Click()
{
    ui::guarded(lit(u" cmdRSabt_Click "), [&] {
        if (m_lineState == LineState::Idle)
            return;
        const bool edit = m_lineState == LineState::Edit;
        // Declared outside the lambda because the write runs inside writeShown while its outcome
        // is examined afterwards.
        RecipeOutcome out;
        ui::RecordController::writeShown(
            [&] {
                const RecipeService recipes(m_session);
                // The item's version goes with an insert as well as an update, since either one
                // changes that item's recipe. The line's own version is needed only for an update.
                const db::Loaded &item = db::shownVersion(m_recipeStamp);
                out = edit ? recipes.update(m_recipeItem, item, m_currentLine, m_linePanel->line(), db::shownVersion(m_lineStamp))
                           : recipes.insert(m_recipeItem, item, m_linePanel->line());
            },
            [&] { showStoredLine(); });
        // The line state is left as it was, so the boxes stay open and the user can correct the
        // line and save again.
        if (!out.saved()) {
            m_linePanel->refuse(out);
            return;
        }
        // A new line gets its id only from the save, so the row to show is found by the id in the
        // outcome and not by m_currentLine.
        const qint64 shown = out.lineId;
        const qint64 item = m_recipeItem;
        m_lineRows = RecipeService(m_session).lines(item);
        ui::fillGrid(GridSubGhaza, recipeLineColumns(), m_lineRows);
        for (int r = 0; r < GridSubGhaza->rowCount(); ++r)
            if (ui::gridValue(GridSubGhaza, r, lit(u"IdGhazaSub")).toLongLong() == shown)
                RsToTextSubGhaza(r);
        // Idle only after the refill: until then GridSubGhaza_Click ignores the row changes that
        // filling the grid may cause.
        m_lineState = LineState::Idle;
        lineButtons(true, false, false, false, false);
        LockObjectSubGhaza(false);
    });
}

void FrmMenuNew::cmdRUndo_Click()
{
    ui::guarded(lit(u" cmdRUndo_Click "), [&] {
        if (!ui::Messages::confirm(texts::kAskUndo))
            return;
        dropLine();
    });
}

// Gives up the line without asking; cmdRUndo_Click puts the question first, and the ChildEditor
// made in build calls this as its way out. m_recipeItem is kept, so another line can be started at
// once.
void FrmMenuNew::dropLine()
{
    LockObjectSubGhaza(false);
    m_lineState = LineState::Idle;
    ClearObjectSubGhaza();
    m_currentLine = 0;
    lineButtons(m_recipeItem != 0, false, false, false, false);
}

void FrmMenuNew::cmdRDel_Click()
{
    ui::guarded(lit(u" cmdRDel_Click "), [&] {
        // The question comes last in the condition, so it is not put to the user when there is no
        // line to delete.
        if (m_currentLine == 0 || !m_lineStamp || !ui::Messages::confirm(texts::kAskDelete))
            return;
        ui::RecordController::writeShown([&] { RecipeService(m_session).remove(m_recipeItem, db::shownVersion(m_recipeStamp), m_currentLine, *m_lineStamp); },
                                         [&] { showStoredLine(); });
        // The deleted id is let go before the list is read again, so neither Edit nor Delete can
        // act on it.
        m_currentLine = 0;
        ClearObjectSubGhaza();
        m_lineRows = RecipeService(m_session).lines(m_recipeItem);
        ui::fillGrid(GridSubGhaza, recipeLineColumns(), m_lineRows);
        if (m_lineRows.isEmpty())
            GridSubGhaza->setRowCount(1);
        lineButtons(true, false, false, false, false);
    });
}

void FrmMenuNew::cmdChange_Click() { m_swap->toggle(); }

void FrmMenuNew::cmdCalc_Click() { m_swap->apply(); }

void FrmMenuNew::cmdName_Click() { m_linePanel->pickIngredient(pickGoods, this); }

void FrmMenuNew::cmdCodeAnbar_Click()
{
    ui::guarded(lit(u" cmdCodeAnbar_Click "), [&] {
        // The picker is a hook that may be unset, and the button then does nothing.
        if (pickGoods)
            pickGoods(110, this);
    });
}

void FrmMenuNew::cmdCodeB_Click() { m_swap->pickOld(); }

void FrmMenuNew::cmdCodeNew_Click() { m_swap->pickNew(); }

void FrmMenuNew::cmdGhazaDasteh_Click()
{
    ui::guarded(lit(u" cmdGhazaDasteh_Click "), [&] {
        // The list that comes back is used for the filter box too, so both category boxes offer
        // the same names without a second read.
        const QStringList cats = redefineList(cmbGhazaDasteh, showDefinitions, 4, [this] { return MenuService(m_session).categories(); });
        refillEmpty(cmbFilterDasteh, cats);
    });
}

void FrmMenuNew::cmdGhazaVahed_Click()
{
    ui::guarded(lit(u" cmdGhazaVahed_Click "), [&] {
        // Print groups appear in one box only, so the returned list is not needed here.
        redefineList(cmbGhazaVahed, showDefinitions, 5, [this] { return MenuService(m_session).printGroups(); });
    });
}

void FrmMenuNew::cmdPhoto_Click()
{
    ui::guarded(lit(u" cmdPhoto_Click "), [&] {
        // An unset hook gives an empty path and so ends the same way as a cancelled choice.
        const QString chosen = choosePictureFile ? choosePictureFile() : QString();
        // A cancelled choice keeps the picture the item had.
        if (chosen.isEmpty())
            return;
        // Only the box and the preview change here; the stored item is not written until the
        // record is saved.
        PathPhoto->setText(chosen);
        showPicture(chosen);
    });
}

} // namespace tarvelo::menu
