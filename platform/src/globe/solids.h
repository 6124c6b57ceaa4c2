// Multipatch features, which stand on the ground instead of being draped on it.
#pragma once

#include "globe/camera.h"
#include "platform/layers.h"

namespace zuvo::platform
{

struct Face
{
    ComPtr<IFeature> feature;
    std::vector<WKSPointZ> corners; // geocentric
};

bool HasSolids(ILayer* layer);

// The faces of the layer's features that stand where the camera looks.
std::vector<Face> FacesInView(ILayer* layer, const Camera& camera);

// How far along the ray it passes through the face.
std::optional<double> DistanceTo(const Face& face, const Ray& ray) noexcept;

// The far ones first, so that the near ones cover them.
void DrawFaces(std::vector<Face> faces, const Camera& camera, HDC dc);

// The features of a layer in an area of longitudes and latitudes, which may reach beyond the antimeridian.
std::vector<ComPtr<IFeature>> FeaturesIn(IFeatureLayerInfo* layer, const Bounds& area, ITrackCancel* tracker);

// The parts of a shape of any system, standing on the ground.
std::vector<std::vector<WKSPointZ>> PartsInSpace(IGeometry* shape, double groundHeight);

} // namespace zuvo::platform
