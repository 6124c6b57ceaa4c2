/*
 * Declares the COM tool that a globe's toolbar activates. Mouse, key and enabled calls go straight
 * to the manager, whose result is returned unchanged. The tool adds only the cursor, the skin and
 * the moments at which measuring starts and stops.
 */
#pragma once

#include "measure/globe_manager.h"
#include "module/class_identity.h"
#include "platform/command_base.h"
#include "platform/tool_state.h"
#include "zuvoControls/classes.h"

namespace zuvo
{

// The Measure tool of a globe: a shell around its manager.
class CControlsGlobeMeasureTool final
    : public ComObject<BaseTool, IJhSkinAdmin, IJhToolState, ClassIDImplT<CLSID_ControlsGlobeMeasureTool>>
{
public:
    CControlsGlobeMeasureTool();

    // ICommand
    STDMETHODIMP get_Enabled(VARIANT_BOOL* enabled) noexcept override { return m_manager.GetReady(enabled); }
    STDMETHODIMP OnCreate(IDispatch* hook) noexcept override;
    STDMETHODIMP OnClick() noexcept override;

    // ITool
    STDMETHODIMP get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept override;
    STDMETHODIMP OnMouseDown(long button, long shift, long x, long y) noexcept override
    {
        return m_manager.OnMouseDown(button, shift, x, y);
    }
    STDMETHODIMP OnMouseMove(long button, long shift, long x, long y) noexcept override
    {
        return m_manager.OnMouseMove(button, shift, x, y);
    }
    STDMETHODIMP OnMouseUp(long button, long shift, long x, long y) noexcept override
    {
        return m_manager.OnMouseUp(button, shift, x, y);
    }
    STDMETHODIMP OnDblClick() noexcept override { return m_manager.OnDblClick(); }
    STDMETHODIMP OnKeyDown(long key, long shift) noexcept override { return m_manager.OnKeyDown(key, shift); }
    STDMETHODIMP Deactivate(VARIANT_BOOL* mayDeactivate) noexcept override;

    STDMETHODIMP putref_Skin(ISkin* skin) noexcept override;
    // Reports true whatever the manager is doing, even in the middle of a measurement.
    STDMETHODIMP get_ToolState(VARIANT_BOOL* idle) noexcept override { return AnswerWith(idle, true); }

private:
    // Ends a measurement that is still running when the tool is released without a Deactivate
    // call. The members are still alive at this point.
    void FinalRelease() noexcept override { m_manager.StopAllMeasuring(); }

    CHookHelper m_hook;
    ComPtr<ISkin> m_skin;
    // Declared last and therefore destroyed first, while the hook and the skin still exist.
    MeasureManagerGlobe m_manager;
};

} // namespace zuvo
