#pragma once

#include "globe/world.h"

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
ComPtr<IHitSet> MakeHitSet(std::vector<Hit> hits);

// What one layer has under a pixel.
std::vector<Hit> HitsOn(ILayer* layer, const Camera& camera, POINT pixel, long tolerance, ITrackCancel* tracker);

} // namespace zuvo::platform
