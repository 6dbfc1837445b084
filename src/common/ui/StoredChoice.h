#pragma once
#include <QString>

class QComboBox;

namespace tarvelo::ui {

// A choice box that shows a stored record shows what the record holds: the
// entry of that text, or no entry at all when its list has none (a hall
// renamed or removed since the list was filled, a record saved without
// one), never its list's first entry nor the entry the last record left. A
// box that takes typing shows the text itself. Every screen shows a stored
// value in a choice box through this, a new record's empty box too.
// `missing` says what a list without the value does: stands empty, or
// (a printer not installed on this workstation, a period the list leaves
// out) offers the value as an entry of its own and shows it.
enum class Missing { StandsEmpty, Offered };
void showStored(QComboBox *box, const QString &value, Missing missing = Missing::StandsEmpty);

// What a save writes back from `box`, which showed `stored` (the value the
// record being saved holds; none for a new record): the entry the box shows
// once one is chosen; while it stands empty because its list has no entry
// for `stored`, `stored` itself, so a save of other fields never takes
// away what the user could not see to keep. A box that takes typing gives
// what it holds.
QString storedChoice(const QComboBox *box, const QString &stored);

} // namespace tarvelo::ui
