/*
 * Combines child layers into one that is itself a layer, so groups can be nested. Extent, phases
 * and drawing are worked out from the children at each call, with nothing cached. AddLayer makes
 * the group the owner of the child, and change notices then climb from owner to owner up the tree.
 * The recursion through children relies on AddLayer keeping cycles out.
 */
#include "display/layer_drawing.h"
#include "layers/layer_base.h"
#include "layers/layer_effects.h"
#include "layers/layer_identify.h"

#include <algorithm>

namespace zuvo::platform
{
namespace
{

// A layer counts as holding itself, and the search goes down through all nested groups.
bool Holds(ILayer* group, ILayer* layer)
{
    return SameObject(group, layer) ||
           std::ranges::any_of(SublayersOf(group), [&](ILayer* sublayer) { return Holds(sublayer, layer); });
}

// clang-format off
using GroupLayerAspects = ComObject<
    LayerBase<ILayer>,
    LayerEffects,
    ServiceLayer,
    GroupIdentify,
    IGroupLayerContents,
    ILayerContainer,
    ILayerOwner>;
// clang-format on

class GroupLayer final : public GroupLayerAspects
{
public:
    STDMETHODIMP get_Usable(VARIANT_BOOL* usable) noexcept override { return AnswerWith(usable, true); }

    // In the system of the top layer that has an extent.
    STDMETHODIMP get_Extent(IEnvelope** extent) noexcept override
    {
        return Answer(extent, [&] {
            ComPtr<IEnvelope> all;
            for (const auto& layer : m_layers)
            {
                const auto own = Get(layer, &ILayer::get_Extent);
                // Layers without bounds are skipped, so they neither fix the system nor stretch
                // the result.
                if (!BoundsOf(own))
                    continue;
                if (all)
                    Check(all->Include(ProjectedCopy(own, Get(all, &IGeometry::get_SpatialReference))));
                else
                    all = CopyOf(own.Get());
            }
            return all ? all : Create<IEnvelope>(CLSID_Envelope);
        });
    }

    // A group has no data of its own, and its layers need not share a system.
    STDMETHODIMP GetTipText(double, double, double, BSTR* text) noexcept override { return AnswerWith(text, L""); }

    STDMETHODIMP get_Kind(long* phases) noexcept override
    {
        return Answer(phases, [&] {
            long all = 0;
            for (const auto& layer : m_layers)
                all |= Get(layer, &ILayer::get_Kind);
            return all;
        });
    }

    // A layer that fails does not keep the others from being drawn.
    STDMETHODIMP Draw(DrawPhase phase, IDisplay* display, ITrackCancel* tracker) noexcept override
    {
        return Guard([&] {
            const double scale = Get(Require(display, &IDisplay::get_Transform), &IDisplayTransform::get_Scale);
            HRESULT result = S_OK;
            // The first layer is the top one, so drawing runs from last to first: A, B, C are
            // drawn as C, B, A. The reversed vector is a copy with its own references, which stays
            // valid if the list changes during drawing.
            for (const auto& layer : std::vector(m_layers.rbegin(), m_layers.rend()))
            {
                if (!IsShownAt(layer, scale) || !(Get(layer, &ILayer::get_Kind) & phase))
                    continue;
                if (!KeepGoing(tracker))
                    break;
                // The loop goes on after a failure, and the last failure is what the caller gets.
                if (const HRESULT drawn = DrawLayer(layer, phase, display, tracker); FAILED(drawn))
                    result = drawn;
            }
            return result;
        });
    }

    STDMETHODIMP get_Count(long* count) noexcept override { return AnswerWith(count, std::ssize(m_layers)); }

    STDMETHODIMP get_Layer(long index, ILayer** layer) noexcept override
    {
        return Answer(layer, [&] { return At(m_layers, index); });
    }

    STDMETHODIMP AddLayer(ILayer* layer) noexcept override
    {
        return Guard([&] {
            // Refuses null, the group itself, a layer already somewhere below it, and a layer that
            // contains this group. The last would close a cycle and make Holds and Draw recurse
            // without end.
            ThrowUnless(layer && !Holds(layer, this) && !Holds(this, layer), E_INVALIDARG);
            m_layers.insert(m_layers.begin(), layer);
            layer->put_Owner(this);
            TellOwner(this);
        });
    }

    STDMETHODIMP OnLayerChanged(ILayer* layer) noexcept override
    {
        // Passes on the layer that changed, not the group, so the topmost owner learns which one
        // it was.
        TellOwner(layer);
        return S_OK;
    }

private:
    void FinalRelease() noexcept override
    {
        // Children may outlive the group, and LayerBase keeps its owner as a plain pointer without
        // a reference.
        for (const auto& layer : m_layers)
            layer->put_Owner(nullptr);
    }

    std::vector<ComPtr<ILayer>> m_layers;
};

const PlatformClass groupLayerClass(CLSID_GroupLayer, CreateInstanceOf<GroupLayer>);

} // namespace
} // namespace zuvo::platform
