/*
 * Runs the guest house screen: a register of stays, a register of charges, a report on either, and
 * a settlement page. The mode decides what load fills and which tab is seen: 1 stays, 2 charges, 3
 * and 4 their reports, 5 settlement. Both registers go through the same steps (startEntry,
 * chooseEntry, undoEntry, deleteEntry), driven by a Register of callbacks, and share m_new, m_edit
 * and m_currentId. A record is listed with its version; the version of the one shown is kept and
 * goes with its update or removal to m_service, after which the list is read again.
 */
#include "hall/guest/FrmGuest.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "customers/core/reader/CustomerByCode.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/LeaveGuard.h"
#include "common/calendar/Jalali.h"
#include "common/text/Literal.h"
#include "hall/common/CaptionRow.h"
#include "hall/common/ShownRecord.h"
#include "hall/core/GuestTexts.h"
#include "hall/guest/frmGuestHamrah.h"

#include "app/definitions/FrmRizData.h"
#include "cash/expenses/FieldKeys.h"
#include "cash/ui/Pickers.h"
#include "common/core/Figures.h"
#include "common/core/Money.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Numbers.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/Picks.h"
#include "common/ui/Screens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tarvelo::hall {

namespace t = guesttexts;

namespace {
using ui::named;

QLineEdit *box(QWidget *parent, const char *name) { return named(new QLineEdit(parent), name); }
QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    QPushButton *b = ui::namedButton(parent, QLatin1String(name), caption);
    // A "..." button beside a box is narrow: the box has the room.
    if (caption == QLatin1String("..."))
        b->setFixedWidth(30);
    return b;
}
// addItems selects the first entry of an empty box, so the index is put back to -1 and the box
// starts with no choice. With `listOnly` false the user can also type a text that is not in the
// list.
QComboBox *combo(QWidget *parent, const char *name, const QStringList &items, bool listOnly)
{
    auto *c = named(new QComboBox(parent), name);
    c->setEditable(!listOnly);
    c->addItems(items);
    c->setCurrentIndex(-1);
    if (listOnly)
        ui::chooseFromListOnly(c);
    return c;
}

// The braces fill Toolbar by position, in the order Del, Undo, Update, Edit, New. The members are
// buttons alike, so a swapped pair would compile and wire the wrong action.
FrmGuest::Toolbar toolbar(QWidget *parent, QHBoxLayout *row)
{
    FrmGuest::Toolbar tb{button(parent, "Del", t::kDel), button(parent, "Undo", t::kUndo), button(parent, "Update", t::kUpdate),
                         button(parent, "Edit", t::kEdit), button(parent, "New", t::kNew)};
    tb.Undo->setToolTip(t::kUndoTip);
    for (QPushButton *b : {tb.Del, tb.Update, tb.Edit, tb.New})
        b->setToolTip(b->text());
    // Right to left: New first, at the right, Delete last, as on every record toolbar.
    for (QPushButton *b : {tb.New, tb.Edit, tb.Update, tb.Undo, tb.Del})
        row->addWidget(b);
    return tb;
}

// Going through zero rows drops the old cells before the new ones are set, so nothing of a longer
// or fuller earlier list stays behind. The table owns the cells it is given.
void fillRows(QTableWidget *grid, const QVector<QStringList> &rows)
{
    grid->setRowCount(0);
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            grid->setItem(r, c, ui::readOnlyCell(rows[r][c]));
}

// Returns a pointer into `list`, or null when no entry has the id. The pointer is good until the
// list is changed or replaced, so callers use it at once and do not store it.
template <class Entry>
const Entry *listed(const QVector<Entry> &list, qint64 id)
{
    for (const Entry &e : list)
        if (e.id == id)
            return &e;
    return nullptr;
}

// A register tab: the record panel on the right, the filter above the list on
// the left, the toolbar along the bottom.
void arrangeRegister(QWidget *page, QGridLayout *panel, QGridLayout *filter, QTableWidget *grid, QHBoxLayout *bar)
{
    auto *right = new QVBoxLayout;
    right->addLayout(panel);
    right->addStretch();
    auto *left = new QVBoxLayout;
    left->addLayout(filter);
    left->addWidget(grid);
    auto *body = new QHBoxLayout;
    body->addLayout(right, 1);
    body->addLayout(left, 2);
    auto *v = new QVBoxLayout(page);
    v->addLayout(body);
    v->addLayout(bar);
}

// Parses and formats again, so an amount stored as "1250000" is shown as "1,250,000" in the list,
// the box and the report alike.
QString money(const QString &amount)
{
    return formatAmount(parseAmount(amount));
}

// Column 0 has width 0 and carries the record's id, which chooseEntry reads back from the cell.
// showStays builds its rows by position, so a column added or moved here must be added or moved
// there too.
const QVector<ui::GridColumn> kStayColumns{{lit(u"IdGuest"), {}, 0},       {lit(u"txtName"), t::kFullName, 2500},  {lit(u"txtDateInter"), t::kIn, 1000},
                                           {lit(u"txtDateExit"), t::kOut, 1000}, {lit(u"txtShab"), t::kStayLength, 1000},
                                           {lit(u"txtHamrah"), t::kCompanionCount, 1000}, {lit(u"cmbMahal"), t::kStayPlace, 1500}};
// The same arrangement for charges: the id in column 0 and the rest in the order showCharges
// writes them. showCharges also addresses the amount by its index, 3.
const QVector<ui::GridColumn> kChargeColumns{{lit(u"IdHazGuest"), {}, 0},    {lit(u"txtHName"), t::kFullName, 2500}, {lit(u"txtHDate"), t::kDate, 900},
                                             {lit(u"txtHCur"), t::kAmount, 1000, ui::figureCell}, {lit(u"txtHDesc"), t::kChargeDesc, 2900},
                                             {lit(u"cmbHType"), t::kChargeKind, 900}};
// A subscription number or a place code: every digit, no separators.
QString numberText(const QVariant &v) { return v.isNull() ? QString() : formatPlain(v.toDouble()); }
// Report rows are database records, not lists of text, so the formatting is attached to the
// columns here. numberText leaves a null empty where a plain conversion would show 0.
const QVector<ui::GridColumn> kStayReportColumns{
    {lit(u"IdGuest"), {}, 0},
    {lit(u"txtCode"), t::kSubscription, 900, numberText},
    {lit(u"txtName"), t::kFullName, 2200},
    {lit(u"txtDateInter"), t::kDateIn, 1000},
    {lit(u"txtDateExit"), t::kDateOut, 1000},
    {lit(u"txtHamrah"), t::kCompanion, 900, ui::figureCell},
    {lit(u"cmbMahal"), t::kPlaceShort, 800, numberText},
    {lit(u"cmbTypeEghamat"), t::kStayKind, 1200}};
const QVector<ui::GridColumn> kChargeReportColumns{
    {lit(u"IdHazGuest"), {}, 0},
    {lit(u"txtHCode"), t::kSubscription, 900, numberText},
    {lit(u"txtHName"), t::kFullName, 2200},
    {lit(u"txtHDate"), t::kDate, 1000},
    {lit(u"txtHCur"), t::kAmount, 1000, [](const QVariant &v) { return money(v.toString()); }},
    {lit(u"txtHDesc"), t::kChargeDesc, 2500},
    {lit(u"cmbHType"), t::kChargeKind, 900},
    {lit(u"cmbHMahal"), t::kPlaceShort, 800, numberText}};
} // namespace

// The pages are built first, because keyManners and load use their widgets. load runs under a
// guard, so a failure while reading is reported by the guard and does not leave the constructor as
// an exception.
FrmGuest::FrmGuest(Session &session, int mode, QWidget *parent) : QDialog(parent), m_session(session), m_service(session), m_mode(mode)
{
    setObjectName(lit(u"FrmGuest"));
    setLayoutDirection(Qt::RightToLeft);
    setWindowTitle(t::kGuestCaption);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    auto *pages = new QWidget *[4];
    const QString captions[] = {t::kStaysPage, t::kChargesPage, t::kReportButton, t::kSettlementPage};
    for (int i = 0; i < 4; ++i) {
        pages[i] = new QWidget(SSTab1);
        SSTab1->addTab(pages[i], captions[i]);
    }
    buildStaysPage(pages[0]);
    buildChargesPage(pages[1]);
    buildReportPage(pages[2]);
    buildSettlementPage(pages[3]);
    delete[] pages;
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    keyManners();
    ui::guarded(lit(u" Form_Load "), [this] { load(); });
    // A stay or charge being typed is dropped only as its register's Undo drops it.
    ui::guardByUndo(this, {{[this] { return entering(); }, [this] {
                                ui::guarded(ui::kBlankLabel, [this] { m_mode == 2 || m_mode == 4 ? undoCharge() : undoStay(); });
                            }}});
}

// Creates the widgets, lays them out, sets what each box accepts, and then fills m_stayRegister
// and wires the buttons. The register takes the address of tlbCur and the grid pointer, so both
// must be set before it is filled.
void FrmGuest::buildStaysPage(QWidget *page)
{
    GridGuest = named(new QTableWidget(page), "GridGuest");
    ui::setupGrid(GridGuest, kStayColumns);
    cmbSort = combo(page, "cmbSort", GuestHouseService::staySorts(), true);
    cmbSort->setCurrentIndex(0);
    cmbFilter = combo(page, "cmbFilter", GuestHouseService::stayFilterFields(), true);
    txtFilter = box(page, "txtFilter");
    txtFilter1 = box(page, "txtFilter1");
    txtFilter2 = box(page, "txtFilter2");
    cmdRepDateAz = button(page, "cmdRepDateAz", lit(u"..."));
    cmdRepDateTa = button(page, "cmdRepDateTa", lit(u"..."));
    chkRepTasviyeh = ui::namedCheckBox(page, lit(u"chkRepTasviyeh"), t::kSettledOnes);
    cmdFillter = button(page, "Fillter", t::kFilter);
    cmdUndoFillter = button(page, "UndoFillter", t::kRemoveFilter);
    lblRecCount = ui::namedLabel(page, lit(u"lblRecCount"), {});
    auto *filter = new QGridLayout;
    filter->addWidget(new QLabel(t::kSortBy), 0, 0);
    filter->addWidget(cmbSort, 0, 1);
    filter->addWidget(new QLabel(t::kFilterField), 0, 2);
    filter->addWidget(cmbFilter, 0, 3);
    filter->addWidget(txtFilter, 0, 4);
    filter->addWidget(new QLabel(t::kFrom), 1, 0);
    filter->addWidget(txtFilter1, 1, 1);
    filter->addWidget(cmdRepDateAz, 1, 2);
    filter->addWidget(new QLabel(t::kTo), 1, 3);
    filter->addWidget(txtFilter2, 1, 4);
    filter->addWidget(cmdRepDateTa, 1, 5);
    filter->addWidget(chkRepTasviyeh, 2, 0);
    filter->addWidget(cmdFillter, 2, 1);
    filter->addWidget(cmdUndoFillter, 2, 2);
    filter->addWidget(new QLabel(t::kRecordCount), 2, 3);
    filter->addWidget(lblRecCount, 2, 4);

    txtCode = box(page, "txtCode");
    txtName = box(page, "txtName");
    txtDateInter = box(page, "txtDateInter");
    txtDateExit = box(page, "txtDateExit");
    txtShab = box(page, "txtShab");
    txtHamrah = box(page, "txtHamrah");
    txtCodeMahal = box(page, "txtCodeMahal");
    cmbTypeEghamat = combo(page, "cmbTypeEghamat", GuestHouseService::stayKinds(), true);
    cmbMahal = combo(page, "cmbMahal", {}, true);
    chkTasviyeh = ui::namedCheckBox(page, lit(u"chkTasviyeh"), t::kSettledBox);
    cmdSelectName = button(page, "cmdSelectName", lit(u"..."));
    cmdDateInter = button(page, "cmdDateInter", lit(u"..."));
    cmdDateExit = button(page, "cmdDateExit", lit(u"..."));
    cmdMahal = button(page, "cmdMahal", lit(u"..."));
    cmdHamrah = button(page, "cmdHamrah", t::kCompanionsButton);
    auto *panel = new QGridLayout;
    captionRow(panel, 0, t::kCodeAndName, txtCode, cmdSelectName, txtName);
    captionRow(panel, 1, t::kDateIn, txtDateInter, cmdDateInter);
    captionRow(panel, 2, t::kDateOut, txtDateExit, cmdDateExit);
    captionRow(panel, 3, t::kNights, txtShab);
    captionRow(panel, 4, t::kCompanionCount, txtHamrah);
    captionRow(panel, 5, t::kStayKind, cmbTypeEghamat);
    captionRow(panel, 6, t::kPlaceOfStay, cmbMahal, cmdMahal, txtCodeMahal);
    panel->addWidget(chkTasviyeh, 7, 1);
    panel->addWidget(cmdHamrah, 7, 3);

    auto *bar = new QHBoxLayout;
    tlbCur = toolbar(page, bar);
    cmdAshkhas = button(page, "cmdAshkhas", t::kPeopleButton);
    cmdRepGuest = button(page, "cmdRepGuest", t::kReportButton);
    cmdSodorAcc = button(page, "cmdSodorAcc", t::kVoucherButton); // no action of its own
    bar->addStretch();
    for (QPushButton *b : {cmdAshkhas, cmdRepGuest, cmdSodorAcc})
        bar->addWidget(b);
    arrangeRegister(page, panel, filter, GridGuest, bar);

    for (QLineEdit *b : {txtDateInter, txtFilter1, txtFilter2})
        calendar::dateBox(b);
    // The date boxes, and the filter value that may be a date, show a whole date.
    for (QLineEdit *b : {txtDateInter, txtDateExit, txtFilter, txtFilter1, txtFilter2})
        ui::keepTextInView(b, kWidestDate);
    ui::amountBox(txtShab, GuestHouseService::countField(t::kNights));
    ui::amountBox(txtHamrah, GuestHouseService::countField(t::kCompanionCount));
    for (QLineEdit *b : {txtDateInter, txtDateExit, txtFilter1, txtFilter2})
        calendar::attachDateCheck(b);
    // The name is filled by lookUpCode or from the stored stay, and the place name by lookUpPlace
    // in the same way; neither is typed on this page.
    txtName->setEnabled(false);
    txtCodeMahal->setEnabled(false);
    ui::wordsBox(txtFilter); // the value of the field chosen
    ui::columnCodeBox(txtCode, db::Role::Main, lit(u"Res_tblGuest"), lit(u"txtCode"), t::kSubscription);
    ui::keepTextInView(txtCode, QString::number(customers::kLargestCustomerNumber)); // the longest number shows whole
    // The object name of the box is used as the column name to find the longest text the column
    // takes. Renaming one of these widgets would ask for the length of another column.
    for (QLineEdit *b : {txtName, txtCodeMahal})
        ui::wordsBox(b, db::textLength(lit(u"Res_tblGuest"), b->objectName()));

    // Filled by position: toolbar, grid, first box, clear, lock, show a listed record, read the
    // list again, remove. The shared steps reach a stay through these callbacks alone, so they
    // need not know which tab they serve.
    m_stayRegister = {&tlbCur,
                      GridGuest,
                      cmdSelectName,
                      [this] { clearStay(); },
                      [this](bool locked) { lockStay(locked); },
                      [this](qint64 id) {
                          // Looks in the list as last read, not in the database. An id that is not
                          // there returns false, and chooseEntry then leaves the current record
                          // and the buttons as they are.
                          const Stamped<GuestStay> *s = listed(m_stays, id);
                          if (s)
                              showStay(*s);
                          return s != nullptr;
                      },
                      [this](bool keepCurrent) {
                          // Uses the standard filter, so after an undo or a delete the list no
                          // longer follows the filter texts, though they stay in their boxes. The
                          // settled check box still counts.
                          const auto list = m_service.stays(stayFilter(true));
                          const bool found = keepCurrent && listed(list, m_currentId);
                          // When the current stay is no longer listed, the first row is taken
                          // instead: with 15 current and a new list of 12 and 20, `found` is false
                          // and 12 is shown.
                          showStays(list, found ? m_currentId : 0, !found);
                      },
                      [this](qint64 id) { m_service.removeStay(id, shownVersion(m_stayLoaded)); }};
    // Must come after the assignment above. The button handlers keep a reference to the member,
    // not a copy.
    wireRegister(m_stayRegister, [this] { saveStay(); });
    onClick(cmdFillter, [this] { filterStays(false); });
    onClick(cmdUndoFillter, [this] { filterStays(true); });
    onClick(cmdRepDateAz, [this] { today(txtFilter1); });
    onClick(cmdRepDateTa, [this] { today(txtFilter2); });
    onClick(cmdDateInter, [this] { today(txtDateInter); });
    onClick(cmdDateExit, [this] { today(txtDateExit); });
    onClick(cmdSelectName, [this] { pickCustomer(txtCode, txtName, txtDateInter); });
    onClick(cmdMahal, [this] { pickPlace(cmbMahal, txtCodeMahal, true); });
    onClick(cmdHamrah, [this] { openCompanions(); });
    onClick(cmdAshkhas, [this] { cash::runScreenModal(lit(u"frmMoshtari"), m_session, this); });
    onClick(cmdRepGuest, [this] { switchMode(3); });
    // The last function tells whether rows may be followed: while an entry is open, moving in the
    // list must not replace what is being typed.
    ui::followCurrentRow(
        GridGuest, [this](int r) { ui::guarded(ui::kBlankLabel, [this, r] { chooseStay(r); }); }, [this] { return !entering(); });
    // A code left as the stay shows it keeps the name stored with the stay.
    ui::onLeavingBox(txtCode, [this] {
        if (!txtCode->text().isEmpty() && !ui::leftAsShown(txtCode))
            ui::guarded(ui::kBlankLabel, [this] { lookUpCode(txtCode, txtName); });
    });
    ui::onPicked(cmbMahal, [this] { ui::guarded(ui::kBlankLabel, [this] { lookUpPlace(cmbMahal, txtCodeMahal); }); });
}

// Follows the steps of the stays page with the charge widgets. Unlike there, the name can be
// typed, and the kind and the place are editable boxes, so their texts need length or code limits
// of their own.
void FrmGuest::buildChargesPage(QWidget *page)
{
    GridHazineh = named(new QTableWidget(page), "GridHazineh");
    ui::setupGrid(GridHazineh, kChargeColumns);
    cmbFilterHaz = combo(page, "cmbFilterHaz", GuestHouseService::chargeFilterFields(), true);
    txtFilterHaz = box(page, "txtFilterHaz");
    txtFilterHaz1 = box(page, "txtFilterHaz1");
    txtFilterHaz2 = box(page, "txtFilterHaz2");
    cmdRepDateAzHaz = button(page, "cmdRepDateAzHaz", lit(u"..."));
    cmdRepDateTaHaz = button(page, "cmdRepDateTaHaz", lit(u"..."));
    chkHRepTasviyeh = ui::namedCheckBox(page, lit(u"chkHRepTasviyeh"), t::kSettledOnes);
    cmbSortHaz = combo(page, "cmbSortHaz", GuestHouseService::chargeSorts(), true);
    cmbSortHaz->setCurrentIndex(0);
    cmdFillterHaz = button(page, "FillterHaz", t::kFilter);
    cmdUndoFillterHaz = button(page, "UndoFillterHaz", t::kRemoveFilter);
    lblCountH = ui::namedLabel(page, lit(u"lblCountH"), {});
    auto *filter = new QGridLayout;
    filter->addWidget(new QLabel(t::kFrom), 0, 0);
    filter->addWidget(txtFilterHaz1, 0, 1);
    filter->addWidget(cmdRepDateAzHaz, 0, 2);
    filter->addWidget(new QLabel(t::kTo), 0, 3);
    filter->addWidget(txtFilterHaz2, 0, 4);
    filter->addWidget(cmdRepDateTaHaz, 0, 5);
    filter->addWidget(new QLabel(t::kFilterField), 1, 0);
    filter->addWidget(cmbFilterHaz, 1, 1);
    filter->addWidget(txtFilterHaz, 1, 2);
    filter->addWidget(chkHRepTasviyeh, 1, 3);
    filter->addWidget(new QLabel(t::kSortBy), 2, 0);
    filter->addWidget(cmbSortHaz, 2, 1);
    filter->addWidget(cmdFillterHaz, 2, 2);
    filter->addWidget(cmdUndoFillterHaz, 2, 3);
    filter->addWidget(new QLabel(t::kRecordCount), 2, 4);
    filter->addWidget(lblCountH, 2, 5);

    txtHCode = box(page, "txtHCode");
    txtHName = box(page, "txtHName");
    txtHDate = box(page, "txtHDate");
    txtHCur = box(page, "txtHCur");
    ui::amountBox(txtHCur, GuestHouseService::chargeField());
    ui::keepFigureWhole(txtHCur, figures::Kind::HallCharge);
    txtHDesc = box(page, "txtHDesc");
    txtHCodeMahal = box(page, "txtHCodeMahal");
    // Editable, so a kind outside the offered ones can be typed. chargeBoxes therefore reads the
    // text of the box, not an index.
    cmbHType = combo(page, "cmbHType", GuestHouseService::chargeKinds(), false);
    cmbHMahal = combo(page, "cmbHMahal", {}, false);
    chkHTasviyeh = ui::namedCheckBox(page, lit(u"chkHTasviyeh"), t::kSettledBox);
    cmdHName = button(page, "cmdHName", lit(u"..."));
    cmdHDate = button(page, "cmdHDate", lit(u"..."));
    cmdHMahal = button(page, "cmdHMahal", lit(u"..."));
    auto *panel = new QGridLayout;
    captionRow(panel, 0, t::kCodeAndLastName, txtHCode, cmdHName, txtHName);
    captionRow(panel, 1, t::kChargeDate, txtHDate, cmdHDate);
    captionRow(panel, 2, t::kChargeAmount, txtHCur);
    // The description has the whole row; the name and the kind keep room for their text.
    panel->addWidget(new QLabel(t::kChargeDesc), 3, 0);
    panel->addWidget(txtHDesc, 3, 1, 1, 3);
    captionRow(panel, 4, t::kChargeKind, cmbHType);
    ui::keepTextInView(txtHName, t::kFullName);
    cmbHType->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    captionRow(panel, 5, t::kPlaceOfStay, cmbHMahal, cmdHMahal, txtHCodeMahal);
    panel->addWidget(chkHTasviyeh, 6, 1);

    auto *bar = new QHBoxLayout;
    tlbHazineh = toolbar(page, bar);
    cmdRepHazineh = button(page, "cmdRepHazineh", t::kReportButton);
    bar->addStretch();
    bar->addWidget(cmdRepHazineh);
    arrangeRegister(page, panel, filter, GridHazineh, bar);

    for (QLineEdit *b : {txtFilterHaz1, txtFilterHaz2})
        calendar::dateBox(b);
    for (QLineEdit *b : {txtHDate, txtFilterHaz, txtFilterHaz1, txtFilterHaz2})
        ui::keepTextInView(b, kWidestDate);
    for (QLineEdit *b : {txtHDate, txtFilterHaz1, txtFilterHaz2})
        calendar::attachDateCheck(b);
    txtHCodeMahal->setEnabled(false);
    ui::wordsBox(txtFilterHaz); // the value of the field chosen
    ui::columnCodeBox(txtHCode, db::Role::Main, lit(u"Res_tblGuestHaz"), lit(u"txtHCode"), t::kSubscription);
    ui::keepTextInView(txtHCode, QString::number(customers::kLargestCustomerNumber)); // the longest number shows whole
    ui::columnCodeBox(cmbHMahal->lineEdit(), db::Role::Main, lit(u"Res_tblGuestHaz"), lit(u"cmbHMahal"), t::kPlaceOfStay);
    // As on the stays page, the object names double as column names, here of Res_tblGuestHaz.
    for (QLineEdit *b : {txtHName, txtHDesc, txtHCodeMahal})
        ui::wordsBox(b, db::textLength(lit(u"Res_tblGuestHaz"), b->objectName()));
    ui::wordsBox(cmbHType, db::textLength(lit(u"Res_tblGuestHaz"), lit(u"cmbHType")));

    // Filled in the same positions as m_stayRegister. The first box is the code box itself, where
    // the stays use the button that picks a customer.
    m_chargeRegister = {&tlbHazineh,
                        GridHazineh,
                        txtHCode,
                        [this] { clearCharge(); },
                        [this](bool locked) { lockCharge(locked); },
                        [this](qint64 id) {
                            const Stamped<GuestCharge> *c = listed(m_charges, id);
                            if (c)
                                showCharge(*c);
                            return c != nullptr;
                        },
                        [this](bool keepCurrent) {
                            // Read with the standard filter, as for stays; a charge that is gone
                            // gives way to the first row of the list.
                            const auto list = m_service.charges(chargeFilter(true));
                            const bool found = keepCurrent && listed(list, m_currentId);
                            showCharges(list, found ? m_currentId : 0, !found);
                        },
                        [this](qint64 id) { m_service.removeCharge(id, shownVersion(m_chargeLoaded)); }};
    wireRegister(m_chargeRegister, [this] { saveCharge(); });
    onClick(cmdFillterHaz, [this] { filterCharges(false); });
    onClick(cmdUndoFillterHaz, [this] { filterCharges(true); });
    onClick(cmdRepDateAzHaz, [this] { today(txtFilterHaz1); });
    onClick(cmdRepDateTaHaz, [this] { today(txtFilterHaz2); });
    onClick(cmdHDate, [this] { today(txtHDate); });
    onClick(cmdHName, [this] { pickCustomer(txtHCode, txtHName, txtHDate); });
    onClick(cmdHMahal, [this] { pickPlace(cmbHMahal, txtHCodeMahal, false); });
    onClick(cmdRepHazineh, [this] { switchMode(4); });
    ui::followCurrentRow(
        GridHazineh, [this](int r) { ui::guarded(ui::kBlankLabel, [this, r] { chooseCharge(r); }); }, [this] { return !entering(); });
    // A code or place left as the charge shows it keeps the names stored with it.
    ui::onLeavingBox(txtHCode, [this] {
        // A code that is unchanged since it was shown or found is not looked up again. An emptied
        // code also clears the name, so the name of the former customer is not saved with a charge
        // that has no code.
        if (ui::leftAsShown(txtHCode))
            return;
        if (txtHCode->text().isEmpty())
            txtHName->clear();
        else
            ui::guarded(ui::kBlankLabel, [this] { lookUpCode(txtHCode, txtHName); });
    });
    // The place needs two handlers because it can be picked or typed. A pick that is found is
    // marked as shown, so the leaving handler below then has nothing left to do.
    ui::onPicked(cmbHMahal, [this] { ui::guarded(ui::kBlankLabel, [this] { lookUpPlace(cmbHMahal, txtHCodeMahal); }); });
    ui::onLeavingBox(cmbHMahal, [this] {
        if (ui::leftAsShown(cmbHMahal))
            return;
        if (cmbHMahal->currentText().isEmpty())
            txtHCodeMahal->clear();
        else
            ui::guarded(ui::kBlankLabel, [this] { lookUpPlace(cmbHMahal, txtHCodeMahal); });
    });
}

// One page serves both reports. What differs between them, the kinds, the tab's title and the
// grid's columns, is set later by load and runReport according to the mode.
void FrmGuest::buildReportPage(QWidget *page)
{
    GridGuestRep = named(new QTableWidget(page), "GridGuestRep");
    ui::keepRowsInView(GridGuestRep);
    // Shown once a report fills it: its room stays, so the window keeps its size.
    ui::keepRoomWhenHidden(GridGuestRep);
    // Left empty here: load fills it with the kinds of stay or of charge, depending on the report
    // opened.
    cmbTypeRep = combo(page, "cmbTypeRep", {}, true);
    cmbMahalRep = combo(page, "cmbMahalRep", {}, false);
    ui::columnCodeBox(cmbMahalRep->lineEdit(), db::Role::Main, lit(u"Res_tblGuest"), lit(u"cmbMahal"));
    cmbRepSort = combo(page, "cmbRepSort", GuestHouseService::reportSorts(), true);
    cmbRepSort->setCurrentIndex(0);
    optRaked = named(new QRadioButton(t::kSettled, page), "optRaked");
    optNoRaked = named(new QRadioButton(t::kUnsettled, page), "optNoRaked");
    optAll = named(new QRadioButton(t::kAll, page), "optAll");
    optAll->setChecked(true);
    txtDateAzRep = box(page, "txtDateAzRep");
    txtDateTaRep = box(page, "txtDateTaRep");
    txtCodeRep = box(page, "txtCodeRep");
    txtNameRep = box(page, "txtNameRep");
    txtMahalRep = box(page, "txtMahalRep");
    txtNameRep->setReadOnly(true);
    txtMahalRep->setReadOnly(true);
    cmdRepFillter = button(page, "RepFillter", t::kFilter);
    cmdRepUndoFillter = button(page, "RepUndoFillter", t::kRemoveFilter);
    cmdPrint = button(page, "cmdPrint", lit(u"چاپ"));
    cmdGoBack = button(page, "cmdGoBack", t::kGoBack);
    lblRecRep = ui::namedLabel(page, lit(u"lblRecRep"), {});
    for (QLineEdit *b : {txtDateAzRep, txtDateTaRep})
        calendar::dateBox(b), calendar::attachDateCheck(b);
    ui::codeBox(txtCodeRep);
    ui::wordsBox(txtNameRep, db::textLength(lit(u"Res_tblGuest"), lit(u"txtName")));
    ui::wordsBox(txtMahalRep, db::textLength(lit(u"Res_tblGuest"), lit(u"txtCodeMahal")));

    auto *frame = new QGridLayout;
    frame->addWidget(new QLabel(t::kFrom), 0, 0);
    frame->addWidget(txtDateAzRep, 0, 1);
    frame->addWidget(new QLabel(t::kTo), 0, 2);
    frame->addWidget(txtDateTaRep, 0, 3);
    frame->addWidget(new QLabel(t::kSubscription), 1, 0);
    frame->addWidget(txtCodeRep, 1, 1);
    frame->addWidget(txtNameRep, 1, 2, 1, 2);
    frame->addWidget(new QLabel(t::kPlaceLabel), 2, 0);
    frame->addWidget(cmbMahalRep, 2, 1);
    frame->addWidget(txtMahalRep, 2, 2, 1, 2);
    frame->addWidget(new QLabel(t::kKind), 3, 0);
    frame->addWidget(cmbTypeRep, 3, 1);
    frame->addWidget(new QLabel(t::kSortBy), 3, 2);
    frame->addWidget(cmbRepSort, 3, 3);
    auto *options = new QHBoxLayout;
    for (QRadioButton *o : {optRaked, optNoRaked, optAll})
        options->addWidget(o);
    frame->addLayout(options, 4, 0, 1, 4);
    auto *buttons = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(cmdRepFillter), static_cast<QWidget *>(cmdRepUndoFillter)})
        buttons->addWidget(w);
    buttons->addWidget(new QLabel(t::kRecordCount));
    buttons->addWidget(lblRecRep);
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdGoBack);
    auto *v = new QVBoxLayout(page);
    v->addLayout(frame);
    v->addLayout(buttons);
    v->addWidget(GridGuestRep, 1);

    onClick(cmdRepFillter, [this] { reportFilter(false); });
    onClick(cmdRepUndoFillter, [this] { reportFilter(true); });
    onClick(cmdPrint, [this] { printReport(); });
    // Returns from a report to the register it belongs to: 3 goes to 1 and 4 to 2. Another mode is
    // kept, and its tab is loaded anew.
    onClick(cmdGoBack, [this] { switchMode(m_mode == 3 ? 1 : m_mode == 4 ? 2 : m_mode); });
    ui::onLeavingBox(txtCodeRep, [this] {
        if (!txtCodeRep->text().isEmpty())
            ui::guarded(ui::kBlankLabel, [this] { lookUpCode(txtCodeRep, txtNameRep); });
    });
    // Shared by picking and leaving, so both treat an emptied place alike: the name beside it is
    // cleared and no lookup is made.
    auto placeRep = [this] {
        if (cmbMahalRep->currentText().isEmpty())
            txtMahalRep->clear();
        else
            ui::guarded(ui::kBlankLabel, [this] { lookUpPlace(cmbMahalRep, txtMahalRep); });
    };
    // `activated` is sent for the user's choice and not when the program changes the index, so the
    // refills in load and the reset in reportFilter start no lookup.
    connect(cmbMahalRep, &QComboBox::activated, this, placeRep);
    ui::onLeavingBox(cmbMahalRep, placeRep);
}

void FrmGuest::buildSettlementPage(QWidget *page)
{
    // Drawn as the users know it; nothing on this page has any behaviour.
    auto *v = new QVBoxLayout(page);
    v->addWidget(named(new QLabel(t::kSettlementHint, page), "SSPanel1"));
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(t::kFrom), 0, 0);
    // Each box declared by what it would hold: dates, a subscription, a place.
    const auto date = [page](const char *name) {
        QLineEdit *b = box(page, name);
        calendar::dateBox(b);
        return b;
    };
    const auto code = [page](const char *name) {
        QLineEdit *b = box(page, name);
        ui::columnCodeBox(b, db::Role::Main, lit(u"Res_tblGuest"), lit(u"txtCode"));
        return b;
    };
    const auto name = [page](const char *boxName) {
        QLineEdit *b = box(page, boxName);
        ui::wordsBox(b, db::textLength(lit(u"Res_tblGuest"), lit(u"txtName")));
        return b;
    };
    // The boxes of this page are kept in no member; apart from ChangeList they can be reached by
    // their object names.
    QComboBox *place = combo(page, "cmbCodeMahT", {}, false);
    ui::columnCodeBox(place->lineEdit(), db::Role::Main, lit(u"Res_tblGuest"), lit(u"cmbMahal"));
    g->addWidget(date("txtDateAzT"), 0, 1);
    g->addWidget(new QLabel(t::kTo), 0, 2);
    g->addWidget(date("txtDateTaT"), 0, 3);
    g->addWidget(new QLabel(t::kSubscription), 1, 0);
    g->addWidget(code("txtCodeMoshT"), 1, 1);
    g->addWidget(name("txtNameMoshT"), 1, 2, 1, 2);
    g->addWidget(new QLabel(t::kPlaceLabel), 2, 0);
    g->addWidget(place, 2, 1);
    g->addWidget(name("txtNameMahT"), 2, 2, 1, 2);
    g->addWidget(new QLabel(t::kSortBy), 3, 0);
    auto *sort = combo(page, "cmbSortT", {t::kDate, t::kSubscription, t::kLastName, t::kPlace, t::kSettled, t::kUnsettled}, true);
    sort->setCurrentIndex(0);
    g->addWidget(sort, 3, 1);
    g->addWidget(ui::namedCheckBox(page, lit(u"chkNoCurSobh"), t::kNoBreakfast), 4, 0);
    g->addWidget(ui::namedCheckBox(page, lit(u"chkNoCurNahar"), t::kNoLunch), 4, 1);
    g->addWidget(ui::namedCheckBox(page, lit(u"chkNoCurSham"), t::kNoDinner), 4, 2);
    v->addLayout(g);
    ChangeList = named(new QTreeWidget(page), "ChangeList");
    ChangeList->setHeaderLabels({t::kAmount, t::kChargeDesc, t::kDate, t::kRow});
    v->addWidget(ChangeList, 1);
}

// Needs the widgets of the stays, charges and report pages, so it must run after those pages are
// built.
void FrmGuest::keyManners()
{
    // Entering a box paints it pale yellow with its text selected; Enter walks
    // each panel in its own ring, a code box only once its number was found.
    auto *keys = new cash::FieldKeys(this);
    for (QWidget *w : std::initializer_list<QWidget *>{
             txtCode, txtDateInter, txtDateExit, txtShab, txtHamrah, cmbTypeEghamat, cmbMahal, txtFilter, txtFilter1, txtFilter2,
             txtHCode, txtHDate, txtHCur, txtHDesc, cmbHType, cmbHMahal, txtFilterHaz, txtFilterHaz1, txtFilterHaz2, txtDateAzRep,
             txtDateTaRep, txtCodeRep, cmbMahalRep, cmbTypeRep, cmbRepSort})
        keys->highlight(w);
    // Each pair sends Enter from the first widget to the second. The stay panel runs from the
    // arrival date through to the place and on to the code, and the handler of the code box closes
    // the ring back to the arrival date. The charge panel closes in the same way through txtHCode.
    const std::pair<QWidget *, QWidget *> rings[] = {
        {txtDateInter, txtDateExit},   {txtDateExit, txtShab},         {txtShab, txtHamrah},         {txtHamrah, cmbTypeEghamat},
        {cmbTypeEghamat, cmbMahal},    {cmbMahal, txtCode},            {txtHDate, txtHCur},          {txtHCur, txtHDesc},
        {txtHDesc, cmbHType},          {cmbHType, cmbHMahal},          {cmbHMahal, txtHCode},        {txtFilter1, txtFilter2},
        {txtFilter2, txtFilter1},      {cmbFilter, txtFilter},         {txtFilterHaz1, txtFilterHaz2}, {txtFilterHaz2, cmbFilterHaz},
        {cmbFilterHaz, txtFilterHaz},  {txtFilterHaz, chkHRepTasviyeh}, {chkHRepTasviyeh, cmbSortHaz}, {cmbSortHaz, txtFilterHaz1},
        {txtDateAzRep, txtDateTaRep},  {txtDateTaRep, txtCodeRep}};
    for (const auto &[from, to] : rings)
        keys->onEnter(from, to);
    // Builds the Enter action of a code box. An empty code leads to the button that picks a
    // customer, and a code that is not found keeps the user in the box. The pointers are captured
    // by value because the returned function outlives this call.
    auto codeEnter = [this](QLineEdit *code, QLineEdit *name, QWidget *emptyTo, QWidget *next) {
        return [this, code, name, emptyTo, next] {
            if (code->text().isEmpty())
                emptyTo->setFocus();
            else
                ui::guarded(ui::kBlankLabel, [&] {
                    if (lookUpCode(code, name))
                        next->setFocus();
                });
        };
    };
    keys->onEnter(txtCode, codeEnter(txtCode, txtName, cmdSelectName, txtDateInter));
    keys->onEnter(txtHCode, codeEnter(txtHCode, txtHName, cmdHName, txtHDate));
    // No lookup is made here: moving the focus makes the box's own leaving handler look the code
    // up.
    keys->onEnter(txtCodeRep, [this] {
        if (!txtCodeRep->text().isEmpty())
            cmbMahalRep->setFocus();
    });
}

// Fills the tabs for the current mode and then shows just the one that belongs to it. A report
// mode also loads its register, 3 the stays and 4 the charges, and ends on the report tab.
void FrmGuest::load()
{
    // While this is set, runReport does not tell the user that the report is empty, so opening a
    // report with no rows brings up no message.
    m_loading = true;
    const QStringList places = m_service.placeCodes();
    cmbMahalRep->clear();
    cmbMahalRep->addItems(places);
    cmbMahalRep->setCurrentIndex(-1);
    // An earlier mode may have hidden the tab that is to become current, so all four are shown
    // first; the loop near the end hides those that do not belong.
    for (int i = 0; i < 4; ++i)
        SSTab1->setTabVisible(i, true);
    const bool stays = m_mode == 1 || m_mode == 3;
    const bool charges = m_mode == 2 || m_mode == 4;
    if (stays) {
        cmbMahal->clear();
        cmbMahal->addItems(places);
        cmbMahal->setCurrentIndex(-1);
        // The list chooses its first stay and fills the boxes, and the lock after it leaves them
        // readable but closed to typing until New or Edit.
        showStays(m_service.stays(stayFilter(true)), 0, true);
        lockStay(true);
        SSTab1->setCurrentIndex(0);
    }
    if (charges) {
        cmbHMahal->clear();
        cmbHMahal->addItems(places);
        cmbHMahal->setCurrentIndex(-1);
        showCharges(m_service.charges(chargeFilter(true)), 0, true);
        lockCharge(true);
        SSTab1->setCurrentIndex(1);
    }
    if (m_mode == 3 || m_mode == 4) {
        SSTab1->setTabText(2, m_mode == 3 ? t::kStayReportPage : t::kChargeReportPage);
        cmbTypeRep->clear();
        cmbTypeRep->addItems(m_mode == 3 ? GuestHouseService::stayKinds() : GuestHouseService::chargeKinds());
        cmbTypeRep->setCurrentIndex(-1);
        // The range starts as the whole fiscal year: for 1402 it runs from "1402/01/01" to the
        // last day of that year. The user's own range is replaced each time a report mode is
        // loaded.
        txtDateAzRep->setText(m_session.fiscalYear + lit(u"/01/01"));
        txtDateTaRep->setText(calendar::jalaliYearEnd(m_session.fiscalYear.toInt()));
        SSTab1->setCurrentIndex(2);
    }
    for (int i = 0; i < 4; ++i) {
        const bool visible = (i == 0 && m_mode == 1) || (i == 1 && m_mode == 2) || (i == 2 && (m_mode == 3 || m_mode == 4))
                             || (i == 3 && m_mode == 5);
        SSTab1->setTabVisible(i, visible);
    }
    // Comes after the dates and the kinds are set, because runReport takes its filter from those
    // boxes.
    if (m_mode == 3 || m_mode == 4)
        runReport();
    m_loading = false;
}

// The mode must be set before load, which reads it throughout. Lists and places are read again
// from the database at each switch.
void FrmGuest::switchMode(int mode)
{
    m_mode = mode;
    load();
}

// --- the register steps both tabs share ----------------------------------

void FrmGuest::onClick(QPushButton *button, std::function<void()> action)
{
    // Every action wired through here runs under the guard, so a refusal or failure thrown by the
    // service is handled there and does not escape into Qt's event loop.
    connect(button, &QPushButton::clicked, this, [action = std::move(action)] { ui::guarded(ui::kBlankLabel, action); });
}

// The handlers capture `r` by reference and read it at each click, so it must live as long as the
// buttons do. Both callers pass a member of the form; a local Register would dangle.
void FrmGuest::wireRegister(const Register &r, const std::function<void()> &save)
{
    onClick(r.toolbar->New, [this, &r] { startEntry(r, true); });
    onClick(r.toolbar->Edit, [this, &r] { startEntry(r, false); });
    onClick(r.toolbar->Update, save);
    onClick(r.toolbar->Undo, [this, &r] { undoEntry(r); });
    onClick(r.toolbar->Del, [this, &r] { deleteEntry(r); });
}

// Opens the boxes for a new record or for the one shown. A new one is cleared first, which also
// drops the version of the record shown before. m_currentId is left alone, and m_new makes the box
// readers send id 0 instead.
void FrmGuest::startEntry(const Register &r, bool fresh)
{
    if (fresh)
        r.clear();
    r.lock(false);
    m_new = fresh;
    m_edit = !fresh;
    if (fresh)
        r.firstBox->setFocus();
    setButtons(*r.toolbar, true, false);
}

// Shows the listed record of a row and makes it current. The id and the buttons change after
// showListed has found the record, so a row without one leaves the form as it was.
void FrmGuest::chooseEntry(const Register &r, int row)
{
    if (entering())
        return;
    // Without a cell, as for row -1 of an emptied grid, the id is 0.
    const qint64 id = r.grid->item(row, 0) ? r.grid->item(row, 0)->text().toLongLong() : 0; // the id the list wrote in a read-only cell
    if (r.showListed(id)) {
        m_currentId = id;
        setButtons(*r.toolbar, false, true);
    }
}

// Drops the entry after a question. The boxes are not restored from memory: the list is read
// again, so the user sees what is stored now. A No leaves the entry open with its texts.
void FrmGuest::undoEntry(const Register &r)
{
    if (!ui::Messages::question(t::kAskUndo))
        return;
    // Kept before the flags are reset: an undone edit returns to its own record, while an undone
    // new entry goes to the first row of the list.
    const bool wasEdit = m_edit;
    m_new = m_edit = false;
    r.reshow(wasEdit);
    r.lock(true);
}

// Deletes the current record with the version it was shown with. The boxes are filled again from
// the first row that remains, or left empty when the list has none.
void FrmGuest::deleteEntry(const Register &r)
{
    if (!ui::Messages::question(t::kAskDelete))
        return;
    // A false result ends the step here, so the list does not jump to its first row as after a
    // delete. The second function keeps the current record in view when the list has to be read
    // again.
    if (!writeShownRecord([&] { r.remove(m_currentId); }, [&] { r.reshow(true); }))
        return;
    m_new = m_edit = false;
    r.reshow(false);
    r.lock(true);
}

// --- stays ----------------------------------------------------------------

GuestListFilter FrmGuest::stayFilter(bool standard) const
{
    GuestListFilter f;
    f.settled = chkRepTasviyeh->isChecked();
    f.standardOrder = standard;
    // With `standard` set, the range, field, value and sort order are left empty and the user's
    // texts are not looked at. Filter buttons pass false, all other reads of the list pass true.
    if (!standard) {
        f.from = txtFilter1->text();
        f.to = txtFilter2->text();
        f.field = cmbFilter->currentText();
        f.value = txtFilter->text();
        f.sort = cmbSort->currentText();
    }
    return f;
}

// Replaces the list and decides which stay becomes current: the first row with `firstOnly`,
// otherwise the one whose id is `wanted`. For ids 12, 15 and 20 and 15 wanted, row 1 is chosen,
// and row 0 if `firstOnly` is set as well.
void FrmGuest::showStays(const QVector<Stamped<GuestStay>> &list, qint64 wanted, bool firstOnly)
{
    m_stays = list;
    int current = -1;
    QVector<QStringList> rows;
    for (const Stamped<GuestStay> &s : list) {
        if (s.id == wanted)
            current = int(rows.size());
        // The order must match kStayColumns, and the id has to stay first because chooseEntry
        // reads it from column 0.
        rows << QStringList{QString::number(s.id), s.name, s.dateIn, s.dateOut, s.nights, ui::figureCell(s.companions), s.place};
    }
    fillRows(GridGuest, rows);
    ui::fitColumns(GridGuest, kStayColumns); // dates and names read whole
    if (firstOnly && !list.isEmpty())
        current = 0;
    if (list.isEmpty()) {
        clearStay();
        m_currentId = firstOnly ? m_currentId : 0;
    } else {
        lblRecCount->setText(QString::number(list.size()));
        if (current >= 0) {
            ui::highlightRow(GridGuest, current);
            showStay(list[current]);
            m_currentId = list[current].id;
        } else {
            // clearStay also empties the record count, so the count is kept over the call: no stay
            // is chosen, yet the list has rows.
            const QString count = lblRecCount->text();
            clearStay();
            lblRecCount->setText(count);
        }
    }
    setButtons(tlbCur, false, current >= 0);
}

void FrmGuest::showStay(const Stamped<GuestStay> &s)
{
    // As the list showed it, with the version of the read that filled the
    // list: a stay another desk changed since is refused at its save or
    // delete, never written over.
    m_stayLoaded = s.loaded;
    // Kept so that an edit can hand the stored place and kind to storedChoice in stayBoxes.
    m_shownStay = s;
    txtName->setText(s.name);
    txtCode->setText(s.code);
    txtDateInter->setText(s.dateIn);
    txtDateExit->setText(s.dateOut);
    txtShab->setText(s.nights);
    txtHamrah->setText(s.companions);
    txtCodeMahal->setText(s.placeName);
    ui::showStored(cmbMahal, s.place);
    chkTasviyeh->setChecked(s.settled);
    ui::showStored(cmbTypeEghamat, s.kind);
    // Marks the code as it stands now. Leaving the box unchanged then starts no lookup, and the
    // name stored with the stay is kept.
    ui::markShown(txtCode);
}

// Forgets the version and the stored stay along with the texts, so a new entry carries nothing
// over from the stay shown before. The record count is cleared too, which showStays has to allow
// for.
void FrmGuest::clearStay()
{
    m_stayLoaded.reset();
    ui::forgetShown(txtCode);
    m_shownStay = {};
    for (QLineEdit *b : {txtName, txtCode, txtDateInter, txtDateExit, txtShab, txtHamrah, txtCodeMahal})
        b->clear();
    ui::showStored(cmbMahal, {});
    ui::showStored(cmbTypeEghamat, {});
    chkTasviyeh->setChecked(false);
    lblRecCount->clear();
}

// Opens or closes the entry boxes of the stay. The two name boxes stay disabled in both states,
// since a lookup fills them.
void FrmGuest::lockStay(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtCode, txtDateInter, txtDateExit, txtShab, txtHamrah, cmbMahal, chkTasviyeh,
                                                        cmdSelectName, cmdDateInter, cmdDateExit, cmdMahal, cmbTypeEghamat})
        w->setEnabled(!locked);
    txtName->setEnabled(false);
    txtCodeMahal->setEnabled(false);
    // Works the other way round from the boxes: companions are opened for a stay as stored, not
    // for one that is being typed, which may have no id yet.
    cmdHamrah->setEnabled(locked);
    cmdSodorAcc->setEnabled(locked);
}

// During an entry Undo and Update are open and the rest closed; otherwise New is open, and Edit
// and Delete need a current record. The two states exclude each other, so a second entry cannot be
// started from the toolbar over an open one.
void FrmGuest::setButtons(const Toolbar &tb, bool entering, bool current)
{
    tb.Del->setEnabled(!entering && current);
    tb.Edit->setEnabled(!entering && current);
    tb.Undo->setEnabled(entering);
    tb.Update->setEnabled(entering);
    tb.New->setEnabled(!entering);
    SSTab1->setTabEnabled(2, !entering);
}

GuestStay FrmGuest::stayBoxes() const
{
    GuestStay s;
    // A new stay goes out with id 0, because m_currentId still holds the stay that was shown
    // before New was pressed.
    s.id = m_new ? 0 : m_currentId;
    s.code = txtCode->text();
    s.name = txtName->text();
    s.dateIn = txtDateInter->text();
    s.dateOut = txtDateExit->text();
    s.nights = txtShab->text();
    s.companions = txtHamrah->text();
    s.settled = chkTasviyeh->isChecked();
    s.placeName = txtCodeMahal->text();
    // For an edit the place stored with the stay is passed along with the box; for a new stay an
    // empty text takes its part.
    s.place = ui::storedChoice(cmbMahal, m_new ? QString() : m_shownStay.place);
    s.kind = ui::storedChoice(cmbTypeEghamat, m_new ? QString() : m_shownStay.kind);
    return s;
}

void FrmGuest::chooseStay(int row) { chooseEntry(m_stayRegister, row); }
// This and its neighbours run the same shared steps as the toolbar buttons, bound to the stay
// register.
void FrmGuest::newStay() { startEntry(m_stayRegister, true); }
void FrmGuest::editStay() { startEntry(m_stayRegister, false); }
void FrmGuest::undoStay() { undoEntry(m_stayRegister); }
void FrmGuest::deleteStay() { deleteEntry(m_stayRegister); }

// Puts the focus on the box a failed check names. Code and place exist on both tabs, and `charge`
// tells which is meant. A field without a box here leaves the focus where it is.
void FrmGuest::focusField(GuestField field, bool charge)
{
    QWidget *target = nullptr;
    switch (field) {
    // The name box of a stay is disabled and cannot take the focus, so it goes to the button that
    // picks the customer.
    case GuestField::Name: target = cmdSelectName; break;
    case GuestField::Code: target = charge ? txtHCode : txtCode; break;
    case GuestField::DateIn: target = txtDateInter; break;
    case GuestField::DateOut: target = txtDateExit; break;
    case GuestField::Nights: target = txtShab; break;
    case GuestField::Companions: target = txtHamrah; break;
    case GuestField::Place: target = charge ? static_cast<QWidget *>(cmbHMahal) : cmbMahal; break;
    case GuestField::Kind: target = cmbTypeEghamat; break;
    case GuestField::Date: target = txtHDate; break;
    case GuestField::Amount: target = txtHCur; break;
    default: break;
    }
    if (target)
        target->setFocus();
}

// Checks the boxes, writes the stay, then closes the entry and reads the list again. The order
// matters: the flags and the lock change after the write has succeeded, so a stay that was not
// written stays open with its texts.
void FrmGuest::saveStay()
{
    GuestStay s = stayBoxes();
    // The check needs no database and runs before the write, so a missing or wrong field costs no
    // transaction and leads straight back to its box.
    if (const GuestCheck check = GuestHouseService::validate(s)) {
        ui::Messages::warning(check.text);
        focusField(check.field, false);
        return;
    }
    // A refusal, or a No to sharing the place, leaves the entry open; a stay
    // another workstation changed meanwhile is shown as stored.
    std::optional<db::Loaded> saved;
    const auto showStored = [this] {
        m_new = m_edit = false;
        lockStay(true);
        m_stayRegister.reshow(true);
    };
    if (!writeShownRecord(
            [&] {
                // Given to the service, which calls it with the other stay when two overlap in one
                // place. The user's answer decides whether the write goes on.
                const auto ask = [](const GuestStay &other) { return ui::Messages::question(GuestHouseService::overlapQuestion(other)); };
                saved = m_new ? m_service.insertStay(s, ask) : m_service.updateStay(s, shownVersion(m_stayLoaded), ask);
            },
            showStored))
        return;
    // The write can end without a version and without an error, when the user says No to the
    // overlap. The entry then stays open with m_new and m_edit unchanged.
    if (!saved)
        return;
    m_stayLoaded = saved;
    lockStay(true);
    const bool wasNew = m_new;
    m_new = m_edit = false;
    // The insert has put the new id into `s`. After an edit m_currentId already is that id.
    if (wasNew)
        m_currentId = s.id;
    // The list is read in standard order, without the typed filter. An unsettled stay is found
    // again by its id; for a settled one the third argument is true and the first row is chosen
    // instead.
    showStays(m_service.stays(stayFilter(true)), s.id, s.settled);
    // The place list is emptied and filled again to take in changed codes. With signals blocked
    // nothing reacts to the steps between, and the text held in `place` is put back at the end.
    cmbMahal->blockSignals(true);
    const QString place = cmbMahal->currentText();
    cmbMahal->clear();
    cmbMahal->addItems(m_service.placeCodes());
    ui::showStored(cmbMahal, place);
    cmbMahal->blockSignals(false);
}

// Applies the filter boxes, or with `remove` empties them first. The chosen sort order and field
// are kept on removal; a field without a value beside it is what the service then gets.
void FrmGuest::filterStays(bool remove)
{
    if (remove) {
        txtFilter1->clear();
        txtFilter2->clear();
        txtFilter->clear();
        chkRepTasviyeh->setChecked(false);
    }
    GuestListFilter f = stayFilter(false);
    const auto list = m_service.stays(f); // a refused filter leaves the list as it was
    showStays(list, 0, true);
}

// Passes the id and version of the stay shown, not the texts of the boxes. lockStay closes this
// button during an entry, so the boxes then show a stay from the list. An empty code means that no
// main guest is there to add companions to.
void FrmGuest::openCompanions()
{
    if (txtCode->text().isEmpty()) {
        ui::Messages::info(t::kMainGuestFirst);
        return;
    }
    frmGuestHamrah companions(m_session, m_currentId, db::shownVersion(m_stayLoaded), this);
    companions.exec();
}

// --- charges --------------------------------------------------------------

GuestListFilter FrmGuest::chargeFilter(bool standard) const
{
    GuestListFilter f;
    f.settled = chkHRepTasviyeh->isChecked();
    f.standardOrder = standard;
    // The same rule as for stays: the standard list looks at the settled check box alone, and the
    // typed range, field, value and sort order count when the user filters.
    if (!standard) {
        f.from = txtFilterHaz1->text();
        f.to = txtFilterHaz2->text();
        f.field = cmbFilterHaz->currentText();
        f.value = txtFilterHaz->text();
        f.sort = cmbSortHaz->currentText();
    }
    return f;
}

// Chooses the current charge as showStays does for stays. With none chosen, m_currentId keeps its
// value, but Edit and Delete are closed, so it is not acted on from the toolbar.
void FrmGuest::showCharges(const QVector<Stamped<GuestCharge>> &list, qint64 wanted, bool firstOnly)
{
    m_charges = list;
    int current = -1;
    QVector<QStringList> rows;
    for (const Stamped<GuestCharge> &c : list) {
        if (c.id == wanted)
            current = int(rows.size());
        rows << QStringList{QString::number(c.id), c.name, c.date, money(c.amount), c.description, c.kind};
    }
    fillRows(GridHazineh, rows);
    ui::fitColumns(GridHazineh, kChargeColumns);
    // Index 3 is the amount column of kChargeColumns. It is fitted to the longest figure a charge
    // can have, not just to the amounts now listed.
    ui::fitColumnTo(GridHazineh, 3, kChargeColumns[3].twips, {figures::longestText(figures::Kind::HallCharge)});
    if (firstOnly && !list.isEmpty())
        current = 0;
    // The count is set here for an empty and a filled list alike; clearCharge does not touch it,
    // so it needs no saving as in showStays.
    lblCountH->setText(list.isEmpty() ? QString() : QString::number(list.size()));
    if (current >= 0) {
        ui::highlightRow(GridHazineh, current);
        showCharge(list[current]);
        m_currentId = list[current].id;
    } else {
        clearCharge();
    }
    setButtons(tlbHazineh, false, current >= 0);
}

// Fills the boxes from the listed charge, without another read. Code and place are marked as shown
// at the end, once their texts are set, because the leaving handlers compare against that state.
void FrmGuest::showCharge(const Stamped<GuestCharge> &c)
{
    // As the list showed it, with the version of the read that filled the list.
    m_chargeLoaded = c.loaded;
    txtHName->setText(c.name);
    txtHCode->setText(c.code);
    txtHDate->setText(c.date);
    // Grouped as the list shows it; the box reads "1,250,000" back as typed.
    txtHCur->setText(money(c.amount));
    txtHDesc->setText(c.description);
    ui::showStored(cmbHType, c.kind);
    ui::showStored(cmbHMahal, c.place);
    txtHCodeMahal->setText(c.placeName);
    chkHTasviyeh->setChecked(c.settled);
    ui::markShown(txtHCode);
    ui::markShown(cmbHMahal);
}

// Forgets the version and the shown marks as well as the texts, so a code or place typed next
// counts as new and is looked up.
void FrmGuest::clearCharge()
{
    m_chargeLoaded.reset();
    ui::forgetShown(txtHCode);
    ui::forgetShown(cmbHMahal);
    for (QLineEdit *b : {txtHName, txtHCode, txtHDate, txtHCur, txtHDesc, txtHCodeMahal})
        b->clear();
    ui::showStored(cmbHType, {});
    ui::showStored(cmbHMahal, {});
    chkHTasviyeh->setChecked(false);
}

// The name is opened with the other boxes, so a charge can be entered for a guest without a code.
// The place name stays closed because lookUpPlace fills it.
void FrmGuest::lockCharge(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{txtHName, txtHCode, txtHDate, txtHCur, txtHDesc, cmbHType, cmbHMahal, chkHTasviyeh,
                                                        cmdHName, cmdHDate, cmdHMahal})
        w->setEnabled(!locked);
    txtHCodeMahal->setEnabled(false);
}

// Collects the charge as typed, with id 0 for a new one. Kind and place are read as plain text,
// since both boxes accept entries outside their lists.
GuestCharge FrmGuest::chargeBoxes() const
{
    GuestCharge c;
    c.id = m_new ? 0 : m_currentId;
    c.code = txtHCode->text();
    c.name = txtHName->text();
    c.date = txtHDate->text();
    c.amount = txtHCur->text();
    c.description = txtHDesc->text();
    c.kind = cmbHType->currentText();
    c.place = cmbHMahal->currentText();
    c.placeName = txtHCodeMahal->text();
    c.settled = chkHTasviyeh->isChecked();
    return c;
}

void FrmGuest::chooseCharge(int row) { chooseEntry(m_chargeRegister, row); }
void FrmGuest::newCharge() { startEntry(m_chargeRegister, true); }
void FrmGuest::editCharge() { startEntry(m_chargeRegister, false); }
void FrmGuest::undoCharge() { undoEntry(m_chargeRegister); }
void FrmGuest::deleteCharge() { deleteEntry(m_chargeRegister); }

// Follows saveStay, but there is no overlap to ask about, so a write that succeeds always leaves a
// version and needs no further test.
void FrmGuest::saveCharge()
{
    GuestCharge c = chargeBoxes();
    if (const GuestCheck check = m_service.validate(c)) {
        ui::Messages::warning(check.text);
        focusField(check.field, true);
        return;
    }
    const auto showStored = [this] {
        m_new = m_edit = false;
        lockCharge(true);
        m_chargeRegister.reshow(true);
    };
    // The version is stored inside the write: a refused one throws before the assignment, and
    // m_chargeLoaded keeps the version the charge was shown with.
    if (!writeShownRecord(
            [&] { m_chargeLoaded = m_new ? m_service.insertCharge(c) : m_service.updateCharge(c, shownVersion(m_chargeLoaded)); },
            showStored))
        return;
    lockCharge(true);
    m_new = m_edit = false;
    m_currentId = c.id;
    // A charge saved as unsettled is chosen again by its id; for one saved as settled the first
    // row is taken, as with stays.
    showCharges(m_service.charges(chargeFilter(true)), c.id, c.settled);
}

// On removal the range, the value and the settled box are emptied, while field and sort order stay
// as chosen. The list is then read through the same filter path in both cases, and its first row
// is shown.
void FrmGuest::filterCharges(bool remove)
{
    if (remove) {
        txtFilterHaz1->clear();
        txtFilterHaz2->clear();
        txtFilterHaz->clear();
        chkHRepTasviyeh->setChecked(false);
    }
    showCharges(m_service.charges(chargeFilter(false)), 0, true);
}

// --- entry aids -------------------------------------------------------------

bool FrmGuest::lookUpCode(QLineEdit *code, QLineEdit *name)
{
    // The caller tests for an empty code beforehand where it has a meaning of its own, since this
    // lookup treats the text as a code to be found.
    if (const auto found = m_service.customerName(code->text())) {
        name->setText(*found);
        // Marks the code as settled, so when the focus moves on, the leaving handlers of the stay
        // and charge boxes do not look it up a second time.
        ui::markShown(code);
        return true;
    }
    ui::Messages::refuse(t::kCodeNotFound);
    // The user is sent back to the code, and the false result keeps the caller from moving the
    // focus on. The name box still holds its former text.
    ui::focusBackAfterRefusal(code, false);
    return false;
}

// An empty place counts as success and leaves the name box untouched; callers that want the name
// cleared do so themselves. A place that is not found brings the focus back to its box.
bool FrmGuest::lookUpPlace(QComboBox *place, QLineEdit *name)
{
    if (place->currentText().isEmpty())
        return true;
    if (const auto found = m_service.placeName(place->currentText())) {
        name->setText(*found);
        ui::markShown(place);
        return true;
    }
    ui::Messages::info(t::kPlaceNotFound);
    ui::focusBackAfterRefusal(place, false);
    return false;
}

// The picked code passes through lookUpCode like a typed one, so the name comes from the same
// source and the code is marked as shown. `next` gets the focus when the code was found.
void FrmGuest::pickCustomer(QLineEdit *code, QLineEdit *name, QLineEdit *next)
{
    const auto picked = cash::pickCustomer(m_session, this);
    code->setText(QString::number(picked ? qint64(picked->code) : 0));
    if (lookUpCode(code, name))
        next->setFocus();
}

// Opens the list of places. With `inUse` a pick there writes the code and name straight into the
// two boxes; without it no callback is set, and the list serves to look at or change places.
void FrmGuest::pickPlace(QComboBox *place, QLineEdit *name, bool inUse)
{
    app::definitions::RizDataContext context;
    if (inUse)
        context.placePicked = [place, name](const QString &code, const QString &placeName) {
            ui::showStored(place, code);
            name->setText(placeName);
        };
    {
        app::definitions::frmRizData list(m_session, inUse ? 3 : 7, this, context);
        list.exec();
    }
    // Places may have been added or removed in that list, so the codes are read again. The text is
    // saved first because clear() would lose it, including a place just picked.
    const QString text = place->currentText();
    place->clear();
    place->addItems(m_service.placeCodes());
    ui::showStored(place, text);
}

// Uses the session's working date, not the computer's clock. The focus moves when the box is open,
// and the text is selected so that typing replaces it.
void FrmGuest::today(QLineEdit *target)
{
    target->setText(m_session.workingDate);
    if (target->isEnabled()) {
        target->setFocus();
        target->selectAll();
    }
}

// --- report tab -------------------------------------------------------------

GuestReportFilter FrmGuest::reportBoxes() const
{
    GuestReportFilter f;
    // The mode alone decides which of the two reports is meant; runReport then picks its columns
    // from this flag, so rows and columns cannot belong to different reports.
    f.charges = m_mode == 4;
    f.from = txtDateAzRep->text();
    f.to = txtDateTaRep->text();
    f.code = txtCodeRep->text();
    f.codeName = txtNameRep->text();
    f.place = cmbMahalRep->currentText();
    f.kind = cmbTypeRep->currentText();
    // The three buttons form one choice, and with neither of the first two checked the report
    // covers settled and unsettled records.
    f.settled = optNoRaked->isChecked() ? GuestReportFilter::Settled::Unsettled
                : optRaked->isChecked() ? GuestReportFilter::Settled::Settled
                                        : GuestReportFilter::Settled::All;
    f.sort = cmbRepSort->currentText();
    return f;
}

// Reads the boxes, runs the report and shows its rows. Grid and print button are shown or hidden
// together, so printing is offered when the last run gave rows.
void FrmGuest::runReport()
{
    const GuestReportFilter f = reportBoxes();
    const QVector<QSqlRecord> rows = m_service.report(f);
    const QVector<ui::GridColumn> &columns = f.charges ? kChargeReportColumns : kStayReportColumns;
    if (rows.isEmpty()) {
        GridGuestRep->hide();
        cmdPrint->hide();
        lblRecRep->clear();
        // Opening the report from load stays quiet; a filter the user starts that finds nothing
        // gets a message.
        if (!m_loading)
            ui::Messages::info(t::kNoRows);
        return;
    }
    // Set up at each run, because the same grid serves both reports and their columns differ.
    ui::setupGrid(GridGuestRep, columns);
    ui::fillGrid(GridGuestRep, columns, rows);
    GridGuestRep->show();
    lblRecRep->setText(QString::number(rows.size()));
    cmdPrint->show();
}

// Removing the filter resets the code, place, kind, settled choice and sort order but keeps the
// two dates, so the report still covers the range shown. Applying a filter needs both dates; with
// one missing the old rows stay on view.
void FrmGuest::reportFilter(bool remove)
{
    if (remove) {
        txtCodeRep->clear();
        txtNameRep->clear();
        ui::showStored(cmbMahalRep, {});
        txtMahalRep->clear();
        cmbTypeRep->setCurrentIndex(-1);
        optAll->setChecked(true);
        cmbRepSort->setCurrentIndex(0);
    } else if (txtDateAzRep->text().isEmpty() || txtDateTaRep->text().isEmpty()) {
        ui::Messages::info(t::kNeedDateRange);
        return;
    }
    runReport();
}

void FrmGuest::printReport()
{
    // The printout reads the boxes as they stand now, not the grid.
    const QString layout = m_mode == 4 ? lit(u"RptGuestHazineh") : lit(u"RptGuest");
    // Runs the print layout as a modal screen and hands it the filter as a single value.
    cash::runScreenModal(layout, m_session, this, reportBoxes().toValue());
}

} // namespace tarvelo::hall
