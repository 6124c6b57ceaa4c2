#pragma once

#include <cmath>

namespace zuvo::platform
{

// The mean of a smooth function over an interval, by Gauss's five-point rule. What varies as gently as the curvature
// of the earth comes out to the last digits over half a turn.
template <class Function> double MeanOf(Function function, double from, double to)
{
    struct Node
    {
        double offset;
        double weight;
    };
    constexpr Node Nodes[] = {{-0.906179845938664, 0.2369268850561891},
                              {-0.5384693101056831, 0.47862867049936647},
                              {0, 0.5688888888888889},
                              {0.5384693101056831, 0.47862867049936647},
                              {0.906179845938664, 0.2369268850561891}};
    constexpr int Panels = 6;

    double sum = 0;
    for (int panel = 0; panel < Panels; ++panel)
        for (const Node& node : Nodes)
            sum += node.weight * function(from + (to - from) * (panel + (1 + node.offset) / 2) / Panels);
    return sum / (2 * Panels);
}

} // namespace zuvo::platform
