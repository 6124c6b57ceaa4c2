#include "display_tools/slider_scale.h"
#include "display_tools/three_layers.h"
#include "resources/display_tools_ids.h"
#include "support/leak_check.h"

namespace zuvo::test
{
namespace
{

class Skin final : public ComObject<ISkin>
{
public:
    STDMETHODIMP get_Color(SkinColor index, COLORREF* color) noexcept override
    {
        return AnswerWith(color, RGB(1, 2, static_cast<BYTE>(index)));
    }
};

// Drags the thumb to the middle of the track with the mouse, and runs `whileHeld` before it lets go.
void DragToMiddle(
    HWND popup, const std::function<void()>& whileHeld = [] {})
{
    HWND slider = GetDlgItem(popup, IDC_TRANSPARENCY_SLIDER);
    EXPECT_EQ(GetCapture(), slider);
    RECT thumb{};
    Send(slider, TBM_GETTHUMBRECT, 0, &thumb);
    const long x = (thumb.left + thumb.right) / 2;
    const LPARAM middle = MAKELPARAM(x, ClientRect(slider).bottom / 2);
    Send(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, (thumb.top + thumb.bottom) / 2));
    Send(slider, WM_MOUSEMOVE, MK_LBUTTON, middle);
    whileHeld();
    Send(slider, WM_LBUTTONUP, 0, middle);
}

void ExpectHalfGreenHalfBlue(COLORREF pixel)
{
    EXPECT_NEAR(GetGValue(pixel), 100, 8);
    EXPECT_NEAR(GetBValue(pixel), 100, 8);
}

} // namespace

using Transparency = ThreeLayers;
using GlobeTransparency = ThreeLayersOnGlobe;

TEST(SliderScale, EveryValueComesBackFromItsPosition)
{
    for (const long length : {101, 109, 250, 251})
    {
        const SliderScale percent(SliderMode::Percent, length);
        const SliderScale signedScale(SliderMode::Signed, 2 * length + length % 3);
        for (long value = 0; value <= 100; ++value)
            EXPECT_EQ(percent.PositionToValue(percent.ValueToPosition(value)), value);
        EXPECT_EQ(signedScale.PositionToValue(signedScale.ValueToPosition(0)), 0);
        EXPECT_EQ(percent.ValueToPosition(0), percent.LastPosition());
        EXPECT_EQ(signedScale.PositionToValue(0), 100);
        EXPECT_EQ(signedScale.PositionToValue(signedScale.LastPosition()), -100);
        EXPECT_EQ(signedScale.Label(5), L"+5 %");
        for (const auto& [value, percentValue, signedValue] :
             {std::tuple(-150L, 0L, -100L), {-5, 0, -5}, {100, 100, 100}, {101, 100, 100}, {150, 100, 100}})
        {
            EXPECT_EQ(percent.Clamp(value), percentValue) << value;
            EXPECT_EQ(signedScale.Clamp(value), signedValue) << value;
        }
    }
    EXPECT_EQ(SliderScale(SliderMode::Signed, 0).PositionToValue(0), 100);
}

TEST_F(Transparency, TheMapShowsTheValueOnceTheSliderIsReleased)
{
    const auto command = host.AddCommand(CLSID_ControlsLayerTransparencyCommand);
    const OnDialog popup(L"", [&](HWND dialog) {
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_TRANSPARENCY_HEADING)), L"Transparency");
        EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_TRANSPARENCY_VALUE)), L"0 %");
        DragToMiddle(dialog, [&] {
            EXPECT_NEAR(Get(As<ILayerEffects>(middle), &ILayerEffects::get_Transparency), 50, 3);
            EXPECT_EQ(PixelAt(host.ViewWindow(), {5, 395}), Green);
        });
    });
    EXPECT_EQ(command->OnClick(), S_OK);
    ExpectHalfGreenHalfBlue(host.Pixel(South));
    EXPECT_EQ(host.Pixel(North), Red);
}

TEST_F(Transparency, WearsTheSkinClosesUnchangedAndLeavesNothingBehind)
{
    const auto command = host.AddCommand(CLSID_ControlsLayerTransparencyCommand);
    As<IJhSkinAdmin>(command)->putref_Skin(Make<Skin>());
    As<ILayerEffects>(middle)->put_Transparency(37);
    for (const Message& dismissal : {Message{WM_RBUTTONDOWN, 0, 0}, Message{WM_COMMAND, IDCANCEL, 0}})
    {
        const auto openAndClose = [&] {
            const OnDialog popup(L"", [&](HWND dialog) {
                const Surface dc(1, 1);
                Send(dialog, WM_CTLCOLORSTATIC, static_cast<HDC>(dc), dialog);
                EXPECT_EQ(GetBkColor(dc), RGB(1, 2, 16));
                Send(dialog, dismissal.id, dismissal.wParam);
            });
            command->OnClick();
        };
        EXPECT_EQ(LeaksOf(openAndClose), "");
        EXPECT_EQ(Get(As<ILayerEffects>(middle), &ILayerEffects::get_Transparency), 37);
    }

    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    host.Permit(Permission::LayerEffects, false);
    EXPECT_FALSE(Get(command, &ICommand::get_Enabled));
    EXPECT_FALSE(Get(TestHost().AddCommand(CLSID_ControlsLayerTransparencyCommand), &ICommand::get_Enabled));
}

TEST_F(GlobeTransparency, TheGlobeFollowsTheSliderAtOnce)
{
    const auto command = host.AddCommand(CLSID_ControlsLayerTransparencyCommand);
    EXPECT_TRUE(Get(command, &ICommand::get_Enabled));
    SetCursorPos(900, 700);
    const OnDialog popup(L"", [&](HWND dialog) {
        DragToMiddle(dialog, [&] {
            UpdateWindow(host.ViewWindow());
            ExpectHalfGreenHalfBlue(PixelAt(host.ViewWindow(), South));
        });
    });
    command->OnClick();
    ExpectHalfGreenHalfBlue(host.Pixel(South));
}

} // namespace zuvo::test
