// Prints "NAME RATIO LIMIT" for each figure whose name contains the argument, and fails when one is over its limit.
#include "figure.h"
#include "framework/text.h"
#include "support/environment.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

namespace zuvo::bench
{
namespace
{

struct Entry
{
    double limit;
    double (*measure)();
};

std::map<std::string, Entry>& Figures()
{
    // Created at the first call, because figures in other source files register while globals are
    // still being initialized, in no fixed order between files. The map then runs them by name.
    static std::map<std::string, Entry> figures;
    return figures;
}

bool Report(const std::string& name, const Entry& entry)
{
    const test::PrivateUserHive settings;
    double ratio = 0;
    const HRESULT result = Guard([&] { ratio = entry.measure(); });
    if (FAILED(result))
        std::printf("%s failed with %08lX\n", name.c_str(), result);
    else
        std::printf("%s %.2f %g\n", name.c_str(), ratio, entry.limit);
    std::fflush(stdout);
    // The ratio stays 0 after a failure and would pass the limit, so the result is tested too.
    return SUCCEEDED(result) && ratio <= entry.limit;
}

} // namespace

Figure::Figure(const char* name, double limit, double (*measure)())
{
    Figures()[name] = {limit, measure};
}

double SecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    // GDI may batch drawing calls; the flush counts them in this time, not in the next.
    GdiFlush();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double MedianRatio(const std::function<double()>& measured, const std::function<double()>& floor, int rounds)
{
    measured();
    floor();
    std::vector<double> ratios(rounds);
    for (double& ratio : ratios)
    {
        // Two statements keep the order, since the operands of one division may be evaluated
        // either way round.
        ratio = measured();
        ratio /= floor();
    }
    std::ranges::sort(ratios);
    // With 7 rounds this is index 3, the fourth ratio. There must be at least one round.
    return ratios[ratios.size() / 2];
}

} // namespace zuvo::bench

int main(int argc, char** argv)
{
    using namespace zuvo;

    const test::ComEnvironment environment;
    bool withinLimits = true;
    for (const auto& [name, entry] : bench::Figures())
    {
        // The &= below does not short-circuit, so later figures still run after one has failed.
        if (argc < 2 || name.find(argv[1]) != std::string::npos)
            withinLimits &= bench::Report(name, entry);
    }
    return withinLimits ? EXIT_SUCCESS : EXIT_FAILURE;
}
