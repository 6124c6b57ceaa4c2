/*
 * Drives the find dialog the way its user, its host and its guest pages would. Pages are
 * registered in a component category before the dialog is created; the dialog is then opened by a
 * command or directly, and presses, tab choices and clicks go to real windows whose texts and rows
 * are compared. A page's search runs inside the press of IDOK or a RequestFind call and hands its
 * rows to an IFindDlgUpdate writer. That leaves room for the later tests to stop, switch or
 * destroy things while a search is still running.
 */
#include "common/registry.h"
#include "guest_page.h"
#include "platform/find.h"
#include "platform/layer_display_state.h"
#include "platform/view_events.h"
#include "resources/find_ids.h"
#include "support/failures.h"
#include "support/find_ui.h"
#include "support/leak_check.h"
#include "support/menus.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

using Texts = std::vector<std::wstring>;

// The fixture's dialogs read this category instead of CATID_MapFindPages, so the tabs they show
// are those that the test itself added.
constexpr GUID CATID_TestPages = ParseGuid("425E3DBC-E53E-4EA6-9DAA-F5BFD9E9D29C");

// Members are destroyed in reverse order: the dialog is released first, then the category members,
// and the host goes last. Keep the host declared before the dialog that hooks into it.
class Pages : public testing::Test
{
protected:
    // The category and the hook have to be set before ShowDialog. The returned FindUi gets no
    // handle and is therefore built only once the dialog is showing. A second call creates a new
    // dialog object before the reference to the previous one is dropped.
    FindUi Open()
    {
        m_dialog = Create<IFindDlg>(CLSID_FindDlg);
        Check(m_dialog->putref_CategoryUID(MakeUid(CATID_TestPages)));
        Check(m_dialog->Create(m_host->Hook()));
        Check(m_dialog->ShowDialog(VARIANT_TRUE));
        return {};
    }

    // A page whose search writes one row, lets `interruption` happen, and tries to write another.
    ComPtr<GuestPage> AddInterruptedPage(std::function<void()> interruption)
    {
        auto page = m_members.AddPage(L"Slow");
        // The search runs after AddInterruptedPage has returned, so the interruption is captured
        // by copy. The fixture is captured for m_lateRow, which tells the test how the second
        // write ended.
        page->search = [this, interruption](IFindDlgUpdate* writer) {
            GuestPage::WriteRow(writer, L"before");
            interruption();
            // Pumping delivers what the interruption only posted, such as a click on the stop
            // button, before the second row is tried. False means that no quit message was met;
            // AQuitMessageKeepsItsExitCode expects true.
            EXPECT_FALSE(Get(writer, &IFindDlgUpdate::PumpMessages));
            m_lateRow = GuestPage::WriteRow(writer, L"after");
        };
        return page;
    }

    // Optional so that a test can end the host early or put one with other options in its place.
    std::optional<TestHost> m_host{std::in_place};
    CategoryMembers m_members{CATID_TestPages};
    ComPtr<IFindDlg> m_dialog;
    // E_PENDING stands until the second write has run, so a search that never got that far cannot
    // be mistaken for an accepted or a refused row.
    HRESULT m_lateRow = E_PENDING;
};

TEST(Commands, AGuestPageJoinsThroughTheCategory)
{
    TestHost host;
    CategoryMembers members(CATID_MapFindPages);
    const auto page = members.AddPage(L"Parcels");
    page->columns = {L"Number", L"Owner"};
    page->search = [&](IFindDlgUpdate* writer) {
        EXPECT_TRUE(SameObject(Get(writer, &IFindDlgUpdate::get_HookTarget), host.Hook()));
        // Columns count from 0, so with two of them index 2 is the first that is refused.
        EXPECT_EQ(writer->put_CellText(2, nullptr), E_FAIL);
        // The variant holds a number, and a row's object has to be an object.
        EXPECT_EQ(writer->put_RowObject(Variant(1)), E_FAIL);
        // This text waits in the unfinished row. WriteRow then completes that row with 17, and the
        // next one starts blank, which is why column 1 reads Ada and then an empty text.
        writer->put_CellText(1, Bstr(L"Ada").Get());
        GuestPage::WriteRow(writer, L"17");
        GuestPage::WriteRow(writer, L"18");
        EXPECT_EQ(writer->FlashObject(PointAt(390, 390), 3, 0), S_OK);
    };
    Check(host.AddCommand(CLSID_ControlsMapFindCommand)->OnClick());

    const FindUi ui;
    EXPECT_EQ(ui.CurrentTab(), L"Features");
    EXPECT_FALSE(ui.IsExpanded());
    ui.ChooseTab(L"Parcels");
    EXPECT_TRUE(IsWindowVisible(page->window) && IsChild(ui.Handle(), page->window));
    ui.Press(IDOK);
    EXPECT_TRUE(ui.IsExpanded());
    EXPECT_EQ(ui.Headers(), page->columns);
    EXPECT_EQ(ui.Column(0), (Texts{L"17", L"18"}));
    EXPECT_EQ(ui.Column(1), (Texts{L"Ada", L""}));
    EXPECT_EQ(ui.Status(), L"2 objects found");

    // A new search is passed on to the page once, drops the rows and collapses the window again.
    ui.Press(IDC_FIND_NEW_SEARCH);
    EXPECT_EQ(page->newSearches, 1);
    EXPECT_FALSE(ui.IsExpanded());
    EXPECT_TRUE(ui.Column().empty());
}

TEST(Commands, EachServesItsOwnKindOfHost)
{
    for (const bool globe : {false, true})
    {
        TestHost host({}, globe ? OnGlobe(zuvoHook::DocumentViewer) : HostOptions{zuvoHook::DocumentViewer});
        const auto own = host.AddCommand(globe ? CLSID_ControlsGlobeFindCommand : CLSID_ControlsMapFindCommand);
        const auto other = host.AddCommand(globe ? CLSID_ControlsMapFindCommand : CLSID_ControlsGlobeFindCommand);
        EXPECT_FALSE(Get(other, &ICommand::get_Enabled));
        // The second click has to fail like the first: a refusal must leave nothing behind that a
        // later click could show.
        EXPECT_EQ(other->OnClick(), E_FAIL);
        EXPECT_EQ(other->OnClick(), E_FAIL);

        const auto admin = As<IFindCmdAdmin>(own);
        EXPECT_TRUE(Get(own, &ICommand::get_Enabled));
        // The window comes into being with the first click, so until then there is nothing to show
        // and the call fails.
        EXPECT_EQ(admin->ShowDialog(VARIANT_TRUE), E_FAIL);
        EXPECT_EQ(own->OnClick(), S_OK);
        const FindUi ui;
        // Cancel hides the window without destroying it. The next click shows the same one, so the
        // handle taken before is still good.
        ui.Press(IDCANCEL);
        EXPECT_FALSE(Get(admin, &IFindCmdAdmin::get_Visible));
        EXPECT_EQ(own->OnClick(), S_OK);
        EXPECT_TRUE(Get(admin, &IFindCmdAdmin::get_Visible) && IsWindowVisible(ui.Handle()));

        host.Permit(Permission::Find, false);
        EXPECT_FALSE(Get(own, &ICommand::get_Enabled));
    }
}

// The window belongs to the host's frame and not to the command: it stays usable after the command
// is released, and it goes, together with the guest page's window, when the host does.
TEST(Commands, ReleasingOneLeavesItsWindowToItsOwner)
{
    std::optional<TestHost> host(std::in_place,
                                 std::vector<ComPtr<ILayer>>{MakeLayer({L"Towns", {{PointAt(1, 1), {L"Ash"}}}})});
    CategoryMembers members(CATID_MapFindPages);
    const auto page = members.AddPage(L"Guest");
    {
        const auto command = Create<ICommand>(CLSID_ControlsMapFindCommand);
        Check(command->OnCreate(host->Hook()));
        Check(command->OnClick());
        EXPECT_EQ(page->events->OnPageChanged(), S_OK);
    }
    const FindUi ui;
    EXPECT_TRUE(IsWindowVisible(ui.Handle()));
    ui.ChooseTab(L"Features");
    ui.Search(L"a");
    EXPECT_EQ(ui.Column(), Texts{L"Ash"});
    // The page still holds its events pointer. The same call gave S_OK while the command lived;
    // now each request through it is refused.
    EXPECT_EQ(page->events->OnPageChanged(), E_FAIL);
    EXPECT_EQ(page->events->RequestFind(VARIANT_TRUE), E_FAIL);
    EXPECT_EQ(As<IFindTabEmbedded>(page->events)->ResetAddressUI(), E_FAIL);

    host.reset();
    EXPECT_FALSE(IsWindow(ui.Handle()));
    EXPECT_FALSE(IsWindow(page->window));
}

TEST(Commands, AWindowObjectThatCannotListenToTheViewMakesNoWindow)
{
    TestHost host;
    const auto command = host.AddCommand(CLSID_ControlsMapFindCommand);
    {
        // The failure lasts for this block only. Its error reaches the caller of OnClick
        // unchanged.
        const FailingCreation failing(CLSID_EventsConnector);
        EXPECT_EQ(command->OnClick(), E_OUTOFMEMORY);
    }
    EXPECT_FALSE(WindowTitled(L"Find"));
    // Creation would work again by now, yet the click still fails: a command whose window could
    // not start does not try a second time.
    EXPECT_EQ(command->OnClick(), E_FAIL);
}

// Ten members go in and five tabs come out. FEATURES and Locations move to the front although they
// were added late, and capitals make no difference. One, Two and Linear Referencing keep the order
// in which they were added. The three faulty pages, the point, which is no page at all, and the
// member under CLSID_ReservedFindPage get no tab.
TEST_F(Pages, KnownOnesComeFirstAndBrokenOnesAreLeftOut)
{
    m_members.AddPage(L"One");
    m_members.AddPage(L"Fails", Fault::Init);
    m_members.AddPage(L"Two");
    m_members.AddPage(L"Linear Referencing");
    m_members.AddPage(L"Bare", Fault::NoWindow);
    const auto nameless = m_members.AddPage(L"Nameless", Fault::Caption);
    m_members.Add(MakePoint({0, 0}));
    m_members.AddPage(L"FEATURES");
    m_members.AddPage(L"Locations");
    m_members.Add(Make<GuestPage>(L"Reserved")->Unknown(), CLSID_ReservedFindPage);

    const FindUi ui = Open();
    EXPECT_EQ(ui.Tabs(), (Texts{L"FEATURES", L"Locations", L"One", L"Two", L"Linear Referencing"}));
    EXPECT_EQ(ui.CurrentTab(), L"FEATURES");
    // A page turned down because of its caption must not leave a window behind.
    EXPECT_FALSE(IsWindow(nameless->window));
}

TEST_F(Pages, WithoutAnyTheButtonsDoNothing)
{
    const FindUi ui = Open();
    ui.Press(IDOK);
    ui.Press(IDC_FIND_NEW_SEARCH);
    EXPECT_FALSE(ui.IsExpanded());
    // S_FALSE says that there was no page to act on, as distinct from the E_FAIL that a page's
    // events give once their dialog is gone.
    EXPECT_EQ(As<IFindTabEmbedded>(m_dialog)->ResetAddressUI(), S_FALSE);
}

// Each kind of host has its own registry key. The second and third rounds therefore start on
// Features again, although the round before stored Other under a different key. The test needs
// keys that hold no CurrentTab when it starts.
TEST_F(Pages, TheLastOneChosenIsRememberedForEachKindOfHost)
{
    m_members.AddPage(L"Other");
    m_members.AddPage(L"Features");
    const std::tuple<HostOptions, const wchar_t*> hosts[] = {
        {{zuvoHook::MapControl}, L"SOFTWARE\\ZUVO\\Controls\\Brevand\\Find"},
        {{zuvoHook::Application}, L"SOFTWARE\\ZUVO\\Ostrel\\QdFind"},
        {OnGlobe(zuvoHook::Application), L"SOFTWARE\\ZUVO\\Vintra\\YfFind"},
    };
    for (const auto& [options, key] : hosts)
    {
        // The previous host is destroyed before the new one is built, while m_dialog still refers
        // to a dialog made for it. That reference goes when Open assigns the next.
        m_host.emplace(std::vector<ComPtr<ILayer>>(), options);
        const FindUi ui = Open();
        EXPECT_EQ(ui.CurrentTab(), L"Features");
        ui.ChooseTab(L"Other");
        EXPECT_EQ(RegistryKey::Open(HKEY_CURRENT_USER, key).ReadText(L"CurrentTab"), L"Other");
        // This is a new dialog object, so the name can only come from what the first one stored.
        EXPECT_EQ(Open().CurrentTab(), L"Other");
    }
}

// The smallest page of the host's own interface. Its rows are layers, and the text of a cell is
// the layer's name, so the one group that Search finds shows up as Roads under the heading Layer.
class HostPage final : public ComObject<IHostFindPage>
{
    STDMETHODIMP Open(IDispatch*) noexcept override { return S_OK; }
    STDMETHODIMP get_hWnd(HWND* window) noexcept override { return AnswerWith(window, MakePageWindow()); }
    STDMETHODIMP get_Title(BSTR* title) noexcept override { return AnswerWith(title, L"The host's"); }
    STDMETHODIMP get_ColumnCount(long* count) noexcept override { return AnswerWith(count, 1); }
    STDMETHODIMP get_ColumnName(long, BSTR* name) noexcept override { return AnswerWith(name, L"Layer"); }
    // The width and the menu class are refused, and the test still expects the heading and the row
    // to appear.
    STDMETHODIMP get_ColumnWidth(long, long*) noexcept override { return E_FAIL; }
    STDMETHODIMP get_MenuClass(CLSID*) noexcept override { return E_FAIL; }
    STDMETHODIMP UpdateInputs() noexcept override { return S_OK; }
    STDMETHODIMP ClearInputs() noexcept override { return S_OK; }
    STDMETHODIMP OnRowClicked(IUnknown*) noexcept override { return S_OK; }
    STDMETHODIMP get_CellText(IUnknown* row, long, BSTR* text) noexcept override
    {
        return As<ILayer>(row)->get_Name(text);
    }
    STDMETHODIMP Search(IArray** rows) noexcept override
    {
        // Answer turns an exception thrown while the array is built into an HRESULT, so none tries
        // to leave this noexcept method.
        return Answer(rows, [] {
            auto found = Create<IArray>(CLSID_ObjectArray);
            found->Add(MakeGroup(L"Roads", {}));
            return found;
        });
    }
};

TEST_F(Pages, TheHostsOwnKindIsPresentedByTheAdapter)
{
    m_members.Add(Make<HostPage>()->Unknown());
    TestHost().Close(); // another host's end must not take the adapter away
    const FindUi ui = Open();
    EXPECT_EQ(ui.Tabs(), Texts{L"The host's"});
    ui.Press(IDOK);
    EXPECT_EQ(ui.Headers(), Texts{L"Layer"});
    EXPECT_EQ(ui.Column(), Texts{L"Roads"});
    EXPECT_EQ(ui.Status(), L"One object found");
}

TEST_F(Pages, ReportChangesAndAskForSearches)
{
    const auto page = m_members.AddPage(L"Guest");
    page->search = [](IFindDlgUpdate* writer) { GuestPage::WriteRow(writer, L"row"); };
    const FindUi ui = Open();
    // With VARIANT_TRUE the request leaves the list empty. With VARIANT_FALSE the search has
    // finished by the time the call returns.
    page->events->RequestFind(VARIANT_TRUE);
    EXPECT_TRUE(ui.Column().empty());
    page->events->RequestFind(VARIANT_FALSE);
    EXPECT_EQ(ui.Column().size(), 1);

    // The page changes its columns first and reports afterwards, since the report is what makes
    // the window read them again. It also puts the status back to Ready.
    page->columns = {L"A", L"B"};
    EXPECT_EQ(page->events->OnPageChanged(), S_OK);
    EXPECT_EQ(ui.Headers(), page->columns);
    EXPECT_EQ(ui.Status(), L"Ready.");

    m_dialog->ShowDialog(VARIANT_FALSE);
    page->columns = {L"C"};
    // While the window is hidden, a change is answered with S_FALSE and the new headings appear
    // when it is next shown.
    EXPECT_EQ(page->events->OnPageChanged(), S_FALSE);
    m_dialog->ShowDialog(VARIANT_TRUE);
    EXPECT_EQ(ui.Headers(), page->columns);

    EXPECT_EQ(As<IFindTabEmbedded>(m_dialog)->SelectLocator(4), S_OK);
    EXPECT_EQ(page->locatorIndex, 4);
}

TEST_F(Pages, FollowTheFocusMapAndLoseTheirRowsWithTheDocument)
{
    m_host.emplace(std::vector<ComPtr<ILayer>>(), HostOptions{zuvoHook::PageLayoutControl});
    const auto page = m_members.AddPage(L"Guest");
    page->search = [](IFindDlgUpdate* writer) { GuestPage::WriteRow(writer, L"row"); };
    const FindUi ui = Open();
    ui.Press(IDOK);

    Check(m_host->Control()->putref_FocusMap(m_host->Map(1)));
    // The count is set back to zero while it is read, so that the next checks see only the
    // refreshes that follow.
    EXPECT_EQ(std::exchange(page->refreshes, 0), 1);
    // Map 0 has lost the focus, so a layer added to it is no longer reported to the page, while
    // one added to map 1 is. None of this touches the rows found so far.
    m_host->Map(0)->AddLayer(MakeGroup(L"Unheard", {}));
    EXPECT_EQ(page->refreshes, 0);
    m_host->Map(1)->AddLayer(MakeGroup(L"Heard", {}));
    EXPECT_GT(page->refreshes, 0);
    EXPECT_EQ(ui.Column().size(), 1);

    const auto maps = Create<IArray>(CLSID_ObjectArray);
    maps->Add(MakeMap({}));
    // Replacing all the maps counts as a new document: the page is told to stop, its rows go and
    // the window collapses.
    Check(m_host->Control()->SetMaps(maps));
    EXPECT_EQ(page->stops, 1);
    EXPECT_TRUE(ui.Column().empty());
    EXPECT_FALSE(ui.IsExpanded());
}

// A page that cannot count its columns still gets its tab and fails only when asked to search.
// Neither that nor a missing writer spoils later searches: the last press succeeds and finds
// nothing, since Sound was given no search.
TEST_F(Pages, ASearchThatCannotStartLeavesTheWindowCollapsed)
{
    m_members.AddPage(L"Countless", Fault::ColumnCount);
    m_members.AddPage(L"Sound");
    const FindUi ui = Open();
    ui.Press(IDOK);
    EXPECT_FALSE(ui.IsExpanded());

    ui.ChooseTab(L"Sound");
    {
        const FailingCreation failing(CLSID_FindDlgUpdate);
        ui.Press(IDOK);
        EXPECT_FALSE(ui.IsExpanded());
    }
    ui.Press(IDOK);
    EXPECT_EQ(ui.Status(), L"No objects found");
}

TEST_F(Pages, GrowWithTheWindow)
{
    const auto page = m_members.AddPage(L"Guest");
    const FindUi ui = Open();
    const RECT window = ScreenRect(ui.Handle());
    const long pageWidth = Width(ScreenRect(page->window));
    // The page takes the 50 extra pixels of width, but the 200 of height are refused while the
    // window is collapsed.
    MoveWindow(ui.Handle(), window.left, window.top, Width(window) + 50, Height(window) + 200, TRUE);
    EXPECT_EQ(Width(ScreenRect(page->window)), pageWidth + 50);
    EXPECT_EQ(Height(ScreenRect(ui.Handle())), Height(window)) << "a collapsed window cannot grow taller";
}

TEST_F(Pages, HearOfSingleClicksAndOfChosenRows)
{
    const auto page = m_members.AddPage(L"Guest");
    page->search = [](IFindDlgUpdate* writer) {
        GuestPage::WriteRow(writer, L"first");
        GuestPage::WriteRow(writer, L"second");
    };
    const FindUi ui = Open();
    ui.Press(IDOK);
    // The state object is created anew for each look, so what the dialog published must be
    // reachable through whatever object that creation returns.
    const auto chosen = [] {
        return Get(Create<IChosenFindRows>(CLSID_LayerDisplayState), &IChosenFindRows::get_ChosenRows).vt;
    };

    // There are only two rows, so row 3 is empty space and the page hears of a click with 0 rows;
    // the click on row 1 follows with 1.
    ui.ClickRow(3);
    ui.ClickRow(1);
    EXPECT_EQ(page->clickedCounts, (std::vector<long>{0, 1}));
    // A double click is not reported as a single one, so the list of clicks keeps its two entries.
    ui.ClickRow(0, 2);
    EXPECT_EQ(page->clickedCounts.size(), 2);
    EXPECT_EQ(chosen(), VT_UNKNOWN);

    ui.SelectRows({0, 1});
    // This must exist before the menu opens, because it answers the menu and records where it
    // appeared.
    const MenuAnswer menu;
    ui.OpenMenu();
    EXPECT_EQ(menu.Position().x, ScreenRect(ui.List()).left + GetSystemMetrics(SM_CXEDGE));
    // One row, then the two selected for the menu, then none: the choice is withdrawn once the
    // menu has been dealt with, and the published value is no longer an object.
    EXPECT_EQ(page->chosenCounts, (std::vector<long>{1, 2, 0}));
    EXPECT_EQ(chosen(), VT_I4);
}

using DuringASearch = Pages;

TEST_F(DuringASearch, StopReachesThePageAndASecondSearchIsRefused)
{
    const auto page = AddInterruptedPage([this] {
        const FindUi ui;
        EXPECT_EQ(ui.Status(), L"Searching...");
        EXPECT_FALSE(IsWindowEnabled(ui.Item(IDOK)));
        // Were this second request accepted, the page's search would start again inside itself and
        // the list would hold more than the two rows expected below.
        As<IFindTabEvents>(m_dialog)->RequestFind(VARIANT_FALSE);
        // The click is posted, not sent, so it waits until the search pumps messages. Stopping is
        // a request to the page: the row written afterwards is still taken.
        PostMessageW(ui.Item(IDC_FIND_STOP), BM_CLICK, 0, 0);
    });
    const FindUi ui = Open();
    ui.Press(IDOK);
    EXPECT_EQ(page->stops, 1);
    EXPECT_EQ(ui.Column(), (Texts{L"before", L"after"}));
    EXPECT_TRUE(ui.IsExpanded() && IsWindowEnabled(ui.Item(IDOK)));
    EXPECT_FALSE(IsWindowEnabled(ui.Item(IDC_FIND_STOP)));
}

TEST_F(DuringASearch, AChangeOfPageStopsItAndKeepsItsRowsOut)
{
    const auto page = AddInterruptedPage([] {
        const FindUi ui;
        ui.ChooseTab(L"Other");
        ui.Press(IDC_FIND_STOP);
    });
    const auto other = m_members.AddPage(L"Other");
    const FindUi ui = Open();
    ui.Press(IDOK);
    // One stop comes from the change of tab and one from the button. Both go to the page that is
    // searching and not to the one now in front, while the writer refuses the late row.
    EXPECT_EQ(page->stops, 2);
    EXPECT_EQ(other->stops, 0);
    EXPECT_EQ(m_lateRow, E_FAIL);
    EXPECT_TRUE(ui.Column().empty());
    EXPECT_EQ(ui.Status(), L"Ready.");
    EXPECT_TRUE(IsWindowEnabled(ui.Item(IDOK)));
}

TEST_F(DuringASearch, NewColumnsReachTheWriter)
{
    const auto page = m_members.AddPage(L"Guest");
    // The page owns this function, so it is given a plain pointer to itself; a counted one would
    // form a cycle and keep the page alive for ever.
    page->search = [self = page.Get()](IFindDlgUpdate* writer) {
        GuestPage::WriteRow(writer, L"dropped");
        self->columns = {L"A", L"B"};
        // The report reshapes the list in the middle of the search. The row already written is
        // dropped, and the same writer accepts the new column 1 at once.
        self->events->OnPageChanged();
        writer->put_CellText(1, Bstr(L"wide").Get());
        writer->AddRow();
    };
    const FindUi ui = Open();
    ui.Press(IDOK);
    EXPECT_EQ(ui.Column(1), Texts{L"wide"});
}

TEST_F(DuringASearch, TheWindowObjectMayGo)
{
    // This drops the test's reference while the search runs. The search still completes with both
    // rows and without a stop, and only afterwards do the page's events fail.
    const auto page = AddInterruptedPage([this] { m_dialog.Reset(); });
    const FindUi ui = Open();
    page->events->RequestFind(VARIANT_FALSE);
    EXPECT_EQ(ui.Column(), (Texts{L"before", L"after"}));
    EXPECT_EQ(ui.Status(), L"2 objects found");
    EXPECT_EQ(page->stops, 0);
    EXPECT_EQ(page->events->OnPageChanged(), E_FAIL);
}

TEST_F(DuringASearch, TheWindowMayGoWithItsOwner)
{
    const auto page = AddInterruptedPage([this] { DestroyWindow(m_host->FrameWindow()); });
    // The window is destroyed before this call returns, so its handle must not be used afterwards.
    Send(Open().Handle(), WM_COMMAND, IDOK);
    EXPECT_GT(page->stops, 0);
    EXPECT_EQ(m_lateRow, E_FAIL);
    EXPECT_FALSE(IsWindow(page->window));
    EXPECT_EQ(m_dialog->ShowDialog(VARIANT_TRUE), E_FAIL);
    // Require throws if the call fails, where Get would yield a default. The property must
    // therefore succeed and say false, even though the window is gone.
    EXPECT_FALSE(Require(As<IFindCmdAdmin>(m_dialog), &IFindCmdAdmin::get_Visible));
}

TEST_F(DuringASearch, AQuitMessageKeepsItsExitCode)
{
    m_members.AddPage(L"Guest")->search = [](IFindDlgUpdate* writer) {
        PostQuitMessage(42);
        EXPECT_TRUE(Get(writer, &IFindDlgUpdate::PumpMessages));
    };
    Send(Open().Handle(), WM_COMMAND, IDOK);
    MSG message{};
    // The loop also ends on an empty queue, so a quit message swallowed by the search fails the
    // checks below instead of hanging the test.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 42);
}

} // namespace
} // namespace zuvo::test
