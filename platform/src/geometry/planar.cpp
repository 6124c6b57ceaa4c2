/*
 * Answers questions in the plane, from one vertex against an edge or ring up to whether two
 * geometries meet and how far apart they are. Both shape queries look at bounds first, then read
 * each geometry into an Outline and run its edge walk inside the other's, with a test for one pair
 * of edges. The distance query asks for an intersection first, because distances between edges
 * alone would miss a shape lying inside another. Comparisons are exact, without a tolerance, and z
 * and m play no part.
 */
#include "geometry/planar.h"

#include <limits>

namespace zuvo::platform
{
namespace
{

// Only refers to its vertices, so it must not outlive the part it was taken from.
struct Edge
{
    const Vertex& from;
    const Vertex& to;
};

// Any geometry as a set of edges. A lone point is an edge without length.
class Outline
{
public:
    explicit Outline(IGeometry* geometry) : m_type(Require(geometry, &IGeometry::get_Type))
    {
        // Empty parts are left out, since the edge walk and the ring test both read the last
        // vertex of a part unasked.
        const long count = Require(geometry, &IGeometry::get_PartCount);
        for (long index = 0; index < count; ++index)
            if (const VertexRun part = Require(geometry, &IGeometry::get_Part, index); part.count > 0)
                m_parts.emplace_back(part.first, part.count);
    }

    // Stops at the first edge for which the test returns true; a test that returns false
    // throughout sees every edge.
    template <class Test> bool AnyEdge(Test test) const
    {
        for (const Vertices part : m_parts)
        {
            // An area starts from its last vertex, which supplies the closing edge whether or not
            // the ring repeats its first vertex. Other parts start with an edge of no length, so
            // each vertex is the `to` of some edge.
            const Vertex* previous = IsArea() ? &part.back() : &part.front();
            for (const Vertex& vertex : part)
            {
                if (test(Edge{m_type == GeometryType::Multipoint ? vertex : *previous, vertex}))
                    return true;
                previous = &vertex;
            }
        }
        return false;
    }

    // Where no edges meet, one vertex speaks for all that are joined to it.
    bool EnclosesPartOf(const Outline& other) const
    {
        return IsArea() && std::ranges::any_of(other.m_parts, [&](Vertices part) {
                   return std::ranges::any_of(other.m_type == GeometryType::Multipoint ? part : part.first(1),
                                              [&](const Vertex& vertex) { return Encloses(vertex); });
               });
    }

private:
    bool IsArea() const noexcept
    {
        return m_type == GeometryType::Polygon || m_type == GeometryType::Envelope ||
               m_type == GeometryType::Multipatch;
    }

    bool Encloses(const Vertex& point) const
    {
        const auto around = [&](Vertices ring) { return LocateInRing(point, ring) == Location::Inside; };
        // Even-odd rule: a point in a hole lies in two rings and is outside, one on an island in
        // that hole lies in three and is inside.
        return std::ranges::count_if(m_parts, around) % 2 == 1;
    }

    GeometryType m_type;
    std::vector<Vertices> m_parts;
};

bool EdgesMeet(const Edge& a, const Edge& b) noexcept
{
    // Crossing is strict, so touching ends and collinear overlaps need the four end tests. For
    // (0,0)-(4,0) and (2,0)-(6,0) every Side is 0, yet (4,0) lies on the second edge.
    return Overlap(Spanning(a.from, a.to), Spanning(b.from, b.to)) &&
           (EdgesCross(a.from, a.to, b.from, b.to) || OnEdge(a.from, b.from, b.to) || OnEdge(a.to, b.from, b.to) ||
            OnEdge(b.from, a.from, a.to) || OnEdge(b.to, a.from, a.to));
}

bool IsEnvelope(IGeometry* geometry)
{
    return Get(geometry, &IGeometry::get_Type) == GeometryType::Envelope;
}

} // namespace

void Grow(std::optional<Bounds>& bounds, const Bounds& more) noexcept
{
    bounds = !bounds ? more
                     : Bounds{std::min(bounds->xMin, more.xMin), std::min(bounds->yMin, more.yMin),
                              std::max(bounds->xMax, more.xMax), std::max(bounds->yMax, more.yMax)};
}

void Grow(std::optional<Bounds>& bounds, Vertices more) noexcept
{
    for (const Vertex& vertex : more)
        Grow(bounds, Spanning(vertex, vertex));
}

bool OnEdge(const Vertex& point, const Vertex& a, const Vertex& b) noexcept
{
    // The bounds confine the endless line to the edge. With `a` equal to `b` Side is 0 everywhere,
    // and the bounds admit that one place only.
    return Covers(Spanning(a, b), Spanning(point, point)) && Side(a, b, point) == 0;
}

double DistanceToEdge(const Vertex& point, const Vertex& a, const Vertex& b) noexcept
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    // The projection onto the edge, scaled by its squared length. An edge of no length gives 0 and
    // returns at once, so the division below never meets a zero length. For (1,3) and the edge
    // (0,0)-(4,0) it is 4, between 0 and 16, and the distance is 12 / 4 = 3.
    const double along = (point.x - a.x) * dx + (point.y - a.y) * dy;
    if (along <= 0)
        return Separation(point, a);
    return along >= dx * dx + dy * dy ? Separation(point, b) : std::abs(Side(a, b, point)) / Separation(a, b);
}

bool EdgesCross(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) noexcept
{
    const auto opposite = [](double one, double other) { return (one < 0 && other > 0) || (one > 0 && other < 0); };
    return opposite(Side(a, b, c), Side(a, b, d)) && opposite(Side(c, d, a), Side(c, d, b));
}

double PathLength(Vertices path) noexcept
{
    double length = 0;
    for (std::size_t index = 1; index < path.size(); ++index)
        length += Separation(path[index - 1], path[index]);
    return length;
}

Location LocateInRing(const Vertex& point, Vertices ring) noexcept
{
    bool inside = false;
    // The ring must have a vertex.
    const Vertex* previous = &ring.back();
    for (const Vertex& vertex : ring)
    {
        if (OnEdge(point, *previous, vertex))
            return Location::OnBoundary;
        const bool rises = vertex.y > point.y;
        // Counts the edges that a ray to the east passes through. A vertex level with the point
        // counts as below it, so a ray through a corner shared by two edges is not counted twice.
        if (rises != (previous->y > point.y) && rises == (Side(*previous, vertex, point) > 0))
            inside = !inside;
        previous = &vertex;
    }
    return inside ? Location::Inside : Location::Outside;
}

bool ShapesIntersect(IGeometry* a, IGeometry* b)
{
    // The bounds settle most queries, and every one between a point and an envelope.
    const auto boundsA = BoundsOf(a);
    const auto boundsB = BoundsOf(b);
    if (!boundsA || !boundsB || !Overlap(*boundsA, *boundsB))
        return false;
    // An envelope fills its bounds, so whatever they cover meets it.
    if ((Covers(*boundsA, *boundsB) && IsEnvelope(a)) || (Covers(*boundsB, *boundsA) && IsEnvelope(b)))
        return true;

    const Outline first(a);
    const Outline second(b);
    // Enclosure finds a shape wholly within the other, where no edges meet. Edges clear of the
    // other's bounds skip the inner walk.
    return first.EnclosesPartOf(second) || second.EnclosesPartOf(first) || first.AnyEdge([&](const Edge& edge) {
        return Overlap(Spanning(edge.from, edge.to), *boundsB) &&
               second.AnyEdge([&](const Edge& other) { return EdgesMeet(edge, other); });
    });
}

double DistanceBetweenShapes(IGeometry* a, IGeometry* b)
{
    ThrowUnless(BoundsOf(a) && BoundsOf(b));
    if (ShapesIntersect(a, b))
        return 0;

    // Edges that do not meet are nearest at an end of one of them, and every vertex ends an edge.
    double nearest = std::numeric_limits<double>::infinity();
    const Outline second(b);
    Outline(a).AnyEdge([&](const Edge& edge) {
        return second.AnyEdge([&](const Edge& other) {
            // Testing only the `to` ends is enough, as the walk brings every vertex there.
            nearest = std::min(
                {nearest, DistanceToEdge(edge.to, other.from, other.to), DistanceToEdge(other.to, edge.from, edge.to)});
            return false;
        });
    });
    return nearest;
}

} // namespace zuvo::platform
