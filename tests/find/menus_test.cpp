/*
 * Exercises the pop-up menus over found rows: which entries each menu holds, when they are enabled
 * and what they do to a host. The chosen rows are shared state, put through one short-lived object
 * and read by commands created apart from it, so a test chooses its rows before it asks or clicks.
 * The earlier tests hand made-up rows straight to the menus, commands and collecting functions.
 * The later ones go through the Find window, from a search to selected rows to the menu. Effects
 * are read back from the host, as places, pixels, extent and flashes.
 */
#include "find/chosen_rows.h"
#include "framework/text.h"
#include "platform/find.h"
#include "platform/identify.h"
#include "platform/layer_display_state.h"
#include "platform/places.h"
#include "platform/popup_menu_host.h"
#include "support/find_ui.h"
#include "support/menus.h"
#include "zuvoControls/find.h"
#include "zuvoControls/identify.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Texts = std::vector<std::wstring>;
using Rows = std::vector<ComPtr<IUnknown>>;

class FeatureRow final : public ComObject<IFeatureFindResult>
{
public:
    FeatureRow(IFeature* feature, ILayer* layer) : m_feature(feature), m_layer(layer) {}

    STDMETHODIMP get_Feature(IFeature** feature) noexcept override { return AnswerWith(feature, m_feature); }
    STDMETHODIMP get_Layer(ILayer** layer) noexcept override { return AnswerWith(layer, m_layer); }

private:
    ComPtr<IFeature> m_feature;
    ComPtr<ILayer> m_layer;
};

// A row with a shape but neither feature nor layer. It is the one row type here that offers
// IGlobeFindResult.
struct GlobeShapeRow final : ComObject<IShapeFindResult, IGlobeFindResult>
{
    STDMETHODIMP get_Shape(IGeometry** shape) noexcept override { return AnswerWith(shape, PointAt(5, 5)); }
    STDMETHODIMP get_Layer(ILayer** layer) noexcept override { return AnswerWith(layer, nullptr); }
};

ComPtr<IUnknown> AddressRow(IGeometry* shape, const wchar_t* text)
{
    const auto address = Create<ICorvaneAddressFindData>(CLSID_CorvaneAddressFindData);
    address->putref_Shape(shape);
    address->put_Text(Bstr(text).Get());
    return address;
}

ComPtr<IObjectSet> SetOf(const Rows& rows)
{
    auto set = Create<IObjectSet>(CLSID_ObjectSet);
    for (const auto& row : rows)
        Check(set->Add(row));
    return set;
}

// The object that takes the rows is released at once, yet commands made elsewhere see them. The
// choice outlives it and stays in force until the next one.
void Choose(const Rows& rows)
{
    Check(Create<IChosenFindRows>(CLSID_LayerDisplayState)->put_ChosenRows(Variant(SetOf(rows).Get())));
}

// Shows the menu, chooses the entry if there is one, and answers the menu's lines.
Texts UseMenu(const TestHost& host, REFCLSID menuClass, std::initializer_list<std::wstring> entry = {})
{
    const auto menu = Create<IPopupMenuHost>(CLSID_PopupMenuHost);
    Check(menu->putref_Hook(host.Hook()));
    Check(menu->AddItem(Variant(Create<IUnknown>(menuClass).Get()), AllSubTypes, EndOfMenu, VARIANT_FALSE,
                        MenuItemStyle::ImageAndText));
    // Has to be in place before PopupMenu, because the entry is chosen while the menu is up.
    const MenuAnswer answer(entry);
    Check(menu->PopupMenu(0, 0, host.ViewWindow()));
    EXPECT_TRUE(answer.Item(L"Flash").hasImage);
    return answer.Lines();
}

Texts NamesOf(IArray* elements)
{
    Texts names;
    for (const auto& element : ElementsOf<IGraphicElement>(elements))
        names.push_back(Get(element, &IGraphicElement::get_Name));
    return names;
}

Texts PlacesOf(const TestHost& host, PlaceList list)
{
    return NamesOf(Require(As<IHostPlaces>(host.Hook()), &IHostPlaces::get_Places, list));
}

// Also checks that there is one label for each object, since a label belongs to the object at the
// same index.
Texts LabelsOf(const Gathered& gathered)
{
    Texts labels;
    for (long i = 0; i < Get(gathered.labels, &IStringArray::get_Count); ++i)
        labels.push_back(Get(gathered.labels, &IStringArray::get_Element, i));
    EXPECT_EQ(Get(gathered.objects, &IArray::get_Count), labels.size());
    return labels;
}

// The host's hook, which notes the code of every stock action that it is asked about and told to do.
class RecordingHook final : public ComObject<IDispatch, IHookHelper, IStockActions>
{
public:
    explicit RecordingHook(IDispatch* hook) : m_host(As<IHookHelper>(hook)), m_actions(As<IStockActions>(hook)) {}

    std::vector<HookAction> asked, done;

    STDMETHODIMP CanDo(HookAction action, IArray* objects, IArray* layers, VARIANT_BOOL* enabled) noexcept override
    {
        // Noted before the host answers, so an action that it refuses is in the list too.
        asked.push_back(action);
        return m_actions->CanDo(action, objects, layers, enabled);
    }
    STDMETHODIMP Do(HookAction action, IArray* objects, IArray* layers, IStringArray* labels) noexcept override
    {
        done.push_back(action);
        return m_actions->Do(action, objects, layers, labels);
    }

    // The IDispatch part makes the object fit the type that a hook is passed as. It names no
    // members and invokes none.
    STDMETHODIMP GetTypeInfoCount(UINT* count) noexcept override { return AnswerWith(count, 0U); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) noexcept override { return DISP_E_BADINDEX; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) noexcept override { return DISP_E_UNKNOWNNAME; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) noexcept override
    {
        return DISP_E_MEMBERNOTFOUND;
    }

    STDMETHODIMP get_HookType(zuvoHook* type) noexcept override { return m_host->get_HookType(type); }
    STDMETHODIMP get_IsRunning(VARIANT_BOOL* running) noexcept override { return m_host->get_IsRunning(running); }
    STDMETHODIMP get_hWnd(HWND* window) noexcept override { return m_host->get_hWnd(window); }
    STDMETHODIMP get_ActiveView(IActiveView** view) noexcept override { return m_host->get_ActiveView(view); }
    STDMETHODIMP get_FocusMap(IMap** map) noexcept override { return m_host->get_FocusMap(map); }
    STDMETHODIMP get_PageLayout(IPageLayout** layout) noexcept override { return m_host->get_PageLayout(layout); }
    STDMETHODIMP get_Maps(IArray** maps) noexcept override { return m_host->get_Maps(maps); }
    STDMETHODIMP UpdateFocusMap(long x, long y) noexcept override { return m_host->UpdateFocusMap(x, y); }
    STDMETHODIMP get_Setting(const wchar_t* name, VARIANT* value) noexcept override
    {
        return m_host->get_Setting(name, value);
    }
    STDMETHODIMP put_Setting(const wchar_t* name, VARIANT value) noexcept override
    {
        return m_host->put_Setting(name, value);
    }
    STDMETHODIMP get_SearchTolerancePixels(long* pixels) noexcept override
    {
        return m_host->get_SearchTolerancePixels(pixels);
    }
    STDMETHODIMP HasPermission(Permission permission, VARIANT_BOOL* granted) noexcept override
    {
        return m_host->HasPermission(permission, granted);
    }
    STDMETHODIMP get_HyperlinkBase(BSTR* base) noexcept override { return m_host->get_HyperlinkBase(base); }
    STDMETHODIMP get_DocumentFilename(BSTR* path) noexcept override { return m_host->get_DocumentFilename(path); }
    STDMETHODIMP get_CanFireAction(VARIANT_BOOL* can) noexcept override { return m_host->get_CanFireAction(can); }
    STDMETHODIMP FireAction(HostAction action, VARIANT arguments, VARIANT_BOOL* handled) noexcept override
    {
        return m_host->FireAction(action, arguments, handled);
    }
    STDMETHODIMP LaunchPath(const wchar_t* path) noexcept override { return m_host->LaunchPath(path); }
    STDMETHODIMP StartStatistics(VARIANT_BOOL* started) noexcept override { return m_host->StartStatistics(started); }
    STDMETHODIMP FinishStatistics(const wchar_t* text) noexcept override { return m_host->FinishStatistics(text); }
    STDMETHODIMP get_CurrentTool(IUnknown** tool) noexcept override { return m_host->get_CurrentTool(tool); }
    STDMETHODIMP putref_CurrentTool(IUnknown* tool) noexcept override { return m_host->putref_CurrentTool(tool); }

private:
    // The host's other interfaces, such as that of a globe, are its own.
    HRESULT QueryOwnInterface(REFIID iid, void** result) noexcept override
    {
        // Own interfaces come first. If the host were asked first, it would hand out its own
        // IStockActions, and nothing would be noted.
        const HRESULT own = ComObject::QueryOwnInterface(iid, result);
        return own == E_NOINTERFACE ? m_host->QueryInterface(iid, result) : own;
    }

    ComPtr<IHookHelper> m_host;
    ComPtr<IStockActions> m_actions;
};

TEST(ResultMenus, HoldTheirEntriesAndAreDisabledWithoutRows)
{
    // In these texts a comma ends each line of the menu, a star before it marks the default entry,
    // and a bare dash is a separator.
    const std::wstring start = L"Flash,Zoom To,Pan To*,-,",
                       graphics = L"Add Graphic,Add Labeled Graphic,Add Callout,-,",
                       features = L"Create Bookmark,Identify...,-,Select,Unselect,-,",
                       places = L"Add to My Places,Manage My Places...,",
                       route = L"-,Add as Stop to Find Route,Add as Barrier to Find Route,",
                       network = L"-,Add as Network Analysis Object,Move Network Analysis Object,";
    const std::pair<CLSID, std::wstring> menus[] = {
        {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuQV, start + graphics + places + route},
        {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuGlobe, start + L"Create Bookmark," + graphics + places},
        {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuMap,
         start + L"Create Bookmark," + graphics + places + route + network},
        {CLSID_FindTabFeaturesContextMenuQV, L"Flash,Zoom To,Pan To,-,Identify...*,-," + places},
        {CLSID_FindTabFeaturesContextMenuGlobe, start + features + places},
        {CLSID_FindTabFeaturesContextMenuMap, start + features + places + route + network},
    };
    const TestHost host;
    for (const auto& [menuClass, expected] : menus)
    {
        std::wstring shown;
        for (const std::wstring& line : UseMenu(host, menuClass))
        {
            EXPECT_TRUE(line == L"-" || line.find(L"disabled") != line.npos);
            // "Flash (disabled)" is cut at the bracket and becomes "Flash,". A separator has no
            // bracket, and substr with npos as its length keeps it whole.
            shown += line.substr(0, line.find(L" (")) + (line.find(L"default") != line.npos ? L"*," : L",");
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(ResultMenus, CommandsAnswerForMissingHooksRowsAndSubtypes)
{
    const TestHost host;
    // The second value is what get_Enabled answers when there is no set of rows at all, which
    // differs between the feature and the address commands.
    const std::pair<CLSID, HRESULT> classes[] = {{CLSID_FindTabFeaturesContextMenuItemsMap, S_FALSE},
                                                 {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsMap, S_OK}};
    for (const auto& [itemClass, resultWithoutSet] : classes)
    {
        const auto command = Create<ICommand>(itemClass);
        VARIANT_BOOL enabled = VARIANT_TRUE;
        // A number in place of a set takes away any former choice. This is not the same as
        // Choose({}), which gives an empty set: there the click answers S_OK, here S_FALSE.
        Create<IChosenFindRows>(CLSID_LayerDisplayState)->put_ChosenRows(Variant(0));
        EXPECT_EQ(command->OnCreate(nullptr), E_FAIL);
        EXPECT_EQ(command->get_Enabled(&enabled), S_OK);
        EXPECT_EQ(command->OnClick(), S_FALSE);

        Check(command->OnCreate(host.Hook()));
        EXPECT_EQ(command->get_Enabled(&enabled), resultWithoutSet);
        EXPECT_EQ(command->OnClick(), S_FALSE);
        Choose({});
        EXPECT_EQ(command->get_Enabled(&enabled), S_OK);
        EXPECT_FALSE(enabled);
        EXPECT_EQ(command->OnClick(), S_OK);

        // The map lists have 13 entries, numbered 0 to 12, so 13 is the first one out of range.
        // The result of SetSubType is not looked at; the refusal is expected from the two calls
        // after it.
        As<ICommandSubType>(command)->SetSubType(13);
        EXPECT_EQ(command->get_Enabled(&enabled), E_INVALIDARG);
        EXPECT_EQ(command->OnClick(), E_INVALIDARG);
    }
}

TEST(ResultMenus, AskAndActWithTheCodesOfTheirEntries)
{
    using enum HookAction;
    const auto cities = MakeLayer({L"Cities", {{PointAt(10, 20), {L"Santa Ana"}}}});
    TestHost host({cities});
    host.AddCommand(CLSID_ControlsMapIdentifyTool);
    const auto hook = Make<RecordingHook>(host.Hook());
    const Rows addresses{AddressRow(PointAt(10, 20), L"Main Street 1")};
    const Rows features{As<IUnknown>(Make<FeatureRow>(FeatureOf(cities, 1), cities))};

    // The position in asked is the subtype, so the order matters: subtype 3 is AddGraphic in the
    // first list but CreateBookmark in the second. The rows are held by reference and have to
    // outlive the table.
    const struct
    {
        CLSID items;
        const Rows& rows;
        std::vector<HookAction> asked;
    } menus[] = {
        {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsQV,
         addresses,
         {Flash, ZoomTo, PanTo, AddGraphic, AddLabeledGraphic, AddCallout, AddToMyPlaces, ManageMyPlaces, AddStop,
          AddBarrier}},
        {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsGlobe,
         addresses,
         {Flash, ZoomTo, PanTo, CreateBookmark, AddGraphic, AddLabeledGraphic, AddCallout, AddToMyPlaces,
          ManageMyPlaces}},
        {CLSID_FindTabEmbeddedCorvaneLocatorContextMenuItemsMap,
         addresses,
         {Flash, ZoomTo, PanTo, CreateBookmark, AddGraphic, AddLabeledGraphic, AddCallout, AddToMyPlaces,
          ManageMyPlaces, AddStop, AddBarrier, AddNetworkObject, MoveNetworkObject}},
        {CLSID_FindTabFeaturesContextMenuItemsQV,
         features,
         {Flash, ZoomTo, PanTo, Identify, AddToMyPlaces, ManageMyPlaces}},
        {CLSID_FindTabFeaturesContextMenuItemsGlobe,
         features,
         {Flash, ZoomTo, PanTo, CreateBookmark, Identify, Select, Unselect, AddToMyPlaces, ManageMyPlaces}},
        {CLSID_FindTabFeaturesContextMenuItemsMap,
         features,
         {Flash, ZoomTo, PanTo, CreateBookmark, Identify, Select, Unselect, AddToMyPlaces, ManageMyPlaces, AddStop,
          AddBarrier, AddNetworkObject, MoveNetworkObject}},
    };
    for (const auto& [items, rows, asked] : menus)
    {
        SCOPED_TRACE(GuidText(items));
        Choose(rows);
        const auto command = Create<ICommand>(items);
        Check(command->OnCreate(hook.Get()));
        hook->asked.clear();
        // Each entry has to ask about exactly one code. A missing or second question would shift
        // the rest and fail the comparison.
        for (long entry = 0; entry < std::ssize(asked); ++entry)
        {
            Check(As<ICommandSubType>(command)->SetSubType(entry));
            Get(command, &ICommand::get_Enabled);
        }
        EXPECT_EQ(hook->asked, asked);

        // Entry 0 asks with Flash but acts with FlashResults. Zoom and pan come before their
        // flash, so it runs once the view has moved.
        const std::pair<long, std::vector<HookAction>> clicks[] = {
            {0, {FlashResults}}, {1, {ZoomTo, FlashResults}}, {2, {PanTo, FlashResults}}};
        for (const auto& [entry, done] : clicks)
        {
            hook->done.clear();
            Check(As<ICommandSubType>(command)->SetSubType(entry));
            Check(command->OnClick());
            EXPECT_EQ(hook->done, done) << entry;
        }
    }
}

TEST(ChosenRows, IncompleteOnesArePassedOverAndLabelsStayInStep)
{
    const auto roads = MakeLayer(
        {L"Roads", {{PointAt(1, 1), {L"High Street"}}, {PointAt(2, 2), {Variant::Null()}}, {nullptr, {L"Nowhere"}}}});
    const auto row = [](IFeature* feature, ILayer* layer) { return As<IUnknown>(Make<FeatureRow>(feature, layer)); };
    // Nine rows, most with a gap of their own. In order: complete, no feature, no geometry, a null
    // name, no layer, a group as layer, a bare globe shape, an address without a shape and a
    // complete address.
    const auto rows = SetOf({row(FeatureOf(roads, 1), roads), row(nullptr, roads), row(FeatureOf(roads, 3), roads),
                             row(FeatureOf(roads, 2), roads), row(FeatureOf(roads, 1), nullptr),
                             row(FeatureOf(roads, 1), MakeGroup(L"Group", {})), As<IUnknown>(Make<GlobeShapeRow>()),
                             AddressRow(nullptr, L"Lost"), AddressRow(PointAt(3, 3), L"Found")});

    // Five rows have a shape and are no addresses. A null name falls back to layer and number,
    // "Roads 2", and without a layer the number stands alone. A group as layer gives "Group 1",
    // although the feature has a name. The globe shape has nothing to be named by, but its empty
    // label is still added, or later labels would slip to the wrong shape.
    EXPECT_EQ(LabelsOf(CollectLabeledShapes(rows)), (Texts{L"High Street", L"Roads 2", L"1", L"Group 1", L""}));
    EXPECT_EQ(LabelsOf(CollectAddressShapes(rows, true)), Texts{L"Found"});
    EXPECT_EQ(ElementsOf<IGeometry>(CollectResultFeatures(rows, false).objects).size(), 5);
    const auto forGlobe = CollectResultFeatures(rows, true).objects;
    EXPECT_EQ(ElementsOf<IFeatureFindResult>(forGlobe).size(), 5);
    EXPECT_EQ(ElementsOf<IGlobeFindResult>(forGlobe).size(), 1);

    // Four rows have both a feature and a layer: the complete one, the one without geometry, the
    // null name and the group. A row that lacks either adds to neither array, so the two stay
    // equally long.
    const Gathered items = CollectResultItems(rows);
    EXPECT_EQ(ElementsOf<IFeature>(items.objects).size(), 4);
    EXPECT_EQ(ElementsOf<ILayer>(items.layers).size(), 4);
    EXPECT_EQ(ElementsOf<IIdentifyTarget>(CollectIdentifyObjects(rows).objects).size(), 3);
}

TEST(AddressMenu, TheFirstRowEnablesItAndAllRowsAreActedOn)
{
    TestHost host;
    const CLSID menu = CLSID_FindTabEmbeddedCorvaneLocatorContextMenuMap;
    const auto north = AddressRow(PointAt(100, 300), L"North Gate");
    // The first row has no shape, and the complete one behind it does not help.
    Choose({AddressRow(nullptr, L"Lost"), north});
    EXPECT_EQ(UseMenu(host, menu).front(), L"Flash (disabled)");

    // The bare point is no find row. It has to be passed over without stopping the action before
    // South Gate.
    Choose({north, PointAt(0, 0), AddressRow(PointAt(100, 100), L"South Gate")});
    const COLORREF background = host.Pixel(host.At(100, 100));
    long untouched = host.CountPixels(background);
    for (const wchar_t* entry : {L"Add Graphic", L"Add Labeled Graphic", L"Add Callout"})
    {
        UseMenu(host, menu, {entry});
        // The exchange stores the new count and gives back the former one, so each entry is
        // measured against the one before it and must cover over 100 more pixels.
        const long before = std::exchange(untouched, host.CountPixels(background));
        EXPECT_LT(untouched, before - 100) << "each draws more than the one before";
    }
    EXPECT_EQ(NamesOf(Get(host.FocusMap(), &IMap::get_Graphics)).back(), L"South Gate");

    // Has to come before the zoom, so that the flashes are still up when they are looked for.
    host.HoldFlashes();
    UseMenu(host, menu, {L"Zoom To"});
    // The points share x = 100 and are 200 apart in y. The extent is 250 on each side around their
    // middle (100, 200), a quarter more than that distance.
    EXPECT_EQ(host.Extent(), (Bounds{-25, 75, 225, 325}));
    EXPECT_TRUE(host.IsFlashing(host.At(100, 100)) && host.IsFlashing(host.At(100, 300)));
}

// Open has to run first, since it makes the host, the layer and the Find window that the other
// methods use.
class FeatureMenu : public testing::Test
{
protected:
    void Open(const HostOptions& options = {})
    {
        m_layer = MakeLayer({.name = L"Cities",
                             .features = {{PointAt(10, 20), {L"Santa Ana"}}, {PointAt(40, 30), {L"San Luis"}}},
                             .system = options.system});
        // A second Open in the same test destroys the former host here, as emplace replaces the
        // value.
        m_host.emplace(std::vector<ComPtr<ILayer>>{m_layer}, options);
        const CLSID command = options.showsGlobe ? CLSID_ControlsGlobeFindCommand : CLSID_ControlsMapFindCommand;
        Check(m_host->AddCommand(command)->OnClick());
        const FindUi ui;
        // Puts the Find window to the right of the frame, where it does not cover the view whose
        // pixels are read.
        SetWindowPos(ui.Handle(), nullptr, ScreenRect(m_host->FrameWindow()).right, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // The text finds both cities, which makes row 0 Santa Ana and row 1 San Luis.
        ui.Search(L"san");
    }

    static void Run(std::initializer_list<int> rows, const wchar_t* entry)
    {
        const FindUi ui;
        ui.SelectRows(rows);
        // Comes after the selection and before the menu opens, for it chooses the entry while the
        // menu is up.
        const MenuAnswer menu({entry});
        ui.OpenMenu();
        EXPECT_TRUE(menu.Seen());
    }

    long SelectedCount() const { return Get(As<ILayerSelection>(m_layer), &ILayerSelection::get_SelectedCount); }

    std::optional<TestHost> m_host;
    ComPtr<ILayer> m_layer;
};

TEST_F(FeatureMenu, SelectsAndCollectsPlaces)
{
    Open();
    Run({0, 1}, L"Select");
    Run({1}, L"Unselect");
    EXPECT_EQ(SelectedCount(), 1);

    const std::pair<const wchar_t*, PlaceList> entries[] = {
        {L"Create Bookmark", PlaceList::Bookmarks},
        {L"Add to My Places", PlaceList::MyPlaces},
        {L"Add as Stop to Find Route", PlaceList::Stops},
        {L"Add as Barrier to Find Route", PlaceList::Barriers},
        {L"Add as Network Analysis Object", PlaceList::NetworkObjects},
    };
    for (const auto& [entry, list] : entries)
    {
        // Read anew for each entry, because the marks of earlier entries stay on the map. All of
        // these lists but the bookmarks draw something at the place of San Luis.
        const COLORREF before = m_host->Pixel(m_host->At(40, 30));
        Run({0, 1}, entry);
        EXPECT_EQ(PlacesOf(*m_host, list), (Texts{L"Santa Ana", L"San Luis"}));
        EXPECT_EQ(m_host->Pixel(m_host->At(40, 30)) == before, list == PlaceList::Bookmarks);
    }
    // Moves the second object, San Luis, to the chosen row. It takes over that row's name, so
    // Santa Ana is there twice.
    Run({0}, L"Move Network Analysis Object");
    EXPECT_EQ(PlacesOf(*m_host, PlaceList::NetworkObjects), Texts(2, L"Santa Ana"));

    // Has to be set up before Run opens the dialog. Remove takes away the first place, Santa Ana,
    // so Zoom To then goes to San Luis at x = 40. Cancel comes last, as it closes the dialog.
    const OnDialog manage(L"My Places", [](HWND dialog) {
        Send(WindowTitled(L"&Remove"), BM_CLICK);
        Send(WindowTitled(L"&Zoom To"), BM_CLICK);
        ClickButton(dialog, IDCANCEL);
    });
    Run({0}, L"Manage My Places...");
    EXPECT_EQ(PlacesOf(*m_host, PlaceList::MyPlaces), Texts{L"San Luis"});
    EXPECT_NEAR(m_host->Extent().Center().x, 40, 0.1);
}

TEST_F(FeatureMenu, IdentifyShowsTheRowsInTheHostsIdentifyWindow)
{
    Open();
    FindUi().SelectRows({0});
    {
        // Given no entry, this answer just looks at the menu. The block ends its life before Run
        // makes one of its own.
        const MenuAnswer menu;
        FindUi().OpenMenu();
        EXPECT_FALSE(menu.Item(L"Identify...").enabled) << "the host has no Identify tool yet";
    }
    const auto tool = As<IIdentifyTool>(m_host->AddCommand(CLSID_ControlsMapIdentifyTool));
    Run({0}, L"Identify...");
    // The second Identify replaces the first, so San Luis alone is left in the tree.
    Run({1}, L"Identify...");
    EXPECT_TRUE(Get(tool, &IIdentifyTool::get_ResultsWindowVisible));
    EXPECT_EQ(TreeLines(WindowOfClass(WC_TREEVIEWW, Get(tool, &IIdentifyTool::get_ResultsWindow))),
              (Texts{L"Cities", L"  San Luis"}));
}

TEST_F(FeatureMenu, WorksOnTheGlobe)
{
    for (const zuvoHook kind : {zuvoHook::GlobeControl, zuvoHook::DocumentViewer})
    {
        Open(OnGlobe(kind));
        m_host->HoldFlashes();
        Run({1}, L"Zoom To");
        // Worked out after the zoom, which moves the place on the screen.
        const POINT place = m_host->AtPlace(40, 30);
        EXPECT_NEAR(place.x, 200, 2);
        EXPECT_TRUE(m_host->IsFlashing(place));
        Run({1}, L"Add to My Places");
        EXPECT_EQ(PlacesOf(*m_host, PlaceList::MyPlaces), Texts{L"San Luis"});
        if (kind == zuvoHook::GlobeControl)
        {
            Run({0}, L"Select");
            EXPECT_EQ(SelectedCount(), 1);
        }
    }
}

} // namespace
} // namespace zuvo::test
