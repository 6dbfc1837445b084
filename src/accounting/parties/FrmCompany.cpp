/*
 * Shows, enters, edits and deletes the parties of Res_Company, with institutions and persons on
 * two tabs and a second page of boxes common to both. m_browse holds the active parties of the
 * current tab, m_current is the place of the shown one and m_currentId its id. Callers set
 * m_currentId and then call FillGrid, which fills the list, finds the party again and has RsToText
 * put it in the boxes. setState moves the screen between Empty, Browse and Entry and switches the
 * commands to suit. When opened to pick a party, it leaves the chosen id and name as properties.
 */
#include "accounting/parties/FrmCompany.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/db/DbTexts.h"
#include "accounting/parties/PartyTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/core/Twips.h"
#include "common/ui/Guard.h"
#include "common/ui/Grid.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarvelo::accounting::parties {

namespace {

// What a write carries of the shown record: the version it was read at. A
// record shown without one is gone: it is opened again.
template <typename T>
T *named(T *w, const char *name)
{
    // Returns the widget it named, so that creating, naming and storing it fit in one expression.
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLineEdit *box(QWidget *parent, const char *name) { return named(new QLineEdit(parent), name); }

QComboBox *combo(QWidget *parent, const char *name, const QStringList &items)
{
    // Filling an empty combo box selects its first item, so the index is set back to -1; otherwise
    // a new party would start with a kind or gender nobody chose. Being editable, it also takes
    // words outside the list.
    auto *c = named(new QComboBox(parent), name);
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentIndex(-1);
    return c;
}

const QString kLabel = QStringLiteral(" Toolbar7_ButtonClick ");
} // namespace

// The order matters: the pages create the boxes, then the input rules and signals are attached to
// them, and the first load comes last because it fills the lists and sets the commands.
FrmCompany::FrmCompany(Session &session, int pickRequest, QWidget *parent)
    : QDialog(parent), m_session(session), m_pickRequest(pickRequest)
{
    setObjectName(QStringLiteral("FrmCompany"));
    setWindowTitle(txt::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);

    auto *bars = new QHBoxLayout;
    Toolbar7 = named(new QToolBar(this), "Toolbar7");
    // The first word of each pair is the action's key: setState finds the action by it and
    // runToolbar chooses the command by it, so the three places must agree. The caption is only
    // shown.
    const std::pair<const char *, QString> keys[] = {{"Del", txt::kDelete},  {"Undo", txt::kUndo}, {"Prev", txt::kPrev},
                                                     {"Next", txt::kNext},   {"Update", txt::kSave}, {"Edit", txt::kEdit},
                                                     {"New", txt::kNew}};
    for (const auto &[key, caption] : keys) {
        QAction *a = Toolbar7->addAction(caption);
        a->setObjectName(QString::fromLatin1(key));
        // The handler keeps its own copy of the key, since it runs long after this loop has ended.
        const QString k = QString::fromLatin1(key);
        connect(a, &QAction::triggered, this, [this, k] { runToolbar(k); });
    }
    Toolbar2 = named(new QToolBar(this), "Toolbar2");
    QAction *exit = Toolbar2->addAction(txt::kExit);
    exit->setObjectName(QStringLiteral("Exit"));
    // Through the close box's way out, which asks first while a party is entered.
    connect(exit, &QAction::triggered, this, &QWidget::close);
    // Pairs the question whether an entry is open with the way to give it up. doUndo asks the user
    // and leaves the state at Entry when the answer is no.
    ui::guardByUndo(this, {{[this] { return m_state == State::Entry; }, [this] { doUndo(); }}});
    bars->addWidget(Toolbar7);
    bars->addStretch();
    bars->addWidget(Toolbar2);
    layout->addLayout(bars);

    SSTab1 = named(new QTabWidget(this), "SSTab1");
    auto *general = new QWidget(SSTab1);
    auto *generalLayout = new QVBoxLayout(general);
    SSTab2 = named(new QTabWidget(general), "SSTab2");
    // Institutions must be tab 0 and persons tab 1: personsTab and the opening below count on
    // these places.
    SSTab2->addTab(buildInstitutions(), txt::kTabInstitutions);
    SSTab2->addTab(buildPersons(), txt::kTabPersons);
    generalLayout->addWidget(SSTab2);
    cmdSelect = named(new QPushButton(txt::kSelect, general), "cmdSelect");
    generalLayout->addWidget(cmdSelect);
    SSTab1->addTab(general, txt::kPageGeneral);
    SSTab1->addTab(buildMore(), txt::kPageMore);
    layout->addWidget(SSTab1);

    ui::codeBox(txtTelephon);
    // Every other box holds words as long as the party's column.
    const std::pair<QLineEdit *, const char *> words[] = {
        {txtOnvan, "Title"},         {txtName, "CompanyName"},        {txtKodEgtesadi, "CodeEkhtesadi"},
        {txtOnvanLatyn, "ExclsiveName"}, {txtNameLatyn, "TitleE"},     {txtNameEkhtesari, "CompanyNameE"},
        {txtAddress, "Address"},     {txtCodPost, "CodePost"},        {txtPostBox, "PostBox"},
        {txtMobiel, "Mobeil"},       {txtFax, "Fax"},                 {txtModem, "Modem"},
        {txtEmail, "Email"},         {txtAddresEmail, "AddressE"},    {txtAshkhasOnvan, "Title"},
        {txtAshkhasFName, "FirstName"}, {txtAshkhasLName, "LastName"}, {txtAshkhasFatherName, "FatherName"},
        {txtAshkhasIdNumber, "IDNumber"}, {txtAshkhasCodeMelli, "CodeMelli"}};
    // The limits are read from the table's columns, so the boxes follow the schema. Title appears
    // twice because each tab has its own title box for that one column.
    for (const auto &[box, column] : words)
        ui::wordsBox(box, db::textLength(QStringLiteral("Res_Company"), QString::fromLatin1(column)));
    ui::wordsBox(cmbNoa, db::textLength(QStringLiteral("Res_Company"), QStringLiteral("TypeCompany")));
    ui::wordsBox(cmbAshkhasGender, db::textLength(QStringLiteral("Res_Company"), QStringLiteral("Gender")));
    // Search words are not stored, so the two search boxes have no column length to keep to.
    ui::wordsBox(txtSearch);
    ui::wordsBox(txtAshkhasSearch);
    ui::codeBox(txtCodeJoze); // a floating account's code
    ui::amountBox(txtEtebarOut, PartyService::creditField(txt::kCreditOut));
    ui::amountBox(txtEtebarIn, PartyService::creditField(txt::kCreditIn));
    txtCodeJoze->setReadOnly(true); // filled only by the offer or the picker
    calendar::attachDateCheck(txtAshkhasBDate);
    ui::selectAllOnFocus(this);
    ui::enterMovesNext(this);
    // Enter in the last box of the first page opens the second.
    txtNameEkhtesari->installEventFilter(this);

    connect(SSTab2, &QTabWidget::currentChanged, this, [this] { ui::guarded(QStringLiteral(" SSTab2_Click "), [this] { tabChanged(); }); });
    // The party shown follows each list's current row; one being entered keeps its row.
    for (QTableWidget *grid : {Grid, GridAshkhas})
        ui::followCurrentRow(
            grid, [this](int) { ui::guarded(QStringLiteral(" Grid_Click "), [this] { gridClicked(); }); }, [this] { return m_state != State::Entry; });
    // The list is searched again at each change of the text, also when cmdFilter_Click empties the
    // box.
    connect(txtSearch, &QLineEdit::textChanged, this,
            [this] { ui::guarded(QStringLiteral(" "), [this] { FillGrid(PartyService(m_session).searchInstitutions(txtSearch->text())); }); });
    connect(cmdFilter, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdFilter_Click "), [this] { cmdFilter_Click(); }); });
    connect(cmdAshkhasFilter, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdAshkhasFilter_Click(); }); });
    connect(cmdAshkhasFilterUndo, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdAshkhasFilterUndo_Click "), [this] { cmdAshkhasFilterUndo_Click(); }); });
    connect(cmdCodeView, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdCodeView_Click "), [this] { cmdCodeView_Click(); }); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdSelect_Click "), [this] { cmdSelect_Click(); }); });

    // Opening: the persons' tab with the active persons by last name.
    ui::guarded(QStringLiteral(" Form_Load "), [this] {
        SSTab1->setCurrentIndex(0);
        // The tab is switched silently and tabChanged called once by hand; with the signal live,
        // the switch would already have loaded the list and it would be read twice.
        const QSignalBlocker block(SSTab2);
        SSTab2->setCurrentIndex(1);
        tabChanged();
    });
    // A request of 0 means the screen was opened for its own sake, so there is no caller to pick
    // for.
    cmdSelect->setVisible(m_pickRequest != 0);
    resize(1000, 600);
}

bool FrmCompany::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtNameEkhtesari && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The page is turned first, so that the address box is on view when it takes the
            // focus.
            SSTab1->setCurrentIndex(1);
            txtAddress->setFocus();
            // Ends the key here. Passed on, Enter could reach the dialog, where it presses the
            // default button.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The page is made without a parent; addTab takes it over and with it everything built on it.
QWidget *FrmCompany::buildInstitutions()
{
    auto *page = new QWidget;
    // The boxes beside the list, not under it: the list keeps its rows on a
    // 768-pixel screen.
    auto *side = new QHBoxLayout(page);
    auto *boxes = new QVBoxLayout;
    auto *v = new QVBoxLayout;
    // The boxes and the list share the width 2 to 3, so of 1000 pixels the list gets about 600.
    side->addLayout(boxes, 2);
    side->addLayout(v, 3);
    Grid = named(new QTableWidget(page), "Grid");
    v->addWidget(Grid, 1);
    Frame2 = named(new QGroupBox(page), "Frame2");
    auto *search = new QHBoxLayout(Frame2);
    search->addWidget(new QLabel(txt::kSearch, Frame2));
    txtSearch = box(Frame2, "txtSearch");
    search->addWidget(txtSearch);
    search->addWidget(new QLabel(txt::kSortedByName, Frame2));
    cmdFilter = named(new QPushButton(QStringLiteral("×"), Frame2), "cmdFilter");
    search->addWidget(cmdFilter);
    v->addWidget(Frame2);
    auto *form = new QFormLayout;
    txtOnvan = box(page, "txtOnvan");
    txtName = box(page, "txtName");
    cmbNoa = combo(page, "cmbNoa", txt::kKinds);
    txtKodEgtesadi = box(page, "txtKodEgtesadi");
    txtOnvanLatyn = box(page, "txtOnvanLatyn");
    txtNameLatyn = box(page, "txtNameLatyn");
    txtNameEkhtesari = box(page, "txtNameEkhtesari");
    chkRaked = named(new QCheckBox(txt::kInactive, page), "chkRaked");
    form->addRow(txt::kTitle, txtOnvan);
    form->addRow(txt::kName, txtName);
    form->addRow(txt::kHeadKind, cmbNoa);
    form->addRow(txt::kEconomicCode, txtKodEgtesadi);
    form->addRow(txt::kLatinFrame + QStringLiteral(": ") + txt::kTitle, txtOnvanLatyn);
    form->addRow(txt::kLatinFrame + QStringLiteral(": ") + txt::kName, txtNameLatyn);
    form->addRow(txt::kShortName, txtNameEkhtesari);
    form->addRow(chkRaked);
    boxes->addLayout(form);
    Command2 = named(new QPushButton(txt::kReport, page), "Command2");
    Command2->setEnabled(false); // no report stands behind it
    boxes->addWidget(Command2);
    boxes->addStretch(1);
    return page;
}

// The persons' page, arranged like the institutions' one. Its search runs on a button and not
// while typing, because it also takes a column and a sort order.
QWidget *FrmCompany::buildPersons()
{
    auto *page = new QWidget;
    auto *side = new QHBoxLayout(page);
    auto *boxes = new QVBoxLayout;
    auto *v = new QVBoxLayout;
    side->addLayout(boxes, 2);
    side->addLayout(v, 3);
    GridAshkhas = named(new QTableWidget(page), "GridAshkhas");
    ui::keepRowsInView(GridAshkhas);
    v->addWidget(GridAshkhas, 1);
    Frame4 = named(new QGroupBox(page), "Frame4");
    auto *filter = new QHBoxLayout(Frame4);
    filter->addWidget(new QLabel(txt::kFilterBy, Frame4));
    cmbAshkhasSearch = named(new QComboBox(Frame4), "cmbAshkhasSearch");
    cmbAshkhasSearch->addItems(txt::kFilterColumns); // only its six entries
    // Both choices start at the last name, so typing a word and pressing the button is enough.
    cmbAshkhasSearch->setCurrentText(txt::kLastName);
    filter->addWidget(cmbAshkhasSearch);
    filter->addWidget(new QLabel(txt::kSortBy, Frame4));
    cmbAshkhasSort = named(new QComboBox(Frame4), "cmbAshkhasSort");
    cmbAshkhasSort->addItems(txt::kSortColumns);
    cmbAshkhasSort->setCurrentText(txt::kLastName);
    filter->addWidget(cmbAshkhasSort);
    txtAshkhasSearch = box(Frame4, "txtAshkhasSearch");
    filter->addWidget(txtAshkhasSearch);
    cmdAshkhasFilter = named(new QPushButton(txt::kFilterBy, Frame4), "cmdAshkhasFilter");
    cmdAshkhasFilterUndo = named(new QPushButton(QStringLiteral("×"), Frame4), "cmdAshkhasFilterUndo");
    // Shown only while a filter is applied: the filter button and this one take each other's place
    // in the two click handlers.
    cmdAshkhasFilterUndo->hide();
    filter->addWidget(cmdAshkhasFilter);
    filter->addWidget(cmdAshkhasFilterUndo);
    v->addWidget(Frame4);
    auto *form = new QFormLayout;
    txtAshkhasOnvan = box(page, "txtAshkhasOnvan");
    txtAshkhasFName = box(page, "txtAshkhasFName");
    txtAshkhasLName = box(page, "txtAshkhasLName");
    txtAshkhasFatherName = box(page, "txtAshkhasFatherName");
    txtAshkhasIdNumber = box(page, "txtAshkhasIdNumber");
    txtAshkhasCodeMelli = box(page, "txtAshkhasCodeMelli");
    txtAshkhasBDate = box(page, "txtAshkhasBDate");
    cmbAshkhasGender = combo(page, "cmbAshkhasGender", txt::kGenders);
    chkAshkhasRaked = named(new QCheckBox(txt::kInactive, page), "chkAshkhasRaked");
    form->addRow(txt::kTitle, txtAshkhasOnvan);
    form->addRow(txt::kName, txtAshkhasFName);
    form->addRow(txt::kLastName, txtAshkhasLName);
    form->addRow(txt::kFatherName, txtAshkhasFatherName);
    form->addRow(txt::kIdNumber, txtAshkhasIdNumber);
    form->addRow(txt::kNationalCode, txtAshkhasCodeMelli);
    form->addRow(txt::kBirthDate, txtAshkhasBDate);
    form->addRow(txt::kGender, cmbAshkhasGender);
    form->addRow(chkAshkhasRaked);
    boxes->addLayout(form);
    boxes->addStretch(1);
    return page;
}

// One set of boxes serves both kinds of party; RsToText fills it for whichever tab's party is
// shown.
QWidget *FrmCompany::buildMore()
{
    auto *page = named(new QGroupBox, "SSFrame1");
    auto *form = new QFormLayout(page);
    txtAddress = box(page, "txtAddress");
    txtCodPost = box(page, "txtCodPost");
    txtPostBox = box(page, "txtPostBox");
    txtTelephon = box(page, "txtTelephon");
    txtMobiel = box(page, "txtMobiel");
    txtFax = box(page, "txtFax");
    txtModem = box(page, "txtModem");
    txtEmail = box(page, "txtEmail");
    txtAddresEmail = box(page, "txtAddresEmail");
    txtCodeJoze = box(page, "txtCodeJoze");
    cmdCodeView = named(new QPushButton(QStringLiteral("..."), page), "cmdCodeView");
    lblDescCodeJoze = named(new QLabel(page), "lblDescCodeJoze");
    txtEtebarOut = box(page, "txtEtebarOut");
    txtEtebarIn = box(page, "txtEtebarIn");
    form->addRow(txt::kAddress, txtAddress);
    form->addRow(txt::kPostCode, txtCodPost);
    form->addRow(txt::kPostBox, txtPostBox);
    form->addRow(txt::kPhone, txtTelephon);
    form->addRow(txt::kMobile, txtMobiel);
    form->addRow(txt::kFax, txtFax);
    form->addRow(txt::kModem, txtModem);
    form->addRow(txt::kEmail, txtEmail);
    form->addRow(txt::kWebSite, txtAddresEmail);
    auto *code = new QHBoxLayout;
    code->addWidget(txtCodeJoze);
    code->addWidget(cmdCodeView);
    code->addWidget(lblDescCodeJoze, 1);
    form->addRow(txt::kFloatingCode, code);
    form->addRow(txt::kCreditOut + QStringLiteral(" (") + txt::kRial + QStringLiteral(")"), txtEtebarOut);
    form->addRow(txt::kCreditIn + QStringLiteral(" (") + txt::kRial + QStringLiteral(")"), txtEtebarIn);
    return page;
}

// The one place that tells which kind is at work; lists, boxes, captions and the saved kind follow
// from it.
bool FrmCompany::personsTab() const { return SSTab2->currentIndex() == 1; }

// Gives a copy, so a caller still holds the party after m_browse has been read again. An index of
// -1 or beyond the list gives nothing.
std::optional<Party> FrmCompany::currentParty() const
{
    if (m_current < 0 || m_current >= m_browse.size())
        return std::nullopt;
    return m_browse[m_current];
}

// LockObject and ClearObject both work from this list, so a new entry box must be added here or it
// would stay open while browsing and keep the last party's text. The code picker's button is in it
// to be locked; clearing passes it by.
QList<QWidget *> FrmCompany::entryFields() const
{
    return {txtOnvan, txtName, cmbNoa, txtKodEgtesadi, txtOnvanLatyn, txtNameLatyn, txtNameEkhtesari, txtAddress, txtCodPost,
            txtPostBox, txtTelephon, txtMobiel, txtFax, txtModem, txtEmail, txtAddresEmail, txtCodeJoze, txtEtebarOut,
            txtEtebarIn, cmdCodeView, txtAshkhasOnvan, txtAshkhasFName, txtAshkhasLName, txtAshkhasFatherName,
            txtAshkhasIdNumber, txtAshkhasCodeMelli, txtAshkhasBDate, cmbAshkhasGender, chkAshkhasRaked, chkRaked};
}

void FrmCompany::LockObject(bool locked)
{
    for (QWidget *w : entryFields())
        w->setEnabled(!locked);
}

void FrmCompany::ClearObject()
{
    for (QWidget *w : entryFields()) {
        // An editable combo box can hold typed words while its index is already -1. Setting the
        // index then changes nothing, so its text is emptied as well.
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        else if (auto *c = qobject_cast<QComboBox *>(w))
            c->setCurrentIndex(-1), c->setEditText(QString());
        else if (auto *k = qobject_cast<QCheckBox *>(w))
            k->setChecked(false);
    }
    // The label is no entry field, so the loop above does not reach it.
    lblDescCodeJoze->clear();
}

// Sets the state and what may be pressed in it. Leaving Entry also locks the boxes and drops the
// adding and editing marks, so a caller must read those marks before it calls this. Entering it
// does not open the boxes: doNew and doEdit do that afterwards.
void FrmCompany::setState(State state)
{
    m_state = state;
    const auto on = [this](const char *key, bool enabled) {
        for (QAction *a : Toolbar7->actions())
            if (a->objectName() == QLatin1String(key))
                a->setEnabled(enabled);
    };
    const bool browse = state == State::Browse, entry = state == State::Entry;
    // A user who may only look is offered no command that writes.
    const PartyService parties(m_session);
    on("Del", browse && parties.mayRemove());
    on("Undo", entry);
    on("Prev", browse);
    on("Next", browse);
    on("Update", entry);
    on("Edit", browse && parties.maySave());
    // Offered in the Empty state too, where it is the way to enter the first party.
    on("New", !entry && parties.maySave());
    // During an entry the other tab is closed, because entryFromBoxes takes the party's kind from
    // the tab that is open.
    for (int t = 0; t < 2; ++t)
        SSTab2->setTabEnabled(t, !entry || t == SSTab2->currentIndex());
    cmdAshkhasFilter->setEnabled(!entry);
    // No pick while a party is being entered.
    cmdSelect->setEnabled(!entry);
    if (!entry) {
        m_adding = m_editing = false;
        LockObject(true);
    }
    if (state == State::Empty)
        ClearObject();
}

void FrmCompany::tabChanged()
{
    // Runs at opening and at each change of tab; the browse list is replaced by the other kind's
    // parties.
    m_browse = PartyService(m_session).active(personsTab());
    if (m_browse.isEmpty()) {
        m_current = -1;
        FillGrid({});
        setState(State::Empty);
        return;
    }
    // Set before FillGrid, which looks for this id to decide which party is shown.
    m_currentId = m_browse.first().id;
    FillGrid(m_browse);
    setState(State::Browse);
}

// Fills the current tab's list with `rows`, which may be a search result, and then shows the party
// named by m_currentId. m_browse is read afresh and may hold more parties than the list, so Prev
// and Next also reach those a search left out.
void FrmCompany::FillGrid(const QVector<Party> &rows)
{
    QTableWidget *grid = personsTab() ? GridAshkhas : Grid;
    // Emptying and refilling the table moves its current row; without the block each move could be
    // taken for a click and change the shown party halfway through.
    const QSignalBlocker block(grid);
    // Takes the headings away too, so they are set again below, even for an empty list.
    grid->clear();
    const bool persons = personsTab();
    const QVector<QPair<QString, int>> columns = persons
        ? QVector<QPair<QString, int>>{{txt::kHeadCode, 500}, {txt::kTitle, 1500}, {txt::kName, 1900}, {txt::kLastName, 2000}, {txt::kGender, 800}}
        : QVector<QPair<QString, int>>{{txt::kHeadCode, 500}, {txt::kTitle, 1500}, {txt::kHeadInstitution, 3000}, {txt::kHeadKind, 1500}};
    grid->setColumnCount(int(columns.size()));
    grid->setRowCount(int(rows.size()));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList headings;
    for (int c = 0; c < columns.size(); ++c) {
        headings << columns[c].first;
        // The widths are in twips, 1440 to the inch: at 96 dots per inch a column of 500 becomes
        // about 33 pixels.
        grid->setColumnWidth(c, twipsToPixels(columns[c].second, logicalDpiX()));
    }
    grid->setHorizontalHeaderLabels(headings);
    for (int r = 0; r < rows.size(); ++r) {
        const Party &p = rows[r];
        // The id must stay in the first column: gridClicked and RsToText read it from there to
        // match a row with a party.
        const QStringList cells = persons ? QStringList{QString::number(p.id), p.title, p.firstName, p.lastName, p.gender}
                                          : QStringList{QString::number(p.id), p.title, p.companyName, p.typeCompany};
        for (int c = 0; c < cells.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // With no rows the browse list, the shown party and the boxes also stay as they are, so a
    // search without a match does not lose the user's place.
    if (rows.isEmpty())
        return; // the count caption keeps its text
    (persons ? Frame4 : Frame2)->setTitle(txt::kCountStart + QString::number(rows.size()) + txt::kCountEnd);
    // The browse list stays every active party of the kind, in name order.
    const int previous = m_current;
    // Read again so that the boxes and the version taken from it are those now stored.
    m_browse = PartyService(m_session).active(persons);
    m_current = -1;
    for (int i = 0; i < m_browse.size(); ++i)
        if (m_browse[i].id == m_currentId)
            m_current = i;
    // Keeping the old place shows the party that followed the lost one. If the last of five at
    // index 4 went, clamping to the four left gives index 3.
    if (m_current < 0 && !m_browse.isEmpty()) {
        // The shown party left the list (saved inactive): show the next active one.
        m_current = std::clamp(previous, 0, int(m_browse.size()) - 1);
        m_currentId = m_browse[m_current].id;
    }
    RsToText();
}

// Puts the current party in the boxes of both tabs, marks its row, and takes the version that the
// next edit or delete is checked against.
void FrmCompany::RsToText()
{
    // The party as the list showed it, with the version the list read: a
    // change another workstation made since refuses the edit or delete.
    m_stamp = m_current >= 0 && m_current < m_browse.size() ? m_browse[m_current].version : std::nullopt;
    const auto party = currentParty();
    // The party shown is its list's current row; none where a search left it out.
    QTableWidget *grid = personsTab() ? GridAshkhas : Grid;
    // Stays -1 when there is no party or its id is in no row; the loop stops at the first match.
    int listed = -1;
    for (int r = 0; party && r < grid->rowCount() && listed < 0; ++r)
        if (grid->item(r, 0) && grid->item(r, 0)->text().toLongLong() == party->id)
            listed = r;
    // Done before the early return, so that the mark also goes when there is no party to show.
    ui::highlightRow(grid, listed);
    if (!party)
        return;
    const Party &p = *party;
    txtOnvan->setText(p.title);
    txtAshkhasOnvan->setText(p.title);
    txtName->setText(p.companyName);
    // Set as text and not by index, since a stored kind need not be among the listed ones.
    cmbNoa->setEditText(p.typeCompany);
    txtKodEgtesadi->setText(p.economicCode);
    txtOnvanLatyn->setText(p.latinTitle);
    txtNameLatyn->setText(p.latinName);
    txtNameEkhtesari->setText(p.shortName);
    txtAddress->setText(p.address);
    txtCodPost->setText(p.postCode);
    txtPostBox->setText(p.postBox);
    txtTelephon->setText(p.phone);
    txtMobiel->setText(p.mobile);
    txtFax->setText(p.fax);
    txtModem->setText(p.modem);
    txtEmail->setText(p.email);
    txtAddresEmail->setText(p.webSite);
    txtCodeJoze->setText(p.floatingCode);
    lblDescCodeJoze->setText(p.floatingDescription);
    txtEtebarOut->setText(QString::number(p.creditOut));
    txtEtebarIn->setText(QString::number(p.creditIn));
    txtAshkhasFName->setText(p.firstName);
    txtAshkhasLName->setText(p.lastName);
    txtAshkhasFatherName->setText(p.fatherName);
    txtAshkhasIdNumber->setText(p.idNumber);
    txtAshkhasCodeMelli->setText(p.nationalCode);
    txtAshkhasBDate->setText(p.birthDate);
    cmbAshkhasGender->setEditText(p.gender);
    chkRaked->setChecked(p.inactive);
    chkAshkhasRaked->setChecked(p.inactive);
    // The caption names the kind and the party; for an institution the name is read back from the
    // box just filled.
    setWindowTitle(personsTab() ? txt::kCaptionPersons + txt::kCaptionSeparator + p.firstName + QLatin1Char(' ') + p.lastName
                                : txt::kCaptionInstitutions + txt::kCaptionSeparator + txtName->text());
}

void FrmCompany::gridClicked()
{
    if (m_state == State::Entry)
        return;
    QTableWidget *grid = personsTab() ? GridAshkhas : Grid;
    const int row = grid->currentRow();
    if (row < 0 || !grid->item(row, 0))
        return;
    const qint64 id = grid->item(row, 0)->text().toLongLong(); // the id the list was filled with; it takes no typing
    // The row number is no index into m_browse: a search or another sort order puts other parties
    // on the same rows. The party is found by its id, and an id not in m_browse changes nothing.
    for (int i = 0; i < m_browse.size(); ++i)
        if (m_browse[i].id == id) {
            m_current = i;
            m_currentId = id;
            RsToText();
            return;
        }
}

// Carries each toolbar command under one guard and label. A key that matches no branch does
// nothing.
void FrmCompany::runToolbar(const QString &key)
{
    ui::guarded(kLabel, [&] {
        if (key == QLatin1String("New"))
            doNew();
        else if (key == QLatin1String("Edit"))
            doEdit();
        else if (key == QLatin1String("Update"))
            doSave();
        else if (key == QLatin1String("Undo"))
            doUndo();
        else if (key == QLatin1String("Del"))
            doDelete();
        else if (key == QLatin1String("Next"))
            step(1);
        else if (key == QLatin1String("Prev"))
            step(-1);
    });
}

void FrmCompany::doNew()
{
    m_editing = false;
    m_adding = true;
    // setState comes first because it leaves the boxes as they were; they are then opened and
    // emptied. m_currentId is untouched until the entry is saved or given up.
    setState(State::Entry);
    LockObject(false);
    ClearObject();
    (personsTab() ? txtAshkhasOnvan : txtOnvan)->setFocus();
}

void FrmCompany::doEdit()
{
    if (!currentParty())
        return;
    m_editing = true;
    m_adding = false;
    setState(State::Entry);
    // The boxes keep the party RsToText put there, so the edit starts from the values shown.
    LockObject(false);
}

// Collects the boxes of both tabs, not just the open one. On an edit the hidden tab's boxes still
// hold what RsToText put there, so those columns keep their values.
PartyEntry FrmCompany::entryFromBoxes() const
{
    PartyEntry e;
    Party &p = e.party;
    p.person = personsTab();
    // Title and the inactive mark have a box on each tab; the party's kind decides which one
    // counts.
    p.title = p.person ? txtAshkhasOnvan->text() : txtOnvan->text();
    p.companyName = txtName->text();
    p.typeCompany = cmbNoa->currentText();
    p.economicCode = txtKodEgtesadi->text();
    p.latinTitle = txtOnvanLatyn->text();
    p.latinName = txtNameLatyn->text();
    p.shortName = txtNameEkhtesari->text();
    p.address = txtAddress->text();
    p.postCode = txtCodPost->text();
    p.postBox = txtPostBox->text();
    p.phone = txtTelephon->text();
    p.mobile = txtMobiel->text();
    p.fax = txtFax->text();
    p.modem = txtModem->text();
    p.email = txtEmail->text();
    p.webSite = txtAddresEmail->text();
    p.floatingCode = txtCodeJoze->text();
    p.floatingDescription = lblDescCodeJoze->text();
    p.firstName = txtAshkhasFName->text();
    p.lastName = txtAshkhasLName->text();
    p.fatherName = txtAshkhasFatherName->text();
    p.idNumber = txtAshkhasIdNumber->text();
    p.nationalCode = txtAshkhasCodeMelli->text();
    p.birthDate = txtAshkhasBDate->text();
    p.gender = cmbAshkhasGender->currentText();
    p.inactive = (p.person ? chkAshkhasRaked : chkRaked)->isChecked();
    // The credits are handed over as typed; the numbers are made by the service, not here.
    e.creditOutText = txtEtebarOut->text();
    e.creditInText = txtEtebarIn->text();
    return e;
}

void FrmCompany::doSave()
{
    const PartyEntry entry = entryFromBoxes();
    // A refusal returns before any change of state, so the entry stays open with what was typed
    // and the focus goes to the name box.
    if (const QString refusal = PartyService::validate(entry); !refusal.isEmpty()) {
        ui::Messages::refuse(refusal);
        (entry.party.person ? txtAshkhasLName : txtName)->setFocus();
        return;
    }
    for (QLineEdit *credit : {txtEtebarIn, txtEtebarOut})
        if (credit->text().isEmpty())
            credit->setText(QStringLiteral("0"));
    const PartyService parties(m_session);
    // The marks are read here, before setState at the end clears them.
    if (m_editing) {
        if (const auto p = currentParty()) {
            m_currentId = p->id;
            // The write carries the version taken when the party was shown; showStored is handed
            // along as the way to show the party as it is stored.
            ui::RecordController::writeShown([&] { parties.update(p->id, entry, db::shownVersion(m_stamp)); },
                                             [&] { showStored(); });
        }
        m_browse = parties.active(personsTab());
    } else if (m_adding) {
        // Asked before the write, because the answer goes into add.
        const bool offer = ui::Messages::question(txt::kOfferFloating, true);
        parties.add(entry, offer);
        // Sorted by id, so the last active party, the one with the highest id, becomes the shown
        // one. The list can be empty here when the new party was saved as inactive and no other is
        // active.
        m_browse = parties.activeById(personsTab());
        if (m_browse.isEmpty()) {
            FillGrid({});
            setState(State::Empty);
            return;
        }
        m_currentId = m_browse.last().id;
    }
    // Closes the entry before the list is filled, so that the boxes are locked again and then show
    // the party as read back.
    setState(State::Browse);
    FillGrid(personsTab() ? parties.active(true) : parties.active(false));
}

// Keeps m_currentId, so FillGrid finds the same party, and RsToText takes its new version. A party
// no longer in the list gives way to its neighbour.
void FrmCompany::showStored()
{
    setState(State::Browse);
    FillGrid(PartyService(m_session).active(personsTab())); // shows the party as stored again
}

// Gives up an entry after asking. An edit returns to the same party, put back from m_browse
// without a new read; a new party has nothing to return to, so the list is read again and its
// first party shown.
void FrmCompany::doUndo()
{
    if (m_editing) {
        if (!ui::Messages::question(txt::kUndoEdit, false))
            return;
        setState(State::Browse);
        RsToText();
        return;
    }
    if (!ui::Messages::question(txt::kUndoNew, false))
        return;
    m_browse = PartyService(m_session).active(personsTab());
    if (m_browse.isEmpty()) {
        // setState empties the boxes in this state, so what was typed for the new party does not
        // stay on view.
        setState(State::Empty);
        return;
    }
    m_current = 0;
    m_currentId = m_browse.first().id;
    setState(State::Browse);
    RsToText();
}

void FrmCompany::doDelete()
{
    // A copy, so the id stays valid while the lists are read again below.
    const auto party = currentParty();
    if (!party)
        return;
    const PartyService parties(m_session);
    // A party that may not go is refused before the question.
    if (const QString refusal = parties.deletionRefusal(party->id); !refusal.isEmpty()) {
        ui::Messages::refuse(refusal);
        return;
    }
    if (ui::Messages::question(txt::kDeleteAsk, false)) {
        // Sent with the version from RsToText, like an edit, so the service can compare it with
        // the row it is about to delete.
        ui::RecordController::writeShown([&] { parties.remove(party->id, db::shownVersion(m_stamp)); }, [&] { showStored(); });
    }
    m_browse = parties.activeById(personsTab());
    if (m_browse.isEmpty()) {
        FillGrid({});
        setState(State::Empty);
        return;
    }
    // The deleted id is in no list any more, so the first party left is named before FillGrid
    // looks for it.
    m_currentId = m_browse.first().id;
    FillGrid(m_browse);
    setState(State::Browse);
}

void FrmCompany::step(int delta)
{
    if (m_browse.isEmpty())
        return;
    // Stops at both ends and does not wrap around: with five parties, Next at index 4 asks for 5
    // and stays at 4, and Prev at index 0 stays at 0.
    m_current = std::clamp(m_current + delta, 0, int(m_browse.size()) - 1);
    m_currentId = m_browse[m_current].id;
    RsToText();
}

void FrmCompany::cmdAshkhasFilter_Click()
{
    if (cmbAshkhasSort->currentText() == txt::kLastName && txtAshkhasSearch->text().isEmpty()
        && cmbAshkhasSearch->currentText().isEmpty()) {
        ui::Messages::info(txt::kNoFilterChoice);
        return;
    }
    // A word to look for needs a column to look in; without one the user is told and the list
    // stays as it is.
    if (!txtAshkhasSearch->text().isEmpty() && cmbAshkhasSearch->currentText().isEmpty()) {
        ui::Messages::info(txt::kNoFilterColumn);
        return;
    }
    const auto rows = PartyService(m_session).filterPersons(
        {cmbAshkhasSearch->currentText(), txtAshkhasSearch->text(), cmbAshkhasSort->currentText()});
    // The first match becomes the shown party. Without a match the id is kept, and FillGrid leaves
    // the shown party alone.
    if (!rows.isEmpty())
        m_currentId = rows.first().id;
    FillGrid(rows);
    cmdAshkhasFilter->hide();
    cmdAshkhasFilterUndo->show();
}

void FrmCompany::cmdAshkhasFilterUndo_Click()
{
    txtAshkhasSearch->clear();
    // Runs the same query with an empty word, so the chosen sort order still holds for the full
    // list.
    const auto rows = PartyService(m_session).filterPersons({cmbAshkhasSearch->currentText(), {}, cmbAshkhasSort->currentText()});
    if (!rows.isEmpty())
        m_currentId = rows.first().id;
    FillGrid(rows);
    cmdAshkhasFilter->show();
    cmdAshkhasFilterUndo->hide();
}

void FrmCompany::cmdFilter_Click()
{
    // Emptying the box fires its textChanged signal, and that handler fills the list again; no
    // search is called from here.
    txtSearch->clear();
    cmdFilter->setEnabled(false);
}

void FrmCompany::cmdCodeView_Click()
{
    // The pointer owns the picker and deletes it at the end of this method. Qt takes a deleted
    // child off its parent's list, so having this dialog as parent as well does not delete it
    // twice.
    std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmViewCode"), m_session, this,
                                                                    QVariantMap{{QStringLiteral("RequestCode"), 9}}));
    // The cast gives null when no screen was made or it is no dialog; the code and its description
    // then stay as they were, as they do when the picker is cancelled.
    if (auto *dialog = qobject_cast<QDialog *>(w.get()); dialog && dialog->exec() == QDialog::Accepted) {
        txtCodeJoze->setText(dialog->property("pickedCode").toString());
        lblDescCodeJoze->setText(dialog->property("pickedDescription").toString());
    }
    // The code box is read-only, so the focus goes on to the next box to fill, whether or not a
    // code was picked.
    txtEtebarOut->setFocus();
}

void FrmCompany::cmdSelect_Click()
{
    if (m_state == State::Entry)
        return;
    const auto party = currentParty();
    QTableWidget *grid = personsTab() ? GridAshkhas : Grid;
    if (!party || grid->rowCount() == 0)
        return; // a filter without a match: nothing to pick
    // The properties are set before accept() closes the dialog, so the caller finds them once it
    // returns. The name comes from the boxes, which show this same party.
    setProperty("pickedName", personsTab() ? txtAshkhasFName->text() + QLatin1Char(' ') + txtAshkhasLName->text() : txtName->text());
    setProperty("pickedId", party->id);
    accept();
}

} // namespace tarvelo::accounting::parties
