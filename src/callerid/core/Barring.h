#pragma once
// Outgoing-call barring of a caller-ID box: the digits dialled so far on a
// line against the barred number beginnings and the allowed numbers. Shared
// by the console and the main program's caller-ID panel.
#include <QString>
#include <QStringList>

namespace tarvelo::callerid {

// True when the line must be cut now: the dialled digits begin with a barred
// beginning, and no allowed number can still grow out of them. Empty entries
// of either list count for nothing.
bool mustCutLine(const QString &dialled, const QStringList &barred, const QStringList &allowed);

} // namespace tarvelo::callerid
