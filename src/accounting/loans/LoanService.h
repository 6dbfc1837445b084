#pragma once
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
};

// The loan boxes as typed: number boxes read their leading number, empty is 0.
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
};

struct Instalment {
    QString kind, dueDate, description;
    double amount = 0;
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

// The instalment amount a plan gets when none was typed: the trial's
// figure, with rate 0 for an interest-free loan.
double planInstalment(const Loan &loan);

// "yyyy/mm/dd" from a typed date ("1390/1/5" is 1390/01/05); empty when it is no date.
QString normaliseDate(const QString &typed);
// One month on, the day kept but never past the month's end: the first
// instalment's day is the one every later month aims at.
QString monthsAfter(const QString &firstDate, int months);

// The schedule of a loan: one instalment a month from the first date.
QVector<Instalment> schedule(const Loan &loan);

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
    // A new loan (number 0): numbered and stored with its schedule in one
    // transaction. An edit rewrites the loan and, when its plan changed,
    // its schedule. Returns the loan number.
    qint64 save(qint64 number, const LoanEntry &entry) const;
    // The loan goes with its instalments.
    void remove(qint64 number) const;

private:
    const Session &m_session;
};

} // namespace tarvelo::accounting::loans
