#pragma once

#include "display/viewport.h"
#include "platform/vectors.h"

namespace zuvo::platform
{

inline constexpr double GlobeRadius = 6378137;

WKSPointZ ToGeocentric(const Vertex& geographic) noexcept;
Vertex ToGeographic(const WKSPointZ& geocentric) noexcept;

// With its height.
ComPtr<IPoint> PointOnGlobe(const WKSPointZ& geocentric);

// A perspective view of the sphere.
class Camera
{
public:
    struct Placement
    {
        double longitude = 10;
        double latitude = 25;
        double distance = 3.2 * GlobeRadius; // metres from the ground that it looks at
        double groundHeight = 0;
        SIZE viewport{640, 480};
    };

    // Brings the placement into range.
    explicit Camera(Placement placement) noexcept;

    const Placement& Place() const noexcept { return m_place; }
    const CameraPose& Pose() const noexcept { return m_pose; }
    double GroundRadius() const noexcept { return 1 + m_place.groundHeight / GlobeRadius; }

    Ray RayThrough(DevicePoint pixel) const noexcept;

    // Where the ray first meets the ground; nothing for the sky.
    std::optional<WKSPointZ> GroundOn(const Ray& ray) const noexcept;
    std::optional<WKSPointZ> GroundAt(POINT pixel) const noexcept;

    // As if the globe were of glass; nothing for a position behind the camera.
    std::optional<DevicePoint> Project(const WKSPointZ& position) const noexcept;

    // Nothing for a position behind the globe or the camera.
    std::optional<DevicePoint> ToWindow(const WKSPointZ& position) const noexcept;

    // What a pixel spans at that position, in degrees of the ground.
    double DegreesPerPixelAt(const WKSPointZ& position) const noexcept;

    // Holds all of the ground that can be seen. Its longitudes lie around the camera's, so may pass 180.
    Bounds VisibleGround() const noexcept;

    // Each keeps the ground under the mouse there as far as it can.
    Camera Panned(POINT from, POINT to) const noexcept;
    Camera Zoomed(POINT anchor, double factor) const noexcept;

    // Looks at the middle of the positions, from where all of them are in view; nothing for none.
    std::optional<Placement> Showing(std::span<const WKSPointZ> positions) const noexcept;

private:
    Camera Shifted(const Vertex& from, const Vertex& to) const noexcept;

    Placement m_place;
    CameraPose m_pose;
    WKSPointZ m_forward;
    WKSPointZ m_right;
    double m_focalLength; // pixels
};

} // namespace zuvo::platform
