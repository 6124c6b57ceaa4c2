/*
 * Builds popup menus through their COM interface, shows them and compares what appeared with what
 * was added. Show waits for the user, so a MenuAnswer is put in place beforehand to record the
 * menu and make the choice. Items are addressed by the ids that adding them returns, and the
 * chosen id is asked of the menu that holds the item.
 */
#include "platform/popup_menu.h"

#include "parent_window.h"
#include "support/menus.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

class PopupMenuTest : public testing::Test
{
protected:
    static long Add(IPopupMenu* to, const wchar_t* caption, bool beginsGroup = false, HBITMAP bitmap = nullptr)
    {
        return Require(to, &IPopupMenu::AddItem, caption, bitmap, ToVariantBool(beginsGroup));
    }

    ParentWindow owner;
    ComPtr<IPopupMenu> menu = Create<IPopupMenu>(CLSID_PopupMenu);
    ComPtr<IPopupMenu> submenu = Create<IPopupMenu>(CLSID_PopupMenu);
};

TEST_F(PopupMenuTest, ShowsGroupsStatesAndImagesAtTheOwnersPoint)
{
    // The temporary bitmap is deleted at the end of this statement, well before Show. The image
    // seen later proves that the menu does not depend on the caller's handle.
    Add(menu, L"&Flash", true, UniqueBitmap(CreateBitmap(16, 16, 1, 1, nullptr)));
    menu->put_ItemEnabled(Add(menu, L"Zoom"), VARIANT_FALSE);
    menu->put_ItemChecked(Add(menu, L"Sort\tCtrl+S", true), VARIANT_TRUE);
    menu->put_DefaultItem(Add(menu, L"View"));

    const MenuAnswer shown;
    ASSERT_EQ(menu->Show(20, 30, owner.Handle()), S_OK);

    // Flash begins a group but comes first, so no separator precedes it. The ampersand and the
    // shortcut after the tab are not part of the recorded text.
    EXPECT_EQ(shown.Lines(),
              (std::vector<std::wstring>{L"Flash", L"Zoom (disabled)", L"-", L"Sort (checked)", L"View (default)"}));
    EXPECT_TRUE(shown.Item(L"Flash").hasImage);
    // The point is relative to the owner, whose corner is at 100, 100 on the screen.
    EXPECT_EQ(shown.Position().x, 120);
    EXPECT_EQ(shown.Position().y, 130);
    EXPECT_EQ(Require(menu, &IPopupMenu::get_ChosenItem), NoMenuItem);
}

TEST_F(PopupMenuTest, OnlyTheMenuThatHoldsTheItemKnowsTheLastChoice)
{
    Add(submenu, L"first");
    submenu->put_ItemData(Add(submenu, L"second"), Variant(42));
    menu->put_ItemEnabled(Add(menu, L"Zoom"), VARIANT_FALSE);
    Require(menu, &IPopupMenu::AddSubmenu, L"Links", submenu, VARIANT_TRUE);
    const long copy = Add(menu, L"Copy", true);

    const MenuAnswer link({L"Links", L"second"});
    menu->Show(0, 0, owner.Handle());
    EXPECT_EQ(Require(menu, &IPopupMenu::get_ChosenItem), NoMenuItem);
    // The chosen id leads back to the item's data, so 42 shows that the second entry was reported.
    EXPECT_EQ(ToLong(Require(submenu, &IPopupMenu::get_ItemData, Require(submenu, &IPopupMenu::get_ChosenItem))), 42);

    const MenuAnswer item({L"Copy"});
    menu->Show(0, 0, owner.Handle());
    EXPECT_EQ(Require(menu, &IPopupMenu::get_ChosenItem), copy);
    // The new choice also clears the submenu's earlier one.
    EXPECT_EQ(Require(submenu, &IPopupMenu::get_ChosenItem), NoMenuItem);
}

TEST_F(PopupMenuTest, RefusesUnknownItemsAndCircles)
{
    long id = 0;
    ASSERT_EQ(menu->AddSubmenu(L"Inner", submenu, VARIANT_FALSE, &id), S_OK);
    // The submenu already hangs below the menu, so this would close a circle.
    EXPECT_EQ(submenu->AddSubmenu(L"Outer", menu, VARIANT_FALSE, &id), E_INVALIDARG);
    EXPECT_EQ(menu->put_ItemEnabled(-2, VARIANT_TRUE), E_INVALIDARG);
    EXPECT_EQ(menu->put_DefaultItem(1), E_INVALIDARG);
}

} // namespace
} // namespace zuvo::test
