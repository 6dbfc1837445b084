/*
 * Builds the customer register dialog in its modes: browsing and editing customers, picking one
 * for another screen, taking in a caller, and the console's reduced form. A stored query fills
 * both grids with the same rows, and the row chosen in the register is loaded afresh into boxes
 * keyed by database column. A RecordController drives new, edit, save, delete and undo through
 * handlers set in buildEntryTab; they work on the shown customer's id and on the version loaded
 * with him. After a save the list is queried again at once, but the customer is shown only when
 * the controller has left entering.
 */
#include "customers/register/frmMoshtari.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/db/Schema.h"
#include "common/core/Reader.h"
#include "common/core/Fields.h"
#include "callerid/core/CallerIdSettings.h"
#include "common/text/Literal.h"
#include "customers/register/RecordGrid.h"
#include "customers/reports/RepMoshtari.h"
#include "app/definitions/FrmRizData.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppSettings.h"
#include "common/export/Desktop.h"
#include "common/report/FileDialogs.h"
#include "customers/core/CustomerListExport.h"
#include "customers/core/SmsModem.h"
#include "customers/sms/GroupSms.h"
#include "common/core/PhoneDigits.h"
#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Clock.h"
#include "common/serial/SerialPort.h"
#include "common/ui/CardReaderSwitch.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "common/ui/record/RecordTextData.h"
#include "customers/core/CustomerTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <utility>

namespace tarvelo::customers {

namespace {

// A null gives an empty cell rather than 0. Going through a 64-bit integer shows a whole number
// without fraction or exponent, so 1200.0 shows as 1200.
QString numberText(const QVariant &v) { return v.isNull() ? QString() : QString::number(v.toLongLong()); }

// Both customer grids use this layout. The id comes first with width 0, which RecordGrid hides, so
// the first visible cell is column 1; that is why the current cell is set in column 1 elsewhere.
// The id is still read by its field name.
QVector<ui::GridColumn> registerColumns()
{
    return {{lit(u"IdMoshtari"), {}, 0},
            {lit(u"NumberEshterak"), txt::kHeadNumber, 1000, numberText},
            {lit(u"FirstName"), txt::kHeadFirstName, 1500},
            {lit(u"LastName"), txt::kHeadLastName, 2000},
            // 1400 twips: 1000 cuts an eleven-digit number in the program's font.
            {lit(u"TelMahal"), txt::kHeadTel, 1400},
            {lit(u"Mobeil"), txt::kHeadMobile, 1400},
            {lit(u"Address"), txt::kHeadAddress, 4000},
            {lit(u"txtHazinehPeyk"), txt::kHeadCourier, 1000, ui::figureCell}};
}

// A register list's codes whole at the longest the register stores: the
// customer's fifteen digits, a telephone's and a mobile's twenty.
void fitCodes(RecordGrid *grid)
{
    const QVector<ui::GridColumn> columns = registerColumns();
    // Columns are matched by field name, so changing their order in registerColumns does not
    // disturb the fitting. The other columns keep the width the grid gave them.
    for (int c = 0; c < columns.size(); ++c) {
        const QString &field = columns.at(c).field;
        if (field == lit(u"NumberEshterak"))
            ui::fitColumnTo(grid, c, columns.at(c).twips, {fields::longestText(fields::Kind::CustomerCode)});
        else if (field == lit(u"TelMahal") || field == lit(u"Mobeil"))
            ui::fitColumnTo(grid, c, columns.at(c).twips, {fields::longestText(fields::Kind::Telephone)});
    }
}

// Builds the columns of the duplicate hints for one box. Field names come from
// CustomerRegister::hintColumns and widths from the switch below, paired by position: the second
// name takes the second width.
QVector<ui::GridColumn> hintColumns(HintBox box)
{
    const QHash<QString, QString> heads = {{lit(u"NumberEshterak"), txt::kHeadNumber}, {lit(u"FirstName"), txt::kHeadFirstName},
                                           {lit(u"LastName"), txt::kHeadLastName},     {lit(u"Address"), txt::kHeadAddress},
                                           {lit(u"TelMahal"), txt::kHeadTel}};
    // The width list must be at least as long as the register's name list for the same box, since
    // widths[i] is read for each name. A field added there needs a width here, and an entry in
    // heads, or its heading stays empty.
    QVector<int> widths;
    switch (box) {
    case HintBox::Number: widths = {1000, 1000, 1400, 1400}; break;
    case HintBox::FirstName: widths = {1000, 1400, 1000}; break;
    case HintBox::LastName: widths = {1000, 1400, 1000, 1200}; break;
    case HintBox::Tel: widths = {1000, 1400, 1000, 1400}; break;
    }
    QVector<ui::GridColumn> columns;
    const QStringList names = CustomerRegister::hintColumns(box);
    for (int i = 0; i < names.size(); ++i)
        columns.append({names[i], heads.value(names[i]), widths[i],
                        names[i] == QLatin1String("NumberEshterak") ? std::function<QString(const QVariant &)>(numberText) : nullptr});
    return columns;
}

// Columns whose boxes hold figures. The list decides which input limits addBox sets, how
// showRecord writes the value, and which boxes saveRecord reads for a refusal before it stores
// anything.
const QStringList kNumberBoxes = {lit(u"NumberEshterak"), lit(u"txtHazinehPeyk"), lit(u"EtebarTakhsisi"), lit(u"Takafol")};

} // namespace

// The mode is read from m_options because options has already been moved from; this relies on
// m_options being declared before m_register in the class. The console opens its own kind of
// register and passes no access levels to it.
frmMoshtari::frmMoshtari(const db::Database &db, Options options, const AccessLevels *access, QWidget *parent)
    : QDialog(parent), m_db(db), m_options(std::move(options)), m_access(access),
      m_register(db, m_options.mode == Mode::Console ? RegisterKind::Console : RegisterKind::Restaurant,
                 m_options.mode == Mode::Console ? nullptr : access)
{
    setObjectName(QStringLiteral("frmMoshtari"));
    setLayoutDirection(Qt::RightToLeft);
    // The console's build once carried a stray ";" as its caption: both builds are the register.
    setWindowTitle(txt::kRegisterCaption);
    auto *v = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    v->addWidget(SSTab1);
    auto *entry = new QWidget;
    auto *picker = new QWidget;
    // Both pages are built in each mode, even the one that stays hidden: fillGrids writes to the
    // grids of both, and showRow fills the entry boxes in picker mode too.
    buildEntryTab(entry);
    buildPickerTab(picker);
    SSTab1->addTab(entry, txt::kTabEntry);
    if (m_options.mode != Mode::Picker) {
        auto *report = new QWidget;
        buildReportTab(report);
        SSTab1->addTab(report, txt::kTabReport);
    }
    if (m_options.mode == Mode::Picker) {
        SSTab1->addTab(picker, txt::kTabPicker);
        // The register page is hidden here: its height must not size the picker.
        entry->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    } else
        picker->hide(); // the picker tab belongs to the picker mode alone
    GridCompare->hide();

    // The query behind the current list, kept as a function so that a save, delete or reload can
    // run it again. It must be set before reloadList below calls it; a search that finds rows
    // replaces it.
    m_query = [this] { return m_register.activeCustomers(); };
    // The types go into their combo box before the list is loaded, because reloadList shows a
    // customer and writes his type into that box.
    ui::guarded(ui::kBlankLabel, [&] {
        for (QComboBox *types : {txtType})
            types->addItems(m_register.customerTypes());
        reloadList();
    });

    // The register's columns side by side on a 1024x768 screen; the picker
    // wide enough for its list's columns.
    if (m_options.mode != Mode::Picker)
        resize(1000, 700);
    else
        resize(720, 520);
    if (m_options.mode == Mode::Picker) {
        // The entry page is hidden rather than left out, so it keeps index 0. In this mode the
        // picker is the only other page, which makes count() - 1 equal to 1.
        SSTab1->setTabVisible(0, false);
        SSTab1->setCurrentIndex(SSTab1->count() - 1);
        txtSelectSearch->setFocus();
    } else if (m_options.mode == Mode::CallIn && !m_options.incomingTel.isEmpty()) {
        // Reached only with an incoming telephone number. A call-in without one stays on the list
        // as loaded, even when callerCode is set.
        ui::guarded(ui::kBlankLabel, [&] { startCallIn(); });
    }
}

// Adds one captioned box to a form and, when a column is named, enters it in m_boxes under that
// column. That entry is what makes a box take part in loading, clearing, saving and locking, so a
// new database field needs little more than a call here. Without a given box a QLineEdit is made,
// with limits chosen by column.
QWidget *frmMoshtari::addBox(QWidget *parent, QFormLayout *form, const QString &column, const QString &objectName,
                             const QString &caption, QWidget *box, QWidget *beside)
{
    if (!box) {
        auto *line = new QLineEdit(parent);
        // At most what the number's column keeps whole: fifteen digits.
        if (column == QStringLiteral("NumberEshterak"))
            ui::codeBox(line, txt::kItemNumber, false, CustomerRegister::largestNumber());
        else if (kNumberBoxes.contains(column))
            ui::amountBox(line, CustomerRegister::figureField(column));
        else
            // A name, an address, a phone or a card's number, stored as
            // typed, at most its column's length.
            ui::wordsBox(line, db::textLength(QStringLiteral("Res_tblMoshtari"), column));
        box = line;
    }
    box->setObjectName(objectName);
    // A check box carries its caption itself and takes a whole row; other boxes get the caption as
    // the form's label, with the button, if there is one, on the same line.
    if (auto *check = qobject_cast<QCheckBox *>(box)) {
        check->setText(caption);
        form->addRow(check);
    } else if (beside) {
        auto *line = new QHBoxLayout;
        line->addWidget(box, 1);
        line->addWidget(beside);
        form->addRow(caption, line);
    } else {
        form->addRow(caption, box);
    }
    // The PIN box comes with an empty column and so stays out of m_boxes; the places that clear,
    // lock or save it name it separately.
    if (!column.isEmpty())
        m_boxes.insert(column, box);
    return box;
}

// Builds the entry page from top to bottom and then wires it. The order matters: the boxes must
// exist before the Enter chain and the lock list are drawn from them, and m_record must exist
// before the handlers and connections at the end use it.
void frmMoshtari::buildEntryTab(QWidget *tab)
{
    const bool console = m_options.mode == Mode::Console;
    auto *v = new QVBoxLayout(tab);

    using ui::RecordAction;
    using namespace ui::recordtext;
    auto *toolbar = new ui::RecordToolbar({{RecordAction::Print, lit(u"Print"), kPrint, kPrint},
                                           {RecordAction::Delete, lit(u"Del"), kDelete, kDelete},
                                           {RecordAction::Undo, lit(u"Undo"), kUndo, kUndoTip}},
                                          tab);
    tlbInfo = toolbar;
    tlbInfo->setObjectName(QStringLiteral("tlbInfo"));
    tlbInfo->addSeparator();
    m_prev = tlbInfo->addAction(lit(u"قبلي"));
    m_prev->setObjectName(QStringLiteral("Prev"));
    m_next = tlbInfo->addAction(lit(u"بعدي"));
    m_next->setObjectName(QStringLiteral("Next"));
    tlbInfo->addSeparator();
    QAction *update = tlbInfo->addAction(kSave);
    update->setObjectName(QStringLiteral("Update"));
    QAction *edit = tlbInfo->addAction(kEdit);
    edit->setObjectName(QStringLiteral("Edit"));
    QAction *add = tlbInfo->addAction(kNew);
    add->setObjectName(QStringLiteral("New"));
    m_print = toolbar->action(RecordAction::Print);
    v->addWidget(tlbInfo);

    // Search frame.
    auto *search = new QHBoxLayout;
    txtSearch = new QLineEdit(tab);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    ui::wordsBox(txtSearch);
    cmbSearch = new QComboBox(tab);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    for (const SearchItem &i : registerSearchItems())
        cmbSearch->addItem(i.caption);
    cmbSearch->setCurrentText(txt::kHeadLastName);
    cmbSortBase = new QComboBox(tab);
    cmbSortBase->setObjectName(QStringLiteral("cmbSortBase"));
    for (const SearchItem &i : registerSortItems())
        cmbSortBase->addItem(i.caption);
    chkRakedSearch = new QCheckBox(txt::kInactiveSearch, tab);
    chkRakedSearch->setObjectName(QStringLiteral("chkRakedSearch"));
    tblSearch = new QToolBar(tab);
    tblSearch->setObjectName(QStringLiteral("tblSearch"));
    QAction *filter = tblSearch->addAction(txt::kFilterTip);
    filter->setObjectName(QStringLiteral("Fillter"));
    QAction *undoFilter = tblSearch->addAction(txt::kUndoFilterTip);
    undoFilter->setObjectName(QStringLiteral("UndoFillter"));
    lblCount = new QLabel(tab);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    search->addWidget(new QLabel(txt::kSearchBy, tab));
    search->addWidget(cmbSearch);
    search->addWidget(txtSearch);
    search->addWidget(new QLabel(txt::kSortBy, tab));
    search->addWidget(cmbSortBase);
    search->addWidget(chkRakedSearch);
    search->addWidget(tblSearch);
    search->addWidget(lblCount);
    v->addLayout(search);

    GridInfo = new RecordGrid(registerColumns(), tab);
    GridInfo->setObjectName(QStringLiteral("GridInfo"));
    fitCodes(GridInfo);
    // Its eight customers, and as few as four where the desktop is short of
    // them (a taller panel), before the register scrolls as a whole.
    ui::letRowsGiveWay(GridInfo, ui::kMainGridRows, 4);
    v->addWidget(GridInfo, 1);

    SSTab2 = new QTabWidget(tab);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    auto *basic = new QWidget;
    auto *more = new QWidget;
    SSTab2->addTab(basic, txt::kTabBasic);
    SSTab2->addTab(more, txt::kTabMore);
    v->addWidget(SSTab2, 1);

    auto *basicRow = new QHBoxLayout(basic);
    auto *f = new QFormLayout;
    basicRow->addLayout(f, 1);
    // Each "..." button stands beside the box it fills.
    cmdEshterak = new QPushButton(QStringLiteral("..."), basic);
    cmdEshterak->setObjectName(QStringLiteral("cmdEshterak"));
    cmdEshterak->setToolTip(txt::kAutoNumberTip);
    // The cast holds because addBox makes a QLineEdit when it is given no box; the same goes for
    // the casts below that pass none.
    txtCodeEshterak = static_cast<QLineEdit *>(
        addBox(basic, f, lit(u"NumberEshterak"), lit(u"txtCodeEshterak"), lit(u"شماره اشتراک"), nullptr, cmdEshterak));
    cmdDateEsh = new QPushButton(QStringLiteral("..."), basic);
    cmdDateEsh->setObjectName(QStringLiteral("cmdDateEsh"));
    cmdDateEsh->setToolTip(txt::kTodayTip);
    txtDateEsh = static_cast<QLineEdit *>(addBox(basic, f, lit(u"DateStart"), lit(u"txtDateEsh"), lit(u"تاريخ اشتراک"), nullptr, cmdDateEsh));
    calendar::dateBox(txtDateEsh);
    txtName = static_cast<QLineEdit *>(addBox(basic, f, lit(u"FirstName"), lit(u"txtName"), lit(u"نام")));
    txtLastName = static_cast<QLineEdit *>(addBox(basic, f, lit(u"LastName"), lit(u"txtLastName"), lit(u"نام خانوادگي")));
    txtTel = static_cast<QLineEdit *>(addBox(basic, f, lit(u"TelMahal"), lit(u"txtTel"), lit(u"شماره تلفن")));
    QWidget *mobile = addBox(basic, f, lit(u"Mobeil"), lit(u"txtMobeil"), lit(u"شماره همراه"));
    // The boxes stand in columns, so that the customers list above them
    // keeps its rows on a 768-pixel screen.
    auto *f2 = new QFormLayout;
    basicRow->addLayout(f2, 1);
    QWidget *address = addBox(basic, f2, lit(u"Address"), lit(u"txtAddress"), lit(u"آدرس"));
    // Null on the console, which has no such box. The Enter chain below tests the pointer before
    // linking it.
    QWidget *interests = console ? nullptr : addBox(basic, f2, lit(u"Alaghemandi"), lit(u"Alaghemandi"), lit(u"علاقمندي ها و خصوصيات"));
    QWidget *courier = addBox(basic, f2, lit(u"txtHazinehPeyk"), lit(u"txtHazinehPeyk"), lit(u"هزينه پيك"));
    chkRaked = static_cast<QCheckBox *>(addBox(basic, f2, lit(u"Raked"), lit(u"chkRaked"), lit(u"غير فعال"), new QCheckBox(basic)));
    addBox(basic, f2, lit(u"chkCur"), lit(u"chkCur"), lit(u"داراي قيمت اختصاصي"), new QCheckBox(basic));
    if (!console) {
        addBox(basic, f2, lit(u"chkAccDaftari"), lit(u"chkAccDaftari"), lit(u"داراي حساب دفتري"), new QCheckBox(basic));
        addBox(basic, f2, lit(u"ChkKart"), lit(u"ChkKart"), lit(u"داراي کارت اختصاصي"), new QCheckBox(basic));
    }
    GridCompare = new QTableWidget(basic);
    GridCompare->setObjectName(QStringLiteral("GridCompare"));
    basicRow->addWidget(GridCompare, 1);

    auto *moreRow = new QHBoxLayout(more);
    auto *g = new QFormLayout;
    auto *g2 = new QFormLayout;
    auto *g3 = new QFormLayout;
    for (QFormLayout *column : {g, g2, g3})
        moreRow->addLayout(column, 1);
    QWidget *fax = addBox(more, g, lit(u"Fax"), lit(u"txtFax"), lit(u"شماره فاکس"));
    QWidget *email = addBox(more, g, lit(u"Email"), lit(u"txtEmail"), lit(u"ايميل"));
    QWidget *site = addBox(more, g, lit(u"site"), lit(u"txtSite"), lit(u"تاريخ تولد"));
    QWidget *job = addBox(more, g, lit(u"Job"), lit(u"txtJob"), lit(u"شغل"));
    QWidget *study = addBox(more, g, lit(u"Tahsilat"), lit(u"txtStudy"), lit(u"تحصيلات"));
    QWidget *jobTel = addBox(more, g, lit(u"TelJob"), lit(u"txtJobTel"), lit(u"تلفن محل کار"));
    QWidget *jobAddress = addBox(more, g, lit(u"AddressJob"), lit(u"txtAddressJob"), lit(u"آدرس محل کار"));
    txtType = new QComboBox(more);
    ui::wordsBox(txtType, 255);
    cmdType = new QPushButton(QStringLiteral("..."), more);
    cmdType->setObjectName(QStringLiteral("cmdType"));
    addBox(more, g2, lit(u"TypeMoshtari"), lit(u"txtType"), lit(u"نوع مشتري"), txtType, cmdType);
    cmdEtebar = new QPushButton(QStringLiteral("..."), more);
    cmdEtebar->setObjectName(QStringLiteral("cmdEtebar"));
    QWidget *credit = addBox(more, g2, lit(u"EtebarTakhsisi"), lit(u"txtEtebar"), lit(u"اعتبار تخصيصي"), nullptr, cmdEtebar);
    QWidget *companions = addBox(more, g2, lit(u"Takafol"), lit(u"txtHamrah"), lit(u"افراد همراه"));
    // The same place and object name serve two columns: OtherCode on the console and txtNumberKart
    // elsewhere. The card reader below writes into this box.
    QWidget *card = console ? addBox(more, g2, lit(u"OtherCode"), lit(u"txtCodeCompany"), lit(u"كد سازماني"))
                            : addBox(more, g2, lit(u"txtNumberKart"), lit(u"txtCodeCompany"), lit(u"شماره کارت"));
    cmdCodeAcc = new QPushButton(QStringLiteral("..."), more);
    cmdCodeAcc->setObjectName(QStringLiteral("cmdCodeAcc"));
    QWidget *account = addBox(more, g2, lit(u"txtCodeAcc"), lit(u"txtCodeAcc"), lit(u"كد جز شناور"), nullptr, cmdCodeAcc);
    addBox(more, g2, lit(u"CodeMelli"), lit(u"CodeMelli"), lit(u"كد ملي"));
    addBox(more, g2, lit(u"ShomareSh"), lit(u"ShomareSh"), lit(u"شماره شناسنامه"));
    addBox(more, g3, lit(u"SerialSh"), lit(u"SerialSh"), lit(u"سريال شناسنامه"));
    addBox(more, g3, lit(u"MahalTavalod"), lit(u"MahalTavalod"), lit(u"محل تولد"));
    addBox(more, g3, lit(u"mahalSodor"), lit(u"mahalSodor"), lit(u"محل صدور"));
    addBox(more, g3, lit(u"Passport"), lit(u"Passport"), lit(u"شماره پاسپورت"));
    if (!console) {
        // Write-only: a typed PIN replaces the stored hash; nothing is shown back.
        txtPassMoshtari = new QLineEdit(more);
        ui::secretBox(txtPassMoshtari);
        addBox(more, g3, {}, lit(u"txtPassMoshtari"), lit(u"پاسورد"), txtPassMoshtari);
    }
    if (!console) {
        chkMabna = new QCheckBox(lit(u"ثبت اطلاعات کارت"), more);
        chkMabna->setObjectName(QStringLiteral("chkMabna"));
        g3->addRow(chkMabna);
        com = new serial::CardReader(this);
        connect(chkMabna, &QCheckBox::toggled, this, [this](bool on) { switchCardReader(on); });
        // A card read while a customer is typed in fills its card number; in
        // browse it would silently change the customer shown, so it is ignored.
        connect(com, &serial::CardReader::identifierRead, this, [this, card](const QString &id) {
            if (m_record->isEntering())
                static_cast<QLineEdit *>(card)->setText(id);
        });
    }

    cmdSelectB = new QPushButton(txt::kSelect, tab);
    cmdSelectB->setObjectName(QStringLiteral("cmdSelectB"));
    cmdSelectB->setToolTip(txt::kSelectTip);
    v->addWidget(cmdSelectB);

    // Enter moves along the entry chain; from the type list on it is a ring.
    const QList<QWidget *> chain1 = {txtCodeEshterak, txtDateEsh, txtName, txtLastName, txtTel, mobile, address};
    // Seven boxes give six links, the last from mobile to address. Where the interests box exists,
    // two more lead from address through it to the courier charge, and there the chain ends, as
    // courier has no entry of its own.
    for (int i = 0; i + 1 < chain1.size(); ++i)
        m_enterNext.insert(chain1[i], chain1[i + 1]);
    if (interests) {
        m_enterNext.insert(address, interests);
        m_enterNext.insert(interests, courier);
    }
    const QList<QWidget *> ring = {txtType, card, companions, credit, account, fax, email, site, job, study, jobTel, jobAddress};
    // The remainder closes the ring: of its twelve boxes the last, jobAddress at index 11, leads
    // to (11 + 1) % 12 = 0, which is txtType.
    for (int i = 0; i < ring.size(); ++i)
        m_enterNext.insert(ring[i], ring[(i + 1) % ring.size()]);
    for (QWidget *w : m_enterNext.keys())
        w->installEventFilter(this);
    for (QLineEdit *hint : {txtCodeEshterak, txtName, txtLastName, txtTel}) {
        // Runs for text set by code as well as for typing. showHints asks m_record for its state,
        // so these boxes must not change their text before m_record is created further down.
        connect(hint, &QLineEdit::textChanged, this, [this, hint] { showHints(hint); });
        // These boxes already have the filter from the Enter chain; installing the same object
        // again does not make it run twice. The filter is also what hides the hints when the box
        // loses the focus.
        hint->installEventFilter(this);
    }
    calendar::attachDateCheck(txtDateEsh);

    // Record states and the lock list.
    m_record = new ui::RecordController(ui::kBlankLabel, this);
    m_record->bind(RecordAction::Print, m_print);
    m_record->bind(RecordAction::Delete, toolbar->action(RecordAction::Delete));
    m_record->bind(RecordAction::Undo, toolbar->action(RecordAction::Undo));
    m_record->bind(RecordAction::Save, update);
    m_record->bind(RecordAction::Edit, edit);
    m_record->bind(RecordAction::New, add);
    // Taken from m_boxes as it stands now, so a box added through addBox after this line would be
    // missing from the controller's fields. Widgets without a column, such as the buttons and the
    // PIN, are appended by hand.
    QList<QWidget *> locked = m_boxes.values();
    locked << cmdEshterak << cmdDateEsh;
    if (console) {
        // The console has no definition list, code picker, credit form or order form.
        for (QPushButton *b : {cmdType, cmdEtebar, cmdCodeAcc, cmdSelectB})
            b->setEnabled(false);
    } else {
        connect(cmdType, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { editTypes(); }); });
        connect(cmdEtebar, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { openDeposits(); }); });
        // Built without the opener's session the definition lists and the code picker cannot open.
        if (m_options.session) {
            // These buttons join the controller's fields only when there is a session. Otherwise
            // they are disabled here and kept off that list, because their handlers dereference
            // m_options.session.
            locked << cmdType << cmdEtebar << cmdCodeAcc;
        } else {
            for (QPushButton *b : {cmdType, cmdEtebar, cmdCodeAcc}) {
                b->setEnabled(false);
                b->setToolTip(ui::kNotAvailable);
            }
        }
        connect(cmdCodeAcc, &QPushButton::clicked, this, [this] {
            ui::guarded(ui::kBlankLabel, [&] {
                if (const auto code = app::definitions::pickAccountCode(*m_options.session, 28, {}, {}))
                    static_cast<QLineEdit *>(boxFor(QStringLiteral("txtCodeAcc")))->setText(*code);
            });
        });
    }
    if (txtPassMoshtari)
        locked << txtPassMoshtari;
    m_record->addFields(locked);
    ui::RecordController::Handlers h;
    // Clearing comes first, or it would wipe the number and date proposed after it. The console
    // proposes neither, so the cursor starts in the number box there and in the last name
    // elsewhere.
    h.startNew = [this] {
        clearBoxes();
        m_numberLocked = false;
        if (m_options.mode != Mode::Console) {
            autoNumber();
            todayDate();
        }
        (m_options.mode == Mode::Console ? txtCodeEshterak : txtLastName)->setFocus();
    };
    // Decides once, at the start of the edit, whether the number may change; stateChanged reads
    // the answer from m_numberLocked. The number is taken from its box, so the customer must be on
    // show before an edit is triggered.
    h.startEdit = [this] {
        // A customer with orders keeps its number.
        m_numberLocked = m_register.hasOrders(double(reader::code(txtCodeEshterak->text(), QString()).value));
        return true;
    };
    h.save = [this] { return saveRecord(); };
    // The reload, showStored and remove handlers run the stored query again and return whether the
    // list still has rows.
    h.reload = [this] {
        fillGrids(m_query());
        // An optional holding 0 still counts as set. stateChanged then looks for id 0, which rowOf
        // answers with the first row when no customer has that id.
        m_reloadAfterSave = 0;
        return !m_rows.isEmpty();
    };
    // Another workstation changed him: the list and the customer as stored now.
    h.showStored = [this] {
        const qint64 keep = m_shownId;
        fillGrids(m_query());
        m_reloadAfterSave = 0;
        showRow(rowOf(keep));
        return !m_rows.isEmpty();
    };
    h.remove = [this] {
        if (!m_loaded)
            return !m_rows.isEmpty(); // nothing shown, nothing to delete
        // The version loaded with the customer goes along with his id, so the register can compare
        // it with what is stored. Afterwards m_shownId still names the deleted customer until
        // another row is shown.
        m_register.remove(m_shownId, *m_loaded);
        fillGrids(m_query());
        m_reloadAfterSave = 0;
        return !m_rows.isEmpty();
    };
    h.print = [] {}; // the list is printed from the report tab
    // Brings the page in line with the controller's state: stepping works only while browsing
    // rows, and the number can be locked during an edit.
    h.stateChanged = [this](ui::RecordState state) {
        const bool rows = state == ui::RecordState::BrowseRows;
        m_prev->setEnabled(rows);
        m_next->setEnabled(rows);
        // The lock counts only in the Edit state, so a value left from an earlier edit does not
        // close the number box for a new customer.
        const bool numberLocked = state == ui::RecordState::Edit && m_numberLocked;
        txtCodeEshterak->setEnabled(!numberLocked);
        cmdEshterak->setEnabled(!numberLocked && m_record->isEntering());
        if (!m_record->isEntering())
            GridCompare->hide();
        // A row waiting to be shown after a save, delete or reload is shown here, once entering is
        // over. The exchange empties the optional before showRow runs, so later state changes do
        // not pull the user back to that row.
        if (!m_record->isEntering() && m_reloadAfterSave)
            showRow(rowOf(*std::exchange(m_reloadAfterSave, std::nullopt)));
    };
    m_record->setHandlers(h);
    connect(m_prev, &QAction::triggered, this, [this] { move(-1); });
    connect(m_next, &QAction::triggered, this, [this] { move(1); });

    connect(cmdEshterak, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [&] { autoNumber(); }); });
    connect(cmdDateEsh, &QPushButton::clicked, this, [this] { todayDate(); });
    // The customer shown follows the register's current row; one being
    // entered keeps his row highlighted.
    ui::followCurrentRow(GridInfo, [this](int row) { showRow(row); }, [this] { return !m_record->isEntering(); });
    // While a customer is being entered the button does nothing: accept() would close the form
    // without the question that reject() asks.
    connect(cmdSelectB, &QPushButton::clicked, this, [this] {
        if (!m_record->isEntering())
            accept();
    });
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { runRegisterSearch(); });
    // activated and clicked come from the user's action alone, so filling or presetting these
    // controls in code starts no search. The search text's textChanged does react to code.
    connect(cmbSortBase, &QComboBox::activated, this, [this] { runRegisterSearch(); });
    connect(chkRakedSearch, &QCheckBox::clicked, this, [this] {
        // A search that finds nothing returns before fillGrids writes the count, and the old
        // figure would otherwise stay.
        lblCount->clear();
        runRegisterSearch();
    });
    connect(filter, &QAction::triggered, this, [this] { runRegisterSearch(); });
    // Clearing the text starts the search through textChanged. When the box is already empty there
    // is no signal and so no new search.
    connect(undoFilter, &QAction::triggered, this, [this] { txtSearch->clear(); });
}

// Builds the page for printing, export and the text message test. On the console chkSmsAll, cmdSMS
// and txtSmsTestNumber are not created, so code that uses them elsewhere tests the pointer or must
// not run there.
void frmMoshtari::buildReportTab(QWidget *tab)
{
    auto *v = new QVBoxLayout(tab);
    chkSMS = new QCheckBox(txt::kChkSms, tab);
    chkSMS->setObjectName(QStringLiteral("chkSMS"));
    v->addWidget(chkSMS);
    if (m_options.mode != Mode::Console) {
        chkSmsAll = new QCheckBox(txt::kChkSmsAll, tab);
        chkSmsAll->setObjectName(QStringLiteral("chkSmsAll"));
        v->addWidget(chkSmsAll);
        cmdSMS = new QPushButton(lit(u"اس ام اس"), tab);
        cmdSMS->setObjectName(QStringLiteral("cmdSMS"));
        txtSmsTestNumber = new QLineEdit(AppSettings::value(kSmsTestNumberSetting).toString(), tab);
        txtSmsTestNumber->setObjectName(QStringLiteral("txtSmsTestNumber"));
        ui::wordsBox(txtSmsTestNumber); // a mobile number, its digits read at the send
        txtSmsTestNumber->setPlaceholderText(txt::kSmsTestNumber);
        txtSmsTestNumber->setLayoutDirection(Qt::LeftToRight);
        connect(cmdSMS, &QPushButton::clicked, this, [this] {
            ui::guarded(ui::kBlankLabel, [&] {
                // The modem is never handed an empty or made-up recipient.
                const QString number = mobileDigits(txtSmsTestNumber->text().trimmed());
                if (!GroupSms::isMobile(number)) {
                    ui::Messages::refuse(txt::kSmsTestNeedsNumber);
                    txtSmsTestNumber->setFocus();
                    return;
                }
                // The box and the setting take the cleaned digits before the sending starts, so
                // the number is kept even when sendSms throws. In that case the message below is
                // skipped.
                txtSmsTestNumber->setText(number);
                AppSettings::setValue(kSmsTestNumberSetting, number);
                sendSms(number, QStringLiteral("hello"));
                ui::Messages::info(txt::kSmsTestHanded + number);
            });
        });
    }
    cmdPrintRep = new QPushButton(ui::recordtext::kPrint, tab);
    cmdPrintRep->setObjectName(QStringLiteral("cmdPrintRep"));
    v->addWidget(cmdPrintRep);
    connect(cmdPrintRep, &QPushButton::clicked, this, [this] {
        ui::guarded(QStringLiteral(" cmdPrintRep_Click "), [&] {
            showCustomerList(m_db, m_options.restaurant, todayText(), [this] { exportList(); }, this);
        });
    });
    cmdExcel = new QPushButton(txt::kToExcel, tab);
    cmdExcel->setObjectName(QStringLiteral("cmdExcel"));
    v->addWidget(cmdExcel);
    // The test controls were made above but enter the layout here, which puts them under the Excel
    // button.
    if (cmdSMS) {
        v->addWidget(new QLabel(txt::kSmsTestNumber, tab));
        v->addWidget(txtSmsTestNumber);
        v->addWidget(cmdSMS);
    }
    v->addStretch(1);
    connect(cmdExcel, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" ActiveReport_ToolbarClick "), [&] { exportList(); }); });
}

// Writes the customer list to a workbook the user names and offers to open it. The refusal for
// missing ticks is thrown, so a caller has to catch it; the Excel button does so through
// ui::guarded. The console needs no tick. With chkSMS clear and chkSmsAll ticked, write() is
// called with false and true.
void frmMoshtari::exportList()
{
    const bool console = m_options.mode == Mode::Console;
    const bool sms = chkSMS->isChecked();
    const bool full = chkSmsAll && chkSmsAll->isChecked();
    // Nothing to write: say so before any file is asked for.
    if (!console && !sms && !full)
        throw UserRefusal(txt::kTickAList);
    const QString file = report::FileDialogs::current().saveFileName(this, txt::kToExcel, QString(),
                                                                     QStringLiteral("Microsoft Excel File (*.xlsx)"));
    // An empty name means the file dialog was cancelled, and nothing is written.
    if (file.isEmpty())
        return;
    CustomerListExport lists(m_db);
    if (console)
        lists.writePrinted(file);
    else
        lists.write(m_access ? *m_access : AccessLevels(), file, sms, full);
    const QString cr = QStringLiteral("\r");
    if (ui::Messages::question(txt::kExportDone + cr + txt::kExportPath + cr + file + cr + txt::kExportOpen, true))
        xlsx::DesktopOpener::current().open(file);
}

// Builds the search line and list of the picker. Enter is handled in eventFilter for both the
// search box and the grid, while a double click and the button go straight to selectPicked.
void frmMoshtari::buildPickerTab(QWidget *tab)
{
    auto *v = new QVBoxLayout(tab);
    auto *row = new QHBoxLayout;
    txtSelectSearch = new QLineEdit(tab);
    txtSelectSearch->setObjectName(QStringLiteral("txtSelectSearch"));
    ui::wordsBox(txtSelectSearch);
    cmbSelectSearch = new QComboBox(tab);
    cmbSelectSearch->setObjectName(QStringLiteral("cmbSelectSearch"));
    for (const SearchItem &i : pickerSearchItems())
        cmbSelectSearch->addItem(i.caption);
    cmbSelectSearch->setCurrentText(txt::kHeadLastName);
    row->addWidget(new QLabel(txt::kSearchBy, tab));
    row->addWidget(cmbSelectSearch);
    row->addWidget(txtSelectSearch, 1);
    v->addLayout(row);
    GridSearch = new RecordGrid(registerColumns(), tab);
    GridSearch->setObjectName(QStringLiteral("GridSearch"));
    fitCodes(GridSearch);
    GridSearch->installEventFilter(this);
    v->addWidget(GridSearch, 1);
    cmdSelect = new QPushButton(txt::kSelect, tab);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setToolTip(txt::kSelectTip);
    v->addWidget(cmdSelect);
    txtSelectSearch->installEventFilter(this);
    connect(txtSelectSearch, &QLineEdit::textChanged, this, [this] { runPickerSearch(); });
    connect(GridSearch, &RecordGrid::rowActivated, this, [this] { selectPicked(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { selectPicked(); });
    // Sorts the picker's own model, ascending at each click. GridInfo and m_rows keep the query's
    // order, so from then on a row number of this grid is good for this grid alone.
    connect(GridSearch->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { GridSearch->recordModel()->sort(column, Qt::AscendingOrder); });
}

// The one place where rows reach the screen: m_rows, both grids and the count change together.
// Setting rows resets the grids and leaves no current row, so callers show a row afterwards.
void frmMoshtari::fillGrids(const QVector<QSqlRecord> &rows)
{
    m_rows = rows;
    // Holds back GridInfo's signals during the refill, so that no listener loads a customer from a
    // half-finished change.
    const QSignalBlocker block(GridInfo);
    GridInfo->setRows(rows);
    GridSearch->setRows(rows);
    lblCount->setText(txt::kCountPrefix + QString::number(rows.size()) + txt::kCountSuffix);
}

// Finds the row of a customer by id. With ids 17, 42 and 8, asking for 42 gives 1. An id that is
// absent, after a delete or under a narrower search, gives 0, the first row; an empty list gives
// -1, which showRow takes as a request to clear.
int frmMoshtari::rowOf(qint64 id) const
{
    if (GridInfo->rowCount() == 0)
        return -1;
    for (int i = 0; i < GridInfo->rowCount(); ++i)
        if (GridInfo->value(i, QStringLiteral("IdMoshtari")).toLongLong() == id)
            return i;
    return 0;
}

// Runs the stored query again and shows the customer kept, or the first one when he is no longer
// listed.
void frmMoshtari::reloadList(qint64 keepId)
{
    fillGrids(m_query());
    // During entry only the list is renewed. Showing a row would overwrite what the user has
    // typed.
    if (m_record->isEntering())
        return;
    m_record->browse(!m_rows.isEmpty());
    showRow(rowOf(keepId));
}

void frmMoshtari::showRow(int row)
{
    // With no such row the page shows nobody: the boxes, the id and the loaded version are dropped
    // together, so a delete or save cannot act on a customer who is no longer on show.
    if (row < 0 || row >= GridInfo->rowCount()) {
        clearBoxes();
        m_shownId = 0;
        m_loaded.reset();
        return;
    }
    // The highlight follows when the row was chosen in code. Signals are blocked because the
    // change would otherwise come back here through followCurrentRow and load the customer a
    // second time.
    if (GridInfo->currentRow() != row) {
        const QSignalBlocker block(GridInfo);
        GridInfo->setCurrentCell(row, 1);
    }
    // The grid may have been sorted: its model holds the row as it shows it.
    showRecord(GridInfo->recordModel()->rows().at(row));
}

// Fills the boxes from the database rather than from the list row, which may be old, and sets
// m_shownId and m_loaded for the next save or delete.
void frmMoshtari::showRecord(const QSqlRecord &listed)
{
    m_shownId = listed.value(QStringLiteral("IdMoshtari")).toLongLong();
    // The customer as stored now, and the version the save checks him against:
    // loaded whole at the pick, he is refused when he changed since the list showed him.
    const CustomerRegister::Shown stored = m_register.load(m_shownId);
    m_loaded = stored.record ? db::pickedVersion(stored.loaded, listed, *stored.record, CustomerRegister::listedColumns()) : stored.loaded;
    // When the register no longer gives a record, the listed row is shown in its place.
    const QSqlRecord &r = stored.record ? *stored.record : listed;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        const QVariant v = r.value(it.key());
        // Blocked so that filling a box does not count as typing and start a lookup for duplicate
        // hints.
        const QSignalBlocker block(it.value());
        // A figure is written in plain notation with as few digits as keep its value: 1500000
        // shows as 1500000 without an exponent, and 1250.5 as 1250.5. A null figure leaves the box
        // empty instead of showing 0.
        if (auto *c = qobject_cast<QCheckBox *>(it.value()))
            c->setChecked(v.toInt() != 0);
        else if (auto *cb = qobject_cast<QComboBox *>(it.value()))
            ui::showStored(cb, v.toString());
        else if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            e->setText(kNumberBoxes.contains(it.key()) && !v.isNull() ? QString::number(v.toDouble(), 'f', QLocale::FloatingPointShortest) : v.toString());
    }
    // The PIN box is not in m_boxes, so the loop passes it by. Left filled, a PIN typed for one
    // customer would be saved with the next.
    if (txtPassMoshtari)
        txtPassMoshtari->clear();
}

// Empties the boxes but leaves m_shownId and m_loaded as they are. After startNew they can still
// belong to the customer shown before, which is why saveRecord goes by the controller's state and
// not by the id.
void frmMoshtari::clearBoxes()
{
    for (QWidget *w : std::as_const(m_boxes)) {
        const QSignalBlocker block(w);
        if (auto *c = qobject_cast<QCheckBox *>(w))
            c->setChecked(false);
        else if (auto *cb = qobject_cast<QComboBox *>(w))
            ui::showStored(cb, {});
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
    }
    if (txtPassMoshtari)
        txtPassMoshtari->clear();
}

// Gathers the boxes under their column names: check boxes as booleans, the rest as the raw text.
// Reading figures and dates out of that text is left to the register. The PIN is not among them
// and travels as its own argument.
QVariantMap frmMoshtari::typedValues() const
{
    QVariantMap values;
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        if (auto *c = qobject_cast<QCheckBox *>(it.value()))
            values.insert(it.key(), c->isChecked());
        else if (auto *cb = qobject_cast<QComboBox *>(it.value()))
            values.insert(it.key(), cb->currentText());
        else if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            values.insert(it.key(), e->text());
    }
    return values;
}

// Checks the boxes, stores the customer and prepares the list for showing him. It returns false
// when the number or last name is refused or there is nothing to update; a failure in the register
// leaves by exception before any of the result fields change.
bool frmMoshtari::saveRecord()
{
    // An empty box reads as ok but empty and gets the message for a missing number; text that
    // cannot be read as a number gets the refusal the reader supplies.
    if (const reader::CodeReading number = CustomerRegister::readNumber(txtCodeEshterak->text()); !number.ok() || number.empty) {
        ui::Messages::warning(number.ok() ? txt::kNumberMissing : number.refusal);
        txtCodeEshterak->setFocus();
        return false;
    }
    // A last name of spaces alone counts as missing.
    if (txtLastName->text().trimmed().isEmpty()) {
        ui::Messages::warning(txt::kLastNameMissing);
        txtLastName->setFocus();
        return false;
    }
    // A figure still in its box is read as typed: refused in it, naming it.
    for (const QString &column : kNumberBoxes)
        if (auto *box = qobject_cast<QLineEdit *>(m_boxes.value(column)); box && column != QStringLiteral("NumberEshterak"))
            ui::readBox(box);
    // Taken from the controller because m_shownId can still hold the previous customer while a new
    // one is typed.
    const bool isNew = m_record->state() == ui::RecordState::New;
    const QString pin = txtPassMoshtari ? txtPassMoshtari->text() : QString();
    qint64 id = m_shownId;
    if (isNew)
        id = m_register.insert(typedValues(), pin);
    else if (m_loaded)
        m_register.update(m_shownId, *m_loaded, typedValues(), pin);
    else
        return false; // an edit with no customer shown has nothing to write

    // Handed back only once the customer is really stored.
    m_savedCode = reader::code(txtCodeEshterak->text(), QString()).value;
    // The saved number is also published as a property of the dialog, where it can be read by name
    // without this class.
    setProperty("CallerCustomerCode", *m_savedCode);
    m_shownId = id;
    // The stored query may be a search the saved customer does not match. He is then missing from
    // the new list, and the first row is shown in his place.
    fillGrids(m_query());
    // The controller is still entering at this point, so the row is only noted here; stateChanged
    // shows it afterwards.
    m_reloadAfterSave = id;
    return true;
}

// Runs a toolbar command by its key, the same names the actions carry. Save, edit and the like go
// through the controller so that its state changes as with a click; an unknown key does nothing.
void frmMoshtari::triggerKey(const QString &key)
{
    if (key == QLatin1String("Prev"))
        move(-1);
    else if (key == QLatin1String("Next"))
        move(1);
    else if (key == QLatin1String("Print"))
        m_record->trigger(ui::RecordAction::Print);
    else if (key == QLatin1String("Del"))
        m_record->triggerDelete();
    else if (key == QLatin1String("Undo"))
        m_record->triggerUndo();
    else if (key == QLatin1String("Update"))
        m_record->triggerSave();
    else if (key == QLatin1String("Edit"))
        m_record->triggerEdit();
    else if (key == QLatin1String("New"))
        m_record->triggerNew();
}

void frmMoshtari::move(int step)
{
    if (m_record->isEntering() || m_rows.isEmpty())
        return;
    // The step stops at both ends: with five rows, Next on row 4 gives clamp(5, 0, 4) = 4 and
    // loads the same customer again. With no current row, -1 + 1 gives the first. The check for an
    // empty list above keeps the upper limit from falling below 0, which std::clamp does not
    // allow.
    const int row = std::clamp(GridInfo->currentRow() + step, 0, int(m_rows.size()) - 1);
    showRow(row);
}

// The working date given by the opener goes before the clock, so new customers get the date the
// session works with. The console, or an opener that gave none, gets the clock's day as a Jalali
// date.
QString frmMoshtari::todayText() const
{
    if (!m_options.today.isEmpty() && m_options.mode != Mode::Console)
        return m_options.today;
    return calendar::dateToJalali(Clock::current().today());
}

void frmMoshtari::autoNumber()
{
    // A register at its largest number proposes none: one is typed instead.
    try {
        // The number comes as a double, and the plain format with no decimals writes it whole:
        // 1200001 would turn into 1.2e+06 in the default format. Errors other than a refusal pass
        // on to the caller.
        txtCodeEshterak->setText(QString::number(m_register.nextNumber(), 'f', 0));
    } catch (const UserRefusal &full) {
        txtCodeEshterak->clear();
        ui::Messages::refuse(full.text());
    }
}

void frmMoshtari::todayDate()
{
    txtDateEsh->setText(todayText());
    // A call-in starts a new customer from the constructor, before the form is visible; the date
    // is then set without taking the focus.
    if (txtDateEsh->isEnabled() && isVisible()) {
        txtDateEsh->setFocus();
        txtDateEsh->selectAll();
    }
}

// Shows customers that resemble what is being typed into one of the four hinted boxes. It runs at
// each change of text, so the register is queried each time, and it stays quiet while browsing.
void frmMoshtari::showHints(QLineEdit *box)
{
    if (!m_record->isEntering())
        return;
    ui::guarded(ui::kBlankLabel, [&] {
        // The telephone is what remains when no other box matches. A further hinted box needs a
        // line of its own here, or it would be searched as a telephone.
        const HintBox which = box == txtCodeEshterak ? HintBox::Number
                              : box == txtName       ? HintBox::FirstName
                              : box == txtLastName   ? HintBox::LastName
                                                     : HintBox::Tel;
        const auto columns = hintColumns(which);
        ui::setupGrid(GridCompare, columns);
        // The hints stand beside the boxes in the height the boxes take: the
        // register neither grows nor scrolls as they come.
        GridCompare->setMinimumHeight(0);
        QSizePolicy beside = GridCompare->sizePolicy();
        beside.setVerticalPolicy(QSizePolicy::Ignored);
        GridCompare->setSizePolicy(beside);
        ui::fillGrid(GridCompare, columns, m_register.duplicateHints(which, box->text()));
        GridCompare->show();
    });
}

// Opens a known caller for editing, or starts a new customer with the caller's telephone filled
// in.
void frmMoshtari::startCallIn()
{
    if (m_options.callerCode != 0) {
        // The controller is told there are rows even if the list is empty, because the caller may
        // be a customer the list leaves out.
        m_record->browse(true);
        for (int i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].value(QStringLiteral("NumberEshterak")).toLongLong() == m_options.callerCode)
                showRow(i);
        // Compares the number on show with the caller's. If the list opened on customer 101 and
        // the caller is the inactive 250, the loop finds no row, the box still reads 101, and 250
        // is fetched by his number.
        if (m_shownId == 0 || reader::code(txtCodeEshterak->text(), QString()).value != m_options.callerCode) {
            // An inactive customer is not in the list: show it all the same.
            if (auto r = m_register.byNumber(double(m_options.callerCode)))
                showRecord(*r);
        }
        // Comes last because startEdit reads the number box to find out whether this customer has
        // orders.
        m_record->triggerEdit();
        return;
    }
    // Starting a new customer clears the boxes and proposes a number, so the caller's details must
    // be filled in afterwards. With telAsNumber the telephone replaces the proposed number.
    m_record->triggerNew();
    if (m_options.telAsNumber)
        txtCodeEshterak->setText(m_options.incomingTel);
    // The form is entering by now, so this change also brings up the customers with a similar
    // telephone.
    txtTel->setText(m_options.incomingTel);
}

// Searches the register with the words, field, order and inactive tick as they stand now.
void frmMoshtari::runRegisterSearch()
{
    ui::guarded(ui::kBlankLabel, [&] {
        const RegisterSearch search{cmbSearch->currentText(), txtSearch->text(), cmbSortBase->currentText(),
                                    chkRakedSearch->isChecked()};
        const auto rows = m_register.search(search);
        // Finding nothing hides the grid and leaves the rows, the stored query and the customer on
        // show as they were.
        if (rows.isEmpty()) {
            GridInfo->hide();
            return;
        }
        GridInfo->show();
        // The search is captured by value, so a later reload repeats this one even if the user has
        // changed the boxes since. A search without a result does not get this far and is not
        // kept.
        m_query = [this, search] { return m_register.search(search); };
        // A pending new or edited customer stays in the boxes; only the list changes.
        fillGrids(rows);
        if (!m_record->isEntering()) {
            m_record->browse(true);
            showRow(0);
        }
    });
}

// Does for the picker what runRegisterSearch does for the register. An empty result hides the
// list, which selectPicked takes as nothing to choose.
void frmMoshtari::runPickerSearch()
{
    ui::guarded(ui::kBlankLabel, [&] {
        const QString item = cmbSelectSearch->currentText();
        const QString text = txtSelectSearch->text();
        const auto rows = m_register.pickerSearch(item, text);
        if (rows.isEmpty()) {
            GridSearch->hide();
            return;
        }
        GridSearch->show();
        m_query = [this, item, text] { return m_register.pickerSearch(item, text); };
        // Fills both grids in the query's order, so an order set by clicking a heading is lost
        // with each search.
        fillGrids(rows);
        if (!m_record->isEntering())
            showRow(0);
        // The first customer found is the one shown chosen, and the one "انتخاب" and Enter hand back.
        GridSearch->setCurrentCell(0, 1);
    });
}

// Hands back the customer chosen in the picker: keeps his number and last name, publishes both as
// properties and closes the dialog as accepted.
void frmMoshtari::selectPicked()
{
    // A search that found nothing hid the list: no customer is listed to hand back.
    if (GridSearch->isHidden())
        return;
    // The row shown chosen; the current one when none is.
    const QModelIndexList chosen = GridSearch->selectionModel() ? GridSearch->selectionModel()->selectedRows() : QModelIndexList{};
    const int row = chosen.size() == 1 ? chosen.front().row() : GridSearch->currentRow();
    if (row < 0 || row >= GridSearch->rowCount())
        return;
    // Read through GridSearch because its rows may have been sorted by a heading; the same index
    // in m_rows could be another customer. These are the stored values, not the text in the cells.
    m_pickedCode = GridSearch->value(row, QStringLiteral("NumberEshterak")).toLongLong();
    m_pickedName = GridSearch->value(row, QStringLiteral("LastName")).toString();
    setProperty("PickedCustomerCode", m_pickedCode);
    setProperty("PickedCustomerName", m_pickedName);
    accept();
}

// Lets the user edit the type list and then loads it again. It needs a session, which is why the
// button is disabled without one.
void frmMoshtari::editTypes()
{
    // Kept first because clear() empties the box along with its items, and what was typed there
    // may not be saved yet.
    const QString typed = txtType->currentText();
    app::definitions::frmRizData types(*m_options.session, 14, this);
    types.exec();
    txtType->clear();
    txtType->addItems(m_register.customerTypes());
    ui::showStored(txtType, typed);
}

void frmMoshtari::openDeposits()
{
    app::definitions::RizDataContext context;
    // The details are read from the boxes when the other form asks, so unsaved changes are
    // included. The reference to this form holds because exec() returns before it can go away.
    context.registerCustomer = [this] { return QStringList{txtCodeEshterak->text(), txtName->text(), txtLastName->text()}; };
    app::definitions::frmRizData deposits(*m_options.session, 12, this, context);
    deposits.exec();
}

void frmMoshtari::switchCardReader(bool on)
{
    // Whether the caller ID uses the port is looked up only when the reader is being switched on;
    // switching off does not touch the database.
    ui::switchCardReader(*com, on, on && callerid::callerIdUsesPort(m_db, 1));
}

// Escape and the window's close button both arrive here, as QDialog sends them through reject().
void frmMoshtari::reject()
{
    // Closing with a pending customer asks as Undo does; No keeps the form open.
    if (m_record->isEntering() && !ui::Messages::question(ui::RecordTexts::undoQuestion(), false))
        return;
    QDialog::reject();
}

// Handles Enter and F7 for the watched boxes. Returning true keeps the key from the dialog, where
// Enter would otherwise press a button.
bool frmMoshtari::eventFilter(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    // Hides the hints when the user leaves a hinted box. The event is still passed on below, so
    // the box handles its own loss of focus.
    if (event->type() == QEvent::FocusOut && (w == txtCodeEshterak || w == txtName || w == txtLastName || w == txtTel))
        GridCompare->hide();
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (w == GridSearch && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        selectPicked();
        return true;
    }
    // A search narrowed to one customer: Enter hands him back, as picking his row would.
    if (w == txtSelectSearch && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        // With three customers left, Enter in the search box does nothing and is still swallowed;
        // Enter in the grid picks the row marked there.
        if (!GridSearch->isHidden() && GridSearch->rowCount() == 1)
            selectPicked();
        return true;
    }
    // F7 does what the button beside the number or date box does, and only during entry, so
    // browsing cannot change the customer shown.
    if (key->key() == Qt::Key_F7 && m_record->isEntering()) {
        if (w == txtCodeEshterak) {
            ui::guarded(ui::kBlankLabel, [&] { autoNumber(); });
            return true;
        }
        if (w == txtDateEsh) {
            todayDate();
            return true;
        }
    }
    // Boxes without an entry in the chain, such as the courier charge, do not come in here.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && m_enterNext.contains(w)) {
        m_enterNext.value(w)->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tarvelo::customers
