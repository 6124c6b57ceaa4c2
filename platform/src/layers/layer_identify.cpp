/*
 * Both public calls put their arguments in a Request and go through Run, which makes the result
 * array and leaves the filling to AddResults of the derived class. Groups call the same interfaces
 * on their sublayers, so a request travels down the tree and the results are gathered on the way
 * back.
 */
#include "layers/layer_identify.h"

#include "data/search.h"
#include "layers/identify_results.h"
#include "layers/layer_base.h"

namespace zuvo::platform
{

STDMETHODIMP LayerIdentify::Identify(IGeometry* area, IArray** results) noexcept
{
    // The plain call has no tracker and passes scale 0.
    return Run({area, nullptr, 0}, results);
}

STDMETHODIMP LayerIdentify::IdentifyTracked(IGeometry* area, ITrackCancel* tracker, IArray** results) noexcept
{
    // The stored scale serves one call and is then reset to 0, so an old scale cannot leak into a
    // later identify.
    return Run({area, tracker, std::exchange(m_identifyScale, 0)}, results);
}

STDMETHODIMP LayerIdentify::put_IdentifyScale(double scale) noexcept
{
    return Store(m_identifyScale, scale);
}

HRESULT LayerIdentify::Run(const Request& request, IArray** results) noexcept
{
    return Answer(results, [&] {
        ThrowUnless(request.area, E_INVALIDARG);
        auto found = Create<IArray>(CLSID_ObjectArray);
        // An unusable layer gives an empty array, not an error.
        if (const auto layer = As<ILayer>(static_cast<ILayerIdentify*>(this)); Get(layer, &ILayer::get_Usable))
            AddResults(layer, request, found);
        return found;
    });
}

void FeatureIdentify::AddResults(ILayer* layer, const Request& request, IArray* results)
{
    const auto table = Require(As<IFeatureLayerInfo>(layer), &IFeatureLayerInfo::get_FeatureTable);
    const auto features = FeaturesTouching(table, request.area);
    while (const auto feature = Require(features, &IRowCursor::Next))
    {
        // Results added before the stop are kept.
        if (!KeepGoing(request.tracker))
            return;
        Check(results->Add(MakeFeatureResult(layer, feature)));
    }
}

void RasterIdentify::AddResults(ILayer* layer, const Request& request, IArray* results)
{
    const auto area = BoundsOf(request.area);
    if (!area)
        return;
    // A raster is asked for one cell, the one under the centre of the area's bounds, however large
    // the area is.
    const auto place = MakePoint(area->Center(), Get(request.area, &IGeometry::get_SpatialReference));
    if (const auto cell = MakeCellResult(As<IRasterLayer>(layer), place); cell && KeepGoing(request.tracker))
        Check(results->Add(cell));
}

void GroupIdentify::AddResults(ILayer* layer, const Request& request, IArray* results)
{
    for (const auto& sublayer : SublayersOf(layer))
    {
        if (!IsShownAt(sublayer, request.scale))
            continue;
        ComPtr<IArray> found;
        if (const auto tracked = As<ITrackedIdentify>(sublayer))
        {
            // Has to come before every tracked call, since that call uses the scale up.
            tracked->put_IdentifyScale(request.scale);
            found = Require(tracked, &ITrackedIdentify::IdentifyTracked, request.area, request.tracker);
        }
        else if (const auto plain = As<ILayerIdentify>(sublayer))
            found = Require(plain, &ILayerIdentify::Identify, request.area);
        for (const auto& result : ElementsOf(found))
            Check(results->Add(result));
    }
}

} // namespace zuvo::platform
