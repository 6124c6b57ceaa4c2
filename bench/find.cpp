/*
 * Times the Find window on 150,000 features against two yardsticks: a bare list view filled from
 * the layer's own search, and the window's own sort on a tenth of the rows. Both measures hand
 * MedianRatio two closures that reset their list before the clock starts. The figures at the end
 * register themselves before main runs.
 */
#include "platform/find.h"
#include "figure.h"
#include "framework/text.h"
#include "resources/find_ids.h"
#include "support/find_ui.h"
#include "zuvoControls/classes.h"

#include <random>

namespace zuvo::bench
{
namespace
{

using namespace test;

constexpr int FeatureCount = 150000;
constexpr int MatchCount = 10000;

// One feature in 15 is a "Santa", and one of those in 10 a "Santa Maria", followed by a random word.
ComPtr<IFeatureLayerInfo> Places()
{
    std::mt19937 random(1);
    LayerSpec spec{L"Places", {}};
    for (int i = 0; i < FeatureCount; ++i)
    {
        // The rarer case is tested first, since a multiple of 150 is also one of 15: i = 150 gives
        // "Santa Maria", i = 15 "Santa". So 10,000 names hold "santa" and 1,000 "maria"; the
        // hexadecimal suffix can spell neither.
        const wchar_t* start = i % 150 == 0 ? L"Santa Maria" : i % 15 == 0 ? L"Santa" : L"Port";
        spec.features.push_back(
            {PointAt(i % 400, i / 400), {Format(L"%s %x", start, static_cast<unsigned>(random()))}});
    }
    return MakeLayer(spec);
}

struct OpenFind
{
    OpenFind()
    {
        Check(host.AddCommand(CLSID_ControlsMapFindCommand)->OnClick());
        PumpMessages();
    }

    // Declared before the host, whose initializer reads it.
    ComPtr<IFeatureLayerInfo> layer = Places();
    TestHost host{{layer}};
};

// The layer's own search, and its rows put into a bare list view.
void FillBareList(HWND list, ISearchableLayer* layer)
{
    const auto results = Require(layer, &ISearchableLayer::Find, Bstr(L"santa").Get(), TRUE,
                                 Require(layer, &ISearchableLayer::get_SearchFields), nullptr);
    {
        const RedrawOff redrawOff(list);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        for (const auto& result : ElementsOf<IFindResultText>(results))
        {
            std::wstring cells[] = {Get(result, &IFindResultText::get_Text),
                                    Get(result, &IFindResultText::get_LayerName),
                                    Get(result, &IFindResultText::get_FieldName)};
            item.pszText = cells[0].data();
            ListView_InsertItem(list, &item);
            for (const int column : {1, 2})
                ListView_SetItemText(list, item.iItem, column, cells[column].data());
            // Moves on only now, because the same index inserts the row and then addresses its
            // other two cells.
            ++item.iItem;
        }
    }
    UpdateWindow(list);
}

double FindFeatures()
{
    const OpenFind find;
    const FindUi ui;
    const UniqueWindow bare(CreateWindowW(WC_LISTVIEWW, nullptr, WS_POPUP | WS_VISIBLE | LVS_REPORT, 520, 520, 460, 120,
                                          nullptr, nullptr, nullptr, nullptr));
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 140;
    for (const int index : {0, 1, 2})
        ListView_InsertColumn(bare, index, &column);

    return MedianRatio(
        [&] {
            ui.Press(IDC_FIND_NEW_SEARCH);
            PumpMessages();
            const double seconds = SecondsOf([&] {
                ui.Search(L"santa");
                UpdateWindow(ui.List());
            });
            // A search that finds too little would look fast, so a wrong count throws and the
            // figure fails.
            ThrowUnless(ListView_GetItemCount(ui.List()) == MatchCount);
            return seconds;
        },
        [&] {
            ListView_DeleteAllItems(bare);
            PumpMessages();
            return SecondsOf([&] { FillBareList(bare, As<ISearchableLayer>(find.layer)); });
        });
}

// Sorts 10,000 rows and 1,000. Work of n log n grows by 10 * 4/3, about 13, within the limit of
// 20; quadratic work would grow by 100.
double SortGrowth()
{
    const OpenFind find;
    const FindUi ui;
    const auto sortRows = [&](const wchar_t* text, int count) {
        // Searches anew in each round, so that the click does not meet rows that an earlier one
        // sorted.
        ui.Press(IDC_FIND_NEW_SEARCH);
        ui.Search(text);
        PumpMessages();
        ThrowUnless(ListView_GetItemCount(ui.List()) == count);
        return SecondsOf([&] { ui.ClickHeader(0); });
    };
    return MedianRatio([&] { return sortRows(L"santa", MatchCount); },
                       [&] { return sortRows(L"maria", MatchCount / 10); });
}

const Figure findFeatures("find-features", 2, FindFeatures);
const Figure sortGrowth("find-sort-growth", 20, SortGrowth);

} // namespace
} // namespace zuvo::bench
