/*
 * Finds a polygon's centroid and the position a given share of the way along a line. Both
 * functions copy the shape's parts into paths, compute a vertex from them and return it as a new
 * point in the shape's own spatial reference. A missing shape gives E_INVALIDARG.
 */
#include "platform/shape_points.h"

#include "geometry/earth.h"
#include "geometry/rings.h"

using namespace zuvo;
using namespace zuvo::platform;

namespace
{

std::vector<Path> PartsOf(IGeometry* shape)
{
    std::vector<Path> parts;
    const long count = Require(shape, &IGeometry::get_PartCount);
    for (long index = 0; index < count; ++index)
    {
        const VertexRun part = Require(shape, &IGeometry::get_Part, index);
        parts.emplace_back(part.begin(), part.end());
    }
    return parts;
}

// Uses up the distance edge by edge: on edges of 3 and 5, a distance of 4 ends 1 / 5 along the
// second. An edge without length is passed over, so nothing is divided by zero. A distance beyond
// the end gives the last vertex.
Vertex PositionAlong(const std::vector<Path>& paths, double distance)
{
    for (const Path& path : paths)
        for (std::size_t index = 1; index < path.size(); ++index)
        {
            const double edge = Separation(path[index - 1], path[index]);
            if (distance < edge)
                return Between(path[index - 1], path[index], distance / edge);
            distance -= edge;
        }
    return paths.empty() ? Nowhere() : paths.back().back();
}

} // namespace

HRESULT GetCentroid(IPolygon* polygon, IPoint** centroid) noexcept
{
    return Answer(centroid, [&] {
        ThrowUnless(polygon, E_INVALIDARG);
        const auto bounds = BoundsOf(polygon);
        // A polygon without area falls back to the middle of its bounds.
        return MakePoint(bounds ? CentroidOfRings(PartsOf(polygon)).value_or(bounds->Center()) : Nowhere(),
                         Get(polygon, &IGeometry::get_SpatialReference));
    });
}

HRESULT GetPointAlong(IVertexGeometry* polyline, double share, IPoint** point) noexcept
{
    return Answer(point, [&] {
        ThrowUnless(polyline, E_INVALIDARG);
        const double distance = std::max(share, 0.0) * Require(polyline, &IVertexGeometry::get_Length);
        return MakePoint(PositionAlong(PartsOf(polyline), distance), Get(polyline, &IGeometry::get_SpatialReference));
    });
}
