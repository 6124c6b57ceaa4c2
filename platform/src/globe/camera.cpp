/*
 * Models a camera over a globe: it turns a placement into a pose, maps pixels to ground and
 * positions to pixels, and works out new views for panning, zooming and framing. Space is
 * geocentric with the globe's radius as the unit, while placements use degrees and metres. The
 * constructor brings the placement into range and computes the axes and focal length that the
 * other methods rely on. Moves edit a copy of the placement and pass it through the constructor,
 * so they obey the same limits and leave the present camera as it is.
 */
#include "globe/camera.h"

#include <algorithm>
#include <numbers>

namespace zuvo::platform
{
namespace
{

constexpr double Degree = std::numbers::pi / 180;
constexpr double HalfFieldOfView = 15 * Degree; // across the viewport's shorter side
constexpr double NearestDistance = 30;
constexpr double FarthestDistance = 12 * GlobeRadius;
// Short of the poles, where the zenith would be parallel to the globe's axis and their cross
// product, from which the camera's right is made, would vanish.
constexpr double HighestLatitude = 89.5;

// The camera looks straight down from afar, and tilts as it comes close, so that buildings show their sides.
constexpr double TiltStartDistance = 40000;
constexpr double FullTiltDistance = 4000;
constexpr double FullTilt = 40 * Degree;

// Works on the logarithm of the distance, so halving it adds the same tilt anywhere between the
// two limits: 40000 gives 0, about 12650 gives 20 degrees and 4000 gives the full 40.
double TiltAt(double distance) noexcept
{
    return FullTilt *
           std::clamp(std::log(TiltStartDistance / distance) / std::log(TiltStartDistance / FullTiltDistance), 0.0,
                      1.0);
}

// Brings a longitude, or the difference of two, into -180 to 180: 190 becomes -170.
double Wrapped(double longitude) noexcept
{
    return std::remainder(longitude, 360.0);
}

} // namespace

// Longitude, latitude and height 0 give (1, 0, 0), and the north pole gives (0, 0, 1). Heights are
// in metres and are scaled to globe radii.
WKSPointZ ToGeocentric(const Vertex& geographic) noexcept
{
    const double longitude = geographic.x * Degree;
    const double latitude = geographic.y * Degree;
    return WKSPointZ{std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                     std::sin(latitude)} *
           (1 + geographic.z / GlobeRadius);
}

Vertex ToGeographic(const WKSPointZ& p) noexcept
{
    return {std::atan2(p.y, p.x) / Degree, std::atan2(p.z, std::sqrt(p.x * p.x + p.y * p.y)) / Degree,
            (Length(p) - 1) * GlobeRadius};
}

ComPtr<IPoint> PointOnGlobe(const WKSPointZ& geocentric)
{
    auto point = MakePoint(ToGeographic(geocentric), MakeSystem(Epsg::Wgs84));
    Check(point->put_ZAware(VARIANT_TRUE));
    return point;
}

Camera::Camera(Placement placement) noexcept : m_place(placement)
{
    m_place.longitude = Wrapped(m_place.longitude);
    m_place.latitude = std::clamp(m_place.latitude, -HighestLatitude, HighestLatitude);
    m_place.distance = std::clamp(m_place.distance, NearestDistance, FarthestDistance);

    m_pose.target = ToGeocentric({m_place.longitude, m_place.latitude, m_place.groundHeight});
    const WKSPointZ zenith = Normalized(m_pose.target);
    // Points east. Crossed with the zenith it gives north, towards which the view tilts, so the
    // observer stands south of the target when tilted.
    m_right = Normalized(Cross({0, 0, 1}, zenith));
    const double tilt = TiltAt(m_place.distance);
    m_forward = Cross(zenith, m_right) * std::sin(tilt) - zenith * std::cos(tilt);
    m_pose.observer = m_pose.target - m_forward * (m_place.distance / GlobeRadius);
    m_pose.up = Cross(m_right, m_forward);
    // In pixels: a viewport of 1000 by 800 gives 400 / tan(15 degrees), about 1493. The floor of 1
    // keeps an empty viewport from a focal length of zero, by which DegreesPerPixelAt divides.
    m_focalLength = std::max(std::min(m_place.viewport.cx, m_place.viewport.cy), 1L) / 2.0 / std::tan(HalfFieldOfView);
}

// Pixel rows count downwards, hence the reversed difference for the part along the camera's up.
Ray Camera::RayThrough(DevicePoint pixel) const noexcept
{
    return {m_pose.observer, Normalized(m_forward * m_focalLength + m_right * (pixel.x - m_place.viewport.cx / 2.0) +
                                        m_pose.up * (m_place.viewport.cy / 2.0 - pixel.y))};
}

// The ray's direction must have length 1. Goes to the ray's closest point to the centre, then back
// by half the chord to reach the near side: from 2 radii out, looking at the centre of a ground
// sphere of radius 1, 2 - 1 = 1. Rays that miss or point away give nothing.
std::optional<WKSPointZ> Camera::GroundOn(const Ray& ray) const noexcept
{
    const double toClosest = -Dot(ray.origin, ray.direction);
    const double halfChordSquared =
        toClosest * toClosest - Dot(ray.origin, ray.origin) + GroundRadius() * GroundRadius();
    if (toClosest <= 0 || halfChordSquared < 0)
        return std::nullopt;
    return ray.origin + ray.direction * (toClosest - std::sqrt(halfChordSquared));
}

std::optional<WKSPointZ> Camera::GroundAt(POINT pixel) const noexcept
{
    return GroundOn(RayThrough({static_cast<double>(pixel.x), static_cast<double>(pixel.y)}));
}

// Does not test whether the globe is in the way, which ToWindow does first. Positions beside or
// behind the observer give nothing, as dividing by their depth would fail or mirror them.
std::optional<DevicePoint> Camera::Project(const WKSPointZ& position) const noexcept
{
    const WKSPointZ sight = position - m_pose.observer;
    const double depth = Dot(sight, m_forward);
    if (depth <= 0)
        return std::nullopt;
    return DevicePoint{m_place.viewport.cx / 2.0 + Dot(sight, m_right) / depth * m_focalLength,
                       m_place.viewport.cy / 2.0 - Dot(sight, m_pose.up) / depth * m_focalLength};
}

std::optional<DevicePoint> Camera::ToWindow(const WKSPointZ& position) const noexcept
{
    // Hidden when the line of sight has passed its closest point to the centre, inside the globe, before it arrives.
    const WKSPointZ sight = position - m_pose.observer;
    const double closestAt = -Dot(m_pose.observer, sight) / Dot(sight, sight);
    if (closestAt > 0 && closestAt < 1 && Length(m_pose.observer + sight * closestAt) < GroundRadius())
        return std::nullopt;
    return Project(position);
}

// Distance over focal length is the width of a pixel in globe radii, which on ground facing the
// camera is also its angle in radians about the centre.
double Camera::DegreesPerPixelAt(const WKSPointZ& position) const noexcept
{
    return Length(position - m_pose.observer) / m_focalLength / Degree;
}

Bounds Camera::VisibleGround() const noexcept
{
    // The ground behind a grid of pixels; for a pixel of the sky, the horizon in its direction.
    constexpr int Steps = 24;
    const WKSPointZ zenith = Normalized(m_pose.observer);
    // Cosine of the angle at the centre between the observer and the horizon: at 2 radii with a
    // ground radius of 1 it is 0.5, or 60 degrees.
    const double horizonCosine = GroundRadius() / Length(m_pose.observer);
    Bounds bounds{m_place.longitude, m_place.latitude, m_place.longitude, m_place.latitude};
    for (int row = 0; row <= Steps; ++row)
    {
        for (int column = 0; column <= Steps; ++column)
        {
            const Ray ray =
                RayThrough({1.0 * m_place.viewport.cx * column / Steps, 1.0 * m_place.viewport.cy * row / Steps});
            const WKSPointZ outward = Normalized(ray.direction - zenith * Dot(ray.direction, zenith));
            const Vertex seen = ToGeographic(GroundOn(ray).value_or(
                zenith * horizonCosine + outward * std::sqrt(1 - horizonCosine * horizonCosine)));
            // Counted from the camera's longitude, so that a view across the 180 degree line stays
            // in one piece: from 179, ground at -179 becomes 181.
            const double longitude = m_place.longitude + Wrapped(seen.x - m_place.longitude);
            bounds = Union(bounds, {longitude, seen.y, longitude, seen.y});
        }
    }

    constexpr double Margin = 1.06;
    bounds = Scaled(bounds, Margin);
    // The meridians meet at a pole, so a pole inside the window brings in the full turn of
    // longitudes, which the sampled pixels could miss.
    for (const double pole : {-90.0, 90.0})
    {
        const auto pixel = ToWindow(ToGeocentric({0, pole, m_place.groundHeight}));
        if (pixel && pixel->x >= 0 && pixel->x <= m_place.viewport.cx && pixel->y >= 0 &&
            pixel->y <= m_place.viewport.cy)
            bounds = Union(bounds, {m_place.longitude - 180, pole, m_place.longitude + 180, pole});
    }
    return {std::max(bounds.xMin, m_place.longitude - 180), std::max(bounds.yMin, -90.0),
            std::min(bounds.xMax, m_place.longitude + 180), std::min(bounds.yMax, 90.0)};
}

// Moves the camera by `from` minus `to`: dragging ground from longitude 10 to 12 takes it 2
// degrees west. Wrapping makes 179 to -179 the same 2 degrees instead of 358 the other way.
Camera Camera::Shifted(const Vertex& from, const Vertex& to) const noexcept
{
    Placement place = m_place;
    place.longitude += Wrapped(from.x - to.x);
    place.latitude += from.y - to.y;
    return Camera(place);
}

Camera Camera::Panned(POINT from, POINT to) const noexcept
{
    // Near the limb and the poles a pixel is many degrees, so there the globe turns as it would in the middle.
    constexpr double SteadyLatitude = 70;
    constexpr double SteadyFacing = 0.4;
    // Gives ground below 70 degrees of latitude that is seen within about 66 degrees of the
    // vertical, the angle whose cosine is 0.4.
    const auto steadyGround = [&](POINT pixel) -> std::optional<Vertex> {
        const auto ground = GroundAt(pixel);
        if (!ground || Dot(Normalized(m_pose.observer - *ground), *ground) < SteadyFacing)
            return std::nullopt;
        const Vertex position = ToGeographic(*ground);
        return std::abs(position.y) < SteadyLatitude ? std::optional(position) : std::nullopt;
    };
    const auto start = steadyGround(from);
    const auto end = steadyGround(to);
    if (start && end)
        return Shifted(*start, *end);

    // Degrees of longitude narrow with the cosine of the latitude: at latitude 60 and 0.01 degrees
    // per pixel, a drag of 100 pixels to the right moves the camera 1 / 0.5 = 2 degrees west. The
    // floor on the cosine limits the turn near the poles.
    const double step = DegreesPerPixelAt(m_pose.target);
    const double narrowing = std::max(std::cos(m_place.latitude * Degree), std::cos(SteadyLatitude * Degree));
    return Shifted({}, {(to.x - from.x) * step / narrowing, (from.y - to.y) * step});
}

// A factor of 2 halves the distance. The shift then brings the ground that was under the anchor
// back towards that pixel; if the anchor meets sky before or after, the camera keeps its target.
Camera Camera::Zoomed(POINT anchor, double factor) const noexcept
{
    Placement place = m_place;
    place.distance /= factor;
    const Camera closer(place);
    const auto before = GroundAt(anchor);
    const auto after = closer.GroundAt(anchor);
    return before && after ? closer.Shifted(ToGeographic(*before), ToGeographic(*after)) : closer;
}

std::optional<Camera::Placement> Camera::Showing(std::span<const WKSPointZ> positions) const noexcept
{
    if (positions.empty())
        return std::nullopt;

    // The middle of the two ends of the longest reach, which unlike the mean is not drawn to a ragged coast.
    const auto farthestFrom = [&](const WKSPointZ& from) {
        return *std::ranges::max_element(positions, {}, [&](const WKSPointZ& p) { return Length(p - from); });
    };
    const WKSPointZ end = farthestFrom(positions.front());
    const WKSPointZ middle = Normalized(end + farthestFrom(end));
    const double reach = Length(Normalized(farthestFrom(middle)) - middle);

    constexpr double Margin = 1.15;
    const Vertex target = ToGeographic(middle);
    Placement place = m_place;
    place.longitude = target.x;
    place.latitude = target.y;
    // A reach of 0.1 radii gives 0.1 * 1.15 / tan(15 degrees), about 0.43 radii, which fits the
    // reach into half the field of view with some room. The distance of a default placement is the
    // upper limit.
    place.distance = std::min(reach * Margin / std::tan(HalfFieldOfView) * GlobeRadius, Placement().distance);
    return place;
}

} // namespace zuvo::platform
