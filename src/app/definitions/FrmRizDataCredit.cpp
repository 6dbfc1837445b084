// The tabs of frmRizData beyond the list: place prices, customer account,
// credit deposits and the credit report, and what a card read hands over.
#include "app/definitions/DefinitionTexts.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "customers/core/reader/CustomerByCode.h"
#include "app/definitions/FrmRizData.h"
#include "common/db/DbTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Figures.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/NumberBoxes.h"
#include "common/serial/SerialPort.h"
#include "common/session/Session.h"
#include "common/ui/CardHolderLookup.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlField>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::app::definitions {

using namespace text;
using ui::GridColumn;
using ui::RecordController;
using ui::RecordState;
using ui::RecordToolbar;

namespace {

// Names the widget and hands back the same pointer with its own type, so a control can be built,
// named and stored in its member in one expression. The object name matches the member's name
// throughout this code.
template <typename T>
T *namedCreditControl(T *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The field names must match those of the records from PlacePrices::lines. IdCurMahal has no
// heading and zero width but has to stay, because priceGridClicked reads it back to find the
// clicked line.
QVector<GridColumn> priceColumns()
{
    return {{QStringLiteral("IdCurMahal"), {}, 0}, {QStringLiteral("R_CodeMahal"), {}, 0},
            {QStringLiteral("DescCur"), kHeadDesc, 2500}, {QStringLiteral("CurMahal"), kLabelAmount, 1200, ui::figureCell}};
}

// One set of fields in two layouts: false gives the wide one for GridEtebar, true the narrow one
// for GridRepSub beside the balances. The receipt column, for example, is 2000 wide in the first
// and 800 in the second. IDVariz must stay in the list, since depositClicked finds the deposit by
// it.
QVector<GridColumn> depositColumns(bool sub)
{
    return {{QStringLiteral("IDVariz"), {}, 0},
            {QStringLiteral("R_CodeMoshtari"), {}, 0},
            {QStringLiteral("CodeVariz"), sub ? kHeadReceiptShort : kLabelReceipt, sub ? 800 : 2000},
            {QStringLiteral("DateVariz"), kHeadDate, sub ? 900 : 1500},
            {QStringLiteral("CurVariz"), kLabelAmount, sub ? 1000 : 2000, ui::figureCell},
            {QStringLiteral("SaleMali"), {}, 0}};
}

// The field names here must be the ones balanceRecord gives its fields. Code is also read back by
// balanceClicked to fetch the customer's deposits, so renaming it means changing all three places.
QVector<GridColumn> balanceColumns()
{
    return {{QStringLiteral("Code"), kHeadCodeAr, 600},        {QStringLiteral("FirstName"), kHeadFirstName, 1000},
            {QStringLiteral("LastName"), kHeadLastName, 1800},  {QStringLiteral("SumOfCurVariz"), kHeadDepositSum, 1100, ui::figureCell},
            {QStringLiteral("Remaining"), kHeadRemaining, 1100, ui::figureCell}, {QStringLiteral("IdMoshtari"), {}, 0}};
}

// These fields are looked up in the order lines that showAccount gathers, one grid row for each
// line and not for each order.
QVector<GridColumn> accountColumns()
{
    return {{QStringLiteral("NameGhaza"), kHeadFirstName, 2400},
            {QStringLiteral("TedadSefaresh"), kHeadCount, 700, ui::figureCell},
            {QStringLiteral("MablaghVahesd"), kHeadUnitPrice, 1000, ui::figureCell},
            {QStringLiteral("MablaghCol"), kLabelTotal, 1200, ui::figureCell}};
}

// Plain numbers as stored, without grouping: whole rials show no fraction,
// and a fraction is shown whole, so saving the box back keeps the amount.
QString plain(const QVariant &v)
{
    // A null column gives an empty box, which keeps "no value" apart from a stored 0.
    if (v.isNull())
        return {};
    return formatPlain(v.toDouble());
}

// balances() returns structs while the grid is filled from records, so each balance is turned into
// a record built in memory. A field added here shows up once balanceColumns lists the same name.
QSqlRecord balanceRecord(const CreditBalance &b)
{
    QSqlRecord r;
    // The field takes its type from the value itself, so a number stays a number in the record and
    // is not turned into text before the grid formats it.
    auto add = [&](const char *name, const QVariant &v) {
        QSqlField f(QString::fromLatin1(name), v.metaType());
        f.setValue(v);
        r.append(f);
    };
    add("Code", b.code);
    add("FirstName", b.firstName);
    add("LastName", b.lastName);
    add("SumOfCurVariz", b.deposits);
    add("Remaining", b.remaining);
    add("IdMoshtari", b.idMoshtari);
    return r;
}

} // namespace

// ---------------------------------------------------------------- prices tab

void frmRizData::buildPricesTab(QWidget *tab)
{
    // Builds the tab's widgets first and the record controller last, because the controller is
    // bound to the toolbar and the two entry boxes made above it. The handlers then tie it to
    // PlacePrices and to m_pricePlace, which openPrices sets.
    auto *v = new QVBoxLayout(tab);
    lblNameMahal = namedCreditControl(new QLabel(tab), "lblNameMahal");
    v->addWidget(lblNameMahal);
    tlbCur = namedCreditControl(new RecordToolbar(RecordToolbar::standardButtons(), tab), "tlbCur");
    v->addWidget(tlbCur);
    auto *g = new QGridLayout;
    DescCur = namedCreditControl(new QComboBox(tab), "DescCur");
    DescCur->addItems(PlacePrices::categories());
    DescCur->setEditable(false);
    // No category is chosen at the start, so a new price cannot silently take the first one in the
    // list.
    DescCur->setCurrentIndex(-1);
    CurMahal = namedCreditControl(new ui::AmountEdit(PlacePrices::priceField(), tab), "CurMahal");
    g->addWidget(new QLabel(kLabelPriceDesc, tab), 0, 0);
    g->addWidget(DescCur, 0, 1);
    g->addWidget(new QLabel(kLabelAmount, tab), 1, 0);
    g->addWidget(CurMahal, 1, 1);
    v->addLayout(g);
    GridCur = namedCreditControl(new QTableWidget(tab), "GridCur");
    v->addWidget(GridCur);
    cmdGoBack = namedCreditControl(new QPushButton(kGoBack, tab), "cmdGoBack");
    v->addWidget(cmdGoBack);
    CurMahal->installEventFilter(this);
    DescCur->installEventFilter(this);
    // The second function turns false while a line is being entered, the same condition
    // priceGridClicked checks before it shows another line over the boxes.
    ui::followCurrentRow(GridCur, [this](int r) { priceGridClicked(r); }, [this] { return !m_price || !m_price->isEntering(); });
    connect(cmdGoBack, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdGoBack_Click "), [this] { closePrices(); }); });

    m_price = new RecordController(QStringLiteral(" tlbCur_ButtonClick "), this);
    m_price->setQuestionLook(ui::Messages::Kind::Error, true);
    m_price->bindToolbar(tlbCur);
    m_price->addFields({DescCur, CurMahal});
    RecordController::Handlers h;
    h.startNew = [this] {
        DescCur->setCurrentIndex(-1);
        CurMahal->clear();
        DescCur->setFocus();
    };
    h.save = [this] {
        // The state is read before the write, as it decides between changing the shown line and
        // adding a new one.
        const bool editing = m_price->state() == RecordState::Edit;
        if (const auto refused = RecordController::refusalToTell([&] {
                ui::refuseOutOfRange(CurMahal);
                const PlacePrices prices(m_session, m_desc->accessFeature);
                // An edit sends the id, the place and the version stamp that belong to the shown
                // line. storedChoice also gets the description as read, so a line whose
                // description is not among the categories can be saved without losing it.
                if (editing)
                    prices.update(m_currentPrice, m_pricePlace, ui::storedChoice(DescCur, m_shownPriceDesc), CurMahal->text(), m_priceStamp.value());
                else
                    m_currentPrice = prices.insert(m_pricePlace, DescCur->currentText(), CurMahal->text());
            })) {
            // The focus goes to the box the refusal is about. The choice compares the message
            // text, so a missing description leads to DescCur and every other refusal to the
            // amount. Returning false tells the controller that nothing was saved.
            ui::Messages::warning(*refused);
            (*refused == kNeedPriceDesc ? static_cast<QWidget *>(DescCur) : CurMahal)->setFocus();
            return false;
        }
        // insert has put the new id in m_currentPrice and an edit left it as it was, so in both
        // cases the reload finds the saved line again and shows it with a fresh version stamp.
        reloadPrices(true);
        return true;
    };
    // Only an edit returns to its own line. In any other state the first line is shown.
    h.reload = [this] { return reloadPrices(m_price->state() == RecordState::Edit); };
    h.remove = [this] {
        // The stamp goes along so that the delete applies to the line as it was shown. Afterwards
        // the first remaining line is shown, and the result is false when the place has none left.
        PlacePrices(m_session, m_desc->accessFeature).remove(m_currentPrice, m_priceStamp.value());
        return reloadPrices(false);
    };
    // Another workstation changed the line: the place's lines as stored now.
    h.showStored = [this] { return reloadPrices(true); };
    // The way back to the list is shut during an entry, so the tab cannot be left with a
    // half-filled line.
    h.stateChanged = [this](RecordState) { cmdGoBack->setEnabled(!m_price->isEntering()); };
    m_price->setHandlers(h);
}

// Moves from the list to the prices of the place in the list's boxes. The list tab is disabled
// meanwhile, so the place cannot change under the open prices; closePrices is the way back.
void frmRizData::openPrices()
{
    SSTab1->setTabEnabled(TabList, false);
    SSTab1->setTabEnabled(TabPrices, true);
    SSTab1->setCurrentIndex(TabPrices);
    lblNameMahal->setText(kPlaceLabelCode + txtCode->text() + kPlaceLabelName + txtDesc->text());
    // The place must be set before the reload below, which reads the lines by it. A code that
    // gives no number counts as place 0.
    m_pricePlace = DefinitionLists::number(txtCode->text()).value_or(0);
    m_currentPrice = 0;
    // The result of the reload tells the controller whether there is a line to browse.
    m_price->browse(reloadPrices(false));
}

// Undoes the tab switch of openPrices. The list itself is not read again, so it stands as it was
// when the prices were opened.
void frmRizData::closePrices()
{
    SSTab1->setTabEnabled(TabPrices, false);
    SSTab1->setTabEnabled(TabList, true);
    SSTab1->setCurrentIndex(TabList);
}

namespace {
// After a reload: the row that was current when asked to keep it and it is
// still there, else the first row. `rows` is never empty here.
const QSqlRecord &rowToShow(const QVector<QSqlRecord> &rows, const QString &idField, qint64 current, bool keepCurrent)
{
    // With ids 4, 7 and 9 and current 7, keeping gives row 7; if 7 has been deleted meanwhile, or
    // keeping is not asked for, the result is row 4. The result is a reference into `rows`, so it
    // holds only as long as that list is not changed or replaced.
    if (keepCurrent)
        for (const QSqlRecord &r : rows)
            if (r.value(idField).toLongLong() == current)
                return r;
    return rows.first();
}
} // namespace

// Reads the place's lines again, refills the grid and puts one line in the boxes. Returns false
// when there is none; callers pass this on to the controller. The query runs before any widget is
// touched, so if it throws, the grid and boxes still show the old lines.
bool frmRizData::reloadPrices(bool keepCurrent)
{
    m_prices = PlacePrices(m_session, m_desc->accessFeature).lines(m_pricePlace);
    ui::setupGrid(GridCur, priceColumns());
    ui::fillGrid(GridCur, priceColumns(), m_prices);
    if (m_prices.isEmpty()) {
        DescCur->setCurrentIndex(-1);
        CurMahal->clear();
        // With no line left the old id must go too, or it would still name a line that is no
        // longer listed.
        m_currentPrice = 0;
        return false;
    }
    showPrice(rowToShow(m_prices, QStringLiteral("IdCurMahal"), m_currentPrice, keepCurrent));
    return true;
}

// Sets the boxes, the id and the stamp from one and the same row. They have to change together,
// because an update or delete sends the id with the stamp, and a stamp from another row would not
// fit it.
void frmRizData::showPrice(const QSqlRecord &row)
{
    // As the list showed it, with the version of the read that filled the
    // list: a line another desk changed since is refused at its edit or delete.
    m_priceStamp = PlacePrices::listedVersion(row);
    // Kept apart from the combo box, which may not have this description among its entries; the
    // save passes it to storedChoice.
    m_shownPriceDesc = row.value(QStringLiteral("DescCur")).toString();
    ui::showStored(DescCur, m_shownPriceDesc);
    CurMahal->setText(plain(row.value(QStringLiteral("CurMahal"))));
    m_currentPrice = row.value(QStringLiteral("IdCurMahal")).toLongLong();
}

void frmRizData::priceGridClicked(int row)
{
    ui::guarded(QStringLiteral(" GridCur_Click "), [&] {
        // During an entry the boxes hold the user's input, and showing another line would
        // overwrite it and swap the id being edited.
        if (m_price->isEntering() || m_prices.isEmpty())
            return;
        // The line is found by its id and not by its position, so the grid's row order need not
        // match that of m_prices.
        const qint64 id = ui::gridValue(GridCur, row, QStringLiteral("IdCurMahal")).toLongLong();
        for (const QSqlRecord &r : std::as_const(m_prices))
            if (r.value(QStringLiteral("IdCurMahal")).toLongLong() == id)
                showPrice(r);
    });
}

// ------------------------------------------------------- customer account tab

void frmRizData::buildAccountTab(QWidget *tab)
{
    // Both buttons run through ui::guarded, so an error from reading or settling the account is
    // handled there under the handler's name. cmdTasviyeh is switched by showAccount and
    // settleAccount according to whether there are orders to settle.
    auto *v = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    txtMoch = namedCreditControl(new ui::CodeEdit(QString(), tab), "txtMoch");
    cmdAcc = namedCreditControl(new QPushButton(kShowAccount, tab), "cmdAcc");
    lblCur = namedCreditControl(new QLabel(QStringLiteral("0"), tab), "lblCur");
    cmdTasviyeh = namedCreditControl(new QPushButton(kSettle, tab), "cmdTasviyeh");
    row->addWidget(new QLabel(kLabelCustomerCode, tab));
    row->addWidget(txtMoch);
    row->addWidget(cmdAcc);
    row->addWidget(new QLabel(kLabelTotal, tab));
    row->addWidget(lblCur);
    row->addWidget(cmdTasviyeh);
    v->addLayout(row);
    gridJoze = namedCreditControl(new QTableWidget(tab), "gridJoze");
    v->addWidget(gridJoze);
    connect(cmdAcc, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdAcc_Click "), [this] { showAccount(); }); });
    connect(cmdTasviyeh, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdTasviyeh_Click "), [this] { settleAccount(); }); });
}

// Loads the unpaid orders of the customer in txtMoch into m_shownOrders, which settleAccount later
// hands over unchanged. The cashier therefore settles what was on the screen, not whatever is
// stored by then. It runs from the button, after a card read and after a refused settlement.
void frmRizData::showAccount()
{
    const auto code = DefinitionLists::number(txtMoch->text());
    const CustomerAccount account(m_session.main());
    // Without a customer code nothing is shown: the orders saved without a
    // customer are nobody's account.
    m_shownOrders = code && *code > 0 ? account.unpaid(*code) : QVector<ShownOrder>{};
    ui::setupGrid(gridJoze, accountColumns());
    if (m_shownOrders.isEmpty()) {
        // Also clears away the account shown before, and with the settle button off there is no
        // way to settle an empty list.
        lblCur->setText(QStringLiteral("0"));
        cmdTasviyeh->setEnabled(false);
        gridJoze->setRowCount(0);
        return;
    }
    // The total of the very orders a settlement will take.
    double total = 0;
    // Sums what each order has left and not its line amounts: two orders with 300 and 200 left
    // give 500, however many lines they have.
    for (const ShownOrder &o : m_shownOrders)
        total += o.left;
    lblCur->setText(formatAmount(total));
    // The lines of the very orders shown, from the read that gave their versions.
    QVector<QSqlRecord> lines;
    for (const ShownOrder &o : m_shownOrders)
        lines += o.lines;
    ui::fillGrid(gridJoze, accountColumns(), lines);
    cmdTasviyeh->setEnabled(true);
    // Puts the next step under the cashier's hand, so the account can be settled from the keyboard
    // straight after it is shown.
    cmdTasviyeh->setFocus();
}

// Settles the orders kept by showAccount, which must have run before. A refusal is told here and
// followed by a fresh read; any other error passes through to the guard at the button and leaves
// the shown account as it is.
void frmRizData::settleAccount()
{
    try {
        CustomerAccount(m_session.main()).settle(DefinitionLists::number(txtMoch->text()), m_shownOrders);
    } catch (const UserRefusal &r) {
        ui::Messages::warning(r.text());
        showAccount(); // what is owed now, to be settled after a look
        return;
    }
    // The settled orders are dropped and the button is turned off, so the same orders cannot be
    // handed over a second time.
    m_shownOrders.clear();
    ui::Messages::info(kSettled);
    txtMoch->clear();
    lblCur->setText(QStringLiteral("0"));
    cmdTasviyeh->setEnabled(false);
    gridJoze->setRowCount(0);
}

// ----------------------------------------------------------- credit deposits

void frmRizData::buildCreditTab(QWidget *tab)
{
    // Lays out the deposit boxes and sets up their record controller, which is created after the
    // toolbar and boxes it is bound to. All reads and writes of this tab also depend on m_year,
    // the year whose deposits are shown.
    auto *v = new QVBoxLayout(tab);
    Toolbar1 = namedCreditControl(new RecordToolbar(RecordToolbar::standardButtons(), tab), "Toolbar1");
    v->addWidget(Toolbar1);
    chkMabna = namedCreditControl(new QCheckBox(kFreeEntry, tab), "chkMabna");
    v->addWidget(chkMabna);
    auto *g = new QGridLayout;
    R_CodeMoshtari = namedCreditControl(new QLineEdit(tab), "R_CodeMoshtari");
    lblName = namedCreditControl(new QLabel(tab), "lblName");
    ui::columnCodeBox(R_CodeMoshtari, db::Role::Main, QStringLiteral("Res_tblEtebar"), QStringLiteral("R_CodeMoshtari"), kLabelSubscriber);
    ui::keepTextInView(R_CodeMoshtari, QString::number(customers::kLargestCustomerNumber)); // the longest number shows whole
    CodeVariz = namedCreditControl(new QLineEdit(tab), "CodeVariz");
    // The receipt's number is written down from the paper, a figure of its Long column.
    ui::amountBox(CodeVariz, figures::field(figures::Kind::Long, kLabelReceipt, false));
    DateVariz = namedCreditControl(new QLineEdit(tab), "DateVariz");
    cmdRepDateYadAz = namedCreditControl(new QPushButton(QStringLiteral("..."), tab), "cmdRepDateYadAz");
    CurVariz = namedCreditControl(new ui::AmountEdit(CustomerCredit::depositField(), tab), "CurVariz");
    lblTotalCur = namedCreditControl(new QLabel(QStringLiteral("0"), tab), "lblTotalCur");
    g->addWidget(new QLabel(kLabelSubscriber, tab), 0, 0);
    g->addWidget(R_CodeMoshtari, 0, 1);
    g->addWidget(lblName, 0, 2);
    g->addWidget(new QLabel(kLabelReceipt, tab), 1, 0);
    g->addWidget(CodeVariz, 1, 1);
    g->addWidget(new QLabel(kLabelReceiptDate, tab), 2, 0);
    g->addWidget(DateVariz, 2, 1);
    g->addWidget(cmdRepDateYadAz, 2, 2);
    g->addWidget(new QLabel(kLabelDeposit, tab), 3, 0);
    g->addWidget(CurVariz, 3, 1);
    g->addWidget(new QLabel(kLabelDepositTotal, tab), 4, 0);
    g->addWidget(lblTotalCur, 4, 1);
    v->addLayout(g);
    GridEtebar = namedCreditControl(new QTableWidget(tab), "GridEtebar");
    v->addWidget(GridEtebar);
    for (QLineEdit *e : {R_CodeMoshtari, DateVariz, CodeVariz, CurVariz})
        e->installEventFilter(this);
    calendar::attachDateCheck(DateVariz);
    // setText also works on a read-only box, so the date is filled in either way; focus and
    // selection follow only when it can be typed over.
    connect(cmdRepDateYadAz, &QPushButton::clicked, this, [this] {
        DateVariz->setText(m_session.workingDate);
        if (!DateVariz->isReadOnly()) {
            DateVariz->setFocus();
            DateVariz->selectAll();
        }
    });
    connect(chkMabna, &QCheckBox::toggled, this, [this](bool on) {
        ui::guarded(QStringLiteral(" chkMabna_Click "), [this, on] { toggleReader(on); });
    });
    // While a deposit is being entered the second function is false, in line with the check in
    // depositClicked.
    ui::followCurrentRow(GridEtebar, [this](int r) { depositClicked(r); }, [this] { return !m_deposit || !m_deposit->isEntering(); });

    m_deposit = new RecordController(QStringLiteral(" Toolbar1_ButtonClick "), this);
    m_deposit->setQuestionLook(ui::Messages::Kind::Error, true);
    m_deposit->bindToolbar(Toolbar1);
    m_deposit->addFields({R_CodeMoshtari, CodeVariz, DateVariz, CurVariz});
    RecordController::Handlers h;
    h.startNew = [this] {
        clearDeposit();
        DateVariz->setText(m_session.workingDate);
        // With chkMabna ticked the customer is still to be typed or read from a card, so the focus
        // waits in that box. Otherwise the customer comes from the register and entry goes on at
        // the receipt number.
        if (chkMabna->isChecked()) {
            R_CodeMoshtari->setFocus();
        } else {
            // Without a callback the list is empty, and QStringList::value then gives empty text
            // where an index would be out of range.
            const QStringList c = m_ctx.registerCustomer ? m_ctx.registerCustomer() : QStringList();
            R_CodeMoshtari->setText(c.value(0));
            lblName->setText(c.value(2) + QLatin1Char(' ') + c.value(1));
            CodeVariz->setFocus();
        }
    };
    // Makes sure the boxes, m_currentDeposit and the stamp belong to a listed deposit before
    // editing starts. They may not: openDeposits sets the id to 0, and lookUpCustomer replaces the
    // list without touching the id. Returns false when there is no deposit to edit.
    h.startEdit = [this] {
        // The row being edited is the one shown; right after opening that is the first.
        bool shown = false;
        for (const QSqlRecord &r : std::as_const(m_deposits))
            if (r.value(QStringLiteral("IDVariz")).toLongLong() == m_currentDeposit)
                shown = true;
        if (!shown) {
            if (m_deposits.isEmpty())
                return false;
            showDeposit(m_deposits.first());
        }
        return true;
    };
    h.save = [this] {
        const bool editing = m_deposit->state() == RecordState::Edit;
        if (const auto refused = RecordController::refusalToTell([&] {
                ui::refuseOutOfRange(CurVariz);
                // An edit sends the stamp of the shown deposit along with its id. A new deposit
                // has no stamp, and its returned id becomes the current one, so that the reload
                // after the save can find it.
                const CustomerCredit credit(m_session.main(), &m_session.access, m_session.security());
                if (editing)
                    credit.updateDeposit(m_currentDeposit, m_depositStamp.value(), R_CodeMoshtari->text(), CodeVariz->text(),
                                         DateVariz->text(), CurVariz->text(), m_year);
                else
                    m_currentDeposit = credit.insertDeposit(R_CodeMoshtari->text(), CodeVariz->text(), DateVariz->text(),
                                                            CurVariz->text(), m_year);
            })) {
            const QString &why = *refused;
            ui::Messages::warning(why);
            // Picks the box by comparing the refusal with the known texts, and the amount box
            // stands for all others. The date text is built with the same label as the box's
            // caption; if the label differed from the one used in the check, the focus would land
            // on the amount.
            QLineEdit *box = CurVariz;
            if (why == kNeedSubscriber || why == kUnknownSubscriber)
                box = R_CodeMoshtari;
            else if (why == kReceiptReserved || why == kBadReceiptNo)
                box = CodeVariz;
            else if (why == kNeedDepositDate || why == calendar::badDateRefusal(kLabelReceiptDate))
                box = DateVariz;
            box->setFocus();
            return false;
        }
        // Lists the deposits of the customer now in the box. If customer 12 was listed and the
        // deposit was saved for 40, the grid changes to the deposits of 40 with the saved one
        // shown.
        reloadDeposits(true);
        return true;
    };
    h.reload = [this] { return reloadDeposits(m_deposit->state() == RecordState::Edit); };
    h.remove = [this] {
        CustomerCredit(m_session.main(), &m_session.access).removeDeposit(m_currentDeposit, m_depositStamp.value());
        return reloadDeposits(false);
    };
    // Another workstation changed the deposit: the customer's deposits as stored now.
    h.showStored = [this] {
        R_CodeMoshtari->setText(QString::number(m_depositCustomer)); // not a customer typed over meanwhile
        return reloadDeposits(true);
    };
    // The button that fills in the working date works for a new deposit only; an existing one
    // keeps its date unless it is typed over.
    h.stateChanged = [this](RecordState s) { cmdRepDateYadAz->setEnabled(s == RecordState::New); };
    m_deposit->setHandlers(h);
}

// Lists a customer's deposits and starts browsing, but leaves the entry boxes as they are. The
// customer is remembered in m_depositCustomer so that reloadDeposits knows whom to read while the
// box is empty.
void frmRizData::openDeposits(qint64 customer)
{
    m_deposits = CustomerCredit(m_session.main()).deposits(customer, m_year);
    ui::setupGrid(GridEtebar, depositColumns(false));
    ui::fillGrid(GridEtebar, depositColumns(false), m_deposits);
    double total = 0;
    for (const QSqlRecord &r : std::as_const(m_deposits))
        total += r.value(QStringLiteral("CurVariz")).toDouble();
    lblTotalCur->setText(m_deposits.isEmpty() ? QStringLiteral("0") : formatAmount(total));
    // 0 marks that no deposit has been put in the boxes yet; startEdit then shows the first one.
    m_currentDeposit = 0;
    m_depositCustomer = customer;
    m_deposit->browse(!m_deposits.isEmpty());
}

// Reads the deposits again and shows one of them, or empties the boxes and returns false when
// there are none. Unlike openDeposits it fills the boxes and leaves the controller's state to the
// caller.
bool frmRizData::reloadDeposits(bool keepCurrent)
{
    // The customer in the box, or the register's customer while the box is still empty.
    const auto typed = DefinitionLists::number(R_CodeMoshtari->text());
    const qint64 customer = typed.value_or(m_depositCustomer);
    const qint64 keep = m_currentDeposit;
    m_deposits = CustomerCredit(m_session.main()).deposits(customer, m_year);
    // Must be set before clearDeposit below empties the box. If customer 25 has no deposits, the
    // box is cleared but 25 stays remembered, and the next reload reads 25 again.
    m_depositCustomer = customer;
    ui::setupGrid(GridEtebar, depositColumns(false));
    ui::fillGrid(GridEtebar, depositColumns(false), m_deposits);
    if (m_deposits.isEmpty()) {
        clearDeposit();
        m_currentDeposit = 0;
        return false;
    }
    double total = 0;
    for (const QSqlRecord &r : std::as_const(m_deposits))
        total += r.value(QStringLiteral("CurVariz")).toDouble();
    lblTotalCur->setText(formatAmount(total));
    showDeposit(rowToShow(m_deposits, QStringLiteral("IDVariz"), keep, keepCurrent));
    return true;
}

// The id, the stamp and the boxes are taken from one row, as updateDeposit and removeDeposit need
// the id and the stamp of the same read.
void frmRizData::showDeposit(const QSqlRecord &row)
{
    // As the list showed it, with the version of the read that filled the
    // list: a deposit another desk changed since is refused at its edit or delete.
    m_depositStamp = CustomerCredit::listedDepositVersion(row);
    // plain gives the number without grouping, so reloadDeposits can turn the box's text back into
    // the customer's number.
    R_CodeMoshtari->setText(plain(row.value(QStringLiteral("R_CodeMoshtari"))));
    CodeVariz->setText(plain(row.value(QStringLiteral("CodeVariz"))));
    DateVariz->setText(row.value(QStringLiteral("DateVariz")).toString());
    CurVariz->setText(plain(row.value(QStringLiteral("CurVariz"))));
    m_currentDeposit = row.value(QStringLiteral("IDVariz")).toLongLong();
}

// Empties what is on the screen but leaves m_currentDeposit, m_depositCustomer and the grid alone.
// A caller that has no deposit left must reset the id itself, as reloadDeposits does.
void frmRizData::clearDeposit()
{
    for (QLineEdit *e : {R_CodeMoshtari, CodeVariz, DateVariz, CurVariz})
        e->clear();
    lblName->clear();
    lblTotalCur->setText(QStringLiteral("0"));
}

// Checks the number in the customer box and shows that customer's name, deposits and total. The
// receipt, date and amount boxes are not touched, so it can run in the middle of an entry.
void frmRizData::lookUpCustomer()
{
    // With the box unticked the customer comes from the register and is not looked up here.
    if (!chkMabna->isChecked())
        return;
    const CustomerCredit credit(m_session.main());
    const auto number = DefinitionLists::number(R_CodeMoshtari->text());
    // Text that is not a number is treated like an unknown customer, without asking the database.
    const auto who = number ? credit.customer(*number) : std::nullopt;
    if (!who) {
        ui::Messages::warning(kUnknownSubscriber);
        lblName->clear();
        // The grid and m_depositCustomer keep the last customer that was found, since they are
        // replaced only after a successful lookup.
        ui::focusBackAfterRefusal(R_CodeMoshtari, false);
        return;
    }
    lblName->setText(who->firstName + QLatin1Char(' ') + who->lastName);
    // m_deposits and m_depositCustomer have to change together: the first serves clicks in the
    // grid, the second tells showStored whose deposits to read again.
    m_deposits = credit.deposits(*number, m_year);
    m_depositCustomer = *number;
    ui::setupGrid(GridEtebar, depositColumns(false));
    ui::fillGrid(GridEtebar, depositColumns(false), m_deposits);
    double total = 0;
    for (const QSqlRecord &r : std::as_const(m_deposits))
        total += r.value(QStringLiteral("CurVariz")).toDouble();
    lblTotalCur->setText(m_deposits.isEmpty() ? QStringLiteral("0") : formatAmount(total));
}

void frmRizData::depositClicked(int row)
{
    ui::guarded(QStringLiteral(" GridEtebar_Click "), [&] {
        if (m_deposit->isEntering())
            return;
        // Finds the deposit by the id in the grid's IDVariz column, so nothing depends on the grid
        // and m_deposits having the same order.
        const qint64 id = ui::gridValue(GridEtebar, row, QStringLiteral("IDVariz")).toLongLong();
        for (const QSqlRecord &r : std::as_const(m_deposits))
            if (r.value(QStringLiteral("IDVariz")).toLongLong() == id)
                showDeposit(r);
    });
}

void frmRizData::toggleReader(bool on)
{
    // The reader is open just as long as chkMabna is ticked. An error in opening it ends at the
    // guard around the toggle handler.
    if (on)
        com->open(1);
    else
        com->close();
}

// --------------------------------------------------------------- credit report

void frmRizData::buildReportTab(QWidget *tab)
{
    // Balances on the left, the deposits of the chosen customer on the right, and the report and
    // carry-over buttons below. The left grid gets the wider share, 3 to 2.
    auto *v = new QVBoxLayout(tab);
    GridRepM = namedCreditControl(new QTableWidget(tab), "GridRepM");
    GridRepSub = namedCreditControl(new QTableWidget(tab), "GridRepSub");
    auto *grids = new QHBoxLayout;
    grids->addWidget(GridRepM, 3);
    grids->addWidget(GridRepSub, 2);
    v->addLayout(grids);
    auto *frame = new QGroupBox(tab);
    auto *f = new QGridLayout(frame);
    txtDateE = namedCreditControl(new QLineEdit(frame), "txtDateE");
    // The two radio buttons exclude each other because they share the same parent, the frame;
    // moved to different parents, both could be on at once.
    optCode = namedCreditControl(new QRadioButton(kOptSelected, frame), "optCode");
    optAll = namedCreditControl(new QRadioButton(kOptAll, frame), "optAll");
    optAll->setChecked(true);
    chkRiz = namedCreditControl(new QCheckBox(kDetailReport, frame), "chkRiz");
    cmdVariz = namedCreditControl(new QPushButton(kReportDeposits, frame), "cmdVariz");
    cmdKharid = namedCreditControl(new QPushButton(kReportPurchases, frame), "cmdKharid");
    cmdMojodi = namedCreditControl(new QPushButton(kReportBalances, frame), "cmdMojodi");
    cmdEnteghal = namedCreditControl(new QPushButton(kCarryOver, frame), "cmdEnteghal");
    f->addWidget(txtDateE, 0, 0);
    f->addWidget(optCode, 0, 1);
    f->addWidget(optAll, 0, 2);
    f->addWidget(chkRiz, 0, 3);
    f->addWidget(cmdVariz, 1, 0);
    f->addWidget(cmdKharid, 1, 1);
    f->addWidget(cmdMojodi, 1, 2);
    f->addWidget(cmdEnteghal, 1, 3);
    v->addWidget(frame);
    calendar::attachDateCheck(txtDateE, true);
    ui::followCurrentRow(GridRepM, [this](int r) { balanceClicked(r); });
    connect(cmdEnteghal, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdEnteghal_Click "), [this] { carryOver(); }); });
    // The credit report is a screen of its own; until it is built its buttons stay off.
    for (QPushButton *b : {cmdVariz, cmdKharid, cmdMojodi})
        ui::requireScreen(b, QStringLiteral("RepEtebari"));
    // The three buttons differ only in the mode they pass: 1 for deposits, 2 for purchases and 3
    // for balances.
    connect(cmdVariz, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdVariz_Click "), [this] { showReport(1); }); });
    connect(cmdKharid, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdKharid_Click "), [this] { showReport(2); }); });
    connect(cmdMojodi, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdMojodi_Click "), [this] { showReport(3); }); });
}

void frmRizData::fillBalances()
{
    // All rows are gathered before the grid is set up, so a failing query leaves the old balances
    // on the screen.
    QVector<QSqlRecord> rows;
    for (const CreditBalance &b : CustomerCredit(m_session.main()).balances(m_year))
        rows << balanceRecord(b);
    const QVector<GridColumn> cols = balanceColumns();
    ui::setupGrid(GridRepM, cols);
    ui::fillGrid(GridRepM, cols, rows);
    // The right grid is emptied as well, since its deposits belonged to a row of the balances just
    // replaced.
    ui::setupGrid(GridRepSub, depositColumns(true));
    GridRepSub->setRowCount(0);
}

void frmRizData::balanceClicked(int row)
{
    ui::guarded(QStringLiteral(" GridRepM_Click "), [&] {
        // The customer is identified by the Code column and the deposits are read anew at each
        // click, so they can be more recent than the sum shown in the balance row.
        const qint64 code = ui::gridValue(GridRepM, row, QStringLiteral("Code")).toLongLong();
        ui::setupGrid(GridRepSub, depositColumns(true));
        ui::fillGrid(GridRepSub, depositColumns(true), CustomerCredit(m_session.main()).deposits(code, m_year));
    });
}

// Nothing is written unless the question is answered with yes. If the carry-over throws, the
// success message is skipped and the guard at the button takes over.
void frmRizData::carryOver()
{
    if (!ui::Messages::question(kCarryQuestion1 + QLatin1Char('\r') + kCarryQuestion2, false, ui::Messages::Kind::Error))
        return;
    CustomerCredit(m_session.main(), &m_session.access, m_session.security()).carryOver(m_year);
    // The message names the year after m_year: with m_year 1402 it says 1403.
    ui::Messages::info(kCarryOkPrefix + QString::number(m_year + 1) + kCarryOkSuffix);
}

void frmRizData::showReport(int reportMode)
{
    // The report screen gets its settings through this map, so the keys must stay as the screen
    // registry's "RepEtebari" entry expects them.
    QVariantMap request{{QStringLiteral("EtebarReportMode"), reportMode}, {QStringLiteral("chkRiz"), chkRiz->isChecked()}};
    std::unique_ptr<QWidget> report(ui::ScreenRegistry::instance().create(QStringLiteral("RepEtebari"), m_session, this, request));
    if (!report) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    // A dialog runs to its end here and is destroyed with the pointer on return. Any other widget
    // has to outlive this function, so the pointer gives up ownership before show().
    if (auto *dlg = qobject_cast<QDialog *>(report.get()))
        dlg->exec();
    else
        report.release()->show();
}

// ------------------------------------------------------------- card reader

void frmRizData::readerIdentifier(const QString &identifier)
{
    // In this mode the identifier itself is the data to be entered, so it goes into the
    // description box without looking for a holder. On any tab but the list the read is ignored.
    if (m_modeNumber == int(ListMode::Wristbands)) {
        if (SSTab1->currentIndex() == TabList)
            txtDesc->setText(identifier);
        return;
    }
    const QString handler = QStringLiteral(" Timer1_Timer ");
    // The lambda holds `identifier` by reference, so it must not be kept beyond this call.
    const auto lookup = [&] { return cardHolder(m_session.main(), identifier); };
    if (m_modeNumber == int(ListMode::CustomerAccount)) {
        ui::lookUpCardHolder(handler, lookup, kWristbandUnknown, [&](qint64 holder) {
            // The holder's number goes into the same box a cashier would type in, and the account
            // is then shown by the same path as with the button.
            txtMoch->setText(QString::number(holder));
            ui::guarded(handler, [this] { showAccount(); });
        });
    } else if (m_modeNumber == int(ListMode::CreditDeposits)) {
        ui::lookUpCardHolder(handler, lookup, kCardUnknown, [&](qint64 holder) {
            R_CodeMoshtari->setText(QString::number(holder));
            // lookUpCustomer does its work only while chkMabna is ticked, the same tick that opens
            // the reader. Its own guard reports an error under the timer's handler name.
            ui::guarded(handler, [this] { lookUpCustomer(); });
        });
    }
}

} // namespace tarvelo::app::definitions
