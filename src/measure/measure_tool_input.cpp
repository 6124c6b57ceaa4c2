#include "measure/feature_measure.h"
#include "measure/measure_tool.h"

#include <memory>

namespace zuvo
{
namespace
{

constexpr long ShowKey = 'S';
constexpr long HideKey = 'H';

} // namespace

STDMETHODIMP CQVMeasure::OnMouseDown(long button, long, long x, long y) noexcept
{
    if (!m_measureDlg)
        return S_FALSE;
    m_lastPosition = {x, y};
    if (button != LeftButton)
        return S_FALSE;

    return Guard([&] {
        if (!m_measureDlg->IsShown())
        {
            m_measureDlg->Reveal();
            m_measureDlg->SetShown(true);
            m_measureDlg->RefreshToolbar();
        }
        m_featurePending = false;
        if (!IsOfChosenMode())
            OnDblClick();
        return m_sketch ? TakeNextPress(x, y) : TakeFirstPress(x, y);
    });
}

HRESULT CQVMeasure::TakeFirstPress(long x, long y)
{
    // A change of the focus resets the tool and changes the display, so both are read afterwards.
    m_hookHelper.UpdateFocusMap(x, y);
    m_map = m_hookHelper.FocusMap();
    if (!m_map || !m_measureDlg)
        return S_FALSE;
    m_measureDlg->InitUnits(Get(m_map, &IMap::get_MapUnits));
    if (m_measureDlg->IsFeatureMode())
    {
        m_featurePending = true;
        return S_FALSE;
    }

    MapRuler ruler(RulerSetup());
    const auto point = m_snapping.SnapPress(m_hookHelper, PointOnMap(x, y));
    if (!ruler.Reaches(point))
        return S_FALSE;
    m_sketch = std::make_unique<Sketch>(std::move(ruler), m_measureDlg->IsAreaMode(), m_hookHelper.AppDisplay(), point);
    m_measureDlg->BeginMeasurement();
    m_measureDlg->Toolbar().SetMeasuring(true);
    return S_OK;
}

HRESULT CQVMeasure::TakeNextPress(long x, long y)
{
    // A vertex beside the earth would silently drop both its segments from the length.
    const auto point = m_snapping.SnapPress(m_hookHelper, PointOnMap(x, y));
    if (!m_sketch || !m_sketch->Ruler().Reaches(point))
        return S_FALSE;
    m_sketch->AddVertex(point);
    return S_OK;
}

STDMETHODIMP CQVMeasure::OnMouseMove(long, long, long x, long y) noexcept
{
    if (!m_measureDlg)
        return S_FALSE;
    if (x == m_lastPosition.x && y == m_lastPosition.y)
        return S_OK;
    if (!m_measureDlg->IsShown())
    {
        m_snapping.DropFeedback();
        return OnDblClick();
    }
    if (!IsOfChosenMode())
        OnDblClick();

    m_lastPosition = {x, y};
    return Guard([&] {
        const auto view = m_hookHelper.ActiveView();
        if (!view || !TrackMapUnderCursor(view, x, y))
            return S_FALSE;
        if (!m_hookHelper.AppDisplay())
            return S_OK;
        const auto point = m_snapping.SnapMove(m_hookHelper, PointOnMap(x, y));
        if (m_sketch && PositionOf(point))
            m_measureDlg->ShowResults(m_sketch->MoveTo(point));
        return S_OK;
    });
}

// Chooses the cursor and, while there is none, the map to measure. False when there still is none.
bool CQVMeasure::TrackMapUnderCursor(IActiveView* view, long x, long y)
{
    auto map = As<IMap>(view);
    const bool isPage = Is<IPageLayout>(view);
    if (isPage)
        map = Get(view, &IActiveView::get_MapAt, MapPointAt(Get(view, &IActiveView::get_ScreenDisplay), x, y));
    m_cursorOverMap = !isPage || map;
    if (m_map)
        return true;

    if (!map)
        Reset();
    else if (isPage)
        Check(view->putref_FocusMap(map));
    m_map = map;
    return map != nullptr;
}

// A line or area is finished when the user chooses another mode: the next click is not one of its vertices.
bool CQVMeasure::IsOfChosenMode() const noexcept
{
    return !m_sketch || (!m_measureDlg->IsFeatureMode() && m_sketch->WantsArea() == m_measureDlg->IsAreaMode());
}

STDMETHODIMP CQVMeasure::OnMouseUp(long button, long, long x, long y) noexcept
{
    if (!m_measureDlg || button != LeftButton)
        return S_FALSE;
    m_lastPosition = {x, y};
    return std::exchange(m_featurePending, false) ? Guard([&] { MeasureFeatureAt(x, y); }) : S_OK;
}

void CQVMeasure::MeasureFeatureAt(long x, long y)
{
    const WaitCursor wait;
    const auto map = m_map;
    const long tolerance = m_hookHelper.get_LongSetting(L"MeasureFeatureSearchTolerance");
    const auto shape = FindFeature(map, PointOnMap(x, y), PixelsToMapDistance(As<IActiveView>(map), tolerance));
    if (!shape || !m_map || !m_measureDlg)
        return;
    m_measureDlg->ShowResults(MeasureFeature(shape, RulerSetup()));
    m_hookActions.DoAction(shape.Get(), HookAction::Flash);
}

STDMETHODIMP CQVMeasure::OnDblClick() noexcept
{
    if (!m_measureDlg)
        return S_FALSE;
    if (m_sketch)
    {
        EndMeasurement();
        m_measureDlg->UpdateTotals();
    }
    return S_OK;
}

STDMETHODIMP CQVMeasure::OnKeyDown(long key, long) noexcept
{
    if (!m_measureDlg)
        return S_FALSE;
    if (key == VK_ESCAPE)
        EndMeasurement();
    else if (key == VK_RETURN)
        OnDblClick();
    else if (key == ShowKey)
        m_measureDlg->Reveal();
    else if (key == HideKey)
        ShowWindow(m_measureDlg->Handle(), SW_HIDE);
    return S_OK;
}

ComPtr<IPoint> CQVMeasure::PointOnMap(long x, long y) const
{
    return MapPointAt(m_hookHelper.AppDisplay(), x, y, Get(m_map, &IMap::get_SpatialReference));
}

MapRuler::Setup CQVMeasure::RulerSetup() const
{
    return {.system = Get(m_map, &IMap::get_SpatialReference),
            .mapUnits = Get(m_map, &IMap::get_MapUnits),
            .displayUnits =
                Get(Get(m_hookHelper.AppDisplay(), &IDisplay::get_Transform), &IDisplayTransform::get_Units),
            .type = m_measureDlg->GetMeasureType(),
            .angularUnit = m_measureDlg->IsAngularUnit()};
}

} // namespace zuvo
