// Lengths and curves on the spheroid. Positions are longitude (x) and latitude (y); azimuths run clockwise from north.
// All angles are in degrees.
#pragma once

#include "platform/geometry.h"

enum class GeodeticCurveType : long
{
    Geodesic = 0,
    Loxodrome = 1,
    GreatElliptic = 2,
};

// Offered by polylines. Each edge stands for the curve between its ends that goes the short way round. E_FAIL when the
// polyline's system is not known, or a vertex is not on the earth.
ZUVO_INTERFACE(IGeodeticCurve, "3F40D8CC-3220-45E1-BB9B-95014FE1CA67");
struct IGeodeticCurve : IUnknown
{
    ZUVO_METHOD get_GeodeticLength(GeodeticCurveType type, ILinearUnit* unit, double* length) noexcept = 0;

    // A new polyline in the same system whose short edges follow the curves, for drawing. It falls into parts at the
    // antimeridian and where it leaves the system's range.
    ZUVO_METHOD Densify(GeodeticCurveType type, IGeometry** curve) noexcept = 0;
};

// The azimuths are the headings at either end, and may be null. Everything is 0 without a spheroid, or when a position
// is not on it.
ZUVO_PLATFORM_API double GeodesicDistance(double x1, double y1, double x2, double y2, zuvoUnits unit,
                                          double* startAzimuth, double* endAzimuth, double semiMajorAxis,
                                          double eccentricitySquared) noexcept;

// In the plane, between coordinates in one unit, expressed in another.
ZUVO_PLATFORM_API double Distance(double x1, double y1, double x2, double y2, zuvoUnits from, zuvoUnits to) noexcept;
