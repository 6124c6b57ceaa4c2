/*
 * Keeps the state of the Measure toolbar (mode, units, measure type and whether totals show) and
 * carries out its commands. SetHook adapts that state to the host's map: it settles the units
 * first, then decides whether areas can be measured. Mode changes run through SetMode, which
 * presses the right button and hands the tool to the host. Results leave in two ways, as
 * WM_COMMAND notices to the parent window and as calls to m_callback.
 */
#include "measure/toolbar_holder.h"

#include "measure/stored_units.h"
#include "module/module.h"

#include <algorithm>

namespace zuvo
{
namespace
{

// Exactly one of these is the current mode; OnCommand treats the remaining buttons as actions.
constexpr MeasureButton Modes[] = {MeasureButton::Ground, MeasureButton::Line, MeasureButton::Height,
                                   MeasureButton::Area, MeasureButton::Feature};

} // namespace

CToolBarHolder::CToolBarHolder() noexcept
    : m_distanceUnit(StoredDistanceUnit.Read()), m_areaUnit(static_cast<zuvoAreaUnits>(StoredAreaUnit.Read()))
{
}

void CToolBarHolder::SetHook(const CHookHelper& hook)
{
    m_hook = hook;
    const auto map = m_hook.FocusMap();
    m_mapUnits = InitUnitsFromMap(map);
    const bool allowsAreas = AllowsAreas(m_mapUnits);

    const Coordinates coordinates{m_mapUnits, Get(Get(map, &IMap::get_SpatialReference), &ISpatialReference::get_Code)};
    // The measure type falls back to its default only when the units or the spatial reference
    // differ from last time, so the user's choice survives a hook to the same coordinates.
    if (std::exchange(m_coordinates, coordinates) != coordinates)
        m_type = allowsAreas ? MeasureType::Planar : MeasureType::Geodesic;

    EnableAreaButton(allowsAreas);
    // A mode that the new map can't serve gives way to Line, which also activates the tool again.
    if (!allowsAreas && IsAreaMode())
        SetLineMode(true);
}

// Brings the chosen units in line with the map and answers the map's own. Without a map the choice
// stays untouched.
zuvoUnits CToolBarHolder::InitUnitsFromMap(IMap* map)
{
    if (!map)
        return zuvoUnits::Unknown;
    const zuvoUnits mapUnits = Get(map, &IMap::get_MapUnits);
    m_angularUnitsAllowed = Is<IGeographicSystem>(Get(map, &IMap::get_SpatialReference));
    if (mapUnits == zuvoUnits::Unknown)
    {
        // Not written to the registry, so the user's stored choice outlasts a map without units.
        m_distanceUnit = DistanceUnitOf(zuvoUnits::Unknown);
        m_areaUnit = zuvoAreaUnits::Unknown;
        return mapUnits;
    }

    const long before = m_distanceUnit;
    if (m_distanceUnit == DistanceUnitOf(zuvoUnits::Unknown))
        m_distanceUnit = DistanceUnitOf(ValidUnitsOrZero(mapUnits));
    // Degrees chosen on a geographic map turn into metres on a projected one.
    if (!m_angularUnitsAllowed && IsAngularUnit(m_distanceUnit))
        m_distanceUnit = DistanceUnitOf(zuvoUnits::Meters);
    if (m_distanceUnit != before)
        StoredDistanceUnit.Write(m_distanceUnit);

    // Comes after the distance unit is settled, because the area unit is derived from it.
    if (m_areaUnit == zuvoAreaUnits::Unknown)
    {
        m_areaUnit = GetMatchingAreaUnit(NormalizeLinearUnit(m_distanceUnit));
        StoredAreaUnit.Write(static_cast<long>(m_areaUnit));
    }
    return mapUnits;
}

void CToolBarHolder::ActivateTool() const noexcept
{
    if (m_tool)
        CHookHelper(m_hook).putref_CurrentTool(m_tool); // a copy, for the host may answer by giving us another hook
}

void CToolBarHolder::SetLineMode(bool on) noexcept
{
    // Leaving line mode leads to Area where the map allows it, and otherwise to Feature.
    const MeasureButton instead = AllowsAreas(m_mapUnits) ? MeasureButton::Area : MeasureButton::Feature;
    SetMode(on ? MeasureButton::Line : instead);
}

void CToolBarHolder::SetMode(MeasureButton mode) noexcept
{
    m_mode = mode;
    // Areas are measured in the plane only, so any other type is dropped on entering the mode.
    if (IsAreaMode())
        m_type = MeasureType::Planar;
    SyncToolbarButtons();
    ActivateTool();
}

void CToolBarHolder::SetShowTotal(bool on) noexcept
{
    m_showTotal = on;
    SyncToolbarButtons();
    if (!on)
        Notify(ToolbarNotice::ShowTotalOff);
}

void CToolBarHolder::SetDistanceUnit(long unit) noexcept
{
    // An angular unit is ignored without notice unless the map is geographic.
    if (m_angularUnitsAllowed || !IsAngularUnit(unit))
        m_distanceUnit = unit;
}

void CToolBarHolder::RefreshAreaButton() const
{
    EnableAreaButton(Get(m_hook.FocusMap(), &IMap::get_MapUnits) != zuvoUnits::DecimalDegrees);
}

void CToolBarHolder::EnableAreaButton(bool enabled) const noexcept
{
    // TB_SETSTATE replaces the whole state, and without TBSTATE_ENABLED the button takes no
    // clicks.
    Send(m_toolbar, TB_SETSTATE, MeasureButton::Area, enabled ? TBSTATE_ENABLED : TBSTATE_INDETERMINATE);
    SyncToolbarButtons(); // the new state has released the button
}

void CToolBarHolder::SyncToolbarButtons() const noexcept
{
    // The buttons are not a group to the control, so each of the others has to be released
    // explicitly. Modes without a button on this toolbar are not affected.
    for (const MeasureButton mode : Modes)
        Send(m_toolbar, TB_PRESSBUTTON, mode, mode == m_mode);
    Send(m_toolbar, TB_PRESSBUTTON, MeasureButton::ShowTotal, m_showTotal);
}

void CToolBarHolder::Notify(ToolbarNotice notice) const noexcept
{
    // Shaped like a control's notification: the notice in the high word, 0 as the identifier, and
    // this window as the sender.
    Send(GetParent(Handle()), WM_COMMAND, MAKEWPARAM(0, notice), Handle());
}

void CToolBarHolder::ReportToolChange() const
{
    if (m_callback)
        m_callback->ToolChanged();
}

Reply CToolBarHolder::ProcessWindowMessage(const Message& message)
{
    // Not through the class brush, which the windows of all hosts in the process would share.
    if (message.id == WM_ERASEBKGND)
    {
        const RECT client = ClientRect(Handle());
        FillRect(reinterpret_cast<HDC>(message.wParam), &client, m_colors.BackgroundBrush());
        return TRUE;
    }
    const Reply color = m_colors.OnCtlColor(message);
    return color ? color : Window::ProcessWindowMessage(message);
}

Reply CToolBarHolder::OnCommand(int id, UINT)
{
    // The map's units may have changed since SetHook.
    m_mapUnits = Get(m_hook.FocusMap(), &IMap::get_MapUnits);
    const auto button = static_cast<MeasureButton>(id);
    if (std::ranges::find(Modes, button) != std::end(Modes))
    {
        // Activating the tool calls into the host, which may let go of this object; the members
        // may be touched afterwards only if it is still alive.
        const Lifetime::Watch alive(ObjectLifetime());
        SetMode(button);
        if (alive)
            ReportToolChange();
    }
    else if (button == MeasureButton::ShowTotal)
    {
        // Toggled first, so that the callback receives the new state.
        SetShowTotal(!m_showTotal);
        if (m_callback)
            m_callback->Add(m_showTotal);
    }
    else if (button == MeasureButton::Units)
        ShowUnitsMenu();
    else if (button == MeasureButton::Type)
        ShowMeasureTypeMenu();
    else if (button == MeasureButton::Clear)
        Notify(ToolbarNotice::Clear);
    return 0;
}

Reply CToolBarHolder::OnNotify(NMHDR& notification)
{
    if (notification.code != TTN_GETDISPINFOW)
        return Unhandled;
    OnGetTooltip(reinterpret_cast<NMTTDISPINFOW&>(notification));
    return 0;
}

void CToolBarHolder::OnGetTooltip(NMTTDISPINFOW& request) const noexcept
{
    // With this flag idFrom is a window handle and not a command.
    if (request.uFlags & TTF_IDISHWND)
        return;
    const UINT tooltip = TooltipOf(static_cast<MeasureButton>(request.hdr.idFrom), m_is3D);
    // The flag makes the tooltip control keep the text instead of asking again. It is set only
    // when a string was loaded.
    if (tooltip != 0 && LoadStringW(ResourceInstance(), tooltip, request.szText, std::size(request.szText)) > 0)
        request.uFlags |= TTF_DI_SETITEM;
}

// In a host with an application object the application's own command of that class is used, and
// `tool` does not serve as a fallback there.
IUnknown* ToolToActivate(const CHookHelper& hook, REFCLSID toolClass, IUnknown* tool)
{
    const auto application = Get(hook, &CHookHelper::get_AppHookHelperAdminObject);
    return application ? Get(application, &IAppHookHelperAdmin::FindCommand, MakeUid(toolClass)).Get() : tool;
}

} // namespace zuvo
