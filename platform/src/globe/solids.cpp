/*
 * Turns multipatch features into faces in geocentric space, tests rays against them and draws them
 * shaded. FacesInView collects the features around the visible ground through FeaturesIn and
 * splits them with PartsInSpace. The faces then go to DistanceTo for picking or to DrawFaces for
 * the picture. The corners must follow one another around the face, because the normal, the inside
 * test and the drawn outline all walk them in that order.
 */
#include "globe/solids.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

// Adds up the cross products of a fan of triangles around the first corner, so larger triangles
// weigh more and a corner in line with its neighbours does no harm. The unit square (0,0), (1,0),
// (1,1), (0,1) gets (0,0,1) from each of its two triangles. The opposite order of corners gives
// the opposite normal.
WKSPointZ NormalOf(const Face& face) noexcept
{
    WKSPointZ normal;
    const WKSPointZ& first = face.corners.front();
    for (std::size_t i = 2; i < face.corners.size(); ++i)
        normal = normal + Cross(face.corners[i - 1] - first, face.corners[i] - first);
    return Normalized(normal);
}

WKSPointZ MiddleOf(const Face& face) noexcept
{
    WKSPointZ sum;
    for (const WKSPointZ& corner : face.corners)
        sum = sum + corner;
    return sum * (1.0 / face.corners.size());
}

// Roofs are brightest; walls are lit from the left.
COLORREF ShadeOf(const Face& face, const Camera& camera) noexcept
{
    WKSPointZ normal = NormalOf(face);
    const WKSPointZ middle = MiddleOf(face);
    // The order of the corners may point the normal either way. Turning it towards the observer
    // shades a face by the side that is seen.
    if (Dot(normal, camera.Pose().observer - middle) < 0)
        normal = normal * -1;
    // At longitude 0 on the equator, (1,0,0) crossed with the axis gives (0,-1,0), which points
    // west.
    const WKSPointZ west = Normalized(Cross(middle, {0, 0, 1}));
    // A flat roof gets 0.68 + 0.3 = 0.98, a wall facing west 0.83 and one facing east 0.53.
    const double light = std::clamp(0.68 + 0.3 * Dot(normal, Normalized(middle)) + 0.15 * Dot(normal, west), 0.0, 1.0);
    return RGB(236 * light, 214 * light, 190 * light);
}

} // namespace

bool HasSolids(ILayer* layer)
{
    const auto table = Get(As<IFeatureLayerInfo>(layer), &IFeatureLayerInfo::get_FeatureTable);
    return Get(table, &IFeatureTable::get_ShapeType) == GeometryType::Multipatch;
}

std::vector<ComPtr<IFeature>> FeaturesIn(IFeatureLayerInfo* layer, const Bounds& area, ITrackCancel* tracker)
{
    std::vector<ComPtr<IFeature>> features;
    const auto table = Get(layer, &IFeatureLayerInfo::get_FeatureTable);
    // An area from 170 to 190 becomes 170 to 180 without a turn and -180 to -170 with the turn of
    // -360. The turn of 360 leaves a negative width and is skipped. A width of zero still counts,
    // so that a single point can be searched.
    for (const double turn : {-360.0, 0.0, 360.0})
    {
        const Bounds part{std::max(area.xMin + turn, -180.0), std::max(area.yMin, -90.0),
                          std::min(area.xMax + turn, 180.0), std::min(area.yMax, 90.0)};
        if (!table || part.Width() < 0)
            continue;
        const auto filter = Create<IQueryFilter>(CLSID_RowFilter);
        Check(filter->SetArea(Require(table, &IFeatureTable::get_ShapeField).c_str(), SpatialRelation::Intersects,
                              MakeEnvelope(part, MakeSystem(Epsg::Wgs84))));
        const auto cursor = Get(layer, &IFeatureLayerInfo::SearchFeatures, filter);
        while (auto feature = As<IFeature>(Get(cursor, &IRowCursor::Next)))
        {
            // Cancelling is not an error: the caller gets the features read so far.
            if (!KeepGoing(tracker))
                return features;
            features.push_back(std::move(feature));
        }
    }
    return features;
}

std::vector<std::vector<WKSPointZ>> PartsInSpace(IGeometry* shape, double groundHeight)
{
    const auto geographic = ProjectedCopy(shape, MakeSystem(Epsg::Wgs84));
    // Only a multipatch keeps its own heights, counted from the ground. With the ground at 200,
    // its vertex at 30 ends up at 230, while a vertex of a line lies at 200 whatever its z.
    const bool stands = Get(shape, &IGeometry::get_Type) == GeometryType::Multipatch;
    std::vector<std::vector<WKSPointZ>> parts(Get(geographic, &IGeometry::get_PartCount));
    for (long i = 0; i < std::ssize(parts); ++i)
    {
        for (const Vertex& vertex : Require(geographic, &IGeometry::get_Part, i))
            parts[i].push_back(ToGeocentric({vertex.x, vertex.y, groundHeight + (stands ? vertex.z : 0)}));
    }
    return parts;
}

std::vector<Face> FacesInView(ILayer* layer, const Camera& camera)
{
    // A tall building shows although its foot is out of sight.
    constexpr double Surroundings = 1.5;
    std::vector<Face> faces;
    for (IFeature* feature :
         FeaturesIn(As<IFeatureLayerInfo>(layer), Scaled(camera.VisibleGround(), Surroundings), nullptr))
    {
        for (auto& corners : PartsInSpace(Get(feature, &IFeature::get_Shape), camera.Place().groundHeight))
        {
            // Fewer than three corners span no plane, and NormalOf would have nothing to add up.
            if (corners.size() >= 3)
                faces.push_back({feature, std::move(corners)});
        }
    }
    return faces;
}

std::optional<double> DistanceTo(const Face& face, const Ray& ray) noexcept
{
    const WKSPointZ normal = NormalOf(face);
    // A ray parallel to the plane divides by zero; the infinity or NaN is rejected below, together
    // with crossings behind the origin.
    const double distance = Dot(face.corners.front() - ray.origin, normal) / Dot(ray.direction, normal);
    if (!std::isfinite(distance) || distance <= 0)
        return std::nullopt;

    // Seen from inside, the edges go once around; from outside their angles cancel.
    const WKSPointZ crossing = ray.origin + ray.direction * distance;
    double turned = 0;
    WKSPointZ previous = face.corners.back() - crossing;
    for (const WKSPointZ& corner : face.corners)
    {
        const WKSPointZ next = corner - crossing;
        // Adds the signed angle between neighbouring corners as seen from the crossing. The middle
        // of a square collects four times 90 degrees. The normal has to be of unit length, or the
        // two arguments would differ in scale.
        turned += std::atan2(Dot(Cross(previous, next), normal), Dot(previous, next));
        previous = next;
    }
    // The sum is close to either a full turn or zero, so half a turn separates them despite
    // rounding.
    return std::abs(turned) > M_PI ? std::optional(distance) : std::nullopt;
}

void DrawFaces(std::vector<Face> faces, const Camera& camera, HDC dc)
{
    constexpr COLORREF EdgeColor = RGB(110, 92, 78);
    std::ranges::sort(faces, std::greater(),
                      [&](const Face& face) { return Length(MiddleOf(face) - camera.Pose().observer); });

    const SavedDC saved(dc);
    SelectObject(dc, GetStockObject(DC_BRUSH));
    SelectObject(dc, GetStockObject(DC_PEN));
    SetDCPenColor(dc, EdgeColor);
    std::vector<POINT> outline;
    for (const Face& face : faces)
    {
        outline.clear();
        for (const WKSPointZ& corner : face.corners)
        {
            if (const auto pixel = camera.ToWindow(corner))
                outline.push_back(Rounded(*pixel));
        }
        SetDCBrushColor(dc, ShadeOf(face, camera));
        // A face with a corner that has no pixel is left out whole, since the remaining corners
        // would outline a different shape.
        if (outline.size() == face.corners.size())
            Polygon(dc, outline.data(), static_cast<int>(outline.size()));
    }
}

} // namespace zuvo::platform
