#pragma once
#include <QString>
#include <QVector>

namespace tarvelo {
class AccessLevels;
}
namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// An edit lock as the held-open list shows it, of any fiscal year.
struct HeldMark {
    QString year;
    int number = 0;
    QString user;
    bool operator==(const HeldMark &) const = default;
};

// The list of vouchers held open and its releases, whoever holds them. A
// release needs feature 11 at level 3: it takes a voucher out of another
// user's hands (his next save of it is refused).
class HeldOpen {
public:
    static constexpr int kFeature = 11;
    static constexpr int kReleaseLevel = 3;

    explicit HeldOpen(const db::Database &db);

    QVector<HeldMark> all() const;
    static bool mayRelease(const AccessLevels &access);
    // Removes every lock of the voucher, as the list showed its locks
    // (`listed`, the list's marks): refused, releasing nothing, when the
    // voucher's locks are no longer those (its holder left and another
    // took it, or a lock was taken since), so no lock the list did not show
    // is taken out of its holder's hands.
    void releaseVoucher(const QString &year, int number, const QVector<HeldMark> &listed, const AccessLevels &access) const;
    // Removes every lock of the fiscal year as listed: refused whole,
    // naming the vouchers, when the year's locks differ from those listed.
    void releaseYear(const QString &year, const QVector<HeldMark> &listed, const AccessLevels &access) const;

private:
    const db::Database &m_db;
};

} // namespace tarvelo::accounting::core
