// The deposit frame of the base-data form's cash-box tab.
#include "cash/core/Deposits.h"
#include "common/ui/CurrentRow.h"
#include "common/db/Schema.h"
#include "cash/core/Amounts.h"
#include "cash/core/Ledger.h"
#include "common/core/Money.h"
#include "cash/core/Texts.h"
#include "cash/interdata/frmInterData.h"
#include "cash/interdata/RptAccVariz.h"
#include "cash/ui/GridRows.h"
#include "cash/ui/Pickers.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/record/RecordController.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>

namespace tarvelo::cash {

namespace {
// The grid's columns from left to right, used when GridCur is set up and again when
// SetGridCurHeader refits it. The cells that method builds must keep this order. IdCur has width 0
// and no caption, so the id travels with the row without being shown.
QVector<ui::GridColumn> depositColumns()
{
    return {{QStringLiteral("IdCur"), QString(), 0},
            {QStringLiteral("txtDateVariz"), txt::kHdrDate, 1000},
            {QStringLiteral("txtDescVariz"), txt::kHdrDesc, 3000},
            {QStringLiteral("txtCurVariz"), txt::kHdrMablagh, 1200, ui::figureCell},
            {QStringLiteral("txtNameTaraf"), txt::kLblTaraf, 1500}};
}

// Short names for the two widget factories. Both are called with the parent frame and the object
// name, and the button also takes its caption.
const auto depositBox = &ui::namedLineEdit;
const auto depositButton = &ui::namedButton;
// Reads a column as text. QSqlRecord::value gives an invalid QVariant for an unknown field, and
// toString turns that or a null into an empty string, so the cell comes out blank.
QString cell(const QSqlRecord &r, const char *field)
{
    return r.value(QString::fromLatin1(field)).toString();
}
} // namespace

// Builds the deposit widgets in one pass: layout, input rules, event filter, record controller,
// then signals. The frame is left hidden until cmdVariz_Click shows it, and no deposits are read
// here.
void frmInterData::buildDepositFrame(QWidget *page)
{
    SSFrame8 = new QFrame(page);
    SSFrame8->setObjectName(QStringLiteral("SSFrame8"));
    auto *g = new QGridLayout(SSFrame8);
    tlbDesc = new ui::RecordToolbar(ui::RecordToolbar::standardButtons(), SSFrame8);
    tlbDesc->setObjectName(QStringLiteral("tlbDesc"));
    g->addWidget(tlbDesc, 0, 0, 1, 4);
    txtDateVariz = depositBox(SSFrame8, QStringLiteral("txtDateVariz"));
    cmdHazinehDate = depositButton(SSFrame8, QStringLiteral("cmdHazinehDate"), QStringLiteral("..."));
    txtDescVariz = depositBox(SSFrame8, QStringLiteral("txtDescVariz"));
    txtCurVariz = depositBox(SSFrame8, QStringLiteral("txtCurVariz"));
    txtCodeTaraf = depositBox(SSFrame8, QStringLiteral("txtCodeTaraf"));
    cmdViewTaraf = depositButton(SSFrame8, QStringLiteral("cmdViewTaraf"), QStringLiteral("..."));
    txtNameTaraf = depositBox(SSFrame8, QStringLiteral("txtNameTaraf"));
    g->addWidget(new QLabel(txt::kLblDateVariz), 1, 0);
    g->addWidget(txtDateVariz, 1, 1);
    g->addWidget(cmdHazinehDate, 1, 2);
    g->addWidget(new QLabel(txt::kLblDescVariz), 2, 0);
    g->addWidget(txtDescVariz, 2, 1, 1, 3);
    g->addWidget(new QLabel(txt::kLblCurVariz), 3, 0);
    g->addWidget(txtCurVariz, 3, 1);
    g->addWidget(new QLabel(txt::kLblTaraf), 4, 0);
    g->addWidget(txtCodeTaraf, 4, 1);
    g->addWidget(cmdViewTaraf, 4, 2);
    g->addWidget(txtNameTaraf, 4, 3);

    // The filter boxes sit in a frame of their own inside the deposit frame. FillterVariz and the
    // report read them, and they take no part in the record being edited.
    SSFrame9 = new QFrame(SSFrame8);
    SSFrame9->setObjectName(QStringLiteral("SSFrame9"));
    auto *f = new QGridLayout(SSFrame9);
    txtRepDateAz = depositBox(SSFrame9, QStringLiteral("txtRepDateAz"));
    txtRepDateTa = depositBox(SSFrame9, QStringLiteral("txtRepDateTa"));
    txtCodeRep = depositBox(SSFrame9, QStringLiteral("txtCodeRep"));
    txtNameRep = depositBox(SSFrame9, QStringLiteral("txtNameRep"));
    cmdSelectRep = depositButton(SSFrame9, QStringLiteral("cmdSelectRep"), QStringLiteral("..."));
    f->addWidget(new QLabel(txt::kLblRepDateAz), 0, 0);
    f->addWidget(txtRepDateAz, 0, 1);
    f->addWidget(new QLabel(txt::kLblRepDateTa), 0, 2);
    f->addWidget(txtRepDateTa, 0, 3);
    f->addWidget(new QLabel(txt::kLblTaraf), 1, 0);
    f->addWidget(txtCodeRep, 1, 1);
    f->addWidget(cmdSelectRep, 1, 2);
    f->addWidget(txtNameRep, 1, 3);
    g->addWidget(SSFrame9, 5, 0, 1, 4);

    cmdRepReport = depositButton(SSFrame8, QStringLiteral("cmdRepReport"), txt::kTbPrint);
    cmdClose = depositButton(SSFrame8, QStringLiteral("cmdClose"), QStringLiteral("X"));
    g->addWidget(cmdRepReport, 6, 0);
    g->addWidget(cmdClose, 6, 3);

    GridCur = new QTableWidget(SSFrame8);
    GridCur->setObjectName(QStringLiteral("GridCur"));
    ui::setupGrid(GridCur, depositColumns());
    // A whole date from the start, before the grid holds one.
    ui::fitColumnTo(GridCur, 1, 1000, {QStringLiteral("1400/12/29")});
    g->addWidget(GridCur, 7, 0, 1, 4);
    SSFrame8->setVisible(false);

    calendar::dateBox(txtDateVariz);
    ui::amountBox(txtCurVariz, cashAmountField(txt::kLblCurVariz));
    calendar::dateBox(txtRepDateAz);
    calendar::dateBox(txtRepDateTa);
    // The entry box and the filter box follow the rule of the same column, so a code that fits one
    // fits the other.
    for (QLineEdit *party : {txtCodeTaraf, txtCodeRep})
        ui::columnCodeBox(party, db::Role::Main, QStringLiteral("Res_tblVariz"), QStringLiteral("txtCodeTaraf"));
    for (QLineEdit *name : {txtNameTaraf, txtNameRep})
        ui::wordsBox(name, db::textLength(QStringLiteral("Res_tblVariz"), QStringLiteral("txtNameTaraf")));
    ui::wordsBox(txtDescVariz, db::textLength(QStringLiteral("Res_tblVariz"), QStringLiteral("txtDescVariz")));
    // The filter party comes only from the picker.
    txtCodeRep->setReadOnly(true);
    txtNameRep->setReadOnly(true);
    calendar::attachDateCheck(txtDateVariz);
    // Events of these boxes reach the form's eventFilter before the boxes themselves handle them.
    for (QObject *o : {static_cast<QObject *>(txtDateVariz), static_cast<QObject *>(txtDescVariz),
                       static_cast<QObject *>(txtCurVariz), static_cast<QObject *>(txtRepDateAz),
                       static_cast<QObject *>(txtRepDateTa), static_cast<QObject *>(txtCodeRep),
                       static_cast<QObject *>(txtNameRep)})
        o->installEventFilter(this);

    // This creates m_depositRecord. The predicate given to followCurrentRow below dereferences it
    // without a null test, so the controller has to exist first.
    wireDepositRecord();
    // Moving to another row loads it into the boxes, but not while a deposit is being entered,
    // when that would overwrite the typed text.
    ui::followCurrentRow(
        GridCur, [this](int) { ui::guarded(ui::kBlankLabel, [&] { GridCur_Click(); }); }, [this] { return !m_depositRecord->isEntering(); });
    // This slot and those below run inside ui::guarded, because an exception such as the AppError
    // thrown by RsToTextVariz must not escape into Qt's event loop.
    connect(cmdViewTaraf, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdViewTaraf_Click(); }); });
    connect(cmdHazinehDate, &QPushButton::clicked, this,
            [this] { ui::guarded(ui::kBlankLabel, [&] { cmdHazinehDate_Click(); }); });
    connect(cmdSelectRep, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdSelectRep_Click(); }); });
    connect(cmdRepReport, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdRepReport_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { cmdClose_Click(); }); });
}

// The Edit rule for withdrawal rows follows in the controller's state handler.
void frmInterData::setDepositBrowse(bool empty) { m_depositRecord->browse(!empty); }

// Puts the deposit frame in place of the cash-box widgets, and cmdClose_Click reverses the four
// visibility changes. An open entry is dropped before the list is read, since showDeposits
// overwrites the boxes. The full list is loaded each time, whatever the filter boxes hold.
void frmInterData::cmdVariz_Click()
{
    SSFrame8->setVisible(true);
    SSFrame1->setVisible(false);
    tlbInfo->setVisible(false);
    GridSandogh->setVisible(false);
    m_depositRecord->dropEntry(false);
    showDeposits(Deposits(m_session).all());
}

// Shows the deposit list with its first row current, or empty boxes.
void frmInterData::showDeposits(const QVector<QSqlRecord> &rows)
{
    // The list and the current id are set before setDepositBrowse, because the stateChanged
    // handler looks the current row up in m_deposits to decide whether Edit is enabled. With rows
    // 12, 9 and 7, row 12 becomes current.
    m_deposits = rows;
    if (m_deposits.isEmpty()) {
        // 0 stands for no current deposit, and GridCur_Click likewise takes a row id of 0 as no
        // row.
        m_depositCurrent = 0;
        setDepositBrowse(true);
        ClearObjectVariz();
        // Emptying the grid changes its current row. With the signals blocked, GridCur announces
        // none of this while the list is already empty.
        const QSignalBlocker block(GridCur);
        GridCur->setRowCount(0);
    } else {
        m_depositCurrent = m_deposits.first().value(QStringLiteral("IdCur")).toLongLong();
        setDepositBrowse(false);
        RsToTextVariz();
        SetGridCurHeader();
    }
}

void frmInterData::cmdClose_Click()
{
    // A deposit being entered goes only once the user lets it go.
    if (!m_depositRecord->mayLeaveEntry())
        return;
    // The cash-box frame comes back exactly as it was left.
    SSFrame8->setVisible(false);
    SSFrame1->setVisible(true);
    tlbInfo->setVisible(true);
    GridSandogh->setVisible(true);
}

// Refills the grid from m_deposits and selects m_depositCurrent, so both must be up to date before
// the call. It reads nothing from the database and leaves the boxes alone.
void frmInterData::SetGridCurHeader()
{
    QVector<QStringList> cells;
    QVector<qint64> ids;
    for (const QSqlRecord &r : m_deposits) {
        // The amount whole, as stored ("500,000", never "5e+05").
        cells << QStringList{cell(r, "IdCur"), cell(r, "txtDateVariz"), cell(r, "txtDescVariz"),
                             formatAmount(r.value(QStringLiteral("txtCurVariz")).toDouble()),
                             cell(r, "txtNameTaraf")};
        // One id is added for each row of cells, in the same order, so that rowId can later lead
        // from a grid row back to its deposit.
        ids << r.value(QStringLiteral("IdCur")).toLongLong();
    }
    // The blocker lives to the end of the method, so it covers the selection below as well as the
    // fill. GridCur emits nothing for a row that the code itself selects.
    const QSignalBlocker block(GridCur);
    fillRows(GridCur, cells, ids);
    ui::fitColumns(GridCur, depositColumns());
    selectId(GridCur, m_depositCurrent);
}

// Copies the current deposit from m_deposits into the entry boxes and takes its version for the
// next save or delete. The row is found by id, so m_deposits and m_depositCurrent must already
// agree. When no row has that id, as with 0, it throws and the boxes stay unchanged.
void frmInterData::RsToTextVariz()
{
    for (const QSqlRecord &listed : m_deposits) {
        if (listed.value(QStringLiteral("IdCur")).toLongLong() != m_depositCurrent)
            continue;
        // The row as the list read it, with that read's version: a change
        // made elsewhere since the list was filled refuses the save.
        m_depositStamp = Deposits::listedVersion(listed);
        const QSqlRecord &r = listed;
        // A column without a value leaves its box as it was.
        const QPair<QLineEdit *, const char *> map[] = {{txtCurVariz, "txtCurVariz"},
                                                         {txtDescVariz, "txtDescVariz"},
                                                         {txtDateVariz, "txtDateVariz"},
                                                         {txtCodeTaraf, "txtCodeTaraf"},
                                                         {txtNameTaraf, "txtNameTaraf"}};
        for (const auto &[edit, field] : map) {
            const QVariant v = r.value(QString::fromLatin1(field));
            if (v.isNull())
                continue;
            // A double is written without exponent or decimals: 2500000.0 gives "2500000", and
            // 1250.75 is rounded to "1251". Other types use their own text form.
            edit->setText(v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 0) : v.toString());
        }
        return;
    }
    throw AppError(errors::NoCurrentRecord, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
}

// Reads the list again and stays on the same deposit if it still exists. The id is saved first
// because showDeposits moves to the first row: with 7 current and a new list 12, 9, 7, the current
// id goes to 12 and then back to 7. If 7 is gone, 12 stays. Returns false when no deposit is left.
bool frmInterData::showStoredDeposits()
{
    const qint64 keep = m_depositCurrent;
    showDeposits(Deposits(m_session).all());
    if (std::any_of(m_deposits.cbegin(), m_deposits.cend(),
                    [keep](const QSqlRecord &r) { return r.value(QStringLiteral("IdCur")).toLongLong() == keep; })) {
        m_depositCurrent = keep;
        RsToTextVariz();
        SetGridCurHeader();
    }
    return !m_deposits.isEmpty();
}

// Empties the entry boxes only. The filter boxes, the current id and the stored version are not
// touched.
void frmInterData::ClearObjectVariz()
{
    for (QLineEdit *e : {txtDateVariz, txtDescVariz, txtCurVariz, txtCodeTaraf, txtNameTaraf})
        e->clear();
}

// Makes the clicked row the current deposit. The check for an open entry is repeated here, since
// loading a row would replace what the user is typing.
void frmInterData::GridCur_Click()
{
    if (m_depositRecord->isEntering())
        return;
    const qint64 id = rowId(GridCur, GridCur->currentRow());
    if (id == 0)
        return;
    // The id is set before the boxes are loaded and before browsing is announced, because
    // RsToTextVariz and the Edit rule both look the row up by it.
    m_depositCurrent = id;
    RsToTextVariz();
    setDepositBrowse(false);
}

// Narrows the list to the dates and party in the filter boxes. The result is kept in a local until
// it is known to have rows, so a filter that finds nothing leaves m_deposits intact. It does
// nothing while a deposit is being entered.
void frmInterData::FillterVariz()
{
    if (m_depositRecord->isEntering())
        return;
    const auto rows = Deposits(m_session).filtered({txtRepDateAz->text(), txtRepDateTa->text(), txtCodeRep->text()});
    if (rows.isEmpty()) {
        // The list, the grid and the boxes stay as they were.
        ui::Messages::refuse(txt::kMsgFilterNothing);
        return;
    }
    m_deposits = rows;
    // The first match becomes current, since the former row may not be in the filtered list and
    // RsToTextVariz would then throw.
    m_depositCurrent = rows.first().value(QStringLiteral("IdCur")).toLongLong();
    RsToTextVariz();
    SetGridCurHeader();
    setDepositBrowse(false);
}

// Connects the record controller with this frame. The handlers do the reading and writing, and
// those returning a bool after a refresh tell it whether a deposit is there to show.
void frmInterData::wireDepositRecord()
{
    m_depositRecord = new ui::RecordController(ui::kBlankLabel, this);
    m_depositRecord->bindToolbar(tlbDesc);
    m_depositRecord->setUndoQuestion(txt::kAskUndoDeposit);
    m_depositRecord->setDeleteQuestion(txt::kAskDeleteDeposit);
    // The entry boxes and their two helper buttons belong to the record; the filter boxes are left
    // out.
    m_depositRecord->addFields({txtDateVariz, txtDescVariz, txtCurVariz, txtCodeTaraf, txtNameTaraf, cmdHazinehDate, cmdViewTaraf});
    ui::RecordController::Handlers h;
    h.startNew = [this] {
        ClearObjectVariz();
        txtDateVariz->setFocus();
    };
    h.save = [this] { return saveDeposit(); };
    // Leaving a new entry reads the full list again and goes to its first row. In other states the
    // boxes are refilled from the list already held, without a database read, so the current id
    // and version stay as they were.
    h.reload = [this] {
        if (m_depositRecord->state() == ui::RecordState::New) {
            m_deposits = Deposits(m_session).all();
            m_depositCurrent = m_deposits.isEmpty() ? 0 : m_deposits.first().value(QStringLiteral("IdCur")).toLongLong();
        }
        if (m_deposits.isEmpty()) {
            ClearObjectVariz();
            return false;
        }
        SetGridCurHeader();
        RsToTextVariz();
        return true;
    };
    // The version passed is the one RsToTextVariz took when the row was shown. If remove throws,
    // the list is not refreshed here. After a successful delete the first remaining deposit
    // becomes current.
    h.remove = [this] {
        Deposits(m_session).remove(m_depositCurrent, m_depositStamp.value());
        showDeposits(Deposits(m_session).all());
        return !m_deposits.isEmpty();
    };
    h.showStored = [this] { return showStoredDeposits(); };
    // Only the record commands of this toolbar; a withdrawal row is not
    // edited here, where only the deposit amount can be written.
    h.stateChanged = [this](ui::RecordState state) {
        // In the other states the Edit button stays as the controller left it.
        if (state != ui::RecordState::BrowseRows)
            return;
        const auto current = std::find_if(m_deposits.cbegin(), m_deposits.cend(), [this](const QSqlRecord &r) {
            return r.value(QStringLiteral("IdCur")).toLongLong() == m_depositCurrent;
        });
        // A nonzero FlagBardasht marks a withdrawal: 1 turns Edit off, while 0 or null reads as 0
        // and turns it on. If the current row is not in the list, it does not count as a
        // withdrawal.
        const bool withdrawal = current != m_deposits.cend() && current->value(QStringLiteral("FlagBardasht")).toInt() != 0;
        tlbDesc->action(ui::RecordAction::Edit)->setEnabled(!withdrawal);
    };
    m_depositRecord->setHandlers(std::move(h));
}

// Checks and writes the entry, then reads the list again. It returns false, with nothing written,
// if validation gives a message.
bool frmInterData::saveDeposit()
{
    // An amount above the largest is refused in its box, naming it.
    ui::refuseOutOfRange(txtCurVariz);
    // The cash box comes from txtSandogName, which is not one of the deposit frame's boxes. The
    // values must follow the field order of DepositEntry.
    const DepositEntry e{txtDateVariz->text(), txtDescVariz->text(), txtCurVariz->text(), txtCodeTaraf->text(),
                         txtNameTaraf->text(), txtSandogName->text()};
    // An empty message means the entry is accepted. Otherwise the focus goes to the date if that
    // is empty, and to the amount in every other case.
    const QString message = Deposits::validate(e);
    if (!message.isEmpty()) {
        ui::Messages::warning(message);
        (e.date.isEmpty() ? txtDateVariz : txtCurVariz)->setFocus();
        return false;
    }
    Deposits deposits(m_session);
    // The id returned by add becomes current, so the new row is the one selected and shown below.
    // An update passes the version taken when the row was loaded.
    if (m_depositRecord->state() == ui::RecordState::New)
        m_depositCurrent = deposits.add(e);
    else
        deposits.update(m_depositCurrent, e, m_depositStamp.value());
    // A filter in force is dropped; its boxes keep their text.
    m_deposits = deposits.all();
    SetGridCurHeader();
    // Loading the row again also takes its new version, so a second edit straight after this save
    // does not compare against the old one.
    RsToTextVariz();
    return true;
}

void frmInterData::cmdViewTaraf_Click()
{
    // The party name is typed: the picker fills the code only.
    const auto picked = pickCustomer(m_session, this);
    // The code is a double and is written without decimals, so 1024.0 gives "1024". Closing the
    // picker without a choice writes "0".
    txtCodeTaraf->setText(picked ? QString::number(picked->code, 'f', 0) : QStringLiteral("0"));
}

// Puts the session's working date in the date box, only while a deposit is being entered. The text
// is left selected, so typing replaces it.
void frmInterData::cmdHazinehDate_Click()
{
    if (!m_depositRecord->isEntering())
        return;
    txtDateVariz->setText(m_session.workingDate);
    {
        txtDateVariz->setFocus();
        txtDateVariz->selectAll();
    }
}

// Sets the filter party and applies the filter at once. Closing the picker without a choice sets
// the code to "0", blanks the name and still runs the filter.
void frmInterData::cmdSelectRep_Click()
{
    const auto picked = pickCustomer(m_session, this);
    txtCodeRep->setText(picked ? QString::number(picked->code, 'f', 0) : QStringLiteral("0"));
    txtNameRep->setText(picked ? picked->name : QString());
    FillterVariz();
}

// The report gets the filter texts as they stand in the boxes, not the rows in the grid, so dates
// typed but not yet applied to the list count here.
void frmInterData::cmdRepReport_Click()
{
    showDepositReport(m_session, this, {txtRepDateAz->text(), txtRepDateTa->text(), txtCodeRep->text()});
}

} // namespace tarvelo::cash
