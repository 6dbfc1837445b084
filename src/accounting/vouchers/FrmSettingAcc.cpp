/*
 * Shows one fiscal year's voucher options as check boxes and writes them back through the settings
 * store. Each load keeps the options and their version in the form, fills the boxes and locks
 * them. The Edit command unlocks them, and saving gathers all the boxes into a new settings value
 * and sends it with the version kept from the load. After a save the form reloads, so the next
 * edit starts from the stored state and its current version.
 */
#include "accounting/vouchers/FrmSettingAcc.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "common/ui/record/RecordController.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/Guard.h"
#include "common/ui/Messages.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarvelo::accounting::vouchers {

namespace {
}

// Builds the boxes and buttons first and loads last, because the load ticks and locks every box.
// Rows and buttons appear in the order they are created here.
FrmSettingAcc::FrmSettingAcc(const Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    using namespace texts;
    setObjectName(lit(u"frmSettingAcc"));
    setWindowTitle(kSettingsCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *v = new QVBoxLayout(this);
    auto make = [&](const char *name, const QString &caption) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        v->addWidget(c);
        return c;
    };
    chkSanedNaghes = make("chkSanedNaghes", kChkSanedNaghes);
    chkSanadNumber = make("chkSanadNumber", kChkSanadNumber);
    chkSanadDate = make("chkSanadDate", kChkSanadDate);
    chkCode = make("chkCode", kChkCode);
    chkMarkaz = make("chkMarkaz", kChkMarkaz);
    chkRepMovaghat = make("chkRepMovaghat", kChkRepMovaghat);
    chkNumMovDaily = make("chkNumMovDaily", kChkNumMovDaily);
    chkDescSanad = make("chkDescSanad", kChkDescSanad);
    chkDescRadifSanad = make("chkDescRadifSanad", kChkDescRadifSanad);
    chkRepEmzaEnd = make("chkRepEmzaEnd", kChkRepEmzaEnd);
    chkSortSanad = make("chkSortSanad", kChkSortSanad);
    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    cmdDefault = button("cmdDefault", kDefault);
    cmdDefault->setToolTip(kDefaultHint);
    cmdEdit = button("cmdEdit", kEdit);
    cmdSabt = button("cmdSabt", kSave);
    cmdExit = button("cmdExit", kExit);
    cmdExit->setToolTip(kExitHint);
    v->addLayout(buttons);

    connect(cmdEdit, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdEdit_Click "), [&] { cmdEdit_Click(); }); });
    connect(cmdDefault, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdDefault_Click "), [&] { cmdDefault_Click(); }); });
    connect(cmdSabt, &QPushButton::clicked, this, [this] { ui::guarded(lit(u" cmdSabt_Click "), [&] { cmdSabt_Click(); }); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    // The clicked signal comes from the user, not from setChecked, so filling the boxes from
    // stored options does not run this rule; lockSetting covers that case.
    connect(chkNumMovDaily, &QCheckBox::clicked, this, [this](bool on) {
        // Daily numbers are automatic numbers.
        if (on)
            chkSanadNumber->setChecked(true);
        // Unticking daily numbers frees the automatic number box but leaves it ticked.
        chkSanadNumber->setEnabled(!on);
    });

    ui::guarded(lit(u" Form_Load "), [&] {
        showStored();
        // Editing is offered at the store's level; the store checks it again.
        const bool mayEdit = core::AccountingSettingsStore::mayEdit(m_session.access);
        cmdEdit->setEnabled(mayEdit);
        cmdSabt->setEnabled(false);
        cmdDefault->setEnabled(false);
    });
}

// Changes ticks only, never whether a box is enabled. An option added here also needs its line in
// TextToRs and its box in lockSetting, or it would be shown but not saved, or stay open while the
// rest are locked.
void FrmSettingAcc::RsToText(const core::AccountingSettings &a)
{
    chkSanedNaghes->setChecked(a.unbalancedAllowed);
    chkSanadNumber->setChecked(a.automaticNumber);
    chkSanadDate->setChecked(a.automaticDate);
    chkCode->setChecked(a.codesInVoucher);
    chkMarkaz->setChecked(a.costCentreRequired);
    chkRepMovaghat->setChecked(a.printDebitsFirst);
    chkNumMovDaily->setChecked(a.dailyNumbers);
    chkDescSanad->setChecked(a.descriptionOptional);
    chkDescRadifSanad->setChecked(a.lineDescriptionOptional);
    chkRepEmzaEnd->setChecked(a.signaturesAtEnd);
    chkSortSanad->setChecked(a.sortByCoding);
}

core::AccountingSettings FrmSettingAcc::TextToRs() const
{
    core::AccountingSettings a;
    a.unbalancedAllowed = chkSanedNaghes->isChecked();
    a.automaticNumber = chkSanadNumber->isChecked();
    a.automaticDate = chkSanadDate->isChecked();
    a.codesInVoucher = chkCode->isChecked();
    a.costCentreRequired = chkMarkaz->isChecked();
    a.printDebitsFirst = chkRepMovaghat->isChecked();
    a.dailyNumbers = chkNumMovDaily->isChecked();
    a.descriptionOptional = chkDescSanad->isChecked();
    a.lineDescriptionOptional = chkDescRadifSanad->isChecked();
    a.signaturesAtEnd = chkRepEmzaEnd->isChecked();
    a.sortByCoding = chkSortSanad->isChecked();
    return a;
}

void FrmSettingAcc::lockSetting(bool locked)
{
    for (QCheckBox *c : {chkSanedNaghes, chkSanadNumber, chkSanadDate, chkCode, chkMarkaz, chkRepMovaghat, chkNumMovDaily, chkDescSanad,
                         chkDescRadifSanad, chkRepEmzaEnd, chkSortSanad})
        c->setEnabled(!locked);
    // Unlocking enables every box, so the daily numbers rule is applied again: with daily numbers
    // stored as on, the automatic number box stays greyed until the daily box is unticked.
    if (!locked && m_stored.dailyNumbers)
        chkSanadNumber->setEnabled(false);
}

// Nothing is read again here, so the version stays that of the options on screen, and a change
// stored elsewhere since then is met when saving.
void FrmSettingAcc::cmdEdit_Click()
{
    lockSetting(false);
    cmdSabt->setEnabled(true);
    cmdDefault->setEnabled(true);
    cmdEdit->setEnabled(false);
}

// Only fills the boxes; nothing is stored until the save, which still uses the version from the
// last load.
void FrmSettingAcc::cmdDefault_Click()
{
    RsToText(core::AccountingSettings::defaults());
    cmdSabt->setEnabled(true);
    cmdEdit->setEnabled(false);
}

// The year's options as stored now, their version taken first: a save checks it against this.
void FrmSettingAcc::showStored()
{
    const core::AccountingSettingsStore store(m_session.main(), m_session.fiscalYear.toInt());
    // If another save moves the version from 5 to 6 between these two reads, the form holds 5 with
    // the newer options and its save is caught as a clash. Read the other way round, it would hold
    // 6 with the older options and could overwrite the change unnoticed.
    m_version = store.stampOf();
    m_stored = store.read();
    RsToText(m_stored);
    lockSetting(true);
}

void FrmSettingAcc::cmdSabt_Click()
{
    if (!m_version)
        return; // nothing shown to save over
    const core::AccountingSettingsStore store(m_session.main(), m_session.fiscalYear.toInt());
    // Declared outside the callback so the refusal of daily numbers can be reported once the write
    // has returned.
    core::SettingsSaveResult result;
    // Another workstation changed the options: they are shown as stored now.
    ui::RecordController::writeShown(
        [&] {
            result = store.save(TextToRs(), m_session.access, m_session.security(), *m_version);
        },
        [&] {
            showStored();
            cmdSabt->setEnabled(false);
            cmdDefault->setEnabled(false);
            cmdEdit->setEnabled(core::AccountingSettingsStore::mayEdit(m_session.access));
        });
    if (result.dailyRefused)
        ui::Messages::refuse(core::texts::kDailyRefused);
    // This also runs after a refusal, and takes the new version, without which a second save from
    // this form would be checked against the one just replaced.
    showStored(); // what was stored, not what was ticked
    cmdSabt->setEnabled(false);
    cmdDefault->setEnabled(false);
    cmdEdit->setEnabled(core::AccountingSettingsStore::mayEdit(m_session.access));
}

} // namespace tarvelo::accounting::vouchers
