#pragma once
#include "app/definitions/DefinitionModes.h"

#include <QStringList>

class QComboBox;
class QWidget;

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting {

// Opens the definitions list that keeps the names a box offers (modally)
// and returns once the user closed it.
void editNameList(Session &session, app::definitions::ListMode mode, QWidget *parent);

// Fills `box` with `names` again and puts back the text it showed; a pick-only
// box keeps a shown name that is no longer listed as an item of its own.
void refillKeepingText(QComboBox *box, const QStringList &names);

} // namespace tarvelo::accounting
