#pragma once
#include "accounting/core/Posting.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::posting {

// The range and options of the choice form as typed.
struct PostingChoice {
    bool byNumber = false;
    QString fromNumber, toNumber;
    QString fromDate, toDate;
    bool ownDate = true;
    QString finalDate;
    bool chosenDescription = false;
    QString finalDescription;
    bool keepNumber = false;

    // The run's request, read once.
    core::PostingRequest request() const;
    // Whether `other` chooses the same vouchers (the same range).
    bool sameRange(const PostingChoice &other) const;
};

struct RangeRefusal {
    enum class Focus { None, FromNumber, ToNumber, FromDate, ToDate };
    QString text;
    Focus focus = Focus::None;
};

// The range check of the choice form, in its order; nullopt when acceptable.
std::optional<RangeRefusal> checkRange(const PostingChoice &choice);

// A voucher as the choice form lists it.
struct ListedVoucher {
    QString date;
    int number = 0;
    QString description, user;
    bool balanced = true; // by its lines
    std::optional<db::Loaded> version; // a temporary voucher's, from the read that listed it
};

// The temporary vouchers of the range, by number, each marked balanced or not by its lines.
QVector<ListedVoucher> temporaryInRange(const db::Database &db, int year, const PostingChoice &choice);
// The year's final vouchers.
QVector<ListedVoucher> finalVouchers(const db::Database &db, int year);

} // namespace tarvelo::accounting::posting
