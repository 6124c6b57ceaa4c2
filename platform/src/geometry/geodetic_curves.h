#pragma once

#include "geometry/planar.h"
#include "platform/geodesy.h"

namespace zuvo::platform
{

// Reads the paths of one coordinate system as chains of curves on its spheroid. Throws E_FAIL for a system that is not
// known and for a vertex that is not on the earth.
class GeodeticCurves
{
public:
    GeodeticCurves(ISpatialReference* system, GeodeticCurveType type);

    double MetersAlong(const Path& path) const;
    std::vector<Path> Densified(const Path& path) const;

private:
    Path InDegrees(Path path) const;

    ComPtr<ISpatialReference> m_system;
    ComPtr<IGeographicSystem> m_geographic;
    Spheroid m_spheroid;
    GeodeticCurveType m_type;
};

} // namespace zuvo::platform
