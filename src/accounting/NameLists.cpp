#include "accounting/NameLists.h"
#include "common/ui/StoredChoice.h"

#include "common/ui/ScreenRegistry.h"

#include <QComboBox>
#include <QDialog>
#include <QPointer>

namespace tarvelo::accounting {

void editNameList(Session &session, app::definitions::ListMode mode, QWidget *parent)
{
    // The definitions list belongs to the application area; opened by name.
    QPointer<QWidget> w = ui::ScreenRegistry::instance().create(QStringLiteral("frmRizData"), session, parent, int(mode));
    if (auto *dialog = qobject_cast<QDialog *>(w.data()))
        dialog->exec();
    delete w.data();
}

void refillKeepingText(QComboBox *box, const QStringList &names)
{
    const QString kept = box->currentText();
    box->clear();
    box->addItems(names);
    // What the box held stays shown, whether or not the new names hold it.
    ui::showStored(box, kept, ui::Missing::Offered);
}

} // namespace tarvelo::accounting
