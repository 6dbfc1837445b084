// Report engine speed: a 5,000-row grouped list laid out and written to PDF,
// and a 30-line roll ticket. Targets: the list under 2 s on one core, the
// ticket under 50 ms.
#include "common/report/Engine.h"
#include "common/report/Output.h"
#include "common/report/samples/SampleReports.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvelo::report;
using namespace tarvelo::report::samples;

namespace {

// Created on the first call and shared by the two PDF benchmarks, which write to the same file
// name on each pass. The folder is removed at program exit.
QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

void GroupedList5000ToPdf(benchmark::State &state)
{
    // Rows are made once, outside the clock; building the report object, layout and writing are
    // inside it.
    const auto rows = salesRows(5000, 25);
    int pages = 0;
    for (auto _ : state) {
        SalesByCategory report(rows, QStringLiteral("فروش به تفکیک گروه"));
        const Document document = run(report);
        writePdf(document, folder().filePath("list.pdf"));
        pages = document.pageCount();
    }
    // Shows the page count of the last pass beside the time, so a slower figure can be told from a
    // longer list.
    state.counters["pages"] = pages;
}

void GroupedList5000LayoutOnly(benchmark::State &state)
{
    // Same rows and title as the PDF benchmark, so the difference between the two times is the
    // cost of writing the file.
    const auto rows = salesRows(5000, 25);
    for (auto _ : state) {
        SalesByCategory report(rows, QStringLiteral("فروش به تفکیک گروه"));
        benchmark::DoNotOptimize(run(report));
    }
}

RollTicket::Ticket ticket()
{
    RollTicket::Ticket t;
    t.restaurant = QStringLiteral("رستوران نمونه");
    t.subtitle = QStringLiteral("شعبه مرکزی");
    t.number = QStringLiteral("10457");
    t.date = QStringLiteral("1403/05/21");
    t.message = QStringLiteral("از انتخاب شما سپاسگزاریم");
    // Quantities cycle through 1, 2 and 3 and the amount follows: i = 4 gives quantity 2 and
    // 370,000.
    for (int i = 0; i < 30; ++i)
        t.lines << RollTicket::Line{QStringLiteral("چلوکباب کوبیده ویژه %1").arg(i + 1), double(i % 3 + 1), 185000.0 * (i % 3 + 1)};
    return t;
}

void RollTicket30LinesToPdf(benchmark::State &state)
{
    const RollTicket::Ticket t = ticket();
    for (auto _ : state) {
        RollTicket report(t);
        const Document document = run(report);
        writePdf(document, folder().filePath("ticket.pdf"));
    }
}

void RollTicket30LinesLayoutOnly(benchmark::State &state)
{
    const RollTicket::Ticket t = ticket();
    for (auto _ : state) {
        RollTicket report(t);
        benchmark::DoNotOptimize(run(report));
    }
}

} // namespace

// Repeats the list until at least two seconds have been measured; the other three keep the
// library's default.
BENCHMARK(GroupedList5000ToPdf)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(GroupedList5000LayoutOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(RollTicket30LinesToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(RollTicket30LinesLayoutOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // A platform chosen by the caller wins. Otherwise offscreen lets the program run without a
    // display, and it has to be set before QApplication reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // fonts need a GUI application
    benchmark::Initialize(&argc, argv);
    // Initialize has already taken out the arguments it knows, so whatever is left is a mistyped
    // option and ends the program.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
