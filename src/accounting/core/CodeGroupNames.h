#pragma once
// The names of the cost centres (AccCodeMarkaz) and floating codes
// (AccCodeJoze) by code, as the searches and printouts show them. They are
// kept for every year alike.
#include "common/db/Database.h"

#include <QHash>
#include <QString>

namespace tarvelo::accounting {

QHash<QString, QString> centreNames(const db::Database &main);
QHash<QString, QString> floatingCodeNames(const db::Database &main);

} // namespace tarvelo::accounting
