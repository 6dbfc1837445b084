#pragma once
#include <QString>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::cash {

// Which expenses count toward a month's overheads. Each reader names its
// own group conditions; an unset group takes every group.
struct OverheadRule {
    QString monthFrom, monthTo;     // the month's range, compared as text
    std::optional<int> monthGroup;  // CodeGroupH of the non-yearly expenses
    std::optional<int> yearlyGroup; // CodeGroupH of the yearly expenses
    // The range a yearly expense must be dated in (the working fiscal
    // year); empty counts yearly expenses of every date.
    QString yearFrom, yearTo;
};

// The overhead of one kind ("سربار ثابت" or "سربار متغير") for a month: per
// category of that kind, its non-yearly expenses dated in the month and one
// twelfth of its yearly expenses, rounded half to even per category.
double overheadOfKind(const db::Database &mainDb, const QString &kind, const OverheadRule &rule);

} // namespace tarvelo::cash
