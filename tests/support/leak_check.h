#pragma once

#include <string>

namespace zuvo::test
{

struct Usage
{
    long libraryObjects = 0; // with the test's own COM objects
    long platformObjects = 0;
    long gdiObjects = 0;
    long windows = 0;

    static Usage Now();
    bool operator==(const Usage&) const = default;
};

// Names what there is more of; empty when nothing leaked.
std::string Growth(const Usage& before, const Usage& after);

// Windows and the common controls fill caches at first use, so the work runs once before anything is counted.
// The runner checks COM objects after every test by itself; this adds GDI objects and windows.
template <class Work> std::string LeaksOf(Work work, int rounds = 3)
{
    work();
    const Usage before = Usage::Now();
    for (int round = 0; round < rounds; ++round)
        work();
    return Growth(before, Usage::Now());
}

} // namespace zuvo::test
