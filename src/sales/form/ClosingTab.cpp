#include "sales/form/ClosingTab.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/calendar/DateCheck.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "sales/core/SalesList.h"
#include "sales/core/SalesTexts.h"
#include "sales/form/CustomerBoxes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QVariantMap>


namespace tarvelo::sales {

namespace {

// A name chosen from the list only, shown as chosen.
QComboBox *listOnly(QWidget *parent, const char *name)
{
    auto *c = ui::named(new QComboBox(parent), name);
    ui::wordsBox(c);
    ui::chooseFromListOnly(c);
    return c;
}

// An invoice's number chosen from the list only.
QComboBox *numberListOnly(QWidget *parent, const char *name)
{
    QComboBox *c = listOnly(parent, name);
    ui::columnCodeBox(c->lineEdit(), db::Role::Main, QStringLiteral("Res_tblSefaresh"), QStringLiteral("NumberSefaresh"));
    return c;
}

QVector<ui::GridColumn> closingColumns()
{
    using namespace txt;
    return {{QStringLiteral("NumSandogh"), kHeadCashBox, 2000},
            {QStringLiteral("NumberSefaresh"), kHeadInvoiceNo, 1000},
            {QStringLiteral("DateSefaresh"), kHeadInvoiceDate, 1500},
            // Grouped by the one formatter, every digit: 5,000,000 is never "5e+06".
            {QStringLiteral("CurTotal"), kClosingInvoiceAmount, 2000, ui::figureCell},
            {QStringLiteral("TypeSabt"), kClosingInvoiceKind, 1000}};
}

// Enter in the agent box resolves the code instead of pressing a button.
class AgentKeys : public QObject {
public:
    AgentKeys(ClosingTab *tab) : QObject(tab), m_tab(tab) {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_F7) {
            ui::guarded(QStringLiteral(" "), [&] { m_tab->pickAgent(); });
            return true;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        ui::guarded(QStringLiteral(" "), [&] { m_tab->lookUpAgent(); });
        return true;
    }

private:
    ClosingTab *m_tab;
};

} // namespace

ClosingTab::ClosingTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    using namespace txt;
    setObjectName(QStringLiteral("ClosingTab"));
    auto *v = new QVBoxLayout(this);
    auto *frame = new QGroupBox(kRangeFrame, this);
    auto *g = new QGridLayout(frame);
    txtGhDateAz = ui::namedLineEdit(frame, QStringLiteral("txtGhDateAz"));
    txtGhDateTa = ui::namedLineEdit(frame, QStringLiteral("txtGhDateTa"));
    calendar::attachDateCheck(txtGhDateAz, true);
    calendar::attachDateCheck(txtGhDateTa, true);
    cmbGhNumAz = numberListOnly(frame, "cmbGhNumAz");
    cmbGhNumTa = numberListOnly(frame, "cmbGhNumTa");
    cmbGhSandogh = listOnly(frame, "cmbGhSandogh");
    cmbGhServ = listOnly(frame, "cmbGhServ");
    cmbCodeG = ui::namedLineEdit(frame, QStringLiteral("cmbCodeG"));
    ui::codeBox(cmbCodeG);
    chkGhGhatee = ui::namedCheckBox(frame, QStringLiteral("chkGhGhatee"), kShowFinal);
    chkGhMovaghat = ui::namedCheckBox(frame, QStringLiteral("chkGhMovaghat"), kShowTemporary);
    chkGhMovaghat->setChecked(true);
    int row = 0;
    auto pair = [&](const QString &a, QWidget *wa, const QString &b, QWidget *wb) {
        g->addWidget(new QLabel(a, frame), row, 0);
        g->addWidget(wa, row, 1);
        g->addWidget(new QLabel(b, frame), row, 2);
        g->addWidget(wb, row++, 3);
    };
    pair(kFromDate, txtGhDateAz, kToDate, txtGhDateTa);
    pair(kFromInvoice, cmbGhNumAz, kToInvoice, cmbGhNumTa);
    pair(kHeadCashBox, cmbGhSandogh, kHeadServe, cmbGhServ);
    cmbNameG = ui::namedLineEdit(frame, QStringLiteral("cmbNameG"));
    cmbNameG->setReadOnly(true);
    ui::wordsBox(cmbNameG, 255);
    cmdSabtCode = ui::namedButton(frame, QStringLiteral("cmdSabtCode"), QStringLiteral("..."));
    ui::requireScreen(cmdSabtCode, QStringLiteral("frmMoshtari"));
    cmdTasviyeh = ui::namedButton(frame, QStringLiteral("cmdTasviyeh"), kSettleButton);
    auto *customer = new QHBoxLayout;
    customer->addWidget(cmbCodeG);
    customer->addWidget(cmdSabtCode);
    customer->addWidget(cmbNameG, 1);
    customer->addWidget(cmdTasviyeh);
    g->addWidget(new QLabel(kHeadCustomerCode, frame), row, 0);
    g->addLayout(customer, row++, 1, 1, 3);
    auto *sortFrame = new QGroupBox(kSortFrame, frame);
    auto *sorts = new QHBoxLayout(sortFrame);
    auto *sortGroup = new QButtonGroup(sortFrame);
    optGhDateNum = ui::named(new QRadioButton(kSortDateNumber, sortFrame), "optGhDateNum");
    optGhDate = ui::named(new QRadioButton(kSortDate, sortFrame), "optGhDate");
    optGhNum = ui::named(new QRadioButton(kHeadInvoiceNo, sortFrame), "optGhNum");
    optGhSandogh = ui::named(new QRadioButton(kHeadCashBox, sortFrame), "optGhSandogh");
    optGhServ = ui::named(new QRadioButton(kHeadServe, sortFrame), "optGhServ");
    for (QRadioButton *o : {optGhDateNum, optGhDate, optGhNum, optGhSandogh, optGhServ}) {
        sortGroup->addButton(o);
        sorts->addWidget(o);
    }
    optGhDateNum->setChecked(true);
    // The two list kinds beside the sort order rather than on a row of their own.
    auto *kinds = new QVBoxLayout;
    kinds->addWidget(chkGhGhatee);
    kinds->addWidget(chkGhMovaghat);
    g->addWidget(sortFrame, row, 0, 1, 3);
    g->addLayout(kinds, row++, 3);
    v->addWidget(frame);

    auto *bar = new QHBoxLayout;
    cmdFillter = ui::namedButton(this, QStringLiteral("Fillter"), kFilter);
    cmdUndoFillter = ui::namedButton(this, QStringLiteral("UndoFillter"), kUndoFilter);
    lblCountRec = ui::namedLabel(this, QStringLiteral("lblCountRec"), QString());
    bar->addWidget(cmdFillter);
    bar->addWidget(cmdUndoFillter);
    bar->addWidget(lblCountRec, 1);
    v->addLayout(bar);
    GridGhGhatee = ui::named(new QTableWidget(this), "GridGhGhatee");
    ui::keepRowsInView(GridGhGhatee);
    GridGhGhatee->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridGhGhatee->hide();
    v->addWidget(GridGhGhatee, 1);

    auto *doc = new QGridLayout;
    chkAnbar = ui::namedCheckBox(this, QStringLiteral("chkAnbar"), kIssueConsumption);
    // No voucher is defined for the closing yet.
    chkAcc = ui::namedCheckBox(this, QStringLiteral("chkAcc"), kIssueVoucher);
    chkAcc->setEnabled(false);
    cmbAnbarName = listOnly(this, "cmbAnbarName");
    txtCodeAmel = ui::namedLineEdit(this, QStringLiteral("txtCodeAmel"));
    // At most what the document's columns keep of it.
    ui::codeBox(txtCodeAmel, txt::kAgentCode, false, CashBoxClosing::largestAgentCode());
    txtAmelSanad = ui::namedLabel(this, QStringLiteral("txtAmelSanad"), QString());
    cmdCodeAmel = ui::namedButton(this, QStringLiteral("cmdCodeAmel"), QStringLiteral("..."));
    ui::requireScreen(cmdCodeAmel, QStringLiteral("FrmCompany"));
    cmdGhGhatee = ui::namedButton(this, QStringLiteral("cmdGhGhatee"), kFinaliseButton);
    // Two rows under the list: with its list of eight rows the tab fits a
    // 768-pixel screen.
    doc->addWidget(chkAnbar, 0, 0);
    doc->addWidget(chkAcc, 0, 1);
    doc->addWidget(new QLabel(kWarehouseName, this), 0, 2);
    doc->addWidget(cmbAnbarName, 0, 3, 1, 2);
    doc->addWidget(new QLabel(kAgentCode, this), 1, 0);
    doc->addWidget(txtCodeAmel, 1, 1);
    doc->addWidget(cmdCodeAmel, 1, 2);
    doc->addWidget(txtAmelSanad, 1, 3);
    doc->addWidget(cmdGhGhatee, 1, 4);
    v->addLayout(doc);

    // A changed filter field makes the shown list stale, until the fields
    // hold again what it was made from; the customer box does not.
    const auto stale = [this] {
        if (!m_result.standsAgain())
            hideList();
    };
    for (QLineEdit *e : {txtGhDateAz, txtGhDateTa}) {
        connect(e, &QLineEdit::textChanged, this, stale);
        m_result.watch({e});
    }
    for (QComboBox *c : {cmbGhNumAz, cmbGhNumTa, cmbGhSandogh, cmbGhServ}) {
        connect(c, &QComboBox::editTextChanged, this, stale);
        m_result.watch({c});
    }
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{chkGhGhatee, chkGhMovaghat, optGhDateNum, optGhDate, optGhNum,
                                                                        optGhSandogh, optGhServ}) {
        connect(b, &QAbstractButton::clicked, this, stale);
        m_result.watch({b});
    }
    connect(cmdFillter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { runFilterButton(); }); });
    connect(cmdUndoFillter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { undoFilter(); }); });
    connect(cmdGhGhatee, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { finalise(); }); });
    ui::onEditingFinished(cmbCodeG, this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpCustomer(); }); });
    connect(cmdSabtCode, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCustomer(); }); });
    connect(cmdTasviyeh, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { settle(); }); });
    connect(cmdCodeAmel, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickAgent(); }); });
    connect(cmbAnbarName, &QComboBox::activated, this, [this] { ui::guarded(QStringLiteral(" "), [&] { checkWarehouse(); }); });
    txtCodeAmel->installEventFilter(new AgentKeys(this));
}

void ClosingTab::load()
{
    txtGhDateAz->setText(m_session.workingDate);
    txtGhDateTa->setText(m_session.workingDate);
    CashBoxClosing closing(m_session);
    const SalesLookups l = SalesList(m_session).lookups();
    cmbGhSandogh->addItems(l.cashBoxes);
    cmbGhSandogh->setCurrentIndex(-1);
    cmbGhServ->addItems(l.workGroups); // orders store their work group's name as the serve place
    cmbGhServ->setCurrentIndex(-1);
    cmbAnbarName->addItems(closing.warehouseNames());
    cmbAnbarName->setCurrentIndex(-1);
    runFilter(true);
}

ClosingFilter ClosingTab::filterFields() const
{
    ClosingFilter f;
    f.dateFrom = txtGhDateAz->text();
    f.dateTo = txtGhDateTa->text();
    f.numberFrom = cmbGhNumAz->currentText();
    f.numberTo = cmbGhNumTa->currentText();
    f.cashBoxName = cmbGhSandogh->currentText();
    f.servePlace = cmbGhServ->currentText();
    f.showFinal = chkGhGhatee->isChecked();
    f.showTemporary = chkGhMovaghat->isChecked();
    f.customerCode = cmbCodeG->text();
    f.sort = optGhDate->isChecked()      ? ClosingSort::Date
             : optGhNum->isChecked()     ? ClosingSort::Number
             : optGhSandogh->isChecked() ? ClosingSort::CashBox
             : optGhServ->isChecked()    ? ClosingSort::ServePlace
                                         : ClosingSort::DateNumber;
    return f;
}

void ClosingTab::hideList()
{
    // The list is kept for the fields holding it again; only a list shown is finalised.
    GridGhGhatee->hide();
    lblCountRec->clear();
}

void ClosingTab::runFilterButton()
{
    if (const auto refusal = CashBoxClosing::check(filterFields())) {
        ui::Messages::warning(refusal->text);
        if (refusal->box == ClosingBox::NumberFrom)
            cmbGhNumAz->setFocus();
        else if (refusal->box == ClosingBox::Customer)
            cmbCodeG->setFocus();
        else if (refusal->text == txt::kClosingNeedDates)
            (txtGhDateTa->text().isEmpty() ? txtGhDateTa : txtGhDateAz)->setFocus();
        else
            txtGhDateAz->setFocus();
        return;
    }
    runFilter(false);
}

void ClosingTab::runFilter(bool quiet)
{
    CashBoxClosing closing(m_session);
    const ClosingFilter f = filterFields();
    m_result.forget();
    // The number lists hold the range's temporary orders; rewriting them hides the list.
    const QString from = cmbGhNumAz->currentText(), to = cmbGhNumTa->currentText();
    const QStringList numbers = closing.temporaryNumbers(f);
    for (QComboBox *c : {cmbGhNumAz, cmbGhNumTa}) {
        c->clear();
        c->addItems(numbers);
    }
    cmbGhNumAz->setEditText(from);
    cmbGhNumTa->setEditText(to);
    hideList();
    m_list = {};
    ClosingList list = closing.list(f);
    if (list.orders.isEmpty()) {
        if (!quiet)
            ui::Messages::warning(txt::kClosingNothingFound);
        return;
    }
    const auto columns = closingColumns();
    ui::setupGrid(GridGhGhatee, columns);
    ui::fillGrid(GridGhGhatee, columns, list.orders);
    lblCountRec->setText(txt::kCountPrefix + QString::number(list.orders.size()) + txt::kCountSuffix);
    m_list = std::move(list);
    GridGhGhatee->show();
    m_result.made({GridGhGhatee, lblCountRec});
}

void ClosingTab::undoFilter()
{
    m_result.forget();
    hideList();
    m_list = {};
    for (QComboBox *c : {cmbGhNumAz, cmbGhNumTa, cmbGhSandogh, cmbGhServ})
        c->setEditText(QString());
    cmbCodeG->clear();
    cmbNameG->clear();
}

void ClosingTab::finalise()
{
    if (GridGhGhatee->isHidden() || m_list.orders.isEmpty()) {
        ui::Messages::warning(txt::kNothingToFinalise);
        return;
    }
    if (!ui::Messages::question(txt::kConfirmFinalise))
        return;
    std::optional<ConsumptionRequest> request;
    if (chkAnbar->isChecked())
        request = ConsumptionRequest{cmbAnbarName->currentText(), txtCodeAmel->text(), txtAmelSanad->text(),
                                     !m_unknownAgent.isEmpty() && txtCodeAmel->text() == m_unknownAgent};
    ClosingResult r;
    try {
        r = CashBoxClosing(m_session).finalise(m_list, txtGhDateTa->text(), request);
    } catch (const UserRefusal &) {
        // What another workstation changed meanwhile is shown, not made final.
        runFilter(true);
        throw;
    }
    // Goods the warehouse lacks were left out of the document; said after it is written.
    for (const QString &m : r.unknownGoods)
        ui::Messages::refuse(m);
    if (r.finalised == 0)
        ui::Messages::warning(txt::kNothingFinalised);
    else
        ui::Messages::info(r.documentNumber ? txt::kFinalisedWithDocument + txt::kDocumentNumberIs + QString::number(*r.documentNumber)
                                            : txt::kFinalised);
    runFilter(true);
}

void ClosingTab::checkWarehouse()
{
    if (!CashBoxClosing(m_session).warehouseExists(cmbAnbarName->currentText())) {
        ui::Messages::warning(txt::kWarehouseUnknown);
        cmbAnbarName->setFocus();
        return;
    }
    txtCodeAmel->setFocus();
}

void ClosingTab::lookUpAgent()
{
    if (txtCodeAmel->text().isEmpty()) {
        cmdCodeAmel->setFocus();
        return;
    }
    const auto name = CashBoxClosing(m_session).agentName(txtCodeAmel->text());
    if (!name) {
        // The code stays for correcting, but the run will not store it.
        m_unknownAgent = txtCodeAmel->text();
        ui::Messages::warning(txt::kAgentCodeInvalid);
        txtCodeAmel->setFocus();
        txtCodeAmel->selectAll();
        return;
    }
    m_unknownAgent.clear();
    txtAmelSanad->setText(*name);
}

void ClosingTab::lookUpCustomer()
{
    if (cmbCodeG->text().isEmpty()) {
        cmbNameG->clear();
        return;
    }
    const auto name = customerNameFor(m_session, cmbCodeG->text(), cmbCodeG);
    cmbNameG->setText(name.value_or(QString()));
}

void ClosingTab::pickCustomer()
{
    // Closed without a choice: the box keeps what it held.
    if (const auto picked = sales::pickCustomer(m_session, this)) {
        cmbCodeG->setText(QString::number(picked->code));
        lookUpCustomer();
    }
}

void ClosingTab::settle()
{
    // Settling works on its own selection and settles only what the user
    // was told of; the list shown is read again afterwards.
    const CashBoxClosing closing(m_session);
    const CashBoxClosing::OpenOrders open = closing.openOrders(txtGhDateAz->text(), txtGhDateTa->text(), cmbCodeG->text());
    if (open.ids.isEmpty()) {
        ui::Messages::warning(txt::kClosingNothingFound);
        return;
    }
    if (!ui::Messages::question(txt::kSettleAskCount + QString::number(open.ids.size()) + txt::kSettleAskAmount + formatAmount(open.owed) +
                                txt::kSettleAskEnd))
        return;
    int settled = 0;
    try {
        settled = closing.settleOpen(open);
    } catch (const UserRefusal &) {
        // Another till changed what the question named: the list as stored now.
        if (!GridGhGhatee->isHidden())
            runFilter(true);
        throw;
    }
    if (settled == 0) {
        ui::Messages::warning(txt::kClosingNothingFound);
        return;
    }
    if (!GridGhGhatee->isHidden())
        runFilter(true);
    ui::Messages::info(txt::kSettleDone);
}

void ClosingTab::pickAgent()
{
    // The party register's pick for a warehouse document's agent.
    QWidget *picker = ui::ScreenRegistry::instance().create(QStringLiteral("FrmCompany"), m_session, this,
                                                            QVariantMap{{QStringLiteral("CompanyPickRequest"), 6}});
    if (!picker)
        return;
    if (auto *dialog = qobject_cast<QDialog *>(picker))
        dialog->exec();
    const QVariant id = picker->property("pickedId");
    if (id.isValid() && id.toLongLong() != 0) {
        txtCodeAmel->setText(QString::number(id.toLongLong()));
        txtAmelSanad->setText(picker->property("pickedName").toString());
    }
    picker->deleteLater();
}

} // namespace tarvelo::sales
