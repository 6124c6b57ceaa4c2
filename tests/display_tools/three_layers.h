// Three layers that cover the view, each in a colour of its own, and what the display tools must leave behind.
#pragma once

#include "platform/effects.h"
#include "platform/layer_display_state.h"
#include "platform/view_events.h"
#include "support/test_host.h"
#include "zuvoControls/display_tools.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zuvo::test
{

inline constexpr COLORREF Red = RGB(200, 0, 0);
inline constexpr COLORREF Green = RGB(0, 200, 0);
inline constexpr COLORREF Blue = RGB(0, 0, 200);

// The red one covers only the northern half.
class ThreeLayers : public testing::Test
{
protected:
    explicit ThreeLayers(const HostOptions& options = {})
        : top(Cover(L"Top", Red, options, true)), middle(Cover(L"Middle", Green, options)),
          bottom(Cover(L"Bottom", Blue, options)), group(MakeGroup(L"Group", {middle})),
          host({top, group, bottom}, options)
    {
        Choose(middle);
    }

    static ComPtr<ILayerDisplayState> State() { return Create<ILayerDisplayState>(CLSID_LayerDisplayState); }

    static void Choose(ILayer* layer)
    {
        State()->putref_SwipeLayer(layer);
        State()->putref_FlickerLayer(layer);
        State()->putref_TransparencyLayer(layer);
    }

    void MakeDynamic() const { Check(As<IDynamicMap>(host.FocusMap())->put_IsDynamic(VARIANT_TRUE)); }

    bool AllVisible() const
    {
        return std::ranges::all_of(std::vector<ComPtr<ILayer>>{top, middle, bottom, group},
                                   [](ILayer* layer) { return Get(layer, &ILayer::get_Visible); });
    }

    static long TemporaryFiles()
    {
        const std::filesystem::directory_iterator files(std::filesystem::temp_directory_path());
        return static_cast<long>(std::distance(begin(files), end(files)));
    }

    static constexpr POINT North{200, 150};
    static constexpr POINT South{200, 250};

    const ComPtr<ILayer> top;
    const ComPtr<ILayer> middle;
    const ComPtr<ILayer> bottom;
    const ComPtr<ILayer> group;
    TestHost host;

private:
    static ComPtr<ILayer> Cover(const wchar_t* name, COLORREF color, const HostOptions& options, bool northOnly = false)
    {
        const Bounds& all = options.extent;
        const auto shape = Box(all.xMin, northOnly ? all.Center().y : all.yMin, all.xMax, all.yMax);
        return MakeLayer({.name = name, .features = {{shape}}, .color = color, .system = options.system});
    }
};

class ThreeLayersOnGlobe : public ThreeLayers
{
protected:
    ThreeLayersOnGlobe() : ThreeLayers(OnGlobe()) {}
};

// Counts how often the map's layers are drawn, on the screen or elsewhere.
class DrawingCounter final : public ComObject<ActiveViewEventsSink>
{
public:
    explicit DrawingCounter(IUnknown* view) : m_view(view) {}

    STDMETHODIMP OnPhaseDrawn(IDisplay*, DrawPhase phase) noexcept override
    {
        count += phase == DrawPhaseLayers;
        return S_OK;
    }

    long count = 0;

private:
    void FinalConstruct() override { m_events.Connect(this, m_view); }

    IUnknown* m_view;
    EventConnection<IActiveViewEvents> m_events;
};

} // namespace zuvo::test
