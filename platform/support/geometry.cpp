/*
 * Creates points, envelopes and shapes in a given spatial reference, and reads positions and
 * bounds back as optional values. Creation throws on failure, while the readers return nothing
 * instead.
 */
#include "platform/geometry.h"

namespace zuvo
{
namespace
{

// The spatial reference is set before the caller adds any coordinates, so these are given in that
// system from the start.
template <class Interface> ComPtr<Interface> CreateIn(REFCLSID kind, ISpatialReference* system)
{
    auto geometry = Create<Interface>(kind);
    Check(geometry->putref_SpatialReference(system));
    return geometry;
}

} // namespace

ComPtr<IPoint> MakePoint(Vertex position, ISpatialReference* system)
{
    auto point = CreateIn<IPoint>(CLSID_Point, system);
    Check(point->put_Position(position));
    return point;
}

ComPtr<IEnvelope> MakeEnvelope(const Bounds& bounds, ISpatialReference* system)
{
    auto envelope = CreateIn<IEnvelope>(CLSID_Envelope, system);
    Check(envelope->put_Bounds(bounds));
    return envelope;
}

// All the vertices go into a single part.
ComPtr<IVertexGeometry> MakeShape(REFCLSID kind, std::span<const Vertex> vertices, ISpatialReference* system)
{
    auto shape = CreateIn<IVertexGeometry>(kind, system);
    Check(shape->AddPart(std::ssize(vertices), vertices.data()));
    return shape;
}

// Projects a copy because Project changes the geometry it is called on, and the caller's may
// belong to a feature or a graphic. If there is no copy to project, the result is null.
ComPtr<IGeometry> ProjectedCopy(IGeometry* geometry, ISpatialReference* target)
{
    auto copy = CopyOf(geometry);
    if (copy)
        Check(copy->Project(target));
    return copy;
}

// A null point and a failed read both give nullopt, so callers need just one test.
std::optional<Vertex> PositionOf(IPoint* point) noexcept
{
    Vertex position;
    return point && SUCCEEDED(point->get_Position(&position)) ? std::optional(position) : std::nullopt;
}

std::optional<Bounds> BoundsOf(IGeometry* geometry) noexcept
{
    Bounds bounds;
    return geometry && SUCCEEDED(geometry->get_Bounds(&bounds)) ? std::optional(bounds) : std::nullopt;
}

} // namespace zuvo
