#include "platform/popup_menu_host.h"

#include "core/class_table.h"
#include "platform/popup_menu.h"

namespace zuvo::platform
{
namespace
{

struct ItemDef final : ComObject<IItemDef>
{
    STDMETHODIMP Describe(REFCLSID command, long ofSubType, VARIANT_BOOL beginsAGroup) noexcept override
    {
        commandClass = command;
        subType = ofSubType;
        beginsGroup = beginsAGroup;
        return S_OK;
    }

    CLSID commandClass{};
    long subType = 0;
    bool beginsGroup = false;
};

class PopupMenuHost final : public ComObject<IPopupMenuHost, IMenuDefaultAction>
{
public:
    STDMETHODIMP putref_Hook(IDispatch* hook) noexcept override
    {
        return Guard([&] {
            m_hook = hook;
            for (const Entry& entry : std::vector(m_entries))
                entry.command->OnCreate(hook);
        });
    }

    STDMETHODIMP RemoveAll() noexcept override
    {
        m_defaultItem = NoMenuItem;
        m_entries.clear();
        return S_OK;
    }

    STDMETHODIMP AddItem(VARIANT menu, long subType, long position, VARIANT_BOOL beginsGroup,
                         MenuItemStyle style) noexcept override
    {
        return Guard([&] {
            const auto definition = As<IMenuDef>(ObjectIn(menu));
            ThrowUnless(definition, E_INVALIDARG);
            const auto defaults = As<IMenuDefaultAction>(definition);
            const long ownDefault = defaults ? Get(defaults, &IMenuDefaultAction::get_DefaultItem) : NoMenuItem;
            if (position < 0 || position > std::ssize(m_entries))
                position = static_cast<long>(m_entries.size());

            bool groupDue = beginsGroup;
            for (long i = 0, count = Require(definition, &IMenuDef::get_ItemCount); i < count; ++i)
            {
                const auto item = Make<ItemDef>();
                Check(definition->GetItemInfo(i, item));
                groupDue |= item->beginsGroup;
                const auto command = subType == AllSubTypes || subType == item->subType ? CommandOf(*item) : nullptr;
                if (!command)
                    continue;
                m_entries.insert(m_entries.begin() + position, {command, std::exchange(groupDue, false), style});
                if (i == ownDefault)
                    m_defaultItem = position;
                else if (position <= m_defaultItem)
                    ++m_defaultItem;
                ++position;
            }
        });
    }

    STDMETHODIMP PopupMenu(long x, long y, HWND owner) noexcept override
    {
        return Guard([&] {
            // The menu's message loop may run code that refills or releases this object.
            const std::vector<Entry> entries = m_entries;
            const auto menu = Create<IPopupMenu>(CLSID_PopupMenu);
            for (const Entry& entry : entries)
                Append(menu, entry);
            menu->put_DefaultItem(m_defaultItem);
            Check(menu->Show(x, y, owner));
            if (const long chosen = Require(menu, &IPopupMenu::get_ChosenItem); chosen != NoMenuItem)
                At(entries, chosen).command->OnClick();
        });
    }

    STDMETHODIMP put_DefaultItem(long position) noexcept override { return Store(m_defaultItem, position); }
    STDMETHODIMP get_DefaultItem(long* position) noexcept override { return AnswerWith(position, m_defaultItem); }

    STDMETHODIMP DoDefaultAction() noexcept override
    {
        if (m_defaultItem < 0 || m_defaultItem >= std::ssize(m_entries))
            return S_FALSE;
        const ComPtr<ICommand> command = m_entries[m_defaultItem].command;
        return Get(command, &ICommand::get_Enabled) ? command->OnClick() : S_FALSE;
    }

private:
    struct Entry
    {
        ComPtr<ICommand> command;
        bool beginsGroup;
        MenuItemStyle style;
    };

    ComPtr<ICommand> CommandOf(const ItemDef& item) const
    {
        auto command = TryCreate<ICommand>(item.commandClass);
        if (const auto subTyped = As<ICommandSubType>(command); subTyped && FAILED(subTyped->SetSubType(item.subType)))
            return nullptr;
        if (command && m_hook)
            command->OnCreate(m_hook);
        return command;
    }

    static void Append(IPopupMenu* menu, const Entry& entry)
    {
        const ComPtr<ICommand>& command = entry.command;
        const auto image = entry.style == MenuItemStyle::Text ? 0 : Get(command, &ICommand::get_Bitmap);
        const long id = Require(menu, &IPopupMenu::AddItem, Get(command, &ICommand::get_Caption).c_str(),
                                FromOleHandle<HBITMAP>(image), ToVariantBool(entry.beginsGroup));
        Check(menu->put_ItemEnabled(id, ToVariantBool(Get(command, &ICommand::get_Enabled))));
        Check(menu->put_ItemChecked(id, ToVariantBool(Get(command, &ICommand::get_Checked))));
    }

    ComPtr<IDispatch> m_hook;
    std::vector<Entry> m_entries;
    long m_defaultItem = NoMenuItem;
};

const PlatformClass menuHostClass(CLSID_PopupMenuHost, CreateInstanceOf<PopupMenuHost>);

} // namespace
} // namespace zuvo::platform
