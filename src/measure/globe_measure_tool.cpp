/*
 * Ties the globe's measure command to its manager: creation passes on the hook, a click starts
 * afresh and shows the window, and deactivation stops measuring. The tool itself keeps only the
 * hook and the skin, which it needs again at each click.
 */
#include "measure/globe_measure_tool.h"

#include "module/module.h"
#include "resources/common_ids.h"
#include "resources/measure_ids.h"
#include "resources/picture_ids.h"

namespace zuvo
{

CControlsGlobeMeasureTool::CControlsGlobeMeasureTool()
    : ComObject(ResourceInstance(), IDCUR_MEASURE, IDP_MEASURE, IDS_GLOBE_MEASURE, IDS_GLOBE_MEASURE,
                IDS_GLOBE_MEASURE_MESSAGE, IDS_CATEGORY_GLOBE, L"KivraGlobeInquiry_Measure")
{
}

STDMETHODIMP CControlsGlobeMeasureTool::OnCreate(IDispatch* hook) noexcept
{
    const HRESULT result = m_manager.Initialize(hook);
    // The tool keeps the hook only if the manager accepted it.
    if (SUCCEEDED(result))
        m_hook.putref_GlobeHook(hook);
    return result;
}

STDMETHODIMP CControlsGlobeMeasureTool::OnClick() noexcept
{
    return Guard([&] {
        // The parent tool and the colours go in first, because ResetLastLocation shows the window.
        m_manager.SetParentTool(ToolToActivate(m_hook, CLSID_ControlsGlobeMeasureTool, Unknown()));
        m_manager.SetColorSource(m_skin);
        return m_manager.ResetLastLocation();
    });
}

STDMETHODIMP CControlsGlobeMeasureTool::get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept
{
    return m_manager.IsOutOfBounds() ? AnswerWith(cursor, ToOleHandle(ResourceCursor(IDCUR_MEASURE_OFF_GLOBE)))
                                     : BaseTool::get_Cursor(cursor);
}

STDMETHODIMP CControlsGlobeMeasureTool::Deactivate(VARIANT_BOOL* mayDeactivate) noexcept
{
    const HRESULT result = BaseTool::Deactivate(mayDeactivate);
    // If the base class fails to deactivate, measuring goes on.
    return FAILED(result) ? result : m_manager.StopAllMeasuring();
}

STDMETHODIMP CControlsGlobeMeasureTool::putref_Skin(ISkin* skin) noexcept
{
    // The skin is only stored here; OnClick passes it to the manager.
    m_skin = skin;
    return S_OK;
}

} // namespace zuvo
