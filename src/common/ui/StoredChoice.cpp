#include "common/ui/StoredChoice.h"

#include <QComboBox>

namespace tarvelo::ui {

namespace {
int entryOf(const QComboBox *box, const QString &value)
{
    // An empty value is the list's empty entry where it has one (none chosen), else no entry.
    return box->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
}
} // namespace

void showStored(QComboBox *box, const QString &value, Missing missing)
{
    if (missing == Missing::Offered && !value.isEmpty() && entryOf(box, value) < 0)
        box->addItem(value);
    box->setCurrentIndex(entryOf(box, value));
    if (box->isEditable())
        box->setEditText(value);
}

QString storedChoice(const QComboBox *box, const QString &stored)
{
    // No entry can be chosen back to empty: an empty box still shows the
    // record's value its list lacks.
    if (!box->isEditable() && box->currentIndex() < 0 && entryOf(box, stored) < 0)
        return stored;
    return box->currentText();
}

} // namespace tarvelo::ui
