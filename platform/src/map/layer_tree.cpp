/*
 * Walks nested layers depth first to list them, to test whether one is really shown, and to hand
 * them out one by one.
 */
#include "map/layer_tree.h"

#include "core/class_table.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

class LayerEnumeration final : public ComObject<IEnumLayer>
{
public:
    // Keeps its own list, so layers added or removed later do not disturb a running enumeration.
    explicit LayerEnumeration(Layers layers) noexcept : m_layers(std::move(layers)) {}

    STDMETHODIMP Next(ILayer** layer) noexcept override { return AnswerNext(layer, m_layers, m_next); }
    STDMETHODIMP Reset() noexcept override { return Store(m_next, 0); }

private:
    const Layers m_layers;
    long m_next = 0;
};

} // namespace

Layers Flattened(const Layers& layers)
{
    Layers all;
    for (const auto& layer : layers)
    {
        all.push_back(layer);
        // Groups within groups unfold in place: A, G(B, C), D becomes A, G, B, C, D.
        std::ranges::move(Flattened(SublayersOf(layer)), std::back_inserter(all));
    }
    return all;
}

bool IsShown(ILayer* layer, double scale)
{
    return Get(layer, &ILayer::get_Visible) && IsScaleInRange(layer, scale);
}

bool IsShownAmong(const Layers& layers, ILayer* layer, double scale)
{
    return std::ranges::any_of(layers, [&](const ComPtr<ILayer>& candidate) {
        // A hidden group ends the search below it, whatever its layers say.
        return IsShown(candidate, scale) &&
               (SameObject(candidate, layer) || IsShownAmong(SublayersOf(candidate), layer, scale));
    });
}

ComPtr<IEnumLayer> EnumerationOf(Layers layers)
{
    return Make<LayerEnumeration>(std::move(layers));
}

} // namespace zuvo::platform
