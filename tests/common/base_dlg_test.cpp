#include "common/base_dlg.h"

#include "support/environment.h"
#include "support/leak_check.h"
#include "support/resources/test_ids.h"
#include "support/ui.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

class Form final : public CBaseDlg<Form>
{
public:
    Form() : CBaseDlg(IDD_TEST_FORM) { Create(nullptr); }

    std::vector<int> commands;

private:
    bool OnInitDialog(LPARAM) override
    {
        SetDialogFont(Handle());
        return true;
    }

    Reply OnCommand(int id, UINT code) override
    {
        if (code == BN_CLICKED)
            commands.push_back(id);
        return 0;
    }
};

LOGFONTW FontOf(HWND window)
{
    LOGFONTW font{};
    GetObjectW(GetWindowFont(window), sizeof font, &font);
    return font;
}

} // namespace

TEST(BaseDlg, TabEnterAndEscapeWorkUnderAPlainMessageLoop)
{
    Form form;
    Activate(form.Handle());
    SetFocus(form.Item(IDC_TEST_FIRST));

    PressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), form.Item(IDC_TEST_SECOND));
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    EXPECT_EQ(form.commands, (std::vector{IDOK, IDCANCEL}));

    MSG message{};
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
    EXPECT_EQ(message.message, WM_KEYDOWN);
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE));
    EXPECT_EQ(message.message, WM_NULL);
}

TEST(BaseDlg, TheHookLivesOnlyWhileAWindowIsActive)
{
    {
        Form form;
        const auto usesAfter = [&](WORD state, bool minimized) {
            Send(form.Handle(), WM_ACTIVATE, MAKEWPARAM(state, minimized));
            return Form::KeyHook().UseCount();
        };
        EXPECT_EQ(usesAfter(WA_INACTIVE, false), 0);
        EXPECT_EQ(usesAfter(WA_INACTIVE, false), 0);
        EXPECT_EQ(usesAfter(WA_ACTIVE, true), 0);
        EXPECT_EQ(usesAfter(WA_CLICKACTIVE, false), 1);
        EXPECT_EQ(usesAfter(WA_ACTIVE, false), 1);
    }
    EXPECT_EQ(Form::KeyHook().UseCount(), 0);
}

TEST(BaseDlg, OnlySomeLanguagesGetAFontOfTheirOwn)
{
    EXPECT_STREQ(FontOf(Form().Item(IDOK)).lfFaceName, L"MS Shell Dlg");

    const UserInterfaceLanguage japanese(LANG_JAPANESE);
    const LOGFONTW font = FontOf(Form().Item(IDOK));
    EXPECT_STREQ(font.lfFaceName, L"MS UI Gothic");
    EXPECT_EQ(font.lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_EQ(LeaksOf([] { Form(); }), "");
}

} // namespace zuvo::test
