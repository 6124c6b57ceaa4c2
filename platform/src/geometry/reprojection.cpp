/*
 * Carries positions, paths, rings and bounds from one coordinate system to another, adding
 * vertices where edges bend and cutting them where the target has no place for them. OfPath does
 * the main work: OfRing joins its pieces, and OfBounds sends lines through it to see how far they
 * reach. Edges are halved in the source, where they are straight, while the bend is measured in
 * the target, so both positions travel together as a Mapped. The systems are held as plain
 * pointers and must outlive the object.
 */
#include "geometry/reprojection.h"

#include "geometry/earth.h"
#include "platform/azimuthal.h"

namespace zuvo::platform
{
namespace
{

// An edge stays straight while its middle strays by less than this share of its length.
constexpr double AllowedBend = 0.001;
// At most 2^6 = 64 pieces for an edge.
constexpr int MostHalvings = 6;

// Edges shorter than this many metres never bend that much, short of the poles.
constexpr double ShortEdge = 5000;

// Bounds are followed in this many steps each way.
constexpr int BoundsSteps = 16;

// No system has a place beyond these, in degrees; they keep the steps over a view from far out fine enough.
constexpr Bounds GeographicReach{-360, -90, 360, 90};
constexpr Bounds ProjectedReach{-360, -270, 360, 270};

Path Steps(const Vertex& from, const Vertex& to)
{
    Path steps;
    for (int step = 0; step <= BoundsSteps; ++step)
        steps.push_back(Between(from, to, static_cast<double>(step) / BoundsSteps));
    return steps;
}

double DegreeIn(ISpatialReference* system)
{
    return ConvertLength(1, zuvoUnits::DecimalDegrees, Get(system, &ISpatialReference::get_Units));
}

} // namespace

bool NeedsProjection(ISpatialReference* source, ISpatialReference* target) noexcept
{
    if (source == target)
        return false;
    const long from = Get(source, &ISpatialReference::get_Code);
    const long to = Get(target, &ISpatialReference::get_Code);
    // Two user-defined systems share a code without being the same, so equal codes prove nothing
    // there.
    return (from != to || from == Epsg::UserDefined) && from != Epsg::Unknown && to != Epsg::Unknown;
}

Vertex Reprojection::OfPosition(Vertex position) const
{
    Check(m_source->ProjectVertices(m_target, 1, &position));
    return position;
}

Path Reprojection::OfPositions(Path positions) const
{
    Check(m_source->ProjectVertices(m_target, static_cast<long>(positions.size()), positions.data()));
    // The result may be shorter than the input, so indexes no longer match.
    std::erase_if(positions, [](const Vertex& position) { return !HasPlace(position); });
    return positions;
}

std::vector<Path> Reprojection::OfPath(const Path& path) const
{
    const double shortEdge = ConvertLength(ShortEdge, zuvoUnits::Meters, Get(m_source, &ISpatialReference::get_Units));
    std::vector<Path> pieces;
    std::optional<Mapped> previous;
    for (const Vertex& position : path)
    {
        const Mapped next{position, OfPosition(position)};
        // An edge with neither end in range adds nothing. With A and C inside and B outside, A-B-C
        // gives two pieces: A to the rim, and the rim to C.
        const bool wasInside = previous && HasPlace(previous->target);
        const bool isInside = HasPlace(next.target);
        if (wasInside || isInside)
        {
            // On the way in, the rim is sought from the new vertex back to the old one, because
            // Rim needs an inside end first.
            const Mapped from = !previous ? next : wasInside ? *previous : Rim(next, *previous);
            const Mapped to = isInside ? next : Rim(from, next);
            if (!wasInside)
                pieces.push_back({from.target});
            // The first vertex has only opened its piece; an edge here would repeat it.
            if (previous)
                AppendEdge(pieces.back(), from, to, Separation(from.source, to.source) < shortEdge ? 0 : MostHalvings);
        }
        previous = next;
    }
    return pieces;
}

Path Reprojection::OfRing(Path ring) const
{
    // An open ring is closed for the projection, so that its last edge can bend or be cut as well;
    // the end of the method restores the form it came in.
    const bool open = !ring.empty() && !SamePlace(ring.front(), ring.back());
    if (open)
        ring.push_back(ring.front());

    Path projected;
    for (const Path& piece : OfPath(ring))
        projected.insert(projected.end(), piece.begin(), piece.end());
    if (projected.empty())
        return projected;

    const bool closed = SamePlace(projected.front(), projected.back());
    if (open && closed && projected.size() > 1)
        projected.pop_back();
    else if (!open && !closed)
        projected.push_back(projected.front());
    return projected;
}

std::optional<Bounds> Reprojection::OfBounds(Bounds bounds) const
{
    const Bounds& reach = Is<IGeographicSystem>(m_source) ? GeographicReach : ProjectedReach;
    const double degree = DegreeIn(m_source);
    // The reach is in degrees, so it is scaled by the length of a degree in the source's units.
    bounds = {std::max(bounds.xMin, reach.xMin * degree), std::max(bounds.yMin, reach.yMin * degree),
              std::min(bounds.xMax, reach.xMax * degree), std::min(bounds.yMax, reach.yMax * degree)};
    if (bounds.Width() < 0 || bounds.Height() < 0)
        return std::nullopt;

    const Path bottom = Steps({bounds.xMin, bounds.yMin}, {bounds.xMax, bounds.yMin});
    const Path left = Steps({bounds.xMin, bounds.yMin}, {bounds.xMin, bounds.yMax});
    std::optional<Bounds> projected;
    const auto follow = [&](const Vertex& from, const Vertex& to) {
        const std::vector<Path> pieces = OfPath(Steps(from, to));
        for (const Path& piece : pieces)
            Grow(projected, piece);
        // True only if the line was never seen to leave the target's range.
        return pieces.size() == 1 && HasPlace(OfPosition(from)) && HasPlace(OfPosition(to));
    };
    const auto followLines = [&](int stride) {
        bool whole = true;
        for (int step = 0; step <= BoundsSteps; step += stride)
        {
            // `&=` does not short-circuit: every line must still be followed, because each one
            // grows the bounds.
            whole &= follow(bottom[step], {bottom[step].x, bounds.yMax});
            whole &= follow(left[step], {bounds.xMax, left[step].y});
        }
        return whole;
    };

    // The outline bounds everything, unless the rim of the target's range runs through the inside.
    if (!followLines(BoundsSteps))
        followLines(1);
    return projected;
}

Reprojection::Mapped Reprojection::Middle(const Mapped& a, const Mapped& b) const
{
    const Vertex middle = Between(a.source, b.source, 0.5);
    return {middle, OfPosition(middle)};
}

Reprojection::Mapped Reprojection::Rim(Mapped inside, Mapped outside) const
{
    // Narrows the gap by 2^32, which brings 4000 km down to about a millimetre. `inside` must have
    // a place in the target; the result then has one as well.
    constexpr int Bisections = 32;
    for (int round = 0; round < Bisections; ++round)
    {
        const Mapped middle = Middle(inside, outside);
        (HasPlace(middle.target) ? inside : outside) = middle;
    }
    return inside;
}

// The path must already end in `from`; only what follows it is added.
void Reprojection::AppendEdge(Path& path, const Mapped& from, const Mapped& to, int halvings) const
{
    if (halvings > 0)
    {
        // An edge that is bent like an S has its middle on the chord, so a quarter is tried too.
        const Mapped middle = Middle(from, to);
        const auto strays = [&](const Mapped& probe) {
            return DistanceToEdge(probe.target, from.target, to.target) >
                   AllowedBend * Separation(from.target, to.target);
        };
        // A middle without a place cannot become a vertex, so the edge is then left straight.
        if (HasPlace(middle.target) && (strays(middle) || strays(Middle(from, middle))))
        {
            AppendEdge(path, from, middle, halvings - 1);
            AppendEdge(path, middle, to, halvings - 1);
            return;
        }
    }
    path.push_back(to.target);
}

} // namespace zuvo::platform
