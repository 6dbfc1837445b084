/*
 * Lets the user create or remove the closing and opening vouchers of a fiscal year. The screen
 * works by m_mode: a click on an option chooses Closing or Opening, and going to the second tab
 * while still Neutral chooses Removal; load() then sets up the fields for that mode and disables
 * the other tab. The handlers gather what was typed, ask where something is to be deleted or
 * converted, and pass it to core::YearEnd, which does the work. What comes back goes through
 * report(), which shows the messages, sets the focus and may close the screen.
 */
#include "accounting/years/FrmStartAndEnd.h"
#include "common/ui/NumberBoxes.h"
#include "common/db/Schema.h"
#include "accounting/core/YearTexts.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tarvelo::accounting::years {

using ui::Messages;

namespace {
namespace yt = core::texts::years;
using Focus = core::YearEndResult::Focus;
} // namespace

// The year is the session's fiscal year as a number, and toInt() yields 0 for text that is not
// one. The dates, questions and checks about the next year all count from it.
FrmStartAndEnd::FrmStartAndEnd(const Session &session, QWidget *parent)
    : QDialog(parent), m_session(session), m_year(session.fiscalYear.toInt())
{
    setObjectName(lit(u"FrmStartAndEnd"));
    setWindowTitle(yt::kYearEndCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *outer = new QVBoxLayout(this);
    SSTab1 = ui::named(new QTabWidget(this), "SSTab1");
    auto *create = new QWidget(SSTab1);
    auto *remove = new QWidget(SSTab1);
    buildCreateTab(create);
    buildRemoveTab(remove);
    SSTab1->addTab(create, yt::kTabCreate);
    SSTab1->addTab(remove, yt::kTabRemove);
    outer->addWidget(SSTab1);
    // Connected after both pages are in place: QTabWidget makes the first added tab current and
    // signals that, which must not reach the handler during construction.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { ui::guarded(lit(u" SSTab1_Click "), [&] { SSTab1_Click(tab); }); });
    ui::guarded(lit(u" Form_Load "), [&] { load(); });
}

void FrmStartAndEnd::buildCreateTab(QWidget *page)
{
    auto *v = new QVBoxLayout(page);
    auto *options = new QHBoxLayout;
    optEnd = ui::named(new QRadioButton(yt::kOptClosing, page), "optEnd");
    optStart = ui::named(new QRadioButton(yt::kOptOpening, page), "optStart");
    options->addWidget(optEnd);
    options->addWidget(optStart);
    v->addLayout(options);
    lblTitle = ui::namedLabel(page, lit(u"lblTitle"), yt::kTitleDesign);
    v->addWidget(lblTitle);

    auto *frame1 = new QGroupBox(yt::kDateDescFrame, page);
    auto *g1 = new QGridLayout(frame1);
    txtDate = ui::namedLineEdit(frame1, lit(u"txtDate"));
    txtDesc = ui::namedLineEdit(frame1, lit(u"txtDesc"));
    // The box takes its length from the database column that stores the description, so text that
    // fits the box fits the column.
    ui::wordsBox(txtDesc, db::textLength(lit(u"AccMaster"), lit(u"DescriptionSanad")));
    g1->addWidget(new QLabel(yt::kLabelDate, frame1), 0, 0);
    g1->addWidget(txtDate, 0, 1);
    g1->addWidget(new QLabel(yt::kLabelDesc, frame1), 1, 0);
    g1->addWidget(txtDesc, 1, 1);
    v->addWidget(frame1);

    auto *frame2 = new QGroupBox(yt::kChoiceFrame, page);
    auto *g2 = new QGridLayout(frame2);
    chkStart = ui::namedCheckBox(frame2, lit(u"chkStart"), yt::kOpenNext);
    txtDateStart = ui::namedLineEdit(frame2, lit(u"txtDateStart"));
    txtDescStart = ui::namedLineEdit(frame2, lit(u"txtDescStart"));
    ui::wordsBox(txtDescStart, db::textLength(lit(u"AccMaster"), lit(u"DescriptionSanad")));
    cmdBaresiCode = ui::namedButton(frame2, lit(u"cmdBaresiCode"), yt::kCodeCheck);
    g2->addWidget(chkStart, 0, 0, 1, 2);
    g2->addWidget(new QLabel(yt::kLabelDate, frame2), 1, 0);
    g2->addWidget(txtDateStart, 1, 1);
    g2->addWidget(new QLabel(yt::kLabelDesc, frame2), 2, 0);
    g2->addWidget(txtDescStart, 2, 1);
    g2->addWidget(cmdBaresiCode, 3, 0, 1, 2);
    v->addWidget(frame2);

    ProgressBar = ui::named(new QProgressBar(page), "ProgressBar");
    ProgressBar->setValue(0);
    // Shown only while the code check runs: idle, it reads as an empty box without a label.
    ProgressBar->hide();
    v->addWidget(ProgressBar);
    auto *buttons = new QHBoxLayout;
    cmdSabt = ui::namedButton(page, lit(u"cmdSabt"), lit(u"     ") + yt::kCreate);
    cmdSabt->setToolTip(yt::kConfirmTip);
    cmdCancel = ui::namedButton(page, lit(u"cmdCancel"), yt::kBack);
    buttons->addWidget(cmdSabt);
    buttons->addWidget(cmdCancel);
    v->addLayout(buttons);

    // Both dates of this page get the same entry filter and check; the one on the removal page is
    // treated likewise in buildRemoveTab().
    for (QLineEdit *e : {txtDate, txtDateStart}) {
        calendar::dateBox(e);
        calendar::attachDateCheck(e);
    }
    // These connections use clicked, which Qt sends for a user's click but not for setChecked().
    // load() can therefore reset chkStart without running its handler, and has to clear the
    // dependent fields itself.
    connect(optEnd, &QRadioButton::clicked, this, [this] { ui::guarded(lit(u" optEnd_Click "), [&] { optEnd_Click(); }); });
    connect(optStart, &QRadioButton::clicked, this, [this] { ui::guarded(lit(u" optStart_Click "), [&] { optStart_Click(); }); });
    connect(chkStart, &QCheckBox::clicked, this, [this] { ui::guarded(lit(u" chkStart_Click "), [&] { chkStart_Click(); }); });
    connect(cmdBaresiCode, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdBaresiCode_Click "), [&] { cmdBaresiCode_Click(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSabt_Click "), [&] { cmdSabt_Click(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmStartAndEnd::buildRemoveTab(QWidget *page)
{
    auto *v = new QVBoxLayout(page);
    auto *frame3 = new QGroupBox(yt::kOptOpening, page);
    auto *g3 = new QGridLayout(frame3);
    lblStart = ui::namedLabel(frame3, lit(u"lblStart"), {});
    chkDelStart = ui::namedCheckBox(frame3, lit(u"chkDelStart"), yt::kDelOpening);
    chkTabdil = ui::namedCheckBox(frame3, lit(u"chkTabdil"), yt::kConvertOpening);
    lblNumber = ui::namedLabel(frame3, lit(u"lblNumber"), yt::kLabelNumber);
    txtNumber = ui::namedLineEdit(frame3, lit(u"txtNumber"));
    ui::columnCodeBox(txtNumber, db::Role::Main, lit(u"AccMaster"), lit(u"NumberSanad"), yt::kLabelNumber); // a voucher's number, as the voucher's own box
    cmdAutoSanadNumber = ui::namedButton(frame3, lit(u"cmdAutoSanadNumber"), lit(u"..."));
    cmdAutoSanadNumber->setToolTip(yt::kAutoNumberTip);
    lblDate = ui::namedLabel(frame3, lit(u"lblDate"), yt::kLabelDateShort);
    txtDateSanad = ui::namedLineEdit(frame3, lit(u"txtDateSanad"));
    cmdAutoSanadDate = ui::namedButton(frame3, lit(u"cmdAutoSanadDate"), lit(u"..."));
    cmdAutoSanadDate->setToolTip(yt::kAutoDateTip);
    CmdDelStart = ui::namedButton(frame3, lit(u"CmdDelStart"), yt::kDelete);
    g3->addWidget(lblStart, 0, 0, 1, 3);
    g3->addWidget(chkDelStart, 1, 0, 1, 3);
    g3->addWidget(chkTabdil, 2, 0, 1, 3);
    g3->addWidget(lblNumber, 3, 0);
    g3->addWidget(txtNumber, 3, 1);
    g3->addWidget(cmdAutoSanadNumber, 3, 2);
    g3->addWidget(lblDate, 4, 0);
    g3->addWidget(txtDateSanad, 4, 1);
    g3->addWidget(cmdAutoSanadDate, 4, 2);
    g3->addWidget(CmdDelStart, 5, 0, 1, 3);
    v->addWidget(frame3);

    auto *frame4 = new QGroupBox(yt::kOptClosing, page);
    auto *g4 = new QVBoxLayout(frame4);
    // Left empty like lblStart above; load() writes both once it knows which vouchers the year
    // has.
    lblEnd = ui::namedLabel(frame4, lit(u"lblEnd"), {});
    chkDelEnd = ui::namedCheckBox(frame4, lit(u"chkDelEnd"), yt::kDelClosing);
    chkNextStart = ui::namedCheckBox(frame4, lit(u"chkNextStart"), yt::kDelNextOpening);
    CmdDelEnd = ui::namedButton(frame4, lit(u"CmdDelEnd"), yt::kDelete);
    for (QWidget *w : std::initializer_list<QWidget *>{lblEnd, chkDelEnd, chkNextStart, CmdDelEnd})
        g4->addWidget(w);
    v->addWidget(frame4);

    calendar::dateBox(txtDateSanad);
    calendar::attachDateCheck(txtDateSanad);
    // The number and date serve only the conversion of an opening voucher and stay hidden until
    // chkTabdil is ticked.
    for (QWidget *w : std::initializer_list<QWidget *>{txtNumber, txtDateSanad, lblNumber, lblDate, cmdAutoSanadNumber, cmdAutoSanadDate})
        w->hide();
    // One handler serves all four boxes and is told which was clicked, because the boxes influence
    // one another.
    for (QCheckBox *c : {chkDelStart, chkTabdil, chkDelEnd, chkNextStart})
        connect(c, &QCheckBox::clicked, this, [this, c] { ui::guarded(lit(u" chk_Click "), [&] { removalChecks_Click(c); }); });
    connect(cmdAutoSanadNumber, &QPushButton::clicked, this,
            [this] { ui::guarded(lit(u" cmdAutoSanadNumber_Click "), [&] { cmdAutoSanadNumber_Click(); }); });
    connect(cmdAutoSanadDate, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdAutoSanadDate_Click "), [&] { cmdAutoSanadDate_Click(); }); });
    connect(CmdDelEnd, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" CmdDelEnd_Click "), [&] { CmdDelEnd_Click(); }); });
    connect(CmdDelStart, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" CmdDelStart_Click "), [&] { CmdDelStart_Click(); }); });
}

// Builds a new object for each use, so no state is carried from one action to the next and each
// works on what it reads then.
core::YearEnd FrmStartAndEnd::yearEnd() const
{
    return core::YearEnd(m_session.main(), m_session.security(), m_year,
                         core::writerOf(m_session));
}

// Sets the fields for m_mode, so the mode has to be assigned before the call. Removal is handled
// first and returns; Opening and Closing fill in their proposals, and those two and Neutral then
// share the reset of the next year's fields.
void FrmStartAndEnd::load()
{
    if (m_mode == Removal) {
        // Disabling and switching tabs would send currentChanged and enter SSTab1_Click() again
        // from within its own work; the blocker holds the signal back until this branch returns.
        const QSignalBlocker block(SSTab1);
        SSTab1->setTabEnabled(0, false);
        SSTab1->setCurrentIndex(1);
        // The state is read from the vouchers, never from flags.
        const core::YearEnd y = yearEnd();
        const bool opened = y.hasOpening(m_year), closed = y.hasClosing(m_year);
        lblStart->setText(opened ? yt::kHasOpeningText : yt::kHasNoOpeningText);
        chkDelStart->setEnabled(opened);
        chkTabdil->setEnabled(opened);
        lblEnd->setText(closed ? yt::kHasClosingText : yt::kHasNoClosingText);
        chkDelEnd->setEnabled(closed);
        // Offered only when this year is closed and the next one has an opening: for 1402 the
        // second test asks about 1403.
        chkNextStart->setEnabled(closed && y.hasOpening(m_year + 1));
        // Nothing is ticked yet, so neither button has anything to do; removalChecks_Click()
        // enables them.
        CmdDelStart->setEnabled(false);
        CmdDelEnd->setEnabled(false);
        return;
    }
    if (m_mode == Opening || m_mode == Closing) {
        // Once an option is chosen the removal tab is shut, so one screen serves either creating
        // or removing, not both.
        SSTab1->setTabEnabled(1, false);
        SSTab1->setCurrentIndex(0);
        // An opening is proposed on the session's working date, a closing on the date that YearEnd
        // proposes. Each call writes the date and description again, so changing the option
        // replaces what was typed.
        if (m_mode == Opening) {
            lblTitle->setText(yt::kOptOpening);
            chkStart->setEnabled(false);
            txtDate->setText(m_session.workingDate);
            txtDesc->setText(yt::kOpeningDefaultDesc);
        } else {
            lblTitle->setText(yt::kOptClosing);
            txtDate->setText(yearEnd().proposedClosingDate());
            txtDesc->setText(yt::kClosingDefaultDesc);
        }
    }
    // Reached for Opening, Closing and Neutral alike: opening the next year always starts
    // unticked, with its date and description empty and locked.
    chkStart->setChecked(false);
    txtDateStart->clear();
    txtDescStart->clear();
    txtDateStart->setEnabled(false);
    txtDescStart->setEnabled(false);
    // Until an option is chosen there is nothing to create, so the buttons stay off;
    // optEnd_Click() and optStart_Click() turn on what their mode needs.
    if (m_mode == Neutral) {
        SSTab1->setCurrentIndex(0);
        cmdSabt->setEnabled(false);
        cmdBaresiCode->setEnabled(false);
        chkStart->setEnabled(false);
    }
}

// The controls are enabled after load(), which does not do it for this mode. chkStart in
// particular may still be off from Neutral or from an earlier choice of Opening.
void FrmStartAndEnd::optEnd_Click()
{
    m_mode = Closing;
    load();
    chkStart->setEnabled(true);
    cmdBaresiCode->setEnabled(true);
    cmdSabt->setEnabled(true);
}

// The code check compares with the next year and so goes with a closing; it is turned off here.
// chkStart was already disabled by load().
void FrmStartAndEnd::optStart_Click()
{
    m_mode = Opening;
    load();
    cmdBaresiCode->setEnabled(false);
    cmdSabt->setEnabled(true);
}

// Acts only while no mode has been chosen. The first visit to the removal tab settles the mode,
// and load() then disables the creation tab.
void FrmStartAndEnd::SSTab1_Click(int tab)
{
    if (tab == 1 && m_mode == Neutral) {
        m_mode = Removal;
        load();
    }
}

// Ticking proposes the first day of the next year, 1403/01/01 when m_year is 1402. Unticking
// empties and locks both fields, so no stale values go into the closing request.
void FrmStartAndEnd::chkStart_Click()
{
    const bool on = chkStart->isChecked();
    txtDateStart->setEnabled(on);
    txtDescStart->setEnabled(on);
    // The opening is dated in the new year: its first day.
    txtDateStart->setText(on ? QString::number(m_year + 1) + lit(u"/01/01") : QString());
    txtDescStart->setText(on ? yt::kOpeningDefaultDesc : QString());
}

// Deleting the opening and converting it exclude each other, so ticking one unticks the other.
// setChecked() sends no clicked signal, so the handler does not call itself.
void FrmStartAndEnd::removalChecks_Click(QCheckBox *clicked)
{
    if (clicked == chkDelStart && chkDelStart->isChecked())
        chkTabdil->setChecked(false);
    if (clicked == chkTabdil && chkTabdil->isChecked())
        chkDelStart->setChecked(false);
    const bool converting = chkTabdil->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{lblNumber, txtNumber, cmdAutoSanadNumber, lblDate, txtDateSanad, cmdAutoSanadDate})
        w->setVisible(converting);
    // One button does both jobs: its caption follows the tick, and CmdDelStart_Click() reads the
    // same ticks to decide which to do.
    CmdDelStart->setText(converting ? yt::kConvert : yt::kDelete);
    CmdDelStart->setEnabled(chkDelStart->isChecked() || converting);
    // Giving up the removal of the closing also withdraws that of the next opening. The next
    // opening may still be ticked afterwards by itself, which the line below accepts.
    if (clicked == chkDelEnd && !chkDelEnd->isChecked())
        chkNextStart->setChecked(false);
    CmdDelEnd->setEnabled(chkDelEnd->isChecked() || chkNextStart->isChecked());
}

void FrmStartAndEnd::cmdAutoSanadNumber_Click() { txtNumber->setText(QString::number(yearEnd().nextFreeNumber())); }

void FrmStartAndEnd::cmdAutoSanadDate_Click() { txtDateSanad->setText(calendar::todayJalali()); }

// Reports the codes that YearEnd finds missing in the next year, one message for each. When none
// is missing, no message appears.
void FrmStartAndEnd::cmdBaresiCode_Click()
{
    const QStringList missing = yearEnd().codesMissingInNextYear();
    ProgressBar->show();
    // Hides the bar on each way out, also when a message or a call below throws.
    const auto hideProgress = qScopeGuard([this] { ProgressBar->hide(); });
    ProgressBar->setMinimum(0);
    ProgressBar->setValue(0);
    // A maximum of 0 with a minimum of 0 would turn the bar into Qt's endless busy display, so an
    // empty list leaves the maximum alone. With three missing codes the bar goes through 1, 2 and
    // 3 of 3.
    if (!missing.isEmpty())
        ProgressBar->setMaximum(int(missing.size()));
    for (const QString &code : missing) {
        ProgressBar->setValue(ProgressBar->value() + 1);
        Messages::refuse(yt::kCodeWord + code + yt::kMissingInNextEnd);
    }
}

// The common end of every action: messages first, in the order given, then the focus on the field
// at fault, so it is set after the last message, and closing the screen last.
void FrmStartAndEnd::report(const core::YearEndResult &result)
{
    for (const core::YearEndMessage &m : result.messages) {
        if (m.info)
            Messages::info(m.text);
        else
            Messages::refuse(m.text);
    }
    switch (result.focus) {
    // Both pages have a date, so the mode decides which one is meant. The other targets each
    // belong to a single field.
    case Focus::Date: (m_mode == Removal ? txtDateSanad : txtDate)->setFocus(); break;
    case Focus::Description: txtDesc->setFocus(); break;
    case Focus::NextDate: txtDateStart->setFocus(); break;
    case Focus::NextDescription: txtDescStart->setFocus(); break;
    case Focus::Number: txtNumber->setFocus(); break;
    case Focus::None: break;
    }
    if (result.closeScreen)
        accept();
}

void FrmStartAndEnd::cmdSabt_Click()
{
    if (m_mode == Closing) {
        core::ClosingRequest r;
        r.date = txtDate->text().trimmed();
        r.description = txtDesc->text();
        // With the box unticked the next date and description are empty, as chkStart_Click() and
        // load() leave them, and openNext is false.
        r.openNext = chkStart->isChecked();
        r.nextDate = txtDateStart->text().trimmed();
        r.nextDescription = txtDescStart->text();
        report(yearEnd().close(r));
    } else if (m_mode == Opening) {
        report(yearEnd().openCurrent(txtDate->text(), txtDesc->text()));
    } else {
        accept();
    }
}

// Removes the closing, the next year's opening or both. Both ticks are read once at the start, so
// the question asked and the removal carried out speak of the same choice.
void FrmStartAndEnd::CmdDelEnd_Click()
{
    const bool closing = chkDelEnd->isChecked(), next = chkNextStart->isChecked();
    if (!closing && !next)
        return;
    const QString n = QString::number(m_year), n1 = QString::number(m_year + 1);
    // The question names the years touched: for 1402 with both ticked it names 1402 and 1403, with
    // the closing alone 1402, and with the next opening alone 1403.
    const QString question = closing && next ? yt::kDelBothAskStart + n + yt::kDelBothAskMiddle + n1 + yt::kAskEnd
                             : closing       ? yt::kDelClosingAskStart + n + yt::kAskEnd
                                             : yt::kDelNextAskStart + n1 + yt::kAskEnd;
    if (!Messages::question(question, true))
        return;
    report(yearEnd().removeYearEnd(closing, next));
}

void FrmStartAndEnd::CmdDelStart_Click()
{
    // Deletion is settled first and returns, so the code below deals with conversion alone.
    // removalChecks_Click() keeps the two ticks from being on together.
    if (chkDelStart->isChecked()) {
        if (!Messages::question(yt::kDelOpeningAsk, true))
            return;
        report(yearEnd().removeOpening());
        return;
    }
    if (!chkTabdil->isChecked())
        return;
    // The number and date are checked before the question is asked, so the user does not confirm a
    // conversion that would then be refused. When the check is not done, report() shows its
    // messages and moves to the field named.
    const core::YearEndResult entries = yearEnd().checkConversion(txtNumber->text(), txtDateSanad->text());
    if (!entries.done)
        return report(entries);
    if (!Messages::question(yt::kConvertAsk, true))
        return;
    report(yearEnd().convertOpening(txtNumber->text(), txtDateSanad->text()));
}

} // namespace tarvelo::accounting::years
