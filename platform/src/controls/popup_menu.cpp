#include "platform/popup_menu.h"

#include "core/class_table.h"
#include "framework/gdi.h"

#include <algorithm>

// Tells the platform's own menus from anyone else's.
ZUVO_DERIVED_INTERFACE(IOwnPopupMenu, IPopupMenu, "73CB07FA-6DBD-4782-8222-042884C772C1");
struct IOwnPopupMenu : IPopupMenu
{
};

namespace zuvo::platform
{
namespace
{

// Some menus set the text right against the image.
constexpr long GapAfterImage = 5;

// Opaque, because menus without a theme ignore an image's alpha channel.
UniqueBitmap CopyOnMenuBackground(HBITMAP bitmap)
{
    BITMAP shape{};
    ThrowUnless(GetObjectW(bitmap, sizeof shape, &shape), E_INVALIDARG);
    const long width = shape.bmWidth;
    const long height = shape.bmHeight;

    UniqueBitmap copy(CreateCompatibleBitmap(ClientDC(nullptr), width + GapAfterImage, height));
    ThrowUnless(copy, E_OUTOFMEMORY);
    const UniqueDC source(CreateCompatibleDC(nullptr));
    const UniqueDC target(CreateCompatibleDC(nullptr));
    const SelectedObject original(source, bitmap);
    const SelectedObject copied(target, copy);
    FillSolid(target, {0, 0, width + GapAfterImage, height}, GetSysColor(COLOR_MENU));
    const bool hasAlpha = shape.bmBitsPixel == 32 && shape.bmBits;
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, static_cast<BYTE>(hasAlpha ? AC_SRC_ALPHA : 0)};
    AlphaBlend(target, 0, 0, width, height, source, 0, 0, width, height, blend);
    return copy;
}

class PopupMenu final : public ComObject<IOwnPopupMenu>
{
public:
    STDMETHODIMP AddItem(const wchar_t* caption, HBITMAP bitmap, VARIANT_BOOL beginsGroup, long* id) noexcept override
    {
        return Answer(id, [&] {
            return Append(caption, beginsGroup, bitmap ? CopyOnMenuBackground(bitmap) : UniqueBitmap(), nullptr);
        });
    }

    STDMETHODIMP AddSubmenu(const wchar_t* caption, IPopupMenu* menu, VARIANT_BOOL beginsGroup,
                            long* id) noexcept override
    {
        return Answer(id, [&] {
            const ComPtr<PopupMenu> submenu = static_cast<PopupMenu*>(As<IOwnPopupMenu>(menu).Get());
            ThrowUnless(submenu && !submenu->Contains(*this), E_INVALIDARG);
            return Append(caption, beginsGroup, {}, submenu);
        });
    }

    STDMETHODIMP put_ItemEnabled(long id, VARIANT_BOOL enabled) noexcept override
    {
        return Guard([&] { At(m_items, id).enabled = enabled; });
    }
    STDMETHODIMP put_ItemChecked(long id, VARIANT_BOOL checked) noexcept override
    {
        return Guard([&] { At(m_items, id).checked = checked; });
    }
    STDMETHODIMP put_ItemData(long id, VARIANT data) noexcept override
    {
        return Guard([&] { At(m_items, id).data = data; });
    }
    STDMETHODIMP get_ItemData(long id, VARIANT* data) noexcept override
    {
        return Answer(data, [&] { return At(m_items, id).data; });
    }
    STDMETHODIMP put_DefaultItem(long id) noexcept override
    {
        return id >= 0 && id < std::ssize(m_items) ? Store(m_defaultItem, id) : E_INVALIDARG;
    }

    STDMETHODIMP Show(long x, long y, HWND owner) noexcept override
    {
        // The menu's message loop may run code that lets go of this object.
        const ComPtr<IPopupMenu> self = this;
        return Guard([&] {
            POINT position{x, y};
            ThrowUnless(ClientToScreen(owner, &position), E_INVALIDARG);
            std::vector<Command> commands;
            const UniqueMenu menu = Build(commands);
            const UINT flags =
                TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON | (ZUVOLocale::IsRightToLeftUI() ? TPM_LAYOUTRTL : 0);
            if (const int number = TrackPopupMenu(menu, flags, position.x, position.y, 0, owner, nullptr))
                At(commands, number - 1).menu->m_chosenItem = commands[number - 1].id;
        });
    }

    STDMETHODIMP get_ChosenItem(long* id) noexcept override { return AnswerWith(id, m_chosenItem); }

private:
    struct Item
    {
        std::wstring caption;
        bool beginsGroup;
        UniqueBitmap bitmap;
        ComPtr<PopupMenu> submenu;
        Variant data = {};
        bool enabled = true;
        bool checked = false;
    };

    // Windows numbers the items of a menu and all its submenus in one series, from 1.
    struct Command
    {
        PopupMenu* menu;
        long id;
    };

    long Append(const wchar_t* caption, bool beginsGroup, UniqueBitmap bitmap, PopupMenu* submenu)
    {
        m_items.push_back({std::wstring(TextOf(caption)), beginsGroup, std::move(bitmap), submenu});
        return static_cast<long>(m_items.size()) - 1;
    }

    bool Contains(const PopupMenu& menu) const noexcept
    {
        return this == &menu || std::ranges::any_of(m_items, [&](const Item& item) {
                   return item.submenu && item.submenu->Contains(menu);
               });
    }

    UniqueMenu Build(std::vector<Command>& commands)
    {
        m_chosenItem = NoMenuItem;
        UniqueMenu menu(CreatePopupMenu());
        ThrowUnless(menu, E_OUTOFMEMORY);
        for (long id = 0; id < std::ssize(m_items); ++id)
        {
            Item& item = m_items[id];
            if (item.beginsGroup && id > 0)
                AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            UniqueMenu submenu = item.submenu ? item.submenu->Build(commands) : UniqueMenu();
            commands.push_back({this, id});

            MENUITEMINFOW entry{};
            entry.cbSize = sizeof entry;
            entry.fMask = MIIM_ID | MIIM_STRING | MIIM_STATE | MIIM_BITMAP | MIIM_SUBMENU;
            entry.wID = static_cast<UINT>(commands.size());
            entry.dwTypeData = item.caption.data();
            entry.fState = (item.enabled ? 0 : MFS_DISABLED) | (item.checked ? MFS_CHECKED : 0) |
                           (id == m_defaultItem ? MFS_DEFAULT : 0);
            entry.hbmpItem = item.bitmap;
            entry.hSubMenu = submenu;
            ThrowUnless(InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &entry));
            (void)submenu.Detach();
        }
        return menu;
    }

    std::vector<Item> m_items;
    long m_defaultItem = NoMenuItem;
    long m_chosenItem = NoMenuItem;
};

const PlatformClass menuClass(CLSID_PopupMenu, CreateInstanceOf<PopupMenu>);

} // namespace
} // namespace zuvo::platform
