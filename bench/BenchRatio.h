#pragma once
// Runs the registered benchmarks and prints how the project's code compares
// with the raw library doing the same work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace tarvelo::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string ours, std::string raw) : m_oursName(std::move(ours)), m_rawName(std::move(raw)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            const double t = r.GetAdjustedRealTime();
            if (r.benchmark_name().find(m_oursName) != std::string::npos)
                ours = t;
            else if (r.benchmark_name().find(m_rawName) != std::string::npos)
                raw = t;
        }
    }
    double ours = 0;
    double raw = 0;

private:
    std::string m_oursName;
    std::string m_rawName;
};

// `ours` and `raw` pick the two benchmarks by a part of their names; `label`
// heads the printed ratio.
inline int runWithRatio(int argc, char **argv, const char *ours, const char *raw, const char *label, double target)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter(ours, raw);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.raw > 0)
        std::printf("%s = %.2f (target <= %.1f)\n", label, reporter.ours / reporter.raw, target);
    benchmark::Shutdown();
    return 0;
}

} // namespace tarvelo::bench
