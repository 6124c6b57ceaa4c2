#pragma once

#include "measure/measure_choices.h"
#include "measure/skin_colors.h"
#include "measure/toolbar_buttons.h"
#include "platform/hook_helper.h"
#include "platform/measure_callback.h"

namespace zuvo
{

// Sent to the parent as the notification code of WM_COMMAND.
enum class ToolbarNotice : WORD
{
    ShowTotalOff = 9,
    UnitsChosen = 1001,
    Clear = 1002,
};

// The strip across the top of the Measure window: it holds the toolbar control and keeps the user's choices. Its menus
// are in toolbar_menus.cpp.
class CToolBarHolder final : public Window
{
public:
    CToolBarHolder() noexcept;

    // For a globe or scene; before the Measure window is created.
    void Set3DMode(bool is3D) noexcept { m_is3D = is3D; }
    bool Is3DMode() const noexcept { return m_is3D; }

    void SetToolbarWindow(HWND toolbar) noexcept { m_toolbar = toolbar; }
    void SetColorSource(ISkin* skin) noexcept { m_colors.SetSkin(skin); }
    void SetHook(const CHookHelper& hook);

    // Neither is kept alive: each owns this window, directly or not, or belongs to the host.
    void SetTool(IUnknown* tool) noexcept { m_tool = tool; }
    void SetCallback(MeasureDialogCallBack* callback) noexcept { m_callback = callback; }
    MeasureDialogCallBack* Callback() const noexcept { return m_callback; }
    void ActivateTool() const noexcept;

    // Exactly one mode is on; turning one off turns another on. Each makes the tool current.
    void SetLineMode(bool on) noexcept;
    void SetAreaMode(bool on) noexcept { SetMode(on ? MeasureButton::Area : MeasureButton::Line); }
    void SetFeatureMode(bool on) noexcept { SetMode(on ? MeasureButton::Feature : MeasureButton::Line); }
    void SetGroundMode(bool on) noexcept { SetMode(on ? MeasureButton::Ground : MeasureButton::Line); }
    void SetHeightMode(bool on) noexcept { SetMode(on ? MeasureButton::Height : MeasureButton::Line); }
    bool IsLineMode() const noexcept { return m_mode == MeasureButton::Line; }
    bool IsAreaMode() const noexcept { return m_mode == MeasureButton::Area; }
    bool IsFeatureMode() const noexcept { return m_mode == MeasureButton::Feature; }
    bool IsHeightMode() const noexcept { return m_mode == MeasureButton::Height; }

    void SetShowTotal(bool on) noexcept;
    bool IsShowTotal() const noexcept { return m_showTotal; }

    // An angular unit is refused unless the map is geographic.
    void SetDistanceUnit(long unit) noexcept;
    void SetAreaUnit(zuvoAreaUnits unit) noexcept { m_areaUnit = unit; }
    long GetDistanceUnit() const noexcept { return m_distanceUnit; }
    zuvoAreaUnits GetAreaUnit() const noexcept { return m_areaUnit; }

    // The type cannot be chosen during a measurement.
    MeasureType GetMeasureType() const noexcept { return m_type; }
    void SetMeasuring(bool measuring) noexcept { m_measuring = measuring; }

    void RefreshAreaButton() const;
    void SyncToolbarButtons() const noexcept;

private:
    // What decides on the measure type that suits a map.
    struct Coordinates
    {
        zuvoUnits units;
        long systemCode;

        bool operator==(const Coordinates&) const = default;
    };

    Reply ProcessWindowMessage(const Message& message) override;
    Reply OnCommand(int id, UINT code) override;
    Reply OnNotify(NMHDR& notification) override;
    void OnGetTooltip(NMTTDISPINFOW& request) const noexcept;

    void SetMode(MeasureButton mode) noexcept;
    zuvoUnits InitUnitsFromMap(IMap* map);
    bool AllowsAreas(zuvoUnits mapUnits) const noexcept { return m_is3D || mapUnits != zuvoUnits::DecimalDegrees; }
    void EnableAreaButton(bool enabled) const noexcept;
    void Notify(ToolbarNotice notice) const noexcept;
    void ReportToolChange() const;

    void ShowUnitsMenu();
    void ShowMeasureTypeMenu();

    // The command chosen; 0 when the menu was dismissed, or when this object has gone meanwhile.
    UINT TrackMenu(HMENU menu, MeasureButton below) const noexcept;

    HWND m_toolbar = nullptr;
    CHookHelper m_hook;
    SkinColors m_colors;
    IUnknown* m_tool = nullptr;
    MeasureDialogCallBack* m_callback = nullptr;
    bool m_is3D = false;
    bool m_measuring = false;

    MeasureButton m_mode = MeasureButton::Line;
    MeasureType m_type = MeasureType::Planar;
    bool m_showTotal = false;
    long m_distanceUnit;
    zuvoAreaUnits m_areaUnit;

    bool m_angularUnitsAllowed = true;
    zuvoUnits m_mapUnits = zuvoUnits::Unknown;
    std::optional<Coordinates> m_coordinates;
};

// What a tool hands to `SetTool`: an application's own object for its class, and in any other host the tool itself.
IUnknown* ToolToActivate(const CHookHelper& hook, REFCLSID toolClass, IUnknown* tool);

} // namespace zuvo
