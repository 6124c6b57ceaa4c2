#include "measure/stored_units.h"
#include "measure/toolbar_holder.h"
#include "module/module.h"

#include <algorithm>

namespace zuvo
{
namespace
{

template <class Unit> struct UnitItem
{
    UINT command;
    Unit unit;
};

constexpr UnitItem<long> DistanceItems[] = {
    {ID_DISTANCE_KILOMETERS, DistanceUnitOf(zuvoUnits::Kilometers)},
    {ID_DISTANCE_METERS, DistanceUnitOf(zuvoUnits::Meters)},
    {ID_DISTANCE_DECIMETERS, DistanceUnitOf(zuvoUnits::Decimeters)},
    {ID_DISTANCE_CENTIMETERS, DistanceUnitOf(zuvoUnits::Centimeters)},
    {ID_DISTANCE_MILLIMETERS, DistanceUnitOf(zuvoUnits::Millimeters)},
    {ID_DISTANCE_MILES, DistanceUnitOf(zuvoUnits::Miles)},
    {ID_DISTANCE_NAUTICAL_MILES, DistanceUnitOf(zuvoUnits::NauticalMiles)},
    {ID_DISTANCE_YARDS, DistanceUnitOf(zuvoUnits::Yards)},
    {ID_DISTANCE_FEET, DistanceUnitOf(zuvoUnits::Feet)},
    {ID_DISTANCE_INCHES, DistanceUnitOf(zuvoUnits::Inches)},
    {ID_DISTANCE_DECIMAL_DEGREES, DistanceUnitOf(zuvoUnits::DecimalDegrees)},
    {ID_DISTANCE_DEGREES_MINUTES_SECONDS, LocationFormat::DegreesMinutesSeconds},
};

constexpr UnitItem<zuvoAreaUnits> AreaItems[] = {
    {ID_AREA_KILOMETERS, zuvoAreaUnits::SquareKilometers},
    {ID_AREA_HECTARES, zuvoAreaUnits::Hectares},
    {ID_AREA_METERS, zuvoAreaUnits::SquareMeters},
    {ID_AREA_ARES, zuvoAreaUnits::Ares},
    {ID_AREA_MILES, zuvoAreaUnits::SquareMiles},
    {ID_AREA_ACRES, zuvoAreaUnits::Acres},
    {ID_AREA_FEET, zuvoAreaUnits::SquareFeet},
    {ID_AREA_YARDS, zuvoAreaUnits::SquareYards},
};

constexpr MeasureType Types[] = {MeasureType::Planar, MeasureType::Geodesic, MeasureType::Loxodrome,
                                 MeasureType::GreatElliptic};

UniqueMenu LoadMenuBar(UINT id)
{
    UniqueMenu bar(LoadMenuW(ResourceInstance(), MAKEINTRESOURCEW(id)));
    ThrowUnless(bar);
    return bar;
}

void SetItemState(HMENU menu, UINT command, bool enabled, bool checked) noexcept
{
    EnableMenuItem(menu, command, enabled ? MF_ENABLED : MF_GRAYED);
    CheckMenuItem(menu, command, checked ? MF_CHECKED : MF_UNCHECKED);
}

} // namespace

void CToolBarHolder::ShowUnitsMenu()
{
    const UniqueMenu bar = LoadMenuBar(IDR_MEASURE_UNITS);
    const HMENU menu = GetSubMenu(bar, 0);

    // A globe or scene has no focus map, and its measures always have a unit.
    const bool convertible =
        m_distanceUnit != DistanceUnitOf(zuvoUnits::Unknown) && (m_is3D || m_mapUnits != zuvoUnits::Unknown);
    const bool allowsAreas = AllowsAreas(m_mapUnits);
    for (const auto& [command, unit] : DistanceItems)
        SetItemState(menu, command, convertible && (m_angularUnitsAllowed || !IsAngularUnit(unit)),
                     unit == m_distanceUnit);
    for (const auto& [command, unit] : AreaItems)
        SetItemState(menu, command, convertible && allowsAreas, allowsAreas && unit == m_areaUnit);

    const UINT chosen = TrackMenu(menu, MeasureButton::Units);
    const auto distance = std::ranges::find(DistanceItems, chosen, &UnitItem<long>::command);
    const auto area = std::ranges::find(AreaItems, chosen, &UnitItem<zuvoAreaUnits>::command);
    if (distance != std::end(DistanceItems))
    {
        m_distanceUnit = distance->unit;
        StoredDistanceUnit.Write(m_distanceUnit);
    }
    else if (area != std::end(AreaItems))
    {
        m_areaUnit = area->unit;
        StoredAreaUnit.Write(static_cast<long>(m_areaUnit));
    }
    else
        return;
    Notify(ToolbarNotice::UnitsChosen);
}

void CToolBarHolder::ShowMeasureTypeMenu()
{
    const UniqueMenu bar = LoadMenuBar(IDR_MEASURE_TYPE);
    const HMENU menu = GetSubMenu(bar, 0);

    const bool allowsPlanar = IsAreaMode() || !m_angularUnitsAllowed;
    const bool allowsCurves = !IsAreaMode();
    if (!allowsCurves)
        m_type = MeasureType::Planar;
    else if (!allowsPlanar && m_type == MeasureType::Planar)
        m_type = MeasureType::Geodesic;
    for (const MeasureType type : Types)
        SetItemState(menu, static_cast<UINT>(type),
                     !m_measuring && (IsNonPlanarType(type) ? allowsCurves : allowsPlanar), type == m_type);

    const auto chosen = static_cast<MeasureType>(TrackMenu(menu, MeasureButton::Type));
    if (std::ranges::find(Types, chosen) != std::end(Types))
    {
        m_type = chosen;
        ReportToolChange();
    }
}

UINT CToolBarHolder::TrackMenu(HMENU menu, MeasureButton below) const noexcept
{
    RECT button{};
    Send(m_toolbar, TB_GETRECT, below, &button);
    POINT corner{button.left, button.bottom};
    ClientToScreen(Handle(), &corner);

    // After a quick click the button's tip is still due, and under Wine it would come up over the menu.
    Subclass tips;
    tips.Attach(reinterpret_cast<HWND>(Send(m_toolbar, TB_GETTOOLTIPS)),
                [](const Message& message) { return message.id == WM_TIMER ? Reply(0) : Unhandled; });

    const Lifetime::Watch alive(ObjectLifetime());
    const UINT chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, ClampToMonitorWorkArea(corner.x, corner.y),
                                       corner.y, 0, Handle(), nullptr);
    return alive ? chosen : 0;
}

} // namespace zuvo
