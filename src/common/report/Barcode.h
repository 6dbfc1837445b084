#pragma once
#include <QString>
#include <QVector>

namespace tarvelo::report {

// Code 128 (code set B): the printable ASCII characters, read back by any
// ordinary scanner as the same text. Returns the module widths of the whole
// symbol, bar first (start, data, check character, stop); empty when the
// text holds a character outside set B.
QVector<int> code128Widths(const QString &text);
// The reverse, for tests: the text a reader would decode, or an empty string
// when the widths are not a valid symbol (bad pattern or check character).
QString decodeCode128(const QVector<int> &widths);

} // namespace tarvelo::report
