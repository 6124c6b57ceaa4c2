/*
 * Gives the measure dialog what it needs from a scene: the viewer, its window, the map units and
 * the features under a pixel. Except in BindHook, the scene graph is reached through
 * GetSceneGraph, which reads it afresh from the hook's scene and keeps it in m_graph.
 * FindFeaturesAt picks in that graph's viewer, reports where the pick landed and thins the hits
 * before it appends their features. The wrapper at the end creates the helper on demand and owns
 * it.
 */
#include "measure/scene_dialog_helper.h"

namespace zuvo
{
namespace
{

// How much farther away than the nearest a hit may be: roughly at first, and closely once each object has one hit.
constexpr double RoughDepth = 1.5;
constexpr double CloseDepth = 1.1;

// Hits whose point has no position are passed over; null means that none had one.
ComPtr<IPoint> FirstPointOf(IHitSet* hits)
{
    for (IHit* hit : ElementsOf<IHit>(Require(hits, &IHitSet::get_Hits)))
    {
        if (auto point = Get(hit, &IHit::get_Point); PositionOf(point))
            return point;
    }
    return nullptr;
}

} // namespace

ISceneGraph* MeasureDialogHelperSceneImpl::GetSceneGraph() noexcept
{
    // The member holds the reference, so the raw pointer returned here lasts only until the next
    // call replaces it.
    m_graph = Get(As<IPlainScene>(Scene()), &IPlainScene::get_Graph);
    return m_graph;
}

STDMETHODIMP MeasureDialogHelperSceneImpl::QuerySceneObject(ISceneViewer** viewer) noexcept
{
    return Answer(viewer, [&] { return Require(GetSceneGraph(), &ISceneGraph::get_Viewer); });
}

HRESULT MeasureDialogHelperSceneImpl::BindHook(IDispatch* hook, CHookHelper& helper)
{
    // The hook has to be set first, for the scene is read from it.
    Check(helper.putref_SceneHook(hook));
    const auto scene = As<IPlainScene>(Require(helper, &CHookHelper::get_Scene));
    return scene ? scene->get_Graph(m_graph.Put()) : E_NOINTERFACE;
}

HWND MeasureDialogHelperSceneImpl::GetParentWindow()
{
    return Require(Require(GetSceneGraph(), &ISceneGraph::get_Viewer), &ISceneViewer::get_hWnd);
}

zuvoUnits MeasureDialogHelperSceneImpl::GetViewLinearUnit()
{
    return Get(Require(As<IBasicMap>(Scene()), &IBasicMap::get_SpatialReference), &ISpatialReference::get_Units);
}

bool MeasureDialogHelperSceneImpl::HasDisplay()
{
    return Get(As<IBasicMap>(Scene()), &IBasicMap::get_LayerCount) > 0 &&
           Get(this, &MeasureDialogHelperSceneImpl::QuerySceneObject);
}

HRESULT MeasureDialogHelperSceneImpl::FindFeaturesAt(long x, long y, IPoint* location, IArray* found)
{
    const ComPtr<ISceneGraph> graph = GetSceneGraph();
    const auto viewer = Get(graph, &ISceneGraph::get_Viewer);
    if (!viewer)
        return E_FAIL;
    ComPtr<IDepthHitSet> hits;
    // A pick that fails counts as one that finds nothing, whereas a missing viewer is an error.
    if (graph->Pick(viewer, x, y, hits.Put()) != S_OK || !hits)
        return S_FALSE;

    // Taken from the full set, before the thinning below can remove the hit.
    const auto point = FirstPointOf(hits);
    if (!point)
        return S_FALSE;
    Check(location->putref_SpatialReference(Get(point, &IGeometry::get_SpatialReference)));
    Check(location->put_Position(Require(point, &IPoint::get_Position)));

    // With the nearest hit at 100, one at 140 passes the rough limit of 150 but not the close one
    // of 110.
    Check(hits->KeepWithin(RoughDepth));
    Check(hits->KeepOnePerObject());
    Check(hits->KeepWithin(CloseDepth));
    const auto left = ElementsOf(Require(hits, &IHitSet::get_Hits));
    for (IUnknown* element : left)
    {
        const auto hit = As<IHit>(element);
        if (!hit)
            return S_FALSE;
        AppendFeature(hit, found);
    }
    return left.empty() ? S_FALSE : S_OK;
}

STDMETHODIMP MeasureDialogHelperSceneWrapper::GetHelper(MeasureDialogHelperScene** helper) noexcept
{
    return Answer(helper, [&] {
        if (!m_helper)
            m_helper = std::make_unique<MeasureDialogHelperSceneImpl>();
        return m_helper.get();
    });
}

} // namespace zuvo
