// Carries shapes from one coordinate system into another, where straight edges bend and some places do not exist.
#pragma once

#include "geometry/planar.h"

namespace zuvo::platform
{

// Whether both systems are known and differ.
bool NeedsProjection(ISpatialReference* source, ISpatialReference* target) noexcept;

class Reprojection
{
public:
    Reprojection(ISpatialReference* source, ISpatialReference* target) noexcept : m_source(source), m_target(target) {}

    // `Nowhere` when the position has no place in the target.
    Vertex OfPosition(Vertex position) const;
    Path OfPositions(Path positions) const;

    // An edge that bends noticeably gains vertices, and one that leaves the target's range is cut at its rim. A path
    // falls into pieces there; a ring is closed across the gap.
    std::vector<Path> OfPath(const Path& path) const;
    Path OfRing(Path ring) const;

    // The bounds of what has a place in the target.
    std::optional<Bounds> OfBounds(Bounds bounds) const;

private:
    struct Mapped
    {
        Vertex source;
        Vertex target;
    };

    Mapped Middle(const Mapped& a, const Mapped& b) const;
    Mapped Rim(Mapped inside, Mapped outside) const;
    void AppendEdge(Path& path, const Mapped& from, const Mapped& to, int halvings) const;

    ISpatialReference* m_source;
    ISpatialReference* m_target;
};

} // namespace zuvo::platform
