#pragma once
// Switching a screen's card reader on from a check box: a port that does not
// open is closed again and the user is told why.
#include <QString>

#include <functional>

namespace tarvelo::serial {
class CardReader;
}

namespace tarvelo::ui {

// Opens the reader on its old port number, or closes it and shows the refusal
// (an invalid port, a port a caller-ID box reads: `taken`) or the error.
// Returns whether the reader is open.
bool openCardReader(serial::CardReader &reader, int oldPortNumber = 1, bool taken = false);

// On or off as the check box says.
void switchCardReader(serial::CardReader &reader, bool on, bool taken = false);

// A reader a screen starts by itself as it opens: a port a caller-ID box
// reads (`taken`) is left alone, and a reader that cannot open is reported
// once per program run and port, in Persian; the screen works on without it.
// Returns whether `open` ran without an error.
bool startReaderQuietly(int oldPortNumber, bool taken, const std::function<void()> &open);
// Shows `text` as a warning the first time `device` is reported in this run.
void reportDeviceOnce(const QString &device, const QString &text);
// Forgets what was reported (tests).
void forgetReportedReaders();

} // namespace tarvelo::ui
