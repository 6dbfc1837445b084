/*
 * Drives one window with two uses, chosen by the mode: editing the services catalogue, or editing
 * the service lines of one contract. The list loaders, the row handlers and the record buttons
 * share a small state: m_new and m_edit tell whether an entry is open, and m_currentId names the
 * record shown. A load keeps the records it read, showing one of them stores its version, and save
 * and delete hand that version to the service classes. In the contract mode a write also carries
 * the version of the shared contract and keeps the new one it gets back. After a write the list is
 * read again, so the boxes end up with stored values.
 */
#include "hall/services/FrmTalaRadirada.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/LeaveGuard.h"
#include "hall/common/LineEntryScreen.h"
#include "hall/common/ShownRecord.h"
#include "hall/core/Contracts.h"
#include "hall/core/EntryChecks.h"
#include "hall/core/HallTexts.h"

#include "common/core/Reader.h"
#include "common/ui/Grid.h"
#include "common/ui/NamedWidgets.h"
#include "common/core/Money.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace tarvelo::hall {

namespace {
using ui::named;
// Counts as they are stored, every digit and a fraction kept, no
// separators (amounts show with theirs).
QString countText(double value) { return formatPlain(value); }

// The function-local static gives all windows one picker, made on first use and empty until
// setAccountPicker assigns to it through the returned reference.
AccountPicker &installedPicker()
{
    static AccountPicker picker;
    return picker;
}

} // namespace

// Open windows follow the change as well, because pickAccount looks the picker up at each call and
// keeps no copy.
void FrmTalaRadirada::setAccountPicker(AccountPicker picker) { installedPicker() = std::move(picker); }

// When no contract is passed, one is made through shareContract with number 0, so m_contract can
// be dereferenced in both modes. Members are initialised in the order the class declares them,
// which puts m_contract before m_contractId; the id is read through the member because the
// argument may have been moved from by then. Swapping the two declarations would read the id
// through a pointer that is not yet set.
FrmTalaRadirada::FrmTalaRadirada(Session &session, int mode, SharedContract contract, QWidget *parent)
    : QDialog(parent), m_session(session), m_catalogue(session), m_lines(session), m_mode(mode),
      m_contract(contract ? std::move(contract) : shareContract(0, std::nullopt)), m_contractId(m_contract->id)
{
    setObjectName(QStringLiteral("FrmTalaRadirada"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(texts::kServicesCaption);
    SSTab1 = named(new QTabWidget(this), "SSTab1");

    // Both pages are built whatever the mode, which lets clearBoxes and lockBoxes go through the
    // boxes of both without asking which one is in use.
    auto *catalogue = new QWidget;
    CodeRadirada = named(new ui::CodeEdit(QString(), catalogue), "CodeRadirada");
    NameKhQar = named(new QLineEdit(catalogue), "NameKhQar");
    ui::wordsBox(NameKhQar, db::textLength(QStringLiteral("Tal_Radirada"), QStringLiteral("NameKhQar")));
    MablaqRadirada = named(new ui::AmountEdit(checks::field(figures::Kind::HallPrice, texts::kLinePriceBox), catalogue), "MablaqRadirada");
    RakedKh = named(new QCheckBox(QStringLiteral("غير فعال"), catalogue), "RakedKh");
    ShameleService = named(new QCheckBox(QStringLiteral("شامل حق سرويس"), catalogue), "ShameleService");
    ShameleMaliat = named(new QCheckBox(QStringLiteral("شامل ماليات بر ارزش افزوده"), catalogue), "ShameleMaliat");
    txtcode = named(new QLineEdit(catalogue), "txtcode");
    // Stays disabled during an entry too, since lockBoxes leaves this box out. Its text comes from
    // showService and pickAccount, and goes through clearBoxes and clearAccount.
    txtcode->setEnabled(false);
    ui::codeBox(txtcode); // the service's account code, picked
    ui::limitLength(txtcode, db::textLength(QStringLiteral("Tal_Radirada"), QStringLiteral("txtCode")));
    lblCode = named(new QLabel(catalogue), "lblCode");
    Label12 = named(new QLabel(QStringLiteral("كدحسابداري"), catalogue), "Label12");
    // A QLabel has no clicked signal, so the mouse release on it is caught in eventFilter, where
    // it clears the account.
    Label12->installEventFilter(this);
    cmdCode = named(new QPushButton(QStringLiteral("..."), catalogue), "cmdCode");
    cmdCodeAcc = named(new QPushButton(QStringLiteral("..."), catalogue), "cmdCodeAcc");
    GridKh = named(new QTableWidget(catalogue), "GridKh");
    ui::keepRowsInView(GridKh);
    GridKh->setColumnCount(4);
    GridKh->setHorizontalHeaderLabels({QString(), QStringLiteral("كد"), QStringLiteral("نام خدمات"), QStringLiteral("مبلغ")});
    auto *cg = new QGridLayout(catalogue);
    cg->addWidget(new QLabel(QStringLiteral("كد"), catalogue), 0, 0);
    cg->addWidget(CodeRadirada, 0, 1);
    cg->addWidget(cmdCode, 0, 2);
    cg->addWidget(new QLabel(QStringLiteral("نام خدمات"), catalogue), 1, 0);
    cg->addWidget(NameKhQar, 1, 1, 1, 2);
    cg->addWidget(new QLabel(QStringLiteral("مبلغ"), catalogue), 2, 0);
    cg->addWidget(MablaqRadirada, 2, 1, 1, 2);
    cg->addWidget(RakedKh, 3, 0);
    cg->addWidget(ShameleService, 3, 1);
    cg->addWidget(ShameleMaliat, 3, 2);
    cg->addWidget(Label12, 4, 0);
    cg->addWidget(txtcode, 4, 1);
    cg->addWidget(cmdCodeAcc, 4, 2);
    cg->addWidget(lblCode, 5, 0, 1, 3);
    cg->addWidget(GridKh, 6, 0, 1, 3);

    auto *lines = new QWidget;
    CodeKhQar = named(new QLabel(lines), "CodeKhQar");
    NameKhQarSub = named(new QLabel(lines), "NameKhQarSub");
    MablaqKhQar = named(new QLineEdit(lines), "MablaqKhQar");
    TedadKhQar = named(new QLineEdit(lines), "TedadKhQar");
    MablaqKhColQar = named(new QLineEdit(lines), "MablaqKhColQar");
    DescKhQar = named(new QLineEdit(lines), "DescKhQar");
    ui::wordsBox(DescKhQar, db::textLength(QStringLiteral("Tal_QararKh"), QStringLiteral("DescKhQar")));
    ui::amountBox(MablaqKhQar, checks::field(figures::Kind::HallPrice, texts::kLinePriceBox));
    ui::amountBox(TedadKhQar, checks::field(figures::Kind::HallQuantity, texts::kLineCountBox));
    ui::amountBox(MablaqKhColQar, checks::field(figures::Kind::Total, texts::kLineTotalBox));
    GridKhS = named(new QTableWidget(lines), "GridKhS");
    GridKhS->setColumnCount(4);
    GridKhS->setHorizontalHeaderLabels({QString(), QString(), QStringLiteral("نام خدمات"), QStringLiteral("مبلغ")});
    // The two hidden columns hold the service's code and price for pickService to read. The price
    // is written a second time into column 3, the one the user sees.
    GridKhS->setColumnHidden(0, true);
    GridKhS->setColumnHidden(1, true);
    GridKhSub = named(new QTableWidget(lines), "GridKhSub");
    GridKhSub->setColumnCount(4);
    GridKhSub->setHorizontalHeaderLabels({QString(), QStringLiteral("نام خدمات"), QStringLiteral("تعداد"), QStringLiteral("مبلغ كل")});
    // The hidden first column carries the line's id, which chooseRow reads back to find the
    // record. GridKh is laid out the same way with the service's id.
    GridKhSub->setColumnHidden(0, true);
    auto *lg = new QGridLayout(lines);
    lg->addWidget(new QLabel(QStringLiteral("كد"), lines), 0, 0);
    lg->addWidget(CodeKhQar, 0, 1);
    lg->addWidget(new QLabel(QStringLiteral("نام خدمات"), lines), 1, 0);
    lg->addWidget(NameKhQarSub, 1, 1);
    lg->addWidget(new QLabel(QStringLiteral("في واحد"), lines), 2, 0);
    lg->addWidget(MablaqKhQar, 2, 1);
    lg->addWidget(new QLabel(QStringLiteral("تعداد"), lines), 3, 0);
    lg->addWidget(TedadKhQar, 3, 1);
    lg->addWidget(new QLabel(QStringLiteral("مبلغ كل"), lines), 4, 0);
    lg->addWidget(MablaqKhColQar, 4, 1);
    lg->addWidget(new QLabel(QStringLiteral("توضيحات"), lines), 5, 0);
    lg->addWidget(DescKhQar, 5, 1);
    lg->addWidget(GridKhS, 0, 2, 6, 1);
    lg->addWidget(GridKhSub, 6, 0, 1, 3);

    SSTab1->addTab(catalogue, QStringLiteral("مديريت خدمات"));
    SSTab1->addTab(lines, QStringLiteral("ثبت خدمات"));
    for (QTableWidget *g : {GridKh, GridKhS, GridKhSub}) {
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->horizontalHeader()->setStretchLastSection(true);
    }
    GridKh->setColumnHidden(0, true);

    const RecordButtons buttons = makeRecordButtons(this);
    cmdDel = buttons.del;
    cmdUndo = buttons.undo;
    cmdSave = buttons.save;
    cmdEdit = buttons.edit;
    cmdNew = buttons.add;
    auto *toolbar = recordButtonRow(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(SSTab1);

    const QString blank = ui::kBlankLabel;
    // The handler and the caption are captured by value, because the connections outlive both this
    // lambda and the constructor's locals.
    auto wire = [this, blank](QPushButton *b, void (FrmTalaRadirada::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, blank, handler] { ui::guarded(blank, [this, handler] { (this->*handler)(); }); });
    };
    wire(cmdNew, &FrmTalaRadirada::newRecord);
    wire(cmdEdit, &FrmTalaRadirada::editRecord);
    wire(cmdSave, &FrmTalaRadirada::saveRecord);
    wire(cmdUndo, &FrmTalaRadirada::undoRecord);
    // A service or line being typed is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_new || m_edit; }, [this, blank] { ui::guarded(blank, [this] { undoRecord(); }); }}});
    wire(cmdDel, &FrmTalaRadirada::deleteRecord);
    wire(cmdCodeAcc, &FrmTalaRadirada::pickAccount);
    // A catalogue at its largest code proposes none: the guard says so.
    connect(cmdCode, &QPushButton::clicked, this,
            [this, blank] { ui::guarded(blank, [this] { CodeRadirada->setText(QString::number(m_catalogue.proposeCode())); }); });
    // Each list's record follows its current row; a record being entered keeps its row.
    for (QTableWidget *grid : {GridKh, GridKhSub})
        ui::followCurrentRow(
            grid, [this, blank](int row) { ui::guarded(blank, [this, row] { chooseRow(row); }); }, [this] { return !m_new && !m_edit; });
    // No browsing condition is passed here, unlike the two lists above: a service is picked while
    // a line is being entered, and pickService itself ignores calls outside a new entry. The click
    // setting is for a click on the row that is already current, as when the same service is
    // wanted for two lines in turn.
    ui::followCurrentRow(GridKhS, [this, blank](int row) { ui::guarded(blank, [this, row] { pickService(row); }); })->setClickShowsAgain(true);
    ui::onEditingFinished(TedadKhQar, this, [this] { countLeft(); });
    // Enter walks the catalogue's boxes: code, name, price, then the service tick.
    ui::enterMovesTo(CodeRadirada, NameKhQar);
    ui::enterMovesTo(NameKhQar, MablaqRadirada);
    ui::enterMovesTo(MablaqRadirada, ShameleService);

    // Loading comes last because it fills the boxes and sets the record buttons, which must all
    // exist by then.
    ui::guarded(blank, [this] {
        if (m_mode == Catalogue) {
            SSTab1->setTabEnabled(1, false);
            SSTab1->setCurrentIndex(0);
            loadCatalogue();
        } else if (m_mode == ContractLines) {
            // A contract line needs a service to pick, so an empty catalogue ends the loading
            // here. The return leaves the lambda and not the constructor: the window still exists,
            // with m_usable false for its opener to test and for showEvent to act on.
            const QVector<HallService> services = m_catalogue.list();
            if (services.isEmpty()) {
                ui::Messages::refuse(texts::kCatalogueEmpty);
                m_usable = false;
                return;
            }
            GridKhS->setRowCount(int(services.size()));
            for (int row = 0; row < services.size(); ++row) {
                GridKhS->setItem(row, 0, ui::readOnlyCell(QString::number(services[row].code)));
                GridKhS->setItem(row, 1, ui::readOnlyCell(formatAmount(services[row].price)));
                GridKhS->setItem(row, 2, ui::readOnlyCell(services[row].name));
                GridKhS->setItem(row, 3, ui::readOnlyCell(formatAmount(services[row].price)));
            }
            SSTab1->setTabEnabled(0, false);
            SSTab1->setCurrentIndex(1);
            loadLines();
        }
        // The loaders set the buttons but leave the boxes to their callers. Locked here, the boxes
        // open when New or Edit starts an entry.
        lockBoxes(true);
    });
}

// `any` says whether the list holds a record. New stays on for an empty list, while Edit and
// Delete need something to work on.
void FrmTalaRadirada::browseButtons(bool any)
{
    cmdNew->setEnabled(true);
    cmdEdit->setEnabled(any);
    cmdDel->setEnabled(any);
    cmdSave->setEnabled(false);
    cmdUndo->setEnabled(false);
}

// The reverse of browseButtons: with Save and Undo alone enabled, the buttons offer no way to
// start a second entry or a delete while one is open.
void FrmTalaRadirada::entryButtons()
{
    cmdNew->setEnabled(false);
    cmdEdit->setEnabled(false);
    cmdDel->setEnabled(false);
    cmdSave->setEnabled(true);
    cmdUndo->setEnabled(true);
}

// The lists and Label12 are not locked. Their handlers test m_new and m_edit instead, so a new
// handler for one of them needs the same test.
void FrmTalaRadirada::lockBoxes(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{CodeRadirada, NameKhQar, MablaqRadirada, RakedKh, ShameleService, ShameleMaliat,
                                                      cmdCode, cmdCodeAcc, MablaqKhQar, TedadKhQar, MablaqKhColQar, DescKhQar})
        w->setEnabled(!locked);
}

// Rebuilds the list and shows the record named by m_currentId. When that id is 0 or no longer
// listed, the first record takes its place: with services 4 and 7 listed and m_currentId 5,
// service 4 is shown and m_currentId becomes 4. An empty list clears the boxes and leaves New as
// the one button enabled.
void FrmTalaRadirada::loadCatalogue(bool byId)
{
    // Kept in a member so that chooseRow can show a row from this same read, together with the
    // version that read saw.
    m_listedServices = m_catalogue.list(byId ? ServiceCatalogue::Order::ById : ServiceCatalogue::Order::ByCode);
    const QVector<HallService> &services = m_listedServices;
    // Emptying the grid may move its current row to -1. Should that reach chooseRow, it is turned
    // away there, and m_currentId survives for the search below.
    GridKh->setRowCount(0);
    GridKh->setRowCount(int(services.size()));
    bool shown = false;
    for (int row = 0; row < services.size(); ++row) {
        const HallService &s = services[row];
        GridKh->setItem(row, 0, ui::readOnlyCell(QString::number(s.id)));
        GridKh->setItem(row, 1, ui::readOnlyCell(QString::number(s.code)));
        GridKh->setItem(row, 2, ui::readOnlyCell(s.name));
        GridKh->setItem(row, 3, ui::readOnlyCell(formatAmount(s.price)));
        if (s.id == m_currentId) {
            showService(s);
            ui::highlightRow(GridKh, row);
            shown = true;
        }
    }
    if (!shown && !services.isEmpty()) {
        m_currentId = services.first().id;
        showService(services.first());
    }
    if (services.isEmpty())
        clearBoxes();
    browseButtons(!services.isEmpty());
}

// Works as loadCatalogue does, on the lines of m_contractId: a current id that is not among them
// gives way to the first line, and a contract without lines clears the boxes.
void FrmTalaRadirada::loadLines()
{
    m_listedLines = m_lines.list(m_contractId);
    const QVector<ContractServiceLine> &lines = m_listedLines;
    GridKhSub->setRowCount(0);
    GridKhSub->setRowCount(int(lines.size()));
    bool shown = false;
    for (int row = 0; row < lines.size(); ++row) {
        const ContractServiceLine &l = lines[row];
        GridKhSub->setItem(row, 0, ui::readOnlyCell(QString::number(l.id)));
        GridKhSub->setItem(row, 1, ui::readOnlyCell(l.name));
        GridKhSub->setItem(row, 2, ui::readOnlyCell(countText(l.count)));
        GridKhSub->setItem(row, 3, ui::readOnlyCell(formatAmount(l.total)));
        if (l.id == m_currentId) {
            showLine(l);
            shown = true;
        }
    }
    if (!shown && !lines.isEmpty()) {
        m_currentId = lines.first().id;
        showLine(lines.first());
    }
    if (lines.isEmpty())
        clearBoxes();
    browseButtons(!lines.isEmpty());
}

void FrmTalaRadirada::showService(const HallService &listed)
{
    // As the list read it, with that read's version for its save and delete.
    const HallService &s = listed;
    // The version and the boxes are set together and have to come from the same read. A version
    // newer than the values on screen would let a save overwrite a change the user has not seen.
    m_serviceLoaded = listed.version;
    CodeRadirada->setText(QString::number(s.code));
    NameKhQar->setText(s.name);
    MablaqRadirada->setText(formatAmount(s.price));
    RakedKh->setChecked(s.inactive);
    ShameleService->setChecked(s.inServiceBase);
    ShameleMaliat->setChecked(s.vatable);
    txtcode->setText(s.accountCode);
    lblCode->setText(s.accountCaption);
}

void FrmTalaRadirada::showLine(const ContractServiceLine &listed)
{
    // As the list read it, with that read's version for its save and delete.
    const ContractServiceLine &l = listed;
    m_lineLoaded = listed.version;
    CodeKhQar->setText(QString::number(l.code));
    NameKhQarSub->setText(l.name);
    MablaqKhQar->setText(formatAmount(l.unitPrice));
    TedadKhQar->setText(countText(l.count));
    // The stored total is shown and not worked out again from price and count, so a total that was
    // typed by hand and saved comes back unchanged.
    MablaqKhColQar->setText(formatAmount(l.total));
    DescKhQar->setText(l.description);
}

// Empties the boxes of both tabs but leaves m_currentId and the loaded versions alone. After New
// they still belong to the record shown before, and undoRecord relies on that to return to it.
void FrmTalaRadirada::clearBoxes()
{
    for (QLineEdit *e : {CodeRadirada, NameKhQar, MablaqRadirada, txtcode, MablaqKhQar, TedadKhQar, MablaqKhColQar, DescKhQar})
        e->clear();
    for (QCheckBox *c : {RakedKh, ShameleService, ShameleMaliat})
        c->setChecked(false);
    lblCode->clear();
    CodeKhQar->clear();
    NameKhQarSub->clear();
}

// Shows the record from the list already in memory, without another read. The test for a missing
// cell covers a row that exists but has not been filled, as happens between setRowCount and
// setItem in the loaders.
void FrmTalaRadirada::chooseRow(int row)
{
    if (m_new || m_edit)
        return;
    QTableWidget *grid = m_mode == Catalogue ? GridKh : GridKhSub;
    if (row < 0 || !grid->item(row, 0))
        return;
    m_currentId = grid->item(row, 0)->text().toLongLong(); // the id the list wrote in a read-only cell
    if (m_mode == Catalogue) {
        for (const HallService &s : std::as_const(m_listedServices))
            if (s.id == m_currentId)
                showService(s);
    } else {
        for (const ContractServiceLine &l : std::as_const(m_listedLines))
            if (l.id == m_currentId)
                showLine(l);
    }
}

// Copies code, name and unit price from the picked row into a new line. While a stored line is
// being edited it does nothing, so that line keeps its service. The count and the total are left
// as they are; the total follows once the count box is finished.
void FrmTalaRadirada::pickService(int row)
{
    if (!m_new || row < 0 || !GridKhS->item(row, 0))
        return;
    CodeKhQar->setText(GridKhS->item(row, 0)->text());
    NameKhQarSub->setText(GridKhS->item(row, 2)->text());
    MablaqKhQar->setText(GridKhS->item(row, 1)->text());
}

// Leaving the count box is what triggers this, so a total typed afterwards stands until the count
// box is finished again. Outside an entry it returns at once, which keeps a stored total on screen
// from being replaced.
void FrmTalaRadirada::countLeft()
{
    if (!m_new && !m_edit)
        return;
    MablaqKhColQar->setText(formatAmount(ContractServices::lineTotal(parseAmount(MablaqKhQar->text()), parseAmount(TedadKhQar->text()))));
}

// In the catalogue mode the contract was made from number 0 and there is nothing to read again.
// Otherwise the stored state goes into the object shared with the contract form, so both go on
// from the same version.
void FrmTalaRadirada::takeStoredContract()
{
    if (m_mode != ContractLines)
        return;
    m_contract->keepStored(ContractService(m_session).load(m_contractId));
}

// The test short-circuits, so mayWrite and its refusal text come into play in the contract mode
// alone. Callers put this first in their conditions, ahead of the test for a current record and
// the delete question.
bool FrmTalaRadirada::mayWriteLines(int level, const QString &refusal) const
{
    // A contract's lines change its amounts: the contract's own rights.
    return m_mode != ContractLines || mayWrite(m_session, kContractFeature, level, refusal);
}

void FrmTalaRadirada::newRecord()
{
    if (!mayWriteLines(4, texts::kNoEditRight))
        return;
    clearBoxes();
    lockBoxes(false);
    // From here chooseRow ignores the lists and pickService accepts a service. m_new and m_edit
    // are never true together: each start of an entry sets one and clears the other.
    m_new = true;
    m_edit = false;
    entryButtons();
    (m_mode == Catalogue ? CodeRadirada : MablaqKhQar)->setFocus();
}

// A current id of 0 means no record is shown, as after the last one was deleted, so there is
// nothing to edit. The boxes already hold the record and are just unlocked.
void FrmTalaRadirada::editRecord()
{
    if (!mayWriteLines(4, texts::kNoEditRight) || m_currentId == 0)
        return;
    lockBoxes(false);
    m_edit = true;
    m_new = false;
    entryButtons();
}

// Validates the boxes, reads them into a record and writes it through writeShownRecord, whose
// result tells whether it was stored. A failed validation returns with the flags untouched, so the
// entry stays open with its text for correction. Once the write has been tried the entry is over
// either way: the flags fall, the list is read again and the boxes are locked. A refused edit
// therefore ends with the stored values on screen and not the typed ones.
void FrmTalaRadirada::saveRecord()
{
    if (m_mode == Catalogue) {
        if (const QString refusal = ServiceCatalogue::validate(CodeRadirada->text(), NameKhQar->text()); !refusal.isEmpty()) {
            ui::Messages::warning(refusal);
            (CodeRadirada->text().trimmed().isEmpty() ? CodeRadirada : NameKhQar)->setFocus();
            return;
        }
        HallService s;
        s.id = m_new ? 0 : m_currentId;
        s.code = reader::code(CodeRadirada->text(), texts::kServiceCodeBox, true).orRefuse();
        s.name = NameKhQar->text();
        s.price = checks::typed(MablaqRadirada->text(), texts::kLinePriceBox, figures::Kind::HallPrice);
        s.inactive = RakedKh->isChecked();
        s.inServiceBase = ShameleService->isChecked();
        s.vatable = ShameleMaliat->isChecked();
        s.accountCode = txtcode->text();
        s.accountCaption = lblCode->text();
        const bool saved = writeShownRecord(
            [&] {
                // An insert has no earlier version to carry, while an update carries the one its
                // row was shown with. The insert has to leave the new id in the record, because
                // m_currentId takes it from there and the reload uses it to find the service.
                m_serviceLoaded = m_new ? m_catalogue.insert(s) : m_catalogue.update(s, shownVersion(m_serviceLoaded));
                m_currentId = s.id;
            },
            [] {});
        m_new = m_edit = false;
        // This load lists by id where the others list by code. The saved service is found by
        // m_currentId, so the order has no effect on which record is shown.
        loadCatalogue(true); // saved or refused, the catalogue as stored
        if (!saved) {
            lockBoxes(true);
            return;
        }
    } else {
        // Code and name are labels that clearBoxes empties and pickService fills, so a new line
        // without a picked service arrives here with both blank.
        if (const QString refusal = ContractServices::validate(CodeKhQar->text(), NameKhQarSub->text(), MablaqKhQar->text(),
                                                                TedadKhQar->text(), MablaqKhColQar->text());
            !refusal.isEmpty()) {
            ui::Messages::warning(refusal);
            return;
        }
        ContractServiceLine l;
        l.id = m_new ? 0 : m_currentId;
        l.contractId = m_contractId;
        l.code = CodeKhQar->text().toLongLong(); // a label the picked service wrote
        l.name = NameKhQarSub->text();
        // A typo is said, not read as the digits before it.
        l.unitPrice = checks::typed(MablaqKhQar->text(), texts::kLinePriceBox, figures::Kind::HallPrice);
        l.count = checks::typed(TedadKhQar->text(), texts::kLineCountBox, figures::Kind::HallQuantity);
        l.total = checks::typed(MablaqKhColQar->text(), texts::kLineTotalBox, figures::Kind::Total);
        l.description = DescKhQar->text();
        const bool saved = writeShownRecord(
            [&] {
                // The line's write carries the contract's version as well as its own, since a line
                // changes the contract's amounts. A new line has no version of its own yet.
                const db::Loaded &contract = shownVersion(m_contract->version);
                const ContractLineWritten written =
                    m_new ? m_lines.insert(l, contract) : m_lines.update(l, contract, shownVersion(m_lineLoaded));
                m_lineLoaded = written.line;
                // Kept at once, because the write has moved the contract on: the next line saved
                // from this window must carry the new version and not the one used here.
                m_contract->keep(written.contract);
                m_currentId = l.id;
            },
            [this] { takeStoredContract(); });
        m_new = m_edit = false;
        loadLines(); // saved or refused, the lines as stored
        if (!saved) {
            lockBoxes(true);
            return;
        }
    }
    lockBoxes(true);
}

// Drops what was typed by reading the list again. With record 7 shown, New and then Undo returns
// to 7, while Edit and then Undo goes to the first row. Answering no leaves the flags set, so the
// entry stays open and the condition given to ui::guardByUndo still holds.
void FrmTalaRadirada::undoRecord()
{
    if (!ui::Messages::question(texts::kAskUndo, false))
        return;
    const bool wasEdit = m_edit;
    m_new = m_edit = false;
    if (wasEdit)
        m_currentId = 0; // the first row is shown after an abandoned edit
    if (m_mode == Catalogue)
        loadCatalogue();
    else
        loadLines();
    lockBoxes(true);
}

// The right is checked first, then that a record is shown, and the question comes last, so the
// user is not asked about a delete that cannot start. After a refusal m_currentId is kept; after a
// delete it is set to 0, which makes the reload show the first record left.
void FrmTalaRadirada::deleteRecord()
{
    if (!mayWriteLines(5, texts::kNoDeleteRight) || m_currentId == 0 || !ui::Messages::question(texts::kAskDelete, false))
        return;
    const bool removed = m_mode == Catalogue
                             ? writeShownRecord([this] { m_catalogue.remove(m_currentId, shownVersion(m_serviceLoaded)); }, [this] { loadCatalogue(); })
                             : writeShownRecord(
                                   [this] {
                                       // Removing a line changes the contract too, so its new
                                       // version is kept for the next write.
                                       m_contract->keep(m_lines.remove(m_contractId, shownVersion(m_contract->version), m_currentId,
                                                                       shownVersion(m_lineLoaded)));
                                   },
                                   [this] {
                                       // Both are read again after a refusal, so a second try
                                       // carries current versions of the contract and of the line.
                                       takeStoredContract();
                                       loadLines();
                                   });
    if (!removed)
        return;
    m_currentId = 0;
    if (m_mode == Catalogue)
        loadCatalogue();
    else
        loadLines();
}

// An installed picker takes the place of the chart's dialog. Cancelling leaves the account as it
// was; emptying it is the work of clearAccount. The choice stays in the boxes until saveRecord
// stores it.
void FrmTalaRadirada::pickAccount()
{
    const AccountPicker &picker = installedPicker();
    const std::optional<PickedAccount> picked = picker ? picker(this) : pickFromChart(m_session, this, 222);
    if (!picked)
        return;
    txtcode->setText(picked->code);
    lblCode->setText(picked->description);
}

// The release is passed on to the base class after the account is cleared, not swallowed.
bool FrmTalaRadirada::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label12 && event->type() == QEvent::MouseButtonRelease)
        clearAccount();
    return QDialog::eventFilter(watched, event);
}

// The zero timer lets the show finish first: reject runs once control is back in the event loop,
// not on a dialog that is still being shown.
void FrmTalaRadirada::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // An empty catalogue was announced at loading; the contract mode never shows.
    if (!m_usable)
        QTimer::singleShot(0, this, &QDialog::reject);
}

// The label reacts to clicks even while the boxes are locked. Without this test a click while
// browsing would blank the account of a record that is merely being viewed.
void FrmTalaRadirada::clearAccount()
{
    if (!m_new && !m_edit)
        return;
    txtcode->clear();
    lblCode->clear();
}

} // namespace tarvelo::hall
