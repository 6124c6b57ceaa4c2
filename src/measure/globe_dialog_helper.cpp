/*
 * Connects the shared measuring helper to a globe: its window, its unit, and the place and
 * features under a pixel. BindHook makes the tracker that FindFeaturesAt and MayGoOn rely on, so a
 * hook must be bound before a search. The search runs a hit test under a time limit, then passes
 * on the features with their layers and the place to rank them by.
 */
#include "measure/globe_dialog_helper.h"

#include "identify/cancel_tracker.h"

namespace zuvo
{

STDMETHODIMP MeasureDialogHelperGlobe::GetActiveViewer(ISceneViewer** viewer) noexcept
{
    return Answer(viewer, [&] { return Require(GlobeDisplay(), &IGlobeDisplay::get_Viewer); });
}

HRESULT MeasureDialogHelperGlobe::BindHook(IDispatch* hook, CHookHelper& helper)
{
    // A hook without a globe is bound too: the tool is then disabled until a document brings one.
    Check(helper.putref_GlobeHook(hook));
    m_tracker = Make<CQVCancelTracker>();
    return m_tracker->put_WatchesKeyboard(VARIANT_TRUE);
}

HWND MeasureDialogHelperGlobe::GetParentWindow()
{
    return Require(Require(GlobeDisplay(), &IGlobeDisplay::get_Viewer), &ISceneViewer::get_hWnd);
}

zuvoUnits MeasureDialogHelperGlobe::GetViewLinearUnit()
{
    return Require(As<IGlobeUnits>(Require(GlobeDisplay(), &IGlobeDisplay::get_Globe)), &IGlobeUnits::get_LinearUnit);
}

HRESULT MeasureDialogHelperGlobe::PickLocation(long x, long y, GlobeLocation* location) noexcept
{
    return Answer(location, [&]() -> GlobeLocation {
        const auto viewer = Get(GlobeDisplay(), &IGlobeDisplay::get_Viewer);
        if (!viewer)
            return {};
        const auto camera = CameraOf(viewer);
        const auto conversion = As<ISurfaceConversion>(camera);
        GlobeLocation place;
        // The surface conversion is tried first and yields the geocentric position, from which the
        // geographic one follows. If either step fails, the locator below works the other way
        // round.
        if (conversion && conversion->WindowToGeocentric(x, y, &place.geocentric) == S_OK &&
            camera->ToGeographic(place.geocentric, &place.geographic) == S_OK)
            return place;

        const auto point = Require(As<ISolidLocator>(GlobeDisplay()), &ISolidLocator::Locate, viewer, x, y);
        Vertex position = Require(point, &IPoint::get_Position);
        // The locator's heights are taken as kilometres, so 1.5 becomes 1500 metres. This must
        // precede ToGeocentric, which gets the corrected height.
        position.z = ConvertLength(position.z, zuvoUnits::Kilometers, zuvoUnits::Meters);
        return {position, Require(camera, &IGlobeCamera::ToGeocentric, position)};
    });
}

bool MeasureDialogHelperGlobe::MayGoOn() const
{
    return !Get(As<ITrackCancelTimeout>(m_tracker), &ITrackCancelTimeout::get_LimitReached) && KeepGoing(m_tracker);
}

HRESULT MeasureDialogHelperGlobe::FindFeaturesAt(long x, long y, IPoint* location, IArray* found)
{
    const auto display = GlobeDisplay();
    const auto viewer = Get(m_hook, &CHookHelper::get_Viewer);
    // Success with nothing in the array; PickShape turns that into S_FALSE.
    if (!display || !viewer)
        return S_OK;

    const auto timeLimit = As<ITrackCancelTimeout>(m_tracker);
    // The limit is read and the timer started for each search, so time spent on an earlier one
    // does not count.
    Check(timeLimit->put_Limit(m_hook.get_LongSetting(L"IdentifyTimeout")));
    Check(timeLimit->StartTimer());
    Check(m_tracker->ResetLimits());

    const auto globe = As<IBasicMap>(Require(display, &IGlobeDisplay::get_Globe));
    const auto layers = Get(globe, &IBasicMap::get_Layers, nullptr, VARIANT_TRUE);
    if (!layers)
        return S_FALSE;
    const long tolerance = Get(m_hook, &CHookHelper::get_SearchTolerancePixels);
    const auto hits = Require(As<IGlobePicker>(display), &IGlobePicker::Pick, viewer, x, y, tolerance, layers,
                              VARIANT_FALSE, m_tracker);
    if (!MayGoOn())
        return S_FALSE;
    // A miss returns before the place is looked up, since the place serves only to compare the
    // distances of hits.
    if (Get(Get(hits, &IHitSet::get_Hits), &IArray::get_Count) == 0)
        return S_OK;

    GlobeLocation place;
    Check(PickLocation(x, y, &place));
    Check(location->putref_SpatialReference(Require(globe, &IBasicMap::get_SpatialReference)));
    Check(location->put_Position(place.geographic));

    Check(hits->KeepOnePerObject());
    Check(m_tracker->ResetLimits());
    for (IHit* hit : ElementsOf<IHit>(Require(hits, &IHitSet::get_Hits)))
    {
        AppendFeature(hit, found);
        // Checked after the append, so at least the first hit is handled. Stopping here keeps the
        // features collected so far and still succeeds, unlike a stop during the hit test.
        if (!MayGoOn())
            break;
    }
    return S_OK;
}

} // namespace zuvo
