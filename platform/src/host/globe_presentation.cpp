#include "globe/globe.h"
#include "host/presentation.h"

namespace zuvo::platform
{
namespace
{

// How near the camera comes to a single point, which has no size to go by.
constexpr double PointDistance = 600000;

// A globe or a scene.
class WorldPresentation final : public Presentation
{
public:
    WorldPresentation(World* world, IScene* scene, ISceneViewer* viewer, IGlobeDisplay* display, IEnvelope* extent)
        : m_world(world), m_view(As<IActiveView>(scene)), m_viewer(viewer), m_display(display)
    {
        m_view->put_Extent(extent);
    }

    ComPtr<IActiveView> ActiveView() const override { return m_view; }
    ComPtr<IGlobeDisplay> GlobeDisplay() const override { return m_display; }
    ComPtr<ISceneViewer> Viewer() const override { return m_viewer; }
    ComPtr<IMap> DrawnMap() const override { return m_world->Map(); }
    void Detach() noexcept override { m_world->Detach(); }

    void Resize(const RECT& client) override
    {
        // A minimised window keeps its last viewport.
        Camera::Placement placement = m_world->CurrentCamera().Place();
        if (!IsRectEmpty(&client))
            placement.viewport = {client.right, client.bottom};
        m_world->MoveCamera(placement);
    }

    void Paint(HDC dc, const RECT& area) override { m_world->Paint(dc, area); }
    void Pan(POINT from, POINT to) override { Navigate(m_world->CurrentCamera().Panned(from, to)); }
    void Zoom(POINT anchor, double factor) override { Navigate(m_world->CurrentCamera().Zoomed(anchor, factor)); }

    void Settle() override
    {
        if (m_world->SetNavigating(false))
            Check(RefreshView(ActiveView()));
    }

    ComPtr<IPoint> PositionAt(POINT pixel) const override
    {
        const auto ground = m_world->CurrentCamera().GroundAt(pixel);
        return ground ? PointOnGlobe(*ground) : nullptr;
    }

    // There is one globe, which always has the focus.
    void FocusAt(POINT) override {}

    void Flash(const ShapeList& shapes, long milliseconds) override { m_world->Flash(shapes, milliseconds); }

    void PanTo(const ShapeList& shapes) override
    {
        Camera::Placement placement = m_world->Showing(shapes);
        placement.distance = m_world->CurrentCamera().Place().distance;
        m_world->MoveCamera(placement);
    }

    void ZoomTo(const ShapeList& shapes) override
    {
        Camera::Placement placement = m_world->Showing(shapes);
        if (placement.distance < 1)
            placement.distance = std::min(m_world->CurrentCamera().Place().distance, PointDistance);
        m_world->MoveCamera(placement);
    }

    void ShowSelection() override
    {
        const auto map = View::From(m_world->Map());
        map->Fire(&IActiveViewEvents::OnFeatureSelectionEvent);
        Check(RefreshView(map, DrawPhaseSelection));
    }

private:
    void Navigate(const Camera& camera)
    {
        m_world->SetNavigating(true);
        m_world->MoveCamera(camera.Place());
    }

    const ComPtr<World> m_world;
    const ComPtr<IActiveView> m_view;
    const ComPtr<ISceneViewer> m_viewer;
    const ComPtr<IGlobeDisplay> m_display; // null for a scene
};

} // namespace

std::shared_ptr<Presentation> PresentGlobe(HWND window, IMap* map, std::function<long()> flashMilliseconds)
{
    // An empty map has nothing to look at, so the whole globe shows.
    const auto extent = LayersOf(map).empty() ? nullptr : Get(As<IActiveView>(map), &IActiveView::get_Extent);
    const auto world = Make<World>(map, window);
    const auto display = MakeGlobeDisplay(world, std::move(flashMilliseconds));
    return std::make_shared<WorldPresentation>(world, Require(display, &IGlobeDisplay::get_Globe),
                                               Require(display, &IGlobeDisplay::get_Viewer), display, extent);
}

std::shared_ptr<Presentation> PresentScene(HWND window, IMap* map, std::function<long()> flashMilliseconds)
{
    const auto extent = Get(As<IActiveView>(map), &IActiveView::get_Extent);
    const auto system = Get(map, &IMap::get_SpatialReference);
    const auto world = Make<World>(map, window);
    const auto graph = MakeSceneGraph(world, system, std::move(flashMilliseconds));
    return std::make_shared<WorldPresentation>(world, MakeScene(world, system, graph),
                                               Require(graph, &ISceneGraph::get_Viewer), nullptr, extent);
}

} // namespace zuvo::platform
