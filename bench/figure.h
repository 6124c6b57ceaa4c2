// Speeds are ratios of two timings taken side by side, so that they mean the same on any machine.
#pragma once

#include <functional>

namespace zuvo::bench
{

// One line of the report. Each stands beside its code:
//     const Figure growth("identify-growth", 15, [] { return MedianRatio(timeLarge, timeSmall); });
struct Figure
{
    Figure(const char* name, double limit, double (*measure)());
};

double SecondsOf(const std::function<void()>& work);

// Each side prepares itself and answers the seconds that count. They run in turn, after one round to warm up.
double MedianRatio(const std::function<double()>& measured, const std::function<double()>& floor, int rounds = 7);

} // namespace zuvo::bench
