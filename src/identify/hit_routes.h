#pragma once

#include "identify/listed_results.h"
#include "platform/categories.h"
#include "platform/globe_picking.h"

namespace zuvo
{

// Turns the hits of one pick on the globe into listed results.
class HitRoutes
{
public:
    // The tracker may be null.
    HitRoutes(IIdentifyArray* results, IBasicMap* globe, ITrackCancel* tracker, long tolerance);

    // By the first of four routes that settles the hit.
    void Follow(IHitDetails* hit, ILayer* layer);

    long AddedCount() const noexcept { return m_added; }
    bool AnyLayerFailed() const noexcept { return m_layerFailed; }

    // The first one met, even if it was listed before.
    IIdentifyTarget* FirstResult() const noexcept { return m_firstResult; }

private:
    bool TakeOwnResult(IUnknown* picked, ILayer* layer);
    bool TakeFeature(IUnknown* picked, ILayer* layer);
    bool TakeResolved(IUnknown* picked, ILayer* layer);
    void IdentifyAround(IPoint* point, double distance, ILayer* layer);

    void GiveGlobe(IUnknown* result) const noexcept;
    void Meet(IIdentifyTarget* result) noexcept;
    bool Add(IUnknown* result, ILayer* layer);

    ListedResults m_listed;
    ComPtr<IBasicMap> m_globe;
    ComPtr<ITrackCancel> m_tracker;
    long m_tolerance;
    ComPtr<ICategoryMgr> m_resolvers; // opened on first need
    ComPtr<IIdentifyTarget> m_firstResult;
    long m_added = 0;
    bool m_layerFailed = false;
};

} // namespace zuvo
