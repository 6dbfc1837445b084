// The accounting books and searches over 1,000,000 voucher lines in two
// fiscal years (250,000 two-line vouchers a year, the first half of each
// year posted into final vouchers of ten). SQLite by default; with
// TARVELO_BENCH_PG naming a server (a postgresql:// URL) the same data goes
// into schemas of that server, dropped at the end. Debit lines carry the
// debit flag, credit lines not, as the voucher editor stores them.
#include "BenchFixture.h"
#include "BenchRatio.h"
#include "ReportFigures.h"

#include "accounting/books/BookRun.h"
#include "accounting/books/Books.h"
#include "accounting/search/VoucherSearch.h"
#include "accounting/turnover/Turnover.h"
#include "common/db/Database.h"
#include "common/db/Schema.h"
#include "common/db/Transaction.h"
#include "common/report/Engine.h"
#include "common/session/Session.h"
#include "common/text/Literal.h"
#include "schema/AllSchemas.h"

#include <QApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tarvelo;
using namespace tarvelo::accounting;

namespace {

// Each year gets 250,000 vouchers numbered from 1, so a voucher number repeats in the next year
// and only year and number together name one voucher.
constexpr int kYears = 2, kVouchersPerYear = 250000, kFinalEvery = 10;
// The first three multiply to 1,000 leaf accounts: 20 general accounts, 5 subsidiaries in each, 10
// details in each of those. generate() and finalDebitOfCol() both take the account modulo this
// product, so changing a factor moves every line, and the accounts named in the benchmarks (105,
// 107, 103) must still exist.
constexpr int kCols = 20, kMoeens = 5, kTafsilis = 10, kCentres = 20, kFloating = 50;
constexpr int kFirstYear = 1402;

QString code(int n, int width) { return QString::number(n).rightJustified(width, QLatin1Char('0')); }
// Every month has 30 days here and i wraps at 360. Month and day are padded to two digits so that
// dates sort as text: i = 179 gives month 6, day 30, written 06/30.
QString dayOf(int year, int i)
{
    const int day = i % 360;
    return QStringLiteral("%1/%2/%3").arg(year).arg(day / 30 + 1, 2, 10, QLatin1Char('0')).arg(day % 30 + 1, 2, 10, QLatin1Char('0'));
}

// The chart is written once per year, as its rows carry YearWork. Codes are padded to the widths
// generate() uses for the lines (3, 4 and 6 digits); a different width would leave lines pointing
// at accounts that do not exist.
void chart(const db::Database &d, int year)
{
    for (int c = 1; c <= kCols; ++c) {
        const QString col = code(100 + c, 3);
        d.insert(lit(u"AccCodeCol"), {{lit(u"Col"), col}, {lit(u"DescriptionCol"), QStringLiteral(u"حساب %1").arg(col)}, {lit(u"YearWork"), year}});
        for (int m = 1; m <= kMoeens; ++m) {
            d.insert(lit(u"AccCodeMoeen"), {{lit(u"R_Col"), col}, {lit(u"Moeen"), code(m, 4)}, {lit(u"DescriptionMoeen"), QStringLiteral(u"معين %1").arg(m)},
                                         {lit(u"YearWork"), year}});
            for (int t = 1; t <= kTafsilis; ++t)
                d.insert(lit(u"AccCodeTafsili"), {{lit(u"R_Col"), col}, {lit(u"R_Moeen"), code(m, 4)}, {lit(u"Tafsili"), code(t, 6)},
                                               {lit(u"DescriptionTafsili"), QStringLiteral(u"تفصيلي %1").arg(t)}, {lit(u"YearWork"), year}});
        }
    }
    // Cost centres are shared by the years.
    if (year == kFirstYear)
        for (int c = 1; c <= kCentres; ++c)
            d.insert(lit(u"AccCodeMarkaz"), {{lit(u"Markaz"), code(c, 6)}, {lit(u"DescriptionMarkaz"), QStringLiteral(u"مركز %1").arg(c)}});
}

// Fills both years in one transaction through three statements prepared once. Values are bound by
// position, so the order of the addBindValue calls must follow the column lists. The account,
// amount and date formulas are repeated in finalDebitOfCol(), and the two must change together.
void generate(const db::Database &d)
{
    db::Transaction t(d, bench::generatedDataGrant());
    QSqlQuery header(d.qt()), line(d.qt()), final(d.qt());
    header.prepare(lit(u"INSERT INTO AccMaster (YearWork, NumberSanad, DateSanad, DescriptionSanad, NumberGhatee) VALUES (?, ?, ?, ?, ?)"));
    final.prepare(lit(u"INSERT INTO AccGhateeMaster (YearWork, NumberSanadGhatee, DateSanadGhatee, DescriptionSanadGhatee) VALUES (?, ?, ?, ?)"));
    line.prepare(lit(u"INSERT INTO AccSubMaster (YearWork, R_NumberSanad, NumberRadif, CodeColSanad, CodeMoeenSanad, CodeTafsiliSanad, "
                      u"CodeMarkazSanad, Etf, DescRadif, Bedehkar, Bestankar, DateAsnad, R_NumberGhatee, FlagGhatee, TypeData) "
                      u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int y = 0; y < kYears; ++y) {
        const int year = kFirstYear + y;
        chart(d, year);
        for (int n = 1; n <= kVouchersPerYear; ++n) {
            // Vouchers 1 to 125,000 are posted and fill final vouchers 1 to 12,500, ten in each:
            // vouchers 1 to 10 go to 1, voucher 11 to 2. Unposted ones carry final number 0.
            const bool posted = n <= kVouchersPerYear / 2;
            const int finalNumber = posted ? (n - 1) / kFinalEvery + 1 : 0;
            // 700 vouchers fall on one day, so dates never go back as the numbers rise. The last,
            // 250,000, gives day 357, which is 12/28, so the 360-day wrap is not reached within a
            // year.
            const QString date = dayOf(year, n / 700);
            header.addBindValue(year), header.addBindValue(n), header.addBindValue(date);
            header.addBindValue(QStringLiteral(u"سند %1").arg(n)), header.addBindValue(finalNumber);
            header.exec();
            // Only the first voucher of each ten writes the final voucher's own row, which
            // therefore takes that voucher's date.
            if (posted && (n - 1) % kFinalEvery == 0) {
                final.addBindValue(year), final.addBindValue(finalNumber), final.addBindValue(date);
                final.addBindValue(QStringLiteral(u"سند قطعي %1").arg(finalNumber));
                final.exec();
            }
            // Amounts run from 1,000 to 97,000 in whole thousands, so sums of them stay exact in a
            // double and totals can be compared with == or !=.
            const double amount = 1000 * (n % 97 + 1);
            for (int r = 1; r <= 2; ++r) {
                // 7 shares no factor with 1,000, so any 1,000 vouchers in a row hit each leaf
                // account once on the debit side and once on the credit side. Voucher 1 gives 20
                // for its debit line, which the next lines turn into 101 / 0003 / 000001, and 33
                // for its credit line, 101 / 0004 / 000004.
                const int account = (n * 7 + r * 13) % (kCols * kMoeens * kTafsilis);
                line.addBindValue(year), line.addBindValue(n), line.addBindValue(r);
                line.addBindValue(code(101 + account / (kMoeens * kTafsilis), 3));
                line.addBindValue(code(account / kTafsilis % kMoeens + 1, 4));
                line.addBindValue(code(account % kTafsilis + 1, 6));
                // One voucher in three has a cost centre. 3 and 20 share no factor, so all twenty
                // centres are used: voucher 3 gets 000004, voucher 6 gets 000007.
                line.addBindValue(n % 3 == 0 ? code(n % kCentres + 1, 6) : QString());
                line.addBindValue(code(n % kFloating + 1, 6));
                // Every fiftieth voucher has the cash wording in both its lines, 10,000 lines a
                // year. BM_VoucherSearch looks for that word, so the two texts must stay in step.
                line.addBindValue(n % 50 == 0 ? QStringLiteral(u"پرداخت نقدي %1").arg(n) : QStringLiteral(u"شرح %1").arg(n));
                line.addBindValue(r == 1 ? amount : 0.0), line.addBindValue(r == 1 ? 0.0 : amount);
                line.addBindValue(date), line.addBindValue(finalNumber), line.addBindValue(posted ? 1 : 0);
                line.addBindValue(r == 1 ? 1 : 0);
                line.exec();
            }
        }
    }
    t.commit();
    // Gathers the planner's statistics once the rows are in, so that the timed queries run on
    // plans chosen for this data.
    d.exec(lit(u"ANALYZE"));
}

struct Fixture {
    // Declared before the session so that it is destroyed after it: the temporary folder goes only
    // when the session that opened files in it is gone.
    bench::Store store{QStringLiteral("booksbench")};
    Session session;
    Fixture()
    {
        // The books are asked for the second year, 1403, while as many lines of 1402 lie in the
        // same tables; a query has to tell the years apart.
        session.fiscalYear = QString::number(kFirstYear + 1);
        session.userName = lit(u"admin");
        session.access = AccessLevels::all(AccessLevels::kFull);
        store.open(session, {db::Role::Main});
        generate(session.main());
        store.keepIfAsked();
    }
    // Leaves nothing on a shared server, unless asked to keep it; run before the application ends.
    void dropSchemas() const { store.dropSchemas(session.main()); }
    // The first call generates the data and can take long, so benchmarks call it ahead of their
    // timed loop. Later calls return the same object until main() drops it.
    static Fixture &get() { return bench::Once<Fixture>::get(); }
    int year() const { return session.fiscalYear.toInt(); }
};

// Covers all the generated dates, the last being 12/28, and both kinds of voucher. Callers narrow
// the copy they get.
books::ReportRange wholeYear(int year)
{
    books::ReportRange r;
    r.year = year;
    r.kind = books::VoucherKind::Both;
    r.by = books::RangeBy::Date;
    r.from = QString::number(year) + lit(u"/01/01");
    r.to = QString::number(year) + lit(u"/12/30");
    return r;
}

// The debit total of a year's final vouchers dated up to `lastDay` (0-based
// day of the year) on the lines of one general account, as generated.
double finalDebitOfCol(int col, int lastDay)
{
    double sum = 0;
    for (int n = 1; n <= kVouchersPerYear / 2; ++n)
        if ((n / 700) % 360 <= lastDay && (n * 7 + 13) % (kCols * kMoeens * kTafsilis) / (kMoeens * kTafsilis) + 101 == col)
            sum += 1000 * (n % 97 + 1);
    return sum;
}

// The books as the range form prints them: the service's rows, the layout
// and every page up to the preview's first.
// 0: the ledger of one subsidiary account over the year (about 5,000 rows);
// 1: the same from mid-year, with the brought-forward line;
// 2: the ledger of one general account, final vouchers only (about 12,500 rows);
// 3: the journal of a month; 4: the journal of the year's final vouchers (these
// three also page by page, below).
books::BookRequest bookRequest(int which)
{
    Fixture &fx = Fixture::get();
    books::BookRequest request;
    request.range = wholeYear(fx.year());
    request.book = which <= 2 ? books::Book::Ledger : books::Book::Journal;
    // Taken before the switch narrows the range, so the month's journal also bears the year's last
    // day, 12/30, as its report date.
    request.reportDate = request.range.to;
    switch (which) {
    case 0:
    case 1:
        request.ledgerLevel = books::Level::Moeen;
        request.range.col = {lit(u"105"), {}};
        request.range.moeen = {lit(u"0002"), {}};
        // Day 180 of the year, reached at voucher 126,000: about half of the account's 5,000 lines
        // fall before it and have to be summed into the brought-forward line.
        if (which == 1)
            request.range.from = QString::number(fx.year()) + lit(u"/07/01");
        break;
    case 2:
        request.range.col = {lit(u"105"), {}};
        request.range.kind = books::VoucherKind::Final;
        break;
    case 3:
        // Days 60 to 89 hold vouchers 42,000 to 62,999, so this journal covers 21,000 vouchers, or
        // 42,000 lines, all of them posted.
        request.range.from = QString::number(fx.year()) + lit(u"/03/01");
        request.range.to = QString::number(fx.year()) + lit(u"/03/30");
        break;
    case 4:
        request.range.kind = books::VoucherKind::Final;
        break;
    }
    return request;
}

void BM_BookToPreview(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    const books::BookRequest request = bookRequest(int(state.range(0)));
    size_t pages = 0;
    for (auto _ : state) {
        // Built anew in each iteration, so the time includes the query, the filling of the layout
        // and its pages. A refusal comes back without a layout; it is reported as an error, which
        // makes the program end with a failure.
        books::BookOutcome out = books::buildBook(fx.session, request);
        if (!out.layout) {
            state.SkipWithError(out.refusal.toStdString().c_str());
            break;
        }
        pages = report::run(*out.layout).pages.size();
    }
    // One figure: the final-only ledger of account 105 adds up its debit lines as generated.
    if (state.range(0) == 2) {
        // Runs after the loop, outside the measured time, and asks the service directly for the
        // same range. Day 359 takes in the whole generated year.
        const books::LedgerResult ledger = books::Books(fx.session.main()).ledger(request.range);
        if (ledger.period.debit != finalDebitOfCol(105, 359))
            state.SkipWithError("the ledger's debit total differs from the generated lines");
        state.counters["rows"] = double(ledger.rows.size());
    }
    state.counters["pages"] = double(pages);
}
// The numbers passed here become the "/0" and "/1" that the targets in main() are matched by.
BENCHMARK(BM_BookToPreview)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The long books page by page: 2 the ledger of a general account, 3 the
// journal of a month, 4 the journal of the year's final vouchers.
bench::LayoutMaker bookLayout(int which)
{
    // `which` is captured by value because the maker is called after this function has returned.
    return [which]() -> std::unique_ptr<report::Report> {
        books::BookOutcome out = books::buildBook(Fixture::get().session, bookRequest(which));
        // The explicit move is required: a member of a local object is not moved by a plain
        // return, and a unique_ptr cannot be copied.
        return std::move(out.layout);
    };
}

// Labels for the books run page by page, 2 to 4. Any number but 2 and 3 gets the last name, so a
// new book needs its own case here.
const char *bookName(int which)
{
    return which == 2 ? "the ledger of a general account" : which == 3 ? "the journal of a month" : "the journal of the year's final vouchers";
}

void BM_BookFirstPage(benchmark::State &state)
{
    Fixture::get(); // the books are generated before the clock starts
    bench::firstPage(state, bookLayout(int(state.range(0))));
}
BENCHMARK(BM_BookFirstPage)->DenseRange(2, 4)->Unit(benchmark::kMillisecond);

void BM_BookWholeLaidOut(benchmark::State &state)
{
    Fixture::get();
    bench::wholeLaidOut(state, bookLayout(int(state.range(0))));
}
// One pass is enough for a layout this long. The fixed count adds a suffix to the printed name,
// but the target still matches, as it is compared with the function and its argument only.
BENCHMARK(BM_BookWholeLaidOut)->DenseRange(2, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BookPeakMemory(benchmark::State &state)
{
    Fixture::get(); // the books are generated before the clock starts
    bench::peakToPdf(state, bookLayout(int(state.range(0))), bookName(int(state.range(0))));
}
// The single iteration also keeps the summary to one line per book: peakToPdf() adds a figure each
// time the function is called, and without a fixed count the library may call it several times
// while it looks for a suitable one.
BENCHMARK(BM_BookPeakMemory)->DenseRange(2, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same rows as BM_BookToPreview/0 without the layout; the difference between the two is the
// cost of building and paging the report.
void BM_LedgerOfOneAccount(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    books::ReportRange r = wholeYear(fx.year());
    r.col = {lit(u"105"), {}};
    r.moeen = {lit(u"0002"), {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(books::Books(fx.session.main()).ledger(r).rows.size());
}
BENCHMARK(BM_LedgerOfOneAccount)->Unit(benchmark::kMillisecond);

void BM_TrialBalance(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    books::TrialOptions o;
    // The benchmark's argument is cast straight to the enum, so reordering the levels changes what
    // /0, /1 and /2 measure.
    o.level = books::Level(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(books::Books(fx.session.main()).trialBalance(wholeYear(fx.year()), o).rows.size());
}
BENCHMARK(BM_TrialBalance)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_Turnover(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    turnover::TurnoverRequest r;
    r.year = fx.year();
    r.level = books::Level(state.range(0));
    // Below the general level the run is limited to one general account, 107.
    if (r.level != books::Level::Col)
        r.col = {lit(u"107"), {}};
    for (auto _ : state)
        benchmark::DoNotOptimize(turnover::Turnover(fx.session.main()).run(r).rows.size());
}
BENCHMARK(BM_Turnover)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_VoucherSearch(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    const search::SearchKind kind = search::SearchKind(state.range(0));
    // Each text matches generated lines. Amount 5000 belongs to vouchers with n % 97 = 4 (4, 101,
    // ...); centre 000007 to vouchers 6, 66, 126 and so on, 4,167 a year.
    const QString text = kind == search::SearchKind::Amount ? lit(u"5000") : kind == search::SearchKind::Centre ? lit(u"000007") : QStringLiteral(u"نقدي");
    for (auto _ : state)
        benchmark::DoNotOptimize(search::VoucherSearch(fx.session.main()).search({fx.year(), kind, books::VoucherKind::Both, text}).rows.size());
}
BENCHMARK(BM_VoucherSearch)->Arg(int(search::SearchKind::Description))->Arg(int(search::SearchKind::LineDescription))
    ->Arg(int(search::SearchKind::Amount))->Arg(int(search::SearchKind::Centre))->Unit(benchmark::kMillisecond);

// This leaf account is number 135 in generate()'s count (2 * 50 + 3 * 10 + 5). It has 500 lines a
// year, half of them debits: vouchers 446, 1,446 and so on.
void BM_DrillDownOfOneAccount(benchmark::State &state)
{
    Fixture &fx = Fixture::get();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            search::VoucherSearch(fx.session.main()).drill({fx.year(), books::VoucherKind::Both, lit(u"103"), lit(u"0004"), lit(u"000006")}).rows.size());
}
BENCHMARK(BM_DrillDownOfOneAccount)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads this when the application object is built, so it must be set first; the program
    // then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Must come before the first Fixture::get(), which creates its tables from the registered
    // schemas.
    schema::registerAll();
    benchmark::Initialize(&argc, argv);
    std::vector<bench::Target> targets = {{"BM_BookToPreview/0", "ledger of one account, the year, laid out whole", 2000},
                                          {"BM_BookToPreview/1", "ledger of one account from mid-year (brought forward) laid out whole", 2000}};
    // Targets whose benchmark was filtered out on the command line print nothing.
    for (int i = 2; i <= 4; ++i) {
        targets.push_back({"BM_BookFirstPage/" + std::to_string(i), std::string("first page of ") + bookName(i), 500});
        targets.push_back({"BM_BookWholeLaidOut/" + std::to_string(i), std::string("whole ") + bookName(i) + " laid out", 10000});
    }
    const int failed = bench::runWithTargets(targets);
    // A missed memory or time target is only printed; the exit code tells of benchmarks that met
    // an error.
    bench::printMemoryFigures();
    // The fixture sits in a static holder that would outlive `app`, so it is dropped by hand while
    // Qt's application object still exists. Nothing happens if no benchmark built it.
    bench::Once<Fixture>::drop();
    return failed;
}
