/*
 * Builds and runs a dialog that lists invoices by filter and lets the user pay, settle, unsettle
 * or pick the current one. Filter controls feed filter(), fillGridViewFactor() queries with it,
 * and the result is kept in m_rows, whose indexes match the grid's rows one to one. currentRow()
 * turns the grid's position into a record, and the actions take their invoice from there. Each
 * payment action sends back the money and version the list showed, then refills. Filling can
 * replace m_rows, so values needed after a refill must be copied before it.
 */
#include "sales/form/FrmViewFactor.h"
#include "common/ui/CurrentRow.h"

#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Fields.h"
#include "common/core/Twips.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "orders/core/InvoiceTabTexts.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"
#include "orders/main/CourierBox.h"
#include "sales/core/InvoiceManager.h"
#include "sales/core/SalesTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantMap>

#include <algorithm>
#include <memory>

namespace tarvelo::sales {

namespace {

using orders::InvoiceListRow;
namespace ot = orders::texts;

// The guard label for refills started by a filter control or a courier change. Refills that follow
// a payment run under the label of that payment's button.
const QString kFill = QStringLiteral(" FillGridViewFactor ");
const QString kShowSalesTotal = QStringLiteral("chkViewSum");

// Widths in twips; the address and mobile columns only while they are asked for.
constexpr int kTwips[FrmViewFactor::ColumnCount] = {450, 0, 900, 1200, 1000, 0, 2200, 4000, 1400, 1200, 1200, 2000, 1000, 1000, 1200};

// The money the list showed on `row`: what an action on it may pay.
orders::InvoiceMoney shownMoney(const InvoiceListRow &row)
{
    // The values are positional, so their order must follow the member order of InvoiceMoney.
    // Swapping two of them would still compile, as with cash and card, and would misstate what the
    // user saw.
    return {row.payable, row.cash, row.card, row.remaining, row.settled};
}

} // namespace

// Widgets come first, then connections, then load(). The initial check states are set before any
// signal is connected, so building the form does not query the list; the first fill comes from
// load().
FrmViewFactor::FrmViewFactor(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("frmViewFactor"));
    setWindowTitle(txt::kVfCaption);
    setLayoutDirection(Qt::RightToLeft);
    // Stays 0 until select() stores an invoice id here, so 0 means that nothing has been chosen
    // yet.
    setProperty("SelectedFactorId", qint64(0));
    auto *v = new QVBoxLayout(this);

    // The filters.
    SSFrame1 = ui::named(new QGroupBox(this), "SSFrame1");
    auto *f = new QGridLayout(SSFrame1);
    txtDate = ui::namedLineEdit(SSFrame1, QStringLiteral("txtDate"));
    calendar::dateBox(txtDate);
    calendar::attachDateCheck(txtDate, true);
    txtCode = ui::namedLineEdit(SSFrame1, QStringLiteral("txtCode"));
    ui::codeBox(txtCode);
    txtName = ui::namedLineEdit(SSFrame1, QStringLiteral("txtName"));
    ui::wordsBox(txtName);
    txtNumber = ui::namedLineEdit(SSFrame1, QStringLiteral("txtNumber"));
    ui::columnCodeBox(txtNumber, db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh"));
    cmbMiz = ui::named(new QComboBox(SSFrame1), "cmbMiz");
    cmbPeyk = ui::named(new QComboBox(SSFrame1), "cmbPeyk");
    // A table and a courier, as their lists name them.
    for (QComboBox *c : {cmbMiz, cmbPeyk}) {
        ui::wordsBox(c);
        ui::chooseFromListOnly(c);
    }
    f->addWidget(new QLabel(txt::kVfDate, SSFrame1), 0, 0);
    f->addWidget(txtDate, 0, 1);
    f->addWidget(new QLabel(txt::kVfSubscription, SSFrame1), 0, 2);
    f->addWidget(txtCode, 0, 3);
    f->addWidget(new QLabel(txt::kVfName, SSFrame1), 0, 4);
    f->addWidget(txtName, 0, 5);
    f->addWidget(new QLabel(txt::kVfInvoiceNumber, SSFrame1), 1, 0);
    f->addWidget(txtNumber, 1, 1);
    f->addWidget(new QLabel(txt::kVfTable, SSFrame1), 1, 2);
    f->addWidget(cmbMiz, 1, 3);
    f->addWidget(new QLabel(txt::kVfCourier, SSFrame1), 1, 4);
    f->addWidget(cmbPeyk, 1, 5);
    auto *settledGroup = new QButtonGroup(SSFrame1);
    optT = ui::named(new QRadioButton(ot::kCapSettled, SSFrame1), "optT");
    optNoT = ui::named(new QRadioButton(ot::kCapUnsettled, SSFrame1), "optNoT");
    optAll = ui::named(new QRadioButton(ot::kCapAll, SSFrame1), "optAll");
    optNoT->setChecked(true);
    chkUserOnly = ui::namedCheckBox(SSFrame1, QStringLiteral("chkUserOnly"), ot::kCapUserOnly);
    chkUserOnly->setChecked(true);
    chkNoMabna = ui::namedCheckBox(SSFrame1, QStringLiteral("chkNoMabna"), ot::kCapWholeYear);
    chkAddress = ui::namedCheckBox(SSFrame1, QStringLiteral("chkAddress"), txt::kVfShowAddress);
    chkAddress->setChecked(true);
    // Counts along grid row 2: the three radio buttons take columns 0 to 2 and the three check
    // boxes take 3 to 5.
    int col = 0;
    for (QRadioButton *o : {optT, optNoT, optAll}) {
        settledGroup->addButton(o);
        f->addWidget(o, 2, col++);
    }
    f->addWidget(chkUserOnly, 2, col++);
    f->addWidget(chkNoMabna, 2, col++);
    f->addWidget(chkAddress, 2, col++);
    v->addWidget(SSFrame1);

    GridViewFactor = ui::named(new QTableWidget(0, ColumnCount, this), "GridViewFactor");
    ui::keepRowsInView(GridViewFactor);
    // Labels follow the Column order. The blank ones are 0, the running row number, and 1 and 5,
    // the invoice id and customer code, which have width 0 and stay hidden.
    GridViewFactor->setHorizontalHeaderLabels({QString(), QString(), txt::kVfHeadInvoice, txt::kVfDate, txt::kVfHeadTime, QString(),
                                               txt::kVfHeadCustomer, txt::kVfHeadAddress, txt::kVfHeadMobile, txt::kVfHeadTable,
                                               txt::kVfHeadAmount, txt::kVfHeadCourier, txt::kVfHeadDispatch, txt::kVfHeadSettled,
                                               txt::kVfHeadRemaining});
    GridViewFactor->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridViewFactor->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridViewFactor->setSelectionMode(QAbstractItemView::SingleSelection);
    GridViewFactor->verticalHeader()->hide();
    // Lets eventFilter() see Enter, F6 and F12 before the table handles them.
    GridViewFactor->installEventFilter(this);
    // Reads chkAddress, so it has to come after that box is created and checked; otherwise the
    // opening width would leave out the address and mobile columns.
    setColumnWidths();
    // The list opens as wide as its columns, the address among them, as far
    // as a small desktop allows; without the address every column shows.
    ui::keepColumnsInView(GridViewFactor);
    // The window keeps the list's room while it lists nothing.
    ui::keepRoomWhenHidden(GridViewFactor);
    v->addWidget(GridViewFactor, 1);

    // The actions on the current row.
    SSFrame2 = ui::named(new QGroupBox(this), "SSFrame2");
    auto *a = new QGridLayout(SSFrame2);
    courier = new orders::CourierBox(session, SSFrame2);
    courier->cmdSabtPeyk->hide(); // the trips screen opens from the order form
    // The pointer handed out leads into m_rows and is good only until the next fill replaces that
    // list.
    courier->pickedRow = [this] { return currentRow(); };
    courier->listFilled = [this] { return !m_rows.isEmpty(); };
    // The courier comes off the invoice of the current row.
    connect(courier, &orders::CourierBox::removeAsked, this, [this] {
        // With no current row an empty ShownInvoice is passed on, so the answer to that case is
        // left to the courier box.
        ui::guarded(QStringLiteral(" cmdDelPayk_Click "), [this] {
            const InvoiceListRow *row = currentRow();
            courier->removeCourier(row ? orders::CourierBox::ShownInvoice{row->id, QString::number(row->number), row->date}
                                       : orders::CourierBox::ShownInvoice{});
        });
    });
    // The picked row's courier changed: the list as stored, so the row
    // carries the version of what the courier write left.
    connect(courier, &orders::CourierBox::courierChanged, this, [this](const orders::CourierOnInvoice &) {
        // The id is captured by value because the refill replaces m_rows, and the row pointer
        // taken here would then dangle.
        if (const InvoiceListRow *row = currentRow())
            ui::guarded(kFill, [this, id = row->id] { refillShowing(id); });
    });
    cmbEtebari = ui::named(new QComboBox(SSFrame2), "cmbEtebari");
    ui::wordsBox(cmbEtebari); // a terminal, as its list names it
    ui::chooseFromListOnly(cmbEtebari);
    // F7 pressed in this box starts the split payment, see eventFilter().
    cmbEtebari->installEventFilter(this);
    cmdEtebari = ui::namedButton(SSFrame2, QStringLiteral("cmdEtebari"), ot::kCapPayByCard);
    cmdNoeDaryaftCur = ui::namedButton(SSFrame2, QStringLiteral("cmdNoeDaryaftCur"), ot::kCapSplit);
    cmdTasviyeh1 = ui::namedButton(SSFrame2, QStringLiteral("cmdTasviyeh1"), ot::kCapSettleChosen);
    ui::requireScreen(cmdNoeDaryaftCur, QStringLiteral("FrmInterItem"));
    lblCur = ui::namedLabel(SSFrame2, QStringLiteral("lblCur"), QString());
    lblMandeh = ui::namedLabel(SSFrame2, QStringLiteral("lblMandeh"), QString());
    for (QLabel *l : {lblCur, lblMandeh}) {
        l->setFrameShape(QFrame::Panel);
        // Room for an amount in the hundreds of millions of rials.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("999,999,999")) + 2 * l->frameWidth() + 4);
    }
    a->addWidget(courier, 0, 0, 1, 3);
    a->addWidget(new QLabel(txt::kVfAmountRemaining, SSFrame2), 0, 3);
    a->addWidget(lblCur, 0, 4);
    a->addWidget(lblMandeh, 0, 5);
    auto *terminal = new QHBoxLayout;
    terminal->addWidget(new QLabel(txt::kVfTerminal, SSFrame2));
    terminal->addWidget(cmbEtebari, 1);
    a->addLayout(terminal, 1, 0);
    a->addWidget(cmdEtebari, 1, 1);
    a->addWidget(cmdNoeDaryaftCur, 1, 2);
    a->addWidget(cmdTasviyeh1, 1, 3, 1, 3);
    v->addWidget(SSFrame2);

    // The invoice's items, under F12.
    FraDetail = ui::named(new QFrame(this), "FraDetail");
    auto *d = new QVBoxLayout(FraDetail);
    GridSub = ui::named(new QTableWidget(0, 4, FraDetail), "GridSub");
    GridSub->setHorizontalHeaderLabels({ot::kHeadName, ot::kHeadQuantity, ot::kHeadPrice, ot::kHeadAmount});
    GridSub->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSub->verticalHeader()->hide();
    cmdClose = ui::namedButton(FraDetail, QStringLiteral("cmdClose"), txt::kVfClose);
    d->addWidget(GridSub);
    d->addWidget(cmdClose);
    // Hidden until showDetail() opens it; cmdClose hides it again.
    FraDetail->hide();
    v->addWidget(FraDetail);
    for (QPushButton *b : {cmdClose, courier->cmdDelPayk, cmdEtebari, cmdNoeDaryaftCur, cmdTasviyeh1})
        b->setCursor(Qt::PointingHandCursor);

    // The one refill path shared by the filter controls below. It captures only the form, so each
    // connection can hold its own copy.
    auto refill = [this] { ui::guarded(kFill, [this] { fillGridViewFactor(); }); };
    for (QRadioButton *o : {optT, optNoT, optAll})
        connect(o, &QRadioButton::toggled, this, [refill](bool on) {
            // Changing the choice toggles two buttons, one off and one on. Going from optNoT to
            // optAll emits twice, and this test lets only the second one query the list.
            if (on)
                refill();
        });
    // The clicked signal comes from the user only, so setting a box from code does not start a
    // query.
    connect(chkUserOnly, &QCheckBox::clicked, this, refill);
    connect(chkAddress, &QCheckBox::clicked, this, refill);
    connect(chkNoMabna, &QCheckBox::clicked, this, [this, refill](bool on) {
        // The date must change before the refill, because filter() reads the box. Turning the
        // whole year on empties the date, and turning it off brings back the working date.
        txtDate->setText(on ? QString() : m_session.workingDate);
        refill();
    });
    for (QComboBox *c : {cmbMiz, cmbPeyk})
        connect(c, &QComboBox::activated, this, refill);
    // Enter in these boxes refills the list, and the date box has further keys of its own, see
    // eventFilter().
    for (QWidget *w : std::initializer_list<QWidget *>{txtDate, txtCode, txtName, txtNumber, cmbMiz, cmbPeyk})
        w->installEventFilter(this);
    // The invoice every button acts on is the list's current row, however it moved.
    ui::followCurrentRow(GridViewFactor, [this](int r) { ui::guarded(QStringLiteral(" GridViewFactor_Click "), [this, r] { rowClicked(r); }); });
    // Double-clicking picks the invoice and closes the dialog, the same as Enter or F6 on the
    // grid.
    connect(GridViewFactor, &QTableWidget::cellDoubleClicked, this,
            [this](int r, int) { ui::guarded(QStringLiteral(" GridViewFactor_DblClick "), [this, r] { pickRow(r); }); });
    connect(cmdEtebari, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { payByCard(); }); });
    connect(cmdNoeDaryaftCur, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { splitPayment(); }); });
    connect(cmdTasviyeh1, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { settleOrUndo(); }); });
    // The settle button's caption names F10.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    // Goes through click() so that the key and the mouse share one handler and one guard.
    connect(f10, &QShortcut::activated, cmdTasviyeh1, [this] {
        if (cmdTasviyeh1->isEnabled())
            cmdTasviyeh1->click();
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        // Focus returns to the grid so that Enter, F6 and F12 work on the list again at once.
        FraDetail->hide();
        GridViewFactor->setFocus();
    });

    // Comes last because load() fills the widgets built above and ends with the first query.
    ui::guarded(QStringLiteral(" Form_Load "), [this] { load(); });
}

// Puts in the working date and the choice lists before the first fill, since filter() reads them.
// Neither setText() nor setCurrentIndex() raises the signals that refill, so the list is queried
// once, at the end.
void FrmViewFactor::load()
{
    txtDate->setText(m_session.workingDate);
    const ManagerChoices c = InvoiceManager(m_session).choices();
    cmbEtebari->clear();
    cmbEtebari->addItems(c.terminals);
    // Adding items to an empty combo box selects the first one. Index -1 undoes that, so
    // payByCard() finds no terminal until the user names one.
    cmbEtebari->setCurrentIndex(-1);
    cmbMiz->clear();
    cmbMiz->addItem(QString()); // no table filter
    cmbMiz->addItems(c.tables);
    // Starts with no table chosen. The blank entry above lets the user get back to that state
    // after picking a table.
    cmbMiz->setCurrentIndex(-1);
    cmbPeyk->clear();
    cmbPeyk->addItem(QString());
    for (const orders::Courier &k : c.couriers)
        cmbPeyk->addItem(k.name);
    cmbPeyk->setCurrentIndex(-1);
    // A separate list from cmbPeyk: that one filters invoices, while the courier box acts on the
    // current row.
    courier->fillCouriers();
    fillGridViewFactor();
}

// Collects the controls into one query. The customer code is the main condition and the other four
// go into `more`; boxes left blank are passed along as empty text.
orders::InvoiceListFilter FrmViewFactor::filter() const
{
    using orders::InvoiceFilterKind;
    orders::InvoiceListFilter f;
    f.settled = optAll->isChecked() ? orders::SettledChoice::All
                : optT->isChecked() ? orders::SettledChoice::Settled
                                    : orders::SettledChoice::Unsettled;
    f.currentUserOnly = chkUserOnly->isChecked();
    f.wholeYear = chkNoMabna->isChecked();
    f.kind = InvoiceFilterKind::CustomerCode;
    f.text = txtCode->text();
    f.more = {{InvoiceFilterKind::CustomerName, txtName->text()},
              {InvoiceFilterKind::InvoiceNumber, txtNumber->text()},
              {InvoiceFilterKind::Table, cmbMiz->currentText()},
              {InvoiceFilterKind::Courier, cmbPeyk->currentText()}};
    f.dateBox = txtDate->text();
    return f;
}

// Has three outcomes. No result warns and leaves the old rows in place, an empty result hides the
// grid, and anything else is drawn by showRows().
void FrmViewFactor::fillGridViewFactor()
{
    const auto rows = orders::InvoiceList(m_session).fill(filter());
    if (!rows) {
        ui::Messages::warning(ot::kNoOrderSettings1 + QChar(13) + ot::kNoOrderSettings2);
        // m_rows has not been touched yet, so the grid and the records behind it still agree.
        return;
    }
    // From here on, pointers obtained earlier from currentRow() are no longer valid.
    m_rows = *rows;
    if (m_rows.isEmpty()) {
        GridViewFactor->setRowCount(0);
        // A hidden grid makes currentRow() return null, so the call below turns off the card and
        // split buttons.
        GridViewFactor->hide();
        followCurrentRow();
        return;
    }
    // Must come before showRows(), which relies on currentRow(), and that gives null while the
    // grid is hidden.
    GridViewFactor->show();
    showRows();
}

// Sets widths from kTwips, then fits the columns whose text must not be cut. A twip is 1/1440
// inch, so 1200 twips at 96 dpi come to 80 pixels.
void FrmViewFactor::setColumnWidths()
{
    const double dpi = logicalDpiX();
    for (int c = 0; c < ColumnCount; ++c) {
        int twips = kTwips[c];
        // One check box governs both columns: with chkAddress off, address and mobile get width 0.
        if ((c == ColAddress || c == ColMobile) && !chkAddress->isChecked())
            twips = 0;
        // Width 0 stands for hidden, which covers the id and customer code as well as the two
        // optional columns. Columns are shown again here when their width comes back.
        GridViewFactor->setColumnHidden(c, twips == 0);
        if (twips > 0)
            GridViewFactor->setColumnWidth(c, twipsToPixels(twips, dpi));
    }
    // The amounts whole at the largest payable an invoice reaches, the
    // number, the date and the mobile at the longest they are stored.
    for (int c : {ColAmount, ColRemaining})
        ui::fitColumnTo(GridViewFactor, c, kTwips[c], {figures::longestText(figures::Kind::Total)});
    const std::pair<Column, fields::Kind> codes[] = {{ColNumber, fields::Kind::Number}, {ColDate, fields::Kind::Date}, {ColMobile, fields::Kind::Telephone}};
    // Of these three only the mobile column can be hidden, and it is skipped then, so that fitting
    // does not touch a column meant to stay out of sight.
    for (const auto &[c, kind] : codes)
        if (!GridViewFactor->isColumnHidden(c))
            ui::fitColumnTo(GridViewFactor, c, kTwips[c], {fields::longestText(kind)});
}

// Redraws the grid from m_rows and adds up the money. The first row becomes current, and the
// buttons and courier box are brought in line with it by direct calls.
void FrmViewFactor::showRows()
{
    const bool sums = m_session.settings.flag(kShowSalesTotal);
    double amount = 0, remaining = 0;
    // Holds back the table's own signals while its rows are half replaced, so handlers connected
    // to them do not run on a mix of old and new cells.
    QSignalBlocker quiet(GridViewFactor);
    GridViewFactor->setRowCount(int(m_rows.size()));
    for (int r = 0; r < m_rows.size(); ++r) {
        const InvoiceListRow &row = m_rows[r];
        amount += row.payable;
        remaining += row.remaining;
        // The position in this array is the column number, so its order has to match Column,
        // kTwips and the header labels. A new column needs an entry in each of them.
        const QString cells[ColumnCount] = {QString::number(r + 1),
                                            QString::number(row.id),
                                            QString::number(row.number),
                                            row.date,
                                            row.time,
                                            QString::number(row.customerCode),
                                            row.customer,
                                            row.address,
                                            row.mobile,
                                            row.table,
                                            orders::formatGroupedZero(row.payable),
                                            row.courier,
                                            row.dispatchTime,
                                            row.settled ? txt::kVfHeadSettled : QString(),
                                            orders::formatGroupedZero(row.remaining)};
        for (int c = 0; c < ColumnCount; ++c)
            GridViewFactor->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // The totals cover the rows listed, not one invoice, and both labels stay blank when the
    // setting is off.
    lblCur->setText(sums ? orders::formatGrouped(amount) : QString());
    lblMandeh->setText(sums ? orders::formatGrouped(remaining) : QString());
    // Needed on each redraw because a click on chkAddress takes effect through the refill that
    // leads here.
    setColumnWidths();
    // A refill makes the first row current.
    GridViewFactor->setCurrentCell(0, ColNumber);
    quiet.unblock();
    // The move to the first row was made with signals blocked, so the buttons have to be updated
    // by hand.
    followCurrentRow();
    // The courier box shows the courier of the row its buttons act on.
    if (!m_rows.isEmpty())
        courier->showCourier(m_rows.first().courier);
}

// Returns the record behind the grid's current row, or null when the grid is hidden, has no
// current row, or its row lies outside m_rows. The pointer goes into m_rows, so copy what must
// outlive a fill.
const InvoiceListRow *FrmViewFactor::currentRow() const
{
    // isHidden() looks at the grid's own flag, not at whether the dialog is on screen, so this
    // also works during the first fill in the constructor.
    if (GridViewFactor->isHidden())
        return nullptr;
    const int r = GridViewFactor->currentRow();
    return r >= 0 && r < m_rows.size() ? &m_rows[r] : nullptr;
}

// Sets captions and enabled states for the current row. A row that owes offers settling, card and
// split; a settled one offers undoing the settlement; no row leaves the settle caption with card
// and split off.
void FrmViewFactor::followCurrentRow()
{
    // What the buttons offer is what the current row's stored state allows.
    const InvoiceListRow *row = currentRow();
    const bool owes = row && row->owes();
    cmdTasviyeh1->setText(!row || owes ? ot::kCapSettleChosen : ot::kCapNoSettle);
    cmdEtebari->setEnabled(owes);
    // Asks for the screen again because this line sets the enabled state afresh for each row, and
    // a row that owes is not enough when FrmInterItem is not registered.
    cmdNoeDaryaftCur->setEnabled(owes && ui::ScreenRegistry::instance().has(QStringLiteral("FrmInterItem")));
}

// Keeps the member and the dialog property equal, so change the chosen invoice only through here.
void FrmViewFactor::select(qint64 id)
{
    m_selectedId = id;
    setProperty("SelectedFactorId", id);
}

// Runs when the current row moves, by mouse or keyboard. An index outside the list, such as -1 for
// no row, is ignored.
void FrmViewFactor::rowClicked(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // Keeps the current cell out of the row number and hidden id columns: column 0 or -1 becomes
    // ColNumber, while column 9 stays 9.
    GridViewFactor->setCurrentCell(row, std::max(GridViewFactor->currentColumn(), int(ColNumber)));
    courier->showCourier(m_rows[row].courier);
    select(m_rows[row].id);
    followCurrentRow();
}

// Ends the dialog with the given row as its result. The properties are set before accept(), so
// they are in place by the time exec() returns.
void FrmViewFactor::pickRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    const InvoiceListRow picked = m_rows[row];
    select(picked.id);
    courier->showCourier(picked.courier);
    // A customer not found leaves the opener's flags as they were.
    if (const auto flags = InvoiceManager(m_session).customerFlags(picked.customerCode)) {
        setProperty("CustomerBookAccount", flags->bookAccount);
        setProperty("CustomerOwnPrice", flags->ownPrice);
    }
    accept();
}

// Pays the current invoice through the terminal chosen in cmbEtebari. The terminal is checked
// before the row, so with both absent the user is asked for the terminal first.
void FrmViewFactor::payByCard()
{
    if (cmbEtebari->currentText().isEmpty()) {
        ui::Messages::warning(ot::kPickTerminal);
        cmbEtebari->setFocus();
        return;
    }
    const InvoiceListRow *row = currentRow();
    if (!row) {
        ui::Messages::warning(ot::kNothingToSettle);
        return;
    }
    // The id, money and version are copied out now, since a refusal refills the list and `row`
    // would point at replaced data.
    const qint64 id = row->id;
    const orders::InvoiceMoney shown = shownMoney(*row);
    const db::Loaded listed = db::shownVersion(row->version());
    if (refusedShowingStored(id, [&] { InvoiceManager(m_session).payByCard(id, cmbEtebari->currentText(), shown, listed); }))
        return;
    fillGridViewFactor();
    // Reached only after a payment that went through, so the next one needs a fresh terminal
    // choice. A refusal keeps the choice for another try.
    cmbEtebari->setCurrentIndex(-1);
}

// Works in three steps: check that the invoice may be split, let the user divide the amount in
// FrmInterItem, then close the split and refill.
void FrmViewFactor::splitPayment()
{
    const InvoiceListRow *row = currentRow();
    if (!row) {
        ui::Messages::warning(ot::kNothingToSettle);
        return;
    }
    // A full copy, because exec() below runs an event loop in which a refill could replace m_rows.
    const InvoiceListRow invoice = *row;
    InvoiceManager manager(m_session);
    if (refusedShowingStored(invoice.id, [&] { manager.checkSplit(invoice.id, shownMoney(invoice), db::shownVersion(invoice.version())); }))
        return;
    // Comes after the check, so a refused split does not change the chosen invoice.
    select(invoice.id);
    const QVariantMap mode{{QStringLiteral("InterItemFormMode"), 2},
                           {QStringLiteral("SelectedFactorId"), invoice.id},
                           {QStringLiteral("SplitInvoiceNumber"), invoice.number},
                           {QStringLiteral("SplitInvoiceDate"), invoice.date},
                           {QStringLiteral("SplitInvoiceAmount"), invoice.payable},
                           {QStringLiteral("SplitInvoicePayable"), invoice.payable}};
    // The unique_ptr deletes the screen when the method returns. The form is also its parent, but
    // deleting a child first takes it off the parent's list, so it is not freed twice.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmInterItem"), m_session, this, mode));
    auto *dialog = qobject_cast<QDialog *>(w.get());
    // Covers both a screen that could not be created and one that is not a dialog, since
    // qobject_cast gives null for either.
    if (!dialog) {
        ui::Messages::warning(ui::kNotAvailable);
        return;
    }
    dialog->exec();
    // Runs whatever exec() returned, using the terminal as it stands in the box now, which may be
    // empty.
    manager.closeSplit(invoice.id, cmbEtebari->currentText());
    fillGridViewFactor();
}

void FrmViewFactor::settleOrUndo()
{
    const InvoiceListRow *row = currentRow();
    if (!row) {
        ui::Messages::warning(ot::kNothingToSettle);
        return;
    }
    // The row as shown decides, and the store refuses it when the invoice
    // changed since; the caption only says what it will be.
    const InvoiceManager manager(m_session);
    // All four values are taken from the same shown row before the store is called, so the choice
    // between settling and undoing cannot drift from the money and version sent with it.
    const qint64 id = row->id;
    const orders::InvoiceMoney shown = shownMoney(*row);
    const bool owes = row->owes();
    const db::Loaded listed = db::shownVersion(row->version());
    if (refusedShowingStored(id, [&] { owes ? manager.settle(id, shown, listed) : manager.unsettle(id, shown, listed); }))
        return;
    fillGridViewFactor();
}

// Runs a store action and returns true when it was refused, which tells the caller to stop. Only
// UserRefusal is handled; other exceptions pass through to the caller's guard without a refill.
bool FrmViewFactor::refusedShowingStored(qint64 id, const std::function<void()> &action)
{
    try {
        action();
        return false;
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
    }
    // What another workstation stored meanwhile is what the list shows
    // next, on the same invoice where it is still listed.
    refillShowing(id);
    return true;
}

// Refills and then goes back to the given invoice. If it is no longer listed, for example one
// settled meanwhile under the unsettled filter, the first row stays current as showRows() left it.
void FrmViewFactor::refillShowing(qint64 id)
{
    fillGridViewFactor();
    for (int r = 0; r < m_rows.size(); ++r)
        if (m_rows[r].id == id) {
            // Current again, and what the buttons and the courier box show is its.
            GridViewFactor->setCurrentCell(r, ColNumber);
            // Called directly because setCurrentCell() signals nothing when the cell is already
            // current, as when the invoice is in row 0.
            courier->showCourier(m_rows[r].courier);
            followCurrentRow();
            break;
        }
}

// Fills the items panel for the row current at this moment and opens it.
void FrmViewFactor::showDetail()
{
    const InvoiceListRow *row = currentRow();
    // Cleared first, so that without a current row the panel opens empty instead of showing the
    // items of an earlier invoice.
    GridSub->setRowCount(0);
    if (row) {
        const auto lines = InvoiceManager(m_session).lines(row->id);
        GridSub->setRowCount(int(lines.size()));
        for (int r = 0; r < lines.size(); ++r) {
            const QString cells[] = {lines[r].name, orders::plainNumber(lines[r].quantity), orders::formatGrouped(lines[r].unitPrice),
                                     orders::formatGrouped(lines[r].amount)};
            for (int c = 0; c < 4; ++c)
                GridSub->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
    }
    FraDetail->show();
}

// Moves the date by a day (Down back, Up forward) or a month (PageDown back, PageUp forward). Only
// the month and day of the step are used, so going past either end of the year wraps round within
// the fiscal year.
void FrmViewFactor::stepDate(int key)
{
    QString text = txtDate->text();
    if (text.isEmpty())
        return;
    // A full date such as 1403/01/05 has 10 characters. Something shorter, like 1403/1/5 with 8,
    // is first put through the date check, and an empty answer ends the step.
    if (text.size() < 10) {
        text = calendar::checkDateBox(txtDate);
        if (text.isEmpty())
            return;
    }
    // The last branch stands for PageDown without testing it, as eventFilter() passes on only
    // these four keys. Another key added there needs its own branch here.
    const calendar::StepParts step = key == Qt::Key_Down     ? calendar::PreviousJalaliDay(text)
                                     : key == Qt::Key_Up     ? calendar::NextJalaliDay(text)
                                     : key == Qt::Key_PageUp ? calendar::NextJalaliMonth(text)
                                                             : calendar::PreviousJalaliMonth(text);
    // The year is always the fiscal year.
    txtDate->setText(m_session.fiscalYear + QLatin1Char('/') + step.month + QLatin1Char('/') + step.day);
    txtDate->selectAll();
}

// Handles the form's keys on the watched widgets. Returning true consumes the key; without that,
// Enter in a box could reach QDialog and press its default button. Enter moves from date to code,
// name, number and table, refilling at each step.
bool FrmViewFactor::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Refills under a guard, then moves the focus; a null `next` leaves the focus where it is.
    auto refillThenFocus = [this](QWidget *next) {
        ui::guarded(kFill, [this] { fillGridViewFactor(); });
        if (next)
            next->setFocus();
    };
    if (watched == txtDate) {
        if (enter) {
            // Leaving the box checks the date first.
            txtCode->setFocus();
            refillThenFocus(nullptr);
            return true;
        }
        // F7 and the stepping keys change only the text of the date box. The list follows when
        // Enter is pressed.
        if (key == Qt::Key_F7) {
            txtDate->setText(m_session.workingDate);
            return true;
        }
        if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            ui::guarded(QStringLiteral(" txtDate_KeyDown "), [this, key] { stepDate(key); });
            return true;
        }
        // Other keys go on to the box itself, so ordinary typing works.
        return false;
    }
    if (enter && watched == txtCode) {
        refillThenFocus(txtName);
        return true;
    }
    if (enter && watched == txtName) {
        refillThenFocus(txtNumber);
        return true;
    }
    if (enter && watched == txtNumber) {
        refillThenFocus(cmbMiz);
        return true;
    }
    // The last stop of the Enter chain: the list is refilled and the focus stays in the combo box.
    if (enter && (watched == cmbMiz || watched == cmbPeyk)) {
        refillThenFocus(nullptr);
        return true;
    }
    if (watched == cmbEtebari && key == Qt::Key_F7) {
        ui::guarded(ui::kBlankLabel, [this] { splitPayment(); });
        return true;
    }
    if (watched == GridViewFactor) {
        // This is -1 when the grid has no current row, a value pickRow() turns away.
        const int r = GridViewFactor->currentRow();
        if (enter || key == Qt::Key_F6) {
            ui::guarded(QStringLiteral(" GridViewFactor_KeyDown "), [this, r] { pickRow(r); });
            return true;
        }
        if (key == Qt::Key_F12) {
            ui::guarded(QStringLiteral(" GridViewFactor_KeyDown "), [this] { showDetail(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::sales
