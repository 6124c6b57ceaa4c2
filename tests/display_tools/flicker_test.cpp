#include "common/registry.h"
#include "display_tools/three_layers.h"
#include "resources/display_tools_ids.h"
#include "support/failures.h"

#include <atomic>
#include <thread>

namespace zuvo::test
{
namespace
{

constexpr wchar_t MapProperty[] = L"ZUVO Flicker Map Property";
constexpr wchar_t SettingsKey[] = L"SOFTWARE\\ZUVO\\Corvane\\Settings";

// A blink holds the window's thread, so another thread has to do the looking.
bool Blinks(const TestHost& host, POINT at, COLORREF color, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    const ClientDC dc(host.ViewWindow());
    std::atomic<bool> seen = false;
    const std::jthread watcher([&](const std::stop_token& stop) {
        for (; !stop.stop_requested() && !seen; Sleep(5))
            seen = GetPixel(dc, at.x, at.y) == color;
    });
    return PumpUntil([&] { return seen.load(); }, limit);
}

bool Checked(ICommand* command)
{
    return Get(command, &ICommand::get_Checked);
}

// Not kept by the host, so that a test can release it.
ComPtr<ICommand> OwnCommand(const TestHost& host, REFCLSID clsid)
{
    auto command = Create<ICommand>(clsid);
    Check(command->OnCreate(host.Hook()));
    Create<ILayerDisplayState>(CLSID_LayerDisplayState)->put_FlickerRate(100);
    return command;
}

} // namespace

using Flicker = ThreeLayers;
using GlobeFlicker = ThreeLayersOnGlobe;

TEST_F(Flicker, BlinksUntilItIsClickedAgainAndTheSettingReadsBackwards)
{
    const auto command = OwnCommand(host, CLSID_ControlsMapFlickerCommand);
    EXPECT_EQ(Get(command, &ICommand::get_Tooltip), L"Flicker Layer : Middle");
    host.Set(L"FlickerSingleLayer", true);
    command->OnClick();
    const auto drawings = Make<DrawingCounter>(host.FocusMap());
    EXPECT_TRUE(Checked(command));
    EXPECT_TRUE(GetPropW(host.ViewWindow(), MapProperty));
    EXPECT_TRUE(Blinks(host, North, Blue));
    EXPECT_TRUE(Blinks(host, North, Red));
    EXPECT_TRUE(Blinks(host, North, Blue));
    EXPECT_EQ(drawings->count, 0);

    host.Set(L"FlickerSingleLayer", false);
    EXPECT_TRUE(Blinks(host, South, Blue));
    EXPECT_FALSE(Blinks(host, North, Blue, std::chrono::milliseconds(400)));

    command->OnClick();
    EXPECT_FALSE(Checked(command));
    EXPECT_FALSE(GetPropW(host.ViewWindow(), MapProperty));
    EXPECT_FALSE(Blinks(host, South, Blue, std::chrono::milliseconds(300)));
    EXPECT_TRUE(AllVisible());
}

TEST_F(Flicker, StopsWhenTheViewMovesOrAnotherLayerIsChosen)
{
    const auto command = OwnCommand(host, CLSID_ControlsMapFlickerCommand);
    command->OnClick();
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    EXPECT_TRUE(Checked(command));
    host.SetExtent({0, 0, 200, 200});
    EXPECT_FALSE(Checked(command));

    command->OnClick();
    Choose(top);
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    EXPECT_FALSE(Checked(command));
}

TEST_F(Flicker, LeavesNothingOnTheWindowItStartedOn)
{
    auto command = OwnCommand(host, CLSID_ControlsMapFlickerCommand);
    command->OnClick();
    const TestHost other;
    command->OnCreate(other.Hook());
    command.Reset();
    EXPECT_FALSE(GetPropW(host.ViewWindow(), MapProperty));
    EXPECT_FALSE(KillTimer(host.ViewWindow(), 220));

    command = OwnCommand(host, CLSID_ControlsMapFlickerCommand);
    const FailingCreation noState(CLSID_LayerDisplayState);
    command->OnClick();
    EXPECT_FALSE(Checked(command));
    EXPECT_FALSE(GetPropW(host.ViewWindow(), MapProperty));
}

TEST_F(Flicker, OnADynamicMapItClipsAndNeverLeavesTheLayerHidden)
{
    MakeDynamic();
    const auto shows = [&](COLORREF color) {
        return PumpUntil([&] { return PixelAt(host.ViewWindow(), South) == color; });
    };
    const std::function<void(ComPtr<ICommand>&)> endings[] = {
        [](auto& command) { command->OnClick(); },
        [](auto& command) { command.Reset(); },
        [&](auto&) { host.Set(L"SomeSetting", 1); },
    };
    for (const auto& end : endings)
    {
        auto command = OwnCommand(host, CLSID_ControlsMapFlickerCommand);
        State()->put_FlickerRate(400);
        command->OnClick();
        ASSERT_TRUE(shows(Blue) && shows(Green) && shows(Blue));
        end(command);
        EXPECT_EQ(host.Pixel(South), Green);
    }
}

TEST_F(Flicker, UsesItsTimerAgainAfterADynamicRun)
{
    const auto command = OwnCommand(host, CLSID_ControlsMapFlickerCommand);
    MakeDynamic();
    command->OnClick();
    command->OnClick();
    As<IDynamicMap>(host.FocusMap())->put_IsDynamic(VARIANT_FALSE);
    command->OnClick();
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled) && Checked(command));
    EXPECT_TRUE(Blinks(host, South, Blue));
}

TEST_F(GlobeFlicker, BlinksFollowsTheCameraAndStopsWhenTheContentsChange)
{
    auto command = OwnCommand(host, CLSID_ControlsGlobeFlickerCommand);
    command->OnClick();
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled) && Checked(command));
    EXPECT_TRUE(Blinks(host, South, Blue));
    EXPECT_TRUE(Blinks(host, South, Green));

    host.Camera()->LookAt(0, 0, 2e6);
    EXPECT_TRUE(Blinks(host, {3, 397}, Blue));
    EXPECT_TRUE(AllVisible());

    top->put_Visible(VARIANT_FALSE);
    EXPECT_FALSE(Checked(command));

    command->OnClick();
    EXPECT_TRUE(GetPropW(host.ViewWindow(), L"ZUVO Flicker Property"));
    command.Reset();
    EXPECT_FALSE(GetPropW(host.ViewWindow(), L"ZUVO Flicker Property"));
    EXPECT_FALSE(KillTimer(host.ViewWindow(), 210));
}

TEST_F(Flicker, IsDisabledInAPageLayoutAndWithoutItsPermission)
{
    const auto command = host.AddCommand(CLSID_ControlsMapFlickerCommand);
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    host.Permit(Permission::LayerEffects, false);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));

    const TestHost layout({middle}, {.kind = zuvoHook::PageLayoutControl});
    Choose(middle);
    EXPECT_FALSE(Get(layout.AddCommand(CLSID_ControlsMapFlickerCommand), &ICommand::get_Enabled));
}

TEST_F(Flicker, TheStoredRateIsBroughtIntoBounds)
{
    const auto control = Create<ICommand>(CLSID_ControlsFlickerRateToolControl);
    State()->put_FlickerRate(1);
    control->OnCreate(nullptr);
    EXPECT_EQ(Get(State(), &ILayerDisplayState::get_FlickerRate), 500);
    for (const auto& [stored, rate] : {std::pair(50UL, 100), {5000, 5000}, {5001, 500}, {0xFFFFFFFF, 500}})
    {
        RegistryKey::Create(HKEY_CURRENT_USER, SettingsKey).WriteNumber(L"FlickerRate", stored);
        control->OnCreate(nullptr);
        EXPECT_EQ(Get(State(), &ILayerDisplayState::get_FlickerRate), rate) << stored;
    }

    constexpr BYTE LowByte = 0x2C; // over the default's 0x01F4
    Check(HRESULT_FROM_WIN32(RegSetValueExW(RegistryKey::Open(HKEY_CURRENT_USER, SettingsKey, KEY_WRITE).Handle(),
                                            L"FlickerRate", 0, REG_BINARY, &LowByte, sizeof LowByte)));
    control->OnCreate(nullptr);
    EXPECT_EQ(Get(State(), &ILayerDisplayState::get_FlickerRate), 0x012C);
}

TEST_F(Flicker, EachRateControlAppliesItsOwnTextAndArrows)
{
    auto first = Create<IToolControl>(CLSID_ControlsFlickerRateToolControl);
    const auto second = Create<IToolControl>(CLSID_ControlsFlickerRateToolControl);
    HWND parent = FromOleHandle<HWND>(Require(first, &IToolControl::get_hWnd));
    Require(second, &IToolControl::get_hWnd);
    SetParent(parent, host.FrameWindow());
    HWND edit = GetDlgItem(parent, IDC_FLICKER_RATE_EDIT);

    const struct
    {
        const wchar_t* typed;
        UINT arrow;
        DWORD rate;
    } cases[] = {{L"250ms", 0, 250},     {L"", 0, 100},        {L"6000", 0, 500},    {L"99999999999", 0, 500},
                 {L"150", VK_DOWN, 100}, {L"700", VK_UP, 800}, {L"5000", VK_UP, 500}};
    for (const auto& [typed, arrow, rate] : cases)
    {
        SetWindowTextW(edit, typed);
        Send(edit, WM_KEYUP, VK_RETURN);
        if (arrow)
        {
            Send(edit, WM_KEYDOWN, arrow);
            Send(edit, WM_KEYUP, arrow);
        }
        EXPECT_EQ(WindowText(edit), std::to_wstring(rate)) << typed;
        EXPECT_EQ(Get(State(), &ILayerDisplayState::get_FlickerRate), rate);
        EXPECT_EQ(RegistryKey::Open(HKEY_CURRENT_USER, SettingsKey).ReadNumber(L"FlickerRate"), rate);
    }

    EXPECT_FALSE(Get(first, &IToolControl::OnDrop, 1));
    first.Reset();
    EXPECT_FALSE(IsWindow(parent));
}

} // namespace zuvo::test
