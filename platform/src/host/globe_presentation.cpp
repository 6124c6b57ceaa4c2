#include "globe/globe.h"
#include "host/presentation.h"

namespace zuvo::platform
{
namespace
{

// How near the camera comes to a single point, which has no size to go by.
constexpr double PointDistance = 600000;

class GlobePresentation final : public Presentation
{
public:
    GlobePresentation(HWND window, IMap* map, std::function<long()> flashMilliseconds)
        : m_world(Make<World>(map, window)), m_display(MakeGlobeDisplay(m_world, std::move(flashMilliseconds)))
    {
    }

    ComPtr<IActiveView> ActiveView() const override
    {
        return As<IActiveView>(Get(m_display, &IGlobeDisplay::get_Globe));
    }
    ComPtr<IGlobeDisplay> GlobeDisplay() const override { return m_display; }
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
    const ComPtr<IGlobeDisplay> m_display;
};

} // namespace

std::shared_ptr<Presentation> PresentGlobe(HWND window, IMap* map, std::function<long()> flashMilliseconds)
{
    const auto extent = Get(As<IActiveView>(map), &IActiveView::get_Extent);
    auto presentation = std::make_shared<GlobePresentation>(window, map, std::move(flashMilliseconds));
    presentation->ActiveView()->put_Extent(extent);
    return presentation;
}

} // namespace zuvo::platform
