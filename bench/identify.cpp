/*
 * Times the identify tool from the release of a dragged box until its tree is filled. The box
 * figures divide this by the layer's own Identify with the results put into a plain tree view; the
 * growth figures divide 10,000 points by 1,000. Points are made once per figure, but each timing
 * gets a new host or tree, so no items are left from an earlier round.
 */
#include "figure.h"
#include "identify/identify_helpers.h"
#include "support/identify_window.h"
#include "support/relations.h"
#include "support/test_host.h"

namespace zuvo::bench
{
namespace
{

constexpr long Few = 1000;
constexpr long Many = 10000;
constexpr long PointsPerRow = 100;
// Encloses the points: with 10,000 of them both coordinates run from 50 to 50 + 99 * 3 = 347.
constexpr Bounds Everything{10, 10, 390, 390};

// Points whose labels come in no order.
ComPtr<IFeatureLayerInfo> MakePoints(long count)
{
    // Shares no factor with 1,000 or 10,000, so no label repeats: of 10,000 points, i = 1 gives
    // "Point 7919" and i = 2 "Point 5838".
    constexpr long Scatter = 7919;
    test::LayerSpec spec{L"Points", {}};
    for (long i = 0; i < count; ++i)
    {
        spec.features.push_back({test::PointAt(50 + i % PointsPerRow * 3, 50 + i / PointsPerRow * 3),
                                 {L"Point " + std::to_wstring(i * Scatter % count)}});
    }
    return test::MakeLayer(spec);
}

// From the release to the painted window.
double SecondsOfBox(IFeatureLayerInfo* points, long itemsPerPoint = 1)
{
    test::TestHost host({points});
    const test::IdentifyWindow window(host.UseTool(CLSID_ControlsMapIdentifyTool));
    const POINT corner = host.At(Everything.xMax, Everything.yMax);
    host.Press(host.At(Everything.xMin, Everything.yMin));
    host.Move(corner);
    const double seconds = SecondsOf([&] { host.Release(corner); });
    // The tree holds one item beyond those of the points: 10,001, or 20,001 with placeholders. Any
    // other count throws, as its time would mean nothing.
    ThrowUnless(Send(window.Tree(), TVM_GETCOUNT) ==
                Get(As<ITable>(points), &ITable::get_RowCount) * itemsPerPoint + 1);
    return seconds;
}

double SecondsOfBareTree(IFeatureLayerInfo* points)
{
    const UniqueWindow tree(CreateWindowW(WC_TREEVIEWW, nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 340, 100, nullptr,
                                          nullptr, nullptr, nullptr));
    const auto area = MakeEnvelope(Everything);
    // Handles the new window's first messages before the clock starts.
    test::PumpMessages();
    return SecondsOf([&] {
        {
            const RedrawOff quiet(tree);
            for (const auto& result :
                 ElementsOf<IIdentifyTarget>(Require(As<ILayerIdentify>(points), &ILayerIdentify::Identify, area)))
            {
                std::wstring label = Get(result, &IIdentifyTarget::get_Name);
                TVINSERTSTRUCTW insertion{};
                insertion.hInsertAfter = TVI_LAST;
                insertion.item.mask = TVIF_TEXT;
                insertion.item.pszText = label.data();
                Send(tree, TVM_INSERTITEMW, 0, &insertion);
            }
        }
        test::PumpMessages();
    });
}

double BoxRatio()
{
    const auto points = MakePoints(Many);
    return MedianRatio([&] { return SecondsOfBox(points); }, [&] { return SecondsOfBareTree(points); });
}

// Every point gets a placeholder.
double RelatedBoxRatio()
{
    const auto points = MakePoints(Many);
    // Notes has no rows, so no point finds a related one. The bare tree still gets one item per
    // point, so the placeholders count against the limit.
    const auto relationship = test::Relate({test::TableOf(points), L"Name", L"Notes"},
                                           {test::MakeTable(L"Notes", {{L"Name"}}, {}), L"Name", L"Point"});
    return MedianRatio([&] { return SecondsOfBox(points, 2); }, [&] { return SecondsOfBareTree(points); });
}

// A template argument lets each variant fit the plain function pointer that Figure takes.
template <bool sorted> double GrowthRatio()
{
    WriteIdentifySwitch(L"SortLayersState", sorted);
    const auto many = MakePoints(Many);
    const auto few = MakePoints(Few);
    return MedianRatio([&] { return SecondsOfBox(many); }, [&] { return SecondsOfBox(few); });
}

const Figure box("identify-box", 3, BoxRatio);
const Figure relatedBox("identify-box-related", 3, RelatedBoxRatio);
const Figure growth("identify-growth", 15, GrowthRatio<false>);
const Figure sortedGrowth("identify-growth-sorted", 15, GrowthRatio<true>);

} // namespace
} // namespace zuvo::bench
