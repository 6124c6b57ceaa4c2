/*
 * Shows the identified location in the units the user chose. SetLocation projects a copy of the
 * point into the map's system, and UpdateLocationText writes it out in m_displayUnits. The map's
 * own units are kept apart in m_mapUnits, so that the units menu can mark both.
 */
#include "common/helpers.h"
#include "identify/identify_info.h"
#include "identify/location_text.h"
#include "platform/unit_converter.h"
#include "resources/identify_ids.h"

namespace zuvo
{
namespace
{

// Positions of the two submenus in the units menu resource.
constexpr int MapUnitsPopup = 0;
constexpr int GlobeUnitsPopup = 1;

} // namespace

// A feature's point is in the system of its data, which need not be the map's.
void CIdentifyInfo::SetLocation(IPoint* point)
{
    const ComPtr<IBasicMap> map =
        m_hook.IsGlobe() ? As<IBasicMap>(Get(m_hook, &CHookHelper::get_Scene)) : ComPtr<IBasicMap>(m_hook.FocusMap());
    // Project changes the point in place, so it works on a clone and the caller's point stays as
    // it was.
    m_location = As<IPoint>(Get(point, &IGeometry::Clone));
    if (m_location)
        m_location->Project(Get(map, &IBasicMap::get_SpatialReference));
    UpdateLocationText();
}

// The user's choice outlasts a change of the map, unless the new map has no units.
void CIdentifyInfo::SetMapUnits(long units)
{
    m_mapUnits = units;
    // Goes on only if exactly one of the two is zero. With 3 displayed, a map in 5 leaves 3; a map
    // without units sets 0 and disables the button; a later map in 5 then sets 5.
    if ((units == 0) == (m_displayUnits == 0))
        return;
    m_displayUnits = units;
    EnableUnitsButton();
    UpdateLocationText();
}

void CIdentifyInfo::UpdateLocationText() const
{
    HWND edit = Item(IDC_INFO_LOCATION);
    if (!edit)
        return;
    if (ZUVOLocale::IsRightToLeftUI())
    {
        // Read from the right, the marks of degrees, minutes and seconds would change places.
        constexpr DWORD RightToLeft = WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT;
        const bool leftToRight = m_displayUnits == LocationFormat::DegreesMinutesSeconds;
        // The flags are removed first and added back for all other formats, so leaving degrees,
        // minutes and seconds restores the reading direction.
        ModifyStyle(edit, RightToLeft, leftToRight ? 0 : RightToLeft, GWL_EXSTYLE);
    }
    const std::wstring text = m_hook.IsGlobe() ? GlobeLocationText(m_location, m_displayUnits)
                                               : MapLocationText(m_location, m_displayUnits, m_hook.FocusMap());
    SetWindowTextW(edit, text.c_str());
    UpdateWindow(edit);
}

void CIdentifyInfo::EnableUnitsButton() const noexcept
{
    EnableWindow(Item(IDC_INFO_UNITS), m_displayUnits != 0);
}

void CIdentifyInfo::OnUnitsButton()
{
    const UniqueMenu menu(LoadMenuW(ResourceInstance(), MAKEINTRESOURCEW(IDR_LOCATION_UNITS)));
    HMENU popup = GetSubMenu(menu, m_hook.IsGlobe() ? GlobeUnitsPopup : MapUnitsPopup);
    // The map's units appear as the default entry and the displayed ones with a check mark; a unit
    // without a menu entry gives 0 and marks nothing.
    if (const UINT command = MenuIdFromUnit(m_mapUnits))
        SetMenuDefaultItem(popup, command, FALSE);
    if (const UINT command = MenuIdFromUnit(m_displayUnits))
        CheckMenuItem(popup, command, MF_CHECKED);

    const RECT button = ScreenRect(Item(IDC_INFO_UNITS));
    const Lifetime::Watch alive(ObjectLifetime());
    // The command comes back as the result, with 0 for a dismissed menu. Messages are handled
    // meanwhile, so alive is tested before any member is touched.
    const UINT command = TrackPopupMenu(popup, TPM_RETURNCMD, ClampToMonitorWorkArea(button.left, button.bottom),
                                        button.bottom, 0, Handle(), nullptr);
    if (!alive || !command)
        return;
    m_displayUnits = UnitFromMenuId(command);
    // Fetches the point again and projects it anew, which also rewrites the text in the new units.
    SetLocation(GetLocationPoint());
}

ComPtr<IPoint> CIdentifyInfo::GetRowPoint() const
{
    const auto shape = GetIdentifiedShape(m_shown.result);
    return PointOfShape(shape ? shape : ShapeOfObject(m_shown.row));
}

} // namespace zuvo
