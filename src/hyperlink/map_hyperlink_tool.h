#pragma once

#include "common/hook_events.h"
#include "common/tooltip.h"
#include "hyperlink/hyperlink_hit.h"
#include "hyperlink/hyperlink_layer.h"
#include "hyperlink/hyperlink_symbols.h"
#include "module/class_identity.h"
#include "platform/command_base.h"
#include "platform/view_events.h"
#include "zuvoControls/hyperlink.h"

namespace zuvo
{

// The Hyperlink tool of maps and page layouts. While it is active it keeps the links in view as a list of hits, so
// that the mouse never has to search the data.
class CQVHyperlink final
    : public ComObject<BaseTool, ActiveViewEventsSink, IHyperlinkTool, ClassIDImplT<CLSID_ControlsMapHyperlinkTool>>,
      public CHookHelperEvents
{
public:
    CQVHyperlink();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;

    STDMETHODIMP get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept override;
    STDMETHODIMP OnMouseDown(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnMouseMove(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnContextMenu(long x, long y, VARIANT_BOOL* handled) noexcept override;
    STDMETHODIMP Deactivate(VARIANT_BOOL* mayDeactivate) noexcept override;

    STDMETHODIMP OnViewContentsEvent() noexcept override;
    STDMETHODIMP OnViewRefreshedEvent(IActiveView* view, long phases, VARIANT data, IEnvelope* area) noexcept override;

    STDMETHODIMP ReloadTipSettings() noexcept override;

private:
    void FinalRelease() noexcept override;
    void OnHookHelperEvent(long code) override;

    void Rest() noexcept;
    void RemoveElementLayer() noexcept;
    void RefreshElementLayer() const noexcept;
    void DrawHyperlinkSymbols();
    void FindHyperlinks(IScreenDisplay* screen);
    void ReleaseHits() noexcept;

    // The tip's text, when any hit lies under the pixel.
    std::optional<std::wstring> BuildSearchArea(POINT pixel) const;
    void ShowHoverTip(POINT mouse);
    void HideTip() noexcept;

    // Only when this tool started the module's pending hover delay, which a reset tool must never be reached by.
    void StopHoverDelay() const noexcept;

    // False on a page layout for the page itself and for its other maps.
    bool IsOverFocusMap(POINT pixel) const;
    HWND ViewWindow() const noexcept;

    CHookHelper m_hook;
    EventConnection<IActiveViewEvents> m_mapEvents;
    EventConnection<IActiveViewEvents> m_layoutEvents;
    bool m_active = false;

    HyperlinkHitArray m_hits;
    HyperlinkSymbols m_symbols;
    ComPtr<CQVHyperlinkLayer> m_layer;
    ComPtr<IMap> m_markedMap; // holds the layer, and may since have lost the focus

    bool m_overLink = false;
    CNqToolTip m_tip{true};
    long m_tipDelay = 50;
};

} // namespace zuvo
