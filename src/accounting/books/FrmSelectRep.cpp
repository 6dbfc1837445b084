/*
 * Lets the user choose what a ledger, journal or trial balance covers, then previews the book or
 * exports it to a workbook. The constructor builds the widgets and sets the starting state for the
 * book asked for; after that the choose functions keep options that depend on each other in step.
 * Code boxes send their keys and focus changes through eventFilter() to checkCodeBox() and
 * openPicker(), which maintain the lists and the account names. On confirming, request() reads the
 * widgets into one BookRequest, and runBook() checks its range and builds the layout that both
 * buttons use.
 */
#include "accounting/books/FrmSelectRep.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "accounting/books/BooksTexts.h"
#include "accounting/books/CodeBoxes.h"
#include "accounting/books/FormTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/export/Desktop.h"
#include "common/report/Engine.h"
#include "common/report/FileDialogs.h"
#include "common/report/Output.h"
#include "common/report/Spool.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace tarvelo::accounting::books {

namespace {
// Gives a widget its object name and returns it with its own type, so it can wrap a constructor
// call. The names are used at run time: chooseRangeBy() finds labels by them and openPicker()
// finds its request codes by them.
template <typename W>
W *named(W *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

// Request 21 is the ledger whatever the journal flag says; for other requests the flag decides
// between journal and trial balance. build() has to run first, because the calls after it use the
// widgets it makes.
FrmSelectRep::FrmSelectRep(Session &session, int requestCode, bool journal, Opener opener, QWidget *parent)
    : QDialog(parent),
      m_session(session),
      m_book(requestCode == 21 ? Book::Ledger : journal ? Book::Journal : Book::TrialBalance),
      m_opener(opener),
      m_lists(session.main(), session.fiscalYear.toInt())
{
    setObjectName(lit(u"FrmSelectRep"));
    setLayoutDirection(Qt::RightToLeft);
    build();

    // The load: dates of the whole year, temporary vouchers, the general level.
    chooseRangeBy(RangeBy::Date);
    // Tabs are addressed by the order in which build() adds them. Index 1 is the special output
    // options in SSTab3, switched on again below for the ledger and trial balance, and the
    // settings page in SSTab1, which stays off.
    SSTab3->setTabEnabled(1, false);
    SSTab1->setTabEnabled(1, false);
    const QStringList cols = m_lists.generalCodes();
    cmbCol->addItems(cols);
    cmbColTa->addItems(cols);
    for (QComboBox *b : {cmbMarkazAz, cmbMarkazTa})
        b->addItems(m_lists.centres());
    for (QComboBox *b : {cmbShAz, cmbShTa})
        b->addItems(m_lists.floatingCodes());
    // Adding items to an empty combo box selects the first of them. Without this reset the form
    // would open with a code already chosen in both ends of the ranges.
    for (QComboBox *b : {cmbCol, cmbColTa, cmbMarkazAz, cmbMarkazTa, cmbShAz, cmbShTa})
        b->setCurrentIndex(-1);
    chooseKind(VoucherKind::Temporary);
    QString caption = form::kCaption;
    if (m_book == Book::Ledger) {
        SSTab3->setTabEnabled(1, true);
        caption += form::kLedgerSuffix;
    } else {
        // build() hides these three, so a ledger request never shows them. The other books show
        // them as the level of their rows.
        for (QRadioButton *o : {optCol, optMoeen, optTafsili})
            o->show();
        if (m_book == Book::Journal) {
            // The journal takes no codes, centres or floating codes: request() skips these boxes
            // for it, and of the row levels only the general one stays selectable.
            SSTab2->setEnabled(false);
            optMoeen->setEnabled(false);
            optTafsili->setEnabled(false);
            caption += form::kJournalSuffix;
        } else {
            SSTab3->setTabEnabled(1, true);
        }
    }
    setWindowTitle(caption);
    // The date has to be filled here although its check box is already ticked: build() ticks the
    // box before connecting its signal, so the handler that writes the date has not run.
    txtDateRep->setText(session.workingDate);
    chooseLevel(Level::Col);
}

// The form is both the first parent and the event filter of the box. Adding the box to a page's
// layout later moves it to that page; the filter stays with the form.
QComboBox *FrmSelectRep::codeBox(const char *name, CodeKind kind) { return makeCodeBox(this, name, kind, this); }

// Creates and places the widgets and connects them last, so that the initial setChecked() calls
// run none of the handlers. Those handlers touch widgets from several tabs, which must all exist
// by then.
void FrmSelectRep::build()
{
    auto *root = new QVBoxLayout(this);
    SSTab1 = named(new QTabWidget(this), "SSTab1");
    root->addWidget(SSTab1);
    auto *rangePage = new QWidget(SSTab1);
    auto *rangeLayout = new QGridLayout(rangePage);
    SSTab1->addTab(rangePage, form::kTabRange);
    auto *settingsPage = new QWidget(SSTab1);
    SSTab1->addTab(settingsPage, form::kTabSettings);

    // Output options.
    SSTab3 = named(new QTabWidget(rangePage), "SSTab3");
    auto *output = new QWidget(SSTab3);
    auto *o = new QGridLayout(output);
    chkMashmol = named(new QCheckBox(form::kMashmol, output), "chkMashmol");
    chkMashmol->setChecked(true);
    optCol = named(new QRadioButton(form::kAtCol, output), "optCol");
    optMoeen = named(new QRadioButton(form::kAtMoeen, output), "optMoeen");
    optTafsili = named(new QRadioButton(form::kAtTafsili, output), "optTafsili");
    optCol->setChecked(true);
    for (QRadioButton *r : {optCol, optMoeen, optTafsili})
        r->hide();
    chkDateRepOk = named(new QCheckBox(form::kDateRepOk, output), "chkDateRepOk");
    chkDateRepOk->setChecked(true);
    txtDateRep = named(new QLineEdit(output), "txtDateRep");
    calendar::dateBox(txtDateRep);
    o->addWidget(chkMashmol, 0, 0);
    o->addWidget(optCol, 1, 0);
    o->addWidget(optMoeen, 1, 1);
    o->addWidget(optTafsili, 1, 2);
    o->addWidget(chkDateRepOk, 2, 0);
    o->addWidget(txtDateRep, 2, 1);
    SSTab3->addTab(output, form::kTabOutput);
    auto *special = new QWidget(SSTab3);
    auto *sp = new QVBoxLayout(special);
    chkMandeZero = named(new QCheckBox(form::kMandeZero, special), "chkMandeZero");
    chkNoViewT = named(new QCheckBox(form::kNoViewT, special), "chkNoViewT");
    chkNoViewM = named(new QCheckBox(form::kNoViewM, special), "chkNoViewM");
    // These two start ticked, matching the defaults of TrialOptions: subsidiary and detail rows
    // without amounts are left out unless the user asks for them.
    chkNoViewT->setChecked(true);
    chkNoViewM->setChecked(true);
    chkColorMovaghat = named(new QCheckBox(form::kColorMovaghat, special), "chkColorMovaghat");
    chkColorMovaghat->setEnabled(false);
    chkTextEtf = named(new QCheckBox(form::kTextEtf, special), "chkTextEtf");
    for (QCheckBox *c : {chkMandeZero, chkNoViewT, chkNoViewM, chkColorMovaghat, chkTextEtf})
        sp->addWidget(c);
    SSTab3->addTab(special, form::kTabSpecial);
    auto *finalDesc = new QWidget(SSTab3);
    auto *fd = new QGridLayout(finalDesc);
    // Radio buttons with the same parent exclude one another, so this pair needs no button group.
    // The same holds for the row levels, the two range kinds and the three voucher kinds, each set
    // having its own parent; moving one set into another's parent would merge the choices.
    optDescSelectSanad = named(new QRadioButton(form::kDescChosen, finalDesc), "optDescSelectSanad");
    optDescSanad = named(new QRadioButton(form::kDescOwn, finalDesc), "optDescSanad");
    optDescSanad->setChecked(true);
    txtDescSanad = named(new QLineEdit(form::kDescDefault, finalDesc), "txtDescSanad");
    // The limit comes from the schema entry of a voucher description column, so the box follows
    // that definition instead of repeating a number.
    ui::wordsBox(txtDescSanad, db::textLength(QStringLiteral("AccGhateeMaster"), QStringLiteral("DescriptionSanadGhatee")));
    fd->addWidget(optDescSanad, 0, 0, 1, 2);
    fd->addWidget(optDescSelectSanad, 1, 0, 1, 2);
    fd->addWidget(named(new QLabel(form::kDescLabel, finalDesc), "lblDesc"), 2, 0);
    fd->addWidget(txtDescSanad, 2, 1);
    SSTab3->addTab(finalDesc, form::kTabFinalDesc);
    rangeLayout->addWidget(SSTab3, 0, 0, 1, 2);

    // The range kind and its two pairs of boxes.
    SSFrame3 = named(new QGroupBox(form::kFrameKind, rangePage), "SSFrame3");
    auto *k = new QGridLayout(SSFrame3);
    optNumber = named(new QRadioButton(form::kByNumber, SSFrame3), "optNumber");
    optDate = named(new QRadioButton(form::kByDate, SSFrame3), "optDate");
    cmbAzNumber = named(new QComboBox(SSFrame3), "cmbAzNumber");
    cmbTaNumber = named(new QComboBox(SSFrame3), "cmbTaNumber");
    // The user may type a number or pick one. NoInsert keeps typed text out of the list, which
    // should hold only what fillNumbers() put there.
    for (QComboBox *b : {cmbAzNumber, cmbTaNumber}) {
        b->setEditable(true);
        b->setInsertPolicy(QComboBox::NoInsert);
        ui::codeBox(b->lineEdit());
    }
    txtAzDate = named(new QLineEdit(SSFrame3), "txtAzDate");
    txtTaDate = named(new QLineEdit(SSFrame3), "txtTaDate");
    for (QLineEdit *d : {txtAzDate, txtTaDate}) {
        calendar::dateBox(d);
        calendar::attachDateCheck(d);
    }
    k->addWidget(optNumber, 0, 0, 1, 2);
    k->addWidget(named(new QLabel(form::kFromNumber, SSFrame3), "Label3"), 1, 0);
    k->addWidget(cmbAzNumber, 1, 1);
    k->addWidget(named(new QLabel(form::kToNumber, SSFrame3), "Label4"), 1, 2);
    k->addWidget(cmbTaNumber, 1, 3);
    k->addWidget(optDate, 2, 0, 1, 2);
    k->addWidget(named(new QLabel(form::kFromDate, SSFrame3), "Label1"), 3, 0);
    k->addWidget(txtAzDate, 3, 1);
    k->addWidget(named(new QLabel(form::kToDate, SSFrame3), "Label2"), 3, 2);
    k->addWidget(txtTaDate, 3, 3);
    rangeLayout->addWidget(SSFrame3, 1, 0);
    SSFrame5 = named(new QGroupBox(form::kFrameInclusion, rangePage), "SSFrame5");
    auto *inc = new QVBoxLayout(SSFrame5);
    optBoth = named(new QRadioButton(form::kBoth, SSFrame5), "optBoth");
    optMovaghat = named(new QRadioButton(form::kTemporary, SSFrame5), "optMovaghat");
    optGhatee = named(new QRadioButton(form::kFinal, SSFrame5), "optGhatee");
    for (QRadioButton *r : {optBoth, optMovaghat, optGhatee})
        inc->addWidget(r);
    rangeLayout->addWidget(SSFrame5, 1, 1);

    // Codes, centres and floating codes, and the ledger level.
    SSTab2 = named(new QTabWidget(rangePage), "SSTab2");
    auto *codes = new QWidget(SSTab2);
    auto *c = new QGridLayout(codes);
    cmbCol = codeBox("cmbCol", CodeKind::Col);
    cmbMoeen = codeBox("cmbMoeen", CodeKind::Moeen);
    cmbTafsili = codeBox("cmbTafsili", CodeKind::Tafsili);
    cmbColTa = codeBox("cmbColTa", CodeKind::Col);
    cmbMoeenTa = codeBox("cmbMoeenTa", CodeKind::Moeen);
    cmbTafsiliTa = codeBox("cmbTafsiliTa", CodeKind::Tafsili);
    // Row 0 holds the from boxes and row 1 the to boxes. The column is the label's; the box goes
    // one to the right, so labels stand in 0, 2 and 4 and boxes in 1, 3 and 5. The text member is
    // a reference, which works because the captions are namespace constants that outlive the
    // table.
    const struct {
        const char *label;
        const QString &text;
        QComboBox *box;
        int row, column;
    } boxes[] = {{"lblColAz", form::kColFrom, cmbCol, 0, 0},          {"lblMoeenAz", form::kMoeenFrom, cmbMoeen, 0, 2},
                 {"lblTafsiliAz", form::kTafsiliFrom, cmbTafsili, 0, 4}, {"lblColTa", form::kColTo, cmbColTa, 1, 0},
                 {"lblMoeenTa", form::kMoeenTo, cmbMoeenTa, 1, 2},      {"lblTafsiliTa", form::kTafsiliTo, cmbTafsiliTa, 1, 4}};
    for (const auto &b : boxes) {
        auto *label = named(new QLabel(b.text, codes), b.label);
        c->addWidget(label, b.row, b.column);
        c->addWidget(b.box, b.row, b.column + 1);
        // A box and its caption show and hide together.
        b.box->setProperty("caption", QVariant::fromValue<QObject *>(label));
    }
    lblDescCode = named(new QLabel(codes), "lblDescCode");
    lblDescCodeTa = named(new QLabel(codes), "lblDescCodeTa");
    c->addWidget(lblDescCode, 2, 0, 1, 6);
    c->addWidget(lblDescCodeTa, 3, 0, 1, 6);
    SSTab2->addTab(codes, form::kTabCodes);
    auto *centres = new QWidget(SSTab2);
    auto *m = new QGridLayout(centres);
    cmbMarkazAz = codeBox("cmbMarkazAz", CodeKind::Markaz);
    cmbMarkazTa = codeBox("cmbMarkazTa", CodeKind::Markaz);
    cmbShAz = codeBox("cmbShAz", CodeKind::Joze);
    cmbShTa = codeBox("cmbShTa", CodeKind::Joze);
    lblMarkazAz = named(new QLabel(centres), "lblMarkazAz");
    lblMarkazTa = named(new QLabel(centres), "lblMarkazTa");
    lblShAz = named(new QLabel(centres), "lblShAz");
    lblShTa = named(new QLabel(centres), "lblShTa");
    m->addWidget(named(new QLabel(form::kCentreFrom, centres), "Label9"), 0, 0);
    m->addWidget(cmbMarkazAz, 0, 1);
    m->addWidget(lblMarkazAz, 0, 2);
    m->addWidget(named(new QLabel(form::kCentreTo, centres), "Label8"), 1, 0);
    m->addWidget(cmbMarkazTa, 1, 1);
    m->addWidget(lblMarkazTa, 1, 2);
    m->addWidget(named(new QLabel(form::kFloatingFrom, centres), "Label6"), 2, 0);
    m->addWidget(cmbShAz, 2, 1);
    m->addWidget(lblShAz, 2, 2);
    m->addWidget(named(new QLabel(form::kFloatingTo, centres), "Label7"), 3, 0);
    m->addWidget(cmbShTa, 3, 1);
    m->addWidget(lblShTa, 3, 2);
    SSTab2->addTab(centres, form::kTabCentres);
    auto *levels = new QWidget(SSTab2);
    auto *lv = new QHBoxLayout(levels);
    // Tool buttons do not exclude one another by themselves. The group keeps exactly one down once
    // chooseLevel() has pressed the first, and ledgerLevel() relies on that.
    auto *levelGroup = new QButtonGroup(this);
    SSRibbonDaftarCol = named(new QToolButton(levels), "SSRibbonDaftarCol");
    SSRibbonDaftarMoeen = named(new QToolButton(levels), "SSRibbonDaftarMoeen");
    SSRibbonDaftarTafsili = named(new QToolButton(levels), "SSRibbonDaftarTafsili");
    SSRibbonDaftarCol->setText(form::kLevelCol);
    SSRibbonDaftarMoeen->setText(form::kLevelMoeen);
    SSRibbonDaftarTafsili->setText(form::kLevelTafsili);
    for (QToolButton *b : {SSRibbonDaftarCol, SSRibbonDaftarMoeen, SSRibbonDaftarTafsili}) {
        b->setCheckable(true);
        levelGroup->addButton(b);
        lv->addWidget(b);
    }
    SSTab2->addTab(levels, form::kTabLevel);
    rangeLayout->addWidget(SSTab2, 2, 0, 1, 2);

    auto *buttons = new QHBoxLayout;
    cmdSabt = named(new QPushButton(form::kConfirm, rangePage), "cmdSabt");
    cmdSabt->setToolTip(form::kConfirmTip);
    cmdExport = named(new QPushButton(form::kSend, rangePage), "cmdExport");
    cmdExport->setToolTip(form::kConfirmTip);
    cmdCancel = named(new QPushButton(form::kBack, rangePage), "cmdCancel");
    buttons->addWidget(cmdSabt);
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdCancel);
    rangeLayout->addLayout(buttons, 3, 0, 1, 2);

    // A switch between the two range options sends toggled twice, off for one and on for the
    // other; the test lets only the new choice act. The signal also fires when code checks the
    // button, so chooseRangeBy() can be entered a second time from within itself. That inner call
    // changes no check state and goes no deeper.
    connect(optNumber, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseRangeBy(RangeBy::Number);
    });
    connect(optDate, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseRangeBy(RangeBy::Date);
    });
    // Uses clicked and not toggled, so the setChecked() inside chooseKind() does not call it
    // again. Only a click by the user comes through here.
    connect(optGhatee, &QRadioButton::clicked, this, [this] { chooseKind(VoucherKind::Final); });
    connect(optMovaghat, &QRadioButton::clicked, this, [this] { chooseKind(VoucherKind::Temporary); });
    connect(optBoth, &QRadioButton::clicked, this, [this] { chooseKind(VoucherKind::Both); });
    // Unticking empties the date and ticking writes the working date again, so a date typed by
    // hand is lost after one round.
    connect(chkDateRepOk, &QCheckBox::toggled, this, [this](bool on) { txtDateRep->setText(on ? m_session.workingDate : QString()); });
    // A click on the level that is already down still sends clicked, and chooseLevel() then
    // empties the six account code boxes.
    connect(SSRibbonDaftarCol, &QToolButton::clicked, this, [this] { chooseLevel(Level::Col); });
    connect(SSRibbonDaftarMoeen, &QToolButton::clicked, this, [this] { chooseLevel(Level::Moeen); });
    connect(SSRibbonDaftarTafsili, &QToolButton::clicked, this, [this] { chooseLevel(Level::Tafsili); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSabt_Click "), [this] { cmdSabt_Click(); }); });
    connect(cmdExport, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdExport_Click "), [this] { cmdExport_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Loads both number boxes with the voucher numbers of one kind. Number texts left from the
// previous kind are removed, since the same number may mean another voucher there.
void FrmSelectRep::fillNumbers(VoucherKind kind)
{
    QStringList numbers;
    for (int n : m_lists.voucherNumbers(kind))
        numbers << QString::number(n);
    for (QComboBox *b : {cmbAzNumber, cmbTaNumber}) {
        b->clear();
        b->addItems(numbers);
        // Adding the items has selected the first one, so the selection is dropped; the text is
        // then emptied explicitly to leave nothing typed earlier behind.
        b->setCurrentIndex(-1);
        b->setEditText(QString());
    }
}

// Sets the voucher kind and what follows from it. A number range works on the numbers of a single
// kind, so choosing both kinds switches the number option off; chooseRangeBy() does the reverse
// and switches off optBoth for a number range. Together they keep "both kinds" and "by number"
// from being selected at once.
void FrmSelectRep::chooseKind(VoucherKind kind)
{
    QRadioButton *option = kind == VoucherKind::Final ? optGhatee : kind == VoucherKind::Temporary ? optMovaghat : optBoth;
    option->setChecked(true);
    // Returns before the number lists are loaded. They keep their old content, which cannot be
    // reached while optNumber is off, and are loaded again when a single kind is chosen.
    if (kind == VoucherKind::Both) {
        optNumber->setEnabled(false);
        SSFrame3->setTitle(form::kFrameKind + form::kOnBoth);
        return;
    }
    fillNumbers(kind);
    SSFrame3->setTitle(form::kFrameKind + (kind == VoucherKind::Final ? form::kOnFinal : form::kOnTemporary));
    optNumber->setEnabled(true);
}

// Switches the form between a voucher number range and a date range: it enables the matching pair
// of boxes, disables the other and puts the focus in the first box of the new pair.
void FrmSelectRep::chooseRangeBy(RangeBy by)
{
    const bool numbers = by == RangeBy::Number;
    (numbers ? optNumber : optDate)->setChecked(true);
    // A number range needs one kind of voucher, so a selection of both falls back to temporary
    // ones. That call also fills the number lists, which the choice of both had left alone.
    if (numbers && optBoth->isChecked())
        chooseKind(VoucherKind::Temporary);
    optBoth->setEnabled(!numbers);
    // The two labels are found by object name, and the result is used without a null test.
    // Renaming Label1 or Label2 in build() therefore has to be matched here.
    for (QWidget *w : QList<QWidget *>{txtAzDate, txtTaDate, findChild<QLabel *>(lit(u"Label1")), findChild<QLabel *>(lit(u"Label2"))})
        w->setEnabled(!numbers);
    cmbAzNumber->setEnabled(numbers);
    cmbTaNumber->setEnabled(numbers);
    // Only empty boxes are filled, so dates typed before a detour through the number range survive
    // it. With fiscal year "1402" an empty first box becomes "1402/01/01" and an empty second one
    // gets the end of that year.
    if (!numbers) {
        if (txtAzDate->text().isEmpty())
            txtAzDate->setText(m_session.fiscalYear + lit(u"/01/01"));
        if (txtTaDate->text().isEmpty())
            txtTaDate->setText(calendar::jalaliYearEnd(m_session.fiscalYear.toInt()));
    }
    (numbers ? static_cast<QWidget *>(cmbAzNumber) : txtAzDate)->setFocus();
}

// Changes the level at which account codes are chosen. Texts and names are cleared first, because
// a code entered for one level has no fixed meaning at another and might sit in a box that is
// about to be hidden.
void FrmSelectRep::chooseLevel(Level level)
{
    (level == Level::Col ? SSRibbonDaftarCol : level == Level::Moeen ? SSRibbonDaftarMoeen : SSRibbonDaftarTafsili)->setChecked(true);
    for (QComboBox *b : {cmbCol, cmbColTa, cmbMoeen, cmbMoeenTa, cmbTafsili, cmbTafsiliTa})
        b->setEditText(QString());
    lblDescCode->clear();
    lblDescCodeTa->clear();
    const auto show = [](QComboBox *box, bool on) {
        box->setVisible(on);
        // build() stored the label as a QObject pointer in this property; it must be read back as
        // that same type, since any other would give null and leave the caption as it was.
        if (auto *caption = qobject_cast<QWidget *>(box->property("caption").value<QObject *>()))
            caption->setVisible(on);
    };
    // Only the lowest level shown forms a range; the levels above it are single codes. General
    // shows the pair of general codes, subsidiary one general code and a subsidiary pair, detail
    // one general code, one subsidiary code and a detail pair. cmbCol is never hidden.
    show(cmbColTa, level == Level::Col);
    show(cmbMoeen, level != Level::Col);
    show(cmbMoeenTa, level == Level::Moeen);
    show(cmbTafsili, level == Level::Tafsili);
    show(cmbTafsiliTa, level == Level::Tafsili);
}

// Reads the level from the pressed button. With none pressed, as during construction, the answer
// is the general level.
Level FrmSelectRep::ledgerLevel() const
{
    if (SSRibbonDaftarTafsili->isChecked())
        return Level::Tafsili;
    return SSRibbonDaftarMoeen->isChecked() ? Level::Moeen : Level::Col;
}

// Checks the code in one box, completes it, shows its name and loads the lists that depend on it.
// Returns true for an accepted code and for an empty box, false after a refusal. It runs on Enter,
// after the box is left and after the picker, so it must bear being repeated on the same code.
bool FrmSelectRep::checkCodeBox(QComboBox *box)
{
    const CodeKind kind = codeKindOf(box);
    const QString typed = box->currentText().trimmed();
    if (typed.isEmpty()) {
        // An emptied from box takes the codes below it along.
        if (box == cmbCol) {
            // Both names go, and so do the texts of all lower boxes, because those codes were
            // chosen under the general code that is now gone.
            lblDescCode->clear();
            lblDescCodeTa->clear();
            for (QComboBox *b : {cmbColTa, cmbMoeen, cmbMoeenTa, cmbTafsili, cmbTafsiliTa})
                b->setEditText(QString());
        } else if (box == cmbMoeen) {
            lblDescCode->clear();
            lblDescCodeTa->clear();
            for (QComboBox *b : {cmbMoeenTa, cmbTafsili, cmbTafsiliTa})
                b->setEditText(QString());
        } else if (box == cmbColTa || box == cmbMoeenTa || box == cmbTafsiliTa) {
            lblDescCodeTa->clear();
        } else if (box == cmbMarkazAz || box == cmbMarkazTa || box == cmbShAz || box == cmbShTa) {
            (box == cmbMarkazAz ? lblMarkazAz : box == cmbMarkazTa ? lblMarkazTa : box == cmbShAz ? lblShAz : lblShTa)->clear();
        }
        // Empty counts as accepted, so Enter can move past a box that is not wanted.
        return true;
    }
    // The parents always come from the from boxes, for a to code as well, since both ends of a
    // subsidiary or detail range lie under the same parent. The completed code is written back
    // before any refusal: "10" in a general box becomes "010", and a refusal then leaves that form
    // on show.
    const CodeLookup found = m_lists.lookup(kind, typed, cmbCol->currentText(), cmbMoeen->currentText());
    if (found.code != typed)
        box->setEditText(found.code);
    if (!found.refusal.isEmpty()) {
        ui::Messages::refuse(found.refusal);
        box->setFocus();
        return false;
    }
    const QString sep = lit(u" -- ");
    if (box == cmbCol) {
        m_descCol = found.name;
        lblDescCode->setText(m_descCol);
        // At the general level the lower boxes are hidden, so their lists are not loaded. At the
        // other levels an accepted general code replaces the subsidiary lists and empties the
        // detail lists. This happens on each accepted check, even with an unchanged code, so lower
        // codes are to be entered after it.
        if (ledgerLevel() != Level::Col) {
            const QStringList lower = m_lists.subsidiaryCodes(found.code);
            for (QComboBox *b : {cmbMoeen, cmbMoeenTa, cmbTafsili, cmbTafsiliTa})
                b->clear();
            cmbMoeen->addItems(lower);
            cmbMoeenTa->addItems(lower);
            cmbMoeen->setCurrentIndex(-1);
            cmbMoeenTa->setCurrentIndex(-1);
        }
    } else if (box == cmbColTa) {
        m_descColTa = found.name;
        lblDescCodeTa->setText(m_descColTa);
    } else if (box == cmbMoeen) {
        m_descMoeen = found.name;
        // The label is put together from the names remembered at earlier checks. The general code
        // must have been checked before this one, or the first part would be out of date.
        lblDescCode->setText(m_descCol + sep + m_descMoeen);
        // The detail list depends on both parents and is loaded only when the detail boxes are
        // shown.
        if (ledgerLevel() == Level::Tafsili) {
            const QStringList lower = m_lists.detailCodes(cmbCol->currentText(), found.code);
            for (QComboBox *b : {cmbTafsili, cmbTafsiliTa}) {
                b->clear();
                b->addItems(lower);
                b->setCurrentIndex(-1);
            }
        }
    } else if (box == cmbMoeenTa) {
        m_descMoeenTa = found.name;
        lblDescCodeTa->setText(m_descCol + sep + m_descMoeenTa);
    } else if (box == cmbTafsili) {
        m_descTafsili = found.name;
        lblDescCode->setText(m_descCol + sep + m_descMoeen + sep + m_descTafsili);
    } else if (box == cmbTafsiliTa) {
        m_descTafsiliTa = found.name;
        // The last code of a detail range shares its general and subsidiary accounts with the
        // first, so only the last part of the name differs from lblDescCode.
        lblDescCodeTa->setText(m_descCol + sep + m_descMoeen + sep + m_descTafsiliTa);
    } else {
        (box == cmbMarkazAz ? lblMarkazAz : box == cmbMarkazTa ? lblMarkazTa : box == cmbShAz ? lblShAz : lblShTa)->setText(found.name);
    }
    return true;
}

// Opens the code picker for a box and checks the result as if it had been typed. A subsidiary or
// detail box first needs its parents; when one is empty, the helper has already told the user and
// moved the focus there.
void FrmSelectRep::openPicker(QComboBox *box)
{
    // Keyed by object name, with a request code of its own for each of the ten boxes. A code box
    // added to the form needs an entry too, because a name not found here would ask for request 0.
    static const QHash<QString, int> requests{{lit(u"cmbCol"), 40},      {lit(u"cmbMoeen"), 41},    {lit(u"cmbTafsili"), 42},
                                              {lit(u"cmbColTa"), 43},    {lit(u"cmbMoeenTa"), 44},  {lit(u"cmbTafsiliTa"), 45},
                                              {lit(u"cmbMarkazAz"), 47}, {lit(u"cmbMarkazTa"), 48}, {lit(u"cmbShAz"), 206},
                                              {lit(u"cmbShTa"), 207}};
    if (!parentCodesChosen(codeKindOf(box), cmbCol, cmbMoeen))
        return;
    if (const auto picked = pickCode(m_session, this, requests.value(box->objectName()), cmbCol->currentText(), cmbMoeen->currentText()))
        box->setEditText(*picked);
    // Runs after a cancelled pick as well, so the text still in the box is checked and its name is
    // up to date.
    checkCodeBox(box);
    box->setFocus();
}

// Receives the events of the code boxes and hands them on as three actions. F7 and Enter are
// consumed there, which keeps Enter from reaching the dialog and pressing its default button.
// Other events continue to QDialog.
bool FrmSelectRep::eventFilter(QObject *watched, QEvent *event)
{
    // The leave action is copied and runs later, after this function has returned. It may capture
    // the form but no local variable by reference.
    const CodeBoxActions actions{[this](QComboBox *box) { openPicker(box); },
                                 [this](QComboBox *box) {
                                     // The focus moves on only after an accepted code; a refused
                                     // one has just had the focus put back on its box.
                                     if (checkCodeBox(box))
                                         focusNextChild();
                                 },
                                 [this](QComboBox *box) { checkCodeBox(box); }};
    if (routeCodeBoxEvent(watched, event, actions))
        return true;
    return QDialog::eventFilter(watched, event);
}

// Collects the state of the form into one request without changing a widget or checking a value.
// Range limits are checked afterwards, in runBook().
BookRequest FrmSelectRep::request() const
{
    BookRequest r;
    r.book = m_book;
    r.opener = m_opener;
    ReportRange &range = r.range;
    range.year = m_session.fiscalYear.toInt();
    range.kind = optGhatee->isChecked() ? VoucherKind::Final : optBoth->isChecked() ? VoucherKind::Both : VoucherKind::Temporary;
    range.by = optNumber->isChecked() ? RangeBy::Number : RangeBy::Date;
    if (range.by == RangeBy::Number) {
        range.from = cmbAzNumber->currentText().trimmed();
        range.to = cmbTaNumber->currentText().trimmed();
    } else {
        range.from = txtAzDate->text().trimmed();
        range.to = txtTaDate->text().trimmed();
    }
    // Only the boxes the chosen level shows count; the journal reads none.
    if (m_book != Book::Journal) {
        r.ledgerLevel = ledgerLevel();
        // At the general level the general codes form a range; below it the to end stays empty.
        // For example, at the subsidiary level with "010" and "0001" to "0005", col is {"010",
        // ""}, moeen is {"0001", "0005"} and tafsili keeps its default.
        range.col = {cmbCol->currentText(), r.ledgerLevel == Level::Col ? cmbColTa->currentText() : QString()};
        if (r.ledgerLevel != Level::Col)
            range.moeen = {cmbMoeen->currentText(), r.ledgerLevel == Level::Moeen ? cmbMoeenTa->currentText() : QString()};
        if (r.ledgerLevel == Level::Tafsili)
            range.tafsili = {cmbTafsili->currentText(), cmbTafsiliTa->currentText()};
        range.markaz = {cmbMarkazAz->currentText(), cmbMarkazTa->currentText()};
        // Floating codes narrow the ledger only. For a trial balance the range keeps its default
        // here, whatever the two boxes hold.
        if (m_book == Book::Ledger)
            range.joze = {cmbShAz->currentText(), cmbShTa->currentText()};
    }
    // Left unset, the option lets the rows print their own descriptions. Once chosen it is set
    // even from an empty box, and an empty text is not the same as no text.
    if (optDescSelectSanad->isChecked())
        r.ledger.description = txtDescSanad->text();
    r.ledger.appendEtf = chkTextEtf->isChecked();
    // The level of the trial balance's rows comes from the radio buttons, not from the level
    // buttons that decided which code boxes count above. The two may differ.
    r.trial.level = optTafsili->isChecked() ? Level::Tafsili : optMoeen->isChecked() ? Level::Moeen : Level::Col;
    r.trial.hideZeroBalance = chkMandeZero->isChecked();
    r.trial.hideEmptyMoeen = chkNoViewM->isChecked();
    r.trial.hideEmptyTafsili = chkNoViewT->isChecked();
    r.includeKind = chkMashmol->isChecked();
    r.reportDateOn = chkDateRepOk->isChecked();
    r.reportDate = txtDateRep->text();
    // The names are taken from the labels, so they are those of the codes last checked and not
    // looked up again.
    r.fromNames = lblDescCode->text();
    r.toNames = lblDescCodeTa->text();
    r.fromCentreName = lblMarkazAz->text();
    r.toCentreName = lblMarkazTa->text();
    r.fromFloatingName = lblShAz->text();
    r.toFloatingName = lblShTa->text();
    return r;
}

// Checks the request, builds the book and reports what stands in the way. The callers need to test
// only the layout: it is empty after a refused range or a refused book, and in both cases the user
// has already been told.
BookOutcome FrmSelectRep::runBook()
{
    BookRequest r = request();
    // Works on the local request and may adjust its dates, so it has to come before buildBook(),
    // which must get the checked range.
    const auto refusal = checkRange(r.range);
    if (r.range.by == RangeBy::Date && !refusal) {
        // The boxes show the dates the report runs with.
        txtAzDate->setText(r.range.from);
        txtTaDate->setText(r.range.to);
    }
    if (refusal) {
        ui::Messages::refuse(refusal->message);
        // The refusal names an end of the range, not a widget; the range kind decides whether that
        // means a number box or a date box. If it names neither end, the focus stays where it is.
        if (refusal->focus == RangeRefusal::Field::From)
            (r.range.by == RangeBy::Number ? static_cast<QWidget *>(cmbAzNumber) : txtAzDate)->setFocus();
        else if (refusal->focus == RangeRefusal::Field::To)
            (r.range.by == RangeBy::Number ? static_cast<QWidget *>(cmbTaNumber) : txtTaDate)->setFocus();
        return {};
    }
    BookOutcome outcome = buildBook(m_session, r);
    if (!outcome.layout) {
        ui::Messages::refuse(outcome.refusal);
        return outcome;
    }
    // Only a notice: the layout exists and is returned all the same.
    if (outcome.noSignatures)
        ui::Messages::refuse(texts::kNoSignatures);
    return outcome;
}

// Previews the book. The outcome owns the layout and stays alive until the preview call returns.
void FrmSelectRep::cmdSabt_Click()
{
    BookOutcome outcome = runBook();
    if (outcome.layout)
        report::preview(*outcome.layout, {}, this);
}

// Writes the book to a workbook and opens it. The outcome is declared before the stream and the
// spool built on its layout, so it is destroyed after them.
void FrmSelectRep::cmdExport_Click()
{
    BookOutcome outcome = runBook();
    if (!outcome.layout)
        return;
    // The fill runs first: a book with nothing to show asks for no file.
    report::PageStream stream(*outcome.layout);
    report::PageSpool pages(stream);
    if (pages.cancelled())
        return;
    const QString file = report::FileDialogs::current().saveFileName(this, windowTitle(), lit(u"EXLExport.xlsx"), lit(u"Excel (*.xlsx)"));
    // An empty name means the user closed the save dialog without choosing; nothing is written.
    if (file.isEmpty())
        return;
    report::exportXlsx(openWrite(OpenWrite::ReportExport), pages, file);
    // Comes after the export has returned, so an exception thrown while writing leaves no
    // half-written workbook being opened.
    xlsx::openWithDesktop(file);
}

} // namespace tarvelo::accounting::books
