#pragma once
#include "common/db/RowStamp.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// Feature of the expense report and the voucher coding in the access tree.
constexpr int kExpenseReportFeature = 17;

// One posting line of Res_tblHazinehSanad: a warehouse voucher's name, its
// side and the accounts it posts to.
struct VoucherCodingRow {
    qint64 id = 0;
    QString voucherName;
    QString side;
    QString col, moeen, tafsili, markaz;
};

QStringList codingVoucherNames();
QStringList codingSides();

// The voucher-coding tab's rows. Saving needs feature 17 at level 4,
// deleting at 5.
class VoucherCoding {
public:
    explicit VoucherCoding(const Session &session);

    // Every row by voucher name.
    QVector<VoucherCodingRow> all() const;
    std::optional<VoucherCodingRow> byId(qint64 id) const;

    enum class Field { None, Name, Side, Col, Moeen };
    struct Refusal {
        QString text;
        Field field = Field::None;
    };
    // The first missing field, in the screen's order.
    static std::optional<Refusal> validate(const VoucherCodingRow &row);

    qint64 add(const VoucherCodingRow &row) const;
    // `loaded`, stampOf(id) when the tab read the row: one another
    // workstation changed since is refused.
    void update(qint64 id, const VoucherCodingRow &row, const db::Loaded &loaded) const;
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The stamp of what the tab writes of row `id`, taken before it reads it.
    db::Loaded stampOf(qint64 id) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::cash
