/*
 * Edits the account coding of voucher lines: a grid lists the stored rows, and the fields below
 * show or take one of them. A record controller drives the toolbar, while m_rows supplies its
 * handlers and calls back into this tab to clear, fill, read and check the fields. The constructor
 * builds the widgets first and calls wireRecord() last, because the wiring uses them; load() needs
 * that wiring. m_shown remembers the row on show, so a stored choice is not lost when a list box
 * lacks it.
 */
#include "cash/expenses/VoucherCodingTab.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "cash/core/ExpenseTexts.h"
#include "cash/expenses/CodingRecord.h"
#include "cash/expenses/FieldKeys.h"
#include "cash/ui/Pickers.h"
#include "common/text/Literal.h"
#include "common/ui/Screens.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/record/RecordController.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <memory>

namespace tarvelo::cash {

namespace etxt = expensetxt;

namespace {
// The account-code picker's request for the general box; the other three follow.
constexpr int kFirstCodingPick = 34;
} // namespace

VoucherCodingTab::VoucherCodingTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(lit(u"TabCoding"));
    auto *outer = new QVBoxLayout(this);
    GridAcc = ui::named(new QTableWidget(this), "GridAcc");
    // The id column has no heading and width 0. The cells are filled by position in wireRecord(),
    // so a column added or moved here needs the same change there.
    ui::setupGrid(GridAcc, {{lit(u"IdAccSanad"), QString(), 0},
                            {lit(u"cmbNameSanad"), etxt::kLblVoucherName, 2200},
                            {lit(u"txtCodeTafsiliS"), etxt::kHdrTafsili, 900},
                            {lit(u"txtCodeMoeenS"), etxt::kHdrMoeen, 1000},
                            {lit(u"txtCodeColS"), etxt::kHdrCol, 1000},
                            {lit(u"txtCodeMarkazS"), etxt::kLblMarkaz, 1000},
                            {lit(u"cmbNoe"), etxt::kHdrSide, 900}});
    // Hidden while no voucher coding is listed: its room stays, so the window keeps its size.
    ui::keepRoomWhenHidden(GridAcc);
    outer->addWidget(GridAcc, 1);
    tblSanad = ui::named(new ui::RecordToolbar(ui::RecordToolbar::standardButtons(), this), "tblSanad");
    outer->addWidget(tblSanad);

    auto *frame = ui::named(new QWidget(this), "SSFrame7");
    auto *g = new QGridLayout(frame);
    cmbNameSanad = ui::named(new QComboBox(frame), "cmbNameSanad");
    cmbNameSanad->addItems(codingVoucherNames());
    cmbNameSanad->setCurrentIndex(-1);
    cmbNoe = ui::named(new QComboBox(frame), "cmbNoe");
    cmbNoe->addItems(codingSides());
    cmbNoe->setCurrentIndex(-1);
    m_codes = AccountCodeBoxes::make(frame, {u"txtCodeColS", u"txtCodeMoeenS", u"txtCodeTafsiliS", u"txtCodeMarkazS"},
                                     {u"cmdColS", u"cmdMoeenS", u"cmdTafsiliS", u"cmdMarkazS"}, kFirstCodingPick);
    // Unpacks the four boxes by position, in the order of the names given to make(): general,
    // moeen, tafsili, markaz. The buttons follow the same order, and another number of elements
    // would not compile.
    std::tie(txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeMarkazS) = std::tuple_cat(m_codes.boxes);
    std::tie(cmdColS, cmdMoeenS, cmdTafsiliS, cmdMarkazS) = std::tuple_cat(m_codes.buttons);
    cmdCodingS = ui::namedButton(frame, lit(u"cmdCodingS"), etxt::kCmdCoding);
    g->addWidget(new QLabel(etxt::kLblVoucherName), 0, 0);
    g->addWidget(cmbNameSanad, 0, 1);
    g->addWidget(new QLabel(etxt::kLblSide), 1, 0);
    g->addWidget(cmbNoe, 1, 1);
    const int row = m_codes.place(g, 0, 2);
    g->addWidget(cmdCodingS, row, 0);
    outer->addWidget(frame);

    auto *keys = new FieldKeys(this);
    keys->listOnly(cmbNameSanad);
    keys->listOnly(cmbNoe);
    // Enter leads from the voucher name to the side and on to the first code box.
    keys->onEnter(cmbNameSanad, cmbNoe);
    keys->onEnter(cmbNoe, txtCodeColS);

    m_codes.connectPickers(this, [this](int request) { pickCode(request); });
    // m_record is still null here, as wireRecord() runs at the end, hence the null test. While a
    // record is being entered the condition is false, which keeps a move in the grid from
    // overwriting the typed fields.
    ui::followCurrentRow(
        GridAcc, [this](int r) { ui::guarded(ui::kBlankLabel, [&] { showGridRow(r); }); }, [this] { return !m_record || !m_record->isEntering(); });
    connect(cmdCodingS, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [&] {
            runScreenModal(lit(u"FrmAccCode"), m_session, this);
        });
    });
    // The registry is asked once, so a screen registered later does not enable this button.
    cmdCodingS->setEnabled(ui::ScreenRegistry::instance().has(lit(u"FrmAccCode")));
    wireRecord();
}

// Defined here because the header only declares CodingRecord, and the unique_ptr needs the
// complete type to delete it.
VoucherCodingTab::~VoucherCodingTab() = default;

void VoucherCodingTab::wireRecord()
{
    m_record = new ui::RecordController(ui::kBlankLabel, this);
    m_record->bindToolbar(tblSanad);
    m_record->setUndoQuestion(etxt::kAskUndo);
    m_record->setDeleteQuestion(etxt::kAskDeleteRow);
    // The picker buttons are listed along with their boxes; cmdCodingS is left out, as it opens a
    // separate screen and edits no field of the row.
    m_record->addFields({cmbNameSanad, cmbNoe, txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeMarkazS, cmdColS, cmdMoeenS,
                         cmdTafsiliS, cmdMarkazS});
    // The members of Screen are given by position: grid, cells, clear, show, read, check, first
    // focus.
    m_rows = std::make_unique<Rows>(
        m_session,
        Rows::Screen{GridAcc,
                     [](const VoucherCodingRow &c) {
                         // Follows the grid's columns, not the fields: tafsili comes third here,
                         // though the general code is the first code box.
                         return QStringList{QString::number(c.id), c.voucherName, c.tafsili, c.moeen, c.col, c.markaz, c.side};
                     },
                     [this] { clearFields(); },
                     [this](const VoucherCodingRow &r) { showRow(r); },
                     [this] { return typed(); },
                     [this](const VoucherCodingRow &r) {
                         // An empty result means the row is valid. Otherwise the user sees the
                         // reason, the focus goes to the field at fault and false is returned.
                         const auto refusal = VoucherCoding::validate(r);
                         if (!refusal)
                             return true;
                         ui::Messages::warning(refusal->text);
                         switch (refusal->field) {
                         case VoucherCoding::Field::Name: cmbNameSanad->setFocus(); break;
                         case VoucherCoding::Field::Side: cmbNoe->setFocus(); break;
                         case VoucherCoding::Field::Col: txtCodeColS->setFocus(); break;
                         // Any field without a case of its own ends at the moeen box, so a new one
                         // needs its own case to get the focus.
                         default: txtCodeMoeenS->setFocus(); break;
                         }
                         return false;
                     },
                     [this] { cmbNameSanad->setFocus(); }});
    ui::RecordController::Handlers h = m_rows->handlers();
    // Set after handlers() and before the move, replacing whatever stateChanged m_rows supplied.
    // It runs at a state change, so buttons without a picker are turned off again then.
    h.stateChanged = [this](ui::RecordState) { m_codes.disableWithoutPicker(); };
    m_record->setHandlers(std::move(h));
}

void VoucherCodingTab::load() { m_record->browse(m_rows->showFirst()); }

void VoucherCodingTab::clearFields()
{
    ui::showStored(cmbNameSanad, {});
    ui::showStored(cmbNoe, {});
    // Without this, typed() would offer the previous row's name and side as the stored choices of
    // a new record.
    m_shown = {};
    for (QLineEdit *e : {txtCodeColS, txtCodeMoeenS, txtCodeTafsiliS, txtCodeMarkazS})
        e->clear();
}

void VoucherCodingTab::showRow(const VoucherCodingRow &r)
{
    // Clearing comes first because it also empties m_shown; the other way round the row just kept
    // would be lost. For the same reason r must not refer to m_shown itself.
    clearFields();
    m_shown = r;
    ui::showStored(cmbNameSanad, r.voucherName);
    ui::showStored(cmbNoe, r.side);
    txtCodeColS->setText(r.col);
    txtCodeMoeenS->setText(r.moeen);
    txtCodeTafsiliS->setText(r.tafsili);
    txtCodeMarkazS->setText(r.markaz);
}

VoucherCodingRow VoucherCodingTab::typed() const
{
    // Filled by position: id, name, side, then general, moeen, tafsili and markaz. The codes are
    // all strings, so swapping two would still compile and store them in the wrong accounts.
    return {m_rows->current(),          ui::storedChoice(cmbNameSanad, m_shown.voucherName), ui::storedChoice(cmbNoe, m_shown.side),  txtCodeColS->text(),
            txtCodeMoeenS->text(), txtCodeTafsiliS->text(),  txtCodeMarkazS->text()};
}

void VoucherCodingTab::showGridRow(int row) { m_rows->showGridRow(row, m_record->isEntering()); }

qint64 VoucherCodingTab::currentId() const { return m_rows->current(); }

void VoucherCodingTab::pickCode(int request) { m_codes.pick(m_session, window(), request); }

} // namespace tarvelo::cash
