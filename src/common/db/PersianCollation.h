#pragma once
#include <QString>

namespace tarvelo::db {

// Persian alphabetical order, the same on both engines: each letter of the
// alphabet maps to a private-use character in alphabet order, Arabic forms
// map to their Persian letter, and the mapped texts compare by code point.
QString persianSortKey(const QString &text);
int comparePersian(const QString &a, const QString &b);

// The two strings of a SQL translate() that computes the same key.
QString persianTranslateFrom();
QString persianTranslateTo();

} // namespace tarvelo::db
