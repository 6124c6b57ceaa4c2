// New points that stand for a shape, in its plane and its system. An empty shape gives an empty point.
#pragma once

#include "platform/geometry.h"

// The centre of gravity, less the holes; the centre of the bounds for a polygon without area.
ZUVO_PLATFORM_API HRESULT GetCentroid(IPolygon* polygon, IPoint** centroid) noexcept;

// At a share of the length, counted through all paths. It stops at the line's ends.
ZUVO_PLATFORM_API HRESULT GetPointAlong(IVertexGeometry* polyline, double share, IPoint** point) noexcept;
