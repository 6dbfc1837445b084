/*
 * Takes orders on a touch screen: a category press lists its items, an item press adds a line to
 * m_draft, and the keypad or an editor box changes it. Changes go to the draft first; those that
 * affect prices then pass through recalculate(), which prices the draft and redraws the grid
 * through showLines(), so the grid is a view and not the order itself. m_mode (None, New, Edit)
 * decides what a touch may do, and m_currentId keeps the invoice shown or saved last for Edit and
 * printing. m_currentRow counts lines from 1, while grid and draft indices count from 0.
 */
#include "orders/tablet/FrmTablet600New.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/LeaveGuard.h"

#include "app/settings/ReportLayoutPrinter.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "common/ui/GridCells.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/Touch.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/Picks.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "orders/core/ContractPrices.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/core/StockRemaining.h"
#include "orders/tablet/TabletTexts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTime>
#include <QVBoxLayout>

#include <algorithm>

namespace tarvelo::orders::tablet {

namespace {

// Item list columns: the code is kept hidden for the touch.
enum ItemColumn { ItemCode, ItemName, ItemPrice, ItemRemaining, ItemColumns };
// Order grid columns, as the lines are numbered in the stored rows.
enum LineColumn { ColBlank, ColCode, ColName, ColQuantity, ColUnitPrice, ColTotal, ColNote, ColCount };
// Their widths in twips, as the old screen gave them (0 hidden).
const QVector<int> kLineTwips{0, 0, 3500, 600, 0, 1000, 2200};

// The grid starts without rows and with its own cell editing off: a press selects one whole row,
// and typing happens in separate boxes laid over the cells.
QTableWidget *touchGrid(const char *name, int columns)
{
    auto *g = new QTableWidget(0, columns);
    g->setObjectName(QLatin1String(name));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->hide();
    return g;
}

// The name is copied into a QString here, so a caller may pass the data of a temporary such as
// toLatin1().constData(), which lives until the end of the calling statement. The parent may stay
// null when the button goes into a layout, which hands it to the widget that owns the layout.
QPushButton *button(const QString &caption, const char *name, QWidget *parent = nullptr)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// Reuses the cell's item if there is one and makes it on first use; the grid then owns it. The row
// must already exist, which is why callers set the row count before they fill the cells.
void setCell(QTableWidget *g, int row, int column, const QString &text)
{
    auto *item = g->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        g->setItem(row, column, item);
    }
    item->setText(text);
}

} // namespace

// The widgets are built first because the later steps write into them. Without order settings the
// constructor warns and returns before m_ready is set, so the lists stay unloaded.
FrmTablet600New::FrmTablet600New(Session &session, QWidget *parent)
    : QWidget(parent)
    , m_session(session)
    , m_orders(session)
    , m_draft(TabletOrders::policy())
{
    setObjectName(lit(u"frmTablet600New"));
    // Escape leaves an order screen as its close box does, asking first.
    ui::closeOnEscape(this);
    setWindowTitle(lit(u" "));
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    // Its boxes leave no room beside them for a refusal's sign.
    ui::addStatusStrip(this);
    if (!m_orders.hasOrderSettings()) {
        ui::Messages::warning(texts::kNoSettings);
        return;
    }
    m_ready = true;
    // The registries are filled by then; a screen no area built leaves its button off.
    ui::requireScreen(cmdMoshtarek, lit(u"frmMoshtari"));
    ui::requireScreen(cmdViewFactor, lit(u"frmViewFactor"));
    // If this fails before the menu is made, m_menu stays null; recalculate() and
    // showStoredAfterRefusal() test for that.
    ui::guarded(lit(u" Form_Load "), [this] { loadLists(); });
    // The screen opens with no order: the header is locked and New is the one enabled button of
    // the five, until newOrder() or edit() unlocks the rest.
    setHeaderEnabled(false);
    setButtons(true, false, false, false, false);
    showLines();
}

FrmTablet600New::~FrmTablet600New() = default;

// Makes the widgets, fills the fixed lists and wires the signals; lists read from the database
// follow in loadLists(). eventFilter() uses boxes that are made further down than the first
// installEventFilter() call, so no events may be processed before this method has finished.
void FrmTablet600New::buildUi()
{
    auto *root = new QVBoxLayout(this);

    auto *categories = new QHBoxLayout;
    static const char *const kCategoryColours[12] = {"#c0ffff", "#c0ffc0", "#ffffc0", "#ffe0c0", "#ffc0c0", "#c0c0ff",
                                                     "#ffc0ff", "#ffff80", "#ffc080", "#ff8080", "#ff80ff", "#80ff80"};
    for (int i = 0; i < 12; ++i) {
        // The number is padded to two digits: i = 0 gives cmdDaste01 and i = 11 gives cmdDaste12.
        // The click handler passes the slot counted from 1, and pressCategory() takes the 1 off
        // again.
        cmdDaste[i] = button({}, QString(lit(u"cmdDaste%1")).arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1().constData());
        cmdDaste[i]->setMinimumHeight(60);
        // The twelve share the row: a long category wraps on its button and
        // widens neither the row nor the window.
        cmdDaste[i]->setSizePolicy(QSizePolicy::Ignored, cmdDaste[i]->sizePolicy().verticalPolicy());
        cmdDaste[i]->setMinimumWidth(ui::kTouchTarget);
        cmdDaste[i]->setStyleSheet(lit(u"background:%1").arg(QLatin1String(kCategoryColours[i])));
        connect(cmdDaste[i], &QPushButton::clicked, this, [this, i] { pressCategory(i + 1); });
        categories->addWidget(cmdDaste[i]);
    }
    root->addLayout(categories);

    auto *body = new QHBoxLayout;
    GridDaste1 = touchGrid("GridDaste1", ItemColumns);
    GridDaste1->setHorizontalHeaderLabels({texts::kHeadItemCode, texts::kHeadItemName, texts::kHeadPrice, texts::kHeadRemaining});
    GridDaste1->setColumnHidden(ItemCode, true);
    GridDaste1->horizontalHeader()->setSectionResizeMode(ItemName, QHeaderView::Stretch);
    GridDaste1->installEventFilter(this);
    // cellPressed counts rows from 0 and touchItem() from 1. The signal also comes for a press on
    // the row that is already current, so touching the same item twice calls touchItem() twice.
    connect(GridDaste1, &QTableWidget::cellPressed, this, [this](int row, int) { touchItem(row + 1); });
    body->addWidget(GridDaste1, 1);

    auto *order = new QVBoxLayout;
    auto *header = new QGridLayout;
    const QString yellow = lit(u"background:#ffffc0");
    cmbSabtCode = new QLineEdit;
    cmbSabtCode->setObjectName(lit(u"cmbSabtCode"));
    cmbSabtCode->setStyleSheet(yellow);
    // A customer's code, typed or read off the customer's card.
    ui::columnCodeBox(cmbSabtCode, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("CodeMoshtari"), texts::kCapCode);
    cmdMoshtarek = button(lit(u">>"), "cmdMoshtarek");
    cmbSabtName = new QLineEdit;
    cmbSabtName->setObjectName(lit(u"cmbSabtName"));
    ui::wordsBox(cmbSabtName, 255);
    cmbSabtName->setStyleSheet(yellow);
    TedadNafarServise = new QComboBox;
    TedadNafarServise->setObjectName(lit(u"TedadNafarServise"));
    TedadNafarServise->setEditable(true);
    for (int n = 1; n <= 20; ++n)
        TedadNafarServise->addItem(QString::number(n));
    ui::showStored(TedadNafarServise, {});
    ui::amountBox(TedadNafarServise->lineEdit(), personsField());
    TedadNafarServise->setStyleSheet(yellow);
    cmbSabtNumMiz = new QComboBox;
    cmbSabtNumMiz->setObjectName(lit(u"cmbSabtNumMiz"));
    ui::wordsBox(cmbSabtNumMiz, 255); // a table as the tables list names it
    cmbSabtNumMiz->setStyleSheet(yellow);
    lblMsg = new QLabel;
    lblMsg->setObjectName(lit(u"lblMsg"));
    lblMsg->setWordWrap(true);
    header->addWidget(new QLabel(texts::kCapCode), 0, 0);
    header->addWidget(cmbSabtCode, 0, 1);
    header->addWidget(cmdMoshtarek, 0, 2);
    header->addWidget(new QLabel(texts::kCapName), 1, 0);
    header->addWidget(cmbSabtName, 1, 1, 1, 2);
    header->addWidget(new QLabel(texts::kCapPersons), 2, 0);
    header->addWidget(TedadNafarServise, 2, 1, 1, 2);
    header->addWidget(new QLabel(texts::kCapTable), 3, 0);
    header->addWidget(cmbSabtNumMiz, 3, 1, 1, 2);
    header->addWidget(lblMsg, 4, 0, 1, 3);
    GridMiz = touchGrid("GridMiz", 1);
    GridMiz->setHorizontalHeaderLabels({texts::kHeadTable});
    ui::followCurrentRow(GridMiz, [this](int row) { pickTable(row + 1); });
    header->addWidget(GridMiz, 0, 3, 5, 1);
    // The keypad reads left to right, like a telephone's.
    auto *keypadBox = new QWidget;
    keypadBox->setObjectName(lit(u"SSFrame5"));
    keypadBox->setLayoutDirection(Qt::LeftToRight);
    auto *keypad = new QGridLayout(keypadBox);
    // Row and column of each digit, indexed by the digit itself, with 7, 8, 9 on top and 0 at the
    // bottom left. Digit 5 reads {1, 1}, the middle of the pad; {3, 1} and {3, 2} stay free for
    // the point and Enter.
    const int order7[10][2] = {{3, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 0}, {1, 1}, {1, 2}, {0, 0}, {0, 1}, {0, 2}};
    for (int d = 0; d < 10; ++d) {
        cmdAdad[d] = button(QString::number(d), QString(lit(u"cmdAdad%1")).arg(d).toLatin1().constData());
        cmdAdad[d]->setStyleSheet(yellow);
        connect(cmdAdad[d], &QPushButton::clicked, this, [this, d] { pressDigit(d); });
        keypad->addWidget(cmdAdad[d], order7[d][0], order7[d][1]);
    }
    cmdAdadE = button(lit(u"."), "cmdAdadE");
    cmdEnter = button(lit(u"Enter"), "cmdEnter");
    connect(cmdAdadE, &QPushButton::clicked, this, &FrmTablet600New::pressPoint);
    connect(cmdEnter, &QPushButton::clicked, this, &FrmTablet600New::pressEnter);
    keypad->addWidget(cmdAdadE, 3, 1);
    keypad->addWidget(cmdEnter, 3, 2);
    // Keys a finger can hit.
    for (QPushButton *key : keypadBox->findChildren<QPushButton *>())
        key->setMinimumSize(ui::kTouchTarget, ui::kTouchTarget);
    header->addWidget(keypadBox, 0, 4, 5, 1);
    order->addLayout(header);

    auto *lines = new QHBoxLayout;
    GridMaster = touchGrid("GridMaster", ColCount);
    ui::keepRowsInView(GridMaster);
    GridMaster->setHorizontalHeaderLabels({QString(), texts::kHeadCode, texts::kHeadItemName, texts::kCapPersons,
                                           texts::kHeadUnitPrice, texts::kHeadLineTotal, texts::kHeadNote});
    GridMaster->setColumnHidden(ColBlank, true);
    GridMaster->setColumnHidden(ColCode, true);
    GridMaster->setColumnHidden(ColUnitPrice, true);
    // Each column as wide as its heading and the longest figure it will show,
    // and the grid never narrower than its columns: the line total stays in
    // view beside the name at every opening, without a sideways scroll bar.
    ui::fitColumns(GridMaster, kLineTwips);
    ui::fitColumnTo(GridMaster, ColQuantity, kLineTwips[ColQuantity], {figures::longestText(figures::Kind::LineQuantity)});
    ui::fitColumnTo(GridMaster, ColTotal, kLineTwips[ColTotal], {figures::longestText(figures::Kind::Total)});
    ui::keepColumnsInView(GridMaster);
    // The name takes what the figures leave, never less than its own width.
    GridMaster->horizontalHeader()->setSectionResizeMode(ColName, QHeaderView::Stretch);
    GridMaster->horizontalHeader()->setStretchLastSection(false);
    GridMaster->installEventFilter(this);
    connect(GridMaster, &QTableWidget::cellPressed, this, &FrmTablet600New::touchLine);
    // A child of the viewport rather than of the grid, because visualRect() answers in viewport
    // coordinates: the cell's rectangle can then serve as the box's geometry without conversion.
    // The note box below depends on the same thing.
    txtGrid = new QLineEdit(GridMaster->viewport());
    txtGrid->setObjectName(lit(u"txtGrid"));
    txtGrid->setStyleSheet(lit(u"background:#ffe1ff"));
    // A quantity is a number: letters never reach the line or the save.
    {
        // The editor's copy of the field is made optional, so the box may stand empty while one
        // figure is replaced by another. The grid's quantity column further down uses the field
        // unchanged.
        reader::Field qty = lineQuantityField(orders::texts::kHeadQuantity);
        qty.required = false;
        ui::quantityBox(txtGrid, qty);
    }
    txtGrid->hide();
    txtGrid->installEventFilter(this);
    // A textChanged counts as typing whether it comes from the keyboard, the keypad or a setText()
    // in code. minusOne() and typeIntoTarget() rely on that; code that merely shows a value must
    // block the signal first.
    connect(txtGrid, &QLineEdit::textChanged, this, [this](const QString &text) { quantityTyped(text); });
    // Enter marks the text as finished, so a refusal held back during typing comes now. The append
    // flag is dropped so that the next keypad digit begins a new figure instead of extending this
    // one.
    connect(txtGrid, &QLineEdit::returnPressed, this, [this] {
        quantityTyped(txtGrid->text(), true);
        m_keypadAppend = false;
        txtGrid->hide();
    });
    DescSefareshSub = new QComboBox(GridMaster->viewport());
    DescSefareshSub->setObjectName(lit(u"DescSefareshSub"));
    ui::wordsBox(DescSefareshSub, 255);
    // Each column of the lines holds its kind: the note laid on a line's cell
    // words, the quantity's box its figure. The two editors are made first,
    // each of its own kind.
    for (QWidget *editor : {static_cast<QWidget *>(txtGrid), static_cast<QWidget *>(DescSefareshSub)})
        editor->ensurePolished();
    ui::codeColumns(GridMaster, {ColBlank, ColCode});
    ui::textColumns(GridMaster, {ColName, ColNote});
    ui::figureColumn(GridMaster, ColQuantity, lineQuantityField(orders::texts::kHeadQuantity), true);
    ui::figureColumn(GridMaster, ColUnitPrice, priceField(texts::kHeadUnitPrice));
    ui::figureColumn(GridMaster, ColTotal, totalField(texts::kHeadLineTotal));
    DescSefareshSub->setStyleSheet(lit(u"background:#ffe1ff"));
    DescSefareshSub->hide();
    DescSefareshSub->installEventFilter(this);
    // The note goes to the draft at each change and into its one cell directly; it affects no
    // price, so nothing is recalculated. The column test keeps a change in this box away from a
    // line whose quantity is being edited.
    connect(DescSefareshSub, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (m_currentColumn == ColNote && m_mode != Mode::None) {
            m_draft.setNote(m_currentRow - 1, text);
            setCell(GridMaster, m_currentRow - 1, ColNote, text);
        }
    });
    GridZaman = touchGrid("GridZaman", 1);
    GridZaman->setHorizontalHeaderLabels({texts::kCapMealTime});
    GridZaman->setRowCount(int(texts::kMealTimes.size()));
    for (int i = 0; i < texts::kMealTimes.size(); ++i)
        setCell(GridZaman, i, 0, texts::kMealTimes[i]);
    ui::followCurrentRow(GridZaman, [this](int row) { pickMealTime(row + 1); });
    lines->addWidget(GridZaman);
    lines->addWidget(GridMaster, 1);
    order->addLayout(lines, 1);

    auto *commands = new QHBoxLayout;
    cmdNew = button(texts::kCapNew, "cmdNew");
    cmdEdit = button(texts::kCapEdit, "cmdEdit");
    cmdSabt = button(texts::kCapSave, "cmdSabt");
    cmdEslahi = button(texts::kCapCorrection, "cmdEslahi");
    cmdUndo = button(texts::kCapUndo, "cmdUndo");
    cmdMin = button(lit(u"-"), "cmdMin");
    cmdMin->setToolTip(texts::kTipMinus);
    cmdDelItem = button(lit(u"X"), "cmdDelItem");
    cmdDelItem->setToolTip(texts::kTipDelete);
    cmdPlus = button(lit(u"+"), "cmdPlus");
    cmdPlus->setToolTip(texts::kTipPlus);
    txtSabtBaghi = new QLabel;
    txtSabtBaghi->setObjectName(lit(u"txtSabtBaghi"));
    txtSabtBaghi->setFrameShape(QFrame::Panel);
    txtSabtBaghi->setMinimumWidth(120);
    ui::keepFigureWhole(txtSabtBaghi, figures::Kind::Total);
    // Builds a click handler that runs one member function inside ui::guarded under the given
    // label. The handler keeps the label's pointer and not a copy of the text, so the label must
    // be a string literal or something else that outlives the button.
    const auto run = [this](const char *label, void (FrmTablet600New::*command)()) {
        return [this, label, command] { ui::guarded(QLatin1String(label), [this, command] { (this->*command)(); }); };
    };
    connect(cmdNew, &QPushButton::clicked, this, run(" cmdNew_Click ", &FrmTablet600New::newOrder));
    connect(cmdEdit, &QPushButton::clicked, this, run(" cmdEdit_Click ", &FrmTablet600New::edit));
    connect(cmdSabt, &QPushButton::clicked, this, run(" cmdSabt_Click ", &FrmTablet600New::save));
    connect(cmdEslahi, &QPushButton::clicked, this, run(" cmdEslahi_Click ", &FrmTablet600New::correction));
    connect(cmdUndo, &QPushButton::clicked, this, run(" cmdUndo_Click ", &FrmTablet600New::undo));
    connect(cmdMin, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { minusOne(); }); });
    connect(cmdPlus, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { plusOne(); }); });
    // After a removal the note box could lie over a different line than the one it was opened for,
    // so it is hidden here; deleteLine() hides the quantity box itself.
    connect(cmdDelItem, &QPushButton::clicked, this, [this] {
        deleteLine();
        DescSefareshSub->hide();
    });
    for (QPushButton *b : {cmdNew, cmdEdit, cmdSabt, cmdEslahi, cmdUndo, cmdMin, cmdDelItem, cmdPlus})
        commands->addWidget(b);
    commands->addWidget(txtSabtBaghi, 1);
    order->addLayout(commands);

    auto *bottom = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        cmdGroup[i] = button({}, i == 0 ? "cmdGroup1" : "cmdGroup2");
        // A long work group wraps on its button.
        cmdGroup[i]->setSizePolicy(QSizePolicy::Ignored, cmdGroup[i]->sizePolicy().verticalPolicy());
        cmdGroup[i]->setMinimumWidth(ui::kTouchTarget);
        connect(cmdGroup[i], &QPushButton::clicked, this,
                [this, i] { ui::guarded(lit(u" cmdGroup_Click "), [this, i] { pressWorkGroup(i + 1); }); });
        bottom->addWidget(cmdGroup[i]);
    }
    cmbSetPrinterPaper = new QComboBox;
    cmbSetPrinterPaper->setObjectName(lit(u"cmbSetPrinterPaper"));
    ui::chooseFromListOnly(cmbSetPrinterPaper);
    cmbZamanSefaresh = new QComboBox;
    cmbZamanSefaresh->setObjectName(lit(u"cmbZamanSefaresh"));
    ui::wordsBox(cmbZamanSefaresh, 255);
    cmbZamanSefaresh->addItems(texts::kMealTimes);
    ui::showStored(cmbZamanSefaresh, {});
    lblDate = new QLabel;
    lblDate->setObjectName(lit(u"lblDate"));
    lblSabtNumSefaresh = new QLabel;
    lblSabtNumSefaresh->setObjectName(lit(u"lblSabtNumSefaresh"));
    cmdViewFactor = button(texts::kCapInvoices, "cmdViewFactor");
    connect(cmdViewFactor, &QPushButton::clicked, this, run(" cmdViewFactor_Click ", &FrmTablet600New::openInvoiceManager));
    cmdExit = button({}, "cmdExit");
    cmdExit->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
    const auto labelled = [bottom](const QString &caption, QWidget *w) {
        auto *box = new QVBoxLayout;
        box->addWidget(new QLabel(caption));
        box->addWidget(w);
        bottom->addLayout(box);
    };
    labelled(texts::kCapWorkGroup, cmbSetPrinterPaper);
    labelled(texts::kCapMealTime, cmbZamanSefaresh);
    labelled(texts::kCapDate, lblDate);
    labelled(texts::kCapNumber, lblSabtNumSefaresh);
    bottom->addWidget(cmdViewFactor);
    bottom->addWidget(cmdExit);
    order->addLayout(bottom);
    body->addLayout(order, 2);
    root->addLayout(body, 1);

    for (QWidget *w : {static_cast<QWidget *>(cmbSabtCode), static_cast<QWidget *>(cmbSabtName),
                       static_cast<QWidget *>(TedadNafarServise), static_cast<QWidget *>(cmbSabtNumMiz)})
        w->installEventFilter(this);
    // An editable combo box has an inner line edit that can receive events of its own, so both
    // objects are watched and eventFilter() accepts either. lineEdit() is null for a combo box
    // that is not editable, so these calls must come after the boxes have been set up.
    TedadNafarServise->lineEdit()->installEventFilter(this);
    cmbSabtNumMiz->lineEdit()->installEventFilter(this);
    connect(cmdMoshtarek, &QPushButton::clicked, this, [this] {
        // The register in picker mode hands back the chosen subscription number.
        QWidget *picker = ui::ScreenRegistry::instance().create(lit(u"frmMoshtari"), m_session, this, QVariantMap{{lit(u"CustomerPickMode"), -1}});
        qint64 code = 0;
        if (auto *dialog = qobject_cast<QDialog *>(picker)) {
            dialog->exec();
            code = dialog->property("PickedCustomerCode").toLongLong();
        }
        delete picker;
        // Putting the code in the box does not look the customer up. That happens in eventFilter()
        // when the focus leaves the box, the same way as for a typed code, hence the focus set
        // here.
        cmbSabtCode->setText(QString::number(code));
        cmbSabtCode->setFocus();
    });
}

// Two work groups and twelve categories at most get a button, taken in the order the lists come
// in. Further work groups can still be chosen in cmbSetPrinterPaper, which receives the whole
// list.
void FrmTablet600New::loadLists()
{
    const QStringList groups = m_orders.workGroups();
    // A button without a work group or category keeps its place but offers nothing to touch.
    for (int i = 0; i < 2; ++i) {
        m_groupNames[i] = i < groups.size() ? groups[i] : QString();
        cmdGroup[i]->setText(ui::touchCaption(cmdGroup[i], m_groupNames[i]));
        cmdGroup[i]->setEnabled(i < groups.size());
    }
    cmbSetPrinterPaper->addItems(groups);
    // Qt makes the first entry current when items are added to an empty combo box. Setting -1
    // undoes that, so no work group is chosen unless a remembered one is shown further down.
    cmbSetPrinterPaper->setCurrentIndex(-1);
    // The menu is refreshed here and again in showStoredAfterRefusal(), not at each press. Between
    // the two, the item list and the line prices work from what was read last.
    m_menu = std::make_unique<MenuLookup>(m_session.main());
    m_menu->refresh();
    const QStringList categories = m_orders.categories();
    for (int i = 0; i < 12; ++i) {
        m_categoryNames[i] = i < categories.size() ? categories[i] : QString();
        cmdDaste[i]->setText(ui::touchCaption(cmdDaste[i], m_categoryNames[i]));
        cmdDaste[i]->setEnabled(i < categories.size());
    }
    const QStringList tables = m_orders.tables();
    GridMiz->setRowCount(int(tables.size()));
    for (int i = 0; i < tables.size(); ++i)
        setCell(GridMiz, i, 0, tables[i]);
    cmbSabtNumMiz->addItems(tables);
    ui::showStored(cmbSabtNumMiz, {});
    const QString remembered = m_orders.rememberedWorkGroup();
    if (!remembered.isEmpty())
        ui::showStored(cmbSetPrinterPaper, remembered);
    DescSefareshSub->addItems(m_orders.notePhrases());
    // One setting decides both whether the stock column is visible and whether fillItemList() asks
    // for stock figures at all, so a hidden column costs no query.
    m_showStock = m_session.settings.flag(lit(u"chk01"));
    GridDaste1->setColumnHidden(ItemRemaining, !m_showStock);
    m_draft.settings = TotalsSettings::fromCache(m_session.settings);
}

// ---------------------------------------------------------------- menu

void FrmTablet600New::pressCategory(int slot)
{
    if (slot < 1 || slot > 12)
        return;
    const QString category = m_categoryNames[slot - 1];
    ui::guarded(ui::kBlankLabel, [&] {
        // Tested before anything changes: an empty category leaves the former item list on screen
        // and m_category as it was.
        if (m_menu->categoryItems(category).isEmpty()) {
            ui::Messages::warning(texts::kEmptyCategory);
            return;
        }
        m_category = category;
        fillItemList(category);
    });
}

void FrmTablet600New::fillItemList(const QString &category)
{
    const QVector<MenuItemRow> items = m_menu->categoryItems(category);
    GridDaste1->setVisible(!items.isEmpty());
    GridDaste1->setRowCount(int(items.size()));
    // The codes are gathered first so that the stock is asked for the whole list in one call
    // instead of once per row.
    QVector<qint32> codes;
    for (const MenuItemRow &item : items)
        codes << item.code;
    // What can still be sold, as the stock reckons it.
    const QHash<qint32, double> left = m_showStock
        ? StockRemaining::of(m_session.main(), codes, m_session.workingDate, m_session.fiscalYear.toInt())
        : QHash<qint32, double>{};
    for (int r = 0; r < items.size(); ++r) {
        setCell(GridDaste1, r, ItemCode, QString::number(items[r].code));
        setCell(GridDaste1, r, ItemName, items[r].name);
        setCell(GridDaste1, r, ItemPrice, formatGroupedZero(items[r].salePrice));
        // contains() separates an item without a stock figure, which shows a blank, from one whose
        // figure is 0. value() alone would return 0 for both.
        setCell(GridDaste1, r, ItemRemaining, left.contains(items[r].code) ? StockRemaining::text(left.value(items[r].code)) : QString());
    }
}

void FrmTablet600New::closeEvent(QCloseEvent *event)
{
    // A new order asks once anything is typed into it: a line, a customer or a table.
    const bool typed = m_draft.hasItems() || !cmbSabtCode->text().trimmed().isEmpty() || !cmbSabtName->text().trimmed().isEmpty()
                       || !cmbSabtNumMiz->currentText().trimmed().isEmpty();
    // A null pointer means that nothing needs asking. A new order with just a table chosen asks,
    // an untouched new order closes at once, and an edit asks even when nothing was changed.
    const QString *ask = m_mode == Mode::Edit            ? &texts::kAskUndoEdit
                         : m_mode == Mode::New && typed ? &texts::kAskUndoNew
                                                        : nullptr;
    if (ask && !ui::Messages::question(*ask)) {
        // Close events arrive accepted, so returning is not enough: ignoring the event is what
        // keeps the window open.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// Returns true when nothing would be lost or the user agrees to lose it. The New button needs no
// such question, since it is disabled while an order is open.
bool FrmTablet600New::mayStartNewOver() const
{
    // F2 runs New whether its button is enabled or not; New keeps the header
    // and drops the lines, or the invoice being edited.
    const QString *ask = m_mode == Mode::Edit                        ? &texts::kAskUndoEdit
                         : m_mode == Mode::New && m_draft.hasItems() ? &texts::kAskUndoNew
                                                                     : nullptr;
    return !ask || ui::Messages::question(*ask);
}

void FrmTablet600New::touchItem(int row)
{
    // With no order open, a touch on the list is dropped without a message, and the draft stays as
    // it is.
    if (row < 1 || row > GridDaste1->rowCount() || m_mode == Mode::None)
        return;
    ui::guarded(ui::kBlankLabel, [&] {
        const qint32 code = GridDaste1->item(row - 1, ItemCode)->text().toInt(); // a stored code the category press wrote
        const MenuItemRow *item = m_menu->item(code);
        // The refusal leaves before addItem(), so an item that is gone from the menu adds no
        // half-filled line.
        if (!item)
            throw UserRefusal(orders::texts::kWrongCode); // taken off the menu since the list was read
        m_draft.pricing.subscriptionCode = cmbSabtCode->text();
        const int line = m_draft.addItem(*item);
        recalculate();
        openQuantityEditor(line + 1);
    });
}

// ---------------------------------------------------------------- lines

void FrmTablet600New::recalculate()
{
    // save() reads this value back as the code that the figures on screen were priced for, so it
    // has to be renewed at each recalculation and not just at a customer lookup.
    m_draft.pricing.subscriptionCode = cmbSabtCode->text();
    // The customer in the code box and his contract are read at every
    // recalculation, as the save prices them: a code changed since the last
    // lookup, or a contract closed meanwhile, prices the next change.
    CustomerPrices customer = customerPrices(m_session.main(), cmbSabtCode->text());
    m_draft.customerOwnPrice = customer.ownPrice;
    m_draft.contractPrices = std::move(customer.contract);
    // An empty snapshot stands in when no menu was loaded. The redraw comes last, because the
    // cells and the total are read from the freshly priced draft.
    m_draft.recalculate(m_menu ? m_menu->snapshot() : MenuSnapshot{});
    showLines();
}

// Draws one row per draft line in the same order, which is what lets the other methods use a grid
// row as a line index. The row count is set first, so rows left over from a longer order
// disappear.
void FrmTablet600New::showLines()
{
    const QVector<OrderLine> &lines = m_draft.lines();
    GridMaster->setRowCount(int(lines.size()));
    for (int r = 0; r < lines.size(); ++r) {
        const OrderLine &l = lines[r];
        setCell(GridMaster, r, ColCode, l.isEmpty() ? QString() : QString::number(l.code));
        setCell(GridMaster, r, ColName, l.name);
        // A line without an item and with quantity 0 shows a blank. If a quantity has been typed
        // on such a line it is shown, and a line with an item shows its quantity even when that is
        // 0.
        setCell(GridMaster, r, ColQuantity, l.isEmpty() && l.quantity == 0 ? QString() : plainNumber(l.quantity));
        setCell(GridMaster, r, ColUnitPrice, l.isEmpty() ? QString() : formatGroupedZero(l.unitPrice));
        setCell(GridMaster, r, ColTotal, formatGroupedZero(l.amount));
        setCell(GridMaster, r, ColNote, l.note);
    }
    txtSabtBaghi->setText(formatGrouped(m_draft.totals().amounts.linesTotal));
}

// row counts from 1 and must name a line that showLines() has already drawn, because both its cell
// and its draft line are read here. The current row and column are set first, since
// quantityTyped() uses them to decide where a figure goes.
void FrmTablet600New::openQuantityEditor(int row)
{
    m_currentRow = row;
    m_currentColumn = ColQuantity;
    GridMaster->setCurrentCell(row - 1, ColQuantity);
    const QRect cell = GridMaster->visualRect(GridMaster->model()->index(row - 1, ColQuantity));
    txtGrid->setGeometry(cell.adjusted(-1, -1, 1, 1));
    {
        // Showing the stored quantity is not typing. Without the blocker, setText() would run
        // quantityTyped() and price the order again just for opening the box.
        const QSignalBlocker quiet(txtGrid);
        txtGrid->setText(GridMaster->item(row - 1, ColQuantity)->text());
    }
    // Hands over the quantity to go back to if the coming text is refused, together with the text
    // the box starts from. It must follow setText(), because it reads the box.
    m_typing.open(m_draft.lines()[row - 1].quantity, txtGrid->text());
    DescSefareshSub->hide();
    txtGrid->show();
    txtGrid->raise();
    txtGrid->setFocus();
    txtGrid->selectAll();
    // Reset by hand as well, since a box that already has the focus gets no new FocusIn to do it.
    // The first keypad digit therefore replaces the figure instead of being added to it.
    m_keypadAppend = false;
}

// row and column count from 0 here, as the grid's signal gives them. A press on any column but the
// note's opens the quantity, so touching the name or the total is enough to change a count.
void FrmTablet600New::touchLine(int row, int column)
{
    if (m_mode == Mode::None || row < 0)
        return;
    if (column != ColNote) {
        openQuantityEditor(row + 1);
        return;
    }
    // Row and column are set before the box gets its text. The text change runs the note handler
    // at once, and with the old row still in place the new line's note would be written over the
    // note of the line touched before.
    m_currentRow = row + 1;
    m_currentColumn = ColNote;
    const QRect cell = GridMaster->visualRect(GridMaster->model()->index(row, ColNote));
    DescSefareshSub->setGeometry(cell.x(), cell.y(), cell.width(), DescSefareshSub->sizeHint().height());
    DescSefareshSub->setCurrentText(GridMaster->item(row, ColNote)->text());
    DescSefareshSub->show();
    DescSefareshSub->raise();
    DescSefareshSub->setFocus();
}

void FrmTablet600New::quantityTyped(const QString &text, bool done)
{
    // Changes of the box that belong to no line are ignored: another column is being edited,
    // m_currentRow is 0, or the line has been removed meanwhile.
    if (m_currentColumn != ColQuantity || m_currentRow < 1 || m_currentRow > m_draft.lines().size())
        return;
    // The line takes what reads as a quantity as it is typed; a refusal
    // (at once for "-1", at Enter for a scan's digits) brings back the
    // quantity the line had before the text was begun.
    const LineQuantityTyping::Step step = m_typing.typed(text, done);
    // The quantity and the refusal are tested separately, so a step may carry either one or
    // neither. As a figure is taken while it is typed, entering 12 first sets the line to 1 and
    // prices it, then sets it to 12 and prices it again.
    if (step.quantity) {
        m_draft.setQuantity(m_currentRow - 1, *step.quantity);
        recalculate();
    }
    if (step.refusal.isEmpty())
        return;
    {
        // The former quantity is put back silently; otherwise it would count as typed text and
        // call this method again from within itself.
        const QSignalBlocker quiet(txtGrid);
        txtGrid->setText(plainNumber(m_typing.former()));
    }
    ui::Messages::refuse(step.refusal);
}

void FrmTablet600New::deleteLine()
{
    if (m_mode == Mode::None) {
        ui::Messages::warning(texts::kOpenOrderFirst);
        return;
    }
    txtGrid->hide();
    // The grid's current row comes first. m_currentRow, counted from 1, stands in when the grid
    // has no current cell, hence the - 1.
    const int row = GridMaster->currentRow() >= 0 ? GridMaster->currentRow() : m_currentRow - 1;
    m_draft.removeLine(row);
    recalculate();
    // Keeps the row within the lines that are left. If the third line goes (row = 2) and two
    // remain, min(3, 2) gives 2, the new last line; with none left it becomes 0, which
    // quantityTyped() ignores.
    m_currentRow = std::min(row + 1, int(m_draft.lines().size()));
}

void FrmTablet600New::plusOne()
{
    // Works when the quantity box was the last of the keypad's boxes to be left, which is how
    // pressing this button usually finds it. After the code or persons box the press does nothing.
    if (m_keypadTarget != LineQuantity)
        return;
    // A quantity the box refuses is said so, naming it: no step is taken from it.
    txtGrid->setText(plainNumber(ui::readBox(txtGrid) + 1));
    // A press is a whole quantity: one past the bound is refused at once.
    quantityTyped(txtGrid->text(), true);
}

void FrmTablet600New::minusOne()
{
    if (m_keypadTarget != LineQuantity)
        return;
    const double n = ui::readBox(txtGrid);
    // Stops at 1: from 3, the presses give 2 and 1, and after that nothing changes, so a line is
    // removed by deleteLine() and not by counting down. setText() passes the new figure to the
    // line through textChanged.
    if (n > 1)
        txtGrid->setText(plainNumber(n - 1));
}

// ---------------------------------------------------------------- keypad

void FrmTablet600New::typeIntoTarget(const QString &digit)
{
    // The box meant is the one the focus left last, not the one that has it now, because pressing
    // a keypad button moves the focus to that button.
    QLineEdit *target = m_keypadTarget == LineQuantity ? txtGrid
        : m_keypadTarget == SubscriptionCode          ? cmbSabtCode
        : m_keypadTarget == Persons                   ? TedadNafarServise->lineEdit()
                                                      : nullptr;
    if (!target)
        return;
    // The first digit replaces what the box holds and the following ones are appended. With 7 in
    // the box, pressing 1 and then 2 gives 1 and then 12.
    if (m_keypadAppend) {
        target->setText(target->text() + digit);
    } else {
        m_keypadAppend = true;
        target->setText(digit);
    }
}

void FrmTablet600New::pressDigit(int digit) { typeIntoTarget(QString::number(digit)); }

// A point needs a digit before it, because the append flag is not set until one has been pressed.
// Pressing 1, the point and 5 gives 1.5.
void FrmTablet600New::pressPoint()
{
    // One point at most: a quantity stays a number.
    if (m_keypadTarget == LineQuantity && m_keypadAppend && !txtGrid->text().contains(QLatin1Char('.')))
        txtGrid->setText(txtGrid->text() + QLatin1Char('.'));
}

// For the code box Enter starts the lookup. A quantity or a count of persons needs nothing here,
// since its digits are already in the box.
void FrmTablet600New::pressEnter()
{
    if (m_keypadTarget == SubscriptionCode)
        ui::guarded(ui::kBlankLabel, [this] { lookUpCustomer(); });
}

// ---------------------------------------------------------------- header

void FrmTablet600New::lookUpCustomer()
{
    // Cleared first, so an empty code leaves no own-price setting behind from the customer before.
    m_draft.customerOwnPrice = false;
    if (cmbSabtCode->text().isEmpty())
        return;
    // The id of the invoice being edited goes along with the code, and 0 for a new order, so the
    // lookup can tell the two cases apart.
    const qint64 edited = m_mode == Mode::Edit && m_editing ? m_editing->record.header.id : 0;
    const TabletCustomer found = m_orders.lookUpCustomer(cmbSabtCode->text(), lblDate->text(), edited);
    lblMsg->setText(found.message);
    m_lookedUp.reset();
    // An unknown code empties both boxes, while the message set above stays to say why. m_lookedUp
    // is already reset by then, so a save cannot carry the former customer's version.
    if (!found.customer) {
        cmbSabtCode->clear();
        cmbSabtName->clear();
        return;
    }
    // The code is kept beside the version read for it, because the box may be changed afterwards;
    // save() passes the version on only if the two still belong together.
    m_lookedUpCode = cmbSabtCode->text();
    m_lookedUp = found.customer->version;
    cmbSabtName->setText(found.customer->name);
    m_draft.customerOwnPrice = found.customer->ownPrice;
    // Marks the code as already dealt with, so that leaving or pressing the box does not look the
    // same customer up again.
    ui::markShown(cmbSabtCode);
}

void FrmTablet600New::pickTable(int row)
{
    // The tables grid itself is not disabled with the header, so the box's state is what tells
    // whether a table may be chosen now.
    if (!cmbSabtNumMiz->isEnabled() || row < 1 || row > GridMiz->rowCount())
        return;
    cmbSabtNumMiz->setCurrentText(GridMiz->item(row - 1, 0)->text());
}

void FrmTablet600New::pickMealTime(int row)
{
    if (row >= 1 && row <= texts::kMealTimes.size())
        cmbZamanSefaresh->setCurrentText(texts::kMealTimes[row - 1]);
}

void FrmTablet600New::setHeaderEnabled(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(cmbSabtCode), static_cast<QWidget *>(cmdMoshtarek),
                       static_cast<QWidget *>(cmbSabtName), static_cast<QWidget *>(TedadNafarServise),
                       static_cast<QWidget *>(cmbSabtNumMiz)})
        w->setEnabled(on);
    // The loop has just switched this button on with the others. It is set once more so that it
    // stays off where no customer register screen exists.
    cmdMoshtarek->setEnabled(on && ui::ScreenRegistry::instance().has(lit(u"frmMoshtari")));
}

void FrmTablet600New::clearHeader()
{
    lblMsg->clear();
    cmbSabtCode->clear();
    ui::forgetShown(cmbSabtCode);
    cmbSabtName->clear();
    // The version belongs to the code just cleared. Kept, it could go along with an order for
    // someone else.
    m_lookedUp.reset();
    ui::showStored(cmbSabtNumMiz, {});
    ui::showStored(TedadNafarServise, lit(u"0"));
}

// Collects the header as it stands in the boxes at the moment of the call. The time is the clock's
// at that moment, so it is the time of saving and not of opening the order, while the date is the
// one shown on screen.
OrderHeader FrmTablet600New::headerFromBoxes() const
{
    OrderHeader h;
    h.date = lblDate->text();
    h.time = QTime::currentTime().toString(lit(u"hh:mm:ss"));
    h.subscriptionCode = cmbSabtCode->text();
    h.customerName = cmbSabtName->text();
    h.table = cmbSabtNumMiz->currentText();
    h.mealTime = cmbZamanSefaresh->currentText();
    // A count still in its box counts: refused at the save, in the box.
    h.persons = ui::readBox(TedadNafarServise->lineEdit());
    return h;
}

// ---------------------------------------------------------------- commands

void FrmTablet600New::setButtons(bool newOn, bool editOn, bool saveOn, bool correctionOn, bool undoOn)
{
    cmdNew->setEnabled(newOn);
    cmdEdit->setEnabled(editOn);
    cmdSabt->setEnabled(saveOn);
    cmdEslahi->setEnabled(correctionOn);
    cmdUndo->setEnabled(undoOn);
}

// Drops the lines and both stored invoices (m_editing, m_picked) but leaves the header boxes
// alone, so a table already chosen carries over. m_currentId is kept too, which is what lets Edit
// reach the last invoice.
void FrmTablet600New::newOrder()
{
    m_draft.clear();
    m_editing.reset();
    m_picked.reset();
    showLines();
    lblDate->setText(m_session.workingDate);
    {
        // The 0 is a starting figure for the box and not a typed quantity, so the signal is held
        // back.
        const QSignalBlocker quiet(txtGrid);
        txtGrid->setText(lit(u"0"));
    }
    txtGrid->hide();
    setHeaderEnabled(true);
    m_mode = Mode::New;
    // Edit stays at hand for the invoice saved last (or picked), which the
    // save's fresh order would otherwise hide behind a disabled button.
    setButtons(false, m_currentId > 0, true, false, true);
}

// A No to the question leaves everything as it was. Giving up a new order empties the draft and
// the header, while giving up an edit skips that part. Both paths end in mode None with the header
// locked, and Edit stays available if there is an invoice id.
void FrmTablet600New::undo()
{
    if (m_mode == Mode::Edit) {
        if (!ui::Messages::question(texts::kAskUndoEdit))
            return;
    } else if (m_mode == Mode::New) {
        if (!ui::Messages::question(texts::kAskUndoNew))
            return;
        m_draft.clear();
        showLines();
        clearHeader();
    }
    txtGrid->hide();
    DescSefareshSub->hide();
    m_mode = Mode::None;
    m_editing.reset();
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(m_currentId > 0);
    cmdSabt->setEnabled(false);
    cmdEslahi->setEnabled(false);
    cmdUndo->setEnabled(false);
    setHeaderEnabled(false);
}

void FrmTablet600New::save()
{
    TabletSave request;
    request.record = m_draft.record(headerFromBoxes());
    // What the screen shows: the order priced for the code of its last
    // recalculation, at the payable on screen. The store prices it again for
    // the code in the box and refuses other figures; the screen then shows
    // them, and the next save stores what was seen.
    if (m_mode != Mode::None) {
        const QString pricedFor = m_draft.pricing.subscriptionCode;
        std::optional<db::Loaded> customer;
        // The customer's version is sent only when it was read for the same code that priced the
        // figures. If the code was changed without a new lookup, customer stays empty and the
        // version of someone else is not passed on.
        if (m_lookedUp && typedCode(m_lookedUpCode) == typedCode(pricedFor))
            customer = m_lookedUp;
        request.record.shown = ShownFigures{pricedFor, m_draft.totals().amounts.payable, customer};
    }
    request.workGroup = cmbSetPrinterPaper->currentText();
    // This points into m_editing and does not copy it, so m_editing must not be reset before
    // m_orders has finished with the request.
    request.editing = m_mode == Mode::Edit && m_editing ? &*m_editing : nullptr;
    request.correction = m_correctionMode;
    // The customer's entries an edit no longer carries, said once it is stored.
    QString reopened;
    if (m_mode == Mode::None) {
        // Nothing open: only the checks, then the invoice shown is printed again.
        if (const auto why = m_orders.refusal(request)) {
            lblMsg->setText(*why);
            return;
        }
    } else {
        try {
            const TabletSaved saved = m_orders.save(request);
            reopened = reopenedNotice(saved.result.reopened);
            m_currentId = saved.result.id;
            m_lastCorrection = saved.result.correction;
            lblSabtNumSefaresh->setText(QString::number(saved.result.number));
        } catch (const UserRefusal &refusal) {
            lblMsg->setText(refusal.text());
            // These three refusals mean that what the screen shows is out of date, so it is
            // brought up to date. After another refusal the order stays open as it is, with the
            // reason in lblMsg, and can be corrected and saved again.
            if (refusal.text() == orders::texts::kChangedElsewhere || refusal.text() == orders::texts::kCodeNotLookedUp
                || refusal.text() == orders::texts::kCustomerChanged)
                showStoredAfterRefusal(refusal.text());
            return;
        }
    }
    m_mode = Mode::None;
    m_editing.reset();
    // Printing relies on m_currentId and m_lastCorrection from the save above and on
    // m_correctionMode, so the flag is cleared after it and not before. With nothing open, the
    // invoice shown is printed from its existing id.
    printInvoice();
    txtGrid->hide();
    m_correctionMode = false;
    // The next order is nobody's until its own customer is entered; the
    // table, persons and meal time stay for it.
    cmbSabtCode->clear();
    cmbSabtName->clear();
    m_lookedUp.reset();
    m_draft.customerOwnPrice = false;
    newOrder();
    // Written last, so the notice replaces a message that printInvoice() may have left in the same
    // label.
    if (!reopened.isEmpty())
        lblMsg->setText(reopened);
}

// Renews the screen after a save was refused for outdated data, in three cases: the customer is
// out of date, the edited invoice was changed elsewhere, or a new order has to be priced again.
// Nothing is saved here; the user sees the new figures and saves again.
void FrmTablet600New::showStoredAfterRefusal(const QString &refusal)
{
    if (refusal != orders::texts::kChangedElsewhere) {
        // The customer in the code box as the register holds him now, and
        // the order priced for him.
        lookUpCustomer();
        // The menu is refreshed before recalculate(), which prices from its snapshot; the other
        // way round, the order would be priced from the old menu once more.
        if (m_menu)
            m_menu->refresh();
        recalculate();
        // lookUpCustomer() may have replaced the refusal with a message of its own, which is kept.
        // The text here fills the label when the lookup left it empty.
        if (lblMsg->text().isEmpty())
            lblMsg->setText(refusal == orders::texts::kCustomerChanged ? refusal : orders::texts::kRepricedForCode);
        return;
    }
    if (m_mode == Mode::Edit && m_editing) {
        // The stale edit ends; the invoice is shown as stored now.
        const qint64 id = m_editing->record.header.id;
        // The id was copied out above because the reset destroys the order it came from. The mode
        // goes back to None first, so the invoice is just shown, and a new Edit is needed to
        // change it.
        m_mode = Mode::None;
        m_editing.reset();
        txtGrid->hide();
        setButtons(true, true, false, false, false);
        setHeaderEnabled(false);
        if (const auto now = OrderStore(m_session).load(id))
            showInvoice(*now);
        return;
    }
    // A new order: priced again from the menu as it is now.
    if (m_menu)
        m_menu->refresh();
    recalculate();
}

void FrmTablet600New::edit()
{
    // The invoice picked and shown is opened as shown; the one saved last,
    // which the screen no longer shows, as it is stored.
    const bool picked = m_picked && m_picked->record.header.id == m_currentId && !lblSabtNumSefaresh->text().isEmpty();
    // openForEdit() answers with either the reason for a refusal as text or the stored order. With
    // no invoice number on screen the id passed is 0, which stands for no invoice.
    const auto opened = picked ? m_orders.openForEdit(*m_picked)
                               : m_orders.openForEdit(lblSabtNumSefaresh->text().isEmpty() ? 0 : m_currentId);
    if (const QString *why = std::get_if<QString>(&opened)) {
        ui::Messages::warning(*why);
        // Changed elsewhere: shown as stored now; the next Edit opens that.
        if (picked && *why == orders::texts::kChangedElsewhere)
            chooseInvoice(m_currentId);
        return;
    }
    m_picked.reset();
    // The mode changes after the invoice has been shown, so an error while showing it does not
    // leave the form in Edit without its order. m_editing keeps the order as it was opened, which
    // save() sends along as the state the edit began from.
    showInvoice(std::get<StoredOrder>(opened));
    m_editing = std::get<StoredOrder>(opened);
    m_mode = Mode::Edit;
    setButtons(false, false, true, true, true);
    setHeaderEnabled(true);
    // The quantity editor holds the last line's own quantity, so the keypad
    // and the plus and minus keys go on from it, not from an earlier order's.
    if (!m_draft.lines().isEmpty() && !m_draft.lines().last().isEmpty()) {
        openQuantityEditor(int(m_draft.lines().size()));
        m_keypadTarget = LineQuantity;
    }
}

// Puts a stored invoice into the draft and the boxes without changing the mode; edit(),
// chooseInvoice() and the refusal handling share it. An invoice stored with code 0 is shown with
// an empty code box.
void FrmTablet600New::showInvoice(const StoredOrder &order)
{
    const OrderHeader &h = order.record.header;
    m_currentId = h.id;
    m_draft.setLines(order.record.lines);
    // Shown and edited at the prices it was stored with.
    m_draft.pricedAt = pricedAtOf(m_draft.policy().totals, order.row, order.record.lines, m_draft.settings);
    m_draft.customerOwnPrice = false;
    lblSabtNumSefaresh->setText(QString::number(h.number));
    lblDate->setText(h.date);
    cmbSabtCode->setText(h.subscriptionCode == lit(u"0") ? QString() : h.subscriptionCode);
    // The stored name and code belong together, so the code is marked as shown and merely passing
    // through the box does not start a lookup.
    ui::markShown(cmbSabtCode);
    cmbSabtName->setText(h.customerName);
    ui::showStored(cmbSabtNumMiz, h.table);
    ui::showStored(TedadNafarServise, plainNumber(h.persons));
    ui::showStored(cmbZamanSefaresh, h.mealTime);
    // Comes last because it takes the customer's code from the box filled above; run earlier, it
    // would price the invoice for whoever was in the box before.
    recalculate();
}

void FrmTablet600New::correction()
{
    if (m_mode != Mode::Edit) {
        ui::Messages::warning(texts::kCorrectionOnlyInEdit);
        m_correctionMode = false;
        return;
    }
    // The flag must be set before save(), which copies it into the request and later prints by it.
    m_correctionMode = true;
    save();
}

void FrmTablet600New::openInvoiceManager()
{
    QWidget *manager = ui::ScreenRegistry::instance().create(lit(u"frmViewFactor"), m_session, this);
    auto *dialog = qobject_cast<QDialog *>(manager);
    // The cast fails for a null pointer as well as for a screen that is not a dialog; deleting a
    // null pointer does nothing, so one branch covers both.
    if (!dialog) {
        delete manager;
        return;
    }
    dialog->exec();
    // The choice is read before the dialog is deleted. A dialog closed without setting the
    // property gives 0, and then the screen stays as it is.
    const qint64 picked = dialog->property("SelectedFactorId").toLongLong();
    delete dialog;
    if (picked > 0)
        chooseInvoice(picked);
}

void FrmTablet600New::chooseInvoice(qint64 id)
{
    // Shown, not yet opened: Edit opens it as shown, or shows it as stored
    // when another workstation changed it since.
    if (m_mode != Mode::None)
        return;
    OrderStore store(m_session);
    // The order is kept as it was loaded, so edit() can hand over exactly what the user saw. If
    // nothing is found the screen does not change.
    m_picked = store.load(id);
    if (m_picked) {
        showInvoice(*m_picked);
        cmdEdit->setEnabled(true);
    }
}

void FrmTablet600New::printInvoice()
{
    if (m_currentId <= 0)
        return;
    InvoicePrint what;
    what.orderId = m_currentId;
    what.workGroup = cmbSetPrinterPaper->currentText();
    what.fromSave = true;
    what.correction = m_correctionMode;
    if (m_correctionMode)
        what.correctionLines = m_lastCorrection;
    app::settings::ReportLayoutPrinter engine;
    // m_printOutput takes the place of the local printer engine when it is set, so the caller who
    // sets it receives the print instead. An empty answer means there is nothing to report.
    const QString why = m_orders.print(what, m_printOutput ? *m_printOutput : engine);
    if (!why.isEmpty())
        lblMsg->setText(why);
}

void FrmTablet600New::pressWorkGroup(int slot)
{
    if (slot < 1 || slot > 2)
        return;
    // The work group is chosen first because save() and printInvoice() both read it from this box.
    // One press therefore finishes an open order, or prints the invoice shown when none is open.
    cmbSetPrinterPaper->setCurrentIndex(cmbSetPrinterPaper->findText(m_groupNames[slot - 1]));
    if (m_mode != Mode::None)
        save();
    else
        printInvoice();
}

// Shared by keyPressEvent() and eventFilter(). A key works whether or not its button is enabled,
// so the commands have to look at the mode themselves.
void FrmTablet600New::runKey(int qtKey)
{
    ui::guarded(ui::kBlankLabel, [&] {
        switch (qtKey) {
        case Qt::Key_F2:
            if (mayStartNewOver())
                newOrder();
            break;
        case Qt::Key_F3: edit(); break;
        case Qt::Key_F4: save(); break;
        case Qt::Key_F5: undo(); break;
        case Qt::Key_F11: correction(); break;
        case Qt::Key_F12: printInvoice(); break;
        default: break;
        }
    });
}

void FrmTablet600New::keyPressEvent(QKeyEvent *event)
{
    runKey(event->key());
    QWidget::keyPressEvent(event);
}

bool FrmTablet600New::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (watched == GridMaster) {
            // With no order open, a key press in the lines grid ends here with the warning,
            // function keys included, and reaches neither the grid nor runKey().
            if (m_mode == Mode::None) {
                ui::Messages::warning(texts::kOpenOrderFirst);
                return true;
            }
            // The key still goes on to the grid afterwards and may travel up to the form. F8 has
            // no case in runKey(), so a line is not deleted twice.
            if (key == Qt::Key_F8)
                deleteLine();
            else
                recalculate();
        } else if (watched == GridDaste1 || watched == txtGrid || watched == DescSefareshSub) {
            // Reported as handled, because a function key passed on could travel up to
            // keyPressEvent() and run its command a second time.
            if (key >= Qt::Key_F1 && key <= Qt::Key_F12) {
                runKey(key);
                return true;
            }
        }
    } else if (event->type() == QEvent::FocusIn) {
        // Entering a box starts a new figure: the next keypad digit replaces the content.
        if (watched == txtGrid || watched == cmbSabtCode || watched == cmbSabtName || watched == TedadNafarServise
            || watched == TedadNafarServise->lineEdit() || watched == cmbSabtNumMiz || watched == cmbSabtNumMiz->lineEdit())
            m_keypadAppend = false;
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == txtGrid) {
            m_keypadTarget = LineQuantity;
        } else if (watched == cmbSabtCode) {
            m_keypadTarget = SubscriptionCode;
            cmbSabtCode->setStyleSheet({});
            // A code is looked up when it is left, unless it is empty or still the one last marked
            // as shown. Tabbing through the header of a loaded invoice thus keeps its stored name.
            if (!cmbSabtCode->text().isEmpty() && !ui::leftAsShown(cmbSabtCode))
                ui::guarded(ui::kBlankLabel, [this] { lookUpCustomer(); });
        } else if (watched == TedadNafarServise->lineEdit() || watched == TedadNafarServise) {
            // Leaving the persons box gives a code that has not been looked up yet a second
            // chance, under the same two conditions as above.
            m_keypadTarget = Persons;
            cmbSabtCode->setStyleSheet({});
            if (!cmbSabtCode->text().isEmpty() && !ui::leftAsShown(cmbSabtCode))
                ui::guarded(ui::kBlankLabel, [this] { lookUpCustomer(); });
        }
    } else if (event->type() == QEvent::MouseButtonPress && watched == cmbSabtCode && !ui::leftAsShown(cmbSabtCode)) {
        // A code the invoice or the last lookup shows is looked up no more:
        // its name and prices stay as loaded.
        ui::guarded(ui::kBlankLabel, [this] { lookUpCustomer(); });
    }
    // Events not consumed above continue as usual, so the boxes keep their normal handling of
    // focus and keys.
    return QWidget::eventFilter(watched, event);
}

} // namespace tarvelo::orders::tablet
