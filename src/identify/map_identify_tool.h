/*
 * Offers a map tool that turns a press, an optional drag and a release into an identify run. The
 * mouse handlers share the press, kept both as a pixel and as a point, and the steps after the
 * release work from a map and an envelope down to a single layer. The object is also the sink for
 * the events of the map and of its display transform, which is why it holds a connection to each.
 */
#pragma once

#include "identify/identify_tool_base.h"
#include "module/class_identity.h"
#include "platform/feedback.h"

namespace zuvo
{

// Identifies what lies under a click on the map, or inside a dragged box.
class CQVIdentifyTool final : public ComObject<IdentifyToolBase, IViewerWindowTool, MapEventsSink, TransformEventsSink,
                                               ClassIDImplT<CLSID_ControlsMapIdentifyTool>>
{
public:
    CQVIdentifyTool();

    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;

    STDMETHODIMP OnMouseDown(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnMouseMove(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnMouseUp(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnKeyDown(long key, long shift) noexcept override;

    STDMETHODIMP ClearResults() noexcept override;
    STDMETHODIMP RefreshResultsWindow() noexcept override;

    STDMETHODIMP get_Supported(VARIANT_BOOL* supported) noexcept override { return AnswerWith(supported, true); }
    // Neither table is looked at: a replacement drops the results as a whole.
    STDMETHODIMP OnDataReplaced(IFeatureTable*, IFeatureTable*) noexcept override { return ClearResults(); }
    STDMETHODIMP OnViewUnitsEvent() noexcept override;
    // The transform's event shares the handler of the view's own, whichever transform sent it.
    STDMETHODIMP OnUnitsEvent(IDisplayTransform*) noexcept override { return OnViewUnitsEvent(); }

private:
    void FinalRelease() noexcept override;
    void OnHookHelperEvent(long code) override;

    // Asked of the hook at each call and not kept, so no stored handle can go stale.
    HWND DisplayWindow() const noexcept { return Get(m_hook.AppDisplay(), &IScreenDisplay::get_hWnd); }
    ComPtr<IMap> FocusLensMap() const noexcept;
    void TrackFocusMap();
    void ShowResultsWindowEx(VARIANT_BOOL show, bool flash, bool locateFromRow, bool resetStatus) override;
    ComPtr<IPoint> ShowLocation(IMap* map, POINT pixel);
    void EndPress() noexcept;

    // From the release to the filled window (map_identify_run.cpp).
    HRESULT Identify(IMap* map, POINT release);
    ComPtr<IEnvelope> SearchEnvelope(IMap* map, POINT release) const;
    HRESULT IdentifyRun(IMap* map, bool keepResults, IEnvelope* envelope, IPoint* pressPoint);
    HRESULT IdentifyLayer(ILayerIdentify* layer, IMap* map, IGeometry* area, IArray** found) const noexcept;

    ComPtr<IMap> m_map; // the focus map, or the map of a focus lens
    EventConnection<IMapEvents> m_mapEvents;
    EventConnection<ITransformEvents> m_transformEvents;
    // Starts as (0, 0), which is a valid pixel too, so the value alone does not tell whether a
    // press is under way.
    POINT m_pressPixel{};
    ComPtr<IPoint> m_pressPoint;
    ComPtr<IRubberBand> m_rubberBand;
};

} // namespace zuvo
