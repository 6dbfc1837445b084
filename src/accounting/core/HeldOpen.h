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
    // Removes every lock of the voucher.
    void releaseVoucher(const QString &year, int number, const AccessLevels &access) const;
    // Removes every lock of the fiscal year.
    void releaseYear(const QString &year, const AccessLevels &access) const;

private:
    const db::Database &m_db;
};

} // namespace tarvelo::accounting::core
