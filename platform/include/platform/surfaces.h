// Where a pixel meets the ground or what stands on it, on a globe and in a plain scene.
#pragma once

#include "platform/globe_picking.h"

// Answered by the camera of a globe.
ZUVO_INTERFACE(ISurfaceConversion, "2FCEB962-64FA-49FC-9245-C44DE9F58385");
struct ISurfaceConversion : IUnknown
{
    // The ground, or a solid in front of it. S_FALSE for a pixel whose line of sight misses the globe.
    ZUVO_METHOD WindowToGeocentric(long x, long y, WKSPointZ* geocentric) noexcept = 0;
};

// Answered by a globe display.
ZUVO_INTERFACE(ISolidLocator, "639CCFCE-33F5-474B-B3A8-FE9F4D0E971A");
struct ISolidLocator : IUnknown
{
    // The nearest point of a solid, also against the sky, with its height in kilometres; null for none.
    ZUVO_METHOD Locate(ISceneViewer* viewer, long x, long y, IPoint** point) noexcept = 0;
};

// Answered by a globe.
ZUVO_INTERFACE(IGlobeUnits, "FC741DC5-8B20-47A4-AFDF-CB1512BC8F48");
struct IGlobeUnits : IUnknown
{
    // In which to tell lengths on it.
    ZUVO_METHOD get_LinearUnit(zuvoUnits* unit) noexcept = 0;
};

// Answered by a globe display and by a scene graph.
ZUVO_INTERFACE(IDisplayGraph, "7AA84B73-48B1-45E7-99D7-1941DB4D89EA");
struct IDisplayGraph : IUnknown
{
    // Flashes the feature. S_FALSE when it has nothing to show.
    ZUVO_METHOD PointOut(ILayer* layer, IFeature* feature) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IDepthHitSet, IHitSet, "1104AB42-AA20-43B0-99CF-900F7544FC7B");
struct IDepthHitSet : IHitSet
{
    // Drops the hits that are more than `factor` times as far away as the nearest.
    ZUVO_METHOD KeepWithin(double factor) noexcept = 0;
};

ZUVO_INTERFACE(ISceneGraph, "DB0715B3-5104-4A1A-9A8A-DA0E13E00402");
struct ISceneGraph : IUnknown
{
    ZUVO_METHOD get_Viewer(ISceneViewer** viewer) noexcept = 0;

    // Everything that the scene shows within a few pixels, with points in the scene's system. S_FALSE and null for
    // nothing.
    ZUVO_METHOD Pick(ISceneViewer* viewer, long x, long y, IDepthHitSet** hits) noexcept = 0;
};

// A scene that is a piece of the earth in a coordinate system of its own. It has a graph where a globe has a display.
ZUVO_DERIVED_INTERFACE(IPlainScene, IScene, "1F99691D-3132-44D4-B583-C17D0C495C6A");
struct IPlainScene : IScene
{
    ZUVO_METHOD get_Graph(ISceneGraph** graph) noexcept = 0;
};
