#include "display_tools/credits.h"

#include "display_tools/three_layers.h"
#include "platform/credits.h"
#include "resources/display_tools_ids.h"
#include "support/menus.h"
#include "support/shell_recorder.h"

#include <richedit.h>

#include <cmath>

namespace zuvo::test
{
namespace
{

class Credits : public ThreeLayers
{
protected:
    static void Credit(ILayer* layer, const wchar_t* text, const Bounds& area = {0, 0, 100, 100})
    {
        Check(As<IServiceLayer>(layer)->SetService(MakeEnvelope(area), text));
    }

    void Show(const std::function<void(HWND dialog, HWND text)>& look) const
    {
        const OnDialog shown(L"Service Layer Credits", [&](HWND dialog) {
            Guard([&] { look(dialog, GetDlgItem(dialog, IDC_CREDITS_TEXT)); });
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        });
        EXPECT_EQ(credits->ShowCredits(host.FocusMap(), ToOleHandle(host.FrameWindow())), S_OK);
        EXPECT_TRUE(shown.Seen());
    }

    const ComPtr<IServiceLayerCreditsDialog> credits =
        Create<IServiceLayerCreditsDialog>(CLSID_ServiceLayerCreditsDialog);
};

bool IsBoldAt(HWND text, long position)
{
    CHARRANGE range{position, position + 1};
    CHARFORMATW format{};
    format.cbSize = sizeof format;
    Send(text, EM_EXSETSEL, 0, &range);
    Send(text, EM_GETCHARFORMAT, SCF_SELECTION, &format);
    return format.dwEffects & CFE_BOLD;
}

} // namespace

TEST_F(Credits, ListsTheServiceLayersInViewAndCopiesThem)
{
    Credit(top, L"One");
    Credit(middle, L"Two");
    Credit(bottom, L"Far away", {9000, 9000, 9100, 9100});
    Show([](HWND dialog, HWND text) {
        {
            const MenuAnswer menu({L"Copy"});
            Send(dialog, WM_CONTEXTMENU, dialog, MAKELPARAM(-1, -1));
            const RECT window = ScreenRect(dialog);
            EXPECT_TRUE(PtInRect(&window, menu.Position()));
        }
        EXPECT_TRUE(ClipboardText().starts_with(L"Top - One\r\n\r\nMiddle - Two\r\n")) << ClipboardText();
        EXPECT_EQ(Send(text, EM_SELECTIONTYPE), SEL_EMPTY);
        EXPECT_FALSE(IsBoldAt(text, 6));
        EXPECT_TRUE(IsBoldAt(text, 11));

        const MenuAnswer menu({L"Copy"});
        Send(dialog, WM_CONTEXTMENU, dialog, MAKELPARAM(300, 300));
        EXPECT_EQ(ClipboardText(), L"M");
        EXPECT_FALSE(GetWindowStyle(text) & WS_VSCROLL);
    });

    group->put_Visible(VARIANT_FALSE);
    EXPECT_EQ(CreditsOf(host.FocusMap()).size(), 1);

    Credit(top, std::wstring(100, L'\n').c_str());
    Show([](HWND, HWND text) { EXPECT_TRUE(GetWindowStyle(text) & WS_VSCROLL); });
}

// What the control copies would go with its library, which goes with the window.
TEST_F(Credits, WhatIsCopiedStaysOnTheClipboardOnceTheWindowHasGone)
{
    Credit(top, L"One");
    for (const bool byKeyboard : {false, true})
    {
        SCOPED_TRACE(byKeyboard ? "Ctrl+C" : "the menu");
        Show([&](HWND dialog, HWND text) {
            Send(text, EM_SETSEL, 6, 9);
            if (byKeyboard)
            {
                const HeldKey control(VK_CONTROL);
                Send(text, WM_KEYDOWN, 'C');
            }
            else
            {
                const MenuAnswer menu({L"Copy"});
                Send(dialog, WM_CONTEXTMENU, dialog, MAKELPARAM(300, 300));
            }
        });
        EXPECT_EQ(ClipboardText(), L"One");
        Check(OpenClipboard(nullptr) && EmptyClipboard() && CloseClipboard() ? S_OK : E_FAIL);
    }
}

TEST_F(Credits, AskEachLayerWithWhatTheMapShowsAndItsScale)
{
    Credit(top, L"Survey at {scale}");
    const auto view = As<IActiveView>(host.FocusMap());
    for (const Bounds& shown : {Bounds{0, 0, 100, 100}, Bounds{-450, -450, 550, 550}})
    {
        Check(view->put_Extent(MakeEnvelope(shown)));
        const double scale = Get(As<IMapScaleInfo>(host.FocusMap()), &IMapScaleInfo::get_CurrentScale);
        const auto credits = CreditsOf(host.FocusMap());
        ASSERT_EQ(credits.size(), 1);
        const std::wstring& text = credits.front().text;
        ASSERT_TRUE(text.starts_with(L"Survey at 1:")) << text;
        std::wstring digits = text.substr(text.find(L':'));
        std::erase_if(digits, [](wchar_t c) { return !iswdigit(c); });
        EXPECT_EQ(std::stol(digits), std::lround(scale)) << text;
    }
}

TEST_F(Credits, AServiceNamesItsProviderOnlyWhereTheExtentMeetsItsArea)
{
    Credit(top, L"One");
    const auto service = As<IServiceLayer>(top);
    EXPECT_EQ(Get(service, &IServiceLayer::GetCredit, MakeEnvelope({50, 50, 150, 150}), 1000.0), L"One");
    EXPECT_EQ(Get(service, &IServiceLayer::GetCredit, MakeEnvelope({200, 200, 300, 300}), 1000.0), L"");
    Bstr text;
    EXPECT_EQ(service->GetCredit(nullptr, 1000, text.Put()), E_INVALIDARG);
    EXPECT_EQ(service->GetCredit(MakeEnvelope({50, 50, 150, 150}), 0, text.Put()), E_INVALIDARG);
}

TEST_F(Credits, AClickOpensAWebAddressButNoFile)
{
    const ShellRecorder shell;
    const TemporaryFolder folder;
    const std::wstring file = L"file:" + folder.Write("plan.txt", "").generic_wstring();
    Credit(top, (file + L" and https://a.example/terms").c_str());
    Show([&](HWND, HWND text) {
        for (const long character : {10L, static_cast<long>(file.size()) + 20})
        {
            POINTL place{};
            Send(text, EM_POSFROMCHAR, &place, character);
            Send(text, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(place.x + 1, place.y + 5));
            EXPECT_NE(Send(text, EM_SELECTIONTYPE), SEL_EMPTY) << "a link is selected by the click";
            Send(text, WM_LBUTTONUP, 0, MAKELPARAM(place.x + 1, place.y + 5));
        }
    });
    EXPECT_EQ(shell.Opened(), std::vector<std::wstring>{L"https://a.example/terms"});
}

TEST_F(Credits, ReportsWhatKeepsItFromShowing)
{
    EXPECT_EQ(credits->ShowCredits(nullptr, 0), E_INVALIDARG);
    EXPECT_EQ(credits->ShowCredits(host.FocusMap(), 0xDEAD0), E_FAIL);
}

TEST(CreditLinks, OpenOnlyWebAndMailAddresses)
{
    for (const wchar_t* link : {L"file:///C:/Windows/notepad.exe", L"\\\\server\\share\\run.exe", L"C:\\run.exe",
                                L"telnet://host", L"http://a.example/\" --option", L"http:run.exe"})
        EXPECT_EQ(AddressToOpen(link), std::nullopt) << link;
    EXPECT_EQ(AddressToOpen(L"HTTPS://a.example/x?y=1"), L"HTTPS://a.example/x?y=1");
    EXPECT_EQ(AddressToOpen(L"mailto:a@a.example"), L"mailto:a@a.example");
    EXPECT_EQ(AddressToOpen(L"www.a.example"), L"http://www.a.example");
}

} // namespace zuvo::test
