/*
 * Drives the map identify tool through a simulated host and reads the results from its window.
 * Open builds a host over the given layers, makes the tool current and attaches to its window;
 * clicks and drags then start runs whose tree, field list, count and outcome are compared. The
 * tests cover which layers are asked and over what area, what carries over from one run to the
 * next, and how failures, limits and a closing host are met. Most share two small layers whose
 * positions decide what a click or box can hit.
 */
#include "common/registry.h"
#include "fakes.h"
#include "identify/identify_helpers.h"
#include "platform/host_settings.h"
#include "support/identify_window.h"
#include "support/menus.h"
#include "support/test_host.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

// The wells stand 20 units apart and all lie inside the parcel North, so at (300, 300) the layer
// order decides which feature is on top.
ComPtr<IFeatureLayerInfo> Wells()
{
    return MakeLayer(
        {L"Wells", {{PointAt(300, 300), {L"Deep"}}, {PointAt(320, 300), {L"Dry"}}, {PointAt(340, 300), {L"Old"}}}});
}

// A click at (300, 100) meets South alone, and one at (100, 100) meets neither parcel.
ComPtr<IFeatureLayerInfo> Parcels()
{
    return MakeLayer({L"Parcels", {{Box(250, 250, 390, 390), {L"North"}}, {Box(250, 50, 390, 200), {L"South"}}}});
}

// Refuses the result of that name, as a collection that cannot grow would.
class CrampedResults final : public ComObject<IIdentifyArray>
{
public:
    explicit CrampedResults(std::wstring refused) : m_refused(std::move(refused)) {}

    STDMETHODIMP get_Count(long* count) noexcept override { return m_inner->get_Count(count); }
    STDMETHODIMP get_Element(long index, IUnknown** object, ILayer** layer) noexcept override
    {
        return m_inner->get_Element(index, object, layer);
    }
    STDMETHODIMP Add(IUnknown* object, ILayer* layer) noexcept override
    {
        // The refusal comes before the inner collection is touched, so the count and the indexes
        // of the accepted results stay as they were.
        if (Get(As<IIdentifyTarget>(object), &IIdentifyTarget::get_Name) == m_refused)
            return E_OUTOFMEMORY;
        return m_inner->Add(object, layer);
    }
    STDMETHODIMP Remove(long index) noexcept override { return m_inner->Remove(index); }
    STDMETHODIMP RemoveAll() noexcept override { return m_inner->RemoveAll(); }

private:
    std::wstring m_refused;
    ComPtr<IIdentifyArray> m_inner = Create<IIdentifyArray>(CLSID_IdentifyArray);
};

struct MapIdentify : testing::Test
{
    // May be called again within a test: emplace destroys the earlier host before it builds the
    // next, and tool and window then belong to the new one.
    void Open(const std::vector<ComPtr<ILayer>>& layers, const HostOptions& options = {})
    {
        host.emplace(layers, options);
        tool = host->UseTool(CLSID_ControlsMapIdentifyTool);
        window = IdentifyWindow(tool);
    }
    void Click(double x, double y, long keys = NoShiftKey) { host->Click(host->At(x, y), keys); }
    // Spans 260 to 380 both ways, which takes in the three wells and part of North but stays above
    // South, whose top is at 200.
    void DragOverNorth() { host->Drag(host->At(380, 380), host->At(260, 260)); }

    std::optional<TestHost> host;
    ComPtr<ITool> tool;
    IdentifyWindow window{nullptr};
};

TEST_F(MapIdentify, AClickListsTheTopMostFeatureWithItsFieldsInEveryKindOfHost)
{
    for (const zuvoHook kind :
         {zuvoHook::MapControl, zuvoHook::PageLayoutControl, zuvoHook::DocumentViewer, zuvoHook::Application})
    {
        SCOPED_TRACE(static_cast<int>(kind));
        Open({Wells(), Parcels()}, {.kind = kind});
        EXPECT_EQ(window.Count(), L"No identified features");
        // Four general choices and the two layers make six; a document viewer offers one fewer.
        EXPECT_EQ(DropDownEntries(window.Chooser()).size(), kind == zuvoHook::DocumentViewer ? 5 : 6);

        Click(300, 300);
        EXPECT_EQ(window.Lines(), (Lines{L"Wells", L"  Deep"}));
        EXPECT_EQ(window.Fields(), (Lines{L"OBJECTID=1", L"Shape=Point", L"Name=Deep"}));
        EXPECT_EQ(window.Count(), L"Identified 1 feature");
        // The comparison on the last line counts as 1 or 0: the message is expected once in an
        // application and not at all in the other hosts.
        EXPECT_EQ(
            std::ranges::count(host->Record().statusTexts, true,
                               [](const std::wstring& text) { return text.starts_with(L"Identifying 1 Features"); }),
            kind == zuvoHook::Application);

        // Without Shift, a click on an empty spot clears the earlier result.
        Click(100, 100);
        EXPECT_EQ(window.Lines(), Lines{});
        EXPECT_EQ(window.Fields(), Lines{});
    }
}

TEST_F(MapIdentify, ShiftAddsWhatIsNewAndSelectsIt)
{
    Open({Wells(), Parcels()});
    Click(300, 300);
    Click(300, 100, ShiftHeld);
    // Dry arrives after South but is listed under Wells, since results are grouped by layer and
    // not by time.
    Click(320, 300, ShiftHeld);
    EXPECT_EQ(window.SelectedNode(), L"Dry");
    // South is already listed, so this click adds no second line and merely moves the selection to
    // it.
    Click(300, 100, ShiftHeld);
    EXPECT_EQ(window.Lines(), (Lines{L"Wells", L"  Deep", L"  Dry", L"Parcels", L"  South"}));
    EXPECT_EQ(window.SelectedNode(), L"South");
    EXPECT_EQ(window.Count(), L"Identified 3 features");
}

TEST_F(MapIdentify, TheChooserDecidesWhichLayersABoxAsks)
{
    const auto wells = Wells();
    const auto hidden = MakeLayer({L"Mines", {{PointAt(310, 310), {L"Pit"}}}});
    // Mines is hidden but selectable and Wells is visible but not selectable, so the general
    // choices below give different answers.
    hidden->put_Visible(VARIANT_FALSE);
    wells->put_Selectable(VARIANT_FALSE);
    Open({MakeGroup(L"Ground", {hidden, wells}), Parcels(),
          MakeRasterLayer(L"Photo", {370, 370, 400, 400}, RGB(1, 2, 3))});

    const std::pair<const wchar_t*, Lines> cases[] = {
        {L"<Top-most layer>", {L"Wells"}},
        {L"<Visible layers>", {L"Wells", L"Parcels", L"Photo"}}, // the raster lies under the press alone
        {L"<Selectable layers>", {L"Mines", L"Parcels"}},
        {L"<All layers>", {L"Mines", L"Wells", L"Parcels", L"Photo"}},
        {L"Mines", {L"Mines"}},
    };
    for (const auto& [choice, expected] : cases)
    {
        ChooseDropDownEntry(window.Chooser(), choice);
        DragOverNorth();
        Lines layers = window.Lines();
        // Features are indented and layers are not, so this leaves the layer names.
        std::erase_if(layers, [](const std::wstring& line) { return line[0] == L' '; });
        EXPECT_EQ(layers, expected);
        EXPECT_EQ(DropDownChoice(window.Chooser()), choice);
    }

    host->HoldFlashes();
    ChooseDropDownEntry(window.Chooser(), L"Ground");
    DragOverNorth();
    // A chosen group gets a level of its own in the tree. Its hidden layer Mines is left out here,
    // although Mines was asked when chosen by name.
    EXPECT_EQ(window.Lines(), (Lines{L"Ground", L"  Wells", L"    Deep", L"    Dry", L"    Old"}));
    ShowWindow(window.Handle(), SW_HIDE);
    EXPECT_TRUE(host->IsFlashing(host->At(340, 300)));

    // Ground is still on the map, yet removing another layer refills the chooser and puts it back
    // to the stored default. That default counts from zero: 0 is the top-most layer, 3 is all
    // layers.
    RegistryKey::Create(HKEY_CURRENT_USER, L"SOFTWARE\\ZUVO\\Ostrel\\Settings").WriteNumber(L"IdentifyLayerDefault", 3);
    host->FocusMap()->RemoveLayer(LayersOf(host->FocusMap()).back());
    EXPECT_EQ(DropDownChoice(window.Chooser()), L"<All layers>");
    EXPECT_EQ(DropDownEntries(window.Chooser()).back(), L"Parcels");
}

TEST_F(MapIdentify, TheSearchAreaReachesTheToleranceBeyondTheClickOrTheBox)
{
    // Press, release and the searched rectangle are in pixels of the view; the rectangle is turned
    // into map units for the comparison.
    struct Case
    {
        zuvoHook kind;
        int hostTolerance;
        int viewerTolerance;
        POINT press;
        POINT release;
        RECT searched;
    };
    // A map control follows the host's tolerance and a document viewer its own setting; the other
    // number is there to be ignored. With 3, the click at (100, 80) grows to 97..103 by 77..83.
    // The box dragged backwards from (200, 150) to (10, 20) is first put in order and then grows
    // to 7..203 by 17..153. With 0, a click searches the bare point.
    const Case cases[] = {
        {zuvoHook::MapControl, 3, 7, {100, 80}, {100, 80}, {97, 77, 103, 83}},
        {zuvoHook::MapControl, 3, 7, {200, 150}, {10, 20}, {7, 17, 203, 153}},
        {zuvoHook::DocumentViewer, 7, 0, {100, 80}, {100, 80}, {100, 80, 100, 80}},
        {zuvoHook::DocumentViewer, 7, 3, {200, 150}, {10, 20}, {7, 17, 203, 153}},
    };
    for (const Case& entry : cases)
    {
        SCOPED_TRACE(&entry - cases);
        // A new layer for each case, so that the area read below was asked in this run and not in
        // an earlier one.
        const auto scripted = Make<ScriptedLayer>();
        Open({As<ILayer>(scripted)}, {.kind = entry.kind});
        host->Set(HostSetting::SearchTolerance, entry.hostTolerance);
        host->Set(L"IdentifySearchTolerance", entry.viewerTolerance);
        host->Drag(entry.press, entry.release);

        // Pixels count downwards and map units upwards, so the top edge of the rectangle gives the
        // largest y and stands last in the bounds.
        const Vertex topLeft = host->PositionAt({entry.searched.left, entry.searched.top});
        const Vertex bottomRight = host->PositionAt({entry.searched.right, entry.searched.bottom});
        EXPECT_EQ(Require(scripted->askedArea, &IGeometry::get_Bounds),
                  (Bounds{topLeft.x, bottomRight.y, bottomRight.x, topLeft.y}));
    }
    // A helper that was given no host still answers with a tolerance.
    EXPECT_EQ(IdentifySearchTolerance(CHookHelper()), 3);
}

TEST_F(MapIdentify, AResultThatTheCollectionCannotTakeIsLeftOutOfTheRun)
{
    Open({Wells(), Parcels()});
    // Has to be in place before the drag, because the run adds its results to the collection that
    // the tool holds at that time.
    window.Tool()->putref_Results(Make<CrampedResults>(L"Dry")->Unknown());
    ChooseDropDownEntry(window.Chooser(), L"<All layers>");
    DragOverNorth();
    // Dry is refused between two accepted wells: the run goes on to Old and to the next layer, and
    // the count leaves Dry out.
    EXPECT_EQ(window.Lines(), (Lines{L"Wells", L"  Deep", L"  Old", L"Parcels", L"  North"}));
    EXPECT_EQ(window.Count(), L"Identified 3 features");
}

TEST_F(MapIdentify, ControlOpensOrClosesEveryLayerWithTheOneClicked)
{
    Open({Wells(), Parcels()});
    ChooseDropDownEntry(window.Chooser(), L"<All layers>");
    DragOverNorth();
    // Stays down to the end of the test, so the key press further below is a Control press too.
    const HeldKey control(VK_CONTROL);
    window.ToggleNode(L"Wells");
    EXPECT_FALSE(window.IsExpanded(L"Wells"));
    EXPECT_FALSE(window.IsExpanded(L"Parcels"));

    // Opening is tried from the other layer and by keyboard, to show that neither the layer nor
    // the way of toggling matters.
    window.SelectNode(L"Parcels");
    Send(window.Tree(), WM_KEYDOWN, VK_OEM_PLUS);
    EXPECT_TRUE(window.IsExpanded(L"Wells"));
    EXPECT_TRUE(window.IsExpanded(L"Parcels"));
}

TEST_F(MapIdentify, TheNextRunKeepsTheSelectedFeatureAndClosedLayers)
{
    Open({Wells(), Parcels()});
    ChooseDropDownEntry(window.Chooser(), L"<All layers>");
    DragOverNorth();
    window.ToggleNode(L"Parcels");
    window.SelectNode(L"Dry");
    // The location of a point is the point itself, here the second well.
    EXPECT_EQ(window.Location(), L"320.000  300.000 Meters");

    // The same box again: the features are found anew, but the selection and the closed layer have
    // to be carried over from the old tree.
    DragOverNorth();
    EXPECT_EQ(window.SelectedNode(), L"Dry");
    EXPECT_FALSE(window.IsExpanded(L"Parcels"));

    {
        // The block lets go of the key before the click, which is to be made with Shift alone.
        const HeldKey control(VK_CONTROL);
        window.ToggleNode(L"Wells");
    }
    // Closing Wells took the selection away from Dry, as a tree view moves it to the closed
    // parent. With no feature selected any more, the run selects Deep, the first one listed, and
    // not the South it adds.
    Click(300, 100, ShiftHeld);
    EXPECT_EQ(window.SelectedNode(), L"Deep");
    EXPECT_FALSE(window.IsExpanded(L"Parcels"));
}

TEST_F(MapIdentify, AFailingLayerIsNamedInTheTipBesideTheOtherResults)
{
    // Leaves a description in the thread's COM error object and then fails, which is how a COM
    // server hands over a text along with its HRESULT. The second layer fails without such a text.
    const auto failWithText = [] {
        ComPtr<ICreateErrorInfo> error;
        Check(CreateErrorInfo(error.Put()));
        error->SetDescription(Bstr(L"No connection").Get());
        SetErrorInfo(0, As<IErrorInfo>(error));
        return E_FAIL;
    };
    Open({ScriptedLayer::Named(L"A", failWithText), ScriptedLayer::Named(L"B", [] { return E_ACCESSDENIED; }),
          Parcels()});
    Click(300, 100);
    EXPECT_EQ(window.Lines(), (Lines{L"Parcels", L"  South"}));
    EXPECT_EQ(window.Outcome(), L"Error");
    // The layers appear in map order with a blank line between them. What follows the name of B is
    // left unchecked, as the test sets no text for it.
    EXPECT_TRUE(window.OutcomeTip().starts_with(L"Layer: A\r\nNo connection\r\n\r\nLayer: B\r\n"));
}

TEST_F(MapIdentify, ALimitOrACancelIsReportedEvenAfterALayerWithoutAnArray)
{
    // The layer holds this by reference, so each assignment below changes what happens in the
    // middle of the next run.
    std::function<void()> during = [] {};
    Open({ScriptedLayer::Named(L"Slow", [&] { return during(), S_OK; }), Wells()});
    // The third well is what trips the limit: with a setting of 3, two wells are listed and the
    // message names 2.
    host->Set(L"IdentifyMaxPerLayer", 3);
    DragOverNorth();
    EXPECT_EQ(window.Outcome(), L"Identify exceeded 2 features per layer");
    EXPECT_EQ(window.Count(), L"Identified 2 features");

    // Cancels from inside the first layer's answer, while the run is under way.
    during = [&] { Get(window.Tool(), &IIdentifyTool::get_TrackCancel)->Cancel(); };
    DragOverNorth();
    EXPECT_EQ(window.Outcome(), L"Identify canceled");

    // The first layer sleeps past the timeout, so the run ends before any well is listed.
    during = [] { Sleep(60); };
    host->Set(L"IdentifyTimeout", 10);
    DragOverNorth();
    EXPECT_EQ(window.Outcome(), L"Identify tool has timed out");
    EXPECT_EQ(window.Lines(), Lines{});

    // Zero means no limit: the first layer still sleeps, yet the run finishes and lists all three
    // wells.
    host->Set(L"IdentifyTimeout", 0);
    host->Set(L"IdentifyMaxPerLayer", 0);
    DragOverNorth();
    EXPECT_EQ(window.Outcome(), L"");
    EXPECT_EQ(window.Count(), L"Identified 3 features");
}

TEST_F(MapIdentify, EscapeForgetsThePressAndCloseDoesNotLoseTheMap)
{
    Open({Parcels()});
    // The box from here to (300, 300) would meet North, so an empty list shows that the release
    // after Escape starts no run.
    host->Press(host->At(260, 260));
    host->Move(host->At(300, 300));
    host->Key(VK_ESCAPE);
    host->Release(host->At(300, 300));
    EXPECT_EQ(window.Lines(), Lines{});

    Click(300, 300);
    // Close hides the window but must leave the tool its map, as the next click both shows the
    // window again and finds South.
    window.Tool()->Close();
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    Click(300, 100);
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    EXPECT_EQ(window.Lines(), (Lines{L"Parcels", L"  South"}));
}

TEST_F(MapIdentify, ADocumentViewerMayTakeThePressOrTheBox)
{
    Open({Parcels()}, {.kind = zuvoHook::DocumentViewer});
    std::vector<long> taken;
    // Drags once with a viewer that accepts an offer only if it has that many numbers. The handler
    // stays in place after this function returns, so it keeps its own copy of the count. It clears
    // the list at each offer, which leaves the numbers of the last one.
    const auto takeWhenItHas = [&](std::size_t count) {
        host->Record().handlesAction = [&taken, count](const OfferedAction& offer) {
            taken.clear();
            for (const Variant& number : ElementsOf(offer.arguments))
                taken.push_back(number.lVal);
            return taken.size() == count;
        };
        host->Drag({260, 20}, {300, 150});
    };

    // The press is offered first, with two numbers, and refused; the release then offers the whole
    // box with four.
    takeWhenItHas(4);
    EXPECT_EQ(taken, (std::vector<long>{260, 20, 300, 150}));
    EXPECT_TRUE(IsWindowVisible(window.Handle()));
    // Once the press itself is taken, no box is offered, and the window shown by the earlier drag
    // is hidden.
    takeWhenItHas(2);
    EXPECT_EQ(taken, (std::vector<long>{260, 20}));
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
    EXPECT_EQ(window.Lines(), Lines{});
}

TEST_F(MapIdentify, FollowsTheFrameUnderThePressAndAFocusLens)
{
    Open({Parcels()}, {.kind = zuvoHook::PageLayoutControl, .secondMapLayers = {Wells()}});
    Click(300, 100);
    // Shift would normally add, but the click falls into the frame of another map, so South from
    // the first map is dropped.
    host->Click(host->At(300, 300, host->Map(1)), ShiftHeld);
    EXPECT_EQ(window.Lines(), (Lines{L"Wells", L"  Deep"}));

    const auto lens = MakeMap({MakeLayer({L"Lens", {{Box(0, 0, 400, 400), {L"Under"}}}})});
    // The property holds a bare pointer without a reference, so it is removed while the map is
    // still alive. As long as it is set, clicks ask the lens map in place of the one in the frame.
    SetPropW(host->ViewWindow(), L"ZUVO Focus Lens Map", lens.Get());
    Click(200, 200);
    RemovePropW(host->ViewWindow(), L"ZUVO Focus Lens Map");
    EXPECT_EQ(window.Lines(), (Lines{L"Lens", L"  Under"}));
}

TEST_F(MapIdentify, AHostHandsInResultsAndTakesTheSelectedRecord)
{
    const auto parcels = Parcels();
    host.emplace(std::vector<ComPtr<ILayer>>{parcels});
    // The tool is added but not made current: everything below works on results handed in, without
    // a click.
    const auto command = host->AddCommand(CLSID_ControlsMapIdentifyTool);
    window = IdentifyWindow(command);
    // Set before the window is shown, so that it appears as a child of the host's frame.
    window.Tool()->put_ParentWindow(host->FrameWindow());
    window.Tool()->putref_Results(ArrayOf({ResultFor(parcels, 2), parcels}));
    window.Tool()->ShowResultsWindow(VARIANT_TRUE, VARIANT_FALSE, VARIANT_TRUE);
    EXPECT_TRUE(IsChild(host->FrameWindow(), window.Handle()));
    // The middle of South: (250 + 390) / 2 is 320 and (50 + 200) / 2 is 125.
    EXPECT_EQ(window.Location(), L"320.000  125.000 Meters");

    const auto record = As<IPropertySet>(Get(window.Tool(), &IIdentifyTool::GetSelectedFeatureRecord));
    EXPECT_EQ(ToText(Get(record, &IPropertySet::get_Value, L"Name")), L"South");
    EXPECT_EQ(ToText(Get(record, &IPropertySet::get_Value, L"Body")), L"OBJECTID\t2\r\nShape\tPolygon\r\nName\tSouth");
    EXPECT_TRUE(Is<IPolygon>(ObjectIn(Get(record, &IPropertySet::get_Value, L"Geometry"))));

    // A layer node stands for no single feature, so there is no record to hand out.
    window.SelectNode(L"Parcels");
    EXPECT_FALSE(Get(window.Tool(), &IIdentifyTool::GetSelectedFeatureRecord));
}

TEST_F(MapIdentify, TheHostMayCloseInTheMiddleOfARun)
{
    Open({ScriptedLayer::Named(L"Closing", [&] { return host->Close(), S_OK; }), Parcels()});
    // Gives up the fixture's own reference, so that it is not what keeps the tool alive when the
    // first layer closes the host during the run.
    tool.Reset();
    Click(300, 100);
    EXPECT_FALSE(WindowTitled(L"Identify"));
}

} // namespace
} // namespace zuvo::test
