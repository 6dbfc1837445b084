#pragma once
#include "accounting/core/Voucher.h"
#include "accounting/core/VoucherStore.h"

#include <QList>
#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo::accounting::core {

// A line of a chosen voucher with its row number.
struct NumberedLine {
    int row = 0;
    VoucherLine line;
};

// One of the two vouchers a merge reads.
struct MergeSource {
    int number = 0;
    QList<int> tickedRows; // NumberRadif of the ticked entries, in list order
    bool hasRows = false;
};

struct MergeRequest {
    QString number, date, description; // the new voucher as typed
    std::optional<MergeSource> first, second;
};

struct MergeResult {
    enum class Field { None, Number, Date, Description, First, Second };
    bool done = false;
    int number = 0;
    QString message;
    Field focus = Field::None;
};

// Choosing temporary vouchers (each held with an edit lock) and merging
// their ticked rows into a new temporary voucher, written through the store
// in one transaction. The chosen vouchers are read, never changed.
class VoucherMerge {
public:
    VoucherMerge(const db::Database &db, int year);

    // Chooses the typed voucher for a slot: throws UserRefusal without the
    // writer's accounting right or with the slot's message; else takes the
    // lock for the writer and returns its rows.
    QVector<NumberedLine> choose(const QString &numberText, const QString &firstSlotText, bool secondSlot, const Writer &writer) const;
    // Drops a slot's choice: the writer's lock goes.
    void drop(int number, const Writer &writer) const;

    // The next free number: one past the highest of the year, any kind.
    int nextFreeNumber() const;

    MergeResult merge(const MergeRequest &request, const Writer &writer) const;

private:
    QVector<NumberedLine> rows(int number) const;

    const db::Database &m_db;
    int m_year;
};

} // namespace tarvelo::accounting::core
