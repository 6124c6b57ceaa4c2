#pragma once

#include "platform/globe_picking.h"

namespace zuvo
{

// One place in both its forms.
struct GlobeLocation
{
    Vertex geographic; // longitude, latitude, and altitude in metres
    WKSPointZ geocentric;
};

// Null without a viewer.
inline ComPtr<IGlobeCamera> CameraOf(ISceneViewer* viewer) noexcept
{
    return As<IGlobeCamera>(Get(viewer, &ISceneViewer::get_Camera));
}

} // namespace zuvo
