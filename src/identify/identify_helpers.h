// What the Identify tools and their window share.
#pragma once

#include "platform/hook_helper.h"
#include "platform/identify.h"
#include "platform/popup_menu.h"
#include "zuvoControls/identify.h"

namespace zuvo
{

// Where the window and its pane keep the user's choices, in HKEY_CURRENT_USER.
inline constexpr wchar_t IdentifySettingsKey[] = L"SOFTWARE\\ZUVO\\Controls\\Commands\\MapInquiry\\IdentifyDialog";

bool ReadIdentifySwitch(const wchar_t* name, bool fallback) noexcept;
void WriteIdentifySwitch(const wchar_t* name, bool on) noexcept;

// In pixels, how far the search area reaches beyond a click or a box: the document viewer's own setting, or the host's
// tolerance elsewhere.
long IdentifySearchTolerance(const CHookHelper& hook) noexcept;

// Null for an object that has none. It may be a feature's stored shape: project a copy.
inline ComPtr<IGeometry> GetIdentifiedShape(IUnknown* object)
{
    return ShapeOfResult(object);
}

// The shape of an identify result or of a feature.
ComPtr<IGeometry> ShapeOfObject(IUnknown* object);

// The row that an identify result carries, or null.
ComPtr<IRow> RowOfResult(IUnknown* object) noexcept;

// The name of an identify result, without line breaks.
std::wstring GetSingleLineText(IUnknown* object);

// The identify results of the array, each with its own layer. Null for null.
ComPtr<IIdentifyArray> CopyIdentifyArray(IArray* source);

// Null where the array has no such element.
ComPtr<IUnknown> ResultAt(IIdentifyArray* results, long index) noexcept;

// What a document viewer is offered: {x1, y1, x2, y2}, or {x1, y1} when x2 is below 1.
Variant MakePointOrRectArray(long x1, long y1, long x2 = -1, long y2 = -1);

// The id of an item that is not in its menu. It differs from `NoMenuItem`, the answer of a dismissed menu.
inline constexpr long MenuItemNotAdded = -2;

// Null when it cannot be made.
ComPtr<IPopupMenu> CreatePopupMenuObject() noexcept;

// The bitmap id may be 0.
long AddContextMenuItem(IPopupMenu* menu, UINT captionId, UINT bitmapId, bool beginsGroup);

// At a client pixel of the owner. Answers the chosen item.
long TrackPopupMenuObject(IPopupMenu* menu, HWND owner, long x, long y) noexcept;

// Where a menu opens that the keyboard has called for: under the row if that is in sight, else in the control's corner.
POINT MenuPointUnder(HWND control, const std::optional<RECT>& row) noexcept;

// The point of a WM_CONTEXTMENU that came from the keyboard.
constexpr bool IsKeyboardPoint(POINT point) noexcept
{
    return point.x == -1 && point.y == -1;
}

inline bool IsControlHeld() noexcept
{
    return GetKeyState(VK_CONTROL) < 0;
}

// Where the mouse was at the current message, in a window's client coordinates.
POINT MessagePointIn(HWND window) noexcept;

// Negative, 0 or positive, by the rules of the user's language. The flags are those of CompareStringW.
int CompareForUser(std::wstring_view a, std::wstring_view b, DWORD flags = 0) noexcept;

} // namespace zuvo
