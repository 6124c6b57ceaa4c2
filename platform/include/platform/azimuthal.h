// The azimuthal equidistant projection of WGS 1984, in metres: true to scale around its centre.
#pragma once

#include "platform/spatial_reference.h"

namespace Epsg
{
inline constexpr long UserDefined = 32767; // the code of every azimuthal system, whatever its centre
} // namespace Epsg

ZUVO_DERIVED_INTERFACE(IAzimuthalSystem, IProjectedSystem, "D74E3578-963A-4376-A47C-5A3F2BB14C22");
struct IAzimuthalSystem : IProjectedSystem
{
    ZUVO_METHOD get_Center(Vertex* degrees) noexcept = 0;
};

// Answered by the spatial reference factory.
ZUVO_INTERFACE(IAzimuthalFactory, "215ED5A3-1812-4697-B4BE-9771E43D7895");
struct IAzimuthalFactory : IUnknown
{
    // Around a centre that is not on the earth, no position has a place.
    ZUVO_METHOD CreateAzimuthal(double longitude, double latitude, IAzimuthalSystem** system) noexcept = 0;
};
