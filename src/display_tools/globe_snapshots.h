#pragma once

#include "display_tools/hidden_layers.h"
#include "framework/gdi.h"

#include <array>
#include <memory>

namespace zuvo
{

// Both throw what fails.
ComPtr<ISceneViewer> FirstViewer(IGlobeDisplay* display);
RECT ViewportOf(ISceneViewer* viewer);

// Two pictures of a globe's viewer, with and without a layer, kept until the camera moves.
class GlobeSnapshots
{
public:
    // Keeps or rebuilds the pictures; without a layer it does nothing. A failure throws, and what was taken stays.
    void Update(IGlobeDisplay* display, ILayer* layer, HideScope scope);

    // Null when there is none.
    HDC WithLayer() const noexcept { return m_withLayer ? *m_withLayer : HDC(); }
    HDC WithoutLayer() const noexcept { return m_withoutLayer ? *m_withoutLayer : HDC(); }
    void Free() noexcept;

    bool IsFor(ILayer* layer) const noexcept { return m_layer && SameObject(m_layer, layer); }

    // The scene notifies while we switch layers; whoever drops the pictures on such events must ignore these.
    bool IsUpdating() const noexcept { return m_updating; }

private:
    // The observer, the target and the viewport's size.
    using Key = std::array<double, 8>;

    std::unique_ptr<Surface> m_withLayer;
    std::unique_ptr<Surface> m_withoutLayer;
    Key m_key{};
    ComPtr<ILayer> m_layer;
    bool m_updating = false;
};

} // namespace zuvo
