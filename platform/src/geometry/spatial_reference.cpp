/*
 * Implements the supported spatial references as COM objects and converts vertices between them.
 * The factory picks the class for a code or an azimuthal centre, and the systems it makes keep
 * their values unchanged for life. ProjectVertices builds one Projection for the source and one
 * for the target and takes the vertices through degrees in between, so a system needs rules to and
 * from degrees but none for its pairings with other systems.
 */
#include "platform/spatial_reference.h"

#include "core/class_table.h"
#include "framework/text.h"
#include "geometry/projections.h"
#include "geometry/reprojection.h"
#include "platform/azimuthal.h"

namespace zuvo::platform
{
namespace
{

// A UTM code is the base of its hemisphere plus the zone number, so UtmNorth + 33 gives zone 33
// north. The base itself is not a zone, nor is a code more than UtmZone::Count above it.
std::optional<UtmZone> ZoneOf(long code) noexcept
{
    for (const long first : {Epsg::UtmNorth, Epsg::UtmSouth})
        if (code > first && code <= first + UtmZone::Count)
            return UtmZone{code - first, first == Epsg::UtmNorth};
    return std::nullopt;
}

bool IsProjected(long code) noexcept
{
    return code == Epsg::WebMercator || ZoneOf(code);
}

// Between a system's coordinates and degrees. Throws E_INVALIDARG for a system that is not known here.
class Projection
{
public:
    explicit Projection(ISpatialReference* system)
        : m_code(Get(system, &ISpatialReference::get_Code)), m_zone(ZoneOf(m_code))
    {
        // The user-defined code does not tell where the projection is centred, so the system
        // object itself is asked.
        if (m_code == Epsg::UserDefined)
            m_center = Require(As<IAzimuthalSystem>(system), &IAzimuthalSystem::get_Center);
        else
            ThrowUnless(m_code == Epsg::Wgs84 || IsProjected(m_code), E_INVALIDARG);
    }

    // Without a zone or a centre the code is Web Mercator or WGS 1984, as the constructor lets
    // nothing else through. WGS 1984 positions are degrees already and pass unchanged.
    Vertex ToDegrees(const Vertex& position) const noexcept
    {
        if (m_zone)
            return FromUtm(*m_zone, position);
        if (m_center)
            return FromAzimuthal(*m_center, position);
        return m_code == Epsg::WebMercator ? FromWebMercator(position) : position;
    }

    Vertex FromDegrees(const Vertex& position) const noexcept
    {
        if (m_zone)
            return ToUtm(*m_zone, position);
        if (m_center)
            return ToAzimuthal(*m_center, position);
        return m_code == Epsg::WebMercator ? ToWebMercator(position) : position;
    }

private:
    // Declared ahead of m_zone, which the constructor derives from it; members are initialized in
    // the order of declaration.
    long m_code;
    std::optional<UtmZone> m_zone;
    std::optional<Vertex> m_center;
};

class Metre final : public ComObject<ILinearUnit>
{
public:
    STDMETHODIMP get_Meters(double* meters) noexcept override { return AnswerWith(meters, 1.0); }
};

template <class Interface> class System : public ComObject<Interface>
{
public:
    System(long code, zuvoUnits units, std::wstring name) : m_code(code), m_units(units), m_name(std::move(name)) {}

    STDMETHODIMP get_Name(BSTR* name) noexcept override { return AnswerWith(name, m_name); }
    STDMETHODIMP get_Code(long* epsg) noexcept override { return AnswerWith(epsg, m_code); }
    STDMETHODIMP get_Units(zuvoUnits* units) noexcept override { return AnswerWith(units, m_units); }

    // Overwrites the vertices in place. S_FALSE tells the caller that no projection was needed and
    // the vertices are as they were.
    STDMETHODIMP ProjectVertices(ISpatialReference* target, long count, Vertex* vertices) noexcept override
    {
        if (count < 0 || (count > 0 && !vertices))
            return E_INVALIDARG;
        if (!NeedsProjection(this, target))
            return S_FALSE;
        return Guard([&] {
            // Both are built before the first vertex changes, so a system that is not known fails
            // with the vertices untouched.
            const Projection from(this);
            const Projection to(target);
            for (Vertex& vertex : std::span(vertices, count))
                vertex = to.FromDegrees(from.ToDegrees(vertex));
        });
    }

private:
    const long m_code;
    const zuvoUnits m_units;
    const std::wstring m_name;
};

class GeographicSystem final : public System<IGeographicSystem>
{
public:
    GeographicSystem() : System(Epsg::Wgs84, zuvoUnits::DecimalDegrees, L"WGS 1984") {}

    STDMETHODIMP get_Spheroid(Spheroid* spheroid) noexcept override { return AnswerWith(spheroid, Wgs84); }
};

// Base of the systems measured in metres. They share WGS 1984 as their geographic system, and a
// new object is made for each request, so callers must not compare these by pointer.
template <class Interface> class MetricSystem : public System<Interface>
{
public:
    MetricSystem(long code, std::wstring name) : System<Interface>(code, zuvoUnits::Meters, std::move(name)) {}

    STDMETHODIMP get_GeographicSystem(IGeographicSystem** system) noexcept override
    {
        return Answer(system, [] { return Make<GeographicSystem>(); });
    }
    STDMETHODIMP get_LinearUnit(ILinearUnit** unit) noexcept override
    {
        return Answer(unit, [] { return Make<Metre>(); });
    }
};

// Has the same code and name whatever its centre, so two of these can differ although get_Code
// agrees.
class AzimuthalSystem final : public MetricSystem<IAzimuthalSystem>
{
public:
    explicit AzimuthalSystem(const Vertex& center) : MetricSystem(Epsg::UserDefined, L"Azimuthal"), m_center(center) {}

    STDMETHODIMP get_Center(Vertex* degrees) noexcept override { return AnswerWith(degrees, m_center); }

private:
    const Vertex m_center;
};

class ProjectedSystem final : public MetricSystem<IProjectedSystem>
{
public:
    explicit ProjectedSystem(long code) : MetricSystem(code, NameOf(code)) {}

private:
    // Static because it runs before the base is constructed. The factory lets through UTM zones
    // and Web Mercator, so a code without a zone is Web Mercator; UtmSouth + 33 becomes "WGS 1984
    // UTM Zone 33S".
    static std::wstring NameOf(long code)
    {
        const auto zone = ZoneOf(code);
        return zone ? Format(L"WGS 1984 UTM Zone %ld%s", zone->number, zone->north ? L"N" : L"S")
                    : L"WGS 1984 Web Mercator";
    }
};

class SpatialReferenceFactory final : public ComObject<ISpatialReferenceFactory, IAzimuthalFactory>
{
public:
    STDMETHODIMP CreateSystem(long epsg, ISpatialReference** system) noexcept override
    {
        return Answer(system, [&]() -> ComPtr<ISpatialReference> {
            // An unknown system can be created and asked for its properties, but Projection turns
            // its code down.
            if (epsg == Epsg::Unknown)
                return Make<System<ISpatialReference>>(epsg, zuvoUnits::Unknown, L"Unknown");
            if (epsg == Epsg::Wgs84)
                return Make<GeographicSystem>();
            ThrowUnless(IsProjected(epsg), E_INVALIDARG);
            return Make<ProjectedSystem>(epsg);
        });
    }

    STDMETHODIMP CreateAzimuthal(double longitude, double latitude, IAzimuthalSystem** system) noexcept override
    {
        return Answer(system, [&] { return Make<AzimuthalSystem>(Vertex{longitude, latitude}); });
    }

    STDMETHODIMP CreateLinearUnit(long epsg, ILinearUnit** unit) noexcept override
    {
        return Answer(unit, [&] {
            ThrowUnless(epsg == Epsg::Metre, E_INVALIDARG);
            return Make<Metre>();
        });
    }
};

const PlatformClass factoryClass(CLSID_SpatialReferenceFactory, CreateInstanceOf<SpatialReferenceFactory>);

} // namespace
} // namespace zuvo::platform
