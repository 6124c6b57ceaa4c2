/*
 * Finds positions and stretches on paths from the measures of their vertices. SharesWithin turns a
 * range of measures into shares of a single edge, and the two path functions walk the edges and
 * interpolate at those shares. Measures need not rise steadily, so one measure can yield several
 * positions.
 */
#include "geometry/measures.h"

namespace zuvo::platform
{
namespace
{

// The shares of an edge between which its measures lie in a range.
std::optional<std::pair<double, double>> SharesWithin(const Vertex& a, const Vertex& b, double low, double high)
{
    if (!(std::max(a.m, b.m) >= low && std::min(a.m, b.m) <= high))
        return std::nullopt;
    if (a.m == b.m)
        return std::pair(0.0, 1.0);
    const auto shareAt = [&](double measure) { return std::clamp((measure - a.m) / (b.m - a.m), 0.0, 1.0); };
    // The shares come out in the direction of the edge. For the range 12 to 30, an edge from 10 to
    // 20 gives 0.2 and 1, and one from 20 to 10 gives 0 and 0.8.
    return a.m < b.m ? std::pair(shareAt(low), shareAt(high)) : std::pair(shareAt(high), shareAt(low));
}

} // namespace

Vertex BesideEdge(const Vertex& a, const Vertex& b, double share, double offset) noexcept
{
    Vertex position = Between(a, b, share);
    if (const double length = Separation(a, b); length > 0)
    {
        // An edge heading north moves the position east by the offset, and a negative offset moves
        // it west. An edge without length has no side, so the offset is ignored.
        position.x += (b.y - a.y) / length * offset;
        position.y -= (b.x - a.x) / length * offset;
    }
    return position;
}

Path PositionsAtMeasure(const std::vector<Path>& paths, double measure, double offset)
{
    Path positions;
    for (const Path& path : paths)
    {
        for (std::size_t end = 1; end < path.size(); ++end)
        {
            // A vertex between two edges counts with the first.
            const auto shares = SharesWithin(path[end - 1], path[end], measure, measure);
            // With measures 0, 5, 5, 9 and measure 5, only the first edge adds a position.
            if (shares && (end == 1 || path[end - 1].m != measure))
                positions.push_back(BesideEdge(path[end - 1], path[end], shares->first, offset));
        }
    }
    return positions;
}

std::vector<Path> PathsBetweenMeasures(const std::vector<Path>& paths, double from, double to)
{
    std::vector<Path> pieces;
    for (const Path& path : paths)
    {
        for (std::size_t end = 1; end < path.size(); ++end)
        {
            const auto shares = SharesWithin(path[end - 1], path[end], std::min(from, to), std::max(from, to));
            // Drops an edge that merely touches the range at one vertex. An edge of constant
            // measure inside the range has shares 0 and 1 and stays whole.
            if (!shares || shares->first == shares->second)
                continue;
            const Vertex start = Between(path[end - 1], path[end], shares->first);
            // Continues the last piece when this one starts where it ended, even across two paths.
            if (pieces.empty() || !SamePlace(pieces.back().back(), start))
                pieces.push_back({start});
            pieces.back().push_back(Between(path[end - 1], path[end], shares->second));
        }
    }
    if (from > to)
    {
        // Both the pieces and the vertices within them are turned round, so the result runs the
        // way the caller asked.
        std::ranges::reverse(pieces);
        std::ranges::for_each(pieces, std::ranges::reverse);
    }
    return pieces;
}

} // namespace zuvo::platform
