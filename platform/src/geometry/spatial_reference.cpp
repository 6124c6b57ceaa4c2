#include "platform/spatial_reference.h"

#include "core/class_table.h"
#include "framework/text.h"
#include "geometry/projections.h"
#include "geometry/reprojection.h"

namespace zuvo::platform
{
namespace
{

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

Vertex ToDegrees(long code, const Vertex& position) noexcept
{
    if (const auto zone = ZoneOf(code))
        return FromUtm(*zone, position);
    return code == Epsg::WebMercator ? FromWebMercator(position) : position;
}

Vertex FromDegrees(long code, const Vertex& position) noexcept
{
    if (const auto zone = ZoneOf(code))
        return ToUtm(*zone, position);
    return code == Epsg::WebMercator ? ToWebMercator(position) : position;
}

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

    STDMETHODIMP ProjectVertices(ISpatialReference* target, long count, Vertex* vertices) noexcept override
    {
        if (count < 0 || (count > 0 && !vertices))
            return E_INVALIDARG;
        if (!NeedsProjection(this, target))
            return S_FALSE;
        const long targetCode = Get(target, &ISpatialReference::get_Code);
        if (targetCode != Epsg::Wgs84 && !IsProjected(targetCode))
            return E_INVALIDARG;

        for (Vertex& vertex : std::span(vertices, count))
            vertex = FromDegrees(targetCode, ToDegrees(m_code, vertex));
        return S_OK;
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

class ProjectedSystem final : public System<IProjectedSystem>
{
public:
    explicit ProjectedSystem(long code) : System(code, zuvoUnits::Meters, NameOf(code)) {}

    STDMETHODIMP get_GeographicSystem(IGeographicSystem** system) noexcept override
    {
        return Answer(system, [] { return Make<GeographicSystem>(); });
    }
    STDMETHODIMP get_LinearUnit(ILinearUnit** unit) noexcept override
    {
        return Answer(unit, [] { return Make<Metre>(); });
    }

private:
    static std::wstring NameOf(long code)
    {
        const auto zone = ZoneOf(code);
        return zone ? Format(L"WGS 1984 UTM Zone %ld%s", zone->number, zone->north ? L"N" : L"S")
                    : L"WGS 1984 Web Mercator";
    }
};

class SpatialReferenceFactory final : public ComObject<ISpatialReferenceFactory>
{
public:
    STDMETHODIMP CreateSystem(long epsg, ISpatialReference** system) noexcept override
    {
        return Answer(system, [&]() -> ComPtr<ISpatialReference> {
            if (epsg == Epsg::Unknown)
                return Make<System<IUnknownSystem>>(epsg, zuvoUnits::Unknown, L"Unknown");
            if (epsg == Epsg::Wgs84)
                return Make<GeographicSystem>();
            ThrowUnless(IsProjected(epsg), E_INVALIDARG);
            return Make<ProjectedSystem>(epsg);
        });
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
