// Coordinate systems. They never change once made, and may be shared freely.
#pragma once

#include "platform/units.h"

struct Vertex
{
    double x = 0; // longitude in a geographic system
    double y = 0;
    double z = 0;
    double m = 0;
};

struct Spheroid
{
    double semiMajorAxis = 0; // metres
    double flattening = 0;

    constexpr double EccentricitySquared() const noexcept { return flattening * (2 - flattening); }
};

// Codes of the EPSG registry.
namespace Epsg
{
inline constexpr long Unknown = 0;
inline constexpr long WebMercator = 3857;
inline constexpr long Wgs84 = 4326;
inline constexpr long Metre = 9001;
inline constexpr long UtmNorth = 32600; // plus the zone
inline constexpr long UtmSouth = 32700; // plus the zone
} // namespace Epsg

inline constexpr CLSID CLSID_SpatialReferenceFactory = zuvo::ParseGuid("CEF2C57A-7372-4800-9660-91F51EEA3856");

ZUVO_INTERFACE(ILinearUnit, "12BFE384-1EE8-4AA7-A16C-9DE24CD71590");
struct ILinearUnit : IUnknown
{
    ZUVO_METHOD get_Meters(double* meters) noexcept = 0;
};

ZUVO_INTERFACE(ISpatialReference, "6CAD086E-875E-45FE-A403-6A198386068D");
struct ISpatialReference : IUnknown
{
    ZUVO_METHOD get_Name(BSTR* name) noexcept = 0;
    ZUVO_METHOD get_Code(long* epsg) noexcept = 0;
    ZUVO_METHOD get_Units(zuvoUnits* units) noexcept = 0;

    // Converts x and y in place. S_FALSE, with nothing changed, when the target is null or the same system, or when
    // either is unknown. A position that has no place in the target becomes NaN.
    ZUVO_METHOD ProjectVertices(ISpatialReference* target, long count, Vertex* vertices) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IGeographicSystem, ISpatialReference, "A8C8C738-88D7-4507-8447-F180122443B4");
struct IGeographicSystem : ISpatialReference
{
    ZUVO_METHOD get_Spheroid(Spheroid* spheroid) noexcept = 0;
};

ZUVO_DERIVED_INTERFACE(IProjectedSystem, ISpatialReference, "A4233AE4-066A-4BD0-9987-65AE9B2B8EA5");
struct IProjectedSystem : ISpatialReference
{
    ZUVO_METHOD get_GeographicSystem(IGeographicSystem** system) noexcept = 0;
    ZUVO_METHOD get_LinearUnit(ILinearUnit** unit) noexcept = 0;
};

// A code that it does not know gives E_INVALIDARG.
ZUVO_INTERFACE(ISpatialReferenceFactory, "F88D08B7-18BF-480F-89E1-5934313BECE7");
struct ISpatialReferenceFactory : IUnknown
{
    ZUVO_METHOD CreateSystem(long epsg, ISpatialReference** system) noexcept = 0;
    ZUVO_METHOD CreateLinearUnit(long epsg, ILinearUnit** unit) noexcept = 0;
};

namespace zuvo
{

inline ComPtr<ISpatialReference> MakeSystem(long epsg)
{
    return Require(Create<ISpatialReferenceFactory>(CLSID_SpatialReferenceFactory),
                   &ISpatialReferenceFactory::CreateSystem, epsg);
}

} // namespace zuvo
