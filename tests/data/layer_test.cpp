/*
 * Exercises layers without drawing them: change notices that climb through groups to an owner, and
 * identify requests that come back as arrays of results. Feature layers, groups and rasters answer
 * through the same interface, and results are compared by name, shape and layer. The last test
 * creates a result object from a component category and fills it by hand.
 */
#include "framework/com_object.h"
#include "platform/cancel_tracker.h"
#include "platform/categories.h"
#include "platform/identify.h"
#include "support/sample_data.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Names = std::vector<std::wstring>;

Names NamesIn(IArray* results)
{
    Names names;
    for (const auto& result : ElementsOf<IIdentifyTarget>(results))
        names.push_back(Get(result, &IIdentifyTarget::get_Name));
    return names;
}

ComPtr<IArray> IdentifyIn(ILayer* layer, IGeometry* area, ITrackCancel* tracker = nullptr)
{
    return Require(As<ITrackedIdentify>(layer), &ITrackedIdentify::IdentifyTracked, area, tracker);
}

ComPtr<IFeatureLayerInfo> Well(const wchar_t* name)
{
    // The feature's only value is the layer's name, so the name of a result tells which layer
    // answered.
    return MakeLayer({name, {{PointAt(5, 5), {name}}}});
}

class Owner final : public ComObject<ILayerOwner>
{
public:
    STDMETHODIMP OnLayerChanged(ILayer* layer) noexcept override
    {
        // Keeps one entry for each notice, repeats included, so the list shows how often a layer
        // reported as well as which one.
        changed.push_back(Get(layer, &ILayer::get_Name));
        return S_OK;
    }

    Names changed;
};

TEST(Layers, ChangesReachTheOwnerThroughGroupsUntilTheGroupGoes)
{
    const auto owner = Make<Owner>();
    const auto well = Well(L"Well");
    auto outer = MakeGroup(L"Outer", {MakeGroup(L"Inner", {well})});
    outer->put_Owner(owner);
    // The well is visible already, so this changes nothing and sends nothing. Only the next line
    // reports, which leaves a single entry.
    well->put_Visible(VARIANT_TRUE);
    well->put_Visible(VARIANT_FALSE);
    EXPECT_EQ(owner->changed, Names{L"Well"});
    // Inner lies inside Outer, and adding Outer to it would make a circle.
    EXPECT_EQ(As<ILayerContainer>(SublayersOf(outer).at(0))->AddLayer(outer), E_INVALIDARG);

    // The test still holds the well after the group is gone. The change that follows is a real
    // one, so a link left in place would add a second entry.
    outer.Reset();
    well->put_Visible(VARIANT_TRUE);
    EXPECT_EQ(owner->changed.size(), 1);
}

TEST(LayerIdentify, AsksTheTrackerOnceForEachFeatureAndStopsWithoutFailing)
{
    const auto layer = MakeLayer({L"Wells", {{PointAt(1, 1), {L"Old"}}, {PointAt(50, 50), {L"Far"}}, {PointAt(2, 2)}}});
    const auto tracker = Create<ITrackCancel>(CLSID_CancelTracker);
    const auto results = IdentifyIn(layer, Box(0, 0, 10, 10), tracker);
    // The third feature has no text value and is named by its object id, 3.
    EXPECT_EQ(NamesIn(results), (Names{L"Old", L"3"}));
    // The feature at 50, 50 lies outside the box and costs no query, so two features mean two
    // questions.
    EXPECT_EQ(Get(tracker, &ITrackCancel::get_QueryCount), 2);
    EXPECT_EQ(BoundsOf(ShapeOfResult(ElementsOf(results).at(1))), (Bounds{2, 2, 2, 2}));

    tracker->Cancel();
    // A cancelled search still succeeds and returns an empty array.
    EXPECT_EQ(NamesIn(IdentifyIn(layer, Box(0, 0, 10, 10), tracker)), Names{});
}

TEST(LayerIdentify, AGroupAsksTheLayersThatAreDrawnAtTheScale)
{
    const auto hidden = Well(L"Hidden");
    const auto detail = Well(L"Detail");
    hidden->put_Visible(VARIANT_FALSE);
    detail->put_MinimumScale(1000);
    const auto group = MakeGroup(L"All", {hidden, MakeGroup(L"Inner", {detail}), Well(L"Base")});

    // Detail is not drawn beyond 1:1000, so at 1:5000 it is passed over even though it sits in a
    // nested group.
    As<ITrackedIdentify>(group)->put_IdentifyScale(5000);
    EXPECT_EQ(NamesIn(IdentifyIn(group, PointAt(5, 5))), Names{L"Base"});
    // The scale held for one request only. Asked again without one, the group includes Detail,
    // while the hidden layer stays out.
    const auto results = IdentifyIn(group, PointAt(5, 5));
    EXPECT_EQ(NamesIn(results), (Names{L"Detail", L"Base"}));
    EXPECT_TRUE(SameObject(Get(ElementsOf<IIdentifyTarget>(results).at(0), &IIdentifyTarget::get_Layer), detail));
}

TEST(LayerIdentify, ARasterGivesTheCellAtAPlaceInAnySystem)
{
    const auto layer = MakeRasterLayer(L"Photo", {500000, 5500000, 500200, 5500200}, 0);
    const COLORREF cells[] = {RGB(1, 1, 1), RGB(10, 20, 30), RGB(3, 3, 3), RGB(4, 4, 4)};
    Check(Get(layer, &IRasterLayer::get_Raster)->SetCells({2, 2}, cells));

    // The point lies 190 units from the left and 110 from the bottom of a raster with cells of
    // 100, so it falls in column 1 of the upper row, number 0. Passing it in degrees makes the
    // layer project it back, and it is 10 units from the nearest cell edge, so rounding cannot
    // move it to a neighbour.
    const auto place = ProjectedCopy(MakePoint({500190, 5500110}, MakeSystem(TownSystem)), MakeSystem(Epsg::Wgs84));
    const auto results = IdentifyIn(layer, place);
    ASSERT_EQ(NamesIn(results), Names{L"10, 20, 30"});
    // The shape is the cell's centre, not the place asked for.
    EXPECT_EQ(BoundsOf(ShapeOfResult(ElementsOf(results).at(0))), (Bounds{500150, 5500150, 500150, 5500150}));

    std::wstring pairs;
    Bstr name, value;
    // The number of pairs is not asked for; the first index that fails ends the loop.
    for (long i = 0; SUCCEEDED(ElementsOf<IRasterPairResult>(results).at(0)->GetRasterPair(i, name.Put(), value.Put()));
         ++i)
        pairs += name.Text() + L"=" + value.Text() + L" ";
    EXPECT_EQ(pairs, L"Red=10 Green=20 Blue=30 Column=1 Row=0 ");
    // Half a unit left of the raster finds nothing, so the edge has no such tolerance.
    EXPECT_EQ(NamesIn(IdentifyIn(layer, PointAt(499999.5, 5500100))), Names{});
}

TEST(LayerIdentify, TheCategorysFeatureObjectTakesTheLayerThatItAccepts)
{
    const auto category = Create<ICategoryMgr>(CLSID_CategoryMgr);
    Check(category->Open(CATID_IdentifyObjects));
    ComPtr<IIdentifyTarget> target;
    ASSERT_EQ(category->CreateNext(IidOf<IIdentifyTarget>(), target.PutVoid()), S_OK);

    const auto layer = Well(L"Old");
    EXPECT_TRUE(Get(target, &IIdentifyTarget::AcceptsLayer, layer));
    EXPECT_FALSE(Get(target, &IIdentifyTarget::AcceptsLayer, MakeGroup(L"Group", {})));
    // Until now the object held no feature. Its name and layer below both come from this one.
    Check(As<IFeatureResult>(target)->putref_Feature(FeatureOf(layer, 1)));
    EXPECT_EQ(Get(target, &IIdentifyTarget::get_Name), L"Old");
    EXPECT_TRUE(SameObject(Get(target, &IIdentifyTarget::get_Layer), layer));
}

} // namespace
} // namespace zuvo::test
