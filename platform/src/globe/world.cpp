/*
 * Holds the state of one globe and draws it into an off-screen picture, from which the window is
 * painted. Changes to the camera, the elevation or the map just mark things stale; the work waits
 * until Picture is called. Render drapes the map over the globe and draws the solids on top.
 * Picture lays the overlays over a copy, so a changed overlay needs no new rendering. A flash is
 * such an overlay, taken away by a timer.
 */
#include "globe/world.h"

#include "globe/solids.h"
#include "platform/host_settings.h"

#include <chrono>

namespace zuvo::platform
{
namespace
{

constexpr std::chrono::milliseconds SlowDrape{60};
constexpr UINT_PTR FlashTimerId = 0x5A01;     // tools put their own timers on the window, with low numbers
constexpr wchar_t FlashOverlay[] = L"~Flash"; // sorts last
constexpr int FlashLineWidth = 5;
constexpr long FlashMarkerRadius = 7;

World::Overlay FlashOf(const std::vector<ComPtr<IGeometry>>& shapes, double groundHeight)
{
    std::vector<std::vector<WKSPointZ>> paths;
    std::vector<WKSPointZ> points;
    for (IGeometry* shape : shapes)
    {
        const GeometryType type = Get(shape, &IGeometry::get_Type);
        for (auto& part : PartsInSpace(shape, groundHeight))
        {
            if (type == GeometryType::Point || type == GeometryType::Multipoint)
                points.insert(points.end(), part.begin(), part.end());
            else
                paths.push_back(std::move(part));
        }
    }
    // The positions are captured by value and projected with the camera of each drawing, so the
    // flash stays on its place while the globe moves.
    return [paths, points](const Camera& camera, const Surface& target) {
        const UniquePen pen(CreatePen(PS_SOLID, FlashLineWidth, FlashColor));
        const UniqueBrush brush(CreateSolidBrush(FlashColor));
        // Declared after the pen and the brush, the selections end before those are deleted.
        const SelectedObject selectedPen(target, pen);
        const SelectedObject selectedBrush(target, brush);
        for (const auto& path : paths)
            DrawPath(path, camera, target);
        for (const WKSPointZ& point : points)
        {
            if (const auto pixel = camera.ToWindow(point))
            {
                const auto [x, y] = Rounded(*pixel);
                Ellipse(target, x - FlashMarkerRadius, y - FlashMarkerRadius, x + FlashMarkerRadius,
                        y + FlashMarkerRadius);
            }
        }
    };
}

} // namespace

void DrawPath(std::span<const WKSPointZ> path, const Camera& camera, HDC dc)
{
    bool penDown = false;
    for (const WKSPointZ& position : path)
    {
        const auto pixel = camera.ToWindow(position);
        if (pixel)
        {
            const auto [x, y] = Rounded(*pixel);
            // A line needs two seen positions in a row. With a and b seen, c hidden, d and e seen,
            // a-b and d-e are drawn and nothing bridges the gap.
            penDown ? LineTo(dc, x, y) : MoveToEx(dc, x, y, nullptr);
        }
        penDown = pixel.has_value();
    }
}

World::World(IMap* map, HWND window) : m_map(map), m_window(window)
{
    Check(map->putref_SpatialReference(MakeSystem(Epsg::Wgs84)));
}

void World::FinalConstruct()
{
    m_mapEvents.Connect(this, m_map);
}

// FinalRelease calls this too, so it has to bear a second run. Without a window, Repaint does
// nothing from then on.
void World::Detach() noexcept
{
    m_mapEvents.Disconnect();
    m_flashTimer.Stop();
    m_overlays.clear();
    m_window = nullptr;
}

Camera World::CurrentCamera() const noexcept
{
    Camera::Placement placement = m_placement;
    // Visibility is asked each time, so switching the elevation layer off brings the ground back
    // to 0 without a call to SetElevation.
    placement.groundHeight = Get(m_elevationLayer, &ILayer::get_Visible) ? m_elevation : 0;
    return Camera(placement);
}

void World::MoveCamera(const Camera::Placement& placement) noexcept
{
    m_placement = Camera(placement).Place();
    Invalidate();
}

Camera::Placement World::Showing(const std::vector<ComPtr<IGeometry>>& shapes) const
{
    std::vector<WKSPointZ> positions;
    for (IGeometry* shape : shapes)
    {
        for (const auto& part : PartsInSpace(shape, 0))
            positions.insert(positions.end(), part.begin(), part.end());
    }
    const auto placement = CurrentCamera().Showing(positions);
    ThrowUnless(placement, E_INVALIDARG);
    return *placement;
}

Layers World::ShownLayers() const
{
    constexpr double InchesPerDegree = 4382657;
    const Camera camera = CurrentCamera();
    // Degrees per pixel times inches per degree times pixels per inch gives the scale's
    // denominator. At 0.001 degrees per pixel and a resolution of 96 that is about 420,735.
    const double scale = camera.DegreesPerPixelAt(camera.Pose().target) * InchesPerDegree * ScreenResolution;
    const Layers top = LayersOf(m_map);
    Layers shown = Flattened(top);
    std::erase_if(shown, [&](ILayer* layer) { return !IsShownAmong(top, layer, scale); });
    return shown;
}

void World::SetElevation(ILayer* layer, double height) noexcept
{
    m_elevationLayer = layer;
    m_elevation = height;
    Invalidate();
}

void World::Invalidate() noexcept
{
    m_pictureStale = m_drapeStale = true;
    Repaint();
}

void World::Repaint() const noexcept
{
    // The background is not erased, as the picture is copied over it and erasing would flicker.
    if (m_window && m_holds == 0)
        InvalidateRect(m_window, nullptr, FALSE);
}

void World::Hold(bool begins) noexcept
{
    // Holds nest: after two begins and one end the count is 1 and repainting still waits. A
    // surplus end leaves it at 0.
    m_holds = std::max(m_holds + (begins ? 1 : -1), 0L);
    Repaint();
}

void World::SetOverlay(const std::wstring& name, Overlay overlay)
{
    if (overlay)
        m_overlays[name] = std::move(overlay);
    else
        m_overlays.erase(name);
    Repaint();
}

void World::Flash(const std::vector<ComPtr<IGeometry>>& shapes, long milliseconds)
{
    const auto end = [this] {
        m_flashTimer.Stop();
        SetOverlay(FlashOverlay, nullptr);
    };
    SetOverlay(FlashOverlay, FlashOf(shapes, CurrentCamera().Place().groundHeight));
    // Paints at once, so that the flash is seen even if it is removed again right below.
    if (m_window)
        UpdateWindow(m_window);
    // Without a running timer nothing would end the flash, so it ends here when there is no
    // duration or the timer fails to start.
    if (milliseconds <= 0 || !m_flashTimer.Start(m_window, FlashTimerId, milliseconds, end))
        end();
}

// A change of the layers shows with the next picture, but does not ask for one: a tool may be switching them.
STDMETHODIMP World::OnViewContentsEvent() noexcept
{
    m_pictureStale = m_drapeStale = true;
    return S_OK;
}

STDMETHODIMP World::OnViewRefreshedEvent(IActiveView*, long, VARIANT, IEnvelope*) noexcept
{
    Invalidate();
    return S_OK;
}

void World::Render()
{
    const ScopedFlag rendering(m_rendering);
    const Camera camera = CurrentCamera();
    // Cleared before the drawing, so a change reported meanwhile marks the picture stale again and
    // is not lost. If the drawing throws, the exit handler restores both marks.
    m_pictureStale = false;
    ScopeExit staleOnFailure([&] { m_pictureStale = m_drapeStale = true; });
    // While the user navigates, a drape that took longer than SlowDrape is reused. Its stale mark
    // stays set, so the first rendering after that draws it anew.
    if (!m_drape || (m_drapeStale && !(m_navigating && m_drapeSlow)))
    {
        m_drapeStale = false;
        const auto start = std::chrono::steady_clock::now();
        m_drape = std::make_shared<Drape>(*View::From(m_map), camera);
        m_drapeSlow = std::chrono::steady_clock::now() - start > SlowDrape;
    }

    const auto picture = std::make_shared<Surface>(camera.Place().viewport.cx, camera.Place().viewport.cy);
    m_drape->Render(camera, *picture);
    // The faces of all layers are gathered first because DrawFaces sorts them by distance; layer
    // by layer, a far building could cover a near one.
    std::vector<Face> faces;
    for (ILayer* layer : ShownLayers())
    {
        if (HasSolids(layer))
            std::ranges::move(FacesInView(layer, camera), std::back_inserter(faces));
    }
    DrawFaces(std::move(faces), camera, *picture);
    // Replaced only once complete, so a failed rendering leaves the previous picture. Pictures
    // handed out earlier are not drawn on again.
    m_picture = picture;
    staleOnFailure.Dismiss();
}

std::shared_ptr<const Surface> World::Picture(bool withOverlays)
{
    // A call that arrives in the middle of a rendering gets the last picture instead of starting
    // another; if there is none yet, it throws.
    if (m_pictureStale && !m_rendering)
        Render();
    ThrowUnless(m_picture);
    if (!withOverlays || m_overlays.empty())
        return m_picture;

    const auto composed = std::make_shared<Surface>(m_picture->Size().cx, m_picture->Size().cy);
    std::ranges::copy(m_picture->Pixels(), composed->Pixels().begin());
    const Camera camera = CurrentCamera();
    for (const auto& [name, overlay] : m_overlays)
        overlay(camera, *composed);
    return composed;
}

void World::Paint(HDC dc, const RECT& area)
{
    // While held, the last picture is shown as it is, stale or not and without overlays. One is
    // drawn only if none exists.
    const auto picture = m_holds > 0 && m_picture ? m_picture : Picture(true);
    BitBlt(dc, area.left, area.top, Width(area), Height(area), *picture, area.left, area.top, SRCCOPY);
}

} // namespace zuvo::platform
