#pragma once
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class AccessLevels;
}
namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::voucherlist {

enum class ListKind { Temporary, Final };
enum class SearchField { Number, Date, Description };
enum class BalanceFilter { All, Balanced, Unbalanced };
enum class Action { View, Edit, Delete };

struct ListQuery {
    ListKind kind = ListKind::Temporary;
    SearchField field = SearchField::Number;
    QString text;                  // "contains"; a number search reads the box as a number
    BalanceFilter balance = BalanceFilter::All; // temporary vouchers only
    bool totals = false;
};

struct ListedVoucher {
    int number = 0;
    QString date, description, user; // user: the last editor (final: the finaliser)
    QString creator;
    bool balanced = false;
    int type = 0;
    std::optional<double> debit, credit; // none for a voucher without lines
};

// The year's temporary or final vouchers, as the voucher list shows them.
// One query for the list and, when asked, one grouped query for the totals.
class VoucherList {
public:
    VoucherList(const db::Database &db, int year);
    QVector<ListedVoucher> list(const ListQuery &query) const;
    // Every number of a kind, ascending: the range boxes of a direct print.
    QList<int> numbers(ListKind kind) const;

private:
    const db::Database &m_db;
    int m_year;
};

// The list's own checks: feature 8 to view (2) and edit (3), feature 16 to
// delete (4). Empty when allowed.
QString actionRefusal(const AccessLevels &access, Action action);
// Whether an option is offered at all: the edit and delete options are
// enabled exactly when their check passes.
bool actionOffered(const AccessLevels &access, Action action);
QString printRefusal(const AccessLevels &access);      // feature 12 at 2
QString openVouchersRefusal(const AccessLevels &access); // feature 11 at 2

} // namespace tarvelo::accounting::voucherlist
