/*
 * Small functions that the Identify window and tools share: registry switches, the search
 * tolerance, access to identify results, popup menus, mouse points and text comparison. They keep
 * no state of their own. Several set their answer to a fallback before they ask a COM object, so a
 * failed call still yields a usable value.
 */
#include "identify/identify_helpers.h"

#include "framework/window.h"
#include "module/module.h"

#include <algorithm>

namespace zuvo
{

bool ReadIdentifySwitch(const wchar_t* name, bool fallback) noexcept
{
    // The switch is stored as a number: 0 is off and any other value is on.
    return GetRegInt(IdentifySettingsKey, name, fallback, HKEY_CURRENT_USER) != 0;
}

void WriteIdentifySwitch(const wchar_t* name, bool on) noexcept
{
    WriteRegInt(IdentifySettingsKey, name, on, HKEY_CURRENT_USER);
}

long IdentifySearchTolerance(const CHookHelper& hook) noexcept
{
    // What stands when the host cannot say.
    constexpr long DefaultTolerance = 3;
    if (hook.IsDrovik())
        return hook.get_LongSetting(L"IdentifySearchTolerance");
    // The result of the call is not looked at. If the host leaves the variable alone, the 3 pixels
    // stand.
    long tolerance = DefaultTolerance;
    hook.get_SearchTolerancePixels(&tolerance);
    return tolerance;
}

ComPtr<IGeometry> ShapeOfObject(IUnknown* object)
{
    // A feature is asked first for its own shape; whatever is not a feature is treated as an
    // identify result.
    if (const auto feature = As<IFeature>(object))
        return Get(feature, &IFeature::get_Shape);
    return GetIdentifiedShape(object);
}

ComPtr<IRow> RowOfResult(IUnknown* object) noexcept
{
    return Get(As<IRowResult>(object), &IRowResult::get_Row);
}

std::wstring GetSingleLineText(IUnknown* object)
{
    std::wstring text = Get(As<IIdentifyTarget>(object), &IIdentifyTarget::get_Name);
    // "A\r\nB" becomes "A B": the carriage return goes without a trace and the line feed leaves
    // one space.
    std::erase(text, L'\r');
    std::ranges::replace(text, L'\n', L' ');
    return text;
}

ComPtr<IIdentifyArray> CopyIdentifyArray(IArray* source)
{
    // The answer is also null when the new array cannot be created.
    const auto copy = source ? TryCreate<IIdentifyArray>(CLSID_IdentifyArray) : nullptr;
    if (copy)
    {
        for (const auto& result : ElementsOf<IIdentifyTarget>(source))
            Check(copy->Add(result, Get(result, &IIdentifyTarget::get_Layer)));
    }
    return copy;
}

ComPtr<IUnknown> ResultAt(IIdentifyArray* results, long index) noexcept
{
    ComPtr<IUnknown> object;
    // A failed call is not reported; the object then stays null. The array itself must not be
    // null.
    results->get_Element(index, object.Put(), nullptr);
    return object;
}

Variant MakePointOrRectArray(long x1, long y1, long x2, long y2)
{
    const long coordinates[] = {x1, y1, x2, y2};
    return Variant::ArrayOf(std::span<const long>(coordinates, x2 >= 1 ? 4 : 2));
}

ComPtr<IPopupMenu> CreatePopupMenuObject() noexcept
{
    return TryCreate<IPopupMenu>(CLSID_PopupMenu);
}

long AddContextMenuItem(IPopupMenu* menu, UINT captionId, UINT bitmapId, bool beginsGroup)
{
    const UniqueBitmap bitmap(bitmapId ? LoadImageResource(ResourceInstance(), MAKEINTRESOURCEW(bitmapId), nullptr)
                                       : nullptr);
    long id = MenuItemNotAdded;
    const HRESULT added = menu->AddItem(ResourceText(captionId).c_str(), bitmap, ToVariantBool(beginsGroup), &id);
    // The result is checked as well as the id, so a failed call counts as not added whatever it
    // wrote to the id.
    return SUCCEEDED(added) ? id : MenuItemNotAdded;
}

long TrackPopupMenuObject(IPopupMenu* menu, HWND owner, long x, long y) noexcept
{
    long chosen = NoMenuItem;
    // The choice is read after the menu has been shown successfully. A failure in either call
    // looks like a dismissed menu.
    return SUCCEEDED(menu->Show(x, y, owner)) && SUCCEEDED(menu->get_ChosenItem(&chosen)) ? chosen : NoMenuItem;
}

POINT MenuPointUnder(HWND control, const std::optional<RECT>& row) noexcept
{
    // In a control 200 pixels high, a row ending at 120 puts the menu at {0, 120}, and one ending
    // at 210 puts it at {0, 0}.
    const bool inSight = row && row->bottom >= 0 && row->bottom <= ClientRect(control).bottom;
    return {0, inSight ? row->bottom : 0};
}

POINT MessagePointIn(HWND window) noexcept
{
    const DWORD position = GetMessagePos();
    // The macros keep the sign, which matters on a monitor left of or above the primary one, where
    // screen coordinates are negative.
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ScreenToClient(window, &point);
    return point;
}

int CompareForUser(std::wstring_view a, std::wstring_view b, DWORD flags) noexcept
{
    // CompareStringW answers 1, 2 or 3, so taking off CSTR_EQUAL, which is 2, gives -1, 0 or 1.
    return CompareStringW(LOCALE_USER_DEFAULT, flags, a.data(), static_cast<int>(a.size()), b.data(),
                          static_cast<int>(b.size())) -
           CSTR_EQUAL;
}

} // namespace zuvo
