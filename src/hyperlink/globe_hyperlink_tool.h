#pragma once

#include "hyperlink/hyperlink_hit.h"
#include "module/class_identity.h"
#include "platform/command_base.h"
#include "zuvoControls/classes.h"

namespace zuvo
{

// The Hyperlink tool of globes. It keeps nothing between clicks: no cache, no marks and no tips.
class CControlsGlobeHyperlinkTool final : public ComObject<BaseTool, ClassIDImplT<CLSID_ControlsGlobeHyperlinkTool>>
{
public:
    CControlsGlobeHyperlinkTool();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnMouseDown(long button, long shift, long x, long y) noexcept override;

private:
    ComPtr<IEnumLayer> GlobeLayers() const noexcept;
    HyperlinkHitArray HitsAt(long x, long y) const;

    CHookHelper m_hook;
    ComPtr<IUidValue> m_layerFilter;
};

} // namespace zuvo
