#pragma once
#include "common/core/WriteRight.h"
#include "common/core/Reader.h"
#include "common/db/RowStamp.h"
#include <QString>
#include <QStringList>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::profit {

// One row of the statement's definition (tblSodoZiyan).
struct DefinitionRow {
    qint64 id = 0;
    QString group;
    qint64 groupCode = 0;
    QString text, code, codeDescription;
    qint64 place = 0;
    QString effect; // "added" or "deducted" text
};

// The definition row as typed: the two numbers as boxes.
struct DefinitionEntry {
    DefinitionRow row;
    QString groupCodeText, placeText;
};

enum class VoucherKind { Temporary, Final, Both };

// The range of vouchers a statement covers: by voucher date or by voucher
// number, of one kind or both. A small value of this folder's own until the
// books' shared range value is in place.
struct VoucherRange {
    bool byNumber = false;
    QString fromDate, toDate;
    QString fromNumber, toNumber;
    VoucherKind kind = VoucherKind::Temporary;
};

// One computed row of the statement.
struct StatementRow {
    QString group;
    qint64 groupCode = 0;
    QString text, code;
    qint64 place = 0;
    int effect = 1; // 1 added, 2 deducted
    double amount = 0;
};

class ProfitService {
public:
    explicit ProfitService(const Session &session);

    QStringList groupNames() const;
    // By group code, then place in the group.
    QVector<DefinitionRow> definition() const;
    // The first empty box of an entry, or empty.
    static QString validate(const DefinitionEntry &entry);
    // A row's group code and its place in the group: figures of their Long
    // columns, as the boxes and the save read them.
    static reader::Field groupCodeField();
    static reader::Field placeField();
    // The writes need the accounting edit level; a row is stored only with
    // every box filled and a general account of the working year's chart.
    // An edit and a delete carry the definition as the screen loaded it
    // (definitionVersion: the whole statement, as the screen lists it);
    // one another workstation changed since is refused.
    qint64 addRow(const DefinitionEntry &entry) const;
    void updateRow(qint64 id, const DefinitionEntry &entry, const db::Loaded &loaded) const;
    void removeRow(qint64 id, const db::Loaded &loaded) const;
    db::Loaded definitionVersion() const;

    // The voucher numbers a range may name: the working year's, of one kind.
    QStringList voucherNumbers(VoucherKind kind) const;
    // The working year's first day and its "/12/30" for empty date boxes.
    VoucherRange withYearDates(VoucherRange range) const;
    // The refusal of a range, or empty.
    static QString validate(const VoucherRange &range);

    // One row per definition row, in its order. A row's amount is its
    // account's balance over the range on the account's own side: a balance
    // on the other side comes out negative; a neutral account keeps the size.
    // Refused (UserRefusal) for a bad range or an empty definition.
    QVector<StatementRow> compute(const VoucherRange &range) const;
    // compute(), then the workstation's SodoZiyan holds exactly those rows.
    QVector<StatementRow> computeIntoScratch(const VoucherRange &range) const;

private:
    // Refuses (UserRefusal) a user below the write level, and an entry that
    // may not be stored.
    // The grant of `right`, then the checks of `entry` (none for a delete).
    Grant checkWrite(const WriteRight &right, const DefinitionEntry *entry) const;

    const Session &m_session;
};

// Net result: the added rows less the deducted ones.
double netResult(const QVector<StatementRow> &rows);

} // namespace tarvelo::accounting::profit
