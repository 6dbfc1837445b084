#pragma once
#include <QString>
#include <QVector>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::partyreports {

// The party list's choices: a date range (only with both ends), debtors
// only, creditors only (both or neither: every party).
struct PartyFilter {
    QString fromDate, toDate;
    bool debtors = false, creditors = false;
    bool hasRange() const { return !fromDate.isEmpty() && !toDate.isEmpty(); }
};

// One party: its floating code, name and the working year's sums.
struct PartyBalance {
    QString code, name;
    double debit = 0, credit = 0;
    double balance() const { return qAbs(debit - credit); }
    // "بد" on the debit side, "بس" on the credit side, empty when balanced.
    QString side() const;
};

// One voucher line of a party.
struct PartyLine {
    qint64 voucher = 0;
    QString date, description;
    double debit = 0, credit = 0;
};

// Debtors and creditors by floating code over the working fiscal year. The
// list and a party's lines keep to the same year and range, so a party's
// lines add up to its row.
class PartyBalances {
public:
    explicit PartyBalances(const Session &session);
    QVector<PartyBalance> list(const PartyFilter &filter) const;
    QVector<PartyLine> lines(const QString &code, const PartyFilter &filter) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::accounting::partyreports
