/*
 * Puts a host control with real maps into a popup window, and drives its commands and tools the
 * way a user would. Mouse and key methods send window messages straight to the view and then empty
 * the message queue, so the effects are there when they return. At and AtPlace turn map positions
 * into the pixels that these methods take. What the control reports goes through a site object
 * into the host's record, where tests read it.
 */
#include "support/test_host.h"

#include "platform/host_settings.h"
#include "platform/layer_display_state.h"
#include "platform/view_events.h"

namespace zuvo::test
{
namespace
{

// Away from the corner and the middle of the screen, where tools open their windows.
constexpr POINT FramePosition{1180, 40};
// One hour, far beyond the runner's usual limit of a minute, so a held flash does not end during a
// test.
constexpr int HeldFlashMilliseconds = 3'600'000;

// Writes into a record that it does not own, so the record must outlive it. The methods are
// noexcept, so work that may throw runs inside Answer or Guard.
class RecordingSite final : public ComObject<IHostSite, IHookHelperEvents>
{
public:
    explicit RecordingSite(HostRecord& record) noexcept : m_record(record) {}

    STDMETHODIMP OnAction(HostAction action, VARIANT arguments, VARIANT_BOOL* handled) noexcept override
    {
        return Answer(handled, [&] {
            const OfferedAction offered{action, arguments};
            // Noted before the test's handler is asked, so declined actions show up too. Without a
            // handler the answer is that the action was not handled.
            m_record.offeredActions.push_back(offered);
            return m_record.handlesAction && m_record.handlesAction(offered);
        });
    }

    STDMETHODIMP OnStatusText(const wchar_t* text) noexcept override
    {
        return Guard([&] { m_record.statusTexts.emplace_back(TextOf(text)); });
    }

    STDMETHODIMP OnMousePosition(IPoint* position) noexcept override
    {
        m_record.mousePosition = PositionOf(position);
        return S_OK;
    }

    STDMETHODIMP OnHookHelperEvent(long code) noexcept override
    {
        return Guard([&] {
            // Stored before the callback runs, so the callback already finds its own code in the
            // list.
            m_record.hookEvents.push_back(code);
            if (m_record.onHookEvent)
                m_record.onHookEvent(code);
        });
    }

private:
    HostRecord& m_record;
};

// Notes whether a view has been refreshed since the watch was made.
class RefreshWatch final : public ComObject<ActiveViewEventsSink>
{
public:
    explicit RefreshWatch(IActiveView* view) noexcept : m_view(view) {}

    STDMETHODIMP OnViewRefreshedEvent(IActiveView*, long, VARIANT, IEnvelope*) noexcept override
    {
        m_seen = true;
        return S_OK;
    }

    bool Seen() const noexcept { return m_seen; }

private:
    // Connects here and not in the constructor, because the connection is handed this object,
    // which should be complete by then.
    void FinalConstruct() override { m_connection.Connect(this, m_view); }

    IActiveView* m_view;
    EventConnection<IActiveViewEvents> m_connection;
    bool m_seen = false;
};

// Holds the modifier keys whose bits are set, for as long as it lives. Code that asks for the
// keyboard's state then agrees with the message it is handling.
class HeldShiftKeys
{
public:
    explicit HeldShiftKeys(long keys)
    {
        if (keys & ShiftHeld)
            m_shift.emplace(VK_SHIFT);
        if (keys & ControlHeld)
            m_control.emplace(VK_CONTROL);
        if (keys & AltHeld)
            m_alt.emplace(VK_MENU);
    }

private:
    std::optional<HeldKey> m_shift;
    std::optional<HeldKey> m_control;
    std::optional<HeldKey> m_alt;
};

struct ButtonMessages
{
    UINT down;
    UINT up;
    WPARAM flag;
};

// Any button other than the right and middle ones is treated as the left.
ButtonMessages MessagesOf(MouseButton button) noexcept
{
    if (button == RightButton)
        return {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON};
    if (button == MiddleButton)
        return {WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON};
    return {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON};
}

// The real pointer rests elsewhere, and what Windows says of it would reach the tool between the test's own moves.
void PumpWithoutPointer(HWND view)
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
    {
        // The test's own moves are sent, not posted, so they do not pass through this queue and
        // are not dropped.
        if (message.hwnd == view && message.message == WM_MOUSEMOVE)
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

} // namespace

TestHost::TestHost(const std::vector<ComPtr<ILayer>>& layers, const HostOptions& options)
    : m_frame(CreateWindowW(WC_STATICW, L"Test host", WS_POPUP | WS_CLIPCHILDREN, FramePosition.x, FramePosition.y,
                            options.size.cx, options.size.cy, nullptr, nullptr, nullptr, nullptr)),
      m_site(Make<RecordingSite>(m_record)), m_control(Create<IHostControl>(CLSID_HostControl))
{
    const RECT bounds{0, 0, options.size.cx, options.size.cy};
    // Set before Open, so that the control already knows it when it creates its view.
    Check(m_control->put_ShowsGlobe(ToVariantBool(options.showsGlobe)));
    Check(m_control->Open(options.kind, m_frame, &bounds));
    Check(m_helper.putref_Hook(Hook()));
    Check(m_actions.putref_Hook(m_helper));
    Set(HostSetting::FlashMilliseconds, 0);

    const auto maps = Create<IArray>(CLSID_ObjectArray);
    const auto addMap = [&](const std::vector<ComPtr<ILayer>>& mapLayers) {
        const auto map = MakeMap(mapLayers, options.system);
        Check(As<IActiveView>(map)->put_Extent(MakeEnvelope(options.extent)));
        Check(maps->Add(map));
    };
    addMap(layers);
    // A page layout gets a second map even without layers for it, so Map(1) works there.
    if (options.kind == zuvoHook::PageLayoutControl || !options.secondMapLayers.empty())
        addMap(options.secondMapLayers);
    Check(m_control->SetMaps(maps));

    Activate(m_frame);
    SetFocus(ViewWindow());
    // The site and the hook events are connected last, so the record does not fill with reports
    // from opening the control and loading the maps.
    Check(m_control->put_Site(m_site));
    Check(m_hookEvents.Advise(m_control, IidOf<IHookHelperEvents>(), m_site));
}

// The control closes while its frame and site still exist. The frame goes after both connections
// are cut.
void TestHost::Close() noexcept
{
    m_control->Close();
    m_control->put_Site(nullptr);
    m_hookEvents.Unadvise();
    m_frame.Reset();
    if (const auto state = TryCreate<ILayerDisplayState>(CLSID_LayerDisplayState))
        state->Clear();
}

ComPtr<IMap> TestHost::Map(long index) const
{
    return ElementsOf<IMap>(Require(As<IHookHelper>(m_control), &IHookHelper::get_Maps)).at(index);
}

ComPtr<IGlobeCamera> TestHost::Camera() const
{
    return As<IGlobeCamera>(Get(Get(m_helper, &CHookHelper::get_Viewer), &ISceneViewer::get_Camera));
}

POINT TestHost::AtPlace(double longitude, double latitude, double height) const
{
    POINT pixel{};
    const WKSPointZ place = Require(Camera(), &IGlobeCamera::ToGeocentric, Vertex{longitude, latitude, height});
    // Stricter than a check for failure: any success code other than S_OK throws as well.
    ThrowUnless(Camera()->ToWindow(place, &pixel) == S_OK);
    return pixel;
}

Bounds TestHost::Extent() const
{
    return Require(Require(As<IActiveView>(FocusMap()), &IActiveView::get_Extent), &IGeometry::get_Bounds);
}

void TestHost::SetExtent(const Bounds& extent) const
{
    Check(As<IActiveView>(FocusMap())->put_Extent(MakeEnvelope(extent)));
    PumpWithoutPointer(ViewWindow());
}

void TestHost::Resize(SIZE size) const
{
    // The frame is placed on the screen, the view inside the frame. A size of 800 by 600 gives the
    // frame 1180, 40, 1980, 640 and the view 0, 0, 800, 600.
    PlaceWindow(m_frame, {FramePosition.x, FramePosition.y, FramePosition.x + size.cx, FramePosition.y + size.cy});
    PlaceWindow(ViewWindow(), {0, 0, size.cx, size.cy});
    PumpWithoutPointer(ViewWindow());
}

void TestHost::Set(const wchar_t* setting, const Value& value) const
{
    Check(As<IHookHelper>(m_control)->put_Setting(setting, value));
}

void TestHost::Permit(Permission permission, bool granted) const
{
    Check(m_control->put_Permission(permission, ToVariantBool(granted)));
}

ComPtr<ICommand> TestHost::AddCommand(REFCLSID clsid) const
{
    auto command = Create<ICommand>(clsid);
    Check(m_control->AddCommand(command));
    return command;
}

ComPtr<ITool> TestHost::UseTool(REFCLSID clsid) const
{
    auto tool = As<ITool>(AddCommand(clsid));
    // The command has been added to the control by now, even if it turns out to be no tool and
    // this throws.
    ThrowUnless(tool, E_NOINTERFACE);
    ChooseTool(tool);
    return tool;
}

void TestHost::ChooseTool(IUnknown* tool) const
{
    Check(m_helper.putref_CurrentTool(tool));
    PumpWithoutPointer(ViewWindow());
}

ComPtr<IUnknown> TestHost::CurrentTool() const
{
    return Require(As<IHookHelper>(m_control), &IHookHelper::get_CurrentTool);
}

POINT TestHost::At(double x, double y, IMap* map) const
{
    POINT pixel{};
    Vertex position{x, y};
    // Without a map it uses the focus map, whose temporary pointer lives until the whole
    // expression is done.
    Check(
        TransformOf(map ? map : FocusMap().Get())->TransformPoints(1, &pixel, &position, TransformOption::MapToDevice));
    return pixel;
}

Vertex TestHost::PositionAt(POINT pixel, IMap* map) const
{
    Vertex position;
    Check(
        TransformOf(map ? map : FocusMap().Get())->TransformPoints(1, &pixel, &position, TransformOption::DeviceToMap));
    return position;
}

void TestHost::SendMouse(UINT id, POINT at, long keys) const
{
    {
        // The inner block lets the keys go before the queue is emptied, so later messages do not
        // see them held.
        const HeldShiftKeys held(keys);
        // Mouse messages have no flag for Alt, so it shows through the held key alone. The left
        // button with Shift gives 1 | 4 = 5.
        const WPARAM flags = m_buttons | (keys & ShiftHeld ? MK_SHIFT : 0) | (keys & ControlHeld ? MK_CONTROL : 0);
        Send(ViewWindow(), id, flags, MAKELPARAM(at.x, at.y));
    }
    PumpWithoutPointer(ViewWindow());
}

void TestHost::Move(POINT to, long keys)
{
    SendMouse(WM_MOUSEMOVE, to, keys);
}

void TestHost::Press(POINT at, long keys, MouseButton button)
{
    // A real pointer arrives before it presses, so the tool first gets a move without this
    // button's flag.
    Move(at, keys);
    m_buttons |= MessagesOf(button).flag;
    SendMouse(MessagesOf(button).down, at, keys);
}

void TestHost::Release(POINT at, long keys, MouseButton button)
{
    // Cleared before sending, since an up message lists the buttons that are still down.
    m_buttons &= ~MessagesOf(button).flag;
    SendMouse(MessagesOf(button).up, at, keys);
}

void TestHost::Click(POINT at, long keys, MouseButton button)
{
    Press(at, keys, button);
    Release(at, keys, button);
}

// Sends down, up, double click, up, as Windows does: the double click message takes the place of
// the second down.
void TestHost::DoubleClick(POINT at, long keys)
{
    Click(at, keys);
    m_buttons |= MK_LBUTTON;
    SendMouse(WM_LBUTTONDBLCLK, at, keys);
    Release(at, keys);
}

void TestHost::Drag(POINT from, POINT to, long keys, MouseButton button)
{
    Press(from, keys, button);
    // Passes through the middle on the way: from (0, 0) to (100, 40) it stops at (50, 20), so the
    // tool sees a real movement.
    Move({(from.x + to.x) / 2, (from.y + to.y) / 2}, keys);
    Move(to, keys);
    Release(to, keys, button);
}

void TestHost::Wheel(POINT at, int notches)
{
    // Must be listening before the message is sent, or a refresh during the call would be missed.
    // A wheel turn that refreshes nothing throws.
    const auto watch = Make<RefreshWatch>(ActiveView());
    // Unlike the other mouse messages, WM_MOUSEWHEEL carries screen coordinates.
    ClientToScreen(ViewWindow(), &at);
    Send(ViewWindow(), WM_MOUSEWHEEL, MAKEWPARAM(m_buttons, notches * WHEEL_DELTA), MAKELPARAM(at.x, at.y));
    ThrowUnless(PumpUntil([&] { return watch->Seen(); }));
}

void TestHost::KeyDown(UINT key, long keys) const
{
    {
        const HeldShiftKeys held(keys);
        // Sent directly, so it bypasses TranslateMessage and no WM_CHAR follows.
        Send(ViewWindow(), WM_KEYDOWN, key);
    }
    PumpWithoutPointer(ViewWindow());
}

void TestHost::KeyUp(UINT key, long keys) const
{
    {
        const HeldShiftKeys held(keys);
        Send(ViewWindow(), WM_KEYUP, key);
    }
    PumpWithoutPointer(ViewWindow());
}

void TestHost::Key(UINT key, long keys) const
{
    KeyDown(key, keys);
    KeyUp(key, keys);
}

HCURSOR TestHost::Cursor() const
{
    // Makes the view choose its cursor as if the pointer had moved over it, wherever the real one
    // is.
    Send(ViewWindow(), WM_SETCURSOR, ViewWindow(), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
}

COLORREF TestHost::Pixel(POINT at) const
{
    // Paints what is still pending, so the pixel read is up to date.
    UpdateWindow(ViewWindow());
    return PixelAt(ViewWindow(), at);
}

long TestHost::CountPixels(COLORREF color) const
{
    UpdateWindow(ViewWindow());
    const RECT client = ClientRect(ViewWindow());
    const Surface copy(client.right, client.bottom);
    BitBlt(copy, 0, 0, client.right, client.bottom, ClientDC(ViewWindow()), 0, 0, SRCCOPY);
    // The bitmap keeps red and blue the other way round from a COLORREF: pure red is 0x0000FF
    // there and 0xFF0000 here. The mask below ignores the unused top byte.
    const std::uint32_t wanted = RGB(GetBValue(color), GetGValue(color), GetRValue(color));
    return std::ranges::count_if(copy.Pixels(), [&](std::uint32_t pixel) { return (pixel & 0xFFFFFF) == wanted; });
}

void TestHost::HoldFlashes() const
{
    Set(HostSetting::FlashMilliseconds, HeldFlashMilliseconds);
}

// Needs a flash that is still showing, which HoldFlashes provides, since the constructor sets the
// duration to 0.
bool TestHost::IsFlashing(POINT at) const
{
    return Pixel(at) == FlashColor;
}

} // namespace zuvo::test
