#pragma once
// What another process sees of this one's POSIX locks on a file: SQLite's
// locks, which any open and close of the file by this process drops.
#include <QString>

namespace tarvelo::fixture {

// True when a lock of this process (or any other) on some byte of `file`
// keeps another process from taking a write lock there.
bool anotherProcessSeesALock(const QString &file);

} // namespace tarvelo::fixture
