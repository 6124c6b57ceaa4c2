/*
 * Declares a command that serves a map and a globe through two hooks. OnCreate hands the same host
 * object to both, and a click later works with whichever yields a target.
 */
#pragma once

#include "module/class_identity.h"
#include "platform/command_base.h"
#include "platform/hook_helper.h"
#include "zuvoControls/classes.h"

namespace zuvo
{

class CControlsLayerTransparencyCommand final
    : public ComObject<BaseCommand, IJhSkinAdmin, ClassIDImplT<CLSID_ControlsLayerTransparencyCommand>>
{
public:
    CControlsLayerTransparencyCommand();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;
    STDMETHODIMP putref_Skin(ISkin* skin) noexcept override;

private:
    ComPtr<IGlobeDisplay> GlobeDisplay() const noexcept { return Get(m_globeHook, &CHookHelper::get_GlobeDisplay); }
    // Blocks until the popup closes. If the slider was not moved, the answer is the layer's
    // starting value, clamped to 0 to 100.
    long AskForValue(ILayer* layer, IUnknown* target, bool refreshOnChange) const;
    void ChangeOnMap(ILayer* layer, IActiveView* view, bool appliesAtOnce) const;
    void ChangeOnGlobe(ILayer* layer, IGlobeDisplay* display, bool appliesAtOnce) const;

    CHookHelper m_mapHook;
    CHookHelper m_globeHook;
    ComPtr<ISkin> m_skin;
};

} // namespace zuvo
