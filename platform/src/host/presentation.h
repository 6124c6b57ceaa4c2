#pragma once

#include "platform/hook.h"

#include <functional>
#include <memory>

namespace zuvo::platform
{

using ShapeList = std::vector<ComPtr<IGeometry>>;

// What the window of a host control shows. Positions are client pixels; shapes may be in any system. Nearly every
// operation fires events, in which the host may be closed, so a caller holds a reference of its own.
class Presentation
{
public:
    virtual ~Presentation() = default;

    virtual ComPtr<IActiveView> ActiveView() const = 0;
    virtual ComPtr<IGlobeDisplay> GlobeDisplay() const { return nullptr; }
    virtual ComPtr<ISceneViewer> Viewer() const { return nullptr; }

    // The map that takes graphics and places: the focus map, or the one that a globe drapes.
    virtual ComPtr<IMap> DrawnMap() const { return Get(ActiveView(), &IActiveView::get_FocusMap); }

    // Leaves the window for good.
    virtual void Detach() noexcept = 0;
    virtual void Resize(const RECT& client) = 0;
    virtual void Paint(HDC dc, const RECT& area) = 0;

    // Steps of the user's navigation, which ends with `Settle`. A factor above 1 zooms in.
    virtual void Pan(POINT from, POINT to) = 0;
    virtual void Zoom(POINT anchor, double factor) = 0;
    virtual void Settle() = 0;

    // Null where the pixel shows nothing of the focus map.
    virtual ComPtr<IPoint> PositionAt(POINT pixel) const = 0;
    virtual void FocusAt(POINT pixel) = 0;

    // The visible side of the stock actions. A flash replaces the one before it.
    virtual void Flash(const ShapeList& shapes, long milliseconds) = 0;
    virtual void PanTo(const ShapeList& shapes) = 0;
    virtual void ZoomTo(const ShapeList& shapes) = 0;
    virtual void ShowSelection() = 0;
};

// Shows a map or a page layout of the platform's own.
std::shared_ptr<Presentation> PresentFlatView(HWND window, IUnknown* view);

// Drapes the map's layers on a globe, and looks at what the map shows.
std::shared_ptr<Presentation> PresentGlobe(HWND window, IMap* map, std::function<long()> flashMilliseconds);

// The same as a plain scene, which keeps the map's coordinate system.
std::shared_ptr<Presentation> PresentScene(HWND window, IMap* map, std::function<long()> flashMilliseconds);

} // namespace zuvo::platform
