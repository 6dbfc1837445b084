/*
 * Runs a dialog that previews two reports over a chosen range of vouchers and edits the rows that
 * define the profit-and-loss statement. On the range tab, range() turns the boxes into one
 * VoucherRange, which goes to the service for the statement or straight into the listing report.
 * On the definition tab, loadDefinition reads the version and the rows, showRow copies one row
 * into the boxes, and runToolbar moves between browsing and entering. These share m_mode, m_row
 * and m_version: m_row is an index into m_rows, or -1, and edits and deletes are written against
 * m_version.
 */
#include "accounting/profit/FrmSelectSod.h"
#include "common/ui/CurrentRow.h"
#include "common/ui/StoredChoice.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "accounting/KeyedToolbar.h"
#include "accounting/NameLists.h"
#include "accounting/profit/ProfitLayouts.h"
#include "accounting/profit/ProfitTexts.h"

#include "common/ui/LeaveGuard.h"
#include "common/ui/record/RecordController.h"
#include "common/calendar/DateCheck.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/core/Clock.h"
#include "common/report/Output.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Grid.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"
#include "common/ui/ScreenRegistry.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

namespace tarvelo::accounting::profit {


// Both pages are built first because the later steps use their widgets. The definition is not read
// here but whenever its tab becomes current, so until then m_row stays -1 and Edit and Del have no
// row to act on.
FrmSelectSod::FrmSelectSod(Session &session, QWidget *parent) : QDialog(parent), m_session(session), m_service(session)
{
    setObjectName(QStringLiteral("FrmSelectSod"));
    setWindowTitle(texts::kCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *layout = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    SSTab1->addTab(buildRange(), texts::kTabReport);
    SSTab1->addTab(buildDefinition(), texts::kTabSettings);
    layout->addWidget(SSTab1);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            ui::guarded(ui::kBlankLabel, [this] { loadDefinition(0); });
    });
    // The lists hold temporary vouchers' numbers because buildRange checks optMovaghat. The kind
    // asked for here has to agree with the button checked there.
    ui::guarded(QStringLiteral(" FillCombo "), [this] {
        cmbGroup->addItems(m_service.groupNames());
        const QStringList numbers = m_service.voucherNumbers(VoucherKind::Temporary);
        cmbAzNumber->addItems(numbers);
        cmbTaNumber->addItems(numbers);
    });
    // setChecked does not emit clicked, the signal the range buttons are connected to, so
    // rangeChosen is called by hand to open the right boxes and fill the dates.
    optDate->setChecked(true);
    rangeChosen();
    // A definition row being typed is dropped only as Undo drops it.
    ui::guardByUndo(this, {{[this] { return m_mode != Mode::Browse; }, [this] { runToolbar(QStringLiteral("Undo")); }}});
}

// Builds the range tab. Radio buttons exclude one another within one parent, so the kinds under
// SSFrame5 and the date and number buttons under SSFrame3 are two independent choices; a button
// moved to the other frame would switch off the wrong ones.
QWidget *FrmSelectSod::buildRange()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *kinds = ui::named(new QGroupBox(texts::kFrameKind, page), "SSFrame5");
    auto *kl = new QHBoxLayout(kinds);
    optMovaghat = ui::named(new QRadioButton(texts::kOptTemporary, kinds), "optMovaghat");
    optGhatee = ui::named(new QRadioButton(texts::kOptFinal, kinds), "optGhatee");
    optBoth = ui::named(new QRadioButton(texts::kOptBoth, kinds), "optBoth");
    optMovaghat->setChecked(true);
    for (QRadioButton *o : {optMovaghat, optGhatee, optBoth}) {
        kl->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this] { ui::guarded(QStringLiteral(" FillCombo "), [this] { kindChosen(); }); });
    }
    v->addWidget(kinds);
    SSFrame3 = ui::named(new QGroupBox(texts::kFrameRange, page), "SSFrame3");
    auto *form = new QFormLayout(SSFrame3);
    auto *ranges = new QHBoxLayout;
    optDate = ui::named(new QRadioButton(texts::kOptDate, SSFrame3), "optDate");
    optNumber = ui::named(new QRadioButton(texts::kOptNumber, SSFrame3), "optNumber");
    ranges->addWidget(optDate);
    ranges->addWidget(optNumber);
    form->addRow(ranges);
    for (QRadioButton *o : {optDate, optNumber})
        connect(o, &QRadioButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { rangeChosen(); }); });
    txtAzDate = ui::namedLineEdit(SSFrame3, QStringLiteral("txtAzDate"));
    txtTaDate = ui::namedLineEdit(SSFrame3, QStringLiteral("txtTaDate"));
    calendar::attachDateCheck(txtAzDate);
    calendar::attachDateCheck(txtTaDate);
    cmbAzNumber = ui::named(new QComboBox(SSFrame3), "cmbAzNumber");
    cmbTaNumber = ui::named(new QComboBox(SSFrame3), "cmbTaNumber");
    // The boxes are editable so that a number can be typed as well as picked, which is why range()
    // reads their text and not their index.
    cmbAzNumber->setEditable(true);
    cmbTaNumber->setEditable(true);
    // A voucher's number, looked up: a code of its column.
    ui::columnCodeBox(cmbAzNumber->lineEdit(), db::Role::Main, QStringLiteral("AccMaster"), QStringLiteral("NumberSanad"), texts::kLblFromNumber);
    ui::columnCodeBox(cmbTaNumber->lineEdit(), db::Role::Main, QStringLiteral("AccMaster"), QStringLiteral("NumberSanad"), texts::kLblToNumber);
    form->addRow(texts::kLblFromDate, txtAzDate);
    form->addRow(texts::kLblToDate, txtTaDate);
    form->addRow(texts::kLblFromNumber, cmbAzNumber);
    form->addRow(texts::kLblToNumber, cmbTaNumber);
    v->addWidget(SSFrame3);
    auto *buttons = new QHBoxLayout;
    cmdSabt = ui::namedButton(page, QStringLiteral("cmdSabt"), texts::kConfirm);
    cmdRepSod = ui::namedButton(page, QStringLiteral("cmdRepSod"), texts::kReportTitle);
    cmdCancel = ui::namedButton(page, QStringLiteral("cmdCancel"), texts::kBack);
    buttons->addWidget(cmdSabt);
    buttons->addWidget(cmdRepSod);
    buttons->addWidget(cmdCancel);
    v->addLayout(buttons);
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" CheckData "), [this] { cmdSabt_Click(); }); });
    connect(cmdRepSod, &QPushButton::clicked, this, [this] { ui::guarded(ui::kBlankLabel, [this] { cmdRepSod_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    return page;
}

// Fits the range frame to the chosen kind. For both kinds the number range is closed, since RepSod
// looks up final and temporary numbers in different columns and one pair of bounds cannot serve
// both. For a single kind the two lists are filled again, which drops any bounds typed before.
void FrmSelectSod::kindChosen()
{
    if (optBoth->isChecked()) {
        SSFrame3->setTitle(lit(u" بر اساس اسناد موقت و قطعي"));
        optNumber->setEnabled(false);
        return;
    }
    SSFrame3->setTitle(optGhatee->isChecked() ? lit(u" بر اساس اسناد قطعي") : lit(u" بر اساس اسناد موقت"));
    optNumber->setEnabled(true);
    // Read before the boxes are cleared, so that if the read throws they still hold their former
    // numbers.
    const QStringList numbers = m_service.voucherNumbers(optGhatee->isChecked() ? VoucherKind::Final : VoucherKind::Temporary);
    cmbAzNumber->clear();
    cmbTaNumber->clear();
    cmbAzNumber->addItems(numbers);
    cmbTaNumber->addItems(numbers);
}

// Opens only the boxes of the chosen range. It also keeps a number range and both kinds from
// standing together: a number range disables optBoth here, as both kinds disable optNumber in
// kindChosen.
void FrmSelectSod::rangeChosen()
{
    const bool byDate = optDate->isChecked();
    optBoth->setEnabled(byDate);
    // Clicking cannot bring up this pair, but the buttons are public and can be set from outside.
    // kindChosen is called directly because setChecked emits no clicked; it enables optNumber
    // again and loads the temporary numbers.
    if (!byDate && optBoth->isChecked()) {
        optMovaghat->setChecked(true);
        kindChosen();
    }
    txtAzDate->setEnabled(byDate);
    txtTaDate->setEnabled(byDate);
    cmbAzNumber->setEnabled(!byDate);
    cmbTaNumber->setEnabled(!byDate);
    if (byDate) {
        // The service is given the dates as they now stand, and its answer replaces the text of
        // both boxes.
        const VoucherRange filled = m_service.withYearDates(range());
        txtAzDate->setText(filled.fromDate);
        txtTaDate->setText(filled.toDate);
    }
}

// Copies the dates and the numbers whichever pair is in use. byNumber tells which pair counts, so
// a reader must test it first; the other pair holds whatever its disabled boxes still show.
VoucherRange FrmSelectSod::range() const
{
    VoucherRange r;
    r.byNumber = optNumber->isChecked();
    r.fromDate = txtAzDate->text();
    r.toDate = txtTaDate->text();
    r.fromNumber = cmbAzNumber->currentText();
    r.toNumber = cmbTaNumber->currentText();
    r.kind = optGhatee->isChecked() ? VoucherKind::Final : optBoth->isChecked() ? VoucherKind::Both : VoucherKind::Temporary;
    return r;
}

// Hands the range over without checking it first: computeIntoScratch refuses by throwing
// UserRefusal, which becomes a message and false. Any other exception passes on to the caller, for
// a click the guard around it. The range is read once, so the rows and the heading rest on the
// same values.
bool FrmSelectSod::cmdSabt_Click()
{
    const VoucherRange r = range();
    QVector<StatementRow> rows;
    try {
        rows = m_service.computeIntoScratch(r);
    } catch (const UserRefusal &refusal) {
        ui::Messages::refuse(refusal.text());
        return false;
    }
    // The statement prints the rows just computed and the range they cover.
    RepSodNew statement(rows, {m_session.restaurantName, m_session.workingDate, r.fromDate, r.toDate});
    report::preview(statement, {}, this);
    return true;
}

// The range is checked here because RepSod does its own reading and has no refusal of its own for
// a bound that does not read. The report is built only after validate returns an empty text.
void FrmSelectSod::cmdRepSod_Click()
{
    const VoucherRange r = range();
    if (const QString refusal = ProfitService::validate(r); !refusal.isEmpty()) {
        ui::Messages::refuse(refusal);
        return;
    }
    RepSod listing(m_session, r, {m_session.restaurantName, m_session.workingDate, r.fromDate, r.toDate});
    report::preview(listing, {}, this);
}

// Builds the definition tab. The toolbar keys are the strings runToolbar compares, so a key
// changed in one place only would do nothing. setMode comes last because it touches the toolbar
// and the eight input widgets, which must exist by then.
QWidget *FrmSelectSod::buildDefinition()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    Toolbar7 = keyedToolbar(page, "Toolbar7",
                            {{"Del", lit(u"حذف"), lit(u"حذف")},
                             {"Undo", lit(u"لغو"), lit(u"لغو تغييرات")},
                             {"Update", lit(u"ثبت"), lit(u"ثبت")},
                             {"Edit", lit(u"ويرايش"), lit(u"ويرايش")},
                             {"New", lit(u"ايجاد"), lit(u"جديد")}},
                            [this](const QString &key) { runToolbar(key); });
    v->addWidget(Toolbar7);
    auto *frame = new QGroupBox(page);
    auto *form = new QFormLayout(frame);
    cmbGroup = ui::named(new QComboBox(frame), "cmbGroup");
    txtCodeGroup = ui::namedLineEdit(frame, QStringLiteral("txtCodeGroup"));
    // The group's code orders the groups and the place orders the rows: figures, not codes.
    ui::amountBox(txtCodeGroup, ProfitService::groupCodeField());
    txtDescRadif = ui::namedLineEdit(frame, QStringLiteral("txtDescRadif"));
    ui::wordsBox(txtDescRadif, db::textLength(QStringLiteral("tblSodoZiyan"), QStringLiteral("txtDescRadif")));
    txtCode = ui::namedLineEdit(frame, QStringLiteral("txtCode"));
    ui::codeBox(txtCode, texts::kLblCode);
    ui::limitLength(txtCode, db::textLength(QStringLiteral("tblSodoZiyan"), QStringLiteral("txtCode")));
    txtDescCode = ui::namedLabel(frame, QStringLiteral("txtDescCode"), QString());
    txtNumRadif = ui::namedLineEdit(frame, QStringLiteral("txtNumRadif"));
    ui::amountBox(txtNumRadif, ProfitService::placeField());
    cmbTasir = ui::named(new QComboBox(frame), "cmbTasir");
    // The empty entry has to stay first: New selects index 0 to show that no effect has been
    // chosen yet.
    cmbTasir->addItems({QString(), texts::kAdded, texts::kDeducted});
    cmdGroup = ui::namedButton(frame, QStringLiteral("cmdGroup"), QStringLiteral("..."));
    auto *group = new QHBoxLayout;
    group->addWidget(cmbGroup);
    group->addWidget(cmdGroup);
    form->addRow(texts::kLblGroup, group);
    // The group names are kept in the definitions list; the box reads them again when it closes.
    connect(cmdGroup, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            editNameList(m_session, app::definitions::ListMode::ProfitGroups, this);
            refillKeepingText(cmbGroup, m_service.groupNames());
        });
    });
    form->addRow(texts::kLblGroupCode, txtCodeGroup);
    form->addRow(texts::kLblRowText, txtDescRadif);
    cmdCode = ui::namedButton(frame, QStringLiteral("cmdCode"), QStringLiteral("..."));
    auto *code = new QHBoxLayout;
    code->addWidget(txtCode);
    code->addWidget(cmdCode);
    code->addWidget(txtDescCode);
    // The general-ledger picker fills the code and its description; closed
    // without a choice it writes nothing.
    connect(cmdCode, &QPushButton::clicked, this, [this] {
        ui::guarded(ui::kBlankLabel, [this] {
            std::unique_ptr<QWidget> w(ui::ScreenRegistry::instance().create(QStringLiteral("FrmViewCode"), m_session, this,
                                                                              QVariantMap{{QStringLiteral("RequestCode"), 74}}));
            auto *dialog = qobject_cast<QDialog *>(w.get());
            if (!dialog)
                return;
            // The unique_ptr owns the dialog, and its properties are read after exec returns. With
            // delete on close, closing could destroy it first, and the pointer would then delete
            // it a second time.
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            if (dialog->exec() == QDialog::Accepted && dialog->property("pickedCode").isValid()) {
                txtCode->setText(dialog->property("pickedCode").toString());
                txtDescCode->setText(dialog->property("pickedDescription").toString());
            }
        });
    });
    form->addRow(texts::kLblCode, code);
    form->addRow(texts::kLblPlace, txtNumRadif);
    form->addRow(texts::kLblEffect, cmbTasir);
    v->addWidget(frame);
    GridAdd = ui::named(new QTableWidget(page), "GridAdd");
    ui::setupGrid(GridAdd, {{QStringLiteral("cmbGroup"), texts::kLblGroup, 1500},
                            {QStringLiteral("txtDescRadif"), texts::kLblRowText, 2000},
                            {QStringLiteral("txtCode"), texts::kHeadCoding, 1400},
                            {QStringLiteral("cmbTasir"), texts::kHeadEffect, 1200}});
    // The second function is true only in Browse, because showRow overwrites the boxes and would
    // wipe out a row being typed.
    ui::followCurrentRow(GridAdd, [this](int row) { showRow(row); }, [this] { return m_mode == Mode::Browse; });
    v->addWidget(GridAdd);
    setMode(Mode::Browse);
    return page;
}

// Reads the definition afresh and shows the row whose id is `show`. With ids 4, 9 and 12, a `show`
// of 9 gives row 1; an id that is not found gives row 0, and an empty definition gives none.
void FrmSelectSod::loadDefinition(qint64 show)
{
    // Its version first: an edit or delete checks the definition against it.
    m_version = m_service.definitionVersion();
    m_rows = m_service.definition();
    GridAdd->setRowCount(int(m_rows.size()));
    int current = m_rows.isEmpty() ? -1 : 0;
    for (int i = 0; i < m_rows.size(); ++i) {
        const DefinitionRow &d = m_rows[i];
        GridAdd->setItem(i, 0, ui::readOnlyCell(d.group));
        GridAdd->setItem(i, 1, ui::readOnlyCell(d.text));
        GridAdd->setItem(i, 2, ui::readOnlyCell(d.code));
        GridAdd->setItem(i, 3, ui::readOnlyCell(d.effect));
        if (d.id == show)
            current = i;
    }
    // Reset first because showRow leaves m_row alone when it is not called or refuses. Otherwise
    // an index from the former list could point past the end of the new one. setMode follows since
    // it reads m_row for the toolbar.
    m_row = -1;
    if (current >= 0)
        showRow(current);
    setMode(Mode::Browse);
}

// Makes a row current and copies it into the boxes. An index outside m_rows, such as -1 from a
// grid without a current row, changes nothing, so m_row keeps its last valid value.
void FrmSelectSod::showRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    m_row = row;
    ui::highlightRow(GridAdd, row);
    const DefinitionRow &d = m_rows[row];
    // A group the names no longer hold is still shown as the row holds it.
    ui::showStored(cmbGroup, d.group, ui::Missing::Offered);
    txtCodeGroup->setText(QString::number(d.groupCode));
    txtDescRadif->setText(d.text);
    txtCode->setText(d.code);
    txtDescCode->setText(d.codeDescription);
    txtNumRadif->setText(QString::number(d.place));
    ui::showStored(cmbTasir, d.effect);
}

// Sets the mode and opens or closes the input widgets and the two picker buttons together. It
// passes on whether a row is current, so m_row must be settled before the call.
void FrmSelectSod::setMode(Mode mode)
{
    m_mode = mode;
    const bool on = mode != Mode::Browse;
    showRecordState(Toolbar7, on, m_row >= 0);
    for (QWidget *w : std::initializer_list<QWidget *>{cmbGroup, txtCodeGroup, txtDescRadif, txtCode, txtNumRadif, cmbTasir, cmdGroup, cmdCode})
        w->setEnabled(on);
}

// Carries out one toolbar key. Update and Undo need an entry under way, Edit and Del a current
// row; a key that does not fit falls through and does nothing. A current row also means that
// loadDefinition has already assigned m_version, which the writes dereference.
void FrmSelectSod::runToolbar(const QString &key)
{
    ui::guarded(ui::kBlankLabel, [&] {
        if (key == QLatin1String("New")) {
            for (QLineEdit *e : {txtCodeGroup, txtDescRadif, txtCode, txtNumRadif})
                e->clear();
            txtDescCode->clear();
            cmbGroup->setCurrentIndex(-1);
            cmbTasir->setCurrentIndex(0);
            setMode(Mode::New);
            cmbGroup->setFocus();
        } else if (key == QLatin1String("Edit") && m_row >= 0) {
            setMode(Mode::Edit);
            cmbGroup->setFocus();
        } else if (key == QLatin1String("Update") && m_mode != Mode::Browse) {
            // The group code and the place travel as typed text, so validate can judge what was
            // written before it is used as a number.
            DefinitionEntry e;
            e.row.group = cmbGroup->currentText();
            e.groupCodeText = txtCodeGroup->text();
            e.row.text = txtDescRadif->text();
            e.row.code = txtCode->text();
            e.row.codeDescription = txtDescCode->text();
            e.placeText = txtNumRadif->text();
            // An edit passes on the effect its row already holds; a new row has none, so it passes
            // an empty text although m_row may still point at the row shown before.
            e.row.effect = ui::storedChoice(cmbTasir, m_mode == Mode::Edit && m_row >= 0 ? m_rows[m_row].effect : QString());
            // A refusal returns before anything is written and leaves the mode and the boxes as
            // they are, so the entry can be corrected and tried again.
            if (const QString refusal = ProfitService::validate(e); !refusal.isEmpty()) {
                ui::Messages::refuse(refusal);
                return;
            }
            qint64 id = 0;
            if (m_mode == Mode::New) {
                id = m_service.addRow(e);
            } else {
                // Copied out because the reload function replaces m_rows, after which m_row may
                // stand for another row.
                id = m_rows[m_row].id;
                ui::RecordController::writeShown(
                    [&] {
                        m_service.updateRow(id, e, *m_version);
                    },
                    [&] {
                        loadDefinition(id); // the definition as another workstation stored it
                    });
            }
            loadDefinition(id);
        } else if (key == QLatin1String("Undo") && m_mode != Mode::Browse) {
            if (!ui::Messages::question(m_mode == Mode::Edit ? texts::kUndoEdit : texts::kUndoNew))
                return;
            // Nothing typed was kept in m_rows, so undoing is a fresh read. An edit returns to its
            // own row, while a dropped new row has no id and leads to the first one.
            loadDefinition(m_row >= 0 && m_mode == Mode::Edit ? m_rows[m_row].id : 0);
        } else if (key == QLatin1String("Del") && m_row >= 0) {
            if (!ui::Messages::question(texts::kDeleteQuestion)) {
                return;
            }
            // Taken before the write, for both functions below use it and a reload changes what
            // m_row points at. After the delete the id is gone, so the final load asks for the
            // first row.
            const qint64 id = m_rows[m_row].id;
            ui::RecordController::writeShown([&] { m_service.removeRow(id, *m_version); }, [&] { loadDefinition(id); });
            loadDefinition(0);
        }
    });
}

} // namespace tarvelo::accounting::profit
