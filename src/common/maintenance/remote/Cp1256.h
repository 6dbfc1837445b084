#pragma once
#include <QByteArray>
#include <QString>

namespace tarvelo::maintenance {

// The handhelds' files are single-byte Windows-1256 text.
QString decodeCp1256(const QByteArray &bytes);
// Characters the code page lacks become '?'; `lossless` tells whether any did.
QByteArray encodeCp1256(const QString &text, bool *lossless = nullptr);

} // namespace tarvelo::maintenance
