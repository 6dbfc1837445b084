#pragma once
#include "common/db/Database.h"

#include <QString>

namespace tarvelo::db {

// "Contains" searches typed by a user: Arabic ي/ك match Persian ی/ک, and
// "%", "_" and "\" are taken literally. Use the condition with the pattern
// bound as its one parameter.
QString containsCondition(const QString &column);
QString containsPattern(const QString &typed);

// The same search in the form a large table is scanned with on every
// keystroke: rows whose `expression` holds `typed` (ي/ی and ك/ک alike,
// wildcards literal, ASCII letters in either case on SQLite as its LIKE has
// them), a NULL never matching. On SQLite one pass over each row's text.
struct ContainsSearch {
    QString condition; // holds one `?`
    QVariant value;    // bound to it
};
ContainsSearch containsSearch(const Database &db, const QString &expression, const QString &typed);

// A whole-number column as its digits ("1500", never "1500.0"), the same on
// both engines, so "number contains" compares what the user sees.
QString digitsText(const Database &db, const QString &column);

} // namespace tarvelo::db
