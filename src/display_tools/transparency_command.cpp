/*
 * Lets the user set the transparency of the chosen layer in a modal popup, for a map or a globe.
 * The click takes the layer, asks the popup for a value and then finishes the change in the way
 * the target needs. A map in focus goes first, and the globe display is tried when there is none.
 * Whether the layer's effects apply at once decides how much is left to do after the popup closes.
 */
#include "display_tools/transparency_command.h"

#include "display_tools/chosen_layer.h"
#include "display_tools/transparency_control.h"
#include "module/module.h"
#include "platform/effects.h"
#include "resources/common_ids.h"
#include "resources/display_tools_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{

CControlsLayerTransparencyCommand::CControlsLayerTransparencyCommand()
    : ComObject(ResourceInstance(), IDP_TRANSPARENCY, IDS_TRANSPARENCY, IDS_TRANSPARENCY, IDS_TRANSPARENCY_MESSAGE,
                IDS_CATEGORY_MAP, L"KivraMapInquiry_Transparency")
{
}

STDMETHODIMP CControlsLayerTransparencyCommand::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        ComPtr<IBasicMap> map = m_mapHook.FocusMap();
        // Without a focus map the globe stands in as the basic map, so one layer count serves both
        // hosts.
        if (!map)
            map = As<IBasicMap>(Get(GlobeDisplay(), &IGlobeDisplay::get_Globe));
        return Get(map, &IBasicMap::get_LayerCount) > 0 && TransparencyLayer() &&
               m_mapHook.HasPermission(Permission::LayerEffects);
    });
}

STDMETHODIMP CControlsLayerTransparencyCommand::OnCreate(IDispatch* hook) noexcept
{
    m_mapHook.putref_Hook(hook);
    m_globeHook.putref_GlobeHook(hook);
    return S_OK;
}

STDMETHODIMP CControlsLayerTransparencyCommand::OnClick() noexcept
{
    // The host goes on while the popup is open, and may let go of the command.
    const ComPtr<IUnknown> self = Unknown();
    return Guard([&] {
        const auto layer = TransparencyLayer();
        const auto effects = As<ILayerEffects>(layer);
        // No layer, or one without effects, ends the click before a popup appears.
        if (!effects)
            return;
        const bool appliesAtOnce = Get(effects, &ILayerEffects::get_AppliesAtOnce);
        if (const auto view = As<IActiveView>(m_mapHook.FocusMap()))
            ChangeOnMap(layer, view, appliesAtOnce);
        else if (const auto display = GlobeDisplay())
            ChangeOnGlobe(layer, display, appliesAtOnce);
    });
}

STDMETHODIMP CControlsLayerTransparencyCommand::putref_Skin(ISkin* skin) noexcept
{
    m_skin = skin;
    return S_OK;
}

long CControlsLayerTransparencyCommand::AskForValue(ILayer* layer, IUnknown* target, bool refreshOnChange) const
{
    CTransparencyControl popup;
    popup.SetLabel(ResourceText(IDS_TRANSPARENCY));
    // The mode goes in before the value, because SetValue clamps to the range of the current mode.
    // In the popup's initial Signed mode a value of -30 would stay; in Percent it becomes 0.
    popup.SetMode(SliderMode::Percent);
    popup.SetValue(Get(As<ILayerEffects>(layer), &ILayerEffects::get_Transparency));
    popup.SetContext(layer, target, m_skin);
    popup.SetRefreshOnChange(refreshOnChange);
    // Returns when the popup has closed; the object outlives its window, so the value can still be
    // read.
    popup.DoModal(nullptr);
    return popup.GetValue();
}

void CControlsLayerTransparencyCommand::ChangeOnMap(ILayer* layer, IActiveView* view, bool appliesAtOnce) const
{
    // The popup does not refresh a map while the slider moves, so the redraw for a visible layer
    // comes below.
    const long value = AskForValue(layer, view, false);
    view->AnnounceContentsChange();
    if (appliesAtOnce)
        return;
    ApplyTransparency(layer, value);
    if (Get(layer, &ILayer::get_Visible))
        RefreshView(view);
}

void CControlsLayerTransparencyCommand::ChangeOnGlobe(ILayer* layer, IGlobeDisplay* display, bool appliesAtOnce) const
{
    const long value = AskForValue(layer, display, true);
    if (const auto view = As<IActiveView>(Get(display, &IGlobeDisplay::get_Globe)))
        view->AnnounceContentsChange();
    if (!appliesAtOnce)
    {
        // The globe's own layer settings are written first and the layer's effects second, as the
        // popup does for each slider move.
        if (const auto layers = As<IGlobeLayers>(display))
            layers->put_LayerTransparency(layer, value);
        ApplyTransparency(layer, value);
    }
    // Runs for both kinds of layer, whereas a map is refreshed here just for those that do not
    // apply at once.
    display->Refresh();
}

} // namespace zuvo
