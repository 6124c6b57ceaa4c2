/*
 * Answers picks on the globe and flashes features on it. Pick asks HitsOn about each shown layer
 * of the shared world, restates the points in the graph's own spatial reference and leaves the
 * sorting to MakeHitSet. The viewer is made along with the graph and works on the same world.
 */
#include "globe/globe.h"
#include "globe/picking.h"

#include <utility>
#include <vector>

namespace zuvo::platform
{
namespace
{

// In pixels to each side, so the area searched on the ground is 8 pixels across.
constexpr long PickTolerance = 4;

class SceneGraph final : public ComObject<ISceneGraph, IDisplayGraph>
{
public:
    SceneGraph(World* world, ISpatialReference* system, std::function<long()> flashMilliseconds)
        : m_world(world), m_system(system), m_viewer(MakeViewer(world)),
          m_flashMilliseconds(std::move(flashMilliseconds))
    {
    }

    STDMETHODIMP get_Viewer(ISceneViewer** viewer) noexcept override { return AnswerWith(viewer, m_viewer); }

    STDMETHODIMP Pick(ISceneViewer* viewer, long x, long y, IDepthHitSet** hits) noexcept override
    {
        const HRESULT result = Answer(hits, [&] {
            // The pixel is read against the world's one camera, so a pick for another viewer would
            // have no meaning here.
            ThrowUnless(SameObject(viewer, m_viewer), E_INVALIDARG);
            std::vector<Hit> all;
            for (ILayer* layer : m_world->ShownLayers())
            {
                for (Hit& hit : HitsOn(layer, m_world->CurrentCamera(), {x, y}, PickTolerance, nullptr))
                {
                    hit.point = As<IPoint>(ProjectedCopy(hit.point, m_system));
                    all.push_back(std::move(hit));
                }
            }
            return all.empty() ? nullptr : MakeHitSet(std::move(all));
        });
        // Finding nothing is a success with a null set, which S_FALSE tells apart. The result is
        // tested first so that the pointer is not read after a failure.
        return SUCCEEDED(result) && !*hits ? S_FALSE : result;
    }

    // The layer is ignored; the feature alone decides what flashes.
    STDMETHODIMP PointOut(ILayer*, IFeature* feature) noexcept override
    {
        return FlashIn(m_world, feature, m_flashMilliseconds);
    }

private:
    const ComPtr<World> m_world;
    const ComPtr<ISpatialReference> m_system;
    const ComPtr<ISceneViewer> m_viewer;
    const std::function<long()> m_flashMilliseconds;
};

} // namespace

ComPtr<ISceneGraph> MakeSceneGraph(World* world, ISpatialReference* system, std::function<long()> flashMilliseconds)
{
    return Make<SceneGraph>(world, system, std::move(flashMilliseconds));
}

} // namespace zuvo::platform
