#pragma once
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::cash {

// Feature of the cash-box screens in the access tree.
constexpr int kCashBoxFeature = 3;

struct CashBox {
    qint64 id = 0; // IDSandogh
    qint64 number = 0;
    QString name;
    QString dateStart;
    bool inactive = false;
    QString codeTafsili, codeMoeen, codeCol, codeSh, codeMarkaz;
    // all() and byId(): the version of what the screen writes, from the read that gave it.
    std::optional<db::Loaded> version;
};

// What the entry fields hold; the number stays text until it is saved.
struct CashBoxEntry {
    QString numberText;
    QString name;
    QString dateStart;
    bool inactive = false;
    QString codeTafsili, codeMoeen, codeCol, codeSh, codeMarkaz;
};

// The cash-box register Res_tblSandogh of the security database.
class CashBoxes {
public:
    explicit CashBoxes(const Session &session);

    // Every cash box by number (inactive ones included), as the login lists them.
    QVector<CashBox> all() const;
    // Active cash boxes by name, as the sales report filter lists them.
    QVector<CashBox> active() const;
    std::optional<CashBox> byId(qint64 id) const;
    // The first cash box of that name (the other areas find a cash box by its name).
    std::optional<CashBox> byName(const QString &name) const;
    // True when an order carries this cash-box number.
    bool numberOnOrders(qint64 number) const;

    // The cash box's number as its box names it; the column keeps whole numbers.
    static reader::Field numberField();
    // The first failing check's message, or an empty text.
    static QString validate(const CashBoxEntry &entry);
    // New cash box: the number is the text's leading number. Returns IDSandogh.
    qint64 add(const CashBoxEntry &entry) const;
    // Changed cash box: the number text must be a number; the number of a
    // cash box that orders carry cannot change.
    // `loaded`, stampOf(id) when the screen read the cash box: one another
    // workstation changed since is refused.
    void update(qint64 id, const CashBoxEntry &entry, const db::Loaded &loaded) const;
    // Refused while an order carries the cash box's number, and as update is.
    void remove(qint64 id, const db::Loaded &loaded) const;
    // The stamp of what the screen writes of cash box `id`, as stored now.
    db::Loaded stampOf(qint64 id) const;

private:
    // Inside the write: the stored cash box under the register's lock, refused
    // when gone or no longer as `loaded`.
    CashBox changeable(qint64 id, const db::Loaded &loaded) const;

    const Session &m_session;
};

} // namespace tarvelo::cash
