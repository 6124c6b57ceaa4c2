/*
 * Carries out one identify click on the globe in two halves: a pick by the globe display, and then
 * a walk over the hits in which `HitRoutes` turns them into listed results. The tool passes itself
 * to the pick as the enumerator of the layers to search. One tracker watches both halves. A stop
 * during the pick ends the run before any hit is followed, while a stop during the walk keeps what
 * was added until then.
 */
#include "identify/globe_identify_tool.h"
#include "identify/hit_routes.h"
#include "identify/identify_helpers.h"
#include "resources/identify_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

std::vector<ComPtr<IHit>> HitsIn(IHitSet* set)
{
    return ElementsOf<IHit>(Get(set, &IHitSet::get_Hits));
}

ComPtr<ILayer> LayerOf(IHit* hit) noexcept
{
    return As<ILayer>(Get(hit, &IHit::get_Owner));
}

ComPtr<IPoint> FirstPointOf(const std::vector<ComPtr<IHit>>& hits) noexcept
{
    for (const auto& hit : hits)
    {
        if (auto point = Get(hit, &IHit::get_Point))
            return point;
    }
    return nullptr;
}

// Of the layers that were hit, the one that stands last in the list.
ComPtr<ILayer> TopMostLayer(const BaseArray<ILayer*>& layers, const std::vector<ComPtr<IHit>>& hits)
{
    ComPtr<ILayer> topMost;
    for (const auto& layer : layers)
    {
        // Later matches overwrite earlier ones. With A, B and C in the list and hits on A and B,
        // the answer is B.
        if (std::ranges::any_of(hits, [&](IHit* hit) { return SameObject(LayerOf(hit), layer); }))
            topMost = layer;
    }
    return topMost;
}

} // namespace

HRESULT CControlsGlobeIdentifyTool::IdentifyRun(bool keepResults, POINT pixel)
{
    const auto viewer = Get(m_hook, &CHookHelper::get_Viewer);
    const auto picker = As<IGlobePicker>(Get(m_hook, &CHookHelper::get_GlobeDisplay));
    if (!viewer || !picker)
        return S_FALSE;
    const auto results = ResultsForRun();
    if (!results)
        return E_FAIL;
    picker->BeginHold();
    // Ends the hold on every way out, the early returns and exceptions included.
    const ScopeExit endHold([&] { picker->EndHold(); });

    const auto tracker = m_tracker;
    const auto timeLimit = As<ITrackCancelTimeout>(tracker);
    // Has to come before the first reset, because setting a limit does not start it.
    if (timeLimit)
        timeLimit->put_Limit(m_hook.get_LongSetting(L"IdentifyTimeout"));
    const auto resetLimits = [&] {
        if (tracker)
            tracker->ResetLimits();
    };
    IdentifyStatusBar& status = m_window.Status();
    const auto showWhyStopped = [&] {
        // Only a reached time limit counts as a time-out; any other stop is shown as canceled. A
        // reset of the limits would wipe out this answer.
        const bool timedOut = Get(timeLimit, &ITrackCancelTimeout::get_LimitReached);
        status.SetStatusPart(StatusPart::Outcome,
                             ResourceText(timedOut ? IDS_IDENTIFY_TIMED_OUT : IDS_IDENTIFY_CANCELED));
    };

    resetLimits();
    const bool topMostOnly = m_window.IsTopMostMode();
    const long tolerance = IdentifySearchTolerance(m_hook);
    status.SetStatusPart(StatusPart::Count, ResourceText(IDS_IDENTIFYING_FEATURES));
    status.SetStatusPart(StatusPart::Outcome, {});
    m_window.Pane().SetLocation(nullptr);

    ComPtr<IHitSet> hitSet;
    picker->Pick(viewer, pixel.x, pixel.y, tolerance, this, ToVariantBool(topMostOnly), tracker, hitSet.Put());
    // Hits that a stopped pick may have delivered are dropped.
    if (!KeepGoing(tracker))
    {
        status.SetIdentifiedCount(0);
        showWhyStopped();
        return S_FALSE;
    }
    auto hits = HitsIn(hitSet);
    if (hits.empty())
        return S_FALSE;
    m_window.Pane().SetLocation(FirstPointOf(hits));
    hitSet->KeepOnePerObject();
    // Read again, since the list from before still holds the hits that were just removed from the
    // set.
    hits = HitsIn(hitSet);

    // The time limit holds once for the pick and once more for the rest.
    resetLimits();
    // Null unless only the topmost layer is wanted, and the filter in the loop then lets every hit
    // through.
    const auto onlyLayer = topMostOnly ? TopMostLayer(m_layers, hits) : nullptr;
    HitRoutes routes(results, m_globeMap, tracker, tolerance);
    bool stopped = false;
    for (auto hit = hits.begin(); hit != hits.end() && !stopped; ++hit)
    {
        const auto layer = LayerOf(*hit);
        if (onlyLayer && !SameObject(layer, onlyLayer))
            continue;
        routes.Follow(As<IHitDetails>(*hit), layer);
        status.SetIdentifiedCount(routes.AddedCount());
        // Asked after the hit, so the one just followed still counts. A stop after the second of
        // five hits leaves three unfollowed.
        stopped = !KeepGoing(tracker);
    }

    m_window.ClearResults();
    status.HideProgress();
    status.SetIdentifiedCount(routes.AddedCount());
    if (stopped)
        showWhyStopped();
    else if (routes.AnyLayerFailed())
        status.SetStatusPart(StatusPart::Outcome, ResourceText(IDS_IDENTIFY_ERROR));
    if (keepResults && routes.FirstResult())
        m_window.SetCurrentFeature(routes.FirstResult());
    // A result that was listed before adds nothing to the count, yet it was found, so the first
    // result is asked for as well.
    return routes.FirstResult() || routes.AddedCount() > 0 ? S_OK : S_FALSE;
}

} // namespace zuvo
