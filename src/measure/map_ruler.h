#pragma once

#include "measure/measure_choices.h"
#include "platform/geodesy.h"

namespace zuvo
{

// How the lengths of one measurement are taken. It is settled at the first click, so that they all share one routine
// and one unit. Points and shapes are in the map's system.
class MapRuler
{
public:
    struct Setup
    {
        ComPtr<ISpatialReference> system; // may be null
        zuvoUnits mapUnits;
        zuvoUnits displayUnits;
        MeasureType type;
        bool angularUnit; // the user reads distances in degrees
    };

    explicit MapRuler(Setup setup);

    // Planar on a map whose place on the earth is not known, whatever was chosen.
    MeasureType Type() const noexcept { return m_setup.type; }
    GeodeticCurveType CurveType() const noexcept;
    ISpatialReference* System() const noexcept { return m_setup.system; }

    // Segments are geodesics: by choice, or because a plane length in degrees means nothing in a linear unit.
    bool IsGeodesic() const noexcept { return m_geodesic; }

    // Of every length that the ruler answers.
    zuvoUnits Units() const noexcept { return m_units; }

    // Lengths are taken along a curve on the spheroid rather than in the plane of the map.
    bool IsOnSpheroid() const noexcept { return m_geodesic || IsNonPlanarType(Type()); }

    // False for an empty point, and for one beside the earth when lengths are taken on the spheroid.
    bool Reaches(IPoint* point) const;

    // 0 when it cannot be measured.
    double SegmentLength(const Vertex& a, const Vertex& b) const;

    // Along the chosen curve; nothing when the platform cannot tell.
    std::optional<double> CurveLength(IGeometry* polyline) const;

private:
    void UpdateGeodesicFlag() noexcept;
    double PointDistance(const Vertex& a, const Vertex& b) const;
    std::optional<double> CurveLength(const Vertex& a, const Vertex& b) const;

    Setup m_setup;
    ComPtr<IGeographicSystem> m_geographic;
    ComPtr<ILinearUnit> m_curveUnit;
    zuvoUnits m_units;
    bool m_geodesic = false;
};

double PlanarDistance(const Vertex& a, const Vertex& b, zuvoUnits from, zuvoUnits to) noexcept;

void AppendMeasureTypeName(std::wstring& title, MeasureType type);

} // namespace zuvo
