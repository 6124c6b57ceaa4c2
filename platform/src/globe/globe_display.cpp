/*
 * Answers what commands ask of the globe's display: its globe and viewer, the kinds of its layers,
 * the ground or solids under a pixel, flashing and redrawing. It keeps little itself and passes
 * most calls to the world, whose current camera turns pixels into positions. The viewer is made
 * once, and the calls that take a viewer accept no other. FlashIn stands apart from the class so
 * that other displays of the same world can use it.
 */
#include "core/arrays.h"
#include "globe/globe.h"
#include "globe/picking.h"
#include "globe/solids.h"
#include "host/stock_actions.h"
#include "platform/effects.h"
#include "platform/globe_loading.h"

namespace zuvo::platform
{
namespace
{

// By identity, since two pointers to different interfaces of one layer differ in value.
bool Contains(const Layers& layers, ILayer* layer)
{
    return std::ranges::any_of(layers, [&](ILayer* held) { return SameObject(held, layer); });
}

class GlobeDisplay final : public ComObject<IGlobeDisplay, IGlobeLayers, IGlobeGround, IGlobePicker, IGlobeLoading,
                                            ISolidLocator, IGlobeDrawing, IDisplayGraph>
{
public:
    GlobeDisplay(World* world, std::function<long()> flashMilliseconds)
        : m_world(world), m_globe(MakeGlobe(world)), m_viewer(MakeViewer(world)),
          m_flashMilliseconds(std::move(flashMilliseconds))
    {
    }

    STDMETHODIMP get_Globe(IGlobe** globe) noexcept override { return AnswerWith(globe, m_globe); }
    STDMETHODIMP get_Viewer(ISceneViewer** viewer) noexcept override { return AnswerWith(viewer, m_viewer); }
    STDMETHODIMP get_Viewers(IArray** viewers) noexcept override
    {
        return Answer(viewers, [&] { return MakeArray(std::vector{m_viewer}); });
    }

    STDMETHODIMP Refresh() noexcept override
    {
        m_world->Invalidate();
        return S_OK;
    }

    STDMETHODIMP FlashObject(ILayer*, IUnknown* object) noexcept override
    {
        // The layer isn't needed, as the object brings its own shape. The two calls below end here
        // as well.
        return FlashIn(m_world, object, m_flashMilliseconds);
    }

    STDMETHODIMP FlashLocation(IPoint* location) noexcept override { return FlashObject(nullptr, location); }
    STDMETHODIMP PointOut(ILayer* layer, IFeature* feature) noexcept override { return FlashObject(layer, feature); }

    STDMETHODIMP get_DrawRegistry(IDrawRegistry** registry) noexcept override
    {
        // A new registry for each call; the drawings are overlays of the world, so one registry
        // can remove what another has added.
        return Answer(registry, [&] { return MakeDrawRegistry(m_world); });
    }

    STDMETHODIMP RedrawViewers() noexcept override
    {
        m_world->Repaint();
        return S_OK;
    }

    STDMETHODIMP get_LayerType(ILayer* layer, GlobeLayerType* type) noexcept override
    {
        // The order of the tests decides: groups and layers outside the map have no type, and the
        // elevation layer is named as such even if it has solids.
        return Answer(type, [&] {
            if (Is<IGroupLayerContents>(layer) || !Contains(Flattened(LayersOf(m_world->Map())), layer))
                return GlobeLayerType::None;
            if (SameObject(layer, m_world->ElevationLayer()))
                return GlobeLayerType::Elevation;
            return HasSolids(layer) ? GlobeLayerType::Floating : GlobeLayerType::Draped;
        });
    }

    STDMETHODIMP put_LayerTransparency(ILayer* layer, long percent) noexcept override
    {
        const auto effects = As<ILayerEffects>(layer);
        m_world->Invalidate();
        return effects ? effects->put_Transparency(percent) : E_INVALIDARG;
    }

    STDMETHODIMP get_Radius(double* radius) noexcept override { return AnswerWith(radius, GlobeRadius); }

    STDMETHODIMP SetElevation(ILayer* layer, double metres) noexcept override
    {
        // Written as a negation so that a value that is not a number fails too. A depth of a whole
        // radius or more would put the layer at the centre of the globe or beyond.
        if (!(std::abs(metres) < GlobeRadius))
            return E_INVALIDARG;
        m_world->SetElevation(layer, metres);
        return S_OK;
    }

    STDMETHODIMP get_GroundPoint(long x, long y, WKSPointZ* geocentric) noexcept override
    {
        const auto ground = m_world->CurrentCamera().GroundAt({x, y});
        // For the sky the point is set to zeros and the result is S_FALSE, so callers must look at
        // the result and not the point. A failure to answer takes precedence.
        const HRESULT result = AnswerWith(geocentric, ground.value_or(WKSPointZ()));
        return SUCCEEDED(result) && !ground ? S_FALSE : result;
    }

    STDMETHODIMP Pick(ISceneViewer* viewer, long x, long y, long tolerance, IEnumLayer* layers,
                      VARIANT_BOOL topMostOnly, ITrackCancel* tracker, IHitSet** hits) noexcept override
    {
        return Answer(hits, [&] {
            ThrowUnless(SameObject(viewer, m_viewer) && layers, E_INVALIDARG);
            // Groups are opened, so naming a group asks for the layers within it.
            const Layers wanted = Flattened(LayersIn(layers));
            // A copy, so that the layers are tested against one view even if the camera moves
            // meanwhile.
            const Camera camera = m_world->CurrentCamera();
            std::vector<Hit> all;
            for (ILayer* layer : m_world->ShownLayers())
            {
                // With topMostOnly the search ends after the first layer that was hit, and keeps
                // all the hits on that layer. A cancelled search still answers with what it has
                // found so far.
                if ((topMostOnly && !all.empty()) || !KeepGoing(tracker))
                    break;
                if (Contains(wanted, layer))
                    std::ranges::move(HitsOn(layer, camera, {x, y}, tolerance, tracker), std::back_inserter(all));
            }
            return MakeHitSet(std::move(all));
        });
    }

    STDMETHODIMP Locate(ISceneViewer* viewer, long x, long y, IPoint** point) noexcept override
    {
        return Answer(point, [&]() -> ComPtr<IPoint> {
            ThrowUnless(SameObject(viewer, m_viewer), E_INVALIDARG);
            const auto solid = NearestSolidAt(*m_world, {x, y});
            // No solid is not an error: the answer is a null point.
            if (!solid)
                return nullptr;
            Vertex position = ToGeographic(*solid);
            // The height changes from metres to kilometres, so 1500 becomes 1.5, while longitude
            // and latitude stay in degrees.
            position.z = ConvertLength(position.z, zuvoUnits::Meters, zuvoUnits::Kilometers);
            return MakePoint(position, MakeSystem(Epsg::Wgs84));
        });
    }

    STDMETHODIMP BeginHold() noexcept override
    {
        // Goes with EndHold; a caller that leaves out the second leaves the world held.
        m_world->Hold(true);
        return S_OK;
    }

    STDMETHODIMP EndHold() noexcept override
    {
        m_world->Hold(false);
        return S_OK;
    }

    // Merely keeps the share that was last put; nothing in this class works it out or acts on it.
    STDMETHODIMP get_Outstanding(double* share) noexcept override { return AnswerWith(share, m_outstanding); }
    STDMETHODIMP put_Outstanding(double share) noexcept override { return Store(m_outstanding, share); }

private:
    const ComPtr<World> m_world;
    // Made with the display and never replaced, as is the viewer, so callers get the same objects
    // at each call and the comparisons in Pick and Locate hold.
    const ComPtr<IGlobe> m_globe;
    const ComPtr<ISceneViewer> m_viewer;
    double m_outstanding = 0;
    const std::function<long()> m_flashMilliseconds;
};

} // namespace

HRESULT FlashIn(World* world, IUnknown* object, const std::function<long()>& flashMilliseconds) noexcept
{
    return Guard([&] {
        // The host, which knows how long a flash lasts, may be gone once the window is.
        const auto shape = ShapeOf(object);
        // An object without a shape, or with an empty one, ends here, before the duration is asked
        // for.
        if (!BoundsOf(shape) || !world->Handle())
            return S_FALSE;
        // The duration is asked for anew, so a changed setting counts from the next flash.
        ComPtr(world)->Flash({shape}, flashMilliseconds());
        return S_OK;
    });
}

ComPtr<IGlobeDisplay> MakeGlobeDisplay(World* world, std::function<long()> flashMilliseconds)
{
    return Make<GlobeDisplay>(world, std::move(flashMilliseconds));
}

} // namespace zuvo::platform
