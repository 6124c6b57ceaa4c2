/*
 * Checks the small building blocks that commands rest on: menu and subtype tables, an object set,
 * a property set, a cancel tracker and the shared display state. Two tiny classes stand on the
 * base classes and are fed from constant tables that end in an empty entry. The other objects are
 * created by class identifier and reached through their interfaces, as a host would do it. Each
 * test builds its own objects, but the display state keeps its values beyond them.
 */
#include "platform/cancel_tracker.h"
#include "platform/collections.h"
#include "platform/command_base.h"
#include "platform/layer_display_state.h"
#include "resources/common_ids.h"
#include "support/ui.h"

#include <gtest/gtest.h>

namespace zuvo::test
{
namespace
{

constexpr CommandSubType Items[] = {{0, 0, IDS_CATEGORY_MAP, 0, 0, L"First"},
                                    {0, 0, IDS_CATEGORY_GLOBE, 0, 0, L"Second"},
                                    BaseCommandSubType::s_EmptyCommandSubItem};
// The empty last entry ends the table and is not counted, so the menu has two items.
constexpr MenuItem Entries[] = {{&CLSID_Uid, VARIANT_FALSE}, {&CLSID_Uid, VARIANT_TRUE}, {}};

class ItemCommand final : public ComObject<BaseCommandSubType>
{
public:
    ItemCommand() : ComObject(ModuleInstance(), Items) {}
    STDMETHODIMP get_Enabled(VARIANT_BOOL*) noexcept override { return S_OK; }
    STDMETHODIMP OnCreate(IDispatch*) noexcept override { return S_OK; }
    // Passes on the verdict on the current subtype, which lets the test see the range check
    // through a click.
    STDMETHODIMP OnClick() noexcept override { return CheckSubType(GetSubType()); }
};

// Menu and item definition in one, so that GetItemInfo can be handed the menu itself and its
// answer read from described.
class Menu final : public ComObject<BaseMenu, IItemDef>
{
public:
    Menu() : ComObject(ModuleInstance(), L"Menu", IDS_CATEGORY_MAP, Entries, 1) {}
    STDMETHODIMP Describe(REFCLSID, long subType, VARIANT_BOOL beginsGroup) noexcept override
    {
        described = {subType, beginsGroup != VARIANT_FALSE};
        return S_OK;
    }

    std::pair<long, bool> described;
};

} // namespace

TEST(CommandBase, MenuEntriesAreTheSubtypesOfOneCommand)
{
    const auto menu = Make<Menu>();
    EXPECT_EQ(Get(menu, &IMenuDef::get_ItemCount), 2);
    EXPECT_EQ(menu->GetItemInfo(1, menu), S_OK);
    EXPECT_EQ(menu->described, std::pair(1L, true));
    EXPECT_EQ(menu->GetItemInfo(2, menu), E_INVALIDARG);

    const auto command = Make<ItemCommand>();
    EXPECT_EQ(Get(As<ICommandSubType>(command), &ICommandSubType::GetCount), 2);
    command->SetSubType(1);
    EXPECT_EQ(Get(command, &ICommand::get_Caption), L"Globe Inquiry");
    EXPECT_EQ(Get(command, &ICommand::get_Name), L"Second");
    EXPECT_EQ(Get(command, &ICommand::get_Tooltip), L"");
    // Subtypes count from 0, so 2 is the index of the closing entry, one past the last real item.
    command->SetSubType(2);
    EXPECT_EQ(command->OnClick(), E_INVALIDARG);
}

TEST(ObjectSet, HoldsEachIdentityOnceAndSurvivesRemovalWhileWalking)
{
    const auto set = Create<IObjectSet>(CLSID_ObjectSet);
    const auto first = MakeUid(CLSID_Uid);
    const auto second = MakeUid(CLSID_Uid);
    set->Add(first);
    // The same object through another interface: identity decides, not the pointer's value.
    EXPECT_EQ(set->Add(As<IUidGuid>(first)), S_FALSE);
    set->Add(second);

    // Takes out the object that the walk has just returned. The next call must neither skip the
    // second object nor trip over the gap.
    set->Remove(Get(set, &IObjectSet::Next));
    EXPECT_TRUE(SameObject(Get(set, &IObjectSet::Next), second));
    EXPECT_EQ(set->Next(ComPtr<IUnknown>().Put()), S_FALSE);
}

TEST(PropertySet, KeepsNamesInOrderWithoutRegardToCase)
{
    const auto set = Create<IPropertySet>(CLSID_PropertySet);
    set->put_Value(L"Name", Variant(1));
    set->put_Value(L"Body", Variant(L"text"));
    // Overwrites the value stored as Name. The first spelling and place stay, so two names remain
    // and the first now holds 2.
    set->put_Value(L"NAME", Variant(2));
    EXPECT_EQ(set->get_Value(L"Other", Variant().Put()), E_INVALIDARG);

    Variant names;
    Variant values;
    ASSERT_EQ(set->GetNamesAndValues(names.Put(), values.Put()), S_OK);
    ASSERT_EQ(ElementsOf(names).size(), 2);
    EXPECT_EQ(ToText(ElementsOf(names)[0]), L"Name");
    EXPECT_EQ(ToLong(ElementsOf(values)[0]), 2);
}

TEST(CancelTracker, StopsOnCancelOrEscapeUntilItIsReset)
{
    const auto tracker = Create<ITrackCancel>(CLSID_CancelTracker);
    tracker->Cancel();
    EXPECT_FALSE(KeepGoing(tracker));
    tracker->ResetLimits();

    const UniqueWindow window(
        CreateWindowW(WC_STATICW, L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr));
    // The simulated key goes to the active window, so one of this thread has to be in front.
    Activate(window);
    // The checks below follow each other within moments, and an interval between polls could hide
    // the key from them.
    As<ITrackCancelAdmin>(tracker)->put_PollMilliseconds(0);
    keybd_event(VK_ESCAPE, 0, 0, 0);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    // Escape has been pressed and let go, but it must not count until the keyboard is watched.
    EXPECT_TRUE(KeepGoing(tracker));
    tracker->put_WatchesKeyboard(VARIANT_TRUE);
    EXPECT_FALSE(KeepGoing(tracker));
    EXPECT_TRUE(Get(tracker, &ITrackCancel::get_CancelledByUser));
}

TEST(LayerDisplayState, OutlivesItsObjects)
{
    // The first object dies with this statement, so the 7 read by the second must be kept outside
    // both.
    Create<IChosenFindRows>(CLSID_LayerDisplayState)->put_ChosenRows(Variant(7));
    EXPECT_EQ(ToLong(Get(Create<IChosenFindRows>(CLSID_LayerDisplayState), &IChosenFindRows::get_ChosenRows)), 7);
}

} // namespace zuvo::test
