/*
 * Renders the focus map with layers hidden into a bitmap file and loads that as a surface. Update
 * compares a key of display, scale and visible bounds first, and exports only when that, the layer
 * or the picture itself has changed.
 */
#include "display_tools/map_picture.h"

#include "display_tools/picture_file.h"
#include "platform/export.h"

namespace zuvo
{
namespace
{

void ExportView(IActiveView* view, IDisplayTransform* transform, const RECT& frame, const wchar_t* path)
{
    const auto resolution = static_cast<long>(Require(transform, &IDisplayTransform::get_Resolution));
    const auto tracker = Create<ITrackCancel>(CLSID_CancelTracker);
    tracker->ResetLimits();

    const auto output = As<ITransformOutput>(transform);
    const auto matchScreen = [&](bool matches) {
        return output ? output->put_MatchesScreen(ToVariantBool(matches)) : S_OK;
    };
    // The old setting is captured here, before the next line changes it, and comes back even when
    // the export throws. Without an ITransformOutput both steps do nothing.
    const ScopeExit restore([&, before = Get(output, &ITransformOutput::get_MatchesScreen)] { matchScreen(before); });
    matchScreen(true);

    const auto exporter = Create<IImageExporter>(CLSID_BmpExporter);
    Check(exporter->put_FileName(path));
    Check(exporter->put_Resolution(resolution));
    // The bitmap starts at the origin whatever the frame's offset: a frame from (5, 5) to (805,
    // 605) gives 800 by 600 pixels.
    Check(exporter->putref_PixelBounds(
        MakeEnvelope({0, 0, static_cast<double>(Width(frame)), static_cast<double>(Height(frame))})));
    Check(view->DrawInto(Require(exporter, &IImageExporter::StartExporting), resolution, &frame,
                         Require(transform, &IDisplayTransform::get_VisibleBounds), tracker));
    Check(exporter->FinishExporting());
}

} // namespace

RECT DeviceFrameOf(IScreenDisplay* display)
{
    return Get(Get(display, &IDisplay::get_Transform), &IDisplayTransform::get_DeviceFrame);
}

void MapPicture::Update(const CHookHelper& hook, ILayer* layer, HideScope scope)
{
    const auto view = hook.ActiveView();
    const auto map = As<IMap>(view);
    if (!layer || !map)
        return;

    const auto display = hook.FocusScreen();
    const auto transform = Require(display, &IDisplay::get_Transform);
    // COM promises a stable pointer for IUnknown only, so the display is compared through that.
    Key key{As<IUnknown>(display), Require(transform, &IDisplayTransform::get_Scale),
            Require(Require(transform, &IDisplayTransform::get_VisibleBounds), &IGeometry::get_Bounds)};
    // A failed rebuild leaves no picture, so an old key that still matches cannot end the call
    // here.
    if (m_picture && key == m_key && IsFor(layer))
        return;

    const WaitCursor wait;
    const ScopedFlag updating(m_updating);
    Free();
    const RECT frame = Require(transform, &IDisplayTransform::get_DeviceFrame);
    const PictureFile file;
    {
        // The layers are off for the export alone; leaving this block switches them on again, also
        // on failure.
        const HiddenLayers hidden = HideLayers(map, layer, scope);
        ExportView(view, transform, frame, file.Path());
    }
    // Sent while the updating flag is still set, so a sink that asks IsUpdating does not drop its
    // picture over it.
    view->AnnounceContentsChange();

    m_picture = file.Load({Width(frame), Height(frame)});
    m_key = std::move(key);
    m_layer = layer;
}

} // namespace zuvo
