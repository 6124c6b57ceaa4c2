// A real, visible host for tests and benchmarks, driven by window messages. Everything throws on failure.
//
//     TestHost host({MakeLayer({L"Parcels", {{Box(0, 0, 100, 100), {L"North"}}}})});
//     const auto tool = host.UseTool(CLSID_ControlsMapIdentifyTool);
//     host.Click(host.At(50, 50));
#pragma once

#include "framework/events.h"
#include "platform/globe_picking.h"
#include "platform/hook_helper.h"
#include "platform/host.h"
#include "support/sample_data.h"
#include "support/ui.h"

namespace zuvo::test
{

struct HostOptions
{
    zuvoHook kind = zuvoHook::MapControl;
    Bounds extent{0, 0, 400, 400}; // by default a pixel is a metre, except on a page layout
    SIZE size{400, 400};
    long system = TownSystem;

    // A page layout always has a second map, with the same extent; the other kinds have one when it has layers.
    std::vector<ComPtr<ILayer>> secondMapLayers = {};
    bool showsGlobe = false;
};

// A globe that looks at longitude 0, latitude 0 from afar, with sky in the corners. Its layers may be in any system.
inline HostOptions OnGlobe(zuvoHook kind = zuvoHook::GlobeControl)
{
    return {.kind = kind, .extent = {-90, -90, 90, 90}, .system = Epsg::Wgs84, .showsGlobe = true};
}

struct OfferedAction
{
    HostAction action;
    Variant arguments;
};

// What the host has told the program around it.
struct HostRecord
{
    std::vector<OfferedAction> offeredActions;
    std::vector<std::wstring> statusTexts;
    std::vector<long> hookEvents;
    std::optional<Vertex> mousePosition;

    // How the program answers: whether it handles an offered action, and what it does on a hook event.
    std::function<bool(const OfferedAction&)> handlesAction;
    std::function<void(long code)> onHookEvent;
};

// Flashes take no time unless `HoldFlashes` is called.
class TestHost : NonCopyable
{
public:
    // The first layer lies on top.
    explicit TestHost(const std::vector<ComPtr<ILayer>>& layers = {}, const HostOptions& options = {});
    ~TestHost() { Close(); }

    // Also releases the commands, and clears `LayerDisplayState`.
    void Close() noexcept;

    IHostControl* Control() const noexcept { return m_control; }
    ComPtr<IDispatch> Hook() const noexcept { return As<IDispatch>(m_control); }
    const CHookHelper& Helper() const noexcept { return m_helper; }
    const CHookActions& Actions() const noexcept { return m_actions; }
    HWND ViewWindow() const noexcept { return m_helper.OwnerWindow(); }
    HWND FrameWindow() const noexcept { return m_frame; }
    HostRecord& Record() noexcept { return m_record; }

    // The document's maps, whichever has the focus.
    ComPtr<IMap> Map(long index = 0) const;
    ComPtr<IMap> FocusMap() const noexcept { return m_helper.FocusMap(); }
    ComPtr<IActiveView> ActiveView() const noexcept { return m_helper.ActiveView(); }

    // Null unless the host shows a globe.
    ComPtr<IGlobeDisplay> GlobeDisplay() const noexcept { return Get(m_helper, &CHookHelper::get_GlobeDisplay); }
    ComPtr<IGlobeCamera> Camera() const;

    // The pixel that shows a place on the globe; throws for one that is hidden.
    POINT AtPlace(double longitude, double latitude, double height = 0) const;

    // Of the focus map.
    Bounds Extent() const;
    void SetExtent(const Bounds& extent) const;
    void Resize(SIZE size) const;

    void Set(const wchar_t* setting, const Value& value) const;
    void Set(const wchar_t* setting, std::same_as<bool> auto value) const { Set(setting, Value(Variant(value))); }
    void Permit(Permission permission, bool granted) const;

    // Makes the command and hands it the hook; `UseTool` also makes it the current tool, which clicks it.
    ComPtr<ICommand> AddCommand(REFCLSID clsid) const;
    ComPtr<ITool> UseTool(REFCLSID clsid) const;

    // Null for none.
    void ChooseTool(IUnknown* tool) const;
    ComPtr<IUnknown> CurrentTool() const;

    // The pixel that shows a position of a map, by default the focus map, and the other way round.
    POINT At(double x, double y, IMap* map = nullptr) const;
    Vertex PositionAt(POINT pixel, IMap* map = nullptr) const;

    // `keys` are `ShiftKey` bits, which GetKeyState reports too. Each call pumps the messages that it causes.
    void Move(POINT to, long keys = NoShiftKey);
    void Press(POINT at, long keys = NoShiftKey, MouseButton button = LeftButton);
    void Release(POINT at, long keys = NoShiftKey, MouseButton button = LeftButton);
    void Click(POINT at, long keys = NoShiftKey, MouseButton button = LeftButton);
    void DoubleClick(POINT at, long keys = NoShiftKey);
    void Drag(POINT from, POINT to, long keys = NoShiftKey, MouseButton button = LeftButton);

    // Positive notches zoom in. Returns when the view has come to rest.
    void Wheel(POINT at, int notches);

    // To the view's window, wherever the focus is.
    void KeyDown(UINT key, long keys = NoShiftKey) const;
    void KeyUp(UINT key, long keys = NoShiftKey) const;
    void Key(UINT key, long keys = NoShiftKey) const;

    // The cursor that the window shows now.
    HCURSOR Cursor() const;

    // What the window shows once any due paint is done. No other window may cover it.
    COLORREF Pixel(POINT at) const;
    long CountPixels(COLORREF color) const;

    // From now on a flash stays until the next one replaces it, for `IsFlashing` to see.
    void HoldFlashes() const;
    bool IsFlashing(POINT at) const;

private:
    void SendMouse(UINT id, POINT at, long keys) const;

    HostRecord m_record;
    UniqueWindow m_frame;
    ComPtr<IHostSite> m_site;
    ComPtr<IHostControl> m_control;
    AdvisedConnection m_hookEvents;
    CHookHelper m_helper;
    CHookActions m_actions;
    WPARAM m_buttons = 0;
};

} // namespace zuvo::test
