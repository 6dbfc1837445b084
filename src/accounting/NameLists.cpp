#include "accounting/NameLists.h"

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
    if (kept.isEmpty() && !box->isEditable()) {
        box->setCurrentIndex(-1);
        return;
    }
    if (!box->isEditable() && box->findText(kept) < 0)
        box->addItem(kept);
    box->setCurrentText(kept);
}

} // namespace tarvelo::accounting
