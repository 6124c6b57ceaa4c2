#pragma once

#include "common/hook_events.h"
#include "measure/cursor_snapping.h"
#include "measure/measure_dlg.h"
#include "measure/sketch.h"
#include "module/class_identity.h"
#include "platform/command_base.h"
#include "platform/tool_state.h"
#include "platform/view_events.h"
#include "zuvoControls/measure.h"

#include <memory>

namespace zuvo
{

// The map Measure tool. measure_tool.cpp holds the command, its window and its events; measure_tool_input.cpp the
// mouse and the keys, which do nothing until a click on the command has made the window.
class CQVMeasure final : public ComObject<BaseTool, IViewerWindowTool, IMeasureTool, IJhSkinAdmin, ActiveViewEventsSink,
                                          IJhToolState, ClassIDImplT<CLSID_ControlsMapMeasureTool>>,
                         CHookHelperEvents
{
public:
    CQVMeasure();

    // ICommand
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override;
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;

    // ITool
    STDMETHODIMP get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept override;
    STDMETHODIMP OnMouseDown(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnMouseMove(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnMouseUp(long button, long shift, long x, long y) noexcept override;
    STDMETHODIMP OnDblClick() noexcept override;
    STDMETHODIMP OnKeyDown(long key, long shift) noexcept override;
    STDMETHODIMP Refresh(ZUVO_OLE_HANDLE dc) noexcept override;
    STDMETHODIMP Deactivate(VARIANT_BOOL* mayDeactivate) noexcept override;

    STDMETHODIMP get_Supported(VARIANT_BOOL* supported) noexcept override { return AnswerWith(supported, true); }
    STDMETHODIMP Reset() noexcept override;
    STDMETHODIMP putref_Skin(ISkin* skin) noexcept override;
    STDMETHODIMP get_ToolState(VARIANT_BOOL* idle) noexcept override { return AnswerWith(idle, !m_sketch); }

    // IActiveViewEvents
    STDMETHODIMP OnViewContentsEvent() noexcept override { return RereadUnits(); }
    STDMETHODIMP OnLayersCleared() noexcept override { return RereadUnits(); }
    STDMETHODIMP OnLayerAdded(VARIANT) noexcept override { return RereadUnits(); }
    STDMETHODIMP OnLayerRemoved(VARIANT) noexcept override { return RereadUnits(); }
    STDMETHODIMP OnLayerMoved(VARIANT, long) noexcept override { return RereadUnits(); }
    STDMETHODIMP OnViewUnitsEvent() noexcept override { return RereadUnits(); }

private:
    void FinalRelease() noexcept override;
    void OnHookHelperEvent(long code) override;
    HRESULT RereadUnits() noexcept;
    void CreateMeasureWindow();

    HRESULT TakeFirstPress(long x, long y);
    HRESULT TakeNextPress(long x, long y);
    bool TrackMapUnderCursor(IActiveView* view, long x, long y);
    void MeasureFeatureAt(long x, long y);
    void EndMeasurement() noexcept;
    bool IsOfChosenMode() const noexcept;
    ComPtr<IPoint> PointOnMap(long x, long y) const;
    MapRuler::Setup RulerSetup() const;

    CHookHelper m_hookHelper;
    CHookActions m_hookActions;
    EventConnection<IActiveViewEvents> m_viewEvents;
    ComPtr<ISkin> m_skin;
    std::unique_ptr<CMeasureDlg> m_measureDlg;

    ComPtr<IMap> m_map;
    std::unique_ptr<Sketch> m_sketch; // while a line or area is being measured
    CursorSnapping m_snapping;
    POINT m_lastPosition{};
    bool m_cursorOverMap = false;
    bool m_featurePending = false; // a press waits for its release
};

} // namespace zuvo
