#pragma once
// The three figures a user feels of a long report: how soon its first page
// shows, how long until every page is laid out, and how much memory the
// program takes while it lays the report out and writes it to PDF.
#include "common/report/Engine.h"
#include "common/report/Output.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarvelo::bench {

using LayoutMaker = std::function<std::unique_ptr<report::Report>()>;

// Peak resident size since the last reset, in MB (VmHWM of /proc/self/status).
inline double peakResidentMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

// Starts a new peak from what the process holds now.
inline void resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

struct MemoryFigure {
    std::string label;
    double mb;
};

inline std::vector<MemoryFigure> &memoryFigures()
{
    static std::vector<MemoryFigure> figures;
    return figures;
}

// The time to the first page: the fill, its query and the first page's layout.
inline void firstPage(benchmark::State &state, const LayoutMaker &make)
{
    for (auto _ : state) {
        std::unique_ptr<report::Report> layout = make();
        report::PageStream stream(*layout);
        benchmark::DoNotOptimize(stream.next());
    }
}

// Every page laid out and let go, as the preview does while the user reads.
inline void wholeLaidOut(benchmark::State &state, const LayoutMaker &make)
{
    int pages = 0;
    for (auto _ : state) {
        std::unique_ptr<report::Report> layout = make();
        report::PageStream stream(*layout);
        pages = 0;
        while (stream.next())
            ++pages;
    }
    state.counters["pages"] = pages;
}

// Laid out and written to PDF once; the peak resident size is kept for the summary.
inline void peakToPdf(benchmark::State &state, const LayoutMaker &make, const std::string &label)
{
    QTemporaryDir dir;
    double mb = 0;
    for (auto _ : state) {
        resetPeakResident();
        std::unique_ptr<report::Report> layout = make();
        report::writePdf(*layout, dir.filePath(QStringLiteral("report.pdf")));
        mb = peakResidentMb();
    }
    state.counters["peak_MB"] = mb;
    memoryFigures().push_back({label, mb});
}

inline void printMemoryFigures(double targetMb = 500)
{
    for (const MemoryFigure &f : memoryFigures())
        std::printf("peak memory of %s = %.0f MB (target < %.0f MB)%s\n", f.label.c_str(), f.mb, targetMb,
                    f.mb >= 0 && f.mb < targetMb ? "" : " MISSED");
}

} // namespace tarvelo::bench
