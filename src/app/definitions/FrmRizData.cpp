/*
 * Runs one dialog for many definition lists and customer credit screens; the mode number picks a
 * descriptor that decides the columns, boxes, buttons and tabs in use. The constructor builds five
 * tabs, and load() then hides them and reveals those the mode needs. In the list modes rows are
 * read through m_lists into m_rows, drawn in Grid and copied to the boxes by showRow(), which also
 * sets m_currentId and m_rowStamp for the next save or delete. The handlers given to m_list in
 * buildListTab() carry out new, edit, save and delete, and grid picks are ignored while an entry
 * is open. Account codes come from an installed picker function or, failing that, from a
 * registered screen.
 */
#include "app/definitions/FrmRizData.h"
#include "common/ui/CurrentRow.h"
#include "common/core/Figures.h"
#include "common/db/RowStamp.h"
#include "common/db/Schema.h"
#include "common/ui/NumberBoxes.h"
#include "app/definitions/DefinitionTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/core/Reader.h"
#include "common/serial/SerialPort.h"
#include "common/session/Session.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tarvelo::app::definitions {

using namespace text;
using ui::RecordAction;
using ui::RecordController;
using ui::RecordState;
using ui::RecordToolbar;

namespace {

// The one picker shared by the whole program, built on first use, so it can be installed at any
// point of start-up. While it is empty the registered screen is used instead.
AccountCodePicker &pickerRef()
{
    static AccountCodePicker p;
    return p;
}

// Returns the same pointer with its own type, so a widget can be created, named and assigned in
// one expression.
template <typename T>
T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

} // namespace

// Replaces any picker set earlier; an empty one switches back to the registered screen.
void setAccountCodePicker(AccountCodePicker picker) { pickerRef() = std::move(picker); }

// Returns the chosen code, or nullopt when nothing was chosen, so callers leave their box as it
// was. An installed picker takes over completely: its answer is returned even when it is nullopt,
// and the screen is not tried after it.
std::optional<QString> pickAccountCode(Session &session, int requestCode, const QString &parentCol, const QString &parentMoeen)
{
    if (pickerRef())
        return pickerRef()(requestCode, parentCol, parentMoeen);
    QVariantMap request{{QStringLiteral("RequestCode"), requestCode},
                        {QStringLiteral("ParentColCode"), parentCol},
                        {QStringLiteral("ParentMoeenCode"), parentMoeen}};
    // The screen gets no parent, so this pointer alone owns it and deletes it on every way out.
    // The code must therefore be read from the dialog before the function returns.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmViewCode"), session, nullptr, request));
    // The cast gives null both for a missing screen and for a widget that is not a dialog; either
    // case ends like a cancelled pick.
    auto *dlg = qobject_cast<QDialog *>(w.get());
    if (!dlg || dlg->exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog hands its result over as a property. An accepted dialog that never set it counts
    // as no choice, while a set but empty code is returned as an empty string.
    const QVariant code = dlg->property("pickedCode");
    if (!code.isValid())
        return std::nullopt;
    return code.toString();
}

// Builds the widgets of all tabs whatever the mode, so later code can use any box without asking
// whether it exists. load() has to come last because it sets up boxes and handlers made by the
// build methods.
frmRizData::frmRizData(Session &session, int mode, QWidget *parent, RizDataContext context)
    : QDialog(parent), m_modeNumber(mode), m_desc(modeDescriptor(mode)), m_session(session), m_ctx(std::move(context))
{
    setObjectName(QStringLiteral("frmRizData"));
    setWindowTitle(kTabList);
    setLayoutDirection(Qt::RightToLeft);
    m_year = m_session.fiscalYear.toInt();
    com = new serial::CardReader(this);
    com->setObjectName(QStringLiteral("com"));
    connect(com, &serial::CardReader::identifierRead, this, &frmRizData::readerIdentifier);

    auto *layout = new QVBoxLayout(this);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    layout->addWidget(SSTab1);
    const QString captions[] = {kTabList, kTabPrices, kTabAccount, kTabCredit, kTabCreditReport};
    QWidget *tabs[5];
    for (int i = 0; i < 5; ++i) {
        tabs[i] = new QWidget(SSTab1);
        SSTab1->addTab(tabs[i], captions[i]);
    }
    buildListTab(tabs[TabList]);
    buildPricesTab(tabs[TabPrices]);
    buildAccountTab(tabs[TabAccount]);
    buildCreditTab(tabs[TabCredit]);
    buildReportTab(tabs[TabCreditReport]);
    // In the deposits mode the balances are filled again at each switch to the report tab, so they
    // follow deposits entered meanwhile. The balances mode opens on that tab and is filled by
    // load() instead.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == TabCreditReport && (m_modeNumber == int(ListMode::CreditDeposits)))
            ui::guarded(QStringLiteral(" SSTab1_Click "), [this] { fillBalances(); });
    });

    ui::guarded(QStringLiteral(" Form_Load "), [this] { load(); });
}

// Covers a dialog destroyed without passing through done(); after a normal close the port is
// simply closed a second time.
frmRizData::~frmRizData() { com->close(); }

// Closing the screen closes its reader's port.
void frmRizData::done(int result)
{
    com->close();
    QDialog::done(result);
}

// Reads hexadecimal text digit by digit, upper-casing the caller's string in place. "7f" becomes
// "7F" and gives 7 * 16 + 15 = 127. Empty text succeeds with 0. On a foreign character it returns
// false and out keeps the digits read so far, so out counts only after true. Up to fifteen digits
// always fit in out; a sixteenth fits only if the first digit is 7 or less.
bool frmRizData::hex2dec(QString &str1, qint64 &out)
{
    str1 = str1.toUpper();
    out = 0;
    for (QChar c : std::as_const(str1)) {
        int digit;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digit = c.unicode() - '0';
        else if (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
            digit = c.unicode() - 'A' + 10;
        else
            return false;
        out = out * 16 + digit;
    }
    return true;
}

// Creates the list tab with neutral labels and limits; load() sets the real ones once the
// descriptor has been checked. The handlers are lambdas that look at m_desc and m_lists when they
// run, which is why they can be set up here, before the list is opened.
void frmRizData::buildListTab(QWidget *tab)
{
    auto *v = new QVBoxLayout(tab);
    lblAmaliyat = named(new QLabel(tab), "lblAmaliyat");
    lblAmaliyat->setAlignment(Qt::AlignCenter);
    v->addWidget(lblAmaliyat);
    tlbRize = named(new RecordToolbar(RecordToolbar::standardButtons(), tab), "tlbRize");
    v->addWidget(tlbRize);

    auto *boxes = new QGridLayout;
    lbl1 = named(new QLabel(kLabelCode, tab), "lbl1");
    lbl2 = named(new QLabel(kLabelName, tab), "lbl2");
    lbl3 = named(new QLabel(kLabelSeats, tab), "lbl3");
    txtCode = named(new ui::CodeEdit(QString(), tab), "txtCode");
    txtDesc = named(new QLineEdit(tab), "txtDesc");
    ui::wordsBox(txtDesc); // bound by its list's column once the list is known
    txtTedad = named(new ui::AmountEdit(reader::Field{}, tab), "txtTedad");
    cmdCur = named(new QPushButton(kSetPrices, tab), "cmdCur");
    cmdCur->hide();
    boxes->addWidget(lbl1, 0, 0);
    boxes->addWidget(txtCode, 0, 1);
    boxes->addWidget(lbl2, 1, 0);
    boxes->addWidget(txtDesc, 1, 1);
    boxes->addWidget(lbl3, 2, 0);
    boxes->addWidget(txtTedad, 2, 1);
    boxes->addWidget(cmdCur, 2, 2);
    v->addLayout(boxes);
    // These boxes pass their key presses through eventFilter(), which moves the focus on Enter.
    for (QLineEdit *e : {txtCode, txtDesc, txtTedad})
        e->installEventFilter(this);

    FraCode = named(new QGroupBox(tab), "FraCode");
    auto *codes = new QGridLayout(FraCode);
    const char *boxNames[] = {"txtCodeColS", "txtCodeMoeenS", "txtCodeTafsiliS", "txtCodeSh", "txtCodeMarkazS"};
    const char *buttonNames[] = {"cmdColS", "cmdMoeenS", "cmdTafsiliS", "cmdCodeSh", "cmdMarkazS"};
    const QString labels[] = {kCodeCol, kCodeMoeen, kCodeTafsili, kCodeSh, kCostCentre};
    QLineEdit *b[5];
    QPushButton *p[5];
    // The three arrays run in parallel, and their order is a contract: pickAccount(), showRow()
    // and shownValues() all take the five account boxes in this same sequence.
    for (int i = 0; i < 5; ++i) {
        b[i] = named(new QLineEdit(FraCode), boxNames[i]);
        ui::codeBox(b[i], labels[i]); // an account code, picked or typed
        p[i] = named(new QPushButton(QStringLiteral("..."), FraCode), buttonNames[i]);
        codes->addWidget(new QLabel(labels[i], FraCode), i, 0);
        codes->addWidget(b[i], i, 1);
        codes->addWidget(p[i], i, 2);
    }
    txtCodeColS = b[0], txtCodeMoeenS = b[1], txtCodeTafsiliS = b[2], txtCodeSh = b[3], txtCodeMarkazS = b[4];
    cmdColS = p[0], cmdMoeenS = p[1], cmdTafsiliS = p[2], cmdCodeSh = p[3], cmdMarkazS = p[4];
    // Button i asks for request 84 + i, so the five buttons send 84 to 88 and pickAccount()
    // subtracts 84 to find the box again.
    for (int i = 0; i < 5; ++i)
        connect(p[i], &QPushButton::clicked, this, [this, i] { pickAccount(84 + i); });
    FraCode->hide();
    v->addWidget(FraCode);

    Grid = named(new QTableWidget(tab), "Grid");
    v->addWidget(Grid);
    // The second function lets the grid be followed only outside New and Edit. It tests m_list for
    // null because the controller is created further down.
    ui::followCurrentRow(Grid, [this](int r) { gridClicked(r); }, [this] { return !m_list || !m_list->isEntering(); });
    connect(Grid, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { gridDoubleClicked(r); });
    // One button serves two purposes: in lists with a cost centre it picks a code into the third
    // box, otherwise it opens the prices.
    connect(cmdCur, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdCur_Click "), [this] {
            if (m_desc && m_desc->side == SideButton::CostCentre) {
                if (auto code = pickAccountCode(m_session, 231, {}, {}))
                    txtTedad->setText(*code);
            } else {
                openPrices();
            }
        });
    });

    m_list = new RecordController(QStringLiteral(" tlbRize_ButtonClick "), this);
    m_list->setQuestionLook(ui::Messages::Kind::Error, true);
    m_list->bindToolbar(tlbRize);
    m_list->addFields({txtCode, txtDesc, txtTedad, txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeSh, txtCodeMarkazS});
    RecordController::Handlers h;
    // The account and credit tabs show no list: its hidden toolbar enters
    // nothing, or leaving would reread a list that was never opened.
    h.canStartNew = [this] { return m_lists.has_value(); };
    h.startNew = [this] {
        clearBoxes();
        if (m_desc->accountCodes)
            for (QLineEdit *e : {txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeSh, txtCodeMarkazS})
                e->clear();
        (m_desc->focusCodeOnNew ? txtCode : txtDesc)->setFocus();
    };
    // Returning false keeps the record out of Edit; the refusal is judged on the values still
    // shown from the stored row.
    h.startEdit = [this] {
        if (auto refusal = m_lists->editRefusal(shownValues())) {
            ui::Messages::warning(*refusal);
            return false;
        }
        // Remembers the code before the user can change it, so the update can compare old and new.
        // Lists without a code column carry nullopt.
        m_codeAtEditStart = m_desc->codeColumn.isEmpty() ? std::nullopt : DefinitionLists::number(txtCode->text());
        return true;
    };
    // Returns false on a refusal, which leaves the typed values in place and puts the cursor in
    // the box at fault. On success the list is read again, so the grid and the row's version match
    // what was stored.
    h.save = [this] {
        const bool editing = m_list->state() == RecordState::Edit;
        // The controller's state chooses between update and insert. An update also sends the
        // version of the row as it was shown, so a change made elsewhere can be noticed.
        const SaveResult r = editing ? m_lists->update(m_currentId, shownValues(), m_codeAtEditStart, db::shownVersion(m_rowStamp))
                                     : m_lists->insert(shownValues());
        if (!r.ok()) {
            ui::Messages::warning(r.refusal);
            // A refusal about the code goes to the code box only if that box is visible; in lists
            // without one the name box takes the focus.
            QLineEdit *box = r.focus == SaveResult::Focus::Third ? txtTedad
                             : r.focus == SaveResult::Focus::Code && txtCode->isVisible() ? txtCode : txtDesc;
            box->setFocus();
            box->selectAll();
            return false;
        }
        // The id must be set before showId() below: for a new row it is the only link to the
        // record just inserted.
        m_currentId = r.id;
        m_rows = m_lists->rows(true);
        fillGridRiz();
        showId(m_currentId);
        return true;
    };
    // Only an abandoned edit in a list with duplicateCode stays on its row; in all other cases the
    // list returns to its first row.
    h.reload = [this] {
        const bool wasEdit = m_list->state() == RecordState::Edit;
        const bool codeLists = m_desc->duplicateCode; // places, tables, halls
        return rereadList(wasEdit && codeLists);
    };
    h.canDelete = [this] {
        if (auto refusal = m_lists->deleteRefusal(shownValues())) {
            ui::Messages::warning(*refusal);
            return false;
        }
        return true;
    };
    // Another workstation changed the row: the list and the row as stored now.
    h.showStored = [this] { return rereadList(true); };
    // Deletes only against the version that was shown, then moves to the first row. The result is
    // false when the last row has gone.
    h.remove = [this] {
        m_lists->remove(m_currentId, db::shownVersion(m_rowStamp));
        return rereadList(false);
    };
    h.stateChanged = [this](RecordState) { listStateChanged(); };
    m_list->setHandlers(h);
}

// Sets the dialog up for its mode. The list modes finish inside the first branch and return; the
// account and credit modes never create m_lists, which is what keeps their hidden toolbar idle.
void frmRizData::load()
{
    // Everything below dereferences m_desc, so an unknown mode has to stop here.
    if (!m_desc)
        throw AppError(errors::General, QStringLiteral("Unknown mode %1").arg(m_modeNumber));
    const int m = m_modeNumber;
    const bool placesOrHalls = m == 1 || m == 3 || m == 7 || m == 8;
    for (int i = 0; i < 5; ++i)
        SSTab1->setTabVisible(i, false);

    if (m_desc->listTab) {
        // Must come before the first rows() call and before browse(), since the handlers work
        // through m_lists.
        m_lists.emplace(m_session, m);
        lblAmaliyat->setText(m_desc->caption);
        const bool code = !m_desc->codeColumn.isEmpty();
        lbl1->setVisible(code);
        txtCode->setVisible(code);
        lbl1->setText(m_desc->codeLabel);
        // The code box holds what its list's column does: a category's
        // display priority is a figure, every other list's code a code.
        if (m_desc->codeIsFigure)
            ui::amountBox(txtCode, DefinitionLists::figureField(*m_desc));
        else if (code)
            ui::columnCodeBox(txtCode, db::Role::Main, m_desc->table, m_desc->codeColumn, m_desc->codeLabel.trimmed());
        else
            ui::codeBox(txtCode); // hidden: the list has no code
        // The name box is limited to the length of the column it is stored in, so text too long
        // for the table cannot be typed.
        ui::wordsBox(txtDesc, db::textLength(m_desc->table, m_desc->nameColumn));
        const bool third = !m_desc->thirdColumn.isEmpty();
        lbl3->setVisible(third);
        txtTedad->setVisible(third);
        lbl3->setText(m_desc->thirdLabel);
        // A number of the list (seats, a count) takes what its Long column holds.
        if (third && m_desc->thirdNumeric)
            ui::amountBox(txtTedad, figures::field(figures::Kind::Long, m_desc->thirdLabel.trimmed(), false));
        else if (third)
            ui::codeBox(txtTedad, m_desc->thirdLabel.trimmed()); // an account code (a hall's cost centre)
        if (m_desc->side == SideButton::CostCentre) {
            // The cost centre is only picked, in New and Edit; the box stays grey.
            txtTedad->setStyleSheet(QStringLiteral("QLineEdit { background: palette(button); }"));
        }
        cmdCur->setVisible(m_desc->sideVisible);
        cmdCur->setText(m_desc->side == SideButton::CostCentre ? kCostCentre : kSetPrices);
        FraCode->setVisible(m_desc->accountCodes);

        SSTab1->setTabVisible(TabList, true);
        // The price tab can be seen from the start but not entered, because it belongs to one row
        // of the list and none has been chosen for it yet.
        if (placesOrHalls) {
            SSTab1->setTabVisible(TabPrices, true);
            SSTab1->setTabEnabled(TabPrices, false);
        }
        SSTab1->setCurrentIndex(TabList);

        // Rows first, then the grid, then the first row: showRow() searches the filled grid for
        // the row to highlight.
        m_rows = m_lists->rows(false);
        fillGridRiz();
        if (!m_rows.isEmpty())
            showRow(m_rows.first());
        // Tells the controller whether there is a row to act on; an empty list starts without one.
        m_list->browse(!m_rows.isEmpty());

        const SettingsCache &s = m_session.settings;
        // Wristbands use the reader on port 1 if either setting is on, while the customer account
        // below uses port 2 and looks at chk13 alone.
        if (m == int(ListMode::Wristbands) && (s.flag(QStringLiteral("chk13")) || s.flag(QStringLiteral("chk15"))))
            openReader(1);
        return;
    }

    if (m == int(ListMode::CustomerAccount)) {
        SSTab1->setTabVisible(TabAccount, true);
        SSTab1->setCurrentIndex(TabAccount);
        cmdTasviyeh->setEnabled(false);
        if (m_session.settings.flag(QStringLiteral("chk13")))
            openReader(2);
    } else if (m == int(ListMode::CreditDeposits)) {
        SSTab1->setTabVisible(TabCredit, true);
        SSTab1->setTabVisible(TabCreditReport, true);
        SSTab1->setCurrentIndex(TabCredit);
        // The callback is optional. Without it, or when it returns an empty list, customer 0 is
        // opened.
        const QStringList c = m_ctx.registerCustomer ? m_ctx.registerCustomer() : QStringList();
        // The register's code box: a code that does not read lists no customer's deposits.
        openDeposits(c.isEmpty() ? 0 : reader::code(c.value(0), QString()).value);
    } else if (m == int(ListMode::CreditBalances)) {
        SSTab1->setTabVisible(TabCreditReport, true);
        SSTab1->setCurrentIndex(TabCreditReport);
        fillBalances();
    }
}

// The port stays open until done() or the destructor closes it.
void frmRizData::openReader(int port)
{
    com->open(port);
}

// Collects the raw box texts without checking them; refusals are left to m_lists. The values are
// matched to the fields of DefinitionValues by position, so the order here must follow that type.
DefinitionValues frmRizData::shownValues() const
{
    return {txtCode->text(), txtDesc->text(), txtTedad->text(),
            {txtCodeColS->text(), txtCodeMoeenS->text(), txtCodeTafsiliS->text(), txtCodeSh->text(), txtCodeMarkazS->text()}};
}

// Lays the columns out anew before filling, and takes the rows from m_rows, so m_rows has to be
// refreshed first.
void frmRizData::fillGridRiz()
{
    ui::setupGrid(Grid, m_desc->grid);
    ui::fillGrid(Grid, m_desc->grid, m_rows);
}

// Copies one listed row into the boxes and makes it the current one. Id, version and texts are set
// together; changing one without the others would make a save check the wrong record.
void frmRizData::showRow(const QSqlRecord &listed)
{
    // The row as the list read it, with that read's version: the save
    // checks it against this, so a change made elsewhere since the list was
    // filled is refused, never taken in by the pick.
    const QSqlRecord &row = listed;
    m_rowStamp = m_lists->listedVersion(listed);
    // A list without a code or third column has an empty column name; the helper then yields empty
    // text, so the hidden box holds nothing from an earlier row.
    auto text = [&](const QString &col) { return col.isEmpty() ? QString() : row.value(col).toString(); };
    txtCode->setText(text(m_desc->codeColumn));
    txtDesc->setText(text(m_desc->nameColumn));
    txtTedad->setText(text(m_desc->thirdColumn));
    if (m_desc->accountCodes) {
        // The column names must be at least five and in the order of the boxes, since they are
        // paired by index.
        const QStringList &cols = warehouseCodeColumns();
        QLineEdit *boxes[] = {txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeSh, txtCodeMarkazS};
        for (int i = 0; i < 5; ++i)
            boxes[i]->setText(row.value(cols.at(i)).toString());
    }
    m_currentId = row.value(m_desc->key).toLongLong();
    // The grid row is found by its key rather than by position, so the highlight does not depend
    // on the grid and m_rows having the same order.
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (ui::gridValue(Grid, r, m_desc->key).toLongLong() == m_currentId) {
            ui::highlightRow(Grid, r);
            break;
        }
}

// Reads the list again and shows a row: the current one if asked for and still present, otherwise
// the first. Returns false for an empty list, after clearing the boxes and the id.
bool frmRizData::rereadList(bool keepCurrent)
{
    m_rows = m_lists->rows(true);
    fillGridRiz();
    if (m_rows.isEmpty()) {
        clearBoxes();
        m_currentId = 0;
        return false;
    }
    // With keepCurrent set and id 12 deleted elsewhere, showId(12) returns false and the first row
    // is shown. With keepCurrent unset the search is skipped.
    if (!(keepCurrent && showId(m_currentId)))
        showRow(m_rows.first());
    return true;
}

// Searches the rows already in memory, without a new read. If the id is not among them it returns
// false and leaves the boxes and the current id untouched.
bool frmRizData::showId(qint64 id)
{
    for (const QSqlRecord &r : std::as_const(m_rows))
        if (r.value(m_desc->key).toLongLong() == id) {
            showRow(r);
            return true;
        }
    return false;
}

// Empties the texts only; m_currentId and m_rowStamp still describe the last row shown. The
// account boxes are cleared just in lists that use them.
void frmRizData::clearBoxes()
{
    txtCode->clear();
    txtDesc->clear();
    txtTedad->clear();
    if (m_desc && m_desc->accountCodes)
        for (QLineEdit *e : {txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeSh, txtCodeMarkazS})
            e->clear();
}

// Ignored during New and Edit, since showing another row would overwrite what is being typed.
void frmRizData::gridClicked(int row)
{
    ui::guarded(QStringLiteral(" Grid_Click "), [&] {
        if (m_list->isEntering() || m_rows.isEmpty())
            return;
        showId(ui::gridValue(Grid, row, m_desc->key).toLongLong());
    });
}

// Acts only in the places-in-use mode, where the dialog serves as a chooser: it selects the row,
// reports its two values to the caller and closes.
void frmRizData::gridDoubleClicked(int row)
{
    ui::guarded(QStringLiteral(" Grid_DblClick "), [&] {
        if (m_modeNumber != int(ListMode::PlacesInUse) || m_list->isEntering() || m_rows.isEmpty())
            return;
        gridClicked(row);
        // The callback runs before accept(), while the dialog is still open and the grid still
        // holds the chosen row. accept() passes through done(), which closes the reader's port.
        if (m_ctx.placePicked)
            m_ctx.placePicked(ui::gridValue(Grid, row, QStringLiteral("CodeMahal")).toString(),
                              ui::gridValue(Grid, row, QStringLiteral("MahalSefaresh")).toString());
        accept();
    });
}

// Picks an account code for one of the five boxes; request must lie between 84 and 88. Codes form
// a hierarchy, so 85 needs the first box filled and 86 needs the first two, and they are passed on
// to narrow the choice. The other requests go out with empty parents.
void frmRizData::pickAccount(int request)
{
    ui::guarded(QStringLiteral(" cmdCode_Click "), [&] {
        QString parentCol, parentMoeen;
        if (request == 85 || request == 86) {
            if (txtCodeColS->text().isEmpty()) {
                ui::Messages::warning(kNeedCodeCol);
                return;
            }
            parentCol = txtCodeColS->text();
        }
        if (request == 86) {
            if (txtCodeMoeenS->text().isEmpty()) {
                ui::Messages::warning(kNeedCodeMoeen);
                return;
            }
            parentMoeen = txtCodeMoeenS->text();
        }
        QLineEdit *target[] = {txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeSh, txtCodeMarkazS};
        // Request 86 writes to target[2], which is txtCodeTafsiliS. A cancelled pick changes
        // nothing.
        if (auto code = pickAccountCode(m_session, request, parentCol, parentMoeen))
            target[request - 84]->setText(*code);
    });
}

// Mirrors the two ways pickAccountCode() can get a code, so buttons are offered only when one of
// them exists.
bool accountCodePickerAvailable()
{
    return pickerRef() || ui::ScreenRegistry::instance().has(QStringLiteral("FrmViewCode"));
}

// Runs on each change of the controller's state and sets the buttons the controller does not
// manage itself.
void frmRizData::listStateChanged()
{
    const bool entering = m_list->isEntering();
    // The code pickers open the chart of accounts; until it is built they stay off.
    const bool picker = accountCodePickerAvailable();
    for (QPushButton *b : {cmdColS, cmdMoeenS, cmdTafsiliS, cmdCodeSh, cmdMarkazS}) {
        b->setEnabled(entering && m_desc && m_desc->accountCodes && picker);
        b->setToolTip(picker ? QString() : ui::kNotAvailable);
    }
    if (!m_desc)
        return;
    // The two uses of the button are opposites: a cost centre can be picked only while entering,
    // whereas prices can be opened only while browsing existing rows.
    if (m_desc->side == SideButton::CostCentre)
        cmdCur->setEnabled(entering && picker);
    else if (m_desc->side == SideButton::Prices)
        cmdCur->setEnabled(m_list->state() == RecordState::BrowseRows);
}

// Moves the focus on Enter in small rings, such as customer, date, deposit code, amount and back
// to customer. A handled key returns true and goes no further, so Enter does not also press the
// dialog's default button.
bool frmRizData::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // The third box may be hidden or read-only in some lists; Enter in the name box then
            // goes to the code box, and if neither is usable the focus stays.
            auto usable = [](QLineEdit *e) { return e->isVisible() && !e->isReadOnly(); };
            if (watched == txtCode)
                txtDesc->setFocus();
            else if (watched == txtTedad)
                txtCode->setFocus();
            else if (watched == txtDesc) {
                if (usable(txtTedad))
                    txtTedad->setFocus();
                else if (usable(txtCode))
                    txtCode->setFocus();
            } else if (watched == CurMahal)
                DescCur->setFocus();
            else if (watched == DescCur)
                CurMahal->setFocus();
            else if (watched == R_CodeMoshtari)
                DateVariz->setFocus();
            else if (watched == DateVariz)
                CodeVariz->setFocus();
            else if (watched == CodeVariz)
                CurVariz->setFocus();
            else if (watched == CurVariz)
                R_CodeMoshtari->setFocus();
            else
                return QDialog::eventFilter(watched, event);
            return true;
        }
        // F7 in the deposit date box fills in the session's working date, replacing what was
        // there.
        if (watched == DateVariz && k->key() == Qt::Key_F7) {
            DateVariz->setText(m_session.workingDate);
            return true;
        }
    }
    // Leaving the box, not a message box (its own refusal) taking the focus
    // a while; looked up once the focus has gone where it was going.
    if (ui::leavesTheBox(watched, event) && watched == R_CodeMoshtari && chkMabna->isChecked())
        ui::afterLeaving(R_CodeMoshtari, [this] { ui::guarded(QStringLiteral(" R_CodeMoshtari_LostFocus "), [this] { lookUpCustomer(); }); });
    // The focus event is passed on even when a lookup was arranged, because the box still has to
    // handle losing the focus.
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::app::definitions
