#pragma once

#include "platform/services.h"

inline constexpr CLSID CLSID_PopupMenu = zuvo::ParseGuid("4F5D9C68-D187-455A-A1FE-C5ED8C636AE6");

inline constexpr long NoMenuItem = -1;

// A context menu. An item's id is its place in its own menu, from 0; an unknown id gives E_INVALIDARG.
ZUVO_INTERFACE(IPopupMenu, "FCAD6981-A08A-42A1-BCDF-79F28481575E");
struct IPopupMenu : IUnknown
{
    // An ampersand in a caption marks the access key. The bitmap may be null, and stays the caller's.
    ZUVO_METHOD AddItem(const wchar_t* caption, HBITMAP bitmap, VARIANT_BOOL beginsGroup, long* id) noexcept = 0;
    ZUVO_METHOD AddSubmenu(const wchar_t* caption, IPopupMenu* menu, VARIANT_BOOL beginsGroup, long* id) noexcept = 0;

    ZUVO_METHOD put_ItemEnabled(long id, VARIANT_BOOL enabled) noexcept = 0;
    ZUVO_METHOD put_ItemChecked(long id, VARIANT_BOOL checked) noexcept = 0;
    ZUVO_METHOD put_ItemData(long id, VARIANT data) noexcept = 0;
    ZUVO_METHOD get_ItemData(long id, VARIANT* data) noexcept = 0;

    // Shown in bold.
    ZUVO_METHOD put_DefaultItem(long id) noexcept = 0;

    // At a client pixel of the owner. Returns when the user has chosen an item or dismissed the menu.
    ZUVO_METHOD Show(long x, long y, HWND owner) noexcept = 0;

    // Of the last showing. Only the menu or submenu that holds the item knows it; the others answer `NoMenuItem`.
    ZUVO_METHOD get_ChosenItem(long* id) noexcept = 0;
};
