/*
 * Builds and runs a two-tab widget that edits menu items on one tab and the recipe lines of one
 * item on the other. Items are read as a list, and the current row is shown from that list without
 * a further read. Each tab has its own RecordController, whose handlers start, save, undo, delete
 * and step through records. The two tabs share the flags m_new and m_edit, so while a record is
 * being entered on one, the other is shut. Updates and deletes carry the version the row was read
 * at, and after a successful write the list is read again.
 */
#include "menu/older/FoodTab.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/core/Figures.h"

#include "common/text/Literal.h"
#include "common/ui/FileDialog.h"
#include "app/settings/SoftwareSettings.h"
#include "common/core/AppError.h"
#include "common/core/Digits.h"
#include "common/core/Numbers.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"
#include "menu/common/EditorFields.h"
#include "menu/core/MenuTexts.h"
#include "menu/core/Recipes.h"
#include "menu/pricelist/PriceLists.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvelo::menu {

namespace {
// Setting up the grid and filling it both take this one list, so headings and cell values stay in
// the same order. The entries name fields of the records read, and an entry added here needs a
// field of that name in them. The static list is built on the first call and then shared.
const QVector<ui::GridColumn> &foodItemColumns()
{
    static const QVector<ui::GridColumn> c{{lit(u"IdGhaza"), {}, 0},
                                           {lit(u"CodeGhaza"), texts::kCode, 500},
                                           {lit(u"NameGhaza"), texts::kName, 3300},
                                           {lit(u"VahedGhaza"), texts::kPrintGroup, 1000},
                                           {lit(u"DasteGhaza"), texts::kCategory, 1200},
                                           {lit(u"MablaghGhaza"), texts::kSalePrice, 900, ui::figureCell},
                                           {lit(u"NameMenu"), texts::kShortcutShort, 500},
                                           {lit(u"OlaviyatGhaza"), texts::kPriorityShort, 500}};
    return c;
}

// Both tabs get the same set of buttons from here. The key goes into the action's data, by which
// button() and bindKeys() find it again, so a changed key has to be changed in their callers too.
QToolBar *recordToolbar(QWidget *parent, const char *name)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    struct B {
        const char *key;
        QString caption, tip;
    };
    const B buttons[] = {{"Print", texts::kPrint, texts::kPrint},   {nullptr, {}, {}},
                         {"Del", texts::kDelete, texts::kDelete},   {"Undo", texts::kUndo, texts::kUndoTip2},
                         {nullptr, {}, {}},                         {"Prev", texts::kPrev, texts::kPrev},
                         {"Next", texts::kNext, texts::kNext},      {nullptr, {}, {}},
                         {"Update", texts::kSave, texts::kSave},    {"Edit", texts::kEdit, texts::kEdit},
                         {"New", texts::kNewToolbar, texts::kNewToolbar}};
    for (const B &b : buttons) {
        // A null key marks a separator, which gets no name and no data.
        if (!b.key) {
            bar->addSeparator();
            continue;
        }
        QAction *a = bar->addAction(b.caption);
        a->setObjectName(QString::fromLatin1(b.key));
        a->setData(QString::fromLatin1(b.key));
        a->setToolTip(b.tip);
    }
    return bar;
}
} // namespace

// The order of calls matters: the two wire functions bind actions and fields that build() creates,
// and browseOrEmpty() uses the controller that wireItemRecord() creates. The first read runs
// inside ui::guarded under its own title, after the whole screen exists.
FoodTab::FoodTab(const Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(lit(u"FoodTab"));
    // The grid layouts are mirrored by this, so column 0 in build() lies at the right edge of the
    // page.
    setLayoutDirection(Qt::RightToLeft);
    build();
    wireItemRecord();
    wireRecipeRecord();
    ui::guarded(lit(u" Form_Load "), [this] {
        // The choices are loaded before the first item is shown, because showing an item sets its
        // category and print group in these combos.
        FillCombosGhaza();
        openList(MenuService(m_session).allByCode());
        // Naming the first item as current makes SetGridGhazaHeader() select it; with no items the
        // id stays as it was and browseOrEmpty() clears the fields.
        if (!m_items.isEmpty())
            m_currentId = m_items.first().value(lit(u"IdGhaza")).toLongLong();
        browseOrEmpty();
    });
}

// Returns null for a key that no action carries. The two ButtonClick functions check for that,
// while the calls that ask for "Print" use the result at once and so rely on recordToolbar()
// having that key.
QAction *FoodTab::button(QToolBar *bar, const QString &key) const
{
    for (QAction *a : bar->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

// Creates the controls of both tabs, lays them out, then limits their input and connects them.
// Controls have to exist before the later steps name them: the event filters, input rules and
// connections at the end cover boxes from both tabs.
void FoodTab::build()
{
    auto *root = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(lit(u"SSTab1"));
    root->addWidget(SSTab1);
    auto *menuPage = new QWidget;
    auto *recipePage = new QWidget;
    SSTab1->addTab(menuPage, texts::kMenuTab);
    SSTab1->addTab(recipePage, texts::kRecipeTab);

    // Menu-items tab.
    auto *m = new QGridLayout(menuPage);
    tlbGhaza = recordToolbar(menuPage, "tlbGhaza");
    auto *printMenu = new QMenu(tlbGhaza);
    // The key kept in each entry's data is what tlbGhaza_ButtonMenuClick() receives, so the three
    // printouts share a single handler.
    for (auto [key, caption] : {std::pair{"MenuRep", texts::kPrintMenu}, std::pair{"MenuSub", texts::kPrintMenuRecipe},
                                std::pair{"MenuRepA4", texts::kPrintMenuA4}}) {
        QAction *a = printMenu->addAction(caption);
        a->setObjectName(QString::fromLatin1(key));
        a->setData(QString::fromLatin1(key));
    }
    button(tlbGhaza, lit(u"Print"))->setMenu(printMenu);
    connect(printMenu, &QMenu::triggered, this, [this](QAction *a) { tlbGhaza_ButtonMenuClick(a->data().toString()); });
    m->addWidget(tlbGhaza, 0, 0, 1, 7);
    const ControlMaker make{menuPage};
    txtSearchMenu = make.line("txtSearchMenu");
    cmdSearchDaste = make.combo("cmdSearchDaste");
    m->addWidget(new QLabel(texts::kSearchByName, menuPage), 1, 0);
    m->addWidget(txtSearchMenu, 1, 1);
    m->addWidget(new QLabel(texts::kCategory, menuPage), 1, 2);
    m->addWidget(cmdSearchDaste, 1, 3);
    txtGhazaCode = make.line("txtGhazaCode");
    cmdAddNum = make.button("cmdAddNum", lit(u"..."));
    txtGhazaName = make.line("txtGhazaName");
    NameEn = make.line("NameEn");
    cmbGhazaZaman = make.combo("cmbGhazaZaman", true);
    cmbGhazaVahed = make.combo("cmbGhazaVahed");
    cmdGhazaVahed = make.button("cmdGhazaVahed", lit(u"..."));
    cmbGhazaDasteh = make.combo("cmbGhazaDasteh");
    cmdGhazaDasteh = make.button("cmdGhazaDasteh", lit(u"..."));
    ResTalar = make.combo("ResTalar");
    fillWhereSold(ResTalar);
    txtGhazaMablagh = make.line("txtGhazaMablagh");
    txtGhazaMablagh2 = make.line("txtGhazaMablagh2");
    FraCur = named(new QFrame(menuPage), "FraCur");
    auto *cur = new QGridLayout(FraCur);
    txtGhazaMablagh3 = named(new QLineEdit(FraCur), "txtGhazaMablagh3");
    txtGhazaMablagh4 = named(new QLineEdit(FraCur), "txtGhazaMablagh4");
    cmdClose1 = named(new QPushButton(lit(u"x"), FraCur), "cmdClose1");
    // The third and fourth prices always read in rials.
    cur->addWidget(new QLabel(texts::kPrice3, FraCur), 0, 0);
    cur->addWidget(txtGhazaMablagh3, 0, 1);
    cur->addWidget(named(new QLabel(texts::kRial, FraCur), "Label11_4"), 0, 2);
    cur->addWidget(new QLabel(texts::kPrice4, FraCur), 1, 0);
    cur->addWidget(txtGhazaMablagh4, 1, 1);
    cur->addWidget(named(new QLabel(texts::kRial, FraCur), "Label11_5"), 1, 2);
    cur->addWidget(cmdClose1, 0, 3);
    // The third and fourth prices stay hidden until F7 is pressed in the special price box. The x
    // button or Enter in the fourth price hides them again.
    FraCur->setVisible(false);
    cmbShort = make.combo("cmbShort");
    fillShortcutLetters(cmbShort);
    chkGhazaRaked = make.check("chkGhazaRaked", texts::kHidden);
    chkNoTakhfif = make.check("chkNoTakhfif", texts::kNoDiscount);
    chkBasteBandi = make.check("chkBasteBandi", texts::kPackaging);
    MablaghBaste = make.line("MablaghBaste");
    ChkInAnbar = make.check("ChkInAnbar", texts::kBought);
    CodeKalaInAnbar = make.line("CodeKalaInAnbar");
    cmdCodeAnbar = make.button("cmdCodeAnbar", lit(u"..."));
    OlaviyatGhaza = make.line("OlaviyatGhaza");
    PathPhoto = make.line("PathPhoto");
    PathPhoto->setReadOnly(true);
    cmdPhoto = make.button("cmdPhoto", texts::kChoosePicture);
    imgPhoto = named(new QLabel(menuPage), "imgPhoto");
    imgPhoto->setFixedSize(120, 90);
    // The picture is stretched to fill the fixed 120 by 90 label, so its own proportions are not
    // kept.
    imgPhoto->setScaledContents(true);
    // Hovering over the picture shows the path it was loaded from.
    connect(PathPhoto, &QLineEdit::textChanged, imgPhoto, &QLabel::setToolTip);
    // The money units beside the normal price, the special price and the
    // packaging cost follow the toman setting.
    const QString unit = m_session.settings.flag(app::settings::keys::AmountsInToman) ? texts::kToman : texts::kRial;
    // The loop variable is a reference to the pointer, so the new label is stored in Label11
    // itself. The three labels are named afterwards and then placed beside their amounts.
    for (QLabel *&label : Label11)
        label = new QLabel(unit, menuPage);
    for (int i = 0; i < 3; ++i)
        Label11[i]->setObjectName(lit(u"Label11_%1").arg(i));
    // The item's boxes in two columns beside its picture, so that the item
    // list below keeps its rows on a 768-pixel screen.
    LabelledRows rows{m, menuPage, 2};
    // The item's rows start at grid row 2, below the toolbar and the search line. The second block
    // starts at the same row but from column 3.
    rows.add(texts::kLblCode, txtGhazaCode, cmdAddNum);
    rows.add(texts::kLblName, txtGhazaName);
    rows.add(texts::kEnglishName, NameEn);
    rows.add(texts::kLblBarcode, cmbGhazaZaman);
    rows.add(texts::kPrintGroup, cmbGhazaVahed, cmdGhazaVahed);
    rows.add(texts::kCategory, cmbGhazaDasteh, cmdGhazaDasteh);
    rows.add(texts::kWhereSold, ResTalar);
    LabelledRows second{m, menuPage, 2, 3};
    second.add(texts::kNormalPrice, txtGhazaMablagh, Label11[0]);
    second.add(texts::kSpecialPriceOld, txtGhazaMablagh2, Label11[1]);
    second.add(texts::kShortcut, cmbShort);
    second.add(texts::kPackagingUnit, MablaghBaste, Label11[2]);
    second.add(texts::kGoodsCode, CodeKalaInAnbar, cmdCodeAnbar);
    second.add(texts::kPriorityShort, OlaviyatGhaza);
    second.add(texts::kPicture, PathPhoto, cmdPhoto);
    // The second column's boxes are as wide as the largest amount, so a
    // price never shows cut; the path and code boxes share that width.
    for (QLineEdit *box : {txtGhazaMablagh, txtGhazaMablagh2, MablaghBaste})
        ui::keepTextInView(box, figures::longestText(figures::Kind::Price));
    m->addWidget(imgPhoto, 2, 6, 4, 1);
    m->setColumnStretch(1, 1);
    m->setColumnStretch(4, 1);
    auto *switches = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{chkGhazaRaked, chkNoTakhfif, ChkInAnbar, chkBasteBandi})
        switches->addWidget(w);
    switches->addStretch(1);
    // The switches and the frame with the extra prices share the first row after the boxes, taken
    // from the first block alone. Both blocks hold seven entries, so they end level; an entry
    // added only to the second would land in this same row.
    m->addLayout(switches, rows.row, 0, 1, 3);
    m->addWidget(FraCur, rows.row, 3, 1, 4);
    ++rows.row;
    GridGhaza = named(new QTableWidget(menuPage), "GridGhaza");
    ui::setupGrid(GridGhaza, foodItemColumns());
    m->addWidget(GridGhaza, rows.row, 0, 1, 7);

    // Recipe tab.
    auto *p = new QGridLayout(recipePage);
    tlbSubGhaza = recordToolbar(recipePage, "tlbSubGhaza");
    lblNameGhaza = named(new QLabel(recipePage), "lblNameGhaza");
    GridSubGhaza = named(new QTableWidget(recipePage), "GridSubGhaza");
    ui::setupGrid(GridSubGhaza, recipeLineColumns());
    // The warehouse is chosen from the list only.
    m_linePanel = new RecipeLinePanel({texts::kQuantityPerUnitLabel, texts::kUnitOfUseLabel, false}, recipePage);
    m_linePanel->setObjectName(lit(u"Frame1"));
    cmdKalaNew = named(new QPushButton(texts::kDefineGoods, m_linePanel), "cmdKalaNew");
    cmdChange = named(new QPushButton(texts::kReplaceButton, m_linePanel), "cmdChange");
    p->addWidget(tlbSubGhaza, 0, 0, 1, 5);
    p->addWidget(lblNameGhaza, 1, 0, 1, 5);
    p->addWidget(GridSubGhaza, 2, 0, 1, 5);
    m_linePanel->grid()->addWidget(cmdKalaNew, 3, 0);
    m_linePanel->grid()->addWidget(cmdChange, 3, 1);
    p->addWidget(m_linePanel, 3, 0, 1, 5);
    // The swap frame gets the address of pickGoods, not its present value, so a picker assigned
    // after construction is still found.
    m_swap = new IngredientSwapFrame(m_session, &pickGoods, this, recipePage);
    // fraChange, MeghdarMadeh and NameAnbar are not created in this function but belong to the
    // panel and the swap frame. They are first used after this call, so it has to stay ahead of
    // the layout line and the event filters below.
    adoptRecipeControls(*this, m_linePanel, m_swap);
    p->addWidget(fraChange, 4, 0, 1, 5);
    connect(cmdChange, &QPushButton::clicked, this, &FoodTab::cmdChange_Click);
    // These twenty controls are the same ones that have a rule in eventFilter(). A control needs
    // both entries: without the filter its keys never reach the rules, and without a rule its keys
    // pass through unchanged, F7 aside.
    for (QWidget *w : std::initializer_list<QWidget *>{txtGhazaCode, txtGhazaName, txtGhazaMablagh, txtGhazaMablagh2, txtGhazaMablagh3,
                                                       txtGhazaMablagh4, MeghdarMadeh, cmbGhazaZaman, cmbGhazaVahed, cmbGhazaDasteh,
                                                       cmbShort, chkGhazaRaked, chkNoTakhfif, chkBasteBandi, ChkInAnbar,
                                                       MablaghBaste, NameEn, ResTalar, cmdSearchDaste, NameAnbar})
        w->installEventFilter(this);
    // It gives an item its code: a figure of the code's column, no reader's burst.
    ui::wholeNumberBox(txtGhazaCode, db::Role::Main, lit(u"Res_tblGhaza"), lit(u"CodeGhaza"), itemNumberFields(Editor::Older).code);
    setItemNumberBoxes(*this, Editor::Older);
    ui::wordsBox(txtSearchMenu);
    ui::columnCodeBox(CodeKalaInAnbar, db::Role::Main, lit(u"Res_tblGhaza"), lit(u"CodeKalaInAnbar"), texts::kGoodsCode);
    // The item's barcode, read off its label or typed: stored as it is.
    ui::wordsBox(cmbGhazaZaman, db::textLength(lit(u"Res_tblGhaza"), lit(u"ZamanServ")));
    for (const auto &[box, column] : {std::pair{txtGhazaName, lit(u"NameGhaza")}, std::pair{NameEn, lit(u"NameEn")}, std::pair{PathPhoto, lit(u"PathPhoto")}})
        ui::wordsBox(box, db::textLength(lit(u"Res_tblGhaza"), column));
    // textChanged also fires when code changes the text, as saveItem() does when it clears the
    // box. The search handler returns at once while a record is being entered, which keeps that
    // from starting a search.
    connect(txtSearchMenu, &QLineEdit::textChanged, this, [this] { txtSearchMenu_Change(); });
    // activated comes only from a choice made by the user, so filling this combo from code does
    // not start a search.
    connect(cmdSearchDaste, &QComboBox::activated, this, [this] { cmdSearchDaste_Click(); });
    // tabBarClicked also comes for a click on the tab already open, so clicking the recipe tab
    // again reads its lines anew.
    connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int i) { SSTab1_Click(i); });
    // The last function tells whether the fields may follow the grid. Because both tabs share the
    // flags, an entry on either tab stops both grids from replacing what is being typed.
    ui::followCurrentRow(GridGhaza, [this](int row) { GridGhaza_Click(row); }, [this] { return !m_new && !m_edit; });
    ui::followCurrentRow(GridSubGhaza, [this](int row) { GridSubGhaza_Click(row); }, [this] { return !m_new && !m_edit; });
    connect(cmdAddNum, &QPushButton::clicked, this, &FoodTab::cmdAddNum_Click);
    connect(cmdName, &QPushButton::clicked, this, &FoodTab::cmdName_Click);
    connect(cmdCodeAnbar, &QPushButton::clicked, this, &FoodTab::cmdCodeAnbar_Click);
    connect(cmdClose1, &QPushButton::clicked, this, [this] { FraCur->setVisible(false); });
    // The picker button needs both the tick and an open entry. The goods code box stays disabled
    // either way, since its value comes from the picker and not from typing.
    connect(ChkInAnbar, &QCheckBox::toggled, this, [this](bool on) {
        ui::guarded(lit(u" ChkInAnbar_Click "), [&] {
            cmdCodeAnbar->setEnabled(on && (m_new || m_edit));
            CodeKalaInAnbar->setEnabled(false);
        });
    });
    connect(cmdGhazaDasteh, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdGhazaDasteh_Click "), [this] {
            redefineList(cmbGhazaDasteh, showDefinitions, 4, [this] { return MenuService(m_session).categories(); });
        });
    });
    connect(cmdGhazaVahed, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdGhazaVahed_Click "), [this] {
            redefineList(cmbGhazaVahed, showDefinitions, 5, [this] { return MenuService(m_session).printGroups(); });
        });
    });
    connect(cmdPhoto, &QPushButton::clicked, this, [this] {
        ui::guarded(lit(u" cmdPhoto_Click "), [this] {
            // Here a dialog closed without a file removes the picture.
            const QString chosen = choosePictureFile ? choosePictureFile() : QString();
            // Setting the text also sets the picture's tooltip through the textChanged connection,
            // so an empty path clears both.
            PathPhoto->setText(chosen);
            imgPhoto->setPixmap(ui::pictureFile(chosen));
        });
    });
    // Passed by address for the same reason as pickGoods: showDefinitions may be assigned after
    // the tab is built.
    connectGoodsRegister(cmdKalaNew, &showDefinitions);
    ui::requireScreen(cmdKalaNew, lit(u"frmAnbarKala"));
}

// Handles key presses only, in a fixed order: F7 in its two boxes, then the watched control's
// rule. Returning true ends the key here, and returning false lets the control have it. Enter is
// used up even when the next control is disabled or there is none, in which case the focus stays.
bool FoodTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (key->key() == Qt::Key_F7 && watched == txtGhazaCode) {
        cmdAddNum_Click();
        return true;
    }
    if (key->key() == Qt::Key_F7 && watched == txtGhazaMablagh2) {
        // The frame is shown before the focus moves, because a box inside a hidden frame cannot
        // take the keyboard.
        FraCur->setVisible(true);
        txtGhazaMablagh3->setFocus();
        txtGhazaMablagh3->selectAll();
        return true;
    }
    struct Rule {
        QObject *control;
        QWidget *next;
        QString allowed; // empty: every character
    };
    const QString digits = lit(u"0123456789");
    // The second entry is where Enter leads. From the item's code the path runs through name,
    // English name, barcode, print group, category, where sold, normal price, special price,
    // shortcut, the three switches, packaging cost and the bought box to the goods picker button.
    // In the recipe, quantity and warehouse lead to each other.
    const Rule rules[] = {
        {txtGhazaCode, txtGhazaName, digits},        {txtGhazaName, NameEn, {}},
        {txtGhazaMablagh, txtGhazaMablagh2, digits}, {txtGhazaMablagh2, cmbShort, digits},
        {txtGhazaMablagh3, txtGhazaMablagh4, digits}, {txtGhazaMablagh4, cmbShort, digits},
        {MeghdarMadeh, NameAnbar, lit(u"0123456789.")},  {NameAnbar, MeghdarMadeh, lit(u"-")},
        {MablaghBaste, ChkInAnbar, digits},           {NameEn, cmbGhazaZaman, {}},
        {ResTalar, txtGhazaMablagh, lit(u"-")},          {cmdSearchDaste, nullptr, lit(u"-")},
        {cmbGhazaZaman, cmbGhazaVahed, {}},
        {cmbGhazaVahed, cmbGhazaDasteh, {}},          {cmbGhazaDasteh, ResTalar, {}},
        {cmbShort, chkGhazaRaked, {}},                {chkGhazaRaked, chkNoTakhfif, {}},
        {chkNoTakhfif, chkBasteBandi, {}},            {chkBasteBandi, MablaghBaste, {}},
        {ChkInAnbar, cmdCodeAnbar, {}},
    };
    for (const Rule &r : rules) {
        if (r.control != watched)
            continue;
        if (enter) {
            // The frame is hidden before the focus is set. Hiding the frame that holds the focus
            // makes Qt move it elsewhere, so the call that follows has to come last to bring it to
            // the shortcut combo.
            if (watched == txtGhazaMablagh4)
                FraCur->setVisible(false);
            if (r.next && r.next->isEnabled())
                r.next->setFocus();
            return true;
        }
        // "-" marks a box that takes no typing at all: a key that would type
        // is refused with the sign. Number boxes leave the refusing to their
        // input filter, so editing keys and Tab work.
        if (r.allowed != lit(u"-"))
            return false;
        // Rule keeps the control as a QObject so that it can be compared with watched, hence the
        // cast back to a widget here.
        ui::refuseTyping(qobject_cast<QWidget *>(r.control), key);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FoodTab::FillCombosGhaza()
{
    loadItemLists(m_session, {cmbGhazaDasteh, cmdSearchDaste}, cmbGhazaVahed, m_linePanel);
}

// Replaces the list in memory only; the grid, the fields and m_currentId are untouched. Callers go
// on to browseOrEmpty() or SetGridGhazaHeader(), or hide the grid when nothing was found. Row -1
// stands for no item, and the record handlers test for it.
void FoodTab::openList(QVector<QSqlRecord> rows)
{
    m_items = std::move(rows);
    m_row = m_items.isEmpty() ? -1 : 0;
}

// Fills the grid and finds the row of m_currentId again, since a new read may have moved it. If
// that id is no longer listed, row 0 is shown: with ids 4, 7, 9 and m_currentId 7 the row is 1,
// and with 7 gone it is 0. The grid is made visible because an empty search hides it.
void FoodTab::SetGridGhazaHeader()
{
    ui::fillGrid(GridGhaza, foodItemColumns(), m_items);
    GridGhaza->setVisible(true);
    m_row = m_items.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].value(lit(u"IdGhaza")).toLongLong() == m_currentId)
            m_row = i;
    if (m_row >= 0) {
        ui::highlightRow(GridGhaza, m_row);
        RsToTextGhaza();
    }
}

// What a write carries of the shown record: the version it was read at.
const db::Loaded &FoodTab::shown(const std::optional<db::Loaded> &version)
{
    // Throwing here stops a write before the service is called, as the version is one of its
    // arguments. The reference points into the caller's optional, so it holds only until the next
    // row is shown.
    if (!version)
        throw AppError(errors::NoCurrentRecord, texts::kNoRecord);
    return *version;
}

// Shows the current row from the list without reading the database, and does nothing when the row
// is out of range. The fields and m_stamp have to come from the same row, since a save sends the
// stamp as the version of what was edited.
void FoodTab::RsToTextGhaza()
{
    if (m_row < 0 || m_row >= m_items.size())
        return;
    // The item as the list read it, with that read's version: a change made
    // elsewhere since the list was filled refuses the save.
    m_stamp = MenuService::listedVersion(m_items[m_row]);
    const MenuItem m = MenuItem::fromRecord(m_items[m_row]);
    // Clearing comes first because it also empties m_shownItem, which is set again just after.
    ClearObjectGhaza();
    m_shownItem = m;
    showItemFields(*this, m);
    cmbGhazaZaman->setEditText(m.barcode);
    ui::showStored(cmbGhazaVahed, m.printGroup);
    ui::showStored(cmbGhazaDasteh, m.category);
    // This editor shows any other stored value as "both".
    const QString where = whereSoldText(m_items[m_row].value(lit(u"ResTalar")));
    ui::showStored(ResTalar, where.isEmpty() ? texts::kBoth : where);
    {
        // Without the blocker the toggled handler would run for a tick that the user did not make.
        // The picker button is set when the record state changes instead.
        const QSignalBlocker b(ChkInAnbar);
        ChkInAnbar->setChecked(m.bought);
    }
    imgPhoto->setPixmap(ui::pictureFile(m.photoPath));
}

// Names and main prices become empty, while the other number boxes get "0". txtGhazaCode keeps its
// text, and startNew puts a proposed code there next. m_shownItem is emptied so that fromFields()
// does not hand choices of the previous item to a new one.
void FoodTab::ClearObjectGhaza()
{
    for (auto *b : {txtGhazaName, NameEn, txtGhazaMablagh, txtGhazaMablagh2, PathPhoto})
        b->clear();
    cmbGhazaZaman->setEditText(QString());
    cmbGhazaVahed->setCurrentIndex(-1);
    cmbGhazaDasteh->setCurrentIndex(-1);
    ResTalar->setCurrentIndex(-1);
    cmbShort->setCurrentIndex(-1);
    m_shownItem = {};
    for (auto *b : {CodeKalaInAnbar, MablaghBaste, OlaviyatGhaza, txtGhazaMablagh3, txtGhazaMablagh4})
        b->setText(lit(u"0"));
    // Only the bought box is blocked, because its toggled signal has a handler that touches the
    // picker button. The blocker lasts to the end of the function and so covers the loop.
    const QSignalBlocker block(ChkInAnbar);
    for (auto *c : {chkGhazaRaked, chkNoTakhfif, chkBasteBandi, ChkInAnbar})
        c->setChecked(false);
    imgPhoto->setPixmap(QPixmap());
}

// Sends editingChanged only when entry as a whole begins or ends. Going from (true, false) to
// (false, true) sends nothing, nor does a second (false, false). The flags are stored before the
// signal, so receivers see the new state.
void FoodTab::setFlags(bool isNew, bool isEdit)
{
    const bool was = m_new || m_edit;
    m_new = isNew;
    m_edit = isEdit;
    if (was != (m_new || m_edit))
        emit editingChanged(m_new || m_edit);
}

// Browse on CurrentIdGhaza, or Empty when the list has no item.
void FoodTab::browseOrEmpty()
{
    if (m_items.isEmpty()) {
        // An empty full list leaves the grid visible with no rows, whereas an empty search hides
        // it.
        GridGhaza->setRowCount(0);
        ClearObjectGhaza();
    } else {
        SetGridGhazaHeader();
    }
    m_itemRecord->browse(!m_items.isEmpty());
}

MenuItem FoodTab::fromFields() const
{
    // The item last shown goes along with the boxes, so m_shownItem has to match what they
    // display. After ClearObjectGhaza() it is an empty item.
    MenuItem m = readItemFields(*this, Editor::Older, m_shownItem);
    // An empty code box reads as no code, which the save refuses as missing.
    m.code = qint64(ui::readBox(txtGhazaCode));
    return m;
}

// Serves the button, F7 in the code box and the start of a new item. The proposed number is
// selected, so typing replaces it.
void FoodTab::cmdAddNum_Click()
{
    ui::guarded(lit(u" cmdAddNum_Click "), [this] {
        txtGhazaCode->setText(QString::number(MenuService(m_session).proposeCode()));
        txtGhazaCode->setFocus();
        txtGhazaCode->selectAll();
    });
}

namespace {
// Separators and keys without a record action yield no action and are skipped. withPrint false
// leaves Print unbound, as the recipe toolbar needs.
void bindKeys(ui::RecordController *record, QToolBar *bar, bool withPrint)
{
    for (QAction *a : bar->actions())
        if (const auto action = ui::recordActionOfKey(a->data().toString()); action && (withPrint || *action != ui::RecordAction::Print))
            record->bind(*action, a);
}
} // namespace

// Gives the controller its toolbar, questions, fields and handlers. The handlers keep the list,
// the flags and the fields in step. The bool that reload, showStored and remove return tells
// whether there is still an item to show.
void FoodTab::wireItemRecord()
{
    m_itemRecord = new ui::RecordController(lit(u" tlbGhaza_ButtonClick "), this);
    m_itemRecord->setQuestionLook(ui::Messages::Kind::Error, true);
    bindKeys(m_itemRecord, tlbGhaza, true);
    m_itemRecord->setUndoQuestion(texts::kAskUndo);
    m_itemRecord->setDeleteQuestion(texts::kAskDelete);
    m_itemRecord->addFields({txtGhazaCode, txtGhazaName, NameEn, cmbGhazaZaman, cmbGhazaVahed, cmdGhazaVahed, cmbGhazaDasteh,
                             cmdGhazaDasteh, ResTalar, txtGhazaMablagh, txtGhazaMablagh2, txtGhazaMablagh3, txtGhazaMablagh4,
                             cmbShort, chkGhazaRaked, chkNoTakhfif, chkBasteBandi, ChkInAnbar, MablaghBaste, OlaviyatGhaza,
                             CodeKalaInAnbar, cmdCodeAnbar, cmdAddNum, cmdPhoto});
    ui::RecordController::Handlers h;
    // The focus is set last because cmdAddNum_Click() moves it to the code box. A new item thus
    // starts at the name, with a code already proposed.
    h.startNew = [this] {
        ClearObjectGhaza();
        cmdAddNum_Click();
        setFlags(true, false);
        txtGhazaName->setFocus();
    };
    // With no current row there is nothing to edit, and false turns the edit down before the flags
    // change.
    h.startEdit = [this] {
        if (m_row < 0)
            return false;
        setFlags(false, true);
        txtGhazaCode->setFocus();
        return true;
    };
    h.save = [this] { return saveItem(); };
    // Starting a new item does not change m_currentId, so undoing one returns to the item it
    // names, or to the first if that is no longer listed.
    h.reload = [this] {
        openList(MenuService(m_session).allByCode());
        setFlags(false, false);
        browseOrEmpty();
        return !m_items.isEmpty();
    };
    // Another workstation changed the item: the list and the item as stored now.
    h.showStored = [this] {
        // The id is taken from the old list before openList() replaces it, since the same row
        // number may hold another item afterwards.
        if (m_row >= 0)
            m_currentId = m_items[m_row].value(lit(u"IdGhaza")).toLongLong();
        openList(MenuService(m_session).allByCode());
        setFlags(false, false);
        browseOrEmpty();
        return !m_items.isEmpty();
    };
    h.canDelete = [this] { return m_row >= 0; };
    // A refusal leaves the item in place, so the list is not read again and true reports that rows
    // remain. After a deletion the first item becomes current. canDelete checks m_row beforehand,
    // which the index here relies on.
    h.remove = [this] {
        if (auto refusal = MenuService(m_session).remove(m_items[m_row].value(lit(u"IdGhaza")).toLongLong(), shown(m_stamp))) {
            ui::Messages::warning(refusal->text);
            return true;
        }
        openList(MenuService(m_session).allByCode());
        if (!m_items.isEmpty())
            m_currentId = m_items.first().value(lit(u"IdGhaza")).toLongLong();
        browseOrEmpty();
        return !m_items.isEmpty();
    };
    h.move = [this](int step) {
        if (m_items.isEmpty())
            return;
        // Stepping stops at both ends: with five items, row 4 and step 1 give 5, which is held at
        // 4, and row 0 with step -1 stays 0.
        m_row = std::clamp(m_row + step, 0, int(m_items.size()) - 1);
        RsToTextGhaza();
    };
    h.stateChanged = [this](ui::RecordState state) {
        const bool entering = state == ui::RecordState::New || state == ui::RecordState::Edit;
        // The recipe tab belongs to a stored item, and waits while one is entered.
        SSTab1->setTabEnabled(1, state == ui::RecordState::BrowseRows);
        // The goods code comes only from its picker, offered for stocked items.
        ui::RecordController::lock(CodeKalaInAnbar, true);
        // The toggled handler runs only when the tick changes, so an entry that opens with the box
        // already ticked needs the button set here.
        cmdCodeAnbar->setEnabled(entering && ChkInAnbar->isChecked());
    };
    m_itemRecord->setHandlers(std::move(h));
}

// Stores the entry as a new item or as a change. False leaves the flags set and the typed values
// in place for correction; true means the list was read again and the saved item is shown.
bool FoodTab::saveItem()
{
    // Cleared while the entry flags are still set, so the search handler ignores the change. Done
    // after setFlags(false, false), it would run a search of its own. The box is emptied even when
    // the save is then refused.
    txtSearchMenu->clear();
    MenuItem item = fromFields();
    if (txtGhazaCode->text().trimmed().isEmpty())
        item.code = 0;
    // An id of 0 means a new item and selects insert below. The version is asked for only on the
    // update branch, so a new item needs none.
    const qint64 edited = m_edit && m_row >= 0 ? m_items[m_row].value(lit(u"IdGhaza")).toLongLong() : 0;
    const MenuService menu(m_session);
    const auto out = edited ? menu.update(item, edited, Editor::Older, shown(m_stamp)) : menu.insert(item, Editor::Older);
    if (!out.saved()) {
        showRefusal(*out.refusal);
        if (out.refusal->focus == Refusal::Field::Code)
            txtGhazaCode->setFocus();
        else if (out.refusal->focus == Refusal::Field::Name)
            txtGhazaName->setFocus();
        return false;
    }
    // Set before the list is shown again, so that the saved item is selected wherever its code now
    // places it.
    m_currentId = out.id;
    openList(MenuService(m_session).allByCode());
    setFlags(false, false);
    browseOrEmpty();
    return true;
}

// Triggers the action as a click would, and does nothing for an unknown key or a disabled button.
// Print is left out because its printouts are started from its menu.
void FoodTab::tlbGhaza_ButtonClick(const QString &key)
{
    if (QAction *a = button(tlbGhaza, key); a && a->isEnabled() && key != lit(u"Print"))
        a->trigger();
}

// Hands over the printout's key with the search text and category as they stand on the screen at
// that moment.
void FoodTab::tlbGhaza_ButtonMenuClick(const QString &key)
{
    ui::guarded(lit(u" tlbGhaza_ButtonMenuClick "), [&] {
        showMenuList(m_session, key, {txtSearchMenu->text(), cmdSearchDaste->currentText()}, this);
    });
}

// Typing searches by the text alone; the chosen category is added only by cmdSearchDaste_Click().
// Nothing happens while a record is being entered, as the result would replace the typed fields.
void FoodTab::txtSearchMenu_Change()
{
    ui::guarded(lit(u" txtSearchMenu_Change "), [this] {
        if (m_new || m_edit)
            return;
        openList(MenuService(m_session).search(txtSearchMenu->text()));
        if (m_items.isEmpty()) {
            // The grid is hidden and not emptied, and the fields keep the last item. m_row is -1
            // by now, so editing and deleting are refused until a search finds something.
            GridGhaza->setVisible(false);
            m_itemRecord->browse(false);
            return;
        }
        m_itemRecord->browse(true);
        // Without this the previous item would stay selected whenever it is among the results;
        // here the first one found is wanted.
        m_currentId = m_items.first().value(lit(u"IdGhaza")).toLongLong();
        SetGridGhazaHeader();
    });
}

// Searches by text and category together, so text typed earlier still narrows the result. No match
// and the choice of the first item are handled as in txtSearchMenu_Change().
void FoodTab::cmdSearchDaste_Click()
{
    ui::guarded(lit(u" cmdSearchDaste_Click "), [this] {
        if (m_new || m_edit)
            return;
        openList(MenuService(m_session).search(txtSearchMenu->text(), cmdSearchDaste->currentText()));
        if (m_items.isEmpty()) {
            GridGhaza->setVisible(false);
            m_itemRecord->browse(false);
            return;
        }
        m_itemRecord->browse(true);
        m_currentId = m_items.first().value(lit(u"IdGhaza")).toLongLong();
        SetGridGhazaHeader();
    });
}

// Called by the grid when its current row changes. The range check covers a row that no longer
// matches m_items, and the flag check protects values being typed.
void FoodTab::GridGhaza_Click(int row)
{
    ui::guarded(lit(u" GridGhaza_Click "), [&] {
        if (m_new || m_edit || row < 0 || row >= m_items.size())
            return;
        m_row = row;
        m_currentId = m_items[row].value(lit(u"IdGhaza")).toLongLong();
        RsToTextGhaza();
    });
}

// ---- recipe tab -----------------------------------------------------------

void FoodTab::SSTab1_Click(int index)
{
    ui::guarded(lit(u" SSTab1_Click "), [&] {
        // Only the recipe tab loads anything, and only while it is enabled, because loadRecipe(0)
        // takes the item from the boxes of the first tab.
        if (index != 1 || !SSTab1->isTabEnabled(1))
            return;
        lblNameGhaza->setText(txtGhazaName->text() + lit(u" "));
        m_recipeRecord->dropEntry(false);
        loadRecipe(0);
    });
}

// Reads the lines of the item shown; `showLine` 0 shows the first line.
void FoodTab::loadRecipe(qint64 showLine)
{
    // A line id other than 0 keeps the item and version already held, so a reload after saving a
    // line stays with the same recipe. m_recipeItem holds the item's code from the code box, not
    // its IdGhaza.
    if (showLine == 0) {
        m_recipeItem = txtGhazaCode->text().toLongLong(); // the recipe tab opens only while browsing: the stored code
        m_recipeStamp = m_stamp; // and that item as it was read
    }
    m_lines = RecipeService(m_session).lines(m_recipeItem);
    ui::fillGrid(GridSubGhaza, recipeLineColumns(), m_lines);
    if (m_lines.isEmpty()) {
        // An empty recipe still shows one blank row, so a row can be clicked with no line behind
        // it. m_line is -1 then, and GridSubGhaza_Click() checks for that case.
        GridSubGhaza->setRowCount(1);
        m_line = -1;
        ClearObjectSubGhaza();
        m_recipeRecord->browse(false);
        return;
    }
    // The first line is the fallback: it is shown when showLine is 0 or when the wanted line is no
    // longer in the recipe.
    m_line = 0;
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].value(lit(u"IdGhazaSub")).toLongLong() == showLine)
            m_line = i;
    RsToTextSubGhaza();
    m_recipeRecord->browse(true);
}

// Unlike RsToTextGhaza(), an invalid row throws here, so callers have to set m_line to an existing
// line first. The version and the shown values come from the same row, as the later write
// requires.
void FoodTab::RsToTextSubGhaza()
{
    if (m_line < 0 || m_line >= m_lines.size())
        throw AppError(errors::NoCurrentRecord, texts::kNoRecord);
    // The line as the list read it, with that read's version.
    m_lineStamp = RecipeService::listedVersion(m_lines[m_line]);
    const QSqlRecord &r = m_lines[m_line];
    // The panel asks for values by field name through this function. It refers to a record inside
    // m_lines, so it must not be kept beyond this call.
    m_linePanel->show([&](const char *f) { return r.value(QString::fromLatin1(f)); });
}

void FoodTab::ClearObjectSubGhaza() { m_linePanel->clear(); }

void FoodTab::GridSubGhaza_Click(int row)
{
    ui::guarded(lit(u" GridSubGhaza_Click "), [&] {
        if (m_new || m_edit || m_lines.isEmpty() || row < 0 || row >= m_lines.size())
            return;
        m_line = row;
        RsToTextSubGhaza();
    });
}

// Wires the recipe tab like the item tab, with two differences: no fields are handed to the
// controller, because the panel switches its own boxes, and line writes carry the item's version
// as well as the line's.
void FoodTab::wireRecipeRecord()
{
    m_recipeRecord = new ui::RecordController(lit(u" tlbSubGhaza_ButtonClick "), this);
    m_recipeRecord->setQuestionLook(ui::Messages::Kind::Error, true);
    bindKeys(m_recipeRecord, tlbSubGhaza, false);
    // The recipe lines have no printout.
    button(tlbSubGhaza, lit(u"Print"))->setEnabled(false);
    m_recipeRecord->setUndoQuestion(texts::kAskUndo);
    m_recipeRecord->setDeleteQuestion(texts::kAskDelete);
    ui::RecordController::Handlers h;
    h.startNew = [this] {
        ClearObjectSubGhaza();
        setFlags(true, false);
        cmdName->setFocus();
    };
    h.startEdit = [this] {
        // An empty recipe has m_line -1, and its blank grid row cannot be edited.
        if (m_line < 0)
            return false;
        setFlags(false, true);
        cmdName->setFocus();
        return true;
    };
    h.save = [this] {
        // As with items, 0 means a new line. An update sends two versions, the item's and the
        // line's, while an insert has only the item's to send.
        const qint64 lineId = m_edit && m_line >= 0 ? m_lines[m_line].value(lit(u"IdGhazaSub")).toLongLong() : 0;
        const RecipeService recipes(m_session);
        const auto out = lineId ? recipes.update(m_recipeItem, shown(m_recipeStamp), lineId, m_linePanel->line(), shown(m_lineStamp))
                                : recipes.insert(m_recipeItem, shown(m_recipeStamp), m_linePanel->line());
        if (!out.saved()) {
            m_linePanel->refuse(out);
            return false;
        }
        setFlags(false, false);
        // Passing the saved line's id selects it again and keeps the item whose recipe is open.
        loadRecipe(out.lineId);
        return true;
    };
    // Undo shows the line again from the list in memory without a new read. With no line left to
    // show, the panel is cleared and false is returned.
    h.reload = [this] {
        setFlags(false, false);
        if (m_line < 0) {
            ClearObjectSubGhaza();
            return false;
        }
        RsToTextSubGhaza();
        return true;
    };
    // Another workstation changed the line: the recipe as stored now.
    h.showStored = [this] {
        setFlags(false, false);
        // The id is worked out before loadRecipe() replaces m_lines. With no current line it is 0,
        // which also takes the item and its version anew from the first tab.
        loadRecipe(m_line >= 0 ? m_lines[m_line].value(lit(u"IdGhazaSub")).toLongLong() : 0);
        return !m_lines.isEmpty();
    };
    h.canDelete = [this] { return m_line >= 0; };
    // After the deletion the lines are read again and the first one is shown, whichever line was
    // removed. False tells that the recipe has become empty. canDelete has already made sure that
    // m_line is valid.
    h.remove = [this] {
        RecipeService(m_session).remove(m_recipeItem, shown(m_recipeStamp), m_lines[m_line].value(lit(u"IdGhazaSub")).toLongLong(),
                                        shown(m_lineStamp));
        m_lines = RecipeService(m_session).lines(m_recipeItem);
        ui::fillGrid(GridSubGhaza, recipeLineColumns(), m_lines);
        if (m_lines.isEmpty()) {
            m_line = -1;
            ClearObjectSubGhaza();
            return false;
        }
        m_line = 0;
        RsToTextSubGhaza();
        return true;
    };
    h.move = [this](int step) {
        if (m_lines.isEmpty())
            return;
        // Held within the list as on the item tab: with three lines, stepping on from line index 2
        // stays at 2.
        m_line = std::clamp(m_line + step, 0, int(m_lines.size()) - 1);
        RsToTextSubGhaza();
    };
    h.stateChanged = [this](ui::RecordState state) {
        const bool entering = state == ui::RecordState::New || state == ui::RecordState::Edit;
        // The panel sets its boxes first, so the loop after it has the last word on the three
        // boxes it disables.
        m_linePanel->setEditing(entering);
        // Here the shown-only boxes are greyed as well.
        if (!entering)
            for (QWidget *w : std::initializer_list<QWidget *>{txtCodeMadeh, NameMadeh, VahedMeghdar})
                w->setEnabled(false);
        // The items tab is shut while a line is entered. The flags are shared, so this keeps the
        // item toolbar out of reach and the recipe's item unchanged until the line is saved or
        // undone.
        SSTab1->setTabEnabled(0, !entering);
    };
    m_recipeRecord->setHandlers(std::move(h));
}

// Print needs no exception here: it is disabled in wireRecipeRecord(), so the enabled check
// already stops it.
void FoodTab::tlbSubGhaza_ButtonClick(const QString &key)
{
    if (QAction *a = button(tlbSubGhaza, key); a && a->isEnabled())
        a->trigger();
}

void FoodTab::cmdName_Click() { m_linePanel->pickIngredient(pickGoods, this); }

void FoodTab::cmdChange_Click() { m_swap->toggle(); }

void FoodTab::cmdCalc_Click() { m_swap->apply(); }

void FoodTab::cmdCodeAnbar_Click()
{
    ui::guarded(lit(u" cmdCodeAnbar_Click "), [this] {
        // Without a picker the button does nothing. The returned pick is not used here, so this
        // function leaves the goods code box as it is.
        if (pickGoods)
            pickGoods(107, this);
    });
}

} // namespace tarvelo::menu
