// Between the pixels of a globe's viewer and what lies on the globe.
#pragma once

#include "platform/globe.h"

// Geocentric positions are in radii of the globe: z points at the north pole, x at longitude 0.
struct WKSPointZ
{
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const WKSPointZ&) const = default;
};

struct Ray
{
    WKSPointZ origin;
    WKSPointZ direction; // of length 1
};

struct CameraPose
{
    WKSPointZ observer;
    WKSPointZ target;
    WKSPointZ up;
};

ZUVO_DERIVED_INTERFACE(IGlobeCamera, ICamera, "00593842-4076-43E4-A914-98647951603D");
struct IGlobeCamera : ICamera
{
    ZUVO_METHOD get_Pose(CameraPose* pose) noexcept = 0;

    // From that many metres away. North is up, and close to the ground the camera tilts towards the horizon.
    ZUVO_METHOD LookAt(double longitude, double latitude, double distance) noexcept = 0;

    ZUVO_METHOD ToGeocentric(Vertex geographic, WKSPointZ* geocentric) noexcept = 0;
    ZUVO_METHOD ToGeographic(WKSPointZ geocentric, Vertex* geographic) noexcept = 0;
    ZUVO_METHOD get_Ray(long x, long y, Ray* ray) noexcept = 0;

    // S_FALSE for a position that the globe hides or that lies behind the camera.
    ZUVO_METHOD ToWindow(WKSPointZ geocentric, POINT* pixel) noexcept = 0;
};

// Answered by a globe display.
ZUVO_INTERFACE(IGlobeGround, "65E08C73-3364-4559-9130-C383F07B2D8F");
struct IGlobeGround : IUnknown
{
    // Of the sphere at height 0, in metres.
    ZUVO_METHOD get_Radius(double* radius) noexcept = 0;

    // Makes it the elevation layer: while it is visible, the ground lies at that height.
    ZUVO_METHOD SetElevation(ILayer* layer, double metres) noexcept = 0;

    // S_FALSE for the sky.
    ZUVO_METHOD get_GroundPoint(long x, long y, WKSPointZ* geocentric) noexcept = 0;
};

ZUVO_INTERFACE(IHit, "392B9EC9-3836-4500-B319-66098F19CA97");
struct IHit : IUnknown
{
    ZUVO_METHOD get_Point(IPoint** point) noexcept = 0;

    // The layer.
    ZUVO_METHOD get_Owner(IUnknown** owner) noexcept = 0;

    // A feature; what a layer of someone else's identifies there; or null on a raster.
    ZUVO_METHOD get_Object(IUnknown** object) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IHitDetails, IHit, "328679C2-1B69-42AA-BAD0-CEB10CCEB7C1");
struct IHitDetails : IHit
{
    // 1 when the object is a layer's own identify result, else 0.
    ZUVO_METHOD get_ResultCount(long* count) noexcept = 0;

    // From the observer. On a globe it is in radii, where a tenth of it, as degrees, is about three pixels.
    ZUVO_METHOD get_Distance(double* distance) noexcept = 0;
};

ZUVO_INTERFACE(IHitSet, "E141B4CC-69EE-4462-8029-1267B51C986F");
struct IHitSet : IUnknown
{
    // The nearest first; on the ground, from the top layer down.
    ZUVO_METHOD get_Hits(IArray** hits) noexcept = 0;

    // A ray passes through several faces of one solid; this keeps the nearest hit of each object.
    ZUVO_METHOD KeepOnePerObject() noexcept = 0;
};

// Answered by a globe display.
ZUVO_INTERFACE(IGlobePicker, "20909E1C-CFB5-4B38-BEB8-232F3A516150");
struct IGlobePicker : IUnknown
{
    // What lies within the tolerance, in pixels, of a pixel, on the near side of the globe. Only those layers count
    // that the enumeration gives and the globe shows, or with `topMostOnly` the first of them that is hit. The tracker
    // may be null.
    ZUVO_METHOD Pick(ISceneViewer* viewer, long x, long y, long tolerance, IEnumLayer* layers, VARIANT_BOOL topMostOnly,
                     ITrackCancel* tracker, IHitSet** hits) noexcept = 0;

    // The display does not repaint between these two. Calls nest.
    ZUVO_METHOD BeginHold() noexcept = 0;
    ZUVO_METHOD EndHold() noexcept = 0;
};
