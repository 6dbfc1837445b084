#pragma once
#include "common/db/RowStamp.h"
#include "common/core/Reader.h"

#include <QString>
#include <QVector>

#include <optional>

namespace tarvelo {
class Session;
}

namespace tarvelo::accounting::loans {

// One row of tblAghsat.
struct Loan {
    qint64 number = 0; // ValDorehGhest
    QString kind, documentDate, party;
    qint64 partyCode = 0;
    double total = 0, remaining = 0, entrance = 0, perInstalment = 0;
    QString firstDate;
    qint64 count = 0;
    QString basis;
    bool everyDays = false;
    qint64 days = 0;
    bool interestFree = true;
    double rate = 0;
    bool interestOnTotal = false;
    bool closed = false;
    bool remainderFirst = false; // chkNahamgon: the division's remainder goes to the first instalment, else the last
    // The loan's version from the read that listed it, for its edit or delete.
    std::optional<db::Loaded> version;
};

// The loan boxes as typed, read by the shared reader: an empty amount is 0.
struct LoanEntry {
    QString kind, documentDate, party, partyCodeText;
    QString totalText, remainingText, entranceText, perInstalmentText;
    QString firstDate, countText, basis;
    bool everyDays = false;
    QString daysText;
    bool interestFree = true;
    QString rateText;
    bool interestOnTotal = false;
    bool closed = false;
    bool remainderFirst = false;
};

struct Instalment {
    qint64 id = 0;
    QString kind, dueDate, description;
    double amount = 0;
    bool received = false;
    QString receivedDate;
};

// The instalments the report tab lists: all, or only received or only not received ones.
enum class ReceiptFilter { All, Received, NotReceived };

struct ReportedInstalment {
    qint64 loan = 0;
    QString party;
    Instalment instalment;
};

// The trial calculation: flat interest on the remaining amount plus the
// entrance amount, the instalment in whole rials (the remainder dropped).
struct Trial {
    bool computed = false; // only with interest, a count and no amount per instalment
    qint64 count = 0;
    double interestPerInstalment = 0, totalInterest = 0, interestAndMarkup = 0;
    double instalment = 0, totalReceived = 0;
};
Trial trialCalculation(double remaining, double entrance, double rate, qint64 count, double perInstalment, bool withInterest);

// The rate box, a percent: a decimal part after ".", "/" or "٫" ("2/5" is
// 2.5) of up to two places. A loan with interest needs one; for an
// interest-free loan an empty box is 0.
reader::Field rateField(bool withInterest);

// The instalment amount a plan gets when none was typed: the trial's
// figure, with rate 0 for an interest-free loan.
double planInstalment(const Loan &loan);

// One month on, the day kept but never past the month's end: the first
// instalment's day is the one every later month aims at.
QString monthsAfter(const QString &firstDate, int months);

// What the plan makes owed: the base and its flat interest in whole rials,
// or the typed instalment times the count when the instalment is not the
// plan's own.
double owedByPlan(const Loan &loan);

// The schedule of a loan: one instalment a month from the first date. The
// instalments add up to what the plan makes owed, the remainder of the
// division on the first or the last. With `received` instalments already
// paid, only the later ones are built, sharing what those left owed.
QVector<Instalment> schedule(const Loan &loan, const QVector<Instalment> &received = {});

// The amount of each instalment as the schedule holds it, for the loan list:
// of the instalments still to be received (all of them once every one is),
// the amount most of them carry; of two as common, the smaller (the other
// takes the division's remainder). 0 without instalments.
double regularInstalment(const QVector<Instalment> &instalments);

// What is still owed: the instalments not received.
double owedOf(const QVector<Instalment> &instalments);

// Loans and their instalment plans.
class LoanService {
public:
    explicit LoanService(const Session &session);

    QVector<Loan> openLoans() const;
    std::optional<Loan> loan(qint64 number) const;
    QVector<Instalment> instalments(qint64 number) const;

    // The refusal of a save, or empty.
    static QString validate(const LoanEntry &entry);
    // The loan as it will be stored: boxes read, the first date normalised,
    // a missing instalment amount taken from the trial calculation.
    static Loan fromEntry(const LoanEntry &entry);
    // A new loan: numbered and stored with its schedule in one transaction.
    // Returns the loan number.
    qint64 insert(const LoanEntry &entry) const;
    // Rewrites loan `number` as the screen loaded it (stampOf: a loan
    // another workstation changed since is refused) and, when its plan
    // changed, its schedule.
    qint64 update(qint64 number, const LoanEntry &entry, const db::Loaded &loaded) const;
    // The loan goes with its instalments; refused as update is.
    void remove(qint64 number, const db::Loaded &loaded) const;
    // The version of the stored loan, taken before a screen reads it.
    db::Loaded stampOf(qint64 number) const;

    // Marks an instalment received on `date` (typed; normalised), which
    // lowers what is owed. Refuses an impossible date, an instalment
    // received already or gone, and one of a loan (`loanNumber`) another
    // workstation changed or deleted since the screen listed it (`loan`,
    // its version): the loan is locked while its instalment is written.
    void receive(qint64 instalmentId, const QString &date, qint64 loanNumber, const db::Loaded &loan) const;
    // The instalments of the open loans by due date, as the filter picks them.
    QVector<ReportedInstalment> report(ReceiptFilter filter) const;

private:
    qint64 write(qint64 number, const LoanEntry &entry, const db::Loaded *loaded) const;

    const Session &m_session;
};

} // namespace tarvelo::accounting::loans
