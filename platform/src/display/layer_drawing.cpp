#include "display/layer_drawing.h"

#include "display/displays.h"
#include "platform/effects.h"

namespace zuvo::platform
{

// Both effects put back what lay beneath the layer, so a layer draws itself in the same way with and without them.
HRESULT DrawLayer(ILayer* layer, DrawPhase phase, IDisplay* display, ITrackCancel* tracker)
{
    const auto backing = As<IDisplayBacking>(display);
    const auto clip = backing ? backing->BackingClip() : nullptr;
    const bool clipped = clip && SameObject(clip->layer, layer);
    const long transparency =
        phase == DrawPhaseLayers ? Get(As<ILayerEffects>(layer), &ILayerEffects::get_Transparency) : 0;
    if (!clipped && transparency == 0)
        return layer->Draw(phase, display, tracker);

    HDC dc = Require(display, &IDisplay::get_hDC);
    const RECT frame = Require(Require(display, &IDisplay::get_Transform), &IDisplayTransform::get_DeviceFrame);
    const long width = Width(frame);
    const long height = Height(frame);
    const Surface beneath(width, height);

    // A printer's page cannot be read back; there the layer is opaque.
    const bool readable = BitBlt(beneath, 0, 0, width, height, dc, frame.left, frame.top, SRCCOPY);
    const HRESULT result = layer->Draw(phase, display, tracker);
    if (readable && transparency > 0)
    {
        const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(MulDiv(transparency, 255, 100)), 0};
        AlphaBlend(dc, frame.left, frame.top, width, height, beneath, 0, 0, width, height, blend);
    }
    if (readable && clipped)
    {
        const SavedDC saved(dc);
        ExtSelectClipRgn(dc, clip->region, RGN_AND);
        BitBlt(dc, frame.left, frame.top, width, height, beneath, 0, 0, SRCCOPY);
    }
    return result;
}

} // namespace zuvo::platform
