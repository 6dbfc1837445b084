/*
 * Runs the entry form for warehouse documents of one kind, with a report tab and a list tab beside
 * it. Toolbar keys arrive in buttonClick(), which moves the form between the states Empty, View,
 * New and Edit; setState() derives from the state what is enabled. Saving sends the cell texts to
 * DocumentService for checking and storing, then shows the document as stored. A shown document
 * carries a version stamp that edits and deletions hand back, so a change made elsewhere is
 * noticed. While m_filling is set, the grid's change handlers stay quiet.
 */
#include "stock/documents/frmAnbarAsnad.h"
#include "common/ui/StoredChoice.h"
#include <QTimer>
#include "common/db/Schema.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/text/Literal.h"
#include "common/core/Reader.h"
#include "app/definitions/GoodsPicker.h"
#include "cash/core/Expenses.h"
#include "cash/ui/Pickers.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/GridCells.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "stock/core/DocumentService.h"
#include "stock/core/DocumentStates.h"
#include "stock/core/StockTexts.h"
#include "stock/core/WarehouseSettings.h"
#include "stock/documents/DocumentReportTab.h"
#include "stock/printouts/RptSanad.h"
#include "stock/ui/FormParts.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace tarvelo::stock {

namespace {

using ui::named;

// These values are the tab indexes, so they have to follow the order of the addTab() calls in the
// constructor.
enum Tab { EntryTab, ReportTab, ListTab };

// Columns of the line grid.
enum Col { Radif, Code, Name, Unit, Quantity, Price, Amount, Desc, ColCount };

// Puts the document's id in front of the visible list columns, with no heading and width 0.
// openListRow() reads it by its key to know which document a row stands for.
const QVector<ui::GridColumn> &listColumns()
{
    static const QVector<ui::GridColumn> c = QVector<ui::GridColumn>{{QStringLiteral("IdSanad"), {}, 0}} + documentListColumns();
    return c;
}

} // namespace

// Two kinds are kept: m_kind is the one this form writes, m_shownKind that of the document on
// screen. They differ when the list opens a document of another kind, which setState() then leaves
// open to viewing and printing only.
frmAnbarAsnad::frmAnbarAsnad(Session &session, DocumentKind kind, QWidget *parent)
    : QDialog(parent), m_session(session), m_kind(kind), m_shownKind(kind)
{
    setObjectName(QStringLiteral("frmAnbarAsnad"));
    setWindowTitle(lit(u"اسناد انبار"));
    setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(this);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    outer->addWidget(SSTab1);

    auto *entry = new QWidget;
    auto *g = new QGridLayout(entry);
    tlbInfo = named(new QToolBar(entry), "tlbInfo");
    // The keys do three jobs: buttonClick() compares them, and setState() and press() find the
    // actions by them as object names. setState() uses what it finds without testing for null, so
    // a key has to be renamed in all these places together.
    addKeyedActions(tlbInfo,
                    {{"Print", lit(u"چاپ")}, {"Del", lit(u"حذف")}, {"Undo", lit(u"لغو")}, {"Update", lit(u"ثبت")},
                     {"Edit", lit(u"ويرايش")}, {"New", lit(u"جديد")}, {"View", lit(u"ديدن")}},
                    this, [this](const QString &k) { buttonClick(k); });
    tlbInfo->findChild<QAction *>(QStringLiteral("Undo"))->setToolTip(lit(u"لغو تغييرات"));
    tlbInfo->findChild<QAction *>(QStringLiteral("View"))->setToolTip(lit(u"ديدن اسناد موجود"));
    // A document being typed, lines included, is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_state == State::New || m_state == State::Edit; }, [this] { buttonClick(QStringLiteral("Undo")); }}});

    cmbAnbarName = named(new QComboBox, "cmbAnbarName");
    ui::chooseFromListOnly(cmbAnbarName);
    txtCodeAnbar = named(new QLineEdit, "txtCodeAnbar");
    // Filled from the chosen warehouse and read-only, because save() converts its text to a number
    // without any check.
    txtCodeAnbar->setReadOnly(true);
    ui::columnCodeBox(txtCodeAnbar, db::Role::Main, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtCodeAnbar")); // the warehouse chosen
    txtCodeAmel = named(new QLineEdit, "txtCodeAmel");
    ui::columnCodeBox(txtCodeAmel, db::Role::Main, QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtCodeAmel"), texts::partyCodeBox());
    cmdCodeAmel = named(new QPushButton(QStringLiteral("...")), "cmdCodeAmel");
    txtAmelSanad = named(new QLabel, "txtAmelSanad");
    txtNumberSanad = named(new QLineEdit, "txtNumberSanad");
    // It gives the document its number: a figure of the number's column, so a
    // reader's burst into it changes nothing.
    ui::numberGivingBox(txtNumberSanad, StockDocuments::numberField());
    cmdNumberSanad = named(new QPushButton(QStringLiteral("+")), "cmdNumberSanad");
    txtDateSanad = named(new QLineEdit, "txtDateSanad");
    calendar::dateBox(txtDateSanad);
    cmdDateSanad = named(new QPushButton(QStringLiteral("...")), "cmdDateSanad");
    txtDescSanad = named(new QLineEdit, "txtDescSanad");
    ui::wordsBox(txtDescSanad, db::textLength(QStringLiteral("Res_tblAnbarSanad"), QStringLiteral("txtDescSanad")));
    lblTypeSanad = named(new QLabel, "lblTypeSanad");
    txtTypeSabt = named(new QLabel, "txtTypeSabt");
    lblNewSanad = named(new QLabel, "lblNewSanad");
    lblEditSanad = named(new QLabel, "lblEditSanad");
    lblGhateeSanad = named(new QLabel, "lblGhateeSanad");
    lblSumSanad = named(new QLabel, "lblSumSanad");
    lblMojodi = named(new QLabel, "lblMojodi");
    cmdCode = named(new QPushButton(QStringLiteral("...")), "cmdCode");
    cmdKalaNew = named(new QPushButton(lit(u"تعريف كالا")), "cmdKalaNew");
    cmdHazineh = named(new QPushButton(lit(u"فرم ثبت هزينه ها")), "cmdHazineh");
    GridSanad = named(new QTableWidget, "GridSanad");
    ui::keepRowsInView(GridSanad);

    g->addWidget(tlbInfo, 0, 0, 1, 6);
    addLabelled(g, 1, 0, lit(u"نام انبار"), cmbAnbarName);
    g->addWidget(txtCodeAnbar, 1, 2);
    addLabelled(g, 1, 3, lit(u"نوع سند"), lblTypeSanad);
    addLabelled(g, 2, 0, lit(u"كد و نام عامل"), txtCodeAmel);
    g->addWidget(cmdCodeAmel, 2, 2);
    g->addWidget(txtAmelSanad, 2, 3, 1, 2);
    addLabelled(g, 3, 0, lit(u"شماره سند"), txtNumberSanad);
    g->addWidget(cmdNumberSanad, 3, 2);
    addLabelled(g, 3, 3, lit(u"نوع ثبت"), txtTypeSabt);
    addLabelled(g, 4, 0, lit(u"تاريخ سند"), txtDateSanad);
    g->addWidget(cmdDateSanad, 4, 2);
    g->addWidget(cmdKalaNew, 4, 3);
    g->addWidget(cmdHazineh, 4, 4);
    addLabelled(g, 5, 0, lit(u"توضيحات سند"), txtDescSanad, 4);
    g->addWidget(cmdCode, 6, 0);
    g->addWidget(GridSanad, 7, 0, 1, 6);
    auto *panels = new QGridLayout;
    addLabelled(panels, 0, 0, lit(u"ايجاد كننده"), lblNewSanad);
    addLabelled(panels, 0, 2, lit(u"آخرين ويرايش"), lblEditSanad);
    addLabelled(panels, 0, 4, lit(u"كاربر قطعي"), lblGhateeSanad);
    addLabelled(panels, 1, 0, lit(u"مبلغ سند"), lblSumSanad);
    panels->addWidget(new QLabel(lit(u"ريال")), 1, 2);
    addLabelled(panels, 1, 3, lit(u"موجودي انبار"), lblMojodi);
    g->addLayout(panels, 8, 0, 1, 6);
    SSTab1->addTab(entry, lit(u"ثبت اسناد انبار"));
    reportTab = named(new DocumentReportTab(session), "reportTab");
    SSTab1->addTab(reportTab, lit(u"گزارش اسناد"));

    auto *list = new QWidget;
    auto *lv = new QVBoxLayout(list);
    auto *choices = new QGridLayout;
    // The order is relied on elsewhere: both boxes below use it, listChoice() maps the index to a
    // filter or a sort order, and index 4 is tested as the date. A new field belongs in the same
    // place in all of them.
    const QStringList fields{lit(u"شماره سند"), lit(u"شرح سند"), lit(u"انبار"), lit(u"عامل سند"), lit(u"تاريخ سند")};
    cmbViewType = named(new QComboBox, "cmbViewType");
    cmbViewType->addItems({texts::kindPurchase(), texts::kindPurchaseReturn(), texts::kindConsumption(), texts::kindConsumptionReturn()});
    // The list starts with the form's own kind, though the user may choose any of the four.
    cmbViewType->setCurrentText(kind == DocumentKind::Purchase ? texts::kindPurchase() : texts::kindConsumption());
    cmbViewFilter = named(new QComboBox, "cmbViewFilter");
    cmbViewFilter->addItems(fields);
    // Index -1 means that no filter is set; listChoice() then leaves the filter and its value at
    // their defaults.
    cmbViewFilter->setCurrentIndex(-1);
    txtViewFilter = named(new QLineEdit, "txtViewFilter");
    ui::wordsBox(txtViewFilter); // the value of the field chosen
    cmbViewAnbar = named(new QComboBox, "cmbViewAnbar");
    cmbViewAnbar->hide();
    cmbViewSort = named(new QComboBox, "cmbViewSort");
    cmbViewSort->addItems(fields);
    for (QComboBox *c : {cmbViewType, cmbViewFilter, cmbViewAnbar, cmbViewSort})
        ui::chooseFromListOnly(c);
    Toolbar1 = filterToolbar("Toolbar1", this, [this](const QString &k) { listButtonClick(k); });
    lblCountView = named(new QLabel, "lblCountView");
    cmdView = named(new QPushButton(lit(u"ديدن سند")), "cmdView");
    cmdGoBack = named(new QPushButton(lit(u"بازگشت")), "cmdGoBack");
    addLabelled(choices, 0, 0, lit(u"نوع سند"), cmbViewType);
    addLabelled(choices, 0, 2, lit(u"فيلتر براساس"), cmbViewFilter);
    choices->addWidget(txtViewFilter, 0, 4);
    choices->addWidget(cmbViewAnbar, 0, 5);
    addLabelled(choices, 1, 0, lit(u"مرتب براساس"), cmbViewSort);
    choices->addWidget(Toolbar1, 1, 2);
    choices->addWidget(lblCountView, 1, 3, 1, 2);
    choices->addWidget(cmdView, 1, 5);
    choices->addWidget(cmdGoBack, 1, 6);
    lv->addLayout(choices);
    GridView = named(new QTableWidget, "GridView");
    ui::keepRowsInView(GridView);
    GridView->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cmdAccRefresh = named(new QPushButton(lit(u"بررسي وضعيت حسابداري")), "cmdAccRefresh");
    cmdAccSanad = named(new QPushButton(lit(u"صدور سند حسابداري")), "cmdAccSanad");
    connect(cmdAccRefresh, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdAccRefresh_Click "), [this] {
            const auto [text, warning] = DocumentService(m_session).accountingNumbering();
            if (warning)
                ui::Messages::warning(text);
            else
                ui::Messages::info(text);
        });
    });
    connect(cmdAccSanad, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdAccSanad_Click "), [this] { issueVoucher(); }); });
    lv->addWidget(GridView, 1);
    auto *accButtons = new QHBoxLayout;
    accButtons->addWidget(cmdAccRefresh);
    accButtons->addWidget(cmdAccSanad);
    lv->addLayout(accButtons);
    // With the list hidden the choices stay at the top.
    lv->addStretch(0);
    SSTab1->addTab(list, lit(u"انتخاب اسناد"));
    ui::setupGrid(GridView, listColumns());
    GridView->hide();
    cmdView->hide();

    // activated is sent for a choice by the user and not by setCurrentIndex(), so code that
    // changes the index has to call filterBoxKind() itself, as listButtonClick() does.
    connect(cmbViewFilter, &QComboBox::activated, this, [this](int) {
        const bool byWarehouse = cmbViewFilter->currentText() == lit(u"انبار");
        cmbViewAnbar->setVisible(byWarehouse);
        txtViewFilter->setVisible(!byWarehouse);
        filterBoxKind();
    });
    // Not refilled here but hidden, together with the button that opens a row, so that no row of
    // the former kind can be opened under the new choice.
    connect(cmbViewType, &QComboBox::activated, this, [this](int) {
        // The shown list belongs to the former kind until the next filter.
        GridView->hide();
        cmdView->hide();
    });
    connect(cmbViewSort, &QComboBox::activated, this, [this](int) { ui::guarded(QStringLiteral(" cmbViewSort_Click "), [this] { fillList(); }); });
    connect(cmdView, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdView_Click "), [this] { openListRow(); }); });
    connect(cmdGoBack, &QPushButton::clicked, this, [this] { SSTab1->setCurrentIndex(EntryTab); });

    // The headings follow the order of Col, which the cell code uses as its column index.
    GridSanad->setColumnCount(ColCount);
    GridSanad->setHorizontalHeaderLabels({lit(u"رديف"), lit(u"كد كالا"), lit(u"شرح كالا"), lit(u"واحد"), lit(u"مقدار/تعداد"),
                                          lit(u"ريال واحد"), lit(u"ريال كل"), lit(u"شرح")});
    GridSanad->verticalHeader()->hide();

    // Arriving on the list tab fills it, whether by a click on the tab or by the View key. The
    // list is read afresh at every visit and so includes documents saved in the meantime.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == ListTab)
            ui::guarded(QStringLiteral("  "), [this] { fillList(); });
    });
    connect(GridView, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // openListRow() works on the current row, so the row that was double-clicked is made
        // current first.
        GridView->setCurrentCell(row, 0);
        ui::guarded(QStringLiteral(" GridView_DblClick "), [this] { openListRow(); });
    });
    // A line's amount and the document's total follow the quantity and price as typed.
    ui::commitAsTyped(GridSanad, {Quantity, Price});
    // Its quantity and price cells read as the save reads them (named by
    // their headings), its goods code takes a scanned label as typed.
    {
        // The row number 0 is only a filler for a rule that covers the whole column, and the name
        // that would mention it is cleared. updateAmount() passes the real row number plus 1.
        reader::Field quantity = DocumentService::quantityField(0), price = DocumentService::unitPriceField(0);
        quantity.name.clear();
        price.name.clear();
        ui::figureColumn(GridSanad, Quantity, quantity, true);
        ui::figureColumn(GridSanad, Price, price);
        ui::textColumns(GridSanad, {Code, Name, Unit, Desc});
    }
    connect(GridSanad, &QTableWidget::cellChanged, this, [this](int row, int col) {
        // cellChanged is sent for cells set by code as well. Without this test, the name and unit
        // written by lookUpGoods() and the amount written by updateAmount() would call this
        // handler again from within itself.
        if (m_filling)
            return;
        ui::guarded(QStringLiteral("  "), [&] {
            if (col == Code)
                lookUpGoods(row);
            if (col == Quantity || col == Price)
                updateAmount(row);
            // Runs after any accepted change, so a new blank line appears as soon as the last one
            // gets a goods code.
            ensureEmptyLastRow();
        });
    });
    connect(GridSanad, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!m_filling)
            ui::guarded(QStringLiteral("  "), [&] { showStock(row); });
    });
    connect(cmdCode, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            // currentRow() is -1 when no cell is current; the pick then goes into the first line.
            const int row = std::max(0, GridSanad->currentRow());
            if (const auto picked = app::definitions::pickGoods(m_session, 106, this)) {
                // The picker already delivers name and unit, so the look-up that a changed code
                // would start is held back. The steps that the handler would have done are then
                // called by hand: the new blank line and the stock figure.
                m_filling = true;
                GridSanad->setItem(row, Code, new QTableWidgetItem(QString::number(picked->code)));
                GridSanad->setItem(row, Name, new QTableWidgetItem(picked->name));
                GridSanad->setItem(row, Unit, new QTableWidgetItem(picked->unit));
                m_filling = false;
                ensureEmptyLastRow();
                showStock(row);
                GridSanad->setCurrentCell(row, Quantity);
            }
        });
    });
    connect(cmdCodeAmel, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            if (const auto p = cash::pickParty(m_session, this)) {
                txtCodeAmel->setText(QString::number(p->id));
                // setText() does not send returnPressed, so the name has to be looked up
                // explicitly.
                lookUpParty();
            }
        });
    });
    cmdCodeAmel->setEnabled(cash::partyPickerAvailable());
    // Enter in a box does that box's work only: no button of the dialog is
    // pressed by it as well (a dialog's buttons are auto-default).
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    connect(txtCodeAmel, &QLineEdit::returnPressed, this, [this] { ui::guarded(QStringLiteral("  "), [this] { lookUpParty(); }); });
    connect(cmdDateSanad, &QPushButton::clicked, this, [this] { txtDateSanad->setText(m_session.workingDate); });
    connect(cmdNumberSanad, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            // A proposal for the current fiscal year and this form's kind, which the user can
            // still overwrite before saving.
            txtNumberSanad->setText(
                QString::number(StockDocuments::proposedNumber(m_session.main(), m_session.fiscalYear.toInt(), m_kind)));
        });
    });
    calendar::attachDateCheck(txtDateSanad);
    // Unlike activated, this signal also fires when code changes the index. With index -1 the item
    // data is empty and the code box is emptied too.
    connect(cmbAnbarName, &QComboBox::currentIndexChanged, this,
            [this](int) { txtCodeAnbar->setText(cmbAnbarName->currentData().toString()); });
    ui::requireScreen(cmdKalaNew, QStringLiteral("frmAnbarKala"));
    connect(cmdKalaNew, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            // The screen is owned here and destroyed once the dialog closes, even though it also
            // gets a parent. If what was created is no dialog, the cast gives null and nothing
            // opens.
            std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("frmAnbarKala"), m_session, this));
            if (auto *d = qobject_cast<QDialog *>(w.get()))
                d->exec();
        });
    });
    ui::requireScreen(cmdHazineh, QStringLiteral("FrmHazineha"));
    connect(cmdHazineh, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral("  "), [this] {
            // Asked at the press and before the screen is created, so a refused user does not get
            // as far as loading it.
            if (!m_session.access.allows(16, 3)) {
                ui::Messages::info(AccessLevels::defaultRefusal());
                return;
            }
            std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmHazineha"), m_session, this, 1));
            if (auto *d = qobject_cast<QDialog *>(w.get()))
                d->exec();
        });
    });

    // The order matters: m_settingsFound has to be known before setState(), which allows New only
    // for a year with a settings row. The warning comes last, when the form is already in a
    // consistent state behind the message.
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        lblTypeSanad->setText(m_kind == DocumentKind::Purchase ? texts::purchaseTitle() : texts::consumptionTitle());
        for (const QSqlRecord &w : DocumentService(m_session).warehouses()) {
            // The entry box keeps the warehouse's code as item data, which feeds the code box. The
            // list's box needs the name alone, since the list is filtered by name.
            cmbAnbarName->addItem(w.value(1).toString(), w.value(0));
            cmbViewAnbar->addItem(w.value(1).toString());
        }
        // Adding the first item to an empty combo box selects it. Going back to -1 makes the user
        // choose a warehouse instead of getting the first one unnoticed.
        cmbAnbarName->setCurrentIndex(-1);
        cmbViewAnbar->setCurrentIndex(-1);
        resetLines();
        m_settingsFound = warehouseSettings(m_session.main(), m_session.fiscalYear.toInt()).exists;
        setState(State::Empty);
        if (!m_settingsFound)
            ui::Messages::warning(lit(u"تنظيمات بخش انبار تعيين نشده است؛ لطفاً نسبت به تنظيم آن اقدام نمائيد"));
    });
}

// Does what a click on the toolbar would do: an unknown key or a disabled action is passed over,
// so the limits set by setState() hold here too.
void frmAnbarAsnad::press(const QString &key)
{
    if (QAction *a = tlbInfo->findChild<QAction *>(key); a && a->isEnabled())
        a->trigger();
}

// Carries out one toolbar key. What throws inside, such as a refusal from the service, ends in the
// guard around it. The settings are read again at each press, so a change to them takes effect
// without reopening the form.
void frmAnbarAsnad::buttonClick(const QString &key)
{
    ui::guarded(QStringLiteral(" tlbInfo_ButtonClick "), [&] {
        const WarehouseSettings settings = warehouseSettings(m_session.main(), m_session.fiscalYear.toInt());
        if (key == QStringLiteral("Print")) {
            // The printout shows the header as it stands on screen.
            printouts::showRptSanad(m_session,
                                    {cmbAnbarName->currentText(), txtAmelSanad->text(), txtDateSanad->text(),
                                     txtNumberSanad->text(), txtTypeSabt->text(), txtDescSanad->text(), m_shownKind},
                                    this);
        } else if (key == QStringLiteral("View")) {
            // Showing the list tab fills it; a press while it is shown refills.
            if (SSTab1->currentIndex() == ListTab)
                fillList();
            else
                SSTab1->setCurrentIndex(ListTab);
        } else if (key == QStringLiteral("New")) {
            m_shownKind = m_kind;
            resetLines();
            clearHeader();
            lblNewSanad->setText(m_session.userName);
            lblEditSanad->setText(m_session.userName);
            txtTypeSabt->setText(texts::temporary());
            // lockHeader() keeps the date box closed when dates are automatic, so the user could
            // not enter it: it has to be filled here.
            if (settings.autoDate)
                txtDateSanad->setText(m_session.workingDate);
            // Follows the clearing above because it also unlocks the header and sees to the blank
            // line. The focus is set afterwards, as a disabled box cannot take it.
            setState(State::New);
            cmbAnbarName->setFocus();
        } else if (key == QStringLiteral("Edit")) {
            // Decided by the state text on screen, which showDocument() took from the stored
            // document.
            if (txtTypeSabt->text() == texts::final()) {
                ui::Messages::refuse(texts::documentIsFinal());
                return;
            }
            setState(State::Edit);
            cmbAnbarName->setFocus();
        } else if (key == QStringLiteral("Update")) {
            save();
        } else if (key == QStringLiteral("Undo")) {
            if (!ui::Messages::question(texts::undoQuestion()))
                return;
            // Drops what was typed by reading the stored document again; without one, the form
            // becomes empty.
            showStoredOrEmpty();
        } else if (key == QStringLiteral("Del")) {
            if (txtTypeSabt->text() == texts::final()) {
                ui::Messages::refuse(texts::documentIsFinal());
                return;
            }
            if (!ui::Messages::question(texts::deleteQuestion()))
                return;
            ui::RecordController::writeShown(
                [&] {
                    // The stamp says which version the user was looking at, so a document changed
                    // elsewhere since then is not deleted unseen.
                    DocumentService(m_session).remove(m_shownId, m_kind, shownDocumentVersion(m_shownStamp));
                },
                [&] { showStoredOrEmpty(); });
            // After a deletion the form moves on to the first document left of its own kind, and
            // becomes empty when there is none.
            const auto rest = DocumentService(m_session).documents(m_kind);
            if (rest.isEmpty()) {
                m_shownId = 0;
                resetLines();
                clearHeader();
                setState(State::Empty);
            } else {
                openDocument(rest.first().value(0).toLongLong());
            }
        }
    });
}

// Collects the form, has it checked, stores it and shows the stored result. A problem found by the
// check is reported and gives false; a refusal during the write leaves as an exception, so callers
// need a guard around it.
bool frmAnbarAsnad::save()
{
    // The cell still being typed into counts as the grid shows it.
    ui::commitTypedCell(GridSanad);
    DocumentEntry e;
    e.kind = m_kind;
    e.warehouseName = ui::storedChoice(cmbAnbarName, m_state == State::Edit ? m_shownWarehouse : QString());
    // The warehouse's code is set from the chosen warehouse, not typed.
    e.warehouseCode = txtCodeAnbar->text().toLongLong();
    e.partyCode = txtCodeAmel->text();
    e.number = txtNumberSanad->text();
    e.date = txtDateSanad->text();
    e.description = txtDescSanad->text();
    // Every grid row goes in, the blank last one included. That keeps the line index equal to the
    // grid row, which the code below needs to put the cursor on the row a problem names.
    for (int r = 0; r < GridSanad->rowCount(); ++r)
        e.lines << EntryLine{cellText(GridSanad, r, Code),     cellText(GridSanad, r, Name),  cellText(GridSanad, r, Unit),
                             cellText(GridSanad, r, Quantity), cellText(GridSanad, r, Price), cellText(GridSanad, r, Desc)};
    DocumentService service(m_session);
    // Outside Edit the id is 0 and the document is stored as a new one. m_shownId cannot be used
    // alone, since during New it may still hold the document shown before.
    const qint64 editedId = m_state == State::Edit ? m_shownId : 0;
    if (editedId && m_shownKind != m_kind)
        throw UserRefusal(texts::documentGone());
    if (const auto problem = service.check(e, editedId)) {
        ui::Messages::warning(problem->message);
        // A row of 0 or more points at a line of the grid. Otherwise the field is taken as the
        // object name of a header control, so the names given in the constructor must agree with
        // those the check reports.
        if (problem->row >= 0) {
            GridSanad->setCurrentCell(problem->row, Code);
            GridSanad->setFocus();
        } else if (QWidget *w = findChild<QWidget *>(problem->field)) {
            w->setFocus();
        }
        return false;
    }
    // Declared outside because the write happens in a lambda, and the id and number it returns are
    // needed afterwards.
    SavedDocument saved;
    // Another workstation's save stays: this screen shows it instead of what was typed.
    ui::RecordController::writeShown(
        [&] {
            saved = editedId ? service.store(e, editedId, shownDocumentVersion(m_shownStamp)) : service.store(e);
        },
        [&] {
            // A new document has no stored version to go back to, so the typed text stays on
            // screen.
            if (editedId)
                showStoredOrEmpty();
        });
    // Id and kind are set first, because showDocument() reads by them. setState() comes after,
    // because it compares m_shownKind with the form's own kind.
    m_shownId = saved.id;
    m_shownKind = m_kind;
    showDocument();
    setState(State::View);
    ui::Messages::info(texts::saved(saved.number));
    return true;
}

// Opens any document by id, whatever its kind. The kind is asked first, so a document that is gone
// throws before the fields for the shown document are touched.
void frmAnbarAsnad::openDocument(qint64 id)
{
    const auto kind = DocumentService(m_session).kindOf(id);
    if (!kind)
        throw UserRefusal(texts::documentGone());
    m_shownId = id;
    m_shownKind = *kind;
    showDocument();
    setState(State::View);
    SSTab1->setCurrentIndex(0);
}

// The way back after Undo and after a write that met another version. It asks for the document
// before showing it, so one that has been deleted empties the form instead of raising a refusal.
void frmAnbarAsnad::showStoredOrEmpty()
{
    if (m_shownId && DocumentService(m_session).document(m_shownId)) {
        showDocument();
        setState(State::View);
    } else {
        m_shownId = 0;
        m_shownStamp.reset();
        resetLines();
        clearHeader();
        setState(State::Empty);
    }
}

// Fills header, lines and total from the store for the document that m_shownId and m_shownKind
// name; both must be set before. It leaves the state alone, so callers follow it with setState().
void frmAnbarAsnad::showDocument()
{
    DocumentService service(m_session);
    // Stamped before it is read: a change in between refuses the next write.
    m_shownStamp = service.stampOf(m_shownId);
    const auto h = service.document(m_shownId);
    // Taken and cleared in one step, before anything can throw: the listed row counts for this one
    // display and cannot be applied to a later document.
    const std::optional<QSqlRecord> listed = std::exchange(m_pickedRow, std::nullopt);
    if (!h)
        throw UserRefusal(texts::documentGone());
    // Picked in the list: the version the list showed, so a change since the list was filled refuses the write.
    if (listed)
        m_shownStamp = db::pickedVersion(*m_shownStamp, *listed, *h,
                                         {QStringLiteral("cmbAnbarName"), QStringLiteral("txtNumberSanad"), QStringLiteral("txtDateSanad"),
                                          QStringLiteral("txtAmelSanad"), QStringLiteral("txtDescSanad"), QStringLiteral("txtTypeSabt")});
    m_shownWarehouse = h->value(QStringLiteral("cmbAnbarName")).toString();
    ui::showStored(cmbAnbarName, m_shownWarehouse);
    // Set after the warehouse box, whose change signal writes the code from the list's data. In
    // this order the code stored with the document is the one that stays.
    txtCodeAnbar->setText(h->value(QStringLiteral("txtCodeAnbar")).toString());
    txtCodeAmel->setText(h->value(QStringLiteral("txtCodeAmel")).toString());
    txtAmelSanad->setText(h->value(QStringLiteral("txtAmelSanad")).toString());
    const qint64 number = qint64(h->value(QStringLiteral("txtNumberSanad")).toDouble());
    txtNumberSanad->setText(QString::number(number));
    txtDateSanad->setText(h->value(QStringLiteral("txtDateSanad")).toString());
    txtDescSanad->setText(h->value(QStringLiteral("txtDescSanad")).toString());
    txtTypeSabt->setText(h->value(QStringLiteral("txtTypeSabt")).toString());
    lblNewSanad->setText(h->value(QStringLiteral("UserNew")).toString());
    lblEditSanad->setText(h->value(QStringLiteral("UserEdit")).toString());
    lblGhateeSanad->setText(h->value(QStringLiteral("UserGhatee")).toString());
    // Lines are found by year, kind and number, not by the document's id. The year is the
    // document's own and not the session's, so a document of another year gets its own lines.
    const auto lines = StockDocuments::lines(m_session.main(), h->value(QStringLiteral("SaleMali")).toInt(), m_shownKind, number);
    // Keeps the change handler from looking up each goods code as it is written, which would
    // replace the names and units stored in the lines with those of the goods register.
    m_filling = true;
    GridSanad->setRowCount(int(lines.size()));
    double sum = 0;
    for (int r = 0; r < lines.size(); ++r) {
        const DocumentLine &l = lines[r];
        const QStringList values = {QString::number(r + 1),       QString::number(l.goodsCode), l.goodsName,
                                    l.unit,                       formatPlain(l.quantity),      formatPlain(std::round(l.unitPrice)),
                                    formatAmount(std::round(l.amount)), l.description};
        for (int c = 0; c < ColCount; ++c)
            GridSanad->setItem(r, c, c == Radif || c == Amount ? ui::readOnlyCell(values[c]) : new QTableWidgetItem(values[c]));
        // Adds the stored amounts, not the rounded ones in the cells: three lines of 10.4 each go
        // in as 10 in the grid, but add up to 31.2 before formatting.
        sum += l.amount;
    }
    m_filling = false;
    lblSumSanad->setText(formatAmount(sum));
    // The current-cell handler was silent during the filling, so the stock of the first line is
    // asked for here.
    if (!lines.isEmpty())
        showStock(0);
}

DocumentListChoice frmAnbarAsnad::listChoice() const
{
    DocumentListChoice c;
    // The text chosen is turned back into a kind; one that is not recognised counts as a purchase.
    c.kind = kindFromText(cmbViewType->currentText()).value_or(DocumentKind::Purchase);
    // Indexed by the position in the filter box, so the order repeats that of the field names in
    // the constructor: index 2 is the warehouse, index 4 the date. The sort array below follows
    // the same rule.
    static const ListFilter filters[] = {ListFilter::Number, ListFilter::Description, ListFilter::Warehouse, ListFilter::Party,
                                         ListFilter::Date};
    static const ListSort sorts[] = {ListSort::Number, ListSort::Description, ListSort::Warehouse, ListSort::Party, ListSort::Date};
    if (const int f = cmbViewFilter->currentIndex(); f >= 0) {
        c.filter = filters[f];
        // The warehouse is picked from a box of its own; the other fields share the text box.
        c.value = c.filter == ListFilter::Warehouse ? cmbViewAnbar->currentText() : txtViewFilter->text();
    }
    if (const int o = cmbViewSort->currentIndex(); o >= 0)
        c.sort = sorts[o];
    return c;
}

// The filter's box holds what the field chosen holds: a date as a date box
// reads it, else words.
void frmAnbarAsnad::filterBoxKind()
{
    const QString field = cmbViewFilter->currentText();
    if (cmbViewFilter->currentIndex() == 4)
        calendar::dateBox(txtViewFilter, field);
    else
        ui::wordsBox(txtViewFilter);
}

void frmAnbarAsnad::fillList()
{
    // A date the list cannot read is refused naming the box, the focus back in it.
    if (cmbViewFilter->currentIndex() == 4)
        calendar::readDateBox(txtViewFilter, false);
    // The records are kept, not just shown: openListRow() takes from them the version of the
    // document that the user saw in the list.
    m_listRows = DocumentService(m_session).documentList(listChoice());
    const auto &rows = m_listRows;
    // Without a match the grid and the open button disappear together, so that no row of an
    // earlier list can be opened.
    if (rows.isEmpty()) {
        GridView->setRowCount(0);
        ui::Messages::info(lit(u"براي انتخابهاي مورد نظر ركوردي يافت نشد"));
        lblCountView->clear();
        GridView->hide();
        cmdView->hide();
        return;
    }
    ui::fillGrid(GridView, listColumns(), rows);
    lblCountView->setText(lit(u"تعداد اسناد ثبت شده:  ") + QString::number(rows.size()) + lit(u" سند"));
    GridView->show();
    cmdView->show();
}

// Both toolbar keys end in a refill; UndoFillter first clears the filter and the sort order.
void frmAnbarAsnad::listButtonClick(const QString &key)
{
    ui::guarded(QStringLiteral(" Toolbar1_ButtonClick "), [&] {
        if (key == QStringLiteral("UndoFillter")) {
            cmbViewFilter->setCurrentIndex(-1);
            cmbViewAnbar->setCurrentIndex(-1);
            txtViewFilter->clear();
            // Called after the index has gone to -1, so that a box last used for dates takes words
            // again.
            filterBoxKind();
            cmbViewSort->setCurrentIndex(-1);
        }
        fillList();
    });
}

void frmAnbarAsnad::openListRow()
{
    const int row = GridView->currentRow();
    // A hidden grid can still have a current row from an earlier list, hence the test for both.
    if (GridView->isHidden() || row < 0)
        return;
    const qint64 id = ui::gridValue(GridView, row, QStringLiteral("IdSanad")).toLongLong();
    // Opened whole, it carries what the list showed of it: one changed since is refused at its write.
    if (row < m_listRows.size() && m_listRows.at(row).value(QStringLiteral("IdSanad")).toLongLong() == id)
        m_pickedRow = m_listRows.at(row);
    try {
        openDocument(id);
    } catch (...) {
        // openDocument() can throw before showDocument() has taken the picked row. Left in place,
        // the row would be compared with whichever document is shown next. The exception goes on
        // to the guard of the caller.
        m_pickedRow.reset();
        throw;
    }
}

// Posts nothing: after the question and the check for a chosen document, it sends the user to the
// voucher form.
void frmAnbarAsnad::issueVoucher()
{
    if (!ui::Messages::question(lit(u"پس از صدور سند؛ امكان حذف سند و تغيير بر روي سند مورد نظر وجود نخواهد داشت") + QLatin1Char('\n')
                                + lit(u"آيا از صدور سند حسابداري اطمينان داريد؟")))
        return;
    const int row = GridView->currentRow();
    if (GridView->isHidden() || row < 0 || ui::gridValue(GridView, row, QStringLiteral("txtNumberSanad")).toString().isEmpty()) {
        ui::Messages::info(lit(u"سند انبار براي صدور سند حسابداري تعيين نشده است"));
        return;
    }
    // Which accounts a warehouse document posts to is not defined for this
    // system: the accountant enters its voucher in the voucher editor.
    ui::Messages::info(lit(u"براي اسناد انبار سند حسابداري خودكار تعريف نشده است؛ سند را در فرم ثبت اسناد حسابداري وارد نماييد"));
}

// The one place that turns a state into enabled keys, tabs, header boxes and grid editing.
// m_shownKind and m_settingsFound have to be up to date before the call, since they decide about
// Edit, Del and New.
void frmAnbarAsnad::setState(State state)
{
    m_state = state;
    const bool entering = state == State::New || state == State::Edit;
    auto enable = [&](const char *key, bool on) { tlbInfo->findChild<QAction *>(QString::fromLatin1(key))->setEnabled(on); };
    // A document of another kind, opened from the list, is only viewed.
    const bool ownKind = m_shownKind == m_kind;
    enable("Print", state == State::View);
    enable("Del", state == State::View && ownKind);
    enable("Edit", state == State::View && ownKind);
    // New is offered for an empty form as well as for a shown document, but not while typing and
    // not in a year without warehouse settings.
    enable("New", !entering && m_settingsFound);
    enable("View", !entering);
    enable("Undo", entering);
    enable("Update", entering);
    // Closed while typing, so that no document can be opened from the list over an unsaved one.
    SSTab1->setTabEnabled(ReportTab, !entering);
    SSTab1->setTabEnabled(ListTab, !entering);
    lockHeader(!entering);
    cmdCode->setEnabled(entering);
    // For viewing, the grid takes no input and selects whole rows; for typing, single cells.
    GridSanad->setEditTriggers(entering ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    GridSanad->setSelectionBehavior(entering ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    if (entering)
        ensureEmptyLastRow();
}

// Number and date have a second lock: with automatic numbering or dating they stay closed even
// while a document is typed. With autoNumber on and autoDate off, the number box and its button
// are disabled and the date box is open.
void frmAnbarAsnad::lockHeader(bool locked)
{
    const WarehouseSettings settings = warehouseSettings(m_session.main(), m_session.fiscalYear.toInt());
    for (QWidget *w : std::initializer_list<QWidget *>{cmbAnbarName, txtCodeAmel, cmdCodeAmel, txtDescSanad})
        w->setEnabled(!locked);
    // Overrides what the loop has just set: the button also stays off when there is no party
    // picker to open.
    cmdCodeAmel->setEnabled(!locked && cash::partyPickerAvailable());
    for (QWidget *w : std::initializer_list<QWidget *>{txtNumberSanad, cmdNumberSanad})
        w->setEnabled(!locked && !settings.autoNumber);
    for (QWidget *w : std::initializer_list<QWidget *>{txtDateSanad, cmdDateSanad})
        w->setEnabled(!locked && !settings.autoDate);
}

// Clears the header on screen only; m_shownId and the stamp are left to the caller. The warehouse
// code is cleared explicitly, because a box already at -1 sends no change signal that would do it.
void frmAnbarAsnad::clearHeader()
{
    cmbAnbarName->setCurrentIndex(-1);
    for (QLineEdit *e : {txtCodeAnbar, txtCodeAmel, txtNumberSanad, txtDateSanad, txtDescSanad})
        e->clear();
    for (QLabel *l : {txtAmelSanad, txtTypeSabt, lblNewSanad, lblEditSanad, lblGhateeSanad, lblSumSanad, lblMojodi})
        l->clear();
}

void frmAnbarAsnad::resetLines()
{
    // Removing the rows can move the current cell, and its handler would ask for the stock of a
    // line that is being removed.
    m_filling = true;
    GridSanad->setRowCount(0);
    m_filling = false;
    ensureEmptyLastRow();
}

// A blank line waits at the end for the next goods.
void frmAnbarAsnad::ensureEmptyLastRow()
{
    // Three lines with a code in the last one get a fourth, numbered 4; if the last line has no
    // code yet, nothing is added. An empty grid gets its first line this way.
    const int n = GridSanad->rowCount();
    if (n > 0 && cellText(GridSanad, n - 1, Code).isEmpty())
        return;
    m_filling = true;
    GridSanad->setRowCount(n + 1);
    GridSanad->setItem(n, Radif, ui::readOnlyCell(QString::number(n + 1)));
    // The amount is the quantity times the price, never typed: the save works it out so.
    GridSanad->setItem(n, Amount, ui::readOnlyCell(QString()));
    m_filling = false;
}

// Works out one line's amount and then the total over the whole grid. The amount is rounded half
// to even to whole units: 2.5 at 1000 gives 2500, while 1.5 at 3 gives 4.5 and so 4.
void frmAnbarAsnad::updateAmount(int row)
{
    // What the cells hold as the save reads them; a refused text counts 0
    // here and is refused, naming its row, when the document is saved.
    const double amount = roundHalfEven(reader::quantity(cellText(GridSanad, row, Quantity), DocumentService::quantityField(row + 1)).value
                                            * reader::amount(cellText(GridSanad, row, Price), DocumentService::unitPriceField(row + 1)).value,
                                        0);
    // A line with neither typed shows no amount, as a new line does.
    const bool untyped = cellText(GridSanad, row, Quantity).isEmpty() && cellText(GridSanad, row, Price).isEmpty();
    // The amount cell is replaced by code, and the change handler must not take that for input.
    m_filling = true;
    GridSanad->setItem(row, Amount, ui::readOnlyCell(untyped ? QString() : formatAmount(amount)));
    m_filling = false;
    double sum = 0;
    for (int r = 0; r < GridSanad->rowCount(); ++r)
        sum += parseShown(cellText(GridSanad, r, Amount)); // written just above as the formatter shows it
    lblSumSanad->setText(formatAmount(sum));
}

// Shows the stock of the line's goods as of the date in the date box. A blank line or an
// unreadable code returns early and leaves the figure that was there.
void frmAnbarAsnad::showStock(int row)
{
    if (row < 0 || cellText(GridSanad, row, Code).isEmpty())
        return;
    const reader::CodeReading code = reader::code(cellText(GridSanad, row, Code), QString());
    if (!code.ok())
        return;
    const double stock = DocumentService(m_session).stockAt(code.value, txtDateSanad->text());
    lblMojodi->setText(formatAmount(stock));
}

// Completes a line from its goods code. An unknown code empties name and unit, so that those of a
// former code do not stay beside it, but the code itself remains to be corrected.
void frmAnbarAsnad::lookUpGoods(int row)
{
    const QString code = cellText(GridSanad, row, Code);
    if (code.isEmpty())
        return;
    // A code that is no code names no goods.
    const reader::CodeReading read = reader::code(code, QString());
    // Unreadable and unknown codes both become nullopt and share the same warning. In the record
    // found, column 0 is the name and column 1 the unit.
    const auto goods = read.ok() ? DocumentService(m_session).activeGoods(read.value) : std::nullopt;
    m_filling = true;
    GridSanad->setItem(row, Name, new QTableWidgetItem(goods ? goods->value(0).toString() : QString()));
    GridSanad->setItem(row, Unit, new QTableWidgetItem(goods ? goods->value(1).toString() : QString()));
    m_filling = false;
    if (goods) {
        showStock(row);
        return;
    }
    // Said, and the line's code is there to be typed again.
    ui::Messages::warning(texts::badGoodsCode());
    // Back on the code once the key that left it has moved on.
    QTimer::singleShot(0, GridSanad, [grid = GridSanad, row] { grid->setCurrentCell(row, Code); });
}

// Fills in the party's name for the code, whether typed or picked. An empty box is treated like a
// wrong code here and is reported.
void frmAnbarAsnad::lookUpParty()
{
    const reader::CodeReading code = reader::code(txtCodeAmel->text(), QString());
    const auto name = code.ok() ? cash::activePartyName(m_session, code.value) : std::nullopt;
    if (!name) {
        ui::Messages::warning(texts::badPartyCode());
        txtCodeAmel->setFocus();
        txtCodeAmel->selectAll();
        return;
    }
    // The name is for display: save() hands over only the party's code.
    txtAmelSanad->setText(*name);
    txtDescSanad->setFocus();
}

} // namespace tarvelo::stock
