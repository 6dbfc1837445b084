/*
 * Stores loans in tblAghsat and their monthly instalments in tblAghsatSub, and works out what each
 * instalment comes to. A typed entry goes through validate() and fromEntry() into write(), which
 * inserts or updates the loan and has writeSchedule() build its rows from schedule(). The free
 * functions hold the arithmetic and touch no database, and trialCalculation() and owedByPlan()
 * have to round alike for a schedule to add up. Each write takes a grant first and then works in
 * one transaction; changes to an existing loan also compare the version the caller loaded with the
 * stored row.
 */
#include "accounting/loans/LoanService.h"
#include "common/db/References.h"
#include "accounting/loans/LoanTexts.h"

#include "accounting/core/EntryChecks.h"
#include "accounting/core/VoucherStore.h"
#include "common/core/Figures.h"
#include "common/calendar/Jalali.h"
#include "common/core/Money.h"
#include "common/core/AppError.h"
#include "common/core/Numbers.h"
#include "common/core/WriteRight.h"
#include "common/db/DbTexts.h"
#include "common/db/WholeNumbers.h"
#include "common/db/RowStamp.h"
#include "common/db/Transaction.h"
#include "common/session/Session.h"

#include <QMap>
#include <QSqlRecord>

#include <cmath>

namespace tarvelo::accounting::loans {

namespace {

// What the loans number, as a refusal names it once its column is full.
const QString kLoanNumbers = QStringLiteral("شماره وام");
// The loans screen opens without a right of its own; its writes need the
// accounting edit level, as the notes beside them.
const WriteRight kLoanWriteRight{"accounting.LoanService.write", core::kAccountingFeature, core::kAccountingWriteLevel,
                                 AccessLevels::defaultRefusal()};
const WriteRight kLoanReceiveRight{"accounting.LoanService.receive", core::kAccountingFeature, core::kAccountingWriteLevel,
                                   AccessLevels::defaultRefusal()};
const WriteRight kLoanRemoveRight{"accounting.LoanService.remove", core::kAccountingFeature, core::kAccountingWriteLevel,
                                  AccessLevels::defaultRefusal()};

// Reads the columns by name, so the query has to select the whole row: QSqlRecord gives an invalid
// value for a name it lacks, which would turn into 0 or an empty text here without an error.
// optVamBeh is not read because loanValues() writes it as the opposite of optVamGh.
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
    l.remainderFirst = r.value(QStringLiteral("chkNahamgon")).toInt() != 0;
    // Its version from this read (every column, as a stamped read of the loan has it).
    l.version = db::listedVersion(r);
    return l;
}

// Also takes the joined rows of report(), because the columns are found by name and not by
// position.
Instalment toInstalment(const QSqlRecord &r)
{
    Instalment i;
    i.id = r.value(QStringLiteral("IdAghsatSub")).toLongLong();
    i.kind = r.value(QStringLiteral("NoeGhestSub")).toString();
    i.dueDate = r.value(QStringLiteral("DateGhestSub")).toString();
    i.description = r.value(QStringLiteral("DescHarGhestSub")).toString();
    i.amount = r.value(QStringLiteral("MablaghHarGhestSub")).toDouble();
    i.received = r.value(QStringLiteral("VosolGhestSub")).toInt() != 0;
    i.receivedDate = r.value(QStringLiteral("DateVosolGhestSub")).toString();
    return i;
}

// The instalment the plan itself gives: the trial's figure, with rate 0 for
// an interest-free loan.
double ownInstalment(const Loan &l)
{
    // Passing 0 as the amount per instalment and true for the interest gets past the early return
    // of trialCalculation(), so an interest-free loan is divided too. The result is 0 when the
    // count is 0.
    return trialCalculation(l.remaining, l.entrance, l.interestFree ? 0 : l.rate, l.count, 0, true).instalment;
}

// The typed instalment is the plan's own unless another amount was typed.
bool planOwnInstalment(const Loan &l) { return l.perInstalment == 0 || l.perInstalment == ownInstalment(l); }

// ValDorehGhest is left out on purpose: write() prepends it for a new loan, and an update built
// from these values cannot renumber a loan.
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
        {QStringLiteral("chkNahamgon"), l.remainderFirst ? 1 : 0},
    };
}

// What the schedule is made of. The party, the kind and the dates of the
// document are not: an edit of those rewrites the loan and leaves its
// instalment rows as they are.
bool samePlan(const Loan &a, const Loan &b)
{
    // The total, the basis, the days and the interest-on-total flag are not compared, because
    // neither schedule() nor owedByPlan() reads them. A field that starts to affect the schedule
    // has to be added here, or an edit of it would leave the old rows in place.
    return a.firstDate == b.firstDate && a.count == b.count
        && a.perInstalment == b.perInstalment && a.remaining == b.remaining && a.entrance == b.entrance && a.rate == b.rate
        && a.interestFree == b.interestFree && a.remainderFirst == b.remainderFirst;
}

// A loan's instalments add up to what its plan makes owed: a plan changed
// to fewer instalments than were received, or to owe less than was
// received of it, would leave received instalments beyond the loan.
void refusePlanBelowReceived(const db::Database &main, const Loan &loan)
{
    // The aggregates give one row even when nothing was received, and COALESCE turns the NULL sum
    // of no rows into 0.
    const auto row = main.row(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(MablaghHarGhestSub), 0) FROM tblAghsatSub "
                                             "WHERE R_IDAghsat = ? AND VosolGhestSub = 1"),
                              {loan.number});
    const qint64 count = row ? row->value(0).toLongLong() : 0;
    if (count == 0)
        return;
    // Equality passes both checks. With three instalments of 100 received, a count of 2 is
    // refused, while a count of 3 owing exactly 300 is accepted and leaves nothing more to build.
    if (loan.count < count)
        throw UserRefusal(texts::kCountBelowReceived);
    if (owedByPlan(loan) < row->value(1).toDouble())
        throw UserRefusal(texts::kPlanBelowReceived);
}

// The instalments not received are built again; the received ones stay.
void writeSchedule(const db::Database &main, const Loan &loan)
{
    // The received rows are read before the rebuild because schedule() needs their number, to know
    // where to go on, and their amounts, to know what is still owed. A new loan has none and gets
    // its full schedule by the same path.
    QVector<Instalment> received;
    for (const QSqlRecord &r : main.rows(QStringLiteral("SELECT * FROM tblAghsatSub WHERE R_IDAghsat = ? AND VosolGhestSub = 1 "
                                                        "ORDER BY IdAghsatSub"),
                                         {loan.number}))
        received << toInstalment(r);
    // Without this delete, the rows built below would stand beside the old unpaid ones and the
    // loan would be owed twice. The rebuilt rows get new ids.
    main.exec(QStringLiteral("DELETE FROM tblAghsatSub WHERE R_IDAghsat = ? AND VosolGhestSub = 0"), {loan.number});
    for (const Instalment &i : schedule(loan, received))
        main.insert(QStringLiteral("tblAghsatSub"), {{QStringLiteral("R_IDAghsat"), loan.number},
                                                     {QStringLiteral("NoeGhestSub"), i.kind},
                                                     {QStringLiteral("DateGhestSub"), i.dueDate},
                                                     {QStringLiteral("DescHarGhestSub"), i.description},
                                                     {QStringLiteral("MablaghHarGhestSub"), i.amount}});
}

} // namespace

// With 1000 remaining, 100 entrance, rate 2 and 7 instalments, the base is 1100, the interest 22
// per instalment and 154 in all, and the interest with markup 254. The 1254 divided by 7 gives
// instalments of 179, so the total received is 1253 and 1 is dropped.
Trial trialCalculation(double remaining, double entrance, double rate, qint64 count, double perInstalment, bool withInterest)
{
    Trial t;
    t.count = count;
    // The result then carries only the count: computed stays false and the figures stay 0.
    if (count <= 0 || perInstalment != 0 || !withInterest)
        return t;
    const double base = remaining + entrance;
    t.computed = true;
    t.interestPerInstalment = rate * base / 100;
    t.totalInterest = double(count) * t.interestPerInstalment;
    t.interestAndMarkup = entrance + t.totalInterest;
    // The sum is rounded to a whole amount before the integer division below. owedByPlan() rounds
    // the same sum in the same way, so the two differ only by the remainder of the division.
    const qint64 whole = qint64(roundHalfEven(base + t.totalInterest));
    const qint64 n = qint64(roundHalfEven(double(count)));
    t.instalment = n > 0 ? double(whole / n) : 0;
    t.totalReceived = t.instalment * double(count);
    return t;
}

// validate() and fromEntry() both read the rate through this field, so the text that was checked
// is stored under the same rules.
reader::Field rateField(bool withInterest)
{
    reader::Field f;
    f.name = texts::kLblRate;
    f.required = withInterest;
    f.decimals = 2;
    f.most = figures::largest(figures::Kind::Percent);
    return f;
}

double planInstalment(const Loan &l)
{
    // A typed amount is returned untouched. The plan's own figure can still be 0 when the count
    // exceeds the whole amount owed, such as 5 over 7 instalments, and schedule() then builds
    // nothing.
    if (l.perInstalment != 0 || l.count <= 0)
        return l.perInstalment;
    return ownInstalment(l);
}

// Keeps the remainder that the trial's total drops: a base of 1100 at rate 2 over 7 instalments
// owes 1254, not 7 x 179 = 1253. Typing 179 counts as the plan's own figure and still owes 1254,
// while typing 200 owes 1400.
double owedByPlan(const Loan &l)
{
    const qint64 n = l.count;
    if (n <= 0)
        return 0;
    if (!planOwnInstalment(l))
        return l.perInstalment * double(n);
    const double base = l.remaining + l.entrance;
    const double rate = l.interestFree ? 0 : l.rate;
    return roundHalfEven(base + double(l.count) * rate * base / 100);
}

QString monthsAfter(const QString &firstDate, int months)
{
    const QString date = calendar::normalisedJalali(firstDate);
    if (date.isEmpty())
        return {};
    // The fixed positions rely on the normalised form, with a four-digit year and two-digit month
    // and day. A date that cannot be normalised has already returned an empty text.
    int y = date.left(4).toInt(), m = date.mid(5, 2).toInt();
    const int day = date.right(2).toInt();
    m += months;
    // The month is counted from 0 for the division, so that month 12 stays in its own year.
    // 1403/11/15 plus 2 months gives month 13, which becomes year 1404 and month 1. This holds for
    // months of 0 or more, which is what schedule() passes.
    y += (m - 1) / 12;
    m = (m - 1) % 12 + 1;
    // The day is cut to the target month only, never carried along: from 1403/06/31 one month on
    // is 1403/07/30, yet seven months on is 1404/01/31 again.
    const int d = qMin(day, calendar::jalaliMonthLength(y, m));
    return QStringLiteral("%1/%2/%3").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(d, 2, 10, QLatin1Char('0'));
}

// For 1254 owed over 7 instalments, each is 179 and one takes the remainder of 1, making 180. With
// two of 179 already received, 896 is left for five: again 179 each, with 1 over.
QVector<Instalment> schedule(const Loan &loan, const QVector<Instalment> &received)
{
    QVector<Instalment> out;
    const qint64 n = loan.count;
    const qint64 first = received.size() + 1; // the first instalment built
    // Nothing is built when the received instalments already fill the count, when the instalment
    // amount is 0, or when the first date cannot be read.
    if (n < first || planInstalment(loan) == 0 || calendar::normalisedJalali(loan.firstDate).isEmpty())
        return out;
    // A typed instalment is taken as it is; the plan's own shares what is
    // left owed, the remainder of the division on one instalment.
    double each = loan.perInstalment, remainder = 0;
    // For a typed amount this block is skipped: the received instalments then reduce how many rows
    // are built but not the amount of each, and there is no remainder.
    if (planOwnInstalment(loan)) {
        double left = owedByPlan(loan);
        for (const Instalment &r : received)
            left -= r.amount;
        if (left <= 0)
            return out;
        // The divisor is the number of instalments still to build, not the whole count. Rounding
        // down keeps the remainder from going negative, so the adjusted instalment is never
        // smaller than the others.
        const double count = double(n - first + 1);
        each = std::floor(left / count);
        remainder = left - each * count;
    }
    // With the remainder on the first, it goes to the first instalment built now, since the
    // received ones are not rewritten.
    const qint64 takesRemainder = loan.remainderFirst ? first : n;
    for (qint64 i = first; i <= n; ++i) {
        Instalment in;
        in.kind = loan.kind;
        // Each date is counted from the loan's first date and not from the previous instalment, so
        // a short month does not shift the later days. Instalment 3 falls two months after the
        // first date.
        in.dueDate = monthsAfter(loan.firstDate, int(i - 1));
        in.description = texts::kInstalmentNumber + QString::number(i) + texts::kConcerning + loan.party;
        in.amount = each + (i == takesRemainder ? remainder : 0);
        out << in;
    }
    return out;
}

// In a schedule of 179 six times and 180 once, the answer is 179. When only one of each is left to
// receive, both occur once and the smaller, 179, is kept.
double regularInstalment(const QVector<Instalment> &instalments)
{
    QMap<double, int> counts;
    for (const Instalment &i : instalments)
        if (!i.received)
            ++counts[i.amount];
    // Reached when every instalment has been received, or when the list is empty; the empty list
    // then gives 0.
    if (counts.isEmpty())
        for (const Instalment &i : instalments)
            ++counts[i.amount];
    double amount = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) // ascending: the smaller wins a tie
        if (it.value() > most) {
            most = it.value();
            amount = it.key();
        }
    return amount;
}

// Adds up the stored amounts instead of working the plan out again, so a fully received or empty
// list gives 0.
double owedOf(const QVector<Instalment> &instalments)
{
    double owed = 0;
    for (const Instalment &i : instalments)
        if (!i.received)
            owed += i.amount;
    return owed;
}

// Only a reference to the session is kept, so the session has to outlive the service.
LoanService::LoanService(const Session &session) : m_session(session) {}

QVector<Loan> LoanService::openLoans() const
{
    QVector<Loan> out;
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT * FROM tblAghsat WHERE FlagEndAghsat = 0 ORDER BY ValDorehGhest")))
        out << toLoan(r);
    return out;
}

// Closed loans are found as well, unlike in openLoans(), so write() can read any loan being
// edited.
std::optional<Loan> LoanService::loan(qint64 number) const
{
    const auto r = m_session.main().row(QStringLiteral("SELECT * FROM tblAghsat WHERE ValDorehGhest = ?"), {number});
    if (!r)
        return std::nullopt;
    return toLoan(*r);
}

QVector<Instalment> LoanService::instalments(qint64 number) const
{
    // Dates in the zero-padded year/month/day form sort in calendar order as text, and the id
    // settles the order of equal dates.
    QVector<Instalment> out;
    for (const QSqlRecord &r : m_session.main().rows(
             QStringLiteral("SELECT * FROM tblAghsatSub WHERE R_IDAghsat = ? ORDER BY DateGhestSub, IdAghsatSub"), {number}))
        out << toInstalment(r);
    return out;
}

namespace {
// A whole number box (a count of instalments or of days), empty as 0.
bool wholeNumberBox(const QString &text, double limit, double *value)
{
    // The order matters: amountRefusal() has to read the text into value before the whole-number
    // and limit tests look at it.
    return core::amountRefusal(text, value, {}, true).isEmpty() && *value == std::floor(*value) && *value <= limit;
}
constexpr double kMostInstalments = 1200; // a hundred years, month by month
constexpr double kMostDays = 36500;
} // namespace

// The first failing check decides the refusal, so the order of the checks is the order in which a
// user meets them. Nothing is read from the database here; rules that depend on received
// instalments are applied in write().
QString LoanService::validate(const LoanEntry &e)
{
    if (e.kind.isEmpty())
        return texts::kNoKind;
    if (e.party.isEmpty())
        return texts::kNoParty;
    double remaining = 0;
    using K = figures::Kind;
    if (const QString bad = core::amountRefusal(e.remainingText, &remaining, texts::kNoRemaining, false, K::Entry, texts::kLblRemaining);
        !bad.isEmpty())
        return bad;
    // A zero that was actually typed gets the same refusal as a missing amount.
    if (remaining == 0)
        return texts::kNoRemaining;
    if (e.firstDate.trimmed().isEmpty())
        return texts::kNoStart;
    if (e.basis.isEmpty())
        return texts::kNoBasis;
    double count = 0, each = 0, days = 0;
    if (!wholeNumberBox(e.countText, kMostInstalments, &count))
        return texts::kBadCount;
    if (const QString bad = core::amountRefusal(e.perInstalmentText, &each, {}, true, K::Entry, texts::kLblEach); !bad.isEmpty())
        return bad;
    // One of the two is enough. A count without an amount gets the plan's own figure in
    // fromEntry(); an amount with a count of 0 is accepted, but schedule() then builds no rows.
    if (count == 0 && each == 0)
        return texts::kNoCountOrAmount;
    // Every other number and date it stores.
    if (const QString bad = core::dateRefusal(e.firstDate, nullptr, texts::kNoStart, texts::kLblFirst); !bad.isEmpty())
        return bad;
    // The document date may stay blank, but one that is typed has to be a valid date.
    if (!e.documentDate.trimmed().isEmpty())
        if (const QString bad = core::dateRefusal(e.documentDate, nullptr, {}, texts::kLblDate); !bad.isEmpty())
            return bad;
    for (const auto &[amount, name] : {std::pair{&e.totalText, texts::kLblTotal}, std::pair{&e.entranceText, texts::kLblEntrance}})
        if (const QString bad = core::amountRefusal(*amount, nullptr, {}, true, K::Entry, name); !bad.isEmpty())
            return bad;
    if (const reader::Reading rate = reader::quantity(e.rateText, rateField(!e.interestFree)); !rate.ok())
        return rate.refusal;
    if (!wholeNumberBox(e.daysText, kMostDays, &days))
        return texts::kBadDays;
    return {};
}

// Expects an entry that validate() has accepted: refusals are not reported here, and a date that
// cannot be normalised is simply kept as typed.
Loan LoanService::fromEntry(const LoanEntry &e)
{
    Loan l;
    l.kind = e.kind;
    l.documentDate = e.documentDate;
    l.party = e.party;
    // The code the party picker wrote into its hidden box, not typed.
    l.partyCode = e.partyCodeText.trimmed().toLongLong();
    l.total = parseAmount(e.totalText);
    l.remaining = parseAmount(e.remainingText);
    l.entrance = parseAmount(e.entranceText);
    l.perInstalment = parseAmount(e.perInstalmentText);
    const QString first = calendar::normalisedJalali(e.firstDate);
    l.firstDate = first.isEmpty() ? e.firstDate : first;
    const QString documentDate = calendar::normalisedJalali(e.documentDate);
    l.documentDate = documentDate.isEmpty() ? e.documentDate : documentDate;
    // validate() has read the count and the days as whole numbers.
    l.count = qint64(parseAmount(e.countText));
    l.basis = e.basis;
    l.everyDays = e.everyDays;
    l.days = qint64(parseAmount(e.daysText));
    l.interestFree = e.interestFree;
    l.rate = reader::quantity(e.rateText, rateField(!e.interestFree)).value;
    l.interestOnTotal = e.interestOnTotal;
    l.closed = e.closed;
    l.remainderFirst = e.remainderFirst;
    // This has to come last, because the plan's figure is worked out from the remaining amount,
    // entrance, rate and count read above. An empty box on the 1254 over 7 plan is stored as 179.
    l.perInstalment = planInstalment(l);
    return l;
}

namespace {
// stampOf() and the change checks share this one query, so a version and the row it is compared
// with cover the same columns.
const QString kLoanRow = QStringLiteral("SELECT * FROM tblAghsat WHERE ValDorehGhest = ?");
} // namespace

db::Loaded LoanService::stampOf(qint64 number) const { return db::loadedVersion(m_session.main(), kLoanRow, {number}); }

// The null version is what tells write() to number and insert a new loan; update() passes the
// loaded version to reach the other branch.
qint64 LoanService::insert(const LoanEntry &entry) const { return write(0, entry, nullptr); }

qint64 LoanService::update(qint64 number, const LoanEntry &entry, const db::Loaded &loaded) const { return write(number, entry, &loaded); }

// The grant and the validation come before the transaction, so a refused entry never takes the
// lock. A refusal thrown later leaves before tx.commit(), and so neither the loan nor its schedule
// is committed without the other.
qint64 LoanService::write(qint64 number, const LoanEntry &entry, const db::Loaded *loaded) const
{
    const Grant grant = m_session.access.grant(kLoanWriteRight);
    if (const QString refusal = validate(entry); !refusal.isEmpty())
        throw UserRefusal(refusal);
    Loan loan = fromEntry(entry);
    const db::Database &main = m_session.main();
    // Under the loans' lock: the new number and the check of an edit hold until the commit.
    db::Transaction tx(main, grant, QStringLiteral("tblAghsat"));
    if (!loaded) {
        // Closed loans count too; taken inside the write so two workstations
        // cannot both take one number.
        loan.closed = false;
        // COALESCE gives 0 for an empty table, where MAX alone would be NULL.
        loan.number = db::numberAfter(QStringLiteral("tblAghsat"), QStringLiteral("ValDorehGhest"),
                                      main.scalar(QStringLiteral("SELECT COALESCE(MAX(ValDorehGhest), 0) FROM tblAghsat")).toLongLong(),
                                      kLoanNumbers);
        db::ColumnValues values = loanValues(loan);
        values.prepend({QStringLiteral("ValDorehGhest"), loan.number});
        main.insert(QStringLiteral("tblAghsat"), values, QStringLiteral("IdAghsat"));
        writeSchedule(main, loan);
    } else {
        // A loan deleted since it was read differs from it too: refused in Persian.
        db::refuseIfChanged(main, *loaded, kLoanRow, {number});
        // Read after the change check and under the same lock, so this is the row the user edited,
        // and the plan comparisons below start from it.
        const auto before = this->loan(number);
        if (!before)
            throw UserRefusal(db::texts::kChangedElsewhere);
        // fromEntry() leaves the number at 0, while the check of received instalments and the
        // rebuild both select rows by it.
        loan.number = number;
        // The instalment box still shows the old plan's own figure: a
        // changed plan gets its own again.
        if (before->perInstalment == ownInstalment(*before) && loan.perInstalment == before->perInstalment) {
            // With 1100 at rate 2, going from 7 to 11 instalments while the box still shows 179
            // gives 1342 / 11 = 122. Keeping 179 would make it a typed amount, and the loan would
            // owe 1969.
            loan.perInstalment = ownInstalment(loan);
        }
        // Checked before the update, and only for a changed plan, so a corrected party or document
        // date is not held up by instalments already received.
        if (!samePlan(*before, loan))
            refusePlanBelowReceived(main, loan);
        main.update(QStringLiteral("tblAghsat"), loanValues(loan), QStringLiteral("ValDorehGhest = ?"), {number});
        if (!samePlan(*before, loan))
            writeSchedule(main, loan);
    }
    tx.commit();
    return loan.number;
}

// Only tblAghsatSub is written. The loan's row stays as it was, so a version loaded before this
// receipt still matches it for the next one.
void LoanService::receive(qint64 instalmentId, const QString &typedDate, qint64 loanNumber, const db::Loaded &loan) const
{
    const Grant grant = m_session.access.grant(kLoanReceiveRight);
    QString date;
    if (const QString bad = core::dateRefusal(typedDate, &date, texts::kNoReceiptDate, texts::kLblReceiptDate); !bad.isEmpty())
        throw UserRefusal(bad);
    // An id of 0 means that no instalment was chosen.
    if (instalmentId == 0)
        throw UserRefusal(texts::kNoInstalment);
    const db::Database &main = m_session.main();
    db::Transaction tx(main, grant);
    // The loan as the screen listed it, locked against its rewrite and delete.
    db::lockTable(main, QStringLiteral("tblAghsat"));
    db::refuseIfChanged(main, loan, kLoanRow, {loanNumber});
    // Only an instalment not received yet, of that loan: a second workstation's receipt counts once.
    if (main.execAffected(QStringLiteral("UPDATE tblAghsatSub SET VosolGhestSub = 1, DateVosolGhestSub = ? WHERE IdAghsatSub = ? AND R_IDAghsat = ? "
                                         "AND VosolGhestSub = 0"),
                  {date, instalmentId, loanNumber}) != 1)
        throw UserRefusal(texts::kAlreadyReceived);
    tx.commit();
}

// Loans closed by FlagEndAghsat are left out whatever the filter; All adds no condition. The added
// pieces begin with a space because they are joined straight onto the query text.
QVector<ReportedInstalment> LoanService::report(ReceiptFilter filter) const
{
    QString sql = QStringLiteral("SELECT s.*, a.ValDorehGhest, a.txtTarafHesab FROM tblAghsatSub s JOIN tblAghsat a ON a.ValDorehGhest = s.R_IDAghsat "
                                 "WHERE a.FlagEndAghsat = 0");
    if (filter == ReceiptFilter::Received)
        sql += QStringLiteral(" AND s.VosolGhestSub = 1");
    else if (filter == ReceiptFilter::NotReceived)
        sql += QStringLiteral(" AND s.VosolGhestSub = 0");
    sql += QStringLiteral(" ORDER BY s.DateGhestSub, a.ValDorehGhest, s.IdAghsatSub");
    QVector<ReportedInstalment> out;
    for (const QSqlRecord &r : m_session.main().rows(sql))
        out << ReportedInstalment{r.value(QStringLiteral("ValDorehGhest")).toLongLong(), r.value(QStringLiteral("txtTarafHesab")).toString(),
                                  toInstalment(r)};
    return out;
}

// Received instalments are deleted too, without a check for them; the refusal here comes from the
// version comparison.
void LoanService::remove(qint64 number, const db::Loaded &loaded) const
{
    const Grant grant = m_session.access.grant(kLoanRemoveRight);
    const db::Database &main = m_session.main();
    db::Transaction tx(main, grant, QStringLiteral("tblAghsat"));
    db::refuseIfChanged(main, loaded, kLoanRow, {number});
    // The instalments held first, so no reminder of one comes in between;
    // the reminders the board shows of them are the loan's own and go with it.
    db::holdForDelete(main, QStringLiteral("tblAghsatSub"), QStringLiteral("R_IDAghsat = ?"), {number});
    // The notes go before the instalments because the subquery finds them through the instalment
    // rows; after the next delete it would match nothing and the notes would stay behind.
    main.exec(QStringLiteral("DELETE FROM tblNote WHERE R_IDAghsatSub IN (SELECT IdAghsatSub FROM tblAghsatSub WHERE R_IDAghsat = ?)"), {number});
    main.exec(QStringLiteral("DELETE FROM tblAghsatSub WHERE R_IDAghsat = ?"), {number});
    // The loan's own row goes last, once no instalment refers to its number.
    main.exec(QStringLiteral("DELETE FROM tblAghsat WHERE ValDorehGhest = ?"), {number});
    tx.commit();
}

} // namespace tarvelo::accounting::loans
