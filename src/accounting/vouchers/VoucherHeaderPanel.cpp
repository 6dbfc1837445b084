/*
 * Builds the header boxes of a voucher, decides which may be edited, and carries their contents to
 * and from the voucher data. Opening applies the settings' locks first and the mode's restrictions
 * after them; the edit command later reopens what the settings leave to the user. Showing a header
 * and reading it back share one remembered value, a type code the list cannot display, so that it
 * survives a save. A key filter on the four input boxes handles movement and automatic filling,
 * using the same routines as the buttons.
 */
#include "accounting/vouchers/VoucherHeaderPanel.h"
#include "common/ui/StoredChoice.h"
#include "common/db/Schema.h"
#include "accounting/core/CoreTexts.h"
#include "accounting/core/VoucherNumbering.h"
#include "accounting/vouchers/VoucherTexts.h"
#include "app/settings/frmWord.h"
#include "common/calendar/DateCheck.h"
#include "common/calendar/Jalali.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/Guard.h"
#include "common/ui/InputFilters.h"
#include "common/ui/Messages.h"
#include "common/ui/NamedWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::accounting::vouchers {

VoucherHeaderPanel::VoucherHeaderPanel(Session &session, QWidget *parent) : QGroupBox(parent), m_session(session)
{
    setObjectName(lit(u"frmTop"));
    auto *g = new QGridLayout(this);
    txtNumberSanad = ui::named(new QLineEdit(this), "txtNumberSanad");
    // It gives the voucher its number: a figure of the column, no reader's burst.
    ui::numberGivingBox(txtNumberSanad, core::numbering::numberField());
    txtDateSanad = ui::named(new QLineEdit(this), "txtDateSanad");
    calendar::dateBox(txtDateSanad);
    calendar::attachDateCheck(txtDateSanad);
    txtDescSanad = ui::named(new QLineEdit(this), "txtDescSanad");
    // The box gets its limit from the database column that stores the description.
    ui::wordsBox(txtDescSanad, db::textLength(QStringLiteral("AccMaster"), QStringLiteral("DescriptionSanad")));
    cmbTypeSanad = ui::named(new QComboBox(this), "cmbTypeSanad");
    // The box holds captions alone, without their codes; readInto finds the code again from the
    // chosen caption.
    for (const core::TypeItem &i : core::typeItems())
        cmbTypeSanad->addItem(i.caption);
    // A label, since the kind is shown but not edited here; readInto does not carry it into the
    // request.
    lblTypeSabt = ui::named(new QLabel(this), "lblTypeSabt");
    cmdAutoSanadNumber = ui::named(new QPushButton(texts::kAutoNumber, this), "cmdAutoSanadNumber");
    cmdAutoSanadDate = ui::named(new QPushButton(texts::kAutoDate, this), "cmdAutoSanadDate");
    g->addWidget(new QLabel(texts::kLblNumber, this), 0, 0);
    g->addWidget(txtNumberSanad, 0, 1);
    g->addWidget(cmdAutoSanadNumber, 0, 2);
    g->addWidget(new QLabel(texts::kLblDate, this), 0, 3);
    g->addWidget(txtDateSanad, 0, 4);
    g->addWidget(cmdAutoSanadDate, 0, 5);
    g->addWidget(new QLabel(texts::kLblType, this), 0, 6);
    g->addWidget(cmbTypeSanad, 0, 7);
    g->addWidget(new QLabel(texts::kLblKind, this), 0, 8);
    g->addWidget(lblTypeSabt, 0, 9);
    g->addWidget(new QLabel(texts::kLblDescription, this), 1, 0);
    g->addWidget(txtDescSanad, 1, 1, 1, 9);
    lblDescCode = ui::named(new QLabel(this), "lblDescCode");
    lblDescMarkaz = ui::named(new QLabel(this), "lblDescMarkaz");
    lblDescJoze = ui::named(new QLabel(this), "lblDescJoze");
    g->addWidget(lblDescCode, 2, 0, 1, 10);
    g->addWidget(new QLabel(texts::kLblDescMarkaz, this), 3, 0);
    g->addWidget(lblDescMarkaz, 3, 1, 1, 4);
    g->addWidget(new QLabel(texts::kLblDescJoze, this), 3, 5);
    g->addWidget(lblDescJoze, 3, 6, 1, 4);

    connect(cmdAutoSanadNumber, &QPushButton::clicked, this,
            [this] { ui::guarded(lit(u" cmdAutoSanadNumber_Click "), [&] { cmdAutoSanadNumber_Click(); }); });
    connect(cmdAutoSanadDate, &QPushButton::clicked, this,
            [this] { ui::guarded(lit(u" cmdAutoSanadDate_Click "), [&] { cmdAutoSanadDate_Click(); }); });
    // The key handling in eventFilter reaches just these boxes; another box with Enter or F7
    // handling must be added here too.
    for (QWidget *w : std::initializer_list<QWidget *>{txtNumberSanad, txtDateSanad, txtDescSanad, cmbTypeSanad})
        w->installEventFilter(this);
}

void VoucherHeaderPanel::openFor(Mode mode, const core::AccountingSettings &settings)
{
    // Must come before the switch: lockFields may enable boxes, and the cases for editing and
    // viewing then disable them again.
    lockFields(mode, settings);
    switch (mode) {
    case Mode::New:
        cmbTypeSanad->setEnabled(true);
        break;
    case Mode::Edit:
        // The two automatic buttons are not in this list because lockFields has already disabled
        // them for edit mode.
        for (QWidget *w : std::initializer_list<QWidget *>{txtDescSanad, txtNumberSanad, txtDateSanad, cmbTypeSanad})
            w->setEnabled(false);
        break;
    case Mode::View:
    case Mode::Delete:
        // Here the automatic buttons are listed, since lockFields leaves them as they were in
        // these modes when the settings do not lock them.
        for (QWidget *w : std::initializer_list<QWidget *>{txtDescSanad, txtNumberSanad, txtDateSanad, cmbTypeSanad,
                                                           cmdAutoSanadNumber, cmdAutoSanadDate})
            w->setEnabled(false);
        break;
    }
}

void VoucherHeaderPanel::lockFields(Mode mode, const core::AccountingSettings &settings)
{
    const bool isNew = mode == Mode::New;
    // Edit mode locks the number whatever the settings say, until openForEdit. For viewing and
    // deleting without automatic numbers neither branch runs, and openFor does the disabling.
    if (settings.automaticNumber || mode == Mode::Edit) {
        txtNumberSanad->setEnabled(false);
        cmdAutoSanadNumber->setEnabled(false);
    } else if (isNew) {
        txtNumberSanad->setEnabled(true);
        cmdAutoSanadNumber->setEnabled(true);
    }
    // Comes after the block above so that daily numbering overrides it: a new voucher without
    // automatic numbers has its box enabled there and disabled again here.
    if (settings.dailyNumbers) {
        txtNumberSanad->setEnabled(false);
        cmdAutoSanadNumber->setEnabled(false);
    }
    if (settings.automaticDate || mode == Mode::Edit) {
        txtDateSanad->setEnabled(false);
        cmdAutoSanadDate->setEnabled(false);
    } else if (isNew) {
        txtDateSanad->setEnabled(true);
        cmdAutoSanadDate->setEnabled(true);
    }
}

// Relies on openFor having locked the boxes, as it enables and never disables. With automatic
// numbers but typed dates, the date opens and the number stays locked.
void VoucherHeaderPanel::openForEdit(const core::AccountingSettings &settings)
{
    txtDescSanad->setEnabled(true);
    cmbTypeSanad->setEnabled(true);
    if (!settings.automaticNumber) {
        txtNumberSanad->setEnabled(true);
        cmdAutoSanadNumber->setEnabled(true);
    }
    if (!settings.automaticDate) {
        txtDateSanad->setEnabled(true);
        cmdAutoSanadDate->setEnabled(true);
    }
}

void VoucherHeaderPanel::clear()
{
    txtNumberSanad->clear();
    txtDateSanad->clear();
    lblTypeSabt->clear();
    txtDescSanad->clear();
    cmbTypeSanad->setCurrentIndex(0);
    // Forgotten together with the boxes, so that a type from the last voucher cannot slip into the
    // next one.
    m_typeWithoutEntry.reset();
}

void VoucherHeaderPanel::showHeader(const core::VoucherHeader &h)
{
    txtNumberSanad->setText(QString::number(h.number));
    txtDateSanad->setText(h.date);
    lblTypeSabt->setText(h.kind);
    txtDescSanad->setText(h.description);
    // An empty result means the type list has no entry for the stored code; the box then gets an
    // empty text and the code itself is remembered below.
    const auto caption = core::typeCaption(h.type);
    ui::showStored(cmbTypeSanad, caption.value_or(QString()));
    // Set on every call, so a voucher with a listed type also wipes the code remembered from an
    // earlier one.
    m_typeWithoutEntry = caption ? std::nullopt : std::optional<int>(h.type);
}

void VoucherHeaderPanel::showTitles(const LineTitles &titles)
{
    lblDescCode->setText(titles.code);
    lblDescMarkaz->setText(titles.markaz);
    lblDescJoze->setText(titles.joze);
}

bool VoucherHeaderPanel::readInto(core::SaveRequest &request)
{
    // An empty or blank box is not an error: the request's number is left as it was and
    // numberTyped tells the store that none was given.
    request.numberTyped = !txtNumberSanad->text().trimmed().isEmpty();
    if (request.numberTyped) {
        // Stored exactly as typed, or not at all: "4294967312" is no voucher 16.
        const std::optional<int> typed = core::numbering::boxNumber(txtNumberSanad->text());
        // The number is checked before the other fields are copied, so after a refusal the request
        // holds no date, description or type from the boxes. The caller must stop on false.
        if (!typed) {
            ui::Messages::refuse(core::texts::kNumberInvalid);
            txtNumberSanad->setFocus();
            return false;
        }
        request.voucher.header.number = *typed;
    }
    request.voucher.header.date = txtDateSanad->text();
    request.voucher.header.description = txtDescSanad->text();
    request.typeEmpty = cmbTypeSanad->currentText().isEmpty();
    request.voucher.header.type = core::typeCode(cmbTypeSanad->currentText());
    // Applies only while no entry is selected. If a voucher came with type 99 and the list lacked
    // it, the request gets 99 and is not marked empty; once the user picks an entry, the index is
    // 0 or more and the pick wins.
    if (cmbTypeSanad->currentIndex() < 0 && m_typeWithoutEntry) {
        request.typeEmpty = false;
        request.voucher.header.type = *m_typeWithoutEntry;
    }
    return true;
}

void VoucherHeaderPanel::focusOn(core::SaveResult::Focus focus)
{
    using Focus = core::SaveResult::Focus;
    switch (focus) {
    case Focus::Number: txtNumberSanad->setFocus(); break;
    case Focus::Date: txtDateSanad->setFocus(); break;
    case Focus::Description: txtDescSanad->setFocus(); break;
    case Focus::Type: cmbTypeSanad->setFocus(); break;
    // Any other target is not in this panel, so the focus stays where it is.
    default: break;
    }
}

void VoucherHeaderPanel::cmdAutoSanadNumber_Click()
{
    int highest = 0;
    // The year comes from VoucherEditing, the same one its store is made for, so the proposed
    // number follows the fiscal year the voucher is saved in. When no voucher is found the first
    // number is 1.
    const bool any = core::numbering::highestNumber(m_session.main(), VoucherEditing(m_session).year(), &highest);
    // One past the highest, or refused naming the full numbers: never a wrapped one.
    txtNumberSanad->setText(QString::number(any ? core::numbering::numberAfter(highest) : 1));
}

void VoucherHeaderPanel::cmdAutoSanadDate_Click()
{
    txtDateSanad->setText(calendar::todayJalali());
    txtDateSanad->setFocus();
    // Selected whole, so that typing replaces the proposed date.
    txtDateSanad->selectAll();
}

// Enter moves on, F7 fills automatically, F12 picks a phrase for the description.
bool VoucherHeaderPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Other events, and keys not matched below, go to the base class. Each handled key returns
    // true, which keeps the box and its parents from acting on it as well.
    if (event->type() != QEvent::KeyPress)
        return QGroupBox::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // A locked date box cannot take the focus, so Enter then goes straight to the description.
    if (watched == txtNumberSanad && enter) {
        (txtDateSanad->isEnabled() ? static_cast<QWidget *>(txtDateSanad) : txtDescSanad)->setFocus();
        return true;
    }
    if (watched == txtNumberSanad && key->key() == Qt::Key_F7) {
        // Run under the guard with its own label, as the button's click is. A disabled box gets no
        // key presses, so F7 cannot fill a locked number.
        ui::guarded(lit(u" txtNumberSanad_KeyDown "), [&] { cmdAutoSanadNumber_Click(); });
        return true;
    }
    if (watched == txtDateSanad && enter) {
        txtDescSanad->setFocus();
        txtDescSanad->selectAll();
        return true;
    }
    if (watched == txtDateSanad && key->key() == Qt::Key_F7) {
        ui::guarded(lit(u" txtDateSanad_KeyDown "), [&] { cmdAutoSanadDate_Click(); });
        return true;
    }
    if (watched == txtDescSanad && key->key() == Qt::Key_F12) {
        ui::guarded(lit(u" txtDescSanad_KeyDown "), [&] {
            // List 2 holds the voucher phrases; the pick is appended to the box.
            app::settings::frmWord::pick(m_session, 2, app::settings::PhraseRequest::VoucherText, txtDescSanad, window());
            // Brings the user back to the description after the phrase window, to go on typing.
            txtDescSanad->setFocus();
        });
        return true;
    }
    // Enter is consumed even when the type box is disabled; the focus then stays in the
    // description.
    if (watched == txtDescSanad && enter) {
        if (cmbTypeSanad->isEnabled())
            cmbTypeSanad->setFocus();
        return true;
    }
    if (watched == cmbTypeSanad && enter) {
        // The callback may be unset; Enter is then swallowed without effect.
        if (linesWanted)
            linesWanted();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

} // namespace tarvelo::accounting::vouchers
