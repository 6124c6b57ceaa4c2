// A context menu whose entries are commands.
#pragma once

#include "platform/commands.h"

inline constexpr CLSID CLSID_PopupMenuHost = zuvo::ParseGuid("BAB0C731-9536-4323-8378-653BB812AC71");

inline constexpr long AllSubTypes = -1;
inline constexpr long EndOfMenu = -1;

enum class MenuItemStyle : long
{
    Text = 1,
    ImageAndText = 4,
};

// Answered by a menu definition, which only names its default entry, and by the popup menu host, which also runs it.
// Positions count from 0, as in `IMenuDef`.
ZUVO_INTERFACE(IMenuDefaultAction, "CC487D74-873B-4644-93B4-C56B1FBE3D5A");
struct IMenuDefaultAction : IUnknown
{
    ZUVO_METHOD put_DefaultItem(long position) noexcept = 0;
    ZUVO_METHOD get_DefaultItem(long* position) noexcept = 0;

    // S_FALSE when there is no such entry, or it is disabled.
    ZUVO_METHOD DoDefaultAction() noexcept = 0;
};

ZUVO_INTERFACE(IPopupMenuHost, "A8755376-6A8D-4AFA-B617-C95B6B9FA457");
struct IPopupMenuHost : IUnknown
{
    // Every command gets it, also those that are added later.
    ZUVO_METHOD putref_Hook(IDispatch* hook) noexcept = 0;
    ZUVO_METHOD RemoveAll() noexcept = 0;

    // Takes the entries of the `IMenuDef` in `menu`, all or those of one subtype, and its default entry. An entry whose
    // command cannot be made is left out.
    ZUVO_METHOD AddItem(VARIANT menu, long subType, long position, VARIANT_BOOL beginsGroup,
                        MenuItemStyle style) noexcept = 0;

    // At a client pixel of the owner. Returns when the chosen command has run.
    ZUVO_METHOD PopupMenu(long x, long y, HWND owner) noexcept = 0;
};
