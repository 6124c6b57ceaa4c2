#pragma once

#include "identify/identify_tool_base.h"
#include "module/class_identity.h"

namespace zuvo
{

// Identifies what lies under a click on the globe. To the globe's pick it enumerates the layers that the user has
// chosen.
class CControlsGlobeIdentifyTool final
    : public ComObject<IdentifyToolBase, IEnumLayer, ClassIDImplT<CLSID_ControlsGlobeIdentifyTool>>
{
public:
    CControlsGlobeIdentifyTool();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;

    STDMETHODIMP OnMouseDown(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnMouseUp(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnDblClick() noexcept override { return E_NOTIMPL; }
    STDMETHODIMP OnContextMenu(long, long, VARIANT_BOOL*) noexcept override { return E_NOTIMPL; }
    STDMETHODIMP Refresh(ZUVO_OLE_HANDLE) noexcept override { return E_NOTIMPL; }

    STDMETHODIMP RefreshResultsWindow() noexcept override { return E_NOTIMPL; }

    STDMETHODIMP Next(ILayer** layer) noexcept override;
    STDMETHODIMP Reset() noexcept override;

private:
    void OnHookHelperEvent(long) override { ConnectHook(); }

    // Null also while a layer blocks it.
    ComPtr<IGlobeDisplay> UsableDisplay() const;
    void ConnectHook();
    void ShowResultsWindowEx(VARIANT_BOOL show, bool flash, bool locateFromRow, bool resetStatus) override;
    void Identify(POINT pixel);

    // S_OK when something was found (globe_identify_run.cpp).
    HRESULT IdentifyRun(bool keepResults, POINT pixel);

    ComPtr<IBasicMap> m_globeMap;
    BaseArray<ILayer*> m_layers; // of the click under way
    std::size_t m_position = 0;
};

} // namespace zuvo
