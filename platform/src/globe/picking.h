#pragma once

#include "globe/world.h"
#include "platform/surfaces.h"

#include <optional>
#include <vector>

namespace zuvo::platform
{

struct Hit
{
    ComPtr<IPoint> point;
    ComPtr<ILayer> layer;
    ComPtr<IUnknown> object;
    double distance = 0;
    bool isLayersResult = false;
};

// Sorts the hits by their distance; equal ones keep their order.
ComPtr<IDepthHitSet> MakeHitSet(std::vector<Hit> hits);

// What one layer has under a pixel.
std::vector<Hit> HitsOn(ILayer* layer, const Camera& camera, POINT pixel, long tolerance, ITrackCancel* tracker);

// Where the line of sight through a pixel first meets a solid that the world shows.
std::optional<WKSPointZ> NearestSolidAt(const World& world, POINT pixel);

} // namespace zuvo::platform
