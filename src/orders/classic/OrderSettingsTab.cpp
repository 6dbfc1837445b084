/*
 * Lets the order-taking settings of each user be browsed, entered and edited, together with the
 * one invoice letterhead that is saved along with them. Building the form registers each stored
 * widget in a map under its column name, and showing or collecting a row just walks those maps.
 * The tab is either browsing, with most fields locked, or pending after New or Edit, until Update
 * or Undo ends it. Version stamps taken when data is shown are handed to the save, so the stamps
 * must be renewed whenever the fields are. After a save or an undo the rows are read again from
 * the database.
 */
#include "orders/classic/OrderSettingsTab.h"
#include "common/db/WholeNumbers.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"

#include "common/core/Figures.h"

#include "common/ui/record/RecordController.h"
#include "common/db/RowStamp.h"
#include "cash/core/Personnel.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/print/Printers.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "customers/core/CustomerTexts.h"
#include "orders/classic/ClassicTexts.h"
#include "orders/core/OrderChoiceLists.h"
#include "orders/core/OrderTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::orders::classic {

namespace {
const QString kSortByName = QStringLiteral("نام غذا براساس حروف الفبا مرتب شود");
} // namespace

OrderSettingsTab::OrderSettingsTab(Session &session, QWidget *parent) : QWidget(parent), m_session(session)
{
    setObjectName(lit(u"SettingsTab"));
    setLayoutDirection(Qt::RightToLeft);
    // Must run before load(), which writes into the widgets and looks up the maps created here.
    build();
    load();
}

void OrderSettingsTab::build()
{
    auto *root = new QVBoxLayout(this);
    tlbInfo = new QToolBar(this);
    tlbInfo->setObjectName(lit(u"tlbInfo"));
    // The key serves as object name and as the key in m_actions, by which setToolbar and load()
    // find the button. The connected lambda copies the member pointer, because this helper and its
    // parameters are gone when the button is pressed.
    const auto add = [&](const char *key, const QString &caption, const QString &tip, void (OrderSettingsTab::*slot)()) {
        QAction *a = tlbInfo->addAction(caption);
        a->setObjectName(QString::fromLatin1(key));
        if (!tip.isEmpty())
            a->setToolTip(tip);
        m_actions.insert(QString::fromLatin1(key), a);
        if (slot)
            connect(a, &QAction::triggered, this, [this, slot] { ui::guarded(ui::kBlankLabel, [&] { (this->*slot)(); }); });
    };
    add("Print", texts::kPrint, {}, nullptr); // prints nothing
    tlbInfo->addSeparator();
    add("Undo", texts::kUndo, texts::kTipUndo, &OrderSettingsTab::pressUndo);
    tlbInfo->addSeparator();
    add("Update", texts::kUpdate, {}, &OrderSettingsTab::pressUpdate);
    add("Edit", texts::kEdit, {}, &OrderSettingsTab::pressEdit);
    add("New", texts::kNew, texts::kTipNew, &OrderSettingsTab::pressNew);
    root->addWidget(tlbInfo);

    auto *top = new QHBoxLayout;
    GridSet = new QTableWidget(this);
    GridSet->setObjectName(lit(u"GridSet"));
    ui::keepRowsInView(GridSet);
    GridSet->setColumnCount(2);
    GridSet->setHorizontalHeaderLabels({texts::kHeadCode, texts::kCapSettingsUser});
    GridSet->setColumnHidden(0, true);
    GridSet->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridSet->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridSet->horizontalHeader()->setStretchLastSection(true);
    // The last callback lets the list follow the current row only while nothing is pending;
    // chooseUserRow makes the same test itself.
    ui::followCurrentRow(
        GridSet, [this](int row) { ui::guarded(ui::kBlankLabel, [&] { chooseUserRow(row); }); }, [this] { return !isPending(); });
    top->addWidget(GridSet, 1);

    auto *userBox = new QFormLayout;
    cmbSetCode = new QComboBox(this);
    cmbSetCode->setObjectName(lit(u"cmbSetCode"));
    cmbSetCode->setEditable(true);
    // A user's code, looked up on Enter.
    ui::columnCodeBox(cmbSetCode->lineEdit(), db::Role::Main, lit(u"Res_tblSefareshSet"), lit(u"R_Code"), texts::kCapSettingsUser);
    cmdSetName = new QComboBox(this);
    cmdSetName->setObjectName(lit(u"cmdSetName"));
    // showRow sets this combo's edit text and the Enter lookup below uses its line edit. A
    // QComboBox has one only while it is editable, so this set-up has to come first.
    ui::wordsBox(cmdSetName);
    // Choosing a user in one list shows the same user in the other.
    connect(cmbSetCode, &QComboBox::activated, this, [this](int i) { cmdSetName->setCurrentIndex(i); });
    // The pair is matched by index alone, which holds because load() adds code and name together
    // for each user. No loop arises: activated is sent for a user's choice, not for
    // setCurrentIndex.
    connect(cmdSetName, &QComboBox::activated, this, [this](int i) { cmbSetCode->setCurrentIndex(i); });
    connect(cmbSetCode->lineEdit(), &QLineEdit::returnPressed, this, [this] { ui::guarded(ui::kBlankLabel, [&] { lookUpPersonByCode(); }); });
    connect(cmdSetName->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { ui::guarded(lit(u" cmdSetName_KeyPress "), [&] { lookUpPersonByName(); }); });
    userBox->addRow(texts::kCapSettingsUser, cmbSetCode);
    userBox->addRow(QString(), cmdSetName);
    top->addLayout(userBox, 1);
    root->addLayout(top);
    m_lockSet << cmbSetCode << cmdSetName;

    auto *frames = new QGridLayout;
    const auto frame = [&](const QString &caption, int r, int c) {
        auto *g = new QGroupBox(caption, this);
        auto *f = new QFormLayout(g);
        frames->addWidget(g, r, c);
        return f;
    };
    // The column is the key under which showRow and shownRow find the box; the object name plays
    // no part there and may differ. With locks false the box stays out of m_lockSet and remains
    // enabled while browsing.
    const auto text = [&](QFormLayout *f, const char *column, const char *name, const QString &caption, bool locks = true) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        f->addRow(caption, e);
        m_texts.insert(QString::fromLatin1(column), e);
        if (locks)
            m_lockSet << e;
        return e;
    };
    const auto check = [&](QFormLayout *f, const char *column, const char *name, const QString &caption, bool locks = true) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        f->addRow(c);
        m_checks.insert(QString::fromLatin1(column), c);
        if (locks)
            m_lockSet << c;
        return c;
    };
    const auto combo = [&](QFormLayout *f, const char *column, const char *name, const QString &caption, const QStringList &items) {
        auto *c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        ui::chooseFromListOnly(c);
        f->addRow(caption, c);
        m_combos.insert(QString::fromLatin1(column), c);
        m_lockSet << c;
        return c;
    };

    QFormLayout *defaults = frame(texts::kFrameDefaults, 0, 0);
    text(defaults, "SetStartNum", "txtSetStartNum", texts::kSetStartNum);
    combo(defaults, "SetDorehNum", "cmbSetDorehNum", texts::kSetPeriod,
          {orders::texts::kPeriodDaily, orders::texts::kPeriodMonthly, orders::texts::kPeriodYearly});
    // Starts empty: setServingPlaces supplies the entries.
    combo(defaults, "SetServ", "cmbSetServ", texts::kSetServ, {});
    check(defaults, "ViewOtherSandogh", "chkViewOtherSandogh", texts::kViewOther);

    QFormLayout *saving = frame(texts::kFrameSave, 0, 1);
    check(saving, "SetNewRec", "chkSetNewRec", texts::kSetNewRec);
    check(saving, "SetCodeIsSure", "chkSetCodeIsSure", texts::kSetCodeSure);
    check(saving, "SetNameIsSure", "chkSetNameIsSure", texts::kSetNameSure);
    check(saving, "SetCodeMahalIsSure", "chkSetCodeMahalIsSure", texts::kSetPlaceSure);
    check(saving, "SetNafaratIsSure", "chkSetNafaratIsSure", texts::kSetPersonsSure);
    check(saving, "SetZamnSefaresh", "chkSetZamnSefaresh", texts::kSetMealSure);
    // Stored with the row like the rest of the frame, so locked with it while browsing.
    check(saving, "SetTypeSabt", "chkSetTypeSabt", texts::kSetTypeSabt);
    check(saving, "SetPikIsSure", "chkSetPikIsSure", texts::kSetPikSure);
    // Stored under MRight although the box is named Text1.
    text(saving, "MRight", "Text1", texts::kSetMRight);

    QFormLayout *money = frame(texts::kFrameMoney, 1, 0);
    text(money, "SetServies", "txtSetServies", texts::kSetService + QLatin1Char(' ') + texts::kPercent);
    check(money, "chkMaliyat", "chkMaliyat", texts::kSetTax);
    text(money, "txtDarsadMaliyat", "txtDarsadMaliyat", texts::kPercent);
    // The column SetPrinterPaper holds the duties percentage typed here, not a paper size. The
    // combo named cmbSetPrinterPaper further down is a different widget and is not tied to this
    // column.
    text(money, "SetPrinterPaper", "txtSetCopyPrint", texts::kSetDuties + QLatin1Char(' ') + texts::kPercent);

    QFormLayout *printing = frame(texts::kFramePrint, 1, 1);
    QCheckBox *send = check(printing, "SetErsalToPrinter", "chkSetErsalToPrinter", texts::kSetSendPrinter);
    QCheckBox *preview = check(printing, "SetPriviewFactor", "chkSetPriviewFactor", texts::kSetPreview);
    // The two switches exclude each other.
    connect(send, &QCheckBox::clicked, this, [send, preview] {
        if (send->isChecked()) {
            preview->setChecked(false);
            preview->setEnabled(false);
        }
    });
    // Both handlers listen to clicked, which setChecked does not send, so showing a stored row
    // does not set them off.
    connect(preview, &QCheckBox::clicked, this, [send, preview] {
        if (preview->isChecked())
            send->setChecked(false);
    });
    check(printing, "chkSetFactor", "chkSetFactor", texts::kSetLetterhead);
    // The paper size and the three printer switches store nothing.
    auto *paper = new QComboBox(this);
    paper->setObjectName(lit(u"cmbSetPrinterPaper"));
    paper->addItems(texts::kPaperSizes);
    paper->setCurrentText(lit(u"A5"));
    ui::chooseFromListOnly(paper);
    printing->addRow(texts::kSetPaper, paper);
    for (const auto &[name, caption] : {std::pair{"chkSetPrintSandogh", texts::kSetPrintCashBox},
                                        std::pair{"chkSetPrintAshpaz", texts::kSetPrintKitchen}}) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        printing->addRow(c);
    }
    // Hands the new widgets back through the two pointer parameters and returns the layout that
    // holds them. Neither is entered in m_texts here, only in the lock set.
    const auto printerRow = [&](const char *boxName, const char *buttonName, QLineEdit **box, QPushButton **button) {
        *box = new QLineEdit(this);
        (*box)->setObjectName(QString::fromLatin1(boxName));
        *button = new QPushButton(texts::kAddPrinter, this);
        (*button)->setObjectName(QString::fromLatin1(buttonName));
        // The click handler needs the line edit itself; the parameter box is gone once this helper
        // returns.
        QLineEdit *target = *box;
        connect(*button, &QPushButton::clicked, this, [this, target] { ui::guarded(lit(u" "), [&] { addPrinterName(target); }); });
        m_lockSet << *box << *button;
        auto *row = new QHBoxLayout;
        row->addWidget(*box, 1);
        row->addWidget(*button);
        return row;
    };
    printing->addRow(printerRow("NamePrinterTwo", "cmdAddP2", &NamePrinterTwo, &cmdAddP2));
    ui::wordsBox(NamePrinterTwo);
    auto *third = new QCheckBox(texts::kSetPrintThird, this);
    third->setObjectName(lit(u"chkPrintManger"));
    // Holds the position of the next printer to offer, starting at the first. It is in none of the
    // column maps, so it is neither loaded nor saved.
    txtIndexPrinter = new QLineEdit(lit(u"0"), this);
    txtIndexPrinter->setObjectName(lit(u"txtIndexPrinter"));
    ui::amountBox(txtIndexPrinter, figures::field(figures::Kind::Long, texts::kSetPrintThird, false));
    printing->addRow(third, txtIndexPrinter);
    printing->addRow(printerRow("NamePrinterThree", "cmdAddP3", &NamePrinterThree, &cmdAddP3));
    // Registered by hand because printerRow made the box, not the text helper. From here on it is
    // shown and saved like the other text columns.
    m_texts.insert(lit(u"NamePrinterThree"), NamePrinterThree);
    ui::wordsBox(NamePrinterThree, 255);
    text(printing, "txtSetTop", "txtSetTop", texts::kSetTop, false);
    text(printing, "txtSetBottom", "txtSetBottom", texts::kSetBottom, false);
    // The number boxes read as the service reads what it stores.
    for (const auto &[column, field] : OrderSettings::numberFields()) {
        if (OrderSettings::isQuantity(column))
            ui::quantityBox(m_texts[column], field);
        else
            ui::amountBox(m_texts[column], field);
    }

    QFormLayout *items = frame(texts::kFrameItems, 2, 0);
    combo(items, "SetNoeSefaresh", "cmbSetNoeSefaresh", texts::kSetKind,
          {texts::kKindTouch1, texts::kKindTouch2, texts::kKindGrid1, texts::kKindGrid2, texts::kKindClassic, texts::kKindTablet});
    check(items, "SetMablaghVahed", "chkSetMablaghVahed", texts::kSetUnitPrice, false);
    check(items, "SetVahed", "chkSetVahed", texts::kSetUnit, false);
    check(items, "SetMiz", "chkSetMiz", texts::kSetTable, false);
    check(items, "SetSandali", "chkSetSandali", texts::kSetSeat, false);
    check(items, "SetDesc", "chkSetDesc", texts::kSetDesc, false);
    QCheckBox *curEdit = check(items, "chkCurEdit", "chkCurEdit", texts::kSetCurEdit, false);
    check(items, "chkCurViewTwo", "chkCurViewTwo", texts::kSetCurTwo, false);
    // One column behind two boxes: they always show the same tick.
    chkSortNameGhaza = new QCheckBox(kSortByName, this);
    chkSortNameGhaza->setObjectName(lit(u"chkSortNameGhaza"));
    items->addRow(chkSortNameGhaza);
    // The two connections end by themselves, since setChecked sends toggled only on a change.
    // Ticking curEdit ticks chkSortNameGhaza, which calls setChecked(true) on curEdit, already
    // ticked, and nothing more is sent. Only curEdit is in m_checks, so a stored value reaches the
    // second box through this link.
    connect(curEdit, &QCheckBox::toggled, chkSortNameGhaza, &QCheckBox::setChecked);
    connect(chkSortNameGhaza, &QCheckBox::toggled, curEdit, &QCheckBox::setChecked);

    QFormLayout *shop = frame(texts::kFrameShop, 2, 1);
    // The invoice's letterhead, printed as typed, each at most its column's length.
    const auto headerBox = [&](const char *column, const QString &caption, int most) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(column));
        ui::wordsBox(e, most);
        shop->addRow(caption, e);
        m_header.insert(QString::fromLatin1(column), e);
        m_lockSet << e;
    };
    headerBox("txtMobile", customers::txt::kHeadMobile + QLatin1Char(':'), 20);
    headerBox("NameModir", texts::kAddrOwner, 255);
    headerBox("CodeEqtesadi", texts::kAddrEconomic, 255);
    headerBox("CodePosti", texts::kAddrPostal, 255);
    headerBox("txtAddress", texts::kAddrAddress, 255);
    headerBox("TelAdd", texts::kAddrTel, 50);
    headerBox("Payam1", texts::kAddrMsg1, 100);
    headerBox("Payam2", texts::kAddrMsg2, 100);
    root->addLayout(frames);
}

// Fills the tab from the database and leaves it in browsing state. It also runs after a refused
// save, so lists are emptied before they are filled and anything typed is replaced by what is
// stored.
void OrderSettingsTab::load()
{
    // The users holding the order-taking feature.
    const QVector<OrderTaker> users = OrderChoiceLists::orderTakers(m_session.security());
    GridSet->setRowCount(0);
    // The user pair offers the same users, code beside name.
    cmbSetCode->clear();
    cmdSetName->clear();
    for (const OrderTaker &u : users) {
        const int r = GridSet->rowCount();
        GridSet->insertRow(r);
        GridSet->setItem(r, 0, new QTableWidgetItem(QString::number(u.code)));
        GridSet->setItem(r, 1, new QTableWidgetItem(u.loginName));
        cmbSetCode->addItem(QString::number(u.code));
        cmdSetName->addItem(u.loginName);
    }
    // The first item added to an empty combo becomes current. Without this reset the first user
    // would appear chosen even when no settings are stored.
    cmbSetCode->setCurrentIndex(-1);
    cmdSetName->setCurrentIndex(-1);
    // Taken before the letterhead is read. A change falling between the two then leaves an old
    // stamp beside new text, which a check can notice; the other way round, old text would carry a
    // current stamp.
    m_headerLoaded = OrderSettings::headerVersion(m_session.main());
    const InvoiceHeaderBlock h = InvoiceHeaderBlock::read(m_session.main());
    m_header[lit(u"txtAddress")]->setText(h.address);
    m_header[lit(u"TelAdd")]->setText(h.phone);
    m_header[lit(u"Payam1")]->setText(h.message1);
    m_header[lit(u"Payam2")]->setText(h.message2);
    m_header[lit(u"NameModir")]->setText(h.owner);
    m_header[lit(u"CodePosti")]->setText(h.postalCode);
    m_header[lit(u"CodeEqtesadi")]->setText(h.economicCode);
    m_header[lit(u"txtMobile")]->setText(h.mobile);
    m_rows = OrderSettings::all(m_session.main());
    if (!m_rows.isEmpty())
        showStoredRow(m_rows.first().userCode());
    lockFields(true);
    setToolbar(false);
    // Comes after setToolbar(false), which has just enabled both buttons. With no stored row there
    // is nothing to edit, and only New remains.
    if (m_rows.isEmpty()) {
        m_actions[lit(u"Edit")]->setEnabled(false);
        m_actions[lit(u"Print")]->setEnabled(false);
    }
}

void OrderSettingsTab::addPrinterName(QLineEdit *target)
{
    // Both buttons walk one list of the workstation's printers, one step a press.
    const QStringList printers = print::Printers::current().names();
    // With two printers and the counter at 0, the first press writes the name at 0 and sets 1, the
    // second writes the name at 1 and sets 2, and the third finds 2 >= 2 and is refused. As the
    // counter is shared, pressing one button and then the other gives two successive names.
    const qint64 index = qint64(ui::readBox(txtIndexPrinter));
    if (index >= printers.size()) {
        ui::Messages::refuse(texts::kNoMorePrinters);
        return;
    }
    target->setText(printers.at(int(index)));
    txtIndexPrinter->setText(QString::number(index + 1));
}

void OrderSettingsTab::setServingPlaces(const QStringList &places)
{
    QComboBox *c = m_combos[lit(u"SetServ")];
    // Clearing the combo loses its current text, so the value on show is kept and put back after
    // the refill.
    const QString keep = c->currentText();
    c->clear();
    c->addItems(places);
    ui::showStored(c, keep);
}

// Gives what the combo shows now, which during an edit may be a choice not yet saved.
QString OrderSettingsTab::defaultServingPlace() const
{
    return m_combos[lit(u"SetServ")]->currentText();
}

// Searches m_rows only to learn whether the user has settings; the values come from the database
// again. For an unknown code nothing changes on the screen.
void OrderSettingsTab::showUser(int userCode)
{
    for (const OrderSettingsRow &r : m_rows)
        if (r.userCode() == userCode) {
            showStoredRow(userCode);
            return;
        }
}

void OrderSettingsTab::showStoredRow(int userCode)
{
    // Stamped first, then read: the save checks the row against this.
    m_rowLoaded = OrderSettings::rowVersion(m_session.main(), userCode);
    // Read anew and not taken from m_rows, so that the fields belong to the stamp just taken and
    // not to an earlier read.
    if (const auto stored = OrderSettings::forUser(m_session.main(), userCode))
        showRow(*stored);
}

// Puts a row into every registered widget, stored or fresh alike. It does not touch m_rowLoaded: a
// caller showing a fresh row must reset that stamp itself.
void OrderSettingsTab::showRow(const OrderSettingsRow &row)
{
    // Remembers the code the row had when shown, since cmbSetCode can be changed during an edit. A
    // fresh row sets it too, so a value here does not prove that a stored row exists.
    m_editedCode = row.userCode();
    cmbSetCode->setEditText(row.value(lit(u"R_Code")).toString());
    cmdSetName->setEditText(row.userName());
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        it.value()->setText(row.value(it.key()).toString());
    for (auto it = m_combos.cbegin(); it != m_combos.cend(); ++it) {
        // A stored value outside the list (a weekly period) is shown as it is.
        ui::showStored(it.value(), row.value(it.key()).toString(), ui::Missing::Offered);
    }
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        it.value()->setChecked(row.flag(it.key()));
}

// The counterpart of showRow: the same maps and keys read back into a row, so a widget registered
// in build() needs no further code to be saved. Ticks become 1 or 0.
OrderSettingsRow OrderSettingsTab::shownRow() const
{
    // A code the reader refuses names no user: the save refuses it so.
    const reader::CodeReading code = db::columnCode(lit(u"Res_tblSefareshSet"), lit(u"R_Code"), cmbSetCode->currentText(), texts::kCapSettingsUser);
    OrderSettingsRow row = OrderSettingsRow::fresh(code.ok() ? int(code.value) : 0, cmdSetName->currentText());
    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
        row.values[it.key()] = it.value()->text();
    for (auto it = m_combos.cbegin(); it != m_combos.cend(); ++it)
        row.values[it.key()] = it.value()->currentText();
    for (auto it = m_checks.cbegin(); it != m_checks.cend(); ++it)
        row.values[it.key()] = it.value()->isChecked() ? 1 : 0;
    return row;
}

void OrderSettingsTab::lockFields(bool locked)
{
    for (QWidget *w : m_lockSet)
        w->setEnabled(!locked);
}

// New, Edit and Print are open while browsing, Update and Undo while an entry is pending; the two
// groups are never enabled together here.
void OrderSettingsTab::setToolbar(bool pending)
{
    m_actions[lit(u"New")]->setEnabled(!pending);
    m_actions[lit(u"Edit")]->setEnabled(!pending);
    m_actions[lit(u"Print")]->setEnabled(!pending);
    m_actions[lit(u"Update")]->setEnabled(pending);
    m_actions[lit(u"Undo")]->setEnabled(pending);
}

void OrderSettingsTab::pressNew()
{
    showRow(OrderSettingsRow::fresh(0, QString()));
    // Without a stamp, and with m_new set, pressUpdate inserts. A stamp left from the row shown
    // before would belong to another user.
    m_rowLoaded.reset();
    // showRow has just written the fresh row's code into the box; it is emptied so that the user
    // enters one.
    cmbSetCode->setEditText(QString());
    m_new = true;
    m_edit = false;
    setToolbar(true);
    lockFields(false);
}

// Keeps the m_editedCode and m_rowLoaded of the row on show, which is what makes the next save an
// update of that row.
void OrderSettingsTab::pressEdit()
{
    m_edit = true;
    setToolbar(true);
    lockFields(false);
}

// Shows the stored settings of the chosen user, or opens a new entry when there are none. While
// something is pending the click is ignored, so typed values are not overwritten.
void OrderSettingsTab::chooseUserRow(int row)
{
    if (isPending() || row < 0 || row >= GridSet->rowCount())
        return;
    const int code = GridSet->item(row, 0)->text().toInt(); // the hidden cell holds a stored user code; the list is not editable
    const QString name = GridSet->item(row, 1)->text();
    for (const OrderSettingsRow &r : m_rows)
        if (r.userCode() == code) {
            showStoredRow(code);
            return;
        }
    // A user without settings: a new row is started for them.
    showRow(OrderSettingsRow::fresh(code, name));
    m_rowLoaded.reset();
    m_new = true;
    setToolbar(true);
    lockFields(false);
}

void OrderSettingsTab::pressUpdate()
{
    // Everything is collected and checked before any write. A failed check leaves the tab pending
    // with its fields intact and moves the focus to the box of the faulty column.
    const OrderSettingsRow row = shownRow();
    if (const auto problem = OrderSettings::check(row)) {
        ui::Messages::warning(problem->message);
        for (QLineEdit *e : m_texts)
            if (m_texts.key(e) == problem->column)
                e->setFocus();
        // value() gives null for a column that is no combo, where operator[] would add an empty
        // entry to the map.
        if (QComboBox *c = m_combos.value(problem->column))
            c->setFocus();
        return;
    }
    InvoiceHeaderBlock h;
    h.address = m_header[lit(u"txtAddress")]->text();
    h.phone = m_header[lit(u"TelAdd")]->text();
    h.message1 = m_header[lit(u"Payam1")]->text();
    h.message2 = m_header[lit(u"Payam2")]->text();
    h.owner = m_header[lit(u"NameModir")]->text();
    h.postalCode = m_header[lit(u"CodePosti")]->text();
    h.economicCode = m_header[lit(u"CodeEqtesadi")]->text();
    h.mobile = m_header[lit(u"txtMobile")]->text();
    // If user 7 is edited and the code box changed to 9, the update gets 7 as the row to find and
    // a row carrying 9 as the new content. After New, m_new is true and the row is inserted. The
    // returned version replaces m_headerLoaded, so a second save is compared with the letterhead
    // this one left.
    const bool saved = ui::RecordController::writeShown(
        [&] {
            // An edit writes over the row as shown; without a stored row shown
            // the save is of a new one.
            m_headerLoaded = !m_new && m_editedCode && m_rowLoaded
                ? OrderSettings::update(m_session, *m_rowLoaded, db::shownVersion(m_headerLoaded), *m_editedCode, row, h)
                : OrderSettings::insert(m_session, db::shownVersion(m_headerLoaded), row, h);
        },
        [&] { showStoredAfterRefusal(); }, ui::RecordController::ChangedElsewhere::Tell);
    if (!saved)
        return;
    // Read again before showUser, which finds only users in m_rows and would miss one just
    // inserted. Showing the row also renews its stamp for the next edit.
    m_rows = OrderSettings::all(m_session.main());
    showUser(row.userCode());
    m_new = m_edit = false;
    setToolbar(false);
    lockFields(true);
}

void OrderSettingsTab::showStoredAfterRefusal()
{
    // Must be taken first: the flags are cleared next, and load() shows the first stored row,
    // which overwrites m_editedCode. A refused new entry has no stored row to return to, so the
    // first one stays on show.
    const std::optional<int> was = m_new ? std::nullopt : m_editedCode;
    m_new = m_edit = false;
    load();
    if (was)
        showUser(*was);
}

void OrderSettingsTab::pressUndo()
{
    if (!ui::Messages::question(texts::kAskUndo))
        return;
    m_rows = OrderSettings::all(m_session.main());
    // Kept before the first row is shown, as that replaces m_editedCode. If this user's row no
    // longer exists, showUser finds nothing and the first row remains.
    const std::optional<int> was = m_editedCode;
    if (!m_rows.isEmpty())
        showStoredRow(m_rows.first().userCode());
    // Tests m_new before it is cleared below: the code kept from a new entry is not that of a
    // stored row being edited.
    if (was && !m_new)
        showUser(*was);
    m_new = m_edit = false;
    setToolbar(false);
    lockFields(true);
}

// Runs on Enter in the code box and puts the person's last name beside it. Setting text this way
// does not send returnPressed, so the lookup by name is not started in turn.
void OrderSettingsTab::lookUpPersonByCode()
{
    const QString t = cmbSetCode->currentText();
    if (t.isEmpty())
        return;
    const auto person = cash::Personnel(m_session).byCode(double(ui::readCodeBox(cmbSetCode->lineEdit())));
    if (!person) {
        ui::Messages::warning(texts::kWrongCashBox);
        cmbSetCode->setFocus();
        return;
    }
    cmdSetName->setEditText(person->lastName);
    cmdSetName->setFocus();
}

// The reverse lookup, from last name to code. When a person is found the focus moves on to the
// first settings field; otherwise it returns to the name for correction.
void OrderSettingsTab::lookUpPersonByName()
{
    const QString t = cmdSetName->currentText();
    if (t.isEmpty())
        return;
    const auto person = cash::Personnel(m_session).byLastName(t);
    if (!person) {
        ui::Messages::warning(texts::kWrongCashBox);
        cmdSetName->setFocus();
        return;
    }
    cmbSetCode->setEditText(person->codeText);
    m_texts[lit(u"SetStartNum")]->setFocus();
}

} // namespace tarvelo::orders::classic
