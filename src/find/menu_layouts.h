// The entries of the six result menus.
#pragma once

#include "platform/command_base.h"
#include "platform/hook.h"

#include <array>

namespace zuvo
{

struct MenuEntry
{
    CommandSubType description;
    HookAction action;
    bool labeled; // whether the action gets a label for each shape

    // Flash is the one entry that asks with another code than it acts with.
    constexpr HookAction QueryAction() const noexcept
    {
        return action == HookAction::FlashResults ? HookAction::Flash : action;
    }
};

enum class MenuHost
{
    DocumentViewer,
    Globe,
    Map,
};

// One menu, in the forms that its definition and its item class need. Entry i is subtype i.
struct MenuLayout
{
    // Room for the longest menu and the record that ends a table.
    static constexpr std::size_t Capacity = 14;

    const wchar_t* name;
    unsigned captionId;
    MenuHost host;
    long defaultItem;
    std::array<const MenuEntry*, Capacity> entries{};
    std::array<CommandSubType, Capacity> subTypes{};
    std::array<MenuItem, Capacity> items{};
};

// The entries that are also commands of their own.
extern const MenuEntry& AddNetworkObjectEntry;
extern const MenuEntry& MoveNetworkObjectEntry;

extern const MenuLayout AddressMenuQV;
extern const MenuLayout AddressMenuGlobe;
extern const MenuLayout AddressMenuMap;
extern const MenuLayout FeatureMenuQV;
extern const MenuLayout FeatureMenuGlobe;
extern const MenuLayout FeatureMenuMap;

} // namespace zuvo
