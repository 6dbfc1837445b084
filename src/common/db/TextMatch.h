#pragma once
#include "common/db/Database.h"

#include <QString>

namespace tarvelo::db {

// "Contains" searches typed by a user: Arabic ي/ك match Persian ی/ک, and
// "%", "_" and "\" are taken literally. Use the condition with the pattern
// bound as its one parameter.
QString containsCondition(const QString &column);
QString containsPattern(const QString &typed);

// A whole-number column as its digits ("1500", never "1500.0"), the same on
// both engines, so "number contains" compares what the user sees.
QString digitsText(const Database &db, const QString &column);

} // namespace tarvelo::db
