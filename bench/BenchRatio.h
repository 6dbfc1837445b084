#pragma once
// Runs the registered benchmarks and prints how the project's code compares
// with the raw library doing the same work.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace tarvelo::bench {

// A benchmark that met an error measured nothing: it is named with its
// message, and the program ends with a failure instead of printing figures of
// work that was not done.
inline int reportFailures(const std::vector<std::string> &failures)
{
    for (const std::string &f : failures)
        std::fprintf(stderr, "FAILED %s\n", f.c_str());
    return failures.empty() ? 0 : 1;
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::string ours, std::string raw) : m_oursName(std::move(ours)), m_rawName(std::move(raw)) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs) {
            if (r.error_occurred)
                failures.push_back(r.benchmark_name() + ": " + r.error_message);
            // With repetitions the median stands for them (the runs come first,
            // so it is the value kept); the other aggregates are no times.
            if (r.error_occurred || (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median"))
                continue;
            const double t = r.GetAdjustedRealTime();
            if (r.benchmark_name().find(m_oursName) != std::string::npos)
                ours = t;
            else if (r.benchmark_name().find(m_rawName) != std::string::npos)
                raw = t;
        }
    }
    double ours = 0;
    double raw = 0;
    std::vector<std::string> failures;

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
        std::printf("%s = %.2f (target <= %.1f)%s\n", label, reporter.ours / reporter.raw, target,
                    reporter.ours / reporter.raw <= target ? "" : " MISSED");
    benchmark::Shutdown();
    return reportFailures(reporter.failures);
}

} // namespace tarvelo::bench

namespace tarvelo::bench {

// One benchmark's figure to print beside the time the user may wait for it.
struct Target {
    std::string benchmark; // the function and its arguments, e.g. "BM_Statistic/4"
    std::string label;
    double targetMs;
};

class TargetReporter : public benchmark::ConsoleReporter {
public:
    explicit TargetReporter(std::vector<Target> targets) : m_targets(std::move(targets)), m_ms(m_targets.size(), -1) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &r : runs)
            if (r.error_occurred)
                failures.push_back(r.benchmark_name() + ": " + r.error_message);
        for (const Run &r : runs)
            for (size_t i = 0; i < m_targets.size(); ++i)
                if (r.run_type == Run::RT_Iteration && !r.error_occurred && nameWithArgs(r) == m_targets[i].benchmark)
                    m_ms[i] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000.0;
    }
    // One line per target that ran, and the machine's load: figures of a busy machine are not figures of an idle one.
    void printTargets() const
    {
        double load[3] = {0, 0, 0};
        if (std::FILE *f = std::fopen("/proc/loadavg", "r")) {
            if (std::fscanf(f, "%lf %lf %lf", &load[0], &load[1], &load[2]) != 3)
                load[0] = load[1] = load[2] = 0;
            std::fclose(f);
        }
        for (size_t i = 0; i < m_targets.size(); ++i)
            if (m_ms[i] >= 0)
                std::printf("%s = %.1f ms (target < %.0f ms)%s\n", m_targets[i].label.c_str(), m_ms[i], m_targets[i].targetMs,
                            m_ms[i] < m_targets[i].targetMs ? "" : " MISSED");
        std::printf("load average: %.2f %.2f %.2f\n", load[0], load[1], load[2]);
    }
    std::vector<std::string> failures;

private:
    // The function and its arguments, without suffixes such as "/real_time".
    static std::string nameWithArgs(const Run &r)
    {
        return r.run_name.args.empty() ? r.run_name.function_name : r.run_name.function_name + '/' + r.run_name.args;
    }
    std::vector<Target> m_targets;
    std::vector<double> m_ms;
};

// Runs the registered benchmarks (Initialize already called) and prints each
// target's figure beside it; non-zero when a benchmark met an error.
[[nodiscard]] inline int runWithTargets(std::vector<Target> targets)
{
    TargetReporter reporter(std::move(targets));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printTargets();
    return reportFailures(reporter.failures);
}

} // namespace tarvelo::bench
