/*
 * Limits a layer of a dynamic display to a rectangle and lifts that limit again. Attach finds the
 * display's clip, Clip and Unclip both go through Apply, and Detach unclips whatever is still
 * clipped before it lets go.
 */
#include "display_tools/dynamic_clip.h"

namespace zuvo
{

bool IsViewFlagSet(IUnknown* view) noexcept
{
    return Get(As<IDynamicMap>(view), &IDynamicMap::get_IsDynamic);
}

void DynamicClip::Attach(IMap* map) noexcept
{
    Detach();
    m_clip = As<ILayerClip>(Get(As<IDynamicMap>(map), &IDynamicMap::get_DynamicDisplay));
}

void DynamicClip::Detach() noexcept
{
    if (m_clipping)
        Unclip();
    m_clip.Reset();
}

void DynamicClip::Clip(ILayer* layer, const RECT& area)
{
    const auto corner = [](long x, long y) { return Vertex{static_cast<double>(x), static_cast<double>(y)}; };
    // The ring repeats its first corner at the end to close the polygon.
    const Vertex ring[] = {corner(area.left, area.top), corner(area.left, area.bottom), corner(area.right, area.bottom),
                           corner(area.right, area.top), corner(area.left, area.top)};
    const auto polygon = As<IPolygon>(MakeShape(CLSID_Polygon, ring));
    Check(polygon->Simplify());
    Check(Apply(layer, polygon));
}

void DynamicClip::Unclip() noexcept
{
    Apply(nullptr, nullptr);
}

HRESULT DynamicClip::Apply(ILayer* layer, IPolygon* area) noexcept
{
    const ComPtr<ILayerClip> clip = m_clip;
    if (!clip)
        return S_FALSE;
    // Set before the call, so that Detach also unclips after a call that failed.
    m_clipping = layer != nullptr;
    const HRESULT result = clip->ClipLayer(layer, area, VARIANT_TRUE);
    if (const auto display = As<IDynamicDisplay>(clip))
        display->Redraw();
    return result;
}

} // namespace zuvo
