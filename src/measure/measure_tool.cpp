#include "measure/measure_tool.h"

#include "module/module.h"
#include "resources/common_ids.h"
#include "resources/picture_ids.h"

#include <memory>

namespace zuvo
{

CQVMeasure::CQVMeasure()
    : ComObject(ResourceInstance(), IDCUR_MEASURE, IDP_MEASURE, IDS_MEASURE, IDS_MEASURE, IDS_MEASURE_MESSAGE,
                IDS_CATEGORY_MAP, L"KivraMapInquiry_Measure")
{
}

void CQVMeasure::FinalRelease() noexcept
{
    CHookHelperEvents::Disconnect();
    m_viewEvents.Disconnect();
    m_measureDlg.reset();
}

STDMETHODIMP CQVMeasure::get_Enabled(VARIANT_BOOL* enabled) noexcept
{
    return Answer(enabled, [&] {
        if (!m_hookHelper.HasPermission(Permission::Measure) || !m_hookHelper.ActiveView())
            return false;
        const auto map = m_hookHelper.FocusMap();
        return !map || Get(map, &IMap::get_MapUnits) != zuvoUnits::Unknown ||
               Get(map, &IMap::get_DistanceUnits) != zuvoUnits::Unknown;
    });
}

STDMETHODIMP CQVMeasure::OnCreate(IDispatch* hook) noexcept
{
    m_hookHelper.putref_Hook(hook);
    m_hookActions.putref_Hook(m_hookHelper);
    m_measureDlg.reset();
    m_snapping = {};
    Reset();
    Guard([&] {
        CHookHelperEvents::Connect(Get(m_hookHelper, &CHookHelper::get_HookHelperObject));
        OnHookHelperEvent(HookBound);
    });
    return S_OK;
}

STDMETHODIMP CQVMeasure::OnClick() noexcept
{
    Guard([&] {
        // The window may have gone with its owner.
        if (!m_measureDlg || !m_measureDlg->Handle())
            CreateMeasureWindow();
        m_measureDlg->Toolbar().SetTool(ToolToActivate(m_hookHelper, CLSID_ControlsMapMeasureTool, Unknown()));
        m_measureDlg->SetShown(true);
        ShowWindow(m_measureDlg->Handle(), SW_SHOW);
    });
    return S_OK;
}

void CQVMeasure::CreateMeasureWindow()
{
    const auto display = Require(m_hookHelper.ActiveView(), &IActiveView::get_ScreenDisplay);
    auto window = std::make_unique<CMeasureDlg>();
    ThrowUnless(window->Create(Get(display, &IScreenDisplay::get_hWnd)));
    window->SetColorSource(m_skin);
    if (const auto map = m_hookHelper.FocusMap())
    {
        window->InitUnits(Get(map, &IMap::get_MapUnits));
        window->SetHook(m_hookHelper);
    }
    m_measureDlg = std::move(window);
}

STDMETHODIMP CQVMeasure::get_Cursor(ZUVO_OLE_HANDLE* cursor) noexcept
{
    return m_cursorOverMap ? BaseTool::get_Cursor(cursor)
                           : AnswerWith(cursor, ToOleHandle(LoadCursorW(nullptr, IDC_ARROW)));
}

STDMETHODIMP CQVMeasure::Refresh(ZUVO_OLE_HANDLE dc) noexcept
{
    if (m_sketch)
        m_sketch->Refresh(dc);
    m_snapping.Refresh(dc);
    return S_OK;
}

STDMETHODIMP CQVMeasure::Deactivate(VARIANT_BOOL* mayDeactivate) noexcept
{
    EndMeasurement();
    m_snapping.DropFeedback();
    return BaseTool::Deactivate(mayDeactivate);
}

STDMETHODIMP CQVMeasure::Reset() noexcept
{
    EndMeasurement();
    m_snapping.DropFeedback();
    m_featurePending = false;
    m_map.Reset();
    return S_OK;
}

void CQVMeasure::EndMeasurement() noexcept
{
    m_sketch.reset();
    if (m_measureDlg)
        m_measureDlg->Toolbar().SetMeasuring(false);
}

STDMETHODIMP CQVMeasure::putref_Skin(ISkin* skin) noexcept
{
    m_skin = skin;
    return S_OK;
}

void CQVMeasure::OnHookHelperEvent(long code)
{
    const auto map = m_hookHelper.FocusMap();
    if (m_measureDlg && map)
    {
        m_measureDlg->SetHook(m_hookHelper);
        if (code == HookMapUnitsChanged)
            m_measureDlg->InitUnits(Get(map, &IMap::get_MapUnits));
    }
    m_viewEvents.Connect(this, As<IActiveView>(map));
    if (m_sketch)
        ShowWindow(m_measureDlg->Handle(), SW_HIDE);
    Reset();
}

HRESULT CQVMeasure::RereadUnits() noexcept
{
    return Guard([&] {
        const auto map = m_hookHelper.FocusMap();
        m_map = map;
        if (!map || !m_measureDlg)
            return;
        m_measureDlg->SetHook(m_hookHelper);
        m_measureDlg->InitUnits(Get(map, &IMap::get_MapUnits));
    });
}

} // namespace zuvo
