#include "accounting/loans/LoanService.h"
#include "accounting/loans/LoanTexts.h"

#include "common/calendar/Jalali.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <QSqlRecord>

namespace tarvelo::accounting::loans {

namespace {

Loan toLoan(const QSqlRecord &r)
{
    Loan l;
    l.number = r.value(QStringLiteral("ValDorehGhest")).toLongLong();
    l.kind = r.value(QStringLiteral("cmbTypeVam")).toString();
    l.documentDate = r.value(QStringLiteral("txtDateGhest")).toString();
    l.party = r.value(QStringLiteral("txtTarafHesab")).toString();
    l.partyCode = r.value(QStringLiteral("IdNameVagozar")).toLongLong();
    l.total = r.value(QStringLiteral("txtTotalMablagh")).toDouble();
    l.remaining = r.value(QStringLiteral("txtBaghimandeh")).toDouble();
    l.entrance = r.value(QStringLiteral("MablaghBalabod")).toDouble();
    l.perInstalment = r.value(QStringLiteral("MablagheHarGhest")).toDouble();
    l.firstDate = r.value(QStringLiteral("txtDateAvalin")).toString();
    l.count = r.value(QStringLiteral("TedadAghsat")).toLongLong();
    l.basis = r.value(QStringLiteral("cmbMabna")).toString();
    l.everyDays = r.value(QStringLiteral("chkMabna")).toInt() != 0;
    l.days = r.value(QStringLiteral("txtMabna")).toLongLong();
    l.interestFree = r.value(QStringLiteral("optVamGh")).toInt() != 0;
    l.rate = r.value(QStringLiteral("txtBahreh")).toDouble();
    l.interestOnTotal = r.value(QStringLiteral("chkRavesh")).toInt() != 0;
    l.closed = r.value(QStringLiteral("FlagEndAghsat")).toInt() != 0;
    return l;
}

db::ColumnValues loanValues(const Loan &l)
{
    return {
        {QStringLiteral("cmbTypeVam"), l.kind},
        {QStringLiteral("txtDateGhest"), l.documentDate},
        {QStringLiteral("txtTarafHesab"), l.party},
        {QStringLiteral("IdNameVagozar"), l.partyCode},
        {QStringLiteral("txtTotalMablagh"), l.total},
        {QStringLiteral("txtBaghimandeh"), l.remaining},
        {QStringLiteral("MablaghBalabod"), l.entrance},
        {QStringLiteral("MablagheHarGhest"), l.perInstalment},
        {QStringLiteral("txtDateAvalin"), l.firstDate},
        {QStringLiteral("TedadAghsat"), l.count},
        {QStringLiteral("cmbMabna"), l.basis},
        {QStringLiteral("chkMabna"), l.everyDays ? 1 : 0},
        {QStringLiteral("txtMabna"), l.days},
        {QStringLiteral("optVamGh"), l.interestFree ? 1 : 0},
        {QStringLiteral("optVamBeh"), l.interestFree ? 0 : 1},
        {QStringLiteral("txtBahreh"), l.rate},
        {QStringLiteral("chkRavesh"), l.interestOnTotal ? 1 : 0},
        {QStringLiteral("FlagEndAghsat"), l.closed ? 1 : 0},
    };
}

bool samePlan(const Loan &a, const Loan &b)
{
    return a.kind == b.kind && a.party == b.party && a.firstDate == b.firstDate && a.count == b.count
        && a.perInstalment == b.perInstalment;
}

void writeSchedule(const db::Database &main, const Loan &loan)
{
    main.exec(QStringLiteral("DELETE FROM tblAghsatSub WHERE R_IDAghsat = ?"), {loan.number});
    for (const Instalment &i : schedule(loan))
        main.insert(QStringLiteral("tblAghsatSub"), {{QStringLiteral("R_IDAghsat"), loan.number},
                                                     {QStringLiteral("NoeGhestSub"), i.kind},
                                                     {QStringLiteral("DateGhestSub"), i.dueDate},
                                                     {QStringLiteral("DescHarGhestSub"), i.description},
                                                     {QStringLiteral("MablaghHarGhestSub"), i.amount}});
}

} // namespace

Trial trialCalculation(double remaining, double entrance, double rate, qint64 count, double perInstalment, bool withInterest)
{
    Trial t;
    t.count = count;
    if (count <= 0 || perInstalment != 0 || !withInterest)
        return t;
    const double base = remaining + entrance;
    t.computed = true;
    t.interestPerInstalment = rate * base / 100;
    t.totalInterest = double(count) * t.interestPerInstalment;
    t.interestAndMarkup = entrance + t.totalInterest;
    const qint64 whole = qint64(roundHalfEven(base + t.totalInterest));
    const qint64 n = qint64(roundHalfEven(double(count)));
    t.instalment = n > 0 ? double(whole / n) : 0;
    t.totalReceived = t.instalment * double(count);
    return t;
}

double planInstalment(const Loan &l)
{
    if (l.perInstalment != 0 || l.count <= 0)
        return l.perInstalment;
    return trialCalculation(l.remaining, l.entrance, l.interestFree ? 0 : l.rate, l.count, 0, true).instalment;
}

QString normaliseDate(const QString &typed)
{
    const QStringList parts = typed.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return {};
    bool okY = false, okM = false, okD = false;
    const int y = parts[0].toInt(&okY), m = parts[1].toInt(&okM), d = parts[2].toInt(&okD);
    if (!okY || !okM || !okD || y < 1 || m < 1 || m > 12 || d < 1 || d > calendar::jalaliMonthLength(y, m))
        return {};
    return QStringLiteral("%1/%2/%3").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

QString monthsAfter(const QString &firstDate, int months)
{
    const QString date = normaliseDate(firstDate);
    if (date.isEmpty())
        return {};
    int y = date.left(4).toInt(), m = date.mid(5, 2).toInt();
    const int day = date.right(2).toInt();
    m += months;
    y += (m - 1) / 12;
    m = (m - 1) % 12 + 1;
    const int d = qMin(day, calendar::jalaliMonthLength(y, m));
    return QStringLiteral("%1/%2/%3").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

QVector<Instalment> schedule(const Loan &loan)
{
    QVector<Instalment> out;
    const double amount = planInstalment(loan);
    const qint64 n = qint64(roundHalfEven(double(loan.count)));
    if (n <= 0 || amount == 0 || normaliseDate(loan.firstDate).isEmpty())
        return out;
    for (qint64 i = 1; i <= n; ++i) {
        Instalment in;
        in.kind = loan.kind;
        in.dueDate = monthsAfter(loan.firstDate, int(i - 1));
        in.description = texts::kInstalmentNumber + QString::number(i) + texts::kConcerning + loan.party;
        in.amount = amount;
        out << in;
    }
    return out;
}

LoanService::LoanService(const Session &session) : m_session(session) {}

QVector<Loan> LoanService::openLoans() const
{
    QVector<Loan> out;
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT * FROM tblAghsat WHERE FlagEndAghsat = 0 ORDER BY ValDorehGhest")))
        out << toLoan(r);
    return out;
}

std::optional<Loan> LoanService::loan(qint64 number) const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT * FROM tblAghsat WHERE ValDorehGhest = ?"), {number});
    if (!r)
        return std::nullopt;
    return toLoan(*r);
}

QVector<Instalment> LoanService::instalments(qint64 number) const
{
    QVector<Instalment> out;
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT * FROM tblAghsatSub WHERE R_IDAghsat = ? ORDER BY IdAghsatSub"), {number})) {
        Instalment i;
        i.kind = r.value(QStringLiteral("NoeGhestSub")).toString();
        i.dueDate = r.value(QStringLiteral("DateGhestSub")).toString();
        i.description = r.value(QStringLiteral("DescHarGhestSub")).toString();
        i.amount = r.value(QStringLiteral("MablaghHarGhestSub")).toDouble();
        out << i;
    }
    return out;
}

QString LoanService::validate(const LoanEntry &e)
{
    if (e.kind.isEmpty())
        return texts::kNoKind;
    if (e.party.isEmpty())
        return texts::kNoParty;
    if (leadingNumber(e.remainingText) == 0)
        return texts::kNoRemaining;
    if (e.firstDate.isEmpty())
        return texts::kNoStart;
    if (e.basis.isEmpty())
        return texts::kNoBasis;
    if (leadingNumber(e.countText) == 0 && leadingNumber(e.perInstalmentText) == 0)
        return texts::kNoCountOrAmount;
    return {};
}

Loan LoanService::fromEntry(const LoanEntry &e)
{
    Loan l;
    l.kind = e.kind;
    l.documentDate = e.documentDate;
    l.party = e.party;
    l.partyCode = leadingInteger(e.partyCodeText);
    l.total = leadingNumber(e.totalText);
    l.remaining = leadingNumber(e.remainingText);
    l.entrance = leadingNumber(e.entranceText);
    l.perInstalment = leadingNumber(e.perInstalmentText);
    const QString first = normaliseDate(e.firstDate);
    l.firstDate = first.isEmpty() ? e.firstDate : first;
    l.count = leadingInteger(e.countText);
    l.basis = e.basis;
    l.everyDays = e.everyDays;
    l.days = leadingInteger(e.daysText);
    l.interestFree = e.interestFree;
    l.rate = leadingNumber(e.rateText);
    l.interestOnTotal = e.interestOnTotal;
    l.closed = e.closed;
    l.perInstalment = planInstalment(l);
    return l;
}

qint64 LoanService::save(qint64 number, const LoanEntry &entry) const
{
    if (const QString refusal = validate(entry); !refusal.isEmpty())
        throw UserRefusal(refusal);
    Loan loan = fromEntry(entry);
    const db::Database &main = m_session.main();
    db::Transaction tx(main);
    if (number == 0) {
        // Closed loans count too; taken inside the write so two workstations
        // cannot both take one number.
        loan.closed = false;
        loan.number = main.scalar(QStringLiteral("SELECT COALESCE(MAX(ValDorehGhest), 0) FROM tblAghsat")).toLongLong() + 1;
        db::ColumnValues values = loanValues(loan);
        values.prepend({QStringLiteral("ValDorehGhest"), loan.number});
        main.insert(QStringLiteral("tblAghsat"), values, QStringLiteral("IdAghsat"));
        writeSchedule(main, loan);
    } else {
        const auto before = this->loan(number);
        if (!before)
            throw AppError(errors::NoCurrentRecord, QStringLiteral("No current record."));
        loan.number = number;
        main.update(QStringLiteral("tblAghsat"), loanValues(loan), QStringLiteral("ValDorehGhest = ?"), {number});
        if (!samePlan(*before, loan))
            writeSchedule(main, loan);
    }
    tx.commit();
    return loan.number;
}

void LoanService::remove(qint64 number) const
{
    const db::Database &main = m_session.main();
    db::Transaction tx(main);
    main.exec(QStringLiteral("DELETE FROM tblAghsatSub WHERE R_IDAghsat = ?"), {number});
    main.exec(QStringLiteral("DELETE FROM tblAghsat WHERE ValDorehGhest = ?"), {number});
    tx.commit();
}

} // namespace tarvelo::accounting::loans
