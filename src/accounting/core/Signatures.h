#pragma once
#include "common/db/RowStamp.h"
#include <QByteArray>
#include <QString>

#include <array>

namespace tarvelo {
class AccessLevels;
}
namespace tarvelo::db {
class Database;
}

namespace tarvelo::accounting::core {

// The four signatures under a kind of accounting report (ComEmza), shared
// by every fiscal year: kinds 1 temporary voucher, 2 final voucher, 3 trial
// balance, 4 balances, 5 books.
struct SignatureBlock {
    std::array<QString, 4> titles;
    std::array<QString, 4> names;
    static SignatureBlock defaults();
};

class Signatures {
public:
    Signatures(const db::Database &db, int year);

    // The kind's row; a kind without one reads as its default row, stored
    // by the kind's first save.
    SignatureBlock read(int type) const;
    // Stores the kind's texts (an empty box as a single blank), making its
    // row when it has none. Needs feature 21 at level 3 (mayEdit).
    // `loaded`, stampOf(type) when the screen read the kind: texts another
    // workstation changed since are refused.
    // `years`, the register of fiscal years: the row a first save makes is
    // stamped with the working year, which must still be there.
    void save(int type, const SignatureBlock &block, const AccessLevels &access, const db::Database &years, const db::Loaded &loaded) const;
    static bool mayEdit(const AccessLevels &access);
    // The version of the kind's texts, taken before the screen reads them.
    db::Loaded stampOf(int type) const;

private:
    const db::Database &m_db;
    int m_year;
};

} // namespace tarvelo::accounting::core
