#pragma once

#include "display_tools/hidden_layers.h"
#include "framework/gdi.h"
#include "platform/hook_helper.h"

#include <memory>

namespace zuvo
{

// The focus map as it looks without a layer. Drawing it is slow, so it is kept until the view changes.
class MapPicture
{
public:
    // Keeps or rebuilds the picture; without a layer or a map it does nothing. A failure throws and leaves none.
    void Update(const CHookHelper& hook, ILayer* layer, HideScope scope);

    // Null when there is none.
    HDC Get() const noexcept { return m_picture ? *m_picture : HDC(); }
    void Free() noexcept { m_picture.reset(); }

    // Whether the last picture, freed since or not, was made for this layer.
    bool IsFor(ILayer* layer) const noexcept { return m_layer && SameObject(m_layer, layer); }

    // The view notifies while we switch layers; whoever drops the picture on such events must ignore these.
    bool IsUpdating() const noexcept { return m_updating; }

private:
    struct Key
    {
        ComPtr<IUnknown> display;
        double scale = 0;
        Bounds bounds;

        bool operator==(const Key&) const = default;
    };

    std::unique_ptr<Surface> m_picture;
    Key m_key;
    ComPtr<ILayer> m_layer;
    bool m_updating = false;
};

// The device frame of a display; empty when it has none.
RECT DeviceFrameOf(IScreenDisplay* display);

} // namespace zuvo
