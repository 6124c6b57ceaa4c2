#pragma once

#include "framework/scope.h"
#include "platform/effects.h"
#include "platform/map.h"

namespace zuvo
{

// Whether the view is a map that draws in frames, where layers are clipped and no pictures are needed.
bool IsViewFlagSet(IUnknown* view) noexcept;

// A tool's use of a dynamic display's layer clip. It never leaves a layer clipped behind.
class DynamicClip : NonCopyable
{
public:
    ~DynamicClip() { Detach(); }

    // For a map without a dynamic display the other operations do nothing.
    void Attach(IMap* map) noexcept;
    void Detach() noexcept;

    // Both have the display redrawn.
    void Clip(ILayer* layer, const RECT& area);
    void Unclip() noexcept;

private:
    HRESULT Apply(ILayer* layer, IPolygon* area) noexcept;

    ComPtr<ILayerClip> m_clip;
    bool m_clipping = false;
};

} // namespace zuvo
