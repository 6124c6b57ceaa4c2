#include "find/row_order.h"
#include "find/search_scope.h"
#include "platform/cancel_tracker.h"
#include "platform/field_settings.h"
#include "platform/find.h"
#include "platform/subtypes.h"
#include "resources/find_ids.h"
#include "support/find_ui.h"
#include "support/menus.h"
#include "zuvoControls/find.h"

#include <gtest/gtest.h>

#include <random>

namespace zuvo::test
{
namespace
{

using Texts = std::vector<std::wstring>;
using Layers = std::vector<ComPtr<ILayer>>;

ComPtr<IFeatureLayerInfo> Towns()
{
    return MakeLayer({L"Towns",
                      {{PointAt(390, 390), {L"San Jos\u00E9", L"Alta", 950}},
                       {PointAt(200, 100), {L"Lausanne", L"Santon", 95}},
                       {PointAt(300, 100), {L"SAN", Variant::Null(), 1200}}},
                      {{L"Name"}, {L"County"}, {L"People", FieldType::Integer}}});
}

// Its one feature has the layer's name, followed by " hit".
ComPtr<IFeatureLayerInfo> Named(const std::wstring& name)
{
    return MakeLayer({name.c_str(), {{PointAt(1, 1), {name + L" hit"}}}, {{L"NAME"}}});
}

// A layer of the platform whose search is the test's own: it answers one result, which keeps the map that it was found
// in, and runs `during` first.
class StandInLayer final : public ComObject<ISearchableLayer>
{
public:
    explicit StandInLayer(std::wstring name) : m_name(std::move(name)) {}

    ComPtr<ILayer> Layer() const { return As<ILayer>(m_inner); }
    IUnknown* FoundIn() const noexcept { return m_result->map; }

    STDMETHODIMP Find(BSTR, BOOL, VARIANT, ITrackCancel* tracker, IArray** results) noexcept override
    {
        return Answer(results, [&] {
            during();
            cancelled = !KeepGoing(tracker);
            auto array = Create<IArray>(CLSID_ObjectArray);
            Check(array->Add(m_result->Unknown()));
            return array;
        });
    }
    STDMETHODIMP get_SearchFields(VARIANT* fields) noexcept override
    {
        return Answer(fields, [] { return Variant::ArrayOf(std::span(&FieldName, 1)); });
    }

    std::function<void()> during = [] {};
    bool cancelled = false;

private:
    static inline const std::wstring FieldName = L"NAME";

    struct Result final : ComObject<IFindResultText, IFindResultMap>
    {
        explicit Result(std::wstring layer) : layerName(std::move(layer)) {}

        STDMETHODIMP get_Text(BSTR* text) noexcept override { return AnswerWith(text, layerName + L" hit"); }
        STDMETHODIMP get_FieldName(BSTR* name) noexcept override { return AnswerWith(name, FieldName); }
        STDMETHODIMP get_LayerName(BSTR* name) noexcept override { return AnswerWith(name, layerName); }
        // Only the identity, for the map holds the layer that holds this result.
        STDMETHODIMP putref_Map(IBasicMap* found) noexcept override
        {
            map = As<IUnknown>(found).Get();
            return S_OK;
        }

        std::wstring layerName;
        IUnknown* map = nullptr;
    };

    void FinalConstruct() override
    {
        Check(NqCreateInstance(CLSID_FeatureLayer, Unknown(), CLSCTX_ALL, IID_IUnknown, m_inner.PutVoid()));
        Check(Layer()->put_Name(Bstr(m_name).Get()));
    }

    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        const HRESULT own = ComObject::QueryOwnInterface(iid, result);
        return own == E_NOINTERFACE && m_inner ? m_inner->QueryInterface(iid, result) : own;
    }

    std::wstring m_name;
    ComPtr<IUnknown> m_inner;
    const ComPtr<Result> m_result = Make<Result>(m_name);
};

class Features : public testing::Test
{
protected:
    FindUi Open(const Layers& layers, const HostOptions& options = {})
    {
        m_command.Reset();
        m_host.emplace(layers, options);
        m_command =
            m_host->AddCommand(options.showsGlobe ? CLSID_ControlsGlobeFindCommand : CLSID_ControlsMapFindCommand);
        Check(m_command->OnClick());
        return {};
    }

    std::optional<TestHost> m_host;
    ComPtr<ICommand> m_command;
};

TEST_F(Features, ValuesMatchInPartOrWholeWithoutRegardToCase)
{
    const FindUi ui = Open({Towns()});
    ui.Search(L"san");
    EXPECT_EQ(ui.Headers(), (Texts{L"Value", L"Layer", L"Field"}));
    EXPECT_EQ(ui.Column(0), (Texts{L"San Jos\u00E9", L"Lausanne", L"Santon", L"SAN"}));
    EXPECT_EQ(ui.Column(1), Texts(4, L"Towns"));
    EXPECT_EQ(ui.Column(2), (Texts{L"Name", L"Name", L"County", L"Name"}));
    EXPECT_EQ(ui.Status(), L"4 objects found");

    ui.Search(L"JOS\u00C9");
    EXPECT_EQ(ui.Status(), L"One object found");
    ui.Search(L"95");
    EXPECT_EQ(ui.Column(), (Texts{L"950", L"95"}));
    ui.Search(L"");
    EXPECT_EQ(ui.Status(), L"No objects found");

    ui.Press(IDC_FEATURES_CONTAINS);
    ui.Search(L"San");
    EXPECT_EQ(ui.Column(), Texts{L"SAN"});
    EXPECT_EQ(DropDownEntries(ui.Item(IDC_FEATURES_TEXT)), (Texts{L"JOS\u00C9", L"95", L"San"}));
}

TEST_F(Features, ValuesAreSearchedAsTheUserReadsThem)
{
    const auto towns = Towns();
    const auto fields = Require(As<ITable>(towns), &ITable::get_Fields);
    const auto sizes = Create<ICodedValueDomain>(CLSID_CodedValueDomain);
    Check(sizes->AddCode(Variant(95), L"Santon-sized"));
    Check(Require(fields, &IFields::get_Field, Require(fields, &IFields::IndexOf, L"People"))->putref_Domain(sizes));
    const long county = Require(fields, &IFields::IndexOf, L"County");
    Check(Require(As<IFieldSettings>(towns), &IFieldSettings::get_FieldInfo, county)->put_Visible(VARIANT_FALSE));

    const FindUi ui = Open({towns});
    ui.Search(L"santon");
    EXPECT_EQ(ui.Column(), Texts{L"Santon-sized"});
}

TEST_F(Features, EachKindOfHostOffersItsScopesAndTheSearchableLayers)
{
    const std::wstring visible = L"<Visible layers>", selectable = L"<Selectable layers>", all = L"<All layers>",
                       frames = L"<All layers in all data frames>";
    const std::pair<HostOptions, Texts> hosts[] = {
        {{}, {visible, selectable, all, frames}},
        {{zuvoHook::DocumentViewer}, {visible, all, frames}},
        {OnGlobe(), {visible, selectable, all}},
    };
    for (auto [options, expected] : hosts)
    {
        const FindUi ui = Open({MakeGroup(L"Outer", {MakeGroup(L"Inner", {Named(L"Deep")})}),
                                MakeGroup(L"Pictures", {MakeRasterLayer(L"Photo", {0, 0, 1, 1}, 0)}),
                                Create<ILayer>(CLSID_FeatureLayer)},
                               options);
        expected.insert(expected.end(), {L"Outer", L"Inner", L"Deep"});
        EXPECT_EQ(DropDownEntries(ui.Item(IDC_FEATURES_LAYER)), expected);
        ui.Search(L"hit");
        EXPECT_EQ(ui.Column(1), Texts{L"Deep"});
    }
}

TEST_F(Features, TheScopeDecidesWhichLayersAreSearched)
{
    const auto hidden = Named(L"Hidden");
    const auto locked = Named(L"Locked");
    hidden->put_Visible(VARIANT_FALSE);
    locked->put_Selectable(VARIANT_FALSE);
    const FindUi ui = Open({hidden, MakeGroup(L"Group", {locked})},
                           {.kind = zuvoHook::PageLayoutControl, .secondMapLayers = {Named(L"Far")}});
    const std::pair<const wchar_t*, Texts> cases[] = {
        {L"<Visible layers>", {L"Locked"}},
        {L"<Selectable layers>", {L"Hidden"}},
        {L"<All layers>", {L"Hidden", L"Locked"}},
        {L"<All layers in all data frames>", {L"Hidden", L"Locked", L"Far"}},
        {L"Hidden", {L"Hidden"}},
        {L"Group", {}},
    };
    for (const auto& [scope, layers] : cases)
    {
        ChooseDropDownEntry(ui.Item(IDC_FEATURES_LAYER), scope);
        ui.Search(L"hit");
        EXPECT_EQ(ui.Column(1), layers) << testing::PrintToString(scope);
    }
}

TEST(SearchScope, AMapThatCannotTellIsJudgedByItsScale)
{
    struct MapAtScale final : ComObject<IMapScaleInfo>
    {
        STDMETHODIMP get_CurrentScale(double* scale) noexcept override { return AnswerWith(scale, 5000.0); }
    };
    const auto map = Make<MapAtScale>();
    const auto layer = Named(L"Layer");
    const std::tuple<double, double, bool> cases[] = {{5000, 5000, true}, {4999, 0, false}, {0, 5001, false}};
    for (const auto& [minimum, maximum, visible] : cases)
    {
        layer->put_MinimumScale(minimum);
        layer->put_MaximumScale(maximum);
        EXPECT_EQ(IsVisibleIn(map->Unknown(), layer, true), visible);
        EXPECT_TRUE(IsVisibleIn(map->Unknown(), layer, false));
    }
}

TEST_F(Features, OneFieldIsChosenAmongThoseOfTheScope)
{
    const auto roads = Named(L"Sand road");
    const FindUi ui = Open({roads, Towns()});
    const HWND fields = ui.Item(IDC_FEATURES_FIELD);
    EXPECT_FALSE(IsWindowEnabled(fields));
    ui.Press(IDC_FEATURES_ONE_FIELD);
    EXPECT_EQ(DropDownEntries(fields), (Texts{L"OBJECTID", L"NAME", L"County", L"People"}));

    ChooseDropDownEntry(fields, L"County");
    m_host->FocusMap()->AddLayer(Named(L"New"));
    EXPECT_EQ(DropDownChoice(fields), L"County");
    ui.Search(L"san");
    EXPECT_EQ(ui.Column(), Texts{L"Santon"});

    EXPECT_EQ(As<IFindCmdAdmin>(m_command)->SelectLayer(roads), S_OK);
    EXPECT_EQ(DropDownChoice(ui.Item(IDC_FEATURES_LAYER)), L"Sand road");
    EXPECT_EQ(DropDownEntries(fields), (Texts{L"OBJECTID", L"NAME"}));

    ui.Press(IDC_FIND_NEW_SEARCH);
    EXPECT_EQ(WindowText(ui.Item(IDC_FEATURES_TEXT)), L"");
    EXPECT_EQ(DropDownEntries(ui.Item(IDC_FEATURES_TEXT)), Texts{L"san"});
    EXPECT_FALSE(IsWindowEnabled(fields));
}

// The action runs in the first pumping that finds rows in the list: between the first two layers.
void AfterTheFirstLayer(const FindUi& ui, const std::function<void()>& action)
{
    Subclass watch;
    bool posted = false;
    watch.Attach(ui.List(), [&](const Message& message) {
        if (message.id == LVM_INSERTITEMW && !std::exchange(posted, true))
            PostMessageW(ui.List(), WM_APP, 0, 0);
        else if (message.id == WM_APP)
            action();
        return Unhandled;
    });
    SetWindowTextW(ui.Item(IDC_FEATURES_TEXT), L"hit");
    Send(ui.Handle(), WM_COMMAND, IDOK);
}

TEST_F(Features, ASearchEndsBetweenLayers)
{
    const FindUi ui = Open({Named(L"First"), Named(L"Second")});
    AfterTheFirstLayer(ui, [&] { ui.Press(IDC_FIND_STOP); });
    EXPECT_EQ(ui.Column(1), Texts{L"First"});
    EXPECT_EQ(ui.Status(), L"One object found");

    AfterTheFirstLayer(ui, [] {});
    EXPECT_EQ(ui.Column(1), (Texts{L"First", L"Second"})) << "the earlier Stop must not linger";

    AfterTheFirstLayer(ui, [&] { ui.Press(IDCANCEL); });
    EXPECT_TRUE(ui.Column().empty());

    Check(m_command->OnClick());
    AfterTheFirstLayer(ui, [&] {
        m_command.Reset();
        m_host->Close();
    });
    EXPECT_FALSE(IsWindow(ui.Handle()));
}

TEST_F(Features, StopCancelsTheLayerSearchUnderWayAndEndsTheSearchAfterIt)
{
    const auto slow = Make<StandInLayer>(L"Slow");
    const FindUi ui = Open({Named(L"First"), slow->Layer(), Named(L"Last")});
    slow->during = [&] { ui.Press(IDC_FIND_STOP); };
    ui.Search(L"hit");
    EXPECT_TRUE(slow->cancelled);
    EXPECT_EQ(ui.Column(1), (Texts{L"First", L"Slow"}));
}

TEST_F(Features, EachResultOfAllDataFramesKnowsItsOwnMap)
{
    const auto first = Make<StandInLayer>(L"First frame");
    const auto second = Make<StandInLayer>(L"Second frame");
    const FindUi ui =
        Open({first->Layer()}, {.kind = zuvoHook::PageLayoutControl, .secondMapLayers = {second->Layer()}});
    ChooseDropDownEntry(ui.Item(IDC_FEATURES_LAYER), L"<All layers in all data frames>");
    ui.Search(L"hit");
    EXPECT_EQ(ui.Column(1), (Texts{L"First frame", L"Second frame"}));
    EXPECT_EQ(first->FoundIn(), As<IUnknown>(m_host->Map(0)).Get());
    EXPECT_EQ(second->FoundIn(), As<IUnknown>(m_host->Map(1)).Get());
}

TEST_F(Features, SortedRowsKeepTheirObjects)
{
    const FindUi ui = Open({Towns()});
    ui.Search(L"san");
    ui.ClickHeader(0);
    EXPECT_EQ(ui.Column(), (Texts{L"Lausanne", L"SAN", L"San Jos\u00E9", L"Santon"}));
    ui.ClickHeader(0);
    EXPECT_EQ(ui.Column(), (Texts{L"Santon", L"San Jos\u00E9", L"SAN", L"Lausanne"}));
    ui.ClickHeader(2);
    EXPECT_EQ(ui.Column(), (Texts{L"San Jos\u00E9", L"SAN", L"Lausanne", L"Santon"})) << "descending, and stable";

    m_host->HoldFlashes();
    SetWindowPos(ui.Handle(), nullptr, ScreenRect(m_host->FrameWindow()).right, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ui.ClickRow(1);
    EXPECT_TRUE(m_host->IsFlashing(m_host->At(300, 100)));
    ui.ClickRow(0, 2);
    EXPECT_NEAR(m_host->Extent().Center().x, 390, 1) << "a double click pans";

    ui.Press(IDC_FIND_NEW_SEARCH);
    ui.Search(L"san");
    ui.ClickHeader(2);
    EXPECT_EQ(ui.Column(2).front(), L"County");
}

Texts Sorted(const Texts& texts)
{
    const std::vector<CellKey> keys(texts.begin(), texts.end());
    Texts sorted;
    for (const int index : SortedOrder(keys, false))
        sorted.push_back(texts.at(index));
    return sorted;
}

TEST(RowOrder, NumbersGoByValueAndTextsWithoutCase)
{
    EXPECT_EQ(Sorted({L"10", L"9", L"", L"-1.5"}), (Texts{L"-1.5", L"", L"9", L"10"}));
    EXPECT_EQ(Sorted({L"b", L"A", L"10"}), (Texts{L"10", L"A", L"b"}));
}

TEST(RowOrder, ACircularOrderLosesNoRow)
{
    std::mt19937 random(1);
    Texts texts;
    for (int i = 0; i < 1001; ++i)
        texts.push_back(std::to_wstring(random() % 200) + (random() % 2 ? L"a" : L""));
    EXPECT_TRUE(std::ranges::is_permutation(Sorted(texts), texts));
}

} // namespace
} // namespace zuvo::test
