/*
 * Runs the customer part of an order: it builds the boxes, fills their lists, looks up what is
 * typed or picked and hands the texts to the save. Lookups read the main database and write their
 * findings into the boxes, while the delivery charge and the credit go out through callbacks that
 * must be set before the first lookup. m_pricedFor and m_lookedUp record whose details the boxes
 * hold, and a save under another code is checked against them. Boxes are marked after a fill, so
 * that leaving one unchanged starts no new lookup.
 */
#include "orders/classic/ClassicCustomerPanel.h"
#include "common/db/WholeNumbers.h"

#include "common/core/Numbers.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/Picks.h"
#include "customers/core/reader/CustomerByCode.h"
#include "customers/register/CustomerPicker.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/classic/ClassicWidgets.h"
#include "orders/core/CustomerLookup.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/OrderNumbers.h"
#include "orders/core/OrderTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace tarvelo::orders::classic {

// The definitions screen's modes of the order places and the tables.
constexpr int kPlaceDefinitionsMode = 1;
constexpr int kTableDefinitionsMode = 2;

ClassicCustomerPanel::ClassicCustomerPanel(Session &session, QWidget *parent)
    : QGroupBox(texts::kCapCustomerFrame, parent)
    , m_session(session)
{
    setObjectName(lit(u"SSFrame1"));
    auto *cf = new QFormLayout(this);
    cmbSabtCode = namedCombo(this, "cmbSabtCode");
    codeCombo(cmbSabtCode, texts::kCapCode);
    cmbSabtName = namedCombo(this, "cmbSabtName");
    ui::wordsBox(cmbSabtName, 255);
    txtSabtDesc = namedBox(this, "txtSabtDesc");
    ui::wordsBox(txtSabtDesc, 255);
    cmbSabtServ = namedCombo(this, "cmbSabtServ");
    ui::wordsBox(cmbSabtServ, 255);
    cmbSabtCodeMahal = namedCombo(this, "cmbSabtCodeMahal");
    // The limit for the place code is taken from the range of its database column, so it follows
    // the column and not a number written here. The table number below works the same way.
    codeCombo(cmbSabtCodeMahal, texts::kCapPlace, db::wholeRange(lit(u"Res_tblMahalSefaresh"), lit(u"CodeMahal")).most);
    txtSabtNameMahal = namedBox(this, "txtSabtNameMahal");
    txtSabtNameMahal->setReadOnly(true);
    ui::wordsBox(txtSabtNameMahal, 255);
    cmbSabtNumMiz = namedCombo(this, "cmbSabtNumMiz");
    codeCombo(cmbSabtNumMiz, texts::kCapTable, db::wholeRange(lit(u"Res_tblMiz"), lit(u"NumberMiz")).most);
    txtSabtTedad = namedBox(this, "txtSabtTedad");
    ui::amountBox(txtSabtTedad, ClassicOrderService::personsField());
    lblSabtAddress = namedBox(this, "lblSabtAddress");
    lblSabtAddress->setReadOnly(true);
    ui::wordsBox(lblSabtAddress, 255);
    txtVarNumRecSefaresh = namedBox(this, "txtVarNumRecSefaresh");
    txtVarNumRecSefaresh->hide();
    ui::columnCodeBox(txtVarNumRecSefaresh, db::Role::Main, lit(u"Res_tblSefaresh"), lit(u"IdSefaresh")); // the shown invoice's record
    chkNoPrint = new QCheckBox(texts::kCapNoPrint, this);
    chkNoPrint->setObjectName(lit(u"chkNoPrint"));
    cmdSabtCode = ui::namedButton(this, lit(u"cmdSabtCode"), QString());
    cmdSabtCode->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSabtCodeMahal = ui::namedButton(this, lit(u"cmdSabtCodeMahal"), texts::kCapDefinitions);
    cmdSabtNumMiz = ui::namedButton(this, lit(u"cmdSabtNumMiz"), texts::kCapDefinitions);
    const auto withButton = [](QWidget *field, QPushButton *button) {
        auto *row = new QHBoxLayout;
        row->addWidget(field, 1);
        row->addWidget(button);
        return row;
    };
    connect(cmdSabtCode, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { pickCustomer(true); }); });
    connect(cmdSabtCodeMahal, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openPlaceDefinitions(); }); });
    connect(cmdSabtNumMiz, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openTableDefinitions(); }); });
    cf->addRow(texts::kCapCode, withButton(cmbSabtCode, cmdSabtCode));
    cf->addRow(texts::kCapName, cmbSabtName);
    cf->addRow(texts::kCapDesc, txtSabtDesc);
    cf->addRow(texts::kCapServe, cmbSabtServ);
    cf->addRow(texts::kCapPlace, withButton(cmbSabtCodeMahal, cmdSabtCodeMahal));
    cf->addRow(QString(), txtSabtNameMahal);
    cf->addRow(texts::kCapTable, withButton(cmbSabtNumMiz, cmdSabtNumMiz));
    cf->addRow(texts::kCapPersons, txtSabtTedad);
    cf->addRow(QString(), lblSabtAddress);
    cf->addRow(chkNoPrint);
    cmdSelect = new QPushButton(texts::kCapPicker, this);
    cmdSelect->setObjectName(lit(u"cmdSelect"));
    // openPicker is a callback of the owner. It has to be set before the button can be clicked, as
    // calling an empty std::function throws.
    connect(cmdSelect, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openPicker(); }); });
    cf->addRow(cmdSelect);
    // An entry picked from a list looks it up; the box's editing ending on
    // an entry's text is no pick (leaving it looks up as typed, or not at all).
    ui::onPicked(cmbSabtCode, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpByCode(true); }); });
    // A picked name is looked up even when the code box already holds a code, and replaces that
    // code. Leaving the name box looks it up only while the code box is empty.
    ui::onPicked(cmbSabtName, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpByName(); }); });
    ui::onPicked(cmbSabtCodeMahal, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpPlace(); }); });
}

QList<QWidget *> ClassicCustomerPanel::entryBoxes() const
{
    return {cmbSabtCode, cmbSabtName, txtSabtDesc, cmbSabtServ, cmbSabtCodeMahal, cmbSabtNumMiz, txtSabtTedad};
}

void ClassicCustomerPanel::fillCustomerLists()
{
    const OrderChoiceLists lists(m_session.main());
    cmbSabtCode->clear();
    cmbSabtName->clear();
    cmbSabtCode->addItems(lists.activeCustomerCodes());
    cmbSabtName->addItems(lists.activeCustomerNames());
    // Adding items to an empty combo box selects the first one. Without the reset to -1 the first
    // customer would stand in the boxes as if he had been chosen.
    cmbSabtCode->setCurrentIndex(-1);
    cmbSabtName->setCurrentIndex(-1);
}

void ClassicCustomerPanel::fillPlaceList()
{
    cmbSabtCodeMahal->clear();
    cmbSabtCodeMahal->addItems(OrderChoiceLists(m_session.main()).placeCodes());
    cmbSabtCodeMahal->setCurrentIndex(-1);
}

void ClassicCustomerPanel::fillTableList()
{
    cmbSabtNumMiz->clear();
    cmbSabtNumMiz->addItems(OrderChoiceLists(m_session.main()).tableNumbers());
    cmbSabtNumMiz->setCurrentIndex(-1);
}

QStringList ClassicCustomerPanel::fillLists()
{
    fillCustomerLists();
    fillPlaceList();
    fillTableList();
    // The places are read once, for the list and for the caller, who gets the same texts in the
    // same order.
    const QStringList places = OrderChoiceLists(m_session.main()).servingPlaces();
    cmbSabtServ->clear();
    cmbSabtServ->addItems(places);
    cmbSabtServ->setCurrentIndex(-1);
    return places;
}

void ClassicCustomerPanel::clear(const QString &servingPlace)
{
    for (QComboBox *c : {cmbSabtCode, cmbSabtName, cmbSabtCodeMahal, cmbSabtNumMiz})
        c->setEditText(QString());
    for (QLineEdit *e : {txtSabtDesc, txtSabtNameMahal, txtSabtTedad, lblSabtAddress, txtVarNumRecSefaresh})
        e->clear();
    cmbSabtServ->setEditText(servingPlace);
    // The marks of the former fill go as well. If they stayed, a box of the new order could pass
    // for one still as loaded, and its lookup would be skipped.
    for (QComboBox *c : {cmbSabtCode, cmbSabtName, cmbSabtCodeMahal})
        ui::forgetShown(c);
    // From here on the boxes belong to no customer: lookedUpForSave reads the empty text as code
    // 0.
    m_pricedFor.clear();
    m_lookedUp.reset();
}

// Blanks alone count as empty, but a 0 in the persons box counts as typed. The address and the
// record number are not asked, since nobody types into them.
bool ClassicCustomerPanel::typed() const
{
    for (const QComboBox *c : {cmbSabtCode, cmbSabtName, cmbSabtCodeMahal, cmbSabtNumMiz})
        if (!c->currentText().trimmed().isEmpty())
            return true;
    for (const QLineEdit *e : {txtSabtDesc, txtSabtNameMahal, txtSabtTedad})
        if (!e->text().trimmed().isEmpty())
            return true;
    return false;
}

// The no-print switch is not in the list, so locking the panel leaves it as it was.
void ClassicCustomerPanel::lock(bool locked)
{
    for (QWidget *w : std::initializer_list<QWidget *>{cmbSabtCode, cmbSabtName, txtSabtDesc, cmbSabtServ, cmbSabtCodeMahal,
                                                       cmbSabtNumMiz, txtSabtTedad, cmdSelect, cmdSabtCode, cmdSabtCodeMahal,
                                                       cmdSabtNumMiz})
        w->setEnabled(!locked);
}

void ClassicCustomerPanel::showStored(const StoredOrder &order, bool fromYearList)
{
    const OrderHeader &h = order.record.header;
    const QSqlRecord &row = order.row;
    cmbSabtCode->setEditText(h.subscriptionCode);
    cmbSabtName->setEditText(h.customerName);
    txtSabtDesc->setText(h.note);
    cmbSabtServ->setEditText(h.servingPlace);
    cmbSabtCodeMahal->setEditText(row.value(lit(u"CodeMahaleSefaresh")).toString());
    txtSabtNameMahal->setText(row.value(lit(u"DescMahaleSefaresh")).toString());
    cmbSabtNumMiz->setEditText(h.table);
    txtSabtTedad->setText(plainNumber(h.persons));
    // The search uses the order's own date, where the lookups during entry use the working date. A
    // code that does not parse counts as 0, and 0 brings no message.
    if (const auto found = CustomerLookup(m_session).find(typedCode(h.subscriptionCode).value_or(0), h.date))
        lblSabtAddress->setText(found->address);
    else if (!fromYearList && typedCode(h.subscriptionCode).value_or(0) != 0)
        ui::Messages::refuse(texts::kCustomerRemoved); // an order by name only has no customer row
    showSavedId(h.id);
    // What the invoice holds: passing through these boxes looks nothing up.
    for (QComboBox *c : {cmbSabtCode, cmbSabtName, cmbSabtCodeMahal})
        ui::markShown(c);
    // An unchanged code now equals the priced one, so saving this order again runs no lookup and
    // keeps the name and charges it was stored with.
    m_pricedFor = h.subscriptionCode;
    // The name is the order's own; only a lookup shows the register's row.
    m_lookedUp.reset();
}

void ClassicCustomerPanel::showSavedId(qint64 id)
{
    txtVarNumRecSefaresh->setText(QString::number(id));
}

// The texts go out as they stand in the boxes, neither trimmed nor parsed, so whoever takes the
// header has to convert the codes and the persons.
void ClassicCustomerPanel::fillHeader(ClassicHeader &h) const
{
    h.code = cmbSabtCode->currentText();
    h.name = cmbSabtName->currentText();
    h.note = txtSabtDesc->text();
    h.placeCode = cmbSabtCodeMahal->currentText();
    h.placeName = txtSabtNameMahal->text();
    h.table = cmbSabtNumMiz->currentText();
    h.persons = txtSabtTedad->text();
    h.servingPlace = cmbSabtServ->currentText();
}

bool ClassicCustomerPanel::printsOnSave() const
{
    return !chkNoPrint->isChecked();
}

// Nothing is trimmed here, unlike in typed(): a single space in the name already counts as shown.
bool ClassicCustomerPanel::nothingShown() const
{
    return cmbSabtName->currentText().isEmpty() && cmbSabtCode->currentText().isEmpty();
}

// Compares the code in the box with the one the boxes were filled for, and looks the customer up
// if they differ. Say the boxes were filled for 12 and 15 is typed over it: the lookup fills in
// customer 15, and if the payable goes from 500000 to 520000 the save stops with a warning. The
// next save finds 15 on both sides and goes through, the order taker having seen the new amount.
bool ClassicCustomerPanel::lookedUpForSave(const std::function<double()> &payableNow)
{
    const auto typed = typedCode(cmbSabtCode->currentText());
    const qint64 priced = typedCode(m_pricedFor).value_or(0);
    // A text that is no code is refused by the save in its own words.
    if (!typed || *typed == priced)
        return true;
    // This way out is only for boxes that held no customer. If another one was priced before, an
    // unknown code goes on to the lookup below, which refuses it, because the name and charges
    // shown are still the former customer's.
    if (priced == 0 && !CustomerLookup(m_session).find(*typed, m_session.workingDate)) {
        // A code no customer holds: the boxes hold what was typed, nothing
        // of another customer.
        m_pricedFor = QString::number(*typed);
        m_lookedUp.reset();
        return true;
    }
    // A code typed over without leaving the box: its customer is looked up
    // now, and the save goes on only when the screen already showed what it
    // stores.
    const double shownBefore = payableNow();
    // As a pick from the list fills them: every customer box from his row.
    lookUpByCode(true);
    // lookUpByCode returns nothing, so its success is read from m_pricedFor: a found customer sets
    // it, an unknown code leaves the former one in place.
    if (typedCode(m_pricedFor).value_or(-1) != *typed)
        return false;
    // This second call recalculates with whatever delivery charge the lookup has just written. The
    // first value had to be taken before the lookup, or there would be nothing to compare.
    if (payableNow() != shownBefore) {
        ui::Messages::warning(orders::texts::kRepricedForCode);
        return false;
    }
    return true;
}

// `fromList` tells a pick from a box that was merely left. A pick takes over the customer's values
// even where they are empty or zero; leaving the box only fills in what the customer has and keeps
// the rest.
void ClassicCustomerPanel::lookUpByCode(bool fromList)
{
    const QString code = cmbSabtCode->currentText().trimmed();
    if (code.isEmpty())
        return;
    const auto found = CustomerLookup(m_session).find(typedCode(code).value_or(0), m_session.workingDate);
    // An unknown code returns before anything is written: the boxes, m_pricedFor and m_lookedUp
    // still agree on the former customer, and lookedUpForSave relies on that.
    if (!found) {
        ui::Messages::warning(orders::texts::kUnknownSubscription);
        cmbSabtCode->setFocus();
        return;
    }
    const auto names = customers::customerByCode(m_session.main(), double(typedCode(code).value_or(0)));
    // The last name of the register's row comes first, and the name from the lookup stands in only
    // when there is no such row. The first name is tried only for a box that was left, when the
    // last name is empty.
    QString name = names ? names->lastName : found->name;
    if (!fromList && name.isEmpty() && names)
        name = names->firstName;
    if (fromList || !name.isEmpty())
        cmbSabtName->setEditText(name);
    lblSabtAddress->setText(found->address);
    // With 20000 in the delivery box and a customer whose charge is 0, a pick writes 0, while
    // leaving the code box keeps the 20000.
    if (found->deliveryCharge > 0)
        showDelivery(formatGroupedZero(found->deliveryCharge));
    else if (fromList)
        showDelivery(lit(u"0"));
    // Taken from the row found and not from the box, so blanks or leading zeros typed there do not
    // get into the stored code.
    m_pricedFor = QString::number(found->code);
    m_lookedUp = found->version;
    showCredit(names ? formatGrouped(names->allottedCredit) : QString());
    // Marked only after both texts are set. Leaving either box unchanged then repeats no lookup,
    // which could overwrite amounts typed since.
    ui::markShown(cmbSabtCode);
    ui::markShown(cmbSabtName);
}

void ClassicCustomerPanel::lookUpByName()
{
    const QString name = cmbSabtName->currentText();
    if (name.isEmpty())
        return;
    // A name no customer has brings no message, as an order may carry a name only. The code, the
    // address and the priced code stay as they were.
    const auto number = OrderChoiceLists(m_session.main()).customerCodeByName(name);
    if (!number)
        return;
    const QString code = plainNumber(*number);
    cmbSabtCode->setEditText(code);
    const auto found = CustomerLookup(m_session).find(typedCode(code).value_or(0), m_session.workingDate);
    if (found)
        lblSabtAddress->setText(found->address);
    // The code counts as priced even when the lookup for the working date finds no row; m_lookedUp
    // is then empty, so no version is claimed for it.
    m_pricedFor = code;
    m_lookedUp = found ? found->version : std::nullopt;
    const auto credit = customers::customerByCode(m_session.main(), *number);
    showCredit(formatGrouped(credit ? credit->allottedCredit : 0));
    ui::markShown(cmbSabtCode);
    ui::markShown(cmbSabtName);
}

void ClassicCustomerPanel::lookUpPlace()
{
    const QString code = cmbSabtCodeMahal->currentText().trimmed();
    if (code.isEmpty())
        return;
    // A text that is no code is searched as 0, so it meets the same refusal as an unknown place
    // unless a place 0 exists.
    const auto place = OrderChoiceLists(m_session.main()).placeName(typedCode(code).value_or(0));
    if (!place) {
        ui::Messages::warning(texts::kUnknownPlace);
        // The name box is read-only and goes into the save's header, so the former place's name
        // must not stay beside a code it does not belong to.
        txtSabtNameMahal->clear();
        cmbSabtCodeMahal->setFocus();
        return;
    }
    txtSabtNameMahal->setText(*place);
    ui::markShown(cmbSabtCodeMahal);
}

// An empty box passes, since an order needs no table. False comes only after the message is shown
// and the focus is back in the box.
bool ClassicCustomerPanel::checkTable()
{
    const QString t = cmbSabtNumMiz->currentText().trimmed();
    if (t.isEmpty())
        return true;
    if (OrderChoiceLists(m_session.main()).tableExists(typedCode(t).value_or(0)))
        return true;
    ui::Messages::warning(texts::kUnknownTable);
    cmbSabtNumMiz->setFocus();
    return false;
}

// Enter in the code box skips the name, which the code's lookup fills. The persons box ends the
// chain through leaveToLines, which must be set by then.
bool ClassicCustomerPanel::moveOnEnter(const QObject *w)
{
    if (w == cmbSabtCode || w == cmbSabtName)
        txtSabtDesc->setFocus();
    else if (w == txtSabtDesc)
        cmbSabtServ->setFocus();
    else if (w == cmbSabtServ)
        cmbSabtCodeMahal->setFocus();
    else if (w == cmbSabtCodeMahal)
        cmbSabtNumMiz->setFocus();
    else if (w == cmbSabtNumMiz)
        txtSabtTedad->setFocus();
    else if (w == txtSabtTedad)
        leaveToLines();
    else
        return false;
    return true;
}

void ClassicCustomerPanel::boxLeft(const QObject *box)
{
    // A box left as the invoice or the last lookup filled it: the order
    // taker only passed through, and what it shows stays as loaded.
    if (const auto *w = qobject_cast<const QWidget *>(box); w && ui::leftAsShown(w))
        return;
    // With a code in place, a changed name starts no lookup: it stays as the order's own text and
    // does not swap the customer.
    if (box == cmbSabtCode)
        ui::guarded(ui::kBlankLabel, [&] { lookUpByCode(false); });
    else if (box == cmbSabtName && cmbSabtCode->currentText().isEmpty())
        ui::guarded(ui::kBlankLabel, [&] { lookUpByName(); });
    else if (box == cmbSabtCodeMahal)
        ui::guarded(ui::kBlankLabel, [&] { lookUpPlace(); });
    else if (box == cmbSabtNumMiz)
        ui::guarded(ui::kBlankLabel, [&] { checkTable(); });
}

bool ClassicCustomerPanel::isCustomerBox(const QObject *box) const
{
    return box == cmbSabtCode || box == cmbSabtName;
}

void ClassicCustomerPanel::pickCustomer(bool fromButton)
{
    // Closed without a choice, the picker leaves the code as it was. The
    // customer's details follow when the code box is left.
    if (const auto picked = customers::pick(m_session, window()))
        cmbSabtCode->setEditText(QString::number(picked->code));
    // After a click the focus is on the button. It has to enter the code box first, so that
    // leaving the box can start the lookup of the picked code.
    if (fromButton)
        cmbSabtCode->setFocus();
}

void ClassicCustomerPanel::openCustomerRegister()
{
    if (!runScreen(m_session, lit(u"frmMoshtari"), window()))
        return;
    // New or changed customers show in the lists; the order keeps its customer.
    const QString code = cmbSabtCode->currentText();
    const QString name = cmbSabtName->currentText();
    // Refilling empties both boxes along with their lists, so the texts read before are put back
    // afterwards. m_pricedFor is not touched, and the save sees no change of customer.
    fillCustomerLists();
    cmbSabtCode->setEditText(code);
    cmbSabtName->setEditText(name);
}

// `box`, `mode` and `refill` must belong together. `refill` empties the box it fills, and only the
// text of `box` is put back, so a mismatched pair would lose what was typed in the other one. If
// the screen does not run, nothing is refilled.
void ClassicCustomerPanel::openDefinitions(QComboBox *box, int mode, void (ClassicCustomerPanel::*refill)())
{
    const QString kept = box->currentText();
    if (!runScreen(m_session, lit(u"frmRizData"), window(), mode))
        return;
    (this->*refill)();
    box->setEditText(kept);
}

void ClassicCustomerPanel::openPlaceDefinitions()
{
    openDefinitions(cmbSabtCodeMahal, kPlaceDefinitionsMode, &ClassicCustomerPanel::fillPlaceList);
}

void ClassicCustomerPanel::openTableDefinitions()
{
    openDefinitions(cmbSabtNumMiz, kTableDefinitionsMode, &ClassicCustomerPanel::fillTableList);
}

} // namespace tarvelo::orders::classic
