/*
 * Runs a two-tab register of received and issued cheques: each tab lists stored cheques in a grid,
 * shows the current one in boxes and lets it be added, edited or deleted from a toolbar. Each side
 * keeps its own mode, loaded rows and current row, and changes go through the shared
 * ChequeService. A query fills the rows, a row fills the boxes, and Update gathers the boxes into
 * an entry that is validated, saved and followed by a reload. The widgets of both tabs must exist
 * before the key wiring and the first load, which touch them.
 */
#include "accounting/cheques/FrmDaryaftany.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/core/Fields.h"
#include "common/core/Figures.h"
#include "common/ui/LeaveGuard.h"
#include "accounting/KeyedToolbar.h"
#include "accounting/cheques/ChequeTexts.h"
#include "accounting/cheques/ChequeLayouts.h"
#include "accounting/cheques/FrmDaryaftySearch.h"
#include "app/settings/Phrases.h"
#include "app/settings/frmWord.h"

#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/core/Reader.h"
#include "common/report/Output.h"
#include "common/core/Digits.h"
#include "common/text/Literal.h"
#include "common/ui/InputFilters.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Screens.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"

#include <algorithm>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace tarvelo::accounting::cheques {

namespace {

// Runs a save or delete of a stored cheque; when another workstation changed
// or deleted it meanwhile, `showStored` shows what is stored now before the
// refusal reaches the user.
template <typename Write, typename Show>
auto showingStoredWhenStale(Write &&write, Show &&showStored)
{
    try {
        // Written as a return so that one template serves both kinds of caller: the save that
        // yields an id and the deletes that yield nothing. Only StaleCheque is caught; another
        // exception passes straight through, so the caller's later switch to Browse is skipped and
        // the typed values stay on screen.
        return write();
    } catch (const StaleCheque &) {
        showStored();
        throw;
    }
}

// Opens the customer screen as a modal picker and reads the choice back from two properties on it.
// The screen is made by name through the registry, so this code needs no header for it; a name the
// registry gives no widget for counts as nothing picked, just like a cancelled pick.
std::optional<std::pair<qint64, QString>> pickCustomer(Session &session, QWidget *parent)
{
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("frmMoshtari"), session, parent,
                                                                      QVariantMap{{QStringLiteral("CustomerPickMode"), -1}}));
    if (!w)
        return std::nullopt;
    // The unique_ptr owns the screen. With delete-on-close left on, closing it would destroy the
    // object before its properties are read below, and the pointer would then delete it a second
    // time.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    if (auto *d = qobject_cast<QDialog *>(w.get()))
        d->exec();
    // A property that was not set reads as 0, so code 0 stands for "no customer chosen" and
    // callers get an empty optional. They rely on this to leave their boxes unchanged.
    const qint64 code = w->property("PickedCustomerCode").toLongLong();
    if (code == 0)
        return std::nullopt;
    return std::make_pair(code, w->property("PickedCustomerName").toString());
}

// Used for the amount box of a shown cheque. Zero is written out as the digit 0 here and not left
// to formatAmount, which handles the other values and the grid's cells.
QString wholeRials(double amount) { return amount == 0 ? QStringLiteral("0") : formatAmount(amount); }

} // namespace

// Builds both pages, then wires keys, then loads. The order matters: wireFieldKeys and
// setPayableMode use widgets from both pages, among them the print button that buildPayable makes
// through buildPayableReport. Only the received list is read from storage here; the issued side is
// just put in Browse with an empty list until its tab is opened.
FrmDaryaftany::FrmDaryaftany(Session &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_service(session)
{
    setObjectName(QStringLiteral("frmDaryaftany"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    SSTab1->addTab(buildReceivable(), texts::kTabReceivable);
    SSTab1->addTab(buildPayable(), texts::kTabPayable);
    layout->addWidget(SSTab1);
    // Opening the second tab reads the unpaid issued cheques afresh, each time it is opened while
    // browsing. In New or Edit the tab change loads nothing, because a reload would overwrite the
    // half-typed cheque and end the entry.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1 && m_payMode == Mode::Browse)
            ui::guarded(ui::kBlankLabel, [this] {
                // Setting a radio button from code does not emit clicked, so the handler in
                // buildPayable stays quiet and the explicit reload below is the one query that
                // runs. The reload reads optYes, which is why the choice has to be set first.
                optNo->setChecked(true);
                reloadPayables(0);
            });
    });
    wireFieldKeys();
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        reloadReceivables(0);
        setPayableMode(Mode::Browse);
    });
    // A cheque being typed on either side is dropped only as that side's Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_mode != Mode::Browse; }, [this] { runToolbar7(QStringLiteral("Undo")); }},
                           {[this] { return m_payMode != Mode::Browse; }, [this] { runPayableToolbar(QStringLiteral("Undo")); }}});
}

// Builds the received side and returns a page without a parent; addTab then takes it over. The
// search panel is put into the filter box's existing row, so that row has to be laid out before
// buildSearchPanel runs. No data is loaded here.
QWidget *FrmDaryaftany::buildReceivable()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    // The first string of each button is the key handed to runToolbar7, which compares it
    // literally. Renaming a key here without the matching branch there leaves a button that does
    // nothing.
    Toolbar7 = keyedToolbar(page, "Toolbar7",
                            {{"Del", lit(u"حذف"), lit(u"حذف")}, {"Undo", lit(u"لغو"), lit(u"لغو تغييرات")}, {"First", {}, lit(u"ابتدا")},
                             {"End", {}, lit(u"انتها")}, {"Prev", lit(u"قبلي"), lit(u"قبلي")}, {"Next", lit(u"بعدي"), lit(u"بعدي")},
                             {"Update", lit(u"ثبت"), lit(u"ثبت")}, {"Edit", lit(u"ويرايش"), lit(u"ويرايش")}, {"New", lit(u"ايجاد"), lit(u"جديد")},
                             {"Exit", texts::kExit, texts::kExit}},
                            [this](const QString &key) { runToolbar7(key); });
    v->addWidget(Toolbar7);

    auto *frame = ui::named(new QGroupBox(page), "SSFrame1");
    // The cheque's boxes in two columns: one column pushed the list below a
    // 768-pixel screen.
    auto *frameLayout = new QVBoxLayout(frame);
    auto *columns = new QHBoxLayout;
    frameLayout->addLayout(columns);
    const auto [form, form2] = ui::formColumns(columns);
    txtDate = ui::namedLineEdit(frame, QStringLiteral("txtDate"));
    txtDateVosol = ui::namedLineEdit(frame, QStringLiteral("txtDateVosol"));
    calendar::attachDateCheck(txtDate, true);
    calendar::attachDateCheck(txtDateVosol, true);
    cmbNoeDaryaft = ui::named(new QComboBox(frame), "cmbNoeDaryaft");
    ui::wordsBox(cmbNoeDaryaft, db::textLength(QStringLiteral("tbl_Daryaftany"), QStringLiteral("NoeDaryaft")));
    cmbNoeDaryaft->addItems({texts::kKindCheque, texts::kKindCash, texts::kKindOther});
    txtMablagh = ui::namedLineEdit(frame, QStringLiteral("txtMablagh"));
    txtNamePardakhtKonnadeh = ui::namedLineEdit(frame, QStringLiteral("txtNamePardakhtKonnadeh"));
    IdCompany = ui::namedLineEdit(frame, QStringLiteral("IdCompany"));
    // A hidden carrier for the payer's customer code, kept beside the visible name. Zero means no
    // customer; showReceivable and cmdNamePardakht_Click write it and receivedEntry sends it along
    // as text.
    IdCompany->setText(QStringLiteral("0"));
    IdCompany->setVisible(false);
    ui::columnCodeBox(IdCompany, db::Role::Main, QStringLiteral("tbl_Daryaftany"), QStringLiteral("IdCompany"));
    cmdNamePardakht = ui::namedButton(frame, QStringLiteral("cmdNamePardakht"), QStringLiteral("..."));
    txtBabat = ui::namedLineEdit(frame, QStringLiteral("txtBabat"));
    txtNeshani = ui::namedLineEdit(frame, QStringLiteral("txtNeshani"));
    txtTel = ui::namedLineEdit(frame, QStringLiteral("txtTel"));
    txtTozihat = ui::namedLineEdit(frame, QStringLiteral("txtTozihat"));
    txtBank = ui::namedLineEdit(frame, QStringLiteral("txtBank"));
    // Names, the subject, the address, the cheque's number and the banks: words of their columns.
    const std::pair<QLineEdit *, const char *> received[] = {{txtNamePardakhtKonnadeh, "NamePardakhtKonandeh"},
                                                             {txtBabat, "BabatPardakhtkonnadeh"},
                                                             {txtNeshani, "Adress"},
                                                             {txtTel, "NumberTel"},
                                                             {txtTozihat, "Tozihat"},
                                                             {txtBank, "BankVarizi"}};
    for (const auto &[box, column] : received)
        ui::wordsBox(box, db::textLength(QStringLiteral("tbl_Daryaftany"), QString::fromLatin1(column)));
    cmdSendDate = ui::namedButton(frame, QStringLiteral("cmdSendDate"), QStringLiteral("<<"));
    cmdVosol = ui::namedButton(frame, QStringLiteral("cmdVosol"), QStringLiteral("<<"));
    cmdBabat = ui::namedButton(frame, QStringLiteral("cmdBabat"), QStringLiteral("..."));
    cmdBankDaryaft = ui::namedButton(frame, QStringLiteral("cmdBankDaryaft"), QStringLiteral("..."));
    cmdBankDaryaft->setVisible(false); // the deposit bank is typed
    const auto withButton = [](QWidget *box, QWidget *button) {
        auto *row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(button);
        return row;
    };
    form->addRow(texts::kLblDate, withButton(txtDate, cmdSendDate));
    form->addRow(texts::kLblDateVosol, withButton(txtDateVosol, cmdVosol));
    form->addRow(texts::kLblKind, cmbNoeDaryaft);
    form->addRow(texts::kLblAmount, txtMablagh);
    auto *payerRow = new QHBoxLayout;
    payerRow->addWidget(txtNamePardakhtKonnadeh);
    payerRow->addWidget(cmdNamePardakht);
    form->addRow(texts::kLblPayer, payerRow);
    form2->addRow(texts::kLblBabat, withButton(txtBabat, cmdBabat));
    form2->addRow(texts::kLblAddress, txtNeshani);
    // The widget names differ from what these boxes hold. txtTel carries the cheque's number and
    // txtTozihat the drawee, as the labels here and the assignments in showReceivable and
    // receivedEntry agree.
    form2->addRow(texts::kLblChequeNumber, txtTel);
    form2->addRow(texts::kLblDrawee, txtTozihat);
    form2->addRow(texts::kLblDeposit, txtBank);
    auto *boxes = new QHBoxLayout;
    chkBargashti = ui::namedCheckBox(frame, QStringLiteral("chkBargashti"), texts::kChkBounced);
    chkVosol = ui::namedCheckBox(frame, QStringLiteral("chkVosol"), texts::kChkCollected);
    chkVagozar = ui::namedCheckBox(frame, QStringLiteral("chkVagozar"), texts::kChkEndorsed);
    DarHalVosol = ui::namedCheckBox(frame, QStringLiteral("DarHalVosol"), texts::kChkInCollection);
    cmdVagzarView = ui::namedButton(frame, QStringLiteral("cmdVagzarView"), QStringLiteral("..."));
    for (QWidget *w : {static_cast<QWidget *>(chkBargashti), static_cast<QWidget *>(chkVosol), static_cast<QWidget *>(chkVagozar),
                       static_cast<QWidget *>(cmdVagzarView), static_cast<QWidget *>(DarHalVosol)})
        boxes->addWidget(w);
    frameLayout->addLayout(boxes);
    // Listens to clicked and not toggled, because setFlags ticks these same boxes from code. With
    // toggled, each setChecked there would call stateBoxClicked again in the middle of applying a
    // reaction. The outer lambda copies `which`, since it outlives this function call.
    const auto wire = [this](QCheckBox *box, ChequeBox which) {
        connect(box, &QCheckBox::clicked, this, [this, which](bool ticked) {
            ui::guarded(ui::kBlankLabel, [&] { stateBoxClicked(which, ticked); });
        });
    };
    wire(chkBargashti, ChequeBox::Bounced);
    wire(chkVosol, ChequeBox::Collected);
    wire(chkVagozar, ChequeBox::Endorsed);
    wire(DarHalVosol, ChequeBox::InCollection);

    FraVagozar = ui::named(new QGroupBox(texts::kFraEndorsee, frame), "FraVagozar");
    auto *fv = new QHBoxLayout(FraVagozar);
    IdNameVagozar = ui::namedLineEdit(FraVagozar, QStringLiteral("IdNameVagozar"));
    IdNameVagozar->setText(QStringLiteral("0"));
    ui::columnCodeBox(IdNameVagozar, db::Role::Main, QStringLiteral("tbl_Daryaftany"), QStringLiteral("IdNameVagozar"));
    NameVagozar = ui::namedLineEdit(FraVagozar, QStringLiteral("NameVagozar"));
    ui::wordsBox(NameVagozar, db::textLength(QStringLiteral("tbl_Daryaftany"), QStringLiteral("NameVagozar")));
    cmdNameVagozar = ui::namedButton(FraVagozar, QStringLiteral("cmdNameVagozar"), QStringLiteral("..."));
    cmdClose = ui::namedButton(FraVagozar, QStringLiteral("cmdClose"), QStringLiteral("X"));
    fv->addWidget(IdNameVagozar);
    fv->addWidget(NameVagozar);
    fv->addWidget(cmdNameVagozar);
    fv->addWidget(cmdClose);
    FraVagozar->setVisible(false);
    frameLayout->addWidget(FraVagozar);
    v->addWidget(frame);

    connect(cmdNamePardakht, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdNamePardakht_Click(); }); });
    connect(cmdNameVagozar, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdNameVagozar_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdClose_Click(); }); });
    connect(cmdVagzarView, &QPushButton::clicked, this, [this] { FraVagozar->setVisible(true); });
    connect(cmdBabat, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdBabat_Click "), [this] { cmdBabat_Click(); }); });
    connect(cmdSendDate, &QPushButton::clicked, this, [this] { putWorkingDate(txtDate); });
    connect(cmdVosol, &QPushButton::clicked, this, [this] { putWorkingDate(txtDateVosol); });

    auto *filter = ui::named(new QGroupBox(page), "SSFrame2");
    auto *fl = new QHBoxLayout(filter);
    CheckVosol = ui::namedCheckBox(filter, QStringLiteral("CheckVosol"), texts::kFilterCollected);
    chkBargasht = ui::namedCheckBox(filter, QStringLiteral("chkBargasht"), texts::kFilterBounced);
    fl->addWidget(CheckVosol);
    fl->addWidget(chkBargasht);
    v->addWidget(filter);
    buildSearchPanel(filter, v);
    // The lists are outstanding, collected, or bounced: never both boxes at once.
    for (QCheckBox *b : {CheckVosol, chkBargasht})
        connect(b, &QCheckBox::clicked, this, [this, b](bool ticked) {
            // The clicked box has already changed when this runs. Ticking CheckVosol while
            // chkBargasht is ticked clears chkBargasht, and the query becomes collected true,
            // bounced false; unticking the last one gives false, false, the outstanding list.
            // Clearing the other box emits no clicked, so the list is read once.
            if (ticked)
                (b == CheckVosol ? chkBargasht : CheckVosol)->setChecked(false);
            // During New or Edit the tick is only remembered. Reloading would replace the typed
            // values with a stored cheque; baseQuery picks the new tick up at the next reload.
            if (m_mode == Mode::Browse)
                ui::guarded(QStringLiteral(" FillGrid "), [this] { reloadReceivables(0); });
        });

    Grid = ui::named(new QTableWidget(page), "Grid");
    // The column order here is the order in which showReceivables fills cells 0 to 3, and the
    // width fit below addresses the amount as column 1. Moving a column means changing all three
    // places.
    ui::setupGrid(Grid, {{QStringLiteral("DateVosolSanad"), texts::kHeadDateVosol, 900},
                         {QStringLiteral("MablaghDaryaftany"), texts::kHeadAmount, 1300},
                         {QStringLiteral("NamePardakhtKonandeh"), texts::kHeadPayer, 1200},
                         {QStringLiteral("BabatPardakhtkonnadeh"), texts::kHeadBabat, 3600}});
    // The amount whole at the largest a cheque is written for, not elided.
    ui::fitColumnTo(Grid, 1, 1300, {figures::longestText(figures::Kind::Receipt)});
    // Hidden while no cheque is listed: its room stays, so the window keeps its size.
    ui::keepRoomWhenHidden(Grid);
    // Moving through the grid shows the row's cheque, but only while browsing. The second lambda
    // is the condition: in New or Edit a change of row must not write over what is being typed.
    ui::followCurrentRow(
        Grid, [this](int row) { ui::guarded(QStringLiteral(" Grid_DblClick "), [this, row] { showReceivable(row); }); },
        [this] { return m_mode == Mode::Browse; });
    v->addWidget(Grid, 1);
    return page;
}

// Builds the issued side in the same pattern, with its own toolbar, mode and grid. It ends with
// the report frame, whose print button setPayableMode enables or disables, so this has to finish
// before that method is first called.
QWidget *FrmDaryaftany::buildPayable()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    tblPardakhti = keyedToolbar(page, "tblPardakhti",
                                {{"Del", lit(u"حذف"), lit(u"حذف")}, {"Undo", lit(u"لغو"), lit(u"لغو تغييرات")}, {"Prev", lit(u"قبلي"), lit(u"قبلي")},
                                 {"Next", lit(u"بعدي"), lit(u"بعدي")}, {"Update", lit(u"ثبت"), lit(u"ثبت")},
                                 {"Edit", lit(u"ويرايش"), lit(u"ويرايش")}, {"New", lit(u"ايجاد"), lit(u"جديد")},
                                 {"Exit", texts::kExit, texts::kExit}},
                                [this](const QString &key) { runPayableToolbar(key); });
    v->addWidget(tblPardakhti);
    auto *frame = ui::named(new QGroupBox(page), "SSFrame3");
    // Two columns, as on the receivables page.
    const auto [form, form2] = ui::formColumns(new QHBoxLayout(frame));
    txtNameBank = ui::namedLineEdit(frame, QStringLiteral("txtNameBank"));
    txtNumHesab = ui::namedLineEdit(frame, QStringLiteral("txtNumHesab"));
    txtNumCheck = ui::namedLineEdit(frame, QStringLiteral("txtNumCheck"));
    txtDatePardakht = ui::namedLineEdit(frame, QStringLiteral("txtDatePardakht"));
    calendar::attachDateCheck(txtDatePardakht, true);
    txtMablaghPar = ui::namedLineEdit(frame, QStringLiteral("txtMablaghPar"));
    txtCodedaryaft = ui::namedLineEdit(frame, QStringLiteral("txtCodedaryaft"));
    txtNameDaryaft = ui::namedLineEdit(frame, QStringLiteral("txtNameDaryaft"));
    cmdTaraf = ui::namedButton(frame, QStringLiteral("cmdTaraf"), QStringLiteral("..."));
    txtBabatPardakht = ui::namedLineEdit(frame, QStringLiteral("txtBabatPardakht"));
    // Here the object name doubles as the column name in Res_Pardakhti: the box called txtNumHesab
    // looks up the length of column txtNumHesab. Renaming one of these widgets therefore breaks
    // the lookup, unlike on the received side, where box and column are paired explicitly.
    for (QLineEdit *box : {txtNameBank, txtNumHesab, txtNumCheck, txtNameDaryaft, txtBabatPardakht})
        ui::wordsBox(box, db::textLength(QStringLiteral("Res_Pardakhti"), box->objectName()));
    ui::columnCodeBox(txtCodedaryaft, db::Role::Main, QStringLiteral("Res_Pardakhti"), QStringLiteral("txtCodedaryaft"), texts::kLblPayee);
    chkVosolShod = ui::namedCheckBox(frame, QStringLiteral("chkVosolShod"), texts::kChkPaid);
    form->addRow(texts::kLblBank, txtNameBank);
    form->addRow(texts::kLblAccount, txtNumHesab);
    form->addRow(texts::kLblChequeNumber, txtNumCheck);
    cmdDateP = ui::namedButton(frame, QStringLiteral("cmdDateP"), QStringLiteral("<<"));
    auto *payDate = new QHBoxLayout;
    payDate->addWidget(txtDatePardakht);
    payDate->addWidget(cmdDateP);
    form->addRow(texts::kLblPayDate, payDate);
    form2->addRow(texts::kLblAmount, txtMablaghPar);
    auto *payee = new QHBoxLayout;
    payee->addWidget(txtCodedaryaft);
    payee->addWidget(txtNameDaryaft);
    payee->addWidget(cmdTaraf);
    form2->addRow(texts::kLblPayee, payee);
    form2->addRow(texts::kLblBabat, txtBabatPardakht);
    form2->addRow(chkVosolShod);
    v->addWidget(frame);
    connect(cmdDateP, &QPushButton::clicked, this, [this] { putWorkingDate(txtDatePardakht); });
    // A cancelled pick leaves both boxes as they were.
    connect(cmdTaraf, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            // Code and name are set together from one pick, so they describe the same customer.
            // The focus moves on to the subject box whether or not something was picked.
            if (const auto picked = pickCustomer(m_session, this)) {
                txtCodedaryaft->setText(QString::number(picked->first));
                txtNameDaryaft->setText(picked->second);
            }
            txtBabatPardakht->setFocus();
        });
    });

    auto *options = new QHBoxLayout;
    optYes = ui::named(new QRadioButton(texts::kOptPaid, page), "optYes");
    optNo = ui::named(new QRadioButton(texts::kOptUnpaid, page), "optNo");
    optNo->setChecked(true);
    options->addWidget(optYes);
    options->addWidget(optNo);
    v->addLayout(options);
    for (QRadioButton *o : {optYes, optNo})
        connect(o, &QRadioButton::clicked, this, [this] {
            // Switching between paid and unpaid rereads the list only while browsing, since
            // showPayables ends by filling the boxes and returning to Browse. A switch made during
            // entry takes effect at the next reload.
            if (m_payMode == Mode::Browse)
                ui::guarded(QStringLiteral(" Grid_DblClick "), [this] { reloadPayables(0); });
        });
    GridPardakhtani = ui::named(new QTableWidget(page), "GridPardakhtani");
    // Cells 0 to 4 are filled in this order by showPayables, and the amount is column 2 for the
    // width fit below.
    ui::setupGrid(GridPardakhtani, {{QStringLiteral("txtNumHesab"), texts::kLblAccount, 1200},
                                    {QStringLiteral("txtDatePardakht"), texts::kHeadIssueDate, 900},
                                    {QStringLiteral("txtMablaghPar"), texts::kHeadAmount, 1000},
                                    {QStringLiteral("txtNameDaryaft"), texts::kHeadPayee, 1500},
                                    {QStringLiteral("txtBabatPardakht"), texts::kHeadBabat, 3000}});
    // The amount whole at the largest a cheque is written for, not elided.
    ui::fitColumnTo(GridPardakhtani, 2, 1000, {figures::longestText(figures::Kind::Receipt)});
    ui::followCurrentRow(
        GridPardakhtani, [this](int row) { ui::guarded(QStringLiteral(" Grid_DblClick "), [this, row] { showPayable(row); }); },
        [this] { return m_payMode == Mode::Browse; });
    v->addWidget(GridPardakhtani, 1);
    buildPayableReport(page, v);
    return page;
}

// ---- received cheques

ReceivableQuery FrmDaryaftany::baseQuery() const
{
    // The list without a search: only the two filter boxes count. Reloads after a save, a delete
    // or a dropped filter go through this query, so they return to the unsearched list.
    return listQuery(CheckVosol->isChecked(), chkBargasht->isChecked(), ListSearch::None, {}, {});
}

void FrmDaryaftany::reloadReceivables(qint64 show) { showReceivables(baseQuery(), show); }

// The one place that replaces the received rows. It runs the query, fills the grid, picks the row
// to show and goes to Browse. Afterwards m_row is either -1 with an empty list or a valid index
// into m_received, which the other methods rely on when they index by it.
void FrmDaryaftany::showReceivables(const ReceivableQuery &query, qint64 show)
{
    m_shownQuery = query;
    m_received = m_service.search(query);
    Grid->setRowCount(int(m_received.size()));
    for (int i = 0; i < m_received.size(); ++i) {
        const ReceivedCheque &c = m_received[i];
        Grid->setItem(i, 0, ui::readOnlyCell(c.dateDue));
        Grid->setItem(i, 1, ui::readOnlyCell(formatAmount(c.amount)));
        Grid->setItem(i, 2, ui::readOnlyCell(c.payer));
        Grid->setItem(i, 3, ui::readOnlyCell(c.babat));
    }
    Grid->setVisible(!m_received.isEmpty());
    // Starts from the first row and moves to the cheque whose id is `show` if the new list has it.
    // With ids 11, 14, 20 and show 14 the row is 1; with show 0, or an id the filter left out, it
    // stays 0; with no rows it is -1 and the boxes are cleared.
    int row = m_received.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_received.size(); ++i)
        if (m_received[i].id == show)
            row = i;
    if (row < 0)
        clearReceivable();
    else
        showReceivable(row);
    // Comes last because the toolbar state depends on whether m_received has rows, and because the
    // box states set while showing the row were worked out under the mode that was in force
    // before.
    setReceivableMode(Mode::Browse);
}

void FrmDaryaftany::showReceivable(int row)
{
    // A row outside the list is ignored and the current cheque stays. This matters for calls from
    // the grid, whose current row can change while its rows are being replaced.
    if (row < 0 || row >= m_received.size())
        return;
    m_row = row;
    ui::highlightRow(Grid, row);
    const ReceivedCheque &c = m_received[row];
    txtMablagh->setText(wholeRials(c.amount));
    txtDateVosol->setText(c.dateDue);
    txtDate->setText(c.dateReceived);
    txtBabat->setText(c.babat);
    txtNamePardakhtKonnadeh->setText(c.payer);
    txtNeshani->setText(c.address);
    txtTozihat->setText(c.drawee);
    txtTel->setText(c.chequeNumber);
    ui::showStored(cmbNoeDaryaft, c.kind);
    txtBank->setText(c.depositBank);
    // Goes through setFlags and not straight to the check boxes, so that which boxes may be
    // clicked is worked out again for this cheque's state.
    setFlags(c.flags);
    NameVagozar->setText(c.endorseeName);
    IdNameVagozar->setText(QString::number(c.endorseeCode));
    IdCompany->setText(QString::number(c.payerCode));
}

// Leaves no current cheque: m_row of -1 turns Edit, Del and the moving keys into no-ops, and makes
// receivedEntry produce id 0. The endorsee code goes back to "0", the same value the box starts
// with.
void FrmDaryaftany::clearReceivable()
{
    m_row = -1;
    for (QLineEdit *e : {txtDate, txtMablagh, txtBabat, txtNamePardakhtKonnadeh, txtNeshani, txtDateVosol, txtTozihat, txtTel, txtBank,
                         NameVagozar})
        e->clear();
    ui::showStored(cmbNoeDaryaft, {});
    setFlags({});
    IdNameVagozar->setText(QStringLiteral("0"));
}

ChequeFlags FrmDaryaftany::flags() const
{
    return {chkBargashti->isChecked(), chkVosol->isChecked(), DarHalVosol->isChecked(), chkVagozar->isChecked()};
}

// Sets the four ticks first and works out the enabled states afterwards, because applyBoxStates
// reads the ticks back from the boxes. Calling it between two setChecked calls would judge a
// mixture of old and new flags.
void FrmDaryaftany::setFlags(const ChequeFlags &f)
{
    chkBargashti->setChecked(f.bounced);
    chkVosol->setChecked(f.collected);
    DarHalVosol->setChecked(f.inCollection);
    chkVagozar->setChecked(f.endorsed);
    applyBoxStates();
}

void FrmDaryaftany::applyBoxStates()
{
    // Enabled states follow from the flags alone, whatever set them.
    const ChequeBoxStates st = enabledBoxes(flags(), m_mode != Mode::Browse);
    chkBargashti->setEnabled(st.bounced);
    chkVosol->setEnabled(st.collected);
    DarHalVosol->setEnabled(st.inCollection);
    chkVagozar->setEnabled(st.endorsed);
    // Browsing has its own rule for the endorsee button: it is open unless the cheque is
    // collected. While entering, the rule comes from enabledBoxes like the others.
    cmdVagzarView->setEnabled(m_mode == Mode::Browse ? !flags().collected : st.endorseeView);
}

// Turns one click into the full set of flags. The rules themselves lie in react, which wants the
// flags from before the click; this method rebuilds those, then applies the answer to the endorsee
// boxes, the frame and the ticks.
void FrmDaryaftany::stateBoxClicked(ChequeBox box, bool ticked)
{
    // Qt has already flipped the clicked box, so flags() holds the state after the click and the
    // switch turns that one flag back. If Bounced was just ticked, flags() says true, ticked is
    // true, and before.bounced becomes false; the other three are taken as they stand.
    ChequeFlags before = flags();
    switch (box) {
    case ChequeBox::Bounced: before.bounced = !ticked; break;
    case ChequeBox::Collected: before.collected = !ticked; break;
    case ChequeBox::InCollection: before.inCollection = !ticked; break;
    case ChequeBox::Endorsed: before.endorsed = !ticked; break;
    }
    const ChequeReaction r = react(before, box, ticked);
    if (r.clearEndorsee) {
        NameVagozar->clear();
        IdNameVagozar->setText(QStringLiteral("0"));
    }
    // The endorsee frame opens by itself only while a cheque is being entered. Outside entry the
    // reaction is still applied to the flags, but the frame is left to its own button.
    if (r.showEndorseeFrame && m_mode != Mode::Browse)
        FraVagozar->setVisible(true);
    setFlags(r.flags);
}

// Sets the mode and everything that follows from it: toolbar keys, boxes and pickers, then the
// state boxes. m_mode must be assigned first, because applyBoxStates reads it. The method neither
// loads nor clears values, so callers prepare the boxes themselves.
void FrmDaryaftany::setReceivableMode(Mode mode)
{
    m_mode = mode;
    const bool entering = mode != Mode::Browse;
    showRecordState(Toolbar7, entering, !m_received.isEmpty());
    for (QWidget *w : std::initializer_list<QWidget *>{txtDate, txtMablagh, txtBabat, cmbNoeDaryaft, txtNamePardakhtKonnadeh, txtNeshani,
                                                       txtDateVosol, txtTozihat, txtTel, txtBank, cmdNamePardakht, cmdSendDate,
                                                       cmdVosol, cmdBabat})
        w->setEnabled(entering);
    applyBoxStates();
}

// Gathers the boxes into what the service validates and saves. The amount and the two customer
// codes travel as text, not as numbers, so that a value that does not read can still be refused
// and is not silently turned into something else.
ReceivedEntry FrmDaryaftany::receivedEntry() const
{
    ReceivedEntry e;
    ReceivedCheque &c = e.cheque;
    // Id 0 marks a new cheque. For an edit, the id comes from the loaded row, and that row is sent
    // along unchanged in e.shown, so the entry carries both what the user saw and what was typed.
    c.id = m_mode == Mode::Edit && m_row >= 0 ? m_received[m_row].id : 0;
    if (c.id != 0)
        e.shown = m_received[m_row];
    c.dateReceived = txtDate->text();
    c.dateDue = txtDateVosol->text();
    c.kind = cmbNoeDaryaft->currentText();
    c.payer = txtNamePardakhtKonnadeh->text();
    c.babat = txtBabat->text();
    c.address = txtNeshani->text();
    c.chequeNumber = txtTel->text();
    c.drawee = txtTozihat->text();
    c.depositBank = txtBank->text();
    c.flags = flags();
    c.endorseeName = NameVagozar->text();
    e.amountText = txtMablagh->text();
    e.endorseeCodeText = IdNameVagozar->text();
    e.payerCodeText = IdCompany->text();
    return e;
}

// Carries out the received toolbar's keys; the Undo branch also serves the leave guard set up in
// the constructor. Keys that need a current cheque test m_row, Update and Undo test the mode, and
// a key whose condition fails does nothing. Exit is handled before the guarded block and simply
// closes the window.
void FrmDaryaftany::runToolbar7(const QString &key)
{
    if (key == QLatin1String("Exit")) {
        close();
        return;
    }
    ui::guarded(QStringLiteral(" "), [&] {
        if (key == QLatin1String("New")) {
            // Hiding the search also resets its kind to none, so fillterData returns at once and
            // cannot reload the list under the cheque being typed. The rows already listed stay as
            // they are.
            hideSearch();
            clearReceivable();
            // clearReceivable does not touch the payer's code, so it is reset here; otherwise the
            // new cheque would be saved with the code of the payer shown last.
            IdCompany->setText(QStringLiteral("0"));
            setReceivableMode(Mode::New);
            txtDate->setFocus();
        } else if (key == QLatin1String("Edit") && m_row >= 0) {
            hideSearch();
            setReceivableMode(Mode::Edit);
            txtDate->setFocus();
        } else if (key == QLatin1String("Update") && m_mode != Mode::Browse) {
            const ReceivedEntry e = receivedEntry();
            // A refused entry stays in its mode with everything as typed. The focus goes to the
            // due date if that is empty and otherwise to the amount, so for a filled due date and
            // an unreadable amount the user lands on the amount.
            if (const QString refusal = ChequeService::validate(e); !refusal.isEmpty()) {
                ui::Messages::refuse(refusal);
                (e.cheque.dateDue.isEmpty() ? txtDateVosol : txtMablagh)->setFocus();
                return;
            }
            const qint64 id = showingStoredWhenStale([&] { return m_service.saveReceivable(e); },
                                                     [&] {
                                                         // Entry is ended before the reload, so the boxes
                                                         // show the stored cheque as it is now. If it was
                                                         // deleted elsewhere its id is not found and the
                                                         // first row is shown.
                                                         setReceivableMode(Mode::Browse);
                                                         reloadReceivables(e.cheque.id);
                                                     });
            // Browse is set before the reload on purpose: if reading the list fails, the form must
            // not stay in New, where another Update would send the same cheque with id 0 and store
            // it twice. The returned id lets the reload find a new cheque, provided the filter
            // includes it.
            setReceivableMode(Mode::Browse);
            reloadReceivables(id);
        } else if (key == QLatin1String("Undo") && m_mode != Mode::Browse) {
            if (!ui::Messages::question(m_mode == Mode::Edit ? texts::kUndoEdit : texts::kUndoNew))
                return;
            // The mode changes before the boxes are refilled because showReceivable and
            // clearReceivable work out the state boxes from it. An undone edit gets its values
            // back from m_received without a query; an undone New ends with empty boxes, as m_row
            // is -1 by then.
            m_mode = Mode::Browse;
            if (m_row >= 0)
                showReceivable(m_row);
            else
                clearReceivable();
            setReceivableMode(Mode::Browse);
        } else if (key == QLatin1String("Del") && m_row >= 0) {
            // A copy and not a reference: the reloads below replace m_received, and the delete
            // needs the cheque exactly as it was when the user was asked.
            const ReceivedCheque shown = m_received[m_row];
            if (ui::Messages::question(texts::kDeleteQuestion))
                showingStoredWhenStale([&] { m_service.deleteReceivable(shown.id, shown); }, [&] { reloadReceivables(0); });
            reloadReceivables(0);
        } else if ((key == QLatin1String("Next") || key == QLatin1String("End")) && m_row >= 0) {
            // Moves stop at the ends and do not wrap. With 5 rows and m_row 4, Next takes the
            // smaller of 5 and 4 and stays on the last row; Prev on row 0 takes the larger of -1
            // and 0.
            showReceivable(key == QLatin1String("End") ? int(m_received.size()) - 1 : qMin(m_row + 1, int(m_received.size()) - 1));
        } else if ((key == QLatin1String("Prev") || key == QLatin1String("First")) && m_row >= 0) {
            showReceivable(key == QLatin1String("First") ? 0 : qMax(m_row - 1, 0));
        }
    });
}

void FrmDaryaftany::cmdNamePardakht_Click()
{
    if (const auto picked = pickCustomer(m_session, this)) {
        IdCompany->setText(QString::number(picked->first));
        txtNamePardakhtKonnadeh->setText(picked->second);
    }
    txtNamePardakhtKonnadeh->setFocus();
    txtNamePardakhtKonnadeh->selectAll();
}

// The same pattern as the payer's picker, for the endorsee: a cancelled pick changes neither the
// code nor the name, and the name is selected afterwards so it can be typed over.
void FrmDaryaftany::cmdNameVagozar_Click()
{
    if (const auto picked = pickCustomer(m_session, this)) {
        IdNameVagozar->setText(QString::number(picked->first));
        NameVagozar->setText(picked->second);
    }
    NameVagozar->setFocus();
    NameVagozar->selectAll();
}

void FrmDaryaftany::cmdClose_Click()
{
    FraVagozar->setVisible(false);
    // Closing the frame without a name takes the endorsement back. chkVagozar is still ticked at
    // this point, which is just what stateBoxClicked rebuilds for an untick: before.endorsed is
    // !false, that is true. It then applies the reaction, including the box itself.
    if (NameVagozar->text().isEmpty() && chkVagozar->isChecked())
        stateBoxClicked(ChequeBox::Endorsed, false);
}

// ---- issued cheques

void FrmDaryaftany::reloadPayables(qint64 show)
{
    // Sets only the paid choice, so the dates and the payee code of the report frame do not narrow
    // this list; cmdFilterRep_Click is the path that applies them. A reload after a save or delete
    // therefore drops such a filter.
    PayableQuery all;
    all.paid = optYes->isChecked();
    showPayables(all, show);
}

void FrmDaryaftany::showPayables(const PayableQuery &query, qint64 show)
{
    // A filter refused (a payee code that does not read) leaves the list and its printout as they were.
    m_issued = m_service.issued(query);
    // Stored only after the service has answered, so m_shownPayable describes the rows in m_issued
    // and the printout matches the grid.
    m_shownPayable = query;
    GridPardakhtani->setRowCount(int(m_issued.size()));
    for (int i = 0; i < m_issued.size(); ++i) {
        const IssuedCheque &c = m_issued[i];
        GridPardakhtani->setItem(i, 0, ui::readOnlyCell(c.account));
        GridPardakhtani->setItem(i, 1, ui::readOnlyCell(c.datePaid));
        GridPardakhtani->setItem(i, 2, ui::readOnlyCell(formatAmount(c.amount)));
        GridPardakhtani->setItem(i, 3, ui::readOnlyCell(c.payeeName));
        GridPardakhtani->setItem(i, 4, ui::readOnlyCell(c.babat));
    }
    int row = m_issued.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_issued.size(); ++i)
        if (m_issued[i].id == show)
            row = i;
    if (row < 0)
        clearPayable();
    else
        showPayable(row);
    setPayableMode(Mode::Browse);
}

// Fills the issued boxes from the loaded row without a query. The row test keeps m_payRow a valid
// index, and a row out of range leaves the shown cheque alone.
void FrmDaryaftany::showPayable(int row)
{
    if (row < 0 || row >= m_issued.size())
        return;
    m_payRow = row;
    ui::highlightRow(GridPardakhtani, row);
    const IssuedCheque &c = m_issued[row];
    txtNameBank->setText(c.bank);
    txtNumHesab->setText(c.account);
    txtNumCheck->setText(c.chequeNumber);
    txtDatePardakht->setText(c.datePaid);
    txtMablaghPar->setText(formatPlain(c.amount));
    txtCodedaryaft->setText(QString::number(c.payeeCode));
    txtNameDaryaft->setText(c.payeeName);
    txtBabatPardakht->setText(c.babat);
    chkVosolShod->setChecked(c.paid);
}

void FrmDaryaftany::clearPayable()
{
    m_payRow = -1;
    for (QLineEdit *e : {txtNameBank, txtNumHesab, txtNumCheck, txtDatePardakht, txtMablaghPar, txtCodedaryaft, txtNameDaryaft, txtBabatPardakht})
        e->clear();
}

// The counterpart of setReceivableMode, with no dependent state boxes to work out. It must run
// after m_issued is filled, since the toolbar and the print button depend on whether there are
// rows; printing is also closed during entry.
void FrmDaryaftany::setPayableMode(Mode mode)
{
    m_payMode = mode;
    const bool entering = mode != Mode::Browse;
    showRecordState(tblPardakhti, entering, !m_issued.isEmpty());
    for (QWidget *w : std::initializer_list<QWidget *>{txtNameBank, txtNumHesab, txtNumCheck, txtDatePardakht, txtMablaghPar,
                                                       txtCodedaryaft, txtNameDaryaft, cmdTaraf, txtBabatPardakht, chkVosolShod, cmdDateP})
        w->setEnabled(entering);
    cmdPrintP->setEnabled(!entering && !m_issued.isEmpty());
}

// Follows the received toolbar step for step, on its own mode and row, but without First and End.
// Pressing Update while browsing, or Edit with no current cheque, falls through every branch and
// does nothing.
void FrmDaryaftany::runPayableToolbar(const QString &key)
{
    if (key == QLatin1String("Exit")) {
        close();
        return;
    }
    ui::guarded(QStringLiteral(" "), [&] {
        if (key == QLatin1String("New")) {
            clearPayable();
            setPayableMode(Mode::New);
            txtNameBank->setFocus();
        } else if (key == QLatin1String("Edit") && m_payRow >= 0) {
            setPayableMode(Mode::Edit);
            txtNameBank->setFocus();
        } else if (key == QLatin1String("Update") && m_payMode != Mode::Browse) {
            IssuedEntry e;
            // As on the received side, id 0 means a new cheque, and an edit also carries the row
            // as it was loaded.
            e.cheque.id = m_payMode == Mode::Edit && m_payRow >= 0 ? m_issued[m_payRow].id : 0;
            if (e.cheque.id != 0)
                e.shown = m_issued[m_payRow];
            e.cheque.bank = txtNameBank->text();
            e.cheque.account = txtNumHesab->text();
            e.cheque.chequeNumber = txtNumCheck->text();
            e.cheque.datePaid = txtDatePardakht->text();
            e.cheque.payeeName = txtNameDaryaft->text();
            e.cheque.babat = txtBabatPardakht->text();
            e.cheque.paid = chkVosolShod->isChecked();
            e.amountText = txtMablaghPar->text();
            e.payeeCodeText = txtCodedaryaft->text();
            if (const QString refusal = ChequeService::validate(e); !refusal.isEmpty()) {
                ui::Messages::refuse(refusal);
                (e.cheque.datePaid.isEmpty() ? txtDatePardakht : txtMablaghPar)->setFocus();
                return;
            }
            showingStoredWhenStale([&] { return m_service.saveIssued(e); },
                                   [&] {
                                       setPayableMode(Mode::Browse);
                                       reloadPayables(e.cheque.id);
                                   });
            setPayableMode(Mode::Browse);
            // The saved cheque is not looked for here: the list comes back on its first row, under
            // the paid or unpaid choice now set. A cheque just marked paid thus drops out of the
            // unpaid list.
            reloadPayables(0);
        } else if (key == QLatin1String("Undo") && m_payMode != Mode::Browse) {
            if (!ui::Messages::question(m_payMode == Mode::Edit ? texts::kUndoEdit : texts::kUndoNew))
                return;
            // Here the mode can change after the boxes are refilled, because showPayable and
            // clearPayable do not look at it.
            if (m_payRow >= 0)
                showPayable(m_payRow);
            else
                clearPayable();
            setPayableMode(Mode::Browse);
        } else if (key == QLatin1String("Del") && m_payRow >= 0) {
            const IssuedCheque shown = m_issued[m_payRow];
            if (ui::Messages::question(texts::kDeleteQuestion))
                showingStoredWhenStale([&] { m_service.deleteIssued(shown.id, shown); }, [&] { reloadPayables(0); });
            reloadPayables(0);
        } else if (key == QLatin1String("Next") && m_payRow >= 0) {
            showPayable(qMin(m_payRow + 1, int(m_issued.size()) - 1));
        } else if (key == QLatin1String("Prev") && m_payRow >= 0) {
            showPayable(qMax(m_payRow - 1, 0));
        }
    });
}

// ---- the receivable list's panel

void FrmDaryaftany::buildSearchPanel(QWidget *frame, QVBoxLayout *)
{
    // Expects the frame to have a QHBoxLayout already, which buildReceivable gives it; the
    // static_cast does not check this.
    auto *fl = static_cast<QHBoxLayout *>(frame->layout());
    fl->addWidget(new QLabel(texts::kSearchLabel, frame));
    cmbSearch = ui::named(new QComboBox(frame), "cmbSearch");
    cmbSearch->addItems({texts::kKindDate, texts::kKindAmount, texts::kKindBabat, texts::kKindNumber});
    cmbSearch->setCurrentIndex(-1);
    fl->addWidget(cmbSearch);
    lblSearchDate = ui::namedLabel(frame, QStringLiteral("lblSearchDate"), texts::kKindDate);
    txtSearchDate = ui::namedLineEdit(frame, QStringLiteral("txtSearchDate"));
    ui::wordsBox(txtSearchDate); // a date, an amount, a subject or a cheque's number, as the search asks
    lblSearchTaDate = ui::namedLabel(frame, QStringLiteral("lblSearchTaDate"), texts::kSearchToDate);
    txtSearchTaDate = ui::namedLineEdit(frame, QStringLiteral("txtSearchTaDate"));
    cmdFilter = ui::namedButton(frame, QStringLiteral("cmdFilter"), texts::kDropFilter);
    cmdFilter->setEnabled(false);
    cmdPrintDar = ui::namedButton(frame, QStringLiteral("cmdPrintDar"), texts::kSearchButton);
    cmdPrintRep = ui::namedButton(frame, QStringLiteral("cmdPrintRep"), texts::kReport);
    for (QWidget *w : std::initializer_list<QWidget *>{lblSearchDate, txtSearchDate, lblSearchTaDate, txtSearchTaDate, cmdFilter, cmdPrintDar,
                                                       cmdPrintRep})
        fl->addWidget(w);
    hideSearch();
    // The boxes of a search come with its kind: the window opens with their
    // room, the box as wide as a date and its caption as the longest kind's.
    ui::keepFigureWhole(txtSearchDate, fields::longestText(fields::Kind::Date));
    int caption = 0;
    for (const QString &c : {texts::kCapFromDate, texts::kCapAmount, texts::kCapBabat, texts::kCapNumber, texts::kKindDate})
        caption = std::max(caption, lblSearchDate->fontMetrics().horizontalAdvance(c));
    lblSearchDate->setMinimumWidth(caption);
    for (QWidget *w : std::initializer_list<QWidget *>{lblSearchDate, txtSearchDate, lblSearchTaDate, txtSearchTaDate})
        ui::holdRoomFor(w);
    // The date kind checks its boxes on leaving; the other kinds search as they are typed.
    calendar::attachDateCheck(txtSearchTaDate, true);
    // Leaving the box checks a date only for the date kind, since the same box also takes amounts,
    // subjects and numbers. An empty result means the date was refused and the focus is pulled
    // back; otherwise the checked form replaces what was typed. An empty box may be left.
    ui::onEditingFinished(txtSearchDate, this, [this] {
        if (searchKind() == ListSearch::Date && !txtSearchDate->text().isEmpty()) {
            const QString checked = calendar::checkDateBox(txtSearchDate);
            if (checked.isEmpty()) {
                txtSearchDate->setFocus();
                txtSearchDate->selectAll();
            } else {
                txtSearchDate->setText(checked);
            }
        }
    });
    // activated comes only from a choice made by the user, so the setCurrentIndex(-1) in
    // hideSearch does not start a search.
    connect(cmbSearch, &QComboBox::activated, this, [this] { ui::guarded(QStringLiteral(" cmbSearch_Click "), [this] { cmbSearch_Click(); }); });
    // textEdited reports typing but not setText or clear. cmbSearch_Click can therefore empty the
    // box without running a search on the empty text.
    connect(txtSearchDate, &QLineEdit::textEdited, this, [this] {
        if (searchKind() != ListSearch::Date && searchKind() != ListSearch::None)
            ui::guarded(QStringLiteral(" FillterData "), [this] { fillterData(); });
    });
    connect(cmdFilter, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdFilter_Click "), [this] { cmdFilter_Click(); }); });
    connect(cmdPrintDar, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdPrintDar_Click "), [this] { cmdPrintDar_Click(); }); });
    connect(cmdPrintRep, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdPrintRep_Click "), [this] { cmdPrintRep_Click(); }); });
    txtSearchDate->installEventFilter(this);
    txtSearchTaDate->installEventFilter(this);
    cmbSearch->installEventFilter(this);
}

// The kind is read from the chosen caption, compared with the same constants that filled the list,
// so the order of the entries does not matter. With nothing chosen it is None, which the other
// search methods treat as no search.
ListSearch FrmDaryaftany::searchKind() const
{
    const QString kind = cmbSearch->currentText();
    if (kind == texts::kKindDate)
        return ListSearch::Date;
    if (kind == texts::kKindAmount)
        return ListSearch::Amount;
    if (kind == texts::kKindBabat)
        return ListSearch::Babat;
    if (kind == texts::kKindNumber)
        return ListSearch::ChequeNumber;
    return ListSearch::None;
}

void FrmDaryaftany::hideSearch()
{
    for (QWidget *w : std::initializer_list<QWidget *>{lblSearchDate, txtSearchDate, lblSearchTaDate, txtSearchTaDate})
        w->setVisible(false);
    cmbSearch->setCurrentIndex(-1);
}

// Prepares the boxes for the chosen kind. Both are emptied first, so a value of the old kind is
// not carried over and the to-date stays empty for kinds that do not show it. Only the date kind
// is a range with two boxes.
void FrmDaryaftany::cmbSearch_Click()
{
    txtSearchDate->clear();
    txtSearchTaDate->clear();
    const ListSearch kind = searchKind();
    // The box holds what is looked for: a date, an amount as the search reads it, or words.
    if (kind == ListSearch::Date)
        calendar::dateBox(txtSearchDate);
    else if (kind == ListSearch::Amount)
        ui::amountBox(txtSearchDate, searchedAmountField());
    else
        ui::wordsBox(txtSearchDate);
    const bool range = kind == ListSearch::Date;
    lblSearchDate->setText(kind == ListSearch::Date     ? texts::kCapFromDate
                           : kind == ListSearch::Amount ? texts::kCapAmount
                           : kind == ListSearch::Babat  ? texts::kCapBabat
                                                        : texts::kCapNumber);
    lblSearchDate->setVisible(true);
    txtSearchDate->setVisible(true);
    lblSearchTaDate->setText(texts::kSearchToDate);
    lblSearchTaDate->setVisible(range);
    txtSearchTaDate->setVisible(range);
    txtSearchDate->setFocus();
    // A new kind starts from the whole list.
    reloadReceivables(m_row >= 0 ? m_received[m_row].id : 0);
    cmdFilter->setEnabled(false);
}

void FrmDaryaftany::fillterData()
{
    const ListSearch kind = searchKind();
    if (kind == ListSearch::None)
        return;
    // An amount the search cannot read finds nothing; the sign says why.
    if (kind == ListSearch::Amount && !txtSearchDate->text().trimmed().isEmpty())
        if (const QString why = ui::boxRefusal(txtSearchDate); !why.isEmpty())
            ui::signRefusal(txtSearchDate, why);
    cmdFilter->setEnabled(true);
    // The current id is taken before showReceivables replaces the rows. If the cheque on show
    // still matches it stays on show, though perhaps at another row; if not, the first match is
    // shown. With ids 11, 14, 20 and 14 current, a search leaving 14 and 20 keeps 14, now at row
    // 0.
    const qint64 current = m_row >= 0 ? m_received[m_row].id : 0;
    showReceivables(listQuery(CheckVosol->isChecked(), chkBargasht->isChecked(), kind, txtSearchDate->text(), txtSearchTaDate->text()),
                    current);
}

void FrmDaryaftany::cmdFilter_Click()
{
    hideSearch();
    cmdFilter->setEnabled(false);
    // The search kind is already none and the query has no search in it, so the full list returns
    // with the same cheque current. The argument is worked out before the call, while m_row still
    // refers to the old rows.
    reloadReceivables(m_row >= 0 ? m_received[m_row].id : 0);
    if (!m_received.isEmpty())
        enableKeys(Toolbar7, {QStringLiteral("Prev"), QStringLiteral("Next"), QStringLiteral("Edit"), QStringLiteral("New")});
}

void FrmDaryaftany::cmdPrintDar_Click()
{
    // Despite the button's name, nothing is printed here: it opens the separate search dialog.
    // exec blocks until that closes, so a local object is enough, and this register's own list is
    // not changed by the call.
    FrmDaryaftySearch search(m_session, this);
    search.exec();
}

void FrmDaryaftany::cmdPrintRep_Click()
{
    // The printout runs the query the grid shows, search included.
    RptDaryaftany printout(m_session, m_shownQuery, false);
    report::preview(printout, {}, this);
}

// ---- the payable report frame

void FrmDaryaftany::buildPayableReport(QWidget *page, QVBoxLayout *v)
{
    auto *frame = ui::named(new QGroupBox(page), "SSFrame4");
    auto *fl = new QHBoxLayout(frame);
    txtDateAz = ui::namedLineEdit(frame, QStringLiteral("txtDateAz"));
    txtDateTa = ui::namedLineEdit(frame, QStringLiteral("txtDateTa"));
    txtCodeRep = ui::namedLineEdit(frame, QStringLiteral("txtCodeRep"));
    ui::columnCodeBox(txtCodeRep, db::Role::Main, QStringLiteral("tbl_Daryaftany"), QStringLiteral("IdCompany"));
    txtNameRep = ui::namedLineEdit(frame, QStringLiteral("txtNameRep"));
    ui::wordsBox(txtNameRep, db::textLength(QStringLiteral("Res_Pardakhti"), QStringLiteral("txtNameDaryaft")));
    cmdCodeRep = ui::namedButton(frame, QStringLiteral("cmdCodeRep"), QStringLiteral("..."));
    cmdFilterRep = ui::namedButton(frame, QStringLiteral("cmdFilterRep"), texts::kFilterRep);
    cmdPrintP = ui::namedButton(frame, QStringLiteral("cmdPrintP"), texts::kReport);
    for (QLineEdit *box : {txtDateAz, txtDateTa}) {
        calendar::dateBox(box);
        calendar::attachDateCheck(box, true);
    }
    fl->addWidget(new QLabel(texts::kFromDate, frame));
    fl->addWidget(txtDateAz);
    fl->addWidget(new QLabel(texts::kSearchToDate, frame));
    fl->addWidget(txtDateTa);
    fl->addWidget(new QLabel(texts::kLblPayee, frame));
    for (QWidget *w : std::initializer_list<QWidget *>{txtCodeRep, txtNameRep, cmdCodeRep, cmdFilterRep, cmdPrintP})
        fl->addWidget(w);
    v->addWidget(frame);
    txtCodeRep->installEventFilter(this); // leaving it empty empties the name
    connect(cmdCodeRep, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            if (const auto picked = pickCustomer(m_session, this)) {
                txtCodeRep->setText(QString::number(picked->first));
                txtNameRep->setText(picked->second);
            }
        });
    });
    connect(cmdFilterRep, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" Grid_DblClick "), [this] { cmdFilterRep_Click(); }); });
    connect(cmdPrintP, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdPrintP_Click(); }); });
}

// Passes the dates and the payee code on as typed text; reading and refusing them is left to the
// service.
PayableQuery FrmDaryaftany::payableQuery() const
{
    PayableQuery q;
    q.paid = optYes->isChecked();
    q.fromDate = txtDateAz->text();
    q.toDate = txtDateTa->text();
    q.payeeCode = txtCodeRep->text();
    return q;
}

void FrmDaryaftany::cmdFilterRep_Click()
{
    // Filtering ends in showPayables, which refills the boxes and returns to Browse, so during
    // entry it is ignored to keep the typed cheque.
    if (m_payMode != Mode::Browse)
        return;
    showPayables(payableQuery(), 0);
}

void FrmDaryaftany::cmdPrintP_Click()
{
    // What the list shows: the whole paid or unpaid list, or the last filter.
    RptPardakhtani printout(m_session, m_shownPayable);
    report::preview(printout, {}, this);
}

// ---- keys of the fields

void FrmDaryaftany::putWorkingDate(QLineEdit *box)
{
    // The date is written even when the box is disabled; only the focus and the selection are held
    // back in that case.
    box->setText(m_session.workingDate);
    if (box->isEnabled()) {
        box->setFocus();
        box->selectAll();
    }
}

void FrmDaryaftany::cmdBabat_Click()
{
    // The picked phrase is added to the subject box.
    app::settings::frmWord::pick(m_session, app::settings::Phrases::lastListCode(), app::settings::PhraseRequest::VoucherText, txtBabat,
                                 this);
    txtBabat->setFocus();
}

// Sets up what the boxes accept and the two key maps that eventFilter reads: where Enter goes
// next, and which button F7 presses. It uses boxes of both tabs, so both must have been built.
void FrmDaryaftany::wireFieldKeys()
{
    for (QLineEdit *box : {txtDate, txtDateVosol, txtDatePardakht})
        calendar::dateBox(box);
    ui::amountBox(txtMablaghPar, figures::field(figures::Kind::Receipt, texts::kLblAmount));
    ui::chooseFromListOnly(cmbNoeDaryaft);
    // Enter walks the received cheque's boxes in a ring.
    const QVector<QWidget *> ring{txtDate, txtDateVosol, txtMablagh, txtNamePardakhtKonnadeh, txtBabat,
                                  txtNeshani, cmbNoeDaryaft, txtTel, txtTozihat, txtBank};
    // The remainder closes the ring: there are 10 boxes, so for i = 9 the next index is 10 % 10 =
    // 0 and Enter in the deposit bank returns to the receipt date.
    for (int i = 0; i < ring.size(); ++i)
        m_enterNext.insert(ring[i], ring[(i + 1) % ring.size()]);
    m_enterNext.insert(txtDatePardakht, txtMablaghPar);
    m_enterNext.insert(txtMablaghPar, cmdTaraf);
    m_enterNext.insert(txtDateAz, txtDateTa);
    m_enterNext.insert(txtDateTa, cmdFilterRep);
    m_f7.insert(txtDate, cmdSendDate);
    m_f7.insert(txtDateVosol, cmdVosol);
    m_f7.insert(txtDatePardakht, cmdDateP);
    // One filter per key of m_enterNext is enough for F7 too, because the three boxes in m_f7 are
    // also keys here. A box added to m_f7 alone would need its own installEventFilter.
    for (QObject *box : m_enterNext.keys())
        box->installEventFilter(this);
    // The reading box keeps "0.5" or "-1" as typed for the save to refuse by name.
    ui::amountBox(txtMablagh, figures::field(figures::Kind::Receipt, texts::kLblAmount));
    // The payee code is not a stop on an Enter path, so the loop above does not cover it; without
    // this line, typing into it would not be stopped.
    txtCodedaryaft->installEventFilter(this);
    // The amount shows its thousands once the box is left.
    connect(txtMablagh, &QLineEdit::editingFinished, this, [this] {
        // One that does not read is left as typed, for the save to refuse by name.
        reader::Field field;
        field.name = texts::kLblAmount;
        if (const reader::Reading r = reader::amount(txtMablagh->text(), field); r.ok())
            txtMablagh->setText(formatAmount(r.value));
    });
}

// Handles keys for the search boxes, the entry boxes and the payee code. The order of the tests
// matters: the search widgets are dealt with and returned first, so the general F7 and Enter rules
// below do not apply to them. Returning true swallows the key, false lets the widget have it.
bool FrmDaryaftany::eventFilter(QObject *watched, QEvent *event)
{
    // An empty payee code means no payee filter, so the name beside it goes too. The event is not
    // swallowed; the box still has to process losing its focus.
    if (watched == txtCodeRep && event->type() == QEvent::FocusOut && txtCodeRep->text().isEmpty())
        txtNameRep->clear();
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == txtSearchTaDate && enter) {
        // Enter in the to-date starts the date search. A refused date keeps the focus and runs
        // nothing, while an empty one is let through and the search runs with an open field.
        if (!txtSearchTaDate->text().isEmpty()) {
            const QString checked = calendar::checkDateBox(txtSearchTaDate);
            if (checked.isEmpty()) {
                txtSearchTaDate->setFocus();
                txtSearchTaDate->selectAll();
                return true;
            }
            txtSearchTaDate->setText(checked);
        }
        ui::guarded(QStringLiteral(" FillterData "), [this] { fillterData(); });
        return true;
    }
    if ((watched == txtSearchDate || watched == cmbSearch) && enter) {
        // The to-date box is visible only for the date kind, so there Enter moves on to it. For
        // the other kinds the search already follows the typing and Enter is merely swallowed.
        if (txtSearchTaDate->isVisible()) {
            txtSearchTaDate->setFocus();
            txtSearchTaDate->selectAll();
        }
        return true;
    }
    if (watched == cmbSearch) { // the kind is picked from the list; Tab still leaves
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        ui::refuseTyping(cmbSearch, key);
        return true;
    }
    if (watched == txtSearchDate || watched == txtSearchTaDate)
        return QDialog::eventFilter(watched, event);
    if (QPushButton *button = m_f7.value(watched); button && key->key() == Qt::Key_F7) {
        // click() runs the same handler as the mouse, so F7 in a date box puts in the working
        // date.
        button->click();
        return true;
    }
    if (enter) {
        // A watched box with no entry in the map yields a null pointer, and Enter then moves
        // nowhere. Moving the focus still makes the amount box finish editing, so its thousands
        // are shown when it is left this way.
        if (QWidget *next = m_enterNext.value(watched)) {
            next->setFocus();
            if (auto *box = qobject_cast<QLineEdit *>(next))
                box->selectAll();
        }
        // Swallowing it also keeps it from the dialog, since QDialog answers an unhandled Enter by
        // pressing its default button.
        return true; // Enter never reaches the box
    }
    // Only keys that carry text are refused; those without any, such as the arrows, go on to the
    // box.
    if (watched == txtCodedaryaft && !key->text().isEmpty()) {
        ui::refuseTyping(txtCodedaryaft, key); // the payee code comes from the picker
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The entry point for opening the register. It asks the service first, so a refusal is shown as a
// message and no window is built. The result is null in that case, which the caller must expect;
// otherwise it is a dialog not yet shown, owned by `parent` when one is given. Exceptions other
// than UserRefusal go to the caller.
QWidget *openChequeRegister(Session &session, QWidget *parent)
{
    try {
        ChequeService(session).requireOpen();
    } catch (const UserRefusal &r) {
        ui::Messages::info(r.text());
        return nullptr;
    }
    return new FrmDaryaftany(session, parent);
}

} // namespace tarvelo::accounting::cheques
