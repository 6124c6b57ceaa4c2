/*
 * Carries out one identify run, from the press and release pixels to the filled results window.
 * Identify prepares the location, the old results and the search box, then brackets IdentifyRun
 * with the started and finished events. IdentifyRun asks the window's layers in turn through
 * IdentifyLayer, files what they find in a ListedResults, and reports to the status bar and a
 * RunMonitor. The window gets the collection after the run, when ShowResultsWindowEx is called.
 */
#include "framework/text.h"
#include "identify/identify_helpers.h"
#include "identify/listed_results.h"
#include "identify/map_identify_tool.h"
#include "identify/run_monitor.h"
#include "resources/identify_ids.h"

#include <algorithm>

namespace zuvo
{
namespace
{

std::wstring StatisticsText(long count)
{
    return ResourceText(IDS_STATISTICS_IDENTIFYING) + Format(L" %d ", count) + ResourceText(IDS_FEATURES);
}

} // namespace

HRESULT CQVIdentifyTool::Identify(IMap* map, POINT release)
{
    // Copied before any call that could let messages in, because OnMouseDown and OnMouseMove write
    // these members; the run keeps the values it began with.
    const bool keepResults = m_keepResults;
    const auto pressPoint = m_pressPoint;
    ShowLocation(map, release);
    const WaitCursor waiting;
    if (!keepResults)
        ClearResults();
    const bool timed = m_hook.StartStatistics();
    const auto envelope = SearchEnvelope(map, release);

    FireIdentifyStarted();
    // Guard turns an exception into a result code, so the finished event follows the started one
    // on failure too.
    const HRESULT result = Guard([&] { return IdentifyRun(map, keepResults, envelope, pressPoint); });
    FireIdentifyFinished();
    if (FAILED(result))
        return result;

    if (timed)
        m_hook.FinishStatistics(StatisticsText(Get(m_results, &IIdentifyArray::get_Count)).c_str());
    ShowResultsWindowEx(VARIANT_TRUE, true, false, false);
    FocusResultsWindow();
    return S_OK;
}

ComPtr<IEnvelope> CQVIdentifyTool::SearchEnvelope(IMap* map, POINT release) const
{
    const auto [left, right] = std::minmax(m_pressPixel.x, release.x);
    const auto [top, bottom] = std::minmax(m_pressPixel.y, release.y);
    const long tolerance = IdentifySearchTolerance(m_hook);
    // Works for a drag in any direction: a press at (100, 50) and a release at (80, 90) with a
    // tolerance of 3 give left 77, top 47, right 103, bottom 93. A click without a drag gives a
    // box twice the tolerance wide.
    RECT box{left - tolerance, top - tolerance, right + tolerance, bottom + tolerance};

    const auto envelope = Create<IEnvelope>(CLSID_Envelope);
    if (const auto transform = Get(m_hook.AppDisplay(), &IDisplay::get_Transform))
        transform->TransformRect(&box, envelope, TransformOption::DeviceToMap);
    envelope->putref_SpatialReference(Get(map, &IBasicMap::get_SpatialReference));
    return envelope;
}

HRESULT CQVIdentifyTool::IdentifyRun(IMap* map, bool keepResults, IEnvelope* envelope, IPoint* pressPoint)
{
    const BaseArray<ILayer*> layers = m_window.GetLayersToIdentify();
    const auto results = ResultsForRun();
    if (!results)
        return E_FAIL;
    ListedResults listed(results);
    const bool topMostOnly = m_window.IsTopMostMode();

    IdentifyStatusBar& status = m_window.Status();
    const auto steps = static_cast<long>(layers.size());
    status.ShowProgress(steps);
    // Runs on every way out from here on, including an exception.
    const ScopeExit hideProgress([&] { status.HideProgress(); });
    RunMonitor monitor(m_hook, m_tracker);
    status.SetStatusPart(StatusPart::Count, ResourceText(IDS_IDENTIFYING));

    long total = 0;
    ComPtr<IIdentifyTarget> firstResult;
    for (const auto& layer : layers)
    {
        // Stepped before the test below, so layers that cannot be identified count in the progress
        // as well.
        status.StepProgress();
        const auto identify = As<ILayerIdentify>(layer);
        if (!identify)
            continue;

        // A raster has one cell under the press, however large the box.
        IGeometry* area = Is<IRasterLayer>(layer) ? static_cast<IGeometry*>(pressPoint) : envelope;
        const std::wstring name = Get(layer, &ILayer::get_Name);
        ComPtr<IArray> found;
        // Clears the thread's error object, so a failing layer is not credited with the error text
        // of an earlier one.
        SetErrorInfo(0, nullptr);
        if (const HRESULT answer = IdentifyLayer(identify, map, area, found.Put()); FAILED(answer))
            monitor.NoteFailure(name, answer);

        if (found)
            m_window.ShowTreeMessage(name);
        for (const auto& result : ElementsOf<IIdentifyTarget>(found))
        {
            // Taken before the duplicate test, so with Shift held a feature that is already listed
            // can still become the current one.
            if (!firstResult)
                firstResult = result;
            // Adds 1 for a new result and 0 otherwise: three found, of which one is listed
            // already, raise the total by 2.
            total += listed.AddIfNew(result, layer, map);
        }
        if (total > 0)
            status.SetIdentifiedCount(total);

        // What counts here is what the layer found, not what was new, so a top layer with nothing
        // but duplicates still ends the run. FinishLayer stands first so that it is called for
        // this layer in either case.
        if (!monitor.FinishLayer() || (topMostOnly && Get(found, &IArray::get_Count) > 0))
            break;
        if (found)
            found->RemoveAll();
    }

    status.SetProgress(steps + 1);
    m_window.ClearResults();
    status.SetIdentifiedCount(total);
    monitor.ShowOutcome(status);
    if (keepResults && firstResult)
        m_window.SetCurrentFeature(firstResult);
    return S_OK;
}

// Through the richest interface that the layer offers.
HRESULT CQVIdentifyTool::IdentifyLayer(ILayerIdentify* layer, IMap* map, IGeometry* area, IArray** found) const noexcept
{
    if (const auto onDisplay = As<IDisplayIdentify>(layer))
    {
        const auto display = Get(As<IActiveView>(map), &IActiveView::get_ScreenDisplay);
        return onDisplay->IdentifyOnDisplay(display, area, m_tracker, found);
    }
    if (const auto tracked = As<ITrackedIdentify>(layer))
    {
        // The scale has to be set before the call, as this interface is not given the display.
        tracked->put_IdentifyScale(
            Get(Get(m_hook.AppDisplay(), &IDisplay::get_Transform), &IDisplayTransform::get_Scale));
        return tracked->IdentifyTracked(area, m_tracker, found);
    }
    // This form takes no tracker, so a cancel can take effect only once the layer has answered.
    return layer->Identify(area, found);
}

} // namespace zuvo
