#include "common/registry.h"
#include "find/stored_locators.h"
#include "platform/locator_stores.h"
#include "platform/object_browser.h"
#include "resources/find_ids.h"
#include "support/environment.h"
#include "support/find_ui.h"
#include "support/menus.h"
#include "zuvoControls/find.h"

#include <dlgs.h>
#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Texts = std::vector<std::wstring>;

constexpr wchar_t StoredList[] = L"SOFTWARE\\ZUVO\\Controls\\Brevand\\Find\\Addresses\\Corvane";
constexpr wchar_t Prompt[] = L"Choose a locator";
constexpr wchar_t Streets[] = L"Alderbrook streets";
constexpr wchar_t Cities[] = L"World cities";

class Locations : public testing::Test
{
protected:
    Locations()
    {
        m_folder.Write("wells.geojson", R"({"type": "Feature", "properties": {"NAME": "Old well"},
                                            "geometry": {"type": "Point", "coordinates": [9, 49]}})");
    }

    // As after a start of the host.
    FindUi Open(zuvoHook kind = zuvoHook::MapControl)
    {
        m_host.emplace(std::vector<ComPtr<ILayer>>(), HostOptions{kind, {500000, 5500000, 501000, 5501000}});
        Check(m_host->AddCommand(CLSID_ControlsMapFindCommand)->OnClick());
        const FindUi ui;
        ui.ChooseTab(L"Locations");
        return ui;
    }

    static HWND Combo() { return FindUi().Item(IDC_LOCATIONS_LOCATOR); }

    std::wstring WriteLocator(const std::string& name, const std::string& keys = R"("features": "wells.geojson")") const
    {
        return m_folder.Write(name + ".locator", R"({"style": "features", "fields": {"NAME": "Name"}, "name": ")" +
                                                     name + "\", " + keys + "}");
    }

    // Presses the add button and types the names into the browser, in the test's folder.
    void Add(const wchar_t* names, const wchar_t* title = L"Select locator") const
    {
        const OnDialog browser(title, [&](HWND dialog) {
            for (const std::wstring& typed : {m_folder.Path().wstring(), std::wstring(names)})
            {
                Send(dialog, CDM_SETCONTROLTEXT, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, typed.c_str());
                Send(dialog, WM_COMMAND, IDOK);
            }
        });
        FindUi().Press(IDC_LOCATIONS_ADD);
    }

    // A keyboard hook sees only real keys. The thread's state of the key turns over once it has taken the press, and
    // the release comes after whatever the press has done.
    static void PressDelete()
    {
        Activate(FindUi().Handle());
        SetFocus(Combo());
        const SHORT turned = GetKeyState(VK_DELETE) & 1;
        keybd_event(VK_DELETE, 0, 0, 0);
        keybd_event(VK_DELETE, 0, KEYEVENTF_KEYUP, 0);
        ASSERT_TRUE(PumpUntil([&] {
            const SHORT state = GetKeyState(VK_DELETE);
            return (state & 1) != turned && state >= 0;
        }));
    }

    TemporaryFolder m_folder;
    std::optional<TestHost> m_host;
};

TEST_F(Locations, FindsAnAddressAndGoesThere)
{
    const FindUi ui = Open();
    EXPECT_EQ(DropDownEntries(Combo()), (Texts{Prompt, Streets, Cities}));
    EXPECT_TRUE(IsWindowVisible(ui.Item(IDC_LOCATIONS_PLACEHOLDER)));
    ui.Press(IDOK);
    EXPECT_EQ(ui.Headers(), Texts{});
    EXPECT_FALSE(IsWindowVisible(ListView_GetHeader(ui.List()))); // not the names of the page before

    ChooseDropDownEntry(Combo(), Streets);
    EXPECT_EQ(DropDownEntries(Combo()), (Texts{Streets, Cities}));
    EXPECT_EQ(DropDownChoice(Combo()), Streets);
    SetWindowTextW(ui.Item(IDC_LOCATOR_FIRST_INPUT + 1), L"101 Rivr Road");
    ui.Press(IDOK);
    EXPECT_EQ(ui.Headers(), (Texts{L"Score", L"Address", L"Side", L"Numbers", L"% along"}));
    EXPECT_TRUE(IsWindowVisible(ListView_GetHeader(ui.List())));
    EXPECT_EQ(ui.Column(1).at(0), L"101 River Road");

    ui.SelectRows({0});
    const MenuAnswer menu({L"Pan To"});
    ui.OpenMenu();
    EXPECT_NEAR(m_host->Extent().Center().x, 500195, 5);
}

TEST_F(Locations, AddsTheValidLocatorsAndKeepsThemUntilTheyAreRemoved)
{
    const std::wstring wells = WriteLocator("Wells");
    WriteLocator("Routes", R"("features": "wells.geojson", "kind": "Route")");
    m_folder.Write("Letter.locator", "Dear reader");
    Open();
    for (const wchar_t* names : {LR"("Letter.locator" "Wells.locator")", LR"("Routes.locator" "Wells.locator")"})
    {
        const MessageBoxAnswer warning(L"Address Find Error");
        Add(names);
        EXPECT_EQ(warning.Text(), L"One or more of the selected locators were invalid and were not added.");
        EXPECT_EQ(DropDownEntries(Combo()), (Texts{Streets, L"Wells", Cities}));
        EXPECT_EQ(DropDownChoice(Combo()), L"Wells");
    }
    EXPECT_EQ(StoredLocatorNames(), Texts{wells});

    Open();
    for (const auto& [entry, button, asks] :
         {std::tuple(Cities, IDYES, false), std::tuple(+L"Wells", IDNO, true), std::tuple(+L"Wells", IDYES, true)})
    {
        ChooseDropDownEntry(Combo(), entry);
        const MessageBoxAnswer question(L"Confirm", button);
        PressDelete();
        EXPECT_EQ(question.Text(), asks ? L"Are you sure you want to remove the selected locator?" : L"");
    }
    EXPECT_EQ(DropDownEntries(Combo()), (Texts{Streets, Cities}));
    EXPECT_EQ(DropDownChoice(Combo()), Streets);
    EXPECT_EQ(StoredLocatorNames(), Texts{});
}

TEST_F(Locations, ListsEachStoredNameThatOpensOnce)
{
    const std::wstring wells = WriteLocator("Wells");
    const std::wstring gone = m_folder.Path() / "Gone.locator";
    const auto key = RegistryKey::Create(HKEY_CURRENT_USER, StoredList);
    for (const std::wstring& name : {L" " + wells, wells + L"  ", gone})
        key.WriteText(name.c_str(), L"");
    key.WriteNumber(WriteLocator("Number").c_str(), 1);

    Open();
    EXPECT_EQ(DropDownEntries(Combo()), (Texts{Prompt, Streets, L"Wells", Cities}));
    ChooseDropDownEntry(Combo(), L"Wells");
    const MessageBoxAnswer question(L"Confirm", IDYES);
    PressDelete();
    EXPECT_EQ(StoredLocatorNames(), Texts{gone});
}

TEST_F(Locations, AnyFileStandsForTheLocatorOfItsBaseName)
{
    const auto locatorOf = [&](const char* file) {
        const auto item = Require(Create<IBrowseFilter>(CLSID_LocatorFileFilter), &IBrowseFilter::ItemOfFile,
                                  (m_folder.Path() / file).c_str());
        return GetLocatorDisplayName(OpenAddressLocator(LocatorNameOf(item)));
    };
    WriteLocator("wells");
    EXPECT_EQ(locatorOf("wells.geojson"), L"wells");
    EXPECT_THROW(locatorOf("springs.geojson"), HResultError);
}

TEST_F(Locations, TellsWhyASearchFails)
{
    StoreLocatorName(WriteLocator("Lost", R"("features": "lost.geojson")"));
    const FindUi ui = Open();
    ChooseDropDownEntry(Combo(), L"Lost");
    const MessageBoxAnswer box(L"Find Location");
    ui.Press(IDOK);
    EXPECT_TRUE(box.Text().starts_with(L"There was an error trying to find candidates."));
    EXPECT_NE(box.Text().find(L"lost.geojson"), std::wstring::npos);
    EXPECT_EQ(ui.Status(), L"No objects found");
}

TEST_F(Locations, AnApplicationKeepsItsOwnListAndItsLastChoice)
{
    WriteLocator("Wells");
    const FindUi ui = Open(zuvoHook::Application);
    EXPECT_EQ(DropDownEntries(Combo()), (Texts{Prompt, Streets, Cities}));
    Add(L"Wells.locator", L"Add Locator");
    EXPECT_EQ(DropDownEntries(Combo()), (Texts{Streets, L"Wells", Cities}));
    EXPECT_EQ(DropDownChoice(Combo()), L"Wells");
    EXPECT_EQ(StoredLocatorNames(), Texts{});

    SetWindowTextW(WindowOfClass(WC_EDITW, GetParent(Combo())), L"old wel");
    ui.Press(IDOK);
    EXPECT_EQ(ui.Column(1), Texts{L"Old well"});

    // The page follows a choice that is made elsewhere in the application.
    {
        const auto manager = Create<ILocatorManager>(CLSID_LocatorManager);
        Check(manager->putref_Hook(m_host->Hook()));
        Check(manager->Select(0));
        EXPECT_EQ(DropDownChoice(Combo()), GetLocatorDisplayName(Get(manager, &ILocatorManager::get_Locator, 0)));
    }

    ChooseDropDownEntry(Combo(), Cities);
    EXPECT_EQ(Open(zuvoHook::Application).Headers(), (Texts{L"Score", L"City", L"Country"}));
    EXPECT_EQ(DropDownEntries(Combo()), (Texts{Streets, Cities}));
    Open();
    EXPECT_EQ(DropDownChoice(Combo()), Prompt);
}

} // namespace
} // namespace zuvo::test
