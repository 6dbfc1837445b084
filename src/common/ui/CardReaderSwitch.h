#pragma once
// Switching a screen's card reader on from a check box: a port that does not
// open is closed again and the user is told why.
#include <QString>

namespace tarvelo::serial {
class CardReader;
}

namespace tarvelo::ui {

// Opens the reader on its old port number, or closes it and shows the refusal
// (an invalid port) or the error. Returns whether the reader is open.
bool openCardReader(serial::CardReader &reader, int oldPortNumber = 1);

// On or off as the check box says.
void switchCardReader(serial::CardReader &reader, bool on);

} // namespace tarvelo::ui
