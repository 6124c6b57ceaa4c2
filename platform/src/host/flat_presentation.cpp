/*
 * Shows a flat view in a window and applies the user's panning, zooming and flashing to it. The
 * screen draws by calling back into the view, and the view is told which screen it is on until
 * Detach. Pan and Zoom go through Navigate, which moves the view and notes the move; Settle has to
 * follow, to end the navigation and refresh the view. Flashing, the selection and the jumps to
 * shapes work on the focus map instead, which is looked up on each call.
 */
#include "display/screen_mark.h"
#include "framework/window.h"
#include "host/presentation.h"
#include "map/view.h"
#include "platform/host_settings.h"

namespace zuvo::platform
{
namespace
{

constexpr UINT_PTR FlashTimerId = 0x5A01; // tools put their own timers on the window, with low numbers
constexpr double FlashMarkerSize = 14;
constexpr double FlashLineWidth = 3.75;
constexpr double FlashOutlineWidth = 0.75;

constexpr double ZoomMargin = 1.25;

// The share of the whole map that is shown around a single point.
constexpr double PointSurroundings = 0.125;

ScreenMark::Painter FlashPainter(const ShapeList& shapes)
{
    std::vector<IGeometry*> points;
    std::vector<IGeometry*> lines;
    std::vector<IGeometry*> areas;
    for (const auto& shape : shapes)
    {
        const GeometryType type = Get(shape, &IGeometry::get_Type);
        // Whatever is neither a point nor a polyline is treated as an area.
        const bool isPoint = type == GeometryType::Point || type == GeometryType::Multipoint;
        (isPoint ? points : type == GeometryType::Polyline ? lines : areas).push_back(shape);
    }
    // The three lists hold bare pointers. The captured copy of the shape list keeps the shapes
    // alive for as long as the painter exists.
    return [keptAlive = shapes, points, lines, areas](ShapePainter& painter) {
        // Areas go first and markers last, so that a large shape does not hide a small one.
        painter.FillAreas(areas, FlashColor);
        painter.DrawLines(areas, FlashOutlineWidth, FlashColor);
        painter.DrawLines(lines, FlashLineWidth, FlashColor);
        painter.DrawMarkers(points, MarkerStyle::Circle, FlashMarkerSize, FlashColor);
    };
}

class FlatPresentation final : public Presentation
{
public:
    FlatPresentation(HWND window, ComPtr<View> view) : m_view(std::move(view))
    {
        // The screen gets a bare pointer to the view's transform. The reference captured by the
        // callback keeps the view, and with it the transform, alive.
        m_screen =
            std::make_shared<Screen>(window, &m_view->Transform(), [view = m_view](const Canvas& canvas, long phases) {
                view->Draw(view->Display(), canvas, phases, nullptr);
            });
        m_view->ShowOn(m_screen);
    }

    ComPtr<IActiveView> ActiveView() const override { return m_view; }

    void Detach() noexcept override
    {
        // The timer's callback uses this object, so it is stopped before the rest is taken apart.
        m_flashTimer.Stop();
        m_view->ShowOn(nullptr);
    }

    void Resize(const RECT& client) override
    {
        // A minimised window keeps its last frame.
        if (IsRectEmpty(&client))
            return;
        m_view->Place(client, ScreenResolution);
        Check(RefreshView(m_view));
    }

    void Paint(HDC dc, const RECT& area) override { m_screen->Paint(dc, area); }

    void Pan(POINT from, POINT to) override { Navigate(m_view->Transform().Port().Panned(from, to)); }

    void Zoom(POINT anchor, double factor) override
    {
        // A view that was put outside the range can still come back step by step.
        const Viewport& now = m_view->Transform().Port();
        const auto [finest, coarsest] = m_view->ZoomRange();
        // A factor above 1 closes in. In a range of 1 to 100, a view at 200 goes to 100 with a
        // factor of 2. With a factor of 0.5 it stays at 200, because the present value widens the
        // limits.
        Navigate(now.Zoomed(anchor, std::clamp(now.unitsPerPixel / factor, std::min(finest, now.unitsPerPixel),
                                               std::max(coarsest, now.unitsPerPixel))));
    }

    void Settle() override
    {
        m_screen->SetNavigating(false);
        // Without a move since the last call there is nothing to refresh.
        if (std::exchange(m_moved, false))
            Check(RefreshView(m_view));
    }

    ComPtr<IPoint> PositionAt(POINT pixel) const override
    {
        const auto map = FocusView();
        const auto& state = map->Transform().Current();
        // A pixel outside the focus map's frame has no position and gives null.
        return PtInRect(&state.frame, pixel) ? MakePoint(map->Transform().Port().ToMap(pixel), state.system) : nullptr;
    }

    void FocusAt(POINT pixel) override
    {
        const auto point = MakePoint(m_view->Transform().Port().ToMap(pixel));
        // A pixel that lies on no map leaves the focus where it was.
        if (const auto map = Require(ActiveView(), &IActiveView::get_MapAt, point))
            Check(m_view->putref_FocusMap(map));
    }

    void Flash(const ShapeList& shapes, long milliseconds) override
    {
        // A timer left over from an earlier flash would otherwise cut the new one short.
        m_flashTimer.Stop();
        m_flash.Show(&FocusView()->Display(), FlashPainter(shapes));
        const auto end = [this] {
            m_flashTimer.Stop();
            m_flash.Hide();
        };
        // If there is no duration or the timer does not start, the mark is hidden at once, since
        // nothing else would take it away.
        if (milliseconds <= 0 || !m_flashTimer.Start(m_screen->Handle(), FlashTimerId, milliseconds, end))
            end();
    }

    void PanTo(const ShapeList& shapes) override
    {
        const Vertex center = BoundsOnMap(shapes).Center();
        // An extent without size carries a centre but no scale.
        ShowExtent({center.x, center.y, center.x, center.y});
    }

    void ZoomTo(const ShapeList& shapes) override
    {
        const Bounds bounds = BoundsOnMap(shapes);
        if (bounds.Width() > 0 || bounds.Height() > 0)
            return ShowExtent(Scaled(bounds, ZoomMargin));

        // A point has no size to go by. The view closes in on it, but never backs away.
        const auto map = FocusView();
        Viewport viewport = map->Transform().Port();
        viewport.center = bounds.Center();
        const auto full = BoundsOf(Get(As<IActiveView>(map), &IActiveView::get_FullExtent));
        // With no full extent to measure by, the scale stays and only the centre moves.
        if (full && full->Width() + full->Height() > 0)
        {
            const double close = Viewport::Fitting(Scaled(*full, PointSurroundings), viewport.frame).unitsPerPixel;
            // If the eighth of the map fits at 50 units per pixel, a view at 200 goes to 50 and
            // one at 10 stays at 10.
            viewport.unitsPerPixel = std::min(viewport.unitsPerPixel, close);
        }
        ShowExtent(viewport.Visible());
    }

    void ShowSelection() override
    {
        const auto map = FocusView();
        map->Fire(&IActiveViewEvents::OnFeatureSelectionEvent);
        // Naming the selection phase alone avoids asking for the layers to be drawn again.
        Check(RefreshView(map, DrawPhaseSelection));
    }

private:
    // Looked up afresh because FocusAt can change the focus map between calls.
    ComPtr<View> FocusView() const { return View::From(Require(ActiveView(), &IActiveView::get_FocusMap)); }

    void Navigate(const Viewport& viewport)
    {
        m_moved = true;
        m_screen->SetNavigating(true);
        m_view->MoveTo(viewport.Visible());
    }

    Bounds BoundsOnMap(const ShapeList& shapes) const
    {
        const auto all = FocusView()->BoundsOfAll(shapes);
        // Shapes without any bounds on the map end the call here, before the view is touched.
        ThrowUnless(all, E_INVALIDARG);
        return *all;
    }

    void ShowExtent(const Bounds& extent) const { Check(FocusView()->put_Extent(MakeEnvelope(extent))); }

    const ComPtr<View> m_view;
    std::shared_ptr<Screen> m_screen;
    bool m_moved = false;
    ScreenMark m_flash;
    // Declared after m_flash and so destroyed before it, as the timer's callback uses the mark.
    Timer m_flashTimer;
};

} // namespace

std::shared_ptr<Presentation> PresentFlatView(HWND window, IUnknown* view)
{
    return std::make_shared<FlatPresentation>(window, View::From(view));
}

} // namespace zuvo::platform
