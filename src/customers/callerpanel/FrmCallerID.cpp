/*
 * Lists incoming calls and hands a chosen one to the order form, or edits the caller-ID settings
 * row, depending on the mode. Both tabs are built in either mode, because the device is opened
 * with what the settings fields show. load() fills those fields and starts the reader; its events
 * then run through handleBoxEvent() and listCaller() into the grid. Edits run through the record
 * controller's handlers to saveSettings() and savePanelSettings(). The loaded row, m_row, is
 * shared by both halves and is empty while the database has none.
 */
#include "customers/callerpanel/FrmCallerID.h"
#include "common/ui/StoredChoice.h"
#include "common/core/Reader.h"

#include "common/core/AppError.h"
#include "common/ui/InputFilters.h"
#include "common/session/Session.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"
#include "common/ui/Screens.h"
#include "common/ui/record/RecordController.h"
#include "customers/callerpanel/CallerPanelTexts.h"
#include "callerid/console/LineLamps.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tarvelo::customers {

namespace pt = callerpanel_texts;
using callerid::BoxEvent;

namespace {

// The order must match gridColumns() and the cell list in listCall(), which are both indexed by
// these values.
enum Column { ColHidden, ColLine, ColNumber, ColCode, ColName, ColLastCall, ColLastPurchase, ColumnCount };

// Built at the first call and kept, so the returned reference stays valid and the header texts are
// not copied during static initialisation.
const QVector<ui::GridColumn> &gridColumns()
{
    static const QVector<ui::GridColumn> columns = {
        {QString(), QString(), 0},
        {QStringLiteral("line"), pt::kHeaderLine, 400},
        {QStringLiteral("number"), pt::kHeaderNumber, 1400},
        {QStringLiteral("code"), pt::kHeaderCode, 1000},
        {QStringLiteral("name"), pt::kHeaderName, 3000},
        {QStringLiteral("lastCall"), pt::kHeaderLastCall, 1000},
        {QStringLiteral("lastPurchase"), pt::kHeaderLastPurchase, 1200},
    };
    return columns;
}

// One key for the registry check, the creation and the single-window lookup in handOver().
const QString kOrderForm = QStringLiteral("frmSefaresh");


// The order form's customer boxes are combo boxes or line edits.
QString boxText(const QWidget *box)
{
    // qobject_cast gives null for a null box or another type, so such a box reads as empty text.
    if (const auto *combo = qobject_cast<const QComboBox *>(box))
        return combo->currentText();
    if (const auto *edit = qobject_cast<const QLineEdit *>(box))
        return edit->text();
    return {};
}

// A combo that takes typing shows the text even without a matching entry; a fixed list without the
// entry is left empty rather than on another customer. A null box is ignored.
void setBoxText(QWidget *box, const QString &text)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        ui::showStored(combo, text);
    else if (auto *edit = qobject_cast<QLineEdit *>(box))
        edit->setText(text);
}

QString cellText(const QTableWidget *grid, int row, int column)
{
    // A cell that was not filled yet has no item, as in the row the grid starts with.
    const QTableWidgetItem *item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// Builds the widgets but does not touch the device; load() must follow. The calls tab is added
// first, which makes it index 0 and the settings index 1, as the two lines below rely on.
FrmCallerID::FrmCallerID(Session &session, Mode mode, QWidget *parent)
    : QDialog(parent), m_session(session), m_mode(mode)
{
    setObjectName(QStringLiteral("FrmCallerID"));
    setWindowTitle(mode == Mode::List ? pt::kTitleList : pt::kTitleSettings);
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->addTab(buildCallsTab(), pt::kTabCalls);
    tabs->addTab(buildSettingsTab(), pt::kTabSettings);
    // Only one tab shows in each mode.
    tabs->setTabVisible(mode == Mode::List ? 1 : 0, false);
    tabs->setCurrentIndex(mode == Mode::List ? 0 : 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    resize(ui::gridWidth(GridId) + 60, height()); // every column of the calls in view
    // Connected before load() starts the reader, so the first event already finds its handler.
    connect(&m_reader, &callerid::SerialCallerIdReader::boxEvent, this, &FrmCallerID::handleBoxEvent);
}

// Covers a panel destroyed without a close event. The reader stops here while the grid and lamps
// its events write to still exist; QWidget's destructor deletes them later.
FrmCallerID::~FrmCallerID() { closeDevice(); }

// The grid starts with one empty row and keeps one after its calls, so its row count is the number
// of calls plus one. listCall(), callCount() and deleteCall() depend on that.
QWidget *FrmCallerID::buildCallsTab()
{
    auto *tab = new QWidget;
    GridId = new QTableWidget(tab);
    GridId->setObjectName(QStringLiteral("GridId"));
    ui::setupGrid(GridId, gridColumns());
    GridId->setColumnHidden(ColHidden, true);
    GridId->setRowCount(1); // the empty row the next call takes
    lblVazeyat = ui::namedLabel(tab, QStringLiteral("lblVazeyat"), QString());
    cmdSefaresh = ui::namedButton(tab, QStringLiteral("cmdSefaresh"), pt::kTakeOrder);
    cmdEshterak = ui::namedButton(tab, QStringLiteral("cmdEshterak"), pt::kCreateSubscription);
    cmdDel = ui::namedButton(tab, QStringLiteral("cmdDel"), pt::kDeleteCall);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdSefaresh);
    buttons->addWidget(cmdEshterak);
    buttons->addWidget(cmdDel);
    buttons->addStretch();
    buttons->addWidget(lblVazeyat);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(GridId);
    layout->addLayout(buttons);

    connect(cmdSefaresh, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdSefaresh_Click "), [this] { handOver(); }); });
    connect(cmdEshterak, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdEshterak_Click "), [this] { openRegister(); }); });
    connect(cmdDel, &QPushButton::clicked, this,
            [this] { ui::guarded(QStringLiteral(" cmdDel_Click "), [this] { deleteCall(); }); });
    return tab;
}

// The input boxes come before the record controller, which is given them as its fields. The lamps
// frame is built as well, although it is hidden at once.
QWidget *FrmCallerID::buildSettingsTab()
{
    auto *tab = new QWidget;
    ChkHaveCallerID = ui::namedCheckBox(tab, QStringLiteral("ChkHaveCallerID"), pt::kCaptionHaveCallerId);
    chkAutoRecNew = ui::namedCheckBox(tab, QStringLiteral("chkAutoRecNew"), pt::kCaptionAutoRecNew);
    chkDel = ui::namedCheckBox(tab, QStringLiteral("chkDel"), pt::kCaptionDeleteTaken);
    chkSaveCall = ui::namedCheckBox(tab, QStringLiteral("chkSaveCall"), pt::kCaptionSaveCall);
    // Both combos are chosen from their lists, never typed.
    txtTelLong = ui::named(new QComboBox(tab), "txtTelLong");
    // Gives the entries "4" to "9". A stored count such as 3 has no entry and leaves the box
    // empty; typedSettings() still hands the 3 on.
    for (int digits = 4; digits <= 9; ++digits)
        txtTelLong->addItem(QString::number(digits));
    cmbCompanyCallerID = ui::named(new QComboBox(tab), "cmbCompanyCallerID");
    cmbCompanyCallerID->addItems(pt::kMakers);
    Text1 = ui::namedLineEdit(tab, QStringLiteral("Text1"));
    Text2 = ui::namedLineEdit(tab, QStringLiteral("Text2"));
    Text3 = ui::namedLineEdit(tab, QStringLiteral("Text3"));
    Text4 = ui::namedLineEdit(tab, QStringLiteral("Text4"));
    // The country's and the city's codes as the save reads them; the local
    // digits and the port are counts, so a reader's code never reaches them.
    ui::columnCodeBox(Text1, db::Role::Main, QStringLiteral("Res_CallerID"), QStringLiteral("Text1"), panelNumberName(PanelNumber::Country));
    ui::columnCodeBox(Text2, db::Role::Main, QStringLiteral("Res_CallerID"), QStringLiteral("Text2"), panelNumberName(PanelNumber::City));
    ui::amountBox(Text3, panelCountField(PanelNumber::LocalDigits));
    ui::amountBox(Text4, panelCountField(PanelNumber::Port));

    tlbInfo = new ui::RecordToolbar({{ui::RecordAction::Print, QStringLiteral("Print"), pt::kPrint, pt::kPrint},
                                     {ui::RecordAction::Print, QString(), QString(), QString()},
                                     {ui::RecordAction::Undo, QStringLiteral("Undo"), pt::kUndo, pt::kUndoTip},
                                     {ui::RecordAction::Undo, QString(), QString(), QString()},
                                     {ui::RecordAction::Save, QStringLiteral("Update"), pt::kSave, pt::kSave},
                                     {ui::RecordAction::Edit, QStringLiteral("Edit"), pt::kEdit, pt::kEdit},
                                     {ui::RecordAction::New, QStringLiteral("New"), pt::kNew, pt::kNewTip}},
                                    tab);
    tlbInfo->setObjectName(QStringLiteral("tlbInfo"));

    auto *form = new QFormLayout;
    form->addRow(ChkHaveCallerID);
    form->addRow(pt::kCaptionTelLong, txtTelLong);
    form->addRow(chkAutoRecNew);
    form->addRow(chkDel);
    form->addRow(chkSaveCall);
    form->addRow(pt::kCaptionMaker, cmbCompanyCallerID);
    form->addRow(pt::kCaptionCountry, Text1);
    form->addRow(pt::kCaptionCity, Text2);
    form->addRow(pt::kCaptionLocalDigits, Text3);
    form->addRow(pt::kCaptionPort, Text4);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(tlbInfo);
    layout->addLayout(form);
    fraLines = buildLinesFrame(tab);
    layout->addWidget(fraLines);
    // Hidden, but still in use: handleBoxEvent() works on its lamps, its line texts and the two
    // number lists.
    fraLines->hide();

    // The controller is a child of the panel, so the handlers below, which capture the panel, go
    // away with it.
    m_record = new ui::RecordController(QStringLiteral("  "), this);
    m_record->bindToolbar(tlbInfo);
    m_record->addFields({ChkHaveCallerID, txtTelLong, chkAutoRecNew, chkDel, chkSaveCall, cmbCompanyCallerID, Text1,
                         Text2, Text3, Text4});
    m_record->setAskBeforeUndo(true);
    m_record->setUndoQuestion(pt::kUndoQuestion);
    ui::RecordController::Handlers h;
    // One settings row: New only while there is none.
    h.canStartNew = [this] { return !m_row.has_value(); };
    h.startNew = [this] { clearFields(); };
    // Editing needs a loaded row; without one the handler declines and New is the way in.
    h.startEdit = [this] { return m_row.has_value(); };
    h.save = [this] { return saveSettings(); };
    h.reload = [this] { return reloadSettings(); };
    h.showStored = [this] { return reloadSettings(); };
    // Sets both buttons again at each change of state: Print stays disabled throughout, and New is
    // open just while browsing without a row.
    h.stateChanged = [this](ui::RecordState state) {
        tlbInfo->action(ui::RecordAction::Print)->setEnabled(false);
        tlbInfo->action(ui::RecordAction::New)->setEnabled(state == ui::RecordState::BrowseEmpty);
    };
    m_record->setHandlers(std::move(h));
    return tab;
}

// Lays the frame out on eight columns, one for each line, with the two lists sharing the width by
// four. The object names count from 1 and the arrays from 0: Shape1 is Shape[0].
QFrame *FrmCallerID::buildLinesFrame(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("fraLines"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(ui::namedLabel(frame, QStringLiteral("lblLines"), pt::kLampsLabel), 0, 0, 1, 8);
    for (int i = 0; i < 8; ++i) {
        Shape[i] = ui::namedLabel(frame, QStringLiteral("Shape%1").arg(i + 1), QString::number(i + 1));
        Shape[i]->setAlignment(Qt::AlignCenter);
        TxtOut[i] = ui::namedLineEdit(frame, QStringLiteral("TxtOut%1").arg(i + 1));
        TxtOut[i]->setReadOnly(true);
        ui::wordsBox(TxtOut[i]); // what the line shows: a number dialled or its state
        grid->addWidget(Shape[i], 1, i);
        grid->addWidget(TxtOut[i], 2, i);
    }
    List1 = ui::named(new QListWidget(frame), "List1");
    List2 = ui::named(new QListWidget(frame), "List2");
    List1->setToolTip(pt::kBarredListHelp);
    List2->setToolTip(pt::kAllowedListHelp);
    grid->addWidget(List1, 3, 0, 1, 4);
    grid->addWidget(List2, 3, 4, 1, 4);
    return frame;
}

// Returns false when the list is opened without a settings row; openCallerPanel() then closes the
// panel. Otherwise the fields are filled before openDevice(), which reads the maker, the port and
// the number rules from them and not from m_row.
bool FrmCallerID::load()
{
    m_row = callerid::CallerIdSettings::load(m_session.main());
    if (m_mode == Mode::List) {
        if (!m_row) {
            ui::Messages::refuse(pt::kNoSettings);
            return false;
        }
        showRow();
        m_record->browse(true);
        openDevice();
        return true;
    }
    if (m_row) {
        showRow();
        m_record->browse(true);
    } else {
        // A database without the row: the panel is where it is made.
        m_record->browse(false);
        // canStartNew lets this through because m_row is empty here.
        m_record->triggerNew();
    }
    openDevice();
    return true;
}

// Starts the reader from the fields as they stand. A failure does not stop the panel from opening:
// it leads to a message or just to the caption, depending on the error number.
void FrmCallerID::openDevice()
{
    // A stored maker the list does not offer shows as an empty combo, and the empty text is read
    // at 9600.
    const PanelLine line = panelLine(cmbCompanyCallerID->currentText());
    const callerid::NumberRules rules{Text1->text().trimmed(), Text2->text().trimmed(),
                                      int(reader::code(Text3->text(), QString()).value)};
    try {
        m_reader.start(int(reader::code(Text4->text(), QString()).value), line.portSettings(), line.kind, line.bps, rules);
    } catch (const AppError &e) {
        // An invalid port number shows only on the status caption.
        if (e.number() == 8015)
            ui::Messages::refuse(pt::kPortNotRecognised);
        else if (e.number() != 8002 && e.number() != 8005)
            ui::Messages::error(e.number(), QStringLiteral("  "), e.description());
    }
    // The caption follows the reader's real state, not the absence of an exception. The settings
    // mode leaves it unchanged when the port is not open.
    if (m_reader.isOpen())
        lblVazeyat->setText(pt::kActive);
    else if (m_mode == Mode::List)
        lblVazeyat->setText(pt::kInactive);
}

// Reached from both closeEvent() and the destructor, so stopping has to work on a reader that is
// already stopped.
void FrmCallerID::closeDevice() { m_reader.stop(); }

void FrmCallerID::closeEvent(QCloseEvent *event)
{
    closeDevice();
    QDialog::closeEvent(event);
}

// Replaces both lists instead of adding to them. handleBoxEvent() hands them to addDialled() with
// each digit dialled on a known line.
void FrmCallerID::setBarringLists(const QStringList &barred, const QStringList &allowed)
{
    List1->clear();
    List1->addItems(barred);
    List2->clear();
    List2->addItems(allowed);
}

// Hook changes are consumed by the lamps first and go no further. A call is looked up and listed;
// a dialled digit is added to its line's text, and when addDialled() returns true that line is cut
// for relayReleaseMs.
void FrmCallerID::handleBoxEvent(const BoxEvent &e)
{
    const callerid::LineLamps lines{Shape, TxtOut};
    if (lines.showHook(e))
        return;
    // Counts from 0, while addDialled() and the relay count from 1, hence index + 1 below. A
    // negative index ends the test before addDialled() is reached.
    const int index = callerid::LineLamps::indexOf(e.line);
    if (e.kind == BoxEvent::Kind::Call) {
        // Read from the fields for each call, so the lookup follows what the settings tab shows at
        // that moment.
        const callerid::NumberRules rules{Text1->text().trimmed(), Text2->text().trimmed(),
                                          int(reader::code(Text3->text(), QString()).value)};
        listCall(listCaller(m_session.main(), e.line, e.number, rules));
    } else if (e.kind == BoxEvent::Kind::Dialed && index >= 0 && lines.addDialled(index + 1, e.digit, List1, List2)) {
        m_reader.cutThenRelease(index + 1, relayReleaseMs);
    }
}

// With two calls listed the grid has three rows: the new call fills row 2, an empty row 3 follows,
// and callCount() becomes 3.
void FrmCallerID::listCall(const PanelCall &call)
{
    // Every call takes the empty last row, whatever row the user chose, and
    // a new empty row follows it. A call row the user picked stays picked.
    const int row = GridId->rowCount() - 1;
    // Standing on the empty row does not count as picked, so the selection then moves on to the
    // new empty row.
    const bool picked = GridId->currentRow() >= 0 && GridId->currentRow() < row;
    const QStringList cells = {QString(), call.lineWord, call.number, call.code, call.name, QString(), QString()};
    for (int c = 0; c < ColumnCount; ++c)
        GridId->setItem(row, c, ui::readOnlyCell(cells.at(c)));
    GridId->item(row, ColHidden)->setData(Qt::UserRole, call.line);
    GridId->insertRow(row + 1);
    ui::fitColumns(GridId, gridColumns());
    if (!picked)
        GridId->setCurrentCell(row + 1, ColNumber);
}

// The trailing empty row is not a call.
int FrmCallerID::callCount() const { return GridId->rowCount() - 1; }

// Gives nothing for row -1, when no row is current, and for the trailing empty row. With two
// calls, rows 0 and 1 answer and row 2 does not.
std::optional<PanelCall> FrmCallerID::callAt(int row) const
{
    if (row < 0 || row >= callCount())
        return std::nullopt;
    PanelCall call;
    call.line = GridId->item(row, ColHidden) ? GridId->item(row, ColHidden)->data(Qt::UserRole).toString() : QString();
    call.lineWord = cellText(GridId, row, ColLine);
    call.number = cellText(GridId, row, ColNumber);
    call.code = cellText(GridId, row, ColCode);
    call.name = cellText(GridId, row, ColName);
    return call;
}

void FrmCallerID::deleteCall()
{
    if (!ui::Messages::question(pt::kDeleteQuestion))
        return;
    // Read after the answer, so it is the row current at that moment; -1 means there is none.
    const int row = GridId->currentRow();
    if (row < 0)
        return;
    // A call's row is removed, but the trailing empty row is just blanked: without it the next
    // call would overwrite the last one.
    if (row < callCount()) {
        GridId->removeRow(row);
    } else {
        for (int c = ColLine; c <= ColName; ++c)
            GridId->setItem(row, c, ui::readOnlyCell(QString()));
    }
}

// Checks the right and the screen before opening anything, then lets handOverCheck() judge the
// call against the open form. A refusal at any step leaves the call in the grid.
void FrmCallerID::handOver()
{
    HandOver verdict = handOverAccess(m_session.access);
    if (verdict != HandOver::Allowed) {
        ui::Messages::info(handOverText(verdict));
        return;
    }
    if (!ui::ScreenRegistry::instance().has(kOrderForm)) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    const int row = GridId->currentRow();
    // The panel is not given as the parent, so closing the panel does not take the order form with
    // it.
    QWidget *form = ui::showSingle(kOrderForm, [this] {
        return ui::ScreenRegistry::instance().create(kOrderForm, m_session, nullptr,
                                                     QVariantMap{{QStringLiteral("OrderFormKind"), 1}});
    });
    if (!form)
        return; // the form declined to open and said why; the call stays
    auto *codeBox = form->findChild<QWidget *>(QStringLiteral("cmbSabtCode"));
    auto *nameBox = form->findChild<QWidget *>(QStringLiteral("cmbSabtName"));
    OrderFormBoxes boxes;
    // If a box is not found, codeEnabled stays false and handOverCheck() refuses. That is why the
    // code after the verdict may use both pointers without testing them.
    if (codeBox && nameBox) {
        boxes.codeEnabled = codeBox->isEnabled();
        boxes.code = boxText(codeBox);
        boxes.name = boxText(nameBox);
    }
    // No row or the empty row becomes a call without a code, which is refused as not a subscriber.
    const PanelCall call = callAt(row).value_or(PanelCall{});
    verdict = handOverCheck(call, boxes);
    if (verdict != HandOver::Allowed) {
        ui::Messages::info(handOverText(verdict));
        return;
    }
    setBoxText(codeBox, call.code);
    setBoxText(nameBox, call.name);
    // The row is a listed call here, since it had a code, so removing it keeps the trailing empty
    // row. A call that stays is marked red, and being current it counts as picked when the next
    // one arrives.
    if (m_row && m_row->deleteTaken) {
        GridId->removeRow(row);
    } else {
        for (int c = ColLine; c <= ColName; ++c)
            if (QTableWidgetItem *item = GridId->item(row, c))
                item->setBackground(QColor(255, 0, 0));
        GridId->setCurrentCell(row, ColLine);
    }
    form->activateWindow();
    codeBox->setFocus();
}

// The pick mode 0 makes customerForm() open the plain register. The form is modal and owned by the
// unique_ptr, so it is deleted on return even though the panel is its parent.
void FrmCallerID::openRegister()
{
    std::unique_ptr<QWidget> form(ui::ScreenRegistry::instance().create(
        QStringLiteral("frmMoshtari"), m_session, this, QVariantMap{{QStringLiteral("CustomerPickMode"), 0}}));
    if (!form) {
        ui::Messages::info(ui::kNotAvailable);
        return;
    }
    if (auto *dialog = qobject_cast<QDialog *>(form.get()))
        dialog->exec();
}

// Copies m_row into the fields and does nothing without a row. List values missing from their
// combos leave them empty, which typedSettings() later resolves from m_row.
void FrmCallerID::showRow()
{
    if (!m_row)
        return;
    const callerid::CallerIdSettings &s = *m_row;
    ChkHaveCallerID->setChecked(s.haveCallerId);
    chkAutoRecNew->setChecked(s.autoRecordNew);
    chkDel->setChecked(s.deleteTaken);
    chkSaveCall->setChecked(s.saveCalls);
    ui::showStored(txtTelLong, QString::number(s.telLong));
    ui::showStored(cmbCompanyCallerID, s.maker);
    Text1->setText(s.countryCode);
    Text2->setText(s.cityCode);
    Text3->setText(QString::number(s.localDigits));
    Text4->setText(QString::number(s.port1));
}

void FrmCallerID::clearFields()
{
    for (QCheckBox *box : {ChkHaveCallerID, chkAutoRecNew, chkDel, chkSaveCall})
        box->setChecked(false);
    // Index -1 and not the first entry: a new row then has no digit count or maker until the user
    // chooses, and checkSettings() refuses to save before that.
    txtTelLong->setCurrentIndex(-1);
    cmbCompanyCallerID->setCurrentIndex(-1);
    for (QLineEdit *box : {Text1, Text2, Text3, Text4})
        box->clear();
}

// Number boxes are passed on as text, so that a typo can still be refused instead of being lost in
// a conversion.
PanelSettingsInput FrmCallerID::typedSettings() const
{
    PanelSettingsInput in;
    in.haveCallerId = ChkHaveCallerID->isChecked();
    in.autoRecordNew = chkAutoRecNew->isChecked();
    in.deleteTaken = chkDel->isChecked();
    in.saveCalls = chkSaveCall->isChecked();
    // A setting the lists leave out stays as stored.
    in.telLong = ui::storedChoice(txtTelLong, m_row ? QString::number(m_row->telLong) : QString());
    in.maker = ui::storedChoice(cmbCompanyCallerID, m_row ? m_row->maker : QString());
    in.countryCode = Text1->text();
    in.cityCode = Text2->text();
    in.localDigits = Text3->text();
    in.port = Text4->text();
    return in;
}

// Makes the same checks as savePanelSettings(), but here the box at fault gets the focus.
// Returning false tells the controller that nothing was saved; exceptions from the save pass
// through to it.
bool FrmCallerID::saveSettings()
{
    const PanelSettingsInput in = typedSettings();
    switch (checkSettings(in)) {
    case SettingsCheck::NoTelLong:
        ui::Messages::warning(pt::kNoTelLong);
        txtTelLong->setFocus();
        return false;
    case SettingsCheck::NoMaker:
        ui::Messages::warning(pt::kNoMaker);
        cmbCompanyCallerID->setFocus();
        return false;
    case SettingsCheck::Ok:
        break;
    }
    // A typo in a number box is said in its box, not stored as the digits before it.
    for (const auto &[box, number] : {std::pair{Text1, PanelNumber::Country}, std::pair{Text2, PanelNumber::City},
                                      std::pair{Text3, PanelNumber::LocalDigits}, std::pair{Text4, PanelNumber::Port}}) {
        // Stops at the first refused box, so the user gets one message at a time.
        if (const reader::CodeReading r = readPanelNumber(number, box->text()); !r.ok()) {
            ui::Messages::warning(r.refusal);
            ui::focusBackAfterRefusal(box);
            return false;
        }
    }
    // Passing the loaded row lets the save notice a change made at another workstation and keeps
    // the columns the panel does not show. A first save starts from a default row. If it throws,
    // m_row is unchanged.
    m_row = savePanelSettings(m_session.main(), m_session.access, m_row.value_or(callerid::CallerIdSettings{}), in);
    // Shows the values as stored, so a typed "021" turns into "21". The running reader is not
    // restarted by a save.
    reloadSettings();
    return true;
}

// Replaces m_row with what the database holds now. If the row is gone the fields are emptied too,
// so that old values do not look stored.
bool FrmCallerID::reloadSettings()
{
    m_row = callerid::CallerIdSettings::load(m_session.main());
    if (!m_row) {
        clearFields();
        return false;
    }
    showRow();
    return true;
}

QWidget *openCallerPanel(QWidget *parent, const QVariant &mode, Session &session)
{
    // Accepts a map or a plain number: a number gives an empty map, so the fallback reads the
    // number itself. Values other than 2 open the list, also a map without the key.
    const int formMode = mode.toMap().value(QStringLiteral("CallerIdFormMode"), mode.toInt()).toInt();
    auto *panel = new FrmCallerID(session, formMode == 2 ? FrmCallerID::Mode::Settings : FrmCallerID::Mode::List, parent);
    // The panel deletes itself when closed, so a caller must not keep the pointer beyond that.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    // Closing waits for the event loop, because the caller still receives this pointer and closing
    // now would come before it could show the panel. With the panel as context, the timer is
    // dropped if the panel is destroyed first.
    if (!panel->load())
        QTimer::singleShot(0, panel, &QWidget::close);
    return panel;
}

} // namespace tarvelo::customers
