#pragma once

#include "framework/window.h"
#include "globe/drape.h"
#include "map/layer_tree.h"

#include <map>

namespace zuvo::platform
{

// What the objects of one globe share: a map that holds its layers, the camera, and the window's picture. Callers hold
// a reference of their own while it draws.
class World final : public ComObject<ActiveViewEventsSink>
{
public:
    using Overlay = std::function<void(const Camera& camera, const Surface& target)>;

    // Turns the map to longitude and latitude.
    World(IMap* map, HWND window);

    IMap* Map() const noexcept { return m_map; }
    HWND Handle() const noexcept { return m_window; }
    void Detach() noexcept;

    Camera CurrentCamera() const noexcept;
    void MoveCamera(const Camera::Placement& placement) noexcept;

    // Throws E_INVALIDARG when none of the shapes has a place on the globe.
    Camera::Placement Showing(const std::vector<ComPtr<IGeometry>>& shapes) const;

    // While the user turns or zooms the globe, a drape that is slow to draw is kept. Answers the state before.
    bool SetNavigating(bool navigating) noexcept { return std::exchange(m_navigating, navigating); }

    // Those of the map, at any depth and from the top down, that are switched on and within their scale range.
    Layers ShownLayers() const;
    ILayer* ElevationLayer() const noexcept { return m_elevationLayer; }
    void SetElevation(ILayer* layer, double height) noexcept;

    void Invalidate() noexcept;

    // Enough when only an overlay has changed.
    void Repaint() const noexcept;
    void Hold(bool begins) noexcept;

    // Drawn over the picture in the order of their names; an empty one removes the name's.
    void SetOverlay(const std::wstring& name, Overlay overlay);
    void Flash(const std::vector<ComPtr<IGeometry>>& shapes, long milliseconds);

    // Brought up to date.
    std::shared_ptr<const Surface> Picture(bool withOverlays);
    void Paint(HDC dc, const RECT& area);

    STDMETHODIMP OnViewContentsEvent() noexcept override;
    STDMETHODIMP OnViewRefreshedEvent(IActiveView*, long, VARIANT, IEnvelope*) noexcept override;

private:
    void FinalConstruct() override;
    void FinalRelease() noexcept override { Detach(); }
    void Render();

    const ComPtr<IMap> m_map;
    HWND m_window;
    EventConnection<IActiveViewEvents> m_mapEvents;
    Camera::Placement m_placement;
    ComPtr<ILayer> m_elevationLayer;
    double m_elevation = 0;

    std::shared_ptr<const Drape> m_drape;
    std::shared_ptr<Surface> m_picture;
    std::map<std::wstring, Overlay> m_overlays;
    bool m_pictureStale = true;
    bool m_drapeStale = true;
    bool m_drapeSlow = false;
    bool m_navigating = false;
    bool m_rendering = false;
    long m_holds = 0;
    Timer m_flashTimer;
};

// Draws the stretches of a path that the camera sees.
void DrawPath(std::span<const WKSPointZ> path, const Camera& camera, HDC dc);

} // namespace zuvo::platform
