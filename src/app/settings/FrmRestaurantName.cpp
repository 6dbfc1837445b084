/*
 * A one-box dialog that loads the stored restaurant name together with its version and, on OK,
 * writes the box back against that version, accepting only once the write has returned.
 */
#include "app/settings/FrmRestaurantName.h"
#include "common/ui/NumberBoxes.h"
#include "common/ui/record/RecordController.h"
#include "common/db/RowStamp.h"
#include "app/settings/RestaurantName.h"
#include "app/settings/SettingsTexts.h"
#include "common/core/AppError.h"
#include "common/db/DbTexts.h"
#include "common/session/Session.h"
#include "common/ui/Guard.h"
#include "common/ui/ProgramInput.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace tarvelo::app::settings {

using namespace texts;

FrmRestaurantName::FrmRestaurantName(Session &session, QWidget *parent) : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("FrmRestaurantName"));
    setWindowTitle(kRestaurantNameCaption);
    setLayoutDirection(Qt::RightToLeft);
    auto *form = new QFormLayout(this);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    ui::wordsBox(txtName, kLongestRestaurantName);
    txtName->setMinimumWidth(300);
    form->addRow(kRestaurantNameLabel, txtName);
    auto *buttons = new QHBoxLayout;
    cmdOk = new QPushButton(kOk, this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // The form is its one box: Enter in it confirms.
    ui::enterPresses(cmdOk);
    cmdCancel = new QPushButton(kCancel, this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    form->addRow(buttons);

    connect(cmdOk, &QPushButton::clicked, this, [this] { ui::guarded(QStringLiteral(" cmdOk_Click "), [this] { onOk(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Runs last, since showStored() writes into txtName.
    ui::guarded(QStringLiteral(" Form_Load "), [this] { showStored(); });
}

void FrmRestaurantName::showStored()
{
    // The stamp is read before the name. If another workstation stores a name between the two
    // reads, the stamp is the older one and the save is refused; in the other order an old name
    // would carry a new stamp and could overwrite that change.
    m_loaded = RestaurantName::stampOf(m_session.security());
    txtName->setText(RestaurantName::load(m_session.security()));
}

void FrmRestaurantName::onOk()
{
    ui::RecordController::writeShown(
        [&] {
            RestaurantName::save(m_session, txtName->text(), db::shownVersion(m_loaded));
        },
        [&] {
            showStored(); // the name as the other workstation stored it; OK again stores this box
        });
    // An exception out of writeShown skips this line, so the dialog stays open and OK can be
    // pressed again.
    accept();
}

} // namespace tarvelo::app::settings
