#pragma once
#include "callerid/core/CallerIdParser.h"

#include <QStringList>

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tarvelo::callerid {

// The eight line lamps and dialled-number boxes that the caller-ID panel and
// the caller-ID console both show: a lamp is green while its line is on-hook
// and white while off-hook, and the digits dialled out gather in its box.
struct LineLamps {
    std::array<QLabel *, 8> &lamps;
    std::array<QLineEdit *, 8> &dialledBoxes;

    // Shows a hook event on its line's lamp; false for any other event.
    bool showHook(const callerid::BoxEvent &e) const;
    // Adds a dialled digit to line `line` (1–8); true when the number now
    // dialled is barred, in which case the box is cleared and the caller
    // must cut the line.
    bool addDialled(int line, const QString &digit, const QListWidget *barred, const QListWidget *allowed) const;

    // Index 0–7 of a line named by the box, -1 for none.
    static int indexOf(const QString &line);
};

} // namespace tarvelo::callerid
