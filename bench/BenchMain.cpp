#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

// Benchmarks named "<subject>/<case>/measured" and "<subject>/<case>/reference" are paired:
// after the run a table gives, per case, the CPU share of each (as a percentage of the
// real time the work stands for, from the counter "seconds_of_audio") and their ratio.
// With repetitions the fastest repetition counts, since the machines are shared.
namespace
{
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
        {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const auto audio = run.counters.find ("seconds_of_audio");
            if (audio == run.counters.end() || audio->second.value <= 0.0)
                continue;
            const double share = run.cpu_accumulated_time / static_cast<double> (run.iterations) / audio->second.value;
            auto [entry, inserted] = shares.emplace (run.benchmark_name(), share);
            if (!inserted)
                entry->second = std::min (entry->second, share);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const std::string measuredSuffix = "/measured", referenceSuffix = "/reference";
        bool header = false;
        for (const auto& [name, share] : shares)
        {
            if (name.size() <= measuredSuffix.size() ||
                name.compare (name.size() - measuredSuffix.size(), measuredSuffix.size(), measuredSuffix) != 0)
                continue;
            const auto base = name.substr (0, name.size() - measuredSuffix.size());
            const auto reference = shares.find (base + referenceSuffix);
            if (reference == shares.end())
                continue;
            if (!header)
            {
                std::printf ("\n%-36s %12s %12s %8s\n", "case", "measured %", "reference %", "ratio");
                header = true;
            }
            std::printf ("%-36s %12.2f %12.2f %8.3f\n", base.c_str(), 100.0 * share, 100.0 * reference->second,
                         share / reference->second);
        }
    }

private:
    std::map<std::string, double> shares;
};
} // namespace

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
