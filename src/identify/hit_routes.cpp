/*
 * Turns the hits of a globe pick into identify results and lists those that are new. `Follow`
 * tries its routes in order until one settles the hit: the picked object as a result of its own, a
 * feature result, a resolver from a component category, and last a search of the layer around the
 * hit. The routes share the list, the count of additions and the globe that is handed to results
 * that want one.
 */
#include "identify/hit_routes.h"

#include "platform/find.h"
#include "platform/identify.h"

namespace zuvo
{
namespace
{

// What a pixel of tolerance spans, for each unit of a hit's distance.
constexpr double SpanPerPixel = 0.1 / 3;

// An object that gives no answer is taken to accept.
bool Accepts(IIdentifyTarget* result, ILayer* layer) noexcept
{
    VARIANT_BOOL accepts = VARIANT_TRUE;
    result->AcceptsLayer(layer, &accepts);
    return accepts != VARIANT_FALSE;
}

} // namespace

HitRoutes::HitRoutes(IIdentifyArray* results, IBasicMap* globe, ITrackCancel* tracker, long tolerance)
    : m_listed(results), m_globe(globe), m_tracker(tracker), m_tolerance(tolerance)
{
}

void HitRoutes::Follow(IHitDetails* hit, ILayer* layer)
{
    const auto point = Get(hit, &IHit::get_Point);
    // Without a point there is nowhere to search, and without a layer nothing to list a result
    // under.
    if (!point || !layer)
        return;
    const auto picked = Get(hit, &IHit::get_Object);
    if (Get(hit, &IHitDetails::get_ResultCount) > 0 && TakeOwnResult(picked, layer))
        return;
    if (!TakeFeature(picked, layer) && !TakeResolved(picked, layer))
        IdentifyAround(point, Get(hit, &IHitDetails::get_Distance), layer);
}

// One that is already listed does not settle the hit.
bool HitRoutes::TakeOwnResult(IUnknown* picked, ILayer* layer)
{
    const auto result = As<IIdentifyTarget>(picked);
    if (!result || !Accepts(result, layer))
        return false;
    GiveGlobe(result);
    Meet(result);
    return Add(result, layer);
}

bool HitRoutes::TakeFeature(IUnknown* picked, ILayer* layer)
{
    const auto feature = As<IFeature>(picked);
    const auto result = feature ? TryCreate<IIdentifyTarget>(CLSID_FeatureIdentifyObject) : nullptr;
    const auto featureResult = As<IFeatureResult>(result);
    // One test covers three cases: the picked object is no feature, the result could not be
    // created, or it takes no feature.
    if (!featureResult || !Accepts(result, layer))
        return false;
    featureResult->putref_Feature(feature);
    GiveGlobe(result);
    Meet(result);
    Add(result, layer);
    // Settled even if the feature was already listed, so that no later route looks for it again.
    return true;
}

bool HitRoutes::TakeResolved(IUnknown* picked, ILayer* layer)
{
    // Made for the first hit that gets this far and kept for the later ones.
    if (!m_resolvers)
    {
        m_resolvers = TryCreate<ICategoryMgr>(CLSID_CategoryMgr);
        if (!m_resolvers || FAILED(m_resolvers->Open(CATID_IdentifyObjects)))
            return false;
    }
    // The previous hit left the enumeration at the class that resolved it, so each hit starts from
    // the first class again.
    m_resolvers->Reset();
    for (ComPtr<IIdentifyTarget> result; m_resolvers->CreateNext(IidOf<IIdentifyTarget>(), result.PutVoid()) == S_OK;)
    {
        const auto resolver = As<IResultResolver>(result);
        if (!resolver)
            continue;
        GiveGlobe(result);
        // The object that resolves the hit is itself the result that gets listed.
        if (Get(resolver, &IResultResolver::Resolve, layer, picked))
        {
            Add(result, layer);
            return true;
        }
    }
    return false;
}

void HitRoutes::IdentifyAround(IPoint* point, double distance, ILayer* layer)
{
    const auto at = PositionOf(point);
    if (!at)
        return;
    // A distance of 300 with a tolerance of 3 gives 300 * 0.1 / 3 * 3 = 30 on each side, an area
    // 60 wide.
    const double margin = distance * SpanPerPixel * m_tolerance;
    const auto area = MakeEnvelope({at->x - margin, at->y - margin, at->x + margin, at->y + margin},
                                   Get(point, &IGeometry::get_SpatialReference));

    ComPtr<IArray> found;
    HRESULT answer = S_OK;
    // The tracked search is preferred because the tracker can stop it. A layer that offers neither
    // kind leaves the answer at S_OK and finds nothing.
    if (const auto tracked = As<ITrackedIdentify>(layer); tracked && m_tracker)
        answer = tracked->IdentifyTracked(area, m_tracker, found.Put());
    else if (const auto plain = As<ILayerIdentify>(layer))
        answer = plain->Identify(area, found.Put());
    // One failure marks the whole run, and whatever the layer did return is still listed below.
    m_layerFailed |= FAILED(answer);

    for (const auto& result : ElementsOf<IIdentifyTarget>(found))
    {
        // Met before it is added, so that a result already in the list can still become the first
        // one.
        Meet(result);
        Add(result, layer);
    }
}

void HitRoutes::GiveGlobe(IUnknown* result) const noexcept
{
    if (const auto mapAware = As<IFindResultMap>(result))
        mapAware->putref_Map(m_globe);
}

void HitRoutes::Meet(IIdentifyTarget* result) noexcept
{
    if (!m_firstResult)
        m_firstResult = result;
}

bool HitRoutes::Add(IUnknown* result, ILayer* layer)
{
    const bool added = m_listed.AddIfNew(result, layer, m_globe);
    // Adds 1 for a new result and 0 for one that was listed before.
    m_added += added;
    return added;
}

} // namespace zuvo
