/*
 * Takes two pictures of a globe's first viewer, one as it stands and one with layers hidden, and
 * keeps them under a key of camera and size. Each picture goes through a bitmap file that the
 * viewer writes and a surface then loads.
 */
#include "display_tools/globe_snapshots.h"

#include "display_tools/picture_file.h"

namespace zuvo
{
namespace
{

std::unique_ptr<Surface> TakeSnapshot(ISceneViewer* viewer, SIZE size)
{
    const PictureFile file;
    {
        const bool before = Get(viewer, &ISceneViewer::get_SavesFeedback);
        // The old setting returns even when saving the picture throws.
        const ScopeExit restore([&] { viewer->put_SavesFeedback(ToVariantBool(before)); });
        viewer->put_SavesFeedback(VARIANT_FALSE);
        Check(viewer->SavePicture(PictureType::Bmp, file.Path()));
    }
    return file.Load(size);
}

} // namespace

ComPtr<ISceneViewer> FirstViewer(IGlobeDisplay* display)
{
    auto viewer = As<ISceneViewer>(Require(Require(display, &IGlobeDisplay::get_Viewers), &IArray::get_Element, 0));
    ThrowUnless(viewer);
    return viewer;
}

RECT ViewportOf(ISceneViewer* viewer)
{
    const RECT viewport = Require(Require(viewer, &ISceneViewer::get_Camera), &ICamera::get_Viewport);
    // Moved to the origin: a viewport from (10, 20) to (650, 500) gives {0, 0, 640, 480}.
    return {0, 0, Width(viewport), Height(viewport)};
}

void GlobeSnapshots::Update(IGlobeDisplay* display, ILayer* layer, HideScope scope)
{
    if (!layer)
        return;
    const auto viewer = FirstViewer(display);
    const auto camera = Require(viewer, &ISceneViewer::get_Camera);
    const Vertex observer = Require(Require(camera, &ICamera::get_Observer), &IPoint::get_Position);
    const Vertex target = Require(Require(camera, &ICamera::get_Target), &IPoint::get_Position);
    const RECT viewport = ViewportOf(viewer);
    const SIZE size{viewport.right, viewport.bottom};
    const Key key{observer.x,
                  observer.y,
                  observer.z,
                  target.x,
                  target.y,
                  target.z,
                  static_cast<double>(size.cx),
                  static_cast<double>(size.cy)};
    // The picture tested is the one taken last. After a failure half-way it is null, so the next
    // call starts afresh even if the key matches.
    if (m_withoutLayer && key == m_key && IsFor(layer))
        return;

    const WaitCursor wait;
    const ScopedFlag updating(m_updating);
    Free();
    m_withLayer = TakeSnapshot(viewer, size);

    // Destruction runs backwards: the layers come on again first, then this redraw shows them, and
    // only then does the updating flag drop.
    const ScopeExit renderAsBefore([&] { viewer->Redraw(VARIANT_FALSE); });
    const HiddenLayers hidden = HideLayers(display, layer, scope);
    Check(viewer->Redraw(VARIANT_FALSE));
    m_withoutLayer = TakeSnapshot(viewer, size);
    m_key = key;
    m_layer = layer;
}

void GlobeSnapshots::Free() noexcept
{
    m_withLayer.reset();
    m_withoutLayer.reset();
}

} // namespace zuvo
